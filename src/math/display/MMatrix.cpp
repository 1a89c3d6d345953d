/*
 * Holds a grid of expressions in one flat array, row by row, and reads, compares, hashes and
 * archives it. New dimensions pass through setSize, which turns a size outside the limits into an
 * empty 0 x 0 matrix. Typed text is scanned for its shape first, then the matrix is sized, and
 * only then are the cells split out and parsed; a failure on the way leaves the matrix empty.
 * Loading an archive record works on a separate matrix that is moved in at the end.
 */
#include "math/display/MMatrix.h"

#include "core/CArchive.h"
#include "core/CObList.h"
#include "core/MException.h"
#include "core/MSerializableData.h"
#include "core/MSerializeHelper.h"
#include "core/ScopedKeyedList.h"
#include "math/expression/MExpressionParse.h"

#include <algorithm>
#include <utility>

// The class record carries schema 1; the record itself is at kSchema.
IMPLEMENT_RUNTIME_CLASS(MMatrix, CObject, 1)

namespace {

// This text is stored in the records. If it changed, flags saved earlier would no longer be found
// and, the key being optional, would read as clear without an error.
constexpr const char* kAugmentedKey = "printAsAugmentedMatrix";

// A record may lack it (the flag stays clear); the key damaged is refused.
constexpr MSerializeHelper::RecordKey kRecordKeys[] = {
    {kAugmentedKey, MSerializableData::TypeInt, false},
};

bool isValidSize(int rows, int columns)
{
    return rows > 0 && columns > 0 && rows <= MMatrix::kMaxRowCount && columns <= MMatrix::kMaxColumnCount;
}

} // namespace

// --- Construction and storage -------------------------------------------------------------

MMatrix::MMatrix() = default;

// A size outside the limits raises no error here; the matrix is simply empty.
MMatrix::MMatrix(int rows, int columns)
{
    setSize(rows, columns);
}

MMatrix::MMatrix(int n)
{
    setSize(n, n);
    // The loop runs to m_rowCount, not n: when setSize refuses n the count is 0 and no entry is
    // touched.
    for (int i = 0; i < m_rowCount; ++i)
        at(i, i) = MExpression(1);
}

MMatrix::MMatrix(const char* text)
{
    // The result is dropped, so a caller learns of unreadable text only by finding the matrix
    // empty.
    readTypedText(text);
}

MMatrix::MMatrix(const CString& text) : MMatrix(text.c_str()) {}

MMatrix::MMatrix(const MMatrix& other) : CObject(), MPrintable()
{
    copyFrom(other);
}

// The source ends as a proper empty matrix: its counts become 0 together with its entries, since
// entry() checks its arguments against the counts alone.
MMatrix::MMatrix(MMatrix&& other) noexcept
    : CObject(), MPrintable(),
      m_rowCount(std::exchange(other.m_rowCount, 0)),
      m_columnCount(std::exchange(other.m_columnCount, 0)),
      m_entries(std::move(other.m_entries)),
      m_isDeterminant(std::exchange(other.m_isDeterminant, 0)),
      m_printAsAugmentedMatrix(std::exchange(other.m_printAsAugmentedMatrix, 0))
{
    other.m_entries.clear();
}

MMatrix::~MMatrix() = default;

