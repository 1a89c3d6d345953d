// The entries of a variable list: the first ones live inside the list, more
// move to the heap. Every operation is checked against a std::vector of the
// same entries at each length around that boundary, with subscripts, whose
// ownership the sanitizer build watches.

#include "math/values/MVariableEntries.h"
#include "math/values/MVariableList.h"

#include "support/VariableFactors.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// "x_1^2 y", for messages and exact comparisons.
template <typename Entries>
std::string describe(const Entries& entries)
{
    std::string text;
    for (const MVariablePower& power : entries) {
        if (!text.empty())
            text += ' ';
        text += power.text().c_str();
    }
    return text;
}

// n distinct entries, every other one with a subscript.
std::vector<MVariablePower> model(int n)
{
    std::vector<MVariablePower> entries;
    for (int i = 0; i < n; ++i) {
        const std::string subscript = std::to_string(i);
        entries.push_back(entry({char('a' + i), i + 1, i % 2 ? subscript.c_str() : nullptr}));
    }
    return entries;
}

MVariableEntries filled(const std::vector<MVariablePower>& entries)
{
    MVariableEntries result;
    for (const MVariablePower& power : entries)
        result.push_back(power);
    return result;
}

// Lengths on both sides of the inline room, and well past it.
std::vector<int> lengths()
{
    const int room = int(MVariableEntries::kInlineCount);
    return {0, 1, room - 1, room, room + 1, 2 * room + 1, 7};
}

TEST(VariableEntriesTest, CopiesAndMovesKeepEveryEntryAtEveryLength)
{
    for (int n : lengths()) {
        SCOPED_TRACE(n);
        const std::vector<MVariablePower> expected = model(n);
        const std::string text = describe(expected);
        MVariableEntries original = filled(expected);
        ASSERT_EQ(original.size(), size_t(n));
        EXPECT_GE(original.capacity(), original.size());
        EXPECT_EQ(describe(original), text);

        // A copy owns its own subscripts.
        MVariableEntries copy(original);
        EXPECT_EQ(describe(copy), text);
        for (size_t i = 0; i < copy.size(); ++i) {
            if (copy[i].subscript()) {
                EXPECT_NE(copy[i].subscript(), original[i].subscript());
            }
        }

        MVariableEntries moved(std::move(copy));
        EXPECT_EQ(describe(moved), text);
        EXPECT_TRUE(copy.empty()); // NOLINT(bugprone-use-after-move): moved-from state is specified
        copy.push_back(entry({'z'}));
        EXPECT_EQ(describe(copy), "z");

        // Assignments over lists of every other length, both ways round.
        for (int m : lengths()) {
            SCOPED_TRACE(m);
            MVariableEntries target = filled(model(m));
            target = original;
            EXPECT_EQ(describe(target), text);
            MVariableEntries source = filled(model(m));
            target = std::move(source);
            EXPECT_EQ(describe(target), describe(model(m)));
            EXPECT_TRUE(source.empty()); // NOLINT(bugprone-use-after-move)
        }
        const MVariableEntries& same = original;
        original = same;
        EXPECT_EQ(describe(original), text);
    }
}

TEST(VariableEntriesTest, GrowingErasingAndClearingFollowAVector)
{
    for (int n : lengths()) {
        SCOPED_TRACE(n);
        std::vector<MVariablePower> expected = model(n);
        MVariableEntries entries = filled(expected);

        // An entry of the list itself appended when the room is full.
        if (n > 0) {
            while (entries.size() < entries.capacity()) {
                entries.push_back(entries[0]);
                expected.push_back(expected[0]);
            }
            entries.push_back(entries[entries.size() - 1]);
            expected.push_back(expected.back());
            EXPECT_EQ(describe(entries), describe(expected));
        }

        // The middle entry, then the first two, then the tail.
        if (!expected.empty()) {
            const size_t middle = expected.size() / 2;
            const auto next = entries.erase(entries.begin() + middle);
            expected.erase(expected.begin() + std::ptrdiff_t(middle));
            EXPECT_EQ(next, entries.begin() + middle);
            EXPECT_EQ(describe(entries), describe(expected));
        }
        const size_t front = std::min<size_t>(2, expected.size());
        entries.erase(entries.begin(), entries.begin() + front);
        expected.erase(expected.begin(), expected.begin() + std::ptrdiff_t(front));
        EXPECT_EQ(describe(entries), describe(expected));
        entries.erase(entries.end(), entries.end());
        EXPECT_EQ(describe(entries), describe(expected));

        const std::vector<MVariablePower> more = model(n + 2);
        entries.append(more.data(), more.data() + more.size());
        for (const MVariablePower& power : more)
            expected.push_back(power);
        EXPECT_EQ(describe(entries), describe(expected));

        const size_t room = entries.capacity();
        entries.clear();
        EXPECT_TRUE(entries.empty());
        EXPECT_EQ(entries.capacity(), room);
        entries.reserve(room + 5);
        EXPECT_GE(entries.capacity(), room + 5);
        EXPECT_TRUE(entries.empty());
    }
}

// Merging in place: each variable's exponents summed into its first entry,
// zero sums dropped, checked against a count per variable, on lists shorter
// and longer than the merge's room on the stack.
TEST(VariableEntriesTest, LongListsMergeInPlaceInFirstOccurrenceOrder)
{
    for (int n : {3, 15, 16, 17, 40}) {
        SCOPED_TRACE(n);
        MVariableList variables;
        std::vector<std::pair<char, int>> order;
        std::map<char, int> sums;
        for (int i = 0; i < n; ++i) {
            // Symbols repeat every five entries; some exponents cancel.
            const char symbol = char('p' + i % 5);
            const int exponent = (i % 3 == 0) ? -(i % 5 + 1) : i % 5 + 1;
            variables.append(entry({symbol, exponent}));
            if (sums.find(symbol) == sums.end())
                order.emplace_back(symbol, 0);
            sums[symbol] += exponent;
        }
        std::string expected;
        for (const auto& [symbol, unused] : order) {
            if (sums[symbol] == 0)
                continue;
            if (!expected.empty())
                expected += ' ';
            expected += entry({symbol, sums[symbol]}).text().c_str();
        }
        ASSERT_TRUE(variables.normalize());
        EXPECT_EQ(describe(variables.entries()), expected);
    }
}

} // namespace
