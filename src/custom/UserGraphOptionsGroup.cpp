/*
 * Builds the group of graph options in two parallel forms. setupUi creates the Qt widgets, stores
 * them in the members of UserGraphOptionsUi and lays them out; addUserGraphOptionsRecords adds a
 * tree of OvWidget records with the same names, texts, ranges and start values. Ranges, check
 * boxes and combo items come from shared tables, while the other names and texts are written out
 * in both functions, so a change there has to be made twice. Both take the translation context
 * from the caller and look texts up as they run.
 */
#include "custom/UserGraphOptionsGroup.h"

#include "core/OvWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Ui = UserGraphOptionsUi;

// The size row's "× H" stays as it is in every language.
const char* const kTimesHeight = "\u00D7 H";
// Read with fromUtf8, so the compiler has to encode narrow literals as UTF-8.
const char* const kMinusSign = "\u2212";

// One whole-number box of the axis rows. The name serves as object name of the widget and as name
// of the record; the tool tip is source text, translated when the box is made.
struct RangeBox
{
    const char* name;
    const char* toolTip;
    int minimum;
    int maximum;
    int value;
};

// The order is fixed: setupUi takes rows 0 to 3 by index, and addAxis takes the pair starting at 0
// for x and at 2 for y. The min boxes stop at 0 and the max boxes start there, so a minimum cannot
// exceed its maximum, though both can be 0.
constexpr RangeBox kRanges[4] = {
    {"xMin", "The minimum value of x", -Ui::kRangeLimit, 0, -8},
    {"xMax", "The maximum value of x", 0, Ui::kRangeLimit, 8},
    {"yMin", "The minimum value of y", -Ui::kRangeLimit, 0, -8},
    {"yMax", "The maximum value of y", 0, Ui::kRangeLimit, 8},
};

struct CheckSpec
{
    const char* name;
    const char* text;
};

// Same order as the member pointers in setupUi, which pairs the two by index. The doubled "&&"
// shows as one "&"; a single one would mark a shortcut key.
constexpr CheckSpec kChecks[5] = {
    {"labelAxes", "Label axes x && y"},
    {"labelScale", "Label scales on axes"},
    {"drawGrid", "Draw grid"},
    {"fractionalGridlines", "Fractional gridlines"},
    {"squareAspectRatio", "Force 1:1 aspect ratio"},
};

// The first item is the selection at the start, here and in the axis list below.
const char* const kUnitItems[2] = {"inches", "cm"};
const char* const kAxisItems[3] = {"Decimal", "Degrees", "Radians"};

// Without a translation in the caller's context, Qt returns the source text itself.
QString trIn(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

// Returns the widget with its own type, so it can be created, named and assigned in one
// expression.
template <class Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* makeLabel(const char* name, const QString& text, QWidget* parent, bool centred = false)
{
    auto* label = named(new QLabel(text, parent), name);
    if (centred)
        label->setAlignment(Qt::AlignCenter);
    return label;
}

QDoubleSpinBox* makeSize(const char* name, const QString& toolTip, QWidget* parent)
{
    auto* spin = named(new QDoubleSpinBox(parent), name);
    // Decimals go first because QDoubleSpinBox rounds its limits and value to the decimals in
    // force; the value goes after the range because it is clamped to it.
    spin->setDecimals(Ui::kSizeDecimals);
    spin->setRange(Ui::kMinSize, Ui::kMaxSize);
    spin->setSingleStep(Ui::kSizeStep);
    spin->setValue(2.0);
    spin->setToolTip(toolTip);
    return spin;
}

QSpinBox* makeRange(const RangeBox& box, const char* context, QWidget* parent)
{
    auto* spin = named(new QSpinBox(parent), box.name);
    // The range has to come before the value: a fresh QSpinBox runs from 0 to 99 and would turn
    // the start value -8 into 0.
    spin->setRange(box.minimum, box.maximum);
    spin->setValue(box.value);
    spin->setToolTip(trIn(context, box.toolTip));
    return spin;
}

// The tool tip arrives translated, but the items are translated here, hence the context parameter.
QComboBox* makeAxisUnits(const char* name, const QString& toolTip, const char* context, QWidget* parent)
{
    auto* combo = named(new QComboBox(parent), name);
    for (const char* item : kAxisItems)
        combo->addItem(trIn(context, item));
    combo->setToolTip(toolTip);
    return combo;
}

QToolButton* makeToolButton(const char* name, const QString& text, const QString& toolTip, bool square,
                            QWidget* parent)
{
    auto* button = named(new QToolButton(parent), name);
    button->setText(text);
    button->setToolTip(toolTip);
    // These are minimums, so a large font can still widen the button. With square unset the width
    // has no fixed minimum and follows the text, as "Reset" needs.
    button->setMinimumSize(square ? Ui::kButtonSide : 0, Ui::kButtonSide);
    return button;
}

// Attaches the record, then fills in its text and tool tip, and returns it so the caller can set
// the remaining fields.
OvWidget* addRecord(OvWidget* parent, OvWidget* record, const QString& text = QString(),
                    const QString& toolTip = QString())
{
    parent->addChild(record);
    record->m_text = text;
    record->m_toolTip = toolTip;
    return record;
}

} // namespace

