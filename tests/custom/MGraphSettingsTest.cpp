/*
 * Exercises MGraphSettings, the stored description of a graph's plane, through its setters, its
 * form controls, its archive record and the graphs it makes. Most tests write values into plain
 * control records and then report the changed record by hand. One test binds the records to real
 * Qt widgets, so that the reports arrive through signals. Sizes are stored in twips, 1440 to the
 * inch, while the form shows inches or centimetres at two decimals, and many expected numbers
 * depend on that rounding. Whole states are compared as serialized bytes, which covers each stored
 * field at once.
 */
#include "custom/MGraphSettings.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/OvWidget.h"
#include "graphs/MGeometryGraph.h"
#include "support/ArchiveTestSupport.h"
#include "support/SettingsSandbox.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>

namespace graphsettingstest {

// Twips in one centimetre, about 566.93. Multiplying a shown centimetre value by it gives the
// stored size, so 5.08 cm is 2880 twips.
constexpr double kCm = 1440.0 / 2.54;

// The 18 form records of a window, unbound, with the ranges and items the
// windows give their controls.
struct ControlRecords
{
    // The names matter when the records are bound to widgets: bindTree is given only a root
    // widget, and the widgets there carry these same object names.
    OvDoubleSpinBox width{"physicalWidth"};
    OvDoubleSpinBox height{"physicalHeight"};
    OvComboBox units{"physicalUnits"};
    OvPushButton bigger{"bigger"};
    OvPushButton smaller{"smaller"};
    OvPushButton reset{"resetPhysicalSize"};
    OvSpinBox xMin{"xMin"};
    OvSpinBox xMax{"xMax"};
    OvComboBox xUnits{"xUnits"};
    OvSpinBox yMin{"yMin"};
    OvSpinBox yMax{"yMax"};
    OvComboBox yUnits{"yUnits"};
    OvPushButton presets{"logicalSizePresets"};
    OvCheckBox labelAxes{"labelAxes"};
    OvCheckBox labelScale{"labelScale"};
    OvCheckBox drawGrid{"drawGrid"};
    OvCheckBox fractional{"fractionalGridlines"};
    OvCheckBox square{"squareAspectRatio"};

    ControlRecords()
    {
        // These limits are what stops the bigger and smaller steps at 99.0 and 0.1. The casts give
        // the braced list one element type, which the loop needs to deduce it.
        for (OvWidget* size : {static_cast<OvWidget*>(&width), static_cast<OvWidget*>(&height)})
            size->setRange(0.1, 99.0);
        for (OvWidget* range : {static_cast<OvWidget*>(&xMin), static_cast<OvWidget*>(&xMax),
                                static_cast<OvWidget*>(&yMin), static_cast<OvWidget*>(&yMax)})
            range->setRange(-100000, 100000);
        // The index in this box is the unit code used throughout the tests: 0 is inches, 1 is
        // centimetres.
        units.addItem("inches");
        units.addItem("cm");
        units.setCurrentIndex(0);
        for (OvWidget* axis : {static_cast<OvWidget*>(&xUnits), static_cast<OvWidget*>(&yUnits)}) {
            // The order is significant, because a stored unit kind is the index plus one: Decimal
            // is 1, Degrees 2 and Radians 3.
            axis->addItem("Decimal");
            axis->addItem("Degrees");
            axis->addItem("Radians");
            axis->setCurrentIndex(0);
        }
    }

    // Filled by position, so the order here must follow the member order of
    // MGraphSettingsControls. The result points into this object, which therefore has to outlive
    // any settings it is given to.
    MGraphSettingsControls controls()
    {
        return {&width, &height, &units, &bigger, &smaller, &reset, &xMin, &xMax, &xUnits, &yMin, &yMax, &yUnits,
                &presets, &labelAxes, &labelScale, &drawGrid, &fractional, &square};
    }
};

// Settings bound to unbound records, as a window driven through its form.
struct BoundSettings
{
    // Declared first so that it is destroyed last: the settings hold pointers to these records,
    // and the spy watches the settings.
    ControlRecords records;
    MGraphSettings settings;
    QSignalSpy changed{&settings, &MGraphSettings::changedByUser};

