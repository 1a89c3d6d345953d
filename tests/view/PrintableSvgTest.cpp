/*
 * Checks how a printable becomes an SVG document: the bounds of its ink, the padded frame, font
 * names, text, export on worker threads and saving to a file. Three stub printables supply ink
 * that is known in advance; other cases use expressions and marked-up text. A test passes a
 * printable to the export functions and compares the returned rectangle, the parsed XML, rendered
 * pixels or raw bytes. The fixture sets up the attribute table before the first test, so it is
 * ready when pool threads start. Printables draw in logical units with y up, while documents use
 * SVG units with y down.
 */
#include "view/PrintableSvg.h"

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MDrawContext.h"
#include "math/values/MPrintable.h"
#include "platform/FontSetup.h"
#include "view/PrintableSvgFile.h"
#include "support/FileSizeLimit.h"
#include "view/svg/SvgAttributeTable.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Comes to 15, as the cases below show: a box 1500 logical units wide is 100 SVG units wide.
constexpr int kUnitsPerPixel = MDrawContext::kLogicalUnitsPerInch / kSvgDpi;

// Measures as `extent` and paints the rectangle `ink` (logical units
// relative to the baseline's left end, y up: left, bottom, right, top);
// without ink it paints nothing.
class InkPrintable : public MPrintable
{
public:
    InkPrintable(MExtent extent, IntRect ink, bool drawsInk = true)
        : m_extent(extent), m_ink(ink), m_drawsInk(drawsInk)
    {
    }

    // Reports the extent on measuring and painting calls alike; the painter is used and the
    // position moved on only when measureOnly is zero.
    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override
    {
        extent = m_extent;
        if (!measureOnly) {
            if (m_drawsInk) {
                // With y up, the field named top holds the lower edge, so bottom - top is a
                // positive height: for ink (0, -300, 1500, 600) it is 600 - (-300) = 900.
                context.painter()->fillRect(QRect(position.x + m_ink.left, position.y + m_ink.top,
                                                  m_ink.right - m_ink.left, m_ink.bottom - m_ink.top),
                                            Qt::black);
            }
            position.x += m_extent.width();
        }
        return extent;
    }

private:
    MExtent m_extent;
    IntRect m_ink;
    bool m_drawsInk;
};

// Fills whatever device it is given, however much room it gets.
class FloodPrintable : public MPrintable
{
public:
    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override
    {
        // Ten by ten pixels with nothing below the baseline; the 10s in the bounds expected of the
        // flood come from here.
        extent = MExtent(150, 150, 0);
        if (!measureOnly) {
            MDrawStateGuard guard(context);
            // Without the reset the rectangle would follow the caller's scale and offset. In
            // device coordinates it covers the raster on all sides, and what falls outside is
            // clipped.
            context.painter()->resetTransform();
            context.painter()->fillRect(QRect(-100000, -100000, 200000, 200000), Qt::black);
        }
        (void)position;
        return extent;
    }
};

// Paints its text straight onto the painter, past the drawing context's
// text primitive, as any printable may.
class PainterTextPrintable : public MPrintable
{
public:
    explicit PainterTextPrintable(QString text) : m_text(std::move(text)) {}

    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override
    {
        extent = MExtent(px(60), px(20), px(5));
        if (!measureOnly) {
            MDrawStateGuard guard(context);
            QFont font(QStringLiteral("Liberation Serif"));
            font.setPixelSize(px(16));
            context.painter()->setFont(font);
            // The context's y axis points up, which would draw the glyphs upside down. Once the
            // painter is flipped, y must be negated too, so that the baseline stays at position.y.
            context.painter()->scale(1, -1);
            context.painter()->drawText(QPointF(position.x, -position.y), m_text);
            position.x += extent.width();
        }
        return extent;
    }

private:
    static constexpr int px(int pixels) { return pixels * MDrawContext::kLogicalUnitsPerInch / kSvgDpi; }
    QString m_text;
};

std::unique_ptr<MPrintable> questionText(const char* text)
{
    auto list = std::make_unique<MMathList>();
    list->appendMarkup(CString(text));
    return list;
}

