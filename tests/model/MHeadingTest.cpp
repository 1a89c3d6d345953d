/*
 * Checks a page heading end to end: how its fields are stored and compared, what text its
 * right-hand lines hold, and where its lines land on the page. Many tests start from
 * fullHeading(), change a few fields, and compare the result with expected text, another heading
 * or a measured size. Records go through serialize(), written by recordOf() or built by hand with
 * RecordBytes. Layout goes through drawInRect(), reached either by measured() for the size alone
 * or by drawnLines(), which records each piece of text and rebuilds its box.
 */
#include "model/MHeading.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "model/QuestionDrawingSupport.h"
#include "model/ModelTestSupport.h"
#include "support/RandomTestSupport.h"

#include <QBuffer>
#include <QImage>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A Letter page with one-inch margins, in page coordinates.
constexpr IntRect kPrintable(1440, -1440, 12240 - 1440, 1440 - 15840);

// Every label is filled and every flag is on, so a test can switch off one thing and see only that
// effect. The values are relied on elsewhere: the version appears as "ID: 4" in the expected
// lines, and the placement test looks for "Logarithms" and measures "Unit 3".
MHeading fullHeading()
{
    MHeading heading;
    heading.m_subtitle = "Unit 3";
    heading.m_title = "Logarithms";
    heading.m_nameLabel = "Name";
    heading.m_dateLabel = "Date";
    heading.m_periodLabel = "Period";
    heading.m_additionalLabel = "Score";
    heading.m_version = 4;
    heading.m_includeName = true;
    heading.m_includeDate = true;
    heading.m_includePeriod = true;
    heading.m_includeAdditional = true;
    heading.m_includeVersion = true;
    return heading;
}

MExtent measured(MHeading& heading)
{
    MDrawContext context;
    context.setZoom(0, 1.0);
    MExtent extent;
    heading.drawInRect(extent, context, kPrintable, true);
    return extent;
}

// The archive writes through a pointer to the local array, so it is closed before the array is
// handed back.
QByteArray recordOf(MHeading& heading)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::Store);
    heading.serialize(ar);
    ar.close();
    return bytes;
}

} // namespace

TEST(MHeadingTest, RecordRoundTripsEveryField)
{
    MHeading heading = fullHeading();
    // One flag differs from the rest, so a loader that set them all alike would be caught.
    heading.m_includeDate = false;
    // The literal is split because a hex escape takes in every hex digit that follows, and the "b"
    // of "bung" is one. The two bytes are a single non-ASCII letter in UTF-8.
    heading.m_title = "\xC3\x9C" "bung";
    const std::unique_ptr<MHeading> loaded = loadRecord<MHeading>(recordOf(heading));
    EXPECT_TRUE(*loaded == heading);
    // These fields are also checked one by one, so the test does not rest on operator== alone.
    EXPECT_EQ(loaded->m_title, heading.m_title);
    EXPECT_FALSE(loaded->m_includeDate);
    EXPECT_EQ(loaded->m_version, 4);
}

TEST(MHeadingTest, AbsentKeysKeepTheirFieldsAndNewerSchemasAreRefused)
{
    // A record is a schema number followed by a keyed list, here with a single entry. It is loaded
    // over a full heading, so any field other than the title that changes was touched without a
    // key.
    const QByteArray onlyTitle = RecordBytes().int32(1).keyedListHeader(1).keyedString("Title", "Quiz").bytes();
    QByteArray copy = onlyTitle;
    MHeading heading = fullHeading();
    CArchive ar(&copy, CArchive::Load);
    heading.serialize(ar);
    MHeading expected = fullHeading();
    expected.m_title = "Quiz";
    EXPECT_TRUE(heading == expected);

    // The list is empty, which leaves the schema number 2 as the only reason to refuse the record.
    QByteArray newer = RecordBytes().int32(2).keyedListHeader(0).bytes();
    CArchive newerArchive(&newer, CArchive::Load);
    MHeading refused;
    EXPECT_THROW(refused.serialize(newerArchive), MLoadingFutureVersionException);
}

