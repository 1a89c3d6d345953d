#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/PanelFrame.h"

// The saved options of the independence word problems, in saved order with
// their defaults: the set holds them as its saved copy and the panel as its
// live one.
struct MProbabilityIndependenceWordProblemsZPCOptionFields
{
    // m_nEvents and m_nNumSimpleEvents: the first, the second or either
    // (drawn per problem, 50 % each).
    enum Events { IndependentOnly = 0, DependentOnly = 1, EitherKind = 2 };
    enum SimpleEvents { TwoEvents = 0, MoreThanTwo = 1, EitherNumber = 2 };
    static constexpr int kChoiceCount = 3;

    int m_nEvents = EitherKind;
    int m_nNumSimpleEvents = TwoEvents;
    // What is asked: probabilitywords::Asked.
    int m_nComplexity = 0;
};

struct MProbabilityIndependenceWordProblemsZPCOptionValues : public virtual MStandardOptionValues,
                                                             public MProbabilityIndependenceWordProblemsZPCOptionFields
{
};

// The options panel of the independence word problems: which kind of
// events, how many simple events, and whether the student decides the
// kind, finds the probability, or both. No control enables another.
class MProbabilityIndependenceWordProblemsZPCOptions
    : public MStandardQueryOptions,
      public MProbabilityIndependenceWordProblemsZPCOptionValues,
      public panelframe::FormPanel<MProbabilityIndependenceWordProblemsZPCOptions>
{
    Q_OBJECT

public:
    using Values = MProbabilityIndependenceWordProblemsZPCOptionValues;

    explicit MProbabilityIndependenceWordProblemsZPCOptions(QWidget* parent = nullptr);
    ~MProbabilityIndependenceWordProblemsZPCOptions() override;

    void exchangeData(MDataExchange& dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

private:
    static void buildOvForm(OvForm& form);
};
