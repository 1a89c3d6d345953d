/*
 * Makes rational inequalities backwards, from chosen zeros to the printed problem. buildQuestion
 * picks a form for the complexity, drawZeros fills the numerator, denominator and critical value
 * sets, and buildSides turns the first two sets into the two sides. The truth of the finished
 * inequality left of all zeros, together with the critical values, then gives the answer in
 * interval notation. The three sets stay filled afterwards, and makeWrongChoice reads them, so it
 * has to run after a successful buildQuestion. A build that finds nothing suitable sets
 * m_restartRequested and leaves the prompt untouched.
 */
#include "questiontypes/polynomials/MRationalInequalitiesGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "math/display/MInequality.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "questiontypes/polynomials/SignChartIntervals.h"

#include <array>
#include <vector>

IMPLEMENT_RUNTIME_CLASS(MRationalInequalitiesGenerator, CObject, 1)

namespace rationalinequalities {

using Set = MRationalInequalitiesGenerator;

const char* const kDirections = "Solve each inequality.";
const char* const kDescription = "Solving Rational Inequalities";

// Integer zeros are drawn from -8 to 8. kLeftOfZeros has to stay below this range, because
// buildQuestion tests the inequality there.
constexpr int kZeroBound = 8;
// The combined form's coefficients: g from 1 to 5, e and l from -5 to 5.
constexpr int kMaxDenominatorLead = 5;
constexpr int kCoefficientBound = 5;

// What each complexity draws: how many zeros, and the forms it picks from.
struct ComplexityRow
{
    // Counts repeated zeros too: with 3, a numerator zero and one denominator zero taken twice are
    // enough.
    int zeroCount;
    int firstForm;
    int lastForm;
};
// The complexity option is the index into this table, so the order of the rows is fixed by the
// saved options. A row with two different forms draws any number between them, so those two
// enumerators must be neighbours with the first one smaller.
const std::array<ComplexityRow, Set::kComplexityCount> kComplexities = {{
    {2, Set::FactoredOverOne, Set::FactoredOverOne},
    {2, Set::CombineWithNumber, Set::CombineWithNumber},
    {3, Set::OneOverTwoFactored, Set::TwoOverOneFactored},
    {3, Set::OneOverTwoExpanded, Set::TwoOverOneExpanded},
    {3, Set::TwoQuotients, Set::TwoQuotients},
    {4, Set::TwoOverTwoFactored, Set::TwoOverTwoFactored},
    {4, Set::TwoOverTwoExpanded, Set::TwoOverTwoExpanded},
}};

MExpression x()
{
    return MExpression("x");
}

MExpression number(int value)
{
    return MExpression(value);
}

// Takes its argument by value and simplifies that copy, so an expression the caller passes by name
// keeps its form.
MExpression simplified(MExpression e, int command)
{
    e.simplify(command);
    return e;
}

bool isOneOf(int form, std::initializer_list<int> forms)
{
    for (int f : forms) {
        if (f == form)
            return true;
    }
    return false;
}

// The values of a group in drawing order, each as often as it occurs.
std::vector<MExpression> occurrences(const MSolutionSet& group)
{
    std::vector<MExpression> out;
    for (int i = 0; i < group.count(); ++i) {
        MExpression value;
        int multiplicity = 0;
        if (!group.solutionAndMultiplicityAt(i, value, multiplicity))
            break;
        // A value of multiplicity 2 is written twice, so a double zero 3 gives 3, 3 and buildSides
        // can index a second factor. A multiplicity of 0 or less counts as one.
        for (int k = 0; k < (multiplicity > 0 ? multiplicity : 1); ++k)
            out.push_back(value);
    }
    return out;
}

// Each chance applies to what the earlier ones left over: 25 per cent, then 33 per cent of the
// remaining 75, then halves of the rest. All four relations thus come out at about a quarter each.
int drawRelation()
{
    if (percentChance(25))
        return RelationGreater;
    if (percentChance(33))
        return RelationLess;
    return percentChance(50) ? RelationAtLeast : RelationAtMost;
}

} // namespace rationalinequalities

