/*
 * Declares the saved option fields with their ranges and builds the same panel twice from shared
 * control tables: once as a tree of OvWidget records and once as Qt widgets. Both builders give
 * matching controls the same object names, because the field table, the text tables and the rules
 * between controls find a control by its name. A change in the panel goes through optionsChanged,
 * which applies the rules, reads the controls into the members and then refreshes the examples.
 * Presets write the members directly and skip those marked to be kept.
 */
#include "questiontypes/explog/MLogEquationsSimpleZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QRadioButton>
#include <QVBoxLayout>

#include <vector>

namespace {

using LogSimplePanel = MLogEquationsSimpleZPCOptions;

// The members a preset sets; -1 leaves a member as it is. No preset touches
// the answer format or the quantity.
struct LogSimplePreset
{
    // The preset rows below are filled by position, so this order and the columns of the table
    // must change together.
    int base, precision, complexity, stepsInside, stepsOutside, extraneous, integersOnly;
};
// Can mark a kept member because the ranges of all the option fields start at 0.
constexpr int kLogSimpleKeep = -1;
// Easy, medium and hard.
constexpr std::array<LogSimplePreset, 3> kLogSimplePresets = {{
    {LogSimplePanel::BaseTen, 1, LogSimplePanel::LinearLogEqualsLog, kLogSimpleKeep, kLogSimpleKeep, 0, 1},
    {LogSimplePanel::AnyBase, 1, LogSimplePanel::MultiStep, 1, 1, 1, 1},
    {LogSimplePanel::AnyBase, 1, LogSimplePanel::QuadraticLogEqualsLog, kLogSimpleKeep, kLogSimpleKeep, 1, 1},
}};

// Changes the panel's members and moves no control. The format of the answer has no entry in the
// preset, so it can't be changed from here.
void applyLogSimplePreset(LogSimplePanel& panel, const LogSimplePreset& preset)
{
    // Medium writes 1 to both step counts; easy and hard carry the mark there, so a panel set to
    // two steps inside still has two after either of them.
    const auto set = [](int& member, int value) {
        if (value != kLogSimpleKeep)
            member = value;
    };
    set(panel.m_nBase, preset.base);
    set(panel.m_nPrecision, preset.precision);
    set(panel.m_nComplexity, preset.complexity);
    set(panel.m_nStepsInside, preset.stepsInside);
    set(panel.m_nStepsOutside, preset.stepsOutside);
    set(panel.m_bExtraneous, preset.extraneous);
    set(panel.m_bIntegersOnly, preset.integersOnly);
}

// One string serves as the translation context and as the name the form hooks are registered
// under. Translations are looked up by it, so a different string would no longer match entries
// stored for this one.
const char* const kLogSimpleContext = "MLogEquationsSimpleZPCOptions";
const char* const kLogSimpleTitle = "Solving Simple Logarithmic Equations";

// Translates at the moment of the call, so the constant tables can hold plain source texts and the
// form can be given its texts again later.
QString logSimpleTr(const char* text)
{
    return QCoreApplication::translate(kLogSimpleContext, text);
}

// A namespace-scope object, so the hooks are handed over during static initialisation, without a
// call from the class itself.
const MFormHooksSetter kLogSimpleHooksSetter(kLogSimpleContext, panelframe::formHooks<LogSimplePanel>(),
                                             &panelframe::createQtForm<LogSimplePanel>, &freeQtFormObject);

// The radio buttons give their cells in their grids (-1 for none).
using panelframe::Control;

// These five group names are used by both builders, so a renamed group stays the same in the two
// forms.
const char* const kLogSimpleBaseGroup = "buttonGroup7";
const char* const kLogSimplePrecisionGroup = "buttonGroup8";
const char* const kLogSimpleComplexityGroup = "buttonGroup9";
const char* const kLogSimpleInsideGroup = "buttonGroup10";
const char* const kLogSimpleOutsideGroup = "buttonGroup11";

// Each group in the order of its values; the cells place them.
constexpr std::array<Control, LogSimplePanel::kBaseCount> kLogSimpleBaseButtons = {{
    {"IDC_0_BASE10", "10", 0, 0},
    {"IDC_1_BASEE2", "e", 1, 0},
    {"IDC_2_BASE10ORE", "10 or e", 0, 1},
    {"IDC_3_ANY", "Any base", 1, 1},
}};
// The position is the stored value: 0 is Round and 1 is Exact. Without cells, the buttons follow
// one another down a column in this order.
constexpr std::array<Control, 2> kLogSimplePrecisionButtons = {{
    {"IDC_ROUND", "Round", -1, -1},
    {"IDC_EXACT2", "Exact", -1, -1},
}};
// A row of -1 puts a button in the plain column; the first button with a real row starts the steps
// grid. Reordering the entries changes which value a button stands for, and setupUi also picks
// these three by index.
constexpr std::array<Control, LogSimplePanel::kComplexityCount> kLogSimpleComplexityButtons = {{
    {"IDC_LOGLOG", "Log = Log, with linear equations", -1, -1},
    {"IDC_LOGQUAD", "Log = Log, with quadratic equations", -1, -1},
    {"IDC_MULTISTEP", "Multi-step problem:", 0, 0},
}};
// Rows start at 1 because row 0 holds the multi-step button and the two headings. The row is
// therefore the step count plus one: "Two" is value 2 in row 3.
constexpr std::array<Control, LogSimplePanel::kStepCount> kLogSimpleInsideButtons = {{
    {"IDC_ZEROIN", "Zero", 1, 1},
    {"IDC_ONEIN", "One", 2, 1},
    {"IDC_TWOIN", "Two", 3, 1},
}};
// Uses the same rows as the inside buttons, one column further right, so equal step counts stand
// side by side.
constexpr std::array<Control, LogSimplePanel::kStepCount> kLogSimpleOutsideButtons = {{
    {"IDC_ZEROOUT", "Zero", 1, 2},
    {"IDC_ONEOUT", "One", 2, 2},
    {"IDC_TWOOUT", "Two", 3, 2},
}};

// Fixed texts of the form.
constexpr std::array<Control, 8> kLogSimpleTexts = {{
    {"groupBox_Options", "Options"},
    {"groupBox_Base", "Base"},
    {"groupBox_Precision", "Precision"},
    {"IDC_NOSOLUTION", "Include problems with extraneous solutions"},
    {"IDC_INTEGERS", "Only use integers in problems"},
    {"groupBox_Complexity", "Complexity"},
    {"IDC_INSTATIC", "Steps inside log"},
    {"IDC_OUTSTATIC", "Steps outside log"},
}};

// The name must be one of those in kLogSimpleTexts; the radio buttons take their texts from their
// own tables instead.
QString logSimpleFormText(const char* name)
{
    return logSimpleTr(panelframe::textOf(kLogSimpleTexts, name));
}

// The buttons of one group as Qt widgets, in the group's order.
template <std::size_t N>
std::array<QRadioButton*, N> makeLogSimpleRadios(QWidget* panel, QWidget* owner,
                                                 const std::array<Control, N>& buttons, const char* group)
{
    using panelframe::named;
    // The explicit group is needed because the kinds and both sets of steps share one parent
    // widget. Qt makes ungrouped radio buttons with the same parent exclude one another, so
    // choosing a step would otherwise clear the chosen kind. The panel is the group's parent and
    // deletes it.
    auto* buttonGroup = named(new QButtonGroup(panel), group);
    std::array<QRadioButton*, N> made{};
    for (std::size_t i = 0; i < N; ++i) {
        made[i] = named(new QRadioButton(owner), buttons[i].name);
        buttonGroup->addButton(made[i]);
    }
    // Starts the group with its value 0 chosen; this needs a table with at least one button.
    made[0]->setChecked(true);
    return made;
}

} // namespace

