#include "math/display/MPiecewiseFunction.h"

#include "core/NumericUtilities.h"
#include "geometry/MElementStyle.h"
#include "geometry/MPointElement.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MCompoundInequality.h"
#include "math/display/MEquation.h"
#include "math/display/MInequality.h"
#include "math/display/MMathSet.h"
#include "math/display/MOrderedPair.h"
#include "math/display/MSolutionSet.h"
#include "math/values/MIntPolynomial.h"
#include "math/values/MMathObject.h"
#include "math/values/MPoint.h"

#include <cmath>
#include <optional>

namespace {

// Curves of pieces are sampled no coarser than this, in graph units, so
// that a short piece between two close boundaries still shows its shape.
constexpr double kPieceSampleStep = 0.01;
// End points are compared as sets: two pieces meeting at a boundary compute
// the same point along different routes, so the coordinates are rounded
// well below anything a graph can show before they are compared.
constexpr double kPointGrain = 1e-9;

double rounded(double value)
{
    // + 0.0 turns -0 into 0, which would otherwise read as a different point.
    return std::round(value / kPointGrain) * kPointGrain + 0.0;
}

MMathObject pointItem(const MPoint& point)
{
    return MMathObject(MOrderedPair(MPoint(rounded(point.x), rounded(point.y))));
}

bool numberOf(const MExpression& expression, double& out)
{
    return expression.isValid() && expression.evaluate(&out) && std::isfinite(out);
}

bool isLoneVariable(const MExpression& expression)
{
    return expression.isSimpleVariable(false, false);
}

// 'variable relation bound': the lone variable on the left, the relation
// mirrored when the sides change places. False when neither side is one.
bool variableOnLeft(MInequality& inequality)
{
    if (isLoneVariable(inequality.left))
        return true;
    if (!isLoneVariable(inequality.right))
        return false;
    inequality.swapSides();
    return true;
}

bool isGreater(int relation)
{
    return relation == RelationGreater || relation == RelationAtLeast;
}

bool isLess(int relation)
{
    return relation == RelationLess || relation == RelationAtMost;
}

// endPointKind with the piece's holes already found: a drawing asks for
// the kind of every end and inner hole of a piece, and finding the holes
// costs more than all the rest.
int endPointKindWithHoles(const MExpression& piece, const MSolutionSet& holes, const MExpression& boundary,
                          MPoint& point)
{
    double at = 0.0;
    if (!numberOf(boundary, at))
        return MPiecewiseFunction::NoEndPoint;
    const char variable = piece.soleVariable();
    const auto valueOf = [variable, at](const MExpression& expression, double& out) {
        const bool found = variable ? expression.evaluate(&out, variable, at) : expression.evaluate(&out);
        return found && std::isfinite(out);
    };

    if (holes.kind() == MSolutionSet::FiniteList) {
        for (int i = 0; i < holes.count(); ++i) {
            MExpression hole;
            double holeAt = 0.0;
            if (!holes.solutionAt(i, hole) || !numberOf(hole, holeAt) || !nearlyEqual(holeAt, at))
                continue;
            // The simplified form has the common factor cancelled and so a
            // value at the hole: the height of the open circle.
            MExpression reduced(piece);
            reduced.simplify(MExpression::CommandSimplify);
            double value = 0.0;
            const char reducedVariable = reduced.soleVariable();
            const bool found = reducedVariable ? reduced.evaluate(&value, reducedVariable, at) : reduced.evaluate(&value);
            if (!found || !std::isfinite(value))
                return MPiecewiseFunction::NoEndPoint;
            point = MPoint(at, value);
            return MPiecewiseFunction::HoleEndPoint;
        }
    }
    double value = 0.0;
    if (!valueOf(piece, value))
        return MPiecewiseFunction::NoEndPoint;
    point = MPoint(at, value);
    return MPiecewiseFunction::DefinedEndPoint;
}

// One piece being drawn: the plane, the window along the piece's variable
// (the vertical axis when drawn sideways) and the curve's settings.
struct PieceDrawing
{
    MGeometryGraph& graph;
    const MExpression& piece;
    int colour;
    bool sideways;
    MPiecewiseFunction::GraphParts parts;
    double low;
    double high;

    PieceDrawing(MGeometryGraph& g, const MExpression& p, int c, bool s, MPiecewiseFunction::GraphParts what)
        : graph(g), piece(p), colour(c), sideways(s), parts(what), low(s ? g.yMin() : g.xMin()),
          high(s ? g.yMax() : g.xMax())
    {
    }

    // The curve over [from, to], or over the whole window without bounds.
    // Holes and jumps of the curve are marked by the piecewise drawing, not
    // by the curve: a hole that another piece fills must get no circle.
    void drawCurve(const MSolveRange* domain) const
    {
        if (parts != MPiecewiseFunction::EndsOnly)
            graph.graphFunction(piece, colour, colour, sideways ? 0 : 1, 0, 1, 0, kPieceSampleStep, domain);
    }

