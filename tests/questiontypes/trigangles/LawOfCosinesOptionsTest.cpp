/*
 * Drives the options panel as a user would and checks that its members, its controls and its rules
 * stay in step. Each test sets members or operates controls found by object name, lets the panel
 * react, then compares both sides. updateData(false) carries members to the controls and
 * updateData(true) carries them back, while optionsChanged() brings dependent state such as the
 * range label up to date. The value arrays share one fixed order, so an index picks the same
 * option throughout.
 */
#include "model/OvForm.h"
#include "questiontypes/trigangles/MLawOfCosinesOptionsZPC.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <vector>

// A namespace of its own: the suite's sources compile as one batch.
namespace lawofcosinesoptionstest {

using Options = MLawOfCosinesOptionsZPC;

// Google Test builds a new fixture for each test, so no test sees control states left by another.
class LawOfCosinesOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    // Finds a descendant by object name and widget type; a wrong type counts as missing. Since the
    // function returns a value it cannot use a fatal ASSERT, so a miss is recorded as a failure
    // and null is returned.
    template <class Widget>
    Widget* control(const char* name)
    {
        auto* widget = panel.findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // The order matters: the controls must already show the members before optionsChanged() runs,
    // or it would work with controls still holding the previous state.
    void pushMembers()
    {
        panel.updateData(false);
        panel.optionsChanged();
    }
};

TEST_F(LawOfCosinesOptionsTest, ThePanelShowsItsTitleAndTheTextsOfItsControls)
{
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("The Law of Cosines"));
    const std::vector<std::pair<const char*, QString>> buttons = {
        {"IDC_DIAGRAM", QStringLiteral("Diagram")},
        {"IDC_TEXT", QStringLiteral("Text")},
        {"IDC_UNITS", QStringLiteral("Include units of measurement")},
        {"IDC_SIMPLENAME", QStringLiteral("Always name the triangle ABC")},
        {"IDC_INTEGERS", QStringLiteral("Only allow integers in the question and answer")},
        {"includeSpecial", QStringLiteral("Include special cases")},
        {"IDC_SIDE2", QStringLiteral("Find a missing side")},
        {"IDC_ANGLE", QStringLiteral("Find a missing angle")},
        {"IDC_ALL", QStringLiteral("Find all missing measurements")},
        {"IDC_GIVENSAS", QStringLiteral("Side-Angle-Side")},
        {"IDC_GIVENSSS", QStringLiteral("Side-Side-Side")},
        {"IDC_EITHER", QStringLiteral("Either")},
    };
    for (const auto& [name, text] : buttons) {
        // The null check lets the rest of the table be tested after one missing control;
        // QAbstractButton covers both radio buttons and check boxes.
        if (auto* button = control<QAbstractButton>(name)) {
            EXPECT_EQ(button->text(), text) << name;
        }
    }
    const std::vector<std::pair<const char*, QString>> groups = {
        {"groupBox_Options", QStringLiteral("Options")},
        {"groupBox_Format", QStringLiteral("Format")},
        {"groupBox_Complexity", QStringLiteral("Complexity")},
        {"groupBox_Given", QStringLiteral("Given")},
    };
    for (const auto& [name, title] : groups) {
        if (auto* group = control<QGroupBox>(name)) {
            EXPECT_EQ(group->title(), title) << name;
        }
    }
    EXPECT_EQ(control<QLabel>("label_7")->text(), QStringLiteral("Size of numbers:"));
    // Qt makes radio buttons exclusive among those with the same parent, so the group box a button
    // sits in decides which choices it competes with.
    EXPECT_EQ(control<QRadioButton>("IDC_TEXT")->parentWidget(), control<QGroupBox>("groupBox_Format"));
    EXPECT_EQ(control<QCheckBox>("includeSpecial")->parentWidget(), control<QGroupBox>("groupBox_Options"));
    EXPECT_EQ(control<QRadioButton>("IDC_EITHER")->parentWidget(), control<QGroupBox>("groupBox_Given"));
    EXPECT_EQ(control<QSlider>("numRange")->minimum(), 0);
    EXPECT_EQ(control<QSlider>("numRange")->maximum(), 10);
}

// Members into the controls and back.
TEST_F(LawOfCosinesOptionsTest, TheControlsShowAndTakeTheMembers)
{
    // Between them the records give every option a value other than the one in the reset record
    // below, so each is seen to come back at least once.
    const std::vector<std::array<int, Options::kOptionCount>> records = {
        {1, 10, 1, 1, 1, 0, 0, 1, 1}, {0, 0, 0, 2, 2, 1, 1, 0, 0}, {1, 4, 1, 2, 0, 1, 0, 1, 0}};
    for (const auto& values : records) {
        ASSERT_TRUE(panel.setValues(values));
        panel.updateData(false);
        EXPECT_EQ(control<QSlider>("numRange")->value(), values[1]);
        EXPECT_EQ(control<QRadioButton>(Options::formatControlNames()[size_t(values[2])])->isChecked(), true);
        EXPECT_EQ(control<QRadioButton>(Options::complexityControlNames()[size_t(values[3])])->isChecked(), true);
        EXPECT_EQ(control<QRadioButton>(Options::givenControlNames()[size_t(values[4])])->isChecked(), true);
        EXPECT_EQ(control<QCheckBox>("includeSpecial")->isChecked(), values[8] == 1);
        // Overwrites the members but not the controls, so the values read back can only have come
        // from the controls.
        ASSERT_TRUE(panel.setValues({0, 3, 0, 0, 0, 0, 0, 0, 0}));
        panel.updateData(true);
        EXPECT_EQ(panel.values(), values);
    }
}

