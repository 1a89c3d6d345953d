#pragma once

#include "math/expression/MExpression.h"
#include "questiontypes/calculus/CalculusRecordGenerator.h"
#include "questiontypes/calculus/MIntegrationIndefiniteZPCOptions.h"

#include <array>
#include <cstdint>
#include <memory>

class MMathList;

// Indefinite integrals of one to three power terms in x. The answer is
// drawn first, term by term, and differentiated into the integrand; the
// wrong choices are the answer differentiated again with the engine's
// distractor codes, each followed by " + C".
class MIntegrationIndefiniteZPCGenerator
    : public CalculusRecordGenerator<MIntegrationIndefiniteZPCGenerator, MIntegrationIndefiniteZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MIntegrationIndefiniteZPCGenerator)

public:
    using Values = MIntegrationIndefiniteZPCOptionValues;

    static constexpr int kTypeCode = 529;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kFreeResponseMargin = 1000;
    // The bound text must be a whole number in this range. From 4 on,
    // three terms of any one kind have three different exponents to take
    // (negative exponents draw from 1 .. M - 1, small fractions from the
    // halves of 1 .. M); up to 99 the exponents and coefficients stay
    // small enough to print.
    static constexpr int kLowestMaxValue = 4;
    static constexpr int kHighestMaxValue = 99;
    // Bounds of the loops that draw until something suits: whole questions
    // per generateQuestion, build attempts of one integrand (the rewriting
    // windows can refuse many), draws of one term whose degree clashes.
    static constexpr int kMaxQuestionAttempts = 10;
    static constexpr int kMaxBuildAttempts = 200;
    static constexpr int kMaxTermDraws = 100;

    MIntegrationIndefiniteZPCGenerator();
    ~MIntegrationIndefiniteZPCGenerator() override;

    // The record (CalculusRecordGenerator): base record, int32 schema 1, the
    // multiple-choice int, the bound text, then eight ints (Values::kFields,
    // Values::texts()).
    std::unique_ptr<MExpQuestion> generateQuestion() override;

    // False, changing nothing, when a value is out of its range: the bound
    // text a whole number from kLowestMaxValue to kHighestMaxValue, the
    // complexity 0 to 3, the rewriting 0 to 2, the other flags 0 or 1 (the
    // reserved int may hold anything).
    static bool optionsAreValid(const Values& values);

    // One integrand and its antiderivative.
    struct Problem
    {
        int termCount = 1;
        bool rationalTerm = false;
        MExpression variable;
        MExpression antiderivative; // as the answer shows it, without C
        MExpression integrand;
    };
    // What the last generateQuestion took: build attempts of the integrand
    // of the question it returned, and distractor codes it tried.
    struct Effort
    {
        int buildAttempts = 0;
        int codesTried = 0;
    };

    // The integrand and antiderivative of a new question; false when the
    // bounded attempts found none. `attempts` receives the attempts used.
    bool drawProblem(Problem& problem, int* attempts = nullptr) const;
    // "F + C", or "C" alone for F = 0.
    static MMathList withConstant(const MExpression& antiderivative);
    // The antiderivative differentiated with a distractor code and put in
    // the answer's form.
    static MExpression wrongAntiderivative(const Problem& problem, int code);
    const Effort& lastEffort() const { return m_lastEffort; }

protected:
    std::unique_ptr<MExpQuestion> buildQuestion() override;

private:
    // One build attempt: the terms, their order and the rewriting; false
    // to start again.
    bool tryBuild(Problem& problem) const;
    Effort m_lastEffort;
};
