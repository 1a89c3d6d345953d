#include "core/NumericUtilities.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// --- Tolerance and tests ----------------------------------------------------

struct NearlyEqualCase
{
    double a;
    double b;
    double factor;
    bool expected;
};

TEST(NumericToleranceTest, NearlyEqual)
{
    const NearlyEqualCase cases[] = {
        {0.1 + 0.2, 0.3, 4, true},
        {1, 1.000001, 4, false},
        {0, 9e-14, 4, true},        // under the absolute floor
        {0, 1.1e-13, 4, false},     // just over it
        {-5e-14, 4e-14, 4, true},   // the floor applies across 0
        {1e6, 1e6 + 1e-9, 4, true}, // relative: 2e6 * 2^-52 * 4 is about 1.8e-9
        {1e6, 1e6 + 1e-9, 1, false},
        {1e300, 1e300 * (1 + 1e-14), 4, false},
        {1e300, 1e300 * (1 + 1e-14), 400, true},
        {kNaN, kNaN, 4, false},
        {kNaN, 0, 4, false},
        {kInfinity, kInfinity, 4, false},
    };
    for (const NearlyEqualCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b << " factor " << c.factor);
        EXPECT_EQ(nearlyEqual(c.a, c.b, c.factor), c.expected);
        EXPECT_EQ(nearlyEqual(c.b, c.a, c.factor), c.expected);
    }
    EXPECT_TRUE(nearlyEqual(0.1 + 0.2, 0.3)) << "the default factor is the standard one";
}

TEST(NumericToleranceTest, NearIntegerUsesTheWiderFactorWhereAsked)
{
    const double almostThree = 3 - 3e-13;
    EXPECT_TRUE(isNearInteger(almostThree, kIntegerToleranceFactor));
    EXPECT_FALSE(isNearInteger(almostThree, kStandardToleranceFactor));
    EXPECT_TRUE(isNearInteger(-7, kStandardToleranceFactor));
    EXPECT_FALSE(isNearInteger(2.5, kIntegerToleranceFactor));
    EXPECT_FALSE(isNearInteger(kNaN, kIntegerToleranceFactor));
}

TEST(NumericToleranceTest, SimplePredicates)
{
    EXPECT_TRUE(withinTolerance(1.0, 1.05, 0.1));
    EXPECT_FALSE(withinTolerance(1.0, 1.1, 0.1)) << "both limits are strict";
    EXPECT_FALSE(withinTolerance(1.1, 1.0, 0.1));

    EXPECT_TRUE(isFiniteNumber(-1e308));
    EXPECT_FALSE(isFiniteNumber(kInfinity));
    EXPECT_FALSE(isFiniteNumber(kNaN));

    EXPECT_TRUE(isMultipleOf(12, 4));
    EXPECT_TRUE(isMultipleOf(-12, 4));
    EXPECT_FALSE(isMultipleOf(12.5, 5));
    EXPECT_FALSE(isMultipleOf(13, 4));
    EXPECT_TRUE(isMultipleOf(1e12, 8)) << "whole numbers beyond the int range";
    EXPECT_FALSE(isMultipleOf(12, 0)) << "no division by zero";
    EXPECT_FALSE(isMultipleOf(kNaN, 1));
    EXPECT_FALSE(isMultipleOf(kInfinity, 1));

    for (int n : {0, 1, 4, 9, 144, 46340 * 46340})
        EXPECT_TRUE(isPerfectSquare(n)) << n;
    for (int n : {-4, 2, 3, 143, 145, kIntMax})
        EXPECT_FALSE(isPerfectSquare(n)) << n;
}

struct IntPairCase
{
    int a;
    int b;
    bool expected;
};

TEST(NumericToleranceTest, PairPredicates)
{
    const IntPairCase divides[] = {
        {3, 12, true}, {12, 3, true}, {-3, 12, true}, {5, 12, false},
        {0, 5, false}, {5, 0, false}, {kIntMin, 2, true}, {kIntMin, kIntMin, true},
    };
    for (const IntPairCase& c : divides)
        EXPECT_EQ(dividesEitherWay(c.a, c.b), c.expected) << c.a << ", " << c.b;

    const IntPairCase parity[] = {
        {2, 4, true}, {3, -5, true}, {2, 3, false}, {0, -2, true}, {kIntMin, 2, true}, {kIntMin, 1, false},
    };
    for (const IntPairCase& c : parity)
        EXPECT_EQ(sameParity(c.a, c.b), c.expected) << c.a << ", " << c.b;

    const IntPairCase sign[] = {
        {2, 4, true}, {-3, -5, true}, {0, 0, true}, {0, 1, false}, {-1, 0, false}, {-1, 1, false},
    };
    for (const IntPairCase& c : sign)
        EXPECT_EQ(sameSign(c.a, c.b), c.expected) << c.a << ", " << c.b;
}

