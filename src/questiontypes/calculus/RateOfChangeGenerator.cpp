/*
 * Supplies the pieces of a rate-of-change question: a random function and its naming, the line
 * through a point, the directions, and wrong choices 1 to 4. Saved options arrive as an array of
 * pointers indexed by SavedInt, so a read dereferences the entry. Wrong choices take the shape
 * oneLine gives, and the answer must have it too or a repeat of it goes unnoticed. No state is
 * kept between calls; results go back by value or into the object passed in.
 */
#include "questiontypes/calculus/RateOfChangeGenerator.h"

#include "catalog/CalculusTerms.h"
#include "core/RandomHelpers.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"

#include <QString>


namespace rateofchange {

namespace {

// The shapes of randomCalculusFunction: k·x² + c, or k·x² + m·x + c.
constexpr int kQuadraticNoLinearTerm = 1;
constexpr int kQuadraticWithLinearTerm = 3;
constexpr int kCoefficientLimit = 2;
// The poles of the rational functions.
constexpr int kPoleLimit = 3;

const char* const kSketchSentence = "  You may use the provided graph to sketch the function.";

MExpression simplifiedCopy(MExpression expression, int command = MExpression::CommandSimplify)
{
    expression.simplify(command);
    return expression;
}

} // namespace

void drawFunction(const MExpression& x, const ConstMembers& ints, DrawnFunction& drawn)
{
    using namespace rateofchangepanel;
    const int notation = *ints[Notation];
    // Notation 0 gives y = and 1 gives f(x) =, while 2 tosses a coin for each problem.
    drawn.functionNotation = notation == 1 || (notation == 2 && percentChance(50));
    drawn.rational = randomEnabledOf3(*ints[Quadratic], *ints[Rational], 0) == 1;
    if (drawn.rational) {
        drawn.pole = randomIntInRange(-kPoleLimit, kPoleLimit, false);
        // A pole of 2 gives 1/(x - 2), or -1/(x - 2) when the coin toss below negates it.
        drawn.function = MExpression(1) / (x - MExpression(drawn.pole));
        if (percentChance(50))
            drawn.function = -drawn.function;
        drawn.function.simplify(MExpression::CommandSimplify);
        return;
    }
    const int shape = percentChance(50) ? kQuadraticNoLinearTerm : kQuadraticWithLinearTerm;
    randomCalculusFunction(x, -kCoefficientLimit, kCoefficientLimit, -kCoefficientLimit, kCoefficientLimit,
                           drawn.function, shape);
}

MMathList oneLine(const MMathList& line)
{
    MVerticalList lines;
    lines.appendLine(line);
    return MMathList(MMathObject(lines));
}

MEquation lineThrough(const MExpression& x, const MExpression& point, const MExpression& value,
                      const MExpression& slope)
{
    // With point 2, value 3 and slope 4 the intercept is 3 - 4·2 = -5, so the line is y = 4x - 5.
    const MExpression intercept = simplifiedCopy(value - slope * point);
    return MEquation(MExpression("y"), simplifiedCopy(slope * x + intercept, MExpression::CommandTidy));
}

CString directions(const std::array<const char*, 2>& byComplexity, const ConstMembers& ints)
{
    using namespace rateofchangepanel;
    QString text = QLatin1String(byComplexity[*ints[Complexity] == 0 ? 0 : 1]);
    if (*ints[BlankGraph] && !*ints[FunctionGraph])
        text += QLatin1String(kSketchSentence);
    return CString::fromQString(text);
}

bool addWrongChoices(MExpQuestion& question, const MExpression& rate, bool askRate,
                     const std::function<MEquation(const MExpression&)>& lineOf, int bound)
{
    for (int index = 1; index <= 4; ++index) {
        bool placed = false;
        for (int attempt = 0; attempt < bound && !placed; ++attempt) {
            // Each attempt starts again from the rate, so factors do not pile up. A rate of 0 is
            // replaced by 1, because scaling 0 would give 0 again. A rate of 6 with k = 3 gives 2,
            // 18 or one of their negatives.
            MExpression e = rate;
            if (e.equalsInteger(0))
                e = MExpression(1);
            const int k = randomIntInRange(2, 4, false);
            e = percentChance(50) ? e / MExpression(k) : e * MExpression(k);
            if (percentChance(50))
                e = -e;
            e.simplify(MExpression::CommandSimplify);
            if (percentChance(10))
                e = MExpression(0);
            const MMathList choice = askRate ? oneLine(MMathList(MMathObject(e)))
                                             : oneLine(MMathList(MMathObject(lineOf(e))));
            placed = question.setChoice(index, choice, false);
        }
        // Choices placed before the failure stay in the question, so false can mean a partly
        // filled one.
        if (!placed)
            return false;
    }
    return true;
}

} // namespace rateofchange
