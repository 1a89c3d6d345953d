/*
 * Checks MEllipse's random constructor and perturb by drawing many ellipses from fixed seeds and
 * testing their semi-axes, centres and coefficients. One table of argument sets feeds both the
 * test for repeatability and the test for general validity, while the other tests fix their
 * arguments to reach a single rule. The draw-order test goes further and rebuilds the expected
 * ellipse from draws read ahead. Each sequence starts with threadSrand, and the bounds on counts
 * hold for those sequences, so a change in how many draws a build takes can move the results.
 */
#include "graphs/conics/MEllipse.h"
#include "platform/ThreadRandom.h"
#include "support/RandomTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

double ellipseValue(const MExpression& expression)
{
    return MConicSection::valueOf(expression);
}

// The margin of 1e-9 absorbs rounding, which matters for the square roots passed in below.
bool isWholeEllipseValue(double value)
{
    return std::fabs(value - std::round(value)) < 1e-9;
}

// Accepts whole values as well as halves: 1.5 doubles to 3 and passes, 2 doubles to 4 and passes,
// 0.25 doubles to 0.5 and fails.
bool isHalfEllipseValue(double value)
{
    return isWholeEllipseValue(2 * value);
}

std::array<MExpression, 6> randomEllipseCoefficients(const MEllipse& ellipse)
{
    return {ellipse.A(), ellipse.D(), ellipse.C(), ellipse.E(), ellipse.F(), ellipse.B()};
}

// One argument set for the constructor, in the constructor's own order, so the table rows below
// can be read as calls.
struct RandomEllipseArguments
{
    // The tests treat a range of 3 or less as having no graph to fit; centres are then held to
    // within 10 of the origin.
    int range;
    // Chance, out of 100, of an ellipse whose longer axis is vertical.
    int verticalPercent;
    bool atOrigin;
    bool integersOnly;
    // Upper limit on the magnitude of every coefficient; 0 sets no limit.
    int largestCoefficient;
    // Asks for semi-axes that form a Pythagorean triple with the focal distance.
    bool integerFocalDistance;
};

MEllipse makeRandomEllipse(const RandomEllipseArguments& a)
{
    return MEllipse(a.range, a.verticalPercent, a.atOrigin, a.integersOnly, a.largestCoefficient,
                    a.integerFocalDistance);
}

// The argument sets the question types pass, and a few more.
const RandomEllipseArguments kRandomEllipseArguments[] = {
    {8, 50, false, false, 800, false}, // properties, with a graph
    {0, 50, false, false, 800, false}, // properties, no graph
    {0, 50, false, false, 0, false},
    {8, 50, true, false, 600, false},  // rotated conics
    {8, 30, true, true, 0, false},
    {8, 50, false, false, 0, true},
    {10, 70, false, false, 0, false},
};

TEST(RandomEllipsesTest, SeededBuildsAreDeterministic)
{
    for (const RandomEllipseArguments& arguments : kRandomEllipseArguments) {
        for (uint32_t seed : {1u, 77u, 4242u}) {
            MEllipse first, second;
            threadSrand(seed);
            const uint64_t firstDraws = drawsMadeBy([&] { first = makeRandomEllipse(arguments); });
            // The seed is set again before the second build, because the first has moved the
            // generator on.
            threadSrand(seed);
            const uint64_t secondDraws = drawsMadeBy([&] { second = makeRandomEllipse(arguments); });
            EXPECT_EQ(firstDraws, secondDraws);
            const auto a = randomEllipseCoefficients(first);
            const auto b = randomEllipseCoefficients(second);
            for (int i = 0; i < 6; ++i)
                EXPECT_TRUE(MExpression::isSameTree(a[i], b[i])) << "range " << arguments.range << ", seed " << seed;
        }
    }
}

