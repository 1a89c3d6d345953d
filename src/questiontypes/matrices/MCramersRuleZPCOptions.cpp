/*
 * Defines the options panel for the Cramer's rule questions: its controls, its saved fields, its
 * presets and the rules that tie options together. One layout record feeds buildOvForm, setupUi
 * and retranslateUi, so the form description and the Qt widgets use the same names and texts. When
 * an option changes, optionsChanged lets updateControls settle the dependent options first, then
 * passes the values between members and controls and refreshes the examples.
 */
#include "questiontypes/matrices/MCramersRuleZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/matrices/LinearSystemPanel.h"
#include "questiontypes/matrices/MLinearSystem.h"

#include <QMetaObject>

namespace {

using CramersRulePanel = MCramersRuleZPCOptions;

const char* const kCramersRuleContext = "MCramersRuleZPCOptions";
const char* const kCramersRuleTitle = "Cramer's Rule";

// Nothing here calls this object; its constructor does the work during static initialization, when
// the constant context string it takes is already set.
const MFormHooksSetter kCramersRuleHooksSetter(kCramersRuleContext, panelframe::formHooks<CramersRulePanel>(),
                                               &panelframe::createQtForm<CramersRulePanel>, &freeQtFormObject);

// The position in this array is the value of zeroOneAmount, and updateControls checks buttons by
// that index, so reordering the entries would change what the buttons mean.
constexpr std::array<panelframe::Control, 3> kCramersRuleLevels = {{
    {"IDC_MANY", "Many"},
    {"IDC_SOME", "Some"},
    {"IDC_FEW", "Few"},
}};
// The check boxes in the order they stand.
constexpr std::array<panelframe::Control, 4> kCramersRuleChecks = {{
    {"IDC_XONLY", "Solve for x only"},
    {"IDC_ONLYXYZ", "Only use variables x, y, and z"},
    {"IDC_INTEGERS", "Only integer answers"},
    {"IDC_DIFFERENTIATE", "Differentiate between 'no solution' \nand 'infinite number of solutions'"},
}};
// The layout holds spans, not copies, so the two arrays must outlive it, which they do as
// namespace-scope constants. The 1 has "Some" checked at first, matching the default
// zeroOneAmount.
const linearsystempanel::Layout kCramersRuleLayout{kCramersRuleContext, kCramersRuleLevels, 1, kCramersRuleChecks};

} // namespace

// The rows stand in saved order, so moving one would make stored values land in other members. A
// radio row names only the first button of its group, and its value is the index of the checked
// one: "IDC_MANY" stands for 0 to 2.
constexpr optionfields::Table<MCramersRuleZPCOptionValues, MCramersRuleZPCOptionValues::kOptionCount>
    MCramersRuleZPCOptionValues::kFields = {{
        {&MCramersRuleZPCOptionValues::useMultipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
        {&MCramersRuleZPCOptionValues::sizeIndex, 0, MLinearSystem::kSizeIndexCount - 1, "numRange",
         optionfields::Shown::Slider},
        {&MCramersRuleZPCOptionValues::zeroOneAmount, 0, kZeroOneLevelCount - 1, "IDC_MANY",
         optionfields::Shown::RadioIndex},
        {&MCramersRuleZPCOptionValues::threeEquations, 0, 1, "IDC_TWO", optionfields::Shown::RadioIndex},
        {&MCramersRuleZPCOptionValues::integerAnswersOnly, 0, 1, "IDC_INTEGERS", optionfields::Shown::CheckInt},
        {&MCramersRuleZPCOptionValues::differentiateNoSolution, 0, 1, "IDC_DIFFERENTIATE",
         optionfields::Shown::CheckInt},
        {&MCramersRuleZPCOptionValues::xyzOnly, 0, 1, "IDC_ONLYXYZ", optionfields::Shown::CheckInt},
        {&MCramersRuleZPCOptionValues::solveForXOnly, 0, 1, "IDC_XONLY", optionfields::Shown::CheckInt},
    }};
static_assert(optionfields::wellFormed(MCramersRuleZPCOptionValues::kFields));

// useMultipleChoice is not named in these records and so holds its default 0 there; it is not part
// of what a preset chooses.
const std::array<MCramersRuleZPCOptionValues, 3> MCramersRuleZPCOptions::kPresets = {{
    {.sizeIndex = 2, .zeroOneAmount = 0, .threeEquations = 0, .integerAnswersOnly = 0, .differentiateNoSolution = 0,
     .xyzOnly = 1, .solveForXOnly = 0},
    {.sizeIndex = 3, .zeroOneAmount = 1, .threeEquations = 1, .integerAnswersOnly = 0, .differentiateNoSolution = 0,
     .xyzOnly = 1, .solveForXOnly = 0},
    {.sizeIndex = 3, .zeroOneAmount = 2, .threeEquations = 1, .integerAnswersOnly = 0, .differentiateNoSolution = 1,
     .xyzOnly = 0, .solveForXOnly = 0},
}};

MCramersRuleZPCOptions::MCramersRuleZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    // The form must exist before record can look up a control by name, so the slider's range is
    // set after makeForm.
    makeForm(this, &buildOvForm);
    record("numRange")->setRange(0, MLinearSystem::kSizeIndexCount - 1);
    setupStandardWidgets();
}

