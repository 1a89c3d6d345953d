#include "graphs/conics/MVertexFormMemo.h"

#include "math/expression/TreeImage.h"
#include "platform/ThreadRandom.h"
#include "support/ArchiveTestSupport.h"
#include "support/RandomTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

struct VertexRow
{
    const char* h;
    const char* k;
    const char* a;
    bool vertical;
};

// Forms alike but for one value, its sign, its written form or the
// orientation (the vertices (1, 0) and (-1, 0) give parabolas that differ
// in one coefficient alone); one with a = 0 builds nothing, and the last
// sit at or past the edge of a range of 8 or 3.
constexpr std::array<VertexRow, 12> kForms = {{{"0", "0", "2", true},
                                               {"0", "0", "2", false},
                                               {"0", "0", "-2", true},
                                               {"0", "0", "1/2", true},
                                               {"0", "0", "2/4", true},
                                               {"1", "0", "2", true},
                                               {"-1", "0", "2", true},
                                               {"0", "1", "2", true},
                                               {"3", "-7", "1/4", false},
                                               {"0", "0", "0", true},
                                               {"6", "0", "1", true},
                                               {"0", "-6", "1/2", true}}};
constexpr std::array<int, 3> kRanges = {0, 8, 3};

// The tree's exact image: equal for trees every pass treats alike.
std::string imageOf(const MExpression& tree)
{
    std::string buffer;
    treeimage::ImageWriter writer(buffer, 0);
    EXPECT_TRUE(treeimage::writeTree(writer, tree));
    return std::string(writer.view());
}

std::string traceOf(const VertexRow& row, int range)
{
    return std::string("(") + row.h + ", " + row.k + ") a = " + row.a + (row.vertical ? " vertical" : " horizontal")
        + " range " + std::to_string(range);
}

} // namespace

TEST(MVertexFormMemoTest, AKeptParabolaAndItsFitAreTheOnesWorkedOutAfresh)
{
    // One memo for every form and range, in two rounds: a key that left out
    // a value or the orientation, or a fit kept for another range, would
    // hand one of them another's answer.
    MVertexFormMemo memo;
    for (int round = 0; round < 2; ++round) {
        for (const int range : kRanges) {
            for (const VertexRow& row : kForms) {
                SCOPED_TRACE(traceOf(row, range) + " round " + std::to_string(round));
                const MOrderedPair vertex(MExpression(row.h), MExpression(row.k));
                const MExpression a(row.a);
                MParabola kept;
                const bool keptFits = memo.setFromVertex(kept, vertex, a, row.vertical, range);
                MParabola fresh;
                fresh.setFromVertex(vertex, a, row.vertical);
                EXPECT_EQ(serializedBytes(kept), serializedBytes(fresh));
                EXPECT_EQ(keptFits, range == 0 || fresh.fitsInRange(range));
                if (!fresh.isValid())
                    continue;
                MVertexFormMemo::VertexForm form = memo.vertexFormOf(kept);
                MOrderedPair freshVertex = fresh.vertex();
                MExpression freshA = fresh.leadingCoefficient();
                EXPECT_EQ(serializedBytes(form.vertex), serializedBytes(freshVertex));
                EXPECT_EQ(imageOf(form.a), imageOf(freshA));
            }
        }
    }
}

TEST(MVertexFormMemoTest, RandomParabolasAndTheirNeighboursDrawAndComeOutAsWithoutIt)
{
    struct Options
    {
        int range;
        int verticalPercent;
        bool atOrigin, fromRoots, allowNoRoots;
    };
    const Options options[] = {{8, 100, true, false, false}, {8, 50, false, false, false}, {0, 50, false, true, true}};
    for (const Options& o : options) {
        // The memo lives across seeds, as a set's does across questions.
        MVertexFormMemo memo;
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE("range " + std::to_string(o.range) + " seed " + std::to_string(seed));
            MParabola kept;
            MParabola fresh;
            threadSrand(seed);
            const uint64_t keptDraws = drawsMadeBy([&] {
                kept.setRandom(o.range, o.verticalPercent, o.atOrigin, o.fromRoots, o.allowNoRoots, false,
                               MParabola::kMaxRandomAttempts, &memo);
                kept.perturb(true, &memo);
            });
            threadSrand(seed);
            const uint64_t freshDraws = drawsMadeBy([&] {
                fresh.setRandom(o.range, o.verticalPercent, o.atOrigin, o.fromRoots, o.allowNoRoots, false);
                fresh.perturb(true);
            });
            EXPECT_EQ(keptDraws, freshDraws);
            EXPECT_EQ(serializedBytes(kept), serializedBytes(fresh));
        }
    }
}

TEST(MVertexFormMemoTest, TheMemoStaysWithinItsBoundAndACopyStartsEmpty)
{
    MVertexFormMemo memo;
    MParabola parabola;
    for (size_t h = 0; h <= MVertexFormMemo::kMaxEntries; ++h) {
        const MOrderedPair vertex(MExpression(int(h)), MExpression(0));
        memo.setFromVertex(parabola, vertex, MExpression(1), true);
    }
    EXPECT_GT(memo.size(), 0u);
    EXPECT_LE(memo.size(), MVertexFormMemo::kMaxEntries);

    const MVertexFormMemo copy(memo);
    EXPECT_EQ(copy.size(), 0u);
    MVertexFormMemo assigned;
    assigned.vertexFormOf(parabola);
    ASSERT_EQ(assigned.size(), 1u);
    assigned = memo;
    EXPECT_EQ(assigned.size(), 0u);
}
