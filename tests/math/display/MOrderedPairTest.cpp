// Ordered pairs and tuples: construction, comparison and hashes, texts and
// the typed-text round trip, markup, drawing and the archive records.

#include "math/display/MOrderedNTuple.h"
#include "math/display/MOrderedPair.h"

#include "DisplayRecordSupport.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MMathObject.h"
#include "math/values/MPoint.h"
#include "support/ArchiveTestSupport.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace displayrecords;

// Both coordinates go in as typed text, so a malformed one such as "x+(" still yields a pair, and
// the error is then reported by hasError().
MOrderedPair pair(const char* x, const char* y)
{
    return MOrderedPair(MExpression(x), MExpression(y));
}

// Covers three components only; tests that need another count start from an empty tuple and call
// resize().
MOrderedNTuple triple(const char* a, const char* b, const char* c)
{
    return MOrderedNTuple(MExpression(a), MExpression(b), MExpression(c));
}

// The record with its leading schema word replaced.
QByteArray withSchema(QByteArray bytes, int32_t schema)
{
    // Writing the word through an archive gives it the same width and byte order as the one
    // serialize() reads. This relies on the schema being the first item in the record.
    const QByteArray word = storeToBytes([&](CArchive& ar) { ar.writeInt(schema); });
    // The replacement is as long as what it overwrites, so the fields behind the schema stay at
    // their offsets.
    bytes.replace(0, word.size(), word);
    return bytes;
}

} // namespace

// --- Construction and components --------------------------------------------------------------

TEST(MOrderedPairConstruction, FromAPointTakesBothCoordinatesAsNumbers)
{
    const MOrderedPair fromPoint(MPoint(2.5, -1.0));
    double x = 0.0;
    double y = 0.0;
    // Asserted rather than expected, because after a failed evaluation the comparisons below would
    // only see the initial zeros.
    ASSERT_TRUE(fromPoint.x.evaluate(&x));
    ASSERT_TRUE(fromPoint.y.evaluate(&y));
    EXPECT_DOUBLE_EQ(x, 2.5);
    EXPECT_DOUBLE_EQ(y, -1.0);
    // The texts show number formatting too: -1.0 loses its decimal part while 2.5 keeps it.
    EXPECT_EQ(std::string(fromPoint.plainText().data()), "(2.5, -1)");
}

TEST(MOrderedPairConstruction, CopiesAreDeepAndSelfAssignmentKeepsTheCoordinates)
{
    MOrderedPair original = pair("x+1", "3");
    MOrderedPair copy(original);
    // Changing the source after copying exposes shared storage: if the two pairs shared an
    // expression, the copy would now hold 7 instead of x+1.
    original.x = MExpression(7);
    EXPECT_TRUE(copy.equals(pair("x+1", "3")));

    // An assign() that cleared its target before reading the source would lose both coordinates
    // here.
    copy.assign(copy);
    EXPECT_TRUE(copy.equals(pair("x+1", "3")));
}

TEST(MOrderedNTupleComponents, IndexedAccessReportsOutOfRange)
{
    MOrderedNTuple tuple = triple("1", "2", "3");
    EXPECT_EQ(tuple.count(), 3);

    // Valid indices for three components are 0 to 2, so these two lie just outside either end.
    for (int index : {-1, 3}) {
        // 42 occurs nowhere in the tuple, so finding it afterwards proves that the refused read
        // did not write to its output.
        MExpression out(42);
        EXPECT_FALSE(tuple.getComponent(index, out)) << index;
        EXPECT_TRUE(out == MExpression(42)) << "untouched at " << index;
        EXPECT_FALSE(tuple.setComponent(index, MExpression(9))) << index;
        // component() has no way to report failure, so a bad index yields a default expression.
        // Callers that must tell the two apart need getComponent().
        EXPECT_TRUE(tuple.component(index) == MExpression()) << index;
    }
    ASSERT_TRUE(tuple.setComponent(2, MExpression(9)));
    EXPECT_TRUE(tuple.component(2) == MExpression(9));
    EXPECT_TRUE(tuple.equals(triple("1", "2", "9")));

    // Resizing does not keep the old values: the first component was 1 and is a default expression
    // after growing from 3 to 4.
    tuple.resize(4);
    EXPECT_EQ(tuple.count(), 4);
    EXPECT_TRUE(tuple.component(0) == MExpression());
    // A negative count is treated as zero and leaves an empty tuple.
    tuple.resize(-2);
    EXPECT_EQ(tuple.count(), 0);
}

