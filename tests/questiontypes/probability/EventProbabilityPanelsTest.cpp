/*
 * Drives the option panels for independent and for mutually exclusive events the way a user would,
 * by setting controls and clicking presets. After each action the tests read the state of the
 * controls as a short string, with one character for each control in the order named: 1 for
 * checked, 0 for unchecked and a dash for disabled. The rule tests also compare the panel's own
 * option fields with that string. The last tests compare names and texts with the form records and
 * the widgets.
 */
#include "model/OvForm.h"
#include "questiontypes/probability/MProbabilityIndependentDependentZPCGenerator.h"
#include "questiontypes/probability/MProbabilityMutuallyExclusiveZPCGenerator.h"
#include "support/PanelTestFixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace eventprobabilitypanelstest {

class IndependencePanelTest : public paneltest::PanelFixture<MProbabilityIndependentDependentZPCGenerator>
{
protected:
    // Runs before each test on a new fixture, so no test sees the choices of another. The expected
    // strings below rely on the state these three calls leave.
    void SetUp() override
    {
        m_set.pushOptions();
        panel().updateData(false);
        panel().optionsChanged();
    }
};
class ExclusionPanelTest : public paneltest::PanelFixture<MProbabilityMutuallyExclusiveZPCGenerator>
{
protected:
    void SetUp() override
    {
        m_set.pushOptions();
        panel().updateData(false);
        panel().optionsChanged();
    }
};

// The rule boxes are cleared and disabled for dependent events, enabled
// again for the other complexities, where the first rule is checked when
// none is left.
TEST_F(IndependencePanelTest, RuleBoxesFollowTheComplexity)
{
    struct Step
    {
        const char* control;
        bool checked;
        const char* rules; // multiplication, conditional
        int complexity;
    };
    // The steps run in order on one panel, and each expected state builds on the one before, so
    // they cannot be reordered freely. Clearing the only checked rule brings multiplication back:
    // from "01", clearing the conditional rule gives "10", and clearing multiplication when it
    // stands alone leaves it checked.
    const std::vector<Step> steps = {
        {"checkBoxConditional", true, "11", 0},
        {"radioButtonFindProbabilityAny", true, "--", 2},
        {"radioButtonFindProbabilityIndependent", true, "10", 1},
        {"checkBoxMultiplication", false, "10", 1},
        {"checkBoxConditional", true, "11", 1},
        {"checkBoxMultiplication", false, "01", 1},
        {"checkBoxConditional", false, "10", 1},
        {"radioButtonDetermineIndependent", true, "10", 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.control);
        choose(step.control, step.checked);
        EXPECT_EQ(states({"checkBoxMultiplication", "checkBoxConditional"}), step.rules);
        // The complexity is 0 for determining independence, 1 for independent events and 2 for
        // dependent ones.
        EXPECT_EQ(panel().m_nComplexity, step.complexity);
        // A dash counts as 0 here, so a disabled rule must also be off in the option field and not
        // just greyed on the screen.
        EXPECT_EQ(panel().m_bMultiplicationRule, step.rules[0] == '1' ? 1 : 0);
        EXPECT_EQ(panel().m_bConditionalRule, step.rules[1] == '1' ? 1 : 0);
    }
}

TEST_F(ExclusionPanelTest, RuleBoxesFollowTheComplexity)
{
    struct Step
    {
        const char* control;
        bool checked;
        const char* rules; // addition, and, conditional
    };
    // Clearing the last rule falls back to addition, the first one, and not to the rule just
    // cleared: from "010" it gives "100". Coming back from non-mutually exclusive events also
    // starts with addition alone, although the conditional rule was checked before.
    const std::vector<Step> steps = {
        {"checkBoxAnd", true, "110"},
        {"checkBoxAdd", false, "010"},
        {"checkBoxAnd", false, "100"},
        {"checkBoxConditional", true, "101"},
        {"radioButtonFindProbabilityNonMutex", true, "---"},
        {"radioButtonFindProbabilityMutex", true, "100"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.control);
        choose(step.control, step.checked);
        EXPECT_EQ(states({"checkBoxAdd", "checkBoxAnd", "checkBoxConditional"}), step.rules);
        // Compares how many rules are on, not which ones; the string check above covers that. The
        // end of the count is fixed at three characters, so each rules string must have exactly
        // that length.
        EXPECT_EQ(panel().m_bAdditionRule + panel().m_bAndRule + panel().m_bConditionalRule,
                  int(std::count(step.rules, step.rules + 3, '1')));
    }
}

