#include "model/OvForm.h"
#include "model/OvFormRegistry.h"
#include "prefs/MPreferencePageMargins.h"
#include "prefs/MPreferencesDlg.h"
#include "support/PreferencesTestSupport.h"
#include "support/SettingsSandbox.h"
#include "view/MarginConversions.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

using namespace MarginConversions;

class MarginsPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        edited.setDefaults();
    }

    std::unique_ptr<MPreferencePageMargins> makePage()
    {
        return std::make_unique<MPreferencePageMargins>(&edited, nullptr);
    }

    static QComboBox* combo(QWidget& page, const char* name)
    {
        auto* widget = page.findChild<QComboBox*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Left, top, right, bottom.
    static std::array<QDoubleSpinBox*, 4> boxes(QWidget& page)
    {
        std::array<QDoubleSpinBox*, 4> spins{};
        const std::array<const char*, 4> names = {"leftMargin", "topMargin", "rightMargin", "bottomMargin"};
        for (size_t i = 0; i < names.size(); ++i) {
            spins[i] = page.findChild<QDoubleSpinBox*>(QLatin1String(names[i]));
            EXPECT_NE(spins[i], nullptr) << names[i];
        }
        return spins;
    }

    static std::array<double, 4> shown(QWidget& page)
    {
        std::array<double, 4> values{};
        const auto spins = boxes(page);
        for (size_t i = 0; i < spins.size(); ++i)
            values[i] = spins[i]->value();
        return values;
    }

    std::array<int, 4> twips() const
    {
        const IntRect& m = edited.margins;
        return {m.left, m.top, m.right, m.bottom};
    }

    static void expectShown(QWidget& page, const std::array<double, 4>& wanted, const char* what)
    {
        const std::array<double, 4> values = shown(page);
        for (size_t i = 0; i < wanted.size(); ++i)
            EXPECT_NEAR(values[i], wanted[i], 1e-9) << what << " side " << i;
    }

    QVariant storedUnit() const { return QSettings().value(QLatin1String(kMarginUnitsKey)); }

    SettingsSandbox sandbox;
    PreferencesGuard guard;
    MPreferences edited;
};

TEST_F(MarginsPageTest, ConversionsTruncateWhatIsTypedWithoutLosingATwipToRounding)
{
    const struct
    {
        double shown;
        Unit unit;
        int twips;
    } cases[] = {
        {0.675, Inches, 972},     {0.35, Inches, 504},        {0.175, Inches, 252},   {8.0, Inches, 11520},
        {1.715, Centimeters, 972}, {1.714, Centimeters, 971}, {12.0, Centimeters, 6803}, {0.0, Centimeters, 0},
        {2.54, Centimeters, 1440}, {-0.35, Inches, -504},
    };
    for (const auto& c : cases)
        EXPECT_EQ(twipsFromShown(c.shown, c.unit), c.twips) << c.shown << " unit " << c.unit;
    // Every thousandth of an inch up to ten inches comes back as the twips it
    // names, without a twip lost to binary noise.
    for (int thousandths = 0; thousandths <= 10000; ++thousandths)
        ASSERT_EQ(twipsFromShown(thousandths / 1000.0, Inches), thousandths * 1440 / 1000) << thousandths;
    EXPECT_DOUBLE_EQ(shownFromTwips(972, Inches), 0.675);
    EXPECT_EQ(unitOfIndex(1), Centimeters);
    for (int stray : {-1, 0, 2, 99})
        EXPECT_EQ(unitOfIndex(stray), Inches) << stray;
}