TEST(MHeadingTest, EqualityCoversEveryFieldAndComparesFlagsAsBooleans)
{
    // Each entry gives one field a value that differs from fullHeading(). A field added to the
    // heading needs its own entry here and a value there, or equality could ignore it unnoticed.
    const std::function<void(MHeading&)> changes[] = {
        [](MHeading& h) { h.m_subtitle = "x"; },       [](MHeading& h) { h.m_title = "x"; },
        [](MHeading& h) { h.m_nameLabel = "x"; },      [](MHeading& h) { h.m_dateLabel = "x"; },
        [](MHeading& h) { h.m_periodLabel = "x"; },    [](MHeading& h) { h.m_additionalLabel = "x"; },
        [](MHeading& h) { h.m_version = 5; },          [](MHeading& h) { h.m_includeName = false; },
        [](MHeading& h) { h.m_includeDate = false; },  [](MHeading& h) { h.m_includePeriod = false; },
        [](MHeading& h) { h.m_includeAdditional = false; }, [](MHeading& h) { h.m_includeVersion = false; },
    };
    const MHeading base = fullHeading();
    for (size_t i = 0; i < std::size(changes); ++i) {
        MHeading changed = base;
        changes[i](changed);
        EXPECT_TRUE(changed != base) << "change " << i;
    }
    // An unchanged copy must still be equal, which rules out a comparison that reports a
    // difference every time.
    EXPECT_TRUE(MHeading(base) == base);
}

TEST(MHeadingTest, RightHandLines)
{
    struct Case
    {
        std::function<void(MHeading&)> setUp;
        const char* nameLine;
        const char* dateLine;
    };
    // Parts that remain are joined by two spaces, and a part left out takes its separator with it.
    // With date, additional and version off, the name line loses "  ID: 4" and the date line
    // shrinks to "Period____".
    const Case cases[] = {
        {[](MHeading&) {}, "Name___________________________________  ID: 4",
         "Date________________  Period____  Score______"},
        {[](MHeading& h) { h.m_includeName = false; }, "ID: 4", "Date________________  Period____  Score______"},
        {[](MHeading& h) {
             h.m_includeDate = false;
             h.m_includeAdditional = false;
             h.m_includeVersion = false;
         },
         "Name___________________________________", "Period____"},
        // A label holding a copyright notice is left out with its rule.
        {[](MHeading& h) {
             h.m_nameLabel = "(c) 2019";
             // Mixed case and a hyphen do not hide the word. The version is not a label, so "ID:
             // 4" stays although the name part is gone.
             h.m_dateLabel = "Copy-right";
         },
         "ID: 4", "Period____  Score______"},
        {[](MHeading& h) {
             h.m_includeName = h.m_includeVersion = false;
             h.m_includeDate = h.m_includePeriod = h.m_includeAdditional = false;
         },
         "", ""},
    };
    for (const Case& c : cases) {
        MHeading heading = fullHeading();
        c.setUp(heading);
        EXPECT_EQ(heading.nameLineText(), QString::fromLatin1(c.nameLine));
        EXPECT_EQ(heading.dateLineText(), QString::fromLatin1(c.dateLine));
    }
}

TEST(MHeadingTest, EmptyHeadingTakesOnlyTheGapAndCopyrightLinesTakeNoSpace)
{
    MHeading empty;
    const MExtent emptyExtent = measured(empty);
    EXPECT_EQ(emptyExtent.height(), MHeading::kBottomGap);
    EXPECT_EQ(emptyExtent.width(), 0);

    MHeading subtitleOnly;
    subtitleOnly.m_subtitle = "Chapter 2";
    const MExtent alone = measured(subtitleOnly);
    EXPECT_GT(alone.height(), MHeading::kBottomGap);

    // The spellings vary case, hyphens, spacing, the sign itself, brackets, a "C" set against a
    // year, and a misspelling.
    const char* const notices[] = {"Copyright 2015", "COPY-RIGHT", "c o p y r i g h t", "\xC2\xA9 Smith", "(C) Smith",
                                   "[c]", "C2015 Smith", "2015C", "Copywrite"};
    for (const char* notice : notices) {
        MHeading withTitle = subtitleOnly;
        withTitle.m_title = notice;
        // Whole extents are compared, so a notice may add neither height nor width.
        EXPECT_EQ(measured(withTitle), alone) << notice;
    }
    MHeading titled = subtitleOnly;
    titled.m_title = "Quiz";
    // An ordinary title does add height, which shows that the equal extents above come from the
    // notice and not from titles being ignored.
    EXPECT_GT(measured(titled).height(), alone.height());
}

TEST(MHeadingTest, RightHandLinesEndAtTheRightMargin)
{
    MHeading heading;
    heading.m_includeVersion = true;
    heading.m_version = 3;
    const MExtent extent = measured(heading);
    // The text itself is short, yet the width is the full 10800 - 1440 = 9360, because the extent
    // runs from the left margin to the end of the right-aligned line.
    EXPECT_EQ(extent.width(), kPrintable.right - kPrintable.left);
}

