// The vector-diagram figures: their scale, the components' corner by the
// quarter, the label sides, and the layouts the parallelogram and
// head-to-tail figures reject (and the others never do).

#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleLineSegment.h"
#include "questiontypes/vectors/VectorDiagramFigures.h"

#include <gtest/gtest.h>

#include <cmath>

// Named: the suite's sources share one unity build.
namespace vectordiagramfigurestest {

namespace figures = vectordiagramfigures;
using figures::Input;

// Builds a vector from a length and an angle in degrees, counted counter-clockwise from the
// positive x axis: polar(10, 90) is about (0, 10).
MVector polar(double length, double degrees)
{
    const double r = degrees * M_PI / 180.0;
    return MVector(length * std::cos(r), length * std::sin(r));
}

// atan2 returns a negative angle below the x axis, which is moved into 0 to 360: (0, -1) gives -90
// and then 270. The inputs of the figures use this form.
double angleOf(const MVector& v)
{
    double a = std::atan2(v.y, v.x) * 180.0 / M_PI;
    return a < 0 ? a + 360.0 : a;
}

// Fills what the two-vector figures need, with the resultant as the plain sum. The angles are
// stored next to the vectors, so a test that changes a vector must update its angle and the
// resultant too. For three vectors the caller sets vector3, angle3 and the new resultant itself.
Input twoVectors(const MVector& a, const MVector& b)
{
    Input in;
    in.vector1 = a;
    in.vector2 = b;
    in.resultant = MVector(a.x + b.x, a.y + b.y);
    in.name1 = MExpression::vectorVariable(CString("a"));
    in.name2 = MExpression::vectorVariable(CString("b"));
    in.name3 = MExpression::vectorVariable(CString("c"));
    in.angle1 = angleOf(a);
    in.angle2 = angleOf(b);
    return in;
}

// The arrows of a figure, in the order they were added.
std::vector<MLineSegment*> arrows(const MShape& shape)
{
    // The pointers still belong to the shape, so they may be used only while it lives. Elements
    // that are not arrows are skipped, which makes the index an arrow number and not an element
    // number.
    std::vector<MLineSegment*> out;
    for (int i = 0; i < shape.elementCount(); ++i) {
        if (auto* arrow = dynamic_cast<MLineSegment*>(shape.elementAt(i)))
            out.push_back(arrow);
    }
    return out;
}

// Measures the laid-out arrow, not the drawn one, whose end is moved by the arrowhead and would
// miss an exact length.
double lengthOf(const figures::Arrow& arrow)
{
    return std::hypot(arrow.to.x - arrow.from.x, arrow.to.y - arrow.from.y);
}

bool near(const MPoint& p, double x, double y)
{
    return std::fabs(p.x - x) < 1e-6 && std::fabs(p.y - y) < 1e-6;
}

// Whether the arrow's one label lies on the left of its direction.
bool labelOnLeft(const MLineSegment& arrow)
{
    // An arrow with no label or several fails the test here; the empty check keeps front() from
    // being called on an empty list.
    const QList<MLabel*> labels = arrow.labelList();
    EXPECT_EQ(labels.size(), 1);
    return !labels.isEmpty() && arrow.isOnLeft(labels.front()->anchor());
}

bool dashed(const MLineSegment& arrow)
{
    return arrow.segment()->style().penStyle() == MElementStyle::completePenStyle(1);
}

// The laid-out arrows agree with the drawn ones: same count, same tails,
// the heads where the arrowhead leaves them.
void expectDrawnAsLaidOut(const figures::Figure& figure)
{
    // An ASSERT in a helper only leaves the helper, so the calling test goes on. The count must be
    // checked first because the loop indexes both lists together.
    const auto drawn = arrows(*figure.shape);
    ASSERT_EQ(drawn.size(), figure.arrows.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_TRUE(near(drawn[i]->startPoint(), figure.arrows[i].from.x, figure.arrows[i].from.y));
        EXPECT_EQ(dashed(*drawn[i]), figure.arrows[i].dashed);
        const MPoint end = drawn[i]->endPoint();
        // Tails must match within 1e-6, but a head may be up to 60 off, under 4 percent of the
        // longest arrow.
        EXPECT_LT(std::hypot(end.x - figure.arrows[i].to.x, end.y - figure.arrows[i].to.y), 60.0);
    }
}

// The scale comes from the longer of the two given vectors and not from their sum. In the first
// row the lengths are 5 and 13, so the factor is 1600 / 13, about 123, and the first arrow comes
// out about 615 long.
TEST(VectorDiagramFiguresTest, TheLongestScaledVectorOfEveryFigureIs1600Long)
{
    struct Row
    {
        MVector a;
        MVector b;
    };
    const Row rows[] = {{MVector(3, 4), MVector(-12, 5)}, {MVector(-20, 1), MVector(2, -7)},
                        {MVector(1, 1), MVector(1, -1)}};
    for (const Row& row : rows) {
        const Input in = twoVectors(row.a, row.b);
        const double longer = std::max(row.a.length(), row.b.length());
        const figures::Figure triangle = figures::triangleFigure(in);
        expectDrawnAsLaidOut(triangle);
        ASSERT_EQ(triangle.arrows.size(), 3u);
        // The maximum is taken over the first two arrows because either may be the longer one; the
        // sum is left out.
        EXPECT_NEAR(std::max(lengthOf(triangle.arrows[0]), lengthOf(triangle.arrows[1])), figures::kLongestArrow, 1e-6);
        // Head to tail: the second starts at the first's head, the sum
        // closes the triangle.
        EXPECT_TRUE(near(triangle.arrows[1].from, triangle.arrows[0].to.x, triangle.arrows[0].to.y));
        EXPECT_TRUE(near(triangle.arrows[2].to, triangle.arrows[1].to.x, triangle.arrows[1].to.y));
        const figures::Figure parallelogram = figures::parallelogramFigure(in);
        expectDrawnAsLaidOut(parallelogram);
        ASSERT_EQ(parallelogram.arrows.size(), 5u);
        EXPECT_NEAR(std::max(lengthOf(parallelogram.arrows[0]), lengthOf(parallelogram.arrows[1])),
                    figures::kLongestArrow, 1e-6);
        // The diagonal keeps the sides' scale, longer or shorter.
        EXPECT_NEAR(lengthOf(parallelogram.arrows[2]), figures::kLongestArrow * in.resultant.length() / longer, 1e-6);
        MExpression x, y;
        const figures::Figure components = figures::componentsFigure(in, x, y);
        expectDrawnAsLaidOut(components);
        ASSERT_EQ(components.arrows.size(), 3u);
        // Only the first vector sets this scale. In the first row it is the shorter of the two, 5
        // against 13, and is still drawn at full length.
        EXPECT_NEAR(lengthOf(components.arrows[0]), figures::kLongestArrow, 1e-6);
    }
    // Three vectors: the resultant takes part in the scale.
    Input in = twoVectors(MVector(5, 1), MVector(4, 2));
    in.vector3 = MVector(6, -1);
    // (5, 1) + (4, 2) + (6, -1) is (15, 2), about 15.1 long and longer than any of the three, so
    // here the resultant itself gets the 1600.
    in.resultant = MVector(15, 2);
    in.angle3 = angleOf(in.vector3);
    const figures::Figure chain = figures::threeVectorFigure(in);
    expectDrawnAsLaidOut(chain);
    ASSERT_EQ(chain.arrows.size(), 4u);
    EXPECT_NEAR(lengthOf(chain.arrows[3]), figures::kLongestArrow, 1e-6);
    EXPECT_TRUE(near(chain.arrows[3].to, chain.arrows[2].to.x, chain.arrows[2].to.y));
}

// Two vectors of length 10 that are 50 degrees apart sum to about 18.1. At 160 units per unit
// length the diagonal is about 2900, above the 2600 asked for.
TEST(VectorDiagramFiguresTest, AParallelogramDiagonalLongerThanBothSidesIsDrawnLongerThan1600)
{
    const figures::Figure figure = figures::parallelogramFigure(twoVectors(MVector(10, 0), polar(10, 50)));
    const auto drawn = arrows(*figure.shape);
    EXPECT_GT(lengthOf(figure.arrows[2]), figures::kLongestArrow + 1000.0);
    // Arrows 3 and 4 are the sides that complete the parallelogram; they are dashed to set them
    // apart from the given vectors.
    EXPECT_TRUE(dashed(*drawn[3]));
    EXPECT_TRUE(dashed(*drawn[4]));
    EXPECT_FALSE(dashed(*drawn[0]));
}

// The corner is where the two components meet. For 40 degrees the tip is near (1226, 1028) and the
// corner is below it on the x axis; for 120 degrees the tip is near (-800, 1386) and the corner is
// beside it on the y axis. The angles 85 and 175 show that the side of the y axis decides, not
// which component is longer.
TEST(VectorDiagramFiguresTest, TheComponentFromTheOriginIsHorizontalToTheRightAndVerticalToTheLeft)
{
    struct Row
    {
        double degrees;
        bool horizontalFirst;
    };
    const Row rows[] = {{40, true}, {300, true}, {120, false}, {200, false}, {85, true}, {175, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.degrees);
        // The second vector is only a filler, since this figure shows the first vector and its
        // components.
        Input in = twoVectors(polar(30, row.degrees), MVector(1, 0));
        in.angle1 = row.degrees;
        MExpression name2, name3;
        const figures::Figure figure = figures::componentsFigure(in, name2, name3);
        EXPECT_FALSE(figure.rejected);
        const auto drawn = arrows(*figure.shape);
        ASSERT_EQ(drawn.size(), 3u);
        // The ends are read from the inner segment, since the arrow's own endPoint() is affected
        // by the arrowhead. Arrow 2 runs from the origin to the corner and arrow 1 from the corner
        // to the tip.
        const MPoint tip = drawn[0]->segment()->point2();
        const MPoint corner = drawn[2]->segment()->point2();
        EXPECT_TRUE(near(drawn[2]->segment()->point1(), 0, 0));
        EXPECT_TRUE(near(drawn[1]->segment()->point1(), corner.x, corner.y));
        EXPECT_TRUE(near(drawn[1]->segment()->point2(), tip.x, tip.y));
        if (row.horizontalFirst)
            EXPECT_TRUE(near(corner, tip.x, 0));
        else
            EXPECT_TRUE(near(corner, 0, tip.y));
        // The horizontal component is always x, the vertical one y.
        CString second, third;
        name2.toText(second);
        name3.toText(third);
        // name2 belongs to arrow 1 and name3 to arrow 2, so the names swap with the corner: with
        // the horizontal component first, arrow 2 is x and arrow 1 is y.
        EXPECT_EQ(std::string(second.c_str()), row.horizontalFirst ? "y" : "x");
        EXPECT_EQ(std::string(third.c_str()), row.horizontalFirst ? "x" : "y");
        EXPECT_TRUE(dashed(*drawn[1]));
        EXPECT_TRUE(dashed(*drawn[2]));
        // Every label outside the right triangle: away from the third vertex.
        const QList<MLabel*> labels = figure.shape->labelList();
        ASSERT_EQ(labels.size(), 3);
        EXPECT_NE(labelOnLeft(*drawn[0]), drawn[0]->isOnLeft(corner));
        EXPECT_NE(labelOnLeft(*drawn[1]), drawn[1]->isOnLeft(MPoint(0, 0)));
        EXPECT_NE(labelOnLeft(*drawn[2]), drawn[2]->isOnLeft(tip));
    }
}

// The question is whether the shorter turn from alpha to beta runs clockwise. From 60 to 250 it is
// 170 degrees clockwise through zero, so true; from 60 to 230 it would be 190, so false. An exact
// half turn, 300 to 120, is expected to be true.
TEST(VectorDiagramFiguresTest, TheClockwiseTestLooksLessThanAHalfTurnClockwise)
{
    struct Row
    {
        double alpha;
        double beta;
        bool clockwise;
    };
    const Row rows[] = {{60, 30, true},   {60, 100, false}, {60, 250, true},  {60, 230, false},
                        {300, 200, true}, {300, 350, false}, {300, 120, true}, {300, 100, false},
                        {170, 10, true},  {200, 10, false}};
    for (const Row& row : rows)
        EXPECT_EQ(figures::clockwise(row.alpha, row.beta), row.clockwise) << row.alpha << " " << row.beta;
}

TEST(VectorDiagramFiguresTest, TriangleLabelsGoOutsideTheTriangle)
{
    struct Row
    {
        double first;
        double second;
    };
    // Clockwise and counter-clockwise turns from every quarter.
    const Row rows[] = {{60, 30}, {30, 80}, {150, 100}, {100, 200}, {250, 200}, {200, 300}, {320, 280}, {280, 20}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.first << " " << row.second);
        const Input in = twoVectors(polar(10, row.first), polar(8, row.second));
        const figures::Figure figure = figures::triangleFigure(in);
        const auto drawn = arrows(*figure.shape);
        ASSERT_EQ(drawn.size(), 3u);
        const MPoint p1 = drawn[0]->segment()->point2();
        const MPoint p2 = drawn[1]->segment()->point2();
        // Each arrow is tested against the one corner of the triangle that it does not touch; the
        // label has to lie on the opposite side.
        EXPECT_NE(labelOnLeft(*drawn[0]), drawn[0]->isOnLeft(p2));
        EXPECT_NE(labelOnLeft(*drawn[1]), drawn[1]->isOnLeft(MPoint(0, 0)));
        EXPECT_NE(labelOnLeft(*drawn[2]), drawn[2]->isOnLeft(p1));
        const bool turnsClockwise = figures::clockwise(in.angle1, in.angle2);
        // Ties the sides to the turn. From 60 to 30 degrees the path bends right, so the triangle
        // lies to the right of the first arrow and its label goes left. The resultant sees the
        // same triangle on its left, so its label goes right.
        EXPECT_EQ(labelOnLeft(*drawn[0]), turnsClockwise);
        EXPECT_EQ(labelOnLeft(*drawn[2]), !turnsClockwise);
    }
}

