/*
 * Builds the text description of a graph: sentences on the axes, their gridlines, units and names,
 * followed by phrases for what has been drawn. updateDescription rebuilds the whole text from
 * state kept in the graph whenever a phrase is added or removed or the content flag is first set.
 * While m_descriptionDepth is above zero, a phrase is accepted only when forced, so a compound
 * drawing can speak for its parts. describeCurve samples an expression at whole positions and
 * turns the samples into one such phrase.
 */
#include "graphs/MGeometryGraph.h"

#include "math/values/MIntPolynomial.h"
#include "math/values/MPoint.h"

#include <algorithm>
#include <vector>

#include <cmath>
#include <cstring>
#include <numbers>

namespace {

// How close a radian spacing must come to a whole multiple or fraction of
// π to be named as one.
constexpr double kPiTolerance = 1e-6;
// Beyond this a whole number no longer fits the integer format.
constexpr double kLargestWholeFormat = 9.0e18;
// The showing text is the lead and then the phrases, joined by separators.
constexpr const char* kShowingLead = "Showing ";
constexpr const char* kPhraseSeparator = "; ";

} // namespace

// Whole values print without a decimal point, so 3.0 gives "3" and -0.0 gives "0"; the rest go
// through %g with its six significant digits. The tests must precede the cast, because converting
// an infinity, a NaN or an oversized double to long long is undefined.
CString MGeometryGraph::formatGraphNumber(double value)
{
    CString text;
    if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < kLargestWholeFormat)
        text.format("%lld", static_cast<long long>(value));
    else
        text.format("%g", value);
    return text;
}

CString MGeometryGraph::formatGraphPoint(double x, double y)
{
    return "(" + formatGraphNumber(x) + ", " + formatGraphNumber(y) + ")";
}

CString MGeometryGraph::formatGraphPoint(const MPoint& point)
{
    return formatGraphPoint(point.x, point.y);
}

// Radians are tried as π itself, then as a whole multiple, then as π over a whole number, and last
// as a plain number: 2π gives "2π", π/6 has multiple 0.1667 but divisor 6 and gives "π/6", and 1
// gives "1 radians".
CString MGeometryGraph::formatSpacing(double value, int unitKind)
{
    switch (unitKind) {
    case UnitDegrees:
        return formatGraphNumber(value) + (value == 1.0 ? " degree" : " degrees");
    case UnitRadians: {
        const double multiple = value / std::numbers::pi;
        if (std::abs(multiple - 1.0) < kPiTolerance)
            return CString("π");
        const double k = std::round(multiple);
        // A spacing far below π rounds to k = 0 and could fall within the tolerance of it; the k
        // != 0 test keeps that from reading "0π".
        if (k != 0.0 && std::abs(multiple - k) < kPiTolerance)
            return formatGraphNumber(k) + "π";
        const double divisor = std::numbers::pi / value;
        const double d = std::round(divisor);
        if (std::abs(divisor - d) < kPiTolerance)
            return "π/" + formatGraphNumber(d);
        return formatGraphNumber(value) + " radians";
    }
    default:
        return formatGraphNumber(value) + (value == 1.0 ? " unit" : " units");
    }
}