TEST(MOrderedNTupleComponents, ToOrderedPairOnlyForTwoComponents)
{
    // The output starts with known values so that a refused conversion can be shown to leave it
    // alone.
    const MOrderedPair before = pair("5", "6");
    MOrderedPair out = before;
    EXPECT_FALSE(triple("1", "2", "3").toOrderedPair(out));
    EXPECT_TRUE(out.equals(before));

    MOrderedNTuple two;
    // The size has to be set first, since setComponent() refuses an index beyond the current
    // count.
    two.resize(2);
    two.setComponent(0, MExpression("x"));
    // Built from an integer here but compared with the parsed text "-4" below, so both routes must
    // give equal expressions.
    two.setComponent(1, MExpression(-4));
    ASSERT_TRUE(two.toOrderedPair(out));
    EXPECT_TRUE(out.equals(pair("x", "-4")));
}

// --- Comparison and hashes --------------------------------------------------------------------

TEST(MOrderedPairComparison, EqualPairsHashAlikeAndOrderMatters)
{
    struct Row
    {
        const char* x1;
        const char* y1;
        const char* x2;
        const char* y2;
        bool equal;
    };
    // The second row matters most: x+1 and 1+x compare equal, so the hash must not depend on the
    // order in which the terms were typed.
    const std::vector<Row> rows = {
        {"3", "-2", "3", "-2", true},
        {"x+1", "y^2", "1+x", "y^2", true},
        {"1", "2", "2", "1", false},
        {"1", "2", "1", "3", false},
    };
    for (const Row& row : rows) {
        const MOrderedPair a = pair(row.x1, row.y1);
        const MOrderedPair b = pair(row.x2, row.y2);
        EXPECT_EQ(a.equals(b), row.equal) << row.x1 << "," << row.y1 << " vs " << row.x2 << "," << row.y2;
        // Hashes are compared only for equal rows, because unequal pairs are allowed to collide.
        if (row.equal) {
            EXPECT_EQ(a.hash(), b.hash()) << row.x1 << "," << row.y1;
        }
    }
    // A hash that merely added the two coordinate hashes would give the same result for (1, 2) and
    // (2, 1).
    EXPECT_NE(pair("1", "2").hash(), pair("2", "1").hash());
}

TEST(MOrderedNTupleComparison, CountAndEveryComponentMustAgree)
{
    MOrderedNTuple four;
    four.resize(4);
    // The first three components become 1, 2, 3 and the fourth stays at its default, so this tuple
    // differs from the triple below only by its extra component.
    for (int i = 0; i < 3; ++i)
        four.setComponent(i, MExpression(i + 1));

    EXPECT_TRUE(triple("1", "2", "3").equals(triple("1", "2", "3")));
    EXPECT_EQ(triple("1", "2", "3").hash(), triple("1", "2", "3").hash());
    EXPECT_FALSE(triple("1", "2", "3").equals(triple("1", "3", "2")));
    EXPECT_NE(triple("1", "2", "3").hash(), triple("3", "2", "1").hash());
    EXPECT_FALSE(triple("1", "2", "3").equals(four));
    EXPECT_TRUE(MOrderedNTuple().equals(MOrderedNTuple()));
}

// --- Queries ------------------------------------------------------------------------------------

TEST(MOrderedPairQueries, ErrorsCodesAndLargestNumbers)
{
    EXPECT_FALSE(pair("x", "2").hasError());
    // One malformed coordinate is enough, whichever side it is on; the next check swaps the sides.
    EXPECT_TRUE(pair("x", "x+(").hasError());
    EXPECT_TRUE(pair("x+(", "2").hasError());
    EXPECT_TRUE(pair("x", "sqrt(2)").containsCode(ExpressionRoot));
    EXPECT_FALSE(pair("x", "2").containsCode(ExpressionRoot));

    double value = -1.0;
    // The largest number is taken by magnitude, so -7 beats 3 and comes back as 7.
    ASSERT_TRUE(pair("3", "-7").maxNumericValue(value));
    EXPECT_DOUBLE_EQ(value, 7.0);
    // Coefficients count as well: the candidates are 2, 11 from 11x, and 5, which gives 11.
    ASSERT_TRUE(triple("2", "11x", "-5").maxNumericValue(value));
    EXPECT_DOUBLE_EQ(value, 11.0);

    // Reset so that the 11 from the previous call cannot hide a write; with no components the call
    // returns false and leaves the value as it was.
    value = -1.0;
    EXPECT_FALSE(MOrderedNTuple().maxNumericValue(value));
    EXPECT_DOUBLE_EQ(value, -1.0);

    EXPECT_TRUE(triple("1", "y", "sqrt(y)").containsCode(ExpressionRoot));
    EXPECT_FALSE(triple("1", "y", "2").containsCode(ExpressionRoot));
    EXPECT_TRUE(triple("1", "y", "x+(").hasError());
    EXPECT_FALSE(triple("1", "y", "2").hasError());
}

