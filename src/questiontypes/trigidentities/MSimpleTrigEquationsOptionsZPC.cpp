/*
 * Defines the options of the simple trigonometric equations: the ints that are saved, the rules
 * that keep them consistent, and the dialog that edits them. The dialog is described twice, once
 * as a tree of OvWidget records and once as Qt widgets, and the two descriptions meet through
 * shared object names such as IDC_SINE. A field table ties an option int to its range and to the
 * control that shows it. When a control changes, the controls are read into the ints, the
 * consistency rules are applied to ints and controls together, and the examples are refreshed. A
 * record that comes from elsewhere gets the same rules through repair, without a panel.
 */
#include "questiontypes/trigidentities/MSimpleTrigEquationsOptionsZPC.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <vector>

namespace {

using SimpleTrigPanel = MSimpleTrigEquationsOptionsZPC;
using panelframe::Control;

// This one string is both the translation context of the panel's texts and the name under which
// the form hooks are registered, so a change to it touches both.
const char* const kSimpleTrigContext = "MSimpleTrigEquationsOptionsZPC";
const char* const kSimpleTrigTitle = "Simple Trig. Equations";

// The lookup happens on each call, not once at start-up, so the result follows the translator
// installed at that moment. With no translation found, Qt hands back the source text.
QString simpleTrigTr(const char* text)
{
    return QCoreApplication::translate(kSimpleTrigContext, text);
}

// The constructor of this namespace-scope object does the registering, during static
// initialisation. The context string is a constant-initialised pointer, so it is already set by
// then.
const MFormHooksSetter kSimpleTrigHooksSetter(kSimpleTrigContext, panelframe::formHooks<SimpleTrigPanel>(),
                                              &panelframe::createQtForm<SimpleTrigPanel>, &freeQtFormObject);

// Both form builders take the radio group names from these constants, which keeps the record tree
// and the Qt widgets on the same names.
const char* const kSimpleTrigUnitsGroup = "buttonGroup16";
const char* const kSimpleTrigAccuracyGroup = "buttonGroup17";
const char* const kSimpleTrigOutsideGroup = "buttonGroup18";
const char* const kSimpleTrigInsideGroup = "buttonGroup19";

// The function boxes in the order of the function codes, each at its cell.
constexpr std::array<Control, SimpleTrigPanel::kFunctionCount> kSimpleTrigFunctionBoxes = {{
    {"IDC_SINE", "Sine", 0, 0},
    {"IDC_COSINE", "Cosine", 1, 0},
    {"IDC_TANGENT", "Tangent", 2, 0},
    {"IDC_COSECANT", "Cosecant", 0, 1},
    {"IDC_SECANT", "Secant", 1, 1},
    {"IDC_COTANGENT", "Cotangent", 2, 1},
}};
// In the radio tables the position is the stored value: m_nUnits is 0 for degrees and 1 for
// radians. Reordering the rows would change the meaning of saved sets.
constexpr std::array<Control, 2> kSimpleTrigUnitButtons = {{
    {"IDC_DEGREES", "Degrees"},
    {"IDC_RADIANS", "Radians"},
}};
// Exact has to stay first: repair and updateControls write m_nAccuracy = 0 to mean exact.
constexpr std::array<Control, 2> kSimpleTrigAccuracyButtons = {{
    {"IDC_EXACT2", "Exact"},
    {"IDC_APPROX", "Approximate"},
}};
// Here the position is also the number of steps, so m_nStepsOutside = 2 selects the third row,
// IDC_TWOOUT. The inside table below follows the same rule.
constexpr std::array<Control, SimpleTrigPanel::kStepCount> kSimpleTrigOutsideButtons = {{
    {"IDC_NONEOUT", "No steps outside"},
    {"IDC_ONEOUT", "One step outside"},
    {"IDC_TWOOUT", "Two steps outside"},
}};
constexpr std::array<Control, SimpleTrigPanel::kStepCount> kSimpleTrigInsideButtons = {{
    {"IDC_NONEIN", "No steps inside"},
    {"IDC_ONEIN", "One step inside"},
    {"IDC_TWOIN", "Two steps inside"},
}};

// Fixed texts of the form.
constexpr std::array<Control, 8> kSimpleTrigTexts = {{
    {"groupBox_Options", "Options"},
    {"groupBox_Use_these_ratios", "Use these ratios"},
    {"groupBox_Units", "Units"},
    {"groupBox_Solution_Interval", "Solution Interval"},
    {"groupBox_Accuracy", "Accuracy"},
    {"IDC_NOSOLUTION", "Include no solution"},
    {"groupBox_Complexity", "Complexity"},
    {"IDC_LIKETERMS", "Like terms on both sides"},
}};

// The controls the all-solutions rule locks.
constexpr std::array<const char*, 3> kSimpleTrigAccuracyControls = {"IDC_EXACT2", "IDC_APPROX", "groupBox_Accuracy"};

// Serves the names listed in kSimpleTrigTexts only. Function boxes and radio buttons carry their
// text in their own tables and do not pass through here.
QString simpleTrigFormText(const char* name)
{
    return simpleTrigTr(panelframe::textOf(kSimpleTrigTexts, name));
}

// Layout records get an empty name because nothing looks them up; callers keep the returned
// pointer and hang children on it.
OvWidget* addSimpleTrigColumn(OvWidget* parent, int spacing)
{
    OvWidget* column = parent->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    column->m_spacing = spacing;
    return column;
}

OvWidget* addSimpleTrigRow(OvWidget* parent, int spacing)
{
    OvWidget* row = parent->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    row->m_spacing = spacing;
    return row;
}

// A group box with its radio buttons in a column, as records.
void addSimpleTrigRadioBox(OvForm& form, OvWidget* parent, const char* boxName, std::span<const Control> buttons,
                           const char* group, bool spacerBelow)
{
    OvWidget* box =
        panelframe::addOvChild(parent, new OvGroupBox(QLatin1String(boxName)), simpleTrigFormText(boxName));
    OvWidget* column = addSimpleTrigColumn(box, 6);
    panelframe::addOvRadios(form, column, buttons, group, kSimpleTrigContext);
    // The Units box has two buttons but stands beside three rows of function boxes. The spacer
    // takes up the extra height below the buttons, so they stay together at the top.
    if (spacerBelow)
        column->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
}

// Radio buttons in a column of a layout, in a new button group of the panel.
template <std::size_t N>
std::array<QRadioButton*, N> addSimpleTrigRadios(QWidget* panel, QWidget* owner, QVBoxLayout* column,
                                                 const std::array<Control, N>& buttons, const char* group)
{
    using panelframe::named;
    // The explicit group is what separates the outside steps from the inside steps. Both sets have
    // the same parent widget, and Qt makes ungrouped radio buttons of one parent exclude each
    // other, so without groups only one of the six could be checked.
    auto* buttonGroup = named(new QButtonGroup(panel), group);
    std::array<QRadioButton*, N> made{};
    for (std::size_t i = 0; i < N; ++i) {
        made[i] = named(new QRadioButton(owner), buttons[i].name);
        // No id is passed, so Qt assigns negative ones. An option value is therefore the button's
        // place in the table, not its id in the group.
        buttonGroup->addButton(made[i]);
        column->addWidget(made[i]);
    }
    // Starts the group with a selection, index 0, so that it is never without a checked button.
    // This needs a table of at least one row.
    made[0]->setChecked(true);
    return made;
}

} // namespace

