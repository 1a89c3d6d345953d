/*
 * Drives a polynomial option panel through its named widgets and checks the ten saved integers
 * along with the checked and enabled states of the controls. Values go in through the pointers of
 * optionMembers(), updateData(false) carries them to the controls and optionsChanged() applies the
 * panel's rules; updateData(true) is the way back. The fixture gives each test its own panel, but
 * the table-driven tests reuse that panel from row to row, so a row has to state all ten options.
 */
#include "model/OvForm.h"
#include "questiontypes/polynomials/MWritingPolyFunctionsZPCOptions.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <vector>

namespace writingpolynomialsoptionstest {

using Options = MWritingPolyFunctionsZPCOptions;

class WritingPolynomialsOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    // Yields null when the panel has no child of that name and class. The last test asserts on
    // this name by name, so a renamed control is reported there.
    QAbstractButton* button(const char* name) { return panel.findChild<QAbstractButton*>(QLatin1String(name)); }
    QGroupBox* group(const char* name) { return panel.findChild<QGroupBox*>(QLatin1String(name)); }
    // Clicks a control as the user would: the toggle runs optionsChanged.
    void click(const char* name) { button(name)->click(); }
    // Loads a whole state at once. The members must be written before updateData(false), which
    // copies them to the controls, and optionsChanged() comes last because no click has run the
    // rules for this state.
    void show(const std::array<int, Options::kOptionCount>& values)
    {
        // The pointers lead into the panel's own fields, so a write through them changes an option
        // without touching a widget.
        const auto members = panel.optionMembers();
        for (size_t i = 0; i < values.size(); ++i)
            *members[i] = values[i];
        panel.updateData(false);
        panel.optionsChanged();
    }
};

// Saved order: multiple choice, real coefficients, question kind, integer,
// fraction, irrational, imaginary, rational multiplicities, non-rational
// multiplicities, conjugates given.
TEST_F(WritingPolynomialsOptionsTest, ANewPanelHoldsTheDefaults)
{
    // In the saved order this is a writing question with Integer and Fraction zeros, rational
    // multiplicities allowed and conjugates given sometimes (1). No updateData() runs first, so
    // the members are tested as the constructor left them.
    const std::array<int, Options::kOptionCount> defaults = {0, 0, 1, 1, 1, 0, 0, 1, 0, 1};
    const auto members = panel.optionMembers();
    for (size_t i = 0; i < defaults.size(); ++i)
        EXPECT_EQ(*members[i], defaults[i]) << i;
}

