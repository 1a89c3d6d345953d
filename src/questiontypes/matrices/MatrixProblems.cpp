/*
 * Draws random integer matrices, filters them by determinant, converts them to and from expression
 * matrices, and makes altered copies of a matrix. IntegerMatrix stores its entries row by row and
 * counts from 0, while MMatrix counts rows and columns from 1, so the conversions shift each index
 * by one. Unusable sizes and failed searches come back as an empty result or a zero, which callers
 * have to check for.
 */
#include "questiontypes/matrices/MatrixProblems.h"

#include "core/RandomHelpers.h"

#include <algorithm>
#include <utility>

namespace matrixproblems {

namespace {

constexpr int kPerturbSpread = 10;
constexpr int kPerturbPercent = 40;
// Two places drawn at random coincide at most half the time; a run of this
// many coincidences leaves that exchange out.
constexpr int kMaxPlaceDraws = 200;

// Cofactor expansion along the first row; the sizes are small.
int64_t determinantOfRows(const std::vector<int64_t>& a, int n)
{
    if (n == 1)
        return a[0];
    // Entries lie row by row, so {1, 2, 3, 4} gives 1 * 4 - 2 * 3 = -2.
    if (n == 2)
        return a[0] * a[3] - a[1] * a[2];
    int64_t total = 0;
    // One buffer serves all columns: k restarts at 0 and each pass refills every slot.
    std::vector<int64_t> minor(size_t((n - 1) * (n - 1)));
    for (int column = 0; column < n; ++column) {
        size_t k = 0;
        for (int r = 1; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                if (c != column)
                    minor[k++] = a[size_t(r * n + c)];
            }
        }
        const int64_t term = a[size_t(column)] * determinantOfRows(minor, n - 1);
        // Signs alternate from plus. For rows (2 0 1), (1 3 0), (0 1 1) the terms are 2 * 3, -0
        // and 1 * 1, in total 7.
        total += column % 2 == 0 ? term : -term;
    }
    return total;
}

} // namespace

IntegerMatrix drawIntegerMatrix(int rows, int columns, int bound)
{
    IntegerMatrix matrix;
    // A refused size returns the matrix undrawn, which drawSquareMatrixWhere() detects through
    // isSquare().
    if (rows < 1 || columns < 1 || rows > MMatrix::kMaxRowCount || columns > MMatrix::kMaxColumnCount)
        return matrix;
    matrix.rows = rows;
    matrix.columns = columns;
    matrix.entries.resize(size_t(rows * columns));
    for (int64_t& entry : matrix.entries)
        entry = randomIntInRange(-bound, bound, false);
    return matrix;
}

int64_t integerDeterminant(const IntegerMatrix& matrix)
{
    // This 0 looks just like a singular matrix, so callers needing the difference must check the
    // size themselves.
    if (!matrix.isSquare() || matrix.rows > MMatrix::kMaxCofactorOrder)
        return 0;
    return determinantOfRows(matrix.entries, matrix.rows);
}

std::optional<IntegerMatrix> drawSquareMatrixWhere(int size, int bound, const std::function<bool(int64_t)>& suits,
                                                   int maxDraws)
{
    for (int draw = 0; draw < maxDraws; ++draw) {
        IntegerMatrix matrix = drawIntegerMatrix(size, size, bound);
        // A refused size would fail on each further draw too, so the search ends at once.
        if (!matrix.isSquare())
            return std::nullopt;
        if (suits(integerDeterminant(matrix)))
            return matrix;
    }
    return std::nullopt;
}

MMatrix toMatrix(const IntegerMatrix& matrix)
{
    MMatrix out(matrix.rows, matrix.columns);
    if (!out.isNonEmpty())
        return out;
    for (int r = 0; r < matrix.rows; ++r) {
        // Entries are narrowed to int, so they must fit one.
        for (int c = 0; c < matrix.columns; ++c)
            *out.entry(r + 1, c + 1) = MExpression(int(matrix.at(r, c)));
    }
    return out;
}

std::optional<IntegerMatrix> integerEntries(const MMatrix& matrix)
{
    IntegerMatrix out;
    out.rows = matrix.rowCount();
    out.columns = matrix.columnCount();
    out.entries.reserve(size_t(out.rows * out.columns));
    for (int r = 1; r <= out.rows; ++r) {
        for (int c = 1; c <= out.columns; ++c) {
            int value = 0;
            // All or nothing: a single entry that is not an integer discards the whole result.
            if (!matrix.entry(r, c)->toInt(value))
                return std::nullopt;
            out.entries.push_back(value);
        }
    }
    return out;
}

MExpression simplifiedDeterminant(const MMatrix& matrix)
{
    MExpression value;
    if (!matrix.determinant(value, 1))
        return MExpression(0);
    value.simplify(MExpression::CommandSimplify);
    return value;
}

// Works on a copy, in the order perturb, swap, transpose. The result may still equal the input,
// since exchanges can undo each other or swap equal entries.
MMatrix distortMatrix(const MMatrix& matrix, bool perturb, bool swap, bool transpose)
{
    MMatrix out = perturb ? matrix.withEntriesTransformed(kPerturbSpread, kPerturbPercent, false) : matrix;
    const int rows = out.rowCount();
    const int columns = out.columnCount();
    if (swap && (rows > 1 || columns > 1)) {
        // A third of the entries, rounded down but at least one: 3 x 3 gives 3 exchanges, 2 x 2
        // gives 1.
        const int swaps = std::max(1, rows * columns / 3);
        // A count of 1 takes no draw.
        const auto place = [](int count) { return count > 1 ? randomIntInRange(1, count, false) : 1; };
        for (int i = 0; i < swaps; ++i) {
            for (int tries = 0; tries < kMaxPlaceDraws; ++tries) {
                const int r1 = place(rows);
                const int c1 = place(columns);
                const int r2 = place(rows);
                const int c2 = place(columns);
                if (r1 != r2 || c1 != c2) {
                    std::swap(*out.entry(r1, c1), *out.entry(r2, c2));
                    break;
                }
            }
        }
    }
    // Changes the shape of a non-square matrix: 2 x 3 becomes 3 x 2.
    if (transpose)
        out = out.transpose();
    return out;
}

} // namespace matrixproblems
