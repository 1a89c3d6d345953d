/*
 * Keeps the options for rational-function graph questions consistent and lays out the panel that
 * edits them. Control names and texts sit in tables shared by two builders, one filling an OvForm
 * and one creating Qt widgets, so both forms carry the same names. Another table ties each field
 * to its control and to the way it is shown and stored. When an option changes, the fields are
 * refreshed, keepWorkable repairs combinations that ask nothing or pair a plane with the wrong
 * task, the repairs are shown, and the examples are updated last.
 */
#include "questiontypes/polynomials/MGraphRationalZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/polynomials/PolynomialPanelRules.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

// --- The rules on the plain fields ------------------------------------------------------------

using RationalGraphFields = MGraphRationalZPCOptionFields;

// Derived from kFields on the first call and kept, so a flag added to that table turns up here
// without a second list to edit.
const std::array<RationalGraphFields::Flag, RationalGraphFields::kFlagCount>& RationalGraphFields::flags()
{
    static const std::array<Flag, kFlagCount> list = optionfields::flagMembers(kFields);
    return list;
}

// The order is a contract with the presets: entry i here takes graphAndFeatures[i + 1]. Reordering
// this list without the preset columns would switch on the wrong features.
const std::array<RationalGraphFields::Flag, 7>& RationalGraphFields::featureFlags()
{
    using F = RationalGraphFields;
    static const std::array<Flag, 7> list = {&F::m_bDiscontinuities, &F::m_bHoles, &F::m_bHorizontalAsymptote,
                                             &F::m_bIntercepts, &F::m_bDomain, &F::m_bVerticalAsymptoteLimits,
                                             &F::m_bEndBehaviorAsymptote};
    return list;
}

// The first three features count 1 and the other four count 2, so the result runs from 0 (no
// feature) to 11 (all seven). Holes with domain, for example, give 1 + 2 = 3.
int RationalGraphFields::featureWeight() const
{
    return int(m_bDiscontinuities) + int(m_bHoles) + int(m_bHorizontalAsymptote)
         + 2 * (int(m_bIntercepts) + int(m_bDomain) + int(m_bVerticalAsymptoteLimits) + int(m_bEndBehaviorAsymptote));
}

// Repairs the fields in place and returns the flags it changed, so that a panel can show just
// those. A second call straight after finds nothing to change and returns an empty list.
std::vector<RationalGraphFields::Flag> RationalGraphFields::keepWorkable()
{
    std::vector<Flag> changed;
    // This must come first, because the two plane rules depend on the final m_bGraph. With no
    // graph, no feature and both planes set, the graph is switched on here, the blank plane then
    // survives, and m_bGraphOfFunction is cleared. Testing the planes first would have dropped the
    // blank plane instead.
    if (!m_bGraph && !asksFeature()) {
        m_bGraph = true;
        changed.push_back(&RationalGraphFields::m_bGraph);
    }
    if (!m_bGraph && m_bProvideBlankGraph) {
        m_bProvideBlankGraph = false;
        changed.push_back(&RationalGraphFields::m_bProvideBlankGraph);
    }
    if (m_bGraph && m_bGraphOfFunction) {
        m_bGraphOfFunction = false;
        changed.push_back(&RationalGraphFields::m_bGraphOfFunction);
    }
    return changed;
}

// --- The panel --------------------------------------------------------------------------------

