/*
 * Holds a parabola with a vertical or horizontal axis as exact coefficients of Ax² + Bxy + Cy² +
 * Dx + Ey + F = 0 and derives its features from them on demand. The set operations expand a vertex
 * or root form into those coefficients; vertex, focus, directrix and the equation forms are read
 * back as ratios of them, so a common factor does not matter. These ratios divide by A or C and by
 * D or E, so they either check isValid() first or rely on a caller having done so. Drawing
 * evaluates the exact values to doubles, fits one cubic to the visible arc and hands it to the
 * plane, which also receives the marks and their labels.
 */
#include "graphs/conics/MParabola.h"

#include "core/CArchive.h"
#include "core/NumericUtilities.h"
#include "geometry/CurveFitting.h"
#include "geometry/MBezierFigure.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MPointElement.h"
#include "graphs/MGeometryGraph.h"
#include "graphs/conics/ConicSupport.h"
#include "math/display/MSolutionSet.h"
#include "math/values/MMathObject.h"

#include <cmath>
#include <optional>

IMPLEMENT_RUNTIME_CLASS(MParabola, MConicSection, MParabola::kSchema)

namespace {

constexpr int kParabolaSimplify = MExpression::CommandSimplify;
constexpr int kParabolaNormalForm = MExpression::CommandNormalForm;
constexpr int kParabolaDivideOut = MExpression::CommandDivideOut;

// The curve: blue, 20 twips wide, with arrowheads of the standard size.
constexpr int kParabolaCurveColour = 0xFF0000;
constexpr int kParabolaCurveWidth = 20;
constexpr double kParabolaArrowSize = 1.0;
// The inner points of the fitted cubic sit at these curve parameters.
constexpr double kParabolaInnerNear = 0.35;
// Both parameters must agree with the weights 0.35 and 0.65 that drawOnGraph uses to space its
// inner points; changing one without the other would bend the curve away from the parabola.
constexpr double kParabolaInnerFar = 0.65;
// Labels of the marks: 8 points, centred, placed beyond their point.
constexpr int kParabolaLabelFontSize = 160;
constexpr double kParabolaDirectrixLabelDistance = 50;
constexpr double kParabolaAxisLabelDistance = 60;
constexpr double kParabolaPointLabelDistance = 0;
// Pen style code 1: dashed.
constexpr int kParabolaDashedPen = 1;

// Simplified with command 603 and written with fraction coefficients.
MExpression parabolaDisplayForm(MExpression expression)
{
    // The argument is a copy, so both in-place changes leave the caller's expression as it was.
    expression.simplify(kParabolaDivideOut);
    expression.splitCoefficientFractions(false);
    return expression;
}

// These kinds can be written with a single fraction in front; functionForm uses the test to choose
// between that and the plain display form.
bool parabolaIsTermProductOrPower(const MExpression& e)
{
    return e.kind() == ExpressionProduct || e.kind() == ExpressionPower || e.kind() == ExpressionTerm;
}

// A quotient by a constant written as a coefficient times the numerator:
// a term numerator takes the fraction as its coefficient, a product whose
// first factor is a term has that factor divided, anything else becomes
// (1 / denominator)·numerator.
MExpression parabolaDistributeDenominator(const MExpression& quotient)
{
    // The argument must be a quotient, since both children are read unchecked. These references
    // point into it, which still allows functionForm to assign the result back to the same
    // variable: the result is complete before the assignment.
    const MExpression& numerator = *quotient.child(0);
    const MExpression& denominator = *quotient.child(1);
    if (numerator.kind() == ExpressionTerm)
        return parabolaDisplayForm(conicSimplified(numerator / denominator, kParabolaSimplify));
    if (numerator.kind() == ExpressionProduct && numerator.childCount() > 0
        && numerator.child(0)->kind() == ExpressionTerm) {
        // Works on a copy and divides just its leading factor: for 4·(x + 1) over 6 the 4 becomes
        // 2/3 and the bracket stays as it is.
        MExpression product(numerator);
        MExpression first = conicSimplified(*product.child(0) / denominator, kParabolaSimplify);
        first.splitCoefficientFractions(false);
        *product.child(0) = std::move(first);
        // A child was replaced directly, so the state copied from the numerator no longer
        // describes this product and has to be reset.
        product.setSimplifyState(StateNotSimplified);
        return product;
    }
    return conicSimplified(MExpression(1) / denominator, kParabolaSimplify) * numerator;
}

} // namespace

