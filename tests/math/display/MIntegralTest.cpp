// Integrals: reading the bracketed form, typed and plain text, markup,
// equality and sameness, hashes, numeric values, drawing and the record.

#include "math/display/MIntegral.h"

#include "PayloadTestSupport.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MMathObject.h"
#include "support/ByteMatchers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace payloadtest;

// A null pointer becomes the text "<absent>", so a missing part can be compared like a present
// one. The text is taken from a copy because the pointer is const.
std::string typedNode(const MExpression* expression)
{
    if (!expression)
        return "<absent>";
    MExpression copy(*expression);
    CString out;
    return copy.typedText(out, 0, 0).data();
}

// Expected integrands go through the same parser and writer as the actual ones, so the spacing and
// notation used in a row do not matter.
std::string typedOf(const char* text)
{
    const MExpression expression = expr(text);
    return typedNode(&expression);
}

// "[e]" for a bound holding the expression e, else the bound's plain text.
std::string boundText(const MMathList* bound)
{
    // Three states are kept apart: no bound, a bound of one expression, and a bound with other
    // content. The expression 0 gives "[0]", while the word zero gives "zero".
    if (!bound)
        return "<absent>";
    if (const MExpression* single = bound->singleExpression())
        return "[" + typedNode(single) + "]";
    return bound->plainText().data();
}

// Loaded over other parts, so that a load that keeps them shows.
std::unique_ptr<MIntegral> loadedIntegralFrom(const QByteArray& bytes)
{
    return loadedInto(bytes, std::make_unique<MIntegral>(expr("y")));
}

// The integral is taken by reference and not copied, so a test can look afterwards at what the
// measuring pass left in its parts.
MExtent measuredIntegral(MIntegral& integral)
{
    MDrawContext context;
    IntPoint position(0, 0);
    MExtent extent;
    integral.draw(extent, context, position, 1);
    EXPECT_EQ(position, IntPoint(0, 0)) << "measuring moves nothing";
    return extent;
}

} // namespace

// --- Reading the bracketed form ---------------------------------------------------------

TEST(MIntegralReading, BracketedFormsGiveTheirParts)
{
    struct Row
    {
        const char* text;
        const char* integrand;
        const char* variable;
        const char* lower;
        const char* upper;
    };
    // Doubled brackets are two levels: the outer pair delimits the bound, the inner pair marks an
    // expression in it. So "from [[0]]" gives an expression and "from [zero]" plain text. Keywords
    // match in either case, and the outermost brackets may be missing.
    const Row rows[] = {
        {"[integral of [x^2]]", "x^2", "x", "<absent>", "<absent>"},
        {"[integrate of [t^2] from [[0]] to [[1]]]", "t^2", "t", "[0]", "[1]"},
        {"[Integrate of [x] with respect to [x]]", "x", "x", "<absent>", "<absent>"},
        {"[INTEGRAL OF [x] WITH RESPECT TO [x]]", "x", "x", "<absent>", "<absent>"},
        // Double blanks do not matter, and the "to" of "respect to" is not
        // the upper bound.
        {"  [integrate   of  [x*y]  with  respect   to  [y]  from [[a]] ] ", "x*y", "y", "[a]", "<absent>"},
        {"[integral of [x] with respect to [t] to [[5]]]", "x", "t", "<absent>", "[5]"},
        // A bound may be plain text.
        {"[integral of [x] from [zero] to [[1]]]", "x", "x", "zero", "[1]"},
        // A constant integrand has the default variable x.
        {"integral of [5]", "5", "x", "<absent>", "<absent>"},
    };
    for (const Row& row : rows) {
        const MIntegral integral{CString(row.text)};
        // The parts are compared only once the reading as a whole has succeeded. A failing
        // assertion ends the test, so later rows are then not run.
        ASSERT_TRUE(integral.isComplete()) << row.text;
        EXPECT_EQ(typedNode(integral.integrand()), typedOf(row.integrand))
            << row.text;
        // Where the text names no variable, it comes from the integrand: t for t^2.
        EXPECT_EQ(typedNode(integral.variable()), row.variable) << row.text;
        EXPECT_EQ(boundText(integral.lowerBound()), row.lower) << row.text;
        EXPECT_EQ(boundText(integral.upperBound()), row.upper) << row.text;
    }
}

