/*
 * Drives the hyperbola properties panel through its controls and checks the option record behind
 * it. The tests act on boxes and buttons by record name, then compare what the boxes show with the
 * panel's own fields, since a rule has to change both together. The tables run their cases one
 * after another on a single panel, so each case sets or disturbs the state it depends on before it
 * checks anything. The last test looks at the form alone: the names of its controls and their
 * sequence.
 */
#include "model/OvForm.h"
#include "questiontypes/conics/MPropertiesHyperbolasZPCGenerator.h"
#include "questiontypes/conics/MPropertiesHyperbolasZPCOptions.h"
#include "support/PanelTestFixture.h"

#include <gtest/gtest.h>

namespace propertieshyperbolasoptionstest {

using Generator = MPropertiesHyperbolasZPCGenerator;
using Options = MPropertiesHyperbolasZPCOptions;
using Fields = std::array<int, Options::kOptionCount>;

// The sketch's boxes, then the nine of the identify grid.
const std::initializer_list<const char*> kHyperbolaSketchBoxes = {"IDC_SKETCH", "IDC_PROVIDEGAPH", "IDC_MARKUP",
                                                                 "IDC_MARKONGRAPH"};
// Each of these takes a turn as the last property asked, so a box added to the grid needs an entry
// here for its link with the sketch to be tested.
const std::initializer_list<const char*> kHyperbolaPropertyBoxes = {
    "IDC_IDENTIFYVERTEX", "IDC_IDENTIFYFOCUS",   "IDC_ASYMPTOTES",
    "IDC_IDENTIFYDIRECTION", "IDC_TRANSVERSEAXIS", "IDC_CONJUGATEAXIS",
    "IDC_IDENTIFYLENGTHOFLATUSRECTUM", "IDC_ECCENTRICITY"};

// In the strings compared with states(), each box has one character, in the order the boxes are
// listed: 1 for checked, 0 for unchecked and a dash for disabled. "0---" is therefore an unchecked
// sketch with its three dependent boxes greyed out.
class PropertiesHyperbolasOptionsTest : public paneltest::PanelFixture<Generator>
{
protected:
    // Reads the options through the member pointers the panel hands out, so the values come in the
    // panel's own order and the expected rows further down must keep to it. The array has
    // kOptionCount places, which the member list must not exceed.
    Fields fields()
    {
        Fields out{};
        const auto members = panel().optionMembers();
        for (size_t i = 0; i < members.size(); ++i)
            out[i] = *members[i];
        return out;
    }
    // Shows the record in the controls, then runs the panel's rules.
    void show()
    {
        panel().updateData(false);
        panel().optionsChanged();
    }
};

TEST_F(PropertiesHyperbolasOptionsTest, TheSketchComesBackWhenTheLastAskedBoxIsCleared)
{
    for (const char* last : kHyperbolaPropertyBoxes) {
        for (const char* box : kHyperbolaPropertyBoxes)
            choose(box, false);
        choose("IDC_SKETCH", false);
        // Only the sketch was left, so it is checked again at once.
        EXPECT_EQ(states({"IDC_SKETCH"}), "1") << last;
        choose(last, true);
        // With one property asked the sketch may stay off, which makes the next step a real
        // change: clearing that property leaves nothing asked and must bring the sketch back.
        choose("IDC_SKETCH", false);
        EXPECT_EQ(states({"IDC_SKETCH"}), "0") << last;
        choose(last, false);
        EXPECT_EQ(states({"IDC_SKETCH"}), "1") << last;
        EXPECT_EQ(panel().sketchGraph, 1) << last;
    }
}

TEST_F(PropertiesHyperbolasOptionsTest, TheBlankPlaneRectangleAndMarksFollowTheSketchAndWhatIsAsked)
{
    // The state string serves twice: it is compared with the boxes, and its last three characters
    // give the expected fields. For "111-" the blank plane and the rectangle must be 1 and the
    // marks 0, so a disabled box has to leave a cleared value behind.
    struct RuleCase
    {
        const char* asked;
        int sketch;
        // IDC_SKETCH, IDC_PROVIDEGAPH, IDC_MARKUP, IDC_MARKONGRAPH
        const char* states;
    };
    const RuleCase cases[] = {
        {"IDC_IDENTIFYVERTEX", 1, "1111"},
        {"IDC_IDENTIFYFOCUS", 1, "1111"},
        {"IDC_ASYMPTOTES", 1, "1111"},
        // Nothing to mark.
        {"IDC_IDENTIFYDIRECTION", 1, "111-"},
        {"IDC_TRANSVERSEAXIS", 1, "111-"},
        {"IDC_CONJUGATEAXIS", 1, "111-"},
        {"IDC_IDENTIFYLENGTHOFLATUSRECTUM", 1, "111-"},
        {"IDC_ECCENTRICITY", 1, "111-"},
        // No sketch: nothing of it.
        {"IDC_IDENTIFYVERTEX", 0, "0---"},
        {"IDC_ECCENTRICITY", 0, "0---"},
    };
    for (const RuleCase& c : cases) {
        // One panel serves all ten cases, so the fields are put back by hand. Starting the three
        // sketch extras at 1 means the cases without a sketch prove that the values are really
        // cleared.
        panel().sketchGraph = 1;
        panel().provideGraph = panel().drawCentralRectangle = panel().markOnGraph = 1;
        panel().identifyVertices = panel().identifyFoci = panel().identifyAsymptotes = 0;
        panel().identifyDirection = panel().identifyTransverseAxis = panel().identifyConjugateAxis = 0;
        panel().identifyLatusRectum = panel().identifyEccentricity = 0;
        // The fields were written directly, so the controls must catch up before choose() works on
        // them.
        show();
        choose(c.asked, true);
        if (!c.sketch) {
            choose("IDC_SKETCH", false);
        } else {
            choose("IDC_PROVIDEGAPH", true);
            choose("IDC_MARKUP", true);
            // The marks box is enabled only with the vertex, focus or asymptotes asked. Elsewhere
            // it is left alone, and the dash in the expected string checks that it was disabled.
            if (button("IDC_MARKONGRAPH")->isEnabled())
                choose("IDC_MARKONGRAPH", true);
        }
        EXPECT_EQ(states(kHyperbolaSketchBoxes), c.states) << c.asked << " sketch " << c.sketch;
        const std::string wanted = c.states;
        EXPECT_EQ(panel().provideGraph, wanted[1] == '1' ? 1 : 0) << c.asked;
        EXPECT_EQ(panel().drawCentralRectangle, wanted[2] == '1' ? 1 : 0) << c.asked;
        EXPECT_EQ(panel().markOnGraph, wanted[3] == '1' ? 1 : 0) << c.asked;
    }
}

TEST_F(PropertiesHyperbolasOptionsTest, UncheckingTheSketchClearsItsBoxesAndCheckingItLeavesThemClear)
{
    show();
    choose("IDC_MARKONGRAPH", true);
    EXPECT_EQ(states(kHyperbolaSketchBoxes), "1111");
    choose("IDC_SKETCH", false);
    EXPECT_EQ(states(kHyperbolaSketchBoxes), "0---");
    // The three fields are flags, so a sum of 0 means that none of them is still set.
    EXPECT_EQ(panel().provideGraph + panel().drawCentralRectangle + panel().markOnGraph, 0);
    choose("IDC_SKETCH", true);
    // Enabled again, not checked again; vertices and foci are asked, so the
    // marks can be had.
    EXPECT_EQ(states(kHyperbolaSketchBoxes), "1000");
}

TEST_F(PropertiesHyperbolasOptionsTest, PresetsSetFifteenValuesAndKeepTheAnswerFormat)
{
    // The starting record has 0 in its first place. The presets below expect 1 there, because
    // multiple choice is switched on before each click and has to survive it.
    EXPECT_EQ(fields(), (Fields{0, 0, 2, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    struct PresetCase
    {
        const char* button;
        Fields expected;
        // IDC_SKETCH, IDC_PROVIDEGAPH, IDC_MARKUP, IDC_MARKONGRAPH after the rules.
        const char* states;
    };
    const PresetCase cases[] = {
        {"easy", {1, 0, 2, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "111-"},
        {"medium", {1, 1, 2, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, "1110"},
        {"hard", {1, 2, 2, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 0}, "0---"},
    };
    for (const PresetCase& c : cases) {
        choose("multipleChoice", true);
        // Moves the orientation off the preset's value. The 2 in third place and the checked
        // IDC_EITHER then show that the click itself restored it.
        choose("IDC_LEFTRIGHT", true);
        choose("IDC_ORIGIN", !panel().centerAtOrigin);
        click(c.button);
        EXPECT_EQ(fields(), c.expected) << c.button;
        EXPECT_EQ(states(kHyperbolaSketchBoxes), c.states) << c.button;
        EXPECT_EQ(states({"multipleChoice", "IDC_EITHER"}), "11") << c.button;
    }
}

TEST_F(PropertiesHyperbolasOptionsTest, TheFormHoldsItsControlsInTheirOrder)
{
    QStringList names;
    paneltest::collectRecordNames(panel().form(), names);
    const QStringList own = {"groupBox_Options",
                             "groupBox_Given_Equation",
                             "IDC_STANDARD",
                             "IDC_CONICFORM",
                             "IDC_ANY",
                             "groupBox_Orientation",
                             "IDC_UPDOWN",
                             "IDC_LEFTRIGHT",
                             "IDC_EITHER",
                             "IDC_ORIGIN",
                             "groupBox_Student_has_to",
                             "IDC_SKETCH",
                             "IDC_PROVIDEGAPH",
                             "IDC_MARKUP",
                             "label_16",
                             "IDC_IDENTIFYVERTEX",
                             "IDC_IDENTIFYDIRECTION",
                             "IDC_IDENTIFYFOCUS",
                             "IDC_TRANSVERSEAXIS",
                             "IDC_ASYMPTOTES",
                             "IDC_CONJUGATEAXIS",
                             "IDC_MARKONGRAPH",
                             "IDC_IDENTIFYLENGTHOFLATUSRECTUM",
                             "IDC_ECCENTRICITY"};
    // Only the unbroken run from the first name onward is compared, so other controls may stand
    // before or after it. A missing first name gives -1, which must stop the test before mid()
    // uses it.
    qsizetype at = names.indexOf(own.first());
    ASSERT_GE(at, 0);
    EXPECT_EQ(names.mid(at, own.size()), own);
}

} // namespace propertieshyperbolasoptionstest
