// The simplified document must draw what the generator's document draws:
// both are rendered and compared pixel by pixel, with Qt's renderer and
// with an outside one (librsvg's rsvg-convert).

#include "view/PrintableSvg.h"

#include "math/values/MPrintable.h"
#include "support/SvgCorpus.h"
#include "view/svg/SvgAttributeTable.h"

#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Rendered at twice the document's size, so that a shifted edge shows.
constexpr int kScale = 2;
// Anti-aliased edges differ where coordinates were rounded: a pixel matches
// when some pixel of the other rendering within one pixel of it has every
// channel within this of its own.
constexpr int kChannelTolerance = 48;
// waitForFinished returns false when this runs out, so a hung converter fails the case instead of
// blocking the suite.
constexpr int kRsvgTimeoutMs = 30000;

// An empty error means the image can be used; on failure the image stays null and error says which
// step went wrong.
struct Rendering
{
    QImage image;
    QString error;
};

// Reads "-2 -42 106 64" as left, top, width and height. Anything but four parts gives a null
// rectangle, which the callers' isValid check rejects. The numbers must be whole, since toInt
// turns a fraction into 0.
QRect viewBoxOf(const QByteArray& svg)
{
    QDomDocument document;
    document.setContent(svg);
    const QStringList parts = document.documentElement().attribute(QStringLiteral("viewBox")).split(QLatin1Char(' '));
    if (parts.size() != 4)
        return QRect();
    return QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
}

// The generator's document framed like the finished one, for renderers that
// take the frame from the file.
QByteArray framed(const QByteArray& raw, const QRect& view)
{
    QDomDocument document;
    document.setContent(raw);
    QDomElement root = document.documentElement();
    root.setAttribute(QStringLiteral("width"), view.width());
    root.setAttribute(QStringLiteral("height"), view.height());
    root.setAttribute(QStringLiteral("viewBox"), QStringLiteral("%1 %2 %3 %4")
                                                     .arg(view.left())
                                                     .arg(view.top())
                                                     .arg(view.width())
                                                     .arg(view.height()));
    // An indent of -1 adds no whitespace, which could otherwise show up in text elements.
    return document.toByteArray(-1);
}

QImage renderWithQt(const QByteArray& svg, const QRect& view)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return QImage();
    // Overrides the document's own view box, so the raw and the simplified document map the same
    // region to the same pixels without being framed first.
    renderer.setViewBox(view);
    QImage image(view.size() * kScale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

Rendering renderWithRsvg(const QString& program, const QByteArray& svg, const QString& folder, const QString& name)
{
    Rendering result;
    const QString input = folder + QLatin1Char('/') + name + QStringLiteral(".svg");
    const QString output = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size()) {
        result.error = QStringLiteral("could not write ") + input;
        return result;
    }
    // Flushes the buffered bytes, because the converter opens the file from another process.
    file.close();
    QProcess process;
    // The arguments go as a list, without a shell, so a path with spaces needs no quoting. The
    // zoom is the same kScale that the Qt rendering uses.
    process.start(program, {QStringLiteral("-z"), QString::number(kScale), QStringLiteral("-f"), QStringLiteral("png"),
                            QStringLiteral("-o"), output, input});
    // waitForFinished is false on a failed start as well as on a timeout; a crash and a non-zero
    // exit code need checks of their own.
    if (!process.waitForFinished(kRsvgTimeoutMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        result.error = QStringLiteral("rsvg-convert refused %1: %2").arg(name, QString::fromUtf8(process.readAllStandardError()));
        return result;
    }
    // Exit code 0 does not prove that a picture was written: loading a missing or broken file
    // gives a null image, and converting that keeps it null.
    result.image = QImage(output).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (result.image.isNull())
        result.error = QStringLiteral("rsvg-convert wrote no image for ") + name;
    return result;
}

bool closeEnough(QRgb a, QRgb b)
{
    // A difference of 48 still matches, 49 does not, and one channel out of range is enough to
    // tell the pixels apart.
    return std::abs(qRed(a) - qRed(b)) <= kChannelTolerance && std::abs(qGreen(a) - qGreen(b)) <= kChannelTolerance
           && std::abs(qBlue(a) - qBlue(b)) <= kChannelTolerance && std::abs(qAlpha(a) - qAlpha(b)) <= kChannelTolerance;
}

// Pixels of `a` that nothing in `b` within one pixel matches; the first one
// goes to `first`.
int unmatchedPixels(const QImage& a, const QImage& b, QPoint& first)
{
    int unmatched = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pixel = a.pixel(x, y);
            bool matched = false;
            for (int dy = -1; dy <= 1 && !matched; ++dy) {
                for (int dx = -1; dx <= 1 && !matched; ++dx) {
                    const int bx = x + dx;
                    const int by = y + dy;
                    // The bounds are tested first because pixel() must not be asked for a position
                    // outside the image. A corner pixel thus has four candidates, an inner one
                    // nine.
                    matched = bx >= 0 && by >= 0 && bx < b.width() && by < b.height() && closeEnough(pixel, b.pixel(bx, by));
                }
            }
            // The counter is raised after the comparison, so first is set once, at the first
            // unmatched pixel in row order, and stays unchanged when there is none.
            if (!matched && unmatched++ == 0)
                first = QPoint(x, y);
        }
    }
    return unmatched;
}

