/*
 * Carries a limit question from the options' bound to its pictures. The bound text is read as an
 * integer and clamped, and the random draws work within such a bound. Limits are simplified into a
 * settled form, where an invalid expression stands for a limit that does not exist; limitChoice
 * turns that into words. Wrong choices are told apart by numeric value rather than by form. The
 * graph step gives the question a plane, and a second one for the key when the student is to
 * sketch the curve.
 */
#include "questiontypes/limits/LimitQuestionSupport.h"

#include "catalog/RationalForms.h"
#include "core/RandomHelpers.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace limitquestions {

namespace {

const char* const kDirections = "Evaluate each limit.";
const char* const kSketchSentence = "  You may use the provided graph to sketch the function.";

// The leading decimal integer of a text (blanks, then an optional sign,
// then digits; none reads as 0), saturating far beyond any bound.
long long leadingInteger(const CString& text)
{
    // The string is UTF-8, whose bytes can be negative as plain char; the casts below keep isspace
    // and isdigit defined for them.
    const std::string s = text.toQString().toStdString();
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        negative = s[i++] == '-';
    long long value = 0;
    // Capping after every digit keeps the next step near 10 billion at most, which long long
    // holds, so a text of any length cannot overflow.
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i)
        value = std::min<long long>(value * 10 + (s[i] - '0'), 1000000000LL);
    return negative ? -value : value;
}

std::unique_ptr<MGeometryGraph> newPlane(const GraphWindow& window)
{
    auto plane = std::make_unique<MGeometryGraph>(CString(""));
    plane->setRanges(window.xMin, window.xMax, window.yMin, window.yMax, kPlaneSize, kPlaneSize);
    return plane;
}

} // namespace

int coefficientBoundOf(const CString& text, BoundRange range)
{
    // Clamped while still a long long, then narrowed. With the range 1 to 20, "35" gives 20, and
    // "abc", which reads as 0, gives 1.
    return int(std::clamp<long long>(leadingInteger(text), range.smallest, range.largest));
}

CString repairedCoefficientText(const CString& text, BoundRange range)
{
    const long long typed = leadingInteger(text);
    // A text that reads inside the range is returned untouched, trailing characters included: "5x"
    // stays "5x".
    if (typed >= range.smallest && typed <= range.largest)
        return text;
    return CString(std::to_string(coefficientBoundOf(text, range)).c_str());
}

int randomSignedCoefficient(int n)
{
    return randomIntInRange(-n, n, false);
}

int randomNonzeroCoefficient(int n)
{
    // With n = 0 the range becomes -1 to 1 without 0, so the result is -1 or 1.
    return randomIntInRange(-std::max(n, 1), std::max(n, 1), true);
}

MExpression halved(const MExpression& value)
{
    MExpression half = value / MExpression(2);
    half.simplify(MExpression::CommandSimplify);
    return half;
}

MExpression halfStep(const MExpression& value, bool halfPoints)
{
    // The chance is drawn only when the option is on, so with it off no random number is used up
    // here.
    if (!halfPoints || !percentChance(80))
        return value;
    return halved(value);
}

