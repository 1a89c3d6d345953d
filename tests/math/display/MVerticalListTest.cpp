// Stacked lines: layout of lines and brackets, the tagged markup block, the
// archive record and its older schemas, line editing, and text wrapped into
// lines by the text constructor.

#include "math/display/MVerticalList.h"

#include "DisplayRecordSupport.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MFancyText.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MMathObject.h"
#include "support/ArchiveTestSupport.h"
#include "support/MathTestSupport.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace displayrecords;

MMathList singleTextRun(const char* text)
{
    return MMathList(MMathObject(text));
}

// Measures with the same Times font and units that the wrapping tests use for their line widths,
// so a width taken from here can be passed straight to the text constructor.
int timesTextWidth(const char* text)
{
    MDrawContext context;
    context.setZoom(0, 1);
    return context.measureText(cachedTimesFont(), QString::fromLatin1(text)).width();
}

// The text of each line of a list made by the text constructor.
std::vector<std::string> verticalLineTexts(const MVerticalList& list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.lineCount(); ++i) {
        const MMathObject* item = list.line(i).itemAt(0);
        // A line without items or with a first item of another kind gives a placeholder text
        // instead of a null access. The comparison then fails with a readable message. Only the
        // first item of each line is looked at.
        const MFancyText* fancy = item ? item->payloadAs<MFancyText>() : nullptr;
        texts.push_back(fancy ? fancy->text().c_str() : "<not styled text>");
    }
    return texts;
}

// Two lines of different heights: a line of text and a line holding a
// fraction.
std::unique_ptr<MVerticalList> textAndFraction()
{
    auto list = std::make_unique<MVerticalList>();
    // appendLine takes a complete list as the new line, while appendItemLine takes a single object
    // and makes a line of it. Using both gives the tests a list built in either way.
    list->appendLine(singleTextRun("first line"));
    list->appendItemLine(MMathObject(MExpression(CString("(x+1)/(x-2)"))));
    return list;
}

} // namespace

// --- Layout ----------------------------------------------------------------------------------

TEST(MVerticalListLayout, LinesStackBelowTheFirstBaselineWithTheGap)
{
    auto list = textAndFraction();
    constexpr int kGap = 60;
    list->setLineGap(kGap);
    const MExtent first = measured(list->line(0));
    const MExtent second = measured(list->line(1));
    // With equal heights, a layout that used the wrong line's height would go unnoticed.
    ASSERT_NE(first.height(), second.height());

    const MExtent whole = measured(*list);
    EXPECT_EQ(whole.width(), std::max(first.width(), second.width()));
    EXPECT_EQ(whole.height(), first.height() + kGap + second.height());
    // The list's baseline is its first line's.
    EXPECT_EQ(whole.ascent(), first.ascent());
    EXPECT_EQ(whole.descent(), first.descent() + kGap + second.height());

    // Drawing gives the measured extent and advances past it.
    QImage image(400, 400, QImage::Format_RGB32);
    MDrawContext context(&image);
    context.setZoom(0, 1);
    IntPoint position(100, -1000);
    MExtent drawn;
    list->draw(drawn, context, position, 0);
    EXPECT_EQ(drawn, whole);
    EXPECT_EQ(position.x, 100 + whole.width());
}

TEST(MVerticalListLayout, TheGapMovesEveryLaterLineDownByItself)
{
    // The ink of the first line stays put; the ink of the last moves down
    // by exactly the gap.
    const auto inkWithGap = [](int gap) {
        auto list = textAndFraction();
        list->setLineGap(gap);
        // The braces matter: with round brackets this line would declare a function taking a
        // pointer named list, not a variable.
        MMathList run{MMathObject(*list)};
        return run.measureTrimmed(1.0);
    };
    constexpr int kGap = 500;
    // Ink this large is found on a coarser image, to within a few units.
    constexpr int kSlack = 8;
    const IntRect tight = inkWithGap(0);
    const IntRect loose = inkWithGap(kGap);
    EXPECT_NEAR(loose.top, tight.top, kSlack);
    // Logical y grows upwards, so moving down lowers the value. If the ink ends at -700 without a
    // gap, it should end near -1200 with the gap of 500, while the other three edges stay where
    // they were.
    EXPECT_NEAR(loose.bottom, tight.bottom - kGap, kSlack);
    EXPECT_NEAR(loose.left, tight.left, kSlack);
    EXPECT_NEAR(loose.right, tight.right, kSlack);
}

