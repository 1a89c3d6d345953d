#include "questiontypes/sequences/MGeometricSequencesZPCOptions.h"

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

using GeometricSequencesPanel = MGeometricSequencesZPCOptions;
using GeometricPartRule = panelframe::PartRule<GeometricSequencesPanel>;

const std::array<GeometricPartRule, 6> kGeometricPartRules = {{
    {"IDC_NEXT", &GeometricSequencesPanel::m_bNextThree, panelframe::givenMask({1, 2, 3})},
    {"IDC_FIRSTFIVE", &GeometricSequencesPanel::m_bFirstFive, panelframe::givenMask({0})},
    {"IDC_EXPLICIT", &GeometricSequencesPanel::m_bExplicit, panelframe::givenMask({1})},
    {"IDC_RECURSIVE", &GeometricSequencesPanel::m_bRecursive, panelframe::givenMask({2})},
    {"IDC_STATE", &GeometricSequencesPanel::m_bState, panelframe::givenMask({1, 2, 3, 4, 5, 6})},
    {"IDC_COMMONDIFF", &GeometricSequencesPanel::m_bCommonRatio, panelframe::givenMask({4, 5, 6})},
}};

// Checked, in this order, when a change leaves no part asked.
const std::array<GeometricPartRule, 3> kGeometricFallbackParts = {{
    {"IDC_STATE", &GeometricSequencesPanel::m_bState, 0},
    {"IDC_COMMONDIFF", &GeometricSequencesPanel::m_bCommonRatio, 0},
    {"IDC_FIRSTFIVE", &GeometricSequencesPanel::m_bFirstFive, 0},
}};

const char* const kGeometricSequencesContext = "MGeometricSequencesZPCOptions";

QString trGeometricSequences(const char* text)
{
    return QCoreApplication::translate(kGeometricSequencesContext, text);
}

const MFormHooksSetter kGeometricSequencesHooksSetter(kGeometricSequencesContext,
                                                      panelframe::formHooks<GeometricSequencesPanel>(),
                                                      &panelframe::createQtForm<GeometricSequencesPanel>,
                                                      &freeQtFormObject);

template <class W>
W* namedGeometricSequencesWidget(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

MGeometricSequencesZPCOptions::MGeometricSequencesZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    OvWidget* given = record("IDC_GIVEN");
    for (const QString& item : givenItems())
        given->addItem(item);
    setupStandardWidgets();
}

const std::array<MGeometricSequencesZPCOptionValues, 3> MGeometricSequencesZPCOptions::kPresets = {{
    {.m_nGiven = FirstFourTerms, .m_nRecursiveForm = 0, .m_bIntegersOnly = 1, .m_bState = 1, .m_bCommonRatio = 1,
     .m_bFirstFive = 0, .m_bNextThree = 0, .m_bEighthTerm = 0, .m_bRandomTerm = 0, .m_bExplicit = 0,
     .m_bRecursive = 0},
    {.m_nGiven = ExplicitFormula, .m_nRecursiveForm = 0, .m_bIntegersOnly = 0, .m_bState = 0, .m_bCommonRatio = 0,
     .m_bFirstFive = 1, .m_bNextThree = 0, .m_bEighthTerm = 1, .m_bRandomTerm = 0, .m_bExplicit = 0,
     .m_bRecursive = 0},
    {.m_nGiven = TwoRandomTerms, .m_nRecursiveForm = 0, .m_bIntegersOnly = 0, .m_bState = 0, .m_bCommonRatio = 0,
     .m_bFirstFive = 0, .m_bNextThree = 0, .m_bEighthTerm = 0, .m_bRandomTerm = 0, .m_bExplicit = 0,
     .m_bRecursive = 1},
}};

