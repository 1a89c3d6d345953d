/*
 * Checks MConicCircle's random constructors, perturb and makeOtherTwoPoints against properties
 * worked out from the values they return. Small wrappers turn the four ways of building a random
 * circle into one CircleBuild, so a table of named argument sets can go through a single test. The
 * random generator is shared state, so a test calls threadSrand before it builds, and the order of
 * builds after that matters. Two tests read a seed's draws ahead with peekDraws, one to work out
 * the expected circle and one to choose its seeds. Distances and ranges are checked on doubles,
 * whole circles by their coefficients.
 */
#include "graphs/conics/MConicCircle.h"
#include "platform/ThreadRandom.h"
#include "support/RandomTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace {

double circleValue(const MExpression& expression)
{
    return MConicSection::valueOf(expression);
}

// The tolerance is needed because a value such as a square root may come back a rounding error
// away from its whole number.
bool isWholeCircleValue(double value)
{
    return std::fabs(value - std::round(value)) < 1e-9;
}

std::array<double, 2> circlePointValues(const MOrderedPair& point)
{
    return {circleValue(point.x), circleValue(point.y)};
}

// (x - h)² + (y - k)² - r² at the point: 0 on the circle.
double circleMissBy(const MConicCircle& circle, const MOrderedPair& point)
{
    // The result is a difference of squares, not a distance: for centre (0, 0) and radius squared
    // 25, the point (3, 5) gives 9 + 25 - 25 = 9.
    const auto p = circlePointValues(point);
    const auto c = circlePointValues(circle.centre());
    return (p[0] - c[0]) * (p[0] - c[0]) + (p[1] - c[1]) * (p[1] - c[1]) - circleValue(circle.radiusSquared());
}

std::array<MExpression, 6> randomCircleCoefficients(const MConicCircle& circle)
{
    return {circle.A(), circle.D(), circle.C(), circle.E(), circle.F(), circle.B()};
}

// Goes by isSameTree, not by numeric value, so two circles match here only when every one of the
// six coefficients matches as an expression.
bool sameCircleCoefficients(const MConicCircle& a, const MConicCircle& b)
{
    const auto x = randomCircleCoefficients(a);
    const auto y = randomCircleCoefficients(b);
    for (int i = 0; i < 6; ++i) {
        if (!MExpression::isSameTree(x[i], y[i]))
            return false;
    }
    return true;
}

// One random build with the points it hands back.
struct CircleBuild
{
    MConicCircle circle;
    std::vector<MOrderedPair> points;
};

using CircleBuilder = std::function<CircleBuild()>;

// The constructor takes the three points as arguments and hands the drawn ones back through them.
// The vector must therefore have its three elements before the call, and must not grow during it.
CircleBuild throughThree(int range, bool atOrigin, bool integerCentre, bool pythagorean, int limit)
{
    CircleBuild build;
    build.points.resize(3);
    build.circle = MConicCircle(build.points[0], build.points[1], build.points[2], range, atOrigin, integerCentre,
                                pythagorean, limit);
    return build;
}

// Hands back the two ends of the diameter, so callers may read points[0] and points[1] and expect
// the centre halfway between them.
CircleBuild fromDiameter(int range, bool atOrigin, bool sameParity, int limit)
{
    CircleBuild build;
    build.points.resize(2);
    build.circle = MConicCircle(build.points[0], build.points[1], range, atOrigin, sameParity, limit);
    return build;
}

CircleBuild fromCentreAndPoint(int range, bool atOrigin, bool integerCentre, int limit, bool radicals)
{
    CircleBuild build;
    build.points.resize(1);
    build.circle = MConicCircle(build.points[0], range, atOrigin, integerCentre, limit, radicals);
    return build;
}

// This constructor hands back no points, so the list stays empty and the point checks of the
// seeded test have nothing to loop over.
CircleBuild fromCentreAndRadius(int range, bool atOrigin, bool integerCentre, bool integerRadius, int limit,
                                bool radicals)
{
    return CircleBuild{MConicCircle(range, atOrigin, integerCentre, integerRadius, limit, radicals), {}};
}

