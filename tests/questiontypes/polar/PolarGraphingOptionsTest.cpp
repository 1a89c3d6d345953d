#include "model/OvForm.h"
#include "questiontypes/polar/MPolarGraphingGenerator.h"
#include "questiontypes/polar/MPolarGraphingOptions.h"
#include "support/PanelTestFixture.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <string>

// Named: the suite's sources share one unity build.
namespace polargraphingpaneltest {

class PolarGraphingOptionsTest : public paneltest::PanelFixture<MPolarGraphingGenerator>
{
protected:
    std::string curves()
    {
        return states({"typeSimpleCircle", "typeLimacon", "typeLemniscate", "typeCircle", "typeRose", "typeSpiral"});
    }
    std::string tasks()
    {
        return states({"identifyType", "identifyAxisOfSymmetry", "findZerosAndMaxRValues", "findEquation",
                       "graphEquation", "provideGraph"});
    }
};

TEST_F(PolarGraphingOptionsTest, TheFormCarriesTheGroupsAndTexts)
{
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Graphs of Polar Equations"));
    EXPECT_EQ(panel().form().m_objectName, QStringLiteral("MPolarGraphingOptions"));
    EXPECT_TRUE(panel().form().bindWidgets(&panel()).isEmpty());
    EXPECT_EQ(panel().form().group(QStringLiteral("auto:unitsGroupBox#0")).size(), 3);
    EXPECT_EQ(panel().form().group(QStringLiteral("auto:groupBox_Complexity#0")).size(), 2);
    EXPECT_EQ(button("typeLimacon")->text(), QStringLiteral("Lima\u00e7on"));
    EXPECT_EQ(button("typeCircle")->text(), QStringLiteral("Offset circle"));
    EXPECT_EQ(button("findZerosAndMaxRValues")->text(),
              QStringLiteral("Find the zeros and where maximum |r|-value occurs"));
    EXPECT_EQ(button("eitherUnits")->text(), QStringLiteral("Either"));
}

TEST_F(PolarGraphingOptionsTest, TheEnablingRulesKeepTheOptionsConsistent)
{
    struct Step
    {
        const char* click;
        const char* curves;
        const char* tasks;
    };
    // From the defaults, one click after another.
    const Step steps[] = {
        {nullptr, "011110", "111-11"},
        // Degrees: no spiral (the spiral checked first, then degrees).
        {"typeSpiral", "011111", "111-11"},
        {"degrees", "01111-", "111-11"},
        // Radians enables it again, unchecked.
        {"radians", "011110", "111-11"},
        // Unchecking every curve checks the centred circle again.
        {"typeLimacon", "001110", "111-11"},
        {"typeLemniscate", "000110", "111-11"},
        {"typeCircle", "000010", "111-11"},
        {"typeRose", "100000", "111-11"},
        // A given graph: no sketch and so no blank graph; the equation may
        // be written.
        {"givenGraph", "100000", "1110--"},
        // No task left: the equation is asked.
        {"identifyType", "100000", "0110--"},
        {"identifyAxisOfSymmetry", "100000", "0010--"},
        {"findZerosAndMaxRValues", "100000", "0001--"},
        // Back to an equation: nothing asked but the sketch, which is
        // checked.
        {"givenEquation", "100000", "000-10"},
        {"provideGraph", "100000", "000-11"},
    };
    panel().updateData(false);
    panel().optionsChanged();
    for (const Step& step : steps) {
        if (step.click)
            click(step.click);
        EXPECT_EQ(curves(), step.curves) << (step.click ? step.click : "defaults");
        EXPECT_EQ(tasks(), step.tasks) << (step.click ? step.click : "defaults");
    }
}

TEST_F(PolarGraphingOptionsTest, PresetsAndTheirRules)
{
    struct Row
    {
        const char* preset;
        const char* curves;
        const char* tasks;
        const char* units;
        const char* given;
    };
    const Row rows[] = {
        {"easy", "011111", "1000--", "010", "01"},
        {"medium", "011110", "111-11", "010", "10"},
        {"hard", "011110", "0001--", "010", "01"},
    };
    for (const Row& row : rows) {
        panel().updateData(false);
        click(row.preset);
        EXPECT_EQ(curves(), row.curves) << row.preset;
        EXPECT_EQ(tasks(), row.tasks) << row.preset;
        EXPECT_EQ(states({"degrees", "radians", "eitherUnits"}), row.units) << row.preset;
        EXPECT_EQ(states({"givenEquation", "givenGraph"}), row.given) << row.preset;
    }
}

} // namespace polargraphingpaneltest
