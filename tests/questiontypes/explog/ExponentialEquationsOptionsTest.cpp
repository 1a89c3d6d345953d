/*
 * Tests the options panel for exponential equations solved with logarithms, where one option
 * governs another: exact answers force integers only and lock its box. Fields go to the controls
 * with updateData(false) and come back with updateData(true); updateControls applies the rule to
 * the current control state, and a user's click sets it off as well. The remaining tests cover
 * presets, the stored value behind each radio button, and the names and texts of the form.
 */
#include "model/OvForm.h"
#include "questiontypes/explog/MExponentialEquationsZPCOptions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <vector>

namespace exponentialequationsoptionstest {

using Options = MExponentialEquationsZPCOptions;

class ExponentialEquationsOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    // Looks the control up through the form's own records, while radio searches the Qt children of
    // the panel.
    OvWidget* box(const char* name) { return panel.form().findWidget(QLatin1String(name)); }
    QRadioButton* radio(const char* name) { return panel.findChild<QRadioButton*>(QLatin1String(name)); }
    // The fields shown in the controls, then the rules run as a change of a
    // control runs them.
    void change()
    {
        // The fields must be shown first: updateControls works from what the controls say, so in
        // the other order the old control state would count instead of the values just set.
        panel.updateData(false);
        panel.updateControls();
    }
};

TEST_F(ExponentialEquationsOptionsTest, ExactAnswersCheckAndGreyOutIntegersOnly)
{
    // Both start at 0, so the 1 found later in integersOnly can only come from the rule.
    panel.exactAnswers = 0;
    panel.integersOnly = 0;
    change();
    EXPECT_TRUE(box("IDC_INTEGERS")->isEnabled());
    EXPECT_FALSE(box("IDC_INTEGERS")->isChecked());

    // setChecked does not emit clicked, which is why the rules are run by hand on the next line.
    radio("IDC_EXACT2")->setChecked(true);
    panel.updateControls();
    EXPECT_EQ(panel.exactAnswers, 1);
    EXPECT_EQ(panel.integersOnly, 1);
    EXPECT_TRUE(box("IDC_INTEGERS")->isChecked());
    EXPECT_FALSE(box("IDC_INTEGERS")->isEnabled());

    // Round again: the box is a choice again and stays checked.
    radio("IDC_ROUND")->setChecked(true);
    panel.updateControls();
    EXPECT_EQ(panel.exactAnswers, 0);
    // The rule does not remember what it replaced: the 0 from the start of the test is not brought
    // back.
    EXPECT_EQ(panel.integersOnly, 1);
    EXPECT_TRUE(box("IDC_INTEGERS")->isChecked());
    EXPECT_TRUE(box("IDC_INTEGERS")->isEnabled());
}

// A click runs the rules as the user meets them.
TEST_F(ExponentialEquationsOptionsTest, ClickingExactGreysOutIntegersOnly)
{
    panel.exactAnswers = 0;
    panel.integersOnly = 0;
    panel.updateData(false);
    // click() emits clicked as a user's press does, so here the panel has to run the rules without
    // a call to updateControls.
    radio("IDC_EXACT2")->click();
    EXPECT_EQ(panel.exactAnswers, 1);
    EXPECT_EQ(panel.integersOnly, 1);
    EXPECT_FALSE(panel.findChild<QCheckBox*>(QStringLiteral("IDC_INTEGERS"))->isEnabled());
    radio("IDC_ROUND")->click();
    EXPECT_EQ(panel.integersOnly, 1);
    EXPECT_TRUE(panel.findChild<QCheckBox*>(QStringLiteral("IDC_INTEGERS"))->isEnabled());
}

// "10 or e" stands right of "10" in the grid, yet stores 2; "e" below "10"
// stores 1.
TEST_F(ExponentialEquationsOptionsTest, BaseButtonsStoreTheirKindsNotTheirGridPlaces)
{
    // Pairs each button with the value it stores, 0 to 3. The loops below check the pairs in both
    // directions, from button to field and from field to button.
    const std::vector<std::pair<const char*, int>> table = {
        {"IDC_0_BASE10", 0}, {"IDC_1_BASEE2", 1}, {"IDC_2_BASE10ORE", 2}, {"IDC_3_ANY", 3}};
    for (const auto& [name, kind] : table) {
        radio(name)->setChecked(true);
        panel.updateData(true);
        EXPECT_EQ(panel.logBase, kind) << name;
    }
    for (const auto& [name, kind] : table) {
        panel.logBase = kind;
        panel.updateData(false);
        EXPECT_TRUE(radio(name)->isChecked()) << name;
    }
    auto* group = panel.findChild<QButtonGroup*>(QStringLiteral("buttonGroup3"));
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->buttons().size(), 4);
    // The Qt button group lists its buttons by stored value, so the position in baseControlNames
    // is the value saved for the log base.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(group->buttons()[i]->objectName(), QLatin1String(Options::baseControlNames()[size_t(i)]));
}