struct NamedBuilder
{
    const char* name;
    // Largest coordinate magnitude expected of the points: 7 for the rows with range 8, 19 for
    // those with range 0. The check allows 2 more than this.
    int reach;
    CircleBuilder build;
};

// The argument sets the question types pass, and the flags in between.
const std::vector<NamedBuilder>& circleBuilders()
{
    // Built once, on the first call; later calls return a reference to the same vector.
    static const std::vector<NamedBuilder> builders = {
        {"three points anywhere", 7, [] { return throughThree(8, false, false, false, 800); }},
        {"three points, integer centre", 7, [] { return throughThree(8, false, true, false, 0); }},
        {"three points, Pythagorean", 7, [] { return throughThree(8, false, false, true, 600); }},
        {"three points, no graph", 19, [] { return throughThree(0, false, false, false, 0); }},
        {"diameter", 7, [] { return fromDiameter(8, false, false, 800); }},
        {"diameter, same parity", 7, [] { return fromDiameter(8, false, true, 0); }},
        {"diameter at origin", 19, [] { return fromDiameter(0, true, false, 0); }},
        {"centre and point", 7, [] { return fromCentreAndPoint(8, false, false, 800, true); }},
        {"centre and point, integer centre", 19, [] { return fromCentreAndPoint(0, false, true, 0, false); }},
        {"centre and radius", 7, [] { return fromCentreAndRadius(8, false, false, true, 600, true); }},
        {"centre and radius, no graph", 19, [] { return fromCentreAndRadius(0, false, false, false, 0, false); }},
        {"rotated conics", 7, [] { return fromCentreAndRadius(8, true, true, true, 600, false); }},
    };
    return builders;
}

TEST(RandomCirclesTest, SeededBuildsAreDeterministicAndHandBackPointsOnTheCircle)
{
    for (const NamedBuilder& builder : circleBuilders()) {
        for (uint32_t seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE(testing::Message() << builder.name << ", seed " << seed);
            CircleBuild first, second;
            threadSrand(seed);
            // Only the build runs inside the counted lambda, so the count holds no draws from the
            // checks around it.
            const uint64_t firstDraws = drawsMadeBy([&] { first = builder.build(); });
            threadSrand(seed);
            const uint64_t secondDraws = drawsMadeBy([&] { second = builder.build(); });
            // Equal counts matter besides equal circles: a build that took an extra draw would
            // shift everything drawn after it under the same seed.
            EXPECT_EQ(firstDraws, secondDraws);
            EXPECT_TRUE(sameCircleCoefficients(first.circle, second.circle));
            // Stops the test here, since the checks below compare the points with the circle's
            // centre and radius.
            ASSERT_TRUE(first.circle.isValid());
            for (size_t i = 0; i < first.points.size(); ++i) {
                EXPECT_TRUE(first.points[i] == second.points[i]);
                EXPECT_NEAR(circleMissBy(first.circle, first.points[i]), 0.0, 1e-9) << "point " << i;
                const auto p = circlePointValues(first.points[i]);
                // For a reach of 7 neither coordinate may exceed 9 in magnitude.
                EXPECT_LE(std::max(std::fabs(p[0]), std::fabs(p[1])), builder.reach + 2) << "point " << i;
            }
            // Visits each pair once: three points give (0, 1), (0, 2) and (1, 2), while one point
            // or none gives no pair.
            for (size_t i = 0; i < first.points.size(); ++i) {
                for (size_t j = i + 1; j < first.points.size(); ++j)
                    EXPECT_FALSE(first.points[i] == first.points[j]) << "points " << i << " and " << j;
            }
        }
    }
}

