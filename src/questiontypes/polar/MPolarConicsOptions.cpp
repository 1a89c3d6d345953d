/*
 * Keeps the options of polar conics consistent and builds their panel, as an OvForm description
 * and as Qt widgets, from shared control tables. applyRules removes tasks whose answer is already
 * given and makes sure that something is still asked; the field table ties members to controls by
 * object name. A change on the panel goes through showRules and then refreshes the examples.
 * Presets write the flags by position, so they depend on the order in savedFlags.
 */
#include "questiontypes/polar/MPolarConicsOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/polar/PolarTaskPanels.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

// --- The plain fields -----------------------------------------------------------------------

const std::array<MPolarConicsOptionFields::Flag, 9>& MPolarConicsOptionFields::savedFlags()
{
    using F = MPolarConicsOptionFields;
    // Presets index this list, and kFields repeats it in the same order. Moving an entry shifts
    // the meaning of the preset flags: index 3 is provideGraph, for example. The static local is
    // built on the first call, so callers do not depend on static initialisation order.
    static const std::array<Flag, 9> flags = {&F::typeEllipse,      &F::typeParabola,  &F::typeHyperbola,
                                              &F::provideGraph,     &F::identifyType,  &F::findEccentricity,
                                              &F::findDirectrix,    &F::findEquation,  &F::graphEquation};
    return flags;
}

// The order of the steps matters: tasks are cleared first, then a missing one is replaced, and the
// blank graph is settled last.
void MPolarConicsOptionFields::applyRules()
{
    // Given e, the eccentricity is no question; given e and the directrix,
    // neither is the directrix. Given an equation, writing it is none.
    if (givenByEquation()) {
        findEquation = false;
    } else {
        findEccentricity = false;
        if (complexity == GivenEAndD)
            findDirectrix = false;
    }
    if (!typeEllipse && !typeParabola && !typeHyperbola)
        typeEllipse = true;
    // Clearing above can remove the only task. With complexity GivenEAndD and just findDirectrix
    // on, nothing is left, so findEquation is turned on.
    if (taskCount() == 0)
        (givenByEquation() ? graphEquation : findEquation) = true;
    // Follows the step above, which may have just turned graphEquation on; a blank graph asked for
    // then stays.
    if (!graphEquation)
        provideGraph = false;
}

// --- The panel --------------------------------------------------------------------------------

