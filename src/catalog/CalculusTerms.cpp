/*
 * Builds random functions in layers: a coefficient and an exponent are drawn and joined into one
 * term, and terms are then ordered and summed. randomTermsExpression draws the exponent before the
 * coefficient, and the linear and quadratic builders call it once per term before handing their
 * array to combineTerms. No state is kept here between calls; what ties them together is the
 * sequence of random draws, so moving, adding or skipping a draw changes the terms that come after
 * it.
 */
#include "catalog/CalculusTerms.h"

#include "catalog/CalculusBuilderSupport.h"

#include "core/ExpressionBuilders.h"
#include "core/NumericUtilities.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"

#include <vector>

using namespace CalculusBuilderSupport;

namespace {

constexpr const char* kCoefficientLetters = "abc";
constexpr int kDecimalPlaces = 2;
constexpr int kFavourPositivePercent = 50;
constexpr int kConstantTermPercent = 75;
constexpr int kQuadraticWithLinearTerm = 3;
constexpr char kEveryVariableFocus = '0';

double orderKeyOf(const MExpression& term, int keyOption)
{
    double key = 0.0;
    term.orderKey(key, keyOption, kEveryVariableFocus);
    return key;
}

// A pair (numerator, denominator) drawn by `draw` until isRejectedFraction
// lets it pass.
template<typename Draw>
bool drawAcceptedFraction(Draw draw, int& numerator, int& denominator)
{
    // The bound turns a range without an accepted pair into a failure. The last rejected pair is
    // then still in numerator and denominator, so callers must test the result before using them.
    for (int round = 0; round < kMaxBuilderRedraws; ++round) {
        draw(numerator, denominator);
        if (!isRejectedFraction(integer(numerator), integer(denominator)))
            return true;
    }
    return false;
}

// The root pair of a range [.., hi] with hi above 3: the index in
// (hi/2, hi] first, then the power in [1, hi/2].
bool drawRootPair(int hi, int& power, int& index)
{
    // With hi = 7 the index comes from 4 to 7 and the power from 1 to 3, so the power stays below
    // the index and the fraction below 1; a pair such as 2/4 is rejected and both are drawn again.
    const int half = hi / 2;
    return drawAcceptedFraction(
        [half, hi](int& n, int& d) {
            d = randomIntInRange(half + 1, hi, true);
            n = randomIntInRange(1, half, true);
        },
        power, index);
}

// n/d + 1 simplified; the fraction itself stays a quotient node up to the
// simplification.
MExpression onePlus(int numerator, int denominator)
{
    MExpression e = quotientOf(numerator, denominator) + integer(1);
    e.simplify(MExpression::CommandSimplify);
    return e;
}

MExpression letterMultiple(int lo, int hi, int command)
{
    const int k = randomIntInRange(lo, hi, true);
    MExpression letter;
    randomVariable(letter, kCoefficientLetters);
    MExpression product = integer(k) * letter;
    product.simplify(command);
    return product;
}

} // namespace

bool randomCoefficient(int kind, int lo, int hi, MExpression& out)
{
    switch (kind) {
    // When the range straddles 0, half the draws are taken from the positive part alone and the
    // rest from the whole range, so in [-5, 5] about three in four results are positive.
    case CoefficientInteger:
        if (lo < 0 && hi > 0 && percentChance(kFavourPositivePercent))
            out = integer(randomIntInRange(1, hi, true));
        else
            out = integer(randomIntInRange(lo, hi, true));
        return true;
    case CoefficientFraction:
        for (int round = 0; round < kMaxBuilderRedraws; ++round) {
            const int n = randomIntInRange(lo, hi, true);
            const int d = randomIntInRange(lo, hi, true);
            MExpression q = quotientOf(n, d);
            // Simplifying comes before the test, so 6/3 is seen as 2 and redrawn while 6/4 passes
            // as 3/2. With hi = 1 whole numbers are let through, since a range like [1, 1] offers
            // nothing else.
            q.simplify(MExpression::CommandSimplest);
            // A zero denominator (range [0, 0]) is no fraction either.
            if (q.isValid() && (hi == 1 || !q.isInteger())) {
                out = std::move(q);
                return true;
            }
        }
        return failBuild(out);
    case CoefficientDecimal:
        randomNumberExpression(out, lo, hi, RandomDecimal, true, 0, 0, kDecimalPlaces);
        return out.isValid();
    case CoefficientSquareRoot:
        for (int round = 0; round < kMaxBuilderRedraws; ++round) {
            const int k = randomIntInRange(1, hi, false);
            // 1 and numbers with a square factor are redrawn: 12 contains 4 and fails, 6 passes.
            // The lower bound lo plays no part.
            if (k > 1 && squareFactor(k) == 1) {
                out = MExpression::root(integer(2), integer(k));
                return true;
            }
        }
        return failBuild(out);
    case CoefficientLetter:
        out = letterMultiple(lo, hi, MExpression::CommandSimplify);
        return true;
    default:
        out = integer(randomIntInRange(lo, hi, true));
        return true;
    }
}

