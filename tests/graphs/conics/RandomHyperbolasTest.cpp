/*
 * Checks the random MHyperbola builder, through its constructor and through setRandom, and then
 * perturb. A table of requests is drawn from repeatedly, and each result is measured against the
 * fields of the request that produced it. Separate tests cover the exact order of draws, the one
 * Pythagorean case on a small graph, and requests that have no answer. The generator keeps its
 * state between calls, so each sequence is seeded before use and its results depend on the builds
 * that came before.
 */
#include "graphs/MGeometryGraph.h"
#include "graphs/conics/MHyperbola.h"
#include "platform/ThreadRandom.h"
#include "support/RandomTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

// Named, so that its helpers stay apart from the other files of the
// suite when they are compiled as one.
namespace randomhyperbolatest {

double valueOf(const MExpression& expression)
{
    return MConicSection::valueOf(expression);
}

// Exact, with no margin for rounding, unlike the checks for circles and ellipses. The finiteness
// test is needed because infinity equals its own floor and would otherwise pass.
bool isWhole(double value)
{
    return std::isfinite(value) && value == std::floor(value);
}

// Compares five coefficients with ==, leaving out B. Taking the base class lets it serve for any
// conic section.
bool sameCoefficients(const MConicSection& a, const MConicSection& b)
{
    return a.A() == b.A() && a.D() == b.D() && a.C() == b.C() && a.E() == b.E() && a.F() == b.F();
}

// The random builder's arguments.
struct Request
{
    // Shown in the trace of a failed check; it is not passed to the builder.
    const char* name;
    // Up to 3 the tests expect no graph, with bounds on semi-axes and centre instead; above that
    // the hyperbola has to fit the range.
    int range;
    int verticalPercent;
    bool atOrigin;
    bool integersOnly;
    // Limit on the magnitude of the coefficients, with 0 for none.
    int largestCoefficient;
    // Asks for a whole focal distance.
    bool pythagorean;
};

// The question types' requests and a few beyond them.
const Request kRequests[] = {
    {"properties with a graph", 8, 50, false, false, 800, false},
    {"properties without a graph", 0, 100, false, false, 0, false},
    {"equations, whole numbers", 0, 0, false, true, 400, false},
    {"equations, Pythagorean", 8, 50, true, true, 400, true},
    {"equations, Pythagorean without a graph", 0, 50, false, true, 0, true},
    {"rotated conics", 8, 50, true, false, 600, false},
    {"small graph", 6, 50, false, false, 0, false},
};

MHyperbola drawn(const Request& request)
{
    return MHyperbola(request.range, request.verticalPercent, request.atOrigin, request.integersOnly,
                      request.largestCoefficient, request.pythagorean);
}

TEST(RandomHyperbolasTest, SeededBuildersRepeatThemselves)
{
    for (const Request& request : kRequests) {
        SCOPED_TRACE(request.name);
        for (uint32_t seed : {1u, 77u, 4242u}) {
            threadSrand(seed);
            MHyperbola first;
            const uint64_t draws = drawsMadeBy([&] { first = drawn(request); });
            threadSrand(seed);
            MHyperbola second;
            // Checks the count as well as the result, so a repeated build also leaves the
            // generator at the same place in its sequence.
            EXPECT_EQ(drawsMadeBy([&] { second = drawn(request); }), draws);
            EXPECT_TRUE(sameCoefficients(first, second));
        }
    }
}

// Every request over many seeds: a valid hyperbola with its orientation,
// size, centre and coefficients as asked; on a graph it fits and draws.
TEST(RandomHyperbolasTest, DrawnHyperbolasMeetTheirRequest)
{
    for (const Request& request : kRequests) {
        SCOPED_TRACE(request.name);
        // Every request starts from the same seed, so its 120 hyperbolas do not depend on the rows
        // before it.
        threadSrand(2026);
        for (int i = 0; i < 120; ++i) {
            const MHyperbola hyperbola = drawn(request);
            ASSERT_TRUE(hyperbola.isValid()) << i;
            const MOrderedPair centre = hyperbola.centre();
            const double h = valueOf(centre.x);
            const double k = valueOf(centre.y);
            const double P = valueOf(hyperbola.xSemiAxisSquared());
            const double Q = valueOf(hyperbola.ySemiAxisSquared());
            // Only 100 and 0 settle the orientation; a request with 50 may give either, and
            // nothing is checked.
            if (request.verticalPercent == 100) {
                EXPECT_FALSE(hyperbola.isHorizontal());
            }
            if (request.verticalPercent == 0) {
                EXPECT_TRUE(hyperbola.isHorizontal());
            }
            if (request.atOrigin) {
                EXPECT_TRUE(h == 0.0 && k == 0.0);
            }
            // Centres at whole or half units.
            EXPECT_TRUE(isWhole(2 * h) && isWhole(2 * k)) << h << ", " << k;
            if (request.integersOnly) {
                EXPECT_TRUE(isWhole(h) && isWhole(k)) << h << ", " << k;
                EXPECT_TRUE(isWhole(valueOf(hyperbola.xSemiAxis())) && isWhole(valueOf(hyperbola.ySemiAxis())));
            }
            if (request.pythagorean) {
                // For a hyperbola the squared focal distance is P + Q, so 9 and 16 give 25 and a
                // focal distance of 5.
                EXPECT_TRUE(isWhole(valueOf(hyperbola.focalDistance()))) << P << ", " << Q;
            }
            if (request.largestCoefficient > 0) {
                EXPECT_LE(hyperbola.largestCoefficientMagnitude(), request.largestCoefficient);
            }
            if (request.range <= 3) {
                // The bound of 225 is 15 squared, the largest semi-axis being 15 when there is no
                // graph.
                EXPECT_TRUE(P >= 1 && P <= 225 && Q >= 1 && Q <= 225) << P << ", " << Q;
                EXPECT_TRUE(std::abs(h) <= 10 && std::abs(k) <= 10) << h << ", " << k;
                // Without a graph there is no range to fit and nothing to draw, so the two checks
                // below are left out.
                continue;
            }
            EXPECT_TRUE(hyperbola.fitsInRange(request.range)) << h << ", " << k << "; " << P << ", " << Q;
            EXPECT_NE(hyperbola.makeSquareGraph(request.range, 2880.0), nullptr);
        }
    }
}

TEST(RandomHyperbolasTest, WholeNumbersWithoutAGraphTakeTheirDrawsInOrder)
{
    // Vertical chance, the whole-semi-axes chance, p as 1..10 plus 0..5,
    // q the same way, the whole-centre chance, h, k: nine draws.
    const std::vector<int> r = peekDraws(31337, 9);
    MHyperbola hyperbola;
    const uint64_t draws = drawsMadeBy([&] { EXPECT_TRUE(hyperbola.setRandom(0, 50, false, true, 0, false)); });
    EXPECT_EQ(draws, 9u);
    EXPECT_EQ(hyperbola.isHorizontal(), !(r[0] % 100 < 50));
    // Draws of 12 and 8 give 1 + 2 + 2 = 5, and the possible values run from 1 to 15. The chances
    // in r[1] and r[6] do not enter any expected value here, but they take their places in the
    // order.
    const int p = 1 + r[2] % 10 + r[3] % 6;
    const int q = 1 + r[4] % 10 + r[5] % 6;
    EXPECT_EQ(valueOf(hyperbola.xSemiAxisSquared()), double(p * p));
    EXPECT_EQ(valueOf(hyperbola.ySemiAxisSquared()), double(q * q));
    // Twenty-one values, -10 to 10.
    EXPECT_EQ(valueOf(hyperbola.centre().x), double(-10 + r[7] % 21));
    EXPECT_EQ(valueOf(hyperbola.centre().y), double(-10 + r[8] % 21));
}

TEST(RandomHyperbolasTest, PythagoreanOnTheGraphOfEightIsAlwaysThreeFourFive)
{
    threadSrand(9);
    for (int i = 0; i < 30; ++i) {
        const MHyperbola hyperbola(8, 50, false, true, 0, true);
        // The legs keep their places, 3 along x and 4 along y, whichever way the hyperbola opens;
        // an ellipse takes its triple in either order.
        EXPECT_EQ(valueOf(hyperbola.xSemiAxisSquared()), 9.0);
        EXPECT_EQ(valueOf(hyperbola.ySemiAxisSquared()), 16.0);
        EXPECT_EQ(valueOf(hyperbola.focalDistance()), 5.0);
    }
}

// Requests no draw can meet end, report it and leave an invalid hyperbola.
TEST(RandomHyperbolasTest, RequestsThatCannotBeMetFailInsteadOfLooping)
{
    // The last row fails because the only triple in range gives 16x² - 9y² - 144 = 0 at the
    // origin, where 16 is already above the limit of 15.
    const Request impossible[] = {
        {"no triple fits a graph of 4", 4, 50, false, true, 0, true},
        {"every coefficient below 2", 0, 50, false, false, 1, false},
        {"Pythagorean coefficients below 16", 8, 50, true, true, 15, true},
    };
    for (const Request& request : impossible) {
        SCOPED_TRACE(request.name);
        threadSrand(5);
        // Starts from a valid hyperbola, so that the invalid state checked below must come from
        // the failed setRandom.
        MHyperbola hyperbola(8, 50, false, false, 0, false);
        ASSERT_TRUE(hyperbola.isValid());
        const uint64_t draws = drawsMadeBy([&] {
            EXPECT_FALSE(hyperbola.setRandom(request.range, request.verticalPercent, request.atOrigin,
                                             request.integersOnly, request.largestCoefficient,
                                             request.pythagorean));
        });
        // Bounds the work by the attempt limit, at ten draws an attempt; the whole-number build
        // above takes nine.
        EXPECT_LT(draws, uint64_t(10 * MHyperbola::kMaxRandomAttempts));
        EXPECT_FALSE(hyperbola.isValid());
        EXPECT_TRUE(MConicSection::isZero(hyperbola.A()) && MConicSection::isZero(hyperbola.F()));
        // The constructor has no return value to report failure with, so validity is the sign to
        // look for.
        EXPECT_FALSE(drawn(request).isValid());
    }
}

TEST(RandomHyperbolasTest, PerturbingChangesTheHyperbolaAndFlipsOnlyWhenAllowed)
{
    // The second start is the awkward one: negating or swapping its centre changes nothing, and
    // neither does swapping its equal semi-axes.
    const MHyperbola starts[] = {
        MHyperbola(MOrderedPair(MExpression(2), MExpression(-1)), MExpression(3), MExpression(4), 1),
        MHyperbola(MOrderedPair(MExpression(0), MExpression(0)), MExpression(2), MExpression(2), 0),
        MHyperbola(MOrderedPair(MExpression("1/2"), MExpression(0)), MExpression("sqrt(5)"), MExpression(1), 1),
    };
    for (const MHyperbola& start : starts) {
        for (const bool allowFlip : {false, true}) {
            threadSrand(allowFlip ? 11 : 12);
            int flips = 0;
            int same = 0;
            for (int i = 0; i < 60; ++i) {
                // Copied from the start each time, so flips and repeats are counted against the
                // same hyperbola.
                MHyperbola changed(start);
                EXPECT_TRUE(changed.perturb(allowFlip));
                ASSERT_TRUE(changed.isValid());
                if (changed.isHorizontal() != start.isHorizontal())
                    ++flips;
                if (sameCoefficients(changed, start))
                    ++same;
                if (!allowFlip) {
                    // Without permission the orientation must hold in all 60 results, while with
                    // it one flip is enough.
                    EXPECT_EQ(changed.isHorizontal(), start.isHorizontal());
                }
            }
            if (allowFlip) {
                EXPECT_GT(flips, 0);
            }
            // Negating and then swapping a centre may give it back now and
            // then; most choices differ.
            EXPECT_LT(same, 10);
        }
    }
}

TEST(RandomHyperbolasTest, PerturbingIsSeededToo)
{
    const MHyperbola start(MOrderedPair(MExpression(-2), MExpression(1)), MExpression(5), MExpression(2), 0);
    for (uint32_t seed : {3u, 303u}) {
        threadSrand(seed);
        MHyperbola first(start);
        // Run with flips allowed, so the choice of orientation has to repeat under the seed too.
        first.perturb(true);
        threadSrand(seed);
        MHyperbola second(start);
        second.perturb(true);
        EXPECT_TRUE(sameCoefficients(first, second));
    }
}

} // namespace randomhyperbolatest
