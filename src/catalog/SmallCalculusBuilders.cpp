/*
 * Random building blocks for calculus questions. The two redrawing builders for lines and single
 * pi multiples test each draw in locals and move it to the outputs only once it passes, so a
 * rejected round leaves the outputs alone; randomPiMultipleInterval does the same on top of
 * randomPiMultipleInRange. The remaining functions draw nothing: they merge critical points into a
 * set or wrap an expression in a root or trigonometric function.
 */
#include "catalog/SmallCalculusBuilders.h"

#include "catalog/CalculusBuilderSupport.h"
#include "catalog/CalculusTerms.h"
#include "catalog/CriticalPoints.h"
#include "catalog/NumericTests.h"
#include "core/RandomHelpers.h"
#include "math/display/MSolutionSet.h"
#include "math/values/MVariablePower.h"

#include <cmath>
#include <optional>

using namespace CalculusBuilderSupport;

namespace {

// The least difference of the absolute values of the two pieces at the
// breakpoint that reads as a jump on a graph.
constexpr double kLinePiecesGap = 0.9;
// Bounds the height at the crossing, which is the y-intercept only when the crossing is 0.
constexpr int kLinePieceIntercept = 3;
// Slopes are drawn from [-3, 3]; the ends stand for -1/2 and 1/2.
constexpr int kLinePieceSlopeDraw = 3;
// Each step count is both the divisor of pi and the largest |k|, so both grids end at ±pi.
constexpr int kPiSixthSteps = 6;
constexpr int kPiQuarterSteps = 4;

MExpression linePieceSlope(int drawn)
{
    if (drawn == -kLinePieceSlopeDraw)
        return quotientOf(-1, 2);
    if (drawn == kLinePieceSlopeDraw)
        return quotientOf(1, 2);
    return integer(drawn);
}

MExpression randomLinePiece(const MExpression& variable, const MExpression& crossing, const MExpression& intercept)
{
    const MExpression m = linePieceSlope(randomIntInRange(-kLinePieceSlopeDraw, kLinePieceSlopeDraw, false));
    // The value at the crossing is the intercept whatever the slope: m = 2, crossing 1 and
    // intercept 3 give 2x - 2 + 3 = 2x + 1, which is 3 at x = 1.
    MExpression line = (m * variable - m * crossing) + intercept;
    line.simplify(MExpression::CommandDivideOut);
    line.sortTermsByDegree();
    return line;
}

// |piece(point)|, simplified.
MExpression magnitudeAtPoint(const MExpression& piece, const MExpression& point)
{
    MExpression value;
    piece.substituteSoleVariable(value, point);
    MExpression magnitude = MExpression::abs(value);
    magnitude.simplify(MExpression::CommandSimplify);
    return magnitude;
}

MExpression piMultipleUnit()
{
    return MExpression(MTerm(SymbolCodePi, 1, 1));
}

// One draw of (pi/6)·k or (pi/4)·k, simplified.
MExpression randomPiMultiple()
{
    const bool sixths = percentChance(50);
    const int steps = sixths ? kPiSixthSteps : kPiQuarterSteps;
    const int k = randomIntInRange(-steps, steps, false);
    MExpression value = (piMultipleUnit() / integer(steps)) * integer(k);
    // Simplifying gives one form to values both grids reach, such as 3·pi/6 and 2·pi/4, so that
    // later equality tests recognise them as pi/2.
    value.simplify(MExpression::CommandSimplify);
    return value;
}

bool exceedsHighBound(const MExpression& value, const MExpression& high)
{
    // Equal expressions are settled before any rounding to double, which keeps the upper bound
    // itself allowed.
    if (value == high)
        return false;
    const std::optional<double> v = numericValue(value);
    const std::optional<double> h = numericValue(high);
    return v && h && *v > *h;
}

void addCandidatesOnce(MSolutionSet& target, const MSolutionSet& source)
{
    MExpression value;
    for (int i = 0; i < source.count(); ++i) {
        if (source.solutionAt(i, value) && !target.contains(value))
            target.addSolution(value, 1);
    }
}

} // namespace

