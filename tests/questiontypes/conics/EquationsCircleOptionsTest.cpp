/*
 * Checks that the circle equation panel keeps its option fields and its dialog controls in step. A
 * test writes fields, pushes them into the form and lets the panel apply its rules, then reads
 * back the fields and the widgets. The fixture gives each test a new panel, but the rows of a
 * table share one, so a row first sets the fields it depends on.
 */
#include "model/OvForm.h"
#include "questiontypes/conics/MEquationsCircleZPCOptions.h"

#include <gtest/gtest.h>

namespace equationscircleoptionstest {

using Options = MEquationsCircleZPCOptions;
using Fields = std::array<int, Options::kOptionCount>;

class EquationsCircleOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    OvWidget* box(const char* name) { return panel.form().findWidget(QLatin1String(name)); }
    void change()
    {
        // The tests assign fields directly, so the widgets are refreshed from them before the
        // rules for the chosen kind are applied.
        panel.updateData(false);
        panel.updateControls();
    }
    Fields fields()
    {
        Fields out{};
        const auto members = panel.optionMembers();
        for (size_t i = 0; i < members.size(); ++i)
            out[i] = *members[i];
        return out;
    }
};

struct CircleEqRuleCase
{
    int given;
    int formBefore;
    int formAfter;
    bool formsEnabled;
    // False means that the kind both clears centerAtOrigin and disables its box.
    bool originKept;
};

TEST_F(EquationsCircleOptionsTest, AGivenEquationFixesTheOtherFormAndTangentLinesClearTheOrigin)
{
    const CircleEqRuleCase cases[] = {
        {Options::StandardEquation, 0, 1, false, true},
        {Options::GeneralEquation, 1, 0, false, true},
        {Options::AnyEquation, 1, 1, true, true},
        {Options::CentreRadius, 0, 0, true, true},
        {Options::QuadrantTangents, 1, 1, true, false},
        {Options::Graph, 0, 0, true, true},
    };
    for (const CircleEqRuleCase& c : cases) {
        panel.given = c.given;
        // For the two given equations this is the form that must be left: StandardEquation starts
        // at 0 and has to end at 1.
        panel.equationForm = c.formBefore;
        // Set again for each row, because the QuadrantTangents row leaves it 0 and the Graph row
        // after it expects 1.
        panel.centerAtOrigin = 1;
        change();
        const auto name = testing::Message() << "kind " << c.given;
        EXPECT_EQ(panel.equationForm, c.formAfter) << name;
        EXPECT_EQ(box("IDC_STANDARD")->isChecked(), c.formAfter == 0) << name;
        EXPECT_EQ(box("IDC_CONICFORM")->isChecked(), c.formAfter == 1) << name;
        EXPECT_EQ(box("IDC_STANDARD")->isEnabled(), c.formsEnabled) << name;
        EXPECT_EQ(box("IDC_CONICFORM")->isEnabled(), c.formsEnabled) << name;
        EXPECT_EQ(panel.centerAtOrigin, c.originKept ? 1 : 0) << name;
        EXPECT_EQ(box("IDC_CENTER")->isEnabled(), c.originKept) << name;
    }
}

TEST_F(EquationsCircleOptionsTest, TheComboListsTheFifteenKindsAndPresetsLeaveTheFormat)
{
    EXPECT_EQ(Options::givenTexts().size(), size_t(15));
    EXPECT_STREQ(Options::givenTexts()[11], "Quadrant of Center / Tangent lines");
    struct PresetCase
    {
        void (Options::*preset)();
        Fields expected;
    };
    const PresetCase cases[] = {
        {&Options::setEasyOptions, {1, 0, 1, 1, 0}},
        {&Options::setMediumOptions, {1, 9, 0, 0, 0}},
        {&Options::setHardOptions, {1, 13, 0, 0, 0}},
    };
    for (const PresetCase& c : cases) {
        panel.multipleChoice = 1;
        // None of the presets expects kind 4, so one that failed to set the kind would show.
        panel.given = 4;
        panel.equationForm = 1;
        panel.avoidFractions = 0;
        panel.centerAtOrigin = 1;
        (panel.*c.preset)();
        EXPECT_EQ(fields(), c.expected);
    }
}

} // namespace equationscircleoptionstest
