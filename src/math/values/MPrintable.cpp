/*
 * Supplies the shared services of printable objects: delimited markup, digit statistics gathered
 * from children, and rendering to images. Rendering goes in two steps, a measuring draw that gives
 * the extent and then a real draw into an image of that size, so both must use the same zoom.
 * Sizes are computed in 64 bits and tested against the image cap before a pixel is allocated.
 * Images are handed on in device pixels, while drawing positions are logical units with y pointing
 * up.
 */
#include "math/values/MPrintable.h"

#include "core/ImageHelpers.h"
#include "core/NumericUtilities.h"
#include "math/values/MDrawContext.h"
#include "platform/Clipboard.h"
#include "view/PrintableSvg.h"

#include <QImage>

#include <algorithm>

namespace {

// Rendering at 96 dots per inch is zoom 1.
constexpr double kScreenDpi = 96.0;
// How often renderToImage widens its margins before it settles for what it
// has; each retry at least doubles the short sides.
constexpr int kMaxRenderRetries = 4;

constexpr QImage::Format kRenderFormat = QImage::Format_ARGB32_Premultiplied;

// A null image when the size is over the image cap; nothing is allocated
// then.
QImage transparentImage(qint64 width, qint64 height)
{
    // The test must come first: the casts to int below are only sound for sizes that the cap has
    // let through.
    if (!imageSizeAllowed(width, height))
        return QImage();
    QImage image(int(width), int(height), kRenderFormat);
    if (!image.isNull())
        image.fill(Qt::transparent);
    return image;
}

CString wrapped(const CString& text, const char* open, const char* close)
{
    // Empty text gets no delimiters, so an unsupported format yields an empty string and not a
    // bare pair such as \(\).
    return text.isEmpty() ? text : open + text + close;
}

CString latexWrapped(const CString& text)
{
    return wrapped(text, "\\(", "\\)");
}

CString asciiMathWrapped(const CString& text)
{
    return wrapped(text, "`", "`");
}

// One pass of renderToImage: the drawing with the requested room around it.
// A null image when there is nothing to draw on or the image would be over
// the cap (then `tooLarge` is set and the drawing is not made).
QImage renderWithMargins(MPrintable& printable, double zoom, const IntRect& margins, bool& tooLarge)
{
    MExtent extent;
    IntPoint size;
    IntRect logicalMargins = margins;
    {
        MDrawContext measuring;
        measuring.setZoom(0, zoom);
        IntPoint origin;
        printable.draw(extent, measuring, origin, 1);
        size = extent.toSize();
        // The extent is in logical units and the margins are in device pixels. Each is converted
        // to the other system here, since the image size needs pixels and the start position needs
        // logical units.
        measuring.logicalToDeviceSize(size);
        measuring.deviceToLogicalRect(logicalMargins);
    }

    const qint64 width = qint64(margins.left) + margins.right + size.x;
    const qint64 height = qint64(margins.top) + margins.bottom + size.y;
    if (width <= 0 || height <= 0)
        return QImage();
    tooLarge = !imageSizeAllowed(width, height);
    QImage image = transparentImage(width, height);
    // Allocation can also fail below the cap; the result is then null with tooLarge left false.
    if (image.isNull())
        return image;

    MDrawContext context(&image);
    context.setZoom(0, zoom);
    // With y pointing up, the image lies below zero, so the baseline is the top margin plus the
    // ascent further down: a top margin of 100 and an ascent of 200 give y = -300. The absolute
    // value makes the result independent of the sign the converted margin carries.
    IntPoint position(logicalMargins.left, -std::abs(logicalMargins.top) - extent.ascent());
    printable.draw(extent, context, position, 0);
    return image;
}

QImage padded(const QImage& image, int pad)
{
    if (pad == 0)
        return image;
    QImage result = transparentImage(qint64(image.width()) + 2 * qint64(pad), qint64(image.height()) + 2 * qint64(pad));
    if (result.isNull())
        return result;
    QPainter painter(&result);
    painter.drawImage(pad, pad, image);
    return result;
}

} // namespace

bool MPrintable::supportsMarkup(int) const
{
    return false;
}

CString MPrintable::delimitedMarkup(int mode) const
{
    const auto markupIfSupported = [this](int format) {
        return supportsMarkup(format) ? markup(format) : CString();
    };
    switch (mode) {
    case MarkupLatex:
        return latexWrapped(markupIfSupported(MarkupLatex));
    case MarkupAsciiMath:
        return asciiMathWrapped(markupIfSupported(MarkupAsciiMath));
    case MarkupShorter: {
        // The 4 and 2 added below are the lengths of the delimiters. LaTeX of 6 characters against
        // AsciiMath of 8 compares 10 with 10 and picks LaTeX.
        const CString latex = markupIfSupported(MarkupLatex);
        const CString asciiMath = markupIfSupported(MarkupAsciiMath);
        // If both are empty, this branch returns the empty string.
        if (latex.isEmpty())
            return asciiMathWrapped(asciiMath);
        if (asciiMath.isEmpty())
            return latexWrapped(latex);
        // The wrapped lengths; a tie goes to LaTeX.
        return latex.length() + 4 <= asciiMath.length() + 2 ? latexWrapped(latex) : asciiMathWrapped(asciiMath);
    }
    default:
        return CString();
    }
}

