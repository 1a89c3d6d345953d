/*
 * Binds a QPainter to an output device, or to a tiny private image for measuring, and gives it a
 * coordinate system that does not depend on the device's resolution. The constructors open the
 * painter, and setZoom then sets its window and viewport, which the conversions read back on each
 * call rather than keeping a scale of their own. Point and rectangle conversions run through the
 * two floating-point rectangle functions, and the size and pixel-alignment helpers build on those.
 * Questions about the output kind are answered from the dynamic type of the painter's device.
 */
#include "math/values/MDrawContext.h"

#include "core/MLogFile.h"
#include "core/NumericUtilities.h"
#include "math/values/TextLayoutCache.h"

#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrinter>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QWidget>

#include <cmath>

namespace {

constexpr int kMeasuringImageSide = 5;

constexpr int kBoundingBoxPenWidth = 10;

// A quarter of an inch, 1440 / 4 logical units.
constexpr int kGridSpacing = 360;
constexpr int kGridReach = 40000;
constexpr int kGridPenWidth = 3;
constexpr int kAxisPenWidth = 30;

// A linear map of one coordinate from one range onto another, as the
// painter's window and viewport define them.
double mapCoordinate(double value, int fromOrigin, int fromExtent, int toOrigin, int toExtent)
{
    // An empty source range has no scale, so the value passes through unchanged instead of being
    // divided by zero. A zoom of 0 leads here, because it makes the viewport empty.
    if (fromExtent == 0)
        return value;
    return toOrigin + double(toExtent) * (value - fromOrigin) / fromExtent;
}

// The layouts of one thread's measuring contexts. A label measures its
// extent on a context of its own, many times while a graph is built; a cache
// per context would start empty each time, and every layout made shapes its
// text under Qt's font-database lock, which the workers of a run then queue
// for. Measuring images differ only in resolution, which the cache keys.
TextLayoutCache& measuringLayouts()
{
    // One cache per thread needs no lock, but a context keeps a plain pointer to it. A measuring
    // context must therefore be used on the thread that built it and must not outlive that thread.
    thread_local TextLayoutCache layouts;
    return layouts;
}

} // namespace

MDrawContext::MDrawContext()
    : m_measuringImage(std::make_unique<QImage>(kMeasuringImageSide, kMeasuringImageSide,
                                                QImage::Format_ARGB32_Premultiplied)),
      m_textLayouts(&measuringLayouts())
{
    // A new QImage holds uninitialised pixels.
    m_measuringImage->fill(Qt::transparent);
    m_painter.begin(m_measuringImage.get());
}

MDrawContext::MDrawContext(QPaintDevice* device)
    : m_ownLayouts(std::make_unique<TextLayoutCache>()), m_textLayouts(m_ownLayouts.get())
{
    // With a null device the painter stays inactive. The resolution then reads as kFallbackDpi and
    // the device kind as DeviceOther.
    if (device)
        m_painter.begin(device);
}

MDrawContext::~MDrawContext()
{
    // QPainter warns when an inactive painter is ended, which would happen for a context built on
    // a null device.
    if (m_painter.isActive())
        m_painter.end();
}

void MDrawContext::setZoom(int colour, double zoom)
{
    // The negative height turns the y axis upwards. At 96 dpi and zoom 1 the viewport is 9600
    // pixels for 144000 units, so a pixel is 15 units and logical y = -1440 lands on device y =
    // 96. Spanning 100 inches keeps the rounding of the viewport to whole pixels negligible: it is
    // at most half a pixel over the whole span.
    m_painter.setWindow(0, 0, kWindowExtent, -kWindowExtent);
    m_painter.setViewport(0, 0, roundToInt(std::abs(logicalDpiX()) * 100.0 * zoom),
                          roundToInt(std::abs(logicalDpiY()) * 100.0 * zoom));
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Changing a copy of the current pen keeps its width and style.
    QPen pen = m_painter.pen();
    pen.setColor(colorFromColorRef(colour));
    m_painter.setPen(pen);
    m_painter.setBackgroundMode(Qt::TransparentMode);
}

int MDrawContext::logicalDpiX() const
{
    const QPaintDevice* device = m_painter.device();
    return device ? device->logicalDpiX() : kFallbackDpi;
}

int MDrawContext::logicalDpiY() const
{
    const QPaintDevice* device = m_painter.device();
    return device ? device->logicalDpiY() : kFallbackDpi;
}

int MDrawContext::deviceKind() const
{
    QPaintDevice* device = m_painter.device();
    if (!device)
        return DeviceOther;
    // QPdfWriter and QPrinter are both paged devices: test the writer first.
    if (dynamic_cast<QPdfWriter*>(device))
        return DevicePdfWriter;
    if (dynamic_cast<QPrinter*>(device))
        return DevicePrinter;
    if (dynamic_cast<QSvgGenerator*>(device))
        return DeviceSvgGenerator;
    if (dynamic_cast<QImage*>(device) || dynamic_cast<QPixmap*>(device))
        return DeviceImage;
    if (dynamic_cast<QWidget*>(device))
        return DeviceWidget;
    return DeviceOther;
}

