/*
 * Checks the vector maths, drawing and random helpers with small integer vectors whose results can
 * be worked out by hand. Three helpers at the top build a vector from two integers, turn an
 * expression into text and evaluate it to a double, and the tests compare their results with
 * numbers or with a second expression. The tests share no state except the thread's random
 * generator, which the last one seeds itself before it counts draws.
 */
#include "core/AngleUtilities.h"
#include "core/RandomHelpers.h"
#include "geometry/MLineSegment.h"
#include "geometry/MShape.h"
#include "math/display/MExpVector2D.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MVector.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/vectors/VectorServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

// What the vector question types rely on of the engine: these fail when a
// shared service changes under them.
namespace vectorservicestest {

MExpVector2D vectorServicesOf(int x, int y)
{
    return MExpVector2D(MExpression(x), MExpression(y));
}

QString vectorServicesText(MExpression e)
{
    CString out;
    e.typedText(out);
    return out.toQString();
}

double vectorServicesValue(const MExpression& e)
{
    // Starting from NaN makes a failed evaluation fail the caller's EXPECT_NEAR too, since NaN is
    // near no number.
    double v = std::nan("");
    EXPECT_TRUE(e.evaluate(&v));
    return v;
}

TEST(VectorServicesTest, EqualVectorsHashAlikeAndDifferentOnesApart)
{
    EXPECT_EQ(vectorServicesOf(3, -4).hash(), vectorServicesOf(3, -4).hash());
    // Swapped components and, below, a single changed sign must both alter the hash, so it has to
    // depend on order and on sign.
    EXPECT_NE(vectorServicesOf(3, -4).hash(), vectorServicesOf(-4, 3).hash());
    EXPECT_NE(vectorServicesOf(3, -4).hash(), vectorServicesOf(3, 4).hash());
}

TEST(VectorServicesTest, MagnitudeIsTheRootOfTheSquaredComponents)
{
    struct Case
    {
        int x, y;
    };
    // The cases cover whole results (5 and 13), an irrational one (the root of 2) and a negative
    // component beside a zero, where the magnitude is 7.
    for (const Case c : {Case{3, 4}, Case{-5, 12}, Case{1, 1}, Case{-7, 0}}) {
        EXPECT_NEAR(vectorServicesValue(vectorServicesOf(c.x, c.y).magnitude()), std::hypot(c.x, c.y), 1e-9)
            << c.x << "," << c.y;
    }
}

TEST(VectorServicesTest, DirectionAngleIsInOneTurnRoundedToHundredths)
{
    struct Case
    {
        int x, y;
        const char* shown;
    };
    // The signs of both components pick the quadrant: (-1, -1) has the same ratio as (1, 1) but
    // must give 225, not 45. A negative angle is brought into the turn, so (1, -1) gives 315, not
    // -45. (-3, 4) lies at 126.8699 degrees and shows the rounding.
    for (const Case c : {Case{1, 0, "0"}, Case{0, 1, "90"}, Case{-1, -1, "225"}, Case{1, -1, "315"},
                         Case{-3, 4, "126.87"}}) {
        const MExpVector2D v = vectorServicesOf(c.x, c.y);
        EXPECT_TRUE(v.directionAngle().typedText().toQString().contains(QLatin1String(c.shown)))
            << c.x << "," << c.y << ": " << v.directionAngle().typedText().toQString().toStdString();
    }
}

TEST(VectorServicesTest, UnitVectorFormDropsZeroTermsAndEvaluatesBack)
{
    const QString xOnly = vectorServicesText(vectorServicesOf(5, 0).unitVectorForm());
    EXPECT_TRUE(xOnly.contains(QLatin1Char('i')));
    EXPECT_FALSE(xOnly.contains(QLatin1Char('j'))) << xOnly.toStdString();
    MExpression back = vectorServicesOf(3, -2).unitVectorForm();
    back.unitVectorsToComponents2D();
    back.simplify(MExpression::CommandSimplify);
    EXPECT_TRUE(back == MExpression(vectorServicesOf(3, -2))) << vectorServicesText(back).toStdString();
}

TEST(VectorServicesTest, AnArrowFromTheOriginRunsAlongTheVectorAtTheScaledLength)
{
    const MExpVector2D v = vectorServicesOf(3, 4);
    std::unique_ptr<MShape> arrow(v.makeArrowShape(1.5, MPoint(), MPoint(), 3));
    // The cast only borrows the pointer; the unique_ptr still owns the shape.
    auto* segment = dynamic_cast<MLineSegment*>(arrow.get());
    ASSERT_NE(segment, nullptr);
    const MPoint end = segment->endPoint();
    // The vector has length 5, so at scale 1.5 the end is expected near (900, 1200). The length
    // has a leeway of 40, while the angle must match closely.
    EXPECT_NEAR(std::hypot(end.x, end.y), 1500.0, 40.0);
    EXPECT_NEAR(std::atan2(end.y, end.x), std::atan2(4.0, 3.0), 1e-3);
}

TEST(VectorServicesTest, TheAdaptersBuildTheVectorNodeAndGatherUnitVectorTerms)
{
    MExpression node;
    vectorservices::makeVectorExpression(node, MExpression(2), MExpression(-7));
    ASSERT_NE(node.vector2D(), nullptr);
    EXPECT_TRUE(node == MExpression(vectorServicesOf(2, -7)));

    // 3i - 2j plus i leaves two i terms to gather, giving 4i - 2j.
    MExpression sum = vectorServicesOf(3, -2).unitVectorForm() + vectorServicesOf(1, 0).unitVectorForm();
    EXPECT_TRUE(vectorservices::collectUnitVectorForm(sum));
    EXPECT_TRUE(sum == vectorServicesOf(4, -2).unitVectorForm()) << vectorServicesText(sum).toStdString();
}

TEST(VectorServicesTest, APlaneFindsItsAxesAndMapsItsOriginToZero)
{
    // 2160 drawing units over a range of 20 give 108 per unit on both axes.
    MGeometryGraph graph(-10, 10, -10, 10, 2160, 2160, 1, 1, 1, 1, CString(), 1, 1, 0);
    MLineSegment* xAxis = vectorservices::xAxisSegment(graph);
    MLineSegment* yAxis = vectorservices::yAxisSegment(graph);
    ASSERT_NE(xAxis, nullptr);
    ASSERT_NE(yAxis, nullptr);
    EXPECT_NEAR(xAxis->direction().y, 0.0, 1e-9);
    EXPECT_NEAR(yAxis->direction().x, 0.0, 1e-9);
    // The point is converted in place: (3, -4) becomes (324, -432), with y keeping its sign.
    MPoint p(3, -4);
    graph.toDrawingPoint(p);
    EXPECT_NEAR(p.x, 3 * 108.0, 1e-9);
    EXPECT_NEAR(p.y, -4 * 108.0, 1e-9);
    MPoint origin;
    graph.toDrawingPoint(origin);
    EXPECT_NEAR(xAxis->startPoint().y, origin.y, 1e-6);
    EXPECT_NEAR(yAxis->startPoint().x, origin.x, 1e-6);
}

TEST(VectorServicesTest, RandomHelpersDrawInTheOrderTheBuildersExpect)
{
    // min >= max takes no draw.
    threadSrand(11);
    // Counting draws catches what return values cannot: one extra draw would shift each later
    // value taken from the same seed.
    const uint64_t before = threadRandDrawCount();
    EXPECT_EQ(randomIntInRange(5, 5, false), 5);
    EXPECT_EQ(randomEnabledOf4(0, 0, 0, 0), 0);
    EXPECT_EQ(threadRandDrawCount(), before);
    // One flag set: always that index.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(randomEnabledOf4(0, 0, 1, 0), 2);
    // percentChance takes exactly one draw.
    const uint64_t once = threadRandDrawCount();
    percentChance(45);
    EXPECT_EQ(threadRandDrawCount(), once + 1);
    // -60 plus one turn is 300, which lies between 270 and 360 and so in the fourth quadrant.
    EXPECT_EQ(quadrantOfAngle(normalizeDegrees(-60.0)), 4);
    EXPECT_DOUBLE_EQ(normalizeDegrees(-60.0), 300.0);
}

} // namespace vectorservicestest
