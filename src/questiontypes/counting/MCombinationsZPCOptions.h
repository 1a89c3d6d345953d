#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/counting/CountingTwinPanel.h"

#include <array>

// The options of the combinations type as a plain record, in saved order.
struct MCombinationsZPCOptionValues
{
    static constexpr int kOptionCount = 4;
    static constexpr int kKindCount = 2;

    // The fields in their saved order, with their ranges and controls.
    static const optionfields::Table<MCombinationsZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // 0 free response, 1 multiple choice.
    int multipleChoice = 0;
    // The slider's position: 0..3 listing, 0..9 counting.
    int sizeIndex = 4;
    // 0 listing, 1 counting.
    int complexity = 1;
    // Counting questions may be wrapped in a sum, a multiple or a quotient.
    int andExpressions = 0;
};

// The options panel of the combinations type: the size and what is asked
// (list every selection, or count selections, perhaps inside expressions).
class MCombinationsZPCOptions
    : public CountingTwinPanel<MCombinationsZPCOptions, MCombinationsZPCOptionValues>
{
    Q_OBJECT

public:
    static const countingtwins::PanelTexts kTexts;

    // Easy, medium and hard: every option but the answer format.
    static const std::array<MCombinationsZPCOptionValues, 3> kPresetFields;

    explicit MCombinationsZPCOptions(QWidget* parent = nullptr);

    // The label of a slider position for a kind (the generator's).
    static CString sizeLabel(int kind, int sizeIndex);
};
