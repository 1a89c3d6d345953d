// The exact solver: golden equations by method, multiplicities, the
// all-reals answers, the failures that must be reported as failures, and
// the check that keeps only roots that satisfy the equation.

#include "core/CString.h"
#include "math/display/MEquation.h"
#include "math/display/MEquationSolver.h"
#include "math/display/MSolutionSet.h"
#include "math/expression/MExpression.h"
#include "math/values/MIntPolynomial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

namespace {

constexpr double kValueTolerance = 1e-9;

// The numeric values of the listed solutions, in ascending order.
std::vector<double> sortedValues(const MSolutionSet& set)
{
    std::vector<double> values;
    for (int index = 0; index < set.count(); ++index) {
        MExpression solution;
        set.solutionAt(index, solution);
        double value = std::nan("");
        EXPECT_TRUE(solution.evaluate(&value)) << "solution " << index << " has no value";
        values.push_back(value);
    }
    std::sort(values.begin(), values.end());
    return values;
}

void expectValues(const MSolutionSet& set, std::vector<double> expected)
{
    ASSERT_EQ(set.kind(), MSolutionSet::FiniteList);
    std::sort(expected.begin(), expected.end());
    const std::vector<double> actual = sortedValues(set);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t index = 0; index < expected.size(); ++index)
        EXPECT_NEAR(actual[index], expected[index], kValueTolerance) << "value " << index;
}

// The complex value of a solution: the engine evaluates only real values,
// so the imaginary unit of terms and the square roots of negative numbers
// are taken apart here.
bool complexValue(const MExpression& node, std::complex<double>& out)
{
    const auto children = [&node](std::vector<std::complex<double>>& values) {
        for (const MExpression* child : node.childArray()) {
            values.emplace_back();
            if (!complexValue(*child, values.back()))
                return false;
        }
        return true;
    };
    std::vector<std::complex<double>> values;
    switch (node.kind()) {
    case ExpressionTerm: {
        MExpression real = node;
        const bool imaginary = node.term().isImaginary();
        if (imaginary) // i·(-i) = 1
            real = MExpression(node.term() * MTerm(MNumber(-1, 1)));
        double value = 0.0;
        if (!real.evaluate(&value))
            return false;
        out = imaginary ? std::complex<double>(0.0, value) : std::complex<double>(value);
        return true;
    }
    case ExpressionSum:
        if (!children(values))
            return false;
        out = 0.0;
        for (const std::complex<double>& value : values)
            out += value;
        return true;
    case ExpressionProduct:
        if (!children(values))
            return false;
        out = 1.0;
        for (const std::complex<double>& value : values)
            out *= value;
        return true;
    case ExpressionQuotient:
        if (!children(values) || values.size() != 2)
            return false;
        out = values[0] / values[1];
        return true;
    case ExpressionPower:
        if (!children(values) || values.size() != 2)
            return false;
        out = std::pow(values[0], values[1]);
        return true;
    case ExpressionRoot: // index, radicand: the principal root
        if (!children(values) || values.size() != 2)
            return false;
        out = std::pow(values[1], 1.0 / values[0]);
        return true;
    default: {
        double value = 0.0;
        if (!node.evaluate(&value))
            return false;
        out = value;
        return true;
    }
    }
}

// Listed solutions as complex values, ordered by real part, then by
// imaginary part.
std::vector<std::complex<double>> sortedComplexValues(std::vector<std::complex<double>> values)
{
    std::sort(values.begin(), values.end(), [](std::complex<double> a, std::complex<double> b) {
        if (std::abs(a.real() - b.real()) > kValueTolerance)
            return a.real() < b.real();
        return a.imag() < b.imag();
    });
    return values;
}

void expectComplexValues(const MSolutionSet& set, std::vector<std::complex<double>> expected)
{
    ASSERT_EQ(set.kind(), MSolutionSet::FiniteList);
    std::vector<std::complex<double>> actual;
    for (int index = 0; index < set.count(); ++index) {
        MExpression solution;
        set.solutionAt(index, solution);
        std::complex<double> value;
        CString text;
        ASSERT_TRUE(complexValue(solution, value)) << "solution " << index << ": " << solution.typedText(text).data();
        actual.push_back(value);
    }
    actual = sortedComplexValues(actual);
    expected = sortedComplexValues(expected);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t index = 0; index < expected.size(); ++index) {
        EXPECT_NEAR(actual[index].real(), expected[index].real(), kValueTolerance) << "value " << index;
        EXPECT_NEAR(actual[index].imag(), expected[index].imag(), kValueTolerance) << "value " << index;
    }
}

struct SolveRow
{
    const char* equation;
    std::vector<std::complex<double>> values;
};

std::ostream& operator<<(std::ostream& out, const SolveRow& row)
{
    return out << row.equation;
}

class SolveGolden : public testing::TestWithParam<SolveRow>
{
};

