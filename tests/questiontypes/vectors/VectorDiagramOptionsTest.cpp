// The options panel of the vector-diagram type: its texts, the rule that a
// question asks at least for a diagram, the method buttons that only the
// two-vector kinds with a diagram enable, the text of the values box, and
// the presets.

#include "platform/ThreadRandom.h"
#include "questiontypes/vectors/MVectorDiagramGenerator.h"
#include "questiontypes/vectors/MVectorDiagramOptions.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

// Named: the suite's sources share one unity build.
namespace vectordiagrampaneltest {

using Panel = MVectorDiagramOptions;
using Fields = MVectorDiagramOptionFields;

// Finds a control by its object name and its class. Radio buttons are the default, so check boxes,
// group boxes and push buttons have to name their type.
template <class W = QRadioButton>
W* control(Panel& panel, const char* name)
{
    W* found = panel.findChild<W*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Indexed by the kind's number, so the order must stay that of the kind constants: components, two
// vectors, three vectors, linear combination.
const char* const kKindButtons[] = {"resolveToComp", "resultTwo", "resultTwoPlus", "resultLinearCombo"};

// Brings the panel into the state a user first sees. The controls are filled from the members
// before the rule runs, so that it works on the set's options. The panel belongs to the set, which
// must outlive the returned reference.
Panel& shownPanel(MVectorDiagramGenerator& set)
{
    Panel& panel = *set.options();
    panel.updateData(false);
    threadSrand(2);
    // As showing the panel does: the rule holds before the first click.
    panel.optionsChanged();
    return panel;
}

TEST(VectorDiagramOptionsTest, ANewPanelShowsItsTextsAndDefaults)
{
    MVectorDiagramGenerator set;
    Panel& panel = shownPanel(set);
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Vector Diagrams"));
    EXPECT_EQ(control(panel, "resolveToComp")->text(), QStringLiteral("Resolve vector to rectangular components"));
    EXPECT_EQ(control(panel, "resultTwo")->text(), QStringLiteral("Resultant of two vectors"));
    EXPECT_EQ(control(panel, "resultTwoPlus")->text(), QStringLiteral("Resultant of more than two vectors"));
    EXPECT_EQ(control(panel, "resultLinearCombo")->text(), QStringLiteral("Resultant of linear combination"));
    EXPECT_EQ(control(panel, "triangleDiagram")->text(), QStringLiteral("Triangle method"));
    EXPECT_EQ(control(panel, "parallelDiagram")->text(), QStringLiteral("Parallelogram method"));
    EXPECT_EQ(control<QCheckBox>(panel, "diagram")->text(), QStringLiteral("Draw a diagram"));
    EXPECT_EQ(control<QGroupBox>(panel, "groupBox_Options")->title(), QStringLiteral("Options"));
    EXPECT_EQ(control<QGroupBox>(panel, "groupBox_Complexity")->title(), QStringLiteral("Complexity"));
    // The checked controls must match a new generator's defaults: two vectors, triangle method,
    // diagram on and values off.
    EXPECT_TRUE(control(panel, "resultTwo")->isChecked());
    EXPECT_TRUE(control(panel, "triangleDiagram")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(panel, "diagram")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(panel, "magnitudeDirection")->isChecked());
    EXPECT_EQ(control<QCheckBox>(panel, "magnitudeDirection")->text(),
              QStringLiteral("Find the magnitude and direction angle"));
    EXPECT_TRUE(control(panel, "triangleDiagram")->isEnabled());
}

// The values box is off in a new panel, so unchecking the diagram leaves nothing to ask for, and
// the rule checks it again at once.
TEST(VectorDiagramOptionsTest, UncheckingTheDiagramWithoutValuesChecksItAgainForEveryKind)
{
    for (int kind = 0; kind < Fields::kKindCount; ++kind) {
        SCOPED_TRACE(kind);
        MVectorDiagramGenerator set;
        Panel& panel = shownPanel(set);
        control(panel, kKindButtons[kind])->click();
        // After this click both method buttons are expected to be enabled, even for kinds 0 and 2.
        // Choosing those kinds with the diagram left on gives disabled buttons, as the table in
        // the next test shows.
        control<QCheckBox>(panel, "diagram")->click();
        EXPECT_TRUE(control<QCheckBox>(panel, "diagram")->isChecked());
        EXPECT_TRUE(panel.m_bDrawDiagram);
        // Both method buttons enabled, whatever the kind.
        EXPECT_TRUE(control(panel, "triangleDiagram")->isEnabled());
        EXPECT_TRUE(control(panel, "parallelDiagram")->isEnabled());
    }
}

// The method buttons are enabled when the diagram is on and the kind is 1 or 3; the eight rows
// cover all pairings of kind and diagram.
TEST(VectorDiagramOptionsTest, TheMethodAppliesToTheTwoVectorKindsWithADiagramOnly)
{
    struct Row
    {
        int kind;
        bool diagram;
        bool enabled;
    };
    const Row rows[] = {{0, true, false}, {1, true, true},  {2, true, false}, {3, true, true},
                        {0, false, false}, {1, false, false}, {2, false, false}, {3, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.kind << " " << row.diagram);
        MVectorDiagramGenerator set;
        Panel& panel = shownPanel(set);
        // The values have to be switched on first. Otherwise the rule would check the diagram
        // again and the rows without one could not be reached.
        control<QCheckBox>(panel, "magnitudeDirection")->click();
        control(panel, kKindButtons[row.kind])->click();
        // The diagram starts out checked, so one click turns it off and the other rows need none.
        if (!row.diagram)
            control<QCheckBox>(panel, "diagram")->click();
        EXPECT_EQ(panel.m_bDrawDiagram, row.diagram);
        EXPECT_EQ(panel.m_nKind, row.kind);
        EXPECT_EQ(control(panel, "triangleDiagram")->isEnabled(), row.enabled);
        EXPECT_EQ(control(panel, "parallelDiagram")->isEnabled(), row.enabled);
    }
}

// The text of one and the same check box has to follow the kind.
TEST(VectorDiagramOptionsTest, TheValuesBoxNamesTheComponentsForResolving)
{
    MVectorDiagramGenerator set;
    Panel& panel = shownPanel(set);
    QCheckBox* values = control<QCheckBox>(panel, "magnitudeDirection");
    // The order enters kind 0 twice and leaves it for two different kinds, so the text is seen
    // changing in both directions.
    for (int kind : {0, 2, 0, 3, 1}) {
        control(panel, kKindButtons[kind])->click();
        EXPECT_EQ(values->text(), kind == 0 ? QStringLiteral("Find the magnitude of the component vectors")
                                            : QStringLiteral("Find the magnitude and direction angle"))
            << kind;
    }
}

// A preset must overwrite all the options, both in the members and on the buttons, whatever was
// chosen before it.
TEST(VectorDiagramOptionsTest, PresetsChooseTheKindAndOnlyMediumSetsTheMarker)
{
    struct Row
    {
        const char* button;
        int kind;
        int marker;
    };
    // Medium comes first so that easy has to bring the marker back from 1 to 0. Starting with easy
    // would not show that.
    const Row rows[] = {{"medium", Fields::ThreeVectors, 1}, {"easy", Fields::TwoVectors, 0},
                        {"hard", Fields::LinearCombination, 0}};
    MVectorDiagramGenerator set;
    Panel& panel = shownPanel(set);
    // Start from options no preset has.
    control(panel, "resolveToComp")->click();
    // The values go on before the diagram goes off, or the rule would undo the second click. The
    // assertion below confirms that the start really has no diagram.
    control<QCheckBox>(panel, "magnitudeDirection")->click();
    control<QCheckBox>(panel, "diagram")->click();
    ASSERT_FALSE(panel.m_bDrawDiagram);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        // Qt ignores click() on a disabled button, and this one is disabled without a diagram and
        // after medium has chosen three vectors. Enabling it lets each round start from the
        // parallelogram method, which the preset must then replace.
        control(panel, "parallelDiagram")->setEnabled(true);
        control(panel, "parallelDiagram")->click();
        control<QPushButton>(panel, row.button)->click();
        EXPECT_EQ(panel.m_nKind, row.kind);
        EXPECT_EQ(panel.m_nPresetMarker, row.marker);
        EXPECT_TRUE(panel.m_bDrawDiagram);
        EXPECT_FALSE(panel.m_bFindMagnitude);
        EXPECT_EQ(panel.m_nMethod, Fields::TriangleMethod);
        EXPECT_TRUE(control(panel, kKindButtons[row.kind])->isChecked());
        EXPECT_TRUE(control(panel, "triangleDiagram")->isChecked());
    }
}

// Pulling copies the kind, the marker and the answer format from the panel into the set.
TEST(VectorDiagramOptionsTest, PullingTakesThePanelsOptionsAndTheMarkerRoundTrips)
{
    MVectorDiagramGenerator set;
    Panel& panel = shownPanel(set);
    control<QPushButton>(panel, "medium")->click();
    control(panel, "multipleChoice")->click();
    ASSERT_TRUE(set.pullOptions());
    EXPECT_EQ(set.m_nKind, Fields::ThreeVectors);
    EXPECT_EQ(set.m_nPresetMarker, 1);
    EXPECT_EQ(set.multipleChoice(), 1);
    // A member set out of range directly is refused.
    panel.m_nKind = 7;
    EXPECT_FALSE(set.pullOptions());
    EXPECT_EQ(set.m_nKind, Fields::ThreeVectors);
}

} // namespace vectordiagrampaneltest
