/*
 * Declares how the row-operations options are stored and shown, and builds their panel in two
 * forms: an OvForm tree and real Qt widgets. Both forms take their controls from the same tables
 * below, so names and texts agree. When an option changes, the controls are read into the fields,
 * applyRules removes combinations that do not belong together, and the corrected values go back to
 * the controls before the examples are refreshed.
 */
#include "questiontypes/matrices/MMultiVarSystemsRowOperationsOptions.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/matrices/LinearSystemPanel.h"
#include "questiontypes/matrices/MLinearSystem.h"

#include <QButtonGroup>
#include <QFrame>
#include <QMetaObject>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using RowOperationsPanel = MMultiVarSystemsRowOperationsOptions;

const char* const kRowOperationsContext = "MMultiVarSystemsRowOperationsOptions";
const char* const kRowOperationsTitle = "Multivariable Linear Systems and Row Operations";

// Not used by name again: constructing it connects the panel's context with the functions that
// make and free its forms.
const MFormHooksSetter kRowOperationsHooksSetter(kRowOperationsContext, panelframe::formHooks<RowOperationsPanel>(),
                                                 &panelframe::createQtForm<RowOperationsPanel>, &freeQtFormObject);

// A button's position is the value of zeroOneAmount, and updateControls compares the two, so the
// order is part of the stored meaning.
constexpr std::array<panelframe::Control, 2> kRowOperationsLevels = {{
    {"IDC_SOME", "Some"},
    {"IDC_FEW", "Few"},
}};
constexpr std::array<panelframe::Control, 1> kRowOperationsChecks = {{
    {"IDC_DIFFERENTIATE", "Include problems with no unique solution"},
}};
// Passed alike to buildOvBoxes, setupBoxes and retranslateBoxes, which keeps the three in step.
const linearsystempanel::Layout kRowOperationsLayout{kRowOperationsContext, kRowOperationsLevels, 0,
                                                     kRowOperationsChecks};
// Under the equation counts, after a line.
constexpr std::array<panelframe::Control, 4> kRowOperationsKinds = {{
    {"radioButtonWriteAugmented", "Write augmented matrix for system of linear equations"},
    {"radioButtonWriteSystem", "Write system of linear equations for augmented matrix"},
    {"radioButtonFindRRE", "Find the reduced row-echelon form"},
    {"radioButtonSolveSystem", "Solve the system of equations using Gaussian or Gauss-Jordan elimination"},
}};
const char* const kRowOperationsKindGroup = "buttonGroupDirections";

} // namespace

// Each row gives the member, its lowest and highest value, its control and how that control shows
// it. A radio row names the first button of its group, and the value counts from there:
// problemKind 2 is the third button, radioButtonFindRRE. Moving a row would change what existing
// saved records mean.
constexpr optionfields::Table<MMultiVarSystemsRowOperationsOptionValues,
                              MMultiVarSystemsRowOperationsOptionValues::kOptionCount>
    MMultiVarSystemsRowOperationsOptionValues::kFields = {{
    {&MMultiVarSystemsRowOperationsOptionValues::useMultipleChoice, 0, 1, "freeResponse",
     optionfields::Shown::RadioIndex},
    {&MMultiVarSystemsRowOperationsOptionValues::sizeIndex, 0, MLinearSystem::kSizeIndexCount - 1, "numRange",
     optionfields::Shown::Slider},
    {&MMultiVarSystemsRowOperationsOptionValues::zeroOneAmount, 0, 1, "IDC_SOME", optionfields::Shown::RadioIndex},
    {&MMultiVarSystemsRowOperationsOptionValues::threeEquations, 0, 1, "IDC_TWO", optionfields::Shown::RadioIndex},
    {&MMultiVarSystemsRowOperationsOptionValues::includeNoUniqueSolution, 0, 1, "IDC_DIFFERENTIATE",
     optionfields::Shown::CheckInt},
    {&MMultiVarSystemsRowOperationsOptionValues::problemKind, 0, kProblemKindCount - 1, "radioButtonWriteAugmented",
     optionfields::Shown::RadioIndex},
}};
// The definition above is constexpr so that this check can run while compiling.
static_assert(optionfields::wellFormed(MMultiVarSystemsRowOperationsOptionValues::kFields));

// Applying the rules twice changes nothing more. A record with two equations and zeroOneAmount 0,
// which is also the default record, comes out with 1. The singular flag survives only with problem
// kinds 2 and 3.
void MMultiVarSystemsRowOperationsOptionValues::applyRules()
{
    if (problemKind != FindReducedRowEchelon && problemKind != SolveByElimination)
        includeNoUniqueSolution = 0;
    if (threeEquations == 0)
        zeroOneAmount = 1;
}