TEST_P(SolveGolden, FindsExactlyTheRoots)
{
    const SolveRow& row = GetParam();
    const MEquation equation(row.equation);
    MSolutionSet solutions;
    ASSERT_TRUE(equation.solve(solutions, nullptr, true));
    expectComplexValues(solutions, row.values);
    // A root with no real value is written with i, so that callers keeping
    // the real roots (removeNonReal) drop it: never as the square root of a
    // negative number such as root(2, -4 + root(2, 11)).
    for (int index = 0; index < solutions.count(); ++index) {
        MExpression solution;
        solutions.solutionAt(index, solution);
        double value = 0.0;
        CString text;
        EXPECT_TRUE(solution.evaluate(&value) || solution.hasImaginary())
            << "solution " << index << ": " << solution.typedText(text).data();
    }
}

const std::complex<double> kI(0.0, 1.0);
const double kSqrt3 = std::sqrt(3.0);

const double kSqrtPi = std::sqrt(M_PI);

INSTANTIATE_TEST_SUITE_P(
    Methods, SolveGolden,
    testing::Values(
        // Linear and quadratic factors.
        SolveRow{"2x + 3 = 7", {2.0}},
        SolveRow{"x^2 - 5x + 6 = 0", {2.0, 3.0}},
        SolveRow{"x^2 - 4x + 4 = 0", {2.0}},
        // A negative discriminant gives the complex roots its square root
        // makes.
        SolveRow{"x^2 + 1 = 0", {kI, -kI}},
        SolveRow{"x^2 + 2x + 5 = 0", {-1.0 + 2.0 * kI, -1.0 - 2.0 * kI}},
        SolveRow{"3x^2 - 2x + 5 = 0", {(1.0 + std::sqrt(14.0) * kI) / 3.0, (1.0 - std::sqrt(14.0) * kI) / 3.0}},
        SolveRow{"x/(x - 1) = 2", {2.0}},
        // Two-term polynomials of higher degree.
        // The normal form factors these: x^3 - 8 = (x - 2)(x^2 + 2x + 4).
        SolveRow{"x^3 = 8", {2.0, -1.0 + kSqrt3 * kI, -1.0 - kSqrt3 * kI}},
        SolveRow{"2x^3 = 16", {2.0, -1.0 + kSqrt3 * kI, -1.0 - kSqrt3 * kI}},
        SolveRow{"x^4 = 16", {-2.0, 2.0, 2.0 * kI, -2.0 * kI}},
        SolveRow{"x^3 = 0", {0.0}},
        // Logarithms and powers.
        SolveRow{"log(2, x) = 3", {8.0}},
        SolveRow{"ln(x) = 2", {std::exp(2.0)}},
        SolveRow{"2^x = 8", {3.0}},
        SolveRow{"3^(2x) = 9", {1.0}},
        // Roots: -1 comes from squaring and does not check.
        SolveRow{"sqrt(x + 2) = x", {2.0}},
        SolveRow{"sqrt(x) = -1", {}},
        // Squaring gives x^2 + x + 1 = 0; its complex roots do not check.
        SolveRow{"sqrt(x) = x + 1", {}},
        // Absolute values.
        SolveRow{"abs(x - 3) = 5", {-2.0, 8.0}},
        SolveRow{"abs(x) = -1", {}},
        // Pi and e are constants, never the unknown.
        SolveRow{"x^2 = pi", {-kSqrtPi, kSqrtPi}},
        SolveRow{"pi*x + 1 = 0", {-1.0 / M_PI}},
        SolveRow{"e*x = 1", {1.0 / M_E}},
        // Logarithms and powers of e and pi are numbers too.
        SolveRow{"x = ln(5)", {std::log(5.0)}},
        SolveRow{"e^x = 5", {std::log(5.0)}},
        SolveRow{"3e^x = 6", {std::log(2.0)}},
        SolveRow{"x = log(pi, 5)", {std::log(5.0) / std::log(M_PI)}},
        SolveRow{"ln(2)*x + 1 = 0", {-1.0 / std::log(2.0)}},
        SolveRow{"ln(x) = pi", {std::exp(M_PI)}},
        // A point where a side is undefined is no solution.
        SolveRow{"(x^2 - 1)/(x - 1) = 0", {-1.0}},
        SolveRow{"1/x = 0", {}}));

// ---- Polynomials by family -------------------------------------------------------------

// The n complex roots of x^n = c for a real c.
std::vector<std::complex<double>> rootsOfBinomial(int n, double c)
{
    std::vector<std::complex<double>> roots;
    const double modulus = std::pow(std::abs(c), 1.0 / n);
    const double start = c < 0.0 ? M_PI : 0.0;
    for (int k = 0; k < n; ++k)
        roots.push_back(std::polar(modulus, (start + 2.0 * M_PI * k) / n));
    return roots;
}

