// The complex kinds of the power-series type (3 to 7): exponential and
// rectangular forms, logarithms of negative numbers and exponential
// equations over the complex numbers. Every wrong choice of these kinds is
// the answer of another problem of the same kind, built again with
// forWrongChoice set, which fills the answer only.

#include "questiontypes/sequences/MFunctionsAsInfiniteSeriesGenerator.h"

#include "core/AngleUtilities.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "math/display/MComplexNumber.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "math/values/MMathObject.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <vector>

namespace complexkinds {

// Draws of a complex number before a build gives up on finding one that is
// not real.
constexpr int kMaxComplexDraws = 1000;
constexpr int kMaxModulus = 6;
// Other bases: integers from 2 to 10.
constexpr int kMinBase = 2;
constexpr int kMaxBase = 10;
// Kind 6 swaps the sides of its equation this often.
constexpr int kSwapSidesPercent = 28;

MExpression simplified(MExpression expression, int command = MExpression::CommandSimplify)
{
    expression.simplify(command);
    return expression;
}

// A value of at most three decimal places as the decimal it is written
// with, so that no binary noise reaches the typed text.
MExpression decimal(double value)
{
    const QByteArray digits = QByteArray::number(roundToFraction(value, 1000), 'g', 12);
    return MExpression(digits.constData());
}

// The imaginary number value·i with value written from its own digits.
MExpression imaginaryDecimal(double value)
{
    const QByteArray digits = QByteArray::number(roundToFraction(value, 1000), 'g', 12) + 'i';
    return MExpression(digits.constData());
}

// A complex number on a special angle that is not 0° or 180°, so that
// neither of its forms is a real number; false when no draw gave one.
bool drawNonRealNumber(MComplexNumber& number)
{
    for (int draw = 0; draw < kMaxComplexDraws; ++draw) {
        number = MComplexNumber();
        number.randomPolar(kMaxModulus);
        if (!number.isReal())
            return true;
    }
    return false;
}

// θ = c·ln b in degrees, the angle of b^(ci) on the unit circle.
MExpression degreesOf(int base, double coefficient)
{
    return MExpression(radiansToDegrees(std::log(double(base)) * coefficient));
}

// The negative argument of a logarithm: mostly an integer from -20 to -2,
// else a tenth from -10.0 to -0.1.
double drawNegativeValue()
{
    if (percentChance(75))
        return -randomIntInRange(2, 20, false);
    return randomIntInRange(1, 100, false) * -0.1;
}

} // namespace complexkinds

namespace ckinds = complexkinds;

void MFunctionsAsInfiniteSeriesGenerator::buildExponentialFormQuestion(bool forWrongChoice)
{
    MComplexNumber number;
    if (!ckinds::drawNonRealNumber(number)) {
        m_restartRequested = true;
        return;
    }
    m_answer = MMathList(MMathObject(number.exponentialForm()));
    if (forWrongChoice)
        return;
    m_prompt = MMathList(MMathObject(number.rectangularForm()));
    m_params[0] = number.hash();
    m_choiceSource = kFromRebuiltAnswers;
}

