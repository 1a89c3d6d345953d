/*
 * Draws random functions for calculus questions: polynomials of degree 2 to 5, cubics without
 * turning points, sums of two fractional powers, and quotients. Polynomials and fractional powers
 * start from shapes with known turning points and are then shifted within ranges chosen for that
 * shape, so nothing has to be solved. The monotonic cubic and the quotients are instead drawn,
 * checked and drawn again, up to kMaxBuilderRedraws times. Results go to out, and the return value
 * tells whether they can be used. The order of the draws matters wherever a random sequence has to
 * be repeatable.
 */
#include "catalog/FunctionForms.h"

#include "catalog/CalculusBuilderSupport.h"

#include "catalog/CalculusTerms.h"
#include "core/RandomHelpers.h"
#include "math/display/MSolutionSet.h"

#include <cstdlib>

using namespace CalculusBuilderSupport;

namespace {

struct ShiftRange
{
    int lo;
    int hi;
};

MExpression powerOfVariable(const MExpression& x, int exponent)
{
    return x ^ integer(exponent);
}

int drawIn(ShiftRange range)
{
    return randomIntInRange(range.lo, range.hi, false);
}

// --- Degree 2 and 3 ----------------------------------------------------------------------------

void quadraticBase(const MExpression& x, MExpression& base, int& h, int& v)
{
    // The second chance applies to the 67% left by the first, so x², 2x² and x²/2 each come up
    // about a third of the time.
    if (percentChance(33))
        base = powerOfVariable(x, 2);
    else if (percentChance(50))
        base = integer(2) * powerOfVariable(x, 2);
    else
        base = quotientOf(1, 2) * powerOfVariable(x, 2);
    h = randomIntInRange(-4, 4, false);
    v = randomIntInRange(-6, 2, false);
}

void cubicBase(const MExpression& x, MExpression& base, int& h, int& v)
{
    const int k = randomIntInRange(1, 4, false);
    base = powerOfVariable(x, 2) * (x - integer(k));
    // x²(x - k) has turning points at x = 0 and x = 2k/3, the lower one at -4k³/27. For k = 3 that
    // is -4, for k = 4 about -9.5, so the vertical range moves up as k grows; for k = 4 the
    // horizontal one also moves left.
    ShiftRange mRange{-4, 4};
    ShiftRange oRange{-4, 4};
    if (k == 3) {
        mRange = {-3, 6};
    } else if (k == 4) {
        mRange = {2, 7};
        oRange = {-6, 2};
    }
    const int m = drawIn(mRange);
    const int o = drawIn(oRange);
    // o has already been drawn, so the number of draws is the same whether or not it is used.
    h = percentChance(70) ? 0 : o;
    v = m;
}

// --- Degree 4 ----------------------------------------------------------------------------------

// The vertical shifts keep the turning points of x⁴ - c2·x² + c1·x near
// the window of the extrema questions.
ShiftRange quarticFormAShift(int c2, int absC1)
{
    if (c2 <= 2)
        return {-4, 4};
    if (c2 == 3)
        return absC1 <= 1 ? ShiftRange{-3, 4} : ShiftRange{-2, 4};
    // Reached for c2 = 4. With c1 = 0 the lows are -4 at x = ±√2, and a shift of -2 to 5 puts them
    // between -6 and 1.
    switch (absC1) {
    case 0: return {-2, 5};
    case 1: return {-1, 5};
    case 2: return {0, 5};
    default: return {1, 5};
    }
}

ShiftRange quarticFormBShift(int g, int absG)
{
    // The cubic term pulls one low down, so a larger absG needs a higher range. For g = 2 and a
    // cubic coefficient of 2, x⁴ + 2x³ - 2x² falls to -8 at x = -2, and the range 0 to 7 lifts
    // that to between -8 and -1.
    switch (g) {
    case 1: return absG <= 1 ? ShiftRange{-4, 4} : ShiftRange{-2, 5};
    case 2: return absG == 0 ? ShiftRange{-4, 4} : absG == 1 ? ShiftRange{-3, 4} : ShiftRange{0, 7};
    case 3: return absG == 0 ? ShiftRange{-3, 4} : ShiftRange{-2, 5};
    default: return absG == 0 ? ShiftRange{-2, 5} : ShiftRange{1, 6};
    }
}

int rareUnitShift()
{
    return percentChance(8) ? randomIntInRange(-1, 1, true) : 0;
}

void quarticBase(const MExpression& x, int purpose, MExpression& base, int& h, int& v)
{
    const bool extrema = purpose == PolynomialExtremaQuartic;
    // Drawn in every mode, so that both modes take the same draws.
    const bool formA = percentChance(70) || extrema;
    if (formA) {
        const int c2 = randomIntInRange(1, 4, false);
        // With c1 = 0 and h = 0 the extrema quartic is symmetric about the y-axis, and its turning
        // points are 0 and ±√(c2/2).
        int c1 = extrema ? 0 : randomIntInRange(-c2, c2, false);
        // Leaves |c1| at most 3, so the default case of quarticFormAShift stands for exactly 3.
        if (c2 == 4 && std::abs(c1) == 4)
            c1 = randomIntInRange(-3, 3, false);
        base = powerOfVariable(x, 4) - integer(c2) * powerOfVariable(x, 2) + integer(c1) * x;
        v = drawIn(quarticFormAShift(c2, std::abs(c1)));
        h = extrema ? 0 : rareUnitShift();
        return;
    }
    const int g = randomIntInRange(1, 4, false);
    const int bigG = g <= 2 ? randomIntInRange(-2, 2, false) : randomIntInRange(-1, 1, true);
    base = powerOfVariable(x, 4) + integer(bigG) * powerOfVariable(x, 3) - integer(g) * powerOfVariable(x, 2);
    v = drawIn(quarticFormBShift(g, std::abs(bigG)));
    h = rareUnitShift();
}

// --- Degree 5 ----------------------------------------------------------------------------------

ShiftRange quinticShift(int b, int c)
{
    // x⁵ - b·x³ + c·x is odd: its highs and lows mirror each other, hence ranges centred on 0. The
    // deeper the lows, the narrower the range.
    if (b == 2)
        return {-4, 4};
    if (b == 3) {
        if (c == 0)
            return {-3, 3};
        return c == 3 ? ShiftRange{-2, 2} : ShiftRange{-4, 4};
    }
    if (c == 1)
        return {-2, 2};
    return c == 2 ? ShiftRange{-3, 3} : ShiftRange{-4, 4};
}

void quinticBase(const MExpression& x, int purpose, MExpression& base, int& v)
{
    int b = 0;
    int c = 0;
    if (purpose == PolynomialExtremaQuintic) {
        b = randomIntInRange(2, 3, false);
    } else {
        // Every draw of b that is not 2 shares the rest, so 2 is the rarest value. The range of c
        // then depends on b, and quinticShift relies on these pairs.
        b = percentChance(50) ? randomIntInRange(2, 4, false) : randomIntInRange(3, 4, false);
        const ShiftRange cRange = b == 2 ? ShiftRange{0, 1} : b == 3 ? ShiftRange{0, 3} : ShiftRange{1, 5};
        c = drawIn(cRange);
    }
    base = powerOfVariable(x, 5) - integer(b) * powerOfVariable(x, 3) + integer(c) * x;
    v = drawIn(quinticShift(b, c));
}

// --- Fractional powers -------------------------------------------------------------------------

// sign·(n/d)·u^(p/q): a negative n is written (-n)/d, a negative sign as a
// minus in front of the whole product.
struct FractionalTerm
{
    int sign;
    int numerator;
    int denominator;
    int powerNumerator;
    int powerDenominator;
};

struct FractionalForm
{
    ShiftRange shift;
    FractionalTerm first;
    FractionalTerm second;
};

enum FractionalFormIndex : int {
    FormA1, FormA2, FormA3, FormA4, FormB1a, FormB1b, FormB2a, FormB2b, FormB2c, FormB2d, FormB3a, FormB3b
};

// Indexed by FractionalFormIndex, so rows and enumerators must keep the same order. The shift
// belongs to the critical points of its row: A1 has the derivative (u - 2)/(4u^(2/3)), critical at
// u = 0 and u = 2, and with u = x + 1 these lie at x = -1 and x = 1.
constexpr FractionalForm kFractionalForms[] = {
    {{1, 2}, {1, 3, 16, 4, 3}, {1, -3, 2, 1, 3}},    // A1
    {{1, 2}, {1, -3, 16, 4, 3}, {1, 3, 2, 1, 3}},    // A2
    {{-2, -1}, {1, 3, 16, 4, 3}, {1, 3, 2, 1, 3}},   // A3
    {{-2, -1}, {1, -3, 16, 4, 3}, {1, -3, 2, 1, 3}}, // A4
    {{-3, 3}, {1, 1, 4, 8, 3}, {1, -4, 1, 2, 3}},    // B1a
    {{-3, 3}, {1, -1, 4, 8, 3}, {1, 4, 1, 2, 3}},    // B1b
    {{3, 4}, {1, 1, 5, 5, 3}, {1, -2, 1, 2, 3}},     // B2a
    {{3, 4}, {-1, 1, 5, 5, 3}, {1, 2, 1, 2, 3}},     // B2b
    {{-4, -3}, {1, 1, 5, 5, 3}, {1, 2, 1, 2, 3}},    // B2c
    {{-4, -3}, {-1, 1, 5, 5, 3}, {1, -2, 1, 2, 3}},  // B2d
    {{-2, 2}, {1, 1, 6, 7, 3}, {1, -14, 3, 1, 3}},   // B3a
    {{-2, 2}, {-1, 1, 6, 7, 3}, {1, 14, 3, 1, 3}},   // B3b
};

int chooseFractionalForm()
{
    // Nested chances: the A forms share 17%, B1 gets about 21%, B2 and B3 about 31% each. Within a
    // group the forms are about equally likely.
    if (percentChance(17)) {
        if (percentChance(25))
            return FormA1;
        if (percentChance(33))
            return FormA2;
        return percentChance(50) ? FormA3 : FormA4;
    }
    if (percentChance(25))
        return percentChance(50) ? FormB1a : FormB1b;
    if (percentChance(50)) {
        if (percentChance(25))
            return FormB2a;
        if (percentChance(33))
            return FormB2b;
        return percentChance(50) ? FormB2c : FormB2d;
    }
    return percentChance(50) ? FormB3a : FormB3b;
}

MExpression fractionalTerm(const FractionalTerm& term, const MExpression& u)
{
    MExpression coefficient = term.denominator == 1 ? integer(term.numerator)
                                                    : quotientOf(term.numerator, term.denominator);
    MExpression product = coefficient * (u ^ quotientOf(term.powerNumerator, term.powerDenominator));
    return term.sign < 0 ? -product : product;
}

} // namespace

