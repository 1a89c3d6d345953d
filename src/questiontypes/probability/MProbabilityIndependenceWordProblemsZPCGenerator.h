#pragma once

#include "questiontypes/probability/MProbabilityIndependenceWordProblemsZPCOptions.h"
#include "questiontypes/probability/WordProblemOptionsGenerator.h"

// Independent and dependent events, word problems: coins flipped, dice
// rolled, spinners spun, and marbles, fruit, coins, drinks, shirts,
// chocolates, students, cards and socks picked one after another, with or
// without putting them back. The student decides whether the events are
// independent, finds the probability of the compound event, or both. Wrong
// answers are the answers of other whole problems.
class MProbabilityIndependenceWordProblemsZPCGenerator
    : public WordProblemOptionsGenerator<MProbabilityIndependenceWordProblemsZPCGenerator,
                                         MProbabilityIndependenceWordProblemsZPCOptions,
                                         MProbabilityIndependenceWordProblemsZPCOptionFields>,
      public MProbabilityIndependenceWordProblemsZPCOptionFields
{
    DECLARE_RUNTIME_CLASS(MProbabilityIndependenceWordProblemsZPCGenerator)

public:
    using Options = MProbabilityIndependenceWordProblemsZPCOptions;
    using Fields = MProbabilityIndependenceWordProblemsZPCOptionFields;

    static constexpr int kTypeCode = 569;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kSpacing = 800;

    MProbabilityIndependenceWordProblemsZPCGenerator();
    ~MProbabilityIndependenceWordProblemsZPCGenerator() override;

    // Record (WordProblemOptionsGenerator): base record; int32 schema 1;
    // int32 multiple-choice flag; int32 events;
    // int32 number of simple events; int32 complexity. Loading refuses a
    // newer schema; a value outside its choices (a damaged record) takes the
    // value a new set starts with, so that every question asks something.

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;
};
