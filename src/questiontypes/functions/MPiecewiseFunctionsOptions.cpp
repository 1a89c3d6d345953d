/*
 * Binds the fourteen option flags to their saved names, check boxes, presets and panel layout.
 * kFields fixes the order; kMembers is read off it, and the presets and layout runs index kMembers
 * by position. The panel is described in two forms, an OvForm by buildOvForm and Qt widgets by
 * setupUi, which share the same control names and runs. A change of options comes in through
 * optionsChanged, which takes the controls into the flags, applies the keep-on rules and then
 * refreshes the examples.
 */
#include "questiontypes/functions/MPiecewiseFunctionsOptions.h"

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

// Row order is a contract: kindEnabled uses a Kind as an index, so the first nine rows must follow
// that enum, and kPresets and the Run constants count positions here. Row 4, for example, is
// useRational, equals Rational in the enum and is the last box of the first column.
constexpr optionfields::Table<MPiecewiseFunctionsFlags, MPiecewiseFunctionsFlags::kFieldCount> MPiecewiseFunctionsFlags::kFields = {{
    {&MPiecewiseFunctionsFlags::m_bUseConstant, "useConstant"},
    {&MPiecewiseFunctionsFlags::m_bUseLinear, "useLinear"},
    {&MPiecewiseFunctionsFlags::m_bUseQuadratic, "useQuadratic"},
    {&MPiecewiseFunctionsFlags::m_bUseCubicAndHigher, "useCubicAndHigher"},
    {&MPiecewiseFunctionsFlags::m_bUseRational, "useRational"},
    {&MPiecewiseFunctionsFlags::m_bUseRadical, "useRadical"},
    {&MPiecewiseFunctionsFlags::m_bUseExponential, "useExponential"},
    {&MPiecewiseFunctionsFlags::m_bUseLogarithmic, "useLogarithmic"},
    {&MPiecewiseFunctionsFlags::m_bUseAbsoluteValue, "useAbsoluteValue"},
    {&MPiecewiseFunctionsFlags::m_bProvideBlankGraph, "provideBlankGraph"},
    {&MPiecewiseFunctionsFlags::m_bAllowGaps, "allowGaps"},
    {&MPiecewiseFunctionsFlags::m_bAllowPointDomains, "allowPointDomains"},
    {&MPiecewiseFunctionsFlags::m_bTwoPieces, "twoPieces"},
    {&MPiecewiseFunctionsFlags::m_bThreePieces, "threePieces"},
}};
static_assert(optionfields::wellFormed(MPiecewiseFunctionsFlags::kFields));