using optionfields::Shown;
// A RadioIndex row names the first button of its group, and the member holds the position of the
// chosen one: m_nBase is tied to IDC_0_BASE10, and 3 means the fourth button, "Any base". The
// upper bounds come from the counts, so a new enum value widens its range once its count is
// raised.
constexpr optionfields::Table<MLogEquationsSimpleZPCOptionValues, MLogEquationsSimpleZPCOptionValues::kOptionCount>
    MLogEquationsSimpleZPCOptionValues::kFields = {{
    {&MLogEquationsSimpleZPCOptionValues::m_bMultipleChoice, 0, 1, "freeResponse", Shown::RadioIndex},
    {&MLogEquationsSimpleZPCOptionValues::m_nBase, 0, kBaseCount - 1, "IDC_0_BASE10", Shown::RadioIndex},
    {&MLogEquationsSimpleZPCOptionValues::m_nPrecision, 0, 1, "IDC_ROUND", Shown::RadioIndex},
    {&MLogEquationsSimpleZPCOptionValues::m_nComplexity, 0, kComplexityCount - 1, "IDC_LOGLOG", Shown::RadioIndex},
    {&MLogEquationsSimpleZPCOptionValues::m_nStepsInside, 0, kStepCount - 1, "IDC_ZEROIN", Shown::RadioIndex},
    {&MLogEquationsSimpleZPCOptionValues::m_nStepsOutside, 0, kStepCount - 1, "IDC_ZEROOUT", Shown::RadioIndex},
    {&MLogEquationsSimpleZPCOptionValues::m_bExtraneous, 0, 1, "IDC_NOSOLUTION", Shown::CheckInt},
    {&MLogEquationsSimpleZPCOptionValues::m_bIntegersOnly, 0, 1, "IDC_INTEGERS", Shown::CheckInt},
}};
// Stops the build when the table fails the shared check, so a bad row can't wait until a panel is
// opened.
static_assert(optionfields::wellFormed(MLogEquationsSimpleZPCOptionValues::kFields));