MMatrix& MMatrix::assign(const MMatrix& other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

MMatrix& MMatrix::operator=(MMatrix&& other) noexcept
{
    if (this != &other) {
        m_rowCount = std::exchange(other.m_rowCount, 0);
        m_columnCount = std::exchange(other.m_columnCount, 0);
        m_entries = std::move(other.m_entries);
        other.m_entries.clear();
        m_isDeterminant = std::exchange(other.m_isDeterminant, 0);
        m_printAsAugmentedMatrix = std::exchange(other.m_printAsAugmentedMatrix, 0);
    }
    return *this;
}

void MMatrix::copyFrom(const MMatrix& other)
{
    if (this == &other)
        return;
    // The size must come first, because setSize clears the augmented flag that is copied below.
    setSize(other.m_rowCount, other.m_columnCount);
    m_isDeterminant = other.m_isDeterminant;
    m_printAsAugmentedMatrix = other.m_printAsAugmentedMatrix;
    m_entries = other.m_entries;
}

void MMatrix::setSize(int rows, int columns)
{
    // Clearing before the resize gives fresh entries throughout. A resize alone would keep old
    // values at their flat positions, which belong to other cells once the column count differs.
    // The determinant flag is left as it was; clear() resets that too.
    m_entries.clear();
    m_printAsAugmentedMatrix = 0;
    if (!isValidSize(rows, columns)) {
        m_rowCount = 0;
        m_columnCount = 0;
        return;
    }
    m_rowCount = rows;
    m_columnCount = columns;
    m_entries.resize(static_cast<size_t>(rows) * static_cast<size_t>(columns));
}

void MMatrix::clear()
{
    m_entries.clear();
    m_rowCount = 0;
    m_columnCount = 0;
    m_isDeterminant = 0;
    m_printAsAugmentedMatrix = 0;
}

// Rows and columns count from 1 here and from 0 in at(), so entry(1, 1) is at(0, 0). Out of range
// gives null, and on an empty matrix that is every index.
MExpression* MMatrix::entry(int row, int column)
{
    if (row < 1 || row > m_rowCount || column < 1 || column > m_columnCount)
        return nullptr;
    return &at(row - 1, column - 1);
}

const MExpression* MMatrix::entry(int row, int column) const
{
    // The cast only lets both overloads share one range check; the result is const again on
    // return.
    return const_cast<MMatrix*>(this)->entry(row, column);
}

void MMatrix::setRow3(int row, const MExpression& a, const MExpression& b, const MExpression& c)
{
    // A row out of range or a matrix with fewer than three columns is left unchanged without
    // notice. In a wider matrix the entries past the third keep their values.
    if (row < 1 || row > m_rowCount || m_columnCount < 3)
        return;
    at(row - 1, 0) = a;
    at(row - 1, 1) = b;
    at(row - 1, 2) = c;
}

void MMatrix::setRow4(int row, const MExpression& a, const MExpression& b, const MExpression& c,
                      const MExpression& d)
{
    if (row < 1 || row > m_rowCount || m_columnCount < 4)
        return;
    at(row - 1, 0) = a;
    at(row - 1, 1) = b;
    at(row - 1, 2) = c;
    at(row - 1, 3) = d;
}

void MMatrix::setColumn2(int column, const MExpression& a, const MExpression& b)
{
    // Here the row count must suffice, as two rows are written; rows below the second keep their
    // entries.
    if (column < 1 || column > m_columnCount || m_rowCount < 2)
        return;
    at(0, column - 1) = a;
    at(1, column - 1) = b;
}

void MMatrix::setColumn3(int column, const MExpression& a, const MExpression& b, const MExpression& c)
{
    if (column < 1 || column > m_columnCount || m_rowCount < 3)
        return;
    at(0, column - 1) = a;
    at(1, column - 1) = b;
    at(2, column - 1) = c;
}

// --- Reading typed text ----------------------------------------------------------------------

namespace {

// Commas inside parentheses belong to an entry (root(3, x), log(2, x)), so
// that the typed text of every matrix reads back; only square brackets and
// parentheses open a level.
struct Nesting
{
    // Levels relative to where the scan began, so they may go below zero; scanRow relies on that.
    int brackets = 0;
    int parentheses = 0;

    void step(char c)
    {
        if (c == '[')
            ++brackets;
        else if (c == ']')
            --brackets;
        else if (c == '(')
            ++parentheses;
        else if (c == ')')
            --parentheses;
    }
};

// Scans one row "[a,b,...]" whose "[" sits just before `start`: returns the
// index of the "]" closing it (-1 when the text ends first) and counts the
// commas at the row's own level in `commas`.
int scanRow(const CString& text, int start, int& commas)
{
    // The row's own "[" lies before the start and is not counted, so its "]" takes the level to
    // -1. In "[[1,root(3,x)],[2,5]]" a scan from 2 returns 13 with one comma: the comma inside
    // root( ) is at parenthesis level 1 and is passed over.
    Nesting nesting;
    commas = 0;
    for (int i = start; i < text.length(); ++i) {
        const char c = text.charAt(i);
        nesting.step(c);
        if (nesting.brackets < 0)
            return i;
        if (c == ',' && nesting.brackets == 0 && nesting.parentheses == 0)
            ++commas;
    }
    return -1;
}

// The pieces of a text split at the commas outside any brackets.
QList<CString> splitOutsideBrackets(const CString& text)
{
    QList<CString> pieces;
    Nesting nesting;
    int pieceStart = 0;
    for (int i = 0; i < text.length(); ++i) {
        const char c = text.charAt(i);
        nesting.step(c);
        if (c == ',' && nesting.brackets == 0 && nesting.parentheses == 0) {
            pieces.append(text.mid(pieceStart, i - pieceStart));
            pieceStart = i + 1;
        }
    }
    // The last piece has no comma after it. There is at least one piece, so an empty text gives
    // one empty piece, not none.
    pieces.append(text.mid(pieceStart));
    return pieces;
}

// The text without its first and last character.
CString inner(const CString& text)
{
    // The two characters are dropped without a look at them; callers pass text whose outer
    // brackets readTypedText has already located.
    return text.length() >= 2 ? text.mid(1, text.length() - 2) : CString();
}

} // namespace

bool MMatrix::readTypedText(const char* text)
{
    // Clearing first means each refusal below leaves an empty matrix, with the determinant and
    // augmented flags clear as well.
    clear();
    if (!text || !bracketsBalanced(text))
        return false;
    CString buffer(text);
    // The limit is tested before blanks are removed, so blanks count towards it.
    if (buffer.length() > kMaxTypedTextLength)
        return false;
    buffer.removeChar(' ');

    constexpr int kShortestMatrixText = 5;  // "[[1]]"
    constexpr int kFirstEntryIndex = 2;
    if (buffer.length() < kShortestMatrixText || !buffer.startsWith("[["))
        return false;

    int commas = 0;
    int rowEnd = scanRow(buffer, kFirstEntryIndex, commas);
    if (rowEnd < 0)
        return false;
    const int columns = commas + 1;
    int rows = 1;
    int next = rowEnd + 1;
    // Each further row must open directly after its comma and have as many entries as the first:
    // "[[1,2],[3]]" is refused because the second row has 1 column against 2. The row limit is
    // tested inside the loop, so an overlong text stops being scanned early.
    while (buffer.charAt(next) == ',') {
        if (buffer.charAt(next + 1) != '[')
            return false;
        rowEnd = scanRow(buffer, next + 2, commas);
        if (rowEnd < 0 || commas + 1 != columns)
            return false;
        ++rows;
        next = rowEnd + 1;
        if (rows > kMaxRowCount)
            return false;
    }
    // Only the outer "]" may remain. In "[[1,2],[3,4]]", 13 characters long, the second row closes
    // at 11, so next is 12, the last index; with anything more behind it the text is refused.
    if (next != buffer.length() - 1 || !isValidSize(rows, columns))
        return false;

    setSize(rows, columns);
    if (!parseRows(buffer)) {
        // Some cells may already be filled when a later one fails; sizing to 0 x 0 drops them all.
        setSize(0, 0);
        return false;
    }
    return true;
}

bool MMatrix::parseRows(const CString& text)
{
    // Without the outer brackets, "[[1,2],[3,4]]" splits into "[1,2]" and "[3,4]". The size check
    // keeps rows.at(i) in range.
    const QList<CString> rows = splitOutsideBrackets(inner(text));
    if (rows.size() != m_rowCount)
        return false;
    for (int i = 0; i < m_rowCount; ++i) {
        if (!parseRow(rows.at(i), i))
            return false;
    }
    return true;
}

bool MMatrix::parseRow(const CString& text, int row)
{
    const QList<CString> pieces = splitOutsideBrackets(inner(text));
    if (pieces.size() != m_columnCount)
        return false;
    for (int j = 0; j < m_columnCount; ++j) {
        MExpression& cell = at(row, j);
        // An empty cell, as in "[[1,,2]]", counts as a column in the scan and arrives here as
        // empty text, so isWellFormed alone decides on it.
        cell = MExpression(pieces.at(j).c_str());
        if (!cell.isWellFormed())
            return false;
    }
    return true;
}

// --- Queries ---------------------------------------------------------------------------------

bool MMatrix::isNonEmpty() const
{
    return m_rowCount > 0 && m_columnCount > 0 && !m_entries.empty();
}

bool MMatrix::isValid() const
{
    return isNonEmpty()
        && std::all_of(m_entries.begin(), m_entries.end(), [](const MExpression& e) { return e.isValid(); });
}

bool MMatrix::sameSize(const MMatrix& other) const
{
    // Two empty matrices do not count as the same size, although equals() finds them equal when
    // their determinant flags agree.
    return isNonEmpty() && other.isNonEmpty() && m_rowCount == other.m_rowCount
        && m_columnCount == other.m_columnCount;
}

bool MMatrix::canMultiply(const MMatrix& other) const
{
    return isNonEmpty() && other.isNonEmpty() && m_columnCount == other.m_rowCount;
}

bool MMatrix::equals(const MMatrix& other) const
{
    // The determinant flag is compared as true or false, not by its number. The augmented flag is
    // left out, so matrices that differ only in that flag are equal.
    if (m_rowCount != other.m_rowCount || m_columnCount != other.m_columnCount
        || (m_isDeterminant != 0) != (other.m_isDeterminant != 0))
        return false;
    if (!isNonEmpty() || !other.isNonEmpty())
        return true;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i] != other.m_entries[i])
            return false;
    }
    return true;
}

