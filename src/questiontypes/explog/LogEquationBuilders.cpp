/*
 * Draws random logarithm equations together with their solutions. Each builder draws a right side
 * R with its V, the number the combined argument on the left must equal, draws the numbers of the
 * left side, and solves the equation without logarithms. An attempt with an unsuitable result is
 * counted in work.rejectedAttempts and drawn again, up to work.attemptBudget; the first good one
 * goes into work.left, work.right and work.solutions. False means that the budget ran out or that
 * a single draw could not be completed, which ends the build at once.
 */
#include "questiontypes/explog/LogEquationBuilders.h"

#include "core/NumericUtilities.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

namespace logequationbuilders {

namespace {

constexpr int kLogEqSimplify = 600;
// The right side is a whole number with this chance, else a logarithm.
constexpr int kLogEqNumberRightSidePercent = 80;
constexpr int kLogEqLargestPower = 5;
constexpr int kLogEqLogArgumentLow = 2;
constexpr int kLogEqLogArgumentHigh = 80;
constexpr int kLogEqConstantLow = 2;
constexpr int kLogEqConstantHigh = 10;
constexpr int kLogEqExcludedPowers = 4;
constexpr int kLogEqCoefficientBound = 5;
constexpr int kLogEqTermBound = 10;
constexpr int kLogEqShiftBound = 6;
constexpr int kLogEqExtraneousShiftBound = 16;
// Largest number of a solution of the linear and rational families, and of
// the quadratic family without an extraneous root.
constexpr double kLogEqLargestSolution = 200.0;
constexpr double kLogEqLargestQuadraticSolution = 100.0;
// A quadratic asks for rational roots four times in five.
constexpr int kLogEqRationalRootsPercent = 80;
// Bounds of a fitting divisor pair of an extraneous quadratic: the shifts,
// and the constant term of x² − (p + q)·x + p·q − N.
constexpr int kLogEqLargestShift = 120;
constexpr int kLogEqLargestConstantTerm = 100;

MExpression logEqSimplified(MExpression expression)
{
    expression.simplify(kLogEqSimplify);
    return expression;
}

MExpression logEqLog(const Work& work, const MExpression& argument)
{
    return MExpression::log(work.base, argument);
}

// Whole numbers in families 1 and 2, with integers only, or when the
// first draw says so; else a one-place decimal. The chance is drawn every
// time.
bool logEqWholeDraw(const Work& work)
{
    const bool chance = percentChance(50);
    return chance || work.integersOnly || work.family != Linear;
}

bool logEqDrawCoefficient(const Work& work, MExpression& m)
{
    if (logEqWholeDraw(work)) {
        for (int draw = 0; draw < kMaxValueDraws; ++draw) {
            const int value = randomIntInRange(-kLogEqCoefficientBound, kLogEqCoefficientBound, false);
            // 0 would remove the variable and 1 would leave no coefficient to show; -1 stays
            // allowed.
            if (value != 0 && value != 1) {
                m = MExpression(value);
                return true;
            }
        }
        return false;
    }
    randomNumberExpression(m, -kLogEqCoefficientBound, kLogEqCoefficientBound, RandomDecimal, true, 1, 0, 1);
    return m.isValid();
}

bool logEqDrawSigned(const Work& work, MExpression& out, int bound)
{
    if (logEqWholeDraw(work))
        out = MExpression(randomIntInRange(-bound, bound, true));
    else
        randomNumberExpression(out, -bound, bound, RandomDecimal, true, 0, 0, 1);
    return out.isValid();
}

// The draws of the linear argument, without building it.
bool logEqDrawLinearParts(Work& work, MExpression& m, MExpression& c)
{
    int steps = work.stepsInside;
    // 3 stands for a mix, where the number of steps is drawn as well. No step leaves the plain
    // variable, one step gives it either a coefficient or a constant, and two give it both. The
    // quadratic family applies the same m and c to x².
    if (steps == 3)
        steps = randomIntInRange(0, 2, false);
    m = MExpression(1);
    c = MExpression(0);
    switch (steps) {
    case 0:
        return true;
    case 1:
        if (percentChance(50))
            return logEqDrawCoefficient(work, m);
        return logEqDrawSigned(work, c, kLogEqTermBound);
    default:
        return logEqDrawCoefficient(work, m) && logEqDrawSigned(work, c, kLogEqTermBound);
    }
}

// One drawn right side, kept as numbers until an attempt is taken.
struct LogEqRightDraw
{
    bool logarithm = false;
    int power = 1;
    MExpression argument;
    // V as a whole number, where it is one.
    bool whole = false;
    int64_t wholeValue = 0;
};

LogEqRightDraw logEqDrawRight(const Work& work)
{
    LogEqRightDraw draw;
    if (percentChance(kLogEqNumberRightSidePercent)) {
        draw.power = randomIntInRange(1, kLogEqLargestPower, false);
        // With base 3 and power 4, V is 81. Without a positive baseValue no whole V is known, and
        // logEqRightExpressions() builds the power as an expression instead.
        if (work.baseValue > 0) {
            draw.whole = true;
            draw.wholeValue = 1;
            for (int i = 0; i < draw.power; ++i)
                draw.wholeValue *= work.baseValue;
        }
        return draw;
    }
    draw.logarithm = true;
    if (logEqWholeDraw(work)) {
        const int k = randomIntInRange(kLogEqLogArgumentLow, kLogEqLogArgumentHigh, false);
        draw.argument = MExpression(k);
        draw.whole = true;
        draw.wholeValue = k;
    } else {
        randomNumberExpression(draw.argument, kLogEqLogArgumentLow, kLogEqLogArgumentHigh, RandomDecimal, true, 0,
                               0, 1);
    }
    return draw;
}

void logEqRightExpressions(const Work& work, const LogEqRightDraw& draw, MExpression& right, MExpression& value)
{
    // Two logarithms of the same base are equal when their arguments are, so V of a logarithm is
    // its argument, while V of a number R is the base raised to R.
    if (draw.logarithm) {
        right = logEqLog(work, draw.argument);
        value = draw.argument;
    } else {
        right = MExpression(draw.power);
        value = draw.whole ? MExpression(int(draw.wholeValue)) : logEqSimplified(work.base ^ MExpression(draw.power));
    }
}

bool logEqInt(const MExpression& e, int64_t& out)
{
    int value = 0;
    if (!e.isInteger() || !e.toInt(value))
        return false;
    out = value;
    return true;
}

bool logEqPerfectSquare(int64_t n)
{
    if (n < 0)
        return false;
    // The rounded floating-point root may be off by one for a large n, so its neighbours are tried
    // in exact integers: 49 tries 6 and then 7.
    const auto root = int64_t(std::llround(std::sqrt(double(n))));
    for (int64_t r = std::max<int64_t>(0, root - 1); r <= root + 1; ++r) {
        if (r * r == n)
            return true;
    }
    return false;
}

} // namespace

bool drawRightSide(Work& work, MExpression& right, MExpression& value)
{
    const LogEqRightDraw draw = logEqDrawRight(work);
    if (draw.logarithm && !draw.argument.isValid())
        return false;
    logEqRightExpressions(work, draw, right, value);
    return true;
}

bool drawLogConstant(Work& work, MExpression& k)
{
    for (int draw = 0; draw < kMaxValueDraws; ++draw) {
        const int value = randomIntInRange(kLogEqConstantLow, kLogEqConstantHigh, false);
        // The base's first powers would make the logarithm a whole number.
        bool power = false;
        // Base 3 refuses 3 and 9, whose logarithms are 1 and 2; base 2 refuses 2, 4 and 8.
        if (work.baseValue > 1) {
            int64_t p = 1;
            for (int i = 0; i < kLogEqExcludedPowers && !power; ++i) {
                p *= work.baseValue;
                power = p == value;
            }
        }
        if (!power) {
            k = MExpression(value);
            return true;
        }
    }
    return false;
}

bool drawLinearArgument(Work& work, MExpression& m, MExpression& c, MExpression& argument)
{
    if (!logEqDrawLinearParts(work, m, c))
        return false;
    argument = logEqSimplified(m * work.variable + c);
    argument.sortPositiveFirst();
    return argument.isValid();
}

bool drawShiftPair(Work& work, MExpression& p, MExpression& q)
{
    int steps = work.stepsInside;
    // At least one shift is wanted here, because log x − log x would cancel the variable. The mix
    // therefore draws 1 or 2 steps, and 0 steps is treated as 1.
    if (steps == 3)
        steps = randomIntInRange(1, 2, false);
    if (steps <= 1) {
        p = MExpression(0);
        if (!logEqDrawSigned(work, q, kLogEqShiftBound))
            return false;
        maybeSwapExpressions(p, q);
        return true;
    }
    if (!logEqDrawSigned(work, p, kLogEqShiftBound))
        return false;
    for (int draw = 0; draw < kMaxValueDraws; ++draw) {
        if (!logEqDrawSigned(work, q, kLogEqShiftBound))
            return false;
        // Equal shifts would make (x − p)/(x − q) equal to 1 whatever x is, leaving nothing to
        // solve.
        if (!(q == p))
            return true;
    }
    return false;
}

bool buildLinearProblem(Work& work)
{
    for (int attempt = 0; attempt < work.attemptBudget; ++attempt) {
        MExpression m;
        MExpression c;
        MExpression argument;
        MExpression k;
        MExpression right;
        MExpression value;
        if (!drawLinearArgument(work, m, c, argument) || !drawLogConstant(work, k) || !drawRightSide(work, right, value))
            return false;
        const MExpression logArgument = logEqLog(work, argument);
        const MExpression logConstant = logEqLog(work, k);
        MExpression left;
        MExpression solution;
        // For k = 2, m = 3, c = 1 and V = 32 the sum gives x = (32 − 2) / 6 = 5 and the difference
        // x = (64 − 1) / 3 = 21. The argument m·x + c comes out as V/k or k·V, positive like V and
        // k, so the solution needs no separate test against the domain of the logarithm.
        if (percentChance(50)) {
            // log_b(k·(m·x + c)) = R: k·(m·x + c) = V.
            solution = (value - k * c) / (k * m);
            left = percentChance(50) ? logConstant + logArgument : logArgument + logConstant;
        } else {
            // log_b((m·x + c)/k) = R: m·x + c = k·V.
            solution = (k * value - c) / m;
            left = logArgument - logConstant;
        }
        solution = logEqSimplified(solution);
        if (!solution.isValid() || solution.hasNumberAbove(kLogEqLargestSolution)) {
            ++work.rejectedAttempts;
            continue;
        }
        // Nothing is written to the equation in work before the solution is accepted, so a refused
        // attempt leaves only the raised counter behind.
        work.left = left;
        work.right = right;
        work.solutions.addSolution(solution);
        return true;
    }
    return false;
}

bool buildRationalProblem(Work& work)
{
    const MExpression one(1);
    for (int attempt = 0; attempt < work.attemptBudget; ++attempt) {
        MExpression right;
        MExpression value;
        if (!drawRightSide(work, right, value))
            return false;
        MExpression left;
        MExpression solution;
        if (percentChance(50)) {
            // k/(m·x + c) = V.
            MExpression k;
            MExpression m;
            MExpression c;
            MExpression argument;
            if (!drawLogConstant(work, k) || !drawLinearArgument(work, m, c, argument))
                return false;
            left = logEqLog(work, k) - logEqLog(work, argument);
            // Follows from k = V·(m·x + c). With k = 6, V = 3, m = 2 and c = −4 it gives (6 + 12)
            // / 6 = 3, and 6 / (2·3 − 4) is 3 again.
            solution = (k - value * c) / (value * m);
        } else {
            // (x − p)/(x − q) = V.
            MExpression p;
            MExpression q;
            if (!drawShiftPair(work, p, q))
                return false;
            left = logEqLog(work, work.variable - p) - logEqLog(work, work.variable - q);
            solution = (p - value * q) / (one - value);
        }
        solution = logEqSimplified(solution);
        if (!solution.isValid() || solution.hasNumberAbove(kLogEqLargestSolution)) {
            ++work.rejectedAttempts;
            continue;
        }
        work.left = left;
        work.right = right;
        work.solutions.addSolution(solution);
        return true;
    }
    return false;
}

bool buildQuadraticProblem(Work& work)
{
    // Drawn once for the whole build. Drawn anew in each attempt, it would lose its four-in-five
    // share, because attempts that want rational roots are refused more often.
    const bool wantRational = percentChance(kLogEqRationalRootsPercent);
    for (int attempt = 0; attempt < work.attemptBudget; ++attempt) {
        const LogEqRightDraw draw = logEqDrawRight(work);
        MExpression k;
        MExpression m;
        MExpression c;
        if (!drawLogConstant(work, k) || !logEqDrawLinearParts(work, m, c))
            return false;
        const bool product = percentChance(50);
        const bool exchange = product && percentChance(50);

        // Most attempts fail on their numbers alone; those are thrown away
        // before any expression is built. The whole numbers give the
        // radicand S² = num/den exactly.
        int64_t kValue = 0;
        int64_t mValue = 0;
        int64_t cValue = 0;
        if (!logEqInt(k, kValue) || !logEqInt(m, mValue) || !logEqInt(c, cValue))
            return false;
        bool rejected = false;
        if (draw.whole) {
            // For V = 20, k = 2, m = 1 and c = 1 the product gives 18/2, so x² = 9 and the roots
            // are ±3: 2·(9 + 1) = 20.
            int64_t num = product ? draw.wholeValue - cValue * kValue : draw.wholeValue * kValue - cValue;
            int64_t den = product ? mValue * kValue : mValue;
            // A negative m makes den negative. Moving the sign to num lets the sign of num alone
            // tell whether the radicand is negative.
            if (den < 0) {
                num = -num;
                den = -den;
            }
            if (num < 0) {
                rejected = true; // an imaginary root
            } else if (wantRational && num > 0) {
                // The fraction has to be in lowest terms first: 18/2 is the square 9/1, though
                // neither 18 nor 2 is a square. A radicand of 0 skips this test, its root being 0.
                const int64_t common = std::gcd(num, den);
                rejected = !logEqPerfectSquare(num / common) || !logEqPerfectSquare(den / common);
            }
        } else if (wantRational && cValue != 0) {
            rejected = true; // the root of e^n less a whole number stays
        }
        if (rejected) {
            ++work.rejectedAttempts;
            continue;
        }

        MExpression right;
        MExpression value;
        logEqRightExpressions(work, draw, right, value);
        MExpression quadratic = logEqSimplified(m * work.variable * work.variable + c);
        quadratic.sortPositiveFirst();
        MExpression logConstant = logEqLog(work, k);
        MExpression logQuadratic = logEqLog(work, quadratic);
        MExpression left;
        MExpression radicand;
        if (product) {
            // k·Q = V.
            if (exchange)
                std::swap(logConstant, logQuadratic);
            left = logConstant + logQuadratic;
            radicand = (value - c * k) / (m * k);
        } else {
            // Q/k = V.
            left = logQuadratic - logConstant;
            radicand = (value * k - c) / m;
        }
        const MExpression root = logEqSimplified(MExpression::root(MExpression(2), radicand));
        double rootValue = 0.0;
        // The screening above is exact only for a whole V. For another V, such as a power of e,
        // these checks on the finished root decide, and for every V they keep its numbers within
        // 100.
        if (!root.isValid() || (wantRational && !root.isRationalForm(1)) || root.hasImaginary()
            || root.hasNumberAbove(kLogEqLargestQuadraticSolution) || !root.evaluate(&rootValue)
            || !std::isfinite(rootValue)) {
            ++work.rejectedAttempts;
            continue;
        }
        work.left = left;
        work.right = right;
        work.solutions.addSolution(root);
        work.solutions.addSolution(logEqSimplified(-root));
        return true;
    }
    return false;
}

bool buildExtraneousQuadraticProblem(Work& work)
{
    for (int attempt = 0; attempt < work.attemptBudget; ++attempt) {
        // A right side whose value is a whole number N.
        LogEqRightDraw draw;
        bool whole = false;
        // Only a whole V can be split into divisors. Without a whole base a plain number never
        // qualifies, so the loop goes on until a logarithm with a whole argument comes up. Each
        // refused right side counts as a rejected attempt.
        for (int redraw = 0; redraw < kMaxValueDraws && !whole; ++redraw) {
            draw = logEqDrawRight(work);
            whole = draw.whole && draw.wholeValue <= INT32_MAX;
            if (!whole)
                ++work.rejectedAttempts;
        }
        if (!whole)
            return false;
        const int n = int(draw.wholeValue);

        const int steps = work.stepsInside;
        int shift = 0;
        if (steps == 2 || (steps == 3 && percentChance(50)))
            shift = randomIntInRange(-kLogEqExtraneousShiftBound, kLogEqExtraneousShiftBound, true);

        // (x − g)(x − e) = N with roots d1 + g and g − d2 for d1·d2 = N.
        bool fits = false;
        int d1 = 0;
        int d2 = 0;
        int e = 0;
        // With N = 6, d1 = 3, d2 = 2 and g = 0, e is 1: x = 3 gives 3·2 = 6, and x = −2 gives
        // (−2)·(−3) = 6.
        for (int pairDraw = 0; pairDraw < kDivisorDraws && !fits; ++pairDraw) {
            // A prime has only one pair, and the shift stays the same throughout the loop, so a
            // prime that does not fit at first never will and leads to a new attempt.
            if (isPrime(n)) {
                d1 = n;
                d2 = 1;
            } else {
                int d = n;
                for (int redraw = 0; redraw < kMaxValueDraws && d == n; ++redraw)
                    d = randomDivisor(n, false);
                if (d == n)
                    return false;
                d1 = d;
                d2 = n / d;
            }
            sort2Ints(d1, d2);
            e = d1 - d2 + shift;
            const int64_t constant = int64_t(e) * shift - n;
            // e equal to shift means d1 = d2, as for 9 = 3·3, and both logarithms would be the
            // same. A pair from draw number kUsableDivisorDraws on, counted from 0, never fits,
            // whatever its numbers are.
            fits = pairDraw < kUsableDivisorDraws && e != 0 && e != shift && std::abs(shift) <= kLogEqLargestShift
                   && std::abs(e) <= kLogEqLargestShift && std::llabs(constant) <= kLogEqLargestConstantTerm;
        }
        if (!fits) {
            ++work.rejectedAttempts;
            continue;
        }

        MExpression value;
        logEqRightExpressions(work, draw, work.right, value);
        MExpression first = logEqLog(work, work.variable - MExpression(shift));
        MExpression second = logEqLog(work, work.variable - MExpression(e));
        maybeSwapExpressions(first, second);
        work.left = first + second;
        // With positive divisors the two arguments at d1 + shift are d1 and d2, so both logarithms
        // exist. At shift − d2 they are −d2 and −d1: the product is still N, but neither logarithm
        // is defined, which makes that root the extraneous one. Both roots are added.
        work.solutions.addSolution(MExpression(d1 + shift));
        work.solutions.addSolution(MExpression(shift - d2));
        return true;
    }
    return false;
}

} // namespace logequationbuilders
