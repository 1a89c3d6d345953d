/*
 * Gives the inverse-functions options their field table, their family rule, their presets and the
 * panel that edits them. The control names declared near the top tie the parts together: the field
 * table, both form builders and the option rules refer to the controls by these same strings. The
 * layout is written twice, once as an Ov form and once in Qt widgets, and the two have to agree.
 * After a change of options, the controls are read into the members, the rules are applied, the
 * controls are read again and the examples are updated.
 */
#include "questiontypes/functions/MFunctionInverseZPCOptions.h"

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
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using InversePanel = MFunctionInverseZPCOptions;

// The members a preset sets; the answer format, the blank plane and the
// number of questions are never touched by one.
struct FunctionInversePreset
{
    int problemType;
    // One flag per family, in the order familyMembers() returns them, since the two are paired by
    // index.
    std::array<int, InversePanel::kFamilyCount> families;
    int alwaysX;
};
// Easy, medium and hard.
constexpr std::array<FunctionInversePreset, 3> kFunctionInversePresets = {{
    {InversePanel::StateIfInverses, {1, 0, 0}, 1},
    {InversePanel::FindInverse, {1, 1, 1}, 0},
    {InversePanel::FindAndGraph, {1, 1, 1}, 0},
}};

// Writes only the members of the panel; no control is changed here.
void applyFunctionInversePreset(InversePanel& panel, const FunctionInversePreset& preset)
{
    panel.m_nProblemType = preset.problemType;
    // These are pointers into the panel, so assigning through them changes its own flags. The
    // medium preset {1, 1, 1} turns on all three families, the easy one {1, 0, 0} just the linear
    // one.
    const auto families = panel.familyMembers();
    for (size_t i = 0; i < families.size(); ++i)
        *families[i] = preset.families[i];
    panel.m_bAlwaysX = preset.alwaysX;
}

// Translations are looked up under this context, and the form hooks are set under the same string,
// so it has to stay identical for both.
const char* const kFunctionInverseContext = "MFunctionInverseZPCOptions";
const char* const kFunctionInverseTitle = "Function Inverses";

QString fnInverseTr(const char* text)
{
    return QCoreApplication::translate(kFunctionInverseContext, text);
}

// A namespace-scope object: its constructor runs during static initialization, so the hooks are
// set without any call from the panel's own code.
const MFormHooksSetter kFnInverseHooksSetter(kFunctionInverseContext, panelframe::formHooks<InversePanel>(),
                                             &panelframe::createQtForm<InversePanel>, &freeQtFormObject);

// Indexed by family code. Entry 0 has to stay the linear box, because applyOptionRules() ticks
// that entry when no family is left.
constexpr std::array<const char*, InversePanel::kFamilyCount> kFnInverseFamilyNames = {"IDC_LINEAR", "IDC_HIGHER",
                                                                                       "IDC_RATIONAL"};
constexpr std::array<const char*, InversePanel::kFamilyCount> kFnInverseFamilyTexts = {"Linear", "Powers / Radicals",
                                                                                       "Rational"};
// Indexed by ProblemType. The field table names just entry 0 for the whole radio group, so the
// buttons must be created in this order for the chosen position to equal m_nProblemType.
constexpr std::array<const char*, InversePanel::kProblemTypeCount> kFnInverseProblemNames = {"IDC_STATE", "IDC_FIND",
                                                                                             "IDC_FINDGRAPH"};
constexpr std::array<const char*, InversePanel::kProblemTypeCount> kFnInverseProblemTexts = {
    "State if two functions are inverses", "Find the inverse",
    "Find the inverse and graph the function with its inverse"};
// The two check boxes of the column beside the families.
constexpr const char* kFnInverseProvideGraph = "IDC_PROVIDEGRAPH";
constexpr const char* kFnInverseAlwaysX = "IDC_ALWAYSX";
constexpr const char* kFnInverseProvideGraphText = "Provide a graph";
constexpr const char* kFnInverseAlwaysXText = "Variable is always x";

} // namespace

