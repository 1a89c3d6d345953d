#include "graphs/MGeometryGraph.h"

#include "geometry/MLineSegment.h"
#include "math/display/MEquation.h"
#include "math/values/MMathObject.h"
#include "geometry/MPointElement.h"
#include "geometry/MPolyLine.h"
#include "geometry/MSimpleCircle.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MSimplePolyLine.h"
#include "geometry/MSimplePolygon.h"
#include "math/values/MIntPolynomial.h"
#include "math/values/MPoint.h"
#include "math/values/MVector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kBlue = 0xFF0000;
constexpr int kRed = 0x0000FF;

// The two axes come first in a plane's list; what is plotted follows.
constexpr int kAxes = 2;

// A plane with bare axes (no names, grid or numbers) of the unit kind.
std::unique_ptr<MGeometryGraph> bareplane(int xMin, int xMax, int yMin, int yMax, double size = 2880,
                                          int xKind = MGeometryGraph::UnitPlain)
{
    auto plane = std::make_unique<MGeometryGraph>(xMin, xMax, yMin, yMax, size, size, CString());
    plane->buildAxes(0, 0, 0, 0, xKind, MGeometryGraph::UnitPlain, 0);
    return plane;
}

MShape* plot(MGeometryGraph& plane, const char* text, int marks = 1, double minStep = 0.01,
             const MSolveRange* domain = nullptr, int functionOfX = 1)
{
    return plane.graphFunction(MExpression(text), kBlue, kRed, functionOfX, marks, marks, marks, minStep, domain);
}

// The pieces of a curve as point lists in graph units.
std::vector<std::vector<MPoint>> piecesOf(const MGeometryGraph& plane, const MShape* curve)
{
    std::vector<std::vector<MPoint>> pieces;
    if (!curve)
        return pieces;
    for (const auto& child : curve->elements()) {
        const auto* piece = dynamic_cast<const MPolyLine*>(child.get());
        if (!piece || !piece->curve())
            continue;
        std::vector<MPoint> points;
        for (int i = 0; i < piece->curve()->pointCount(); ++i) {
            MPoint p = piece->curve()->point(i);
            plane.pointToGraphUnits(p);
            points.push_back(p);
        }
        pieces.push_back(points);
    }
    return pieces;
}

// Which ends of each piece carry an arrowhead (at its start, at its end),
// in the order of piecesOf.
std::vector<std::pair<bool, bool>> arrowsOf(const MShape* curve)
{
    std::vector<std::pair<bool, bool>> arrows;
    if (!curve)
        return arrows;
    for (const auto& child : curve->elements()) {
        const auto* piece = dynamic_cast<const MPolyLine*>(child.get());
        if (!piece || !piece->curve())
            continue;
        const MSimplePolyLine& line = *piece->curve();
        std::pair<bool, bool> ends{false, false};
        for (const auto& part : piece->elements()) {
            const auto* head = dynamic_cast<const MSimplePolygon*>(part.get());
            if (!head || head->pointCount() == 0 || line.pointCount() == 0)
                continue;
            const MPoint tip = head->point(0);
            const bool atStart = tip.distanceTo(line.point(0)) < tip.distanceTo(line.point(line.pointCount() - 1));
            (atStart ? ends.first : ends.second) = true;
        }
        arrows.push_back(ends);
    }
    return arrows;
}

int polygonCount(const MShape& shape)
{
    int count = 0;
    for (const auto& child : shape.elements()) {
        if (dynamic_cast<const MSimplePolygon*>(child.get()))
            ++count;
        else if (const auto* nested = dynamic_cast<const MShape*>(child.get()))
            count += polygonCount(*nested);
    }
    return count;
}

// The places (graph units, along x) of the dashed vertical asymptotes.
std::vector<double> dashedLines(const MGeometryGraph& plane)
{
    std::vector<double> places;
    if (const auto* marks = dynamic_cast<const MShape*>(plane.findElement("Discontinuities"))) {
        for (const auto& child : marks->elements()) {
            if (const auto* line = dynamic_cast<const MLineSegment*>(child.get())) {
                MPoint from = line->startPoint();
                plane.pointToGraphUnits(from);
                places.push_back(from.x);
            }
        }
    }
    return places;
}

// The dots (graph units) among a shape's own children.
std::vector<MPoint> dotsOf(const MGeometryGraph& plane, const MShape& shape)
{
    std::vector<MPoint> dots;
    for (const auto& child : shape.elements()) {
        if (const auto* dot = dynamic_cast<const MPointElement*>(child.get())) {
            MPoint p = dot->position();
            plane.pointToGraphUnits(p);
            dots.push_back(p);
        }
    }
    return dots;
}

// Ring centres (graph units) of the open circles anywhere in the plane.
std::vector<MPoint> openCircles(const MGeometryGraph& plane, const MShape& shape)
{
    std::vector<MPoint> centres;
    for (const auto& child : shape.elements()) {
        if (const auto* ring = dynamic_cast<const MSimpleCircle*>(child.get())) {
            MPoint c = ring->centre();
            plane.pointToGraphUnits(c);
            centres.push_back(c);
        } else if (const auto* nested = dynamic_cast<const MShape*>(child.get())) {
            const auto inner = openCircles(plane, *nested);
            centres.insert(centres.end(), inner.begin(), inner.end());
        }
    }
    return centres;
}

bool hasPointNear(const std::vector<MPoint>& points, double x, double y, double tolerance = 1e-9)
{
    for (const MPoint& p : points) {
        if (std::abs(p.x - x) <= tolerance && std::abs(p.y - y) <= tolerance)
            return true;
    }
    return false;
}

bool onWindowEdge(const MGeometryGraph& plane, const MPoint& p)
{
    return std::abs(p.x - plane.xMin()) < 1e-9 || std::abs(p.x - plane.xMax()) < 1e-9
        || std::abs(p.y - plane.yMin()) < 1e-9 || std::abs(p.y - plane.yMax()) < 1e-9;
}

} // namespace

// --- Sampling ------------------------------------------------------------------------------

TEST(MGeometryGraphCurvesTest, SampledPointsLieOnTheFunctionAndPiecesBreakWhereItDoes)
{
    struct Row
    {
        const char* text;
        int xMin, xMax, yMin, yMax;
        int xKind;
        size_t pieces;
        // Points of one piece stay on one side of each of these.
        std::vector<double> breaks;
    };
    const double pi = 3.141592653589793;
    const Row rows[] = {
        {"1/x", -10, 10, -10, 10, MGeometryGraph::UnitPlain, 2, {0}},
        {"1/(x^2-4)", -6, 6, -6, 6, MGeometryGraph::UnitPlain, 3, {-2, 2}},
        {"x^2", -3, 3, -2, 4, MGeometryGraph::UnitPlain, 1, {}},
        {"tan(x)", -7, 7, -5, 5, MGeometryGraph::UnitRadians, 5, {-1.5 * pi, -pi / 2, pi / 2, 1.5 * pi}},
        {"tan(x)", -360, 360, -5, 5, MGeometryGraph::UnitDegrees, 5, {-270, -90, 90, 270}},
        {"sqrt(4-x^2)", -5, 5, -5, 5, MGeometryGraph::UnitPlain, 1, {}},
    };
    for (const Row& row : rows) {
        auto plane = bareplane(row.xMin, row.xMax, row.yMin, row.yMax, 2880, row.xKind);
        const MShape* curve = plot(*plane, row.text, 0);
        ASSERT_NE(curve, nullptr) << row.text;
        EXPECT_EQ(curve->name(), CString("Curve"));
        const auto pieces = piecesOf(*plane, curve);
        EXPECT_EQ(pieces.size(), row.pieces) << row.text << " on " << row.xMin << ".." << row.xMax;

        MExpression f(row.text);
        f.setDisplayCodeTree(row.xKind == MGeometryGraph::UnitRadians ? 91 : 90);
        for (const auto& piece : pieces) {
            ASSERT_GE(piece.size(), 2u) << row.text;
            for (double b : row.breaks) {
                const bool left = piece.front().x < b;
                for (const MPoint& p : piece)
                    EXPECT_EQ(p.x < b, left) << row.text << ": a piece crosses " << b << " at x = " << p.x;
            }
            for (const MPoint& p : piece) {
                EXPECT_TRUE(plane->containsPoint(p)) << row.text << " " << p.x << ", " << p.y;
                // Points where a piece meets the window edge are cut by
                // interpolation; every other point is a sample.
                if (onWindowEdge(*plane, p))
                    continue;
                double value = NAN;
                ASSERT_TRUE(f.evaluate(&value, 'x', p.x)) << row.text << " at " << p.x;
                EXPECT_NEAR(p.y, value, 1e-6 * std::max(1.0, std::abs(value))) << row.text << " at " << p.x;
            }
        }
    }
}

// What a curve must show of a function on a window: every point on the
// function, no piece across a pole, a dashed line at every pole and at
// nothing else, an open circle at every hole and no other mark, each
// branch beside a pole run to the edge it leaves by (or, where it stays
// finite, to its limit, with no stroke up the asymptote), every branch
// that passes through the window drawn however narrow, and each piece's
// ends where the window or the function's values end.
struct CurveCase
{
    const char* text;
    int xKind;
    std::vector<double> poles;
    std::vector<double> holes;
};

struct PlotWindow
{
    int xMin, xMax, yMin, yMax;
};

void PrintTo(const PlotWindow& w, std::ostream* os)
{
    *os << "[" << w.xMin << ", " << w.xMax << "] x [" << w.yMin << ", " << w.yMax << "]";
}

class CurveCheck
{
public:
    CurveCheck(const CurveCase& c, const PlotWindow& w) : m_case(c), m_window(w), m_f(c.text)
    {
        m_f.setDisplayCodeTree(c.xKind == MGeometryGraph::UnitRadians ? AngleRadians : AngleDegrees);
        m_where = std::string(c.text) + " on [" + std::to_string(w.xMin) + ", " + std::to_string(w.xMax) + "] x ["
                + std::to_string(w.yMin) + ", " + std::to_string(w.yMax) + "]";
        m_plane = std::make_unique<MGeometryGraph>(w.xMin, w.xMax, w.yMin, w.yMax, 5760, 5760, CString());
        m_plane->buildAxes(0, 0, 0, 0, c.xKind, MGeometryGraph::UnitPlain, 0);
        const MShape* curve = plot(*m_plane, c.text);
        m_pieces = piecesOf(*m_plane, curve);
        m_arrows = arrowsOf(curve);
        for (double pole : c.poles) {
            if (w.xMin <= pole && pole <= w.xMax)
                m_poles.push_back(pole);
        }
        std::sort(m_poles.begin(), m_poles.end());
    }

    const std::string& where() const { return m_where; }

    void pointsLieOnTheFunction() const
    {
        for (const auto& piece : m_pieces) {
            for (const MPoint& p : piece) {
                // An end at a pole or a hole stands a rounding beside it,
                // where the function may have no value any more.
                if (nearOneOf(m_poles, p.x, 1e-12 * width()) || nearOneOf(m_case.holes, p.x, 1e-12 * width()))
                    continue;
                double v = 0.0;
                ASSERT_TRUE(valueAt(p.x, v)) << m_where << ": a point where f has no value, x = " << p.x;
                if (onTopOrBottom(p)) {
                    EXPECT_EQ(v > middle(), p.y > middle())
                        << m_where << ": an edge point on the other side, x = " << p.x;
                    // Where a steep branch leaves, the chord between two
                    // samples may cross the edge far from the curve.
                    EXPECT_TRUE(meetsEdgeAt(p)) << m_where << ": the edge point at x = " << p.x << " is off the curve";
                } else if (std::abs(p.x - m_window.xMin) > 1e-9 && std::abs(p.x - m_window.xMax) > 1e-9) {
                    EXPECT_NEAR(p.y, v, 1e-6 * std::max(1.0, std::abs(v))) << m_where << " at x = " << p.x;
                } else {
                    // A piece that runs past the window's side is cut there
                    // between two samples: on the chord where it stays near
                    // the curve, on the curve where beside a pole it does not.
                    EXPECT_NEAR(p.y, v, 1e-3 * height()) << m_where << ": the end on the side at x = " << p.x;
                }
            }
            for (size_t i = 1; i < piece.size(); ++i) {
                // A branch may cross the whole window within a billionth of
                // it beside a pole; a stroke up the asymptote rises where
                // the function does not.
                const double rise = piece[i].y - piece[i - 1].y;
                double from = 0.0;
                double to = 0.0;
                const bool own = valueAt(piece[i - 1].x, from) && valueAt(piece[i].x, to)
                              && (to - from) * rise > rise * rise / 2;
                EXPECT_FALSE(std::abs(piece[i].x - piece[i - 1].x) < 1e-9 * width()
                             && std::abs(rise) > 1e-3 * height() && !own)
                    << m_where << ": a vertical stroke at x = " << piece[i].x;
            }
            for (double pole : m_poles) {
                // An end may stand at the pole itself, where the last value
                // beside it is plotted.
                const bool left = piece.front().x < pole;
                for (const MPoint& p : piece) {
                    EXPECT_TRUE((p.x < pole) == left || std::abs(p.x - pole) <= 1e-12 * width())
                        << m_where << ": a piece spans the pole " << pole;
                }
            }
        }
    }

