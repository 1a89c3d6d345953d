/*
 * Keeps the rules for which polar-equation options may stand together, and builds the panel that
 * edits them. The rules exist twice: withRules() applies them to a plain copy of the fields, and
 * optionsChanged() applies them to the live controls, so a change to one needs the same change in
 * the other. The form is also described twice, as an Ov tree in buildOvForm() and as Qt widgets in
 * setupUi(), both fed from the same name tables. Controls and fields meet by object name, so a
 * name in those tables has to match the one in kFields.
 */
#include "questiontypes/polar/MPolarEquationsOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

// --- The plain fields -----------------------------------------------------------------------

const std::array<MPolarEquationsOptionFields::Flag, 6>& MPolarEquationsOptionFields::familyFlags()
{
    using F = MPolarEquationsOptionFields;
    // A position here is a family number: isPolarOnlyFamily() tests 1, 3 and 5, which are the hard
    // line, the hard circle and the hyperbola. The presets list their families by the same
    // positions, so reordering this array changes what both of them mean.
    static const std::array<Flag, 6> flags = {&F::typeLine,       &F::typeLineHard, &F::typeCircle,
                                              &F::typeCircleHard, &F::typeParabola, &F::typeHyperbola};
    return flags;
}

const std::array<MPolarEquationsOptionFields::Flag, 8>& MPolarEquationsOptionFields::savedFlags()
{
    using F = MPolarEquationsOptionFields;
    // The six families come first in the order of familyFlags(), then the two graph flags,
    // matching the first eight rows of kFields.
    static const std::array<Flag, 8> flags = {&F::typeLine,       &F::typeLineHard, &F::typeCircle,
                                              &F::typeCircleHard, &F::typeParabola, &F::typeHyperbola,
                                              &F::provideGraph,   &F::graphEquation};
    return flags;
}

// Returns a corrected copy and leaves the object as it was. The families the direction rules out
// are cleared before the check for an empty choice, so clearing the last one still leaves
// something to build. For example, RectangularToPolar with typeHyperbola alone first loses the
// hyperbola and then comes back with typeLine set.
MPolarEquationsOptionFields MPolarEquationsOptionFields::withRules() const
{
    MPolarEquationsOptionFields ruled = *this;
    if (!ruled.graphEquation)
        ruled.provideGraph = false;
    const std::array<Flag, 6>& families = familyFlags();
    if (ruled.complexity == RectangularToPolar) {
        for (int family = 0; family < 6; ++family) {
            if (isPolarOnlyFamily(family))
                ruled.*families[size_t(family)] = false;
        }
    }
    // Tests the copy, not the original fields, because the loop above may just have cleared the
    // last family.
    if (std::none_of(families.begin(), families.end(), [&ruled](Flag f) { return ruled.*f; }))
        ruled.typeLine = true;
    return ruled;
}

// --- The panel --------------------------------------------------------------------------------

