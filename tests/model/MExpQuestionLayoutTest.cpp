/*
 * Lays questions out at a fixed origin, on a device that records texts and strokes or with no
 * device when only the size is wanted, and compares positions and sizes with sums worked out from
 * measured fonts and math lists. PageFormatScope supplies the column count and printable height
 * that layout reads, and must be alive while a question is measured or drawn. A question caches
 * its size, so tests call resetLayout() where a second measurement must really lay out again.
 * Later tests paint into an image to see where the ink falls, and the last one checks where the
 * page format itself comes from.
 */
#include "geometry/MShape.h"
#include "geometry/MSimpleLineSegment.h"
#include "graphs/GraphTestSupport.h"
#include "graphs/MGraph.h"
#include "graphs/MLineGraph.h"
#include "math/display/MInterval.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "model/MExpQuestion.h"
#include "model/ModelTestSupport.h"
#include "model/QuestionDrawingSupport.h"
#include "core/ImageHelpers.h"
#include "support/PreferencesTestSupport.h"

#include <QImage>
#include <QRegularExpression>

#include "platform/ThreadRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace questiontest {
namespace {

// Where the questions of these tests stand: away from the origin, so that a
// layout that forgets the position shows.
const IntPoint kOrigin(1000, -2000);
// Distances in twips that the layout is expected to use. They are written out again here and not
// read from it, so a change of spacing in the layout has to be made here as well.
constexpr int kChoiceIndent = 200;
constexpr int kColumnGap = 720;
constexpr int kRowGap = 20;
const QColor kAnswerRed(255, 10, 10);

MExtent textExtent(const QString& text)
{
    // A context without a device can still measure. The zoom is the one the drawing helpers use,
    // so measured extents and recorded positions can be added up directly.
    MDrawContext context;
    context.setZoom(0, 1);
    return context.measureText(cachedTimesFont(), text);
}

MExtent listExtent(const MMathList& list)
{
    // Measures a copy, because the list comes in as const and measure() is called on an object it
    // may change.
    MMathList copy(list);
    MExtent extent;
    return copy.measure(extent);
}

int threeFifths()
{
    // This is the length that the comments below call E. Several gaps are E, half of E or three
    // times E, so they follow the font and have no fixed number here.
    return fontLineHeightThreeFifths(cachedTimesFont());
}

struct Drawing
{
    // The size the question returned, with copies of the recorded texts and strokes, so a Drawing
    // can be read after its device is gone.
    IntPoint size;
    std::vector<DrawnText> texts;
    std::vector<DrawnStroke> strokes;