// There are two reasons to reject: directions too close together, and labels that collide. A
// difference of 30 or 34 degrees is too close in either order, while 35 is not. A row marked false
// is not necessarily accepted, because the label test still decides it.
TEST(VectorDiagramFiguresTest, ParallelogramsOfVectorsCloseInDirectionOrWithCrowdedLabelsAreRejected)
{
    struct Row
    {
        double first;
        double second;
        bool tooClose;
    };
    const Row rows[] = {{10, 40, true}, {40, 10, true}, {10, 45, false}, {350, 10, false}, {100, 134, true},
                        {100, 170, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.first << " " << row.second);
        const Input in = twoVectors(polar(12, row.first), polar(9, row.second));
        const figures::Figure figure = figures::parallelogramFigure(in);
        if (row.tooClose)
            EXPECT_TRUE(figure.rejected);
        else
            EXPECT_EQ(figure.rejected, figure.shape->labelsCollide(0, false));
        // The figure is complete all the same.
        EXPECT_EQ(arrows(*figure.shape).size(), 5u);
        // Three labels serve five arrows, so the two closing sides have none.
        EXPECT_EQ(figure.shape->labelList().size(), 3);
    }
}

// Each pair appears in both orders, so a label side tied to the order of the arguments would fail.
// The 350 and 60 pair spans the positive x axis, where comparing the plain numbers gives the wrong
// turn.
TEST(VectorDiagramFiguresTest, GivenParallelogramLabelsLieAwayFromTheOtherVector)
{
    for (const auto& [first, second] : {std::pair{20.0, 110.0}, {110.0, 20.0}, {200.0, 300.0}, {300.0, 200.0},
                                        {350.0, 60.0}, {60.0, 350.0}}) {
        SCOPED_TRACE(testing::Message() << first << " " << second);
        const Input in = twoVectors(polar(12, first), polar(10, second));
        // The shape is kept in a local because the arrows point into it, while the returned Figure
        // is gone at the end of this statement.
        const auto shape = figures::parallelogramFigure(in).shape;
        const auto drawn = arrows(*shape);
        EXPECT_NE(labelOnLeft(*drawn[0]), drawn[0]->isOnLeft(drawn[1]->segment()->point2()));
        EXPECT_NE(labelOnLeft(*drawn[1]), drawn[1]->isOnLeft(drawn[0]->segment()->point2()));
    }
}

