/*
 * Checks the builders of random explicit, recursive, quotient and general sequences against the
 * formulas they hand back. A builder fills a list of terms, a formula where it has one, and a flag
 * for divergence; the tests evaluate the formula themselves, compare term by term, then run it to
 * 81 values and let settlesDown decide what the flag should be. Recursions are evaluated through
 * RecursionRule, which turns the previous term into a plain variable. The kinds met are collected
 * over many seeds to show that exactly the permitted ones occur.
 */
#include "questiontypes/sequences/RandomSequences.h"

#include "questiontypes/sequences/MArithmeticProgression.h"
#include "support/RandomTestSupport.h"
#include "SequenceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace {

using namespace sequencetest;

// f(n) of an explicit formula, evaluated directly.
std::optional<double> explicitValue(const MEquation& formula, int n)
{
    double value = NAN;
    // Overflow and undefined results become an empty optional, so callers can either fail on them
    // or treat them as growth without limit.
    if (!formula.right.evaluate(&value, 'n', n) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The rule of a recursion as a formula in p (the previous term) and n, read
// off the right side as written.
struct RecursionRule {
    // The constructor replaces the subscripted previous term in a copy of the right side, and step
    // then evaluates that copy. For a_n = a_(n-1) + n the rule becomes p + n, and step(4, 3) gives
    // 7.
    MExpression rule;
    bool form;

    RecursionRule(const MEquation& formula, bool nextForm) : rule(formula.right), form(nextForm)
    {
        // The subscript must match the form, as term n precedes term n + 1 and term n - 1 precedes
        // term n. With the wrong one nothing is replaced and the letter a remains.
        rule.replaceAll(MArithmeticProgression::subscriptedSymbol(form ? "n" : "n - 1"), MExpression("p"));
    }

    // Term i from term i - 1; in the (n + 1) form the rule giving term i is
    // read at n = i - 1.
    std::optional<double> step(double previousValue, int i) const
    {
        // A remaining a means that the previous term was not recognised. An empty result makes the
        // test fail at this point, not on a misleading number.
        if (rule.containsVariable('a'))
            return std::nullopt;
        // In the next form, term 3 of a_n + (n + 1) is read at n = 2 and so adds 3, the same as
        // the other form read at n = 3.
        const MExpression::VariableValue values[] = {{'p', previousValue}, {'n', double(form ? i - 1 : i)}};
        double value = NAN;
        if (!rule.evaluateWith(&value, values) || !std::isfinite(value))
            return std::nullopt;
        return value;
    }
};

// Whether a run of values settlesDown: the last steps are small and the tail
// stays close to where it was halfway.
bool settlesDown(const std::vector<double>& v)
{
    // The run needs at least two values. With 81 of them, the last is compared with its neighbour
    // and with index 40: 1/n moves by about 0.01 and settles, while 2n fails on the first step.
    // Two infinite values subtract to NaN, whose comparisons are false, so an overflowing run does
    // not settle.
    const size_t last = v.size() - 1;
    return std::fabs(v[last] - v[last - 1]) < 0.1 && std::fabs(v[last] - v[last / 2]) < 0.5;
}

struct BuilderFlags {
    bool arithmetic;
    bool geometric;
};
// The four combinations show that either kind appears only when its own flag is set.
const BuilderFlags kBuilderFlagCases[] = {{false, false}, {true, false}, {false, true}, {true, true}};

} // namespace

TEST(RandomSequencesTest, ExplicitTermsFollowTheFormulaAndTheFlagMatchesTheGrowth)
{
    for (const BuilderFlags& flags : kBuilderFlagCases) {
        std::set<int> kinds;
        forSeeds(500, [&](int seed) {
            std::vector<MExpression> terms(6);
            MEquation formula;
            int diverges = -1;
            int kind = -1;
            ASSERT_TRUE(randomExplicitSequence(terms, formula, diverges, flags.arithmetic, flags.geometric, &kind));
            kinds.insert(kind);
            SCOPED_TRACE(testing::Message() << "seed " << seed << " kind " << kind << " "
                                            << textOf(formula.right).data());
            EXPECT_TRUE(MExpression::isSameTree(formula.left, MArithmeticProgression::subscriptedSymbol("n")));
            EXPECT_TRUE(flags.arithmetic || kind != ExplicitArithmetic);
            EXPECT_TRUE(flags.geometric || kind != ExplicitGeometric);
            for (int n = 1; n <= 6; ++n) {
                const std::optional<double> term = numericValue(terms[n - 1]);
                const std::optional<double> f = explicitValue(formula, n);
                ASSERT_TRUE(term && f) << n;
                EXPECT_TRUE(near(*term, *f)) << n << ": " << *term << " vs " << *f;
            }
            // Equal first terms would mean a ratio of 1 or a start of 0, a constant sequence that
            // should not be offered as geometric.
            if (kind == ExplicitGeometric) {
                EXPECT_FALSE(near(definedValue(terms[1]), definedValue(terms[0])));
            }
            std::vector<double> run;
            for (int n = 1; n <= 81; ++n)
                run.push_back(explicitValue(formula, n).value_or(INFINITY));
            // The flag must be exactly 0 or 1, so a builder that leaves the initial -1 in place
            // fails here.
            EXPECT_EQ(diverges, settlesDown(run) ? 0 : 1);
        });
        // Five kinds are open to any call, and a flag that is set adds one.
        const int expected = 5 + flags.arithmetic + flags.geometric;
        EXPECT_EQ(int(kinds.size()), expected);
    }
}

TEST(RandomSequencesTest, RecursiveTermsFollowTheRuleAndTheFlagMatchesTheGrowth)
{
    struct Case {
        BuilderFlags flags;
        bool form;
        int count;
    };
    // The counts differ because the append-digit kind is allowed only up to kMaxAppendDigitTerms.
    // A count of 1 has no recursion step to check, yet the flag must still be right.
    const Case cases[] = {{{false, false}, false, 5}, {{true, true}, true, 5}, {{true, false}, true, 8},
                          {{false, true}, false, 9}, {{true, true}, false, 1}};
    for (const Case& c : cases) {
        std::set<int> kinds;
        forSeeds(400, [&](int seed) {
            std::vector<MExpression> terms(c.count);
            MEquation formula;
            int diverges = -1;
            int kind = -1;
            ASSERT_TRUE(randomRecursiveSequence(terms, formula, diverges, c.form, c.flags.arithmetic,
                                                c.flags.geometric, &kind));
            kinds.insert(kind);
            SCOPED_TRACE(testing::Message() << "seed " << seed << " kind " << kind << " "
                                            << textOf(formula.right).data());
            EXPECT_TRUE(MExpression::isSameTree(formula.left,
                                                MArithmeticProgression::subscriptedSymbol(c.form ? "n + 1" : "n")));
            EXPECT_TRUE(c.flags.arithmetic || kind != RecursiveArithmetic);
            EXPECT_TRUE(c.flags.geometric || kind != RecursiveGeometric);
            EXPECT_TRUE(c.count <= kMaxAppendDigitTerms || kind != RecursiveAppendDigit);
            std::vector<double> values;
            for (const MExpression& term : terms) {
                const std::optional<double> value = numericValue(term);
                ASSERT_TRUE(value);
                values.push_back(*value);
            }
            const RecursionRule rule(formula, c.form);
            for (int i = 2; i <= c.count; ++i) {
                const std::optional<double> step = rule.step(values[i - 2], i);
                ASSERT_TRUE(step) << i;
                EXPECT_TRUE(near(values[i - 1], *step)) << i << ": " << values[i - 1] << " vs " << *step;
            }
            // Half of 2 plus 1 is 2 again, so a start of 2 would repeat itself for ever.
            if (kind == RecursiveHalfPlusOne) {
                EXPECT_NE(values[0], 2);
            }
            // The count is tested first, since values[1] does not exist in a run of one term.
            if (kind == RecursiveGeometric && c.count > 1) {
                EXPECT_NE(values[1], values[0]);
            }
            // The flag against eighty steps of the rule itself.
            std::vector<double> run = {values[0]};
            // The loop stops once a value is infinite or beyond 1e200. The run is then shorter
            // than 81, and the size test below counts it as divergent before settlesDown is asked.
            for (int i = 2; i <= 81 && std::isfinite(run.back()) && std::fabs(run.back()) < 1e200; ++i)
                run.push_back(rule.step(run.back(), i).value_or(INFINITY));
            EXPECT_EQ(diverges, run.size() == 81 && settlesDown(run) ? 0 : 1);
        });
        const int expected = 3 + c.flags.arithmetic + c.flags.geometric + (c.count <= kMaxAppendDigitTerms);
        EXPECT_EQ(int(kinds.size()), expected);
    }
}

TEST(RandomSequencesTest, IndexRulesInTheNextForm)
{
    // In the (n + 1) form the index stays written as n + 1.
    forSeeds(300, [](int seed) {
        std::vector<MExpression> terms(4);
        MEquation formula;
        int diverges = -1;
        int kind = -1;
        ASSERT_TRUE(randomRecursiveSequence(terms, formula, diverges, true, false, false, &kind));
        if (kind != RecursivePlusIndex && kind != RecursiveTimesIndex)
            return;
        SCOPED_TRACE(testing::Message() << "seed " << seed << " " << textOf(formula.right).data());
        const MExpression index = MExpression("n") + MExpression(1);
        const MExpression& right = formula.right;
        ASSERT_EQ(right.kind(), kind == RecursivePlusIndex ? int(ExpressionSum) : int(ExpressionProduct));
        ASSERT_EQ(right.childCount(), 2);
        // The index is the second part of the sum but the first factor of the product. Comparing
        // trees and not values makes sure that the 1 was not merged into another constant.
        EXPECT_TRUE(MExpression::isSameTree(*right.child(kind == RecursivePlusIndex ? 1 : 0), index));
    });
}

TEST(RandomSequencesTest, QuotientFormulaDividesTwoFormsAtLeastOneOfThemSmall)
{
    // This is the test's own table of the six forms, numbered as the draws number them, so that
    // the quotient is checked without using the code under test. Forms 1 and 2 are the small ones.
    const std::function<double(int, double)> form = [](int f, double n) {
        switch (f) {
        case 1: return 2 * n + 1;
        case 2: return std::pow(2.0, n);
        case 3: return 2 * n;
        case 4: return n;
        case 5: return n * n;
        default: return n * n * n;
        }
    };
    std::set<std::pair<int, int>> pairs;
    forSeeds(600, [&](int seed) {
        // The pair drawn: the first two draws that make an admissible pair.
        const std::vector<int> draws = peekDraws(seedOf(seed), 200);
        int u = 0;
        int v = 0;
        for (size_t i = 0; i + 1 < draws.size(); i += 2) {
            u = 1 + draws[i] % 6;
            v = 1 + draws[i + 1] % 6;
            if (u != v && (u < 3 || v < 3))
                break;
        }
        pairs.insert({u, v});
        int diverges = -1;
        const MExpression q = randomQuotientFormula(diverges);
        SCOPED_TRACE(testing::Message() << "seed " << seed << " " << u << "/" << v << " " << textOf(q).data());
        ASSERT_TRUE(q.isValid());
        std::vector<double> run;
        for (int n = 1; n <= 81; ++n) {
            double value = NAN;
            ASSERT_TRUE(q.evaluate(&value, 'n', n));
            if (n <= 6) {
                EXPECT_TRUE(near(value, form(u, n) / form(v, n))) << n;
            }
            run.push_back(value);
        }
        // As an example, n/(2n + 1) goes from about 0.494 at n = 41 to 0.497 at n = 81 and
        // settles, so the flag is 0.
        EXPECT_EQ(diverges, settlesDown(run) ? 0 : 1);
    });
    // Every admissible pair: 30 ordered pairs less the 12 of two large forms.
    EXPECT_EQ(pairs.size(), 18u);
}

TEST(RandomSequencesTest, GeneralSequencesWithIntegersOnlyHaveWholeTerms)
{
    int fractional = 0;
    for (const bool integersOnly : {true, false}) {
        forSeeds(400, [&](int seed) {
            std::vector<MExpression> terms(5);
            int diverges = -1;
            // The remainders by 2 and 3 are independent, so the seeds run through all four
            // settings of these two flags.
            ASSERT_TRUE(randomGeneralSequence(terms, diverges, seed % 2 == 0, seed % 3 == 0, true, integersOnly));
            EXPECT_TRUE(diverges == 0 || diverges == 1);
            const bool whole = std::all_of(terms.begin(), terms.end(), [](const MExpression& t) { return t.isInteger(); });
            if (integersOnly) {
                EXPECT_TRUE(whole) << seed;
            } else {
                fractional += !whole;
            }
        });
    }
    // Without the flag the builders do give fractions, so the test above
    // is not empty.
    EXPECT_GT(fractional, 40);
}

TEST(RandomSequencesTest, EmptyRunsWriteNothingAndDrawOnlyTheKind)
{
    // With no terms to fill, a builder may not touch the first element, but it must still report
    // success and set the flag to 0 or 1.
    std::vector<MExpression> none;
    MEquation formula;
    int diverges = -1;
    threadSrand(5);
    EXPECT_TRUE(randomGeneralSequence(none, diverges, false, true, true, true));
    EXPECT_TRUE(diverges == 0 || diverges == 1);
    EXPECT_TRUE(randomRecursiveSequence(none, formula, diverges, false, true, true));
}

TEST(MArithmeticProgressionBoundTest, ADrawThatNoBoundAdmitsGivesUp)
{
    // Integer differences are at least 2, so a bound of 1 admits nothing.
    MArithmeticProgression p;
    threadSrand(11);
    // The draw must end with false when nothing can fit, and not go on trying without end.
    EXPECT_FALSE(p.randomize(true, 1, false));
    // A bound the integers can meet is met.
    EXPECT_TRUE(p.randomize(true, 5, false));
    double d = 0;
    ASSERT_TRUE(p.m_difference.evaluate(&d));
    EXPECT_LE(std::fabs(d), 5);
}
