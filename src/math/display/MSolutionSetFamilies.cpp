// One-parameter families of solutions (pi/6 + 2 pi n): which solutions
// another one already covers, and the members that lie inside an interval.

#include "math/display/MSolutionSet.h"

#include "core/NumericUtilities.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Tolerance of the interval bounds and of a vanishing step.
constexpr double kRangeToleranceFactor = 4.0;

// A family split into its constant part and its step (the rest with the
// parameter set to 1), both simplified.
struct FamilyParts
{
    MExpression constant;
    MExpression step;
};

FamilyParts familyParts(const MExpression& x)
{
    FamilyParts parts;
    // The values at 0 and 1 of the parameter, so that a family the solver
    // leaves as one quotient, (90n + 45)/2, splits as 45/2 + 45n does.
    x.substituteSoleVariable(parts.constant, MExpression(0));
    MExpression atOne;
    x.substituteSoleVariable(atOne, MExpression(1));
    parts.step = atOne - parts.constant;
    parts.constant.simplify(MExpression::CommandSimplify);
    parts.step.simplify(MExpression::CommandSimplify);
    return parts;
}

MExpression simplifiedQuotient(const MExpression& numerator, const MExpression& denominator)
{
    MExpression q = numerator / denominator;
    q.simplify(MExpression::CommandSimplify);
    return q;
}

} // namespace

bool isValueInRange(double value, double lo, bool loInclusive, double hi, bool hiInclusive)
{
    // A value within the tolerance of a bound sits on it: inside only when
    // that bound is inclusive.
    const bool aboveLow = nearlyEqual(value, lo, kRangeToleranceFactor) ? loInclusive : value > lo;
    const bool belowHigh = nearlyEqual(value, hi, kRangeToleranceFactor) ? hiInclusive : value < hi;
    return aboveLow && belowHigh;
}

bool MSolutionSet::isCoveredBy(const MExpression& u, const MExpression& v)
{
    const FamilyParts pu = familyParts(u);
    const FamilyParts pv = familyParts(v);
    const MExpression zero(0);
    const bool vStepZero = pv.step == zero;
    if (pu.step == zero && vStepZero)
        return pu.constant == pv.constant;
    if (vStepZero)
        return false;
    // u's constant must be a member of v, and u's step a multiple of v's.
    return simplifiedQuotient(pu.constant - pv.constant, pv.step).isInteger()
        && simplifiedQuotient(pu.step, pv.step).isInteger();
}

void MSolutionSet::removeRedundant()
{
    int j = 0;
    while (SolutionNode* candidate = nodeAt(j)) {
        bool covered = false;
        for (SolutionNode* other = m_solutions; other && !covered; other = other->next) {
            if (other != candidate)
                covered = isCoveredBy(candidate->value, other->value);
        }
        if (covered) {
            m_cursor = candidate;
            removeCurrent();
        } else {
            ++j;
        }
    }
}

MSolutionSet::FamilyRange MSolutionSet::familyValuesInRange(const MExpression& solution, double lo,
                                                            bool loInclusive, double hi, bool hiInclusive,
                                                            MSolutionSet& working)
{
    const int variables = solution.variableCount(1, 1);
    if (variables > 1)
        return FamilySkipped;
    working.clear();

    double value = 0.0;
    if (variables == 0) {
        if (solution.evaluate(&value) && isValueInRange(value, lo, loInclusive, hi, hiInclusive))
            working.addSolution(solution, 1);
        return FamilyGathered;
    }

    MExpression constant;
    solution.coefficientOf(constant, 0, true);
    double offset = 0.0;
    double step = 0.0;
    if (!constant.evaluate(&offset) || !(solution - constant).evaluateAtValue(1.0, step, 0)
        || nearlyEqual(step, 0.0, kRangeToleranceFactor))
        return FamilyGathered;

    const double g = (lo - offset) / step;
    const double h = (hi - offset) / step;
    const double first = std::floor(std::min(g, h));
    const double last = std::ceil(std::max(g, h));
    if (!std::isfinite(first) || !std::isfinite(last))
        return FamilyGathered;
    // Checked in doubles, before any conversion to int can overflow.
    // A parameter outside the int range cannot be written either.
    if (last - first >= kMaxFamilyMembers || first < double(std::numeric_limits<int>::min())
        || last > double(std::numeric_limits<int>::max()))
        return FamilyTooManyMembers;

    for (int i = static_cast<int>(first); i <= static_cast<int>(last); ++i) {
        MExpression member;
        solution.substituteSoleVariable(member, MExpression(i));
        if (member.evaluate(&value) && isValueInRange(value, lo, loInclusive, hi, hiInclusive)) {
            // A member is an answer: 30, not 30 + 360·0.
            member.simplify(MExpression::CommandSimplify);
            working.addSolution(member, 1);
        }
    }
    return FamilyGathered;
}

bool MSolutionSet::restrictInto(double lo, bool loInclusive, double hi, bool hiInclusive,
                                MSolutionSet& result) const
{
    if (m_kind == AllReals) {
        result.assign(*this);
        return true;
    }
    // Written so that a NaN bound fails too.
    if (m_kind != FiniteList || !(lo < hi))
        return false;

    MSolutionSet restricted;
    MSolutionSet working;
    for (const SolutionNode* node = m_solutions; node; node = node->next) {
        switch (familyValuesInRange(node->value, lo, loInclusive, hi, hiInclusive, working)) {
        case FamilyGathered:
            restricted.unite(working);
            break;
        case FamilySkipped:
            break;
        case FamilyTooManyMembers:
            return false;
        }
    }
    result.assign(restricted);
    return true;
}

bool MSolutionSet::restrictToInterval(double lo, bool loInclusive, double hi, bool hiInclusive)
{
    if (m_kind == AllReals)
        return true;
    MSolutionSet result;
    if (!restrictInto(lo, loInclusive, hi, hiInclusive, result))
        return false;
    assign(result);
    return true;
}

bool MSolutionSet::restrictToIntervalExpr(const MExpression& lower, bool loInclusive, const MExpression& upper,
                                          bool hiInclusive)
{
    double lo = 0.0;
    double hi = 0.0;
    if (!lower.evaluate(&lo) || !upper.evaluate(&hi))
        return false;
    return restrictToInterval(lo, loInclusive, hi, hiInclusive);
}
