/*
 * Builds the graphing window, keeps its preview in step with the settings and command rows, loads
 * ready-made examples and prints the plane. One control table gives both the Qt widgets and the
 * form records, and the two sides are matched by name. The constructor needs a fixed order: form,
 * host and rows, starting values, signals, first drawing. After that a change reaches
 * redrawPreview, while an example command picks a number, resets the window, fills rows and
 * settings and ends in finishExample. Preview and printout both take their graph from buildGraph,
 * so they draw from the same settings and rows.
 */
#include "custom/MGraphDialog.h"

#include "catalog/MFormHooks.h"
#include "core/MLogFile.h"
#include "core/RandomHelpers.h"
#include "core/SystemHelpers.h"
#include "custom/MUserGraphElementListWidget.h"
#include "custom/MUserGraphElementWidget.h"
#include "custom/UserGraphWindowHost.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "math/values/MDrawContext.h"
#include "platform/QtCompat.h"
#include "shell/MGlobalObject.h"
#include "view/MPrintableWidget.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// The one string is translation context, window object name, record form name and hook key, so
// changing it changes all four together.
const char* const kGraphDialogContext = "MGraphDialog";

// Looks the text up at the time of the call, so the tables below can hold plain source text and a
// window gets the language in force while it is built. Qt reads the source as UTF-8, which the
// byte escapes in the table rely on.
QString graphDialogTr(const char* text)
{
    return QCoreApplication::translate(kGraphDialogContext, text);
}

constexpr int kGraphDialogWidth = 800;
constexpr int kGraphDialogHeight = 665;
constexpr int kGraphToolButtonSide = 24;
// A plane of four inches square from -10 to 10 on both axes.
constexpr double kGraphStandardInches = 4.0;
// The same four inches in twips, 1440 to the inch: 4 x 1440 = 5760. The two constants must change
// together.
constexpr double kGraphStandardTwips = 5760.0;
constexpr int kGraphStandardRange = 10;
// Colours are 0x00BBGGRR.
constexpr int kGraphNewRowColor = 0x0505F0;
constexpr int kGraphGrey = 0x323232;
// Colours of the first four rows. With blue in the high byte, 0xAA0000 is a blue and 0x0505F0 a
// red (red 240, green 5, blue 5). The fourth equals kGraphNewRowColor.
constexpr std::array<int, 4> kGraphRowColors = {0xAA0000, 0x00AA00, 0xBF197F, 0x0505F0};
// Row count of the larger examples and the length of kSimplePoints; an advanced example with this
// count makes showAdvancedExample add missing rows.
constexpr int kGraphExampleRows = 4;
// A draw that keeps landing on a number it may not take gives up after this.
constexpr int kGraphMaxExampleDraws = 1000;

// Has the two-argument shape that chooseExample expects of its draw, with the third argument fixed
// here.
int drawGraphExampleNumber(int low, int high)
{
    return randomIntInRange(low, high, false);
}

// Index 0 gives 0xAA0000 and 3 gives 0x0505F0; 4 and above, or a negative index, give the grey.
// The sign is tested before the cast to size_t, which would turn -1 into a huge index.
int graphRowColor(int index)
{
    return index >= 0 && index < int(kGraphRowColors.size()) ? kGraphRowColors[size_t(index)] : kGraphGrey;
}

// --- The controls, one table for the window's widgets and its form records -------------------

enum class GraphControlKind { Label, DoubleSpin, Spin, Combo, ToolButton, PushButton, CheckBox };

// One entry describes one control for makeGraphControl and makeGraphControlRecord alike. A null
// text, tool tip or accessible name means that the property is not set at all.
struct GraphControl
{
    // Becomes the widget's object name and the record's name. It must be unique, since setupUi
    // collects the widgets in a hash by name and a second entry would replace the first there.
    const char* name;
    GraphControlKind kind;
    const char* text; // label, button or check box text
    const char* toolTip;
    const char* accessible;
    // Both kinds of spin box share these doubles. For Spin they are cast to int, so a fraction
    // would be cut off in the widget but kept in the record.
    double minimum = 0;
    double maximum = 0;
    double value = 0;
    // An initializer_list only refers to its elements. Those of the static table live as long as
    // the table; an entry copied from a temporary one would be left pointing at nothing.
    std::initializer_list<const char*> items = {};
};