// Each preset already obeys applyRules, and a changed one should too, or the panel would alter it
// on loading. The answer format is not named here and so keeps its default of 0.
const std::array<MMultiVarSystemsRowOperationsOptionValues, 3> MMultiVarSystemsRowOperationsOptions::kPresets = {{
    {.sizeIndex = 2, .zeroOneAmount = 1, .threeEquations = 0, .includeNoUniqueSolution = 0, .problemKind = 0},
    {.sizeIndex = 2, .zeroOneAmount = 1, .threeEquations = 1, .includeNoUniqueSolution = 0, .problemKind = 2},
    {.sizeIndex = 2, .zeroOneAmount = 1, .threeEquations = 1, .includeNoUniqueSolution = 1, .problemKind = 3},
}};

MMultiVarSystemsRowOperationsOptions::MMultiVarSystemsRowOperationsOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    // The form has to exist before record() can look up the slider. Its range matches the limits
    // of sizeIndex in kFields.
    makeForm(this, &buildOvForm);
    record("numRange")->setRange(0, MLinearSystem::kSizeIndexCount - 1);
    setupStandardWidgets();
}

void MMultiVarSystemsRowOperationsOptions::buildOvForm(OvForm& form)
{
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kRowOperationsContext, kRowOperationsTitle);
    OvWidget* complexity = linearsystempanel::buildOvBoxes(form, frame, kRowOperationsLayout);
    complexity->addChild(new OvWidget(OvWidget::Line, QStringLiteral("line")));
    panelframe::addOvRadios(form, complexity, kRowOperationsKinds, kRowOperationsKindGroup, kRowOperationsContext);
    panelframe::buildOvRightPane(frame);
}

void MMultiVarSystemsRowOperationsOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kRowOperationsContext, QSize(897, 524));
    QVBoxLayout* complexityLayout = linearsystempanel::setupBoxes(panel, frame, kRowOperationsLayout);
    QWidget* complexity = complexityLayout->parentWidget();
    auto* line = named(new QFrame(complexity), "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    complexityLayout->addWidget(line);
    // Radio buttons with a common parent exclude one another as one set. The group of their own
    // makes the four kinds exclusive among themselves only.
    auto* kindGroup = named(new QButtonGroup(panel), kRowOperationsKindGroup);
    for (const panelframe::Control& kind : kRowOperationsKinds) {
        auto* button = named(new QRadioButton(complexity), kind.name);
        kindGroup->addButton(button);
        complexityLayout->addWidget(button);
    }
    // Starts with kind 0 checked, the default of problemKind.
    kindGroup->buttons().first()->setChecked(true);
    panelframe::setupRightPane(panel, frame, QSize(450, 360));

    // The kind buttons were made without text and get it here. Connecting slots comes last because
    // Qt matches them by the object names of existing children.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MMultiVarSystemsRowOperationsOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kRowOperationsContext, kRowOperationsTitle);
    linearsystempanel::retranslateBoxes(panel, kRowOperationsLayout);
    panelframe::setTexts(panel, kRowOperationsContext, kRowOperationsKinds);
}

// Brings fields and controls into agreement after a change. The fields must be read first, since
// the number bound and the rules depend on them.
void MMultiVarSystemsRowOperationsOptions::updateControls()
{
    updateData(true);
    record("rangeLabel")->setText(QString::number(MLinearSystem::numberBound(sizeIndex)));
    applyRules();
    const bool singularAllowed = problemKind == FindReducedRowEchelon || problemKind == SolveByElimination;
    // applyRules has cleared only the field. The box must be cleared as well, or the next read
    // would bring the flag back.
    if (!singularAllowed)
        record("IDC_DIFFERENTIATE")->setChecked(false);
    record("IDC_DIFFERENTIATE")->setEnabled(singularAllowed);
    const bool three = threeEquations != 0;
    for (size_t i = 0; i < kRowOperationsLevels.size(); ++i) {
        // With two equations applyRules has set zeroOneAmount to 1, so "Few" is checked and both
        // buttons are disabled. With three equations the buttons keep the choice made.
        if (!three)
            record(kRowOperationsLevels[i].name)->setChecked(int(i) == zeroOneAmount);
        record(kRowOperationsLevels[i].name)->setEnabled(three);
    }
    record("IDC_ZEROONESTATIC")->setEnabled(three);
}

// The order matters: correct the fields, write them to the controls, read them back, and only then
// draw examples from settled values.
void MMultiVarSystemsRowOperationsOptions::optionsChanged()
{
    updateControls();
    updateData(false);
    updateData(true);
    updateExamples();
}
