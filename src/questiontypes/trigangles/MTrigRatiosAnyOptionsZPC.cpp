/*
 * Builds the options panel for trigonometric ratio questions, keeps its controls consistent with
 * each other, and ties them to the saved ints. One set of constant tables gives the controls'
 * names and texts, and both form builders, the field table and the rules read them, so a control
 * has the same name everywhere. buildOvForm and setupUi lay out the same controls, one as an
 * OvForm tree and one as Qt widgets. When an option changes, optionsChanged pulls the controls
 * into the members, applies the rules, pulls again because the rules may have altered controls,
 * and then refreshes the examples.
 */
#include "questiontypes/trigangles/MTrigRatiosAnyOptionsZPC.h"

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
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <span>

namespace {

using RatiosAnyPanel = MTrigRatiosAnyOptionsZPC;
using RatiosAnyValues = MTrigRatiosAnyOptionValues;
using panelframe::Control;

// Largest value of each option, in saved order; all start at 0.
// Where the six function flags start in the saved order.
constexpr std::size_t kRatiosAnyFirstFunctionOption = 1;

// Serves both as the translation context of every text here and as the key given to the form
// hooks, so changing it affects translation lookup as well as the hooks.
const char* const kRatiosAnyContext = "MTrigRatiosAnyOptionsZPC";
const char* const kRatiosAnyTitle = "Trig Ratios of Any Angle";
const QSize kRatiosAnyPanelSize(897, 518);
const QSize kRatiosAnyPreviewMinimum(450, 450);

// The English text is itself the lookup key; Qt returns it unchanged when no installed translator
// has an entry for it. Rewording a text therefore detaches it from its existing translations.
QString ratiosAnyTr(const char* text)
{
    return QCoreApplication::translate(kRatiosAnyContext, text);
}

// A namespace-scope object: its constructor runs during static initialization and hands over the
// functions that create and free the form, so nothing in this code has to call it.
const MFormHooksSetter kRatiosAnyHooksSetter(kRatiosAnyContext, panelframe::formHooks<RatiosAnyPanel>(),
                                             &panelframe::createQtForm<RatiosAnyPanel>, &freeQtFormObject);

// The function boxes in function order, each at its cell of the grid
// (sine, cosine and tangent in the first column, their reciprocals beside
// them).
constexpr std::array<Control, RatiosAnyValues::kFunctionCount> kRatiosAnyFunctionBoxes = {{
    {"IDC_SINE", "Sine", 0, 0},
    {"IDC_COSINE", "Cosine", 1, 0},
    {"IDC_TANGENT", "Tangent", 2, 0},
    {"IDC_COSECANT", "Cosecant", 0, 1},
    {"IDC_SECANT", "Secant", 1, 1},
    {"IDC_COTANGENT", "Cotangent", 2, 1},
}};
// A button's position is the value saved for the group: 0 for Degrees, 1 for Radians, 2 for
// Either. Reordering the rows would change what saved sets mean.
constexpr std::array<Control, RatiosAnyValues::kUnitsCount> kRatiosAnyUnitsButtons = {{
    {"IDC_DEGREES", "Degrees"},
    {"IDC_RADIANS", "Radians"},
    {"IDC_EITHER", "Either"},
}};
// applyOptionRules indexes the names of this table with the enumerators Diagram and Text, so the
// rows have to stay in the order of those values.
constexpr std::array<Control, RatiosAnyValues::kGivenCount> kRatiosAnyGivenButtons = {{
    {"IDC_DIAGRAM2", "Diagram"},
    {"IDC_TEXT", "Text"},
}};
// Positions are the question kinds 0 to 3 that the generator works with. The last row is the kind
// that applyOptionRules treats specially, so a new kind belongs after it, not between the others.
constexpr std::array<Control, RatiosAnyValues::kKindCount> kRatiosAnyKindButtons = {{
    {"IDC_EXACT2", "Find the exact value"},
    {"IDC_ROUND2", "Round ratio to the nearest ten-thousandth"},
    {"IDC_POINT", "Given a point on the terminal side of the angle"},
    {"givenOneFindFive", "Given one ratio and sign of sine or cosine, find all others"},
}};
// Display order only. In the saved record the small-angle flag comes before the positive one; the
// field table ties each flag to its box by name, so the two orders may differ.
constexpr std::array<Control, 2> kRatiosAnyAngleBoxes = {{
    {"IDC_POSITIVE", "Only positive angles"},
    {"IDC_SMALL", "Only angles less than one rotation"},
}};
const char* const kRatiosAnyUnitsGroup = "buttonGroup41";
const char* const kRatiosAnyGivenGroup = "buttonGroup42";
const char* const kRatiosAnyKindGroup = "buttonGroup43";

// Fixed texts of the form.
constexpr std::array<Control, 5> kRatiosAnyTexts = {{
    {"groupBox_Options", "Options"},
    {"groupBox_Involve_these_ratios", "Involve these ratios"},
    {"groupBox_Units", "Units"},
    {"groupBox_Given", "Given"},
    {"groupBox_Complexity", "Complexity"},
}};

// Extracts the names at compile time, so that the constexpr field table can use them and no name
// is typed twice. Index i of the result is row i of the control table.
template <std::size_t N>
constexpr std::array<const char*, N> ratiosAnyNames(const std::array<Control, N>& controls)
{
    std::array<const char*, N> names{};
    for (std::size_t i = 0; i < N; ++i)
        names[i] = controls[i].name;
    return names;
}
constexpr std::array<const char*, RatiosAnyValues::kFunctionCount> kRatiosAnyFunctionNames =
    ratiosAnyNames(kRatiosAnyFunctionBoxes);
constexpr std::array<const char*, RatiosAnyValues::kUnitsCount> kRatiosAnyUnitsNames =
    ratiosAnyNames(kRatiosAnyUnitsButtons);
constexpr std::array<const char*, RatiosAnyValues::kGivenCount> kRatiosAnyGivenNames =
    ratiosAnyNames(kRatiosAnyGivenButtons);
constexpr std::array<const char*, RatiosAnyValues::kKindCount> kRatiosAnyKindNames =
    ratiosAnyNames(kRatiosAnyKindButtons);

// Finds the English text by control name in kRatiosAnyTexts and then translates it, so a group box
// passed here needs a row in that table.
QString ratiosAnyFormText(const char* name)
{
    return ratiosAnyTr(panelframe::textOf(kRatiosAnyTexts, name));
}

} // namespace