// The size row, the x row, the y row and the five check boxes, in the
// order they stand in the left column.
const GraphControl kGraphControls[] = {
    {"sizeLabel", GraphControlKind::Label, "W", nullptr, nullptr},
    {"physicalWidth", GraphControlKind::DoubleSpin, nullptr, "The width of the graph", "Width", 0.2, 90, 2},
    {"label", GraphControlKind::Label, "\xC3\x97 H", nullptr, nullptr},
    {"physicalHeight", GraphControlKind::DoubleSpin, nullptr, "The height of the graph", "Height", 0.2, 90, 2},
    {"physicalUnits", GraphControlKind::Combo, nullptr, nullptr, "Units", 0, 0, 0, {"inches", "cm"}},
    {"bigger", GraphControlKind::ToolButton, "+", "Enlarge by 10%", "Enlarge 10%"},
    {"smaller", GraphControlKind::ToolButton, "\xE2\x88\x92", "Shrink by 10%", "Shrink 10%"},
    {"resetPhysicalSize", GraphControlKind::ToolButton, "Reset", "Reset to the standard size",
     "Reset to standard size"},
    {"label_2", GraphControlKind::Label, "X", nullptr, nullptr},
    {"xMin", GraphControlKind::Spin, nullptr, "The minimum value of x", "Minimum value of x", -100000, 0, -8},
    {"label_3", GraphControlKind::Label, "to", nullptr, nullptr},
    {"xMax", GraphControlKind::Spin, nullptr, "The maximum value of x", "Maximum value of x", 0, 100000, 8},
    {"xUnits", GraphControlKind::Combo, nullptr, "The units of the x-axis", "Number type for x", 0, 0, 0,
     {"Decimal", "Degrees", "Radians"}},
    {"logicalSizePresets", GraphControlKind::PushButton, "Presets", "Common settings for the x-axis and y-axis",
     nullptr},
    {"label_4", GraphControlKind::Label, "Y", nullptr, nullptr},
    {"yMin", GraphControlKind::Spin, nullptr, "The minimum value of y", "Minimum value of y", -100000, 0, -8},
    {"label_5", GraphControlKind::Label, "to", nullptr, nullptr},
    {"yMax", GraphControlKind::Spin, nullptr, "The maximum value of y", "Maximum value of y", 0, 100000, 8},
    {"yUnits", GraphControlKind::Combo, nullptr, "The units of the y-axis", "Number type for y", 0, 0, 0,
     {"Decimal", "Degrees", "Radians"}},
    {"labelAxes", GraphControlKind::CheckBox, "Label axes x && y", nullptr, nullptr},
    {"labelScale", GraphControlKind::CheckBox, "Label scales on axes", nullptr, nullptr},
    {"drawGrid", GraphControlKind::CheckBox, "Draw grid", nullptr, nullptr},
    {"fractionalGridlines", GraphControlKind::CheckBox, "Fractional gridlines", nullptr, nullptr},
    {"squareAspectRatio", GraphControlKind::CheckBox, "Force 1:1 aspect ratio", nullptr, nullptr},
};

// Step and decimals are used for the widget and its record, so the two sides agree.
constexpr double kGraphSizeStep = 0.1;
constexpr int kGraphSizeDecimals = 2;
// The description the presets button carries for assistive technology.
const char* const kGraphPresetsDescription = "Preset common settings";

// Makes the live widget for one table entry, parented to `parent`, which then owns it. Placing it
// in a layout is left to setupUi.
QWidget* makeGraphControl(const GraphControl& c, QWidget* parent)
{
    QWidget* widget = nullptr;
    switch (c.kind) {
    case GraphControlKind::Label:
        widget = new QLabel(graphDialogTr(c.text), parent);
        break;
    case GraphControlKind::DoubleSpin: {
        auto* spin = new QDoubleSpinBox(parent);
        // Decimals come before range and value because Qt rounds both to the decimals in force.
        // With three decimals wanted, a 0.125 set earlier would already have been rounded to Qt's
        // default of two.
        spin->setDecimals(kGraphSizeDecimals);
        spin->setRange(c.minimum, c.maximum);
        spin->setSingleStep(kGraphSizeStep);
        spin->setValue(c.value);
        widget = spin;
        break;
    }
    case GraphControlKind::Spin: {
        auto* spin = new QSpinBox(parent);
        spin->setRange(int(c.minimum), int(c.maximum));
        // The range must be set first: a new QSpinBox runs from 0 to 99 and setValue clamps, so
        // the -8 of xMin would become 0.
        spin->setValue(int(c.value));
        widget = spin;
        break;
    }
    case GraphControlKind::Combo: {
        auto* combo = new QComboBox(parent);
        for (const char* item : c.items)
            combo->addItem(graphDialogTr(item));
        widget = combo;
        break;
    }
    case GraphControlKind::ToolButton: {
        auto* button = new QToolButton(parent);
        button->setText(graphDialogTr(c.text));
        // Reset is a word: only its height is held to the others'.
        if (qstrcmp(c.name, "resetPhysicalSize") == 0)
            button->setMinimumHeight(kGraphToolButtonSide);
        else
            button->setMinimumSize(kGraphToolButtonSide, kGraphToolButtonSide);
        widget = button;
        break;
    }
    case GraphControlKind::PushButton: {
        auto* button = new QPushButton(graphDialogTr(c.text), parent);
        // Applied to each PushButton entry; the table has one, the presets button. Another push
        // button would need a description of its own.
        button->setAccessibleDescription(graphDialogTr(kGraphPresetsDescription));
        widget = button;
        break;
    }
    case GraphControlKind::CheckBox:
        widget = new QCheckBox(graphDialogTr(c.text), parent);
        break;
    }
    // Each GraphControlKind needs a case above. A kind without one would arrive here with a null
    // widget.
    widget->setObjectName(QLatin1String(c.name));
    if (c.toolTip)
        widget->setToolTip(graphDialogTr(c.toolTip));
    if (c.accessible)
        widget->setAccessibleName(graphDialogTr(c.accessible));
    return widget;
}