namespace polarconicspanel {

using Panel = MPolarConicsOptions;
using Fields = MPolarConicsOptionFields;
using Flag = Fields::Flag;

const char* const kContext = "MPolarConicsOptions";
const char* const kTitle = "Polar Forms of Conic Sections";
const char* const kUnitsGroup = "auto:unitsGroupBox#0";
const char* const kComplexityGroup = "auto:groupBox_Complexity#0";

QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// These names are also the control names in kFields, so a rename has to be made in both.
const std::array<panelframe::Control, 3> kCurveBoxes = {{
    {"typeEllipse", "Ellipse"},
    {"typeParabola", "Parabola"},
    {"typeHyperbola", "Hyperbola"},
}};
// The task boxes of the Complexity box, top down; the last two share a row.
const std::array<panelframe::Control, 6> kTaskBoxes = {{
    {"findEccentricity", "Find the eccentricity"},
    {"findDirectrix", "Find the directrix"},
    {"identifyType", "Classify the conic"},
    {"findEquation", "Write the equation of the conic"},
    {"graphEquation", "Graph the conic"},
    {"provideGraph", "Provide a blank graph"},
}};

const std::array<panelframe::Control, 3> kUnitRadios = {{
    {"degrees", "Degrees"},
    {"radians", "Radians"},
    {"eitherUnits", "Either"},
}};
// A button's position is the value of complexity, counted from 0 at givenEquation.
// kComplexityCount sizes this array and also sets the upper limit in kFields.
const std::array<panelframe::Control, Fields::kComplexityCount> kComplexityRadios = {{
    {"givenEquation", "Given an equation in standard form"},
    {"givenEquationHard", "Given an equation that must be simplified"},
    {"givenEAndD", "Given eccentricity and directrix"},
    {"givenEandV", "Given eccentricity and vertices"},
}};

const std::array<panelframe::Control, 4> kTexts = {{
    {"groupBox_Options", "Options"},
    {"unitsGroupBox", "Units"},
    {"groupBox", "Curves"},
    {"groupBox_Complexity", "Complexity"},
}};

QString text(const char* name)
{
    return polartaskpanels::tableText(kContext, kTexts, name);
}

// The members a preset sets: the nine flags in saved order, units and
// complexity.
struct Preset
{
    // Positions follow savedFlags(): three curve types, blank graph, classify, eccentricity,
    // directrix, write the equation, graph.
    std::array<bool, 9> flags;
    int units;
    int complexity;
};
constexpr Preset kEasy{{true, true, true, false, true, true, true, false, false}, Fields::Radians,
                       Fields::GivenEquation};
constexpr Preset kMedium{{true, true, true, true, true, true, true, false, true}, Fields::Radians,
                         Fields::GivenEquationHard};
// Eccentricity and directrix are not asked because this preset states both; applyRules would clear
// them anyway.
constexpr Preset kHard{{true, true, true, true, true, false, false, true, true}, Fields::Radians,
                       Fields::GivenEAndD};

void applyPreset(Fields& f, const Preset& p)
{
    // Sets all nine flags, so nothing of the earlier choice remains. The call and the index bind
    // before .*, so the member pointer is picked first and then applied to f.
    for (size_t i = 0; i < p.flags.size(); ++i)
        f.*Fields::savedFlags()[i] = p.flags[i];
    f.unitsChoice = p.units;
    f.complexity = p.complexity;
}

// Which boxes the options leave enabled: a removed box is also unchecked
// by the fields' rules.
const std::array<polartaskpanels::EnableRow<Fields>, 5> kEnableRules = {{
    {"findEccentricity", [](const Fields& f) { return f.givenByEquation(); }},
    {"findDirectrix", [](const Fields& f) { return f.complexity != Fields::GivenEAndD; }},
    {"findEquation", [](const Fields& f) { return !f.givenByEquation(); }},
    {"graphEquation", [](const Fields&) { return true; }},
    {"provideGraph", [](const Fields& f) { return f.graphEquation; }},
}};

// The Complexity box: the given-kind radios, then the tasks.
const polartaskpanels::ComplexityBox kComplexity{
    kComplexityRadios, kComplexityGroup, kTaskBoxes, "horizontalLayout_Graph"};

const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace polarconicspanel

namespace pcopanel = polarconicspanel;

// A flag row needs just a control name; the two radio rows add inclusive limits and name the first
// button of their group. A tenth flag would need an entry here, in savedFlags and in the presets,
// and a higher kFieldCount.
constexpr optionfields::Table<MPolarConicsOptionFields, MPolarConicsOptionFields::kFieldCount>
    MPolarConicsOptionFields::kFields = {{
    {&MPolarConicsOptionFields::typeEllipse, "typeEllipse"},
    {&MPolarConicsOptionFields::typeParabola, "typeParabola"},
    {&MPolarConicsOptionFields::typeHyperbola, "typeHyperbola"},
    {&MPolarConicsOptionFields::provideGraph, "provideGraph"},
    {&MPolarConicsOptionFields::identifyType, "identifyType"},
    {&MPolarConicsOptionFields::findEccentricity, "findEccentricity"},
    {&MPolarConicsOptionFields::findDirectrix, "findDirectrix"},
    {&MPolarConicsOptionFields::findEquation, "findEquation"},
    {&MPolarConicsOptionFields::graphEquation, "graphEquation"},
    {&MPolarConicsOptionFields::unitsChoice, 0, kUnitsCount - 1, "degrees", optionfields::Shown::RadioIndex},
    {&MPolarConicsOptionFields::complexity, 0, kComplexityCount - 1, "givenEquation", optionfields::Shown::RadioIndex},
}};
static_assert(optionfields::wellFormed(MPolarConicsOptionFields::kFields));

MPolarConicsOptions::MPolarConicsOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Mirrors setupUi box by box; a control added to one has to be added to the other under the same
// name.
void MPolarConicsOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, pcopanel::kContext, pcopanel::kTitle);
    form.m_objectName = QLatin1String(pcopanel::kContext);

    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")),
                                   pcopanel::text("groupBox_Options"));
    OvWidget* row = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* units =
        addOvChild(row, new OvGroupBox(QStringLiteral("unitsGroupBox")), pcopanel::text("unitsGroupBox"));
    panelframe::addOvRadios(form, units, pcopanel::kUnitRadios, pcopanel::kUnitsGroup, pcopanel::kContext);
    OvWidget* curves = addOvChild(row, new OvGroupBox(QStringLiteral("groupBox")), pcopanel::text("groupBox"));
    for (const panelframe::Control& b : pcopanel::kCurveBoxes)
        addOvChild(curves, new OvCheckBox(QLatin1String(b.name)), pcopanel::tr(b.text));

    polartaskpanels::addOvComplexityBox(form, frame.left, pcopanel::kContext, pcopanel::text("groupBox_Complexity"),
                                        pcopanel::kComplexity);
    panelframe::buildOvRightPane(frame);
}

void MPolarConicsOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, pcopanel::kContext, QSize(859, 555));

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QHBoxLayout(options), "horizontalLayout_Options");
    optionsLayout->addWidget(panelframe::addRadioColumn(panel, options, "unitsGroupBox", "verticalLayout_Units",
                                                        pcopanel::kUnitRadios, pcopanel::kUnitsGroup));
    auto* curves = named(new QGroupBox(options), "groupBox");
    auto* curvesLayout = named(new QVBoxLayout(curves), "verticalLayout_Curves");
    for (const panelframe::Control& b : pcopanel::kCurveBoxes)
        curvesLayout->addWidget(named(new QCheckBox(curves), b.name));
    optionsLayout->addWidget(curves);
    // Takes the spare width, so the units and curves boxes stay together.
    optionsLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The controls made above have no texts yet, so retranslateUi is passed along to supply them.
    // The options box is handed over as well, as it has not been added to the frame here.
    polartaskpanels::finishPanel(panel, frame, options, pcopanel::kComplexity, &retranslateUi);
}

void MPolarConicsOptions::retranslateUi(QWidget* panel)
{
    using namespace pcopanel;
    // Texts come from these five tables, so a new table of controls has to be added to the list.
    polartaskpanels::retranslatePanel(panel, kContext, kTitle,
                                      {kTexts, kCurveBoxes, kTaskBoxes, kUnitRadios, kComplexityRadios});
}

void MPolarConicsOptions::optionsChanged()
{
    // The rules come first, so the examples are made from options that are already consistent.
    polartaskpanels::showRules(*this, pcopanel::kEnableRules);
    updateExamples();
}

void MPolarConicsOptions::applyPreset(MPolarConicsOptions& panel, int level)
{
    const std::array presets = {pcopanel::kEasy, pcopanel::kMedium, pcopanel::kHard};
    // The qualified call reaches the namespace function, which sees the panel only as its fields.
    // level is an index and must be 0, 1 or 2.
    pcopanel::applyPreset(panel, presets[size_t(level)]);
}
