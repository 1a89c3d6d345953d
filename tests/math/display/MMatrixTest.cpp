// Matrices: reading typed text, the text and markup forms, comparison and
// hashes, the entry-wise services, drawing and the archive record.

#include "math/display/MMatrix.h"

#include "DisplayTestSupport.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/MSerializeHelper.h"
#include "core/ScopedKeyedList.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "support/ArchiveTestSupport.h"
#include "support/FontTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

MMatrix withFlags(const char* text, int determinant, int augmented)
{
    // The flags are set after the text is read; an empty text gives an empty matrix that can still
    // carry them.
    MMatrix m(text);
    m.setDeterminant(determinant);
    m.setPrintAsAugmentedMatrix(augmented);
    return m;
}

QByteArray stored(const MMatrix& m)
{
    // serialize both saves and loads and so needs a matrix it may change; working on a copy lets
    // const matrices be stored.
    MMatrix copy(m);
    return storeToBytes([&](CArchive& ar) { copy.serialize(ar); });
}

void loadInto(MMatrix& m, QByteArray bytes)
{
    // The archive works on a pointer to the bytes, hence the parameter by value: it outlives the
    // archive and the caller's array is not touched.
    CArchive ar(&bytes, CArchive::Load);
    m.serialize(ar);
}

// A record written by hand, entries taken from `entries` row by row.
QByteArray handRecord(int32_t schema, int32_t rows, int32_t columns, int32_t determinant,
                      const std::vector<MExpression>& entries)
{
    return storeToBytes([&](CArchive& ar) {
        // The counts are written as given and not checked against the number of entries, which
        // lets the tests build records that contradict themselves. A schema 2 record goes on with
        // a keyed list after the entries, which this helper does not write.
        ar.writeInt(schema);
        ar.writeInt(rows);
        ar.writeInt(columns);
        ar.writeInt(determinant);
        for (const MExpression& e : entries)
            ar << e;
    });
}

MExtent measuredMatrix(MMatrix& m, const QFont& font)
{
    MDrawContext context;
    context.setZoom(0, 1);
    IntPoint position(0, 0);
    MExtent extent;
    // The last argument, 1, asks for measuring only, which is why the position must still be (0,
    // 0) afterwards. The drawing test passes 0 and sees it move.
    m.drawWithFont(extent, context, position, font, 1);
    EXPECT_EQ(position, IntPoint(0, 0));
    return extent;
}

// Measures an expression on its own, as the yardstick for the room it should take inside a matrix.
MExtent measuredEntry(const char* text, const QFont& font)
{
    MExpression e(text);
    MDrawContext context;
    context.setZoom(0, 1);
    IntPoint position(0, 0);
    MExtent extent;
    e.drawNode(extent, context, position, font, false, false, false, 1, false);
    return extent;
}

} // namespace

// --- Reading typed text ---------------------------------------------------------------------------