// Assigning through the Values base writes the eight option members and leaves the rest of the
// panel alone. The list goes by declaration order: free response, 10 or e, rounded, quadratic, one
// step inside, one outside, extraneous on, integers only off.
MLogEquationsSimpleZPCOptions::MLogEquationsSimpleZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    // The panel's own starting values; the set's replace them before the
    // panel is shown or read.
    static_cast<Values&>(*this) = Values{0, BaseTenOrE, 0, QuadraticLogEqualsLog, 1, 1, 1, 0};
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// The level is used directly as an index into the three presets, so it must be 0, 1 or 2.
void MLogEquationsSimpleZPCOptions::applyPreset(MLogEquationsSimpleZPCOptions& panel, int level)
{
    applyLogSimplePreset(panel, kLogSimplePresets[size_t(level)]);
}

// The two headings and the six step buttons. The multi-step button is left out on purpose: it has
// to stay enabled, or the kind could not be chosen again. The array is built on the first call and
// lives on, so the reference stays valid.
const std::array<const char*, 8>& MLogEquationsSimpleZPCOptions::stepControlNames()
{
    static const std::array<const char*, 8> names = {"IDC_INSTATIC", "IDC_OUTSTATIC", "IDC_ZEROIN",  "IDC_ONEIN",
                                                     "IDC_TWOIN",    "IDC_ZEROOUT",   "IDC_ONEOUT", "IDC_TWOOUT"};
    return names;
}

