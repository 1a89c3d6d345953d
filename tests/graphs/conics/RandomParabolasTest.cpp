/*
 * Checks randomly built parabolas by rules that must hold over many fixed seeds, not by known
 * outputs. randomParabola turns a row of Options into a build after seeding both random sources,
 * so a seed printed by a failing check can be run again alone. The tests read results back as
 * doubles through value and leading, and compare whole objects by their serialized bytes. Counters
 * and saw-flags gather across the seed loops and are checked after them, so a kind of parabola
 * that no seed produced also fails the test.
 */
#include "core/RandomHelpers.h"
#include "graphs/conics/MParabola.h"
#include "platform/ThreadRandom.h"
#include "support/ArchiveTestSupport.h"
#include "support/RandomTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// The members stand in the order of the MParabola constructor's arguments, and the tests fill them
// by plain brace lists. Swapping two of the bools would still compile but change what those lists
// ask for. Range 0 is the case where the tests expect leading coefficients above 8 and below 1/8
// too.
struct Options {
    int range;
    int verticalPercent;
    bool atOrigin, fromRoots, allowNoRoots, simple;
};

MParabola randomParabola(uint32_t seed, const Options& o)
{
    // Both sources are seeded before the constructor runs; with one left out, a result could
    // depend on what was drawn earlier in the process.
    threadSrand(seed);
    seedSharedRandomEnginesForTesting(seed, seed + 1);
    return MParabola(o.range, o.verticalPercent, o.atOrigin, o.fromRoots, o.allowNoRoots, o.simple);
}

bool isInteger(double v)
{
    // The tolerance absorbs rounding in reciprocals such as 1 / (1.0 / 3). For an infinite v the
    // difference is NaN and the comparison false, so the reciprocal of a zero coefficient does not
    // count as an integer.
    return std::abs(v - std::round(v)) < 1e-12;
}

double value(const MExpression& e)
{
    return MConicSection::valueOf(e);
}

// The leading coefficient a of y = a(x − h)² + k.
double leading(const MParabola& p)
{
    return value(p.leadingCoefficient());
}

TEST(RandomParabolasTest, SeededBuildsAreDeterministic)
{
    const Options options[] = {{8, 50, false, false, false, false}, {0, 50, false, true, true, false},
                               {8, 100, false, true, false, true}};
    for (const Options& o : options) {
        for (uint32_t seed : {3u, 77u, 2024u}) {
            MParabola first = randomParabola(seed, o);
            // This extra build sits between the two compared ones and moves the random sources on,
            // so equal bytes show that reseeding really resets them. A draw count above zero rules
            // out a match that comes from using no randomness.
            const uint64_t draws = drawsMadeBy([&] { randomParabola(seed, o); });
            MParabola second = randomParabola(seed, o);
            EXPECT_EQ(serializedBytes(first), serializedBytes(second)) << seed;
            EXPECT_GT(draws, 0u);
        }
    }
}

TEST(RandomParabolasTest, ParabolasForAGraphFitAndSitOnIntegers)
{
    bool sawVertical = false, sawHorizontal = false;
    for (uint32_t seed = 1; seed <= 150; ++seed) {
        const bool roots = seed % 2 == 0;
        const MParabola p = randomParabola(seed, {8, 50, false, roots, false, false});
        ASSERT_TRUE(p.isValid()) << seed;
        EXPECT_TRUE(p.fitsInRange(8)) << seed;
        (p.opensVertically() ? sawVertical : sawHorizontal) = true;
        const MOrderedPair v = p.vertex();
        if (!roots) {
            EXPECT_TRUE(isInteger(value(v.x)) && isInteger(value(v.y))) << seed;
            // The vertex keeps at least 2 units from the edge of the window at 8, which leaves
            // room for the curve to open; the roots below may come as near as 1 unit.
            EXPECT_LE(std::abs(value(v.x)), 6) << seed;
            EXPECT_LE(std::abs(value(v.y)), 6) << seed;
        } else {
            MExpression z1, z2;
            const int count = p.zeros(z1, z2);
            ASSERT_GE(count, 1) << seed;
            for (const MExpression* z : {&z1, &z2}) {
                // A count of 1 means that z2 holds no root, so the loop ends before reading it.
                if (z == &z2 && count < 2)
                    break;
                EXPECT_TRUE(isInteger(value(*z))) << seed;
                EXPECT_LE(std::abs(value(*z)), 7) << seed;
            }
        }
        // With a graph the large and small kinds never occur.
        const double a = std::abs(leading(p));
        EXPECT_TRUE(a <= 8 && a >= 0.125) << seed << ": " << a;
    }
    EXPECT_TRUE(sawVertical && sawHorizontal);
}

