// Runs of text and mathematics on one baseline: the cached extent, wrapping
// to a width, ink measures, markup, typed and plain text and alt text.

#include "math/display/MMathList.h"

#include "math/display/MFancyText.h"
#include "math/display/MVerticalList.h"
#include "math/expression/MExpression.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MMathObject.h"
#include "support/MathTestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

MMathList read(const char* text)
{
    MMathList run;
    run.appendMarkup(text);
    return run;
}

// The lines of a wrapped run: the vertical list's lines, or the run itself.
std::vector<const MMathList*> linesOf(const MMathList& run)
{
    const MMathObject* only = run.itemCount() == 1 ? run.itemAt(0) : nullptr;
    if (const MVerticalList* list = only ? only->payloadAs<MVerticalList>() : nullptr) {
        std::vector<const MMathList*> lines;
        for (int i = 0; i < list->lineCount(); ++i)
            lines.push_back(&list->line(i));
        return lines;
    }
    return {&run};
}

std::vector<std::string> lineTexts(const MMathList& run)
{
    std::vector<std::string> texts;
    for (const MMathList* line : linesOf(run))
        texts.push_back(line->plainText().c_str());
    return texts;
}

int widthOf(const MMathList& line)
{
    MMathList copy(line);
    copy.invalidateLayout(1);
    return measured(copy).width();
}

int textWidth(const char* text)
{
    MMathList run{MMathObject(text)};
    return measured(run).width();
}

// Words of the text items and the typed text of every other item, in
// order: what wrapping must keep, whatever lines it makes.
std::vector<std::string> tokens(const MMathList& run)
{
    std::vector<std::string> out;
    for (const MMathList* line : linesOf(run)) {
        for (int i = 0; i < line->itemCount(); ++i) {
            const MMathObject* item = line->itemAt(i);
            if (const CString* text = item->textPayload()) {
                std::string word;
                for (char c : std::string(text->c_str()) + " ") {
                    if (c != ' ' && c != '\n') {
                        word += c;
                    } else if (!word.empty()) {
                        out.push_back(word);
                        word.clear();
                    }
                }
            } else {
                out.push_back(item->typedText().c_str());
            }
        }
    }
    return out;
}

// A paragraph of directions with inline mathematics, about `length`
// characters of typed text.
std::string paragraph(size_t length)
{
    const char* pieces[] = {
        "Determine whether [x - 2] is a factor of [x^3 - 6x^2 + 11x - 6]. ",
        "Use the result to write [f(x)] as a product of linear factors, ",
        "and find every zero [x = 1] of the polynomial on the interval from [-5] to [5]. ",
        "Explain each step in words. ",
    };
    std::string text;
    for (size_t i = 0; text.size() < length; ++i)
        text += pieces[i % std::size(pieces)];
    return text;
}

} // namespace

// --- Measuring ---------------------------------------------------------------------------------

TEST(MMathListMeasure, ARunIsItsItemsSideBySide)
{
    MMathList run;
    run.append(MMathObject("Find "));
    run.append(MMathObject(MExpression(CString("(x+1)/(x^2-4)"))));
    run.append(MMathObject(" now."));

    int width = 0;
    int ascent = 0;
    int descent = 0;
    for (int i = 0; i < run.itemCount(); ++i) {
        MExtent item;
        run.itemAt(i)->measure(item, nullptr);
        width += item.width();
        ascent = std::max(ascent, item.ascent());
        descent = std::max(descent, item.descent());
    }
    const MExtent extent = measured(run);
    EXPECT_EQ(extent.width(), width);
    EXPECT_EQ(extent.ascent(), ascent);
    EXPECT_EQ(extent.descent(), descent);
    // The fraction stands taller and deeper than the text beside it.
    EXPECT_GT(extent.height(), measured(*run.itemAt(0)).height());

    MMathList empty;
    EXPECT_EQ(measured(empty), MExtent());
}

TEST(MMathListMeasure, AnUnchangedRunIsMeasuredOnce)
{
    MMathList run = read("Solve [x^2 = 9] for x.");
    const MExtent first = measured(run);
    ASSERT_TRUE(run.isLayoutValid());

    // An edit behind the run's back is not seen: the cache answers.
    *static_cast<CString*>(run.itemAt(0)->payload()) = "Solve the equation ";
    EXPECT_EQ(measured(run), first);
    // Colour changes no extent and keeps the cache; a size change drops it.
    run.setColor(0x0000FF);
    EXPECT_EQ(measured(run), first);
    run.setFontSize(480);
    EXPECT_FALSE(run.isLayoutValid());
    EXPECT_GT(measured(run).height(), first.height());

    // Drawing advances by the width and does not refresh a valid cache.
    QImage image(200, 200, QImage::Format_RGB32);
    MDrawContext context(&image);
    context.setZoom(0, 1);
    const MExtent cached = measured(run);
    IntPoint position(0, -500);
    MExtent drawn;
    run.draw(drawn, context, position, 0);
    EXPECT_EQ(drawn, cached);
    EXPECT_EQ(position.x, cached.width());
}

