#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/probability/EventRulePanel.h"

// The options of the independent and dependent events type as a plain
// record, in saved order: the shared fields, then its rule flags.
struct MProbabilityIndependentDependentZPCOptionValues : eventquestions::EventFields
{
    static constexpr int kOptionCount = 8;

    // The saved fields in saved order, defined beside the panel's controls.
    static const optionfields::Table<MProbabilityIndependentDependentZPCOptionValues, kOptionCount> kFields;

    // P(A and B) = P(A)P(B).
    int m_bMultiplicationRule = 1;
    // P(A|B) = P(A).
    int m_bConditionalRule = 0;
    // Lines with P(not A), P(not B).
    int m_bAllowComplement = 0;
    // Lines with P(A or B).
    int m_bAllowUnion = 0;
};

// The options panel of the independent and dependent events type.
class MProbabilityIndependentDependentZPCOptions
    : public EventRulePanel<MProbabilityIndependentDependentZPCOptions, MProbabilityIndependentDependentZPCOptionValues>
{
    Q_OBJECT

public:
    static const eventquestions::PanelTexts kTexts;
    static const std::array<PresetRow, 3> kPresetRows;

    explicit MProbabilityIndependentDependentZPCOptions(QWidget* parent = nullptr);
};
