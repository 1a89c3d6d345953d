#pragma once

// Checks of how a coordinate plane lays out its labels, shared by the plane
// and conic tests: no two shown labels meet, only axis numbers give way, and
// no straight line of the plane shows through a label's box once drawn (the
// plane drawn as a plain copy, as a question's copy of it draws).

#include "geometry/MLabel.h"
#include "geometry/MLabelLayout.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleLineSegment.h"
#include "math/values/MDrawContext.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace labelcheck {

inline void forEachLeaf(MShape& shape, const std::function<void(MGeometryElement&)>& visit)
{
    for (const auto& child : shape.elements()) {
        if (auto* nested = dynamic_cast<MShape*>(child.get()))
            forEachLeaf(*nested, visit);
        else
            visit(*child);
    }
}

inline std::vector<MSimpleLineSegment> segmentsOf(const MShape& plane)
{
    std::vector<MSimpleLineSegment> segments;
    forEachLeaf(const_cast<MShape&>(plane), [&](MGeometryElement& element) {
        if (auto* segment = dynamic_cast<MSimpleLineSegment*>(&element))
            segments.push_back(*segment);
    });
    return segments;
}

inline int labelCount(const MShape& plane)
{
    int count = 0;
    forEachLeaf(const_cast<MShape&>(plane), [&](MGeometryElement& element) {
        count += dynamic_cast<MLabel*>(&element) != nullptr;
    });
    return count;
}

