#include "math/values/MarkupHelpers.h"

#include "math/values/MPrintable.h"

#include <gtest/gtest.h>

namespace {

TEST(MarkupHelpersTest, Joining)
{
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

TEST(MarkupHelpersTest, TextGroupingAndEscaping)
{
    EXPECT_EQ(textMarkup(MarkupLatex, "in"), "\\text{in}");
    EXPECT_EQ(textMarkup(MarkupAsciiMath, "in"), "text(in)");
    EXPECT_EQ(textMarkup(MarkupLatex, "a"), "\\text a");
    EXPECT_EQ(textMarkup(MarkupLatex, "%"), "\\text%");
    EXPECT_EQ(textMarkup(MarkupAsciiMath, "a<b"), "text(a&lt;b)");

    EXPECT_EQ(escapeMarkupHtml("a  b"), "a &nbsp;b");
    EXPECT_EQ(escapeMarkupHtml("    "), " &nbsp; &nbsp;");
    EXPECT_EQ(escapeMarkupHtml("<&>`"), "&lt;&amp;&gt;'");
    EXPECT_EQ(escapeMarkupHtml("\\(x\\)"), "\\<!---->(x\\<!---->)");

    EXPECT_TRUE(markupHasNoGrouping(MarkupAsciiMath, "a_b{c}"));
    EXPECT_FALSE(markupHasNoGrouping(MarkupAsciiMath, "f(x"));
    EXPECT_TRUE(markupHasNoGrouping(MarkupLatex, "(a)"));
    EXPECT_FALSE(markupHasNoGrouping(MarkupLatex, "a}"));
    EXPECT_FALSE(markupHasNoGrouping(MarkupLatex, "\\(x"));
}

} // namespace
