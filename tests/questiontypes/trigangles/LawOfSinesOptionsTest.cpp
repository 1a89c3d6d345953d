/*
 * Drives the options panel in both directions and checks that its fields and widgets agree. A test
 * writes the panel's public fields, calls updateData(false) to show them in the controls, then
 * updateControls() to apply the rules that force values and disable widgets. Reading back goes
 * through updateData(true). GoogleTest builds a new fixture for each test, so no test sees options
 * left by another, but rows looped over inside one test share a panel.
 */
#include "model/OvForm.h"
#include "questiontypes/trigangles/MLawOfSinesOptionsZPC.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <vector>

namespace lawofsinesoptionstest {

using Options = MLawOfSinesOptionsZPC;

class LawOfSinesOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    // Goes through the form and yields its OvWidget, which the tests ask only for the enabled
    // state. The two helpers below use findChild to reach the Qt buttons themselves for their
    // checked state.
    OvWidget* box(const char* name) { return panel.form().findWidget(QLatin1String(name)); }
    QRadioButton* radio(const char* name) { return panel.findChild<QRadioButton*>(QLatin1String(name)); }
    QCheckBox* check(const char* name) { return panel.findChild<QCheckBox*>(QLatin1String(name)); }
};

struct LawOfSinesRuleCase
{
    const char* what;
    int problem, special, extra, format;
    int wantSpecial, wantExtra, wantFormat;
    bool specialEnabled, extraEnabled, formatEnabled;
};

TEST_F(LawOfSinesOptionsTest, CountingAndSpecialCasesLockTheirControls)
{
    // Each row holds the four values written, the three expected afterwards and the three enabled
    // states. The first starts at special 0, extra 1, format 0 and must end at 1, 0, 1 with
    // everything locked. Row order matters: the third row shows that controls locked by the second
    // are released again.
    const std::vector<LawOfSinesRuleCase> cases = {
        {"counting triangles needs special cases and text", 0, 0, 1, 0, /**/ 1, 0, 1, false, false, false},
        {"special cases with a side need text", 1, 1, 1, 0, /**/ 1, 0, 1, true, false, false},
        {"without special cases all is free", 2, 0, 1, 0, /**/ 0, 1, 0, true, true, true},
        {"unchecking special cases unlocks the format", 3, 0, 0, 1, /**/ 0, 0, 1, true, true, true},
    };
    for (const LawOfSinesRuleCase& c : cases) {
        panel.m_nProblemType = c.problem;
        panel.m_bSpecialCases = c.special;
        panel.m_bExtraInfo = c.extra;
        panel.m_nFormat = c.format;
        // The fields go to the controls before the rules run, so widget states left by the
        // previous row do not stand in for this row's input.
        panel.updateData(false);
        panel.updateControls();
        EXPECT_EQ(panel.m_bSpecialCases, c.wantSpecial) << c.what;
        EXPECT_EQ(panel.m_bExtraInfo, c.wantExtra) << c.what;
        EXPECT_EQ(panel.m_nFormat, c.wantFormat) << c.what;
        EXPECT_EQ(box("IDC_SPECIAL")->isEnabled(), c.specialEnabled) << c.what;
        EXPECT_EQ(box("IDC_EXTRA")->isEnabled(), c.extraEnabled) << c.what;
        EXPECT_EQ(box("IDC_DIAGRAM")->isEnabled(), c.formatEnabled) << c.what;
        EXPECT_EQ(box("IDC_TEXT")->isEnabled(), c.formatEnabled) << c.what;
        // The controls show the forced values.
        EXPECT_EQ(check("IDC_SPECIAL")->isChecked(), c.wantSpecial == 1) << c.what;
        EXPECT_EQ(check("IDC_EXTRA")->isChecked(), c.wantExtra == 1) << c.what;
        EXPECT_EQ(radio("IDC_TEXT")->isChecked(), c.wantFormat == 1) << c.what;
    }
}

TEST_F(LawOfSinesOptionsTest, TheRangeLabelFollowsTheSliderWhichStaysInItsRange)
{
    // Eleven entries, one for each slider position from 0 to 10, so the table and the slider
    // maximum must change together.
    const std::vector<int> longest = {15, 20, 25, 30, 35, 40, 45, 50, 75, 100, 200};
    auto* slider = panel.findChild<QSlider*>(QStringLiteral("numRange"));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 10);
    for (int position = 0; position < int(longest.size()); ++position) {
        panel.m_nSizeOfNumbers = position;
        panel.updateData(false);
        panel.updateControls();
        EXPECT_EQ(panel.findChild<QLabel*>(QStringLiteral("rangeLabel"))->text(), QString::number(longest[size_t(position)]));
    }
    // QSlider clamps a value beyond its maximum, so 40 becomes 10 and that is what the field
    // receives.
    slider->setValue(40);
    panel.updateData(true);
    EXPECT_EQ(panel.m_nSizeOfNumbers, 10);
}

TEST_F(LawOfSinesOptionsTest, PresetsSetTheirOptionsAndKeepTheAnswerFormat)
{
    struct Preset
    {
        void (Options::*apply)();
        std::array<int, 9> want;
    };
    // All three expected arrays begin with 1, matching the m_bMultipleChoice value written before
    // each preset.
    const std::vector<Preset> presets = {
        {&Options::setEasyOptions, {1, 3, 0, 1, 0, 0, 1, 0, 1}},
        {&Options::setMediumOptions, {1, 3, 1, 3, 0, 0, 1, 1, 1}},
        {&Options::setHardOptions, {1, 5, 1, 3, 1, 0, 0, 1, 0}},
    };
    for (const Preset& p : presets) {
        // Written again on each pass because the presets run on one shared panel.
        panel.m_bMultipleChoice = 1;
        panel.m_bExtraInfo = 1;
        (panel.*p.apply)();
        EXPECT_EQ(panel.optionArray(), p.want);
    }
}

TEST_F(LawOfSinesOptionsTest, ThePanelStartsWithItsOwnDefaults)
{
    // Read straight after construction, with no updateData call in between.
    EXPECT_EQ(panel.m_nSizeOfNumbers, 3);
    EXPECT_EQ(panel.m_bSpecialCases, 1);
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("The Law of Sines"));
}

} // namespace lawofsinesoptionstest
