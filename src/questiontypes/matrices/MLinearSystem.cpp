/*
 * Draws a linear system by trial: a solution, then coefficients whose determinant is zero or not
 * as the request asks, then constants, starting over when a test rejects the result. startSystem
 * clears the record and picks the unknowns, so it runs before drawSystem, which builds the
 * equations from them. The coefficients sit in one flat array whose row length follows
 * m_threeEquations, so the size must be set before an entry is read or written. Determinants are
 * worked out in 64-bit whole numbers, not in expressions.
 */
#include "questiontypes/matrices/MLinearSystem.h"

#include "core/RandomExpressions.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace {

// Indexed by the size index: the default index 2 of a request gives entries from -5 to 5.
constexpr std::array<int, MLinearSystem::kSizeIndexCount> kLinearSystemBounds = {3, 4, 5, 6, 7, 8, 10, 12, 14, 20};
constexpr int kLinearSystemOtherBound = 13;
// Used for the entries of a two-equation system: the remaining tenth of the draws may give 0 but
// need not.
constexpr int kLinearSystemNonZeroPercent = 90;
constexpr int kLinearSystemConsistentPercent = 50;

// The denominator must not be 0. Its sign moves to the numerator before reducing, so 6 over -4
// becomes -6 over 4 and then -3/2. A zero numerator needs no case of its own: gcd(0, 5) is 5,
// which leaves 0 over 1, the whole number 0.
MExpression linearSystemQuotient(int64_t numerator, int64_t denominator)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const int64_t common = std::gcd(numerator, denominator);
    if (common > 1) {
        numerator /= common;
        denominator /= common;
    }
    if (denominator == 1)
        return MExpression(int(numerator));
    MExpression q = MExpression(int(numerator)) / MExpression(int(denominator));
    q.simplify(MExpression::CommandSimplify);
    return q;
}

// Expands along the third column of a matrix stored row by row, so a[2], a[5] and a[8] are the
// cofactor multipliers.
int64_t linearSystemDet3(const std::array<int64_t, 9>& a)
{
    return a[2] * (a[3] * a[7] - a[4] * a[6]) - a[5] * (a[0] * a[7] - a[1] * a[6])
           + a[8] * (a[0] * a[4] - a[1] * a[3]);
}

} // namespace

int MLinearSystem::numberBound(int sizeIndex)
{
    if (sizeIndex < 0 || sizeIndex >= kSizeIndexCount)
        return kLinearSystemOtherBound;
    return kLinearSystemBounds[size_t(sizeIndex)];
}

// A two-equation system is packed into the first four slots, so its second row starts at index 2,
// not 3. Changing m_threeEquations afterwards makes the same slots mean other entries.
int MLinearSystem::coefficient(int row, int column) const
{
    return m_coefficients[size_t(m_threeEquations ? row * 3 + column : row * 2 + column)];
}

void MLinearSystem::setCoefficient(int row, int column, int value)
{
    m_coefficients[size_t(m_threeEquations ? row * 3 + column : row * 2 + column)] = value;
}

// drawSystem calls this too, before the first draw, because the draws and the indexing below read
// these fields.
void MLinearSystem::setUpForTesting(const Request& request)
{
    m_bound = numberBound(request.sizeIndex);
    m_threeEquations = request.threeEquations;
    m_noUniqueSolution = request.noUniqueSolution ? 1 : 0;
    m_solutionKind = request.solutionKind;
    m_level = request.level;
}

// The drawn values are final for whole-number systems. With fractions and a unique solution,
// computeConstants overwrites those of the unknowns in use.
void MLinearSystem::drawSolution()
{
    for (MExpression& value : solution)
        randomNumberExpression(value, -m_bound, m_bound, m_solutionKind, false, 0, 0, 0);
}

int64_t MLinearSystem::coefficientDeterminant() const
{
    if (!m_threeEquations)
        return int64_t(m_coefficients[0]) * m_coefficients[3] - int64_t(m_coefficients[1]) * m_coefficients[2];
    std::array<int64_t, 9> a{};
    std::copy(m_coefficients.begin(), m_coefficients.end(), a.begin());
    return linearSystemDet3(a);
}