TEST_F(MarginsPageTest, UnitsChangeWhatIsShownAndNeverTheStoredTwips)
{
    const auto page = makePage();
    expectShown(*page, {0.675, 0.4, 0.5, 0.3}, "inches");
    combo(*page, "unitsCombo")->setCurrentIndex(Centimeters);
    expectShown(*page, {1.714, 1.016, 1.27, 0.762}, "centimetres");
    EXPECT_EQ(twips(), (std::array<int, 4>{972, 576, 720, 432}));
    EXPECT_EQ(boxes(*page)[0]->maximum(), 20.0);
    EXPECT_EQ(boxes(*page)[1]->maximum(), 25.0);

    boxes(*page)[0]->setValue(12.0);
    EXPECT_EQ(edited.margins.left, 6803);
    combo(*page, "unitsCombo")->setCurrentIndex(Inches);
    EXPECT_NEAR(boxes(*page)[0]->value(), 4.724, 1e-9);
    EXPECT_EQ(edited.margins.left, 6803);
    EXPECT_EQ(boxes(*page)[0]->maximum(), 8.0);
    EXPECT_EQ(boxes(*page)[3]->maximum(), 10.0);
}

TEST_F(MarginsPageTest, TypedMarginsAreStoredInTwipsOfTheShownUnit)
{
    const struct
    {
        Unit unit;
        size_t side;
        double typed;
        int twips;
    } cases[] = {
        {Centimeters, 0, 1.715, 972}, {Centimeters, 1, 1.714, 971}, {Inches, 2, 0.35, 504}, {Inches, 3, 9.5, 13680},
    };
    for (const auto& c : cases) {
        edited.setDefaults();
        const auto page = makePage();
        combo(*page, "unitsCombo")->setCurrentIndex(c.unit);
        MPreferences expected = edited;
        std::array<int*, 4> fields = {&expected.margins.left, &expected.margins.top, &expected.margins.right,
                                      &expected.margins.bottom};
        *fields[c.side] = c.twips;
        boxes(*page)[c.side]->setValue(c.typed);
        EXPECT_TRUE(edited == expected) << "side " << c.side << " typed " << c.typed;
    }
}

TEST_F(MarginsPageTest, TurningThePaperTurnsTheMarginsAQuarterTurn)
{
    const auto page = makePage();
    QComboBox* orientation = combo(*page, "pageOrientation");
    orientation->setCurrentIndex(Landscape);
    expectShown(*page, {0.3, 0.675, 0.4, 0.5}, "landscape");
    EXPECT_EQ(twips(), (std::array<int, 4>{432, 972, 576, 720}));
    EXPECT_EQ(edited.defaultPageOrientation, MPreferences::kLandscape);
    // The form's change handler turns only when the orientation changes.
    auto* host = static_cast<OvFormHost*>(page.get());
    host->formWidgetChanged(findRegisteredForm(page.get())->findWidget(QStringLiteral("pageOrientation")), 0);
    EXPECT_EQ(twips(), (std::array<int, 4>{432, 972, 576, 720}));

    orientation->setCurrentIndex(Portrait);
    expectShown(*page, {0.675, 0.4, 0.5, 0.3}, "portrait");
    EXPECT_EQ(edited.defaultPageOrientation, MPreferences::kPortrait);

    // A margin longer than its new side allows is cut to that maximum.
    orientation->setCurrentIndex(Landscape);
    boxes(*page)[1]->setValue(9.5);
    orientation->setCurrentIndex(Portrait);
    EXPECT_EQ(boxes(*page)[0]->value(), 8.0);
    EXPECT_EQ(edited.margins.left, 11520);
}

TEST_F(MarginsPageTest, TenTurnsLeaveTheMarginsExactlyAsTheyWere)
{
    // Margins typed in each unit, so that their twips are no round inches.
    const struct
    {
        Unit unit;
        std::array<double, 4> typed;
    } cases[] = {
        {Inches, {0.675, 0.4, 0.5, 0.3}},
        {Inches, {1.333, 0.35, 2.777, 0.175}},
        {Centimeters, {1.714, 1.016, 1.27, 0.762}},
        {Centimeters, {2.5, 3.333, 0.999, 4.321}},
    };
    for (const auto& c : cases) {
        edited.setDefaults();
        const auto page = makePage();
        combo(*page, "unitsCombo")->setCurrentIndex(c.unit);
        const auto spins = boxes(*page);
        for (size_t i = 0; i < spins.size(); ++i)
            spins[i]->setValue(c.typed[i]);
        const std::array<int, 4> before = twips();
        QComboBox* orientation = combo(*page, "pageOrientation");
        for (int turn = 0; turn < 10; ++turn)
            orientation->setCurrentIndex(turn % 2 == 0 ? Landscape : Portrait);
        EXPECT_EQ(orientation->currentIndex(), Portrait);
        EXPECT_EQ(twips(), before) << "unit " << c.unit;
        // What is shown is the kept twips to the box's three decimals.
        std::array<double, 4> wanted{};
        for (size_t i = 0; i < wanted.size(); ++i)
            wanted[i] = QString::number(shownFromTwips(before[i], c.unit), 'f', 3).toDouble();
        expectShown(*page, wanted, c.unit == Inches ? "inches" : "centimetres");
    }
}