    std::vector<DrawnText> textsIn(const QColor& colour) const
    {
        std::vector<DrawnText> found;
        std::copy_if(texts.begin(), texts.end(), std::back_inserter(found),
                     [&](const DrawnText& t) { return t.colour == colour; });
        return found;
    }
    // The choice labels "A)  " ... in the order drawn.
    std::vector<DrawnText> labels() const
    {
        // The pattern wants one capital from A to E, a bracket and exactly two spaces. The
        // question's own label, such as "1)  ", and the text of a choice therefore do not count as
        // choice labels.
        static const QRegularExpression label(QStringLiteral("^[A-E]\\)  $"));
        std::vector<DrawnText> found;
        std::copy_if(texts.begin(), texts.end(), std::back_inserter(found),
                     [&](const DrawnText& t) { return label.match(t.text).hasMatch(); });
        return found;
    }
    // Gives the first match in drawing order, or null. The pointer leads into this Drawing's own
    // list, so it must not be used after the Drawing is assigned again or destroyed.
    const DrawnText* find(const QString& text) const
    {
        for (const DrawnText& t : texts) {
            if (t.text == text)
                return &t;
        }
        return nullptr;
    }
};

Drawing drawQuestion(MExpQuestion& q, bool forceGrid = false)
{
    RecordingDevice device;
    Drawing drawing;
    {
        // The context lives in a block of its own, so that it is finished with the device before
        // the records are read.
        MDrawContext context(&device);
        context.setZoom(0, 1);
        drawing.size = q.drawQuestion(context, kOrigin, false, true, forceGrid);
    }
    drawing.texts = device.texts();
    drawing.strokes = device.strokes();
    return drawing;
}

Drawing drawAnswerEntry(MExpQuestion& q)
{
    RecordingDevice device;
    Drawing drawing;
    {
        MDrawContext context(&device);
        context.setZoom(0, 1);
        drawing.size = q.drawAnswer(context, kOrigin, false);
    }
    drawing.texts = device.texts();
    return drawing;
}

IntPoint measureQuestion(MExpQuestion& q, bool forceGrid = false)
{
    MDrawContext context;
    context.setZoom(0, 1);
    // The third argument asks for the size alone. While the question's layout is valid this
    // returns the cached size, unless a grid is forced.
    return q.drawQuestion(context, kOrigin, true, true, forceGrid);
}

// A numbered multiple-choice question with the given typed choices, all of
// them shown, the answer at slot `correct`.
std::unique_ptr<MExpQuestion> choiceQuestion(const std::vector<const char*>& choices, int correct = 0,
                                             const char* prompt = "Pick one.")
{
    auto q = std::make_unique<MExpQuestion>();
    q->setPrompt(textList(prompt));
    for (int i = 0; i < int(choices.size()); ++i)
        q->setChoice(i, expressionList(choices[size_t(i)]), i == correct);
    // The number available is set before the number shown, so the count to show is within what is
    // available.
    q->setNumChoicesAvailable(int(choices.size()));
    // The override moves the answer to a random shown position; put it back.
    q->setNumChoicesShown(int(choices.size()));
    q->setAnswerFormat(MQuestion::kMultipleChoice);
    q->setNumber(1);
    return q;
}

std::unique_ptr<MExpQuestion> freeResponse(const char* answer, int spaceAfter)
{
    auto q = std::make_unique<MExpQuestion>();
    q->setPrompt(textList("Add the numbers."));
    // Free response keeps its answer as a choice too: slot 0, marked correct, is the only one
    // filled.
    q->setChoice(0, expressionList(answer), true);
    q->setAnswerFormat(MQuestion::kFreeResponse);
    // Number 3 gives the label "3)  ", which the tests below look for and measure.
    q->setNumber(3);
    q->setSpaceAfter(spaceAfter);
    return q;
}

// --- Arrangement of the choices --------------------------------------------------------------

struct ArrangementCase
{
    const char* name;
    std::vector<const char*> choices;
    int columns;
    // Asks for a grid even where the choices would be stacked one a line.
    bool forceGrid;
    std::vector<int> rows;  // entries per row, top first
};

// The lists grow in width, so that the same page gives different arrangements. The test measures
// each one again before it relies on that.
const std::vector<const char*> kShort = {"1", "2", "3", "4"};
const std::vector<const char*> kSmallFive = {"12", "34", "56", "78", "90"};
const std::vector<const char*> kMediumFive = {"10x+20", "10x+30", "10x+40", "10x+50", "10x+60"};
const std::vector<const char*> kWide = {"x^2 + 13x - 10", "x^2 + 13x - 20", "x^2 + 13x - 30", "x^2 + 13x - 40"};

void PrintTo(const ArrangementCase& c, std::ostream* out)
{
    *out << c.name;
}

class ChoiceArrangement : public ::testing::TestWithParam<ArrangementCase>
{
};

TEST_P(ChoiceArrangement, PlacesEveryEntryInItsRowAndColumn)
{
    const ArrangementCase& c = GetParam();
    // 14832 is the printable height of a Letter page with 576 and 432 twips of top and bottom
    // margin, 15840 - 1008.
    PageFormatScope page(c.columns, 14832);
    auto q = choiceQuestion(c.choices);
    const int shown = int(c.choices.size());

    // An entry is a label and its choice side by side. The sum gives the joint width and the
    // ascent and descent of the whole entry, from which row heights are built below.
    std::vector<MExtent> entries;
    for (int i = 0; i < shown; ++i)
        entries.push_back(textExtent(QString::asprintf("%c)  ", 'A' + i)) + listExtent(*q->choice(i)));
    const MExtent head = textExtent("1)  ") + listExtent(q->prompt());
    const int minWidth = c.columns == 1 ? 10080 : 4320;
    // The choices may use the prompt's width or the column's least width less 576 kept free on the
    // right, whichever is more: at least 3744 on a two-column page and 9504 on a one-column page.
    const int available = std::max(head.width(), minWidth - 576);
    int rowWidth = (shown - 1) * kColumnGap;
    for (const MExtent& e : entries)
        rowWidth += e.width();
    // The case must be what its name says.
    if (c.rows.size() == 1) {
        // Widths depend on the font. These checks stop a case whose choices no longer fit, or no
        // longer overflow, before it can pass for the wrong reason.
        ASSERT_LE(rowWidth, available);
    } else if (!c.forceGrid) {
        ASSERT_GT(rowWidth, available);
    }

    const Drawing drawing = drawQuestion(*q, c.forceGrid);
    const std::vector<DrawnText> labels = drawing.labels();
    ASSERT_EQ(int(labels.size()), shown);

    // Rows by baseline, in the order drawn.
    std::vector<std::vector<int>> rows;
    for (int i = 0; i < shown; ++i) {
        // A label joins the current row when it stands on the same baseline as that row's first
        // label; otherwise it opens a new row.
        if (rows.empty() || labels[size_t(i)].at.y() != labels[size_t(rows.back().front())].at.y())
            rows.push_back({});
        rows.back().push_back(i);
    }
    std::vector<int> counts;
    for (const auto& row : rows)
        counts.push_back(int(row.size()));
    EXPECT_EQ(counts, c.rows);

    // A column is as wide as its widest entry in any row. With rows of three and two, column 0
    // takes the wider of entries 0 and 3, and column 2 has entry 2 alone.
    std::map<size_t, int> columnWidths;
    for (const auto& row : rows) {
        for (size_t j = 0; j < row.size(); ++j)
            columnWidths[j] = std::max(columnWidths[j], entries[size_t(row[j])].width());
    }
    // Choices stacked one a line count one gap more than a grid does: four of them take 4 * 20 =
    // 80, two rows of a grid take 20 and a single row takes none. The first row's position is the
    // same either way, so the extra gap lies below the last row.
    const bool oneALine = c.rows.size() > 1 && c.rows.front() == 1;
    int blockHeight = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        MExtent rowExtent;
        for (int i : rows[r])
            rowExtent += entries[size_t(i)];
        blockHeight += rowExtent.height() + (r > 0 || oneALine ? kRowGap : 0);
        double x = kOrigin.x + kChoiceIndent;
        for (size_t j = 0; j < rows[r].size(); ++j) {
            EXPECT_EQ(labels[size_t(rows[r][j])].at.x(), x) << "row " << r << " column " << j;
            x += columnWidths[j] + kColumnGap;
        }
        if (r + 1 < rows.size()) {
            MExtent next;
            for (int i : rows[r + 1])
                next += entries[size_t(i)];
            // Page y grows upwards, so the upper row has the greater y and the difference is
            // positive. Between the baselines lie the upper row's descent, the gap and the lower
            // row's ascent.
            EXPECT_EQ(labels[size_t(rows[r].front())].at.y() - labels[size_t(rows[r + 1].front())].at.y(),
                      rowExtent.descent() + kRowGap + next.ascent())
                << "rows " << r << " and " << r + 1;
        }
    }
    // The first row hangs from the cursor half of E below the prompt.
    const int firstBaseline = kOrigin.y - head.height() - threeFifths() / 2;
    MExtent firstRow;
    for (int i : rows.front())
        firstRow += entries[size_t(i)];
    EXPECT_EQ(labels.front().at.y(), firstBaseline - firstRow.ascent());

    EXPECT_EQ(drawing.size.y, head.height() + threeFifths() / 2 + blockHeight + q->spaceAfter());
    // Only a lower bound for the width of the other arrangements; the exact width is checked just
    // below for a forced grid and for stacked choices.
    EXPECT_GE(drawing.size.x, minWidth);
    if (c.forceGrid || oneALine) {
        int blockWidth = 0;
        for (const auto& [j, w] : columnWidths)
            blockWidth += w + (j > 0 ? kColumnGap : 0);
        // The widest of three wins: the column's least width, the prompt with its room on the
        // right, and the indented block of choices with the same room.
        EXPECT_EQ(drawing.size.x, std::max({minWidth, head.width() + 576, kChoiceIndent + blockWidth + 576}));
    }
    // Measuring gives the size drawing gave.
    q->resetLayout();
    EXPECT_EQ(measureQuestion(*q, c.forceGrid), drawing.size);
}

// The four wide choices come in three times, to show what decides: the two-column page stacks
// them, a forced grid makes two rows of two, and the one-column page has room for a single row.
INSTANTIATE_TEST_SUITE_P(
    Modes, ChoiceArrangement,
    ::testing::Values(ArrangementCase{"ShortInARowOnAOneColumnPage", kShort, 1, false, {4}},
                      ArrangementCase{"ShortTwoByTwoInAColumn", kShort, 2, false, {2, 2}},
                      ArrangementCase{"FiveSmallThreeOverTwo", kSmallFive, 2, false, {3, 2}},
                      ArrangementCase{"FiveMediumTwoTwoOne", kMediumFive, 2, false, {2, 2, 1}},
                      ArrangementCase{"WideOneALineInAColumn", kWide, 2, false, {1, 1, 1, 1}},
                      ArrangementCase{"WideForcedIntoAGrid", kWide, 2, true, {2, 2}},
                      ArrangementCase{"WideInARowOnAOneColumnPage", kWide, 1, false, {4}}),
    [](const auto& info) { return std::string(info.param.name); });

