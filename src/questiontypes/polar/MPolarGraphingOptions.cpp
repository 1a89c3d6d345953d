/*
 * Holds the option fields for polar graph questions consistent with one another and offers them
 * for editing in a panel. The rules on the plain fields clear choices that contradict the units or
 * the presentation, then switch on a default curve or task where that leaves none. The panel is
 * described twice, as an OvForm tree and as Qt widgets, and both are built from the same control
 * tables, whose names match those in the field table. A change in the panel first brings the
 * rules' effect into the controls and then refreshes the examples. Presets write straight into the
 * same fields.
 */
#include "questiontypes/polar/MPolarGraphingOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/polar/PolarTaskPanels.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

// --- The plain fields -----------------------------------------------------------------------

const std::array<MPolarGraphingOptionFields::Flag, 12>& MPolarGraphingOptionFields::savedFlags()
{
    using F = MPolarGraphingOptionFields;
    // The position of an entry matters: a preset writes its six curve choices to the first six
    // entries by index, so moving one would make presets switch on a different curve.
    static const std::array<Flag, 12> flags = {
        &F::m_bTypeSimpleCircle,     &F::m_bTypeLimacon,     &F::m_bTypeLemniscate,
        &F::m_bTypeCircle,           &F::m_bTypeRose,        &F::m_bTypeSpiral,
        &F::m_bProvideGraph,         &F::m_bIdentifyType,    &F::m_bIdentifyAxisOfSymmetry,
        &F::m_bFindZerosAndMaxRValues, &F::m_bFindEquation, &F::m_bGraphEquation};
    return flags;
}

// The same six curves as at the head of savedFlags(), but in the order of polarcurves::CurveType,
// so index 3 is the rose here and in the enum, while savedFlags() has the circle at 3.
const std::array<MPolarGraphingOptionFields::Flag, 6>& MPolarGraphingOptionFields::curveFlags()
{
    using F = MPolarGraphingOptionFields;
    static const std::array<Flag, 6> flags = {&F::m_bTypeSimpleCircle, &F::m_bTypeCircle, &F::m_bTypeLimacon,
                                              &F::m_bTypeRose,         &F::m_bTypeLemniscate, &F::m_bTypeSpiral};
    return flags;
}

void MPolarGraphingOptionFields::applyRules()
{
    // The spiral r = aθ is read in radians only.
    if (m_nUnits == kUnitsDegrees)
        m_bTypeSpiral = false;
    // Must follow the clearing of the spiral, because this call restores a curve when none is
    // left. With degrees and only the spiral ticked, the spiral goes first and the centred circle
    // then takes its place.
    applyTaskRules();
}

// Fills gaps only: it clears nothing, so a record that has at least one curve and one task comes
// through unchanged, even where applyRules() would alter it.
void MPolarGraphingOptionFields::repairEmpty()
{
    const std::array<Flag, 6>& curves = curveFlags();
    if (std::none_of(curves.begin(), curves.end(), [this](Flag f) { return this->*f; }))
        m_bTypeSimpleCircle = true;
    // The default task is the one that the presentation allows: graphing for a given equation,
    // writing the equation for a given graph. The opposite choice would be cleared again by
    // applyTaskRules().
    if (taskCount() == 0) {
        if (m_nPresentation == kGivenEquation)
            m_bGraphEquation = true;
        else
            m_bFindEquation = true;
    }
}