// --- Primes -----------------------------------------------------------------

TEST(NumericPrimeTest, IsPrimeAgreesWithASieve)
{
    constexpr int limit = 20000;
    std::vector<bool> composite(limit + 1, false);
    for (int i = 2; i * i <= limit; ++i) {
        for (int j = i * i; j <= limit; j += i)
            composite[j] = true;
    }
    for (int n = -5; n <= limit; ++n)
        ASSERT_EQ(isPrime(n), n >= 2 && !composite[n]) << n;
}

TEST(NumericPrimeTest, LargeValues)
{
    EXPECT_TRUE(isPrime(kIntMax)); // 2^31 - 1
    EXPECT_FALSE(isPrime(kIntMax - 1));
    EXPECT_FALSE(isPrime(46337 * 46327)); // two primes just under sqrt(2^31)
    EXPECT_FALSE(isPrime(kIntMin));
}

TEST(NumericPrimeTest, NextPrime)
{
    const std::array<std::array<int, 2>, 11> cases = {{
        {7, 11}, {-4, 2}, {0, 2}, {2, 3}, {3, 5}, {4, 5}, {5, 7}, {13, 17}, {840, 853},
        {kIntMax - 1, kIntMax}, {kIntMax - 2, kIntMax},
    }};
    for (const auto& [n, expected] : cases)
        EXPECT_EQ(nextPrime(n), expected) << n;
    EXPECT_EQ(nextPrime(kIntMax), -1) << "no 32-bit prime lies above 2^31 - 1";
}

// --- Integer arithmetic -----------------------------------------------------

TEST(NumericIntegerTest, GcdAndReduce)
{
    const std::array<std::array<int, 3>, 9> cases = {{
        {0, 5, 1}, {5, 0, 1}, {-12, 18, 6}, {12, -18, 6}, {17, 5, 1}, {7, 7, 7},
        {kIntMin, 6, 2}, {kIntMin, kIntMax, 1},
        {kIntMin, kIntMin, 1}, // 2^31 is no int; callers divide by the result
    }};
    for (const auto& [a, b, expected] : cases)
        EXPECT_EQ(gcd(a, b), expected) << a << ", " << b;

    int a = -12;
    int b = 18;
    EXPECT_EQ(reduceByGcd(&a, &b), 6);
    EXPECT_EQ(a, -2);
    EXPECT_EQ(b, 3);

    a = kIntMin;
    b = 4;
    EXPECT_EQ(reduceByGcd(&a, &b), 4);
    EXPECT_EQ(a, kIntMin / 4);
    EXPECT_EQ(b, 1);
}

TEST(NumericIntegerTest, SquareFactor)
{
    const std::array<std::array<int, 2>, 10> cases = {{
        {72, 36}, {-72, 36}, {0, 1}, {1, 1}, {-1, 1}, {50, 25}, {2 * 3 * 5 * 7, 1},
        {4 * 4 * 9 * 9 * 11, 4 * 4 * 9 * 9}, {kIntMax, 1}, {kIntMin, 1 << 30},
    }};
    for (const auto& [n, expected] : cases)
        EXPECT_EQ(squareFactor(n), expected) << n;
}

TEST(NumericIntegerTest, MulDivRound)
{
    const std::array<std::array<int, 4>, 14> cases = {{
        {7, 3, 2, 11},
        {-7, 3, 2, -11},
        {7, 3, -2, -11},
        {-7, 3, -2, 11},
        {1, 1, 0, -1},
        {5, 1, 3, 2}, // 1.67
        {4, 1, 3, 1}, // 1.33
        {-5, 1, 3, -2},
        {240, 100, 240, 100},
        {kIntMax, kIntMax, kIntMax, kIntMax}, // the product needs 64 bits
        {kIntMax, 2, 1, -1},
        {kIntMin, 2, 1, -1}, // below the range fails too
        {kIntMin, 1, 1, kIntMin},
        {kIntMin, -1, -1, kIntMin},
    }};
    for (const auto& [a, b, c, expected] : cases)
        EXPECT_EQ(mulDivRound(a, b, c), expected) << a << " * " << b << " / " << c;
}

