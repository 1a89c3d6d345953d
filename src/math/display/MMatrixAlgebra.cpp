// Matrix arithmetic, row reduction, determinants and inverses. Entries are
// combined symbolically; the worked answers of the matrix question types
// print the intermediate matrices, so the order of every step matters.

#include "math/display/MMatrix.h"

#include <utility>

namespace {

// Pass code and matrix operation used on the entries of an inverse.
constexpr int kInverseCommand = 601;

// Built on the first call and shared from then on, so no other file's static initialisation can
// meet it half made. Callers get a reference to one constant and must copy it before changing
// anything.
const MExpression& zero()
{
    static const MExpression value(0);
    return value;
}

const MExpression& one()
{
    static const MExpression value(1);
    return value;
}

// `out` := combine(a, b) entry by entry, keeping out's determinant flag;
// false, with `out` untouched, when the sizes differ.
template <typename Combine>
bool combineEntrywise(const MMatrix& a, const MMatrix& b, MMatrix& out, Combine combine)
{
    // Two empty matrices pass this test, and the result is then empty as well.
    if (a.rowCount() != b.rowCount() || a.columnCount() != b.columnCount())
        return false;
    // The result is built apart from out and moved in at the end, so out may be the same object as
    // a or b. The flag is set before sizing because setSize keeps isDeterminant.
    MMatrix result;
    result.setDeterminant(out.isDeterminant());
    result.setSize(a.rowCount(), a.columnCount());
    for (int row = 1; row <= result.rowCount(); ++row) {
        for (int column = 1; column <= result.columnCount(); ++column)
            *result.entry(row, column) = combine(*a.entry(row, column), *b.entry(row, column));
    }
    out = std::move(result);
    return true;
}

} // namespace

bool MMatrix::isZeroAt(int row, int column) const
{
    // An entry counts as zero when it compares equal to the term 0. Elimination therefore leans on
    // the simplification code to bring a vanished sum such as 6 - 6 down to that term.
    return at(row, column) == zero();
}

void MMatrix::swapRows(int a, int b)
{
    // Indices are 0-based and unchecked. The swap is not recorded anywhere, so the sign change it
    // means for a determinant is lost to the caller.
    if (a == b)
        return;
    for (int j = 0; j < m_columnCount; ++j)
        std::swap(at(a, j), at(b, j));
}

// --- Sums and products -------------------------------------------------------------------------

bool MMatrix::add(const MMatrix& other, MMatrix& out) const
{
    return combineEntrywise(*this, other, out, [](const MExpression& a, const MExpression& b) { return a + b; });
}

bool MMatrix::subtract(const MMatrix& other, MMatrix& out) const
{
    return combineEntrywise(*this, other, out, [](const MExpression& a, const MExpression& b) { return a - b; });
}

bool MMatrix::multiply(const MMatrix& other, MMatrix& out) const
{
    if (!canMultiply(other))
        return false;
    MMatrix result;
    result.m_isDeterminant = out.m_isDeterminant;
    result.setSize(m_rowCount, other.m_columnCount);
    for (int i = 0; i < m_rowCount; ++i) {
        for (int j = 0; j < other.m_columnCount; ++j) {
            // The sum starts from the first product instead of from 0, which keeps a stray zero
            // term out of the unsimplified entry. The row of [1, 2] times the column of [3, 4] is
            // built as 1*3, then + 2*4.
            MExpression& cell = result.at(i, j);
            cell = at(i, 0) * other.at(0, j);
            for (int k = 1; k < m_columnCount; ++k)
                cell += at(i, k) * other.at(k, j);
        }
    }
    out = std::move(result);
    return true;
}

MMatrix MMatrix::scaled(const MExpression& e, const MMatrix& m)
{
    MMatrix result(m);
    // The factor stands on the left here and on the right in scale(). The order of the factors is
    // part of the unsimplified expression, so the two are not interchangeable.
    for (MExpression& entry : result.m_entries)
        entry = e * entry;
    return result;
}

MMatrix MMatrix::times(const MExpression& e) const
{
    MMatrix result(*this);
    result.scale(e);
    return result;
}

