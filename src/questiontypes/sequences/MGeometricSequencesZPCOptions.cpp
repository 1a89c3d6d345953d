/*
 * Describes the options panel for geometric sequences: the field table ties each saved value to a
 * control and a range, the form variant supplies the texts for the shared sequence form, and the
 * part rules link the parts on offer to the given form. When an option changes, the controls are
 * read into the fields, the rules are applied, and the fields are read again before the examples
 * are redrawn. Row order matters in these tables, because the saved record is addressed by
 * position.
 */
#include "questiontypes/sequences/MGeometricSequencesZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/sequences/SequencePartsForm.h"

#include <QStringList>

namespace {

using GeometricSequencesPanel = MGeometricSequencesZPCOptions;
using GeometricPartRule = panelframe::PartRule<GeometricSequencesPanel>;

// Each mask lists the given forms that leave the part nothing to ask: four given terms rule out
// the first five, the explicit formula rules out itself, and forms 4 to 6 already state the ratio.
// IDC_COMMONDIFF holds the common ratio here. The fallback parts below cover all seven forms under
// these masks: the state part fits form 0, the ratio forms 1 to 3, the first five terms forms 4 to
// 6.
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

// The explicit formula of a geometric sequence has one form.
const sequencepartsform::FormVariant kGeometricSequencesForm = {
    kGeometricSequencesContext,
    "Geometric Sequences",
    QSize(897, 567),
    "label_15",
    "buttonGroup71",
    nullptr,
    {"First four terms", "Explicit formula", "Recursive formula", "Two random terms", "Common ratio and first term",
     "Common ratio and second term", "Common ratio and random term"},
    {"State if given sequence is geometric", "Find the common ratio", "Find the first five terms",
     "Find the next three terms", "Find the 8th term", "Find a random term between the 9th and the 12th",
     "Write the explicit formula", "Write the recursive formula"},
};
// The form variant lists its given forms and parts by position, so the option record and the
// shared form must agree on both counts; a mismatch stops the build.
static_assert(MGeometricSequencesZPCOptionValues::kGivenCount == sequencepartsform::kGivenCount);
static_assert(MGeometricSequencesZPCOptionValues::kPartCount == sequencepartsform::kPartCount);

// Constructed during static initialization, which hands over the hooks before the panel is first
// asked for. The context string is a constant and is ready by then, whatever the order of other
// static objects.
const MFormHooksSetter kGeometricSequencesHooksSetter(kGeometricSequencesContext,
                                                      panelframe::formHooks<GeometricSequencesPanel>(),
                                                      &panelframe::createQtForm<GeometricSequencesPanel>,
                                                      &freeQtFormObject);

} // namespace

MGeometricSequencesZPCOptions::MGeometricSequencesZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    // The controls exist once makeForm has run. The field table stores this combo box as an index,
    // so the items must stay in the order of the given forms.
    OvWidget* given = record("IDC_GIVEN");
    for (const QString& item : givenItems())
        given->addItem(item);
    setupStandardWidgets();
}

// m_bMultipleChoice is not named, so it takes its default. Each preset asks at least one part, and
// none that kGeometricPartRules rules out for its given form.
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

// The rows are in saved order. MGeometricSequencesZPCGenerator::optionsAreValid reads the given
// form at index 1 and the parts from index 4 on, state first, so moving or inserting a row changes
// what it tests.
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

// In the order of the part texts in kGeometricSequencesForm, which is also the order of the part
// rows in kFields.
std::array<int*, MGeometricSequencesZPCOptionValues::kPartCount> MGeometricSequencesZPCOptionValues::partMembers()
{
    return {&m_bState, &m_bCommonRatio, &m_bFirstFive, &m_bNextThree,
            &m_bEighthTerm, &m_bRandomTerm, &m_bExplicit, &m_bRecursive};
}

const std::array<const char*, MGeometricSequencesZPCOptions::kPartCount>& MGeometricSequencesZPCOptions::partControlNames()
{
    return sequencepartsform::kPartControls;
}

QStringList MGeometricSequencesZPCOptions::givenItems()
{
    return sequencepartsform::givenItems(kGeometricSequencesForm);
}

void MGeometricSequencesZPCOptions::buildOvForm(OvForm& form)
{
    sequencepartsform::buildOvForm(form, kGeometricSequencesForm);
}

void MGeometricSequencesZPCOptions::setupUi(QWidget* panel)
{
    sequencepartsform::setupUi(panel, kGeometricSequencesForm);
}

void MGeometricSequencesZPCOptions::retranslateUi(QWidget* panel)
{
    sequencepartsform::retranslateUi(panel, kGeometricSequencesForm);
}

void MGeometricSequencesZPCOptions::updateControlStates()
{
    // The rules work on the fields, so these must first hold what the controls show.
    updateData(true);
    panelframe::applyPartRules(*this, [this](const char* name) { return record(name); }, kGeometricPartRules,
                                   kGeometricFallbackParts);
}

void MGeometricSequencesZPCOptions::optionsChanged()
{
    updateControlStates();
    // Read again because the rules may have changed which parts are checked; the examples are
    // drawn from the fields.
    updateData(true);
    updateExamples();
}