TEST(MOrderedPairQueries, ChildrenAreTheComponentsInOrder)
{
    MOrderedPair p = pair("1", "2");
    const QList<MPrintable*> pairChildren = p.children();
    ASSERT_EQ(pairChildren.size(), 2);
    // The list points at the pair's own members, not at copies, so it must not be used after the
    // pair is gone.
    EXPECT_EQ(pairChildren[0], &p.x);
    EXPECT_EQ(pairChildren[1], &p.y);

    MOrderedNTuple t = triple("1", "2", "3");
    const QList<MPrintable*> tupleChildren = t.children();
    ASSERT_EQ(tupleChildren.size(), 3);
    // The cast is valid because each child of a tuple is one of its MExpression components.
    EXPECT_TRUE(*static_cast<MExpression*>(tupleChildren[2]) == MExpression(3));
}

// --- Texts and reading ----------------------------------------------------------------------------

TEST(MOrderedPairTexts, TypedTextReadsBackIntoTheSamePair)
{
    struct Row
    {
        const char* x;
        const char* y;
        const char* plain;
    };
    // Rows with a null plain text check only the round trip, so their exact spacing is not pinned
    // down here.
    const std::vector<Row> rows = {
        {"3", "-2", "(3, -2)"},
        {"x+1", "y^2", nullptr},
        {"1/2", "-3/4", nullptr},
        {"sqrt(2)", "pi", nullptr},
        {"e^2", "3/(x+1)", nullptr},
        {"0.00001", "abs(x)", nullptr},
    };
    for (const Row& row : rows) {
        const MOrderedPair original = pair(row.x, row.y);
        if (row.plain) {
            EXPECT_EQ(std::string(original.plainText().data()), row.plain);
        }
        const CString typed = original.typedText();
        MMathObject item;
        item.setFromText(typed);
        // The kind must be settled before the cast below, since the payload is cast without a
        // runtime check. A failure here ends the whole test, not just this row.
        ASSERT_EQ(item.kind(), MathOrderedPair) << typed.data();
        // The payload belongs to the item, so the pointer is good only within this pass of the
        // loop.
        const auto* read = static_cast<const MOrderedPair*>(item.payload());
        EXPECT_TRUE(read->equals(original)) << typed.data();
    }
    // Typed text is the plain text inside square brackets.
    EXPECT_EQ(std::string(pair("3", "-2").typedText().data()), "[(3, -2)]");
}

TEST(MOrderedNTupleTexts, PlainTypedAndEmptyTexts)
{
    const MOrderedNTuple t = triple("1", "x+2", "-3");
    // Plain text spaces out operators, so the typed "x+2" comes back as "x + 2".
    EXPECT_EQ(std::string(t.plainText().data()), "(1, x + 2, -3)");
    EXPECT_EQ(std::string(t.typedText().data()), "[(1, x + 2, -3)]");
    EXPECT_EQ(std::string(MOrderedNTuple().plainText().data()), "(Empty n-tuple)");

}

TEST(MOrderedNTupleTexts, TypedTextReadsBackIntoTheSameTuple)
{
    const std::vector<MOrderedNTuple> rows = {
        triple("1", "x+2", "-3"),
        triple("1/2", "-3/4", "2.5"),
        triple("sqrt(2)", "pi", "x^2"),
        triple("e^2", "2x-1", "3/(x+1)"),
        triple("0.00001", "-x", "abs(x)"),
    };
    for (const MOrderedNTuple& original : rows) {
        const CString typed = original.typedText();
        MMathObject item;
        item.setFromText(typed);
        // The brackets are the same as for a pair; three components are what make the reader
        // choose a tuple.
        ASSERT_EQ(item.kind(), MathOrderedNTuple) << typed.data();
        EXPECT_TRUE(static_cast<const MOrderedNTuple*>(item.payload())->equals(original)) << typed.data();
    }
}

// --- Markup -------------------------------------------------------------------------------------------

