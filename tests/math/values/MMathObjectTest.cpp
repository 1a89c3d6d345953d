/*
 * Exercises the value holder with plain text, expressions and display items such as inequalities,
 * pairs and vertical lists. Small builders make the holders, and most tests run a table of them
 * through the same calls, comparing the answers with fixed values or with those of the item
 * itself. Records go through stored and load, where a refused record must leave the target as it
 * was. Drawing tests paint into small images and check the result against what the holder
 * measures. The rows of itemRows serve two tests: forwarding to the item, and reading typed text
 * back.
 */
#include "math/values/MMathObject.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/TextUtilities.h"
#include "math/display/MCompoundInequality.h"
#include "math/display/MEquation.h"
#include "math/display/MFancyText.h"
#include "math/display/MInequality.h"
#include "math/display/MIntegral.h"
#include "math/display/MMathList.h"
#include "math/display/MOrderedNTuple.h"
#include "math/display/MOrderedPair.h"
#include "math/display/MSolutionSet.h"
#include "math/display/MVerticalList.h"
#include "math/expression/MExpression.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"
#include "math/values/HolderRecordSupport.h"

#include <QFont>
#include <QImage>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Sets all five style fields, so that each call spells out the whole style. Size 0, colour 0,
// weight 400, no italic and no underline are the defaults of a fresh holder.
MMathObject styled(const char* text, int size, int colour, int weight, int italic, int underline)
{
    MMathObject holder(text);
    holder.setFontSize(size);
    holder.setColor(colour);
    holder.setFontWeight(weight);
    holder.setItalic(italic);
    holder.setUnderline(underline);
    return holder;
}

// Everything is zero except the weight, which is kNormalWeight. A cleared holder, one filled by
// setFromText and one loaded from a schema 1 record all have to pass this.
void expectDefaultStyle(const MMathObject& holder)
{
    EXPECT_EQ(holder.fontSize(), 0);
    EXPECT_EQ(holder.color(), 0);
    EXPECT_EQ(holder.fontWeight(), MMathObject::kNormalWeight);
    EXPECT_EQ(holder.italic(), 0);
    EXPECT_EQ(holder.underline(), 0);
}

TEST(MathObjectTest, EmptyHolder)
{
    const MMathObject empty;
    EXPECT_EQ(empty.kind(), MathEmpty);
    EXPECT_EQ(empty.payload(), nullptr);
    expectDefaultStyle(empty);
    // Queries on an empty holder answer with fixed texts instead of throwing, so these strings can
    // turn up wherever a caller does not check the kind first.
    EXPECT_EQ(empty.text(), "ILLEGAL MMATHOBJECT (55.3)");
    EXPECT_EQ(empty.typedText(), "Internal error 76.");
    EXPECT_EQ(empty.pictureText(0), "");
    EXPECT_EQ(empty.hash(), 99);
    EXPECT_FALSE(empty.supportsMarkup(MarkupLatex));
    EXPECT_EQ(empty.delimitedMarkup(MarkupLatex), "Internal error 76.");
    EXPECT_FALSE(empty.isTextual());
    // An empty holder equals nothing, not even itself, so == is not reflexive for this kind. Code
    // that looks for a holder by equality will never find an empty one.
    EXPECT_FALSE(empty == MMathObject());
    EXPECT_TRUE(empty != empty);
}

TEST(MathObjectTest, TextHolder)
{
    const MMathObject holder("a[b]");
    EXPECT_EQ(holder.kind(), MathText);
    ASSERT_NE(holder.textPayload(), nullptr);
    // For text the general payload pointer and the typed one must name the same object.
    EXPECT_EQ(holder.payload(), holder.textPayload());
    EXPECT_EQ(holder.text(), "a[b]");
    // A bracket opens mathematics in typed text, so the opening one is escaped with a backslash.
    // The closing bracket stays as it is.
    EXPECT_EQ(holder.typedText(), "a\\[b]");
    EXPECT_EQ(holder.hash(), CString("a[b]").simpleHash());
    EXPECT_TRUE(holder.isTextual());
    EXPECT_FALSE(holder.containsMath());
    // The text does contain the letter, but codes are looked up in expressions and not in plain
    // words.
    EXPECT_FALSE(holder.containsCode('a'));
    EXPECT_TRUE(holder.children().isEmpty());

    EXPECT_TRUE(holder == MMathObject(CString("a[b]")));
    EXPECT_FALSE(holder == MMathObject("A[b]"));
    EXPECT_FALSE(holder == MMathObject());
    // Style does not enter the comparison.
    EXPECT_TRUE(holder == styled("a[b]", 300, 255, 700, 1, 1));
}

TEST(MathObjectTest, CopiesAreDeepAndClearRestoresDefaults)
{
    MMathObject original = styled("x", 300, 255, 700, 1, 0);
    MMathObject copy(original);
    EXPECT_NE(copy.textPayload(), original.textPayload());
    EXPECT_EQ(copy.fontSize(), 300);
    EXPECT_EQ(copy.fontWeight(), 700);

    MMathObject assigned;
    assigned = original;
    // Through a reference, so that the compiler lets the self-assignment be.
    const auto& self = assigned;
    // Self-assignment must keep text and style. An assignment that cleared the target before
    // reading the source would lose both here.
    assigned = self;
    EXPECT_EQ(assigned.text(), "x");
    EXPECT_EQ(assigned.italic(), 1);

    // The original is cleared only after the copies were taken, so a payload shared with the copy
    // would show up in the check of its text below.
    original.clear();
    EXPECT_EQ(original.kind(), MathEmpty);
    EXPECT_EQ(original.payload(), nullptr);
    expectDefaultStyle(original);
    EXPECT_EQ(copy.text(), "x");

    MMathObject sized;
    // The sign of a font size is dropped on the way in: -300 reads back as 300.
    sized.setFontSize(-300);
    EXPECT_EQ(sized.fontSize(), 300);

    // cloneAs hands over a new object through a raw pointer, so it goes straight into an owner.
    // The clone carries the style along with the value.
    std::unique_ptr<MMathObject> cloned(cloneAs(&copy));
    ASSERT_TRUE(cloned);
    EXPECT_TRUE(*cloned == copy);
    EXPECT_EQ(cloned->fontSize(), 300);
}

TEST(MathObjectTest, ClassRecord)
{
    const CRuntimeClass* record = findRuntimeClass("MMathObject");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->baseClassName(), "CObject");
    // This is the schema of the class record. It is separate from the schema number 3 that heads
    // each stored holder record.
    EXPECT_EQ(record->schema(), 1);
    std::unique_ptr<CObject> made(record->createObject());
    // createObject returns a base pointer that the caller owns. The cast shows that the object
    // behind it really is a holder, and an empty one.
    auto* holder = dynamic_cast<MMathObject*>(made.get());
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->kind(), MathEmpty);
    EXPECT_EQ(holder->runtimeClass(), &MMathObject::classRecord);
}

