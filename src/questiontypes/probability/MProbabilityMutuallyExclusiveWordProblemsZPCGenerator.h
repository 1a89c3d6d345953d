#pragma once

#include "questiontypes/probability/MProbabilityMutuallyExclusiveWordProblemsZPCOptions.h"
#include "questiontypes/probability/WordProblemOptionsGenerator.h"

// Mutually exclusive events, word problems: one random pick (a die, a
// spinner, numbered balls, magazine pages, marbles, shirts, fruit, coins,
// chocolates, drinks, kittens) and two events in its last sentence. The
// student decides whether they are mutually exclusive, finds the
// probability that one or the other happens, or both. Wrong answers are the
// answers of other whole problems.
class MProbabilityMutuallyExclusiveWordProblemsZPCGenerator
    : public WordProblemOptionsGenerator<MProbabilityMutuallyExclusiveWordProblemsZPCGenerator,
                                         MProbabilityMutuallyExclusiveWordProblemsZPCOptions,
                                         MProbabilityMutuallyExclusiveWordProblemsZPCOptionFields>,
      public MProbabilityMutuallyExclusiveWordProblemsZPCOptionFields
{
    DECLARE_RUNTIME_CLASS(MProbabilityMutuallyExclusiveWordProblemsZPCGenerator)

public:
    using Options = MProbabilityMutuallyExclusiveWordProblemsZPCOptions;
    using Fields = MProbabilityMutuallyExclusiveWordProblemsZPCOptionFields;

    static constexpr int kTypeCode = 571;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kSpacing = 800;

    MProbabilityMutuallyExclusiveWordProblemsZPCGenerator();
    ~MProbabilityMutuallyExclusiveWordProblemsZPCGenerator() override;

    // Record (WordProblemOptionsGenerator): base record; int32 schema 1;
    // int32 multiple-choice flag; int32 events;
    // int32 complexity. Loading refuses a newer schema; a value outside its
    // choices (a damaged record) takes the value a new set starts with.

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;
};
