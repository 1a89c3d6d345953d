/*
 * Draws hyperbolas on coordinate planes and checks the resulting geometry against the curve's own
 * equation instead of stored pictures. A typical test builds a hyperbola and a square plane, calls
 * a drawing method, finds the new elements from the plane's element count before the call, and
 * converts their points to graph units. For branches, expectDrawnBranches does the drawing,
 * readBranch turns each figure into anchors, samples and handles, and the distance and tangent
 * helpers judge them. The other tests cover refused drawings, alt text, fitted windows, the
 * central box, asymptotes and marks.
 */
#include "geometry/MBezierFigure.h"
#include "geometry/MLineSegment.h"
#include "geometry/MPointElement.h"
#include "geometry/MQuadrilaterals.h"
#include "geometry/MSimpleBezierFigure.h"
#include "geometry/MSimpleLineSegment.h"
#include "graphs/MGeometryGraph.h"
#include "graphs/conics/MHyperbola.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

// Named, so that its helpers stay apart from the other files of the
// suite when they are compiled as one.
namespace hyperboladrawingtest {

constexpr double kPlotSize = 2880.0;
// A COLORREF keeps red in its lowest byte and blue in the third, so 0xFF0000 is blue, not red.
constexpr int kBlue = 0xFF0000;

// The window is -r..r on both axes. Helpers below rely on that symmetry when they compare absolute
// coordinates with xMax and yMax alone.
std::unique_ptr<MGeometryGraph> squarePlane(int r)
{
    return std::make_unique<MGeometryGraph>(-r, r, -r, r, kPlotSize, kPlotSize, 1, 1, 1, 1, CString(), 1, 1, 0);
}

// p is the semi-axis along x and q the one along y, whichever way the curve opens; the transverse
// one is p when horizontal is nonzero and q otherwise. With "3", "4" the curve is x²/9 - y²/16 = 1
// for 1 and y²/16 - x²/9 = 1 for 0.
MHyperbola hyperbolaOf(const char* h, const char* k, const char* p, const char* q, int horizontal)
{
    return MHyperbola(MOrderedPair(MExpression(h), MExpression(k)), MExpression(p), MExpression(q), horizontal);
}

// Drawn elements hold their points in the plane's own coordinates, so a point has to pass through
// here before it is compared with the curve or the window.
MPoint graphPoint(const MGeometryGraph& plane, MPoint point)
{
    return plane.toGraphPoint(point);
}

// How far a point lies from the curve, to first order: |f| / |∇f|.
double distanceFromCurve(const MHyperbola& hyperbola, const MPoint& point)
{
    // There is no B term, so this holds only for curves whose axes are parallel to the coordinate
    // axes.
    const double a = MConicSection::valueOf(hyperbola.A());
    const double c = MConicSection::valueOf(hyperbola.C());
    const double d = MConicSection::valueOf(hyperbola.D());
    const double e = MConicSection::valueOf(hyperbola.E());
    const double f = MConicSection::valueOf(hyperbola.F());
    const double value = a * point.x * point.x + c * point.y * point.y + d * point.x + e * point.y + f;
    // Dividing by the gradient turns the polynomial's value into a length and cancels any common
    // factor of the coefficients, so one tolerance suits every row and the sign-reversed curves
    // too. For 16x² - 9y² - 144 at (3.001, 0) the value is 0.096 and the gradient 96.03, which
    // gives the true distance of about 0.001.
    return std::abs(value) / std::hypot(2 * a * point.x + d, 2 * c * point.y + e);
}

// Evaluates the cubic from its Bernstein weights; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8, so
// the control points pull hardest in the middle.
MPoint bezierAt(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, double t)
{
    const double s = 1.0 - t;
    return MPoint(s * s * s * p0.x + 3 * s * s * t * p1.x + 3 * s * t * t * p2.x + t * t * t * p3.x,
                  s * s * s * p0.y + 3 * s * s * t * p1.y + 3 * s * t * t * p2.y + t * t * t * p3.y);
}

// One drawn branch in graph units.
struct Branch
{
    // One more than the number of segments, as neighbours share an anchor: 32 cubics give 33
    // anchors, with index 16 in the middle.
    std::vector<MPoint> anchors;
    std::vector<MPoint> samples; // the cubics at a quarter, a half and three quarters
    // Each segment's start and end with the control point beside it.
    std::vector<std::pair<MPoint, MPoint>> handles;
};

// Whether the handle lies along the curve's tangent at its anchor and
// points into the segment.
void expectHandleAlongTangent(const MHyperbola& hyperbola, const MPoint& anchor, const MPoint& control,
                              const MPoint& across)
{
    const MVector handle(anchor, control);
    const MVector tangent = hyperbola.tangentAt(anchor);
    // The cross product is zero for parallel vectors. Its absolute value is taken because the
    // tangent may point either way along the curve.
    const double cross = handle.x * tangent.y - handle.y * tangent.x;
    // Scaling by both lengths makes the bound a limit on the sine of the angle, whatever the
    // segment's size. The strict comparison also fails a handle of length zero, where both sides
    // are 0.
    EXPECT_LT(std::abs(cross), 1e-6 * handle.length() * tangent.length())
        << "handle at " << anchor.x << ", " << anchor.y;
    const MVector chord(anchor, across);
    // The cross product alone would accept a handle turned backwards; a positive dot product with
    // the chord to the segment's other anchor rules that out.
    EXPECT_GT(handle.x * chord.x + handle.y * chord.y, 0.0) << "handle at " << anchor.x << ", " << anchor.y;
}

Branch readBranch(const MGeometryGraph& plane, const MBezierFigure& figure)
{
    Branch branch;
    const MSimpleBezierFigure* path = figure.path();
    for (int i = 0; i < path->segmentCount(); ++i) {
        MPoint s, c1, c2, e;
        // EXPECT rather than ASSERT, since a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(path->segmentPoints(i, &s, &c1, &c2, &e));
        // Only the first segment adds its start; for the later ones that point is already in the
        // list as the end of the segment before.
        if (i == 0)
            branch.anchors.push_back(graphPoint(plane, s));
        branch.anchors.push_back(graphPoint(plane, e));
        // The cubic is evaluated in the figure's coordinates and the result converted, so the
        // samples lie on what is really drawn.
        for (double t : {0.25, 0.5, 0.75})
            branch.samples.push_back(graphPoint(plane, bezierAt(s, c1, c2, e, t)));
        const MPoint start = graphPoint(plane, s);
        const MPoint end = graphPoint(plane, e);
        branch.handles.push_back({start, graphPoint(plane, c1)});
        branch.handles.push_back({end, graphPoint(plane, c2)});
    }
    return branch;
}

// The drawn group: two blue branches of 32 cubics with two arrowheads each,
// every point on the curve and inside the window, the ends on its edge.
std::vector<Branch> expectDrawnBranches(const MHyperbola& hyperbola, MGeometryGraph& plane)
{
    // Taken before drawing, this count is also the index at which the new group must appear.
    const int before = plane.elementCount();
    MShape* group = hyperbola.drawOnGraph(plane);
    std::vector<Branch> branches;
    if (group == nullptr) {
        // The function returns a value, so it reports the failure and leaves by hand. The list
        // comes back empty, and callers that index it must check its size first.
        ADD_FAILURE() << "nothing drawn";
        return branches;
    }
    EXPECT_EQ(plane.elementCount(), before + 1);
    EXPECT_EQ(plane.elementAt(before), group);
    // The plane gains a single element, and the two branches are children of that group.
    EXPECT_EQ(group->elementCount(), 2);
    // One limit serves both axes because the window is square; the small allowance absorbs
    // rounding in the conversion of ends that lie exactly on the edge.
    const double limit = plane.xMax() + 1e-6;
    for (int i = 0; i < group->elementCount(); ++i) {
        auto* figure = dynamic_cast<MBezierFigure*>(group->elementAt(i));
        if (figure == nullptr) {
            ADD_FAILURE() << "branch " << i << " is not a Bezier figure";
            // Skipping the branch leaves the returned list short, so a caller's size check fails
            // as well.
            continue;
        }
        EXPECT_EQ(figure->segmentCount(), 32);
        EXPECT_EQ(figure->elementCount(), 3) << "path and two arrowheads";
        for (int j = 0; j < figure->elementCount(); ++j) {
            EXPECT_EQ(figure->elementAt(j)->style().colorRef(), kBlue);
            EXPECT_EQ(figure->elementAt(j)->style().alpha(), 255);
            EXPECT_EQ(figure->elementAt(j)->style().width(), 20);
        }
        Branch branch = readBranch(plane, *figure);
        for (const MPoint& anchor : branch.anchors) {
            EXPECT_LT(distanceFromCurve(hyperbola, anchor), 1e-6) << anchor.x << ", " << anchor.y;
            EXPECT_TRUE(std::abs(anchor.x) <= limit && std::abs(anchor.y) <= limit) << anchor.x << ", " << anchor.y;
        }
        // The fitted cubics stay on the curve between their anchors too.
        for (const MPoint& sample : branch.samples)
            EXPECT_LT(distanceFromCurve(hyperbola, sample), 2e-3) << sample.x << ", " << sample.y;
        // Each cubic leaves and reaches its anchors along the curve.
        for (size_t j = 0; j < branch.handles.size(); j += 2) {
            expectHandleAlongTangent(hyperbola, branch.handles[j].first, branch.handles[j].second,
                                     branch.handles[j + 1].first);
            expectHandleAlongTangent(hyperbola, branch.handles[j + 1].first, branch.handles[j + 1].second,
                                     branch.handles[j].first);
        }
        // The samples are not tested against the window, but the two end anchors must touch it:
        // either coordinate may be the one on the edge, as a branch can leave through a side or
        // through the top or bottom.
        for (const MPoint* end : {&branch.anchors.front(), &branch.anchors.back()}) {
            const bool onEdge = std::abs(std::abs(end->x) - plane.xMax()) < 1e-6
                                || std::abs(std::abs(end->y) - plane.yMax()) < 1e-6;
            EXPECT_TRUE(onEdge) << end->x << ", " << end->y;
        }
        branches.push_back(std::move(branch));
    }
    return branches;
}

TEST(MHyperbolaDrawingTest, HorizontalBranchesRunFromEdgeToEdgeThroughTheVertices)
{
    // x²/9 - y²/16 = 1: at y = ±10 the curve is at x = ±3·√(1 + 100/16),
    // inside the window, so every end lies on the top or bottom edge.
    const MHyperbola hyperbola = hyperbolaOf("0", "0", "3", "4", 1);
    auto plane = squarePlane(10);
    const std::vector<Branch> branches = expectDrawnBranches(hyperbola, *plane);
    // Fatal, because the loop below indexes both branches.
    ASSERT_EQ(branches.size(), 2u);
    // About 8.08, which is less than 10.
    const double endX = 3.0 * std::sqrt(1.0 + 100.0 / 16.0);
    // The left branch runs upwards, the right one downwards.
    const MPoint expectedEnds[2][2] = {{{-endX, -10}, {-endX, 10}}, {{endX, 10}, {endX, -10}}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(branches[i].anchors.front().x, expectedEnds[i][0].x, 1e-6);
        EXPECT_NEAR(branches[i].anchors.front().y, expectedEnds[i][0].y, 1e-6);
        EXPECT_NEAR(branches[i].anchors.back().x, expectedEnds[i][1].x, 1e-6);
        EXPECT_NEAR(branches[i].anchors.back().y, expectedEnds[i][1].y, 1e-6);
        // Half way along the path: the vertex.
        EXPECT_NEAR(branches[i].anchors[16].x, i == 0 ? -3.0 : 3.0, 1e-6);
        EXPECT_NEAR(branches[i].anchors[16].y, 0.0, 1e-6);
    }
}

TEST(MHyperbolaDrawingTest, VerticalBranchesEndOnTheTopAndBottomEdges)
{
    // y²/16 - x²/9 = 1: at x = ±10 the curve is beyond ±10, so the ends lie
    // on the top and bottom edges; the upper branch runs rightwards, the
    // lower one leftwards.
    const MHyperbola hyperbola = hyperbolaOf("0", "0", "3", "4", 0);
    auto plane = squarePlane(10);
    const std::vector<Branch> branches = expectDrawnBranches(hyperbola, *plane);
    ASSERT_EQ(branches.size(), 2u);
    // Solving for x at y = ±10 gives x²/9 = 100/16 - 1 = 5.25, so x is about ±6.87.
    const double endX = 3.0 * std::sqrt(100.0 / 16.0 - 1.0);
    EXPECT_NEAR(branches[0].anchors.front().x, -endX, 1e-6);
    EXPECT_NEAR(branches[0].anchors.front().y, 10.0, 1e-6);
    EXPECT_NEAR(branches[0].anchors.back().x, endX, 1e-6);
    EXPECT_NEAR(branches[1].anchors.front().x, endX, 1e-6);
    EXPECT_NEAR(branches[1].anchors.front().y, -10.0, 1e-6);
    EXPECT_NEAR(branches[1].anchors.back().x, -endX, 1e-6);
}

// Ends on the side edges, off-centre curves and coefficients of either sign.
TEST(MHyperbolaDrawingTest, BranchesFollowTheCurveWhereverTheyLeaveTheWindow)
{
    struct Row
    {
        const char* name;
        const char* h;
        const char* k;
        const char* p;
        const char* q;
        int horizontal;
        int r;
    };
    // In the first row x² - y² = 1 reaches x = 3 at y = ±2.83, inside the window. In the third,
    // the left branch leaves through the left edge at y = 4.58 and through the bottom at x =
    // -7.25, so one branch ends on two different edges.
    const Row rows[] = {
        {"ends on the side edges", "0", "0", "1", "1", 1, 3},
        {"vertical, ends on the side edges", "0", "0", "1", "1", 0, 3},
        {"off the centre", "1", "-2", "2", "3/2", 1, 8},
        {"vertical off the centre", "-2", "1/2", "sqrt(5)", "2", 0, 8},
        {"flat", "0", "0", "4", "1/2", 1, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MHyperbola hyperbola = hyperbolaOf(row.h, row.k, row.p, row.q, row.horizontal);
        auto plane = squarePlane(row.r);
        expectDrawnBranches(hyperbola, *plane);

        // The same curve with every coefficient's sign reversed turns every
        // tangent round; it must draw just as well.
        MHyperbola reversed;
        // The argument order is A, D, C, E, F: each squared term is followed by its linear term.
        reversed.setCoefficients(-hyperbola.A(), -hyperbola.D(), -hyperbola.C(), -hyperbola.E(), -hyperbola.F());
        ASSERT_TRUE(reversed.isValid());
        auto other = squarePlane(row.r);
        expectDrawnBranches(reversed, *other);
    }
}

TEST(MHyperbolaDrawingTest, AVertexOnTheEdgeDrawsNothing)
{
    const MHyperbola hyperbola = hyperbolaOf("0", "0", "3", "4", 1);
    // The vertices are at x = ±3, exactly on the edge, and the branches run outwards from there,
    // so no stretch of curve lies inside.
    auto plane = squarePlane(3);
    const int before = plane->elementCount();
    EXPECT_EQ(hyperbola.drawOnGraph(*plane), nullptr);
    EXPECT_EQ(plane->elementCount(), before);
    // The plane makers hand back null as well, not a plane without a curve.
    EXPECT_EQ(hyperbola.makeGraph(-3, 3, -3, 3, kPlotSize, kPlotSize, true, true, true, true), nullptr);
    // The same hyperbola succeeds in a wider window, so the refusals above come from the window
    // and not from the curve.
    EXPECT_NE(hyperbola.makeSquareGraph(10, kPlotSize), nullptr);

    MHyperbola invalid;
    EXPECT_EQ(invalid.drawOnGraph(*plane), nullptr);
    EXPECT_EQ(invalid.makeFittedGraph(kPlotSize), nullptr);
    EXPECT_EQ(plane->elementCount(), before);
}

TEST(MHyperbolaDrawingTest, ThePlaneNamesTheHyperbolaItDraws)
{
    // The phrase names the semi-axes by coordinate axis, not by role, and gives decimals: 1/2
    // reads 0.5 and sqrt(5) reads 2.23607.
    const struct
    {
        MHyperbola hyperbola;
        const char* phrase;
    } cases[] = {
        {hyperbolaOf("-2", "1", "3", "2", 1),
         "a hyperbola centered at (-2, 1) opening left and right with semi-axes 3 along x and 2 along y"},
        {hyperbolaOf("1/2", "0", "2", "sqrt(5)", 0),
         "a hyperbola centered at (0.5, 0) opening up and down with semi-axes 2 along x and 2.23607 along y"},
    };
    for (const auto& c : cases) {
        auto plane = squarePlane(10);
        // The drawing has to come before altText, since it is what makes the plane name the curve.
        ASSERT_NE(c.hyperbola.drawOnGraph(*plane), nullptr) << c.phrase;
        EXPECT_TRUE(plane->altText(true).toQString().contains(QLatin1String(c.phrase))) << plane->altText(true).c_str();
    }
    // One that cannot be drawn is not named.
    auto small = squarePlane(3);
    EXPECT_EQ(hyperbolaOf("0", "0", "3", "4", 1).drawOnGraph(*small), nullptr);
    EXPECT_FALSE(small->altText(true).toQString().contains(QLatin1String("a hyperbola")));
}

TEST(MHyperbolaDrawingTest, FittedPlaneReachesThreeUnitsBeyondTheBox)
{
    struct Row
    {
        const char* h;
        const char* k;
        const char* p;
        const char* q;
        int window[4];
    };
    // The last row needs rounding outwards: x runs over 0.5 ± (1.414 + 3), that is -3.91..4.91,
    // which becomes -4..5, while y is exactly -4..4.
    const Row rows[] = {
        {"0", "0", "3", "4", {-7, 7, -7, 7}},      // x -6..6 widened to match y -7..7
        {"5", "4", "1", "1", {-1, 9, -1, 8}},      // x 1..9, y 0..8 made to straddle 0
        {"1/2", "0", "sqrt(2)", "1", {-4, 5, -4, 4}}, // spans 9 and 8 are close enough
    };
    for (const Row& row : rows) {
        const MHyperbola hyperbola = hyperbolaOf(row.h, row.k, row.p, row.q, 1);
        std::unique_ptr<MGeometryGraph> plane = hyperbola.makeFittedGraph(kPlotSize);
        ASSERT_NE(plane, nullptr) << row.h << ", " << row.k;
        EXPECT_EQ(plane->xMin(), row.window[0]);
        EXPECT_EQ(plane->xMax(), row.window[1]);
        EXPECT_EQ(plane->yMin(), row.window[2]);
        EXPECT_EQ(plane->yMax(), row.window[3]);
        EXPECT_EQ(plane->plotWidth(), kPlotSize);
    }
}

TEST(MHyperbolaDrawingTest, CentralBoxRunsThroughVerticesAndCoVertices)
{
    // An invalid hyperbola still gets a box from whatever its numbers give.
    MHyperbola invalid;
    // This is the circle x² + y² = 4: A and C have one sign, so it is no hyperbola.
    invalid.setCoefficients(MExpression(1), MExpression(0), MExpression(1), MExpression(0), MExpression(-4));
    ASSERT_FALSE(invalid.isValid());
    const MHyperbola valid = hyperbolaOf("1", "1", "2", "1", 0);
    // The cast gives both list entries the type const MHyperbola*; without it the list's element
    // type could not be deduced.
    for (const MHyperbola* hyperbola : {&valid, static_cast<const MHyperbola*>(&invalid)}) {
        auto plane = squarePlane(10);
        MRectangle* box = hyperbola->drawCentralBox(*plane, 0x969696);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(plane->elementAt(plane->elementCount() - 1), box);
        if (hyperbola != &valid)
            continue;
        // Centre (1, 1) with 2 along x and 1 along y, listed clockwise from the top left. Vertices
        // are numbered from 1, hence i + 1 below.
        const MPoint corners[] = {{-1, 2}, {3, 2}, {3, 0}, {-1, 0}};
        ASSERT_EQ(box->vertexCount(), 4);
        for (int i = 0; i < 4; ++i) {
            const MPoint corner = graphPoint(*plane, box->vertex(i + 1));
            EXPECT_NEAR(corner.x, corners[i].x, 1e-9) << i;
            EXPECT_NEAR(corner.y, corners[i].y, 1e-9) << i;
        }
        EXPECT_EQ(box->side(1)->segment()->style().colorRef(), 0x969696);
    }
}

TEST(MHyperbolaDrawingTest, AsymptotesAreTheTwoLinesThroughTheCentre)
{
    const MHyperbola hyperbola = hyperbolaOf("1", "-1", "3", "4", 1);
    auto plane = squarePlane(10);
    const int before = plane->elementCount();
    hyperbola.drawAsymptotes(*plane, 0x323232);
    ASSERT_EQ(plane->elementCount(), before + 2);
    for (int i = 0; i < 2; ++i) {
        auto* line = dynamic_cast<MLineSegment*>(plane->elementAt(before + i));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->segment()->style().colorRef(), 0x323232);
        const MPoint a = graphPoint(*plane, line->segment()->point1());
        const MPoint b = graphPoint(*plane, line->segment()->point2());
        // The quotient is the same whichever end of the segment comes first, so the check does not
        // depend on the drawing direction.
        const double slope = (b.y - a.y) / (b.x - a.x);
        EXPECT_NEAR(std::abs(slope), 4.0 / 3.0, 1e-6);
        EXPECT_NEAR(a.y - (-1.0), slope * (a.x - 1.0), 1e-6) << "through the centre";
        if (i == 0) {
            EXPECT_GT(slope, 0.0) << "positive slope first";
        }
    }
}

TEST(MHyperbolaDrawingTest, MarksSitOnTheVerticesAndFoci)
{
    const MHyperbola hyperbola = hyperbolaOf("0", "1", "3", "4", 1);
    struct Row
    {
        // A pointer to member lets one loop body test both marking methods, which share this
        // signature.
        void (MHyperbola::*draw)(MGeometryGraph&, int) const;
        MPoint expected[2];
    };
    // The foci lie sqrt(9 + 16) = 5 from the centre (0, 1), the vertices 3; in both pairs the one
    // on the positive side comes first.
    const Row rows[] = {
        {&MHyperbola::drawVertexMarks, {{3, 1}, {-3, 1}}},
        {&MHyperbola::drawFocusMarks, {{5, 1}, {-5, 1}}},
    };
    for (const Row& row : rows) {
        auto plane = squarePlane(10);
        const int before = plane->elementCount();
        (hyperbola.*row.draw)(*plane, kBlue);
        ASSERT_EQ(plane->elementCount(), before + 2);
        for (int i = 0; i < 2; ++i) {
            auto* dot = dynamic_cast<MPointElement*>(plane->elementAt(before + i));
            ASSERT_NE(dot, nullptr);
            EXPECT_EQ(dot->style().colorRef(), kBlue);
            const MPoint at = graphPoint(*plane, dot->position());
            EXPECT_NEAR(at.x, row.expected[i].x, 1e-9);
            EXPECT_NEAR(at.y, row.expected[i].y, 1e-9);
        }
        EXPECT_GE(plane->description().find("a point at"), 0) << plane->description().data();

        // Drawn on the plane that already holds the two marks, so the count must stay where it
        // was.
        MHyperbola invalid;
        (invalid.*row.draw)(*plane, kBlue);
        EXPECT_EQ(plane->elementCount(), before + 2) << "an invalid hyperbola adds nothing";
    }
}

} // namespace hyperboladrawingtest
