#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/PanelFrame.h"

// The saved options of the mutually-exclusive word problems, in saved order
// with their defaults.
struct MProbabilityMutuallyExclusiveWordProblemsZPCOptionFields
{
    // m_nEvents: exclusive events only, overlapping only, or either (drawn
    // per problem, 50 % each).
    enum Events { ExclusiveOnly = 0, OverlappingOnly = 1, EitherKind = 2 };
    static constexpr int kEventChoices = 3;

    int m_nEvents = EitherKind;
    // What is asked: probabilitywords::Asked.
    int m_nComplexity = 0;
};

struct MProbabilityMutuallyExclusiveWordProblemsZPCOptionValues
    : public virtual MStandardOptionValues,
      public MProbabilityMutuallyExclusiveWordProblemsZPCOptionFields
{
};

// The options panel of the mutually-exclusive word problems: which kind of
// events, and whether the student decides, finds the probability, or both.
// No control enables another.
class MProbabilityMutuallyExclusiveWordProblemsZPCOptions
    : public MStandardQueryOptions,
      public MProbabilityMutuallyExclusiveWordProblemsZPCOptionValues,
      public panelframe::FormPanel<MProbabilityMutuallyExclusiveWordProblemsZPCOptions>
{
    Q_OBJECT

public:
    using Values = MProbabilityMutuallyExclusiveWordProblemsZPCOptionValues;

    explicit MProbabilityMutuallyExclusiveWordProblemsZPCOptions(QWidget* parent = nullptr);
    ~MProbabilityMutuallyExclusiveWordProblemsZPCOptions() override;

    void exchangeData(MDataExchange& dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

private:
    static void buildOvForm(OvForm& form);
};
