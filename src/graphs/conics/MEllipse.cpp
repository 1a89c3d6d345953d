/*
 * Models an axis-parallel ellipse on top of the base coefficients, with formulas that hold for B =
 * 0. Centre, squared semi-axes, semi-axes and focal distance are computed on first request and
 * cached behind flags, which a change of coefficients clears. The setters run the other way: they
 * store the given geometry in the caches, derive the coefficients from it and check the outcome
 * with isValid(). Drawing and range tests turn the exact values into doubles through
 * numericShape(). Lengths and orientations depend on isHorizontal(), which treats a circle as
 * vertical.
 */
#include "graphs/conics/MEllipse.h"

#include "core/CArchive.h"
#include "core/ExpressionBuilders.h"
#include "core/NumericUtilities.h"
#include "geometry/MPointElement.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleEllipse.h"
#include "graphs/MGeometryGraph.h"
#include "graphs/conics/ConicSupport.h"
#include "math/display/MEquation.h"

#include <cmath>
#include <memory>

IMPLEMENT_RUNTIME_CLASS(MEllipse, MConicSection, 1)

// --- Construction --------------------------------------------------------------------

MEllipse::MEllipse() = default;

MEllipse::MEllipse(const MEllipse& other) = default;

// The base assignment runs first and clears the flags through coefficientsChanged(); the
// memberwise copy then brings over the source's cached values together with their flags.
MEllipse& MEllipse::operator=(const MEllipse& other) = default;

// The setter's result is not kept; whether the arguments made an ellipse can be asked afterwards
// with isValid().
MEllipse::MEllipse(const MOrderedPair& centre, const MExpression& xSemiAxis, const MExpression& ySemiAxis)
{
    setFromCentreAndSemiAxes(centre, xSemiAxis, ySemiAxis, false);
}

MEllipse::~MEllipse() = default;

// Drops the flags but not the values, which go unread until recomputed. A newly added cached value
// needs its flag cleared here, or it would outlive a change of coefficients.
void MEllipse::clearCacheFlags()
{
    m_hasXSemiAxis = false;
    m_hasXSquared = false;
    m_hasYSemiAxis = false;
    m_hasYSquared = false;
    m_hasFocalDistance = false;
    m_hasCentre = false;
}

void MEllipse::coefficientsChanged()
{
    // m_keepCaches is set while setFromCentreAndSquares() normalises; without it, the notice sent
    // by that step would discard the geometry just stored.
    if (!m_keepCaches)
        clearCacheFlags();
}

void MEllipse::serialize(CArchive& ar)
{
    // The call returns true after a load, so storing leaves the caches usable.
    if (serializeWithClassWord(ar, kSchema))
        clearCacheFlags();
}

// --- Set operations ------------------------------------------------------------------

bool MEllipse::setFromCentreAndSquares(const MOrderedPair& centre, const MExpression& xSquared,
                                       const MExpression& ySquared, bool reset)
{
    // setFromCentreAndSemiAxes() passes false, because it has already cached the semi-axes and a
    // reset would lose them.
    if (reset)
        clearCacheFlags();
    m_xSquared = conicSimplified(xSquared);
    m_ySquared = conicSimplified(ySquared);
    const MExpression h = conicSimplified(centre.x);
    const MExpression k = conicSimplified(centre.y);
    m_centre = MOrderedPair(h, k);
    m_hasXSquared = m_hasYSquared = m_hasCentre = true;

    const MExpression& xx = m_xSquared;
    const MExpression& yy = m_ySquared;
    // Multiplying (x - h)²/xx + (y - k)²/yy = 1 by xx·yy gives these coefficients. Centre (1, -2)
    // with squares 9 and 4 gives A = 4, D = -8, C = 9, E = 36 and F = 4 - 36 + 36 = 4.
    m_A = yy;
    m_D = (MExpression(-2) * h) * yy;
    m_C = xx;
    m_E = (MExpression(-2) * xx) * k;
    m_F = ((yy * h * h) - (xx * yy)) + (k * k * xx);
    // A common factor leaves centre and squared semi-axes as they are.
    m_keepCaches = true;
    normalizeCoefficients();
    m_keepCaches = false;

    // isValid() reads the x square cached above. Two negative squares give A and C the same sign
    // and still fail here, because that square is not above 0.
    if (!isValid()) {
        m_hasXSquared = m_hasYSquared = m_hasCentre = false;
        return false;
    }
    return true;
}

