/*
 * Tests how a number is turned into a nearby wrong value and how a derivative is written as an
 * equation. perturbValue chooses its change by random draws, so one test samples many seeds, while
 * another uses peekDraws to find a seed that leads to a chosen change. The statement test sends
 * one list through both notations and reads back the single equation in it.
 */
#include "catalog/DerivativeStatements.h"

#include "support/CalculusBuilderTestSupport.h"
#include "support/RandomTestSupport.h"

#include "math/display/MEquation.h"
#include "math/display/MEvaluation.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

namespace {

// The chances of the ladder of wrong values, rung by rung.
constexpr int kRungChances[] = {9, 10, 12, 15, 17, 20, 25, 33, 50};

// Nine chances make ten rungs. Each chance applies to what the rungs before it left over, so the
// rising numbers give nearly equal shares: 9% for the first, 10% of the remaining 91% for the
// second, and about 10% left after the ninth.
constexpr int kChanceRungs = int(std::size(kRungChances));

// A seed whose draws take the ladder to the given rung (1-based; the rung
// after the last chance takes what is left).
uint32_t seedForRung(int rung)
{
    const int drawCount = std::min(rung, kChanceRungs);
    for (uint32_t seed = 1; seed < 100000; ++seed) {
        const std::vector<int> draws = peekDraws(seed, drawCount);
        bool fits = true;
        for (int i = 0; i < drawCount && fits; ++i) {
            const bool succeeds = draws[size_t(i)] % 100 < kRungChances[i];
            // For rung 3 the first two draws modulo 100 must be at least 9 and 10, and the third
            // below 12. For rung 10 no index matches, so all nine draws must fail.
            fits = i + 1 == rung ? succeeds : !succeeds;
        }
        if (fits)
            return seed;
    }
    ADD_FAILURE() << "no seed for rung " << rung;
    return 0;
}

MExpression perturbedWith(uint32_t seed, const char* value)
{
    MExpression v(value);
    // Seeding comes right before the call, so that perturbValue takes the same draws that
    // peekDraws showed for this seed.
    threadSrand(seed);
    perturbValue(v);
    return v;
}

const MEquation& onlyEquation(const MMathList& line)
{
    EXPECT_EQ(line.itemCount(), 1);
    const MEquation* equation = line.itemAt(0)->payloadAs<MEquation>();
    EXPECT_NE(equation, nullptr);
    static const MEquation none;
    return equation ? *equation : none;
}

} // namespace

TEST(DerivativeStatementsTest, NearbyValuesOfThree)
{
    const std::set<double> allowed = {2, 4, 1, 5, 2.5, 3.5, 6, 9, 10.0 / 3, 8.0 / 3};
    std::set<double> seen;
    forSeeds(800, [&](int) {
        MExpression v(3);
        perturbValue(v);
        const double value = constantValue(v);
        bool known = false;
        for (double a : allowed)
            known = known || std::fabs(a - value) < 1e-12;
        EXPECT_TRUE(known) << textOf(v);
        // 3000 is divisible by 2 and by 3, so halves and thirds land on whole numbers (10/3 on
        // 10000) and rounding noise cannot count one value twice.
        seen.insert(std::round(value * 3000) / 3000);
    });
    EXPECT_EQ(seen.size(), allowed.size());
}

TEST(DerivativeStatementsTest, RungsGiveTheirValuesAndNeverANegativeOne)
{
    struct Case
    {
        int rung;
        const char* value;
        double expected;
    };
    const Case cases[] = {
        {1, "1/4", 0.75}, // |1/4 - 1|
        {1, "1", 0.0},
        {3, "2", 0.0},
        {3, "1/2", 1.5},
        {5, "1/4", 0.25},
        {8, "-2", 6.0},
        {10, "0", 1.0 / 3},
        {2, "-3", 2.0},
    };
    for (const Case& c : cases) {
        const MExpression v = perturbedWith(seedForRung(c.rung), c.value);
        EXPECT_NEAR(constantValue(v), c.expected, 1e-12) << "rung " << c.rung << " of " << c.value;
        EXPECT_FALSE(v.isNegativeConstant()) << textOf(v);
    }
}

TEST(DerivativeStatementsTest, StatementsInPrimeAndLeibnizNotation)
{
    const MExpression right("3x^2");
    // The list starts with two items, so finding exactly one equation later shows that the call
    // replaces the contents instead of appending.
    MMathList line(MMathObject("left over"));
    line.append(MMathObject("more"));

    derivativeStatement(true, CString("f"), variableX(), right, line);
    const MEquation& prime = onlyEquation(line);
    ASSERT_EQ(prime.left.kind(), ExpressionEvaluation);
    ASSERT_NE(prime.left.evaluation(), nullptr);
    EXPECT_EQ(prime.left.evaluation()->mode(), MEvaluation::AtPoint);
    EXPECT_EQ(prime.right, right);

    derivativeStatement(false, CString("y"), variableX(), right, line);
    const MEquation& leibniz = onlyEquation(line);
    EXPECT_EQ(leibniz.left.kind(), ExpressionLeibnizDerivative);
    EXPECT_TRUE(leibniz.left.containsVariable('y'));
    EXPECT_TRUE(leibniz.left.containsVariable('x'));
    EXPECT_EQ(leibniz.right, right);
}
