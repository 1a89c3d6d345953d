/*
 * Tests the options panel of the exponential graph generator: how its integer fields reach the
 * controls and return, and how one choice constrains others. A test usually sets fields, shows
 * them with updateData(false) and lets updateControls apply the rules, which may change fields and
 * enabled states. Bulk checks go through optionMembers, whose order is that of the saved options.
 * The last test joins the panel to a generator and shows that sample questions follow the live
 * fields while the stored options stay as they were.
 */
#include "model/MExpQuestion.h"
#include "model/OvForm.h"
#include "questiontypes/explog/MGraphExponentialZPCGenerator.h"
#include "questiontypes/explog/MGraphExponentialZPCOptions.h"

#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace graphexponentialoptionstest {

using Options = MGraphExponentialZPCOptions;

// A new panel is made for each test, so changes to its fields don't carry over from one test to
// the next.
class GraphExponentialOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    OvWidget* box(const char* name) { return panel.form().findWidget(QLatin1String(name)); }
    // The fields shown in the controls, then the rules run as a change of a
    // control runs them.
    void change()
    {
        panel.updateData(false);
        panel.updateControls();
    }
    // Copies the values behind the member pointers, so the result is a snapshot that later changes
    // to the panel don't touch.
    std::array<int, Options::kOptionCount> fields()
    {
        std::array<int, Options::kOptionCount> out{};
        const auto members = panel.optionMembers();
        for (size_t i = 0; i < members.size(); ++i)
            out[i] = *members[i];
        return out;
    }
};

TEST_F(GraphExponentialOptionsTest, ANewPanelShowsEitherThoughTheBareFormChecksGrowth)
{
    // Until the first updateData(false) the controls show what the form itself was built with,
    // here growth, while the field already holds Either. Reading the controls before that would
    // take the wrong choice.
    EXPECT_TRUE(box("IDC_GROWTH")->isChecked());
    EXPECT_EQ(panel.growthDecay, Options::Either);
    panel.updateData(false);
    EXPECT_TRUE(box("IDC_EITHER")->isChecked());
    EXPECT_FALSE(box("IDC_GROWTH")->isChecked());
}

TEST_F(GraphExponentialOptionsTest, WritingAnEquationHoldsTheGraphAndClearsBaseE)
{
    // Both fields start with the value that equation writing forbids, so the rule has to act on
    // each of them.
    panel.provideGraph = 0;
    panel.baseE = 1;
    panel.complexity = Options::WriteEquation;
    change();
    // The rule writes to the fields as well as the controls, which keeps what is shown and what is
    // saved the same.
    EXPECT_EQ(panel.provideGraph, 1);
    EXPECT_EQ(panel.baseE, 0);
    EXPECT_TRUE(box("IDC_PROVIDEGRAPH")->isChecked());
    EXPECT_FALSE(box("checkBoxBaseE")->isChecked());
    EXPECT_FALSE(box("IDC_PROVIDEGRAPH")->isEnabled());
    EXPECT_FALSE(box("checkBoxBaseE")->isEnabled());

    // Back to sketching: both enabled, the graph still checked, base e off.
    panel.complexity = Options::SketchGraph;
    change();
    EXPECT_TRUE(box("IDC_PROVIDEGRAPH")->isEnabled());
    EXPECT_TRUE(box("checkBoxBaseE")->isEnabled());
    // The earlier 0 for the graph and 1 for base e don't come back: the rule overwrote them, and
    // leaving equation writing only frees the controls.
    EXPECT_EQ(panel.provideGraph, 1);
    EXPECT_EQ(panel.baseE, 0);
}

struct GraphExponentialPresetCase
{
    // A pointer to a member function, so that one loop can run the three presets on the same
    // panel.
    void (Options::*apply)();
    // growthDecay .. describeCharacteristics after the preset and its rules
    std::array<int, 10> values;
    bool graphEnabled;
};