void MCramersRuleZPCOptions::buildOvForm(OvForm& form)
{
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kCramersRuleContext, kCramersRuleTitle);
    linearsystempanel::buildOvBoxes(form, frame, kCramersRuleLayout);
    panelframe::buildOvRightPane(frame);
}

void MCramersRuleZPCOptions::setupUi(QWidget* panel)
{
    const panelframe::Panes frame = panelframe::setupFrame(panel, kCramersRuleContext, QSize(897, 423));
    linearsystempanel::setupBoxes(panel, frame, kCramersRuleLayout);
    panelframe::setupRightPane(panel, frame, QSize(450, 360));

    // The texts are set by object name, so this has to follow the creation of the widgets;
    // connectSlotsByName likewise finds only children that are already named.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MCramersRuleZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kCramersRuleContext, kCramersRuleTitle);
    linearsystempanel::retranslateBoxes(panel, kCramersRuleLayout);
}

void MCramersRuleZPCOptions::updateControls()
{
    // Reads the controls into the members first, so the decisions below rest on what the panel
    // shows now.
    updateData(true);
    record("rangeLabel")->setText(QString::number(MLinearSystem::numberBound(sizeIndex)));
    if (solveForXOnly != 0) {
        // The member and its check box are set together, so they agree whichever way the next
        // updateData copies. Turning solveForXOnly off later enables the box again but leaves it
        // checked.
        xyzOnly = 1;
        record("IDC_ONLYXYZ")->setChecked(true);
    }
    record("IDC_ONLYXYZ")->setEnabled(solveForXOnly == 0);
    const bool three = threeEquations != 0;
    // Two equations force the few level, which overrides the 0 in the easy preset. The loop checks
    // the button whose index equals the value, so the enumerator must match the position of "Few"
    // in kCramersRuleLevels.
    if (!three) {
        zeroOneAmount = MLinearSystem::FewZerosAndOnes;
        for (size_t i = 0; i < kCramersRuleLevels.size(); ++i)
            record(kCramersRuleLevels[i].name)->setChecked(int(i) == zeroOneAmount);
    }
    record("IDC_ZEROONESTATIC")->setEnabled(three);
    for (const panelframe::Control& level : kCramersRuleLevels)
        record(level.name)->setEnabled(three);
}

void MCramersRuleZPCOptions::optionsChanged()
{
    // This goes first because it may change xyzOnly and zeroOneAmount; the examples come last so
    // that they are made from the settled values.
    updateControls();
    updateData(false);
    updateData(true);
    updateExamples();
}
