// The divisibility conjectures of the induction type: four families of
// expressions in n claimed divisible by a fixed integer, the line writer
// that states them, and the chains that prove the inductive step from
// S(k) = D·r.

#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/display/MVerticalList.h"
#include "questiontypes/counting/InductionExpressions.h"
#include "questiontypes/counting/MInductionGenerator.h"

#include <cstdlib>
#include <numeric>

namespace inductiondivisibility {

// Builds claims that an expression S(n) is divisible by an integer D, together with their
// induction proofs. For each family a drawing method picks parameters until the matching accepts
// test passes, and the method ending in With then sets the statement, has writeDivisibilityLines
// word it, and hands finishDivisibility a chain leading from S(k + 1) to D times a bracket. The
// tests for the two polynomial families also keep the integer divisions in their chains exact.
// When the draws run out, m_restartRequested is set and no question is built.
int gcdOf(int a, int b)
{
    return std::gcd(std::abs(a), std::abs(b));
}

} // namespace inductiondivisibility

namespace idiv = inductiondivisibility;
using namespace inductionexpr;

// Truncating remainders: x % y == 0 is divisibility whatever the signs.
bool MInductionGenerator::acceptsPowerFactor(int a, int b)
{
    // The claim is that a divides (a + 1)^n + b. The first two tests make S(1) = a + 1 + b a
    // positive multiple of a: a = 4, b = 3 gives 8. Within the drawn range the gcd test turns away
    // a = 1, which divides everything.
    return a != 0 && a + 1 + b > 0 && (a + 1 + b) % a == 0 && idiv::gcdOf(a + 1, b) % a != 0;
}

// S(k + 1) − S(k) is 2a·k + (a + b), and S(1) is a + b, so c dividing 2a and a + b proves the
// claim. The gcd test refuses a c that divides both coefficients, where no induction is needed: a
// = 3, b = 5, c = 2 passes, a = 4, b = 6, c = 2 does not.
bool MInductionGenerator::acceptsQuadraticDivisible(int a, int b, int c)
{
    return c != 0 && a + b >= 2 && (2 * a) % c == 0 && (a + b) % c == 0 && idiv::gcdOf(a, b) % c != 0;
}

// Here the difference is 3a·k² + 3a·k + (a + b), and c must divide each coefficient. This is
// stricter than the truth: n³ + 5n is a multiple of 6 for every positive n, yet 3 % 6 is not 0, so
// it is refused, because the chain could not take 6 out term by term.
bool MInductionGenerator::acceptsCubicDivisible(int a, int b, int c)
{
    return c != 0 && a + b >= 2 && (3 * a) % c == 0 && (a + b) % c == 0 && idiv::gcdOf(a, b) % c != 0;
}

// The divisor will be a − b, so a difference of 1 would claim nothing. Coprime bases rule out a
// common factor: 5 and 3 pass, 4 and 2 do not.
bool MInductionGenerator::acceptsPowerDifference(int a, int b)
{
    return a - b != 1 && a > b && idiv::gcdOf(a, b) == 1;
}

// Fills the statement, anchor, hypothesis and step lines from S, and opens stepWorkLine with an
// indent that finishDivisibility appends to. The labels and proofMode must be set beforehand. The
// tidy flag has an effect only without factorWording.
void MInductionGenerator::writeDivisibilityLines(const StatementAt& S, const MExpression& divisor, bool tidy,
                                                 bool factorWording)
{
    anchorLine = run(labelP1);
    if (proofMode) {
        statementLine = run("Let ", labelPn, " be the statement ");
        anchorLine.append(MMathObject(" is true:  "));
        hypothesisLine = run("Assume that ");
        stepLine = run("     ");
    } else {
        statementLine = run(labelPn, ": ");
        anchorLine.append(MMathObject(":  "));
        hypothesisLine = run(labelPk, ":  ");
        stepLine = run(labelPk1, ":  ");
    }
    // S(k) is tidied whatever the flag says, and the same T stands in the claim and in the
    // equation T = D·r that the chains substitute from.
    const MExpression T = tidied(S(varK()));
    const MEquation byHypothesis(T, divisor * varR());
    if (factorWording) {
        appendItems(statementLine, divisor, " is a factor of ", S(varN()));
        appendItems(anchorLine, divisor, " is a factor of ", S(num(1)));
        appendItems(hypothesisLine, divisor, "  is a factor of ", T, ".  Therefore, ", byHypothesis,
                    "  for some integer r.");
        appendItems(stepLine, divisor, " is a factor of ", S(kPlusOne()));
    } else {
        const auto E = [&](const MExpression& x) {
            MExpression e = S(x);
            if (tidy)
                e.simplify(MExpression::CommandDropNeutralElements);
            return e;
        };
        appendItems(statementLine, E(varN()), " is divisible by ", divisor);
        appendItems(anchorLine, E(num(1)), " is divisible by ", divisor);
        appendItems(hypothesisLine, T, "  is divisible by ", divisor, ".  Therefore, ", byHypothesis,
                    "  for some integer r.");
        appendItems(stepLine, E(kPlusOne()), " is divisible by ", divisor);
    }
    stepWorkLine = run("     ");
}

