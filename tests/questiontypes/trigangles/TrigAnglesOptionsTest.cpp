/*
 * Exercises the angles options panel through its named widgets and its public members together.
 * Members reach the controls through updateData(false) and come back through updateData(true),
 * while optionsChanged runs the rules that tie one choice to another. Tests therefore set members
 * or check buttons, run one of these calls, and compare both sides. A rule shows its effect after
 * optionsChanged, not after the plain exchange.
 */
#include "model/OvForm.h"
#include "questiontypes/trigangles/MTrigAnglesOptionsZPC.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <vector>

// A namespace of its own: the suite's sources compile as one batch.
namespace triganglesoptionstest {

using Options = MTrigAnglesOptionsZPC;

// GoogleTest builds a new fixture for each test, so the panel starts from its defaults every time
// and no test depends on what another left checked.
class TrigAnglesOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    // Looks a child up by object name and widget type at any depth below the panel. A missing
    // control is recorded as a failure without ending the test, and null is returned, so a caller
    // that wants to go on must check the pointer.
    template <class Widget>
    Widget* control(const char* name)
    {
        auto* widget = panel.findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Acts as a teacher's click on a kind. setChecked does not emit clicked, so optionsChanged is
    // called here by hand to run the rules. kind must be an index into kindControlNames.
    void checkKind(int kind)
    {
        control<QRadioButton>(Options::kindControlNames()[size_t(kind)])->setChecked(true);
        panel.optionsChanged();
    }
};

TEST_F(TrigAnglesOptionsTest, ThePanelShowsItsTitleAndTheTextsOfItsControls)
{
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Angles"));
    const std::vector<std::pair<const char*, QString>> buttons = {
        {"IDC_DEGREES", QStringLiteral("Degrees")},
        {"IDC_RADIANS", QStringLiteral("Radians")},
        {"IDC_EITHER", QStringLiteral("Either")},
        {"IDC_DIAGRAM", QStringLiteral("Diagram")},
        {"IDC_MEASUREMENT", QStringLiteral("Text")},
        {"IDC_BIG", QString::fromUtf8("Include angles beyond 360° and -360°")},
        {"IDC_QUADRANT", QStringLiteral("State the quadrant in which the terminal side lies")},
        {"IDC_NAME", QStringLiteral("Find the measure of the given angle")},
        {"IDC_SKETCH", QStringLiteral("Sketch the given angle")},
        {"IDC_REFERENCE", QStringLiteral("State the reference angle")},
    };
    // The list mixes radio buttons and check boxes, so they are looked up by their common base
    // class. The null check lets the remaining texts be compared when one control is missing.
    for (const auto& [name, text] : buttons) {
        if (auto* button = control<QAbstractButton>(name)) {
            EXPECT_EQ(button->text(), text) << name;
        }
    }
    const std::vector<std::pair<const char*, QString>> groups = {
        {"groupBox_Options", QStringLiteral("Options")},
        {"groupBox_Units", QStringLiteral("Units")},
        {"groupBox_Given", QStringLiteral("Given")},
        {"groupBox_Complexity", QStringLiteral("Complexity")},
    };
    for (const auto& [name, title] : groups) {
        if (auto* group = control<QGroupBox>(name)) {
            EXPECT_EQ(group->title(), title) << name;
        }
    }
    // The parent matters beyond layout: Qt makes radio buttons exclusive among siblings of one
    // parent, so a button in the wrong box would join the wrong choice.
    EXPECT_EQ(control<QRadioButton>("IDC_RADIANS")->parentWidget(), control<QGroupBox>("groupBox_Units"));
    EXPECT_EQ(control<QRadioButton>("IDC_MEASUREMENT")->parentWidget(), control<QGroupBox>("groupBox_Given"));
    EXPECT_EQ(control<QCheckBox>("IDC_BIG")->parentWidget(), control<QGroupBox>("groupBox_Options"));
}

// The quadrant kind is never offered; a set that holds it still shows it
// checked (hidden) and reads it back.
TEST_F(TrigAnglesOptionsTest, TheQuadrantChoiceIsHiddenButKeptThroughTheExchange)
{
    // isHidden reports an explicit hide. isVisible would be of no use here, because the panel
    // itself is never shown and its children all count as invisible.
    EXPECT_TRUE(control<QRadioButton>("IDC_QUADRANT")->isHidden());
    EXPECT_FALSE(control<QRadioButton>("IDC_NAME")->isHidden());
    panel.m_nComplexity = Options::Quadrant;
    panel.updateData(false);
    EXPECT_TRUE(control<QRadioButton>("IDC_QUADRANT")->isChecked());
    // The member is overwritten first, so Quadrant can come back only from the hidden button.
    panel.m_nComplexity = Options::Measure;
    panel.updateData(true);
    EXPECT_EQ(panel.m_nComplexity, Options::Quadrant);
}

TEST_F(TrigAnglesOptionsTest, TheControlsShowAndTakeTheMembers)
{
    for (int units = 0; units < Options::kUnitsCount; ++units) {
        for (int big : {0, 1}) {
            panel.m_nUnits = units;
            panel.m_bBigAngles = big;
            // Given runs opposite to the big angles flag (big 1 goes with given 0), so an exchange
            // that mixed up the two fields would fail. The reference angle kind accepts both given
            // values.
            panel.m_nGiven = 1 - big;
            panel.m_nComplexity = Options::ReferenceAngle;
            panel.m_bMultipleChoice = big;
            panel.updateData(false);
            EXPECT_TRUE(control<QRadioButton>(Options::unitsControlNames()[size_t(units)])->isChecked());
            EXPECT_EQ(control<QCheckBox>("IDC_BIG")->isChecked(), big == 1);
            EXPECT_TRUE(control<QRadioButton>(Options::givenControlNames()[size_t(1 - big)])->isChecked());
            // No field has -1 as a value, so one that updateData(true) failed to read back would
            // still hold it below.
            panel.m_nUnits = -1;
            panel.m_bBigAngles = -1;
            panel.m_nGiven = -1;
            panel.m_bMultipleChoice = -1;
            panel.updateData(true);
            EXPECT_EQ(panel.m_nUnits, units);
            EXPECT_EQ(panel.m_bBigAngles, big);
            EXPECT_EQ(panel.m_nGiven, 1 - big);
            EXPECT_EQ(panel.m_bMultipleChoice, big);
        }
    }
}

// Only a reference angle lets the teacher choose how it is given; the other
// kinds force a diagram (measure) or text (quadrant, sketch).
TEST_F(TrigAnglesOptionsTest, TheGivenGroupIsOpenOnlyForReferenceAngles)
{
    const struct
    {
        int kind;
        int given; // -1: the teacher's choice stays
        bool open;
    } cases[] = {
        {Options::Measure, Options::Diagram, false},
        {Options::Sketch, Options::Text, false},
        {Options::ReferenceAngle, -1, true},
        {Options::Quadrant, Options::Text, false},
    };
    // Both starting choices are needed: with Diagram alone, a measure set would pass even if
    // nothing forced its given form.
    for (int chosen : {Options::Diagram, Options::Text}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " chosen " << chosen);
            panel.m_nComplexity = c.kind;
            panel.m_nGiven = chosen;
            panel.updateData(false);
            panel.optionsChanged();
            // With Text chosen, a measure set must end on Diagram, while a reference angle, whose
            // table entry is -1, must keep Text.
            const int expected = c.given < 0 ? chosen : c.given;
            EXPECT_EQ(panel.m_nGiven, expected);
            EXPECT_TRUE(control<QRadioButton>(Options::givenControlNames()[size_t(expected)])->isChecked());
            // A disabled group box disables its children, but a child disabled on its own stays so
            // when the box is enabled again. Box and buttons are therefore both checked.
            EXPECT_EQ(control<QGroupBox>("groupBox_Given")->isEnabled(), c.open);
            for (const char* name : Options::givenControlNames())
                EXPECT_EQ(control<QRadioButton>(name)->isEnabled(), c.open) << name;
        }
    }
}

