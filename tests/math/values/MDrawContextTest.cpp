/*
 * Checks how a drawing context maps logical units to device pixels, what it paints on images and
 * how it classifies its paint devices. The first group shares a fixture with a 96 dpi image, where
 * zoom 1 gives 15 logical units to a pixel and a y axis pointing up; the conversions, rounding and
 * alignment follow from that. The image tests end the painting before they read pixels back. The
 * device tests build contexts on PDF, printer, SVG, pixmap and widget targets, on none and on a
 * null one, and compare kind, PDF flag and paging.
 */
#include "math/values/MDrawContext.h"

#include <QBuffer>
#include <QImage>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// 3780 dots per metre times 0.0254 metres per inch is 96.01, which Qt rounds to 96 dpi.
constexpr int kDotsPerMeterAt96Dpi = 3780;

// An image whose logical resolution is 96 dots per inch.
QImage imageAt96Dpi(int width, int height)
{
    // Both resolutions are set explicitly so that the expected pixels don't depend on the default
    // of the machine running the tests.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    image.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
    image.fill(Qt::transparent);
    return image;
}

// The image is declared before the context, so it is built first and destroyed last; a paint
// device must outlive the painter working on it.
class DrawContextAt96DpiTest : public ::testing::Test
{
protected:
    QImage image = imageAt96Dpi(40, 40);
    MDrawContext context{&image};
};

TEST_F(DrawContextAt96DpiTest, ZoomOneMapsAnInchToNinetySixPixels)
{
    context.setZoom(0, 1);
    EXPECT_EQ(context.logicalDpiX(), 96);
    // The viewport is 100 inches of 96 pixels and the window 100 inches of 1440 units, which makes
    // 15 units a pixel. The window's negative height turns the y axis upwards, so row 96 is y =
    // -1440.
    EXPECT_EQ(context.painter()->viewport(), QRect(0, 0, 9600, 9600));
    EXPECT_EQ(context.painter()->window(), QRect(0, 0, 144000, -144000));

    IntPoint point(1440, -1440);
    context.logicalToDevice(point);
    EXPECT_EQ(point, IntPoint(96, 96));
    context.deviceToLogical(point);
    EXPECT_EQ(point, IntPoint(1440, -1440));
    EXPECT_EQ(context.deviceToLogicalX(96), 1440);
}