TEST(MMatrixReading, ReadsRectangularTextsAndRefusesTheRest)
{
    struct Row
    {
        const char* text;
        int rows;
        int columns;
    };
    // For a refused text both counts are 0, as no partly read matrix is kept. Spaces between
    // brackets and commas do not matter.
    const std::vector<Row> rows = {
        {"[[1]]", 1, 1},
        {"[ [1, 2] , [3, 4] ]", 2, 2},
        {"[[1,2,3],[4,5,6]]", 2, 3},
        {"[[x+1],[2x],[x^2]]", 3, 1},
        {"[[1/2, -3], [sqrt(2), abs(x)]]", 2, 2},
        // Refused: ragged, a row in parentheses, trailing text, unbalanced,
        // too short, not a matrix at all.
        {"[[1,2],[3]]", 0, 0},
        {"[[1,2],(3,4)]", 0, 0},
        {"[[1,2]]x", 0, 0},
        {"[[1,2]", 0, 0},
        {"[[]]", 0, 0},
        {"[1,2]", 0, 0},
        {"", 0, 0},
        // A comma inside parentheses belongs to its entry.
        {"[[root(3,8), 1], [log(2,x), 3]]", 2, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const MMatrix m(row.text);
        EXPECT_EQ(m.rowCount(), row.rows);
        EXPECT_EQ(m.columnCount(), row.columns);
        EXPECT_EQ(m.isNonEmpty(), row.rows > 0);
        // Reading bare brackets leaves the determinant flag clear.
        EXPECT_EQ(m.isDeterminant(), 0);
    }
}

TEST(MMatrixReading, EntriesAreReadAsExpressions)
{
    const MMatrix m("[[1, x+1], [2x, 3]]");
    ASSERT_TRUE(m.isValid());
    EXPECT_TRUE(*m.entry(1, 2) == MExpression("x+1"));
    EXPECT_TRUE(*m.entry(2, 1) == MExpression("2x"));
    // Entries count from 1. Row 0, row 3 and column 3 lie just outside this 2 × 2 matrix and give
    // null.
    EXPECT_EQ(m.entry(0, 1), nullptr);
    EXPECT_EQ(m.entry(3, 1), nullptr);
    EXPECT_EQ(m.entry(1, 3), nullptr);
}

TEST(MMatrixReading, AnEntryThatDoesNotParseEmptiesTheMatrix)
{
    MMatrix m("[[1, 2], [3, 4]]");
    ASSERT_TRUE(m.isNonEmpty());
    // abs() has no argument and cannot be parsed. The old entries 1 to 4 are gone as well: a
    // failed read empties the matrix and does not restore it.
    EXPECT_FALSE(m.readTypedText("[[1, 2], [3, abs()]]"));
    EXPECT_FALSE(m.isNonEmpty());
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_EQ(m.columnCount(), 0);
}

TEST(MMatrixReading, SizesBeyondTheBoundsAreRefused)
{
    CString wide("[[1");
    // The text already holds one entry, so adding kMaxColumnCount more makes a row exactly one
    // entry too wide.
    for (int j = 1; j <= MMatrix::kMaxColumnCount; ++j)
        wide += ",1";
    wide += "]]";
    EXPECT_FALSE(MMatrix(wide).isNonEmpty());

    CString tall("[[1]");
    // Again one row is there at the start, which makes the total kMaxRowCount + 1.
    for (int i = 1; i <= MMatrix::kMaxRowCount; ++i)
        tall += ",[1]";
    tall += "]";
    EXPECT_FALSE(MMatrix(tall).isNonEmpty());

    EXPECT_FALSE(MMatrix(MMatrix::kMaxRowCount + 1, 1).isNonEmpty());
    // The bounds themselves are allowed, in both directions at once.
    EXPECT_TRUE(MMatrix(MMatrix::kMaxRowCount, MMatrix::kMaxColumnCount).isNonEmpty());
}

// --- Storage --------------------------------------------------------------------------------------

TEST(MMatrixStorage, SizingKeepsTheDeterminantFlagOnly)
{
    MMatrix m = withFlags("[[1, 2, 3], [4, 5, 6]]", 1, 1);
    // The six old entries are not carried over to the new shape: the last entry is a fresh 0. The
    // augmented flag is cleared too.
    m.setSize(3, 2);
    EXPECT_EQ(m.isDeterminant(), 1);
    EXPECT_EQ(m.printAsAugmentedMatrix(), 0);
    EXPECT_TRUE(m.entry(3, 2)->equalsInteger(0));

    // A zero or negative count on either side empties the matrix, and both counts then read 0:
    // setSize(2, 0) does not leave two rows behind.
    for (const auto& [rows, columns] : std::vector<std::pair<int, int>>{{0, 2}, {2, 0}, {-1, 3}}) {
        m.setSize(rows, columns);
        EXPECT_FALSE(m.isNonEmpty());
        EXPECT_EQ(m.rowCount(), 0);
        EXPECT_EQ(m.columnCount(), 0);
    }

    const MMatrix augmented = withFlags("[[1, 2, 3], [4, 5, 6]]", 1, 1);
    MMatrix copy;
    // A copy takes both flags along, unlike setSize, which keeps just one.
    copy.copyFrom(augmented);
    EXPECT_EQ(copy.isDeterminant(), 1);
    EXPECT_EQ(copy.printAsAugmentedMatrix(), 1);
    EXPECT_TRUE(copy.equals(augmented));

    // clear also resets the determinant flag, so it does more than a setSize with a zero count.
    copy.clear();
    EXPECT_FALSE(copy.isNonEmpty());
    EXPECT_EQ(copy.isDeterminant(), 0);
}

TEST(MMatrixStorage, IdentityAndSetters)
{
    // One argument makes an identity matrix of that order; two arguments make a matrix of zeros.
    const MMatrix identity(3);
    EXPECT_EQ(typed(identity), "[[1, 0, 0], [0, 1, 0], [0, 0, 1]]");
    EXPECT_FALSE(MMatrix(0).isNonEmpty());

    MMatrix m(3, 4);
    m.setRow4(2, MExpression(1), MExpression(2), MExpression(3), MExpression(4));
    // Fills the first three of four columns; the last entry of the row stays as it was until
    // setColumn3 writes 10 there.
    m.setRow3(3, MExpression(5), MExpression(6), MExpression(7));
    m.setColumn3(4, MExpression(8), MExpression(9), MExpression(10));
    // Later calls overwrite earlier ones: 12 replaces the 1 that setRow4 put at the start of row
    // 2, while the 5 in row 3 stays, as only two rows are written.
    m.setColumn2(1, MExpression(11), MExpression(12));
    EXPECT_EQ(typed(m), "[[11, 0, 0, 8], [12, 2, 3, 9], [5, 6, 7, 10]]");

    // Out of range or too small: nothing changes.
    MMatrix narrow(2, 2);
    // Three values do not fit in two columns. None of them is written, not even the two that would
    // fit.
    narrow.setRow3(1, MExpression(1), MExpression(1), MExpression(1));
    narrow.setColumn3(1, MExpression(1), MExpression(1), MExpression(1));
    // The matrix has three rows and four columns, so row 4 and, in the next call, column 5 are
    // each one too far.
    m.setRow4(4, MExpression(1), MExpression(1), MExpression(1), MExpression(1));
    m.setColumn2(5, MExpression(1), MExpression(1));
    EXPECT_EQ(typed(narrow), "[[0, 0], [0, 0]]");
    EXPECT_EQ(typed(m), "[[11, 0, 0, 8], [12, 2, 3, 9], [5, 6, 7, 10]]");
}

// --- Text and markup --------------------------------------------------------------------------------

TEST(MMatrixText, TypedTextFormsAndRoundTrip)
{
    EXPECT_EQ(typed(MMatrix("[[a,b],[c,d]]")), "[[a, b], [c, d]]");
    EXPECT_EQ(typed(withFlags("[[a,b],[c,d]]", 1, 0)), "det([[a, b], [c, d]])");
    EXPECT_EQ(typed(MMatrix()), "[Empty Matrix]");
    EXPECT_EQ(typed(withFlags("", 1, 0)), "det([Empty Matrix])");

    const char* texts[] = {
        "[[1, 2], [3, 4]]", "[[x+1, -3], [2x^2, 1/2]]", "[[sqrt(2)], [abs(x-1)], [-y]]",
        "[[1.5, 2, -7, x*y]]", "[[root(3, x+1), log(2, x)], [0.00001, e^x]]",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const MMatrix m(text);
        ASSERT_TRUE(m.isNonEmpty());
        // Whatever typedText produces for a non-empty matrix must be readable again by the
        // constructor.
        const MMatrix back(m.typedText());
        EXPECT_TRUE(back.equals(m)) << typed(m) << " read back as " << typed(back);
        // Stricter than equals, which takes x+x and 2x as the same: the second text must repeat
        // the first character for character.
        EXPECT_EQ(typed(back), typed(m));
    }
}

TEST(MMatrixMarkup, GoldenRows)
{
    struct Row
    {
        const char* text;
        int determinant;
        int augmented;
        int format;
        const char* markup;
    };
    // A plain matrix uses bmatrix and a determinant vmatrix. An augmented one needs an array whose
    // column pattern sets the last column apart: three columns give rr:r, with the bracket or bar
    // written around it separately.
    const std::vector<Row> rows = {
        {"[[1,2],[3,4]]", 0, 0, MarkupLatex, "\\begin{bmatrix}1&2\\\\3&4\\end{bmatrix}"},
        {"[[1,2],[3,4]]", 1, 0, MarkupLatex, "\\begin{vmatrix}1&2\\\\3&4\\end{vmatrix}"},
        {"[[1,2,3],[4,5,6]]", 0, 1, MarkupLatex,
         "\\left[\\begin{array}{rr:r}1&2&3\\\\4&5&6\\end{array}\\right]"},
        {"[[1,2,3],[4,5,6]]", 1, 1, MarkupLatex,
         "\\left|\\begin{array}{rr:r}1&2&3\\\\4&5&6\\end{array}\\right|"},
        {"[[1,2,3],[4,5,6]]", 0, 1, MarkupShorter,
         "\\left[\\begin{array}{rr:r}1&2&3\\\\4&5&6\\end{array}\\right]"},
        // One column: nothing to set apart.
        {"[[1],[2]]", 0, 1, MarkupLatex, "\\begin{bmatrix}1\\\\2\\end{bmatrix}"},
        {"[[x^2,1/2]]", 0, 0, MarkupLatex, "\\begin{bmatrix}x^2&\\frac12\\end{bmatrix}"},
        {"[[1,2],[3,4]]", 0, 0, MarkupAsciiMath, "[[1,2],[3,4]]"},
        {"[[1,2],[3,4]]", 1, 0, MarkupAsciiMath, "abs([1,2],[3,4])"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const MMatrix m = withFlags(row.text, row.determinant, row.augmented);
        EXPECT_EQ(std::string(m.markup(row.format).data()), row.markup)
            << "det " << row.determinant << " augmented " << row.augmented << " format " << row.format;
    }
}

TEST(MMatrixMarkup, Support)
{
    // With no entries there is nothing to mark up, so the answer is no even for LaTeX.
    EXPECT_FALSE(MMatrix().supportsMarkup(MarkupLatex));
    const MMatrix plainMatrix("[[1,2],[3,4]]");
    for (int format : {MarkupLatex, MarkupAsciiMath, MarkupShorter})
        EXPECT_TRUE(plainMatrix.supportsMarkup(format)) << format;

    const MMatrix augmented = withFlags("[[1,2,3],[4,5,6]]", 0, 1);
    EXPECT_TRUE(augmented.supportsMarkup(MarkupLatex));
    // AsciiMath is refused because of the divider before the last column; the two other formats
    // can express it.
    EXPECT_FALSE(augmented.supportsMarkup(MarkupAsciiMath));
    EXPECT_TRUE(augmented.supportsMarkup(MarkupShorter));
    // A single column has no divider, so the augmented flag no longer stands in the way.
    EXPECT_TRUE(withFlags("[[1],[2]]", 0, 1).supportsMarkup(MarkupAsciiMath));
}

// --- Comparison and hashes --------------------------------------------------------------------------

TEST(MMatrixCompare, Equality)
{
    struct Row
    {
        const char* a;
        int detA;
        int augA;
        const char* b;
        int detB;
        int augB;
        bool equal;
    };
    // Equality looks at size, determinant flag and entries, but not at the augmented flag. Entries
    // match by value, so x+x equals 2x, and two empty matrices are equal when their determinant
    // flags agree.
    const std::vector<Row> rows = {
        {"[[1,2],[3,4]]", 0, 0, "[[1,2],[3,4]]", 0, 1, true},
        {"[[1,2],[3,4]]", 0, 0, "[[1,2],[3,4]]", 1, 0, false},
        {"[[1,2],[3,4]]", 0, 0, "[[1,2],[3,5]]", 0, 0, false},
        {"[[1,2],[3,4]]", 0, 0, "[[1,3],[2,4]]", 0, 0, false},
        {"[[1,2]]", 0, 0, "[[1],[2]]", 0, 0, false},
        {"[[x+x]]", 0, 0, "[[2x]]", 0, 0, true},
        {"", 1, 0, "", 1, 0, true},
        {"", 0, 0, "", 1, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.a) + " vs " + row.b);
        const MMatrix a = withFlags(row.a, row.detA, row.augA);
        const MMatrix b = withFlags(row.b, row.detB, row.augB);
        EXPECT_EQ(a.equals(b), row.equal);
        // Asked both ways round, as the relation must be symmetric.
        EXPECT_EQ(b.equals(a), row.equal);
    }
}

TEST(MMatrixCompare, HashSpreadsEntriesOverThreeParts)
{
    const MMatrix m = withFlags("[[1,x],[y,2],[3,z]]", 1, 0);
    // The three parts start from the row count 3, the column count 2 and the determinant flag 1.
    // Unsigned arithmetic lets the sums wrap around, which would be undefined for signed integers.
    uint32_t expected[3] = {3, 2, 1};
    for (int i = 0; i < 3; ++i) {
        // Entries go to the parts along diagonals: with i and j from 0, the entry at i = 2, j = 1
        // lands in part 0, just like the one at i = 0, j = 0.
        for (int j = 0; j < 2; ++j)
            expected[(i + j) % 3] += m.entry(i + 1, j + 1)->hashValue();
    }
    int32_t p = 0;
    int32_t q = 0;
    int32_t r = 0;
    m.hashParts(p, q, r);
    EXPECT_EQ(uint32_t(p), expected[0]);
    EXPECT_EQ(uint32_t(q), expected[1]);
    EXPECT_EQ(uint32_t(r), expected[2]);
    EXPECT_EQ(uint32_t(m.hash()), expected[0] + expected[1] + expected[2]);

    // The parts still hold the previous matrix's values, so this also shows that an empty matrix
    // writes its zeros.
    MMatrix().hashParts(p, q, r);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(q, 0);
    EXPECT_EQ(r, 0);
    // The determinant flag enters the hash, in line with equals, which tells these two apart.
    EXPECT_NE(MMatrix("[[1,2],[3,4]]").hash(), withFlags("[[1,2],[3,4]]", 1, 0).hash());
    // The total does not see where an entry stands; the parts do.
    int32_t p2 = 0;
    int32_t q2 = 0;
    int32_t r2 = 0;
    MMatrix("[[1,2],[3,4]]").hashParts(p, q, r);
    // Swapping 1 and 2 in the first row exchanges what they add to parts 0 and 1. The sum of the
    // parts stays the same, but p and q each change.
    MMatrix("[[2,1],[3,4]]").hashParts(p2, q2, r2);
    EXPECT_NE(p, p2);
    EXPECT_NE(q, q2);
}

TEST(MMatrixQueries, SizesKindsAndNumbers)
{
    const MMatrix a("[[1,2,3],[4,5,6]]");
    const MMatrix b("[[1,2],[3,4],[5,6]]");
    EXPECT_TRUE(a.sameSize(MMatrix(2, 3)));
    EXPECT_FALSE(a.sameSize(b));
    // Two empty matrices count neither as the same size nor as multipliable, although equals
    // accepts them.
    EXPECT_FALSE(MMatrix().sameSize(MMatrix()));
    EXPECT_TRUE(a.canMultiply(b));
    EXPECT_FALSE(a.canMultiply(a));
    EXPECT_FALSE(MMatrix().canMultiply(MMatrix()));

    const MMatrix withRoot("[[1, sqrt(x)], [2, 3]]");
    // The search goes by kind of node inside the entries, and sqrt(x) is a root node.
    EXPECT_TRUE(withRoot.containsCode(ExpressionRoot));
    EXPECT_FALSE(a.containsCode(ExpressionRoot));

    double largest = 0;
    EXPECT_TRUE(MMatrix("[[1, -7], [3, 4]]").maxNumericValue(largest));
    // Magnitude decides: -7 beats 4 and is reported as 7.
    EXPECT_DOUBLE_EQ(largest, 7.0);
    EXPECT_FALSE(MMatrix().maxNumericValue(largest));

    EXPECT_FALSE(MMatrix().isValid());
    EXPECT_TRUE(a.isValid());
    EXPECT_EQ(a.children().size(), 6);
    // Children come row by row, so index 4 in a matrix of three columns is 1·3 + 1, row 2 and
    // column 2. The cast to the base class matters because the address of the base part may differ
    // from that of the object.
    EXPECT_EQ(a.children().at(4), static_cast<MPrintable*>(const_cast<MExpression*>(a.entry(2, 2))));
}

TEST(MMatrixServices, EntryWiseOperations)
{
    MMatrix m("[[x+x, 2*3], [4-1, y*y]]");
    m.applyOperation(MExpression::CommandSimplify);
    EXPECT_TRUE(*m.entry(1, 1) == MExpression("2x"));
    EXPECT_TRUE(m.entry(1, 2)->equalsInteger(6));
    EXPECT_TRUE(m.entry(2, 1)->equalsInteger(3));

    MMatrix empty;
    // The result is false when there are no entries to work on.
    EXPECT_FALSE(empty.normalizeEntries());

    // A display code reaches every entry and the nodes inside it.
    constexpr int kInlineQuotients = 102;
    MMatrix quotients("[[1/x, 2], [(x+1)/(x-1), 3]]");
    quotients.setDisplayOption(kInlineQuotients);
    EXPECT_EQ(quotients.entry(1, 1)->quotientStyle(), kInlineQuotients);
    EXPECT_EQ(quotients.entry(2, 1)->quotientStyle(), kInlineQuotients);
    // child(0) is the numerator x+1, not a quotient itself, yet it takes the code too: the setting
    // goes down through the nodes of an entry whatever their kind.
    EXPECT_EQ(quotients.entry(2, 1)->child(0)->quotientStyle(), kInlineQuotients);

    // The copies change entries only: the original keeps its own.
    const MMatrix original("[[1, 2], [3, 4]]");
    // The code 100 turns each entry into its negative; the result is a new matrix of the same
    // size.
    const MMatrix negated = original.withEntriesRewritten(100);
    ASSERT_TRUE(negated.sameSize(original));
    EXPECT_EQ(typed(original), "[[1, 2], [3, 4]]");
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 2; ++j) {
            double a = 0;
            double b = 0;
            // Compared by value, since the form in which a negated entry is written is not what
            // matters here.
            ASSERT_TRUE(original.entry(i, j)->evaluate(&a));
            ASSERT_TRUE(negated.entry(i, j)->evaluate(&b));
            EXPECT_DOUBLE_EQ(b, -a);
        }
    }
}

