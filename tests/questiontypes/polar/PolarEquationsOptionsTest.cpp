// The polar equations panel: its form, the rules that tie the blank graph
// to graphing and the families to the direction, the presets, and pushing
// and pulling.

#include "model/OvForm.h"
#include "questiontypes/polar/MPolarEquationsGenerator.h"
#include "questiontypes/polar/MPolarEquationsOptions.h"
#include "support/PanelTestFixture.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <string>

// Named: the suite's sources share one unity build.
namespace polarequationspaneltest {

using Fields = MPolarEquationsOptionFields;

class PolarEquationsOptionsTest : public paneltest::PanelFixture<MPolarEquationsGenerator>
{
protected:
    // Line, Line hard, Circle, Circle hard, Parabola, Hyperbola.
    std::string families()
    {
        return states({"typeLine", "typeLineHard", "typeCircle", "typeCircleHard", "typeParabola", "typeHyperbola"});
    }
    std::string graph() { return states({"graphEquation", "provideGraph"}); }
};

TEST_F(PolarEquationsOptionsTest, TheFormCarriesTheGroupsAndTexts)
{
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Polar and Rectangular Forms of Equations"));
    EXPECT_EQ(panel().form().m_objectName, QStringLiteral("MPolarEquationsOptions"));
    EXPECT_TRUE(panel().form().bindWidgets(&panel()).isEmpty());
    EXPECT_EQ(panel().form().group(QStringLiteral("auto:unitsGroupBox#0")).size(), 3);
    EXPECT_EQ(panel().form().group(QStringLiteral("auto:groupBox_Complexity#0")).size(), 2);
    EXPECT_EQ(button("typeLineHard")->text(), QStringLiteral("Line, hard"));
    EXPECT_EQ(button("convertPolarToRectangular")->text(),
              QStringLiteral("Convert equation from polar form to rectangular form"));
    EXPECT_EQ(button("provideGraph")->text(), QStringLiteral("Provide a blank graph"));
    EXPECT_EQ(button("eitherUnits")->text(), QStringLiteral("Either"));
}

TEST_F(PolarEquationsOptionsTest, TheDirectionOffersItsFamiliesAndSomeFamilyIsAlwaysChecked)
{
    panel().updateData(false);
    panel().optionsChanged();
    EXPECT_EQ(families(), "0-1-1-");
    // Polar to rectangular offers all six; only Hyperbola left checked.
    choose("convertPolarToRectangular", true);
    EXPECT_EQ(families(), "001010");
    choose("typeHyperbola", true);
    choose("typeCircle", false);
    choose("typeParabola", false);
    EXPECT_EQ(families(), "000001");
    // Back to rectangular to polar: the hard three go and Line is checked.
    choose("convertRectangularToPolar", true);
    EXPECT_EQ(families(), "1-0-0-");
    // Unchecking the last family checks Line again at once.
    choose("typeLine", false);
    EXPECT_EQ(families(), "1-0-0-");
    EXPECT_TRUE(panel().typeLine);
    EXPECT_FALSE(panel().typeHyperbola);
}

TEST_F(PolarEquationsOptionsTest, TheBlankGraphServesOnlyGraphing)
{
    panel().updateData(false);
    panel().optionsChanged();
    EXPECT_EQ(graph(), "0-");
    choose("graphEquation", true);
    EXPECT_EQ(graph(), "10");
    choose("provideGraph", true);
    EXPECT_EQ(graph(), "11");
    choose("graphEquation", false);
    EXPECT_EQ(graph(), "0-");
    EXPECT_FALSE(panel().provideGraph);
    // Checking graphing again enables the box without checking it.
    choose("graphEquation", true);
    EXPECT_EQ(graph(), "10");
}

TEST_F(PolarEquationsOptionsTest, PresetsSetEveryOptionAndTheirRulesHold)
{
    struct Row
    {
        void (MPolarEquationsOptions::*preset)();
        const char* families;
        const char* graph;
        const char* direction;
    };
    const Row rows[] = {
        {&MPolarEquationsOptions::setEasyOptions, "100000", "11", "convertPolarToRectangular"},
        {&MPolarEquationsOptions::setMediumOptions, "0-1-1-", "0-", "convertRectangularToPolar"},
        {&MPolarEquationsOptions::setHardOptions, "010101", "0-", "convertPolarToRectangular"},
    };
    for (const Row& row : rows) {
        panel().units = Fields::Degrees;
        (panel().*row.preset)();
        EXPECT_EQ(panel().units, Fields::Radians);
        panel().updateData(false);
        panel().optionsChanged();
        EXPECT_EQ(families(), row.families);
        EXPECT_EQ(graph(), row.graph);
        EXPECT_TRUE(button(row.direction)->isChecked());
    }
    // Medium is the defaults.
    const Fields defaults;
    panel().setMediumOptions();
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(panel().*Fields::savedFlags()[i], defaults.*Fields::savedFlags()[i]) << i;
    EXPECT_EQ(panel().complexity, defaults.complexity);
}

TEST_F(PolarEquationsOptionsTest, PushAndPullCarryEveryOption)
{
    m_set.typeLine = true;
    m_set.typeHyperbola = true;
    m_set.graphEquation = true;
    m_set.units = Fields::Degrees;
    m_set.complexity = Fields::PolarToRectangular;
    m_set.setMultipleChoice(1);
    ASSERT_TRUE(m_set.pushOptions());
    panel().updateData(false);
    EXPECT_EQ(states({"typeLine", "typeHyperbola", "graphEquation", "degrees", "convertPolarToRectangular"}), "11111");
    EXPECT_EQ(panel().m_questionType, 1);
    button("eitherUnits")->setChecked(true);
    button("typeCircle")->setChecked(false);
    panel().updateData(true);
    ASSERT_TRUE(m_set.pullOptions());
    EXPECT_EQ(m_set.units, Fields::EitherUnits);
    EXPECT_FALSE(m_set.typeCircle);
    EXPECT_TRUE(m_set.typeHyperbola);
    EXPECT_TRUE(m_set.graphEquation);
    // A value set on the panel's member directly is refused.
    panel().units = 3;
    EXPECT_FALSE(m_set.pullOptions());
    EXPECT_EQ(m_set.units, Fields::EitherUnits);
}

} // namespace polarequationspaneltest