TEST(MVerticalListLayout, DelimitersAddTheirWidthsAndKeepTheLinesHeight)
{
    auto list = textAndFraction();
    // Measured before any bracket is set, because the lambda below changes this same list and
    // leaves the last style in place.
    const MExtent content = measured(*list);
    const auto extentWith = [&list](int style) {
        list->setBracketStyle(style);
        return measured(*list);
    };

    const struct
    {
        int both;
        int left;
        int right;
    } pairs[] = {
        {MVerticalList::Braces, MVerticalList::LeftBrace, MVerticalList::RightBrace},
        {MVerticalList::Parentheses, MVerticalList::LeftParenthesis, MVerticalList::RightParenthesis},
        {MVerticalList::SquareBrackets, MVerticalList::LeftSquareBracket, MVerticalList::RightSquareBracket},
    };
    for (const auto& row : pairs) {
        const MExtent both = extentWith(row.both);
        // The width of one bracket is what it adds to the bare lines. If the lines take 500, the
        // left one alone 540 and the right one alone 545, the pair must take 500 + 40 + 45 = 585.
        const int left = extentWith(row.left).width() - content.width();
        const int right = extentWith(row.right).width() - content.width();
        EXPECT_GT(left, 0) << row.left;
        EXPECT_GT(right, 0) << row.right;
        EXPECT_EQ(both.width(), content.width() + left + right) << row.both;
        EXPECT_EQ(both.height(), content.height());
        EXPECT_EQ(both.descent(), content.descent());
    }
    // Unknown styles draw nothing around the lines.
    EXPECT_EQ(extentWith(42), content);
}

TEST(MVerticalListLayout, BraceInkReachesPastTheLines)
{
    // The brace is stretched 15 percent beyond the lines' height, so the
    // run holding it shows ink above and below what the lines alone show.
    auto list = textAndFraction();
    // Built before the brace is set on the list, and the comparison depends on this run staying
    // without brackets.
    MMathList plain{MMathObject(*list)};
    list->setBracketStyle(MVerticalList::LeftBrace);
    MMathList braced{MMathObject(*list)};
    // The ink is compared here because the layout extent would show no difference: the test above
    // requires a bracketed list to keep the height of its lines.
    const MExtent plainInk = plain.measureInk();
    const MExtent bracedInk = braced.measureInk();
    EXPECT_GT(bracedInk.height(), plainInk.height());
    EXPECT_GT(bracedInk.descent(), plainInk.descent());
}

// --- Markup ----------------------------------------------------------------------------------

TEST(MVerticalListMarkup, OneLineWritesThatLineAndSeveralATaggedBlock)
{
    MVerticalList one;
    one.appendLine(singleTextRun("a < b"));
    EXPECT_EQ(one.delimitedMarkup(MarkupLatex), one.line(0).delimitedMarkup(MarkupLatex));

    // An empty list gives empty markup and still counts as supported, so callers cannot take an
    // empty text as a sign that the list has no markup form.
    MVerticalList none;
    EXPECT_EQ(none.delimitedMarkup(MarkupLatex), "");
    EXPECT_TRUE(none.supportsMarkup(MarkupLatex));

    MVerticalList two;
    two.appendLine(singleTextRun("a < b"));
    two.appendLine(singleTextRun("c"));
    const CString block = two.delimitedMarkup(MarkupAsciiMath);
    // The number after the opening tag is optional, has exactly two decimals and no leading zero:
    // .25 and -1.50 match, 0.25 does not. The less-than sign from the first line must appear
    // escaped, or it would read as the start of a tag.
    const QRegularExpression pattern(QStringLiteral("^<V(-?\\.\\d\\d|-?[1-9]\\d*\\.\\d\\d)?><L>a &lt; b</L><L>c</L></V>$"));
    EXPECT_TRUE(pattern.match(block.toQString()).hasMatch()) << block.c_str();
    // The raise is the distance from the service's line ascent of 216.
    const double raise = std::round((216.0 - measured(two).ascent()) / 274.0 * 100) / 100;
    if (raise == 0)
        EXPECT_TRUE(block.startsWith("<V>"));
    else
        EXPECT_FALSE(block.startsWith("<V>"));
    // The plain markup call has no form for several lines and gives an empty text, unlike the
    // delimited call above. With a single line both calls pass on what that line gives.
    EXPECT_EQ(two.markup(MarkupLatex), "");
    EXPECT_EQ(one.markup(MarkupLatex), one.line(0).markup(MarkupLatex));
}