// Rows of built-up fractions would touch with the usual gap: they keep half
// of E between them, in a grid and one a line.
TEST(MExpQuestionLayoutTest, RowsOfTallChoicesKeepHalfAnEApart)
{
    // Simple fractions are narrow enough for a grid of two rows; the long ones overflow it and
    // stand one a line in four.
    const struct {
        std::vector<const char*> choices;
        size_t rows;
    } cases[] = {{{"1/2", "3/4", "5/6", "7/8"}, 2},
                 {{"(x^2 + 13x - 10)/(x + 1)", "(x^2 + 13x - 20)/(x + 1)", "(x^2 + 13x - 30)/(x + 1)",
                   "(x^2 + 13x - 40)/(x + 1)"},
                  4}};
    for (const auto& c : cases) {
        PageFormatScope page(2, 14832);
        auto q = choiceQuestion(c.choices);
        const Drawing drawing = drawQuestion(*q);
        const std::vector<DrawnText> labels = drawing.labels();
        ASSERT_EQ(labels.size(), c.choices.size());
        std::vector<int> baselines;
        std::vector<MExtent> rows;
        for (size_t i = 0; i < labels.size(); ++i) {
            const MExtent entry = textExtent(QString::asprintf("%c)  ", char('A' + i))) + listExtent(*q->choice(int(i)));
            // A new baseline opens a new row. Each entry then widens and heightens the extent of
            // its row, so the tallest fraction decides the distance to the next one.
            if (baselines.empty() || labels[i].at.y() != baselines.back()) {
                baselines.push_back(int(labels[i].at.y()));
                rows.push_back(MExtent());
            }
            rows.back() += entry;
        }
        ASSERT_EQ(rows.size(), c.rows) << c.choices.front();
        for (size_t r = 1; r < rows.size(); ++r) {
            // The same sum as for ordinary rows, with half of E in the place of the fixed gap of
            // 20.
            EXPECT_EQ(baselines[r - 1] - baselines[r],
                      rows[r - 1].descent() + threeFifths() / 2 + rows[r].ascent())
                << c.choices.front() << ": rows " << r - 1 << " and " << r;
        }
    }
}

TEST(MExpQuestionLayoutTest, TwoByTwoGridFitsOnlyWhenNarrowerThanTheWidth)
{
    auto q = choiceQuestion(kWide);
    const int wide = textExtent("A)  ").width() + listExtent(*q->choice(0)).width();
    // The choices differ in one digit only, so the first stands for all four. A grid needs two
    // entries and the gap of 720 between them.
    const int grid = 2 * wide + kColumnGap;
    EXPECT_TRUE(q->choicesFitInTwoByTwoGrid(grid + 1));
    // The width must be greater than the grid: a grid that would fill it exactly does not fit.
    EXPECT_FALSE(q->choicesFitInTwoByTwoGrid(grid));
    // Asking whether a grid fits is only a question; it must not mark the layout as done.
    EXPECT_FALSE(q->isLayoutValid());
}

TEST(MExpQuestionLayoutTest, NoneOfTheseStandsInItsPositionAndSuppressedChoicesAreNotDrawn)
{
    PageFormatScope page(2, 14832);
    // Showing the choices moves the answer to a random position; a fixed
    // seed keeps "3" in the position that None of these takes, whatever
    // the tests before this one drew.
    threadSrand(1);
    auto q = choiceQuestion(kShort);
    q->setAllowNoneOfThese(true);
    // Each call picks a position, so the loop asks again until it is index 2, the third choice.
    // The limit of 100 lets a failure end in the assertion below and not in an endless loop.
    for (int tries = 0; tries < 100 && q->choiceIsNoneOfThese() != 2; ++tries)
        q->placeNoneOfThese();
    ASSERT_EQ(q->choiceIsNoneOfThese(), 2);
    Drawing drawing = drawQuestion(*q);
    ASSERT_NE(drawing.find(MExpQuestion::kNoneOfTheseText), nullptr);
    // Index 2 holds "3" in kShort. The text takes that place and keeps its label "C)  ", so "3"
    // must be gone from the drawing.
    EXPECT_EQ(drawing.find("3"), nullptr);
    const DrawnText* label = drawing.find("C)  ");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(drawing.find(MExpQuestion::kNoneOfTheseText)->at.y(), label->at.y());

    q->setSuppressChoices(true);
    // Makes the next drawing lay out afresh, whatever size the first one left behind.
    q->resetLayout();
    drawing = drawQuestion(*q);
    EXPECT_TRUE(drawing.labels().empty());
    // With no choices the half of E above them goes as well: what remains is the line of the
    // prompt and the space after.
    EXPECT_EQ(drawing.size.y, (textExtent("1)  ") + listExtent(q->prompt())).height() + q->spaceAfter());
}

// --- Number label, size and cache ------------------------------------------------------------

TEST(MExpQuestionLayoutTest, NumberLabelAndLeastWidthFollowTheNumberingAndThePage)
{
    struct Case
    {
        bool showNumber;
        bool numbered;
        int columns;
        const char* label;
        int width;
    };
    // The label needs both the caller's wish to show it and a question that is numbered. The least
    // width follows the page alone, 4320 for two columns and 10080 for one.
    const Case cases[] = {{true, true, 2, "3)  ", 4320},
                          {false, true, 2, nullptr, 4320},
                          {true, false, 2, nullptr, 4320},
                          {true, true, 1, "3)  ", 10080}};
    for (const Case& c : cases) {
        PageFormatScope page(c.columns, 14832);
        auto q = freeResponse("7", 480);
        // withNumberedFlag() gives a separate question, so the numbered one stays as it was and
        // the case picks one of the two.
        std::unique_ptr<MExpQuestion> unnumbered = withNumberedFlag(*q, false);
        MExpQuestion& target = c.numbered ? *q : *unnumbered;
        RecordingDevice device;
        IntPoint size;
        {
            MDrawContext context(&device);
            context.setZoom(0, 1);
            size = target.drawQuestion(context, kOrigin, false, c.showNumber, false);
        }
        const auto& texts = device.texts();
        ASSERT_FALSE(texts.empty());
        const QString first = texts.front().text;
        // Without a label the sum starts from an empty text, so the prompt begins at the origin
        // itself and no room is left where the label would stand.
        const double baseline = kOrigin.y - (textExtent(c.label ? c.label : "") + listExtent(target.prompt())).ascent();
        if (c.label) {
            EXPECT_EQ(first, QString(c.label));
        } else {
            EXPECT_FALSE(first.endsWith(QStringLiteral(")  "))) << first.toStdString();
        }
        EXPECT_EQ(texts.front().at, QPointF(kOrigin.x, baseline));
        EXPECT_EQ(size.x, c.width) << c.columns;
    }
}

TEST(MExpQuestionLayoutTest, SizeIsCachedUntilAChangeAndAForcedGridLeavesTheCacheAlone)
{
    PageFormatScope page(2, 14832);
    auto q = choiceQuestion(kWide);
    ASSERT_FALSE(q->isLayoutValid());
    // The forced grid comes first, while nothing is cached, to show that its size is not stored as
    // the question's own.
    const IntPoint forced = measureQuestion(*q, true);
    EXPECT_FALSE(q->isLayoutValid());

    const IntPoint stacked = measureQuestion(*q);
    EXPECT_TRUE(q->isLayoutValid());
    EXPECT_EQ(q->placement().width, stacked.x);
    EXPECT_EQ(q->placement().height, stacked.y);
    // Two rows of two are lower than four rows of one.
    EXPECT_LT(forced.y, stacked.y);

    // A cached size is returned without laying out again, even where the
    // page changed; a forced grid does not disturb it.
    PageFormatScope onePage(1, 14832);
    EXPECT_EQ(measureQuestion(*q), stacked);
    EXPECT_EQ(measureQuestion(*q, true).y, forced.y);
    EXPECT_EQ(measureQuestion(*q), stacked);

    // A change clears the cache: now the one-column page counts, where the
    // choices make one row.
    q->setSpaceAfter(1000);
    EXPECT_FALSE(q->isLayoutValid());
    const IntPoint remeasured = measureQuestion(*q);
    EXPECT_EQ(remeasured.x, 10080);
    // The space after grew by 1000 - 480 = 520. A height that grew by less shows that the choices
    // also moved from four rows into one.
    EXPECT_LT(remeasured.y, stacked.y + 1000 - 480);
}