TEST(NumericIntegerTest, FactorialAndPermutations)
{
    const std::array<std::array<int64_t, 2>, 7> factorials = {{
        {0, 1}, {1, 1}, {5, 120}, {12, 479001600}, {13, 0}, {100, 0}, {-1, 0},
    }};
    for (const auto& [n, expected] : factorials)
        EXPECT_EQ(factorialInt(int(n)), expected) << n;

    const std::array<std::array<int64_t, 3>, 10> permutations = {{
        {5, 2, 20}, {5, 0, 1}, {5, 5, 120}, {5, 6, 0}, {0, 0, 0}, {5, -1, 0},
        {12, 12, 479001600}, {13, 13, 0}, {kIntMax, 1, kIntMax}, {kIntMax, 2, 0},
    }};
    for (const auto& [n, k, expected] : permutations)
        EXPECT_EQ(permutationCount(int(n), int(k)), expected) << n << " P " << k;
}

TEST(NumericIntegerTest, BinomialCoefficientMatchesPascalsTriangle)
{
    // Every row that fits unsigned 64 bits; entries beyond the 32-bit limit
    // of the counting functions must give 0.
    constexpr int rows = 67;
    std::vector<uint64_t> row = {1};
    for (int n = 1; n <= rows; ++n) {
        std::vector<uint64_t> next(n + 1, 1);
        for (int k = 1; k < n; ++k)
            next[k] = row[k - 1] + row[k];
        row = next;
        for (int k = 0; k <= n; ++k) {
            const uint64_t exact = row[k];
            const int64_t expected = exact > uint64_t(std::numeric_limits<int32_t>::max()) ? 0 : int64_t(exact);
            ASSERT_EQ(binomialCoefficient(n, k), expected) << n << " C " << k;
        }
    }
}

TEST(NumericIntegerTest, BinomialCoefficientEdges)
{
    const std::array<std::array<int64_t, 3>, 12> cases = {{
        {5, 0, 1}, {5, 5, 1}, {5, 6, 0}, {5, -1, 0}, {0, 0, 0}, {-3, 1, 0},
        {30, 15, 155117520}, // its intermediate products pass 2^31
        {34, 17, 0}, // 2333606220 passes the limit
        {33, 16, 1166803110},
        {40, 20, 0},
        {65536, 2, 2147450880},
        {kIntMax, 2, 0},
    }};
    for (const auto& [n, k, expected] : cases)
        EXPECT_EQ(binomialCoefficient(int(n), int(k)), expected) << n << " C " << k;
}

struct FractionCase
{
    double x;
    bool found;
    int numerator;
    int denominator;
};

TEST(NumericIntegerTest, FractionFromDouble)
{
    const FractionCase cases[] = {
        {0.75, true, 3, 4},
        {-2.5, true, -5, 2},
        {1.0 / 3.0, true, 1, 3},
        {0.1, true, 1, 10},
        {-22.0 / 7.0, true, -22, 7},
        {355.0 / 113.0, true, 355, 113},
        {1.0 / 1000003.0, true, 1, 1000003},
        {0, true, 0, 1},
        {7, true, 7, 1},
        {-7.0000000000001, true, -7, 1}, // within the integer tolerance
        {1e-12, false, 0, 0},
        {3e9, false, 0, 0},
        {kNaN, false, 0, 0},
        {kInfinity, false, 0, 0},
        {1234567.8912345, false, 0, 0}, // needs a numerator beyond 32 bits
        {std::acos(-1.0), true, 5419351, 1725033}, // the first convergent within tolerance
    };
    for (const FractionCase& c : cases) {
        SCOPED_TRACE(c.x);
        int numerator = 12345;
        int denominator = 6789;
        ASSERT_EQ(fractionFromDouble(c.x, &numerator, &denominator), c.found);
        if (c.found) {
            EXPECT_EQ(numerator, c.numerator);
            EXPECT_EQ(denominator, c.denominator);
        } else {
            EXPECT_EQ(numerator, 12345) << "untouched on failure";
            EXPECT_EQ(denominator, 6789);
        }
    }
}

TEST(NumericIntegerTest, FractionFromDoubleRecoversSmallFractions)
{
    for (int denominator = 2; denominator <= 60; ++denominator) {
        for (int numerator = -3 * denominator; numerator <= 3 * denominator; ++numerator) {
            int p = numerator;
            int q = denominator;
            reduceByGcd(&p, &q);
            if (numerator == 0)
                q = 1;
            int foundNumerator = 0;
            int foundDenominator = 0;
            ASSERT_TRUE(fractionFromDouble(double(numerator) / denominator, &foundNumerator, &foundDenominator));
            ASSERT_EQ(foundNumerator, p) << numerator << "/" << denominator;
            ASSERT_EQ(foundDenominator, q) << numerator << "/" << denominator;
        }
    }
}

