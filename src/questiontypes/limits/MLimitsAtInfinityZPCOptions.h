#pragma once

#include "questiontypes/calculus/CalculusOptionsPanel.h"
#include "questiontypes/limits/MLimitsAtInfinityZPCOptionValues.h"

// The options panel of the limits-at-infinity type: the graph options and
// the nine kinds of function under the headings "Has limit:", "Goes to
// +/- infinity:" and "Oscillates:".
class MLimitsAtInfinityZPCOptions
    : public CalculusOptionsPanel<MLimitsAtInfinityZPCOptions, MLimitsAtInfinityZPCOptionValues>
{
    Q_OBJECT

public:
    static const calculuspanel::Form<MLimitsAtInfinityZPCOptionValues> kForm;

    explicit MLimitsAtInfinityZPCOptions(QWidget* parent = nullptr);

    void optionsChanged() override;
};
