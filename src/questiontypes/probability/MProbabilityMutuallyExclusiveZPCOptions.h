#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/probability/EventRulePanel.h"

// The options of the mutually exclusive events type as a plain record, in
// saved order: the shared fields, then its rule flags.
struct MProbabilityMutuallyExclusiveZPCOptionValues : eventquestions::EventFields
{
    static constexpr int kOptionCount = 8;

    // The saved fields in saved order, defined beside the panel's controls.
    static const optionfields::Table<MProbabilityMutuallyExclusiveZPCOptionValues, kOptionCount> kFields;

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
    static const std::array<PresetRow, 2> kPresetRows;

    explicit MProbabilityMutuallyExclusiveZPCOptions(QWidget* parent = nullptr);
};
