/*
 * Defines the power function options: the rules that keep their flags usable, and the panel that
 * shows each flag as a check box. One table pairs every flag with its control name, and two form
 * builders, one for OvForm and one for Qt widgets, walk that table in the same runs to create the
 * boxes. When an option changes, the boxes are read into the fields, the rules repair the fields,
 * the repaired values go back to the boxes, and then the examples are refreshed. The rules use no
 * widgets, so they also work on plain fields that have no panel.
 */
#include "questiontypes/functions/MPowerFunctionsOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

// Row order matters beyond saving: kTexts and the Run ranges below find their rows by position, so
// a row that is moved or inserted must be matched there. The control names are also the keys by
// which texts and states reach the boxes.
constexpr optionfields::Table<MPowerFunctionsOptionFields, MPowerFunctionsOptionFields::kFieldCount> MPowerFunctionsOptionFields::kFields = {{
    {&MPowerFunctionsOptionFields::m_bPositiveInteger, "checkBoxPositiveInteger"},
    {&MPowerFunctionsOptionFields::m_bNegativeInteger, "checkBoxNegativeInteger"},
    {&MPowerFunctionsOptionFields::m_bPositiveRational, "checkBoxPositiveRational"},
    {&MPowerFunctionsOptionFields::m_bNegativeRational, "checkBoxNegativeRational"},
    {&MPowerFunctionsOptionFields::m_bProvideGraph, "checkBoxProvideGraph"},
    {&MPowerFunctionsOptionFields::m_bProvideFunction, "checkBoxProvideFunction"},
    {&MPowerFunctionsOptionFields::m_bConstants, "checkBoxConstants"},
    {&MPowerFunctionsOptionFields::m_bDomainRange, "checkBoxDomainRange"},
    {&MPowerFunctionsOptionFields::m_bIntercepts, "checkBoxIntercepts"},
    {&MPowerFunctionsOptionFields::m_bEndBehavior, "checkBoxEndBehavior"},
    {&MPowerFunctionsOptionFields::m_bContinuity, "checkBoxContinuity"},
    {&MPowerFunctionsOptionFields::m_bIncreaseDecrease, "checkBoxIncreaseDecrease"},
    {&MPowerFunctionsOptionFields::m_bSketchGraph, "checkBoxSketchGraph"},
}};
static_assert(optionfields::wellFormed(MPowerFunctionsOptionFields::kFields));

