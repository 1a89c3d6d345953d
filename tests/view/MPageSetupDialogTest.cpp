/*
 * These tests drive a real page setup dialog through its child widgets and compare the four
 * margins, the unit and the stored setting with expected values. The fixture's helpers look
 * widgets up by object name and handle margins as arrays in one fixed order, so a single
 * comparison covers all four sides. Changes arrive either by moving a combo box or by calling the
 * dialog's form notification directly. The remembered unit travels through QSettings, so it has to
 * be written before a dialog is constructed and read after one is closed.
 */
#include "model/OvForm.h"
#include "model/OvFormRegistry.h"
#include "support/SettingsSandbox.h"
#include "view/MPageSetupDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSettings>
#include <QVariant>

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

class PageSetupDialogTest : public ::testing::Test
{
protected:
    QComboBox* combo(MPageSetupDialog& dialog, const char* name)
    {
        auto* widget = dialog.findChild<QComboBox*>(QLatin1String(name));
        // ASSERT_NE needs a function returning void, so the lookup records a failure with the
        // widget's name instead.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Left, top, right, bottom.
    std::array<QDoubleSpinBox*, 4> margins(MPageSetupDialog& dialog)
    {
        std::array<QDoubleSpinBox*, 4> spins{};
        const std::array<const char*, 4> names = {"leftMargin", "topMargin", "rightMargin", "bottomMargin"};
        for (size_t i = 0; i < names.size(); ++i) {
            spins[i] = dialog.findChild<QDoubleSpinBox*>(QLatin1String(names[i]));
            EXPECT_NE(spins[i], nullptr) << names[i];
        }
        return spins;
    }

    // The numbers are in whichever unit the dialog shows at that moment, after the spin boxes have
    // rounded them.
    std::array<double, 4> values(MPageSetupDialog& dialog)
    {
        std::array<double, 4> result{};
        const auto spins = margins(dialog);
        for (size_t i = 0; i < spins.size(); ++i)
            result[i] = spins[i]->value();
        return result;
    }

    // A spin box clamps and rounds what it is given, so the wanted values must fit the range of
    // the unit now shown.
    void setValues(MPageSetupDialog& dialog, const std::array<double, 4>& wanted)
    {
        const auto spins = margins(dialog);
        for (size_t i = 0; i < spins.size(); ++i)
            spins[i]->setValue(wanted[i]);
    }

    // The result is an invalid QVariant when the key is absent, which differs from a stored 0.
    QVariant storedUnit() const { return QSettings().value(QLatin1String(MPageSetupDialog::kMarginUnitsKey)); }

    SettingsSandbox m_sandbox;
};

TEST_F(PageSetupDialogTest, MarginsTurnWithTheOrientationAndBackExactly)
{
    MPageSetupDialog dialog;
    // Four different values expose any wrong pairing of sides. They are exact in binary, so plain
    // equality works, and 0.125 survives only with at least three decimals.
    setValues(dialog, {1.25, 2.5, 3.75, 0.125});
    combo(dialog, "pageOrientation")->setCurrentIndex(MPageSetupDialog::Landscape);
    // A quarter turn clockwise: the old bottom is the new left.
    EXPECT_EQ(values(dialog), (std::array<double, 4>{0.125, 1.25, 2.5, 3.75}));
    combo(dialog, "pageOrientation")->setCurrentIndex(MPageSetupDialog::Portrait);
    EXPECT_EQ(values(dialog), (std::array<double, 4>{1.25, 2.5, 3.75, 0.125}));
}

TEST_F(PageSetupDialogTest, UnitChangeKeepsTheLengthWithoutClamping)
{
    struct Case
    {
        // The last row shows rounding: 0.001 inches is 0.00254 cm, shown as 0.003, and 0.003 /
        // 2.54 is 0.00118, which rounds back to 0.001.
        double inches;
        double centimetres;
    };
    // The largest margin in inches is the largest in centimetres too: no
    // conversion may clamp.
    const Case cases[] = {{1.0, 2.54}, {5.0, 12.7}, {10.0, 25.4}, {3.937, 10.0}, {0.0, 0.0}, {0.001, 0.003}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inches);
        MPageSetupDialog dialog;
        setValues(dialog, {c.inches, c.inches, c.inches, c.inches});
        combo(dialog, "unitsCombo")->setCurrentIndex(MPageSetupDialog::Centimeters);
        for (double v : values(dialog))
            EXPECT_DOUBLE_EQ(v, c.centimetres);
        EXPECT_DOUBLE_EQ(margins(dialog)[0]->maximum(), 25.4);
        // Going back, 25.4 must be converted before the maximum drops to 10; clamped first, it
        // would end as 10 / 2.54 = 3.937.
        combo(dialog, "unitsCombo")->setCurrentIndex(MPageSetupDialog::Inches);
        for (double v : values(dialog))
            EXPECT_DOUBLE_EQ(v, c.inches);
        EXPECT_DOUBLE_EQ(margins(dialog)[0]->maximum(), 10.0);
    }
}