void MMatrix::scale(const MExpression& e)
{
    for (MExpression& entry : m_entries)
        entry *= e;
}

// --- Shape ---------------------------------------------------------------------------------------

MMatrix MMatrix::transpose() const
{
    // A fresh matrix has both flags 0, and the flags of this matrix are not carried over.
    MMatrix result;
    if (!isNonEmpty())
        return result;
    result.setSize(m_columnCount, m_rowCount);
    for (int i = 0; i < m_rowCount; ++i) {
        for (int j = 0; j < m_columnCount; ++j)
            result.at(j, i) = at(i, j);
    }
    return result;
}

MMatrix MMatrix::withoutRow(int row) const
{
    if (row < 1 || row > m_rowCount)
        return *this;
    MMatrix result;
    result.setSize(m_rowCount - 1, m_columnCount);
    // Removing the sole row asks setSize for 0 rows and gives the empty matrix; the loop condition
    // then stops before anything is written to it. Otherwise target trails i by one past the
    // removed row: without row 2 of 3, rows 0 and 2 go to places 0 and 1.
    for (int i = 0, target = 0; i < m_rowCount && result.isNonEmpty(); ++i) {
        if (i == row - 1)
            continue;
        for (int j = 0; j < m_columnCount; ++j)
            result.at(target, j) = at(i, j);
        ++target;
    }
    return result;
}

MMatrix MMatrix::withoutColumn(int column) const
{
    if (column < 1 || column > m_columnCount)
        return *this;
    MMatrix result;
    result.setSize(m_rowCount, m_columnCount - 1);
    if (!result.isNonEmpty())
        return result;
    for (int i = 0; i < m_rowCount; ++i) {
        for (int j = 0, target = 0; j < m_columnCount; ++j) {
            if (j == column - 1)
                continue;
            result.at(i, target++) = at(i, j);
        }
    }
    return result;
}

bool MMatrix::augment(const MMatrix& other, MMatrix& out) const
{
    if (!isNonEmpty() || !other.isNonEmpty() || m_rowCount != other.m_rowCount)
        return false;
    MMatrix result;
    result.m_isDeterminant = out.m_isDeterminant;
    // 60 and 60 columns add up to 120, above the bound of 100, so sizing gives the empty matrix
    // and the call fails with out unchanged.
    result.setSize(m_rowCount, m_columnCount + other.m_columnCount);
    // Wider than a matrix may be.
    if (!result.isNonEmpty())
        return false;
    for (int i = 0; i < m_rowCount; ++i) {
        for (int j = 0; j < m_columnCount; ++j)
            result.at(i, j) = at(i, j);
        for (int j = 0; j < other.m_columnCount; ++j)
            result.at(i, m_columnCount + j) = other.at(i, j);
    }
    out = std::move(result);
    return true;
}

void MMatrix::swapColumns(int a, int b)
{
    // Both indices are 0-based; one outside the matrix, or two equal ones, leaves the matrix as it
    // is.
    if (a < 0 || b < 0 || a >= m_columnCount || b >= m_columnCount || a == b)
        return;
    for (int i = 0; i < m_rowCount; ++i)
        std::swap(at(i, a), at(i, b));
}

void MMatrix::moveColumn(int toFront)
{
    // Neighbouring swaps carry one column through the whole matrix and keep the others in order.
    // Columns a b c become b a c, then b c a; in the other direction they become a c b, then c a
    // b.
    if (toFront == 0) {
        for (int j = 1; j < m_columnCount; ++j)
            swapColumns(j, j - 1);
    } else {
        for (int j = m_columnCount - 1; j >= 1; --j)
            swapColumns(j, j - 1);
    }
}

// --- Row operations and elimination --------------------------------------------------------------

