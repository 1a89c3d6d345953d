/*
 * Exercises the MMathList run of text and mathematics items through reading, copying, line
 * handling, queries, solution sets and archiving. Most cases follow one path: a string goes
 * through readText or textRun to build a list, an operation is applied, and the result is compared
 * item by item or with equals against a second list built by hand. Expected mathematics is not
 * spelled out as trees but produced by the item reader itself, so those cases check how text is
 * split rather than how a notation is parsed. Layout cases plant a measured extent first and then
 * look at whether the operation kept or dropped it. The fixtures share no state; each test builds
 * its own lists.
 */
#include "math/display/MMathList.h"

#include "core/CArchive.h"
#include "core/GeometryNotation.h"
#include "core/MException.h"
#include "math/display/MEquation.h"
#include "math/display/MFancyText.h"
#include "math/display/MSolutionSet.h"
#include "math/display/MVerticalList.h"
#include "math/expression/MExpression.h"
#include "math/values/MFonts.h"
#include "math/values/MMathObject.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Reaches the notation recogniser and the layout cache, which have no
// public door of their own.
struct MMathListTestAccess
{
    static bool readGeometryNotation(const CString& text, MMathList::GeometryNotation notation, CString& label,
                                     CString& mode)
    {
        return MMathList::readGeometryNotation(text, notation, label, mode);
    }

    // Plants an extent and marks it valid without measuring anything. The flag has to be set as
    // well as the extent, since the tests read validity through isLayoutValid and would otherwise
    // see a list that was never measured.
    static void setMeasured(MMathList& list, const MExtent& extent)
    {
        list.m_cachedExtent = extent;
        list.m_layoutValid = true;
    }
};

