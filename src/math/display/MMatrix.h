#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "math/expression/MExpression.h"
#include "math/values/MPrintable.h"

#include <cstdint>
#include <vector>

class CArchive;
class QFont;

// A rectangular array of expressions: the payload of an expression node of
// kind 18, and the object the matrix and linear-system question types build,
// reduce and print. The same object stands for a determinant (drawn between
// bars, written det(...)) and for the augmented matrix of a linear system
// (drawn with a dotted rule before its last column).
//
// A matrix is either empty (both counts 0, no entries) or has both counts
// positive and an entry at every place. Entries are whole expressions held
// by value, row by row; a newly sized matrix holds zero terms.
//
// Row and column arguments are 1-based for entry(), the row and column
// setters, withoutRow, withoutColumn and the determinant's expansion column,
// and 0-based for the row operations and swapColumns.
class MMatrix : public CObject, public MPrintable
{
    DECLARE_RUNTIME_CLASS(MMatrix)

public:
    // The record's own schema (the class record carries 1).
    static constexpr int32_t kSchema = 2;
    // Sizes beyond these are refused: sizing gives the empty matrix, a
    // typed text or a record asking for more is not read.
    static constexpr int kMaxRowCount = 100;
    static constexpr int kMaxColumnCount = 100;
    // Cofactor expansion grows with n!; a larger determinant is refused.
    static constexpr int kMaxCofactorOrder = 8;

    // --- Construction and storage ------------------------------------------------------

    // The empty matrix, both flags 0.
    MMatrix();
    // setSize(rows, columns).
    MMatrix(int rows, int columns);
    // The n x n identity of integer entries; empty for n <= 0.
    explicit MMatrix(int n);
    // Reads typed text such as "[[1, 2], [3, 4]]"; anything it cannot read
    // gives the empty matrix.
    explicit MMatrix(const char* text);
    explicit MMatrix(const CString& text);
    MMatrix(const MMatrix& other);
    MMatrix(MMatrix&& other) noexcept;
    ~MMatrix() override;

    MMatrix& assign(const MMatrix& other);
    MMatrix& operator=(const MMatrix& other) { return assign(other); }
    MMatrix& operator=(MMatrix&& other) noexcept;
    // Sizes like the other, then copies both flags and every entry.
    void copyFrom(const MMatrix& other);

    // Discards every entry and takes the new counts, zero terms throughout;
    // a count below 1 or above its bound gives the empty matrix. Keeps
    // isDeterminant and clears printAsAugmentedMatrix.
    void setSize(int rows, int columns);
    // Empty, both flags 0.
    void clear();

    // Replaces the content with the matrix read from typed text (isDeterminant
    // and printAsAugmentedMatrix 0 unless given by the caller afterwards);
    // true when the result is non-empty. The reader of typed mathematics
    // calls it for a text beginning with "[" and, with the flag set
    // afterwards, for the text inside "det(...)".
    bool readTypedText(const char* text);

    int rowCount() const { return m_rowCount; }
    int columnCount() const { return m_columnCount; }
    int isDeterminant() const { return m_isDeterminant; }
    void setDeterminant(int flag) { m_isDeterminant = flag != 0 ? 1 : 0; }
    int printAsAugmentedMatrix() const { return m_printAsAugmentedMatrix; }
    void setPrintAsAugmentedMatrix(int flag) { m_printAsAugmentedMatrix = flag != 0 ? 1 : 0; }

    // The entry at a 1-based row and column; null outside the matrix.
    MExpression* entry(int row, int column);
    const MExpression* entry(int row, int column) const;

    // Copies into columns 1 to 3 (1 to 4) of a 1-based row; nothing when
    // the row is outside or the matrix is too narrow.
    void setRow3(int row, const MExpression& a, const MExpression& b, const MExpression& c);
    void setRow4(int row, const MExpression& a, const MExpression& b, const MExpression& c, const MExpression& d);
    // Copies into rows 1 to 2 (1 to 3) of a 1-based column; nothing when
    // the column is outside or the matrix is too short.
    void setColumn2(int column, const MExpression& a, const MExpression& b);
    void setColumn3(int column, const MExpression& a, const MExpression& b, const MExpression& c);

    // --- Queries -------------------------------------------------------------------------

    bool isNonEmpty() const;
    // Non-empty and every entry valid.
    bool isValid() const;
    bool sameSize(const MMatrix& other) const;
    bool canMultiply(const MMatrix& other) const;
    // Same counts and the same determinant flag; then equal when either is
    // empty, otherwise entry by entry. The augmented flag is not compared.
    bool equals(const MMatrix& other) const;
    // Some entry holds a node of that kind.
    bool containsCode(int code) const;
    // The largest of the entries' largest numbers; false when empty or when
    // an entry has none.
    bool maxNumericValue(double& value) const;
    // Entry hashes spread over three sums by (row + column) mod 3; the sums
    // start at the row count, the column count and the determinant flag.
    void hashParts(int32_t& p, int32_t& q, int32_t& r) const;
    void hash(int32_t& h) const;
    int32_t hash() const;
    // Every entry, row by row; the list does not own them.
    QList<MPrintable*> children() const override;

