#pragma once

#include "questiontypes/limits/DiscontinuityLimitOptionsPanel.h"
#include "questiontypes/limits/MLimitsAtKinksJumpsZPCOptionValues.h"

// The options panel of the kinks-and-jumps limit type: the kinds of
// function, the plane given with each question, the sides of the limit and
// whether it is taken at a jump or at a kink. Greatest-integer and
// exponential functions have jumps only, so choosing kinks turns them off.
class MLimitsAtKinksJumpsZPCOptions
    : public DiscontinuityLimitOptionsPanel<MLimitsAtKinksJumpsZPCOptions, MLimitsAtKinksJumpsZPCOptionValues>
{
    Q_OBJECT

public:
    static const discontinuitylimitpanel::Layout kLayout;
    static const discontinuitylimitpanel::Rules<MLimitsAtKinksJumpsZPCOptionValues> kRules;

    explicit MLimitsAtKinksJumpsZPCOptions(QWidget* parent = nullptr);
    ~MLimitsAtKinksJumpsZPCOptions() override;
};