TEST(MIntegralReading, TextsThatDoNotFitLeaveAnEmptyIntegral)
{
    // The texts fail for different reasons: "of" is missing, the keyword is another one, there is
    // no integrand, there is no content, or the integrand lacks its own brackets.
    for (const char* text : {"[integrate [x]]", "[differentiate of [x]]", "[integral from [[0]] to [[1]]]", "", "[]",
                              "[integral of x]"}) {
        // The braces are needed. With parentheses this line would declare a function that takes a
        // CString called text.
        const MIntegral integral{CString(text)};
        EXPECT_FALSE(integral.isComplete()) << text;
        EXPECT_FALSE(integral.isValid()) << text;
        // A failed reading leaves no part behind: the third text has well-formed bounds, and they
        // are dropped as well.
        EXPECT_EQ(integral.integrand(), nullptr) << text;
        EXPECT_EQ(integral.lowerBound(), nullptr) << text;
        EXPECT_EQ(integral.upperBound(), nullptr) << text;
    }
}

// --- Typed and plain text -----------------------------------------------------------------

TEST(MIntegralText, TypedTextGoldenRowsReadBack)
{
    MIntegral withVariable;
    withVariable.setIntegrandAndVariable(expr("3x"), expr("t"));
    MIntegral constant(expr("5"));
    // Bounds appear in plain text in the form that lineText gives for a line with one expression,
    // so the expected strings are built with it.
    const std::string fromZeroToOne = " from [" + lineText("0") + "] to [" + lineText("1") + "]";
    struct Row
    {
        MIntegral integral;
        std::string typedText;
        std::string plainText;
    };
    // The function form leaves out a variable that the integrand determines: 3x gives integral(3x,
    // 0, 1), while t has to be written. The 5 determines none, so x is written. A single bound
    // cannot use this form, because integral(3x, 0) would have the bound where integral(3x, t) has
    // the variable.
    const Row rows[] = {
        {MIntegral(expr("3x"), expr("0"), expr("1")), "integral(3x, 0, 1)", "Integral of [ 3x ]" + fromZeroToOne},
        {MIntegral(expr("3x"), expr("t"), expr("0"), expr("1")), "integral(3x, t, 0, 1)",
         "Integral of [ 3x ] with respect to [ t ]" + fromZeroToOne},
        {MIntegral(expr("3x")), "integral(3x)", "Integral of [ 3x ]"},
        {withVariable, "integral(3x, t)", "Integral of [ 3x ] with respect to [ t ]"},
        // The default variable needs exactly one variable in the integrand.
        {constant, "integral(5, x)", "Integral of [ 5 ] with respect to [ x ]"},
        // One bound only: the bracketed plain form.
        {MIntegral(CString("[integral of [3x] from [[0]]]")), "[Integral of [ 3x ] from [" + lineText("0") + "]]",
         "Integral of [ 3x ] from [" + lineText("0") + "]"},
        {MIntegral(), "[Invalid integral (AM77)]", "Invalid integral (AM77)"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(std::string(row.integral.typedText().data()), row.typedText);
        EXPECT_EQ(std::string(row.integral.plainText().data()), row.plainText);
    }
    // The bracketed forms read back into the same integral.
    for (const Row& row : rows) {
        // Function forms are skipped here, as they are read through MExpression in the next test.
        // The invalid text also starts with a bracket but is not complete, so the row with one
        // bound is the one that gets through.
        const CString text = row.integral.typedText();
        if (!text.startsWith("[") || !row.integral.isComplete())
            continue;
        EXPECT_TRUE(MIntegral(text).equals(row.integral)) << text.data();
    }
    // Plain text lacks the outer brackets, so they are added to get the bracketed form. The blanks
    // inside "[ 3x ]" do not disturb the reader.
    const MIntegral definite(expr("3x"), expr("0"), expr("1"));
    EXPECT_TRUE(MIntegral("[" + definite.plainText() + "]").equals(definite));
}

TEST(MIntegralText, FunctionFormsReadBackThroughTypedMathematics)
{
    // These give four, three and one arguments in some order: integral(x^2, 0, 1), integral(x^2,
    // t, 0, 1) and integral(x^2+1). The reader has to tell bounds from a variable by their number.
    const MIntegral integrals[] = {
        MIntegral(expr("x^2"), expr("0"), expr("1")),
        MIntegral(expr("x^2"), expr("t"), expr("0"), expr("1")),
        MIntegral(expr("x^2+1")),
    };
    for (const MIntegral& integral : integrals) {
        const CString text = integral.typedText();
        const MExpression node(text);
        // Kind and pointer are asserted before the integral is used, since a text read as another
        // kind of node would leave nothing to compare.
        ASSERT_EQ(node.kind(), ExpressionIntegral) << text.data();
        ASSERT_NE(node.integral(), nullptr) << text.data();
        EXPECT_TRUE(node.integral()->equals(integral)) << text.data();
        // Writing the node again must give the same text, so a variable that was left out is still
        // left out after reading.
        EXPECT_EQ(std::string(node.integral()->typedText().data()), text.data());
    }
}

// --- Markup -------------------------------------------------------------------------------

TEST(MIntegralMarkup, GoldenRows)
{
    struct Row
    {
        MIntegral integral;
        const char* latex;
        const char* asciiMath;
    };
    // Without bounds LaTeX needs the blank in "\int x", because "\intx" would be one command name.
    // Braces matter for 10, since ^10 would raise the 1 alone. AsciiMath reads 10 as one token, so
    // there the parentheses are put around -1 and 1/2 but not around 10.
    const Row rows[] = {
        {MIntegral(simplified("x^2"), expr("0"), expr("1")), "\\int_0^1x^2\\,dx", "int_0^1x^2\\ dx"},
        {MIntegral(simplified("x^2")), "\\int x^2\\,dx", "intx^2\\ dx"},
        // A sum is parenthesised; a bound that is not one token is braced.
        {MIntegral(expr("x+1"), expr("-1"), expr("10")), "\\int_{-1}^{10}(x+1)\\,dx", "int_(-1)^10(x+1)\\ dx"},
        {MIntegral(simplified("t^2"), expr("0"), expr("1/2")), "\\int_0^{\\frac12}t^2\\,dt", "int_0^(1/2)t^2\\ dt"},
    };
    for (const Row& row : rows) {
        EXPECT_TRUE(row.integral.supportsMarkup(MarkupShorter));
        EXPECT_TRUE(row.integral.supportsMarkup(MarkupLatex));
        EXPECT_TRUE(row.integral.supportsMarkup(MarkupAsciiMath));
        EXPECT_EQ(std::string(row.integral.markup(MarkupLatex).data()), row.latex);
        EXPECT_EQ(std::string(row.integral.markup(MarkupAsciiMath).data()), row.asciiMath);
    }
}

TEST(MIntegralMarkup, IncompleteOrTextualBoundsAreNotSupported)
{
    EXPECT_FALSE(MIntegral().supportsMarkup(MarkupLatex));
    // Asking for markup without checking support first gives an empty text here, not an error.
    EXPECT_TRUE(MIntegral().markup(MarkupLatex).isEmpty());
    // A bound of two items writes no markup.
    const MIntegral twoItems{CString("[integral of [x] from [zero [[0]]] to [[1]]]")};
    // Completeness is asserted so that the refusal below is due to the lower bound, which holds a
    // word and an expression, and not to a failed reading.
    ASSERT_TRUE(twoItems.isComplete());
    EXPECT_FALSE(twoItems.supportsMarkup(MarkupLatex));
}

// --- Equality, sameness and hashes ------------------------------------------------------------

TEST(MIntegralEquality, Table)
{
    const MIntegral base(expr("x^2"), expr("0"), expr("1"));
    MIntegral indefinite(expr("x^2"));
    // The expression constructors used here set both bounds or none, so an integral with one bound
    // is made by reading its text.
    MIntegral upperOnly{CString("[integral of [x^2] to [[1]]]")};
    struct Row
    {
        const char* name;
        MIntegral other;
        bool equal;
    };
    // The product x*x equals x^2, so equality does not require identical trees. A bound that is
    // absent on one side only makes the integrals unequal.
    const Row rows[] = {
        {"the same", MIntegral(expr("x^2"), expr("0"), expr("1")), true},
        {"an equal integrand", MIntegral(expr("x*x"), expr("0"), expr("1")), true},
        {"another integrand", MIntegral(expr("x^3"), expr("0"), expr("1")), false},
        {"another variable", MIntegral(expr("x^2"), expr("t"), expr("0"), expr("1")), false},
        {"another upper bound", MIntegral(expr("x^2"), expr("0"), expr("2")), false},
        {"no bounds", indefinite, false},
        {"no lower bound", upperOnly, false},
        {"incomplete", MIntegral(), false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(base.equals(row.other), row.equal) << row.name;
        // Asking in both directions puts the absent part once in the object and once in the
        // argument; either null pointer has to be handled.
        EXPECT_EQ(row.other.equals(base), row.equal) << row.name;
    }
    // Incomplete integrals are unequal even to each other, so equals() cannot be used to confirm a
    // copy of an empty one.
    EXPECT_FALSE(MIntegral().equals(MIntegral()));
    EXPECT_TRUE(indefinite.equals(MIntegral(expr("x^2"))));
}

TEST(MIntegralEquality, SamenessNeedsTheSameTreesAndSingleExpressionBounds)
{
    const MIntegral base(expr("x^2"), expr("0"), expr("1"));
    EXPECT_TRUE(base.equivalent(MIntegral(expr("x^2"), expr("0"), expr("1"))));
    EXPECT_FALSE(base.equivalent(MIntegral(expr("x^2"), expr("0"), expr("2"))));
    EXPECT_FALSE(base.equivalent(MIntegral(expr("x^2"))));
    EXPECT_FALSE(MIntegral().equivalent(MIntegral()));
    // A text bound has no single expression whose tree could be compared. A copy of such an
    // integral is therefore equal to it but not equivalent.
    const MIntegral textual{CString("[integral of [x^2] from [zero] to [[1]]]")};
    EXPECT_TRUE(textual.equals(MIntegral(textual)));
    EXPECT_FALSE(textual.equivalent(MIntegral(textual)));
}

TEST(MIntegralHash, AbsentPartsCountZeroAndEachPartHasItsWeight)
{
    const MExpression integrand = expr("x^2");
    const MExpression variable = expr("x");
    const MIntegral indefinite(integrand);
    // The integrand has weight 10000, the variable 100, the lower bound 10 and the upper bound 1.
    // Absent bounds add 0, and the variable is the x found in x^2.
    EXPECT_EQ(indefinite.hash(), integrand.hashValue() * 10000u + variable.hashValue() * 100u);
    EXPECT_EQ(MIntegral().hash(), 0u);

    const MIntegral toOne(integrand, expr("0"), expr("1"));
    const MIntegral toTwo(integrand, expr("0"), expr("2"));
    EXPECT_NE(toOne.hash(), toTwo.hash());
    // Integrand, variable and lower bound are shared, so the subtraction cancels them and leaves
    // the upper bounds with weight 1.
    EXPECT_EQ(toTwo.hash() - toOne.hash(), toTwo.upperBound()->hash() - toOne.upperBound()->hash());
    // Taking away the indefinite hash leaves the two bounds, which pins the weight 10 of the lower
    // one.
    EXPECT_EQ(toOne.hash() - indefinite.hash(), toOne.lowerBound()->hash() * 10u + toOne.upperBound()->hash());
}

TEST(MIntegralQueries, NumericValueContainsCodeAndChildren)
{
    double value = -1.0;
    // The numbers in the parts are 3, 2, 0 and 7, so the largest comes from a bound and not from
    // the integrand.
    EXPECT_TRUE(MIntegral(expr("3x^2"), expr("0"), expr("7")).maxNumericValue(value));
    EXPECT_DOUBLE_EQ(value, 7.0);
    // The variable is not looked at.
    MIntegral overBigVariable;
    overBigVariable.setIntegrandAndVariable(expr("2x"), expr("50y"));
    // The argument still holds 7 from the first call. A result of 2 shows that it is set anew and
    // not merely raised.
    EXPECT_TRUE(overBigVariable.maxNumericValue(value));
    EXPECT_DOUBLE_EQ(value, 2.0);
    // A bound of plain text has no value.
    value = -1.0;
    // On failure the argument keeps its old value. It is checked after both failing calls, so a
    // textual bound and an incomplete integral are covered together.
    EXPECT_FALSE(MIntegral(CString("[integral of [2x] from [zero] to [[1]]]")).maxNumericValue(value));
    EXPECT_FALSE(MIntegral().maxNumericValue(value));
    EXPECT_DOUBLE_EQ(value, -1.0);

    // The root sits in the integrand and the log in the upper bound, so the search has to reach
    // into both.
    const MIntegral withRoot(expr("root(2, x)"), expr("0"), expr("log(10, 5)"));
    EXPECT_TRUE(withRoot.containsCode(ExpressionRoot));
    EXPECT_TRUE(withRoot.containsCode(ExpressionLog));
    EXPECT_FALSE(withRoot.containsCode(ExpressionSin));

    // Integrand, variable and two bounds make four. The variable counts although it was derived
    // and not given.
    EXPECT_EQ(MIntegral(expr("x^2"), expr("0"), expr("1")).children().size(), 4);
    EXPECT_TRUE(MIntegral().children().isEmpty());
}

TEST(MIntegralServices, NormalizePartsFoldsLeadingMinusOne)
{
    // -1·(-2x) in the integrand and in a bound.
    const MExpression doubleSign = MExpression(-1) * MExpression("-2x");
    MIntegral integral(doubleSign, expr("x"), doubleSign, expr("1"));
    // The result tells whether anything changed, so the second call returns false once the signs
    // are folded. An incomplete integral has no parts to change and gives false too.
    EXPECT_TRUE(integral.normalizeParts());
    EXPECT_EQ(integral.integrand()->kind(), ExpressionProduct);
    // Folding -1·(-2x) to 2x leaves a product with one child; the lower bound, built from the same
    // expression, must end the same way.
    EXPECT_EQ(integral.integrand()->childCount(), 1);
    EXPECT_EQ(integral.lowerBound()->singleExpression()->childCount(), 1);
    EXPECT_FALSE(integral.normalizeParts());
    EXPECT_FALSE(MIntegral().normalizeParts());
}

// --- Archive ------------------------------------------------------------------------------------

TEST(MIntegralRecord, RoundTripsByteExact)
{
    MIntegral withText{CString("[integral of [x] with respect to [x] from [zero] to [[1]]]")};
    // The cases cover both bounds, no bounds, a lower bound alone, a textual bound and no parts at
    // all, so present and absent flags occur in several combinations.
    MIntegral cases[] = {
        MIntegral(expr("x^2"), expr("0"), expr("1")),
        MIntegral(expr("x^2"), expr("t"), expr("-1"), expr("1/2")),
        MIntegral(expr("x+1")),
        MIntegral(CString("[integral of [x^2] from [[0]]]")),
        withText,
        MIntegral(),
    };
    for (MIntegral& integral : cases) {
        const QByteArray bytes = recordOf(integral);
        std::unique_ptr<MIntegral> loaded = loadedIntegralFrom(bytes);
        EXPECT_BYTES_EQ(recordOf(*loaded), bytes) << integral.plainText().data();
        EXPECT_EQ(loaded->isComplete(), integral.isComplete());
        EXPECT_EQ(std::string(loaded->plainText().data()), integral.plainText().data());
        // The empty integral equals nothing, not even its own reloaded copy, so for it the byte
        // comparison above has to do.
        if (integral.isComplete()) {
            EXPECT_TRUE(loaded->equals(integral)) << integral.plainText().data();
        }
    }
    // The empty integral writes its schema and four absent flags.
    MIntegral empty;
    // The numbers are 32 bits wide with the low byte first, so 01000000 is schema 1. Nothing
    // follows a zero flag, which leaves five numbers in all.
    EXPECT_EQ(recordOf(empty), QByteArray::fromHex("01000000" "00000000" "00000000" "00000000" "00000000"));
}

TEST(MIntegralRecord, NewerSchemaAndShortRecordsAreRefused)
{
    // No data follows the schema number 2, so the refusal has to come from the number itself.
    // Reading on to the parts would meet the end of data first.
    QByteArray future = QByteArray::fromHex("02000000");
    EXPECT_THROW(loadedIntegralFrom(future), MLoadingFutureVersionException);
    MIntegral integral(expr("x^2"), expr("0"), expr("1"));
    const QByteArray bytes = recordOf(integral);
    // Cutting three bytes keeps the schema number intact and leaves the end of the record short,
    // so the failure comes while the parts are being read.
    EXPECT_THROW(loadedIntegralFrom(bytes.left(bytes.size() - 3)), MArchiveEndOfData);
}

TEST(MIntegralRecord, InsideAnExpressionRecord)
{
    const MExpression node(MIntegral(expr("x+1"), expr("t"), expr("0"), expr("1")));
    QByteArray bytes;
    const MExpression loaded = reloadedNode(node, bytes);
    ASSERT_EQ(loaded.kind(), ExpressionIntegral);
    ASSERT_NE(loaded.integral(), nullptr);
    // Comparing leaves the record as it was.
    EXPECT_TRUE(loaded.integral()->equals(*node.integral()));
    EXPECT_TRUE(loaded == node);
    // The node is stored after both comparisons, so a comparison that altered the tree would show
    // as different bytes.
    EXPECT_BYTES_EQ(storeToBytes([&](CArchive& again) { again << loaded; }), bytes);
}

TEST(MIntegralRecord, ClassRecordMakesAnEmptyIntegral)
{
    const CRuntimeClass* record = findRuntimeClass("MIntegral");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(std::string(record->baseClassName().data()), "CObject");
    // The new object comes back as a CObject pointer and the unique_ptr takes ownership; the
    // pointer from the cast below only borrows it.
    std::unique_ptr<CObject> object(record->createObject());
    auto* integral = dynamic_cast<MIntegral*>(object.get());
    ASSERT_NE(integral, nullptr);
    EXPECT_FALSE(integral->isComplete());
    // This compares addresses, not names: the object and the lookup by name must lead to one and
    // the same class record.
    EXPECT_EQ(integral->runtimeClass(), record);
}

// --- Drawing --------------------------------------------------------------------------------------

TEST(MIntegralDrawing, TheSignCoversAFractionAndGrowsWithTheIntegrand)
{
    MIntegral plain(expr("x"));
    MIntegral fraction(expr("1/x"));
    // This stacks fraction bars three deep, which makes it taller than the height that a plain
    // term and a simple fraction share.
    MIntegral nested(expr("(1/(1/x))/(1/x)"));
    const MExtent plainExtent = measuredIntegral(plain);
    const MExtent fractionExtent = measuredIntegral(fraction);
    const MExtent nestedExtent = measuredIntegral(nested);
    // A plain term gets the height a simple fraction gives.
    EXPECT_EQ(plainExtent.height(), fractionExtent.height());
    EXPECT_GT(plainExtent.width(), 0);
    EXPECT_GT(nestedExtent.height(), fractionExtent.height());

    MIntegral definite(expr("x"), expr("0"), expr("1"));
    // The font size of the bound is read after this measuring pass. The expected 240 * 25 / 36 is
    // 6000 / 36, which integer division cuts to 166.
    const MExtent definiteExtent = measuredIntegral(definite);
    EXPECT_GT(definiteExtent.height(), plainExtent.height());
    EXPECT_GT(definiteExtent.width(), plainExtent.width());
    // The bounds are set at 25/36 of the default size.
    EXPECT_EQ(definite.lowerBound()->itemAt(0)->fontSize(), 240 * 25 / 36);
}

TEST(MIntegralDrawing, DrawingAdvancesByTheMeasuredWidth)
{
    MIntegral integral(expr("x^2"), expr("0"), expr("1"));
    const MExtent extent = measuredIntegral(integral);
    MDrawContext context;
    // A start away from the origin shows that x is advanced by the width and not set to it, and
    // that y stays at -2000.
    IntPoint position(100, -2000);
    MExtent drawn;
    integral.draw(drawn, context, position, 0);
    EXPECT_EQ(drawn, extent);
    EXPECT_EQ(position, IntPoint(100 + extent.width(), -2000));
}

TEST(MIntegralDrawing, IncompleteIntegralDrawsItsErrorText)
{
    // An incomplete integral can still be laid out: it takes up the room of its message, so its
    // extent is not empty.
    MIntegral empty;
    const MExtent extent = measuredIntegral(empty);
    EXPECT_GT(extent.width(), 0);
    EXPECT_GT(extent.height(), 0);
}

TEST(MIntegralDrawing, RendersToImages)
{
    struct Row
    {
        MIntegral integral;
        const char* file;
    };
    // The tall row sets bounds beside a nested fraction, and the last one renders the message of
    // an incomplete integral.
    Row rows[] = {
        {MIntegral(expr("x^2"), expr("0"), expr("1")), "integral-x2-0-1.png"},
        {MIntegral(expr("x+1")), "integral-sum.png"},
        {MIntegral(expr("(1/(1/x))/(1/x)"), expr("a"), expr("b")), "integral-tall.png"},
        {MIntegral(), "integral-invalid.png"},
    };
    for (Row& row : rows)
        expectRendersToImage(row.integral, row.file);
}