TEST(MVerticalListMarkup, BracketsAndGapsHaveNoMarkup)
{
    MVerticalList list;
    list.appendLine(singleTextRun("x"));
    EXPECT_TRUE(list.supportsMarkup(MarkupLatex));
    list.setBracketStyle(MVerticalList::Parentheses);
    EXPECT_FALSE(list.supportsMarkup(MarkupLatex));
    // The brackets are taken off again so that the gap alone is responsible for the next refusal.
    // Even a gap of one unit is enough.
    list.setBracketStyle(MVerticalList::NoBrackets);
    list.setLineGap(1);
    EXPECT_FALSE(list.supportsMarkup(MarkupAsciiMath));
}

// --- Archive -----------------------------------------------------------------------------------

TEST(MVerticalListArchive, RoundTripsByteForByte)
{
    auto list = textAndFraction();
    list->setBracketStyle(MVerticalList::SquareThenRound);
    list->setColor(0x00FF00);
    list->setLineGap(45);
    const QByteArray bytes = recordOf(*list);

    MVerticalList loaded;
    EXPECT_EQ(loadRecord(bytes, loaded), 0);
    // Stored before comparing: comparing gives expressions a comparison
    // copy, which is saved too.
    EXPECT_EQ(recordOf(loaded), bytes);
    EXPECT_TRUE(loaded.equals(*list));
    // These three are checked one by one because equals ignores the colour and the gap, so the
    // comparison above would not notice either of them being lost.
    EXPECT_EQ(loaded.bracketStyle(), MVerticalList::SquareThenRound);
    EXPECT_EQ(loaded.bracketColor(), 0x00FF00);
    EXPECT_EQ(loaded.lineGap(), 45);
}

TEST(MVerticalListArchive, OlderSchemasLeaveTheLaterFieldsZero)
{
    MMathList line = singleTextRun("old");
    // Builds a record by hand as an older schema wrote it: the schema number, the count and the
    // lines, followed from schema 2 on by bracket style and colour. The gap is in neither form.
    const auto record = [&line](int32_t schema) {
        return storeToBytes([&](CArchive& ar) {
            ar.writeInt(schema);
            ar.writeCount(1);
            ar.writeObject(&line);
            if (schema >= 2) {
                ar.writeInt(MVerticalList::Braces);
                ar.writeInt(255);
            }
        });
    };

    MVerticalList fromOne;
    // Style and gap are set beforehand so that loading has to reset them. A load that merely
    // skipped the fields absent from the record would leave the old values standing.
    fromOne.setBracketStyle(MVerticalList::Braces);
    fromOne.setLineGap(30);
    EXPECT_EQ(loadRecord(record(1), fromOne), 0);
    ASSERT_EQ(fromOne.lineCount(), 1);
    EXPECT_TRUE(fromOne.line(0).equals(line));
    EXPECT_EQ(fromOne.bracketStyle(), 0);
    EXPECT_EQ(fromOne.bracketColor(), 0);
    EXPECT_EQ(fromOne.lineGap(), 0);

    MVerticalList fromTwo;
    fromTwo.setLineGap(30);
    EXPECT_EQ(loadRecord(record(2), fromTwo), 0);
    EXPECT_EQ(fromTwo.bracketStyle(), MVerticalList::Braces);
    EXPECT_EQ(fromTwo.bracketColor(), 255);
    EXPECT_EQ(fromTwo.lineGap(), 0);
}