// Each row ties a member to its lowest and highest value, its control and the way that control
// shows it. The problem type runs from 0 to kProblemTypeCount - 1, which is 2. Row order is the
// saved order, so moving a row would change the meaning of sets already saved.
constexpr optionfields::Table<MFunctionInverseZPCOptionValues, MFunctionInverseZPCOptionValues::kOptionCount> MFunctionInverseZPCOptionValues::kFields = {{
    {&MFunctionInverseZPCOptionValues::m_bMultipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MFunctionInverseZPCOptionValues::m_nProblemType, 0, MFunctionInverseZPCOptionValues::kProblemTypeCount - 1, kFnInverseProblemNames[0], optionfields::Shown::RadioIndex},
    {&MFunctionInverseZPCOptionValues::m_bLinear, 0, 1, kFnInverseFamilyNames[0], optionfields::Shown::CheckInt},
    {&MFunctionInverseZPCOptionValues::m_bHigher, 0, 1, kFnInverseFamilyNames[1], optionfields::Shown::CheckInt},
    {&MFunctionInverseZPCOptionValues::m_bRational, 0, 1, kFnInverseFamilyNames[2], optionfields::Shown::CheckInt},
    {&MFunctionInverseZPCOptionValues::m_bProvideGraph, 0, 1, kFnInverseProvideGraph, optionfields::Shown::CheckInt},
    {&MFunctionInverseZPCOptionValues::m_bAlwaysX, 0, 1, kFnInverseAlwaysX, optionfields::Shown::CheckInt},
}};
static_assert(optionfields::wellFormed(MFunctionInverseZPCOptionValues::kFields));

// The pointers refer to this very record: they must not outlive it, and a copy of the record needs
// its own call.
std::array<int*, MFunctionInverseZPCOptionValues::kFamilyCount> MFunctionInverseZPCOptionValues::familyMembers()
{
    return {&m_bLinear, &m_bHigher, &m_bRational};
}

// Flags 0, 0, 0 become 1, 0, 0 and the result is true; flags 0, 1, 0 stay as they are and the
// result is false.
bool MFunctionInverseZPCOptionValues::keepSomeFamily()
{
    const auto families = familyMembers();
    if (std::any_of(families.begin(), families.end(), [](const int* flag) { return *flag != 0; }))
        return false;
    m_bLinear = 1;
    return true;
}

MFunctionInverseZPCOptions::MFunctionInverseZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// The level indexes the preset table directly, without a range check, so the caller must pass 0, 1
// or 2.
void MFunctionInverseZPCOptions::applyPreset(MFunctionInverseZPCOptions& panel, int level)
{
    applyFunctionInversePreset(panel, kFunctionInversePresets[size_t(level)]);
}

const std::array<const char*, MFunctionInverseZPCOptions::kFamilyCount>& MFunctionInverseZPCOptions::familyControlNames()
{
    return kFnInverseFamilyNames;
}

const std::array<const char*, MFunctionInverseZPCOptions::kProblemTypeCount>&
MFunctionInverseZPCOptions::problemTypeControlNames()
{
    return kFnInverseProblemNames;
}

// Uses the same object names, texts and nesting as setupUi(); a control added to one has to be
// added to the other.
void MFunctionInverseZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kFunctionInverseContext, kFunctionInverseTitle);
    OvWidget* left = frame.left;
    OvWidget* options = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")), fnInverseTr("Options"));
    OvWidget* functions =
        addOvChild(options, new OvGroupBox(QStringLiteral("groupBox_Functions")), fnInverseTr("Functions"));
    for (size_t i = 0; i < kFnInverseFamilyNames.size(); ++i)
        addOvChild(functions, new OvCheckBox(QLatin1String(kFnInverseFamilyNames[i])),
                   fnInverseTr(kFnInverseFamilyTexts[i]));
    addOvChild(options, new OvCheckBox(QLatin1String(kFnInverseProvideGraph)), fnInverseTr(kFnInverseProvideGraphText));
    addOvChild(options, new OvCheckBox(QLatin1String(kFnInverseAlwaysX)), fnInverseTr(kFnInverseAlwaysXText));
    OvWidget* complexity =
        addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), fnInverseTr("Complexity"));
    for (size_t i = 0; i < kFnInverseProblemNames.size(); ++i) {
        OvWidget* button = addOvRadio(form, complexity, kFnInverseProblemNames[i], "buttonGroup33",
                                      fnInverseTr(kFnInverseProblemTexts[i]));
        // Exactly one button starts checked, the first, as in setupUi().
        button->m_checked = i == 0;
    }
    panelframe::buildOvRightPane(frame);
}

