/*
 * Carries the settings of a coordinate plane between a stored record, a window's controls and a
 * drawn plane. The fields are the reference, with sizes in twips whatever unit the controls show.
 * Edits arrive by two routes, the Qt slots wired in setControls and the record-driven
 * handleControlChange and handleMenuChoice. Both update the fields and emit changedByUser, except
 * that a change of size unit only rewrites the numbers shown. In the other direction
 * updateControls fills the controls with signals blocked. Bind the controls first: presets,
 * scaling and reset reach the fields only through them.
 */
#include "custom/MGraphSettings.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/OvWidget.h"
#include "graphs/MGeometryGraph.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

#include <cmath>

namespace {

constexpr const char* kMarginUnitsKey = "Defaults/MarginUnits";
constexpr double kCentimetresPerInch = 2.54;
// The bigger button multiplies by this and the smaller one divides by it, so a press of each
// returns to the starting size, rounding aside: 2.0 to 2.2 to 2.0.
constexpr double kStep = 1.1;

// The limits are in the unit of their own axis. The units members are positions in the units box,
// one less than the stored unit kind: index 2 here becomes kind 3, radians.
struct PresetRow
{
    const char* text;
    int xMin;
    int xMax;
    int xUnitsIndex;
    int yMin;
    int yMax;
    int yUnitsIndex;
};

// The radian rows end at the whole numbers just beyond π and 2π.
constexpr PresetRow kPresets[MGraphSettings::kPresetCount] = {
    {"\u00B15", -5, 5, 0, -5, 5, 0},
    {"\u00B18", -8, 8, 0, -8, 8, 0},
    {"\u00B1180\u00B0", -180, 180, 1, -2, 2, 0},
    {"\u00B1360\u00B0", -360, 360, 1, -2, 2, 0},
    {"\u00B1\u03C0", -4, 4, 2, -2, 2, 0},
    {"\u00B12\u03C0", -7, 7, 2, -2, 2, 0},
};

// Zero is not a kind. A record holding 0 or 4 keeps that number but cannot be drawn, and
// updateControls leaves the units box alone for it.
bool knownUnitKind(int kind)
{
    return kind >= 1 && kind <= 3;
}

// Turns away NaN and infinity as well as zero and negative lengths. The upper limit itself passes:
// 50 inches is 72000 twips, so 72000 is accepted and 72001 is not.
bool drawableLength(double twips)
{
    return std::isfinite(twips) && twips > 0.0 && twips <= MGraphSettings::kMaxDrawableTwips;
}

// Sets a control without its bound widget telling anyone.
void setValueSilently(OvWidget* record, double value)
{
    if (!record)
        return;
    // The earlier state is put back instead of plain unblocking, so a caller that had already
    // blocked the record finds it still blocked.
    const bool wasBlocked = record->blockSignals(true);
    record->setValue(value);
    record->blockSignals(wasBlocked);
}

void setCheckedSilently(OvWidget* record, bool checked)
{
    if (!record)
        return;
    const bool wasBlocked = record->blockSignals(true);
    record->setChecked(checked);
    record->blockSignals(wasBlocked);
}

// Gives null for a null record, for one with no widget bound and for a widget of another class, so
// setControls simply skips that connection.
template <typename Widget>
Widget* boundWidget(OvWidget* record)
{
    return record ? qobject_cast<Widget*>(record->m_widget.data()) : nullptr;
}

} // namespace

MGraphSettings::MGraphSettings() = default;

// A QObject cannot be copied, so the base starts afresh and the assignment then replaces the
// default field values.
MGraphSettings::MGraphSettings(const MGraphSettings& other) : QObject(nullptr)
{
    *this = other;
}

// A new stored field must be added here too: loading fills a temporary and assigns it, so a field
// left out would be read and then dropped. Nothing is emitted and no control is refreshed; a bound
// window has to call updateControls afterwards.
MGraphSettings& MGraphSettings::operator=(const MGraphSettings& other)
{
    if (this == &other)
        return *this;
    m_physicalWidth = other.m_physicalWidth;
    m_physicalHeight = other.m_physicalHeight;
    m_xMin = other.m_xMin;
    m_xMax = other.m_xMax;
    m_yMin = other.m_yMin;
    m_yMax = other.m_yMax;
    m_xUnitKind = other.m_xUnitKind;
    m_yUnitKind = other.m_yUnitKind;
    m_xAxisName = other.m_xAxisName;
    m_yAxisName = other.m_yAxisName;
    m_graphName = other.m_graphName;
    m_labelAxes = other.m_labelAxes;
    m_drawGrid = other.m_drawGrid;
    m_squareAspectRatio = other.m_squareAspectRatio;
    m_labelScale = other.m_labelScale;
    m_noFractionalGridlines = other.m_noFractionalGridlines;
    return *this;
}

