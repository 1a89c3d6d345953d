// Matrix algebra: sums and products, shape operations, row reduction,
// determinants and inverses, checked against direct arithmetic on seeded
// random integer matrices.

#include "math/display/MMatrix.h"
#include "DisplayTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using DoubleMatrix = std::vector<std::vector<double>>;

constexpr int kSimplify = MExpression::CommandSimplify;
constexpr int kNormalize = 601;
// Absolute tolerance for values that went through floating-point elimination; the determinant test
// scales it with the size of the expected value.
constexpr double kTolerance = 1e-7;

// The matrix with every entry simplified.
MMatrix simplifiedMatrix(MMatrix m)
{
    // The parameter is a copy, so const matrices and temporaries can be passed and the caller's
    // entries stay unsimplified.
    m.applyOperation(kSimplify);
    return m;
}

double simplifiedValueOf(const MExpression& e)
{
    // simplify works in place, so it runs on a copy.
    MExpression copy(e);
    copy.simplify(kSimplify);
    // Should evaluate fail without storing a value, NAN stays and every later EXPECT_NEAR on it
    // fails too.
    double value = NAN;
    CString text;
    EXPECT_TRUE(copy.evaluate(&value)) << copy.toText(text).data();
    return value;
}

DoubleMatrix matrixValues(const MMatrix& m)
{
    DoubleMatrix values(size_t(m.rowCount()), std::vector<double>(size_t(m.columnCount()), 0.0));
    for (int i = 0; i < m.rowCount(); ++i) {
        // Matrix entries are numbered from 1, the vectors from 0.
        for (int j = 0; j < m.columnCount(); ++j)
            values[size_t(i)][size_t(j)] = simplifiedValueOf(*m.entry(i + 1, j + 1));
    }
    return values;
}

MMatrix fromInts(const std::vector<std::vector<int>>& rows)
{
    // The width comes from the first row, so there must be at least one row and none longer than
    // the first: entry gives null outside the matrix and is dereferenced here.
    MMatrix m(int(rows.size()), int(rows.front().size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        for (size_t j = 0; j < rows[i].size(); ++j)
            *m.entry(int(i) + 1, int(j) + 1) = MExpression(rows[i][j]);
    }
    return m;
}

std::vector<std::vector<int>> randomInts(std::mt19937& engine, int rows, int columns)
{
    // Both ends are included. Small integers keep the determinants exact integers of moderate
    // size, which the inverse test relies on to tell singular matrices from regular ones.
    std::uniform_int_distribution<int> draw(-6, 6);
    std::vector<std::vector<int>> values(size_t(rows), std::vector<int>(size_t(columns), 0));
    for (auto& row : values) {
        for (int& v : row)
            v = draw(engine);
    }
    return values;
}

// Gaussian elimination with partial pivoting, in doubles.
double directDeterminant(DoubleMatrix a)
{
    const size_t n = a.size();
    double det = 1;
    for (size_t c = 0; c < n; ++c) {
        // Picks the entry of largest magnitude at or below the diagonal, so that no factor f
        // exceeds 1 in magnitude and rounding errors grow little.
        size_t pivot = c;
        for (size_t r = c + 1; r < n; ++r) {
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c]))
                pivot = r;
        }
        // Nothing usable is left in this column, so the matrix is taken as singular; this also
        // avoids dividing by zero below.
        if (std::fabs(a[pivot][c]) < 1e-12)
            return 0;
        // Each exchange of two rows flips the sign. For [[0, 1], [2, 3]] the rows swap, det
        // becomes -1, and the pivots 2 and 1 make it -2, which is 0·3 - 1·2.
        if (pivot != c) {
            std::swap(a[pivot], a[c]);
            det = -det;
        }
        det *= a[c][c];
        for (size_t r = c + 1; r < n; ++r) {
            // Kept in its own variable because the first step of the inner loop, k = c, already
            // overwrites a[r][c].
            const double f = a[r][c] / a[c][c];
            for (size_t k = c; k < n; ++k)
                a[r][k] -= f * a[c][k];
        }
    }
    return det;
}

