#pragma once

#include "questiontypes/calculus/CalculusOptionsPanel.h"
#include "questiontypes/calculus/MDifferentiationDefinitionZPCOptionValues.h"

// The options panel of the derivative-by-the-definition type: the notation
// of the derivative and the kinds of function.
class MDifferentiationDefinitionZPCOptions
    : public CalculusOptionsPanel<MDifferentiationDefinitionZPCOptions, MDifferentiationDefinitionZPCOptionValues>
{
    Q_OBJECT

public:
    static const calculuspanel::Form<MDifferentiationDefinitionZPCOptionValues> kForm;

    explicit MDifferentiationDefinitionZPCOptions(QWidget* parent = nullptr);
    ~MDifferentiationDefinitionZPCOptions() override;

    void optionsChanged() override;
};