    void aLineMarksEveryPoleAndACircleEveryHole() const
    {
        std::vector<double> lines = dashedLines(*m_plane);
        std::vector<double> circles;
        if (const auto* marks = dynamic_cast<const MShape*>(m_plane->findElement("Discontinuities"))) {
            for (const MPoint& centre : openCircles(*m_plane, *marks)) {
                circles.push_back(centre.x);
                double v = 0.0;
                EXPECT_TRUE(limitAt(centre.x, v) && std::abs(centre.y - v) < 1e-6 * height())
                    << m_where << ": the hole at " << centre.x << " is circled at " << centre.y;
            }
        }
        expectSamePlaces(lines, m_poles, "dashed lines");
        std::vector<double> holes;
        for (double hole : m_case.holes) {
            if (m_window.xMin <= hole && hole <= m_window.xMax)
                holes.push_back(hole);
        }
        expectSamePlaces(circles, holes, "open circles");
        // The marks on the plane itself: these functions have no step, but a
        // side of a pole that settles on a limit in the window (e^(1/x) left
        // of 0) ends at an open circle there, at the pole.
        std::vector<MPoint> finiteSides;
        for (size_t i = 0; i < m_poles.size(); ++i) {
            for (double side : {-1.0, 1.0}) {
                const double bound = side < 0 ? (i > 0 ? m_poles[i - 1] : m_window.xMin)
                                               : (i + 1 < m_poles.size() ? m_poles[i + 1] : m_window.xMax);
                const std::optional<double> beside = valueBeside(m_poles[i], side);
                if (beside && m_window.yMin <= *beside && *beside <= m_window.yMax
                    && passesThroughWindow(m_poles[i], bound) && settlesBeside(m_poles[i], side))
                    finiteSides.emplace_back(m_poles[i], *beside);
            }
        }
        std::vector<MPoint> ownCircles;
        for (const auto& child : m_plane->elements()) {
            if (const auto* shape = dynamic_cast<const MShape*>(child.get());
                shape && shape->name() != CString("Discontinuities")) {
                const auto inner = openCircles(*m_plane, *shape);
                ownCircles.insert(ownCircles.end(), inner.begin(), inner.end());
            }
        }
        EXPECT_EQ(ownCircles.size(), finiteSides.size()) << m_where << ": a jump mark, or a finite side unmarked";
        for (const MPoint& side : finiteSides) {
            EXPECT_TRUE(hasPointNear(ownCircles, side.x, side.y, 1e-6 * height()))
                << m_where << ": no open circle at the finite side of " << side.x;
        }
        EXPECT_FALSE(std::any_of(m_plane->elements().begin(), m_plane->elements().end(), [](const auto& child) {
            return dynamic_cast<const MPointElement*>(child.get()) != nullptr;
        })) << m_where << ": a dot";
    }

    // Each side of a pole where the function has values: the piece end
    // nearest the pole lies on the edge the branch runs off to, or at the
    // branch's finite limit.
    void branchesBesidePolesRunToTheirEdge() const
    {
        for (size_t i = 0; i < m_poles.size(); ++i) {
            const double pole = m_poles[i];
            for (double side : {-1.0, 1.0}) {
                const double bound = side < 0 ? (i > 0 ? m_poles[i - 1] : m_window.xMin)
                                               : (i + 1 < m_poles.size() ? m_poles[i + 1] : m_window.xMax);
                const std::optional<double> beside = valueBeside(pole, side);
                if (!beside || !passesThroughWindow(pole, bound))
                    continue;
                // The end may stand at the pole itself, where the last value
                // beside it is plotted; its piece lies on this side.
                const MPoint* nearest = nullptr;
                for (const auto& piece : m_pieces) {
                    for (const bool atStart : {true, false}) {
                        const MPoint* end = atStart ? &piece.front() : &piece.back();
                        const MPoint& inner = piece.size() < 2 ? *end : atStart ? piece[1] : piece[piece.size() - 2];
                        if ((inner.x - pole) * side > 0 && (end->x - pole) * side > -1e-12 * width()
                            && (bound - end->x) * side > 0
                            && (!nearest || std::abs(end->x - pole) < std::abs(nearest->x - pole)))
                            nearest = end;
                    }
                }
                ASSERT_NE(nearest, nullptr) << m_where << ": no branch beside " << pole << " on the "
                                            << (side < 0 ? "left" : "right");
                if (m_window.yMin <= *beside && *beside <= m_window.yMax) {
                    EXPECT_NEAR(nearest->x, pole, 1e-6 * width()) << m_where << ": the finite side of " << pole;
                    EXPECT_NEAR(nearest->y, *beside, 1e-3 * height()) << m_where << ": the finite side of " << pole;
                } else {
                    EXPECT_TRUE(onTopOrBottom(*nearest)) << m_where << ": the branch beside " << pole << " stops at "
                                                         << nearest->x << ", " << nearest->y;
                    EXPECT_EQ(nearest->y > middle(), *beside > middle())
                        << m_where << ": the branch beside " << pole << " runs to the other edge";
                }
            }
        }
    }

    // Between two poles, or a pole and the window's side: a branch that
    // passes through the window is drawn there. So is every stretch where
    // dense readings lie inside the window, though it rise from where the
    // values begin between two samples off the plane.
    void everyBranchThroughTheWindowIsDrawn() const
    {
        std::vector<double> bounds{double(m_window.xMin)};
        bounds.insert(bounds.end(), m_poles.begin(), m_poles.end());
        bounds.push_back(m_window.xMax);
        for (size_t i = 0; i + 1 < bounds.size(); ++i) {
            if (!passesThroughWindow(bounds[i], bounds[i + 1]))
                continue;
            const bool drawn = std::any_of(m_pieces.begin(), m_pieces.end(), [&](const auto& piece) {
                return std::any_of(piece.begin(), piece.end(),
                                   [&](const MPoint& p) { return bounds[i] < p.x && p.x < bounds[i + 1]; });
            });
            EXPECT_TRUE(drawn) << m_where << ": the branch between " << bounds[i] << " and " << bounds[i + 1]
                               << " is missing";
        }
        constexpr int kReadings = 4000;
        const double spacing = width() / kReadings;
        int first = -1;
        for (int i = 0; i <= kReadings + 1; ++i) {
            const bool inside = i <= kReadings && insideWindow(m_window.xMin + spacing * i);
            if (inside && first < 0)
                first = i;
            if (inside || first < 0)
                continue;
            const double from = m_window.xMin + spacing * first;
            const double to = m_window.xMin + spacing * (i - 1);
            first = -1;
            const bool drawn = std::any_of(m_pieces.begin(), m_pieces.end(), [&](const auto& piece) {
                for (size_t k = 0; k < piece.size(); ++k) {
                    const double a = piece[k > 0 ? k - 1 : 0].x;
                    const double b = piece[k].x;
                    if (std::min(a, b) <= to + spacing && std::max(a, b) >= from - spacing)
                        return true;
                }
                return false;
            });
            EXPECT_TRUE(drawn) << m_where << ": the curve inside the window from " << from << " to " << to
                               << " is not drawn";
        }
    }

    // A piece ends on the window's edge, beside a pole or a hole (whose
    // gap stays within a sample step), or where the function's values end.
    void piecesEndWhereTheCurveDoes() const
    {
        const double step = width() * 14 / 5760;
        for (const auto& piece : m_pieces) {
            for (const MPoint* end : {&piece.front(), &piece.back()}) {
                if (onTopOrBottom(*end) || std::abs(end->x - m_window.xMin) < 1e-9
                    || std::abs(end->x - m_window.xMax) < 1e-9)
                    continue;
                if (nearOneOf(m_poles, end->x, 1e-6 * width()) || nearOneOf(m_case.holes, end->x, 1.01 * step))
                    continue;
                const double outward = end == &piece.front() ? -1.0 : 1.0;
                double v = 0.0;
                EXPECT_FALSE(valueAt(end->x + outward * 1e-6 * width(), v))
                    << m_where << ": a piece stops at " << end->x << ", " << end->y << " where the curve goes on";
            }
        }
    }

    // Each stroke between two points of a piece stays near the curve, in
    // twips of the plane: the knee beside a pole on the window's side, a
    // sample's step from the edge, is drawn, not cut.
    void strokesStayOnTheCurve() const
    {
        constexpr double kTwips = 5760;
        constexpr double kNear = 15;
        const double perX = kTwips / width();
        const double perY = kTwips / height();
        for (const auto& piece : m_pieces) {
            for (size_t i = 1; i < piece.size(); ++i) {
                // The stroke's ends lie on the curve, which is continuous
                // between them: at the middle's level it crosses between
                // them, found by halving; near where that crossing or the
                // value below the middle is.
                const MPoint& a = piece[i - 1];
                const MPoint& b = piece[i];
                const MPoint middle((a.x + b.x) / 2, (a.y + b.y) / 2);
                double v = 0.0;
                bool near = valueAt(middle.x, v) && std::abs(v - middle.y) * perY <= kNear;
                double from = a.x;
                double to = b.x;
                if (!near) {
                    const bool fromBelow = a.y < middle.y;
                    for (int k = 0; k < 100; ++k) {
                        const double x = (from + to) / 2;
                        if (!valueAt(x, v))
                            break;
                        (v < middle.y) == fromBelow ? from = x : to = x;
                    }
                    near = std::abs((from + to) / 2 - middle.x) * perX <= kNear;
                }
                EXPECT_TRUE(near) << m_where << ": the stroke from " << piece[i - 1].x << ", " << piece[i - 1].y
                                  << " to " << piece[i].x << ", " << piece[i].y << " leaves the curve";
            }
        }
    }

    // An arrowhead stands where a piece ends on the window's edge and the
    // curve goes on beyond it, and nowhere else: not at an end of the
    // domain, a hole or the finite end beside a pole, however near the edge.
    void arrowsOnlyWhereTheCurveLeaves() const
    {
        ASSERT_EQ(m_arrows.size(), m_pieces.size()) << m_where;
        for (size_t i = 0; i < m_pieces.size(); ++i) {
            const auto& piece = m_pieces[i];
            if (piece.size() < 2)
                continue;
            for (const bool atStart : {true, false}) {
                const MPoint& end = atStart ? piece.front() : piece.back();
                const MPoint& inner = atStart ? piece[1] : piece[piece.size() - 2];
                const bool arrow = atStart ? m_arrows[i].first : m_arrows[i].second;
                EXPECT_EQ(arrow, leavesAt(end, inner))
                    << m_where << ": the piece end at " << end.x << ", " << end.y
                    << (arrow ? " has an arrowhead" : " has no arrowhead");
            }
        }
    }

private:
    // Whether the curve goes on out of the window past a piece end: the end
    // lies on an edge, and just beyond it, away from the piece, the
    // function has a value outside the window.
    bool leavesAt(const MPoint& end, const MPoint& inner) const
    {
        const bool onSide = std::abs(end.x - m_window.xMin) < 1e-9 || std::abs(end.x - m_window.xMax) < 1e-9;
        if (!onSide && !onTopOrBottom(end))
            return false;
        // An end on the top or bottom may be cut there between two samples,
        // up to a sample step from where the function meets the edge.
        const double outward = end.x < inner.x ? -1.0 : 1.0;
        for (int k = 0; k <= 64; ++k) {
            const double offset = k < 8 ? std::pow(10.0, -12 + k) : (k - 7) * 14.0 / 5760 / 57;
            const double x = end.x + outward * offset * width();
            double v = 0.0;
            if (valueAt(x, v) && (x < m_window.xMin || x > m_window.xMax || v < m_window.yMin || v > m_window.yMax))
                return true;
        }
        return false;
    }

    bool valueAt(double x, double& v) const { return m_f.evaluate(&v, 'x', x) && std::isfinite(v); }
    bool insideWindow(double x) const
    {
        double v = 0.0;
        const double margin = 1e-9 * height();
        return valueAt(x, v) && m_window.yMin + margin < v && v < m_window.yMax - margin;
    }
    // Whether the curve meets the top or bottom edge at p: its value there
    // is the edge's to a thousandth of the window, or the readings a
    // billionth of the window either side of p lie on both sides of it.
    bool meetsEdgeAt(const MPoint& p) const
    {
        double v = 0.0;
        if (valueAt(p.x, v) && std::abs(v - p.y) <= 1e-3 * height())
            return true;
        double left = 0.0;
        double right = 0.0;
        const double d = 1e-9 * width();
        return valueAt(p.x - d, left) && valueAt(p.x + d, right) && (left - p.y) * (right - p.y) <= 0;
    }
    double width() const { return double(m_window.xMax - m_window.xMin); }
    double height() const { return double(m_window.yMax - m_window.yMin); }
    double middle() const { return (double(m_window.yMin) + double(m_window.yMax)) / 2; }
    static bool nearOneOf(const std::vector<double>& places, double x, double distance)
    {
        return std::any_of(places.begin(), places.end(), [&](double p) { return std::abs(x - p) <= distance; });
    }
    bool onTopOrBottom(const MPoint& p) const
    {
        return std::abs(p.y - m_window.yMax) < 1e-6 || std::abs(p.y - m_window.yMin) < 1e-6;
    }
    // The value nearest the pole on one side, read ever closer; none where
    // the side has no values. A side still inside the window there is read
    // on the doubles beside the pole: a logarithm falls to about -34 there.
    std::optional<double> valueBeside(double pole, double side) const
    {
        std::optional<double> last;
        for (int k = 3; k <= 12; ++k) {
            double v = 0.0;
            if (valueAt(pole + side * std::pow(10.0, -k) * width(), v))
                last = v;
            else if (last)
                return std::abs(*last) > 1e6 ? std::optional<double>(std::copysign(HUGE_VAL, *last)) : last;
        }
        if (last && m_window.yMin <= *last && *last <= m_window.yMax) {
            double x = pole;
            for (int n = 0; n < 4; ++n) {
                x = std::nextafter(x, side * HUGE_VAL);
                double v = 0.0;
                if (valueAt(x, v))
                    return v;
            }
        }
        return last;
    }
    // Whether the function settles beside the pole, as a logarithm, whose
    // last doubles beside its pole may lie in the window, does not.
    bool settlesBeside(double pole, double side) const
    {
        double v[3] = {};
        for (int k = 0; k < 3; ++k) {
            if (!valueAt(pole + side * std::pow(10.0, -10 - k) * width(), v[k]))
                return false;
        }
        return std::abs(v[2] - v[1]) <= 0.5 * std::abs(v[1] - v[0]) + 1e-9 * std::max(1.0, std::abs(v[2]));
    }
    bool limitAt(double x, double& limit) const
    {
        double left = 0.0;
        double right = 0.0;
        if (!valueAt(x - 1e-7, left) || !valueAt(x + 1e-7, right))
            return false;
        limit = (left + right) / 2;
        return true;
    }
    // Whether the function has a value inside the window between a and b,
    // read densely and ever closer to both ends; a branch that only
    // touches an edge does not pass through.
    bool passesThroughWindow(double a, double b) const
    {
        const auto inWindow = [&](double x) { return insideWindow(x); };
        for (int i = 1; i < 4000; ++i) {
            if (inWindow(a + (b - a) * i / 4000))
                return true;
        }
        for (int k = 1; k <= 14; ++k) {
            const double d = (b - a) * std::pow(10.0, -k) / 4;
            if (inWindow(a + d) || inWindow(b - d))
                return true;
        }
        return false;
    }
    void expectSamePlaces(std::vector<double> found, const std::vector<double>& expected, const char* what) const
    {
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found.size(), expected.size()) << m_where << ": " << what;
        for (double x : expected) {
            EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](double f) { return std::abs(f - x) < 1e-6; }))
                << m_where << ": no " << what << " at " << x;
        }
    }

    CurveCase m_case;
    PlotWindow m_window;
    MExpression m_f;
    std::string m_where;
    std::unique_ptr<MGeometryGraph> m_plane;
    std::vector<std::vector<MPoint>> m_pieces;
    std::vector<std::pair<bool, bool>> m_arrows;
    std::vector<double> m_poles;
};

