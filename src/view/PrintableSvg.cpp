#include "view/PrintableSvg.h"

#include "core/ImageHelpers.h"
#include "math/display/MMathList.h"
#include "math/values/MDrawContext.h"
#include "math/values/MMathObject.h"
#include "math/values/MPrintable.h"
#include "platform/FontSetup.h"
#include "view/svg/MSvgSimplifier.h"

#include <QBuffer>
#include <QImage>
#include <QSvgGenerator>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

constexpr int kLogicalUnitsPerSvgUnit = MDrawContext::kLogicalUnitsPerInch / kSvgDpi;
static_assert(kLogicalUnitsPerSvgUnit * kSvgDpi == MDrawContext::kLogicalUnitsPerInch);

// The ink raster is set to the SVG's resolution, so its pixels are SVG units
// whatever the platform's default image resolution is.
constexpr int kSvgDotsPerMeter = 3780; // 96 / 0.0254, rounded
constexpr double kZoom = 1.0;
constexpr int kSvgPenBlack = 0;

constexpr int kPadLeft = 2;
constexpr int kPadTop = 2;
constexpr int kPadRight = 4;
constexpr int kPadBottom = 2;

// The raster keeps no colour where nothing was drawn: fully transparent.
constexpr uint32_t kNoInk = 0;

// Drawing uses installed stand-ins for the logical families; the document
// names the logical ones, as the model and the readers of the file expect.
QByteArray withLogicalFamilies(QByteArray svg)
{
    const auto rename = [&svg](const char* logical) {
        const QString family = QString::fromLatin1(logical);
        const QString standIn = platformFamily(family);
        if (standIn == family)
            return;
        svg.replace("font-family=\"" + standIn.toUtf8() + '"', "font-family=\"" + QByteArray(logical) + '"');
    };
    rename(kTimesFamily);
    rename(kSymbolFamily);
    return svg;
}

bool xmlCanCarry(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// The generator copies text as it is, but XML cannot carry most control
// characters, not even as references: one of them in the user's text would
// leave a document that no reader (the simplifier's among them) accepts.
// They draw no ink, so they are dropped.
QByteArray withoutCharactersXmlCannotCarry(const QByteArray& svg)
{
    const QList<uint> characters = QString::fromUtf8(svg).toUcs4();
    if (std::all_of(characters.begin(), characters.end(), [](uint c) { return xmlCanCarry(c); }))
        return svg;
    QList<uint> kept;
    kept.reserve(characters.size());
    std::copy_if(characters.begin(), characters.end(), std::back_inserter(kept), [](uint c) { return xmlCanCarry(c); });
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size()).toUtf8();
}

void resetCachedLayout(MPrintable& printable)
{
    if (auto* list = dynamic_cast<MMathList*>(&printable))
        list->invalidateLayout(true);
    else if (auto* holder = dynamic_cast<MMathObject*>(&printable))
        holder->invalidateLayout();
}

// The item's measured box in SVG units; the divisions truncate.
IntRect measuredBox(const MExtent& extent)
{
    return IntRect(0, -(extent.ascent() / kLogicalUnitsPerSvgUnit), extent.width() / kLogicalUnitsPerSvgUnit,
                   extent.descent() / kLogicalUnitsPerSvgUnit);
}

struct InkPass
{
    IntRect ink;
    // Empty rows and columns at each edge of the raster.
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    bool done = false;
};

// Draws the item with `margins` pixels of room around its measured box and
// reads where its ink fell.
InkPass inkPass(MPrintable& printable, const IntRect& margins)
{
    InkPass pass;
    MExtent extent;
    IntPoint size;
    IntRect logicalMargins = margins;
    {
        MDrawContext measuring;
        measuring.setZoom(kSvgPenBlack, kZoom);
        IntPoint origin;
        printable.draw(extent, measuring, origin, 1);
        size = extent.toSize();
        measuring.logicalToDeviceSize(size);
        measuring.deviceToLogicalRect(logicalMargins);
    }
    const IntRect box = measuredBox(extent);
    pass.ink = box;

    const qint64 width = qint64(margins.left) + size.x + margins.right;
    const qint64 height = qint64(margins.top) + size.y + margins.bottom;
    if (!imageSizeAllowed(width, height)) {
        pass.done = true;
        return pass;
    }
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        pass.done = true;
        return pass;
    }
    image.setDotsPerMeterX(kSvgDotsPerMeter);
    image.setDotsPerMeterY(kSvgDotsPerMeter);
    image.fill(Qt::transparent);
    {
        MDrawContext context(&image);
        context.setZoom(kSvgPenBlack, kZoom);
        IntPoint position(logicalMargins.left, -(std::abs(logicalMargins.top) + extent.ascent()));
        printable.draw(extent, context, position, 0);
    }

    imageContentMargins(image, pass.top, pass.bottom, pass.left, pass.right, kNoInk);
    if (pass.top >= image.height()) {
        // Nothing drawn: the measured box, never an inverted rectangle.
        pass.done = true;
        return pass;
    }
    // Raster pixels are SVG units: each side moves from the measured edge
    // to the first ink, outward where a glyph overhangs its box.
    pass.ink = IntRect(box.left - (margins.left - pass.left), box.top - (margins.top - pass.top),
                       box.right + (margins.right - pass.right), box.bottom + (margins.bottom - pass.bottom));
    pass.done = std::min({pass.top, pass.bottom, pass.left, pass.right}) >= kSvgMinEmptyBorder;
    return pass;
}

} // namespace

IntRect printableInkBounds(MPrintable& printable, IntRect& margins)
{
    InkPass pass;
    for (int count = 1;; ++count) {
        pass = inkPass(printable, margins);
        if (pass.done || count == kSvgMaxInkPasses)
            return pass.ink;
        const auto widen = [](int empty, int32_t& margin) {
            if (empty < kSvgMinEmptyBorder)
                margin += std::max(margin, kSvgMinEmptyBorder);
        };
        widen(pass.left, margins.left);
        widen(pass.top, margins.top);
        widen(pass.right, margins.right);
        widen(pass.bottom, margins.bottom);
    }
}

QRect svgViewRect(const IntRect& ink)
{
    return QRect(ink.left - kPadLeft, ink.top - kPadTop, ink.right - ink.left + kPadLeft + kPadRight,
                 ink.bottom - ink.top + kPadTop + kPadBottom);
}

QByteArray printableToRawSvg(MPrintable& printable)
{
    resetCachedLayout(printable);
    QByteArray svg;
    {
        QBuffer buffer(&svg);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setResolution(kSvgDpi);
        MDrawContext context(&generator);
        context.setZoom(kSvgPenBlack, kZoom);
        MExtent extent;
        IntPoint position(0, 0);
        printable.draw(extent, context, position, 0);
        context.painter()->end();
    }
    return withLogicalFamilies(withoutCharactersXmlCannotCarry(svg));
}

QByteArray printableToSvg(MPrintable& printable)
{
    const QByteArray raw = printableToRawSvg(printable);
    IntRect margins(kSvgFirstInkMargin, kSvgFirstInkMargin, kSvgFirstInkMargin, kSvgFirstInkMargin);
    const QRect view = svgViewRect(printableInkBounds(printable, margins));

    MSvgSimplifier simplifier(raw);
    simplifier.preprocess();
    simplifier.simplify();
    simplifier.setSize(view.size());
    simplifier.setViewBox(view);
    return simplifier.toBytes(-1);
}
