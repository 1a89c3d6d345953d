/*
 * Checks the helpers that assemble LaTeX and AsciiMath strings: joining pieces, quoting text,
 * recognising a single operand and bracing it. Most tests run a table of inputs against exact
 * output strings, since one missing space or brace changes how a renderer reads the result. The
 * two formats split text into tokens differently, so the same input often has a different
 * expectation in each. The tests share no state.
 */
#include "math/values/MarkupHelpers.h"

#include "math/values/MPrintable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MarkupHelpersTest, Joining)
{
    // A space goes in only where the pieces would read differently run together. In AsciiMath "2"
    // and "3" would become the number 23, and "s" and "in" the function sin. In LaTeX a letter
    // after \pi would lengthen the command name, but a digit ends it. Two backslashes are a
    // complete command, so x may follow directly; three and "pi" are that command and then \pi,
    // which needs the space.
    const struct
    {
        int format;
        const char* a;
        const char* b;
        const char* joined;
    } cases[] = {
        {MarkupAsciiMath, "2", "3", "2 3"},
        {MarkupAsciiMath, "2", ".5", "2 .5"},
        {MarkupAsciiMath, "2", "x", "2x"},
        {MarkupAsciiMath, "s", "in", "s in"},
        {MarkupAsciiMath, "x", "i", "x i"},
        {MarkupAsciiMath, "x", "y", "xy"},
        {MarkupAsciiMath, "p", "i", "p i"},
        {MarkupAsciiMath, "2", "pi", "2pi"},
        {MarkupAsciiMath, "d", "x", "d x"},         // "dx" is one AsciiMath name
        {MarkupAsciiMath, "a", "lpha", "a lpha"},
        {MarkupAsciiMath, "tri", "angle", "tri angle"},
        {MarkupAsciiMath, "\xCE\xB1", "b", "\xCE\xB1" "b"}, // characters, not bytes, are counted
        {MarkupAsciiMath, "", "x", "x"},
        {MarkupAsciiMath, "x", "", "x"},
        {MarkupAsciiMath, "x-", "-3", "x- -3"}, // "--" is read as one token
        {MarkupAsciiMath, "o", "+2", "o +2"},   // "o+"
        {MarkupAsciiMath, "1", "+2", "1+2"},
        {MarkupAsciiMath, "x/", "_2", "x/ _2"}, // "/_"
        {MarkupAsciiMath, "x^2", "+x^2", "x^2+x^2"},
        {MarkupLatex, "\\pi", "r", "\\pi r"},
        {MarkupLatex, "\\\\", "x", "\\\\x"},
        {MarkupLatex, "\\\\\\pi", "x", "\\\\\\pi x"},
        {MarkupLatex, "{a}", "b", "{a}b"},
        {MarkupLatex, "ab", "c", "abc"},
        {MarkupLatex, "\\pi", "2", "\\pi2"},
        {MarkupLatex, "2", "3", "23"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(joinMarkup(c.format, c.a, c.b), c.joined) << c.a << " + " << c.b << " (" << c.format << ")";
}

// Only the characters beside the seam decide: long operands, and operands
// whose tails are many-byte characters, join exactly as short ones do.
TEST(MarkupHelpersTest, JoiningLongOperandsLooksAtTheSeam)
{
    // Each alpha takes two bytes, so this is 400 bytes but 200 characters; a cut at a fixed byte
    // count could split one.
    const std::string alphas = [] {
        std::string text;
        for (int i = 0; i < 200; ++i)
            text += "\xCE\xB1";
        return text;
    }();
    // The plus sign ends the run of letters, so a name at the seam starts afresh after it. In the
    // first case below, 20 letters before the seam and one after it form a single AsciiMath name,
    // so a join that looked back fewer than 20 characters would miss it.
    const std::string longSum = std::string(300, 'x') + "+";
    const struct
    {
        std::string a;
        std::string b;
        std::string joined;
    } cases[] = {
        {longSum + "twoheadrightarrowtai", "l", longSum + "twoheadrightarrowtai l"},
        {alphas + "s", "in" + alphas, alphas + "s in" + alphas},
        {alphas + "x", "y" + alphas, alphas + "xy" + alphas},
        {longSum + "2", "3" + longSum, longSum + "2 3" + longSum},
        {"s", "in" + longSum, "s in" + longSum},
    };
    for (const auto& c : cases) {
        // Only the sizes are printed on failure, as the operands run to hundreds of bytes.
        EXPECT_EQ(joinMarkup(MarkupAsciiMath, c.a.c_str(), c.b.c_str()), CString(c.joined.c_str()))
            << c.a.size() << " + " << c.b.size();
    }
}

TEST(MarkupHelpersTest, TextGroupingAndEscaping)
{
    // LaTeX text of several characters needs braces. A single letter needs just a space to keep it
    // out of the command name, and a full stop needs neither.
    EXPECT_EQ(textMarkup(MarkupLatex, "in"), "\\text{in}");
    EXPECT_EQ(textMarkup(MarkupAsciiMath, "in"), "text(in)");
    EXPECT_EQ(textMarkup(MarkupLatex, "a"), "\\text a");
    EXPECT_EQ(textMarkup(MarkupLatex, "."), "\\text.");
    EXPECT_EQ(textMarkup(MarkupAsciiMath, "a<b"), "text(a&lt;b)");
    // Text cannot close its group early, comment out the rest or start a
    // command.
    EXPECT_EQ(textMarkup(MarkupLatex, "%"), "\\text{\\%}");
    // The ampersand is escaped twice, with a backslash for LaTeX and as an entity for HTML. The
    // empty braces after \textbackslash end its name, so the x that follows is not read as part of
    // it.
    EXPECT_EQ(textMarkup(MarkupLatex, "50% & }\\x"), "\\text{50\\% \\&amp; \\}\\textbackslash{}x}");
    // The caret and tilde become named commands because a backslash before either is an accent in
    // LaTeX.
    EXPECT_EQ(textMarkup(MarkupLatex, "a_b^c~#$"),
              "\\text{a\\_b\\textasciicircum{}c\\textasciitilde{}\\#\\$}");
    // A closing parenthesis would end text( early, so such text is quoted instead, and quotes
    // inside it become pairs of apostrophes.
    EXPECT_EQ(textMarkup(MarkupAsciiMath, "f(x)"), "\"f(x)\"");
    EXPECT_EQ(textMarkup(MarkupAsciiMath, "say \"a)\""), "\"say ''a)''\"");

    // HTML collapses runs of spaces, so every second space of a run becomes non-breaking: four
    // spaces alternate plain, fixed, plain, fixed.
    EXPECT_EQ(escapeMarkupHtml("a  b"), "a &nbsp;b");
    EXPECT_EQ(escapeMarkupHtml("    "), " &nbsp; &nbsp;");
    EXPECT_EQ(escapeMarkupHtml("<&>`"), "&lt;&amp;&gt;'");
    // An empty HTML comment splits each backslash from its parenthesis, so the pair no longer
    // reads as a math delimiter.
    EXPECT_EQ(escapeMarkupHtml("\\(x\\)"), "\\<!---->(x\\<!---->)");

    // What counts as grouping depends on the format: braces pass in AsciiMath and plain
    // parentheses pass in LaTeX. An unmatched sign is enough to fail.
    EXPECT_TRUE(markupHasNoGrouping(MarkupAsciiMath, "a_b{c}"));
    EXPECT_FALSE(markupHasNoGrouping(MarkupAsciiMath, "f(x"));
    EXPECT_TRUE(markupHasNoGrouping(MarkupLatex, "(a)"));
    EXPECT_FALSE(markupHasNoGrouping(MarkupLatex, "a}"));
    EXPECT_FALSE(markupHasNoGrouping(MarkupLatex, "\\(x"));
}

TEST(MarkupHelpersTest, AsciiMathAtoms)
{
    // An atom must use up the whole text. "x_1^2" needs both flags, "x^2y" leaves a y over, and
    // "root(3)" lacks its second argument. A function with its argument counts as one atom, even
    // nested as in "sin cos 2".
    const struct
    {
        const char* text;
        bool allowSubscript;
        bool allowPower;
        bool atom;
    } cases[] = {
        {"x", false, false, true},         {"7", false, false, true},          {"-x", false, false, true},
        {"-2.5", false, false, true},      {"x_1", true, false, true},         {"x_1", false, false, false},
        {"x^2", false, true, true},        {"x^2", false, false, false},       {"x_1^2", true, true, true},
        {"x_1^2", false, true, false},     {"x^2y", false, true, false},       {"sin x", false, false, true},
        {"sqrt(2)", false, false, true},   {"root(3)(x)", false, false, true}, {"text(ab)", false, false, true},
        {"(x+1)", false, false, true},     {"alpha", false, false, true},      {"dx", false, false, true},
        {"sin cos 2", false, false, true}, {"x+1", true, true, false},         {"2x", true, true, false},
        {"(a)(b)", true, true, false},     {"root(3)", false, false, false},   {"", true, true, false},
        {"1.", false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isAsciiMathAtom(c.text, c.allowSubscript, c.allowPower), c.atom)
            << c.text << " " << c.allowSubscript << c.allowPower;
    }
    EXPECT_TRUE(isAsciiMathFunctionApplication("sinh(x)"));
    EXPECT_TRUE(isAsciiMathFunctionApplication("log 2.5"));
    EXPECT_FALSE(isAsciiMathFunctionApplication("sin"));
    EXPECT_FALSE(isAsciiMathFunctionApplication("sin x+1"));
    // With the second argument true a lone minus sign already passes; with false any leading minus
    // is refused.
    EXPECT_TRUE(isDecimalNumber("-", true));
    EXPECT_FALSE(isDecimalNumber("-1", false));
    EXPECT_FALSE(isDecimalNumber("1.2.3", false));
    // The caret at index 2 is inside the parentheses, so the one at 5 is found.
    EXPECT_EQ(indexAtTopLevel("(a^b)^c", '^'), 5);
    // The parentheses cancel out in number here, yet the caret does not count as top level; a
    // plain running total would have returned 2.
    EXPECT_EQ(indexAtTopLevel(")(^", '^'), -1);
    EXPECT_EQ(indexAtTopLevel("(a^b)", '^'), -1);
}

TEST(MarkupHelpersTest, LatexAtomsAndBraces)
{
    // Being an atom and needing braces are separate answers. \frac takes exactly two operands, so
    // "\frac12" is an atom and "\frac123" has a 3 left over. "{a}{b}" starts and ends with braces
    // that do not match each other, so it still gets an outer pair.
    const struct
    {
        const char* text;
        bool atom;
        const char* braced;
    } cases[] = {
        {"x", true, "x"},
        {"-", true, "-"},
        {"{ab}", true, "{ab}"},
        {"\\alpha", true, "\\alpha"},
        {"\\infty", true, "\\infty"},
        {"\\sqrt2", true, "{\\sqrt2}"},      // an atom, but no script operand
        {"\\sqrt[3]{x}", true, "{\\sqrt[3]{x}}"},
        {"\\sqrt[3{x}", false, "{\\sqrt[3{x}}"},
        {"\\frac12", true, "{\\frac12}"},
        {"\\frac\\alpha\\beta", true, "{\\frac\\alpha\\beta}"},
        {"\\frac123", false, "{\\frac123}"},
        {"\\text{in}", true, "{\\text{in}}"},
        {"\\alphax", false, "{\\alphax}"},
        {"ab", false, "{ab}"},
        {"{a}{b}", false, "{{a}{b}}"},
        {"-1", false, "{-1}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isLatexAtom(c.text), c.atom) << c.text;
        EXPECT_EQ(latexBraced(c.text), c.braced) << c.text;
    }
}

TEST(MarkupHelpersTest, IntegerArgumentsAreBracedUnlessOneDigit)
{
    // Without braces LaTeX would take only the 1 of 12 as the argument.
    const struct
    {
        int64_t value;
        const char* markup;
    } cases[] = {
        {0, "0"}, {7, "7"}, {9, "9"}, {10, "{10}"}, {12, "{12}"},
        // A sign makes two tokens; a value beyond 32 bits keeps every digit.
        {-3, "{-3}"}, {-2147483648LL, "{-2147483648}"}, {2147483648LL, "{2147483648}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(latexIntegerArgument(c.value), c.markup) << c.value;
}

TEST(MarkupHelpersTest, RelationsAndFigureLabels)
{
    EXPECT_EQ(relationMarkup(MarkupAsciiMath, 40), "lt");
    EXPECT_EQ(relationMarkup(MarkupLatex, 60), "\\le");
    EXPECT_EQ(relationMarkup(MarkupLatex, 100), "\\ne");
    // Code 30 gives an empty string, not a default relation.
    EXPECT_EQ(relationMarkup(MarkupLatex, 30), "");

    // The label names two points, p and i, and the space keeps them from reading as the Greek
    // letter.
    EXPECT_EQ(shapeLabelMarkup(MarkupAsciiMath, "pi"), "p i");
    EXPECT_EQ(shapeLabelMarkup(MarkupLatex, "ABC"), "ABC");
    EXPECT_EQ(shapeLabelMarkup(MarkupLatex, "A'1%"), "\\textit{A'1\\%}");
    // A label that cannot be written gives an empty string, the same result as an empty label, so
    // a caller cannot tell the two apart from the result.
    EXPECT_EQ(shapeLabelMarkup(MarkupAsciiMath, "A'"), "");
    EXPECT_EQ(shapeLabelMarkup(MarkupLatex, "a{b}"), "");
    EXPECT_EQ(shapeLabelMarkup(MarkupLatex, ""), "");
}

} // namespace