void MMatrix::rowOperation(int target, int source, MExpression x, MExpression y, int code)
{
    if (target < 0 || source < 0 || target >= m_rowCount || source >= m_rowCount)
        return;
    // A factor of 1 is skipped, not multiplied in, so that no needless product with 1 enters the
    // entry.
    const bool xIsOne = x == one();
    const bool yIsOne = y == one();
    for (int j = 0; j < m_columnCount; ++j) {
        // Both terms are finished before the cell is written, so the step also holds when target
        // and source are the same row.
        MExpression a = xIsOne ? at(target, j) : at(target, j) * x;
        MExpression b = yIsOne ? at(source, j) : at(source, j) * y;
        MExpression& cell = at(target, j);
        cell = a + b;
        if (code != 0)
            cell.simplify(code);
    }
}

void MMatrix::divideRow(int row, MExpression e, int code)
{
    // The divisor is taken by value because callers pass an entry of this very row. For the row 0,
    // 2, 4 divided by its entry 2, a reference would see the pivot turn into 1, and the 4 would
    // then stay 4 instead of becoming 2.
    if (row < 0 || row >= m_rowCount)
        return;
    for (int j = 0; j < m_columnCount; ++j) {
        MExpression& cell = at(row, j);
        cell /= e;
        if (code != 0)
            cell.simplify(code);
    }
}

MMatrix MMatrix::rowEchelon(int code) const
{
    // Works on a copy, column by column, with pivotRow counting the pivots found so far. For [[2,
    // 1], [3, 4]] the second row becomes 2*(3, 4) - 3*(2, 1) = (0, 5), then (0, 1) after its
    // common factor 5 is divided out. The first row keeps its pivot 2.
    MMatrix r(*this);
    int pivotRow = 0;
    for (int c = 0; c < r.m_columnCount && pivotRow < r.m_rowCount; ++c) {
        int k = pivotRow;
        // The first non-zero entry from pivotRow down becomes the pivot, not the largest one. A
        // column without one is skipped and pivotRow stays, so the next column is tried for the
        // same row.
        while (k < r.m_rowCount && r.isZeroAt(k, c))
            ++k;
        if (k == r.m_rowCount)
            continue;
        r.swapRows(pivotRow, k);

        for (int m = pivotRow + 1; m < r.m_rowCount; ++m) {
            if (r.isZeroAt(m, c))
                continue;
            // row m = pivot * (row m) - R(m, c) * (pivot row)
            r.rowOperation(m, pivotRow, r.at(pivotRow, c), -r.at(m, c), code);

            // The common factor of the changed row.
            MExpression g;
            if (r.m_columnCount == 1) {
                g = r.at(m, 0);
            } else {
                int first = 0;
                while (first < r.m_columnCount && r.isZeroAt(m, first))
                    ++first;
                if (first < r.m_columnCount) {
                    g = r.at(m, first);
                    // The factor is narrowed entry by entry and the search stops once it reaches
                    // 1. The row 0, 4, 6 starts with 4, comes to 2 at the last entry and is
                    // divided to 0, 2, 3.
                    for (int j = first; j < r.m_columnCount && g != one(); ++j) {
                        if (r.isZeroAt(m, j))
                            continue;
                        MExpression common;
                        MExpression::greatestCommonFactor(common, g, r.at(m, j));
                        g = std::move(common);
                    }
                }
            }
            // A row of zeros has nothing to divide by.
            if (g != zero() && g != one())
                r.divideRow(m, g, code);
        }
        ++pivotRow;
    }
    return r;
}

MMatrix MMatrix::reducedRowEchelon(int code) const
{
    MMatrix r = rowEchelon(code);
    // Rows are taken from the bottom up, so row i already has zeros above the lower pivots and
    // clearing column j cannot bring them back. From [[2, 1], [0, 1]] the upper row becomes (2,
    // 0), then (1, 0).
    for (int i = r.m_rowCount - 1; i >= 0; --i) {
        int j = 0;
        while (j < r.m_columnCount && r.isZeroAt(i, j))
            ++j;
        if (j == r.m_columnCount)
            continue;
        // Clearing comes before the division by the pivot, so the rows above are combined with the
        // row as elimination left it, not with the fractions the division may bring in.
        for (int k = 0; k < i; ++k) {
            if (!r.isZeroAt(k, j))
                r.rowOperation(k, i, r.at(i, j), -r.at(k, j), code);
        }
        // The pivot is not zero, so the division is sound.
        r.divideRow(i, r.at(i, j), code);
    }
    return r;
}

