#pragma once

#include "questiontypes/limits/DiscontinuityLimitOptionsPanel.h"
#include "questiontypes/limits/MLimitsAtVerticalAsymptotesZPCOptionValues.h"

// The options panel of the vertical-asymptote limit type: rational or
// trigonometric functions, the plane given with each question, the sides
// of the limit and whether it is taken at an asymptote or where it exists.
class MLimitsAtVerticalAsymptotesZPCOptions
    : public DiscontinuityLimitOptionsPanel<MLimitsAtVerticalAsymptotesZPCOptions, MLimitsAtVerticalAsymptotesZPCOptionValues>
{
    Q_OBJECT

public:
    static const discontinuitylimitpanel::Layout kLayout;
    static const discontinuitylimitpanel::Rules<MLimitsAtVerticalAsymptotesZPCOptionValues> kRules;

    explicit MLimitsAtVerticalAsymptotesZPCOptions(QWidget* parent = nullptr);
    ~MLimitsAtVerticalAsymptotesZPCOptions() override;
};
