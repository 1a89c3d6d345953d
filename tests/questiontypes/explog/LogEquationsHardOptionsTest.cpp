/*
 * Checks the rules and presets of the options panel for harder logarithmic equations. A test
 * writes the members, shows them with updateData(false), then triggers the rules by calling
 * updateControls(), by clicking a box or by calling a preset's handler. Afterwards members,
 * enabled states and checked states must agree with one another. The last test goes the other way,
 * from the radio buttons into a member.
 */
#include "model/OvForm.h"
#include "questiontypes/explog/MLogEquationsHardZPCOptions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <vector>

namespace logequationshardoptionstest {

using Options = MLogEquationsHardZPCOptions;

class LogEquationsHardOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    // Finds a control through the form under its record name and is used here for enabled states.
    // The two helpers below find the Qt widget itself, to read whether it is checked or to click
    // it.
    OvWidget* box(const char* name) { return panel.form().findWidget(QLatin1String(name)); }
    // findChild returns null unless a child has exactly this name and class, and the tests use the
    // result directly, so names passed in must match the panel.
    QRadioButton* radio(const char* name) { return panel.findChild<QRadioButton*>(QLatin1String(name)); }
    QCheckBox* check(const char* name) { return panel.findChild<QCheckBox*>(QLatin1String(name)); }
};

// One row a rule: the options shown, then what the rules leave of the
// members and which of the three governed controls stay enabled.
struct RuleCase
{
    const char* what;
    int precision, steps, linear, rational, quadratic, extraneous, integers;
    int wantSteps, wantLinear, wantRational, wantExtraneous, wantIntegers;
    bool integersEnabled, noneEnabled, extraneousEnabled;
};

TEST_F(LogEquationsHardOptionsTest, EachEnablingRuleHoldsItsOptionAndGreysOutItsControl)
{
    // Integers only is forced on when answers are exact or linear is off. None is greyed out when
    // linear is off, and extraneous when neither rational nor quadratic is chosen. The first row
    // fixes the order: linear is restored before the other rules look at it, otherwise integers
    // would become 1 and None would be greyed out.
    const std::vector<RuleCase> cases = {
        {"no kind of equation gets linear again", 0, 1, 0, 0, 0, 1, 0, /**/ 1, 1, 0, 0, 0, true, true, false},
        {"exact answers force integers only", 1, 1, 1, 1, 1, 1, 0, /**/ 1, 1, 1, 1, 1, false, true, true},
        {"rounded with linear leaves integers free", 0, 1, 1, 1, 1, 1, 0, /**/ 1, 1, 1, 1, 0, true, true, true},
        {"no linear forces integers and moves None to Some", 0, 0, 0, 1, 0, 1, 0, /**/ 1, 0, 1, 1, 1, false, false, true},
        {"no linear keeps Many", 0, 2, 0, 0, 1, 1, 0, /**/ 2, 0, 0, 1, 1, false, false, true},
        {"no linear keeps Don't care", 0, 3, 0, 1, 1, 0, 0, /**/ 3, 0, 1, 0, 1, false, false, true},
        {"only linear clears extraneous", 0, 0, 1, 0, 0, 1, 1, /**/ 0, 1, 0, 0, 1, true, true, false},
        {"quadratic alone keeps extraneous", 1, 2, 0, 0, 1, 1, 1, /**/ 2, 0, 0, 1, 1, false, false, true},
    };
    for (const RuleCase& c : cases) {
        panel.m_nPrecision = c.precision;
        panel.m_nStepsInside = c.steps;
        panel.m_bLinear = c.linear;
        panel.m_bRational = c.rational;
        panel.m_bQuadratic = c.quadratic;
        panel.m_bExtraneous = c.extraneous;
        panel.m_bIntegersOnly = c.integers;
        // The controls are brought in line with the members before the rules run, because the rows
        // share one panel and it still shows the previous row. The enabling below matters for the
        // same reason: a linear box left grey would turn the first row's result into rational.
        panel.updateData(false);
        // Every control enabled again first, as a fresh panel has them.
        for (const char* name : {"IDC_INTEGERS", "IDC_NONE", "IDC_NOSOLUTION", "IDC_LINEAR"})
            box(name)->setEnabled(true);
        panel.updateControls();
        EXPECT_EQ(panel.m_nStepsInside, c.wantSteps) << c.what;
        EXPECT_EQ(panel.m_bLinear, c.wantLinear) << c.what;
        EXPECT_EQ(panel.m_bRational, c.wantRational) << c.what;
        EXPECT_EQ(panel.m_bExtraneous, c.wantExtraneous) << c.what;
        EXPECT_EQ(panel.m_bIntegersOnly, c.wantIntegers) << c.what;
        EXPECT_EQ(box("IDC_INTEGERS")->isEnabled(), c.integersEnabled) << c.what;
        EXPECT_EQ(box("IDC_NONE")->isEnabled(), c.noneEnabled) << c.what;
        EXPECT_EQ(box("IDC_NOSOLUTION")->isEnabled(), c.extraneousEnabled) << c.what;
        // The controls show what the members hold.
        EXPECT_EQ(check("IDC_INTEGERS")->isChecked(), c.wantIntegers == 1) << c.what;
        EXPECT_EQ(check("IDC_NOSOLUTION")->isChecked(), c.wantExtraneous == 1) << c.what;
        EXPECT_EQ(check("IDC_LINEAR")->isChecked(), c.wantLinear == 1) << c.what;
        // Moving None to Some has to change the radio buttons as well as the member, so both are
        // compared with the same expected value.
        EXPECT_EQ(radio("IDC_SOME")->isChecked(), c.wantSteps == 1) << c.what;
        EXPECT_EQ(radio("IDC_NONE")->isChecked(), c.wantSteps == 0) << c.what;
    }
}