MGraphSettings::~MGraphSettings() = default;

void MGraphSettings::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(kRecordVersion);
        ar.writeDouble(m_physicalWidth);
        ar.writeDouble(m_physicalHeight);
        // Values are written without names, so their order is the format. This list and the
        // matching one in the loading half must change together, and a changed layout needs a new
        // version number.
        for (int value : {m_xMin, m_xMax, m_yMin, m_yMax, m_xUnitKind, m_yUnitKind})
            ar.writeInt(value);
        ar.writeString(m_xAxisName);
        ar.writeString(m_yAxisName);
        ar.writeString(m_graphName);
        for (int value : {m_labelAxes, m_drawGrid, m_squareAspectRatio, m_labelScale, m_noFractionalGridlines})
            ar.writeInt(value);
        return;
    }
    // Only a higher number is refused. A lower one is read with this same layout.
    if (ar.readInt() > kRecordVersion)
        throwFutureVersion();
    // Read into a copy first: a record cut short leaves these settings as
    // they were.
    MGraphSettings loaded;
    loaded.m_physicalWidth = ar.readDouble();
    loaded.m_physicalHeight = ar.readDouble();
    for (int* field : {&loaded.m_xMin, &loaded.m_xMax, &loaded.m_yMin, &loaded.m_yMax, &loaded.m_xUnitKind,
                       &loaded.m_yUnitKind})
        *field = ar.readInt();
    ar.readString(loaded.m_xAxisName);
    ar.readString(loaded.m_yAxisName);
    ar.readString(loaded.m_graphName);
    for (int* field : {&loaded.m_labelAxes, &loaded.m_drawGrid, &loaded.m_squareAspectRatio, &loaded.m_labelScale,
                       &loaded.m_noFractionalGridlines})
        *field = ar.readInt();
    *this = loaded;
}

void MGraphSettings::setPhysicalSize(double width, double height)
{
    m_physicalWidth = width;
    m_physicalHeight = height;
}

void MGraphSettings::setRanges(int xMin, int xMax, int yMin, int yMax)
{
    m_xMin = xMin;
    m_xMax = xMax;
    m_yMin = yMin;
    m_yMax = yMax;
}

void MGraphSettings::setUnitKinds(int x, int y)
{
    m_xUnitKind = x;
    m_yUnitKind = y;
}

// The options are kept as int, so a loaded value other than 0 or 1 is written back unchanged. The
// controls show any nonzero value as on, and a click on an option's box replaces its value with 0
// or 1.
void MGraphSettings::setAxisOptions(int labelAxes, int drawGrid, int squareAspectRatio, int labelScale,
                                    int noFractionalGridlines)
{
    m_labelAxes = labelAxes;
    m_drawGrid = drawGrid;
    m_squareAspectRatio = squareAspectRatio;
    m_labelScale = labelScale;
    m_noFractionalGridlines = noFractionalGridlines;
}

void MGraphSettings::setStandardSize(double width, double height)
{
    m_standardWidth = width;
    m_standardHeight = height;
}

// The comparisons are strict, so a range such as 3 to 3 counts as empty. The defaults pass: -8 to
// 8 on both axes, kind 1, and 2880 twips each way.
bool MGraphSettings::isDrawable() const
{
    return m_xMin < m_xMax && m_yMin < m_yMax && knownUnitKind(m_xUnitKind) && knownUnitKind(m_yUnitKind) &&
           drawableLength(m_physicalWidth) && drawableLength(m_physicalHeight);
}