// Gauss-Jordan on [A | I], in doubles; A must be regular.
DoubleMatrix directInverse(DoubleMatrix a)
{
    const size_t n = a.size();
    for (size_t i = 0; i < n; ++i) {
        // Widens each row to 2n columns, zeros first and then the single 1 of the identity at
        // column n + i.
        a[i].resize(2 * n, 0);
        a[i][n + i] = 1;
    }
    for (size_t c = 0; c < n; ++c) {
        size_t pivot = c;
        for (size_t r = c + 1; r < n; ++r) {
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c]))
                pivot = r;
        }
        std::swap(a[pivot], a[c]);
        // Copied before the row is divided: the loop turns a[c][c] itself into 1 on the way.
        const double p = a[c][c];
        for (double& v : a[c])
            v /= p;
        // Clears the column above the pivot as well as below it, so no back substitution is needed
        // and the left half ends as the identity.
        for (size_t r = 0; r < n; ++r) {
            if (r == c)
                continue;
            const double f = a[r][c];
            for (size_t k = 0; k < 2 * n; ++k)
                a[r][k] -= f * a[c][k];
        }
    }
    // With the left half reduced to the identity, columns n to 2n - 1 hold the inverse.
    DoubleMatrix inverse(n, std::vector<double>(n));
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < n; ++j)
            inverse[i][j] = a[i][n + j];
    }
    return inverse;
}

DoubleMatrix toDoubles(const std::vector<std::vector<int>>& ints)
{
    DoubleMatrix values;
    for (const auto& row : ints)
        values.emplace_back(row.begin(), row.end());
    return values;
}

} // namespace

// --- Sums and products ------------------------------------------------------------------------------

TEST(MMatrixAlgebra, AddAndSubtractNeedTheSameSize)
{
    const MMatrix a("[[1,2],[3,4]]");
    const MMatrix b("[[5,6],[7,8]]");
    MMatrix out;
    ASSERT_TRUE(a.add(b, out));
    // The entry is still the unevaluated sum 1 + 5; the number 6 appears only after
    // simplifiedMatrix.
    EXPECT_EQ(out.entry(1, 1)->kind(), ExpressionSum);
    EXPECT_EQ(typed(simplifiedMatrix(out)), "[[6, 8], [10, 12]]");
    ASSERT_TRUE(a.subtract(b, out));
    EXPECT_EQ(typed(simplifiedMatrix(out)), "[[-4, -4], [-4, -4]]");

    // A recognisable value in the result shows that a refused operation does not write to it.
    MMatrix untouched("[[9]]");
    EXPECT_FALSE(a.add(MMatrix("[[1,2,3],[4,5,6]]"), untouched));
    EXPECT_FALSE(a.subtract(MMatrix("[[1,2]]"), untouched));
    EXPECT_EQ(typed(untouched), "[[9]]");

    // Two empty matrices do add up: the call succeeds and replaces the 9 by an empty matrix.
    EXPECT_TRUE(MMatrix().add(MMatrix(), untouched));
    EXPECT_FALSE(untouched.isNonEmpty());

    // The result keeps its own determinant flag.
    MMatrix det;
    det.setDeterminant(1);
    ASSERT_TRUE(a.add(a, det));
    EXPECT_EQ(det.isDeterminant(), 1);
}