// At 80 units per unit length the second arrow is only about 29 long beside one of 1600, which
// leaves no room for its label.
TEST(VectorDiagramFiguresTest, TheHeadToTailFigureRejectsCollidingLabelsAndTheTriangleDoesNot)
{
    // A second vector so short that its label lands on the others.
    const Input in = twoVectors(MVector(20, 0), MVector(0.2, 0.3));
    const figures::Figure triangle = figures::triangleFigure(in);
    // The collision is asserted first; without it, an accepted triangle would say nothing about
    // how collisions are treated.
    ASSERT_TRUE(triangle.shape->labelsCollide(0, false));
    EXPECT_FALSE(triangle.rejected);
    Input three = in;
    three.vector3 = MVector(0.1, 0.2);
    three.resultant = MVector(20.3, 0.5);
    three.angle3 = angleOf(three.vector3);
    const figures::Figure chain = figures::threeVectorFigure(three);
    ASSERT_TRUE(chain.shape->labelsCollide(0, false));
    EXPECT_TRUE(chain.rejected);
    // A roomy chain passes.
    Input roomy = twoVectors(MVector(10, 2), MVector(3, 9));
    roomy.vector3 = MVector(-8, 3);
    // (10, 2) + (3, 9) + (-8, 3) is (5, 14). The check below compares the rejection with the label
    // test, so it holds whichever way that test comes out.
    roomy.resultant = MVector(5, 14);
    roomy.angle3 = angleOf(roomy.vector3);
    const figures::Figure open = figures::threeVectorFigure(roomy);
    EXPECT_EQ(open.rejected, open.shape->labelsCollide(0, false));
}

} // namespace vectordiagramfigurestest