TEST_F(GraphExponentialOptionsTest, PresetsSetTheirValuesKeepTheFormatAndRunTheRules)
{
    // Entry i of the values is option i + 1, as the answer format is left out. Medium differs from
    // easy only in base e, and hard only in writing the equation, which is why the graph control
    // is locked there.
    const GraphExponentialPresetCase cases[] = {
        {&Options::setEasyOptions, {0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, true},
        {&Options::setMediumOptions, {0, 0, 0, 1, 1, 0, 0, 0, 1, 0}, true},
        {&Options::setHardOptions, {0, 0, 1, 1, 1, 0, 0, 0, 0, 0}, false},
    };
    for (const GraphExponentialPresetCase& c : cases) {
        const auto members = panel.optionMembers();
        // Odd options become 0 and even ones 1, apart from base e. Positive multipliers therefore
        // start at 0 and negative ones at 1, the reverse of what the presets want, so a preset
        // that forgot either would be found out.
        for (size_t i = 1; i < members.size(); ++i)
            *members[i] = i == 9 ? 1 : 1 - (i % 2); // base e on, the rest scrambled
        // Set apart from the loop because presets must leave it alone; 1 is not the default, so a
        // reset would show.
        panel.multipleChoice = 1;
        (panel.*c.apply)();
        change();
        const auto after = fields();
        EXPECT_EQ(after[0], 1) << "the answer format is kept";
        for (size_t i = 0; i < c.values.size(); ++i)
            EXPECT_EQ(after[i + 1], c.values[i]) << i + 1;
        EXPECT_EQ(box("IDC_PROVIDEGRAPH")->isEnabled(), c.graphEnabled);
        EXPECT_TRUE(box("IDC_PROVIDEGRAPH")->isChecked());
    }
}

TEST_F(GraphExponentialOptionsTest, ExchangeCarriesEveryOptionThroughTheControls)
{
    // The values agree with the panel's rules: complexity 0 is sketching, which permits both base
    // e on and the graph off.
    const std::array<int, Options::kOptionCount> values = {1, 1, 1, 0, 0, 0, 1, 1, 0, 1, 1};
    const auto members = panel.optionMembers();
    for (size_t i = 0; i < members.size(); ++i)
        *members[i] = values[i];
    panel.updateData(false);
    // No option can have the value -5, so a field that updateData(true) fails to read back stays
    // visibly wrong.
    for (int* member : members)
        *member = -5;
    panel.updateData(true);
    EXPECT_EQ(fields(), values);
}

TEST_F(GraphExponentialOptionsTest, EveryRecordIsBoundToAWidgetOfItsName)
{
    // An empty result means that binding had nothing to report. The lookups below also check the
    // kind of widget, since a radio button under a check box's name would not be found.
    EXPECT_TRUE(panel.form().bindWidgets(&panel).isEmpty());
    for (const char* name : {"IDC_PROVIDEGRAPH", "IDC_POSITIVE", "IDC_NEG", "IDC_SHIFTHORZ", "IDC_SHIFTVERT",
                             "checkBoxBaseE", "checkBoxCharacteristics"})
        EXPECT_NE(panel.findChild<QCheckBox*>(QLatin1String(name)), nullptr) << name;
    for (const char* name :
         {"IDC_GROWTH", "IDC_DECAY", "IDC_EITHER", "IDC_YFORMAT", "IDC_FUNCTION", "IDC_GRAPH", "IDC_EQUATION"})
        EXPECT_NE(panel.findChild<QRadioButton*>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Graphing Exponential Functions"));
    EXPECT_EQ(panel.findChild<QCheckBox*>(QStringLiteral("checkBoxCharacteristics"))->text(),
              QStringLiteral("Also describe its domain, intercepts, asymptotes, end behavior,\nand intervals where it "
                             "is increasing or decreasing"));
}

TEST_F(GraphExponentialOptionsTest, TheSetsSamplesFollowTheControls)
{
    MGraphExponentialZPCGenerator set;
    auto* shown = set.options();
    ASSERT_NE(shown, nullptr);
    // Writes to the live options without storing them, as a user's change in the panel would.
    shown->complexity = Options::WriteEquation;
    shown->describeCharacteristics = 0;
    std::unique_ptr<MExpQuestion> question = set.generateQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->questionText(), CString("Write an equation for: "));
    // The set's own options are not changed by the samples.
    EXPECT_EQ(set.optionValues()[3], 0);
}

} // namespace graphexponentialoptionstest