TEST_F(LawOfCosinesOptionsTest, TheRangeLabelShowsTheLongestSide)
{
    // The slider holds a position, not a length, and the steps are uneven: position 3 stands for
    // 30, 8 for 75 and 10 for 200.
    const std::vector<std::pair<int, QString>> cases = {{0, "15"}, {3, "30"}, {8, "75"}, {10, "200"}};
    for (const auto& [position, text] : cases) {
        control<QSlider>("numRange")->setValue(position);
        panel.optionsChanged();
        EXPECT_EQ(panel.m_nSizeOfNumbers, position);
        EXPECT_EQ(control<QLabel>("rangeLabel")->text(), text) << position;
    }
}

// "Find a missing side" fixes Side-Angle-Side and greys out the Given
// group; another complexity frees it again without changing the choice.
TEST_F(LawOfCosinesOptionsTest, FindingTheMissingSideFixesTheGivenForm)
{
    panel.m_nComplexity = Options::FindAngle;
    panel.m_nGiven = Options::SideSideSide;
    pushMembers();
    for (const char* name : Options::givenControlNames())
        EXPECT_TRUE(control<QRadioButton>(name)->isEnabled()) << name;

    // click() emits clicked() as a real press does, so the changes checked next come from the
    // panel's own handling, without a call to optionsChanged() here.
    control<QRadioButton>("IDC_SIDE2")->click();
    EXPECT_EQ(panel.m_nComplexity, Options::FindSide);
    EXPECT_EQ(panel.m_nGiven, Options::SideAngleSide);
    EXPECT_TRUE(control<QRadioButton>("IDC_GIVENSAS")->isChecked());
    for (const char* name : Options::givenControlNames())
        EXPECT_FALSE(control<QRadioButton>(name)->isEnabled()) << name;

    control<QRadioButton>("IDC_ALL")->click();
    // The Side-Side-Side set at the start is not restored.
    EXPECT_EQ(panel.m_nGiven, Options::SideAngleSide);
    for (const char* name : Options::givenControlNames())
        EXPECT_TRUE(control<QRadioButton>(name)->isEnabled()) << name;
}

// The special cases need text and a Given choice other than
// Side-Angle-Side; switching away clears them.
TEST_F(LawOfCosinesOptionsTest, SpecialCasesNeedTextAndThreeSides)
{
    struct Case
    {
        int format, given;
        bool available;
    };
    const std::vector<Case> cases = {
        {Options::Text, Options::SideSideSide, true},  {Options::Text, Options::EitherGiven, true},
        {Options::Text, Options::SideAngleSide, false}, {Options::Diagram, Options::SideSideSide, false},
        {Options::Diagram, Options::EitherGiven, false},
    };
    for (const Case& c : cases) {
        // Finding all parts keeps the Given buttons enabled; a click() on a disabled button does
        // nothing.
        panel.m_nComplexity = Options::FindAll;
        panel.m_nFormat = Options::Text;
        panel.m_nGiven = Options::SideSideSide;
        panel.m_bSpecialCases = true;
        pushMembers();
        // Without the flag set at the start, the cases that expect it cleared would pass without
        // proving anything.
        ASSERT_TRUE(panel.m_bSpecialCases);
        control<QRadioButton>(Options::formatControlNames()[size_t(c.format)])->click();
        control<QRadioButton>(Options::givenControlNames()[size_t(c.given)])->click();
        auto* special = control<QCheckBox>("includeSpecial");
        EXPECT_EQ(special->isEnabled(), c.available) << c.format << c.given;
        EXPECT_EQ(panel.m_bSpecialCases, c.available);
        EXPECT_EQ(special->isChecked(), c.available);
    }
}

TEST_F(LawOfCosinesOptionsTest, PresetsSetTheirTableAndLeaveTheAnswerFormat)
{
    struct Case
    {
        void (Options::*apply)();
        std::array<int, Options::kOptionCount> values;
        bool givenEnabled, specialEnabled;
    };
    // Easy asks for the missing side, which locks Given; medium frees Given but draws a diagram,
    // so special cases stay off; hard combines text with either form, so both are enabled.
    const std::vector<Case> cases = {
        {&Options::onEasyClicked, {1, 3, 0, 0, 0, 0, 1, 1, 0}, false, false},
        {&Options::onMediumClicked, {1, 3, 0, 2, 2, 1, 1, 0, 0}, true, false},
        {&Options::onHardClicked, {1, 3, 1, 2, 2, 1, 0, 0, 1}, true, true},
    };
    for (const Case& c : cases) {
        // Starts from values unlike the presets, such as size 7 against 3. The leading 1 matches
        // all three tables because a preset must leave the answer format as it was.
        ASSERT_TRUE(panel.setValues({1, 7, 1, 1, 1, 0, 0, 1, 1}));
        panel.updateData(false);
        (panel.*c.apply)();
        EXPECT_EQ(panel.values(), c.values);
        EXPECT_EQ(control<QRadioButton>("IDC_GIVENSSS")->isEnabled(), c.givenEnabled);
        EXPECT_EQ(control<QCheckBox>("includeSpecial")->isEnabled(), c.specialEnabled);
    }
}

} // namespace lawofcosinesoptionstest
