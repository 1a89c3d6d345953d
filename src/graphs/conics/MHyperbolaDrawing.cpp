// The hyperbola on a coordinate plane: branches of cubic pieces fitted to the
// curve, the asymptotes, the central box and dots at the key points.

#include "graphs/conics/MHyperbola.h"

#include "core/NumericUtilities.h"
#include "geometry/CurveFitting.h"
#include "geometry/MBezierFigure.h"
#include "geometry/MPointElement.h"
#include "geometry/MQuadrilaterals.h"
#include "geometry/MShape.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/values/MNumber.h"

#include <cmath>
#include <optional>

namespace {

// Pieces are halved from this depth, doubling it, until it reaches the
// limit: with 32, each half of a branch becomes 16 cubics.
constexpr int kHyperbolaFirstPieceDepth = 2;
constexpr int kHyperbolaBranchPieceLimit = 32;
// Where along a piece the fitted cubic passes through the curve's middle point.
constexpr double kHyperbolaMiddleParameter = 0.5;
constexpr int kHyperbolaCurveColor = 0xFF0000;
constexpr int kHyperbolaCurveWidth = 20;
constexpr double kHyperbolaArrowSize = 1.0;
// How far beyond the central box the fitted plane reaches, in graph units.
constexpr double kHyperbolaFittedMargin = 3.0;

} // namespace

// --- Points on the curve -----------------------------------------------------------------

MHyperbola::CoefficientValues MHyperbola::coefficientValues() const
{
    return CoefficientValues{valueOf(m_A), valueOf(m_C), valueOf(m_D), valueOf(m_E), valueOf(m_F)};
}

int MHyperbola::xValuesAtY(double y, double& first, double& second) const
{
    return xValuesAtY(coefficientValues(), y, first, second);
}

int MHyperbola::yValuesAtX(double x, double& first, double& second) const
{
    return yValuesAtX(coefficientValues(), x, first, second);
}

MVector MHyperbola::tangentAt(const MPoint& point) const
{
    return tangentAt(coefficientValues(), point);
}

int MHyperbola::xValuesAtY(const CoefficientValues& v, double y, double& first, double& second)
{
    return solveQuadratic(&first, &second, v.a, v.d, v.c * y * y + v.e * y + v.f);
}

int MHyperbola::yValuesAtX(const CoefficientValues& v, double x, double& first, double& second)
{
    return solveQuadratic(&first, &second, v.c, v.e, v.a * x * x + v.d * x + v.f);
}

MVector MHyperbola::tangentAt(const CoefficientValues& v, const MPoint& point)
{
    return MVector(2.0 * v.c * point.y + v.e, -(2.0 * v.a * point.x + v.d));
}

MVector MHyperbola::branchTangentAt(const CoefficientValues& v, const MPoint& point)
{
    // The branch orders below follow the tangent when A(x-h)² + C(y-k)² = K
    // has K > 0, as the set operations make it. Coefficients that all carry
    // the other sign describe the same curve with every tangent reversed.
    const double h = -v.d / (2.0 * v.a);
    const double k = -v.e / (2.0 * v.c);
    const double constant = v.a * h * h + v.c * k * k - v.f;
    const MVector tangent = tangentAt(v, point);
    return constant < 0.0 ? -tangent : tangent;
}

bool MHyperbola::branchPointAt(const CoefficientValues& v, bool alongY, double t, bool side, MPoint& point)
{
    // At y = t the smaller x with `side` (the left branch), at x = t the
    // larger y with `side` (the upper branch); false when the line misses.
    double first = 0.0;
    double second = 0.0;
    if (alongY) {
        if (xValuesAtY(v, t, first, second) == 0)
            return false;
        point = MPoint(side ? std::min(first, second) : std::max(first, second), t);
        return true;
    }
    if (yValuesAtX(v, t, first, second) == 0)
        return false;
    point = MPoint(t, side ? std::max(first, second) : std::min(first, second));
    return true;
}

// --- Branches ------------------------------------------------------------------------------

void MHyperbola::fitBranchPiece(const MPoint& start, const MVector& startTangent, const MPoint& middle,
                                const MVector& endTangent, const MPoint& end, MBezierFigure* figure) const
{
    MPoint from, control1, control2, to;
    if (!fitCubicWithTangents(start, startTangent, middle, endTangent, end, kHyperbolaMiddleParameter, &from, &control1,
                              &control2, &to)) {
        // No cubic along the tangents (numbers at the edge of their
        // precision): the quadratic through the three points, raised to a
        // cubic, still passes through the middle at the half parameter.
        const MPoint apex(2.0 * middle.x - (start.x + end.x) / 2.0, 2.0 * middle.y - (start.y + end.y) / 2.0);
        from = start;
        to = end;
        control1 = MPoint(start.x + 2.0 / 3.0 * (apex.x - start.x), start.y + 2.0 / 3.0 * (apex.y - start.y));
        control2 = MPoint(end.x + 2.0 / 3.0 * (apex.x - end.x), end.y + 2.0 / 3.0 * (apex.y - end.y));
    }
    if (figure->segmentCount() == 0)
        figure->addCurve(from, control1, control2, to);
    else
        figure->continueCurve(control1, control2, to);
}