namespace rationalgraphspanel {

using Panel = MGraphRationalZPCOptions;
using Fields = MGraphRationalZPCOptionFields;
using Flag = Fields::Flag;

const char* const kContext = "MGraphRationalZPCOptions";
const char* const kTitle = "Graphs of Rational Functions";

QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// The check boxes with their texts: the two plane boxes, then
// the graph and the seven features.
const std::array<panelframe::Control, 10> kBoxes = {{
    {"IDC_PROVIDEGRAPH", "Provide a blank graph"},
    {"checkBoxGraphFunction", "Provide a graph of the function"},
    {"IDC_GRAPH", "Graph"},
    {"IDC_DISCONTINUITY", "State all points of discontinuity"},
    {"IDC_HOLES", "Name all holes"},
    {"IDC_HORIZONTALASYMPTOTE", "Name any horizontal asymptote"},
    {"IDC_XINTERCEPTS", "State the x-intercept and y-intercepts"},
    {"IDC_DOMAIN", "State the domain"},
    {"checkBoxVerticalAsymptoteLimit", "Describe vertical asymptotes using limits"},
    {"checkBoxEndAsymptote", "Find end behavior asymptote"},
}};
// Splits kBoxes by position: entries 0 and 1 go to the Options group, entries 2 to 9 below the
// radios in the Complexity group. A new plane box has to go in front of the graph entry and raise
// this count.
constexpr size_t kPlaneBoxCount = 2;

// The order carries meaning: m_bGeneral is shown as a radio index, so the simple form at 0 stands
// for false and the general form at 1 for true.
const std::array<panelframe::Control, 2> kComplexityRadios = {{
    {"IDC_SIMPLE", "Rational functions of the form f(x) = a / (x - h) + k"},
    {"IDC_GENERAL", "General rational functions"},
}};
const char* const kComplexityGroup = "buttonGroup22";

// What the presets set; the rest (quantity, format, the two plane boxes)
// keeps its values.
struct Preset
{
    bool general;
    std::array<bool, 8> graphAndFeatures; // graph, then the features in line order
};
//                               graph  disc   holes  horz   int    domain limits end
constexpr std::array<Preset, 3> kPresets = {{
    {false, {true, false, false, false, false, false, false, false}},
    {true, {true, false, true, true, true, false, false, false}},
    {true, {true, false, true, true, true, false, true, true}},
}};

// Overwrites the complexity, the graph flag and all seven features, so earlier feature choices do
// not linger. The last preset, for example, leaves holes, horizontal asymptote, intercepts, limits
// and end behaviour on, a feature weight of 1 + 1 + 2 + 2 + 2 = 8. Each preset turns the graph on,
// and a leftover m_bGraphOfFunction stays set until keepWorkable clears it.
void applyPreset(Fields& fields, const Preset& preset)
{
    fields.m_bGeneral = preset.general;
    fields.m_bGraph = preset.graphAndFeatures[0];
    for (size_t i = 0; i < Fields::featureFlags().size(); ++i)
        fields.*Fields::featureFlags()[i] = preset.graphAndFeatures[i + 1];
}

// Nothing here refers to this object by name; its constructor runs during static initialisation
// and receives the context name with the hooks and the functions that create and free the Qt form.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace rationalgraphspanel

namespace rgpanel = rationalgraphspanel;

// Each row joins a member, the name of its control, its display form and its stored form. The
// names must match those in kBoxes and kComplexityRadios, and the radio row names the first button
// of its group.
constexpr optionfields::Table<MGraphRationalZPCOptionFields, MGraphRationalZPCOptionFields::kFieldCount> MGraphRationalZPCOptionFields::kFields = {{
    // Simple (the first button) or general functions.
    {&MGraphRationalZPCOptionFields::m_bGeneral, "IDC_SIMPLE", optionfields::Shown::RadioIndex, optionfields::Stored::ExactInt32},
    {&MGraphRationalZPCOptionFields::m_bGraph, "IDC_GRAPH", optionfields::Shown::CheckBool, optionfields::Stored::ExactInt32},
    {&MGraphRationalZPCOptionFields::m_bDiscontinuities, "IDC_DISCONTINUITY", optionfields::Shown::CheckBool, optionfields::Stored::ExactInt32},
    {&MGraphRationalZPCOptionFields::m_bHoles, "IDC_HOLES", optionfields::Shown::CheckBool, optionfields::Stored::ExactInt32},
    {&MGraphRationalZPCOptionFields::m_bHorizontalAsymptote, "IDC_HORIZONTALASYMPTOTE", optionfields::Shown::CheckBool, optionfields::Stored::ExactInt32},
    {&MGraphRationalZPCOptionFields::m_bIntercepts, "IDC_XINTERCEPTS", optionfields::Shown::CheckBool, optionfields::Stored::ExactInt32},
    {&MGraphRationalZPCOptionFields::m_bDomain, "IDC_DOMAIN", optionfields::Shown::CheckBool, optionfields::Stored::ExactInt32},
    {&MGraphRationalZPCOptionFields::m_bVerticalAsymptoteLimits, "checkBoxVerticalAsymptoteLimit", optionfields::Shown::CheckBool, optionfields::Stored::ExactInt32},
    {&MGraphRationalZPCOptionFields::m_bEndBehaviorAsymptote, "checkBoxEndAsymptote", optionfields::Shown::CheckBool, optionfields::Stored::ExactInt32},
    {&MGraphRationalZPCOptionFields::m_bProvideBlankGraph, "IDC_PROVIDEGRAPH", optionfields::Shown::CheckBool, optionfields::Stored::ExactInt32},
    {&MGraphRationalZPCOptionFields::m_bGraphOfFunction, "checkBoxGraphFunction", optionfields::Shown::CheckBool, optionfields::Stored::ExactInt32},
}};
// A malformed table stops the build here rather than surfacing when a panel or a record is used.
static_assert(optionfields::wellFormed(MGraphRationalZPCOptionFields::kFields));

// The level indexes kPresets directly, so it must be 0, 1 or 2. The panel is passed as its own
// fields, so this changes the field values and does not itself touch a control.
void MGraphRationalZPCOptions::applyPreset(MGraphRationalZPCOptions& panel, int level)
{
    rgpanel::applyPreset(panel, rgpanel::kPresets[size_t(level)]);
}

MGraphRationalZPCOptions::MGraphRationalZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Builds the same groups, names and order as setupUi, so a layout change belongs in both. Texts
// are given here as each control is added, whereas setupUi leaves them to retranslateUi.
void MGraphRationalZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, rgpanel::kContext, rgpanel::kTitle);
    const auto box = [](OvWidget* parent, size_t index) {
        const panelframe::Control& b = rgpanel::kBoxes[index];
        return addOvChild(parent, new OvCheckBox(QLatin1String(b.name)), rgpanel::tr(b.text));
    };

    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), rgpanel::tr("Options"));
    for (size_t i = 0; i < rgpanel::kPlaneBoxCount; ++i)
        box(options, i);

    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), rgpanel::tr("Complexity"));
    for (size_t i = 0; i < rgpanel::kComplexityRadios.size(); ++i) {
        const panelframe::Control& radio = rgpanel::kComplexityRadios[i];
        OvWidget* button =
            panelframe::addOvRadio(form, complexity, radio.name, rgpanel::kComplexityGroup, rgpanel::tr(radio.text));
        // Starts on the simple form, matching index 0 of the radio field.
        button->m_checked = i == 0;
    }
    complexity->addChild(new OvWidget(OvWidget::Line, QStringLiteral("line")));
    OvWidget* features = complexity->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    for (size_t i = rgpanel::kPlaneBoxCount; i < rgpanel::kBoxes.size(); ++i)
        box(features, i);
    frame.left->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
    panelframe::buildOvRightPane(frame);
}

void MGraphRationalZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, rgpanel::kContext, QSize(897, 642));
    QVBoxLayout* left = frame.left;

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_3");
    for (size_t i = 0; i < rgpanel::kPlaneBoxCount; ++i)
        optionsLayout->addWidget(named(new QCheckBox(options), rgpanel::kBoxes[i].name));
    left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_2");
    // The group is not a widget and takes no place in the layout; the panel owns it as its parent.
    auto* group = named(new QButtonGroup(panel), rgpanel::kComplexityGroup);
    for (const panelframe::Control& radio : rgpanel::kComplexityRadios) {
        auto* button = named(new QRadioButton(complexity), radio.name);
        // Without an explicit id Qt assigns negative ones, so a button's place in the group, not
        // its id, gives the radio index.
        group->addButton(button);
        complexityLayout->addWidget(button);
    }
    group->buttons().first()->setChecked(true);
    auto* line = named(new QFrame(complexity), "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    complexityLayout->addWidget(line);
    // Created without a parent; addLayout below hands it to the group box's layout, which then
    // owns it.
    auto* features = named(new QVBoxLayout, "verticalLayout");
    features->setSpacing(0);
    for (size_t i = rgpanel::kPlaneBoxCount; i < rgpanel::kBoxes.size(); ++i)
        features->addWidget(named(new QCheckBox(complexity), rgpanel::kBoxes[i].name));
    complexityLayout->addLayout(features);
    left->addWidget(complexity);
    // The expanding spacer takes up spare height, keeping both groups at the top of the left pane.
    left->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Expanding));
    panelframe::setupRightPane(panel, frame, QSize(450, 575));

    // Comes after all the widgets exist, since the texts are assigned by object name.
    // connectSlotsByName likewise matches on the names given above.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MGraphRationalZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, rgpanel::kContext, rgpanel::kTitle);
    panelframe::setText(panel, "groupBox_Options", rgpanel::tr("Options"));
    panelframe::setText(panel, "groupBox_Complexity", rgpanel::tr("Complexity"));
    panelframe::setTexts(panel, rgpanel::kContext, rgpanel::kBoxes);
    panelframe::setTexts(panel, rgpanel::kContext, rgpanel::kComplexityRadios);
}

// The fields are refreshed before keepWorkable judges them, and the flags it returns are then
// shown on their controls.
void MGraphRationalZPCOptions::updateControlStates()
{
    updateData(true);
    polynomialpanelrules::showChangedFlags<MGraphRationalZPCOptionFields>(*this, keepWorkable());
    // Exactly one plane box is enabled at a time. As keepWorkable has already cleared the flag
    // that does not fit, the disabled box never stands for a set option.
    record("IDC_PROVIDEGRAPH")->setEnabled(m_bGraph);
    record("checkBoxGraphFunction")->setEnabled(!m_bGraph);
    updateData(true);
}

void MGraphRationalZPCOptions::optionsChanged()
{
    // Runs before the examples are updated, so that they are made from repaired options.
    updateControlStates();
    updateExamples();
}
