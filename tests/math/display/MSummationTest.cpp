// Summations: reading typed text, expansion, text forms, markup, drawing,
// equality, hashing, validity and the archive record.

#include "math/display/MSummation.h"

#include "DisplayRecordSupport.h"

#include "DisplayTestSupport.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MEquation.h"
#include "math/display/MFancyText.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"

#include <QFont>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace displayrecords;

// Two samples that recur below: one with a finite integer range, which can be written out, and one
// without an upper limit, which cannot.
constexpr const char* kSquares = "[sum from [k = 1] to [5] of [k^2]]";
constexpr const char* kGeometric = "[sum from [ n = 0 ] to [ infinity ] of [ x^n ]]";

// Returns a std::string so that the text outlives the local CString that toText fills.
std::string plainOf(const MExpression& e)
{
    CString text;
    return e.toText(text).c_str();
}

// The values of the summands of a written-out sum, in order.
std::vector<double> termValues(const MExpression& sum)
{
    std::vector<double> values;
    // A range with a single step expands to the bare summand and not to a sum, so that case yields
    // a list with one value.
    if (sum.kind() != ExpressionSum) {
        values.push_back(valueOf(sum));
        return values;
    }
    for (const MExpression* child : sum.childArray())
        values.push_back(valueOf(*child));
    return values;
}

// Builds a summation from its parts without the typed-text reader. The index is a whole equation
// such as k = 1, which carries both the variable and the start value.
MSummation summationOf(const char* index, const char* upper, const char* summand)
{
    return MSummation(MEquation(index), MExpression(upper), MExpression(summand));
}

// --- Reading ---------------------------------------------------------------------------------

TEST(MSummationTest, ReadsTheTypedForms)
{
    struct Case
    {
        const char* text;
        bool complete;
    };
    // The outer brackets, the leading "The", upper or lower case and the space in "the sum" may
    // vary. The words from, to and of and the bracket around each value are required. Nested
    // brackets such as [[1/k]] belong to the value.
    const Case cases[] = {
        {kSquares, true},
        {"The Sum from [k = 1] to [5] of [k^2]", true},
        {"  [thesum FROM [k=1] TO [5] OF [k^2]]  ", true},
        {"sum from [k = 1] to [n] of [[1/k]]", true},
        {"sum over [k = 1] to [5] of [k^2]", false}, // no "from"
        {"[sum from [k = 1] to [5]]", false},         // no "of"
        {"[product from [k = 1] to [5] of [k]]", false},
        {"sum from k = 1 to 5 of k", false},          // values must be bracketed
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MSummation(c.text).isComplete(), c.complete) << c.text;
}

TEST(MSummationTest, ReadsItsParts)
{
    const MSummation summation(kGeometric);
    ASSERT_TRUE(summation.isComplete());
    // The sample has spaces inside its brackets, but the parts come out without them.
    EXPECT_EQ(plainOf(summation.index()->left), "n");
    EXPECT_EQ(plainOf(summation.index()->right), "0");
    EXPECT_TRUE(*summation.summand() == MExpression("x^n"));
    EXPECT_TRUE(summation.upperBound()->containsKind(ExpressionTerm));
    EXPECT_TRUE(summation.isValid());
    // The summation is complete and valid, yet infinity is not an integer end, so there is no
    // range to expand.
    EXPECT_FALSE(summation.hasIntegerRange());
    // Parts that are not mathematics make a complete but invalid summation.
    const MSummation broken("[sum from [k = 1] to [5] of [)x(]]");
    EXPECT_TRUE(broken.isComplete());
    EXPECT_FALSE(broken.isValid());
}

TEST(MSummationTest, TypedTextReadsBack)
{
    for (const char* text : {kSquares, kGeometric, "[sum from [j = 2] to [2n + 1] of [(j - 1)/(j + 1)]]"}) {
        MSummation summation(text);
        const CString typed = summation.typedText();
        EXPECT_TRUE(typed.startsWith("[sum from [")) << typed.c_str();
        // The typed text need not repeat the input's spacing, but reading it again must give an
        // equal summation. The plain text is the same string without the outer brackets.
        EXPECT_TRUE(MSummation(typed).equals(summation)) << typed.c_str();
        EXPECT_EQ(CString("[") + summation.plainText() + "]", typed);
    }
}

