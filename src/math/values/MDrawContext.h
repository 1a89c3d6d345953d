#pragma once

#include "core/IntGeometry.h"
#include "math/values/MExtent.h"

#include <QByteArray>
#include <QPainter>
#include <QPen>
#include <QRgb>
#include <QString>

#include <memory>

class QColor;
class QFont;
class QImage;
class QPaintDevice;
class QRectF;
class QTransform;
class TextLayoutCache;

// The one object through which everything is measured and drawn, whatever
// the output device. It owns a painter and, after setZoom, lays out in
// logical units: 1440 per inch at zoom 1, y pointing up, logical y = 0 at
// the device's top edge (so drawing happens at negative y).
//
// A context belongs to one drawing job on one thread; it is never copied.
// A measuring context paints on its own small QImage, so worker threads can
// measure without touching the GUI thread's pixmap machinery.
class MDrawContext
{
public:
    enum DeviceKind : int {
        DeviceOther = 0,
        DeviceWidget = 1,
        DeviceImage = 2,
        DeviceSvgGenerator = 3,
        DevicePdfWriter = 4,
        DevicePrinter = 5,
    };

    static constexpr int kLogicalUnitsPerInch = 1440;
    // The window of setZoom spans 100 inches in logical units.
    static constexpr int kWindowExtent = 100 * kLogicalUnitsPerInch;
    // What logicalDpiX/Y report when the painter has no device.
    static constexpr int kFallbackDpi = 96;

    // A measuring context on its own 5 x 5 image.
    MDrawContext();
    // A context painting on the caller's device, which must outlive it.
    explicit MDrawContext(QPaintDevice* device);
    ~MDrawContext();

    MDrawContext(const MDrawContext&) = delete;
    MDrawContext& operator=(const MDrawContext&) = delete;

    QPainter* painter() { return &m_painter; }
    const QPainter* painter() const { return &m_painter; }

    // Sets up the logical coordinate system at `zoom`, turns antialiasing
    // on, sets the pen colour (0x00BBGGRR, opaque) and a transparent
    // background.
    void setZoom(int colour, double zoom);
    int logicalDpiX() const;
    int logicalDpiY() const;
    int deviceKind() const;
    // Whether a clip set on the painter reaches the output. The SVG
    // generator writes no clip paths: what is drawn under a clip there comes
    // out whole.
    bool clipsDrawing() const;
    // Whether the output is (most likely) a PDF file; each test that holds
    // leaves its tag in the application log.
    bool isPdfTarget() const;
    // Starts a new page on a printer or PDF writer; false on other devices.
    bool newPage();

    void save() { m_painter.save(); }
    void restore() { m_painter.restore(); }
    // With `combine` the new transform is applied before the current one.
    void setTransform(const QTransform& transform, bool combine);
    void resetTransform();
    void drawLine(int x1, int y1, int x2, int y2);
    void setBrushStyle(Qt::BrushStyle style);
    // Draws the source rectangle of `image` with its top-left at (x, y); a
    // width or height of -1 reaches to the image's right or bottom edge.
    void drawImage(int x, int y, const QImage& image, int sx = 0, int sy = 0, int sw = -1, int sh = -1);
    void drawSvg(const QRectF& target, const QByteArray& svg);
    // Outlines the ascent and descent boxes of an extent placed at position.
    void drawBoundingBox(IntPoint position, const MExtent& extent, QRgb colour);
    // Inch-and-quarter grid with the axes, a layout aid.
    void drawDebugGrid();

    // Conversions read the painter's current window and viewport; integer
    // results are rounded half away from zero.
    int deviceToLogicalX(int x) const;
    void deviceToLogical(IntPoint& point) const;
    void logicalToDevice(IntPoint& point) const;
    void deviceToLogicalRect(IntRect& rect) const;
    void logicalToDeviceRect(IntRect& rect) const;
    // Sizes come out as absolute widths and heights.
    void deviceToLogicalSize(IntPoint& size) const;
    void logicalToDeviceSize(IntPoint& size) const;
    void deviceToLogicalRectF(QRectF& rect) const;
    void logicalToDeviceRectF(QRectF& rect) const;
    // Widens a logical rectangle to whole device pixels.
    void alignToDevicePixels(QRectF& rect) const;
    // As alignToDevicePixels, also leaving room for half a pen of penWidth
    // logical units on every side.
    void alignStrokeToDevicePixels(QRectF& rect, int penWidth) const;

    // --- Text -----------------------------------------------------------------