    explicit BoundSettings(double standard = 2.0)
    {
        // The standard size is given in inches, unlike setPhysicalSize, which takes twips. A
        // standard of 1.3 resets to 1872.
        settings.setStandardSize(standard, standard);
        settings.setControls(records.controls());
        // Setting the controls is followed by an explicit refresh, so each test starts with the
        // boxes showing the stored fields.
        settings.updateControls();
    }
    // A user's pick in the units box, as the form host reports it.
    void chooseUnits(int index)
    {
        // The box has to change before the report, since the report names only the record and the
        // new index is read from it.
        records.units.setCurrentIndex(index);
        EXPECT_TRUE(settings.handleControlChange(&records.units));
    }
};

// Serializes a copy because serialize also loads and so cannot be called on a const object.
// Copying carries every recorded field, so equal byte arrays mean equal records.
QByteArray recordOf(const MGraphSettings& settings)
{
    MGraphSettings copy(settings);
    return storeToBytes([&](CArchive& ar) { copy.serialize(ar); });
}

// The stored record as plain values, so a test can write versions and contents that the setters
// would not produce. The defaults describe the same plane as a newly made MGraphSettings.
struct RawRecord
{
    int32_t version = 1;
    double width = 2880;
    double height = 2880;
    // The first entry is xMin and the last is yUnitKind.
    int32_t ints[6] = {-8, 8, -8, 8, 1, 1};
    // Name of the x axis, name of the y axis, then the graph's name.
    const char* names[3] = {"x", "y", ""};
    // Runs from labelAxes to noFractionalGridlines. They are integers, not booleans, and a value
    // such as 7 is kept as it is.
    int32_t options[5] = {1, 1, 0, 1, 0};
};

// The order of these writes is the record format itself. It has to match what
// MGraphSettings::serialize reads, or the round trip test fails.
QByteArray writeRaw(const RawRecord& r)
{
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(r.version);
        ar.writeDouble(r.width);
        ar.writeDouble(r.height);
        for (int32_t v : r.ints)
            ar.writeInt(v);
        for (const char* name : r.names)
            ar.writeString(CString(name));
        for (int32_t v : r.options)
            ar.writeInt(v);
    });
}

// Takes the bytes by value because the archive wants a pointer to a modifiable array. The caller's
// array stays untouched, and temporaries such as whole.left(cut) can be passed.
void loadBytes(MGraphSettings& settings, QByteArray bytes)
{
    CArchive ar(&bytes, CArchive::Load);
    settings.serialize(ar);
}

TEST(MGraphSettingsTest, DefaultsAreATwoInchPlaneFromMinusEightToEight)
{
    const MGraphSettings s;
    EXPECT_EQ(s.physicalWidth(), 2880.0);
    EXPECT_EQ(s.physicalHeight(), 2880.0);
    EXPECT_EQ((std::vector<int>{s.xMin(), s.xMax(), s.yMin(), s.yMax(), s.xUnitKind(), s.yUnitKind()}),
              (std::vector<int>{-8, 8, -8, 8, 1, 1}));
    EXPECT_EQ(QString(s.xAxisName().data()), "x");
    EXPECT_EQ(QString(s.yAxisName().data()), "y");
    EXPECT_TRUE(s.graphName().isEmpty());
    // Listed in the order in which setAxisOptions takes its arguments, which differs from the
    // order of the check boxes in the form.
    EXPECT_EQ((std::vector<int>{s.labelAxes(), s.drawGrid(), s.squareAspectRatio(), s.labelScale(),
                                s.noFractionalGridlines()}),
              (std::vector<int>{1, 1, 0, 1, 0}));
}

TEST(MGraphSettingsTest, SwitchingUnitsConvertsOnlyWhatIsShown)
{
    struct Case
    {
        double twips;
        double inches;
        double centimetres;
    };
    // In the second case 1.3 inches is 3.302 cm, which shows as 3.30. It is the one case where the
    // shown centimetres no longer equal the stored size.
    for (const Case c : {Case{2880, 2.0, 5.08}, Case{1872, 1.3, 3.30}, Case{1440 * 10.0, 10.0, 25.4}}) {
        SCOPED_TRACE(c.inches);
        BoundSettings b;
        b.settings.setPhysicalSize(c.twips, c.twips);
        b.settings.updateControls();
        EXPECT_DOUBLE_EQ(b.records.width.doubleValue(), c.inches);
        b.chooseUnits(1);
        EXPECT_DOUBLE_EQ(b.records.width.doubleValue(), c.centimetres);
        EXPECT_DOUBLE_EQ(b.records.height.doubleValue(), c.centimetres);
        // Compared exactly on purpose. Storing the shown 3.30 cm back would give about 1870.87
        // twips instead of 1872, so a switch must not write to the fields.
        EXPECT_EQ(b.settings.physicalWidth(), c.twips);
        EXPECT_EQ(b.settings.physicalHeight(), c.twips);
        EXPECT_EQ(b.changed.count(), 0);
    }
}