constexpr optionfields::Table<MGeometricSequencesZPCOptionValues, MGeometricSequencesZPCOptionValues::kOptionCount>
    MGeometricSequencesZPCOptionValues::kFields = {{
    {&MGeometricSequencesZPCOptionValues::m_bMultipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MGeometricSequencesZPCOptionValues::m_nGiven, 0, kGivenCount - 1, "IDC_GIVEN", optionfields::Shown::ComboIndex},
    {&MGeometricSequencesZPCOptionValues::m_nRecursiveForm, 0, 1, "IDC_FORMULAN", optionfields::Shown::RadioIndex},
    {&MGeometricSequencesZPCOptionValues::m_bIntegersOnly, 0, 1, "IDC_INTEGERS", optionfields::Shown::CheckInt},
    {&MGeometricSequencesZPCOptionValues::m_bState, 0, 1, "IDC_STATE", optionfields::Shown::CheckInt},
    {&MGeometricSequencesZPCOptionValues::m_bCommonRatio, 0, 1, "IDC_COMMONDIFF", optionfields::Shown::CheckInt},
    {&MGeometricSequencesZPCOptionValues::m_bFirstFive, 0, 1, "IDC_FIRSTFIVE", optionfields::Shown::CheckInt},
    {&MGeometricSequencesZPCOptionValues::m_bNextThree, 0, 1, "IDC_NEXT", optionfields::Shown::CheckInt},
    {&MGeometricSequencesZPCOptionValues::m_bEighthTerm, 0, 1, "IDC_52ND", optionfields::Shown::CheckInt},
    {&MGeometricSequencesZPCOptionValues::m_bRandomTerm, 0, 1, "IDC_RANDOM", optionfields::Shown::CheckInt},
    {&MGeometricSequencesZPCOptionValues::m_bExplicit, 0, 1, "IDC_EXPLICIT", optionfields::Shown::CheckInt},
    {&MGeometricSequencesZPCOptionValues::m_bRecursive, 0, 1, "IDC_RECURSIVE", optionfields::Shown::CheckInt},
}};
static_assert(optionfields::wellFormed(MGeometricSequencesZPCOptionValues::kFields));

std::array<int*, MGeometricSequencesZPCOptionValues::kPartCount> MGeometricSequencesZPCOptionValues::partMembers()
{
    return {&m_bState, &m_bCommonRatio, &m_bFirstFive, &m_bNextThree,
            &m_bEighthTerm, &m_bRandomTerm, &m_bExplicit, &m_bRecursive};
}

const std::array<const char*, MGeometricSequencesZPCOptions::kPartCount>&
MGeometricSequencesZPCOptions::partControlNames()
{
    static const std::array<const char*, kPartCount> names = {
        "IDC_STATE", "IDC_COMMONDIFF", "IDC_FIRSTFIVE", "IDC_NEXT",
        "IDC_52ND", "IDC_RANDOM", "IDC_EXPLICIT", "IDC_RECURSIVE"};
    return names;
}

QStringList MGeometricSequencesZPCOptions::givenItems()
{
    return {trGeometricSequences("First four terms"), trGeometricSequences("Explicit formula"),
            trGeometricSequences("Recursive formula"), trGeometricSequences("Two random terms"),
            trGeometricSequences("Common ratio and first term"), trGeometricSequences("Common ratio and second term"),
            trGeometricSequences("Common ratio and random term")};
}

void MGeometricSequencesZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame =
        panelframe::buildOvFrame(form, kGeometricSequencesContext, "Geometric Sequences");
    OvWidget* left = frame.left;
    OvWidget* options = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")),
        trGeometricSequences("Options"));
    addOvChild(options, new OvLabel(QStringLiteral("label_15")), trGeometricSequences("Given:"));
    addOvChild(options, new OvComboBox(QStringLiteral("IDC_GIVEN")));
    OvWidget* recursive =
        addOvChild(options, new OvGroupBox(QStringLiteral("groupBox_Recursive_formula")),
            trGeometricSequences("Recursive formula"));
    addOvRadio(form, recursive, "IDC_FORMULAN", "buttonGroup71",
        trGeometricSequences("Written for nth term"))->m_checked = true;
    addOvRadio(form, recursive, "IDC_FORMULAn1", "buttonGroup71", trGeometricSequences("Written for (n+1) term"));
    addOvChild(options, new OvCheckBox(QStringLiteral("IDC_INTEGERS")),
        trGeometricSequences("Sequences of integers only"));
    OvWidget* complexity =
        addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), trGeometricSequences("Complexity"));
    const std::array<const char*, kPartCount> partTexts = {
        "State if given sequence is geometric", "Find the common ratio", "Find the first five terms",
        "Find the next three terms",            "Find the 8th term",
        "Find a random term between the 9th and the 12th", "Write the explicit formula",
        "Write the recursive formula"};
    for (int i = 0; i < kPartCount; ++i)
        addOvChild(complexity, new OvCheckBox(QLatin1String(partControlNames()[i])),
            trGeometricSequences(partTexts[i]));
    panelframe::buildOvRightPane(frame);
}