// --- The red answer and the star --------------------------------------------------------------

TEST(MExpQuestionLayoutTest, RevealedFreeResponseAnswerIsRedBelowThePromptOrBesideIt)
{
    PageFormatScope page(2, 14832);
    struct Case
    {
        int spaceAfter;
        bool revealed;
        bool numbered;
        bool red;
        bool below;
    };
    // A space after of 480 or 2000 holds the answer below the prompt, while 100 is too little and
    // sends it beside. Hidden answers and unnumbered questions show no red text, even when the
    // unnumbered one is revealed.
    const Case cases[] = {{480, true, true, true, true},
                          {2000, true, true, true, true},
                          {100, true, true, true, false},
                          {480, false, true, false, false},
                          {480, true, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "space " << c.spaceAfter << " revealed " << c.revealed);
        auto made = freeResponse("42", c.spaceAfter);
        // The numbered question is moved out of made; the other branch builds a new one from it.
        // Only q may be used from here on.
        std::unique_ptr<MExpQuestion> q = c.numbered ? std::move(made) : withNumberedFlag(*made, false);
        q->setAnswersRevealed(c.revealed ? 1 : 0);
        const Drawing drawing = drawQuestion(*q);
        const std::vector<DrawnText> red = drawing.textsIn(kAnswerRed);
        ASSERT_EQ(red.size(), c.red ? 1u : 0u);
        // Measuring lays the red answer out as drawing does.
        q->resetLayout();
        EXPECT_EQ(drawing.size, measureQuestion(*q));
        if (!c.red)
            continue;
        EXPECT_EQ(red.front().text, QStringLiteral("42"));
        const MExtent head = textExtent("3)  ") + listExtent(q->prompt());
        // The extent is taken from a marked copy, as the answer is drawn marked; the question's
        // own choice stays unmarked.
        MMathList marked(*q->choice(0));
        marked.markAsAnswer();
        const MExtent answer = listExtent(marked);
        const int e = threeFifths();
        if (c.below) {
            const int promptBaseline = kOrigin.y - head.ascent();
            // The answer drops by a third of the space it leaves over, but by E at the most. An
            // answer 300 high in a space of 480 would leave 180 and drop by 60, or by E if that is
            // smaller.
            const int drop = std::min((c.spaceAfter - answer.height()) / 3, e);
            EXPECT_EQ(red.front().at, QPointF(kOrigin.x + 3 * e, promptBaseline - drop - head.descent() - answer.ascent()));
        } else {
            // Beside, the answer shares the prompt's line, as tall as the
            // taller of the two.
            const int lineBaseline = kOrigin.y - std::max(head.ascent(), answer.ascent());
            // Beside the prompt the answer starts one E after it. A tall answer pushes the shared
            // baseline down, and the number label has to move with it.
            EXPECT_EQ(red.front().at, QPointF(kOrigin.x + head.width() + e, lineBaseline));
            EXPECT_EQ(drawing.find(QStringLiteral("3)  "))->at.y(), lineBaseline);
        }
        // Everything else stays black.
        EXPECT_EQ(drawing.textsIn(Qt::black).size(), drawing.texts.size() - 1);
    }
}

TEST(MExpQuestionLayoutTest, StarMarksTheCorrectChoiceInRedOnlyWhenRevealed)
{
    PageFormatScope page(2, 14832);
    // The star must be placed alike whether the choices are stacked or in a forced grid.
    for (bool forceGrid : {false, true}) {
        for (int revealed : {0, 1}) {
            auto q = choiceQuestion(kWide, 0);
            q->setAnswersRevealed(revealed);
            const Drawing drawing = drawQuestion(*q, forceGrid);
            const DrawnText* star = drawing.find("*");
            ASSERT_EQ(star != nullptr, revealed == 1) << forceGrid;
            if (!star)
                continue;
            EXPECT_EQ(star->colour, kAnswerRed);
            // The label is looked up through correctIndex(), because showing the choices may have
            // moved the answer away from slot 0.
            const DrawnText& label = drawing.labels()[size_t(q->correctIndex())];
            EXPECT_EQ(label.colour, QColor(Qt::black));
            // The star ends where the label begins, on the same baseline, so it hangs in the
            // indent and does not push the label aside.
            EXPECT_EQ(star->at, QPointF(label.at.x() - textExtent("*").width(), label.at.y()));
            EXPECT_EQ(drawing.textsIn(kAnswerRed).size(), 1u);
        }
    }
}

// --- Figures under the prompt ----------------------------------------------------------------

TEST(MExpQuestionLayoutTest, FiguresTakeRoomOnlyInTheirAnswerFormat)
{
    PageFormatScope page(2, 14832);
    MShape figure("figure");
    figure.addElement(new MSimpleLineSegment(MPoint(0, 0), MPoint(1440, 720), "side"));
    const IntPoint figureSize = figure.extentSize();
    // The heights expected below come from the objects themselves: a default graph's box, a
    // measured number line and the extent of the shape.
    const int graphHeight = MGraph().boxSize().y;
    IntPoint origin;
    MDrawContext measuring;
    measuring.setZoom(0, 1);
    const int lineHeight = MLineGraph().drawNumberLine(measuring, origin, 1).height();

    enum Attachment { Graph, NumberLine, Work, WorkAlways, WorkAlwaysAndChoiceFigure, ChoiceFigure };
    struct Case
    {
        Attachment attachment;
        int format;
        int extra;
    };
    // A shown figure adds its own height and a fixed room, 240 for a number line and 140 for the
    // others. Graph, number line and work shape belong to free response, the choice figure to
    // multiple choice. The work shape crosses over only when it is always shown, and then a choice
    // figure beside it adds nothing more.
    const Case cases[] = {
        {Graph, MQuestion::kFreeResponse, graphHeight + 140},
        {Graph, MQuestion::kMultipleChoice, 0},
        {NumberLine, MQuestion::kFreeResponse, lineHeight + 240},
        {NumberLine, MQuestion::kMultipleChoice, 0},
        {Work, MQuestion::kFreeResponse, figureSize.y + 140},
        {Work, MQuestion::kMultipleChoice, 0},
        {WorkAlways, MQuestion::kMultipleChoice, figureSize.y + 140},
        {WorkAlwaysAndChoiceFigure, MQuestion::kMultipleChoice, figureSize.y + 140},
        {ChoiceFigure, MQuestion::kMultipleChoice, figureSize.y + 140},
        {ChoiceFigure, MQuestion::kFreeResponse, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "attachment " << c.attachment << " format " << c.format);
        auto plain = choiceQuestion(kShort);
        plain->setAnswerFormat(c.format);
        // A copy of the plain question has the same choices in the same positions, so the
        // difference in height is the figure's alone.
        auto q = std::make_unique<MExpQuestion>(*plain);
        switch (c.attachment) {
        case Graph:
            q->setGraph(std::make_unique<MGraph>());
            break;
        case NumberLine:
            q->setNumberLine(std::make_unique<MLineGraph>());
            break;
        case Work:
        case WorkAlways:
        case WorkAlwaysAndChoiceFigure:
            q->setWorkShape(figure);
            q->setAlwaysShowWorkShape(c.attachment == Work ? 0 : 1);
            if (c.attachment == WorkAlwaysAndChoiceFigure)
                q->setMultipleChoiceShape(std::make_unique<MShape>(figure));
            break;
        case ChoiceFigure:
            q->setMultipleChoiceShape(std::make_unique<MShape>(figure));
            break;
        }
        const IntPoint withFigure = measureQuestion(*q);
        EXPECT_EQ(withFigure.y - measureQuestion(*plain).y, c.extra);
        // Drawing lays out the same way, and draws strokes only for a shown figure.
        const Drawing drawing = drawQuestion(*q);
        EXPECT_EQ(drawing.size, withFigure);
        EXPECT_EQ(drawing.strokes.empty(), c.extra == 0);
    }
}