// --- Drawing -----------------------------------------------------------------------------------------

TEST(MMatrixDraw, ExtentFollowsTheLayoutRule)
{
    const QFont font = fontOf("Times New Roman", 240);
    MMatrix m("[[1,2],[3,4]]");
    const MExtent extent = measuredMatrix(m, font);

    // A = 110, B = 20, C = 30, D = 260, F = 12 at pixel size 240.
    const MExtent one = measuredEntry("1", font);
    int rowHeight = 0;
    int columnWidth = 0;
    // One height and one width, the largest among the four entries, serve both rows and both
    // columns in the sums below.
    for (const char* text : {"1", "2", "3", "4"}) {
        rowHeight = std::max(rowHeight, measuredEntry(text, font).height());
        columnWidth = std::max(columnWidth, measuredEntry(text, font).width());
    }
    // The width is one gap D between the columns, two columns, and A + F on either side: 260 + 2w
    // + 244. The height follows the same pattern with C, B and F: 30 + 2h + 64.
    EXPECT_EQ(extent.width(), 260 + 2 * columnWidth + 2 * (110 + 12));
    EXPECT_EQ(extent.height(), 30 + 2 * rowHeight + 2 * (20 + 12));
    // With an even number of rows no row lies on the baseline, so the matrix is centred: half its
    // height, less a share of the font's line height, goes below.
    EXPECT_EQ(extent.descent(), extent.height() / 2 - fontLineHeightThreeFifths(font) * 3 / 5);
    EXPECT_GT(extent.ascent(), one.ascent());
    EXPECT_GT(extent.descent(), one.descent());

    // Determinant bars take the same room.
    MMatrix det = withFlags("[[1,2],[3,4]]", 1, 0);
    EXPECT_EQ(measuredMatrix(det, font), extent);

    // An odd number of rows sits on the middle row's baseline.
    MMatrix column("[[1],[2],[3]]");
    const MExtent c = measuredMatrix(column, font);
    // Counted from the middle baseline downwards: the descent of the middle row, the gap of 30,
    // the whole bottom row, then the margin of 20 + 12.
    EXPECT_EQ(c.descent(), 20 + 12 + one.descent() + one.height() + 30);

    // Twice the font, about twice the size, once the entries are measured afresh.
    m.invalidateLayout();
    const MExtent large = measuredMatrix(m, fontOf("Times New Roman", 480));
    // The tolerance leaves room for rounding, as glyph widths and spacings are rounded separately
    // at each size.
    EXPECT_NEAR(large.width(), 2 * extent.width(), 8);
    EXPECT_NEAR(large.height(), 2 * extent.height(), 8);
}

