#include "questiontypes/explog/MLogEquationsHardZPCOptions.h"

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

namespace {

using LogHardPanel = MLogEquationsHardZPCOptions;
using LogHardValues = MLogEquationsHardZPCOptionValues;

// Largest value of each option, in saved order; all start at 0.
constexpr std::array<int, LogHardValues::kOptionCount> kLogHardOptionMaximum = {
    1, LogHardValues::kBaseCount - 1, 1, 1, 1, LogHardValues::kStepsCount - 1, 1, 1, 1};

// The members a preset sets; the answer format and the quantity keep their
// values.
struct LogHardPreset
{
    int base, precision, steps, linear, rational, quadratic, extraneous, integers;
};
constexpr LogHardPreset kLogHardEasy{LogHardValues::BaseTen, 0, LogHardValues::StepsNone, 1, 0, 0, 0, 1};
constexpr LogHardPreset kLogHardMedium{LogHardValues::AnyBase, 1, LogHardValues::StepsSome, 1, 1, 1, 1, 1};
constexpr LogHardPreset kLogHardHard{LogHardValues::BaseE, 1, LogHardValues::StepsMany, 1, 1, 1, 1, 1};

void applyLogHardPreset(LogHardPanel& panel, const LogHardPreset& preset)
{
    panel.m_nBase = preset.base;
    panel.m_nPrecision = preset.precision;
    panel.m_nStepsInside = preset.steps;
    panel.m_bLinear = preset.linear;
    panel.m_bRational = preset.rational;
    panel.m_bQuadratic = preset.quadratic;
    panel.m_bExtraneous = preset.extraneous;
    panel.m_bIntegersOnly = preset.integers;
}

// The rules that force one option and grey out its control while a
// condition on the others holds; the control is enabled again when it does
// not. A forced radio group takes `to` only while it stands at `from`; a
// check box takes `to` whatever it held (from is -1).
struct LogHardRule
{
    const char* control;
    bool (*holds)(const LogHardValues&);
    int LogHardValues::*member;
    int from;
    int to;
};

const std::array<LogHardRule, 3> kLogHardRules = {{
    // Exact answers, and the families other than linear, use integers only.
    {"IDC_INTEGERS", [](const LogHardValues& v) { return v.m_nPrecision == 1 || v.m_bLinear == 0; },
     &LogHardValues::m_bIntegersOnly, -1, 1},
    // Only a linear equation can have nothing but x inside a logarithm.
    {"IDC_NONE", [](const LogHardValues& v) { return v.m_bLinear == 0; }, &LogHardValues::m_nStepsInside,
     LogHardValues::StepsNone, LogHardValues::StepsSome},
    // A linear equation never has an extraneous solution.
    {"IDC_NOSOLUTION", [](const LogHardValues& v) { return v.m_bRational == 0 && v.m_bQuadratic == 0; },
     &LogHardValues::m_bExtraneous, -1, 0},
}};

const char* const kLogHardContext = "MLogEquationsHardZPCOptions";
const char* const kLogHardTitle = "Solving Logarithmic Equations Using Properties of Logarithms";

QString logHardTr(const char* text)
{
    return QCoreApplication::translate(kLogHardContext, text);
}

const MFormHooksSetter kLogHardHooksSetter(kLogHardContext, panelframe::formHooks<LogHardPanel>(),
                                           &panelframe::createQtForm<LogHardPanel>, &freeQtFormObject);

struct LogHardButton
{
    const char* name;
    const char* text;
    int row, column;
};

// The base buttons in the grid's reading order: "10 or e" stands right of
// "10", yet its value is 2 (see baseControlNames).
constexpr std::array<LogHardButton, LogHardValues::kBaseCount> kLogHardBaseGridButtons = {{
    {"IDC_1_BASE10", "10", 0, 0},
    {"IDC_3_BASE10ORE", "10 or e", 0, 1},
    {"IDC_2_BASEE2", "e", 1, 0},
    {"IDC_4_ANY", "Any base", 1, 1},
}};
constexpr std::array<LogHardButton, 2> kLogHardPrecisionButtons = {{
    {"IDC_ROUND", "Round", 0, 0},
    {"IDC_EXACT2", "Exact", 1, 0},
}};
constexpr std::array<LogHardButton, LogHardValues::kStepsCount> kLogHardStepsButtons = {{
    {"IDC_NONE", "None", 0, 0},
    {"IDC_SOME", "Some", 1, 0},
    {"IDC_MANY", "Many", 2, 0},
    {"IDC_DONTCARE", "Don't care", 3, 0},
}};
constexpr std::array<LogHardButton, 3> kLogHardComplexityBoxes = {{
    {"IDC_LINEAR", "Results in a linear equation", 0, 0},
    {"IDC_RATIONAL", "Results in a simple rational equation", 1, 0},
    {"IDC_QUADRATIC", "Results in a quadratic equation", 2, 0},
}};

const char* const kLogHardBaseGroupName = "buttonGroup4";
const char* const kLogHardPrecisionGroupName = "buttonGroup5";
const char* const kLogHardStepsGroupName = "buttonGroup6";

// Fixed texts of the form: object name and text.
constexpr std::array<std::pair<const char*, const char*>, 7> kLogHardTexts = {{
    {"groupBox_Options", "Options"},
    {"groupBox_Base", "Base"},
    {"IDC_NOSOLUTION", "Include problems with extraneous solutions"},
    {"IDC_INTEGERS", "Only use integers in problems"},
    {"groupBox_Precision", "Precision"},
    {"groupBox_Steps_Inside_Logs", "Steps Inside Logs"},
    {"groupBox_Complexity", "Complexity"},
}};

const char* logHardTextOf(const char* name)
{
    for (const auto& [objectName, text] : kLogHardTexts) {
        if (qstrcmp(objectName, name) == 0)
            return text;
    }
    return "";
}

template <std::size_t N>
void addLogHardOvRadios(OvForm& form, OvWidget* parent, const std::array<LogHardButton, N>& buttons,
                        const char* group)
{
    for (std::size_t i = 0; i < N; ++i) {
        OvWidget* button = panelframe::addOvRadio(form, parent, buttons[i].name, group, logHardTr(buttons[i].text));
        button->m_checked = i == 0;
    }
}

template <std::size_t N>
QGroupBox* addLogHardRadioColumn(QWidget* panel, QWidget* owner, const char* boxName, const char* layoutName,
                                 const std::array<LogHardButton, N>& buttons, const char* group)
{
    using panelframe::named;
    auto* box = named(new QGroupBox(owner), boxName);
    auto* layout = named(new QVBoxLayout(box), layoutName);
    layout->setSpacing(6);
    auto* buttonGroup = named(new QButtonGroup(panel), group);
    for (const LogHardButton& b : buttons) {
        auto* button = named(new QRadioButton(box), b.name);
        buttonGroup->addButton(button);
        layout->addWidget(button);
    }
    buttonGroup->buttons().first()->setChecked(true);
    return box;
}

template <std::size_t N>
void retranslateLogHardButtons(QWidget* panel, const std::array<LogHardButton, N>& buttons)
{
    for (const LogHardButton& b : buttons)
        panelframe::setText(panel, b.name, logHardTr(b.text));
}

} // namespace