MGeometryGraph* MGraphSettings::makeGraph() const
{
    auto* graph = new MGeometryGraph(m_graphName);
    // The plane divides by its ranges and spaces its gridlines by its sizes:
    // an empty or reversed window, an unknown unit kind (spaced a unit apart
    // whatever the range) or a size beyond paper would divide by zero or
    // fill memory with gridlines. Such a record keeps its values but draws
    // as a plane with nothing on it.
    if (!isDrawable())
        return graph;
    // Height goes before width here, the reverse of setPhysicalSize. Both are doubles, so the
    // compiler would not notice a swap.
    graph->setRanges(m_xMin, m_xMax, m_yMin, m_yMax, m_physicalHeight, m_physicalWidth);
    graph->setXAxisName(m_xAxisName);
    graph->setYAxisName(m_yAxisName);
    graph->buildAxes(m_labelAxes, m_drawGrid, m_squareAspectRatio, m_labelScale, m_xUnitKind, m_yUnitKind,
                     m_noFractionalGridlines);
    return graph;
}

// Twips in one unit of the size controls. With inches chosen a shown 2.0 becomes 2880; with
// centimetres a shown 5.08 gives the same 2880, at about 566.93 twips each.
double MGraphSettings::twipsFactor() const
{
    if (!m_controls.physicalUnits)
        return 1.0;
    return m_controls.physicalUnits->currentIndex() == 0 ? kTwipsPerInch : kTwipsPerCentimetre;
}

// Needed after showSize, which blocks the signals that would otherwise bring the new numbers to
// the fields. Reading back also makes the fields follow what the controls actually hold. A size
// without a control keeps its value.
void MGraphSettings::readPhysicalSizeFromControls()
{
    const double factor = twipsFactor();
    if (m_controls.physicalWidth)
        m_physicalWidth = m_controls.physicalWidth->doubleValue() * factor;
    if (m_controls.physicalHeight)
        m_physicalHeight = m_controls.physicalHeight->doubleValue() * factor;
}

// Reads both axes in one go, whichever of them changed. A missing control leaves its field as it
// was.
void MGraphSettings::readRangesFromControls()
{
    const auto read = [](OvWidget* minimum, OvWidget* maximum, OvWidget* units, int& low, int& high, int& kind) {
        if (minimum)
            low = minimum->value();
        if (maximum)
            high = maximum->value();
        if (units) {
            const int index = units->currentIndex();
            // A box with nothing selected reports -1. Such an index is ignored, so the axis keeps
            // its last kind.
            if (index >= 0 && index <= 2)
                kind = index + 1;
        }
    };
    read(m_controls.xMin, m_controls.xMax, m_controls.xUnits, m_xMin, m_xMax, m_xUnitKind);
    read(m_controls.yMin, m_controls.yMax, m_controls.yUnits, m_yMin, m_yMax, m_yUnitKind);
}

void MGraphSettings::showSize(double width, double height)
{
    setValueSilently(m_controls.physicalWidth, width);
    setValueSilently(m_controls.physicalHeight, height);
}

// Called once the box already stands at the new index, and takes the numbers shown to be in the
// other unit: 2.0 inches become 5.08 on a switch to centimetres. It must run once per change,
// because a second run would turn 5.08 into 12.90. The fields are left alone, as the length on
// paper is the same.
void MGraphSettings::convertShownUnits(int index)
{
    const double factor = index != 0 ? kCentimetresPerInch : 1.0 / kCentimetresPerInch;
    const double width = m_controls.physicalWidth ? m_controls.physicalWidth->doubleValue() : 0.0;
    const double height = m_controls.physicalHeight ? m_controls.physicalHeight->doubleValue() : 0.0;
    showSize(width * factor, height * factor);
}

// Scales the numbers shown, so the chosen unit does not matter. One step up from 2.0 inches shows
// 2.2 and stores 3168 twips. The callers emit changedByUser.
void MGraphSettings::scaleShownSize(double factor)
{
    const double width = m_controls.physicalWidth ? m_controls.physicalWidth->doubleValue() : 0.0;
    const double height = m_controls.physicalHeight ? m_controls.physicalHeight->doubleValue() : 0.0;
    showSize(width * factor, height * factor);
    readPhysicalSizeFromControls();
}

// The standard size is in inches, so it is converted to the unit on show before it is set: 2.0 is
// shown as 5.08 in centimetres, and reading that back stores 2880 twips.
void MGraphSettings::resetShownSize()
{
    const bool centimetres = m_controls.physicalUnits && m_controls.physicalUnits->currentIndex() == 1;
    const double factor = centimetres ? kCentimetresPerInch : 1.0;
    showSize(m_standardWidth * factor, m_standardHeight * factor);
    readPhysicalSizeFromControls();
}

