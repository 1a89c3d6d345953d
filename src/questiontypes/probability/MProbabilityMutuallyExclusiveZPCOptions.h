#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/probability/EventRulePanel.h"

// The options of the mutually exclusive events type as a plain record, in
// saved order.
struct MProbabilityMutuallyExclusiveZPCOptionValues
{
    static constexpr int kOptionCount = 8;

    // The saved fields in saved order, defined beside the panel's controls.
    static const optionfields::Table<MProbabilityMutuallyExclusiveZPCOptionValues, kOptionCount> kFields;

    // 0 free response, 1 multiple choice.
    int m_bMultipleChoice = 0;
    // 0 exact fractions, 1 decimal numbers.
    int m_bDecimals = 0;
    // 0 the words and, or, not; 1 the set symbols.
    int m_bSymbols = 0;
    // 0 decide mutual exclusion; 1 find a probability of mutually
    // exclusive events; 2 of events that are not.
    int m_nComplexity = 0;
    // P(A or B) = P(A) + P(B).
    int m_bAdditionRule = 1;
    // P(A and B) = 0.
    int m_bAndRule = 0;
    // P(A|B) = 0.
    int m_bConditionalRule = 0;
    // A complement may replace a given or asked line.
    int m_bAllowComplement = 0;
};

// The options panel of the mutually exclusive events type.
class MProbabilityMutuallyExclusiveZPCOptions
    : public EventRulePanel<MProbabilityMutuallyExclusiveZPCOptions, MProbabilityMutuallyExclusiveZPCOptionValues>
{
    Q_OBJECT

public:
    static const eventquestions::PanelTexts kTexts;
    static const std::array<PresetRow, 2> kPresets;

    explicit MProbabilityMutuallyExclusiveZPCOptions(QWidget* parent = nullptr);
    ~MProbabilityMutuallyExclusiveZPCOptions() override;
};
