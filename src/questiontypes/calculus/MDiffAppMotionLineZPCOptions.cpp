/*
 * Builds the options panel for motion questions in two forms from the same tables: Qt widgets and
 * a tree of form records. setupUi and buildOvForm both take object names from kBoxes and
 * kComplexityRadios, so a control has one name in both forms, and kFields ties those names to the
 * option fields. kForm collects the builders and the preset writer for the base panel, and the
 * constructor starts the build with buildPanel. When options change, optionsChanged reads the
 * controls into the fields, corrects two combinations, reads again and only then refreshes the
 * examples.
 */
#include "questiontypes/calculus/MDiffAppMotionLineZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace motionpanel {

using PanelOptions = MDiffAppMotionLineZPCOptions;
using Values = MDiffAppMotionLineZPCOptionValues;

const char* const kContext = "MDiffAppMotionLineZPCOptions";
const char* const kTitle = "Motion along a Line";

// Free functions have no tr() of their own, so the context is passed by hand. The tables keep the
// untranslated text and each call looks it up anew, so a translator installed after start-up still
// takes effect.
QString tr_(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// Being a namespace-scope object, it passes on the hooks and the two Qt form functions during
// static initialisation. Its first argument is also the translation context, so changing kContext
// affects both uses.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<PanelOptions>(),
                                    &panelframe::createQtForm<PanelOptions>, &freeQtFormObject);

using panelframe::named;

struct Control
{
    const char* name;
    const char* text;
};

// The radio group, its buttons in index order; the form starts on the
// second, and the data exchange then shows the member.
const char* const kComplexityGroup = "buttonGroup6";
// The position in this array is the value of m_nComplexity: the first button stands for 0,
// VelocityFunction, and the second for 1, VelocityAtTime. Reordering the rows without the enum
// would swap what a stored value asks.
const std::array<Control, 2> kComplexityRadios = {{
    {"IDC_RADIO_ALL_TIME", "Find velocity function"},
    {"IDC_RADIO_POINT_TIME", "Find velocity at a given time"},
}};

// The check boxes: object name, text, field, in the order of the data
// exchange.
struct BoxRow
{
    const char* name;
    const char* text;
    int Values::*member;
};
const char* const kGraphBox = "IDC_CHECK_GRAPH";
const char* const kFunctionBox = "IDC_CHECK_GRAPH_FUNCTION";
const char* const kQuadraticBox = "IDC_CHECK_QUADRATIC";
// Rows are also reached by position: kDegreeBoxes takes rows 2 to 4, and buildOvForm takes rows 0
// and 1 as the graph boxes. A row inserted at the front would shift the wrong boxes into the
// degree group.
const std::array<BoxRow, 5> kBoxes = {{
    {kGraphBox, "Provide blank graphs to sketch relevant functions", &Values::m_bBlankGraphs},
    {kFunctionBox, "With the graph of the given function", &Values::m_bGraphOfFunction},
    {kQuadraticBox, "Quadratic", &Values::m_bQuadratic},
    {"IDC_CHECK_CUBIC", "Cubic", &Values::m_bCubic},
    {"IDC_CHECK_QUARTIC", "Quartic", &Values::m_bQuartic},
}};
const std::array<const BoxRow*, 3> kDegreeBoxes = {&kBoxes[2], &kBoxes[3], &kBoxes[4]};

// What each preset writes; the graph options and the answer format are
// left as they are.
struct PresetRow
{
    int quadratic;
    int cubic;
    int quartic;
    int complexity;
};
constexpr PresetRow kEasy = {1, 0, 0, Values::VelocityFunction};
constexpr PresetRow kMedium = {0, 1, 0, Values::VelocityFunction};
constexpr PresetRow kHard = {0, 1, 0, Values::VelocityAtTime};
// The position is the preset level. Levels 1 and 2 both choose cubics alone and differ only in
// what is asked, the function v(t) or its value at a time; quartics are left to the user.
constexpr std::array<const PresetRow*, 3> kPresets = {&kEasy, &kMedium, &kHard};

