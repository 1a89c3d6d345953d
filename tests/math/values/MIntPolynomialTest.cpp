#include "math/values/MIntPolynomial.h"

#include "core/CPtrList.h"
#include "math/expression/MExpression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <random>
#include <vector>

namespace {

using Coefficients = std::vector<int32_t>; // lowest power first

constexpr int32_t kGuard = MIntPolynomial::kValueGuard;

MIntPolynomial fromLowest(const Coefficients& coefficients)
{
    MIntPolynomial result(uint32_t(coefficients.size()));
    for (size_t i = 0; i < coefficients.size(); ++i)
        result.setCoefficient(uint32_t(i), coefficients[i]);
    return result;
}

// Entries 0..degree; empty for the empty polynomial.
Coefficients entriesOf(const MIntPolynomial& polynomial)
{
    Coefficients result;
    for (int32_t i = 0; i <= polynomial.degree(); ++i)
        result.push_back(polynomial[uint32_t(i)]);
    return result;
}

// Owns the polynomials of a factor list.
struct FactorList
{
    CPtrList list;
    ~FactorList() { MIntPolynomial::deleteFactors(list); }

    std::vector<Coefficients> entries() const
    {
        std::vector<Coefficients> result;
        for (POSITION position = list.getHeadPosition(); position;)
            result.push_back(entriesOf(*static_cast<const MIntPolynomial*>(list.getNextValue(position))));
        return result;
    }
    MIntPolynomial product(const MIntPolynomial& remainder) const
    {
        MIntPolynomial result = remainder;
        for (POSITION position = list.getHeadPosition(); position;)
            result = result * *static_cast<const MIntPolynomial*>(list.getNextValue(position));
        return result;
    }
};

// --- Construction and access ------------------------------------------------------------------

TEST(MIntPolynomialTest, FixedSizeConstructorsTakeTheDegreeOfTheHighestNonZeroEntry)
{
    EXPECT_EQ(entriesOf(MIntPolynomial(2, 3)), (Coefficients{3, 2}));
    EXPECT_EQ(MIntPolynomial(0, 3).degree(), 0);
    EXPECT_EQ(MIntPolynomial(0, 0).degree(), 0);
    EXPECT_EQ(entriesOf(MIntPolynomial(1, 2, 3)), (Coefficients{3, 2, 1}));
    EXPECT_EQ(MIntPolynomial(0, 2, 3).degree(), 1);
    EXPECT_EQ(entriesOf(MIntPolynomial(4, 0, 0, -1)), (Coefficients{-1, 0, 0, 4}));
    EXPECT_EQ(MIntPolynomial(0, 0, 0, 7).degree(), 0);
    EXPECT_EQ(MIntPolynomial(1, 2, 3, 4).capacity(), 4u);
}

TEST(MIntPolynomialTest, EmptyPolynomialAnswersZero)
{
    const MIntPolynomial empty;
    EXPECT_FALSE(empty.isValid());
    EXPECT_EQ(empty.leadingCoefficient(), 0);
    EXPECT_EQ(empty[0], 0);
    EXPECT_EQ(empty.termCount(), 0);
    EXPECT_FALSE(MIntPolynomial(0u).isValid());
    EXPECT_FALSE(MIntPolynomial(uint32_t(MIntPolynomial::kMaxDegree) + 2).isValid());
    EXPECT_EQ(MIntPolynomial(3u).degree(), 2);
}

TEST(MIntPolynomialTest, FromExpression)
{
    struct Row
    {
        const char* text;
        int minimumTerms;
        Coefficients expected; // empty: no polynomial
    };
    // Typed terms: "3xx" is 3x^2.
    const Row rows[] = {
        {"3xx+2x-3xx+5", 1, {5, 2, 0}}, // like terms combine; the zero top entry stays
        {"4xxx-x+7", 2, {7, -1, 0, 4}},
        {"5x", 1, {0, 5}},
        {"5x", 2, {}},
        {"-6", 1, {-6}},
        {"2x+y", 1, {}},
        {"3xy", 1, {}},         // one term, two variables
        {"xy+2", 1, {}},
        {"2.5x+1", 1, {}},
        {"x/2+1", 1, {}},
        {"xx+e", 1, {}},        // e counts as a second variable
        {"x^2+1", 1, {}},       // a summand that is a power node, not a term
        {"2000000000x+2000000000x", 1, {}}, // like terms leaving the value guard
        {"1073741822x+1073741823x", 1, {0, kGuard}},
    };
    for (const Row& row : rows) {
        const MIntPolynomial polynomial(MExpression(row.text), row.minimumTerms);
        EXPECT_EQ(polynomial.isValid(), !row.expected.empty()) << row.text;
        EXPECT_EQ(entriesOf(polynomial), row.expected) << row.text;
    }

    const MExpression steep(ExpressionSum, new MExpression(MTerm('x', MIntPolynomial::kMaxDegree + 1)),
                            new MExpression(1));
    EXPECT_FALSE(MIntPolynomial(steep, 1).isValid()) << "beyond the degree bound";
    const MExpression highest(ExpressionSum, new MExpression(MTerm('x', MIntPolynomial::kMaxDegree)),
                              new MExpression(1));
    EXPECT_EQ(MIntPolynomial(highest, 1).degree(), MIntPolynomial::kMaxDegree);
}

TEST(MIntPolynomialTest, SetCoefficientRaisesTrimsAndGrows)
{
    MIntPolynomial p = fromLowest({1, 2, 3});
    p.setCoefficient(2, 0); // zero at the top trims past all zero top entries
    EXPECT_EQ(p.degree(), 1);
    p.setCoefficient(1, 0);
    EXPECT_EQ(p.degree(), 0);
    p.setCoefficient(0, 0); // never below degree 0
    EXPECT_EQ(p.degree(), 0);
    p.setCoefficient(2, 9); // within the capacity, above the degree
    EXPECT_EQ(entriesOf(p), (Coefficients{0, 0, 9}));
    EXPECT_EQ(p[1], 0) << "entries above a trimmed degree must read back as 0";
    p.setCoefficient(6, 0); // a zero beyond the capacity changes nothing
    EXPECT_EQ(p.capacity(), 3u);
    EXPECT_TRUE(p.setCoefficient(5, -4));
    EXPECT_EQ(entriesOf(p), (Coefficients{0, 0, 9, 0, 0, -4}));
    EXPECT_FALSE(p.setCoefficient(uint32_t(MIntPolynomial::kMaxDegree) + 1, 1));
    EXPECT_EQ(p.degree(), 5);

    p = 7;
    EXPECT_EQ(entriesOf(p), (Coefficients{7}));
    EXPECT_EQ(p[3], 0);
}

TEST(MIntPolynomialTest, Queries)
{
    const MIntPolynomial p = fromLowest({-3, 0, 5, -8});
    EXPECT_TRUE(p.isLeadingNegative());
    EXPECT_TRUE(p.isConstantNegative());
    EXPECT_EQ(p.termCount(), 3);
    EXPECT_FALSE(p.hasNoZeroCoefficient());
    EXPECT_TRUE(fromLowest({1, 2, -1}).hasNoZeroCoefficient());
    EXPECT_EQ(p.largestAbsCoefficient(), 8);
}

// --- Arithmetic -----------------------------------------------------------------------------

TEST(MIntPolynomialTest, Products)
{
    EXPECT_EQ(entriesOf(MIntPolynomial(1, 1) * MIntPolynomial(1, -1)), (Coefficients{-1, 0, 1}));
    EXPECT_EQ(entriesOf(MIntPolynomial(2, 1, 3) * MIntPolynomial(0, 0)), (Coefficients{0}));
    EXPECT_EQ(entriesOf(MIntPolynomial(0, 0) * MIntPolynomial(2, 1, 3)), (Coefficients{0}));
    EXPECT_FALSE((MIntPolynomial() * MIntPolynomial(1, 1)).isValid());
    // The guard holds for products too: 5·429496729 is the largest value
    // allowed, 2·1073741823 one beyond it; 50000² wraps 32 bits.
    EXPECT_EQ(entriesOf(fromLowest({5}) * fromLowest({429496729})), (Coefficients{kGuard}));
    EXPECT_FALSE((fromLowest({2}) * fromLowest({1073741823})).isValid());
    EXPECT_FALSE((MIntPolynomial(50000, 1) * MIntPolynomial(50000, 1)).isValid());
}

TEST(MIntPolynomialTest, NegateRefusesAnEntryWithoutNegation)
{
    MIntPolynomial p = fromLowest({1, -2, 3});
    EXPECT_TRUE(p.negate());
    EXPECT_EQ(entriesOf(p), (Coefficients{-1, 2, -3}));
    MIntPolynomial extreme = fromLowest({INT32_MIN, 1});
    EXPECT_FALSE(extreme.negate());
    EXPECT_EQ(entriesOf(extreme), (Coefficients{INT32_MIN, 1}));
}

TEST(MIntPolynomialTest, EvaluationStopsAtTheValueGuard)
{
    struct Row
    {
        Coefficients coefficients;
        int32_t x;
        bool ok;
        int32_t value;
    };
    const Row rows[] = {
        {{6, -5, 1}, 2, true, 0},
        {{6, -5, 1}, -1, true, 12},
        {{kGuard - 1, 1}, 1, true, kGuard},
        {{kGuard, 1}, 1, false, 0},          // 2147483646 leaves the guard
        {{-kGuard, -1}, 1, false, 0},
        {{1, 0, 0, 0, 0, 1}, 100, false, 0}, // 10^10 would wrap 32 bits
        {{1, 0, 0, 1}, -1000, true, -999999999},
    };
    for (const Row& row : rows) {
        int32_t value = 0;
        EXPECT_EQ(fromLowest(row.coefficients).evaluateAt(row.x, value), row.ok) << row.x;
        if (row.ok) {
            EXPECT_EQ(value, row.value);
        }
    }
}

TEST(MIntPolynomialTest, HasRationalRoot)
{
    const MIntPolynomial p = fromLowest({-1, 1, 2}); // (2x - 1)(x + 1)
    EXPECT_TRUE(p.hasRationalRoot(2, 1));
    EXPECT_TRUE(p.hasRationalRoot(1, -1));
    EXPECT_FALSE(p.hasRationalRoot(1, 1));
    EXPECT_FALSE(p.hasRationalRoot(2, -1));
    EXPECT_FALSE(p.hasRationalRoot(0, 1));
    EXPECT_FALSE(p.hasRationalRoot(3, 1)); // leading not divisible
}

// --- Division --------------------------------------------------------------------------------

TEST(MIntPolynomialTest, ExtractLinearFactor)
{
    struct Row
    {
        Coefficients polynomial;
        int32_t a;
        int32_t b;
        Coefficients factor;    // empty: no factor
        Coefficients remaining;
    };
    const Row rows[] = {
        {{6, -5, 1}, 1, 2, {-2, 1}, {-3, 1}},
        {{-1, 1, 2}, 2, 1, {-1, 2}, {1, 1}},
        {{1, 0, 1}, 1, 3, {}, {1, 0, 1}},
        {{-6, 11, -6, 1}, 1, 3, {-3, 1}, {2, -3, 1}},
        {{2, 3, -6, -6, 4}, 2, -1, {1, 2}, {2, -1, -4, 2}}, // (2x + 1)(2x^3 - 4x^2 - x + 2)
        {{6, -5, 1}, 0, 2, {}, {6, -5, 1}},
        {{5}, 1, 0, {}, {5}},
        // An intermediate value of 2147483645 passes, 2147483646 fails.
        {{-kGuard, kGuard - 1, 1}, 1, 1, {-1, 1}, {kGuard, 1}},
        {{-kGuard - 1, kGuard, 1}, 1, 1, {}, {-kGuard - 1, kGuard, 1}},
    };
    for (const Row& row : rows) {
        MIntPolynomial p = fromLowest(row.polynomial);
        std::unique_ptr<MIntPolynomial> factor(p.extractLinearFactor(row.a, row.b));
        ASSERT_EQ(factor != nullptr, !row.factor.empty()) << row.a << "x - " << row.b;
        if (factor) {
            EXPECT_EQ(entriesOf(*factor), row.factor);
        }
        EXPECT_EQ(entriesOf(p), row.remaining) << row.a << "x - " << row.b;
    }
}

TEST(MIntPolynomialTest, ExtractQuadraticFactor)
{
    const Coefficients quartic = {2, 2, 3, 1, 1}; // (x^2 + x + 1)(x^2 + 2)
    MIntPolynomial p = fromLowest(quartic);
    EXPECT_EQ(p.extractQuadraticFactor(1, 0, 1), nullptr);
    EXPECT_EQ(entriesOf(p), quartic);
    std::unique_ptr<MIntPolynomial> factor(p.extractQuadraticFactor(1, 1, 1));
    ASSERT_TRUE(factor);
    EXPECT_EQ(entriesOf(*factor), (Coefficients{1, 1, 1}));
    EXPECT_EQ(entriesOf(p), (Coefficients{2, 0, 1}));

    // 3x^3 + 5x^2 + 4x + 2 = (3x^2 + 2x + 2)(x + 1): a leading coefficient
    // other than 1 divides too.
    MIntPolynomial cubic = fromLowest({2, 4, 5, 3});
    factor.reset(cubic.extractQuadraticFactor(3, 2, 2));
    ASSERT_TRUE(factor);
    EXPECT_EQ(entriesOf(cubic), (Coefficients{1, 1}));

    // A 0 leading coefficient means division by b x + c.
    MIntPolynomial quadratic = fromLowest({6, -5, 1});
    factor.reset(quadratic.extractQuadraticFactor(0, 1, -3));
    ASSERT_TRUE(factor);
    EXPECT_EQ(entriesOf(*factor), (Coefficients{-3, 1}));
    EXPECT_EQ(entriesOf(quadratic), (Coefficients{-2, 1}));

    MIntPolynomial linear = fromLowest({1, 1});
    EXPECT_EQ(linear.extractQuadraticFactor(1, 0, 1), nullptr);
}

// --- Factoring --------------------------------------------------------------------------------

TEST(MIntPolynomialTest, Content)
{
    struct Row
    {
        Coefficients polynomial;
        bool taken;
        Coefficients monomial;
        Coefficients remaining;
    };
    const Row rows[] = {
        {{0, 0, 12, 6}, true, {0, 0, 6}, {2, 1}},
        {{1, 3, 1}, false, {}, {1, 3, 1}},
        {{0, 8, 4}, true, {0, 4}, {2, 1}},
        {{-4, 0, -6}, true, {2}, {-2, 0, -3}}, // the sign stays with the polynomial
        {{0, 0, 5}, false, {}, {0, 0, 5}},     // a single term
        {{7}, false, {}, {7}},
        {{4, 2, 0}, true, {2}, {2, 1}},        // a zero top entry is no divisor
    };
    for (const Row& row : rows) {
        MIntPolynomial p = fromLowest(row.polynomial);
        FactorList factors;
        EXPECT_EQ(p.content(factors.list), row.taken);
        EXPECT_EQ(factors.entries(), row.taken ? std::vector<Coefficients>{row.monomial} : std::vector<Coefficients>{});
        // Compared by value: the top of the remainder may be a zero entry.
        for (size_t i = 0; i < row.remaining.size(); ++i)
            EXPECT_EQ(p[uint32_t(i)], row.remaining[i]);
    }
}

TEST(MIntPolynomialTest, FactorFindsTheFactorsInOrder)
{
    struct Row
    {
        Coefficients polynomial;
        int bound;
        int allowLinearTerm;
        std::vector<Coefficients> factors;
        Coefficients remaining;
    };
    const Row rows[] = {
        // x^4 - 5x^2 + 4 through the biquadratic step.
        {{4, 0, -5, 0, 1}, 0, 1, {{-2, 1}, {2, 1}, {-1, 1}, {1, 1}}, {1}},
        // The larger divisor is tried first.
        {{6, -5, 1}, 0, 1, {{-3, 1}}, {-2, 1}},
        {{1, 1, 1, 1}, 0, 1, {{1, 1}}, {1, 0, 1}},
        {{1, 2, 2, 2, 1}, 0, 1, {{1, 1}, {1, 1}}, {1, 0, 1}},
        {{2, 2, 3, 1, 1}, 0, 1, {{1, 1, 1}}, {2, 0, 1}},
        {{2, 2, 3, 1, 1}, 0, 0, {{2, 0, 1}}, {1, 1, 1}},
        // A coefficient at the bound leaves the polynomial whole.
        {{2, 3, 1}, 3, 1, {}, {2, 3, 1}},
        {{2, 3, 1}, 4, 1, {{2, 1}}, {1, 1}},
        // The content comes first and survives the bound.
        {{0, 20, 40}, 3, 1, {{0, 20}}, {1, 2}},
        {{-1, 0, 0, 0, 0, 1}, 0, 1, {{-1, 1}}, {1, 1, 1, 1, 1}},
        // 2x^2 + 3x + 5 has a negative discriminant: nothing to find.
        {{5, 3, 2}, 0, 1, {}, {5, 3, 2}},
    };
    for (const Row& row : rows) {
        MIntPolynomial p = fromLowest(row.polynomial);
        FactorList factors;
        EXPECT_TRUE(p.factor(factors.list, row.bound, row.allowLinearTerm));
        EXPECT_EQ(factors.entries(), row.factors) << ::testing::PrintToString(row.polynomial);
        EXPECT_EQ(entriesOf(p), row.remaining) << ::testing::PrintToString(row.polynomial);
    }
}

TEST(MIntPolynomialTest, BiquadraticAppliesOnlyToQuadraticsInHalfThePower)
{
    FactorList factors;
    MIntPolynomial cubicTerm = fromLowest({4, 0, -5, 1, 1});
    EXPECT_FALSE(cubicTerm.factorBiquadratic(factors.list, 0, 1));
    MIntPolynomial irreducible = fromLowest({1, 0, 1, 0, 1}); // x^4 + x^2 + 1: y^2 + y + 1 does not split
    EXPECT_FALSE(irreducible.factorBiquadratic(factors.list, 0, 1));
    EXPECT_TRUE(factors.list.isEmpty());
    EXPECT_EQ(irreducible.degree(), 4);

    // 4x^8 - 37x^4 + 9 = (4y - 1)(y - 9) with y = x^4.
    MIntPolynomial octic = fromLowest({9, 0, 0, 0, -37, 0, 0, 0, 4});
    const MIntPolynomial original = octic;
    EXPECT_TRUE(octic.factorBiquadratic(factors.list, 0, 1));
    EXPECT_EQ(entriesOf(octic), (Coefficients{1}));
    EXPECT_EQ(entriesOf(factors.product(octic)), entriesOf(original));
}

// Random products of small linear factors (and sometimes an irreducible
// quadratic) must factor back into the same product, and every linear
// factor found must mark a rational root of the original.
TEST(MIntPolynomialTest, FactorListMultipliesBackToTheOriginal)
{
    std::mt19937 engine(20261213);
    const auto draw = [&engine](int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine); };
    constexpr int kCases = 400;
    const int32_t points[] = {-3, -2, 2, 3, 5};
    for (int round = 0; round < kCases; ++round) {
        MIntPolynomial original = fromLowest({draw(1, 3) * (draw(0, 1) ? 1 : -1)});
        const int linearCount = draw(1, 6);
        for (int i = 0; i < linearCount; ++i)
            original = original * MIntPolynomial(draw(1, 3), draw(-4, 4));
        if (original.degree() <= 4 && draw(0, 2) == 0)
            original = original * MIntPolynomial(draw(1, 2), draw(-1, 1), draw(1, 3) * 2 + 1); // b^2 < 4ac
        ASSERT_TRUE(original.isValid());
        const std::string label = ::testing::PrintToString(entriesOf(original));

        MIntPolynomial rest = original;
        FactorList factors;
        const int bound = draw(0, 1) ? 0 : 10000;
        rest.factor(factors.list, bound, draw(0, 1));
        EXPECT_EQ(entriesOf(factors.product(rest)), entriesOf(original)) << label;

        // Without a bound every rational root is found: the linear factors
        // (x^j of the content counting j times) number the roots built in.
        if (bound == 0) {
            const auto rootsIn = [](const MIntPolynomial& p) {
                return p.termCount() == 1 ? p.degree() : p.degree() == 1 ? 1 : 0;
            };
            int roots = rootsIn(rest);
            for (POSITION position = factors.list.getHeadPosition(); position;)
                roots += rootsIn(*static_cast<const MIntPolynomial*>(factors.list.getNextValue(position)));
            EXPECT_EQ(roots, linearCount) << label;
        }

        for (int32_t x : points) {
            int32_t expected = 0;
            ASSERT_TRUE(original.evaluateAt(x, expected));
            int32_t restValue = 0;
            ASSERT_TRUE(rest.evaluateAt(x, restValue));
            int64_t value = restValue;
            for (POSITION position = factors.list.getHeadPosition(); position;) {
                int32_t factorValue = 0;
                ASSERT_TRUE(static_cast<const MIntPolynomial*>(factors.list.getNextValue(position))
                                ->evaluateAt(x, factorValue));
                value *= factorValue;
            }
            EXPECT_EQ(value, expected) << label << " at " << x;
        }

        for (POSITION position = factors.list.getHeadPosition(); position;) {
            const auto* factor = static_cast<const MIntPolynomial*>(factors.list.getNextValue(position));
            if (factor->degree() != 1)
                continue;
            // a x + c has the root -c/a: a^n P(-c/a) must vanish.
            const __int128 a = (*factor)[1];
            const __int128 b = -(*factor)[0];
            __int128 sum = 0;
            __int128 aPower = 1;
            std::vector<__int128> bPowers(size_t(original.degree()) + 1, 1);
            for (size_t i = 1; i < bPowers.size(); ++i)
                bPowers[i] = bPowers[i - 1] * b;
            for (int32_t i = original.degree(); i >= 0; --i) {
                sum += original[uint32_t(i)] * bPowers[size_t(i)] * aPower;
                aPower *= a;
            }
            EXPECT_TRUE(sum == 0) << label << ": reported root " << int(b) << "/" << int(a);
        }
    }
}

