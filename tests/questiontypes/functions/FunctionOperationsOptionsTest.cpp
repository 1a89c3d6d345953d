/*
 * Runs the options panel without a user: the tests write its fields, push them into the controls,
 * run the option rules and then compare fields and controls. updateData(false) carries fields to
 * controls and updateData(true) carries them back, and the rules are run after the first of these.
 * The operation flags and the operation control names are two lists in the same order, and the
 * fixture's helpers pair them by index.
 */
#include "model/OvForm.h"
#include "questiontypes/functions/MFunctionOperationsZPCOptions.h"

#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace functionoperationsoptionstest {

using Options = MFunctionOperationsZPCOptions;
using Flags = std::array<int, Options::kOperationCount>;

class FunctionOperationsOptionsTest : public ::testing::Test
{
protected:
    // gtest builds a new fixture for each test, so no state passes between tests, but the loops
    // inside a test keep using the same panel.
    Options panel;

    OvWidget* box(const char* name) { return panel.form().findWidget(QLatin1String(name)); }
    // Copies the flags out through the member pointers, so the result is a snapshot that later
    // rule runs do not alter.
    Flags operations()
    {
        Flags flags{};
        const auto members = panel.operationMembers();
        for (size_t i = 0; i < flags.size(); ++i)
            flags[i] = *members[i];
        return flags;
    }
    // The fields shown in the controls, then the rules run as a change of a
    // control runs them.
    void change()
    {
        panel.updateData(false);
        panel.applyOptionRules();
    }
    void checkControlsShow(const Flags& flags)
    {
        for (size_t i = 0; i < flags.size(); ++i)
            EXPECT_EQ(box(Options::operationControlNames()[i])->isChecked(), flags[i] != 0) << i;
    }
};

TEST_F(FunctionOperationsOptionsTest, DecompositionLeavesOnlyCompositionAndDisablesTheOperations)
{
    // Set to 1 first so that the rule has something to clear; decomposition must switch it off as
    // well as disable its box.
    panel.m_bComposeWithSelf = 1;
    panel.m_nComplexity = Options::Decompose;
    change();
    const Flags onlyComposition = {0, 0, 0, 0, 1, 0};
    EXPECT_EQ(operations(), onlyComposition);
    checkControlsShow(onlyComposition);
    for (const char* name : Options::operationControlNames())
        EXPECT_FALSE(box(name)->isEnabled()) << name;
    EXPECT_EQ(panel.m_bComposeWithSelf, 0);
    EXPECT_FALSE(box("IDC_RECURSIVE")->isChecked());
    EXPECT_FALSE(box("IDC_RECURSIVE")->isEnabled());

    // Leaving decomposition enables the boxes again but does not bring back the earlier choices:
    // composition is still the only operation, and compose with self stays off.
    panel.m_nComplexity = Options::EvaluateAtNumber;
    change();
    EXPECT_EQ(operations(), onlyComposition);
    for (const char* name : Options::operationControlNames())
        EXPECT_TRUE(box(name)->isEnabled()) << name;
    EXPECT_TRUE(box("IDC_RECURSIVE")->isEnabled());
    EXPECT_EQ(panel.m_bComposeWithSelf, 0);
}

TEST_F(FunctionOperationsOptionsTest, UncheckingTheLastOperationChecksAdditionAgain)
{
    for (size_t last = 0; last < Options::kOperationCount; ++last) {
        SCOPED_TRACE(last);
        for (int* flag : panel.operationMembers())
            *flag = 0;
        change();
        // With all six flags at 0 the rules must set the first one again, so the expected flags
        // are 1, 0, 0, 0, 0, 0 in fields and controls alike.
        Flags expected{};
        expected[0] = 1;
        EXPECT_EQ(operations(), expected);
        checkControlsShow(expected);
    }
}

