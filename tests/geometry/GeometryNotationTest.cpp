/*
 * Builds notation figures through functions such as segmentNotation and arcNotation and checks
 * them against what the question text reader makes of the same notation in square brackets. A
 * notation arrives as a one-item MMathList whose item carries an MShape, so the helpers unwrap
 * that item before a test looks at bars, labels or extents. The table in notationRows pairs
 * builders with their typed text and drives both the read-back test and the height test. Other
 * tests cover the congruence sign, "label = value" lists, and the spoken text before and after a
 * trip through an archive.
 */
#include "core/GeometryNotation.h"

#include "core/CArchive.h"
#include "geometry/MLabel.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleLineSegment.h"
#include "math/display/MFancyText.h"
#include "math/display/MMathList.h"
#include "math/values/MExtent.h"
#include "math/values/MFonts.h"
#include "math/values/MMathObject.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The cast is unchecked, so the item must be of kind MathShape. The reference points into the
// item's payload, which means the item has to outlive its use; a temporary lasts until the end of
// the full expression.
const MShape& figureOf(const MMathObject& item)
{
    return *static_cast<const MShape*>(item.payload());
}

// The figure of a one-item notation list.
const MShape& soleFigure(const MMathList& list)
{
    // ASSERT macros compile only in functions returning void, so a helper that returns a reference
    // has to use EXPECT here.
    EXPECT_EQ(list.itemCount(), 1);
    EXPECT_EQ(list.itemAt(0)->kind(), MathShape);
    return figureOf(*list.itemAt(0));
}

int labelCount(const MShape& shape)
{
    return int(shape.labelList().size());
}

// Goes through appendMarkup, the same entry the tests use for plain words and bracketed notations
// alike, so one string may yield several items.
MMathList read(const char* text)
{
    MMathList list;
    list.appendMarkup(CString(text));
    return list;
}

// Takes the list by value, so callers can pass a temporary and the measuring is done on the
// parameter.
MExtent measuredList(MMathList list)
{
    MExtent extent;
    return list.measure(extent);
}

// One notation with its builder and expected text. The builder is a function so that a test gets a
// newly built list on each call instead of sharing one. Rows that leave out the last member get
// true from its default.
struct NotationRow
{
    const char* name;
    std::function<MMathList()> build;
    const char* typed;
    // False where the prefix drawn differs from the one the text implies.
    bool rereadsAlike = true;
};

const std::vector<NotationRow>& notationRows()
{
    // The two false rows lose something in their text: capital "M" is typed just like "m", and
    // prefix "X" is typed as a bare arc. Reading either text back therefore gives a different
    // figure.
    static const std::vector<NotationRow> rows = {
        {"segment", [] { return segmentNotation("AB"); }, "[segment AB]"},
        {"ray", [] { return rayNotation("AB"); }, "[ray AB]"},
        {"line", [] { return lineNotation("AB"); }, "[line AB]"},
        {"segment measure", [] { return MMathList(segmentMeasureNotation("AB")); }, "[measure of segment AB]"},
        {"arc", [] { return arcNotation("XY", ""); }, "[arc XY]"},
        {"arc measure", [] { return arcNotation("XY", "m"); }, "[measure of arc XY]"},
        {"arc measure, capital", [] { return arcNotation("XY", "M"); }, "[measure of arc XY]", false},
        {"arc length", [] { return arcNotation("XY", "l"); }, "[length of arc XY]"},
        {"arc, other prefix", [] { return arcNotation("XY", "X"); }, "[arc XY]", false},
        {"angle", [] { return angleNotation("ABC", false); }, "[angle ABC]"},
        {"angle measure", [] { return angleNotation("B", true); }, "[measure of angle B]"},
        {"circle", [] { return circleNotation("O"); }, "[circle O]"},
        {"triangle", [] { return triangleNotation("ABC"); }, "[triangle ABC]"},
    };
    return rows;
}

TEST(GeometryNotationTest, EveryNotationIsOneFigureThatReadsBackAsItsText)
{
    for (const NotationRow& row : notationRows()) {
        SCOPED_TRACE(row.name);
        const MMathList list = row.build();
        const MShape& figure = soleFigure(list);
        EXPECT_EQ(figure.anchorMode(), MShape::AnchorTextBaseline);
        const MMathObject& item = *list.itemAt(0);
        EXPECT_STREQ(item.typedText().c_str(), row.typed);
        EXPECT_TRUE(item.isTextual());
        // The question text reader builds the same figure from that text.
        const MMathList reread = read(row.typed);
        ASSERT_EQ(reread.itemCount(), 1);
        EXPECT_STREQ(reread.typedText().c_str(), row.typed);
        // Compares with the flag instead of expecting true, so the two lossy rows must also come
        // out unequal.
        EXPECT_EQ(reread.equals(list), row.rereadsAlike);
        EXPECT_STREQ(list.typedText().c_str(), row.typed);
    }
}