// Row order is the order of the ints in the saved record, so inserting or moving a row changes how
// existing records read. A row gives the member, its lowest and highest value, the control and the
// way the control shows the value. A RadioIndex row names just the first button of its group:
// IDC_NONEOUT stands for all three outside buttons, with values 0 to 2.
constexpr optionfields::Table<MSimpleTrigEquationsOptionValues, MSimpleTrigEquationsOptionValues::kOptionCount>
    MSimpleTrigEquationsOptionValues::kFields = {{
    {&MSimpleTrigEquationsOptionValues::m_bMultipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MSimpleTrigEquationsOptionValues::m_bSine, 0, 1, kSimpleTrigFunctionBoxes[0].name, optionfields::Shown::CheckInt},
    {&MSimpleTrigEquationsOptionValues::m_bCosine, 0, 1, kSimpleTrigFunctionBoxes[1].name,
     optionfields::Shown::CheckInt},
    {&MSimpleTrigEquationsOptionValues::m_bTangent, 0, 1, kSimpleTrigFunctionBoxes[2].name,
     optionfields::Shown::CheckInt},
    {&MSimpleTrigEquationsOptionValues::m_bCosecant, 0, 1, kSimpleTrigFunctionBoxes[3].name,
     optionfields::Shown::CheckInt},
    {&MSimpleTrigEquationsOptionValues::m_bSecant, 0, 1, kSimpleTrigFunctionBoxes[4].name,
     optionfields::Shown::CheckInt},
    {&MSimpleTrigEquationsOptionValues::m_bCotangent, 0, 1, kSimpleTrigFunctionBoxes[5].name,
     optionfields::Shown::CheckInt},
    {&MSimpleTrigEquationsOptionValues::m_nUnits, 0, 1, "IDC_DEGREES", optionfields::Shown::RadioIndex},
    {&MSimpleTrigEquationsOptionValues::m_nInterval, 0, kIntervalCount - 1, "IDC_INTERVAL",
     optionfields::Shown::ComboIndex},
    {&MSimpleTrigEquationsOptionValues::m_nAccuracy, 0, 1, "IDC_EXACT2", optionfields::Shown::RadioIndex},
    {&MSimpleTrigEquationsOptionValues::m_nStepsOutside, 0, kStepCount - 1, "IDC_NONEOUT",
     optionfields::Shown::RadioIndex},
    {&MSimpleTrigEquationsOptionValues::m_nStepsInside, 0, kStepCount - 1, "IDC_NONEIN",
     optionfields::Shown::RadioIndex},
    {&MSimpleTrigEquationsOptionValues::m_bLikeTerms, 0, 1, "IDC_LIKETERMS", optionfields::Shown::CheckInt},
    {&MSimpleTrigEquationsOptionValues::m_bNoSolution, 0, 1, "IDC_NOSOLUTION", optionfields::Shown::CheckInt},
}};
// Checked at compile time, so a table that breaks the rules of wellFormed stops the build instead
// of misreading records at run time.
static_assert(optionfields::wellFormed(MSimpleTrigEquationsOptionValues::kFields));