// Leaves at least one curve and one usable task for either presentation. The order counts:
// contradictory tasks are cleared first, then the defaults are filled in, and the blank graph is
// settled last.
void MPolarGraphingOptionFields::applyTaskRules()
{
    // Writing the equation needs a graph to read it from, sketching an
    // equation to sketch.
    if (m_nPresentation == kGivenEquation)
        m_bFindEquation = false;
    else
        m_bGraphEquation = false;
    const std::array<Flag, 6>& curves = curveFlags();
    if (std::none_of(curves.begin(), curves.end(), [this](Flag f) { return this->*f; }))
        m_bTypeSimpleCircle = true;
    // The three tasks that suit both presentations. If any of them is on, the question already has
    // something to ask and no default is forced.
    const bool otherTask = m_bIdentifyType || m_bIdentifyAxisOfSymmetry || m_bFindZerosAndMaxRValues;
    // The equation-writing flag was cleared above for this presentation, so it need not be tested.
    // For example, a given equation with only m_bFindEquation set loses that flag and gets
    // m_bGraphEquation instead.
    if (m_nPresentation == kGivenEquation && !otherTask && !m_bGraphEquation)
        m_bGraphEquation = true;
    if (m_nPresentation == kGivenGraph && !otherTask && !m_bFindEquation)
        m_bFindEquation = true;
    // Has to come after the defaults, since they may have just switched graphing on. With a given
    // equation, no tasks and m_bProvideGraph set, graphing is turned on above and the blank graph
    // is kept; tested earlier, it would have been lost.
    if (!m_bGraphEquation)
        m_bProvideGraph = false;
}

// --- The panel --------------------------------------------------------------------------------