// --- Wrapping ------------------------------------------------------------------------------------

TEST(MMathListWrap, BreaksAfterTheLastWordThatFitsAndDropsTheBlank)
{
    const int width = textWidth("one two");
    ASSERT_GT(textWidth("one two three"), width);
    MMathList run = read("one two three");
    run.wrapToWidth(width);
    EXPECT_EQ(lineTexts(run), (std::vector<std::string>{"one two", "three"}));
    EXPECT_FALSE(run.isLayoutValid());
}

TEST(MMathListWrap, LineFeedsEndLinesAndAnEmptyLineHoldsABlank)
{
    constexpr int kWide = 100000;
    MMathList run = read("first\n\nsecond");
    run.wrapToWidth(kWide);
    EXPECT_EQ(lineTexts(run), (std::vector<std::string>{"first", " ", "second"}));

    // A run that fits stays flat; a trailing line feed goes.
    MMathList fits = read("Solve [x^2 = 9] for x.\n");
    fits.wrapToWidth(kWide);
    ASSERT_EQ(fits.itemCount(), 3);
    EXPECT_TRUE(fits.equals(read("Solve [x^2 = 9] for x.")));
    EXPECT_EQ(fits.lineCount(), 1);
}

TEST(MMathListWrap, AFormulaWiderThanTheWidthGetsALineOfItsOwn)
{
    MMathList run = read("Simplify [(x^3 + 3x^2 + 3x + 1)/(x^2 + 2x + 1)] today.");
    const MExtent formula = measured(*run.itemAt(1));
    run.wrapToWidth(formula.width() / 2);
    const std::vector<const MMathList*> lines = linesOf(run);
    const auto own = std::find_if(lines.begin(), lines.end(), [](const MMathList* line) {
        return line->itemCount() == 1 && line->itemAt(0)->kind() == MathExpression;
    });
    ASSERT_NE(own, lines.end());
    EXPECT_EQ(widthOf(**own), formula.width());
    EXPECT_EQ(tokens(run), tokens(read("Simplify [(x^3 + 3x^2 + 3x + 1)/(x^2 + 2x + 1)] today.")));
}

TEST(MMathListWrap, AWordWiderThanTheWidthStandsAloneUncut)
{
    MMathList run = read("a pneumonoultramicroscopic word");
    const int width = textWidth("pneumonoultra");
    run.wrapToWidth(width);
    EXPECT_EQ(lineTexts(run), (std::vector<std::string>{"a", "pneumonoultramicroscopic", "word"}));
}

TEST(MMathListWrap, PiecesKeepTheStyleOfTheTextTheyWereCutFrom)
{
    const int width = textWidth("one two");
    MMathList run;
    MMathObject bold("one two three\nfour");
    bold.setFontWeight(MMathObject::kBoldWeight);
    bold.setColor(0x0000FF);
    run.append(bold);
    run.append(MMathObject(MFancyText("five six seven eight", MFancyText::StyleItalic, 12, "Times New Roman", 255)));
    run.wrapToWidth(width * 2);

    int plainPieces = 0;
    int styledPieces = 0;
    for (const MMathList* line : linesOf(run)) {
        for (int i = 0; i < line->itemCount(); ++i) {
            const MMathObject* item = line->itemAt(i);
            if (const MFancyText* fancy = item->payloadAs<MFancyText>()) {
                ++styledPieces;
                EXPECT_EQ(fancy->styleFlags(), MFancyText::StyleItalic);
                EXPECT_EQ(fancy->color(), 255);
            } else {
                ++plainPieces;
                EXPECT_EQ(item->fontWeight(), MMathObject::kBoldWeight);
                EXPECT_EQ(item->color(), 0x0000FF);
            }
        }
    }
    EXPECT_GE(plainPieces, 2);
    EXPECT_GE(styledPieces, 1);
}