TEST(MMatrixDraw, EmptyMatrixDrawsTheInvalidPlaceholder)
{
    const QFont font = fontOf("Times New Roman", 240);
    MMatrix empty;
    MMatrix placeholder("[[Invalid], [Matrix]]");
    // If this text failed to read, the placeholder would be empty too, and the comparison below
    // would set one empty matrix against another and prove nothing.
    ASSERT_TRUE(placeholder.isNonEmpty());
    const MExtent extent = measuredMatrix(empty, font);
    EXPECT_EQ(extent, measuredMatrix(placeholder, font));
    EXPECT_GT(extent.width(), 0);
}

TEST(MMatrixDraw, InkStaysWithinTheExtentAndPositionAdvances)
{
    constexpr double kZoom = 4;
    // Logical units covered by one pixel: units per inch divided by the pixels per inch at this
    // zoom. It converts between extents and image positions throughout the test.
    const double unitsPerPixel = MDrawContext::kLogicalUnitsPerInch / (MDrawContext::kFallbackDpi * kZoom);
    const char* cases[] = {"[[1,2],[3,4]]", "[[x^2, 1/2, 3], [4, 5, 6]]", "[[1],[2],[3]]"};
    int picture = 0;
    for (int determinant = 0; determinant <= 1; ++determinant) {
        for (const char* text : cases) {
            ++picture;
            SCOPED_TRACE(std::string(text) + (determinant ? " det" : ""));
            MMatrix m = withFlags(text, determinant, 1);
            MExtent extent;
            {
                // Measures without an image first, because the image's size depends on the extent;
                // the zoom must match the later drawing for the two extents to agree.
                MDrawContext measuring;
                measuring.setZoom(0, kZoom);
                IntPoint p(0, 0);
                m.draw(extent, measuring, p, 1);
            }
            constexpr int kMarginPixels = 40;
            // The border gives ink that strays outside the extent a place to show; in an image cut
            // to size it would be clipped and go unnoticed.
            const int margin = int(std::lround(kMarginPixels * unitsPerPixel));
            QImage image(int(std::ceil(extent.width() / unitsPerPixel)) + 2 * kMarginPixels,
                         int(std::ceil(extent.height() / unitsPerPixel)) + 2 * kMarginPixels,
                         QImage::Format_ARGB32_Premultiplied);
            // Qt wants dots per metre and an inch is 0.0254 m, so the image gets the same
            // resolution that the measuring context falls back to.
            image.setDotsPerMeterX(int(std::lround(MDrawContext::kFallbackDpi / 0.0254)));
            image.setDotsPerMeterY(int(std::lround(MDrawContext::kFallbackDpi / 0.0254)));
            // A fully transparent start lets any pixel with some alpha count as ink.
            image.fill(Qt::transparent);
            // Logical y grows upwards while image rows grow downwards, hence the minus signs: the
            // baseline lies one margin plus the ascent below the top edge.
            const IntPoint origin(margin, -margin - extent.ascent());
            IntPoint position = origin;
            {
                // The inner scope ends the context before the pixels are read, so the drawing on
                // the image is finished by then.
                MDrawContext context(&image);
                context.setZoom(0, kZoom);
                MExtent drawn;
                m.draw(drawn, context, position, 0);
                EXPECT_EQ(drawn, extent);
            }
            EXPECT_EQ(position.x, origin.x + extent.width());

            QRect ink;
            for (int y = 0; y < image.height(); ++y) {
                // constScanLine reads without detaching the image's data. The format has 32 bits
                // per pixel with alpha, so a row can be read as QRgb.
                const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    if (qAlpha(line[x]) > 0)
                        ink |= QRect(x, y, 1, 1);
                }
            }
            ASSERT_FALSE(ink.isNull());
            // Anti-aliased edges may touch a neighbouring pixel, so one and a half pixels of
            // overshoot are accepted.
            const double slack = 1.5 * unitsPerPixel;
            EXPECT_GE(ink.left() * unitsPerPixel - origin.x, -slack);
            // QRect::right() and bottom() name the last pixel inside the rectangle, so the far
            // edge lies one pixel further.
            EXPECT_LE((ink.right() + 1) * unitsPerPixel - origin.x, extent.width() + slack);
            EXPECT_LE(-ink.top() * unitsPerPixel - origin.y, extent.ascent() + slack);
            EXPECT_GE(-(ink.bottom() + 1) * unitsPerPixel - origin.y, -extent.descent() - slack);
            // The brackets reach the full height of the extent.
            EXPECT_GT(ink.height() * unitsPerPixel, extent.height() - 4 * unitsPerPixel);

            // Kept for a look by eye when a folder is named.
            const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
            if (!folder.isEmpty() && QDir().mkpath(folder))
                image.save(QStringLiteral("%1/matrix-%2.png").arg(folder).arg(picture));
        }
    }
}

