// Layout of expression trees, tested on what it measures and draws.

#include "ExpressionTestTrees.h"
#include "support/FontTestSupport.h"

#include "math/display/MFancyText.h"
#include "math/expression/MExpression.h"
#include "math/expression/MExpressionDrawSupport.h"
#include "math/expression/MExpressionParse.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "model/MPreferences.h"
#include "support/PreferencesTestSupport.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

using trees::node;
using trees::num;
using trees::own;
using trees::var;

namespace {

constexpr char kIllegalText[] = "Illegal Expression";
// The bar overhang of a built-up quotient at the default size.
constexpr int kBarOverhang = 20;

// Takes the tree by reference, so a cached extent on the node is used and a new one stays with it.
// Tests of the cache and of display codes depend on this.
MExtent measuredExpression(MExpression& expression)
{
    MExtent extent;
    return expression.measure(extent);
}

// Builds a new tree for each call, so no extent cached under an earlier style or preference can
// answer.
MExtent measuredExpression(const char* text)
{
    MExpression expression(text);
    return measuredExpression(expression);
}

// The yardstick for the layout tests: the size of plain text at zoom 1, measured in a context
// without an image.
MExtent textExtent(const QFont& font, const QString& text)
{
    MDrawContext context;
    context.setZoom(0, 1);
    return context.measureText(font, text);
}

// Operators, and the spaces around them, are measured in this font; the spaces before function
// names use the text font instead.
QFont signFont()
{
    return symbolFont(cachedTimesFont(), QFont::StyleNormal);
}

// A drawing at `zoom` and where its ink landed, in logical units relative
// to the baseline origin (y up).
struct Rendering
{
    MExtent extent;
    bool hasInk = false;
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;
    double unitsPerPixel = 0;
    QImage image;
};

// Measures the tree, sizes an image to fit it with a margin, draws it there and scans the pixels
// for ink. Callers can then compare where the ink landed with the extent that was measured.
Rendering render(MExpression& expression, double zoom)
{
    constexpr int kMarginPixels = 40;
    Rendering result;
    result.extent = measuredExpression(expression);
    // A higher zoom gives finer pixels: at zoom 4 one pixel covers a quarter of the logical units
    // it covers at zoom 1.
    result.unitsPerPixel = MDrawContext::kLogicalUnitsPerInch / (MDrawContext::kFallbackDpi * zoom);
    const int margin = int(std::lround(kMarginPixels * result.unitsPerPixel));
    // The margin on both sides leaves room for ink outside the measured extent, so that it is
    // found by the scan and not cut off at the image's edge.
    const int width = int(std::ceil(result.extent.width() / result.unitsPerPixel)) + 2 * kMarginPixels;
    const int height = int(std::ceil(result.extent.height() / result.unitsPerPixel)) + 2 * kMarginPixels;

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // QImage takes its resolution in dots per metre, and an inch is 0.0254 m. The image must state
    // the same resolution that unitsPerPixel was worked out from.
    image.setDotsPerMeterX(int(std::lround(MDrawContext::kFallbackDpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(MDrawContext::kFallbackDpi / 0.0254)));
    image.fill(Qt::transparent);
    // Logical y grows upwards and the image's top row is y = 0, so places on the image have
    // negative y. With a margin of 100 and an ascent of 200 the baseline lies at -300 and the top
    // of the extent at -100.
    const IntPoint origin(margin, -margin - result.extent.ascent());
    {
        // The context ends with this block, before the pixels are read and the image is copied.
        MDrawContext context(&image);
        context.setZoom(0, zoom);
        // Drawing moves the position it is given, while the unmoved origin is still needed to turn
        // pixels into offsets.
        IntPoint position = origin;
        MExtent drawn;
        expression.draw(drawn, context, position, 0);
    }

    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) > 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    // A QRect that was never joined with a pixel is still null, so a blank image is told apart
    // from ink at the corner.
    result.hasInk = !ink.isNull();
    result.image = image;
    if (result.hasInk) {
        // right() and bottom() of a QRect name the last inked pixel, hence the + 1 for the far
        // edge: ink in columns 40 to 49 ends at 50. Rows count downwards, so the vertical edges
        // are negated.
        result.left = ink.left() * result.unitsPerPixel - origin.x;
        result.right = (ink.right() + 1) * result.unitsPerPixel - origin.x;
        result.top = -ink.top() * result.unitsPerPixel - origin.y;
        result.bottom = -(ink.bottom() + 1) * result.unitsPerPixel - origin.y;
    }
    return result;
}

} // namespace

// --- The measuring and drawing contract ------------------------------------------------------