// Each preset already satisfies repair: it has at least one function, and the one that asks for
// AllSolutions has m_nAccuracy = 0. Keep this when editing. m_bMultipleChoice is not named, so it
// takes its default, and the designated initialisers must follow the order in which the members
// are declared.
const std::array<MSimpleTrigEquationsOptionValues, 3> MSimpleTrigEquationsOptionsZPC::kPresets = {{
    {.m_bSine = 1, .m_bCosine = 1, .m_bTangent = 0, .m_bCosecant = 0, .m_bSecant = 0, .m_bCotangent = 0,
     .m_nUnits = 0, .m_nInterval = ZeroTo360, .m_nAccuracy = 1, .m_nStepsOutside = 0, .m_nStepsInside = 0,
     .m_bLikeTerms = 0, .m_bNoSolution = 0},
    {.m_bSine = 1, .m_bCosine = 1, .m_bTangent = 1, .m_bCosecant = 0, .m_bSecant = 0, .m_bCotangent = 0,
     .m_nUnits = 0, .m_nInterval = ZeroTo360, .m_nAccuracy = 0, .m_nStepsOutside = 2, .m_nStepsInside = 0,
     .m_bLikeTerms = 0, .m_bNoSolution = 1},
    {.m_bSine = 0, .m_bCosine = 0, .m_bTangent = 0, .m_bCosecant = 1, .m_bSecant = 1, .m_bCotangent = 1,
     .m_nUnits = 1, .m_nInterval = AllSolutions, .m_nAccuracy = 0, .m_nStepsOutside = 2, .m_nStepsInside = 2,
     .m_bLikeTerms = 1, .m_bNoSolution = 1},
}};

// Index i is function code i, sine 0 to cotangent 5, the same order as kSimpleTrigFunctionBoxes.
// The pointers lead into this object, so writing through them changes its options, and they must
// not outlive it.
std::array<int*, MSimpleTrigEquationsOptionValues::kFunctionCount> MSimpleTrigEquationsOptionValues::functionMembers()
{
    return {&m_bSine, &m_bCosine, &m_bTangent, &m_bCosecant, &m_bSecant, &m_bCotangent};
}

// Returns whether anything was altered. With all six functions 0, AllSolutions and accuracy 1, it
// sets sine to 1 and accuracy to 0 and returns true; a second call finds nothing to do and returns
// false. Ranges are not examined here. The two rules are repeated in updateControls for the live
// panel, so change them together.
bool MSimpleTrigEquationsOptionValues::repair()
{
    bool changed = false;
    bool anyFunction = false;
    for (int* function : functionMembers())
        anyFunction = anyFunction || *function != 0;
    if (!anyFunction) {
        m_bSine = 1;
        changed = true;
    }
    // Only the unbounded interval forces exact answers; with any other interval either accuracy
    // stands.
    if (m_nInterval == AllSolutions && m_nAccuracy != 0) {
        m_nAccuracy = 0;
        changed = true;
    }
    return changed;
}

