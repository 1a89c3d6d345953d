#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

#include <array>
#include <cstddef>

class OvForm;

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

    // The saved fields in saved order, defined beside the panel's controls.
    static constexpr std::size_t kFieldCount = 3;
    static const optionfields::Table<MProbabilityIndependenceWordProblemsZPCOptionFields, kFieldCount> kFields;
};

struct MProbabilityIndependenceWordProblemsZPCOptionValues : public virtual MStandardOptionValues,
                                                             public MProbabilityIndependenceWordProblemsZPCOptionFields
{
};

// The options panel of the independence word problems: which kind of
// events, how many simple events, and whether the student decides the
// kind, finds the probability, or both. No control enables another.
class MProbabilityIndependenceWordProblemsZPCOptions
    : public DeclaredFieldsPanel<MProbabilityIndependenceWordProblemsZPCOptions,
                                 MProbabilityIndependenceWordProblemsZPCOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MProbabilityIndependenceWordProblemsZPCOptions(QWidget* parent = nullptr);
    ~MProbabilityIndependenceWordProblemsZPCOptions() override;


    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard, each setting every field; either kind of events throughout.
    static const std::array<MProbabilityIndependenceWordProblemsZPCOptionFields, 3> kPresets;

private:
    static void buildOvForm(OvForm& form);
};
