#include "model/OvForm.h"
#include "questiontypes/polar/MPolarConicsGenerator.h"
#include "questiontypes/polar/MPolarConicsOptions.h"
#include "support/PanelTestFixture.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <string>

// Named: the suite's sources share one unity build.
namespace polarconicspaneltest {

class PolarConicsOptionsTest : public paneltest::PanelFixture<MPolarConicsGenerator>
{
protected:
    std::string curves() { return states({"typeEllipse", "typeParabola", "typeHyperbola"}); }
    std::string tasks()
    {
        return states(
            {"findEccentricity", "findDirectrix", "identifyType", "findEquation", "graphEquation", "provideGraph"});
    }
};

TEST_F(PolarConicsOptionsTest, TheFormCarriesTheGroupsAndTexts)
{
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Polar Forms of Conic Sections"));
    EXPECT_EQ(panel().form().m_objectName, QStringLiteral("MPolarConicsOptions"));
    EXPECT_TRUE(panel().form().bindWidgets(&panel()).isEmpty());
    EXPECT_EQ(panel().form().group(QStringLiteral("auto:unitsGroupBox#0")).size(), 3);
    EXPECT_EQ(panel().form().group(QStringLiteral("auto:groupBox_Complexity#0")).size(), 4);
    EXPECT_EQ(button("givenEquationHard")->text(), QStringLiteral("Given an equation that must be simplified"));
    EXPECT_EQ(button("findEquation")->text(), QStringLiteral("Write the equation of the conic"));
    EXPECT_EQ(button("provideGraph")->text(), QStringLiteral("Provide a blank graph"));
}

TEST_F(PolarConicsOptionsTest, TheEnablingRulesKeepTheOptionsConsistent)
{
    struct Step
    {
        const char* click;
        const char* curves;
        const char* tasks;
    };
    // From the defaults, one click after another.
    const Step steps[] = {
        {nullptr, "111", "111-11"},
        // Clearing every conic ticks the ellipse again.
        {"typeEllipse", "011", "111-11"},
        {"typeParabola", "001", "111-11"},
        {"typeHyperbola", "100", "111-11"},
        // Given e and d: neither e nor d is asked; the equation may be.
        {"givenEAndD", "100", "--1011"},
        // With classification and graph off, the equation is ticked.
        {"identifyType", "100", "--0011"},
        {"graphEquation", "100", "--010-"},
        // Given e and vertices: the directrix may be asked again.
        {"givenEandV", "100", "-0010-"},
        {"findDirectrix", "100", "-1010-"},
        // Given an equation: writing it is cleared and disabled.
        {"givenEquation", "100", "010-0-"},
        {"graphEquation", "100", "010-10"},
        {"provideGraph", "100", "010-11"},
        // Clearing the graph clears and disables the blank graph.
        {"graphEquation", "100", "010-0-"},
    };
    panel().updateData(false);
    panel().optionsChanged();
    for (const Step& step : steps) {
        if (step.click)
            click(step.click);
        EXPECT_EQ(curves(), step.curves) << (step.click ? step.click : "defaults");
        EXPECT_EQ(tasks(), step.tasks) << (step.click ? step.click : "defaults");
    }
    // The fields follow the controls.
    EXPECT_FALSE(panel().provideGraph);
    EXPECT_FALSE(panel().graphEquation);
    EXPECT_TRUE(panel().findDirectrix);
}

TEST_F(PolarConicsOptionsTest, PresetsAndTheirRules)
{
    struct Row
    {
        const char* preset;
        const char* tasks;
        const char* complexity;
    };
    const Row rows[] = {
        {"easy", "111-0-", "1000"},
        {"medium", "111-11", "0100"},
        {"hard", "--1111", "0010"},
    };
    for (const Row& row : rows) {
        panel().updateData(false);
        click(row.preset);
        EXPECT_EQ(curves(), "111") << row.preset;
        EXPECT_EQ(tasks(), row.tasks) << row.preset;
        EXPECT_EQ(states({"degrees", "radians", "eitherUnits"}), "010") << row.preset;
        EXPECT_EQ(states({"givenEquation", "givenEquationHard", "givenEAndD", "givenEandV"}), row.complexity)
            << row.preset;
    }
}

} // namespace polarconicspaneltest