TEST(RandomEllipsesTest, DrawsComeInTheirFixedOrder)
{
    // Range 8, 50% vertical, a centre anywhere: the vertical chance, the
    // 90% chance of whole semi-axes, the two semi-axes, the 90% chance of
    // a whole centre, then h and k within the room the semi-axes leave.
    int checked = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        const std::vector<int> r = peekDraws(seed, 7);
        const bool vertical = r[0] % 100 < 50;
        // Both semi-axes lie in 1 to 7, one less than the range at most.
        const int a = 1 + r[2] % 7;
        const int b = 1 + r[3] % 7;
        // Skips the seeds that leave the plain path: semi-axes or a centre that need not be whole,
        // and equal semi-axes, which would give a circle. The positions of the later draws are
        // only known on the plain path.
        if (r[1] % 100 >= 90 || a == b || r[4] % 100 >= 90)
            continue;
        int xx = a * a, yy = b * b;
        // The larger square goes to the axis the orientation names. Draws giving 5 and 2 for a
        // vertical ellipse start as 25 and 4 and end as xx = 4, yy = 25.
        if ((vertical && xx > yy) || (!vertical && yy > xx))
            std::swap(xx, yy);
        // Keeps the ellipse a unit inside the edge. With xx = 4 the room is 8 - 2 - 1 = 5, so h
        // lies in -5 to 5 and the curve reaches 7 at most; a semi-axis of 7 leaves no room.
        const int roomX = 8 - int(std::ceil(std::sqrt(double(xx)))) - 1;
        const int roomY = 8 - int(std::ceil(std::sqrt(double(yy)))) - 1;
        if (roomX <= 0 || roomY <= 0)
            continue; // an empty room takes no draw
        const int h = -roomX + r[5] % (2 * roomX + 1);
        const int k = -roomY + r[6] % (2 * roomY + 1);

        threadSrand(seed);
        MEllipse ellipse;
        // The count must equal the number of draws read ahead, or the formulas above would be
        // lined up with the wrong draws.
        EXPECT_EQ(drawsMadeBy([&] { ellipse = MEllipse(8, 50, false, false, 0, false); }), 7u) << "seed " << seed;
        MEllipse expected;
        expected.setFromCentreAndSquares(MOrderedPair(MExpression(h), MExpression(k)), MExpression(xx),
                                         MExpression(yy), true);
        // Compared with == and not by tree, unlike the repeatability test, because the two
        // ellipses are built by different routes.
        const auto actual = randomEllipseCoefficients(ellipse);
        const auto wanted = randomEllipseCoefficients(expected);
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(actual[i] == wanted[i]) << "seed " << seed << ", coefficient " << i;
        ++checked;
    }
    EXPECT_GT(checked, 50);
}

TEST(RandomEllipsesTest, EveryEllipseIsValidAndKeepsItsCoefficientLimit)
{
    for (const RandomEllipseArguments& arguments : kRandomEllipseArguments) {
        // Seeded anew for each argument set, so adding or removing a row does not change what the
        // other rows draw.
        threadSrand(11);
        for (int i = 0; i < 40; ++i) {
            const MEllipse ellipse = makeRandomEllipse(arguments);
            ASSERT_TRUE(ellipse.isValid()) << "range " << arguments.range << ", ellipse " << i;
            // A limit of 0 means none was asked for, so there is nothing to compare.
            if (arguments.largestCoefficient > 0) {
                EXPECT_LE(ellipse.largestCoefficientMagnitude(), arguments.largestCoefficient);
            }
            // The squared semi-axes are distinct whole numbers.
            EXPECT_TRUE(isWholeEllipseValue(ellipseValue(ellipse.xSemiAxisSquared())));
            EXPECT_TRUE(isWholeEllipseValue(ellipseValue(ellipse.ySemiAxisSquared())));
            // Equal squares would make a circle, which has no major axis.
            EXPECT_NE(ellipseValue(ellipse.xSemiAxisSquared()), ellipseValue(ellipse.ySemiAxisSquared()));
            // Made for a graph, it fits it (a triple's hypotenuse may reach
            // the edge itself).
            if (arguments.range >= 5 && !arguments.integerFocalDistance) {
                EXPECT_TRUE(ellipse.fitsInRange(arguments.range)) << "range " << arguments.range << ", ellipse " << i;
            }
            const MOrderedPair centre = ellipse.centre();
            // Holds for every argument set, as a centre that is not whole is at half units.
            EXPECT_TRUE(isHalfEllipseValue(ellipseValue(centre.x)) && isHalfEllipseValue(ellipseValue(centre.y)));
            if (arguments.range <= 3) {
                EXPECT_LE(std::fabs(ellipseValue(centre.x)), 10);
                EXPECT_LE(std::fabs(ellipseValue(centre.y)), 10);
            }
        }
    }
}