// Makes the form's counterpart of the same entry, with the same translated texts, limits and items
// as the widget. The caller hands the result to the form.
OvWidget* makeGraphControlRecord(const GraphControl& c)
{
    const QString name = QLatin1String(c.name);
    OvWidget* record = nullptr;
    switch (c.kind) {
    case GraphControlKind::Label:
        record = new OvLabel(name);
        break;
    case GraphControlKind::DoubleSpin:
        record = new OvDoubleSpinBox(name);
        record->m_decimals = kGraphSizeDecimals;
        record->m_singleStep = kGraphSizeStep;
        break;
    case GraphControlKind::Spin:
        record = new OvSpinBox(name);
        break;
    case GraphControlKind::Combo:
        record = new OvComboBox(name);
        for (const char* item : c.items)
            record->m_items.append(graphDialogTr(item));
        // A QComboBox selects its first item as soon as that is added to an empty list, so the
        // record starts at the same choice.
        record->m_currentIndex = 0;
        break;
    case GraphControlKind::ToolButton:
        record = new OvToolButton(name);
        break;
    case GraphControlKind::PushButton:
        record = new OvPushButton(name);
        break;
    case GraphControlKind::CheckBox:
        record = new OvCheckBox(name);
        break;
    }
    // Copied for the spin kinds only, so that other records keep their own defaults instead of the
    // zeros that the table holds for them.
    if (c.kind == GraphControlKind::DoubleSpin || c.kind == GraphControlKind::Spin) {
        record->m_minimum = c.minimum;
        record->m_maximum = c.maximum;
        record->m_value = c.value;
    }
    if (c.text)
        record->m_text = graphDialogTr(c.text);
    if (c.toolTip)
        record->m_toolTip = graphDialogTr(c.toolTip);
    if (c.accessible)
        record->m_accessibleName = graphDialogTr(c.accessible);
    return record;
}

// Given to MFormObject by the constructor as the builder of the records, which are added in table
// order.
void buildGraphDialogRecords(OvForm& form)
{
    form.m_objectName = QLatin1String(kGraphDialogContext);
    form.m_title = graphDialogTr("Graphing and Graph Paper Utility");
    form.m_context = QLatin1String(kGraphDialogContext);
    for (const GraphControl& c : kGraphControls)
        form.addChild(makeGraphControlRecord(c));
    // The rows hang their own records under this one once they exist.
    form.addChild(new OvWidget(OvWidget::Container, QStringLiteral("graphElements")));
    // The rows and the scroll area have no table entry because setupUi makes them by hand. Their
    // record names must match the object names given there.
    form.addChild(new OvWidget(OvWidget::Container, QStringLiteral("scrollArea")));
}

// The generated form: the menus, the left column of controls and rows, and
// the scrolling preview beside it.
struct GraphDialogUi
{
    // These pointers own nothing: the objects belong to Qt's parent tree below the window and are
    // deleted with it.
    QAction* actionPrint_one_graph = nullptr;
    QAction* actionPrint_as_many_as_possible = nullptr;
    QAction* actionSimple_example = nullptr;
    QAction* actionAdvanced_example = nullptr;
    QAction* actionHelp = nullptr;
    QMenu* menuPrint = nullptr;
    QMenu* menuHelp = nullptr;
    MUserGraphElementListWidget* graphElements = nullptr;
    QScrollArea* scrollArea = nullptr;
    MPrintableWidget* graphPreview = nullptr;

    static QAction* makeAction(QMainWindow* window, const char* name, const char* text)
    {
        auto* action = new QAction(graphDialogTr(text), window);
        // The constructor finds the print actions again by this name, and the slots are connected
        // by it too.
        action->setObjectName(QLatin1String(name));
        return action;
    }

