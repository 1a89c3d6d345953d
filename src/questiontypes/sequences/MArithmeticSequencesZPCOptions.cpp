#include "questiontypes/sequences/MArithmeticSequencesZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

using PanelOptions = MArithmeticSequencesZPCOptions;
using PartRule = panelframe::PartRule<PanelOptions>;
using panelframe::givenMask;

const std::array<PartRule, 6> kPartRules = {{
    {"IDC_NEXT", &PanelOptions::m_bNextThree, givenMask({1, 2, 3})},
    {"IDC_FIRSTFIVE", &PanelOptions::m_bFirstFive, givenMask({0})},
    {"IDC_EXPLICIT", &PanelOptions::m_bExplicit, givenMask({1})},
    {"IDC_RECURSIVE", &PanelOptions::m_bRecursive, givenMask({2})},
    {"IDC_STATE", &PanelOptions::m_bState, givenMask({1, 2, 3, 4, 5, 6})},
    {"IDC_COMMONDIFF", &PanelOptions::m_bCommonDiff, givenMask({4, 5, 6})},
}};

// Checked, in this order, when a change leaves no part asked.
const std::array<PartRule, 3> kFallbackParts = {{
    {"IDC_STATE", &PanelOptions::m_bState, 0},
    {"IDC_COMMONDIFF", &PanelOptions::m_bCommonDiff, 0},
    {"IDC_FIRSTFIVE", &PanelOptions::m_bFirstFive, 0},
}};

const char* const kArithmeticSequencesContext = "MArithmeticSequencesZPCOptions";

QString tr_(const char* text)
{
    return QCoreApplication::translate(kArithmeticSequencesContext, text);
}

const MFormHooksSetter kHooksSetter(kArithmeticSequencesContext, panelframe::formHooks<PanelOptions>(),
                                    &panelframe::createQtForm<PanelOptions>, &freeQtFormObject);

template <class W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

MArithmeticSequencesZPCOptions::MArithmeticSequencesZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    OvWidget* given = record("IDC_GIVEN");
    for (const QString& item : givenItems())
        given->addItem(item);
    setupStandardWidgets();
}

const std::array<MArithmeticSequencesZPCOptionValues, 3> MArithmeticSequencesZPCOptions::kPresets = {{
    {.m_nGiven = FirstFourTerms, .m_nRecursiveForm = 0, .m_bSimplified = 1, .m_bIntegersOnly = 1, .m_bState = 1,
     .m_bCommonDiff = 1, .m_bFirstFive = 0, .m_bNextThree = 0, .m_b52ndTerm = 0, .m_bRandomTerm = 0,
     .m_bExplicit = 0, .m_bRecursive = 0},
    {.m_nGiven = ExplicitFormula, .m_nRecursiveForm = 0, .m_bSimplified = 1, .m_bIntegersOnly = 0, .m_bState = 0,
     .m_bCommonDiff = 0, .m_bFirstFive = 1, .m_bNextThree = 0, .m_b52ndTerm = 1, .m_bRandomTerm = 0,
     .m_bExplicit = 0, .m_bRecursive = 0},
    {.m_nGiven = TwoRandomTerms, .m_nRecursiveForm = 0, .m_bSimplified = 1, .m_bIntegersOnly = 0, .m_bState = 0,
     .m_bCommonDiff = 0, .m_bFirstFive = 0, .m_bNextThree = 0, .m_b52ndTerm = 0, .m_bRandomTerm = 0,
     .m_bExplicit = 0, .m_bRecursive = 1},
}};

