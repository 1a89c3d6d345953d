// The reader's nesting bound holds across the fresh readers that term
// subscripts start, and anything the reader accepts saves and loads back.

#include "core/CArchive.h"
#include "math/expression/MExpression.h"
#include "math/expression/MExpressionParse.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string nestedText(const std::string& open, const std::string& core, const std::string& close, int levels)
{
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += open;
    text += core;
    for (int i = 0; i < levels; ++i)
        text += close;
    return text;
}

} // namespace

TEST(TypedNesting, SubscriptsShareTheReadersDepthBound)
{
    // The deepest text one reader accepts, then the same inside subscripts:
    // each subscript starts a fresh reader, and the bound still holds.
    int levels = kMaxTypedNestingDepth + 10;
    while (levels > 0 && !MExpression(nestedText("-(", "1", ")", levels).c_str()).isValid())
        --levels;
    ASSERT_GT(levels, 10);
    const std::string inner = nestedText("-(", "1", ")", levels);
    EXPECT_FALSE(MExpression(nestedText("x_[", inner, "]", 4).c_str()).isValid());
    EXPECT_TRUE(MExpression(nestedText("x_[", "n+1", "]", 4).c_str()).isValid());
}

TEST(TypedNesting, TheDeepestAcceptedTextsSaveAndLoad)
{
    struct Pattern { const char* open; const char* close; };
    const Pattern patterns[] = {{"-(", ")"}, {"sqrt(", ")"}, {"sin(-(", "))"}, {"(x+", ")"}, {"x_[", "]"}};
    for (const Pattern& p : patterns) {
        SCOPED_TRACE(p.open);
        int levels = kMaxTypedNestingDepth + 10;
        while (levels > 0 && !MExpression(nestedText(p.open, "x", p.close, levels).c_str()).isValid())
            --levels;
        ASSERT_GE(levels, 8);
        MExpression deepest(nestedText(p.open, "x", p.close, levels).c_str());
        QByteArray bytes = storeToBytes([&](CArchive& ar) { ar << deepest; });
        CArchive in(&bytes, CArchive::Load);
        MExpression loaded;
        in >> loaded;
        CString loadedText, deepestText;
        EXPECT_EQ(loaded.typedText(loadedText), deepest.typedText(deepestText));
    }
}