TEST(MOrderedPairMarkup, GoldenRows)
{
    struct Row
    {
        const char* x;
        const char* y;
        int format;
        const char* expected;
    };
    // Markup puts no space after the comma, unlike plain text, and writes 1.5 as typed. AsciiMath
    // keeps ordinary parentheses even around a fraction.
    const std::vector<Row> rows = {
        {"3", "-2", MarkupLatex, "(3,-2)"},
        {"3", "-2", MarkupAsciiMath, "(3,-2)"},
        {"x", "y", MarkupLatex, "(x,y)"},
        {"1.5", "2", MarkupAsciiMath, "(1.5,2)"},
        // A coordinate drawn over two lines needs stretching delimiters.
        {"x/2", "1", MarkupLatex, "\\left(\\frac x2,1\\right)"},
        {"x/2", "1", MarkupAsciiMath, "(x/2,1)"},
    };
    for (const Row& row : rows) {
        const MOrderedPair p = pair(row.x, row.y);
        EXPECT_TRUE(p.supportsMarkup(row.format)) << row.x;
        EXPECT_EQ(std::string(p.markup(row.format).data()), row.expected) << row.x << ", " << row.y;
    }
    EXPECT_EQ(std::string(pair("3", "-2").delimitedMarkup(MarkupLatex).data()), "\\((3,-2)\\)");
}

TEST(MOrderedNTupleMarkup, JoinsAllComponentsAndAnEmptyTupleHasNone)
{
    const MOrderedNTuple t = triple("1", "x", "-3");
    EXPECT_TRUE(t.supportsMarkup(MarkupLatex));
    EXPECT_EQ(std::string(t.markup(MarkupLatex).data()), "(1,x,-3)");
    EXPECT_EQ(std::string(t.markup(MarkupAsciiMath).data()), "(1,x,-3)");
    // An empty tuple declines both formats, so callers should ask supportsMarkup() before
    // requesting markup.
    EXPECT_FALSE(MOrderedNTuple().supportsMarkup(MarkupLatex));
    EXPECT_FALSE(MOrderedNTuple().supportsMarkup(MarkupAsciiMath));
}

// --- Drawing ------------------------------------------------------------------------------------------

TEST(MOrderedPairDrawing, ParenthesesEncloseTheContentsAndDrawingAdvances)
{
    MOrderedPair p = pair("3", "-2");
    MDrawContext context;
    MExtent contents;
    IntPoint at(0, 0);
    // The last argument selects measuring when it is 1; the draw() call further down passes 0 and
    // does advance the position.
    p.drawContents(contents, context, at, cachedTimesFont(), 1);
    EXPECT_EQ(at.x, 0) << "measuring leaves the position";

    const MExtent whole = measured(p);
    // Parentheses always add width, but they need not be taller than the contents, hence the
    // weaker comparison for the height.
    EXPECT_GT(whole.width(), contents.width());
    EXPECT_GE(whole.height(), contents.height());

    // The fraction x/2 is stacked over two lines, which makes the whole pair taller than one of
    // plain integers.
    MOrderedPair tall = pair("x/2", "1");
    EXPECT_GT(measured(tall).height(), whole.height());

    IntPoint position(100, 0);
    MExtent drawn;
    p.draw(drawn, context, position, 0);
    // Drawing must report the width that measuring promised, or whatever follows the pair would be
    // misplaced. Starting at 100 shows that the position is advanced, not overwritten.
    EXPECT_EQ(drawn.width(), whole.width());
    EXPECT_EQ(position.x, 100 + whole.width());
}

TEST(MOrderedNTupleDrawing, EmptyTupleDrawsItsWordsAndATripleIsWiderThanAPair)
{
    MOrderedNTuple empty;
    MDrawContext context;
    // The expected width is measured with the same font instead of being a fixed number, so the
    // test does not depend on the fonts installed. The drawn words are capitalised differently
    // from the plain text.
    const MExtent words = context.measureText(cachedTimesFont(), QString::fromLatin1("(Empty N-Tuple)"));
    EXPECT_EQ(measured(empty).width(), words.width());

    MOrderedNTuple t = triple("3", "-2", "5");
    MOrderedPair p = pair("3", "-2");
    EXPECT_GT(measured(t).width(), measured(p).width());
}

// --- Archive records ----------------------------------------------------------------------------------

TEST(MOrderedPairArchive, RoundTripsByteExactly)
{
    MOrderedPair original = pair("x/2", "-3");
    const QByteArray bytes = recordOf(original);
    MOrderedPair back = loadedRecord<MOrderedPair>(bytes);
    EXPECT_TRUE(back.equals(original));
    // Stricter than equals(), which accepts reordered terms: saving the loaded pair again must
    // give the identical bytes.
    EXPECT_EQ(recordOf(back), bytes);
}

