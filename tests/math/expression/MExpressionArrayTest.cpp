/*
 * Exercises a list of expression node pointers that starts in two slots inside the object and
 * moves to a heap block when it outgrows them. The fixture tests lay out arrays over five nodes
 * held by unique_ptrs, run an operation, and compare the content as a string of letters, so that
 * order and null slots show in one comparison. The remaining tests use nodes the fixture does not
 * hold, which the array deletes on request or a product node takes over. Destroying an array frees
 * its block but not the nodes, so each test must settle who deletes them.
 */
#include "ExpressionTestTrees.h"

#include "math/expression/MExpressionArray.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trees;

namespace {

// Five distinct nodes a..e that the tests own; the arrays only point at them.
class MExpressionArrayTest : public ::testing::Test
{
public:
    MExpressionArrayTest()
    {
        for (char symbol : std::string("abcde"))
            m_nodes.push_back(own(var(symbol)));
    }

    // Public because the lambdas in ElementOperations call it through a reference to the fixture
    // base, where protected access would not compile. The index is not checked: i must be 0 to 4,
    // which is why the longer loops use i % 5.
    MExpression* n(int i) const { return m_nodes[size_t(i)].get(); }

protected:
    // Items go in one push at a time, so the capacity follows the growth steps: three or four
    // items end up in a block of six. A test that needs an exact block copies the result.
    MExpressionArray arrayOf(std::initializer_list<MExpression*> items) const
    {
        MExpressionArray array;
        for (MExpression* item : items)
            array.push(item);
        return array;
    }

    // "a,-,c": the letters of the nodes, "-" for a null slot.
    static std::string letters(const MExpressionArray& array)
    {
        std::string text;
        for (MExpression* item : array) {
            // Testing the text instead of an index works because a null slot also writes a
            // character, "-". An empty array gives an empty string.
            if (!text.empty())
                text += ',';
            text += item ? shape(*item) : "-";
        }
        return text;
    }

