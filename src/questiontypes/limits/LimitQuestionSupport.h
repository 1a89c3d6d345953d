#pragma once

#include "core/CString.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"

#include <functional>
#include <optional>

class MExpQuestion;
class MGeometryGraph;

// What the limit question types share: the bound on their random points
// read from the options' text, the signed and non-zero draws from it, the
// prompt of a limit, the answer of a limit that does not exist, the
// directions and the coordinate planes given with a question.
namespace limitquestions {

// The bound N of the random points: the leading decimal integer of the
// options' text, read without overflowing and kept in [1, 20]. A bound of
// 0 would leave the non-zero draws nothing to draw, and a huge one would
// overflow the draw's range and put the points off any plane.
inline constexpr int kSmallestBound = 1;
inline constexpr int kLargestBound = 20;
int coefficientBoundOf(const CString& text);
// The text as loaded, or the clamped bound written out when the text reads
// outside [1, 20].
CString repairedCoefficientText(const CString& text);

// An integer in [-n, n], 0 allowed.
int randomSignedCoefficient(int n);
// An integer in [-n, n] other than 0; n is at least 1, so the draw ends.
int randomNonzeroCoefficient(int n);
// With the half-points option and 80 per cent chance, value / 2,
// simplified; otherwise the value unchanged.
MExpression halfStep(const MExpression& value, bool halfPoints);

// The numeric value of a constant expression.
std::optional<double> valueOf(const MExpression& expression);
// Two constant expressions of equal value (within rounding), or of equal
// form when either has no value.
bool sameValue(const MExpression& a, const MExpression& b);

// lim (x -> a) f as the prompt shows it: one line of a vertical list.
MExpression limitOf(const MExpression& x, const MExpression& a, const MExpression& f);
MMathList limitPrompt(const MMathList& line);
// "Does not exist."
MMathList doesNotExistAnswer();

// The directions every limit type gives, with the sketching sentence when
// the plane is blank.
CString limitDirections(bool blankGraph, bool functionGraph);
// The question's own directions: the set's without the closing full stop,
// before a colon.
void setQuestionDirections(MExpQuestion& question, const CString& directions);

// Colours (0x00BBGGRR) and size (twips) of the planes.
inline constexpr int kCurveColour = 0xAA0000;
inline constexpr int kMarkColour = 0xFF0000;
inline constexpr int kAnswerCurveColour = 0x0505F0;
inline constexpr int kAnswerMarkColour = 0x0000FF;
inline constexpr int kPlaneSize = 2880;

// The window and axes of a question's plane.
struct GraphWindow
{
    int xMin = -8;
    int xMax = 8;
    int yMin = -8;
    int yMax = 8;
    int equalScale = 1;
    int xUnitKind = 1; // 3: multiples of pi
    int yUnitKind = 1;
    // The name of the plane's y axis.
    const char* yAxisName = "f(x)";
};
// Draws the curve on a plane in the given curve and mark colours.
using CurveDrawer = std::function<void(MGeometryGraph& graph, int curveColour, int markColour)>;
// With the function graph, the plane shows the curve to the student; with
// a blank plane only, the plane is the student's and the curve goes on a
// plane of the same window without axes, printed over it in the key.
void attachLimitGraphs(MExpQuestion& question, const GraphWindow& window, bool functionGraph,
                       const CurveDrawer& draw);
// The curve of an expression in x, as every limit type draws it.
CurveDrawer functionCurve(const MExpression& f);
// Truncated toward zero, 0 for an expression without a value.
int truncatedValue(const MExpression& expression);

} // namespace limitquestions
