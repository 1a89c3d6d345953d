/*
 * Checks the code that lists arrangements and selections of a few items in columns, draws the
 * items and makes incomplete copies for comparison. Listings are display objects, so columnsOf
 * first turns them into plain columns of strings. These are compared with small tables written by
 * hand and, for two to six items, with lists built from the standard library's permutations. The
 * remaining tests check that inputs stay unchanged and that a draw leaves nothing behind from the
 * items before it.
 */
#include "math/display/MMathList.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/counting/CountingListings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace countinglistingstest {

using namespace countinglistings;
using Columns = std::vector<std::vector<std::string>>;

ItemLists lettersItems()
{
    // Each item is a list holding a single label, so a line of typed text is just its letters
    // joined, such as "AB". The loop runs to the size of ItemLists, so the label array must be at
    // least that long.
    ItemLists items;
    const char* labels[] = {"A", "B", "C", "D", "E", "F"};
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = MMathList(MMathObject(labels[i]));
    return items;
}

// The columns of a listing, each line as its typed text; a listing whose
// items are not columns and separators fails.
Columns columnsOf(const MMathList& listing)
{
    Columns columns;
    for (int i = 0; i < listing.itemCount(); ++i) {
        const MMathObject* item = listing.itemAt(i);
        // Columns stand at even positions and separators at odd ones.
        if (i % 2 == 1) {
            EXPECT_EQ(item->kind(), MathText);
            EXPECT_EQ(std::string(item->textPayload()->c_str()), std::string(columnSeparator()));
            continue;
        }
        EXPECT_EQ(item->kind(), MathVerticalList) << i;
        // Leaves before the payload is read as an MVerticalList, which would be wrong for another
        // kind. The expectation above has already recorded the failure.
        if (item->kind() != MathVerticalList)
            return {};
        const auto* column = item->payloadAs<MVerticalList>();
        std::vector<std::string> lines;
        for (int line = 0; line < column->lineCount(); ++line)
            lines.push_back(column->line(line).typedText().c_str());
        columns.push_back(lines);
    }
    // k columns have k - 1 separators between them, 2k - 1 items in all, so an even count means a
    // separator at one end or an empty listing.
    EXPECT_EQ(listing.itemCount() % 2, 1);
    return columns;
}

struct ListingCase
{
    int n;
    int r;
    Columns arrangements; // empty: only the general checks below
    Columns selections;
};

// Arrangements get one column for each first letter. Selections run on through columns of n - 1
// lines, and the last takes what is left: the ten pairs from five items fill columns of 4, 4 and
// 2.
const std::vector<ListingCase> kListingCases = {
    {2, 2, {{"AB"}, {"BA"}}, {{"AB"}}},
    {3, 2, {{"AB", "AC"}, {"BA", "BC"}, {"CA", "CB"}}, {{"AB", "AC"}, {"BC"}}},
    {3, 3, {{"ABC", "ACB"}, {"BAC", "BCA"}, {"CAB", "CBA"}}, {{"ABC"}}},
    {4, 2,
     {{"AB", "AC", "AD"}, {"BA", "BC", "BD"}, {"CA", "CB", "CD"}, {"DA", "DB", "DC"}},
     {{"AB", "AC", "AD"}, {"BC", "BD", "CD"}}},
    {4, 3, {}, {{"ABC", "ABD", "ACD"}, {"BCD"}}},
    {4, 4, {}, {{"ABCD"}}},
    {5, 2, {}, {{"AB", "AC", "AD", "AE"}, {"BC", "BD", "BE", "CD"}, {"CE", "DE"}}},
};

TEST(CountingListingsTest, SmallListingsAreLaidOutColumnByColumnInTheirOrder)
{
    const ItemLists items = lettersItems();
    for (const ListingCase& c : kListingCases) {
        SCOPED_TRACE(testing::Message() << c.n << " taken " << c.r);
        if (!c.arrangements.empty()) {
            EXPECT_EQ(columnsOf(arrangementColumns(items, c.n, c.r)), c.arrangements);
        }
        EXPECT_EQ(columnsOf(selectionColumns(items, c.n, c.r)), c.selections);
    }
}

