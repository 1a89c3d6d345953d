/*
 * Holds a conic as six exact expression coefficients and does the work that is the same for every
 * kind of curve. Coefficients come in by direct setting, by sampling an equation, by rotation or
 * from an archive, and those paths end in coefficientsChanged(), the hook through which a derived
 * class drops cached values. Normalising clears fractions and common factors while staying exact.
 * Doubles obtained through valueOf() serve for checking, classifying and hashing. Graph building
 * sets up the plane here and leaves the curve itself to the derived class's drawOnGraph().
 */
#include "graphs/conics/MConicSection.h"

#include "core/CArchive.h"
#include "core/ExactTrigValues.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "graphs/MGeometryGraph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr int kConicBaseSimplify = MExpression::CommandSimplify;
// Trig function codes of exactTrigValue.
constexpr int kConicBaseSine = 0;
constexpr int kConicBaseCosine = 1;

// The polynomial with `x` and `y` put in, simplified.
MExpression conicBasePolynomialAt(const MExpression& polynomial, int x, int y)
{
    MExpression at(polynomial);
    at.substitute('x', MExpression(x), false);
    at.substitute('y', MExpression(y), false);
    // Simplifying after both numbers are in reduces a polynomial to a plain constant.
    // setFromEquation() relies on this for F, which it does not simplify again.
    at.simplify(kConicBaseSimplify);
    return at;
}

} // namespace

// A virtual call made during construction stays in the base class, so the coefficientsChanged()
// reached from here is the empty base version. A derived class has to give its own cache flags
// their starting values.
MConicSection::MConicSection()
{
    clearCoefficients();
}

MConicSection::MConicSection(const MConicSection& other) = default;

// Written out because a defaulted assignment would copy the coefficients without calling
// coefficientsChanged(), and a derived object would keep values computed from its old
// coefficients.
MConicSection& MConicSection::operator=(const MConicSection& other)
{
    if (this != &other) {
        m_A = other.m_A;
        m_D = other.m_D;
        m_C = other.m_C;
        m_E = other.m_E;
        m_F = other.m_F;
        m_B = other.m_B;
        coefficientsChanged();
    }
    return *this;
}

MConicSection::~MConicSection() = default;

// --- Coefficients ------------------------------------------------------------------------

void MConicSection::setCoefficients(const MExpression& a, const MExpression& d, const MExpression& c,
                                    const MExpression& e, const MExpression& f, const MExpression& b)
{
    m_A = a;
    m_D = d;
    m_C = c;
    m_E = e;
    m_F = f;
    m_B = b;
    coefficientsChanged();
}

