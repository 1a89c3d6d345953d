/*
 * Defines the options panel of the rectangle-approximation type: the table of its saved values,
 * its presets and its form. The form is built twice, as Qt widgets by setupUi and as form records
 * by buildOvForm, and the two correspond through the object names, which also appear in the value
 * table. A name changed in one place must therefore change in all of them. kForm hands these
 * functions to the shared panel code, and optionsChanged keeps the controls consistent before the
 * examples are refreshed.
 */
#include "questiontypes/calculus/MIntegrationRiemannZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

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

#include <climits>

namespace riemannpanel {

using PanelOptions = MIntegrationRiemannZPCOptions;
using Values = MIntegrationRiemannZPCOptionValues;
using panelframe::Control;
using panelframe::named;

// Serves both as the translation context and as the name under which the form hooks are
// registered, so changing it affects both.
const char* const kContext = "MIntegrationRiemannZPCOptions";
const char* const kTitle = "Approximating Area Under a Curve";
// Shared by the Qt button group and the radio records, so that both forms put the endpoint buttons
// in the same group.
const char* const kEndpointGroup = "buttonGroup24";
// The complexity buttons have no button group of their own: the three
// radio buttons of their box exclude each other.
const char* const kComplexityGroup = "auto:groupBox_Complexity#0";

// Looks the text up at every call, so a retranslation after a language change gets the new
// wording.
QString tr_(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// A namespace-scope object whose constructor does the registering during static initialization,
// before any panel exists.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<PanelOptions>(),
                                    &panelframe::createQtForm<PanelOptions>, &freeQtFormObject);

// The text is stored untranslated and passes through tr_ when it is used, since these tables are
// built before a translator can be installed.
struct BoxRow
{
    const char* name;
    const char* text;
    int Values::*member;
};
// Both form builders walk this table, which keeps the boxes in the same order in the widgets and
// in the records.
const std::array<BoxRow, 3> kFunctionBoxes = {{
    {"IDC_CHECK_LINEAR", "Linear", &Values::m_bLinear},
    {"IDC_CHECK_QUADRATIC", "Quadratic", &Values::m_bQuadratic},
    {"IDC_CHECK_RATIONAL", "Rational", &Values::m_bRational},
}};
// The boxes that exchange a flag, in their exchange order after the
// function kinds' first box.
const std::array<BoxRow, 6> kFlagBoxes = {{
    {"IDC_CHECK_ALSO_INTEGRAL", "Also find area using integration", &Values::m_bAlsoIntegral},
    {"IDC_CHECK_LINEAR", "Linear", &Values::m_bLinear},
    {"IDC_CHECK_QUADRATIC", "Quadratic", &Values::m_bQuadratic},
    {"IDC_CHECK_RATIONAL", "Rational", &Values::m_bRational},
    {"IDC_CHECK_GRAPH", "Provide a blank graph", &Values::m_bBlankGraph},
    {"IDC_CHECK_SHADE", "Provide graph of the function and rectangles", &Values::m_bGraphOfFunction},
}};
// The position is the stored value: 0 is SumLeft and 1 is SumRight. Sum kinds 2 to 5 have no
// button here and can come only from a stored set.
const Control kEndpointRadios[2] = {
    {"IDC_RADIO_LEFT_EP", "Left endpoint"},
    {"IDC_RADIO_RIGHT_EP", "Right endpoint"},
};
// The position is the stored complexity and the generator adds 3 to it, so the third button stores
// 2 and asks for five rectangles. Reordering these rows would change what saved sets mean.
const Control kComplexityRadios[3] = {
    {"radioButtonThreeRectangles", "Three rectangles"},
    {"radioButtonFourRectangles", "Four rectangles"},
    {"radioButtonFiveRectangles", "Five rectangles"},
};
// setupUi creates these controls without text, and retranslateUi fills them in from this table by
// name. A control added to setupUi needs a row here, or it shows no label.
const Control kOwnTexts[] = {
    {"IDC_CHECK_LINEAR", "Linear"},
    {"IDC_CHECK_QUADRATIC", "Quadratic"},
    {"IDC_CHECK_RATIONAL", "Rational"},
    {"IDC_RADIO_LEFT_EP", "Left endpoint"},
    {"IDC_RADIO_RIGHT_EP", "Right endpoint"},
    {"IDC_CHECK_GRAPH", "Provide a blank graph"},
    {"IDC_CHECK_SHADE", "Provide graph of the function and rectangles"},
    {"radioButtonThreeRectangles", "Three rectangles"},
    {"radioButtonFourRectangles", "Four rectangles"},
    {"radioButtonFiveRectangles", "Five rectangles"},
    {"IDC_CHECK_ALSO_INTEGRAL", "Also find area using integration"},
};

// What a preset sets: the rectangles, linear and quadratic functions.
struct Preset
{
    int complexity;
    int linear;
    int quadratic;
};
// Level 0 is three rectangles under lines, level 1 four under parabolas and level 2 five under
// parabolas.
const std::array<Preset, 3> kPresets = {{{0, 1, 0}, {1, 0, 1}, {2, 0, 1}}};

// Leaves the question type, m_nReserved and both graph flags as they are, so picking a preset
// keeps those choices. The index is used unchecked and must be 0 to 2.
void applyPreset(Values& panel, size_t preset)
{
    panel.m_nSumKind = 0;
    panel.m_bAlsoIntegral = 0;
    panel.m_bAllowHalfWidth = 1;
    panel.m_bRational = 0;
    panel.m_nComplexity = kPresets[preset].complexity;
    panel.m_bLinear = kPresets[preset].linear;
    panel.m_bQuadratic = kPresets[preset].quadratic;
}

// The form of the panel: its Qt widgets, their texts and its form records.
void setupUi(QWidget* panel);
void retranslateUi(QWidget* panel);
void buildOvForm(OvForm& form);

} // namespace riemannpanel