namespace rineq = rationalinequalities;

MRationalInequalitiesGenerator::MRationalInequalitiesGenerator()
{
    m_typeCode = kTypeCode;
    m_choiceSource = kFromWrongChoice;
    m_criticalValues.setCountMultiplicity(true);
    m_numeratorZeros.setCountMultiplicity(true);
    m_denominatorZeros.setCountMultiplicity(true);
    pushOptions();
}

MRationalInequalitiesGenerator::~MRationalInequalitiesGenerator() = default;

void MRationalInequalitiesGenerator::setDefaultDirections()
{
    setStandardDirections(CString(rineq::kDirections));
    setDescription(CString(rineq::kDescription));
}

// Writes the solution set for a relation over the current critical values. holdsAtLeft says
// whether the leftmost interval belongs to it. An unknown relation gives false and leaves the list
// empty. The denominator zeros are passed separately because the quotient is undefined there, even
// where the relation allows equality.
bool MRationalInequalitiesGenerator::intervalNotation(MMathList& out, int relation, bool holdsAtLeft) const
{
    out = MMathList();
    if (relation != RelationLess && relation != RelationGreater && relation != RelationAtMost
        && relation != RelationAtLeast)
        return false;
    signchart::intervalNotation(out, m_criticalValues, &m_denominatorZeros, relation, holdsAtLeft);
    return true;
}

