/*
 * Checks the rules and presets of the ellipse equation panel by setting its fields, refreshing the
 * form and comparing fields with widgets. The given kind decides whether the answer form is forced
 * and its two buttons disabled, while the choice of a centre at the origin survives each kind
 * tried. The panel is shared by the rows of a table, so a row sets its starting values first.
 */
#include "model/OvForm.h"
#include "questiontypes/conics/MEquationsEllipseZPCOptions.h"

#include <gtest/gtest.h>

namespace equationsellipseoptionstest {

using Options = MEquationsEllipseZPCOptions;
using Fields = std::array<int, Options::kOptionCount>;

class EquationsEllipseOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    OvWidget* box(const char* name) { return panel.form().findWidget(QLatin1String(name)); }
    void change()
    {
        // The widgets take over the assigned fields first, and updateControls then applies the
        // rules for the kind.
        panel.updateData(false);
        panel.updateControls();
    }
    Fields fields()
    {
        // The values are copied through the member pointers in the order optionMembers gives them,
        // so a whole row can be compared at once.
        Fields out{};
        const auto members = panel.optionMembers();
        for (size_t i = 0; i < members.size(); ++i)
            out[i] = *members[i];
        return out;
    }
};

TEST_F(EquationsEllipseOptionsTest, AGivenEquationFixesTheOtherFormAndOtherKindsLeaveTheButtons)
{
    struct RuleCase
    {
        int given;
        int formBefore;
        int formAfter;
        bool formsEnabled;
    };
    const RuleCase cases[] = {
        {Options::StandardEquation, 0, 1, false}, {Options::GeneralEquation, 1, 0, false},
        {Options::AnyEquation, 1, 1, true},       {Options::VerticesFoci, 0, 0, true},
        {Options::Graph, 1, 1, true},             {Options::EccentricityCentreCoVertex, 0, 0, true},
    };
    for (const RuleCase& c : cases) {
        panel.given = c.given;
        // The two given equations start at the form they must leave: GeneralEquation goes from 1
        // to 0. The other kinds start at the form they must keep.
        panel.equationForm = c.formBefore;
        panel.centerAtOrigin = 1;
        change();
        const auto name = testing::Message() << "kind " << c.given;
        EXPECT_EQ(panel.equationForm, c.formAfter) << name;
        EXPECT_EQ(box("IDC_STANDARD")->isChecked(), c.formAfter == 0) << name;
        EXPECT_EQ(box("IDC_CONICFORM")->isChecked(), c.formAfter == 1) << name;
        EXPECT_EQ(box("IDC_STANDARD")->isEnabled(), c.formsEnabled) << name;
        EXPECT_EQ(box("IDC_CONICFORM")->isEnabled(), c.formsEnabled) << name;
        // No kind in the table may clear this, not even the graph.
        EXPECT_EQ(panel.centerAtOrigin, 1) << name;
    }
}

TEST_F(EquationsEllipseOptionsTest, TheComboListsTheTwentyFiveKindsAndPresetsLeaveTheFormat)
{
    EXPECT_EQ(Options::givenTexts().size(), size_t(25));
    EXPECT_STREQ(Options::givenTexts()[15], "Center at origin / Focus / x- or y-intercept");
    EXPECT_EQ(box("IDC_GIVENCOMBO")->m_items.size(), 25);
    // No field has been touched yet, so this is the kind a new panel starts with.
    EXPECT_EQ(box("IDC_GIVENCOMBO")->m_currentIndex, 4);
    struct PresetCase
    {
        void (Options::*preset)();
        Fields expected;
    };
    const PresetCase cases[] = {
        {&Options::setEasyOptions, {1, 0, 1, 1, 1}},
        {&Options::setMediumOptions, {1, 4, 0, 0, 0}},
        {&Options::setHardOptions, {1, 21, 0, 0, 0}},
    };
    for (const PresetCase& c : cases) {
        panel.multipleChoice = 1;
        // Kind 9 is not the target of a preset, so a preset that skipped this field would be
        // noticed.
        panel.given = 9;
        panel.equationForm = 1;
        // The medium and hard presets have to turn this and centerAtOrigin off, so both start at
        // 1.
        panel.avoidFractions = 1;
        panel.centerAtOrigin = 1;
        (panel.*c.preset)();
        EXPECT_EQ(fields(), c.expected);
    }
}

} // namespace equationsellipseoptionstest