TEST(MGraphSettingsTest, TheNextSizeEditAfterAUnitsSwitchRereadsOnlyThatControl)
{
    BoundSettings b;
    b.settings.setPhysicalSize(1872, 1872);
    b.settings.updateControls();
    b.chooseUnits(1); // 1.3 inches shows as 3.30 cm
    EXPECT_TRUE(b.settings.handleControlChange(&b.records.width));
    // Reporting the width reads the rounded 3.30 cm and stores about 1870.87 twips. The height box
    // shows 3.30 too, but it was not edited, so its 1872 must survive; rereading both would shift
    // it.
    EXPECT_NEAR(b.settings.physicalWidth(), 3.30 * kCm, 1e-9);
    EXPECT_EQ(b.settings.physicalHeight(), 1872.0);
    EXPECT_EQ(b.changed.count(), 1);
}

TEST(MGraphSettingsTest, StepsShowRoundedClampedValuesAndStoreThem)
{
    struct Case
    {
        double startInches;
        int units;
        bool enlarge;
        std::vector<double> shown;
    };
    // Enlarging multiplies by 1.1 and shrinking divides by it, then the result is rounded to two
    // decimals: 2.42 becomes 2.662 and shows 2.66, while 2.0 / 1.1 is 1.818 and shows 1.82.
    // Repeated values show a step held at a limit.
    const Case cases[] = {
        {2.0, 0, true, {2.2, 2.42, 2.66}},
        {2.0, 0, false, {1.82, 1.65, 1.5}},
        {90.0, 0, true, {99.0, 99.0}},
        {0.11, 0, false, {0.1, 0.1}},
        {5.08, 1, true, {5.59, 6.15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startInches);
        BoundSettings b;
        b.chooseUnits(c.units);
        // The start value is in the chosen unit, so it goes in after the switch, which refreshes
        // the boxes from the stored size. It is not reported either: the settings still hold 2880,
        // so the expected results require a step to start from what the boxes show.
        b.records.width.setValue(c.startInches);
        b.records.height.setValue(c.startInches);
        const double factor = c.units == 0 ? 1440.0 : kCm;
        int emitted = 0;
        for (double expected : c.shown) {
            EXPECT_TRUE(b.settings.handleControlChange(c.enlarge ? &b.records.bigger : &b.records.smaller));
            // Every click emits once, even when the size is already at its limit and does not
            // move.
            EXPECT_EQ(b.changed.count(), ++emitted);
            EXPECT_DOUBLE_EQ(b.records.width.doubleValue(), expected);
            EXPECT_NEAR(b.settings.physicalWidth(), expected * factor, 1e-9);
            EXPECT_NEAR(b.settings.physicalHeight(), expected * factor, 1e-9);
        }
    }
}

TEST(MGraphSettingsTest, TwoInchesEnlargedThreeTimesStoreTheRoundedShownSizes)
{
    BoundSettings b;
    // These are 2.2, 2.42 and 2.66 inches times 1440. Without rounding, the third would be 2.662
    // inches, or 3833.28 twips.
    for (double twips : {3168.0, 3484.8, 3830.4}) {
        b.settings.bigger_clicked();
        EXPECT_NEAR(b.settings.physicalWidth(), twips, 1e-9);
    }
    EXPECT_EQ(b.changed.count(), 3);
}

TEST(MGraphSettingsTest, ResetRestoresTheStandardSizeInEitherUnit)
{
    struct Case
    {
        double standard;
        int units;
        double shown;
        double twips;
    };
    // The centimetre cases use standards that convert to exactly two decimals, 5.08 and 10.16, so
    // rounding the display loses nothing and the stored twips match the standard.
    for (const Case c : {Case{2.0, 1, 5.08, 2880}, Case{2.0, 0, 2.0, 2880}, Case{1.3, 0, 1.3, 1872},
                         Case{4.0, 1, 10.16, 5760}}) {
        SCOPED_TRACE(c.shown);
        BoundSettings b(c.standard);
        b.chooseUnits(c.units);
        b.records.width.setValue(7.5);
        // Moves only the width away from the standard. This edit emits a signal of its own, so the
        // count is taken afterwards to isolate the one from the reset.
        b.settings.handleControlChange(&b.records.width);
        const int before = b.changed.count();
        EXPECT_TRUE(b.settings.handleControlChange(&b.records.reset));
        EXPECT_EQ(b.changed.count(), before + 1);
        EXPECT_DOUBLE_EQ(b.records.width.doubleValue(), c.shown);
        EXPECT_DOUBLE_EQ(b.records.height.doubleValue(), c.shown);
        EXPECT_NEAR(b.settings.physicalWidth(), c.twips, 1e-6);
        EXPECT_NEAR(b.settings.physicalHeight(), c.twips, 1e-6);
    }
}

TEST(MGraphSettingsTest, PresetsSetTheRangesAndUnitsAndNothingElse)
{
    struct Case
    {
        int data;
        std::vector<int> fields; // xMin, xMax, xUnitKind, yMin, yMax, yUnitKind
    };
    // Ranges are whole numbers, so the radian presets round outwards: 3.14 becomes 4 and 6.28
    // becomes 7. Data outside 0 to 5 falls back to the plane from -8 to 8, the same as preset 1.
    const Case cases[] = {
        {0, {-5, 5, 1, -5, 5, 1}},       {1, {-8, 8, 1, -8, 8, 1}},     {2, {-180, 180, 2, -2, 2, 1}},
        {3, {-360, 360, 2, -2, 2, 1}},   {4, {-4, 4, 3, -2, 2, 1}},     {5, {-7, 7, 3, -2, 2, 1}},
        {-1, {-8, 8, 1, -8, 8, 1}},      {6, {-8, 8, 1, -8, 8, 1}},     {INT_MAX, {-8, 8, 1, -8, 8, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        BoundSettings b;
        // No preset uses these ranges, so a range left unset by the choice shows up. The size and
        // options also differ from the defaults, which reveals a preset that resets them.
        b.settings.setRanges(-1, 1, -3, 3);
        b.settings.setUnitKinds(2, 3);
        b.settings.setPhysicalSize(1000, 2000);
        b.settings.setAxisOptions(0, 0, 1, 0, 1);
        b.settings.updateControls();
        EXPECT_TRUE(b.settings.handleMenuChoice(&b.records.presets, c.data));
        const MGraphSettings& s = b.settings;
        EXPECT_EQ((std::vector<int>{s.xMin(), s.xMax(), s.xUnitKind(), s.yMin(), s.yMax(), s.yUnitKind()}),
                  c.fields);
        EXPECT_EQ(b.records.xMin.value(), c.fields[0]);
        EXPECT_EQ(b.records.xUnits.currentIndex(), c.fields[2] - 1);
        // A choice replaces six fields but is reported as a single change.
        EXPECT_EQ(b.changed.count(), 1);
        EXPECT_EQ(s.physicalWidth(), 1000.0);
        EXPECT_EQ(s.physicalHeight(), 2000.0);
        EXPECT_EQ((std::vector<int>{s.labelAxes(), s.drawGrid(), s.squareAspectRatio(), s.labelScale(),
                                    s.noFractionalGridlines()}),
                  (std::vector<int>{0, 0, 1, 0, 1}));
    }
}

TEST(MGraphSettingsTest, RecordEditsSetTheirFieldAndOtherRecordsAreRefused)
{
    BoundSettings b;
    ControlRecords& r = b.records;
    r.xMin.setValue(-30);
    r.xMax.setValue(-40); // no edit compares a minimum with its maximum
    r.yMin.setValue(2);
    r.yMax.setValue(9);
    r.xUnits.setCurrentIndex(2);
    // The box and the field have opposite senses: unchecking fractional gridlines sets
    // noFractionalGridlines to 1.
    r.fractional.setChecked(false);
    r.square.setChecked(true);
    r.labelAxes.setChecked(false);
    // All boxes are changed first and reported one at a time, each report emitting one signal. The
    // list type is spelled out because the records have different pointer types.
    for (OvWidget* record : std::initializer_list<OvWidget*>{&r.xMin, &r.xMax, &r.yMin, &r.yMax, &r.xUnits,
                                                             &r.fractional, &r.square, &r.labelAxes})
        EXPECT_TRUE(b.settings.handleControlChange(record));
    EXPECT_EQ(b.changed.count(), 8);
    const MGraphSettings& s = b.settings;
    EXPECT_EQ((std::vector<int>{s.xMin(), s.xMax(), s.yMin(), s.yMax(), s.xUnitKind()}),
              (std::vector<int>{-30, -40, 2, 9, 3}));
    EXPECT_EQ(s.noFractionalGridlines(), 1);
    EXPECT_EQ(s.squareAspectRatio(), 1);
    EXPECT_EQ(s.labelAxes(), 0);

    // The return value says whether the record belongs to the settings, not whether anything
    // changed. Here it is true with no signal.
    EXPECT_TRUE(b.settings.handleControlChange(&r.presets));
    EXPECT_EQ(b.changed.count(), 8) << "the presets button itself changes nothing";
    // Has the same name as the real xMin record but is another object, so being refused shows that
    // records are matched by address.
    OvSpinBox stranger("xMin");
    EXPECT_FALSE(b.settings.handleControlChange(&stranger));
    EXPECT_FALSE(b.settings.handleControlChange(nullptr));
    // Only the presets record accepts menu choices; another bound record is refused even with
    // valid data.
    EXPECT_FALSE(b.settings.handleMenuChoice(&r.bigger, 0));
    EXPECT_EQ(b.changed.count(), 8);
}

TEST(MGraphSettingsTest, UpdateControlsShowsTheFieldsAndKeepsUnknownUnitKinds)
{
    BoundSettings b;
    b.settings.setRanges(-3, 12, -1, 1);
    b.settings.setUnitKinds(3, 7);
    b.settings.setAxisOptions(0, 1, 1, 0, 0);
    // Kind 7 would need index 6, which the box lacks. Putting it on index 1 beforehand shows that
    // the refresh leaves the box alone, rather than falling back to the first entry.
    b.records.yUnits.setCurrentIndex(1);
    b.settings.updateControls();
    EXPECT_EQ(b.records.xMin.value(), -3);
    EXPECT_EQ(b.records.xMax.value(), 12);
    EXPECT_EQ(b.records.xUnits.currentIndex(), 2);
    EXPECT_EQ(b.records.yUnits.currentIndex(), 1) << "kind 7 has no entry";
    EXPECT_FALSE(b.records.labelAxes.isChecked());
    EXPECT_TRUE(b.records.drawGrid.isChecked());
    EXPECT_TRUE(b.records.square.isChecked());
    EXPECT_FALSE(b.records.labelScale.isChecked());
    EXPECT_TRUE(b.records.fractional.isChecked());
    EXPECT_EQ(b.changed.count(), 0);
    EXPECT_EQ(b.settings.yUnitKind(), 7);
}

TEST(MGraphSettingsTest, BoundWidgetsReportUserEditsButNotProgrammaticUpdates)
{
    // Owns the widgets below and is declared before the records and settings, so the widgets are
    // still alive while those are destroyed.
    QWidget root;
    auto* width = new QDoubleSpinBox(&root);
    width->setObjectName("physicalWidth");
    width->setRange(0.1, 99);
    auto* units = new QComboBox(&root);
    units->setObjectName("physicalUnits");
    units->addItems({"inches", "cm"});
    auto* xMin = new QSpinBox(&root);
    xMin->setObjectName("xMin");
    xMin->setRange(-1000, 1000);
    auto* fractional = new QCheckBox(&root);
    fractional->setObjectName("fractionalGridlines");
    auto* presets = new QPushButton(&root);
    presets->setObjectName("logicalSizePresets");
    ControlRecords records;
    QStringList missing;
    // Only these five records get widgets. The other thirteen stay unbound and still have to work
    // when the settings refresh them.
    for (OvWidget* record : std::initializer_list<OvWidget*>{&records.width, &records.units, &records.xMin,
                                                             &records.fractional, &records.presets})
        record->bindTree(&root, missing);
    ASSERT_TRUE(missing.isEmpty());

    MGraphSettings settings;
    settings.setStandardSize(2, 2);
    settings.setControls(records.controls());
    QSignalSpy changed(&settings, &MGraphSettings::changedByUser);
    settings.setPhysicalSize(4320, 2880);
    settings.setRanges(-6, 6, -8, 8);
    settings.setAxisOptions(1, 1, 0, 1, 1);
    // Qt widgets emit their change signals for values set by code as well, so an unchanged count
    // shows that a refresh is not mistaken for an edit.
    settings.updateControls();
    EXPECT_DOUBLE_EQ(width->value(), 3.0);
    EXPECT_EQ(xMin->value(), -6);
    EXPECT_FALSE(fractional->isChecked());
    EXPECT_EQ(changed.count(), 0);

    // Setting the widget directly stands in for typing. The signal travels through the bound
    // record to the settings, and 2.5 inches is stored as 3600 twips.
    width->setValue(2.5);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_DOUBLE_EQ(settings.physicalWidth(), 3600.0);
    units->setCurrentIndex(1);
    EXPECT_EQ(changed.count(), 1) << "a units switch changes no field";
    EXPECT_DOUBLE_EQ(width->value(), 6.35);
    xMin->setValue(-9);
    EXPECT_EQ(settings.xMin(), -9);
    // The refresh left the box unchecked, because noFractionalGridlines was 1. The click checks it
    // and clears the field.
    fractional->click();
    EXPECT_EQ(settings.noFractionalGridlines(), 0);
    EXPECT_EQ(changed.count(), 3);

    QMenu* menu = presets->menu();
    // Asserted, not merely expected, because the following lines dereference the menu and index
    // its actions.
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 6);
    const QStringList texts = {"\u00B15", "\u00B18", "\u00B1180\u00B0", "\u00B1360\u00B0", "\u00B1\u03C0",
                               "\u00B12\u03C0"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(menu->actions()[i]->text(), texts[i]);
        // The data of each entry is the code that handleMenuChoice takes, so position, text and
        // code have to stay in step.
        EXPECT_EQ(menu->actions()[i]->data().toInt(), i);
    }
    // Entry 4 is the plus or minus pi preset: x runs from -4 to 4 in radians and y from -2 to 2,
    // all in one signal.
    menu->actions()[4]->trigger();
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(settings.xMin(), -4);
    EXPECT_EQ(settings.xMax(), 4);
    EXPECT_EQ(settings.xUnitKind(), 3);
    EXPECT_EQ(settings.yMin(), -2);
    EXPECT_EQ(xMin->value(), -4);
}

TEST(MGraphSettingsTest, CopiesCarryTheFieldsButNeverTheControls)
{
    // A standard other than the usual 2.0 makes it visible, after the assignment, whose standard
    // size the target uses.
    BoundSettings b(1.3);
    b.settings.setRanges(-2, 20, 0, 5);
    b.settings.setPhysicalSize(100, 200);
    const MGraphSettings copy(b.settings);
    EXPECT_EQ(recordOf(copy), recordOf(b.settings));
    EXPECT_EQ(copy.controls().physicalWidth, nullptr);
    EXPECT_EQ(copy.parent(), nullptr);

    MGraphSettings other;
    other.setRanges(1, 2, 3, 4);
    // Assignment replaces the recorded fields only. What ties the target to its window, the
    // controls and the standard size, stays its own.
    b.settings = other;
    EXPECT_EQ(recordOf(b.settings), recordOf(other));
    EXPECT_EQ(b.settings.controls().physicalWidth, &b.records.width) << "the target keeps its controls";
    b.settings.resetPhysicalSize_clicked();
    EXPECT_NEAR(b.settings.physicalWidth(), 1.3 * 1440, 1e-9) << "and its standard size";

    const QByteArray before = recordOf(b.settings);
    MGraphSettings& self = b.settings;
    // Source and target are the same object here, so an assignment that cleared its fields before
    // reading them would fail.
    b.settings = self;
    EXPECT_EQ(recordOf(b.settings), before);
}

TEST(MGraphSettingsTest, RecordsRoundTripAsStoredEvenWhenAbsurd)
{
    RawRecord plain;
    RawRecord named;
    named.names[0] = "t";
    named.names[1] = "f(t)";
    named.names[2] = "Graph 1";
    named.options[2] = 1;
    named.options[4] = 1;
    // A negative width, a reversed x range, unit kinds 0 and 42 and an option of 7 must all
    // survive unchanged. Loading neither clamps nor rejects values; isDrawable judges them later.
    RawRecord absurd;
    absurd.width = -5;
    absurd.height = 0;
    absurd.ints[0] = 9;
    absurd.ints[1] = -9;
    absurd.ints[2] = INT_MIN;
    absurd.ints[3] = INT_MAX;
    absurd.ints[4] = 0;
    absurd.ints[5] = 42;
    absurd.options[0] = 7;
    RawRecord old = named;
    old.version = 0;
    for (const RawRecord& raw : {plain, named, absurd}) {
        const QByteArray bytes = writeRaw(raw);
        MGraphSettings loaded;
        loadBytes(loaded, bytes);
        // Comparing bytes also proves that saving corrects nothing.
        EXPECT_EQ(recordOf(loaded), bytes);
        EXPECT_EQ(loaded.physicalWidth(), raw.width);
        EXPECT_EQ(loaded.xMin(), raw.ints[0]);
        EXPECT_EQ(loaded.yUnitKind(), raw.ints[5]);
        EXPECT_EQ(QString(loaded.yAxisName().data()), QString(raw.names[1]));
        EXPECT_EQ(QString(loaded.graphName().data()), QString(raw.names[2]));
        EXPECT_EQ(loaded.labelAxes(), raw.options[0]);
        EXPECT_EQ(loaded.noFractionalGridlines(), raw.options[4]);
    }
    MGraphSettings fromOld;
    loadBytes(fromOld, writeRaw(old));
    // Version 0 has the same layout, and saving again writes version 1, which is why the expected
    // bytes come from the version 1 record.
    EXPECT_EQ(recordOf(fromOld), writeRaw(named)) << "version 0 reads like version 1";
}

TEST(MGraphSettingsTest, RefusedRecordsLeaveTheSettingsAsTheyWere)
{
    RawRecord source;
    // Differs from the default -8 and from the -50 in the refused records, so both a reset and a
    // partly applied load would be noticed.
    source.ints[0] = -3;
    MGraphSettings target;
    loadBytes(target, writeRaw(source));
    const QByteArray before = recordOf(target);

    // Version 1 is the newest one accepted, so 2 is the first that must throw.
    for (int32_t version : {2, 3, INT_MAX}) {
        RawRecord newer;
        newer.version = version;
        newer.ints[0] = -50;
        EXPECT_THROW(loadBytes(target, writeRaw(newer)), MLoadingFutureVersionException);
        EXPECT_EQ(recordOf(target), before);
    }
    RawRecord other;
    other.ints[0] = -50;
    const QByteArray whole = writeRaw(other);
    // Cuts near the start, further in and one byte short of the end. The last is the strictest: no
    // field may be assigned until the whole record has been read.
    for (int cut : {12, 30, int(whole.size()) - 1}) {
        EXPECT_ANY_THROW(loadBytes(target, whole.left(cut)));
        EXPECT_EQ(recordOf(target), before) << "cut at " << cut;
    }
}

TEST(MGraphSettingsTest, DrawablePlanesCarryTheSettings)
{
    MGraphSettings s;
    s.setRanges(-360, 360, -2, 2);
    s.setUnitKinds(2, 1);
    s.setPhysicalSize(4000, 1500);
    // makeGraph hands over a raw pointer that the caller has to delete, hence the unique_ptr.
    std::unique_ptr<MGeometryGraph> graph(s.makeGraph());
    EXPECT_EQ(graph->xMin(), -360);
    EXPECT_EQ(graph->yMax(), 2);
    EXPECT_EQ(graph->plotWidth(), 4000.0);
    EXPECT_EQ(graph->plotHeight(), 1500.0);
    EXPECT_EQ(graph->xUnitKind(), 2);
    EXPECT_GT(graph->elementCount(), 2) << "axes, gridlines and numbers";
}

TEST(MGraphSettingsTest, AbsurdRecordsDrawQuicklyAndUndrawableOnesGiveAnEmptyPlane)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        int xMin, xMax, yMin, yMax, xKind, yKind;
        double width, height;
        int square;
        bool drawable;
    };
    // Undrawable are empty or reversed ranges, unit kinds outside 1 to 3, and sizes that are zero,
    // negative, not finite or as large as 1e12. The full int range is drawable, although its span
    // of 4294967295 does not fit in an int, and so is a size of 1e-9.
    const Case cases[] = {
        {3, 3, -8, 8, 1, 1, 2880, 2880, 0, false},
        {8, -8, -8, 8, 1, 1, 2880, 2880, 1, false},
        {-8, 8, 5, 5, 1, 1, 2880, 2880, 0, false},
        {-8, 8, -8, 8, 0, 1, 2880, 2880, 0, false},
        {-8, 8, -8, 8, 1, 4, 2880, 2880, 0, false},
        {-8, 8, -8, 8, 1, 1, 0, 2880, 0, false},
        {-8, 8, -8, 8, 1, 1, 2880, -1, 1, false},
        {-8, 8, -8, 8, 1, 1, nan, 2880, 0, false},
        {-8, 8, -8, 8, 1, 1, 2880, inf, 0, false},
        {-8, 8, -8, 8, 1, 1, 1e12, 1e12, 0, false},
        {INT_MIN, INT_MAX, INT_MIN, INT_MAX, 1, 1, 2880, 2880, 0, true},
        {INT_MIN, INT_MAX, -1, 1, 2, 3, 2880, 2880, 1, true},
        {-3000000, 3000000, -2, 2, 3, 1, 72000, 72000, 0, true},
        {-1, 1, -5000000, 5000000, 1, 2, 72000, 72000, 1, true},
        {0, 1, 0, 1, 1, 1, 1e-9, 1e-9, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xMin << ".." << c.xMax << " " << c.yMin << ".." << c.yMax << " kinds "
                                        << c.xKind << "," << c.yKind << " size " << c.width << "x" << c.height);
        MGraphSettings s;
        s.setRanges(c.xMin, c.xMax, c.yMin, c.yMax);
        s.setUnitKinds(c.xKind, c.yKind);
        s.setPhysicalSize(c.width, c.height);
        s.setAxisOptions(1, 1, c.square, 1, 0);
        EXPECT_EQ(s.isDrawable(), c.drawable);
        // Bytes are compared because a NaN width never equals itself, while its stored bytes do.
        const QByteArray before = recordOf(s);
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<MGeometryGraph> graph(s.makeGraph());
        EXPECT_LT(timer.elapsed(), 2000);
        // An undrawable plane still yields a graph, an empty one, so callers get an object in
        // either case.
        ASSERT_TRUE(graph);
        EXPECT_EQ(recordOf(s), before) << "drawing keeps the stored values";
        if (c.drawable) {
            EXPECT_GE(graph->elementCount(), 2);
            // One gridline per unit would mean millions of elements for a range of 6000000, so the
            // spacing has to grow with the range.
            EXPECT_LT(graph->elementCount(), 5000);
        } else {
            EXPECT_EQ(graph->elementCount(), 0);
            EXPECT_EQ(graph->plotWidth(), 0.0);
        }
    }
}