TEST(NumericIntegerTest, BinarySearch)
{
    const int values[] = {-9, -2, 0, 4, 4, 7, 30};
    const int count = int(std::size(values));
    for (int i = 0; i < count; ++i) {
        const int found = binarySearchInt(values, count, values[i]);
        ASSERT_GE(found, 0);
        EXPECT_EQ(values[found], values[i]);
    }
    for (int missing : {-10, -1, 5, 31})
        EXPECT_EQ(binarySearchInt(values, count, missing), -1) << missing;
    EXPECT_EQ(binarySearchInt(values, 0, -9), -1);
    EXPECT_EQ(binarySearchInt(nullptr, 3, 0), -1);
}

TEST(NumericIntegerTest, SortDescendingHandlesTheFullRange)
{
    // Comparing by difference would overflow on these and misorder them.
    int values[] = {-1, kIntMax, 0, kIntMin, 5, kIntMin + 1, kIntMax - 1, -1};
    sortIntsDescending(values, int(std::size(values)));
    const int expected[] = {kIntMax, kIntMax - 1, 5, 0, -1, -1, kIntMin + 1, kIntMin};
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(values[i], expected[i]) << i;

    sortIntsDescending(nullptr, 3); // no crash
}

TEST(NumericIntegerTest, SortSmallGroupsInEveryOrder)
{
    const std::array<std::array<int, 3>, 6> orders = {{
        {1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1},
    }};
    for (const auto& order : orders) {
        int a = order[0];
        int b = order[1];
        int c = order[2];
        sort3Ints(a, b, c);
        EXPECT_EQ((std::array<int, 3>{a, b, c}), (std::array<int, 3>{1, 2, 3}));

        double x = order[0] / 2.0;
        double y = order[1] / 2.0;
        double z = order[2] / 2.0;
        sort3Doubles(x, y, z);
        EXPECT_EQ((std::array<double, 3>{x, y, z}), (std::array<double, 3>{0.5, 1.0, 1.5}));

        int p = order[0];
        int q = order[1];
        sort2Ints(p, q);
        EXPECT_LE(p, q);
        double u = order[2];
        double v = order[0];
        sort2Doubles(u, v);
        EXPECT_LE(u, v);
    }
}

TEST(NumericIntegerTest, RotateRight)
{
    EXPECT_EQ(rotateRight32(0x1u, 1), 0x80000000u);
    EXPECT_EQ(rotateRight32(0x12345678u, 8), 0x78123456u);
    EXPECT_EQ(rotateRight32(0x12345678u, 0), 0x12345678u);
    EXPECT_EQ(rotateRight32(0x12345678u, 32), 0x12345678u);
    EXPECT_EQ(rotateRight32(0x12345678u, 40), 0x78123456u);
}

struct RangeCase
{
    std::array<int, 4> input;    // min1, max1, min2, max2
    std::array<int, 4> expected;
};

TEST(NumericIntegerTest, BalanceRanges)
{
    const RangeCase cases[] = {
        {{-1, 10, -1, 1}, {-1, 10, -5, 5}},
        {{-1, 1, -1, 10}, {-5, 5, -1, 10}},
        {{0, 0, 0, 0}, {-1, 1, -1, 1}},
        {{3, -2, -4, 4}, {-4, 4, -4, 4}}, // forced across 0 first
        {{-3, 3, -2, 3}, {-3, 3, -2, 3}}, // widths 6 and 5 already close
        {{kIntMin, kIntMax, -1, 1}, {kIntMin, kIntMax, kIntMin + 1, kIntMax}},
        // The narrow range meets the int limit at its top: that end stops there.
        {{kIntMin, kIntMax, -1, kIntMax - 5}, {kIntMin, kIntMax, -1 - 1073741826, kIntMax}},
    };
    for (const RangeCase& c : cases) {
        std::array<int, 4> r = c.input;
        balanceRanges(&r[0], &r[1], &r[2], &r[3]);
        EXPECT_EQ(r, c.expected) << c.input[0] << ".." << c.input[1] << ", " << c.input[2] << ".." << c.input[3];
    }
}

// --- Rounding and units -----------------------------------------------------

struct RoundingCase
{
    double x;
    int rounded;
    int truncated;
    int floored;
    int ceiled;
};

