#pragma once

#include "math/expression/MExpression.h"
#include "questiontypes/limits/DiscontinuityLimitParts.h"
#include "questiontypes/limits/LimitGenerator.h"
#include "questiontypes/limits/MLimitsAtVerticalAsymptotesZPCOptions.h"

#include <cstdint>
#include <memory>

// Limits at a vertical asymptote: one- and two-sided limits of rational
// and trigonometric functions, answered by infinity, minus infinity or
// "Does not exist.", mixed with distractors where the limit exists (the
// hole of a rational function that also has an asymptote, a point where a
// trigonometric function is defined), with an optional plane to sketch on
// or showing the function.
class MLimitsAtVerticalAsymptotesZPCGenerator
    : public LimitGenerator<MLimitsAtVerticalAsymptotesZPCGenerator, MLimitsAtVerticalAsymptotesZPCOptions, 2>
{
    DECLARE_RUNTIME_CLASS(MLimitsAtVerticalAsymptotesZPCGenerator)

public:
    using Values = MLimitsAtVerticalAsymptotesZPCOptionValues;

    static constexpr int kTypeCode = 520;
    // The bound of the coefficients.
    static constexpr limitquestions::BoundRange kBoundRange = discontinuitylimits::kCoefficientLimits;

    enum Kind : int { KindRational = 0, KindTrigonometric = 1 };

    MLimitsAtVerticalAsymptotesZPCGenerator();
    ~MLimitsAtVerticalAsymptotesZPCGenerator() override;

    // The record (LimitGenerator): base record, int32 schema 2, then two ints, the
    // coefficient-limit text, six ints and last the function-graph flag.
    // Schema 1 records lack that flag and take the blank-graph flag for it.
    // Every int lies in its row's range, Values::kFields (the reserved int may hold
    // anything); a coefficient limit outside 1 to 7 is clamped into it.

    struct Problem
    {
        int kind = KindRational;
        bool distractor = false;
        int side = 0;
        int form = 0;             // the rational form drawn
        MExpression variable;
        MExpression point;        // a
        MExpression function;     // f
        MExpression limit;        // A, settled
        int centreY = 0;          // the plane's middle height (rational form 7)
    };
    // The kind the options draw (rational when neither is on).
    int drawKind() const;
    bool buildRational(Problem& problem) const;
    bool buildTrigonometric(Problem& problem) const;
    void buildGraph(const Problem& problem, MExpQuestion& question) const;
    // The candidate of one attempt (counted from 1) for a wrong choice.
    static MExpression wrongCandidate(const Problem& problem, int attempt);

protected:
    std::unique_ptr<MExpQuestion> buildQuestion() override;

private:
};
