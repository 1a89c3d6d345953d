/*
 * Checks the rules and the presets of the circle options panel. Each test gets its own panel from
 * the fixture, writes the panel's fields directly and then lets the panel react, either through
 * change() or through a preset. The outcome is read back from the fields, and in the rule test
 * from the check boxes too, so the two sides cannot drift apart unnoticed.
 */
#include "model/OvForm.h"
#include "questiontypes/conics/MPropertiesCircleZPCOptions.h"

#include <gtest/gtest.h>

namespace propertiescircleoptionstest {

using Options = MPropertiesCircleZPCOptions;
using Fields = std::array<int, Options::kOptionCount>;

class PropertiesCircleOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    OvWidget* box(const char* name) { return panel.form().findWidget(QLatin1String(name)); }
    // Shows the fields in the boxes first, then runs the panel's rules, so a test can set the
    // fields freely and look at the repaired state afterwards.
    void change()
    {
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

struct CirclePropsRuleCase
{
    int sketch;
    int center;
    int radius;
    int sketchAfter;
    // Expected for both dependent boxes, ticked as well as enabled; in these rows it is true
    // exactly when sketchAfter is 1.
    bool planeKept;
};

TEST_F(PropertiesCircleOptionsTest, SomethingIsAlwaysAskedAndThePlaneAndMarkGoWithTheSketch)
{
    const CirclePropsRuleCase cases[] = {
        {0, 0, 0, 1, true}, // nothing asked: the sketch comes back at once
        {1, 0, 0, 1, true},
        {0, 1, 0, 0, false},
        {0, 0, 1, 0, false},
        {0, 1, 1, 0, false},
        {1, 1, 1, 1, true},
    };
    for (const CirclePropsRuleCase& c : cases) {
        // The panel is shared by all rows, so both dependents are switched on again; otherwise a
        // row that cleared them would spoil the next one.
        panel.provideGraph = 1;
        panel.markCenter = 1;
        panel.sketchGraph = c.sketch;
        panel.center = c.center;
        panel.radius = c.radius;
        change();
        const auto name = testing::Message() << c.sketch << c.center << c.radius;
        EXPECT_EQ(panel.sketchGraph, c.sketchAfter) << name;
        EXPECT_EQ(box("IDC_SKETCH")->isChecked(), c.sketchAfter == 1) << name;
        for (const char* dependent : {"IDC_PROVIDEGAPH", "IDC_MARKCENTER"}) {
            EXPECT_EQ(box(dependent)->isChecked(), c.planeKept) << name << dependent;
            EXPECT_EQ(box(dependent)->isEnabled(), c.planeKept) << name << dependent;
        }
        EXPECT_EQ(panel.provideGraph, c.planeKept ? 1 : 0) << name;
        EXPECT_EQ(panel.markCenter, c.planeKept ? 1 : 0) << name;
    }
}

TEST_F(PropertiesCircleOptionsTest, PresetsSetEverythingButTheFormat)
{
    struct PresetCase
    {
        void (Options::*preset)();
        Fields expected;
    };
    const PresetCase cases[] = {
        {&Options::setEasyOptions, {1, 0, 1, 1, 1, 0, 0, 1}},
        {&Options::setMediumOptions, {1, 0, 0, 1, 1, 1, 1, 1}},
        {&Options::setHardOptions, {1, 2, 0, 1, 1, 1, 1, 1}},
    };
    for (const PresetCase& c : cases) {
        panel.multipleChoice = 1;
        panel.givenEquationForm = 1;
        panel.centerAtOrigin = 0;
        panel.provideGraph = 0;
        panel.sketchGraph = 0;
        panel.center = 1;
        panel.radius = 0;
        panel.markCenter = 0;
        (panel.*c.preset)();
        EXPECT_EQ(fields(), c.expected);
    }
}

} // namespace propertiescircleoptionstest
