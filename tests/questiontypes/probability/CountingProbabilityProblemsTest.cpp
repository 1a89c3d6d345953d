/*
 * Checks the builders of counting probability problems by drawing many seeded problems and working
 * out the expected chance a second time. The helpers here recompute coefficients and binomial sums
 * in plain doubles, from the numbers in a problem's signature and, for trials that are not fair,
 * from the wording of its story. Each loop seeds the thread's random generator just before it
 * builds, so a failing seed can be run again by itself. Besides the chance, the tests check the
 * scenario numbers reached, the ranges of the drawn counts, the filled templates and the spread of
 * wrong answers.
 */
#include "math/expression/MExpression.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/probability/CountingProbabilityProblems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace countingprobabilityproblemstest {

namespace cp = countingprobability;

// Multiplies and divides in turn, so that after step i the value is the whole number C(n - k + i,
// i) and no large factorial is formed. For n = 5, k = 2 it goes 1, 4, 10. A k outside 0 to n gives
// 0.
double choose(int n, int k)
{
    if (k < 0 || k > n)
        return 0.0;
    double value = 1.0;
    for (int i = 1; i <= k; ++i)
        value = value * (n - k + i) / i;
    return value;
}

double valueOf(const MExpression& expression)
{
    // Starts at -1, which no probability can be, so a value that evaluate leaves unset also fails
    // the callers' checks against 0.
    double value = -1.0;
    EXPECT_TRUE(MExpression(expression).evaluate(&value));
    return value;
}

// The successes a variant counts, from its qualifier.
std::pair<int, int> countedRange(int variant, int k, int most)
{
    if (variant == cp::AtLeast)
        return {k, most};
    if (variant == cp::AtMost)
        return {0, k};
    // Any other variant means exactly k, a range of one number. Both ends are inclusive, and the
    // loops over the range rely on that.
    return {k, k};
}

// Adds the chance of each success count in the variant's range. At least 5 of 6 fair trials gives
// (6 + 1) / 64 = 0.109375.
double binomialChance(int n, int variant, int k, double p)
{
    const auto [from, to] = countedRange(variant, k, n);
    double sum = 0.0;
    for (int i = from; i <= to; ++i)
        sum += choose(n, i) * std::pow(p, i) * std::pow(1.0 - p, n - i);
    return sum;
}

// The success chance a story tells, read from its words.
double storyChance(const std::string& text)
{
    // The first phrase found decides, so a phrase must not occur in a story with a different
    // chance. The full stop in "red, blue, or green." ties that entry to a list that ends there. A
    // new story for other trials needs a phrase here, or the lookup reports a failure.
    static const std::vector<std::pair<const char*, double>> kChances = {
        {"60%", 0.6},           {"80%", 0.8},          {"30%", 0.3},
        {"25%", 0.25},          {"four choices", 0.25}, {"weekday", 5.0 / 7},
        {"weekend", 2.0 / 7},   {"1 or a 2", 1.0 / 3}, {"red, blue, or green.", 1.0 / 3},
        {"green, or yellow", 0.25}, {"front row", 0.25}, {"four elevators", 0.25},
        {"three elevators", 1.0 / 3},
    };
    for (const auto& [words, chance] : kChances) {
        if (text.find(words) != std::string::npos)
            return chance;
    }
    ADD_FAILURE() << "no chance in: " << text;
    return 0.0;
}