// Products of irreducible quadratics (repeats included) have no rational
// root: the quadratic search alone must find each of them again, since a
// factoring over the integers is unique up to sign.
TEST(MIntPolynomialTest, EveryQuadraticFactorIsFound)
{
    std::mt19937 engine(20261214);
    const auto draw = [&engine](int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine); };
    const auto positiveLead = [](Coefficients c) {
        if (!c.empty() && c.back() < 0) {
            for (int32_t& entry : c)
                entry = -entry;
        }
        return c;
    };
    constexpr int kCases = 300;
    for (int round = 0; round < kCases; ++round) {
        std::vector<Coefficients> built;
        MIntPolynomial original = fromLowest({1});
        const int count = draw(2, 3);
        for (int i = 0; i < count; ++i) {
            // a x^2 + b x + c with b^2 < 4ac and no common divisor.
            int a = 0, b = 0, c = 0;
            do {
                a = draw(1, 4);
                b = draw(-4, 4);
                c = draw(1, 5);
            } while (b * b >= 4 * a * c || std::gcd(std::gcd(a, std::abs(b)), c) != 1);
            if (i > 0 && draw(0, 3) == 0)
                built.push_back(built.back()); // a repeated factor
            else
                built.push_back({c, b, a});
            original = original * fromLowest(built.back());
        }
        ASSERT_TRUE(original.isValid());
        const std::string label = ::testing::PrintToString(entriesOf(original));

        MIntPolynomial rest = original;
        FactorList factors;
        rest.factor(factors.list, 0, 1);
        EXPECT_EQ(entriesOf(factors.product(rest)), entriesOf(original)) << label;
        std::vector<Coefficients> found = factors.entries();
        if (rest.degree() > 0)
            found.push_back(positiveLead(entriesOf(rest)));
        else
            EXPECT_EQ(std::abs(rest[0]), 1) << label;
        std::sort(found.begin(), found.end());
        std::sort(built.begin(), built.end());
        EXPECT_EQ(found, built) << label;
    }
}

