/*
 * Reads terms from typed text and checks them in two stages: the coefficient and variable entries
 * as parsed, then the text written after normalising. parse() leaves a term unnormalised, so the
 * as-read checks have to run before normalize(). Text written without "*" is parsed once more and
 * has to give an equal term. The separate tests cover where reading stops, which texts are
 * refused, how large a text or numeral may be, and what parse() does to a term that already holds
 * variables.
 */
#include "math/values/MTerm.h"

#include "math/values/MMathObject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The entries as read, before normalising: "x y_max THETA".
std::string entries(const MTerm& term)
{
    // A term without variables gives an empty string, which is what the rows for plain numbers
    // expect.
    std::string text;
    for (const MVariablePower& entry : term.variables().entries()) {
        if (!text.empty())
            text += ' ';
        text += entry.text().c_str();
    }
    return text;
}

struct ParseCase
{
    const char* text;
    const char* coefficient; // as read
    const char* entries;     // as read, in order
    const char* normal;      // typed text after normalising
};

class TermParseTest : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(TermParseTest, ReadsTheTerm)
{
    // The row "pix" shows both stages: it is read as the three entries p, i, x, and normalising
    // moves i into the coefficient, so the term is then written "ipx".
    const ParseCase& c = GetParam();
    MTerm term;
    ASSERT_TRUE(term.parse(c.text)) << c.text;
    EXPECT_EQ(term.state(), MTerm::UnnormalizedState);
    EXPECT_EQ(term.coefficient().toText(), c.coefficient);
    EXPECT_EQ(entries(term), c.entries);
    term.normalize();
    EXPECT_EQ(term.typedText(), c.normal);

    // What the writer makes of it reads back to the same term, where it
    // wrote one term ("*" joins are split by the expression reader first).
    if (term.typedText().findChar('*') < 0) {
        // This second term stays unnormalised. Equality works on normal forms, so the two still
        // compare equal.
        MTerm again;
        ASSERT_TRUE(again.parse(term.typedText().c_str())) << term.typedText().c_str();
        EXPECT_EQ(again, term);
    }
}

// A name is recognised where it makes up the whole run of letters: "2pi" gives PI, while "pix" and
// "xmu" fall apart into single letters. Names are matched in either case, but single letters keep
// theirs, so "X" stays apart from "x".
INSTANTIATE_TEST_SUITE_P(
    Terms, TermParseTest,
    ::testing::Values(
        ParseCase{"3", "3", "", "3"},
        ParseCase{"2.50", "2.5", "", "2.5"},
        ParseCase{"4.0", "4", "", "4"},
        ParseCase{"-0.25x", "-0.25", "x", "-0.25x"},
        ParseCase{".", "1", "", "1"},
        ParseCase{"-", "-1", "", "-1"},
        ParseCase{"-x", "-1", "x", "-x"},
        ParseCase{"3xy", "3", "x y", "3xy"},
        ParseCase{"xx", "1", "x x", "xx"},
        ParseCase{"X", "1", "X", "X"},
        ParseCase{"2pi", "2", "PI", "2PI"},
        ParseCase{"Theta", "1", "THETA", "THETA"},
        ParseCase{"PI", "1", "PI", "PI"},
        ParseCase{"pix", "1", "p i x", "ipx"},
        ParseCase{"ieee", "1", "i e e e", "ieee"},
        ParseCase{"mu", "1", "MU", "MU"},
        ParseCase{"box", "1", "\x1F", "BOX"},
        ParseCase{"xmu", "1", "x m u", "xmu"},
        ParseCase{"etax", "1", "e t a x", "etax"},
        ParseCase{"30DEGREES", "30", "DEGREES", "30DEGREES"},
        ParseCase{"ellipsis", "1", "ELLIPSIS", "ELLIPSIS"},
        ParseCase{"raisedellipsis", "1", "RAISEDELLIPSIS", "RAISEDELLIPSIS"},
        ParseCase{"capdelta", "1", "CAPDELTA", "CAPDELTA"},
        ParseCase{"T_\"max\"", "1", "T_max", "T_\"max\""},
        ParseCase{"x_\"a\"y", "1", "x_a y", "x_\"a\"*y"},
        ParseCase{"2x_\"\"", "2", "x_", "2x_\"\""},
        ParseCase{"pi_\"k\"", "1", "PI_k", "PI_\"k\""},
        ParseCase{"x_\"1\"x_\"1\"", "1", "x_1 x_1", "x_\"1\"*x_\"1\""}));