bool MDrawContext::clipsDrawing() const
{
    return deviceKind() != DeviceSvgGenerator;
}

bool MDrawContext::isPdfTarget() const
{
    bool pdf = false;
    // Several tests may hold in one call, and each logs its own tag. Nothing is remembered, so
    // every call logs again.
    const auto found = [&pdf](const char* tag) {
        appLog().addFormatted(MLogFile::Information, "%s", tag);
        pdf = true;
    };

    if (deviceKind() == DevicePdfWriter)
        found("iptf1");
    if (auto* printer = dynamic_cast<QPrinter*>(m_painter.device())) {
        // What the printer writes decides first. A print queue's margins say
        // nothing: a CUPS queue of a real printer can report zero minimum
        // margins, and its pages must not get the marks of a PDF file.
        if (printer->outputFormat() == QPrinter::PdfFormat)
            found("iptf4");
        if (!printer->outputFileName().isEmpty())
            found("iptf5");
        // The printer's name is the last resort, consulted only when neither format nor file name
        // has decided. Case is ignored, so a queue called "pdf-out" counts.
        if (!pdf && printer->printerName().contains(QLatin1String("PDF"), Qt::CaseInsensitive))
            found("iptf2");
    }
    return pdf;
}

bool MDrawContext::newPage()
{
    if (auto* paged = dynamic_cast<QPagedPaintDevice*>(m_painter.device()))
        return paged->newPage();
    return false;
}

void MDrawContext::setTransform(const QTransform& transform, bool combine)
{
    m_painter.setWorldTransform(transform, combine);
}

void MDrawContext::resetTransform()
{
    // QPainter also resets the window and viewport here, not just the world transform, so the
    // coordinate system of setZoom is gone until setZoom is called again.
    m_painter.resetTransform();
}

void MDrawContext::drawLine(int x1, int y1, int x2, int y2)
{
    m_painter.drawLine(x1, y1, x2, y2);
}

void MDrawContext::setBrushStyle(Qt::BrushStyle style)
{
    m_painter.setBrush(style);
}

void MDrawContext::drawImage(int x, int y, const QImage& image, int sx, int sy, int sw, int sh)
{
    m_painter.drawImage(x, y, image, sx, sy, sw, sh);
}

void MDrawContext::drawSvg(const QRectF& target, const QByteArray& svg)
{
    QSvgRenderer renderer(svg);
    // Data that does not parse as SVG draws nothing, and the caller is not told.
    if (renderer.isValid())
        renderer.render(&m_painter, target);
}

void MDrawContext::drawBoundingBox(IntPoint position, const MExtent& extent, QRgb colour)
{
    m_painter.save();
    m_painter.setPen(QPen(QBrush(QColor::fromRgba(colour)), kBoundingBoxPenWidth, Qt::SolidLine, Qt::SquareCap,
                          Qt::MiterJoin));
    m_painter.setBrush(Qt::NoBrush);
    // With y pointing up, the ascent is added to the baseline and the descent subtracted. The two
    // boxes share the baseline as an edge: ascent 200 and descent 60 at y = 0 give 0 to 200 and
    // -60 to 0.
    const int right = position.x + extent.width();
    m_painter.drawRect(QRect(QPoint(position.x, position.y), QPoint(right, position.y + extent.ascent())));
    m_painter.drawRect(QRect(QPoint(position.x, position.y - extent.descent()), QPoint(right, position.y)));
    m_painter.restore();
}

void MDrawContext::drawDebugGrid()
{
    const QPen kept = m_painter.pen();

    m_painter.setPen(QPen(Qt::black, kGridPenWidth));
    // Integer division truncates towards zero, so k runs from -111 to 111 and the outermost lines
    // lie at -39960 and 39960, with one exactly on each axis.
    for (int k = -kGridReach / kGridSpacing; k <= kGridReach / kGridSpacing; ++k) {
        const int at = k * kGridSpacing;
        m_painter.drawLine(at, -kGridReach, at, kGridReach);
        m_painter.drawLine(-kGridReach, at, kGridReach, at);
    }

    // The axes come after the grid so that they cover its lines at 0. Blue marks the negative
    // halves, red the positive ones.
    m_painter.setPen(QPen(Qt::blue, kAxisPenWidth));
    m_painter.drawLine(0, -kGridReach, 0, 0);
    m_painter.drawLine(-kGridReach, 0, 0, 0);

    m_painter.setPen(QPen(Qt::red, kAxisPenWidth));
    m_painter.drawLine(0, 0, 0, kGridReach);
    m_painter.drawLine(0, 0, kGridReach, 0);

    m_painter.setPen(kept);
}

// --- Coordinates ------------------------------------------------------------------

int MDrawContext::deviceToLogicalX(int x) const
{
    // As in all the conversions below, the world transform set by setTransform plays no part; only
    // window and viewport count.
    const QRect window = m_painter.window();
    const QRect viewport = m_painter.viewport();
    return roundToInt(mapCoordinate(x, viewport.left(), viewport.width(), window.left(), window.width()));
}

