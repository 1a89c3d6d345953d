#pragma once

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "questiontypes/calculus/CalculusRecordGenerator.h"
#include "questiontypes/calculus/MIntegrationAreaByLimitsZPCOptions.h"

#include <cstdint>
#include <memory>

// Sums Σ f(x_k)·Δx from k = 1 to n for c·x, c·x², x³ (a constant added
// with two terms) over [a, b]: the sum in closed form in n, its limit as n
// goes to infinity, or the area by the limit of the upper (right-endpoint)
// or lower (left-endpoint) sums, with the work lines on request and a
// plane to sketch on or the function with its bars.
class MIntegrationAreaByLimitsZPCGenerator
    : public CalculusRecordGenerator<MIntegrationAreaByLimitsZPCGenerator, MIntegrationAreaByLimitsZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MIntegrationAreaByLimitsZPCGenerator)

public:
    using Values = MIntegrationAreaByLimitsZPCOptionValues;

    static constexpr int kTypeCode = 528;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kFreeResponseMargin = 1000;
    // Bounds of the loops that draw until something suits: intervals per
    // function, candidates per wrong choice.
    static constexpr int kMaxIntervalDraws = 200;
    static constexpr int kMaxCandidates = 200;

    enum Skill : int {
        SkillSum = 0,
        SkillLimit = 1,
        SkillUpperSum = 2,
        SkillLowerSum = 3,
        SkillArea = 4,
    };
    // The function kinds, as the draw among the enabled ones numbers them.
    enum FunctionKind : int {
        KindLinear = 0,
        KindQuadratic = 1,
        KindCubic = 2,
    };

    MIntegrationAreaByLimitsZPCGenerator();
    ~MIntegrationAreaByLimitsZPCGenerator() override;

    // The record (CalculusRecordGenerator): base record, int32 schema 1, then
    // the ten declared option ints (Values::kFields). A record is refused,
    // changing nothing, when a value is out of its range: the skill 0-4, the
    // number of terms and the start 0-2, every flag 0 or 1.

    static const char* directionsFor(int skill);

    // One drawn problem.
    struct Problem
    {
        int skill = SkillSum;
        // f = coefficient·x^power + constant.
        int coefficient = 1;
        int power = 1;
        int constant = 0;
        MExpression f;
        MExpression antiderivative;
        MExpression a;
        MExpression b;
    };
    // The sums of a problem: the summand t as built, d simplified, the
    // summand split into the standard sums (S1), those put in (S2) and the
    // closed form simplified (S3).
    struct Sums
    {
        MExpression t;
        MExpression d;
        MExpression s1;
        MExpression s2;
        MExpression s3;
    };

    // The function the live options allow, and its antiderivative.
    void drawFunction(Problem& problem) const;
    // f = coefficient·x^power + constant (no constant when 0) and its
    // antiderivative.
    static void setFunction(Problem& problem, int coefficient, int power, int constant);
    // An interval [a, b] whose right end keeps f on the plane; false when
    // the bounded draws found none. `rejected`, when given, counts the
    // draws refused.
    bool drawInterval(Problem& problem, int* rejected = nullptr) const;
    // The summand of the skill's sum and its closed forms; false when the
    // summand does not split into the standard sums.
    static bool buildSums(const Problem& problem, Sums& sums);
    // A summation Σ (k = 1 to n) of the summand, and its limit as n goes to
    // infinity.
    static MExpression summation(const MExpression& summand);
    static MExpression limitOfN(const MExpression& expression);

protected:
    std::unique_ptr<MExpQuestion> buildQuestion() override;

private:
    void attachGraphs(const Problem& problem, MExpQuestion& question) const;
    void updateDirections(MExpQuestion& question);
};
