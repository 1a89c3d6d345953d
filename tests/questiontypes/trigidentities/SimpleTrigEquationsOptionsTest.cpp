/*
 * Drives the options panel of the trig equation set through its fields, its Qt controls and its
 * form records, and checks that the three agree. Tests write panel fields, push them to the
 * controls with updateData(false), and read them back with updateData(true) or let a click or a
 * new combo box index do the work. The rules under test are that some function is always left on,
 * that all solutions force exact answers, and that presets leave the answer format alone. A last
 * test reaches the panel through a generator and checks that it shows the saved interval.
 */
#include "model/OvForm.h"
#include "questiontypes/trigidentities/MSimpleTrigEquationsGeneratorZPC.h"
#include "questiontypes/trigidentities/MSimpleTrigEquationsOptionsZPC.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <vector>

namespace simpletrigequationsoptionstest {

using Options = MSimpleTrigEquationsOptionsZPC;

// gtest builds a new fixture for each test, so each starts with a fresh panel. The panel is a Qt
// widget, so an application object must exist before the fixture is constructed.
class SimpleTrigEquationsOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    // Looks up the form's own record of a control, while the two helpers below it find the live Qt
    // child. Records and widgets keep separate enabled states, so tests check both.
    OvWidget* box(const char* name) { return panel.form().findWidget(QLatin1String(name)); }
    QWidget* widget(const char* name) { return panel.findChild<QWidget*>(QLatin1String(name)); }
    // Matches by type as well as by name, and findChild gives null if either does not fit.
    QAbstractButton* button(const char* name) { return panel.findChild<QAbstractButton*>(QLatin1String(name)); }
    // Mimics an edit made through the panel. Fields go out to the controls, the rules are applied,
    // and the controls are read back. Without the first call the last one would overwrite the
    // fields a test has just set with what the controls showed before.
    void change()
    {
        panel.updateData(false);
        panel.updateControls();
        panel.updateData(true);
    }
};

TEST_F(SimpleTrigEquationsOptionsTest, UncheckingEveryFunctionChecksSineAgain)
{
    // Switching everything off in the fields tries the rule by way of updateControls; the second
    // half of the test tries it by way of a real click.
    for (int* function : panel.functionMembers())
        *function = 0;
    change();
    EXPECT_EQ(panel.m_bSine, 1);
    EXPECT_TRUE(button("IDC_SINE")->isChecked());
    for (const char* name : {"IDC_COSINE", "IDC_TANGENT", "IDC_COSECANT", "IDC_SECANT", "IDC_COTANGENT"})
        EXPECT_FALSE(button(name)->isChecked()) << name;

    // Clicking the last checked box off checks sine again at once.
    panel.m_bSine = 0;
    // Secant is now the one function left on, so clicking it would leave none.
    panel.m_bSecant = 1;
    panel.updateData(false);
    // No updateData follows the click: the panel's own handler has to clear secant, set sine and
    // refresh the sine box.
    button("IDC_SECANT")->click();
    EXPECT_EQ(panel.m_bSecant, 0);
    EXPECT_EQ(panel.m_bSine, 1);
    EXPECT_TRUE(button("IDC_SINE")->isChecked());
}

// All solutions force and lock Exact; any interval unlocks the accuracy and
// keeps what it shows.
TEST_F(SimpleTrigEquationsOptionsTest, AllSolutionsLockExactAndOtherIntervalsUnlockIt)
{
    auto* interval = panel.findChild<QComboBox*>(QStringLiteral("IDC_INTERVAL"));
    ASSERT_NE(interval, nullptr);
    for (int code = 0; code < Options::kIntervalCount; ++code) {
        // Both accuracies are tried with each interval, so the test shows that unlocking keeps an
        // approximate choice as well as an exact one.
        for (int accuracy : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "interval " << code << " accuracy " << accuracy);
            panel.m_nInterval = code;
            panel.m_nAccuracy = accuracy;
            change();
            const bool all = code == 0;
            // All solutions turn 1 into 0, and the other intervals hand back the value that was
            // set.
            EXPECT_EQ(panel.m_nAccuracy, all ? 0 : accuracy);
            EXPECT_EQ(button("IDC_EXACT2")->isChecked(), all || accuracy == 0);
            for (const char* name : {"IDC_EXACT2", "IDC_APPROX", "groupBox_Accuracy"}) {
                EXPECT_EQ(widget(name)->isEnabled(), !all) << name;
                EXPECT_EQ(box(name)->isEnabled(), !all) << name;
            }
        }
    }
    // Approximate, then all solutions, then back: Exact, unlocked.
    panel.m_nInterval = 2;
    panel.m_nAccuracy = 1;
    panel.updateData(false);
    // Changing the index fires the combo box's signal, so this goes through the panel's handler
    // and not through a call made by the test.
    interval->setCurrentIndex(0);
    EXPECT_EQ(panel.m_nAccuracy, 0);
    interval->setCurrentIndex(4);
    EXPECT_EQ(panel.m_nInterval, 4);
    // Leaving all solutions unlocks the choice but does not bring the earlier approximate setting
    // back.
    EXPECT_EQ(panel.m_nAccuracy, 0);
    EXPECT_TRUE(widget("IDC_APPROX")->isEnabled());
}