TEST(MMathListWrap, LongParagraphsKeepEveryItemInOrderWithinTheWidth)
{
    const std::string text = paragraph(2000);
    for (const int width : {1440, 4320, 8640}) {
        MMathList run = read(text.c_str());
        const std::vector<std::string> before = tokens(run);
        run.wrapToWidth(width);
        EXPECT_EQ(tokens(run), before) << width;
        const std::vector<const MMathList*> lines = linesOf(run);
        EXPECT_GT(lines.size(), size_t(2)) << width;
        for (const MMathList* line : lines) {
            // Only a lone item may stand out past the width.
            if (line->itemCount() > 1) {
                EXPECT_LE(widthOf(*line), width) << line->plainText().c_str();
            }
        }
    }
}

TEST(MMathListWrap, SetTextWrappedReadsThenWraps)
{
    MMathList run = read("old");
    run.setTextWrapped("Solve [x^2 = 9] for x.", 1440000);
    EXPECT_TRUE(run.equals(read("Solve [x^2 = 9] for x.")));
    EXPECT_FALSE(run.isLayoutValid());

    const int width = textWidth("one two");
    run.setTextWrapped("one two\r\nthree four", width);
    EXPECT_EQ(lineTexts(run), (std::vector<std::string>{"one two", "three", "four"}));
}

// --- Ink -------------------------------------------------------------------------------------------

TEST(MMathListInk, InkLiesWithinTheExtentOfText)
{
    MMathList run = read("Ways");
    const MExtent extent = measured(run);
    const MExtent ink = run.measureInk();
    EXPECT_GT(ink.height(), 0);
    EXPECT_LE(ink.height(), extent.height());
    // "W" starts at the origin and "s" ends near the advance.
    EXPECT_GT(ink.width(), extent.width() / 2);
    EXPECT_LE(ink.width(), extent.width() + 50);
    // Nothing of these letters goes below the baseline by much.
    EXPECT_LT(ink.descent(), extent.descent());

    const IntRect box = run.measureTrimmed(1.0);
    EXPECT_GE(box.left, 0);
    EXPECT_EQ(box.right, ink.width());
    EXPECT_EQ(box.top - box.bottom, ink.height());
    EXPECT_EQ(box.bottom, -ink.descent());
}

TEST(MMathListInk, ABlankRunHasNoInk)
{
    MMathList run = read("   ");
    const MExtent extent = measured(run);
    const MExtent ink = run.measureInk();
    EXPECT_EQ(ink.width(), -50);
    EXPECT_EQ(ink.height(), -(extent.height() + 100));

    const IntRect box = run.measureTrimmed(1.0);
    EXPECT_EQ(box.left, extent.width() + 50);
    EXPECT_EQ(box.right, -50);
    EXPECT_EQ(box.top, -extent.descent() - 50);
    EXPECT_EQ(box.bottom, extent.ascent() + 50);
}

// A run too large to ink one pixel per unit is inked on a coarser image,
// which can only widen its ink, by a few units at most.
constexpr int kCoarseInkSlack = 8;

// A long run is drawn in pieces; each lands where the whole run would put
// it, so the trimmed right edge and the height match those of a short run.
TEST(MMathListInk, ALongRunIsInkedAlongItsWholeAdvance)
{
    MMathList shortRun = read("Ways");
    const MExtent shortExtent = measured(shortRun);
    const MExtent shortInk = shortRun.measureInk();

    std::string text = "Ways";
    while (text.size() < 100)
        text += " Ways";
    MMathList longRun = read(text.c_str());
    const MExtent extent = measured(longRun);
    const MExtent ink = longRun.measureInk();
    ASSERT_GT(extent.width(), 15 * shortExtent.width());
    const int shortMargin = shortExtent.width() - shortInk.width();
    EXPECT_LE(extent.width() - ink.width(), shortMargin);
    EXPECT_GE(extent.width() - ink.width(), shortMargin - kCoarseInkSlack);
    EXPECT_GE(ink.descent(), shortInk.descent());
    EXPECT_LE(ink.descent(), shortInk.descent() + kCoarseInkSlack);
    EXPECT_GE(ink.ascent(), shortInk.ascent());
    EXPECT_LE(ink.ascent(), shortInk.ascent() + kCoarseInkSlack);
}

