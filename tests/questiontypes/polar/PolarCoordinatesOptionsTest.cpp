/*
 * Drives the options panel of the polar question type through its widgets and checks how the
 * selected kind enables, disables or changes the other controls. The fixture supplies a panel and
 * a generator set, m_set. Values travel in two hops: pushOptions and pullOptions move them between
 * set and panel fields, while updateData(false) fills the widgets from those fields and
 * updateData(true) reads them back. A test that skips a hop sees the old values on the far side.
 */
#include "model/OvForm.h"
#include "questiontypes/polar/MPolarCoordinatesGenerator.h"
#include "questiontypes/polar/MPolarCoordinatesOptions.h"
#include "support/PanelTestFixture.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <string>

// Named: the suite's sources share one unity build.
namespace polarcoordinatespaneltest {

using Fields = MPolarCoordinatesOptionFields;

// The order is the numbering of the kinds, since chooseKind uses the kind as an index: 3 selects
// rectangular to polar and 4 the distance kind.
const char* const kKinds[] = {"plotThePoint", "findAllPolarCoordinates", "convertCoordinatesGivenPolar",
                              "convertCoordinatesGivenRectangular", "findDistance"};

class PolarCoordinatesOptionsTest : public paneltest::PanelFixture<MPolarCoordinatesGenerator>
{
protected:
    // One character comes back per button, in the order named: 0 and 1 are an enabled button
    // unchecked and checked, - and X a disabled one unchecked and checked. "01-" therefore reads
    // as degrees free, radians chosen, "Either" disabled.
    std::string units() { return states({"degrees", "radians", "eitherUnits"}); }
    std::string answers() { return states({"answersExact", "answersApproximate", "answersBoth"}); }
    std::string negatives() { return states({"allowNegativeDistances", "allowNegativeAngles"}); }
    void chooseKind(int kind) { choose(kKinds[kind]); }
};

TEST_F(PolarCoordinatesOptionsTest, TheFormCarriesTheGroupsAndTexts)
{
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Polar Coordinates"));
    EXPECT_EQ(panel().form().m_objectName, QStringLiteral("MPolarCoordinatesOptions"));
    EXPECT_TRUE(panel().form().bindWidgets(&panel()).isEmpty());
    EXPECT_EQ(panel().form().group(QStringLiteral("auto:unitsGroupBox#0")).size(), 3);
    EXPECT_EQ(panel().form().group(QStringLiteral("auto:groupBox#0")).size(), 3);
    EXPECT_EQ(panel().form().group(QStringLiteral("auto:groupBox_Complexity#0")).size(), 5);
    EXPECT_EQ(button("allowNegativeDistances")->text(), QStringLiteral("Allow negative radii"));
    EXPECT_EQ(button("findDistance")->text(), QStringLiteral("Find the distance between two polar points"));
    EXPECT_EQ(button("eitherUnits")->text(), QStringLiteral("Either"));
}

TEST_F(PolarCoordinatesOptionsTest, TheKindDecidesWhichControlsAreOffered)
{
    struct Row
    {
        int kind;
        const char* units;
        const char* answers;
        const char* negatives;
    };
    // From the defaults ("Either", "Both", no negatives). Rectangular to
    // polar turns "Either" into radians and keeps it after.
    panel().updateData(false);
    // The rows run in sequence on one panel, so their order matters. Kind 3 has to come before
    // kind 2: it moves the choice from "Either" to radians, and the "010" of kind 2 then shows
    // "Either" enabled again but not reselected. Only kind 4 leaves the answer group enabled.
    const Row rows[] = {
        {0, "001", "--X", "00"}, {4, "001", "001", "00"}, {1, "001", "--X", "00"},
        {3, "01-", "--X", "--"}, {2, "010", "--X", "00"},
    };
    for (const Row& row : rows) {
        chooseKind(row.kind);
        EXPECT_EQ(units(), row.units) << row.kind;
        EXPECT_EQ(answers(), row.answers) << row.kind;
        EXPECT_EQ(negatives(), row.negatives) << row.kind;
    }
    // The unit the rule chose is the field's after the next save.
    panel().updateData(true);
    EXPECT_EQ(panel().unitsChoice, Fields::Radians);
}

TEST_F(PolarCoordinatesOptionsTest, PresetsSetTheUnitAndKindOnly)
{
    struct Row
    {
        void (MPolarCoordinatesOptions::*preset)();
        int units;
        int complexity;
    };
    const Row rows[] = {
        {&MPolarCoordinatesOptions::setEasyOptions, Fields::EitherUnits, Fields::PlotThePoint},
        {&MPolarCoordinatesOptions::setMediumOptions, Fields::EitherUnits, Fields::ConvertCoordinatesGivenPolar},
        {&MPolarCoordinatesOptions::setHardOptions, Fields::Radians, Fields::ConvertCoordinatesGivenRectangular},
    };
    for (const Row& row : rows) {
        // These three are reset before each preset to the values checked afterwards, so a preset
        // that touched one of them would be caught.
        panel().provideGraph = false;
        panel().allowNegativeAngles = true;
        panel().answers = Fields::Exact;
        (panel().*row.preset)();
        EXPECT_EQ(panel().unitsChoice, row.units);
        EXPECT_EQ(panel().complexity, row.complexity);
        EXPECT_FALSE(panel().provideGraph);
        EXPECT_TRUE(panel().allowNegativeAngles);
        EXPECT_EQ(panel().answers, Fields::Exact);
    }
    // The hard preset's change handling disables "Either" and the negatives.
    panel().updateData(false);
    // The presets only assigned fields; the enabling rule shows in the widgets after
    // updateData(false) and this call. The negative angle box stays checked while disabled, hence
    // the X.
    panel().optionsChanged();
    EXPECT_EQ(units(), "01-");
    EXPECT_EQ(negatives(), "-X");
}

TEST_F(PolarCoordinatesOptionsTest, PushAndPullCarryEveryOption)
{
    m_set.provideGraph = false;
    m_set.allowNegativeDistances = true;
    m_set.unitsChoice = Fields::Degrees;
    m_set.answers = Fields::Approximate;
    m_set.complexity = Fields::FindDistance;
    m_set.setMultipleChoice(1);
    ASSERT_TRUE(m_set.pushOptions());
    panel().updateData(false);
    EXPECT_EQ(states({"provideGraph", "allowNegativeDistances", "degrees", "answersApproximate", "findDistance"}),
              "01111");
    EXPECT_EQ(panel().m_questionType, 1);
    // Chosen while the distance kind still keeps the answer group enabled. The switch to plotting
    // disables the group, yet its choice is still saved, as the Exact expected below shows.
    button("answersExact")->setChecked(true);
    button("plotThePoint")->setChecked(true);
    panel().updateData(true);
    ASSERT_TRUE(m_set.pullOptions());
    EXPECT_EQ(m_set.answers, Fields::Exact);
    EXPECT_EQ(m_set.complexity, Fields::PlotThePoint);
    EXPECT_TRUE(m_set.allowNegativeDistances);
    // A value set on the panel's member directly is refused.
    panel().complexity = 7;
    EXPECT_FALSE(m_set.pullOptions());
    EXPECT_EQ(m_set.complexity, Fields::PlotThePoint);
}

} // namespace polarcoordinatespaneltest