// Builds the records that updateControls later looks up by name. A control renamed here must also
// be renamed in setupUi, in the tables and in the rules.
void MLogEquationsSimpleZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kLogSimpleContext, kLogSimpleTitle);
    OvWidget* left = frame.left;

    OvWidget* options = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")),
                                   logSimpleFormText("groupBox_Options"));
    OvWidget* column = options->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    column->m_spacing = 12;
    // Base and precision share one row; the two check boxes are added to the column after it and
    // so come below both.
    OvWidget* baseRow = column->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    baseRow->m_spacing = 12;
    OvWidget* bases = addOvChild(baseRow, new OvGroupBox(QStringLiteral("groupBox_Base")),
                                 logSimpleFormText("groupBox_Base"));
    OvWidget* baseGrid = bases->addChild(new OvWidget(OvWidget::GridLayout, QString()));
    baseGrid->m_spacing = 6;
    panelframe::addOvRadios(form, baseGrid, kLogSimpleBaseButtons, kLogSimpleBaseGroup, kLogSimpleContext, true);
    OvWidget* precision = addOvChild(baseRow, new OvGroupBox(QStringLiteral("groupBox_Precision")),
                                     logSimpleFormText("groupBox_Precision"));
    OvWidget* precisionColumn = precision->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    precisionColumn->m_spacing = 6;
    panelframe::addOvRadios(form, precisionColumn, kLogSimplePrecisionButtons, kLogSimplePrecisionGroup, kLogSimpleContext, true);
    addOvChild(column, new OvCheckBox(QStringLiteral("IDC_NOSOLUTION")),
               logSimpleFormText("IDC_NOSOLUTION"));
    addOvChild(column, new OvCheckBox(QStringLiteral("IDC_INTEGERS")), logSimpleFormText("IDC_INTEGERS"));

    OvWidget* complexity = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      logSimpleFormText("groupBox_Complexity"));
    OvWidget* complexityColumn = complexity->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    complexityColumn->m_spacing = 6;
    // The first two kinds stand alone; the multi-step button heads the grid
    // of steps.
    OvWidget* stepsGrid = nullptr;
    // The grid is created inside the loop, when the first button with a cell turns up. That places
    // it after the two plain buttons in the column: entries 0 and 1 go to the column, and entry 2
    // creates the grid and becomes its cell (0, 0).
    for (std::size_t i = 0; i < kLogSimpleComplexityButtons.size(); ++i) {
        const Control& b = kLogSimpleComplexityButtons[i];
        if (b.row >= 0 && !stepsGrid) {
            stepsGrid = complexityColumn->addChild(new OvWidget(OvWidget::GridLayout, QString()));
            stepsGrid->m_spacing = 6;
        }
        OvWidget* button = panelframe::addOvRadio(form, b.row < 0 ? complexityColumn : stepsGrid, b.name,
                                                  kLogSimpleComplexityGroup, logSimpleTr(b.text));
        button->m_gridRow = b.row;
        button->m_gridColumn = b.column;
        // The first kind starts chosen, matching the Qt form, where makeLogSimpleRadios checks the
        // first button.
        button->m_checked = i == 0;
    }
    // From here on stepsGrid must exist, which holds as long as the table of kinds has a button
    // with a cell.
    OvWidget* inside = addOvChild(stepsGrid, new OvLabel(QStringLiteral("IDC_INSTATIC")),
                                  logSimpleFormText("IDC_INSTATIC"));
    inside->m_gridRow = 0;
    inside->m_gridColumn = 1;
    OvWidget* outside = addOvChild(stepsGrid, new OvLabel(QStringLiteral("IDC_OUTSTATIC")),
                                   logSimpleFormText("IDC_OUTSTATIC"));
    outside->m_gridRow = 0;
    outside->m_gridColumn = 2;
    panelframe::addOvRadios(form, stepsGrid, kLogSimpleInsideButtons, kLogSimpleInsideGroup, kLogSimpleContext, true);
    panelframe::addOvRadios(form, stepsGrid, kLogSimpleOutsideButtons, kLogSimpleOutsideGroup, kLogSimpleContext, true);
    left->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
    panelframe::buildOvRightPane(frame);
}