namespace polarequationspanel {

using Panel = MPolarEquationsOptions;
using Fields = MPolarEquationsOptionFields;
using Flag = Fields::Flag;

// Serves as the translation context, the name the form hooks are registered under and the object
// name of the Ov form, so changing it affects all three.
const char* const kContext = "MPolarEquationsOptions";
const char* const kTitle = "Polar and Rectangular Forms of Equations";
const char* const kOptionsBox = "groupBox_Options";
const char* const kCurvesBox = "groupBox";
const char* const kUnitsBox = "unitsGroupBox";
const char* const kComplexityBox = "groupBox_Complexity";
const char* const kUnitsGroup = "auto:unitsGroupBox#0";
const char* const kComplexityGroup = "auto:groupBox_Complexity#0";

// Looks the text up at each call, which is why the tables below can hold plain literals: running
// retranslateUi() again picks up the language then installed.
QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

struct Button
{
    const char* name;
    const char* text;
};
// The position of a button is the value stored in units: degrees 0, radians 1, eitherUnits 2. The
// first name is also the one kFields uses to find the group.
const std::array<Button, 3> kUnits = {{{"degrees", "Degrees"}, {"radians", "Radians"}, {"eitherUnits", "Either"}}};
// Positions follow the Complexity enum, so the first button stands for 0, RectangularToPolar.
const std::array<Button, 2> kDirections = {{
    {"convertRectangularToPolar", "Convert equation from rectangular form to polar form"},
    {"convertPolarToRectangular", "Convert equation from polar form to rectangular form"},
}};

// One check box: its object name, its caption and the field it stands for.
struct Box
{
    const char* name;
    const char* text;
    Flag member;
};
// The Curves boxes in their two columns, top to bottom.
const std::array<Box, 6> kCurveBoxes = {{
    {"typeLine", "Line", &Fields::typeLine},
    {"typeCircle", "Circle", &Fields::typeCircle},
    {"typeParabola", "Parabola", &Fields::typeParabola},
    {"typeLineHard", "Line, hard", &Fields::typeLineHard},
    {"typeCircleHard", "Circle, hard", &Fields::typeCircleHard},
    {"typeHyperbola", "Hyperbola", &Fields::typeHyperbola},
}};
const std::array<Box, 2> kGraphBoxes = {{
    {"graphEquation", "Graph the equation", &Fields::graphEquation},
    {"provideGraph", "Provide a blank graph", &Fields::provideGraph},
}};

// Captions of the group boxes, kept apart from the buttons because these have no value of their
// own.
struct Text
{
    const char* name;
    const char* text;
};
const std::array<Text, 4> kTexts = {{
    {kOptionsBox, "Options"},
    {kUnitsBox, "Units"},
    {kCurvesBox, "Curves"},
    {kComplexityBox, "Complexity"},
}};

// A preset sets every field of the type's own.
struct Preset
{
    std::array<bool, 6> families; // in saved order
    bool provideGraph;
    bool graphEquation;
    int units;
    int complexity;
};
// The families are given by position, so easy is the plain line alone, with the polar equation
// graphed on a blank grid.
constexpr Preset kEasy{{true, false, false, false, false, false}, true, true, Fields::Radians,
                       Fields::PolarToRectangular};
// Positions 2 and 4 are the circle and the parabola. Both are plain families, which this preset
// needs because its direction is RectangularToPolar and the rules would clear an odd position.
constexpr Preset kMedium{{false, false, true, false, true, false}, false, false, Fields::Radians,
                         Fields::RectangularToPolar};
// Positions 1, 3 and 5 are the three families offered for PolarToRectangular alone, so the
// families and the direction of this preset have to change together.
constexpr Preset kHard{{false, true, false, true, false, true}, false, false, Fields::Radians,
                       Fields::PolarToRectangular};

// Writes the ten fields directly and does not run the rules, so a preset has to obey them by
// itself.
void applyPreset(Fields& fields, const Preset& preset)
{
    for (size_t i = 0; i < preset.families.size(); ++i)
        fields.*Fields::familyFlags()[i] = preset.families[i];
    fields.provideGraph = preset.provideGraph;
    fields.graphEquation = preset.graphEquation;
    fields.units = preset.units;
    fields.complexity = preset.complexity;
}

// The family boxes only polar to rectangular offers.
const std::array<const char*, 3> kPolarOnlyBoxes = {"typeLineHard", "typeCircleHard", "typeHyperbola"};

QFrame* sunkenLine(QWidget* owner, const char* name)
{
    auto* line = panelframe::named(new QFrame(owner), name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Builds a titled column of radio buttons parented to the box, which also makes them exclusive
// among themselves. The array must not be empty, since the first button is looked up and checked.
template <size_t N>
QGroupBox* radioColumn(QWidget* owner, const char* boxName, const std::array<Button, N>& buttons)
{
    QGroupBox* box = panelframe::named(new QGroupBox(owner), boxName);
    auto* layout = new QVBoxLayout(box);
    for (const Button& button : buttons)
        layout->addWidget(panelframe::named(new QRadioButton(box), button.name));
    // Starts the group with one button checked, so its index can be read before the user has
    // clicked anything. The lookup works by object name and therefore comes after the buttons have
    // been named.
    box->findChild<QRadioButton*>(QLatin1String(buttons[0].name))->setChecked(true);
    return box;
}

const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace polarequationspanel

namespace peqpanel = polarequationspanel;

// Eight flag bytes (each box named after its flag), then the unit and the
// direction as int32 indices of their first radio buttons.
constexpr optionfields::Table<MPolarEquationsOptionFields, MPolarEquationsOptionFields::kFieldCount>
    MPolarEquationsOptionFields::kFields = {{
    {&MPolarEquationsOptionFields::typeLine, "typeLine"},
    {&MPolarEquationsOptionFields::typeLineHard, "typeLineHard"},
    {&MPolarEquationsOptionFields::typeCircle, "typeCircle"},
    {&MPolarEquationsOptionFields::typeCircleHard, "typeCircleHard"},
    {&MPolarEquationsOptionFields::typeParabola, "typeParabola"},
    {&MPolarEquationsOptionFields::typeHyperbola, "typeHyperbola"},
    {&MPolarEquationsOptionFields::provideGraph, "provideGraph"},
    {&MPolarEquationsOptionFields::graphEquation, "graphEquation"},
    {&MPolarEquationsOptionFields::units, 0, kUnitsCount - 1, "degrees", optionfields::Shown::RadioIndex},
    {&MPolarEquationsOptionFields::complexity, 0, kComplexityCount - 1, "convertRectangularToPolar",
     optionfields::Shown::RadioIndex},
}};
// Checks the table while compiling, so a badly formed row stops the build instead of disturbing
// saved records.
static_assert(optionfields::wellFormed(MPolarEquationsOptionFields::kFields));

MPolarEquationsOptions::MPolarEquationsOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Describes the same controls as setupUi() under the same names. optionsChanged() reaches them
// through record(name), so a control added to one of the two builders belongs in the other as
// well.
void MPolarEquationsOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, peqpanel::kContext, peqpanel::kTitle);
    form.m_objectName = QLatin1String(peqpanel::kContext);

    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QLatin1String(peqpanel::kOptionsBox)), peqpanel::tr("Options"));
    OvWidget* row = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* units = addOvChild(row, new OvGroupBox(QLatin1String(peqpanel::kUnitsBox)), peqpanel::tr("Units"));
    for (const peqpanel::Button& button : peqpanel::kUnits)
        addOvRadio(form, units, button.name, peqpanel::kUnitsGroup, peqpanel::tr(button.text));
    OvWidget* curves = addOvChild(row, new OvGroupBox(QLatin1String(peqpanel::kCurvesBox)), peqpanel::tr("Curves"));
    OvWidget* columns = curves->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    for (size_t c = 0; c < 2; ++c) {
        OvWidget* column = columns->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
        // Column c takes entries 3c to 3c + 2 of kCurveBoxes: 0 to 2 are line, circle and
        // parabola, and 3 to 5 are the two hard forms and the hyperbola. setupUi() splits the
        // table the same way.
        for (size_t i = 3 * c; i < 3 * c + 3; ++i) {
            const peqpanel::Box& box = peqpanel::kCurveBoxes[i];
            addOvChild(column, new OvCheckBox(QLatin1String(box.name)), peqpanel::tr(box.text));
        }
    }

    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QLatin1String(peqpanel::kComplexityBox)), peqpanel::tr("Complexity"));
    for (const peqpanel::Button& button : peqpanel::kDirections)
        addOvRadio(form, complexity, button.name, peqpanel::kComplexityGroup, peqpanel::tr(button.text));
    complexity->addChild(new OvWidget(OvWidget::Line, QStringLiteral("line")));
    OvWidget* graphRow = complexity->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    for (const peqpanel::Box& box : peqpanel::kGraphBoxes)
        addOvChild(graphRow, new OvCheckBox(QLatin1String(box.name)), peqpanel::tr(box.text));
    panelframe::buildOvRightPane(frame);
}