TEST_F(PageSetupDialogTest, RepeatedNotificationsNeitherConvertNorTurnTwice)
{
    MPageSetupDialog dialog;
    setValues(dialog, {1.0, 2.0, 3.0, 4.0});
    combo(dialog, "unitsCombo")->setCurrentIndex(MPageSetupDialog::Centimeters);
    combo(dialog, "pageOrientation")->setCurrentIndex(MPageSetupDialog::Landscape);
    // Now 10.16, 2.54, 5.08, 7.62: converted once and turned once. A second conversion would make
    // the 2.54 into 6.4516.
    const auto shown = values(dialog);
    OvForm* form = findRegisteredForm(&dialog);
    ASSERT_NE(form, nullptr);
    // The form layer may pass on a change the widget already reported.
    dialog.formWidgetChanged(form->findWidget(QStringLiteral("unitsCombo")), MPageSetupDialog::Centimeters);
    dialog.formWidgetChanged(form->findWidget(QStringLiteral("pageOrientation")), MPageSetupDialog::Landscape);
    EXPECT_EQ(values(dialog), shown);
    // A real change through the form layer still converts.
    dialog.formWidgetChanged(form->findWidget(QStringLiteral("unitsCombo")), MPageSetupDialog::Inches);
    // The top margin holds the old left one since the turn, so 2.54 cm reads as 1 inch.
    EXPECT_DOUBLE_EQ(values(dialog)[1], 1.0);
}

TEST_F(PageSetupDialogTest, UnitIsReadAtStartAndStoredOnlyOnOk)
{
    struct Case
    {
        const char* what;
        // An empty optional means that the key is absent, before the dialog here and afterwards in
        // storedAfter.
        std::optional<QVariant> stored;
        int openingUnit;
        int chosenUnit;
        bool accepted;
        std::optional<int> storedAfter;
    };
    const Case cases[] = {
        {"centimetres remembered, inches chosen, cancelled", QVariant(1), 1, 0, false, 1},
        {"centimetres remembered, inches chosen, OK", QVariant(1), 1, 0, true, 0},
        {"nothing remembered, centimetres chosen, cancelled", std::nullopt, 0, 1, false, std::nullopt},
        {"nothing remembered, centimetres chosen, OK", std::nullopt, 0, 1, true, 1},
        {"a value the combo lacks reads as inches", QVariant(7), 0, 0, true, 0},
        {"text reads as inches", QVariant(QStringLiteral("cm")), 0, 1, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one store, so the 0 left by the second would otherwise spoil the third,
        // which expects no key.
        QSettings().remove(QLatin1String(MPageSetupDialog::kMarginUnitsKey));
        if (c.stored)
            QSettings().setValue(QLatin1String(MPageSetupDialog::kMarginUnitsKey), *c.stored);
        {
            // The inner scope destroys the dialog before the store is read, so a write made during
            // destruction would be noticed too.
            MPageSetupDialog dialog;
            EXPECT_EQ(combo(dialog, "unitsCombo")->currentIndex(), c.openingUnit);
            // The range is that of the unit shown from the start.
            EXPECT_DOUBLE_EQ(margins(dialog)[2]->maximum(), c.openingUnit == 1 ? 25.4 : 10.0);
            combo(dialog, "unitsCombo")->setCurrentIndex(c.chosenUnit);
            if (c.accepted)
                dialog.accept();
            else
                dialog.reject();
        }
        const QVariant after = storedUnit();
        if (c.storedAfter) {
            EXPECT_EQ(after.toInt(), *c.storedAfter);
        } else {
            // Checking toInt() would not do here, since a missing value also converts to 0, the
            // index for inches.
            EXPECT_FALSE(after.isValid());
        }
    }
}

} // namespace
