/*
 * Describes the options of the function-operations set and the panel that edits them. One table
 * ties each option member to its range and its control, and the operation controls are read from
 * the end of that table. The form is laid out twice, as OvForm records and as Qt widgets, with the
 * same object names and texts, so a control added to one has to be added to the other. When an
 * option changes, optionsChanged applies the rules between the options, reads the controls again
 * and then refreshes the examples.
 */
#include "questiontypes/functions/MFunctionOperationsZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using FnOpsPanel = MFunctionOperationsZPCOptions;

// The composition box among the operations (operation code 4).
constexpr size_t kFnOpsCompositionOperation = 4;

// Serves both as the translation context and as the name the form hooks are registered with, so a
// change here affects both.
const char* const kFunctionOperationsContext = "MFunctionOperationsZPCOptions";

// Translates at the moment of the call, so the tables can hold plain literals and retranslateUi
// can run again for another language.
QString fnOpsTr(const char* text)
{
    return QCoreApplication::translate(kFunctionOperationsContext, text);
}

// Registration happens in the constructor of this object, during static initialization, so no
// other code in here has to call it.
const MFormHooksSetter kFnOpsHooksSetter(kFunctionOperationsContext, panelframe::formHooks<FnOpsPanel>(),
                                    &panelframe::createQtForm<FnOpsPanel>, &freeQtFormObject);

// Control texts, in the order of the form.
constexpr std::array<const char*, FnOpsPanel::kOperationCount> kFnOpsOperationTexts = {
    "Addition", "Subtraction", "Multiplication", "Division", "Composition", "Linear combinations"};
// The position in the list is the notation value, because the field is shown as a radio index. The
// names and the texts below have to keep the same order.
constexpr std::array<const char*, FnOpsPanel::kNotationCount> kFnOpsNotationNames = {"IDC_FOG", "IDC_FOFG", "IDC_EITHER"};
constexpr std::array<const char*, FnOpsPanel::kNotationCount> kFnOpsNotationTexts = {"(f + g)(x)", "f(x) + g(x)",
                                                                                  "Either"};
// Ordered by complexity value, with the decomposition choice last. The texts that follow are
// matched to these names by index.
constexpr std::array<const char*, FnOpsPanel::kComplexityCount> kFnOpsComplexityNames = {
    "IDC_WRITE", "IDC_NUMBER", "IDC_EXPRESSION", "decomposeFunction"};
constexpr std::array<const char*, FnOpsPanel::kComplexityCount> kFnOpsComplexityTexts = {
    "Write new rule", "Evaluate at a number", "Evaluate at an expression",
    "Find two functions that could form the given composition"};

} // namespace

// A row gives the member, its lowest and highest value, its control and how the control shows it.
// A radio row names the first button of its group, so value 0 of the first row means free
// response. The six operation rows have to stay last and in operation order, since
// operationControlNames reads them from the end.
constexpr optionfields::Table<MFunctionOperationsZPCOptionValues, MFunctionOperationsZPCOptionValues::kOptionCount> MFunctionOperationsZPCOptionValues::kFields = {{
    {&MFunctionOperationsZPCOptionValues::m_bMultipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MFunctionOperationsZPCOptionValues::m_nNotation, 0, MFunctionOperationsZPCOptionValues::kNotationCount - 1, "IDC_FOG", optionfields::Shown::RadioIndex},
    {&MFunctionOperationsZPCOptionValues::m_nComplexity, 0, MFunctionOperationsZPCOptionValues::kComplexityCount - 1, "IDC_WRITE", optionfields::Shown::RadioIndex},
    {&MFunctionOperationsZPCOptionValues::m_bComposeWithSelf, 0, 1, "IDC_RECURSIVE", optionfields::Shown::CheckInt},
    {&MFunctionOperationsZPCOptionValues::m_bAddition, 0, 1, "IDC_ADD", optionfields::Shown::CheckInt},
    {&MFunctionOperationsZPCOptionValues::m_bSubtraction, 0, 1, "IDC_SUBTRACT", optionfields::Shown::CheckInt},
    {&MFunctionOperationsZPCOptionValues::m_bMultiplication, 0, 1, "IDC_MULT", optionfields::Shown::CheckInt},
    {&MFunctionOperationsZPCOptionValues::m_bDivision, 0, 1, "IDC_DIV", optionfields::Shown::CheckInt},
    {&MFunctionOperationsZPCOptionValues::m_bComposition, 0, 1, "IDC_COMPOSE", optionfields::Shown::CheckInt},
    {&MFunctionOperationsZPCOptionValues::m_bLinearCombination, 0, 1, "IDC_COMB", optionfields::Shown::CheckInt},
}};
// A malformed table stops the build and does not surface when the panel runs.
static_assert(optionfields::wellFormed(MFunctionOperationsZPCOptionValues::kFields));