// --- Archive record -----------------------------------------------------------------------------------

TEST(MMatrixArchive, RecordRoundTripsByteExact)
{
    const MMatrix cases[] = {
        MMatrix("[[1, x+1], [2x^2, 1/2]]"),
        withFlags("[[1,2,3],[4,5,6]]", 0, 1),
        withFlags("[[a,b],[c,d]]", 1, 0),
        MMatrix(),
    };
    for (const MMatrix& original : cases) {
        SCOPED_TRACE(typed(original));
        const QByteArray bytes = stored(original);
        // Loading into a matrix that already holds a 9 shows that the old contents are replaced,
        // also when the record is that of an empty matrix.
        MMatrix back("[[9]]");
        loadInto(back, bytes);
        EXPECT_TRUE(back.equals(original));
        // Checked separately because equals does not look at this flag.
        EXPECT_EQ(back.printAsAugmentedMatrix(), original.printAsAugmentedMatrix());
        EXPECT_EQ(back.isDeterminant(), original.isDeterminant());
        // Storing the loaded matrix again must give the same bytes, which also covers details that
        // equals ignores.
        EXPECT_EQ(stored(back), bytes);
    }
}

TEST(MMatrixArchive, SchemaOneLoadsWithoutTheAugmentedFlag)
{
    // A schema 1 record ends after its entries, with no keyed list behind them.
    const QByteArray bytes = handRecord(1, 1, 2, 1, {MExpression(3), MExpression(4)});
    // The target starts with the augmented flag set and another size, so the load has to clear the
    // one and replace the other.
    MMatrix m = withFlags("[[1,2,3],[4,5,6]]", 0, 1);
    loadInto(m, bytes);
    EXPECT_EQ(typed(m), "det([[3, 4]])");
    EXPECT_EQ(m.printAsAugmentedMatrix(), 0);
}

