#include "core/ValueMathLists.h"

#include "core/AngleUtilities.h"
#include "core/ExactTrigValues.h"
#include "core/NumericUtilities.h"
#include "math/display/MApproximation.h"
#include "math/display/MEquation.h"
#include "math/display/MFancyText.h"
#include "math/display/MMathList.h"
#include "math/display/MVerticalList.h"
#include "math/expression/MExpression.h"
#include "math/values/MFonts.h"
#include "math/values/MMathObject.h"
#include "math/values/MNumber.h"

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr const char* kPercentSign = "%";
constexpr const char* kEqualsText = " = ";
constexpr const char* kPlusMinusText = "\xC2\xB1 ";
constexpr const char* kCandidateSeparator = ", ";
constexpr const char* kNotNumericText = "Expression not numeric";

// isNearInteger's tolerance factor for a number shown as a whole number.
constexpr double kNearIntegerFactor = 4000.0;
constexpr double kNearlyEqualFactor = 4.0;
constexpr int kPercentScale = 100;
constexpr int kRelationTextPoints = 12;
// An angle written in degrees in a question's text.
constexpr int kAngleLabelPoints = 12;
// Rows of candidates are no wider than this (two inches) unless the caller
// gives a width above kSmallestWidthLimit.
constexpr int kDefaultRowWidth = 2880;
constexpr int kSmallestWidthLimit = 100;

void applyPoints(MMathList& list, int points)
{
    list.setFontSize(points * -kTwentiethsPerPoint);
}

// The family of the relation signs: the text font while symbols are drawn
// as Unicode, else the symbol font.
CString relationFamily()
{
    return unicodeSymbolMode() ? kTimesFamily : kSymbolFamily;
}

MExpression decimalExpression(double x)
{
    return MExpression(MNumber(x, 0));
}

// The numeric value of a coefficient rounded half away from zero, as a
// magnitude; 0 when it has no value.
int coefficientMagnitude(const MExpression& polynomial, int power)
{
    MExpression coefficient;
    polynomial.coefficientOf(coefficient, power);
    double value = 0.0;
    if (!coefficient.evaluate(&value))
        return 0;
    const int rounded = roundToInt(value);
    return rounded < 0 ? -rounded : rounded;
}

} // namespace

MMathList integerToMathList(int n, bool degreeSign, int points)
{
    MMathList list;
    list.append(MMathObject(MExpression(n)));
    if (degreeSign)
        list.append(MMathObject(kDegreeSign));
    applyPoints(list, points);
    return list;
}

MMathList numberToMathList(double x, bool degreeSign, int points)
{
    if (isNearInteger(x, kNearIntegerFactor))
        return integerToMathList(roundToInt(x), degreeSign, points);
    MMathList list;
    list.append(MMathObject(decimalExpression(x)));
    if (degreeSign)
        list.append(MMathObject(kDegreeSign));
    applyPoints(list, points);
    return list;
}

MMathList expressionToMathList(const MExpression& expression, bool degreeSign)
{
    MMathList list;
    list.append(MMathObject(expression));
    if (degreeSign)
        list.append(MMathObject(kDegreeSign));
    return list;
}

MMathList angleToMathList(double angle, bool angleInDegrees, bool showDegrees)
{
    const double degrees = angleInDegrees ? angle : radiansToDegrees(angle);
    if (showDegrees)
        return numberToMathList(degrees, true, kAngleLabelPoints);
    return expressionToMathList(degreesToRadiansExpression(degrees), false);
}

MMathList roundedValueMathList(const MExpression& expression, int denominator, bool percent)
{
    MMathList list;
    if (!percent && expression.isInteger()) {
        list.append(MMathObject(expression));
        return list;
    }
    double value = 0.0;
    if (!expression.evaluate(&value)) {
        list.append(MMathObject(kNotNumericText));
        return list;
    }
    if (percent)
        value *= kPercentScale;
    const double rounded = roundToFraction(value, denominator);
    if (nearlyEqual(rounded, value, kNearlyEqualFactor))
        list.append(MMathObject(MEquation(expression, decimalExpression(value))));
    else
        list.append(MMathObject(MApproximation(expression, decimalExpression(rounded))));
    if (percent)
        list.append(MMathObject(kPercentSign));
    return list;
}

MMathList letterEqualsValueMathList(char letter, double value, const CString& unit)
{
    const MFancyText name(CString(letter), MFancyText::StyleItalic, kRelationTextPoints, kTimesFamily,
                          MFancyText::kBlack);
    return itemEqualsValueMathList(MMathObject(name), value, unit);
}

