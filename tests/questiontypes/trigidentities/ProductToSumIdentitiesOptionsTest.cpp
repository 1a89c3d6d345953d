// The options panel of the product-to-sum type: its texts, the rule that
// ties units, arguments and the positive-argument box to the complexity,
// the presets, and the variant's panel.

#include "model/OvForm.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/trigidentities/MProductToSumIdentitiesGenerator.h"
#include "questiontypes/trigidentities/MProductToSumIdentitiesOptions.h"
#include "questiontypes/trigidentities/MProductToSumIdentitiesVariants.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

// Named: the suite's sources share one unity build.
namespace producttosumpaneltest {

using Panel = MProductToSumIdentitiesOptions;
using Fields = MProductToSumIdentitiesOptionFields;

// Looks a control up by its Qt object name and its class; null comes back when either does not
// match, so W has to be given for anything but a radio button.
template <class W = QRadioButton>
W* control(Panel& panel, const char* name)
{
    return panel.findChild<W*>(QLatin1String(name));
}

// What the controls show once the rule has run.
struct Shown
{
    const char* unitChecked;
    bool unitsEnabled;
    const char* angleChecked;
    bool anglesEnabled;
    bool positiveChecked;
    bool positiveEnabled;
    const char* complexityChecked;
};

// Compares the whole panel in one call. The checks are expectations, not assertions, so one wrong
// control does not hide the others. Naming the checked button of a group is enough, as Qt radio
// buttons with the same parent exclude each other by default.
void expectShown(Panel& panel, const Shown& shown)
{
    EXPECT_TRUE(control(panel, shown.unitChecked)->isChecked()) << shown.unitChecked;
    EXPECT_EQ(control<QGroupBox>(panel, "unitsGroupBox")->isEnabled(), shown.unitsEnabled);
    EXPECT_TRUE(control(panel, shown.angleChecked)->isChecked()) << shown.angleChecked;
    EXPECT_EQ(control<QGroupBox>(panel, "anglesGroupBox")->isEnabled(), shown.anglesEnabled);
    EXPECT_EQ(control<QCheckBox>(panel, "positiveArgumentsOnly")->isChecked(), shown.positiveChecked);
    EXPECT_EQ(control<QCheckBox>(panel, "positiveArgumentsOnly")->isEnabled(), shown.positiveEnabled);
    EXPECT_TRUE(control(panel, shown.complexityChecked)->isChecked()) << shown.complexityChecked;
}

TEST(ProductToSumOptionsTest, ANewPanelShowsItsDefaultsUnderTheRule)
{
    MProductToSumIdentitiesGenerator set;
    Panel& panel = *set.options();
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Product-to-Sum and Sum-to-Product Identities"));
    EXPECT_EQ(control(panel, "exactValue")->text(),
              QStringLiteral("Find the exact value of a sum, difference, or product"));
    EXPECT_EQ(control<QCheckBox>(panel, "positiveArgumentsOnly")->text(),
              QStringLiteral("Only positive function arguments in answer"));
    // Loading alone fills the controls from the members. The optionsChanged call below then
    // applies the rule, which is what disables the units box for product to sum.
    panel.updateData(false);
    threadSrand(2);
    panel.optionsChanged();
    expectShown(panel, {"degrees", false, "eitherNumericOrAlgebraic", true, true, true, "productToSum"});
    EXPECT_EQ(panel.m_nUnits, Fields::Degrees);
}

TEST(ProductToSumOptionsTest, ExactValuesEnableUnitsAndFixTheArguments)
{
    MProductToSumIdentitiesGenerator set;
    Panel& panel = *set.options();
    panel.updateData(false);
    threadSrand(2);
    // As showing the panel does: the rule holds before the first click.
    panel.optionsChanged();
    // The new panel starts with either kind of argument and the positive box checked, so the click
    // has to change both: numeric arguments, box cleared, and both locked.
    control(panel, "exactValue")->click();
    expectShown(panel, {"degrees", true, "numeric", false, false, false, "exactValue"});
    // The rule has to reach the members too, because questions are made from them and not from the
    // controls.
    EXPECT_EQ(panel.m_nAngles, Fields::Numeric);
    EXPECT_FALSE(panel.m_bPositiveArgumentsOnly);
    control(panel, "radians")->click();
    EXPECT_EQ(panel.m_nUnits, Fields::Radians);
    // Leaving exact values loses the units choice.
    for (const char* other : {"sumToProduct", "productToSum"}) {
        // Each pass returns to exact values and chooses radians again, since leaving has just
        // reset the units to degrees.
        control(panel, "exactValue")->click();
        control(panel, "radians")->click();
        control(panel, other)->click();
        // The rule unlocks the arguments and the positive box but does not bring back their
        // earlier values: numeric stays chosen and the box stays cleared.
        expectShown(panel, {"degrees", false, "numeric", true, false, true, other});
        EXPECT_EQ(panel.m_nUnits, Fields::Degrees);
    }
}

TEST(ProductToSumOptionsTest, PresetsEndUnderTheRule)
{
    // The expected controls and the expected members for one preset. The fields are listed as
    // positive arguments, units, angles, complexity, so {false, 1, 0, 2} for "hard" means radians,
    // numeric arguments and an exact value.
    struct Row
    {
        const char* button;
        Shown shown;
        Fields fields;
    };
    const Row rows[] = {
        {"easy", {"degrees", false, "algebraic", true, false, true, "productToSum"}, {false, 0, 1, 0}},
        {"medium", {"degrees", false, "numeric", true, true, true, "sumToProduct"}, {true, 0, 0, 1}},
        {"hard", {"radians", true, "numeric", false, false, false, "exactValue"}, {false, 1, 0, 2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        // A new panel for each preset, so none of them can pass on values left by the one before.
        MProductToSumIdentitiesGenerator set;
        Panel& panel = *set.options();
        panel.updateData(false);
        threadSrand(2);
        // optionsChanged is not called here, so the preset has to apply the rule itself. For
        // "hard" that means enabled units and locked arguments straight after the click.
        control<QPushButton>(panel, row.button)->click();
        expectShown(panel, row.shown);
        EXPECT_EQ(panel.m_bPositiveArgumentsOnly, row.fields.m_bPositiveArgumentsOnly);
        EXPECT_EQ(panel.m_nUnits, row.fields.m_nUnits);
        EXPECT_EQ(panel.m_nAngles, row.fields.m_nAngles);
        EXPECT_EQ(panel.m_nComplexity, row.fields.m_nComplexity);
    }
}

TEST(ProductToSumOptionsTest, TheVariantOpensOnSumToProduct)
{
    std::unique_ptr<CObject> made(MSumToProductIdentitiesGenerator::classRecord.createObject());
    auto* variant = dynamic_cast<MProductToSumIdentitiesGenerator*>(made.get());
    ASSERT_NE(variant, nullptr);
    Panel& panel = *variant->options();
    panel.updateData(false);
    // The checked button comes from the variant's starting complexity, as nothing has been clicked
    // or set since it was created.
    EXPECT_TRUE(control(panel, "sumToProduct")->isChecked());

    // Kept for a look by eye when a folder is named.
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder)) {
        // With a fixed seed, any random content in the pictures repeats from run to run, so two
        // sets can be compared.
        threadSrand(7);
        panel.optionsChanged();
        panel.grab().save(folder + QStringLiteral("/product-to-sum-panel.png"));
        // Switches to exact values, so the second picture shows the units enabled and the
        // arguments locked, the reverse of the first.
        control<QPushButton>(panel, "hard")->click();
        panel.grab().save(folder + QStringLiteral("/product-to-sum-panel-hard.png"));
    }
}

} // namespace producttosumpaneltest
