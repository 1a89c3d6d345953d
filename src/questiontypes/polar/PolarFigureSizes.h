#pragma once

// The figures the polar and parametric types draw: a question's graph and
// its key 2880 twips square, a graph in an answer list 1296 twips (a polar
// grid) or 1872 (a plane); the font sizes (twentieths of a point, negative)
// of the equation under a key and beside a small graph, and the text size
// a small graph is aligned with; the colours (COLORREF, 0x00BBGGRR) of a
// curve and of a key drawn over a blank graph. A type derives from the
// record of its graphs and hides what it draws otherwise.
namespace polarfigures {

struct FigureSizes
{
    static constexpr double kGraphSize = 2880.0;
    static constexpr int kKeyFontSize = -240;
    static constexpr int kSmallFontSize = -140;
    static constexpr int kAlignPixels = 240;
    static constexpr int kCurveColour = 0xAA0000;
    static constexpr int kKeyColour = 0x0000FF;
};

struct PolarGridSizes : FigureSizes
{
    static constexpr double kSmallGraphSize = 1296.0;
};

struct PlaneSizes : FigureSizes
{
    static constexpr double kSmallGraphSize = 1872.0;
};

} // namespace polarfigures