// Row order is the saved order: multiple choice at 0, the six functions at 1 to 6, units at 7,
// given at 8, question kind at 9, then small and positive angles. Code elsewhere relies on these
// positions, such as the generator's kKindOption of 9 and asksSomeFunction. A radio row names the
// first button of its group and stores an index, hence the upper bound of count minus one; a check
// row stores 0 or 1.
constexpr optionfields::Table<MTrigRatiosAnyOptionValues, RatiosAnyValues::kOptionCount>
    MTrigRatiosAnyOptionValues::kFields = {{
    {&RatiosAnyValues::m_bMultipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&RatiosAnyValues::m_bSine, 0, 1, kRatiosAnyFunctionNames[0], optionfields::Shown::CheckInt},
    {&RatiosAnyValues::m_bCosine, 0, 1, kRatiosAnyFunctionNames[1], optionfields::Shown::CheckInt},
    {&RatiosAnyValues::m_bTangent, 0, 1, kRatiosAnyFunctionNames[2], optionfields::Shown::CheckInt},
    {&RatiosAnyValues::m_bCosecant, 0, 1, kRatiosAnyFunctionNames[3], optionfields::Shown::CheckInt},
    {&RatiosAnyValues::m_bSecant, 0, 1, kRatiosAnyFunctionNames[4], optionfields::Shown::CheckInt},
    {&RatiosAnyValues::m_bCotangent, 0, 1, kRatiosAnyFunctionNames[5], optionfields::Shown::CheckInt},
    {&RatiosAnyValues::m_nUnits, 0, RatiosAnyValues::kUnitsCount - 1, kRatiosAnyUnitsNames[0],
     optionfields::Shown::RadioIndex},
    {&RatiosAnyValues::m_nGiven, 0, RatiosAnyValues::kGivenCount - 1, kRatiosAnyGivenNames[0],
     optionfields::Shown::RadioIndex},
    {&RatiosAnyValues::m_nComplexity, 0, RatiosAnyValues::kKindCount - 1, kRatiosAnyKindNames[0],
     optionfields::Shown::RadioIndex},
    {&RatiosAnyValues::m_bSmallOnly, 0, 1, "IDC_SMALL", optionfields::Shown::CheckInt},
    {&RatiosAnyValues::m_bPositiveOnly, 0, 1, "IDC_POSITIVE", optionfields::Shown::CheckInt},
}};
// Evaluated at compile time, so a table that breaks the rules of wellFormed stops the build
// instead of misreading saved options.
static_assert(optionfields::wellFormed(MTrigRatiosAnyOptionValues::kFields));