// The characters of every text element, in document order.
QString textContent(const QByteArray& svg)
{
    QDomDocument document;
    // Malformed XML gives a marker instead of an empty string, so it can't be mistaken for a
    // document without text.
    if (!document.setContent(svg))
        return QStringLiteral("<unreadable>");
    QString content;
    const QDomNodeList texts = document.elementsByTagName(QStringLiteral("text"));
    for (int i = 0; i < texts.count(); ++i)
        content += texts.item(i).toElement().text();
    return content;
}

// The measurement changes the margins passed to it, so each call must start from a fresh set. The
// order is left, top, right, bottom.
IntRect firstMargins()
{
    return IntRect(kSvgFirstInkMargin, kSvgFirstInkMargin, kSvgFirstInkMargin, kSvgFirstInkMargin);
}

// Pixels in logical units.
constexpr int px(int pixels)
{
    return pixels * kUnitsPerPixel;
}

QDomElement rootOf(const QByteArray& svg)
{
    QDomDocument document;
    document.setContent(svg);
    return document.documentElement();
}

class PrintableSvgTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { initSvgAttributeTable(); }
};

struct InkRow
{
    const char* what;
    MExtent extent;
    IntRect ink; // logical, see InkPrintable
    bool drawsInk;
    IntRect expected; // SVG units
    IntRect margins;  // after the call
};

TEST_F(PrintableSvgTest, InkBoundsFollowTheInkAndWidenOnlyTheSidesThatOverhang)
{
    // 1500 wide, ascent 600, descent 300: the box is 100 x 60 units with the
    // baseline 40 units below its top.
    const MExtent box(1500, 900, 300);
    const IntRect fill(0, -300, 1500, 600);
    // The expected rectangles flip the y axis: ink from 10 below to 30 above the baseline becomes
    // -30 to 10. An overhang of 5 leaves 20 - 5 = 15 empty pixels, under the 18 needed, so that
    // side doubles to 40 and the others stay at 20. An overhang of 2 leaves exactly 18, which is
    // enough.
    const std::vector<InkRow> rows = {
        {"ink fills the box", box, fill, true, IntRect(0, -40, 100, 20), IntRect(20, 20, 20, 20)},
        {"ink inside the box", box, IntRect(px(10), px(-10), px(90), px(30)), true, IntRect(10, -30, 90, 10),
         IntRect(20, 20, 20, 20)},
        // Over 2 pixels beyond the box leaves fewer than 18 empty: one more pass.
        {"5 over on the right", box, IntRect(0, -300, px(105), 600), true, IntRect(0, -40, 105, 20),
         IntRect(20, 20, 40, 20)},
        {"5 over on the top", box, IntRect(0, -300, 1500, px(45)), true, IntRect(0, -45, 100, 20),
         IntRect(20, 40, 20, 20)},
        {"5 over on the left", box, IntRect(px(-5), -300, 1500, 600), true, IntRect(-5, -40, 100, 20),
         IntRect(40, 20, 20, 20)},
        {"5 over at the bottom", box, IntRect(0, px(-25), 1500, 600), true, IntRect(0, -40, 100, 25),
         IntRect(20, 20, 20, 40)},
        // 30 over: the first widening (to 40) still leaves only 10 empty.
        {"30 over on the right", box, IntRect(0, -300, px(130), 600), true, IntRect(0, -40, 130, 20),
         IntRect(20, 20, 80, 20)},
        {"exactly 2 over stays in one pass", box, IntRect(0, -300, px(102), 600), true, IntRect(0, -40, 102, 20),
         IntRect(20, 20, 20, 20)},
        {"no ink: the measured box", box, fill, false, IntRect(0, -40, 100, 20), IntRect(20, 20, 20, 20)},
        {"no ink and no size", MExtent(0, 0, 0), IntRect(), false, IntRect(0, 0, 0, 0), IntRect(20, 20, 20, 20)},
    };
    for (const InkRow& row : rows) {
        SCOPED_TRACE(row.what);
        InkPrintable item(row.extent, row.ink, row.drawsInk);
        IntRect margins = firstMargins();
        EXPECT_EQ(printableInkBounds(item, margins), row.expected);
        EXPECT_EQ(margins, row.margins);
    }
}