// The flag's key may be absent (the flag stays clear), but damaged in a byte,
// or stored as another type, it would print an augmented matrix as a plain
// one without a word: the archive notes the record as unreadable, for the
// reader of the whole file to refuse it. A key of another name, as a newer
// version may add, is passed over.
TEST(MMatrixArchive, AugmentedFlagKeyDamagedInAByteIsNoted)
{
    using Fill = std::function<void(CObList&)>;
    const struct {
        const char* name;
        Fill fill;
        int unreadable;
        int augmented;
    } rows[] = {
        {"as written", [](CObList& l) { MSerializeHelper::addInt(l, "printAsAugmentedMatrix", 1); }, 0, 1},
        {"without the key", [](CObList&) {}, 0, 0},
        {"beside a newer key",
         [](CObList& l) {
             MSerializeHelper::addInt(l, "printAsAugmentedMatrix", 1);
             MSerializeHelper::addInt(l, "dividerStyle", 2);
         },
         0, 1},
        {"one byte off", [](CObList& l) { MSerializeHelper::addInt(l, "printAsAugmentedMatrtx", 1); }, 1, 0},
        {"stored as text", [](CObList& l) { MSerializeHelper::addString(l, "printAsAugmentedMatrix", "1"); }, 1, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Schema 2 expects a keyed list after the entries; each row supplies its own, which is
        // appended below.
        QByteArray bytes = handRecord(2, 1, 2, 0, {MExpression(3), MExpression(4)});
        bytes += storeToBytes([&](CArchive& ar) {
            ScopedKeyedList keyed;
            row.fill(keyed.list);
            MSerializeHelper::store(keyed.list, ar);
        });
        MMatrix m;
        CArchive ar(&bytes, CArchive::Load);
        m.serialize(ar);
        EXPECT_EQ(ar.unreadableRecords(), row.unreadable);
        // The whole list is consumed even when its key is damaged, so a record that followed would
        // be read from its proper start.
        EXPECT_EQ(ar.bytesLeft(), 0);
        // A damaged flag key does not cost the matrix: size and entries load normally.
        EXPECT_EQ(typed(m), "[[3, 4]]");
        EXPECT_EQ(m.printAsAugmentedMatrix(), row.augmented);
    }
}

TEST(MMatrixArchive, NewerSchemaAndAbsurdSizesAreRefusedLeavingTheMatrix)
{
    struct Row
    {
        const char* name;
        QByteArray bytes;
        bool future;
    };
    // A zero count beside a non-zero one is refused, although a truly empty matrix can be stored
    // and loaded. The record that promises four entries and holds one fails only after reading has
    // begun.
    const std::vector<Row> rows = {
        {"schema 3", handRecord(3, 1, 1, 0, {MExpression(1)}), true},
        {"a million rows", handRecord(2, 1000000, 1, 0, {}), false},
        {"negative rows", handRecord(2, -1, 2, 0, {}), false},
        {"one count zero", handRecord(2, 0, 2, 0, {}), false},
        {"entries missing", handRecord(2, 2, 2, 0, {MExpression(1)}), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MMatrix m = withFlags("[[1,2],[3,4]]", 1, 1);
        if (row.future)
            EXPECT_THROW(loadInto(m, row.bytes), MLoadingFutureVersionException);
        else
            EXPECT_THROW(loadInto(m, row.bytes), MArchiveException);
        // Every refusal must leave entries and both flags as they were, including the one that
        // comes partway through the entries.
        EXPECT_EQ(typed(m), "det([[1, 2], [3, 4]])");
        EXPECT_EQ(m.printAsAugmentedMatrix(), 1);
    }
}

TEST(MMatrixArchive, ClassRecordMakesAnEmptyMatrixAndObjectsTravelByClassTag)
{
    const CRuntimeClass* record = findRuntimeClass("MMatrix");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record, &MMatrix::classRecord);
    EXPECT_EQ(std::string(record->baseClassName().data()), "CObject");
    std::unique_ptr<CObject> made(record->createObject());
    // Gives null if the record created an object of another class, which the assertion then
    // reports before any use.
    auto* matrix = dynamic_cast<MMatrix*>(made.get());
    ASSERT_NE(matrix, nullptr);
    EXPECT_FALSE(matrix->isNonEmpty());
    EXPECT_EQ(matrix->runtimeClass(), record);

    const MMatrix original = withFlags("[[1,2,3],[4,5,6]]", 0, 1);
    std::unique_ptr<MMatrix> copy(cloneAs(&original));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->equals(original));
    // The copy travels through the class tag with its augmented flag, which the equals above would
    // not notice.
    EXPECT_EQ(copy->printAsAugmentedMatrix(), 1);
}