MSimpleTrigEquationsOptionsZPC::MSimpleTrigEquationsOptionsZPC(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    // Has to come first: the lookup of IDC_INTERVAL below needs the records that buildOvForm
    // makes.
    makeForm(this, &buildOvForm);
    OvWidget* interval = record("IDC_INTERVAL");
    // The items go in before an index is chosen, because an index can only select an item that is
    // there. An item's position is the value stored in m_nInterval.
    for (const char* text : intervalTexts())
        interval->addItem(simpleTrigTr(text));
    interval->setCurrentIndex(m_nInterval);
    setupStandardWidgets();
}

// Gives untranslated source texts; the constructor translates them as it fills the box. The array
// is a function-local static, so the returned reference stays valid.
const std::array<const char*, MSimpleTrigEquationsOptionValues::kIntervalCount>&
MSimpleTrigEquationsOptionsZPC::intervalTexts()
{
    // Texts stand in the order of the interval codes. A new interval needs its text here as well:
    // an array with too few initialisers still compiles and leaves a null pointer at the end.
    // QCoreApplication::translate reads the bytes as UTF-8, so the degree signs must stay in that
    // encoding.
    static const std::array<const char*, kIntervalCount> texts = {
        "All solutions", "0° to 360°", "0° to 180°", "180° to 360°", "-180° to 180°", "-90° to 90°"};
    return texts;
}

// Builds the record tree. Named controls must match those in setupUi, since the name is the only
// link between a record and its widget in this code; a control added to one builder belongs in the
// other too.
void MSimpleTrigEquationsOptionsZPC::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kSimpleTrigContext, kSimpleTrigTitle);
    OvWidget* left = frame.left;

    OvWidget* options = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")),
                                   simpleTrigFormText("groupBox_Options"));
    OvWidget* optionRows = addSimpleTrigColumn(options, 12);
    OvWidget* functionRow = addSimpleTrigRow(optionRows, 12);
    OvWidget* ratios = addOvChild(functionRow, new OvGroupBox(QStringLiteral("groupBox_Use_these_ratios")),
                                  simpleTrigFormText("groupBox_Use_these_ratios"));
    OvWidget* ratioGrid = ratios->addChild(new OvWidget(OvWidget::GridLayout, QString()));
    ratioGrid->m_spacing = 6;
    for (const Control& box : kSimpleTrigFunctionBoxes) {
        OvWidget* check = addOvChild(ratioGrid, new OvCheckBox(QLatin1String(box.name)), simpleTrigTr(box.text));
        // The cell comes from the table, so each reciprocal sits next to its partner: sine is at
        // row 0, column 0 and cosecant at row 0, column 1.
        check->m_gridRow = box.row;
        check->m_gridColumn = box.column;
    }
    addSimpleTrigRadioBox(form, functionRow, "groupBox_Units", kSimpleTrigUnitButtons, kSimpleTrigUnitsGroup, true);
    OvWidget* intervalRow = addSimpleTrigRow(optionRows, 12);
    OvWidget* intervalBox = addOvChild(intervalRow, new OvGroupBox(QStringLiteral("groupBox_Solution_Interval")),
                                       simpleTrigFormText("groupBox_Solution_Interval"));
    // The box is added empty; its items depend on intervalTexts and are supplied by the
    // constructor.
    addOvChild(addSimpleTrigColumn(intervalBox, 6), new OvComboBox(QStringLiteral("IDC_INTERVAL")));
    addSimpleTrigRadioBox(form, intervalRow, "groupBox_Accuracy", kSimpleTrigAccuracyButtons,
                          kSimpleTrigAccuracyGroup, false);
    addOvChild(optionRows, new OvCheckBox(QStringLiteral("IDC_NOSOLUTION")), simpleTrigFormText("IDC_NOSOLUTION"));

    OvWidget* complexity = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      simpleTrigFormText("groupBox_Complexity"));
    OvWidget* complexityRows = addSimpleTrigColumn(complexity, 6);
    OvWidget* columns = addSimpleTrigRow(complexityRows, 6);
    // The two step sets share one group box with a line between them, so they are added as bare
    // columns rather than through addSimpleTrigRadioBox. Their different group names keep the
    // selections independent.
    panelframe::addOvRadios(form, addSimpleTrigColumn(columns, 6), kSimpleTrigOutsideButtons, kSimpleTrigOutsideGroup,
                            kSimpleTrigContext);
    addOvChild(columns, new OvWidget(OvWidget::Line, QStringLiteral("line")));
    panelframe::addOvRadios(form, addSimpleTrigColumn(columns, 6), kSimpleTrigInsideButtons, kSimpleTrigInsideGroup,
                            kSimpleTrigContext);
    addOvChild(complexityRows, new OvWidget(OvWidget::Line, QStringLiteral("line_2")));
    addOvChild(complexityRows, new OvCheckBox(QStringLiteral("IDC_LIKETERMS")), simpleTrigFormText("IDC_LIKETERMS"));
    left->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
    panelframe::buildOvRightPane(frame);
}