// Expects the three sets to be empty and m_form to be chosen. The number of zeros placed so far
// decides whether the next one belongs to the numerator or the denominator. When the passes run
// out it returns false with the sets partly filled, so the caller must clear them before another
// try.
bool MRationalInequalitiesGenerator::drawZeros(int zeroCount, bool allowFractions, bool allowMultiplicities)
{
    const int form = m_form;
    MSolutionSet repeated;
    repeated.setCountMultiplicity(true);
    MExpression previous;
    int count = 0;
    for (int pass = 0; count < zeroCount; ++pass) {
        if (pass >= kMaxZeroPasses)
            return false;
        // Only these passes may take the previous value again: a second
        // numerator zero, or a second denominator zero.
        const bool repeatPass = (rineq::isOneOf(form, {OneOverTwoFactored, OneOverTwoExpanded}) && count == 2)
                                || (rineq::isOneOf(form, {TwoOverOneFactored, TwoOverOneExpanded}) && count == 1)
                                || (rineq::isOneOf(form, {TwoOverTwoFactored, TwoOverTwoExpanded})
                                    && (count == 1 || count == 3));
        // The chance is drawn last, so passes that cannot repeat a value use up no random number
        // for it.
        const bool repeat = allowMultiplicities && repeatPass && percentChance(25);
        MExpression value;
        if (repeat) {
            // The previous value may be one that was just refused, so the two denominator zeros
            // need not be neighbours. With numerator zero 4 and denominator zero 5, a step down to
            // 4 is refused, and the next step starts from 4 and may place 3.
            value = previous;
        } else if (form == TwoQuotients && count == 2) {
            // The second denominator zero next to the value of the pass
            // before, inwards from the ends of the range.
            if (previous.equalsInteger(rineq::kZeroBound))
                value = rineq::number(rineq::kZeroBound - 1);
            else if (previous.equalsInteger(-rineq::kZeroBound))
                value = rineq::number(1 - rineq::kZeroBound);
            else
                value = rineq::simplified(previous + rineq::number(randomIntInRange(-1, 1, true)),
                                          MExpression::CommandDivideOut);
        } else if (allowFractions && !percentChance(80)) {
            // Reached in one of five ordinary draws when fractions are allowed. Counting the flags
            // from 0, the enabled ones give 1, 3, 5 or 7 halves and 1, 2, 4 or 5 thirds, so no
            // fraction reduces to an integer. All of them are positive.
            if (percentChance(50))
                value = rineq::simplified(rineq::number(1 + randomEnabledOf7(1, 0, 1, 0, 1, 0, 1)) / rineq::number(2),
                                          MExpression::CommandSimplify);
            else
                value = rineq::simplified(rineq::number(1 + randomEnabledOf5(1, 1, 0, 1, 1)) / rineq::number(3),
                                          MExpression::CommandSimplify);
        } else {
            value = rineq::number(randomIntInRange(-rineq::kZeroBound, rineq::kZeroBound, true));
        }
        // Set before the value is accepted, so a refused value also becomes the previous one.
        previous = value;

        if (!m_criticalValues.containsListed(value)) {
            m_criticalValues.addSolution(value, 1);
            const bool numerator =
                count == 0 || (count == 1 && rineq::isOneOf(form, {TwoOverOneFactored, TwoOverOneExpanded,
                                                                    TwoOverTwoFactored, TwoOverTwoExpanded}));
            (numerator ? m_numeratorZeros : m_denominatorZeros).addSolution(value, 1);
            ++count;
            continue;
        }
        // An accidental duplicate is dropped and costs one pass, which is why the loop needs its
        // bound.
        if (!repeat)
            continue;
        // A value already placed, taken again on purpose: a second copy in
        // its own group. The numerator and the denominator never share a
        // zero, so a repeated denominator value must not be a numerator zero.
        if (count == 1 && rineq::isOneOf(form, {TwoOverOneFactored, TwoOverOneExpanded, TwoOverTwoFactored,
                                                TwoOverTwoExpanded})) {
            // With one zero placed, the previous value can only be that numerator zero, so no
            // further check is needed. The denominator branch does need one: after numerator 3 and
            // denominator 5, a refused draw of 3 could be offered again as the repeat.
            m_numeratorZeros.addSolution(value, 1);
        } else if (((count == 2 && rineq::isOneOf(form, {OneOverTwoFactored, OneOverTwoExpanded}))
                    || (count == 3 && rineq::isOneOf(form, {TwoOverTwoFactored, TwoOverTwoExpanded})))
                   && !m_numeratorZeros.containsListed(value)) {
            m_denominatorZeros.addSolution(value, 1);
        } else {
            continue;
        }
        // The extra copy is kept aside and reaches the critical values after the sort. If 5 was
        // taken twice, the critical values hold it once until then, and the loop at the end adds
        // the second occurrence.
        repeated.addSolution(value, 1);
        ++count;
    }
    // Sorting moves values only, so it comes while every multiplicity is 1.
    m_criticalValues.sort();
    for (int i = 0; i < repeated.count(); ++i) {
        MExpression value;
        int multiplicity = 0;
        if (repeated.solutionAndMultiplicityAt(i, value, multiplicity))
            m_criticalValues.addSolution(value, multiplicity);
    }
    return true;
}