    // The one text primitive: measures `text` in `font` and, unless
    // measureOnly, draws it upright with its baseline's left end at position
    // and advances position.x by its width. Height and descent depend only
    // on the font's pixel size and family. In legacy symbol mode, text in a
    // symbol font is in that font's own encoding and is turned into Unicode
    // here before it is measured or drawn.
    MExtent& drawText(MExtent& extent, const QFont& font, const QString& text, IntPoint& position,
                      int measureOnly);
    // drawText in measuring mode.
    MExtent measureText(const QFont& font, const QString& text);
    // The height and descent drawText gives any text in the font, with no
    // width: what they need is had without shaping a text.
    static MExtent lineExtent(const QFont& font);
    int spaceWidth(const QFont& font);
    // Fraction and radical bars: the current pen colour at the font's rule
    // thickness, miter join, flat cap.
    QPen linePenForFont(const QFont& font) const;

    // --- Glyph primitives -------------------------------------------------------

    // A delimiter glyph stretched to the height of `content` (the extent of
    // what it encloses). The glyph's drawn width grows with the content by
    // `percent`; `tall` lets the glyph's ink, rather than its box, fill the
    // height; `angle` slants it (degrees).
    MExtent& drawStretchedDelimiter(MExtent& extent, const QFont& font, const QString& glyph, IntPoint& position,
                                    const MExtent& content, int tall, int measureOnly, int percent, double angle);
    MExtent& drawParenthesis(MExtent& extent, IntPoint& position, const QFont& font, const MExtent& content,
                             bool left, int measureOnly);
    // A bracket made of two strokes, a space wide, around vector components.
    MExtent& drawAngleBracket(MExtent& extent, const MExtent& content, bool left, IntPoint& position,
                              const QFont& font, int measureOnly);
    // On a device that keeps a text layer (a PDF, a printer), `text` at the
    // pen position in the text face, drawn in transparent ink: a mark drawn
    // as strokes or as an outline is then copied and found as the character
    // it stands for. Nothing shows, and other devices get nothing. With
    // `endsAtPosition` the text ends at the position instead of starting
    // there, so that it reads as one word with what follows.
    void drawTextForCopying(const QFont& font, const QString& text, IntPoint position, bool endsAtPosition = false);
    // Whether the device keeps drawn text as text (a PDF, a printer).
    bool keepsTextLayer() const;
    // The radical's check mark and bar as one filled shape in the current pen
    // colour. The hook is hookWidth wide; the bar runs over box.width() to
    // the right of it with its top edge box.height() above origin.
    void drawRadicalSign(const QFont& font, IntPoint origin, int hookWidth, const MExtent& box);

private:
    // The text as the face drawing `font` shows it: in legacy symbol mode a
    // symbol font's own encoding becomes Unicode; control characters other
    // than tab and line breaks are left out.
    static QString displayText(const QFont& font, const QString& text);
    // Whether text with its baseline's left end at (left, baseline),
    // `advance` wide, lands wholly outside an image, pixmap or widget, where
    // drawing it shows nothing yet still shapes it. Other devices keep all
    // they are given.
    bool outsideRasterDevice(double left, double baseline, int advance, const MExtent& line) const;

    // Owned by the measuring context only; destroyed after the painter.
    std::unique_ptr<QImage> m_measuringImage;
    QPainter m_painter;
    // The layouts of the texts met last: a row of summands measures the
    // same letters, signs and spaces again and again. A context on a
    // caller's device owns its cache; measuring contexts use their thread's.
    std::unique_ptr<TextLayoutCache> m_ownLayouts;
    TextLayoutCache* m_textLayouts = nullptr;
};

// Saves the context's painter state (pen, brush, font, transform) for a
// scope and restores it when the scope ends.
class MDrawStateGuard
{
public:
    explicit MDrawStateGuard(MDrawContext& context) : m_context(context) { m_context.save(); }
    ~MDrawStateGuard() { m_context.restore(); }
    MDrawStateGuard(const MDrawStateGuard&) = delete;
    MDrawStateGuard& operator=(const MDrawStateGuard&) = delete;

private:
    MDrawContext& m_context;
};

// Puts the painter's pen back when the scope ends; cheaper than saving the
// whole state where only the pen changes.
class MPenGuard
{
public:
    explicit MPenGuard(QPainter* painter) : m_painter(painter), m_pen(painter->pen()) {}
    ~MPenGuard() { m_painter->setPen(m_pen); }
    MPenGuard(const MPenGuard&) = delete;
    MPenGuard& operator=(const MPenGuard&) = delete;

private:
    QPainter* m_painter;
    QPen m_pen;
};

// The colour of a stored 0x00BBGGRR colour value.
QColor colorFromColorRef(int colour);

// Draws text with a random decoy letter in decoyColour between every two
// characters, advancing position.x past all of them.
void drawTextWithDecoys(MDrawContext& context, const QFont& font, const QString& text, IntPoint& position,
                        const QColor& textColour, const QColor& decoyColour);
// The same sequence laid out leftwards so that the text ends at position;
// position.x ends at the left end of the first character.
void drawTextWithDecoysRightToLeft(MDrawContext& context, const QFont& font, const QString& text,
                                   IntPoint& position, const QColor& textColour, const QColor& decoyColour);
