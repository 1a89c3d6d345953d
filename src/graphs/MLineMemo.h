#pragma once

#include "core/CString.h"
#include "math/values/MPoint.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

class MEquation;
class MGeometryGraph;

// A line an equation draws across a plane's window, in graph units, and the
// phrase the plane's description gives it.
struct MLineAcross
{
    MPoint from;
    MPoint to;
    CString phrase;
};

// Lines drawn from equations, kept by the equation's exact image and what
// of the plane the line reads: its window and the x axis's unit. Solving an
// equation for y and for x costs far more than drawing the segment, and a
// set draws the same few lines on graph after graph (the asymptotes of a
// hyperbola and of its flipped neighbours are one pair).
//
// Copying gives an empty memo, so that a set's copy for another thread
// shares nothing.
class MLineMemo
{
public:
    // Lines kept at most; past it the memo starts again.
    static constexpr size_t kMaxLines = 256;

    MLineMemo() = default;
    MLineMemo(const MLineMemo&) { }
    MLineMemo& operator=(const MLineMemo& other)
    {
        if (&other != this)
            m_lines.clear();
        return *this;
    }

    // What `solve` gives for the equation on the plane, worked out once per
    // key; an equation the image cannot capture exactly is solved every time.
    std::optional<MLineAcross> lineFor(const MEquation& equation, const MGeometryGraph& plane,
                                       const std::function<std::optional<MLineAcross>()>& solve);

    size_t size() const { return m_lines.size(); }

private:
    std::unordered_map<std::string, std::optional<MLineAcross>> m_lines;
    // Where the images are written; it keeps its room between keys.
    std::string m_scratch;
};