// Creates the Qt widgets in nesting order, then the tab order, the texts and the slot connections.
// These last three depend on the widgets being there already, so new controls belong above them.
void MSimpleTrigEquationsOptionsZPC::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kSimpleTrigContext, QSize(897, 548));
    QVBoxLayout* left = frame.left;

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionRows = named(new QVBoxLayout(options), "verticalLayout_Options");
    optionRows->setSpacing(12);

    // Made without a parent on purpose of nesting: the group box already has its top-level layout,
    // and a widget can hold only one. addLayout gives this row its parent later.
    auto* functionRow = named(new QHBoxLayout, "horizontalLayout_Functions");
    functionRow->setSpacing(12);
    auto* ratios = named(new QGroupBox(options), "groupBox_Use_these_ratios");
    auto* ratioGrid = named(new QGridLayout(ratios), "gridLayout_Ratios");
    ratioGrid->setSpacing(6);
    // Kept in table order for the tab chain, which therefore runs down the first column, sine to
    // tangent, and then down the second.
    std::vector<QWidget*> functionBoxes;
    for (const Control& box : kSimpleTrigFunctionBoxes) {
        auto* check = named(new QCheckBox(ratios), box.name);
        ratioGrid->addWidget(check, box.row, box.column);
        functionBoxes.push_back(check);
    }
    functionRow->addWidget(ratios);
    auto* units = named(new QGroupBox(options), "groupBox_Units");
    auto* unitColumn = named(new QVBoxLayout(units), "verticalLayout_Units");
    unitColumn->setSpacing(6);
    const auto unitButtons = addSimpleTrigRadios(panel, units, unitColumn, kSimpleTrigUnitButtons, kSimpleTrigUnitsGroup);
    unitColumn->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    functionRow->addWidget(units);
    optionRows->addLayout(functionRow);

    auto* intervalRow = named(new QHBoxLayout, "horizontalLayout_Interval");
    intervalRow->setSpacing(12);
    auto* intervalBox = named(new QGroupBox(options), "groupBox_Solution_Interval");
    auto* intervalColumn = named(new QVBoxLayout(intervalBox), "verticalLayout_Interval");
    auto* interval = named(new QComboBox(intervalBox), "IDC_INTERVAL");
    intervalColumn->addWidget(interval);
    intervalRow->addWidget(intervalBox);
    auto* accuracy = named(new QGroupBox(options), "groupBox_Accuracy");
    auto* accuracyColumn = named(new QVBoxLayout(accuracy), "verticalLayout_Accuracy");
    accuracyColumn->setSpacing(6);
    const auto accuracyButtons =
        addSimpleTrigRadios(panel, accuracy, accuracyColumn, kSimpleTrigAccuracyButtons, kSimpleTrigAccuracyGroup);
    intervalRow->addWidget(accuracy);
    optionRows->addLayout(intervalRow);
    auto* noSolution = named(new QCheckBox(options), "IDC_NOSOLUTION");
    optionRows->addWidget(noSolution);
    left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityRows = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    complexityRows->setSpacing(6);
    auto* columns = named(new QHBoxLayout, "horizontalLayout_Steps");
    auto* outsideColumn = named(new QVBoxLayout, "verticalLayout_Outside");
    const auto outsideButtons =
        addSimpleTrigRadios(panel, complexity, outsideColumn, kSimpleTrigOutsideButtons, kSimpleTrigOutsideGroup);
    columns->addLayout(outsideColumn);
    auto* line = named(new QFrame(complexity), "line");
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    columns->addWidget(line);
    auto* insideColumn = named(new QVBoxLayout, "verticalLayout_Inside");
    const auto insideButtons =
        addSimpleTrigRadios(panel, complexity, insideColumn, kSimpleTrigInsideButtons, kSimpleTrigInsideGroup);
    columns->addLayout(insideColumn);
    complexityRows->addLayout(columns);
    auto* line2 = named(new QFrame(complexity), "line_2");
    line2->setFrameShape(QFrame::HLine);
    line2->setFrameShadow(QFrame::Sunken);
    complexityRows->addWidget(line2);
    auto* likeTerms = named(new QCheckBox(complexity), "IDC_LIKETERMS");
    complexityRows->addWidget(likeTerms);
    left->addWidget(complexity);
    // Runs before the tab order is put together, because findChild sees only widgets that exist by
    // then.
    panelframe::setupRightPane(panel, frame, QSize(450, 360));

    // Tab order: the standard controls, then the options in reading order.
    std::vector<QWidget*> order;
    // These controls are not created in this method's own code, so they are fetched by name.
    // findChild gives null for a name it does not find, and that null stays in the list.
    for (const char* name :
         {"quantity", "ok", "addContinue", "cancel", "easy", "medium", "hard", "freeResponse", "multipleChoice"})
        order.push_back(panel->findChild<QWidget*>(QLatin1String(name)));
    order.insert(order.end(), functionBoxes.begin(), functionBoxes.end());
    order.insert(order.end(), unitButtons.begin(), unitButtons.end());
    order.push_back(interval);
    order.insert(order.end(), accuracyButtons.begin(), accuracyButtons.end());
    order.push_back(noSolution);
    order.insert(order.end(), outsideButtons.begin(), outsideButtons.end());
    order.insert(order.end(), insideButtons.begin(), insideButtons.end());
    order.push_back(likeTerms);
    order.push_back(panel->findChild<QWidget*>(QStringLiteral("directions")));
    order.push_back(panel->findChild<QWidget*>(QStringLiteral("preview")));
    // Links neighbours pairwise and skips a pair with a null in it. For A, null, B neither pair is
    // set, so A and B are not linked to each other.
    for (std::size_t i = 1; i < order.size(); ++i) {
        if (order[i - 1] && order[i])
            QWidget::setTabOrder(order[i - 1], order[i]);
    }

    retranslateUi(panel);
    // Qt connects slots named on_object_signal by searching the panel's children for the object
    // name, so this must follow the creation and naming of the widgets.
    QMetaObject::connectSlotsByName(panel);
}