namespace powerfunctionspanel {

using Panel = MPowerFunctionsOptions;
using Fields = MPowerFunctionsOptionFields;
using Flag = Fields::Flag;

// Serves as translation context, form object name and the name the form hooks are registered
// under, so changing it affects all three.
const char* const kContext = "MPowerFunctionsOptions";
const char* const kTitle = "Power Functions";

// Translates at the time of the call, so the tables can hold plain source texts and retranslateUi
// can fetch them again.
QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// The flags with their check boxes, read off the table of fields.
constexpr std::array<Fields::Member, Fields::kFlagCount> kMembers = optionfields::flagRows<Fields::Member>(Fields::kFields);

// The boxes' texts, in saved order.
const std::array<const char*, Fields::kFlagCount> kTexts = {{
    "Positive integer",
    "Negative integer",
    "Positive rational",
    "Negative rational",
    "Provide a blank graph",
    "Provide a graph of the function",
    "Determine power and constant of variation",
    "Determine domain and range",
    "Determine x and y intercepts",
    "Determine end behavior",
    "Determine continuity",
    "Determine regions of increase and decrease",
    "Sketch the graph",
}};

// Where the boxes stand, as runs of the saved order.
struct Run
{
    int first;
    int count;
};
// Each run starts where the one before ends: 0 + 4 = 4, 4 + 2 = 6, and 6 + 7 = 13 reaches the end
// of the table. Every box is therefore created exactly once by each form builder.
constexpr Run kExponents{0, 4};
constexpr Run kGraphs{4, 2};
constexpr Run kComplexity{6, 7};

// Finds the control by comparing member pointers along the table. A flag without a row gives null;
// the callers below pass only flags that have one.
const char* controlOf(Flag flag)
{
    for (const Fields::Member& member : kMembers) {
        if (member.flag == flag)
            return member.control;
    }
    return nullptr;
}

// A namespace-scope object, so its constructor registers the hooks during static initialization,
// without a call from the panel.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace powerfunctionspanel

namespace pfpanel = powerfunctionspanel;

// --- The rules, on the plain fields ---------------------------------------------------------

const std::array<MPowerFunctionsOptionFields::Member, MPowerFunctionsOptionFields::kFlagCount>&
MPowerFunctionsOptionFields::members()
{
    return pfpanel::kMembers;
}

// Holds the same seven flags as the kComplexity run, but as a separate list: a new complexity row
// has to be added here too, or complexityCount would miss it.
const std::array<MPowerFunctionsOptionFields::Flag, 7>& MPowerFunctionsOptionFields::complexityFlags()
{
    using F = MPowerFunctionsOptionFields;
    static const std::array<Flag, 7> flags = {&F::m_bConstants,  &F::m_bDomainRange,      &F::m_bIntercepts,
                                              &F::m_bEndBehavior, &F::m_bContinuity,       &F::m_bIncreaseDecrease,
                                              &F::m_bSketchGraph};
    return flags;
}

int MPowerFunctionsOptionFields::complexityCount() const
{
    const auto& flags = complexityFlags();
    return int(std::count_if(flags.begin(), flags.end(), [this](Flag f) { return this->*f; }));
}

// Leaves out the sketch, which asks for a drawing and not for a property. With the second preset
// complexityCount is 6 and this is 5; with the sketch alone it is 0.
int MPowerFunctionsOptionFields::propertyCount() const
{
    return complexityCount() - (m_bSketchGraph ? 1 : 0);
}

// Repairs the fields in place and returns the flags whose values really changed, so a second call
// returns an empty list. For example, with only m_bProvideGraph on, it turns that off, turns
// m_bPositiveInteger and m_bConstants on, and returns those three.
std::vector<MPowerFunctionsOptionFields::Flag> MPowerFunctionsOptionFields::keepWorkable()
{
    std::vector<Flag> changed;
    const auto set = [this, &changed](Flag flag, bool value) {
        if (this->*flag != value) {
            this->*flag = value;
            changed.push_back(flag);
        }
    };
    // A blank graph goes with a sketch, and a graph of the function goes without one, since it
    // would give the sketch away. This only turns the unsuitable flag off; the other keeps its
    // value.
    if (m_bSketchGraph)
        set(&MPowerFunctionsOptionFields::m_bProvideFunction, false);
    else
        set(&MPowerFunctionsOptionFields::m_bProvideGraph, false);
    if (!m_bPositiveInteger && !m_bNegativeInteger && !m_bPositiveRational && !m_bNegativeRational)
        set(&MPowerFunctionsOptionFields::m_bPositiveInteger, true);
    // The fallback is a property and not the sketch, so it cannot upset the graph rule already
    // applied above.
    if (complexityCount() == 0)
        set(&MPowerFunctionsOptionFields::m_bConstants, true);
    return changed;
}

// --- The panel --------------------------------------------------------------------------------

MPowerFunctionsOptions::MPowerFunctionsOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Every flag, in saved order.
const std::array<MPowerFunctionsOptionFields, 3> MPowerFunctionsOptions::kPresets = {{
    // +int  -int  +rat  -rat  blank  fn    const dom   int   end   cont  incr  sketch
    {true, true, true, true, false, false, true, false, false, false, false, false, false},
    {true, false, false, false, true, false, false, true, true, true, true, true, true},
    {false, true, true, true, true, false, false, true, true, true, true, true, true},
}};

// Builds the OvForm counterpart of setupUi. The group and check box names must agree between the
// two, while the texts are set here at once instead of in a later pass.
void MPowerFunctionsOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, pfpanel::kContext, pfpanel::kTitle);
    form.m_objectName = QLatin1String(pfpanel::kContext);
    const auto addBoxes = [](OvWidget* parent, pfpanel::Run run) {
        for (int i = run.first; i < run.first + run.count; ++i)
            addOvChild(parent, new OvCheckBox(QLatin1String(pfpanel::kMembers[size_t(i)].control)),
                       pfpanel::tr(pfpanel::kTexts[size_t(i)]));
    };
    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), pfpanel::tr("Options"));
    OvWidget* optionsRow =
        options->addChild(new OvWidget(OvWidget::HorizontalLayout, QStringLiteral("horizontalLayout")));
    optionsRow->m_spacing = 12;
    OvWidget* exponents =
        addOvChild(optionsRow, new OvGroupBox(QStringLiteral("groupBox_Functions")), pfpanel::tr("Exponents"));
    addBoxes(exponents, pfpanel::kExponents);
    OvWidget* graphs = optionsRow->addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout_3")));
    graphs->m_spacing = 0;
    addBoxes(graphs, pfpanel::kGraphs);
    OvWidget* spacer = graphs->addChild(new OvWidget(OvWidget::FixedSpacer, QString()));
    spacer->m_spacerWidth = 20;
    spacer->m_spacerHeight = 35;
    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), pfpanel::tr("Complexity"));
    addBoxes(complexity, pfpanel::kComplexity);
    panelframe::buildOvRightPane(frame);
}