TEST(MathObjectTest, DelimitedMarkupOfText)
{
    // Sizes count twentieths of a point: 300 / 20 gives 15pt and 250 / 20 gives 12.5pt. A size of
    // 240, or 12 points, counts as the default and writes no span, as does its negative. The sign
    // makes no difference to the size written.
    const struct
    {
        MMathObject holder;
        int format;
        CString expected;
    } cases[] = {
        {MMathObject("a<b & c"), MarkupLatex, "a&lt;b &amp; c"},
        {styled("t", 240, 0, 400, 0, 0), MarkupAsciiMath, "t"},
        {styled("t", -240, 0, 400, 0, 0), MarkupLatex, "t"},
        {styled("t", -300, 0, 400, 0, 0), MarkupLatex, "<span style=\"font-size:15pt\">t</span>"},
        {styled("t", 250, 0, 400, 0, 0), MarkupLatex, "<span style=\"font-size:12.5pt\">t</span>"},
        {styled("t", 0, 0x00FF00, 400, 0, 0), MarkupLatex,
         "<span style=\"color:" + colorToCssText(0x00FF00) + "\">t</span>"},
        // Plain text is no mathematics: bold holds in AsciiMath too.
        {styled("t", 0, 0, 700, 0, 0), MarkupAsciiMath, "<span style=\"font-weight:bold\">t</span>"},
        {styled("t", 0, 0, 400, 1, 1), MarkupShorter,
         "<span style=\"font-style:italic;text-decoration:underline\">t</span>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.holder.delimitedMarkup(c.format), c.expected);
        EXPECT_TRUE(c.holder.supportsMarkup(c.format));
        // Text has no mathematical markup, so markup stays empty although delimitedMarkup gives a
        // result and the format is reported as supported.
        EXPECT_EQ(c.holder.markup(c.format), "");
    }
}

MMathObject expressionHolder(const char* typed)
{
    return MMathObject(MExpression(typed));
}

TEST(MathObjectTest, Equality)
{
    // Expressions are equal by value and not by how they were typed: x+x matches 2x, and the order
    // of summands does not matter. Text is compared letter by letter with case. An expression x
    // and the text "x" differ because their kinds do.
    const struct
    {
        MMathObject a;
        MMathObject b;
        bool equal;
    } cases[] = {
        {MMathObject("x"), MMathObject("x"), true},
        {MMathObject("x"), MMathObject("X"), false},
        {MMathObject(""), MMathObject(""), true},
        {expressionHolder("2x+1"), expressionHolder("1+2x"), true},
        {expressionHolder("x+x"), expressionHolder("2x"), true},
        {expressionHolder("(x+1)^2"), expressionHolder("(1+x)^2"), true},
        {expressionHolder("2x+1"), expressionHolder("2x+2"), false},
        {expressionHolder("x"), MMathObject("x"), false},
        {MMathObject(), MMathObject(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.text().c_str() << " vs " << c.b.text().c_str();
        // The reversed order is checked too, because == keeps a comparison copy in an expression
        // holder and the answer must not depend on which side was prepared first.
        EXPECT_EQ(c.b == c.a, c.equal) << c.b.text().c_str() << " vs " << c.a.text().c_str();
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
}

TEST(MathObjectTest, Hash)
{
    // Text takes the simple hash of its string, even when that is empty, and an expression takes
    // its own hash value cut to an int. A holder without a value gives the fixed 99.
    const struct
    {
        MMathObject holder;
        int expected;
    } cases[] = {
        {MMathObject("a[b]"), CString("a[b]").simpleHash()},
        {MMathObject(""), CString("").simpleHash()},
        {expressionHolder("x^2+3"), int(MExpression("x^2+3").hashValue())},
        {MMathObject(), 99},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.holder.hash(), c.expected) << c.holder.text().c_str();
    // Equal sums hash alike whatever the order of their summands.
    EXPECT_EQ(expressionHolder("x+1").hash(), expressionHolder("1+x").hash());
    // Different values are in general free to share a hash. This shows that the constant term
    // enters the hash for these two.
    EXPECT_NE(expressionHolder("x+1").hash(), expressionHolder("x+2").hash());
}

TEST(MathObjectTest, ItemQueries)
{
    const MMathObject text("Area");
    // The second argument asks for matching case. Without it AREA matches Area, but the whole text
    // still has to match, so the prefix "Are" fails either way.
    EXPECT_TRUE(text.textEquals("Area", true));
    EXPECT_FALSE(text.textEquals("AREA", true));
    EXPECT_TRUE(text.textEquals("AREA", false));
    EXPECT_FALSE(text.textEquals("Are", false));
    EXPECT_FALSE(expressionHolder("x").textEquals("x", false));

    double largest = 0;
    EXPECT_TRUE(expressionHolder("3x^5-12").maxNumericValue(largest));
    // The numbers in the expression are the factor 3, the exponent 5 and the subtracted 12. The
    // last counts as 12, not as -12, and so is the largest.
    EXPECT_EQ(largest, 12);
    // A value no answer would give is put in first, to show that a false result leaves the output
    // argument untouched.
    largest = -1;
    EXPECT_FALSE(text.maxNumericValue(largest));
    EXPECT_EQ(largest, -1);

    EXPECT_FALSE(expressionHolder("x+1").isInvalid());
    // An expression can be built from text that does not parse. The failure is remembered in it
    // and reported here instead of being thrown by the constructor.
    EXPECT_TRUE(expressionHolder("sin(").isInvalid());
    EXPECT_FALSE(text.isInvalid());
    EXPECT_FALSE(MMathObject().isInvalid());
}

// Editing the expression of a compared holder, or loading a compared
// holder whose stored copy does not match its expression, must not leave a
// comparison copy that answers for a different expression.
TEST(MathObjectTest, ComparisonCopyNeverGoesStale)
{
    const MMathObject two{MExpression("2x")};
    const MMathObject three{MExpression("3x")};

    // The first comparison makes the holder keep a comparison copy for x+x. Replacing the
    // expression through the mutable pointer must drop that copy, or the holder would go on
    // matching 2x although it now holds x+x+x, which is 3x.
    MMathObject edited{MExpression("x+x")};
    ASSERT_TRUE(edited == two);
    *edited.mutableExpressionPayload() = MExpression("x+x+x");
    EXPECT_FALSE(edited == two);
    EXPECT_TRUE(edited == three);

    // The payload pointer of a non-const holder is a second way to change the expression, so
    // asking for it has to drop the copy as well.
    MMathObject throughPayload{MExpression("x+x")};
    ASSERT_TRUE(throughPayload == two);
    *static_cast<MExpression*>(throughPayload.payload()) = MExpression("3x");
    EXPECT_TRUE(throughPayload == three);

    // Reading through a const holder keeps the copy.
    ASSERT_NE(std::as_const(edited).expressionPayload(), nullptr);
    EXPECT_NE(edited.comparisonCopy(), nullptr);

    MMathObject retyped{MExpression("x+x")};
    ASSERT_TRUE(retyped == two);
    // New typed text replaces the expression, and the old copy goes with it. The next comparison
    // builds a new one from x+x+x.
    retyped.setFromText("x+x+x");
    EXPECT_EQ(retyped.comparisonCopy(), nullptr);
    EXPECT_TRUE(retyped == three);

    // The record is written by hand in the stored order: schema, kind, expression, the flag 1 for
    // a comparison copy, the copy, and then the five style numbers. The copy says 5x where the
    // expression says x+x, which a holder would not write itself.
    const QByteArray staleRecord = storeToBytes([](CArchive& ar) {
        ar.writeInt(MMathObject::kSchema);
        ar.writeInt(MathExpression);
        ar << MExpression("x+x");
        ar.writeInt(1);
        ar << MExpression("5x");
        ar.writeInt(0);
        ar.writeInt(0);
        ar.writeLong(MMathObject::kNormalWeight);
        ar.writeInt(0);
        ar.writeInt(0);
    });
    MMathObject loaded;
    ASSERT_TRUE(load(staleRecord, loaded));
    // The holder has a comparison copy after loading, but it must stand for x+x. The holder
    // therefore equals 2x and not the 5x found in the record.
    ASSERT_NE(loaded.comparisonCopy(), nullptr);
    EXPECT_TRUE(loaded == two);
    EXPECT_FALSE(loaded == MMathObject(MExpression("5x")));
}

TEST(MathObjectTest, MarkupOfStyledExpressions)
{
    const CString latex = MExpression("x^2").delimitedMarkup(MarkupLatex);
    MMathObject bold = expressionHolder("x^2");
    bold.setFontWeight(MMathObject::kBoldWeight);
    // Bold cannot be put around AsciiMath, so that format gives "" and is reported as unsupported.
    // The other format wraps the LaTeX form in a bold span.
    EXPECT_EQ(bold.delimitedMarkup(MarkupAsciiMath), "");
    EXPECT_FALSE(bold.supportsMarkup(MarkupAsciiMath));
    EXPECT_EQ(bold.delimitedMarkup(MarkupShorter), "<span style=\"font-weight:bold\">" + latex + "</span>");
    EXPECT_EQ(bold.markup(MarkupLatex), "");

    MMathObject italic = expressionHolder("x^2");
    italic.setItalic(1);
    // Italic goes further than bold: here even LaTeX is refused, with no span as a way out.
    EXPECT_EQ(italic.delimitedMarkup(MarkupLatex), "");
    EXPECT_FALSE(italic.supportsMarkup(MarkupLatex));

    MMathObject plain = expressionHolder("x^2");
    // Size 240 is the default size, so this holder still counts as unstyled and passes the
    // expression's own markup through.
    plain.setFontSize(240);
    EXPECT_EQ(plain.delimitedMarkup(MarkupLatex), latex);
    EXPECT_EQ(plain.markup(MarkupLatex), MExpression("x^2").markup(MarkupLatex));
}

// --- Typed text -------------------------------------------------------------------

TEST(MathObjectTypedTextTest, TextBecomesTheItemItReadsAs)
{
    // Brackets around mathematics are optional, and spaces, tabs and line ends are skipped. Empty
    // input and a lone opening bracket stay plain text.
    const struct
    {
        const char* typed;
        int kind;
        const char* expression; // the expression it holds, for kind 108
    } cases[] = {
        {"", MathText, nullptr},
        {"[", MathText, nullptr},
        {"[2x+1]", MathExpression, "2x+1"},
        {"x^2 +\t1\r\n", MathExpression, "x^2+1"},
        {"[ sqrt(x) ]", MathExpression, "sqrt(x)"},
        {"3/4", MathExpression, "3/4"},
    };
    for (const auto& c : cases) {
        // The holder starts out fully styled, so it shows whether setFromText resets the style
        // together with the value.
        MMathObject holder = styled("before", 300, 255, 700, 1, 1);
        holder.setFromText(c.typed);
        EXPECT_EQ(holder.kind(), c.kind) << c.typed;
        expectDefaultStyle(holder);
        if (c.kind == MathText) {
            EXPECT_EQ(holder.text(), c.typed);
        }
        if (c.expression) {
            ASSERT_NE(holder.expressionPayload(), nullptr) << c.typed;
            MExpression expected(c.expression);
            // isSameTree compares structure, and the holder normalizes the terms of what it reads.
            // The expected expression needs the same step, or equal values could differ as trees.
            expected.simplify(MExpression::CommandNormalizeTerms);
            EXPECT_TRUE(MExpression::isSameTree(*holder.expressionPayload(), expected)) << c.typed;
        }
    }
}

TEST(MathObjectTypedTextTest, UnreadableTextIsHighlightedAsTyped)
{
    // "=5" takes no equation split at its first character; "1,(2" is a
    // comma list whose parentheses do not balance.
    const char* unreadable[] = {"[sin(]", "=5", "((x", "x)", "1,(2", "1,,2", "<x"};
    for (const char* typed : unreadable) {
        // Starting from an expression shows that unreadable input replaces the old value instead
        // of leaving it in place.
        MMathObject holder = expressionHolder("x");
        holder.setFromText(typed);
        ASSERT_EQ(holder.kind(), MathFancyText) << typed;
        const MFancyText* fancy = holder.payloadAs<MFancyText>();
        ASSERT_NE(fancy, nullptr);
        EXPECT_TRUE(fancy->isHighlight()) << typed;
        // The input is kept letter for letter, brackets included: "[sin(]" comes back as "[sin(]",
        // so a user can go on editing what was typed.
        EXPECT_EQ(holder.text(), typed);
        EXPECT_EQ(holder.typedText(), typed);
        EXPECT_TRUE(holder.isTextual());
        EXPECT_FALSE(holder.containsMath());
        expectDefaultStyle(holder);
    }

    // A user's text goes into HTML escaped.
    MMathObject markup;
    // The open parenthesis makes this unreadable, so it becomes highlighted text. Each of <, > and
    // & has to reach the page as an entity and not as a tag.
    markup.setFromText("<b>&(");
    ASSERT_EQ(markup.kind(), MathFancyText);
    EXPECT_EQ(markup.delimitedMarkup(MarkupLatex),
              "<span style=\"text-decoration:underline;color:" + colorToCssText(2799100) + "\">&lt;b&gt;&amp;(</span>");

    // The holder's own text read back into it.
    MMathObject own("[x+1]");
    // The argument is the very string this call replaces, so its text has to be read or copied
    // before the old payload goes.
    own.setFromText(*own.textPayload());
    EXPECT_EQ(own.kind(), MathExpression);
}

TEST(MathObjectTypedTextTest, FunctionsToGraph)
{
    // One variable decides the result. y makes a function of y, and another single letter such as
    // t counts as a function of x, as does a constant like 7. In e^x+pi the e and the pi are
    // constants, so x is the one variable. Two or more variables are refused.
    const struct
    {
        const char* typed;
        bool ok;
        int orientation;
    } cases[] = {
        {"x^2+1", true, MMathObject::kFunctionOfX},
        {"7", true, MMathObject::kFunctionOfX},
        {"e^x+pi", true, MMathObject::kFunctionOfX},
        {"y^2", true, MMathObject::kFunctionOfY},
        {"2t", true, MMathObject::kFunctionOfX},
        {"xy", false, -1},
        {"x+y+z", false, -1},
    };
    for (const auto& c : cases) {
        MMathObject holder;
        holder.setFromText(c.typed);
        ASSERT_EQ(holder.kind(), MathExpression) << c.typed;
        MExpression function;
        // Set to a value outside the orientations, so that the refused rows can show that nothing
        // was written to it.
        int orientation = -1;
        CString message;
        EXPECT_EQ(holder.toGraphFunction(function, orientation, &message), c.ok) << c.typed;
        EXPECT_EQ(orientation, c.orientation) << c.typed;
        if (c.ok) {
            EXPECT_TRUE(MExpression::isSameTree(function, *holder.expressionPayload())) << c.typed;
            EXPECT_EQ(message, "");
        } else {
            EXPECT_EQ(message, "Too many variables") << c.typed;
        }
    }

    MExpression function;
    int orientation = -1;
    CString message = "untouched";
    // A holder that is not an expression is refused without a message, so the caller's string
    // keeps its old content. The call after it shows that the message pointer may be null.
    EXPECT_FALSE(MMathObject("x").toGraphFunction(function, orientation, &message));
    EXPECT_EQ(message, "untouched");
    EXPECT_FALSE(expressionHolder("xy").toGraphFunction(function, orientation, nullptr));
}

// --- Archive ----------------------------------------------------------------------

TEST(MathObjectArchiveTest, GoldenRecord)
{
    // Numbers are stored with the lowest byte first: 0x2C, 0x01 is 0x012C, or 300, and 0xBC, 0x02
    // is 700. The text is led by its length. A change in these bytes would make records already
    // stored unreadable.
    const QByteArray expected = bytesOf({
        0x03, 0x00, 0x00, 0x00, 0xFC, 0x01, 0x00, 0x00, // schema 3, kind 508
        0x02, 'h', 'i',                                 // the text
        0x2C, 0x01, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, // size 300, colour 255
        0xBC, 0x02, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, // weight 700, italic
        0x00, 0x00, 0x00, 0x00,                         // underline
    });
    EXPECT_BYTES_EQ(stored(styled("hi", 300, 255, 700, 1, 0)), expected);
    // An empty holder writes no payload at all: schema 3, kind 8 and five style numbers, 28 bytes
    // together. The 0x90, 1 in them is the normal weight of 400.
    EXPECT_BYTES_EQ(stored(MMathObject()),
                    bytesOf({3, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x90, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(MathObjectArchiveTest, RoundTrips)
{
    MMathObject compared = expressionHolder("x+x");
    // The comparison leaves a comparison copy in this holder, so one of the records below carries
    // a copy and the others do not.
    ASSERT_TRUE(compared == expressionHolder("2x"));
    MMathObject styledExpression = expressionHolder("sqrt(x)/3");
    styledExpression.setFontSize(360);
    styledExpression.setColor(0xFF);
    MMathObject highlighted;
    // An unbalanced parenthesis makes this a highlighted text, which adds a formatted item to the
    // cases.
    highlighted.setFromText("[x+)]");
    const MMathObject cases[] = {MMathObject(),        MMathObject(""),  styled("x_n", 250, 0x123456, 401, 0, 1),
                                 expressionHolder("y"), compared,         styledExpression,
                                 highlighted};
    for (const MMathObject& original : cases) {
        MMathObject copy("previous");
        ASSERT_TRUE(load(stored(original), copy));
        EXPECT_EQ(copy.kind(), original.kind());
        EXPECT_EQ(copy.text(), original.text());
        // The presence of the comparison copy is part of the record, so it has to survive loading
        // both ways.
        EXPECT_EQ(copy.comparisonCopy() != nullptr, original.comparisonCopy() != nullptr);
        if (original.expressionPayload()) {
            EXPECT_TRUE(MExpression::isSameTree(*copy.expressionPayload(), *original.expressionPayload()));
        }
        EXPECT_BYTES_EQ(stored(copy), stored(original));
    }
}

TEST(MathObjectArchiveTest, OlderSchemasCarryLessStyle)
{
    MMathObject schema1 = styled("old", 300, 255, 700, 1, 1);
    // A schema 1 record ends right after the value. The target starts with a full style, and
    // loading must reset all of it instead of keeping what the record does not mention.
    ASSERT_TRUE(load(bytesOf({1, 0, 0, 0, 0xFC, 1, 0, 0, 1, 'a'}), schema1));
    EXPECT_EQ(schema1.text(), "a");
    expectDefaultStyle(schema1);

    MMathObject schema2 = styled("old", 300, 255, 700, 1, 1);
    // Schema 2 adds size and colour, 300 and 255 here. Weight, italic and underline are not in the
    // record and fall back to their defaults, not to the values the target had.
    ASSERT_TRUE(load(bytesOf({2, 0, 0, 0, 0xFC, 1, 0, 0, 1, 'a', 0x2C, 1, 0, 0, 0xFF, 0, 0, 0}), schema2));
    EXPECT_EQ(schema2.fontSize(), 300);
    EXPECT_EQ(schema2.color(), 255);
    EXPECT_EQ(schema2.fontWeight(), MMathObject::kNormalWeight);
    EXPECT_EQ(schema2.italic(), 0);
    EXPECT_EQ(schema2.underline(), 0);
}

TEST(MathObjectArchiveTest, UnknownKindsKeepTheirCode)
{
    // 0x0F, 0x27 is 0x270F, or 9999, a kind the holder does not know. It is followed directly by
    // the five style numbers, as in the record of an empty holder.
    const QByteArray bytes = bytesOf({3, 0, 0, 0, 0x0F, 0x27, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x90, 1, 0, 0, 0, 0, 0, 0, 0, 0,
                                      0, 0});
    MMathObject holder;
    ASSERT_TRUE(load(bytes, holder));
    EXPECT_EQ(holder.kind(), 9999);
    EXPECT_EQ(holder.payload(), nullptr);
    EXPECT_EQ(holder.text(), "ILLEGAL MMATHOBJECT (55.3)");
    EXPECT_EQ(holder.hash(), 99);
    EXPECT_FALSE(holder == holder);
    // The unknown code is kept and written back, so loading and storing such a record does not
    // change it. In all other respects the holder behaves like an empty one.
    EXPECT_BYTES_EQ(stored(holder), bytes);
}

TEST(MathObjectArchiveTest, RefusesNewerSchemasAndDamagedRecords)
{
    // Kinds with a payload record cannot be read from a record holding none.
    for (int kind : {int(MathGraph), int(MathLineGraph), int(MathShape)}) {
        QByteArray bytes = stored(MMathObject());
        // Bytes 4 and 5 hold the low part of the kind. For the kind 1208, or 0x04B8, they become
        // 0xB8 and 0x04. The reader then looks for a picture where the record has just 20 bytes of
        // style.
        bytes[4] = char(kind & 0xFF);
        bytes[5] = char(kind >> 8);
        MMathObject holder = styled("kept", 300, 0, 400, 0, 0);
        EXPECT_THROW(load(bytes, holder), MArchiveException) << kind;
        EXPECT_EQ(holder.text(), "kept");
        EXPECT_EQ(holder.fontSize(), 300);
    }

    MMathObject holder("kept");
    // Schema 4 is one above the current 3. It gets an exception type of its own, so a caller can
    // tell a newer record from a damaged one.
    EXPECT_THROW(load(bytesOf({4, 0, 0, 0, 0xFC, 1, 0, 0, 1, 'a'}), holder), MLoadingFutureVersionException);
    EXPECT_EQ(holder.text(), "kept");

    // A record cut short leaves the holder as it was.
    EXPECT_THROW(load(bytesOf({3, 0, 0, 0, 0xFC, 1, 0, 0, 5, 'a'}), holder), MArchiveEndOfData);
    EXPECT_EQ(holder.kind(), MathText);
    EXPECT_EQ(holder.text(), "kept");
    QByteArray tuple = stored(MMathObject(MOrderedNTuple(MExpression("1"), MExpression("2"), MExpression("3"))));
    // Dropping 24 bytes removes the 20 of style and the last four of the tuple. The failure comes
    // late, when part of the item has been read, and the old text must still be there.
    tuple.chop(24);
    EXPECT_THROW(load(tuple, holder), MArchiveEndOfData);
    EXPECT_EQ(holder.text(), "kept");
}

// --- Drawing ----------------------------------------------------------------------

MExtent measuredHolder(MMathObject& holder)
{
    MExtent extent;
    return holder.measure(extent, nullptr);
}

TEST(MathObjectDrawTest, MeasuresWhatItDraws)
{
    MMathObject cases[] = {MMathObject("Text"), styled("Text", -300, 0, 700, 1, 1), MMathObject()};
    for (MMathObject& holder : cases) {
        QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        MDrawContext context(&image);
        context.setZoom(0, 1);
        IntPoint position(100, -1000);
        MExtent drawn;
        // Drawing moves x on by the drawn width and leaves y alone. The empty holder draws nothing
        // and has an empty extent, so for it x stays at 100.
        holder.draw(drawn, context, position, 0);
        EXPECT_EQ(drawn, measuredHolder(holder)) << holder.text().c_str();
        EXPECT_EQ(position.x, 100 + drawn.width());
        EXPECT_EQ(position.y, -1000);
    }
    EXPECT_EQ(measuredHolder(cases[2]), MExtent());

    MMathObject plain("Text");
    MMathObject large = styled("Text", -480, 0, 400, 0, 0);
    // 240 is the default size, so this differs from the plain holder in weight alone: the height
    // stays the same and the width changes.
    MMathObject bold = styled("Text", 240, 0, 700, 0, 0);
    EXPECT_GT(measuredHolder(large).height(), measuredHolder(plain).height());
    EXPECT_GT(measuredHolder(large).width(), measuredHolder(plain).width());
    EXPECT_EQ(measuredHolder(bold).height(), measuredHolder(plain).height());
    EXPECT_NE(measuredHolder(bold).width(), measuredHolder(plain).width());

    MDrawContext context;
    context.setZoom(0, 1);
    MExtent inContext;
    // Measuring through a context at zoom 1 must agree with measuring without one.
    EXPECT_EQ(plain.measure(inContext, &context), measuredHolder(plain));
}

TEST(MathObjectDrawTest, ExpressionsDrawInTheHolderFont)
{
    MMathObject plain = expressionHolder("x^2+1");
    MMathObject large = expressionHolder("x^2+1");
    // The default size is 240, so this doubles the letters. The sign is dropped, which is why the
    // holder set to 480 below measures the same.
    large.setFontSize(-480);
    EXPECT_GT(measuredHolder(large).height(), measuredHolder(plain).height());
    EXPECT_GT(measuredHolder(large).width(), measuredHolder(plain).width());

    // A restyled holder is measured afresh, not from the layout it kept.
    const MExtent before = measuredHolder(plain);
    plain.setFontSize(480);
    EXPECT_EQ(measuredHolder(plain), measuredHolder(large));
    // Size 0 means the default again, so the first extent has to come back.
    plain.setFontSize(0);
    EXPECT_EQ(measuredHolder(plain), before);
}

TEST(MathObjectDrawTest, SplitsTextAtAWidth)
{
    MMathObject run = styled("alpha beta gamma delta", 0, 0x0000FF, 700, 0, 0);
    const int wholeWidth = measuredHolder(run).width();
    MDrawContext context;
    context.setZoom(0, 1);
    // The run is bold, so the limit has to be measured in the bold face. This is a copy of the
    // shared font, and changing its weight does not affect other users.
    QFont bold = cachedTimesFont();
    bold.setWeight(QFont::Bold);
    const int twoWords = context.measureText(bold, "alpha beta").width();

    std::unique_ptr<MMathObject> first;
    std::unique_ptr<MMathObject> rest;
    // The limit leaves one unit more than "alpha beta" needs, which is too little for a third
    // word. The space at the break belongs to neither part, and both parts keep the style of the
    // run.
    ASSERT_TRUE(run.splitAtWidth(twoWords + 1, first, rest, false));
    ASSERT_TRUE(first && rest);
    EXPECT_EQ(first->text(), "alpha beta");
    EXPECT_EQ(rest->text(), "gamma delta");
    EXPECT_EQ(first->fontWeight(), 700);
    EXPECT_EQ(rest->color(), 0x0000FF);
    EXPECT_LE(measuredHolder(*first).width(), twoWords + 1);

    // Narrow enough already: the whole holder comes back.
    ASSERT_TRUE(run.splitAtWidth(wholeWidth + 1, first, rest, false));
    EXPECT_EQ(first->text(), run.text());
    EXPECT_EQ(rest, nullptr);

    // A first word wider than the limit: kept whole only with the word flag.
    EXPECT_FALSE(run.splitAtWidth(1, first, rest, false));
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(rest, nullptr);
    // With the word flag the first word is returned although it is too wide. A loop that lays out
    // lines therefore still gets on when a column is narrower than a word.
    ASSERT_TRUE(run.splitAtWidth(1, first, rest, true));
    EXPECT_EQ(first->text(), "alpha");
    EXPECT_EQ(rest->text(), "beta gamma delta");

    // A line feed breaks too, and a break at the very end leaves no rest.
    MMathObject lines("one\ntwo ");
    const int oneWidth = context.measureText(cachedTimesFont(), "one").width();
    ASSERT_TRUE(lines.splitAtWidth(oneWidth + 1, first, rest, false));
    EXPECT_EQ(first->text(), "one");
    EXPECT_EQ(rest->text(), "two ");
    // One unit less than the full width forces a break, and the last place for one is the space at
    // the end. Nothing follows it, so the rest is null and not an empty holder.
    ASSERT_TRUE(lines.splitAtWidth(measuredHolder(lines).width() - 1, first, rest, false));
    EXPECT_EQ(first->text(), "one\ntwo");
    EXPECT_EQ(rest, nullptr);

    MMathObject expression = expressionHolder("x^2+1");
    // An expression has no places to break, so even the word flag does not help and no part is
    // returned.
    EXPECT_FALSE(expression.splitAtWidth(1, first, rest, true));
    EXPECT_EQ(first, nullptr);
}

// The share of drawn pixels whose colour is mostly `channel` (0 red, 1 green, 2 blue).
double shareOfChannel(const QImage& image, int channel)
{
    int drawn = 0;
    int matching = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Pixels less than about half opaque are mostly soft edges of the letters, whose
            // colour says little, so they are not counted.
            if (c.alpha() < 128)
                continue;
            ++drawn;
            const int values[] = {c.red(), c.green(), c.blue()};
            // The remainders pick the two other channels: for blue, channel 2, they are 3 % 3 = 0
            // and 4 % 3 = 1. A pixel counts when its own channel is above 100 and both others are
            // below.
            matching += values[channel] > 100 && values[(channel + 1) % 3] < 100 && values[(channel + 2) % 3] < 100;
        }
    }
    // An image with nothing drawn gives 0 and avoids a division by zero. A missing drawing thus
    // fails the tests that ask for more than half.
    return drawn == 0 ? 0.0 : double(matching) / drawn;
}

QImage rendered(MMathObject& holder, int penColour)
{
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    MDrawContext context(&image);
    // The first argument is the pen colour of the caller. Zero stands for no choice, and then the
    // holder's own colour is used.
    context.setZoom(penColour, 1);
    IntPoint position(100, -1000);
    MExtent extent;
    holder.draw(extent, context, position, 0);
    return image;
}

TEST(MathObjectDrawTest, OwnColourUnlessTheCallerChoseOne)
{
    // Colours keep red in the lowest byte, so 0x0000FF is red and 0xFF0000 is blue. Large bold
    // letters have broad strokes, which leaves enough full-coloured pixels to count.
    MMathObject red = styled("MMM", 480, 0x0000FF, 700, 0, 0);
    EXPECT_GT(shareOfChannel(rendered(red, 0), 0), 0.5);
    // A caller's blue pen wins over the holder's red.
    EXPECT_GT(shareOfChannel(rendered(red, 0xFF0000), 2), 0.5);
    EXPECT_EQ(shareOfChannel(rendered(red, 0xFF0000), 0), 0.0);
}

// --- Items of the display classes -----------------------------------------------------

MSolutionSet solutions(std::initializer_list<const char*> values)
{
    MSolutionSet set;
    // The kind is set even when no values follow, so an empty list gives a finite set without
    // members and not a set of another kind.
    set.setKind(MSolutionSet::FiniteList);
    for (const char* value : values)
        set.addSolution(MExpression(value));
    return set;
}

MVerticalList expressionLines(std::initializer_list<const char*> typed)
{
    MVerticalList list;
    for (const char* line : typed)
        list.appendItemLine(MMathObject(MExpression(line)));
    return list;
}

MOrderedPair pair(const char* x, const char* y)
{
    return MOrderedPair(MExpression(x), MExpression(y));
}

MOrderedNTuple triple(const char* a, const char* b, const char* c)
{
    return MOrderedNTuple(MExpression(a), MExpression(b), MExpression(c));
}

// One display item with the answers its holder must give. The text, typed form and hash mostly
// come from the item itself, so a row checks that the holder passes them on and not what they are.
struct ItemRow {
    const char* label;
    MMathObject holder;
    MMathObject same;      // an equal item made on its own
    MMathObject different; // an item of the same kind that differs
    int kind;
    CString text;
    CString typed;
    int hash;
    bool textual;
    bool math;
};

std::vector<ItemRow> itemRows()
{
    // The items are made as separate objects and the holders get copies, so expected answers come
    // from an object other than the holder's payload.
    const MInequality less("x<3");
    const MSolutionSet set = solutions({"2", "9"});
    const MCompoundInequality either("x < 1 or x > 5");
    const MOrderedPair point = pair("3", "-2");
    const MVerticalList list = expressionLines({"x+4", "2"});
    // The partner that must differ has the same words, style, size and font and just another
    // colour, 255 instead of 0. Unlike plain text, formatted text includes its look in the
    // comparison.
    const MFancyText fancy("Area", MFancyText::StyleBold, 14, "Arial", 0);
    const MOrderedNTuple tuple = triple("1", "x", "7");
    return {
        {"inequality", MMathObject(less), MMathObject(MInequality("x < 3")), MMathObject(MInequality("x<=3")),
         MathInequality, less.plainText(), MInequality(less).typedText(), less.hash(), true, true},
        {"solution set", MMathObject(set), MMathObject(solutions({"9", "2"})), MMathObject(solutions({"2"})),
         MathSolutionSet, set.plainText(), set.typedText(), set.hash(), true, true},
        // "and" and "or" of the same parts are different answers.
        {"compound", MMathObject(either), MMathObject(MCompoundInequality("x<1 or x>5")),
         MMathObject(MCompoundInequality("x < 1 and x > 5")), MathCompoundInequality, either.plainText(),
         either.typedText(), either.hash(), true, true},
        {"pair", MMathObject(point), MMathObject(pair("3", "-2")), MMathObject(pair("-2", "3")), MathOrderedPair,
         point.plainText(), point.typedText(), point.hash(), true, true},
        {"vertical list", MMathObject(list), MMathObject(expressionLines({"x+4", "2"})),
         MMathObject(expressionLines({"x+4"})), MathVerticalList, "(VERTICAL LIST)", list.typedText(), list.hash(),
         list.isTextual(), true},
        {"fancy text", MMathObject(fancy), MMathObject(MFancyText("Area", 1, 14, "Arial", 0)),
         MMathObject(MFancyText("Area", 1, 14, "Arial", 255)), MathFancyText, "Area", "Area",
         CString("Area").simpleHash(), false, false},
        {"tuple", MMathObject(tuple), MMathObject(triple("1", "x", "7")), MMathObject(triple("1", "x", "8")),
         MathOrderedNTuple, tuple.plainText(), tuple.typedText(), tuple.hash(), true, true},
    };
}

TEST(MathObjectItemTest, EachKindForwardsToItsItem)
{
    for (const ItemRow& row : itemRows()) {
        SCOPED_TRACE(row.label);
        const MMathObject& holder = row.holder;
        EXPECT_EQ(holder.kind(), row.kind);
        ASSERT_NE(holder.payload(), nullptr);
        EXPECT_EQ(holder.text(), row.text);
        EXPECT_EQ(holder.typedText(), row.typed);
        EXPECT_EQ(holder.hash(), row.hash);
        EXPECT_EQ(holder.isTextual(), row.textual);
        EXPECT_EQ(holder.containsMath(), row.math);
        EXPECT_FALSE(holder.isInvalid());

        EXPECT_TRUE(holder == row.same);
        EXPECT_TRUE(row.same == holder);
        // Equal items must have equal hashes, also when they were typed differently, such as "x<3"
        // and "x < 3".
        EXPECT_EQ(holder.hash(), row.same.hash());
        EXPECT_TRUE(holder != row.different);
        EXPECT_FALSE(row.different == holder);
        // A text holder with the same words as the item is still another kind, so the two are not
        // equal. For the row "Area" the words match exactly.
        EXPECT_FALSE(holder == MMathObject(row.text));

        const MMathObject copy(holder);
        EXPECT_NE(copy.payload(), holder.payload());
        EXPECT_TRUE(copy == holder);
        MMathObject assigned("previous");
        // Assigning twice covers both cases: replacing a payload of another kind, and replacing
        // one of the same kind with other content.
        assigned = row.different;
        assigned = holder;
        EXPECT_TRUE(assigned == holder);

        MMathObject back("previous");
        ASSERT_TRUE(load(stored(holder), back));
        EXPECT_EQ(back.kind(), row.kind);
        EXPECT_TRUE(back == holder);
        EXPECT_BYTES_EQ(stored(back), stored(holder));
        std::unique_ptr<MMathObject> cloned(cloneAs(&holder));
        EXPECT_TRUE(*cloned == holder);
    }
}

TEST(MathObjectItemTest, QueriesReachTheItem)
{
    // The item passes the question on to its parts and takes the largest answer: 4 from the lines
    // x+4 and 2. Formatted text reports no number although "x 12" shows one, and the preset -1
    // stays.
    const struct
    {
        MMathObject holder;
        bool hasLargest;
        double largest;
    } rows[] = {
        {MMathObject(MInequality("x<3")), true, 3},
        {MMathObject(solutions({"2", "9"})), true, 9},
        {MMathObject(MCompoundInequality("1 < x <= 5")), true, 5},
        {MMathObject(pair("3", "-2")), true, 3},
        {MMathObject(expressionLines({"x+4", "2"})), true, 4},
        {MMathObject(triple("1", "x", "7")), true, 7},
        {MMathObject(MFancyText("x 12", 0, 12, "Times New Roman", 0)), false, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.holder.kind());
        EXPECT_FALSE(row.holder.containsCode(ExpressionRoot));
        double largest = -1;
        EXPECT_EQ(row.holder.maxNumericValue(largest), row.hasLargest);
        EXPECT_EQ(largest, row.largest);
        EXPECT_FALSE(row.holder.containsFigure());
    }

    // In each item the root sits inside one of its parts, so the search has to go down into sides,
    // coordinates, lines and set members.
    const MMathObject withRoots[] = {
        MMathObject(MInequality("x<sqrt(3)")),
        MMathObject(solutions({"2", "sqrt(5)"})),
        MMathObject(MCompoundInequality("1 < x <= sqrt(5)")),
        MMathObject(pair("3", "sqrt(2)")),
        MMathObject(expressionLines({"x+4", "sqrt(x)"})),
        MMathObject(triple("1", "sqrt(x)", "7")),
    };
    for (const MMathObject& holder : withRoots)
        EXPECT_TRUE(holder.containsCode(ExpressionRoot)) << holder.kind();

    // One part that does not parse is enough to make the whole item invalid, wherever it stands:
    // "((" is the third entry of the tuple and "sqrt(" the second line of the list.
    const MMathObject invalid[] = {
        MMathObject(MInequality(MExpression("sin("), RelationLess, MExpression("1"))),
        MMathObject(pair("sin(", "1")),
        MMathObject(triple("1", "2", "((")),
        MMathObject(expressionLines({"x", "sqrt("})),
    };
    for (const MMathObject& holder : invalid)
        EXPECT_TRUE(holder.isInvalid()) << holder.kind();
}

// The code is a node kind or a variable code: an expression item passes it
// on to its nodes, its terms' subscripts and its payloads, where a vector
// variable answers for its letter.
TEST(MathObjectItemTest, ExpressionItemsFindNodeKindsAndVariableCodes)
{
    const MExpression vectorV = MExpression::vectorVariable('v');
    // The rows that expect false keep the search honest: another letter is not found in the same
    // vector, and plain text is not searched although it shows both a root and a v.
    const struct
    {
        const char* label;
        MMathObject holder;
        int code;
        bool contains;
    } rows[] = {
        {"root node", expressionHolder("x+sqrt(2)"), ExpressionRoot, true},
        {"no root", expressionHolder("x+2"), ExpressionRoot, false},
        {"root in a subscript", expressionHolder("x_[sqrt(2)]"), ExpressionRoot, true},
        {"root in an integral", MMathObject(MExpression(MIntegral(MExpression("sqrt(x)")))), ExpressionRoot, true},
        {"integral node", MMathObject(MExpression(MIntegral(MExpression("x")))), ExpressionIntegral, true},
        {"vector letter", MMathObject(vectorV), 'v', true},
        {"other letter", MMathObject(vectorV), 'w', false},
        {"vector letter in a product", MMathObject(MExpression(2) * vectorV), 'v', true},
        {"vector letter in an equation", MMathObject(MEquation(vectorV, MExpression(1))), 'v', true},
        {"text", MMathObject("sqrt(2) v"), 'v', false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.holder.containsCode(row.code), row.contains) << row.label;
}

TEST(MathObjectItemTest, ChildrenAreTheItemsOwn)
{
    const MMathObject inequality(MInequality("x<3"));
    // The holder has no children of its own and returns what its item returns: two for the sides
    // of an inequality, three for a triple.
    EXPECT_EQ(inequality.children(), static_cast<const MInequality*>(inequality.payload())->children());
    EXPECT_EQ(inequality.children().size(), 2);
    const MMathObject tuple(triple("1", "x", "7"));
    EXPECT_EQ(tuple.children().size(), 3);
    EXPECT_EQ(tuple.children(), tuple.payloadAs<MOrderedNTuple>()->children());
    EXPECT_TRUE(MMathObject(MFancyText::makeHighlight("x")).children().isEmpty());
}

TEST(MathObjectItemTest, FormattedText)
{
    MMathObject holder(MFancyText("Area", MFancyText::StyleItalic, 12, "Times New Roman", 0));
    EXPECT_TRUE(holder.textEquals("Area", true));
    EXPECT_FALSE(holder.textEquals("AREA", true));
    EXPECT_TRUE(holder.textEquals("AREA", false));
    EXPECT_FALSE(holder.textEquals("Are", false));
    EXPECT_TRUE(MMathObject(MFancyText::makeHighlight("x")).isTextual());

    // Formatted text has no markup of its own, only its span, inside the
    // holder's own span when the holder is styled.
    const CString own = "<span style=\"font-style:italic\">Area</span>";
    EXPECT_TRUE(holder.supportsMarkup(MarkupAsciiMath));
    EXPECT_EQ(holder.delimitedMarkup(MarkupAsciiMath), own);
    EXPECT_EQ(holder.markup(MarkupLatex), "");
    // A colour on the holder adds an outer span and leaves the inner one for italic as it was. The
    // item's own colour is not changed by this.
    holder.setColor(0x00FF00);
    EXPECT_EQ(holder.delimitedMarkup(MarkupLatex), "<span style=\"color:#0F0\">" + own + "</span>");
    // Letters in the Symbol font show other signs than their codes suggest, so their text would
    // read wrongly as markup and the format is refused.
    EXPECT_FALSE(MMathObject(MFancyText("p", 0, 12, "Symbol", 0)).supportsMarkup(MarkupLatex));

    // It draws in its own font whatever the holder's style.
    MExtent ownExtent;
    // A copy of the item is measured with no holder around it, in its own font of 12 points. Size
    // 600 on the holder must give the same extent.
    MFancyText(*holder.payloadAs<MFancyText>()).measure(ownExtent);
    holder.setFontSize(600);
    EXPECT_EQ(measuredHolder(holder), ownExtent);

    holder.markAsAnswer();
    // Formatted text takes the answer colour into its own colour, which is the one it draws with.
    // Plain text, by contrast, keeps colour 0 when it is marked.
    EXPECT_EQ(holder.payloadAs<MFancyText>()->color(), 255);
    MMathObject text("plain");
    text.markAsAnswer();
    EXPECT_EQ(text.color(), 0);
}

TEST(MathObjectItemTest, VerticalListsTakeTheHolderStyle)
{
    // The holder takes over this list, and the pointer is kept just to look at it from outside. It
    // is valid as long as the holder keeps this payload.
    auto* list = new MVerticalList(expressionLines({"x", "y"}));
    MMathObject holder(list);
    EXPECT_EQ(holder.payload(), list);
    holder.setColor(0x00FF00);
    // A colour given to the holder goes on to the brackets of the list at once. Marking as an
    // answer then replaces it with the list's own answer colour.
    EXPECT_EQ(list->bracketColor(), 0x00FF00);
    holder.markAsAnswer();
    EXPECT_EQ(list->bracketColor(), MVerticalList::kAnswerColor);
    EXPECT_EQ(holder.children(), list->children());
    MExtent listExtent;
    list->measure(listExtent);
    EXPECT_EQ(measuredHolder(holder), listExtent);

    // Words for pictures come from the lines.
    MVerticalList described;
    described.appendItemLine(MMathObject("one"));
    described.appendItemLine(MMathObject(""));
    described.appendItemLine(MMathObject("two"));
    const CString first = described.line(0).describe(MarkupShorter);
    // An empty description would make the next comparison weak, so the test stops here if there is
    // none.
    ASSERT_FALSE(first.isEmpty());
    // The line without text is left out altogether. The two others are joined by a single pair of
    // spaces, not by one pair for each line passed.
    EXPECT_EQ(MMathObject(described).pictureText(MarkupShorter),
              first + "  " + described.line(2).describe(MarkupShorter));
    EXPECT_EQ(MMathObject(MFancyText::makeHighlight("x")).pictureText(MarkupShorter), "");

    // The cast picks the constructor for vertical lists. The holder then has that kind but no
    // payload, so the queries must cope with a null pointer.
    MMathObject empty(static_cast<MVerticalList*>(nullptr));
    EXPECT_EQ(empty.kind(), MathVerticalList);
    EXPECT_EQ(empty.payload(), nullptr);
    EXPECT_FALSE(empty.containsMath());
    MMathObject back;
    ASSERT_TRUE(load(stored(empty), back));
    EXPECT_EQ(back.kind(), MathVerticalList);
    // A missing list is still written in a form the reader accepts. After loading the holder has a
    // real list object, so null does not survive the round trip.
    EXPECT_NE(back.payload(), nullptr);
}

TEST(MathObjectItemTest, SolutionSetsHaveMarkupOnlyAsFiniteLists)
{
    const MSolutionSet listed = solutions({"2", "-1/2"});
    EXPECT_EQ(MMathObject(listed).markup(MarkupLatex), listed.markup(MarkupLatex));
    EXPECT_FALSE(listed.markup(MarkupLatex).isEmpty());

    // A set of all real numbers is no list of values, so it has no markup. A finite list without
    // members has none either and contains no mathematics, yet it still counts as textual.
    MSolutionSet all;
    all.setKind(MSolutionSet::AllReals);
    EXPECT_EQ(MMathObject(all).markup(MarkupLatex), "");
    const MSolutionSet none = solutions({});
    EXPECT_EQ(MMathObject(none).markup(MarkupLatex), "");
    EXPECT_FALSE(MMathObject(none).containsMath());
    EXPECT_TRUE(MMathObject(none).isTextual());
}

TEST(MathObjectItemTest, ItemsDrawInTheHolderFont)
{
    MInequality inequality("x<3");
    MMathObject holder(inequality);
    holder.setFontSize(480);
    QFont font = cachedTimesFont();
    // The holder's size of 480 is used as the pixel size of the font. The shared font itself stays
    // as it was, since this is a copy.
    font.setPixelSize(480);
    MDrawContext context;
    context.setZoom(0, 1);
    IntPoint origin;
    MExtent expected;
    // The item is asked directly, with a context that has no image, for the extent it has in this
    // font. The holder must come to the same result by itself.
    inequality.drawWithFont(expected, context, origin, font, 1);
    EXPECT_EQ(measuredHolder(holder), expected);
    MMathObject defaultSize(inequality);
    EXPECT_GT(expected.width(), measuredHolder(defaultSize).width());
}

TEST(MathObjectItemTest, LinesOfTextGoIntoARunOneStretchAtATime)
{
    MMathList run;
    MMathObject text = styled("a\n\nbc\n", 300, 0, 700, 0, 0);
    text.appendLinesTo(run);
    // Each line feed becomes an item of its own, and no empty item is made between two of them or
    // after the last, so the text gives five pieces.
    const char* expected[] = {"a", "\n", "\n", "bc", "\n"};
    ASSERT_EQ(run.itemCount(), 5);
    for (int i = 0; i < run.itemCount(); ++i) {
        EXPECT_EQ(run.itemAt(i)->kind(), MathText);
        EXPECT_EQ(run.itemAt(i)->text(), expected[i]);
        // The pieces of plain text come out in the default style, although the holder had size 300
        // and weight 700. Whoever needs the style must set it on the pieces.
        expectDefaultStyle(*run.itemAt(i));
    }

    MMathList fancyRun;
    MMathObject(MFancyText("one\ntwo", MFancyText::StyleBold, 14, "Arial", 255)).appendLinesTo(fancyRun);
    ASSERT_EQ(fancyRun.itemCount(), 3);
    // Formatted text is cut in the same way, but its pieces keep font, size and colour. The line
    // feed between them goes in as plain text.
    EXPECT_TRUE(fancyRun.itemAt(0)->payloadAs<MFancyText>()->equals(MFancyText("one", 1, 14, "Arial", 255)));
    EXPECT_EQ(fancyRun.itemAt(1)->kind(), MathText);
    EXPECT_TRUE(fancyRun.itemAt(2)->payloadAs<MFancyText>()->equals(MFancyText("two", 1, 14, "Arial", 255)));

    MMathList other;
    MMathObject(pair("1", "2")).appendLinesTo(other);
    // An item without lines goes into the run whole, as a single entry equal to the holder.
    ASSERT_EQ(other.itemCount(), 1);
    EXPECT_TRUE(*other.itemAt(0) == MMathObject(pair("1", "2")));
}

TEST(MathObjectItemTest, FormattedTextSplitsInItsOwnStyle)
{
    // A formatted text without words serves as a pattern: the source and both expected parts are
    // made from it, so they can differ in their words alone.
    const MFancyText style("", MFancyText::StyleBold, 20, "Arial", 255);
    MFancyText words = style;
    words.setText("alpha beta gamma");
    MMathObject holder(words);
    MDrawContext context;
    // The limit is measured in the item's own font, since formatted text ignores the holder's
    // style when it is laid out.
    const int twoWords = context.measureText(words.font(), QStringLiteral("alpha beta")).width();

    std::unique_ptr<MMathObject> first;
    std::unique_ptr<MMathObject> rest;
    ASSERT_TRUE(holder.splitAtWidth(twoWords + 1, first, rest, false));
    ASSERT_TRUE(first && rest);
    MFancyText expectedFirst = style;
    expectedFirst.setText("alpha beta");
    MFancyText expectedRest = style;
    expectedRest.setText("gamma");
    EXPECT_TRUE(first->payloadAs<MFancyText>()->equals(expectedFirst));
    EXPECT_TRUE(rest->payloadAs<MFancyText>()->equals(expectedRest));

    // Ten units are less than the first word needs. The call is refused without the word flag, and
    // with it gives "alpha" alone.
    EXPECT_FALSE(holder.splitAtWidth(10, first, rest, false));
    EXPECT_TRUE(holder.splitAtWidth(10, first, rest, true));
    EXPECT_EQ(first->text(), "alpha");
    EXPECT_EQ(rest->text(), "beta gamma");
}

TEST(MathObjectArchiveTest, FormattedTextGoldenRecord)
{
    // The kind 0x54, 0x04 is 0x0454, or 1108. The record holds two styles: the item's own, with
    // its underline and 12 points, and after it the holder's, which is all defaults here. Neither
    // is copied into the other.
    const QByteArray expected = bytesOf({
        0x03, 0x00, 0x00, 0x00, 0x54, 0x04, 0x00, 0x00, // schema 3, kind 1108
        0x01, 0x00, 0x00, 0x00, 0x02, 'h', 'i',         // formatted text: schema 1, text
        0x04, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x00, // underline, 12 points
        0x05, 'A', 'r', 'i', 'a', 'l',                  // family
        0xFF, 0x00, 0x00, 0x00,                         // red
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // size 0, colour 0
        0x90, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // weight 400, no italic
        0x00, 0x00, 0x00, 0x00,                         // no underline
    });
    const MMathObject holder(MFancyText("hi", MFancyText::StyleUnderline, 12, "Arial", 255));
    EXPECT_BYTES_EQ(stored(holder), expected);
    MMathObject back;
    // The bytes written by hand are loaded, not those just stored. Reader and writer are thus each
    // held to the format, and a matching mistake in both would not pass.
    ASSERT_TRUE(load(expected, back));
    EXPECT_TRUE(back == holder);
}

TEST(MathObjectTypedTextTest, RelationsPairsAndTuplesBecomeTheirKinds)
{
    // The outer brackets are optional here, and so are the parentheses around a list. The number
    // of entries decides between the kinds: two make a pair, three or more make a tuple.
    // Conditions joined by "and" or "or", like a chain such as 1 < x <= 5, make a compound
    // inequality.
    const struct
    {
        const char* typed;
        int kind;
    } rows[] = {
        {"y ~= 6.2", MathApproximation},
        {"[x < 5]", MathInequality},
        {"x >= -2", MathInequality},
        {"x <> 3", MathInequality},
        {"1 < x <= 5", MathCompoundInequality},
        {"[x < 1 or x > 5]", MathCompoundInequality},
        {"x > -1 and x < 4", MathCompoundInequality},
        {"2x + 1 = 5", MathEquation},
        {"3, -2", MathOrderedPair},
        {"[(3,-2)]", MathOrderedPair},
        {"(x+1, 2)", MathOrderedPair},
        {"(1, 2, 3)", MathOrderedNTuple},
        {"1,2,3,4", MathOrderedNTuple},
        {"[(a, sqrt(2), 3)]", MathOrderedNTuple},
    };
    for (const auto& row : rows) {
        MMathObject holder = styled("before", 300, 255, 700, 1, 1);
        holder.setFromText(row.typed);
        EXPECT_EQ(holder.kind(), row.kind) << row.typed;
        EXPECT_FALSE(holder.isInvalid()) << row.typed;
        expectDefaultStyle(holder);
    }

    // The same holder is filled again and again, so each call also has to replace an item of
    // another kind.
    MMathObject holder;
    holder.setFromText("[x < 1 or x > 5]");
    EXPECT_EQ(holder.payloadAs<MCompoundInequality>()->connective(), MCompoundInequality::ConnectiveOr);
    holder.setFromText("(3, -2)");
    EXPECT_TRUE(holder == MMathObject(pair("3", "-2")));
    holder.setFromText("1,2,3,4");
    EXPECT_EQ(holder.payloadAs<MOrderedNTuple>()->count(), 4);
    holder.setFromText("x <> 3");
    EXPECT_EQ(holder.payloadAs<MInequality>()->relation(), RelationNotEqual);

    // What a holder writes as typed text reads back as the same item.
    for (const ItemRow& row : itemRows()) {
        // These three are left out because their typed form does not lead back to an equal item.
        // The bold "Area", for one, types as its bare word, with no font or size in it.
        if (row.kind == MathFancyText || row.kind == MathVerticalList || row.kind == MathSolutionSet)
            continue;
        MMathObject retyped;
        retyped.setFromText(row.holder.typedText());
        EXPECT_TRUE(retyped == row.holder) << row.label << ": " << row.holder.typedText().c_str();
    }
}

TEST(MathObjectTypedTextTest, TuplesReadOnlyFromBalancedCommaLists)
{
    // Each entry breaks one condition: no comma at all, a parenthesis or bracket left open, or one
    // closed too often. In "(1)(2)," the first and last parentheses do not belong together, so
    // they cannot be taken off as the outer pair.
    const char* refused[] = {"1", "1,(2", "1,2)", "(1,2))", "[1,2", "1,sin(", "(1)(2),"};
    for (const char* compact : refused) {
        MMathObject holder("kept");
        // A refused list returns false and leaves the holder as it was, so a caller can go on and
        // try another reading of the same text.
        EXPECT_FALSE(holder.parseTuple(compact)) << compact;
        EXPECT_EQ(holder.kind(), MathText) << compact;
        EXPECT_EQ(holder.text(), "kept");
    }
    MMathObject holder;
    // Despite its name the method also makes pairs: two entries give an ordered pair and not a
    // tuple of two.
    ASSERT_TRUE(holder.parseTuple("(1,x^2)"));
    EXPECT_TRUE(holder == MMathObject(pair("1", "x^2")));
}

} // namespace
