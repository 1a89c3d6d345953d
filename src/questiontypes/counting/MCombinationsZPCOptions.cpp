#include "questiontypes/counting/MCombinationsZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "questiontypes/counting/MCombinationsZPCGenerator.h"

const countingtwins::PanelTexts MCombinationsZPCOptions::kTexts{
    "MCombinationsZPCOptions", "Combinations", "List all combinations",
    "Calculate number of combinations", false, false};

namespace combinationspanel {

using Panel = MCombinationsZPCOptions;

// Every option a preset sets: all of them but the answer format.
struct Preset
{
    int kind;
    int sizeIndex;
    int andExpressions;
    void applyRest(Panel& panel) const
    {
        panel.sizeIndex = sizeIndex;
        panel.andExpressions = andExpressions;
    }
};
constexpr std::array<Preset, 3> kPresets = {{
    {countingtwins::Listing, 1, 0},
    {countingtwins::Counting, 6, 0},
    {countingtwins::Counting, 9, 1},
}};

const MFormHooksSetter kHooksSetter(Panel::kTexts.context, panelframe::formHooks<Panel>(),
                                    &panelframe::createQtForm<Panel>, &freeQtFormObject);

} // namespace combinationspanel

namespace combpanel = combinationspanel;

using optionfields::Shown;
constexpr optionfields::Table<MCombinationsZPCOptionValues, MCombinationsZPCOptionValues::kOptionCount>
    MCombinationsZPCOptionValues::kFields = {{
        {&MCombinationsZPCOptionValues::multipleChoice, 0, 1, "freeResponse", Shown::RadioIndex},
        {&MCombinationsZPCOptionValues::sizeIndex, 0, countingtwins::kSliderMaximum, "numRange", Shown::Slider},
        {&MCombinationsZPCOptionValues::complexity, 0, kKindCount - 1, "listAll", Shown::RadioIndex},
        {&MCombinationsZPCOptionValues::andExpressions, 0, 1, "andExpressions", Shown::CheckInt},
    }};
static_assert(optionfields::wellFormed(MCombinationsZPCOptionValues::kFields));

MCombinationsZPCOptions::MCombinationsZPCOptions(QWidget* parent)
    : CountingTwinPanel(parent)
{
    makeForm(this, &buildOvForm);
    record("numRange")->setRange(0, countingtwins::kSliderMaximum);
    setupStandardWidgets();
}

MCombinationsZPCOptions::~MCombinationsZPCOptions() = default;

void MCombinationsZPCOptions::applyPreset(int level)
{
    countingtwins::applyTwinPreset(*this, combpanel::kPresets[size_t(level)]);
}

CString MCombinationsZPCOptions::sizeLabel(int kind, int sizeIndex)
{
    return MCombinationsZPCGenerator::sizeLabel(kind, sizeIndex);
}