void MHyperbola::addBranchPiece(bool alongY, const MPoint& start, const MVector& startTangent,
                                const MVector& endTangent, const MPoint& end, MBezierFigure* figure, int depth,
                                int pieceLimit, bool side) const
{
    addBranchPiece(coefficientValues(), alongY, start, startTangent, endTangent, end, figure, depth, pieceLimit, side);
}

void MHyperbola::addBranchPiece(const CoefficientValues& v, bool alongY, const MPoint& start,
                                const MVector& startTangent, const MVector& endTangent, const MPoint& end,
                                MBezierFigure* figure, int depth, int pieceLimit, bool side) const
{
    MPoint middle;
    if (!branchPointAt(v, alongY, alongY ? (start.y + end.y) / 2.0 : (start.x + end.x) / 2.0, side, middle))
        return;
    if (depth < pieceLimit) {
        const MVector middleTangent = branchTangentAt(v, middle);
        addBranchPiece(v, alongY, start, startTangent, middleTangent, middle, figure, 2 * depth, pieceLimit, side);
        addBranchPiece(v, alongY, middle, middleTangent, endTangent, end, figure, 2 * depth, pieceLimit, side);
        return;
    }
    fitBranchPiece(start, startTangent, middle, endTangent, end, figure);
}

std::unique_ptr<MBezierFigure> MHyperbola::branchAlong(bool alongY, double t1, double t2, double t3, bool side,
                                                       int pieceLimit) const
{
    // The coefficients' values once for the whole branch: every point and
    // tangent of it reads them.
    const CoefficientValues v = coefficientValues();
    auto figure = std::make_unique<MBezierFigure>(CString());
    MPoint p1, p2, p3;
    if (!branchPointAt(v, alongY, t1, side, p1) || !branchPointAt(v, alongY, t2, side, p2) ||
        !branchPointAt(v, alongY, t3, side, p3))
        return figure;
    // The left branch runs upwards and the right one downwards; the upper
    // branch runs rightwards and the lower one leftwards.
    const bool fromThird = alongY ? side : !side;
    const MPoint start = fromThird ? p3 : p1;
    const MPoint end = fromThird ? p1 : p3;
    const MVector startTangent = branchTangentAt(v, start);
    const MVector middleTangent = branchTangentAt(v, p2);
    const MVector endTangent = branchTangentAt(v, end);
    addBranchPiece(v, alongY, start, startTangent, middleTangent, p2, figure.get(), kHyperbolaFirstPieceDepth,
                   pieceLimit, side);
    addBranchPiece(v, alongY, p2, middleTangent, endTangent, end, figure.get(), kHyperbolaFirstPieceDepth, pieceLimit,
                   side);
    return figure;
}

// --- The curve on a plane ------------------------------------------------------------------