// rootIndex is written for ExponentRoot alone; with the other kinds it keeps whatever the caller
// put there.
bool randomExponent(int kind, int lo, int hi, MExpression& exponent, MExpression& rootIndex)
{
    int n = 0;
    int d = 0;
    switch (kind) {
    case ExponentInteger:
    case ExponentDenominator:
        exponent = integer(randomIntInRange(lo, hi, false));
        return true;
    case ExponentNegative:
        exponent = integer(-randomIntInRange(lo, hi, false));
        return true;
    case ExponentFraction:
        // A range of one value is a code for a fixed fraction, reached without a random draw: 7
        // gives 2/3, 4 gives 1/4, and values not listed give 1/2.
        if (lo == hi) {
            switch (hi) {
            case 3: exponent = quotientOf(1, 3); break;
            case 4: exponent = quotientOf(1, 4); break;
            case 5: exponent = quotientOf(1, 5); break;
            case 6: exponent = quotientOf(1, 6); break;
            case 7: exponent = quotientOf(2, 3); break;
            default: exponent = quotientOf(1, 2); break;
            }
            return true;
        }
        if (!drawAcceptedFraction(
                [lo, hi](int& num, int& den) {
                    num = randomIntInRange(lo, hi, true);
                    den = randomIntInRange(lo + 1, hi, true);
                },
                n, d))
            return failBuild(exponent);
        exponent = quotientOf(n, d);
        return true;
    case ExponentRoot:
        if (lo == hi) {
            // A single value picks the root itself: 4 gives the fourth root of x, and values
            // outside 3 to 6 give the square root.
            exponent = integer(1);
            rootIndex = integer(hi >= 3 && hi <= 6 ? hi : 2);
            return true;
        }
        if (hi == 2) {
            n = 1;
            d = 2;
        } else if (hi == 3) {
            n = 1;
            d = percentChance(50) ? 2 : 3;
        } else if (!drawRootPair(hi, n, d)) {
            return failBuild(exponent);
        }
        exponent = integer(n);
        rootIndex = integer(d);
        return true;
    case ExponentNone:
        exponent = integer(0);
        return true;
    case ExponentLetter:
        exponent = letterMultiple(lo, hi, MExpression::CommandSimplest);
        return true;
    case ExponentMixedFraction:
        if (!drawAcceptedFraction(
                [hi](int& num, int& den) {
                    num = randomIntInRange(1, hi, true);
                    den = randomIntInRange(2, hi, true);
                },
                n, d))
            return failBuild(exponent);
        exponent = onePlus(n, d);
        return true;
    case ExponentMixedRootPower:
        if (hi == 2) {
            n = 1;
            d = 2;
        } else if (hi == 3) {
            n = 1;
            d = percentChance(50) ? 2 : 3;
        } else if (!drawRootPair(hi, n, d)) {
            return failBuild(exponent);
        }
        exponent = onePlus(n, d);
        return true;
    default:
        return false;
    }
}

bool isRejectedFraction(const MExpression& numerator, const MExpression& denominator)
{
    int n = 0;
    int d = 0;
    numerator.leadingInteger(n);
    denominator.leadingInteger(d);
    const double numeratorKey = orderKeyOf(numerator, 0);
    const double denominatorKey = orderKeyOf(denominator, 0);
    // A zero denominator would make the exponent undefined.
    if (d == 0 && denominatorKey == 0.0)
        return true;
    // The key test limits this to constants: a denominator with leading integer 1 but a non-zero
    // key is not turned down here.
    if ((d == 1 || d == -1) && denominatorKey == 0.0)
        return true;
    if (n == d && numeratorKey == denominatorKey)
        return true;
    return gcd(n, d) != 1;
}

