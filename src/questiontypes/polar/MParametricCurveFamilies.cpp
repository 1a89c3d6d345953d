/*
 * Draws small random integers for a conic or parabola and derives from them the pair in t, the
 * rectangular equation, the branch functions, the asymptotes and the restrictions.
 * buildParametricCurve resets the curve and hands it to the builder for its family. The conics
 * need only their draws, while buildParabola also relies on findParameterInterval, which can fail
 * and with it the whole build. Since a, b, h and k feed several formulas that must describe one
 * curve, a change to one formula has to be matched in the others.
 */
#include "questiontypes/polar/MParametricCurveFamilies.h"

#include "core/RandomHelpers.h"

#include <cmath>

namespace parametriccurves {

namespace {

constexpr int kSimplify = MExpression::CommandSimplify;
constexpr int kDivideOut = MExpression::CommandDivideOut;
constexpr int kTidy = MExpression::CommandTidy;

// Wrapping integers keeps the arithmetic symbolic: num(1) / num(2) is the fraction one half, where
// 1 / 2 in plain int would be 0.
MExpression num(int value)
{
    return MExpression(value);
}

MExpression var(const char* name)
{
    return MExpression(name);
}

MExpression trig(int kind, const MExpression& argument)
{
    return MExpression::makeFunction(kind, argument);
}

// h, then k, each -2..2 without 0, for a shifted conic.
void drawConicShift(bool shifted, ParametricCurve& c)
{
    // An unshifted curve keeps h = k = 0 from the reset in buildParametricCurve.
    if (!shifted)
        return;
    c.h = randomIntInRange(-2, 2, true);
    c.k = randomIntInRange(-2, 2, true);
}

void buildCircleOrEllipse(ParametricCurve& c, bool shifted, bool harder)
{
    c.tStart = 0.0;
    c.labelsOutside = true;
    if (c.family == FamilyCircle) {
        c.a = randomIntInRange(2, 5, false);
        c.b = c.a;
    } else {
        // Two different semi-axes: the draws repeat only on a tie, which
        // happens one time in five.
        do {
            c.a = randomIntInRange(2, 5, false);
            c.b = randomIntInRange(2, 5, false);
        } while (c.a == c.b);
    }
    drawConicShift(shifted, c);
    // Q and tEnd are chosen together so that the angle Q·t makes one trace and stops just before
    // closing: 359 for Q = 1, 2·179 = 358 for Q = 2, and 719/2 = 359.5 for Q = 1/2. Changing one
    // without the other would trace the curve partly or more than once.
    if (!harder) {
        c.Q = num(1);
        c.tEnd = 359.0;
    } else if (percentChance(50)) {
        c.Q = num(2);
        c.tEnd = 179.0;
    } else {
        c.Q = num(1) / num(2);
        c.tEnd = 719.0;
    }
    const MExpression angle = c.Q * var("t");
    // Both forms satisfy the same rectangular equation. The first starts at (h + a, k) and runs
    // counterclockwise, the second starts at (h, k + b) and runs clockwise.
    if (percentChance(50)) {
        c.xOfT = (num(c.a) * trig(ExpressionCos, angle)) + num(c.h);
        c.yOfT = (num(c.b) * trig(ExpressionSin, angle)) + num(c.k);
    } else {
        c.xOfT = (num(c.a) * trig(ExpressionSin, angle)) + num(c.h);
        c.yOfT = (num(c.b) * trig(ExpressionCos, angle)) + num(c.k);
    }
    c.xOfT.simplify(kSimplify);
    c.yOfT.simplify(kSimplify);

    // In C++ the ^ operator binds more weakly than +, -, * and /, so each power needs its own
    // parentheses here and in the formulas below.
    c.rectLeft = (((var("x") - num(c.h)) ^ num(2)) / num(c.a * c.a))
               + (((var("y") - num(c.k)) ^ num(2)) / num(c.b * c.b));
    c.rectLeft.simplify(kTidy);
    c.rectRight = num(1);

    // y = k ± (b/a)·√(a² − (x − h)²), with the root's polynomial expanded.
    const int a2 = c.a * c.a;
    // With a = 2, b = 3, h = 1, k = -1 this gives c2 = 36, c0 = 108 and c1 = 72. At x = 1 the root
    // is √(108 + 72 - 36) = 12, and y = (-4 ± 12) / 4 is 2 or -4, which is k ± b.
    const int c2 = a2 * c.b * c.b;
    const int c0 = c2 * (a2 - c.h * c.h);
    const int c1 = 2 * c.h * c2;
    const MExpression root = MExpression::sqrt((num(c0) + num(c1) * var("x")) - num(c2) * (var("x") ^ num(2)));
    c.branch1 = ((num(c.k * a2)) + root) / num(a2);
    c.branch2 = ((num(c.k * a2)) - root) / num(a2);
}

void buildHyperbola(ParametricCurve& c, bool shifted, bool harder, bool showParameterValues)
{
    c.tStart = 0.0;
    c.a = randomIntInRange(1, 4, false);
    // Labelled dots of a narrow hyperbola would crowd the vertex.
    const int lo = c.a <= 2 && showParameterValues ? 2 : 1;
    c.b = randomIntInRange(lo, 4, false);
    drawConicShift(shifted, c);
    // Q divides t here, whereas it multiplies t for circles and ellipses, so Q = 2 needs t up to
    // 719 to bring the angle to 359.5.
    if (harder) {
        c.Q = num(2);
        c.tEnd = 719.0;
    } else {
        c.Q = num(1);
        c.tEnd = 359.0;
    }
    const MExpression angle = var("t") / c.Q;
    // The asymptotes pass through the centre with slopes ±b/a. They hold for both orientations, so
    // they are set before the orientation is drawn.
    const MExpression slope = num(c.b) / num(c.a);
    c.asymptote1 = (slope * (var("x") - num(c.h))) + num(c.k);
    c.asymptote2 = (-(slope * (var("x") - num(c.h)))) + num(c.k);
    c.rectRight = num(1);
    const MExpression xPart = ((var("x") - num(c.h)) ^ num(2)) / num(c.a * c.a);
    const MExpression yPart = ((var("y") - num(c.k)) ^ num(2)) / num(c.b * c.b);
    const int a2b2 = c.a * c.a * c.b * c.b;
    if (percentChance(50)) {
        // Opening left and right: x = h ± (a/b)·√(b² + (y − k)²).
        c.orientation = 0;
        c.labelsOutside = c.a > c.b;
        c.xOfT = (num(c.a) * trig(ExpressionSec, angle)) + num(c.h);
        c.yOfT = (num(c.b) * trig(ExpressionTan, angle)) + num(c.k);
        c.rectLeft = xPart - yPart;
        const int b2 = c.b * c.b;
        // The root equals a·b·√(b² + (y - k)²), and dividing by b² leaves the factor a/b. With a =
        // 1, b = 2, h = 1, k = -1 it is √(20 + 8y + 4y²); at y = -1 that is 4, and x = (4 ± 4) / 4
        // gives the vertices 0 and 2, or h ± a.
        const MExpression root = MExpression::sqrt((num(a2b2 * (b2 + c.k * c.k)) - num(2 * c.k * a2b2) * var("y"))
                                                   + num(a2b2) * (var("y") ^ num(2)));
        c.branch1 = (num(b2 * c.h) - root) / num(b2);
        c.branch2 = (num(b2 * c.h) + root) / num(b2);
    } else {
        // Opening up and down: y = k ± (b/a)·√(a² + (x − h)²).
        c.orientation = 1;
        c.labelsOutside = c.a <= c.b;
        c.xOfT = (num(c.a) * trig(ExpressionTan, angle)) + num(c.h);
        c.yOfT = (num(c.b) * trig(ExpressionSec, angle)) + num(c.k);
        c.rectLeft = yPart - xPart;
        const int a2 = c.a * c.a;
        // This is the left and right case with the roles of a and b, h and k, x and y exchanged.
        const MExpression root = MExpression::sqrt((num(a2b2 * (a2 + c.h * c.h)) - num(2 * c.h * a2b2) * var("x"))
                                                   + num(a2b2) * (var("x") ^ num(2)));
        c.branch1 = (num(a2 * c.k) - root) / num(a2);
        c.branch2 = (num(a2 * c.k) + root) / num(a2);
    }
    c.xOfT.simplify(kTidy);
    c.yOfT.simplify(kTidy);
    c.rectLeft.simplify(kTidy);
}

// Until the final swap, xOfT holds the free variable as a function of t and yOfT the dependent
// one, whatever their real names. A false return leaves c partly built.
bool buildParabola(ParametricCurve& c, bool shifted, bool harder)
{
    const bool restricted = c.family == FamilyParabolaRestricted;
    const bool overInterval = c.family == FamilyParabolaInterval;
    c.labelsOutside = true;
    c.a = randomIntInRange(-1, 1, true);
    c.b = randomIntInRange(2, 6, true);
    const bool yOfX = percentChance(50);
    // Only the plain parabola can open sideways; the interval and restricted families are always y
    // as a function of x.
    if (yOfX || overInterval || restricted) {
        c.orientation = 1;
        c.rectLeft = var("y");
        c.freeVariable = var("x");
    } else {
        c.orientation = 0;
        c.rectLeft = var("x");
        c.freeVariable = var("y");
    }
    if (shifted) {
        // The restricted family's x is a square root, never negative, so h is drawn positive to
        // keep the vertex on the part of the parabola that the pair reaches.
        c.h = restricted ? randomIntInRange(1, 2, false) : randomIntInRange(-2, 2, true);
        // The vertex lies on the far side of the axis from the opening.
        c.k = c.a == 1 ? randomIntInRange(-4, -1, true) : randomIntInRange(1, 4, true);
    }
    // Q is nonzero in each case, which the divisions by Q below rely on.
    if (!harder) {
        c.P = num(0);
        c.Q = restricted ? num(1) / num(randomIntInRange(5, 7, true)) : num(1);
    } else {
        c.P = num(randomIntInRange(-3, 3, true));
        if (!restricted) {
            c.Q = num(randomIntInRange(-3, 3, true));
        } else {
            const bool positive = percentChance(50);
            const MExpression n = num(randomIntInRange(5, 7, true));
            c.Q = positive ? num(1) / n : (-num(1)) / n;
        }
    }
    c.Q.simplify(kDivideOut);

    c.rectRight = (((num(c.a) / num(c.b)) * ((c.freeVariable - num(c.h)) ^ num(2)))) + num(c.k);
    c.rectRight.simplify(kDivideOut);
    c.rectRight.sortTermsByDegree();

    // u and givenParameter are inverses of each other and must change together. In the restricted
    // case, Q = 1/5 and P = 1 give u = √(5t - 1) and t = (v² + 1) / 5 for the free variable v: t =
    // 1 gives v = 2, and v = 2 gives t = 1 again.
    MExpression u;
    if (!restricted) {
        u = (c.Q * var("t")) - c.P;
        c.givenParameter = (c.P + c.freeVariable) / c.Q;
    } else {
        u = MExpression::sqrt((var("t") / c.Q) - c.P);
        c.givenParameter = c.Q * ((c.freeVariable ^ num(2)) + c.P);
    }
    c.givenParameter.simplify(kDivideOut);
    c.givenParameter.sortTermsByDegree();
    u.simplify(kDivideOut);

    // Putting u into the rectangular equation gives the other coordinate. In the restricted case
    // u² stands for t/Q - P, which isn't negative where the pair is defined, so absolute value
    // bars around it can go without changing the value.
    MExpression other = c.rectRight;
    other.replaceAll(c.freeVariable, u);
    other.simplify(kDivideOut);
    other.removeAbsoluteValues();
    other.simplify(kDivideOut);
    other.sortTermsByDegree();
    c.xOfT = u;
    c.yOfT = other;
    c.branch1 = c.rectRight;

    // The interval has to be known before the restrictions, which quote tStart and tEnd. The
    // search treats both coordinates alike, so it can run ahead of the swap.
    if (!findParameterInterval(c))
        return false;

    // u is linear in t, so its extremes lie at the ends of the interval. A negative Q reverses
    // them: with Q = -2, P = 1 and t from -3 to 2, u runs from 5 to -5 and is swapped to give -5
    // to 5.
    if (overInterval) {
        c.parameterRestriction = MCompoundInequality(MExpression(c.tStart), RelationAtMost, var("t"), RelationAtMost,
                                                     MExpression(c.tEnd));
        double lowValue = 0.0;
        double highValue = 0.0;
        u.evaluateAtValue(c.tStart, lowValue, 't');
        u.evaluateAtValue(c.tEnd, highValue, 't');
        if (lowValue > highValue)
            std::swap(lowValue, highValue);
        c.low = lowValue;
        c.high = highValue;
        c.domainRestriction = MCompoundInequality(MExpression(c.low), RelationAtMost, c.freeVariable, RelationAtMost,
                                                  MExpression(c.high));
    } else if (restricted) {
        // The root needs t/Q ≥ P. Multiplying by Q keeps the direction when Q is positive and
        // flips it when negative: for P = 2, Q = 1/5 gives t ≥ 2/5 and Q = -1/5 gives t ≤ -2/5.
        MExpression r = c.P * c.Q;
        r.simplify(kDivideOut);
        double q = 0.0;
        c.Q.evaluate(&q);
        c.parameterRestriction = MInequality(var("t"), q > 0 ? RelationAtLeast : RelationAtMost, r);
        c.low = 0.0;
        c.domainRestriction = MInequality(c.freeVariable, RelationAtLeast, MExpression(0.0));
    }

    // For a sideways parabola the free variable is y, so the two coordinates change places to
    // match their names.
    if (c.orientation == 0)
        std::swap(c.xOfT, c.yOfT);
    return true;
}

bool inSearchWindow(const MExpression& first, const MExpression& second, int t)
{
    // Preset outside the window: a coordinate that does not evaluate
    // leaves its point out.
    double x = 100.0;
    double y = 100.0;
    if (!first.evaluateAtValue(double(t), x, 't') || !std::isfinite(x))
        x = 100.0;
    if (!second.evaluateAtValue(double(t), y, 't') || !std::isfinite(y))
        y = 100.0;
    return x >= -kSearchWindow && x <= kSearchWindow && y >= -kSearchWindow && y <= kSearchWindow;
}

} // namespace

// The two scans run inward from opposite ends, each stopping at its first hit, so tStart and tEnd
// are whole numbers. If just one t qualifies, both ends are equal and the call still succeeds.
bool findParameterInterval(ParametricCurve& c)
{
    int t = -kSearchFirst;
    while (t < kSearchLimit && !inSearchWindow(c.xOfT, c.yOfT, t))
        ++t;
    if (t >= kSearchLimit)
        return false;
    c.tStart = t;
    t = kSearchFirst;
    while (t > -kSearchLimit && !inSearchWindow(c.xOfT, c.yOfT, t))
        --t;
    if (t <= -kSearchLimit)
        return false;
    c.tEnd = t;
    return true;
}

std::optional<MPoint> pointAt(const MExpression& xOfT, const MExpression& yOfT, double t)
{
    double x = 0.0;
    double y = 0.0;
    if (!xOfT.evaluateAtValue(t, x, 't') || !yOfT.evaluateAtValue(t, y, 't'))
        return std::nullopt;
    // The magnitude test is needed besides isfinite because the cosine of 90 degrees comes out
    // near 6e-17 in floating point, which makes the secant huge but finite.
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kPoleMagnitude || std::fabs(y) > kPoleMagnitude)
        return std::nullopt;
    return MPoint(x, y);
}

bool buildParametricCurve(int family, bool shifted, bool harder, bool showParameterValues, ParametricCurve& out)
{
    // The reset clears asymptotes, restrictions and the second branch of an earlier curve, which
    // the builders set only for the families that have them.
    out = ParametricCurve();
    // A family code out of the table builds circles, as no family at all.
    out.family = family >= 0 && family < kParametricFamilyCount ? family : FamilyCircle;
    switch (out.family) {
    case FamilyCircle:
    case FamilyEllipse:
        buildCircleOrEllipse(out, shifted, harder);
        return true;
    case FamilyHyperbola:
        buildHyperbola(out, shifted, harder, showParameterValues);
        return true;
    default:
        return buildParabola(out, shifted, harder);
    }
}

} // namespace parametriccurves
