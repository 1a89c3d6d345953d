#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/counting/CountingTwinPanel.h"

#include <array>

// The options of the permutations type as a plain record, in the order of
// the panel's members (the saved order differs: see kFields).
struct MPermutationsZPCOptionValues
{
    static constexpr int kOptionCount = 5;
    static constexpr int kKindCount = 3;
    static constexpr int kRepeatModeCount = 3;
    // lettersRepeat: whether a word has a letter more than once.
    enum RepeatMode : int {
        RepeatNever = 0,
        RepeatSometimes = 1,
        RepeatAlways = 2,
    };

    // The fields in their saved order, with their ranges and controls.
    static const optionfields::Table<MPermutationsZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // 0 free response, 1 multiple choice.
    int multipleChoice = 0;
    // The slider's position: 0..3 listing, 0..9 otherwise.
    int sizeIndex = 4;
    // 0 listing, 1 counting, 2 words.
    int complexity = 1;
    int lettersRepeat = RepeatSometimes;
    // Counting questions may be wrapped in a sum, a multiple or a quotient.
    int andExpressions = 0;
};

// The options panel of the permutations type: the size, what is asked
// (list every arrangement, count arrangements, perhaps inside expressions,
// or arrange the letters of a word) and whether words repeat letters.
class MPermutationsZPCOptions
    : public CountingTwinPanel<MPermutationsZPCOptions, MPermutationsZPCOptionValues>
{
    Q_OBJECT

public:
    static const countingtwins::PanelTexts kTexts;

    // Easy, medium and hard: every option but the answer format.
    static const std::array<MPermutationsZPCOptionValues, 3> kPresetFields;

    explicit MPermutationsZPCOptions(QWidget* parent = nullptr);

    // The label of a slider position for a kind (the generator's).
    static CString sizeLabel(int kind, int sizeIndex);
};