TEST(TermParseRulesTest, NamedSymbolsEndTheTerm)
{
    // Nothing after a named symbol and its subscript is read.
    const char* texts[] = {"pi^2", "pi+1", "THETA_\"0\"x"};
    for (const char* text : texts) {
        MTerm term;
        EXPECT_TRUE(term.parse(text)) << text;
        // The text is accepted although its tail is dropped: "pi^2" leaves just PI, whereas "x^2"
        // is refused below.
        EXPECT_EQ(term.variables().count(), 1) << text;
    }
}

TEST(TermParseRulesTest, RefusedTexts)
{
    const char* texts[] = {
        "", "2 x", "x^2", "1/2", "+x", "x_[n", "x_", "x_\"abc", "3x-", "x y", "\xC3\xA9", "x_[",
    };
    for (const char* text : texts) {
        MTerm term;
        EXPECT_FALSE(term.parse(text)) << text;
        // A constructor cannot report a refusal, so the term becomes a normal zero. Code that must
        // tell "0" from a refused text has to call parse().
        const MTerm constructed(text);
        EXPECT_TRUE(constructed.equalsInteger(0)) << text;
        EXPECT_TRUE(constructed.isNormal()) << text;
    }
    EXPECT_FALSE(MTerm().parse(nullptr));
}

TEST(TermParseRulesTest, LongTextsAreRefused)
{
    // One letter repeated merges into a single power, so the exponent shows that no character was
    // lost at the limit.
    const std::string atLimit(MTerm::kMaxTextLength, 'x');
    MTerm term;
    EXPECT_TRUE(term.parse(atLimit.c_str()));
    term.normalize();
    EXPECT_EQ(term.exponentOf('x'), MTerm::kMaxTextLength);

    const std::string overLimit(MTerm::kMaxTextLength + 1, 'x');
    EXPECT_FALSE(MTerm().parse(overLimit.c_str()));
    // Length is not the reason for this refusal: NumeralsBeyondADouble has a 403-character numeral
    // accepted. The value, about 1e400, is.
    const std::string digits(400, '9');
    EXPECT_FALSE(MTerm().parse(digits.c_str())); // beyond any double
}

TEST(TermParseRulesTest, AppendsToTheVariablesThere)
{
    // parse() replaces the coefficient but adds to the variable list, so a term used for a second
    // parse carries over its earlier variables.
    MTerm term(MVariablePower('y', 2));
    ASSERT_TRUE(term.parse("3x"));
    EXPECT_EQ(entries(term), "y^2 x");
    EXPECT_EQ(term.coefficient().toText(), "3");
}

TEST(TermParseRulesTest, NumbersAreReadInDecimal)
{
    const struct
    {
        const char* text;
        MNumber::MNumberKind kind;
        double value;
    } cases[] = {
        {"12", MNumber::Integer, 12},   {"0.5", MNumber::Decimal, 0.5},  {"-.75", MNumber::Decimal, -0.75},
        {"10.", MNumber::Integer, 10},  {"0.1", MNumber::Decimal, 0.1},  {"007", MNumber::Integer, 7},
    };
    // The kind is checked apart from the value: "10." has a point but no fraction and must be an
    // Integer, and "007" is 7 with its leading zeros ignored.
    for (const auto& c : cases) {
        MTerm term;
        ASSERT_TRUE(term.parse(c.text)) << c.text;
        EXPECT_EQ(term.coefficient().kind(), c.kind) << c.text;
        EXPECT_DOUBLE_EQ(static_cast<double>(term.coefficient()), c.value) << c.text;
    }
}

// A numeral too small to tell from zero is zero, not a refusal; one too
// large for a double is refused.
TEST(TermParseRulesTest, NumeralsBeyondADouble)
{
    // This is 1e-401, far below the smallest positive double, about 4.9e-324.
    const std::string tiny = "0." + std::string(400, '0') + "1";
    MTerm term;
    ASSERT_TRUE(term.parse(tiny.c_str()));
    EXPECT_TRUE(term.coefficient().isZero());
    EXPECT_FALSE(MTerm().parse(("1" + std::string(400, '0') + ".5").c_str()));
}

} // namespace