TEST(RandomEllipsesTest, AtOriginWithIntegersOnlyAndTheVerticalChance)
{
    for (int percent : {0, 100, 50}) {
        // The seeds are 5, 105 and 55, so the three percentages do not share a sequence.
        threadSrand(5 + percent);
        int vertical = 0;
        const int count = 60;
        for (int i = 0; i < count; ++i) {
            const MEllipse ellipse(8, percent, true, true, 0, false);
            ASSERT_TRUE(ellipse.isValid());
            // D and E carry the shift of the centre, so both vanish when it is at the origin.
            EXPECT_TRUE(MConicSection::isZero(ellipse.D()));
            EXPECT_TRUE(MConicSection::isZero(ellipse.E()));
            const double sx = ellipseValue(ellipse.xSemiAxis());
            const double sy = ellipseValue(ellipse.ySemiAxis());
            EXPECT_TRUE(isWholeEllipseValue(sx) && isWholeEllipseValue(sy));
            EXPECT_GE(std::min(sx, sy), 1);
            // The largest semi-axis is 7, which leaves a unit to the edge of the range of 8.
            EXPECT_LE(std::max(sx, sy), 7);
            EXPECT_NE(sx, sy);
            vertical += ellipse.isHorizontal() ? 0 : 1;
        }
        // At 0 and 100 the outcome is certain and is checked exactly. At 50 the count only has to
        // lie between 11 and 49 out of 60.
        if (percent == 0)
            EXPECT_EQ(vertical, 0);
        else if (percent == 100)
            EXPECT_EQ(vertical, count);
        else
            EXPECT_TRUE(vertical > 10 && vertical < count - 10) << vertical;
    }
}

TEST(RandomEllipsesTest, IntegerFocalDistanceComesFromTheOnlyTripleInRange)
{
    threadSrand(3);
    std::set<std::pair<int, int>> squares;
    for (int i = 0; i < 40; ++i) {
        const MEllipse ellipse(8, 50, false, false, 0, true);
        ASSERT_TRUE(ellipse.isValid());
        // Rounded to the nearest integer first, so that the squares can be compared exactly and
        // stored as set keys.
        const int xx = int(std::lround(ellipseValue(ellipse.xSemiAxisSquared())));
        const int yy = int(std::lround(ellipseValue(ellipse.ySemiAxisSquared())));
        const int larger = std::max(xx, yy);
        const int smaller = std::min(xx, yy);
        // In an ellipse the longer semi-axis is the hypotenuse, here 5. The next triple has 10 and
        // is out of range.
        EXPECT_EQ(larger, 25);
        EXPECT_TRUE(smaller == 16 || smaller == 9) << smaller;
        EXPECT_EQ(ellipse.isHorizontal(), xx > yy);
        const double c = ellipseValue(ellipse.focalDistance());
        // The focal distance squared is the larger square less the smaller: 25 - 16 = 9 gives 3,
        // and 25 - 9 = 16 gives 4.
        EXPECT_DOUBLE_EQ(c, smaller == 16 ? 3 : 4);
        squares.insert({xx, yy});
    }
    EXPECT_EQ(squares.size(), 4u); // both orders of both pairs
}

TEST(RandomEllipsesTest, WithoutAGraphSomeSquaresAreMultiplesOfFiveAndSomeCentresHalves)
{
    threadSrand(2024);
    int multiplesOfFive = 0;
    int halfCentres = 0;
    const int count = 300;
    for (int i = 0; i < count; ++i) {
        const MEllipse ellipse(0, 50, false, false, 0, false);
        const double xx = ellipseValue(ellipse.xSemiAxisSquared());
        const double yy = ellipseValue(ellipse.ySemiAxisSquared());
        // Tells the two kinds of build apart by their result, since the ellipse does not report
        // which was drawn. A pair such as 25 and 100 counts as perfect although both are multiples
        // of 5.
        const bool perfect = isWholeEllipseValue(std::sqrt(xx)) && isWholeEllipseValue(std::sqrt(yy));
        if (!perfect) {
            ++multiplesOfFive;
            for (double square : {xx, yy}) {
                EXPECT_TRUE(isWholeEllipseValue(square / 5)) << square;
                EXPECT_GE(square, 5);
                EXPECT_LE(square, 200);
            }
        } else {
            // Sides 1 .. 15.
            EXPECT_LE(std::max(xx, yy), 225);
        }
        const MOrderedPair centre = ellipse.centre();
        // Counts a centre once, whether one coordinate or both are at a half.
        if (!isWholeEllipseValue(ellipseValue(centre.x)) || !isWholeEllipseValue(ellipseValue(centre.y)))
            ++halfCentres;
    }
    // About one in ten each.
    EXPECT_GT(multiplesOfFive, count / 25);
    EXPECT_LT(multiplesOfFive, count / 5);
    EXPECT_GT(halfCentres, count / 25);
    EXPECT_LT(halfCentres, count / 5);
}