namespace piecewisepanel {

using Panel = MPiecewiseFunctionsOptions;
using Flags = MPiecewiseFunctionsFlags;

// Serves as translation context, as the form's object name and as the key of the form hooks, so a
// change here reaches all three.
const char* const kContext = "MPiecewiseFunctionsOptions";
const char* const kTitle = "Graphing Piecewise Functions";

QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// The flags with their check boxes, read off the table of fields.
constexpr std::array<Flags::Member, Flags::kFlagCount> kMembers = optionfields::flagRows<Flags::Member>(Flags::kFields);

// The check boxes' texts, by control.
struct BoxText
{
    // Must equal the control name in kFields, since textOf and retranslateUi find boxes by it.
    const char* control;
    // Untranslated source text; it goes through tr() at the point of use.
    const char* text;
};
// Looked up by name, so the order here is free, but each flag needs its row: retranslateUi walks
// this table and sets no text for a box that is not in it.
const std::array<BoxText, Flags::kFlagCount> kTexts = {{
    {"useConstant", "Constant"},
    {"useLinear", "Linear"},
    {"useQuadratic", "Quadratic"},
    {"useCubicAndHigher", "Cubic+"},
    {"useRational", "Rational"},
    {"useRadical", "Radical"},
    {"useExponential", "Exponential"},
    {"useLogarithmic", "Logarithmic"},
    {"useAbsoluteValue", "Absolute value"},
    {"provideBlankGraph", "Provide a blank graph"},
    {"allowGaps", "Allow gaps in given domains"},
    {"allowPointDomains", "Allow pieces defined at one x-value"},
    {"twoPieces", "Two pieces"},
    {"threePieces", "Three pieces"},
}};

// A control without a row gives an empty text rather than a null pointer, so the result can go
// straight to tr().
const char* textOf(const char* control)
{
    for (const BoxText& box : kTexts) {
        if (qstrcmp(box.control, control) == 0)
            return box.text;
    }
    return "";
}

// Where the boxes stand: the two columns of "Functions", the column beside
// it and "Complexity", each a run of the flags in saved order.
struct Run
{
    // Index into kMembers of the first box.
    int first;
    int count;
};
// Together the four runs must cover 0 to 13 once each: 0-4, 5-8, 9-11 and 12-13. An index left out
// has no box in either form, and one used twice gives two boxes of one name.
constexpr Run kFunctionsFirstColumn{0, 5};
constexpr Run kFunctionsSecondColumn{5, 4};
constexpr Run kOptionsColumn{9, 3};
constexpr Run kComplexity{12, 2};

// A preset sets every flag but linear (kept on by the panel) to the value
// of its row, in saved order; -1 leaves a flag alone.
using Preset = std::array<int, Flags::kFlagCount>;
// Easy, medium and hard.
constexpr std::array<Preset, 3> kPresets = {{
    //  con lin qua cub rat rad exp log abs blank gaps point two three
    {{1, -1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0}},
    {{1, -1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0, 1, 1}},
    {{0, -1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1}},
}};

// Walks preset and kMembers in step. In the easy row, index 0 turns constant on, index 1 holds -1
// and is passed over, and index 3 turns cubic off.
void applyPreset(Panel& panel, const Preset& preset)
{
    for (size_t i = 0; i < preset.size(); ++i) {
        if (preset[i] >= 0)
            panel.*kMembers[i].flag = preset[i] != 0;
    }
}

// Flags the panel turns on whatever the user does: a kind every build can
// draw, and a number of pieces. The box is disabled when the rule always
// holds.
struct KeepOnRule
{
    // Names the same flag as the member pointer below; updateControlStates writes both, so the two
    // must agree.
    const char* control;
    bool Flags::*flag;
    bool (*applies)(const Panel&);
    bool disables;
};
// The second rule tests both flags, so unchecking "Two pieces" while "Three pieces" is checked is
// left alone; only with both off does "Two pieces" come back. Its box stays enabled, because the
// user may uncheck it again after choosing three.
const std::array<KeepOnRule, 2> kKeepOnRules = {{
    {"useLinear", &Flags::m_bUseLinear, [](const Panel&) { return true; }, true},
    {"twoPieces", &Flags::m_bTwoPieces, [](const Panel& p) { return !p.m_bTwoPieces && !p.m_bThreePieces; }, false},
}};

// Runs during static initialization. It can use kContext there because that pointer is a
// compile-time constant, already set whatever the order of the dynamic initializers.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace piecewisepanel

namespace pwpanel = piecewisepanel;

const std::array<MPiecewiseFunctionsFlags::Member, MPiecewiseFunctionsFlags::kFlagCount>&
MPiecewiseFunctionsFlags::members()
{
    return pwpanel::kMembers;
}

// The form has to be made first, since record() looks up a control by name. The linear box is then
// fixed at once, before any change of options has run the keep-on rules.
MPiecewiseFunctionsOptions::MPiecewiseFunctionsOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    OvWidget* linear = record("useLinear");
    linear->setEnabled(false);
    linear->setChecked(true);
    setupStandardWidgets();
}

// The level indexes kPresets unchecked, so it must be 0, 1 or 2. Only the flags are written here,
// not the check boxes.
void MPiecewiseFunctionsOptions::applyPreset(MPiecewiseFunctionsOptions& panel, int level)
{
    pwpanel::applyPreset(panel, pwpanel::kPresets[size_t(level)]);
}