MParabola::MParabola() = default;

MParabola::MParabola(const MParabola& other) = default;

MParabola& MParabola::operator=(const MParabola& other)
{
    // Assignment passes to the base class alone. A data member added to this class would have to
    // be assigned here too, also because loading in serialize() goes through this operator, while
    // the defaulted copy constructor would pick it up by itself.
    MConicSection::operator=(other);
    return *this;
}

MParabola::~MParabola() = default;

// --- Set operations ------------------------------------------------------------------------

bool MParabola::setFromVertex(const MOrderedPair& vertex, const MExpression& a, bool vertical)
{
    // Clearing comes first, so a zero leading coefficient leaves an emptied conic instead of the
    // previous curve.
    clearCoefficients();
    if (isZero(a))
        return false;
    // The arguments of setCoefficients run A, D, C, E, F. Vertex (1, 2) with a = 3 gives A = -3, D
    // = 6, C = 0, E = 1, F = -3 - 2 = -5, which is y = 3x² - 6x + 5. For a horizontal parabola D
    // is the 1 and E takes the linear term.
    const MExpression& h = vertex.x;
    const MExpression& k = vertex.y;
    const MExpression two(2);
    // y = a·(x − h)² + k expanded; x = a·(y − k)² + h the same way round.
    if (vertical)
        setCoefficients(-a, (two * a) * h, MExpression(0), MExpression(1), ((-a) * h) * h - k);
    else
        setCoefficients(MExpression(0), MExpression(1), -a, (two * a) * k, ((-a) * k) * k - h);
    normalizeCoefficients();
    return isValid();
}

// With roots 1 and 3 and a = 2 the vertical case gives A = -2, D = 8, E = 1, F = -6, thus y = 2x²
// - 8x + 6. Equal roots are fine and put the vertex on the axis.
bool MParabola::setFromRoots(const MExpression& r1, const MExpression& r2, const MExpression& a, bool vertical)
{
    clearCoefficients();
    if (isZero(a))
        return false;
    // y = a·(x − r1)·(x − r2) expanded, or the same in y.
    if (vertical)
        setCoefficients(-a, a * (r1 + r2), MExpression(0), MExpression(1), ((-a) * r1) * r2);
    else
        setCoefficients(MExpression(0), MExpression(1), -a, a * (r1 + r2), ((-a) * r1) * r2);
    normalizeCoefficients();
    return isValid();
}

// --- Orientation -----------------------------------------------------------------------------

bool MParabola::opensVertically() const
{
    // Tells the direction of the axis from the squares alone. E may still be zero here, so this
    // does not replace isValid(), which calls it.
    return isZero(m_C) && !isZero(m_A);
}

bool MParabola::opensHorizontally() const
{
    return !isZero(m_C) && isZero(m_A);
}

bool MParabola::opensUp() const
{
    // Solved for y, the equation has -A/E in front of x², and its sign gives the opening. The zero
    // checks come first to guard the division. C is not looked at, so the answer has a meaning
    // just for a valid parabola.
    return !isZero(m_A) && !isZero(m_E) && valueOf(-m_A / m_E) > 0.0;
}

bool MParabola::opensDown() const
{
    return !isZero(m_A) && !isZero(m_E) && valueOf(-m_A / m_E) < 0.0;
}

bool MParabola::opensRight() const
{
    // The same test with x and y exchanged: -C/D is the factor of y² once the equation is solved
    // for x.
    return !isZero(m_C) && !isZero(m_D) && valueOf(-m_C / m_D) > 0.0;
}

bool MParabola::opensLeft() const
{
    return !isZero(m_C) && !isZero(m_D) && valueOf(-m_C / m_D) < 0.0;
}

MExpression MParabola::leadingCoefficient() const
{
    if (!isValid())
        return MExpression(0);
    return conicSimplified(opensVertically() ? -m_A / m_E : -m_C / m_D, kParabolaSimplify);
}

