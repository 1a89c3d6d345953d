// What the pass memo keys a subscript by. A compared holder is saved with
// its comparison copy, so a tree whose subscript was compared must not take
// the result remembered for its uncompared twin in the same command.

#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "math/values/MTerm.h"
#include "math/values/MVariablePower.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The expression subscripts of the tree, left to right.
void subscripts(MExpression& node, std::vector<MMathObject*>& found)
{
    if (node.kind() == ExpressionTerm) {
        for (const MVariablePower& entry : node.term().variables().entries()) {
            if (entry.subscript() && entry.subscript()->expressionPayload())
                found.push_back(const_cast<MMathObject*>(entry.subscript()));
        }
    }
    for (int i = 0; i < node.childCount(); ++i)
        subscripts(*node.child(i), found);
}

int comparedCount(MExpression& node)
{
    std::vector<MMathObject*> found;
    subscripts(node, found);
    int count = 0;
    for (const MMathObject* holder : found)
        count += holder->isCompared() ? 1 : 0;
    return count;
}

TEST(PassMemoSubscripts, ACommandKeepsEachSubscriptsComparedState)
{
    // Three functions of one argument S, met in this order by the
    // simplifier: the second meeting of S remembers its result, the third
    // is the one whose subscript is compared. The arguments are forms whose
    // simplification compares no subscript (quotients and the normal form
    // do).
    const char* const arguments[] = {"2x_[n+1]+3x_[n+1]-x", "(a_[2k]+1)^2-(a_[2k]-1)^2", "3y_[j]*4y_[j]*z"};
    for (const char* const text : arguments) {
        const std::string s = text;
        SCOPED_TRACE(s);
        MExpression settled(s.c_str());
        settled.applyCommand(MExpression::CommandSimplify);
        std::vector<MMathObject*> own;
        subscripts(settled, own);
        ASSERT_FALSE(own.empty());
        const std::string argument = MMathObject(settled).typedText().c_str();
        MExpression tree(("sin(" + argument + ")+ln(" + argument + ")+abs(" + argument + ")").c_str());
        ASSERT_TRUE(tree.isValid());
        tree.applyCommand(MExpression::CommandSimplify);
        const MExpression plain(tree);
        std::vector<MMathObject*> holders;
        subscripts(tree, holders);
        ASSERT_EQ(holders.size(), 3 * own.size());
        ASSERT_EQ(comparedCount(tree), 0);
        // Compare the last subscript (the holder keeps a copy from now on)
        // and let the simplifier rewrite every node again; the terms and
        // their subscripts stay as they are.
        EXPECT_TRUE(*holders.back() == *holders.back());
        ASSERT_TRUE(holders.back()->isCompared());
        tree.setSimplifyStateTree(StateNotSimplified);
        tree.applyCommand(MExpression::CommandSimplify);
        EXPECT_EQ(comparedCount(tree), 1);
        EXPECT_TRUE(MExpression::isSameTree(tree, plain));
    }
}

} // namespace
