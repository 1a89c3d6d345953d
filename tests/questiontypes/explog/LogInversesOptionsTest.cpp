/*
 * Checks the option panel by moving values between its fields and its Qt controls and looking at
 * both sides. updateData(false) carries fields to controls and updateData(true) carries them back,
 * while updateControls() applies the limits that depend on the given function. The preset handlers
 * are called directly, in place of clicks, and the last test ties the form's records to named
 * widgets and their texts.
 */
#include "model/OvForm.h"
#include "questiontypes/explog/MLogInversesZPCOptions.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <vector>

namespace loginversesoptionstest {

using Options = MLogInversesZPCOptions;

// Each test gets a panel of its own, so nothing carries over between tests, but rows inside one
// test share it. The lookups go by type and object name and return null when either does not
// match.
class LogInversesOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    QSlider* slider() { return panel.findChild<QSlider*>(QStringLiteral("IDC_NUMPARTS")); }
    QRadioButton* radio(const char* name) { return panel.findChild<QRadioButton*>(QLatin1String(name)); }
    // The fields shown in the controls, then the rules run as a change of a
    // control runs them.
    void change()
    {
        panel.updateData(false);
        panel.updateControls();
    }
};

TEST_F(LogInversesOptionsTest, AGivenExponentialFunctionNarrowsTheSliderToFourSteps)
{
    ASSERT_NE(slider(), nullptr);
    struct Step
    {
        int given, steps;
        int expectedSteps, expectedMaximum;
    };
    // From six steps to an exponential function and back: the slider moves
    // to 4 and stays there when the range widens again.
    const std::vector<Step> steps = {
        {0, 6, 6, 6}, {1, 6, 4, 4}, {0, 4, 4, 6}, {0, 5, 5, 6}, {1, 5, 4, 4}, {1, 3, 3, 4}, {0, 1, 1, 6},
    };
    // The order of the rows matters, because each starts from the slider range the row before left
    // behind. Six steps with a given exponential become 4 of at most 4, and going back to a
    // logarithm widens the range to 6 without restoring the 6.
    for (const Step& s : steps) {
        panel.m_nGivenFunction = s.given;
        panel.m_nNumParts = s.steps;
        change();
        // The field itself must be corrected as well as the slider, since the field is what holds
        // the option.
        EXPECT_EQ(panel.m_nNumParts, s.expectedSteps) << s.given << " " << s.steps;
        EXPECT_EQ(slider()->minimum(), 1);
        EXPECT_EQ(slider()->maximum(), s.expectedMaximum);
        EXPECT_EQ(slider()->value(), s.expectedSteps);
    }
}

TEST_F(LogInversesOptionsTest, PresetsSetTheirValuesAndKeepTheFormatAndQuantity)
{
    struct Case
    {
        void (Options::*clicked)();
        int steps, base, given;
    };
    const std::vector<Case> cases = {
        {&Options::onEasyClicked, 2, Options::AnyBase, Options::GivenLogarithm},
        {&Options::onMediumClicked, 3, Options::AnyBase, Options::GivenLogarithm},
        {&Options::onHardClicked, 4, Options::BaseE, Options::GivenExponential},
    };
    for (const Case& c : cases) {
        // The starting values differ from what each preset sets: six steps, the "10 or e" family,
        // and 1 - given, which swaps 0 and 1. A preset that left one of them untouched would
        // therefore be noticed.
        panel.m_bMultipleChoice = 1;
        panel.m_quantity = 17;
        panel.m_nNumParts = 6;
        panel.m_nBase = Options::BaseTenOrE;
        panel.m_nGivenFunction = 1 - c.given;
        panel.updateData(false);
        (panel.*c.clicked)();
        EXPECT_EQ(panel.m_nNumParts, c.steps);
        EXPECT_EQ(panel.m_nBase, c.base);
        EXPECT_EQ(panel.m_nGivenFunction, c.given);
        EXPECT_EQ(panel.m_bMultipleChoice, 1);
        EXPECT_EQ(panel.m_quantity, 17);
        EXPECT_EQ(slider()->value(), c.steps);
        EXPECT_TRUE(radio(Options::baseControlNames()[size_t(c.base)])->isChecked());
    }
}

// The base buttons' values are their places in the group, in the order of
// their names, not their places in the grid.
TEST_F(LogInversesOptionsTest, ExchangeCarriesEveryOptionThroughTheControls)
{
    for (int base = 0; base < Options::kBaseFamilyCount; ++base) {
        const std::array<int, Options::kOptionCount> values = {1, 3, base, 1};
        const auto members = panel.optionMembers();
        for (size_t i = 0; i < values.size(); ++i)
            *members[i] = values[i];
        panel.updateData(false);
        // Filling the fields with -1, which is no valid option, proves that the values found after
        // updateData(true) came from the controls and were not simply left over.
        for (int* member : members)
            *member = -1;
        panel.updateData(true);
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_EQ(*members[i], values[i]) << i;
        EXPECT_TRUE(radio(Options::baseControlNames()[size_t(base)])->isChecked());
        EXPECT_TRUE(radio("IDC_FINDLOG")->isChecked());
        EXPECT_EQ(slider()->value(), 3);
    }
}

TEST_F(LogInversesOptionsTest, EveryRecordIsBoundToAWidgetOfItsName)
{
    EXPECT_NE(panel.qtForm(), nullptr);
    // bindWidgets() returns what it could not match to a widget, so an empty result means that
    // each record found its control.
    EXPECT_TRUE(panel.form().bindWidgets(&panel).isEmpty());
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Logarithms and Exponents as Inverses"));
    const std::vector<std::pair<const char*, const char*>> texts = {
        {"IDC_0_BASE10", "10"},
        {"IDC_1_BASEE2", "e"},
        {"IDC_2_BASE10ORE", "10 or e"},
        {"IDC_3_ANY", "Any base"},
        {"IDC_GIVENLOG", "Find the inverse of a logarithmic expression"},
        {"IDC_FINDLOG", "Find the inverse of a exponential expression"},
    };
    for (const auto& [name, text] : texts) {
        ASSERT_NE(radio(name), nullptr) << name;
        EXPECT_EQ(radio(name)->text(), QLatin1String(text));
    }
}

} // namespace loginversesoptionstest