// Poles wherever they fall: between samples, where no solver can write
// them, on one side only, at an end of the domain, closer than the samples
// or on the window's edge; holes however they are written. Each function
// is plotted on the default window and on windows where its faults showed.
TEST(MGeometryGraphCurvesTest, EveryBranchRunsToItsEdgeWithItsLinesAndHoles)
{
    const double pi = std::numbers::pi;
    const double sqrt21 = std::sqrt(21.0);
    const double nested = std::sqrt(1 + std::sqrt(6.0));
    const double quartic = std::sqrt((3 + std::sqrt(13.0)) / 2);
    std::vector<double> sinePoles;
    for (int k = -16; k <= 16; ++k) {
        sinePoles.push_back(std::asin(0.99) + 2 * pi * k);
        sinePoles.push_back(pi - std::asin(0.99) + 2 * pi * k);
    }
    std::vector<double> tanTwoXPoles;
    for (int k = -70; k <= 70; ++k)
        tanTwoXPoles.push_back(pi / 4 + k * pi / 2);
    std::vector<double> sinePolesBesideAHole;
    std::vector<double> secantPoles;
    std::vector<double> cotangentPoles;
    for (int k = -40; k <= 40; ++k) {
        if (k != 0)
            sinePolesBesideAHole.push_back(k * pi);
        secantPoles.push_back((pi / 2 + k * pi - 0.3) / 2);
        cotangentPoles.push_back(k * pi - 0.3);
    }
    const PlotWindow small{-3, 3, -5, 5};
    const PlotWindow standard{-10, 10, -10, 10};
    const PlotWindow wide{-100, 100, -100, 100};
    struct Row
    {
        CurveCase curve;
        std::vector<PlotWindow> windows;
    };
    const Row rows[] = {
        {{"x/(x-3)", MGeometryGraph::UnitPlain, {3}, {}}, {small, standard}},
        {{"1/(3x-2)", MGeometryGraph::UnitPlain, {2.0 / 3}, {}}, {small, standard}},
        {{"1/(x^2-2)", MGeometryGraph::UnitPlain, {-std::numbers::sqrt2, std::numbers::sqrt2}, {}}, {small, standard}},
        {{"(x-3)/(x^2+x-5)", MGeometryGraph::UnitPlain, {(-1 - sqrt21) / 2, (-1 + sqrt21) / 2}, {}},
         {small, standard}},
        {{"1/(x^4-3x^2-1)", MGeometryGraph::UnitPlain, {-quartic, quartic}, {}}, {small, standard}},
        {{"(x-1)/(x^4-2)", MGeometryGraph::UnitPlain, {-std::pow(2.0, 0.25), std::pow(2.0, 0.25)}, {}},
         {small, standard}},
        {{"1/(x^4-2x^2-5)", MGeometryGraph::UnitPlain, {-nested, nested}, {}}, {small, standard}},
        {{"1/(x^3-3x+1)", MGeometryGraph::UnitPlain,
          {2 * std::cos(8 * pi / 9), 2 * std::cos(4 * pi / 9), 2 * std::cos(2 * pi / 9)}, {}},
         {small, standard}},
        {{"1/(e^x-3)", MGeometryGraph::UnitPlain, {std::log(3.0)}, {}}, {small, standard}},
        {{"1/(ln(x)-1)", MGeometryGraph::UnitPlain, {std::numbers::e}, {}}, {small, standard}},
        {{"tan(x)", MGeometryGraph::UnitRadians, {-2.5 * pi, -1.5 * pi, -pi / 2, pi / 2, 1.5 * pi, 2.5 * pi}, {}},
         {small, standard}},
        // Gently climbing sides are no steps.
        {{"1/(4x^2-36)", MGeometryGraph::UnitPlain, {-3, 3}, {}}, {{-8, 8, -8, 8}, standard}},
        {{"x^(-1/3)", MGeometryGraph::UnitPlain, {0}, {}}, {standard}},
        {{"(x+2)^(-1/3)", MGeometryGraph::UnitPlain, {-2}, {}}, {standard}},
        // A root's pole on the window's left side is no step.
        {{"(x-2)^(-1/3)", MGeometryGraph::UnitPlain, {2}, {}}, {{2, 3, -500, 500}}},
        // A pole on the window's left side, where the divisor written out is
        // a rounding from 0 and of one sign with the reading beside it.
        {{"1/(x^3+3x^2-3.2x-9.6)", MGeometryGraph::UnitPlain, {-3, -std::sqrt(3.2), std::sqrt(3.2)}, {}},
         {{-3, 5, -10, 10}}},
        // A pole just past the window's right side, which the samples step
        // over: the piece before it runs to the side.
        {{"-cot(x+0.3)", MGeometryGraph::UnitRadians, cotangentPoles, {}}, {wide}},
        // Branches that pass the window within a thousandth of x.
        {{"(4x+3)/(2x^6+4x^5-74x^4-136x^3+750x^2+1092x-1638)", MGeometryGraph::UnitPlain,
          {-sqrt21, -std::sqrt(13.0), -3, 1, std::sqrt(13.0), sqrt21}, {}},
         {standard, {-5, 5, 20, 60}}},
        // Holes written with decimals.
        {{"(x^2-2.25)/(x-1.5)", MGeometryGraph::UnitPlain, {}, {1.5}}, {standard}},
        {{"(x-1.5)/(x^2-2.25)", MGeometryGraph::UnitPlain, {-1.5}, {1.5}}, {standard}},
        {{"(x+1.5)/(x^2-2.25)", MGeometryGraph::UnitPlain, {1.5}, {-1.5}}, {standard}},
        {{"(x-1.5)/(2x^2-4.5)", MGeometryGraph::UnitPlain, {-1.5}, {1.5}}, {standard}},
        {{"(x-1.5)/(x^2-2x+0.75)", MGeometryGraph::UnitPlain, {0.5}, {1.5}}, {standard}},
        // One side runs past the doubles, the other tends to 0.
        {{"e^(1/(x+sqrt(14)/2))", MGeometryGraph::UnitPlain, {-std::sqrt(14.0) / 2}, {}}, {standard}},
        {{"e^(1/x)", MGeometryGraph::UnitPlain, {0}, {}}, {standard}},
        {{"e^(1/(x-1))", MGeometryGraph::UnitPlain, {1}, {}}, {wide}},
        {{"e^(1/(x-sqrt(22)))", MGeometryGraph::UnitPlain, {std::sqrt(22.0)}, {}}, {wide}},
        // Poles at an end of the domain.
        {{"x/sqrt(4-x^2)", MGeometryGraph::UnitPlain, {-2, 2}, {}}, {standard}},
        {{"tan(asin(x))", MGeometryGraph::UnitPlain, {-1, 1}, {}}, {standard}},
        {{"sec(asin(x))", MGeometryGraph::UnitPlain, {-1, 1}, {}}, {standard}},
        {{"csc(acos(x))", MGeometryGraph::UnitPlain, {-1, 1}, {}}, {standard}},
        {{"(x-1)^(-1/2)", MGeometryGraph::UnitPlain, {1}, {}}, {standard}},
        // Poles closer than the samples, and a branch from a hole.
        {{"1/(x-sqrt(24))+2/(x-5)", MGeometryGraph::UnitPlain, {std::sqrt(24.0), 5}, {}}, {standard}},
        {{"(x-3)/((x-3)(x^2-11))", MGeometryGraph::UnitPlain, {-std::sqrt(11.0), std::sqrt(11.0)}, {3}}, {wide}},
        {{"1/(sin(x)-0.99)", MGeometryGraph::UnitRadians, sinePoles, {}}, {wide}},
        // A pole on the window's left edge.
        {{"(-x^2+3x+4)/(6x^6+9x^5-366x^4-486x^3+6636x^2+6552x-30576)", MGeometryGraph::UnitPlain,
          {-3.5, -std::sqrt(28.0), -std::sqrt(26.0), 2, std::sqrt(26.0), std::sqrt(28.0)}, {}},
         {{2, 8, -3, 30}, standard}},
        // The ends of the values, and a logarithm's asymptote.
        {{"sqrt(4.5-x^2)", MGeometryGraph::UnitPlain, {}, {}}, {standard}},
        {{"sqrt(x^2-4.5)", MGeometryGraph::UnitPlain, {}, {}}, {standard}},
        {{"ln(3-x)", MGeometryGraph::UnitPlain, {3}, {}}, {standard}},
        // A logarithm of an absolute value: both sides of each pole run to
        // the bottom, which doubles beside the pole reach.
        {{"ln(abs(x^2-3))", MGeometryGraph::UnitPlain, {-std::sqrt(3.0), std::sqrt(3.0)}, {}}, {standard}},
        {{"ln(abs(x-0.45))", MGeometryGraph::UnitPlain, {0.45}, {}}, {standard}},
        {{"ln(abs(x+0.3))", MGeometryGraph::UnitPlain, {-0.3}, {}}, {standard}},
        // Climbing from 7 past the doubles within one step: the chord
        // between the samples crosses the top far from the curve.
        {{"e^(-1/(x+62))", MGeometryGraph::UnitPlain, {-62}, {}}, {wide}},
        // Values from 0 at ±sqrt(105.7) up past the top within 0.05, between
        // samples off the plane.
        {{"2*sqrt(105.7-x^2)", MGeometryGraph::UnitPlain, {}, {}}, {{-20, 20, -2, 2}}},
        // Branches between samples off the plane on one side: between poles
        // on samples, between close poles of one polynomial, from a pole
        // beside a hole on a sample, and toward a hole between two poles.
        {{"x/(6x^2-5x+1)", MGeometryGraph::UnitPlain, {1.0 / 3, 0.5}, {}}, {standard}},
        {{"(-3x^2-1)/(2x^3-8x^2-26x+104)", MGeometryGraph::UnitPlain, {-std::sqrt(13.0), std::sqrt(13.0), 4}, {}},
         {wide}},
        {{"(-3x^2+3x-3)/(2x^6-86x^4+832x^2+2024)", MGeometryGraph::UnitPlain,
          {-std::sqrt(23.0), -std::sqrt(22.0), std::sqrt(22.0), std::sqrt(23.0)}, {}},
         {wide}},
        {{"(x-2)/((x-2)(x-1.65))", MGeometryGraph::UnitPlain, {1.65}, {2}}, {wide}},
        {{"(x-3)/((x-3)(x-2.88))", MGeometryGraph::UnitPlain, {2.88}, {3}}, {wide}},
        {{"tan(2x)/x", MGeometryGraph::UnitRadians, tanTwoXPoles, {0}}, {wide}},
        // A hole on a sample a few steps from a pole: one circle, and the
        // curve runs into it from both sides.
        {{"(x+2)/((x+2)(x+1.84))", MGeometryGraph::UnitPlain, {-1.84}, {-2}}, {standard}},
        {{"(2x^2+7x+3)/(x^3+3x^2-8x-24)", MGeometryGraph::UnitPlain, {-std::sqrt(8.0), std::sqrt(8.0)}, {-3}},
         {standard, wide}},
        // Ends of the domain near the window's edges get no arrowheads.
        {{"acos(cot(x))", MGeometryGraph::UnitRadians, {}, {}}, {{-6, 6, 0, 4}}},
        {{"acos(tan(x))", MGeometryGraph::UnitRadians, {}, {}}, {{-6, 6, 0, 4}}},
        {{"sqrt(x+10)", MGeometryGraph::UnitPlain, {}, {}}, {standard}},
        // A branch between two poles that dips into the window between
        // two samples above it (24π to 25π, lowest 98.2 at 76.95).
        {{"x/sin(x)+2+x/4", MGeometryGraph::UnitRadians, sinePolesBesideAHole, {0}}, {wide}},
        // The divisor's zeros 3.5 and 11/3 lie where the root has no values.
        {{"sqrt(x^2-93.8961)+(-3x+11.1)/(12x^2-86x+154)", MGeometryGraph::UnitPlain, {}, {}}, {standard}},
        // The form keeps the factor x + 13.7: its limit there is -3*43/74.
        {{"(-3x^2-211.2x-2330.37)/(x^2+101.4x+1201.49)", MGeometryGraph::UnitPlain, {-87.7}, {-13.7}}, {wide}},
        // A double zero of the divisor, (x + 15.8)^2: one pole.
        {{"2/(2x^2+63.2x+499.28)", MGeometryGraph::UnitPlain, {-15.8}, {}}, {{-20, 20, -2, 2}}},
        // A power's pole beside a constant: up on the left, down on the right.
        {{"-(x-5.9)^(-1/3)+20", MGeometryGraph::UnitPlain, {5.9}, {}}, {{2, 8, 3, 30}}},
        // A logarithm's pole at the end of its domain: the branch runs down
        // to the last value doubles give, about -34, a window's third away.
        {{"ln(15.3-x)", MGeometryGraph::UnitPlain, {15.3}, {}}, {wide}},
        // A pole on the window's left side: the branch beside it meets the
        // bottom between two neighbouring doubles.
        {{"0.5*ln(abs(x+3))+2", MGeometryGraph::UnitPlain, {-3}, {}}, {{-3, 5, -10, 10}}},
        // Branches that cross the whole window within 1e-7 of each pole.
        {{"ln(x^2-43)+sqrt(-x^2+361.7604)", MGeometryGraph::UnitPlain, {-std::sqrt(43.0), std::sqrt(43.0)}, {}},
         {{-20, 20, -2, 2}}},
        // A piece running off the window's right side between two samples.
        {{"sec(2x+0.3)", MGeometryGraph::UnitRadians, secantPoles, {}}, {standard}},
        // A pole on the window's side, on windows narrower than the
        // sampling's least step: the knee between the edge and the first
        // sample, and before the last, is drawn.
        {{"(x-2)^(-1/3)", MGeometryGraph::UnitPlain, {2}, {}}, {{2, 3, -500, 500}}},
        {{"(2-x)^(-1/3)", MGeometryGraph::UnitPlain, {2}, {}}, {{1, 2, -500, 500}}},
        {{"ln(x-2)", MGeometryGraph::UnitPlain, {2}, {}}, {{2, 3, -10, 2}}},
        // A zero the divisor touches a third of a sample from one it
        // crosses: the branch between them is drawn, and each beside them
        // runs to its edge.
        {{"(x+3)/((x+3)^2(x^2-8))", MGeometryGraph::UnitPlain, {-3, -std::sqrt(8.0), std::sqrt(8.0)}, {}}, {wide}},
        // Poles of order three and more: nearest them the divisor is nearer
        // 0 than the evaluator divides by.
        {{"1/x^3", MGeometryGraph::UnitPlain, {0}, {}}, {standard}},
        {{"1/(x-2)^3", MGeometryGraph::UnitPlain, {2}, {}}, {standard}},
        {{"(x+1)/(x-0.5)^4", MGeometryGraph::UnitPlain, {0.5}, {}}, {standard}},
        {{"1/x^5", MGeometryGraph::UnitPlain, {0}, {}}, {standard}},
        // A logarithm of a quotient whose divisor vanishes climbs without
        // bound, however slowly.
        {{"ln(abs((x+1)/(x-2)))", MGeometryGraph::UnitPlain, {-1, 2}, {}}, {standard}},
        {{"ln(abs(1/(x-2)))", MGeometryGraph::UnitPlain, {2}, {}}, {standard}},
        // Holes where a logarithm's argument vanishes and a power's factor
        // takes the whole to 0.
        {{"x*ln(abs(x))", MGeometryGraph::UnitPlain, {}, {0}}, {standard}},
        {{"x^2*ln(abs(x))", MGeometryGraph::UnitPlain, {}, {0}}, {standard}},
        {{"sin(x)*ln(abs(x))", MGeometryGraph::UnitRadians, {}, {0}}, {standard}},
    };
    for (const Row& row : rows) {
        for (const PlotWindow& window : row.windows) {
            const CurveCheck check(row.curve, window);
            SCOPED_TRACE(check.where());
            check.pointsLieOnTheFunction();
            check.aLineMarksEveryPoleAndACircleEveryHole();
            check.branchesBesidePolesRunToTheirEdge();
            check.everyBranchThroughTheWindowIsDrawn();
            check.piecesEndWhereTheCurveDoes();
            check.strokesStayOnTheCurve();
            check.arrowsOnlyWhereTheCurveLeaves();
        }
    }
}

