/*
 * Draws one question about a limit as x goes to plus or minus infinity, whose answer is a number,
 * a signed infinity or the statement that the function oscillates. buildProblem() picks a kind and
 * a side and lets one builder fill function and answer together, so the answer comes from how the
 * function was put together and not from evaluating a limit. Some builders replace the side, and
 * others derive the sign of the answer from it, so it is set before they run. buildQuestion() then
 * attaches the graph, writes the prompt and collects four wrong choices that differ from the
 * answer in value.
 */
#include "questiontypes/limits/MLimitsAtInfinityZPCGenerator.h"

#include "catalog/CalculusBuilderSupport.h"
#include "catalog/CalculusTerms.h"
#include "catalog/FunctionForms.h"
#include "catalog/RationalForms.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "graphs/MGeometryGraph.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/limits/LimitQuestionSupport.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <cmath>
#include <vector>

IMPLEMENT_RUNTIME_CLASS(MLimitsAtInfinityZPCGenerator, CObject, 1)

const char* const MLimitsAtInfinityZPCGenerator::kOscillatesText = "Does not exist.  Oscillates.";

namespace limitsinfgen {

using Values = MLimitsAtInfinityZPCOptionValues;
using CalculusBuilderSupport::integer;
using namespace limitquestions;

const char* const kDescription = "Limits - At Infinity";

// Units on each side of the window's centre, so every graph here spans 16 by 16.
constexpr int kHalfWindow = 8;

// Wrong numbers of an answer that is not a whole number: its numbers move
// by half its size, at least by 10, every number reached.
constexpr int kPerturbPercent = 50;
constexpr int kPerturbMinimum = 10;
constexpr int kPerturbChance = 100;

// Two wrong choices whose values are this close read as the same number.
constexpr double kSameValue = 1e-9;

MExpression simplifiedValue(MExpression expression, int command = MExpression::CommandSimplify)
{
    expression.simplify(command);
    return expression;
}

// Made the same way everywhere, because the comparisons with it work on expressions and not on
// numeric values.
MExpression minusInfinity()
{
    return -infinityExpression();
}

// k·x as one term.
MExpression multipleOf(int k, const MExpression& x)
{
    return simplifiedValue(integer(k) * x);
}

MExpression sine(const MExpression& argument)
{
    return MExpression::trigFunction(0, argument);
}

MExpression cosine(const MExpression& argument)
{
    return MExpression::trigFunction(1, argument);
}

// Leaves the function untouched for c = 0, so that no "+ 0" shows in the prompt.
MExpression plusUnlessZero(const MExpression& f, int c)
{
    return c == 0 ? f : f + integer(c);
}

// Recognises only the two plain spellings of infinity. buildProblem() brings each answer to one of
// them before the choices are made.
bool isInfinite(const MExpression& value)
{
    return value == infinityExpression() || value == minusInfinity();
}

} // namespace limitsinfgen

MLimitsAtInfinityZPCGenerator::MLimitsAtInfinityZPCGenerator()
{
    pushOptions();
}

MLimitsAtInfinityZPCGenerator::~MLimitsAtInfinityZPCGenerator() = default;

void MLimitsAtInfinityZPCGenerator::mendOlderRecord(Values& loaded, int32_t schema) const
{
    limitquestions::takeFunctionGraphFromBlankGraph(loaded, schema);
}

// Reads the saved options, whereas buildQuestion() reads the live ones for the spacing of a single
// question.
void MLimitsAtInfinityZPCGenerator::spaceForTakenOptions()
{
    setSpaceAfter(m_saved.m_bMultipleChoice ? kMultipleChoiceSpacing : kFreeResponseSpacing);
}

// --- The kinds -------------------------------------------------------------------------------

