/*
 * Pairs typed expressions and notation settings with the exact LaTeX and AsciiMath strings
 * expected for them. Every row carries its own settings, so it can be read and checked without
 * regard to its neighbours or their order. The short names in the golden namespace only keep the
 * rows compact; the values come from the preferences class. Everything is constexpr, and the
 * constants and the table are also inline, so several source files can include the header and
 * share one definition.
 */
#pragma once

// Typed mathematics and the LaTeX and AsciiMath written for it. The markup
// test checks every row; the probe's markup corpus hands the strings to an
// outside renderer and parser, which must accept them.

#include "math/expression/MExpression.h"
#include "model/MPreferences.h"

// Rows fill this aggregate by position, so reordering or inserting a field shifts the meaning of
// every row. Neighbouring fields share types, such as the two styles or the two markup strings,
// and a swap between them would still compile. The pointers refer to string literals, which live
// as long as the program.
struct MarkupGoldenRow
{
    // Not a unique key: "2*3" occurs three times and gives 2\cdot3, 2\times3 or (2)(3) depending
    // on the display code. A failure report needs the settings as well as this text.
    const char* typed;
    // Stored on every node after reading; 0 for none.
    int displayCodes[2];
    // Matters to the floor rows, where floor(x) becomes \lfloor x\rfloor, [x] or \llbracket
    // x\rrbracket. Rows without a greatest integer carry kFloor as a neutral choice.
    int greatIntStyle;
    // Matters to the perm and comb rows: comb(5, 2) is C(5,2) in function style, while perm(5, 2)
    // in subscript style is {_5P_2}. The other rows carry kSubscript.
    int combinatoricsStyle;
    // Set in every row, unlike the AsciiMath. Backslashes are doubled for C++, so "\\frac12" is
    // \frac12, which TeX reads as 1 over 2 because an unbraced argument is a single token. Longer
    // arguments need braces: x^10 would raise only the 1, hence x^{10}. A blank stays where a
    // letter follows a command, as in \sqrt x, since \sqrtx would be read as another command;
    // \sqrt2 needs none.
    const char* latex;
    // Null where AsciiMath has no notation for the row.
    const char* asciiMath;
};

namespace golden {

inline constexpr int kFloor = MPreferences::kGreatIntFloor;
inline constexpr int kSingleBracket = MPreferences::kGreatIntSingleBracket;
// The rows in this style have a null AsciiMath string, so code that walks the table must test for
// null first. Their LaTeX has two forms: \llbracket, which comes from a package such as stmaryrd,
// around a plain x, and two stretching brackets pulled together by \!\! around a fraction.
inline constexpr int kHollowBracket = MPreferences::kGreatIntHollowBracket;
inline constexpr int kSubscript = MPreferences::kCombinatoricsSubscript;
inline constexpr int kFunction = MPreferences::kCombinatoricsFunction;

} // namespace golden