TEST(MExpQuestionLayoutTest, GraphAnswerShowsOnTheQuestionsGraphInRedWithoutRedText)
{
    PageFormatScope page(2, 14832);
    MGraph answer;
    answer.addFunctionCopy(graphtest::functionOf("2x+1"));
    auto q = std::make_unique<MExpQuestion>();
    q->setPrompt(textList("Graph the line."));
    // The answer is a math list that holds a graph and no text, which is the case answerHasGraph()
    // has to recognise.
    q->setChoice(0, MMathList(MMathObject(answer)), true);
    q->setGraph(std::make_unique<MGraph>());
    q->setAnswerFormat(MQuestion::kFreeResponse);
    q->setNumber(1);
    ASSERT_TRUE(q->answerHasGraph());
    EXPECT_FALSE(q->answerHasNumberLine());

    const auto redStrokes = [](const Drawing& d) {
        return std::count_if(d.strokes.begin(), d.strokes.end(), [](const DrawnStroke& s) { return s.colour == kAnswerRed; });
    };
    // The hidden drawing gives the baseline of no red strokes, so the ones counted after revealing
    // must come from the answer.
    EXPECT_EQ(redStrokes(drawQuestion(*q)), 0);
    q->setAnswersRevealed(1);
    const Drawing revealed = drawQuestion(*q);
    EXPECT_GT(redStrokes(revealed), 0);
    EXPECT_TRUE(revealed.textsIn(kAnswerRed).empty());
    // The question's own graph keeps its features.
    EXPECT_TRUE(q->graph()->functions().empty());
}

TEST(MExpQuestionLayoutTest, HiddenAnswerLeavesTheWorkShapeWhereItStandsBesideTheAnswer)
{
    PageFormatScope page(2, 14832);
    // The answer reaches further left and higher than the work.
    MShape work("work");
    work.addElement(new MSimpleLineSegment(MPoint(0, 0), MPoint(1440, 0), "base"));
    MShape answer("answer");
    answer.addElement(new MSimpleLineSegment(MPoint(-720, 0), MPoint(-720, 1000), "height"));
    // The work stays black and the answer gets another colour, because the search below tells the
    // two apart by colour alone.
    answer.setColorRecursively(0x0000FF);

    auto q = freeResponse("5", 480);
    q->setWorkShape(work);
    q->setAnswerShape(answer);
    const auto workStroke = [](const Drawing& d) -> QRectF {
        // The work has one line, so the first black stroke is its base.
        for (const DrawnStroke& s : d.strokes) {
            if (s.colour == QColor(Qt::black))
                return s.bounds;
        }
        return QRectF();
    };
    const Drawing hidden = drawQuestion(*q);
    q->setAnswersRevealed(1);
    const Drawing revealed = drawQuestion(*q);
    ASSERT_FALSE(workStroke(hidden).isNull());
    EXPECT_EQ(workStroke(hidden), workStroke(revealed));
    // The pair hangs from the shape indent below the prompt.
    const MExtent head = textExtent("3)  ") + listExtent(q->prompt());
    // The answer reaches 720 to the left of the work and 1000 above it, so the base starts 720
    // right of the indent of 100 and lies 1000 below the top of the pair, which itself hangs 140
    // under the prompt. The outer minus turns page y into the device's downward y.
    const QRectF expectedBase(kOrigin.x + 100 + 720, -(kOrigin.y - head.height() - 140 - 1000), 1440, 0);
    EXPECT_NEAR(workStroke(hidden).center().x(), expectedBase.center().x(), 1);
    EXPECT_NEAR(workStroke(hidden).center().y(), expectedBase.center().y(), 1);
    // The hidden answer still takes its room: the pair counts as 1001 high, though the work alone
    // is a flat line. The same question without shapes gives the height to compare with.
    EXPECT_EQ(hidden.size.y - measureQuestion(*freeResponse("5", 480)).y, 1001 + 140);
}

// --- Answer-key entries ----------------------------------------------------------------------