std::optional<double> valueOf(const MExpression& expression)
{
    double value = 0.0;
    // An infinite or NaN result counts as no value, so callers can compare and truncate without
    // checking for either.
    if (!expression.isValid() || !expression.evaluate(&value) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool sameValue(const MExpression& a, const MExpression& b)
{
    const std::optional<double> x = valueOf(a);
    const std::optional<double> y = valueOf(b);
    // The tolerance grows with the larger value but never drops below 1e-9: around 1000 it is
    // 1e-6, while near 0 it stays 1e-9.
    if (x && y)
        return std::fabs(*x - *y) <= 1e-9 * std::max({1.0, std::fabs(*x), std::fabs(*y)});
    return a == b;
}

int truncatedValue(const MExpression& expression)
{
    const std::optional<double> value = valueOf(expression);
    if (!value)
        return 0;
    // Truncates before clamping, so -2.7 gives -2, not -3.
    return int(std::clamp(std::trunc(*value), -1e6, 1e6));
}

MExpression settledLimit(const MExpression& limit)
{
    MExpression settled = limit;
    settled.simplify(MExpression::CommandSimplify);
    return settled;
}

MExpression noLimit()
{
    return settledLimit(nonexistentLimit());
}

MExpression limitOf(const MExpression& x, const MExpression& a, const MExpression& f, int side)
{
    return MExpression::makeLimit(x, a, f, side);
}

MMathList limitPrompt(const MMathList& line)
{
    MVerticalList lines;
    lines.appendLine(line);
    return MMathList(MMathObject(lines));
}

MMathList doesNotExistAnswer()
{
    return MMathList(MMathObject("Does not exist."));
}

MMathList limitChoice(const MExpression& value)
{
    if (value.isValid())
        return MMathList(MMathObject(value));
    return doesNotExistAnswer();
}

CString limitDirections(bool blankGraph, bool functionGraph)
{
    QString directions = QLatin1String(kDirections);
    // With both flags set the curve is already drawn for the student, so the sketching sentence is
    // left out.
    if (blankGraph && !functionGraph)
        directions += QLatin1String(kSketchSentence);
    return CString::fromQString(directions);
}

void setQuestionDirections(MExpQuestion& question, const CString& directions)
{
    QString own = directions.toQString();
    // Strips only the end, so "Evaluate each limit." becomes "Evaluate each limit: ", while a full
    // stop between two sentences stays.
    while (!own.isEmpty() && (own.endsWith(QLatin1Char('.')) || own.endsWith(QLatin1Char(' '))))
        own.chop(1);
    question.setNumberSuffix(CString::fromQString(own + QStringLiteral(": ")));
}

bool addDistinctValueChoices(MExpQuestion& question, const MExpression& answer,
                             const std::function<MExpression()>& candidate, int bound)
{
    // Starts with the answer, so one comparison loop covers both the answer and the choices placed
    // before.
    std::vector<MExpression> taken{answer};
    for (int index = 1; index < 5; ++index) {
        bool placed = false;
        for (int tries = 0; tries < bound && !placed; ++tries) {
            MExpression next = candidate();
            // A skipped candidate still uses up one of the position's tries, which is what ends
            // the loop when candidate() keeps giving unusable values.
            if (!next.isValid() || !valueOf(next))
                continue;
            bool repeats = false;
            for (const MExpression& earlier : taken)
                repeats = repeats || sameValue(earlier, next);
            // The question is asked last, so a repeated value such as 2/4 after 1/2 never reaches
            // it.
            if (repeats || !question.setChoiceObject(index, MMathObject(next), false))
                continue;
            taken.push_back(next);
            placed = true;
        }
        // Choices placed before the failure stay on the question, so false leaves it partly
        // filled.
        if (!placed)
            return false;
    }
    return true;
}

void attachLimitGraphs(MExpQuestion& question, const GraphWindow& window, bool functionGraph,
                       const CurveDrawer& draw, KeyGrid keyGrid)
{
    std::unique_ptr<MGeometryGraph> plane = newPlane(window);
    plane->setXAxisName(CString("x"));
    plane->setYAxisName(CString(window.yAxisName));
    plane->buildAxes(1, 1, window.equalScale, 1, window.xUnitKind, MGeometryGraph::UnitPlain, 0);
    if (functionGraph) {
        // Drawing has to come before the move, which leaves plane empty.
        draw(*plane, kCurveColour, kMarkColour);
        question.setWorkShape(std::move(plane));
    } else {
        question.setWorkShape(std::move(plane));
        // A plane reads its curve in the unit of its x axis (radians on a
        // plane marked in multiples of pi) and scales it as its axes do,
        // which only building the axes sets: the key builds the plane's
        // axes for their unit and scale and drops their lines, since it is
        // printed over the student's plane.
        std::unique_ptr<MGeometryGraph> key = newPlane(window);
        key->buildAxes(0, keyGrid == KeyGrid::Described ? 1 : 0, window.equalScale, 0, window.xUnitKind,
                       MGeometryGraph::UnitPlain, 0);
        // Has to stand between building the axes and drawing: earlier, the axis lines would
        // remain; later, the curve would go with them.
        key->deleteAllElements();
        draw(*key, kAnswerCurveColour, kAnswerMarkColour);
        question.setAnswerShape(std::move(key));
    }
    question.setAlwaysShowWorkShape(1);
    question.setShowAnswerWithWorkShape(1);
}

CurveDrawer functionCurve(const MExpression& f)
{
    // Captures the expression by value, so the drawer can be kept and called after the caller's f
    // is gone.
    return [f](MGeometryGraph& graph, int curveColour, int markColour) {
        graph.graphFunction(f, curveColour, markColour, 1, 1, 1, 1, 0.01);
    };
}

} // namespace limitquestions
