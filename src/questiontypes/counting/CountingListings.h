#pragma once

#include "core/CString.h"
#include "math/display/MMathList.h"

#include <array>

class MVerticalList;

// What the permutations and combinations types share for their listing
// questions: the five families of items a question names, every
// arrangement or selection of r of them in a fixed order, and the layout of
// those lines in columns.
//
// A line is a run holding the items of one arrangement side by side (AB,
// 132); a column is a vertical list of lines; a listing is a run of columns
// with four blanks between neighbours, used as an answer or a choice.
namespace countinglistings {

constexpr int kItemCount = 6;
using ItemLists = std::array<MMathList, kItemCount>;

// Family codes, which the questions' signatures carry.
enum FamilyCode : int {
    Digits = 1,
    Letters = 2,
    Symbols = 3,
};

// The text between two columns of a listing.
const char* columnSeparator();

// Replaces all six lists by one label each of a family drawn from five
// rows (digits 1 to 6 or 4 to 9, letters A to F or T to Z without U, six
// symbols); one draw of randomIntInRange. Returns the family's code and
// sets its noun ("numbers", "letters" or "symbols").
int chooseListItems(ItemLists& items, CString& noun);

// Every arrangement of k of the lines of `lines`, each line the items of
// its lines in order, in lexicographic order of their positions (AB, AC,
// BA, BC, CA, CB for three taken two at a time). `lines` is left alone.
MVerticalList listArrangements(const MVerticalList& lines, int k);
// Every selection of k of the lines, in lexicographic order of their
// positions (AB, AC, BC for three taken two at a time).
MVerticalList listSelections(const MVerticalList& lines, int k);

// The arrangements of the first n items taken r at a time, one column for
// each first item (every column as high as the others).
MMathList arrangementColumns(const ItemLists& items, int n, int r);
// The selections of the first n items taken r at a time, in columns of
// n - 1 lines (1 when n is 1), the last holding what is left.
MMathList selectionColumns(const ItemLists& items, int n, int r);

// A copy of a listing with a part left out: the last column when
// `dropLastColumn` is set, else line `line` of every column.
MMathList incompleteListing(const MMathList& listing, bool dropLastColumn, int line);
// The number of lines of the first column of a listing; 0 when it has none.
int firstColumnLineCount(const MMathList& listing);

} // namespace countinglistings