bool MMatrix::containsCode(int code) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [code](const MExpression& e) { return e.containsKind(code); });
}

// All or nothing: one entry without a largest number fails the whole query, and value is then left
// untouched.
bool MMatrix::maxNumericValue(double& value) const
{
    if (!isNonEmpty())
        return false;
    double largest = 0.0;
    bool first = true;
    for (const MExpression& e : m_entries) {
        double v = 0.0;
        if (!e.largestNumber(v))
            return false;
        // The first entry is taken whatever its sign; starting from 0.0 alone, entries of -5 and
        // -2 would give 0 instead of -2.
        if (first || v > largest)
            largest = v;
        first = false;
    }
    value = largest;
    return true;
}

void MMatrix::hashParts(int32_t& p, int32_t& q, int32_t& r) const
{
    if (!isNonEmpty()) {
        p = q = r = 0;
        return;
    }
    // Unsigned sums wrap as the stored 32-bit hashes expect.
    uint32_t parts[3] = {uint32_t(m_rowCount), uint32_t(m_columnCount), m_isDeterminant ? 1u : 0u};
    // Entries are dealt to the three sums by diagonal. In a 2 x 2 matrix the first goes to p, both
    // off-diagonal ones to q and the last to r, so swapping the off-diagonal pair changes nothing.
    // Equal parts therefore do not prove equal matrices.
    for (int i = 0; i < m_rowCount; ++i) {
        for (int j = 0; j < m_columnCount; ++j)
            parts[(i + j) % 3] += at(i, j).hashValue();
    }
    p = static_cast<int32_t>(parts[0]);
    q = static_cast<int32_t>(parts[1]);
    r = static_cast<int32_t>(parts[2]);
}