TEST(MOrderedNTupleArchive, RoundTripsKeepingTheCount)
{
    MOrderedNTuple original = triple("1", "y", "2/3");
    const QByteArray bytes = recordOf(original);
    MOrderedNTuple back = loadedRecord<MOrderedNTuple>(bytes);
    EXPECT_EQ(back.count(), 3);
    EXPECT_TRUE(back.equals(original));
    EXPECT_EQ(recordOf(back), bytes);

    MOrderedNTuple empty;
    EXPECT_EQ(loadedRecord<MOrderedNTuple>(recordOf(empty)).count(), 0);
}

TEST(MOrderedNTupleArchive, LoadingReplacesTheComponents)
{
    MOrderedNTuple source = triple("4", "5", "6");
    QByteArray data = recordOf(source);
    CArchive ar(&data, CArchive::Load);
    MOrderedNTuple target;
    // Five components exceed the three in the record. Appending would leave eight and overwriting
    // without shrinking would leave five, and equals() rejects both because it compares counts.
    target.resize(5);
    target.serialize(ar);
    EXPECT_TRUE(target.equals(source));
}

TEST(MOrderedNTupleArchive, RefusesCountsTheBytesCannotHold)
{
    // The record ends right after the count, so a million components cannot be there, and a
    // negative count is never valid.
    for (int32_t count : {-1, 1000000}) {
        QByteArray data = storeToBytes([&](CArchive& ar) {
            // The current schema is written so that loading gets past the version check and
            // reaches the count.
            ar.writeInt(MOrderedNTuple::kSchema);
            ar.writeInt(count);
        });
        CArchive ar(&data, CArchive::Load);
        MOrderedNTuple tuple;
        EXPECT_THROW(tuple.serialize(ar), MArchiveException) << count;
    }
}

TEST(MOrderedPairArchive, NewerSchemasAreRefusedBeforeAnythingChanges)
{
    // One above the schema 1 that both class records report; it has to rise whenever theirs does,
    // or the records would no longer count as newer.
    constexpr int32_t kNewerSchema = 2;
    MOrderedPair p = pair("1", "2");
    QByteArray pairData = withSchema(recordOf(p), kNewerSchema);
    CArchive pairArchive(&pairData, CArchive::Load);
    // The target differs from the record, (7, 8) against (1, 2), so even one coordinate loaded
    // before the refusal would show.
    MOrderedPair intoPair = pair("7", "8");
    EXPECT_THROW(intoPair.serialize(pairArchive), MLoadingFutureVersionException);
    EXPECT_TRUE(intoPair.equals(pair("7", "8")));

    MOrderedNTuple t = triple("1", "2", "3");
    QByteArray tupleData = withSchema(recordOf(t), kNewerSchema);
    CArchive tupleArchive(&tupleData, CArchive::Load);
    MOrderedNTuple intoTuple = triple("7", "8", "9");
    EXPECT_THROW(intoTuple.serialize(tupleArchive), MLoadingFutureVersionException);
    EXPECT_TRUE(intoTuple.equals(triple("7", "8", "9")));
}

TEST(MOrderedPairArchive, ClassRecordsMakeObjectsThroughTheRegistry)
{
    MOrderedPair p = pair("3", "-2");
    MOrderedNTuple t = triple("1", "2", "3");
    // The vector holds plain addresses of the two locals and owns nothing.
    for (CObject* original : std::vector<CObject*>{&p, &t}) {
        const CRuntimeClass* record = original->runtimeClass();
        // Compares addresses: looking up the name must return the very record the object reports,
        // not an equal one.
        ASSERT_EQ(findRuntimeClass(record->name()), record);
        EXPECT_EQ(std::string(record->baseClassName().data()), "CObject");
        EXPECT_EQ(record->schema(), 1);

        QByteArray data = storeToBytes([&](CArchive& ar) { ar.writeObject(original); });
        CArchive ar(&data, CArchive::Load);
        // The object read back is owned by the caller, and the smart pointer frees it even when an
        // assertion leaves the test early.
        std::unique_ptr<CObject> back(ar.readObject(record));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->runtimeClass(), record);
        // Only the base type is known here, so the contents are compared through their serialized
        // bytes.
        EXPECT_EQ(back->toByteArray(), original->toByteArray());
    }
    EXPECT_EQ(std::string(MOrderedPair::classRecord.name().data()), "MOrderedPair");
    EXPECT_EQ(std::string(MOrderedNTuple::classRecord.name().data()), "MOrderedNTuple");
}