    void setupUi(QMainWindow* window)
    {
        window->setObjectName(QLatin1String(kGraphDialogContext));
        window->resize(kGraphDialogWidth, kGraphDialogHeight);
        window->setWindowTitle(graphDialogTr("Graphing and Graph Paper Utility"));

        actionPrint_one_graph = makeAction(window, "actionPrint_one_graph", "Print one graph...");
        actionPrint_as_many_as_possible =
            makeAction(window, "actionPrint_as_many_as_possible", "Print as many as possible...");
        actionSimple_example = makeAction(window, "actionSimple_example", "Simple example");
        actionAdvanced_example = makeAction(window, "actionAdvanced_example", "Advanced example");
        actionHelp = makeAction(window, "actionHelp", "Help");

        auto* central = new QWidget(window);
        central->setObjectName(QStringLiteral("centralwidget"));
        auto* columns = new QHBoxLayout(central);
        auto* left = new QVBoxLayout;
        // The widgets are made in one pass in table order and then placed by name. Unless told
        // otherwise Qt tabs through widgets in the order of their making, so the table's order
        // also sets the tab order of these controls.
        QHash<QString, QWidget*> made;
        for (const GraphControl& c : kGraphControls)
            made.insert(QLatin1String(c.name), makeGraphControl(c, central));
        // A name that is not in the table gives nullptr, so names in the layout lists below must
        // be spelled as in kGraphControls.
        const auto widget = [&made](const char* name) { return made.value(QLatin1String(name)); };

        auto* sizeRow = new QHBoxLayout;
        for (const char* name : {"sizeLabel", "physicalWidth", "label", "physicalHeight", "physicalUnits", "bigger",
                                 "smaller", "resetPhysicalSize"})
            sizeRow->addWidget(widget(name));
        sizeRow->addStretch();
        left->addLayout(sizeRow);
        // The x and y rows share their columns, so their fields line up.
        auto* ranges = new QGridLayout;
        // A column holds the same kind of control in both rows. The nullptr marks an empty cell,
        // as the y row has no presets button.
        const std::array<std::array<const char*, 6>, 2> rangeRows = {
            {{"label_2", "xMin", "label_3", "xMax", "xUnits", "logicalSizePresets"},
             {"label_4", "yMin", "label_5", "yMax", "yUnits", nullptr}}};
        for (int r = 0; r < int(rangeRows.size()); ++r) {
            for (int k = 0; k < int(rangeRows[size_t(r)].size()); ++k) {
                if (const char* name = rangeRows[size_t(r)][size_t(k)])
                    ranges->addWidget(widget(name), r, k);
            }
        }
        // The controls fill columns 0 to 5, so this stretches the empty column 6. It takes the
        // spare width, and the fields stay together at the left.
        ranges->setColumnStretch(int(rangeRows[0].size()), 1);
        left->addLayout(ranges);
        for (const char* name : {"labelAxes", "labelScale", "drawGrid", "fractionalGridlines", "squareAspectRatio"})
            left->addWidget(widget(name));
        graphElements = new MUserGraphElementListWidget(central);
        graphElements->setObjectName(QStringLiteral("graphElements"));
        left->addWidget(graphElements);
        // Takes the spare height below the rows, which keeps the column packed at the top.
        left->addStretch();
        columns->addLayout(left);

        scrollArea = new QScrollArea(central);
        scrollArea->setObjectName(QStringLiteral("scrollArea"));
        // With this on, the scroll area sizes the preview itself, which is why showGraph holds it
        // at a minimum size.
        scrollArea->setWidgetResizable(true);
        // Made without a parent because QScrollArea::setWidget takes ownership of it.
        graphPreview = new MPrintableWidget;
        graphPreview->setObjectName(QStringLiteral("graphPreview"));
        graphPreview->setAccessibleName(graphDialogTr("Graph preview"));
        scrollArea->setWidget(graphPreview);
        // The left column has stretch 0, so extra window width goes to the preview.
        columns->addWidget(scrollArea, 1);
        window->setCentralWidget(central);

        auto* bar = new QMenuBar(window);
        bar->setObjectName(QStringLiteral("menubar"));
        menuPrint = bar->addMenu(graphDialogTr("Print"));
        menuPrint->setObjectName(QStringLiteral("menuPrint"));
        menuPrint->addAction(actionPrint_one_graph);
        menuPrint->addAction(actionPrint_as_many_as_possible);
        menuHelp = bar->addMenu(graphDialogTr("Help"));
        menuHelp->setObjectName(QStringLiteral("menuHelp"));
        menuHelp->addAction(actionSimple_example);
        menuHelp->addAction(actionAdvanced_example);
        menuHelp->addAction(actionHelp);
        window->setMenuBar(bar);

        // Pairs object names with slots named on_<object>_<signal>: actionHelp and triggered meet
        // in on_actionHelp_triggered. It sees only children that already exist and are named, so
        // it stays last; renaming an action or its slot alone drops the connection at run time
        // without a compile error.
        QMetaObject::connectSlotsByName(window);
    }
};

// Must stand above the setter that takes it, as objects in one source file are initialised from
// top to bottom. The constructor passes it on to MFormObject.
MFormHooks graphDialogHooks;
const MFormHooksSetter kGraphDialogHooksSetter(kGraphDialogContext, graphDialogHooks,
                                               &createHostQtForm<GraphDialogUi, QMainWindow>, &freeQtFormObject);

// --- The examples --------------------------------------------------------------------------

struct GraphExampleRow
{
    // Null in the unused slots of examples with fewer than four rows; rowCount keeps
    // showAdvancedExample from reading those.
    const char* command;
    int color = -1; // -1: as reset
    double thickness = 1.0;
};

struct AdvancedGraphExample
{
    int rowCount;
    std::array<GraphExampleRow, 4> rows;
    // Sizes are in twips. The first example's 10368 by 3456 is 7.2 by 2.4 inches, so its ranges of
    // 6 by 2 units get 1.2 inches a unit in both directions.
    double width = kGraphStandardTwips;
    double height = kGraphStandardTwips;
    // Lowest and highest x, then lowest and highest y, in the order setRanges takes them.
    std::array<int, 4> ranges = {-kGraphStandardRange, kGraphStandardRange, -kGraphStandardRange,
                                 kGraphStandardRange};
    int xUnitKind = 1;
    // labelAxes, drawGrid, squareAspectRatio, labelScale, noFractionalGridlines.
    std::array<int, 5> options = {1, 1, 0, 1, 0};
};

// A unit kind as setUnitKinds takes it, not a combo index: Radians stands at index 2 among the
// xUnits items.
constexpr int kRadians = 3;