bool MLimitsAtInfinityZPCGenerator::buildRationalLimit(Problem& problem) const
{
    using namespace limitsinfgen;
    // The chances 25, 33 and 50 are each taken from what the tests before them left over, so the
    // four forms come up about equally often. The limit depends only on the leading terms and is
    // the same on both sides, so target is not consulted.
    const MExpression& x = problem.variable;
    // Receives the limit output of randomRationalFunction(), which is not needed: the answer is
    // read off h or is 0.
    MExpression unused;
    bool built = false;
    if (percentChance(25)) {
        // h·x/(x - g): asymptotes x = g and y = h.
        const int h = randomIntInRange(-3, 3, true);
        const int g = randomIntInRange(-3, 3, true);
        problem.centreX = g;
        built = randomRationalFunction(RationalLinearOverLinear, x, integer(g), integer(h), problem.function, 0, 0,
                                       unused);
        problem.answer = integer(h);
    } else if (percentChance(33)) {
        // h·x²/(x² ± g²).
        const int h = randomIntInRange(-3, 3, true);
        const int g = randomIntInRange(2, 3, false);
        built = randomRationalFunction(RationalEvenQuadratics, x, integer(g), integer(h), problem.function, 0, 0,
                                       unused);
        problem.answer = integer(h);
    } else if (percentChance(50)) {
        // A linear numerator over a quadratic without real zeros.
        const int h = randomIntInRange(-3, 3, true);
        built = randomRationalFunction(RationalNoRealPole, x, integer(h), integer(0), problem.function, 0, 0, unused);
        problem.answer = integer(0);
    } else {
        built = randomRationalFunction(RationalVanishingAtInfinity, x, integer(0), integer(0), problem.function, 0, 0,
                                       unused);
        problem.answer = integer(0);
    }
    // Centres the window on the horizontal asymptote; its centre across is moved only by the form
    // with the vertical asymptote x = g.
    problem.centreY = truncatedValue(problem.answer);
    return built;
}

bool MLimitsAtInfinityZPCGenerator::buildRadicalQuotient(Problem& problem) const
{
    using namespace limitsinfgen;
    // About two thirds of the draws set a square root against a line; the rest take a root of a
    // whole quotient of quadratics.
    const MExpression& x = problem.variable;
    const int a = randomIntInRange(1, 4, true);
    const int b = randomIntInRange(1, 4, true);
    if (percentChance(67)) {
        const bool flip = percentChance(50);
        MExpression radicand;
        if (!randomCalculusFunction(x, a, a, 1, 4, radicand, 1))
            return false;
        const MExpression r = MExpression::root(integer(2), radicand);
        const int d = randomIntInRange(-3, 3, false);
        const MExpression line = simplifiedValue(integer(b) * x + integer(d));
        const MExpression rootA = MExpression::root(integer(2), integer(a));
        // For large x the root behaves like √a·|x| and the line like b·x. With a = 4 and b = 3 the
        // root over the line tends to 2/3 and the line over the root to 3/2; towards minus
        // infinity both change sign.
        if (flip) {
            problem.function = r / line;
            problem.answer = rootA / integer(b);
        } else {
            problem.function = line / r;
            problem.answer = integer(b) / rootA;
        }
        // Near the zero of the line, -d/b, where the quotient with the line below has its vertical
        // asymptote. The division is between integers and drops the fraction: d = 3 and b = 2 give
        // -1 for the zero at -3/2.
        problem.centreX = -(d / b);
        // √(a·x²) is a·|x|: the root keeps its sign while the line changes
        // its own.
        if (problem.target == minusInfinity())
            problem.answer = -problem.answer;
    } else {
        bool found = false;
        // A failed build uses up a draw just as a rejected quotient does, so the loop always ends.
        for (int draw = 0; draw < kMaxRadicalDraws && !found; ++draw) {
            MExpression quotient;
            if (!randomFunctionOfKind(QuotientOfQuadratics, x, a, b, quotient))
                continue;
            // Equal degrees leave the ratio of the leading coefficients, on both sides alike, so
            // no sign change is needed here. a = 3 and b = 4 under a square root give √3/2.
            const MExpression ratio = integer(a) / integer(b);
            const int index = percentChance(50) ? 2 : 3;
            problem.function = MExpression::root(integer(index), quotient);
            problem.answer = MExpression::root(integer(index), ratio);
            // A quotient in which no variable is left would be a constant, so it is drawn again.
            found = problem.function.variableCount(1, 1) != 0;
        }
        if (!found)
            return false;
    }
    problem.answer.simplify(MExpression::CommandSimplify);
    return problem.answer.isValid();
}

