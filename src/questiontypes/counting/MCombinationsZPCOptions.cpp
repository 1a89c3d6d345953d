/*
 * Describes the combinations options to the panel: a table of fields with their ranges and
 * controls, three presets, and the form itself. A static object registers the form under the
 * context name in kTexts. The table holds the widest range of each field; the generator's
 * clampedOptions narrows the size index further by kind.
 */
#include "questiontypes/counting/MCombinationsZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "questiontypes/counting/MCombinationsZPCGenerator.h"

const countingtwins::PanelTexts MCombinationsZPCOptions::kTexts{
    "MCombinationsZPCOptions", "Combinations", "List all combinations",
    "Calculate number of combinations", false, false};

namespace combinationspanel {

using Panel = MCombinationsZPCOptions;

// Runs during static initialization and reads kTexts, so kTexts has to stay defined above it in
// this file.
const MFormHooksSetter kHooksSetter(Panel::kTexts.context, panelframe::formHooks<Panel>(),
                                    &panelframe::createQtForm<Panel>, &freeQtFormObject);

} // namespace combinationspanel

using optionfields::Shown;
// The generator's clampedOptions addresses these values by position, so moving a row means
// changing its indices too.
constexpr optionfields::Table<MCombinationsZPCOptionValues, MCombinationsZPCOptionValues::kOptionCount>
    MCombinationsZPCOptionValues::kFields = {{
        {&MCombinationsZPCOptionValues::multipleChoice, 0, 1, "freeResponse", Shown::RadioIndex},
        {&MCombinationsZPCOptionValues::sizeIndex, 0, countingtwins::kSliderMaximum, "numRange", Shown::Slider},
        {&MCombinationsZPCOptionValues::complexity, 0, kKindCount - 1, "listAll", Shown::RadioIndex},
        {&MCombinationsZPCOptionValues::andExpressions, 0, 1, "andExpressions", Shown::CheckInt},
    }};
static_assert(optionfields::wellFormed(MCombinationsZPCOptionValues::kFields));

// The positions stand for 4 items taken 2 at a time, then counting sizes 10 and 25. multipleChoice
// is not named and so keeps its default here.
const std::array<MCombinationsZPCOptionValues, 3> MCombinationsZPCOptions::kPresetFields = {{
    {.sizeIndex = 1, .complexity = countingtwins::Listing, .andExpressions = 0},
    {.sizeIndex = 6, .complexity = countingtwins::Counting, .andExpressions = 0},
    {.sizeIndex = 9, .complexity = countingtwins::Counting, .andExpressions = 1},
}};

MCombinationsZPCOptions::MCombinationsZPCOptions(QWidget* parent)
    : CountingTwinPanel(parent)
{
    makeForm(this, &buildOvForm);
    // The control name is the one in the sizeIndex row of kFields; the two have to change
    // together.
    record("numRange")->setRange(0, countingtwins::kSliderMaximum);
    setupStandardWidgets();
}

CString MCombinationsZPCOptions::sizeLabel(int kind, int sizeIndex)
{
    return MCombinationsZPCGenerator::sizeLabel(kind, sizeIndex);
}