// No preset allows only positive angles.
const std::array<MTrigRatiosAnyOptionValues, 3> MTrigRatiosAnyOptionsZPC::kPresets = {{
    {.m_nUnits = Degrees, .m_nGiven = Text, .m_nComplexity = RoundedValue, .m_bSine = 1, .m_bCosine = 1,
     .m_bTangent = 1, .m_bCosecant = 0, .m_bSecant = 0, .m_bCotangent = 0, .m_bPositiveOnly = 0, .m_bSmallOnly = 1},
    {.m_nUnits = EitherUnit, .m_nGiven = Text, .m_nComplexity = ExactValue, .m_bSine = 1, .m_bCosine = 1,
     .m_bTangent = 1, .m_bCosecant = 1, .m_bSecant = 1, .m_bCotangent = 1, .m_bPositiveOnly = 0, .m_bSmallOnly = 1},
    {.m_nUnits = EitherUnit, .m_nGiven = Diagram, .m_nComplexity = FromPoint, .m_bSine = 1, .m_bCosine = 1,
     .m_bTangent = 1, .m_bCosecant = 1, .m_bSecant = 1, .m_bCotangent = 1, .m_bPositiveOnly = 0, .m_bSmallOnly = 0},
}};

// Pointers into this object, in function order, for callers that set flags by function index. They
// are valid only as long as the object lives.
std::array<int*, MTrigRatiosAnyOptionValues::kFunctionCount> MTrigRatiosAnyOptionValues::functionMembers()
{
    return {&m_bSine, &m_bCosine, &m_bTangent, &m_bCosecant, &m_bSecant, &m_bCotangent};
}

// Copies of the flags in the same order as functionMembers; later changes to the members do not
// show in the returned array.
std::array<int, MTrigRatiosAnyOptionValues::kFunctionCount> MTrigRatiosAnyOptionValues::functionFlags() const
{
    return {m_bSine, m_bCosine, m_bTangent, m_bCosecant, m_bSecant, m_bCotangent};
}

// Works on raw saved ints, before they become members, and looks at positions 1 to 6 only. With a
// 1 at position 3 (tangent) and 0 at the other five it returns true; with all six at 0 it returns
// false, whatever the question kind at position 9.
bool MTrigRatiosAnyOptionValues::asksSomeFunction(const std::array<int, kOptionCount>& values)
{
    for (std::size_t i = kRatiosAnyFirstFunctionOption; i < kRatiosAnyFirstFunctionOption + kFunctionCount; ++i) {
        if (values[i] != 0)
            return true;
    }
    return false;
}

