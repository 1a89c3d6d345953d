#pragma once

#include "math/display/MPiecewiseFunction.h"
#include "math/expression/MExpression.h"
#include "questiontypes/limits/DiscontinuityLimitParts.h"
#include "questiontypes/limits/LimitGenerator.h"
#include "questiontypes/limits/MLimitsAtKinksJumpsZPCOptions.h"

#include <cstdint>
#include <memory>

// Limits at a jump or a kink: one- and two-sided limits of absolute-value
// quotients, two-piece functions, the greatest integer of a line and
// e^(1/(x - a)) quotients, answered by a number or "Does not exist.", with
// an optional plane to sketch on or showing the function.
class MLimitsAtKinksJumpsZPCGenerator
    : public LimitGenerator<MLimitsAtKinksJumpsZPCGenerator, MLimitsAtKinksJumpsZPCOptions, 2>
{
    DECLARE_RUNTIME_CLASS(MLimitsAtKinksJumpsZPCGenerator)

public:
    using Values = MLimitsAtKinksJumpsZPCOptionValues;

    static constexpr int kTypeCode = 518;
    // The bound of the coefficients.
    static constexpr limitquestions::BoundRange kBoundRange = discontinuitylimits::kCoefficientLimits;

    // The function kinds a question is drawn as.
    enum Kind : int { KindAbsoluteValue = 0, KindGreatestInteger = 1, KindPiecewise = 2, KindExponential = 4 };

    MLimitsAtKinksJumpsZPCGenerator();
    ~MLimitsAtKinksJumpsZPCGenerator() override;

    // The record (LimitGenerator): base record, int32 schema 2, then two ints, the
    // coefficient-limit text, eight ints and last the function-graph flag.
    // Schema 1 records lack that flag and take the blank-graph flag for it.
    // Every int lies in its row's range, Values::kFields (the reserved int may hold
    // anything); a coefficient limit outside 1 to 7 is clamped into it.

    // One problem: the function, where and from which side its limit is
    // taken, and the limit (the simplified 1/0, invalid, when it does not
    // exist).
    struct Problem
    {
        int kind = KindAbsoluteValue;
        int side = 0;
        MExpression variable;
        MExpression point;            // a
        MExpression function;         // f, or f(x) for the piecewise kind
        MPiecewiseFunction piecewise; // the piecewise kind's pieces
        MExpression limit;            // A
        MExpression left;             // L and R: they centre the plane
        MExpression right;
    };
    // The kind the options draw (absolute value when none is on).
    int drawKind() const;
    // The problem of a kind at the point; false when a bounded draw gave up.
    bool buildProblem(int kind, Problem& problem) const;
    void buildGraph(const Problem& problem, MExpQuestion& question) const;
    MMathList buildPrompt(const Problem& problem) const;
    // The candidate of one attempt (counted from 1) for a wrong choice.
    MExpression wrongCandidate(const Problem& problem, int attempt) const;

protected:
    std::unique_ptr<MExpQuestion> buildQuestion() override;
    // Asking for kinks clears the greatest-integer and exponential flags,
    // as the panel does.
    void repairOptions(Values& values) const override;

private:
    bool buildAbsoluteValue(Problem& problem) const;
    bool buildGreatestInteger(Problem& problem) const;
    bool buildPiecewise(Problem& problem) const;
    void buildExponential(Problem& problem) const;
    // Kink: taken where the function is continuous but turns.
    bool drawKink(int eitherPercent) const;
};