    std::vector<std::unique_ptr<MExpression>> m_nodes;
};

TEST_F(MExpressionArrayTest, GrowsByFourFromTheInlineSlots)
{
    MExpressionArray array;
    EXPECT_TRUE(array.isInline());
    // Entry i is the capacity after push i + 1. Two items fit the inline slots, the third push
    // moves to 2 + 4 = 6, and the seventh to 6 + 4 = 10.
    const int expectedCapacity[] = {2, 2, 6, 6, 6, 6, 10};
    for (int i = 0; i < 7; ++i) {
        array.push(n(i % 5));
        EXPECT_EQ(array.capacity(), expectedCapacity[i]) << "after push " << i + 1;
    }
    EXPECT_FALSE(array.isInline());
    EXPECT_EQ(letters(array), "a,b,c,d,e,a,b");

    MExpressionArray reserved;
    // An explicit reserve gives exactly the number asked for, 5 and not the 6 that a growth step
    // would give, and a smaller request never shrinks the block.
    reserved.reserve(5);
    EXPECT_EQ(reserved.capacity(), 5);
    reserved.reserve(3);
    EXPECT_EQ(reserved.capacity(), 5);
}

TEST_F(MExpressionArrayTest, LongArraysGrowByHalf)
{
    // Built one push at a time, a long list is copied a few dozen times,
    // not once per four elements.
    MExpressionArray array;
    int growths = 0;
    for (int i = 0; i < 1000; ++i) {
        const int before = array.capacity();
        array.push(n(i % 5));
        growths += array.capacity() != before ? 1 : 0;
    }
    EXPECT_EQ(array.count(), 1000);
    // Steps of four would need 250 growths to get from 2 to 1000 slots; growing by half needs well
    // under 20.
    EXPECT_LT(growths, 20);
    // This bound rules out doubling. The last growth starts from at most 999 full slots, and half
    // as much again gives no more than 1498.
    EXPECT_LT(array.capacity(), 1500);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(array.at(i), n(i % 5)) << i;
}

TEST_F(MExpressionArrayTest, MovedFromArrayStartsOverInline)
{
    MExpressionArray heap = arrayOf({n(0), n(1), n(2)});
    // Three items live on the heap, so the block itself can change hands. The source must then
    // forget it and return to its two inline slots; the pushes below would otherwise write into
    // memory that target owns.
    MExpressionArray target(std::move(heap));
    EXPECT_EQ(letters(target), "a,b,c");
    EXPECT_EQ(heap.count(), 0);
    EXPECT_EQ(heap.capacity(), 2);
    EXPECT_TRUE(heap.isInline());
    for (int i = 0; i < 3; ++i)
        heap.push(n(i + 2));
    EXPECT_EQ(heap.capacity(), 6);
    EXPECT_EQ(letters(heap), "c,d,e");

    // An inline source copies its pointers into a target that has a block.
    MExpressionArray small = arrayOf({n(4)});
    target = std::move(small);
    EXPECT_EQ(letters(target), "e");
    // The six slots are the block taken from heap earlier; assigning one item from an inline
    // source does not give it up.
    EXPECT_EQ(target.capacity(), 6);
    EXPECT_TRUE(small.isEmpty());
}

TEST_F(MExpressionArrayTest, CopiesHoldTheSamePointersInExactBlocks)
{
    const MExpressionArray source = arrayOf({n(0), n(1), n(2)});
    const MExpressionArray copy(source);
    // The source was filled by pushes and has six slots, but a copy allocates only the three it
    // needs.
    EXPECT_EQ(copy.capacity(), 3);
    EXPECT_EQ(copy.at(2), n(2));

    MExpressionArray assigned = arrayOf({n(4)});
    assigned.appendAll(source);
    // appendAll grows to the exact sum, 1 + 3 = 4, where a push from a full inline array would go
    // to 6.
    EXPECT_EQ(assigned.capacity(), 4);
    EXPECT_EQ(letters(assigned), "e,a,b,c");
    assigned.assignPointers(source);
    EXPECT_EQ(letters(assigned), "a,b,c");
    // Source and target are the same list here, so the count and the pointers being read change
    // while the append runs. It must take the original three items once and survive its own
    // growth.
    assigned.appendAll(assigned);
    EXPECT_EQ(letters(assigned), "a,b,c,a,b,c");
}

TEST_F(MExpressionArrayTest, ElementOperations)
{
    struct Case
    {
        const char* name;
        std::function<bool(MExpressionArray&, MExpressionArrayTest&)> run;
        bool result;
        const char* after;
    };
    // Rows with an index of 4, -1 or 9 on a four-item array pin down the failure rule: the call
    // reports false or null and leaves the list as it was. replaceAt hands back the pointer it
    // displaced, so the caller can still dispose of it.
    const Case cases[] = {
        {"moveToFront 2", [](auto& a, auto&) { a.moveToFront(2); return true; }, true, "c,a,b,d"},
        {"moveToFront 0 keeps", [](auto& a, auto&) { a.moveToFront(0); return true; }, true, "a,b,c,d"},
        {"moveToEnd 1", [](auto& a, auto&) { a.moveToEnd(1); return true; }, true, "a,c,d,b"},
        {"moveToEnd last keeps", [](auto& a, auto&) { a.moveToEnd(3); return true; }, true, "a,b,c,d"},
        {"removeAt 1", [](auto& a, auto&) { return a.removeAt(1); }, true, "a,c,d"},
        {"removeAt count", [](auto& a, auto&) { return a.removeAt(4); }, false, "a,b,c,d"},
        {"removeAt -1", [](auto& a, auto&) { return a.removeAt(-1); }, false, "a,b,c,d"},
        {"removeItem c", [](auto& a, auto& t) { return a.removeItem(t.n(2)); }, true, "a,b,d"},
        {"removeItem absent", [](auto& a, auto& t) { return a.removeItem(t.n(4)); }, false, "a,b,c,d"},
        {"replaceAt 3", [](auto& a, auto& t) { return a.replaceAt(3, t.n(4)) == t.n(3); }, true, "a,b,c,e"},
        {"replaceAt bad", [](auto& a, auto& t) { return a.replaceAt(9, t.n(4)) == nullptr; }, true, "a,b,c,d"},
        {"setNullAt then compact",
         [](auto& a, auto&) {
             a.setNullAt(1);
             a.setNullAt(3);
             // Read before compact, because closing the gaps turns a,-,c,- into a,c and puts c at
             // index 1.
             const bool nulls = a.at(1) == nullptr;
             a.compact();
             return nulls;
         },
         true, "a,c"},
    };
    for (const Case& c : cases) {
        MExpressionArray array = arrayOf({n(0), n(1), n(2), n(3)});
        EXPECT_EQ(c.run(array, *this), c.result) << c.name;
        EXPECT_EQ(letters(array), c.after) << c.name;
    }
}

TEST(MExpressionArrayDeleting, DeletesOnlyWhatItIsAskedTo)
{
    // The sanitizer build catches a double or missing delete here.
    MExpressionArray array;
    array.push(var('x'));
    array.push(nullptr);
    array.push(num(3));
    array.push(nullptr);
    // Deletes the node 3 and closes its slot, leaving x and two nulls, which deleteAll then has to
    // cope with.
    array.deleteAt(2);
    EXPECT_EQ(array.count(), 3);
    // An index past the end deletes nothing.
    array.deleteAt(7);
    array.deleteAll();
    EXPECT_EQ(array.count(), 0);
    EXPECT_FALSE(array.isInline()); // the block stays until destruction
}

TEST_F(MExpressionArrayTest, SplicesChildrenInPlace)
{
    auto withChildren = own(node(ExpressionSum, {var('c'), var('d')}));
    const MExpressionArray exact = arrayOf({n(0), withChildren.get(), n(1)});
    MExpressionArray array(exact); // three slots exactly
    // One slot gives way to two children, so 3 - 1 + 2 = 4 items no longer fit the exact block and
    // it must grow.
    array.spliceChildrenAt(1);
    EXPECT_EQ(letters(array), "a,c,d,b");
    EXPECT_EQ(array.capacity(), 4);
    // The spliced node still lists its children: the caller empties it.
    EXPECT_EQ(withChildren->childCount(), 2);
    // The children are now listed twice. Clearing drops the node's pointers without deleting, so
    // the deleteAt calls are their only release; the higher index goes first so that the lower one
    // still names c.
    withChildren->childArray().clear();
    array.deleteAt(2);
    array.deleteAt(1);

    auto empty = own(node(ExpressionSum, {}));
    MExpressionArray other = arrayOf({n(0), empty.get(), n(1)});
    other.spliceChildrenAt(1);
    EXPECT_EQ(letters(other), "a,b");
}

TEST(MExpressionArrayFactors, ToProduct)
{
    MExpressionArray none;
    auto one = own(none.toProduct());
    EXPECT_TRUE(one->equalsInteger(1));

    auto x = own(var('x'));
    MExpressionArray single;
    single.push(x.get());
    // A single factor is returned as it is, not wrapped or copied. x remains its owner, so the
    // result must not go into a second one.
    EXPECT_EQ(single.toProduct(), x.get());

    MExpressionArray three;
    three.push(var('x'));
    three.push(var('y'));
    three.push(var('z'));
    // The product node takes over the three pointers and deletes them with itself; the array still
    // lists them but owns nothing.
    auto product = own(three.toProduct());
    EXPECT_EQ(shape(*product), "prod(x,y,z)");
    EXPECT_EQ(product->simplifyState(), StateNotSimplified);
    EXPECT_EQ(product->childArray().capacity(), 3);
    EXPECT_EQ(product->child(0), three.at(0));
}

TEST(MExpressionArrayFactors, ListOperations)
{
    struct Case
    {
        const char* name;
        // A function rather than a tree, so each row's nodes are created only when the loop
        // reaches it and go straight to an owner.
        std::function<MExpression*()> factors;
        std::function<int(MExpressionArray&)> run;
        int result;
        const char* after;
    };
    const auto negate = [](MExpressionArray& a) { return a.negateFactors(); };
    const auto removeUnits = [](MExpressionArray& a) { return int(a.removeUnitFactors()); };
    const auto unwrap = [](MExpressionArray& a) { return int(a.unwrapFirstPowers()); };
    // Negation flips the first plain term, 3 to -3 while 5 stays, and puts -1 in front only if
    // there is none. Unit removal drops 1 and (y+1)^0 but keeps 0^0, which has no settled value of
    // 1.
    const Case cases[] = {
        {"negate without a term",
         [] { return node(ExpressionProduct, {node(ExpressionSum, {var('x'), num(1)}),
                                              node(ExpressionPower, {node(ExpressionSum, {var('y'), num(2)}), num(3)})}); },
         negate, 1, "prod(-1,sum(x,1),pow(sum(y,2),3))"},
        {"negate the first term",
         [] { return node(ExpressionProduct, {node(ExpressionSum, {var('x'), num(1)}), num(3), num(5)}); },
         negate, 1, "prod(sum(x,1),-3,5)"},
        {"remove unit factors",
         [] { return node(ExpressionProduct, {num(1), node(ExpressionSum, {var('x'), num(1)}),
                                              node(ExpressionPower, {node(ExpressionSum, {var('y'), num(1)}), num(0)}),
                                              node(ExpressionPower, {num(0), num(0)})}); },
         removeUnits, 1, "prod(sum(x,1),pow(0,0))"},
        {"nothing to remove", [] { return node(ExpressionProduct, {var('x'), num(2)}); }, removeUnits, 0,
         "prod(x,2)"},
        {"unwrap first powers",
         [] { return node(ExpressionProduct, {node(ExpressionPower, {var('x'), num(1)}),
                                              node(ExpressionPower, {var('y'), num(2)})}); },
         unwrap, 1, "prod(x,pow(y,2))"},
        {"no first power", [] { return node(ExpressionProduct, {node(ExpressionPower, {var('y'), num(2)})}); },
         unwrap, 0, "prod(pow(y,2))"},
    };
    for (const Case& c : cases) {
        auto holder = own(c.factors());
        EXPECT_EQ(c.run(holder->childArray()), c.result) << c.name;
        EXPECT_EQ(shape(*holder), c.after) << c.name;
    }
}

} // namespace