// The widgets are children of the group box, which the caller receives and still has to place in a
// layout. A second call on the same object would point the members at a new set of widgets.
QGroupBox* UserGraphOptionsUi::setupUi(QWidget* parent, const char* context)
{
    groupBox_2 = named(new QGroupBox(trIn(context, "Graph options"), parent), "groupBox_2");
    auto* columns = new QHBoxLayout(groupBox_2);
    auto* left = new QGridLayout;
    columns->addLayout(left);

    // Qt's default tab order follows the order of creation, so moving these blocks changes how the
    // Tab key walks through the group.
    sizeLabel = makeLabel("sizeLabel", trIn(context, "W"), groupBox_2);
    physicalWidth = makeSize("physicalWidth", trIn(context, "The width of the graph"), groupBox_2);
    label = makeLabel("label", QString::fromUtf8(kTimesHeight), groupBox_2, true);
    physicalHeight = makeSize("physicalHeight", trIn(context, "The height of the graph"), groupBox_2);
    physicalUnits = named(new QComboBox(groupBox_2), "physicalUnits");
    for (const char* item : kUnitItems)
        physicalUnits->addItem(trIn(context, item));
    bigger = makeToolButton("bigger", QStringLiteral("+"), trIn(context, "Enlarge by 10%"), true, groupBox_2);
    smaller = makeToolButton("smaller", QString::fromUtf8(kMinusSign), trIn(context, "Shrink by 10%"), true,
                             groupBox_2);
    resetPhysicalSize = makeToolButton("resetPhysicalSize", trIn(context, "Reset"),
                                       trIn(context, "Reset to the standard size"), false, groupBox_2);
    // The unit list and the three buttons share one grid cell through this inner row. The size and
    // axis rows can then use the same five columns: label, first box, middle text, second box,
    // units.
    auto* sizeRow = new QHBoxLayout;
    sizeRow->setSpacing(2);
    // The casts give the braced list a single element type, which the range-based for needs to
    // deduce it.
    for (QWidget* w : {static_cast<QWidget*>(physicalUnits), static_cast<QWidget*>(bigger),
                       static_cast<QWidget*>(smaller), static_cast<QWidget*>(resetPhysicalSize)})
        sizeRow->addWidget(w);
    left->addWidget(sizeLabel, 0, 0);
    left->addWidget(physicalWidth, 0, 1);
    left->addWidget(label, 0, 2);
    left->addWidget(physicalHeight, 0, 3);
    left->addLayout(sizeRow, 0, 4);

    frame = named(new QFrame(groupBox_2), "frame");
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    left->addWidget(frame, 1, 0, 1, 5);

    label_2 = makeLabel("label_2", trIn(context, "X"), groupBox_2);
    xMin = makeRange(kRanges[0], context, groupBox_2);
    label_3 = makeLabel("label_3", trIn(context, "to"), groupBox_2, true);
    xMax = makeRange(kRanges[1], context, groupBox_2);
    xUnits = makeAxisUnits("xUnits", trIn(context, "The units of the x-axis"), context, groupBox_2);
    left->addWidget(label_2, 2, 0);
    left->addWidget(xMin, 2, 1);
    left->addWidget(label_3, 2, 2);
    left->addWidget(xMax, 2, 3);
    left->addWidget(xUnits, 2, 4);

    label_4 = makeLabel("label_4", trIn(context, "Y"), groupBox_2);
    yMin = makeRange(kRanges[2], context, groupBox_2);
    label_5 = makeLabel("label_5", trIn(context, "to"), groupBox_2, true);
    yMax = makeRange(kRanges[3], context, groupBox_2);
    yUnits = makeAxisUnits("yUnits", trIn(context, "The units of the y-axis"), context, groupBox_2);
    left->addWidget(label_4, 3, 0);
    left->addWidget(yMin, 3, 1);
    left->addWidget(label_5, 3, 2);
    left->addWidget(yMax, 3, 3);
    left->addWidget(yUnits, 3, 4);

    logicalSizePresets = named(new QPushButton(trIn(context, "Preset ranges"), groupBox_2), "logicalSizePresets");
    logicalSizePresets->setToolTip(trIn(context, "Common settings for the x-axis and y-axis"));
    left->addWidget(logicalSizePresets, 4, 1, 1, 3);

    auto* right = new QVBoxLayout;
    // Addresses of the members, so the loop below can fill them in from kChecks. Reordering one
    // list alone would put the wrong text on a member.
    QCheckBox** boxes[5] = {&labelAxes, &labelScale, &drawGrid, &fractionalGridlines, &squareAspectRatio};
    for (int i = 0; i < 5; ++i) {
        *boxes[i] = named(new QCheckBox(trIn(context, kChecks[i].text), groupBox_2), kChecks[i].name);
        right->addWidget(*boxes[i]);
    }
    // Takes up the spare height, so the check boxes stay together at the top.
    right->addStretch();
    columns->addLayout(right);
    return groupBox_2;
}

