#pragma once

#include "math/expression/MExpression.h"
#include "questiontypes/limits/LimitGenerator.h"
#include "questiontypes/limits/MLimitsBasicZPCOptions.h"

#include <cstdint>
#include <memory>

// Limits by direct evaluation: lim (x -> a) f(x) of a function defined at
// a (constant, linear, quadratic or cubic, radical, rational or
// trigonometric), whose limit is f(a); optionally with a plane to sketch
// on or the function's graph.
class MLimitsBasicZPCGenerator
    : public LimitGenerator<MLimitsBasicZPCGenerator, MLimitsBasicZPCOptions, 1>
{
    DECLARE_RUNTIME_CLASS(MLimitsBasicZPCGenerator)

public:
    using Values = MLimitsBasicZPCOptionValues;

    static constexpr int kTypeCode = 517;
    // The bound of the random points.
    static constexpr limitquestions::BoundRange kBoundRange = limitquestions::kPointBounds;
    // No limit asked about lies further than this from 0.
    static constexpr int kLargestLimit = 7;
    // Bounds of the loops that draw until something suits: points and
    // functions per question, candidates per wrong choice.
    static constexpr int kMaxDraws = 200;
    static constexpr int kMaxCandidates = 200;

    // The function kinds, in the order of their flags; the square root is
    // the second radical form.
    enum Kind : int {
        KindConstant = 0,
        KindLinear = 1,
        KindPolynomial = 2,
        KindCubeRoot = 3,
        KindRational = 4,
        KindTrig = 5,
        KindSquareRoot = 13,
    };

    MLimitsBasicZPCGenerator();
    ~MLimitsBasicZPCGenerator() override;

    // The record (LimitGenerator): base record, int32 schema 1, then two
    // ints, the bound text and nine ints, the function-graph flag last.
    // Every flag is 0 or 1 (Values::kFields); a bound text reading outside [1, 20] is
    // replaced by the clamped bound.

    // One drawn problem: the kind, the point, the function and its value
    // there.
    struct Problem
    {
        int kind = KindConstant;
        int degree = 0;
        MExpression x;
        MExpression a;
        MExpression f;
        MExpression limit;
    };
    // A problem of the kind, within the live options; false when the
    // bounded draws found none with a limit of at most 7 in size.
    bool drawProblem(int kind, Problem& problem) const;

protected:
    std::unique_ptr<MExpQuestion> buildQuestion() override;

private:
    bool buildFunction(Problem& problem) const;
    MExpression wrongCandidate(const Problem& problem) const;
};