long long fallingFactorial(int n, int r)
{
    // Multiplies r factors downwards from n: for 5 and 3 this is 5 * 4 * 3 = 60, the number of
    // ordered choices.
    long long value = 1;
    for (int i = 0; i < r; ++i)
        value *= n - i;
    return value;
}

long long choose(int n, int r)
{
    // After step i the value is C(n - r + i, i), so each division is exact. For 5 and 2 it goes 4,
    // then 4 * 5 / 2 = 10.
    long long value = 1;
    for (int i = 1; i <= r; ++i)
        value = value * (n - r + i) / i;
    return value;
}

// Every pair the builders can ask for, and the rest up to six items: each
// arrangement or selection once, in order, in columns of the right height.
TEST(CountingListingsTest, EveryListingHoldsEachArrangementOrSelectionOnceInLexicographicOrder)
{
    const ItemLists items = lettersItems();
    const std::string letters = "ABCDEF";
    for (int n = 2; n <= 6; ++n) {
        for (int r = 2; r <= n; ++r) {
            SCOPED_TRACE(testing::Message() << n << " taken " << r);
            // Every ordered choice of r distinct letters, in position order.
            std::vector<std::string> ordered;
            std::vector<std::string> unordered;
            std::string pool = letters.substr(0, size_t(n));
            // Walks through all n! orders of the pool, which must start sorted for
            // next_permutation to reach every one, and keeps the first r letters.
            do {
                std::string line;
                for (int i = 0; i < r; ++i)
                    line += pool[size_t(i)];
                // Orders with the same first r letters follow one another, (n - r)! at a time, so
                // comparing with the last kept line removes every repeat. For 4 taken 2, the 24
                // orders give 12 lines, each met twice.
                if (ordered.empty() || ordered.back() != line)
                    ordered.push_back(line);
            } while (std::next_permutation(pool.begin(), pool.end()));
            // A selection is the one arrangement of its letters that is in rising order: "AB"
            // stays and "BA" goes. Filtering keeps the lexicographic order.
            for (const std::string& line : ordered) {
                if (std::is_sorted(line.begin(), line.end()))
                    unordered.push_back(line);
            }
            // The expected lists are checked against the counting formulas first, so a slip in
            // building them is not blamed on the listings.
            ASSERT_EQ((long long)ordered.size(), fallingFactorial(n, r));
            ASSERT_EQ((long long)unordered.size(), choose(n, r));

            const Columns arranged = columnsOf(arrangementColumns(items, n, r));
            ASSERT_EQ(int(arranged.size()), n);
            std::vector<std::string> flat;
            for (size_t j = 0; j < arranged.size(); ++j) {
                // With the first letter fixed, r - 1 places are filled from n - 1 letters. For 4
                // taken 2 that makes 3 lines in each column.
                EXPECT_EQ((long long)arranged[j].size(), fallingFactorial(n - 1, r - 1));
                for (const std::string& line : arranged[j]) {
                    EXPECT_EQ(line[0], letters[j]);
                    flat.push_back(line);
                }
            }
            EXPECT_EQ(flat, ordered);

            const Columns selected = columnsOf(selectionColumns(items, n, r));
            flat.clear();
            for (size_t j = 0; j < selected.size(); ++j) {
                // Every column but the last must be full. Three letters from four give four
                // selections, so the columns hold 3 and 1.
                if (j + 1 < selected.size()) {
                    EXPECT_EQ(int(selected[j].size()), n - 1);
                } else {
                    EXPECT_GE(selected[j].size(), 1u);
                    EXPECT_LE(int(selected[j].size()), n - 1);
                }
                flat.insert(flat.end(), selected[j].begin(), selected[j].end());
            }
            EXPECT_EQ(flat, unordered);
        }
    }
}

