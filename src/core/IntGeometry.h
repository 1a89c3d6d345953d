#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <cstdint>

// Plain integer records for page sizes and margins in twips, pixel rectangles
// and positions. Copied by value; the archive stores them field by field.

struct IntPoint
{
    int32_t x = 0;
    int32_t y = 0;

    constexpr IntPoint() = default;
    constexpr IntPoint(int32_t px, int32_t py) : x(px), y(py) {}

    constexpr void set(int32_t px, int32_t py) { x = px; y = py; }
    constexpr IntPoint& operator+=(const IntPoint& other)
    {
        x += other.x;
        y += other.y;
        return *this;
    }
    constexpr bool operator==(const IntPoint&) const = default;

    QSize toQSize() const { return QSize(x, y); }
    QPointF toQPointF() const { return QPointF(x, y); }
};

struct IntRect
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    constexpr IntRect() = default;
    constexpr IntRect(int32_t l, int32_t t, int32_t r, int32_t b) : left(l), top(t), right(r), bottom(b) {}

    constexpr void set(int32_t l, int32_t t, int32_t r, int32_t b)
    {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    constexpr bool operator==(const IntRect&) const = default;

    QRect toQRect() const { return QRect(left, top, right - left, bottom - top); }
    QRectF toQRectF() const { return QRectF(left, top, right - left, bottom - top); }

    // The bounds are normalised; the right and bottom edges lie outside.
    constexpr int containsPoint(const IntPoint& p) const
    {
        const int32_t x0 = left < right ? left : right;
        const int32_t x1 = left < right ? right : left;
        const int32_t y0 = top < bottom ? top : bottom;
        const int32_t y1 = top < bottom ? bottom : top;
        return (p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1) ? 1 : 0;
    }
};
