/*
 * Drives a live options panel through its public fields and its named widgets, and checks that
 * values, checked buttons and greying stay in step. A test writes the fields, shows them with
 * updateData(false), runs the rules with updateControls() and then reads both sides;
 * updateData(true) carries values the other way, from the controls to the fields. The fixture
 * builds a new panel for each test, so nothing carries over from one test to the next.
 */
#include "model/OvForm.h"
#include "questiontypes/explog/MEvaluateLogsZPCOptions.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <vector>

namespace evaluatelogsoptionstest {

using Options = MEvaluateLogsZPCOptions;

class EvaluateLogsOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    // The name must exist in the form, because the callers here dereference the result at once.
    OvWidget* box(const char* name) { return panel.form().findWidget(QLatin1String(name)); }
    // The fields shown in the controls, then the rules run as a change of a
    // control runs them.
    void change()
    {
        // The fields go out first, so that the rules work on the values the test has just set and
        // not on what the controls showed before.
        panel.updateData(false);
        panel.updateControls();
    }
    void expectBasesEnabled(bool enabled)
    {
        for (const char* name : Options::baseControlNames())
            EXPECT_EQ(box(name)->isEnabled(), enabled) << name;
        EXPECT_EQ(box("groupBox_Base")->isEnabled(), enabled);
    }
};

TEST_F(EvaluateLogsOptionsTest, ExactValuesSelectAnyBaseAndGreyOutTheBases)
{
    panel.approximate = 1;
    panel.baseKind = Options::BaseE;
    change();
    expectBasesEnabled(true);
    // Fractions run opposite to the bases: greyed out for approximations, enabled for exact
    // values.
    EXPECT_FALSE(box("IDC_FRACTIONS")->isEnabled());
    EXPECT_TRUE(box("IDC_BASEE")->isChecked());

    panel.approximate = 0;
    change();
    // The test last set BaseE, so it is the rule for exact values that has overwritten the field,
    // not just greyed out the buttons.
    EXPECT_EQ(panel.baseKind, Options::AnyBase);
    // A base kind is also the index of its button in baseControlNames(), so this proves that one
    // button is checked and the others are not.
    for (size_t i = 0; i < Options::kBaseKindCount; ++i)
        EXPECT_EQ(box(Options::baseControlNames()[i])->isChecked(), i == size_t(Options::AnyBase)) << i;
    expectBasesEnabled(false);
    EXPECT_TRUE(box("IDC_FRACTIONS")->isEnabled());
}

TEST_F(EvaluateLogsOptionsTest, ApproximationsKeepAnyBaseUntilAnotherIsChosen)
{
    panel.approximate = 0;
    panel.allowFractions = 1;
    change();
    // Just the precision changes here. The base must stay where the exact values put it.
    panel.approximate = 1;
    change();
    EXPECT_EQ(panel.baseKind, Options::AnyBase);
    EXPECT_TRUE(box("IDC_ANY")->isChecked());
    expectBasesEnabled(true);
    EXPECT_FALSE(box("IDC_FRACTIONS")->isEnabled());
    // Greyed out, the box keeps its state for exact values.
    EXPECT_EQ(panel.allowFractions, 1);
    panel.baseKind = Options::BaseTen;
    change();
    EXPECT_EQ(panel.baseKind, Options::BaseTen);
    EXPECT_TRUE(box("IDC_BASE10")->isChecked());
}

TEST_F(EvaluateLogsOptionsTest, TheLabelShowsTheLargestNumberOfTheSlidersPosition)
{
    // Up to position 12 the sampled labels are position + 3 (4 gives 7, 12 gives 15); the last
    // position, 13, breaks the pattern and shows 20.
    const std::vector<std::pair<int, const char*>> table = {{0, "3"}, {4, "7"}, {12, "15"}, {13, "20"}};
    auto* label = panel.findChild<QLabel*>(QStringLiteral("rangeLabel"));
    ASSERT_NE(label, nullptr);
    for (const auto& [position, text] : table) {
        panel.sizeIndex = position;
        change();
        EXPECT_EQ(label->text(), QLatin1String(text)) << position;
    }
    auto* slider = panel.findChild<QSlider*>(QStringLiteral("numRange"));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 13);
    slider->setValue(slider->maximum());
    panel.updateControls();
    EXPECT_EQ(panel.sizeIndex, 13);
    EXPECT_EQ(label->text(), QStringLiteral("20"));
}

