/*
 * Builds the options panel of both rate-of-change types twice over, as an OvForm and as Qt
 * widgets, from one Layout and shared tables of object names and texts. Those names tie the parts
 * together: the builders assign them, and the retranslation and the enabling rules find the
 * controls by them. The Qt build creates its check boxes and radio buttons without text and then
 * has retranslateUi fill them in, whereas the OvForm build passes the text along as it adds each
 * control. Rules act on the controls, presets on the saved ints.
 */
#include "questiontypes/calculus/RateOfChangePanel.h"

#include "model/OvForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace rateofchangepanel {

using panelframe::Control;
using panelframe::named;

namespace {

// The check boxes: object name and text, functions first, then the graph
// options.
using BoxRow = Control;
const std::array<BoxRow, 4> kBoxes = {{
    {kQuadraticBox, "Quadratic"},
    {kRationalBox, "Rational"},
    {kGraphBox, "Provide a blank graph"},
    {kFunctionBox, "Provide a graph of the function"},
}};
// These point into kBoxes by position, so reordering that table changes which boxes appear here.
// Both orders share the same rows, which keeps one name and one text per box.
const std::array<const BoxRow*, 2> kQuadraticFirst = {&kBoxes[0], &kBoxes[1]};
const std::array<const BoxRow*, 2> kRationalFirst = {&kBoxes[1], &kBoxes[0]};
const std::array<const BoxRow*, 2> kGraphBoxes = {&kBoxes[2], &kBoxes[3]};

// The radio buttons of the notation, in index order.
const std::array<Control, 3> kNotationRadios = {{
    {kFirstNotationRadio, "y ="},
    {"IDC_FORMATFX", "f(x) ="},
    {"IDC_FORMATBOTH", "Either"},
}};

constexpr int kRowSpacing = 12;

// What each preset writes.
struct Preset
{
    int quadratic;
    int rational;
    int complexity; // 0 the rate, 1 the line
};
// Easy is quadratics and medium is rational functions, both asking for the rate; hard allows both
// kinds and asks for the line.
constexpr std::array<Preset, 3> kPresets = {{{1, 0, 0}, {0, 1, 0}, {1, 1, 1}}};

// The position in the array is the saved Complexity value, 0 for the rate and 1 for the line, so
// the order of the buttons must stay. The same holds for the average-rate buttons below.
const Control kInstantaneousRadios[] = {
    {kInstantaneousRateRadio, "Find the instantaneous rate of change at a value"},
    {"IDC_RADIO_TANGENT", "Find the tangent line at a value"},
};
const Control kAverageRadios[] = {
    {kAverageRateRadio, "Find the average rate of change over an interval"},
    {"IDC_RADIO_SECANT", "Find the secant line between points"},
};

// Looks the text up under the type's own context. A text changed in the tables no longer matches
// its translation, and Qt then returns the untranslated source.
QString translated(const Layout& layout, const char* text)
{
    return QCoreApplication::translate(layout.context, text);
}

const std::array<const BoxRow*, 2>& functionBoxes(const Layout& layout)
{
    return layout.rationalFirst ? kRationalFirst : kQuadraticFirst;
}

// A column of radio buttons of one new group of the panel, the first
// checked.
void addRadios(QWidget* panel, QGroupBox* box, QVBoxLayout* column, std::span<const Control> buttons,
               const char* group)
{
    // The panel owns the group, while the buttons belong to the box they are drawn in. Buttons are
    // added in table order, so the first in the group is the first row. The table must not be
    // empty, since the last line takes that first button unconditionally.
    auto* buttonGroup = named(new QButtonGroup(panel), group);
    for (const Control& row : buttons) {
        auto* button = named(new QRadioButton(box), row.name);
        buttonGroup->addButton(button);
        column->addWidget(button);
    }
    buttonGroup->buttons().first()->setChecked(true);
}

} // namespace

// The values are matched to the members of Layout by position. Most are plain strings, so two
// swapped names would still compile and only show up as controls or layouts with the wrong name.
const Layout kInstantaneousRateLayout = {
    "MDifferentiationInstROCZPCOptions",
    "Instantaneous Rates of Change",
    "buttonGroup23",
    "buttonGroup24",
    kInstantaneousRadios,
    false,
    "verticalLayout_4",
    "horizontalLayout",
    "verticalLayout_3",
    "verticalLayout_2",
    "verticalLayout",
};

const Layout kAverageRateLayout = {
    "MDifferentiationSecantsZPCOptions",
    "Average Rates of Change",
    "buttonGroup34",
    "buttonGroup35",
    kAverageRadios,
    true,
    "verticalLayout_options",
    "horizontalLayout_3",
    "verticalLayout_notation",
    "verticalLayout_functions",
    "verticalLayout_complexity",
};