// The first four forms fade to 0 and get a constant c added, which becomes the limit. They fade on
// one side only, or are defined on one side only, so they overwrite the target; only h·e^(1/x)
// keeps the side drawn by buildProblem().
void MLimitsAtInfinityZPCGenerator::buildLogExpLimit(Problem& problem) const
{
    using namespace limitsinfgen;
    const MExpression& x = problem.variable;
    const MExpression e("e");
    int c = 0;
    // The chances 20, 25, 33 and 50 apply one after another to what is left, giving each of the
    // five forms about a fifth.
    if (percentChance(20)) {
        problem.target = infinityExpression();
        const int n = randomIntInRange(2, 4, false);
        c = randomIntInRange(-3, 3, false);
        // e^x outgrows every power of x towards plus infinity. Towards minus infinity the same
        // quotient would be unbounded, which is why the target is fixed.
        const MExpression power = x ^ integer(n);
        problem.function = percentChance(50) ? power / (e ^ x) : -power / (e ^ x);
    } else if (percentChance(25)) {
        // ln(x) is defined for positive x only, so the left side cannot be asked about.
        problem.target = infinityExpression();
        const int n = randomIntInRange(2, 4, false);
        c = randomIntInRange(-4, 4, false);
        const MExpression power = x ^ integer(n);
        problem.function = percentChance(50) ? MExpression::ln(x) / power : -MExpression::ln(x) / power;
    } else if (percentChance(33)) {
        // e^(kx) fades to the left.
        problem.target = minusInfinity();
        const int k = randomIntInRange(1, 4, false);
        const MExpression g = multipleOf(k, x);
        c = randomIntInRange(-4, 4, false);
        problem.function = percentChance(50) ? e ^ g : -(e ^ g);
    } else if (percentChance(50)) {
        // The exponent -kx falls as x grows, the mirror image of the form before it.
        problem.target = infinityExpression();
        const int k = randomIntInRange(1, 4, false);
        const MExpression g = multipleOf(-k, x);
        c = randomIntInRange(-4, 4, false);
        problem.function = percentChance(50) ? e ^ g : -(e ^ g);
    } else {
        // h·e^(1/x) tends to h on both sides.
        const int h = randomIntInRange(-4, 4, true);
        // Simplified, so that 1·e^(1/x) and -1·e^(1/x) lose their ones.
        problem.function = simplifiedValue(integer(h) * (e ^ (integer(1) / x)));
        // 1/x tends to 0 and e^0 is 1, so h is left. The early return keeps the shared ending from
        // replacing this answer with c, which is still 0.
        problem.answer = integer(h);
        problem.centreY = h;
        return;
    }
    // Shared ending of the four fading forms: c is added to the function, is its limit and is the
    // height of its horizontal asymptote, so all three must come from the same number. For c = 0
    // the function is shown without a constant.
    problem.function = plusUnlessZero(problem.function, c);
    problem.answer = integer(c);
    problem.centreY = c;
}

// All three forms tend to c on both sides. Sine and cosine stay within [-1, 1], so dividing them
// by x leaves 0 plus the constant.
void MLimitsAtInfinityZPCGenerator::buildTrigLimit(Problem& problem) const
{
    using namespace limitsinfgen;
    const MExpression& x = problem.variable;
    int c = 0;
    if (percentChance(33)) {
        c = randomIntInRange(-4, 4, false);
        problem.function = plusUnlessZero(sine(x) / x, c);
    } else if (percentChance(50)) {
        // x·sin(1/x) tends to 1.
        c = randomIntInRange(-4, 4, true);
        // Here c is a factor and not a summand: with u = 1/x the function is c·sin(u)/u, and u
        // tends to 0. For c = 3 the limit is 3.
        problem.function = multipleOf(c, x) * sine(integer(1) / x);
    } else {
        c = randomIntInRange(-4, 4, false);
        problem.function = plusUnlessZero(cosine(x) / x, c);
    }
    // No window centre is set, because buildGraph() gives the trigonometric kinds a fixed window.
    problem.answer = integer(c);
}