TEST(RandomParabolasTest, LeadingCoefficientsByKind)
{
    std::set<double> simpleSeen;
    bool sawLarge = false, sawSmall = false, sawProper = false;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        const double a = std::abs(leading(randomParabola(seed, {0, 100, true, false, false, false})));
        // The kinds are told apart by value: 3 and 1/3 are simple, 12 is large, 1/12 is small, and
        // 2/5 is proper because its reciprocal 2.5 is not whole. A fraction such as 2/4 equals 1/2
        // and so counts as simple. Values like 1/6 belong to no kind and fail, as does 0.
        const bool simpleValue = (isInteger(a) && a >= 1 && a <= 8) || isInteger(1 / a) && 1 / a <= 4;
        const bool large = isInteger(a) && a >= 9 && a <= 20;
        const bool small = isInteger(1 / a) && 1 / a >= 9 && 1 / a <= 20;
        const bool proper = a > 0.125 && a < 1 && !isInteger(1 / a); // p/q with 2 <= p < q <= 8
        EXPECT_TRUE(simpleValue || large || small || proper) << seed << ": " << a;
        sawLarge = sawLarge || large;
        sawSmall = sawSmall || small;
        sawProper = sawProper || proper;

        // The same seed is built again with the simple flag set, which must rule out the other
        // three kinds.
        const double s = std::abs(leading(randomParabola(seed, {0, 100, true, false, false, true})));
        const bool simple = (isInteger(s) && s >= 1 && s <= 8) || (isInteger(1 / s) && 1 / s <= 4);
        EXPECT_TRUE(simple) << seed << ": " << s;
        simpleSeen.insert(s);
    }
    EXPECT_TRUE(sawLarge && sawSmall && sawProper);
    // Eleven simple values are possible, 1 to 8 and 1/2, 1/3 and 1/4, and at least eight of them
    // must turn up.
    EXPECT_GE(simpleSeen.size(), 8u);
}

TEST(RandomParabolasTest, WithoutRealRootsTheVertexLiesOnTheOpeningSide)
{
    int withoutRoots = 0;
    for (int range : {0, 2, 8}) {
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            const MParabola p = randomParabola(seed, {range, 100, false, true, true, false});
            ASSERT_TRUE(p.isValid());
            MExpression z1, z2;
            // Builds with roots are passed over here. For the rest, a and k must share a sign: y =
            // 2(x − h)² + 1 stays above the x axis, while k = −1 with the same a would cross it
            // twice.
            if (p.zeros(z1, z2) > 0)
                continue;
            ++withoutRoots;
            const double k = value(p.vertex().y);
            EXPECT_TRUE(isInteger(k));
            if (leading(p) > 0)
                EXPECT_GE(k, 1) << seed;
            else
                EXPECT_LE(k, -1) << seed;
            if (range == 2)
                EXPECT_EQ(std::abs(k), 1) << seed;
        }
    }
    // A fifth of them are built without roots.
    EXPECT_GT(withoutRoots, 60);
}

TEST(RandomParabolasTest, ABuildThatFindsNoFitSaysSoAndLeavesAnEmptyParabola)
{
    int failures = 0, successes = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        MParabola p = randomParabola(seed, {8, 50, false, false, false, false});
        // The parabola already holds a build for range 8, so a failed attempt has to clear it
        // rather than keep the old coefficients. There is no reseeding here: the draws carry on
        // from the constructor's, and the seed still fixes the outcome.
        const bool built = p.setRandom(2, 50, false, false, false, false, 1);
        EXPECT_EQ(built, p.isValid()) << seed;
        if (built) {
            ++successes;
            EXPECT_TRUE(p.fitsInRange(2));
        } else {
            ++failures;
            for (const MExpression* c : {&p.A(), &p.D(), &p.C(), &p.E(), &p.F()})
                EXPECT_TRUE(c->equalsInteger(0));
        }
    }
    // Both outcomes must occur, or one branch of the loop would have checked nothing.
    EXPECT_GT(failures, 0);
    EXPECT_GT(successes, 0);
    // With the full number of attempts the smallest range always fits.
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        // The remainders by 3 and by 2 run through the four combinations of the two root flags
        // every six seeds.
        const MParabola p = randomParabola(seed, {2, 50, false, seed % 3 == 0, seed % 2 == 0, false});
        EXPECT_TRUE(p.isValid() && p.fitsInRange(2)) << seed;
    }
}

