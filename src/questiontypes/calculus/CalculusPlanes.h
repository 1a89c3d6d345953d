#pragma once

#include "core/CString.h"
#include "math/expression/MExpression.h"

#include <memory>
#include <vector>

class MGeometryGraph;

// The coordinate planes the calculus types give with a question: the
// student's plane with its axes, and the key's plane of the same window
// without axes, printed over it in the answer key. Colours and sizes are
// the limit types' (limitquestions), so that every chapter's graphs look
// alike.
namespace calculusplanes {

struct PlaneWindow
{
    int xMin = -8;
    int xMax = 8;
    int yMin = -8;
    int yMax = 8;
    int equalScale = 1;
};

// A curve of an expression in the plane's first variable, in its colours.
struct Curve
{
    MExpression expression;
    int curveColour;
    int markColour;
    // Which marks graphFunction draws: holes, vertical asymptotes, the
    // horizontal asymptote.
    int markHoles = 1;
    int markVerticalAsymptotes = 1;
    int markHorizontalAsymptote = 1;
};

// The question's curve (blues) and the key's (reds), 0x00BBGGRR.
Curve questionCurve(const MExpression& f);
Curve answerCurve(const MExpression& f);

// A plane with axis names, grid and numbers in plain units, the curves
// drawn on it.
std::unique_ptr<MGeometryGraph> axesPlane(const PlaneWindow& window, const CString& xName, const CString& yName,
                                          const std::vector<Curve>& curves);
// The key's plane: the same window and units, the curves drawn and no
// axes left, so that it lies exactly over the student's plane.
std::unique_ptr<MGeometryGraph> keyPlane(const PlaneWindow& window, const std::vector<Curve>& curves);

} // namespace calculusplanes
