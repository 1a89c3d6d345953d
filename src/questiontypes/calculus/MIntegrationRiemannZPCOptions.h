#pragma once

#include "questiontypes/calculus/CalculusOptionsPanel.h"
#include "questiontypes/calculus/MIntegrationRiemannZPCOptionValues.h"

// The panel of the rectangle-approximation type: the function kinds (one
// always checked), left or right endpoints, the two graph boxes (the
// second only with the first), three to five rectangles and the exact
// area by integration.
class MIntegrationRiemannZPCOptions
    : public CalculusOptionsPanel<MIntegrationRiemannZPCOptions, MIntegrationRiemannZPCOptionValues>
{
    Q_OBJECT

public:
    static const calculuspanel::Form<MIntegrationRiemannZPCOptionValues> kForm;

    explicit MIntegrationRiemannZPCOptions(QWidget* parent = nullptr);
    ~MIntegrationRiemannZPCOptions() override;

    void optionsChanged() override;
};