TEST(MIntPolynomialTest, FactoringLargeValuesStaysBounded)
{
    // Values near the guard: the divisor lists are long and P(±1) may not
    // be computable. The factoring must end and keep the product.
    const Coefficients rows[] = {
        {2147483629, 0, 0, 1},                // a large constant
        {-2095133040, 0, 0, 0, 1},            // many divisors
        {1, 1000000000, 1000000000, 1000000000, 1}, // P(1) would leave the guard
    };
    for (const Coefficients& row : rows) {
        const MIntPolynomial original = fromLowest(row);
        MIntPolynomial rest = original;
        FactorList factors;
        rest.factor(factors.list, 0, 1);
        EXPECT_EQ(entriesOf(factors.product(rest)), entriesOf(original));
    }
}

// --- Bounds of the real roots --------------------------------------------------------------------

TEST(MIntPolynomialTest, RootBounds)
{
    struct Row
    {
        Coefficients polynomial;
        int highest;
        int lowest;
    };
    const Row rows[] = {
        {{6, -5, 1}, 5, 0},
        {{1, 0, -1}, -1, 1},                // negative leading coefficient
        {{7}, -1, 1},                       // constant
        {{-kGuard, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 6, -6}, // 6^12 passes 32 bits
        {{-6, 11, -6, 1}, 6, 0}, // the search starts at -c_2/c_3 = 6
    };
    for (const Row& row : rows) {
        const MIntPolynomial p = fromLowest(row.polynomial);
        EXPECT_EQ(p.highestRootBound(), row.highest) << ::testing::PrintToString(row.polynomial);
        EXPECT_EQ(p.lowestRootBound(), row.lowest) << ::testing::PrintToString(row.polynomial);
    }

    // 999^20 passes 64 bits: the sign of the values must survive.
    Coefficients high(21, 0);
    high[0] = -1;
    high[20] = 1;
    const MIntPolynomial steep = fromLowest(high);
    EXPECT_TRUE(steep.isUpperBound(999));
    EXPECT_TRUE(steep.isLowerBound(-999));
    EXPECT_FALSE(steep.isUpperBound(0));
    EXPECT_FALSE(MIntPolynomial().isUpperBound(1));
    EXPECT_FALSE(steep.isLowerBound(1));
}

// --- Counting helpers ---------------------------------------------------------------------------

TEST(MIntPolynomialTest, RationalCandidateCount)
{
    EXPECT_EQ(rationalCandidateCount(2, 6), 12);
    EXPECT_EQ(rationalCandidateCount(5, 0), 1);
    EXPECT_EQ(rationalCandidateCount(0, 5), 0);
    EXPECT_EQ(rationalCandidateCount(-1, -1), 2);
    EXPECT_EQ(rationalCandidateCount(3, 1), 4); // 1, 1/3
    EXPECT_EQ(rationalCandidateCount(4, 4), 10); // 1, 2, 4, 1/2, 1/4
}

TEST(MIntPolynomialTest, DivisorCounts)
{
    EXPECT_EQ(divisorCount(0), 0);
    EXPECT_EQ(divisorCount(-12), 6);
    EXPECT_EQ(divisorCount(1), 1);
    EXPECT_EQ(divisorCount(INT32_MIN), 32);

    const std::pair<int64_t, int> rows[] = {
        {0, 2}, {1, 1}, {2, 2}, {4, 3}, {10, 4}, {22, 6}, {24, 8}, {46, 9}, {58, 10}, {118, 12}, {120, 16},
        {7, 2}, {9, 3}, {43, 4}, {45, 6}, {103, 6}, {105, 8}, {1573, 16}, {1575, 18},
        {2095133038, 1536}, {2147483647, 576}, {-2147483648, 1600}, {4583103525, 720}, {5000000000, 2016},
    };
    for (const auto& [n, bound] : rows)
        EXPECT_EQ(divisorCountBound(n), bound) << n;

    // The bound holds for every number of the same parity up to n.
    int evenMax = 0;
    int oddMax = 0;
    for (int n = 1; n <= 20000; ++n) {
        int& record = n % 2 == 0 ? evenMax : oddMax;
        record = std::max(record, divisorCount(n));
        EXPECT_GE(divisorCountBound(n), record) << n;
    }
}

// The polynomial chapter's names answer as the owners do.
TEST(MIntPolynomialTest, ChapterNamesOfTheCountingHelpers)
{
    EXPECT_EQ(countRationalCandidates(2, 6), 12);
    EXPECT_EQ(countRationalCandidates(5, 0), 1);
    EXPECT_EQ(countRationalCandidates(0, 5), 0);
    struct Row
    {
        const char* polynomial;
        int candidates;
        int positiveChanges;
        int negativeChanges;
    };
    // x^3 - 2x^2 - x + 2: signs + - - + (2 changes); p(-x): - - + + (1).
    for (const Row& row : {Row{"x^3-2x^2-x+2", 4, 2, 1}, Row{"2x^2+3x+1", 4, 0, 2}, Row{"x^4-16", 10, 1, 1}}) {
        const MExpression p(row.polynomial);
        EXPECT_EQ(countPossibleRationalRoots(p), row.candidates) << row.polynomial;
        EXPECT_EQ(signChanges(p), row.positiveChanges) << row.polynomial;
        EXPECT_EQ(signChangesOfNegated(p), row.negativeChanges) << row.polynomial;
    }
}

} // namespace