TEST(RandomCirclesTest, ThreePointsWithAPythagoreanRadiusAtTheOrigin)
{
    threadSrand(31);
    for (int i = 0; i < 30; ++i) {
        const CircleBuild build = throughThree(8, true, false, true, 0);
        ASSERT_TRUE(build.circle.isValid());
        // With range 8 only the triple 3, 4, 5 is small enough, as the next one has a hypotenuse
        // of 10. The radius is therefore 5 in every build.
        EXPECT_TRUE(build.circle.radiusSquared() == MExpression(25));
        // D is -2h and E is -2k for a circle with leading coefficients of 1, so a centre at the
        // origin makes both vanish.
        EXPECT_TRUE(MConicSection::isZero(build.circle.D()) && MConicSection::isZero(build.circle.E()));
        for (const MOrderedPair& point : build.points) {
            const auto p = circlePointValues(point);
            EXPECT_TRUE(isWholeCircleValue(p[0]) && isWholeCircleValue(p[1]));
            // The whole points on this circle are (±5, 0), (0, ±5), (±3, ±4) and (±4, ±3), twelve
            // in all, from which three are drawn.
            EXPECT_DOUBLE_EQ(p[0] * p[0] + p[1] * p[1], 25);
        }
    }
}

TEST(RandomCirclesTest, ThreePointsAnywhereLeaveTheCentreOffTheLattice)
{
    // Three free points: collinear draws are rejected, and the centre is
    // usually not a lattice point.
    threadSrand(57);
    int offLattice = 0;
    for (int i = 0; i < 40; ++i) {
        const CircleBuild build = throughThree(8, false, false, false, 0);
        ASSERT_TRUE(build.circle.isValid());
        // The bound is one unit wider than the range of 8 that was asked for.
        EXPECT_TRUE(build.circle.fitsInRange(9));
        const auto c = circlePointValues(build.circle.centre());
        // The conditional binds last, so a build adds 0 only if both coordinates are whole; a
        // centre of (1.5, 2) adds 1.
        offLattice += isWholeCircleValue(c[0]) && isWholeCircleValue(c[1]) ? 0 : 1;
    }
    // A loose lower bound: at least 11 of the 40 centres must be off the lattice.
    EXPECT_GT(offLattice, 10);
}

TEST(RandomCirclesTest, DiametersAtTheOriginAndOfTheSameParity)
{
    threadSrand(12);
    for (int i = 0; i < 30; ++i) {
        const CircleBuild atOrigin = fromDiameter(8, true, false, 0);
        const auto p = circlePointValues(atOrigin.points[0]);
        const auto q = circlePointValues(atOrigin.points[1]);
        EXPECT_EQ(p[0], -q[0]);
        EXPECT_EQ(p[1], -q[1]);
        // If one end were the origin, the other would be too, and the circle would have no radius.
        EXPECT_FALSE(p[0] == 0 && p[1] == 0);
        EXPECT_TRUE(atOrigin.circle.centre() == MOrderedPair(MExpression(0), MExpression(0)));

        const CircleBuild parity = fromDiameter(8, false, true, 0);
        const auto c = circlePointValues(parity.circle.centre());
        // Ends whose coordinates agree in parity have a whole midpoint: 3 and -5 give -1, whereas
        // 3 and -4 would give -0.5.
        EXPECT_TRUE(isWholeCircleValue(c[0]) && isWholeCircleValue(c[1]));
        const auto a = circlePointValues(parity.points[0]);
        const auto b = circlePointValues(parity.points[1]);
        EXPECT_DOUBLE_EQ(c[0], (a[0] + b[0]) / 2);
        EXPECT_DOUBLE_EQ(c[1], (a[1] + b[1]) / 2);
    }
}

TEST(RandomCirclesTest, CentreAndPointWithoutAGraph)
{
    threadSrand(90);
    for (int i = 0; i < 40; ++i) {
        const CircleBuild build = fromCentreAndPoint(0, true, false, 0, false);
        const auto p = circlePointValues(build.points[0]);
        EXPECT_FALSE(p[0] == 0 && p[1] == 0);
        // Bounds the distance from the origin, not each coordinate alone: (19, 0) passes with 361,
        // while (19, 1) would fail with 362.
        EXPECT_LE(p[0] * p[0] + p[1] * p[1], 19 * 19);
        EXPECT_TRUE(isWholeCircleValue(circleValue(build.circle.radiusSquared())));
    }
}

