#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/PanelFrame.h"

#include <array>

class OvForm;

// The options of the mutually exclusive events type as a plain record, in
// saved order.
struct MProbabilityMutuallyExclusiveZPCOptionValues
{
    static constexpr int kOptionCount = 8;

    std::array<int*, kOptionCount> optionMembers();
    // The rule boxes, in the order of the panel.
    std::array<int*, 3> ruleMembers() { return {&m_bAdditionRule, &m_bAndRule, &m_bConditionalRule}; }

    // 0 free response, 1 multiple choice.
    int m_bMultipleChoice = 0;
    // 0 exact fractions, 1 decimal numbers.
    int m_bDecimals = 0;
    // 0 the words and, or, not; 1 the set symbols.
    int m_bSymbols = 0;
    // 0 decide mutual exclusion; 1 find a probability of mutually
    // exclusive events; 2 of events that are not.
    int m_nComplexity = 0;
    // P(A or B) = P(A) + P(B).
    int m_bAdditionRule = 1;
    // P(A and B) = 0.
    int m_bAndRule = 0;
    // P(A|B) = 0.
    int m_bConditionalRule = 0;
    // A complement may replace a given or asked line.
    int m_bAllowComplement = 0;
};

// The options panel of the mutually exclusive events type.
class MProbabilityMutuallyExclusiveZPCOptions : public MQueryOptions,
                                                  public MProbabilityMutuallyExclusiveZPCOptionValues,
                                                  public panelframe::FormPanel<MProbabilityMutuallyExclusiveZPCOptions>
{
    Q_OBJECT

public:
    using Values = MProbabilityMutuallyExclusiveZPCOptionValues;

    explicit MProbabilityMutuallyExclusiveZPCOptions(QWidget* parent = nullptr);
    ~MProbabilityMutuallyExclusiveZPCOptions() override;

    void exchangeData(MDataExchange& dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
