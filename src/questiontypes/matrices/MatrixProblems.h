#pragma once

#include "math/display/MMatrix.h"
#include "math/expression/MExpression.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// What the matrix question types draw and alter alike: matrices of whole
// numbers drawn and judged on plain numbers (a type that searches for a
// matrix with a wanted determinant tries many before it keeps one, and only
// the one it keeps becomes expressions), and the altered copies that wrong
// answers are made from.
namespace matrixproblems {

// A matrix of whole numbers, row by row; 0-based access.
struct IntegerMatrix
{
    int rows = 0;
    int columns = 0;
    std::vector<int64_t> entries;

    int64_t at(int row, int column) const { return entries[size_t(row * columns + column)]; }
    int64_t& at(int row, int column) { return entries[size_t(row * columns + column)]; }
    bool isSquare() const { return rows > 0 && rows == columns; }
};

// rows x columns entries, row by row, each one draw uniform from -bound to
// bound (zero allowed): the draws of randomIntegerMatrix with whole numbers.
// Counts below 1 or above MMatrix's bounds give the empty matrix, no draw.
IntegerMatrix drawIntegerMatrix(int rows, int columns, int bound);

// The exact determinant of a square matrix of at most 8 rows (0 for any
// other); whole numbers within a few thousand never overflow it.
int64_t integerDeterminant(const IntegerMatrix& matrix);

// Square matrices of the size drawn until one's determinant suits; none
// after maxDraws draws.
std::optional<IntegerMatrix> drawSquareMatrixWhere(int size, int bound, const std::function<bool(int64_t)>& suits,
                                                   int maxDraws);

// The matrix of integer terms.
MMatrix toMatrix(const IntegerMatrix& matrix);
// The whole-number entries of a matrix; none when an entry is not a whole
// number.
std::optional<IntegerMatrix> integerEntries(const MMatrix& matrix);

// The determinant expanded along column 1 and simplified; 0 for a matrix
// that has none (not square, empty or too large).
MExpression simplifiedDeterminant(const MMatrix& matrix);

// A copy made wrong for a wrong answer choice, the enabled changes applied
// in this order: perturb moves each entry by a whole number from -10 to 10
// with a 40 percent chance; swap exchanges max(1, rows * columns / 3) pairs
// of entries at two different places (only when the matrix has more than one
// entry); transpose transposes.
MMatrix distortMatrix(const MMatrix& matrix, bool perturb, bool swap, bool transpose);

} // namespace matrixproblems