TEST_F(SimpleTrigEquationsOptionsTest, PresetsSetTheirFieldsAndKeepTheAnswerFormat)
{
    struct Case
    {
        // A pointer to the handler of a preset button, so one loop can run all three presets.
        void (Options::*clicked)();
        std::array<int, Options::kOptionCount> expected; // without the answer format
    };
    // Easy asks sine and cosine in degrees, rounded, without steps. Medium adds tangent, two steps
    // outside and no-solution equations, with exact answers. Hard switches to the three reciprocal
    // functions in radians, all solutions, two steps on both sides and like terms.
    const std::vector<Case> cases = {
        {&Options::onEasyClicked, {0, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}},
        {&Options::onMediumClicked, {0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 2, 0, 0, 1}},
        {&Options::onHardClicked, {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 2, 2, 1, 1}},
    };
    for (const Case& c : cases) {
        for (int multipleChoice : {0, 1}) {
            const auto members = panel.optionMembers();
            // Filling the fields with 1 first exposes a preset that forgets to clear one of them.
            for (int* member : members)
                *member = 1;
            panel.m_bMultipleChoice = multipleChoice;
            // No preset uses interval 3, so a preset that left the interval alone would be
            // noticed.
            panel.m_nInterval = 3;
            // The quantity is not one of the preset fields, so its 7 has to survive the click.
            panel.m_quantity = 7;
            panel.updateData(false);
            (panel.*c.clicked)();
            EXPECT_EQ(panel.m_bMultipleChoice, multipleChoice);
            // Starts at 1 because position 0 is the answer format, which is checked above against
            // the value it had before the click.
            for (size_t i = 1; i < c.expected.size(); ++i)
                EXPECT_EQ(*members[i], c.expected[i]) << "field " << i << " multiple choice " << multipleChoice;
            EXPECT_EQ(panel.m_quantity, 7);
            // Position 8 is the interval; the combo box must show it too, which proves that the
            // preset refreshed the controls.
            EXPECT_EQ(panel.findChild<QComboBox*>(QStringLiteral("IDC_INTERVAL"))->currentIndex(), c.expected[8]);
        }
    }
}

TEST_F(SimpleTrigEquationsOptionsTest, ExchangeCarriesEveryOptionThroughItsControls)
{
    // Neighbouring functions differ and the two step counts are 2 and 1, so values swapped between
    // fields would not come back right.
    const std::array<int, Options::kOptionCount> values = {1, 0, 1, 0, 1, 0, 1, 1, 5, 1, 2, 1, 1, 0};
    const auto members = panel.optionMembers();
    for (size_t i = 0; i < values.size(); ++i)
        *members[i] = values[i];
    panel.updateData(false);
    // Wiping the fields with -1 between the two exchanges proves that the values read back come
    // from the controls and are not leftovers.
    for (int* member : members)
        *member = -1;
    panel.updateData(true);
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(*members[i], values[i]) << i;
    for (const char* name : {"multipleChoice", "IDC_COSINE", "IDC_COSECANT", "IDC_COTANGENT", "IDC_RADIANS",
                             "IDC_APPROX", "IDC_TWOOUT", "IDC_ONEIN", "IDC_LIKETERMS"})
        EXPECT_TRUE(button(name)->isChecked()) << name;
    EXPECT_FALSE(button("IDC_NOSOLUTION")->isChecked());
    // The place of a radio button in its group is the value stored for it: IDC_TWOOUT is third, so
    // choosing it stores 2. A button moved within its group would change the meaning of saved
    // options.
    const std::vector<std::pair<const char*, std::vector<const char*>>> groups = {
        {"buttonGroup16", {"IDC_DEGREES", "IDC_RADIANS"}},
        {"buttonGroup17", {"IDC_EXACT2", "IDC_APPROX"}},
        {"buttonGroup18", {"IDC_NONEOUT", "IDC_ONEOUT", "IDC_TWOOUT"}},
        {"buttonGroup19", {"IDC_NONEIN", "IDC_ONEIN", "IDC_TWOIN"}},
    };
    for (const auto& [group, names] : groups) {
        auto* buttons = panel.findChild<QButtonGroup*>(QLatin1String(group));
        ASSERT_NE(buttons, nullptr) << group;
        ASSERT_EQ(buttons->buttons().size(), int(names.size())) << group;
        // The form's records must list the same names in the same order as the Qt button group, or
        // the two would disagree about what an index means.
        const QList<OvWidget*> records = panel.form().group(QLatin1String(group));
        ASSERT_EQ(records.size(), int(names.size())) << group;
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(buttons->buttons()[int(i)]->objectName(), QLatin1String(names[i]));
            EXPECT_EQ(records[int(i)]->m_objectName, QLatin1String(names[i]));
        }
    }
}