// Redraws the whole set of coefficients until the determinant is zero or non-zero as
// m_noUniqueSolution asks.
bool MLinearSystem::drawCoefficients()
{
    const int n = m_bound;
    for (int draw = 0; draw < kMaxCoefficientDraws; ++draw) {
        if (!m_threeEquations) {
            for (int i = 0; i < 4; ++i) {
                const bool nonZero = percentChance(kLinearSystemNonZeroPercent);
                m_coefficients[size_t(i)] = randomIntInRange(-n, n, nonZero);
            }
        } else {
            // Entries start as neither 0 nor 1, so the zeros and ones placed below are exactly as
            // many as the level wants. -1 stays possible.
            for (int& a : m_coefficients) {
                do
                    a = randomIntInRange(-n, n, true);
                while (a == 1);
            }
            // Shuffled positions put the zeros and ones in distinct cells. With ManyZerosAndOnes
            // and zeros drawn as 3, ones is 1: the first three positions get 0 and the fourth gets
            // 1.
            std::array<int, 9> positions = {0, 1, 2, 3, 4, 5, 6, 7, 8};
            shuffleInts(positions.data(), int(positions.size()));
            int zeros = 1;
            int ones = 1;
            if (m_level == ManyZerosAndOnes) {
                zeros = randomIntInRange(1, 3, false);
                ones = 4 - zeros;
            } else if (m_level == SomeZerosAndOnes) {
                zeros = randomIntInRange(1, 2, false);
                ones = 3 - zeros;
            }
            for (int i = 0; i < zeros + ones; ++i)
                m_coefficients[size_t(positions[size_t(i)])] = i < zeros ? 0 : 1;
        }
        // Compares two truths: a zero determinant is accepted only when no unique solution is
        // wanted, a non-zero one only when it is.
        if ((coefficientDeterminant() == 0) == (m_noUniqueSolution != 0))
            return true;
    }
    return false;
}

bool MLinearSystem::solveLinearSystem3(MExpression& x, MExpression& y, MExpression& z, const std::array<int, 9>& a,
                                       int b1, int b2, int b3)
{
    // Cramer's rule in whole numbers: exact, and far quicker than reducing
    // an expression matrix thousands of times a question.
    std::array<int64_t, 9> m{};
    std::copy(a.begin(), a.end(), m.begin());
    const int64_t d = linearSystemDet3(m);
    if (d == 0)
        return false;
    const std::array<int64_t, 3> b = {b1, b2, b3};
    std::array<MExpression*, 3> out = {&x, &y, &z};
    for (size_t column = 0; column < 3; ++column) {
        // Each unknown starts from a fresh copy, so only its own column holds the constants.
        std::array<int64_t, 9> replaced = m;
        for (size_t row = 0; row < 3; ++row)
            replaced[row * 3 + column] = b[row];
        *out[column] = linearSystemQuotient(linearSystemDet3(replaced), d);
    }
    return true;
}

// Needs the solution and coefficients drawn first. Constants come from random multipliers for most
// inconsistent systems, from a direct draw for fractions, and otherwise from putting the drawn
// solution into each row.
bool MLinearSystem::computeConstants()
{
    const int n = m_bound;
    bool consistent = true;
    if (m_noUniqueSolution != 0) {
        consistent = percentChance(kLinearSystemConsistentPercent);
        if (!consistent) {
            // Each row gets its own multipliers, so the system usually has
            // no solution.
            const int rows = equationCount();
            const int columns = rows;
            for (int row = 0; row < rows; ++row) {
                int64_t b = 0;
                for (int column = columns - 1; column >= 0; --column)
                    b += int64_t(coefficient(row, column)) * randomIntInRange(-n, n, false);
                m_constants[size_t(row)] = int(b);
            }
            if (!m_threeEquations)
                m_constants[2] = 0;
            return true;
        }
    } else if (m_solutionKind != RandomInteger) {
        for (int& b : m_constants)
            b = randomIntInRange(-3 * n, 3 * n, false);
        if (!m_threeEquations) {
            // d is not 0 here, because drawCoefficients keeps only non-zero determinants on this
            // path. For 2x + y = 5 and x + 3y = 5, d is 5, x is (15 - 5) / 5 = 2 and y is (10 - 5)
            // / 5 = 1.
            const int64_t d = coefficientDeterminant();
            const int64_t a11 = m_coefficients[0], a12 = m_coefficients[1];
            const int64_t a21 = m_coefficients[2], a22 = m_coefficients[3];
            solution[0] = linearSystemQuotient(a22 * m_constants[0] - a12 * m_constants[1], d);
            solution[1] = linearSystemQuotient(a11 * m_constants[1] - a21 * m_constants[0], d);
        } else {
            solveLinearSystem3(solution[0], solution[1], solution[2], m_coefficients, m_constants[0], m_constants[1],
                               m_constants[2]);
        }
        return true;
    }
    const int rows = equationCount();
    std::array<int, 3> values{};
    for (int row = 0; row < rows; ++row) {
        MExpression b = MExpression(coefficient(row, 0)) * solution[0];
        for (int column = 1; column < rows; ++column)
            b += MExpression(coefficient(row, column)) * solution[size_t(column)];
        b.simplify(MExpression::CommandSimplify);
        // A constant that is not whole rejects the draw. The values are gathered apart, so
        // m_constants is untouched on failure.
        if (!b.toInt(values[size_t(row)]))
            return false;
    }
    m_constants = values;
    if (!m_threeEquations)
        m_constants[2] = 0;
    return true;
}

