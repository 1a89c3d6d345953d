#include "questiontypes/counting/MPermutationsZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "questiontypes/counting/MPermutationsZPCGenerator.h"

const countingtwins::PanelTexts MPermutationsZPCOptions::kTexts{
    "MPermutationsZPCOptions", "Permutations", "List all permutations",
    "Calculate number of permutations", true, true};

namespace permutationspanel {

using Panel = MPermutationsZPCOptions;

// Every option a preset sets: all of them but the answer format.
struct Preset
{
    int kind;
    int sizeIndex;
    int lettersRepeat;
    int andExpressions;
    void applyRest(Panel& panel) const
    {
        panel.sizeIndex = sizeIndex;
        panel.lettersRepeat = lettersRepeat;
        panel.andExpressions = andExpressions;
    }
};
constexpr std::array<Preset, 3> kPresets = {{
    {countingtwins::Listing, 0, Panel::RepeatNever, 0},
    {countingtwins::Counting, 6, Panel::RepeatSometimes, 1},
    {countingtwins::Words, 9, Panel::RepeatAlways, 1},
}};

const MFormHooksSetter kHooksSetter(Panel::kTexts.context, panelframe::formHooks<Panel>(),
                                    &panelframe::createQtForm<Panel>, &freeQtFormObject);

} // namespace permutationspanel

namespace permpanel = permutationspanel;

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

MPermutationsZPCOptions::MPermutationsZPCOptions(QWidget* parent)
    : CountingTwinPanel(parent)
{
    makeForm(this, &buildOvForm);
    record("numRange")->setRange(0, countingtwins::kSliderMaximum);
    setupStandardWidgets();
}

MPermutationsZPCOptions::~MPermutationsZPCOptions() = default;

void MPermutationsZPCOptions::applyPreset(int level)
{
    countingtwins::applyTwinPreset(*this, permpanel::kPresets[size_t(level)]);
}

CString MPermutationsZPCOptions::sizeLabel(int kind, int sizeIndex)
{
    return MPermutationsZPCGenerator::sizeLabel(kind, sizeIndex);
}
