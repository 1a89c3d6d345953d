#pragma once

#include "questiontypes/limits/LimitKindsOptionsPanel.h"
#include "questiontypes/limits/MLimitsBasicZPCOptionValues.h"

// The panel of the direct-evaluation limits type: the six function kinds
// (at least one always checked) and the plane given with each question.
class MLimitsBasicZPCOptions
    : public LimitKindsOptionsPanel<MLimitsBasicZPCOptions, MLimitsBasicZPCOptionValues>
{
    Q_OBJECT

public:
    static const limitkindspanel::Layout kLayout;
    static const limitkindspanel::Rules<MLimitsBasicZPCOptionValues> kRules;

    explicit MLimitsBasicZPCOptions(QWidget* parent = nullptr);
    ~MLimitsBasicZPCOptions() override;
};
