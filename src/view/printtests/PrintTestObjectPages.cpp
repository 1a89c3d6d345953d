/*
 * Draws five sheets of sample display objects: equations, inequalities, styled text, simple
 * objects and vertical lists. Each page routine calls beginPage first and hands the position it
 * returns to one printPrintableSampleLine call after another, so the order of the calls is the
 * order of the samples on the sheet. The objects are locals built from literals just before they
 * are drawn, and the pages share nothing but constants. The routines can therefore run in any
 * order on a context that is ready for drawing.
 */
#include "view/printtests/PrintTestContentPages.h"

#include "graphs/MGraph.h"
#include "math/display/MApproximation.h"
#include "math/display/MEquation.h"
#include "math/display/MFancyText.h"
#include "math/display/MInequality.h"
#include "math/display/MOrderedNTuple.h"
#include "math/display/MOrderedPair.h"
#include "math/display/MSolutionSet.h"
#include "math/display/MVerticalList.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "view/printtests/PrintTestFrame.h"

#include <initializer_list>

namespace PrintTests {

namespace {

// Applied to each equation and inequality before it is drawn, so those two pages show the object
// after this operation and not simply as parsed.
constexpr int kObjectPageSimplifyCommand = 605;

// Style flags of styled text.
constexpr int kFancyBold = 1;
// Each flag is a bit of its own, so styles combine with |: bold, italic and underline give 1 | 2 |
// 4 = 7. A further flag needs an unused power of two.
constexpr int kFancyItalic = 2;
constexpr int kFancyUnderline = 4;
constexpr int kFancyOverline = 8;

// Colours as 0x00BBGGRR.
constexpr int kFancyBlack = 0;
// Red sits in the lowest byte, the reverse of the usual RRGGBB notation; swapping the ends turns
// red into blue.
constexpr int kFancyRed = 0x0000FF;
constexpr int kFancyGreen = 0x00FF00;
constexpr int kFancyBlue = 0xFF0000;
// Blue 0x13, green 0x45 and red 0x8B, that is 139 red, 69 green, 19 blue.
constexpr int kFancyBrown = 0x13458B;

// Rows are filled by position, so a change in the order of the fields must be made in every row of
// the table too.
struct FancyTextSample
{
    const char* text;
    int flags;
    int size;
    const char* family;
    int colour;
};

// Each style flag alone and together, in two families and at sizes from
// very small to large; the short overlined pairs show whether the bar
// follows capitals and descenders.
constexpr FancyTextSample kFancyTextSamples[] = {
    {"Times New Roman, 12pt, black", 0, 12, "Times New Roman", kFancyBlack},
    {"Times New Roman, 12pt, black, bold-italic", kFancyBold | kFancyItalic, 12, "Times New Roman", kFancyBlack},
    {"Times New Roman, 14pt, red", 0, 14, "Times New Roman", kFancyRed},
    {"Arial, 12pt, blue, bold", kFancyBold, 12, "Arial", kFancyBlue},
    {"Arial, 16pt, green, italic-underline", kFancyItalic | kFancyUnderline, 16, "Arial", kFancyGreen},
    {"Symbol, 6pt, black, bold-italic-underline", kFancyBold | kFancyItalic | kFancyUnderline, 6, "Symbol",
     kFancyBlack},
    {"Times New Roman, 10pt, black, overline", kFancyOverline, 10, "Times New Roman", kFancyBlack},
    {"Times New Roman, 24pt, black, overline", kFancyOverline, 24, "Times New Roman", kFancyBlack},
    {"AB", kFancyOverline, 12, "Times New Roman", kFancyBlack},
    {"PQ", kFancyOverline, 12, "Times New Roman", kFancyBlack},
    {"Aj", kFancyOverline, 12, "Times New Roman", kFancyBlack},
};

// Bracket styles of a vertical list.
constexpr int kListNoBrackets = 0;

void appendTextLine(MVerticalList& list, const char* text)
{
    list.appendItemLine(MMathObject(text));
}

} // namespace

void printEquationPage(MDrawContext& context)
{
    IntPoint position = beginPage(context, QStringLiteral("Qt %1 (%2) - Equations Print Test"));
    // The last two literals have no comma between them and join into one equation; the list holds
    // eleven texts.
    for (const char* text :
         {"5x = -20", "1-5/x = (1/(2x-5))^n", "x = (-b + sqrt(bb-4abc))/2a", "e^(pi*i) = -1",
          "e = lim(n, INFINITY, (1+1/n)^n)", "leibniz(1, e^x, x) = e^x", "cc = aa + bb -2ab*cos(C)",
          "a/sin(A) = b/sin(B)", "[sum from [x=0] to [n] of [x]] = (n(n+1))/2",
          "[sum from [n=0] to [infinity] of [r^n]] = 1/(1-r)",
          "eval(f, a) = eval(f, a) + eval(lagrange(1, f), a)(x-a) + eval(lagrange(2, f), a)/2*(x-a)^2 + "
          "raisedellipsis"}) {
        MEquation equation(text);
        // Changes the equation in place, so it has to come before the drawing call.
        equation.applyOperation(kObjectPageSimplifyCommand);
        printPrintableSampleLine(context, equation, position);
    }
}

void printInequalityPage(MDrawContext& context)
{
    IntPoint position = beginPage(context, QStringLiteral("Qt %1 (%2) - Inequalities Print Test"));
    for (const char* text : {"n > 0", "a >= 0", "m < 10", "b <= 10", "x <> x + 1", "x/2 < (1/2)/3"}) {
        MInequality inequality(text);
        inequality.applyOperation(kObjectPageSimplifyCommand);
        printPrintableSampleLine(context, inequality, position);
    }
}

void printFancyTextPage(MDrawContext& context)
{
    IntPoint position = beginPage(context, QStringLiteral("Qt %1 (%2) - Fancy Text Print Test"));
    for (const FancyTextSample& sample : kFancyTextSamples) {
        MFancyText text(sample.text, sample.flags, sample.size, sample.family, sample.colour);
        printPrintableSampleLine(context, text, position);
    }
}

void printSimpleObjectsPage(MDrawContext& context)
{
    IntPoint position = beginPage(context, QStringLiteral("Qt %1 (%2) - Simple MMathObjects Print Test"));

    MSolutionSet integers;
    for (const char* text : {"1", "2"})
        integers.addSolution(MExpression(text), 1);
    printPrintableSampleLine(context, integers, position);
    // Entries of unlike height in one set: a negative fraction, a symbol and a root over 2.
    MSolutionSet mixed;
    for (const char* text : {"-3/4", "pi", "sqrt(2)/2"})
        mixed.addSolution(MExpression(text), 1);
    printPrintableSampleLine(context, mixed, position);

    // No operation is applied here, so both sides are drawn as they were parsed.
    for (const char* text : {"y ~= 6.2", "(x+1)/2 ~= x/2 + 1"}) {
        MApproximation approximation(text);
        printPrintableSampleLine(context, approximation, position);
    }

    MOrderedPair integerPair(MExpression(8), MExpression(-10));
    printPrintableSampleLine(context, integerPair, position);
    MOrderedPair fractionPair(MExpression("1/2"), MExpression("1/(2/3)"));
    printPrintableSampleLine(context, fractionPair, position);

    // One tuple serves two samples. It must be drawn before the second setTriple replaces its
    // three entries.
    MOrderedNTuple tuple;
    tuple.setTriple(MExpression("2x"), MExpression("3y"), MExpression("4z"));
    printPrintableSampleLine(context, tuple, position);
    tuple.setTriple(MExpression("1/2"), MExpression("(1/2)/3"), MExpression("4/(5/6)+1"));
    printPrintableSampleLine(context, tuple, position);

    MFancyText brown("Sample text: The quick brown fox jumps over the lazy dog.", 0, 14, "Times New Roman",
                     kFancyBrown);
    printPrintableSampleLine(context, brown, position);
    MMathObject plain("This is a CString");
    printPrintableSampleLine(context, plain, position);
}

void printVerticalListPage(MDrawContext& context)
{
    IntPoint position = beginPage(context, QStringLiteral("Qt %1 (%2) - Vertical List Print Test"));
    // Bracket styles 0..6 in order: none, then parentheses and braces on
    // both sides, the left and the right.
    const char* const middleLines[] = {
        "Line 2",
        "Surround style: PAREN_BOTH",
        "Surround style: PAREN_LEFT",
        "Surround style: PAREN_RIGHT",
        "Surround style: BRACE_BOTH",
        "Surround style: BRACE_LEFT",
        "Surround style: BRACE_RIGHT",
    };
    int style = kListNoBrackets;
    for (const char* middle : middleLines) {
        // A fresh list in each pass; a shared one would keep the three lines of the passes before.
        MVerticalList list;
        appendTextLine(list, "Line 1");
        appendTextLine(list, middle);
        appendTextLine(list, "Line 3");
        list.setBracketStyle(style++);
        printPrintableSampleLine(context, list, position);
    }

    // Lines of different kinds and heights under one another.
    MVerticalList mixed;
    // The MMathObject wrapper lets an equation, a text, a graph and a tuple go through the same
    // appendItemLine call.
    mixed.appendItemLine(MMathObject(MEquation("E = mc^2")));
    mixed.appendItemLine(MMathObject(MFancyText("Orvanta Software LLC", 0, 16, "Times New Roman", kFancyBlack)));
    mixed.appendItemLine(MMathObject(MGraph(-4, 4, -4, 4, 1.5, 1.5)));
    MOrderedNTuple reciprocals;
    reciprocals.setTriple(MExpression("1/x"), MExpression("1/x^2"), MExpression("1/x^3"));
    mixed.appendItemLine(MMathObject(reciprocals));
    mixed.setBracketStyle(kListNoBrackets);
    printPrintableSampleLine(context, mixed, position);
}

} // namespace PrintTests
