#pragma once

#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

#include <array>

class OvForm;

// The options of the counting-probability type as a plain record, in saved
// order with their defaults.
struct MCombinatoricsProbabilityZPCOptionValues
{
    static constexpr int kOptionCount = 3;

    // The fields in their saved order, with their ranges and controls.
    static const optionfields::Table<MCombinatoricsProbabilityZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // 0 free response, 1 multiple choice.
    int m_bMultipleChoice = 0;
    // The kind of problem (countingprobability::Complexity), 0 to 7.
    int m_nComplexity = 0;
    // Non-zero: every choice shows the exact probability before its percent.
    int m_bShowExactAnswer = 0;
};

// The options panel of the counting-probability type: which kind of
// problem, and whether the answers show the exact probability as well. No
// control enables another.
class MCombinatoricsProbabilityZPCOptions
    : public DeclaredFieldsPanel<MCombinatoricsProbabilityZPCOptions, MCombinatoricsProbabilityZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MCombinatoricsProbabilityZPCOptions(QWidget* parent = nullptr);
    ~MCombinatoricsProbabilityZPCOptions() override;

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // A preset chooses the kind alone; the format and the exact answers
    // stay.
    static void applyPreset(MCombinatoricsProbabilityZPCOptions& panel, int level);

private:
    static void buildOvForm(OvForm& form);
};
