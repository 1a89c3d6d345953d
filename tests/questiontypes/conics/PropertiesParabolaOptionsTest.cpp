/*
 * Drives the options panel of the parabola questions through its controls and checks that buttons
 * and option fields stay in step. The fixture copies the fields out, writes a whole row of them
 * in, or applies a preset; both ways of writing then refresh the controls and run the panel's
 * rules. The tests compare the outcome with expected rows and with short state strings that hold
 * one character per named control. Rows are positional, so their order has to match the order of
 * optionMembers().
 */
#include "questiontypes/conics/MPropertiesParabolaZPCGenerator.h"
#include "questiontypes/conics/MPropertiesParabolaZPCOptions.h"
#include "support/PanelTestFixture.h"

#include <gtest/gtest.h>

namespace propertiesparabolaoptionstest {

using Options = MPropertiesParabolaZPCOptions;
using Fields = std::array<int, Options::kOptionCount>;

// The ten boxes of what is asked, sketch first.
const std::initializer_list<const char*> kParabolaAskedBoxes = {
    "IDC_SKETCH",         "IDC_IDENTIFYVERTEX",    "IDC_IDENTIFYFOCUS",
    "IDC_IDENTIFYAOS",    "IDC_IDENTIFYDIRECTRIX", "IDC_IDENTIFYMINMAX",
    "IDC_IDENTIFYDIRECTION", "IDC_IDENTIFYLENGTHOFLATUSRECTUM", "IDC_IDENTIFYSIDEINTERCEPT",
    "IDC_IDENTIFYHARDINTERCEPTS"};

class PropertiesParabolaOptionsTest : public paneltest::PanelFixture<MPropertiesParabolaZPCGenerator>
{
protected:
    // The members are pointers to the panel's live integers, so copying through them gives a
    // snapshot that later clicks do not change. The array has kOptionCount places, which the
    // member list must not exceed.
    Fields fields()
    {
        Fields out{};
        const auto members = panel().optionMembers();
        for (size_t i = 0; i < members.size(); ++i)
            out[i] = *members[i];
        return out;
    }
    // Shows these fields in the controls and runs the rules.
    void show(const Fields& values)
    {
        const auto members = panel().optionMembers();
        for (size_t i = 0; i < members.size(); ++i)
            *members[i] = values[i];
        // The controls take the new values before the rules run, so that the rules start with
        // fields and buttons in agreement.
        panel().updateData(false);
        panel().optionsChanged();
    }
    void preset(void (Options::*apply)())
    {
        (panel().*apply)();
        panel().updateData(false);
        panel().optionsChanged();
    }
};

TEST_F(PropertiesParabolaOptionsTest, UncheckingTheLastAskedBoxChecksTheSketchAgain)
{
    for (const char* last : kParabolaAskedBoxes) {
        for (const char* name : kParabolaAskedBoxes)
            button(name)->setChecked(std::string(name) == last);
        // Settles the panel with a single box on, so the next step removes the last one. When that
        // box is IDC_SKETCH itself, its own unchecking has to be undone.
        panel().optionsChanged();
        choose(last, false);
        EXPECT_EQ(panel().sketchGraph, 1) << last;
        EXPECT_TRUE(button("IDC_SKETCH")->isChecked()) << last;
        EXPECT_EQ(panel().propertyCount(), 0) << last;
    }
}

TEST_F(PropertiesParabolaOptionsTest, ThePlaneAndTheMarksFollowTheSketchAndTheMarkableProperties)
{
    struct MarkCase
    {
        // Position 5 is the plane, 6 the sketch, 7 to 10 the markable properties, 11 to 15 those
        // that cannot be marked, and 16 the marks.
        Fields values;
        // IDC_SKETCH, IDC_PROVIDEGAPH, IDC_MARKONGRAPH.
        const char* after;
    };
    const MarkCase cases[] = {
        // Vertex and axis asked with the sketch: both extras allowed.
        {{0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1}, "111"},
        // Each markable property alone keeps the marks.
        {{0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1}, "111"},
        {{0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1}, "111"},
        // Only what cannot be marked: the marks go.
        {{0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, "11-"},
        {{0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1}, "11-"},
        {{0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}, "11-"},
        // No sketch: neither plane nor marks.
        {{0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1}, "0--"},
    };
    for (const MarkCase& c : cases) {
        show(c.values);
        EXPECT_EQ(states({"IDC_SKETCH", "IDC_PROVIDEGAPH", "IDC_MARKONGRAPH"}), c.after);
        // Both '0' and '-' expect a field of 0: a box that the rules disable must also lose its
        // stored value, as the row with "0--" shows after starting with plane and marks at 1.
        EXPECT_EQ(panel().provideGraph, c.after[1] == '1' ? 1 : 0);
        EXPECT_EQ(panel().markOnGraph, c.after[2] == '1' ? 1 : 0);
    }
    // The sketch back on gives the plane back unchecked, the marks with a
    // markable property.
    show({0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // The row above stored the plane as 1 with the sketch off, and the rules cleared it. Checking
    // the sketch therefore enables the plane without restoring the 1, and the vertex at position 7
    // enables the marks.
    choose("IDC_SKETCH");
    EXPECT_EQ(states({"IDC_SKETCH", "IDC_PROVIDEGAPH", "IDC_MARKONGRAPH"}), "100");
}

TEST_F(PropertiesParabolaOptionsTest, FormsNotSolvedForOneVariableHoldTheEquationNotation)
{
    // In the state strings 'X' is a disabled button that is still checked, and '-' a disabled one
    // that is not.
    struct NotationCase
    {
        const char* form;
        // IDC_NOTATIONY, IDC_NOTATIONFX.
        const char* notation;
        int notationAfter;
    };
    const NotationCase cases[] = {
        {"IDC_STANDARD", "01", 1},        {"IDC_VERTEXFORM", "01", 1}, {"IDC_INTERCEPTFORM", "01", 1},
        {"IDC_TRANSFORMATIONAL", "X-", 0}, {"IDC_CONICFORM", "X-", 0},  {"IDC_ANY", "X-", 0},
    };
    for (const NotationCase& c : cases) {
        // Each pass starts again from a solved form with notation 1, because a form that holds the
        // notation leaves it at 0 with its buttons disabled.
        choose("IDC_STANDARD");
        choose("IDC_NOTATIONFX");
        ASSERT_EQ(panel().notation, 1);
        choose(c.form);
        EXPECT_EQ(states({"IDC_NOTATIONY", "IDC_NOTATIONFX"}), c.notation) << c.form;
        EXPECT_EQ(panel().notation, c.notationAfter) << c.form;
        EXPECT_EQ(panel().form().findWidget(QStringLiteral("groupBox_Notation"))->isEnabled(), c.notationAfter == 1)
            << c.form;
    }
    // Back to a solved form: enabled again, "y = ..." still chosen.
    choose("IDC_VERTEXFORM");
    EXPECT_EQ(states({"IDC_NOTATIONY", "IDC_NOTATIONFX"}), "10");
}

TEST_F(PropertiesParabolaOptionsTest, PresetsSetEverythingButTheFormatAndTheRulesFollow)
{
    EXPECT_EQ(fields(), (Fields{0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    struct PresetCase
    {
        void (Options::*apply)();
        Fields expected;
        // IDC_SKETCH, IDC_PROVIDEGAPH, IDC_MARKONGRAPH, IDC_NOTATIONY.
        const char* extras;
    };
    const PresetCase cases[] = {
        {&Options::setEasyOptions, {1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "11-1"},
        {&Options::setMediumOptions, {1, 0, 2, 0, 0, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0}, "1101"},
        {&Options::setHardOptions, {1, 5, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 0}, "0--X"},
    };
    for (const PresetCase& c : cases) {
        // Starts from values the presets have to replace: positions 1 to 3 are shown as 3, 1, 1
        // and must end as 5, 2, 0 for the hard preset. Position 0 is the format, which stays at
        // the 1 given here.
        show({1, 3, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        preset(c.apply);
        EXPECT_EQ(fields(), c.expected);
        EXPECT_EQ(states({"IDC_SKETCH", "IDC_PROVIDEGAPH", "IDC_MARKONGRAPH", "IDC_NOTATIONY"}), c.extras);
        EXPECT_TRUE(button("multipleChoice")->isChecked());
    }
}

TEST_F(PropertiesParabolaOptionsTest, TheRecordsCarryTheControlsInTheirGroups)
{
    QStringList names;
    paneltest::collectRecordNames(panel().form(), names);
    for (const char* name : {"IDC_STANDARD", "IDC_ANY", "IDC_ORIGIN", "IDC_UPDOWN", "IDC_EITHER", "IDC_NOTATIONY",
                             "IDC_NOTATIONFX", "IDC_SKETCH", "IDC_PROVIDEGAPH", "label_6", "IDC_MARKONGRAPH",
                             "IDC_IDENTIFYHARDINTERCEPTS", "groupBox_Notation", "directions"}) {
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
    }
    // The controls of the grid are in it, at their rows and columns.
    const OvWidget* grid = panel().form().findWidget(QStringLiteral("IDC_IDENTIFYSIDEINTERCEPT"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->m_gridRow, 3);
    EXPECT_EQ(grid->m_gridColumn, 1);
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Properties of Parabolas"));
}

} // namespace propertiesparabolaoptionstest
