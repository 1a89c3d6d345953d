/*
 * Draws random rational functions together with the value of a limit, and random two-piece
 * functions with a hole, a jump or a kink. For a rational function, buildRationalParts chooses
 * numerator, denominator and limit from the kind and the points p and q; randomRationalFunction
 * then simplifies the parts separately, may flip the sign and joins them. The piecewise builders
 * draw, evaluate at the given point and redraw until the values fit, up to kMaxBuilderRedraws
 * times. Unsuitable points and exhausted redraws come back as false or nullopt, which the caller
 * has to check before using the output.
 */
#include "catalog/RationalForms.h"

#include "catalog/CalculusBuilderSupport.h"

#include "catalog/CalculusTerms.h"
#include "catalog/SmallCalculusBuilders.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/display/MInequality.h"
#include "math/display/MMathList.h"
#include "math/display/MPiecewiseFunction.h"
#include "math/values/MMathObject.h"
#include "math/values/MVariablePower.h"

#include <cmath>

using namespace CalculusBuilderSupport;

namespace {

// Bounds for values at the point where the pieces split or the hole lies: the first two serve
// randomKinkPieces, the last randomFunctionWithHole.
constexpr double kLargestPieceValue = 7.0;
constexpr double kSmallestVisibleGap = 0.9;
constexpr double kLargestHoleValue = 4.0;

// Goes by the form of the top node, not by the value: 4/2 left as a quotient counts as a fraction.
bool isFraction(const MExpression& point)
{
    return point.kind() == ExpressionQuotient;
}

// x - p, written 2(x - p) for a fractional p.
MExpression linearFactor(const MExpression& x, const MExpression& p)
{
    // For p = 1/2 the doubled factor equals 2x - 1, with whole coefficients. Doubling clears
    // halves alone; a third would still leave a fraction.
    return isFraction(p) ? integer(2) * (x - p) : x - p;
}

MExpression doubledFactor(const MExpression& x, const MExpression& p)
{
    return integer(2) * (x - p);
}

// The signs are those of 1/(x - p): negative just left of p, positive just right of it. A caller
// whose function has the opposite signs passes the opposite side.
MExpression oneSidedInfinity(int side)
{
    if (side == LimitTwoSided)
        return nonexistentLimit();
    return side == LimitFromLeft ? -infinityExpression() : infinityExpression();
}

// -3 and 3 stand for the slopes -1/2 and 1/2.
MExpression slopeFrom(int drawn)
{
    if (drawn == -3)
        return quotientOf(-1, 2);
    if (drawn == 3)
        return quotientOf(1, 2);
    // A draw from -3 to 3 thus yields the slopes -2, -1, -1/2, 0, 1/2, 1 and 2.
    return integer(drawn);
}

// The piece with its variable replaced by the point, simplified.
MExpression pieceAt(const MExpression& piece, const MExpression& point)
{
    MExpression value;
    piece.substituteSoleVariable(value, point);
    value.simplify(MExpression::CommandSimplify);
    return value;
}

std::optional<double> pieceValueAt(const MExpression& piece, const MExpression& point)
{
    return numericValue(pieceAt(piece, point));
}

MExpression orderedPolynomial(MExpression polynomial)
{
    polynomial.simplify(MExpression::CommandDivideOut);
    polynomial.sortTermsByDegree();
    return polynomial;
}

MMathList conditionLine(const MExpression& x, int relation, const MExpression& bound)
{
    return MMathList(MMathObject(MInequality(x, relation, bound)));
}

// The parts of one rational function before they are joined.
struct RationalParts
{
    MExpression numerator;
    MExpression denominator;
    MExpression limit;
    // Turned off for a kind whose denominator is already written out as it should appear.
    bool simplifyDenominator = true;
    // Lets randomRationalFunction flip the signs of numerator and limit together. Kinds that draw
    // a sign themselves leave it off.
    bool mayNegate = false;
    bool simplifyLimit = false;
};

// Whether the two points have the same value (false when either has none).
bool samePointValue(const MExpression& p, const MExpression& q)
{
    const std::optional<double> a = numericValue(p);
    const std::optional<double> b = numericValue(q);
    return a && b && nearlyEqual(*a, *b);
}

// False as well when the point has no value, so such a point excludes nothing in integerAvoiding.
bool equalsPoint(int value, const MExpression& point)
{
    const std::optional<double> v = numericValue(point);
    return v && nearlyEqual(double(value), *v);
}

// An integer in [lo, hi] other than the points; nullopt when the redraws
// run out.
std::optional<int> integerAvoiding(int lo, int hi, const MExpression& p, const MExpression* q)
{
    for (int round = 0; round < kMaxBuilderRedraws; ++round) {
        const int r = randomIntInRange(lo, hi, false);
        if (!equalsPoint(r, p) && (q == nullptr || !equalsPoint(r, *q)))
            return r;
    }
    return std::nullopt;
}

// Returns false for an unknown kind or for points that do not suit the kind, in each case before
// anything is written to parts. The limits may still be unsimplified, for instance with the point
// just put in for x; randomRationalFunction finishes them.
bool buildRationalParts(int kind, const MExpression& x, const MExpression& p, const MExpression& q, int side,
                        int asymptoteFlag, RationalParts& parts)
{
    const std::optional<double> pValue = numericValue(p);
    const std::optional<double> qValue = numericValue(q);
    switch (kind) {
    case RationalHoleAndAsymptote: {
        // A hole on its own asymptote is no hole.
        if (samePointValue(p, q))
            return false;
        // Only one of the two factors is doubled; what is left after the
        // hole cancels is 1 over the asymptote's factor as written.
        MExpression asymptoteFactor = x - q;
        if (isFraction(p)) {
            parts.numerator = doubledFactor(x, p);
            parts.denominator = doubledFactor(x, p) * asymptoteFactor;
        } else {
            if (isFraction(q))
                asymptoteFactor = doubledFactor(x, q);
            parts.numerator = x - p;
            parts.denominator = (x - p) * asymptoteFactor;
        }
        // The flag chooses where the limit is taken: at the asymptote q, or at the hole p. It does
        // not affect the function. Near q the function behaves as 1 over a rising factor, which
        // matches the signs of oneSidedInfinity.
        if (asymptoteFlag == LimitAtAsymptote) {
            parts.limit = oneSidedInfinity(side);
        } else {
            // With p = 2 and q = 1/2 the factor left is 2(x - 1/2), so the limit at the hole is
            // 1/(4 - 1) = 1/3.
            parts.limit = integer(1) / asymptoteFactor;
            parts.limit.replaceAll(x, p);
        }
        parts.mayNegate = true;
        parts.simplifyLimit = true;
        return true;
    }
    case RationalTwoAsymptotes: {
        // The zero r must miss both poles: with p = 2, q = 5 and r = 2 the factor x - 2 would
        // cancel and leave a hole in place of an asymptote.
        const std::optional<int> r = integerAvoiding(-8, 8, p, &q);
        if (!r)
            return false;
        parts.numerator = x - integer(*r);
        parts.denominator = (x - p) * (x - q);
        parts.limit = nonexistentLimit();
        parts.simplifyLimit = true;
        return true;
    }
    case RationalDoublePole:
        if (!pValue || !qValue || samePointValue(p, q))
            return false;
        if (isFraction(p)) {
            parts.numerator = doubledFactor(x, p);
            parts.denominator = (x - q) * (x - q);
        } else {
            parts.numerator = x - p;
            parts.denominator = isFraction(q) ? doubledFactor(x, q) * doubledFactor(x, q) : (x - q) * (x - q);
        }
        // The squared denominator is positive on both sides of q, so the sign is that of the
        // numerator there, q - p. For p = 1 and q = 3 the limit is positive infinity from either
        // side.
        parts.limit = *qValue > *pValue ? infinityExpression() : -infinityExpression();
        return true;
    case RationalHoleOnly: {
        // The function equals x - r away from p, so its limit is p - r: with p = 3 and r = -1 that
        // is 4. Keeping r off p keeps the limit from being 0.
        const std::optional<int> r = integerAvoiding(-4, 4, p, nullptr);
        if (!r)
            return false;
        parts.numerator = linearFactor(x, p) * (x - integer(*r));
        parts.denominator = linearFactor(x, p);
        parts.limit = x - integer(*r);
        parts.limit.replaceAll(x, p);
        parts.mayNegate = true;
        parts.simplifyLimit = true;
        return true;
    }
    case RationalNoRealPole: {
        const int s = randomIntInRange(-1, 1, true);
        const int e = randomIntInRange(-3, 3, false);
        parts.numerator = integer(s) * x + integer(e);
        const MExpression x2 = x ^ integer(2);
        // The three denominators come up about equally often. Their discriminants are -3, -4 and
        // -4, so none has a real zero. The limit 0 set below is the one for x growing without
        // bound, as the numerator has the lower degree.
        if (percentChance(33))
            parts.denominator = x2 + x + integer(1);
        else if (percentChance(50))
            parts.denominator = x2 + integer(2) * x + integer(2);
        else
            parts.denominator = integer(2) * x2 + integer(2) * x + integer(1);
        parts.simplifyDenominator = false;
        parts.limit = integer(0);
        return true;
    }
    case RationalSimplePole:
        parts.numerator = integer(randomIntInRange(1, 3, false));
        parts.denominator = linearFactor(x, p);
        parts.limit = oneSidedInfinity(side);
        parts.mayNegate = true;
        parts.simplifyLimit = true;
        return true;
    case RationalSymmetricPoles:
        if (!pValue)
            return false;
        parts.numerator = integer(randomIntInRange(1, 3, false));
        parts.denominator = isFraction(p) ? doubledFactor(x, p) * doubledFactor(x, -p) : (x - p) * (x + p);
        if (nearlyEqual(*pValue, 0.0)) {
            // k/x² grows past every bound on both sides.
            parts.limit = infinityExpression();
        } else if (side == LimitTwoSided) {
            parts.limit = nonexistentLimit();
        } else {
            // At p the other factor x + p has the value 2p. For p = 2 it is positive and the left
            // side goes to negative infinity; for p = -2 it is negative and the two sides trade
            // signs.
            const bool leftIsNegative = *pValue > 0.0;
            parts.limit = oneSidedInfinity(leftIsNegative == (side == LimitFromLeft) ? LimitFromLeft : LimitFromRight);
        }
        parts.mayNegate = true;
        parts.simplifyLimit = true;
        return true;
    case RationalLinearOverLinear: {
        // With p or q equal to 0 the function has no vertical asymptote.
        if (!pValue || !qValue || nearlyEqual(*pValue, 0.0) || nearlyEqual(*qValue, 0.0))
            return false;
        parts.numerator = q * x;
        parts.denominator = linearFactor(x, p);
        // Near p the numerator is close to q·p, so equal signs give the pattern of 1/(x - p) and
        // different signs the reverse. With p = 2 and q = -3 the numerator is near -6, and the
        // left side goes to positive infinity.
        const bool sameSigns = (*pValue > 0.0) == (*qValue > 0.0);
        if (side == LimitTwoSided)
            parts.limit = nonexistentLimit();
        else
            parts.limit = oneSidedInfinity(sameSigns == (side == LimitFromLeft) ? LimitFromLeft : LimitFromRight);
        parts.simplifyLimit = true;
        return true;
    }
    case RationalEvenQuadratics: {
        const MExpression x2 = x ^ integer(2);
        const MExpression p2 = p ^ integer(2);
        parts.numerator = q * x2;
        // For a nonzero p, the plus sign gives no vertical asymptote and the minus sign gives two,
        // at p and -p. Both forms approach the height q far out.
        parts.denominator = percentChance(50) ? x2 + p2 : x2 - p2;
        parts.limit = nonexistentLimit();
        parts.simplifyLimit = true;
        return true;
    }
    case RationalVanishingAtInfinity: {
        const MExpression x2 = x ^ integer(2);
        if (percentChance(50)) {
            const int k = randomIntInRange(1, 5, false);
            const int c = randomIntInRange(-5, 5, true);
            // The factor k makes the value at 0 equal to c: c = 3 and k = 2 give 6/(x² + 2), which
            // is 3 at its peak.
            parts.numerator = integer(c) * integer(k);
            parts.denominator = x2 + integer(k);
        } else {
            const int m = randomIntInRange(2, 5, false);
            const int s = randomIntInRange(-1, 1, true);
            // The factor m² keeps the turning points readable: they lie at m and -m with heights
            // of size m/2, so m = 4 gives 64/32 = 2 at x = 4.
            parts.numerator = integer(s) * integer(m * m) * x;
            parts.denominator = x2 + integer(m * m);
        }
        parts.limit = integer(0);
        return true;
    }
    case RationalSlantAsymptote: {
        // |0|·(x - 0) is no denominator.
        if (!pValue || nearlyEqual(*pValue, 0.0))
            return false;
        parts.numerator = x ^ integer(2);
        if (isFraction(p)) {
            // The whole part stands in for |p| as the scale: 5/2 gives 2·2(x - 5/2), or 4x - 10.
            // For 1/2 the whole part is 0, which would make the denominator vanish, so 1 is used.
            int whole = int(std::trunc(*pValue));
            if (whole == 0)
                whole = 1;
            parts.denominator = MExpression::abs(integer(whole)) * doubledFactor(x, p);
        } else {
            // The scale |p| puts the turning point away from 0 at height 4 or -4: for p = 3 it is
            // at x = 6, where 36/(3·3) = 4. Being positive, it leaves the signs around the pole
            // alone.
            parts.denominator = MExpression::abs(p) * (x - p);
        }
        parts.limit = oneSidedInfinity(side);
        parts.mayNegate = true;
        parts.simplifyLimit = true;
        return true;
    }
    default:
        return false;
    }
}

} // namespace