TEST_F(ExponentialEquationsOptionsTest, PresetsSetEveryOptionButTheAnswerFormat)
{
    struct Case
    {
        void (Options::*clicked)();
        int logBase, exact, inside, outside, noSolution, integers;
        // The radio button that must be checked for the base and for each of the two step counts.
        const char *baseButton, *insideButton, *outsideButton;
    };
    const std::vector<Case> cases = {
        {&Options::onEasyClicked, 3, 0, 0, 0, 0, 1, "IDC_3_ANY", "IDC_ZEROIN", "IDC_ZEROOUT"},
        {&Options::onMediumClicked, 3, 0, 1, 1, 0, 1, "IDC_3_ANY", "IDC_ONEIN", "IDC_ONEOUT"},
        {&Options::onHardClicked, 1, 0, 2, 2, 1, 0, "IDC_1_BASEE2", "IDC_TWOIN", "IDC_TWOOUT"},
    };
    for (const Case& c : cases) {
        for (int multipleChoice : {0, 1}) {
            panel.multipleChoice = multipleChoice;
            // No preset uses base kind 2 or exact answers, so every handler has to overwrite both
            // of these.
            panel.logBase = 2;
            panel.exactAnswers = 1;
            panel.stepsInsideExponent = 1;
            panel.stepsOutsideExponent = 0;
            panel.includeNoSolution = 1 - c.noSolution;
            // This flag and the one above start opposite to the preset's value, so neither can be
            // right by being left alone.
            panel.integersOnly = 1 - c.integers;
            panel.updateData(false);
            (panel.*c.clicked)();
            EXPECT_EQ(panel.logBase, c.logBase);
            EXPECT_EQ(panel.exactAnswers, c.exact);
            EXPECT_EQ(panel.stepsInsideExponent, c.inside);
            EXPECT_EQ(panel.stepsOutsideExponent, c.outside);
            EXPECT_EQ(panel.includeNoSolution, c.noSolution);
            // The hard preset wants 0 although the panel started with exact answers. If the rule
            // still acted on that old state, it would force this back to 1.
            EXPECT_EQ(panel.integersOnly, c.integers);
            EXPECT_EQ(panel.multipleChoice, multipleChoice);
            EXPECT_TRUE(radio(c.baseButton)->isChecked());
            EXPECT_TRUE(radio("IDC_ROUND")->isChecked());
            EXPECT_TRUE(radio(c.insideButton)->isChecked());
            EXPECT_TRUE(radio(c.outsideButton)->isChecked());
            EXPECT_EQ(box("IDC_NOSOLUTION")->isChecked(), c.noSolution == 1);
            EXPECT_EQ(box("IDC_INTEGERS")->isChecked(), c.integers == 1);
            // All presets choose rounding, so the integers box must end as a free choice, also
            // where the preset leaves it checked.
            EXPECT_TRUE(box("IDC_INTEGERS")->isEnabled());
        }
    }
}

TEST_F(ExponentialEquationsOptionsTest, ExchangeCarriesEveryOptionThroughTheControls)
{
    // Exact answers and integers only are both 1 here, a pair that the rule between them leaves as
    // it is. The two 2s belong to the log base and the steps inside the exponent.
    const std::array<int, Options::kOptionCount> values = {1, 2, 1, 2, 1, 1, 1};
    const auto members = panel.optionMembers();
    for (size_t i = 0; i < values.size(); ++i)
        *members[i] = values[i];
    panel.updateData(false);
    // Spoils every field with a value that no option takes, so each must really be read back from
    // its control.
    for (int* member : members)
        *member = -1;
    panel.updateData(true);
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(*members[i], values[i]) << i;
    // The fields alone could agree even if a value went through the wrong button, so the checked
    // buttons are compared by name as well.
    EXPECT_TRUE(radio("IDC_2_BASE10ORE")->isChecked());
    EXPECT_TRUE(radio("IDC_EXACT2")->isChecked());
    EXPECT_TRUE(radio("IDC_TWOIN")->isChecked());
    EXPECT_TRUE(radio("IDC_ONEOUT")->isChecked());
    EXPECT_TRUE(panel.findChild<QCheckBox*>(QStringLiteral("IDC_NOSOLUTION"))->isChecked());
}

TEST_F(ExponentialEquationsOptionsTest, EveryRecordIsBoundToAWidgetOfItsName)
{
    EXPECT_NE(panel.qtForm(), nullptr);
    EXPECT_TRUE(panel.form().bindWidgets(&panel).isEmpty());
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Solving Exponential Equations With Logarithms"));
    const std::vector<std::pair<const char*, const char*>> texts = {
        {"IDC_0_BASE10", "10"},
        {"IDC_1_BASEE2", "e"},
        {"IDC_2_BASE10ORE", "10 or e"},
        {"IDC_3_ANY", "Any base"},
        {"IDC_ROUND", "Round"},
        {"IDC_EXACT2", "Exact"},
        {"IDC_NOSOLUTION", "Include problems with no solution"},
        {"IDC_INTEGERS", "Only use integers in problems"},
        {"IDC_ZEROIN", "Zero"},
        {"IDC_ONEIN", "One"},
        {"IDC_TWOIN", "Two"},
        {"IDC_ZEROOUT", "Zero"},
        {"IDC_ONEOUT", "One"},
        {"IDC_TWOOUT", "Two"},
    };
    for (const auto& [name, text] : texts) {
        // Searching for the common button class finds radio buttons and check boxes alike, so one
        // table serves both.
        auto* button = panel.findChild<QAbstractButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), QLatin1String(text));
    }
    // The form's radio group table keeps the grid's order.
    const QList<OvWidget*> bases = panel.form().group(QStringLiteral("buttonGroup3"));
    ASSERT_EQ(bases.size(), 4);
    // Position 1 in the form's table is the button that stores 2, unlike in the Qt button group,
    // where position and value agree. An index taken from this table must therefore not be saved
    // as the log base.
    EXPECT_EQ(bases[1]->m_objectName, QStringLiteral("IDC_2_BASE10ORE"));
}

} // namespace exponentialequationsoptionstest