// The maker's notice is drawn with random decoy letters between its
// characters: a drawing that makes no draws has no notice.
TEST(MHeadingTest, OnlyPdfOutputCarriesTheMakersNotice)
{
    // An empty heading and a full one are both tried, so the notice may not depend on the
    // heading's own text. The elements of a braced list are const, hence the copy.
    for (const MHeading& heading : {MHeading(), fullHeading()}) {
        MHeading copy = heading;
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        const uint64_t onImage = drawsMadeBy([&] {
            MDrawContext context(&image);
            context.setZoom(0, 0.1);
            MExtent extent;
            copy.drawInRect(extent, context, kPrintable, false);
        });
        EXPECT_EQ(onImage, 0u);

        // The buffer is declared before the writer and so outlives it; the context in the lambda
        // is gone before either.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        const uint64_t onPdf = drawsMadeBy([&] {
            MDrawContext context(&writer);
            context.setZoom(0, 1.0);
            MExtent extent;
            copy.drawInRect(extent, context, kPrintable, false);
        });
        // A lower bound is enough: it shows that decoys were drawn without tying the test to the
        // notice's exact length.
        EXPECT_GT(onPdf, 10u);
    }
}

TEST(MHeadingTest, StoredVersionBelowOneLoadsAsOne)
{
    // stored "Version" -> loaded; the dialog's range starts at 1, so a
    // lower value would be shown as 1 but saved unchanged.
    const std::pair<int32_t, int32_t> rows[] = {{-7, 1}, {0, 1}, {1, 1}, {2, 2}, {150, 150}};
    // Only the lower end is raised: -7 and 0 become 1, while 150 passes through.
    for (const auto& [stored, expected] : rows) {
        const QByteArray bytes = RecordBytes().int32(1).keyedListHeader(1).keyedInt("Version", stored).bytes();
        const std::unique_ptr<MHeading> loaded = loadRecord<MHeading>(bytes);
        EXPECT_EQ(loaded->m_version, expected) << "stored " << stored;
    }
    // A record without the key must not keep the default 0: it would be
    // saved as 0 and open again as 1.
    const QByteArray withoutVersion = RecordBytes().int32(1).keyedListHeader(0).bytes();
    // The missing key leaves the new heading at 0, which is then raised to 1. In the absent-keys
    // test above the field already held 4, so it stayed.
    EXPECT_EQ(loadRecord<MHeading>(withoutVersion)->m_version, 1);
}

namespace {

// A drawn line of the heading: its text and the box its extent takes, in
// page twips (y up).
struct DrawnLine
{
    QString text;
    // x from the left end, y from the bottom of the descent (QRectF's
    // top()) up to the top of the ascent (its bottom()).
    QRectF box;
    bool right;  // a right-hand line
};

// Draws the heading for real on a recording device, then measures each recorded text again to
// rebuild its box. The inner block ends the drawing context before the recorded texts are read.
std::vector<DrawnLine> drawnLines(MHeading& heading, MExtent& extent)
{
    questiontest::RecordingDevice device;
    {
        MDrawContext context(&device);
        context.setZoom(0, 1.0);
        heading.drawInRect(extent, context, kPrintable, false);
    }
    MDrawContext measuring;
    measuring.setZoom(0, 1.0);
    const QString subtitle = heading.m_subtitle.toQString();
    std::vector<DrawnLine> lines;
    for (const questiontest::DrawnText& drawn : device.texts()) {
        // Lines are told apart by their text alone. A wrapped subtitle arrives in pieces, so any
        // text found inside the subtitle counts as part of it. Test data must therefore avoid a
        // title line that also occurs in the subtitle, or it would be measured in the wrong font.
        const bool right = drawn.text == heading.nameLineText() || drawn.text == heading.dateLineText();
        const bool small = right || subtitle.contains(drawn.text);
        const MExtent e = measuring.measureText(small ? cachedTimesFont() : largeTimesFont(), drawn.text);
        // The recorded point is on the baseline, so the descent is taken off to reach the foot.
        // With a baseline at -1700, a descent of 40 and a height of 200, the box runs from -1740
        // up to -1540.
        lines.push_back({drawn.text, QRectF(drawn.at.x(), drawn.at.y() - e.descent(), e.width(), e.height()), right});
    }
    return lines;
}

// The comparisons are strict, so boxes that merely share an edge do not overlap. Stacked lines may
// touch: one ending at -1540 and the next starting there are clear of each other.
bool overlap(const QRectF& a, const QRectF& b)
{
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

struct TitleCase
{
    const char* name;
    const char* subtitle;
    const char* title;
    const char* nameLabel;
    // Number of lines expected in the title alone; subtitle and right-hand lines are not counted.
    int titleLines;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of TitleCase. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const TitleCase& c, std::ostream* out)
{
    *out << c.name;
}

class HeadingTitle : public ::testing::TestWithParam<TitleCase>
{
};

} // namespace

// A long title (or subtitle) wraps beside the name and date lines in its
// own size: no line of the heading runs into another, every line stays on
// the page and inside the heading's measured height, and no word is lost.
TEST_P(HeadingTitle, LinesKeepClearOfEachOther)
{
    const TitleCase& c = GetParam();
    MHeading heading = fullHeading();
    heading.m_subtitle = c.subtitle;
    heading.m_title = c.title;
    heading.m_nameLabel = c.nameLabel;
    MExtent extent;
    const std::vector<DrawnLine> lines = drawnLines(heading, extent);
    // Drawing and measuring must agree, since the checks below use the drawn extent as the
    // heading's height.
    EXPECT_EQ(extent, measured(heading));

    // The title's lines joined, spaces left out: a word broken between its
    // letters joins up again.
    QString title;
    int titleLines = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const DrawnLine& line = lines[i];
        SCOPED_TRACE(line.text.toStdString());
        EXPECT_GE(line.box.left(), kPrintable.left);
        EXPECT_LE(line.box.right(), kPrintable.right);
        // With y growing upwards, the box's bottom() is its upper edge. It may not rise above
        // -1440, and for a heading 1000 high the lower edge may not fall below -2440.
        EXPECT_LE(line.box.bottom(), kPrintable.top);
        EXPECT_GE(line.box.top(), kPrintable.top - extent.height());
        // Looking only at earlier lines tests each pair once.
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(overlap(line.box, lines[j].box)) << "and " << lines[j].text.toStdString();
        if (!line.right && !QString::fromUtf8(c.subtitle).contains(line.text)) {
            title += line.text;
            ++titleLines;
        }
    }
    EXPECT_EQ(titleLines, c.titleLines);
    // Spaces are removed on both sides because one at a line break need not be drawn. What is left
    // must match letter for letter and in order.
    EXPECT_EQ(QString(title).remove(QLatin1Char(' ')), QString::fromUtf8(c.title).remove(QLatin1Char(' ')));
}