TEST_F(MarginsPageTest, PaperSizesMapToTheirCodes)
{
    const struct
    {
        int item;
        int code;
    } papers[] = {{0, MPreferences::kPaperLetter}, {1, MPreferences::kPaperA4}, {2, MPreferences::kPaperLegal}};
    for (const auto& paper : papers) {
        edited.setDefaults();
        edited.defaultPageSize = paper.code;
        const auto page = makePage();
        EXPECT_EQ(combo(*page, "paperSize")->currentIndex(), paper.item) << paper.code;
        combo(*page, "paperSize")->setCurrentIndex((paper.item + 1) % 3);
        EXPECT_EQ(edited.defaultPageSize, papers[(paper.item + 1) % 3].code);
    }
}

TEST_F(MarginsPageTest, RestoreDefaultsPutsBackPaperAndMarginsUnturnedAndKeepsTheUnit)
{
    edited.defaultPageSize = MPreferences::kPaperLegal;
    edited.numChoices = 3;
    const auto page = makePage();
    combo(*page, "unitsCombo")->setCurrentIndex(Centimeters);
    combo(*page, "pageOrientation")->setCurrentIndex(Landscape);
    boxes(*page)[2]->setValue(3.0);
    MPreferences expected = edited;
    MPreferences defaults;
    defaults.setDefaults();
    expected.margins = defaults.margins;
    expected.defaultPageSize = defaults.defaultPageSize;
    expected.defaultPageOrientation = defaults.defaultPageOrientation;
    page->restoreDefaults();
    EXPECT_TRUE(edited == expected);
    EXPECT_EQ(combo(*page, "pageOrientation")->currentIndex(), Portrait);
    EXPECT_EQ(combo(*page, "paperSize")->currentIndex(), 0);
    EXPECT_EQ(combo(*page, "unitsCombo")->currentIndex(), Centimeters);
    expectShown(*page, {1.714, 1.016, 1.27, 0.762}, "defaults in centimetres");
}

TEST_F(MarginsPageTest, TheUnitIsKeptOnlyWhenTheDialogIsAccepted)
{
    const QString file = sandbox.storeFile();
    const auto fileBytes = [&file] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    {
        MPreferencesDlg dialog;
        auto* page = qobject_cast<MPreferencePageMargins*>(dialog.page(int(MPreferencePageRow::Margins)));
        ASSERT_NE(page, nullptr);
        combo(*page, "unitsCombo")->setCurrentIndex(Centimeters);
        dialog.reject();
    }
    EXPECT_FALSE(storedUnit().isValid());
    EXPECT_TRUE(fileBytes().isEmpty());
    {
        MPreferencesDlg dialog;
        combo(*dialog.page(int(MPreferencePageRow::Margins)), "unitsCombo")->setCurrentIndex(Centimeters);
        dialog.accept();
    }
    EXPECT_EQ(storedUnit().toInt(), int(Centimeters));
    // The next opening shows centimetres; a stray stored unit reads as inches.
    {
        const auto page = makePage();
        EXPECT_EQ(combo(*page, "unitsCombo")->currentIndex(), Centimeters);
        expectShown(*page, {1.714, 1.016, 1.27, 0.762}, "reopened");
    }
    QSettings().setValue(QLatin1String(kMarginUnitsKey), 7);
    const auto page = makePage();
    EXPECT_EQ(combo(*page, "unitsCombo")->currentIndex(), Inches);
}

} // namespace