// --- Incomplete summations --------------------------------------------------------------------

TEST(MSummationTest, IncompleteSummationFailsSafely)
{
    MSummation incomplete;
    EXPECT_FALSE(incomplete.isComplete());
    EXPECT_FALSE(incomplete.isValid());
    EXPECT_EQ(incomplete.typedText(), "[Invalid Summation]");
    EXPECT_EQ(incomplete.plainText(), "Invalid Summation");
    EXPECT_EQ(incomplete.hash(), 0);
    EXPECT_FALSE(incomplete.supportsMarkup(MarkupLatex));
    EXPECT_TRUE(incomplete.children().isEmpty());
    double value = 7.0;
    EXPECT_FALSE(incomplete.maxNumericValue(value));
    // The output starts as x, so the check after the failed call shows that expand leaves it
    // alone.
    MExpression out("x");
    EXPECT_FALSE(incomplete.expand(out, 0, false));
    EXPECT_EQ(plainOf(out), "x");
}

TEST(MSummationTest, EqualityNeedsAllThreeParts)
{
    const MSummation squares(kSquares);
    EXPECT_TRUE(squares.equals(MSummation(kSquares)));
    // Each of these four changes one thing: the upper bound, the start value, the index variable
    // or the summand.
    EXPECT_FALSE(squares.equals(summationOf("k = 1", "6", "k^2")));
    EXPECT_FALSE(squares.equals(summationOf("k = 0", "5", "k^2")));
    EXPECT_FALSE(squares.equals(summationOf("j = 1", "5", "k^2")));
    EXPECT_FALSE(squares.equals(summationOf("k = 1", "5", "k^3")));
    // An incomplete summation is like another incomplete one and nothing
    // else: it must not match every answer.
    EXPECT_TRUE(MSummation().equals(MSummation("nonsense")));
    EXPECT_FALSE(MSummation().equals(squares));
    EXPECT_FALSE(squares.equals(MSummation()));
}

TEST(MSummationTest, HashFollowsEquality)
{
    const MSummation squares(kSquares);
    // Equal summations must hash alike. The rest checks that the upper bound, the summand and the
    // start value all enter the hash; 0 is what an incomplete summation gives.
    EXPECT_EQ(squares.hash(), MSummation(kSquares).hash());
    EXPECT_NE(squares.hash(), 0);
    EXPECT_NE(squares.hash(), summationOf("k = 1", "6", "k^2").hash());
    EXPECT_NE(squares.hash(), summationOf("k = 1", "5", "k^3").hash());
    EXPECT_NE(squares.hash(), summationOf("k = 2", "5", "k^2").hash());
}

TEST(MSummationTest, CopiesAreIndependent)
{
    MSummation original(kSquares);
    MSummation copy(original);
    // Changing the original after copying would show up in the copy if the two shared their parts.
    original.setUpperBound(MExpression(9));
    EXPECT_FALSE(copy.equals(original));
    EXPECT_TRUE(copy.equals(MSummation(kSquares)));

    // Assigning an incomplete summation must clear the parts the copy held, and assigning a
    // complete one must fill them again.
    copy.assign(MSummation());
    EXPECT_FALSE(copy.isComplete());
    copy = original;
    EXPECT_TRUE(copy.equals(original));
    copy.setIndex(MEquation("k = 2"));
    EXPECT_FALSE(copy.equals(original));
}

TEST(MSummationTest, QueriesReachEveryPart)
{
    const MSummation summation("[sum from [k = 1] to [12] of [sqrt(k) + 3.5]]");
    EXPECT_TRUE(summation.containsCode(ExpressionRoot));
    EXPECT_FALSE(summation.containsCode(ExpressionLog));
    double largest = 0.0;
    ASSERT_TRUE(summation.maxNumericValue(largest));
    // The largest number is the upper bound 12, which beats the 3.5 in the summand, so the search
    // must look beyond the summand.
    EXPECT_EQ(largest, 12.0);
    EXPECT_EQ(summation.children().size(), 4);
}

// --- Expansion -----------------------------------------------------------------------------------