TEST_F(WritingPolynomialsOptionsTest, FindingMovesAlwaysToSometimesAndWritingEnablesItWithoutRestoringIt)
{
    // The final 2 is Always, which is open only while writing. Finding lowers it to 1, and going
    // back to writing enables the button again but leaves the 1, since the earlier choice is not
    // remembered.
    show({0, 0, 1, 1, 1, 1, 0, 1, 0, 2});
    EXPECT_TRUE(button("IDC_ALWAYS")->isChecked());
    click("IDC_FIND");
    EXPECT_EQ(panel.questionKind, 0);
    EXPECT_EQ(panel.conjugatesGiven, 1);
    EXPECT_TRUE(button("IDC_SOMETIMES")->isChecked());
    EXPECT_FALSE(button("IDC_ALWAYS")->isEnabled());
    // The coefficient choices belong to the writing kind alone, so finding disables them together
    // with their group box.
    for (const char* name : {"IDC_INTEGRALCOEF", "IDC_REALCOEF"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    EXPECT_FALSE(group("groupBox_Write_the_function_with")->isEnabled());
    click("IDC_WRITE");
    EXPECT_TRUE(button("IDC_ALWAYS")->isEnabled());
    EXPECT_TRUE(button("IDC_REALCOEF")->isEnabled());
    EXPECT_EQ(panel.conjugatesGiven, 1);
}

TEST_F(WritingPolynomialsOptionsTest, TheZeroKindsKeepSomethingToAskAndTheMultiplicitiesFollowThem)
{
    struct Case
    {
        std::array<int, Options::kOptionCount> shown;
        const char* clicked;
        std::array<int, Options::kOptionCount> after;
    };
    // Options 3 to 6 are the zero kinds, 7 and 8 their multiplicities. In the fourth row the click
    // clears option 5, which leaves Integer alone: option 8 drops to 0 while option 7 stays 1. The
    // fifth row mirrors it: clearing option 4 leaves Irrational, so 7 drops and 8 stays.
    const std::vector<Case> cases = {
        // Find kind: the last non-rational kind unchecked comes back.
        {{0, 0, 0, 1, 0, 1, 0, 0, 0, 1}, "IDC_IRRATIONAL", {0, 0, 0, 1, 0, 1, 0, 0, 0, 1}},
        // Write kind: no kind left checks Integer.
        {{0, 0, 1, 1, 0, 0, 0, 1, 0, 1}, "IDC_INTEGERS", {0, 0, 1, 1, 0, 0, 0, 1, 0, 1}},
        // Find kind with no kind left: Irrational first, so Integer stays off.
        {{0, 0, 0, 0, 0, 1, 0, 0, 0, 1}, "IDC_IRRATIONAL", {0, 0, 0, 0, 0, 1, 0, 0, 0, 1}},
        // Write kind, the non-rational kinds cleared: their multiplicity goes.
        {{0, 0, 1, 1, 0, 1, 0, 1, 1, 1}, "IDC_IRRATIONAL", {0, 0, 1, 1, 0, 0, 0, 1, 0, 1}},
        // The rational kinds cleared: their multiplicity goes.
        {{0, 0, 1, 0, 1, 1, 0, 1, 1, 1}, "IDC_FRACTIONS", {0, 0, 1, 0, 0, 1, 0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        show(c.shown);
        click(c.clicked);
        const auto members = panel.optionMembers();
        for (size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(*members[i], c.after[i]) << c.clicked << " option " << i;
        // Irrational or Imaginary is enough to keep the non-rational multiplicity and the
        // conjugate choices usable.
        const bool nonRational = c.after[5] || c.after[6];
        for (const char* name : {"IDC_NONRATIONALMULT", "IDC_NEVER", "IDC_SOMETIMES"})
            EXPECT_EQ(button(name)->isEnabled(), nonRational) << c.clicked << " " << name;
        EXPECT_EQ(group("groupBox_Give_conjugates_of_non_rational_zeros")->isEnabled(), nonRational);
        // Always needs the writing kind as well: in the first row Irrational is on but option 2 is
        // 0, so the button stays disabled.
        EXPECT_EQ(button("IDC_ALWAYS")->isEnabled(), nonRational && c.after[2] == 1);
        EXPECT_EQ(button("IDC_MULTIPLICITIES")->isEnabled(), c.after[3] || c.after[4]) << c.clicked;
        EXPECT_EQ(button("IDC_MULTIPLICITIES")->isChecked(), c.after[7] == 1) << c.clicked;
        EXPECT_EQ(button("IDC_NONRATIONALMULT")->isChecked(), c.after[8] == 1) << c.clicked;
    }
}

TEST_F(WritingPolynomialsOptionsTest, PresetsSetTheirValuesAndKeepTheFormat)
{
    struct Case
    {
        void (Options::*clicked)();
        std::array<int, Options::kOptionCount> after;
    };
    // Option 0 is 1 in each row because the starting state has it at 1 and a preset must not
    // change it.
    const std::vector<Case> cases = {
        {&Options::onEasyClicked, {1, 0, 0, 1, 0, 1, 1, 0, 0, 0}},
        {&Options::onMediumClicked, {1, 0, 1, 1, 1, 1, 1, 0, 0, 0}},
        {&Options::onHardClicked, {1, 0, 1, 0, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        // Real coefficients start at 1 and conjugates at 2, values that none of the presets ends
        // with, so a preset that forgets either option fails.
        show({1, 1, 1, 1, 1, 0, 0, 1, 0, 2});
        (panel.*c.clicked)();
        const auto members = panel.optionMembers();
        for (size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(*members[i], c.after[i]) << i;
        // The buttons are checked besides the members, because a preset has to bring its values to
        // the controls too.
        EXPECT_TRUE(button("multipleChoice")->isChecked());
        EXPECT_EQ(button("IDC_FIND")->isChecked(), c.after[2] == 0);
        EXPECT_EQ(button("IDC_INTEGRALCOEF")->isEnabled(), c.after[2] == 1);
    }
}

TEST_F(WritingPolynomialsOptionsTest, ExchangeCarriesEveryOptionThroughTheControls)
{
    // The two rows differ in every option, so a control that is stuck at one value fails in at
    // least one of them.
    const std::vector<std::array<int, Options::kOptionCount>> table = {{1, 1, 1, 0, 1, 1, 0, 1, 1, 2},
                                                                       {0, 0, 0, 1, 0, 0, 1, 0, 0, 0}};
    for (const auto& values : table) {
        const auto members = panel.optionMembers();
        for (size_t i = 0; i < values.size(); ++i)
            *members[i] = values[i];
        panel.updateData(false);
        // Neither row contains -1, so a member that updateData(true) does not write back is
        // noticed.
        for (int* member : members)
            *member = -1;
        panel.updateData(true);
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_EQ(*members[i], values[i]) << i;
    }
}

TEST_F(WritingPolynomialsOptionsTest, EveryRecordIsBoundToAWidgetOfItsNameWithItsText)
{
    EXPECT_NE(panel.qtForm(), nullptr);
    EXPECT_TRUE(panel.form().bindWidgets(&panel).isEmpty());
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Writing Polynomial Functions and Conjugate Roots"));
    const std::vector<std::pair<const char*, const char*>> texts = {
        {"IDC_INTEGRALCOEF", "Integral coefficients"},
        {"IDC_REALCOEF", "Real coefficients and a leading coefficient of 1"},
        {"IDC_INTEGERS", "Integer"},
        {"IDC_FRACTIONS", "Fraction"},
        {"IDC_IRRATIONAL", "Irrational"},
        {"IDC_IMAGINARY", "Imaginary"},
        {"IDC_NEVER", "Never"},
        {"IDC_SOMETIMES", "Sometimes"},
        {"IDC_ALWAYS", "Always"},
        {"IDC_MULTIPLICITIES", "Allow rational multiplicities > 1"},
        {"IDC_NONRATIONALMULT", "Allow multiplicities > 1 for irrational and imag. zeros"},
        {"IDC_FIND", "Find additional zeros"},
        {"IDC_WRITE", "Write a polynomial function with the given zeros"},
    };
    for (const auto& [name, text] : texts) {
        // The assertion ends the test before a null button would be used on the next line.
        ASSERT_NE(button(name), nullptr) << name;
        EXPECT_EQ(button(name)->text(), QLatin1String(text));
    }
    const std::vector<std::pair<const char*, const char*>> groups = {
        {"groupBox_Options", "Options"},
        {"groupBox_Write_the_function_with", "Write the function with"},
        {"groupBox_Types_of_zeros_given", "Types of zeros given"},
        {"groupBox_Give_conjugates_of_non_rational_zeros", "Give conjugates of non-rational zeros"},
        {"groupBox_Complexity", "Complexity"},
    };
    for (const auto& [name, title] : groups) {
        ASSERT_NE(group(name), nullptr) << name;
        EXPECT_EQ(group(name)->title(), QLatin1String(title));
    }
}

} // namespace writingpolynomialsoptionstest
