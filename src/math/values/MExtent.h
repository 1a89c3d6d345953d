#pragma once

#include "core/CString.h"
#include "core/IntGeometry.h"
#include "core/NumericUtilities.h"

#include <algorithm>
#include <cstdint>

// The size of a printable in logical units: its advance, its total height
// and the part of that height below the baseline. The ascent is derived.
// Sizes and places read from a file may reach the int limits, so every sum
// is worked out in 64 bits and saturates.
class MExtent
{
public:
    constexpr MExtent() = default;
    constexpr MExtent(int32_t width, int32_t height, int32_t descent)
        : m_width(width), m_height(height), m_descent(descent)
    {
    }

    constexpr void clear() { *this = MExtent(); }

    constexpr int32_t width() const { return m_width; }
    constexpr int32_t height() const { return m_height; }
    constexpr int32_t descent() const { return m_descent; }
    constexpr int32_t ascent() const { return saturateToInt(int64_t(m_height) - m_descent); }

    constexpr void setWidth(int32_t width) { m_width = width; }
    constexpr void setHeight(int32_t height) { m_height = height; }
    constexpr void setDescent(int32_t descent) { m_descent = descent; }
    // Keeps the descent and makes the height fit the new ascent.
    constexpr void setAscent(int32_t ascent) { m_height = saturateToInt(int64_t(ascent) + m_descent); }

    constexpr void grow(int32_t dw, int32_t dh, int32_t dd)
    {
        m_width = saturateToInt(int64_t(m_width) + dw);
        m_height = saturateToInt(int64_t(m_height) + dh);
        m_descent = saturateToInt(int64_t(m_descent) + dd);
    }

    // Places `other` to the right on the same baseline.
    constexpr MExtent& operator+=(const MExtent& other)
    {
        const int32_t maxAscent = std::max(ascent(), other.ascent());
        m_width = saturateToInt(int64_t(m_width) + other.m_width);
        m_descent = std::max(m_descent, other.m_descent);
        m_height = saturateToInt(int64_t(m_descent) + maxAscent);
        return *this;
    }
    friend constexpr MExtent operator+(MExtent a, const MExtent& b) { return a += b; }

    constexpr bool operator==(const MExtent&) const = default;

    constexpr IntPoint toSize() const { return IntPoint(m_width, m_height); }
    // "H:<height> (<ascent>/<descent>)  W:<width>", for layout traces.
    CString toString() const;

private:
    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_descent = 0;
};