TEST(MVerticalListArchive, RefusesFutureSchemasAndForeignLines)
{
    MVerticalList list;
    // The same list goes through all three failing loads below, so the check at the end covers
    // each of them.
    list.appendLine(singleTextRun("kept"));

    // The record stops after the schema number, so the refusal has to come from that number alone,
    // before any line is asked for.
    QByteArray future = storeToBytes([](CArchive& ar) { ar.writeInt(MVerticalList::kSchema + 1); });
    CArchive futureArchive(&future, CArchive::Load);
    EXPECT_THROW(list.serialize(futureArchive), MLoadingFutureVersionException);

    // A valid object of another class, stored where a line belongs. The count and the schema are
    // right, so only the class of the object can be the reason for the refusal.
    CountedTestItem foreign(7);
    QByteArray wrongClass = storeToBytes([&foreign](CArchive& ar) {
        ar.writeInt(MVerticalList::kSchema);
        ar.writeCount(1);
        ar.writeObject(&foreign);
    });
    CArchive wrongArchive(&wrongClass, CArchive::Load);
    EXPECT_THROW(list.serialize(wrongArchive), MArchiveWrongClass);

    // A null object is a valid thing to store in an archive, but not a valid line. It has to be
    // refused on loading, as code such as line(0) expects an existing list.
    QByteArray nullLine = storeToBytes([](CArchive& ar) {
        ar.writeInt(MVerticalList::kSchema);
        ar.writeCount(1);
        ar.writeObject(nullptr);
    });
    CArchive nullArchive(&nullLine, CArchive::Load);
    EXPECT_THROW(list.serialize(nullArchive), MArchiveException);

    // A failed load leaves the lines as they were.
    ASSERT_EQ(list.lineCount(), 1);
    EXPECT_TRUE(list.line(0).equals(singleTextRun("kept")));
}

// --- Lines and queries ---------------------------------------------------------------------------

TEST(MVerticalListLines, LinesAreCreatedOnlyWhenAsked)
{
    MVerticalList list;
    EXPECT_EQ(list.lineAt(2, false), nullptr);
    EXPECT_EQ(list.lineCount(), 0);
    // Asking for index 2 with creation allowed fills up every line before it too, giving 3 lines.
    // Without permission the call above returned null and added nothing.
    ASSERT_NE(list.lineAt(2, true), nullptr);
    EXPECT_EQ(list.lineCount(), 3);

    list.appendItemToLine(4, MMathObject("e"));
    EXPECT_EQ(list.lineCount(), 5);
    list.appendToLine(0, singleTextRun("a"));
    MMathList copy = singleTextRun("unchanged");
    EXPECT_TRUE(list.copyLine(4, copy));
    EXPECT_TRUE(copy.equals(singleTextRun("e")));
    // Index 5 is one past the last line. The call reports failure and does not touch the target,
    // which still holds the e copied before.
    EXPECT_FALSE(list.copyLine(5, copy));
    EXPECT_TRUE(copy.equals(singleTextRun("e")));

    EXPECT_TRUE(list.removeLine(1));
    EXPECT_FALSE(list.removeLine(4));
    EXPECT_EQ(list.lineCount(), 4);
    EXPECT_TRUE(list.containsLine(singleTextRun("e")));
    // The four lines a, empty, empty and e are joined by three line breaks, with none after the
    // last line.
    EXPECT_EQ(list.typedText(), "a\r\n\r\n\r\ne");
}

TEST(MVerticalListLines, EqualityIgnoresColourAndGapButNotBrackets)
{
    auto a = textAndFraction();
    MVerticalList b(*a);
    EXPECT_TRUE(a->equals(b));
    EXPECT_EQ(a->hash(), b.hash());
    b.setColor(0x0000FF);
    b.setLineGap(100);
    EXPECT_TRUE(a->equals(b));
    b.setBracketStyle(MVerticalList::Braces);
    EXPECT_FALSE(a->equals(b));
    // Brackets go back to none so that the extra line is the only difference left that can make
    // the two lists unequal.
    b.setBracketStyle(MVerticalList::NoBrackets);
    b.appendLine(singleTextRun("more"));
    EXPECT_FALSE(a->equals(b));
    EXPECT_NE(a->hash(), b.hash());
}

TEST(MVerticalListLines, AnswerStyleTurnsTheBracketsRed)
{
    auto list = textAndFraction();
    list->setBracketStyle(MVerticalList::Braces);
    list->markAsAnswer();
    EXPECT_EQ(list->bracketColor(), MVerticalList::kAnswerColor);
}

