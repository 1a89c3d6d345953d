/*
 * Checks the options panel for function-inverse questions: its defaults, its rules, its three
 * presets and the texts of its controls. Values live both in the panel's fields and in its
 * controls, and updateData moves them, to the controls with false and back with true. After a
 * change, applyOptionRules restores a family when none is left and decides whether a graph can be
 * offered. One test also drives a generator, using pushOptions and pullOptions to carry the
 * presets between panel and set.
 */
#include "model/MExpQuestion.h"
#include "model/OvForm.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/functions/MFunctionInverseZPCGenerator.h"
#include "questiontypes/functions/MFunctionInverseZPCOptions.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <set>

namespace functioninverseoptionstest {

using Options = MFunctionInverseZPCOptions;
using Values = std::array<int, Options::kOptionCount>;

// GoogleTest builds a new fixture for each test, so each one starts with a fresh panel holding its
// defaults. The panel holds Qt widgets, so a QApplication has to exist before a test runs.
class FunctionInverseOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    // Looks up the form's own record of a control. Some tests also fetch the Qt widget of the same
    // name with findChild, since the two are separate objects that must agree.
    OvWidget* box(const char* name) { return panel.form().findWidget(QLatin1String(name)); }
    Values values()
    {
        Values out{};
        const auto members = panel.optionMembers();
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = *members[i];
        return out;
    }
    void setValues(const Values& in)
    {
        // optionMembers() gives pointers to the fields in the order of Values. Writing through
        // them leaves the controls as they were until updateData(false) is called.
        const auto members = panel.optionMembers();
        for (size_t i = 0; i < in.size(); ++i)
            *members[i] = in[i];
    }
    // The fields shown in the controls, then the rules run as a change of a
    // control runs them.
    void change()
    {
        // The fields go to the controls first, so that the rules run while both sides agree and no
        // earlier state of a control is left over.
        panel.updateData(false);
        panel.applyOptionRules();
    }
};

TEST_F(FunctionInverseOptionsTest, ANewPanelHoldsTheDefaults)
{
    const Values defaults = {0, 1, 1, 1, 1, 1, 0};
    EXPECT_EQ(values(), defaults);
}

TEST_F(FunctionInverseOptionsTest, ClearingEveryFamilyChecksLinearAgainAtOnce)
{
    // Each family is tried as the only one left, and the rule must not touch it. The same index
    // selects the field and its control name, so the two lists have to keep the same order.
    for (size_t last = 0; last < Options::kFamilyCount; ++last) {
        SCOPED_TRACE(last);
        setValues({0, 1, 0, 0, 0, 1, 0});
        *panel.familyMembers()[last] = 1;
        change();
        // One family left stays as it is.
        EXPECT_EQ(*panel.familyMembers()[last], 1);
        EXPECT_EQ(box(Options::familyControlNames()[last])->isChecked(), true);
    }
    setValues({0, 1, 0, 0, 0, 1, 0});
    change();
    EXPECT_EQ(panel.m_bLinear, 1);
    EXPECT_EQ(panel.m_bHigher, 0);
    EXPECT_EQ(panel.m_bRational, 0);
    EXPECT_TRUE(box("IDC_LINEAR")->isChecked());
    EXPECT_FALSE(box("IDC_HIGHER")->isChecked());
    // The rule holds for the widget too.
    EXPECT_TRUE(panel.findChild<QCheckBox*>(QStringLiteral("IDC_LINEAR"))->isChecked());
}