// Moves everything to the left side, recovers the six coefficients from sample values, then tests
// the result against the polynomial at other points. The coefficients are exact expressions;
// doubles serve for the checks alone.
bool MConicSection::setFromEquation(const MEquation& equation)
{
    MExpression polynomial = equation.left - equation.right;
    polynomial.simplify(kConicBaseSimplify);
    if (!polynomial.isValid())
        return false;

    // A quadratic is fixed by its values at (0, 0), (±1, 0), (0, ±1) and
    // (1, 1); the values are exact, so are the coefficients.
    MExpression f = conicBasePolynomialAt(polynomial, 0, 0);
    const MExpression xPlus = conicBasePolynomialAt(polynomial, 1, 0);
    const MExpression xMinus = conicBasePolynomialAt(polynomial, -1, 0);
    const MExpression yPlus = conicBasePolynomialAt(polynomial, 0, 1);
    const MExpression yMinus = conicBasePolynomialAt(polynomial, 0, -1);
    const MExpression both = conicBasePolynomialAt(polynomial, 1, 1);
    // The sum of the values at 1 and -1 cancels the linear term and the difference cancels the
    // square and the constant. For x² - 2x + 1 the values at 0, 1 and -1 are 1, 0 and 4, so a =
    // 4/2 - 1 = 1 and d = -4/2 = -2.
    MExpression a = (xPlus + xMinus) / MExpression(2) - f;
    MExpression d = (xPlus - xMinus) / MExpression(2);
    MExpression c = (yPlus + yMinus) / MExpression(2) - f;
    MExpression e = (yPlus - yMinus) / MExpression(2);
    // At (1, 1) every term contributes its bare coefficient, so taking away the other five leaves
    // the x·y one.
    MExpression b = both - a - c - d - e - f;
    for (MExpression* coefficient : {&a, &d, &c, &e, &b})
        coefficient->simplify(kConicBaseSimplify);
    // A leftover variable makes a coefficient non-constant, and a coefficient with no finite value
    // comes back as NaN from valueOf(). Either one rejects the equation.
    for (const MExpression* coefficient : {&a, &d, &c, &e, &f, &b}) {
        if (!coefficient->isValid() || !coefficient->isConstant() || std::isnan(valueOf(*coefficient)))
            return false;
    }

    // Anything that is not such a polynomial (a third power, another
    // variable, x in a denominator) differs from the quadratic somewhere:
    // compare at points away from the ones used above.
    const double va = valueOf(a), vd = valueOf(d), vc = valueOf(c), ve = valueOf(e), vf = valueOf(f),
                 vb = valueOf(b);
    // The samples at 0 and ±1 cannot tell x³ from x: both give a = 0 and d = 1. At x = 2.5 the
    // cubic is 15.625 while the fitted form gives 2.5, so the mismatch shows here.
    const std::array<std::array<double, 2>, 4> probes = {{{2.5, -1.75}, {-3.25, 0.5}, {0.375, 4.125}, {-1.5, -2.75}}};
    for (const auto& [x, y] : probes) {
        const MExpression::VariableValue values[] = {{'x', x}, {'y', y}};
        double actual = 0.0;
        if (!polynomial.evaluateWith(&actual, values))
            return false;
        const double expected = va * x * x + vb * x * y + vc * y * y + vd * x + ve * y + vf;
        // The tolerance is relative for large values and absolute below 1. At a value of 1000 a
        // difference of 1e-6 passes; near 0 the limit is 1e-9.
        const double scale = std::max({1.0, std::abs(actual), std::abs(expected)});
        if (std::abs(actual - expected) > 1e-9 * scale)
            return false;
    }
    // The members are first written here, after the last test, so each earlier return leaves the
    // old conic in place. normalizeCoefficients() then sends the change notice.
    m_A = std::move(a);
    m_D = std::move(d);
    m_C = std::move(c);
    m_E = std::move(e);
    m_F = f;
    m_B = std::move(b);
    normalizeCoefficients();
    return true;
}

void MConicSection::clearCoefficients()
{
    for (MExpression* coefficient : {&m_A, &m_D, &m_C, &m_E, &m_F, &m_B})
        *coefficient = MExpression(0);
    coefficientsChanged();
}

// All six coefficients are scaled by the same factor, which leaves the curve as it was. The order
// matters: simplifying first exposes quotients and zeros to the tests below, and fractions go
// before the common factor is sought.
void MConicSection::normalizeCoefficients()
{
    MExpression* const coefficients[] = {&m_A, &m_D, &m_C, &m_E, &m_F, &m_B};
    for (MExpression* coefficient : coefficients)
        coefficient->simplify(kConicBaseSimplify);

    // Clear fractions: the least common multiple of the denominators.
    MExpression multiple(1);
    // With coefficients 1/2, 2 and 2/3 the multiple grows from 1 to 2 to 6, and multiplying gives
    // 3, 12 and 4. Coefficients that are not quotients add nothing to it.
    for (const MExpression* coefficient : coefficients) {
        if (coefficient->kind() != ExpressionQuotient)
            continue;
        MExpression next;
        MExpression::leastCommonMultiple(next, multiple, *coefficient->child(1));
        multiple = std::move(next);
    }
    if (!isOne(multiple)) {
        for (MExpression* coefficient : coefficients) {
            *coefficient = *coefficient * multiple;
            coefficient->simplify(kConicBaseSimplify);
        }
    }

    // Divide out the common factor. Without an x² term the factor stays 1,
    // so a parabola written x = ... keeps its unit x coefficient.
    MExpression common(1);
    if (!isZero(m_A))
        common = m_A;
    if (!isZero(m_A)) {
        // The factor starts at A and shrinks with each non-zero coefficient. For 4x² + 8y - 12 it
        // stays 4 and the result is x² + 2y - 3. Zero terms are skipped because they put no limit
        // on a common factor.
        for (const MExpression* coefficient : {&m_D, &m_C, &m_E, &m_F, &m_B}) {
            if (isZero(*coefficient))
                continue;
            MExpression next;
            MExpression::greatestCommonFactor(next, *coefficient, common);
            common = std::move(next);
        }
    }
    // The zero test guards the division below.
    if (!isOne(common) && !isZero(common)) {
        for (MExpression* coefficient : coefficients) {
            *coefficient = *coefficient / common;
            coefficient->simplify(kConicBaseSimplify);
        }
    }
    coefficientsChanged();
}