TEST(ExpressionDrawTest, MeasuringKeepsThePositionDrawingAdvancesIt)
{
    const char* cases[] = {
        "x-2",           "2x(x+1)",           "(x^2+1)/(x-3)",      "root(3,x+1)", "abs(x-3)",
        "(x+1)^2",       "log(2,x)",          "ln(x)",              "sin(x)^2",    "asin(x)",
        "lim(x,2,x^2)",  "lim(x,0,1/x,-1)",   "compose(f,g,h)",     "lagrange(2,f)", "lagrange(4,f,x)",
        "leibniz(2,sin(x),x)", "leibniz(1,y,x)", "floor(x/2)",      "factorial(n+1)", "perm(5,2)",
        "comb(n,r)",     "norm(x)",           "-3/4",               "sqrt(x^2+1)",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        MExpression expression(text);
        ASSERT_TRUE(expression.isValid());
        // This context has no image, and the last argument 1 asks draw to measure without
        // painting. The position must come back unchanged.
        MDrawContext measuring;
        measuring.setZoom(0, 1);
        IntPoint position(100, -500);
        MExtent first;
        expression.draw(first, measuring, position, 1);
        EXPECT_EQ(position, IntPoint(100, -500));
        EXPECT_GT(first.width(), 0);
        EXPECT_GT(first.height(), 0);

        QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        MDrawContext context(&image);
        context.setZoom(0, 1);
        // A second tree is drawn so that nothing kept from the measuring pass can supply its
        // extent. The two extents agree because measuring and drawing lay out alike.
        MExpression fresh(text);
        MExtent drawn;
        fresh.draw(drawn, context, position, 0);
        EXPECT_EQ(drawn, first);
        // Drawing moves the position right by the drawn width and leaves the baseline where it
        // was.
        EXPECT_EQ(position, IntPoint(100 + drawn.width(), -500));
    }
}

TEST(ExpressionDrawTest, InkStaysWithinTheMeasuredExtent)
{
    const char* cases[] = {
        "(x^2+1)/(x-3)", "root(3,x+1)", "root(100,x)",  "lim(x,2,x^2)",       "lim(x,0,sin(x)/x,1)",
        "abs(x-3)",      "(x+1)^2",     "floor(x/2)",   "leibniz(2,sin(x),x)", "comb(5,2)",
        "log(2,x)",      "sin(x)^2",    "compose(f,g)", "-3/4",                "2x(x+1)",
    };
    // At this zoom the slack of one and a half pixels is a small distance in logical units, which
    // keeps the bounds tight.
    constexpr double kZoom = 4;
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        MExpression expression(text);
        const Rendering r = render(expression, kZoom);
        // Without ink the four edges would all be 0 and would pass the checks below, so a blank
        // drawing has to stop the test here.
        ASSERT_TRUE(r.hasInk);
        // Antialiasing may spill into the next pixel.
        const double slack = 1.5 * r.unitsPerPixel;
        EXPECT_GE(r.left, -slack);
        EXPECT_LE(r.right, r.extent.width() + slack);
        EXPECT_LE(r.top, r.extent.ascent() + slack);
        EXPECT_GE(r.bottom, -r.extent.descent() - slack);
    }
}

// Under a fraction bar a radical's own bar must not merge with it: a column
// through both meets two strokes with clear space between them.
TEST(ExpressionDrawTest, RadicalInADenominatorKeepsClearOfTheFractionBar)
{
    constexpr double kZoom = 4;
    constexpr int kMinimumGapPixels = 10;
    for (const char* text : {"1/sqrt(2x+3)", "1/(2sqrt(x+5))", "3/sqrt(x)"}) {
        SCOPED_TRACE(text);
        MExpression expression(text);
        const Rendering r = render(expression, kZoom);
        ASSERT_TRUE(r.hasInk);
        // Three quarters across lies to the right of a short, centred numerator but still under
        // both bars.
        const int column = r.image.width() * 3 / 4;
        std::vector<std::pair<int, int>> strokes; // runs of inked rows, top down
        for (int y = 0; y < r.image.height(); ++y) {
            // Faint edge pixels are left out, so a blurred border neither joins two strokes nor
            // makes a stroke of its own.
            if (qAlpha(r.image.pixel(column, y)) < 128)
                continue;
            // A row next to the last run extends it, otherwise a new run begins. Inked rows 50 to
            // 52 and 70 to 71 become (50,52) and (70,71).
            if (!strokes.empty() && strokes.back().second == y - 1)
                strokes.back().second = y;
            else
                strokes.emplace_back(y, y);
        }
        // The numerator ends left of the column; the fraction bar and the
        // radical's bar come first.
        ASSERT_GE(strokes.size(), 2u);
        // Counts the clear rows strictly between the first two strokes: for runs (50,52) and
        // (70,71) that is 70 - 52 - 1 = 17.
        EXPECT_GE(strokes[1].first - strokes[0].second - 1, kMinimumGapPixels);
    }
}

TEST(ExpressionDrawTest, MeasuringUsesTheCacheUntilTheNodeChanges)
{
    MExpression expression("(x+1)/2");
    const MExtent real = measuredExpression(expression);
    EXPECT_TRUE(expression.layoutCached());

    // This extent is far smaller than the real one, so getting it back from measure proves that
    // the cache answered.
    const MExtent planted(1, 2, 1);
    expression.setCachedExtent(planted);
    EXPECT_EQ(measuredExpression(expression), planted);

    // Drawing always lays out afresh.
    QImage image(600, 600, QImage::Format_ARGB32_Premultiplied);
    MDrawContext context(&image);
    context.setZoom(0, 1);
    IntPoint position(0, -300);
    MExtent drawn;
    EXPECT_EQ(expression.draw(drawn, context, position, 0), real);

    // The planted value is set again because the draw in between laid the tree out afresh. After
    // the clearing, the real extent can come only from a new layout.
    expression.setCachedExtent(planted);
    expression.clearLayoutCache();
    EXPECT_EQ(measuredExpression(expression), real);

    // A display change clears the cache too: the one-line form is flatter.
    expression.setDisplayCode(QuotientOnOneLine);
    EXPECT_LT(measuredExpression(expression).height(), real.height());
}