TEST(CountingProbabilityProblemsTest, TemplatesTakeTheirArgumentsInOrder)
{
    struct Case
    {
        const char* pattern;
        std::vector<const char*> arguments;
        const char* filled;
    };
    // The cases fix the edges of the filling: %li takes an argument just as %s does, %% becomes
    // one percent sign, a placeholder without an argument becomes empty, and a percent sign at the
    // end or before another letter stays as written.
    const std::vector<Case> cases = {
        {"%s and %s each", {"Ann", "Bo"}, "Ann and Bo each"},
        {"tagged #1 through #%li, so", {"12"}, "tagged #1 through #12, so"},
        {"has a 50%% chance of %s", {"x"}, "has a 50% chance of x"},
        {"%s, %s and %s", {"a"}, "a,  and "},
        {"ends with 100%", {}, "ends with 100%"},
        {"%d stays", {"x"}, "%d stays"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        CString out;
        // The arguments are written out as a braced list, so each count has its own call. The last
        // branch passes exactly two; a case with three arguments would need a branch of its own.
        switch (c.arguments.size()) {
        case 0:
            out = cp::fillTemplate(c.pattern, {});
            break;
        case 1:
            out = cp::fillTemplate(c.pattern, {CString(c.arguments[0])});
            break;
        default:
            out = cp::fillTemplate(c.pattern, {CString(c.arguments[0]), CString(c.arguments[1])});
            break;
        }
        EXPECT_STREQ(out.c_str(), c.filled);
    }
}

// Every builder reaches each of its scenarios; its probability is the
// chance its numbers give, worked out here from the signature (and, for
// other trials, from the chance the story states).
TEST(CountingProbabilityProblemsTest, EachFamilyReachesItsScenariosWithTheChanceOfItsNumbers)
{
    struct Family
    {
        const char* name;
        // Scenarios are numbered from 1 up to this count in signature[0].
        int scenarios;
        // The code the builder must leave in signature[1].
        int familyCode;
        std::function<cp::Problem()> build;
        // The probability from the signature and the text; < 0 when the
        // signature does not say it.
        std::function<double(const cp::Problem&)> expected;
    };
    // The signature's layout depends on the family: permutations and combinations keep the size of
    // the set in entry 2 and the number taken in entry 3, while trials keep the number of trials
    // in entry 3 and the successes in entry 4. Fair trials use a chance of 0.5, the others look
    // theirs up in the story.
    const std::vector<Family> families = {
        {"permutation", cp::kPermutationScenarios, cp::Permutation, [] { return cp::buildPermutationProblem(); },
         [](const cp::Problem& p) {
             // Counts ordered picks as a falling product: 3 out of 5 gives 5 * 4 * 3 = 60
             // arrangements, so a chance of 1/60.
             double arrangements = 1.0;
             for (int i = 0; i < p.signature[3]; ++i)
                 arrangements *= p.signature[2] - i;
             return 1.0 / arrangements;
         }},
        {"combination", cp::kCombinationScenarios, cp::Combination, [] { return cp::buildCombinationProblem(); },
         [](const cp::Problem& p) { return 1.0 / choose(p.signature[2], p.signature[3]); }},
        {"fair exactly", cp::kFairTrialScenarios, cp::Trials, [] { return cp::buildFairTrialProblem(0); },
         [](const cp::Problem& p) { return binomialChance(p.signature[3], 0, p.signature[4], 0.5); }},
        {"fair at least", cp::kFairTrialScenarios, cp::Trials, [] { return cp::buildFairTrialProblem(1); },
         [](const cp::Problem& p) { return binomialChance(p.signature[3], 1, p.signature[4], 0.5); }},
        {"fair at most", cp::kFairTrialScenarios, cp::Trials, [] { return cp::buildFairTrialProblem(2); },
         [](const cp::Problem& p) { return binomialChance(p.signature[3], 2, p.signature[4], 0.5); }},
        {"other exactly", cp::kOtherTrialScenarios, cp::Trials, [] { return cp::buildBinomialProblem(0); },
         [](const cp::Problem& p) {
             return binomialChance(p.signature[3], 0, p.signature[4], storyChance(p.text.c_str()));
         }},
        {"other at least", cp::kOtherTrialScenarios, cp::Trials, [] { return cp::buildBinomialProblem(1); },
         [](const cp::Problem& p) {
             return binomialChance(p.signature[3], 1, p.signature[4], storyChance(p.text.c_str()));
         }},
        {"other at most", cp::kOtherTrialScenarios, cp::Trials, [] { return cp::buildBinomialProblem(2); },
         [](const cp::Problem& p) {
             return binomialChance(p.signature[3], 2, p.signature[4], storyChance(p.text.c_str()));
         }},
        {"selection", cp::kSelectionScenarios, cp::Selection, [] { return cp::buildSelectionProblem(0); },
         [](const cp::Problem&) { return -1.0; }},
    };
    for (const Family& family : families) {
        SCOPED_TRACE(family.name);
        std::set<int> scenarios;
        // The seeds must be enough to reach every scenario at least once, since the counts after
        // the loop demand it. A family that gains scenarios may need more of them.
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            threadSrand(seed);
            const cp::Problem problem = family.build();
            scenarios.insert(problem.signature[0]);
            EXPECT_EQ(problem.signature[1], family.familyCode);
            const std::string text = problem.text.c_str();
            // A marker left in the text means that a template was not filled. A single percent
            // sign is allowed, because stories state chances such as 60%.
            EXPECT_EQ(text.find("%s"), std::string::npos) << text;
            EXPECT_EQ(text.find("%l"), std::string::npos) << text;
            EXPECT_EQ(text.find("%%"), std::string::npos) << text;
            const double value = valueOf(problem.probability);
            EXPECT_GT(value, 0.0) << text;
            EXPECT_LE(value, 1.0) << text;
            const double expected = family.expected(problem);
            // Selections return -1 here and skip the comparison; their value is only held between
            // 0 and 1 in this test.
            if (expected >= 0) {
                // The tolerance scales with the expected chance. A fixed one would be loose for
                // the very small chances that many arrangements give.
                EXPECT_NEAR(value, expected, 1e-12 * expected) << text;
            }
        }
        // The number of distinct scenarios, the smallest and the largest together prove that the
        // set is exactly 1 to the count, with no gap and no number outside it.
        EXPECT_EQ(int(scenarios.size()), family.scenarios);
        EXPECT_EQ(*scenarios.begin(), 1);
        EXPECT_EQ(*scenarios.rbegin(), family.scenarios);
    }
}