// A run far wider than a page is still inked, coarsely: a row of capitals
// shows no ink far below its baseline, and none beyond its advance.
TEST(MMathListInk, ARunWiderThanAPageIsInkedCoarsely)
{
    MMathList shortRun = read("WWW");
    const MExtent shortInk = shortRun.measureInk();
    MMathList run = read(std::string(300, 'W').c_str());
    const MExtent extent = measured(run);
    const MExtent ink = run.measureInk();
    ASSERT_GT(qint64(extent.width()) * extent.height(), qint64(8) * 1024 * 1024);
    EXPECT_GT(ink.width(), extent.width() - 200);
    EXPECT_LE(ink.width(), extent.width() + 50);
    EXPECT_GE(ink.descent(), shortInk.descent());
    EXPECT_LT(ink.descent(), extent.descent());
    EXPECT_GE(ink.ascent(), shortInk.ascent());
    EXPECT_LE(ink.ascent(), extent.ascent() + kCoarseInkSlack);
}

// --- Markup and texts ---------------------------------------------------------------------------------

TEST(MMathListOutput, MarkupGoldenRows)
{
    const struct
    {
        const char* typed;
        const char* latex;
        const char* asciiMath;
        const char* markup; // LaTeX of the only item
    } rows[] = {
        {"Solve [x^2 = 9] for x.", "Solve \\(x^2=9\\) for x.", "Solve `x^2=9` for x.", ""},
        {"[x^2 = 9]", "\\(x^2=9\\)", "`x^2=9`", "x^2=9"},
        {"Find [sqrt(x)/2] & <b> now.", "Find \\(\\frac{\\sqrt x}2\\) &amp; &lt;b&gt; now.",
         "Find `sqrt(x)/2` &amp; &lt;b&gt; now.", ""},
        {"Cost: \\[in dollars]", "Cost: [in dollars]", "Cost: [in dollars]", ""},
        {"", "", "", ""},
    };
    for (const auto& row : rows) {
        const MMathList run = read(row.typed);
        EXPECT_TRUE(run.supportsMarkup(MarkupLatex)) << row.typed;
        EXPECT_EQ(run.delimitedMarkup(MarkupLatex), row.latex) << row.typed;
        EXPECT_EQ(run.delimitedMarkup(MarkupAsciiMath), row.asciiMath) << row.typed;
        EXPECT_EQ(run.markup(MarkupLatex), row.markup) << row.typed;
        // Alt text writes what has markup as its shorter markup.
        EXPECT_EQ(run.describe(0), run.delimitedMarkup(MarkupShorter)) << row.typed;
    }
}

TEST(MMathListOutput, PlainAndTypedTextsJoinTheItems)
{
    const MMathList run = read("Cost: \\[in dollars] is [x^2 = 9] or [2x + 1].");
    ASSERT_EQ(run.itemCount(), 5);
    const MMathObject& equation = *run.itemAt(1);
    const MMathObject& expression = *run.itemAt(3);
    EXPECT_EQ(run.plainText(), "Cost: [in dollars] is " + equation.text() + " or " + expression.text() + ".");
    // The expression is bracketed here; the equation brackets itself.
    EXPECT_EQ(run.typedText(),
              "Cost: \\[in dollars] is " + equation.typedText() + " or [" + expression.typedText() + "].");
    // Typed text reads back into the same items.
    EXPECT_TRUE(read(run.typedText().c_str()).equals(run)) << run.typedText().c_str();
}

TEST(MMathListOutput, ItemsWithoutMarkupAreDescribedByTheirWordsBetweenBlanks)
{
    // A bracketed vertical list has no markup: alt text gives its lines'
    // alt texts, which are escaped already.
    MVerticalList list;
    list.appendLine(read("a < b"));
    list.setBracketStyle(MVerticalList::Braces);
    MMathList run = read("Graph ");
    run.append(MMathObject(list));
    run.append(MMathObject(" now"));
    ASSERT_FALSE(run.supportsMarkup(MarkupShorter));
    EXPECT_EQ(run.itemAt(1)->pictureText(0), "a &lt; b");
    EXPECT_EQ(run.describe(0), "Graph   a &lt; b   now");

    // Words of a first item have no blanks before them.
    MMathList alone{MMathObject(list)};
    EXPECT_EQ(alone.describe(0), "a &lt; b  ");

    // Text in the symbol font has no markup and no picture words: its typed
    // text stands in, escaped like the markup beside it.
    MMathList symbols = read("See ");
    symbols.append(MMathObject(MFancyText("a<b", 0, MFancyText::kDefaultSize, kSymbolFamily, 0)));
    ASSERT_FALSE(symbols.itemAt(1)->supportsMarkup(MarkupShorter));
    EXPECT_EQ(symbols.describe(0), "See   a&lt;b  ");
    EXPECT_EQ(run.children().size(), 0);
}
