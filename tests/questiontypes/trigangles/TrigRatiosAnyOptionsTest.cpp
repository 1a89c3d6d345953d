/*
 * Checks the options panel for ratios of any angle: its texts, the rules between its choices and
 * its three presets. Members are compared after optionsChanged, which reads the controls, applies
 * the rules and writes the outcome back to both. The one-ratio kind is the strictest case, since
 * it overrides and locks other choices.
 */
#include "model/OvForm.h"
#include "questiontypes/trigangles/MTrigRatiosAnyOptionsZPC.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <vector>

// A namespace of its own: the suite's sources compile as one batch.
namespace trigratiosanyoptionstest {

using Options = MTrigRatiosAnyOptionsZPC;

// Each test gets a fixture of its own, and with it a panel in its default state.
class TrigRatiosAnyOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    // Returns null after recording a failure when no child has both the name and the type, so the
    // title test checks the pointer before use.
    template <class Widget>
    Widget* control(const char* name)
    {
        auto* widget = panel.findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Checks the kind's button and then runs the rules by hand, so the outcome does not depend on
    // which button signals the panel listens to.
    void checkKind(int kind)
    {
        control<QRadioButton>(Options::kindControlNames()[size_t(kind)])->setChecked(true);
        panel.optionsChanged();
    }
};

TEST_F(TrigRatiosAnyOptionsTest, ThePanelShowsItsTitleAndTheTextsOfItsControls)
{
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Trig Ratios of Any Angle"));
    const std::vector<std::pair<const char*, const char*>> buttons = {
        {"IDC_SINE", "Sine"},
        {"IDC_COSECANT", "Cosecant"},
        {"IDC_COTANGENT", "Cotangent"},
        {"IDC_DEGREES", "Degrees"},
        {"IDC_EITHER", "Either"},
        {"IDC_DIAGRAM2", "Diagram"},
        {"IDC_TEXT", "Text"},
        {"IDC_POSITIVE", "Only positive angles"},
        {"IDC_SMALL", "Only angles less than one rotation"},
        {"IDC_EXACT2", "Find the exact value"},
        {"IDC_ROUND2", "Round ratio to the nearest ten-thousandth"},
        {"IDC_POINT", "Given a point on the terminal side of the angle"},
        {"givenOneFindFive", "Given one ratio and sign of sine or cosine, find all others"},
    };
    for (const auto& [name, text] : buttons) {
        if (auto* button = control<QAbstractButton>(name)) {
            EXPECT_EQ(button->text(), QString::fromUtf8(text)) << name;
        }
    }
    EXPECT_EQ(control<QGroupBox>("groupBox_Involve_these_ratios")->title(), QStringLiteral("Involve these ratios"));
    EXPECT_EQ(control<QCheckBox>("IDC_SECANT")->parentWidget(), control<QGroupBox>("groupBox_Involve_these_ratios"));
}

// Unchecking every function checks Sine again; the one-ratio kind checks
// and locks all six and the written form, and another kind frees them with
// their checks kept.
TEST_F(TrigRatiosAnyOptionsTest, TheRulesKeepAFunctionAndLockTheOneRatioKind)
{
    for (const char* name : Options::functionControlNames())
        control<QCheckBox>(name)->setChecked(false);
    // With nothing checked there would be no ratio to ask. The rules fall back to Sine, and both
    // the flags and the check box must show it.
    panel.optionsChanged();
    EXPECT_EQ(panel.functionFlags(), (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(control<QCheckBox>("IDC_SINE")->isChecked());

    checkKind(Options::FromOneRatio);
    // Just before this only Sine was on, so six ones prove that the kind itself checked the rest.
    EXPECT_EQ(panel.functionFlags(), (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(panel.m_nGiven, Options::Text);
    for (const char* name : Options::functionControlNames())
        EXPECT_FALSE(control<QCheckBox>(name)->isEnabled()) << name;
    EXPECT_FALSE(control<QRadioButton>("IDC_DIAGRAM2")->isEnabled());
    EXPECT_FALSE(control<QRadioButton>("IDC_TEXT")->isEnabled());

    checkKind(Options::FromPoint);
    // The earlier state with Sine alone does not return. Leaving the kind lifts the lock but does
    // not undo the checks.
    EXPECT_EQ(panel.functionFlags(), (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
    for (const char* name : Options::functionControlNames())
        EXPECT_TRUE(control<QCheckBox>(name)->isEnabled()) << name;
    EXPECT_TRUE(control<QRadioButton>("IDC_DIAGRAM2")->isEnabled());
}

// reciprocals holds one expected value shared by cosecant, secant and cotangent, because a preset
// turns the three on or off together.
struct RatiosAnyPresetCase
{
    void (Options::*preset)();
    int units, given, kind, reciprocals, smallOnly;
};

TEST_F(TrigRatiosAnyOptionsTest, PresetsSetEverythingButTheAnswerFormat)
{
    const RatiosAnyPresetCase cases[] = {
        {&Options::setEasyOptions, Options::Degrees, Options::Text, Options::RoundedValue, 0, 1},
        {&Options::setMediumOptions, Options::EitherUnit, Options::Text, Options::ExactValue, 1, 1},
        {&Options::setHardOptions, Options::EitherUnit, Options::Diagram, Options::FromPoint, 1, 0},
    };
    for (const RatiosAnyPresetCase& c : cases) {
        // Both flags are raised before every preset, so the checks can tell the kept answer format
        // from the positive-only flag, which each preset clears.
        panel.m_bMultipleChoice = 1;
        panel.m_bPositiveOnly = 1;
        (panel.*c.preset)();
        EXPECT_EQ(panel.m_bMultipleChoice, 1);
        EXPECT_EQ(panel.m_nUnits, c.units);
        EXPECT_EQ(panel.m_nGiven, c.given);
        EXPECT_EQ(panel.m_nComplexity, c.kind);
        // The easy preset has reciprocals 0 and must give {1, 1, 1, 0, 0, 0}; the other two give
        // six ones.
        EXPECT_EQ(panel.functionFlags(),
                  (std::array<int, 6>{1, 1, 1, c.reciprocals, c.reciprocals, c.reciprocals}));
        EXPECT_EQ(panel.m_bPositiveOnly, 0);
        EXPECT_EQ(panel.m_bSmallOnly, c.smallOnly);
    }
}

} // namespace trigratiosanyoptionstest