void MDrawContext::deviceToLogical(IntPoint& point) const
{
    // The point travels as the corner of an empty rectangle, so points and rectangles share one
    // mapping and rounding happens once, at the end.
    QRectF rect(point.x, point.y, 0, 0);
    deviceToLogicalRectF(rect);
    point.set(roundToInt(rect.left()), roundToInt(rect.top()));
}

void MDrawContext::logicalToDevice(IntPoint& point) const
{
    QRectF rect(point.x, point.y, 0, 0);
    logicalToDeviceRectF(rect);
    point.set(roundToInt(rect.left()), roundToInt(rect.top()));
}

void MDrawContext::deviceToLogicalRect(IntRect& rect) const
{
    IntPoint topLeft(rect.left, rect.top);
    IntPoint bottomRight(rect.right, rect.bottom);
    deviceToLogical(topLeft);
    deviceToLogical(bottomRight);
    // The corners keep their roles and are not sorted. Under setZoom a device rectangle that runs
    // downwards gets a bottom below its top in value, such as 0 and -1440.
    rect.set(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

void MDrawContext::logicalToDeviceRect(IntRect& rect) const
{
    IntPoint topLeft(rect.left, rect.top);
    IntPoint bottomRight(rect.right, rect.bottom);
    logicalToDevice(topLeft);
    logicalToDevice(bottomRight);
    rect.set(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

void MDrawContext::deviceToLogicalSize(IntPoint& size) const
{
    IntRect rect(0, 0, size.x, size.y);
    deviceToLogicalRect(rect);
    // The flipped y axis makes the height negative: at 15 units per pixel, 96 by 48 pixels maps to
    // 1440 and -720, and comes out as 1440 by 720.
    size.set(std::abs(rect.right - rect.left), std::abs(rect.bottom - rect.top));
}

void MDrawContext::logicalToDeviceSize(IntPoint& size) const
{
    IntRect rect(0, 0, size.x, size.y);
    logicalToDeviceRect(rect);
    size.set(std::abs(rect.right - rect.left), std::abs(rect.bottom - rect.top));
}

void MDrawContext::deviceToLogicalRectF(QRectF& rect) const
{
    const QRect window = m_painter.window();
    const QRect viewport = m_painter.viewport();
    const auto x = [&](double v) { return mapCoordinate(v, viewport.left(), viewport.width(), window.left(), window.width()); };
    const auto y = [&](double v) { return mapCoordinate(v, viewport.top(), viewport.height(), window.top(), window.height()); };
    rect.setCoords(x(rect.left()), y(rect.top()), x(rect.right()), y(rect.bottom()));
}

void MDrawContext::logicalToDeviceRectF(QRectF& rect) const
{
    const QRect window = m_painter.window();
    const QRect viewport = m_painter.viewport();
    const auto x = [&](double v) { return mapCoordinate(v, window.left(), window.width(), viewport.left(), viewport.width()); };
    const auto y = [&](double v) { return mapCoordinate(v, window.top(), window.height(), viewport.top(), viewport.height()); };
    rect.setCoords(x(rect.left()), y(rect.top()), x(rect.right()), y(rect.bottom()));
}

void MDrawContext::alignToDevicePixels(QRectF& rect) const
{
    alignStrokeToDevicePixels(rect, 0);
}

void MDrawContext::alignStrokeToDevicePixels(QRectF& rect, int penWidth) const
{
    QRectF device = rect;
    logicalToDeviceRectF(device);
    // The y flip swaps top and bottom, so the rectangle must be sorted before rounding; otherwise
    // floor and ceil would pull the horizontal edges inwards. At 15 units per pixel, logical y
    // from -100 to -40 becomes 6.67 to 2.67, is sorted, and widens to 2 to 7, which is -105 to -30
    // on return.
    device = device.normalized();
    device.setCoords(std::floor(device.left()), std::floor(device.top()), std::ceil(device.right()),
                     std::ceil(device.bottom()));
    const int windowWidth = m_painter.window().width();
    const int viewportWidth = m_painter.viewport().width();
    if (penWidth != 0 && windowWidth != 0 && viewportWidth != 0) {
        // The horizontal scale serves both directions. A pen of 30 units at 15 units per pixel is
        // 2 pixels wide, so each side grows by 1. The growth follows the rounding, so a pen of 15
        // units moves the edges by half a pixel.
        const double logicalPerPixel = std::abs(double(windowWidth) / viewportWidth);
        const double grow = penWidth / logicalPerPixel * 0.5;
        device.adjust(-grow, -grow, grow, grow);
    }
    deviceToLogicalRectF(device);
    // Mapping back flips y once more, so the result is sorted again for the caller.
    rect = device.normalized();
}

QColor colorFromColorRef(int colour)
{
    // Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255. The top byte is
    // ignored.
    const auto ref = uint32_t(colour);
    return QColor(int(ref & 0xFF), int((ref >> 8) & 0xFF), int((ref >> 16) & 0xFF));
}
