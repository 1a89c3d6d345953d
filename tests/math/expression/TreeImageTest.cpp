// The exact image of a tree reads back as the same tree: the pass memo
// keeps most results as images and hands out what it reads back.

#include "math/expression/TreeImage.h"

#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "math/values/MVariablePower.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <string>
#include <vector>

namespace {

using treeimage::ImageWriter;
using treeimage::readTree;
using treeimage::writeTree;

std::string imageOf(const MExpression& tree)
{
    std::string buffer;
    ImageWriter writer(buffer, 0);
    EXPECT_TRUE(writeTree(writer, tree));
    return std::string(writer.view());
}

QByteArray stored(const MExpression& tree)
{
    return storeToBytes([&tree](CArchive& ar) { ar << tree; });
}

// The holders of the tree's expression subscripts, left to right.
void subscripts(const MExpression& node, std::vector<const MMathObject*>& found)
{
    if (node.kind() == ExpressionTerm) {
        for (const MVariablePower& entry : node.term().variables().entries()) {
            if (entry.subscript())
                found.push_back(entry.subscript());
        }
    }
    for (int i = 0; i < node.childCount(); ++i)
        subscripts(*node.child(i), found);
}

MExpression treeFor(const char* text, int command, int displayCode)
{
    MExpression tree(text);
    if (command != 0)
        tree.applyCommand(command);
    if (displayCode != 0)
        tree.setDisplayCodeTree(displayCode);
    return tree;
}

TEST(TreeImage, ReadsBackAsTheSameTree)
{
    struct Case
    {
        const char* text;
        int command;
        int displayCode;
    };
    // Typed as read (states not simplified, terms not normal), after each
    // pass, with every kind of coefficient, nested subscripts and the
    // display codes a node may carry.
    const Case cases[] = {
        {"3x^2y - 4/7 z + 2.5", 0, 0},
        {"3x^2y - 4/7 z + 2.5", MExpression::CommandSimplify, 0},
        {"(2+3i)x^-200 + 1 3/4 y^300 - 0.125i", 601, 0},
        {"sqrt(x_[n+1]) + a_[b_[2]]^2 / (x - 1)", MExpression::CommandSimplify, 0},
        {"sin(x)/(x+1) + ln(abs(y)) - e^(2x)", 601, AngleRadians},
        {"(x+1)/(x-1) * 7^(-xG)", 0, QuotientBuiltUpForTerms},
        {"x*y*(z+1)", 0, ProductParentheses},
        {"-x + (-2)i", 0, NegativeParentheses},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const MExpression tree = treeFor(c.text, c.command, c.displayCode);
        ASSERT_TRUE(tree.isValid());
        const std::string image = imageOf(tree);
        MExpression read;
        ASSERT_TRUE(readTree(image, read));
        EXPECT_TRUE(MExpression::isSameTree(read, tree));
        EXPECT_EQ(imageOf(read), image);
        EXPECT_EQ(stored(read), stored(tree));
        EXPECT_STREQ(MMathObject(read).typedText().c_str(), MMathObject(tree).typedText().c_str());
    }
}

TEST(TreeImage, AComparedSubscriptReadsBackCompared)
{
    MExpression tree("2x_[n+1] + y_[k]");
    std::vector<const MMathObject*> holders;
    subscripts(tree, holders);
    ASSERT_EQ(holders.size(), 2u);
    // Comparing makes the first holder's comparison copy.
    EXPECT_TRUE(*holders.front() == *holders.front());
    ASSERT_TRUE(holders.front()->isCompared());

    MExpression read;
    ASSERT_TRUE(readTree(imageOf(tree), read));
    std::vector<const MMathObject*> readHolders;
    subscripts(read, readHolders);
    ASSERT_EQ(readHolders.size(), 2u);
    EXPECT_TRUE(readHolders[0]->isCompared());
    EXPECT_FALSE(readHolders[1]->isCompared());
    // The copy is made again, and saved as the original's is.
    ASSERT_NE(readHolders[0]->comparisonCopy(), nullptr);
    EXPECT_TRUE(MExpression::isSameTree(*readHolders[0]->comparisonCopy(), *holders[0]->comparisonCopy()));
    EXPECT_EQ(stored(read), stored(tree));
}

TEST(TreeImage, RefusesWhatWriteTreeDidNotWrite)
{
    const MExpression tree("3x_[n]^2 + 2.5/(y-1)");
    const std::string image = imageOf(tree);
    const MExpression untouched("q");
    // Every cut, and a byte too many.
    for (size_t length = 0; length < image.size(); ++length) {
        MExpression read(untouched);
        EXPECT_FALSE(readTree(std::string_view(image).substr(0, length), read)) << length;
        EXPECT_TRUE(MExpression::isSameTree(read, untouched));
    }
    MExpression read(untouched);
    EXPECT_FALSE(readTree(image + '\0', read));
    EXPECT_TRUE(MExpression::isSameTree(read, untouched));
}

} // namespace