// --- Derived values --------------------------------------------------------------------------

MExpression MParabola::vertexX() const
{
    // No validity check here: the divisors are nonzero just for a valid parabola, so callers test
    // that first. For x = 2(y - 1)² + 3, stored as C = -2, D = 1, E = 4, F = -5, the second
    // formula gives 5 + 16/(-8) = 3.
    const MExpression two(2), four(4);
    if (opensVertically())
        return conicSimplified(-m_D / (two * m_A), kParabolaSimplify);
    return conicSimplified(-m_F / m_D + (m_E * m_E) / ((four * m_D) * m_C), kParabolaSimplify);
}

MExpression MParabola::vertexY() const
{
    const MExpression two(2), four(4);
    // This is -F/E, the value at x = 0, corrected by the distance the curve moves between there
    // and the axis. It has the same precondition as vertexX().
    if (opensVertically())
        return conicSimplified(-m_F / m_E + (m_D * m_D) / ((four * m_A) * m_E), kParabolaSimplify);
    return conicSimplified(-m_E / (two * m_C), kParabolaSimplify);
}

MOrderedPair MParabola::vertex() const
{
    if (!isValid())
        return MOrderedPair(MExpression(0), MExpression(0));
    return MOrderedPair(vertexX(), vertexY());
}

MExpression MParabola::focalDistance() const
{
    if (!isValid())
        return MExpression(0);
    const MExpression four(4);
    // Signed, equal to 1/(4a): a = 1/4 gives 1 and a = -1/4 gives -1. The sign is what lets
    // focus() add it and directrix() subtract it without asking which way the curve opens.
    return conicSimplified(opensVertically() ? -m_E / (four * m_A) : -m_D / (four * m_C), kParabolaSimplify);
}

MOrderedPair MParabola::focus() const
{
    if (!isValid())
        return MOrderedPair(MExpression(0), MExpression(0));
    const MExpression p = focalDistance();
    if (opensVertically())
        return MOrderedPair(vertexX(), conicSimplified(vertexY() + p, kParabolaSimplify));
    return MOrderedPair(conicSimplified(vertexX() + p, kParabolaSimplify), vertexY());
}

MEquation MParabola::directrix() const
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const MExpression p = focalDistance();
    if (opensVertically())
        return MEquation(MExpression("y"), conicSimplified(vertexY() - p, kParabolaSimplify));
    return MEquation(MExpression("x"), conicSimplified(vertexX() - p, kParabolaSimplify));
}

MEquation MParabola::axisOfSymmetry() const
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    if (opensVertically())
        return MEquation(MExpression("x"), vertexX());
    return MEquation(MExpression("y"), vertexY());
}

MExpression MParabola::focalWidth() const
{
    if (!isValid())
        return MExpression(0);
    // The absolute value of 4p, the length of the chord through the focus at right angles to the
    // axis; for y = x² it is 1.
    return conicSimplified(MExpression::abs(opensVertically() ? m_E / m_A : m_D / m_C), kParabolaSimplify);
}

MExpression MParabola::extremeValue() const
{
    if (!isValid())
        return MExpression(0);
    return opensVertically() ? vertexY() : vertexX();
}

MExpression MParabola::axisIntercept() const
{
    if (!isValid())
        return MExpression(0);
    // The value where the other variable is zero: the y-intercept of a vertical parabola, the
    // x-intercept of a horizontal one.
    return conicSimplified(opensVertically() ? -m_F / m_E : -m_F / m_D, kParabolaSimplify);
}

int MParabola::zeros(MExpression& z1, MExpression& z2) const
{
    if (!isValid())
        return 0;
    // Sets the solved form's right side to zero, so the results are x values for a vertical
    // parabola and y values for a horizontal one.
    const MEquation toSolve(MExpression(0), solvedForm().right);
    MSolutionSet solutions;
    toSolve.solve(solutions, nullptr, true);
    MExpression first;
    // Coefficients are real, so complex roots come as a pair and testing the first is enough. On
    // this return z1 and z2 keep what the caller had in them; with a single root z2 does.
    if (solutions.count() < 1 || !solutions.solutionAt(0, first) || first.hasImaginary())
        return 0;
    z1 = first;
    MExpression second;
    if (solutions.count() >= 2 && solutions.solutionAt(1, second)) {
        z2 = second;
        return 2;
    }
    return 1;
}