CString MPrintable::markup(int) const
{
    return CString();
}

QList<MPrintable*> MPrintable::children() const
{
    return {};
}

// The default only passes on the largest count found among the children and gives 0 without any. A
// class that holds digits of its own has to override it to be counted.
int MPrintable::maxDigitCount() const
{
    int most = 0;
    for (const MPrintable* child : children())
        most = std::max(most, child->maxDigitCount());
    return most;
}

int MPrintable::maxDecimalPlaces() const
{
    int most = 0;
    for (const MPrintable* child : children())
        most = std::max(most, child->maxDecimalPlaces());
    return most;
}

MExtent& MPrintable::measure(MExtent& extent)
{
    MDrawContext context;
    context.setZoom(0, 1);
    IntPoint origin;
    return draw(extent, context, origin, 1);
}

bool MPrintable::renderToImage(QImage& image, double zoomPercent, IntRect& margins, int minMargin, int pad,
                                bool* tooLarge)
{
    const double zoom = zoomPercent / 100;
    bool overCap = false;
    QImage rendered;
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    bool roomy = false;
    // Pass 0 is the first rendering, so at most kMaxRenderRetries + 1 renderings are made.
    for (int pass = 0; pass <= kMaxRenderRetries; ++pass) {
        rendered = renderWithMargins(*this, zoom, margins, overCap);
        if (rendered.isNull())
            break;
        imageContentMargins(rendered, top, bottom, left, right, 0);
        roomy = top >= minMargin && bottom >= minMargin && left >= minMargin && right >= minMargin;
        if (roomy || pass == kMaxRenderRetries)
            break;
        // The drawing may have been cut off: give every short side more room.
        const auto widen = [minMargin](int count, int32_t& margin) {
            // Taking the larger of the two keeps a zero margin from staying zero. With minMargin
            // 4, a margin of 10 grows to 20 and a margin of 0 grows to 4.
            if (count < minMargin)
                margin += std::max(margin, minMargin);
        };
        widen(left, margins.left);
        widen(top, margins.top);
        widen(right, margins.right);
        widen(bottom, margins.bottom);
    }

    if (!rendered.isNull()) {
        // The trimmed size is held to at least one pixel each way, for the case that the reported
        // empty margins use up the whole image.
        const QRect content(left, top, std::max(1, rendered.width() - left - right),
                            std::max(1, rendered.height() - top - bottom));
        // The cap is tested again because padding can make the result larger than the rendering:
        // content 100 wide with a pad of 10 needs 120.
        overCap = !imageSizeAllowed(qint64(content.width()) + 2 * qint64(pad), qint64(content.height()) + 2 * qint64(pad));
        rendered = overCap ? QImage() : padded(rendered.copy(content), pad);
    }
    if (tooLarge)
        *tooLarge = overCap;
    image = rendered;
    return roomy && !image.isNull();
}

bool MPrintable::copyToClipboard(int zoomPercent, double marginInches)
{
    const double zoom = zoomPercent / 100.0;
    MExtent extent;
    IntPoint size;
    // The margin is kept in logical units, like the extent, so half an inch is 720. Both are
    // converted to pixels together once they have been summed.
    const int margin = roundToInt(marginInches * MDrawContext::kLogicalUnitsPerInch);
    {
        MDrawContext measuring;
        measuring.setZoom(0, zoom);
        IntPoint origin;
        draw(extent, measuring, origin, 1);
        size.set(2 * margin + extent.width(), 2 * margin + extent.height());
        measuring.logicalToDeviceSize(size);
    }

    QImage image = transparentImage(size.x, size.y);
    if (image.isNull())
        return false;
    {
        MDrawContext context(&image);
        context.setZoom(0, zoom);
        IntPoint position(margin, -margin - extent.ascent());
        draw(extent, context, position, 0);
    }
    // The resolution follows the zoom so that the pasted image keeps its physical size: 200
    // percent is marked as 192 dots per inch.
    return copyImageToClipboard(image, roundToInt(zoom * kScreenDpi));
}

QByteArray MPrintable::toSvg()
{
    return printableToSvg(*this);
}

bool copyImageToClipboardAtZoom(const QImage& image, double zoom)
{
    return copyImageToClipboard(image, roundToInt(zoom * kScreenDpi));
}
