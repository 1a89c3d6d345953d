#include "questiontypes/limits/LimitQuestionSupport.h"

#include "core/RandomHelpers.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace limitquestions {

namespace {

const char* const kDirections = "Evaluate each limit.";
const char* const kSketchSentence = "  You may use the provided graph to sketch the function.";

// The leading decimal integer of a text (blanks, then an optional sign,
// then digits; none reads as 0), saturating far beyond any bound.
long long leadingInteger(const CString& text)
{
    const std::string s = text.toQString().toStdString();
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        negative = s[i++] == '-';
    long long value = 0;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i)
        value = std::min<long long>(value * 10 + (s[i] - '0'), 1000000000LL);
    return negative ? -value : value;
}

} // namespace

int coefficientBoundOf(const CString& text)
{
    return int(std::clamp<long long>(leadingInteger(text), kSmallestBound, kLargestBound));
}

CString repairedCoefficientText(const CString& text)
{
    const long long typed = leadingInteger(text);
    if (typed >= kSmallestBound && typed <= kLargestBound)
        return text;
    return CString(std::to_string(coefficientBoundOf(text)).c_str());
}

int randomSignedCoefficient(int n)
{
    return randomIntInRange(-n, n, false);
}

int randomNonzeroCoefficient(int n)
{
    return randomIntInRange(-std::max(n, 1), std::max(n, 1), true);
}

MExpression halfStep(const MExpression& value, bool halfPoints)
{
    if (!halfPoints || !percentChance(80))
        return value;
    MExpression half = value / MExpression(2);
    half.simplify(MExpression::CommandSimplify);
    return half;
}

std::optional<double> valueOf(const MExpression& expression)
{
    double value = 0.0;
    if (!expression.isValid() || !expression.evaluate(&value) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool sameValue(const MExpression& a, const MExpression& b)
{
    const std::optional<double> x = valueOf(a);
    const std::optional<double> y = valueOf(b);
    if (x && y)
        return std::fabs(*x - *y) <= 1e-9 * std::max({1.0, std::fabs(*x), std::fabs(*y)});
    return a == b;
}

MExpression limitOf(const MExpression& x, const MExpression& a, const MExpression& f)
{
    return MExpression::makeLimit(x, a, f, 0);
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

CString limitDirections(bool blankGraph, bool functionGraph)
{
    QString directions = QLatin1String(kDirections);
    if (blankGraph && !functionGraph)
        directions += QLatin1String(kSketchSentence);
    return CString::fromQString(directions);
}

void setQuestionDirections(MExpQuestion& question, const CString& directions)
{
    QString own = directions.toQString();
    while (!own.isEmpty() && (own.endsWith(QLatin1Char('.')) || own.endsWith(QLatin1Char(' '))))
        own.chop(1);
    question.setNumberSuffix(CString::fromQString(own + QStringLiteral(": ")));
}

void attachLimitGraphs(MExpQuestion& question, const GraphWindow& window, bool functionGraph,
                       const CurveDrawer& draw)
{
    auto plane = std::make_unique<MGeometryGraph>(CString(""));
    plane->setXAxisName(CString("x"));
    plane->setYAxisName(CString(window.yAxisName));
    plane->setRanges(window.xMin, window.xMax, window.yMin, window.yMax, kPlaneSize, kPlaneSize);
    plane->buildAxes(1, 1, window.equalScale, 1, window.xUnitKind, window.yUnitKind, 0);
    if (functionGraph) {
        draw(*plane, kCurveColour, kMarkColour);
        question.setWorkShape(std::move(plane));
    } else {
        question.setWorkShape(std::move(plane));
        // The overlay's axes give its curve the plane's units (radians on a
        // plane in multiples of pi) and are removed once it is drawn: the
        // key prints the overlay over the student's plane.
        auto overlay = std::make_unique<MGeometryGraph>(CString(""));
        overlay->setRanges(window.xMin, window.xMax, window.yMin, window.yMax, kPlaneSize, kPlaneSize);
        overlay->buildAxes(1, 1, window.equalScale, 1, window.xUnitKind, window.yUnitKind, 0);
        const int axisElements = overlay->elementCount();
        draw(*overlay, kAnswerCurveColour, kAnswerMarkColour);
        for (int i = 0; i < axisElements; ++i)
            overlay->deleteElementAt(0);
        question.setAnswerShape(std::move(overlay));
    }
    question.setAlwaysShowWorkShape(1);
    question.setShowAnswerWithWorkShape(1);
}

CurveDrawer functionCurve(const MExpression& f)
{
    return [f](MGeometryGraph& graph, int curveColour, int markColour) {
        graph.graphFunction(f, curveColour, markColour, 1, 1, 1, 1, 0.01);
    };
}

int truncatedValue(const MExpression& expression)
{
    const std::optional<double> value = valueOf(expression);
    if (!value)
        return 0;
    return int(std::clamp(std::trunc(*value), -1e6, 1e6));
}

} // namespace limitquestions
