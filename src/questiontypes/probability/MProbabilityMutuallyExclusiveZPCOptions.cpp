/*
 * Describes the panel of the mutually exclusive events type as data: controls with their captions,
 * saved fields, form hooks and presets. The constructor just calls the inherited buildPanel.
 * kTexts gathers the three control arrays and the field table is made from kTexts, so controls and
 * member pointers have to be kept in step.
 */
#include "questiontypes/probability/MProbabilityMutuallyExclusiveZPCOptions.h"

#include "catalog/MFormHooks.h"

namespace mutexpanel {

using Panel = MProbabilityMutuallyExclusiveZPCOptions;

// Same order as the member pointers handed to fieldTable, with the extras after the rules.
// Swapping two rows here alone would tie a box to the wrong flag.
constexpr std::array<panelframe::Control, 3> kRules = {{
    {"checkBoxAdd", "P(A or B) = P(A) + P(B)"},
    {"checkBoxAnd", "P(A and B) = 0"},
    {"checkBoxConditional", "P(A|B) = 0"},
}};
constexpr std::array<panelframe::Control, 1> kExtras = {{
    {"checkBoxAllowComplement", "P(not A) = 1 - P(A)"},
}};
// The row index is the value of m_nComplexity, which the generator's drawKind tests and the
// presets set.
constexpr std::array<panelframe::Control, 3> kComplexity = {{
    {"radioButtonDetermineMutex", "Determine if two events are mutually exclusive"},
    {"radioButtonFindProbabilityMutex", "Find the missing probability for two mutually exclusive events"},
    {"radioButtonFindProbabilityNonMutex", "Find the missing probability for two non-mutually exclusive events"},
}};

} // namespace mutexpanel

using ExclusionValues = MProbabilityMutuallyExclusiveZPCOptionValues;

constexpr eventquestions::PanelTexts MProbabilityMutuallyExclusiveZPCOptions::kTexts{
    "MProbabilityMutuallyExclusiveZPCOptions", "Probability of Mutually Exclusive Events",
    "Rules for mutually exclusive events", mutexpanel::kRules, mutexpanel::kExtras, mutexpanel::kComplexity};

constexpr optionfields::Table<ExclusionValues, ExclusionValues::kOptionCount> ExclusionValues::kFields =
    eventquestions::fieldTable<ExclusionValues>(
        MProbabilityMutuallyExclusiveZPCOptions::kTexts,
        {&ExclusionValues::m_bAdditionRule,
         &ExclusionValues::m_bAndRule,
         &ExclusionValues::m_bConditionalRule,
         &ExclusionValues::m_bAllowComplement});
static_assert(optionfields::wellFormed(ExclusionValues::kFields));

namespace mutexpanel {
// Set up during static initialization; kTexts is constexpr, so its context is ready by then.
const MFormHooksSetter kHooksSetter(Panel::kTexts.context, panelframe::formHooks<Panel>(),
                                                 &panelframe::createQtForm<Panel>, &freeQtFormObject);
} // namespace mutexpanel

// Easy decides, medium finds for mutually exclusive events, hard for
// events that are not, with complements; the rules stay as they are.
const std::array<MProbabilityMutuallyExclusiveZPCOptions::PresetRow, 2>
    MProbabilityMutuallyExclusiveZPCOptions::kPresetRows = {{
    {&ExclusionValues::m_nComplexity, {0, 1, 2}},
    {&ExclusionValues::m_bAllowComplement, {0, 0, 1}},
}};

MProbabilityMutuallyExclusiveZPCOptions::MProbabilityMutuallyExclusiveZPCOptions(QWidget* parent)
    : EventRulePanel(parent)
{
    buildPanel();
}