// The deal is always five cards of 52 with four kings, and 2 or 3 kings
// whatever the variant: its chances are known in full.
TEST(CountingProbabilityProblemsTest, TheDealOfFiveCardsCountsKingsAmongFiftyTwo)
{
    // There are 2598960 hands. Two kings come from C(4, 2) * C(48, 3) = 6 * 17296 = 103776 of
    // them, a chance of about 0.04.
    const double hands = choose(52, 5);
    auto kings = [&](int c) { return choose(4, c) * choose(48, 5 - c) / hands; };
    // Keyed by variant and number of kings, so three variants with two counts make six entries.
    // The loop ends as soon as all six have been met.
    std::map<std::pair<int, int>, int> seen;
    for (uint32_t seed = 1; seed <= 3000 && seen.size() < 6; ++seed) {
        threadSrand(seed);
        const int variant = int(seed % 3);
        const cp::Problem problem = cp::buildSelectionProblem(variant);
        // Scenario 9 is the deal. The builder picks the scenario itself, so other draws are passed
        // over, which is why the limit on seeds is so high.
        if (problem.signature[0] != 9)
            continue;
        EXPECT_EQ(problem.signature[3], 52);
        EXPECT_EQ(problem.signature[4], 5);
        // The signature holds the number of kings with 4 added: 6 for two kings and 7 for three.
        const int k = problem.signature[5] - 4;
        ASSERT_TRUE(k == 2 || k == 3) << k;
        double expected = 0.0;
        // The upper end is 4, not 5, because a hand cannot hold more kings than the pack has. At
        // least 3 therefore adds the chances of 3 and 4 kings.
        const auto [from, to] = countedRange(variant, k, 4);
        for (int c = from; c <= to; ++c)
            expected += kings(c);
        EXPECT_NEAR(valueOf(problem.probability), expected, 1e-12);
        const std::string text = problem.text.c_str();
        // The qualifier and the number word must stand next to each other, so the wording is
        // checked against the same k that gave the chance.
        EXPECT_NE(text.find(std::string(cp::qualifier(variant)) + (k == 2 ? " two kings" : " three kings")),
                  std::string::npos)
            << text;
        ++seen[{variant, k}];
    }
    // Without this the test would pass even if the deal never came up, since each draw of another
    // scenario is skipped without a check.
    EXPECT_EQ(seen.size(), 6u);
}