TEST_F(IndependencePanelTest, PresetsSetComplexityAndAdditionalRules)
{
    struct Case
    {
        const char* preset;
        const char* complexity; // determine, independent, dependent
        const char* extras; // complement, union
    };
    // Starting with hard makes the following easy prove that a preset clears the additional rules
    // as well as setting them. Hard comes again at the end because the check after the loop reads
    // the state it leaves.
    const std::vector<Case> cases = {
        {"hard", "001", "11"}, {"easy", "100", "00"}, {"medium", "010", "00"}, {"hard", "001", "11"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        click(c.preset);
        EXPECT_EQ(states({"radioButtonDetermineIndependent", "radioButtonFindProbabilityIndependent",
                          "radioButtonFindProbabilityAny"}),
                  c.complexity);
        EXPECT_EQ(states({"checkBoxAllowComplement", "checkBoxAllowUnion"}), c.extras);
    }
    // Hard leaves the rule boxes off and disabled.
    EXPECT_EQ(states({"checkBoxMultiplication", "checkBoxConditional"}), "--");
}

TEST_F(ExclusionPanelTest, PresetsSetComplexityAndComplements)
{
    struct Case
    {
        const char* preset;
        const char* complexity;
        const char* complement;
    };
    // As in the other panel, hard comes first so that the later presets have a checked complement
    // box to clear.
    const std::vector<Case> cases = {{"hard", "001", "1"}, {"easy", "100", "0"}, {"medium", "010", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        click(c.preset);
        EXPECT_EQ(states({"radioButtonDetermineMutex", "radioButtonFindProbabilityMutex",
                          "radioButtonFindProbabilityNonMutex"}),
                  c.complexity);
        EXPECT_EQ(states({"checkBoxAllowComplement"}), c.complement);
    }
}

// The two panels' own controls, in the form records and as widgets with
// their texts.
TEST_F(ExclusionPanelTest, ControlsCarryTheirTexts)
{
    struct Case
    {
        const char* name;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"radioButtonFormatFractions", "Fractions"},
        {"radioButtonFormatDecimals", "Decimals"},
        {"radioButtonNotationWords", "And, or, not"},
        {"radioButtonNotationSymbols", "\u2229, U, c"},
        {"checkBoxAdd", "P(A or B) = P(A) + P(B)"},
        {"checkBoxAnd", "P(A and B) = 0"},
        {"checkBoxConditional", "P(A|B) = 0"},
        {"checkBoxAllowComplement", "P(not A) = 1 - P(A)"},
        {"radioButtonDetermineMutex", "Determine if two events are mutually exclusive"},
        {"radioButtonFindProbabilityNonMutex", "Find the missing probability for two non-mutually exclusive events"},
    };
    QStringList records;
    // Gathers the names in the form, so each control is looked for twice: as a record there and as
    // a live widget with its text.
    paneltest::collectRecordNames(panel().form(), records);
    for (const Case& c : cases) {
        EXPECT_TRUE(records.contains(QLatin1String(c.name))) << c.name;
        EXPECT_EQ(button(c.name)->text().toStdString(), c.text);
    }
    EXPECT_EQ(panel().windowTitle().toStdString(), "Probability of Mutually Exclusive Events");
    // A group box is no button in Qt, so it is looked up by its object name. The lookup gives null
    // when there is no such child, hence the check before the title is read.
    auto* rules = panel().findChild<QGroupBox*>(QStringLiteral("groupBox_3"));
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->title().toStdString(), "Rules for mutually exclusive events");
}

TEST_F(IndependencePanelTest, ControlsCarryTheirTexts)
{
    struct Case
    {
        const char* name;
        const char* text;
    };
    // Only the controls particular to this panel are listed. The texts are compared in full, so a
    // change of wording or spacing in a rule must be made here too.
    const std::vector<Case> cases = {
        {"checkBoxMultiplication", "P(A and B) = P(A)P(B)"},
        {"checkBoxConditional", "P(A|B) = P(A)"},
        {"checkBoxAllowUnion", "P(A or B) = P(A) + P(B) - P(A and B)"},
        {"radioButtonDetermineIndependent", "Determine if two events are independent"},
        {"radioButtonFindProbabilityIndependent", "Find the missing probability for two independent events"},
        {"radioButtonFindProbabilityAny", "Find the missing probability for two dependent events"},
    };
    QStringList records;
    paneltest::collectRecordNames(panel().form(), records);
    for (const Case& c : cases) {
        // Matches a whole list entry, not a part of one, so a record whose name merely contains
        // this one does not count.
        EXPECT_TRUE(records.contains(QLatin1String(c.name))) << c.name;
        EXPECT_EQ(button(c.name)->text().toStdString(), c.text);
    }
    EXPECT_EQ(panel().windowTitle().toStdString(), "Probability of Independent and Dependent Events");
}

} // namespace eventprobabilitypanelstest
