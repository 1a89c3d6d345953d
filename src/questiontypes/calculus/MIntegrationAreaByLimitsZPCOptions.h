#pragma once

#include "questiontypes/calculus/CalculusOptionsPanel.h"
#include "questiontypes/calculus/MIntegrationAreaByLimitsZPCOptionValues.h"

// The panel of the area-by-limits type: the function kinds (one always
// ticked), one or two terms, whether the interval starts at zero (area
// skills only; the lower sum always starts there), the two graph boxes
// (area skills only, the second only with the first) and the skill.
class MIntegrationAreaByLimitsZPCOptions
    : public CalculusOptionsPanel<MIntegrationAreaByLimitsZPCOptions, MIntegrationAreaByLimitsZPCOptionValues>
{
    Q_OBJECT

public:
    static const calculuspanel::Form<MIntegrationAreaByLimitsZPCOptionValues> kForm;

    explicit MIntegrationAreaByLimitsZPCOptions(QWidget* parent = nullptr);
    ~MIntegrationAreaByLimitsZPCOptions() override;

    void optionsChanged() override;

private:
    void updateControlStates();
};
