/*
 * Lists arrangements and selections by recursion over vertical lists and cuts the resulting lines
 * into columns. The item lists that chooseListItems fills go through firstItems into one of the
 * two recursive functions, and closeColumn then strings the columns together. A listing therefore
 * has its columns at even positions and separators at odd ones, which incompleteListing depends
 * on.
 */
#include "questiontypes/counting/CountingListings.h"

#include "core/RandomHelpers.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"

namespace countinglistings {

namespace {

// One row of the draw. The two digit rows share a code, as do the two letter rows, so the code
// tells the kind of item but not the row.
struct Family
{
    std::array<const char*, kItemCount> labels;
    int code;
    const char* noun;
};

// The rows in the order of the draw 1 to 5. Letters skip U, which reads
// too much like V in print.
const std::array<Family, 5> kFamilies = {{
    {{"1", "2", "3", "4", "5", "6"}, Digits, "numbers"},
    {{"4", "5", "6", "7", "8", "9"}, Digits, "numbers"},
    {{"A", "B", "C", "D", "E", "F"}, Letters, "letters"},
    {{"T", "V", "W", "X", "Y", "Z"}, Letters, "letters"},
    {{"\u263A", "\u263C", "\u2665", "\u25B2", "\u25A0", "\u2605"}, Symbols, "symbols"},
}};

const char* const kColumnSeparator = "    ";

// The first n item lists as the lines of one vertical list.
MVerticalList firstItems(const ItemLists& items, int n)
{
    MVerticalList lines;
    // An n above kItemCount stops at six lines; zero or less gives an empty list.
    for (int i = 0; i < n && i < kItemCount; ++i)
        lines.appendLine(items[size_t(i)]);
    return lines;
}

// `head` followed by the items of `tail`.
MMathList joined(const MMathList& head, const MMathList& tail)
{
    MMathList line = head;
    line.appendList(tail);
    return line;
}

MVerticalList withoutLine(const MVerticalList& lines, int skipped)
{
    MVerticalList rest;
    for (int i = 0; i < lines.lineCount(); ++i) {
        if (i != skipped)
            rest.appendLine(lines.line(i));
    }
    return rest;
}

void closeColumn(MMathList& listing, const MVerticalList& column)
{
    // The separator goes before every column but the first, so three columns make five items with
    // the columns at 0, 2 and 4.
    if (listing.itemCount() > 0)
        listing.append(MMathObject(CString(kColumnSeparator)));
    listing.append(MMathObject(column));
}

} // namespace

const char* columnSeparator()
{
    return kColumnSeparator;
}

int chooseListItems(ItemLists& items, CString& noun)
{
    // The draw is 1 to 5 and the index 0 to 4, hence the - 1.
    const Family& family = kFamilies[size_t(randomIntInRange(1, int(kFamilies.size()), false) - 1)];
    for (size_t i = 0; i < items.size(); ++i) {
        // The lists may still hold the labels of an earlier question, and append would add to
        // them.
        items[i].removeAll();
        items[i].append(MMathObject(family.labels[i]));
    }
    noun = CString(family.noun);
    return family.code;
}

// Each line in turn becomes the head, followed by every arrangement of k - 1 of the others. For A,
// B, C and k = 2, head A meets B and C and gives AB, AC. A k below 2 counts as 1; a k above the
// number of lines gives an empty list.
MVerticalList listArrangements(const MVerticalList& lines, int k)
{
    MVerticalList result;
    for (int i = 0; i < lines.lineCount(); ++i) {
        if (k < 2) {
            result.appendLine(lines.line(i));
            continue;
        }
        const MVerticalList rest = listArrangements(withoutLine(lines, i), k - 1);
        for (int s = 0; s < rest.lineCount(); ++s)
            result.appendLine(joined(lines.line(i), rest.line(s)));
    }
    return result;
}

MVerticalList listSelections(const MVerticalList& lines, int k)
{
    MVerticalList result;
    const int c = lines.lineCount();
    // Taking all the lines leaves one selection, their items joined in order. When k exceeds c,
    // the loop below does not run and the result is empty.
    if (k == c) {
        MMathList all;
        for (int i = 0; i < c; ++i)
            all.appendList(lines.line(i));
        result.appendLine(all);
        return result;
    }
    // The head at step i is the item at position i; the selections after it
    // are drawn from the items behind it.
    for (int i = 0; i <= c - k; ++i) {
        if (k < 2) {
            result.appendLine(lines.line(i));
            continue;
        }
        // Only later items may follow the head, so no selection comes twice: for A, B, C and k =
        // 2, A takes B and C, B takes only C, and BA never arises.
        MVerticalList behind;
        for (int j = i + 1; j < c; ++j)
            behind.appendLine(lines.line(j));
        const MVerticalList rest = listSelections(behind, k - 1);
        for (int s = 0; s < rest.lineCount(); ++s)
            result.appendLine(joined(lines.line(i), rest.line(s)));
    }
    return result;
}

MMathList arrangementColumns(const ItemLists& items, int n, int r)
{
    const MVerticalList all = listArrangements(firstItems(items, n), r);
    // Each first item heads equally many lines, and these lie next to each other. For n = 3 and r
    // = 2, six lines make three columns of two: AB AC, BA BC, CA CB.
    const int height = n > 0 ? all.lineCount() / n : 0;
    MMathList listing;
    for (int j = 0; j < n; ++j) {
        MVerticalList column;
        for (int line = j * height; line < (j + 1) * height; ++line)
            column.appendLine(all.line(line));
        closeColumn(listing, column);
    }
    return listing;
}

MMathList selectionColumns(const ItemLists& items, int n, int r)
{
    const MVerticalList all = listSelections(firstItems(items, n), r);
    // At least 1, since n = 1 would otherwise make the remainder below divide by zero.
    const int height = n - 1 < 1 ? 1 : n - 1;
    MMathList listing;
    MVerticalList open;
    for (int i = 0; i < all.lineCount(); ++i) {
        // A column is closed when the next line arrives, not when it is full, so no empty column
        // follows an exact fit. With n = 4 and r = 2, six lines close once at i = 3 and once after
        // the loop.
        if (i > 0 && i % height == 0) {
            closeColumn(listing, open);
            open.removeAllLines();
        }
        open.appendLine(all.line(i));
    }
    closeColumn(listing, open);
    return listing;
}

MMathList incompleteListing(const MMathList& listing, bool dropLastColumn, int line)
{
    MMathList copy = listing;
    if (dropLastColumn) {
        // The last column and the separator before it.
        for (int i = 0; i < 2 && copy.itemCount() > 0; ++i)
            copy.removeAt(copy.itemCount() - 1);
        return copy;
    }
    // Steps over the separators at the odd positions.
    for (int i = 0; i < copy.itemCount(); i += 2) {
        MMathObject* item = copy.itemAt(i);
        if (item && item->kind() == MathVerticalList)
            static_cast<MVerticalList*>(item->payload())->removeLine(line);
    }
    // The lines went out through the payload pointers and not through the list, so the list has to
    // be told that its layout no longer holds.
    copy.invalidateLayout();
    return copy;
}

int firstColumnLineCount(const MMathList& listing)
{
    // An empty listing has no first item, which the null test turns into 0.
    const MMathObject* first = listing.itemAt(0);
    if (!first || first->kind() != MathVerticalList)
        return 0;
    return first->payloadAs<MVerticalList>()->lineCount();
}

} // namespace countinglistings