// Creates and names the widgets first and leaves nearly all captions to retranslateUi(), which
// finds them by those names.
void MPolarEquationsOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, peqpanel::kContext, QSize(859, 558));

    auto* options = named(new QGroupBox(panel), peqpanel::kOptionsBox);
    auto* row = named(new QHBoxLayout(options), "horizontalLayout_Options");
    row->addWidget(peqpanel::radioColumn(options, peqpanel::kUnitsBox, peqpanel::kUnits));
    auto* curves = named(new QGroupBox(options), peqpanel::kCurvesBox);
    auto* columns = named(new QHBoxLayout(curves), "horizontalLayout_Curves");
    for (size_t c = 0; c < 2; ++c) {
        // Has no parent until addLayout() below hands it to the row of columns; its check boxes
        // are parented to the group box directly.
        auto* column = new QVBoxLayout;
        for (size_t i = 3 * c; i < 3 * c + 3; ++i)
            column->addWidget(named(new QCheckBox(curves), peqpanel::kCurveBoxes[i].name));
        columns->addLayout(column);
    }
    row->addWidget(curves);
    row->addStretch();
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), peqpanel::kComplexityBox);
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    for (const peqpanel::Button& button : peqpanel::kDirections)
        complexityLayout->addWidget(named(new QRadioButton(complexity), button.name));
    complexity->findChild<QRadioButton*>(QLatin1String(peqpanel::kDirections[0].name))->setChecked(true);
    complexityLayout->addWidget(peqpanel::sunkenLine(complexity, "line"));
    auto* graphRow = named(new QHBoxLayout, "horizontalLayout_Graph");
    for (const peqpanel::Box& box : peqpanel::kGraphBoxes)
        graphRow->addWidget(named(new QCheckBox(complexity), box.name));
    graphRow->addStretch();
    complexityLayout->addLayout(graphRow);
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(412, 0));

    retranslateUi(panel);
    // Connects slots to children by object name, so it has to run after the whole tree exists and
    // is named.
    QMetaObject::connectSlotsByName(panel);
}