std::vector<std::complex<double>> joined(std::vector<std::complex<double>> first,
                                         const std::vector<std::complex<double>>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const std::complex<double> kCubeRootOfUnity = std::polar(1.0, 2.0 * M_PI / 3.0);

// Every polynomial equation lists all its roots, complex ones included, as
// the quadratic factors do: the binomials the normal form leaves whole
// (x^4 + 1 of x^8 - 1), those it does not factor (x^3 = 2), and the
// factors it leaves of a binomial that are no binomial themselves
// (x^4 + x^3 + x^2 + x + 1 of x^5 - 1, x^4 - x^2 + 1 of x^12 - 1), also
// beside other factors.
INSTANTIATE_TEST_SUITE_P(
    PolynomialFamilies, SolveGolden,
    testing::Values(
        SolveRow{"x^8 - 1 = 0", rootsOfBinomial(8, 1.0)},
        SolveRow{"x^8 = 256", rootsOfBinomial(8, 256.0)},
        SolveRow{"x^16 = 1", rootsOfBinomial(16, 1.0)},
        SolveRow{"x^4 + 16 = 0", rootsOfBinomial(4, -16.0)},
        SolveRow{"x^4 + 1 = 0", rootsOfBinomial(4, -1.0)},
        SolveRow{"2x^4 + 3 = 0", rootsOfBinomial(4, -1.5)},
        SolveRow{"16x^4 = -1", rootsOfBinomial(4, -1.0 / 16.0)},
        SolveRow{"x^8 + 1 = 0", rootsOfBinomial(8, -1.0)},
        SolveRow{"x^3 = 2", rootsOfBinomial(3, 2.0)},
        SolveRow{"x^3 = -5", rootsOfBinomial(3, -5.0)},
        SolveRow{"x^4 = 2", rootsOfBinomial(4, 2.0)},
        SolveRow{"x^6 = 3", rootsOfBinomial(6, 3.0)},
        SolveRow{"x^5 = 32", rootsOfBinomial(5, 32.0)},
        SolveRow{"x^5 = 2", rootsOfBinomial(5, 2.0)},
        SolveRow{"x^5 + 1 = 0", rootsOfBinomial(5, -1.0)},
        SolveRow{"x^6 + 1 = 0", rootsOfBinomial(6, -1.0)},
        SolveRow{"x^6 = 64", rootsOfBinomial(6, 64.0)},
        SolveRow{"x^7 = 1", rootsOfBinomial(7, 1.0)},
        SolveRow{"x^10 = 1", rootsOfBinomial(10, 1.0)},
        SolveRow{"x^12 = 1", rootsOfBinomial(12, 1.0)},
        SolveRow{"x^4 - x^2 + 1 = 0", {std::polar(1.0, M_PI / 6.0), std::polar(1.0, 5.0 * M_PI / 6.0),
                                       std::polar(1.0, -M_PI / 6.0), std::polar(1.0, -5.0 * M_PI / 6.0)}},
        SolveRow{"x^4 + x^3 + x^2 + x + 1 = 0", {std::polar(1.0, 0.4 * M_PI), std::polar(1.0, 0.8 * M_PI),
                                                 std::polar(1.0, -0.4 * M_PI), std::polar(1.0, -0.8 * M_PI)}},
        SolveRow{"(x^5 - 1)(x + 3) = 0", joined(rootsOfBinomial(5, 1.0), {-3.0})},
        // Leading coefficients other than 1: 32x^5 - 1 leaves 16x^4 + 8x^3 + ...
        SolveRow{"32x^5 = 1", rootsOfBinomial(5, 1.0 / 32.0)},
        SolveRow{"16x^4 - 4x^2 + 1 = 0", {std::polar(0.5, M_PI / 6.0), std::polar(0.5, 5.0 * M_PI / 6.0),
                                          std::polar(0.5, -M_PI / 6.0), std::polar(0.5, -5.0 * M_PI / 6.0)}},
        SolveRow{"243x^5 + 32 = 0", rootsOfBinomial(5, -32.0 / 243.0)},
        SolveRow{"x^2 (x^4 + 4) = 0", {0.0, 1.0 + kI, 1.0 - kI, -1.0 + kI, -1.0 - kI}},
        SolveRow{"(x^4 + 1)/(x - 2) = 0", rootsOfBinomial(4, -1.0)},
        // Quadratics in x^2 and x^3 that the normal form does not factor.
        SolveRow{"x^4 - 4x^2 + 2 = 0", {std::sqrt(2.0 + std::sqrt(2.0)), -std::sqrt(2.0 + std::sqrt(2.0)),
                                        std::sqrt(2.0 - std::sqrt(2.0)), -std::sqrt(2.0 - std::sqrt(2.0))}},
        SolveRow{"x^4 + 2x^2 - 1 = 0", {std::sqrt(std::sqrt(2.0) - 1.0), -std::sqrt(std::sqrt(2.0) - 1.0),
                                        kI * std::sqrt(std::sqrt(2.0) + 1.0), -kI * std::sqrt(std::sqrt(2.0) + 1.0)}},
        // Both values of x^2 negative, and one of each sign: x = ±i·√(-u).
        SolveRow{"x^4 + 8x^2 + 5 = 0", {kI * std::sqrt(4.0 - std::sqrt(11.0)), -kI * std::sqrt(4.0 - std::sqrt(11.0)),
                                        kI * std::sqrt(4.0 + std::sqrt(11.0)), -kI * std::sqrt(4.0 + std::sqrt(11.0))}},
        SolveRow{"x^4 - 2x^2 - 5 = 0", {std::sqrt(1.0 + std::sqrt(6.0)), -std::sqrt(1.0 + std::sqrt(6.0)),
                                        kI * std::sqrt(std::sqrt(6.0) - 1.0), -kI * std::sqrt(std::sqrt(6.0) - 1.0)}},
        SolveRow{"x^6 - 3x^3 + 1 = 0", joined(rootsOfBinomial(3, (3.0 + std::sqrt(5.0)) / 2.0),
                                              rootsOfBinomial(3, (3.0 - std::sqrt(5.0)) / 2.0))},
        SolveRow{"x^4 + 2x^2 + 3 = 0", {std::sqrt(std::complex<double>(-1.0, std::sqrt(2.0))),
                                        -std::sqrt(std::complex<double>(-1.0, std::sqrt(2.0))),
                                        std::sqrt(std::complex<double>(-1.0, -std::sqrt(2.0))),
                                        -std::sqrt(std::complex<double>(-1.0, -std::sqrt(2.0)))}},
        SolveRow{"2x^4 - x^2 + 1 = 0", {std::sqrt(std::complex<double>(0.25, std::sqrt(7.0) / 4.0)),
                                        -std::sqrt(std::complex<double>(0.25, std::sqrt(7.0) / 4.0)),
                                        std::sqrt(std::complex<double>(0.25, -std::sqrt(7.0) / 4.0)),
                                        -std::sqrt(std::complex<double>(0.25, -std::sqrt(7.0) / 4.0))}},
        // Factorable by the normal form: the factors' roots as before.
        SolveRow{"x^4 - 5x^2 + 4 = 0", {-2.0, -1.0, 1.0, 2.0}},
        SolveRow{"x^4 + x^2 + 1 = 0", {kCubeRootOfUnity, std::conj(kCubeRootOfUnity), -kCubeRootOfUnity,
                                       -std::conj(kCubeRootOfUnity)}},
        SolveRow{"x^3 + 1 = 0", rootsOfBinomial(3, -1.0)},
        SolveRow{"x^6 - 7x^3 - 8 = 0", joined(rootsOfBinomial(3, 8.0), rootsOfBinomial(3, -1.0))},
        SolveRow{"x^5 - x = 0", {0.0, 1.0, -1.0, kI, -kI}},
        SolveRow{"x^3 - 2x = 0", {0.0, std::sqrt(2.0), -std::sqrt(2.0)}}));

// The real roots of a binomial keep their place ahead of the complex ones,
// so callers that keep only the real roots see them as before.
TEST(SolvePolynomialFamilies, RealRootsOfABinomialComeFirst)
{
    struct Row
    {
        const char* equation;
        std::vector<double> realFirst;
    };
    const Row rows[] = {
        {"x^4 = 2", {std::pow(2.0, 0.25), -std::pow(2.0, 0.25)}},
        {"x^3 = -5", {-std::cbrt(5.0)}},
        {"x^5 = 2", {std::pow(2.0, 0.2)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.equation);
        MSolutionSet solutions;
        ASSERT_TRUE(MEquation(row.equation).solve(solutions, nullptr, true));
        for (size_t index = 0; index < row.realFirst.size(); ++index) {
            MExpression value;
            double number = 0.0;
            ASSERT_TRUE(solutions.solutionAt(int(index), value));
            ASSERT_TRUE(value.evaluate(&number));
            EXPECT_NEAR(number, row.realFirst[index], kValueTolerance);
        }
        solutions.removeNonReal();
        EXPECT_EQ(solutions.count(), int(row.realFirst.size()));
    }
}

// ---- Multiplicities -------------------------------------------------------------------

TEST(SolveMultiplicity, RepeatedRootsAreCountedWhenTheSetCounts)
{
    struct Row
    {
        const char* equation;
        double root;
        int multiplicity;
    };
    const Row rows[] = {
        {"(x - 1)^2 = 0", 1.0, 2},
        {"x^2 - 4x + 4 = 0", 2.0, 2},
        {"x^3 = 0", 0.0, 3},
        // Powers past the expansion's size bound count as their copies would.
        {"x^257 = 0", 0.0, 257},
        {"(x + 1)^300 = 0", -1.0, 300},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.equation);
        MSolutionSet solutions;
        ASSERT_TRUE(solutions.setCountMultiplicity(true));
        ASSERT_TRUE(MEquation(row.equation).solve(solutions, nullptr, true));
        ASSERT_EQ(solutions.count(), 1);
        MExpression value;
        int multiplicity = 0;
        ASSERT_TRUE(solutions.solutionAndMultiplicityAt(0, value, multiplicity));
        double number = 0.0;
        ASSERT_TRUE(value.evaluate(&number));
        EXPECT_NEAR(number, row.root, kValueTolerance);
        EXPECT_EQ(multiplicity, row.multiplicity);
    }
}

// ---- All real numbers ---------------------------------------------------------------------

TEST(SolveAllReals, IdentitiesGiveAllRealsLessUndefinedPoints)
{
    MSolutionSet identity;
    ASSERT_TRUE(MEquation("x + 1 = x + 1").solve(identity, nullptr, true));
    EXPECT_EQ(identity.kind(), MSolutionSet::AllReals);

    MSolutionSet reciprocal;
    ASSERT_TRUE(MEquation("1/x = 1/x").solve(reciprocal, nullptr, true));
    ASSERT_EQ(reciprocal.kind(), MSolutionSet::AllRealsExcept);
    EXPECT_EQ(reciprocal.count(), 1);
    EXPECT_TRUE(reciprocal.containsListed(MExpression(0)));

    MSolutionSet kept;
    ASSERT_TRUE(MEquation("1/x = 1/x").solve(kept, nullptr, false));
    EXPECT_EQ(kept.kind(), MSolutionSet::AllReals);
}

// The points an identity's solution set excludes are real: a denominator's
// complex zeros exclude nothing.
TEST(SolveAllReals, OnlyRealUndefinedPointsAreExcluded)
{
    struct Row
    {
        const char* equation;
        std::vector<double> excluded;
    };
    const Row rows[] = {
        {"(x^2 + 1)/(x^2 + 1) = 1", {}},
        {"(x^2 + 4)/(x^2 + 4) = 1", {}},
        {"x/(x^3 - 8) = x/(x^3 - 8)", {2.0}},
        {"((x^2 + 1)(x - 2))/((x^2 + 1)(x - 2)) = 1", {2.0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.equation);
        MSolutionSet solutions;
        ASSERT_TRUE(MEquation(row.equation).solve(solutions, nullptr, true));
        if (row.excluded.empty()) {
            EXPECT_EQ(solutions.kind(), MSolutionSet::AllReals) << solutions.typedText().c_str();
            continue;
        }
        ASSERT_EQ(solutions.kind(), MSolutionSet::AllRealsExcept);
        EXPECT_EQ(sortedValues(solutions), row.excluded) << solutions.typedText().c_str();
    }
}

TEST(SolveAllReals, OnlyPolynomialsZeroEverywhereAreIdentities)
{
    struct Row
    {
        const char* equation;
        bool identity;
    };
    const Row rows[] = {
        // Zero at the integers a difference is first tried at, and nowhere else.
        {"(x - 2)(x - 3)(x + 5) = 0", false},
        {"(x - 2)(x - 3)(x + 5)(x^2 + 1) = 0", false},
        {"(2x + 3)(x^2 + 5x + 1) = 0", false},
        {"(x + 1)^2 = x^2 + 2x + 1", true},
        {"(x - 2)(x + 2)(x^2 + 4) = x^4 - 16", true},
        {"(x - 2)(x - 3)(x + 5) = (x + 5)(x - 3)(x - 2)", true},
        // Coefficients that are no integers.
        {"(x - 1/2)(x + 3) = 0", false},
        {"(x - pi)(x + 1) = 0", false},
        {"(x - 0.5)(x + 3) = 0", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.equation);
        MSolutionSet solutions;
        ASSERT_TRUE(MEquation(row.equation).solve(solutions, nullptr, true));
        EXPECT_EQ(solutions.kind(), row.identity ? MSolutionSet::AllReals : MSolutionSet::FiniteList);
        if (!row.identity) {
            EXPECT_GT(solutions.count(), 0);
        }
    }
}

// ---- Kept factor solutions ---------------------------------------------------------------

bool sameSolutions(const MSolutionSet& a, const MSolutionSet& b)
{
    if (a.kind() != b.kind() || a.count() != b.count() || a.countsMultiplicity() != b.countsMultiplicity())
        return false;
    for (int index = 0; index < a.count(); ++index) {
        MExpression x;
        MExpression y;
        int m = 0;
        int n = 0;
        if (!a.solutionAndMultiplicityAt(index, x, m) || !b.solutionAndMultiplicityAt(index, y, n) || m != n
            || !MExpression::isSameTree(x, y))
            return false;
    }
    return true;
}

TEST(SolveFactorMemo, KeptFactorsGiveWhatASolveWithoutTheMemoGives)
{
    // Factors shared between equations, a double root whose count depends
    // on the set, complex roots, and a repeated factor past the expansion.
    const char* const equations[] = {
        "(x^2 + 5x + 1)(2x + 3) = 0", "(x^2 + 5x + 1)(2x + 5) = 0", "(x^2 + 5x + 2)(2x + 3) = 0",
        "(x - 1)^2 = 0",              "x^2 - 2x + 1 = 0",           "(x^2 + 4)(x - 7) = 0",
        "(x^2 + 4)(x + 7) = 0",       "(x^2 - 3)^300 = 0",          "3x - 2 = 0",
        "x^2 + 2root(2, 2)x + 2 = 0",
    };
    MFactorSolutionMemo memo;
    size_t keptAfterFirstRound = 0;
    for (int round = 0; round < 2; ++round) {
        for (const bool counts : {true, false}) {
            for (const char* equation : equations) {
                SCOPED_TRACE(testing::Message() << equation << (counts ? " counted" : "") << " round " << round);
                MSolutionSet fresh;
                MSolutionSet recalled;
                fresh.setCountMultiplicity(counts);
                recalled.setCountMultiplicity(counts);
                const MEquation e(equation);
                ASSERT_EQ(e.solve(fresh, nullptr, true), solveEquation(e, recalled, nullptr, true, 0, &memo));
                EXPECT_TRUE(sameSolutions(fresh, recalled));
            }
        }
        if (round == 0)
            keptAfterFirstRound = memo.size();
    }
    EXPECT_GT(keptAfterFirstRound, 0u);
    EXPECT_EQ(memo.size(), keptAfterFirstRound);
    const MFactorSolutionMemo copy(memo);
    EXPECT_EQ(copy.size(), 0u);
}

TEST(SolveFactorMemo, StaysWithinItsBoundAndStillAnswers)
{
    MFactorSolutionMemo memo;
    const int count = int(MFactorSolutionMemo::kMaxEntries) + 20;
    for (int k = 1; k <= count; ++k) {
        const MEquation e(MExpression(("x^2 - " + std::to_string(k)).c_str()), MExpression(0));
        MSolutionSet fresh;
        MSolutionSet recalled;
        ASSERT_TRUE(e.solve(fresh, nullptr, true));
        ASSERT_TRUE(solveEquation(e, recalled, nullptr, true, 0, &memo));
        ASSERT_TRUE(sameSolutions(fresh, recalled)) << k;
        ASSERT_LE(memo.size(), MFactorSolutionMemo::kMaxEntries);
    }
    EXPECT_GT(memo.size(), 0u);
}

// ---- Trigonometric factors ---------------------------------------------------------------

TEST(SolveTrig, GeneralSolutionsCarryAFreeParameter)
{
    struct Row
    {
        const char* equation;
        std::vector<const char*> solutions;
    };
    const Row rows[] = {
        {"sin(x) = 1/2", {"30 + 360n", "150 + 360n"}},
        {"2sin(x) - 1 = 0", {"30 + 360n", "150 + 360n"}},
        {"tan(x) = 1", {"45 + 180n"}},
        {"sin(2x) = 1/2", {"15 + 180n", "75 + 180n"}},
        // n is the variable here, so the parameter is the next letter.
        {"sin(n) = 1/2", {"30 + 360m", "150 + 360m"}},
        {"sin(x)^2 = 1/4", {"30 + 360n", "150 + 360n", "210 + 360n", "330 + 360n"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.equation);
        MSolutionSet solutions;
        ASSERT_TRUE(MEquation(row.equation).solve(solutions, nullptr, true));
        ASSERT_EQ(solutions.count(), int(row.solutions.size()));
        for (const char* expected : row.solutions)
            EXPECT_TRUE(solutions.containsListed(MExpression(expected))) << expected;
    }
}

TEST(SolveTrig, RangeRestrictsAndChecksTheSolutions)
{
    const MSolveRange fullTurn(0.0, 1, 360.0, 1);
    struct Row
    {
        const char* equation;
        std::vector<double> values;
    };
    const Row rows[] = {
        {"sin(x) = 1/2", {30.0, 150.0}},
        {"sin(2x) = 1/2", {15.0, 75.0, 195.0, 255.0}},
        {"sin(x)^2 = 1/4", {30.0, 150.0, 210.0, 330.0}},
        {"sin(x)^2 = -1", {}},
        {"sin(x) = 2", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.equation);
        MSolutionSet solutions;
        ASSERT_TRUE(MEquation(row.equation).solve(solutions, &fullTurn, true));
        expectValues(solutions, row.values);
    }
}

TEST(SolveTrig, RadiansFollowTheLeftSidesAngleUnit)
{
    MEquation equation("sin(x) = 1/2");
    equation.left.setDisplayCodeTree(AngleRadians);
    const MSolveRange fullTurn(0.0, 1, 2.0 * M_PI, 1);
    MSolutionSet solutions;
    ASSERT_TRUE(equation.solve(solutions, &fullTurn, true));
    expectValues(solutions, {M_PI / 6.0, 5.0 * M_PI / 6.0});
}

// ---- Failures ------------------------------------------------------------------------------

TEST(SolveFailure, ReportsFailureAndLeavesTheSetAsItWas)
{
    const char* unsolvable[] = {
        "x = y",             // two variables
        "3 = 3",             // no variable
        "pi = e",            // constants only
    };
    for (const char* text : unsolvable) {
        SCOPED_TRACE(text);
        MSolutionSet solutions;
        solutions.addSolution(MExpression(7), 1);
        EXPECT_FALSE(MEquation(text).solve(solutions, nullptr, true));
        ASSERT_EQ(solutions.count(), 1);
        EXPECT_TRUE(solutions.containsListed(MExpression(7)));
    }
}

TEST(SolveFailure, MethodsThatDoNotApplyFail)
{
    const char* unsolvable[] = {
        "x^3 + x + 1 = 0", // three terms, no method
        // A quadratic in x^3 whose values of x^3 are complex.
        "x^6 + x^3 + 2 = 0",
        "sin(x)^4 = 1",    // a trigonometric power other than 2 or 3
        "sin(x^2) = 1/2",  // an argument that is not linear
    };
    for (const char* text : unsolvable) {
        SCOPED_TRACE(text);
        MSolutionSet solutions;
        EXPECT_FALSE(MEquation(text).solve(solutions, nullptr, true));
    }
}

TEST(SolveFailure, RangeWhoseLowBoundIsNotBelowItsHighBoundFails)
{
    const MSolveRange ranges[] = {MSolveRange(360.0, 1, 0.0, 1), MSolveRange(90.0, 1, 90.0, 1)};
    for (const MSolveRange& range : ranges) {
        MSolutionSet solutions;
        solutions.addSolution(MExpression(7), 1);
        EXPECT_FALSE(MEquation("sin(x) = 1/2").solve(solutions, &range, true));
        EXPECT_EQ(solutions.count(), 1);
    }
}

// A bound that stops the work (members of a family listed in a range,
// powers too large to expand or factor) is a failure, never an empty answer;
// what stays within the bounds is solved.
TEST(SolveFailure, BoundsThatStopTheWorkAreFailures)
{
    struct Row
    {
        const char* equation;
        bool ranged;
        double low;
        double high;
        bool solved;
        std::vector<double> values;
    };
    const Row rows[] = {
        // Two million members of 180n; ten thousand of each family.
        {"sin(x) = 0", true, -1e9, 1e9, false, {}},
        {"sin(x) = 0.5", true, 0.0, 3600000.0, false, {}},
        {"sin(x) = 0", true, -360.0, 360.0, true, {-360.0, -180.0, 0.0, 180.0, 360.0}},
        // x^1000 - 1 and x^300 - x stay unfactored; the power method does not
        // apply to a power of the variable, and a degree read past the
        // unexpanded power would be wrong (x^300 - x is not linear).
        {"x^1000 = 1", false, 0, 0, false, {}},
        {"x^257 = 1", false, 0, 0, false, {}},
        // More roots than are listed.
        {"x^65 = 2", false, 0, 0, false, {}},
        {"x^300 - x = 0", false, 0, 0, false, {}},
        // A whole power of a factor has the zeros of the factor.
        {"x^257 = 0", false, 0, 0, true, {0.0}},
        {"(x + 1)^300 = 0", false, 0, 0, true, {-1.0}},
        {"x^257 (x - 2) = 0", false, 0, 0, true, {0.0, 2.0}},
        // Undefined points past every method: the real solutions are
        // checked instead (at 1 the left side is 0/0).
        {"(x - 1)/(x^1000 - 1) = 0", false, 0, 0, true, {}},
        {"x/(x^3 + x + 1) = 0", false, 0, 0, true, {0.0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.equation);
        const MSolveRange range(row.low, 1, row.high, 1);
        MSolutionSet solutions;
        ASSERT_EQ(bool(MEquation(row.equation).solve(solutions, row.ranged ? &range : nullptr, true)), row.solved);
        if (row.solved)
            expectValues(solutions, row.values);
    }

    // Within the bound a family is listed member by member.
    const MSolveRange hundredTurns(0.0, 1, 36000.0, 0);
    MSolutionSet listed;
    ASSERT_TRUE(MEquation("sin(x) = 0.5").solve(listed, &hundredTurns, true));
    EXPECT_EQ(listed.count(), 200);
}

// ---- Checking candidates ------------------------------------------------------------------------

TEST(CheckSolutions, KeepsCandidatesWithinTheToleranceOnly)
{
    const MEquation equation("x = 1");
    MSolutionSet candidates;
    candidates.addSolution(MExpression(1.0 + 1e-12), 1);
    candidates.addSolution(MExpression(1.0 + 1e-10), 1);
    candidates.addSolution(MExpression(2), 1);
    MSolutionSet rejected;
    ASSERT_TRUE(equation.checkSolutions(candidates, rejected));
    const std::vector<double> values = sortedValues(rejected);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[0], 1.0 + 1e-10, 1e-13);
    EXPECT_DOUBLE_EQ(values[1], 2.0);
}

TEST(CheckSolutions, RejectsCandidatesWhereASideIsUndefined)
{
    const MEquation equation("1/x = 1/x");
    MSolutionSet candidates;
    candidates.addSolution(MExpression(0), 1);
    candidates.addSolution(MExpression(3), 1);
    MSolutionSet rejected;
    ASSERT_TRUE(equation.checkSolutions(candidates, rejected));
    ASSERT_EQ(rejected.count(), 1);
    EXPECT_TRUE(rejected.containsListed(MExpression(0)));
}

TEST(CheckSolutions, RefusesSetsThatAreNotFiniteLists)
{
    MSolutionSet everything;
    everything.setKind(MSolutionSet::AllReals);
    MSolutionSet rejected;
    rejected.addSolution(MExpression(5), 1);
    EXPECT_FALSE(MEquation("x = 1").checkSolutions(everything, rejected));
    EXPECT_EQ(rejected.count(), 0);
}

// ---- Expression helpers ----------------------------------------------------------------------------

TEST(IsolateVariable, RewritesAsAPowerOfTheVariable)
{
    struct Row
    {
        const char* equation;
        int power;
        double value;
    };
    const Row rows[] = {
        {"2x^2 = 8", 2, 4.0},
        {"3x - 6 = 0", 1, 2.0},
        {"x^3/2 = 4", 3, 8.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.equation);
        MEquation isolated;
        ASSERT_TRUE(MEquation(row.equation).isolateVariable('x', isolated, MExpression::CommandSimplify));
        MExpression expectedPower(row.power == 1 ? "x" : (std::string("x^") + std::to_string(row.power)).c_str());
        expectedPower.simplify(MExpression::CommandSimplify);
        EXPECT_TRUE(isolated.left == expectedPower);
        double value = 0.0;
        ASSERT_TRUE(isolated.right.evaluate(&value));
        EXPECT_NEAR(value, row.value, kValueTolerance);
    }
    MEquation unchanged;
    EXPECT_FALSE(MEquation("sin(x) = 1").isolateVariable('x', unchanged, MExpression::CommandSimplify));
    EXPECT_FALSE(MEquation("y = 1").isolateVariable('x', unchanged, MExpression::CommandSimplify));
}

TEST(IsolateSubexpression, UnwindsSumsProductsAndQuotients)
{
    struct Row
    {
        const char* expression;
        const char* pattern;
        int given;    // the expression's value
        double value; // the pattern's value then
    };
    const Row rows[] = {
        {"3 sqrt(x) - 6", "sqrt(x)", 0, 2.0},
        {"2^x/4 - 2", "2^x", 0, 8.0},
        {"(x + 1)/2 - 3", "x + 1", 0, 6.0},
        {"6/abs(x)", "abs(x)", 3, 2.0},
        {"log(2, x)/5", "log(2, x)", 1, 5.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expression);
        MExpression value(row.given);
        ASSERT_TRUE(MExpression(row.expression).isolateSubexpression(MExpression(row.pattern), value));
        double number = 0.0;
        ASSERT_TRUE(value.evaluate(&number));
        EXPECT_NEAR(number, row.value, kValueTolerance);
    }
    MExpression value(0);
    EXPECT_FALSE(MExpression("x + 1").isolateSubexpression(MExpression("sin(x)"), value));
}

TEST(UndefinedPoints, CollectsZeroDenominatorsAndZeroToTheZero)
{
    MSolutionSet points;
    MExpression("1/(x^2 - 4) + 1/x").undefinedPoints(points, nullptr);
    expectValues(points, {-2.0, 0.0, 2.0});

    MExpression("x^x").undefinedPoints(points, nullptr);
    expectValues(points, {0.0});

    MExpression("x^2 + 1").undefinedPoints(points, nullptr);
    expectValues(points, {});
}

TEST(NumeratorDenominator, OnlyQuotientsAnswer)
{
    const MExpression quotient = MExpression("x + 1") / MExpression("x - 2");
    MExpression top;
    MExpression bottom;
    ASSERT_TRUE(quotient.numerator(top));
    ASSERT_TRUE(quotient.denominator(bottom));
    EXPECT_TRUE(top == MExpression("x + 1"));
    EXPECT_TRUE(bottom == MExpression("x - 2"));
    EXPECT_FALSE(MExpression("x + 1").numerator(top));
    EXPECT_FALSE(MExpression("x + 1").denominator(bottom));
}

} // namespace