TEST(MVerticalListLines, OnlyBracketFreeListsOfTextualLinesAreTextual)
{
    auto list = textAndFraction();
    // Being textual and containing math do not exclude each other: the line with the fraction
    // counts as textual here. Only the brackets set below change the first answer.
    EXPECT_TRUE(list->isTextual());
    EXPECT_TRUE(list->containsMath());
    list->setBracketStyle(MVerticalList::Parentheses);
    EXPECT_FALSE(list->isTextual());

    double largest = 0;
    MVerticalList numbers;
    numbers.appendItemLine(MMathObject(MExpression(CString("3x+7"))));
    numbers.appendItemLine(MMathObject(MExpression(CString("12"))));
    EXPECT_TRUE(numbers.maxNumericValue(largest));
    EXPECT_EQ(largest, 12);
    // A single line without a numeric value makes the whole query fail; it is not skipped in
    // favour of the 12 found before.
    numbers.appendLine(singleTextRun("words"));
    EXPECT_FALSE(numbers.maxNumericValue(largest));
}

// --- Text wrapped into lines ----------------------------------------------------------------------

TEST(MVerticalListText, WrapsAtTheLastWordThatFits)
{
    // The width is exactly that of the first two words, so this also shows that a line filling the
    // width completely still fits. The blank at the break belongs to neither line.
    const int width = timesTextWidth("one two");
    ASSERT_GT(timesTextWidth("one two three"), width);
    EXPECT_EQ(verticalLineTexts(MVerticalList("one two three", width)), (std::vector<std::string>{"one two", "three"}));
}

TEST(MVerticalListText, LineFeedsEndLinesAndEmptyLinesHoldABlank)
{
    const std::vector<std::string> expected{"first", " ", "second"};
    // So wide that no line here can end for lack of room, which leaves the line feeds as the only
    // cause of a break. A carriage return before the feed must not remain in the text or add a
    // line.
    constexpr int kWide = 100000;
    EXPECT_EQ(verticalLineTexts(MVerticalList("first\n\nsecond", kWide)), expected);
    EXPECT_EQ(verticalLineTexts(MVerticalList("first\r\n\r\nsecond", kWide)), expected);
}

TEST(MVerticalListText, AWordWiderThanTheLineIsCutAndHyphenated)
{
    const char* word = "antidisestablishmentarianism";
    // With a third of the word's width, at least three lines are needed, and the hyphens take up
    // room of their own. Each line is measured with its hyphen and still has to fit.
    const int width = timesTextWidth(word) / 3;
    const MVerticalList list(word, width);
    const std::vector<std::string> lines = verticalLineTexts(list);
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        EXPECT_LE(timesTextWidth(line.c_str()), width) << line;
        const bool last = i + 1 == lines.size();
        EXPECT_EQ(line.back() == '-', !last) << line;
        // Every line but the last ends in a hyphen that was added by the cut, so it is taken off
        // before joining. The pieces must then give the word back with no letter lost or doubled.
        joined += last ? line : line.substr(0, line.size() - 1);
    }
    EXPECT_EQ(joined, word);
}

TEST(MVerticalListText, ParagraphLinesStayWithinTheWidthAndKeepEveryWord)
{
    std::string paragraph;
    // Every seventh word is followed by two blanks, so the wrapping also meets runs of blanks,
    // both inside lines and at possible breaks.
    for (int i = 0; i < 60; ++i)
        paragraph += "word" + std::to_string(i) + (i % 7 == 6 ? "  " : " ");
    paragraph += "end";
    const int width = MDrawContext::kLogicalUnitsPerInch * 2;
    const MVerticalList list(paragraph.c_str(), width);
    ASSERT_GT(list.lineCount(), 3);
    std::string words;
    for (const std::string& line : verticalLineTexts(list)) {
        EXPECT_LE(timesTextWidth(line.c_str()), width) << line;
        // The added blank stands for the one dropped at the line break; without it the last word
        // of a line would run into the first word of the next.
        words += line + " ";
    }
    const auto squeezed = [](std::string text) {
        std::string out;
        for (char c : text) {
            // Keeps a blank only after a character that is not one, which drops leading blanks and
            // shortens runs, and the loop below removes trailing ones. Words and their order are
            // then compared without regard to spacing, and a hyphen added by a cut would still
            // show.
            if (c != ' ' || (!out.empty() && out.back() != ' '))
                out += c;
        }
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
        return out;
    };
    EXPECT_EQ(squeezed(words), squeezed(paragraph));
}