inline bool boxesOverlap(const IntRect& a, const IntRect& b)
{
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

inline std::string nameOf(const MPlacedLabel& entry)
{
    const std::string name = entry.label->name().data();
    return name.empty() ? "(unnamed label)" : name;
}

// Every label is placed; the shown ones are pairwise apart; each label a
// figure placed is shown, and an axis number is left out only where it
// would have met a shown label.
inline void expectLabelsApart(const MShape& plane)
{
    const std::vector<MPlacedLabel> placement = placeFigureLabels(plane);
    ASSERT_EQ(int(placement.size()), labelCount(plane));
    for (size_t i = 0; i < placement.size(); ++i) {
        const auto& a = placement[i];
        if (!a.axisNumber && a.label->hasContent()) {
            EXPECT_TRUE(a.shown) << nameOf(a);
        }
        if (!a.shown) {
            const bool met = std::any_of(placement.begin(), placement.end(), [&](const auto& b) {
                return b.shown && boxesOverlap(
                                      IntRect(a.box.left - 30, a.box.top + 30, a.box.right + 30, a.box.bottom - 30),
                                      b.box);
            });
            EXPECT_TRUE(met) << nameOf(a) << " left out without meeting another label";
            continue;
        }
        for (size_t j = i + 1; j < placement.size(); ++j) {
            const auto& b = placement[j];
            if (b.shown) {
                EXPECT_FALSE(boxesOverlap(a.box, b.box)) << nameOf(a) << " meets " << nameOf(b);
            }
        }
    }
}

// A figure drawn on white at zoom 2 (a pixel is 7.5 twips), with the way
// from its drawing units to the image's pixels: on the image itself (a
// device that clips), or as an SVG document (one that does not) drawn on
// it with the same mapping.
struct RenderedFigure {
    enum Device { Image, Svg };

    static constexpr double kZoom = 2.0;
    // At zoom 2 on a 96 dpi image a pixel is 7.5 twips.
    static constexpr double kTwipsPerPixel = 15.0 / kZoom;
    static constexpr int kDotsPerInch = 96;
    static constexpr int kPad = 300;

    QImage image;
    IntPoint at;

    explicit RenderedFigure(MShape& figure, Device device = Image)
    {
        const IntRect bounds = figure.boundingRect(IntPoint());
        const int width = bounds.right - bounds.left + 2 * kPad;
        const int height = bounds.top - bounds.bottom + 2 * kPad;
        image = QImage(int(width / kTwipsPerPixel) + 1, int(height / kTwipsPerPixel) + 1, QImage::Format_ARGB32);
        image.fill(Qt::white);
        at = IntPoint(kPad - bounds.left, -kPad - bounds.top);
        if (device == Image) {
            MDrawContext context(&image);
            context.setZoom(0, kZoom);
            figure.drawElement(context, at, false);
            return;
        }
        QBuffer document;
        QSvgGenerator generator;
        generator.setOutputDevice(&document);
        generator.setResolution(kDotsPerInch);
        generator.setSize(image.size());
        generator.setViewBox(QRect(QPoint(0, 0), image.size()));
        {
            MDrawContext context(&generator);
            context.setZoom(0, kZoom);
            figure.drawElement(context, at, false);
        }
        QSvgRenderer renderer(document.data());
        QPainter painter(&image);
        renderer.render(&painter);
    }

    static const char* nameOf(Device device) { return device == Svg ? "in SVG" : "on an image"; }

    QPoint pixelAt(double x, double y) const
    {
        return QPoint(int(std::floor((x + at.x) / kTwipsPerPixel)), int(std::floor(-(y + at.y) / kTwipsPerPixel)));
    }
};

inline constexpr RenderedFigure::Device kBothDevices[] = {RenderedFigure::Image, RenderedFigure::Svg};

// A copy of the plane whose labels, curves, dots and shading are white: on
// white, only its straight lines leave ink.
inline MShape onlyStraightLinesInk(const MShape& plane)
{
    MShape copy(plane);
    forEachLeaf(copy, [](MGeometryElement& element) {
        if (auto* label = dynamic_cast<MLabel*>(&element))
            label->setTextColor(0xFFFFFF);
        else if (!dynamic_cast<MSimpleLineSegment*>(&element))
            element.style().setColor(0xFFFFFF, 255);
    });
    return copy;
}

// The plane drawn on white with every label's text white too, and its
// curves, dots and shading (which may pass over a label): inside a shown
// label's box, whatever ink lies along a straight line of the plane is that
// line striking through the text.
inline void expectNoLineThroughLabels(const MShape& plane)
{
    // The box edges are left alone: an axis runs just outside each number.
    constexpr int kInset = 23;

    MShape copy = onlyStraightLinesInk(plane);
    const RenderedFigure rendered(copy);
    const QImage& image = rendered.image;
    const auto pixelAt = [&](double x, double y) { return rendered.pixelAt(x, y); };

    const std::vector<MSimpleLineSegment> segments = segmentsOf(plane);
    for (const auto& entry : placeFigureLabels(plane)) {
        if (!entry.shown)
            continue;
        const IntRect box(entry.box.left + kInset, entry.box.top - kInset, entry.box.right - kInset,
                          entry.box.bottom + kInset);
        if (box.left >= box.right || box.bottom >= box.top)
            continue;
        int struck = 0;
        for (const MSimpleLineSegment& segment : segments) {
            const MPoint p = segment.point1();
            const MPoint q = segment.point2();
            const int steps = std::max(1, int(segment.length() / 4));
            for (int s = 0; s <= steps; ++s) {
                const double t = double(s) / steps;
                const double x = p.x + (q.x - p.x) * t;
                const double y = p.y + (q.y - p.y) * t;
                if (x <= box.left || x >= box.right || y <= box.bottom || y >= box.top)
                    continue;
                const QPoint pixel = pixelAt(x, y);
                if (!image.rect().contains(pixel))
                    continue;
                const QRgb rgb = image.pixel(pixel);
                struck += std::min({qRed(rgb), qGreen(rgb), qBlue(rgb)}) < 240;
            }
        }
        EXPECT_EQ(struck, 0) << nameOf(entry) << ": a line shows through its box";
    }
}

inline void expectClearLabels(const MShape& plane)
{
    expectLabelsApart(plane);
    expectNoLineThroughLabels(plane);
}

} // namespace labelcheck
