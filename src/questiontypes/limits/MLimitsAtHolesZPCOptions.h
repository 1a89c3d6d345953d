#pragma once

#include "questiontypes/limits/LimitKindsOptionsPanel.h"
#include "questiontypes/limits/MLimitsAtHolesZPCOptionValues.h"

// The panel of the removable-discontinuity limits type: five function kinds
// (at least one always checked) and the plane given with each question.
class MLimitsAtHolesZPCOptions
    : public LimitKindsOptionsPanel<MLimitsAtHolesZPCOptions, MLimitsAtHolesZPCOptionValues>
{
    Q_OBJECT

public:
    static const limitkindspanel::Layout kLayout;
    static const limitkindspanel::Rules<MLimitsAtHolesZPCOptionValues> kRules;

    explicit MLimitsAtHolesZPCOptions(QWidget* parent = nullptr);
    ~MLimitsAtHolesZPCOptions() override;
};