TEST(RandomEllipsesTest, ConditionsThatCannotBeMetAreReportedAsAnInvalidEllipse)
{
    // No triple has every side at most 4; no ellipse of distinct whole
    // squared semi-axes has every coefficient at most 1.
    threadSrand(8);
    const MEllipse noTriple(4, 50, false, false, 0, true);
    EXPECT_FALSE(noTriple.isValid());
    const MEllipse noSmallCoefficients(8, 50, true, true, 1, false);
    EXPECT_FALSE(noSmallCoefficients.isValid());
    // An invalid ellipse answers with this text in place of an orientation.
    EXPECT_STREQ(noSmallCoefficients.majorAxisOrientation().c_str(), "Invalid Ellipse");

    // With a range of 4 the multiples of 5 have a single value: those
    // builds fail, the others succeed.
    int failed = 0;
    // A single value cannot supply two distinct squares. The bounds below allow from 1 to 19
    // failures in 60 builds.
    for (int i = 0; i < 60; ++i)
        failed += MEllipse(4, 50, false, false, 0, false).isValid() ? 0 : 1;
    EXPECT_GT(failed, 0);
    EXPECT_LT(failed, 20);
}

// --- Perturbation ---------------------------------------------------------------------------

TEST(RandomEllipsesTest, PerturbAlwaysGivesADifferentEllipse)
{
    struct Row
    {
        const char* h;
        const char* k;
        const char* sx;
        const char* sy;
    };
    // Equal semi-axes are accepted by this constructor, although the random one avoids them.
    // Semi-axes of 1 cannot shrink by a whole step, and the last row mixes halves with a radical.
    const Row rows[] = {
        {"0", "0", "3", "3"}, // swaps and negations change nothing here
        {"0", "0", "1", "1"},
        {"2", "-3", "5", "2"},
        {"1/2", "1/2", "sqrt(5)", "1"},
    };
    for (const Row& row : rows) {
        const MEllipse start(MOrderedPair(MExpression(row.h), MExpression(row.k)), MExpression(row.sx),
                             MExpression(row.sy));
        // Kept from the start, because after a swap an unchanged semi-axis may turn up on the
        // other axis.
        const double sx0 = ellipseValue(start.xSemiAxis());
        const double sy0 = ellipseValue(start.ySemiAxis());
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            threadSrand(seed);
            MEllipse ellipse = start;
            ASSERT_TRUE(ellipse.perturb());
            ASSERT_TRUE(ellipse.isValid());
            const auto a = randomEllipseCoefficients(start);
            const auto b = randomEllipseCoefficients(ellipse);
            bool same = true;
            // Stays true only if all six coefficients agree, so a change in any one of them is
            // enough.
            for (int i = 0; i < 6; ++i)
                same = same && a[i] == b[i];
            EXPECT_FALSE(same) << "seed " << seed << " from centre (" << row.h << ", " << row.k << ")";
            // A resized semi-axis is whole and at least 1; an unchanged one
            // is the one it was (perhaps swapped).
            for (const MExpression& axis : {ellipse.xSemiAxis(), ellipse.ySemiAxis()}) {
                const double value = ellipseValue(axis);
                EXPECT_GE(value, 1);
                // Needed for sqrt(5), about 2.236: it is not whole, and passes only because it
                // matches one of the starting semi-axes.
                const bool kept = std::fabs(value - sx0) < 1e-9 || std::fabs(value - sy0) < 1e-9;
                EXPECT_TRUE(isWholeEllipseValue(value) || kept) << value;
            }
            // The centre moves by whole steps from a whole or half one.
            const double h = ellipseValue(ellipse.centre().x);
            const double k = ellipseValue(ellipse.centre().y);
            // Moving 1/2 by a whole step gives 3/2 or -1/2, still a half, so the doubled value
            // remains whole.
            EXPECT_TRUE(isHalfEllipseValue(h) && isHalfEllipseValue(k));
        }
    }
}

TEST(RandomEllipsesTest, PerturbIsDeterministic)
{
    const MEllipse start(MOrderedPair(MExpression(1), MExpression(-2)), MExpression(4), MExpression(2));
    for (uint32_t seed : {9u, 99u, 999u}) {
        MEllipse first = start;
        MEllipse second = start;
        // Each perturb gets the generator in the same state; both copies are made beforehand from
        // the same start.
        threadSrand(seed);
        first.perturb();
        threadSrand(seed);
        second.perturb();
        const auto a = randomEllipseCoefficients(first);
        const auto b = randomEllipseCoefficients(second);
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(MExpression::isSameTree(a[i], b[i]));
    }
}

} // namespace
