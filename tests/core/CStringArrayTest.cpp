/*
 * Builds small CStringArray objects from C string literals, runs one operation on each, and
 * compares the whole contents as a vector of std::string. The cases pin which spelling survives
 * duplicate removal, which index an addition reports, and how stored bytes decode into Qt strings.
 */
#include "core/CStringArray.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CStringArray arrayOf(const std::vector<const char*>& strings)
{
    CStringArray array;
    for (const char* string : strings)
        array.add(string);
    return array;
}

TEST(CStringArrayTest, RemoveDuplicatesKeepsFirstOfEachGroup)
{
    const struct {
        std::vector<const char*> input;
        bool caseSensitive;
        std::vector<std::string> expected;
    } cases[] = {
        {{"Ab", "ab", "AB", "c"}, false, {"Ab", "c"}},
        {{"Ab", "ab", "AB", "c"}, true, {"Ab", "ab", "AB", "c"}},
        // Runs of duplicates: the string that moves into a freed slot is
        // compared as well.
        {{"a", "b", "b", "b", "c", "b"}, true, {"a", "b", "c"}},
        {{"x", "y", "X", "y", "x"}, true, {"x", "y", "X"}},
        {{"x", "y", "X", "y", "x"}, false, {"x", "y"}},
        {{"same", "same"}, true, {"same"}},
        {{"", "", "z"}, true, {"", "z"}},
        {{"only"}, false, {"only"}},
        {{}, false, {}},
    };
    for (const auto& row : cases) {
        CStringArray array = arrayOf(row.input);
        // The trace is made before the call because removeDuplicates edits the array in place;
        // afterwards the input could no longer be printed.
        SCOPED_TRACE(testing::Message() << testing::PrintToString(contents(array)) << " case-sensitive "
                                        << row.caseSensitive);
        array.removeDuplicates(row.caseSensitive);
        EXPECT_EQ(contents(array), row.expected);
    }
}

TEST(CStringArrayTest, AddAndAppendReturnTheFirstNewIndex)
{
    CStringArray array;
    EXPECT_EQ(array.add("one"), 0);
    EXPECT_EQ(array.add("two"), 1);

    const CStringArray more = arrayOf({"three", "four"});
    EXPECT_EQ(array.append(more), 2);
    // Appending the array to itself must copy only the four strings present at the start: the
    // first new index is 4 and the count becomes 8.
    EXPECT_EQ(array.append(array), 4);
    EXPECT_EQ(contents(array), (std::vector<std::string>{"one", "two", "three", "four", "one", "two", "three", "four"}));

    // The higher index goes first. Removing index 0 first would shift "three" into index 1 and
    // delete it instead of "two".
    array.removeAt(1);
    array.removeAt(0);
    EXPECT_EQ(array.count(), 6);
    EXPECT_EQ(array.at(0), "three");
    EXPECT_EQ(contents(more), (std::vector<std::string>{"three", "four"}));
}

TEST(CStringArrayTest, ToQStringListDecodesUtf8)
{
    const CStringArray array = arrayOf({"plain", "\xCF\x80 r\xC2\xB2", ""});
    const QStringList expected{QStringLiteral("plain"), QString::fromUtf8("π r²"), QString()};
    EXPECT_EQ(array.toQStringList(), expected);
}

} // namespace
