// Sets of items: no duplicates, union, difference and intersection, all
// by the items' own equality.

#include "math/display/MMathSet.h"

#include "core/CArchive.h"
#include "math/display/MOrderedPair.h"
#include "math/values/MMathObject.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Wrapping an ordered pair gives each item a plain text such as "(1, 2)", so the expected lists in
// the tests can be written as strings.
MMathObject pointObject(int x, int y)
{
    return MMathObject(MOrderedPair(MExpression(x), MExpression(y)));
}

MMathObject number(const char* text)
{
    return MMathObject(MExpression(text));
}

// A set of the points, inserted in order.
std::unique_ptr<MMathSet> points(std::initializer_list<std::pair<int, int>> coordinates)
{
    auto set = std::make_unique<MMathSet>();
    // The result of insert is ignored, so a pair listed twice would be stored once without notice;
    // the lists in these tests hold distinct points.
    for (const auto& [x, y] : coordinates)
        set->insert(pointObject(x, y));
    return set;
}

// The set's items as plain text, in order.
std::vector<std::string> texts(const MMathSet& set)
{
    std::vector<std::string> out;
    for (int i = 0; i < set.count(); ++i)
        out.push_back(set.itemAt(i)->text().data());
    return out;
}

using Texts = std::vector<std::string>;

} // namespace

TEST(MMathSetTest, InsertKeepsOneOfEqualItems)
{
    MMathSet set;
    EXPECT_TRUE(set.insert(pointObject(1, 2)));
    EXPECT_FALSE(set.insert(pointObject(1, 2)));
    // The pair is ordered: (2, 1) is a different item from (1, 2), so the count goes to 2.
    EXPECT_TRUE(set.insert(pointObject(2, 1)));
    EXPECT_EQ(set.count(), 2);

    // Equal by value, not by spelling; different kinds never match.
    EXPECT_TRUE(set.insert(number("1/2")));
    EXPECT_FALSE(set.insert(number("2/4")));
    // Built straight from the text and not through MExpression, this is the fourth item beside the
    // two points and the number.
    EXPECT_TRUE(set.insert(MMathObject("1/2")));
    EXPECT_EQ(set.count(), 4);

    // Indexes run from 0 to count() - 1; with four items both -1 and 4 give null.
    EXPECT_EQ(set.itemAt(-1), nullptr);
    EXPECT_EQ(set.itemAt(4), nullptr);
    ASSERT_NE(set.itemAt(0), nullptr);
    EXPECT_TRUE(*set.itemAt(0) == pointObject(1, 2));
}

TEST(MMathSetTest, InsertedItemsAreCopies)
{
    MMathSet set;
    MMathObject item = pointObject(3, 4);
    set.insert(item);
    // Changes only the caller's object; a set that kept a reference to it would now show (5, 6).
    item = pointObject(5, 6);
    EXPECT_TRUE(*set.itemAt(0) == pointObject(3, 4));
}

TEST(MMathSetTest, RemoveDeletesTheEqualItem)
{
    auto set = points({{1, 2}, {3, 4}, {5, 6}});
    EXPECT_TRUE(set->remove(pointObject(3, 4)));
    EXPECT_FALSE(set->remove(pointObject(3, 4)));
    EXPECT_EQ(texts(*set), (Texts{"(1, 2)", "(5, 6)"}));
    set->removeAll();
    EXPECT_EQ(set->count(), 0);
}

TEST(MMathSetTest, SetOperations)
{
    struct Row
    {
        const char* what;
        // A plain function pointer, which captureless lambdas convert to. The vector's initializer
        // list copies its rows, and a unique_ptr member could not be copied.
        std::unique_ptr<MMathSet> (*run)();
        Texts expected;
    };
    // The two-set constructor builds the intersection, and the order of its result shows which
    // operand was walked.
    const std::vector<Row> rows = {
        {"union appends what is missing in the other's order",
         [] {
             auto a = points({{1, 2}, {3, 4}});
             a->unite(*points({{5, 6}, {3, 4}, {0, 0}}));
             return a;
         },
         {"(1, 2)", "(3, 4)", "(5, 6)", "(0, 0)"}},
        {"union with itself",
         [] {
             auto a = points({{1, 2}, {3, 4}});
             // The argument is the set being changed, so the walk must end even though its source
             // is also its target.
             a->unite(*a);
             return a;
         },
         {"(1, 2)", "(3, 4)"}},
        {"difference",
         [] {
             auto a = points({{1, 2}, {3, 4}, {5, 6}});
             a->subtract(*points({{3, 4}, {7, 8}}));
             return a;
         },
         {"(1, 2)", "(5, 6)"}},
        {"difference with itself empties the set",
         [] {
             auto a = points({{1, 2}, {3, 4}});
             // Items disappear from the very set that is being walked; none may be skipped.
             a->subtract(*a);
             return a;
         },
         {}},
        {"intersection",
         [] { return std::make_unique<MMathSet>(*points({{1, 2}, {3, 4}}), *points({{3, 4}})); },
         {"(3, 4)"}},
        {"intersection walks the smaller set",
         [] { return std::make_unique<MMathSet>(*points({{5, 6}, {3, 4}, {1, 2}}), *points({{1, 2}, {5, 6}})); },
         {"(1, 2)", "(5, 6)"}},
        {"intersection walks the first of two sets of one size",
         [] { return std::make_unique<MMathSet>(*points({{3, 4}, {1, 2}}), *points({{1, 2}, {3, 4}})); },
         {"(3, 4)", "(1, 2)"}},
        {"intersection with an empty set",
         [] { return std::make_unique<MMathSet>(*points({{1, 2}}), MMathSet()); },
         {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(texts(*row.run()), row.expected) << row.what;
}

TEST(MMathSetTest, ClassRecordSavesNoFields)
{
    const CRuntimeClass* record = findRuntimeClass("MMathSet");
    ASSERT_EQ(record, &MMathSet::classRecord);
    EXPECT_EQ(std::string(record->baseClassName().data()), "CObject");
    EXPECT_EQ(record->schema(), 1);

    auto set = points({{1, 2}});
    // The set holds a point, yet nothing is written: its items are not part of the record.
    EXPECT_TRUE(set->toByteArray().isEmpty());
}