TEST(MExpQuestionLayoutTest, AnswerKeyEntryFollowsTheFormat)
{
    const char* longAnswer = "x^4 + 13x^3 - 10x^2 + 7x - 100";
    struct Case
    {
        const char* name;
        int format;
        bool numbered;
        const char* answer;
        const char* text;  // the first text drawn; null: nothing
    };
    // A numbered multiple-choice entry is one text with label and letter, while free response
    // draws the label first and the answer after it. Without a number the entry is "***", and
    // without a format it draws nothing but keeps its width of 2592.
    const Case cases[] = {
        {"multiple choice", MQuestion::kMultipleChoice, true, "5", "3)  C"},
        {"free response", MQuestion::kFreeResponse, true, longAnswer, "3)  "},
        {"unnumbered", MQuestion::kMultipleChoice, false, "5", "***"},
        {"unset", MQuestion::kFormatUnset, true, "5", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto q = choiceQuestion({"1", "2", c.answer, "4"}, 2);
        q->setNumber(3);
        // Put the answer back at slot 2 ("C").
        for (int tries = 0; tries < 1000 && q->correctIndex() != 2; ++tries)
            q->setNumChoicesShown(4);
        ASSERT_EQ(q->correctIndex(), 2);
        q->setAnswerFormat(c.format);
        // After this line q may be empty, so the rest reads the question through target.
        std::unique_ptr<MExpQuestion> target = c.numbered ? std::move(q) : withNumberedFlag(*q, false);
        const Drawing entry = drawAnswerEntry(*target);
        if (!c.text) {
            EXPECT_TRUE(entry.texts.empty());
            EXPECT_EQ(entry.size, IntPoint(2592, 0));
            continue;
        }
        ASSERT_FALSE(entry.texts.empty());
        EXPECT_EQ(entry.texts.front().text, QString(c.text));
        MExtent extent = textExtent(c.text);
        // Only this entry draws the answer itself after the label; its fraction or powers may
        // raise the extent above that of the label.
        if (c.format == MQuestion::kFreeResponse && c.numbered)
            extent += listExtent(*target->choice(2));
        EXPECT_EQ(entry.texts.front().at, QPointF(kOrigin.x, kOrigin.y - extent.ascent()));
        // An entry taller than its label's line keeps half of E clear below.
        const int clearance = extent.height() > textExtent(c.text).height() ? threeFifths() / 2 : 0;
        // Width is the entry with 360 of room, but no less than 2592. Height grows by half of E
        // only when the entry is taller than its label.
        EXPECT_EQ(entry.size, IntPoint(std::max(extent.width() + 360, 2592), extent.height() + clearance));
        for (const DrawnText& t : entry.texts)
            EXPECT_EQ(t.colour, QColor(Qt::black)) << t.text.toStdString();
    }
}

TEST(MExpQuestionLayoutTest, AnswerKeyUsesTheSpecialAnswerBesideAChoiceFigure)
{
    auto q = freeResponse("42", 480);
    q->setSpecialAnswer(textList("see the figure"));
    // Joins the texts in drawing order, since an answer may be drawn in several pieces.
    const auto entryTexts = [&] {
        QString all;
        for (const DrawnText& t : drawAnswerEntry(*q).texts)
            all += t.text;
        return all;
    };
    // The special answer is already set but not used: without a choice figure the key prints the
    // ordinary answer.
    EXPECT_EQ(entryTexts(), QStringLiteral("3)  42"));
    MShape figure("figure");
    figure.addElement(new MSimpleLineSegment(MPoint(0, 0), MPoint(100, 100), "side"));
    q->setMultipleChoiceShape(std::make_unique<MShape>(figure));
    EXPECT_EQ(entryTexts(), QStringLiteral("3)  see the figure"));
}

// --- Fitting the choices to a page -----------------------------------------------------------

TEST(MExpQuestionLayoutTest, FitChoicesToPageDropsTrailingChoicesThatOverflowThePage)
{
    // Tall choices, so that a few of them fill a small page.
    const char* tall = "(1/2)/(3/4)";
    const std::vector<const char*> choices = {"(1/2)/(3/5)", "(1/2)/(3/7)", "(1/2)/(3/8)", "(1/2)/(3/11)", tall};
    auto probe = choiceQuestion(choices);
    // What the page must hold after each choice, counted with "A)".
    std::vector<int> used;
    // The count starts with the prompt and a fixed 85 below it.
    int total = listExtent(probe->prompt()).height() + 85;
    for (int i = 0; i < 5; ++i) {
        // Each choice is counted as a row of its own, with a gap of 20 before every one but the
        // first. This is the sum for one a line, even where the layout would use a grid.
        total += (textExtent("A)") + listExtent(*probe->choice(i))).height() + (i > 0 ? kRowGap : 0);
        used.push_back(total);
    }

    struct Case
    {
        int pageHeight;
        int correct;
        bool withGraph;
        int available;
        int shown;
    };
    // A choice fits only if the running total stays below the page height, so a page of exactly
    // used[2] loses the third choice and one twip more keeps it. Choices go from the end, which is
    // why a correct answer in slot 3 also keeps slots 1 and 2.
    const Case cases[] = {
        {used[2], 0, false, 2, 2},      // the third choice reaches the page's end
        {used[2] + 1, 0, false, 3, 3},  // the third fits, the fourth does not
        {used[2], 3, false, 4, 4},      // never the correct choice
        {used[2], 4, false, 5, 5},
        {used[0], 0, false, 2, 2},      // never fewer than two
        {used[4] + 1, 0, false, 5, 5},  // everything fits
        {used[0], 0, true, 5, 5},       // a graph keeps every choice
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.pageHeight << " correct " << c.correct);
        // A page this high lets the question be built with five choices. Filling the last slot
        // already fits them to the page, and on the small page some would be gone before the test
        // starts.
        PageFormatScope page(2, 1000000);
        auto q = choiceQuestion(choices, c.correct);
        q->setNumChoicesShown(5);
        // The answer to its slot again: fitting looks at where it is.
        for (int tries = 0; tries < 1000 && q->correctIndex() != c.correct; ++tries)
            q->setNumChoicesShown(5);
        ASSERT_EQ(q->correctIndex(), c.correct);
        // Keeps the content of the answer, because its position may change when choices are
        // dropped. The end of the test compares what is in the correct slot and not which slot it
        // is.
        MMathList answer;
        q->choiceAt(c.correct, answer);
        if (c.withGraph)
            q->setGraph(std::make_unique<MGraph>());
        // The small page covers the large one from here to the end of the pass, so that only the
        // explicit call below fits to it.
        PageFormatScope small(2, c.pageHeight);
        q->fitChoicesToPage();
        EXPECT_EQ(q->numChoicesAvailable(), c.available);
        EXPECT_EQ(q->numChoicesShown(), c.shown);
        ASSERT_LT(q->correctIndex(), q->numChoicesShown());
        EXPECT_TRUE(q->choice(q->correctIndex())->equals(answer));
    }
}

TEST(MExpQuestionLayoutTest, FitChoicesToPageTrimsTheSpaceAfterAMultipleChoiceQuestion)
{
    auto probe = choiceQuestion(kShort);
    // The same sum as in the test before, here for the four short choices.
    int used = listExtent(probe->prompt()).height() + 85;
    for (int i = 0; i < 4; ++i)
        used += (textExtent("A)") + listExtent(*probe->choice(i))).height() + (i > 0 ? kRowGap : 0);

    struct Case
    {
        int format;
        int pageHeight;
        int spaceAfter;
    };
    // The space after is cut to what the page has left, 100 in the first case. It is not cut when
    // 480 fits exactly, not stretched when 5000 is left, and not touched for free response.
    const Case cases[] = {{MQuestion::kMultipleChoice, used + 100, 100},
                          {MQuestion::kMultipleChoice, used + 480, 480},
                          {MQuestion::kMultipleChoice, used + 5000, 480},
                          {MQuestion::kFreeResponse, used + 100, 480}};
    for (const Case& c : cases) {
        PageFormatScope page(2, c.pageHeight);
        auto q = choiceQuestion(kShort);
        q->setAnswerFormat(c.format);
        q->fitChoicesToPage();
        EXPECT_EQ(q->spaceAfter(), c.spaceAfter) << c.pageHeight - used << " format " << c.format;
        // Trimming the space is enough in these cases, so no choice is dropped.
        EXPECT_EQ(q->numChoicesAvailable(), 4);
    }
}