TEST(GeometryNotationTest, QuestionTextWithNotationsRoundTrips)
{
    const char* text = "In [triangle ABC], [segment AB] [congruent] [segment BC] and [measure of angle B] = 40.";
    const MMathList first = read(text);
    // Five notations separate six runs of plain text ("In ", ", ", " ", " ", " and ", " = 40."),
    // which makes 5 + 6 = 11 items.
    EXPECT_EQ(first.itemCount(), 11);
    ASSERT_FALSE(first.isTextual(1)); // the congruence sign has no typed form
    // This sentence leaves out the congruence sign, so its typed text can be read again and
    // compared with the first reading.
    const MMathList plain = read("In [triangle ABC], [ray AB] is longer than [line BC].");
    ASSERT_TRUE(plain.isTextual(1));
    const MMathList second = read(plain.typedText().c_str());
    EXPECT_TRUE(second.equals(plain)) << second.typedText().c_str();
}

TEST(GeometryNotationTest, BarsSpanTheLabelAndAtLeastAHundredUnits)
{
    for (const char* label : {"A", "I", "ABCDEFGH"}) {
        SCOPED_TRACE(label);
        MMathList content{MMathObject(CString(label))};
        content.setItalic(1);
        const MLabel italic(content, MPoint(), MLabel::AlignLeft | 16, CString());
        const IntPoint size = italic.extentSize();
        // Labels narrower than 100 units get half the shortfall on either side, in whole units. A
        // width of 40 gives (100 - 40) / 2 = 30, so a segment's bar runs from 6 - 30 = -24 to 40 +
        // 20 + 30 = 90.
        const int widening = size.x < 100 ? (100 - size.x) / 2 : 0;

        // The line's bar starts at 21 instead of 6, while the right end follows the same formula
        // for the three notations.
        const struct
        {
            MMathList list;
            int start;
            int arrows;
        } rows[] = {{segmentNotation(label), 6, 0}, {rayNotation(label), 6, 1}, {lineNotation(label), 21, 2}};
        for (const auto& row : rows) {
            const MShape& figure = soleFigure(row.list);
            // The bar first, then its arrowheads and the label.
            ASSERT_EQ(figure.elementCount(), 2 + row.arrows);
            const auto* bar = dynamic_cast<const MSimpleLineSegment*>(figure.elementAt(0));
            ASSERT_NE(bar, nullptr);
            EXPECT_DOUBLE_EQ(bar->point1().x, row.start - widening);
            EXPECT_DOUBLE_EQ(bar->point2().x, size.x + 20 + widening);
            // Equal heights at both ends make the bar level; its height follows from the label's
            // height, not from its width.
            EXPECT_DOUBLE_EQ(bar->point1().y, size.y - 60);
            EXPECT_DOUBLE_EQ(bar->point2().y, size.y - 60);
            EXPECT_EQ(labelCount(figure), 1);
            EXPECT_TRUE(figure.description().isEmpty());
        }
    }
}

TEST(GeometryNotationTest, FiguresRiseAboveTheirLabels)
{
    const MExtent text = measuredList(read("AB"));
    for (const NotationRow& row : notationRows()) {
        SCOPED_TRACE(row.name);
        const MExtent figure = measuredList(row.build());
        EXPECT_GT(figure.width(), 0);
        EXPECT_GT(figure.ascent(), 0);
        // Every figure but the bare length stands on the baseline without
        // dropping below the italic text.
        EXPECT_LE(figure.descent(), text.descent() + 40);
    }
    // The bar and the arc are drawn above the ink of the letters.
    const int letters = MMathList(segmentMeasureNotation("AB")).measureInk().ascent();
    // The measure notation has no line work, so its ink height is that of the letters alone and
    // serves as the yardstick for the bar and the arc.
    EXPECT_GT(MMathList(segmentNotation("AB")).measureInk().ascent(), letters);
    EXPECT_GT(MMathList(arcNotation("AB", "")).measureInk().ascent(), letters + 30);

    // A label as wide as a page is measured coarsely; its arc still clears
    // the letters and spans them.
    const CString longLabel(std::string(200, 'A').c_str());
    // The yardstick is measured again for the long label, because the earlier value belongs to
    // "AB".
    const int longLetters = MMathList(segmentMeasureNotation(longLabel)).measureInk().ascent();
    const MExtent longArc = MMathList(arcNotation(longLabel, "")).measureInk();
    EXPECT_GT(longArc.ascent(), longLetters + 30);
    EXPECT_GE(longArc.width(), MMathList(segmentMeasureNotation(longLabel)).measureInk().width());
}

