// The printable viewer's test pages: the runs put the right number of
// pages into one job in combo order, the style sampler leaves the shared
// font as it found it at creation, the line routines step down the page as
// a developer expects, and the samples' boxes hold their ink.

#include "view/printtests/PrintTestFrame.h"
#include "view/printtests/PrintTestPages.h"

#include "math/values/MDrawContext.h"
#include "math/values/MExtent.h"
#include "math/values/MFonts.h"
#include "math/values/MPrintable.h"

#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace printtestpagestest {

constexpr int kImageDpi = 150;

int pdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(file.readAll());
    return int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

// The text of one page (1-based), or of all pages for 0.
QString pdfText(const QString& path, int page = 0)
{
    QStringList args;
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << path << QStringLiteral("-");
    QProcess process;
    process.start(QStringLiteral("pdftotext"), args);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString firstLine(const QString& text)
{
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            return line.trimmed();
    return QString();
}

// Prints a combo entry as the viewer does onto a PDF file and returns
// whether the entry was known.
bool printToPdf(int index, const QString& path)
{
    QPdfWriter writer(path);
    writer.setResolution(1200);
    MDrawContext context(&writer);
    return PrintTests::printEntry(context, index);
}

class PrintTestPages : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

private:
    QTemporaryDir m_dir;
};

TEST_F(PrintTestPages, EntriesGiveTheirPageCounts)
{
    struct Case
    {
        int index;
        bool known;
        int pages;
    };
    // A job always has its one sheet, even when nothing is drawn on it.
    const Case cases[] = {
        {PrintTests::kAllTestPages, true, 24},
        {PrintTests::kStyleStrategySampler, true, 12},
        {PrintTests::kMathListCheck, true, 1},
        {6, true, 1},
        {PrintTests::kCurrentView, false, 1},
        {PrintTests::kEntryCount, false, 1},
        {-1, false, 1},
    };
    for (const Case& c : cases) {
        const QString file = path("entry.pdf");
        QFile::remove(file);
        EXPECT_EQ(printToPdf(c.index, file), c.known) << c.index;
        EXPECT_EQ(pdfPageCount(file), c.pages) << c.index;
        if (!c.known || c.index == PrintTests::kMathListCheck)
            EXPECT_TRUE(pdfText(file).trimmed().isEmpty()) << c.index;
    }
}

TEST_F(PrintTestPages, AllTestsRunInComboOrderEachFromTheTopOfItsSheet)
{
    // The titles of the text and mathematics pages; the figure pages end
    // alike.
    const char* const titles[] = {
        "Base Font (Times New Roman) Print Test", "Symbol Font Print Test", "Variable Font Print Test",
        "MNumber Print Test", "MTerm Print Test", "Basic MExpression Print Test",
        "Functions 1 MExpression Print Test", "Functions 2 MExpression Print Test",
        "Functions 3 MExpression Print Test", "Subscripts Print Test", "Matrices Print Test",
        "Summations Print Test", "Integrals Print Test", "Evaluations Print Test", "Equations Print Test",
        "Inequalities Print Test", "Fancy Text Print Test", "Simple MMathObjects Print Test", nullptr, nullptr,
        nullptr, nullptr, "Vertical List Print Test", nullptr,
    };
    const QString file = path("all.pdf");
    ASSERT_TRUE(printToPdf(PrintTests::kAllTestPages, file));
    ASSERT_EQ(pdfPageCount(file), 24);
    const QString prefix = QStringLiteral("Qt 6.11.3 (Win32) - ");
    for (int page = 1; page <= 24; ++page) {
        const QString top = firstLine(pdfText(file, page));
        EXPECT_TRUE(top.startsWith(prefix)) << page << ": " << top.toStdString();
        EXPECT_TRUE(top.endsWith(QLatin1String("Print Test"))) << page << ": " << top.toStdString();
        if (const char* title = titles[page - 1])
            EXPECT_EQ(top, prefix + QLatin1String(title)) << page;
    }
}

TEST_F(PrintTestPages, StyleSamplerNamesEachStrategyAndLeavesTheFontPreferringQuality)
{
    QFont& font = cachedTimesFont();
    font.setStyleStrategy(QFont::NoAntialias);
    const QString file = path("sampler.pdf");
    ASSERT_TRUE(printToPdf(PrintTests::kStyleStrategySampler, file));
    EXPECT_EQ(cachedTimesFont().styleStrategy(), QFont::PreferQuality);

    const char* const names[] = {"PreferDefault",  "PreferBitmap",        "PreferDevice",   "PreferOutline",
                                 "ForceOutline",   "NoAntialias",         "NoSubpixelAntialias",
                                 "PreferAntialias", "NoFontMerging",      "PreferNoShaping", "PreferMatch",
                                 "PreferQuality"};
    ASSERT_EQ(pdfPageCount(file), 12);
    for (int page = 1; page <= 12; ++page) {
        const QString text = pdfText(file, page);
        // The basic expression page with the strategy on its title line.
        EXPECT_TRUE(text.contains(QLatin1String("Basic MExpression Print Test"))) << page;
        const QRegularExpression named(QStringLiteral("Font Style Strategy: (\\S+)"));
        const QRegularExpressionMatch match = named.match(text);
        ASSERT_TRUE(match.hasMatch()) << page;
        EXPECT_EQ(match.captured(1), QLatin1String(names[page - 1])) << page;
    }
}

