/*
 * Checks the options panel for graphs of logarithms, and the question set that uses it, by writing
 * the panel's members and reading back members and widgets. Values go from members to controls
 * with updateData(false) and return with updateData(true), while updateControls() applies the
 * rules that clear and grey out boxes. The tests share a fixture whose change() does the first and
 * last of these in that order. The closing test leaves the fixture's panel alone and asks a
 * generator for a question through its own panel.
 */
#include "model/MExpQuestion.h"
#include "model/OvForm.h"
#include "questiontypes/explog/MGraphLogsZPCGenerator.h"
#include "questiontypes/explog/MGraphLogsZPCOptions.h"

#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace graphlogsoptionstest {

using Options = MGraphLogsZPCOptions;
using Fields = std::array<int, Options::kOptionCount>;

class GraphLogsOptionsTest : public ::testing::Test
{
protected:
    // Google Test builds a new fixture for each test, so no test sees another's settings. The
    // panel is a Qt widget, so a QApplication has to exist before the fixture is built.
    Options panel;

    OvWidget* box(const char* name) { return panel.form().findWidget(QLatin1String(name)); }
    // The fields shown in the controls, then the rules run as a change of a
    // control runs them.
    void change()
    {
        panel.updateData(false);
        panel.updateControls();
    }
    Fields fields()
    {
        // The order is that of optionMembers(): answer format at 0, then base, notation, blank
        // graph, coefficients, fractional bases and complexity at 6. Reordering that list shifts
        // the indices and the arrays used below.
        Fields out{};
        const auto members = panel.optionMembers();
        for (size_t i = 0; i < members.size(); ++i)
            out[i] = *members[i];
        return out;
    }
};

// What the rules make of a choice of complexity and base with both boxes
// ticked before.
struct GraphLogsRuleCase
{
    int complexity;
    int base;
    bool graphKept;
    bool fractionalKept;
};

TEST_F(GraphLogsOptionsTest, StatementsOnlyClearTheBlankGraphAndOnlyAnyBaseKeepsFractionalBases)
{
    // The two rules are independent: complexity alone decides the blank graph and base alone
    // decides the fractional bases. The last row trips both at once.
    const GraphLogsRuleCase cases[] = {
        {Options::Graph, Options::AnyBase, true, true},
        {Options::Both, Options::AnyBase, true, true},
        {Options::DomainAndRange, Options::AnyBase, false, true},
        {Options::Graph, Options::Common, true, false},
        {Options::Both, Options::Natural, true, false},
        {Options::DomainAndRange, Options::CommonOrNatural, false, false},
    };
    for (const GraphLogsRuleCase& c : cases) {
        // Both fields go back to 1 for each row because the rows share one panel. The third row
        // clears provideGraph, and without this the fourth, which expects it kept, would start
        // from 0. The fourth row also shows that a greyed box is enabled again.
        panel.provideGraph = 1;
        panel.fractionalBases = 1;
        panel.complexity = c.complexity;
        panel.base = c.base;
        change();
        const auto name = testing::Message() << "complexity " << c.complexity << " base " << c.base;
        EXPECT_EQ(panel.provideGraph, c.graphKept ? 1 : 0) << name;
        EXPECT_EQ(box("IDC_PROVIDEGRAPH")->isChecked(), c.graphKept) << name;
        EXPECT_EQ(box("IDC_PROVIDEGRAPH")->isEnabled(), c.graphKept) << name;
        EXPECT_EQ(panel.fractionalBases, c.fractionalKept ? 1 : 0) << name;
        EXPECT_EQ(box("IDC_FRACTIONALBASES")->isChecked(), c.fractionalKept) << name;
        EXPECT_EQ(box("IDC_FRACTIONALBASES")->isEnabled(), c.fractionalKept) << name;
    }
}

TEST_F(GraphLogsOptionsTest, GraphingAgainEnablesTheBlankGraphUncheckedUntilTheTeacherTicksIt)
{
    panel.complexity = Options::DomainAndRange;
    change();
    // Leaving DomainAndRange lifts the grey state only. The cleared value is not remembered, so
    // the member stays 0 after the box is usable again.
    panel.complexity = Options::Both;
    change();
    EXPECT_TRUE(box("IDC_PROVIDEGRAPH")->isEnabled());
    EXPECT_FALSE(box("IDC_PROVIDEGRAPH")->isChecked());
    EXPECT_EQ(panel.provideGraph, 0);
}