// The Qt counterpart of buildOvForm. Widgets are created without texts; retranslateUi fills them
// in at the end by object name, so a widget without its name would stay blank.
void MLogEquationsSimpleZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kLogSimpleContext, QSize(897, 502));
    QVBoxLayout* left = frame.left;

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_Options");
    optionsLayout->setSpacing(12);
    // Created without a parent; adding it to optionsLayout below gives it its owner.
    auto* baseRow = named(new QHBoxLayout, "horizontalLayout_BaseAndPrecision");
    baseRow->setSpacing(12);
    auto* bases = named(new QGroupBox(options), "groupBox_Base");
    auto* basesLayout = named(new QGridLayout(bases), "gridLayout_Base");
    basesLayout->setSpacing(6);
    const auto baseButtons = makeLogSimpleRadios(panel, bases, kLogSimpleBaseButtons, kLogSimpleBaseGroup);
    for (std::size_t i = 0; i < baseButtons.size(); ++i)
        basesLayout->addWidget(baseButtons[i], kLogSimpleBaseButtons[i].row, kLogSimpleBaseButtons[i].column);
    baseRow->addWidget(bases);
    auto* precision = named(new QGroupBox(options), "groupBox_Precision");
    auto* precisionLayout = named(new QVBoxLayout(precision), "verticalLayout_Precision");
    precisionLayout->setSpacing(6);
    for (QRadioButton* button :
         makeLogSimpleRadios(panel, precision, kLogSimplePrecisionButtons, kLogSimplePrecisionGroup))
        precisionLayout->addWidget(button);
    baseRow->addWidget(precision);
    optionsLayout->addLayout(baseRow);
    optionsLayout->addWidget(named(new QCheckBox(options), "IDC_NOSOLUTION"));
    optionsLayout->addWidget(named(new QCheckBox(options), "IDC_INTEGERS"));
    left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    complexityLayout->setSpacing(6);
    const auto kinds =
        makeLogSimpleRadios(panel, complexity, kLogSimpleComplexityButtons, kLogSimpleComplexityGroup);
    complexityLayout->addWidget(kinds[0]);
    complexityLayout->addWidget(kinds[1]);
    // Also without a parent until it is added to complexityLayout. The widgets put in it already
    // belong to the group box.
    auto* steps = named(new QGridLayout, "gridLayout_Steps");
    steps->setSpacing(6);
    steps->addWidget(kinds[2], 0, 0);
    steps->addWidget(named(new QLabel(complexity), "IDC_INSTATIC"), 0, 1);
    steps->addWidget(named(new QLabel(complexity), "IDC_OUTSTATIC"), 0, 2);
    const auto insideButtons = makeLogSimpleRadios(panel, complexity, kLogSimpleInsideButtons, kLogSimpleInsideGroup);
    const auto outsideButtons =
        makeLogSimpleRadios(panel, complexity, kLogSimpleOutsideButtons, kLogSimpleOutsideGroup);
    // One index serves both arrays because they both have kStepCount entries.
    for (std::size_t i = 0; i < insideButtons.size(); ++i) {
        steps->addWidget(insideButtons[i], kLogSimpleInsideButtons[i].row, kLogSimpleInsideButtons[i].column);
        steps->addWidget(outsideButtons[i], kLogSimpleOutsideButtons[i].row, kLogSimpleOutsideButtons[i].column);
    }
    complexityLayout->addLayout(steps);
    left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 360));

    // The steps grid is read row by row: each row's inside button, then its
    // outside one.
    std::vector<QWidget*> order;
    // The search by name has to come after both panes are built, since a widget that doesn't exist
    // yet is returned as null and drops out of the tab order.
    for (const char* name :
         {"quantity", "ok", "addContinue", "cancel", "easy", "medium", "hard", "freeResponse", "multipleChoice"})
        order.push_back(panel->findChild<QWidget*>(QLatin1String(name)));
    for (QRadioButton* button : baseButtons)
        order.push_back(button);
    for (const char* name : {"IDC_ROUND", "IDC_EXACT2", "IDC_NOSOLUTION", "IDC_INTEGERS"})
        order.push_back(panel->findChild<QWidget*>(QLatin1String(name)));
    for (QRadioButton* button : kinds)
        order.push_back(button);
    for (std::size_t i = 0; i < insideButtons.size(); ++i) {
        order.push_back(insideButtons[i]);
        order.push_back(outsideButtons[i]);
    }
    order.push_back(panel->findChild<QWidget*>(QStringLiteral("directions")));
    order.push_back(panel->findChild<QWidget*>(QStringLiteral("preview")));
    // Links neighbours in pairs. A null entry skips the pair before it and the pair after it, so
    // the chain is broken at that place and goes on behind it.
    for (std::size_t i = 1; i < order.size(); ++i) {
        if (order[i - 1] && order[i])
            QWidget::setTabOrder(order[i - 1], order[i]);
    }

    retranslateUi(panel);
    // Qt connects slots named on_<object>_<signal> to the children found at this moment, so all
    // children must exist and have their names by now.
    QMetaObject::connectSlotsByName(panel);
}

