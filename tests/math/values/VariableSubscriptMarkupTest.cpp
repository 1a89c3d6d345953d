// Markup of variables whose subscripts are expressions or text.

#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "math/values/MPrintable.h"
#include "math/values/MTerm.h"
#include "math/values/MVariablePower.h"

#include <gtest/gtest.h>

namespace {

TEST(VariableSubscriptMarkupTest, ExpressionSubscriptsAreWrittenAsMathematics)
{
    // A subscript of several tokens is grouped with braces in LaTeX and parentheses in AsciiMath,
    // while a single n stays bare. AsciiMath reads 12 as one number, so "x_12" needs no group
    // there.
    const struct
    {
        const char* typed;
        const char* latex;
        const char* asciiMath;
    } cases[] = {
        {"x_[n+1]", "x_{n+1}", "x_(n+1)"},
        {"a_n", "a_n", "a_n"},
        {"x12", "x_{12}", "x_12"}, // LaTeX would lower only the 1 of "x_12"
        {"x_[2n]", "x_{2n}", "x_(2n)"},
        {"x_[n^2]", "x_{n^2}", "x_(n^2)"},
        {"x_[n/2]", "x_{\\frac n2}", "x_(n/2)"},
        {"pi_[n+1]", "\\pi_{n+1}", "pi_(n+1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const MTerm term(c.typed);
        // The whole typed text must parse as one variable, "pi" included; otherwise the markup
        // below would be that of a product.
        ASSERT_EQ(term.variables().count(), 1);
        EXPECT_STREQ(term.markup(MarkupLatex).c_str(), c.latex);
        EXPECT_STREQ(term.markup(MarkupAsciiMath).c_str(), c.asciiMath);
    }
}

TEST(VariableSubscriptMarkupTest, TextSubscriptsAndTheFallback)
{
    // The subscript is text here, so it is written upright and not as the product of m, a and x.
    const MVariablePower named('x', 1, MMathObject("max"));
    EXPECT_STREQ(named.markup(MarkupLatex).c_str(), "x_\\text{max}");
    EXPECT_STREQ(named.markup(MarkupAsciiMath).c_str(), "x_text(max)");

    // Only content the format cannot write falls back.
    const MVariablePower empty('x', 1, MMathObject(""));
    // supportsMarkup reports the failure beforehand; subscriptMarkup itself returns the word
    // ERROR, which would otherwise end up in the output.
    EXPECT_FALSE(empty.supportsMarkup(MarkupLatex));
    EXPECT_STREQ(empty.subscriptMarkup(MarkupLatex).c_str(), "ERROR");
}

} // namespace