MTrigRatiosAnyOptionsZPC::MTrigRatiosAnyOptionsZPC(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Refers to a constant with static storage, so the reference stays valid for the whole run. Index
// f is the box of function f, as in functionFlags.
const std::array<const char*, MTrigRatiosAnyOptionsZPC::kFunctionCount>&
MTrigRatiosAnyOptionsZPC::functionControlNames()
{
    return kRatiosAnyFunctionNames;
}

const std::array<const char*, MTrigRatiosAnyOptionsZPC::kUnitsCount>& MTrigRatiosAnyOptionsZPC::unitsControlNames()
{
    return kRatiosAnyUnitsNames;
}

const std::array<const char*, MTrigRatiosAnyOptionsZPC::kGivenCount>& MTrigRatiosAnyOptionsZPC::givenControlNames()
{
    return kRatiosAnyGivenNames;
}

const std::array<const char*, MTrigRatiosAnyOptionsZPC::kKindCount>& MTrigRatiosAnyOptionsZPC::kindControlNames()
{
    return kRatiosAnyKindNames;
}

// Mirrors setupUi in the OvForm tree. The control tables are shared but the nesting is written out
// in both, so a change of layout or a new group has to be made in each.
void MTrigRatiosAnyOptionsZPC::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kRatiosAnyContext, kRatiosAnyTitle);
    OvWidget* left = frame.left;

    OvWidget* options = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")),
                                   ratiosAnyFormText("groupBox_Options"));
    OvWidget* column = options->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    OvWidget* upperRow = column->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* ratios = addOvChild(upperRow, new OvGroupBox(QStringLiteral("groupBox_Involve_these_ratios")),
                                  ratiosAnyFormText("groupBox_Involve_these_ratios"));
    OvWidget* grid = ratios->addChild(new OvWidget(OvWidget::GridLayout, QString()));
    for (const Control& box : kRatiosAnyFunctionBoxes) {
        OvWidget* check = addOvChild(grid, new OvCheckBox(QLatin1String(box.name)), ratiosAnyTr(box.text));
        check->m_gridRow = box.row;
        check->m_gridColumn = box.column;
        // All six functions start ticked, as in setupUi, while the angle boxes further down are
        // left at their default.
        check->m_checked = true;
    }
    OvWidget* units = addOvChild(upperRow, new OvGroupBox(QStringLiteral("groupBox_Units")),
                                 ratiosAnyFormText("groupBox_Units"));
    OvWidget* unitsColumn = units->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    panelframe::addOvRadios(form, unitsColumn, kRatiosAnyUnitsButtons, kRatiosAnyUnitsGroup, kRatiosAnyContext);

    OvWidget* lowerRow = column->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* given = addOvChild(lowerRow, new OvGroupBox(QStringLiteral("groupBox_Given")),
                                 ratiosAnyFormText("groupBox_Given"));
    OvWidget* givenColumn = given->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    panelframe::addOvRadios(form, givenColumn, kRatiosAnyGivenButtons, kRatiosAnyGivenGroup, kRatiosAnyContext);
    OvWidget* angleColumn = lowerRow->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    for (const Control& box : kRatiosAnyAngleBoxes)
        addOvChild(angleColumn, new OvCheckBox(QLatin1String(box.name)), ratiosAnyTr(box.text));

    OvWidget* complexity = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      ratiosAnyFormText("groupBox_Complexity"));
    OvWidget* kindColumn = complexity->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    panelframe::addOvRadios(form, kindColumn, kRatiosAnyKindButtons, kRatiosAnyKindGroup, kRatiosAnyContext);
    // Takes up the spare height, so the groups stay together at the top of the left pane.
    left->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
    panelframe::buildOvRightPane(frame);
}

