// The summation conjectures of the induction type: t1 + t2 + ⋯ + h(n) = B(n)
// for four families of general terms h, with the line writer that states
// them and, in the proof layout, the chain that carries B(k) + h(k + 1) to
// B(k + 1).

#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/display/MVerticalList.h"
#include "math/values/MTerm.h"
#include "math/values/MVariablePower.h"
#include "questiontypes/counting/InductionExpressions.h"
#include "questiontypes/counting/MInductionGenerator.h"

namespace inductionsums {

using namespace inductionexpr;

// Builds conjectures that a sum of terms h(1) + h(2) + ⋯ + h(n) equals a closed form B(n), with
// their induction proofs. A method ending in With stores h in statement and B in closedForm, and
// writeSummationLines reads both to word the lines, so they must be set first. In the proof layout
// the method then lists the algebra from B(k) + h(k + 1) to B(k + 1) and passes it to
// storeSummationWork. A restart is requested when the draws of the linear or geometric family run
// out, or when a leading term is too large.
int power(int base, int exponent)
{
    int value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= base;
    return value;
}

// The leading sum t1 + t2 + t3 + ⋯ of a conjecture.
MExpression leadingSum(double t1, double t2, double t3)
{
    // The ellipsis is a term like the others, so the whole left side stays one expression to which
    // h can be added.
    const MExpression ellipsis(MTerm(SymbolCodeRaisedEllipsis, 1, 1));
    return ((MExpression(t1) + MExpression(t2)) + MExpression(t3)) + ellipsis;
}

} // namespace inductionsums

namespace isum = inductionsums;
using namespace inductionexpr;

// Takes the first three terms from h itself, so they cannot disagree with the general term. In the
// proof layout the step line ends in an equals sign, and the chain in stepWorkLine carries on from
// there.
void MInductionGenerator::writeSummationLines()
{
    const MExpression& h = statement;
    const MExpression& B = closedForm;
    double t[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < 3; ++i) {
        h.evaluateAtValue(double(i + 1), t[i], 0);
        // Large first terms make an unwieldy conjecture: the build is drawn
        // again (the lines are still finished, then discarded).
        if (t[i] > kMaxLeadingTerm)
            m_restartRequested = true;
    }
    const MExpression E = isum::leadingSum(t[0], t[1], t[2]);
    const MEquation S(E + h, B);

    if (!proofMode) {
        statementLine = run(labelPn, ": ", S);
        m_prompt.appendList(statementLine);
        anchorLine = run(labelP1, ":  ");
        hypothesisLine = run(labelPk, ":  ");
        stepLine = run(labelPk1, ":  ");
    } else {
        m_prompt.append(MMathObject(MEquation(E + h, B)));
        statementLine = run("Let ", labelPn, " be the statement ", S);
        anchorLine = run(labelP1);
        anchorLine.appendItemToLine(0, MMathObject(" is true since "));
        hypothesisLine = run("Assume that ", labelPk, " is true: ");
    }

    // Shows h(1) = B(1) with 1 put in and only neutral elements dropped, so the reader still does
    // the arithmetic: for h = 3n + 1 and B = n(3n + 5)/2 both sides come to 4.
    MEquation anchor(at(h, num(1)), at(B, num(1)));
    anchor.applyOperation(MExpression::CommandDropNeutralElements);
    anchorLine.appendItemToLine(0, MMathObject(anchor));

    // The light tidy drops terms equal to 0, and a leading value may be 0
    // (9n − 9 starts 0 + 9 + 18): then only the terms after the ellipsis
    // are tidied, so that the sum still shows every leading value.
    const bool zeroLeads = t[0] == 0.0 || t[1] == 0.0 || t[2] == 0.0;
    const auto withLeading = [&](const MExpression& sum, const MExpression& rest) {
        return zeroLeads ? sum + tidied(rest) : sum + rest;
    };
    // The step's left side is the hypothesis's left side plus h(k + 1). L is built before the
    // tidying below, which therefore has to treat both expressions.
    MExpression hypothesisLeft = withLeading(E, at(h, varK()));
    MExpression L = withLeading(hypothesisLeft, at(h, kPlusOne()));
    if (!zeroLeads) {
        hypothesisLeft.simplify(MExpression::CommandDropNeutralElements);
        L.simplify(MExpression::CommandDropNeutralElements);
    }
    const MEquation hypothesis(hypothesisLeft, tidied(at(B, varK())));
    hypothesisLine.append(MMathObject(hypothesis));

    // By the hypothesis the sum up to k is B(k), so the right side is B(k) + h(k + 1). Only the
    // outline layout shows it; in the proof layout the chain opens with the same value.
    const MExpression R = tidied(at(B, varK()) + at(h, kPlusOne()));
    if (proofMode)
        stepLine = run("     ", L, " = ");
    else
        stepLine.append(MMathObject(MEquation(L, R)));
}