// Needs the sets as drawZeros left them for the same form, since the cases index the zeros without
// checking how many there are. It returns false only when CombineWithNumber runs out of draws; the
// other forms succeed at once. The right side stays 0 unless a case replaces it.
bool MRationalInequalitiesGenerator::buildSides(MExpression& left, MExpression& right)
{
    const std::vector<MExpression> a = rineq::occurrences(m_numeratorZeros);
    const std::vector<MExpression> b = rineq::occurrences(m_denominatorZeros);
    const auto factor = [](const MExpression& zero) { return rineq::x() - zero; };
    right = rineq::number(0);
    switch (m_form) {
    case FactoredOverOne:
        left = rineq::simplified(factor(a[0]) / factor(b[0]), MExpression::CommandSimplify);
        return true;
    case CombineWithNumber: {
        // (lx - h)/(gx - f) - e = (l - eg)(x - a)/(g(x - b)): the critical
        // values are a and b, as long as l differs from eg.
        const int g = randomIntInRange(1, rineq::kMaxDenominatorLead, false);
        const MExpression f = rineq::simplified(rineq::number(g) * b[0], MExpression::CommandDivideOut);
        const int e = randomIntInRange(-rineq::kCoefficientBound, rineq::kCoefficientBound, true);
        for (int draw = 0;; ++draw) {
            if (draw >= kMaxNumeratorDraws)
                return false;
            const int l = randomIntInRange(-rineq::kCoefficientBound, rineq::kCoefficientBound, true);
            // Solves the identity above for h, so that a becomes the zero. With a = 2, b = 3, g =
            // 2, e = 1 and l = 5, f is 6 and h is 10 - 4 + 6 = 12, and (5x - 12)/(2x - 6) - 1 is
            // 3(x - 2)/(2(x - 3)).
            const MExpression h = rineq::simplified(a[0] * rineq::number(l) - a[0] * rineq::number(g) * rineq::number(e)
                                                        + f * rineq::number(e),
                                                    MExpression::CommandDivideOut);
            const MExpression lOverG =
                rineq::simplified(rineq::number(l) / rineq::number(g), MExpression::CommandSimplify);
            // Divides by f, which is g times b, so this form needs a denominator zero other than
            // 0.
            const MExpression hOverF = rineq::simplified(h / f, MExpression::CommandSimplify);
            // Equal ratios mean that the quotient is a constant, which happens exactly when l = eg
            // because a and b differ. With a = 2, b = 3, g = 2, e = 2 and l = 4, f and h are both
            // 12 over 2 and 1, the ratios are both 2, and x would cancel out.
            if (lOverG == hOverF)
                continue;
            const MExpression numerator =
                rineq::simplified(rineq::number(l) * rineq::x() - h, MExpression::CommandSimplify);
            const MExpression denominator =
                rineq::simplified(rineq::number(g) * rineq::x() - f, MExpression::CommandSimplify);
            left = rineq::simplified(numerator / denominator, MExpression::CommandSimplify);
            right = rineq::number(e);
            return true;
        }
    }
    case OneOverTwoFactored:
    case OneOverTwoExpanded:
        // The factored and the expanded form start from the same quotient and differ only in the
        // command that rewrites it.
        left = rineq::simplified(factor(a[0]) / (factor(b[0]) * factor(b[1])),
                                 m_form == OneOverTwoFactored ? MExpression::CommandNormalForm
                                                              : MExpression::CommandSimplify);
        return true;
    case TwoOverOneFactored:
    case TwoOverOneExpanded:
        left = rineq::simplified((factor(a[0]) * factor(a[1])) / factor(b[0]),
                                 m_form == TwoOverOneFactored ? MExpression::CommandNormalForm
                                                              : MExpression::CommandSimplify);
        return true;
    case TwoQuotients: {
        // p/(x - u) - q/(x - v) = (x - a)/((x - u)(x - v)).
        const MExpression& zero = a[0];
        const MExpression& v = b[0];
        const MExpression& u = b[1];
        // The denominators u - v and v - u are not 0, because this form has no repeat pass. With a
        // = 1, v = 4 and u = 5, p is 4 and q is 3, and 4/(x - 5) - 3/(x - 4) is (x - 1)/((x - 5)(x
        // - 4)). Integer zeros that are neighbours give whole numbers for p and q.
        const MExpression p = rineq::simplified((u - zero) / (u - v), MExpression::CommandSimplify);
        const MExpression q = rineq::simplified(-((v - zero) / (v - u)), MExpression::CommandSimplify);
        left = rineq::simplified(p / factor(u), MExpression::CommandSimplify);
        // The second quotient goes to the right side with its sign changed, so comparing the two
        // sides is the same as comparing their difference with 0.
        right = rineq::simplified(q / factor(v), MExpression::CommandSimplify);
        return true;
    }
    default:
        left = rineq::simplified((factor(a[0]) * factor(a[1])) / (factor(b[0]) * factor(b[1])),
                                 m_form == TwoOverTwoFactored ? MExpression::CommandNormalForm
                                                              : MExpression::CommandSimplify);
        return true;
    }
}

