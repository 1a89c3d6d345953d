/*
 * Checks MGraph as a whole: its size, ticks and pens, the shading of inequalities, copying,
 * equality, records and the drawn pixels. Region tests ask for the shading rectangles and probe
 * them with points that twipsOf converts from graph units. Drawing tests render the graph into an
 * image and count colours in small squares placed with the same conversion, so a wrong twipsOf
 * would mislead both groups. Copy, equality and record tests share sampleGraph, whose item order
 * and window values they rely on.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "graphs/GraphTestSupport.h"
#include "graphs/MGraph.h"
#include "graphs/MGraphFunction.h"
#include "graphs/MGraphPoint.h"
#include "graphs/MVerticalLine.h"
#include "math/display/MInequality.h"
#include "math/display/MInterval.h"
#include "math/display/MLinearEquation.h"
#include "math/display/MOrderedPair.h"
#include "math/values/MFonts.h"
#include "model/MPreferences.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"
#include "support/PreferencesTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using namespace graphtest;
using Region = MGraph::Region;

constexpr int kSolid = MGraphFeature::kSolidStyle;

// Passes the solid style whatever the relation is; MVerticalLine itself turns strict relations
// dashed.
MVerticalLine lineAt(double x, int32_t relation = kGraphRelationNone)
{
    return MVerticalLine(x, kBlue, 18, kSolid, relation);
}

MOrderedPair pair(int x, int y)
{
    return MOrderedPair(MExpression(x), MExpression(y));
}

// The twips of a graph point in a default-sized graph drawn at the origin:
// the plot starts 250 in from the box, and -5..5 spans 3 inches.
QPointF twipsOf(const MGraph& graph, double x, double y)
{
    // Twips here grow upwards, so the plot's top edge is at minus the margin and points inside
    // have negative y. The margin is the same on the left and at the top.
    const double left = MGraph::kMargin;
    const double top = -MGraph::kMargin;
    const double width = graph.widthInches() * 1440;
    const double height = graph.heightInches() * 1440;
    // In the default graph one unit is 4320 / 10 = 432 twips, so (3, 0) maps to x = 250 + 8 * 432
    // = 3706 and y = -250 - 5 * 432 = -2410. Both ranges must be non-empty, since their spans are
    // divisors.
    return QPointF(left + (x - graph.xMin()) * width / (graph.xMax() - graph.xMin()),
                   top - (graph.yMax() - y) * height / (graph.yMax() - graph.yMin()));
}

bool covers(const Region& region, const QPointF& point)
{
    for (const QRectF& rect : region) {
        // QRectF::contains also accepts points on the edge, so probes should lie clear of the
        // boundaries they test.
        if (rect.contains(point))
            return true;
    }
    return false;
}

// Drops the flag that shadingRegion returns, so an empty result does not tell whether an
// inequality was present.
Region shadingOf(const MGraph& graph)
{
    Region region;
    graph.shadingRegion(IntPoint(0, 0), region);
    return region;
}

// --- Size and validity ------------------------------------------------------------------

TEST(MGraphTest, DrawableGraphsMeasureThePlotPlusMargins)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The last two numbers of a graph are height, then width, in inches. Row two is 4.5 * 1440 +
    // 500 = 6980 wide and 2 * 1440 + 500 = 3380 high, the 500 being a margin of 250 on both sides.
    // To be drawable, both ranges must run upwards and include 0, which may lie on the edge as in
    // 0..4, and both sizes must be positive and finite. Otherwise the size is 0 by 0.
    const struct {
        MGraph graph;
        IntPoint size;
    } cases[] = {
        {MGraph(), IntPoint(4820, 4820)},
        {MGraph(-10, 10, -2, 8, 2.0, 4.5), IntPoint(6980, 3380)},
        {MGraph(0, 4, -4, 0, 1.25, 1.0), IntPoint(1940, 2300)},
        {MGraph(1, 5, -5, 5, 3, 3), IntPoint(0, 0)},
        {MGraph(-5, -1, -5, 5, 3, 3), IntPoint(0, 0)},
        {MGraph(-5, 5, 2, 2, 3, 3), IntPoint(0, 0)},
        {MGraph(0, 0, -5, 5, 3, 3), IntPoint(0, 0)},
        {MGraph(5, -5, -5, 5, 3, 3), IntPoint(0, 0)},
        {MGraph(-5, 5, -5, 5, 3, 0), IntPoint(0, 0)},
        {MGraph(-5, 5, -5, 5, -1, 3), IntPoint(0, 0)},
        {MGraph(-5, 5, -5, 5, 3, inf), IntPoint(0, 0)},
        {MGraph(-5, 5, -5, 5, std::nan(""), 3), IntPoint(0, 0)},
    };
    for (const auto& c : cases) {
        MGraph graph(c.graph);
        MDrawContext context;
        // A position away from the origin, so that the checks below notice if drawing moves or
        // resets it.
        IntPoint position(100, -200);
        MExtent extent;
        graph.draw(extent, context, position, 1);
        EXPECT_EQ(extent, MExtent(c.size.x, c.size.y, c.size.y));
        EXPECT_EQ(position, IntPoint(100, -200));
        EXPECT_EQ(graph.drawGraph(context, position, 1), c.size);
        EXPECT_EQ(graph.isDrawable(), c.size.x > 0);
    }
}

TEST(MGraphTest, TickSpacingKeepsTicksApart)
{
    // The spacing grows until the ticks are far enough apart. Over 3 inches, 20 units still take a
    // spacing of 1, but 30 units take 2, which leaves 15 steps. 100 units take 5 and 200 take 10,
    // both giving 20 steps. The size counts too: 16 units over a single inch need 2.
    const struct {
        int64_t span;
        double inches;
        int64_t spacing;
    } cases[] = {
        {20, 3.0, 1},   {100, 3.0, 5},   {10, 3.0, 1},   {16, 1.0, 2},
        {40, 3.0, 2},   {1000, 3.0, 50}, {200, 3.0, 10}, {30, 3.0, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MGraph::tickSpacing(c.span, c.inches), c.spacing) << c.span << " over " << c.inches;
    // Absurd ranges end with a spacing of at least 1.
    EXPECT_GE(MGraph::tickSpacing(int64_t(1) << 40, 1e-9), 1);
    // An empty range gives 1 and not 0, which could not serve as a step or a divisor.
    EXPECT_EQ(MGraph::tickSpacing(0, 3.0), 1);
}

TEST(MGraphTest, LabelledTicksAreMultiplesOfTheLabelStep)
{
    constexpr int64_t kWidest = 1'000'000'000'000'000'000; // the spacing of a plot of almost no width
    // The label step is multiplier times spacing: 2 * 5 = 10 labels 10 and -10 but not 5. A step
    // of 4 * 1,000,000,000 no longer fits 32 bits, so the product needs a wider type, and
    // -2,000,000,000 is not a multiple of it. Zero is a multiple of whatever step is used.
    const struct {
        int64_t value;
        int64_t multiplier;
        int64_t spacing;
        bool labelled;
    } cases[] = {
        {10, 2, 5, true},
        {-10, 2, 5, true},
        {5, 2, 5, false},
        {0, 4, 5, true},
        {2'000'000'000, 2, 1'000'000'000, true},
        {-2'000'000'000, 4, 1'000'000'000, false},
        // Steps beyond 64 bits: only 0 is labelled.
        {0, int64_t(1) << MGraph::kMaxStepDoublings, kWidest, true},
        {INT32_MAX, int64_t(1) << MGraph::kMaxStepDoublings, kWidest, false},
        {INT32_MIN, int64_t(1) << MGraph::kMaxStepDoublings, kWidest, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MGraph::isLabelledTick(c.value, c.multiplier, c.spacing), c.labelled)
            << c.value << " by " << c.multiplier << " x " << c.spacing;
    }
}

TEST(MGraphTest, GridPenFollowsLineThicknessAndAnswerMode)
{
    // The width is 8 times the factor, rounded: 1.4 gives 11.2 and so 11. The main colour value is
    // divided by the factor, so thicker lines get darker: 130 / 1.4 gives 93 and 180 / 1.4 gives
    // 129. In answer mode the green and blue parts stay at 4.
    const struct {
        double factor;
        bool answer;
        int width;
        QColor colour;
    } cases[] = {
        {1.0, false, 8, QColor(130, 130, 130)}, {1.4, false, 11, QColor(93, 93, 93)},
        {2.0, false, 16, QColor(65, 65, 65)},   {1.0, true, 8, QColor(180, 4, 4)},
        {1.4, true, 11, QColor(129, 4, 4)},     {2.0, true, 16, QColor(90, 4, 4)},
    };
    for (const auto& c : cases) {
        // The factor has to be in place before gridPen is called, and the scope object must stay
        // alive until then.
        LineThicknessScope scope(c.factor);
        MGraph graph;
        graph.setAnswerMode(c.answer ? 1 : 0);
        const QPen pen = graph.gridPen();
        EXPECT_EQ(pen.width(), c.width) << c.factor;
        EXPECT_EQ(pen.color(), c.colour) << c.factor;
        EXPECT_EQ(pen.capStyle(), Qt::SquareCap);
        EXPECT_EQ(pen.joinStyle(), Qt::MiterJoin);
    }
}

TEST(MGraphTest, LabelFontIsTheSymbolFaceExceptForTheOnlineExport)
{
    // The export mode is shared state outside this test, and the loop leaves it switched on, so
    // the old value is put back at the end.
    const bool saved = onlineExportMode();
    for (const bool exporting : {false, true}) {
        setOnlineExportMode(exporting);
        const QFont font = graphLabelFont();
        EXPECT_EQ(font.family(), QString::fromLatin1(exporting ? kTimesFamily : kSymbolFamily));
        EXPECT_EQ(font.pixelSize(), 140);
        // The strategy is a set of flags, so only the bits of PreferQuality are compared and
        // others may be set.
        EXPECT_EQ(font.styleStrategy() & QFont::PreferQuality, QFont::PreferQuality);
    }
    setOnlineExportMode(saved);
}

// --- Regions ----------------------------------------------------------------------------

TEST(MGraphRegionTest, IntersectionKeepsOnlyOverlapsWithArea)
{
    // The wide rectangle of b spans x 5..25 and y 5..7, so it cuts a 5 by 2 piece from both
    // rectangles of a. The second one of b spans x 10..20 and merely touches them at x = 10 and x
    // = 20; such overlaps without area are dropped. The third one is out of reach.
    const Region a = {QRectF(0, 0, 10, 10), QRectF(20, 0, 10, 10)};
    const Region b = {QRectF(5, 5, 20, 2), QRectF(10, 0, 10, 10), QRectF(100, 100, 1, 1)};
    const Region expected = {QRectF(5, 5, 5, 2), QRectF(20, 5, 5, 2)};
    EXPECT_EQ(MGraph::intersectRectLists(a, b), expected);
    // An empty list means that nothing is covered, not that there is no restriction.
    EXPECT_TRUE(MGraph::intersectRectLists(a, Region()).isEmpty());

    Region copy = a;
    Region grown = copy;
    grown.append(QRectF(50, 50, 5, 5));
    EXPECT_EQ(copy, a) << "a copied region does not change when its source grows";
}

TEST(MGraphRegionTest, InequalitiesShadeOnlyWhereAllHold)
{
    // Together y < x and y > -x leave the wedge that opens to the right of the origin. The probe
    // (2, 2.8) fails the first condition and (2, -2.8) the second.
    MGraph graph;
    graph.addFunctionCopy(functionOf("x", RelationLess));
    graph.addFunctionCopy(functionOf("-x", RelationGreater));
    const struct {
        double x, y;
        bool inWedge;
        bool leftOfTwo;
    } probes[] = {
        {3.0, 0.0, true, false}, {4.5, 1.0, true, false}, {1.0, 0.2, true, true},
        {-3.0, 0.0, false, true}, {2.0, 2.8, false, false}, {2.0, -2.8, false, false},
        {-1.0, 4.0, false, true},
    };
    Region region;
    ASSERT_TRUE(graph.shadingRegion(IntPoint(0, 0), region));
    for (const auto& p : probes)
        EXPECT_EQ(covers(region, twipsOf(graph, p.x, p.y)), p.inWedge) << p.x << ", " << p.y;

    // A vertical line narrows the region like a curve does: with x < 2 added, just the probe (1,
    // 0.2) meets all three conditions.
    graph.addVerticalLineCopy(lineAt(2.0, RelationLess));
    region = shadingOf(graph);
    for (const auto& p : probes)
        EXPECT_EQ(covers(region, twipsOf(graph, p.x, p.y)), p.inWedge && p.leftOfTwo) << p.x << ", " << p.y;
}

TEST(MGraphRegionTest, CurvesLeavingThePlotShadeWholeColumnsOnTheirSide)
{
    // At x = 4 the curve x^2 is at 16, far above the plot's top of 5. The point (4, 4.8) is
    // therefore below it, shaded for less-than and not for greater-than. At x = 0.5 the curve is
    // at 0.25, so y = 2 lies above it.
    const struct {
        const char* function;
        int32_t relation;
        double x, y;
        bool shaded;
    } cases[] = {
        // x^2 leaves through the top: below it every column is shaded.
        {"x^2", RelationLess, 4.0, 4.8, true},
        {"x^2", RelationLess, 0.5, 2.0, false},
        {"x^2", RelationLess, 0.0, -3.0, true},
        {"x^2", RelationGreater, 0.0, 3.0, true},
        {"x^2", RelationGreater, 4.0, 4.8, false},
        // Below the plot: y > -10 holds everywhere, y < -10 nowhere.
        {"-10", RelationGreater, 0.0, 0.0, true},
        {"-10", RelationLess, 0.0, -4.9, false},
        // Where sqrt has no value nothing is shaded.
        {"sqrt(x)", RelationLess, -3.0, -3.0, false},
        {"sqrt(x)", RelationLess, 3.0, -3.0, true},
        {"sqrt(x)", RelationGreater, -3.0, 3.0, false},
        {"sqrt(x)", RelationGreater, 3.0, 3.0, true},
    };
    for (const auto& c : cases) {
        // Each row needs its own graph, because the inequalities of one graph are intersected with
        // each other.
        MGraph graph;
        graph.addFunctionCopy(functionOf(c.function, c.relation));
        EXPECT_EQ(covers(shadingOf(graph), twipsOf(graph, c.x, c.y)), c.shaded)
            << c.function << " " << c.relation << " at " << c.x << ", " << c.y;
    }
}

TEST(MGraphRegionTest, VerticalLinesShadeInsideThePlotOnly)
{
    // Serves just to convert the probes; its default window is the same as that of the graphs
    // under test.
    MGraph graph;
    // The corners are given as top left and bottom right with y running down to -4570, so the
    // height is negative until normalized() turns the rectangle round.
    const QRectF plot(QPointF(250, -250), QPointF(250 + 4320, -250 - 4320));
    // A line outside the plot still decides the shading: x < 7 covers the whole plot, x < -7 none
    // of it. Not-equal is shaded on the right like greater-than, although the line itself has no
    // single side.
    const struct {
        double x;
        int32_t relation;
        double probeX;
        bool shaded;
    } cases[] = {
        {1.0, RelationAtLeast, 3.0, true},  {1.0, RelationAtLeast, 0.0, false},
        {1.0, RelationGreater, 1.5, true},  {1.0, RelationAtMost, 0.5, true},
        {7.0, RelationLess, 4.9, true},     {-7.0, RelationLess, -4.9, false},
        {1.0, RelationNotEqual, 3.0, true}, {1.0, RelationNotEqual, -3.0, false},
    };
    for (const auto& c : cases) {
        MGraph lined;
        lined.addVerticalLineCopy(lineAt(c.x, c.relation));
        const Region region = shadingOf(lined);
        EXPECT_EQ(covers(region, twipsOf(graph, c.probeX, 1.0)), c.shaded) << c.x << " " << c.relation;
        // For x < 7 the half-plane reaches past the right edge, so its rectangles must be cut off
        // at 250 + 4320 = 4570.
        for (const QRectF& rect : region)
            EXPECT_TRUE(plot.normalized().contains(rect)) << "the shading stays inside the plot";
    }
}

TEST(MGraphRegionTest, PlainItemsShadeNothing)
{
    MGraph graph;
    graph.addFunctionCopy(functionOf("x"));
    graph.addVerticalLineCopy(lineAt(1.0));
    Region region;
    // The result reports whether the graph has an inequality, and the region where the
    // inequalities hold. Items without a relation count for neither.
    EXPECT_FALSE(graph.shadingRegion(IntPoint(0, 0), region));
    EXPECT_TRUE(region.isEmpty());

    // y > 10 lies wholly above the plot, which ends at 5. The flag turns true while the region
    // stays empty, so a caller can tell an inequality without solutions in view from a graph that
    // has none.
    graph.addFunctionCopy(functionOf("10", RelationGreater));
    EXPECT_TRUE(graph.shadingRegion(IntPoint(0, 0), region)) << "an inequality was met";
    EXPECT_TRUE(region.isEmpty()) << "but it holds nowhere in the plot";
}

// --- Items, copies and equality ---------------------------------------------------------

MGraph sampleGraph()
{
    // The x and y ranges differ, as do height and width, so exchanged fields show up in the copy
    // and record tests. The order of the functions matters too, since tests address the inequality
    // as functions()[0].
    MGraph graph(-10, 10, -6, 6, 2.0, 2.5);
    graph.addFunctionCopy(functionOf("2t+1", RelationLess));
    graph.addFunctionCopy(functionOf("x^2"));
    graph.addVerticalLineCopy(lineAt(-3.5, RelationAtLeast));
    graph.addPointCopy(pointOf("1", "-2"));
    graph.setShowGrid(false);
    return graph;
}

TEST(MGraphTest, CopiesAreDeepAndIndependent)
{
    MGraph original = sampleGraph();
    // Set before copying, so that the copy has to take over the mode and the changed shade colour.
    original.setAnswerMode(1);
    MGraph copy(original);
    EXPECT_EQ(copy.xMin(), -10);
    EXPECT_EQ(copy.yMax(), 6);
    EXPECT_EQ(copy.heightInches(), 2.0);
    EXPECT_EQ(copy.widthInches(), 2.5);
    EXPECT_FALSE(copy.showGrid());
    EXPECT_EQ(copy.answerMode(), 1);
    EXPECT_EQ(copy.shadeColor(), original.shadeColor());
    ASSERT_EQ(copy.functions().size(), 2u);
    // Different addresses show that the copy has items of its own instead of sharing them with the
    // original.
    EXPECT_NE(copy.functions()[0].get(), original.functions()[0].get());
    EXPECT_TRUE(copy == original);

    // Changing the original afterwards must not reach the copy, which keeps its single point.
    original.addPointCopy(pointOf("4", "4"));
    EXPECT_EQ(copy.points().size(), 1u);
    EXPECT_FALSE(copy == original);
}

TEST(MGraphTest, CopyFromTakesItemsAndShadingButKeepsTheWindow)
{
    MGraph answer = sampleGraph();
    // Changes the colours while the answer mode stays 0.
    answer.useAnswerColours();
    MGraph target(-2, 2, -2, 2, 1.0, 1.0);
    // This point must be gone after copyFrom: items are replaced, not added to. The equality check
    // below would fail if it were still there.
    target.addPointCopy(pointOf("9", "9"));
    target.copyFrom(answer);
    EXPECT_EQ(target.xMax(), 2);
    EXPECT_EQ(target.widthInches(), 1.0);
    EXPECT_TRUE(target.showGrid());
    EXPECT_EQ(target.answerMode(), 0);
    EXPECT_EQ(target.shadeColor(), answer.shadeColor());
    EXPECT_TRUE(target == answer);

    // Deleting the target's items before reading the source would leave nothing to copy here, as
    // both are the same object.
    target.copyFrom(target);
    EXPECT_TRUE(target == answer) << "copying from itself keeps the items";
}

TEST(MGraphTest, EqualityComparesItemsInAnyOrder)
{
    // Equality is about the items, not the window, the size or the order in which items were
    // added. Point (2/2, -2) equals (1, -2), and 2x+1 equals 2t+1 under the same relation.
    const MGraph base = sampleGraph();
    MGraph reordered(-1, 1, -1, 1, 1.0, 1.0);
    reordered.addPointCopy(pointOf("2/2", "-2"));
    // The base graph has at-least here. Vertical lines in two graphs are matched by position
    // alone, so the relation does not matter.
    reordered.addVerticalLineCopy(lineAt(-3.5, RelationLess));
    reordered.addFunctionCopy(functionOf("x*x"));
    reordered.addFunctionCopy(functionOf("2x+1", RelationLess));
    EXPECT_TRUE(reordered == base);
    EXPECT_TRUE(base == reordered);

    MGraph otherRelation(reordered);
    otherRelation.deleteFeatures();
    otherRelation.addPointCopy(pointOf("1", "-2"));
    otherRelation.addVerticalLineCopy(lineAt(-3.5));
    otherRelation.addFunctionCopy(functionOf("x^2"));
    // For functions the relation does count: at-most instead of less-than is enough to make the
    // graphs differ.
    otherRelation.addFunctionCopy(functionOf("2x+1", RelationAtMost));
    EXPECT_FALSE(otherRelation == base);

    // Both graphs have two functions, and each x^2 here is found in the base. The base's 2t+1 has
    // no partner here, though, so a search in one direction with equal counts would wrongly call
    // them equal.
    MGraph duplicated(base);
    duplicated.deleteFeatures();
    duplicated.addFunctionCopy(functionOf("x^2"));
    duplicated.addFunctionCopy(functionOf("x^2"));
    duplicated.addVerticalLineCopy(lineAt(-3.5));
    duplicated.addPointCopy(pointOf("1", "-2"));
    EXPECT_FALSE(duplicated == base) << "items are looked for both ways";
    EXPECT_FALSE(base == duplicated);

    MGraph extra(base);
    extra.addPointCopy(pointOf("0", "0"));
    EXPECT_FALSE(extra == base);
    // Colours do not take part in equality, so a recoloured answer still matches.
    MGraph recoloured(base);
    recoloured.useAnswerColours();
    EXPECT_TRUE(recoloured == base);
}

TEST(MGraphTest, AnswerModeRecoloursItemsOnce)
{
    MGraph graph = sampleGraph();
    graph.setAnswerMode(1);
    EXPECT_EQ(graph.answerMode(), 1);
    // With red in the low byte, 0xC8C8FF is a light red of 255, 200, 200. Functions, vertical
    // lines and points get three slightly different strong reds.
    EXPECT_EQ(graph.shadeColor(), 0xC8C8FF);
    EXPECT_EQ(graph.functions()[0]->color(), 0x0A0AFF);
    EXPECT_EQ(graph.verticalLines()[0]->color(), 0x0505F0);
    EXPECT_EQ(graph.points()[0]->color(), 0x0000FF);

    graph.setAnswerMode(0);
    EXPECT_EQ(graph.answerMode(), 0);
    EXPECT_EQ(graph.shadeColor(), 0xC8C8FF) << "switching off does not restore colours";

    // useAnswerColours applies the colours without switching the mode, so the mode cannot be used
    // to tell whether the items were recoloured.
    MGraph plain = sampleGraph();
    plain.useAnswerColours();
    EXPECT_EQ(plain.answerMode(), 0);
    EXPECT_EQ(plain.points()[0]->color(), 0x0000FF);
}

TEST(MGraphTest, LinearEquationsBecomeCurvesOrVerticalLines)
{
    MGraph graph;
    // The points (0, 4) and (2, 0) give y = 4 - 2x, which is 2 at x = 1, the value checked below.
    // The next pair shares x = 3 and has no slope, so it becomes a vertical line. A default
    // equation adds nothing, which is why both lists end up with one entry.
    graph.addLinearEquation(MLinearEquation(pair(0, 4), pair(2, 0)));
    graph.addLinearEquation(MLinearEquation(pair(3, 0), pair(3, 5)));
    graph.addLinearEquation(MLinearEquation());
    ASSERT_EQ(graph.functions().size(), 1u);
    ASSERT_EQ(graph.verticalLines().size(), 1u);

    const MGraphFunction& function = *graph.functions()[0];
    double y = 0;
    ASSERT_TRUE(function.valueAt(1.0, y));
    EXPECT_DOUBLE_EQ(y, 2.0);
    // Red is in the low byte, so this is a blue with the value 210.
    EXPECT_EQ(function.color(), 0xD20000);
    EXPECT_EQ(function.penWidth(), 25);
    EXPECT_EQ(function.style(), kSolid);
    EXPECT_EQ(function.relation(), kGraphRelationNone);

    const MVerticalLine& line = *graph.verticalLines()[0];
    EXPECT_DOUBLE_EQ(line.x(), 3.0);
    EXPECT_EQ(line.color(), 0xD20000);
    EXPECT_EQ(line.penWidth(), 25);
    EXPECT_EQ(line.relation(), kGraphRelationNone);
}

// --- Records ----------------------------------------------------------------------------

TEST(MGraphRecordTest, RoundTripsWithoutAnswerModeOrShading)
{
    MGraph original = sampleGraph();
    // The answer mode recolours items and shading. The items store their own colours, so these
    // come back, while the mode and the shade colour are not in the record and load as defaults.
    original.setAnswerMode(1);
    const QByteArray bytes = serializedBytes(original);

    QByteArray data(bytes);
    CArchive ar(&data, CArchive::Load);
    MGraph loaded;
    loaded.serialize(ar);
    EXPECT_EQ(ar.bytesLeft(), 0);
    EXPECT_TRUE(loaded == original);
    EXPECT_EQ(loaded.xMin(), -10);
    EXPECT_EQ(loaded.yMin(), -6);
    EXPECT_EQ(loaded.heightInches(), 2.0);
    EXPECT_EQ(loaded.widthInches(), 2.5);
    EXPECT_FALSE(loaded.showGrid());
    EXPECT_TRUE(loaded.showScaleLabels());
    EXPECT_EQ(loaded.answerMode(), 0);
    EXPECT_EQ(loaded.shadeColor(), MGraph::kDefaultShadeColor);
    EXPECT_EQ(loaded.functions()[0]->color(), 0x0A0AFF) << "the items keep the colours they were saved with";
    // Storing the loaded graph again must give the same bytes, which also covers fields not
    // checked one by one above.
    EXPECT_BYTES_EQ(serializedBytes(loaded), bytes);

    const QByteArray head = storeToBytes([](CArchive& a) {
        // The record opens with the schema, the window as xMin, xMax, yMin, yMax, then height and
        // width in inches, the grid flag, the scale label flag and the number of functions.
        // Reordering these writes would make saved graphs unreadable.
        a.writeInt(1);
        for (int v : {-10, 10, -6, 6})
            a.writeInt(v);
        a.writeDouble(2.0);
        a.writeDouble(2.5);
        a.writeInt(0);
        a.writeInt(1);
        a.writeCount(2);
    });
    EXPECT_BYTES_EQ(bytes.left(head.size()), head);
}

TEST(MGraphRecordTest, RefusesNewerSchemasWrongClassesAndDamagedRecords)
{
    MGraph original = sampleGraph();
    const QByteArray bytes = serializedBytes(original);

    QByteArray newer(bytes);
    // The low byte of the schema word comes first, so this turns schema 1 into 2.
    newer[0] = 2;
    {
        CArchive ar(&newer, CArchive::Load);
        MGraph graph;
        EXPECT_THROW(graph.serialize(ar), MLoadingFutureVersionException);
    }

    // A number-line mark where a curve belongs.
    MInterval interval(1, 0.0, 1.0, 1);
    QByteArray wrongClass = storeToBytes([&](CArchive& a) {
        // Everything up to the object is a valid start of a record, so the refusal can come just
        // from the class of the object.
        a.writeInt(1);
        for (int v : {-5, 5, -5, 5})
            a.writeInt(v);
        a.writeDouble(3.0);
        a.writeDouble(3.0);
        a.writeInt(1);
        a.writeInt(1);
        a.writeCount(1);
        a.writeObject(&interval);
        a.writeCount(0);
        a.writeCount(0);
    });
    // The truncated record breaks off 3 bytes before its end, after most items have been read. The
    // huge count follows the first 44 bytes: the schema (4), four window values (16), two sizes
    // (16) and two flags (8), so it takes the place of the number of functions.
    const struct {
        const char* what;
        QByteArray data;
    } damaged[] = {
        {"wrong class", wrongClass},
        {"truncated", bytes.left(bytes.size() - 3)},
        {"huge count", bytes.left(44) + bytesOf({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F})},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.what);
        QByteArray data(d.data);
        CArchive ar(&data, CArchive::Load);
        MGraph graph = sampleGraph();
        // Gives the graph a second point, so its contents differ from those of the truncated
        // record, which holds one.
        graph.addPointCopy(pointOf("7", "7"));
        MGraph before(graph);
        EXPECT_THROW(graph.serialize(ar), MArchiveException);
        EXPECT_TRUE(graph == before);
        // Equality ignores the window, so it is checked apart. The wrong class record carries an
        // xMin of -5 where this graph has -10, so a window stored before the failure would show.
        EXPECT_EQ(graph.xMin(), before.xMin());
        EXPECT_EQ(graph.points().size(), 2u) << "a failed load leaves the graph as it was";
    }
}

TEST(MGraphRecordTest, ClassRecordMakesDefaultGraphs)
{
    const CRuntimeClass* record = findRuntimeClass("MGraph");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->baseClassName(), CString("CObject"));
    EXPECT_EQ(record->schema(), 1);
    // The record hands out a new object through the base class, and the caller has to delete it;
    // the dynamic_cast then confirms its real class.
    std::unique_ptr<CObject> object(record->createObject());
    auto* graph = dynamic_cast<MGraph*>(object.get());
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->boxSize(), IntPoint(4820, 4820));
    EXPECT_EQ(graph->shadeColor(), MGraph::kDefaultShadeColor);
}

// --- Drawing ----------------------------------------------------------------------------

QImage rendered(MGraph& graph)
{
    const IntPoint size = graph.boxSize();
    // A graph that cannot be drawn has a box of 0 by 0. The lower limit of 1500 twips still gives
    // an image to look at, so that stray ink can be found.
    return renderTwips(std::max(size.x, 1500), std::max(size.y, 1500), [&](MDrawContext& context) {
        IntPoint position(0, 0);
        MExtent extent;
        graph.draw(extent, context, position, 0);
        EXPECT_EQ(position, IntPoint(0, 0)) << "drawing does not move the position";
    });
}

// A few pixels around a graph point.
QRect around(const MGraph& graph, double x, double y, int half = 2)
{
    const QPoint centre = [&] {
        const QPointF t = twipsOf(graph, x, y);
        return pixelOf(t.x(), t.y());
    }();
    // A QRect built from two corners includes both, so a half of 2 gives 5 by 5 = 25 pixels, the
    // full count used by the shading test.
    return QRect(centre - QPoint(half, half), centre + QPoint(half, half));
}

// Without grid and labels, a small square away from the axes holds just the ink of the items under
// test. The axes themselves are still drawn.
MGraph bareGraph()
{
    MGraph graph;
    graph.setShowGrid(false);
    graph.setShowScaleLabels(false);
    return graph;
}

TEST(MGraphDrawTest, ShadingFillsTheSolutionRegionOnly)
{
    MGraph graph = bareGraph();
    graph.addFunctionCopy(functionOf("x", RelationLess));
    graph.addFunctionCopy(functionOf("-x", RelationGreater));
    const QImage image = rendered(graph);
    const auto shade = near(QColor(220, 220, 220));
    // A count of 25 means that the whole square is shaded. The probes are kept away from both
    // boundary lines and the axes, whose ink would lower the count.
    EXPECT_EQ(countPixels(image, around(graph, 3.5, 0.5), shade), 25);
    EXPECT_EQ(countPixels(image, around(graph, 4.5, -2.5), shade), 25);
    EXPECT_EQ(inkIn(image, around(graph, -3.5, 0.5)), 0);
    EXPECT_EQ(inkIn(image, around(graph, 1.5, 3.5)), 0);
}

TEST(MGraphDrawTest, ItemsAreDrawnInTheirColours)
{
    // Item colours have red in the low byte, so 0xC80000 is looked for as blue and 0x0000C8 as
    // red.
    MGraph graph = bareGraph();
    graph.addFunctionCopy(functionOf("3", kGraphRelationNone, 0x00C800));
    graph.addVerticalLineCopy(MVerticalLine(-2.0, 0xC80000, 30, kSolid, kGraphRelationNone));
    graph.addVerticalLineCopy(MVerticalLine(7.0, 0xC80000, 30, kSolid, kGraphRelationNone));
    graph.addPointCopy(pointOf("2", "-3", 0x0000C8));
    // The x of this point has no value. The other items must still appear with it in the list.
    graph.addPointCopy(pointOf("1/0", "1"));
    const QImage image = rendered(graph);

    EXPECT_GT(countPixels(image, around(graph, -3.7, 3.0), near(QColor(0, 200, 0))), 0);
    EXPECT_GT(countPixels(image, around(graph, -2.0, -4.0), near(QColor(0, 0, 200))), 0);
    EXPECT_GT(countPixels(image, around(graph, 2.0, -3.0, 1), near(QColor(200, 0, 0))), 0);
    // The line outside the x range is not drawn: nothing blue right of the plot.
    const QPointF plotEnd = twipsOf(graph, 5.0, 5.0);
    // Covers the right margin over the full height of the box, starting 60 twips beyond the plot
    // so that the ink of its edge is not counted.
    const QRect rightMargin = pixelsOf(plotEnd.x() + 60, 0, graph.boxSize().x, -graph.boxSize().y);
    EXPECT_EQ(countPixels(image, rightMargin, near(QColor(0, 0, 200))), 0);
}

TEST(MGraphDrawTest, GridAndAxesTakeTheAnswerColours)
{
    // The last row switches the grid off: the grid colour must then be missing at x = 1 while the
    // axis is still there.
    const struct {
        bool grid;
        int answer;
        QColor gridColour;
        QColor axisColour;
    } cases[] = {
        {true, 0, QColor(130, 130, 130), QColor(0, 0, 0)},
        {true, 1, QColor(180, 4, 4), QColor(240, 10, 10)},
        {false, 0, QColor(130, 130, 130), QColor(0, 0, 0)},
    };
    for (const auto& c : cases) {
        MGraph graph = bareGraph();
        graph.setShowGrid(c.grid);
        graph.setAnswerMode(c.answer);
        const QImage image = rendered(graph);
        // The grid line x = 1 between the ticks, and the y axis.
        const int gridInk = countPixels(image, around(graph, 1.0, 3.5), near(c.gridColour, 30, 60));
        EXPECT_EQ(gridInk > 0, c.grid) << c.answer;
        EXPECT_GT(countPixels(image, around(graph, 0.0, 3.5), near(c.axisColour, 30, 60)), 0) << c.answer;
    }
}

TEST(MGraphDrawTest, UndrawableGraphsLeaveNoInk)
{
    MGraph graph(1, 5, -5, 5, 3.0, 3.0);
    // An inequality would fill a large area if the graph were drawn, so even a partial drawing
    // would leave ink.
    graph.addFunctionCopy(functionOf("x", RelationLess));
    const QImage image = rendered(graph);
    EXPECT_EQ(inkIn(image, image.rect()), 0);
}

TEST(MGraphDrawTest, ScaleLabelOfZeroIsDrawnBelowTheXAxisOnly)
{
    MGraph graph;
    graph.setShowGrid(false);
    const QImage image = rendered(graph);
    // In the default graph the origin is at (2410, -2410) twips. The larger y is higher up, so
    // subtracting from y moves below the x axis and adding moves above it.
    const QPointF origin = twipsOf(graph, 0, 0);
    // The x label of 0 sits left of the y axis, under the x axis.
    const QRect underLeft = pixelsOf(origin.x() - 200, origin.y() - 40, origin.x() - 30, origin.y() - 250);
    EXPECT_GT(inkIn(image, underLeft), 0);
    // Where a y label of 0 would sit, centred on the x axis left of the y
    // axis, only its upper half is clear of the x axis and the x labels.
    const QRect aboveLeft = pixelsOf(origin.x() - 200, origin.y() + 30, origin.x() - 60, origin.y() + 80);
    EXPECT_EQ(inkIn(image, aboveLeft), 0);
    // The label of 1 on the y axis is there.
    const QPointF one = twipsOf(graph, 0, 1);
    // One unit is 432 twips, so the tick of 1 lies well clear of the x axis and its labels. The
    // area reaches 60 twips above and below the tick and stops 40 short of the y axis, which keeps
    // the axis line out of the count.
    const QRect yOne = pixelsOf(one.x() - 200, one.y() + 60, one.x() - 40, one.y() - 60);
    EXPECT_GT(inkIn(image, yOne), 0);
}

// The x numbers hang centred on the grid line of their tick, and a
// vertical line item at a tick runs through its number too. Between the
// top of a number's box and the top of its digits only a line can leave
// ink; drawn on white, that band stays white.
TEST(MGraphDrawTest, NoLineRunsThroughTheXNumbers)
{
    constexpr double kZoom = 4.0;
    // The band examined is just 14 twips high, so the graph is drawn enlarged to give it enough
    // pixels. This factor must match the zoom set on the context, or the band would be looked for
    // in the wrong place.
    constexpr double kTwipsPerZoomedPixel = kTwipsPerPixel / kZoom;
    // The numbers' tops lie 20 twips below the axis; their digits start
    // about 30 twips lower.
    constexpr double kBandTop = -26;
    constexpr double kBandBottom = -40;

    MGraph graph;
    // The number 3 then has both a grid line and an item line at its tick, while the others have
    // the grid line alone.
    graph.addVerticalLineCopy(lineAt(3.0));
    const IntPoint size = graph.boxSize();
    QImage image(int(size.x / kTwipsPerZoomedPixel) + 1, int(size.y / kTwipsPerZoomedPixel) + 1,
                 QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The context exists just inside this block, so drawing is finished before the pixels are
        // read.
        MDrawContext context(&image);
        context.setZoom(0, kZoom);
        IntPoint position(0, 0);
        MExtent extent;
        graph.draw(extent, context, position, 0);
    }
    // Zero is left out: the y axis runs at x = 0.
    for (const double x : {-4.0, -2.0, 1.0, 2.0, 3.0, 4.0}) {
        const QPointF tick = twipsOf(graph, x, 0);
        // The band reaches 15 twips to either side of the tick, where a vertical line would pass.
        // Image rows count downwards while twips grow upwards, hence the minus sign on y.
        const QRect band(QPoint(int((tick.x() - 15) / kTwipsPerZoomedPixel),
                                int(-(tick.y() + kBandTop) / kTwipsPerZoomedPixel)),
                         QPoint(int((tick.x() + 15) / kTwipsPerZoomedPixel),
                                int(-(tick.y() + kBandBottom) / kTwipsPerZoomedPixel)));
        const int lineInk = countPixels(image, band, [](QRgb pixel) {
            // The smallest channel decides, so a pure blue line counts as ink although its blue
            // part is 255. Values from 235 up pass as white, which tolerates faint smoothing at
            // the edges.
            return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 235;
        });
        EXPECT_EQ(lineInk, 0) << "a line shows through the number of " << x;
    }
}

} // namespace
