/*
 * Starts from the solution and works back to the question: zeros are drawn first, their linear
 * factors are multiplied into the polynomial, and so the answer is known without solving anything.
 * buildQuestion then draws a relation, tests the inequality at one point left of all zeros, and
 * turns zeros, relation and that test into intervals. The zeros stay in m_zeros, which
 * makeWrongChoice and intervalNotation read, so a question has to be built before either gives a
 * meaningful result. A build that cannot finish sets m_restartRequested and returns without a
 * prompt.
 */
#include "questiontypes/polynomials/MPolynomialInequalitiesGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "math/display/MInequality.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "questiontypes/polynomials/SignChartIntervals.h"

#include <array>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MPolynomialInequalitiesGenerator, CObject, 1)

namespace polynomialinequalities {

using Set = MPolynomialInequalitiesGenerator;

const char* const kDirections = "Solve each inequality.";
const char* const kDescription = "Solving Polynomial Inequalities";

// Integer zeros from -8 to 8, never 0; halves k/2 with k odd from 1 to 7
// and thirds k/3 with k from 1 to 5 not divisible by 3.
constexpr int kZeroBound = 8;
constexpr int kMinDegree = 2;
// The terms added to both sides: coefficient bases from 2 to 5.
constexpr int kMinTermBase = 2;
constexpr int kMaxTermBase = 5;

MExpression x()
{
    return MExpression("x");
}

MExpression number(int value)
{
    return MExpression(value);
}

// k/d as the standard simplification writes it.
MExpression fraction(int k, int d)
{
    MExpression q = number(k) / number(d);
    q.simplify(MExpression::CommandSimplify);
    return q;
}

// The relation of a question, and of the wrong answers' ladder: > at 25
// percent, then < at 33, then >= at 50, else <=.
int drawRelation()
{
    // Each percentage applies only to what the earlier tests left over, so the four relations come
    // out nearly even: 25, then 33 percent of 75 = 24.75, then about 25.1 each.
    if (percentChance(25))
        return RelationGreater;
    if (percentChance(33))
        return RelationLess;
    return percentChance(50) ? RelationAtLeast : RelationAtMost;
}

// t·x^power with t from 1 to b^n, b from 2 to 5: a term added to both
// sides.
MExpression drawTerm(int power, int degree)
{
    const int base = randomIntInRange(kMinTermBase, kMaxTermBase, false);
    // The upper limit grows with the degree of the polynomial, not with the power of this term:
    // base 4 in a cubic allows 1 to 64, base 5 in a quintic 1 to 3125.
    const int coefficient = randomIntInRange(1, int(std::pow(double(base), double(degree))), false);
    return number(coefficient) * (x() ^ number(power));
}

} // namespace polynomialinequalities

namespace pineq = polynomialinequalities;

MPolynomialInequalitiesGenerator::MPolynomialInequalitiesGenerator()
{
    m_typeCode = kTypeCode;
    m_choiceSource = kFromWrongChoice;
    m_zeros.setCountMultiplicity(true);
    pushOptions();
}

MPolynomialInequalitiesGenerator::~MPolynomialInequalitiesGenerator() = default;

void MPolynomialInequalitiesGenerator::setDefaultDirections()
{
    setStandardDirections(CString(pineq::kDirections));
    setDescription(CString(pineq::kDescription));
}

// The output is emptied before the relation is checked, so a false return never leaves an earlier
// result in it. The zeros must already be sorted and carry their final multiplicities, since a
// sign changes only across a zero of odd multiplicity.
bool MPolynomialInequalitiesGenerator::intervalNotation(MMathList& out, int relation, bool holdsAtLeft) const
{
    out = MMathList();
    if (relation != RelationLess && relation != RelationGreater && relation != RelationAtMost
        && relation != RelationAtLeast)
        return false;
    signchart::intervalNotation(out, m_zeros, nullptr, relation, holdsAtLeft);
    return true;
}

