#pragma once

#include "questiontypes/calculus/CalculusOptionsPanel.h"
#include "questiontypes/calculus/MIntegrationIndefiniteZPCOptionValues.h"

// The options panel of the indefinite-integral type: integer or rational
// exponents and the number of terms.
class MIntegrationIndefiniteZPCOptions
    : public CalculusOptionsPanel<MIntegrationIndefiniteZPCOptions, MIntegrationIndefiniteZPCOptionValues>
{
    Q_OBJECT

public:
    static const calculuspanel::Form<MIntegrationIndefiniteZPCOptionValues> kForm;

    explicit MIntegrationIndefiniteZPCOptions(QWidget* parent = nullptr);
    ~MIntegrationIndefiniteZPCOptions() override;

    void optionsChanged() override;
};