TEST_F(FunctionOperationsOptionsTest, ComposeWithSelfIsEnabledOnlyWithCompositionAndKeepsItsState)
{
    struct Case
    {
        int composition, composeWithSelf;
        bool enabled;
    };
    // Switching composition off only disables the box; a 1 stays a 1 and remains checked, unlike
    // under decomposition, which clears it.
    for (const Case& c : {Case{0, 1, false}, Case{0, 0, false}, Case{1, 1, true}, Case{1, 0, true}}) {
        panel.m_nComplexity = Options::WriteNewRule;
        panel.m_bComposition = c.composition;
        panel.m_bComposeWithSelf = c.composeWithSelf;
        change();
        EXPECT_EQ(box("IDC_RECURSIVE")->isEnabled(), c.enabled);
        EXPECT_EQ(panel.m_bComposeWithSelf, c.composeWithSelf);
        EXPECT_EQ(box("IDC_RECURSIVE")->isChecked(), c.composeWithSelf != 0);
    }
}

TEST_F(FunctionOperationsOptionsTest, PresetsSetTheirValuesAndTheRulesStillApply)
{
    struct Case
    {
        void (Options::*clicked)();
        std::array<int, Options::kOptionCount> expected; // the question type is the 1 set below
        bool composeWithSelfEnabled;
    };
    // The values are in saved order. Easy turns composition off at index 8, which is why compose
    // with self ends up disabled there; medium and hard keep composition on and differ only in
    // complexity, 1 against 2.
    const std::vector<Case> cases = {
        {&Options::onEasyClicked, {1, 0, 0, 0, 1, 1, 1, 1, 0, 0}, false},
        {&Options::onMediumClicked, {1, 2, 1, 0, 1, 1, 1, 1, 1, 1}, true},
        {&Options::onHardClicked, {1, 2, 2, 0, 1, 1, 1, 1, 1, 1}, true},
    };
    for (const Case& c : cases) {
        // Every option starts at 1 and the complexity at decomposition, so each 0 or 2 expected
        // above has to be written by the preset.
        for (int* member : panel.optionMembers())
            *member = 1;
        panel.m_nComplexity = Options::Decompose;
        panel.updateData(false);
        (panel.*c.clicked)();
        std::array<int, Options::kOptionCount> values{};
        const auto members = panel.optionMembers();
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = *members[i];
        EXPECT_EQ(values, c.expected);
        EXPECT_FALSE(box("IDC_RECURSIVE")->isChecked());
        EXPECT_EQ(box("IDC_RECURSIVE")->isEnabled(), c.composeWithSelfEnabled);
        EXPECT_TRUE(box("IDC_ADD")->isEnabled());
    }
}

TEST_F(FunctionOperationsOptionsTest, ExchangeCarriesEveryOptionThroughTheControls)
{
    // Decomposition is chosen together with addition and multiplication, a mixture the rules would
    // reduce to composition alone. It must survive here because updateData only moves values and
    // the rules are not run.
    const std::array<int, Options::kOptionCount> values = {1, 2, 3, 0, 1, 0, 1, 0, 1, 0};
    const auto members = panel.optionMembers();
    for (size_t i = 0; i < values.size(); ++i)
        *members[i] = values[i];
    panel.updateData(false);
    // Overwriting the fields with -1, a value none of them had, proves that what comes back was
    // read from the controls.
    for (int* member : members)
        *member = -1;
    panel.updateData(true);
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(*members[i], values[i]) << i;
    EXPECT_TRUE(panel.findChild<QRadioButton*>(QStringLiteral("IDC_EITHER"))->isChecked());
    EXPECT_TRUE(panel.findChild<QRadioButton*>(QStringLiteral("decomposeFunction"))->isChecked());
    EXPECT_TRUE(panel.findChild<QCheckBox*>(QStringLiteral("IDC_MULT"))->isChecked());
}

TEST_F(FunctionOperationsOptionsTest, EveryRecordIsBoundToAWidgetOfItsName)
{
    EXPECT_NE(panel.qtForm(), nullptr);
    EXPECT_TRUE(panel.form().bindWidgets(&panel).isEmpty());
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Function Operations"));
    auto* decompose = panel.findChild<QRadioButton*>(QStringLiteral("decomposeFunction"));
    // findChild returns null if no radio button has this name, so the test must stop here before
    // the text is read.
    ASSERT_NE(decompose, nullptr);
    EXPECT_EQ(decompose->text(), QStringLiteral("Find two functions that could form the given composition"));
}

} // namespace functionoperationsoptionstest