MShape* MHyperbola::drawOnGraph(MGeometryGraph& graph) const
{
    if (!isValid())
        return nullptr;
    int xMin, xMax, yMin, yMax;
    graph.getRanges(xMin, xMax, yMin, yMax);

    MOrderedPair first, second;
    vertices(first, second);
    MPoint v1(valueOf(first.x), valueOf(first.y));
    MPoint v2(valueOf(second.x), valueOf(second.y));
    for (const MPoint& v : {v1, v2}) {
        if (!(xMin < v.x && v.x < xMax && yMin < v.y && v.y < yMax))
            return nullptr;
    }

    double a1, a2, b1, b2, c1, c2, d1, d2;
    if (yValuesAtX(xMin, a1, a2) != 2 || yValuesAtX(xMax, b1, b2) != 2 || xValuesAtY(yMin, c1, c2) != 2
        || xValuesAtY(yMax, d1, d2) != 2)
        return nullptr;
    sort2Doubles(a1, a2);
    sort2Doubles(b1, b2);
    sort2Doubles(c1, c2);
    sort2Doubles(d1, d2);
    const MPoint La(xMin, a1), Ua(xMin, a2), Lb(xMax, b1), Ub(xMax, b2);
    const MPoint Lc(c1, yMin), Rc(c2, yMin), Ld(d1, yMax), Rd(d2, yMax);

    std::unique_ptr<MBezierFigure> branches[2];
    const MPoint upperLeft = a2 <= yMax ? Ua : Ld;
    const MPoint lowerRight = c2 <= xMax ? Rc : Lb;
    if (isHorizontal()) {
        const MPoint upperRight = b2 <= yMax ? Ub : Rd;
        const MPoint lowerLeft = yMin <= a1 ? La : Lc;
        if (v1.x > v2.x)
            std::swap(v1.x, v2.x);
        branches[0] = branchAlong(true, upperLeft.y, v1.y, lowerLeft.y, true, kHyperbolaBranchPieceLimit);
        branches[1] = branchAlong(true, upperRight.y, v2.y, lowerRight.y, false, kHyperbolaBranchPieceLimit);
    } else {
        const MPoint lowerLeft = xMin <= c1 ? Lc : La;
        const MPoint upperRight = d2 <= xMax ? Rd : Ub;
        if (v1.y < v2.y)
            std::swap(v1.y, v2.y);
        branches[0] = branchAlong(false, upperLeft.x, v1.x, upperRight.x, true, kHyperbolaBranchPieceLimit);
        branches[1] = branchAlong(false, lowerLeft.x, v2.x, lowerRight.x, false, kHyperbolaBranchPieceLimit);
    }

    auto group = std::make_unique<MShape>(CString());
    for (auto& branch : branches) {
        graph.elementToDrawingUnits(*branch);
        branch->addArrows(kHyperbolaArrowSize);
        branch->style().setColor(kHyperbolaCurveColor, 255);
        branch->style().setWidth(kHyperbolaCurveWidth);
        branch->applyStyleToAll();
        group->addElement(std::move(branch));
    }
    // A reader who cannot see the plane (and a check) learns the curve from
    // the plane's description.
    double h, k, p, q;
    numericShape(h, k, p, q);
    graph.addToShowing("a hyperbola centered at " + MGeometryGraph::formatGraphPoint(h, k) + " opening "
                           + (isHorizontal() ? "left and right" : "up and down") + " with semi-axes "
                           + MGeometryGraph::formatGraphNumber(p) + " along x and "
                           + MGeometryGraph::formatGraphNumber(q) + " along y",
                       false);
    return graph.addElement(std::move(group));
}

std::unique_ptr<MGeometryGraph> MHyperbola::makeFittedGraph(double size) const
{
    if (!isValid())
        return nullptr;
    double h, k, p, q;
    numericShape(h, k, p, q);
    const double xReach = p + kHyperbolaFittedMargin;
    const double yReach = q + kHyperbolaFittedMargin;
    return makeGraphAround(floorToInt(h - xReach), ceilToInt(h + xReach), floorToInt(k - yReach),
                           ceilToInt(k + yReach), size);
}

// --- Asymptotes, box and marks ---------------------------------------------------------------

void MHyperbola::drawAsymptotes(MGeometryGraph& graph, int color, MLineMemo* lines) const
{
    const MOrderedPair c = centre();
    const double p = valueOf(xSemiAxis());
    const double q = valueOf(ySemiAxis());
    // Decimal slopes: the line only has to be drawn, not shown exactly.
    for (const double slope : {q / p, -q / p}) {
        const MExpression m{MNumber(slope)};
        const MEquation line(MExpression("y"), m * (MExpression("x") - c.x) + c.y);
        if (MShape* drawn = graph.addLineFromEquation(line, lines))
            drawn->setColorRecursively(color, std::nullopt, true);
    }
}

MRectangle* MHyperbola::drawCentralBox(MGeometryGraph& graph, int color) const
{
    double h, k, p, q;
    numericShape(h, k, p, q);
    auto box = std::make_unique<MRectangle>(h - p, h + p, k + q, k - q, CString());
    graph.elementToDrawingUnits(*box);
    box->setColorRecursively(color, std::nullopt, true);
    return graph.addElement(std::move(box));
}

void MHyperbola::drawPointMarks(MGeometryGraph& graph, int color, const MOrderedPair& u,
                                const MOrderedPair& w) const
{
    for (const MOrderedPair* point : {&u, &w}) {
        auto dot = std::make_unique<MPointElement>(valueOf(point->x), valueOf(point->y), CString());
        dot->style().setColor(color, 255);
        graph.addPointElement(std::move(dot));
    }
}

void MHyperbola::drawVertexMarks(MGeometryGraph& graph, int color) const
{
    if (!isValid())
        return;
    MOrderedPair u, w;
    vertices(u, w);
    drawPointMarks(graph, color, u, w);
}

void MHyperbola::drawFocusMarks(MGeometryGraph& graph, int color) const
{
    if (!isValid())
        return;
    MOrderedPair u, w;
    foci(u, w);
    drawPointMarks(graph, color, u, w);
}