// Zeros are written too, so a degree ticked before the preset does not survive it.
void applyPreset(Values& panel, const PresetRow& row)
{
    panel.m_bQuadratic = row.quadratic;
    panel.m_bCubic = row.cubic;
    panel.m_bQuartic = row.quartic;
    panel.m_nComplexity = row.complexity;
}

constexpr int kComplexitySpacing = 3;

// The form of the panel: its Qt widgets, their texts and its form records.
void setupUi(QWidget* panel);
void retranslateUi(QWidget* panel);
void buildOvForm(OvForm& form);

} // namespace motionpanel

using MotionValues = MDiffAppMotionLineZPCOptionValues;
using optionfields::Shown;

// The control names are repeated here as literals, so renaming a control means changing its row
// above as well. A radio row names the first button and stands for the whole group: the index of
// the checked button is the field's value.
constexpr optionfields::Table<MotionValues, MotionValues::kIntCount> MotionValues::kFields = {{
    {&MotionValues::m_nQuestionType, 0, 1, "freeResponse", Shown::RadioIndex},
    {&MotionValues::m_bBlankGraphs, 0, 1, "IDC_CHECK_GRAPH", Shown::CheckInt},
    {&MotionValues::m_bGraphOfFunction, 0, 1, "IDC_CHECK_GRAPH_FUNCTION", Shown::CheckInt},
    {&MotionValues::m_bQuadratic, 0, 1, "IDC_CHECK_QUADRATIC", Shown::CheckInt},
    {&MotionValues::m_bCubic, 0, 1, "IDC_CHECK_CUBIC", Shown::CheckInt},
    {&MotionValues::m_bQuartic, 0, 1, "IDC_CHECK_QUARTIC", Shown::CheckInt},
    {&MotionValues::m_nComplexity, 0, 1, "IDC_RADIO_ALL_TIME", Shown::RadioIndex},
}};
// Evaluated while compiling, so a table that wellFormed rejects stops the build.
static_assert(optionfields::wellFormed(MotionValues::kFields));

const calculuspanel::Form<MDiffAppMotionLineZPCOptionValues> MDiffAppMotionLineZPCOptions::kForm = {
    &motionpanel::setupUi,
    &motionpanel::retranslateUi,
    &motionpanel::buildOvForm,
    [](MDiffAppMotionLineZPCOptionValues& values, int level) {
        // The level is used directly as an index and has to be 0, 1 or 2. Level 1, for example,
        // copies kMedium and leaves cubic as the only degree.
        motionpanel::applyPreset(values, *motionpanel::kPresets[level]);
    },
};

MDiffAppMotionLineZPCOptions::MDiffAppMotionLineZPCOptions(QWidget* parent)
    : CalculusOptionsPanel(parent)
{
    // Started from this constructor's body, when the base is complete and virtual calls already
    // resolve to this class.
    buildPanel();
}

MDiffAppMotionLineZPCOptions::~MDiffAppMotionLineZPCOptions() = default;

// The record tree has to offer the same names as setupUi, because optionsChanged fetches its boxes
// by name through record().
void motionpanel::buildOvForm(OvForm& form)
{
    using namespace motionpanel;
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kContext, kTitle);
    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), tr_("Options"));
    OvWidget* degrees =
        addOvChild(options, new OvGroupBox(QStringLiteral("groupBox")), tr_("Position function s(t)"));
    for (const BoxRow* row : kDegreeBoxes)
        addOvChild(degrees, new OvCheckBox(QLatin1String(row->name)), tr_(row->text));
    addOvChild(options, new OvCheckBox(QLatin1String(kBoxes[0].name)), tr_(kBoxes[0].text));
    addOvChild(options, new OvCheckBox(QLatin1String(kBoxes[1].name)), tr_(kBoxes[1].text));
    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), tr_("Complexity"));
    for (size_t i = 0; i < kComplexityRadios.size(); ++i) {
        OvWidget* radio =
            addOvRadio(form, complexity, kComplexityRadios[i].name, kComplexityGroup, tr_(kComplexityRadios[i].text));
        // Index 1 is the same button that setupUi checks with last(), so both forms start alike.
        radio->m_checked = i == 1;
    }
    panelframe::buildOvRightPane(frame);
}

