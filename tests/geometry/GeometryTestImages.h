#pragma once

#include "core/IntGeometry.h"
#include "math/values/MDrawContext.h"

#include <QImage>

#include <functional>

// An offscreen image at zoom 1 (96 dots per inch, 15 logical units per
// pixel) with logical y = 0 at its top edge.
struct GeometryTestCanvas
{
    static constexpr int kSize = 200;

    QImage image{kSize, kSize, QImage::Format_ARGB32_Premultiplied};

    // Paints through a fresh context and returns the bounding box of the ink
    // in pixels (null when nothing was drawn).
    QRect paint(const std::function<void(MDrawContext&)>& draw)
    {
        image.fill(Qt::transparent);
        {
            MDrawContext context(&image);
            context.setZoom(0, 1);
            draw(context);
        }
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) > 0)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        return ink;
    }

    // A logical rectangle (y up) in the image's pixels.
    static QRect toPixels(const IntRect& logical)
    {
        QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
        MDrawContext context(&probe);
        context.setZoom(0, 1);
        IntRect device = logical;
        context.logicalToDeviceRect(device);
        return QRect(QPoint(qMin(device.left, device.right), qMin(device.top, device.bottom)),
                     QPoint(qMax(device.left, device.right), qMax(device.top, device.bottom)));
    }
};