CString MParabola::extremeKind() const
{
    if (!isValid())
        return CString("Error 703");
    // Refers to the coordinate that extremeValue() returns, so a parabola opening right has a
    // minimum in x.
    return CString(opensUp() || opensRight() ? "Min" : "Max");
}

CString MParabola::directionText() const
{
    if (!isValid())
        return CString("Invalid Parabola");
    if (opensUp())
        return CString("Up");
    if (opensDown())
        return CString("Down");
    if (opensLeft())
        return CString("Left");
    if (opensRight())
        return CString("Right");
    // Reached by a valid parabola just when its ratio does not evaluate to a positive or negative
    // number.
    return CString("Invalid Parabola");
}

// --- Equations -------------------------------------------------------------------------------

MParabola::AxisRoles MParabola::axisRoles(bool vertical) const
{
    // The roles of x, h and y, k change places for a horizontal parabola.
    MExpression shift = vertical ? vertexX() : vertexY();
    MExpression height = vertical ? vertexY() : vertexX();
    return {MExpression(vertical ? "x" : "y"), MExpression(vertical ? "y" : "x"), std::move(shift), std::move(height)};
}

MEquation MParabola::vertexForm() const
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const auto [along, across, shift, height] = axisRoles(opensVertically());
    const MExpression a = leadingCoefficient();
    // The bracket is simplified by itself before it is squared, which keeps the square as a square
    // instead of multiplying it out.
    const MExpression u = conicSimplified(along - shift, kParabolaDivideOut);
    const MExpression squared = u ^ MExpression(2);
    MExpression right = isOne(a) ? squared : a * squared;
    // Without a shift the base is the bare variable and there is no bracket to preserve, so the
    // whole a·x² can go through the display form. The height is added after that and stays a
    // separate summand.
    if (isZero(shift))
        right = parabolaDisplayForm(std::move(right));
    if (!isZero(height))
        right = right + height;
    return MEquation(across, right);
}

MEquation MParabola::focalForm() const
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const bool vertical = opensVertically();
    const auto [along, across, shift, height] = axisRoles(vertical);
    // Zero shifts are left out before the subtraction, so no "- 0" gets into the equation.
    MExpression v = parabolaDisplayForm(isZero(height) ? across : across - height);
    const MExpression u = parabolaDisplayForm(isZero(shift) ? along : along - shift);
    // m is 4p.
    const MExpression m = conicSimplified(vertical ? -m_E / m_A : -m_D / m_C, kParabolaSimplify);
    // The factor 1/a stands on the side of the unsquared variable: y = 2(x - 1)² + 3 becomes
    // 1/2·(y - 3) = (x - 1)².
    if (!isOne(m))
        v = m * v;
    return MEquation(v, u ^ MExpression(2));
}

MEquation MParabola::solvedForm() const
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const MExpression x("x");
    const MExpression y("y");
    if (opensVertically())
        return MEquation(y, parabolaDisplayForm((((-m_A) * x) * x - m_D * x - m_F) / m_E));
    return MEquation(x, parabolaDisplayForm((((-m_C) * y) * y - m_E * y - m_F) / m_D));
}

