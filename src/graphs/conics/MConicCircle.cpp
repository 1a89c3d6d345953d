/*
 * Keeps a circle as the coefficients of A x² + C y² + D x + E y + F = 0 and derives its centre,
 * radius, equations and drawing from them. Set operations go through
 * setFromCentreAndRadiusSquared, which writes the coefficients and caches the centre and squared
 * radius they came from; other values are computed on demand behind flags. Validity rests on the
 * coefficients and the squared radius, so most derived values test isValid first. Drawing and
 * range checks switch from exact expressions to doubles in numericShape.
 */
#include "graphs/conics/MConicCircle.h"

#include "core/CArchive.h"
#include "core/ExpressionBuilders.h"
#include "core/NumericUtilities.h"
#include "geometry/MPointElement.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleEllipse.h"
#include "graphs/MGeometryGraph.h"
#include "graphs/conics/ConicSupport.h"
#include "math/display/MEquation.h"

#include <memory>

IMPLEMENT_RUNTIME_CLASS(MConicCircle, MConicSection, 1)

namespace {

// The equation 0 = 0 stands in for the tangents and the standard form of an invalid circle.
MEquation circleEmptyEquation()
{
    return MEquation(MExpression(0), MExpression(0));
}

} // namespace

// --- Construction --------------------------------------------------------------------

MConicCircle::MConicCircle() = default;

// Copies the cached values together with their flags, so they still match the copied coefficients.
MConicCircle::MConicCircle(const MConicCircle& other) = default;

MConicCircle& MConicCircle::operator=(const MConicCircle& other) = default;

MConicCircle::MConicCircle(const MOrderedPair& centre, const MExpression& radiusSquared)
{
    setFromCentreAndRadiusSquared(centre, radiusSquared);
}

MConicCircle::~MConicCircle() = default;

// Lowers the flags alone; the old values stay in place unread until they are computed again.
void MConicCircle::clearCacheFlags()
{
    m_hasRadius = false;
    m_hasRadiusSquared = false;
    m_hasCentre = false;
}

void MConicCircle::coefficientsChanged()
{
    if (!m_keepCaches)
        clearCacheFlags();
}

void MConicCircle::serialize(CArchive& ar)
{
    // The record holds no derived value, so values cached before a load would describe the
    // previous circle.
    if (serializeWithClassWord(ar, kSchema))
        clearCacheFlags();
}

// --- Set operations ------------------------------------------------------------------

void MConicCircle::setFromCentreAndRadiusSquared(const MOrderedPair& centre, const MExpression& radiusSquared)
{
    // The radius is not set below, so its flag must fall here or radius() would return the old
    // one.
    clearCacheFlags();
    const MExpression h = conicSimplified(centre.x);
    const MExpression k = conicSimplified(centre.y);
    m_radiusSquared = conicSimplified(radiusSquared);
    m_centre = MOrderedPair(h, k);
    m_hasRadiusSquared = m_hasCentre = true;

    // Expands (x - h)² + (y - k)² = r². Centre (3, -2) with squared radius 25 gives D = -6, E = 4
    // and F = 9 + 4 - 25 = -12. The squared radius is not checked here; isValid rejects one that
    // is not positive.
    m_A = MExpression(1);
    m_D = MExpression(-2) * h;
    m_C = MExpression(1);
    m_E = MExpression(-2) * k;
    m_F = (h * h + k * k) - m_radiusSquared;
    // A common factor leaves centre and squared radius as they are.
    m_keepCaches = true;
    normalizeCoefficients();
    // Lowered at once, so that a later change of the coefficients drops the caches again.
    m_keepCaches = false;
}

