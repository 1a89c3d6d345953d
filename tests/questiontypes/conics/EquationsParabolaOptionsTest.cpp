/*
 * Checks the rules by which the parabola options panel enables, disables and moves its buttons
 * when the given kind or the asked form changes. A test writes option fields, updateData(false)
 * shows them in the widgets, and optionsChanged() applies the rules, after which fields and button
 * states are compared. State strings have one character per button: 1 checked, 0 unchecked, X
 * checked but disabled, - unchecked and disabled. The presets are checked through the fields
 * alone.
 */
#include "questiontypes/conics/MEquationsParabolaZPCGenerator.h"
#include "questiontypes/conics/MEquationsParabolaZPCOptions.h"
#include "support/PanelTestFixture.h"

#include <gtest/gtest.h>

namespace equationsparabolaoptionstest {

using Options = MEquationsParabolaZPCOptions;
using Fields = std::array<int, Options::kOptionCount>;

class EquationsParabolaOptionsTest : public paneltest::PanelFixture<MEquationsParabolaZPCGenerator>
{
protected:
    // Selects the kind in the combo box and the form, then runs the rules.
    void select(int given, int form)
    {
        // The fields come first, because updateData(false) carries them into the widgets, and the
        // rules must run on widgets that already show the new selection.
        panel().given = given;
        panel().equationForm = form;
        panel().updateData(false);
        panel().optionsChanged();
    }
    std::string formStates()
    {
        return states({"IDC_STANDARD", "IDC_VERTEXFORM", "IDC_INTERCEPTFORM", "IDC_TRANSFORMATIONAL", "IDC_CONICFORM"});
    }
    Fields fields()
    {
        Fields out{};
        const auto members = panel().optionMembers();
        for (size_t i = 0; i < members.size(); ++i)
            out[i] = *members[i];
        return out;
    }
};

TEST_F(EquationsParabolaOptionsTest, AGivenEquationDisablesItsOwnFormAndMovesItsSelection)
{
    // When the selected form is the given one, the selection moves to the form before it, as from
    // 2 to 1 for the intercept equation; the first form has none before it and moves to 1. With
    // the vertex equation given and form 3 selected, only the vertex button is disabled and the
    // selection stays. Kinds that name no single form disable nothing.
    struct RuleCase
    {
        int given;
        int formBefore;
        int formAfter;
        const char* forms;
    };
    const RuleCase cases[] = {
        {Options::StandardEquation, 0, 1, "-1000"},
        {Options::VertexEquation, 1, 0, "1-000"},
        {Options::InterceptEquation, 2, 1, "01-00"},
        {Options::TransformationalEquation, 3, 2, "001-0"},
        {Options::GeneralEquation, 4, 3, "0001-"},
        {Options::VertexEquation, 3, 3, "0-010"},
        {Options::AnyEquation, 2, 2, "00100"},
        {Options::ThreePoints, 4, 4, "00001"},
    };
    for (const RuleCase& c : cases) {
        select(c.given, c.formBefore);
        EXPECT_EQ(panel().equationForm, c.formAfter) << c.given;
        EXPECT_EQ(formStates(), c.forms) << c.given;
    }
}

TEST_F(EquationsParabolaOptionsTest, FormsNotSolvedForOneVariableResetAndDisableTheNotation)
{
    // Both the asked form and the given equation count. Asking the vertex form keeps f(x) notation
    // when a standard equation is given, yet resets it to 0 when a transformational one is,
    // although the asked form is the same.
    struct NotationCase
    {
        int given;
        int form;
        int notationAfter;
        const char* notation;
    };
    const NotationCase cases[] = {
        {Options::VertexFocus, Options::Standard, 1, "01"},
        {Options::VertexFocus, Options::Intercept, 1, "01"},
        {Options::VertexFocus, Options::Transformational, 0, "X-"},
        {Options::VertexFocus, Options::GeneralConic, 0, "X-"},
        {Options::TransformationalEquation, Options::Vertex, 0, "X-"},
        {Options::GeneralEquation, Options::Standard, 0, "X-"},
        {Options::StandardEquation, Options::Vertex, 1, "01"},
    };
    for (const NotationCase& c : cases) {
        // Set again for each case, since an earlier case may have reset it to 0 and the reset
        // could then not be seen.
        panel().notation = 1;
        select(c.given, c.form);
        EXPECT_EQ(panel().notation, c.notationAfter) << c.given << " " << c.form;
        EXPECT_EQ(states({"IDC_NOTATIONY", "IDC_NOTATIONFX"}), c.notation) << c.given << " " << c.form;
        // Each case starts with notation 1, so a value still at 1 means that the rule did not fire
        // and the group must be enabled.
        EXPECT_EQ(panel().findChild<QWidget*>(QStringLiteral("groupBox_Notation"))->isEnabled(), c.notationAfter == 1)
            << c.given << " " << c.form;
    }
}

TEST_F(EquationsParabolaOptionsTest, TheComboListsTheSeventeenKindsAndPresetsLeaveTheFormat)
{
    EXPECT_EQ(Options::givenTexts().size(), size_t(17));
    // Row 13 is also the kind that the hard preset selects below, so moving rows in this table
    // changes what that preset means.
    EXPECT_STREQ(Options::givenTexts()[13], "Any three points / General orientation");
    EXPECT_EQ(panel().form().findWidget(QStringLiteral("IDC_GIVENCOMBO"))->m_items.size(), 17);
    EXPECT_EQ(panel().form().findWidget(QStringLiteral("IDC_GIVENCOMBO"))->m_currentIndex, 8);
    EXPECT_EQ(states({"IDC_UPDOWN", "IDC_LEFTRIGHT", "IDC_EITHER"}), "100");
    struct PresetCase
    {
        void (Options::*preset)();
        Fields expected;
    };
    const PresetCase cases[] = {
        {&Options::setEasyOptions, {1, 6, 0, 0, 1}},
        {&Options::setMediumOptions, {1, 9, 2, 0, 1}},
        {&Options::setHardOptions, {1, 13, 2, 0, 1}},
    };
    for (const PresetCase& c : cases) {
        // The kind, orientation, notation and form start at values that no preset yields, so a
        // preset that skipped one of them would fail. Multiple choice starts at 1 and must stay
        // there.
        panel().multipleChoice = 1;
        panel().given = 4;
        panel().orientation = 1;
        panel().notation = 1;
        panel().equationForm = 3;
        (panel().*c.preset)();
        EXPECT_EQ(fields(), c.expected);
    }
}

} // namespace equationsparabolaoptionstest