bool randomTermsExpression(int exponentKind, int coefficientKind, int lo, int hi, int cLo, int cHi,
                           const MExpression& x, MExpression& out)
{
    MExpression e;
    MExpression r;
    if (!randomExponent(exponentKind, lo, hi, e, r))
        return failBuild(out);
    MExpression c;
    if (!randomCoefficient(coefficientKind, cLo, cHi, c))
        return failBuild(out);

    switch (exponentKind) {
    case ExponentInteger: {
        MExpression p = x ^ e;
        p.simplify(MExpression::CommandSimplify);
        // The kinds are read after the power was simplified, since that can change p. Two plain
        // terms get the full simplification; with other factors the product is only arranged.
        const bool twoTerms = c.kind() == ExpressionTerm && p.kind() == ExpressionTerm;
        out = c * p;
        out.simplify(twoTerms ? MExpression::CommandSimplify : MExpression::CommandArrangeProducts);
        break;
    }
    case ExponentDenominator:
        out = c / (x ^ e);
        out.simplify(MExpression::CommandSimplify);
        break;
    case ExponentRoot:
        // An exponent of 1 is left out of the radicand, so the root pair 1/3 gives root(3, x) and
        // not root(3, x^1).
        out = c * MExpression::root(r, e.equalsInteger(1) ? x : (x ^ e));
        out.simplify(MExpression::CommandArrangeProducts);
        break;
    case ExponentNone:
        out = std::move(c);
        break;
    default:
        out = c * (x ^ e);
        out.simplify(MExpression::CommandArrangeProducts);
        break;
    }
    return out.isValid();
}

bool combineTerms(MExpression* terms, MExpression& out, int& count, int keyOption)
{
    if (terms == nullptr || count < 1)
        return false;

    std::vector<double> keys(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        keys[size_t(i)] = orderKeyOf(terms[i], keyOption);

    // Selection by exchange: every later term with a greater key than the
    // best so far trades places with position i at once.
    for (int i = 0; i + 1 < count; ++i) {
        // The exchange is not stable, and that decides which of two terms of equal degree survives
        // below: keys 0, 0, 1 for A, B, C end as C, B, A, so B is kept and A dropped.
        for (int j = i + 1; j < count; ++j) {
            if (keys[size_t(j)] > keys[size_t(i)]) {
                std::swap(terms[i], terms[j]);
                std::swap(keys[size_t(i)], keys[size_t(j)]);
            }
        }
    }

    std::vector<const MExpression*> kept{&terms[0]};
    double previousKey = keys[0];
    for (int i = 1; i < count; ++i) {
        const double key = keys[size_t(i)];
        const bool sameDegree = nearlyEqual(key, previousKey, kStandardToleranceFactor);
        // Moves on even when the term is dropped, so each term is compared with its direct
        // neighbour in the sorted order, not with the last one kept.
        previousKey = key;
        if (sameDegree || terms[i].equalsInteger(0))
            continue;
        kept.push_back(&terms[i]);
    }

    if (kept.size() == 1) {
        out = *kept[0];
    } else {
        MExpression sum(ExpressionSum, new MExpression(*kept[0]), new MExpression(*kept[1]));
        for (size_t i = 2; i < kept.size(); ++i)
            sum.appendChild(new MExpression(*kept[i]));
        out = std::move(sum);
    }
    count = int(kept.size());
    return true;
}

bool randomTermsFunction(const MExpression& x, int a, int b, int c, int d, MExpression& out, bool forceConstant)
{
    MExpression terms[2];
    int count = 1;
    if (!randomTermsExpression(ExponentInteger, CoefficientInteger, 1, 1, a, b, x, terms[0]))
        return failBuild(out);
    // The chance is tested first, so its draw is used up even when forceConstant is set; turning
    // the operands round would shift the later draws.
    if (percentChance(kConstantTermPercent) || forceConstant) {
        if (!randomTermsExpression(ExponentNone, CoefficientInteger, 0, 0, c, d, x, terms[1]))
            return failBuild(out);
        if (!terms[1].equalsInteger(0))
            count = 2;
    }
    return combineTerms(terms, out, count, 0);
}

bool randomCalculusFunction(const MExpression& x, int a, int b, int c, int d, MExpression& out, int shape)
{
    MExpression terms[3];
    int count = 0;
    if (!randomTermsExpression(ExponentInteger, CoefficientInteger, 2, 2, a, b, x, terms[count++]))
        return failBuild(out);
    // After the first term, count advances only past a non-zero one. With shape 3 and c = d = 0
    // the linear term comes out 0, its slot is written again by the constant, which is 0 too, and
    // k·x² is left alone.
    if (shape == kQuadraticWithLinearTerm) {
        if (!randomTermsExpression(ExponentInteger, CoefficientInteger, 1, 1, c, d, x, terms[count]))
            return failBuild(out);
        if (!terms[count].equalsInteger(0))
            ++count;
    }
    if (!randomTermsExpression(ExponentNone, CoefficientInteger, 0, 0, c, d, x, terms[count]))
        return failBuild(out);
    if (!terms[count].equalsInteger(0))
        ++count;
    return combineTerms(terms, out, count, 0);
}