// The pointers lead into this object, so writing through them changes the options. Their order
// matches operationControlNames, which lets applyOptionRules use one index for both.
std::array<int*, MFunctionOperationsZPCOptionValues::kOperationCount>
MFunctionOperationsZPCOptionValues::operationMembers()
{
    return {&m_bAddition, &m_bSubtraction, &m_bMultiplication, &m_bDivision, &m_bComposition, &m_bLinearCombination};
}

MFunctionOperationsZPCOptions::MFunctionOperationsZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// From new rules without composition, through evaluation at a number, to evaluation at an
// expression. Multiple choice is not named, so it keeps the default of its member, and no preset
// selects decomposition. The designators have to follow the order in which the members are
// declared.
const std::array<MFunctionOperationsZPCOptionValues, 3> MFunctionOperationsZPCOptions::kPresets = {{
    {.m_nNotation = CompactNotation, .m_nComplexity = WriteNewRule, .m_bComposeWithSelf = 0, .m_bAddition = 1,
     .m_bSubtraction = 1, .m_bMultiplication = 1, .m_bDivision = 1, .m_bComposition = 0, .m_bLinearCombination = 0},
    {.m_nNotation = EitherNotation, .m_nComplexity = EvaluateAtNumber, .m_bComposeWithSelf = 0, .m_bAddition = 1,
     .m_bSubtraction = 1, .m_bMultiplication = 1, .m_bDivision = 1, .m_bComposition = 1, .m_bLinearCombination = 1},
    {.m_nNotation = EitherNotation, .m_nComplexity = EvaluateAtExpression, .m_bComposeWithSelf = 0, .m_bAddition = 1,
     .m_bSubtraction = 1, .m_bMultiplication = 1, .m_bDivision = 1, .m_bComposition = 1, .m_bLinearCombination = 1},
}};

const std::array<const char*, MFunctionOperationsZPCOptions::kOperationCount>&
MFunctionOperationsZPCOptions::operationControlNames()
{
    // The last rows of the table of fields.
    static const std::array<const char*, kOperationCount> names = [] {
        std::array<const char*, kOperationCount> controls{};
        // With ten rows and six operations the first name comes from row 4, IDC_ADD, and the last
        // from row 9, IDC_COMB. A row added after the operations would shift the names.
        for (size_t i = 0; i < controls.size(); ++i)
            controls[i] = kFields[kOptionCount - kOperationCount + i].control;
        return controls;
    }();
    return names;
}

// Creates the records that applyOptionRules later finds by name through record(), so these names
// have to match the ones used there and in setupUi.
void MFunctionOperationsZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame =
        panelframe::buildOvFrame(form, kFunctionOperationsContext, "Function Operations");
    OvWidget* left = frame.left;
    OvWidget* options = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")), fnOpsTr("Options"));
    OvWidget* operations =
        addOvChild(options, new OvGroupBox(QStringLiteral("groupBox_Operations")), fnOpsTr("Operations"));
    for (int i = 0; i < kOperationCount; ++i)
        addOvChild(operations, new OvCheckBox(QLatin1String(operationControlNames()[size_t(i)])),
                   fnOpsTr(kFnOpsOperationTexts[size_t(i)]));
    OvWidget* notation = addOvChild(options, new OvGroupBox(QStringLiteral("groupBox_Notation")), fnOpsTr("Notation"));
    for (int i = 0; i < kNotationCount; ++i) {
        OvWidget* button =
            addOvRadio(form, notation, kFnOpsNotationNames[size_t(i)], "buttonGroup34", fnOpsTr(kFnOpsNotationTexts[size_t(i)]));
        // The first button starts checked, as in setupUi, so both forms begin with value 0.
        button->m_checked = i == 0;
    }
    addOvChild(options, new OvCheckBox(QStringLiteral("IDC_RECURSIVE")), fnOpsTr("Can compose with self"));
    OvWidget* complexity = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), fnOpsTr("Complexity"));
    for (int i = 0; i < kComplexityCount; ++i) {
        OvWidget* button = addOvRadio(form, complexity, kFnOpsComplexityNames[size_t(i)], "buttonGroup35",
                                      fnOpsTr(kFnOpsComplexityTexts[size_t(i)]));
        button->m_checked = i == 0;
    }
    panelframe::buildOvRightPane(frame);
}