// When the linear box cannot be checked the rule falls back to rational
// equations.
TEST_F(LogEquationsHardOptionsTest, NoKindOfEquationWithLinearGreyedOutGetsRational)
{
    panel.m_bLinear = panel.m_bRational = panel.m_bQuadratic = 0;
    panel.updateData(false);
    // This is the only difference from the first row of the table above: with the box enabled, the
    // same three zeros give linear 1 and rational 0.
    box("IDC_LINEAR")->setEnabled(false);
    panel.updateControls();
    EXPECT_EQ(panel.m_bLinear, 0);
    EXPECT_EQ(panel.m_bRational, 1);
    EXPECT_TRUE(check("IDC_RATIONAL")->isChecked());
}

// Clicks run the rules as the user meets them.
TEST_F(LogEquationsHardOptionsTest, ClearingTheLastKindByClickChecksLinearAgain)
{
    panel.m_bLinear = 1;
    panel.m_bRational = 0;
    panel.m_bQuadratic = 0;
    panel.updateData(false);
    // click() toggles the box and sends its signals as a user's click does, so the rules run
    // without a call to updateControls(). The box is cleared for a moment, the rule finds no kind
    // left and checks it again before click() returns.
    check("IDC_LINEAR")->click();
    EXPECT_EQ(panel.m_bLinear, 1);
    EXPECT_TRUE(check("IDC_LINEAR")->isChecked());
    EXPECT_FALSE(check("IDC_NOSOLUTION")->isEnabled());
}

TEST_F(LogEquationsHardOptionsTest, PresetsSetEveryOptionButTheAnswerFormat)
{
    struct Case
    {
        // A pointer to the preset's handler, called directly instead of through its button.
        void (Options::*clicked)();
        int base, precision, steps, linear, rational, quadratic, extraneous, integers;
        bool integersEnabled, extraneousEnabled;
    };
    const std::vector<Case> cases = {
        {&Options::onEasyClicked, 0, 0, 0, 1, 0, 0, 0, 1, true, false},
        {&Options::onMediumClicked, 3, 1, 1, 1, 1, 1, 1, 1, false, true},
        {&Options::onHardClicked, 1, 1, 2, 1, 1, 1, 1, 1, false, true},
    };
    for (const Case& c : cases) {
        for (int multipleChoice : {0, 1}) {
            panel.m_bMultipleChoice = multipleChoice;
            // Base 2 and steps 3 are values no preset sets, and precision, rational and extraneous
            // start as the opposite of what is expected. A preset that forgot one of these would
            // leave the starting value visible.
            panel.m_nBase = 2;
            panel.m_nPrecision = 1 - c.precision;
            panel.m_nStepsInside = 3;
            panel.m_bRational = 1 - c.rational;
            panel.m_bQuadratic = 1;
            panel.m_bExtraneous = 1 - c.extraneous;
            panel.m_bIntegersOnly = 0;
            panel.updateData(false);
            (panel.*c.clicked)();
            // The test calls neither updateData() nor updateControls() after the handler, so the
            // handler itself must show the new values and run the rules.
            EXPECT_EQ(panel.m_bMultipleChoice, multipleChoice);
            EXPECT_EQ(panel.m_nBase, c.base);
            EXPECT_EQ(panel.m_nPrecision, c.precision);
            EXPECT_EQ(panel.m_nStepsInside, c.steps);
            EXPECT_EQ(panel.m_bLinear, c.linear);
            EXPECT_EQ(panel.m_bRational, c.rational);
            EXPECT_EQ(panel.m_bQuadratic, c.quadratic);
            EXPECT_EQ(panel.m_bExtraneous, c.extraneous);
            EXPECT_EQ(panel.m_bIntegersOnly, c.integers);
            // Easy has rounded answers with linear on, so integers only is checked yet stays free
            // to change. Medium and Hard ask for exact answers, which locks it.
            EXPECT_EQ(box("IDC_INTEGERS")->isEnabled(), c.integersEnabled);
            EXPECT_EQ(box("IDC_NOSOLUTION")->isEnabled(), c.extraneousEnabled);
            // Every preset includes linear equations, so the rule that greys out None does not
            // apply.
            EXPECT_TRUE(box("IDC_NONE")->isEnabled());
            // baseControlNames() is indexed by the stored base, so its names must stand in storage
            // order.
            EXPECT_TRUE(radio(Options::baseControlNames()[size_t(c.base)])->isChecked());
        }
    }
}

// "10 or e" stands right of "10" in the grid, yet stores 2.
TEST_F(LogEquationsHardOptionsTest, BaseButtonsStoreTheirGroupPlacesNotTheirGridPlaces)
{
    const std::vector<std::pair<const char*, int>> table = {
        {"IDC_1_BASE10", 0}, {"IDC_2_BASEE2", 1}, {"IDC_3_BASE10ORE", 2}, {"IDC_4_ANY", 3}};
    for (const auto& [name, kind] : table) {
        // Checking one button of an exclusive group unchecks the one before it, so each pass
        // leaves a single base for updateData(true) to read.
        radio(name)->setChecked(true);
        panel.updateData(true);
        EXPECT_EQ(panel.m_nBase, kind) << name;
    }
    auto* group = panel.findChild<QButtonGroup*>(QStringLiteral("buttonGroup4"));
    ASSERT_NE(group, nullptr);
    // The size is asserted before indexing, since a shorter list would make the access to entry 2
    // invalid. The stored number follows a button's place in this group, so adding buttons in
    // another order would change what saved values mean.
    ASSERT_EQ(group->buttons().size(), 4);
    EXPECT_EQ(group->buttons()[2]->text(), QStringLiteral("10 or e"));
}

} // namespace logequationshardoptionstest