TEST(ExpressionDrawTest, InvalidNodesDrawTheirMessage)
{
    const MExtent message = textExtent(cachedTimesFont(), QString::fromLatin1(kIllegalText));
    auto invalid = own(node(ExpressionInvalid, {}));
    auto bracketError = own(node(ExpressionBracketError, {}));
    auto unknown = own(node(77, {num(1)}));
    auto oneChildQuotient = own(node(ExpressionQuotient, {num(1)}));
    // Illegal in different ways: two error kinds, a kind number that the layout does not accept,
    // and a quotient without a denominator. They share one message and so one size.
    for (MExpression* expression : {invalid.get(), bracketError.get(), unknown.get(), oneChildQuotient.get()}) {
        EXPECT_EQ(measuredExpression(*expression), message);
        EXPECT_TRUE(render(*expression, 1).hasInk);
    }
    // A tree with a broken part anywhere is one message: its valid parts are
    // not laid out.
    auto sum = own(node(ExpressionSum, {var('x'), node(ExpressionInvalid, {})}));
    EXPECT_EQ(measuredExpression(*sum), message);
    auto nested = own(node(ExpressionQuotient, {num(1), node(ExpressionPower, {var('x'), node(ExpressionBracketError, {})})}));
    EXPECT_EQ(measuredExpression(*nested), message);
    EXPECT_TRUE(render(*nested, 1).hasInk);
    // Parentheses asked for still enclose it.
    MExtent enclosed;
    MDrawContext context;
    context.setZoom(0, 1);
    IntPoint at;
    // measure has no way to ask for parentheses, so the node is laid out directly with the
    // enclosing argument true and the measuring argument 1.
    sum->drawNode(enclosed, context, at, cachedTimesFont(), true, false, false, 1, false);
    EXPECT_GT(enclosed.width(), message.width());
}

TEST(ExpressionDrawTest, TypedTextPastTheNestingBoundDrawsOnlyTheMessage)
{
    // One quotient more than the reader takes: it keeps the first levels
    // and marks the deepest invalid. Laid out, the chain would stand
    // hundreds of lines tall.
    const MExtent message = textExtent(cachedTimesFont(), QString::fromLatin1(kIllegalText));
    for (const int count : {kMaxTypedNestingDepth + 1, 4 * kMaxTypedNestingDepth}) {
        std::string text = "1";
        // The text starts with one 1 and the loop adds count - 1 more: a count of 3 gives 1/1/1.
        for (int i = 1; i < count; ++i)
            text += "/1";
        MExpression chain(text.c_str());
        ASSERT_FALSE(chain.isValid()) << count;
        // The root itself is a sound quotient and the damage lies deeper. The message must
        // therefore come from looking through the tree, not from the root's own kind.
        ASSERT_NE(chain.kind(), ExpressionInvalid) << count;
        EXPECT_EQ(measuredExpression(chain), message) << count;
        const Rendering drawn = render(chain, 1);
        EXPECT_TRUE(drawn.hasInk);
        // The ink may be no taller than the message, which rules out a partly drawn chain beside
        // or behind it.
        EXPECT_LE(drawn.top - drawn.bottom, message.height()) << count;
    }
    // Just inside the bound the chain is drawn in full.
    std::string text = "1";
    for (int i = 1; i < kMaxTypedNestingDepth; ++i)
        text += "/1";
    MExpression chain(text.c_str());
    ASSERT_TRUE(chain.isValid());
    // Each quotient stacks another level on the one inside it, so a chain of this length towers
    // over a single line of text.
    EXPECT_GT(measuredExpression(chain).height(), 50 * message.height());
}

TEST(ExpressionDrawTest, VectorNodesDrawTheirPayload)
{
    const MExtent message = textExtent(cachedTimesFont(), QString::fromLatin1(kIllegalText));
    for (const char* text : {"vector(AB)", "vector(v)", "vector(3,4)", "vector(1,2,3)"}) {
        SCOPED_TRACE(text);
        MExpression expression(text);
        ASSERT_TRUE(expression.hasPayload());
        // The payload is drawn directly from a copy, so the extent it gives is independent of what
        // measuring the node itself finds or caches.
        MExpression payloadCopy(expression);
        MDrawContext context;
        context.setZoom(0, 1);
        IntPoint position(0, 0);
        MExtent payload;
        payloadCopy.drawPayload(payload, context, position, cachedTimesFont(), 1);
        EXPECT_EQ(measuredExpression(expression), payload);
        // If both routes ended in the error message, the comparison above would still hold; this
        // check excludes that.
        EXPECT_NE(payload, message);
        EXPECT_TRUE(render(expression, 1).hasInk);
    }
}