TEST_F(SimpleTrigEquationsOptionsTest, EveryRecordIsBoundAndShowsItsText)
{
    EXPECT_NE(panel.qtForm(), nullptr);
    // Binding the records again must leave nothing to report; a record whose name matches no
    // widget would make the list non-empty.
    EXPECT_TRUE(panel.form().bindWidgets(&panel).isEmpty());
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Simple Trig. Equations"));
    const std::vector<std::pair<const char*, const char*>> buttons = {
        {"IDC_SINE", "Sine"},           {"IDC_COSINE", "Cosine"},       {"IDC_TANGENT", "Tangent"},
        {"IDC_COSECANT", "Cosecant"},   {"IDC_SECANT", "Secant"},       {"IDC_COTANGENT", "Cotangent"},
        {"IDC_DEGREES", "Degrees"},     {"IDC_RADIANS", "Radians"},     {"IDC_EXACT2", "Exact"},
        {"IDC_APPROX", "Approximate"},  {"IDC_NOSOLUTION", "Include no solution"},
        {"IDC_NONEOUT", "No steps outside"}, {"IDC_ONEOUT", "One step outside"},
        {"IDC_TWOOUT", "Two steps outside"}, {"IDC_NONEIN", "No steps inside"},
        {"IDC_ONEIN", "One step inside"},    {"IDC_TWOIN", "Two steps inside"},
        {"IDC_LIKETERMS", "Like terms on both sides"},
    };
    for (const auto& [name, text] : buttons) {
        QAbstractButton* b = button(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->text(), QString::fromUtf8(text));
    }
    for (const auto& [name, title] : std::vector<std::pair<const char*, const char*>>{
             {"groupBox_Options", "Options"},
             {"groupBox_Use_these_ratios", "Use these ratios"},
             {"groupBox_Units", "Units"},
             {"groupBox_Solution_Interval", "Solution Interval"},
             {"groupBox_Accuracy", "Accuracy"},
             {"groupBox_Complexity", "Complexity"}})
        EXPECT_EQ(panel.findChild<QGroupBox*>(QLatin1String(name))->title(), QLatin1String(title));
    auto* interval = panel.findChild<QComboBox*>(QStringLiteral("IDC_INTERVAL"));
    ASSERT_NE(interval, nullptr);
    // The place of an item is the interval code that gets saved, from 0 for all solutions to 5 for
    // -90° to 90°, so the order matters as much as the wording.
    const QStringList items = {QStringLiteral("All solutions"), QStringLiteral("0° to 360°"),
                               QStringLiteral("0° to 180°"),    QStringLiteral("180° to 360°"),
                               QStringLiteral("-180° to 180°"), QStringLiteral("-90° to 90°")};
    ASSERT_EQ(interval->count(), items.size());
    for (int i = 0; i < items.size(); ++i)
        EXPECT_EQ(interval->itemText(i), items[i]);
    // The six boxes: sine, cosine, tangent down the left, the reciprocals
    // down the right.
    auto* grid = box("IDC_SINE");
    EXPECT_EQ(grid->m_gridRow, 0);
    EXPECT_EQ(box("IDC_TANGENT")->m_gridRow, 2);
    EXPECT_EQ(box("IDC_COTANGENT")->m_gridColumn, 1);
}

// The box shows the set's saved interval once the set's panel exists.
TEST(SimpleTrigEquationsPanelOfSet, ShowsTheSavedIntervalAsSoonAsItIsBuilt)
{
    for (int code : {0, 3, 5}) {
        MSimpleTrigEquationsGeneratorZPC set;
        std::array<int, MSimpleTrigEquationsGeneratorZPC::kOptionCount> values = set.optionValues();
        // Position 8 holds the interval; the rest keep their defaults, so the array stays valid
        // for setOptionValues.
        values[8] = code;
        ASSERT_TRUE(set.setOptionValues(values));
        // Carries the new values from the set to its panel, whose combo box must then show the
        // code without any further update.
        set.pushOptions();
        MSimpleTrigEquationsOptionsZPC* panel = set.options();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->findChild<QComboBox*>(QStringLiteral("IDC_INTERVAL"))->currentIndex(), code);
    }
}

} // namespace simpletrigequationsoptionstest