std::array<int*, MLogEquationsHardZPCOptionValues::kOptionCount> MLogEquationsHardZPCOptionValues::optionMembers()
{
    return {&m_bMultipleChoice, &m_nBase,   &m_nPrecision, &m_bExtraneous, &m_bIntegersOnly,
            &m_nStepsInside,    &m_bLinear, &m_bRational,  &m_bQuadratic};
}

std::array<int, MLogEquationsHardZPCOptionValues::kOptionCount> MLogEquationsHardZPCOptionValues::optionArray() const
{
    return {m_bMultipleChoice, m_nBase,   m_nPrecision, m_bExtraneous, m_bIntegersOnly,
            m_nStepsInside,    m_bLinear, m_bRational,  m_bQuadratic};
}

bool MLogEquationsHardZPCOptionValues::inRange(const std::array<int, kOptionCount>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] < 0 || values[i] > kLogHardOptionMaximum[i])
            return false;
    }
    return true;
}

bool MLogEquationsHardZPCOptionValues::keepWorkable()
{
    if (m_bLinear || m_bRational || m_bQuadratic)
        return false;
    m_bLinear = 1;
    return true;
}

MLogEquationsHardZPCOptions::MLogEquationsHardZPCOptions(QWidget* parent)
    : MQueryOptions(parent)
{
    // The panel's own starting values; the set pushes its options in before
    // the panel is ever shown.
    m_nBase = BaseTenOrE;
    m_nPrecision = 0;
    m_nStepsInside = StepsDontCare;
    m_bIntegersOnly = 0;
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

MLogEquationsHardZPCOptions::~MLogEquationsHardZPCOptions() = default;

const std::array<const char*, MLogEquationsHardZPCOptions::kBaseCount>& MLogEquationsHardZPCOptions::baseControlNames()
{
    static const std::array<const char*, kBaseCount> names = {"IDC_1_BASE10", "IDC_2_BASEE2", "IDC_3_BASE10ORE",
                                                              "IDC_4_ANY"};
    return names;
}

void MLogEquationsHardZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kLogHardContext, kLogHardTitle);
    OvWidget* left = frame.left;

    OvWidget* options = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")),
                                   logHardTr(logHardTextOf("groupBox_Options")));
    OvWidget* columns = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* firstColumn = columns->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    OvWidget* bases = addOvChild(firstColumn, new OvGroupBox(QStringLiteral("groupBox_Base")),
                                 logHardTr(logHardTextOf("groupBox_Base")));
    OvWidget* grid = bases->addChild(new OvWidget(OvWidget::GridLayout, QString()));
    for (const char* name : baseControlNames()) {
        for (const LogHardButton& b : kLogHardBaseGridButtons) {
            if (qstrcmp(b.name, name) != 0)
                continue;
            OvWidget* button = panelframe::addOvRadio(form, grid, b.name, kLogHardBaseGroupName, logHardTr(b.text));
            button->m_gridRow = b.row;
            button->m_gridColumn = b.column;
            button->m_checked = b.row == 0 && b.column == 0;
        }
    }
    addOvChild(firstColumn, new OvCheckBox(QStringLiteral("IDC_NOSOLUTION")),
               logHardTr(logHardTextOf("IDC_NOSOLUTION")));
    addOvChild(firstColumn, new OvCheckBox(QStringLiteral("IDC_INTEGERS")), logHardTr(logHardTextOf("IDC_INTEGERS")));
    OvWidget* secondColumn = columns->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    OvWidget* precision = addOvChild(secondColumn, new OvGroupBox(QStringLiteral("groupBox_Precision")),
                                     logHardTr(logHardTextOf("groupBox_Precision")));
    addLogHardOvRadios(form, precision->addChild(new OvWidget(OvWidget::VerticalLayout, QString())),
                       kLogHardPrecisionButtons, kLogHardPrecisionGroupName);
    OvWidget* steps = addOvChild(secondColumn, new OvGroupBox(QStringLiteral("groupBox_Steps_Inside_Logs")),
                                 logHardTr(logHardTextOf("groupBox_Steps_Inside_Logs")));
    addLogHardOvRadios(form, steps->addChild(new OvWidget(OvWidget::VerticalLayout, QString())),
                       kLogHardStepsButtons, kLogHardStepsGroupName);

    OvWidget* complexity = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      logHardTr(logHardTextOf("groupBox_Complexity")));
    OvWidget* boxes = complexity->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    for (const LogHardButton& b : kLogHardComplexityBoxes)
        addOvChild(boxes, new OvCheckBox(QLatin1String(b.name)), logHardTr(b.text));
    left->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
    panelframe::buildOvRightPane(frame);
}

void MLogEquationsHardZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kLogHardContext, QSize(897, 506));
    QVBoxLayout* left = frame.left;

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* columns = named(new QHBoxLayout(options), "horizontalLayout");
    auto* firstColumn = named(new QVBoxLayout, "verticalLayout_5");
    auto* bases = named(new QGroupBox(options), "groupBox_Base");
    auto* basesLayout = named(new QGridLayout(bases), "gridLayout");
    basesLayout->setSpacing(6);
    auto* baseGroup = named(new QButtonGroup(panel), kLogHardBaseGroupName);
    // The group's order gives the option values; the grid places them.
    for (const char* name : baseControlNames()) {
        auto* button = named(new QRadioButton(bases), name);
        baseGroup->addButton(button);
        for (const LogHardButton& b : kLogHardBaseGridButtons) {
            if (qstrcmp(b.name, name) == 0)
                basesLayout->addWidget(button, b.row, b.column);
        }
    }
    baseGroup->buttons().first()->setChecked(true);
    firstColumn->addWidget(bases);
    firstColumn->addSpacerItem(new QSpacerItem(20, 6, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto* checks = named(new QVBoxLayout, "verticalLayout_4");
    checks->addWidget(named(new QCheckBox(options), "IDC_NOSOLUTION"));
    checks->addWidget(named(new QCheckBox(options), "IDC_INTEGERS"));
    firstColumn->addLayout(checks);
    firstColumn->addStretch(1);
    columns->addLayout(firstColumn);

    auto* secondColumn = named(new QVBoxLayout, "verticalLayout_6");
    secondColumn->addWidget(addLogHardRadioColumn(panel, options, "groupBox_Precision", "verticalLayout_2",
                                                  kLogHardPrecisionButtons, kLogHardPrecisionGroupName));
    secondColumn->addWidget(addLogHardRadioColumn(panel, options, "groupBox_Steps_Inside_Logs", "verticalLayout_3",
                                                  kLogHardStepsButtons, kLogHardStepsGroupName));
    columns->addLayout(secondColumn);
    left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout");
    for (const LogHardButton& b : kLogHardComplexityBoxes)
        complexityLayout->addWidget(named(new QCheckBox(complexity), b.name));
    left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 360));

    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MLogEquationsHardZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kLogHardContext, kLogHardTitle);
    for (const auto& [name, text] : kLogHardTexts)
        panelframe::setText(panel, name, logHardTr(text));
    retranslateLogHardButtons(panel, kLogHardBaseGridButtons);
    retranslateLogHardButtons(panel, kLogHardPrecisionButtons);
    retranslateLogHardButtons(panel, kLogHardStepsButtons);
    retranslateLogHardButtons(panel, kLogHardComplexityBoxes);
}