bool MEllipse::setFromCentreAndSemiAxes(const MOrderedPair& centre, const MExpression& xSemiAxis,
                                        const MExpression& ySemiAxis, bool reset)
{
    if (reset)
        clearCacheFlags();
    m_xSemiAxis = conicSimplified(xSemiAxis);
    m_ySemiAxis = conicSimplified(ySemiAxis);
    const MOrderedPair simplifiedCentre(conicSimplified(centre.x), conicSimplified(centre.y));
    m_centre = simplifiedCentre;
    m_hasXSemiAxis = m_hasYSemiAxis = m_hasCentre = true;

    // The products are passed with reset off, so exact semi-axes and their squares end up cached
    // side by side and no square root has to be taken later. On failure the flags set here are
    // withdrawn.
    const bool valid =
        setFromCentreAndSquares(simplifiedCentre, m_xSemiAxis * m_xSemiAxis, m_ySemiAxis * m_ySemiAxis, false);
    if (!valid)
        m_hasXSemiAxis = m_hasYSemiAxis = m_hasCentre = false;
    return valid;
}

// --- Derived values --------------------------------------------------------------------

bool MEllipse::isValid() const
{
    // The zero tests come first because xSemiAxisSquared() divides by A and C. Testing one square
    // is enough: the y square is the x square times A/C, which is positive when the signs agree. A
    // circle passes.
    if (MConicSection::isZero(m_A) || MConicSection::isZero(m_C) || !haveSameSign(m_A, m_C))
        return false;
    double value = 0.0;
    return xSemiAxisSquared().evaluate(&value) && value > 0.0;
}

MOrderedPair MEllipse::centre() const
{
    if (m_hasCentre)
        return m_centre;
    // The (0, 0) handed back for an invalid ellipse is not cached, so it cannot be taken for a
    // real centre later.
    if (!isValid())
        return MOrderedPair(MExpression(0), MExpression(0));
    // Completing the square gives h = -D/(2A) and k = -E/(2C). For 4x² - 8x + 9y² + 36y + 4 = 0
    // that is 8/8 = 1 and -36/18 = -2.
    const MExpression h = conicSimplified(-m_D / (MExpression(2) * m_A));
    const MExpression k = conicSimplified(-m_E / (MExpression(2) * m_C));
    m_centre = MOrderedPair(h, k);
    m_hasCentre = true;
    return m_centre;
}

MExpression MEllipse::xSemiAxisSquared() const
{
    // No validity check here, since isValid() itself calls this method and the two would recurse.
    // A and C must be non-zero.
    if (!m_hasXSquared) {
        // (D²C + AE² - 4ACF) / (4A²C)
        const MExpression numerator = (m_D * m_D * m_C + m_A * m_E * m_E) - MExpression(4) * m_A * m_C * m_F;
        // With A = 4, D = -8, C = 9, E = 36 and F = 4 the numerator is 576 + 5184 - 576 = 5184 and
        // the denominator 576, so the square is 9.
        m_xSquared = conicSimplified(numerator / (MExpression(4) * m_A * m_A * m_C));
        m_hasXSquared = true;
    }
    return m_xSquared;
}

MExpression MEllipse::ySemiAxisSquared() const
{
    if (!m_hasYSquared) {
        // (D²C + AE² - 4ACF) / (4AC²)
        const MExpression numerator = (m_D * m_D * m_C + m_A * m_E * m_E) - MExpression(4) * m_A * m_C * m_F;
        // The same numerator over 4·4·81 = 1296 gives 4.
        m_ySquared = conicSimplified(numerator / (MExpression(4) * m_A * m_C * m_C));
        m_hasYSquared = true;
    }
    return m_ySquared;
}

MExpression MEllipse::xSemiAxis() const
{
    if (!m_hasXSemiAxis) {
        // The root is taken of the exact square, so callers should check isValid() first; a
        // negative square has no real root.
        m_xSemiAxis = conicSimplified(MExpression::sqrt(xSemiAxisSquared()));
        m_hasXSemiAxis = true;
    }
    return m_xSemiAxis;
}

MExpression MEllipse::ySemiAxis() const
{
    if (!m_hasYSemiAxis) {
        m_ySemiAxis = conicSimplified(MExpression::sqrt(ySemiAxisSquared()));
        m_hasYSemiAxis = true;
    }
    return m_ySemiAxis;
}