// Mirrors setupUi: a box, group or column added to one belongs in the other as well, under the
// same name.
void MPiecewiseFunctionsOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, pwpanel::kContext, pwpanel::kTitle);
    form.m_objectName = QLatin1String(pwpanel::kContext);
    // Adds the boxes of a run in saved order, taking each name from kMembers and its text from
    // kTexts.
    const auto addBoxes = [](OvWidget* parent, pwpanel::Run run) {
        for (int i = run.first; i < run.first + run.count; ++i) {
            const char* control = pwpanel::kMembers[size_t(i)].control;
            addOvChild(parent, new OvCheckBox(QLatin1String(control)), pwpanel::tr(pwpanel::textOf(control)));
        }
    };
    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), pwpanel::tr("Options"));
    OvWidget* optionsRow = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* functions = addOvChild(optionsRow, new OvGroupBox(QStringLiteral("groupBox")), pwpanel::tr("Functions"));
    OvWidget* functionsRow = functions->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* first = functionsRow->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    addBoxes(first, pwpanel::kFunctionsFirstColumn);
    OvWidget* second = functionsRow->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    addBoxes(second, pwpanel::kFunctionsSecondColumn);
    // This column has four boxes against five in the first; the spacer takes up the spare height
    // so that the boxes stay packed at the top.
    second->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
    OvWidget* column = optionsRow->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    addBoxes(column, pwpanel::kOptionsColumn);
    column->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), pwpanel::tr("Complexity"));
    addBoxes(complexity, pwpanel::kComplexity);
    panelframe::buildOvRightPane(frame);
}

void MPiecewiseFunctionsOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, pwpanel::kContext, QSize(950, 470));
    const auto addBoxes = [](QWidget* parent, QVBoxLayout* layout, pwpanel::Run run) {
        for (int i = run.first; i < run.first + run.count; ++i)
            layout->addWidget(named(new QCheckBox(parent), pwpanel::kMembers[size_t(i)].control));
    };
    // Makes a new item at each call, since a layout takes ownership of the item it is given and
    // one cannot stand in two columns.
    const auto spacer = [] { return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding); };

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsRow = named(new QHBoxLayout(options), "horizontalLayout_Options");
    auto* functions = named(new QGroupBox(options), "groupBox");
    auto* functionsRow = named(new QHBoxLayout(functions), "horizontalLayout_Functions");
    // Created without a parent; addLayout below hands it to functionsRow. The boxes themselves are
    // children of the group box.
    auto* first = named(new QVBoxLayout, "verticalLayout_FunctionsFirst");
    addBoxes(functions, first, pwpanel::kFunctionsFirstColumn);
    functionsRow->addLayout(first);
    auto* second = named(new QVBoxLayout, "verticalLayout_FunctionsSecond");
    addBoxes(functions, second, pwpanel::kFunctionsSecondColumn);
    second->addItem(spacer());
    functionsRow->addLayout(second);
    optionsRow->addWidget(functions);
    auto* column = named(new QVBoxLayout, "verticalLayout_OptionsColumn");
    addBoxes(options, column, pwpanel::kOptionsColumn);
    column->addItem(spacer());
    optionsRow->addLayout(column);
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    addBoxes(complexity, complexityLayout, pwpanel::kComplexity);
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(412, 0));

    // Texts are set by object name, so this comes after the widgets are created and named.
    // connectSlotsByName also searches the children by name and has to follow them too.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MPiecewiseFunctionsOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, pwpanel::kContext, pwpanel::kTitle);
    panelframe::setText(panel, "groupBox_Options", pwpanel::tr("Options"));
    panelframe::setText(panel, "groupBox", pwpanel::tr("Functions"));
    panelframe::setText(panel, "groupBox_Complexity", pwpanel::tr("Complexity"));
    for (const pwpanel::BoxText& box : pwpanel::kTexts)
        panelframe::setText(panel, box.control, pwpanel::tr(box.text));
}

// A rule that applies writes both the flag and its box, so that the panel's values and what the
// user sees agree. With both numbers of pieces unchecked, updateData(true) reads two false flags,
// the second rule applies, and m_bTwoPieces and its box are turned on.
void MPiecewiseFunctionsOptions::updateControlStates()
{
    // Must precede the rules: they test the flags, which would otherwise still hold the state
    // before the change.
    updateData(true);
    for (const pwpanel::KeepOnRule& rule : pwpanel::kKeepOnRules) {
        OvWidget* box = record(rule.control);
        if (rule.applies(*this)) {
            this->*rule.flag = true;
            box->setChecked(true);
        }
        if (rule.disables)
            box->setEnabled(false);
    }
}

// The rules run first so that the examples are built from corrected flags, with a kind to draw and
// a number of pieces.
void MPiecewiseFunctionsOptions::optionsChanged()
{
    updateControlStates();
    updateExamples();
}