void MLogEquationsHardZPCOptions::exchangeData(MDataExchange& dx)
{
    MQueryOptions::exchangeData(dx);
    exchangeTextInt(dx, record("quantity"), m_quantity);
    exchangeRadioIndex(dx, record("freeResponse"), m_bMultipleChoice);
    exchangeRadioIndex(dx, record("IDC_1_BASE10"), m_nBase);
    exchangeRadioIndex(dx, record("IDC_ROUND"), m_nPrecision);
    exchangeCheckInt(dx, record("IDC_NOSOLUTION"), m_bExtraneous);
    exchangeCheckInt(dx, record("IDC_INTEGERS"), m_bIntegersOnly);
    exchangeRadioIndex(dx, record("IDC_NONE"), m_nStepsInside);
    exchangeCheckInt(dx, record("IDC_LINEAR"), m_bLinear);
    exchangeCheckInt(dx, record("IDC_RATIONAL"), m_bRational);
    exchangeCheckInt(dx, record("IDC_QUADRATIC"), m_bQuadratic);
}

void MLogEquationsHardZPCOptions::updateControls()
{
    updateData(true);
    // One kind of equation at least: linear, or rational when the linear
    // box cannot be checked.
    if (!m_bLinear && !m_bRational && !m_bQuadratic) {
        OvWidget* linear = record("IDC_LINEAR");
        if (linear->isEnabled()) {
            m_bLinear = 1;
            linear->setChecked(true);
        } else {
            m_bRational = 1;
            record("IDC_RATIONAL")->setChecked(true);
        }
    }
    bool forced = false;
    for (const LogHardRule& rule : kLogHardRules) {
        const bool holds = rule.holds(*this);
        if (holds && (rule.from < 0 || this->*rule.member == rule.from) && this->*rule.member != rule.to) {
            this->*rule.member = rule.to;
            forced = true;
        }
        record(rule.control)->setEnabled(!holds);
    }
    // The forced values into their controls (a forced radio group moves to
    // its other button).
    if (forced)
        updateData(false);
}

void MLogEquationsHardZPCOptions::optionsChanged()
{
    updateControls();
    updateData(true);
    updateExamples();
}

void MLogEquationsHardZPCOptions::setEasyOptions()
{
    applyLogHardPreset(*this, kLogHardEasy);
}

void MLogEquationsHardZPCOptions::setMediumOptions()
{
    applyLogHardPreset(*this, kLogHardMedium);
}

void MLogEquationsHardZPCOptions::setHardOptions()
{
    applyLogHardPreset(*this, kLogHardHard);
}