bool randomPolynomialFunction(int degree, const MExpression& x, MExpression& out, int signMode, int purpose)
{
    if (degree < 2 || degree > 5)
        return failBuild(out);
    // Drawn before the shape, and only in the mode that allows a minus sign; other modes use up no
    // draw here.
    const bool negated = signMode == PolynomialMaybeNegated && percentChance(50);

    MExpression base;
    int h = 0;
    int v = 0;
    switch (degree) {
    case 2: quadraticBase(x, base, h, v); break;
    case 3: cubicBase(x, base, h, v); break;
    case 4: quarticBase(x, purpose, base, h, v); break;
    default: quinticBase(x, purpose, base, v); break;
    }

    MExpression shifted;
    base.translated(shifted, h, v);
    // The minus covers the shifted function, vertical shift included, so a low at -6 becomes a
    // high at 6.
    out = negated ? -shifted : shifted;
    out.simplify(MExpression::CommandDivideOut);
    out.sortTermsByDegree();
    out.simplify(MExpression::CommandSingleQuotient);
    return out.isValid();
}

bool randomMonotonicCubic(const MExpression& x, int lo, int hi, MExpression& out)
{
    const char variable = x.soleVariable();
    for (int round = 0; round < kMaxBuilderRedraws; ++round) {
        const int s = randomIntInRange(lo, hi, true);
        const int m = randomIntInRange(lo, hi, false);
        const int k = randomIntInRange(lo, hi, true);
        MExpression f = powerOfVariable(x, 3) / integer(3) - integer(k) * powerOfVariable(x, 2) / integer(2)
                        + integer(s * s) * x + integer(m);
        MExpression derivative(f);
        derivative.differentiate(variable, 0);
        derivative.simplify(MExpression::CommandSimplify);
        MSolutionSet zeros;
        // The derivative is x² - kx + s², without real zeros exactly when k² < 4s². s = 2, k = 3
        // passes (9 < 16); k = 4 gives a double zero at x = 2 and is drawn again, as is every
        // round with s = 0.
        if (!derivative.solveForZero(zeros, nullptr))
            continue;
        zeros.removeNonReal();
        if (zeros.kind() != MSolutionSet::FiniteList || zeros.count() != 0)
            continue;

        // Clears the third in front of x³. Neither this factor nor the minus below gives the
        // derivative a real zero, so f stays monotonic; the minus turns rising into falling.
        f = integer(3) * f;
        f.simplify(MExpression::CommandDivideOut);
        if (percentChance(50))
            f.negate(MExpression::CommandDivideOut);
        f.sortTermsByDegree();
        out = std::move(f);
        return out.isValid();
    }
    return failBuild(out);
}