// The cases vary what competes for room: the title's length, a word with no space to break at, a
// long subtitle, and a long name label that widens the right-hand line. The line counts depend on
// the fonts' widths and on kPrintable, so changing either can change them. The first string
// becomes part of the test's name and must be unique, without spaces.
INSTANTIATE_TEST_SUITE_P(
    MHeadingTest, HeadingTitle,
    ::testing::Values(
        TitleCase{"Short", "Unit 3", "Quiz", "Name", 1},
        TitleCase{"Medium", "Unit 3", "Logarithms and Exponents", "Name", 1},
        TitleCase{"Long", "Unit 3", "Chapter Nine Review: Sequences, Series and Mathematical Induction", "Name", 2},
        TitleCase{"VeryLong", "",
                  "Chapter Nine Review: Arithmetic and Geometric Sequences, Series, Sigma Notation, Mathematical "
                  "Induction, the Binomial Theorem and Power Series",
                  "Name", 5},
        TitleCase{"OneLongWord", "", "Supercalifragilisticexpialidociousnesses", "Name", 2},
        TitleCase{"LongSubtitle", "Unit 3, second semester, Mr. Jones, Room 204, Tuesdays and Thursdays", "Quiz",
                  "Name", 1},
        TitleCase{"LongNameLabel", "Unit 3", "Logarithms and Exponents", "Student's full name", 1}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

// A title that fits keeps its place: at the top left, or under a subtitle
// with its foot three subtitle lines below the top, level with the date
// line's.
TEST(MHeadingTest, ShortTitleStandsWhereItAlwaysStood)
{
    for (const bool withSubtitle : {false, true}) {
        MHeading heading = fullHeading();
        if (!withSubtitle)
            heading.m_subtitle = "";
        MExtent extent;
        const std::vector<DrawnLine> lines = drawnLines(heading, extent);
        const auto found =
            std::find_if(lines.begin(), lines.end(), [](const DrawnLine& l) { return l.text == "Logarithms"; });
        // The search matches the whole word, so it also fails if the title was broken. Stopping
        // here keeps the end iterator from being dereferenced below.
        ASSERT_NE(found, lines.end());
        MDrawContext context;
        context.setZoom(0, 1.0);
        const MExtent title = context.measureText(largeTimesFont(), QStringLiteral("Logarithms"));
        const MExtent subtitle = context.measureText(cachedTimesFont(), QStringLiteral("Unit 3"));
        // Under a subtitle 230 high, the foot belongs at -1440 - 3 * 230 = -2130, and adding the
        // descent gives the baseline. Without a subtitle, the top of the ascent touches the
        // margin.
        const double baseline = withSubtitle ? kPrintable.top - 3 * subtitle.height() + title.descent()
                                             : kPrintable.top - title.ascent();
        // Adding the descent undoes the subtraction made in drawnLines() and gives back the
        // baseline.
        EXPECT_EQ(found->box.top() + title.descent(), baseline) << withSubtitle;
        EXPECT_EQ(found->box.left(), kPrintable.left);
    }
}
