/*
 * Assembles random expressions and display lines in an out parameter supplied by the caller and
 * returns that same reference, so a call can stand inside a larger expression. Drawn numbers pass
 * through scaledValue, which hands their size on as a whole number of thousandths. Numeric tests
 * go through valueOf, which turns a failed evaluation into an empty optional that its callers must
 * handle. Nothing is kept between calls here, so the order of the random draws alone decides what
 * a given random sequence produces.
 */
#include "core/ExpressionBuilders.h"

#include "core/AngleUtilities.h"
#include "core/NumericUtilities.h"
#include "core/RandomExpressions.h"
#include "core/ExactTrigValues.h"
#include "core/RandomHelpers.h"
#include "core/ValueMathLists.h"
#include "math/display/MMathList.h"
#include "math/display/MOrderedPair.h"
#include "math/values/MMathObject.h"
#include "math/values/MVariablePower.h"

#include <array>
#include <numbers>
#include <optional>

namespace {

// Type 2 redraws whole coefficient pairs at most this often.
constexpr int kMaxCombinationTries = 1000;

// Values travel to the question types as thousandths.
constexpr double kValueScale = 1000.0;

constexpr int kSimplifyKeepingFractionsCommand = 603;

// Angles in degrees are shown in 12-point type.
constexpr int kAnglePoints = 12;

// The variable of f(x) when the right side has none.
constexpr char kDefaultFunctionVariable = 'x';

std::optional<double> valueOf(const MExpression& expression)
{
    double value = 0.0;
    if (!expression.evaluate(&value))
        return std::nullopt;
    return value;
}

// No value gives 0, and so does a magnitude below one thousandth, so a 0 here does not prove that
// evaluation failed. 2/3 gives 666 and -3/4 gives -750.
int scaledValue(const MExpression& expression)
{
    const std::optional<double> value = valueOf(expression);
    return value ? truncateToInt(*value * kValueScale) : 0;
}

bool hasWholeValue(const MExpression& expression)
{
    const std::optional<double> value = valueOf(expression);
    return value && isNearInteger(*value, kIntegerToleranceFactor);
}

MExpression randomNonZeroNumber(int min, int max, int type)
{
    MExpression number;
    return randomNumberExpression(number, min, max, type, true, 0, 0, 0);
}

// The term of one variable code (a letter or a named symbol).
MExpression variableCodeTerm(char code)
{
    return MExpression(MTerm(MNumber(1), MVariablePower(code, 1)));
}

// The count, not the array's content, tells whether a variable was found: first[0] is read only
// for a positive count.
char firstVariableOr(const MExpression& expression, char fallback)
{
    std::array<char, 2> first{};
    int count = 0;
    expression.variables(count, first, true, true);
    return count > 0 ? first[0] : fallback;
}

} // namespace

MExpression& randomLinearCombination(MExpression& out, const MExpression& a, const MExpression& b, int& value1,
                                     int& value2, MExpression& coefficient1, MExpression& coefficient2, int min,
                                     int max, int type, int special, int firstIsOne, int primeFirst)
{
    const bool fractions = type == RandomMixedOrFraction;
    for (int attempt = 0; attempt < kMaxCombinationTries; ++attempt) {
        if (firstIsOne)
            coefficient1 = MExpression(1);
        else if (special == 0)
            coefficient1 = randomNonZeroNumber(min, max, type);
        else if (primeFirst)
            coefficient1 = MExpression(randomPrimeBelow(max));
        else
            coefficient1 = randomNonZeroNumber(0, max, type);
        // Both scaled values are written on each try before the checks, so after a failure they
        // describe the last draw, not a result.
        value1 = scaledValue(coefficient1);
        coefficient2 = randomNonZeroNumber(min, max, type);
        value2 = scaledValue(coefficient2);

        // An invalid draw ends the loop at once instead of using up the remaining tries.
        if (!coefficient1.isValid() || !coefficient2.isValid())
            break;
        // For fractions, 3 and 5 are drawn again while 3 and 1/2 pass. With firstIsOne the first
        // coefficient is whole on every try, so the second alone must bring the fraction.
        if (fractions && hasWholeValue(coefficient1) && hasWholeValue(coefficient2))
            continue;

        out = coefficient1 * a + coefficient2 * b;
        if (fractions) {
            out.simplify(kSimplifyKeepingFractionsCommand);
            out.splitCoefficientFractions(false);
            out.sortTermsByDegree();
        } else {
            out.simplify(MExpression::CommandSimplify);
        }
        return out;
    }
    // Reached after an invalid draw or when the tries run out. The function has no return code, so
    // failure shows in the validity of out.
    out = MExpression::makeParseError();
    return out;
}

