#pragma once

#include "questiontypes/calculus/CalculusOptionsPanel.h"
#include "questiontypes/calculus/MDifferentiationInstROCZPCOptionValues.h"

// The options panel of the instantaneous-rates type: the notation of the
// function, the kinds of function (quadratics, reciprocals of linear
// terms), the plane given with each question and what is asked.
class MDifferentiationInstROCZPCOptions
    : public CalculusOptionsPanel<MDifferentiationInstROCZPCOptions, MDifferentiationInstROCZPCOptionValues>
{
    Q_OBJECT

public:
    static const calculuspanel::Form<MDifferentiationInstROCZPCOptionValues> kForm;

    explicit MDifferentiationInstROCZPCOptions(QWidget* parent = nullptr);
    ~MDifferentiationInstROCZPCOptions() override;

    void exchangeData(MDataExchange& dx) override;
    void optionsChanged() override;
};