// Every line is tidied here, the first included, so callers can write factors such as 1 without
// care. The result takes the place of what stepWorkLine held.
void MInductionGenerator::storeSummationWork(const std::vector<MExpression>& lines)
{
    MVerticalList work;
    for (const MExpression& line : lines)
        work.appendItemLine(MMathObject(line));
    for (int i = 0; i < work.lineCount(); ++i) {
        // A line that does not hold a single expression is left as it is.
        if (MExpression* e = work.line(i).singleExpression())
            e->simplify(MExpression::CommandDropNeutralElements);
    }
    work.setLineGap(kChainLineGap);
    MMathList stored{MMathObject(work)};
    stepWorkLine.moveAssign(stored);
}

void MInductionGenerator::buildLinearSum()
{
    int a = 0;
    int b = 0;
    for (int draw = 0;; ++draw) {
        if (draw == kMaxParameterDraws) {
            m_restartRequested = true;
            return;
        }
        a = randomIntInRange(2, 9, false);
        b = randomIntInRange(-9, 9, false);
        // a + 2b is the constant inside the closed form. Were it 0, as for a = 2, b = −1, the
        // bracket would lose its second term and the chain would carry zero terms. Only an even a
        // can fail here.
        if (a + 2 * b != 0)
            break;
    }
    buildLinearSumWith(a, b);
}