TEST(MSummationTest, SumOfSquaresExpandsToFiftyFive)
{
    const MSummation squares(kSquares);
    ASSERT_TRUE(squares.hasIntegerRange());
    MExpression out;
    // expand writes the terms out without adding them up, which leaves 1, 4, 9, 16 and 25 visible.
    // The separate simplify call then gives 1 + 4 + 9 + 16 + 25 = 55.
    ASSERT_TRUE(squares.expand(out, MExpression::CommandSimplify, false));
    EXPECT_EQ(termValues(out), (std::vector<double>{1, 4, 9, 16, 25}));
    out.simplify(MExpression::CommandSimplify);
    EXPECT_TRUE(out.equalsInteger(55)) << plainOf(out);
}

TEST(MSummationTest, ExpansionVariants)
{
    struct Case
    {
        const char* index;
        const char* upper;
        int variant; // 0: expand
        std::vector<double> terms;
    };
    // For k = 2 to 4 the variants part ways: VariantFromOne starts at 1 instead of 2, while
    // VariantShifted keeps the start and ends at 5. When the sum starts at 1, both give the plain
    // expansion. VariantFirstAndLast must not list a value twice when the range has one step, so 2
    // to 2 gives a single 2.
    const Case cases[] = {
        {"k = 1", "4", 0, {1, 2, 3, 4}},
        {"k = 1", "4", MSummation::VariantFirstAndLast, {1, 4}},
        {"k = 1", "4", MSummation::VariantFromOne, {1, 2, 3, 4}},
        {"k = 1", "4", MSummation::VariantShifted, {1, 2, 3, 4}},
        {"k = 2", "4", MSummation::VariantFromOne, {1, 2, 3, 4}},
        {"k = 2", "4", MSummation::VariantShifted, {2, 3, 4, 5}},
        {"k = 2", "2", 0, {2}},
        {"k = 2", "2", MSummation::VariantFirstAndLast, {2}},
        {"k = -1", "1", MSummation::VariantFirstAndLast, {-1, 1}},
    };
    for (const Case& c : cases) {
        const MSummation summation = summationOf(c.index, c.upper, "k");
        MExpression out;
        const bool done = c.variant == 0 ? summation.expand(out, 0, false)
                                         : summation.expandVariant(out, c.variant, 0, false);
        ASSERT_TRUE(done) << c.index << " to " << c.upper << " variant " << c.variant;
        EXPECT_EQ(termValues(out), c.terms) << c.index << " to " << c.upper << " variant " << c.variant;
    }
}

TEST(MSummationTest, NoIntegerRangeNoExpansion)
{
    // An expansion needs a lone variable on the left of the index, an integer start, and an
    // integer upper bound not below it. Each row breaks one of these conditions.
    const MSummation cases[] = {
        summationOf("k = 3", "2", "k"),     // upper bound below the start
        summationOf("k = 1", "n", "k"),     // symbolic upper bound
        summationOf("k = 1/2", "3", "k"),   // start is no integer
        summationOf("2k = 1", "3", "k"),    // no lone index variable
    };
    for (const MSummation& summation : cases) {
        EXPECT_FALSE(summation.hasIntegerRange());
        MExpression out("y");
        EXPECT_FALSE(summation.expand(out, 0, false));
        EXPECT_FALSE(summation.expandVariant(out, MSummation::VariantFromOne, 0, false));
        EXPECT_EQ(plainOf(out), "y") << "out is left untouched";
    }
    MExpression out("y");
    // 4 is not a known variant, so the call fails even though the summation itself can be
    // expanded.
    EXPECT_FALSE(MSummation(kSquares).expandVariant(out, 4, 0, false));
    // A range far beyond any written-out sum is refused rather than built.
    EXPECT_FALSE(summationOf("k = 1", "100000000", "k").expand(out, 0, false));
    EXPECT_EQ(plainOf(out), "y");
}

TEST(MSummationTest, IndexNamedIIsALetter)
{
    const MSummation summation("[sum from [i = 1] to [3] of [i^2]]");
    ASSERT_TRUE(summation.hasIntegerRange());
    MExpression out;
    ASSERT_TRUE(summation.expand(out, MExpression::CommandSimplify, false));
    // Read as the imaginary unit, i^2 would be -1 in every term. As an index it takes the values
    // 1, 2 and 3, which gives 1, 4 and 9.
    EXPECT_FALSE(out.hasImaginary()) << plainOf(out);
    EXPECT_EQ(termValues(out), (std::vector<double>{1, 4, 9}));
}