TEST_F(FunctionInverseOptionsTest, ProvideAGraphIsOfferedOnlyForFindAndGraphAndKeepsItsValue)
{
    struct Case
    {
        int problemType, provideGraph;
        bool enabled;
    };
    // The cases cover the three problem types with the flag both on and off. Disabling the control
    // must not clear it: with type 0 and the flag at 1, the box is greyed but still checked, so
    // the choice is there again when the user returns to type 2.
    for (const Case& c : {Case{0, 1, false}, Case{1, 0, false}, Case{1, 1, false}, Case{2, 1, true}, Case{2, 0, true},
                          Case{0, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.problemType << " " << c.provideGraph);
        panel.m_nProblemType = c.problemType;
        panel.m_bProvideGraph = c.provideGraph;
        change();
        EXPECT_EQ(box("IDC_PROVIDEGRAPH")->isEnabled(), c.enabled);
        EXPECT_EQ(panel.findChild<QCheckBox*>(QStringLiteral("IDC_PROVIDEGRAPH"))->isEnabled(), c.enabled);
        EXPECT_EQ(panel.m_bProvideGraph, c.provideGraph);
        EXPECT_EQ(box("IDC_PROVIDEGRAPH")->isChecked(), c.provideGraph != 0);
    }
}

TEST_F(FunctionInverseOptionsTest, PresetsSetTheirFieldsAndLeaveTheFormatTheGraphAndTheQuantity)
{
    struct Case
    {
        void (Options::*clicked)();
        Values expected;
        bool graphEnabled;
    };
    // The first (multiple choice) and sixth (provide a graph) stay as set
    // below: 1 and 0.
    const std::vector<Case> cases = {
        {&Options::onEasyClicked, {1, 0, 1, 0, 0, 0, 1}, false},
        {&Options::onMediumClicked, {1, 1, 1, 1, 1, 0, 0}, false},
        {&Options::onHardClicked, {1, 2, 1, 1, 1, 0, 0}, true},
    };
    for (const Case& c : cases) {
        // The two values that a preset must leave alone start at the opposite of their defaults, 1
        // and 0, and the quantity at 7. A preset that simply reset the panel would be noticed.
        setValues({1, 2, 0, 1, 0, 0, 0});
        panel.m_quantity = 7;
        panel.updateData(false);
        (panel.*c.clicked)();
        EXPECT_EQ(values(), c.expected);
        EXPECT_EQ(panel.m_quantity, 7);
        // No rule is run by the test here, so the click handler has to update the enabled state
        // itself.
        EXPECT_EQ(box("IDC_PROVIDEGRAPH")->isEnabled(), c.graphEnabled);
        EXPECT_FALSE(box("IDC_PROVIDEGRAPH")->isChecked());
        EXPECT_TRUE(panel.findChild<QRadioButton*>(QStringLiteral("multipleChoice"))->isChecked());
    }
}

TEST_F(FunctionInverseOptionsTest, EasyAsksWhetherLinearFunctionsOfXAreInversesAndHardGraphsEveryFamily)
{
    auto set = std::make_unique<MFunctionInverseZPCGenerator>();
    set->pushOptions();
    // The preset changes only the options object, so pullOptions must follow before buildProblem
    // can see it. Without that step the set would go on drawing with its defaults.
    set->options()->setEasyOptions();
    set->pullOptions();
    for (int seed = 1; seed <= 20; ++seed) {
        threadSrand(uint32_t(seed));
        MMathList prompt;
        MMathList answer;
        std::array<int, 6> parameters{};
        set->buildProblem(prompt, answer, parameters);
        EXPECT_EQ(set->family(), MFunctionInverseZPCGenerator::Linear);
        EXPECT_EQ(set->variable().soleVariable(), 'x');
        // Linear is family 0 and the inverse check is type 0, so 0 * 100 + 0 gives 0.
        EXPECT_EQ(parameters[0], 0);
    }
    set->options()->setHardOptions();
    set->pullOptions();
    std::set<int> families;
    for (int seed = 1; seed <= 40; ++seed) {
        threadSrand(uint32_t(seed));
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        // The second signature value is split again: 102 means family 1 with problem type 2. The
        // blank plane is expected because the preset leaves the graph flag at its default of 1.
        families.insert(question->signature()[1] / 100);
        EXPECT_EQ(question->signature()[1] % 100, 2);
        EXPECT_NE(question->workShape(), nullptr);
    }
    EXPECT_EQ(families.size(), 3u);
}

TEST_F(FunctionInverseOptionsTest, ExchangeCarriesEveryOptionThroughTheControls)
{
    const Values in = {1, 2, 0, 1, 0, 0, 1};
    setValues(in);
    panel.updateData(false);
    // Overwriting the fields with -1, a value no option takes, proves that the second updateData
    // really reads the controls and does not just find the old fields in place.
    setValues({-1, -1, -1, -1, -1, -1, -1});
    panel.updateData(true);
    EXPECT_EQ(values(), in);
    EXPECT_TRUE(panel.findChild<QRadioButton*>(QStringLiteral("IDC_FINDGRAPH"))->isChecked());
    EXPECT_TRUE(panel.findChild<QCheckBox*>(QStringLiteral("IDC_HIGHER"))->isChecked());
    EXPECT_TRUE(panel.findChild<QCheckBox*>(QStringLiteral("IDC_ALWAYSX"))->isChecked());
    EXPECT_FALSE(panel.findChild<QCheckBox*>(QStringLiteral("IDC_RATIONAL"))->isChecked());
}

TEST_F(FunctionInverseOptionsTest, EveryRecordIsBoundToAWidgetOfItsNameWithItsText)
{
    EXPECT_NE(panel.qtForm(), nullptr);
    // bindWidgets returns the records for which it found no widget, so an empty result means that
    // each was matched by name.
    EXPECT_TRUE(panel.form().bindWidgets(&panel).isEmpty());
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Function Inverses"));
    struct Text
    {
        const char* name;
        const char* text;
    };
    for (const Text& t : {Text{"IDC_LINEAR", "Linear"}, Text{"IDC_HIGHER", "Powers / Radicals"},
                          Text{"IDC_RATIONAL", "Rational"}, Text{"IDC_PROVIDEGRAPH", "Provide a graph"},
                          Text{"IDC_ALWAYSX", "Variable is always x"},
                          Text{"IDC_STATE", "State if two functions are inverses"}, Text{"IDC_FIND", "Find the inverse"},
                          Text{"IDC_FINDGRAPH", "Find the inverse and graph the function with its inverse"}}) {
        // QAbstractButton is the common base of check boxes and radio buttons, so one lookup
        // serves both. Group boxes are not buttons and have a title instead of a text, so they get
        // a loop of their own.
        auto* button = panel.findChild<QAbstractButton*>(QLatin1String(t.name));
        ASSERT_NE(button, nullptr) << t.name;
        EXPECT_EQ(button->text(), QLatin1String(t.text));
    }
    for (const Text& t : {Text{"groupBox_Options", "Options"}, Text{"groupBox_Functions", "Functions"},
                          Text{"groupBox_Complexity", "Complexity"}}) {
        auto* group = panel.findChild<QGroupBox*>(QLatin1String(t.name));
        ASSERT_NE(group, nullptr) << t.name;
        EXPECT_EQ(group->title(), QLatin1String(t.text));
    }
}

} // namespace functioninverseoptionstest