TEST(NumericRoundingTest, ToInt)
{
    const RoundingCase cases[] = {
        {2.5, 3, 2, 2, 3},
        {-2.5, -3, -2, -3, -2},
        {2.4999, 2, 2, 2, 3},
        {-0.5, -1, 0, -1, 0},
        {0.49999999999999994, 0, 0, 0, 1}, // adding 0.5 first would give 1
        {-2.0, -2, -2, -2, -2},
        {0.0, 0, 0, 0, 0},
        {1e10, kIntMax, kIntMax, kIntMax, kIntMax},
        {-1e10, kIntMin, kIntMin, kIntMin, kIntMin},
        {kInfinity, kIntMax, kIntMax, kIntMax, kIntMax},
        {kNaN, 0, 0, 0, 0},
        {2147483646.6, kIntMax, 2147483646, 2147483646, kIntMax},
    };
    for (const RoundingCase& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(roundToInt(c.x), c.rounded);
        EXPECT_EQ(truncateToInt(c.x), c.truncated);
        EXPECT_EQ(floorToInt(c.x), c.floored);
        EXPECT_EQ(ceilToInt(c.x), c.ceiled);
    }
}

TEST(NumericRoundingTest, ToMultiplesAndFractions)
{
    EXPECT_DOUBLE_EQ(roundToMultiple(7.3, 0.5), 7.5);
    EXPECT_DOUBLE_EQ(roundToMultiple(-7.3, 0.5), -7.5);
    EXPECT_DOUBLE_EQ(roundToMultiple(12.5, 5), 15);
    EXPECT_DOUBLE_EQ(roundToMultiple(7.3, 0), 7.3) << "no grid to snap to";

    const std::array<std::array<int, 3>, 6> intCases = {{
        {17, 5, 15}, {18, 5, 20}, {-18, 5, -20}, {-17, 5, -15}, {25, 10, 30}, {9, 0, 9},
    }};
    for (const auto& [a, b, expected] : intCases)
        EXPECT_EQ(roundIntToMultiple(a, b), expected) << a << " to " << b;

    struct FractionRounding
    {
        double x;
        int n;
        double expected;
    };
    const FractionRounding fractions[] = {
        {2.26, 4, 2.25}, {-2.26, 4, -2.25}, {2.9, 4, 3.0}, {2.375, 4, 2.5}, {-2.375, 4, -2.5},
        {0.1, 3, 0.0}, {5.0, 8, 5.0}, {2.26, 0, 2.26},
    };
    for (const FractionRounding& c : fractions)
        EXPECT_DOUBLE_EQ(roundToFraction(c.x, c.n), c.expected) << c.x << " to 1/" << c.n;
}

TEST(NumericRoundingTest, Twips)
{
    EXPECT_EQ(inchesToTwips(1), 1440);
    EXPECT_EQ(inchesToTwips(0.5), 720);
    EXPECT_EQ(inchesToTwips(-0.25), -360);
    EXPECT_EQ(millimetresToTwips(25.4), 1440);
    EXPECT_EQ(millimetresToTwips(10), 567); // 566.93
}

// --- Solvers ----------------------------------------------------------------

struct QuadraticCase
{
    double a;
    double b;
    double c;
    int count;
    double root1;
    double root2;
};

TEST(NumericSolverTest, Quadratic)
{
    constexpr double untouched = -12345;
    const QuadraticCase cases[] = {
        {1, -2, 1, 1, 1, 1},
        {1, 0, -4, 2, 2, -2},
        {2, -3, 1, 2, 1, 0.5},
        {-1, 0, 9, 2, -3, 3}, // a < 0 swaps which root comes first
        {1, 0, 4, 0, untouched, untouched},
        {0, 2, 1, 0, untouched, untouched},
        {1e-20, 2, 1, 0, untouched, untouched},
        {1, 0, kNaN, 0, untouched, untouched},
    };
    for (const QuadraticCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " x^2 + " << c.b << " x + " << c.c);
        double root1 = untouched;
        double root2 = untouched;
        EXPECT_EQ(solveQuadratic(&root1, &root2, c.a, c.b, c.c), c.count);
        EXPECT_DOUBLE_EQ(root1, c.root1);
        EXPECT_DOUBLE_EQ(root2, c.root2);
    }
}

TEST(NumericSolverTest, LinearSystem)
{
    const double u[2] = {1, 1};
    const double v[2] = {1, -1};
    const double w[2] = {3, 1};
    double x = 0;
    double y = 0;
    ASSERT_TRUE(solveLinear2(u, v, w, &x, &y));
    EXPECT_DOUBLE_EQ(x, 2);
    EXPECT_DOUBLE_EQ(y, 1);

    const double parallel[2] = {2, 2};
    x = y = 7;
    EXPECT_FALSE(solveLinear2(u, parallel, w, &x, &y));
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 7);

    const double broken[2] = {kNaN, 1};
    EXPECT_FALSE(solveLinear2(u, broken, w, &x, &y));
    EXPECT_EQ(x, 7);
}

} // namespace