MExpression infinityExpression()
{
    return MExpression(MTerm(SymbolCodeInfinity, 1, 1));
}

// A marker recognised by its form, 1 over 0. It has no value, and code that passes it on must
// neither negate nor simplify it, or isNonexistentLimit may no longer know it.
MExpression nonexistentLimit()
{
    return integer(1) / integer(0);
}

bool isNonexistentLimit(const MExpression& value)
{
    return value.kind() == ExpressionQuotient && value.childCount() == 2 && value.child(0)->equalsInteger(1)
           && value.child(1)->equalsInteger(0);
}

// On failure the limit becomes a parse error and out is handed to failBuild, so neither keeps a
// result of an earlier call.
bool randomRationalFunction(int kind, const MExpression& x, const MExpression& p, const MExpression& q,
                            MExpression& out, int side, int asymptoteFlag, MExpression& limit)
{
    RationalParts parts;
    if (!buildRationalParts(kind, x, p, q, side, asymptoteFlag, parts)) {
        limit = MExpression::makeParseError();
        return failBuild(out);
    }
    parts.numerator.simplify(MExpression::CommandDivideOut);
    if (parts.simplifyDenominator)
        parts.denominator.simplify(MExpression::CommandDivideOut);

    if (parts.mayNegate && percentChance(50)) {
        // Numerator and limit change sign together so that they still belong to each other: a
        // limit of 4 becomes -4. The nonexistent limit has no sign and stays.
        parts.numerator.negate(MExpression::CommandDivideOut);
        if (!isNonexistentLimit(parts.limit))
            parts.limit = -parts.limit;
    }
    if (parts.simplifyLimit && !isNonexistentLimit(parts.limit))
        parts.limit.simplify(MExpression::CommandSimplify);

    // The quotient is put together from parts simplified one by one. Simplifying it as a whole
    // could cancel the common factor, and with it the hole the kind is meant to have.
    out = MExpression(ExpressionQuotient, new MExpression(std::move(parts.numerator)),
                      new MExpression(std::move(parts.denominator)));
    limit = std::move(parts.limit);
    return out.isValid();
}

