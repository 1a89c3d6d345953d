#pragma once

#include "math/expression/MExpression.h"
#include "questiontypes/calculus/CalculusRecordGenerator.h"
#include "questiontypes/calculus/MDifferentiationDefinitionZPCOptions.h"

#include <cstdint>
#include <memory>

class MMathList;

// Derivatives found with the limit definition: a linear function, a
// quadratic with or without a linear term, the square root of a linear
// function or a constant over a linear function, written y = ... or
// f(x) = ...; the answer is the whole derivative function, dy/dx = ... or
// f'(x) = .... The wrong choices are the function differentiated with the
// engine's distractor codes.
class MDifferentiationDefinitionZPCGenerator
    : public CalculusRecordGenerator<MDifferentiationDefinitionZPCGenerator, MDifferentiationDefinitionZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MDifferentiationDefinitionZPCGenerator)

public:
    using Values = MDifferentiationDefinitionZPCOptionValues;

    static constexpr int kTypeCode = 524;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kFreeResponseMargin = 1000;

    MDifferentiationDefinitionZPCGenerator();
    ~MDifferentiationDefinitionZPCGenerator() override;

    // The record (CalculusRecordGenerator): base record, int32 schema 1, then
    // the eight declared option ints (Values::kFields). A record is refused,
    // changing nothing, when an int is out of its range: the answer format
    // and the kind flags 0 or 1, the notation 0 to 2. The given-variable
    // flag counts as set when non-zero, so any value is kept.

    // The function of one question and its derivative.
    struct Problem
    {
        bool lagrange = false;
        int kind = Values::KindLinear;
        MExpression variable;
        MExpression function;
        MExpression derivative; // simplified as the answer shows it
    };

    // The notation, kind and function the options ask for; false when the
    // builder gave up on the function.
    bool drawProblem(Problem& problem) const;
    // The function differentiated with the distractor code (0: truly) and
    // simplified as answers are.
    static MExpression derivativeWithCode(const Problem& problem, int code);
    // dy/dx = right or f'(x) = right, as the problem's notation asks.
    static MMathList answerLine(const Problem& problem, const MExpression& right);
    // The directions the options ask for.
    static const char* directionsFor(const Values& values);
    // The distractor codes the last question built tried for its wrong
    // choices.
    int lastCodesTried() const { return m_lastCodesTried; }

protected:
    std::unique_ptr<MExpQuestion> buildQuestion() override;

private:

    int m_lastCodesTried = 0;
};
