// The inequality conjectures of the induction type: a^n >= b·n with
// 2 <= b <= a <= 10, whose inductive step is a chain of inequalities beside
// the facts that justify it.

#include "core/RandomHelpers.h"
#include "math/display/MCompoundInequality.h"
#include "math/display/MInequality.h"
#include "math/display/MVerticalList.h"
#include "questiontypes/counting/InductionExpressions.h"
#include "questiontypes/counting/MInductionGenerator.h"

namespace inductioninequalities {

// Builds the conjecture a^n >= b·n and its induction proof. The drawing method looks for a pair
// with a >= b and passes it to buildPowerInequalityWith, which writes the statement, anchor and
// hypothesis in either layout, and then either a plain step line or a chain of inequalities with
// its reasons alongside. If the draws run out, m_restartRequested is set and no lines are written.
constexpr int kAtLeast = RelationAtLeast;

MInequality atLeast(const MExpression& left, const MExpression& right)
{
    return MInequality(left, kAtLeast, right);
}

MVerticalList oneLine(const MMathObject& item)
{
    MVerticalList list;
    list.appendItemLine(item);
    return list;
}

} // namespace inductioninequalities

namespace iineq = inductioninequalities;
using namespace inductionexpr;

// The anchor a^1 >= b·1 holds exactly when a >= b, hence the loop condition. In a quarter of the
// draws b copies a, which passes at once and makes the anchor an equality.
void MInductionGenerator::buildPowerInequality()
{
    int a = 0;
    int b = 0;
    for (int draw = 0;; ++draw) {
        if (draw == kMaxParameterDraws) {
            m_restartRequested = true;
            return;
        }
        a = randomIntInRange(2, 10, true);
        b = percentChance(25) ? a : randomIntInRange(2, 10, true);
        if (a >= b)
            break;
    }
    buildPowerInequalityWith(a, b);
}

// The prompt is appended to, not replaced, so it has to be empty on entry. The outline layout
// returns before the chain and leaves stepWorkLine untouched.
void MInductionGenerator::buildPowerInequalityWith(int a, int b)
{
    paramA = a;
    paramB = b;
    const auto k = varK;
    const auto k1 = kPlusOne;
    const auto ak = [&] { return num(a) ^ k(); };
    const auto ak1 = [&] { return num(a) ^ k1(); };
    statement = num(a) ^ varN();
    const auto R = [&](const MExpression& x) { return num(b) * x; };
    const MInequality conjecture = iineq::atLeast(statement, R(varN()));

    anchorLine = run(labelP1, proofMode ? " is true:  " : ":  ", iineq::atLeast(num(a) ^ num(1), R(num(1))));
    const MMathList hypothesisTail =
        run(iineq::oneLine(MMathObject(iineq::atLeast(ak(), R(k())))), "  for some integer ",
            iineq::oneLine(MMathObject(iineq::atLeast(k(), num(1)))));

    if (!proofMode) {
        statementLine = run(labelPn, ": ", conjecture);
        m_prompt.appendList(statementLine);
        hypothesisLine = run(labelPk, ":  ");
        hypothesisLine.appendList(hypothesisTail);
        stepLine = run(labelPk1, ":  ", iineq::atLeast(ak1(), R(k1())));
        return;
    }
    statementLine = run("Let ", labelPn, " be the statement ", conjecture);
    hypothesisLine = run("Assume that ", labelPk, " is true:  ");
    hypothesisLine.appendList(hypothesisTail);
    stepLine.removeAll();
    m_prompt.append(MMathObject(conjecture));

    // a·b·k is split as b·k + (a − 1)·b·k. For a = 3, b = 2 the growth is 4, so 6k = 2k + 4k.
    const int growth = (a - 1) * b;
    MVerticalList chain;
    chain.appendItemLine(MMathObject(iineq::atLeast(ak(), R(k()))));
    chain.appendItemLine(MMathObject(iineq::atLeast(num(a) * ak(), num(a) * R(k()))));
    chain.appendItemLine(MMathObject(iineq::atLeast(ak1(), num(a * b) * k())));
    chain.appendItemLine(MMathObject(iineq::atLeast(ak1(), R(k()) + num(growth) * k())));
    // This is the one step that weakens the bound: growth·k gives way to b, which the reasons list
    // justifies. In the example 2k + 4k drops to 2k + 2, which is 2(k + 1).
    chain.appendItemLine(MMathObject(iineq::atLeast(ak1(), R(k()) + num(b))));
    chain.appendItemLine(MMathObject(iineq::atLeast(ak1(), R(k1()))));

    MVerticalList reasons;
    reasons.appendItemLine(MMathObject(iineq::atLeast(k(), num(1))));
    // With a = 2 the bound (a − 1)·b is b itself: one inequality says it.
    if (a == 2) {
        reasons.appendItemLine(MMathObject(iineq::atLeast(num(growth) * k(), num(b))));
    } else {
        // Needs k >= 1 for the first relation and a >= 2 for the second: 4k >= 4 >= 2 in the
        // example.
        reasons.appendItemLine(MMathObject(MCompoundInequality(num(growth) * k(), iineq::kAtLeast, num(growth),
                                                               iineq::kAtLeast, num(b))));
    }
    stepWorkLine = run("     ", chain, "     ", reasons);
}