bool MConicCircle::setThroughThreePoints(const MOrderedPair& first, const MOrderedPair& second,
                                         const MOrderedPair& third)
{
    // Cleared before anything is computed, so the early return below leaves an invalid circle and
    // not the previous one.
    clearCoefficients();
    clearCacheFlags();
    const MExpression x1 = conicSimplified(first.x), y1 = conicSimplified(first.y);
    const MExpression x2 = conicSimplified(second.x), y2 = conicSimplified(second.y);
    const MExpression x3 = conicSimplified(third.x), y3 = conicSimplified(third.y);

    // The centre is equally far from all three: two linear equations
    // u h + t k = s and o h + m k = l, solved by Cramer's rule.
    const MExpression two(2);
    // For (0, 0), (4, 0) and (0, 2): u = -8, t = 0, s = -16, o = 0, m = -4, l = -4 and det = 32.
    // The centre becomes (64/32, 32/32) = (2, 1), and the squared radius 5.
    const MExpression u = conicSimplified(two * (x1 - x2));
    const MExpression t = conicSimplified(two * (y1 - y2));
    const MExpression s = conicSimplified(((x1 * x1 + y1 * y1) - x2 * x2) - y2 * y2);
    const MExpression o = conicSimplified(two * (x1 - x3));
    const MExpression m = conicSimplified(two * (y1 - y3));
    const MExpression l = conicSimplified(((x1 * x1 + y1 * y1) - x3 * x3) - y3 * y3);
    const MExpression det = conicSimplified(u * m - o * t);
    // The determinant is also zero when two of the points coincide; it is the divisor of both
    // coordinates below.
    if (MConicSection::isZero(det))
        return false;

    const MOrderedPair centre(conicSimplified((s * m - l * t) / det), conicSimplified((u * l - o * s) / det));
    MExpression squaredDistance;
    squaredDistanceExpression(squaredDistance, centre, MOrderedPair(x1, y1));
    setFromCentreAndRadiusSquared(centre, conicSimplified(squaredDistance));
    return true;
}

void MConicCircle::translate(const MExpression& dx, const MExpression& dy)
{
    const MOrderedPair c = centre();
    const MExpression rr = radiusSquared();
    setFromCentreAndRadiusSquared(MOrderedPair(c.x + dx, c.y + dy), rr);
}

// --- Derived values --------------------------------------------------------------------

bool MConicCircle::isValid() const
{
    // Unequal A and C do not describe a circle. The zero test has to come before radiusSquared(),
    // which divides by 4A².
    if (m_A != m_C || MConicSection::isZero(m_A))
        return false;
    double value = 0.0;
    return radiusSquared().evaluate(&value) && value > 0.0;
}

MOrderedPair MConicCircle::centre() const
{
    if (m_hasCentre)
        return m_centre;
    // The origin returned here is not cached. isValid does not call centre(), so the two cannot
    // recurse.
    if (!isValid())
        return MOrderedPair(MExpression(0), MExpression(0));
    const MExpression twiceA = MExpression(2) * m_A;
    // Completing the square gives h = -D / 2A and k = -E / 2A: D = -6, E = 4 and A = 1 lead back
    // to (3, -2).
    m_centre = MOrderedPair(conicSimplified(-m_D / twiceA), conicSimplified(-m_E / twiceA));
    m_hasCentre = true;
    return m_centre;
}

MExpression MConicCircle::radiusSquared() const
{
    // A = 1, D = -6, E = 4 and F = -12 give (36 + 16 + 48) / 4 = 25. Validity is not tested, since
    // isValid itself calls this.
    if (!m_hasRadiusSquared) {
        // (D² + E² - 4AF) / (4A²)
        const MExpression numerator = (m_D * m_D + m_E * m_E) - MExpression(4) * m_A * m_F;
        m_radiusSquared = conicSimplified(numerator / (MExpression(4) * m_A * m_A));
        m_hasRadiusSquared = true;
    }
    return m_radiusSquared;
}

MExpression MConicCircle::radius() const
{
    if (!m_hasRadius) {
        m_radius = conicSimplified(MExpression::sqrt(radiusSquared()));
        m_hasRadius = true;
    }
    return m_radius;
}

MExpression MConicCircle::area() const
{
    if (!isValid())
        return MExpression(0);
    // Uses the squared radius directly, so no root enters the area: a squared radius of 5 gives 5
    // pi.
    return conicSimplified(MExpression("pi") * radiusSquared());
}

MExpression MConicCircle::circumference() const
{
    if (!isValid())
        return MExpression(0);
    return conicSimplified((MExpression(2) * MExpression("pi")) * radius());
}

MExpression MConicCircle::eccentricity() const
{
    return MExpression(0);
}

CString MConicCircle::typeName() const
{
    return CString("Circle");
}

MEquation MConicCircle::horizontalTangentLine(bool upper) const
{
    if (!isValid())
        return circleEmptyEquation();
    const MExpression k = centre().y;
    // Centre (3, -2) and radius 5 give y = 3 as the upper tangent and y = -7 as the lower.
    return MEquation(MExpression("y"), conicSimplified(upper ? k + radius() : k - radius()));
}

MEquation MConicCircle::verticalTangentLine(bool left) const
{
    if (!isValid())
        return circleEmptyEquation();
    const MExpression h = centre().x;
    return MEquation(MExpression("x"), conicSimplified(left ? h - radius() : h + radius()));
}