// The sum of a·i + b is a·n(n + 1)/2 + b·n = n(a·n + a + 2b)/2. For an even a the 2 divides out: a
// = 4, b = 1 gives n(2n + 3), which is 5 at n = 1 and 14 = 5 + 9 at n = 2.
void MInductionGenerator::buildLinearSumWith(int a, int b)
{
    paramA = a;
    paramB = b;
    const MExpression n = varN();
    statement = tidied(num(a) * n + num(b), MExpression::CommandTidy);
    const bool odd = a % 2 != 0;
    // Exact only for an even a; the odd branch does not use it.
    const int half = a / 2;
    // The closed form is shown as built.
    closedForm = odd ? n * (num(a) * n + num(a + 2 * b)) / num(2) : n * (num(half) * n + num(half + b));
    writeSummationLines();
    if (!proofMode)
        return;
    const auto k = varK;
    const auto k1 = kPlusOne;
    std::vector<MExpression> lines;
    if (odd) {
        const auto A = [&] { return num(a + 2 * b); };
        const MExpression top = num(a) * (k() ^ num(2)) + A() * k();
        lines.push_back(k() * (num(a) * k() + A()) / num(2) + num(a) * k1() + num(b));
        lines.push_back(top / num(2) + num(a) * k() + num(a) + num(b));
        // The new term is put over 2 so that the numerators can be added.
        lines.push_back(top / num(2) + (num(2 * a) * k() + num(2 * a + 2 * b)) / num(2));
        lines.push_back((num(a) * (k() ^ num(2)) + num(3 * a + 2 * b) * k() + num(2 * a + 2 * b)) / num(2));
        // The collected coefficients are split again to expose (k + 1)². With a = 3, b = 1: 3k² +
        // 11k + 8 becomes 3k² + 6k + 3 + 5k + 5, which folds to 3(k + 1)² + 5(k + 1).
        lines.push_back((num(a) * (k() ^ num(2)) + num(2 * a) * k() + num(a) + A() * k() + A()) / num(2));
        lines.push_back((num(a) * ((k() ^ num(2)) + num(2) * k() + num(1)) + A() * k1()) / num(2));
        lines.push_back((num(a) * (k1() ^ num(2)) + A() * k1()) / num(2));
        lines.push_back(k1() * (num(a) * k1() + A()) / num(2));
    } else {
        const auto H = [&] { return num(half); };
        const auto C = [&] { return num(half + b); };
        lines.push_back(k() * (H() * k() + C()) + num(a) * k1() + num(b));
        lines.push_back(H() * (k() ^ num(2)) + C() * k() + num(a) * k() + num(a) + num(b));
        lines.push_back(H() * (k() ^ num(2)) + num(3 * half + b) * k() + num(a + b));
        // The same split without the denominator. With a = 4, b = 1: 2k² + 7k + 5 becomes 2k² + 4k
        // + 2 + 3k + 3.
        lines.push_back(H() * (k() ^ num(2)) + num(a) * k() + H() + C() * k() + C());
        lines.push_back(H() * ((k() ^ num(2)) + num(2) * k() + num(1)) + C() * k1());
        lines.push_back(H() * (k1() ^ num(2)) + C() * k1());
        lines.push_back(k1() * (H() * k1() + C()));
    }
    storeSummationWork(lines);
}

void MInductionGenerator::buildQuadraticSum()
{
    buildQuadraticSumWith(randomIntInRange(1, 9, false));
}

// The terms 6a·n² − a add up to a·n²(2n + 3): for a = 1, 5 + 23 = 28 and 4·7 = 28. The parameter a
// only scales both sides, so no draw has to be refused for the identity to hold.
void MInductionGenerator::buildQuadraticSumWith(int a)
{
    paramA = a;
    const MExpression n = varN();
    statement = tidied(num(6) * num(a) * (n ^ num(2)) - num(a), MExpression::CommandTidy);
    closedForm = tidied(num(a) * (n ^ num(2)) * (num(2) * n + num(3)), MExpression::CommandTidy);
    writeSummationLines();
    if (!proofMode)
        return;
    const auto k = varK;
    const auto k1 = kPlusOne;
    const auto k2 = [&] { return k() ^ num(2); };
    const auto k3 = [&] { return k() ^ num(3); };
    std::vector<MExpression> lines;
    lines.push_back(num(a) * k2() * (num(2) * k() + num(3)) + num(6 * a) * (k1() ^ num(2)) - num(a));
    lines.push_back(num(2 * a) * k3() + num(3 * a) * k2() + num(6 * a) * (k2() + num(2) * k() + num(1)) - num(a));
    lines.push_back(num(2 * a) * k3() + num(3 * a) * k2() + num(6 * a) * k2() + num(12 * a) * k() + num(6 * a)
                    - num(a));
    lines.push_back(num(2 * a) * k3() + num(9 * a) * k2() + num(12 * a) * k() + num(5 * a));
    // 9, 12 and 5 are split as 6 + 3, 6 + 6 and 2 + 3, so that 2(k + 1)³ and 3(k + 1)² can be read
    // off.
    lines.push_back(num(a)
                    * (num(2) * k3() + num(6) * k2() + num(6) * k() + num(2) + num(3) * k2() + num(6) * k()
                       + num(3)));
    lines.push_back(num(a)
                    * (num(2) * (k3() + num(3) * k2() + num(3) * k() + num(1))
                       + num(3) * (k2() + num(2) * k() + num(1))));
    lines.push_back(num(a) * (num(2) * (k1() ^ num(3)) + num(3) * (k1() ^ num(2))));
    lines.push_back(num(a) * (k1() ^ num(2)) * (num(2) * k1() + num(3)));
    storeSummationWork(lines);
}