TEST_F(DrawContextAt96DpiTest, SetZoomSetsPenHintsAndBackground)
{
    QPen pen(Qt::green, 7, Qt::DashLine);
    context.painter()->setPen(pen);
    // The colour holds red in its lowest byte: 0x00336699 is red 0x99, green 0x66, blue 0x33. Only
    // the pen's colour is replaced; width and dash style must survive.
    context.setZoom(0x00336699, 1.5);
    // Zoom scales the viewport: 9600 * 1.5 = 14400.
    EXPECT_EQ(context.painter()->viewport(), QRect(0, 0, 14400, 14400));
    const QPen after = context.painter()->pen();
    EXPECT_EQ(after.color(), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(after.widthF(), 7);
    EXPECT_EQ(after.style(), Qt::DashLine);
    EXPECT_TRUE(context.painter()->testRenderHint(QPainter::Antialiasing));
    EXPECT_TRUE(context.painter()->testRenderHint(QPainter::TextAntialiasing));
    EXPECT_EQ(context.painter()->backgroundMode(), Qt::TransparentMode);
}

TEST_F(DrawContextAt96DpiTest, SizesComeOutPositiveWhateverTheAxisDirection)
{
    // At zoom 2 a pixel is 7.5 units, so 1440 by 720 units are 192 by 96 pixels. Unlike a point, a
    // size loses the sign that the flipped y axis would give it.
    context.setZoom(0, 2);
    IntPoint size(1440, 720);
    context.logicalToDeviceSize(size);
    EXPECT_EQ(size, IntPoint(192, 96));
    context.deviceToLogicalSize(size);
    EXPECT_EQ(size, IntPoint(1440, 720));
}

TEST_F(DrawContextAt96DpiTest, RectanglesConvertCornerByCorner)
{
    context.setZoom(0, 1);
    IntRect rect(10, 20, 30, 50);
    context.deviceToLogicalRect(rect);
    // Each corner is mapped as a point, for example (10, 20) to (150, -300). The bottom therefore
    // ends up below the top in value, and the rectangle is not normalised, so that it converts
    // back exactly.
    EXPECT_EQ(rect, IntRect(150, -300, 450, -750));
    context.logicalToDeviceRect(rect);
    EXPECT_EQ(rect, IntRect(10, 20, 30, 50));

    QRectF exact(QPointF(0, 0), QPointF(1, 1));
    context.deviceToLogicalRectF(exact);
    EXPECT_DOUBLE_EQ(exact.right(), 15);
    EXPECT_DOUBLE_EQ(exact.bottom(), -15);
}

TEST_F(DrawContextAt96DpiTest, ConversionsRoundHalfAwayFromZero)
{
    context.setZoom(0, 1);
    // 1 logical unit is 1/15 pixel: 7.5 units is half a pixel.
    IntPoint point(-8, 8);
    context.logicalToDevice(point);
    // Both coordinates come to -8 / 15 = -0.53 pixels, y through the flipped axis. Truncating
    // would give 0.
    EXPECT_EQ(point, IntPoint(-1, -1));
    IntPoint size(22, 23);
    context.logicalToDeviceSize(size);
    // 22 / 15 = 1.47 goes down to 1 and 23 / 15 = 1.53 goes up to 2.
    EXPECT_EQ(size, IntPoint(1, 2));
}

TEST_F(DrawContextAt96DpiTest, AlignsRectanglesOutwardsToWholePixels)
{
    context.setZoom(0, 1);
    QRectF rect(QPointF(20, -40), QPointF(50, -10));
    context.alignToDevicePixels(rect);
    // In pixels the rectangle runs from 1.33 to 3.33 across and from row 0.67 to 2.67. Growing
    // outwards gives columns 1 to 4 and rows 0 to 3, that is x 15 to 60 and y 0 to -45.
    EXPECT_EQ(rect, QRectF(QPointF(15, -45), QPointF(60, 0)));

    // A 30-unit pen is 2 pixels: one more pixel on every side.
    QRectF stroke(QPointF(20, -40), QPointF(50, -10));
    context.alignStrokeToDevicePixels(stroke, 30);
    EXPECT_EQ(stroke, QRectF(QPointF(0, -60), QPointF(75, 15)));
}

TEST_F(DrawContextAt96DpiTest, TransformsCombineBeforeTheCurrentOne)
{
    context.setTransform(QTransform::fromTranslate(10, 0), false);
    context.setTransform(QTransform::fromScale(2, 2), true);
    // The point is scaled first, to (2, 2), and then moved by the earlier translation to (12, 2).
    // Combined the other way round it would land at (22, 2).
    EXPECT_EQ(context.painter()->worldTransform().map(QPointF(1, 1)), QPointF(12, 2));
    context.resetTransform();
    EXPECT_TRUE(context.painter()->worldTransform().isIdentity());
}

TEST_F(DrawContextAt96DpiTest, NewPageOnAnImageDoesNothing)
{
    // An image has no pages: the call reports false and must leave the painter usable.
    EXPECT_FALSE(context.newPage());
    EXPECT_TRUE(context.painter()->isActive());
}

TEST(DrawContextImageTest, DrawImageReachesToTheEdgesWithMinusOne)
{
    QImage source(8, 6, QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::red);
    QImage target(20, 20, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    {
        // The context lives in its own block so that painting is over before the target's pixels
        // are read.
        MDrawContext context(&target);
        context.drawImage(2, 3, source, 5, 4, -1, -1);
    }
    // The source's last 3 columns and 2 rows land at (2, 3).
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool inside = x >= 2 && x < 5 && y >= 3 && y < 5;
            EXPECT_EQ(qAlpha(target.pixel(x, y)) != 0, inside) << x << "," << y;
        }
    }
}

TEST(DrawContextImageTest, DrawSvgFillsTheTargetAndIgnoresBrokenDocuments)
{
    const QByteArray square = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>"
                              "<rect width='10' height='10' fill='#ff0000'/></svg>";
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        MDrawContext context(&image);
        context.drawSvg(QRectF(5, 5, 10, 10), square);
        // The broken document is aimed at the whole image and comes second, so any painting by it
        // would show in the corners or over the square.
        context.drawSvg(QRectF(0, 0, 20, 20), QByteArray("<svg"));
    }
    EXPECT_EQ(image.pixel(10, 10), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0);
    EXPECT_EQ(qAlpha(image.pixel(17, 17)), 0);
}

TEST(DrawContextImageTest, BoundingBoxOutlinesAscentAndDescent)
{
    QImage image = imageAt96Dpi(60, 60);
    image.fill(Qt::transparent);
    {
        MDrawContext context(&image);
        context.setZoom(0, 1);
        // 30 by 30 pixels: ascent 15 pixels above the baseline at row 40.
        context.drawBoundingBox(IntPoint(150, -600), MExtent(450, 450, 225), qRgba(150, 150, 255, 255));
    }
    // Edges at rows 25 (top), 40 (baseline) and 55 (bottom); a thin pen
    // leaves blended pixels of the box's colour.
    for (const int row : {25, 40, 55}) {
        // The line is thin and may be blended, so the check asks only for some ink with more blue
        // than red, as in the box's colour (150, 150, 255).
        const QColor edge = QColor::fromRgba(image.pixel(25, row));
        EXPECT_GT(edge.alpha(), 0) << row;
        EXPECT_GT(edge.blue(), edge.red()) << row;
    }
    EXPECT_EQ(qAlpha(image.pixel(25, 33)), 0); // inside the ascent box
    EXPECT_EQ(qAlpha(image.pixel(25, 47)), 0); // inside the descent box
    EXPECT_EQ(qAlpha(image.pixel(5, 40)), 0);  // left of the box
}