// The strings are compared as markup text, so a blank or a brace counts. Some separators carry
// meaning: the dot in |x|\cdot|y| keeps the inner bars from reading as a pair, and abs(|x|-1)
// avoids nested bars in AsciiMath. In the limit at x^2, the \! gives the side sign an empty base
// of its own, because TeX rejects a second superscript on x; {::} does the same for AsciiMath and
// also carries the leading subscript of perm and comb. The array takes its length from the rows,
// so adding one needs no other change here.
inline constexpr MarkupGoldenRow kMarkupGoldenRows[] = {
    // Sums: a + (-b) is a-b; two numbers joined by "+" need no blank.
    {"x + -3", {0, 0}, golden::kFloor, golden::kSubscript, "x-3", "x-3"},
    {"2 + 3", {0, 0}, golden::kFloor, golden::kSubscript, "2+3", "2+3"},
    {"-3 + x", {NegativeParentheses, 0}, golden::kFloor, golden::kSubscript, "(-3)+x", "(-3)+x"},
    {"2i", {ImaginaryParentheses, 0}, golden::kFloor, golden::kSubscript, "(2i)", "(2i)"},

    // Products and their signs in the three styles.
    {"2x", {0, 0}, golden::kFloor, golden::kSubscript, "2x", "2x"},
    {"2*3", {0, 0}, golden::kFloor, golden::kSubscript, "2\\cdot3", "2*3"},
    {"2*3", {ProductTimes, 0}, golden::kFloor, golden::kSubscript, "2\\times3", "2xx3"},
    {"2*3", {ProductParentheses, 0}, golden::kFloor, golden::kSubscript, "(2)(3)", "(2)(3)"},
    {"-1*x", {ProductTimes, 0}, golden::kFloor, golden::kSubscript, "-x", "-x"},
    {"(-1)(x+1)", {0, 0}, golden::kFloor, golden::kSubscript, "-(x+1)", "-(x+1)"},
    {"3 (x + 1)^2", {0, 0}, golden::kFloor, golden::kSubscript, "3(x+1)^2", "3(x+1)^2"},
    {"x^2 y^3", {0, 0}, golden::kFloor, golden::kSubscript, "x^2y^3", "x^2y^3"},
    {"2 sin(x)", {0, 0}, golden::kFloor, golden::kSubscript, "2\\sin x", "2sinx"},
    {"cos(x)^3 sin(x)", {0, 0}, golden::kFloor, golden::kSubscript, "\\cos^3x\\sin x", "cos^3xsinx"},
    {"sqrt(2) sqrt(3)", {0, 0}, golden::kFloor, golden::kSubscript, "\\sqrt2\\cdot\\sqrt3",
     "sqrt(2)*sqrt(3)"},
    {"abs(x) abs(y)", {0, 0}, golden::kFloor, golden::kSubscript, "|x|\\cdot|y|", "|x|*|y|"},
    {"factorial(n) factorial(k)", {0, 0}, golden::kFloor, golden::kSubscript, "n!k!", "n!k!"},
    {"(2/3) PI", {0, 0}, golden::kFloor, golden::kSubscript, "\\frac23\\pi", "2/3pi"},

    // Quotients: stacked, on one line, the minus pulled in front.
    {"1/2", {0, 0}, golden::kFloor, golden::kSubscript, "\\frac12", "1/2"},
    {"1/2", {QuotientOnOneLine, 0}, golden::kFloor, golden::kSubscript, "1\\div2", "1-:2"},
    {"-x/2", {0, 0}, golden::kFloor, golden::kSubscript, "-\\frac x2", "-x/2"},
    {"(x+1)/(x-1)", {0, 0}, golden::kFloor, golden::kSubscript, "\\frac{x+1}{x-1}", "(x+1)/(x-1)"},
    {"(x+1)/(x-1)", {QuotientOnOneLine, 0}, golden::kFloor, golden::kSubscript,
     "(x+1)\\div(x-1)", "(x+1)-:(x-1)"},

    // Powers and roots.
    {"x^10", {0, 0}, golden::kFloor, golden::kSubscript, "x^{10}", "x^10"},
    {"x^2", {0, 0}, golden::kFloor, golden::kSubscript, "x^2", "x^2"},
    {"(x+1)^2", {0, 0}, golden::kFloor, golden::kSubscript, "(x+1)^2", "(x+1)^2"},
    {"sqrt(x)", {0, 0}, golden::kFloor, golden::kSubscript, "\\sqrt x", "sqrt(x)"},
    {"sqrt(x + 1)", {0, 0}, golden::kFloor, golden::kSubscript, "\\sqrt{x+1}", "sqrt(x+1)"},
    {"root(3, x)", {0, 0}, golden::kFloor, golden::kSubscript, "\\sqrt[3]x", "root(3)(x)"},
    {"sqrt(sqrt(x))", {0, 0}, golden::kFloor, golden::kSubscript, "\\sqrt{\\sqrt x}", "sqrt(sqrt(x))"},

    // Functions.
    {"sin(x)^2", {0, 0}, golden::kFloor, golden::kSubscript, "\\sin^2x", "sin^2x"},
    {"arcsin(x)", {0, 0}, golden::kFloor, golden::kSubscript, "\\sin^{-1}x", "sin^-1x"},
    {"sin(-x)", {0, 0}, golden::kFloor, golden::kSubscript, "\\sin(-x)", "sin(-x)"},
    {"tan(x/2)", {0, 0}, golden::kFloor, golden::kSubscript, "\\tan\\frac x2", "tanfrac(x)(2)"},
    {"log(2, x)", {0, 0}, golden::kFloor, golden::kSubscript, "\\log_2x", "log_2x"},
    {"log(b, x)", {0, 0}, golden::kFloor, golden::kSubscript, "\\log_bx", "log_b x"},
    {"log(10, x)", {0, 0}, golden::kFloor, golden::kSubscript, "\\log x", "logx"},
    {"log(2, -5)", {0, 0}, golden::kFloor, golden::kSubscript, "\\log_2(-5)", "log_2(-5)"},
    {"ln(x)", {0, 0}, golden::kFloor, golden::kSubscript, "\\ln x", "lnx"},
    {"abs(x - 1)", {0, 0}, golden::kFloor, golden::kSubscript, "|x-1|", "|x-1|"},
    {"abs(1/2)", {0, 0}, golden::kFloor, golden::kSubscript, "\\left|\\frac12\\right|", "|1/2|"},
    {"abs(abs(x) - 1)", {0, 0}, golden::kFloor, golden::kSubscript, "\\left||x|-1\\right|",
     "abs(|x|-1)"},
    {"factorial(n)", {0, 0}, golden::kFloor, golden::kSubscript, "n!", "n!"},
    {"factorial(x + 1)", {0, 0}, golden::kFloor, golden::kSubscript, "(x+1)!", "(x+1)!"},

    // Limits: the side after the target, after a negative space when the
    // target has an exponent of its own.
    {"lim(x, 0, x, -1)", {0, 0}, golden::kFloor, golden::kSubscript, "\\lim_{x\\to0^-}x",
     "lim_(x->0^-)x"},
    {"lim(x, x^2, x, -1)", {0, 0}, golden::kFloor, golden::kSubscript, "\\lim_{x\\to x^2\\!^-}x",
     "lim_(x->x^2{::}^-)x"},
    {"lim(x, 0, x + 1, 1)", {0, 0}, golden::kFloor, golden::kSubscript, "\\lim_{x\\to0^+}(x+1)",
     "lim_(x->0^+)(x+1)"},

    // Compositions and derivatives.
    {"compose(f, g)", {0, 0}, golden::kFloor, golden::kSubscript, "f\\circ g", "f@g"},
    {"compose(f, x + 1)", {0, 0}, golden::kFloor, golden::kSubscript, "f\\circ(x+1)", "f@(x+1)"},
    {"lagrange(2, f)", {0, 0}, golden::kFloor, golden::kSubscript, "f''", "f^\xE2\x80\xB3"},
    {"lagrange(4, f)", {0, 0}, golden::kFloor, golden::kSubscript, "f^{(4)}", "f^((4))"},
    {"lagrange(1, f + g)", {0, 0}, golden::kFloor, golden::kSubscript, "(f+g)'", "(f+g)^'"},
    {"leibniz(1, y, x)", {0, 0}, golden::kFloor, golden::kSubscript, "\\frac{dy}{dx}", "dy/dx"},
    {"leibniz(2, y, x)", {0, 0}, golden::kFloor, golden::kSubscript, "\\frac{d^2y}{dx^2}",
     "(d^2y)/dx^2"},
    {"leibniz(2, sin(x), x)", {0, 0}, golden::kFloor, golden::kSubscript, "\\frac{d^2}{dx^2}\\sin x",
     "d^2/dx^2sinx"},
    {"leibniz(n, y, t)", {0, 0}, golden::kFloor, golden::kSubscript, "\\frac{d^ny}{dt^n}",
     "(d^ny)/(d t^n)"},
    {"leibniz(1, y, x + 1)", {0, 0}, golden::kFloor, golden::kSubscript, "\\frac{dy}{d(x+1)}",
     "dy/(d(x+1))"},

    // Greatest integer and counting, in each notation.
    {"floor(x)", {0, 0}, golden::kFloor, golden::kSubscript, "\\lfloor x\\rfloor", "|__x__|"},
    {"floor(1/2)", {0, 0}, golden::kFloor, golden::kSubscript, "\\left\\lfloor\\frac12\\right\\rfloor",
     "|__1/2__|"},
    {"floor(x)", {0, 0}, golden::kSingleBracket, golden::kSubscript, "[x]", "[x]"},
    {"floor(1/2)", {0, 0}, golden::kSingleBracket, golden::kSubscript, "\\left[\\frac12\\right]",
     "[1/2]"},
    {"floor(x)", {0, 0}, golden::kHollowBracket, golden::kSubscript, "\\llbracket x\\rrbracket", nullptr},
    {"floor(1/2)", {0, 0}, golden::kHollowBracket, golden::kSubscript,
     "\\left[\\!\\!\\left[\\frac12\\right]\\!\\!\\right]", nullptr},
    {"perm(5, 2)", {0, 0}, golden::kFloor, golden::kSubscript, "{_5P_2}", "{::}_5P_2"},
    {"comb(n + 1, 2)", {0, 0}, golden::kFloor, golden::kSubscript, "{_{n+1}C_2}", "{::}_(n+1)C_2"},
    {"comb(5, 2)", {0, 0}, golden::kFloor, golden::kFunction, "C(5,2)", "C(5,2)"},
    {"perm(n, 1/2)", {0, 0}, golden::kFloor, golden::kFunction, "P\\left(n,\\frac12\\right)",
     "P(n,1/2)"},

    // Subscripts that are expressions.
    {"x_[n+1]", {0, 0}, golden::kFloor, golden::kSubscript, "x_{n+1}", "x_(n+1)"},
    {"x12", {0, 0}, golden::kFloor, golden::kSubscript, "x_{12}", "x_12"},
};
