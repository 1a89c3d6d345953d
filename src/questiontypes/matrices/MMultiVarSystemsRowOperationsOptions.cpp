#include "questiontypes/matrices/MMultiVarSystemsRowOperationsOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/matrices/MLinearSystem.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

using RowOperationsPanel = MMultiVarSystemsRowOperationsOptions;

// The members a preset sets; the answer format and the quantity keep theirs.
struct RowOperationsPreset
{
    int sizeIndex, zeroOneAmount, threeEquations, includeNoUniqueSolution, problemKind;
};
constexpr RowOperationsPreset kRowOperationsEasy{2, 1, 0, 0, 0};
constexpr RowOperationsPreset kRowOperationsMedium{2, 1, 1, 0, 2};
constexpr RowOperationsPreset kRowOperationsHard{2, 1, 1, 1, 3};

void applyRowOperationsPreset(RowOperationsPanel& panel, const RowOperationsPreset& preset)
{
    panel.sizeIndex = preset.sizeIndex;
    panel.zeroOneAmount = preset.zeroOneAmount;
    panel.threeEquations = preset.threeEquations;
    panel.includeNoUniqueSolution = preset.includeNoUniqueSolution;
    panel.problemKind = preset.problemKind;
}
const char* const kRowOperationsContext = "MMultiVarSystemsRowOperationsOptions";
const char* const kRowOperationsTitle = "Multivariable Linear Systems and Row Operations";
constexpr int kRowOperationsDescribedSliderMaximum = 99;
const char* const kRowOperationsRangePlaceholder = "1 to 200";

QString rowOperationsTr(const char* text)
{
    return QCoreApplication::translate(kRowOperationsContext, text);
}

const MFormHooksSetter kRowOperationsHooksSetter(kRowOperationsContext, panelframe::formHooks<RowOperationsPanel>(),
                                               &panelframe::createQtForm<RowOperationsPanel>, &freeQtFormObject);

constexpr std::array<const char*, 2> kRowOperationsLevelNames = {"IDC_SOME", "IDC_FEW"};
constexpr std::array<const char*, 2> kRowOperationsLevelTexts = {"Some", "Few"};
constexpr std::array<const char*, 4> kRowOperationsKindNames = {"radioButtonWriteAugmented", "radioButtonWriteSystem",
                                                               "radioButtonFindRRE", "radioButtonSolveSystem"};
constexpr std::array<const char*, 4> kRowOperationsKindTexts = {
    "Write augmented matrix for system of linear equations", "Write system of linear equations for augmented matrix",
    "Find the reduced row-echelon form", "Solve the system of equations using Gaussian or Gauss-Jordan elimination"};
const char* const kRowOperationsKindGroup = "buttonGroupDirections";
constexpr std::array<const char*, 2> kRowOperationsCountNames = {"IDC_TWO", "IDC_THREE"};
constexpr std::array<const char*, 2> kRowOperationsCountTexts = {"Systems of two equations",
                                                               "Systems of three equations"};
constexpr std::array<const char*, 1> kRowOperationsCheckNames = {"IDC_DIFFERENTIATE"};
const char* const kRowOperationsLevelGroup = "buttonGroup7";
const char* const kRowOperationsCountGroup = "buttonGroup8";

constexpr std::array<std::pair<const char*, const char*>, 5> kRowOperationsTexts = {{
    {"groupBox_Options", "Options"},
    {"label_5", "Size of numbers:"},
    {"IDC_ZEROONESTATIC", "Amount of 0's and 1's"},
    {"IDC_DIFFERENTIATE", "Include problems with no unique solution"},
    {"groupBox_Complexity", "Complexity"},
}};

const char* rowOperationsTextOf(const char* name)
{
    for (const auto& [objectName, text] : kRowOperationsTexts) {
        if (qstrcmp(objectName, name) == 0)
            return text;
    }
    return "";
}

} // namespace

std::array<int*, MMultiVarSystemsRowOperationsOptionValues::kOptionCount> MMultiVarSystemsRowOperationsOptionValues::optionMembers()
{
    return {&useMultipleChoice, &sizeIndex, &zeroOneAmount, &threeEquations, &includeNoUniqueSolution, &problemKind};
}