void MFunctionsAsInfiniteSeriesGenerator::buildRectangularFormQuestion(bool forWrongChoice)
{
    if (!m_options->m_bOtherBasesToo) {
        MComplexNumber number;
        if (!ckinds::drawNonRealNumber(number)) {
            m_restartRequested = true;
            return;
        }
        m_answer = MMathList(MMathObject(number.rectangularForm()));
        if (forWrongChoice)
            return;
        m_prompt = MMathList(MMathObject(number.exponentialForm()));
        m_params[0] = number.hash();
        m_choiceSource = kFromRebuiltAnswers;
        return;
    }

    // b^(ci) = e^(i·c·ln b) = cos θ + i sin θ with θ = c·ln b.
    const int base = randomIntInRange(ckinds::kMinBase, ckinds::kMaxBase, false);
    MExpression coefficient;
    switch (randomOfThree(60, 28)) {
    case 0:
        coefficient = MExpression(randomIntInRange(2, 10, false));
        break;
    case 1:
        coefficient = MExpression(1) / MExpression(randomIntInRange(2, 6, false));
        break;
    default:
        coefficient = ckinds::decimal(randomIntInRange(1, 50, false) * 0.1);
        break;
    }
    double value = 0.0;
    if (!coefficient.evaluate(&value)) {
        m_restartRequested = true;
        return;
    }
    const std::optional<MExpression> answer = imaginaryPowerAnswer(base, value);
    if (!answer) {
        m_restartRequested = true;
        return;
    }
    m_answer = MMathList(MMathObject(*answer));
    if (forWrongChoice)
        return;
    m_prompt = MMathList(MMathObject(MExpression(base) ^ ckinds::simplified(coefficient * MExpression("i"))));
    const MComplexNumber unit(MExpression(1), ckinds::degreesOf(base, value), MComplexNumber::Polar);
    m_params[0] = unit.hash();
    m_params[1] = base;
    m_params[2] = int(coefficient.hashValue());
    m_choiceSource = kFromRebuiltAnswers;
}

void MFunctionsAsInfiniteSeriesGenerator::buildNegativeLogQuestion(bool forWrongChoice)
{
    const int base = m_options->m_bOtherBasesToo ? randomIntInRange(ckinds::kMinBase, ckinds::kMaxBase, false) : 0;
    const double v = ckinds::drawNegativeValue();
    m_answer = MMathList(MMathObject(negativeLogAnswer(v, base)));
    if (forWrongChoice)
        return;
    const MExpression logarithm = base == 0 ? MExpression::ln(ckinds::decimal(v))
                                            : MExpression::log(MExpression(base), ckinds::decimal(v));
    m_prompt = MMathList(MMathObject(logarithm));
    m_params[0] = int(logarithm.hashValue());
    m_choiceSource = kFromRebuiltAnswers;
}

std::optional<MExpression> MFunctionsAsInfiniteSeriesGenerator::imaginaryPowerAnswer(int base, double coefficient)
{
    const MComplexNumber unit(MExpression(1), ckinds::degreesOf(base, coefficient), MComplexNumber::Polar);
    const MComplexNumber rounded = unit.approxRectangularForm(0.001);
    double real = 0.0;
    double imaginary = 0.0;
    if (!rounded.realPart().evaluate(&real) || !rounded.imaginaryPart().evaluate(&imaginary))
        return std::nullopt;
    // The rounded parts are written from their own digits.
    return MComplexNumber(ckinds::decimal(real), ckinds::decimal(imaginary), MComplexNumber::Rectangular)
        .rectangularForm();
}

MExpression MFunctionsAsInfiniteSeriesGenerator::negativeLogAnswer(double value, int base)
{
    const double lnAbs = std::log(-value);
    if (base == 0)
        return ckinds::simplified(ckinds::decimal(lnAbs) + MExpression("i") * MExpression("pi"));
    const double lnBase = std::log(double(base));
    // Not simplified: the imaginary part stays a decimal beside i.
    return ckinds::decimal(lnAbs / lnBase) + ckinds::imaginaryDecimal(M_PI / lnBase);
}