// Counts by alpha, so it needs a rendering on a transparent background.
int inkPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    return count;
}

void expectAlike(const QImage& raw, const QImage& simplified)
{
    // A failed ASSERT leaves this helper only, so the calling loop goes on to the next item.
    ASSERT_FALSE(raw.isNull());
    ASSERT_FALSE(simplified.isNull());
    ASSERT_EQ(raw.size(), simplified.size());
    ASSERT_GT(inkPixels(raw), 0) << "the corpus item drew nothing";
    QPoint first;
    // Both directions are needed. A one-pixel line present in one image alone goes unnoticed from
    // the other side, where each empty pixel finds an empty neighbour within reach; seen from its
    // own side, the line's pixels have no match.
    EXPECT_EQ(unmatchedPixels(raw, simplified, first), 0) << "first at " << first.x() << "," << first.y();
    EXPECT_EQ(unmatchedPixels(simplified, raw, first), 0) << "first at " << first.x() << "," << first.y();
}

class SvgExportEquivalenceTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { initSvgAttributeTable(); }
};

TEST_F(SvgExportEquivalenceTest, SimplifiedDocumentsDrawWhatTheGeneratorDrew)
{
    for (const svgcorpus::Item& item : svgcorpus::items()) {
        SCOPED_TRACE(item.name);
        auto printable = item.build();
        const QByteArray raw = printableToRawSvg(*printable);
        const QByteArray simplified = printableToSvg(*printable);
        const QRect view = viewBoxOf(simplified);
        ASSERT_TRUE(view.isValid());
        EXPECT_LT(simplified.size(), raw.size());
        expectAlike(renderWithQt(raw, view), renderWithQt(simplified, view));
    }
}

TEST_F(SvgExportEquivalenceTest, AnOutsideRendererAcceptsAndDrawsEverySimplifiedDocumentAlike)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (program.isEmpty())
        GTEST_SKIP() << "rsvg-convert is not installed (Debian: librsvg2-bin); the outside rendering check is skipped";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    int index = 0;
    for (const svgcorpus::Item& item : svgcorpus::items()) {
        SCOPED_TRACE(item.name);
        auto printable = item.build();
        const QByteArray raw = printableToRawSvg(*printable);
        const QByteArray simplified = printableToSvg(*printable);
        const QRect view = viewBoxOf(simplified);
        ASSERT_TRUE(view.isValid());
        // Numbers keep the file names apart in the shared folder: the first item uses 0-raw and 0,
        // each with .svg and .png.
        const QString name = QString::number(index++);
        const Rendering before = renderWithRsvg(program, framed(raw, view), folder.path(), name + QStringLiteral("-raw"));
        const Rendering after = renderWithRsvg(program, simplified, folder.path(), name);
        ASSERT_TRUE(before.error.isEmpty()) << before.error.toStdString();
        ASSERT_TRUE(after.error.isEmpty()) << after.error.toStdString();
        // Checked against the view because expectAlike compares the two images just with each
        // other; the same wrong size in both would pass there.
        EXPECT_EQ(after.image.size(), view.size() * kScale);
        expectAlike(before.image, after.image);
    }
}

} // namespace