TEST(GeometryNotationTest, PrefixesAndMeasureLettersAreLabels)
{
    EXPECT_EQ(labelCount(soleFigure(arcNotation("XY", ""))), 1);
    // A prefix is a label of its own beside the letters, hence two labels here and for the angle
    // measure below.
    EXPECT_EQ(labelCount(soleFigure(arcNotation("XY", "X"))), 2);
    EXPECT_EQ(labelCount(soleFigure(angleNotation("B", false))), 1);
    EXPECT_EQ(labelCount(soleFigure(angleNotation("B", true))), 2);
    EXPECT_TRUE(soleFigure(angleNotation("B", false)).containsPolyLine());
    EXPECT_TRUE(soleFigure(triangleNotation("ABC")).containsPolygon());
    EXPECT_TRUE(soleFigure(circleNotation("O")).containsCircle());
    EXPECT_TRUE(soleFigure(arcNotation("XY", "")).containsBezier());
    // The bare measure is letters without a bar, which is what lets the height test use it as a
    // reference.
    EXPECT_FALSE(figureOf(segmentMeasureNotation("AB")).hasLineWork());
}

TEST(GeometryNotationTest, CongruenceSignIsAFigureWithoutTypedText)
{
    const MMathObject sign = congruenceSymbol();
    ASSERT_EQ(sign.kind(), MathShape);
    const MShape& figure = figureOf(sign);
    EXPECT_EQ(figure.anchorMode(), MShape::AnchorTextBaseline);
    EXPECT_FALSE(sign.isTextual());
    EXPECT_EQ(sign.typedText(), "");
    const QList<MLabel*> labels = figure.labelList();
    ASSERT_EQ(labels.size(), 1);
    // The sign is drawn as text inside the figure's single label, so the test goes from figure to
    // label to the label's first item.
    const MMathObject* text = labels.front()->content().itemAt(0);
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->kind(), MathFancyText);
    EXPECT_EQ(static_cast<const MFancyText*>(text->payload())->text(),
              CString::fromQString(symbolText(SymbolCongruent)));

    // Each spelling of the congruence notation reads as the sign.
    for (const char* spelling : {"[ Is Congruent To ]", "[congruent to]", "[CONGRUENT]"}) {
        const MMathList list = read(spelling);
        ASSERT_EQ(list.itemCount(), 1) << spelling;
        // Letter case, inner spaces and the optional "is" and "to" must not change the result.
        EXPECT_TRUE(*list.itemAt(0) == sign) << spelling;
    }
}

TEST(GeometryNotationTest, AngleEqualsValue)
{
    const struct
    {
        // The rows with both flags true expect a degree sign, written as its two UTF-8 bytes; the
        // row with both false expects the bare number.
        MMathList list;
        const char* value;
    } rows[] = {
        {labelEqualsValueMathList("ABC", 45, true, true), "45\xC2\xB0"},
        {labelEqualsValueMathList("ABC", 0.5, false, false), "0.5"},
        {charEqualsValueMathList('B', 120, true, true), "120\xC2\xB0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        // The three items are the notation figure, the text " = " and the value.
        ASSERT_EQ(row.list.itemCount(), 3);
        EXPECT_EQ(row.list.itemAt(0)->kind(), MathShape);
        EXPECT_TRUE(row.list.itemAt(1)->textEquals(" = ", true));
        EXPECT_TRUE(row.list.itemAt(2)->textEquals(row.value, true));
    }
    EXPECT_STREQ(charEqualsValueMathList('B', 120, true, true).itemAt(0)->typedText().c_str(),
                 "[measure of angle B]");
}

TEST(GeometryNotationTest, AltTextOfNotationsIsTheirNotationAlsoAfterReopening)
{
    // A notation figure is written as its markup: a ray is never read out
    // as "a line segment", and a reopened run speaks as the fresh one.
    const struct
    {
        const char* text;
        const char* spoken;
    } rows[] = {
        {"[angle ABC]", "`/_ABC`"},
        {"[segment AB]", "`bar(AB)`"},
        {"[ray PQ]", "`vec(PQ)`"},
        {"[line MN]", "`oversetharr(MN)`"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        MMathList run = read(row.text);
        EXPECT_STREQ(run.describe(0).c_str(), row.spoken);
        // The run is described before storing and again after loading into an empty list, so the
        // spoken text must come from what the archive holds. The byte array has to outlive the
        // archive that reads it.
        QByteArray bytes = storeToBytes([&](CArchive& ar) { run.serialize(ar); });
        MMathList reopened;
        CArchive ar(&bytes, CArchive::Load);
        reopened.serialize(ar);
        EXPECT_STREQ(reopened.describe(0).c_str(), row.spoken);
    }
}

} // namespace