MEquation MParabola::functionForm() const
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const bool vertical = opensVertically();
    const MExpression t(vertical ? "x" : "y");
    const MExpression across(vertical ? "y" : "x");
    // Square, linear and constant coefficients, and the one solved for.
    const MExpression& square = vertical ? m_A : m_C;
    const MExpression& linear = vertical ? m_D : m_E;
    const MExpression& solvedFor = vertical ? m_E : m_D;

    // Opening down (or left) the leading term goes in positive and the
    // sign in front.
    const bool negated = valueOf(-square / solvedFor) < 0.0;
    // With A = 1, D = -4, E = 1 and F = 0 the ratio is -1, so g starts as x² - 4x, the negative of
    // the wanted right side -x² + 4x.
    MExpression g = negated ? ((square * t) * t + linear * t + m_F) / solvedFor
                            : (((-square) * t) * t - linear * t - m_F) / solvedFor;
    g.simplify(kParabolaNormalForm);
    // Keeps the form from before the sign is restored. The last branch below starts again from it,
    // so that the -1 is applied once and goes through the display form instead of the normal form.
    const MExpression d = g;
    if (negated)
        g = conicSimplified(MExpression(-1) * g, kParabolaNormalForm);
    // A single term, product or power over a constant gets a fraction in front; a sum in the
    // numerator is left to the display form, as it has no single coefficient to carry the
    // fraction.
    if (g.kind() == ExpressionQuotient) {
        if (!parabolaIsTermProductOrPower(*g.child(0)))
            g = parabolaDisplayForm(std::move(g));
        else
            g = parabolaDistributeDenominator(g);
    } else if (!parabolaIsTermProductOrPower(d) && negated) {
        g = parabolaDisplayForm(MExpression(-1) * d);
    }
    return MEquation(across, g);
}

// --- Numbers ---------------------------------------------------------------------------------

double MParabola::yAt(double x) const
{
    // Leaves out the C term and divides by E, so it holds for vertical parabolas; xAt() is the
    // counterpart for horizontal ones.
    return (valueOf(m_A) * x * x + valueOf(m_D) * x + valueOf(m_F)) / -valueOf(m_E);
}

double MParabola::xAt(double y) const
{
    return (valueOf(m_C) * y * y + valueOf(m_E) * y + valueOf(m_F)) / -valueOf(m_D);
}

void MParabola::xValuesAt(double y, double& x1, double& x2) const
{
    if (!isValid())
        return;
    // At a fixed y the equation is a quadratic in x with constant term E·y + F. This needs A to be
    // nonzero, hence a vertical parabola. The number of roots is not passed on and their order is
    // not fixed, which is why drawOnGraph sorts them.
    solveQuadratic(&x1, &x2, valueOf(m_A), valueOf(m_D), valueOf(m_E) * y + valueOf(m_F));
}

void MParabola::yValuesAt(double x, double& y1, double& y2) const
{
    if (!isValid())
        return;
    solveQuadratic(&y1, &y2, valueOf(m_C), valueOf(m_E), valueOf(m_D) * x + valueOf(m_F));
}

// --- MConicSection -----------------------------------------------------------------------------

bool MParabola::isValid() const
{
    // A term in xy would tilt the axis, which none of the formulas here handle.
    if (!isZero(m_B))
        return false;
    // One square alone is not enough: x² - 1 = 0 has no y term and describes two vertical lines.
    // The linear term of the other variable makes it a parabola.
    if (opensVertically())
        return !isZero(m_E);
    if (opensHorizontally())
        return !isZero(m_D);
    return false;
}