    // --- Entry-wise services ------------------------------------------------------------

    // MExpression::simplify(code) on every entry.
    void applyOperation(int code);
    // A display code for every entry and all its nodes.
    void setDisplayOption(int code);
    void invalidateLayout();
    // foldLeadingMinusOne on every entry; true when any changed.
    bool normalizeEntries();
    // Copies with random changes of every entry, for wrong answer choices.
    MMatrix withEntriesTransformed(int spread, int chance, bool nonNegative) const;
    MMatrix withEntriesRewritten(int chance) const;

    // --- Text and markup ----------------------------------------------------------------

    // "[[a, b], [c, d]]", "det([[a, b], [c, d]])", "[Empty Matrix]".
    CString typedText() const;
    // Format 0 LaTeX, 1 AsciiMath, 2 either.
    bool supportsMarkup(int format) const override;
    CString markup(int format) const override;

    // --- Drawing and saving -------------------------------------------------------------

    // Measures and, unless measureOnly, draws at the position in the font,
    // advancing position.x by the width.
    MExtent& drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                          int measureOnly);
    // In the calling thread's default math font.
    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override;

    // int32 schema 2, rows, columns, isDeterminant, the entries' expression
    // records row by row, then a keyed list with "printAsAugmentedMatrix".
    void serialize(CArchive& ar) override;

    // --- Algebra (MMatrixAlgebra.cpp) ---------------------------------------------------
    // Entries are combined through MExpression arithmetic and left
    // unsimplified unless a command code (not 0) is given.

    // out = this + other; false, out untouched, when the sizes differ.
    bool add(const MMatrix& other, MMatrix& out) const;
    bool subtract(const MMatrix& other, MMatrix& out) const;
    // out = this * other; false unless canMultiply.
    bool multiply(const MMatrix& other, MMatrix& out) const;
    // A copy of m (flags included) with every entry e * entry.
    static MMatrix scaled(const MExpression& e, const MMatrix& m);
    // A copy with every entry entry * e.
    MMatrix times(const MExpression& e) const;
    // Every entry multiplied in place by e.
    void scale(const MExpression& e);
    // Flags 0.
    MMatrix transpose() const;
    // Copies without a 1-based row (column); an index outside gives an
    // unchanged copy, otherwise the flags are 0.
    MMatrix withoutRow(int row) const;
    MMatrix withoutColumn(int column) const;
    // out = [this | other]; false unless both are non-empty with equal row
    // counts. The result is not marked augmented.
    bool augment(const MMatrix& other, MMatrix& out) const;
    void swapColumns(int a, int b);
    // toFront 0: the first column moves last; otherwise the last moves first.
    void moveColumn(int toFront);
    // Row t becomes x·(row t) + y·(row u), each entry simplified with the code.
    void rowOperation(int target, int source, MExpression x, MExpression y, int code);
    // Every entry of the row divided by e, then simplified with the code.
    void divideRow(int row, MExpression e, int code);
    // Fraction-free elimination; each changed row loses its common factor.
    MMatrix rowEchelon(int code) const;
    MMatrix reducedRowEchelon(int code) const;
    // Unsimplified: Sarrus up to 3 x 3, cofactors along the 1-based column
    // beyond. False, out untouched, when not square, empty, or larger than
    // kMaxCofactorOrder.
    bool determinant(MExpression& out, int column = 1) const;
    // Through the reduced row echelon form of [this | I]; false when not
    // square or singular (out untouched).
    bool inverse(MMatrix& out) const;

private:
    // Index into the row-major storage, 0-based; unchecked.
    int indexOf(int row, int column) const { return row * m_columnCount + column; }
    MExpression& at(int row, int column) { return m_entries[static_cast<size_t>(indexOf(row, column))]; }
    const MExpression& at(int row, int column) const { return m_entries[static_cast<size_t>(indexOf(row, column))]; }

    bool parseRows(const CString& text);
    bool parseRow(const CString& text, int row);
    void swapRows(int a, int b);
    bool isZeroAt(int row, int column) const;
    bool determinantRecursive(MExpression& out, int column) const;

    int32_t m_rowCount = 0;
    int32_t m_columnCount = 0;
    std::vector<MExpression> m_entries;
    int32_t m_isDeterminant = 0;
    int32_t m_printAsAugmentedMatrix = 0;
};