// A builder refuses a choice whose figure repeats another's exactly, so two
// forms of one function must draw the same figure, their poles included.
// A branch between two poles closer than the samples, which no sample
// shows, runs from where it enters the window through its turn to where it
// leaves: a point of it nearer the poles than the turn would cut it short.
// Where the curve bends sharply within a step of the sampling, its strokes
// still follow it within a pen's width or so: the knee beside a domain's
// end, the dive of 1/ln|x - a| into its hole's circle (between two samples
// or on one), and no dot stands at a logarithm's pole on a sample, where
// the values either side agree only as the logarithm's do.
TEST(MGeometryGraphCurvesTest, StrokesFollowTheCurveWhereItBendsWithinAStep)
{
    struct Row
    {
        const char* text;
        PlotWindow window;
    };
    const Row rows[] = {
        {"3*sqrt(x-2.75)*ln(x-2.75)", {2, 3, -10, 10}},
        {"1/ln(abs(x-15.3))", {-20, 20, -2, 2}},
        {"2/ln(abs(x-2.94))", {-10, 10, -10, 10}},
        {"ln(abs(x-85))", {-100, 100, -100, 100}},
        // Roundings leave 4e-16 of the argument on the pole at -1.
        {"ln(abs(2x^2-1.22x-3.22))", {-2, 2, -50, 50}},
        {"ln(abs(x+0.5))", {-2, 2, -50, 50}},
    };
    constexpr double kSize = 5760;
    // The pen is 20 twips wide; the samples stand 14 apart.
    constexpr double kReachTwips = 15;
    constexpr int kReadings = 16;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const PlotWindow& w = row.window;
        auto plane = bareplane(w.xMin, w.xMax, w.yMin, w.yMax, kSize);
        const MShape* curve = plot(*plane, row.text);
        ASSERT_NE(curve, nullptr);
        const MExpression f(row.text);
        const double tx = kSize / (w.xMax - w.xMin);
        const double ty = kSize / (w.yMax - w.yMin);
        const auto holes = openCircles(*plane, *plane);
        std::vector<double> breaks = dashedLines(*plane);
        for (const MPoint& hole : holes)
            breaks.push_back(hole.x);
        // The function traced between two places, its points at most a
        // twip apart however steeply it runs (down to a rounding of x), and
        // split at its poles and holes, beside which it dives.
        const auto trace = [&](double a, double b) {
            std::vector<MPoint> points;
            const auto valueAt = [&](double at) -> std::optional<MPoint> {
                double v = 0.0;
                return f.evaluate(&v, 'x', at) && std::isfinite(v) ? std::optional(MPoint(at, v)) : std::nullopt;
            };
            std::function<void(std::optional<MPoint>, double, std::optional<MPoint>, double)> split =
                [&](std::optional<MPoint> pa, double xa, std::optional<MPoint> pb, double xb) {
                    // Where neither end has a value the function has none
                    // between, as far as a stroke could show.
                    const bool apart = pa && pb ? std::hypot((pb->x - pa->x) * tx, (pb->y - pa->y) * ty) > 1
                                                : pa.has_value() != pb.has_value();
                    if (apart && xb - xa > 4 * std::numeric_limits<double>::epsilon() * std::max(1.0, std::abs(xa))) {
                        const double xm = (xa + xb) / 2;
                        const std::optional<MPoint> pm = valueAt(xm);
                        split(pa, xa, pm, xm);
                        split(pm, xm, pb, xb);
                    } else if (pb) {
                        points.push_back(*pb);
                    }
                };
            std::vector<double> places{a, b};
            std::copy_if(breaks.begin(), breaks.end(), std::back_inserter(places),
                         [&](double at) { return a < at && at < b; });
            std::sort(places.begin(), places.end());
            for (size_t i = 1; i < places.size(); ++i)
                split(valueAt(places[i - 1]), places[i - 1], valueAt(places[i]), places[i]);
            return points;
        };
        const auto twipsOff = [&](double x, double y, const std::vector<MPoint>& traced) {
            double nearest = HUGE_VAL;
            for (const MPoint& p : traced)
                nearest = std::min(nearest, std::hypot((p.x - x) * tx, (p.y - y) * ty));
            return nearest;
        };
        for (const auto& piece : piecesOf(*plane, curve)) {
            for (size_t i = 1; i < piece.size(); ++i) {
                const double margin = kReachTwips / tx;
                const std::vector<MPoint> traced = trace(std::min(piece[i - 1].x, piece[i].x) - margin,
                                                         std::max(piece[i - 1].x, piece[i].x) + margin);
                for (int k = 1; k < kReadings; ++k) {
                    const double x = piece[i - 1].x + (piece[i].x - piece[i - 1].x) * k / kReadings;
                    const double y = piece[i - 1].y + (piece[i].y - piece[i - 1].y) * k / kReadings;
                    // Within an open circle's ring the stroke runs into it.
                    const bool inRing = std::any_of(holes.begin(), holes.end(), [&](const MPoint& c) {
                        return std::hypot((c.x - x) * tx, (c.y - y) * ty) <= 50;
                    });
                    if (!inRing && y > w.yMin && y < w.yMax) {
                        EXPECT_LE(twipsOff(x, y, traced), kReachTwips) << "the stroke passes " << x << ", " << y;
                    }
                }
            }
        }
        EXPECT_TRUE(dotsOf(*plane, *curve).empty()) << "a dot at a pole";
        // The curve runs through each hole's circle.
        const auto pieces = piecesOf(*plane, curve);
        for (const MPoint& hole : holes) {
            const bool reached = std::any_of(pieces.begin(), pieces.end(), [&](const std::vector<MPoint>& piece) {
                return std::any_of(piece.begin(), piece.end(), [&](const MPoint& p) {
                    return std::hypot((p.x - hole.x) * tx, (p.y - hole.y) * ty) <= 40;
                });
            });
            EXPECT_TRUE(reached) << "the curve passes by the hole at " << hole.x << ", " << hole.y;
        }
    }
}

// An arrowhead points the curve's way out of the window, though the curve
// turn sharply within the last step of the sampling (a tight oscillation
// at the window's side), where the last stroke does not.
TEST(MGeometryGraphCurvesTest, AnArrowheadPointsTheCurvesWayOut)
{
    struct Row
    {
        const char* text;
        PlotWindow window;
    };
    const Row rows[] = {
        {"2*sin(x^2/0.8)+10", {2, 8, 3, 30}},
        {"3*sin(x^2/0.8)+20", {2, 8, 3, 30}},
        {"cos(38/(x+24))", {-20, 20, -2, 2}},
        {"x^2", {-10, 10, -10, 10}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const PlotWindow& w = row.window;
        auto plane = bareplane(w.xMin, w.xMax, w.yMin, w.yMax, 5760, MGeometryGraph::UnitRadians);
        const MShape* curve = plot(*plane, row.text);
        ASSERT_NE(curve, nullptr);
        MExpression f(row.text);
        f.setDisplayCodeTree(AngleRadians);
        int heads = 0;
        for (const auto& child : curve->elements()) {
            const auto* piece = dynamic_cast<const MPolyLine*>(child.get());
            if (!piece || !piece->curve() || piece->curve()->pointCount() < 2)
                continue;
            const MSimplePolyLine& line = *piece->curve();
            for (const auto& part : piece->elements()) {
                const auto* head = dynamic_cast<const MSimplePolygon*>(part.get());
                if (!head || head->pointCount() == 0)
                    continue;
                const MPoint tip = head->point(0);
                const bool atStart = tip.distanceTo(line.point(0)) < tip.distanceTo(line.point(line.pointCount() - 1));
                MPoint end = line.point(atStart ? 0 : line.pointCount() - 1);
                plane->pointToGraphUnits(end);
                // The curve's own way out, read a hundredth of a twip inside.
                const double inward = (atStart ? 1.0 : -1.0) * (w.xMax - w.xMin) / 5760 / 100;
                double inner = 0.0;
                double outer = 0.0;
                ASSERT_TRUE(f.evaluate(&inner, 'x', end.x + inward) && f.evaluate(&outer, 'x', end.x));
                const MVector way(plane->drawingPointOf(MPoint(end.x + inward, inner)),
                                  plane->drawingPointOf(MPoint(end.x, outer)));
                const MVector pointed(line.point(atStart ? 0 : line.pointCount() - 1), tip);
                EXPECT_LT(way.angleBetween(pointed), 45.0) << "the arrowhead at " << end.x << ", " << end.y;
                ++heads;
            }
        }
        EXPECT_GE(heads, 2);
    }
}

TEST(MGeometryGraphCurvesTest, ABranchBetweenClosePolesRunsThroughItsTurn)
{
    struct Row
    {
        const char* text;
        int size;
        MPoint turn;
    };
    const Row rows[] = {
        {"-3/(x^2-137.564x+4730.916)", 100, {68.782, 63.126}},
        {"-0.000125/((x-2.013)*(x-2.023))", 10, {2.018, 5}},
        {"0.000125/((x+3.013)*(x+3.023))", 10, {-3.018, -5}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        auto plane = bareplane(-row.size, row.size, -row.size, row.size, 5760);
        const double twip = 2.0 * row.size / 5760;
        bool reached = false;
        for (const auto& piece : piecesOf(*plane, plot(*plane, row.text)))
            reached = reached || hasPointNear(piece, row.turn.x, row.turn.y, twip);
        EXPECT_TRUE(reached) << "no piece runs through the turn at " << row.turn.x << ", " << row.turn.y;
    }
}

TEST(MGeometryGraphCurvesTest, TwoFormsOfOneFunctionDrawTheSameFigure)
{
    const MSolveRange domain(-1.0, 1, 1.0, 1);
    const auto drawn = [&domain](const char* text) {
        auto plane = bareplane(-6, 6, -6, 6, 1872);
        plot(*plane, text, 1, 0.01, &domain);
        return MMathObject(*plane);
    };
    EXPECT_TRUE(drawn("tan(acos(x))") == drawn("cot(asin(x))"));
    EXPECT_TRUE(drawn("csc(acos(x))") == drawn("sec(asin(x))"));
    EXPECT_FALSE(drawn("tan(acos(x))") == drawn("tan(asin(x))"));
}

TEST(MGeometryGraphCurvesTest, APoleGetsADashedAsymptoteAndArrowsWhereTheCurveLeaves)
{
    auto plane = bareplane(-10, 10, -10, 10);
    const MShape* curve = plot(*plane, "1/x");
    ASSERT_NE(curve, nullptr);
    // The two pieces point out of the window at both ends.
    EXPECT_EQ(polygonCount(*curve), 4);
    const auto* marks = dynamic_cast<const MShape*>(plane->findElement("Discontinuities"));
    ASSERT_NE(marks, nullptr);
    ASSERT_EQ(marks->elementCount(), 1);
    const auto* asymptote = dynamic_cast<const MLineSegment*>(marks->elementAt(0));
    ASSERT_NE(asymptote, nullptr);
    EXPECT_DOUBLE_EQ(asymptote->startPoint().x, 0.0);
    EXPECT_DOUBLE_EQ(asymptote->startPoint().y, plane->yToDrawingUnits(-10));
    EXPECT_DOUBLE_EQ(asymptote->endPoint().y, plane->yToDrawingUnits(10));
    EXPECT_EQ(asymptote->segment()->style().penStyle() & 0xF, 1);
    EXPECT_EQ(asymptote->segment()->style().colorRef(), kRed);
    EXPECT_EQ(asymptote->segment()->style().width(), 16);
    // The curve lies under its marks; 1/x tends to 0.
    EXPECT_EQ(plane->elementCount(), kAxes + 3);
    EXPECT_EQ(plane->elementAt(kAxes), curve);
    const auto* horizontal = dynamic_cast<const MLineSegment*>(plane->findElement("Horizontal Asymptote Group"));
    ASSERT_NE(horizontal, nullptr);
    EXPECT_DOUBLE_EQ(horizontal->startPoint().y, 0.0);

    auto unmarked = bareplane(-10, 10, -10, 10);
    plot(*unmarked, "1/x", 0);
    EXPECT_EQ(unmarked->findElement("Discontinuities"), nullptr);
    EXPECT_EQ(unmarked->elementCount(), kAxes + 1);
}

// An end that a sample puts on the top or bottom edge itself, the sample
// beside it beyond, leaves the window as a crossing between samples does.
TEST(MGeometryGraphCurvesTest, AnEndOnTheEdgeAtASampleGetsItsArrowhead)
{
    for (const char* text : {"2x", "x^2-1", "-x/2+3"}) {
        SCOPED_TRACE(text);
        auto plane = bareplane(-8, 8, -8, 8);
        const auto arrows = arrowsOf(plot(*plane, text));
        ASSERT_EQ(arrows.size(), 1u);
        EXPECT_TRUE(arrows[0].first);
        EXPECT_TRUE(arrows[0].second);
    }
}

TEST(MGeometryGraphCurvesTest, AnExponentialGetsItsDashedHorizontalAsymptote)
{
    auto plane = bareplane(-10, 10, -10, 10);
    ASSERT_NE(plot(*plane, "3*2^(x-1)-4"), nullptr);
    const auto* horizontal = dynamic_cast<const MLineSegment*>(plane->findElement("Horizontal Asymptote Group"));
    ASSERT_NE(horizontal, nullptr);
    EXPECT_DOUBLE_EQ(horizontal->startPoint().y, plane->yToDrawingUnits(-4));
    EXPECT_DOUBLE_EQ(horizontal->endPoint().y, plane->yToDrawingUnits(-4));
    EXPECT_EQ(horizontal->segment()->style().penStyle() & 0xF, 1);

    // An asymptote off the plane is not drawn.
    auto low = bareplane(-10, 10, -10, 10);
    ASSERT_NE(plot(*low, "(1/2)^x-12"), nullptr);
    EXPECT_EQ(low->findElement("Horizontal Asymptote Group"), nullptr);
}

TEST(MGeometryGraphCurvesTest, AHoleGetsAnOpenCircleAtItsLimit)
{
    auto plane = bareplane(-5, 5, -5, 5);
    ASSERT_NE(plot(*plane, "(x^2-1)/(x-1)"), nullptr);
    const auto* marks = dynamic_cast<const MShape*>(plane->findElement("Discontinuities"));
    ASSERT_NE(marks, nullptr);
    const auto circles = openCircles(*plane, *marks);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0].x, 1.0, 1e-9);
    EXPECT_NEAR(circles[0].y, 2.0, 1e-9);
    EXPECT_NE(plane->description().find("an open circle at (1, 2)"), -1) << plane->description().data();
    // The circle's parts moved into the marks: nothing else is left behind.
    EXPECT_EQ(plane->elementCount(), kAxes + 2);

    auto unmarked = bareplane(-5, 5, -5, 5);
    plot(*unmarked, "(x^2-1)/(x-1)", 0);
    EXPECT_TRUE(openCircles(*unmarked, *unmarked).empty());
}

