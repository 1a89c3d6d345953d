// The limits-at-infinity panel: its form and texts, the presets, the rule
// that keeps a kind checked, the graph boxes and the exchange with the set.

#include "model/OvForm.h"
#include "questiontypes/limits/MLimitsAtInfinityZPCGenerator.h"
#include "questiontypes/limits/MLimitsAtInfinityZPCOptions.h"
#include "support/PanelTestFixture.h"

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

#include <string>

namespace limitsinfpaneltest {

using Values = MLimitsAtInfinityZPCOptionValues;

class LimitsAtInfinityOptionsTest : public paneltest::PanelFixture<MLimitsAtInfinityZPCGenerator>
{
protected:
    std::string graphs() { return states({"IDC_CHECK_GRAPH", "IDC_CHECK_FUNCTION"}); }
    // "Has limit:", "Goes to +/- infinity:", then "Oscillates:".
    std::string kinds()
    {
        // Each string of states has four digits for kinds with a limit, four for infinite ones and
        // one for the oscillating kind. The default "100011000" thus reads as rational with a
        // limit, polynomials and rational infinite.
        return states({"IDC_CHECK_RATIONAL_L", "IDC_CHECK_QUOTIENT_L", "IDC_CHECK_LOGE_L", "IDC_CHECK_TRIG_L",
                       "IDC_CHECK_POLY_I", "IDC_CHECK_RATIONAL_I", "IDC_CHECK_LOGE_I", "IDC_CHECK_TRIG_I",
                       "IDC_CHECK_TRIG_O"});
    }
    std::string labelText(const char* name)
    {
        auto* label = panel().findChild<QLabel*>(QLatin1String(name));
        // A label that is not found gives a text no heading has, so the comparison fails with a
        // readable message instead of a null pointer being followed.
        return label ? label->text().toStdString() : std::string("<missing>");
    }
};

TEST_F(LimitsAtInfinityOptionsTest, TheFormCarriesTheHeadingsBoxesAndTexts)
{
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Limits at Infinity"));
    EXPECT_TRUE(panel().form().bindWidgets(&panel()).isEmpty());
    EXPECT_EQ(labelText("label_30"), "Has limit:");
    EXPECT_EQ(labelText("label_31"), "Goes to +/- infinity:");
    EXPECT_EQ(labelText("label_32"), "Oscillates:");
    EXPECT_EQ(button("IDC_CHECK_GRAPH")->text(), QStringLiteral("Provide a blank graph"));
    EXPECT_EQ(button("IDC_CHECK_FUNCTION")->text(), QStringLiteral("Provide a graph of the function"));
    EXPECT_EQ(button("IDC_CHECK_QUOTIENT_L")->text(), QStringLiteral("Quotient with radicals"));
    EXPECT_EQ(button("IDC_CHECK_LOGE_I")->text(), QStringLiteral("Logarithmic and exponential"));
    EXPECT_EQ(button("IDC_CHECK_TRIG_O")->text(), QStringLiteral("Trigonometric"));
    EXPECT_NE(panel().findChild<QWidget*>(QStringLiteral("line")), nullptr);
    // The defaults, shown by the first exchange.
    panel().updateData(false);
    // updateData(false) carries the panel's members to the boxes, and optionsChanged then applies
    // the rules that link the boxes. The states are read after both.
    panel().optionsChanged();
    EXPECT_EQ(graphs(), "0-");
    EXPECT_EQ(kinds(), "100011000");
}

TEST_F(LimitsAtInfinityOptionsTest, PresetsSetTheKindsAndLeaveTheGraphAndFormat)
{
    struct Row
    {
        void (MLimitsAtInfinityZPCOptions::*preset)();
        const char* kinds;
    };
    const Row rows[] = {
        {&MLimitsAtInfinityZPCOptions::setEasyOptions, "100011000"},
        {&MLimitsAtInfinityZPCOptions::setMediumOptions, "010000000"},
        {&MLimitsAtInfinityZPCOptions::setHardOptions, "001100111"},
    };
    for (const Row& row : rows) {
        // These members are set to 1 and 9 before each preset so that a preset resetting them
        // would be caught. The kinds are not reset between rows: "010000000" for medium also shows
        // that it clears what easy had checked.
        panel().m_bBlankGraph = 1;
        panel().m_bFunctionGraph = 1;
        panel().m_bMultipleChoice = 1;
        panel().m_nReserved = 9;
        (panel().*row.preset)();
        EXPECT_EQ(panel().m_bBlankGraph, 1);
        EXPECT_EQ(panel().m_bFunctionGraph, 1);
        EXPECT_EQ(panel().m_bMultipleChoice, 1);
        EXPECT_EQ(panel().m_nReserved, 9);
        panel().updateData(false);
        panel().optionsChanged();
        EXPECT_EQ(kinds(), row.kinds);
        EXPECT_EQ(graphs(), "11");
    }
}

TEST_F(LimitsAtInfinityOptionsTest, ClearingTheLastKindSetsRationalWithALimitAgain)
{
    panel().updateData(false);
    // From the defaults, one click after another.
    struct Row
    {
        const char* clicked;
        const char* kinds;
    };
    // The first two clicks leave rational with a limit alone. The third clears that last kind and
    // the rule sets it again, so the string does not change. Once the oscillating kind is checked,
    // the same click does clear it. The last click shows that the rule falls back to rational with
    // a limit and not to the kind just cleared.
    const Row rows[] = {
        {"IDC_CHECK_POLY_I", "100001000"},
        {"IDC_CHECK_RATIONAL_I", "100000000"},
        {"IDC_CHECK_RATIONAL_L", "100000000"},
        {"IDC_CHECK_TRIG_O", "100000001"},
        {"IDC_CHECK_RATIONAL_L", "000000001"},
        {"IDC_CHECK_TRIG_O", "100000000"},
    };
    for (const Row& row : rows) {
        click(row.clicked);
        panel().optionsChanged();
        EXPECT_EQ(kinds(), row.kinds) << row.clicked;
    }
    EXPECT_EQ(panel().m_bRationalL, 1);
    EXPECT_EQ(panel().m_bTrigO, 0);
}

TEST_F(LimitsAtInfinityOptionsTest, TheFunctionGraphNeedsTheBlankGraph)
{
    panel().updateData(false);
    panel().optionsChanged();
    EXPECT_EQ(graphs(), "0-");
    choose("IDC_CHECK_GRAPH");
    // The second digit turns from '-' to 0: the function box can now be used but is not checked
    // for the user.
    EXPECT_EQ(graphs(), "10");
    choose("IDC_CHECK_FUNCTION");
    EXPECT_EQ(graphs(), "11");
    EXPECT_EQ(panel().m_bFunctionGraph, 1);
    choose("IDC_CHECK_GRAPH", false);
    EXPECT_EQ(graphs(), "0-");
    // The member is checked besides the box, since it is what a pull would store. It must fall to
    // 0 together with the plane.
    EXPECT_EQ(panel().m_bFunctionGraph, 0);
}

TEST_F(LimitsAtInfinityOptionsTest, PushAndPullCarryEveryOption)
{
    Values values;
    // Two kinds that are on by default go off and two others go on, while rational infinite keeps
    // its default. That gives "000001110" and shows that cleared flags travel as well as set ones.
    values.m_bMultipleChoice = 1;
    values.m_bBlankGraph = 1;
    values.m_bFunctionGraph = 1;
    values.m_bRationalL = 0;
    values.m_bPolyI = 0;
    values.m_bLogeI = 1;
    values.m_bTrigI = 1;
    ASSERT_TRUE(m_set.setOptionValues(values));
    ASSERT_TRUE(m_set.pushOptions());
    panel().updateData(false);
    EXPECT_EQ(graphs(), "11");
    EXPECT_EQ(kinds(), "000001110");
    EXPECT_TRUE(button("multipleChoice")->isChecked());
    // A click changes the panel alone. The pull after it brings the change to the saved options,
    // and comparing the whole set shows that no other option moved with it.
    click("IDC_CHECK_TRIG_O");
    panel().optionsChanged();
    ASSERT_TRUE(m_set.pullOptions());
    Values expected = values;
    expected.m_bTrigO = 1;
    EXPECT_TRUE(m_set.savedOptions() == expected);
    // A value put on the panel's member directly is refused.
    panel().m_bLogeL = 3;
    // A flag of 3 is neither 0 nor 1. The pull reports failure and stores nothing, so the saved
    // options remain those of the last good pull.
    EXPECT_FALSE(m_set.pullOptions());
    EXPECT_TRUE(m_set.savedOptions() == expected);
}

} // namespace limitsinfpaneltest