constexpr optionfields::Table<MArithmeticSequencesZPCOptionValues, MArithmeticSequencesZPCOptionValues::kOptionCount>
    MArithmeticSequencesZPCOptionValues::kFields = {{
    {&MArithmeticSequencesZPCOptionValues::m_bMultipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MArithmeticSequencesZPCOptionValues::m_nGiven, 0, kGivenCount - 1, "IDC_GIVEN", optionfields::Shown::ComboIndex},
    {&MArithmeticSequencesZPCOptionValues::m_nRecursiveForm, 0, 1, "IDC_FORMULAN", optionfields::Shown::RadioIndex},
    {&MArithmeticSequencesZPCOptionValues::m_bSimplified, 0, 1, "IDC_UNSIMPLIFIED", optionfields::Shown::RadioIndex},
    {&MArithmeticSequencesZPCOptionValues::m_bIntegersOnly, 0, 1, "IDC_INTEGERS", optionfields::Shown::CheckInt},
    {&MArithmeticSequencesZPCOptionValues::m_bState, 0, 1, "IDC_STATE", optionfields::Shown::CheckInt},
    {&MArithmeticSequencesZPCOptionValues::m_bCommonDiff, 0, 1, "IDC_COMMONDIFF", optionfields::Shown::CheckInt},
    {&MArithmeticSequencesZPCOptionValues::m_bFirstFive, 0, 1, "IDC_FIRSTFIVE", optionfields::Shown::CheckInt},
    {&MArithmeticSequencesZPCOptionValues::m_bNextThree, 0, 1, "IDC_NEXT", optionfields::Shown::CheckInt},
    {&MArithmeticSequencesZPCOptionValues::m_b52ndTerm, 0, 1, "IDC_52ND", optionfields::Shown::CheckInt},
    {&MArithmeticSequencesZPCOptionValues::m_bRandomTerm, 0, 1, "IDC_RANDOM", optionfields::Shown::CheckInt},
    {&MArithmeticSequencesZPCOptionValues::m_bExplicit, 0, 1, "IDC_EXPLICIT", optionfields::Shown::CheckInt},
    {&MArithmeticSequencesZPCOptionValues::m_bRecursive, 0, 1, "IDC_RECURSIVE", optionfields::Shown::CheckInt},
}};
static_assert(optionfields::wellFormed(MArithmeticSequencesZPCOptionValues::kFields));

std::array<int*, MArithmeticSequencesZPCOptionValues::kPartCount> MArithmeticSequencesZPCOptionValues::partMembers()
{
    return {&m_bState, &m_bCommonDiff, &m_bFirstFive, &m_bNextThree,
            &m_b52ndTerm, &m_bRandomTerm, &m_bExplicit, &m_bRecursive};
}

const std::array<const char*, MArithmeticSequencesZPCOptions::kPartCount>&
MArithmeticSequencesZPCOptions::partControlNames()
{
    static const std::array<const char*, kPartCount> names = {
        "IDC_STATE", "IDC_COMMONDIFF", "IDC_FIRSTFIVE", "IDC_NEXT",
        "IDC_52ND", "IDC_RANDOM", "IDC_EXPLICIT", "IDC_RECURSIVE"};
    return names;
}

QStringList MArithmeticSequencesZPCOptions::givenItems()
{
    return {tr_("First four terms"), tr_("Explicit formula"), tr_("Recursive formula"), tr_("Two random terms"),
            tr_("Common difference and first term"), tr_("Common difference and second term"),
            tr_("Common difference and random term")};
}

void MArithmeticSequencesZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame =
        panelframe::buildOvFrame(form, kArithmeticSequencesContext, "Arithmetic Sequences");
    OvWidget* left = frame.left;
    OvWidget* options = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")), tr_("Options"));
    addOvChild(options, new OvLabel(QStringLiteral("label_16")), tr_("Given:"));
    addOvChild(options, new OvComboBox(QStringLiteral("IDC_GIVEN")));
    OvWidget* recursive =
        addOvChild(options, new OvGroupBox(QStringLiteral("groupBox_Recursive_formula")), tr_("Recursive formula"));
    addOvRadio(form, recursive, "IDC_FORMULAN", "buttonGroup72", tr_("Written for nth term"))->m_checked = true;
    addOvRadio(form, recursive, "IDC_FORMULAn1", "buttonGroup72", tr_("Written for (n+1) term"));
    OvWidget* explicitGroup =
        addOvChild(options, new OvGroupBox(QStringLiteral("groupBox_Explicit_formula")), tr_("Explicit formula"));
    addOvRadio(form, explicitGroup, "IDC_UNSIMPLIFIED", "buttonGroup73", tr_("Unsimplified"))->m_checked = true;
    addOvRadio(form, explicitGroup, "IDC_SIMPLIFIED", "buttonGroup73", tr_("Simplified"));
    addOvChild(options, new OvCheckBox(QStringLiteral("IDC_INTEGERS")), tr_("Sequences of integers only"));
    OvWidget* complexity = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), tr_("Complexity"));
    const std::array<const char*, kPartCount> partTexts = {
        "State if given sequence is arithmetic", "Find the common difference", "Find the first five terms",
        "Find the next three terms",             "Find the 52nd term",
        "Find a random term between the 20th and the 40th", "Write the explicit formula",
        "Write the recursive formula"};
    for (int i = 0; i < kPartCount; ++i)
        addOvChild(complexity, new OvCheckBox(QLatin1String(partControlNames()[i])), tr_(partTexts[i]));
    panelframe::buildOvRightPane(frame);
}