    // Holes of the piece strictly inside (from, to): open points like the
    // open ends, so that a piece 'x = a' can fill them.
    void collectInnerHoles(double from, double to, MMathSet& openPoints) const
    {
        if (parts == MPiecewiseFunction::CurvesOnly)
            return;
        const MSolutionSet& holes = pieceHoles();
        if (holes.kind() != MSolutionSet::FiniteList)
            return;
        for (int i = 0; i < holes.count(); ++i) {
            MExpression hole;
            double at = 0.0;
            MPoint point;
            if (holes.solutionAt(i, hole) && numberOf(hole, at) && from < at && at < to
                && !nearlyEqual(at, from) && !nearlyEqual(at, to)
                && endPointKind(hole, point) == MPiecewiseFunction::HoleEndPoint)
                openPoints.insert(pointItem(point));
        }
    }

    int endPointKind(const MExpression& boundary, MPoint& point) const
    {
        return endPointKindWithHoles(piece, pieceHoles(), boundary, point);
    }

private:
    // Found on first use, once for all the piece's ends.
    const MSolutionSet& pieceHoles() const
    {
        if (!foundHoles) {
            foundHoles.emplace();
            MSolutionSet asymptotes;
            piece.discontinuities(*foundHoles, asymptotes, nullptr);
        }
        return *foundHoles;
    }

    mutable std::optional<MSolutionSet> foundHoles;
};

} // namespace

int MPiecewiseFunction::endPointKind(const MExpression& piece, const MExpression& boundary, MPoint& point)
{
    MSolutionSet holes;
    MSolutionSet asymptotes;
    piece.discontinuities(holes, asymptotes, nullptr);
    return endPointKindWithHoles(piece, holes, boundary, point);
}

int MPiecewiseFunction::graphPiece(MGeometryGraph& graph, const MExpression& piece, const MMathList& condition,
                                   MMathSet& openPoints, MMathSet& closedPoints, int colour, bool sideways,
                                   GraphParts parts) const
{
    openPoints.removeAll();
    closedPoints.removeAll();
    if (condition.itemCount() != 1)
        return 0;
    const PieceDrawing drawing(graph, piece, colour, sideways, parts);

    if (const MEquation* equation = condition.singleEquation()) {
        // A single point: its dot, and nothing else.
        if (!isLoneVariable(equation->left))
            return 0;
        MPoint point;
        const int kind = drawing.endPointKind(equation->right, point);
        if (kind == HoleEndPoint)
            openPoints.insert(pointItem(point));
        else if (kind == DefinedEndPoint)
            closedPoints.insert(pointItem(point));
        return kind != NoEndPoint ? 1 : 0;
    }

    if (const MInequality* single = condition.singleInequality()) {
        MInequality inequality(*single);
        if (!variableOnLeft(inequality))
            return 0;
        const int relation = inequality.relation();
        MPoint point;
        if (relation == RelationNotEqual) {
            drawing.drawCurve(nullptr);
            drawing.collectInnerHoles(drawing.low, drawing.high, openPoints);
            if (drawing.endPointKind(inequality.right, point) == NoEndPoint)
                return 0;
            openPoints.insert(pointItem(point));
            return 1;
        }
        if (!isLess(relation) && !isGreater(relation))
            return 0;
        double bound = 0.0;
        if (!numberOf(inequality.right, bound))
            return 0;
        const double from = isGreater(relation) ? bound : drawing.low;
        const double to = isLess(relation) ? bound : drawing.high;
        if (!(from < to))
            return 1;
        const MSolveRange domain(from, 1, to, 1);
        drawing.drawCurve(&domain);
        drawing.collectInnerHoles(from, to, openPoints);
        const int kind = drawing.endPointKind(inequality.right, point);
        if (kind == NoEndPoint)
            return 0;
        if (kind == HoleEndPoint || isStrictRelation(relation))
            openPoints.insert(pointItem(point));
        else
            closedPoints.insert(pointItem(point));
        return 1;
    }

    if (const MCompoundInequality* compound = condition.singleCompoundInequality()) {
        if (compound->connective() == MCompoundInequality::ConnectiveOr) {
            // Two conditions of their own; a point either leaves open or
            // closes stays so in the union.
            for (const MInequality* part : {&compound->firstPart(), &compound->secondPart()}) {
                MMathSet partOpen;
                MMathSet partClosed;
                graphPiece(graph, piece, MMathList(MMathObject(*part)), partOpen, partClosed, colour, sideways, parts);
                openPoints.unite(partOpen);
                closedPoints.unite(partClosed);
            }
            return 1;
        }
        if (compound->connective() != MCompoundInequality::ConnectiveAnd)
            return 0;
        MInequality lower(compound->firstPart());
        MInequality upper(compound->secondPart());
        if (!variableOnLeft(lower) || !variableOnLeft(upper))
            return 0;
        if (!isGreater(lower.relation()))
            std::swap(lower, upper);
        if (!isGreater(lower.relation()) || !isLess(upper.relation()))
            return 0;
        double lo = 0.0;
        double hi = 0.0;
        if (!numberOf(lower.right, lo) || !numberOf(upper.right, hi) || !(lo < hi))
            return 0;
        if (hi < drawing.low || lo > drawing.high)
            return 1;
        const MSolveRange domain(std::max(lo, drawing.low), 1, std::min(hi, drawing.high), 1);
        drawing.drawCurve(&domain);
        drawing.collectInnerHoles(lo, hi, openPoints);
        // The ends are the bounds as written, even beyond the window: the
        // plane leaves out dots that fall off it. A piece undefined at an
        // end has an open end whatever the condition says: a filled dot
        // would claim a value the function does not have.
        const auto addEnd = [&](const MInequality& end) {
            MPoint point;
            const int kind = drawing.endPointKind(end.right, point);
            if (kind == NoEndPoint)
                return;
            if (kind == HoleEndPoint || isStrictRelation(end.relation()))
                openPoints.insert(pointItem(point));
            else
                closedPoints.insert(pointItem(point));
        };
        addEnd(lower);
        addEnd(upper);
        return 1;
    }
    return 0;
}