void MRationalInequalitiesGenerator::buildQuestion(bool)
{
    const Values& o = *m_options;
    // Only a panel member set directly holds another complexity: it would
    // index past the table of forms.
    if (!o.inRange()) {
        m_restartRequested = true;
        return;
    }
    // The sets are members and still hold the last question's zeros, or part of a failed draw.
    // Left in place, they would be refused as duplicates and mixed into the new answer.
    m_criticalValues.removeAll();
    m_numeratorZeros.removeAll();
    m_denominatorZeros.removeAll();
    m_criticalValues.setCountMultiplicity(true);
    m_numeratorZeros.setCountMultiplicity(true);
    m_denominatorZeros.setCountMultiplicity(true);

    const rineq::ComplexityRow& row = rineq::kComplexities[size_t(o.m_complexity)];
    m_form = row.firstForm == row.lastForm ? row.firstForm : randomIntInRange(row.firstForm, row.lastForm, false);
    MExpression left;
    MExpression right;
    // The order counts: buildSides runs only after drawZeros has succeeded, as it relies on a full
    // set of zeros.
    if (!drawZeros(row.zeroCount, o.m_allowFractions, o.m_allowMultiplicities) || !buildSides(left, right)) {
        m_restartRequested = true;
        return;
    }

    const int relation = rineq::drawRelation();
    const MInequality inequality(left, relation, right);
    m_prompt.append(MMathObject(inequality));
    // Tries the real inequality at a point left of every critical value and does not assume a
    // sign. In CombineWithNumber the factor l - eg can be negative: with g = 2 and e = 1, l = 5
    // makes the difference of the sides positive there, and l = 1 makes it negative.
    const bool holdsAtLeft = inequality.holdsAt(rineq::number(kLeftOfZeros), rineq::x());
    intervalNotation(m_answer, relation, holdsAtLeft);

    m_answerSpace = o.m_questionType != 0 ? kCompactAnswerSpace : kFreeResponseSpace;

    MExpression first;
    MExpression second;
    int firstMultiplicity = 0;
    int secondMultiplicity = 0;
    m_criticalValues.solutionAndMultiplicityAt(0, first, firstMultiplicity);
    if (!m_criticalValues.solutionAndMultiplicityAt(1, second, secondMultiplicity)) {
        second = first;
        secondMultiplicity = firstMultiplicity;
    }
    // Identifies the question by its relation, its two smallest critical values with their
    // multiplicities, and the number of zeros. The form and later critical values do not enter
    // these numbers.
    m_params = {relation,           int(first.hashValue()),  firstMultiplicity,
                int(second.hashValue()), secondMultiplicity, row.zeroCount};
}

// Each chance applies to what the earlier ones left over. Single points come up in about 18 of 100
// calls, and the four interval answers share the rest at roughly 20 each.
void MRationalInequalitiesGenerator::makeWrongChoice(MMathList& out)
{
    out = MMathList();
    MExpression smallest;
    m_criticalValues.solutionAt(0, smallest);
    const auto singlePoint = [&out](const MExpression& value) { signchart::singlePoint(out, value); };
    if (percentChance(1)) {
        singlePoint(rineq::number(randomIntInRange(-5, 5, false)));
    } else if (percentChance(6)) {
        singlePoint(smallest);
    } else if (percentChance(12)) {
        // The sign error as a choice: a smallest critical value of -4 gives the point 4.
        singlePoint(rineq::simplified(-smallest, MExpression::CommandDivideOut));
    } else if (percentChance(25)) {
        // This and the next three use the question's own critical values with a fixed relation and
        // a fixed start at the left, so the choices share their endpoints with the answer and
        // differ in the intervals taken or in the ends included.
        intervalNotation(out, RelationGreater, true);
    } else if (percentChance(33)) {
        intervalNotation(out, RelationGreater, false);
    } else if (percentChance(50)) {
        intervalNotation(out, RelationAtLeast, true);
    } else {
        intervalNotation(out, RelationAtMost, false);
    }
}
