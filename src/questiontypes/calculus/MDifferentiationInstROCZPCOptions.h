#pragma once

#include "questiontypes/calculus/MDifferentiationInstROCZPCOptionValues.h"
#include "questiontypes/calculus/RateOfChangeOptionsPanel.h"

// The options panel of the instantaneous-rates type: the notation of the
// function, the kinds of function (quadratics, reciprocals of linear
// terms), the plane given with each question and what is asked.
class MDifferentiationInstROCZPCOptions
    : public RateOfChangeOptionsPanel<MDifferentiationInstROCZPCOptions, MDifferentiationInstROCZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MDifferentiationInstROCZPCOptions(QWidget* parent = nullptr);
    ~MDifferentiationInstROCZPCOptions() override;

    static const rateofchangepanel::Layout& layout() { return rateofchangepanel::kInstantaneousRateLayout; }
};
