// The extrema type's questions: the random function, its analysis into
// critical points, extrema and intervals, the answer text, the prompt and
// the wrong choices.

#include "questiontypes/functions/MExtremaIncreaseDecreaseGenerator.h"

#include "catalog/CriticalPoints.h"
#include "catalog/FunctionForms.h"
#include "catalog/RationalForms.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MOrderedPair.h"
#include "math/display/MVerticalList.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "model/MPreferences.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <QCoreApplication>

#include <cmath>
#include <optional>
#include <vector>

namespace extremaquestions {

using Values = MExtremaIncreaseDecreaseOptionValues;
using Set = MExtremaIncreaseDecreaseGenerator;

const char* const kContext = "MExtremaIncreaseDecreaseGenerator";
constexpr int kCurveColor = 0xAA0000;
constexpr int kMarkColor = 0xFF0000;
constexpr double kSamplingStep = 0.01;
// Extrema of one kind whose values differ by less than this are equally
// high: the absolute one is the highest (lowest) of them all.
constexpr double kSameValue = 1e-9;

MMathObject text(const char* value)
{
    return MMathObject(CString::fromQString(QCoreApplication::translate(kContext, value)));
}

// The kind is checked before the cast, so null and any item that is not an ordered pair both give
// null. The pointer is borrowed from the item and is good only while the item lives.
const MOrderedPair* pairOf(const MMathObject* item)
{
    if (!item || item->kind() != MathOrderedPair)
        return nullptr;
    return static_cast<const MOrderedPair*>(item->payload());
}

// An infinite result counts as no value. That is how approximated recognises the open end of an
// interval, and how analyseInto drops a point without a finite height.
std::optional<double> valueOf(const MExpression& e)
{
    double value = 0.0;
    if (!e.evaluate(&value) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A coordinate rounded to tenths; an infinite end stays as it is.
MExpression approximated(const MExpression& coordinate)
{
    const std::optional<double> value = valueOf(coordinate);
    if (!value)
        return coordinate;
    // For example, 2.347 becomes 2.3. A value such as -0.04 can round to negative zero, which
    // compares equal to 0.0 and is then replaced by plain zero.
    double rounded = roundToFraction(*value, 10);
    // No "-0" for a value just below 0.
    if (rounded == 0.0)
        rounded = 0.0;
    return MExpression(rounded);
}

// "label one" or "label several" followed by the pairs, separated by ", ".
void appendPoints(MMathList& line, const MMathList& points, const char* one, const char* several)
{
    // The singular label is for exactly one point. Callers deal with an empty list themselves,
    // since here it would give the plural label with nothing after it.
    line.append(text(points.itemCount() == 1 ? one : several));
    for (int i = 0; i < points.itemCount(); ++i) {
        if (i > 0)
            line.append(text(", "));
        line.append(Set::approximatedPair(*points.itemAt(i)));
    }
}

// One critical point as the three tests of classifyCriticalPoint see it.
struct Classified
{
    MMathObject pair{MOrderedPair()};
    // The height as a number, kept beside the exact pair so that candidates for the absolute
    // extremum can be compared.
    double y = 0.0;
    bool minimum = false;
    bool maximum = false;
    bool absolute = false;
};

} // namespace extremaquestions

namespace xq = extremaquestions;

// Serves points and intervals alike, since both are ordered pairs: an interval from minus infinity
// to 4/3 keeps its first end and gets 1.3 as its second. Any other item comes back unchanged. The
// analysis keeps its exact values; only the answer is rounded.
MMathObject MExtremaIncreaseDecreaseGenerator::approximatedPair(const MMathObject& item)
{
    const MOrderedPair* pair = xq::pairOf(&item);
    if (!pair)
        return item;
    return MMathObject(MOrderedPair(xq::approximated(pair->x), xq::approximated(pair->y)));
}

// With k = 3, j = -2, cusp and negated set, c is -6 and the result is -(3x - 6)^(2/3), whose
// critical number is 2, that is -j. k·j is multiplied out first so that the base reads as a plain
// linear expression.
MExpression MExtremaIncreaseDecreaseGenerator::rootOfLinear(const RootOfLinear& root)
{
    const MExpression x("x");
    MExpression c = MExpression(root.k) * MExpression(root.j);
    c.simplify(MExpression::CommandSimplest);
    const MExpression power = root.cusp ? MExpression(2) / MExpression(3) : MExpression(1) / MExpression(3);
    // Written k·x + c, so that 1·x reads x.
    MExpression linear = MExpression(root.k) * x + c;
    linear.simplify(MExpression::CommandSimplify);
    MExpression out = linear ^ power;
    // The sign stays outside the power, which the equation shows as built.
    if (root.negated)
        out = -out;
    return out;
}

// Draws a family, then the numbers of its form. `root` is written only for FamilyRootOfLinear, so
// a caller has to look at `family` before reading it. A false result means that this draw failed,
// and the callers simply draw again.
bool MExtremaIncreaseDecreaseGenerator::randomFunction(MExpression& out, int* family, RootOfLinear* root) const
{
    const Values& o = *m_options;
    const MExpression x("x");
    const int g = o.m_nFind == Values::FindExtrema ? 1 : 0;
    // The eleven flags stand at the indexes of the Family values: 0, 1, 2 and 4 are on for every
    // question, 5 and 10 follow g, and the rest are off. Switching on another index needs a case
    // below, or the draw ends in the default and fails.
    const int drawn = randomEnabledOf11(1, 1, 1, 0, 1, g, 0, 0, 0, 0, g);
    if (family)
        *family = drawn;
    switch (drawn) {
    case FamilyQuadratic:
        return randomPolynomialFunction(2, x, out, PolynomialMaybeNegated, PolynomialGeneral);
    case FamilyCubic:
        // One cubic in five takes this form, and only when problems without extrema are allowed.
        // Its terms are simplified and sorted by degree here, because the equation is later shown
        // as it leaves this method.
        if (!o.m_bAllHaveExtrema && percentChance(20)) {
            if (!randomCubicFromCriticalPoints(x, -3, 3, out))
                return false;
            out.simplify(MExpression::CommandDivideOut);
            out.sortTermsByDegree();
            return out.isValid();
        }
        return randomPolynomialFunction(3, x, out, PolynomialMaybeNegated, PolynomialGeneral);
    case FamilyQuartic:
        return randomPolynomialFunction(4, x, out, PolynomialMaybeNegated, PolynomialExtremaQuartic);
    case FamilyRational: {
        if (percentChance(75)) {
            // The first flag is the simple pole, which has no extrema and so is off when every
            // problem must have them. m comes out as 0, 1 or 4.
            const int m = randomEnabledOf5(o.m_bAllHaveExtrema ? 0 : 1, 1, 0, 0, 1);
            int a = 0;
            if (m == 0) {
                // k/(x - a): no extrema.
                for (int draw = 0; draw < kMaxLocationDraws && a == 0; ++draw)
                    a = randomIntInRange(-5, 5, false);
                if (a == 0)
                    return false;
                return randomRationalFunctionSimple(RationalSimplePole, x, MExpression(a), MExpression(0), out);
            }
            a = randomIntInRange(-4, 4, true);
            // m is 1 or 4 here, so the form asked for is 6 or 9. The shift by 5 ties these indexes
            // to the numbering of the forms in randomRationalFunctionSimple.
            return randomRationalFunctionSimple(m + 5, x, MExpression(a), MExpression(0), out);
        }
        // The remaining quarter has the form x²/(k·x + k·d), with its pole at -d and critical
        // numbers 0 and -2d. With k = 2 and d = 1 it is x²/(2x + 2), with extrema at (0, 0) and
        // (-2, -2).
        const int k = randomIntInRange(2, 4, false);
        const int d = randomIntInRange(-2, 2, true);
        out = (x ^ MExpression(2)) / (MExpression(k) * x + MExpression(k * d));
        if (percentChance(50))
            out.negate(MExpression::CommandDivideOut);
        return out.isValid();
    }
    case FamilyRootOfLinear: {
        RootOfLinear drawnRoot;
        // A cube root has no extremum, so the cusp is forced when every problem must have one.
        drawnRoot.cusp = percentChance(50) || o.m_bAllHaveExtrema;
        // For a cube root, a negative k would give the same curve as a minus sign in front, so k
        // stays positive and `negated` alone decides the direction. For a cusp the sign of k
        // changes the equation but not the curve.
        drawnRoot.k = drawnRoot.cusp ? randomIntInRange(-7, 7, true) : randomIntInRange(1, 7, false);
        drawnRoot.j = randomIntInRange(-6, 6, true);
        drawnRoot.negated = percentChance(50);
        out = rootOfLinear(drawnRoot);
        if (root)
            *root = drawnRoot;
        return out.isValid();
    }
    case FamilyFractionalPowers:
        return randomFractionalPowerFunction(x, out);
    default:
        return false;
    }
}

// `absolute` holds only together with `extrema`: when intervals alone are asked, the differentiate
// option has no effect on the analysis.
MExtremaIncreaseDecreaseGenerator::Parts MExtremaIncreaseDecreaseGenerator::partsAsked() const
{
    const Values& o = *m_options;
    Parts parts;
    parts.extrema = o.m_nFind != Values::FindIntervals;
    parts.absolute = parts.extrema && o.m_bDifferentiateExtrema != 0;
    parts.intervals = o.m_nFind != Values::FindExtrema;
    return parts;
}

namespace extremaquestions {

// The simplified derivative and its critical numbers, which the turning
// points and the intervals both read.
Set::Slope slopeOf(const MExpression& differentiated)
{
    Set::Slope slope;
    slope.derivative = differentiated;
    slope.derivative.simplify(MExpression::CommandSimplify);
    // `found` is false for an invalid derivative as well as for critical numbers that cannot be
    // listed; analyseInto treats both as a failed analysis.
    slope.found = slope.derivative.isValid() && criticalNumbers(slope.derivative, slope.numbers);
    return slope;
}

// The memo tag of the parts an analysis works out.
uint8_t partsTag(Set::Parts parts)
{
    // One bit for each part, so extrema with intervals but without absolute extrema gives 1 + 4 =
    // 5. Analyses of one function for different parts have different lists filled and must not
    // share an entry.
    return uint8_t((parts.extrema ? 1 : 0) | (parts.absolute ? 2 : 0) | (parts.intervals ? 4 : 0));
}

// A slope does not depend on the parts asked, so one tag serves them all. Slopes have a memo of
// their own, where this 0 cannot meet a tag from partsTag.
constexpr uint8_t kSlopeTag = 0;

// Simplifies and differentiates f, finds the critical numbers, tests each point, settles which
// extrema are absolute and lists the intervals last. Without memos the steps are the same and
// nothing is recalled. After a false result `out` may be partly filled, so the result has to be
// checked before it is read.
bool analyseInto(const MExpression& f, Set::Analysis& out, Set::Parts parts, Set::Memos* memos)
{
    out = Set::Analysis{};
    out.function = f;
    out.function.simplify(MExpression::CommandDivideOut);
    if (!out.function.isValid())
        return false;
    MExpression differentiated = out.function;
    if (!differentiated.differentiate(0, MExpression::DerivativeCorrect))
        return false;
    // The key is the derivative, not the function, so x² + 3 and x² - 5 can share one slope.
    const Set::Slope slope = memos ? memos->slopes.valueFor(differentiated, kSlopeTag,
                                                            [&differentiated] { return slopeOf(differentiated); })
                                   : slopeOf(differentiated);
    if (!slope.found)
        return false;
    const MExpression& derivative = slope.derivative;
    const CriticalNumbers& numbers = slope.numbers;
    collectTurningPoints(out.function, derivative, numbers, out.critical, true);

    // Each point through the local test and, where absolute extrema are
    // asked, the absolute one; a local extremum that is not absolute is
    // relative.
    std::vector<Classified> points;
    MExpression x0;
    // With extrema not asked the loop is skipped, but out.critical has already been filled above.
    for (int i = 0; parts.extrema && i < out.critical.count(); ++i) {
        if (!out.critical.solutionAt(i, x0))
            continue;
        MMathList localMinima, localMaxima, absoluteMinima, absoluteMaxima;
        if (parts.absolute)
            classifyCriticalPointLocalAndAbsolute(out.function, x0, localMinima, localMaxima, absoluteMinima,
                                                  absoluteMaxima);
        else
            classifyCriticalPoint(out.function, x0, localMinima, localMaxima, ExtremumLocal);
        // A point is a minimum or a maximum, never both. When both local lists are empty the point
        // is no extremum, as 0 is for x³, and it is dropped.
        const MMathList& local = localMinima.itemCount() > 0 ? localMinima : localMaxima;
        if (local.itemCount() == 0)
            continue;
        const MOrderedPair* pair = pairOf(local.itemAt(0));
        const std::optional<double> y = pair ? valueOf(pair->y) : std::nullopt;
        if (!y)
            continue;
        Classified point;
        point.pair = *local.itemAt(0);
        point.y = *y;
        point.minimum = localMinima.itemCount() > 0;
        point.maximum = !point.minimum;
        // When absolute extrema were not asked, both absolute lists are still empty and every
        // point counts as relative.
        point.absolute = (point.minimum ? absoluteMinima : absoluteMaxima).itemCount() > 0;
        points.push_back(std::move(point));
    }
    // The far samples see only two places: of two minima both lower than
    // those, only the lower is absolute (and of two maxima the higher).
    std::optional<double> lowest;
    std::optional<double> highest;
    for (const Classified& point : points) {
        // Only points already marked absolute take part, so `lowest` and `highest` have a value
        // exactly when such a minimum or maximum exists.
        if (point.absolute && point.minimum && (!lowest || point.y < *lowest))
            lowest = point.y;
        if (point.absolute && point.maximum && (!highest || point.y > *highest))
            highest = point.y;
    }
    for (Classified& point : points) {
        // With marked minima at heights -4 and -1, lowest is -4 and the tolerance 5e-9, so the one
        // at -1 loses its mark, while a second one at -4 up to rounding keeps it. The tolerance
        // grows with the height, as rounding errors do. The tests in front make sure that `lowest`
        // holds a value when it is read.
        if (point.absolute && point.minimum && point.y > *lowest + kSameValue * (1.0 + std::abs(*lowest)))
            point.absolute = false;
        if (point.absolute && point.maximum && point.y < *highest - kSameValue * (1.0 + std::abs(*highest)))
            point.absolute = false;
    }
    // Every local extremum that is not absolute is relative, also where a
    // far sample has no value to compare with.
    for (const Classified& point : points) {
        // Each point goes into two lists: the one of its kind, for answers that do not tell
        // absolute extrema apart, and the relative or the absolute one. The points are still in
        // the order of out.critical, so the lists take that order too.
        if (point.minimum) {
            out.minima.append(point.pair);
            (point.absolute ? out.absoluteMinima : out.relativeMinima).append(point.pair);
        } else {
            out.maxima.append(point.pair);
            (point.absolute ? out.absoluteMaxima : out.relativeMaxima).append(point.pair);
        }
    }
    if (!parts.intervals)
        return true;
    monotonicIntervals(out.function, derivative, numbers, out.increasing, out.decreasing, 0.0);
    return true;
}

void appendInterval(MMathList& list, const MExpression& left, const MExpression& right)
{
    list.append(MMathObject(MOrderedPair(left, right)));
}

} // namespace extremaquestions

// Fills the same lists as analyseInto without differentiating. For (3x - 6)^(2/3), with k = 3 and
// j = -2, it gives the minimum (2, 0), decreasing from minus infinity to 2 and increasing from 2
// to infinity. A cube root leaves the extrema lists empty.
bool MExtremaIncreaseDecreaseGenerator::analyseRootOfLinear(const RootOfLinear& root, Analysis& out, Parts parts)
{
    using namespace extremaquestions;
    out = Analysis{};
    out.function = rootOfLinear(root);
    out.function.simplify(MExpression::CommandDivideOut);
    if (!out.function.isValid())
        return false;
    const MExpression at(-root.j);
    out.critical.addSolution(at, 1);
    if (parts.extrema && root.cusp) {
        // The cusp is the lowest point of the curve (the highest, negated).
        const MMathObject point(MOrderedPair(at, MExpression(0)));
        (root.negated ? out.maxima : out.minima).append(point);
        if (parts.absolute)
            (root.negated ? out.absoluteMaxima : out.absoluteMinima).append(point);
        else
            (root.negated ? out.relativeMaxima : out.relativeMinima).append(point);
    }
    if (!parts.intervals)
        return true;
    const MExpression below = -infinityExpression();
    const MExpression above = infinityExpression();
    // The sign of k plays no part for a cusp, because the power 2/3 squares it away; only
    // `negated` turns the curve over.
    if (root.cusp) {
        appendInterval(root.negated ? out.increasing : out.decreasing, below, at);
        appendInterval(root.negated ? out.decreasing : out.increasing, at, above);
        return true;
    }
    // A cube root rises through its vertical tangent, or falls: the tangent
    // still parts the intervals.
    MMathList& both = (root.k > 0) != root.negated ? out.increasing : out.decreasing;
    // Both intervals go into one list and are not merged: for k = 1 and j = 3, not negated, they
    // are minus infinity to -3 and -3 to infinity, both increasing. A negative k or a minus sign
    // in front, but not both, would make them decreasing.
    appendInterval(both, below, at);
    appendInterval(both, at, above);
    return true;
}

// Roots of linear functions are read off their shape and bypass the memos; the other families go
// through m_memos, which is mutable so that this const method can fill it. After a false result
// both out parameters may hold leftovers of the failed draw.
bool MExtremaIncreaseDecreaseGenerator::drawAndAnalyse(MExpression& out, Analysis& analysis, Parts parts) const
{
    int family = -1;
    RootOfLinear root;
    if (!randomFunction(out, &family, &root))
        return false;
    if (family == FamilyRootOfLinear)
        return analyseRootOfLinear(root, analysis, parts);
    return analyse(out, analysis, parts, m_memos);
}

bool MExtremaIncreaseDecreaseGenerator::analyse(const MExpression& f, Analysis& out, Parts parts)
{
    return extremaquestions::analyseInto(f, out, parts, nullptr);
}

bool MExtremaIncreaseDecreaseGenerator::analyse(const MExpression& f, Analysis& out, Parts parts, Memos& memos)
{
    using namespace extremaquestions;
    // The key is f as it was drawn, before any simplification, together with the parts. A failure
    // is kept as an empty optional, so drawing the same function again fails at once instead of
    // repeating the analysis.
    std::optional<Analysis> made = memos.analyses.valueFor(f, partsTag(parts), [&f, parts, &memos] {
        Analysis analysis;
        return analyseInto(f, analysis, parts, &memos) ? std::optional<Analysis>(std::move(analysis)) : std::nullopt;
    });
    if (!made)
        return false;
    // `made` is this call's own copy, so moving out of it leaves the memo's entry intact.
    out = std::move(*made);
    return true;
}

// Builds the right answer and, from other functions, the wrong ones, so all of them have the same
// layout. Rounding happens here, which means that two different functions can end up with the same
// answer.
MMathList MExtremaIncreaseDecreaseGenerator::buildAnswer(const Analysis& analysis) const
{
    using namespace extremaquestions;
    const Values& o = *m_options;
    MVerticalList lines;
    // The analysis has to include the parts that the options show. A part that was not worked out
    // has empty lists, and those would read here as "No relative minima." or "No intervals exist."
    if (o.m_nFind != Values::FindIntervals) {
        if (!o.m_bDifferentiateExtrema) {
            MMathList minima;
            if (analysis.minima.itemCount() == 0)
                minima.append(text("No relative minima."));
            else
                appendPoints(minima, analysis.minima, "Relative minimum: ", "Relative minima: ");
            lines.appendLine(minima);
            MMathList maxima;
            if (analysis.maxima.itemCount() == 0)
                maxima.append(text("No relative maxima."));
            else
                appendPoints(maxima, analysis.maxima, "Relative maximum: ", "Relative maxima: ");
            lines.appendLine(maxima);
        } else {
            // One row of labels and lists for minima and one for maxima, so that a single loop
            // words both alike.
            struct Kind
            {
                const MMathList* all;
                const MMathList* relative;
                const MMathList* absolute;
                const char* none;
                const char* relativeOne;
                const char* relativeSeveral;
                const char* absoluteOne;
                const char* absoluteSeveral;
            };
            const Kind kinds[] = {
                {&analysis.minima, &analysis.relativeMinima, &analysis.absoluteMinima,
                 "No absolute or relative minima.", "Relative minimum: ", "Relative minima: ", "Absolute minimum: ",
                 "Absolute minima: "},
                {&analysis.maxima, &analysis.relativeMaxima, &analysis.absoluteMaxima,
                 "No absolute or relative maxima.", "Relative maximum: ", "Relative maxima: ", "Absolute maximum: ",
                 "Absolute maxima: "},
            };
            for (const Kind& kind : kinds) {
                MMathList line;
                if (kind.all->itemCount() == 0)
                    line.append(text(kind.none));
                if (kind.relative->itemCount() > 0)
                    appendPoints(line, *kind.relative, kind.relativeOne, kind.relativeSeveral);
                // The line is empty, and left out, when all the extrema of this kind are absolute.
                if (line.itemCount() > 0)
                    lines.appendLine(line);
                MMathList absolute;
                if (kind.absolute->itemCount() > 0)
                    appendPoints(absolute, *kind.absolute, kind.absoluteOne, kind.absoluteSeveral);
                lines.appendLine(absolute);
            }
        }
    }
    if (o.m_nFind != Values::FindExtrema) {
        MMathList line(text("Increasing: "));
        // Both kinds of interval share one line, to which the lambda appends by reference. For x²
        // it reads "Increasing: " with 0 to infinity, then "Decreasing: " with minus infinity to
        // 0.
        const auto appendIntervals = [&line](const MMathList& intervals) {
            if (intervals.itemCount() == 0)
                line.append(text("No intervals exist."));
            for (int i = 0; i < intervals.itemCount(); ++i) {
                if (i > 0)
                    line.append(text(", "));
                line.append(approximatedPair(*intervals.itemAt(i)));
            }
        };
        appendIntervals(analysis.increasing);
        line.append(text("  Decreasing: "));
        appendIntervals(analysis.decreasing);
        lines.appendLine(line);
    }
    return MMathList(MMathObject(lines));
}

// With intervals alone asked and extrema required, the extrema are worked out for the check below
// but never shown. The parts tag is then 5 here and 4 for the wrong choices, so the two share
// slopes but not whole analyses.
bool MExtremaIncreaseDecreaseGenerator::drawAnalysedFunction(MExpression& shown, Analysis& analysis) const
{
    const Values& o = *m_options;
    Parts parts = partsAsked();
    // "All problems have extrema" is checked on the extrema found.
    parts.extrema = parts.extrema || o.m_bAllHaveExtrema;
    for (int draw = 0; draw < kMaxFunctionDraws; ++draw) {
        // Failed draws and functions without a required extremum use up the same forty tries.
        if (!drawAndAnalyse(shown, analysis, parts))
            continue;
        // "All problems have extrema" holds for the function shown, whatever
        // its family's forms promise.
        if (o.m_bAllHaveExtrema && analysis.minima.itemCount() + analysis.maxima.itemCount() == 0)
            continue;
        return true;
    }
    return false;
}

namespace extremaquestions {

// Holds only what is the same for every function. planeFor asks its cache by notation, so anything
// that depended on the function could not be set here.
std::unique_ptr<MGeometryGraph> emptyExtremaPlane(bool fNotation)
{
    auto plane = std::make_unique<MGeometryGraph>(CString(""));
    plane->setXAxisName(CString("x"));
    plane->setYAxisName(CString(fNotation ? "f(x)" : "y"));
    plane->setRanges(-MExtremaIncreaseDecreaseGenerator::kWindow, MExtremaIncreaseDecreaseGenerator::kWindow,
                     -MExtremaIncreaseDecreaseGenerator::kWindow, MExtremaIncreaseDecreaseGenerator::kWindow,
                     MExtremaIncreaseDecreaseGenerator::kPlaneTwips, MExtremaIncreaseDecreaseGenerator::kPlaneTwips);
    plane->buildAxes(1, 1, 1, 1, 1, 1, 0);
    return plane;
}

} // namespace extremaquestions

std::unique_ptr<MGeometryGraph> MExtremaIncreaseDecreaseGenerator::buildPlane(const MExpression& f, bool fNotation)
{
    using namespace extremaquestions;
    std::unique_ptr<MGeometryGraph> plane = emptyExtremaPlane(fNotation);
    plane->graphFunction(f, kCurveColor, kMarkColor, 1, 1, 1, 1, kSamplingStep);
    return plane;
}

// Draws on a copy, since a curve drawn on the cached plane would show up under the next
// question's. The drawing arguments repeat those of buildPlane and have to change together with
// them for both to give the same picture.
std::unique_ptr<MGeometryGraph> MExtremaIncreaseDecreaseGenerator::planeFor(const MExpression& f, bool fNotation)
{
    using namespace extremaquestions;
    std::unique_ptr<MGeometryGraph> plane =
        m_emptyPlanes.copyOf(CString(fNotation ? "f(x)" : "y"), [fNotation] { return emptyExtremaPlane(fNotation); });
    plane->graphFunction(f, kCurveColor, kMarkColor, 1, 1, 1, 1, kSamplingStep);
    return plane;
}

// Fills choices 1 to 4; buildQuestion has put the right answer at 0 before the call. The attempt
// count is not reset from one choice to the next, so a hard choice leaves fewer tries for those
// after it.
bool MExtremaIncreaseDecreaseGenerator::addWrongChoices(MExpQuestion& question) const
{
    const Parts parts = partsAsked();
    int attempt = 0;
    for (int index = 1; index < kChoiceCount; ++index) {
        bool placed = false;
        while (!placed) {
            // Attempts 1 to 140 are made; the 141st gives up, and with it the whole question.
            if (++attempt > kMaxChoiceAttempts)
                return false;
            MMathList candidate;
            // Attempts 81 to 98 offer a whole number from -10 to 10, eighteen offers in all; if
            // choices are still open after that, functions are drawn again.
            if (attempt >= kFirstIntegerAttempt && attempt <= kLastIntegerAttempt) {
                // The answers of new functions keep repeating earlier
                // choices: plain integers are different enough.
                candidate = MMathList(MMathObject(MExpression(randomIntInRange(-10, 10, false))));
            } else {
                MExpression other;
                Analysis analysis;
                // A failed draw has already been counted as an attempt, so this `continue` cannot
                // loop without end.
                if (!drawAndAnalyse(other, analysis, parts))
                    continue;
                candidate = buildAnswer(analysis);
            }
            // A candidate that is refused leaves the index where it is, and the loop goes on to
            // draw another.
            placed = question.setChoice(index, candidate, false);
        }
    }
    return true;
}

// Returns null when no function could be drawn or the wrong choices ran out, and generateQuestion
// then tries again. The function is drawn first, because the prompt, the signature, the answer and
// the spacing all come from its analysis.
std::unique_ptr<MExpQuestion> MExtremaIncreaseDecreaseGenerator::buildQuestion()
{
    using namespace extremaquestions;
    const Values& o = *m_options;
    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.m_bMultipleChoice, answersRevealed());
    // "Either" is settled once for the question, so that the equation and the name of the vertical
    // axis agree.
    bool fNotation = o.m_nNotation == Values::NotationF;
    if (o.m_nNotation == Values::NotationEither)
        fNotation = percentChance(50);
    const MExpression x("x");

    MExpression shown;
    Analysis analysis;
    if (!drawAnalysedFunction(shown, analysis))
        return nullptr;
    m_lastFunction = analysis.function;

    MMathList prompt;
    if (o.m_nGiven == Values::GivenEquation || o.m_nGiven == Values::GivenBoth) {
        const MExpression left = fNotation ? MExpression::makeEvaluation(MExpression("f"), x) : MExpression("y");
        MVerticalList equation;
        // The equation shows the function as it was built, while the graph and the signature use
        // its simplified form.
        equation.appendItemLine(MMathObject(MEquation(left, shown)));
        prompt.append(MMathObject(equation));
    }
    // release() gives up ownership of the plane, which passes to the line of the prompt.
    if (o.m_nGiven == Values::GivenGraph || o.m_nGiven == Values::GivenBoth)
        prompt.lineAt(prompt.lineCount())->appendShape(planeFor(analysis.function, fNotation).release());

    const MMathList answer = buildAnswer(analysis);
    // A question shown by its graph alone repeats another whose answer it
    // repeats: the student sees no equation that tells them apart.
    const bool graphOnly = o.m_nGiven == Values::GivenGraph;
    // When an equation is shown the function's own hash goes in, so two functions with the same
    // rounded answer still count as different questions.
    question->setSignature(kTypeCode, graphOnly ? 0 : int(analysis.function.hashValue()),
                           graphOnly ? sequencegenerators::shownSignature(answer) : 0, 0, 0, 0, 0);
    updateTexts(*question);
    question->setPrompt(prompt);
    question->setChoiceByHash(0, answer, true);

    int spacing = kMultipleChoiceSpacing;
    if (!o.m_bMultipleChoice) {
        MExtent extent;
        // measure needs a list it can change, and the answer is const, so a copy is measured.
        MMathList measured = answer;
        measured.measure(extent);
        // In whole lines, so that answers of as many lines take equal room
        // however their brackets measure.
        const int lines = (extent.height() + kAnswerLineTwips - 1) / kAnswerLineTwips;
        // The line count is rounded up: a height of 600 twips gives (600 + 319) / 320 = 2 lines
        // and a spacing of 2 · 320 + 1000 = 1640.
        spacing = lines * kAnswerLineTwips + kFreeResponseMargin;
    }
    // Called whatever the answer format, so a free-response build is also given up when the
    // attempts run out.
    if (!addWrongChoices(*question))
        return nullptr;
    // Each question keeps the room its own answer needs; the set's spacing
    // (multiple choice's, once taken) is written when options are taken,
    // since writing it here would re-space every question of the set and
    // let the samples of an open panel change it.
    question->setSpaceAfter(spacing);
    // Shuffled last, because up to here the right answer is known by its index 0 and the wrong
    // ones are placed by theirs.
    question->scrambleChoices(true);
    return question;
}