TEST(ExpressionDrawTest, DeepTreesDrawWithoutExhaustingTheStack)
{
    // As deep as typed mathematics goes.
    std::string text = "x";
    for (int i = 0; i < 150; ++i)
        text = "abs(" + text + ")";
    MExpression typed(text.c_str());
    ASSERT_TRUE(typed.isValid());
    const MExtent extent = measuredExpression(typed);
    // One pair of bars adds 4 * 50 + 2 * 12 = 224 units, so 150 nested pairs must come to more
    // than 150 * 200 = 30000.
    EXPECT_GT(extent.width(), 150 * 4 * 50);
    // A drawing this wide would need a huge image at zoom 1; at 0.05 it takes a twentieth of the
    // pixels each way.
    EXPECT_TRUE(render(typed, 0.05).hasInk);

    // Far deeper, built by code: past the drawing bound the tree is the
    // message, not a partial layout.
    MExpression* deep = var('x');
    for (int i = 0; i < 5000; ++i)
        deep = node(ExpressionAbs, {deep});
    // Each node holds the previous one as its child, so handing over the outermost is enough to
    // own the whole chain.
    auto owned = own(deep);
    EXPECT_EQ(measuredExpression(*owned), textExtent(cachedTimesFont(), QString::fromLatin1(kIllegalText)));
}

// --- Sums, products and quotients --------------------------------------------------------------

TEST(ExpressionDrawTest, SumsSpaceTheirSigns)
{
    // x - 2: x, a space, the minus sign, a space, 2.
    const MExtent space = textExtent(signFont(), QStringLiteral(" "));
    const MExtent minus = textExtent(signFont(), symbolText(SymbolMinus));
    const MExtent plus = textExtent(signFont(), symbolText(SymbolPlus));
    const int x = measuredExpression("x").width();
    const int two = measuredExpression("2").width();
    // The typed x-2 has no spaces; the two counted here are put in by the layout and are as wide
    // as a space in the sign's font.
    EXPECT_EQ(measuredExpression("x-2").width(), x + 2 * space.width() + minus.width() + two);
    EXPECT_EQ(measuredExpression("x+2").width(), x + 2 * space.width() + plus.width() + two);
}

TEST(ExpressionDrawTest, ParenthesesWidenAFactorButNotItsHeight)
{
    MExpression sum("x+1");
    const MExtent bare = measuredExpression(sum);
    MDrawContext context;
    context.setZoom(0, 1);
    IntPoint position;
    MExtent enclosed;
    // With the enclosing argument true and the measuring argument 1, this returns the sum's size
    // with parentheses without painting anything.
    sum.drawNode(enclosed, context, position, cachedTimesFont(), true, false, false, 1, false);
    EXPECT_GT(enclosed.width(), bare.width());
    EXPECT_EQ(enclosed.height(), bare.height());
    // The enclosed form is not what the node keeps.
    EXPECT_EQ(measuredExpression(sum), bare);

    // A sum factor is enclosed, a term factor is not.
    const int factors = measuredExpression("2").width() + bare.width();
    EXPECT_GT(measuredExpression("2(x+1)").width(), factors);
    // Built by hand so that 2 and x are separate factors of a product node. The upper bound on the
    // width shows that neither gets parentheses nor a sign between them.
    auto termProduct = own(node(ExpressionProduct, {num(2), var('x')}));
    EXPECT_LE(measuredExpression(*termProduct).width(), measuredExpression("2").width() + measuredExpression("x").width());
}

TEST(ExpressionDrawTest, ParenthesisedProductStyleEnclosesEveryFactor)
{
    // 3·4 under style 203 draws (3)(4), without a sign.
    auto dotted = own(node(ExpressionProduct, {num(3), num(4)}));
    auto enclosed = own(node(ExpressionProduct, {num(3), num(4)}));
    enclosed->setDisplayCode(ProductParentheses);
    const int digits = measuredExpression("3").width() + measuredExpression("4").width();
    const MExtent dot = textExtent(signFont(), symbolText(SymbolDotOperator));
    const MExtent space = textExtent(signFont(), QStringLiteral(" "));
    // The default style sets a dot with a space on either side between two numbers: 3, space, dot,
    // space, 4.
    EXPECT_EQ(measuredExpression(*dotted).width(), digits + dot.width() + 2 * space.width());

    MDrawContext context;
    context.setZoom(0, 1);
    // Adds up four parentheses, a left and a right one for each digit, sized to that digit's
    // extent. The position starts anew each time because just the widths are wanted.
    int parentheses = 0;
    for (const char* digit : {"3", "4"}) {
        for (bool left : {true, false}) {
            IntPoint position;
            MExtent parenthesis;
            context.drawParenthesis(parenthesis, position, cachedTimesFont(), measuredExpression(digit), left, 1);
            parentheses += parenthesis.width();
        }
    }
    // The digits and parentheses account for the full width, so no room is left for a dot or its
    // spaces.
    EXPECT_EQ(measuredExpression(*enclosed).width(), digits + parentheses);
}