void MInductionGenerator::buildOddSquareSum()
{
    buildOddSquareSumWith(randomIntInRange(1, 9, false));
}

// The terms are a²(2n − 1)² and their sum is a²·n(4n² − 1)/3: for a = 2, 4 + 36 = 40 and 4·2·15/3
// = 40.
void MInductionGenerator::buildOddSquareSumWith(int a)
{
    paramA = a;
    const MExpression n = varN();
    const int sq = a * a;
    // Since 3 is prime, it divides a² exactly when it divides a. Then a²/3 is an integer and the
    // closed form needs no denominator: a = 3 gives 3n(4n² − 1).
    const bool thirds = a % 3 == 0;
    statement = tidied((num(2 * a) * n - num(a)) ^ num(2), MExpression::CommandTidy);
    const MExpression cubic = num(4) * (n ^ num(2)) - num(1);
    closedForm = thirds ? num(sq / 3) * n * cubic : num(sq) * n * cubic / num(3);
    closedForm.simplify(MExpression::CommandTidy);
    writeSummationLines();
    if (!proofMode)
        return;
    const auto k = varK;
    const auto k1 = kPlusOne;
    const auto k2 = [&] { return k() ^ num(2); };
    const auto k3 = [&] { return k() ^ num(3); };
    const MExpression nextTerm = (num(2 * a) * k1() - num(a)) ^ num(2);
    const MExpression rewrittenTerm = (num(2 * a) * k() + num(a)) ^ num(2);
    // Both branches end with these brackets. 11k + 3 is written as 12k + 4 − k − 1 so that 4(k +
    // 1)³ and −(k + 1) come out.
    const MExpression expanded = num(4) * k3() + num(12) * k2() + num(12) * k() + num(4) - k() - num(1);
    const MExpression grouped = num(4) * (k3() + num(3) * k2() + num(3) * k() + num(1)) - k1();
    const MExpression folded = num(4) * (k1() ^ num(3)) - k1();
    const MExpression factored = k1() * (num(4) * (k1() ^ num(2)) - num(1));
    std::vector<MExpression> lines;
    if (!thirds) {
        const auto Q = [&] { return num(sq); };
        const MExpression head = Q() * k() * (num(4) * k2() - num(1)) / num(3);
        const MExpression cubeOver = (num(4 * sq) * k3() - Q() * k()) / num(3);
        lines.push_back(head + nextTerm);
        lines.push_back(head + rewrittenTerm);
        // The next term is multiplied and divided by 3 to share the denominator of the head.
        lines.push_back(cubeOver + num(3) * (num(4 * sq) * k2() + num(4 * sq) * k() + Q()) / num(3));
        lines.push_back(cubeOver + (num(12 * sq) * k2() + num(12 * sq) * k() + num(3 * sq)) / num(3));
        lines.push_back((num(4 * sq) * k3() + num(12 * sq) * k2() + num(11 * sq) * k() + num(3 * sq)) / num(3));
        lines.push_back(Q() * expanded / num(3));
        lines.push_back(Q() * grouped / num(3));
        lines.push_back(Q() * folded / num(3));
        lines.push_back(Q() * factored / num(3));
    } else {
        const auto D = [&] { return num(sq / 3); };
        lines.push_back(D() * k() * (num(4) * k2() - num(1)) + nextTerm);
        lines.push_back(num(4 * sq / 3) * k3() - D() * k() + rewrittenTerm);
        lines.push_back(num(4 * sq / 3) * k3() - D() * k() + num(4 * sq) * k2() + num(4 * sq) * k() + num(sq));
        // The quotients are exact because sq is a multiple of 3 in this branch: a = 3 gives 12k³ +
        // 36k² + 33k + 9, from which D = 3 is taken out on the next line.
        lines.push_back(num(4 * sq / 3) * k3() + num(4 * sq) * k2() + num(11 * sq / 3) * k() + num(sq));
        lines.push_back(D() * (num(4) * k3() + num(12) * k2() + num(11) * k() + num(3)));
        lines.push_back(D() * expanded);
        lines.push_back(D() * grouped);
        lines.push_back(D() * folded);
        // D·(k + 1)·(…): the product of three factors, as the closed form.
        lines.push_back(D() * k1() * (num(4) * (k1() ^ num(2)) - num(1)));
    }
    storeSummationWork(lines);
}

