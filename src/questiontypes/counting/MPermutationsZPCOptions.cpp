/*
 * Defines the permutations panel: its texts, the table that ties each option to its saved
 * position, range and control, the three presets, and the constructor that builds the form. The
 * table's order is the one in which MPermutationsZPCGenerator::clampedOptions() indexes the
 * values, so the two have to change together.
 */
#include "questiontypes/counting/MPermutationsZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "questiontypes/counting/MPermutationsZPCGenerator.h"

const countingtwins::PanelTexts MPermutationsZPCOptions::kTexts{
    "MPermutationsZPCOptions", "Permutations", "List all permutations",
    "Calculate number of permutations", true, true};

namespace permutationspanel {

using Panel = MPermutationsZPCOptions;

const MFormHooksSetter kHooksSetter(Panel::kTexts.context, panelframe::formHooks<Panel>(),
                                    &panelframe::createQtForm<Panel>, &freeQtFormObject);

} // namespace permutationspanel

using optionfields::Shown;
constexpr optionfields::Table<MPermutationsZPCOptionValues, MPermutationsZPCOptionValues::kOptionCount>
    MPermutationsZPCOptionValues::kFields = {{
        {&MPermutationsZPCOptionValues::multipleChoice, 0, 1, "freeResponse", Shown::RadioIndex},
        {&MPermutationsZPCOptionValues::sizeIndex, 0, countingtwins::kSliderMaximum, "numRange", Shown::Slider},
        {&MPermutationsZPCOptionValues::complexity, 0, kKindCount - 1, "listAll", Shown::RadioIndex},
        {&MPermutationsZPCOptionValues::andExpressions, 0, 1, "andExpressions", Shown::CheckInt},
        {&MPermutationsZPCOptionValues::lettersRepeat, 0, kRepeatModeCount - 1, "never", Shown::RadioIndex},
    }};
static_assert(optionfields::wellFormed(MPermutationsZPCOptionValues::kFields));

// Designated initializers must follow the order of the record's members, not the saved order.
// Position 6 of counting is size 10, and position 9 of words is size 12.
const std::array<MPermutationsZPCOptionValues, 3> MPermutationsZPCOptions::kPresetFields = {{
    {.sizeIndex = 0, .complexity = countingtwins::Listing, .lettersRepeat = RepeatNever, .andExpressions = 0},
    {.sizeIndex = 6, .complexity = countingtwins::Counting, .lettersRepeat = RepeatSometimes, .andExpressions = 1},
    {.sizeIndex = 9, .complexity = countingtwins::Words, .lettersRepeat = RepeatAlways, .andExpressions = 1},
}};

MPermutationsZPCOptions::MPermutationsZPCOptions(QWidget* parent)
    : CountingTwinPanel(parent)
{
    // The form is made first so that its slider can be looked up by name. The slider gets the full
    // range here, though listing uses only positions 0 to 3.
    makeForm(this, &buildOvForm);
    record("numRange")->setRange(0, countingtwins::kSliderMaximum);
    setupStandardWidgets();
}

CString MPermutationsZPCOptions::sizeLabel(int kind, int sizeIndex)
{
    return MPermutationsZPCGenerator::sizeLabel(kind, sizeIndex);
}
