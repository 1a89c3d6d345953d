/*
 * Drives the options panel of the parametric equations type and checks which controls each task
 * offers, which values it forces and what the presets set. The tests change a radio or box, let
 * the panel react, and compare short state strings with one character per control. State carries
 * over from one step to the next, so the order of the rows and calls is part of what is tested.
 * The presets are called directly on the panel and checked in its fields.
 */
#include "model/OvForm.h"
#include "questiontypes/polar/MParametricEquationsGenerator.h"
#include "questiontypes/polar/MParametricEquationsOptions.h"
#include "support/PanelTestFixture.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <string>

// Named: the suite's sources share one unity build.
namespace parametricequationspaneltest {

using Fields = MParametricEquationsOptionFields;

// The order fixes the positions in the string that curves() returns: three parabola boxes, then
// circles, ellipses and hyperbolas.
const char* const kCurveBoxes[] = {"typeNoTrig", "typeParabolasIntervals", "typeParabolasRestricted",
                                   "typeCircles", "typeSinCos",            "typeSecTan"};
// The index is the task number, so chooseTask(3) picks givenRectangularWriteParametric; the
// entries can't be sorted freely.
const char* const kTaskRadios[] = {"givenParametricSketchCurve",      "givenParametricWriteRectangular",
                                   "givenParametricWriteAndSketch",   "givenRectangularWriteParametric",
                                   "givenRectangularWriteAndSketch",  "givenGraphWriteParametric"};

class ParametricEquationsOptionsTest : public paneltest::PanelFixture<MParametricEquationsGenerator>
{
protected:
    // In a state string 1 and 0 are enabled boxes, X is a checked box that is disabled, and - is
    // an unchecked one that is disabled.
    std::string curves()
    {
        return states({kCurveBoxes[0], kCurveBoxes[1], kCurveBoxes[2], kCurveBoxes[3], kCurveBoxes[4],
                       kCurveBoxes[5]});
    }
    std::string graphing() { return states({"provideGraph", "checkBoxIndicateT", "checkBoxIndicateD"}); }
    void chooseTask(int task) { choose(kTaskRadios[task]); }
};

TEST_F(ParametricEquationsOptionsTest, TheFormCarriesTheGroupsAndTitle)
{
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Parametric Equations"));
    EXPECT_EQ(panel().form().m_objectName, QStringLiteral("MParametricEquationsOptions"));
    EXPECT_TRUE(panel().form().bindWidgets(&panel()).isEmpty());
    // Six tasks share one button group, and two further groups have three buttons each.
    EXPECT_EQ(panel().form().group(QStringLiteral("buttonGroup")).size(), 6);
    EXPECT_EQ(panel().form().group(QStringLiteral("auto:groupBox_2#0")).size(), 3);
    EXPECT_EQ(panel().form().group(QStringLiteral("auto:groupBox_3#0")).size(), 3);
    EXPECT_EQ(button("typeSinCos")->text(), QStringLiteral("Ellipses"));
    EXPECT_EQ(button("checkBoxIndicateD")->text(), QStringLiteral("Indicate direction"));
}

TEST_F(ParametricEquationsOptionsTest, TheTaskDecidesWhichCurvesAndGraphingAidsAreOffered)
{
    struct Row
    {
        int task;
        const char* curves;
        const char* graphing;
    };
    // From the defaults (parabolas and the three conics, no aids), with
    // the parameter values and then the direction checked on a sketch; away
    // from a sketch the aids keep their values, disabled.
    panel().updateData(false);
    // The rows run on one panel in this order. Task 3 disables and clears the conics, so task 2
    // after it shows 100000: the boxes are enabled again but stay unchecked. The aids keep their
    // values through tasks 1 and 3, so task 2 shows 011 again.
    const Row rows[] = {
        {0, "100111", "011"},
        {1, "100111", "-XX"},
        {3, "100---", "-XX"},
        {2, "100000", "011"},
        {5, "1--000", "-XX"},
    };
    // setChecked() emits no clicked signal, so optionsChanged() is called by hand. Parameter
    // values come first because the direction box is disabled without them.
    button("checkBoxIndicateT")->setChecked(true);
    panel().optionsChanged();
    button("checkBoxIndicateD")->setChecked(true);
    panel().optionsChanged();
    for (const Row& row : rows) {
        chooseTask(row.task);
        EXPECT_EQ(curves(), row.curves) << row.task;
        EXPECT_EQ(graphing(), row.graphing) << row.task;
    }
}

TEST_F(ParametricEquationsOptionsTest, DirectionComesOnlyWithParameterValuesAndSomeCurveStaysChecked)
{
    panel().updateData(false);
    chooseTask(0);
    button("checkBoxIndicateT")->setChecked(true);
    panel().optionsChanged();
    button("checkBoxIndicateD")->setChecked(true);
    panel().optionsChanged();
    EXPECT_EQ(graphing(), "011");
    button("checkBoxIndicateT")->setChecked(false);
    panel().optionsChanged();
    // Unchecking the parameter values both clears and disables the direction; were it only
    // disabled, the last character would be X.
    EXPECT_EQ(graphing(), "00-");
    EXPECT_FALSE(panel().indicateDirection);

    // Tasks 3 and 4 take only parabolas; with the parabola boxes all
    // unchecked, "Parabolas" is checked again.
    chooseTask(3);
    // Under task 3 the conics are already off, so this would leave no curve at all.
    button("typeNoTrig")->setChecked(false);
    panel().optionsChanged();
    EXPECT_EQ(curves(), "100---");
    EXPECT_TRUE(panel().useParabolas);
}

TEST_F(ParametricEquationsOptionsTest, PresetsSetEveryOption)
{
    struct Row
    {
        // A pointer to member function, so that one loop can call the three presets in turn.
        void (MParametricEquationsOptions::*preset)();
        // In the order of Fields::familyFlags(): the three parabola kinds, circles, ellipses,
        // hyperbolas.
        std::array<bool, 6> families;
        int complexity, shift, parameter;
        bool blank, direction, values;
    };
    // The presets run one after another on the same panel. Medium clears the three graphing flags
    // and hard has to set them again, so a preset that skipped a field would show the value of the
    // row before.
    const Row rows[] = {
        {&MParametricEquationsOptions::setEasyOptions, {true, false, false, false, false, false}, 0, 0, 0, true, true,
         true},
        {&MParametricEquationsOptions::setMediumOptions, {true, false, false, true, true, true}, 1, 0, 1, false, false,
         false},
        {&MParametricEquationsOptions::setHardOptions, {true, false, false, true, true, true}, 1, 1, 1, true, true,
         true},
    };
    for (const Row& row : rows) {
        (panel().*row.preset)();
        const Fields& f = panel();
        // familyFlags() holds pointers to the bool members, so each is applied to the panel's
        // fields to read the flag.
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(f.*Fields::familyFlags()[i], row.families[i]) << i;
        EXPECT_EQ(f.complexity, row.complexity);
        EXPECT_EQ(f.shiftMode, row.shift);
        EXPECT_EQ(f.parameterMode, row.parameter);
        EXPECT_EQ(f.provideBlankGraph, row.blank);
        EXPECT_EQ(f.indicateDirection, row.direction);
        EXPECT_EQ(f.showParameterValues, row.values);
    }
}

} // namespace parametricequationspaneltest