// The answer is worked out for a positive leading coefficient first, and function and answer are
// then negated together. A cubic towards minus infinity has the answer minus infinity; after
// negation it is plus infinity.
bool MLimitsAtInfinityZPCGenerator::buildPolynomial(Problem& problem) const
{
    using namespace limitsinfgen;
    // The degrees 2, 3, 4 and 5 come up about equally often; 5 is what remains when no test
    // succeeds.
    int degree = 5;
    if (percentChance(25))
        degree = 2;
    else if (percentChance(33))
        degree = 3;
    else if (percentChance(50))
        degree = 4;
    if (!randomPolynomialFunction(degree, problem.variable, problem.function, PolynomialNeverNegated,
                                  PolynomialGeneral))
        return false;
    // The leading coefficient is positive: an odd degree follows the side,
    // an even one grows on both.
    problem.answer = problem.target == minusInfinity() && degree % 2 == 1 ? minusInfinity() : infinityExpression();
    // The two signs must change together, or the answer would belong to the other polynomial.
    if (percentChance(50)) {
        problem.function = -problem.function;
        problem.answer = -problem.answer;
    }
    // Tidied only after the sign is settled, so that the negation is worked into the terms before
    // they are put in order.
    problem.function.simplify(MExpression::CommandDivideOut);
    problem.function.sortTermsByDegree();
    problem.answer.simplify(MExpression::CommandFoldLeadingMinusOne);
    return problem.function.isValid();
}

// a and c are positive, so the sign for large x depends only on the power that is left after
// division; b plays no part in the limit. With c = 3 and a = 2, 3x²/(2x + b) behaves like 3x/2 and
// goes to minus infinity on the left.
void MLimitsAtInfinityZPCGenerator::buildRationalInfinite(Problem& problem) const
{
    using namespace limitsinfgen;
    const MExpression& x = problem.variable;
    const int a = randomIntInRange(2, 4, false);
    const int b = randomIntInRange(-4, 4, true);
    const int c = randomIntInRange(1, 3, false);
    if (percentChance(33)) {
        // Like (c/a)·x: it follows the side.
        problem.function = integer(c) * (x ^ integer(2)) / (integer(a) * x + integer(b));
        problem.answer = problem.target;
    } else if (percentChance(50)) {
        problem.function = integer(c) * (x ^ integer(3)) / (integer(a) * (x ^ integer(2)) + integer(b));
        problem.answer = problem.target;
    } else {
        // Like (c/a)·x²: it grows on both sides.
        problem.function = integer(c) * (x ^ integer(4)) / (integer(a) * (x ^ integer(2)) + integer(b));
        problem.answer = infinityExpression();
    }
    // Negating the target may leave a doubled sign or a factor of -1 on the infinity. The
    // simplification here and the comparison in buildProblem() bring it back to one spelling.
    if (percentChance(50)) {
        problem.function = -problem.function;
        problem.answer = -problem.answer;
    }
    problem.function.simplify(MExpression::CommandSimplify);
    problem.answer.simplify(MExpression::CommandSimplify);
}

// Three growing forms, each about a third of the draws, with either sign. Each grows without bound
// on one side only or is asked about on that side, so each fixes the target itself.
void MLimitsAtInfinityZPCGenerator::buildExponentialInfinite(Problem& problem) const
{
    using namespace limitsinfgen;
    const MExpression& x = problem.variable;
    const MExpression e("e");
    int c = 0;
    // The lambda fills target, function and c through its captures and returns only the sign. That
    // one value decides the answer below, so function and answer cannot disagree.
    const bool positive = [&] {
        if (percentChance(33)) {
            problem.target = infinityExpression();
            const int n = randomIntInRange(2, 4, false);
            c = randomIntInRange(-4, 4, false);
            // The exponential wins against the power: e^x/x^4 still grows without bound towards
            // plus infinity.
            const MExpression power = x ^ integer(n);
            const bool up = percentChance(50);
            problem.function = up ? (e ^ x) / power : -(e ^ x) / power;
            return up;
        }
        if (percentChance(50)) {
            problem.target = infinityExpression();
            const int k = randomIntInRange(1, 4, false);
            const MExpression g = multipleOf(k, x);
            c = randomIntInRange(-5, 5, false);
            const bool up = percentChance(50);
            problem.function = up ? e ^ g : -(e ^ g);
            return up;
        }
        // e^(-kx) grows to the left.
        problem.target = minusInfinity();
        const int k = randomIntInRange(1, 4, false);
        const MExpression g = multipleOf(-k, x);
        c = randomIntInRange(-4, 4, false);
        const bool up = percentChance(50);
        problem.function = up ? e ^ g : -(e ^ g);
        return up;
    }();
    problem.answer = positive ? infinityExpression() : minusInfinity();
    // The constant leaves an infinite limit unchanged. It only shifts the curve, and the window's
    // centre moves with it.
    problem.function = plusUnlessZero(problem.function, c);
    problem.centreY = c;
}

