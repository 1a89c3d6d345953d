#pragma once

#include "questiontypes/calculus/CalculusOptionsPanel.h"
#include "questiontypes/calculus/MDifferentiationPowerRuleZPCOptionValues.h"

// The options panel of the power-rule type: the notation of the
// derivative, the integer and rational coefficients, the integer and
// rational exponents and constant terms, and the number of terms. Each
// group of boxes keeps at least one ticked.
class MDifferentiationPowerRuleZPCOptions
    : public CalculusOptionsPanel<MDifferentiationPowerRuleZPCOptions, MDifferentiationPowerRuleZPCOptionValues>
{
    Q_OBJECT

public:
    static const calculuspanel::Form<MDifferentiationPowerRuleZPCOptionValues> kForm;

    explicit MDifferentiationPowerRuleZPCOptions(QWidget* parent = nullptr);
    ~MDifferentiationPowerRuleZPCOptions() override;

    void optionsChanged() override;
};
