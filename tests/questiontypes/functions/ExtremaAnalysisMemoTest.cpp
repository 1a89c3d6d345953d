// The analyses an extrema set keeps: what it recalls is what a fresh
// analysis makes, for functions made by hand and drawn from every family,
// under every combination of parts; a different tree or tag is worked out
// anew, and a copied memo keeps nothing. The roots of linear functions are
// analysed from their shape, as the exact analysis finds them.

#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "math/values/MMathObject.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/functions/MExtremaIncreaseDecreaseGenerator.h"
#include "math/expression/MTreeImageMemo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace extremaanalysismemotest {

using Set = MExtremaIncreaseDecreaseGenerator;
using Values = MExtremaIncreaseDecreaseOptionValues;

std::string typed(const MMathList& list)
{
    return list.typedText().toQString().toStdString();
}

// Everything an analysis holds, as text.
std::string described(const Set::Analysis& a)
{
    std::string out =
        typed(MMathList(MMathObject(a.function))) + " | " + typed(MMathList(MMathObject(a.critical)));
    for (const MMathList* list : {&a.minima, &a.maxima, &a.relativeMinima, &a.relativeMaxima, &a.absoluteMinima,
                                  &a.absoluteMaxima, &a.increasing, &a.decreasing})
        out += " | " + typed(*list);
    return out;
}

const Set::Parts kParts[] = {
    {true, false, false},
    {true, true, false},
    {false, false, true},
    {true, true, true},
};

// Each function analysed fresh and through the memos, twice over, so that
// the second round recalls every one.
void expectRecallsAsFresh(const std::vector<MExpression>& functions, Set::Memos& memos)
{
    for (int round = 0; round < 2; ++round) {
        for (const MExpression& f : functions) {
            for (const Set::Parts& parts : kParts) {
                SCOPED_TRACE(typed(MMathList(MMathObject(f))) + " round " + std::to_string(round));
                Set::Analysis fresh;
                Set::Analysis recalled;
                const bool made = Set::analyse(f, fresh, parts);
                ASSERT_EQ(Set::analyse(f, recalled, parts, memos), made);
                if (made) {
                    EXPECT_EQ(described(recalled), described(fresh));
                }
            }
        }
    }
}

TEST(ExtremaAnalysisMemoTest, RecalledAnalysesAreThoseOfFreshOnes)
{
    // Pairs that differ by a constant share their slope, not their analysis;
    // a constant has no analysis at all.
    std::vector<MExpression> functions;
    for (const char* text : {"3xxxx - 4xxx - 12xx", "3xxxx - 4xxx - 12xx + 5", "-xxxx + 2xx - 4", "1 / (xx - 4)",
                             "1 / (xx - 4) - 2", "2 / (x - 3)", "(x - 2) ^ (2 / 3)", "(x - 2) ^ (2 / 3) + 1", "5"})
        functions.emplace_back(text);
    Set::Memos memos;
    expectRecallsAsFresh(functions, memos);
    EXPECT_EQ(memos.analyses.size(), functions.size() * std::size(kParts));

    // The slope of a function shifted by a constant is recalled.
    Set::Memos pair;
    expectRecallsAsFresh({MExpression("(x - 2) ^ (2 / 3)"), MExpression("(x - 2) ^ (2 / 3) + 1")}, pair);
    EXPECT_EQ(pair.analyses.size(), 2 * std::size(kParts));
    EXPECT_EQ(pair.slopes.size(), 1u);
}

TEST(ExtremaAnalysisMemoTest, FunctionsOfEveryFamilyAreRecalledAsAnalysed)
{
    constexpr int kDraws = 60;
    for (int find : {int(Values::FindExtrema), int(Values::FindBoth)}) {
        Set set;
        ASSERT_TRUE(set.setOptionValues({0, 0, 0, 0, 0, find}));
        set.pushOptions();
        threadSrand(41);
        std::vector<MExpression> functions;
        for (int i = 0; i < kDraws; ++i) {
            MExpression f;
            if (set.randomFunction(f))
                functions.push_back(f);
        }
        Set::Memos memos;
        expectRecallsAsFresh(functions, memos);
    }
}

// Every root of a linear function the family can draw: its shape rebuilds
// the tree drawn, and the analysis read off the shape is the exact one.
TEST(ExtremaAnalysisMemoTest, RootsOfLinearFunctionsAreReadOffTheirShapeAsTheExactAnalysisFindsThem)
{
    int compared = 0;
    for (const bool cusp : {true, false}) {
        for (int k = cusp ? -7 : 1; k <= 7; ++k) {
            for (int j = -6; j <= 6; ++j) {
                if (k == 0 || j == 0)
                    continue;
                for (const bool negated : {false, true}) {
                    const Set::RootOfLinear root{k, j, cusp, negated};
                    const MExpression f = Set::rootOfLinear(root);
                    SCOPED_TRACE(typed(MMathList(MMathObject(f))));
                    for (const Set::Parts& parts : {Set::Parts{true, false, true}, Set::Parts{true, true, true}}) {
                        Set::Analysis exact;
                        Set::Analysis read;
                        ASSERT_TRUE(Set::analyse(f, exact, parts));
                        ASSERT_TRUE(Set::analyseRootOfLinear(root, read, parts));
                        EXPECT_EQ(described(read), described(exact));
                        ++compared;
                    }
                }
            }
        }
    }
    EXPECT_EQ(compared, 2 * 2 * 12 * (14 + 7));

    Set set;
    ASSERT_TRUE(set.setOptionValues({0, 0, 0, 0, 0, Values::FindExtrema}));
    set.pushOptions();
    threadSrand(5);
    int roots = 0;
    for (int i = 0; i < 300; ++i) {
        MExpression f;
        int family = -1;
        Set::RootOfLinear root;
        ASSERT_TRUE(set.randomFunction(f, &family, &root));
        if (family != Set::FamilyRootOfLinear)
            continue;
        ++roots;
        EXPECT_EQ(treeimage::memoKey(Set::rootOfLinear(root), 0), treeimage::memoKey(f, 0));
    }
    EXPECT_GT(roots, 20);
}

TEST(ExtremaAnalysisMemoTest, OtherTreesAndTagsAreWorkedOutAndCopiesStartEmpty)
{
    MTreeImageMemo<int> memo;
    int made = 0;
    const auto make = [&made] { return ++made; };
    const MExpression f("xx + 1");
    EXPECT_EQ(memo.valueFor(f, 0, make), 1);
    EXPECT_EQ(memo.valueFor(f, 0, make), 1);
    EXPECT_EQ(memo.valueFor(f, 1, make), 2);
    EXPECT_EQ(memo.valueFor(MExpression("xx + 2"), 0, make), 3);
    EXPECT_EQ(memo.size(), 3u);

    MTreeImageMemo<int> copy(memo);
    EXPECT_EQ(copy.size(), 0u);
    EXPECT_EQ(copy.valueFor(f, 0, make), 4);
    copy = memo;
    EXPECT_EQ(copy.size(), 0u);
}

} // namespace extremaanalysismemotest