// Widgets are created without texts and get them at the end by object name, so one that skips
// named() would stay blank.
void motionpanel::setupUi(QWidget* panel)
{
    using namespace motionpanel;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kContext, QSize(997, 517));

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_4");

    // The degrees in a row of their own group.
    auto* degreeRow = named(new QHBoxLayout, "horizontalLayout_2");
    auto* degrees = named(new QGroupBox(options), "groupBox");
    auto* degreesLayout = named(new QHBoxLayout(degrees), "horizontalLayout_3");
    for (const BoxRow* row : kDegreeBoxes)
        degreesLayout->addWidget(named(new QCheckBox(degrees), row->name));
    degreesLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    degreeRow->addWidget(degrees);
    optionsLayout->addLayout(degreeRow);

    // The blank graphs, then the function's graph indented below them.
    optionsLayout->addWidget(named(new QCheckBox(options), kGraphBox));
    auto* functionRow = named(new QHBoxLayout, "horizontalLayout_8");
    functionRow->addItem(new QSpacerItem(15, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
    functionRow->addWidget(named(new QCheckBox(options), kFunctionBox));
    optionsLayout->addLayout(functionRow);
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_3");
    complexityLayout->setSpacing(kComplexitySpacing);
    // The group is not a visible widget. With the panel as its parent it is deleted together with
    // it.
    auto* complexityGroup = named(new QButtonGroup(panel), kComplexityGroup);
    for (const motionpanel::Control& row : kComplexityRadios) {
        auto* button = named(new QRadioButton(complexity), row.name);
        complexityGroup->addButton(button);
        complexityLayout->addWidget(button);
    }
    complexityGroup->buttons().last()->setChecked(true);
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(550, 450));

    // Both calls need the finished tree: the first finds widgets by name, and the second matches
    // slots to named children. A widget added after them would get neither text nor automatic
    // connections.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void motionpanel::retranslateUi(QWidget* panel)
{
    using namespace motionpanel;
    panelframe::retranslateFrame(panel, kContext, kTitle);
    panelframe::setText(panel, "groupBox_Options", tr_("Options"));
    panelframe::setText(panel, "groupBox", tr_("Position function s(t)"));
    for (const BoxRow& row : kBoxes)
        panelframe::setText(panel, row.name, tr_(row.text));
    panelframe::setText(panel, "groupBox_Complexity", tr_("Complexity"));
    for (const motionpanel::Control& row : kComplexityRadios)
        panelframe::setText(panel, row.name, tr_(row.text));
}

void MDiffAppMotionLineZPCOptions::optionsChanged()
{
    using namespace motionpanel;
    updateData(true);
    updateData(true);
    // Corrections go to the form records, while the fields keep what was last read. With blank
    // graphs 0 and the function's graph 1, the box is cleared here but m_bGraphOfFunction stays 1
    // until the next read.
    OvWidget* function = record(kFunctionBox);
    if (!m_bBlankGraphs)
        function->setChecked(false);
    function->setEnabled(m_bBlankGraphs != 0);
    // At least one degree has to remain: if quadratic, cubic and quartic are all 0, the quadratic
    // box is ticked again.
    if (!m_bQuadratic && !m_bCubic && !m_bQuartic)
        record(kQuadraticBox)->setChecked(true);
    // Brings the corrected boxes into the fields; without this read the examples would be made
    // from the rejected combination.
    updateData(true);
    updateExamples();
}