// A sketch set still holding the default diagram keeps it until the rules
// run, at the next change of the panel.
TEST_F(TrigAnglesOptionsTest, ASketchSetHoldingTheDefaultGivenTakesTextAtTheNextChange)
{
    panel.m_nComplexity = Options::Sketch;
    panel.m_nGiven = Options::Diagram;
    panel.updateData(false);
    EXPECT_EQ(panel.m_nGiven, Options::Diagram);
    // updateData has already checked the sketch button, so this call changes no choice and serves
    // to run the rules.
    checkKind(Options::Sketch);
    EXPECT_EQ(panel.m_nGiven, Options::Text);
}

TEST_F(TrigAnglesOptionsTest, PresetsSetUnitsGivenKindAndBigAnglesButNotTheFormat)
{
    const struct
    {
        void (Options::*apply)();
        int units, given, kind, big;
    } presets[] = {
        {&Options::setEasyOptions, Options::Degrees, Options::Diagram, Options::Measure, 0},
        {&Options::setMediumOptions, Options::Degrees, Options::Text, Options::Sketch, 1},
        {&Options::setHardOptions, Options::Radians, Options::Text, Options::ReferenceAngle, 1},
    };
    // Both formats are tried, since a preset that wrote a fixed format would pass with one of
    // them.
    for (int format : {0, 1}) {
        for (const auto& p : presets) {
            panel.m_bMultipleChoice = format;
            // No preset picks EitherUnit, so a preset that left the units alone would be caught.
            panel.m_nUnits = Options::EitherUnit;
            (panel.*p.apply)();
            EXPECT_EQ(panel.m_nUnits, p.units);
            EXPECT_EQ(panel.m_nGiven, p.given);
            EXPECT_EQ(panel.m_nComplexity, p.kind);
            EXPECT_EQ(panel.m_bBigAngles, p.big);
            EXPECT_EQ(panel.m_bMultipleChoice, format);
        }
    }
}

} // namespace triganglesoptionstest
