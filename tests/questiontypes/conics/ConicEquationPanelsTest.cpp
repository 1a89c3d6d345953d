/*
 * Builds the option panel of three conic question types and compares it with what a table says it
 * holds, then checks that applying a preset writes the right fields. The panel test walks the
 * table row by row, makes a new set and panel for each, and finds widgets by object name, so
 * renaming a widget in a panel breaks it. The preset test needs no panel: it uses plain structs
 * that have the member names applyPreset writes to.
 */
#include "model/OvForm.h"
#include "questiontypes/conics/ConicEquationPanels.h"
#include "questiontypes/conics/MEquationsCircleZPCGenerator.h"
#include "questiontypes/conics/MEquationsEllipseZPCGenerator.h"
#include "questiontypes/conics/MEquationsHyperbolaZPCGenerator.h"

#include "support/PanelLayoutSupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

// Named: the suite's sources share one unity build.
namespace conicequationpanelstest {

// The Options box of an equation panel built from the shared table, and
// what the panel's own tables give it.
struct EquationPanelCase
{
    // Used for the failure trace and for the name of the saved picture, so it should differ
    // between rows.
    const char* type;
    // A new set of the type into `set`, and its panel.
    QWidget* (*makePanel)(std::unique_ptr<MGenerator>& set);
    // The expected result of layoutNames for the Options box, compared as one string. Items are
    // parted by commas in layout order, and a nested layout shows its own items in brackets after
    // its name, as in horizontalLayout_Given[label_3,IDC_GIVENCOMBO].
    const char* options;
    int givenCount;
    // A button of the answer-form group and its text.
    const char* formButton;
    const char* formText;
};

using layouttest::makeSetPanel;

// The label beside the combo has a different name in each row, and only the hyperbola has an
// orientation group, which sits between the given row and IDC_NICENUMBERS. Moving an option within
// a panel means changing its string here too.
const EquationPanelCase kCases[] = {
    {"MEquationsCircleZPCGenerator", &makeSetPanel<MEquationsCircleZPCGenerator>,
     "horizontalLayout_Given[label_3,IDC_GIVENCOMBO],IDC_NICENUMBERS,IDC_CENTER,groupBox_Write_the_equation_in",
     MEquationsCircleZPCOptionValues::kGivenCount, "IDC_CONICFORM", "General Conic Form"},
    {"MEquationsEllipseZPCGenerator", &makeSetPanel<MEquationsEllipseZPCGenerator>,
     "horizontalLayout_Given[label_1,IDC_GIVENCOMBO],IDC_NICENUMBERS,IDC_CENTER,groupBox_Write_the_equation_in",
     MEquationsEllipseZPCOptionValues::kGivenCount, "IDC_STANDARD", "Standard Form"},
    {"MEquationsHyperbolaZPCGenerator", &makeSetPanel<MEquationsHyperbolaZPCGenerator>,
     "horizontalLayout_Given[label_15,IDC_GIVENCOMBO],groupBox_Orientation,IDC_NICENUMBERS,IDC_CENTER,"
     "groupBox_Write_the_equation_in",
     MEquationsHyperbolaZPCOptionValues::kGivenCount, "IDC_LEFTRIGHT", "Opens left / right"},
};

TEST(ConicEquationPanelsTest, TheOptionsBoxHoldsTheTablesInOrder)
{
    for (const EquationPanelCase& c : kCases) {
        SCOPED_TRACE(c.type);
        // Declared inside the loop, so each row starts with an empty pointer and its set lives
        // until the row's last check.
        std::unique_ptr<MGenerator> set;
        QWidget* panel = c.makePanel(set);
        // The ASSERT lines guard pointers used further down. One that fails ends the whole test,
        // so later rows are not run, and the trace tells which type stopped it.
        ASSERT_NE(panel, nullptr);
        auto* options = panel->findChild<QGroupBox*>(QStringLiteral("groupBox_Options"));
        ASSERT_NE(options, nullptr);
        ASSERT_NE(options->layout(), nullptr);
        EXPECT_EQ(layouttest::layoutNames(*options->layout()).toStdString(), c.options);
        EXPECT_EQ(options->title(), QStringLiteral("Options"));
        auto* given = panel->findChild<QComboBox*>(QStringLiteral("IDC_GIVENCOMBO"));
        ASSERT_NE(given, nullptr);
        EXPECT_EQ(given->count(), c.givenCount);
        auto* button = panel->findChild<QAbstractButton*>(QLatin1String(c.formButton));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QLatin1String(c.formText));
        auto* centre = panel->findChild<QAbstractButton*>(QStringLiteral("IDC_CENTER"));
        ASSERT_NE(centre, nullptr);
        EXPECT_EQ(centre->text(), QStringLiteral("Center at origin"));
        // Kept for a look by eye when a folder is named.
        const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
        // With the variable unset or empty no picture is made. mkpath also succeeds for a folder
        // that already exists, and if it fails the picture is skipped without failing the test.
        if (!folder.isEmpty() && QDir().mkpath(folder))
            panel->grab().save(folder + QLatin1Char('/') + QLatin1String(c.type) + QStringLiteral("-panel.png"));
    }
}

// The fields a preset sets, with and without an orientation.
struct OrientedFields
{
    // Each field starts at -1, a value neither preset below uses, so a field that applyPreset
    // skips shows up as a mismatch.
    int given = -1;
    int orientation = -1;
    int equationForm = -1;
    int avoidFractions = -1;
    int centerAtOrigin = -1;
    int untouched = -1;
};
struct UnorientedFields
{
    // Has no orientation member at all, so applyPreset must compile for such a type as well as
    // run.
    int given = -1;
    int equationForm = -1;
    int avoidFractions = -1;
    int centerAtOrigin = -1;
    int untouched = -1;
};

// The fields every equation panel has, after `preset`.
template <class Fields>
void expectPresetFields(const Fields& fields, const conicequationpanels::EquationPreset& preset)
{
    EXPECT_EQ(fields.given, preset.given);
    EXPECT_EQ(fields.equationForm, preset.form);
    EXPECT_EQ(fields.avoidFractions, preset.avoid);
    EXPECT_EQ(fields.centerAtOrigin, preset.origin);
    // No preset has a value for this field, so anything but the starting -1 means a write went
    // astray.
    EXPECT_EQ(fields.untouched, -1);
}

TEST(ConicEquationPanelsTest, APresetSetsEachOfItsFieldsAndOnlyThose)
{
    // The two presets differ in every position, so a field that got the same fixed value each time
    // would fail for at least one of them.
    const conicequationpanels::EquationPreset presets[] = {{3, 2, 1, 0, 1}, {0, 1, 0, 1, 0}};
    for (const conicequationpanels::EquationPreset& preset : presets) {
        OrientedFields oriented;
        conicequationpanels::applyPreset(oriented, preset);
        expectPresetFields(oriented, preset);
        EXPECT_EQ(oriented.orientation, preset.orientation);
        // The same preset, orientation value included, goes to the struct without that member, and
        // the shared fields must come out the same.
        UnorientedFields unoriented;
        conicequationpanels::applyPreset(unoriented, preset);
        expectPresetFields(unoriented, preset);
    }
}

} // namespace conicequationpanelstest