namespace polargraphingpanel {

using Panel = MPolarGraphingOptions;
using Fields = MPolarGraphingOptionFields;
using Flag = Fields::Flag;

const char* const kContext = "MPolarGraphingOptions";
const char* const kTitle = "Graphs of Polar Equations";
const char* const kUnitsGroup = "auto:unitsGroupBox#0";
const char* const kPresentationGroup = "auto:groupBox_Complexity#0";

// Translates at the time of the call, so the tables can hold plain source strings and be built
// during static initialisation, before a translator is installed.
QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// The Curves boxes: the first column, then the second.
const std::array<panelframe::Control, 6> kCurveBoxes = {{
    {"typeSimpleCircle", "Centered circle"},
    {"typeLimacon", "Lima\xC3\xA7on"},
    {"typeLemniscate", "Lemniscate"},
    {"typeCircle", "Offset circle"},
    {"typeRose", "Rose"},
    {"typeSpiral", "Spiral"},
}};
// The task boxes of the Complexity box, top down; the last two share a row.
const std::array<panelframe::Control, 6> kTaskBoxes = {{
    {"identifyType", "Classify the curve"},
    {"identifyAxisOfSymmetry", "Determine symmetry"},
    {"findZerosAndMaxRValues", "Find the zeros and where maximum |r|-value occurs"},
    {"findEquation", "Write the equation"},
    {"graphEquation", "Graph the equation"},
    {"provideGraph", "Provide a blank graph"},
}};

// The order is part of the stored value: m_nUnits is shown as a radio index, so Degrees is 0,
// Radians 1 and Either 2. Reordering the rows would change the meaning of saved options.
const std::array<panelframe::Control, 3> kUnitRadios = {{
    {"degrees", "Degrees"},
    {"radians", "Radians"},
    {"eitherUnits", "Either"},
}};
// Here too the row index is the value of m_nPresentation: 0 for a given equation, 1 for a given
// graph.
const std::array<panelframe::Control, 2> kPresentationRadios = {{
    {"givenEquation", "Given an equation"},
    {"givenGraph", "Given a graph"},
}};

// Group box captions keyed by object name. The names must match those given to the boxes in both
// buildOvForm() and setupUi().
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

// The members a preset sets; provideGraph is left as it is when unset.
struct Preset
{
    std::array<bool, 6> curvesBySavedOrder; // simple circle, limaçon, lemniscate, circle, rose, spiral
    int provideGraph;                       // -1: unchanged
    bool identifyType;
    bool identifySymmetry;
    bool findZeros;
    bool findEquation;
    bool graphEquation;
    int units;
    int presentation;
};
// Classify a curve from its graph, in radians. As classification counts as a task, the rules do
// not add equation writing. The blank graph choice is not written here, but the rules clear it
// because graphing is off.
constexpr Preset kEasy{{false, true, true, true, true, true}, -1, true, false, false, false, false, 1, 1};
// Starts from an equation in radians with graphing and a blank graph on, a combination that the
// rules leave as it is.
constexpr Preset kMedium{{false, true, true, true, true, false}, 1, true, true, true, false, true, 1, 0};
constexpr Preset kHard{{false, true, true, true, true, false}, 1, false, false, false, false, true, 1, 1};

// Writes the fields only and applies no rules itself. A negative provideGraph skips that field, so
// the user's earlier choice survives the preset.
void applyPreset(Fields& f, const Preset& p)
{
    for (size_t i = 0; i < p.curvesBySavedOrder.size(); ++i)
        f.*Fields::savedFlags()[i] = p.curvesBySavedOrder[i];
    if (p.provideGraph >= 0)
        f.m_bProvideGraph = p.provideGraph != 0;
    f.m_bIdentifyType = p.identifyType;
    f.m_bIdentifyAxisOfSymmetry = p.identifySymmetry;
    f.m_bFindZerosAndMaxRValues = p.findZeros;
    f.m_bFindEquation = p.findEquation;
    f.m_bGraphEquation = p.graphEquation;
    f.m_nUnits = p.units;
    f.m_nPresentation = p.presentation;
}

// Which boxes the options leave enabled: a removed box is also unchecked
// by the fields' rules.
const std::array<polartaskpanels::EnableRow<Fields>, 4> kEnableRules = {{
    {"findEquation", [](const Fields& f) { return f.m_nPresentation == Fields::kGivenGraph; }},
    {"graphEquation", [](const Fields& f) { return f.m_nPresentation == Fields::kGivenEquation; }},
    {"typeSpiral", [](const Fields& f) { return f.m_nUnits != Fields::kUnitsDegrees; }},
    {"provideGraph", [](const Fields& f) { return f.m_bGraphEquation; }},
}};

// The Complexity box: the given-kind radios, then the tasks.
const polartaskpanels::ComplexityBox kComplexity{
    kPresentationRadios, kPresentationGroup, kTaskBoxes, "horizontalLayout_Sketch"};

// Constructed during static initialisation, so the form is registered under kContext without any
// explicit call. It stands below the tables it shares a file with, which are therefore initialised
// before it.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace polargraphingpanel

namespace polarpanel = polargraphingpanel;

// Ties each member to the object name of its control, so a name changed here must also change in
// the control tables. The two integers accept 0 up to their count minus one and name the first
// radio of their group.
constexpr optionfields::Table<MPolarGraphingOptionFields, MPolarGraphingOptionFields::kFieldCount>
    MPolarGraphingOptionFields::kFields = {{
    optionfields::exactFlag(&MPolarGraphingOptionFields::m_bTypeSimpleCircle, "typeSimpleCircle"),
    optionfields::exactFlag(&MPolarGraphingOptionFields::m_bTypeLimacon, "typeLimacon"),
    optionfields::exactFlag(&MPolarGraphingOptionFields::m_bTypeLemniscate, "typeLemniscate"),
    optionfields::exactFlag(&MPolarGraphingOptionFields::m_bTypeCircle, "typeCircle"),
    optionfields::exactFlag(&MPolarGraphingOptionFields::m_bTypeRose, "typeRose"),
    optionfields::exactFlag(&MPolarGraphingOptionFields::m_bTypeSpiral, "typeSpiral"),
    optionfields::exactFlag(&MPolarGraphingOptionFields::m_bProvideGraph, "provideGraph"),
    optionfields::exactFlag(&MPolarGraphingOptionFields::m_bIdentifyType, "identifyType"),
    optionfields::exactFlag(&MPolarGraphingOptionFields::m_bIdentifyAxisOfSymmetry, "identifyAxisOfSymmetry"),
    optionfields::exactFlag(&MPolarGraphingOptionFields::m_bFindZerosAndMaxRValues, "findZerosAndMaxRValues"),
    optionfields::exactFlag(&MPolarGraphingOptionFields::m_bFindEquation, "findEquation"),
    optionfields::exactFlag(&MPolarGraphingOptionFields::m_bGraphEquation, "graphEquation"),
    {&MPolarGraphingOptionFields::m_nUnits, 0, kUnitsCount - 1, "degrees", optionfields::Shown::RadioIndex},
    {&MPolarGraphingOptionFields::m_nPresentation, 0, kPresentationCount - 1, "givenEquation",
     optionfields::Shown::RadioIndex},
}};
// Checks the table at compile time, so a malformed entry stops the build instead of surfacing in a
// running panel.
static_assert(optionfields::wellFormed(MPolarGraphingOptionFields::kFields));

MPolarGraphingOptions::MPolarGraphingOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Sets the translated texts while building, unlike setupUi(), which leaves them to
// retranslateUi(). A control added to one of the two layouts must be added to the other as well.
void MPolarGraphingOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, polarpanel::kContext, polarpanel::kTitle);
    form.m_objectName = QLatin1String(polarpanel::kContext);

    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), polarpanel::text("groupBox_Options"));
    OvWidget* row = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* units = addOvChild(row, new OvGroupBox(QStringLiteral("unitsGroupBox")), polarpanel::text("unitsGroupBox"));
    panelframe::addOvRadios(form, units, polarpanel::kUnitRadios, polarpanel::kUnitsGroup, polarpanel::kContext);
    OvWidget* curves = addOvChild(row, new OvGroupBox(QStringLiteral("groupBox")), polarpanel::text("groupBox"));
    OvWidget* grid = curves->addChild(new OvWidget(OvWidget::GridLayout, QString()));
    // Fills the grid column by column, three boxes each: index 4, the rose, lands in row 4 % 3 = 1
    // and column 4 / 3 = 1.
    for (size_t i = 0; i < polarpanel::kCurveBoxes.size(); ++i) {
        const panelframe::Control& b = polarpanel::kCurveBoxes[i];
        OvWidget* box = addOvChild(grid, new OvCheckBox(QLatin1String(b.name)), polarpanel::tr(b.text));
        box->m_gridRow = int(i % 3);
        box->m_gridColumn = int(i / 3);
    }

    polartaskpanels::addOvComplexityBox(form, frame.left, polarpanel::kContext, polarpanel::text("groupBox_Complexity"),
                                        polarpanel::kComplexity);
    panelframe::buildOvRightPane(frame);
}