TEST(RandomCirclesTest, RadiiAndRadicalCentres)
{
    threadSrand(4);
    int radicalCentres = 0;
    for (int i = 0; i < 80; ++i) {
        // A whole radius with a centre that may hold radicals; the second circle below turns this
        // round, with a whole centre and only the square of the radius whole.
        const MConicCircle whole(8, false, false, true, 0, true);
        const double rr = circleValue(whole.radiusSquared());
        const double r = std::sqrt(rr);
        EXPECT_TRUE(isWholeCircleValue(r) && r >= 1) << rr;
        EXPECT_TRUE(whole.fitsInRange(8)) << "r " << r;

        const MConicCircle any(8, false, true, false, 0, false);
        const auto c = circlePointValues(any.centre());
        // What the centre leaves of the reach of 7. A centre of (3, -5) leaves 2, so the squared
        // radius has to lie in 1 to 4.
        const int room = 7 - int(std::max(std::fabs(c[0]), std::fabs(c[1])));
        const double squared = circleValue(any.radiusSquared());
        EXPECT_TRUE(isWholeCircleValue(squared));
        EXPECT_GE(squared, 1);
        EXPECT_LE(squared, room * room);

        // Radical coordinates are positive square roots.
        const MOrderedPair centre = whole.centre();
        // The pointers refer to the named copy above, which outlives the loop.
        for (const MExpression* coordinate : {&centre.x, &centre.y}) {
            if (coordinate->containsRoot()) {
                ++radicalCentres;
                EXPECT_GT(circleValue(*coordinate), 0);
            }
        }
    }
    // Out of 160 coordinates, two for each of 80 centres, at least 6 must hold a root; otherwise
    // the check on their sign would prove little.
    EXPECT_GT(radicalCentres, 5);
}

TEST(RandomCirclesTest, DrawsComeInTheirFixedOrder)
{
    // Centre and radius, integer centre and radius, range 8 (reach 7):
    // h, k, then the two parts of the radius.
    int checked = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        const std::vector<int> r = peekDraws(seed, 4);
        // Nine values, -4 to 4. Draws of 5, 2, 6 and 4 give h = 1 and k = -2, which leaves a room
        // of 5.
        const int h = -4 + r[0] % 9;
        const int k = -4 + r[1] % 9;
        const int room = 7 - std::max(std::abs(h), std::abs(k));
        // True when h or k is 4 or -4: the room is then 3 and its half, rounded down, is 1.
        if (room / 2 < 2)
            continue; // a part with a single value takes no draw
        // Two parts are added, 0 to room - room / 2 and 1 to room / 2, so the radius runs from 1
        // to room. With a room of 5 and draws of 6 and 4 it is 6 % 4 + 1 + 4 % 2 = 3.
        const int radius = r[2] % (room - room / 2 + 1) + 1 + r[3] % (room / 2);
        threadSrand(seed);
        MConicCircle circle;
        EXPECT_EQ(drawsMadeBy([&] { circle = MConicCircle(8, false, true, true, 0, false); }), 4u);
        // This constructor takes the square of the radius, hence 9 for a radius of 3.
        const MConicCircle expected(MOrderedPair(MExpression(h), MExpression(k)), MExpression(radius * radius));
        EXPECT_TRUE(sameCircleCoefficients(circle, expected)) << "seed " << seed;
        ++checked;
    }
    // Guards against a loop that skips nearly every seed and passes without comparing anything.
    EXPECT_GT(checked, 50);
}

TEST(RandomCirclesTest, OtherTwoPointsKeepTheDistanceAndDiffer)
{
    // Each row is a, b, c, e. In the first two, both (a, b) and (c, e) have a squared length of
    // 25; in the others the second pair is zero.
    const std::array<std::array<int, 4>, 5> rows = {{
        {3, 4, 0, 5}, {-4, 3, 5, 0}, {2, 0, 0, 0}, {0, -1, 0, 0}, {6, -2, 0, 0},
    }};
    threadSrand(6);
    for (const auto& row : rows) {
        const int a = row[0], b = row[1], c = row[2], e = row[3];
        for (int i = 0; i < 20; ++i) {
            int x2 = 0, y2 = 0, x3 = 0, y3 = 0;
            MConicCircle::makeOtherTwoPoints(a, b, c, e, x2, y2, x3, y3);
            const int first = a * a + b * b;
            const int other = c * c + e * e;
            for (const int distance : {x2 * x2 + y2 * y2, x3 * x3 + y3 * y3})
                EXPECT_TRUE(distance == first || distance == other) << distance;
            // Together the three checks make (a, b) and the two new points pairwise distinct, as a
            // circle needs three different points to be fixed.
            EXPECT_FALSE(x2 == a && y2 == b);
            EXPECT_FALSE(x3 == a && y3 == b);
            EXPECT_FALSE(x2 == x3 && y2 == y3);
        }
    }
}