// Creates and names the widgets without giving them texts; retranslateUi fills those in afterwards
// by object name. A widget left out of the control tables would get no text that way.
void MTrigRatiosAnyOptionsZPC::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kRatiosAnyContext, kRatiosAnyPanelSize);
    QVBoxLayout* left = frame.left;

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_Options");
    // Created without a parent; ownership passes to optionsLayout when addLayout is called on it
    // below. The same holds for lowerRow and angleColumn.
    auto* upperRow = named(new QHBoxLayout, "horizontalLayout_RatiosAndUnits");
    auto* ratios = named(new QGroupBox(options), "groupBox_Involve_these_ratios");
    auto* grid = named(new QGridLayout(ratios), "gridLayout_Ratios");
    for (const Control& box : kRatiosAnyFunctionBoxes) {
        auto* check = named(new QCheckBox(ratios), box.name);
        // Set before connectSlotsByName runs, so these initial ticks reach no slot connected by
        // name.
        check->setChecked(true);
        grid->addWidget(check, box.row, box.column);
    }
    upperRow->addWidget(ratios);
    upperRow->addWidget(panelframe::addRadioColumn(panel, options, "groupBox_Units", "verticalLayout_Units",
                                                   kRatiosAnyUnitsButtons, kRatiosAnyUnitsGroup));
    optionsLayout->addLayout(upperRow);

    auto* lowerRow = named(new QHBoxLayout, "horizontalLayout_GivenAndAngles");
    lowerRow->addWidget(panelframe::addRadioColumn(panel, options, "groupBox_Given", "verticalLayout_Given",
                                                   kRatiosAnyGivenButtons, kRatiosAnyGivenGroup));
    auto* angleColumn = named(new QVBoxLayout, "verticalLayout_Angles");
    for (const Control& box : kRatiosAnyAngleBoxes)
        angleColumn->addWidget(named(new QCheckBox(options), box.name));
    angleColumn->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    lowerRow->addLayout(angleColumn);
    optionsLayout->addLayout(lowerRow);
    left->addWidget(options);

    // This group's parent is the panel itself, since it sits beside the Options box in the left
    // pane and not inside it.
    left->addWidget(panelframe::addRadioColumn(panel, panel, "groupBox_Complexity", "verticalLayout_Complexity",
                                               kRatiosAnyKindButtons, kRatiosAnyKindGroup));
    left->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    panelframe::setupRightPane(panel, frame, kRatiosAnyPreviewMinimum);

    retranslateUi(panel);
    // Has to follow the creation and naming of the widgets: Qt matches slots against the object
    // names of the children that exist at the time of this call.
    QMetaObject::connectSlotsByName(panel);
}

// Can be run again after a language change, since it only sets texts on existing widgets. The
// spans let tables of different lengths share one loop; a new control table has to be listed here
// for its texts to appear.
void MTrigRatiosAnyOptionsZPC::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kRatiosAnyContext, kRatiosAnyTitle);
    for (std::span<const Control> controls :
         {std::span<const Control>(kRatiosAnyTexts), std::span<const Control>(kRatiosAnyFunctionBoxes),
          std::span<const Control>(kRatiosAnyUnitsButtons), std::span<const Control>(kRatiosAnyGivenButtons),
          std::span<const Control>(kRatiosAnyAngleBoxes), std::span<const Control>(kRatiosAnyKindButtons)})
        panelframe::setTexts(panel, kRatiosAnyContext, controls);
}

// Forces the choices the one-ratio kind implies, and otherwise keeps at least one function
// selected. In the one-ratio case only the controls change: with just sine ticked, all six boxes
// become ticked, but the members still read 1, 0, 0, 0, 0, 0 until the caller pulls again with
// updateData(true). Leaving that kind enables the boxes again but does not bring back the earlier
// selection.
void MTrigRatiosAnyOptionsZPC::applyOptionRules()
{
    updateData(true);
    const bool oneRatio = m_nComplexity == FromOneRatio;
    if (oneRatio) {
        for (const char* name : kRatiosAnyFunctionNames)
            record(name)->setChecked(true);
        // Text is checked before Diagram is cleared, so the pair is at no point without a checked
        // button.
        record(kRatiosAnyGivenNames[Text])->setChecked(true);
        record(kRatiosAnyGivenNames[Diagram])->setChecked(false);
    }
    // Runs for every kind, because the controls disabled for one ratio must be enabled again when
    // another kind is picked.
    for (const char* name : kRatiosAnyFunctionNames)
        record(name)->setEnabled(!oneRatio);
    for (const char* name : kRatiosAnyGivenNames)
        record(name)->setEnabled(!oneRatio);
    // All six boxes were just ticked, and the flags in the members date from before that, so the
    // test below would judge outdated values.
    if (oneRatio)
        return;
    for (int flag : functionFlags()) {
        if (flag)
            return;
    }
    // Reached when all six flags are 0, for instance after the last ticked box, tangent, is
    // cleared. Sine is set in both the member and its box, so the two agree without another pull
    // and the record meets asksSomeFunction.
    m_bSine = 1;
    record(kRatiosAnyFunctionNames[0])->setChecked(true);
}

// The second updateData is needed because applyOptionRules pulls before it changes any control.
// Without it, the examples after a switch to one ratio would be made from the old function flags
// and the old given choice.
void MTrigRatiosAnyOptionsZPC::optionsChanged()
{
    applyOptionRules();
    updateData(true);
    updateExamples();
}
