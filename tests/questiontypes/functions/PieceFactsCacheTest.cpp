// The facts a piecewise set keeps of its pieces: each kept fact equals the
// one worked out afresh, and a different piece or stretch is never served
// another's.

#include "math/expression/MExpression.h"
#include "math/values/MIntPolynomial.h"
#include "questiontypes/functions/MPieceFactsCache.h"
#include "questiontypes/functions/MPiecewiseFunctionsGenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace piecefactstest {

struct ComparedPair
{
    const char* a;
    const char* b;
};

// Pairs equal as trees, equal only once simplified, and unequal.
const ComparedPair kPairs[] = {
    {"x^2 + 1", "x^2 + 1"}, {"x + 1", "1 + x"},        {"2*x", "x*2"},     {"x^2", "x^3"},
    {"1/x", "1/(x + 1)"},   {"sqrt(x + 3)", "sqrt(x)"}, {"abs(x) / 2", "abs(x) / 2"},
    {"3 - x^2", "-x^2 + 3"}, {"2^x", "3^x"},           {"x + 0", "x"},
};

TEST(PieceFactsCacheTest, EqualityAgreesWithTheOperatorBothWaysAndOnRepeat)
{
    MPieceFactsCache cache;
    for (int round = 0; round < 2; ++round) {
        for (const ComparedPair& pair : kPairs) {
            const MExpression a(pair.a);
            const MExpression b(pair.b);
            EXPECT_EQ(cache.equal(a, b), a == b) << pair.a << " vs " << pair.b << " round " << round;
            EXPECT_EQ(cache.equal(b, a), b == a) << pair.b << " vs " << pair.a << " round " << round;
        }
    }
}

TEST(PieceFactsCacheTest, AsymptotesAreFoundOnceForEachTree)
{
    MPieceFactsCache cache;
    int finds = 0;
    const auto find = [&finds](const MExpression& piece) {
        ++finds;
        return MPiecewiseFunctionsGenerator::asymptotesOf(piece);
    };
    const std::vector<std::string> pieces = {"1/x", "1/(x - 2)", "x^2", "1/(x + 3) + 1"};
    for (int round = 0; round < 3; ++round) {
        for (const std::string& text : pieces) {
            const MExpression piece(text.c_str());
            EXPECT_EQ(cache.asymptotesOf(piece, find), MPiecewiseFunctionsGenerator::asymptotesOf(piece)) << text;
        }
    }
    EXPECT_EQ(finds, int(pieces.size()));
}

TEST(PieceFactsCacheTest, AFitIsKeptForItsOwnPieceAndStretch)
{
    MPieceFactsCache cache;
    int tests = 0;
    const auto fit = [&](const char* text, MPieceFactsCache::Stretch stretch) {
        const MExpression piece(text);
        return cache.fits(piece, stretch, [&] {
            ++tests;
            return MPiecewiseFunctionsGenerator::valuesWithinWindow(piece, stretch.low, stretch.high);
        });
    };
    const MPieceFactsCache::Stretch nearZero{0, 2.5, 0};
    const MPieceFactsCache::Stretch farOut{2, 3, 0};
    EXPECT_TRUE(fit("1/x", nearZero));
    EXPECT_TRUE(fit("x^2", nearZero));
    // x^2 leaves the window on [2, 3]: the fit kept for [0, 2.5] must not
    // answer for it, nor the other piece's.
    EXPECT_FALSE(fit("x^2", farOut));
    EXPECT_TRUE(fit("1/x", farOut));
    EXPECT_EQ(tests, 4);
    EXPECT_TRUE(fit("1/x", nearZero));
    EXPECT_FALSE(fit("x^2", farOut));
    EXPECT_EQ(tests, 4);
}

TEST(PieceFactsCacheTest, ACopyStartsEmptyAndAFullCacheStartsAgain)
{
    MPieceFactsCache cache;
    const auto none = [](const MExpression&) { return std::vector<double>(); };
    for (size_t i = 0; i < MPieceFactsCache::kMaxPieces; ++i)
        cache.asymptotesOf(MExpression(int(i)) + MExpression("x"), none);
    EXPECT_EQ(cache.pieceCount(), MPieceFactsCache::kMaxPieces);
    EXPECT_EQ(MPieceFactsCache(cache).pieceCount(), 0u);
    MPieceFactsCache assigned;
    assigned.asymptotesOf(MExpression("x"), none);
    assigned = cache;
    EXPECT_EQ(assigned.pieceCount(), 0u);
    // One more tree: the cache starts again rather than growing.
    cache.asymptotesOf(MExpression("x^5"), none);
    EXPECT_EQ(cache.pieceCount(), 1u);
}

// The set's kept fits answer as the worked-out test does, for the pieces
// and domains the set itself draws, asked again and again.
TEST(PieceFactsCacheTest, TheSetsKeptFitsMatchTheWorkedOutOnes)
{
    MPiecewiseFunctionsGenerator set;
    set.m_nPieceCount = 3;
    int compared = 0;
    for (int draw = 0; draw < 60; ++draw) {
        set.m_bHasGap = draw % 2 == 1;
        set.drawDomains();
        for (int kind = MPiecewiseFunctionsFlags::Constant; kind <= MPiecewiseFunctionsFlags::AbsoluteValue; ++kind) {
            for (const MSolveRange& domain : set.m_domains) {
                const MExpression piece = set.drawPiece(kind, domain);
                EXPECT_EQ(set.pieceFitsWindow(piece, domain), set.pieceFitsWindowUncached(piece, domain));
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 0);
}

} // namespace piecefactstest