void MMatrix::hash(int32_t& h) const
{
    h = hash();
}

int32_t MMatrix::hash() const
{
    int32_t p = 0;
    int32_t q = 0;
    int32_t r = 0;
    hashParts(p, q, r);
    // Adding the parts removes even the diagonal's influence: [[1,2]] and [[2,1]] share this hash,
    // so a match still needs equals().
    return static_cast<int32_t>(uint32_t(p) + uint32_t(q) + uint32_t(r));
}

QList<MPrintable*> MMatrix::children() const
{
    // The list hands out the entries for reading and drawing; it does not own them.
    QList<MPrintable*> list;
    list.reserve(static_cast<qsizetype>(m_entries.size()));
    // The pointers lead straight into m_entries and hold only until the matrix is resized,
    // assigned to or destroyed.
    for (const MExpression& e : m_entries)
        list.append(const_cast<MExpression*>(&e));
    return list;
}

// --- Entry-wise services ---------------------------------------------------------------------

void MMatrix::applyOperation(int code)
{
    for (MExpression& e : m_entries)
        e.simplify(code);
}

void MMatrix::setDisplayOption(int code)
{
    for (MExpression& e : m_entries)
        e.setDisplayCode(code, false);
}

void MMatrix::invalidateLayout()
{
    for (MExpression& e : m_entries)
        e.clearLayoutCache();
}

