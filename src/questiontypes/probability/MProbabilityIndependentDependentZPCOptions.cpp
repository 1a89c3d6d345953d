/*
 * Supplies the texts, field table and presets that make the shared event rule panel into the one
 * for independent and dependent events. The control lists go into kTexts, and the field table is
 * built from kTexts and the member pointers of the rule flags. Both therefore have to keep the
 * same order, rules first and extras after them.
 */
#include "questiontypes/probability/MProbabilityIndependentDependentZPCOptions.h"

#include "catalog/MFormHooks.h"

namespace independencepanel {

using Panel = MProbabilityIndependentDependentZPCOptions;

// These apply to independent events only. With neither box checked the generator falls back on the
// multiplication rule.
constexpr std::array<panelframe::Control, 2> kRules = {{
    {"checkBoxMultiplication", "P(A and B) = P(A)P(B)"},
    {"checkBoxConditional", "P(A|B) = P(A)"},
}};
// Each box permits its kind of line but doesn't force it; the generator still draws whether a
// problem uses one.
constexpr std::array<panelframe::Control, 2> kExtras = {{
    {"checkBoxAllowComplement", "P(not A) = 1 - P(A)"},
    {"checkBoxAllowUnion", "P(A or B) = P(A) + P(B) - P(A and B)"},
}};
// The position is the saved complexity, which drawForm and the presets rely on: 0 decides, 1 finds
// for independent events, 2 for dependent ones.
constexpr std::array<panelframe::Control, 3> kComplexity = {{
    {"radioButtonDetermineIndependent", "Determine if two events are independent"},
    {"radioButtonFindProbabilityIndependent", "Find the missing probability for two independent events"},
    {"radioButtonFindProbabilityAny", "Find the missing probability for two dependent events"},
}};

} // namespace independencepanel

using IndependenceValues = MProbabilityIndependentDependentZPCOptionValues;

constexpr eventquestions::PanelTexts MProbabilityIndependentDependentZPCOptions::kTexts{
    "MProbabilityIndependentDependentZPCOptions", "Probability of Independent and Dependent Events",
    "Rules for independent events",
    independencepanel::kRules,
    independencepanel::kExtras,
    independencepanel::kComplexity};

// The four pointers follow kRules and then kExtras, so each flag meets its own check box. They
// make up four of the eight entries; the others are the shared fields, which are saved first.
constexpr optionfields::Table<IndependenceValues, IndependenceValues::kOptionCount> IndependenceValues::kFields =
    eventquestions::fieldTable<IndependenceValues>(
        MProbabilityIndependentDependentZPCOptions::kTexts,
        {&IndependenceValues::m_bMultiplicationRule,
         &IndependenceValues::m_bConditionalRule,
         &IndependenceValues::m_bAllowComplement,
         &IndependenceValues::m_bAllowUnion});
// Checked while compiling, so a field added without a matching control or count fails early.
static_assert(optionfields::wellFormed(IndependenceValues::kFields));

namespace independencepanel {
const MFormHooksSetter kHooksSetter(Panel::kTexts.context, panelframe::formHooks<Panel>(),
                                                    &panelframe::createQtForm<Panel>, &freeQtFormObject);
} // namespace independencepanel

// Easy decides, medium finds for independent events, hard for dependent
// ones with complements and unions; the rules stay as they are.
const std::array<MProbabilityIndependentDependentZPCOptions::PresetRow, 3>
    MProbabilityIndependentDependentZPCOptions::kPresetRows = {{
    {&IndependenceValues::m_nComplexity, {0, 1, 2}},
    {&IndependenceValues::m_bAllowComplement, {0, 0, 1}},
    {&IndependenceValues::m_bAllowUnion, {0, 0, 1}},
}};

MProbabilityIndependentDependentZPCOptions::MProbabilityIndependentDependentZPCOptions(QWidget* parent)
    : EventRulePanel(parent)
{
    buildPanel();
}