TEST(MMatrixAlgebra, MultiplyBuildsSumsOfProducts)
{
    const MMatrix a("[[1,2,3],[4,5,6]]");
    const MMatrix b("[[7,8],[9,10],[11,12]]");
    MMatrix out;
    ASSERT_TRUE(a.multiply(b, out));
    ASSERT_EQ(out.rowCount(), 2);
    ASSERT_EQ(out.columnCount(), 2);
    // ((a·b + a·b) + a·b), nothing simplified.
    const MExpression& first = *out.entry(1, 1);
    ASSERT_EQ(first.kind(), ExpressionSum);
    EXPECT_EQ(first.child(0)->kind(), ExpressionSum);
    EXPECT_EQ(first.child(1)->kind(), ExpressionProduct);
    // The first entry is 1·7 + 2·9 + 3·11 = 58, row 1 of a against column 1 of b.
    EXPECT_EQ(typed(simplifiedMatrix(out)), "[[58, 64], [139, 154]]");

    MMatrix untouched("[[9]]");
    // A 2 × 3 matrix cannot multiply another 2 × 3 one, as 3 columns meet 2 rows.
    EXPECT_FALSE(a.multiply(a, untouched));
    EXPECT_EQ(typed(untouched), "[[9]]");

    // In place: the result may be one of the operands.
    MMatrix square("[[1,1],[0,1]]");
    // All three roles fall on one object, so entries written early must not be read back as
    // factors. The upper right entry is 1·1 + 1·1 = 2.
    ASSERT_TRUE(square.multiply(square, square));
    EXPECT_EQ(typed(simplifiedMatrix(square)), "[[1, 2], [0, 1]]");
}

TEST(MMatrixAlgebra, ScalarMultiples)
{
    MMatrix m("[[1,2],[3,4]]");
    m.setDeterminant(1);
    const MMatrix left = MMatrix::scaled(MExpression("x"), m);
    EXPECT_EQ(left.isDeterminant(), 1);
    EXPECT_EQ(left.entry(1, 2)->kind(), ExpressionProduct);
    // The scalar is the first factor of each product, the entry the second.
    EXPECT_TRUE(*left.entry(1, 2)->child(0) == MExpression("x"));
    EXPECT_EQ(typed(simplifiedMatrix(left)), "det([[x, 2x], [3x, 4x]])");

    const MMatrix right = m.times(MExpression(3));
    // Here too the scalar comes first, although the call reads matrix times number.
    EXPECT_TRUE(right.entry(2, 1)->child(0)->equalsInteger(3));
    EXPECT_EQ(typed(simplifiedMatrix(right)), "det([[3, 6], [9, 12]])");

    // Unlike scaled and times, which returned new matrices and left m alone, this changes m
    // itself; the entries are therefore still 1 to 4 when it starts.
    m.scale(MExpression(-1));
    EXPECT_EQ(typed(simplifiedMatrix(m)), "det([[-1, -2], [-3, -4]])");
}

// --- Shape ---------------------------------------------------------------------------------------------

TEST(MMatrixAlgebra, TransposeMinorsAndAugmentation)
{
    MMatrix m("[[1,2,3],[4,5,6]]");
    m.setDeterminant(1);
    m.setPrintAsAugmentedMatrix(1);
    const MMatrix t = m.transpose();
    // The text has no det( around it, so the transpose drops the determinant flag as well as the
    // augmented one.
    EXPECT_EQ(typed(t), "[[1, 4], [2, 5], [3, 6]]");
    EXPECT_EQ(t.printAsAugmentedMatrix(), 0);
    EXPECT_FALSE(MMatrix().transpose().isNonEmpty());

    // Rows count from 1, so 0 and 3 both lie outside this two-row matrix. The result is then a
    // full copy, flags included, whereas removing a real row or column clears them.
    for (int outside : {0, 3}) {
        const MMatrix same = m.withoutRow(outside);
        EXPECT_TRUE(same.equals(m));
        EXPECT_EQ(same.printAsAugmentedMatrix(), 1);
    }
    EXPECT_TRUE(m.withoutColumn(4).equals(m));
    EXPECT_EQ(typed(m.withoutRow(1)), "[[4, 5, 6]]");
    EXPECT_EQ(typed(m.withoutColumn(2)), "[[1, 3], [4, 6]]");
    EXPECT_EQ(m.withoutColumn(2).printAsAugmentedMatrix(), 0);
    // Taking away the only column or the only row leaves an empty matrix, not one with a zero
    // count on one side.
    EXPECT_FALSE(MMatrix("[[1],[2],[3]]").withoutColumn(1).isNonEmpty());
    EXPECT_FALSE(MMatrix("[[1,2]]").withoutRow(1).isNonEmpty());

    MMatrix out;
    ASSERT_TRUE(MMatrix("[[1,2],[3,4]]").augment(MMatrix("[[5],[6]]"), out));
    EXPECT_EQ(typed(out), "[[1, 2, 5], [3, 4, 6]]");
    EXPECT_EQ(out.printAsAugmentedMatrix(), 0);
    MMatrix untouched("[[9]]");
    // One row cannot be joined to two, and two empty matrices are refused as well, unlike in add.
    EXPECT_FALSE(MMatrix("[[1,2]]").augment(MMatrix("[[5],[6]]"), untouched));
    EXPECT_FALSE(MMatrix().augment(MMatrix(), untouched));
    EXPECT_EQ(typed(untouched), "[[9]]");
}