// Sets texts and creates nothing, so it can run again on a finished panel when the language
// changes.
void MLogEquationsSimpleZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kLogSimpleContext, kLogSimpleTitle);
    // The tables are arrays of different lengths and thus of different types; spans let one loop
    // go through them.
    for (std::span<const Control> controls :
         {std::span<const Control>(kLogSimpleTexts), std::span<const Control>(kLogSimpleBaseButtons),
          std::span<const Control>(kLogSimplePrecisionButtons), std::span<const Control>(kLogSimpleComplexityButtons),
          std::span<const Control>(kLogSimpleInsideButtons), std::span<const Control>(kLogSimpleOutsideButtons)})
        panelframe::setTexts(panel, kLogSimpleContext, controls);
}

// Reads the controls first, so the rules work on what the user has just chosen. Some rules change
// a control without its member, which is why optionsChanged reads the controls again afterwards.
void MLogEquationsSimpleZPCOptions::updateControls()
{
    updateData(true);

    OvWidget* integers = record("IDC_INTEGERS");
    // Quadratic is tested here as well as exact, because the precision is forced to exact only
    // further down; a quadratic choice made while Round is set is thus caught in the same pass.
    // When the box is enabled again it stays ticked until the user clears it.
    if (m_nPrecision == 1 || m_nComplexity == QuadraticLogEqualsLog) {
        m_bIntegersOnly = 1;
        integers->setChecked(true);
        integers->setEnabled(false);
    } else {
        integers->setEnabled(true);
    }

    const bool multiStep = m_nComplexity >= MultiStep;
    for (const char* name : stepControlNames())
        record(name)->setEnabled(multiStep);
    OvWidget* extraneous = record("IDC_NOSOLUTION");
    // Clears the box but not m_bExtraneous. Going back to another kind enables the box without
    // ticking it again.
    if (multiStep) {
        extraneous->setChecked(false);
        extraneous->setEnabled(false);
    } else {
        extraneous->setEnabled(true);
    }

    const bool quadratic = m_nComplexity == QuadraticLogEqualsLog;
    // Member and buttons are set together so that they agree at once. After leaving the quadratic
    // kind, Exact stays chosen and can be changed again.
    if (quadratic) {
        m_nPrecision = 1;
        record("IDC_ROUND")->setChecked(false);
        record("IDC_EXACT2")->setChecked(true);
    }
    for (const char* name : {"IDC_ROUND", "IDC_EXACT2", "groupBox_Precision"})
        record(name)->setEnabled(!quadratic);
}

// The order matters. With the extraneous box ticked and multi-step chosen, the first read gives
// m_bExtraneous = 1, the rules clear the box, and the second read gives 0. The examples are made
// last, from the settled values.
void MLogEquationsSimpleZPCOptions::optionsChanged()
{
    updateControls();
    updateData(true);
    updateExamples();
}