// None of these functions settles on either side, so the drawn target stays as it is. k·x·sin(x)
// swings ever wider, sin(kx) keeps its height, and x/sin(kx) jumps between large positive and
// negative values near each zero of the sine.
void MLimitsAtInfinityZPCGenerator::buildOscillating(Problem& problem) const
{
    using namespace limitsinfgen;
    const MExpression& x = problem.variable;
    const int k = randomIntInRange(-3, 3, true);
    const MExpression kx = multipleOf(k, x);
    if (percentChance(17))
        problem.function = kx * sine(x);
    else if (percentChance(20))
        problem.function = kx * cosine(x);
    else if (percentChance(25))
        problem.function = sine(kx);
    else if (percentChance(33))
        problem.function = cosine(kx);
    else if (percentChance(50))
        problem.function = x / sine(kx);
    else
        problem.function = x / cosine(kx);
    // The answer is no number here; choiceOf() puts the oscillation text in place of a value that
    // is not valid.
    problem.answer = noLimit();
}

// Looks like an oscillating function but is not one, as the argument 1/x shrinks to 0. k is
// positive, so the positive form goes the way of the target and its negation the opposite way.
void MLimitsAtInfinityZPCGenerator::buildTrigInfinite(Problem& problem) const
{
    using namespace limitsinfgen;
    const MExpression& x = problem.variable;
    // cos(1/x) tends to 1, so k·x·cos(1/x) and k·x/cos(1/x) follow k·x.
    const bool product = percentChance(50);
    const int k = randomIntInRange(1, 3, true);
    const MExpression kx = multipleOf(k, x);
    const MExpression inner = cosine(integer(1) / x);
    const MExpression positiveForm = product ? kx * inner : kx / inner;
    if (percentChance(50)) {
        problem.function = positiveForm;
        problem.answer = problem.target;
    } else {
        // The minus goes to the factor k·x, not in front of the whole product or quotient. For k =
        // 2 towards minus infinity, -2x·cos(1/x) goes to plus infinity.
        problem.function = product ? -kx * inner : -kx / inner;
        problem.answer = simplifiedValue(-problem.target);
    }
}

// Expects problem.variable to be set already, as every builder reads it. False means that a
// bounded draw failed or the kind is unknown.
bool MLimitsAtInfinityZPCGenerator::buildProblem(Problem& problem) const
{
    using namespace limitsinfgen;
    problem.kind = m_options->randomKind();
    // Drawn before the builders run: several of them read the side to find the sign of the answer,
    // and the exponential ones replace it.
    problem.target = percentChance(50) ? infinityExpression() : minusInfinity();
    // Stays true for the builders that return nothing; those cannot give up, and buildQuestion()
    // checks the function they leave behind.
    bool built = true;
    switch (problem.kind) {
    case Values::KindRationalLimit: built = buildRationalLimit(problem); break;
    case Values::KindRadicalQuotient: built = buildRadicalQuotient(problem); break;
    case Values::KindLogExpLimit: buildLogExpLimit(problem); break;
    case Values::KindTrigLimit: buildTrigLimit(problem); break;
    case Values::KindPolynomialInfinite: built = buildPolynomial(problem); break;
    case Values::KindRationalInfinite: buildRationalInfinite(problem); break;
    case Values::KindExponentialInfinite: buildExponentialInfinite(problem); break;
    case Values::KindTrigOscillating: buildOscillating(problem); break;
    case Values::KindTrigInfinite: buildTrigInfinite(problem); break;
    default: return false;
    }
    // Simplifying a signed infinity writes it as 1·∞, -∞ or -1·∞; one form
    // for each keeps equal questions' signatures equal and their choices
    // alike.
    if (problem.answer == infinityExpression())
        problem.answer = infinityExpression();
    else if (problem.answer == minusInfinity())
        problem.answer = minusInfinity();
    return built;
}