// The counts each variant draws: "at least" asks for 2 or n - 1 successes,
// "at most" for n - 2, fair trials "at most" reach 15 trials and the
// others 12, other trials 5 to 7.
TEST(CountingProbabilityProblemsTest, TrialVariantsDrawTheirCounts)
{
    struct Case
    {
        const char* name;
        std::function<cp::Problem()> build;
        int lowest;
        int highest;
        // Tells whether k successes are allowed for n trials. With n = 6, exactly allows 2 to 4,
        // at least allows 2 or 5, and at most allows just 4.
        std::function<bool(int n, int k)> fits;
    };
    const std::vector<Case> cases = {
        {"fair exactly", [] { return cp::buildFairTrialProblem(0); }, 6, 12,
         [](int n, int k) { return k >= 2 && k <= n - 2; }},
        {"fair at least", [] { return cp::buildFairTrialProblem(1); }, 6, 12,
         [](int n, int k) { return k == 2 || k == n - 1; }},
        {"fair at most", [] { return cp::buildFairTrialProblem(2); }, 6, 15, [](int n, int k) { return k == n - 2; }},
        {"other exactly", [] { return cp::buildBinomialProblem(0); }, 5, 7,
         [](int n, int k) { return k >= 2 && k <= n - 2; }},
        {"other at least", [] { return cp::buildBinomialProblem(1); }, 5, 7,
         [](int n, int k) { return k == 2 || k == n - 1; }},
        {"other at most", [] { return cp::buildBinomialProblem(2); }, 5, 7, [](int n, int k) { return k == n - 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<int> trials;
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            threadSrand(seed);
            const cp::Problem problem = c.build();
            const int n = problem.signature[3];
            const int k = problem.signature[4];
            trials.insert(n);
            EXPECT_TRUE(c.fits(n, k)) << n << " " << k;
        }
        // Compares the extremes seen with the exact ends of the range, so a count outside it fails
        // and so does an end that is never drawn.
        EXPECT_EQ(*trials.begin(), c.lowest);
        EXPECT_EQ(*trials.rbegin(), c.highest);
    }
}

// Selections: the population is the items of the type and the others, more
// are drawn than asked for, and at least / at most keep their bounds.
TEST(CountingProbabilityProblemsTest, SelectionsDrawFromThePopulationTheyName)
{
    // Runs over the variant codes from 0, which must be contiguous. Unlike the trials, a selection
    // is also checked to keep its variant in signature[2].
    for (int variant = 0; variant < cp::kVariantCount; ++variant) {
        SCOPED_TRACE(variant);
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            threadSrand(seed);
            const cp::Problem problem = cp::buildSelectionProblem(variant);
            EXPECT_EQ(problem.signature[2], variant);
            const int population = problem.signature[3];
            const int drawn = problem.signature[4];
            // Drawing the whole population would leave nothing to chance, as the number of items
            // of the type would then be fixed.
            EXPECT_LT(drawn, population);
            EXPECT_GE(drawn, 4);
            const double value = valueOf(problem.probability);
            // No variant is certain.
            EXPECT_LT(value, 1.0);
            EXPECT_NE(std::string(problem.text.c_str()).find(cp::qualifier(variant)), std::string::npos);
        }
    }
}

// A wrong answer is a probability of the kind's own shape, with many values
// to draw from.
TEST(CountingProbabilityProblemsTest, WrongAnswersAreManyProbabilities)
{
    // AnyKind is the end of the loop and is not itself tested, so the kinds must be numbered from
    // 0 up to it.
    for (int complexity = 0; complexity < cp::AnyKind; ++complexity) {
        SCOPED_TRACE(complexity);
        std::set<long long> values;
        // Seeded once for each kind, outside the loop over draws. Seeding before each draw would
        // repeat the same answer sixty times.
        threadSrand(uint32_t(complexity + 1));
        for (int draw = 0; draw < 60; ++draw) {
            const double value = valueOf(cp::makeWrongAnswer(complexity));
            EXPECT_GT(value, 0.0);
            EXPECT_LT(value, 1.0);
            // Rounded to nine decimals before counting, so that equal probabilities that differ in
            // their last bits count as one: 1/3 becomes 333333333.
            values.insert(std::llround(value * 1e9));
        }
        EXPECT_GE(values.size(), 15u);
    }
}

} // namespace countingprobabilityproblemstest