void MArithmeticSequencesZPCOptions::setupUi(QWidget* panel)
{
    const panelframe::Panes frame = panelframe::setupFrame(panel, kArithmeticSequencesContext, QSize(897, 580));
    QVBoxLayout* left = frame.left;

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_4");
    optionsLayout->setSpacing(20);
    auto* givenRow = named(new QHBoxLayout, "horizontalLayout_2");
    givenRow->addWidget(named(new QLabel(options), "label_16"));
    givenRow->addWidget(named(new QComboBox(options), "IDC_GIVEN"));
    givenRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    optionsLayout->addLayout(givenRow);
    auto* formulas = named(new QHBoxLayout, "horizontalLayout");
    auto radioGroup = [&](const char* boxName, const char* layoutName, const char* groupName,
                          std::initializer_list<const char*> names) {
        auto* box = named(new QGroupBox(options), boxName);
        auto* layout = named(new QVBoxLayout(box), layoutName);
        auto* group = named(new QButtonGroup(panel), groupName);
        for (const char* name : names) {
            auto* button = named(new QRadioButton(box), name);
            group->addButton(button);
            layout->addWidget(button);
        }
        group->buttons().first()->setChecked(true);
        formulas->addWidget(box);
    };
    radioGroup("groupBox_Recursive_formula", "verticalLayout_2", "buttonGroup72", {"IDC_FORMULAN", "IDC_FORMULAn1"});
    radioGroup("groupBox_Explicit_formula", "verticalLayout_3", "buttonGroup73",
               {"IDC_UNSIMPLIFIED", "IDC_SIMPLIFIED"});
    optionsLayout->addLayout(formulas);
    optionsLayout->addWidget(named(new QCheckBox(options), "IDC_INTEGERS"));
    left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout");
    for (const char* name : partControlNames())
        complexityLayout->addWidget(named(new QCheckBox(complexity), name));
    left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 500));

    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MArithmeticSequencesZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kArithmeticSequencesContext, "Arithmetic Sequences");
    panelframe::setText(panel, "groupBox_Options", tr_("Options"));
    panelframe::setText(panel, "label_16", tr_("Given:"));
    panelframe::setText(panel, "groupBox_Recursive_formula", tr_("Recursive formula"));
    panelframe::setText(panel, "IDC_FORMULAN", tr_("Written for nth term"));
    panelframe::setText(panel, "IDC_FORMULAn1", tr_("Written for (n+1) term"));
    panelframe::setText(panel, "groupBox_Explicit_formula", tr_("Explicit formula"));
    panelframe::setText(panel, "IDC_UNSIMPLIFIED", tr_("Unsimplified"));
    panelframe::setText(panel, "IDC_SIMPLIFIED", tr_("Simplified"));
    panelframe::setText(panel, "IDC_INTEGERS", tr_("Sequences of integers only"));
    panelframe::setText(panel, "groupBox_Complexity", tr_("Complexity"));
    panelframe::setText(panel, "IDC_STATE", tr_("State if given sequence is arithmetic"));
    panelframe::setText(panel, "IDC_COMMONDIFF", tr_("Find the common difference"));
    panelframe::setText(panel, "IDC_FIRSTFIVE", tr_("Find the first five terms"));
    panelframe::setText(panel, "IDC_NEXT", tr_("Find the next three terms"));
    panelframe::setText(panel, "IDC_52ND", tr_("Find the 52nd term"));
    panelframe::setText(panel, "IDC_RANDOM", tr_("Find a random term between the 20th and the 40th"));
    panelframe::setText(panel, "IDC_EXPLICIT", tr_("Write the explicit formula"));
    panelframe::setText(panel, "IDC_RECURSIVE", tr_("Write the recursive formula"));
}

void MArithmeticSequencesZPCOptions::updateControlStates()
{
    updateData(true);
    panelframe::applyPartRules(*this, [this](const char* name) { return record(name); }, kPartRules,
                                   kFallbackParts);
}

void MArithmeticSequencesZPCOptions::optionsChanged()
{
    updateControlStates();
    updateData(true);
    updateExamples();
}