using RiemannValues = MIntegrationRiemannZPCOptionValues;
using optionfields::Shown;

// The rows follow the saved order of the ints, so moving one would make existing records read into
// the wrong fields. The two Hidden rows have no control name, yet they are still saved and checked
// against their range. For the radio rows the name is that of the first button, the one for value
// 0.
constexpr optionfields::Table<RiemannValues, RiemannValues::kIntCount> RiemannValues::kFields = {{
    {&RiemannValues::m_nQuestionType, 0, 1, "freeResponse", Shown::RadioIndex},
    {&RiemannValues::m_nReserved, INT_MIN, INT_MAX, nullptr, Shown::Hidden},
    {&RiemannValues::m_nComplexity, 0, 2, "radioButtonThreeRectangles", Shown::RadioIndex},
    {&RiemannValues::m_nSumKind, 0, 5, "IDC_RADIO_LEFT_EP", Shown::RadioIndex},
    {&RiemannValues::m_bAlsoIntegral, 0, 1, "IDC_CHECK_ALSO_INTEGRAL", Shown::CheckInt},
    {&RiemannValues::m_bAllowHalfWidth, 0, 1, nullptr, Shown::Hidden},
    {&RiemannValues::m_bLinear, 0, 1, "IDC_CHECK_LINEAR", Shown::CheckInt},
    {&RiemannValues::m_bQuadratic, 0, 1, "IDC_CHECK_QUADRATIC", Shown::CheckInt},
    {&RiemannValues::m_bRational, 0, 1, "IDC_CHECK_RATIONAL", Shown::CheckInt},
    {&RiemannValues::m_bBlankGraph, 0, 1, "IDC_CHECK_GRAPH", Shown::CheckInt},
    {&RiemannValues::m_bGraphOfFunction, 0, 1, "IDC_CHECK_SHADE", Shown::CheckInt},
}};
// Stops the build, and not a running program, when a row of the table breaks the rules that
// wellFormed checks.
static_assert(optionfields::wellFormed(RiemannValues::kFields));

const calculuspanel::Form<MIntegrationRiemannZPCOptionValues> MIntegrationRiemannZPCOptions::kForm = {
    &riemannpanel::setupUi,
    &riemannpanel::retranslateUi,
    &riemannpanel::buildOvForm,
    [](MIntegrationRiemannZPCOptionValues& values, int level) { riemannpanel::applyPreset(values, size_t(level)); },
};

MIntegrationRiemannZPCOptions::MIntegrationRiemannZPCOptions(QWidget* parent)
    : CalculusOptionsPanel(parent)
{
    buildPanel();
}

MIntegrationRiemannZPCOptions::~MIntegrationRiemannZPCOptions() = default;

// Mirrors setupUi in form records: the same names, nesting and order, without the layouts and
// spacers, which matter only to the widgets. A control added to one has to be added to the other.
void riemannpanel::buildOvForm(OvForm& form)
{
    using namespace riemannpanel;
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kContext, kTitle);
    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), tr_("Options"));
    OvWidget* functions = addOvChild(options, new OvGroupBox(QStringLiteral("groupBox")), tr_("Functions"));
    for (const BoxRow& row : kFunctionBoxes)
        addOvChild(functions, new OvCheckBox(QLatin1String(row.name)), tr_(row.text));
    OvWidget* rectangles = addOvChild(options, new OvGroupBox(QStringLiteral("groupBox_2")), tr_("Rectangles"));
    panelframe::addOvRadios(form, rectangles, kEndpointRadios, kEndpointGroup, kContext);
    addOvChild(options, new OvCheckBox(QStringLiteral("IDC_CHECK_GRAPH")), tr_("Provide a blank graph"));
    addOvChild(options, new OvCheckBox(QStringLiteral("IDC_CHECK_SHADE")),
               tr_("Provide graph of the function and rectangles"));
    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), tr_("Complexity"));
    // No number of rectangles is selected until the exchange selects the
    // set's.
    for (const Control& radio : kComplexityRadios)
        panelframe::addOvRadio(form, complexity, radio.name, kComplexityGroup, tr_(radio.text));
    addOvChild(complexity, new OvWidget(OvWidget::Line, QStringLiteral("line")));
    addOvChild(complexity, new OvCheckBox(QStringLiteral("IDC_CHECK_ALSO_INTEGRAL")),
               tr_("Also find area using integration"));
    panelframe::buildOvRightPane(frame);
}