// Substitutes x = x'·c - y'·s and y = x'·s + y'·c and collects terms. F stays as it is because the
// turn is about the origin. For x·y - 1 = 0 turned by 45 degrees, c² = s² = c·s = 1/2, so A = 1/2,
// C = -1/2 and B = 0 before normalising.
void MConicSection::rotateAxes(double degrees)
{
    MExpression c;
    MExpression s;
    // When there is no exact value for the angle, the decimal cosine or sine takes its place and
    // the coefficients become approximate.
    if (!exactTrigValue(kConicBaseCosine, c, degrees, true))
        c = MExpression(std::cos(degrees * M_PI / 180.0));
    if (!exactTrigValue(kConicBaseSine, s, degrees, true))
        s = MExpression(std::sin(degrees * M_PI / 180.0));
    const MExpression two(2);
    const MExpression cc = c * c;
    const MExpression ss = s * s;
    const MExpression cs = c * s;

    // The new values go into locals because each formula still needs the old members; writing m_A
    // at once would spoil the new C and B.
    MExpression a = (m_A * cc + m_C * ss) + m_B * cs;
    MExpression d = m_D * c + m_E * s;
    MExpression cNew = (m_A * ss + m_C * cc) - m_B * cs;
    MExpression e = m_E * c - m_D * s;
    MExpression b = ((m_B * cc - m_B * ss) - two * m_A * cs) + two * m_C * cs;
    m_A = std::move(a);
    m_D = std::move(d);
    m_C = std::move(cNew);
    m_E = std::move(e);
    m_B = std::move(b);
    for (MExpression* coefficient : {&m_A, &m_D, &m_C, &m_E, &m_F, &m_B})
        coefficient->simplify(kConicBaseSimplify);
    normalizeCoefficients();
}

// --- Equations ---------------------------------------------------------------------------

MEquation MConicSection::generalEquation() const
{
    const MExpression x("x");
    const MExpression y("y");
    MExpression left = ((((m_A * x * x + m_C * y * y) + m_D * x) + m_E * y) + m_F) + m_B * x * y;
    left.simplify(MExpression::CommandDivideOut);
    left.splitCoefficientFractions(false);
    return MEquation(left, MExpression(0));
}

MEquation MConicSection::generalForm(bool useUV) const
{
    const MExpression first(useUV ? "u" : "x");
    const MExpression second(useUV ? "v" : "y");
    const MExpression firstSquared(useUV ? "u^2" : "x^2");
    const MExpression secondSquared(useUV ? "v^2" : "y^2");
    const MExpression mixed(useUV ? "uv" : "xy");
    // Built from the last term back to the first, so that the x² term ends up in front. With A =
    // 1, C = 4, E = -8 and the rest 0, this gives x² + 4y² - 8y = 0.
    MExpression tail = MExpression::addNonZero(MExpression::multiplyNonOne(m_E, second), m_F);
    tail = MExpression::addNonZero(MExpression::multiplyNonOne(m_D, first), tail);
    tail = MExpression::addNonZero(MExpression::multiplyNonOne(m_C, secondSquared), tail);
    tail = MExpression::addNonZero(MExpression::multiplyNonOne(m_B, mixed), tail);
    MExpression left = MExpression::addNonZero(MExpression::multiplyNonOne(m_A, firstSquared), tail);
    left.simplify(MExpression::CommandNormalizeTerms);
    return MEquation(left, MExpression(0));
}

// Each term either stays on the left or crosses to the right with its sign changed, so the
// equation stays equivalent for a conic with B = 0. From x² + 2x - 3 = 0 one outcome is x² = -2x +
// 3. A side that receives no term remains 0.
MEquation MConicSection::scrambledEquation() const
{
    const MExpression x("x");
    const MExpression y("y");
    MExpression terms[] = {m_A * x * x, m_D * x, m_C * y * y, m_E * y, m_F};
    for (MExpression& term : terms)
        term.simplify(kConicBaseSimplify);
    int order[] = {0, 1, 2, 3, 4};
    // The count has to match the number of entries in both order and terms.
    shuffleInts(order, 5);
    MExpression left(0);
    MExpression right(0);
    for (int index : order) {
        if (percentChance(50))
            left = left + terms[index];
        else
            right = right + -terms[index];
    }
    left.simplify(kConicBaseSimplify);
    right.simplify(kConicBaseSimplify);
    return MEquation(left, right);
}