TEST(RandomParabolasTest, PerturbedParabolasStayValidAndUsuallyDiffer)
{
    int differ = 0, flipped = 0;
    constexpr int kRuns = 200;
    for (uint32_t seed = 1; seed <= kRuns; ++seed) {
        const bool allowSwitch = seed % 2 == 0;
        MParabola original = randomParabola(seed, {0, 50, false, false, false, false});
        MParabola changed = original;
        threadSrand(seed * 7);
        changed.perturb(allowSwitch);
        ASSERT_TRUE(changed.isValid()) << seed;
        if (!allowSwitch)
            EXPECT_EQ(changed.opensVertically(), original.opensVertically()) << seed;
        flipped += changed.opensVertically() != original.opensVertically();
        differ += serializedBytes(changed) != serializedBytes(original);
        // The same draws give the same perturbation.
        MParabola again = original;
        // Only the thread source is reset here, not the shared engines, so the equality also
        // requires that perturb takes nothing from those engines that affects its result.
        threadSrand(seed * 7);
        again.perturb(allowSwitch);
        EXPECT_EQ(serializedBytes(again), serializedBytes(changed));
    }
    EXPECT_GT(differ, kRuns * 3 / 4);
    // Odd seeds forbid a switch of direction, so the flips have to come from the 100 even ones;
    // more than 25 are required.
    EXPECT_GT(flipped, kRuns / 8);
}

TEST(RandomParabolasTest, PointsLieOnTheCurveAtTheirOffsets)
{
    const MParabola p = [] {
        MParabola q;
        q.setFromVertex(MOrderedPair(MExpression("1/2"), MExpression(3)), MExpression(2), true);
        return q;
    }();
    const MOrderedPair exact = p.pointAt(0, true);
    EXPECT_TRUE(exact.x == MExpression("1/2") && exact.y == MExpression(3));
    std::set<double> xs;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        threadSrand(seed);
        const MOrderedPair at = p.pointAt(2, false);
        xs.insert(value(at.x));
        EXPECT_NEAR(value(at.y), p.yAt(value(at.x)), 1e-12);
    }
    // The axis is at x = 1/2, so an offset of 2 gives 2.5 exactly or 3 when rounded to a whole
    // number. Both must appear within the 30 seeds, and both are exact as doubles, so the sets can
    // be compared directly.
    EXPECT_EQ(xs, (std::set<double>{2.5, 3.0}));

    MParabola sideways;
    sideways.setFromVertex(MOrderedPair(MExpression(-2), MExpression("3/2")), MExpression(-1), false);
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        threadSrand(seed);
        const MOrderedPair at = sideways.pointAt(MParabola::kRandomOffset, false);
        const double y = value(at.y);
        // The axis y = 3/2 may have been rounded to 2 before the offset was seen, so the offset is
        // measured from the nearer of the two. For y = 3 that is 2, giving 1; for y = 0.5 it is
        // 1.5, giving −1. A y on either base gives 0 and fails.
        const double offset = std::abs(y - 1.5) < std::abs(y - 2) ? y - 1.5 : y - 2;
        EXPECT_TRUE(offset != 0 && std::abs(offset) <= 3) << y;
        EXPECT_NEAR(value(at.x), sideways.xAt(y), 1e-12);
    }

    // On an integer axis rounding changes nothing, so the x values are
    // the offsets themselves.
    MParabola whole;
    whole.setFromVertex(MOrderedPair(MExpression(1), MExpression(-2)), MExpression("1/3"), true);
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        seedSharedRandomEnginesForTesting(seed, seed);
        threadSrand(seed);
        MOrderedPair a, b, c;
        whole.threePoints(a, b, c);
        // The set drops duplicates, so a size of 3 proves three different points, and its sorted
        // ends are the smallest and largest offset.
        const std::set<double> offsets = {value(a.x) - 1, value(b.x) - 1, value(c.x) - 1};
        EXPECT_EQ(offsets.size(), 3u) << seed;
        EXPECT_TRUE(*offsets.begin() >= -4 && *offsets.rbegin() <= 4) << seed;
        for (const MOrderedPair* q : {&a, &b, &c})
            EXPECT_NEAR(value(q->y), whole.yAt(value(q->x)), 1e-12);
    }
    MParabola invalid;
    // The 7s are markers: an invalid parabola must leave the three output points alone, while
    // pointAt, which has to return something, gives an x of 0.
    MOrderedPair untouched(MExpression(7), MExpression(7)), u2 = untouched, u3 = untouched;
    invalid.threePoints(untouched, u2, u3);
    EXPECT_TRUE(untouched.x.equalsInteger(7) && u3.y.equalsInteger(7));
    EXPECT_TRUE(invalid.pointAt(1, true).x.equalsInteger(0));
}

} // namespace