// Creates and names the widgets without texts. retranslateUi adds the texts afterwards, so they
// are kept in one place for the Qt form.
void MFunctionOperationsZPCOptions::setupUi(QWidget* panel)
{
    const panelframe::Panes frame =
        panelframe::setupFrame(panel, kFunctionOperationsContext, QSize(897, 467));
    QVBoxLayout* left = frame.left;

    auto* options = panelframe::named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = panelframe::named(new QHBoxLayout(options), "horizontalLayout");
    optionsLayout->setSpacing(12);
    auto* operations = panelframe::named(new QGroupBox(options), "groupBox_Operations");
    auto* operationsLayout = panelframe::named(new QVBoxLayout(operations), "verticalLayout_2");
    operationsLayout->setSpacing(0);
    for (const char* name : operationControlNames())
        operationsLayout->addWidget(panelframe::named(new QCheckBox(operations), name));
    optionsLayout->addWidget(operations);

    // Has no parent yet; addLayout below hands it to the options layout, which then owns it.
    auto* notationColumn = panelframe::named(new QVBoxLayout, "verticalLayout_4");
    auto* notation = panelframe::named(new QGroupBox(options), "groupBox_Notation");
    auto* notationLayout = panelframe::named(new QVBoxLayout(notation), "verticalLayout_3");
    notationLayout->setSpacing(0);
    auto* notationGroup = panelframe::named(new QButtonGroup(panel), "buttonGroup34");
    for (const char* name : kFnOpsNotationNames) {
        auto* button = panelframe::named(new QRadioButton(notation), name);
        // Added without an id, so Qt assigns negative ones. The option value comes from the order
        // of the buttons and not from the group's ids.
        notationGroup->addButton(button);
        notationLayout->addWidget(button);
    }
    notationGroup->buttons().first()->setChecked(true);
    notationColumn->addWidget(notation);
    notationColumn->addWidget(panelframe::named(new QCheckBox(options), "IDC_RECURSIVE"));
    optionsLayout->addLayout(notationColumn);
    left->addWidget(options);

    auto* complexity = panelframe::named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = panelframe::named(new QVBoxLayout(complexity), "verticalLayout");
    auto* complexityGroup = panelframe::named(new QButtonGroup(panel), "buttonGroup35");
    for (const char* name : kFnOpsComplexityNames) {
        auto* button = panelframe::named(new QRadioButton(complexity), name);
        complexityGroup->addButton(button);
        complexityLayout->addWidget(button);
    }
    complexityGroup->buttons().first()->setChecked(true);
    left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 400));

    // Needs the finished widgets, because it finds them by object name.
    retranslateUi(panel);
    // Qt matches slots to children by object name, so this has to follow the creation and naming
    // of the widgets.
    QMetaObject::connectSlotsByName(panel);
}

void MFunctionOperationsZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kFunctionOperationsContext, "Function Operations");
    panelframe::setText(panel, "groupBox_Options", fnOpsTr("Options"));
    panelframe::setText(panel, "groupBox_Operations", fnOpsTr("Operations"));
    // Names and texts are paired by index. A text moved alone would label the wrong operation.
    for (size_t i = 0; i < kFnOpsOperationTexts.size(); ++i)
        panelframe::setText(panel, operationControlNames()[i], fnOpsTr(kFnOpsOperationTexts[i]));
    panelframe::setText(panel, "groupBox_Notation", fnOpsTr("Notation"));
    for (size_t i = 0; i < kFnOpsNotationNames.size(); ++i)
        panelframe::setText(panel, kFnOpsNotationNames[i], fnOpsTr(kFnOpsNotationTexts[i]));
    panelframe::setText(panel, "IDC_RECURSIVE", fnOpsTr("Can compose with self"));
    panelframe::setText(panel, "groupBox_Complexity", fnOpsTr("Complexity"));
    for (size_t i = 0; i < kFnOpsComplexityNames.size(); ++i)
        panelframe::setText(panel, kFnOpsComplexityNames[i], fnOpsTr(kFnOpsComplexityTexts[i]));
}

// Keeps the options consistent with each other. Where a rule changes a value, it sets the member
// and the control together, so a later read of the controls gives the same value.
void MFunctionOperationsZPCOptions::applyOptionRules()
{
    // Brings the members up to date with the controls first, since the rules below decide from the
    // members.
    updateData(true);
    const auto operations = operationMembers();
    const bool decompose = m_nComplexity == Decompose;
    // Decomposition is about composition alone, so that operation is switched on and the others
    // off. The earlier ticks are not kept: after leaving this mode composition is still the one
    // operation checked.
    if (decompose) {
        for (size_t i = 0; i < operations.size(); ++i) {
            *operations[i] = i == kFnOpsCompositionOperation ? 1 : 0;
            record(operationControlNames()[i])->setChecked(i == kFnOpsCompositionOperation);
        }
        m_bComposeWithSelf = 0;
        record("IDC_RECURSIVE")->setChecked(false);
    }
    // Runs in both cases, so the operation boxes become usable again when another complexity is
    // chosen.
    for (const char* name : operationControlNames())
        record(name)->setEnabled(!decompose);
    // The generator needs at least one operation to draw from, so clearing the last box turns
    // addition on. In decomposition this does not happen, because composition was set above.
    if (std::none_of(operations.begin(), operations.end(), [](const int* flag) { return *flag != 0; })) {
        m_bAddition = 1;
        record("IDC_ADD")->setChecked(true);
    }
    // Disabling the box leaves its tick in place. Such a tick has no effect while composition is
    // off, because the generator looks at it only after drawing a composition.
    record("IDC_RECURSIVE")->setEnabled(m_bComposition == 1 && !decompose);
}

void MFunctionOperationsZPCOptions::optionsChanged()
{
    // The rules come before the examples, so a sample is not drawn from a combination they would
    // have changed, such as no operation at all.
    applyOptionRules();
    updateData(true);
    updateExamples();
}