TEST(MMatrixAlgebra, ColumnMoves)
{
    struct Row
    {
        const char* text;
        // Zero sends the first column to the end, so 1, 2, 3 becomes 2, 3, 1; one brings the last
        // column to the front and gives 3, 1, 2. A single column stays as it is in either case.
        int toFront;
        const char* result;
    };
    const std::vector<Row> rows = {
        {"[[1, 2, 3]]", 0, "[[2, 3, 1]]"},
        {"[[1, 2, 3]]", 1, "[[3, 1, 2]]"},
        {"[[1, 2], [3, 4]]", 0, "[[2, 1], [4, 3]]"},
        {"[[1], [2]]", 1, "[[1], [2]]"},
    };
    for (const Row& row : rows) {
        MMatrix m(row.text);
        m.moveColumn(row.toFront);
        EXPECT_EQ(typed(m), row.result) << row.text << " " << row.toFront;
    }
    MMatrix m("[[1, 2, 3]]");
    // These column numbers start at 0, unlike those of entry and withoutColumn: 0 and 2 are the
    // outer columns of three.
    m.swapColumns(0, 2);
    EXPECT_EQ(typed(m), "[[3, 2, 1]]");
    // Column 3 is one past the end and -1 is before the start; either one makes the whole call do
    // nothing.
    m.swapColumns(0, 3);
    m.swapColumns(-1, 0);
    EXPECT_EQ(typed(m), "[[3, 2, 1]]");
}

// --- Row reduction -----------------------------------------------------------------------------------