void MGeometricSequencesZPCOptions::setupUi(QWidget* panel)
{
    const panelframe::Panes frame = panelframe::setupFrame(panel, kGeometricSequencesContext, QSize(897, 567));
    QVBoxLayout* left = frame.left;

    auto* options = namedGeometricSequencesWidget(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = namedGeometricSequencesWidget(new QVBoxLayout(options), "verticalLayout_4");
    optionsLayout->setSpacing(20);
    auto* givenRow = namedGeometricSequencesWidget(new QHBoxLayout, "horizontalLayout_2");
    givenRow->addWidget(namedGeometricSequencesWidget(new QLabel(options), "label_15"));
    givenRow->addWidget(namedGeometricSequencesWidget(new QComboBox(options), "IDC_GIVEN"));
    givenRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    optionsLayout->addLayout(givenRow);
    auto* formulas = namedGeometricSequencesWidget(new QHBoxLayout, "horizontalLayout");
    auto radioGroup = [&](const char* boxName, const char* layoutName, const char* groupName,
                          std::initializer_list<const char*> names) {
        auto* box = namedGeometricSequencesWidget(new QGroupBox(options), boxName);
        auto* layout = namedGeometricSequencesWidget(new QVBoxLayout(box), layoutName);
        auto* group = namedGeometricSequencesWidget(new QButtonGroup(panel), groupName);
        for (const char* name : names) {
            auto* button = namedGeometricSequencesWidget(new QRadioButton(box), name);
            group->addButton(button);
            layout->addWidget(button);
        }
        group->buttons().first()->setChecked(true);
        formulas->addWidget(box);
    };
    radioGroup("groupBox_Recursive_formula", "verticalLayout_2", "buttonGroup71", {"IDC_FORMULAN", "IDC_FORMULAn1"});
    optionsLayout->addLayout(formulas);
    optionsLayout->addWidget(namedGeometricSequencesWidget(new QCheckBox(options), "IDC_INTEGERS"));
    left->addWidget(options);

    auto* complexity = namedGeometricSequencesWidget(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = namedGeometricSequencesWidget(new QVBoxLayout(complexity), "verticalLayout");
    for (const char* name : partControlNames())
        complexityLayout->addWidget(namedGeometricSequencesWidget(new QCheckBox(complexity), name));
    left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 500));

    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MGeometricSequencesZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kGeometricSequencesContext, "Geometric Sequences");
    panelframe::setText(panel, "groupBox_Options", trGeometricSequences("Options"));
    panelframe::setText(panel, "label_15", trGeometricSequences("Given:"));
    panelframe::setText(panel, "groupBox_Recursive_formula", trGeometricSequences("Recursive formula"));
    panelframe::setText(panel, "IDC_FORMULAN", trGeometricSequences("Written for nth term"));
    panelframe::setText(panel, "IDC_FORMULAn1", trGeometricSequences("Written for (n+1) term"));
    panelframe::setText(panel, "IDC_INTEGERS", trGeometricSequences("Sequences of integers only"));
    panelframe::setText(panel, "groupBox_Complexity", trGeometricSequences("Complexity"));
    panelframe::setText(panel, "IDC_STATE", trGeometricSequences("State if given sequence is geometric"));
    panelframe::setText(panel, "IDC_COMMONDIFF", trGeometricSequences("Find the common ratio"));
    panelframe::setText(panel, "IDC_FIRSTFIVE", trGeometricSequences("Find the first five terms"));
    panelframe::setText(panel, "IDC_NEXT", trGeometricSequences("Find the next three terms"));
    panelframe::setText(panel, "IDC_52ND", trGeometricSequences("Find the 8th term"));
    panelframe::setText(panel, "IDC_RANDOM",
        trGeometricSequences("Find a random term between the 9th and the 12th"));
    panelframe::setText(panel, "IDC_EXPLICIT", trGeometricSequences("Write the explicit formula"));
    panelframe::setText(panel, "IDC_RECURSIVE", trGeometricSequences("Write the recursive formula"));
}

void MGeometricSequencesZPCOptions::updateControlStates()
{
    updateData(true);
    panelframe::applyPartRules(*this, [this](const char* name) { return record(name); }, kGeometricPartRules,
                                   kGeometricFallbackParts);
}

void MGeometricSequencesZPCOptions::optionsChanged()
{
    updateControlStates();
    updateData(true);
    updateExamples();
}