TEST_F(PrintableSvgTest, AnItemThatAlwaysReachesTheEdgeStopsAfterTheLastPass)
{
    FloodPrintable flood;
    IntRect margins = firstMargins();
    const IntRect ink = printableInkBounds(flood, margins);

    // Every pass finds every side full, so every side grows each time.
    int expected = kSvgFirstInkMargin;
    // Margins grow between passes, not after the last one, so the loop runs once less than there
    // are passes. Each step adds the larger of the current margin and the minimum border, which
    // doubles it here: 20, 40, 80.
    for (int pass = 1; pass < kSvgMaxInkPasses; ++pass)
        expected += std::max(expected, kSvgMinEmptyBorder);
    EXPECT_EQ(margins, IntRect(expected, expected, expected, expected));
    // The ink reaches the raster's edges: the whole last raster.
    EXPECT_EQ(ink, IntRect(-expected, -10 - expected, 10 + expected, expected));
}

TEST_F(PrintableSvgTest, DocumentIsSizedToThePaddedInk)
{
    struct Row
    {
        const char* what;
        InkPrintable item;
        const char* width;
        const char* height;
        const char* viewBox;
    };
    const MExtent box(1500, 900, 300);
    // Padding adds 2 units on the left, top and bottom and 4 on the right: ink from (0, -40) to
    // (100, 20) gives 100 + 6 by 60 + 4, starting at (-2, -42). With no ink and no size, just the
    // 6 by 4 of padding is left.
    std::vector<Row> rows = {
        {"ink fills the box", InkPrintable(box, IntRect(0, -300, 1500, 600)), "106", "64", "-2 -42 106 64"},
        {"overhang on the right", InkPrintable(box, IntRect(0, -300, px(130), 600)), "136", "64", "-2 -42 136 64"},
        {"nothing drawn, no size", InkPrintable(MExtent(), IntRect(), false), "6", "4", "-2 -2 6 4"},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QDomElement root = rootOf(printableToSvg(row.item));
        ASSERT_EQ(root.tagName(), QStringLiteral("svg"));
        EXPECT_EQ(root.attribute(QStringLiteral("width")), QLatin1String(row.width));
        EXPECT_EQ(root.attribute(QStringLiteral("height")), QLatin1String(row.height));
        EXPECT_EQ(root.attribute(QStringLiteral("viewBox")), QLatin1String(row.viewBox));
    }
}

TEST_F(PrintableSvgTest, InkSitsInsideThePaddingWhenRendered)
{
    InkPrintable item(MExtent(1500, 900, 300), IntRect(0, -300, 1500, 600));
    QSvgRenderer renderer(printableToSvg(item));
    ASSERT_TRUE(renderer.isValid());
    ASSERT_EQ(renderer.defaultSize(), QSize(106, 64));
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels; clearing them makes an alpha of 0 mean that nothing
    // was painted there.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    // The ink spans x 2..101 and y 2..61: 2 units of padding on the left,
    // top and bottom, 4 on the right.
    const struct
    {
        int x, y, alpha;
    } probes[] = {{2, 2, 255},   {101, 61, 255}, {1, 2, 0},   {2, 1, 0},
                  {102, 61, 0},  {101, 62, 0},   {105, 63, 0}, {50, 30, 255}};
    // Two probes are opposite corners of the ink and four lie one pixel outside an edge, so an ink
    // edge that is off by a pixel changes at least one of them.
    for (const auto& probe : probes) {
        SCOPED_TRACE(testing::Message() << probe.x << "," << probe.y);
        EXPECT_EQ(qAlpha(image.pixel(probe.x, probe.y)), probe.alpha);
    }
}

TEST_F(PrintableSvgTest, FontsAreNamedByTheirLogicalFamilies)
{
    MExpression expression("x^2+sqrt(pi*x)/3");
    const QByteArray svg = printableToSvg(expression);
    EXPECT_TRUE(svg.contains("font-family=\"Times New Roman\""));
    EXPECT_TRUE(svg.contains("font-family=\"Symbol\""));
    for (const char* logical : {kTimesFamily, kSymbolFamily}) {
        const QString standIn = platformFamily(QString::fromLatin1(logical));
        // Where a family stands for itself, its name is expected in the document, and the absence
        // check would contradict the two above.
        if (standIn != QLatin1String(logical)) {
            EXPECT_FALSE(svg.contains(standIn.toUtf8())) << standIn.toStdString();
        }
    }
}