TEST(ExpressionDrawTest, TermsEncloseThemselvesUnderTheirDisplayStyles)
{
    struct Case
    {
        const char* text;
        int code;
        bool enclosed;
    };
    // The negative style encloses a negative constant but not a term with a variable, and the
    // imaginary style encloses 3i but not a real 3. A style that doesn't apply must leave the
    // width as it was.
    const Case cases[] = {
        {"-3", NegativeParentheses, true},
        {"-3x", NegativeParentheses, false},
        {"3", NegativeParentheses, false},
        {"3i", ImaginaryParentheses, true},
        {"3", ImaginaryParentheses, false},
        {"-3", NegativePlain, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MExpression plain(c.text);
        MExpression styled(c.text);
        styled.setDisplayCode(c.code);
        // Enclosed shows up as strictly wider than the same term without a style.
        EXPECT_EQ(measuredExpression(styled).width() > measuredExpression(plain).width(), c.enclosed);
    }
    // A numerator or denominator, or a term whose sign the caller drew,
    // keeps its negative constant bare.
    MExpression styled("-3");
    styled.setDisplayCode(NegativeParentheses);
    MDrawContext context;
    context.setZoom(0, 1);
    for (bool inFraction : {true, false}) {
        IntPoint position;
        MExtent extent;
        // The style is the same in both passes and just the arguments differ. Clearing the cache
        // makes the second pass lay the term out under its own arguments.
        styled.clearLayoutCache();
        // The first pass marks the term as part of a fraction through the last argument; the
        // second passes true in the place that tells it the caller has drawn the sign.
        styled.drawNode(extent, context, position, cachedTimesFont(), false, !inFraction, false, 1, inFraction);
        EXPECT_LE(extent.width(), measuredExpression("-3").width());
    }
}

TEST(ExpressionDrawTest, FunctionNamesStandApartFromPrecedingFactors)
{
    // A function name such as sin is set off by a whole space of the text font, log by half of
    // one, rounded down by the integer division.
    const int space = textExtent(cachedTimesFont(), QStringLiteral(" ")).width();
    EXPECT_EQ(measuredExpression("2sin(x)").width(), measuredExpression("2").width() + space + measuredExpression("sin(x)").width());
    EXPECT_EQ(measuredExpression("sin(x)cos(x)").width(), measuredExpression("sin(x)").width() + space + measuredExpression("cos(x)").width());
    EXPECT_EQ(measuredExpression("2log(3,x)").width(), measuredExpression("2").width() + space / 2 + measuredExpression("log(3,x)").width());
}

TEST(ExpressionDrawTest, BuiltUpQuotientStacksItsParts)
{
    MExpression quotient("(x^2+1)/(x-3)");
    const MExtent top = measuredExpression(*quotient.child(0));
    const MExtent bottom = measuredExpression(*quotient.child(1));
    const MExtent whole = measuredExpression(quotient);
    // The wider part sets the bar, which sticks out 20 units on both sides: parts 300 and 200 wide
    // make a quotient 340 wide.
    EXPECT_EQ(whole.width(), std::max(top.width(), bottom.width()) + 2 * kBarOverhang);
    EXPECT_GT(whole.height(), top.height() + bottom.height());
    // The denominator hangs below the baseline, the numerator stands above.
    MDrawContext context;
    context.setZoom(0, 1);
    const QFont& font = cachedTimesFont();
    // The baseline runs between the two gaps, so each part's full height and its own gap lie on
    // one side of it. Changing either gap moves ascent or descent but not both.
    EXPECT_EQ(whole.descent(), bottom.height() + fractionDenominatorGap(context, font));
    EXPECT_EQ(whole.ascent(), top.height() + fractionNumeratorGap(context, font));
}

TEST(ExpressionDrawTest, OneLineQuotientIsFlat)
{
    MExpression quotient("(x^2+1)/(x-3)");
    quotient.setDisplayCode(QuotientOnOneLine);
    const MExtent top = measuredExpression(*quotient.child(0));
    const MExtent bottom = measuredExpression(*quotient.child(1));
    const MExtent whole = measuredExpression(quotient);
    // Side by side, the parts are no taller than the taller one, which also shows that the
    // parentheses and the division sign add no height.
    EXPECT_LE(whole.height(), std::max(top.height(), bottom.height()));
    // Both sums are enclosed, and a division sign stands between them.
    EXPECT_GT(whole.width(), top.width() + bottom.width()
                                 + textExtent(signFont(), symbolText(SymbolDivide)).width());
}

TEST(ExpressionDrawTest, NegativeQuotientDrawsItsMinusBeforeTheBar)
{
    // -3/4: the minus sign, three quarters of a space, then 3 over 4.
    const MExtent minus = textExtent(signFont(), symbolText(SymbolMinus));
    const int gap = textExtent(cachedTimesFont(), QStringLiteral(" ")).width() * 3 / 4;
    const int digit = measuredExpression("3").width();
    // One digit's width stands for both 3 and 4, and the bar extends past it on both sides. The
    // minus and its gap lie outside the bar.
    EXPECT_EQ(measuredExpression("-3/4").width(), minus.width() + gap + digit + 2 * kBarOverhang);

    // On one line: -3 ÷ 4.
    MExpression oneLine("-3/4");
    oneLine.setDisplayCode(QuotientOnOneLine);
    // On one line the height is that of the numerator -3 alone, with no stacking left.
    EXPECT_EQ(measuredExpression(oneLine).height(), measuredExpression("-3").height());
}

// --- Powers, roots, absolute values ------------------------------------------------------------

TEST(ExpressionDrawTest, ExponentsRaiseTheAscentAndWidenThePower)
{
    const MExtent base = measuredExpression("(x+1)");
    const MExtent power = measuredExpression("(x+1)^2");
    EXPECT_GT(power.ascent(), base.ascent());
    EXPECT_EQ(power.descent(), base.descent());
    // The base of a power is enclosed: wider than the sum and its exponent.
    EXPECT_GT(power.width(), base.width() + measuredExpression("2").width() * 2 / 3);
}

TEST(ExpressionDrawTest, RadicalIndexTakesRoomOnlyWhenShown)
{
    const MExtent square = measuredExpression("sqrt(x+1)");
    // An index of 2 is the usual square root and is not drawn, so both spellings have the same
    // extent.
    EXPECT_EQ(measuredExpression("root(2,x+1)"), square);
    // A small index sits over the hook: as wide, but taller.
    const MExtent cube = measuredExpression("root(3,x+1)");
    EXPECT_EQ(cube.width(), square.width());
    EXPECT_GT(cube.height(), square.height());
    // A wide index pushes the radical to the right.
    EXPECT_GT(measuredExpression("root(100,x+1)").width(), square.width());
    // The radical adds room on every side of its radicand.
    const MExtent radicand = measuredExpression("x+1");
    EXPECT_GT(square.width(), radicand.width());
    EXPECT_GT(square.height(), radicand.height());
}

TEST(ExpressionDrawTest, AbsoluteValueBarsAddFixedRoom)
{
    const MExtent argument = measuredExpression("x-3");
    const MExtent bars = measuredExpression("abs(x-3)");
    // The bars and their spacing add 224 units of width whatever the argument is. Of the 20 units
    // of height, 10 lie below the baseline and the rest above the argument.
    EXPECT_EQ(bars.width(), argument.width() + 4 * 50 + 2 * 12);
    EXPECT_EQ(bars.height(), argument.height() + 2 * 10);
    EXPECT_EQ(bars.descent(), argument.descent() + 10);
    EXPECT_EQ(measuredExpression("norm(x-3)"), bars);
}

// --- Function notations --------------------------------------------------------------------------

TEST(ExpressionDrawTest, LogarithmsShowOnlyUnusualBases)
{
    const MExtent common = measuredExpression("log(10,x)");
    const MExtent binary = measuredExpression("log(2,x)");
    const MExtent natural = measuredExpression("ln(x)");
    // Base 10 is left out while base 2 hangs below the name as a subscript, which widens the
    // logarithm and deepens its descent.
    EXPECT_GT(binary.width(), common.width());
    EXPECT_GT(binary.descent(), common.descent());
    EXPECT_LT(natural.width(), common.width());
    EXPECT_EQ(natural.height(), common.height());
}

// A function's argument is enclosed when it is a sum or product or begins
// with a minus: "sin −3x" would read as a difference.
TEST(ExpressionDrawTest, FunctionArgumentsThatBeginWithAMinusAreEnclosed)
{
    // Lays out the argument on its own, with parentheses or without as told, to give the width the
    // function should reserve for it.
    const auto argumentWidth = [](const char* text, bool enclosed) {
        MExpression argument(text);
        MDrawContext context;
        context.setZoom(0, 1);
        IntPoint position;
        MExtent extent;
        argument.drawNode(extent, context, position, cachedTimesFont(), enclosed, false, false, 1, false);
        return extent.width();
    };
    struct Case
    {
        const char* argument;
        bool enclosed;
    };
    const Case cases[] = {{"-3x", true}, {"-3", true}, {"-x", true}, {"x+1", true}, {"3x", false}, {"x", false}};
    for (const char* function : {"log(4,%1)", "ln(%1)", "sin(%1)", "cos(%1)", "asin(%1)"}) {
        const QString pattern = QString::fromLatin1(function);
        // Subtracting the width of y from that of the function of y leaves the name and its fixed
        // spacing. The temporary byte array lives until the whole expression ends, long enough for
        // the call that reads it.
        const int name = measuredExpression(pattern.arg(QStringLiteral("y")).toLatin1().constData()).width()
                         - measuredExpression("y").width();
        for (const Case& c : cases) {
            const QByteArray text = pattern.arg(QString::fromLatin1(c.argument)).toLatin1();
            // For sin(-3x) the width must be that of the name plus -3x in parentheses; for sin(3x)
            // it is the name plus a bare 3x.
            EXPECT_EQ(measuredExpression(text.constData()).width(), name + argumentWidth(c.argument, c.enclosed))
                << text.constData();
        }
    }
}

TEST(ExpressionDrawTest, InverseAndPowersOfTrigonometricFunctionsRaiseAnExponent)
{
    const MExtent sine = measuredExpression("sin(x)");
    const MExtent inverse = measuredExpression("asin(x)");
    const MExtent square = measuredExpression("sin(x)^2");
    EXPECT_GT(inverse.ascent(), sine.ascent());
    EXPECT_GT(square.ascent(), sine.ascent());
    EXPECT_GT(inverse.width(), square.width()); // "-1" is wider than "2"
    // sin²x, not (sin x)²: no parentheses around the function.
    EXPECT_LT(square.width(), measuredExpression("(sin(x))").width() + measuredExpression("2").width());
}

TEST(ExpressionDrawTest, LimitsMarkOnlyOneSidedApproaches)
{
    const MExtent twoSided = measuredExpression("lim(x,0,1/x)");
    const MExtent fromLeft = measuredExpression("lim(x,0,1/x,-1)");
    const MExtent fromRight = measuredExpression("lim(x,0,1/x,1)");
    // The approach marks, -1 from the left and 1 from the right, take room in the row under lim.
    // Without the fourth argument no mark is drawn.
    EXPECT_GT(fromLeft.width(), twoSided.width());
    EXPECT_GT(fromRight.width(), twoSided.width());
    // The subscript row hangs below the baseline.
    EXPECT_GT(measuredExpression("lim(x,2,x)").descent(), measuredExpression("x").descent());
}

TEST(ExpressionDrawTest, IncompleteLimitIsRedStyledTextInTheNodesFont)
{
    // Two font sizes show that the warning follows the font handed to the node and not a default
    // one.
    for (const int pixelSize : {240, 480}) {
        SCOPED_TRACE(pixelSize);
        QFont font = cachedTimesFont();
        font.setPixelSize(pixelSize);
        MFancyText warning(CString("Invalid Limit"), font);
        warning.setColor(MFancyText::kRed);
        MDrawContext context;
        context.setZoom(0, 1);
        IntPoint position(0, 0);
        MExtent expected;
        warning.draw(expected, context, position, 1);

        // The limit has its variable and its target but no expression to take the limit of, so a
        // warning in its own style replaces the general error message.
        auto broken = own(node(ExpressionLimit, {var('x'), num(2)}));
        MExtent extent;
        EXPECT_EQ(broken->drawNode(extent, context, position, font, false, false, false, 1, false), expected);
        // The styled text trims the plain text's descent.
        EXPECT_NE(expected, textExtent(font, QStringLiteral("Invalid Limit")));
    }

    // Every inked pixel is red.
    auto broken = own(node(ExpressionLimit, {var('x')}));
    constexpr double kZoom = 2;
    const Rendering r = render(*broken, kZoom);
    ASSERT_TRUE(r.hasInk);
    ASSERT_FALSE(r.image.isNull());
    int inked = 0;
    for (int y = 0; y < r.image.height(); ++y) {
        for (int x = 0; x < r.image.width(); ++x) {
            const QColor colour = r.image.pixelColor(x, y);
            // Faint pixels are skipped because the image stores colours multiplied by alpha, and
            // turning them back is inexact where alpha is low.
            if (colour.alpha() < 128)
                continue;
            ++inked;
            EXPECT_GT(colour.red(), 200) << x << "," << y;
            EXPECT_LT(colour.green(), 60) << x << "," << y;
            EXPECT_LT(colour.blue(), 60) << x << "," << y;
        }
    }
    // Requires enough solid pixels for the colour checks above to mean something; with none, the
    // loop would pass without testing.
    EXPECT_GT(inked, 50);
}

TEST(ExpressionDrawTest, PrimeMarksCountTheOrderUpToThree)
{
    const int first = measuredExpression("lagrange(1,f)").width();
    const int second = measuredExpression("lagrange(2,f)").width();
    const int third = measuredExpression("lagrange(3,f)").width();
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    // From the fourth on the order is a raised (4).
    EXPECT_GT(measuredExpression("lagrange(4,f)").width(), measuredExpression("f").width() + measuredExpression("(4)").width() / 2);
    // With an order but no function the derivative takes up no room at all, instead of showing the
    // error message.
    auto bare = own(node(ExpressionPrimeDerivative, {num(1)}));
    EXPECT_EQ(measuredExpression(*bare), MExtent());
}

TEST(ExpressionDrawTest, LeibnizDerivativeIsAFraction)
{
    // dy/dx: d and y on top of d and x, 48 units more than the wider part.
    const MExtent derivative = measuredExpression("leibniz(1,y,x)");
    EXPECT_GT(derivative.height(), 2 * measuredExpression("y").height());
    // The numerator dy sets the least width here, plus the fraction's 48 units of extra room.
    EXPECT_GE(derivative.width(), measuredExpression("dy").width() + 48);
    // A function that is not a single variable follows the fraction.
    EXPECT_GT(measuredExpression("leibniz(2,sin(x),x)").width(), derivative.width() + measuredExpression("sin(x)").width());
    // Without the variable to differentiate by, the node measures as empty, like a prime
    // derivative without its function.
    auto bare = own(node(ExpressionLeibnizDerivative, {num(1), var('y')}));
    EXPECT_EQ(measuredExpression(*bare), MExtent());
}

TEST(ExpressionDrawTest, GreatestIntegerFollowsThePreferredNotation)
{
    PreferencesGuard guard;
    const MExtent argument = measuredExpression("x");
    MExtent extents[3];
    const int styles[] = {MPreferences::kGreatIntSingleBracket, MPreferences::kGreatIntHollowBracket,
                          MPreferences::kGreatIntFloor};
    for (int i = 0; i < 3; ++i) {
        livePreferencesForTesting().greatIntStyle = styles[i];
        // A new tree for each style, because one measured under the previous style could still
        // hold that extent.
        MExpression floor("floor(x)");
        extents[i] = measuredExpression(floor);
        EXPECT_GT(extents[i].width(), argument.width());
        EXPECT_GT(extents[i].height(), argument.height());
        EXPECT_TRUE(render(floor, 2).hasInk);
    }
    // Each floor sign takes 12 + 50 + 20 + 20 = 102 units, so the pair adds 204 to the argument.
    EXPECT_EQ(extents[2].width(), argument.width() + 2 * (12 + 50 + 20 + 20));
    EXPECT_GT(extents[1].width(), extents[0].width());
}

TEST(ExpressionDrawTest, PermutationsAndCombinationsFollowThePreferredNotation)
{
    PreferencesGuard guard;
    livePreferencesForTesting().combinatoricsStyle = MPreferences::kCombinatoricsSubscript;
    const QFont italic = italicFont(cachedTimesFont());
    const int nameDifference = textExtent(italic, QStringLiteral("C")).width()
                               - textExtent(italic, QStringLiteral("P")).width();
    // C is followed by a small extra gap, a quarter of the descent of the upright C's text extent;
    // the expected difference below has no such gap for P.
    const int gapAfterC = textExtent(cachedTimesFont(), QStringLiteral("C")).descent() / 4;
    const MExtent perm = measuredExpression("perm(5,2)");
    const MExtent comb = measuredExpression("comb(5,2)");
    // The digits 5 and 2 cancel in the subtraction, which leaves the difference between the two
    // letters and the gap after C.
    EXPECT_EQ(comb.width() - perm.width(), nameDifference + gapAfterC);
    EXPECT_GT(perm.descent(), measuredExpression("5").descent());

    livePreferencesForTesting().combinatoricsStyle = MPreferences::kCombinatoricsFunction;
    // Measured from new text, so the changed preference takes effect and no subscript layout is
    // reused.
    const MExtent function = measuredExpression("perm(5,2)");
    const int comma = textExtent(cachedTimesFont(), QStringLiteral(", ")).width();
    EXPECT_GT(function.width(), measuredExpression("5").width() + measuredExpression("2").width() + comma
                                    + textExtent(italic, QStringLiteral("P")).width());
    // The parentheses fit the arguments, not the comma's taller face.
    EXPECT_EQ(function.height(), (measuredExpression("5") + textExtent(cachedTimesFont(), QStringLiteral(", "))).height());
}

TEST(ExpressionDrawTest, PainterHelpersScaleWithTheFont)
{
    // The pen's width is a whole number that grows with the font: 23 gives 0, which Qt draws as a
    // line one pixel wide, and 48 gives 2.
    EXPECT_EQ(expressiondraw::compositionCirclePen(fontOf(kTimesFamily, 23), Qt::black).width(), 0);
    EXPECT_EQ(expressiondraw::compositionCirclePen(fontOf(kTimesFamily, 48), Qt::black).width(), 2);
    EXPECT_EQ(expressiondraw::compositionCirclePen(fontOf(kTimesFamily, 48), Qt::black).capStyle(), Qt::FlatCap);
    // The odd size 241 brings out the rounding: 241 * 12 / 20 is 144.6 and becomes 144, and half
    // of 241 becomes 120 below.
    EXPECT_EQ(fontPixelSize(expressiondraw::threeFifthsFont(fontOf(kTimesFamily, 241))), 241 * 12 / 20);
    const QFont arrow = expressiondraw::halfSizeSymbolFont(fontOf(kTimesFamily, 241));
    EXPECT_EQ(fontPixelSize(arrow), 120);
    EXPECT_EQ(arrow.style(), QFont::StyleNormal);
}

TEST(ExpressionDrawTest, LargerFontsDrawLarger)
{
    const QFont large = largeTimesFont();
    for (const char* text : {"(x^2+1)/(x-3)", "abs(x)", "root(3,x)", "lim(x,2,x)"}) {
        SCOPED_TRACE(text);
        MExpression expression(text);
        const MExtent normal = measuredExpression(expression);
        // The extent kept from the normal font must go, so that the larger font is laid out anew.
        expression.clearLayoutCache();
        MDrawContext context;
        context.setZoom(0, 1);
        IntPoint position;
        MExtent bigger;
        // Passes the larger font straight to the node. The nested parts have to grow with it,
        // since both width and height must exceed the normal ones.
        expression.drawNode(bigger, context, position, large, false, false, false, 1, false);
        EXPECT_GT(bigger.width(), normal.width());
        EXPECT_GT(bigger.height(), normal.height());
    }
}
