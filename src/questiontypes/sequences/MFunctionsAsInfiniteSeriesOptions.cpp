/*
 * Builds the options panel twice from the same control names, once as an OvForm and once as Qt
 * widgets, and ties four saved fields to those names. The order of the eight kinds is the shared
 * key: it fixes the button, its text and the value kept in m_nQuestionKind. After a change,
 * optionsChanged brings the fields up to date, applies a table of enabling rules and then
 * refreshes the examples from the result. A control renamed in one builder has to be renamed in
 * the other, and in the field table, the rules and the text setting wherever they mention it.
 */
#include "questiontypes/sequences/MFunctionsAsInfiniteSeriesOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QMetaObject>
#include <QRadioButton>
#include <QVBoxLayout>

namespace powerseriespanel {

using Panel = MFunctionsAsInfiniteSeriesOptions;

// Serves as translation context and as the form's object name, and is handed to the hooks setter,
// so changing it also cuts the existing translations loose.
const char* const kContext = "MFunctionsAsInfiniteSeriesOptions";
const char* const kTitle = "Functions as Infinite Series";
const char* const kKindGroup = "buttonGroup";

// The position is the Kind value: index 3 is "toExponentialForm" because ToExponentialForm is 3.
// If kKindCount grew without a new name here, the last entry would be a null pointer and the array
// would still compile.
const std::array<const char*, Panel::kKindCount> kKindButtons = {
    "findPowerSeries",  "findPowerOfE",     "approxSineCosine", "toExponentialForm",
    "fromExponentialForm", "evalNegativeLog", "solveLogEquation", "hardLogEquation"};
// Runs parallel to kKindButtons; both form builders pair the two arrays by index.
const std::array<const char*, Panel::kKindCount> kKindTexts = {
    "Find a power series for a given function",
    "Approximate a power of e",
    "Approximate a value of sine or cosine",
    "Convert a complex number from rectangular to exponential form",
    "Convert a complex number from exponential form to rectangular form",
    "Evaluate the log of a negative number",
    "Solve a logarithmic equation over the complex numbers",
    "Solve a log equation which requires factoring over the complex numbers"};

// A text without a translation comes back unchanged, so the panel then shows the English source.
QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// A box is enabled while `enabled` holds; while it is disabled and `clears`
// holds, it is also unchecked and its option off. A graphing box keeps its
// state through the other kinds, so that coming back to the power series
// finds it as it was; a blank graph without the graphed answer has nothing
// to be checked against, and other bases mean nothing to the first kinds.
struct EnableRule
{
    const char* control;
    // A member pointer, so that one loop can clear whichever option the rule is about.
    bool Panel::*member;
    // Lambdas without captures convert to these plain function pointers; a rule gets the state it
    // judges through the panel argument.
    bool (*enabled)(const Panel&);
    bool (*clears)(const Panel&);
};
// With kind 0 and graphing off, the blank-graph box is disabled and unchecked. With kind 3 both
// graphing boxes are disabled but keep their ticks, while the other-bases box loses its tick,
// since 3 is below FromExponentialForm (4).
const std::array<EnableRule, 3> kEnableRules = {{
    {"alsoGraphFunction", &Panel::m_bAlsoGraphFunction,
     [](const Panel& p) { return p.m_nQuestionKind == Panel::FindPowerSeries; }, [](const Panel&) { return false; }},
    {"provideBlankGraph", &Panel::m_bProvideBlankGraph,
     [](const Panel& p) { return p.m_nQuestionKind == Panel::FindPowerSeries && p.m_bAlsoGraphFunction; },
     [](const Panel& p) { return p.m_nQuestionKind == Panel::FindPowerSeries; }},
    {"otherBasesToo", &Panel::m_bOtherBasesToo,
     [](const Panel& p) { return p.m_nQuestionKind >= Panel::FromExponentialForm; },
     [](const Panel&) { return true; }},
}};

// Constructed during static initialisation, before any panel is made; kContext is a constant and
// is therefore ready by then.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace powerseriespanel

namespace pspanel = powerseriespanel;

// The rows stand in saved order, which is not the order on the panel, so moving one changes the
// saved layout. The kind is bounded to 0..7 and tied to the first radio button of the group.
constexpr optionfields::Table<MFunctionsAsInfiniteSeriesOptionFields,
                              MFunctionsAsInfiniteSeriesOptionFields::kFieldCount>
    MFunctionsAsInfiniteSeriesOptionFields::kFields = {{
    {&MFunctionsAsInfiniteSeriesOptionFields::m_bProvideBlankGraph, "provideBlankGraph"},
    {&MFunctionsAsInfiniteSeriesOptionFields::m_bOtherBasesToo, "otherBasesToo"},
    {&MFunctionsAsInfiniteSeriesOptionFields::m_bAlsoGraphFunction, "alsoGraphFunction"},
    {&MFunctionsAsInfiniteSeriesOptionFields::m_nQuestionKind, 0, kKindCount - 1, "findPowerSeries",
     optionfields::Shown::RadioIndex},
}};
// The table is constexpr so that this check can stop the build.
static_assert(optionfields::wellFormed(MFunctionsAsInfiniteSeriesOptionFields::kFields));

MFunctionsAsInfiniteSeriesOptions::MFunctionsAsInfiniteSeriesOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Each row already obeys the enabling rules, so updateControlStates has nothing to clear in it:
// the last one pairs the blank graph with the graphed answer on kind 0. Designated initialisers
// must follow the declaration order of the fields.
const std::array<MFunctionsAsInfiniteSeriesOptionFields, 3> MFunctionsAsInfiniteSeriesOptions::kPresets = {{
    {.m_bProvideBlankGraph = false, .m_bOtherBasesToo = false, .m_bAlsoGraphFunction = false,
     .m_nQuestionKind = FindPowerOfE},
    {.m_bProvideBlankGraph = false, .m_bOtherBasesToo = false, .m_bAlsoGraphFunction = false,
     .m_nQuestionKind = ToExponentialForm},
    {.m_bProvideBlankGraph = true, .m_bOtherBasesToo = false, .m_bAlsoGraphFunction = true,
     .m_nQuestionKind = FindPowerSeries},
}};

const std::array<const char*, MFunctionsAsInfiniteSeriesOptions::kKindCount>&
MFunctionsAsInfiniteSeriesOptions::kindButtonNames()
{
    return pspanel::kKindButtons;
}

// Must give its controls the same object names as setupUi, because updateControlStates looks the
// boxes up here by the names in the rules.
void MFunctionsAsInfiniteSeriesOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, pspanel::kContext, pspanel::kTitle);
    form.m_objectName = QLatin1String(pspanel::kContext);
    OvWidget* left = frame.left;
    OvWidget* options = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")), pspanel::tr("Options"));
    addOvChild(options, new OvCheckBox(QStringLiteral("otherBasesToo")), pspanel::tr("Use bases other than e"));
    OvWidget* complexity =
        addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), pspanel::tr("Complexity"));
    for (int kind = 0; kind < kKindCount; ++kind) {
        addOvRadio(form, complexity, pspanel::kKindButtons[size_t(kind)], pspanel::kKindGroup,
                   pspanel::tr(pspanel::kKindTexts[size_t(kind)]));
        // The graphing boxes are added inside the loop so that they land directly below the radio
        // button they belong to, with a line before the next kind.
        if (kind == FindPowerSeries) {
            OvWidget* graphing = complexity->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
            addOvChild(graphing, new OvCheckBox(QStringLiteral("alsoGraphFunction")),
                       pspanel::tr("Also graph function and partial sum"));
            addOvChild(graphing, new OvCheckBox(QStringLiteral("provideBlankGraph")), pspanel::tr("Provide a blank graph"));
            addOvChild(complexity, new OvWidget(OvWidget::Line, QStringLiteral("line")));
        }
    }
    panelframe::buildOvRightPane(frame);
}

void MFunctionsAsInfiniteSeriesOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, pspanel::kContext, QSize(912, 499));
    QVBoxLayout* left = frame.left;

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_Options");
    optionsLayout->addWidget(named(new QCheckBox(options), "otherBasesToo"));
    left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    // A button group is exclusive by default, so checking one kind unchecks the others. The check
    // boxes stay out of it and toggle freely.
    auto* kinds = named(new QButtonGroup(panel), pspanel::kKindGroup);
    for (int kind = 0; kind < kKindCount; ++kind) {
        auto* button = named(new QRadioButton(complexity), pspanel::kKindButtons[size_t(kind)]);
        kinds->addButton(button);
        complexityLayout->addWidget(button);
        if (kind == FindPowerSeries) {
            auto* graphing = named(new QVBoxLayout, "verticalLayout_Graphing");
            // The left margin of 16 indents the two boxes under their radio button; -1 leaves the
            // right margin at Qt's default.
            graphing->setContentsMargins(16, 0, -1, 0);
            graphing->addWidget(named(new QCheckBox(complexity), "alsoGraphFunction"));
            graphing->addWidget(named(new QCheckBox(complexity), "provideBlankGraph"));
            // The nested layout was created without a parent; addLayout takes ownership of it.
            complexityLayout->addLayout(graphing);
            auto* line = named(new QFrame(complexity), "line");
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            complexityLayout->addWidget(line);
        }
    }
    // Goes by position in buttons(), which keeps the order of adding. The buttons were added
    // without ids, so Qt gave them negative ones and button(3) would find nothing. The choice
    // matches the default of m_nQuestionKind.
    kinds->buttons().at(ToExponentialForm)->setChecked(true);
    left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(412, 0));

    // Finds the widgets by name, so it has to follow their creation.
    retranslateUi(panel);
    // Also works by object name and connects the children that exist at this moment. Coming last,
    // it keeps the initial setChecked from reaching slots connected here.
    QMetaObject::connectSlotsByName(panel);
}

void MFunctionsAsInfiniteSeriesOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, pspanel::kContext, pspanel::kTitle);
    panelframe::setText(panel, "groupBox_Options", pspanel::tr("Options"));
    panelframe::setText(panel, "otherBasesToo", pspanel::tr("Use bases other than e"));
    panelframe::setText(panel, "groupBox_Complexity", pspanel::tr("Complexity"));
    panelframe::setText(panel, "alsoGraphFunction", pspanel::tr("Also graph function and partial sum"));
    panelframe::setText(panel, "provideBlankGraph", pspanel::tr("Provide a blank graph"));
    for (int kind = 0; kind < kKindCount; ++kind)
        panelframe::setText(panel, pspanel::kKindButtons[size_t(kind)], pspanel::tr(pspanel::kKindTexts[size_t(kind)]));
}

void MFunctionsAsInfiniteSeriesOptions::updateControlStates()
{
    // The rules judge the fields, not the controls, so the fields have to be refreshed first.
    updateData(true);
    for (const pspanel::EnableRule& rule : pspanel::kEnableRules) {
        OvWidget* box = record(rule.control);
        const bool enabled = rule.enabled(*this);
        if (!enabled && rule.clears(*this)) {
            // Field and box are cleared together, because the exchange has already run and would
            // not carry the unchecked box back into the field.
            this->*rule.member = false;
            box->setChecked(false);
        }
        box->setEnabled(enabled);
    }
}

void MFunctionsAsInfiniteSeriesOptions::optionsChanged()
{
    // The rules may switch options off, so they run before the examples are built from those
    // options.
    updateControlStates();
    updateExamples();
}