TEST(PrintTestFrame, MeasurementsArePaddedToTheirFieldsAndRunOver)
{
    const std::pair<MExtent, const char*> cases[] = {
        {MExtent(759, 274, 58), "W: 759  H:274  D: 58"},
        {MExtent(5, 0, 0), "W:   5  H:  0  D:  0"},
        {MExtent(12345, 1234, 1000), "W:12345  H:1234  D:1000"},
        {MExtent(60, -3, -12), "W:  60  H: -3  D:-12"},
    };
    for (const auto& [extent, text] : cases)
        EXPECT_EQ(PrintTests::extentSummary(extent), QLatin1String(text));
}

// A printable of a fixed size that records where it is measured and drawn.
class FixedSizePrintable : public MPrintable
{
public:
    explicit FixedSizePrintable(const MExtent& extent) : m_extent(extent) {}

    MExtent& draw(MExtent& extent, MDrawContext&, IntPoint& position, int measureOnly) override
    {
        extent = m_extent;
        if (measureOnly) {
            ++measured;
        } else {
            drawnAt.push_back(position);
            position.x += m_extent.width();
        }
        return extent;
    }

    int measured = 0;
    std::vector<IntPoint> drawnAt;

private:
    MExtent m_extent;
};

TEST(PrintTestFrame, LinesStepDownTheirFixedGapWhateverTheSampleSize)
{
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    MDrawContext context(&image);
    context.setZoom(0, 1.0);

    IntPoint position = PrintTests::beginPage(context, QStringLiteral("Qt %1 (%2) - Frame"));
    EXPECT_EQ(position, IntPoint(0, -1620));

    // Text lines are 700 apart, however large their font.
    for (const int pixelSize : {60, 240, 1200}) {
        QFont font = cachedTimesFont();
        font.setPixelSize(pixelSize);
        const IntPoint before = position;
        PrintTests::printTextSampleLine(context, font, QStringLiteral("Hg"), position);
        EXPECT_EQ(position, IntPoint(before.x, before.y - 700)) << pixelSize;
    }

    // A printable hangs from the line by its ascent and the next line
    // starts its height and a gap of 360 lower.
    for (const MExtent& extent : {MExtent(1000, 600, 150), MExtent(40, 2000, 1900), MExtent(0, 0, 0)}) {
        FixedSizePrintable printable(extent);
        const IntPoint before = position;
        PrintTests::printPrintableSampleLine(context, printable, position);
        ASSERT_EQ(printable.drawnAt.size(), 1u);
        EXPECT_EQ(printable.drawnAt.front(), IntPoint(3500, before.y - extent.ascent()));
        EXPECT_EQ(position, IntPoint(before.x, before.y - (extent.height() + 360)));
    }
}

bool isBoxPixel(QRgb pixel)
{
    // The boxes are light blue; antialiased over white they stay bluish.
    return qBlue(pixel) > qRed(pixel) + 30 && qBlue(pixel) > qGreen(pixel) + 30;
}

bool isInkPixel(QRgb pixel)
{
    return !isBoxPixel(pixel) && qGray(pixel) < 160;
}

// Draws a page onto an image and, for every sample in the sample column,
// returns its box and the extent of its ink (device pixels). Samples are
// told apart by the blank rows between them.
std::vector<std::pair<QRect, QRect>> samplesOfPage(int index)
{
    const int width = int(8.5 * kImageDpi);
    const int height = 11 * kImageDpi;
    QImage image(width, height, QImage::Format_ARGB32);
    image.setDotsPerMeterX(int(kImageDpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(int(kImageDpi / 0.0254 + 0.5));
    image.fill(Qt::white);
    {
        MDrawContext context(&image);
        context.setZoom(0, 1.0);
        PrintTests::printTestPage(context, index);
    }
    // The sample column from x 3500, below the title line.
    const int left = 3500 * kImageDpi / 1440 - 2;
    const int top = 1100 * kImageDpi / 1440;
    std::vector<std::pair<QRect, QRect>> samples;
    QRect box;
    QRect ink;
    for (int y = top; y <= height; ++y) {
        bool blankRow = true;
        if (y < height) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = left; x < width; ++x) {
                if (isBoxPixel(row[x])) {
                    box |= QRect(x, y, 1, 1);
                    blankRow = false;
                } else if (isInkPixel(row[x])) {
                    ink |= QRect(x, y, 1, 1);
                    blankRow = false;
                }
            }
        }
        if (blankRow && (!box.isNull() || !ink.isNull())) {
            samples.emplace_back(box, ink);
            box = ink = QRect();
        }
    }
    return samples;
}

TEST(PrintTestPageInk, SampleBoxesHoldTheirInk)
{
    struct Case
    {
        int index;
        int samples;
    };
    // The base font's lines, the blank one included, and the basic
    // expressions.
    for (const Case c : {Case{1, 9}, Case{6, 16}}) {
        const auto samples = samplesOfPage(c.index);
        ASSERT_EQ(int(samples.size()), c.samples) << "page " << c.index;
        int inked = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            const auto& [box, ink] = samples[i];
            EXPECT_FALSE(box.isNull()) << "page " << c.index << " sample " << i;
            if (ink.isNull())
                continue;
            ++inked;
            // A pixel of slack for antialiasing at the edges.
            EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(ink))
                << "page " << c.index << " sample " << i << ": box " << box.x() << "," << box.y() << " "
                << box.width() << "x" << box.height() << ", ink " << ink.x() << "," << ink.y() << " "
                << ink.width() << "x" << ink.height();
        }
        // Only the blank of page 1 has no ink.
        EXPECT_EQ(inked, c.samples - (c.index == 1 ? 1 : 0)) << "page " << c.index;
    }
}

} // namespace printtestpagestest
