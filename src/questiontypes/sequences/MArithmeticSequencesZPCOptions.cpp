/*
 * Describes the options panel for arithmetic sequences mostly as tables and leaves the work on
 * them to shared helpers. kFields ties each option to its range and its control, kPartRules and
 * kFallbackParts settle which parts can be asked with which given form, and
 * kArithmeticSequencesForm supplies the texts for the shared form code. A changed control leads to
 * optionsChanged, which reads the controls, applies the part rules, reads the controls again and
 * then refreshes the examples.
 */
#include "questiontypes/sequences/MArithmeticSequencesZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/sequences/SequencePartsForm.h"

#include <QStringList>

namespace {

using PanelOptions = MArithmeticSequencesZPCOptions;
using PartRule = panelframe::PartRule<PanelOptions>;
using panelframe::givenMask;

// Each mask lists the given forms, numbered as in the Given enum, that switch the part off. The
// explicit formula goes with form 1 and the recursive one with form 2, since the question already
// shows them. The state part is left to form 0 alone, which agrees with stateAsked in the
// generator. The 52nd and the random term have no row and stay free with each form.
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

// Both text lists go by position: the first follows the Given enum, the second the order of
// partMembers. Moving a text without its enum value or member would put the wrong words beside a
// control.
const sequencepartsform::FormVariant kArithmeticSequencesForm = {
    kArithmeticSequencesContext,
    "Arithmetic Sequences",
    QSize(897, 580),
    "label_16",
    "buttonGroup72",
    "buttonGroup73",
    {"First four terms", "Explicit formula", "Recursive formula", "Two random terms",
     "Common difference and first term", "Common difference and second term", "Common difference and random term"},
    {"State if given sequence is arithmetic", "Find the common difference", "Find the first five terms",
     "Find the next three terms", "Find the 52nd term", "Find a random term between the 20th and the 40th",
     "Write the explicit formula", "Write the recursive formula"},
};
// The shared form code has counts of its own. A form or part added on one side only stops the
// build here instead of shifting texts against options.
static_assert(MArithmeticSequencesZPCOptionValues::kGivenCount == sequencepartsform::kGivenCount);
static_assert(MArithmeticSequencesZPCOptionValues::kPartCount == sequencepartsform::kPartCount);

// An object at namespace scope, so its constructor registers the hooks during static
// initialization, without a call from elsewhere.
const MFormHooksSetter kHooksSetter(kArithmeticSequencesContext, panelframe::formHooks<PanelOptions>(),
                                    &panelframe::createQtForm<PanelOptions>, &freeQtFormObject);

} // namespace

MArithmeticSequencesZPCOptions::MArithmeticSequencesZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    // Looked up only after makeForm, which builds the controls. The items go in by Given order
    // because m_nGiven is the index chosen in this box.
    OvWidget* given = record("IDC_GIVEN");
    for (const QString& item : givenItems())
        given->addItem(item);
    setupStandardWidgets();
}

// A member left out of a designated initializer takes the record's own default, and six of the
// eight parts default to on. That is why the zeros are written out: without .m_bNextThree = 0 a
// preset would ask for the next three terms as well.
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

// The row order is the saved order, so moving a row would change the meaning of sets already
// saved. The parts have to start at index 5, where the generator's optionsAreValid begins to look
// for them. A radio row names the button for index 0, which is how m_bSimplified comes to name the
// unsimplified one: the other button gives 1.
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

// The pointers lead into this record and are good only while it lives. Their order has to match
// partControlNames, so that an index means the same part in both.
std::array<int*, MArithmeticSequencesZPCOptionValues::kPartCount> MArithmeticSequencesZPCOptionValues::partMembers()
{
    return {&m_bState, &m_bCommonDiff, &m_bFirstFive, &m_bNextThree,
            &m_b52ndTerm, &m_bRandomTerm, &m_bExplicit, &m_bRecursive};
}

const std::array<const char*, MArithmeticSequencesZPCOptions::kPartCount>& MArithmeticSequencesZPCOptions::partControlNames()
{
    return sequencepartsform::kPartControls;
}

QStringList MArithmeticSequencesZPCOptions::givenItems()
{
    return sequencepartsform::givenItems(kArithmeticSequencesForm);
}

void MArithmeticSequencesZPCOptions::buildOvForm(OvForm& form)
{
    sequencepartsform::buildOvForm(form, kArithmeticSequencesForm);
}

void MArithmeticSequencesZPCOptions::setupUi(QWidget* panel)
{
    sequencepartsform::setupUi(panel, kArithmeticSequencesForm);
}

void MArithmeticSequencesZPCOptions::retranslateUi(QWidget* panel)
{
    sequencepartsform::retranslateUi(panel, kArithmeticSequencesForm);
}

void MArithmeticSequencesZPCOptions::updateControlStates()
{
    // The rules go by the members, so the controls are read first; otherwise they would judge by
    // the form chosen before.
    updateData(true);
    // For every given form at least one fallback part is free of its mask: state or common
    // difference with form 0, common difference or first five terms with 1 to 3, and first five
    // terms with 4 to 6. A change to the masks has to keep that, or a form could end up with
    // nothing to ask.
    panelframe::applyPartRules(*this, [this](const char* name) { return record(name); }, kPartRules,
                                   kFallbackParts);
}

void MArithmeticSequencesZPCOptions::optionsChanged()
{
    updateControlStates();
    // Read a second time because the rules may have checked or cleared boxes. The examples are
    // built from the members and could otherwise still ask for a part just switched off.
    updateData(true);
    updateExamples();
}
