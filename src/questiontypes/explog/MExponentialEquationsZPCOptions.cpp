#include "questiontypes/explog/MExponentialEquationsZPCOptions.h"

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
#include <QVBoxLayout>

namespace {

using ExpEquationsPanel = MExponentialEquationsZPCOptions;

// The members a preset sets; the answer format and the quantity keep their
// values.
struct ExpEquationsPreset
{
    int logBase, exactAnswers, stepsInsideExponent, stepsOutsideExponent, includeNoSolution, integersOnly;
};
constexpr ExpEquationsPreset kExpEquationsEasy{ExpEquationsPanel::AnyBase, 0, 0, 0, 0, 1};
constexpr ExpEquationsPreset kExpEquationsMedium{ExpEquationsPanel::AnyBase, 0, 1, 1, 0, 1};
constexpr ExpEquationsPreset kExpEquationsHard{ExpEquationsPanel::BaseE, 0, 2, 2, 1, 0};

void applyExpEquationsPreset(ExpEquationsPanel& panel, const ExpEquationsPreset& preset)
{
    panel.logBase = preset.logBase;
    panel.exactAnswers = preset.exactAnswers;
    panel.stepsInsideExponent = preset.stepsInsideExponent;
    panel.stepsOutsideExponent = preset.stepsOutsideExponent;
    panel.includeNoSolution = preset.includeNoSolution;
    panel.integersOnly = preset.integersOnly;
}

const char* const kExpEquationsContext = "MExponentialEquationsZPCOptions";
const char* const kExpEquationsTitle = "Solving Exponential Equations With Logarithms";

QString expEquationsTr(const char* text)
{
    return QCoreApplication::translate(kExpEquationsContext, text);
}

const MFormHooksSetter kExpEquationsHooksSetter(kExpEquationsContext, panelframe::formHooks<ExpEquationsPanel>(),
                                                &panelframe::createQtForm<ExpEquationsPanel>, &freeQtFormObject);

// One radio button of a group: object name, text, and its place in the
// base grid (unused elsewhere).
struct ExpEquationsButton
{
    const char* name;
    const char* text;
    int row, column;
};

// The base buttons in the grid's reading order: "10 or e" stands right of
// "10", yet its value is 2 (see baseControlNames).
constexpr std::array<ExpEquationsButton, ExpEquationsPanel::kLogBaseCount> kExpEqBaseGridButtons = {{
    {"IDC_0_BASE10", "10", 0, 0},
    {"IDC_2_BASE10ORE", "10 or e", 0, 1},
    {"IDC_1_BASEE2", "e", 1, 0},
    {"IDC_3_ANY", "Any base", 1, 1},
}};
constexpr std::array<ExpEquationsButton, 2> kExpEqPrecisionButtons = {{
    {"IDC_ROUND", "Round", 0, 0},
    {"IDC_EXACT2", "Exact", 1, 0},
}};
constexpr std::array<ExpEquationsButton, ExpEquationsPanel::kStepCount> kExpEqInsideButtons = {{
    {"IDC_ZEROIN", "Zero", 0, 0},
    {"IDC_ONEIN", "One", 1, 0},
    {"IDC_TWOIN", "Two", 2, 0},
}};
constexpr std::array<ExpEquationsButton, ExpEquationsPanel::kStepCount> kExpEqOutsideButtons = {{
    {"IDC_ZEROOUT", "Zero", 0, 0},
    {"IDC_ONEOUT", "One", 1, 0},
    {"IDC_TWOOUT", "Two", 2, 0},
}};

const char* const kExpEqBaseGroupName = "buttonGroup3";
const char* const kExpEqPrecisionGroupName = "buttonGroup4";
const char* const kExpEqInsideGroupName = "buttonGroup5";
const char* const kExpEqOutsideGroupName = "buttonGroup6";

// Fixed texts of the form: object name and text.
constexpr std::array<std::pair<const char*, const char*>, 7> kExpEquationsTexts = {{
    {"groupBox_Options", "Options"},
    {"groupBox_Base", "Base"},
    {"groupBox_Precision", "Precision"},
    {"IDC_NOSOLUTION", "Include problems with no solution"},
    {"IDC_INTEGERS", "Only use integers in problems"},
    {"groupBox_Steps_Inside_Exponent", "Steps Inside Exponent"},
    {"groupBox_Steps_Outside_Exponent", "Steps Outside Exponent"},
}};

const char* expEquationsTextOf(const char* name)
{
    for (const auto& [objectName, text] : kExpEquationsTexts) {
        if (qstrcmp(objectName, name) == 0)
            return text;
    }
    return "";
}

template <std::size_t N>
void addExpEquationsOvRadios(OvForm& form, OvWidget* parent, const std::array<ExpEquationsButton, N>& buttons,
                             const char* group)
{
    for (std::size_t i = 0; i < N; ++i) {
        OvWidget* button =
            panelframe::addOvRadio(form, parent, buttons[i].name, group, expEquationsTr(buttons[i].text));
        button->m_checked = i == 0;
    }
}

template <std::size_t N>
QGroupBox* addExpEquationsColumn(QWidget* panel, QWidget* owner, const char* boxName, const char* layoutName,
                                 const std::array<ExpEquationsButton, N>& buttons, const char* group)
{
    using panelframe::named;
    auto* box = named(new QGroupBox(owner), boxName);
    auto* layout = named(new QVBoxLayout(box), layoutName);
    layout->setSpacing(6);
    auto* buttonGroup = named(new QButtonGroup(panel), group);
    for (const ExpEquationsButton& b : buttons) {
        auto* button = named(new QRadioButton(box), b.name);
        buttonGroup->addButton(button);
        layout->addWidget(button);
    }
    buttonGroup->buttons().first()->setChecked(true);
    return box;
}

template <std::size_t N>
void retranslateExpEquationsButtons(QWidget* panel, const std::array<ExpEquationsButton, N>& buttons)
{
    for (const ExpEquationsButton& b : buttons)
        panelframe::setText(panel, b.name, expEquationsTr(b.text));
}

} // namespace