bool randomLinearPieces(const MExpression& variable, const MExpression& breakpoint, const MExpression& crossing,
                        MExpression& first, MExpression& second)
{
    const MExpression intercept = integer(randomIntInRange(-kLinePieceIntercept, kLinePieceIntercept, false));
    const bool kink = crossing == breakpoint;
    for (int round = 0; round < kMaxBuilderRedraws; ++round) {
        MExpression one = randomLinePiece(variable, crossing, intercept);
        MExpression two = randomLinePiece(variable, crossing, intercept);
        // Both lines share crossing and intercept, so they coincide when the slopes do.
        if (one == two)
            continue;
        if (!kink) {
            // Absolute values are compared, not the values. With crossing 0, breakpoint 1 and
            // intercept 0, slopes 1 and -1 both give 1 and are redrawn; slopes 1 and 2 give a gap
            // of 1 and pass.
            const MExpression gap = MExpression::abs(magnitudeAtPoint(one, breakpoint) - magnitudeAtPoint(two, breakpoint));
            const std::optional<double> value = numericValue(gap);
            if (!value || *value < kLinePiecesGap)
                continue;
        }
        first = std::move(one);
        second = std::move(two);
        return true;
    }
    failBuild(first);
    return failBuild(second);
}

bool randomPiMultipleInRange(const MExpression& low, const MExpression& high, MExpression& value)
{
    for (int round = 0; round < kMaxBuilderRedraws; ++round) {
        MExpression drawn = randomPiMultiple();
        if (numericLess(drawn, low) || exceedsHighBound(drawn, high))
            continue;
        value = std::move(drawn);
        return true;
    }
    return failBuild(value);
}

bool randomPiMultipleInterval(const MExpression& low, const MExpression& high, MExpression& left,
                              MExpression& right)
{
    for (int round = 0; round < kMaxBuilderRedraws; ++round) {
        MExpression a;
        MExpression b;
        // A failure here has already used up a full set of redraws, so the outer loop stops too.
        if (!randomPiMultipleInRange(low, high, a) || !randomPiMultipleInRange(low, high, b))
            break;
        // A pair in the wrong order is redrawn, not swapped: pi/3 followed by pi/6 is discarded.
        if (numericLess(b, a) || a == b)
            continue;
        left = std::move(a);
        right = std::move(b);
        return true;
    }
    failBuild(left);
    return failBuild(right);
}

bool criticalPointCandidates(const MExpression& derivative, MSolutionSet& candidates, MSolutionSet& zeros,
                             MSolutionSet& holes, MSolutionSet& asymptotes)
{
    MSolutionSet all;
    if (!criticalNumbers(derivative, all, zeros, holes, asymptotes))
        return false;
    // Candidates already in the caller's set stay, and nothing is added to it when the listing
    // fails.
    addCandidatesOnce(candidates, all);
    return true;
}

void takeRootOfFunction(MExpression& function, int index)
{
    function = MExpression::root(integer(index), function);
}

bool composeWithFunction(int type, int low, int high, MExpression& expression, const MExpression& /*extra*/)
{
    constexpr int kRootType = 5;
    constexpr int kFirstTrigType = 6;
    constexpr int kLastTrigType = 11;
    if (type == kRootType) {
        // low = high = 4 gives the fourth root; 3 and 5, or 7 and 7, fall back to the square root.
        const bool namedIndex = low == high && low >= 3 && low <= 6;
        takeRootOfFunction(expression, namedIndex ? low : 2);
        return true;
    }
    if (type < kFirstTrigType || type > kLastTrigType)
        return false;
    // The trigonometric builder numbers sin .. cot from 0 in the same order.
    expression = MExpression::trigFunction(type - kFirstTrigType, expression);
    return true;
}