CString MConicCircle::centreLocationText() const
{
    if (!isValid())
        return CString("Error 1771");
    const MOrderedPair c = centre();
    double h = 0.0, k = 0.0;
    c.x.evaluate(&h);
    c.y.evaluate(&k);
    const bool hZero = nearlyEqual(h, 0.0);
    const bool kZero = nearlyEqual(k, 0.0);
    // The origin must be tested first, as either axis test would also accept it. Past the axis
    // tests neither coordinate is near zero, so the signs settle the quadrant: (3, -2) is in the
    // fourth.
    if (hZero && kZero)
        return CString("at the origin");
    if (hZero)
        return CString("on the y-axis");
    if (kZero)
        return CString("on the x-axis");
    if (k > 0)
        return CString(h > 0 ? "in the first quadrant" : "in the second quadrant");
    return CString(h < 0 ? "in the third quadrant" : "in the fourth quadrant");
}

MEquation MConicCircle::standardEquation() const
{
    if (!isValid())
        return circleEmptyEquation();
    const MOrderedPair c = centre();
    // The shifts are the negated centre, so (3, -2) gives x - 3 and y + 2; the right side is the
    // squared radius, not the radius.
    const MExpression left = conicShiftedSquare("x", conicSimplified(-c.x))
        + conicShiftedSquare("y", conicSimplified(-c.y));
    return MEquation(left, radiusSquared());
}

// --- Range and drawing ------------------------------------------------------------------

bool MConicCircle::numericShape(double& h, double& k, double& r) const
{
    // Stops at the first value that fails, so on false the outputs may be partly written and must
    // not be used.
    const MOrderedPair c = centre();
    return c.x.evaluate(&h) && c.y.evaluate(&k) && radius().evaluate(&r);
}

bool MConicCircle::fitsInRange(int range) const
{
    double h = 0.0, k = 0.0, r = 0.0;
    if (!numericShape(h, k, r))
        return false;
    const double n = range;
    // Demands one unit of room around the circle: centre (3, -2) with radius 5 reaches 9 with that
    // margin, so it fits a range of 10 but not of 8.
    return h - (r + 1) >= -n && h + (r + 1) <= n && k - (r + 1) >= -n && k + (r + 1) <= n;
}

MShape* MConicCircle::drawOnGraph(MGeometryGraph& graph) const
{
    if (!isValid())
        return nullptr;
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    graph.getRanges(xMin, xMax, yMin, yMax);
    double h = 0.0, k = 0.0, r = 0.0;
    if (!numericShape(h, k, r))
        return nullptr;
    // A circle that is partly off the plane is not drawn at all; unlike fitsInRange this asks for
    // no margin, so touching the border is accepted.
    if (h + r > xMax || h - r < xMin || k + r > yMax || k - r < yMin)
        return nullptr;
    auto curve = std::make_unique<MSimpleEllipse>(MPoint(h, k), 2 * r, 2 * r, CString());
    curve->style().setColor(kCurveColor, 255);
    curve->style().setWidth(kCurveWidth);
    auto shape = std::make_unique<MShape>(CString());
    shape->addElement(std::move(curve));
    // A reader who cannot see the plane (and a check) learns the circle
    // from its description.
    graph.addToShowing("a circle centered at " + MGeometryGraph::formatGraphPoint(h, k) + " with radius "
                           + MGeometryGraph::formatGraphNumber(r),
                       false);
    return graph.addInGraphUnits(std::move(shape));
}

std::unique_ptr<MGeometryGraph> MConicCircle::makeFittedGraph(double size) const
{
    if (!isValid())
        return nullptr;
    double h = 0.0, k = 0.0, r = 0.0;
    if (!numericShape(h, k, r))
        return nullptr;
    // Rounds outwards to keep at least the one-unit margin: h = 3.5 and r = 2 span 0.5 to 6.5,
    // which becomes 0 to 7.
    const int xMin = floorToInt(h - (r + 1));
    const int xMax = ceilToInt(h + r + 1);
    const int yMin = floorToInt(k - (r + 1));
    const int yMax = ceilToInt(k + r + 1);
    return makeGraphAround(xMin, xMax, yMin, yMax, size);
}

MPointElement* MConicCircle::drawCentreMark(MGeometryGraph& graph, int color) const
{
    if (!isValid())
        return nullptr;
    const MOrderedPair c = centre();
    double h = 0.0, k = 0.0;
    // Evaluates the centre alone, since the mark does not need a numeric radius.
    if (!c.x.evaluate(&h) || !c.y.evaluate(&k))
        return nullptr;
    MPointElement* dot = graph.addPointAt(MPoint(h, k));
    if (dot)
        dot->style().setColor(color, 255);
    return dot;
}