TEST(MGraphSettingsTest, TheShownUnitIsReadOnOpeningAndStoredOnClosing)
{
    // Comes before anything touches QSettings, since the first check depends on finding no stored
    // choice.
    SettingsSandbox sandbox;
    ASSERT_TRUE(sandbox.isValid());
    {
        // The inner scope destroys this window before the next one is made, so the choice can
        // reach the second only through QSettings.
        BoundSettings first;
        first.settings.restorePhysicalUnitsChoice();
        EXPECT_EQ(first.records.units.currentIndex(), 0) << "inches when nothing is stored";
        // Not reported to the settings, so storing has to read the index from the box itself.
        first.records.units.setCurrentIndex(1);
        first.settings.storePhysicalUnitsChoice();
    }
    EXPECT_EQ(QSettings().value("Defaults/MarginUnits").toInt(), 1);
    BoundSettings second;
    second.settings.restorePhysicalUnitsChoice();
    EXPECT_EQ(second.records.units.currentIndex(), 1);
    second.settings.setPhysicalSize(2880, 2880);
    second.settings.updateControls();
    // The restored unit also governs later refreshes: 2880 twips now shows as 5.08 cm instead of
    // 2.0 inches.
    EXPECT_DOUBLE_EQ(second.records.width.doubleValue(), 5.08);
}

} // namespace graphsettingstest