// Creates the widgets without texts and names each one as it goes. The names must be in place
// before the last two calls, which both look children up by name.
void MPowerFunctionsOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, pfpanel::kContext, QSize(897, 521));
    const auto addBoxes = [](QWidget* parent, QVBoxLayout* layout, pfpanel::Run run) {
        for (int i = run.first; i < run.first + run.count; ++i)
            layout->addWidget(named(new QCheckBox(parent), pfpanel::kMembers[size_t(i)].control));
    };

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsRow = named(new QHBoxLayout(options), "horizontalLayout");
    optionsRow->setSpacing(12);
    auto* exponents = named(new QGroupBox(options), "groupBox_Functions");
    auto* exponentsLayout = named(new QVBoxLayout(exponents), "verticalLayout_2");
    addBoxes(exponents, exponentsLayout, pfpanel::kExponents);
    optionsRow->addWidget(exponents);
    auto* graphs = named(new QVBoxLayout, "verticalLayout_3");
    graphs->setSpacing(0);
    // The boxes' parent is the group box because a layout is not a widget and cannot own them; the
    // layout only arranges them.
    addBoxes(options, graphs, pfpanel::kGraphs);
    graphs->addItem(new QSpacerItem(20, 35, QSizePolicy::Minimum, QSizePolicy::Fixed));
    optionsRow->addLayout(graphs);
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout");
    addBoxes(complexity, complexityLayout, pfpanel::kComplexity);
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(412, 0));

    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MPowerFunctionsOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, pfpanel::kContext, pfpanel::kTitle);
    panelframe::setText(panel, "groupBox_Options", pfpanel::tr("Options"));
    panelframe::setText(panel, "groupBox_Functions", pfpanel::tr("Exponents"));
    panelframe::setText(panel, "groupBox_Complexity", pfpanel::tr("Complexity"));
    // Pairs control and text by index, so kTexts must keep the row order of the table.
    for (size_t i = 0; i < pfpanel::kMembers.size(); ++i)
        panelframe::setText(panel, pfpanel::kMembers[i].control, pfpanel::tr(pfpanel::kTexts[i]));
}

// Must read the controls first, since keepWorkable judges the fields and would otherwise work on
// stale values. Only the boxes of changed flags are written back.
void MPowerFunctionsOptions::updateControlStates()
{
    updateData(true);
    for (Flag flag : keepWorkable())
        record(pfpanel::controlOf(flag))->setChecked(this->*flag);
    // Exactly one of the two graph boxes is enabled, and the disabled one is the one keepWorkable
    // has just cleared, so a greyed box is never left checked.
    record(pfpanel::controlOf(&Fields::m_bProvideFunction))->setEnabled(!m_bSketchGraph);
    record(pfpanel::controlOf(&Fields::m_bProvideGraph))->setEnabled(m_bSketchGraph);
}

// The repair comes before the examples, so that they are built from a workable set of options and
// not, say, from one with no exponent kind chosen.
void MPowerFunctionsOptions::optionsChanged()
{
    updateControlStates();
    updateExamples();
}