// --- The question ----------------------------------------------------------------------------

void MLimitsAtInfinityZPCGenerator::buildGraph(Problem& problem, MExpQuestion& question) const
{
    using namespace limitsinfgen;
    // Does nothing unless a plane is asked for; the function's curve is a further option on top of
    // it.
    const Values& o = *m_options;
    if (!o.m_bBlankGraph)
        return;
    const bool trig = problem.kind == Values::KindTrigLimit || problem.kind == Values::KindTrigOscillating
                      || problem.kind == Values::KindTrigInfinite;
    // Trigonometric functions get a fixed window marked in multiples of π;
    // the others a window centred on their asymptotes.
    GraphWindow window{problem.centreX - kHalfWindow, problem.centreX + kHalfWindow, problem.centreY - kHalfWindow,
                       problem.centreY + kHalfWindow};
    if (trig) {
        // Changes the problem's own function, which is why problem is not const. buildQuestion()
        // calls this before it composes the limit, so the prompt reads the function after the
        // change.
        problem.function.setDisplayCodeTree(AngleRadians);
        window = GraphWindow{-kHalfWindow, kHalfWindow, -kHalfWindow, kHalfWindow};
        window.xUnitKind = MGeometryGraph::UnitRadians;
    }
    attachLimitGraphs(question, window, o.m_bFunctionGraph != 0, functionCurve(problem.function), KeyGrid::Omitted);
}

// The one place where an answer without a value becomes text. The right answer and the wrong ones
// both pass through here, so the oscillation choice reads the same in either role.
MMathList MLimitsAtInfinityZPCGenerator::choiceOf(const MExpression& value)
{
    if (value.isValid())
        return MMathList(MMathObject(value));
    return MMathList(MMathObject(CString(kOscillatesText)));
}

// attempt counts from 1 over the whole question, so the three special wrong answers are each
// proposed at most once, and before any number. The candidate may repeat an earlier choice;
// addWrongChoices() sorts that out.
MExpression MLimitsAtInfinityZPCGenerator::wrongCandidate(const Problem& problem, int attempt) const
{
    using namespace limitsinfgen;
    const MExpression& answer = problem.answer;
    // Functions that a student may think oscillate: those with a sine or a
    // cosine of something that does not grow.
    if (attempt == 1 && (problem.kind == Values::KindTrigLimit || problem.kind == Values::KindTrigInfinite))
        return noLimit();
    // Both infinities are offered for numeric and oscillating answers; an infinite answer gets
    // only its opposite here.
    if (attempt == 2 && answer != infinityExpression())
        return infinityExpression();
    if (attempt == 3 && answer != minusInfinity())
        return minusInfinity();
    if (answer.isValid() && !isInfinite(answer) && !answer.isInteger()) {
        // A number of the same form: radicals and quotients keep their
        // shape, their numbers moved.
        for (int round = 0; round < kMaxPerturbations; ++round) {
            // Each round starts again from the answer, so failed changes do not pile up.
            MExpression moved = answer;
            moved.perturbByPercent(kPerturbPercent, kPerturbMinimum, kPerturbChance, false);
            moved.simplify(MExpression::CommandSimplify);
            if (moved.isValid())
                return moved;
        }
    }
    // Reached for integer, infinite and oscillating answers, and when no change of a fractional or
    // radical answer came out valid. The nine integers leave room for four wrong choices even if
    // the answer is one of them.
    return integer(randomIntInRange(-4, 4, false));
}