struct GraphLogsPresetCase
{
    void (Options::*apply)();
    // base, notation, blank graph, coefficients, fractional bases,
    // complexity, after the preset and its rules
    std::array<int, 6> values;
    bool fractionalEnabled;
};

TEST_F(GraphLogsOptionsTest, PresetsSetTheirValuesKeepTheFormatAndRunTheRules)
{
    const GraphLogsPresetCase cases[] = {
        {&Options::setEasyOptions, {0, 0, 1, 0, 0, 0}, false},
        {&Options::setMediumOptions, {3, 0, 1, 0, 1, 2}, true},
        {&Options::setHardOptions, {3, 0, 1, 1, 1, 2}, true},
    };
    for (const GraphLogsPresetCase& c : cases) {
        // These values differ from what the presets give: each one sets notation to 0 and the
        // blank graph to 1, and none chooses DomainAndRange. The answer format is set to 1 to show
        // that a preset leaves it alone.
        panel.multipleChoice = 1;
        panel.notation = 1;
        panel.complexity = Options::DomainAndRange;
        panel.provideGraph = 0;
        (panel.*c.apply)();
        change();
        const Fields after = fields();
        EXPECT_EQ(after[0], 1) << "the answer format is kept";
        // Index 0 of the fields is the answer format, so expected value i is compared with field i
        // + 1; complexity, the last of the six, is values[5] against after[6].
        for (size_t i = 0; i < c.values.size(); ++i)
            EXPECT_EQ(after[i + 1], c.values[i]) << i + 1;
        EXPECT_EQ(box("IDC_FRACTIONALBASES")->isEnabled(), c.fractionalEnabled);
    }
}

TEST_F(GraphLogsOptionsTest, ExchangeCarriesEveryOptionThroughTheControls)
{
    const Fields values = {1, 2, 1, 0, 1, 1, 2};
    const auto members = panel.optionMembers();
    for (size_t i = 0; i < members.size(); ++i)
        *members[i] = values[i];
    // Only the exchange runs here, not the rules, so the values need not be a combination that the
    // rules would leave standing.
    panel.updateData(false);
    for (int* member : members)
        *member = -5;
    // Every member now holds -5, which is none of the expected values, so a match can come only
    // from what the controls kept.
    panel.updateData(true);
    EXPECT_EQ(fields(), values);
}

TEST_F(GraphLogsOptionsTest, EveryRecordIsBoundToAWidgetOfItsName)
{
    EXPECT_TRUE(panel.form().bindWidgets(&panel).isEmpty());
    // findChild matches both the object name and the widget class, so a control of the right name
    // but the wrong kind also gives null and fails.
    for (const char* name : {"IDC_PROVIDEGRAPH", "IDC_USECOEF", "IDC_FRACTIONALBASES"})
        EXPECT_NE(panel.findChild<QCheckBox*>(QLatin1String(name)), nullptr) << name;
    for (const char* name : {"IDC_BASE10", "IDC_BASEE", "IDC_BASE10ORE", "IDC_ANY", "IDC_YNOTATION",
                             "IDC_FUNCTIONNOTATION2", "IDC_GRAPH", "IDC_DOMAINRANGE", "IDC_BOTH"})
        EXPECT_NE(panel.findChild<QRadioButton*>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Graphs of Logarithmic Functions"));
    EXPECT_EQ(panel.findChild<QRadioButton*>(QStringLiteral("IDC_DOMAINRANGE"))->text(),
              QStringLiteral("State the domain and range"));
}

TEST_F(GraphLogsOptionsTest, TheSetsSamplesFollowTheControls)
{
    MGraphLogsZPCGenerator set;
    auto* shown = set.options();
    ASSERT_NE(shown, nullptr);
    // Only the panel's member is written and nothing is stored in the set. The question must
    // therefore take its complexity from the panel, while entry 6 of the set's own values stays at
    // Both.
    shown->complexity = Options::DomainAndRange;
    std::unique_ptr<MExpQuestion> question = set.generateQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->questionText(), CString("State the domain and range: "));
    EXPECT_EQ(question->workShape(), nullptr);
    // The set's own options are not changed by the samples.
    EXPECT_EQ(set.optionValues()[6], Options::Both);
}

} // namespace graphlogsoptionstest
