/*
 * Builds the line that states a derivative, in prime or Leibniz notation, and turns a right answer
 * into a nearby wrong one. The two functions share no state. The second depends on a chain of
 * random draws whose order fixes the odds.
 */
#include "catalog/DerivativeStatements.h"

#include "catalog/CalculusBuilderSupport.h"

#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/display/MEvaluation.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"

using namespace CalculusBuilderSupport;

namespace {

constexpr int kFirstOrder = 1;

// The ladder of perturbValue: one chance per rung, the last rung taking
// what is left.
MExpression perturbed(const MExpression& v)
{
    // Each percentage applies only to what the earlier rungs left, so the rising numbers give
    // every rung about one chance in ten: 9%, then 10% of 91% = 9.1%, then 12% of 81.9% = 9.8%.
    // Moving a rung changes the odds of those after it.
    if (percentChance(9))
        return v - MExpression(1);
    if (percentChance(10))
        return v + MExpression(1);
    if (percentChance(12))
        return v - MExpression(2);
    if (percentChance(15))
        return v + MExpression(2);
    if (percentChance(17))
        return v - quotientOf(1, 2);
    if (percentChance(20))
        return v + quotientOf(1, 2);
    if (percentChance(25))
        return MExpression(2) * v;
    if (percentChance(33))
        return MExpression(3) * v;
    if (percentChance(50))
        return v + quotientOf(1, 3);
    return v - quotientOf(1, 3);
}

} // namespace

void derivativeStatement(bool primeNotation, const CString& name, const MExpression& x, const MExpression& right,
                         MMathList& out)
{
    const MExpression function(name);
    MExpression left;
    if (primeNotation) {
        const MExpression derivative = MExpression::makeLagrange(function, x, kFirstOrder);
        left = MExpression(MEvaluation(derivative, x, MEvaluation::AtPoint));
    } else {
        left = MExpression::makeLeibniz(function, x, kFirstOrder);
    }
    MMathList line(MMathObject(MEquation(left, right)));
    out.moveAssign(line);
}

void perturbValue(MExpression& value)
{
    value = MExpression::abs(perturbed(value));
    value.simplify(MExpression::CommandDivideOut);
}
