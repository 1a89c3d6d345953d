#include "questiontypes/limits/DiscontinuityLimitParts.h"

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

namespace discontinuitylimits {

const char* const kNoLimitText = "Does not exist.";

namespace {

constexpr int kCurveColour = 0xAA0000;
constexpr int kMarkColour = 0xFF0000;
constexpr int kAnswerCurveColour = 0x0505F0;
constexpr int kAnswerMarkColour = 0x0000FF;
constexpr int kPlaneSize = 2880;
const char* const kDirections = "Evaluate each limit.";
const char* const kSketchSentence = "  You may use the provided graph to sketch the function.";

// The leading integer of the text, its digits read until the value can no
// longer matter (beyond the clamp), so that no text overflows.
long long leadingNumber(const CString& text)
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

std::unique_ptr<MGeometryGraph> newPlane(const PlaneWindow& window)
{
    auto plane = std::make_unique<MGeometryGraph>(CString(""));
    plane->setRanges(window.xMin, window.xMax, window.yMin, window.yMax, kPlaneSize, kPlaneSize);
    return plane;
}

} // namespace

int coefficientLimitOf(const CString& text)
{
    return int(std::clamp<long long>(leadingNumber(text), kSmallestCoefficientLimit, kLargestCoefficientLimit));
}

CString repairedCoefficientLimit(const CString& text)
{
    const long long typed = leadingNumber(text);
    if (typed >= kSmallestCoefficientLimit && typed <= kLargestCoefficientLimit)
        return text;
    return CString(std::to_string(coefficientLimitOf(text)).c_str());
}

int randomSignedCoefficient(const CString& coefficientLimit)
{
    const int n = coefficientLimitOf(coefficientLimit);
    return randomIntInRange(-n, n, false);
}

int drawSide(int sides)
{
    switch (sides) {
    case 0:
        return percentChance(50) ? -1 : 1;
    case 1:
        return 0;
    case 2:
        if (percentChance(50))
            return 0;
        return percentChance(50) ? -1 : 1;
    default:
        return 0;
    }
}

MExpression halved(const MExpression& value)
{
    MExpression half = value / MExpression(2);
    half.simplify(MExpression::CommandSimplify);
    return half;
}

int truncatedValue(const MExpression& value)
{
    double number = 0.0;
    if (!value.evaluate(&number) || !std::isfinite(number))
        return 0;
    return int(std::trunc(number));
}

MExpression settledLimit(const MExpression& limit)
{
    MExpression settled = limit;
    settled.simplify(MExpression::CommandSimplify);
    return settled;
}

MMathList limitChoice(const MExpression& value)
{
    if (value.isValid())
        return MMathList(MMathObject(value));
    return MMathList(MMathObject(kNoLimitText));
}

MExpression limitOf(const MExpression& variable, const MExpression& point, const MExpression& function, int side)
{
    return MExpression::makeLimit(variable, point, function, side);
}

MMathList promptOf(const MMathList& line)
{
    MVerticalList lines;
    lines.appendLine(line);
    return MMathList(MMathObject(lines));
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

void attachLimitPlane(MExpQuestion& question, const PlaneWindow& window, bool functionGraph, const DrawFunction& draw)
{
    std::unique_ptr<MGeometryGraph> plane = newPlane(window);
    plane->setXAxisName(CString("x"));
    plane->setYAxisName(CString("f(x)"));
    plane->buildAxes(1, 1, 1, 1, window.xUnitKind, 1, 0);
    if (functionGraph) {
        draw(*plane, kCurveColour, kMarkColour);
        question.setWorkShape(std::move(plane));
    } else {
        question.setWorkShape(std::move(plane));
        std::unique_ptr<MGeometryGraph> overlay = newPlane(window);
        if (window.xUnitKind != MGeometryGraph::UnitPlain) {
            // The plane reads its function in the unit of its x axis: the
            // overlay takes the unit of the axes it is printed over and
            // keeps none of their lines.
            overlay->buildAxes(0, 0, 1, 0, window.xUnitKind, MGeometryGraph::UnitPlain, 0);
            overlay->deleteAllElements();
        }
        draw(*overlay, kAnswerCurveColour, kAnswerMarkColour);
        question.setAnswerShape(std::move(overlay));
    }
    question.setAlwaysShowWorkShape(1);
    question.setShowAnswerWithWorkShape(1);
}

bool addWrongChoices(MExpQuestion& question, const std::function<MExpression(int)>& candidate)
{
    int attempt = 1;
    for (int index = 1; index < 5; ++index) {
        bool placed = false;
        for (int tries = 0; tries < kMaxChoiceCandidates && !placed; ++tries)
            placed = question.setChoice(index, limitChoice(candidate(attempt++)), false);
        if (!placed)
            return false;
    }
    return true;
}

} // namespace discontinuitylimits