// Touches texts alone and finds each widget by name, so it can be run again on a finished panel
// without disturbing the choices.
void MPolarEquationsOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, peqpanel::kContext, peqpanel::kTitle);
    for (const peqpanel::Text& t : peqpanel::kTexts)
        panelframe::setText(panel, t.name, peqpanel::tr(t.text));
    for (const peqpanel::Button& button : peqpanel::kUnits)
        panelframe::setText(panel, button.name, peqpanel::tr(button.text));
    for (const peqpanel::Button& button : peqpanel::kDirections)
        panelframe::setText(panel, button.name, peqpanel::tr(button.text));
    for (const peqpanel::Box& box : peqpanel::kCurveBoxes)
        panelframe::setText(panel, box.name, peqpanel::tr(box.text));
    for (const peqpanel::Box& box : peqpanel::kGraphBoxes)
        panelframe::setText(panel, box.name, peqpanel::tr(box.text));
}

// Works in passes because setChecked() changes a control and not the field behind it: read the
// controls, correct them, read them again, make sure a family is left, read once more. The samples
// come last, so they are made from the corrected options.
void MPolarEquationsOptions::optionsChanged()
{
    updateData(true);
    // A blank graph serves only a graph to draw.
    OvWidget* blank = record("provideGraph");
    blank->setEnabled(graphEquation);
    if (!graphEquation)
        blank->setChecked(false);
    // Rectangular to polar offers only the three plain families.
    const bool polarOnlyOffered = complexity == PolarToRectangular;
    for (const char* name : peqpanel::kPolarOnlyBoxes) {
        OvWidget* box = record(name);
        box->setEnabled(polarOnlyOffered);
        if (!polarOnlyOffered)
            box->setChecked(false);
    }
    // Without this second reading the test below would still see the families just unchecked. With
    // Hyperbola alone checked and the direction switched to rectangular to polar, the fields are
    // all false only from here on, and Line gets checked.
    updateData(true);
    // Some family is always checked.
    const std::array<Flag, 6>& families = familyFlags();
    if (std::none_of(families.begin(), families.end(), [this](Flag f) { return this->*f; }))
        record("typeLine")->setChecked(true);
    updateData(true);
    updateExamples();
}

// The level indexes the array directly, so it must be 0, 1 or 2. The fields of the panel are set
// here, not its controls.
void MPolarEquationsOptions::applyPreset(MPolarEquationsOptions& panel, int level)
{
    const std::array presets = {peqpanel::kEasy, peqpanel::kMedium, peqpanel::kHard};
    peqpanel::applyPreset(panel, presets[size_t(level)]);
}