bool MEllipse::isHorizontal() const
{
    double xx = 0.0;
    double yy = 0.0;
    // A square without a numeric value counts as not horizontal. The comparison is strict, so
    // equal squares also give false and a circle takes its major axis from y.
    if (!xSemiAxisSquared().evaluate(&xx) || !ySemiAxisSquared().evaluate(&yy))
        return false;
    return xx > yy;
}

MExpression MEllipse::semiMajorAxis() const
{
    return isHorizontal() ? xSemiAxis() : ySemiAxis();
}

MExpression MEllipse::semiMinorAxis() const
{
    return isHorizontal() ? ySemiAxis() : xSemiAxis();
}

MExpression MEllipse::focalDistance() const
{
    if (!m_hasFocalDistance) {
        // Subtracts the smaller square from the larger, which keeps the radicand from going
        // negative: 9 - 4 gives √5, and a circle gives 0.
        const MExpression difference = isHorizontal() ? xSemiAxisSquared() - ySemiAxisSquared()
                                                      : ySemiAxisSquared() - xSemiAxisSquared();
        m_focalDistance = conicSimplified(MExpression::sqrt(difference));
        m_hasFocalDistance = true;
    }
    return m_focalDistance;
}

MExpression MEllipse::focalDistanceSquared() const
{
    const MExpression c = focalDistance();
    return conicSimplified(c * c);
}

MExpression MEllipse::eccentricity() const
{
    // -1 marks an invalid ellipse, a value no real eccentricity can take. For squares 9 and 4 the
    // result is √5/3.
    if (!isValid())
        return MExpression(-1);
    return conicSimplified(focalDistance() / (isHorizontal() ? xSemiAxis() : ySemiAxis()));
}

MExpression MEllipse::latusRectumLength() const
{
    if (!isValid())
        return MExpression(-1);
    // Twice the minor square over the semi-major axis: 2·4/3 = 8/3 for squares 9 and 4.
    if (isHorizontal())
        return conicSimplified(MExpression(2) * ySemiAxisSquared() / xSemiAxis());
    return conicSimplified(MExpression(2) * xSemiAxisSquared() / ySemiAxis());
}

MExpression MEllipse::majorAxisLength() const
{
    // An invalid ellipse has length 0 here, unlike the -1 of eccentricity() and
    // latusRectumLength().
    if (!isValid())
        return MExpression(0);
    return conicSimplified(MExpression(2) * semiMajorAxis());
}

MExpression MEllipse::minorAxisLength() const
{
    if (!isValid())
        return MExpression(0);
    return conicSimplified(MExpression(2) * semiMinorAxis());
}

MExpression MEllipse::width() const
{
    // Measured along x whichever axis is the major one, and without a validity check.
    return conicSimplified(MExpression(2) * xSemiAxis());
}

MExpression MEllipse::height() const
{
    return conicSimplified(MExpression(2) * ySemiAxis());
}

CString MEllipse::majorAxisOrientation() const
{
    if (!isValid())
        return CString("Invalid Ellipse");
    return CString(isHorizontal() ? "horizontal" : "vertical");
}

CString MEllipse::minorAxisOrientation() const
{
    if (!isValid())
        return CString("Invalid Ellipse");
    return CString(isHorizontal() ? "vertical" : "horizontal");
}

CString MEllipse::typeName() const
{
    return CString("Ellipse");
}

// --- Standard form and range ----------------------------------------------------------

MEquation MEllipse::standardEquation() const
{
    // An invalid ellipse yields 0 = 0.
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    auto [xPart, yPart] = conicStandardParts(centre(), xSemiAxisSquared(), ySemiAxisSquared());
    return MEquation(std::move(xPart) + std::move(yPart), MExpression(1));
}

bool MEllipse::numericShape(double& h, double& k, double& sx, double& sy) const
{
    const MOrderedPair c = centre();
    // Evaluation stops at the first value that fails and leaves the later outputs unset by this
    // call, so callers may use the four numbers only after true.
    return c.x.evaluate(&h) && c.y.evaluate(&k) && xSemiAxis().evaluate(&sx) && ySemiAxis().evaluate(&sy);
}

