// The typed text of every simplified result reads back into the tree it was
// written from: a seeded corpus of random typed mathematics goes through
// each command of the dispatcher, and the written result is read again.
// Trees are compared as support/TypedRoundTrip.h says: structurally, with
// the one difference the syntax cannot avoid let through.

#include "ExpressionTestTrees.h"
#include "core/CString.h"
#include "math/expression/MExpression.h"
#include "math/values/MVariablePower.h"
#include "support/MathTestSupport.h"
#include "support/TypedRoundTrip.h"

#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <random>
#include <sstream>
#include <string>

using trees::node;
using trees::num;
using trees::own;
using trees::var;

namespace {

constexpr unsigned kCorpusSeed = 20260531;
constexpr int kCorpusSize = 400;
constexpr int kMaxCorpusDepth = 3;
// Failures listed in full before the rest are only counted.
constexpr int kListedFailures = 12;

constexpr int kCommands[] = {600, 601, 603, 604, 605, 606, 607, 610, 630, 631, 632, 641,
                             642, 643, 644, 646, 647, 660, 670, 671, 672, 700, 710};

// Typed mathematics from a small grammar, rich in the forms that the writer
// has to group or separate for the reader: named symbols beside letters,
// subscripts, letters that spell symbol names, imaginary multiples of
// symbols, long and exponent-form decimals, constant bases.
class RoundTripCorpus
{
public:
    explicit RoundTripCorpus(unsigned seed) : m_random(seed) {}

    std::string expression(int depth = 0)
    {
        if (depth >= kMaxCorpusDepth || pick(4) == 0)
            return atom();
        const std::string a = expression(depth + 1);
        const std::string b = expression(depth + 1);
        switch (pick(16)) {
        case 0: return a + " + " + b;
        case 1: return a + " - " + b;
        case 2: return "(" + a + ")*(" + b + ")";
        case 3:
        case 4: return "(" + a + ")/(" + b + ")";
        case 5: return "(" + a + ")^(" + b + ")";
        case 6: return "(" + a + ")^" + pickOf({"2", "3", "-1", "-2", "1/2"});
        case 7: return pickOf({"2", "e", "PI", "3", "x"}) + "^(" + a + ")";
        case 8: return "sqrt(" + a + ")";
        case 9: return "abs(" + a + ")";
        case 10: return "ln(" + a + ")";
        case 11: return pickOf({"sin", "cos", "tan", "asin"}) + "(" + a + ")";
        case 12: return "-(" + a + ")";
        case 13: return atom() + "/(" + a + ")";
        case 14: return "log(" + pickOf({"2", "10", "b"}) + ", " + a + ")";
        default: return atom() + "*" + atom() + " + " + a;
        }
    }

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    std::string pickOf(std::initializer_list<const char*> choices)
    {
        return *(choices.begin() + pick(int(choices.size())));
    }

    std::string atom()
    {
        switch (pick(14)) {
        case 0: return std::to_string(pick(20));
        case 1: return "-" + std::to_string(pick(9) + 1);
        case 2: return std::to_string(pick(9) + 1) + "." + std::to_string(pick(99) + 1);
        case 3: return pickOf({"x", "y", "a", "b", "n", "r", "V"});
        case 4: return std::to_string(pick(9) + 2) + pickOf({"x", "y", "x^2", "xy", "a^3b"});
        case 5: return pickOf({"PI", "e", "i", "2i", "-3i", "THETA", "ALPHA", "2PI", "PI*x", "PI*r^2", "i*PI",
                               "2*i*PI", "e*x", "i*THETA"});
        case 6: return pickOf({"x_1", "a_n", "x_12", "y_k^2", "x_[n + 1]", "a_n*x", "x_1*y", "(x_1)^2"});
        case 7: return pickOf({"m*u", "n*u", "t*a*u", "r*h*o", "d*e*l*t*a", "b*o*x", "X*I", "P*I", "e*t*a",
                               "p*h*i", "c*h*i", "p*s*i", "x*i", "i*o*t*a", "b*e*t*a", "m*u_1"});
        case 8: return pickOf({"0.1234567890123456", "123456.789012345", "0.00001", "0.0000123", "1/3",
                               "100000000000000000000", "2.718281828459045"});
        case 9: return pickOf({"x^-1", "x^-2*y", "3x^-2", "a^2b^3", "x^10"});
        case 10: return std::to_string(pick(9) + 1) + "/" + std::to_string(pick(9) + 2);
        default: return pickOf({"x", "2", "3x", "y", "-x"});
        }
    }

