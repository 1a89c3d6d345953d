/*
 * Checks the ellipse options panel: which fields it repairs when its controls are updated, and
 * what its defaults and three presets are. The fixture supplies a fresh panel for each test, with
 * ask() to set the properties in one go and change() to let the panel react. Results are read from
 * the fields and from the boxes bound to them.
 */
#include "model/OvForm.h"
#include "questiontypes/conics/MPropertiesEllipseZPCOptions.h"

#include <gtest/gtest.h>

namespace propertiesellipseoptionstest {

using Options = MPropertiesEllipseZPCOptions;
using Fields = std::array<int, Options::kOptionCount>;

class PropertiesEllipseOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    OvWidget* box(const char* name) { return panel.form().findWidget(QLatin1String(name)); }
    void change()
    {
        panel.updateData(false);
        panel.updateControls();
    }
    // Copies the options through the pointers the panel hands out, in their order, so a whole
    // state can be compared with one array.
    Fields fields()
    {
        Fields out{};
        const auto members = panel.optionMembers();
        for (size_t i = 0; i < members.size(); ++i)
            out[i] = *members[i];
        return out;
    }
    // The last argument goes to all four numeric properties at once, since the rules tested here
    // treat them as one group.
    void ask(int vertices, int foci, int coVertices, int center, int lengths)
    {
        panel.vertices = vertices;
        panel.foci = foci;
        panel.coVertices = coVertices;
        panel.center = center;
        panel.majorAxis = panel.minorAxis = panel.latusRectum = panel.eccentricity = lengths;
    }
};

TEST_F(PropertiesEllipseOptionsTest, SomethingIsAlwaysAskedAndThePlaneAndMarksFollowTheSketch)
{
    struct RuleCase
    {
        int sketch;
        int vertices;
        int center;
        int lengths;
        int sketchAfter;
        bool provideKept;
        // Marks need both a sketch and a point to mark. The first row ends with a sketch but no
        // point asked, so the plane stays while the marks go.
        bool markKept;
    };
    const RuleCase cases[] = {
        // Nothing to do: the sketch comes back, with its plane; no point
        // is asked, so nothing to mark.
        {0, 0, 0, 0, 1, true, false},
        {1, 1, 0, 0, 1, true, true},
        {1, 0, 1, 1, 1, true, true},
        // Only lengths: nothing to mark.
        {1, 0, 0, 1, 1, true, false},
        // No sketch: neither plane nor marks.
        {0, 1, 1, 1, 0, false, false},
        {0, 0, 0, 1, 0, false, false},
    };
    for (const RuleCase& c : cases) {
        panel.sketchGraph = c.sketch;
        panel.provideGraph = 1;
        panel.markOnGraph = 1;
        // Foci and co-vertices stay at 0, which leaves the vertices and the centre to stand for
        // the points that can be marked.
        ask(c.vertices, 0, 0, c.center, c.lengths);
        change();
        const auto name = testing::Message() << "sketch " << c.sketch << " vertices " << c.vertices << " centre "
                                             << c.center << " lengths " << c.lengths;
        EXPECT_EQ(panel.sketchGraph, c.sketchAfter) << name;
        EXPECT_EQ(box("IDC_SKETCH")->isChecked(), c.sketchAfter == 1) << name;
        EXPECT_EQ(panel.provideGraph, c.provideKept ? 1 : 0) << name;
        EXPECT_EQ(box("IDC_PROVIDEGAPH")->isEnabled(), c.provideKept) << name;
        EXPECT_EQ(panel.markOnGraph, c.markKept ? 1 : 0) << name;
        EXPECT_EQ(box("IDC_MARKONGRAPH")->isEnabled(), c.markKept) << name;
    }
}

TEST_F(PropertiesEllipseOptionsTest, PresetsSetTheirFieldsAndLeaveTheFormat)
{
    // The inner parentheses are needed: the preprocessor would otherwise split the braced list at
    // its commas into separate macro arguments.
    EXPECT_EQ(fields(), (Fields{0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(box("IDC_SKETCH")->isChecked());
    EXPECT_TRUE(box("IDC_IDENTIFYVERTEX")->isChecked());
    EXPECT_FALSE(box("IDC_ECCENTRICITY")->isChecked());
    struct PresetCase
    {
        void (Options::*preset)();
        Fields expected;
    };
    const PresetCase cases[] = {
        {&Options::setEasyOptions, {1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {&Options::setMediumOptions, {1, 1, 0, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0}},
        {&Options::setHardOptions, {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}},
    };
    for (const PresetCase& c : cases) {
        // The default is 0, so a 1 that survives in the first place of each expected array shows
        // that the preset left the format alone.
        panel.multipleChoice = 1;
        panel.givenEquationForm = 1;
        // Switched on beforehand because all three presets must end with the marks off.
        panel.markOnGraph = 1;
        ask(1, 1, 1, 1, 1);
        (panel.*c.preset)();
        EXPECT_EQ(fields(), c.expected);
    }
}

} // namespace propertiesellipseoptionstest