TEST(RandomCirclesTest, ConditionsThatCannotBeMetAreReportedAsAnInvalidCircle)
{
    threadSrand(2);
    // No Pythagorean triple has every side at most 4.
    const CircleBuild noTriple = throughThree(5, true, false, true, 0);
    EXPECT_FALSE(noTriple.circle.isValid());
    // With a reach of 2 a whole centre is (1, 1), so D is -2: a limit of 1
    // is never met.
    const MConicCircle radius(3, false, true, true, 1, false);
    EXPECT_FALSE(radius.isValid());
    EXPECT_STREQ(radius.centreLocationText().c_str(), "Error 1771");
    // A failed build leaves these coefficients at zero, not at the values of its last attempt.
    for (const MExpression* coefficient : {&radius.A(), &radius.C(), &radius.F()})
        EXPECT_TRUE(MConicSection::isZero(*coefficient));
}

// --- Perturbation ---------------------------------------------------------------------------

TEST(RandomCirclesTest, PerturbAlwaysGivesADifferentCircle)
{
    struct Row
    {
        const char* h;
        const char* k;
        const char* radiusSquared;
    };
    // The rows include cases where some changes have no effect: negating or swapping (0, 0) gives
    // it back, and so does swapping (1, 1). The last row brings in a fraction and a radical.
    const Row rows[] = {{"0", "0", "1"}, {"2", "-3", "16"}, {"1", "1", "8"}, {"1/2", "sqrt(3)", "5"}};
    for (const Row& row : rows) {
        const MConicCircle start(MOrderedPair(MExpression(row.h), MExpression(row.k)), MExpression(row.radiusSquared));
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            threadSrand(seed);
            // A fresh copy for each seed, so that changes do not build up and each result is
            // compared with the untouched start.
            MConicCircle circle = start;
            circle.perturb();
            ASSERT_TRUE(circle.isValid());
            EXPECT_FALSE(sameCircleCoefficients(circle, start)) << row.h << ", " << row.k << ", seed " << seed;
        }
    }
}

TEST(RandomCirclesTest, PerturbWithARadiusChangeOnly)
{
    // The first draw picks a change of the radius alone (4 of 1..4): the
    // centre stays; the radius becomes 16 (taken for its square) or moves
    // by a whole step.
    const MConicCircle start(MOrderedPair(MExpression(2), MExpression(-3)), MExpression(16));
    std::set<int> radii;
    int checked = 0;
    for (uint32_t seed = 1; seed <= 400 && checked < 40; ++seed) {
        // The choice is 1 plus the remainder by 4, so a remainder of 3 means choice 4: a draw of 7
        // is used, a draw of 8 is not.
        if (peekDraws(seed, 1)[0] % 4 != 3)
            continue;
        threadSrand(seed);
        MConicCircle circle = start;
        circle.perturb();
        EXPECT_TRUE(circle.centre() == start.centre()) << "seed " << seed;
        const double r = circleValue(circle.radius());
        EXPECT_TRUE(isWholeCircleValue(r));
        // The start has radius 4, so a result of 4 would mean no change and is refused, as is any
        // larger radius except 16.
        EXPECT_TRUE(r == 16 || (r >= 1 && r <= 3)) << "seed " << seed << ": " << r;
        radii.insert(int(r));
        ++checked;
    }
    EXPECT_GT(checked, 20);
    EXPECT_TRUE(radii.count(16));
    // With 16 already in the set, a second entry shows that the step to a smaller radius was taken
    // as well.
    EXPECT_GT(radii.size(), 1u);
}

} // namespace