    std::mt19937 m_random;
};

// Empty when the text of `written` reads back into it; otherwise what went
// wrong.
std::string roundTripFault(MExpression& written)
{
    const std::string text = typedOf(written);
    const MExpression reread(text.c_str());
    if (!reread.isValid())
        return "'" + text + "' does not read back";
    if (roundtrip::readsBackAsWritten(reread, written))
        return {};
    MExpression rereadCopy(reread);
    return "'" + text + "' reads back as '" + typedOf(rereadCopy) + "'";
}

class TypedTextRoundTrip : public testing::TestWithParam<int>
{
};

TEST_P(TypedTextRoundTrip, SimplifiedResultsReadBack)
{
    const int command = GetParam();
    RoundTripCorpus corpus(kCorpusSeed);
    int checked = 0;
    int failures = 0;
    std::ostringstream listed;
    for (int n = 0; n < kCorpusSize; ++n) {
        const std::string input = corpus.expression();
        MExpression result(input.c_str());
        if (!result.isValid())
            continue;
        result.applyCommand(command);
        if (!result.isValid())
            continue;
        ++checked;
        const std::string fault = roundTripFault(result);
        if (fault.empty())
            continue;
        if (++failures <= kListedFailures)
            listed << "\n  " << input << ": " << fault;
    }
    EXPECT_EQ(failures, 0) << "command " << command << ", " << failures << " of " << checked
                           << " results do not round-trip:" << listed.str();
    EXPECT_GT(checked, kCorpusSize / 2);
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, TypedTextRoundTrip, testing::ValuesIn(kCommands));

// --- Forms found by reading the written text back -----------------------------------------------

std::string simplifiedText(const char* input)
{
    MExpression expression(input);
    expression.applyCommand(MExpression::CommandSimplify);
    return typedOf(expression);
}

// A term that is written with "*" stands in parentheses after "/" and as an
// exponent; an imaginary coefficient is kept apart from a named symbol.
TEST(TypedTextRoundTripForms, TermsWrittenWithTimesAreGrouped)
{
    const struct
    {
        const char* input;
        const char* text;
    } cases[] = {
        {"V/(PI*r^2)", "V / (PI*rr)"},
        {"2^(PI*x)", "2 ^ (PI*x)"},
        {"a/(x_1)^2", "a / (x_1*x_1)"},
        {"1/(a_n*x)", "1 / (a_n*x)"},
        {"2*i*PI", "2i*PI"},
        {"i*THETA", "i*THETA"},
        {"3^(i*PI)", "3 ^ (i*PI)"},
        {"PI*r^2", "PI*rr"},
        {"x/y", "x / y"},
    };
    for (const auto& c : cases) {
        MExpression expression(c.input);
        expression.applyCommand(MExpression::CommandSimplify);
        EXPECT_EQ(typedOf(expression), c.text) << c.input;
        EXPECT_EQ(roundTripFault(expression), "") << c.input;
    }
}

// Letters that spell a name the reader knows, with or without the i of a
// coefficient before them, are written in another order and read back as
// the same term.
TEST(TypedTextRoundTripForms, LettersThatSpellASymbolNameStayLetters)
{
    for (int code = 1; code <= SymbolCodeBox; ++code) {
        const CString name = symbolName(code);
        ASSERT_TRUE(MTerm::readsLeadingSymbol(name.data(), name.length())) << name.c_str();
        for (const bool lower : {true, false}) {
            for (const MNumber& coefficient : {MNumber(1), MNumber(2), MNumber(-1), numberI, MNumber(2) * numberI}) {
                MTerm spelled(coefficient);
                for (int k = 0; k < name.length(); ++k) {
                    const char letter = lower ? char(std::tolower(name.charAt(k))) : name.charAt(k);
                    spelled *= MTerm(MVariablePower(letter, 1));
                }
                spelled.normalize();
                MExpression written(spelled);
                const std::string text = typedOf(written);
                const MExpression reread(text.c_str());
                EXPECT_TRUE(MExpression::isSameTree(reread, written))
                    << coefficient.toText().c_str() << " and the letters of " << name.c_str() << " written as '"
                    << text << "'";
            }
        }
    }
    EXPECT_EQ(simplifiedText("m*u"), "um");
    EXPECT_EQ(simplifiedText("m*u_1"), "u_1*m");
    EXPECT_EQ(simplifiedText("m*x"), "mx");
}

// Decimals keep every digit the reader needs, in positional form.
TEST(TypedTextRoundTripForms, DecimalsReadBackToTheSameNumber)
{
    for (const double value : {0.1234567890123456, 1.0 / 3, -2.0 / 3, 123456.789012345, 2.718281828459045, 0.1, 1e-5,
                               1.2345678901234567e-7, -1.5e20, 3.141592653589793e10}) {
        MExpression written{MTerm(MNumber(value), MVariablePower('x', 1))};
        const std::string text = typedOf(written);
        EXPECT_EQ(text.find('e'), std::string::npos) << text;
        const MExpression reread(text.c_str());
        EXPECT_TRUE(MExpression::isSameTree(reread, written)) << value << " written as '" << text << "'";
    }
    MExpression tenth(0.1);
    EXPECT_EQ(typedOf(tenth), "0.1");
}

// Found by fuzzing: a decimal of many digits before letters that spell a
// name with a subscript (P·i₂ is not π₂), and a term tiny beside another
// that once became a term with the coefficient 0.
TEST(TypedTextRoundTripForms, FuzzFoundTermsReadBack)
{
    const char* const tinyBeside = "x - I/555555555555555555555555555555555555555555555555555555555555";
    const char* const inputs[] = {
        "1877763333318889.5*P*i_2",
        "2.5*P*i_2",
        "1877763333318889*P*i_2",
        "187776333331888.5*P*i_2*H",
        "-1877763333318889*m*u_3",
        tinyBeside,
    };
    for (const char* input : inputs) {
        MExpression expression(input);
        expression.applyCommand(MExpression::CommandSimplify);
        ASSERT_TRUE(expression.isValid()) << input;
        EXPECT_EQ(roundTripFault(expression), "") << input;
    }
    const std::string tiny = simplifiedText(tinyBeside);
    EXPECT_NE(tiny.find('I'), std::string::npos) << tiny;
    EXPECT_EQ(tiny.find("0I"), std::string::npos) << tiny;
}

// Found by fuzzing: a term whose exponent is too large to write out as
// repeated letters (root(3125, h^3124) from h^(-5^-5)), a subscript
// without a value, and a matrix entry holding a subscript times i that
// cannot be simplified (its overflowing powers of 5), so that the entries
// compare only as trees; and subscripts in the normal form's shape holding
// (-1)^I, which has no value to compare by, one of them holding a subscript
// beside another letter; and a normal form in which a sum inside a product
// became a product once its like summands were collected, which typed
// text cannot keep apart from the outer product.
TEST(TypedTextRoundTripForms, FuzzFoundFormsReadBack)
{
    const struct
    {
        const char* input;
        int command;
    } cases[] = {
        {"h^-5^-5", MExpression::CommandSimplify},
        {"-h-h^-5^-5-", MExpression::CommandSimplify},
        {"2M_csc0^98-", 0},
        {"M_[1/0] + 1", 0},
        {"(i)^6687 - x_17*M", MExpression::CommandSimplify},
        {"3gz0000000000000mu ^000000000E00000000000000000000000004000g-^I/U^CH/U", 0},
        {"[[P5^-14-5^-22+5^-14 5^-14-5^-22+s0i5^-4-5^-14-]]", 0},
        {"a_[S/Q-^I/ii]", MExpression::CommandNormalForm},
        {"a_[S/Q-^I/il2iB]", MExpression::CommandNormalForm},
        {"7^-xG-5^-2-2 5^-22-7^-xG-M^-", MExpression::CommandNormalForm},
    };
    for (const auto& c : cases) {
        MExpression expression(c.input);
        if (c.command)
            expression.applyCommand(c.command);
        ASSERT_TRUE(expression.isValid()) << c.input;
        EXPECT_EQ(roundTripFault(expression), "") << c.input;
    }
}

// A negative power inside a term is written as a power node rather than
// dropped; the term reads back as the product of its parts.
TEST(TypedTextRoundTripForms, NegativePowersInTermsAreWritten)
{
    MVariablePower subscripted = MTerm("x_1").variables().entries().front();
    subscripted.setExponent(-2);
    MTerm withSubscript(MNumber(1), subscripted);
    withSubscript *= MTerm('y', 1);
    const auto pi = [] { return new MExpression(MTerm(SymbolCodePi, 1, 1)); };
    const struct
    {
        MTerm term;
        const char* text;
        MExpression* reading;
    } cases[] = {
        {MTerm(MNumber(3), MVariablePower('x', -2)), "3*(x)^-2",
         node(ExpressionProduct, {num(3), node(ExpressionPower, {var('x'), num(-2)})})},
        {MTerm(MNumber(1), MVariablePower('x', -1)), "(x)^-1", node(ExpressionPower, {var('x'), num(-1)})},
        {MTerm(MNumber(-1), MVariablePower(char(SymbolCodePi), -1)), "-1*(PI)^-1",
         node(ExpressionProduct, {num(-1), node(ExpressionPower, {pi(), num(-1)})})},
        {withSubscript, "y*(x_1)^-2",
         node(ExpressionProduct, {var('y'), node(ExpressionPower, {new MExpression(MTerm("x_1")), num(-2)})})},
    };
    for (const auto& c : cases) {
        const auto reading = own(c.reading);
        MExpression written(c.term);
        EXPECT_EQ(typedOf(written), c.text);
        EXPECT_TRUE(MExpression::isSameTree(MExpression(c.text), *reading)) << c.text;
        // Beside "/" and as an exponent the term keeps together.
        MExpression inPower(ExpressionPower, new MExpression(ExpressionQuotient, num(2), new MExpression(c.term)),
                            new MExpression(c.term));
        const std::string text = typedOf(inPower);
        const auto expected = own(node(ExpressionPower, {node(ExpressionQuotient, {num(2), new MExpression(*reading)}),
                                                         new MExpression(*reading)}));
        EXPECT_TRUE(MExpression::isSameTree(MExpression(text.c_str()), *expected)) << text;
    }
}

} // namespace