void MPolynomialInequalitiesGenerator::buildQuestion(bool)
{
    const Values& o = *m_options;
    // Only a panel member set directly holds another complexity: nothing
    // can be built from it.
    if (!o.inRange()) {
        m_restartRequested = true;
        return;
    }
    m_zeros.removeAll();
    m_zeros.setCountMultiplicity(true);
    MSolutionSet repeated;
    repeated.setCountMultiplicity(true);

    // The drawn index runs from 0 to 3 over the enabled degrees, so with only the quartic enabled
    // it is 2 and the degree is 2 + 2 = 4.
    m_degree = pineq::kMinDegree
               + randomEnabledOf4(o.m_degreeQuadratic, o.m_degreeCubic, o.m_degreeQuartic, o.m_degreeQuintic);
    MExpression product;
    MExpression factor;
    MExpression zero;
    bool negated = false;
    int draws = 0;
    for (int i = 0; i < m_degree;) {
        // Rejected draws count too, which is what ends the loop if repeats keep coming up.
        if (++draws > kMaxFactorDraws) {
            m_restartRequested = true;
            return;
        }
        // Reuse keeps factor and zero from the previous pass, so it needs at least one pass behind
        // it. It is barred once a factor was negated, because multiplying by that factor again
        // would bring in a second minus sign.
        const bool reuse = o.m_allowMultiplicities && i >= 1 && !negated && percentChance(25);
        if (!reuse) {
            if (!o.m_allowFractions || percentChance(80)) {
                const int a = randomIntInRange(-pineq::kZeroBound, pineq::kZeroBound, true);
                zero = pineq::number(a);
                factor = pineq::x() - pineq::number(a);
            } else if (percentChance(50)) {
                // Index 2 gives k = 3, hence the zero 3/2 and the factor 2x - 3, which keeps the
                // coefficients whole. The thirds work alike: index 3 gives k = 4, zero 4/3, factor
                // 3x - 4.
                const int k = 1 + randomEnabledOf7(1, 0, 1, 0, 1, 0, 1);
                zero = pineq::fraction(k, 2);
                factor = pineq::number(2) * pineq::x() - pineq::number(k);
            } else {
                const int k = 1 + randomEnabledOf5(1, 1, 0, 1, 1);
                zero = pineq::fraction(k, 3);
                factor = pineq::number(3) * pineq::x() - pineq::number(k);
            }
            // Negating a factor leaves its zero alone but flips the sign of the polynomial, which
            // the test at kLeftOfZeros later takes into account.
            if (percentChance(33) && o.m_allowNegativeCoefficients && !negated) {
                factor = -factor;
                negated = true;
            }
            factor.simplify(MExpression::CommandSimplify);
        }
        // First occurrences go to m_zeros and further ones to repeated. Without multiplicities a
        // repeat is dropped before i advances, so the product gains no factor.
        if (!m_zeros.containsListed(zero))
            m_zeros.addSolution(zero, 1);
        else if (o.m_allowMultiplicities)
            repeated.addSolution(zero, 1);
        else
            continue;
        product = i == 0 ? factor : product * factor;
        ++i;
    }
    product.simplify(MExpression::CommandNormalForm);

    MExpression left = product;
    MExpression right = pineq::number(0);
    if (o.m_complexity == GivenUnfactored) {
        left.simplify(MExpression::CommandDivideOut);
    } else if (o.m_complexity == GivenUnfactoredBothSides) {
        // Adding the same terms to both sides keeps the solution set, so m_zeros still fits: (x -
        // 1)(x + 2) > 0 with 3x added reads x^2 + 4x - 2 > 3x.
        const int power = randomIntInRange(0, m_degree, false);
        MExpression added = pineq::drawTerm(power, m_degree);
        if (percentChance(50)) {
            // The second term's power is at most the first's, so the two
            // may combine.
            added = added + pineq::drawTerm(randomIntInRange(0, power, false), m_degree);
        }
        left = product + added;
        added.simplify(MExpression::CommandDivideOut);
        left.simplify(MExpression::CommandDivideOut);
        right = added;
    }

    // Sorting moves values only, so it comes while every multiplicity is 1.
    m_zeros.sort();
    // A zero drawn three times stands once in m_zeros and twice in repeated, and ends with
    // multiplicity 3.
    for (int i = 0; i < repeated.count(); ++i) {
        MExpression value;
        int count = 0;
        if (repeated.solutionAndMultiplicityAt(i, value, count))
            m_zeros.addSolution(value, count);
    }

    const int relation = pineq::drawRelation();
    const MInequality inequality(left, relation, right);
    m_prompt.append(MMathObject(inequality));
    // No zero lies at -10, so strict and non-strict relations agree there. For (x - 1)(x + 2) > 0
    // the product is (-11)(-8) = 88, and the inequality holds at the left.
    const bool holdsAtLeft = inequality.holdsAt(pineq::number(kLeftOfZeros), pineq::x());
    intervalNotation(m_answer, relation, holdsAtLeft);

    m_answerSpace = o.m_questionType != 0 ? kCompactAnswerSpace : kFreeResponseSpace;

    MExpression first;
    MExpression second;
    int firstMultiplicity = 0;
    int secondMultiplicity = 0;
    m_zeros.solutionAndMultiplicityAt(0, first, firstMultiplicity);
    // With a single distinct zero, as in a squared factor, the first one fills both places.
    if (!m_zeros.solutionAndMultiplicityAt(1, second, secondMultiplicity)) {
        second = first;
        secondMultiplicity = firstMultiplicity;
    }
    m_params = {relation,           int(first.hashValue()),  firstMultiplicity,
                int(second.hashValue()), secondMultiplicity, m_degree};
}

void MPolynomialInequalitiesGenerator::makeWrongChoice(MMathList& out)
{
    out = MMathList();
    MExpression smallest;
    m_zeros.solutionAt(0, smallest);
    const auto singlePoint = [&out](const MExpression& value) { signchart::singlePoint(out, value); };
    // The chained percentages leave about 1, 6 and 11 percent for the single points and about 20
    // for each of the four interval forms, which pair strict or non-strict with holding or failing
    // at the left.
    if (percentChance(1)) {
        singlePoint(pineq::number(randomIntInRange(-5, 5, false)));
    } else if (percentChance(6)) {
        singlePoint(smallest);
    } else if (percentChance(12)) {
        MExpression negated = -smallest;
        negated.simplify(MExpression::CommandDivideOut);
        singlePoint(negated);
    } else if (percentChance(25)) {
        intervalNotation(out, RelationGreater, true);
    } else if (percentChance(33)) {
        intervalNotation(out, RelationGreater, false);
    } else if (percentChance(50)) {
        intervalNotation(out, RelationAtLeast, true);
    } else {
        intervalNotation(out, RelationAtMost, false);
    }
}