TEST(MExpQuestionLayoutTest, FillingTheLastSlotFitsTheChoicesToThePage)
{
    PageFormatScope page(2, 1500);
    MExpQuestion q;
    q.setPrompt(textList("Pick one."));
    const char* choices[] = {"(1/2)/(3/5)", "(1/2)/(3/7)", "(1/2)/(3/8)", "(1/2)/(3/11)", "(1/2)/(3/13)"};
    for (int i = 0; i < 4; ++i)
        q.setChoice(i, expressionList(choices[i]), i == 0);
    // Four filled slots leave the number available at 5: nothing is fitted until the last slot is
    // filled.
    EXPECT_EQ(q.numChoicesAvailable(), 5);
    // This call alone triggers the fitting. The page of 1500 is too low for five such fractions,
    // and two choices are the least that may remain.
    q.setChoice(4, expressionList(choices[4]), false);
    EXPECT_LT(q.numChoicesAvailable(), 5);
    EXPECT_GE(q.numChoicesAvailable(), 2);
}

// --- Painted bounds --------------------------------------------------------------------------

TEST(MExpQuestionLayoutTest, PaintedBoundsCoverTheInkAndReachTheMeasuredHeight)
{
    PageFormatScope page(2, 14832);
    auto q = choiceQuestion(kWide);
    const IntPoint measured = measureQuestion(*q);
    for (double zoom : {100.0, 200.0}) {
        SCOPED_TRACE(zoom);
        const QRect bounds = q->paintedBounds(zoom, false);
        // Here the zoom is a percentage: 100 gives 96 / 1440, or one pixel for 15 twips, and 200
        // gives two.
        const double pixelsPerTwip = zoom / 100 * 96 / 1440;
        // The number label starts at the origin; the choices' ink ends well
        // inside the measured width (it keeps room on the right).
        EXPECT_LE(std::abs(bounds.left()), 2);
        EXPECT_GE(bounds.top(), 0);
        // The ink starts a little below the top of the block, within 216 twips, which is 14.4
        // pixels at 100 and 28.8 at 200.
        EXPECT_LT(bounds.top(), 216 * pixelsPerTwip);
        // The choices stand one a line, so the ink ends with a single entry after the indent, and
        // the first is as good as the others.
        const int inkRight = int((kChoiceIndent + textExtent("A)  ").width() + listExtent(*q->choice(0)).width())
                                 * pixelsPerTwip);
        EXPECT_NEAR(bounds.right(), inkRight, 3);
        // The bounds go down to the measured height and not just to the last ink, so they include
        // the space after. Top plus height is used because QRect::bottom() is one less than that.
        EXPECT_EQ(bounds.top() + bounds.height(), int(std::lround(measured.y * pixelsPerTwip)));
    }
    // A forced grid is wider and lower than the stacked choices.
    const QRect stacked = q->paintedBounds(100, false);
    const QRect grid = q->paintedBounds(100, true);
    EXPECT_GT(grid.width(), stacked.width());
    EXPECT_LT(grid.height(), stacked.height());
}

TEST(MExpQuestionLayoutTest, PaintedBoundsReachTheRedAnswerBesideThePrompt)
{
    // One column: the answer fits beside the prompt.
    PageFormatScope page(1, 14832);
    // With no space after there is no room below the prompt, so the answer has to go beside it.
    auto q = freeResponse("x^4 + 13x^3 - 10x^2 + 7x - 100", 0);
    const int hidden = q->paintedBounds(100, false).right();
    q->setAnswersRevealed(1);
    const QRect revealed = q->paintedBounds(100, false);
    const MExtent head = textExtent("3)  ") + listExtent(q->prompt());
    // The answer begins one E after the prompt, as in the test of the red answer, and its own
    // width carries the bounds further right.
    const int answerRight = head.width() + threeFifths() + listExtent(*q->choice(0)).width();
    EXPECT_LT(hidden, revealed.right());
    EXPECT_NEAR(revealed.right(), answerRight * 96 / 1440, 3);
}

// --- A shown answer inside the measured block -------------------------------------------------

// Where ink falls when a question is drawn at the origin, in twips from its
// top-left corner, y growing downwards.
struct InkBox
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// Two device pixels per 15 twips, and room around the block for ink that
// runs out of it.
constexpr double kInkZoom = 2;
constexpr double kInkPixelsPerTwip = kInkZoom * 96 / 1440;
constexpr int kInkMargin = 300;
// Two device pixels, which is 15 twips at this zoom, to allow for rounding and soft edges.
constexpr double kInkTolerance = 2 / kInkPixelsPerTwip;

InkBox inkOf(MExpQuestion& q, const IntPoint& measured)
{
    // The image is twice as wide as the block and has 300 pixels of margin on each side, so ink
    // that overruns is still caught and measured. A block of 4320 by this rule gets 1152 + 600 =
    // 1752 pixels.
    QImage image(int(2 * measured.x * kInkPixelsPerTwip) + 2 * kInkMargin,
                 int(measured.y * kInkPixelsPerTwip) + 2 * kInkMargin, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        MDrawContext context(&image);
        context.setZoom(0, kInkZoom);
        IntPoint origin(kInkMargin, kInkMargin);
        // Turns the pixel at the margins' corner into page coordinates, so the block's top-left
        // corner lands there and the margin can be taken off again below.
        context.deviceToLogical(origin);
        q.drawQuestion(context, origin, false, true, false);
    }
    int top = 0, bottom = 0, left = 0, right = 0;
    // The four results are the blank widths along the edges, so right and bottom count inwards
    // from the far sides and are subtracted from the image size below.
    imageContentMargins(image, top, bottom, left, right, QColor(Qt::white).rgba());
    const auto twips = [](int pixels) { return (pixels - kInkMargin) / kInkPixelsPerTwip; };
    return InkBox{twips(left), twips(top), twips(image.width() - right), twips(image.height() - bottom)};
}

const char* const kLongAnswer = "x^4 + 13x^3 - 10x^2 + 7x - 100";
const char* const kLongerAnswer =
    "x^12 + 2x^11 + 3x^10 + 4x^9 + 5x^8 + 6x^7 + 7x^6 + 8x^5 + 9x^4 + 10x^3 + 11x^2 + 12x + 13";
const char* const kRaisedAnswer = "3e^(2pi/3)";
const char* const kTallAnswer = "(x^4 + 13x^3 - 10x^2 + 7x - 100)/(x^2 + 1)";

struct ShownAnswerCase
{
    const char* name;
    const char* answer;
    int spaceAfter;  // 0 as "fit to shortest" leaves it
    int columns;
    // Whether the answer is expected on the prompt's line or below it.
    bool beside;
    // The answer reaches lower than the prompt's line and must keep clear
    // of what follows the block.
    bool keepsClear;
};

void PrintTo(const ShownAnswerCase& c, std::ostream* out)
{
    *out << c.name;
}

class ShownAnswer : public ::testing::TestWithParam<ShownAnswerCase>
{
};

