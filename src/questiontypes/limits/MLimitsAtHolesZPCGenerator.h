#pragma once

#include "math/display/MPiecewiseFunction.h"
#include "math/expression/MExpression.h"
#include "questiontypes/limits/LimitGenerator.h"
#include "questiontypes/limits/MLimitsAtHolesZPCOptions.h"

#include <cstdint>
#include <memory>

// Limits at removable discontinuities: lim (x -> a) f(x) where direct
// substitution fails (0/0, or a piecewise function whose value at a is
// not its limit) while the limit exists: rational functions with a common
// factor, quotients with radicals, complex fractions, sin(x)/x forms and a
// displaced point.
class MLimitsAtHolesZPCGenerator : public LimitGenerator<MLimitsAtHolesZPCGenerator, MLimitsAtHolesZPCOptions, 2>
{
    DECLARE_RUNTIME_CLASS(MLimitsAtHolesZPCGenerator)

public:
    using Values = MLimitsAtHolesZPCOptionValues;

    static constexpr int kTypeCode = 519;
    // The bound of the random points.
    static constexpr limitquestions::BoundRange kBoundRange = limitquestions::kPointBounds;
    static constexpr int kLargestLimit = 7;
    static constexpr int kMaxDraws = 200;
    static constexpr int kMaxCandidates = 200;

    // The kinds, in the order of their flags, and the two second forms.
    enum Kind : int {
        KindPiecewise = 0,
        KindRational = 1,
        KindRadical = 2,
        KindComplexFraction = 3,
        KindTrigEasy = 4,
        KindTrigScaled = 5,
        KindTrigProducts = 6,
        KindRadicalAtSquare = 12,
        KindComplexFractionOverX = 13,
    };

    MLimitsAtHolesZPCGenerator();
    ~MLimitsAtHolesZPCGenerator() override;

    // The record (LimitGenerator): base record, int32 schema 2, then two
    // ints, the bound text and eleven ints, the function-graph flag last. A
    // schema-1 record lacks that flag and takes the blank-graph flag for
    // it. Every flag is 0 or 1 (Values::kFields); a bound text reading outside [1, 20] is
    // replaced by the clamped bound.

    // One drawn problem.
    struct Problem
    {
        int kind = KindPiecewise; // the kind drawn
        int form = 0;             // the form number k: the kind, 12 or 13
        int trigForm = 0;         // F of the trigonometric kinds
        int overDifference = 0;   // S: 1 for x over the complex fraction
        MExpression x;
        MExpression a;
        MExpression f;
        MExpression curve; // drawn instead of f when set
        MExpression limit;
        MPiecewiseFunction pieces;
    };
    // A problem of the kind within the live options; false when a bounded
    // draw gave up.
    bool drawProblem(int kind, Problem& problem) const;

protected:
    std::unique_ptr<MExpQuestion> buildQuestion() override;

private:
    bool buildPiecewise(Problem& problem, int n) const;
    bool buildRational(Problem& problem, int n) const;
    bool buildRadical(Problem& problem, int n) const;
    bool buildComplexFraction(Problem& problem, int n) const;
    bool buildTrigEasy(Problem& problem) const;
    bool buildTrigScaled(Problem& problem) const;
    bool buildTrigProducts(Problem& problem) const;
    void buildGraph(const Problem& problem, MExpQuestion& question) const;
    MExpression wrongCandidate(const Problem& problem) const;
};
