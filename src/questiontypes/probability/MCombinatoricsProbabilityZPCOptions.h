#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/PanelFrame.h"

#include <array>

class OvForm;

// The options of the counting-probability type as a plain record, in saved
// order with their defaults.
struct MCombinatoricsProbabilityZPCOptionValues
{
    static constexpr int kOptionCount = 3;

    std::array<int*, kOptionCount> optionMembers();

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
class MCombinatoricsProbabilityZPCOptions : public MQueryOptions,
                                            public MCombinatoricsProbabilityZPCOptionValues,
                                            public panelframe::FormPanel<MCombinatoricsProbabilityZPCOptions>
{
    Q_OBJECT

public:
    using Values = MCombinatoricsProbabilityZPCOptionValues;

    explicit MCombinatoricsProbabilityZPCOptions(QWidget* parent = nullptr);
    ~MCombinatoricsProbabilityZPCOptions() override;

    void exchangeData(MDataExchange& dx) override;

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

public Q_SLOTS:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    static void buildOvForm(OvForm& form);
};