// Examples are numbered from 1 in table order. Number 6, kNeverFirstAdvancedExample, is the entry
// that begins with ellipse(50, 60, 40, 50), so that constant must follow when entries are moved or
// inserted. Too many entries for the count do not compile, but too few leave trailing examples
// with no rows.
const AdvancedGraphExample kAdvancedGraphExamples[MGraphDialog::kAdvancedExampleCount] = {
    {4,
     {{{"e^-xx", 0xAA0000},
       {"shadebetween(e^-xx, 0, -3, 0)", 0x0000FF},
       {"shadebetween(e^-xx, 0, 0, 1)", 0x03F2FD},
       {"shadebetween(e^-xx, 0, 1, 3)", 0x00AA00}}},
     10368,
     3456,
     {-3, 3, 0, 2}},
    {4,
     {{{"x(x+1)(x-2)", 0xAA0000, 1.5},
       {"circle(11/4, -5/4, 10^(3/2)/8)", 0x00AA00, 0.65},
       {"3(x+1)", 0x0000FF},
       {"(-1, 0)", 0xAA0000, 1.5}}},
     kGraphStandardTwips,
     kGraphStandardTwips,
     {-4, 8, -7, 6},
     1,
     {1, 1, 1, 1, 1}},
    {4,
     {{{"arc(0, 0, 8, 45, 135)", 0xAA0000},
       {"line(0, 0, 4sqrt(2), 4sqrt(2))", 0xAA0000},
       {"line(0, 0, -4sqrt(2), 4sqrt(2))", 0xAA0000},
       {"shadebetween(sqrt(64-xx), abs(x), -4sqrt(2), 4sqrt(2))", 0x03F2FD}}},
     kGraphStandardTwips,
     kGraphStandardTwips,
     {-kGraphStandardRange, kGraphStandardRange, -kGraphStandardRange, kGraphStandardRange},
     1,
     {1, 1, 1, 1, 1}},
    {2,
     {{{"system(y <= sqrt(64-xx), y >= sqrt(36 -xx), y > 7x/8, y > -7x/8)", 0xAA0000},
       {"system(y >= -sqrt(64-xx), y <= -sqrt(36 -xx), y < 7x/8, y < -7x/8)", 0xAA0000}}}},
    {1, {{{"sin(2x)/x"}}}, 8640, 5760, {-12, 12, -1, 3}, kRadians},
    {4,
     {{{"ellipse(50, 60, 40, 50)", 0x00AA00, 1.5},
       {"circle(35, 70, 7)", 0x00AA00, 1.5},
       {"circle(65, 70, 7)", 0x00AA00, 1.5},
       {"arc(50, 50, 20, 235, 330)", 0x00AA00, 1.5}}},
     5760,
     6336.000000000001,
     {0, 100, 0, 110},
     1,
     {0, 0, 0, 0, 1}},
    {4,
     {{{"1/(1+e^-1.9x)", 0x0000FF, 1.5},
       {"1/(1+e^-2.0x)", 0x8000FF, 1.5},
       {"1/(1+e^-2.1x)", 0xFF00FF, 1.5},
       {"1/(1+e^-2.2x)", 0xFF0080, 1.5}}},
     8640,
     5760,
     {-4, 4, 0, 1}},
    {4,
     {{{"sin(x)", 0x000000, 1.5},
       {"x - (x^3)/6 + (x^5)/120", 0xAA0000},
       {"x - (x^3)/6 + (x^5)/120 - (x^7)/5040", 0x00AA00},
       {"x - (x^3)/6 + (x^5)/120 - (x^7)/5040 + (x^9)/362880", 0x0505F0}}},
     8640,
     5760,
     {-8, 8, -3, 3},
     kRadians},
    {4,
     {{{"triangle(1, 0, 1, 2,   4, 2)", 0x0505F0, 1.5},
       {"triangle(4, 2, 4, 4,   7, 4)", 0x0505F0, 1.5},
       {"triangle(7, 4, 7, 6, 10, 6)", 0x0505F0, 1.5},
       {"(2/3)(x-1)", 0xAA0000, 1.5}}},
     7200,
     6192,
     {-2, 12, -4, 8},
     1,
     {1, 1, 1, 1, 1}},
};

// A simple example keeps the standard plane and row colours that resetForExample sets, so a
// command and a thickness are enough.
struct SimpleGraphExample
{
    const char* command;
    double thickness = 1.0;
};

const SimpleGraphExample kSimpleGraphExamples[MGraphDialog::kSimpleExampleCount] = {
    {"xx - 2"},
    {"x = (y+2)(y-1)(y-3)/2"},
    {"y < -x/2 + 1"},
    {"circle(2, 1, 3)", 1.5},
    {"triangle(4, 4, 5, -5, -3, 3)", 1.5},
    {"(1, 1)"}, // with three more points in the rows below
    {"line(-5, -4, 7, 3)"},
    {"rectangle(-1, -1, 3, 5)", 1.5},
    {"ellipse(2, 2, 4, 2)"},
    {"system(y < x+1, y >= -2x)"},
    {"arc(2, 2, 5, 180, 270)"},
};
// The place of the "(1, 1)" entry counted from 1. For this number showSimpleExample takes its four
// commands from kSimplePoints, so the number must follow if the table is reordered.
constexpr int kSimplePointsExample = 6;
const char* const kSimplePoints[kGraphExampleRows] = {"(1, 1)", "(2, 1)", "(3, 2)", "(4, 2)"};

} // namespace

// --- Choosing an example ---------------------------------------------------------------------