// Fills the choices 1 to 4; choice 0 must already hold the answer. Finite numbers are compared by
// value here, while infinities and the oscillation text rely on setChoice() refusing a repeat.
bool MLimitsAtInfinityZPCGenerator::addWrongChoices(const Problem& problem, MExpQuestion& question) const
{
    using namespace limitsinfgen;
    // The numbers offered so far: a wrong choice written otherwise than the
    // answer may still be the same number (√12/4 and √3/2), which the
    // question's own comparison of choices would not see.
    std::vector<double> values;
    // Shared by every evaluation below, so it belongs to the current candidate only while numeric
    // is true.
    double number = 0.0;
    if (problem.answer.isValid() && !isInfinite(problem.answer) && problem.answer.evaluate(&number))
        values.push_back(number);
    // Not reset for each choice: all four share the one limit kMaxChoiceAttempts, and
    // wrongCandidate() relies on the running count.
    int attempt = 0;
    for (int index = 1; index <= 4; ++index) {
        bool placed = false;
        while (!placed && attempt < kMaxChoiceAttempts) {
            ++attempt;
            const MExpression candidate = wrongCandidate(problem, attempt);
            const bool numeric = candidate.isValid() && !isInfinite(candidate) && candidate.evaluate(&number);
            if (numeric) {
                // A candidate that evaluates to no finite number is dropped, as it could not be
                // compared with the others. The attempt still counts, so the loop comes to an end.
                if (!std::isfinite(number))
                    continue;
                bool repeated = false;
                for (double earlier : values)
                    repeated = repeated || std::abs(earlier - number) < kSameValue;
                if (repeated)
                    continue;
            }
            placed = question.setChoice(index, choiceOf(candidate), false);
            // Only values that were really placed are remembered; a refused candidate takes up no
            // number.
            if (placed && numeric)
                values.push_back(number);
        }
        if (!placed)
            return false;
    }
    return true;
}

// The same directions go to the set and to the question, so the two agree on whether a plane or a
// curve is mentioned.
void MLimitsAtInfinityZPCGenerator::setTexts(MExpQuestion& question)
{
    using namespace limitsinfgen;
    const Values& o = *m_options;
    const CString directions = limitDirections(o.m_bBlankGraph != 0, o.m_bFunctionGraph != 0);
    setStandardDirections(directions);
    setDescription(CString(kDescription));
    setQuestionDirections(question, directions);
}

// Returns null when the problem cannot be built or four different wrong choices cannot be found;
// the unfinished question is then freed by its unique_ptr.
std::unique_ptr<MExpQuestion> MLimitsAtInfinityZPCGenerator::buildQuestion()
{
    using namespace limitsinfgen;
    const Values& o = *m_options;
    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.m_bMultipleChoice, answersRevealed());
    Problem problem;
    problem.variable = MExpression("x");
    // The function is checked here as well, because the builders without a result cannot report an
    // invalid one.
    if (!buildProblem(problem) || !problem.function.isValid())
        return nullptr;
    buildGraph(problem, *question);

    const MExpression limit = limitOf(problem.variable, problem.target, problem.function, 0);
    const MMathList prompt = limitPrompt(MMathList(MMathObject(limit)));

    // Function, side and answer all enter the signature through two hashes, so the same limit
    // drawn twice gets the same signature.
    question->setSignature(kTypeCode, int(limit.hashValue()), int(problem.answer.hashValue()), 0, 0, 0, 0);
    setTexts(*question);
    question->setPrompt(prompt);
    // Placed before the wrong choices, so that setChoice() can compare each of them with it.
    question->setChoice(0, choiceOf(problem.answer), true);
    if (!addWrongChoices(problem, *question))
        return nullptr;
    // Each question keeps the room of its format; the set's spacing is
    // written when options are taken, so that samples of options not taken
    // change nothing.
    question->setSpaceAfter(o.m_bMultipleChoice ? kMultipleChoiceSpacing : kFreeResponseSpacing);
    // Comes last, since everything above finds the right answer at index 0.
    question->scrambleChoices(true);
    return question;
}