// Creates the widgets with object names but no captions; retranslateUi is handed to finishPanel()
// for the texts. Each widget gets a parent, which owns and deletes it.
void MPolarGraphingOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, polarpanel::kContext, QSize(859, 511));

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QHBoxLayout(options), "horizontalLayout_Options");
    optionsLayout->addWidget(panelframe::addRadioColumn(panel, options, "unitsGroupBox", "verticalLayout_Units",
                                                        polarpanel::kUnitRadios, polarpanel::kUnitsGroup));
    auto* curves = named(new QGroupBox(options), "groupBox");
    auto* grid = named(new QGridLayout(curves), "gridLayout_Curves");
    for (size_t i = 0; i < polarpanel::kCurveBoxes.size(); ++i)
        grid->addWidget(named(new QCheckBox(curves), polarpanel::kCurveBoxes[i].name), int(i % 3), int(i / 3));
    optionsLayout->addWidget(curves);
    // Takes up the spare width, so the units and curves boxes stay together at the left when the
    // panel is widened. The layout owns the item.
    optionsLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    polartaskpanels::finishPanel(panel, frame, options, polarpanel::kComplexity, &retranslateUi);
}

// Passes every text table of the panel. A new table has to be listed here too, or its controls get
// no caption from this call.
void MPolarGraphingOptions::retranslateUi(QWidget* panel)
{
    using namespace polarpanel;
    polartaskpanels::retranslatePanel(panel, kContext, kTitle,
                                      {kTexts, kCurveBoxes, kTaskBoxes, kUnitRadios, kPresentationRadios});
}

// The rules go first, so that the refreshed examples follow whatever the rules changed.
void MPolarGraphingOptions::optionsChanged()
{
    polartaskpanels::showRules(*this, polarpanel::kEnableRules);
    updateExamples();
}

// The level indexes the array directly and must be 0, 1 or 2, for easy, medium and hard. The panel
// is passed on as its plain fields, so no widget is touched here.
void MPolarGraphingOptions::applyPreset(MPolarGraphingOptions& panel, int level)
{
    const std::array presets = {polarpanel::kEasy, polarpanel::kMedium, polarpanel::kHard};
    polarpanel::applyPreset(panel, presets[size_t(level)]);
}