namespace {

using Notation = MMathList::GeometryNotation;

// Whatever kind the holder's reader makes of the text.
constexpr int kAnyKind = 0;

// An item expected from reading: plain text of exactly `text`, or, for any
// other kind, the item that the holder's own reader makes of `text`.
struct ExpectedItem
{
    int kind; // MathText, the kind the holder's reader gives, or kAnyKind
    const char* text;
};

// Gives the reference for a single notation: the whole string goes to one item, with no splitting
// into text and brackets as readText does.
MMathObject readItem(const char* typed)
{
    MMathObject item;
    item.setFromText(CString(typed));
    return item;
}

// Goes through the splitter, so one string may become several items. Compare textRun, which never
// splits.
MMathList readText(const char* text)
{
    MMathList list;
    list.appendMarkup(CString(text));
    return list;
}

// Compares kinds and contents in order. A failed ASSERT leaves only this helper, not the calling
// test, so later table rows are still tried.
void expectItems(const MMathList& list, const std::vector<ExpectedItem>& expected)
{
    // The count must match before the loop, because expected is indexed by the list's own
    // positions and a longer list would run past its end.
    ASSERT_EQ(list.itemCount(), int(expected.size()));
    for (int i = 0; i < list.itemCount(); ++i) {
        SCOPED_TRACE(testing::Message() << "item " << i);
        const MMathObject& item = *list.itemAt(i);
        const ExpectedItem& want = expected[size_t(i)];
        if (want.kind == MathText) {
            // Has to be fatal: the next statement dereferences the text payload, which is
            // meaningful only for a text item.
            ASSERT_EQ(item.kind(), MathText);
            EXPECT_STREQ(item.textPayload()->c_str(), want.text);
            continue;
        }
        // The kind is compared with the reader's result first, then with the row's kind if one is
        // given, so a row with a fixed kind also notices when the reader itself starts to classify
        // the notation differently.
        const MMathObject reference = readItem(want.text);
        EXPECT_EQ(item.kind(), reference.kind());
        if (want.kind != kAnyKind) {
            EXPECT_EQ(item.kind(), want.kind);
        }
        EXPECT_TRUE(item == reference) << "read from " << want.text;
    }
}

// Makes one text item from each string and leaves brackets unread. Neighbouring texts are not
// merged: {"a", "b"} gives two items, which matters wherever the result is compared with equals or
// counted.
MMathList textRun(std::initializer_list<const char*> texts)
{
    MMathList list;
    for (const char* text : texts)
        list.append(MMathObject(text));
    return list;
}

// The list is not const because archiveMathList serves both directions and takes a list it may
// fill.
QByteArray storeList(MMathList& list)
{
    return storeToBytes([&list](CArchive& ar) { archiveMathList(ar, list); });
}

void loadList(const QByteArray& bytes, MMathList& list)
{
    // The archive wants a pointer to a modifiable array, so it gets a copy. The caller's bytes
    // stay as they were and can be compared with a second store afterwards.
    QByteArray copy = bytes;
    CArchive ar(&copy, CArchive::Load);
    archiveMathList(ar, list);
}

// --- Reading question text -------------------------------------------------------------------

struct ReadingRow
{
    const char* text;
    std::vector<ExpectedItem> items;
};

// Brackets are followed by depth. In "A [x = [y]] B" the depth goes 1, 2, 1, 0, and the notation
// ends only at the last bracket. In the row with the escaped inner bracket the depth stays at 1,
// so the first "]" already closes it and " z" is left as text.
TEST(MMathListReadingTest, SplitsTextAndNotations)
{
    // The doubled backslash is C++ escaping; the reader sees a single one before the bracket. In
    // text the backslash is dropped from the item, while inside a notation it is handed on with
    // the bracket.
    const std::vector<ReadingRow> rows = {
        {"", {}},
        {"Solve [x^2 = 9] for x.", {{MathText, "Solve "}, {MathEquation, "[x^2 = 9]"}, {MathText, " for x."}}},
        // An escaped bracket opens nothing, and "]" at depth 0 is text.
        {"Cost: \\[in dollars]", {{MathText, "Cost: [in dollars]"}}},
        {"a ] b", {{MathText, "a ] b"}}},
        // An unclosed bracket sends the rest to the notation reader.
        {"[x + 1", {{MathExpression, "[x + 1"}}},
        {"Let [x + 1", {{MathText, "Let "}, {MathExpression, "[x + 1"}}},
        // Nested brackets stay inside one notation.
        {"A [x = [y]] B", {{MathText, "A "}, {kAnyKind, "[x = [y]]"}, {MathText, " B"}}},
        // Inside a notation an escaped bracket is not counted and passed on.
        {"[x = \\[y] z", {{kAnyKind, "[x = \\[y]"}, {MathText, " z"}}},
        {"[x][y]", {{MathExpression, "[x]"}, {MathExpression, "[y]"}}},
        // Blanks of text items are kept; an empty notation reads as text.
        {"  [x]  ", {{MathText, "  "}, {MathExpression, "[x]"}, {MathText, "  "}}},
        // "[line ]" trims to "[line]", which lacks the notation's prefix.
        {"[line ]", {{MathExpression, "[line ]"}}},
    };
    for (const ReadingRow& row : rows) {
        SCOPED_TRACE(row.text);
        expectItems(readText(row.text), row.items);
    }
}

// typedText must put back the escapes that reading removed. Without them "Cost: [in dollars]"
// would come back as a text item and a notation instead of one text item.
TEST(MMathListReadingTest, TypedTextReadsBackIntoTheSameItems)
{
    for (const char* text : {"Solve [x^2 = 9] for x.", "Cost: \\[in dollars] ] here", "[x < 3] or [(1, 2)]",
                             "Path a\\\\[b", "[2x + 1]"}) {
        SCOPED_TRACE(text);
        const MMathList first = readText(text);
        // Checked before typedText is used, since styled text or a bracketed vertical list is not
        // textual and has no place in this round trip.
        ASSERT_TRUE(first.isTextual(1));
        const MMathList second = readText(first.typedText().c_str());
        // The lists are compared, not the strings, so typedText is free to spell the same items
        // differently from the original input.
        EXPECT_TRUE(second.equals(first)) << second.typedText().c_str();
    }
}

TEST(MMathListReadingTest, CarriageReturnLineFeedReadsAsLineFeed)
{
    // Only a carriage return directly before a line feed is dropped. The one after "Three" has no
    // line feed behind it and stays in both lists.
    const MMathList crlf = readText("One\r\nTwo [x = 1]\r\nThree\r");
    const MMathList lf = readText("One\nTwo [x = 1]\nThree\r");
    ASSERT_TRUE(crlf.equals(lf));
    EXPECT_STREQ(crlf.itemAt(0)->textPayload()->c_str(), "One\nTwo ");
    EXPECT_STREQ(crlf.itemAt(2)->textPayload()->c_str(), "\nThree\r");
}

TEST(MMathListReadingTest, CongruenceNotationsGiveTheSign)
{
    // Case and the blanks inside the brackets do not matter, and the words before and after
    // "congruent" may be left out together or, for "is", alone.
    for (const char* text : {"[ Is Congruent To ]", "[congruent to]", "[CONGRUENT]"}) {
        SCOPED_TRACE(text);
        const MMathList list = readText(text);
        ASSERT_EQ(list.itemCount(), 1);
        const MMathObject& item = *list.itemAt(0);
        // Settles the kind before the comparison, so a failure shows whether the wrong kind of
        // item was made or merely the wrong sign.
        ASSERT_EQ(item.kind(), MathShape);
        EXPECT_TRUE(item == congruenceSymbol());
    }
    // Not the congruence notation: read as mathematics or highlighted.
    const MMathList other = readText("[is congruent]");
    ASSERT_EQ(other.itemCount(), 1);
    EXPECT_TRUE(*other.itemAt(0) == readItem("[is congruent]"));
}

TEST(MMathListReadingTest, TrimNotationBlanks)
{
    // Blanks outside the text always go in these rows, but blanks next to a bracket go only when
    // both brackets are present: "[ x" and "x ]" come back unchanged. Blanks between words are
    // kept, as in "[angle ABC]".
    const struct {
        const char* text;
        const char* expected;
    } rows[] = {
        {"  [  angle ABC ]  ", "[angle ABC]"},
        {"[ ]", "[]"},
        {"[]", "[]"},
        {" ab ", "ab"},
        {"[ x", "[ x"},
        {"x ]", "x ]"},
    };
    for (const auto& row : rows)
        EXPECT_STREQ(MMathList::trimNotationBlanks(CString(row.text)).c_str(), row.expected) << row.text;
}

// A match trims the notation, takes an optional measure or length prefix as the mode, then needs
// the figure's word, ignoring case, a blank and a label. "[ Measure Of Angle ABC ]" gives mode "m"
// and label "ABC"; "[anglex ABC]" fails because no blank follows "angle".
TEST(MMathListReadingTest, GeometryNotationPrefixesAndLabels)
{
    const struct {
        const char* text;
        Notation notation;
        bool accepted;
        const char* label;
        const char* mode;
    } rows[] = {
        {"[ Measure Of Angle ABC ]", Notation::Angle, true, "ABC", "m"},
        {"[m angle B]", Notation::Angle, true, "B", "m"},
        {"[angle ABC]", Notation::Angle, true, "ABC", ""},
        {"[anglex ABC]", Notation::Angle, false, "", ""},
        {"[angle ABC]", Notation::Line, false, "", ""},
        {"[line ]", Notation::Line, false, "", ""},
        {"[LINE  AB ]", Notation::Line, true, "AB", ""},
        {"[ray PQ]", Notation::Ray, true, "PQ", ""},
        {"[measure segment AB]", Notation::Segment, true, "AB", "m"},
        {"[segment AB]", Notation::Segment, true, "AB", ""},
        {"[segment AB]", Notation::Arc, false, "", ""},
        {"[length of arc XY]", Notation::Arc, true, "XY", "l"},
        {"[l arc XY]", Notation::Arc, true, "XY", "l"},
        {"[measure arc XY]", Notation::Arc, true, "XY", "m"},
        {"[arc XYZ]", Notation::Arc, true, "XYZ", ""},
        {"[circle O]", Notation::Circle, true, "O", ""},
        {"[triangle ABC]", Notation::Triangle, true, "ABC", ""},
        // Line feeds are dropped from the label; a label of nothing but a
        // line feed makes no notation.
        {"[angle A\nB]", Notation::Angle, true, "AB", ""},
        {"[circle \n]", Notation::Circle, false, "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // Starts with a marker text so that a refused notation can be shown to leave the caller's
        // label alone.
        CString label("unchanged");
        CString mode;
        EXPECT_EQ(MMathListTestAccess::readGeometryNotation(CString(row.text), row.notation, label, mode),
                  row.accepted);
        if (row.accepted) {
            EXPECT_STREQ(label.c_str(), row.label);
            EXPECT_STREQ(mode.c_str(), row.mode);
        } else {
            EXPECT_STREQ(label.c_str(), "unchanged");
        }
    }
}

// --- Items, assignment and accessors --------------------------------------------------------

TEST(MMathListItemsTest, IndexingAndRemovalOutOfRange)
{
    MMathList list = textRun({"a", "b"});
    EXPECT_EQ(list.itemAt(-1), nullptr);
    EXPECT_EQ(list.itemAt(2), nullptr);
    // The result is the number of items removed, so an index past the end gives 0 and changes
    // nothing.
    EXPECT_EQ(list.removeAt(2), 0);
    EXPECT_EQ(list.removeAt(0), 1);
    ASSERT_EQ(list.itemCount(), 1);
    // The items behind a removed one move down, so "b" is now at index 0.
    EXPECT_STREQ(list.itemAt(0)->textPayload()->c_str(), "b");
}

// A null result covers both a different kind and a list with more than one item; callers cannot
// tell the two apart from the pointer alone.
TEST(MMathListItemsTest, SingleAccessorsNeedExactlyOneItemOfTheKind)
{
    const MMathList equation(MMathObject(MEquation(MExpression("x"), MExpression(3))));
    EXPECT_NE(equation.singleEquation(), nullptr);
    EXPECT_EQ(equation.singleExpression(), nullptr);
    EXPECT_EQ(equation.singleInequality(), nullptr);

    MMathList twoItems = equation;
    // Even a single full stop after the equation is enough to make the accessor return null.
    twoItems.append(MMathObject("."));
    EXPECT_EQ(twoItems.singleEquation(), nullptr);

    const MMathList expression(MMathObject(MExpression("x + 1")));
    ASSERT_NE(expression.singleExpression(), nullptr);
    EXPECT_TRUE(*expression.singleExpression() == MExpression("x + 1"));
}

TEST(MMathListItemsTest, CopyMoveAndAssign)
{
    MMathList source = textRun({"a", "b"});
    MMathListTestAccess::setMeasured(source, MExtent(300, 200, 50));

    const MMathList copy(source);
    EXPECT_TRUE(copy.equals(source));
    // A copy has the same items and so the same size, and it takes over the measured extent
    // instead of needing a new layout.
    EXPECT_TRUE(copy.isLayoutValid());
    EXPECT_EQ(copy.cachedExtent(), MExtent(300, 200, 50));

    MMathList moved(std::move(source));
    // Reading the source after the move is deliberate: a moved-from list is required to be empty,
    // not merely in some valid state.
    EXPECT_EQ(source.itemCount(), 0);
    EXPECT_TRUE(moved.equals(copy));
    EXPECT_EQ(moved.cachedExtent(), MExtent(300, 200, 50));

    MMathList target = textRun({"old"});
    target.moveAssign(moved);
    EXPECT_TRUE(target.equals(copy));
    EXPECT_EQ(moved.itemCount(), 0);
    // Moving a list into itself must keep its items; emptying the source after the transfer would
    // otherwise lose them.
    target.moveAssign(target);
    EXPECT_TRUE(target.equals(copy));

    target.assign(target);
    EXPECT_TRUE(target.equals(copy));
    // New text makes the old extent meaningless, so the validity flag has to be cleared along with
    // the replacement.
    target.assignText(CString("new"));
    EXPECT_TRUE(target.equals(textRun({"new"})));
    EXPECT_FALSE(target.isLayoutValid());
}

// An empty run that receives copies is identical to the source, so its extent still fits. With an
// item already there the combined run has a size that neither extent describes.
TEST(MMathListItemsTest, AppendCopiesTakesTheLayoutOnlyIntoAnEmptyRun)
{
    MMathList measured = textRun({"Find ", "now"});
    MMathListTestAccess::setMeasured(measured, MExtent(900, 280, 60));

    MMathList empty;
    empty.appendCopies(measured);
    EXPECT_TRUE(empty.isLayoutValid());
    EXPECT_EQ(empty.cachedExtent(), MExtent(900, 280, 60));

    MMathList nonEmpty = textRun({"x"});
    // The target is marked as measured first; otherwise the invalid layout seen below would only
    // show that it had never been measured.
    MMathListTestAccess::setMeasured(nonEmpty, MExtent(100, 280, 60));
    nonEmpty.appendCopies(measured);
    EXPECT_FALSE(nonEmpty.isLayoutValid());
    EXPECT_EQ(nonEmpty.itemCount(), 3);

    // A run appended to itself doubles.
    nonEmpty.appendList(nonEmpty);
    // Three items become six. The append must not chase the end of the list it is growing, nor
    // read items that have been moved by the growth.
    EXPECT_EQ(nonEmpty.itemCount(), 6);
}

// Colour and underline leave the extent valid, while a change of font size drops it because the
// items then take up different room.
TEST(MMathListItemsTest, ColourAndUnderlineKeepTheLayout)
{
    MMathList list = textRun({"a"});
    MMathListTestAccess::setMeasured(list, MExtent(10, 10, 2));
    list.setColor(200);
    list.setUnderline(1);
    EXPECT_TRUE(list.isLayoutValid());
    EXPECT_EQ(list.itemAt(0)->color(), 200);
    list.setFontSize(160);
    EXPECT_FALSE(list.isLayoutValid());

    // Marked as measured again because setFontSize has just cleared the flag, and clearFormatting
    // is to be seen clearing it on its own.
    MMathListTestAccess::setMeasured(list, MExtent(10, 10, 2));
    list.clearFormatting();
    EXPECT_FALSE(list.isLayoutValid());
    const MMathObject& item = *list.itemAt(0);
    EXPECT_EQ(item.color(), 0);
    EXPECT_EQ(item.fontSize(), 0);
    EXPECT_EQ(item.underline(), 0);
    EXPECT_EQ(item.fontWeight(), MMathObject::kNormalWeight);
}

TEST(MMathListItemsTest, MarkAsAnswerColoursStyledTextOnly)
{
    MMathList list = textRun({"plain"});
    list.append(MMathObject(MFancyText(CString("styled"), 0, 12, CString(kTimesFamily), 0)));
    MMathListTestAccess::setMeasured(list, MExtent(10, 10, 2));
    list.markAsAnswer();
    // Unlike setColor, markAsAnswer drops the layout, although the visible effect in this list is
    // a colour.
    EXPECT_FALSE(list.isLayoutValid());
    EXPECT_EQ(list.itemAt(0)->color(), 0);
    // The unchecked cast relies on this item having been built from an MFancyText above. The
    // colour is read from the payload; for the plain item it is the item's own colour that must
    // stay 0.
    const auto* styled = static_cast<const MFancyText*>(list.itemAt(1)->payload());
    EXPECT_EQ(styled->color(), MFancyText::kRed);
}

TEST(MMathListItemsTest, ApplyOperationReachesExpressionsAndEquationSides)
{
    MMathList list;
    // Looks like mathematics but is a text item, so the operation has to pass it by and leave the
    // string as typed.
    list.append(MMathObject("x + x"));
    list.append(MMathObject(MExpression("x + x")));
    list.append(MMathObject(MEquation(MExpression("y + y"), MExpression("3 + 4"))));
    list.applyOperation(MExpression::CommandSimplify);

    EXPECT_STREQ(list.itemAt(0)->textPayload()->c_str(), "x + x");
    // The expected tree comes from running the same command on a separate expression, so the test
    // does not fix what form the simplifier chooses.
    MExpression simplified("x + x");
    simplified.simplify(MExpression::CommandSimplify);
    // The list holds three items, so the single accessor gives null and the expression has to be
    // fetched by its index.
    EXPECT_TRUE(list.singleExpression() == nullptr);
    EXPECT_TRUE(MExpression::isSameTree(*list.itemAt(1)->expressionPayload(), simplified));

    const auto* equation = static_cast<const MEquation*>(list.itemAt(2)->payload());
    // The right side 3 + 4 must have become the single number 7, which shows that the operation
    // goes into the sides of an equation.
    EXPECT_TRUE(MExpression::isSameTree(equation->right, MExpression(7)));
}

// --- Lines -----------------------------------------------------------------------------------

TEST(MMathListLinesTest, LineCountAndAppendLine)
{
    // A list without items has no lines, and a plain run counts as one line without holding any
    // vertical list.
    MMathList list;
    EXPECT_EQ(list.lineCount(), 0);
    list.appendLine(textRun({"first"}));
    EXPECT_EQ(list.lineCount(), 1);
    EXPECT_TRUE(list.lineAt(0)->equals(textRun({"first"})));

    MMathList oneItem = textRun({"x = 3"});
    EXPECT_EQ(oneItem.lineCount(), 1);
    // The second line changes the structure: the old run and the new one become the lines of one
    // vertical list item. The line count rises to 2 while the item count is 1.
    oneItem.appendLine(textRun({"y = 4"}));
    ASSERT_EQ(oneItem.lineCount(), 2);
    ASSERT_EQ(oneItem.itemCount(), 1);
    EXPECT_EQ(oneItem.itemAt(0)->kind(), MathVerticalList);
    EXPECT_TRUE(oneItem.lineAt(0)->equals(textRun({"x = 3"})));
    EXPECT_TRUE(oneItem.lineAt(1)->equals(textRun({"y = 4"})));
}

TEST(MMathListLinesTest, LineAtCreatesTheMissingLines)
{
    MMathList list = textRun({"x = ", "3"});
    MMathList* third = list.lineAt(2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->itemCount(), 0);
    ASSERT_EQ(list.lineCount(), 3);
    EXPECT_TRUE(list.lineAt(0)->equals(textRun({"x = ", "3"})));
    EXPECT_EQ(list.lineAt(1)->itemCount(), 0);
    // Asking again does not add lines.
    EXPECT_EQ(list.lineAt(1), list.lineAt(1));
    EXPECT_EQ(list.lineCount(), 3);
}

TEST(MMathListLinesTest, AppendToLines)
{
    MMathList list;
    list.appendToLastLine(textRun({"a"}));
    EXPECT_EQ(list.lineCount(), 1);
    list.appendToLine(1, textRun({"b"}));
    list.appendToLastLine(textRun({"c"}));
    list.appendItemToLine(0, MMathObject("d"));
    ASSERT_EQ(list.lineCount(), 2);
    EXPECT_TRUE(list.lineAt(0)->equals(textRun({"a", "d"})));
    EXPECT_TRUE(list.lineAt(1)->equals(textRun({"b", "c"})));
}

// --- Queries ---------------------------------------------------------------------------------

TEST(MMathListQueryTest, IsTextual)
{
    // The argument of isTextual decides only about a vertical list that stands alone without
    // brackets: 1 accepts it, 0 refuses it. The other rows give the same answer for both values.
    MMathList twoLines;
    twoLines.appendLine(textRun({"one"}));
    twoLines.appendLine(textRun({"two"}));

    MMathList linesAndText = twoLines;
    linesAndText.append(MMathObject("after"));

    MMathList bracketed = twoLines;
    // The copy must have a vertical list of its own. If it were shared, setting braces here would
    // also change twoLines, which the table expects without brackets.
    static_cast<MVerticalList*>(bracketed.itemAt(0)->payload())->setBracketStyle(MVerticalList::Braces);

    MMathList highlighted;
    highlighted.append(MMathObject(MFancyText::makeHighlight(CString("[x +"))));

    MMathList styled;
    styled.append(MMathObject(MFancyText(CString("bold"), MFancyText::StyleBold, 12, CString(kTimesFamily), 0)));

    const struct {
        const char* name;
        MMathList list;
        bool allowed;
        bool disallowed;
    } rows[] = {
        {"empty", MMathList(), true, true},
        {"text and mathematics", readText("Solve [x^2 = 9]."), true, true},
        {"vertical list alone", twoLines, true, false},
        {"vertical list and text", linesAndText, false, false},
        {"bracketed vertical list", bracketed, false, false},
        {"highlighted typing error", highlighted, true, true},
        {"styled text", styled, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.list.isTextual(1), row.allowed);
        EXPECT_EQ(row.list.isTextual(0), row.disallowed);
    }
}

TEST(MMathListQueryTest, MathErrorsAndNumbers)
{
    const MMathList text = textRun({"plain"});
    const MMathList math = readText("Since [x = 12] and [3x^2]");
    EXPECT_FALSE(text.containsMath());
    EXPECT_TRUE(math.containsMath());
    EXPECT_FALSE(math.hasError());
    EXPECT_FALSE(math.containsFigure());

    const MMathList withRoot = readText("Let [y = 2] and [sqrt(x)]");
    EXPECT_TRUE(withRoot.containsCode(ExpressionRoot));
    EXPECT_FALSE(math.containsCode(ExpressionRoot));

    MMathList broken = math;
    // The two unclosed parentheses make the expression an error, and one such item is enough to
    // mark the whole list.
    broken.append(MMathObject(MExpression("((x")));
    EXPECT_TRUE(broken.hasError());

    // A marker value that none of these lists contains, used to show that a failed search leaves
    // the caller's variable unwritten.
    double value = -1.0;
    EXPECT_FALSE(MMathList().maxNumericValue(value));
    EXPECT_FALSE(math.maxNumericValue(value)) << "text items yield no number";
    EXPECT_EQ(value, -1.0);

    MMathList numbers;
    numbers.append(MMathObject(MExpression("3x^2")));
    numbers.append(MMathObject(MEquation(MExpression("x"), MExpression(12))));
    ASSERT_TRUE(numbers.maxNumericValue(value));
    // The 12 on the right side of the equation wins over the numbers in the first item, so the
    // search covers all items and goes into equation sides.
    EXPECT_EQ(value, 12.0);
}

// Each step computes item hash minus three times the value so far, starting from 0. With item
// hashes 1, 2 and 3 the values are 1, then 2 - 3 = -1 (4294967295 in 32 bits), then 3 + 3 = 6. The
// reverse order gives 3, -7 and 22, so order counts.
TEST(MMathListQueryTest, HashFoldsItemsInOrderModulo32Bits)
{
    const MMathObject a("alpha");
    const MMathObject b("beta");
    const MMathObject c("gamma");
    MMathList list;
    list.append(a);
    list.append(b);
    list.append(c);
    // The hashes are narrowed to unsigned 32 bits so that the expected value below wraps around in
    // a defined way, where signed arithmetic could overflow.
    const uint32_t ha = uint32_t(a.hash());
    const uint32_t hb = uint32_t(b.hash());
    const uint32_t hc = uint32_t(c.hash());
    EXPECT_EQ(list.hash(), hc - 3u * (hb - 3u * ha));
    EXPECT_EQ(MMathList().hash(), 0u);

    MMathList reversed;
    reversed.append(c);
    reversed.append(b);
    reversed.append(a);
    EXPECT_NE(list.hash(), reversed.hash());
}

// --- Solution sets ---------------------------------------------------------------------------

MSolutionSet solutionSet(int kind, std::initializer_list<int> values)
{
    // Also used with no values, for sets where the kind alone decides what is shown.
    MSolutionSet set;
    for (int value : values)
        set.appendSolution(MExpression(value));
    set.setKind(kind);
    return set;
}

TEST(MMathListSolutionSetTest, StylesOfShowingASolutionSet)
{
    const MMathObject one{MExpression(1)};
    const MMathObject two{MExpression(2)};
    const MMathObject three{MExpression(3)};
    // Takes addresses so that the shared items above can be named in several rows.
    const auto run = [](std::initializer_list<const MMathObject*> items) {
        MMathList list;
        for (const MMathObject* item : items)
            list.append(*item);
        return list;
    };
    // Each separator is a text item of its own, so a list of three solutions gives five items. The
    // blanks belong to the separator and count in the comparison.
    const MMathObject comma(", ");
    const MMathObject andText(" and ");
    const MMathObject except("All reals except ");

    // Style 2 puts " and " only between exactly two solutions; with three it falls back to commas,
    // the same run as style 1. An empty finite list is shown as a sentence instead of an empty
    // run.
    const struct {
        const char* name;
        MSolutionSet set;
        int style;
        MMathList expected;
    } rows[] = {
        {"all reals", solutionSet(MSolutionSet::AllReals, {}), 1, textRun({"All real numbers"})},
        {"no solution", solutionSet(MSolutionSet::FiniteList, {}), 3, textRun({"No solution."})},
        {"list", solutionSet(MSolutionSet::FiniteList, {1, 2, 3}), 1, run({&one, &comma, &two, &comma, &three})},
        {"two with and", solutionSet(MSolutionSet::FiniteList, {1, 2}), 2, run({&one, &andText, &two})},
        {"three with and style", solutionSet(MSolutionSet::FiniteList, {1, 2, 3}), 2,
         run({&one, &comma, &two, &comma, &three})},
        {"except", solutionSet(MSolutionSet::AllRealsExcept, {1, 2}), 1, run({&except, &one, &comma, &two})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(MMathList(row.set, row.style).equals(row.expected));
    }
}

TEST(MMathListSolutionSetTest, OnePerLine)
{
    MMathList list(solutionSet(MSolutionSet::AllRealsExcept, {4, 5}), MMathList::SolutionsOnePerLine);
    ASSERT_EQ(list.itemCount(), 1);
    ASSERT_EQ(list.lineCount(), 3);
    EXPECT_TRUE(list.lineAt(0)->equals(textRun({"All reals except:"})));
    EXPECT_TRUE(list.lineAt(2)->equals(MMathList(MMathObject(MExpression(5)))));
}

// --- Archive ---------------------------------------------------------------------------------

TEST(MMathListArchiveTest, RoundTripReplacesTheItems)
{
    MMathList source = readText("Solve [x^2 = 9] for [x].");
    const QByteArray bytes = storeList(source);

    // Starts with an item so that loading can be seen to replace the contents rather than append
    // to them.
    MMathList loaded = textRun({"to be replaced"});
    loadList(bytes, loaded);
    // Stored again before comparing: comparing gives expression items a
    // comparison copy, which is saved with them.
    EXPECT_EQ(storeList(loaded), bytes);
    EXPECT_TRUE(loaded.equals(source));
    // A loaded list has to be laid out again before its extent may be used.
    EXPECT_FALSE(loaded.isLayoutValid());
}

TEST(MMathListArchiveTest, ClassRecord)
{
    const CRuntimeClass* record = findRuntimeClass(CString("MMathList"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->baseClassName(), CString("CObject"));
    EXPECT_EQ(record->schema(), 1);
    // The object made from the record belongs to the caller, hence the unique_ptr.
    std::unique_ptr<CObject> made(record->createObject());
    // The record hands back a plain CObject pointer, so the cast at run time is what proves that
    // the name is tied to the right class.
    const auto* list = dynamic_cast<const MMathList*>(made.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->itemCount(), 0);
}

TEST(MMathListArchiveTest, TaggedRecordRoundTrip)
{
    MMathList source = textRun({"tagged"});
    // Writes the list as an object, so reading creates a new one for the caller to own.
    // archiveMathList, by contrast, fills a list that already exists.
    const QByteArray bytes = storeToBytes([&source](CArchive& ar) { ar.writeObject(&source); });
    QByteArray copy = bytes;
    CArchive ar(&copy, CArchive::Load);
    std::unique_ptr<MMathList> loaded(readObjectOf<MMathList>(ar));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->equals(source));
}

TEST(MMathListArchiveTest, SchemaAndEmptyList)
{
    // Written by hand to fix the record's layout: the schema number first, then the item count,
    // then the items.
    const QByteArray empty = storeToBytes([](CArchive& ar) {
        ar.writeInt(1);
        ar.writeCount(0);
    });
    MMathList list = textRun({"kept"});
    loadList(empty, list);
    EXPECT_EQ(list.itemCount(), 0);

    // Schema 2 is one above the number the class record gives. It has to be refused before the old
    // items are cleared, which the comparison below confirms.
    const QByteArray future = storeToBytes([](CArchive& ar) {
        ar.writeInt(2);
        ar.writeCount(0);
    });
    MMathList untouched = textRun({"kept"});
    EXPECT_THROW(loadList(future, untouched), MLoadingFutureVersionException);
    EXPECT_TRUE(untouched.equals(textRun({"kept"})));

    // A count larger than the bytes left is refused before anything is made.
    const QByteArray overlong = storeToBytes([](CArchive& ar) {
        ar.writeInt(1);
        ar.writeCount(1000);
    });
    EXPECT_THROW(loadList(overlong, untouched), MArchiveException);
    EXPECT_TRUE(untouched.equals(textRun({"kept"})));
}

} // namespace