// Must follow writeDivisibilityLines, since it reads statementLine and appends to stepWorkLine.
// Outside the proof layout the chain is dropped and the prompt is the labelled statement; in the
// proof layout the prompt is the bare conjecture.
void MInductionGenerator::finishDivisibility(const MMathList& conjecture, const std::vector<MExpression>& chain)
{
    if (!proofMode) {
        m_prompt = statementLine;
        return;
    }
    m_prompt = conjecture;
    MVerticalList work;
    for (size_t i = 0; i < chain.size(); ++i) {
        // The first line is S(k + 1) rewritten as built; the rest are tidied.
        work.appendItemLine(MMathObject(i == 0 ? chain[i] : tidied(chain[i])));
    }
    stepWorkLine.append(MMathObject(work));
}

void MInductionGenerator::buildPowerFactor()
{
    for (int draw = 0; draw < kMaxParameterDraws; ++draw) {
        const int a = randomIntInRange(1, 9, false);
        const int b = randomIntInRange(-5, 5, true);
        if (acceptsPowerFactor(a, b)) {
            buildPowerFactorWith(a, b);
            return;
        }
    }
    m_restartRequested = true;
}

void MInductionGenerator::buildPowerFactorWith(int a, int b)
{
    paramA = a;
    paramB = b;
    const auto A = [&] { return num(a + 1); };
    const auto S = [&](const MExpression& x) { return (A() ^ x) + num(b); };
    statement = S(varN());
    writeDivisibilityLines(S, num(a), false, true);
    const auto Ak = [&] { return A() ^ varK(); };
    // Splitting a + 1 frees one copy of S(k), which the hypothesis replaces by a·r. For a = 4, b =
    // 3: 5·5^k + 3 becomes 4·5^k + 5^k + 3, then 4·5^k + 4r, then 4(5^k + r).
    finishDivisibility(run(num(a), " is a factor of ", statement),
                       {A() * Ak() + num(b), (num(a) + num(1)) * Ak() + num(b), num(a) * Ak() + Ak() + num(b),
                        num(a) * Ak() + num(a) * varR(), num(a) * (Ak() + varR())});
}

void MInductionGenerator::buildQuadraticDivisible()
{
    for (int draw = 0; draw < kMaxParameterDraws; ++draw) {
        const int a = randomIntInRange(1, 21, true);
        const int b = randomIntInRange(-21, 21, true);
        const int c = percentChance(70) ? randomIntInRange(2, 10, false) : randomIntInRange(-10, -2, false);
        if (acceptsQuadraticDivisible(a, b, c)) {
            buildQuadraticDivisibleWith(a, b, c);
            return;
        }
    }
    m_restartRequested = true;
}

void MInductionGenerator::buildQuadraticDivisibleWith(int a, int b, int c)
{
    paramA = a;
    paramB = b;
    paramD = c;
    const auto S = [&](const MExpression& x) { return num(a) * (x ^ num(2)) + num(b) * x; };
    statement = S(varN());
    writeDivisibilityLines(S, num(c), true, false);
    const auto k = varK;
    const auto k2 = [&] { return k() ^ num(2); };
    // Regrouping brings a·k² + b·k together so that c·r can replace it. The divisions by c have no
    // remainder only because acceptsQuadraticDivisible passed: 3, 5, 2 gives 2r + 6k + 8 = 2(r +
    // 3k + 4).
    finishDivisibility(run(statement, " is divisible by ", num(c)),
                       {num(a) * k2() + num(2 * a) * k() + num(a) + num(b) * k() + num(b),
                        num(a) * k2() + num(b) * k() + num(2 * a) * k() + num(a + b),
                        num(c) * varR() + num(2 * a) * k() + num(a + b),
                        num(c) * (varR() + num(2 * a / c) * k() + num((a + b) / c))});
}