MMathList itemEqualsValueMathList(const MMathObject& item, double value, const CString& unit)
{
    MMathList list;
    list.append(item);
    list.append(MMathObject(MFancyText(kEqualsText, 0, kRelationTextPoints, relationFamily(), MFancyText::kBlack)));
    CString text;
    if (unit.isEmpty())
        text.format("%g", value);
    else
        text.format("%g %s", value, unit.c_str());
    list.append(MMathObject(text));
    return list;
}

static void candidateCoefficients(const MExpression& polynomial, int& leading, int& lowest, bool& zeroIsRoot)
{
    MExpression simplified(polynomial);
    simplified.simplify(MExpression::CommandSimplify);
    simplified.keepNumerator();

    const int degree = simplified.degree();
    leading = coefficientMagnitude(simplified, degree);
    lowest = 0;
    zeroIsRoot = false;
    for (int power = 0; power < degree; ++power) {
        lowest = coefficientMagnitude(simplified, power);
        if (lowest != 0) {
            zeroIsRoot = power > 0;
            break;
        }
    }
}

MMathList rationalRootCandidatesOf(const MExpression& polynomial, int widthLimit, int size)
{
    int leading = 0;
    int lowest = 0;
    bool zeroIsRoot = false;
    candidateCoefficients(polynomial, leading, lowest, zeroIsRoot);
    return rationalRootCandidates(leading, lowest, widthLimit, size, zeroIsRoot);
}

MMathList rationalRootCandidates(int n, int a, int widthLimit, int size, bool zeroIsRoot)
{
    return rationalRootCandidatesWithSign(n, a, widthLimit, size, zeroIsRoot, relationFamily());
}

void rationalRootCandidatesList(MMathList& out, int leading, int constant, int width, int fontSize,
                                bool includeZero)
{
    // The sign is the Unicode ± in the text family in every mode: the
    // polynomial chapter prints it beside the candidates' own text.
    out = rationalRootCandidatesWithSign(leading, constant, width, fontSize, includeZero, CString(kTimesFamily));
}

void possibleRationalRootsList(MMathList& out, const MExpression& polynomial, int width, int fontSize)
{
    int leading = 0;
    int lowest = 0;
    bool zeroIsRoot = false;
    candidateCoefficients(polynomial, leading, lowest, zeroIsRoot);
    rationalRootCandidatesList(out, leading, lowest, width, fontSize, zeroIsRoot);
}

MMathList rationalRootCandidatesWithSign(int n, int a, int widthLimit, int size, bool zeroIsRoot,
                                         const CString& signFamily)
{
    MMathList result;
    if (a <= 0) {
        result.append(MMathObject(MExpression(0)));
        result.setFontSize(size);
        return result;
    }

    const MFancyText plusMinus(kPlusMinusText, 0, -size / kTwentiethsPerPoint, signFamily, MFancyText::kBlack);
    std::vector<MMathList> candidates;
    if (zeroIsRoot)
        candidates.emplace_back(MMathObject(MExpression(0)));
    // p/q and (kp)/(kq) are the same candidate; it is listed once, where it
    // first occurs.
    std::set<std::pair<int, int>> listed;
    const std::vector<int> numerators = positiveDivisors(a);
    for (int q : positiveDivisors(n)) {
        for (int p : numerators) {
            const int common = gcd(p, q);
            if (!listed.insert({p / common, q / common}).second)
                continue;
            MExpression value = MExpression(p) / MExpression(q);
            value.simplify(MExpression::CommandSimplify);
            MMathList line(MMathObject{plusMinus});
            line.append(MMathObject(value));
            candidates.push_back(std::move(line));
        }
    }

    const int rowWidth = widthLimit > kSmallestWidthLimit ? widthLimit : kDefaultRowWidth;
    auto rows = std::make_unique<MVerticalList>();
    MMathList row;
    for (const MMathList& candidate : candidates) {
        if (!row.isEmpty())
            row.append(MMathObject(kCandidateSeparator));
        row.appendCopies(candidate);
        MExtent extent;
        if (row.measure(extent).width() > rowWidth) {
            rows->appendLine(row);
            row.removeAll();
        }
    }
    if (!row.isEmpty())
        rows->appendLine(row);

    result.appendOwned(new MMathObject(rows.release()));
    result.setFontSize(size);
    return result;
}