TEST(MMatrixAlgebra, RowEchelonKeepsThePivotRowAndReducesChangedRows)
{
    struct Row
    {
        const char* text;
        const char* echelon;
    };
    // Echelon rows are not scaled to a leading 1: the first pivot row stays (2, 4). In the third
    // case 1·(0, 3, 4) - 3·(0, 1, 2) = (0, 0, -2), which its common factor turns into (0, 0, 1).
    const std::vector<Row> rows = {
        // 2·(3, 5) − 3·(2, 4) = (0, −2), divided by its common factor −2.
        {"[[2, 4], [3, 5]]", "[[2, 4], [0, 1]]"},
        // A zero pivot is exchanged with the first row below that has one.
        {"[[0, 1], [2, 3]]", "[[2, 3], [0, 1]]"},
        // A column of zeros is skipped and the pivot row waits.
        {"[[0, 1, 2], [0, 3, 4]]", "[[0, 1, 2], [0, 0, 1]]"},
        {"[[1, 2], [2, 4]]", "[[1, 2], [0, 0]]"},
        {"[[2], [4]]", "[[2], [0]]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // The comparison is by text, so it also fixes the sign and scale of each row, not just the
        // positions of the zeros.
        EXPECT_EQ(typed(MMatrix(row.text).rowEchelon(kNormalize)), row.echelon);
    }
}

TEST(MMatrixAlgebra, ReducedRowEchelonOfASystem)
{
    // x + y = 3, x − y = 1: x = 2, y = 1.
    EXPECT_EQ(typed(MMatrix("[[1, 1, 3], [1, -1, 1]]").reducedRowEchelon(kNormalize)), "[[1, 0, 2], [0, 1, 1]]");
    // The echelon form here is [[2, 4], [0, 1]]; clearing the 4 above the second pivot and
    // bringing the leading 2 to 1 leaves the identity.
    EXPECT_EQ(typed(MMatrix("[[2, 4], [3, 5]]").reducedRowEchelon(kNormalize)), "[[1, 0], [0, 1]]");
}

TEST(MMatrixAlgebra, EchelonFormsOfRandomMatricesStaircaseDown)
{
    // A fixed seed repeats the same matrices from run to run on one standard library. The
    // distribution may draw differently elsewhere, so the checks test properties and not
    // particular numbers.
    std::mt19937 engine(20261214);
    const std::vector<std::pair<int, int>> sizes = {{2, 3}, {3, 3}, {3, 4}, {4, 3}, {4, 5}};
    for (const auto& [rows, columns] : sizes) {
        for (int trial = 0; trial < 3; ++trial) {
            const MMatrix m = fromInts(randomInts(engine, rows, columns));
            SCOPED_TRACE(typed(m));
            const MMatrix r = m.reducedRowEchelon(kNormalize);
            const DoubleMatrix values = matrixValues(r);
            // Starts left of column 0, so a first row that leads in column 0 passes the strict
            // comparison.
            int lastLead = -1;
            for (int i = 0; i < rows; ++i) {
                int lead = 0;
                // Looks for the first entry that is not zero within the tolerance; lead ends equal
                // to columns when the whole row is zero.
                while (lead < columns && std::fabs(values[size_t(i)][size_t(lead)]) < kTolerance)
                    ++lead;
                if (lead == columns) {
                    // No lead can exceed columns, so any non-zero row after a zero row fails the
                    // check: zero rows must be at the bottom.
                    lastLead = columns;
                    continue;
                }
                EXPECT_GT(lead, lastLead) << "row " << i;
                lastLead = lead;
                // A leading 1, alone in its column.
                EXPECT_NEAR(values[size_t(i)][size_t(lead)], 1.0, kTolerance);
                // Looks above the pivot too, which is what sets the reduced form apart from the
                // plain echelon form.
                for (int k = 0; k < rows; ++k) {
                    if (k != i) {
                        EXPECT_NEAR(values[size_t(k)][size_t(lead)], 0.0, kTolerance);
                    }
                }
            }
        }
    }
}

// --- Determinants --------------------------------------------------------------------------------------

TEST(MMatrixAlgebra, DeterminantShapes)
{
    // The 7 must survive the three refusals: a matrix that is not square, an empty one and one
    // above the order limit.
    MExpression out(7);
    EXPECT_FALSE(MMatrix("[[1,2,3],[4,5,6]]").determinant(out, 1));
    EXPECT_FALSE(MMatrix().determinant(out, 1));
    // The one-argument constructor makes an identity, so this matrix has the plain determinant 1
    // and is turned down for its order alone.
    EXPECT_FALSE(MMatrix(MMatrix::kMaxCofactorOrder + 1).determinant(out, 1));
    EXPECT_TRUE(out.equalsInteger(7));

    ASSERT_TRUE(MMatrix("[[x+1]]").determinant(out, 1));
    EXPECT_TRUE(out == MExpression("x+1"));

    ASSERT_TRUE(MMatrix("[[a,b],[c,d]]").determinant(out, 1));
    EXPECT_TRUE(out == MExpression("a*d-b*c"));
}

TEST(MMatrixAlgebra, DeterminantsOfRandomMatricesMatchDirectComputation)
{
    std::mt19937 engine(4120);
    constexpr int kTrials = 4;
    for (int n : {1, 2, 3, 4, 5}) {
        for (int trial = 0; trial < kTrials; ++trial) {
            const std::vector<std::vector<int>> ints = randomInts(engine, n, n);
            const MMatrix m = fromInts(ints);
            SCOPED_TRACE(typed(m));
            const double expected = directDeterminant(toDoubles(ints));
            // Every expansion column gives the same value.
            for (int column = 0; column <= n + 1; ++column) {
                MExpression det;
                // Columns are numbered 1 to n; the loop's 0 and n + 1 lie just outside, and the
                // call must still succeed with the same value.
                ASSERT_TRUE(m.determinant(det, column));
                // Combines an absolute and a relative tolerance: an expected value of 999 allows
                // an error of 1e-4, while 0 allows 1e-7.
                EXPECT_NEAR(simplifiedValueOf(det), expected, kTolerance * (1 + std::fabs(expected))) << "column " << column;
            }
        }
    }
}

TEST(MMatrixAlgebra, SarrusAgreesWithCofactorExpansion)
{
    // A 3 × 3 matrix bordered by a 1 in the corner has the same determinant;
    // the bordered one is expanded by cofactors.
    std::mt19937 engine(3);
    for (int trial = 0; trial < 5; ++trial) {
        const std::vector<std::vector<int>> ints = randomInts(engine, 3, 3);
        const MMatrix m = fromInts(ints);
        std::vector<std::vector<int>> bordered = {{1, 0, 0, 0}};
        for (const auto& row : ints)
            bordered.push_back({0, row[0], row[1], row[2]});
        MExpression sarrus;
        MExpression cofactors;
        ASSERT_TRUE(m.determinant(sarrus, 1));
        // Column 3 holds the 0 of the border and the second column of the original. The minors of
        // its other three entries still contain the corner 1, so the border takes part in the
        // expansion.
        ASSERT_TRUE(fromInts(bordered).determinant(cofactors, 3));
        EXPECT_NEAR(simplifiedValueOf(sarrus), simplifiedValueOf(cofactors), kTolerance) << typed(m);
    }

    // Symbolically as well.
    MExpression det;
    ASSERT_TRUE(MMatrix("[[a,b,c],[d,f,g],[h,k,m]]").determinant(det, 1));
    // The positive terms are the falling diagonals a·f·m, b·g·h and c·d·k, the negative ones the
    // rising diagonals c·f·h, a·g·k and b·d·m.
    EXPECT_TRUE(det == MExpression("a*f*m+b*g*h+c*d*k-c*f*h-a*g*k-b*d*m"));
}

// --- Inverses ------------------------------------------------------------------------------------------

TEST(MMatrixAlgebra, InverseOfSingularAndSpecialMatrices)
{
    MMatrix untouched("[[9]]");
    // The second row is twice the first, so the determinant is 0. The other refusals are the zero
    // matrix and one that is not square.
    EXPECT_FALSE(MMatrix("[[1, 2], [2, 4]]").inverse(untouched));
    EXPECT_FALSE(MMatrix("[[0, 0], [0, 0]]").inverse(untouched));
    EXPECT_FALSE(MMatrix("[[1, 2, 3]]").inverse(untouched));
    EXPECT_EQ(typed(untouched), "[[9]]");

    MMatrix out;
    ASSERT_TRUE(MMatrix(3).inverse(out));
    EXPECT_TRUE(out.equals(MMatrix(3)));

    ASSERT_TRUE(MMatrix("[[2, 4], [3, 5]]").inverse(out));
    // The determinant is 2·5 - 4·3 = -2, and dividing [[5, -4], [-3, 2]] by it gives these
    // entries, kept as exact fractions.
    EXPECT_EQ(typed(out), "[[-5 / 2, 2], [3 / 2, -1]]");

    // The empty matrix counts as invertible: the call succeeds and replaces the 9 by an empty
    // matrix.
    EXPECT_TRUE(MMatrix().inverse(untouched));
    EXPECT_FALSE(untouched.isNonEmpty());
}

TEST(MMatrixAlgebra, InversesOfRandomMatricesMatchDirectComputation)
{
    std::mt19937 engine(4121);
    constexpr int kTrials = 4;
    for (int n : {1, 2, 3, 4}) {
        int done = 0;
        // Singular draws do not count towards kTrials, and the limit of 50 attempts keeps the loop
        // finite.
        for (int attempt = 0; done < kTrials && attempt < 50; ++attempt) {
            const std::vector<std::vector<int>> ints = randomInts(engine, n, n);
            const DoubleMatrix values = toDoubles(ints);
            const MMatrix m = fromInts(ints);
            SCOPED_TRACE(typed(m));
            MMatrix inverse;
            // The determinant of an integer matrix is an integer, so a computed value under 0.5 in
            // magnitude can only be a rounded 0, and the inverse must be refused.
            if (std::fabs(directDeterminant(values)) < 0.5) {
                EXPECT_FALSE(m.inverse(inverse));
                continue;
            }
            ++done;
            ASSERT_TRUE(m.inverse(inverse));
            const DoubleMatrix expected = directInverse(values);
            const DoubleMatrix actual = matrixValues(inverse);
            for (int i = 0; i < n; ++i) {
                for (int j = 0; j < n; ++j)
                    EXPECT_NEAR(actual[size_t(i)][size_t(j)], expected[size_t(i)][size_t(j)], kTolerance);
            }
            // And symbolically: A · A⁻¹ simplifies to the identity.
            MMatrix product;
            ASSERT_TRUE(m.multiply(inverse, product));
            EXPECT_TRUE(simplifiedMatrix(product).equals(MMatrix(n))) << typed(simplifiedMatrix(product));
        }
        // Without this check, a run that drew too few regular matrices would pass with little or
        // nothing compared.
        EXPECT_EQ(done, kTrials) << n;
    }
}

// --- Matrices inside expressions ----------------------------------------------------------------------

TEST(MMatrixInExpressions, SimplificationReachesEntriesAndAddsLikeMatrices)
{
    struct Row
    {
        const char* text;
        int command;
        const char* result;
    };
    // The order of factors must hold: [[1, 2], [3, 4]] times the exchange matrix on its right
    // swaps the columns and gives [[2, 1], [4, 3]], while on its left it would swap the rows.
    const std::vector<Row> rows = {
        {"[[x+x, 2*3], [4-1, 2^3]]", kSimplify, "[[2x, 6], [3, 8]]"},
        {"[[x+x, 2*3]]", kNormalize, "[[2x, 6]]"},
        {"[[1,2],[3,4]] + [[5,6],[7,8]]", kSimplify, "[[6, 8], [10, 12]]"},
        {"[[1,2],[3,4]] + [[5,6],[7,8]] + [[x,0],[0,x]]", kSimplify, "[[6 + x, 8], [10, 12 + x]]"},
        {"[[1,2],[3,4]] - [[1,2],[3,4]]", kNormalize, "[[0, 0], [0, 0]]"},
        {"[[1,2],[3,4]] * [[5,6],[7,8]]", kSimplify, "[[19, 22], [43, 50]]"},
        {"[[1,2,3],[4,5,6]] * [[1,2],[3,4],[5,6]]", kNormalize, "[[22, 28], [49, 64]]"},
        {"[[1,0],[0,1]] * [[1,2],[3,4]] * [[0,1],[1,0]]", kSimplify, "[[2, 1], [4, 3]]"},
        {"2 * [[1,2],[3,4]]", kSimplify, "[[2, 4], [6, 8]]"},
        {"[[1,2],[3,4]] * x", kSimplify, "[[x, 2x], [3x, 4x]]"},
        {"[[1,2],[3,4]] - [[1,2],[3,4]]", kSimplify, "[[0, 0], [0, 0]]"},
        // Factors that do not multiply stay apart.
        {"[[1,2]] * [[3,4]]", kSimplify, "[[1, 2]] * [[3, 4]]"},
        // Different sizes stay two summands.
        {"[[1,2],[3,4]] + [[1,2,3],[4,5,6],[7,8,9]]", kSimplify,
         "[[1, 2], [3, 4]] + [[1, 2, 3], [4, 5, 6], [7, 8, 9]]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        MExpression e(row.text);
        e.simplify(row.command);
        CString text;
        // Compared as text, so the order of summands, as in 6 + x, and the product signs are fixed
        // as well.
        EXPECT_EQ(std::string(e.toText(text).data()), row.result);
    }
}