void MMultiVarSystemsRowOperationsOptionValues::applyRules()
{
    if (problemKind != FindReducedRowEchelon && problemKind != SolveByElimination)
        includeNoUniqueSolution = 0;
    if (threeEquations == 0)
        zeroOneAmount = 1;
}

MMultiVarSystemsRowOperationsOptions::MMultiVarSystemsRowOperationsOptions(QWidget* parent)
    : MQueryOptions(parent)
{
    makeForm(this, &buildOvForm);
    record("numRange")->setRange(0, MLinearSystem::kSizeIndexCount - 1);
    setupStandardWidgets();
}

MMultiVarSystemsRowOperationsOptions::~MMultiVarSystemsRowOperationsOptions() = default;

void MMultiVarSystemsRowOperationsOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kRowOperationsContext, kRowOperationsTitle);
    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")),
                                   rowOperationsTr(rowOperationsTextOf("groupBox_Options")));
    OvWidget* sizeRow = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    addOvChild(sizeRow, new OvLabel(QStringLiteral("label_5")), rowOperationsTr(rowOperationsTextOf("label_5")));
    OvWidget* slider = addOvChild(sizeRow, new OvSlider(QStringLiteral("numRange")));
    slider->m_minimum = 0;
    slider->m_maximum = kRowOperationsDescribedSliderMaximum;
    slider->m_value = 0;
    addOvChild(sizeRow, new OvLabel(QStringLiteral("rangeLabel")), rowOperationsTr(kRowOperationsRangePlaceholder));

    OvWidget* levels = addOvChild(options, new OvGroupBox(QStringLiteral("IDC_ZEROONESTATIC")),
                                  rowOperationsTr(rowOperationsTextOf("IDC_ZEROONESTATIC")));
    for (size_t i = 0; i < kRowOperationsLevelNames.size(); ++i) {
        OvWidget* button = addOvRadio(form, levels, kRowOperationsLevelNames[i], kRowOperationsLevelGroup,
                                      rowOperationsTr(kRowOperationsLevelTexts[i]));
        button->m_checked = i == 0;
    }
    for (const char* name : kRowOperationsCheckNames)
        addOvChild(options, new OvCheckBox(QString::fromLatin1(name)), rowOperationsTr(rowOperationsTextOf(name)));

    OvWidget* complexity = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      rowOperationsTr(rowOperationsTextOf("groupBox_Complexity")));
    for (size_t i = 0; i < kRowOperationsCountNames.size(); ++i) {
        OvWidget* button = addOvRadio(form, complexity, kRowOperationsCountNames[i], kRowOperationsCountGroup,
                                      rowOperationsTr(kRowOperationsCountTexts[i]));
        button->m_checked = i == 0;
    }
    complexity->addChild(new OvWidget(OvWidget::Line, QStringLiteral("line")));
    for (size_t i = 0; i < kRowOperationsKindNames.size(); ++i) {
        OvWidget* button = addOvRadio(form, complexity, kRowOperationsKindNames[i], kRowOperationsKindGroup,
                                      rowOperationsTr(kRowOperationsKindTexts[i]));
        button->m_checked = i == 0;
    }
    panelframe::buildOvRightPane(frame);
}

void MMultiVarSystemsRowOperationsOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kRowOperationsContext, QSize(897, 524));
    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_Options");
    auto* sizeRow = named(new QHBoxLayout, "horizontalLayout_Size");
    sizeRow->addWidget(named(new QLabel(options), "label_5"));
    auto* slider = named(new QSlider(Qt::Horizontal, options), "numRange");
    slider->setRange(0, kRowOperationsDescribedSliderMaximum);
    slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    sizeRow->addWidget(slider);
    sizeRow->addWidget(named(new QLabel(options), "rangeLabel"));
    optionsLayout->addLayout(sizeRow);

    auto* levels = named(new QGroupBox(options), "IDC_ZEROONESTATIC");
    auto* levelsLayout = named(new QHBoxLayout(levels), "horizontalLayout_Levels");
    auto* levelGroup = named(new QButtonGroup(panel), kRowOperationsLevelGroup);
    for (const char* name : kRowOperationsLevelNames) {
        auto* button = named(new QRadioButton(levels), name);
        levelGroup->addButton(button);
        levelsLayout->addWidget(button);
    }
    levelGroup->buttons().first()->setChecked(true);
    optionsLayout->addWidget(levels);
    for (const char* name : kRowOperationsCheckNames)
        optionsLayout->addWidget(named(new QCheckBox(options), name));
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    auto* countGroup = named(new QButtonGroup(panel), kRowOperationsCountGroup);
    for (const char* name : kRowOperationsCountNames) {
        auto* button = named(new QRadioButton(complexity), name);
        countGroup->addButton(button);
        complexityLayout->addWidget(button);
    }
    countGroup->buttons().first()->setChecked(true);
    auto* line = named(new QFrame(complexity), "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    complexityLayout->addWidget(line);
    auto* kindGroup = named(new QButtonGroup(panel), kRowOperationsKindGroup);
    for (const char* name : kRowOperationsKindNames) {
        auto* button = named(new QRadioButton(complexity), name);
        kindGroup->addButton(button);
        complexityLayout->addWidget(button);
    }
    kindGroup->buttons().first()->setChecked(true);
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 360));

    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MMultiVarSystemsRowOperationsOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kRowOperationsContext, kRowOperationsTitle);
    for (const auto& [name, text] : kRowOperationsTexts)
        panelframe::setText(panel, name, rowOperationsTr(text));
    panelframe::setText(panel, "rangeLabel", rowOperationsTr(kRowOperationsRangePlaceholder));
    for (size_t i = 0; i < kRowOperationsLevelNames.size(); ++i)
        panelframe::setText(panel, kRowOperationsLevelNames[i], rowOperationsTr(kRowOperationsLevelTexts[i]));
    for (size_t i = 0; i < kRowOperationsCountNames.size(); ++i)
        panelframe::setText(panel, kRowOperationsCountNames[i], rowOperationsTr(kRowOperationsCountTexts[i]));
    for (size_t i = 0; i < kRowOperationsKindNames.size(); ++i)
        panelframe::setText(panel, kRowOperationsKindNames[i], rowOperationsTr(kRowOperationsKindTexts[i]));
}

void MMultiVarSystemsRowOperationsOptions::exchangeData(MDataExchange& dx)
{
    MQueryOptions::exchangeData(dx);
    exchangeTextInt(dx, record("quantity"), m_quantity);
    exchangeRadioIndex(dx, record("freeResponse"), useMultipleChoice);
    exchangeSliderValue(dx, record("numRange"), sizeIndex);
    exchangeRadioIndex(dx, record("IDC_SOME"), zeroOneAmount);
    exchangeCheckInt(dx, record("IDC_DIFFERENTIATE"), includeNoUniqueSolution);
    exchangeRadioIndex(dx, record("IDC_TWO"), threeEquations);
    exchangeRadioIndex(dx, record("radioButtonWriteAugmented"), problemKind);
}

void MMultiVarSystemsRowOperationsOptions::updateControls()
{
    updateData(true);
    record("rangeLabel")->setText(QString::number(MLinearSystem::numberBound(sizeIndex)));
    applyRules();
    const bool singularAllowed = problemKind == FindReducedRowEchelon || problemKind == SolveByElimination;
    if (!singularAllowed)
        record("IDC_DIFFERENTIATE")->setChecked(false);
    record("IDC_DIFFERENTIATE")->setEnabled(singularAllowed);
    const bool three = threeEquations != 0;
    for (size_t i = 0; i < kRowOperationsLevelNames.size(); ++i) {
        if (!three)
            record(kRowOperationsLevelNames[i])->setChecked(int(i) == zeroOneAmount);
        record(kRowOperationsLevelNames[i])->setEnabled(three);
    }
    record("IDC_ZEROONESTATIC")->setEnabled(three);
}

void MMultiVarSystemsRowOperationsOptions::optionsChanged()
{
    updateControls();
    updateData(false);
    updateData(true);
    updateExamples();
}

void MMultiVarSystemsRowOperationsOptions::setEasyOptions()
{
    applyRowOperationsPreset(*this, kRowOperationsEasy);
}

void MMultiVarSystemsRowOperationsOptions::setMediumOptions()
{
    applyRowOperationsPreset(*this, kRowOperationsMedium);
}

void MMultiVarSystemsRowOperationsOptions::setHardOptions()
{
    applyRowOperationsPreset(*this, kRowOperationsHard);
}