// Side and flag influence the limit alone, which is dropped here, so the fixed values do not
// narrow the functions drawn.
bool randomRationalFunctionSimple(int kind, const MExpression& x, const MExpression& p, const MExpression& q,
                                  MExpression& out)
{
    MExpression limit;
    return randomRationalFunction(kind, x, p, q, out, LimitTwoSided, LimitAtHole, limit);
}

// Returns false without touching pieces when no fitting formula or replacement value is found.
// Unlike randomPiecewiseFunction, it does not clear pieces first.
bool randomFunctionWithHole(const MExpression& x, const MExpression& a, MPiecewiseFunction& pieces, bool continuous)
{
    // Drawn once, so all the lines tried in the loop share this intercept.
    const int w = randomIntInRange(-3, 3, false);
    MExpression u;
    MExpression v;
    std::optional<double> value;
    bool found = false;
    for (int round = 0; round < kMaxBuilderRedraws && !found; ++round) {
        if (percentChance(50)) {
            u = slopeFrom(randomIntInRange(-3, 3, false)) * x + integer(w);
        } else {
            const bool upward = percentChance(50);
            MExpression h = a + integer(randomIntInRange(-2, 2, false));
            // The vertex (h, k) lies at most 2 from a, and k runs against the opening. At a the
            // upward form has the value (a - h)² + k, between -3 and 4, and the downward one
            // mirrors it, so the check below mainly rejects steep lines.
            const int k = upward ? randomIntInRange(-3, 0, false) : randomIntInRange(0, 3, false);
            const MExpression x2 = x ^ integer(2);
            const MExpression h2 = h ^ integer(2);
            u = upward ? x2 - integer(2) * h * x + h2 + integer(k)
                       : -x2 + integer(2) * h * x - h2 + integer(k);
        }
        u.simplify(MExpression::CommandDivideOut);
        v = pieceAt(u, a);
        value = numericValue(v);
        found = value && std::fabs(*value) <= kLargestHoleValue;
    }
    if (!found)
        return false;

    MExpression single = v;
    if (!continuous) {
        bool drawn = false;
        for (int round = 0; round < kMaxBuilderRedraws && !drawn; ++round) {
            const int l = randomIntInRange(-5, 5, false);
            const double gap = std::fabs(*value - l);
            // The replacement must stand visibly off the formula's value, yet not far from it: for
            // 3/2 the integers -3 to 0 and 3 to 5 qualify.
            drawn = !nearlyEqual(*value, double(l)) && gap >= 1.0 && gap <= 5.0;
            if (drawn)
                single = integer(l);
        }
        if (!drawn)
            return false;
    }
    pieces.addTwoPieces(u, conditionLine(x, RelationNotEqual, a), single, MMathList(MMathObject(MEquation(x, a))));
    return true;
}