// Widgets are created and named first, without texts. The last two calls find them by object name,
// so they have to come after everything else has been built.
void MFunctionInverseZPCOptions::setupUi(QWidget* panel)
{
    const panelframe::Panes frame = panelframe::setupFrame(panel, kFunctionInverseContext, QSize(897, 467));
    QVBoxLayout* left = frame.left;

    auto* options = panelframe::named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = panelframe::named(new QHBoxLayout(options), "horizontalLayout");
    optionsLayout->setSpacing(12);
    auto* functions = panelframe::named(new QGroupBox(options), "groupBox_Functions");
    auto* functionsLayout = panelframe::named(new QVBoxLayout(functions), "verticalLayout_2");
    functionsLayout->setSpacing(0);
    for (const char* name : kFnInverseFamilyNames)
        functionsLayout->addWidget(panelframe::named(new QCheckBox(functions), name));
    optionsLayout->addWidget(functions);

    // Created without a parent; addLayout() below hands it to the options layout, which then owns
    // it.
    auto* column = panelframe::named(new QVBoxLayout, "verticalLayout_3");
    column->addWidget(panelframe::named(new QCheckBox(options), kFnInverseProvideGraph));
    column->addWidget(panelframe::named(new QCheckBox(options), kFnInverseAlwaysX));
    // The expanding spacer takes up the spare height, keeping the two boxes at the top of the
    // column.
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    optionsLayout->addLayout(column);
    left->addWidget(options);

    auto* complexity = panelframe::named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = panelframe::named(new QVBoxLayout(complexity), "verticalLayout");
    // The group makes the buttons exclusive but does not lay them out, so each button is also
    // added to the layout.
    auto* complexityGroup = panelframe::named(new QButtonGroup(panel), "buttonGroup33");
    for (const char* name : kFnInverseProblemNames) {
        auto* button = panelframe::named(new QRadioButton(complexity), name);
        complexityGroup->addButton(button);
        complexityLayout->addWidget(button);
    }
    // buttons() keeps the order of adding, so this is the StateIfInverses button.
    complexityGroup->buttons().first()->setChecked(true);
    left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 400));

    retranslateUi(panel);
    // Connects slots named after child objects, which works only once the children have their
    // names.
    QMetaObject::connectSlotsByName(panel);
}

// Sets texts and creates nothing, so it can run again on a finished panel, for instance after a
// change of language.
void MFunctionInverseZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kFunctionInverseContext, kFunctionInverseTitle);
    panelframe::setText(panel, "groupBox_Options", fnInverseTr("Options"));
    panelframe::setText(panel, "groupBox_Functions", fnInverseTr("Functions"));
    for (size_t i = 0; i < kFnInverseFamilyNames.size(); ++i)
        panelframe::setText(panel, kFnInverseFamilyNames[i], fnInverseTr(kFnInverseFamilyTexts[i]));
    panelframe::setText(panel, kFnInverseProvideGraph, fnInverseTr(kFnInverseProvideGraphText));
    panelframe::setText(panel, kFnInverseAlwaysX, fnInverseTr(kFnInverseAlwaysXText));
    panelframe::setText(panel, "groupBox_Complexity", fnInverseTr("Complexity"));
    for (size_t i = 0; i < kFnInverseProblemNames.size(); ++i)
        panelframe::setText(panel, kFnInverseProblemNames[i], fnInverseTr(kFnInverseProblemTexts[i]));
}

void MFunctionInverseZPCOptions::applyOptionRules()
{
    // Brings the members up to date with the controls first, since both rules below decide from
    // the members.
    updateData(true);
    // Greyed out, the box keeps its value for when graphing is asked again.
    record(kFnInverseProvideGraph)->setEnabled(m_nProblemType == FindAndGraph);
    // keepSomeFamily() corrects only the member. The box has to be ticked too, or the next read of
    // the controls would set the flag back to 0. Unticking the last family therefore leaves Linear
    // ticked.
    if (keepSomeFamily())
        record(kFnInverseFamilyNames[0])->setChecked(true);
}

void MFunctionInverseZPCOptions::optionsChanged()
{
    applyOptionRules();
    // Reads the controls once more, because the rules may just have ticked a box; the examples are
    // then updated from members that match what the panel shows.
    updateData(true);
    updateExamples();
}