// Adds the records in the reading order of the grid and passes no row or column. The box is
// returned with its whole tree already attached to parent.
OvWidget* addUserGraphOptionsRecords(OvWidget* parent, const char* context)
{
    OvWidget* box = addRecord(parent, new OvGroupBox(QStringLiteral("groupBox_2")), trIn(context, "Graph options"));
    OvWidget* left = box->addChild(new OvWidget(OvWidget::GridLayout, QString()));

    addRecord(left, new OvLabel(QStringLiteral("sizeLabel")), trIn(context, "W"));
    // The counterpart of makeSize: the same limits, step, decimals and start value, written to the
    // record's fields.
    const auto addSize = [&](const char* name, const char* toolTip) {
        OvWidget* spin = addRecord(left, new OvDoubleSpinBox(QLatin1String(name)), QString(), trIn(context, toolTip));
        spin->m_minimum = Ui::kMinSize;
        spin->m_maximum = Ui::kMaxSize;
        spin->m_singleStep = Ui::kSizeStep;
        spin->m_decimals = Ui::kSizeDecimals;
        spin->m_value = 2.0;
    };
    addSize("physicalWidth", "The width of the graph");
    addRecord(left, new OvLabel(QStringLiteral("label")), QString::fromUtf8(kTimesHeight));
    addSize("physicalHeight", "The height of the graph");
    // The unit list and the buttons go straight under the grid record; the inner row layout of the
    // widget form has no record.
    OvWidget* units = addRecord(left, new OvComboBox(QStringLiteral("physicalUnits")));
    for (const char* item : kUnitItems)
        units->m_items.append(trIn(context, item));
    // Set by hand here, while a QComboBox selects its first item by itself when that item is
    // added.
    units->m_currentIndex = 0;
    addRecord(left, new OvToolButton(QStringLiteral("bigger")), QStringLiteral("+"), trIn(context, "Enlarge by 10%"));
    addRecord(left, new OvToolButton(QStringLiteral("smaller")), QString::fromUtf8(kMinusSign),
              trIn(context, "Shrink by 10%"));
    addRecord(left, new OvToolButton(QStringLiteral("resetPhysicalSize")), trIn(context, "Reset"),
              trIn(context, "Reset to the standard size"));
    left->addChild(new OvWidget(OvWidget::Line, QStringLiteral("frame")));

    // Adds one axis row: label, minimum, "to", maximum, units. For y, first is 2, so the loop
    // writes yMin from row 2, then label_5, then yMax from row 3.
    const auto addAxis = [&](const char* axisLabel, const char* axisText, const char* toLabel, int first,
                             const char* unitsName, const char* unitsTip) {
        addRecord(left, new OvLabel(QLatin1String(axisLabel)), trIn(context, axisText));
        for (int i = first; i < first + 2; ++i) {
            OvWidget* spin = addRecord(left, new OvSpinBox(QLatin1String(kRanges[i].name)), QString(),
                                       trIn(context, kRanges[i].toolTip));
            spin->m_minimum = kRanges[i].minimum;
            spin->m_maximum = kRanges[i].maximum;
            spin->m_value = kRanges[i].value;
            spin->m_decimals = 0;
            // Puts the "to" label between the two boxes by adding it right after the first.
            if (i == first)
                addRecord(left, new OvLabel(QLatin1String(toLabel)), trIn(context, "to"));
        }
        OvWidget* combo = addRecord(left, new OvComboBox(QLatin1String(unitsName)), QString(), trIn(context, unitsTip));
        for (const char* item : kAxisItems)
            combo->m_items.append(trIn(context, item));
        combo->m_currentIndex = 0;
    };
    addAxis("label_2", "X", "label_3", 0, "xUnits", "The units of the x-axis");
    addAxis("label_4", "Y", "label_5", 2, "yUnits", "The units of the y-axis");
    addRecord(left, new OvPushButton(QStringLiteral("logicalSizePresets")), trIn(context, "Preset ranges"),
              trIn(context, "Common settings for the x-axis and y-axis"));

    OvWidget* right = box->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    for (const CheckSpec& check : kChecks)
        addRecord(right, new OvCheckBox(QLatin1String(check.name)), trIn(context, check.text));
    // The counterpart of addStretch in setupUi, and like it last in the column.
    right->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
    return box;
}