std::optional<bool> MParabola::fitsInRangeByNumbers(int r) const
{
    // The same formulas in floating point: each comparison with a bound
    // farther than the rounding could move is decided here; one that lies
    // at a bound (or a value that does not evaluate) is left to the exact
    // values, which the simplified formulas give.
    constexpr double kUndecided = 1e-9;
    const double a = valueOf(m_A), c = valueOf(m_C), d = valueOf(m_D), e = valueOf(m_E), f = valueOf(m_F);
    // Needs a valid parabola, which fitsInRange() has checked. The divisions below are plain
    // floating point and would not report a zero divisor.
    const bool vertical = opensVertically();
    // The vertex coordinate that takes two terms: -F/E + D²/(4AE) or
    // -F/D + E²/(4DC).
    const double shift = vertical ? -f / e : -f / d;
    const double bend = vertical ? (d * d) / ((4.0 * a) * e) : (e * e) / ((4.0 * d) * c);
    const double h = vertical ? -d / (2.0 * a) : shift + bend;
    const double k = vertical ? shift + bend : -e / (2.0 * c);
    const double lead = vertical ? -a / e : -c / d;
    // Rounding grows with the size of what is added.
    const double margin =
        kUndecided * (1.0 + std::abs(shift) + std::abs(bend) + std::abs(h) + std::abs(k) + 4.0 * std::abs(lead));
    // An infinity or NaN among the summed values carries through to the margin, so this one test
    // covers them.
    if (!std::isfinite(margin))
        return std::nullopt;
    // The parabola fits when every comparison holds: one that surely fails
    // decides it, one too close to its bound leaves it to the exact values
    // unless another surely fails.
    bool undecided = false;
    bool fails = false;
    // Records the outcome of v >= low without returning, because a later comparison that surely
    // fails still outranks an earlier undecided one.
    const auto atLeast = [&](double v, double low) {
        if (!std::isfinite(v) || std::abs(v - low) <= margin)
            undecided = true;
        else if (v < low)
            fails = true;
    };
    // The upper bound is the same comparison with its arguments exchanged: bound >= v.
    const auto within = [&](double v, double bound) {
        atLeast(v, -bound);
        atLeast(bound, v);
    };
    const double range = double(r);
    within(h, range);
    within(k, range);
    // The axis two units inside the range, the curve's points two units
    // either side of it (4·a from the vertex) within it.
    within(vertical ? h : k, range - 2.0);
    within((vertical ? k : h) + 4.0 * lead, range);
    if (fails)
        return false;
    if (undecided)
        return std::nullopt;
    return true;
}

bool MParabola::fitsInRange(int r) const
{
    if (!isValid())
        return false;
    // For y = x² the point two units from the axis has height 4. A range of 3 is refused and one
    // of 5 accepted by the numbers; at 4 the height lies on the bound, so the numbers give no
    // answer and the exact values below accept it, bounds included.
    if (const std::optional<bool> decided = fitsInRangeByNumbers(r))
        return *decided;
    const double h = valueOf(vertexX());
    const double k = valueOf(vertexY());
    const auto within = [r](double v) { return v >= -r && v <= r; };
    if (!within(h) || !within(k))
        return false;
    const double a = valueOf(leadingCoefficient());
    // The curve two units either side of the axis lies at 4·a from the
    // vertex, and the axis must stay two units inside the range.
    if (opensVertically())
        return h - 2 >= -r && h + 2 <= r && within(k + 4 * a);
    return k - 2 >= -r && k + 2 <= r && within(h + 4 * a);
}

CString MParabola::typeName() const
{
    return CString("Parabola");
}

MEquation MParabola::standardEquation() const
{
    return vertexForm();
}

MExpression MParabola::eccentricity() const
{
    return MExpression(1);
}