TEST(MGeometryGraphCurvesTest, VerticalAsymptotesAndHolesAreToldApart)
{
    struct Row
    {
        const char* text;
        int xMin, xMax;
        int xKind;
        std::vector<double> asymptotes;
        std::vector<double> holes;
    };
    const double pi = 3.141592653589793;
    // The poles of sin from 22π on, where a root's values begin at 66.2.
    std::vector<double> polesPastTheRoot;
    for (int k = 22; k * pi < 100; ++k) {
        polesPastTheRoot.push_back(-k * pi);
        polesPastTheRoot.push_back(k * pi);
    }
    std::sort(polesPastTheRoot.begin(), polesPastTheRoot.end());
    const Row rows[] = {
        // Poles of the trigonometric functions, in the axis's angle unit.
        {"tan(x)", -7, 7, MGeometryGraph::UnitRadians, {-1.5 * pi, -pi / 2, pi / 2, 1.5 * pi}, {}},
        {"tan(x)", -360, 360, MGeometryGraph::UnitDegrees, {-270, -90, 90, 270}, {}},
        {"sec(x)^2", -4, 4, MGeometryGraph::UnitRadians, {-pi / 2, pi / 2}, {}},
        // A pole the trigonometric factor cancels is a hole.
        {"tan(x)cos(x)", -4, 4, MGeometryGraph::UnitRadians, {}, {-pi / 2, pi / 2}},
        // Roots in the denominator: the normal form moves them into the
        // numerator, whose zero cancels none of the pole.
        {"1/(2sqrt(x))", -5, 5, MGeometryGraph::UnitPlain, {0}, {}},
        {"1/(3x^(2/3))", -5, 5, MGeometryGraph::UnitPlain, {0}, {}},
        // The same x a hole in one rational function and an asymptote in
        // the other.
        {"(x-1)/((x-1)(x-3))", -5, 5, MGeometryGraph::UnitPlain, {3}, {1}},
        {"(x-1)/((x-1)(x-1))", -5, 5, MGeometryGraph::UnitPlain, {1}, {}},
        {"sin(x)/x", -5, 5, MGeometryGraph::UnitRadians, {}, {0}},
        // One line at a pole of any order.
        {"1/x^3", -5, 5, MGeometryGraph::UnitPlain, {0}, {}},
        {"1/(x-2)^3", -5, 5, MGeometryGraph::UnitPlain, {2}, {}},
        {"(x+1)/(x-0.5)^4", -5, 5, MGeometryGraph::UnitPlain, {0.5}, {}},
        {"1/x^5", -5, 5, MGeometryGraph::UnitPlain, {0}, {}},
        {"x^(-3)", -5, 5, MGeometryGraph::UnitPlain, {0}, {}},
        // A logarithm's pole where its argument grows without bound.
        {"ln(abs(1/(x-2)))", -5, 5, MGeometryGraph::UnitPlain, {2}, {}},
        // A divisor that falls from past the doubles to 1 within a sample
        // step and stays there: a flat tail and a steep rise, no pole.
        {"1/(1+e^(-40(x+1.57)))", -1000, 1000, MGeometryGraph::UnitPlain, {}, {}},
        // A pole a quarter from where the values begin has none beside it.
        {"(x/sin(x)+sqrt(x^2-4382.44))/100", -100, 100, MGeometryGraph::UnitRadians, polesPastTheRoot, {}},
    };
    for (const Row& row : rows) {
        auto plane = bareplane(row.xMin, row.xMax, -5, 5, 2880, row.xKind);
        ASSERT_NE(plot(*plane, row.text), nullptr) << row.text;
        std::vector<double> asymptotes;
        std::vector<double> holes;
        if (const auto* marks = dynamic_cast<const MShape*>(plane->findElement("Discontinuities"))) {
            for (const auto& child : marks->elements()) {
                if (const auto* line = dynamic_cast<const MLineSegment*>(child.get())) {
                    MPoint from = line->startPoint();
                    MPoint to = line->endPoint();
                    plane->pointToGraphUnits(from);
                    plane->pointToGraphUnits(to);
                    EXPECT_NEAR(from.x, to.x, 1e-9) << row.text;
                    asymptotes.push_back(from.x);
                }
            }
            for (const MPoint& centre : openCircles(*plane, *marks))
                holes.push_back(centre.x);
        }
        std::sort(asymptotes.begin(), asymptotes.end());
        std::sort(holes.begin(), holes.end());
        ASSERT_EQ(asymptotes.size(), row.asymptotes.size()) << row.text;
        for (size_t i = 0; i < asymptotes.size(); ++i)
            EXPECT_NEAR(asymptotes[i], row.asymptotes[i], 1e-9) << row.text;
        ASSERT_EQ(holes.size(), row.holes.size()) << row.text;
        for (size_t i = 0; i < holes.size(); ++i)
            EXPECT_NEAR(holes[i], row.holes[i], 1e-9) << row.text;
    }
}

TEST(MGeometryGraphCurvesTest, JumpsAreFoundWhereTheFunctionStepsAndNeverInAPolynomial)
{
    struct Row
    {
        const char* text;
        size_t pieces;
        // Where the open ends of the jumps stand, once for each end.
        std::vector<double> openEnds;
    };
    const Row rows[] = {
        {"abs(x)/x", 2, {0, 0}},
        {"(x^2-1)/abs(x-1)", 2, {1, 1}},
        {"floor(x/2)", 6, {-4, -2, 0, 2, 4}},
        {"x^3-2x", 1, {}},
        // A partial sum of a power series, written as the question types
        // write it: quotients by constants and whole powers. Its top at 0
        // lies above the window.
        {"1+(3-2x^2)/3+((3-2x^2)/3)^2+((3-2x^2)/3)^3+((3-2x^2)/3)^4+((3-2x^2)/3)^5", 2, {}},
    };
    for (const Row& row : rows) {
        auto plane = bareplane(-5, 5, -5, 5);
        const MShape* curve = plot(*plane, row.text);
        ASSERT_NE(curve, nullptr) << row.text;
        EXPECT_EQ(piecesOf(*plane, curve).size(), row.pieces) << row.text;
        std::vector<double> ends;
        for (const MPoint& centre : openCircles(*plane, *plane))
            ends.push_back(centre.x);
        std::sort(ends.begin(), ends.end());
        ASSERT_EQ(ends.size(), row.openEnds.size()) << row.text;
        for (size_t i = 0; i < ends.size(); ++i)
            EXPECT_NEAR(ends[i], row.openEnds[i], 1e-9) << row.text;
    }
}

// asin(sec x) has values only where sec x is ±1: each multiple of π, and
// a rounding either side of it. The piece there is a dot, however its
// ends are refined.
TEST(MGeometryGraphCurvesTest, AFunctionWithValuesAtPointsAloneIsDrawnAsDots)
{
    const double pi = std::numbers::pi;
    auto plane = bareplane(-6, 6, -6, 6, 2880, MGeometryGraph::UnitRadians);
    const MShape* curve = plot(*plane, "asin(sec(x))", 0);
    ASSERT_NE(curve, nullptr);
    EXPECT_TRUE(piecesOf(*plane, curve).empty());
    const std::vector<MPoint> dots = dotsOf(*plane, *curve);
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_TRUE(hasPointNear(dots, -pi, -pi / 2, 1e-6));
    EXPECT_TRUE(hasPointNear(dots, 0, pi / 2, 1e-6));
    EXPECT_TRUE(hasPointNear(dots, pi, -pi / 2, 1e-6));
}

TEST(MGeometryGraphCurvesTest, APolynomialIsSampledWithoutAJumpSearch)
{
    // Every sample of the curve is one evaluation; a search for jumps would
    // add several per sample and node.
    const char* partialSum = "1+(3-2x^2)/3+((3-2x^2)/3)^2+((3-2x^2)/3)^3+((3-2x^2)/3)^4+((3-2x^2)/3)^5";
    auto plane = bareplane(-5, 5, -5, 5);
    const double samples = 10.0 / (10.0 * 14 / 2880) + 1;
    const uint64_t before = MExpression::evaluationCount();
    ASSERT_NE(plot(*plane, partialSum, 0), nullptr);
    const uint64_t evaluations = MExpression::evaluationCount() - before;
    EXPECT_GT(evaluations, uint64_t(samples / 2));
    EXPECT_LT(evaluations, uint64_t(1.5 * samples)) << evaluations << " evaluations for " << samples << " samples";
}

TEST(MGeometryGraphCurvesTest, AFloorJumpsAtWholeNumbersWithAClosedAndAnOpenEnd)
{
    auto plane = bareplane(-5, 5, -5, 5);
    const MShape* curve = plot(*plane, "floor(x)");
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(polygonCount(*curve), 0) << "a floor function gets no arrowheads";
    const auto pieces = piecesOf(*plane, curve);
    ASSERT_EQ(pieces.size(), 10u);
    for (const auto& piece : pieces) {
        // Each step starts on its whole number and stays level.
        EXPECT_DOUBLE_EQ(piece.front().x, std::round(piece.front().x));
        for (const MPoint& p : piece)
            EXPECT_DOUBLE_EQ(p.y, piece.front().y);
    }
    std::vector<MPoint> dots;
    for (const auto& child : plane->elements()) {
        if (const auto* dot = dynamic_cast<const MPointElement*>(child.get())) {
            MPoint p = dot->position();
            plane->pointToGraphUnits(p);
            dots.push_back(p);
            EXPECT_EQ(dot->style().colorRef(), kRed);
        }
    }
    const auto circles = openCircles(*plane, *plane);
    for (int k = -4; k <= 4; ++k) {
        EXPECT_TRUE(hasPointNear(dots, k, k)) << "closed end at " << k;
        EXPECT_TRUE(hasPointNear(circles, k, k - 1)) << "open end at " << k;
    }
}