// Rebuilds the text from the current state instead of appending to it, so it must run after a
// field it reads has changed. An empty or reversed window leaves out the axis sentences but keeps
// the showing text.
void MGeometryGraph::updateDescription()
{
    CString text;
    if (m_xMin < m_xMax && m_yMin < m_yMax) {
        const char* head = m_hasContent ? "A coordinate plane" : "An empty coordinate plane";
        if (m_xMin == m_yMin && m_xMax == m_yMax)
            text.format("%s with both axes from %i to %i", head, int(m_xMin), int(m_xMax));
        else
            text.format("%s with x from %i to %i and y from %i to %i", head, int(m_xMin), int(m_xMax), int(m_yMin),
                        int(m_yMax));
        // The spacing the lines were drawn at: a fine or radian grid lies
        // closer than the whole-unit spacing kept for callers.
        if (m_xDrawnSpacing > 0 && m_yDrawnSpacing > 0) {
            if (m_xDrawnSpacing == m_yDrawnSpacing)
                text += ", gridlines every " + formatSpacing(m_xDrawnSpacing, m_xUnitKind);
            else
                text += ", x gridlines every " + formatSpacing(m_xDrawnSpacing, m_xUnitKind)
                    + " and y gridlines every " + formatSpacing(m_yDrawnSpacing, m_yUnitKind);
        }
        text += ".";
        if (m_xUnitKind == UnitDegrees)
            text += "  The horizontal axis is in degrees.";
        else if (m_xUnitKind == UnitRadians)
            text += "  The horizontal axis is in radians, labeled in multiples of π.";
        if (m_yUnitKind == UnitDegrees)
            text += "  The vertical axis is in degrees.";
        else if (m_yUnitKind == UnitRadians)
            text += "  The vertical axis is in radians, labeled in multiples of π.";
        // A name may carry blanks that place it beside its axis (" Real").
        CString xName = m_xAxisName;
        CString yName = m_yAxisName;
        xName.trimChar(' ');
        yName.trimChar(' ');
        if (!xName.isEmpty() && xName != CString("x"))
            text += "  The horizontal axis is labeled " + xName + ".";
        if (!yName.isEmpty() && yName != CString("y"))
            text += "  The vertical axis is labeled " + yName + ".";
    }
    if (!m_showingText.isEmpty()) {
        if (!text.isEmpty())
            text += "  ";
        // m_showingText is kept without its full stop so that phrases can still be added to it;
        // the stop is supplied here.
        text += m_showingText + ".";
    }
    setDescription(text);
}

// Calls made while the depth is raised are ignored unless force is set; a caller that raised the
// depth itself uses force to add the one phrase for the whole drawing.
void MGeometryGraph::addToShowing(const CString& phrase, bool force)
{
    if (phrase.isEmpty() || (m_descriptionDepth > 0 && !force))
        return;
    if (m_showingText.isEmpty())
        m_showingText = kShowingLead + phrase;
    else
        m_showingText += kPhraseSeparator + phrase;
    m_hasContent = 1;
    updateDescription();
}

// Takes a phrase out by wrapping the list in separators and replacing the wrapped phrase with a
// single separator. From "Showing A; B", removing B goes from "; A; B; " to "; A; ", and cutting
// the outer separators leaves "Showing A". The content flag stays set even when the last phrase
// goes.
void MGeometryGraph::removeFromShowing(const CString& phrase)
{
    if (phrase.isEmpty() || !m_showingText.startsWith(kShowingLead))
        return;
    // A curve's phrase holds separators of its own: with a separator on
    // both sides, only a whole phrase matches.
    const CString item = kPhraseSeparator + phrase + kPhraseSeparator;
    const int leadLength = int(std::strlen(kShowingLead));
    const int separatorLength = int(std::strlen(kPhraseSeparator));
    CString items = kPhraseSeparator + m_showingText.mid(leadLength) + kPhraseSeparator;
    if (items.find(item) < 0)
        return;
    // Neighbouring duplicates share a separator, so "; A; A; " holds overlapping matches;
    // replacing until nothing is found removes them both.
    while (items.replace(item.c_str(), kPhraseSeparator) > 0) {
    }
    // Removing the last phrase leaves just one "; ", so this is 2 - 4 = -2 and the showing text
    // becomes empty, lead included.
    const int remaining = items.length() - 2 * separatorLength;
    m_showingText = remaining > 0 ? kShowingLead + items.mid(separatorLength, remaining) : CString();
    updateDescription();
}

void MGeometryGraph::markHasContent()
{
    if (m_hasContent)
        return;
    m_hasContent = 1;
    updateDescription();
}

// --- Curve phrases -----------------------------------------------------------------------