// --- Numbers -----------------------------------------------------------------------------

double MConicSection::largestCoefficientMagnitude() const
{
    // Coefficients without a numeric value are passed over, so the result is 0 when none has one.
    double largest = 0.0;
    for (const MExpression* coefficient : {&m_A, &m_D, &m_C, &m_E, &m_F}) {
        const double value = valueOf(*coefficient);
        if (!std::isnan(value))
            largest = std::max(largest, std::abs(value));
    }
    return largest;
}

void MConicSection::hashCoefficients(int& h1, int& h2, int& h3) const
{
    auto value = [](const MExpression& coefficient) {
        const double v = valueOf(coefficient);
        return std::isnan(v) ? 0.0 : v;
    };
    // The quadratic coefficient is weighted 1000 times the linear one so that both fit in one
    // integer: A = 1 and D = -4 give 100000 - 400 = 99600. A coefficient with no numeric value
    // counts as 0.
    h1 = roundToInt(100.0 * value(m_D) + 100000.0 * value(m_A));
    h2 = roundToInt(100.0 * value(m_E) + 100000.0 * value(m_C));
    h3 = roundToInt(1000.0 * value(m_F));
}

// Classifies by the signs of determinants, after scaling so that the largest coefficient has
// magnitude 1. Scaling lets one fixed tolerance serve coefficients of any size.
MConicKind MConicSection::conicKind() const
{
    double a = valueOf(m_A), b = valueOf(m_B), c = valueOf(m_C), d = valueOf(m_D), e = valueOf(m_E),
           f = valueOf(m_F);
    for (double* v : {&a, &b, &c, &d, &e, &f}) {
        if (std::isnan(*v))
            return MConicKind::NotAConic;
    }
    // Values within a relative 1e-9 of 0 are 0: the coefficients are exact
    // and small, so anything that close came from rounding.
    const double scale = std::max({std::abs(a), std::abs(b), std::abs(c), std::abs(d), std::abs(e), std::abs(f)});
    // An equation with all coefficients 0 stops here, before the division by scale.
    if (scale == 0.0)
        return MConicKind::NotAConic;
    a /= scale, b /= scale, c /= scale, d /= scale, e /= scale, f /= scale;
    constexpr double kTolerance = 1e-9;
    const auto zero = [](double v) { return std::abs(v) < kTolerance; };

    if (zero(a) && zero(b) && zero(c))
        return zero(d) && zero(e) ? MConicKind::NotAConic : MConicKind::Line;

    // The 3×3 matrix of the quadratic form in (x, y, 1), its determinant
    // and that of its top left 2×2 block.
    const double h = b / 2.0, g = d / 2.0, k = e / 2.0;
    // A non-zero value means a proper curve or no real points; zero means the conic breaks down
    // into lines or a point. For y = x², a = 1 and k = -1/2 give -1/4 here and 0 for the block,
    // hence a parabola.
    const double whole = a * (c * f - k * k) - h * (h * f - k * g) + g * (h * k - c * g);
    const double block = a * c - h * h;
    if (!zero(whole)) {
        if (zero(block))
            return MConicKind::Parabola;
        if (block < 0.0)
            return MConicKind::Hyperbola;
        // An ellipse has real points when the trace and the determinant
        // differ in sign.
        if ((a + c) * whole >= 0.0)
            return MConicKind::NoRealPoints;
        return zero(b) && zero(a - c) ? MConicKind::Circle : MConicKind::Ellipse;
    }
    // From here the conic is degenerate. x² + y² = 0 has block 1 and is a point, x² - y² = 0 has
    // block -1 and is two crossing lines, and a block near 0 goes on to the test below.
    if (block > kTolerance)
        return MConicKind::Point;
    if (block < -kTolerance)
        return MConicKind::CrossingLines;
    // Two parallel lines, one line twice, or nothing: the sum of the two
    // minors that hold the constant tells them apart.
    const double minors = (a * f - g * g) + (c * f - k * k);
    if (zero(minors))
        return MConicKind::DoubleLine;
    return minors < 0.0 ? MConicKind::ParallelLines : MConicKind::NoRealPoints;
}