MShape* MParabola::drawOnGraph(MGeometryGraph& graph) const
{
    if (!isValid())
        return nullptr;
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    graph.getRanges(xMin, xMax, yMin, yMax);
    const double vx = valueOf(vertexX());
    const double vy = valueOf(vertexY());
    // A vertex on the border is accepted. Negated as a whole, the test also refuses a vertex that
    // evaluates to NaN, for which each comparison is false.
    if (!(vx >= xMin && vx <= xMax && vy >= yMin && vy <= yMax))
        return nullptr;

    MPoint points[4];
    if (opensVertically()) {
        // The arc ends where the curve meets the border it opens towards, or earlier at a side
        // border. A flat curve such as y = 0.1x² on a plane from -5 to 5 meets y = 5 near x =
        // ±7.07, so the clipping below ends it at x = ±5.
        const double edge = opensUp() ? yMax : yMin;
        double x1 = 0.0, x2 = 0.0;
        xValuesAt(edge, x1, x2);
        sort2Doubles(x1, x2);
        x1 = std::max(x1, double(xMin));
        x2 = std::min(x2, double(xMax));
        // The points are spaced so that x is linear in the curve parameter. With y quadratic in x,
        // the cubic through these four points at these parameters is the parabola itself, up to
        // rounding. For y = x² with the upper border at 4 the xs are -2, -0.6, 0.6 and 2.
        const double xs[] = {x1, 0.65 * x1 + 0.35 * x2, 0.35 * x1 + 0.65 * x2, x2};
        for (int i = 0; i < 4; ++i)
            points[i] = MPoint(xs[i], yAt(xs[i]));
    } else {
        const double edge = opensRight() ? xMax : xMin;
        double y1 = 0.0, y2 = 0.0;
        yValuesAt(edge, y1, y2);
        sort2Doubles(y1, y2);
        y1 = std::max(y1, double(yMin));
        y2 = std::min(y2, double(yMax));
        const double ys[] = {y1, 0.65 * y1 + 0.35 * y2, 0.35 * y1 + 0.65 * y2, y2};
        for (int i = 0; i < 4; ++i)
            points[i] = MPoint(xAt(ys[i]), ys[i]);
    }
    MPoint start, control1, control2, end;
    if (!fitCubicThroughPoints(points[0], points[1], points[2], points[3], kParabolaInnerNear, kParabolaInnerFar,
                               &start, &control1, &control2, &end))
        return nullptr;

    auto figure = std::make_unique<MBezierFigure>(CString("Parabola"));
    figure->addCurve(start, control1, control2, end);
    // The fit was made in graph units, so the conversion comes before the arrows and the style,
    // which are thereby not subject to it.
    graph.elementToDrawingUnits(*figure);
    figure->addArrows(kParabolaArrowSize);
    figure->style().setColor(kParabolaCurveColour, 255);
    figure->style().setWidth(kParabolaCurveWidth);
    figure->applyStyleToAll();
    // A reader who cannot see the plane (and a check) learns the parabola
    // from its description.
    CString opening = directionText();
    opening.makeLower();
    graph.addToShowing("a parabola with vertex " + MGeometryGraph::formatGraphPoint(vx, vy) + " opening " + opening,
                       false);
    // Ownership passes to the plane; the caller gets a plain pointer that it must not delete.
    return graph.addElement(std::move(figure));
}

std::unique_ptr<MGeometryGraph> MParabola::makeFittedGraph(double size) const
{
    if (!isValid())
        return nullptr;
    const double h = valueOf(vertexX());
    const double k = valueOf(vertexY());
    int xMin, xMax, yMin, yMax;
    if (opensVertically()) {
        // Rounds outwards, so at least two units on either side of the axis stay visible.
        xMin = floorToInt(h - 2);
        xMax = ceilToInt(h + 2);
        if (opensUp()) {
            // Uses the rounded border, not h - 2, so the height belongs to the plane's real edge.
            // For y = x² the plane runs from -2 to 2 in x and, with one unit to spare at each end,
            // from -1 to 5 in y.
            yMax = ceilToInt(yAt(xMin) + 1);
            yMin = floorToInt(k - 1);
        } else {
            yMin = floorToInt(yAt(xMin) - 1);
            yMax = ceilToInt(k + 1);
        }
    } else {
        yMin = floorToInt(k - 2);
        yMax = ceilToInt(k + 2);
        if (opensRight()) {
            // Here yMax is the border that is evaluated, so it must be set before this line. For x
            // = y² this gives xMax = 4 + 1 = 5 and xMin = -1.
            xMax = ceilToInt(xAt(yMax) + 1);
            xMin = floorToInt(h - 1);
        } else {
            xMin = floorToInt(xAt(yMax) - 1);
            xMax = ceilToInt(h + 1);
        }
    }
    return makeGraphAround(xMin, xMax, yMin, yMax, size);
}

// --- Marks -----------------------------------------------------------------------------------

MGeometryElement* MParabola::drawLineMark(MGeometryGraph* graph, const MEquation& equation, bool withLabel,
                                          int colour, bool labelAtStart, double directionX, double directionY,
                                          double distance) const
{
    // The callers compute their equation before this check, and an invalid parabola yields the
    // placeholder 0 = 0; returning here keeps it off the plane.
    if (!graph || !isValid())
        return nullptr;
    // The plane's line already carries its arrowheads at both ends.
    auto* line = dynamic_cast<MLineSegment*>(graph->addLineFromEquation(equation));
    // The cast gives null both when no line was added and when the added shape is of another type.
    if (!line)
        return nullptr;
    line->style().setColor(colour, 255);
    line->style().setPenStyle(kParabolaDashedPen);
    line->applyStyleToAll();
    if (withLabel) {
        MMathObject text(equation);
        text.setFontSize(kParabolaLabelFontSize);
        text.setColor(colour);
        // The label's own position is a placeholder; addLabelNear is given the end of the line,
        // the direction and the distance to place it by.
        const MLabel label(text, MPoint(0, 0), MLabel::AlignCentred, CString());
        graph->addLabelNear(label, labelAtStart ? line->startPoint() : line->endPoint(),
                            MVector(directionX, directionY), distance, PlaceCentre, CString());
    }
    return line;
}