namespace {

// Whole sample positions are spaced so that at most this many lie in the
// window; the phrase reads at most kMaxGoodSamples of them.
constexpr long long kMaxDescribedPositions = 40;
constexpr long long kDescriptionSteps[] = {2, 5, 10, 15, 30, 45, 90, 180, 360};
constexpr int kMaxGoodSamples = 64;
constexpr double kPositionTolerance = 1e-9;
constexpr double kLargestDescribedValue = 1e12;
constexpr double kIntegerValueTolerance = 1e-6;
constexpr double kChordTolerance = 1e-6;
// Exact points are thinned to at most this many.
constexpr int kMaxExactPoints = 24;

// One evaluated point of a curve: position is along the independent axis and value along the
// dependent one, whichever of x and y that is. integer marks a value within 1e-6 of a whole
// number.
struct CurveSample
{
    double position;
    double value;
    bool inWindow;
    bool integer;
};

CString describedValue(const CurveSample& sample)
{
    const double value = sample.integer ? std::round(sample.value) : std::round(sample.value * 100.0) / 100.0;
    return MGeometryGraph::formatGraphNumber(value);
}

} // namespace

// Returns a phrase such as "a dashed line passing through x = 0, y = 1; x = 1, y = 3; and x = 2, y
// = 5", or an empty string for more than one variable or a constant without a finite value.
CString MGeometryGraph::describeCurve(const MExpression& expression, int functionOfX, const MSolveRange* domain,
                                      const char* styleWord) const
{
    MExpression copy(expression);
    copy.tidy();
    copy.setDisplayCodeTree(angleCodeFor(functionOfX));
    const int variableCount = copy.variableCount(kSkipE, kSkipPi);
    if (variableCount > 1)
        return CString();
    const CString prefix = styleWord && *styleWord ? CString(styleWord) + " " : CString();

    if (variableCount == 0) {
        double value = 0.0;
        if (!copy.evaluate(&value) || !std::isfinite(value))
            return CString();
        return functionOfX ? "a " + prefix + "horizontal line at y = " + formatGraphNumber(value)
                           : "a " + prefix + "vertical line at x = " + formatGraphNumber(value);
    }
    const int variable = copy.soleVariable();

    double lo = 0.0;
    double hi = 0.0;
    independentRange(functionOfX, domain, lo, hi);
    const double firstWhole = std::ceil(lo - kPositionTolerance);
    const double lastWhole = std::floor(hi + kPositionTolerance);
    // The negated test also catches NaN limits, and the 1e15 bound keeps the whole positions exact
    // in a double and in range for long long.
    if (!(firstWhole <= lastWhole) || std::abs(firstWhole) > 1e15 || std::abs(lastWhole) > 1e15)
        return "a " + prefix + "curve";
    const long long span = (long long)(lastWhole - firstWhole);
    long long g = 1;
    if (span > kMaxDescribedPositions) {
        g = 0;
        // For -360 to 360 the span is 720: 720 / 15 = 48 is still too many, 720 / 30 = 24 fits, so
        // samples lie 30 apart.
        for (long long candidate : kDescriptionSteps) {
            if (span / candidate <= kMaxDescribedPositions) {
                g = candidate;
                break;
            }
        }
        if (g == 0)
            g = (span + kMaxDescribedPositions - 1) / kMaxDescribedPositions;
    }
    long long position = (long long)firstWhole;
    // Moves the start up to a multiple of g. The % operator keeps the sign of a negative position,
    // hence the second one: from -7 with g = 5 the remainder becomes 3 and the start moves by 2 to
    // -5.
    if (const long long r = ((position % g) + g) % g; r != 0)
        position += g - r;

    const double depLo = functionOfX ? m_yMin : m_xMin;
    const double depHi = functionOfX ? m_yMax : m_xMax;
    // Some forty values of the one expression: its tree is read once.
    const MExpression::PointEvaluator valueAt(copy, variable);
    std::vector<CurveSample> good;
    bool anyBad = false;
    for (; double(position) <= lastWhole && int(good.size()) < kMaxGoodSamples; position += g) {
        double value = 0.0;
        if (!valueAt(double(position), value) || std::isnan(value)
            || value > kLargestDescribedValue || value < -kLargestDescribedValue) {
            // A single failed or huge value, such as 1/x at 0, rules out the word "line" but
            // leaves the other samples usable.
            anyBad = true;
            continue;
        }
        good.push_back(CurveSample{double(position), value,
                                   depLo - kPositionTolerance <= value && value <= depHi + kPositionTolerance,
                                   std::abs(value - std::round(value)) <= kIntegerValueTolerance});
    }

    bool isLine = !anyBad && good.size() >= 3;
    if (isLine) {
        const CurveSample& a = good.front();
        const CurveSample& b = good.back();
        const auto onChord = [&](double position, double value) {
            const double chord = a.value + (b.value - a.value) * (position - a.position) / (b.position - a.position);
            return std::abs(value - chord) <= std::max(std::abs(value), 1.0) * kChordTolerance;
        };
        for (size_t i = 1; i + 1 < good.size() && isLine; ++i)
            isLine = onChord(good[i].position, good[i].value);
        // Whole positions alone call x^3 on -1..1, or a floor, a line: the
        // points halfway between them must lie on the chord too.
        for (size_t i = 0; i + 1 < good.size() && isLine; ++i) {
            const double middle = (good[i].position + good[i + 1].position) / 2;
            double value = 0.0;
            isLine = valueAt(middle, value) && std::isfinite(value) && onChord(middle, value);
        }
    }

    std::vector<CurveSample> integers;
    std::vector<CurveSample> inWindow;
    for (const CurveSample& sample : good) {
        if (!sample.inWindow)
            continue;
        inWindow.push_back(sample);
        if (sample.integer)
            integers.push_back(sample);
    }
    // Whole-valued points can be quoted exactly, so two of them inside the window are enough to
    // prefer them over rounded ones.
    bool exact = integers.size() >= 2;
    if (exact && !isLine) {
        // A curve through equal whole values says little about its shape.
        const bool allSame = std::all_of(integers.begin(), integers.end(), [&](const CurveSample& s) {
            return std::round(s.value) == std::round(integers.front().value);
        });
        exact = !allSame;
    }
    std::vector<CurveSample> points = exact ? integers : inWindow;

    CString phrase = "a " + prefix + (isLine ? "line" : "curve");
    if (points.size() < 2)
        return phrase;

    std::vector<CurveSample> mentioned;
    if (exact) {
        // With 42 points j becomes 2, giving indices 0, 2, up to 40; since 41 is not a multiple of
        // 2 the last point is added afterwards, so the curve's far end is still named.
        size_t j = 1;
        while (points.size() / j > size_t(kMaxExactPoints))
            j *= 2;
        for (size_t i = 0; i < points.size(); i += j)
            mentioned.push_back(points[i]);
        if ((points.size() - 1) % j != 0)
            mentioned.push_back(points.back());
    } else {
        mentioned.push_back(points.front());
        if (points.size() >= 3) {
            // The inner point farthest from the axis; the middle one wins
            // ties, then earlier ones.
            const size_t middle = points.size() / 2;
            size_t best = 1;
            for (size_t i = 1; i + 1 < points.size(); ++i) {
                const double a = std::abs(points[i].value);
                const double current = std::abs(points[best].value);
                if (a > current || (a == current && i == middle && best != middle))
                    best = i;
            }
            mentioned.push_back(points[best]);
        }
        mentioned.push_back(points.back());
    }

    phrase += exact ? " passing through " : " passing approximately through ";
    for (size_t i = 0; i < mentioned.size(); ++i) {
        if (i > 0)
            phrase += i + 1 == mentioned.size() ? "; and " : "; ";
        const CString positionText = formatGraphNumber(mentioned[i].position);
        const CString valueText = describedValue(mentioned[i]);
        const CString& x = functionOfX ? positionText : valueText;
        const CString& y = functionOfX ? valueText : positionText;
        phrase += "x = " + x + ", y = " + y;
    }
    return phrase;
}