// Builds the widgets first, then sets their texts, then connects slots. The last two steps find
// widgets by object name, so everything must be created and named before them.
void riemannpanel::setupUi(QWidget* panel)
{
    using namespace riemannpanel;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kContext, QSize(1016, 617));

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsColumn = named(new QVBoxLayout(options), "verticalLayout_3");
    // Created without a parent. It passes to optionsColumn with the addLayout call below, and the
    // widgets added to it belong to their group boxes.
    auto* row = named(new QHBoxLayout, "horizontalLayout");
    auto* functions = named(new QGroupBox(options), "groupBox");
    auto* functionsColumn = named(new QVBoxLayout(functions), "verticalLayout_2");
    for (const BoxRow& box : kFunctionBoxes)
        functionsColumn->addWidget(named(new QCheckBox(functions), box.name));
    row->addWidget(functions);
    auto* rectangles = named(new QGroupBox(options), "groupBox_2");
    auto* rectanglesColumn = named(new QVBoxLayout(rectangles), "verticalLayout");
    auto* endpoints = named(new QButtonGroup(panel), kEndpointGroup);
    for (const Control& radio : kEndpointRadios) {
        auto* button = named(new QRadioButton(rectangles), radio.name);
        endpoints->addButton(button);
        rectanglesColumn->addWidget(button);
    }
    // Starts on left endpoints, the value 0, so the group has a selection before any values are
    // loaded.
    endpoints->buttons().first()->setChecked(true);
    rectanglesColumn->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    row->addWidget(rectangles);
    row->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    optionsColumn->addLayout(row);
    optionsColumn->addWidget(named(new QCheckBox(options), "IDC_CHECK_GRAPH"));
    // The fixed spacer indents this box under the blank-graph box, on which it depends:
    // optionsChanged disables it while that one is off.
    auto* indented = named(new QHBoxLayout, "horizontalLayout_4");
    indented->addItem(new QSpacerItem(15, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    indented->addWidget(named(new QCheckBox(options), "IDC_CHECK_SHADE"));
    optionsColumn->addLayout(indented);
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityColumn = named(new QVBoxLayout(complexity), "verticalLayout_4");
    for (const Control& radio : kComplexityRadios)
        complexityColumn->addWidget(named(new QRadioButton(complexity), radio.name));
    auto* line = named(new QFrame(complexity), "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    complexityColumn->addWidget(line);
    complexityColumn->addWidget(named(new QCheckBox(complexity), "IDC_CHECK_ALSO_INTEGRAL"));
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 550));

    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

// Sets texts without creating widgets, so it can run again on a finished panel.
void riemannpanel::retranslateUi(QWidget* panel)
{
    using namespace riemannpanel;
    panelframe::retranslateFrame(panel, kContext, kTitle);
    panelframe::setText(panel, "groupBox_Options", tr_("Options"));
    panelframe::setText(panel, "groupBox", tr_("Functions"));
    panelframe::setText(panel, "groupBox_2", tr_("Rectangles"));
    panelframe::setText(panel, "groupBox_Complexity", tr_("Complexity"));
    panelframe::setTexts(panel, kContext, kOwnTexts);
}

// Reads the controls into the values, corrects combinations that make no sense, then reads again
// so that the examples follow the corrected state.
void MIntegrationRiemannZPCOptions::optionsChanged()
{
    using namespace riemannpanel;
    updateData(true);
    // At least one function kind must stay on. Clearing the last box turns Linear on, even when
    // Linear was the box just cleared.
    if (!m_bLinear && !m_bQuadratic && !m_bRational)
        record("IDC_CHECK_LINEAR")->setChecked(true);
    OvWidget* shade = record("IDC_CHECK_SHADE");
    // Without a plane there is nothing to draw the function on, so its box is cleared and
    // disabled. Turning the plane back on enables the box but doesn't check it again.
    if (!m_bBlankGraph) {
        shade->setChecked(false);
        shade->setEnabled(false);
    } else {
        shade->setEnabled(true);
    }
    // The corrections above change the controls and not the values. If the plane is turned off
    // while the function graph is on, the first read leaves m_bGraphOfFunction at 1, and this one
    // brings it to 0 before updateExamples uses it.
    updateData(true);
    updateExamples();
}
