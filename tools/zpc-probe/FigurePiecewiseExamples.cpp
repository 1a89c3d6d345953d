#include "FigureExamples.h"

#include "core/CString.h"
#include "math/display/MMathList.h"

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