MGeometryElement* MParabola::drawPointMark(MGeometryGraph* graph, const MOrderedPair& point, bool withLabel,
                                           int colour, double directionX, double directionY) const
{
    // As with the lines, this stops an invalid parabola, whose focus() and vertex() return (0, 0),
    // from getting a dot at the origin.
    if (!graph || !isValid())
        return nullptr;
    const double x = valueOf(point.x);
    const double y = valueOf(point.y);
    MPointElement* dot = graph->addPointAt(MPoint(x, y));
    if (!dot)
        return nullptr;
    dot->style().setColor(colour, 255);
    if (withLabel) {
        MMathObject text(point);
        text.setFontSize(kParabolaLabelFontSize);
        text.setColor(colour);
        const MLabel label(text, MPoint(0, 0), MLabel::AlignCentred, CString());
        graph->addLabelNear(label, dot->position(), MVector(directionX, directionY), kParabolaPointLabelDistance,
                            PlaceCentre, CString());
    }
    return dot;
}

void MParabola::openingDirection(double sign, double& dx, double& dy) const
{
    // Writes just one of the two components, so callers must set both to zero beforehand. A sign
    // of 1 points into the opening and -1 away from it; opening down with -1 gives dy = 1.
    if (opensUp())
        dy = sign;
    else if (opensDown())
        dy = -sign;
    else if (opensLeft())
        dx = -sign;
    else
        dx = sign;
}

MGeometryElement* MParabola::drawDirectrix(MGeometryGraph* graph, bool withLabel, int colour) const
{
    const bool vertical = opensVertically();
    // The directrix crosses the axis at a right angle, so its label moves along the line itself:
    // left for a horizontal directrix, down for a vertical one.
    return drawLineMark(graph, directrix(), withLabel, colour, true, vertical ? -1 : 0, vertical ? 0 : -1,
                        kParabolaDirectrixLabelDistance);
}

MGeometryElement* MParabola::drawAxisOfSymmetry(MGeometryGraph* graph, bool withLabel, int colour) const
{
    // The label points away from the opening.
    double dx = 0, dy = 0;
    openingDirection(-1, dx, dy);
    // The end that gets the label has to match the direction: opening up or right it is the start
    // of the line, otherwise its end, in both cases the one behind the vertex.
    return drawLineMark(graph, axisOfSymmetry(), withLabel, colour, opensUp() || opensRight(), dx, dy,
                        kParabolaAxisLabelDistance);
}

MGeometryElement* MParabola::drawFocus(MGeometryGraph* graph, bool withLabel, int colour) const
{
    // The label points into the opening.
    double dx = 0, dy = 0;
    openingDirection(1, dx, dy);
    return drawPointMark(graph, focus(), withLabel, colour, dx, dy);
}

MGeometryElement* MParabola::drawVertex(MGeometryGraph* graph, bool withLabel, int colour) const
{
    double dx = 0, dy = 0;
    // Vertex and focus lie on the same axis. Sending this label away from the opening and the
    // focus label into it keeps the two apart.
    openingDirection(-1, dx, dy);
    return drawPointMark(graph, vertex(), withLabel, colour, dx, dy);
}

// --- Archive ---------------------------------------------------------------------------------

// Layout: the conic record, then int32 schema (1).
void MParabola::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        serializeWithClassWord(ar, kSchema);
        return;
    }
    // The coefficients are taken only once the whole record was read.
    MParabola loaded;
    // If reading throws, the local object is discarded and this parabola keeps its old
    // coefficients.
    loaded.serializeWithClassWord(ar, kSchema);
    *this = loaded;
}