bool randomFractionalPowerFunction(const MExpression& x, MExpression& out)
{
    const int constant = randomIntInRange(-2, 2, false);
    const FractionalForm& form = kFractionalForms[chooseFractionalForm()];
    const int s = drawIn(form.shift);

    MExpression u = x + integer(s);
    // The shift can be 0, so u is simplified before it is raised to a power.
    u.simplify(MExpression::CommandSimplify);
    MExpression second = fractionalTerm(form.second, u);
    out = fractionalTerm(form.first, u) + second + integer(constant);
    out.simplify(MExpression::CommandTidy);
    return out.isValid();
}

bool randomFunctionOfKind(int kind, const MExpression& x, int a, int b, MExpression& out)
{
    // The meaning of a and b depends on the kind: for ConstantOverLinear a bounds the constant
    // numerator, otherwise it is passed on for the numerator function.
    if (kind != QuotientOfQuadratics && kind != ConstantOverLinear)
        return failBuild(out);
    for (int round = 0; round < kMaxBuilderRedraws; ++round) {
        MExpression numerator;
        MExpression denominator;
        if (kind == QuotientOfQuadratics) {
            if (!randomCalculusFunction(x, a, a, 1, 5, numerator, 1)
                || !randomCalculusFunction(x, b, b, 1, 5, denominator, 1))
                continue;
        } else {
            if (!randomTermsFunction(x, 1, b, -5, 5, denominator, true))
                continue;
            numerator = integer(randomIntInRange(-a, a, true));
        }
        MExpression quotient = numerator / denominator;
        quotient.simplify(MExpression::CommandSimplify);
        // Simplifying can cancel the denominator, as in (2x + 4)/(x + 2) = 2. Such a result is no
        // quotient any more, so the round is repeated.
        if (quotient.kind() == ExpressionQuotient) {
            out = std::move(quotient);
            return true;
        }
    }
    return failBuild(out);
}