void MInductionGenerator::buildGeometricSum()
{
    int a = 0;
    int b = 0;
    int c = 0;
    for (int draw = 0;; ++draw) {
        if (draw == kMaxParameterDraws) {
            m_restartRequested = true;
            return;
        }
        a = randomIntInRange(2, 5, false);
        b = randomIntInRange(1, 3, false);
        c = randomIntInRange(-3, 3, false);
        // The first exponent is b + c, and later ones are larger because b is at least 1. Refusing
        // a negative one keeps the terms whole numbers, and keeps isum::power right, which would
        // return 1 for a negative exponent.
        if (b + c >= 0)
            break;
    }
    buildGeometricSumWith(a, b, c);
}

void MInductionGenerator::buildGeometricSumWith(int a, int b, int c)
{
    paramA = a;
    paramB = b;
    paramC = c;
    const MExpression n = varN();
    statement = tidied(num(a) ^ (num(b) * n + num(c)), MExpression::CommandTidy);
    // A geometric series with first term a^(b + c) and ratio a^b. For a = 3, b = 1, c = 0 it is
    // 3(3^n − 1)/2, which gives 12 = 3 + 9 at n = 2.
    closedForm = (num(a) ^ num(b + c)) * ((num(a) ^ (num(b) * n)) - num(1)) / ((num(a) ^ num(b)) - num(1));
    closedForm.simplify(MExpression::CommandDropNeutralElements);
    closedForm.simplify(MExpression::CommandDropNeutralElements);
    closedForm.simplify(MExpression::CommandSingleQuotient);
    writeSummationLines();
    if (!proofMode)
        return;
    const auto k = varK;
    const auto A = [&] { return num(a); };
    const auto P = [&] { return A() ^ num(b + c); };
    // The denominator is shown as a computed number, while P keeps the power form and N is the
    // same factor as a number. With b + c = 0, N is 1.
    const auto O = [&] { return num(isum::power(a, b) - 1); };
    const MExpression N = num(isum::power(a, b + c));
    const auto bk = [&] { return A() ^ (num(b) * k()); };
    const MExpression head = P() * (bk() - num(1)) / O();
    std::vector<MExpression> lines;
    lines.push_back(N * (bk() - num(1)) / O() + (A() ^ (num(b) * kPlusOne() + num(c))));
    lines.push_back(head + (A() ^ (num(b) * k() + num(b) + num(c))));
    // The new term is multiplied by (a^b − 1)/O, which equals 1, so that it shares the head's
    // factor and denominator.
    lines.push_back(head + bk() * P() * ((A() ^ num(b)) - num(1)) / O());
    // Here the two a^(b·k) terms cancel. In the example 3(3^k − 1 + 3^(k + 1) − 3^k)/2 leaves
    // 3(3^(k + 1) − 1)/2, which is B(k + 1).
    lines.push_back(P() * (bk() - num(1) + (A() ^ (num(b) * k() + num(b))) - bk()) / O());
    lines.push_back(N * ((A() ^ (num(b) * kPlusOne())) - num(1)) / O());
    storeSummationWork(lines);
}