// --- Determinant and inverse ---------------------------------------------------------------------

bool MMatrix::determinant(MExpression& out, int column) const
{
    // Order is checked once here; the recursion below goes only to smaller matrices and relies on
    // this test.
    if (!isNonEmpty() || m_rowCount != m_columnCount || m_rowCount > kMaxCofactorOrder)
        return false;
    return determinantRecursive(out, column);
}

bool MMatrix::determinantRecursive(MExpression& out, int column) const
{
    // Orders 1 to 3 have closed rules and ignore the column argument. Larger ones expand into
    // minors until order 3 is reached, so order 8 evaluates 8*7*6*5*4 = 6720 Sarrus rules.
    const int n = m_rowCount;
    // a(i, j) with 1-based indices, as the rules are written.
    auto a = [this](int i, int j) -> const MExpression& { return at(i - 1, j - 1); };

    switch (n) {
    case 1:
        out = a(1, 1);
        return true;
    case 2:
        out = a(1, 1) * a(2, 2) - a(2, 1) * a(1, 2);
        return true;
    case 3: {
        // The rule of Sarrus: three diagonals down, three up.
        const MExpression p1 = (a(1, 1) * a(2, 2)) * a(3, 3);
        const MExpression p2 = (a(1, 2) * a(2, 3)) * a(3, 1);
        const MExpression p3 = (a(1, 3) * a(2, 1)) * a(3, 2);
        const MExpression p4 = (a(3, 1) * a(2, 2)) * a(1, 3);
        const MExpression p5 = (a(3, 2) * a(2, 3)) * a(1, 1);
        const MExpression p6 = (a(3, 3) * a(2, 1)) * a(1, 2);
        out = ((((p1 + p2) + p3) - p4) - p5) - p6;
        return true;
    }
    default:
        break;
    }

    // Cofactor expansion along the column.
    const int c = (column < 1 || column > n) ? 1 : column;
    MExpression sum(0);
    for (int i = 1; i <= n; ++i) {
        const MMatrix minor = withoutRow(i).withoutColumn(c);
        MExpression d;
        if (!minor.isNonEmpty() || !minor.determinantRecursive(d, 1))
            return false;
        // The signs alternate like a chessboard: row 1 with column 2 gives the odd sum 3 and so
        // -1.
        const MExpression sign((i + c) % 2 == 0 ? 1 : -1);
        sum += (sign * a(i, c)) * d;
    }
    out = std::move(sum);
    return true;
}

bool MMatrix::inverse(MMatrix& out) const
{
    if (m_rowCount != m_columnCount)
        return false;
    const int n = m_rowCount;
    // The empty matrix counts as its own inverse: out becomes empty and the call succeeds.
    if (!isNonEmpty()) {
        out.setSize(0, 0);
        return true;
    }

    MMatrix t;
    // The doubled width must stay within the column bound, so a matrix of order above 50 is
    // refused here.
    if (!augment(MMatrix(n), t))
        return false;
    t = t.reducedRowEchelon(kInverseCommand);

    // Anything but the identity on the left means the matrix is singular.
    for (int i = 0; i < n; ++i) {
        // For [[1, 2], [2, 4]] the left half ends as [[1, 2], [0, 0]]; the 2 in the first row
        // differs from 0 and the call returns false, with out unchanged.
        for (int j = 0; j < n; ++j) {
            if (t.at(i, j) != (i == j ? one() : zero()))
                return false;
        }
    }

    MMatrix result;
    result.m_isDeterminant = out.m_isDeterminant;
    result.setSize(n, n);
    for (int i = 0; i < n; ++i) {
        // The right half, columns n to 2n - 1, is the inverse. Its entries can be moved out
        // because t is local and not read again.
        for (int j = 0; j < n; ++j)
            result.at(i, j) = std::move(t.at(i, n + j));
    }
    out = std::move(result);
    return true;
}