bool MMatrix::normalizeEntries()
{
    bool changed = false;
    // The loop goes on after the first change, since every entry has to be normalized; the result
    // tells whether at least one was.
    for (MExpression& e : m_entries) {
        if (e.foldLeadingMinusOne())
            changed = true;
    }
    return changed;
}

MMatrix MMatrix::withEntriesTransformed(int spread, int chance, bool nonNegative) const
{
    // The changes are made to a copy that keeps the size and both flags; this matrix stays as it
    // is.
    MMatrix copy(*this);
    for (MExpression& e : copy.m_entries)
        e.perturbNumbers(spread, chance, nonNegative, false);
    return copy;
}

MMatrix MMatrix::withEntriesRewritten(int chance) const
{
    MMatrix copy(*this);
    for (MExpression& e : copy.m_entries)
        e.randomlyNegate(chance);
    return copy;
}

// --- Archive record --------------------------------------------------------------------------

// int32 schema, rows, columns, isDeterminant; rows x columns expression
// records row by row; schema 2: keyed list { INT "printAsAugmentedMatrix" }.
void MMatrix::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar.writeInt(m_rowCount);
        ar.writeInt(m_columnCount);
        ar.writeInt(m_isDeterminant);
        // The number of entries is not written. The reader works it out as rows times columns, so
        // the array must match the counts.
        for (const MExpression& e : m_entries)
            ar << e;
        ScopedKeyedList keyed;
        MSerializeHelper::addInt(keyed.list, kAugmentedKey, m_printAsAugmentedMatrix);
        MSerializeHelper::store(keyed.list, ar);
        return;
    }

    const int32_t schema = ar.readInt();
    if (schema > kSchema)
        throwFutureVersion();
    const int32_t rows = ar.readInt();
    const int32_t columns = ar.readInt();
    const int32_t determinantFlag = ar.readInt();
    // An empty matrix stores 0 x 0; anything else must be a size this class
    // can hold, with room left for its entries.
    const bool empty = rows == 0 && columns == 0;
    // Sizes such as 0 x 5 or -1 x 2 are neither empty nor valid and are refused here, so the
    // unsigned product below never starts from a negative number.
    if (!empty && !isValidSize(rows, columns))
        MArchiveEndOfData().raise();
    constexpr qint64 kMinExpressionRecordBytes = 4;
    // This comes before setSize so that a false count is caught before memory is taken for it; a 3
    // x 4 record asks for 12 entries of at least 4 bytes, 48 in all.
    ar.requireCount(uint64_t(rows) * uint64_t(columns), kMinExpressionRecordBytes);

    // Read into a fresh matrix so that a damaged record leaves this one as it was.
    MMatrix loaded;
    loaded.m_isDeterminant = determinantFlag != 0 ? 1 : 0;
    loaded.setSize(rows, columns);
    {
        CArchive::NestingScope nesting(ar);
        for (MExpression& e : loaded.m_entries)
            ar >> e;
    }
    // Older records end with the entries, and reading a list there would consume bytes of whatever
    // follows. The test is tied to kSchema, so raising that constant also changes which records
    // are read with a list.
    if (schema >= kSchema) {
        ScopedKeyedList keyed;
        MSerializeHelper::loadRecord(keyed.list, kRecordKeys, ar);
        int augmented = 0;
        MSerializeHelper::getInt(keyed.list, kAugmentedKey, augmented);
        loaded.m_printAsAugmentedMatrix = augmented != 0 ? 1 : 0;
    }
    *this = std::move(loaded);
}