TEST(MSummationTest, SumSummandsAndGroupingKeepTheirParentheses)
{
    const MSummation summation = summationOf("k = 1", "3", "k + 1");
    MExpression out;
    ASSERT_TRUE(summation.expand(out, 0, false));
    ASSERT_EQ(out.kind(), ExpressionSum);
    // Each summand k + 1 is itself a sum. Wrapped as a product with 1 it stays one child, so there
    // are three terms; merged into the outer sum, their parts would be separate children. The
    // value is 2 + 3 + 4 = 9.
    ASSERT_EQ(out.childCount(), 3);
    for (const MExpression* term : out.childArray()) {
        ASSERT_EQ(term->kind(), ExpressionProduct) << plainOf(out);
        EXPECT_TRUE(term->child(0)->equalsInteger(1));
    }
    EXPECT_EQ(valueOf(out), 9.0);

    MExpression grouped;
    // The last argument asks for grouping, which marks the whole result with the parentheses style
    // and leaves its value 1 + 2 + 3 = 6 alone.
    ASSERT_TRUE(summationOf("k = 1", "3", "k").expand(grouped, 0, true));
    EXPECT_EQ(grouped.negativeStyle(), NegativeParentheses);
    EXPECT_EQ(valueOf(grouped), 6.0);
}

// --- Markup ------------------------------------------------------------------------------------------

TEST(MSummationTest, Markup)
{
    struct Case
    {
        const char* text;
        const char* latex;
        const char* asciiMath;
    };
    // An upper bound of one character is written without braces, as in ^5, while 10 needs them,
    // since LaTeX would otherwise raise just the 1. A sum as summand gets parentheses, because
    // \sum k+1 would read as if the 1 stood outside.
    const Case cases[] = {
        {kSquares, "\\sum_{k=1}^5k^2", "sum_(k=1)^5k^2"},
        {kGeometric, "\\sum_{n=0}^{\\infty}x^n", "sum_(n=0)^(oo)x^n"},
        {"[sum from [k = 1] to [10] of [k + 1]]", "\\sum_{k=1}^{10}(k+1)", nullptr},
    };
    for (const Case& c : cases) {
        const MSummation summation(c.text);
        ASSERT_TRUE(summation.supportsMarkup(MarkupLatex)) << c.text;
        EXPECT_STREQ(summation.markup(MarkupLatex).c_str(), c.latex) << c.text;
        if (c.asciiMath) {
            EXPECT_STREQ(summation.markup(MarkupAsciiMath).c_str(), c.asciiMath) << c.text;
        }
    }
}

// --- Drawing --------------------------------------------------------------------------------------------