TEST(DrawContextImageTest, BrushStyleAndLines)
{
    QImage image = imageAt96Dpi(30, 30);
    MDrawContext context(&image);
    context.setZoom(0, 1);
    context.setBrushStyle(Qt::SolidPattern);
    EXPECT_EQ(context.painter()->brush().style(), Qt::SolidPattern);
    context.setBrushStyle(Qt::NoBrush);
    EXPECT_EQ(context.painter()->brush().style(), Qt::NoBrush);
    // Two pixels wide along row 10: rows 9 and 10 are covered.
    context.painter()->setPen(QPen(Qt::black, 30));
    context.drawLine(0, -150, 450, -150);
    // The context is still alive here, so the painter is ended by hand before the pixels are read.
    context.painter()->end();
    EXPECT_EQ(qAlpha(image.pixel(15, 9)), 255);
    EXPECT_EQ(qAlpha(image.pixel(15, 10)), 255);
    EXPECT_EQ(qAlpha(image.pixel(15, 12)), 0);
}

TEST(DrawContextDeviceTest, MeasuringContextPaintsOnAnImage)
{
    // Built without a target, the context still has an active painter, on a small image 5 pixels
    // wide, so it can measure text.
    MDrawContext context;
    EXPECT_TRUE(context.painter()->isActive());
    EXPECT_EQ(context.deviceKind(), MDrawContext::DeviceImage);
    EXPECT_EQ(context.painter()->device()->width(), 5);
    EXPECT_FALSE(context.isPdfTarget());
    EXPECT_FALSE(context.newPage());
}

TEST(DrawContextDeviceTest, KindsOfEachDevice)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    // Each context on a file or buffer sits in its own block, so its painting ends while the
    // device it writes to still exists.
    QPdfWriter pdf(dir.filePath(QStringLiteral("a.pdf")));
    {
        MDrawContext context(&pdf);
        EXPECT_EQ(context.deviceKind(), MDrawContext::DevicePdfWriter);
        EXPECT_TRUE(context.isPdfTarget());
        EXPECT_TRUE(context.newPage());
    }

    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // Set before the context is built, because QPrinter does not accept a new output file while it
    // is printing.
    printer.setOutputFileName(dir.filePath(QStringLiteral("b.pdf")));
    {
        MDrawContext context(&printer);
        EXPECT_EQ(context.deviceKind(), MDrawContext::DevicePrinter);
        EXPECT_TRUE(context.isPdfTarget());
        EXPECT_TRUE(context.newPage());
    }

    QByteArray svgBytes;
    QBuffer buffer(&svgBytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    {
        MDrawContext context(&svg);
        EXPECT_EQ(context.deviceKind(), MDrawContext::DeviceSvgGenerator);
        EXPECT_FALSE(context.isPdfTarget());
        EXPECT_FALSE(context.newPage());
    }

    QPixmap pixmap(4, 4);
    // A pixmap is reported as the same kind as an image.
    EXPECT_EQ(MDrawContext(&pixmap).deviceKind(), MDrawContext::DeviceImage);

    QWidget widget;
    widget.resize(10, 10);
    // Qt normally allows painting on a widget only during its paint event, so this case checks the
    // answers about the device and draws nothing.
    MDrawContext onWidget(&widget);
    EXPECT_EQ(onWidget.deviceKind(), MDrawContext::DeviceWidget);
    EXPECT_FALSE(onWidget.isPdfTarget());
    EXPECT_FALSE(onWidget.newPage());
}

TEST(DrawContextDeviceTest, PrinterNamedPdfCountsAsPdfInAnyCase)
{
    QPrinter printer;
    printer.setPrinterName(QStringLiteral("office pdf writer"));
    QTemporaryDir dir;
    printer.setOutputFileName(dir.filePath(QStringLiteral("c.pdf")));
    MDrawContext context(&printer);
    EXPECT_TRUE(context.isPdfTarget());
}

TEST(DrawContextDeviceTest, WithoutADeviceTheResolutionIsNinetySix)
{
    // An explicit null device differs from the default constructor: no image stands in for it, the
    // kind is DeviceOther, and the resolution falls back to 96.
    MDrawContext context(nullptr);
    EXPECT_EQ(context.deviceKind(), MDrawContext::DeviceOther);
    EXPECT_EQ(context.logicalDpiX(), 96);
    EXPECT_EQ(context.logicalDpiY(), 96);
}

TEST(DrawContextDeviceTest, EndingThePainterEarlyIsAllowed)
{
    QImage image = imageAt96Dpi(10, 10);
    // Held by pointer so that reset() runs the destructor inside the test, with the painter
    // already ended.
    auto context = std::make_unique<MDrawContext>(&image);
    context->painter()->end();
    EXPECT_FALSE(context->painter()->isActive());
    context.reset();
    EXPECT_FALSE(image.isNull());
}

} // namespace