// A floor whose steps fall between the samples: each step's dot (the value
// after it, which the floor takes there) and open circle stand where the
// step is, not at a sample beside it, each piece is level on its whole
// number and no stroke joins two of them.
TEST(MGeometryGraphCurvesTest, AFloorSteppingBetweenSamplesIsMarkedWhereItSteps)
{
    struct Row
    {
        const char* text;
        // The floor of scale * x + shift.
        double scale;
        double shift;
    };
    const Row rows[] = {
        {"floor(x+0.2)", 1, 0.2},
        {"floor(x*sqrt(2))", std::numbers::sqrt2, 0},
        {"floor(x/3-0.1)", 1.0 / 3, -0.1},
    };
    // Two plot sizes put the samples in two places.
    const double sizes[] = {2880, 5760};
    // Marks on the window's top or bottom are left out of the count.
    const auto inside = [](const MPoint& p) { return std::abs(p.y) < 10 - 1e-6; };
    for (const Row& row : rows) {
        for (const double size : sizes) {
            SCOPED_TRACE(std::string(row.text) + " on a plot " + std::to_string(int(size)) + " twips wide");
            auto plane = bareplane(-10, 10, -10, 10, size);
            const MShape* curve = plot(*plane, row.text);
            ASSERT_NE(curve, nullptr);
            const auto stepAt = [&row](double k) { return (k - row.shift) / row.scale; };
            std::vector<double> steps;
            std::vector<MPoint> dots;
            std::vector<MPoint> circles;
            for (double k = std::ceil(-10 * row.scale + row.shift); stepAt(k) < 10; ++k) {
                if (stepAt(k) <= -10)
                    continue;
                steps.push_back(stepAt(k));
                if (inside(MPoint(0, k)))
                    dots.emplace_back(stepAt(k), k);
                if (inside(MPoint(0, k - 1)))
                    circles.emplace_back(stepAt(k), k - 1);
            }
            ASSERT_GT(steps.size(), 5u);

            std::vector<MPoint> drawnDots = dotsOf(*plane, *plane);
            std::erase_if(drawnDots, [&](const MPoint& p) { return !inside(p); });
            std::vector<MPoint> drawnCircles = openCircles(*plane, *plane);
            std::erase_if(drawnCircles, [&](const MPoint& p) { return !inside(p); });
            EXPECT_EQ(drawnDots.size(), dots.size());
            EXPECT_EQ(drawnCircles.size(), circles.size());
            for (const MPoint& at : dots)
                EXPECT_TRUE(hasPointNear(drawnDots, at.x, at.y, 1e-9)) << "no dot at " << at.x << ", " << at.y;
            for (const MPoint& at : circles) {
                EXPECT_TRUE(hasPointNear(drawnCircles, at.x, at.y, 1e-9))
                    << "no open circle at " << at.x << ", " << at.y;
            }

            // The piece after the step starts at its dot, the one before it
            // ends at its open circle, or, where the step falls on a sample,
            // at the sample before it, under the circle's ring (radius 40
            // twips, more than a sample's spacing).
            const auto pieces = piecesOf(*plane, curve);
            std::vector<MPoint> starts;
            std::vector<MPoint> ends;
            for (const auto& piece : pieces) {
                ASSERT_FALSE(piece.empty());
                starts.push_back(piece.front());
                ends.push_back(piece.back());
            }
            for (const MPoint& at : dots)
                EXPECT_TRUE(hasPointNear(starts, at.x, at.y, 1e-6)) << "no piece starts at the dot at " << at.x;
            for (const MPoint& at : circles) {
                const auto nearest = std::min_element(ends.begin(), ends.end(), [&](const MPoint& a, const MPoint& b) {
                    return a.distanceTo(at) < b.distanceTo(at);
                });
                const double underRing = 40.0 * (plane->xMax() - plane->xMin()) / plane->plotWidth();
                EXPECT_TRUE(hasPointNear(ends, at.x, at.y, underRing))
                    << "no piece ends at the open circle at " << at.x << ", " << at.y << "; the nearest end is at "
                    << nearest->x << ", " << nearest->y;
            }
            for (const auto& piece : pieces) {
                const double level = std::round(piece.front().y);
                for (const MPoint& p : piece)
                    EXPECT_NEAR(p.y, level, 1e-9) << "a piece off its whole number at x = " << p.x;
                // A piece may end a rounding across its step.
                for (size_t i = 1; i < piece.size(); ++i) {
                    for (double at : steps) {
                        EXPECT_FALSE(piece[i - 1].x < at - 1e-9 && at + 1e-9 < piece[i].x)
                            << "a stroke across " << at;
                    }
                }
            }
        }
    }
}

// Each side of a floor's step that lies in the window, its edges included,
// gets one mark at the step: a dot where the function takes that side's
// value, an open circle where it does not. No mark stands twice (the step
// of floor(x) + floor(-x) at each whole number is met from both samples
// beside it), none beside another at the place of a step whose other side
// lies beyond the window, and none where a floor steps but the whole does
// not (x·floor(x) at 0). However tall the window, a step far under a twip
// keeps its marks, and the description names each.
TEST(MGeometryGraphCurvesTest, AFloorsStepHasOneMarkForEachSideInTheWindow)
{
    struct Row
    {
        const char* text;
        PlotWindow window;
        // The places of the steps, the function's value at each and the
        // other side's limit there.
        std::vector<double> places;
        double (*value)(double);
        double (*other)(double);
    };
    const auto wholes = [](int from, int to, int by = 1) {
        std::vector<double> places;
        for (int k = from; k <= to; k += by)
            places.push_back(k);
        return places;
    };
    // Multiples of a tenth, as the samples' own arithmetic cannot give them
    // exactly: the steps of a floor of x over a decimal.
    const auto tenths = [](int from, int to, int by) {
        std::vector<double> places;
        for (int k = from; k <= to; k += by)
            places.push_back(k / 10.0);
        return places;
    };
    std::vector<double> rootsOfEighths;
    for (int m = 1; m * 8 <= 100; ++m) {
        rootsOfEighths.push_back(-std::sqrt(8.0 * m));
        rootsOfEighths.push_back(std::sqrt(8.0 * m));
    }
    const Row rows[] = {
        // Its closed side at -11 lies above the window: an open circle alone.
        {"floor(-x)-0.5", {-12, 12, -10, 10}, wholes(-12, 12), [](double x) { return -x - 0.5; },
         [](double x) { return -x - 1.5; }},
        // At -sqrt(88) the closed side lies above the window.
        {"floor(x^2/8)", {-10, 10, -10, 10}, rootsOfEighths, [](double x) { return std::round(x * x / 8); },
         [](double x) { return std::round(x * x / 8) - 1; }},
        {"floor(x/2)+x", {-10, 10, -10, 10}, wholes(-10, 10, 2), [](double x) { return 1.5 * x; },
         [](double x) { return 1.5 * x - 1; }},
        {"x*floor(x)", {-3, 3, -5, 5}, wholes(-3, 3), [](double x) { return x * x; },
         [](double x) { return x * (x - 1); }},
        // Sides that fall steeply into their open circles.
        {"(x+4)*floor(x)", {-10, 10, -10, 10}, wholes(-10, 10), [](double x) { return (x + 4) * x; },
         [](double x) { return (x + 4) * (x - 1); }},
        // Its value at each whole number stands alone above the sides.
        {"floor(x)+floor(-x)", {-3, 3, -3, 3}, wholes(-3, 3), [](double) { return 0.0; },
         [](double) { return -1.0; }},
        // At 6.4 and -0.8, between two samples, the factor is 0 and the
        // whole does not step.
        {"(x-6.4)*floor(x/0.4)+15", {2, 8, 3, 30}, tenths(20, 80, 4),
         [](double x) { return (x - 6.4) * x / 0.4 + 15; }, [](double x) { return (x - 6.4) * (x / 0.4 - 1) + 15; }},
        {"10*(x+0.8)*floor(x/0.2)", {-2, 2, -50, 50}, tenths(-20, 20, 2),
         [](double x) { return 10 * (x + 0.8) * x / 0.2; }, [](double x) { return 10 * (x + 0.8) * (x / 0.2 - 1); }},
        // Steps of a fifth of a twip and less.
        {"floor(x)", {-3, 3, -6000, 6000}, wholes(-3, 3), [](double x) { return x; },
         [](double x) { return x - 1; }},
        {"2floor(x/3)-x/5", {-6, 6, -30000, 30000}, wholes(-6, 6, 3), [](double x) { return 2 * x / 3 - x / 5; },
         [](double x) { return 2 * (x / 3 - 1) - x / 5; }},
        {"floor(x)+1/(x-0.5)^2", {-3, 3, -10000, 10000}, wholes(-3, 3),
         [](double x) { return x + 1 / ((x - 0.5) * (x - 0.5)); },
         [](double x) { return x - 1 + 1 / ((x - 0.5) * (x - 0.5)); }},
    };
    // On a smaller plane a grid's node may fall on a step of height 0; on
    // the size of a printed figure steep sides stand far from their circles
    // within a sample's step.
    for (const double size : {2880.0, 5760.0}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.text);
            SCOPED_TRACE(size);
            const PlotWindow& w = row.window;
            auto plane = bareplane(w.xMin, w.xMax, w.yMin, w.yMax, size);
            const MShape* curve = plot(*plane, row.text);
            ASSERT_NE(curve, nullptr);
            const double rounding = 1e-6;
            // A step on a side of the window has one side beyond it: its
            // marks may stand or not.
            const auto onSide = [&](const MPoint& p) { return p.x == w.xMin || p.x == w.xMax; };
            const auto inWindow = [&](double x, double y) {
                return w.xMin < x && x < w.xMax && w.yMin <= y && y <= w.yMax;
            };
            std::vector<MPoint> dots;
            std::vector<MPoint> circles;
            for (double at : row.places) {
                const double value = row.value(at);
                const double other = row.other(at);
                if (value == other)
                    continue;
                if (inWindow(at, value))
                    dots.emplace_back(at, value);
                if (inWindow(at, other))
                    circles.emplace_back(at, other);
            }
            const std::vector<MPoint> drawnDots = dotsOf(*plane, *plane);
            const std::vector<MPoint> drawnCircles = openCircles(*plane, *plane);
            for (const MPoint& at : dots)
                EXPECT_TRUE(hasPointNear(drawnDots, at.x, at.y, rounding)) << "no dot at " << at.x << ", " << at.y;
            for (const MPoint& at : circles)
                EXPECT_TRUE(hasPointNear(drawnCircles, at.x, at.y, rounding))
                    << "no open circle at " << at.x << ", " << at.y;
            for (const MPoint& dot : drawnDots) {
                EXPECT_TRUE(onSide(dot) || hasPointNear(dots, dot.x, dot.y, rounding))
                    << "a dot at " << dot.x << ", " << dot.y;
            }
            for (const MPoint& ring : drawnCircles) {
                EXPECT_TRUE(onSide(ring) || hasPointNear(circles, ring.x, ring.y, rounding))
                    << "an open circle at " << ring.x << ", " << ring.y;
            }
            const std::string description = plane->description().data();
            for (const MPoint& at : circles) {
                const std::string point = MGeometryGraph::formatGraphPoint(at).data();
                EXPECT_NE(description.find("an open circle at " + point), std::string::npos) << description;
            }
            // Each side runs into its circle: a piece ends within the ring, in
            // twips, less half the pen, so that no gap stands before it.
            const auto twips = [&](const MPoint& a, const MPoint& b) {
                return std::hypot((a.x - b.x) * size / (w.xMax - w.xMin), (a.y - b.y) * size / (w.yMax - w.yMin));
            };
            const auto pieces = piecesOf(*plane, curve);
            for (const MPoint& ring : drawnCircles) {
                const bool reached = std::any_of(pieces.begin(), pieces.end(), [&](const std::vector<MPoint>& piece) {
                    return twips(piece.front(), ring) <= 30 || twips(piece.back(), ring) <= 30;
                });
                const bool onTopOrBottom = std::abs(ring.y - w.yMin) < rounding || std::abs(ring.y - w.yMax) < rounding;
                EXPECT_TRUE(onTopOrBottom || reached)
                    << "no piece runs into the circle at " << ring.x << ", " << ring.y;
            }
            std::vector<MPoint> marks = drawnDots;
            marks.insert(marks.end(), drawnCircles.begin(), drawnCircles.end());
            for (size_t i = 0; i < marks.size(); ++i) {
                for (size_t j = i + 1; j < marks.size(); ++j) {
                    EXPECT_GT(marks[i].distanceTo(marks[j]), rounding)
                        << "two marks at " << marks[i].x << ", " << marks[i].y;
                }
            }
        }
    }
}

// A function that steps by a finite amount between two samples (or at
// one): each side runs to the step and ends there with its mark, an open
// circle where the function does not take that side's value, and no stroke
// joins the sides, on a window of any height. These functions have no value
// at their steps.
TEST(MGeometryGraphCurvesTest, AFiniteStepEndsBothSidesWithTheirMarksWhereverItFalls)
{
    const double root3 = std::sqrt(3.0);
    struct Step
    {
        double at;
        double left;
        double right;
    };
    struct Row
    {
        const char* text;
        std::vector<Step> steps;
    };
    const Row rows[] = {
        {"(x^2-3)/abs(x^2-3)+x/4", {{-root3, 1 - root3 / 4, -1 - root3 / 4}, {root3, -1 + root3 / 4, 1 + root3 / 4}}},
        {"1/(1+e^(1/(x-0.8)))", {{0.8, 1, 0}}},
        {"abs(x+sqrt(2))/(x+sqrt(2))", {{-std::numbers::sqrt2, -1, 1}}},
        // On a sample.
        {"abs(x-1.5)/(x-1.5)", {{1.5, -1, 1}}},
        // A step down of twice the curve's own climb from one sample to the
        // next: the rise across it is as large as the one before.
        {"20x+2/(1+e^(1/(x-0.37)))", {{0.37, 9.4, 7.4}}},
    };
    // On the tallest a step of 2 is a fifth of a twip.
    for (const int height : {10, 6000, 30000}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.text);
            SCOPED_TRACE(height);
            auto plane = bareplane(-10, 10, -height, height, 5760);
            const auto pieces = piecesOf(*plane, plot(*plane, row.text));
            const auto circles = openCircles(*plane, *plane);
            EXPECT_EQ(circles.size(), 2 * row.steps.size());
            for (const Step& step : row.steps) {
                EXPECT_TRUE(hasPointNear(circles, step.at, step.left, 1e-9)) << "open end left of " << step.at;
                EXPECT_TRUE(hasPointNear(circles, step.at, step.right, 1e-9)) << "open end right of " << step.at;
                bool endsThere = false;
                bool startsThere = false;
                for (const auto& piece : pieces) {
                    for (size_t i = 1; i < piece.size(); ++i)
                        EXPECT_FALSE(piece[i - 1].x < step.at && piece[i].x > step.at)
                            << "a stroke across " << step.at;
                    endsThere = endsThere || hasPointNear({piece.back()}, step.at, step.left, 1e-6);
                    startsThere = startsThere || hasPointNear({piece.front()}, step.at, step.right, 1e-6);
                }
                EXPECT_TRUE(endsThere) << "no side runs to " << step.at << " from the left";
                EXPECT_TRUE(startsThere) << "no side runs to " << step.at << " from the right";
            }
            EXPECT_FALSE(std::any_of(plane->elements().begin(), plane->elements().end(), [](const auto& child) {
                return dynamic_cast<const MPointElement*>(child.get()) != nullptr;
            })) << "a dot where the function has no value";
        }
    }
}