void MSimpleTrigEquationsOptionsZPC::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kSimpleTrigContext, kSimpleTrigTitle);
    // The tables differ in length, and spans give them one type to loop over. They only view the
    // constant arrays, which live as long as the program. A new table of controls must be added to
    // this list to get its texts.
    for (std::span<const Control> controls :
         {std::span<const Control>(kSimpleTrigTexts), std::span<const Control>(kSimpleTrigFunctionBoxes),
          std::span<const Control>(kSimpleTrigUnitButtons), std::span<const Control>(kSimpleTrigAccuracyButtons),
          std::span<const Control>(kSimpleTrigOutsideButtons), std::span<const Control>(kSimpleTrigInsideButtons)})
        panelframe::setTexts(panel, kSimpleTrigContext, controls);
}

// Keeps the live panel consistent after a change. If the last ticked function is cleared, sine is
// ticked again; if all solutions are chosen, accuracy goes back to exact and is locked.
void MSimpleTrigEquationsOptionsZPC::updateControls()
{
    // Reads the controls into the members first, so the rules below judge what the panel shows now
    // and not the previous state.
    updateData(true);
    bool anyFunction = false;
    for (int* function : functionMembers())
        anyFunction = anyFunction || *function != 0;
    if (!anyFunction) {
        // Member and control are changed together. optionsChanged reads the controls once more
        // afterwards, and a value set in the member alone would be overwritten by the unticked
        // box.
        m_bSine = 1;
        record("IDC_SINE")->setChecked(true);
    }
    const bool allSolutions = m_nInterval == AllSolutions;
    if (allSolutions) {
        // General solutions in n are always exact.
        m_nAccuracy = 0;
        record("IDC_EXACT2")->setChecked(true);
        record("IDC_APPROX")->setChecked(false);
    }
    // Set on every call and not just when locking, so choosing a bounded interval unlocks the
    // controls again. The accuracy then stays at exact, as the earlier choice is not remembered.
    for (const char* name : kSimpleTrigAccuracyControls)
        record(name)->setEnabled(!allSolutions);
}

// The order matters: the rules may alter controls, the second read takes the members from the
// corrected controls, and only then are the examples refreshed, so they are not drawn from a state
// the rules forbid.
void MSimpleTrigEquationsOptionsZPC::optionsChanged()
{
    updateControls();
    updateData(true);
    updateExamples();
}