void MInductionGenerator::buildCubicDivisible()
{
    for (int draw = 0; draw < kMaxParameterDraws; ++draw) {
        const int a = randomIntInRange(1, 10, true);
        const int b = randomIntInRange(-10, 10, true);
        // A drawn c of 1 never survives, since any gcd leaves remainder 0 on division by 1.
        const int c = randomIntInRange(1, 30, true);
        if (acceptsCubicDivisible(a, b, c)) {
            buildCubicDivisibleWith(a, b, c);
            return;
        }
    }
    m_restartRequested = true;
}

void MInductionGenerator::buildCubicDivisibleWith(int a, int b, int c)
{
    paramA = a;
    paramB = b;
    paramD = c;
    const auto S = [&](const MExpression& x) { return num(a) * (x ^ num(3)) + num(b) * x; };
    statement = S(varN());
    writeDivisibilityLines(S, num(c), true, false);
    const auto k = varK;
    const auto k2 = [&] { return k() ^ num(2); };
    const auto k3 = [&] { return k() ^ num(3); };
    // The cube is expanded first, then a·k³ + b·k is gathered and replaced by c·r. With a = 1, b =
    // 2, c = 3 the end is 3(r + k² + k + 1). As in the quadratic case, the quotients rely on the
    // accepts test.
    finishDivisibility(
        run(statement, " is divisible by ", num(c)),
        {num(a) * (k3() + num(3) * k2() + num(3) * k() + num(1)) + num(b) * k() + num(b),
         num(a) * k3() + num(3 * a) * k2() + num(3 * a) * k() + num(a) + num(b) * k() + num(b),
         num(a) * k3() + num(b) * k() + num(3 * a) * k2() + num(3 * a) * k() + num(a + b),
         num(c) * varR() + num(3 * a) * k2() + num(3 * a) * k() + num(a + b),
         num(c) * (varR() + num(3 * a / c) * k2() + num(3 * a / c) * k() + num((a + b) / c))});
}

void MInductionGenerator::buildPowerDifferenceDivisible()
{
    for (int draw = 0; draw < kMaxParameterDraws; ++draw) {
        const int a = randomIntInRange(3, 12, false);
        const int b = randomIntInRange(2, 4, false);
        if (acceptsPowerDifference(a, b)) {
            buildPowerDifferenceWith(a, b);
            return;
        }
    }
    m_restartRequested = true;
}

// The multiple b·(a^k − b^k) is written out as b separate terms, so b sets the length of the
// lines: b = 4 gives nine terms in the second one.
void MInductionGenerator::buildPowerDifferenceWith(int a, int b)
{
    paramA = a;
    paramB = b;
    const auto ak = [&] { return num(a) ^ varK(); };
    const auto bk = [&] { return num(b) ^ varK(); };
    const auto D = [&] { return num(a - b); };
    const auto S = [&](const MExpression& x) { return (num(a) ^ x) - (num(b) ^ x); };
    statement = S(varN());
    writeDivisibilityLines(S, D(), false, false);

    // a·a^k is split into (a − b)·a^k and b copies of a^k, and b·b^k into b copies of b^k. For 5
    // and 3: 2·5^k + 5^k + 5^k + 5^k − 3^k − 3^k − 3^k.
    MExpression added = D() * ak();
    for (int i = 0; i < b; ++i)
        added = added + ak();
    for (int i = 0; i < b; ++i)
        added = added - bk();
    // Pairing the copies gives b brackets, each of them S(k) itself.
    MExpression differences = D() * ak();
    for (int i = 0; i < b; ++i)
        differences = differences + (ak() - bk());
    // Each bracket becomes (a − b)·r by the hypothesis, so a − b can then be taken out of the
    // whole sum.
    MExpression multiples = D() * ak();
    for (int i = 0; i < b; ++i)
        multiples = multiples + D() * varR();
    MExpression inner = ak();
    for (int i = 0; i < b; ++i)
        inner = inner + varR();
    finishDivisibility(run(statement, " is divisible by ", D()),
                       {num(a) * ak() - num(b) * bk(), added, differences, multiples, D() * inner});
}