// The result tells whether the two pieces agree at c: true for a continuous function, false for a
// jump. It is nullopt when no pieces could be built, and then the argument pieces is left alone.
std::optional<bool> randomPiecewiseFunction(const MExpression& x, const MExpression& c, const MExpression& t,
                                            MPiecewiseFunction& pieces)
{
    MExpression left;
    MExpression right;
    const bool built = percentChance(50) ? randomLinearPieces(x, c, t, left, right)
                                         : randomKinkPieces(x, c, t, left, right);
    if (!built)
        return std::nullopt;
    // Exactly one of the two conditions includes c, so the function has one value there.
    const bool closedOnRight = percentChance(50);
    pieces.clear();
    pieces.addTwoPieces(left, conditionLine(x, closedOnRight ? RelationLess : RelationAtMost, c), right,
                        conditionLine(x, closedOnRight ? RelationAtLeast : RelationGreater, c));
    return pieceAt(left, c) == pieceAt(right, c);
}

// Draws a parabola and a line that meet at t, to be split at c. With c equal to t they join there;
// otherwise a gap at c is required. The outputs are written on success alone.
bool randomKinkPieces(const MExpression& x, const MExpression& c, const MExpression& t, MExpression& first,
                      MExpression& second)
{
    const std::optional<double> tValue = numericValue(t);
    if (!tValue)
        return false;
    const bool splitAtMeeting = samePointValue(c, t);
    bool downward = false;
    for (int round = 0; round < kMaxBuilderRedraws; ++round) {
        const int e = randomIntInRange(-3, 3, false);
        MExpression h = t + integer(e);
        const int k = randomIntInRange(-1, 1, false);
        // The parabola's value at t is k + e² when it opens upward and k - e² when downward: e = 2
        // and k = -1 give 3 or -5.
        int f = e * e;
        // Once a parabola opened downward, every later attempt does too.
        downward = percentChance(50) || downward;

        const MExpression x2 = x ^ integer(2);
        const MExpression h2 = h ^ integer(2);
        MExpression parabola;
        if (downward) {
            parabola = -x2 + integer(2) * h * x - h2 + integer(k);
            f = -f;
        } else {
            parabola = x2 - integer(2) * h * x + h2 + integer(k);
        }
        parabola = orderedPolynomial(parabola);

        const int meetingValue = k + f;
        // The line becomes the first piece when t is positive, or when t is 0 and the meeting
        // value is not negative; otherwise the parabola comes first.
        const bool swap = (*tValue >= 0.0 && meetingValue >= 0) || (*tValue > 0.0 && meetingValue < 0);
        // Together with the swap, this makes the line run back toward the x-axis on its own side,
        // or stay level for slope 0. With t = 3 and meeting value -2, the line is on the left and
        // falls to -2 at t, so it rises going left.
        const bool negate = (*tValue > 0.0 && meetingValue < 0) || (*tValue < 0.0 && meetingValue >= 0);

        int m = randomIntInRange(0, 3, false);
        if (negate)
            m = -m;
        const MExpression slope = slopeFrom(m);
        // Passes through the meeting point by construction: t = 2, meeting value 3 and slope 1
        // give x + 1.
        MExpression line = orderedPolynomial(slope * x - slope * t + integer(meetingValue));

        MExpression one = swap ? line : parabola;
        MExpression two = swap ? parabola : line;
        const std::optional<double> oneAtC = pieceValueAt(one, c);
        const std::optional<double> twoAtC = pieceValueAt(two, c);
        if (!oneAtC || !twoAtC)
            continue;
        const double a1 = std::fabs(*oneAtC);
        const double a2 = std::fabs(*twoAtC);
        // The gap is taken between absolute values, so 3 and -3 count as no gap and lead to a
        // redraw. When c is t the pieces agree there, and the gap test must not apply.
        if (a1 <= kLargestPieceValue && a2 <= kLargestPieceValue
            && (splitAtMeeting || std::fabs(a1 - a2) >= kSmallestVisibleGap)) {
            first = std::move(one);
            second = std::move(two);
            return true;
        }
    }
    return false;
}