TEST(CountingListingsTest, EnumerationLeavesItsArgumentAlone)
{
    // Four items taken three at a time give 4 * 3 * 2 = 24 arrangements but just 4 selections.
    // Both calls use the same list, whose text must read the same afterwards.
    MVerticalList lines;
    for (const char* label : {"A", "B", "C", "D"})
        lines.appendItemLine(MMathObject(label));
    const CString before = lines.typedText();
    EXPECT_EQ(listArrangements(lines, 3).lineCount(), 24);
    EXPECT_EQ(listSelections(lines, 3).lineCount(), 4);
    EXPECT_EQ(lines.typedText(), before);
}

TEST(CountingListingsTest, EveryDrawReplacesAllSixItemsByOneFamily)
{
    struct Family
    {
        int code;
        const char* noun;
        std::set<std::string> labels;
    };
    // The two digit families share a code and a noun, as do the two letter families, so a draw is
    // recognised by its whole set of labels.
    const std::vector<Family> families = {
        {Digits, "numbers", {"1", "2", "3", "4", "5", "6"}},
        {Digits, "numbers", {"4", "5", "6", "7", "8", "9"}},
        {Letters, "letters", {"A", "B", "C", "D", "E", "F"}},
        {Letters, "letters", {"T", "V", "W", "X", "Y", "Z"}},
        {Symbols, "symbols", {"\u263A", "\u263C", "\u2665", "\u25B2", "\u25A0", "\u2605"}},
    };
    ItemLists items = lettersItems();
    // Gives the last item a second object. A draw that appended to the items instead of replacing
    // them would fail the count of one below, and because the same items serve every seed,
    // leftovers of earlier draws would show as well.
    items[5].append(MMathObject("left over"));
    std::set<size_t> seen;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        threadSrand(seed);
        CString noun;
        const int code = chooseListItems(items, noun);
        std::set<std::string> labels;
        for (const MMathList& list : items) {
            ASSERT_EQ(list.itemCount(), 1);
            labels.insert(list.typedText().c_str());
        }
        bool matched = false;
        for (size_t f = 0; f < families.size(); ++f) {
            if (families[f].labels == labels) {
                matched = true;
                seen.insert(f);
                EXPECT_EQ(code, families[f].code);
                EXPECT_STREQ(noun.c_str(), families[f].noun);
            }
        }
        EXPECT_TRUE(matched) << seed;
    }
    // Sixty seeds must between them bring up all five families, including both variants of the
    // digits and of the letters.
    EXPECT_EQ(seen.size(), families.size());
}

TEST(CountingListingsTest, AnIncompleteCopyLosesItsLastColumnOrOneLineOfEveryColumn)
{
    const ItemLists items = lettersItems();
    // Two items: without its last column the arrangements are the selection.
    const MMathList pair = arrangementColumns(items, 2, 2);
    EXPECT_TRUE(incompleteListing(pair, true, 0).equals(selectionColumns(items, 2, 2)));

    const MMathList listing = arrangementColumns(items, 4, 2);
    ASSERT_EQ(firstColumnLineCount(listing), 3);
    EXPECT_EQ(columnsOf(incompleteListing(listing, true, 0)),
              (Columns{{"AB", "AC", "AD"}, {"BA", "BC", "BD"}, {"CA", "CB", "CD"}}));
    // The line index counts from zero, so 1 takes the second line out of each column: AC, BC, CB
    // and DB are gone.
    EXPECT_EQ(columnsOf(incompleteListing(listing, false, 1)),
              (Columns{{"AB", "AD"}, {"BA", "BD"}, {"CA", "CD"}, {"DA", "DC"}}));
    // The listing itself is left alone.
    EXPECT_EQ(firstColumnLineCount(listing), 3);
}

} // namespace countinglistingstest
