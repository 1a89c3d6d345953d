#include "FigureExamples.h"

#include "core/CString.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "math/display/MPiecewiseFunction.h"

// Three pieces, one of them a fraction taller than the others and one a
// single point, in the middle of a sentence: the brace spans the rows, the
// conditions stand in a column of their own, and the sentence goes on along
// the mathematics axis.
std::unique_ptr<MPrintable> buildPiecewiseFunction()
{
    auto line = std::make_unique<MMathList>();
    line->setTextWrapped(CString("Let g(x) = [piecewise function [(x^2 - 1)/(x - 1)] if [x < 1], [3x - 1] if "
                                 "[1 <= x < 4], [5] if [x = 4]]. Is g continuous at x = 1?"),
                         1440000);
    return line;
}

// Five pieces on a plane: a jump at x = -2 (open below, closed above), a
// point filled apart from its piece at x = 1 (two open ends, one dot under
// them), an open end meeting a hole at x = 3 (one circle), and a last piece
// that runs off the window. No curve may join across a jump.
std::unique_ptr<MPrintable> buildPiecewiseGraph()
{
    MPiecewiseFunction function;
    function.parse(CString("[piecewise function [x + 3] if [x < -2], [x^2] if [-2 <= x < 1], [2] if [x = 1], "
                           "[5 - x] if [1 < x < 3], [(x^2 - 9)/(x - 3) - 4] if [x >= 3]]"));
    constexpr int kBlue = 0xFF0000;
    return placedFigure(function.makeGraph(-6, 6, -2, 8, 3600, 4320, 1, 1, 0, 1, kBlue));
}