// Reads the fields without changing them, so a stored value that a control cannot represent
// survives until that control is read again. The size unit comes from the units box, which should
// therefore be set first, or be changed later through convertShownUnits.
void MGraphSettings::updateControls()
{
    const bool centimetres = m_controls.physicalUnits && m_controls.physicalUnits->currentIndex() == 1;
    const double divisor = centimetres ? kTwipsPerCentimetre : kTwipsPerInch;
    showSize(m_physicalWidth / divisor, m_physicalHeight / divisor);

    const auto showAxis = [](OvWidget* minimum, OvWidget* maximum, OvWidget* units, int low, int high, int kind) {
        setValueSilently(minimum, low);
        setValueSilently(maximum, high);
        // An unknown kind has no entry: the box keeps what it shows.
        if (units && knownUnitKind(kind))
            units->setCurrentIndexSilently(kind - 1);
    };
    showAxis(m_controls.xMin, m_controls.xMax, m_controls.xUnits, m_xMin, m_xMax, m_xUnitKind);
    showAxis(m_controls.yMin, m_controls.yMax, m_controls.yUnits, m_yMin, m_yMax, m_yUnitKind);

    setCheckedSilently(m_controls.labelAxes, m_labelAxes != 0);
    setCheckedSilently(m_controls.labelScale, m_labelScale != 0);
    setCheckedSilently(m_controls.drawGrid, m_drawGrid != 0);
    // The box offers fractional gridlines while the field forbids them, so the sense is turned
    // round here and wherever the box is read.
    setCheckedSilently(m_controls.fractionalGridlines, m_noFractionalGridlines == 0);
    setCheckedSilently(m_controls.squareAspectRatio, m_squareAspectRatio != 0);
}

// An unknown preset gives an empty text here, while applyPreset puts the fallback row in its
// place.
QString MGraphSettings::presetText(int preset)
{
    if (preset < 0 || preset >= kPresetCount)
        return QString();
    return QString::fromUtf8(kPresets[preset].text);
}

// Fills the controls silently and then reads the fields back from them, so one choice gives a
// single changedByUser instead of one for each box. Preset 4 sets x to -4 to 4 with kind 3 and y
// to -2 to 2 with kind 1. A number outside the table, such as 9, gives -8 to 8 on both axes.
void MGraphSettings::applyPreset(int preset)
{
    const PresetRow& row = kPresets[(preset >= 0 && preset < kPresetCount) ? preset : kFallbackPreset];
    setValueSilently(m_controls.xMin, row.xMin);
    setValueSilently(m_controls.xMax, row.xMax);
    if (m_controls.xUnits)
        m_controls.xUnits->setCurrentIndexSilently(row.xUnitsIndex);
    setValueSilently(m_controls.yMin, row.yMin);
    setValueSilently(m_controls.yMax, row.yMax);
    if (m_controls.yUnits)
        m_controls.yUnits->setCurrentIndexSilently(row.yUnitsIndex);
    readRangesFromControls();
    Q_EMIT changedByUser();
}

