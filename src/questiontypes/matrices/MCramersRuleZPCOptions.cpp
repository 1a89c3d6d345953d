#include "questiontypes/matrices/MCramersRuleZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/matrices/MLinearSystem.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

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
constexpr int kCramersRuleDescribedSliderMaximum = 99;
const char* const kCramersRuleRangePlaceholder = "1 to 200";

QString cramersRuleTr(const char* text)
{
    return QCoreApplication::translate(kCramersRuleContext, text);
}

const MFormHooksSetter kCramersRuleHooksSetter(kCramersRuleContext, panelframe::formHooks<CramersRulePanel>(),
                                               &panelframe::createQtForm<CramersRulePanel>, &freeQtFormObject);

constexpr std::array<const char*, 3> kCramersRuleLevelNames = {"IDC_MANY", "IDC_SOME", "IDC_FEW"};
constexpr std::array<const char*, 3> kCramersRuleLevelTexts = {"Many", "Some", "Few"};
constexpr std::array<const char*, 2> kCramersRuleCountNames = {"IDC_TWO", "IDC_THREE"};
constexpr std::array<const char*, 2> kCramersRuleCountTexts = {"Systems of two equations",
                                                               "Systems of three equations"};
// The check boxes in the order they stand.
constexpr std::array<const char*, 4> kCramersRuleCheckNames = {"IDC_XONLY", "IDC_ONLYXYZ", "IDC_INTEGERS",
                                                               "IDC_DIFFERENTIATE"};
const char* const kCramersRuleLevelGroup = "buttonGroup7";
const char* const kCramersRuleCountGroup = "buttonGroup8";

constexpr std::array<std::pair<const char*, const char*>, 8> kCramersRuleTexts = {{
    {"groupBox_Options", "Options"},
    {"label_5", "Size of numbers:"},
    {"IDC_ZEROONESTATIC", "Amount of 0's and 1's"},
    {"IDC_XONLY", "Solve for x only"},
    {"IDC_ONLYXYZ", "Only use variables x, y, and z"},
    {"IDC_INTEGERS", "Only integer answers"},
    {"IDC_DIFFERENTIATE", "Differentiate between 'no solution' \nand 'infinite number of solutions'"},
    {"groupBox_Complexity", "Complexity"},
}};

const char* cramersRuleTextOf(const char* name)
{
    for (const auto& [objectName, text] : kCramersRuleTexts) {
        if (qstrcmp(objectName, name) == 0)
            return text;
    }
    return "";
}

} // namespace

std::array<int*, MCramersRuleZPCOptionValues::kOptionCount> MCramersRuleZPCOptionValues::optionMembers()
{
    return {&useMultipleChoice, &sizeIndex,  &zeroOneAmount, &threeEquations, &integerAnswersOnly,
            &differentiateNoSolution, &xyzOnly, &solveForXOnly};
}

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
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kCramersRuleContext, kCramersRuleTitle);
    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")),
                                   cramersRuleTr(cramersRuleTextOf("groupBox_Options")));
    OvWidget* sizeRow = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    addOvChild(sizeRow, new OvLabel(QStringLiteral("label_5")), cramersRuleTr(cramersRuleTextOf("label_5")));
    OvWidget* slider = addOvChild(sizeRow, new OvSlider(QStringLiteral("numRange")));
    slider->m_minimum = 0;
    slider->m_maximum = kCramersRuleDescribedSliderMaximum;
    slider->m_value = 0;
    addOvChild(sizeRow, new OvLabel(QStringLiteral("rangeLabel")), cramersRuleTr(kCramersRuleRangePlaceholder));

    OvWidget* levels = addOvChild(options, new OvGroupBox(QStringLiteral("IDC_ZEROONESTATIC")),
                                  cramersRuleTr(cramersRuleTextOf("IDC_ZEROONESTATIC")));
    for (size_t i = 0; i < kCramersRuleLevelNames.size(); ++i) {
        OvWidget* button = addOvRadio(form, levels, kCramersRuleLevelNames[i], kCramersRuleLevelGroup,
                                      cramersRuleTr(kCramersRuleLevelTexts[i]));
        button->m_checked = i == 1;
    }
    for (const char* name : kCramersRuleCheckNames)
        addOvChild(options, new OvCheckBox(QString::fromLatin1(name)), cramersRuleTr(cramersRuleTextOf(name)));

    OvWidget* complexity = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      cramersRuleTr(cramersRuleTextOf("groupBox_Complexity")));
    for (size_t i = 0; i < kCramersRuleCountNames.size(); ++i) {
        OvWidget* button = addOvRadio(form, complexity, kCramersRuleCountNames[i], kCramersRuleCountGroup,
                                      cramersRuleTr(kCramersRuleCountTexts[i]));
        button->m_checked = i == 0;
    }
    panelframe::buildOvRightPane(frame);
}

void MCramersRuleZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kCramersRuleContext, QSize(897, 423));
    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_Options");
    auto* sizeRow = named(new QHBoxLayout, "horizontalLayout_Size");
    sizeRow->addWidget(named(new QLabel(options), "label_5"));
    auto* slider = named(new QSlider(Qt::Horizontal, options), "numRange");
    slider->setRange(0, kCramersRuleDescribedSliderMaximum);
    slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    sizeRow->addWidget(slider);
    sizeRow->addWidget(named(new QLabel(options), "rangeLabel"));
    optionsLayout->addLayout(sizeRow);

    auto* levels = named(new QGroupBox(options), "IDC_ZEROONESTATIC");
    auto* levelsLayout = named(new QHBoxLayout(levels), "horizontalLayout_Levels");
    auto* levelGroup = named(new QButtonGroup(panel), kCramersRuleLevelGroup);
    for (const char* name : kCramersRuleLevelNames) {
        auto* button = named(new QRadioButton(levels), name);
        levelGroup->addButton(button);
        levelsLayout->addWidget(button);
    }
    levelGroup->buttons().at(1)->setChecked(true);
    optionsLayout->addWidget(levels);
    for (const char* name : kCramersRuleCheckNames)
        optionsLayout->addWidget(named(new QCheckBox(options), name));
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    auto* countGroup = named(new QButtonGroup(panel), kCramersRuleCountGroup);
    for (const char* name : kCramersRuleCountNames) {
        auto* button = named(new QRadioButton(complexity), name);
        countGroup->addButton(button);
        complexityLayout->addWidget(button);
    }
    countGroup->buttons().first()->setChecked(true);
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 360));

    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MCramersRuleZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kCramersRuleContext, kCramersRuleTitle);
    for (const auto& [name, text] : kCramersRuleTexts)
        panelframe::setText(panel, name, cramersRuleTr(text));
    panelframe::setText(panel, "rangeLabel", cramersRuleTr(kCramersRuleRangePlaceholder));
    for (size_t i = 0; i < kCramersRuleLevelNames.size(); ++i)
        panelframe::setText(panel, kCramersRuleLevelNames[i], cramersRuleTr(kCramersRuleLevelTexts[i]));
    for (size_t i = 0; i < kCramersRuleCountNames.size(); ++i)
        panelframe::setText(panel, kCramersRuleCountNames[i], cramersRuleTr(kCramersRuleCountTexts[i]));
}

void MCramersRuleZPCOptions::exchangeData(MDataExchange& dx)
{
    MQueryOptions::exchangeData(dx);
    exchangeTextInt(dx, record("quantity"), m_quantity);
    exchangeRadioIndex(dx, record("freeResponse"), useMultipleChoice);
    exchangeSliderValue(dx, record("numRange"), sizeIndex);
    exchangeRadioIndex(dx, record("IDC_MANY"), zeroOneAmount);
    exchangeCheckInt(dx, record("IDC_XONLY"), solveForXOnly);
    exchangeCheckInt(dx, record("IDC_ONLYXYZ"), xyzOnly);
    exchangeCheckInt(dx, record("IDC_INTEGERS"), integerAnswersOnly);
    exchangeCheckInt(dx, record("IDC_DIFFERENTIATE"), differentiateNoSolution);
    exchangeRadioIndex(dx, record("IDC_TWO"), threeEquations);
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
        for (size_t i = 0; i < kCramersRuleLevelNames.size(); ++i)
            record(kCramersRuleLevelNames[i])->setChecked(int(i) == zeroOneAmount);
    }
    record("IDC_ZEROONESTATIC")->setEnabled(three);
    for (const char* name : kCramersRuleLevelNames)
        record(name)->setEnabled(three);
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