const char* MConicSection::conicKindName(MConicKind kind)
{
    switch (kind) {
    case MConicKind::NotAConic:
        return "not a conic";
    case MConicKind::Line:
        return "line";
    case MConicKind::Parabola:
        return "parabola";
    case MConicKind::Ellipse:
        return "ellipse";
    case MConicKind::Circle:
        return "circle";
    case MConicKind::Hyperbola:
        return "hyperbola";
    case MConicKind::Point:
        return "point";
    case MConicKind::CrossingLines:
        return "two crossing lines";
    case MConicKind::ParallelLines:
        return "two parallel lines";
    case MConicKind::DoubleLine:
        return "one line counted twice";
    case MConicKind::NoRealPoints:
        return "no real points";
    }
    // Reached for a value outside the enumerators. Leaving out a default label lets compilers warn
    // when a new kind has no case.
    return "not a conic";
}

// --- Planes ------------------------------------------------------------------------------

std::unique_ptr<MGeometryGraph> MConicSection::makeSquareGraph(int r, double size) const
{
    // Goes through the virtual makeGraph(), so a derived class that overrides it changes this
    // plane too.
    return makeGraph(-r, r, -r, r, size, size, true, true, true, true);
}

std::unique_ptr<MGeometryGraph> MConicSection::makeGraph(int xMin, int xMax, int yMin, int yMax, double plotHeight,
                                                         double plotWidth, bool axisNames, bool grid,
                                                         bool equalScale, bool numbers) const
{
    constexpr int kWholeUnits = 1;
    auto graph = std::make_unique<MGeometryGraph>(xMin, xMax, yMin, yMax, plotHeight, plotWidth, axisNames, grid,
                                                  equalScale, numbers, CString(), kWholeUnits, kWholeUnits, 0);
    // When the curve cannot be drawn, the unique_ptr destroys the plane on return, and the caller
    // gets either a plane with its curve or null.
    if (!drawOnGraph(*graph))
        return nullptr;
    return graph;
}

std::unique_ptr<MGeometryGraph> MConicSection::makeGraphAround(int xMin, int xMax, int yMin, int yMax,
                                                               double size) const
{
    // Adjusts the by-value parameters in place, so the caller's numbers stay as they were.
    balanceRanges(&xMin, &xMax, &yMin, &yMax);
    return makeGraph(xMin, xMax, yMin, yMax, size, size, true, true, true, true);
}

// --- Archive -----------------------------------------------------------------------------

// Layout: int32 schema (2); the expression records of A, D, C, E, F and
// (schema 2) B.
void MConicSection::serialize(CArchive& ar)
{
    // The write order here and the index order of the load below must agree, because the records
    // carry no names.
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        for (const MExpression* coefficient : {&m_A, &m_D, &m_C, &m_E, &m_F, &m_B})
            ar << *coefficient;
        return;
    }
    const int32_t schema = ar.readInt();
    if (schema > kSchema)
        throwFutureVersion();
    if (schema < 1)
        MArchiveUnknownSchema().raise();
    // Reading into locals first means that an exception during a record leaves the present
    // coefficients untouched. A schema 1 record holds five expressions, and B is then set to 0.
    MExpression loaded[6];
    const int count = schema >= 2 ? 6 : 5;
    for (int i = 0; i < count; ++i)
        ar >> loaded[i];
    m_A = std::move(loaded[0]);
    m_D = std::move(loaded[1]);
    m_C = std::move(loaded[2]);
    m_E = std::move(loaded[3]);
    m_F = std::move(loaded[4]);
    m_B = count == 6 ? std::move(loaded[5]) : MExpression(0);
    coefficientsChanged();
}

// The class word follows the base record, so a derived class must use this call both for storing
// and for loading to keep the stream in step.
bool MConicSection::serializeWithClassWord(CArchive& ar, int32_t classSchema)
{
    // The qualified name matters: a plain serialize(ar) would dispatch to the derived override,
    // which calls this method, and recurse without end.
    MConicSection::serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt(classSchema);
        return false;
    }
    if (ar.readInt() > classSchema)
        throwFutureVersion();
    return true;
}

// --- Helpers -----------------------------------------------------------------------------

double MConicSection::valueOf(const MExpression& expression)
{
    // Infinity is turned into NaN as well, so callers need a single isnan test for every value
    // they cannot use.
    double value = 0.0;
    if (!expression.evaluate(&value) || !std::isfinite(value))
        return std::numeric_limits<double>::quiet_NaN();
    return value;
}

bool MConicSection::isZero(const MExpression& expression)
{
    // Compares expressions, not numeric values, so callers simplify first.
    return expression == expressionZero;
}

bool MConicSection::isOne(const MExpression& expression)
{
    return expression == expressionOne;
}