// Earlier connections are not removed, so call this once for a set of widgets: a second call would
// run each slot twice, and a unit change would convert twice. The controls do not show the fields
// until updateControls is called.
void MGraphSettings::setControls(const MGraphSettingsControls& controls)
{
    m_controls = controls;
    const MGraphSettingsControls& c = m_controls;

    using DoubleSlot = void (MGraphSettings::*)(double);
    for (auto [record, slot] : {std::pair<OvWidget*, DoubleSlot>{c.physicalWidth, &MGraphSettings::physicalWidth_valueChanged},
                                {c.physicalHeight, &MGraphSettings::physicalHeight_valueChanged}}) {
        // Spin boxes and combo boxes send these signals for changes made by code as well as by the
        // user, which is why the other methods set them silently.
        if (auto* spin = boundWidget<QDoubleSpinBox>(record))
            connect(spin, &QDoubleSpinBox::valueChanged, this, slot);
    }
    using IntSlot = void (MGraphSettings::*)(int);
    for (auto [record, slot] : {std::pair<OvWidget*, IntSlot>{c.physicalUnits, &MGraphSettings::physicalUnits_currentIndexChanged},
                                {c.xUnits, &MGraphSettings::xUnits_currentIndexChanged},
                                {c.yUnits, &MGraphSettings::yUnits_currentIndexChanged}}) {
        if (auto* combo = boundWidget<QComboBox>(record))
            connect(combo, &QComboBox::currentIndexChanged, this, slot);
    }
    using PlainSlot = void (MGraphSettings::*)();
    for (auto [record, slot] : {std::pair<OvWidget*, PlainSlot>{c.bigger, &MGraphSettings::bigger_clicked},
                                {c.smaller, &MGraphSettings::smaller_clicked},
                                {c.resetPhysicalSize, &MGraphSettings::resetPhysicalSize_clicked}}) {
        // Older compilers cannot capture a structured binding.
        const PlainSlot handler = slot;
        if (auto* button = boundWidget<QAbstractButton>(record))
            connect(button, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    }
    for (auto [record, slot] : {std::pair<OvWidget*, IntSlot>{c.xMin, &MGraphSettings::xMin_valueChanged},
                                {c.xMax, &MGraphSettings::xMax_valueChanged},
                                {c.yMin, &MGraphSettings::yMin_valueChanged},
                                {c.yMax, &MGraphSettings::yMax_valueChanged}}) {
        if (auto* spin = boundWidget<QSpinBox>(record))
            connect(spin, &QSpinBox::valueChanged, this, slot);
    }
    using BoolSlot = void (MGraphSettings::*)(bool);
    for (auto [record, slot] : {std::pair<OvWidget*, BoolSlot>{c.labelAxes, &MGraphSettings::labelAxes_clicked},
                                {c.labelScale, &MGraphSettings::labelScale_clicked},
                                {c.drawGrid, &MGraphSettings::drawGrid_clicked},
                                {c.fractionalGridlines, &MGraphSettings::fractionalGridlines_clicked},
                                {c.squareAspectRatio, &MGraphSettings::squareAspectRatio_clicked}}) {
        // QAbstractButton sends clicked for a user's action but not for setChecked, so showing the
        // fields does not come back as an edit.
        if (auto* box = boundWidget<QAbstractButton>(record))
            connect(box, &QAbstractButton::clicked, this, slot);
    }

    if (c.logicalSizePresets) {
        // The record keeps the entries too, for a form driven through its
        // records (the choice then arrives as an item index).
        c.logicalSizePresets->m_menuEntries.clear();
        // Each entry carries its row number, the same number the menu actions hold as data, so
        // both routes hand applyPreset an index into the table.
        for (int i = 0; i < kPresetCount; ++i) {
            OvMenuEntry entry;
            entry.data = i;
            entry.text = presetText(i);
            c.logicalSizePresets->m_menuEntries.append(entry);
        }
        if (auto* button = boundWidget<QPushButton>(c.logicalSizePresets)) {
            // The button is made the parent because setMenu does not take ownership; the menu is
            // deleted with it.
            auto* menu = new QMenu(button);
            for (int i = 0; i < kPresetCount; ++i)
                menu->addAction(presetText(i))->setData(i);
            button->setMenu(menu);
            connect(menu, &QMenu::triggered, this, &MGraphSettings::LogicalPresetSize_clicked);
        }
    }
}

bool MGraphSettings::handleControlChange(OvWidget* record)
{
    // Controls that were not bound are null too, so without this test a null record would match
    // the first of them.
    if (!record)
        return false;
    const MGraphSettingsControls& c = m_controls;
    if (record == c.physicalWidth) {
        m_physicalWidth = record->doubleValue() * twipsFactor();
    } else if (record == c.physicalHeight) {
        m_physicalHeight = record->doubleValue() * twipsFactor();
    } else if (record == c.physicalUnits) {
        convertShownUnits(record->currentIndex());
        // Leaves before the signal below, since a new unit alters no field.
        return true;
    } else if (record == c.bigger) {
        scaleShownSize(kStep);
    } else if (record == c.smaller) {
        scaleShownSize(1.0 / kStep);
    } else if (record == c.resetPhysicalSize) {
        resetShownSize();
    } else if (record == c.xMin) {
        m_xMin = record->value();
    } else if (record == c.xMax) {
        m_xMax = record->value();
    } else if (record == c.yMin) {
        m_yMin = record->value();
    } else if (record == c.yMax) {
        m_yMax = record->value();
    } else if (record == c.xUnits || record == c.yUnits) {
        readRangesFromControls();
    } else if (record == c.labelAxes) {
        m_labelAxes = record->isChecked();
    } else if (record == c.labelScale) {
        m_labelScale = record->isChecked();
    } else if (record == c.drawGrid) {
        m_drawGrid = record->isChecked();
    } else if (record == c.fractionalGridlines) {
        m_noFractionalGridlines = !record->isChecked();
    } else if (record == c.squareAspectRatio) {
        m_squareAspectRatio = record->isChecked();
    } else if (record == c.logicalSizePresets) {
        // Its choice arrives through handleMenuChoice.
        return true;
    } else {
        return false;
    }
    Q_EMIT changedByUser();
    return true;
}

bool MGraphSettings::handleMenuChoice(OvWidget* record, int index)
{
    // The null test comes first for the same reason as in handleControlChange: an unbound presets
    // control would equal a null record.
    if (!record || record != m_controls.logicalSizePresets)
        return false;
    applyPreset(index);
    return true;
}

// Does nothing until the controls are bound. Without a stored choice the index is 0, inches.
void MGraphSettings::restorePhysicalUnitsChoice()
{
    if (m_controls.physicalUnits)
        m_controls.physicalUnits->setCurrentIndex(QSettings().value(QLatin1String(kMarginUnitsKey), 0).toInt());
}

// Saves the position in the box, not the name of the unit, so reordering the entries would change
// the meaning of choices already stored.
void MGraphSettings::storePhysicalUnitsChoice() const
{
    if (m_controls.physicalUnits)
        QSettings().setValue(QLatin1String(kMarginUnitsKey), m_controls.physicalUnits->currentIndex());
}

void MGraphSettings::physicalWidth_valueChanged(double value)
{
    m_physicalWidth = value * twipsFactor();
    Q_EMIT changedByUser();
}

void MGraphSettings::physicalHeight_valueChanged(double value)
{
    m_physicalHeight = value * twipsFactor();
    Q_EMIT changedByUser();
}

void MGraphSettings::physicalUnits_currentIndexChanged(int index)
{
    // Only what is shown changes: the plane keeps its size in twips.
    convertShownUnits(index);
}

void MGraphSettings::bigger_clicked()
{
    scaleShownSize(kStep);
    Q_EMIT changedByUser();
}

void MGraphSettings::smaller_clicked()
{
    scaleShownSize(1.0 / kStep);
    Q_EMIT changedByUser();
}

void MGraphSettings::resetPhysicalSize_clicked()
{
    resetShownSize();
    Q_EMIT changedByUser();
}

// Not compared with the maximum. Typing 10 while the maximum is 8 stores 10, and makeGraph gives
// an empty plane until the range is in order again; that lets the user change the two ends one
// after the other.
void MGraphSettings::xMin_valueChanged(int value)
{
    m_xMin = value;
    Q_EMIT changedByUser();
}

void MGraphSettings::xMax_valueChanged(int value)
{
    m_xMax = value;
    Q_EMIT changedByUser();
}

void MGraphSettings::yMin_valueChanged(int value)
{
    m_yMin = value;
    Q_EMIT changedByUser();
}

void MGraphSettings::yMax_valueChanged(int value)
{
    m_yMax = value;
    Q_EMIT changedByUser();
}

void MGraphSettings::xUnits_currentIndexChanged(int)
{
    readRangesFromControls();
    Q_EMIT changedByUser();
}

void MGraphSettings::yUnits_currentIndexChanged(int)
{
    readRangesFromControls();
    Q_EMIT changedByUser();
}

// Emits nothing itself, as applyPreset already does; a second signal would report one choice
// twice. A null action takes the fallback row.
void MGraphSettings::LogicalPresetSize_clicked(QAction* action)
{
    applyPreset(action ? action->data().toInt() : kFallbackPreset);
}

void MGraphSettings::labelAxes_clicked(bool checked)
{
    m_labelAxes = checked;
    Q_EMIT changedByUser();
}

void MGraphSettings::labelScale_clicked(bool checked)
{
    m_labelScale = checked;
    Q_EMIT changedByUser();
}

void MGraphSettings::drawGrid_clicked(bool checked)
{
    m_drawGrid = checked;
    Q_EMIT changedByUser();
}

void MGraphSettings::fractionalGridlines_clicked(bool checked)
{
    m_noFractionalGridlines = !checked;
    Q_EMIT changedByUser();
}

void MGraphSettings::squareAspectRatio_clicked(bool checked)
{
    m_squareAspectRatio = checked;
    Q_EMIT changedByUser();
}