// For bounds up to 20 the limit is 5n: n = 5 gives max(6, 25) = 25, and at n = 20 both terms are
// 100.
bool MLinearSystem::passesSizeTest() const
{
    const int64_t n = m_bound;
    const int64_t limit = std::max(n * n / 4, 5 * n);
    for (int row = 0; row < equationCount(); ++row) {
        if (std::llabs(m_constants[size_t(row)]) > limit)
            return false;
    }
    for (int i = 0; i < equationCount(); ++i) {
        double largest = 0.0;
        if (solution[size_t(i)].largestNumber(largest) && std::fabs(largest) > double(limit))
            return false;
    }
    return true;
}

// Compares coefficients only, not constants. Equal rows make the determinant 0, so this rejects
// only singular systems; proportional rows such as 1 2 and 2 4 pass.
bool MLinearSystem::passesRowTest() const
{
    const int rows = equationCount();
    for (int r = 0; r < rows; ++r) {
        for (int s = r + 1; s < rows; ++s) {
            bool same = true;
            for (int column = 0; column < rows && same; ++column)
                same = coefficient(r, column) == coefficient(s, column);
            if (same)
                return false;
        }
    }
    return true;
}

void MLinearSystem::formSignature()
{
    std::array<double, 3> v{};
    for (size_t i = 0; i < 3; ++i) {
        if (!solution[i].evaluate(&v[i]))
            v[i] = 0.0;
    }
    const auto r = [](double value) { return roundToInt(value); };
    if (!m_threeEquations) {
        // Each row is packed into one int: 3 and -4 give 2996. Entries of size 20 or less cannot
        // make two different rows share a number. A solution 2, 3 gives 2003.
        m_signature = {m_coefficients[0] * 1000 + m_coefficients[1], m_coefficients[2] * 1000 + m_coefficients[3], 0,
                       r(v[0] * 1000) + r(v[1])};
    } else {
        const auto row = [this](int i) {
            return (coefficient(i, 0) * 100 + coefficient(i, 1)) * 100 + coefficient(i, 2);
        };
        m_signature = {row(0), row(1), row(2), r(v[0] * 10000) + r(v[1] * 100) + r(v[2])};
    }
    // The drawn solution does not identify a singular system, so a fixed value takes its place.
    if (m_noUniqueSolution != 0)
        m_signature[3] = kNoUniqueSignature;
}

bool MLinearSystem::generate(const Request& request, ExtraTest extraTest, const void* context)
{
    startSystem(request.pool);
    return drawSystem(request, extraTest, context);
}

// Clearing matters for two equations, where drawCoefficients writes only the first four slots.
void MLinearSystem::startSystem(const char* pool)
{
    m_coefficients.fill(0);
    for (MExpression& value : solution)
        value = MExpression(0);
    randomVariableTriple(unknowns[0], unknowns[1], unknowns[2], pool);
}

bool MLinearSystem::drawSystem(const Request& request, ExtraTest extraTest, const void* context)
{
    setUpForTesting(request);
    for (int draw = 0; draw < kMaxSystemDraws; ++draw) {
        drawSolution();
        if (!drawCoefficients())
            return false;
        if (!computeConstants())
            continue;
        // The extra test runs before the signature and equations are formed, so it should read
        // only the numbers and the unknowns; the rest still belongs to an earlier system.
        if (extraTest != nullptr && !extraTest(*this, context))
            continue;
        if (!passesSizeTest() || !passesRowTest())
            continue;
        formSignature();
        buildEquations();
        return true;
    }
    return false;
}

// Reads the current coefficients, constants and unknowns, so it must be called again after any of
// them is set by hand.
void MLinearSystem::buildEquations()
{
    const int rows = equationCount();
    for (int row = 0; row < rows; ++row) {
        MExpression left = MExpression(coefficient(row, 0)) * unknowns[0];
        for (int column = 1; column < rows; ++column)
            left += MExpression(coefficient(row, column)) * unknowns[size_t(column)];
        left.simplify(MExpression::CommandSimplify);
        equations[size_t(row)] = MEquation(left, MExpression(m_constants[size_t(row)]));
    }
}

MMatrix MLinearSystem::augmentedMatrix() const
{
    // Matrix entries count from 1, the coefficients from 0; the constants fill the extra last
    // column.
    const int rows = equationCount();
    MMatrix matrix(rows, rows + 1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < rows; ++column)
            *matrix.entry(row + 1, column + 1) = MExpression(coefficient(row, column));
        *matrix.entry(row + 1, rows + 1) = MExpression(m_constants[size_t(row)]);
    }
    matrix.applyOperation(MExpression::CommandSimplify);
    matrix.setPrintAsAugmentedMatrix(1);
    return matrix;
}

// Shows the stored equations, so buildEquations has to come first.
MVerticalList MLinearSystem::equationStack() const
{
    MVerticalList stack;
    for (int row = 0; row < equationCount(); ++row)
        stack.appendItemLine(MMathObject(equations[size_t(row)]));
    return stack;
}