TEST_F(PrintableSvgTest, WorkersExportAtOnceWhatTheGuiThreadExports)
{
    const char* typed[] = {"x^2+sqrt(pi*x)/3", "(3x-1)/(x^2+4)", "sin(2theta)+cos(theta)^2", "[[1,2],[3,4]]",
                           "root(3,x+1)-abs(x-3)", "log(2,x)+e^(i*pi)+1"};
    std::vector<QByteArray> expected;
    for (const char* text : typed) {
        MExpression expression(text);
        expected.push_back(printableToSvg(expression));
        // An empty document here would match the empty array of a task that never wrote its
        // result.
        ASSERT_FALSE(expected.back().isEmpty());
    }

    constexpr int kRounds = 4;
    const int count = int(std::size(typed));
    // Sized up front because several threads write to it: each task assigns its own element, so no
    // lock is needed as long as the vector does not grow. Six texts in four rounds make 24 slots;
    // slot 13 holds text 13 % 6 = 1.
    std::vector<QByteArray> results(std::size_t(kRounds * count));
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    for (int i = 0; i < kRounds * count; ++i) {
        pool.start([&results, &typed, count, i] {
            MExpression expression(typed[i % count]);
            results[std::size_t(i)] = printableToSvg(expression);
        });
    }
    // The tasks hold references to results and typed, so they must finish before either is read or
    // goes out of scope.
    pool.waitForDone();
    for (int i = 0; i < kRounds * count; ++i) {
        SCOPED_TRACE(typed[i % count]);
        EXPECT_EQ(results[std::size_t(i)], expected[std::size_t(i % count)]);
    }
}

// Some literals are split after an escape because a hex escape takes in every hex digit that
// follows: \x02b would be one character, not a control character and a b.
TEST_F(PrintableSvgTest, ControlCharactersInTextLeaveAReadableDocumentOfTheVisibleText)
{
    // Text with control characters exports as the same text without them:
    // same document, same places.
    const std::pair<const char*, const char*> withAndWithout[] = {
        {"a\x01\x02" "b c", "ab c"},
        {"\x1b" "Solve [x^2] now\x0c", "Solve [x^2] now"},
        {"find [f(2)]\x1f.", "find [f(2)]."},
    };
    for (const auto& [controlled, clean] : withAndWithout) {
        SCOPED_TRACE(clean);
        const QByteArray svg = printableToSvg(*questionText(controlled));
        EXPECT_EQ(svg.toStdString(), printableToSvg(*questionText(clean)).toStdString());
        EXPECT_TRUE(QSvgRenderer(svg).isValid());
    }

    // Text painted past the primitive still gives a document readers accept.
    PainterTextPrintable painted(QStringLiteral("a\x01" "b\x0b" "c\uFFFF"));
    // U+FFFF is not a control character, but XML 1.0 forbids it as well, so it must be dropped
    // along with \x01 and \x0b.
    const QByteArray svg = printableToSvg(painted);
    EXPECT_EQ(textContent(svg), QStringLiteral("abc"));
    EXPECT_TRUE(QSvgRenderer(svg).isValid());
}

TEST_F(PrintableSvgTest, SavingWritesTheDocumentOrReportsFailure)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    InkPrintable item(MExtent(1500, 900, 300), IntRect(0, -300, 1500, 600));

    const QString path = folder.filePath(QStringLiteral("Image.svg"));
    ASSERT_TRUE(writePrintableSvg(item, path));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray saved = written.readAll();
    written.close();
    EXPECT_EQ(saved, printableToSvg(item));

    // A disk with room for half of a larger picture: the old file stays.
    InkPrintable larger(MExtent(3000, 1800, 600), IntRect(0, -600, 3000, 1200));
    {
        FileSizeLimit full{rlim_t(printableToSvg(larger).size() / 2)};
        // If the limit did not take hold, the write would succeed and the failure expected next
        // would say nothing about a full disk.
        ASSERT_TRUE(full.isActive());
        EXPECT_FALSE(writePrintableSvg(larger, path));
    }
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), saved);
    written.close();

    // A folder in the way, or no folder to write into.
    const QString failing[] = {folder.path(), folder.filePath(QStringLiteral("missing/Image.svg"))};
    for (const QString& target : failing) {
        SCOPED_TRACE(target.toStdString());
        EXPECT_FALSE(writePrintableSvg(item, target));
    }
    // A failed save must not create the missing folder, and the listing shows that no attempt left
    // another visible file beside the good one.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("missing"))));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Image.svg")});
}

} // namespace