TEST(MSummationTest, DrawingMeasuresAndAdvances)
{
    MSummation summation(kSquares);
    QImage image(800, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    MDrawContext context(&image);
    IntPoint position(100, 200);
    MExtent measured;
    // The last argument 1 measures without moving the position; the second call with 0 draws and
    // moves it.
    summation.draw(measured, context, position, 1);
    EXPECT_EQ(position.x, 100) << "measuring leaves the pen";

    // The sigma column and the summand side by side, taller than one line.
    const MExtent sigma = context.measureText(scaledFont(symbolFont(cachedTimesFont(), 0), 2, 1),
                                              symbolText(SymbolCapitalSigma));
    MExtent summandExtent;
    IntPoint scratch;
    MExpression(*summation.summand()).drawNode(summandExtent, context, scratch, cachedTimesFont(), false, false,
                                              false, 1, false);
    // The total width is the sigma, a gap of one fifth of its width in integer division, and the
    // summand. The bounds above and below the sigma are narrow enough here not to widen its
    // column.
    EXPECT_EQ(measured.width(), sigma.width() + sigma.width() / 5 + summandExtent.width());
    EXPECT_GT(measured.height(), summandExtent.height());
    EXPECT_GT(measured.descent(), summandExtent.descent()) << "the index hangs below the line";

    MExtent drawn;
    summation.draw(drawn, context, position, 0);
    // Measuring and drawing must agree exactly, or whatever follows the summation would overlap it
    // or leave a gap.
    EXPECT_EQ(drawn, measured);
    EXPECT_EQ(position.x, 100 + drawn.width());
}

TEST(MSummationTest, SummationLeavesInk)
{
    MSummation summation(kGeometric);
    QImage image;
    IntRect margins(4, 4, 4, 4);
    ASSERT_TRUE(summation.renderToImage(image, 100.0, margins, 2, 2));
    EXPECT_GT(image.width(), 10);
    EXPECT_GT(image.height(), image.width() / 10);
}

TEST(MSummationTest, IncompleteDrawsTheRedErrorText)
{
    MSummation incomplete;
    MExtent extent;
    incomplete.measure(extent);
    // The same text is built and measured separately, so the expected extent follows the font on
    // the machine and needs no fixed pixel numbers.
    MFancyText error(CString(MSummation::kInvalidDrawnText), cachedTimesFont());
    error.setColor(MFancyText::kRed);
    MExtent expected;
    error.measure(expected);
    EXPECT_EQ(extent, expected);

    QImage image;
    IntRect margins(4, 4, 4, 4);
    ASSERT_TRUE(incomplete.renderToImage(image, 100.0, margins, 2, 2));
    bool red = false;
    for (int y = 0; y < image.height() && !red; ++y) {
        for (int x = 0; x < image.width() && !red; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Smoothed glyph edges blend into paler or more transparent shades, so the test looks
            // for one pixel that is nearly opaque and clearly red. Both loops stop at the first
            // hit.
            red = c.alpha() > 200 && c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    }
    EXPECT_TRUE(red);
}

// --- Archive --------------------------------------------------------------------------------------------

TEST(MSummationTest, RecordRoundTripsByteExactly)
{
    for (const char* text : {kSquares, kGeometric, "nonsense"}) {
        MSummation original(text);
        const QByteArray bytes = recordOf(original);
        // The target already holds the squares, so the pass with "nonsense" also shows that
        // loading an incomplete record clears the old parts.
        MSummation loaded(kSquares);
        EXPECT_EQ(loadRecord(bytes, loaded), 0);
        EXPECT_TRUE(loaded.equals(original)) << text;
        EXPECT_EQ(loaded.isComplete(), original.isComplete());
        EXPECT_BYTES_EQ(recordOf(loaded), bytes);
    }
    MSummation incomplete;
    // An incomplete summation takes eight bytes: schema 1, then a zero integer and no parts.
    EXPECT_BYTES_EQ(recordOf(incomplete), bytesOf({1, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(MSummationTest, NewerSchemaIsRefused)
{
    QByteArray bytes = bytesOf({2, 0, 0, 0, 0, 0, 0, 0});
    CArchive ar(&bytes, CArchive::Load);
    MSummation summation(kSquares);
    EXPECT_THROW(summation.serialize(ar), MLoadingFutureVersionException);
}

TEST(MSummationTest, TruncatedRecordLeavesItIncomplete)
{
    MSummation original(kSquares);
    QByteArray bytes = recordOf(original);
    // Cutting off the last four bytes lets loading begin normally and fail partway.
    bytes.chop(4);
    CArchive ar(&bytes, CArchive::Load);
    MSummation loaded(kGeometric);
    EXPECT_THROW(loaded.serialize(ar), MArchiveException);
    // The target was a complete summation before. After the exception it must be incomplete, not a
    // mix of old parts and newly read ones.
    EXPECT_FALSE(loaded.isComplete());
}

TEST(MSummationTest, ClassRecordMakesAnIncompleteSummation)
{
    const CRuntimeClass* record = findRuntimeClass(CString("MSummation"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->baseClassName(), "CObject");
    EXPECT_EQ(record->schema(), 1);
    std::unique_ptr<CObject> object(record->createObject());
    // createObject returns a CObject pointer that the caller owns. The dynamic_cast checks the
    // real type of the object, while the unique_ptr goes on owning it.
    auto* summation = dynamic_cast<MSummation*>(object.get());
    ASSERT_NE(summation, nullptr);
    EXPECT_FALSE(summation->isComplete());
    EXPECT_EQ(summation->runtimeClass(), &MSummation::classRecord);
}

} // namespace
