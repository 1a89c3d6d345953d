#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

#include <array>
#include <cstddef>

class OvForm;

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

    // The saved fields in saved order, defined beside the panel's controls.
    static constexpr std::size_t kFieldCount = 2;
    static const optionfields::Table<MProbabilityMutuallyExclusiveWordProblemsZPCOptionFields, kFieldCount> kFields;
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
    : public DeclaredFieldsPanel<MProbabilityMutuallyExclusiveWordProblemsZPCOptions,
                                 MProbabilityMutuallyExclusiveWordProblemsZPCOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MProbabilityMutuallyExclusiveWordProblemsZPCOptions(QWidget* parent = nullptr);
    ~MProbabilityMutuallyExclusiveWordProblemsZPCOptions() override;


    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard change only what is asked; either kind of events throughout.
    static const std::array<MProbabilityMutuallyExclusiveWordProblemsZPCOptionFields, 3> kPresets;

private:
    static void buildOvForm(OvForm& form);
};