int MGraphDialog::chooseExample(RecentExamples& recent, int count, int neverFirst,
                                const std::function<int(int, int)>& draw)
{
    // Examples count from 1, so 0 can stand for "none": a remembered 0 blocks no number, and a
    // neverFirst of 0 bars nothing. The bar on neverFirst falls away as soon as newer holds a
    // number.
    const auto allowed = [&](int n) {
        return n >= 1 && n <= count && n != recent.newer && n != recent.older
               && !(n == neverFirst && recent.newer == 0);
    };
    // 0 is not an allowed number, so the loop starts by drawing.
    int chosen = 0;
    for (int tries = 0; tries < kGraphMaxExampleDraws && !allowed(chosen); ++tries)
        chosen = draw(1, count);
    // Does nothing when the draw succeeded. If the draws kept giving 1 with 1 and 2 remembered, it
    // tries 1, 2 and stops at 3. Where no number is allowed, as with a count of 2 and both
    // remembered, it ends on the last one.
    for (int n = 1; n <= count && !allowed(chosen); ++n)
        chosen = n;
    // Shifted before newer is overwritten, or the previous number would be lost. Newer 4 and older
    // 7 become 9 and 4 after a choice of 9, and 7 may come again.
    recent.older = recent.newer;
    recent.newer = chosen;
    return chosen;
}

// Both belong to the GUI thread, where the example commands run.
MGraphDialog::RecentExamples& MGraphDialog::simpleExamplesShown()
{
    static RecentExamples shown;
    return shown;
}

// Kept apart from the simple examples because both are numbered from 1 and would block each
// other's numbers.
MGraphDialog::RecentExamples& MGraphDialog::advancedExamplesShown()
{
    static RecentExamples shown;
    return shown;
}

// --- Construction ----------------------------------------------------------------------------

MGraphDialog::MGraphDialog(QWidget* parent)
    : QMainWindow(parent),
      m_printIcon(QStringLiteral(":/res/Toolbar/Print.svg")),
      m_printDarkIcon(QStringLiteral(":/res/Toolbar/Print Dark.svg")),
      m_printManyIcon(QStringLiteral(":/res/Toolbar/Print Many.svg")),
      m_printManyDarkIcon(QStringLiteral(":/res/Toolbar/Print Many Dark.svg"))
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The lookups below need the form's widgets, so this comes first. Passing `this` lets the form
    // report changes through the formWidget functions.
    m_form = std::make_unique<MFormObject>(this, graphDialogHooks, &buildGraphDialogRecords);
    OvForm& form = m_form->form();

    m_graphElements = findChild<MUserGraphElementListWidget*>(QStringLiteral("graphElements"));
    // The rows and the preview are used without a test later on, so a form that did not supply
    // them gets replacements here. The print actions may stay null and are tested where they are
    // used.
    if (!m_graphElements) {
        m_graphElements = new MUserGraphElementListWidget(this);
        m_graphElements->setObjectName(QStringLiteral("graphElements"));
    }
    m_graphPreview = findChild<MPrintableWidget*>(QStringLiteral("graphPreview"));
    if (!m_graphPreview) {
        m_graphPreview = new MPrintableWidget(this);
        m_graphPreview->setObjectName(QStringLiteral("graphPreview"));
    }
    m_printOne = findChild<QAction*>(QStringLiteral("actionPrint_one_graph"));
    m_printMany = findChild<QAction*>(QStringLiteral("actionPrint_as_many_as_possible"));
    // The rows take their records and the new-row colour from the host,
    // then one more row and the first three rows' own colours.
    m_host = std::make_unique<UserGraphWindowHost>(form, m_settings);
    m_host->attachList(m_graphElements, kGraphNewRowColor);
    UserGraphWindowHost::preparePreview(m_graphPreview);
    m_graphPreview->updateGeometry();

    // The host takes the size in inches and the settings take it in twips: 4.0 and 5760 are the
    // same length.
    m_host->bindSettings(kGraphStandardInches, kGraphStandardInches);
    m_settings.setPhysicalSize(kGraphStandardTwips, kGraphStandardTwips);
    m_settings.setRanges(-kGraphStandardRange, kGraphStandardRange, -kGraphStandardRange, kGraphStandardRange);

    m_graphElements->addElementWidget();
    // Rows from the fourth on are left with the new-row colour. The second test guards against a
    // list with fewer than three rows.
    for (int i = 0; i < 3 && i < m_graphElements->rowCount(); ++i)
        m_graphElements->rowAt(i)->setColorSilently(MUserGraphElementWidget::colorOfValue(graphRowColor(i)));

    // Called once directly, as the notification below reports only later changes of the colour
    // scheme.
    updateForDarkLightMode(MGlobalObject::systemColorScheme());
    QtCompat::onColorSchemeChanged(this, [this] { updateForDarkLightMode(MGlobalObject::systemColorScheme()); });
    // Connected only after the starting values are in, so that nothing set above starts a redraw.
    // The redrawPreview() below makes the first drawing.
    connect(&m_settings, &MGraphSettings::changedByUser, this, &MGraphDialog::redrawPreview);
    connect(m_graphElements, &MUserGraphElementListWidget::changedByUser, this, &MGraphDialog::redrawPreview);

    m_settings.updateControls();
    m_graphElements->setFocus();
    redrawPreview();
    // The form's width leaves the preview narrower than the standard plane
    // with its arrows and end numbers, whose right edge then hid behind a
    // scroll bar: the window opens wide enough for the graph it starts with.
    resize(std::max(width(), sizeHint().width()), height());
}