MExpression& randomLinearCombinationOf(MExpression& out, const MExpression& a, const MExpression& b, int min,
                                       int max, int type, int special, int firstIsOne, int primeFirst)
{
    int value1 = 0;
    int value2 = 0;
    MExpression coefficient1;
    MExpression coefficient2;
    return randomLinearCombination(out, a, b, value1, value2, coefficient1, coefficient2, min, max, type, special,
                                   firstIsOne, primeFirst);
}

MExpression& randomNumberExpressionWithValue(MExpression& out, int min, int max, int type, int& value,
                                             bool nonZero, int avoid, int denominator, int places)
{
    randomNumberExpression(out, min, max, type, nonZero, avoid, denominator, places);
    value = scaledValue(out);
    return out;
}

MExpression& randomVariable(MExpression& out, const char* pool)
{
    // The letter is passed on as text, so it needs its own terminator.
    const char text[2] = {randomVariableLetter(pool), '\0'};
    out = MExpression(text);
    return out;
}

MExpression& divideUnlessOne(MExpression& out, const MExpression& numerator, const MExpression& denominator)
{
    // The test comes first, so no quotient node is built for a divisor of 1: x over 1 stays x,
    // while x over 2 becomes a quotient.
    out = denominator.equalsInteger(1) ? numerator : numerator / denominator;
    return out;
}

bool haveSameSign(MExpression a, MExpression b)
{
    // Signs are compared through the values, so -2 and -1/2 match, 0 and 3 do not, and two values
    // within rounding of 0 match even when one is slightly negative.
    const std::optional<double> first = valueOf(a);
    const std::optional<double> second = valueOf(b);
    if (!first || !second)
        return false;
    return (*first < 0.0 && *second < 0.0) || (*first > 0.0 && *second > 0.0)
           || (nearlyEqual(*first, 0.0) && nearlyEqual(*second, 0.0));
}

MMathList& angleMathList(MMathList& out, double angle, int inDegrees, int showDegrees)
{
    if (showDegrees)
        out = numberToMathList(inDegrees ? angle : angle * kDegreesPerRadian, true, kAnglePoints);
    else if (inDegrees)
        out = MMathList(MMathObject(degreesToRadiansExpression(angle)));
    else
        out = MMathList(MMathObject(MExpression(MNumber(angle))));
    return out;
}

MMathList& functionEquationMathList(MMathList& out, MEquation equation, int asFunction, char functionLetter,
                                    char variableLetter)
{
    if (!asFunction) {
        out = MMathList(MMathObject(equation));
        return out;
    }
    // The reference points into the by-value equation, which lives until the function returns. The
    // equation's left side is dropped: y = 2t + 1 with letter f and variable letter 0 becomes f(t)
    // = 2t + 1.
    const MExpression& definition = equation.right;
    const char variable = variableLetter != 0 ? variableLetter
                                              : firstVariableOr(definition, kDefaultFunctionVariable);
    const MExpression value = MExpression::makeEvaluation(variableCodeTerm(functionLetter), variableCodeTerm(variable));
    out = MMathList(MMathObject(MEquation(value, definition)));
    return out;
}

MExpression& squaredDistanceExpression(MExpression& out, const MOrderedPair& p, const MOrderedPair& q)
{
    // For P(1, 2) and Q(4, 6) the differences stand as 4 - 1 and 6 - 2, and the whole evaluates to
    // 9 + 16 = 25.
    const MExpression dx = q.x - p.x;
    const MExpression dy = q.y - p.y;
    out = dx * dx + dy * dy;
    return out;
}
