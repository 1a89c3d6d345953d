#pragma once

#include "questiontypes/calculus/CalculusOptionsPanel.h"
#include "questiontypes/calculus/MDiffAppMotionLineZPCOptionValues.h"

// The options panel of the motion type: the degrees of the position
// function, the planes given with each question and what is asked.
class MDiffAppMotionLineZPCOptions
    : public CalculusOptionsPanel<MDiffAppMotionLineZPCOptions, MDiffAppMotionLineZPCOptionValues>
{
    Q_OBJECT

public:
    static const calculuspanel::Form<MDiffAppMotionLineZPCOptionValues> kForm;

    explicit MDiffAppMotionLineZPCOptions(QWidget* parent = nullptr);
    ~MDiffAppMotionLineZPCOptions() override;

    void optionsChanged() override;
};