MGraphDialog::~MGraphDialog()
{
    // The rows go with the window's widgets, after this object's own parts.
    disconnect(m_graphElements, nullptr, this, nullptr);
    // Has to happen in the destructor body, while the members still exist. Afterwards they go in
    // reverse order of declaration: m_host before the m_settings and m_form it was built on.
    m_host->storeUnitsChoice();
}

OvWidget* MGraphDialog::record(const char* name) const
{
    return m_form ? m_form->form().findWidget(QLatin1String(name)) : nullptr;
}

void MGraphDialog::setPrintTargetFactory(PrintTargetFactory factory)
{
    // An empty function brings back the ordinary printer, since printGraphs tests the factory
    // before calling it.
    m_printTargetFactory = std::move(factory);
}

// --- Form host -------------------------------------------------------------------------------

void MGraphDialog::formWidgetChanged(OvWidget* changed, int value)
{
    m_host->controlChanged(changed, value);
}

void MGraphDialog::formWidgetNotified(OvWidget* changed, int value)
{
    if (changed)
        m_host->menuItemChosen(changed, value);
}

// --- Drawing ---------------------------------------------------------------------------------

MGeometryGraph* MGraphDialog::buildGraph()
{
    // Both callers put the result straight into an MMathList. Wherever a graph is built, the rows'
    // updateControls() follows, and a new caller should keep to that.
    return m_host->drawnPlane(m_host->lists());
}

void MGraphDialog::showGraph()
{
    MMathList list;
    list.appendShape(buildGraph());
    m_graphPreview->setMathList(list);
    // The scroll area resizes its contents to its own size: held at the
    // drawing's size, a large graph scrolls instead of being cut off.
    m_graphPreview->setMinimumSize(m_graphPreview->sizeHint());
}

void MGraphDialog::redrawPreview()
{
    // Draws first and refreshes the rows second, the same order as in finishExample and
    // printGraphs.
    showGraph();
    m_graphElements->updateControls();
}

void MGraphDialog::updateForDarkLightMode(int scheme)
{
    // A scheme other than 2, an unknown one included, gets the plain icons.
    const bool dark = scheme == 2;
    if (m_printOne)
        m_printOne->setIcon(dark ? m_printDarkIcon : m_printIcon);
    if (m_printMany)
        m_printMany->setIcon(dark ? m_printManyDarkIcon : m_printManyIcon);
}

void MGraphDialog::keyPressEvent(QKeyEvent* event)
{
    // Unlike a QDialog, a QMainWindow does not close on Escape by itself.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Leaves the key unhandled, so that Qt offers it to the parent widget.
    event->ignore();
}

void MGraphDialog::on_actionHelp_triggered()
{
    openHelpPage(HelpTopicGraph, this);
}

// --- Examples --------------------------------------------------------------------------------

void MGraphDialog::ensureRows(int count)
{
    // Only adds rows. Those left over from a larger example stay in the list, emptied by
    // resetForExample.
    while (m_graphElements->rowCount() < count)
        m_graphElements->addElementWidget();
}

void MGraphDialog::resetForExample()
{
    m_settings.setPhysicalSize(kGraphStandardTwips, kGraphStandardTwips);
    m_settings.setRanges(-kGraphStandardRange, kGraphStandardRange, -kGraphStandardRange, kGraphStandardRange);
    m_settings.setUnitKinds(1, 1);
    // In the order of AdvancedGraphExample::options: axes labelled, grid drawn, no forced 1:1
    // ratio, scales labelled. The last value is a negative, so 0 leaves fractional gridlines on.
    m_settings.setAxisOptions(1, 1, 0, 1, 0);
    for (int i = 0; i < m_graphElements->rowCount(); ++i) {
        // The values go into the elements behind the rows; the row controls catch up when
        // finishExample updates them.
        MUserGraphElement* element = m_graphElements->rowAt(i)->element();
        element->setCommandText(CString());
        element->setThickness(1.0);
        element->setColor(graphRowColor(i));
    }
}

// Brings the controls up to date with what the example wrote, then draws. The rows are updated
// once more because that follows each drawing.
void MGraphDialog::finishExample()
{
    m_settings.updateControls();
    m_graphElements->updateControls();
    showGraph();
    m_graphElements->updateControls();
}

void MGraphDialog::showSimpleExample(int example)
{
    // Tested before the reset, so a number out of range leaves the window as it was. It also
    // guards the table index, which is the number less one.
    if (example < 1 || example > kSimpleExampleCount)
        return;
    resetForExample();
    if (example == kSimplePointsExample) {
        // The loop below reaches rows 0 to 3, so they must exist first.
        ensureRows(kGraphExampleRows);
        for (int i = 0; i < kGraphExampleRows; ++i)
            m_graphElements->rowAt(i)->element()->setCommandText(CString(kSimplePoints[i]));
    } else {
        const SimpleGraphExample& chosen = kSimpleGraphExamples[example - 1];
        MUserGraphElement* element = m_graphElements->rowAt(0)->element();
        element->setCommandText(CString(chosen.command));
        element->setThickness(chosen.thickness);
    }
    finishExample();
}

