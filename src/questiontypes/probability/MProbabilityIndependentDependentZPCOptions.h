#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/PanelFrame.h"

#include <array>

class OvForm;

// The options of the independent and dependent events type as a plain
// record, in saved order.
struct MProbabilityIndependentDependentZPCOptionValues
{
    static constexpr int kOptionCount = 8;

    std::array<int*, kOptionCount> optionMembers();
    // The rule boxes, in the order of the panel.
    std::array<int*, 2> ruleMembers() { return {&m_bMultiplicationRule, &m_bConditionalRule}; }

    // 0 free response, 1 multiple choice.
    int m_bMultipleChoice = 0;
    // 0 exact fractions, 1 decimal numbers.
    int m_bDecimals = 0;
    // 0 the words and, or, not; 1 the set symbols.
    int m_bSymbols = 0;
    // 0 decide independence; 1 find a probability of independent events;
    // 2 of dependent events.
    int m_nComplexity = 0;
    // P(A and B) = P(A)P(B).
    int m_bMultiplicationRule = 1;
    // P(A|B) = P(A).
    int m_bConditionalRule = 0;
    // Lines with P(not A), P(not B).
    int m_bAllowComplement = 0;
    // Lines with P(A or B).
    int m_bAllowUnion = 0;
};

// The options panel of the independent and dependent events type.
class MProbabilityIndependentDependentZPCOptions : public MQueryOptions,
                                                  public MProbabilityIndependentDependentZPCOptionValues,
                                                  public panelframe::FormPanel<MProbabilityIndependentDependentZPCOptions>
{
    Q_OBJECT

public:
    using Values = MProbabilityIndependentDependentZPCOptionValues;

    explicit MProbabilityIndependentDependentZPCOptions(QWidget* parent = nullptr);
    ~MProbabilityIndependentDependentZPCOptions() override;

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
