#pragma once

// Rendering graphs on an offscreen image and looking for ink in regions of
// it, for the drawing tests of the question graph and the number line; and
// the features those tests put on a graph.

#include "core/IntGeometry.h"
#include "graphs/MGraphFunction.h"
#include "graphs/MGraphPoint.h"
#include "math/display/MOrderedPair.h"
#include "math/expression/MExpression.h"
#include "math/values/MDrawContext.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdlib>
#include <functional>

namespace graphtest {

// Colour references, 0x00BBGGRR.
inline constexpr int32_t kRed = 0x0000FF;
inline constexpr int32_t kBlue = 0xFF0000;

inline MGraphFunction functionOf(const char* text, int32_t relation = kGraphRelationNone, int32_t color = kBlue)
{
    return MGraphFunction(MExpression(text), color, MGraphFeature::kDefaultPenWidth, MGraphFeature::kSolidStyle,
                          relation);
}

inline MGraphPoint pointOf(const char* x, const char* y, int32_t color = kRed)
{
    return MGraphPoint(MOrderedPair(MExpression(x), MExpression(y)), color, MGraphFeature::kDefaultPenWidth,
                       MGraphFeature::kSolidStyle);
}

// At zoom 1 on a 96 dpi image one pixel is 15 twips.
constexpr int kTwipsPerPixel = 15;

// The pixel a logical point falls on (y up, logical 0 at the top edge).
inline QPoint pixelOf(double x, double y)
{
    return QPoint(int(x / kTwipsPerPixel), int(-y / kTwipsPerPixel));
}

// The pixels of a logical rectangle given by its corners.
inline QRect pixelsOf(double x1, double y1, double x2, double y2)
{
    return QRect(pixelOf(x1, y1), pixelOf(x2, y2)).normalized();
}

// A transparent image the size of `width` by `height` twips, drawn on by
// `paint` through a context at zoom 1.
inline QImage renderTwips(int width, int height, const std::function<void(MDrawContext&)>& paint)
{
    QImage image(width / kTwipsPerPixel + 1, height / kTwipsPerPixel + 1, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    MDrawContext context(&image);
    context.setZoom(0, 1);
    paint(context);
    return image;
}

// Pixels in the rectangle (clipped to the image) that pass the test.
inline int countPixels(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test)
{
    const QRect clipped = area.intersected(image.rect());
    int count = 0;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            if (test(image.pixel(x, y)))
                ++count;
        }
    }
    return count;
}

inline bool isInk(QRgb pixel)
{
    return qAlpha(pixel) > 128;
}

inline int inkIn(const QImage& image, const QRect& area)
{
    return countPixels(image, area, isInk);
}

// Opaque enough and within a few levels of the colour in every channel.
// Thin antialiased strokes (small text) need a lower alpha.
inline std::function<bool(QRgb)> near(const QColor& colour, int tolerance = 12, int minAlpha = 200)
{
    return [colour, tolerance, minAlpha](QRgb pixel) {
        return qAlpha(pixel) > minAlpha && std::abs(qRed(pixel) - colour.red()) <= tolerance
               && std::abs(qGreen(pixel) - colour.green()) <= tolerance
               && std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
    };
}

} // namespace graphtest
