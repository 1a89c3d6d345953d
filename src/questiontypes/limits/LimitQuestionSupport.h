#pragma once

#include "core/CString.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"

#include <cstdint>
#include <functional>
#include <optional>

class MExpQuestion;
class MGeometryGraph;

// What the limit question types share: the bound on their random points
// read from the options' text, the draws from it, the values of constant
// expressions, the limit and its answer as a question shows them, the
// directions, and the coordinate planes given with a question.
namespace limitquestions {

// The range a type keeps its bound of random points in. A bound below 1
// would leave the non-zero draws nothing to draw; one beyond the type's
// largest would put its points and values off the plane.
struct BoundRange
{
    int smallest;
    int largest;
};
// The limits at a point and at holes take points from [-N, N], N up to 20.
inline constexpr BoundRange kPointBounds{1, 20};

// A record older than its function-graph flag (the schema of the row of
// Values::kFields that holds it) showed a plane's function exactly when it
// asked for a blank plane, so the flag follows the blank-graph flag.
template <class Values>
void takeFunctionGraphFromBlankGraph(Values& values, int32_t schema)
{
    for (const auto& field : Values::kFields) {
        if (field.member == &Values::m_bFunctionGraph && schema < field.sinceSchema)
            values.m_bFunctionGraph = values.m_bBlankGraph;
    }
}

// The bound N of the random points: the leading decimal integer of the
// options' text (blanks, an optional sign, digits; none reads as 0), read
// without overflowing and kept in the range.
int coefficientBoundOf(const CString& text, BoundRange range);
// The text as loaded, or the kept bound written out when the text reads
// outside the range.
CString repairedCoefficientText(const CString& text, BoundRange range);

// An integer in [-n, n], 0 allowed.
int randomSignedCoefficient(int n);
// An integer in [-n, n] other than 0; n is at least 1, so the draw ends.
int randomNonzeroCoefficient(int n);
// value / 2, simplified.
MExpression halved(const MExpression& value);
// With the half-points option and 80 per cent chance, value / 2,
// simplified; otherwise the value unchanged.
MExpression halfStep(const MExpression& value, bool halfPoints);

// The numeric value of a constant expression.
std::optional<double> valueOf(const MExpression& expression);
// Two constant expressions of equal value (within rounding), or of equal
// form when either has no value.
bool sameValue(const MExpression& a, const MExpression& b);
// Truncated toward zero (kept within a million either way, so that the
// conversion to int is defined), 0 for an expression without a value.
int truncatedValue(const MExpression& expression);

// The limit as a question stores it: simplified, so that 1/0 becomes the
// invalid expression.
MExpression settledLimit(const MExpression& limit);
// The limit that does not exist, settled: the invalid expression.
MExpression noLimit();

// lim (x -> a) f from the side (0 both sides, -1 from the left, 1 from the
// right), as the prompt's first item shows it.
MExpression limitOf(const MExpression& x, const MExpression& a, const MExpression& f, int side);
// The prompt: one vertical list holding the line.
MMathList limitPrompt(const MMathList& line);
// "Does not exist."
MMathList doesNotExistAnswer();
// The answer or a choice: the value, or "Does not exist." for an invalid one.
MMathList limitChoice(const MExpression& value);

// The directions every limit type gives, with the sketching sentence when
// the plane is blank.
CString limitDirections(bool blankGraph, bool functionGraph);
// The question's own directions: the set's without their closing full
// stops and blanks, followed by ": ".
void setQuestionDirections(MExpQuestion& question, const CString& directions);

// Choices 1 to 4 from candidate(), each with a value that neither the
// answer nor an earlier choice has, whatever its form; a candidate without
// a value, or that the question refuses, is followed by the next. False
// when a choice found none within `bound` candidates.
bool addDistinctValueChoices(MExpQuestion& question, const MExpression& answer,
                             const std::function<MExpression()>& candidate, int bound);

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
    int xUnitKind = 1; // 3: radians, marked in multiples of pi
    // The name of the plane's y axis.
    const char* yAxisName = "f(x)";
};
// How the key's plane describes itself to a reader of its alternative
// text: with the gridlines of the plane it is printed over, or with its
// window and curve alone.
enum class KeyGrid { Described, Omitted };
// Draws the curve on a plane in the given curve and mark colours.
using CurveDrawer = std::function<void(MGeometryGraph& graph, int curveColour, int markColour)>;
// With the function graph, the plane shows the curve to the student; with
// a blank plane only, the plane is the student's and the curve goes on a
// plane of the same window and units without axes, printed over it in the
// key.
void attachLimitGraphs(MExpQuestion& question, const GraphWindow& window, bool functionGraph,
                       const CurveDrawer& draw, KeyGrid keyGrid);
// The curve of an expression in x, as every limit type draws it.
CurveDrawer functionCurve(const MExpression& f);

} // namespace limitquestions