MFunctionsAsInfiniteSeriesGenerator::ExponentialFactor
MFunctionsAsInfiniteSeriesGenerator::makeExponentialFactor(const MExpression& base, int kFrom, int kTo, int uFrom,
                                                          int uTo)
{
    ExponentialFactor out;
    const int k = randomIntInRange(kFrom, kTo, false);
    out.power = base ^ ckinds::simplified(MExpression("z") * MExpression(k));
    // A constant equal to the base would make b^(kz) + b, which the
    // questions avoid; the ranges used always hold other values.
    int u = -randomIntInRange(uFrom, uTo, true);
    for (int draw = 1; draw < ckinds::kMaxComplexDraws && MExpression(u) == base; ++draw)
        u = -randomIntInRange(uFrom, uTo, true);
    out.constant = MExpression(u);
    out.factor = out.power + out.constant;
    out.constantValue = u;
    double baseValue = M_E;
    if (!base.evaluate(&baseValue))
        baseValue = M_E;
    out.exponentScale = k * std::log(baseValue);

    // b^(kz) = -u = u·e^(πi + 2πin), so kz·ln b = ln u + πi + 2πin.
    const MExpression pi("pi");
    const MExpression i("i");
    const MExpression n("n");
    const MExpression halfTurn = ckinds::simplified(pi * i);
    const MExpression turns = ckinds::simplified(MExpression(2) * pi * i * n);
    out.solution = u == 1 ? halfTurn + turns : MExpression::ln(MExpression(u)) + halfTurn + turns;
    MExpression divisor(1);
    if (k != 1)
        divisor = MExpression(k);
    if (!(base == MExpression("e")))
        divisor = divisor * MExpression::ln(base);
    divisor.simplify(MExpression::CommandSimplify);
    if (!(divisor == MExpression(1)))
        out.solution = out.solution / divisor;
    return out;
}

void MFunctionsAsInfiniteSeriesGenerator::buildExponentialEquationQuestion(bool forWrongChoice)
{
    const MExpression base = m_options->m_bOtherBasesToo
                                 ? MExpression(randomIntInRange(ckinds::kMinBase, ckinds::kMaxBase, false))
                                 : MExpression("e");
    MSolutionSet solutions;
    MEquation equation;
    double exponentScale = 0.0;
    std::vector<int> constants;
    if (m_options->m_nQuestionKind == Options::SolveLogEquation) {
        // b^(kz) + u + g = g, with g maybe 0.
        const ExponentialFactor factor = makeExponentialFactor(base, 1, 2, -10, -1);
        solutions.addSolution(factor.solution, 1);
        exponentScale = factor.exponentScale;
        constants = {factor.constantValue};
        const int g = randomIntTriangular(-3, 3, false);
        const MExpression left = ckinds::simplified(factor.factor + MExpression(g));
        equation = percentChance(ckinds::kSwapSidesPercent) ? MEquation(MExpression(g), left)
                                                           : MEquation(left, MExpression(g));
    } else {
        // (b^z + u1)(b^z + u2) = 0 expanded, some terms moved across.
        const ExponentialFactor first = makeExponentialFactor(base, 1, 1, -10, -1);
        const ExponentialFactor second = makeExponentialFactor(base, 1, 1, -10, -1);
        solutions.addSolution(first.solution, 1);
        solutions.addSolution(second.solution, 1);
        solutions.removeRedundant();
        exponentScale = first.exponentScale;
        constants = {first.constantValue, second.constantValue};
        const MExpression squared = ckinds::simplified(first.power * second.power);
        const MExpression middle = ckinds::simplified(first.power * second.constant + second.power * first.constant,
                                                      MExpression::CommandNormalForm);
        const MExpression constant = ckinds::simplified(first.constant * second.constant);
        MExpression left = ckinds::simplified(squared + middle + constant, MExpression::CommandNormalizeTerms);
        MExpression right(0);
        left.moveTermsAcross(right);
        left.simplify(MExpression::CommandSimplify);
        right.simplify(MExpression::CommandSimplify);
        equation = MEquation(left, right);
    }
    std::vector<double> key = {exponentScale};
    for (int u : constants)
        key.push_back(u);
    std::sort(key.begin() + 1, key.end());
    key.erase(std::unique(key.begin() + 1, key.end()), key.end());
    if (forWrongChoice && key.size() == m_solutionKey.size() &&
        std::equal(key.begin(), key.end(), m_solutionKey.begin(),
                   [](double a, double b) { return std::abs(a - b) < 1e-9; })) {
        m_restartRequested = true;
        return;
    }
    m_answer = MMathList(MMathObject(solutions));
    if (forWrongChoice)
        return;
    m_solutionKey = key;
    m_prompt = MMathList(MMathObject(equation));
    m_params[0] = solutions.hash();
    m_choiceSource = kFromRebuiltAnswers;
}