// A step of a sum beside a pole, a domain end or a slope: its sides end at
// the step with their marks at the sides' limits (a dot where the function
// takes the value after it), the side after it starts there, no stroke
// crosses it or a pole, a dashed line stands at each pole and nowhere else,
// and the stretches between a step and a domain end are drawn. Marks off
// the window are not drawn.
TEST(MGeometryGraphCurvesTest, AStepOfASumIsMarkedAtItsSidesLimitsAndNothingCrossesItOrAPole)
{
    const double pi = std::numbers::pi;
    struct Step
    {
        double at;
        double left;
        double right;
        bool takesRight = false;
    };
    struct Row
    {
        const char* text;
        int xKind;
        PlotWindow window;
        std::vector<double> poles;
        std::vector<Step> steps;
        // A piece runs across the middle of each.
        std::vector<std::pair<double, double>> stretches = {};
    };
    const auto slope = [](double x) { return x / std::sqrt(89.6809 - x * x); };
    std::vector<Step> floorOnASlope;
    for (int at = -8; at <= 8; at += 2)
        floorOnASlope.push_back({double(at), at / 2 - 2 + slope(at), at / 2 - 1 + slope(at), true});
    const auto fraction = [](double x) { return (2 * x + 10.94) / (24 * x * x - 46 * x - 323); };
    std::vector<double> tanTwoXPoles;
    for (int k = -7; k <= 6; ++k)
        tanTwoXPoles.push_back(pi / 4 + k * pi / 2);
    const auto floorBesideADomainEnd = [](double at) {
        const double k = at / 10 - 0.5;
        return Step{at, k - 1 + std::asin(std::tan(at)), k + std::asin(std::tan(at)), true};
    };
    const Row rows[] = {
        // The left side lies below the window: one circle, and no dashed line.
        {"abs(x-1.4)/(x-1.4)-sqrt(-x^2+96.4324)", MGeometryGraph::UnitPlain, {-10, 10, -10, 10}, {},
         {{1.4, -1 - std::sqrt(96.4324 - 1.96), 1 - std::sqrt(96.4324 - 1.96)}}},
        // A floor added to a slope: the open circle at the left side's
        // limit, not at the sample before the step.
        {"x/sqrt(-x^2+89.6809)+floor(x/2-1)", MGeometryGraph::UnitPlain, {-10, 10, -10, 10},
         {-std::sqrt(89.6809), std::sqrt(89.6809)}, floorOnASlope},
        // No value at the step, and the side before it below the window:
        // the curve starts at the step.
        {"2*abs(x+14)/(x+14)+x/4", MGeometryGraph::UnitPlain, {-20, 20, -2, 2}, {}, {{-14, -5.5, -1.5}}},
        // 3π/2 is 0.04 from the pole 4.75.
        {"(2x+10.94)/(24x^2-46x-323)+atan(tan(x))", MGeometryGraph::UnitRadians, {-10, 10, -10, 10},
         {-17.0 / 6, 4.75}, {{1.5 * pi, fraction(1.5 * pi) + pi / 2, fraction(1.5 * pi) - pi / 2}}},
        // 3.95 is 0.02 from the pole 5π/4.
        {"tan(2*x)/x+floor(x/0.5-0.9)", MGeometryGraph::UnitRadians, {-10, 10, -10, 10}, tanTwoXPoles,
         {{3.95, std::tan(7.9) / 3.95 + 6, std::tan(7.9) / 3.95 + 7, true}}},
        // Steps within a sample of where the arcsine's values begin or end.
        {"floor(x/10-0.5)+asin(tan(x))", MGeometryGraph::UnitRadians, {-100, 100, -100, 100}, {},
         {floorBesideADomainEnd(-95), floorBesideADomainEnd(-35), floorBesideADomainEnd(15),
          floorBesideADomainEnd(75)},
         {{-15, -5 * pi + pi / 4}, {32 * pi - pi / 4, 100}}},
    };
    for (const Row& row : rows) {
        const PlotWindow& w = row.window;
        SCOPED_TRACE(row.text);
        auto plane = bareplane(w.xMin, w.xMax, w.yMin, w.yMax, 5760, row.xKind);
        const auto pieces = piecesOf(*plane, plot(*plane, row.text));
        const double width = w.xMax - w.xMin;
        const double height = w.yMax - w.yMin;

        const std::vector<double> lines = dashedLines(*plane);
        std::vector<double> poles;
        std::copy_if(row.poles.begin(), row.poles.end(), std::back_inserter(poles),
                     [&](double x) { return w.xMin <= x && x <= w.xMax; });
        EXPECT_EQ(lines.size(), poles.size()) << "dashed lines";
        for (double pole : poles) {
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](double x) { return std::abs(x - pole) < 1e-6; }))
                << "no dashed line at " << pole;
        }

        std::vector<double> breaks = poles;
        for (const Step& step : row.steps)
            breaks.push_back(step.at);
        for (const auto& piece : pieces) {
            for (size_t i = 1; i < piece.size(); ++i) {
                for (double at : breaks) {
                    EXPECT_FALSE(piece[i - 1].x < at - 1e-9 * width && at + 1e-9 * width < piece[i].x)
                        << "a stroke across " << at;
                }
            }
        }

        const auto circles = openCircles(*plane, *plane);
        const std::vector<MPoint> dots = dotsOf(*plane, *plane);
        // A side's limit is read a millionth of a sample step beside the
        // step, where a slope or a pole beside it moves the value a little;
        // a piece may start there too.
        const auto near = [&](const MPoint& p, double x, double y, double across) {
            return std::abs(p.x - x) <= across * width && std::abs(p.y - y) <= 1e-6 * height;
        };
        const auto has = [&](const std::vector<MPoint>& points, double x, double y) {
            return std::any_of(points.begin(), points.end(), [&](const MPoint& p) { return near(p, x, y, 1e-9); });
        };
        const auto inside = [&](double y) { return w.yMin < y && y < w.yMax; };
        for (const Step& step : row.steps) {
            if (inside(step.left)) {
                EXPECT_TRUE(has(circles, step.at, step.left)) << "no open circle at " << step.at << ", " << step.left;
            }
            if (!inside(step.right))
                continue;
            EXPECT_TRUE(has(step.takesRight ? dots : circles, step.at, step.right))
                << "no " << (step.takesRight ? "dot" : "open circle") << " at " << step.at << ", " << step.right;
            EXPECT_TRUE(std::any_of(pieces.begin(), pieces.end(),
                                    [&](const auto& piece) { return near(piece.front(), step.at, step.right, 1e-6); }))
                << "no piece starts at the step at " << step.at;
        }
        // Every dot stands at a step: none where a floor steps before the
        // values begin, nor at a sample.
        MExpression f(row.text);
        f.setDisplayCodeTree(row.xKind == MGeometryGraph::UnitRadians ? AngleRadians : AngleDegrees);
        for (const MPoint& dot : dots) {
            double before = 0.0;
            double after = 0.0;
            const double beside = 1e-9 * width;
            const bool steps = f.evaluate(&before, 'x', dot.x - beside) && f.evaluate(&after, 'x', dot.x + beside)
                            && std::abs(after - before) > 1e-6 * height;
            EXPECT_TRUE(steps) << "a dot at " << dot.x << ", " << dot.y << " where no step is";
        }
        for (const auto& [from, to] : row.stretches) {
            const double middle = (from + to) / 2;
            EXPECT_TRUE(std::any_of(pieces.begin(), pieces.end(),
                                    [&](const auto& piece) {
                                        return piece.front().x < middle && middle < piece.back().x;
                                    }))
                << "the stretch from " << from << " to " << to << " is not drawn";
        }
    }
}

TEST(MGeometryGraphCurvesTest, PiecesMeetTheWindowEdgeWhereTheyCrossIt)
{
    auto plane = bareplane(-3, 3, -2, 4);
    const auto pieces = piecesOf(*plane, plot(*plane, "x^2", 0));
    ASSERT_EQ(pieces.size(), 1u);
    const double step = 6.0 * 14 / 2880;
    EXPECT_DOUBLE_EQ(pieces[0].front().y, 4.0);
    EXPECT_NEAR(pieces[0].front().x, -2.0, step);
    EXPECT_DOUBLE_EQ(pieces[0].back().y, 4.0);
    EXPECT_NEAR(pieces[0].back().x, 2.0, step);
}

TEST(MGeometryGraphCurvesTest, ACurveThatBeginsBetweenSamplesStartsWhereItBecomesDefined)
{
    auto plane = bareplane(-2, 5, -2, 5);
    const auto pieces = piecesOf(*plane, plot(*plane, "sqrt(x-0.3)", 0));
    ASSERT_EQ(pieces.size(), 1u);
    const double step = 7.0 * 14 / 2880;
    EXPECT_GE(pieces[0].front().x, 0.3);
    EXPECT_LE(pieces[0].front().x - 0.3, 2 * step * 1e-6);
}

TEST(MGeometryGraphCurvesTest, ADomainEndsTheCurveAtTheFirstSampleBeyondIt)
{
    auto plane = bareplane(-5, 5, -5, 30);
    const MSolveRange domain(-1.0, 1, 2.0, 1);
    const auto pieces = piecesOf(*plane, plot(*plane, "x^2", 0, 0.01, &domain));
    ASSERT_EQ(pieces.size(), 1u);
    const double step = 10.0 * 14 / 2880;
    EXPECT_DOUBLE_EQ(pieces[0].front().x, -1.0);
    EXPECT_GT(pieces[0].back().x, 2.0);
    EXPECT_LE(pieces[0].back().x, 2.0 + step + 1e-12);
}

// An end of a domain is no way out of the window: where the domain ends on
// the window's top (x^2 - 4 at 3), the graph stops there without an
// arrowhead; where the window's side ends it, the curve goes on.
TEST(MGeometryGraphCurvesTest, ACurveEndsWithoutAnArrowheadAtItsDomainsEnd)
{
    struct Row
    {
        double high;
        bool arrow;
    };
    for (const Row& row : {Row{3.0, false}, Row{2.9, false}, Row{5.0, true}}) {
        SCOPED_TRACE(row.high);
        auto plane = bareplane(-5, 5, -5, 5);
        const MSolveRange domain(-2.0, 1, row.high, 1);
        const MShape* curve = plot(*plane, "x^2-4", 0, 0.01, &domain);
        const auto arrows = arrowsOf(curve);
        ASSERT_EQ(arrows.size(), 1u);
        EXPECT_FALSE(arrows[0].first);
        EXPECT_EQ(arrows[0].second, row.arrow);
    }
}

// A curve inside the window at its side that meets the top just past it
// leaves by the corner: the function goes on, and the end has its arrowhead.
TEST(MGeometryGraphCurvesTest, ACurveLeavingByACornerGetsItsArrowhead)
{
    struct Row
    {
        const char* text;
        int xMin, xMax, yMin, yMax;
    };
    for (const Row& row : {Row{"(x-3)^9/200000+20", 2, 8, 3, 30}, Row{"20*sqrt(x+1.4)*(x-0.65)", -2, 2, -50, 50}}) {
        SCOPED_TRACE(row.text);
        auto plane = bareplane(row.xMin, row.xMax, row.yMin, row.yMax);
        const auto arrows = arrowsOf(plot(*plane, row.text));
        ASSERT_EQ(arrows.size(), 1u);
        EXPECT_TRUE(arrows[0].second);
    }
}