TEST_P(ShownAnswer, EveryInkOfTheQuestionStaysInsideItsMeasuredBlock)
{
    const ShownAnswerCase& c = GetParam();
    PageFormatScope page(c.columns, 14832);
    auto q = freeResponse(c.answer, c.spaceAfter);
    q->setAnswersRevealed(1);
    // Measured before drawing, so that both the recorded drawing and the image are held against a
    // size that was worked out without ink.
    const IntPoint measured = measureQuestion(*q);
    const Drawing drawing = drawQuestion(*q);
    EXPECT_EQ(drawing.size, measured);

    const InkBox ink = inkOf(*q, measured);
    EXPECT_GE(ink.left, -kInkTolerance);
    EXPECT_GE(ink.top, -kInkTolerance);
    EXPECT_LE(ink.right, measured.x + kInkTolerance);
    EXPECT_LE(ink.bottom, measured.y + kInkTolerance);
    if (c.keepsClear) {
        // Such an answer must leave half of E free at the bottom, or it would touch the question
        // that follows.
        EXPECT_LE(ink.bottom, measured.y - threeFifths() / 2 + kInkTolerance);
    }
    // The least width is the question's column: the answer keeps clear of
    // the next column's question by the room on the right.
    const int column = c.columns == 1 ? 10080 : 4320;
    // Applies when the question has the least width, where ink must end by 3744 or 9504. A
    // question that is wider than that has passed its column anyway and is only held to its own
    // measured width.
    if (measured.x == column) {
        EXPECT_LE(ink.right, column - 576 + kInkTolerance);
    }

    // Beside: after the prompt; below: under it, from the indent on.
    const std::vector<DrawnText> red = drawing.textsIn(kAnswerRed);
    const DrawnText* label = drawing.find(QStringLiteral("3)  "));
    ASSERT_FALSE(red.empty());
    ASSERT_NE(label, nullptr);
    const MExtent head = textExtent("3)  ") + listExtent(q->prompt());
    if (c.beside) {
        EXPECT_GE(red.front().at.x(), kOrigin.x + head.width());
    } else {
        // Lower on the page means a smaller y. The second check makes sure that the answer starts
        // back under the prompt and not after its end.
        EXPECT_LT(red.front().at.y(), label->at.y());
        EXPECT_LT(red.front().at.x(), kOrigin.x + head.width());
    }
}

// Pairs of cases show what decides the place. The long answer stands beside the prompt on a
// one-column page and below it on a two-column page, the longer one is too wide for either, and
// "42" moves from beside to below once there is a space after of 480.
INSTANTIATE_TEST_SUITE_P(
    MExpQuestionLayoutTest, ShownAnswer,
    ::testing::Values(ShownAnswerCase{"ShortBesideTwoColumns", "42", 0, 2, true, false},
                      ShownAnswerCase{"LongBelowTwoColumns", kLongAnswer, 0, 2, false, true},
                      ShownAnswerCase{"LongBesideOneColumn", kLongAnswer, 0, 1, true, false},
                      ShownAnswerCase{"LongerBelowOneColumn", kLongerAnswer, 0, 1, false, true},
                      ShownAnswerCase{"RaisedBesideTwoColumns", kRaisedAnswer, 0, 2, true, false},
                      ShownAnswerCase{"TallBelowTwoColumns", kTallAnswer, 0, 2, false, true},
                      ShownAnswerCase{"TallBesideOneColumn", kTallAnswer, 0, 1, true, true},
                      ShownAnswerCase{"TallJustFillingItsSpace", kTallAnswer, 560, 2, false, true},
                      ShownAnswerCase{"ShortInTheAnswerSpace", "42", 480, 2, false, true},
                      ShownAnswerCase{"LongerInTheAnswerSpaceTwoColumns", kLongerAnswer, 2000, 2, false, true}),
    [](const ::testing::TestParamInfo<ShownAnswerCase>& info) { return std::string(info.param.name); });

// A text answer of a question with a figure under its prompt goes below
// the figure, inside the block, even with no space after.
TEST(MExpQuestionLayoutTest, ShownAnswerUnderAFigureStandsBelowIt)
{
    PageFormatScope page(2, 14832);
    auto q = freeResponse(kLongAnswer, 0);
    q->setNumberLine(std::make_unique<MLineGraph>());
    q->setAnswersRevealed(1);
    const IntPoint measured = measureQuestion(*q);
    const Drawing drawing = drawQuestion(*q);
    ASSERT_FALSE(drawing.strokes.empty());
    // The origin lies at page y -2000, so device y starts at 2000 and 0 is less than the bottom of
    // each stroke.
    double figureBottom = 0;
    for (const DrawnStroke& stroke : drawing.strokes)
        figureBottom = std::max(figureBottom, stroke.bounds.bottom());
    const std::vector<DrawnText> red = drawing.textsIn(kAnswerRed);
    ASSERT_FALSE(red.empty());
    // Device y grows downwards, page y upwards.
    EXPECT_LT(red.front().at.y(), -figureBottom);

    const InkBox ink = inkOf(*q, measured);
    EXPECT_GE(ink.left, -kInkTolerance);
    EXPECT_GE(ink.top, -kInkTolerance);
    EXPECT_LE(ink.right, measured.x + kInkTolerance);
    EXPECT_LE(ink.bottom, measured.y + kInkTolerance);
}

TEST(MExpQuestionLayoutTest, ShowingOrHidingTheAnswerMeasuresAgain)
{
    PageFormatScope page(2, 14832);
    auto q = freeResponse(kTallAnswer, 0);
    const IntPoint hidden = measureQuestion(*q);
    // No resetLayout() here: changing the shown state has to clear the cached size itself, or the
    // next measurement would return the old height.
    q->setAnswersRevealed(1);
    const IntPoint shown = measureQuestion(*q);
    EXPECT_GT(shown.y, hidden.y);
    q->setAnswersRevealed(0);
    // Hiding the answer again must give back exactly the first size, so nothing of the shown
    // layout may stay behind.
    EXPECT_EQ(measureQuestion(*q), hidden);
}

// --- The page format question layout reads --------------------------------------------------

TEST(MAssignmentPageFormatTest, NewAssignmentTakesThePreferencesPaperAndMargins)
{
    PreferencesGuard guard;
    struct Case
    {
        int paper;
        int orientation;
        IntRect margins;
        int printableHeight;
    };
    // The margins are left, top, right and bottom, and only top and bottom count for the height:
    // 576 + 432 = 1008 in the first case. Landscape A4 uses its short side, 11906, as the height.
    const Case cases[] = {
        {MPreferences::kPaperLetter, MPreferences::kPortrait, IntRect(972, 576, 720, 432), 15840 - 1008},
        {MPreferences::kPaperLegal, MPreferences::kPortrait, IntRect(720, 720, 720, 720), 20160 - 1440},
        {MPreferences::kPaperA4, MPreferences::kLandscape, IntRect(720, 300, 720, 200), 11906 - 500},
    };
    for (const Case& c : cases) {
        livePreferencesForTesting().defaultPageSize = c.paper;
        livePreferencesForTesting().defaultPageOrientation = c.orientation;
        livePreferencesForTesting().margins = c.margins;
        // With nothing published the format is that of a new assignment, which has two columns.
        EXPECT_EQ(assignmentPageFormat(), (MAssignmentPageFormat{2, c.printableHeight})) << c.paper;
        {
            // A published format takes the place of the preferences for as long as the scope
            // lives; the check after the block shows that they count again afterwards.
            PageFormatScope published(1, 5000);
            EXPECT_EQ(assignmentPageFormat(), (MAssignmentPageFormat{1, 5000}));
        }
        EXPECT_EQ(assignmentPageFormat().printableHeight, c.printableHeight);
    }
}

} // namespace
} // namespace questiontest