std::array<int*, MExponentialEquationsZPCOptionValues::kOptionCount>
MExponentialEquationsZPCOptionValues::optionMembers()
{
    return {&multipleChoice,        &logBase,           &exactAnswers, &stepsInsideExponent,
            &stepsOutsideExponent, &includeNoSolution, &integersOnly};
}

MExponentialEquationsZPCOptions::MExponentialEquationsZPCOptions(QWidget* parent)
    : MQueryOptions(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

MExponentialEquationsZPCOptions::~MExponentialEquationsZPCOptions() = default;

const std::array<const char*, MExponentialEquationsZPCOptions::kLogBaseCount>&
MExponentialEquationsZPCOptions::baseControlNames()
{
    static const std::array<const char*, kLogBaseCount> names = {"IDC_0_BASE10", "IDC_1_BASEE2", "IDC_2_BASE10ORE",
                                                                 "IDC_3_ANY"};
    return names;
}

void MExponentialEquationsZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kExpEquationsContext, kExpEquationsTitle);
    OvWidget* left = frame.left;

    OvWidget* options = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")),
                                   expEquationsTr(expEquationsTextOf("groupBox_Options")));
    OvWidget* column = options->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    column->m_spacing = 12;
    OvWidget* baseRow = column->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    baseRow->m_spacing = 12;
    OvWidget* bases = addOvChild(baseRow, new OvGroupBox(QStringLiteral("groupBox_Base")),
                                 expEquationsTr(expEquationsTextOf("groupBox_Base")));
    OvWidget* grid = bases->addChild(new OvWidget(OvWidget::GridLayout, QString()));
    grid->m_spacing = 6;
    for (std::size_t i = 0; i < kExpEqBaseGridButtons.size(); ++i) {
        const ExpEquationsButton& b = kExpEqBaseGridButtons[i];
        OvWidget* button = panelframe::addOvRadio(form, grid, b.name, kExpEqBaseGroupName, expEquationsTr(b.text));
        button->m_gridRow = b.row;
        button->m_gridColumn = b.column;
        button->m_checked = i == 0;
    }
    OvWidget* precision = addOvChild(baseRow, new OvGroupBox(QStringLiteral("groupBox_Precision")),
                                     expEquationsTr(expEquationsTextOf("groupBox_Precision")));
    OvWidget* precisionColumn = precision->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    precisionColumn->m_spacing = 6;
    addExpEquationsOvRadios(form, precisionColumn, kExpEqPrecisionButtons, kExpEqPrecisionGroupName);
    addOvChild(column, new OvCheckBox(QStringLiteral("IDC_NOSOLUTION")),
               expEquationsTr(expEquationsTextOf("IDC_NOSOLUTION")));
    addOvChild(column, new OvCheckBox(QStringLiteral("IDC_INTEGERS")),
               expEquationsTr(expEquationsTextOf("IDC_INTEGERS")));

    OvWidget* stepsRow = left->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* inside = addOvChild(stepsRow, new OvGroupBox(QStringLiteral("groupBox_Steps_Inside_Exponent")),
                                  expEquationsTr(expEquationsTextOf("groupBox_Steps_Inside_Exponent")));
    OvWidget* insideColumn = inside->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    insideColumn->m_spacing = 6;
    addExpEquationsOvRadios(form, insideColumn, kExpEqInsideButtons, kExpEqInsideGroupName);
    OvWidget* outside = addOvChild(stepsRow, new OvGroupBox(QStringLiteral("groupBox_Steps_Outside_Exponent")),
                                   expEquationsTr(expEquationsTextOf("groupBox_Steps_Outside_Exponent")));
    OvWidget* outsideColumn = outside->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    outsideColumn->m_spacing = 6;
    addExpEquationsOvRadios(form, outsideColumn, kExpEqOutsideButtons, kExpEqOutsideGroupName);
    left->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
    panelframe::buildOvRightPane(frame);
}

void MExponentialEquationsZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kExpEquationsContext, QSize(897, 445));
    QVBoxLayout* left = frame.left;

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_Options");
    optionsLayout->setSpacing(12);
    auto* baseRow = named(new QHBoxLayout, "horizontalLayout_BaseAndPrecision");
    baseRow->setSpacing(12);
    auto* bases = named(new QGroupBox(options), "groupBox_Base");
    auto* basesLayout = named(new QGridLayout(bases), "gridLayout_Base");
    basesLayout->setSpacing(6);
    auto* baseGroup = named(new QButtonGroup(panel), kExpEqBaseGroupName);
    // The group's order gives the option values; the grid places them.
    for (const char* name : baseControlNames()) {
        auto* button = named(new QRadioButton(bases), name);
        baseGroup->addButton(button);
        for (const ExpEquationsButton& b : kExpEqBaseGridButtons) {
            if (qstrcmp(b.name, name) == 0)
                basesLayout->addWidget(button, b.row, b.column);
        }
    }
    baseGroup->buttons().first()->setChecked(true);
    baseRow->addWidget(bases);
    baseRow->addWidget(addExpEquationsColumn(panel, options, "groupBox_Precision", "verticalLayout_Precision",
                                             kExpEqPrecisionButtons, kExpEqPrecisionGroupName));
    optionsLayout->addLayout(baseRow);
    optionsLayout->addWidget(named(new QCheckBox(options), "IDC_NOSOLUTION"));
    optionsLayout->addWidget(named(new QCheckBox(options), "IDC_INTEGERS"));
    left->addWidget(options);

    auto* stepsRow = named(new QHBoxLayout, "horizontalLayout_Steps");
    stepsRow->setSpacing(0);
    stepsRow->addWidget(addExpEquationsColumn(panel, panel, "groupBox_Steps_Inside_Exponent",
                                              "verticalLayout_Steps_Inside", kExpEqInsideButtons, kExpEqInsideGroupName));
    stepsRow->addWidget(addExpEquationsColumn(panel, panel, "groupBox_Steps_Outside_Exponent",
                                              "verticalLayout_Steps_Outside", kExpEqOutsideButtons, kExpEqOutsideGroupName));
    left->addLayout(stepsRow);
    panelframe::setupRightPane(panel, frame, QSize(450, 360));

    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MExponentialEquationsZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kExpEquationsContext, kExpEquationsTitle);
    for (const auto& [name, text] : kExpEquationsTexts)
        panelframe::setText(panel, name, expEquationsTr(text));
    retranslateExpEquationsButtons(panel, kExpEqBaseGridButtons);
    retranslateExpEquationsButtons(panel, kExpEqPrecisionButtons);
    retranslateExpEquationsButtons(panel, kExpEqInsideButtons);
    retranslateExpEquationsButtons(panel, kExpEqOutsideButtons);
}

void MExponentialEquationsZPCOptions::exchangeData(MDataExchange& dx)
{
    MQueryOptions::exchangeData(dx);
    exchangeTextInt(dx, record("quantity"), m_quantity);
    exchangeRadioIndex(dx, record("freeResponse"), multipleChoice);
    exchangeRadioIndex(dx, record("IDC_0_BASE10"), logBase);
    exchangeRadioIndex(dx, record("IDC_ROUND"), exactAnswers);
    exchangeRadioIndex(dx, record("IDC_ZEROIN"), stepsInsideExponent);
    exchangeRadioIndex(dx, record("IDC_ZEROOUT"), stepsOutsideExponent);
    exchangeCheckInt(dx, record("IDC_NOSOLUTION"), includeNoSolution);
    exchangeCheckInt(dx, record("IDC_INTEGERS"), integersOnly);
}

void MExponentialEquationsZPCOptions::updateControls()
{
    updateData(true);
    OvWidget* integers = record("IDC_INTEGERS");
    if (exactAnswers == 1) {
        integersOnly = 1;
        integers->setChecked(true);
        integers->setEnabled(false);
    } else {
        integers->setEnabled(true);
    }
}

void MExponentialEquationsZPCOptions::optionsChanged()
{
    updateControls();
    updateData(true);
    updateExamples();
}

void MExponentialEquationsZPCOptions::setEasyOptions()
{
    applyExpEquationsPreset(*this, kExpEquationsEasy);
}

void MExponentialEquationsZPCOptions::setMediumOptions()
{
    applyExpEquationsPreset(*this, kExpEquationsMedium);
}

void MExponentialEquationsZPCOptions::setHardOptions()
{
    applyExpEquationsPreset(*this, kExpEquationsHard);
}
