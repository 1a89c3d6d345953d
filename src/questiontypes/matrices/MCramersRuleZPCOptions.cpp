#include "questiontypes/matrices/MCramersRuleZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/matrices/LinearSystemPanel.h"
#include "questiontypes/matrices/MLinearSystem.h"

#include <QMetaObject>

namespace {

using CramersRulePanel = MCramersRuleZPCOptions;

// The members a preset sets; the answer format and the quantity keep theirs.
struct CramersRulePreset
{
    int sizeIndex, zeroOneAmount, threeEquations, integerAnswersOnly, differentiateNoSolution, xyzOnly,
        solveForXOnly;
};
constexpr CramersRulePreset kCramersRuleEasy{2, 0, 0, 0, 0, 1, 0};
constexpr CramersRulePreset kCramersRuleMedium{3, 1, 1, 0, 0, 1, 0};
constexpr CramersRulePreset kCramersRuleHard{3, 2, 1, 0, 1, 0, 0};

void applyCramersRulePreset(CramersRulePanel& panel, const CramersRulePreset& preset)
{
    panel.sizeIndex = preset.sizeIndex;
    panel.zeroOneAmount = preset.zeroOneAmount;
    panel.threeEquations = preset.threeEquations;
    panel.integerAnswersOnly = preset.integerAnswersOnly;
    panel.differentiateNoSolution = preset.differentiateNoSolution;
    panel.xyzOnly = preset.xyzOnly;
    panel.solveForXOnly = preset.solveForXOnly;
}

const char* const kCramersRuleContext = "MCramersRuleZPCOptions";
const char* const kCramersRuleTitle = "Cramer's Rule";

const MFormHooksSetter kCramersRuleHooksSetter(kCramersRuleContext, panelframe::formHooks<CramersRulePanel>(),
                                               &panelframe::createQtForm<CramersRulePanel>, &freeQtFormObject);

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
const linearsystempanel::Layout kCramersRuleLayout{kCramersRuleContext, kCramersRuleLevels, 1, kCramersRuleChecks};

} // namespace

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

MCramersRuleZPCOptions::MCramersRuleZPCOptions(QWidget* parent)
    : MQueryOptions(parent)
{
    makeForm(this, &buildOvForm);
    record("numRange")->setRange(0, MLinearSystem::kSizeIndexCount - 1);
    setupStandardWidgets();
}

MCramersRuleZPCOptions::~MCramersRuleZPCOptions() = default;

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

    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MCramersRuleZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kCramersRuleContext, kCramersRuleTitle);
    linearsystempanel::retranslateBoxes(panel, kCramersRuleLayout);
}

void MCramersRuleZPCOptions::exchangeData(MDataExchange& dx)
{
    MQueryOptions::exchangeData(dx);
    exchangeTextInt(dx, record("quantity"), m_quantity);
    optionfields::exchange(dx, *this);
}

void MCramersRuleZPCOptions::updateControls()
{
    updateData(true);
    record("rangeLabel")->setText(QString::number(MLinearSystem::numberBound(sizeIndex)));
    if (solveForXOnly != 0) {
        xyzOnly = 1;
        record("IDC_ONLYXYZ")->setChecked(true);
    }
    record("IDC_ONLYXYZ")->setEnabled(solveForXOnly == 0);
    const bool three = threeEquations != 0;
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
    updateControls();
    updateData(false);
    updateData(true);
    updateExamples();
}

void MCramersRuleZPCOptions::setEasyOptions()
{
    applyCramersRulePreset(*this, kCramersRuleEasy);
}

void MCramersRuleZPCOptions::setMediumOptions()
{
    applyCramersRulePreset(*this, kCramersRuleMedium);
}

void MCramersRuleZPCOptions::setHardOptions()
{
    applyCramersRulePreset(*this, kCramersRuleHard);
}