TEST_F(EvaluateLogsOptionsTest, PresetsSetTheirValuesAndKeepTheRest)
{
    // The handler is held as a pointer to member, so one loop can run the three presets through
    // the same checks.
    struct Case
    {
        void (Options::*clicked)();
        int sizeIndex, approximate, baseKind, includeUndefined;
        bool basesEnabled;
    };
    // Medium is the one preset with exact values, which is why its bases end up greyed out.
    const std::vector<Case> cases = {
        {&Options::onEasyClicked, 2, 1, Options::BaseTenOrE, 0, true},
        {&Options::onMediumClicked, 4, 0, Options::AnyBase, 1, false},
        {&Options::onHardClicked, 4, 1, Options::AnyBase, 1, true},
    };
    for (const Case& c : cases) {
        // Run with both values, so a preset that forced the fractions box on or off would fail in
        // one of the two rounds.
        for (int allowFractions : {0, 1}) {
            panel.multipleChoice = 1;
            panel.allowFractions = allowFractions;
            panel.sizeIndex = 9;
            panel.approximate = 1;
            panel.baseKind = Options::BaseE;
            // Starts as the opposite of the expected value, so a preset that leaves it alone is
            // noticed. The 9 and BaseE above serve the same end: no preset sets them.
            panel.includeUndefined = 1 - c.includeUndefined;
            panel.updateData(false);
            (panel.*c.clicked)();
            EXPECT_EQ(panel.sizeIndex, c.sizeIndex);
            EXPECT_EQ(panel.approximate, c.approximate);
            EXPECT_EQ(panel.baseKind, c.baseKind);
            EXPECT_EQ(panel.includeUndefined, c.includeUndefined);
            EXPECT_EQ(panel.allowFractions, allowFractions);
            EXPECT_EQ(panel.multipleChoice, 1);
            expectBasesEnabled(c.basesEnabled);
            EXPECT_TRUE(box(Options::baseControlNames()[size_t(c.baseKind)])->isChecked());
        }
    }
}

TEST_F(EvaluateLogsOptionsTest, ExchangeCarriesEveryOptionThroughTheControls)
{
    // The 2 is the base kind of "10 or e" and the 11 the slider's position, as the checks at the
    // end show; the remaining options are flags.
    const std::array<int, Options::kOptionCount> values = {1, 1, 1, 2, 11, 1};
    const auto members = panel.optionMembers();
    for (size_t i = 0; i < values.size(); ++i)
        *members[i] = values[i];
    panel.updateData(false);
    // No option here has the value -1, so a field that updateData(true) fails to write back is
    // caught by the comparison below.
    for (int* member : members)
        *member = -1;
    panel.updateData(true);
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(*members[i], values[i]) << i;
    EXPECT_TRUE(panel.findChild<QRadioButton*>(QStringLiteral("IDC_BASE10ORE"))->isChecked());
    EXPECT_TRUE(panel.findChild<QRadioButton*>(QStringLiteral("IDC_APPROXIMATE"))->isChecked());
    EXPECT_TRUE(panel.findChild<QCheckBox*>(QStringLiteral("IDC_UNDEFINED"))->isChecked());
    EXPECT_EQ(panel.findChild<QSlider*>(QStringLiteral("numRange"))->value(), 11);
}

TEST_F(EvaluateLogsOptionsTest, EveryRecordIsBoundToAWidgetOfItsName)
{
    EXPECT_NE(panel.qtForm(), nullptr);
    EXPECT_TRUE(panel.form().bindWidgets(&panel).isEmpty());
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Evaluating Logarithms"));
    const std::vector<std::pair<const char*, const char*>> texts = {
        {"IDC_BASE10", "10"},
        {"IDC_BASEE", "e"},
        {"IDC_BASE10ORE", "10 or e"},
        {"IDC_ANY", "Any base"},
        {"IDC_UNDEFINED", "Include undefined expressions"},
        {"IDC_FRACTIONS", "Allow fractional answers"},
        {"IDC_FINDEXACT", "Determine the exact value"},
        {"IDC_APPROXIMATE", "Approximate using a calculator"},
    };
    for (const auto& [name, text] : texts) {
        // Looked up by the common base class, so that radio buttons and check boxes go through one
        // loop.
        auto* button = panel.findChild<QAbstractButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), QLatin1String(text));
    }
}

} // namespace evaluatelogsoptionstest