// Where a piece ends inside the window, or on its edge, at a finite limit
// the function does not take (the finite side of a pole, a domain's end
// where the values settle), it runs into an open circle at that limit,
// which the description names; where the function takes a value at the
// end, as a root does, or runs off, there is none.
TEST(MGeometryGraphCurvesTest, APieceEndingAtALimitTheFunctionDoesNotTakeRunsIntoAnOpenCircle)
{
    struct Row
    {
        const char* text;
        PlotWindow window;
        std::vector<MPoint> circles;
    };
    const Row rows[] = {
        {"4e^(1/x)", {-10, 10, -10, 10}, {{0, 0}}},
        {"e^(-1/x)", {-10, 10, -10, 10}, {{0, 0}}},
        {"2^(1/(x-1))", {-10, 10, -10, 10}, {{1, 0}}},
        {"e^(1/x)+1/(x-4)^2", {-10, 10, -10, 10}, {{0, 0.0625}}},
        // On the window's bottom edge.
        {"e^(1/x)", {-10, 10, 0, 10}, {{0, 0}}},
        {"x*ln(x)", {-10, 10, -10, 10}, {{0, 0}}},
        {"x^x", {-10, 10, -10, 10}, {{0, 1}}},
        {"(x-0.3)*ln(x-0.3)", {-10, 10, -10, 10}, {{0.3, 0}}},
        {"sqrt(x)", {-10, 10, -10, 10}, {}},
        {"sqrt(x-0.37)", {-10, 10, -10, 10}, {}},
        {"sqrt(x^2-94)", {-10, 10, -10, 10}, {}},
        {"asin(x/3.1)", {-10, 10, -10, 10}, {}},
        {"(9-x^2)^(1/2)", {-10, 10, -10, 10}, {}},
        // The last doubles beside a logarithm's pole lie in a tall window.
        {"ln(x)", {-10, 10, -1000, 1000}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const PlotWindow& w = row.window;
        auto plane = bareplane(w.xMin, w.xMax, w.yMin, w.yMax, 5760);
        const auto pieces = piecesOf(*plane, plot(*plane, row.text));
        std::vector<MPoint> drawn;
        for (const auto& child : plane->elements()) {
            if (const auto* shape = dynamic_cast<const MShape*>(child.get());
                shape && shape->name() != CString("Discontinuities")) {
                const auto inner = openCircles(*plane, *shape);
                drawn.insert(drawn.end(), inner.begin(), inner.end());
            }
        }
        EXPECT_EQ(drawn.size(), row.circles.size());
        const double twip = (w.xMax - w.xMin) / 5760.0;
        const std::string description = plane->description().data();
        for (const MPoint& at : row.circles) {
            EXPECT_TRUE(hasPointNear(drawn, at.x, at.y, 1e-12)) << "no open circle at " << at.x << ", " << at.y;
            const std::string phrase = "an open circle at " + std::string(MGeometryGraph::formatGraphPoint(at).data());
            EXPECT_NE(description.find(phrase), std::string::npos) << description;
            // The curve runs into it, or along the edge it lies on.
            const bool reached = std::any_of(pieces.begin(), pieces.end(), [&](const std::vector<MPoint>& piece) {
                return hasPointNear({piece.front(), piece.back()}, at.x, at.y, 30 * twip);
            });
            EXPECT_TRUE(reached || at.y == w.yMin) << "no piece runs into the circle at " << at.x << ", " << at.y;
        }
    }
}

TEST(MGeometryGraphCurvesTest, ACurveOfYIsPlottedAcrossTheYWindow)
{
    auto plane = bareplane(-5, 5, -5, 5);
    const auto pieces = piecesOf(*plane, plot(*plane, "y^2-3", 0, 0.01, nullptr, 0));
    ASSERT_EQ(pieces.size(), 1u);
    for (const MPoint& p : pieces[0]) {
        if (!onWindowEdge(*plane, p)) {
            EXPECT_NEAR(p.x, p.y * p.y - 3, 1e-9);
        }
    }
    EXPECT_NEAR(pieces[0].front().x, 5.0, 1e-9);
}

TEST(MGeometryGraphCurvesTest, SamplingStaysBoundedWhateverTheWindowAndPlot)
{
    struct Row
    {
        int xMin, xMax;
        double size;
        double minStep;
        double domainLow, domainHigh;
    };
    const Row rows[] = {
        // A plot a kilometre wide would want millions of samples.
        {-1000000, 1000000, 1.0e9, 0.01, 0, 0},
        {-10, 10, 1.0e12, 1e-12, 0, 0},
        // A domain narrower than the precision of its ends: the step no
        // longer moves the position.
        {-2000000000, 2000000000, 2880, 1e-15, 1.0e9, 1.0e9 + 1e-6},
    };
    for (const Row& row : rows) {
        auto plane = std::make_unique<MGeometryGraph>(row.xMin, row.xMax, -10, 10, 2880, row.size, CString());
        const MSolveRange domain(row.domainLow, 1, row.domainHigh, 1);
        const auto start = std::chrono::steady_clock::now();
        const MShape* curve = plane->graphFunction(MExpression("sin(x)"), kBlue, kRed, 1, 1, 1, 1, row.minStep,
                                                   row.domainLow < row.domainHigh ? &domain : nullptr);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        size_t points = 0;
        for (const auto& piece : piecesOf(*plane, curve))
            points += piece.size();
        EXPECT_LE(points, size_t(MGeometryGraph::kMaxCurveSamples) + 2) << row.size;
        EXPECT_LT(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count(), 5) << row.size;
    }
}

TEST(MGeometryGraphCurvesTest, AnExpressionInTwoVariablesDrawsNothing)
{
    auto plane = bareplane(-5, 5, -5, 5);
    EXPECT_EQ(plot(*plane, "x*y"), nullptr);
    EXPECT_EQ(plane->elementCount(), kAxes);
    EXPECT_TRUE(plane->showingText().isEmpty());
    EXPECT_EQ(plane->description(), CString("A coordinate plane with both axes from -5 to 5."));
}

// --- Points and figures ------------------------------------------------------------------

TEST(MGeometryGraphCurvesTest, PointsAndCirclesOffThePlaneAreRefusedButStillMarkContent)
{
    auto plane = bareplane(-5, 5, -5, 5);
    EXPECT_EQ(plane->addPointAt(MPoint(6, 0)), nullptr);
    EXPECT_TRUE(plane->hasContent());
    EXPECT_EQ(plane->addOpenCircle(MPoint(0, -5.5), kRed), nullptr);
    EXPECT_EQ(plane->elementCount(), kAxes);

    const MPointElement* dot = plane->addPointAt(MPoint(5, -5));
    ASSERT_NE(dot, nullptr);
    EXPECT_DOUBLE_EQ(dot->position().x, 1440);
    EXPECT_DOUBLE_EQ(dot->position().y, -1440);
    const MShape* circle = plane->addOpenCircle(MPoint(1, 2.5), kRed);
    ASSERT_NE(circle, nullptr);
    ASSERT_EQ(circle->elementCount(), 2);
    const auto* fill = dynamic_cast<const MPointElement*>(circle->elementAt(0));
    const auto* ring = dynamic_cast<const MSimpleCircle*>(circle->elementAt(1));
    ASSERT_TRUE(fill && ring);
    EXPECT_EQ(fill->style().colorRef(), 0xFFFEFE);
    EXPECT_EQ(fill->style().width(), 80);
    EXPECT_DOUBLE_EQ(ring->radius(), 40);
    EXPECT_EQ(ring->style().colorRef(), kRed);
    EXPECT_EQ(plane->showingText(), CString("Showing a point at (5, -5); an open circle at (1, 2.5)"));

    auto square = std::make_unique<MShape>(CString("square"));
    square->addElement(new MSimpleLineSegment(0, 0, 1, 1, CString()));
    const MShape* added = plane->addInGraphUnits(std::move(square));
    ASSERT_NE(added, nullptr);
    const auto* side = dynamic_cast<const MSimpleLineSegment*>(added->elementAt(0));
    ASSERT_NE(side, nullptr);
    EXPECT_DOUBLE_EQ(side->point2().x, 288);
}

// --- Curve phrases ------------------------------------------------------------------------

TEST(MGeometryGraphCurvesTest, CurvePhrasesNameTheWholePointsTheCurvePasses)
{
    struct Row
    {
        const char* text;
        int xMin, xMax, yMin, yMax;
        int functionOfX;
        const char* style;
        const char* expected;
    };
    const Row rows[] = {
        {"2x+1", -10, 10, -10, 10, 1, nullptr,
         "a line passing through x = -5, y = -9; x = -4, y = -7; x = -3, y = -5; x = -2, y = -3; x = -1, y = -1; "
         "x = 0, y = 1; x = 1, y = 3; x = 2, y = 5; x = 3, y = 7; and x = 4, y = 9"},
        {"5", -10, 10, -10, 10, 1, nullptr, "a horizontal line at y = 5"},
        {"5", -10, 10, -10, 10, 0, "dashed", "a dashed vertical line at x = 5"},
        {"x*y", -10, 10, -10, 10, 1, nullptr, ""},
        {"x^2/10", -10, 10, -10, 10, 1, "solid",
         "a solid curve passing through x = -10, y = 10; x = 0, y = 0; and x = 10, y = 10"},
        // No whole values: the first, the farthest inner and the last.
        {"x/3+0.1", -3, 3, -3, 3, 1, nullptr,
         "a line passing approximately through x = -3, y = -0.9; x = 2, y = 0.77; and x = 3, y = 1.1"},
        // Read as x of y, the pair is written the other way round.
        {"y/3+0.1", -3, 3, -3, 3, 0, nullptr,
         "a line passing approximately through x = -0.9, y = -3; x = 0.77, y = 2; and x = 1.1, y = 3"},
        // Three whole samples on a chord do not make a line: the curve
        // leaves it between them.
        {"x^3", -1, 1, -1, 1, 1, nullptr, "a curve passing through x = -1, y = -1; x = 0, y = 0; and x = 1, y = 1"},
        {"floor(x)", -2, 2, -2, 2, 1, nullptr,
         "a curve passing through x = -2, y = -2; x = -1, y = -1; x = 0, y = 0; x = 1, y = 1; and x = 2, y = 2"},
        // Equal whole values say nothing of the shape.
        {"sin(x)/2+3", -10, 10, -10, 10, 1, nullptr, nullptr},
    };
    for (const Row& row : rows) {
        MGeometryGraph plane(row.xMin, row.xMax, row.yMin, row.yMax, 2880, 2880, CString());
        const CString phrase = plane.describeCurve(MExpression(row.text), row.functionOfX, nullptr, row.style);
        if (row.expected) {
            EXPECT_STREQ(phrase.data(), row.expected) << row.text;
        } else {
            EXPECT_EQ(phrase.find("a curve passing approximately through x = -10, "), 0) << phrase.data();
        }
    }
}

TEST(MGeometryGraphCurvesTest, LongWindowsAreSampledSparselyAndThinned)
{
    struct Row
    {
        int range;
        const char* start;
        int mentioned;
    };
    const Row rows[] = {
        // 41 positions 5 apart, every second one named.
        {100, "a line passing through x = -100, y = -100; x = -90, y = -90; ", 21},
        // 90 apart from the first multiple of 90 inside.
        {1000, "a line passing through x = -990, y = -990; x = -900, y = -900; ", 23},
    };
    for (const Row& row : rows) {
        MGeometryGraph plane(-row.range, row.range, -row.range, row.range, 2880, 2880, CString());
        const CString phrase = plane.describeCurve(MExpression("x"), 1, nullptr, nullptr);
        EXPECT_EQ(phrase.find(row.start), 0) << phrase.data();
        int count = 0;
        for (int at = phrase.find("x = "); at >= 0; at = phrase.find("x = ", at + 1))
            ++count;
        EXPECT_EQ(count, row.mentioned) << phrase.data();
        const std::string text(phrase.data());
        const std::string end = "and x = " + std::to_string(row.range == 100 ? 100 : 990);
        EXPECT_NE(text.find(end), std::string::npos) << text;
    }
}

TEST(MGeometryGraphCurvesTest, OnlyTheOutermostPhraseIsCollectedButPointsAlwaysAre)
{
    auto plane = bareplane(-5, 5, -5, 5);
    plot(*plane, "(x^2-1)/(x-1)");
    EXPECT_EQ(plane->descriptionDepth(), 0);
    const std::string text(plane->showingText().data());
    // The curve once, then the hole the marks added on their own.
    EXPECT_EQ(text.find("Showing a curve passing through x = -5, y = -4; "), 0u) << text;
    EXPECT_EQ(text.find("curve", 20), std::string::npos) << text;
    EXPECT_NE(text.find("; an open circle at (1, 2)"), std::string::npos) << text;
}

TEST(MGeometryGraphCurvesTest, APlaneWithoutWindowOrSizeDrawsNothing)
{
    // A plane made from a name has a zero window and size until a caller
    // sets them; a point at its origin would be converted by 0 / 0.
    MGeometryGraph unset{CString("plane")};
    MGeometryGraph flat(-5, 5, -5, 5, 0, 2880, CString());
    for (MGeometryGraph* plane : {&unset, &flat}) {
        EXPECT_EQ(plane->graphFunction(MExpression("1/x"), kBlue, kRed, 1, 1, 1, 1, 0.01), nullptr);
        EXPECT_EQ(plane->addPointAt(MPoint(0, 0)), nullptr);
        EXPECT_EQ(plane->addOpenCircle(MPoint(0, 0), kRed), nullptr);
        EXPECT_EQ(plane->addLineFromEquation(MEquation("x = 0")), nullptr);
        EXPECT_EQ(plane->elementCount(), 0);
        EXPECT_TRUE(plane->hasContent());
    }
    unset.setRanges(-5, 5, -5, 5, 2880, 2880);
    EXPECT_NE(unset.addPointAt(MPoint(0, 0)), nullptr);
}

// Every zero of a divisor where the function stays bounded is a hole,
// whoever finds it: one open circle, at the limit to the digits the
// description prints, and no dashed line there.
TEST(MGeometryGraphCurvesTest, EveryHoleIsCircledOnceAtItsLimitAndNoLineStandsThere)
{
    struct Row
    {
        const char* text;
        int yMin, yMax;
        std::vector<double> asymptotes;
        MPoint hole;
        const char* circled = nullptr; // as the description prints it
        int xMin = -10, xMax = 10;
        int xKind = MGeometryGraph::UnitPlain;
    };
    const double root2 = std::numbers::sqrt2;
    const double root12 = std::sqrt(12.0);
    const Row rows[] = {
        {"(x^2+5.5x+4.5)/(x^3+4.5x^2-2x-9)", -10, 10, {-root2, root2}, {-4.5, -3.5 / 18.25}},
        {"(x^2+3.8x+2.8)/(x^3+2.8x^2-12x-33.6)", -10, 10, {-root12, root12}, {-2.8, -1.8 / (2.8 * 2.8 - 12)}},
        {"(x^2-2.3x-3.3)/(x^3-3.3x^2-12x+39.6)", -10, 10, {-root12, root12}, {3.3, 4.3 / (3.3 * 3.3 - 12)}},
        // 0.2 and 0.15 from a pole.
        {"(x^2+x-2)/(x^2-1.8x+0.8)", -20, 20, {0.8}, {1, 15}},
        {"(x^2+x-2)/(x^2-1.85x+0.85)", -100, 100, {0.85}, {1, 20}},
        {"(x-0.7)/(x^2-0.49)", -10, 10, {-0.7}, {0.7, 1 / 1.4}, "an open circle at (0.7, 0.714286)"},
        {"(x^2-0.49)/(x^2-0.7x)", -10, 10, {0}, {0.7, 2}, "an open circle at (0.7, 2)"},
        {"(x^2+5x+6)/(x^2+5.8x+8.4)", -10, 10, {-2.8}, {-3, 5}, "an open circle at (-3, 5)"},
        // No divisor vanishes: the logarithm's argument does, and the
        // values beside it come to the limit too slowly to show it.
        {"1/ln(abs(x))", -2, 2, {-1, 1}, {0, 0}, "an open circle at (0, 0)", -2, 2},
        // The function stays above the top edge but at its hole, where the
        // sample takes the limit: the circle alone, no dot under it.
        {"(x^3+x)/x", -2, 1, {}, {0, 1}, "an open circle at (0, 1)", -2, 2},
        {"tan(x)/x", -2, 1, {-std::numbers::pi / 2}, {0, 1}, "an open circle at (0, 1)", -2, 1,
         MGeometryGraph::UnitRadians},
    };
    for (const Row& row : rows) {
        auto plane = bareplane(row.xMin, row.xMax, row.yMin, row.yMax, 2880, row.xKind);
        const MShape* curve = plot(*plane, row.text);
        ASSERT_NE(curve, nullptr) << row.text;
        EXPECT_FALSE(hasPointNear(dotsOf(*plane, *curve), row.hole.x, row.hole.y, 1e-6)) << row.text;
        const auto* marks = dynamic_cast<const MShape*>(plane->findElement("Discontinuities"));
        ASSERT_NE(marks, nullptr) << row.text;
        std::vector<double> asymptotes = dashedLines(*plane);
        std::sort(asymptotes.begin(), asymptotes.end());
        ASSERT_EQ(asymptotes.size(), row.asymptotes.size()) << row.text;
        for (size_t i = 0; i < asymptotes.size(); ++i)
            EXPECT_NEAR(asymptotes[i], row.asymptotes[i], 1e-9) << row.text;
        const auto circles = openCircles(*plane, *marks);
        ASSERT_EQ(circles.size(), 1u) << row.text;
        EXPECT_NEAR(circles[0].x, row.hole.x, 1e-9) << row.text;
        EXPECT_NEAR(circles[0].y, row.hole.y, 1e-9) << row.text;
        if (row.circled) {
            EXPECT_NE(plane->description().find(row.circled), -1) << plane->description().data();
        }

        // Asked for no holes, the plane circles none.
        auto unmarked = bareplane(row.xMin, row.xMax, row.yMin, row.yMax, 2880, row.xKind);
        unmarked->graphFunction(MExpression(row.text), kBlue, kRed, 1, 0, 1, 0, 0.01);
        EXPECT_TRUE(openCircles(*unmarked, *unmarked).empty()) << row.text;
    }
}