void MGraphDialog::showAdvancedExample(int example)
{
    if (example < 1 || example > kAdvancedExampleCount)
        return;
    resetForExample();
    const AdvancedGraphExample& chosen = kAdvancedGraphExamples[example - 1];
    // The two systems and the single curve leave the rows as they are.
    if (chosen.rowCount == kGraphExampleRows)
        ensureRows(kGraphExampleRows);
    // Rows past rowCount stay empty from the reset, so a one-row example shows one curve however
    // many rows the window has.
    for (int i = 0; i < chosen.rowCount; ++i) {
        const GraphExampleRow& row = chosen.rows[size_t(i)];
        MUserGraphElement* element = m_graphElements->rowAt(i)->element();
        element->setCommandText(CString(row.command));
        // Black is 0x000000 and a real colour, used for sin(x), so the test must let 0 through.
        // With -1, as for sin(2x)/x, the row keeps the colour from resetForExample, 0xAA0000 for
        // the first row.
        if (row.color >= 0)
            element->setColor(row.color);
        element->setThickness(row.thickness);
    }
    m_settings.setPhysicalSize(chosen.width, chosen.height);
    m_settings.setRanges(chosen.ranges[0], chosen.ranges[1], chosen.ranges[2], chosen.ranges[3]);
    // Only the x axis varies between the examples; y keeps the kind that the reset gives it.
    m_settings.setUnitKinds(chosen.xUnitKind, 1);
    const std::array<int, 5>& o = chosen.options;
    m_settings.setAxisOptions(o[0], o[1], o[2], o[3], o[4]);
    finishExample();
}

void MGraphDialog::on_actionSimple_example_triggered()
{
    // The 0 for neverFirst matches no example, so any simple example may come first.
    showSimpleExample(chooseExample(simpleExamplesShown(), kSimpleExampleCount, 0, &drawGraphExampleNumber));
}

void MGraphDialog::on_actionAdvanced_example_triggered()
{
    // Only advanced examples count as seen here: after any number of simple ones, example 6 is
    // still held back until another advanced one has been shown.
    showAdvancedExample(chooseExample(advancedExamplesShown(), kAdvancedExampleCount, kNeverFirstAdvancedExample,
                                      &drawGraphExampleNumber));
}

// --- Printing --------------------------------------------------------------------------------

void MGraphDialog::on_actionPrint_one_graph_triggered()
{
    printGraphs(false);
}

void MGraphDialog::on_actionPrint_as_many_as_possible_triggered()
{
    printGraphs(true);
}

// Measures the graph, turns the page to suit it, asks for confirmation, lays out the copies and
// draws them. The steps before the painter return nothing without having painted.
std::optional<graphprintlayout::CopyGrid> MGraphDialog::printGraphs(bool asManyAsPossible)
{
    using namespace graphprintlayout;
    MMathList list;
    list.appendShape(buildGraph());
    m_graphElements->updateControls();
    MExtent measured;
    list.measure(measured);
    const GraphExtent graph{measured.width(), measured.height(), measured.descent()};

    // Owns the device used below. It is declared before the drawing context and so outlives it.
    const std::unique_ptr<GraphPrintTarget> target = m_printTargetFactory ? m_printTargetFactory()
                                                                          : makePrinterTarget();
    QPagedPaintDevice* device = target ? target->device() : nullptr;
    if (!device)
        return std::nullopt;
    // The page is turned before confirm(), so the target already has the fitting orientation when
    // it asks.
    if (wantsLandscape(graph.width, graph.height))
        device->setPageOrientation(QPageLayout::Landscape);
    // Read once the page is turned: should the driver's later rectangle be
    // bad, this one stands in for it and must be of the same page.
    const QRectF original = device->pageLayout().paintRect(QPageLayout::Inch);
    if (!target->confirm())
        return std::nullopt;

    // Declared outside the block because it is returned later, while the block has to close before
    // finish() so that the page is complete by then.
    CopyGrid grid;
    {
        // The painter ends with the context, which completes the page.
        MDrawContext context(device);
        // Starting to paint can fail, for example when the output file cannot be opened; QPainter
        // then stays inactive.
        if (!context.painter()->isActive()) {
            globalObject.log.addFormatted(MLogFile::Warning, "%s",
                                          "MGraphDialog::printGraphs() - The printer could not be painted on.");
            return std::nullopt;
        }
        context.setZoom(0, 1.0);
        // Read again after confirm(), which may have changed the printer or the paper.
        // choosePaintArea decides between this rectangle and the earlier one.
        const QRectF printed = device->pageLayout().paintRect(QPageLayout::Inch);
        const PaintArea area = choosePaintArea(original, printed);
        // Falling back to another area is only logged; the page is still printed.
        if (area.source != AreaSource::Printed)
            globalObject.log.addFormatted(MLogFile::Warning, "%s", warningFor(area.source));

        grid = layoutCopies(area, graph, asManyAsPossible);
        for (const IntPoint& place : std::as_const(grid.places)) {
            // Drawing works on a copy, so the places returned to the caller stay as they were laid
            // out.
            IntPoint position = place;
            MExtent drawn;
            list.draw(drawn, context, position, 0);
        }
    }
    // A page that did not reach its file is no printout.
    if (!target->finish())
        return std::nullopt;
    // Reached only when finish() reports success, so a returned grid stands for a completed
    // printout.
    return grid;
}