void MPiecewiseFunction::drawOnGraph(MGeometryGraph& graph, int colour, bool sideways, GraphParts parts) const
{
    MMathSet openPoints;
    MMathSet closedPoints;
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        MMathSet pieceOpen;
        MMathSet pieceClosed;
        graphPiece(graph, m_pieces[i], m_conditions[i], pieceOpen, pieceClosed, colour, sideways, parts);
        openPoints.unite(pieceOpen);
        closedPoints.unite(pieceClosed);
    }
    if (parts == CurvesOnly)
        return;

    // A point one piece leaves open and another closes belongs to the
    // function: no circle. Where the curve also runs on through it, no dot
    // either.
    const char variableName[2] = {conditionVariable(), 0};
    const MExpression variable{CString(variableName)};
    const MMathSet shared(openPoints, closedPoints);
    for (int i = 0; i < shared.count(); ++i) {
        const MMathObject* item = shared.itemAt(i);
        openPoints.remove(*item);
        const MOrderedPair* pair = item->payloadAs<MOrderedPair>();
        if (pair && isContinuousAt(pair->x, variable))
            closedPoints.remove(*item);
    }

    for (int i = 0; i < openPoints.count(); ++i) {
        if (const MOrderedPair* pair = openPoints.itemAt(i)->payloadAs<MOrderedPair>())
            graph.addOrderedPairOpenCircle(*pair, colour, sideways);
    }
    for (int i = 0; i < closedPoints.count(); ++i) {
        const MOrderedPair* pair = closedPoints.itemAt(i)->payloadAs<MOrderedPair>();
        if (!pair)
            continue;
        if (MPointElement* dot = graph.addOrderedPairPoint(*pair, sideways))
            dot->style().setColor(colour, kOpaque);
    }
}

std::unique_ptr<MGeometryGraph> MPiecewiseFunction::makeGraph(int xMin, int xMax, int yMin, int yMax,
                                                              double plotHeight, double plotWidth, int showAxisNames,
                                                              int showGrid, int equalScale, int showNumbers,
                                                              int colour) const
{
    auto graph = std::make_unique<MGeometryGraph>(xMin, xMax, yMin, yMax, plotHeight, plotWidth, showAxisNames,
                                                  showGrid, equalScale, showNumbers, CString(),
                                                  MGeometryGraph::UnitPlain, MGeometryGraph::UnitPlain, 0);
    drawOnGraph(*graph, colour, false);
    return graph;
}

char MPiecewiseFunction::conditionVariable() const
{
    const auto loneOf = [](const MBinaryRelation& relation) -> char {
        if (isLoneVariable(relation.left))
            return relation.left.soleVariable();
        if (isLoneVariable(relation.right))
            return relation.right.soleVariable();
        return 0;
    };
    for (const MMathList& condition : m_conditions) {
        char found = 0;
        if (const MInequality* inequality = condition.singleInequality())
            found = loneOf(*inequality);
        else if (const MEquation* equation = condition.singleEquation())
            found = loneOf(*equation);
        else if (const MCompoundInequality* compound = condition.singleCompoundInequality())
            found = loneOf(compound->firstPart());
        if (found)
            return found;
    }
    return 'x';
}