bool MEllipse::fitsInRange(int range) const
{
    double h = 0.0, k = 0.0, sx = 0.0, sy = 0.0;
    if (!numericShape(h, k, sx, sy))
        return false;
    const double r = range;
    // Asks for one unit of room beyond the curve on each side. Centre (1, -2) with semi-axes 3 and
    // 2 spans -3 to 5 and -5 to 1 with that margin, so it fits range 5 but not 4.
    return h - (sx + 1) >= -r && h + (sx + 1) <= r && k - (sy + 1) >= -r && k + (sy + 1) <= r;
}

// --- Drawing ---------------------------------------------------------------------------

MShape* MEllipse::drawOnGraph(MGeometryGraph& graph) const
{
    if (!isValid())
        return nullptr;
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    graph.getRanges(xMin, xMax, yMin, yMax);
    double h = 0.0, k = 0.0, sx = 0.0, sy = 0.0;
    if (!numericShape(h, k, sx, sy))
        return nullptr;
    // No margin is asked for here: a curve that just touches the edge is drawn. The tests come
    // before anything is added, so a null result leaves the plane unchanged.
    if (h + sx > xMax || h - sx < xMin || k + sy > yMax || k - sy < yMin)
        return nullptr;
    // Takes full axis lengths, not semi-axes, with the y extent before the x extent.
    auto curve = std::make_unique<MSimpleEllipse>(MPoint(h, k), 2 * sy, 2 * sx, CString());
    curve->style().setColor(kCurveColor, 255);
    curve->style().setWidth(kCurveWidth);
    auto shape = std::make_unique<MShape>(CString());
    shape->addElement(std::move(curve));
    // A reader who cannot see the plane (and a check) learns the ellipse
    // from its description.
    graph.addToShowing("an ellipse centered at " + MGeometryGraph::formatGraphPoint(h, k) + " with semi-axes "
                           + MGeometryGraph::formatGraphNumber(sx) + " along x and " + MGeometryGraph::formatGraphNumber(sy)
                           + " along y",
                       false);
    // The plane takes over the shape; the returned pointer does not own it.
    return graph.addInGraphUnits(std::move(shape));
}

std::unique_ptr<MGeometryGraph> MEllipse::makeFittedGraph(double size) const
{
    if (!isValid())
        return nullptr;
    double h = 0.0, k = 0.0, sx = 0.0, sy = 0.0;
    if (!numericShape(h, k, sx, sy))
        return nullptr;
    // Rounding outward keeps at least one unit between curve and edge: centre 1 with semi-axis 2.5
    // gives -2.5 and 4.5, hence -3 and 5.
    const int xMin = floorToInt(h - (sx + 1));
    const int xMax = ceilToInt(h + sx + 1);
    const int yMin = floorToInt(k - (sy + 1));
    const int yMax = ceilToInt(k + sy + 1);
    return makeGraphAround(xMin, xMax, yMin, yMax, size);
}

void MEllipse::drawMarksAt(MGeometryGraph& graph, int color, const MOrderedPair& p, const MOrderedPair* q) const
{
    // A null q means a single mark. A point without numeric coordinates is skipped and the other
    // one is still drawn.
    for (const MOrderedPair* point : {&p, q}) {
        if (!point)
            continue;
        double x = 0.0, y = 0.0;
        if (!point->x.evaluate(&x) || !point->y.evaluate(&y))
            continue;
        auto dot = std::make_unique<MPointElement>(MPoint(x, y), CString());
        dot->style().setColor(color, 255);
        graph.addPointElement(std::move(dot));
    }
}

void MEllipse::drawCentreMark(MGeometryGraph& graph, int color) const
{
    // Without this test an invalid ellipse would get a mark at the (0, 0) that centre() falls back
    // to.
    if (isValid())
        drawMarksAt(graph, color, centre(), nullptr);
}

void MEllipse::drawVertexMarks(MGeometryGraph& graph, int color) const
{
    if (!isValid())
        return;
    MOrderedPair p, q;
    vertices(p, q);
    drawMarksAt(graph, color, p, &q);
}

void MEllipse::drawCoVertexMarks(MGeometryGraph& graph, int color) const
{
    if (!isValid())
        return;
    MOrderedPair p, q;
    coVertices(p, q);
    drawMarksAt(graph, color, p, &q);
}

void MEllipse::drawFocusMarks(MGeometryGraph& graph, int color) const
{
    if (!isValid())
        return;
    MOrderedPair p, q;
    foci(p, q);
    drawMarksAt(graph, color, p, &q);
}