void buildOvForm(OvForm& form, const Layout& layout)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, layout.context, layout.title);
    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), translated(layout, "Options"));
    OvWidget* notation =
        addOvChild(options, new OvGroupBox(QStringLiteral("groupBox")), translated(layout, "Notation"));
    // The form selects the first button of each group; the data exchange
    // then shows the members.
    panelframe::addOvRadios(form, notation, kNotationRadios, layout.notationGroup, layout.context);
    OvWidget* functions =
        addOvChild(options, new OvGroupBox(QStringLiteral("groupBox_2")), translated(layout, "Functions"));
    // The type's layout decides which function box comes first; the graph boxes after them have
    // one fixed order and sit directly in the Options box.
    for (const BoxRow* row : functionBoxes(layout))
        addOvChild(functions, new OvCheckBox(QLatin1String(row->name)), translated(layout, row->text));
    for (const BoxRow* row : kGraphBoxes)
        addOvChild(options, new OvCheckBox(QLatin1String(row->name)), translated(layout, row->text));
    OvWidget* complexity = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      translated(layout, "Complexity"));
    panelframe::addOvRadios(form, complexity, layout.complexityRadios, layout.complexityGroup, layout.context);
    panelframe::buildOvRightPane(frame);
}

void setupUi(QWidget* panel, const Layout& layout)
{
    const panelframe::Panes frame = panelframe::setupFrame(panel, layout.context, QSize(1016, 567));

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), layout.optionsLayout);

    // First row: the notation beside the kinds of function.
    auto* firstRow = named(new QHBoxLayout, layout.firstRowLayout);
    auto* notation = named(new QGroupBox(options), "groupBox");
    auto* notationLayout = named(new QVBoxLayout(notation), layout.notationLayout);
    addRadios(panel, notation, notationLayout, kNotationRadios, layout.notationGroup);
    firstRow->addWidget(notation);
    auto* functions = named(new QGroupBox(options), "groupBox_2");
    auto* functionsLayout = named(new QVBoxLayout(functions), layout.functionsLayout);
    for (const BoxRow* row : functionBoxes(layout))
        functionsLayout->addWidget(named(new QCheckBox(functions), row->name));
    // The expanding spacer takes up the spare height, so the two boxes stay together at the top
    // when the notation column beside them is taller.
    functionsLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    firstRow->addWidget(functions);
    optionsLayout->addLayout(firstRow);

    // Second row: the two graph options.
    auto* secondRow = named(new QHBoxLayout, "horizontalLayout_4");
    secondRow->setSpacing(kRowSpacing);
    for (const BoxRow* row : kGraphBoxes)
        secondRow->addWidget(named(new QCheckBox(options), row->name));
    secondRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    optionsLayout->addLayout(secondRow);
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), layout.complexityLayout);
    addRadios(panel, complexity, complexityLayout, layout.complexityRadios, layout.complexityGroup);
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 500));

    // Must follow the creation of all the controls, because it finds them by name to give them
    // their texts.
    retranslateUi(panel, layout);
    // Connects slots of the panel named on_object_signal to children with that object name, so it
    // has to run once the children exist and carry their names.
    QMetaObject::connectSlotsByName(panel);
}

void retranslateUi(QWidget* panel, const Layout& layout)
{
    panelframe::retranslateFrame(panel, layout.context, layout.title);
    panelframe::setText(panel, "groupBox_Options", translated(layout, "Options"));
    panelframe::setText(panel, "groupBox", translated(layout, "Notation"));
    panelframe::setText(panel, "groupBox_2", translated(layout, "Functions"));
    panelframe::setTexts(panel, layout.context, kNotationRadios);
    for (const BoxRow& row : kBoxes)
        panelframe::setText(panel, row.name, translated(layout, row.text));
    panelframe::setText(panel, "groupBox_Complexity", translated(layout, "Complexity"));
    panelframe::setTexts(panel, layout.context, layout.complexityRadios);
}

// Reads the saved ints but changes just the controls, so the ints must be current on entry and are
// stale afterwards until the controls are read again. For example, with Quadratic already 0,
// unchecking the rational box makes both kinds 0; the quadratic box is then checked here, and the
// next read brings Quadratic back to 1.
void applyRules(OvForm& form, const Members& fields)
{
    OvWidget* function = form.findWidget(QLatin1String(kFunctionBox));
    if (!*fields[BlankGraph]) {
        // Clearing the check as well as disabling the box keeps a hidden choice from surviving:
        // the next read stores 0 for the function's graph.
        function->setChecked(false);
        function->setEnabled(false);
    } else {
        function->setEnabled(true);
    }
    if (!*fields[Quadratic] && !*fields[Rational])
        form.findWidget(QLatin1String(kQuadraticBox))->setChecked(true);
}

void applyPreset(const Members& fields, int level)
{
    // The level is used as an index without a range check, so it must be 0, 1 or 2; a negative one
    // would turn into a huge index.
    const Preset& preset = kPresets[std::size_t(level)];
    *fields[Quadratic] = preset.quadratic;
    *fields[Rational] = preset.rational;
    *fields[Complexity] = preset.complexity;
}

} // namespace rateofchangepanel
