/*
 * Fills the test pages for numbers, terms and expressions. Each page routine gets its first
 * writing position from beginPage and passes it by reference through the samples, so the order of
 * the calls is the order down the page. Samples are mostly texts that are parsed, simplified and
 * drawn; others are built from symbol codes or factory functions, or drawn without simplifying.
 * The helpers at the top differ in just that preparation and all end in printPrintableSampleLine.
 */
#include "view/printtests/PrintTestContentPages.h"

#include "math/expression/MExpression.h"
#include "math/values/MNumber.h"
#include "math/values/MTerm.h"
#include "math/values/MVariablePower.h"
#include "view/printtests/PrintTestFrame.h"

#include <initializer_list>

namespace PrintTests {

namespace {

// The simplifier's command for what a page shows, and the terms' normal
// form.
constexpr int kMathPageSimplifyCommand = 605;
constexpr int kMathPageNormalizeCommand = 604;
// The two non-default multiplication signs, and a quotient on one line.
constexpr int kTimesSignStyleA = 202;
constexpr int kTimesSignStyleB = 203;
constexpr int kQuotientOnOneLine = 102;
// Delta among the named symbols of a term.
constexpr int kTermSymbolDelta = 7;

// Takes the expression by value: simplify changes it in place and the sample routine wants a
// modifiable reference, which a temporary could not bind to. Callers can therefore pass a freshly
// built expression, and a named one keeps its unsimplified form.
void printSimplified(MDrawContext& context, MExpression expression, IntPoint& position)
{
    expression.simplify(kMathPageSimplifyCommand);
    printPrintableSampleLine(context, expression, position);
}

// Every text parsed and simplified, one line each.
void printSimplifiedTexts(MDrawContext& context, std::initializer_list<const char*> texts, IntPoint& position)
{
    for (const char* text : texts)
        printSimplified(context, MExpression(text), position);
}

// Normalizing works on the term in place, so it has to come before the sample line, which measures
// and paints the term as it then stands.
void printNormalizedTerm(MDrawContext& context, const char* text, IntPoint& position)
{
    MTerm term(text);
    term.normalize(kMathPageNormalizeCommand);
    printPrintableSampleLine(context, term, position);
}

} // namespace

void printNumberPage(MDrawContext& context)
{
    IntPoint position = beginPage(context, QStringLiteral("Qt %1 (%2) - MNumber Print Test"));
    MNumber positive(21);
    MNumber negative(-170);
    MNumber imaginaryDecimal(3.1415926, 1);
    // The two imaginary integers show whether a unit coefficient and a
    // zero are drawn as i alone or with their digit.
    MNumber imaginaryOne(1, 1);
    MNumber imaginaryZero(0, 1);
    // The list holds pointers because the elements of an initializer list are const copies, and
    // the sample routine needs modifiable objects.
    for (MNumber* number : {&positive, &negative, &imaginaryDecimal, &imaginaryOne, &imaginaryZero})
        printPrintableSampleLine(context, *number, position);
}

void printTermPage(MDrawContext& context)
{
    IntPoint position = beginPage(context, QStringLiteral("Qt %1 (%2) - MTerm Print Test"));
    // These three are drawn as parsed; the texts given to printNormalizedTerm are brought to
    // normal form first.
    for (const char* text : {"-5x", "f", "infinity"}) {
        MTerm term(text);
        printPrintableSampleLine(context, term, position);
    }
    printNormalizedTerm(context, "fxxy", position);
    printNormalizedTerm(context, "MMFWWWWWZl", position);
    MTerm delta(kTermSymbolDelta, 100, -20);
    printPrintableSampleLine(context, delta, position);
    MTerm pi(SymbolCodePi, 1, 1);
    printPrintableSampleLine(context, pi, position);
    // Letters with ascenders, descenders and wide capitals, where italic
    // spacing and the box are most easily wrong.
    for (const char* text : {"ffjjppyyggxxMMNNddllFFHHIIJJKKSSTTUUVVWWXXYYZZZ", "-5i", "1x",
                             "1234567890ixxWWQQZZZZZZZZZZZZ"})
        printNormalizedTerm(context, text, position);
}

void printBasicExpressionPage(MDrawContext& context)
{
    IntPoint position = beginPage(context, QStringLiteral("Qt %1 (%2) - Basic MExpression Print Test"));
    MExpression integer(500);
    printPrintableSampleLine(context, integer, position);
    printSimplifiedTexts(context, {"5xyyz", "2x+1", "8x-4", "2xy * -9xx"}, position);
    // The same product in the two other multiplication signs, chosen on
    // the simplified result.
    for (const int style : {kTimesSignStyleA, kTimesSignStyleB}) {
        // Parsed anew for each sign, so the second style does not start from an object that was
        // already simplified and styled.
        MExpression product("2xy * -9xx");
        product.simplify(kMathPageSimplifyCommand);
        product.setDisplayCode(style);
        printPrintableSampleLine(context, product, position);
    }
    printSimplifiedTexts(context, {"(2x+1)/500"}, position);
    MExpression oneLine("(x+1)/2");
    // Unlike for the products above, the display code is set before simplifying, because
    // printSimplified simplifies its own copy and draws it at once. The sample shows the one-line
    // form only as long as both the copy and simplify keep the code.
    oneLine.setDisplayCode(kQuotientOnOneLine);
    printSimplified(context, oneLine, position);
    printSimplifiedTexts(context,
                         {"x^n + y^(n-1)", "(x+1)^2zz", "(x+1)(x-1)", "((x+1)(x-1))^2", "(((((x+1)^n)^n)^n)^n)^n",
                          "((x+1)/2)^n", "((x+1)/(2/x))^n"},
                         position);
}

// Square roots, roots with an index, absolute values and logarithms go through the same patterns:
// a plain product, a sum with a quotient in it, and the function nested in itself. The samples
// that begin with 7 + put a quotient into the index or base, next to an ordinary number on the
// same baseline.
void printFunctions1Page(MDrawContext& context)
{
    IntPoint position = beginPage(context, QStringLiteral("Qt %1 (%2) - Functions 1 MExpression Print Test"));
    printSimplifiedTexts(context,
                         {"sqrt(10a)", "sqrt(aa + bb/2)", "sqrt(sqrt(100 - zz))", "root(n, 10a)", "root(n, aa + bb/2)",
                          "root(a, root(b, 100 - zz))", "7 + root(6 - n/2, 10a)", "abs(10a)", "abs(aa + bb/2)",
                          "abs(abs(100 - zz))", "log(10, 55ixy)", "log(e, 5000)", "log(n, 10a)", "log(n, aa + bb/2)",
                          "log(a, log(b, 100 - zz))", "7 + log(6 - n/2, 10a)"},
                         position);
}

// Six functions are followed by their six inverses with the same arguments in the same order, so
// each line can be held against the one six further down: sec(x/2) is the fourth, asec(x/2) the
// tenth.
void printFunctions2Page(MDrawContext& context)
{
    IntPoint position = beginPage(context, QStringLiteral("Qt %1 (%2) - Functions 2 MExpression Print Test"));
    printSimplifiedTexts(context,
                         {"sin(x)", "cos(theta)", "tan(pi)", "sec(x/2)", "csc(180 - x)", "cot(y)", "asin(x)",
                          "acos(theta)", "atan(pi)", "asec(x/2)", "acsc(180 - x)", "acot(y)"},
                         position);
}

void printFunctions3Page(MDrawContext& context)
{
    IntPoint position = beginPage(context, QStringLiteral("Qt %1 (%2) - Functions 3 MExpression Print Test"));
    // The same integral twice: a second parse must draw exactly like the
    // first.
    printSimplifiedTexts(context, {"int(4h-r)", "int(4h-r)", "int(int(4h-r))"}, position);
    // The last argument is the side of the approach: 0 here names none, while the next two limits
    // come from the left and from the right.
    printSimplified(context,
                    MExpression::makeLimit(MExpression("x"), MExpression(10), MExpression("xx/(x-10)"), 0), position);
    printSimplified(context,
                    MExpression::makeLimit(MExpression("r"), MExpression(0), MExpression("r - 8"),
                                           MExpression::kLimitFromLeft),
                    position);
    // The variable and the point are built from symbol codes, while the theta in the body is
    // parsed from text, so one sample shows the symbol from both sources.
    printSimplified(context,
                    MExpression::makeLimit(MExpression(MTerm(SymbolCodeTheta, 1, 1)),
                                           MExpression(MTerm(SymbolCodePi, 1, 1)), MExpression("(theta)^2"),
                                           MExpression::kLimitFromRight),
                    position);
    printSimplified(context, MExpression::compose(MExpression("f"), MExpression("g")), position);
    // The order of the derivative is given as the numbers 1 and 2 and then as the expression n, so
    // numeric and symbolic orders are both on the page. The Leibniz samples below repeat this with
    // longer functions.
    printSimplified(context, MExpression::makeLagrange(MExpression("f"), MExpression("x"), 1), position);
    printSimplified(context, MExpression::makeLagrange(MExpression("f"), MExpression("x"), 2), position);
    printSimplified(context, MExpression::makeLagrange(MExpression("f"), MExpression("x"), MExpression("n")),
                    position);
    printSimplified(context, MExpression::makeLeibniz(MExpression("6xx - 9x"), MExpression("x"), 1), position);
    printSimplified(context, MExpression::makeLeibniz(MExpression("e^W"), MExpression("W"), 2), position);
    printSimplified(context,
                    MExpression::makeLeibniz(MExpression("2^(2m + 1)"), MExpression("m"), MExpression("n")),
                    position);
    // A bare y as the function, to compare with the sum and the powers above, once with order 1
    // and once with a higher order.
    printSimplified(context, MExpression::makeLeibniz(MExpression("y"), MExpression("x"), 1), position);
    printSimplified(context, MExpression::makeLeibniz(MExpression("y"), MExpression("x"), 3), position);
}

void printSubscriptsPage(MDrawContext& context)
{
    IntPoint position = beginPage(context, QStringLiteral("Qt %1 (%2) - Subscripts Print Test"));
    // Not simplified: the subscripts are drawn as typed.
    for (const char* text : {"x1 + x2 + x3 + x4", "a_a - b_b - f_W/(Z2 - Z1)", "d_\"total\"/t_\"elapsed\"",
                             "(1 + x_[n/2] + y_[n/(n/2)])/(x^(n+1))",
                             "log((pi_[(2x+1)/(x1-1)])^(x/2+50), omega_9)"}) {
        // The parser sees the escaped quotes as plain ones, as in d_"total". Words used as
        // subscripts stand in quotes and compound subscripts in square brackets, as in x_[n/2].
        // Calling printSimplifiedTexts here instead would simplify the expressions before they are
        // drawn.
        MExpression expression(text);
        printPrintableSampleLine(context, expression, position);
    }
}

// Square, row and column matrices come first alone and then behind a summand, which shows how each
// shape sits against the baseline of its neighbour. Later entries differ in width and height
// within one matrix. In the product, the left factor has 2 columns and the right one 2 rows; keep
// these equal when changing the sample.
void printMatrixPage(MDrawContext& context)
{
    IntPoint position = beginPage(context, QStringLiteral("Qt %1 (%2) - Matrices Print Test"));
    printSimplifiedTexts(context,
                         {"[[1, 2], [3, 4]]", "[[1, 2, 3, 4]]", "[[1], [2], [3], [4]]", "c+[[w, x], [y, z]]",
                          "b+[[w, x, y, z]]", "c+[[w], [x], [y], [z]]",
                          "[[20x-40, (x/2)^3, x], [3, 1+2+3+4+5+6, (1-2/3)/(2/3+1)], [x+1, x-1, 1/(1/(1/x))]]",
                          "([[-7, 2], [0, 3]] * [[x, 9, 4g, p-1], [0, 1, 2/3, 1]])/2", "det([[80, -4], [1, 500]])"},
                         position);
}

// The bounds range from plain numbers to ones that need work: 10000-10000+1 is 1 and 50/2 is 25,
// while 1/2 is a fraction as the start. In the nested sample the outer x is the upper bound of the
// inner sum. The last three put a sum under an exponent, beside a number and into a denominator.
void printSummationPage(MDrawContext& context)
{
    IntPoint position = beginPage(context, QStringLiteral("Qt %1 (%2) - Summations Print Test"));
    printSimplifiedTexts(context,
                         {"[sum from [x = 1] to [100] of [xx]]", "[sum from [x = -100000] to [0] of [xx+1]]",
                          "[sum from [x = 0] to [10000-10000+1] of [x]]", "[sum from [x = 1/2] to [50] of [x]]",
                          "[sum from [x = 1] to [50/2] of [x]]", "[sum from [x = 1] to [50/2] of [(x+1)/2/2]]",
                          "[sum from [x = 1] to [50] of [[sum from [y = 1] to [x] of [xy]]]]",
                          "[sum from [x = 1] to [100] of [xx]]^2", "1+[sum from [x = 1] to [100] of [xx]]^2",
                          "2/(1+[sum from [x = 1] to [100] of [xx]]^2)"},
                         position);
}

// The number of arguments selects the form: the integrand alone, with a variable as in (2xy+1, y),
// with two bounds as in (ln(z), -5, 5), or with a variable and two bounds as in (log(3, e^x), x,
// -PI, PI). The repeated division by 2 makes the integrand a deeper stack of quotients.
void printIntegralPage(MDrawContext& context)
{
    IntPoint position = beginPage(context, QStringLiteral("Qt %1 (%2) - Integrals Print Test"));
    printSimplifiedTexts(context,
                         {"integral(2x+1)", "integral(2xy+1, y)", "integral((x/2)^2 + 1)", "integral((x/2)^2/2)",
                          "integral((x/2)^2/2/2)", "integral((1/3)aa)", "integral(ln(z), -5, 5)",
                          "integral(log(3, e^x), x, -PI, PI)", "integral(2sin(theta)-theta/2, 0, 2*PI)",
                          "integral(integral(1/xx))", "integral(2/root(3, x)) / 20"},
                         position);
}

// Two-argument and three-argument calls are mixed, over a single letter, a sum, a quotient and a
// composition. The composition is parsed from the text compose(f, g) here, whereas the third
// functions page builds it with MExpression::compose.
void printEvaluationPage(MDrawContext& context)
{
    IntPoint position = beginPage(context, QStringLiteral("Qt %1 (%2) - Evaluations Print Test"));
    printSimplifiedTexts(context,
                         {"eval(f, a)", "eval(f, a, a)", "eval(compose(f, g), a)", "eval(f + g, a)", "eval(f/g, a)",
                          "eval(2aa-25, a, a)", "eval(f, x/2)", "eval(compose(f, g), xx)", "eval(f/g, xx/2)",
                          "eval(2x-xx, -50, 50)"},
                         position);
}

} // namespace PrintTests
