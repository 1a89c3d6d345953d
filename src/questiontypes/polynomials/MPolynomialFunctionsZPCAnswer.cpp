// The answer of a polynomial-functions question, line by line, and the wrong
// answers, each line of which is the answer's or distorted by its own rule.
#include "questiontypes/polynomials/MPolynomialFunctionsZPCGenerator.h"

#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "core/TextUtilities.h"
#include "core/ValueMathLists.h"
#include "math/display/MEquation.h"
#include "math/display/MEquationSolver.h"
#include "math/display/MMathList.h"
#include "math/display/MVerticalList.h"
#include "math/values/MExtent.h"
#include "math/values/MIntPolynomial.h"
#include "math/values/MMathObject.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace polyfnsanswer {

// The translation context under which text() looks up its strings. The labels reach text() with
// "root" or "zero" already filled in, so the key is the whole finished text, "# of complex roots:
// " for instance, down to its trailing space; changing a word or a space changes the key, and Qt
// then shows the English text.
const char* const kContext = "MPolynomialFunctionsZPCGenerator";
constexpr double kScanStep = 0.01;
constexpr double kScanThreshold = 5.0;
// Newton's method gives up where the slope is this near 0 (nearlyEqual's
// factor), as MExpression::newtonRefine does.
constexpr double kFlatSlopeFactor = 4.0;
// Draws of one wrong interval before the answer's own is shown.
constexpr int kIntervalDraws = 200;

MMathObject text(const QString& value)
{
    return MMathObject(CString(QCoreApplication::translate(kContext, value.toUtf8().constData())));
}

// With a single task the row starts empty, because there is nothing to tell it apart from; the
// label is added only when the caller asks for it.
MMathList line(const QString& label, bool labelled)
{
    MMathList row;
    if (labelled)
        row.append(text(label));
    return row;
}

QString cap(const QString& value)
{
    return capitalizeFirst(CString(value)).toQString();
}

int rnd(int a, int b)
{
    return randomIntInRange(a, b, false);
}

// The lower end of the range a wrong sign count is drawn from: two below n but not negative, so 5
// gives 3 and 1 gives 0.
int lo(int n)
{
    return std::max(0, n - 2);
}

// Whether every factor of a product (powers by their base) has degree at
// most 2.
bool factorsAtMostQuadratic(const MExpression& f)
{
    // A power is judged by its base, so (x - 2)^3 passes with degree 1. A negative degree fails,
    // which keeps a factor without a usable degree from counting as a small one.
    const auto small = [](const MExpression& factor) {
        const MExpression& base = factor.kind() == ExpressionPower ? *factor.child(0) : factor;
        const int degree = base.degree();
        return degree >= 0 && degree <= 2;
    };
    if (f.kind() != ExpressionProduct)
        return small(f);
    for (int i = 0; i < f.childCount(); ++i) {
        if (!small(*f.child(i)))
            return false;
    }
    return true;
}

// Adds up multiplicities rather than entries: the zeros of x^2(x - 3) are two entries but count 3.
// The callers compare this sum with the degree to learn whether the solver found everything.
int zeroCount(const MSolutionSet& set)
{
    int count = 0;
    for (int i = 0; i < set.count(); ++i) {
        MExpression value;
        int multiplicity = 1;
        if (set.solutionAndMultiplicityAt(i, value, multiplicity))
            count += multiplicity;
    }
    return count;
}

// The variable an expression is evaluated in: its only one, 0 for a
// constant; false for more.
bool evaluationVariable(const MExpression& e, int& variable)
{
    const int count = e.variableCount(1, 1);
    if (count > 1)
        return false;
    variable = count == 1 ? e.soleVariable() : 0;
    return true;
}

// Newton's method on f from *zero as MExpression::newtonRefine runs it to
// the tolerance, with f and its derivative read ahead.
bool refineZero(const MExpression::PointEvaluator& f, const MExpression::PointEvaluator& slopeOf, double* zero)
{
    // Each pass overwrites *zero, also in a run that fails later, so the caller may use the value
    // only after true. From x0 = 2.01 on x^2 - 4, the value 0.0401 over the slope 4.02 moves the
    // point to about 2.00002.
    for (int step = 1; step <= MExpression::kNewtonMaxIterations; ++step) {
        const double x0 = *zero;
        double value = 0.0;
        double slope = 0.0;
        if (!f(x0, value) || !slopeOf(x0, slope))
            return false;
        if (nearlyEqual(slope, 0.0, kFlatSlopeFactor))
            return false;
        // x1 = x0 - f(x0)/f'(x0)
        const double x1 = x0 - value / slope;
        if (!std::isfinite(x1))
            return false;
        *zero = x1;
        // Convergence is judged by the length of the last step, not by how near f is to 0. The new
        // point is stored before this test, so the value handed back is the latest one. A step of
        // kNewtonMaxStep or longer ends the run as a failure.
        const double distance = std::fabs(x1 - x0);
        if (distance <= MExpression::kNewtonTolerance)
            return true;
        if (distance >= MExpression::kNewtonMaxStep)
            return false;
    }
    return false;
}

// The zeros MExpression::findZerosNumerically finds in [start, end] with no
// rounding, the same scan and the same refinement of every sample within
// the threshold, into `set`; false when p cannot be differentiated. The
// scan of a wide interval refines hundreds of samples, each by up to a
// hundred steps, and evaluating the tree anew for every value was most of a
// question's time: the point evaluators read p and its derivative once and
// give the same values to the bit.
bool scanRealZeros(const MExpression& p, double start, double end, MSolutionSet& set)
{
    // The false return comes before the set is cleared, so the set then keeps its old contents.
    // After that point the result is true even when nothing is found or when p has more than one
    // variable, and the set is simply empty.
    MExpression derivative(p);
    if (derivative.differentiate(0, MExpression::DerivativeCorrect) == 0)
        return false;
    derivative.setDisplayCode(p.angleUnit());
    set.clear();
    int variable = 0;
    int slopeVariable = 0;
    if (!evaluationVariable(p, variable) || !evaluationVariable(derivative, slopeVariable))
        return true;
    const MExpression::PointEvaluator f(p, variable);
    const MExpression::PointEvaluator slopeOf(derivative, slopeVariable);
    // x grows by repeated addition, and the tiny rounding drift is part of the sample points.
    // Computing start + sample * step instead would start Newton's method from slightly different
    // values and could change the last bits of a zero.
    double x = start;
    for (int sample = 0; x <= end && sample < MExpression::kZeroScanMaxSamples; ++sample, x += kScanStep) {
        double value = 0.0;
        // Only samples with a value from -5 to 5 are refined. Around a crossing with slope 400 the
        // nearest sample lies at most 0.005 away, where the value is about 2, so it passes; far
        // from the zeros the costly refinement is skipped.
        if (!f(x, value) || value < -kScanThreshold || value > kScanThreshold)
            continue;
        double zero = x;
        if (refineZero(f, slopeOf, &zero))
            set.addSolution(MExpression(MNumber(zero)));
    }
    return true;
}

// Every set that is solved into for an answer starts here. Multiplicities must be counted, because
// zeroCount's sum is compared with the degree: without them (x - 1)^2 would look as if a zero were
// missing.
MSolutionSet zeroSet()
{
    MSolutionSet set;
    set.setCountMultiplicity(true);
    set.setMessage(CString("None"));
    return set;
}

} // namespace polyfnsanswer

namespace pfa = polyfnsanswer;

// Works on a simplified copy and leaves p as it was. Code that already holds a simplified
// polynomial calls simplifiedRootBounds directly and saves the second simplification.
bool MPolynomialFunctionsZPCGenerator::rootBounds(const MExpression& p, int& low, int& high)
{
    MExpression simplified(p);
    simplified.simplify(MExpression::CommandSimplify);
    return simplifiedRootBounds(simplified, low, high);
}

// Fails for anything that is not a valid integer polynomial of degree 1 or more, and then leaves
// low and high untouched, so they may be read only after true.
bool MPolynomialFunctionsZPCGenerator::simplifiedRootBounds(const MExpression& simplified, int& low, int& high)
{
    MIntPolynomial b(simplified, 1);
    if (!b.isValid() || b.degree() < 1)
        return false;
    // The bound search needs a positive leading coefficient; both have the
    // same zeros.
    if (b.isLeadingNegative())
        b.negate();
    low = b.lowestRootBound();
    high = b.highestRootBound();
    return true;
}

// Takes the scan interval from the root bounds, so no range has to be guessed. The list is empty
// both when no real zero is found and when the bounds or the derivative cannot be had; a caller
// cannot tell these cases apart.
std::vector<double> MPolynomialFunctionsZPCGenerator::realZeroValues(const MExpression& p)
{
    std::vector<double> values;
    MExpression simplified(p);
    simplified.simplify(MExpression::CommandSimplify);
    int low = 0;
    int high = 0;
    if (!simplifiedRootBounds(simplified, low, high))
        return values;
    MSolutionSet roots;
    if (!pfa::scanRealZeros(simplified, double(low), double(high), roots))
        return values;
    for (int i = 0; i < roots.count(); ++i) {
        MExpression root;
        double value = 0.0;
        if (roots.solutionAt(i, root) && root.evaluate(&value))
            values.push_back(value);
    }
    return values;
}

// The one place where zeros are solved for exactly, as the equation p = 0; each call passes the
// same m_factorSolutions to the solver. The set is used with the settings it arrives with, which
// is why callers prepare it with zeroSet().
void MPolynomialFunctionsZPCGenerator::solveZerosInto(const MExpression& p, MSolutionSet& set) const
{
    solveEquation(MEquation(p, MExpression(0)), set, nullptr, true, 0, &m_factorSolutions);
}

// Irrational zeros are removed only after solving, so with rationalOnly the count can fall short
// of the degree although the solver missed nothing. A completeness check therefore has to ask with
// false.
MSolutionSet MPolynomialFunctionsZPCGenerator::solveForZeros(const MExpression& p, bool rationalOnly) const
{
    MSolutionSet set = pfa::zeroSet();
    solveZerosInto(p, set);
    if (rationalOnly)
        set.removeIrrational();
    return set;
}

// Has two ways to factor. Without the linear-only option it uses the normal form and reports split
// as true without looking at the factors, so the caller must check them. With the option it builds
// the product from the solved zeros, and split tells whether they account for the whole degree.
// split may be null.
MExpression MPolynomialFunctionsZPCGenerator::factorForAnswer(const MExpression& p, bool* split) const
{
    if (!m_options->m_factorToLinearOnly) {
        MExpression factored(p);
        factored.simplify(MExpression::CommandNormalForm);
        if (split)
            *split = true;
        return factored;
    }
    MSolutionSet zeros = pfa::zeroSet();
    solveZerosInto(p, zeros);
    MExpression f(1);
    int leading = 1;
    for (int i = 0; i < zeros.count(); ++i) {
        MExpression s;
        int k = 1;
        if (!zeros.solutionAndMultiplicityAt(i, s, k))
            continue;
        // A zero s belongs to the factor x - s, so v holds -s. For s = 2/3 this is a fraction, and
        // the factor is written 3x - 2 rather than x - 2/3.
        MExpression v(s);
        v.negate(MExpression::CommandSimplify);
        MExpression factor;
        if (v.isQuotientOfConstants()) {
            // x + p/q is written q·x + p.
            MExpression numerator;
            MExpression denominator;
            v.splitFraction(numerator, denominator);
            factor = denominator * m_variable + numerator;
            factor.simplify(MExpression::CommandSimplify);
            // Clearing a denominator q multiplies the leading coefficient by q, and by q^k for a
            // factor raised to k: (3x - 2)^2 contributes 9. The total is divided out again when
            // the constant in front is worked out.
            double q = 1.0;
            if (denominator.evaluate(&q))
                leading *= int(std::lround(std::pow(q, k)));
        } else {
            factor = MExpression::addNonZero(m_variable, v);
        }
        if (k != 1)
            factor = factor ^ MExpression(k);
        f = i == 0 ? factor : f * factor;
    }
    // What the zeros leave of the polynomial: a constant when it split
    // completely, which goes in front unless it is 1.
    MExpression expanded(p);
    expanded.simplify(MExpression::CommandSimplify);
    const int degree = expanded.degree();
    const bool complete = pfa::zeroCount(zeros) == degree;
    if (split)
        *split = complete;
    if (complete) {
        // The constant in front is the true leading coefficient over the one the factors already
        // bring. 12x^2 - 2x - 4 has the zeros 2/3 and -1/2, so (3x - 2)(2x + 1) brings 6, and 12/6
        // leaves 2 in front.
        MExpression lead;
        expanded.coefficientOf(lead, degree);
        MExpression q = lead / MExpression(leading);
        q.simplify(MExpression::CommandSimplify);
        if (!q.equalsInteger(1))
            f = q * f;
    } else {
        // Some zeros are missing, so the polynomial is divided by the product found so far and the
        // quotient, with its unsplit part, goes in front. If no zero was found, f is still 1 and
        // the quotient is the polynomial itself.
        MExpression divided(f);
        divided.simplify(MExpression::CommandSimplify);
        MExpression q = expanded / divided;
        q.simplify(MExpression::CommandDivideOut);
        if (!q.equalsInteger(1))
            f = q * f;
    }
    f.simplify(MExpression::CommandNormalizeTerms);
    return f;
}

int MPolynomialFunctionsZPCGenerator::listWidth(const MMathList& values)
{
    MExtent extent;
    return MMathList(values).measure(extent).width();
}

MMathList MPolynomialFunctionsZPCGenerator::possibleRationalLine(const MMathList& values, bool labelled) const
{
    // The width matters only when a label shares the line with the values, so an unlabelled row
    // skips the measuring.
    return possibleRationalLine(values, labelled ? listWidth(values) : 0, labelled);
}

MMathList MPolynomialFunctionsZPCGenerator::possibleRationalLine(const MMathList& values, int valuesWidth,
                                                                 bool labelled) const
{
    MMathList row;
    if (!labelled) {
        row.appendCopies(values);
        return row;
    }
    const MMathObject label = pfa::text(QStringLiteral("Possible rational %1s: ")
                                            .arg(m_options->m_poseAs == PoseEquation ? QStringLiteral("root")
                                                                                     : QStringLiteral("zero")));
    MMathList labelOnly(label);
    MExtent labelExtent;
    // The room is at least kRationalListWidth, even beside a narrow prompt. With 400 available, a
    // label of 150 and values of 300 need 450, so the row is split in two.
    const int width = std::max(m_promptWidth, kRationalListWidth);
    if (width < labelOnly.measure(labelExtent).width() + valuesWidth) {
        // The label takes a line of its own and the values follow indented.
        MVerticalList lines;
        lines.appendLine(labelOnly);
        MMathList indented(MMathObject(CString("   ")));
        indented.appendCopies(values);
        lines.appendLine(indented);
        row.append(MMathObject(lines));
        return row;
    }
    row.append(label);
    row.appendCopies(values);
    return row;
}

// Adds one row per chosen task, in the order buildWrongAnswer repeats, so that right and wrong
// answers line up. When the polynomial does not suit a task, it sets m_restartRequested and
// returns an empty list; the caller must look at that flag before using the result.
MMathList MPolynomialFunctionsZPCGenerator::buildAnswer(const MExpression& p)
{
    const Values& o = *m_options;
    const bool labelled = m_taskCount > 1;
    const QString z = o.m_poseAs == PoseEquation ? QStringLiteral("root") : QStringLiteral("zero");
    MExpression expanded(p);
    expanded.simplify(MExpression::CommandSimplify);
    const int degree = expanded.degree();
    MVerticalList rows;
    if (o.m_stateComplexCount) {
        MMathList row = pfa::line(QStringLiteral("# of complex %1s: ").arg(z), labelled);
        row.append(MMathObject(CString(QString::number(degree))));
        rows.appendLine(row);
    }
    if (o.m_stateRealCounts) {
        MMathList row = pfa::line(QStringLiteral("Possible # of real %1s: ").arg(z), labelled);
        row.append(MMathObject(possibleCountsText(degree, false)));
        rows.appendLine(row);
    }
    if (o.m_stateImaginaryCounts) {
        MMathList row = pfa::line(QStringLiteral("Possible # of imaginary %1s: ").arg(z), labelled);
        // Imaginary zeros of a polynomial with real coefficients come in conjugate pairs, so their
        // number is even. An odd degree therefore starts one lower: degree 5 starts at 4.
        row.append(MMathObject(possibleCountsText(degree % 2 != 0 ? degree - 1 : degree, false)));
        rows.appendLine(row);
    }
    if (o.m_stateSignCounts) {
        // Both sign rows keep their labels even when this is the only task, since two bare rows of
        // counts could not be told apart.
        MMathList positive = pfa::line(QStringLiteral("Possible # positive real %1s: ").arg(z), true);
        positive.append(MMathObject(possibleCountsText(signChangesPositive(expanded), false)));
        rows.appendLine(positive);
        MMathList negative = pfa::line(QStringLiteral("Possible # negative real %1s: ").arg(z), true);
        negative.append(MMathObject(possibleCountsText(signChangesNegative(expanded), false)));
        rows.appendLine(negative);
    }
    if (o.m_statePossibleRational)
        rows.appendLine(possibleRationalLine(m_possibleRational, m_possibleRationalWidth, labelled));
    if (o.m_stateZeroBound) {
        int low = 0;
        int high = 0;
        if (!rootBounds(p, low, high)) {
            m_restartRequested = true;
            return MMathList();
        }
        MMathList row = pfa::line(QStringLiteral("Real %1s lie in: ").arg(z), labelled);
        row.append(MMathObject(CString(QStringLiteral("[%1, %2]").arg(low).arg(high))));
        rows.appendLine(row);
    }
    if (o.m_factorCompletely) {
        // For linear factors this flag decides whether the polynomial is kept. For the normal form
        // it comes back true in any case, and the degree test on the factors decides instead.
        bool split = true;
        const MExpression factored = factorForAnswer(p, &split);
        // The answer must be what it says: every factor linear, or linear
        // and quadratic. A polynomial the solver or the factoring cannot take
        // apart that far is drawn again.
        if (!split || (!o.m_factorToLinearOnly && !pfa::factorsAtMostQuadratic(factored))) {
            m_restartRequested = true;
            return MMathList();
        }
        MMathList row = pfa::line(QStringLiteral("Factors to: "), labelled);
        row.appendCopies(poseExpression(factored));
        rows.appendLine(row);
    }
    if (o.m_findZeros) {
        // Solved for all zeros even when only the rational ones are asked, because the comparison
        // with the degree needs the irrational ones too. x^3 - 2x has three zeros and passes; only
        // afterwards is the list cut down to 0.
        MSolutionSet all = solveForZeros(p, false);
        // Nothing may be missing from the zeros: a polynomial whose zeros
        // the solver does not all find is drawn again.
        if (pfa::zeroCount(all) != degree) {
            m_restartRequested = true;
            return MMathList();
        }
        // Kept in a member because buildWrongAnswer and wrongZeroSet read it, so the answer has to
        // be built before its wrong answers.
        m_answerZeros = all;
        if (o.m_zerosToFind == 1)
            m_answerZeros.removeIrrational();
        MMathList row = pfa::line(o.m_zerosToFind == 1 ? QStringLiteral("Rational %1s: ").arg(z)
                                                       : pfa::cap(z) + QStringLiteral("s: "),
                                  labelled);
        row.append(MMathObject(m_answerZeros));
        rows.appendLine(row);
    }
    return MMathList(MMathObject(rows));
}

// Reads the tally buildWrongAnswer keeps and returns the highest slot in use. Slot 0 is not
// examined, so 0 means that no wrong factoring has been counted.
int MPolynomialFunctionsZPCGenerator::longestFactorRetry() const
{
    for (int tries = kFactorRetrySlots - 1; tries > 0; --tries) {
        if (m_factorRetryCounts[size_t(tries)] != 0)
            return tries;
    }
    return 0;
}

// Draws a polynomial of the given degree that differs from the question's, by changing numbers in
// the factored form. The hash and the expanded form in m_wrongBasis must belong to the current
// m_factoredForm, or the tests compare with the wrong polynomial. out is written only on success.
bool MPolynomialFunctionsZPCGenerator::perturbedPolynomial(int degree, MExpression& out) const
{
    const MExpression& original = m_wrongBasis.factoredExpanded;
    const uint32_t unchanged = m_wrongBasis.factoredHash;
    for (int tries = 0; tries < kPerturbTries; ++tries) {
        MExpression w(m_factoredForm);
        // Logarithm bases (none here) would stay as they are.
        w.perturbNumbers(2, 10, true, true);
        // Many draws change no number at all: no need to expand those.
        if (w.hashValue() == unchanged)
            continue;
        MExpression expanded(w);
        expanded.simplify(MExpression::CommandSimplify);
        // A changed factored form can still be the same polynomial: (x - 2)(x - 1) expands like (x
        // - 1)(x - 2). The comparison is therefore made on the expanded forms, and draws that
        // vanish or change degree are dropped too.
        if (expanded.equalsInteger(0) || expanded.degree() != degree || expanded == original)
            continue;
        out = std::move(w);
        return true;
    }
    return false;
}

MMathList MPolynomialFunctionsZPCGenerator::wrongPossibleRationalZeros(const MExpression& p, int width,
                                                                       int fontSize) const
{
    MExpression simplified(p);
    simplified.simplify(MExpression::CommandSimplify);
    simplified.keepNumerator();
    const int degree = simplified.degree();
    const auto magnitude = [&simplified](int power) {
        MExpression c;
        simplified.coefficientOf(c, power);
        double value = 0.0;
        if (!c.evaluate(&value))
            return 0;
        return std::abs(roundToInt(value));
    };
    // L is the size of the leading coefficient and T that of the lowest nonzero one below it. In
    // x^3 - 4x the constant term is 0, so T becomes 4 from the x term. A single term such as 3x^2
    // leaves T at 0.
    const int L = magnitude(degree);
    int T = 0;
    for (int power = 0; power < degree && T == 0; ++power)
        T = magnitude(power);
    // Starts out true when the constant term is 0, that is when 0 is itself a zero, and is turned
    // round in a quarter of the draws as one more distortion.
    bool zeroFirst = magnitude(0) == 0;
    if (percentChance(25))
        zeroFirst = !zeroFirst;
    const int k = pfa::rnd(1, 5);
    // With L and T both 1, leaving one out or swapping them changes nothing, so such a polynomial
    // goes straight to the random pair below.
    if (!(L == 1 && T == 1)) {
        // Kinds 1 and 2 keep one of the two numbers and put 1 in place of the other; with L = 2
        // and T = 3, kind 1 passes (1, 3), or (1, 2) after the swap. If the number kept is 1, the
        // draw mostly falls through to the random pair. A swapped T of 0 is raised to 1 first.
        if (k <= 2) {
            int q = L;
            int pp = T;
            if (percentChance(50))
                std::swap(q, pp);
            if (q == 0)
                q = 1;
            if (k == 1 && (pp > 1 || percentChance(10)))
                return rationalRootCandidates(1, pp, width, fontSize, zeroFirst);
            if (k == 2 && (q > 1 || percentChance(10)))
                return rationalRootCandidates(q, 1, width, fontSize, zeroFirst);
        } else if (k == 3 && L > 1 && T > 1) {
            return rationalRootCandidates(T, L, width, fontSize, zeroFirst);
        }
    }
    int a = 1;
    int b = 1;
    // Looks for a pair with a list short enough to show. The draws are bounded, and when they run
    // out the last pair is used whatever its length.
    for (int draws = 0; draws < kCoefficientDraws; ++draws) {
        a = pfa::rnd(1, 2);
        b = pfa::rnd(1, 12);
        if (rationalCandidateCount(a, b) <= kMostRationalCandidates)
            break;
    }
    return rationalRootCandidates(a, b, width, fontSize, zeroFirst);
}

// Tries the zeros of a perturbed polynomial first. If the answer's own set is empty or no
// perturbed polynomial turns up, it makes up zeros as divisors of the constant term over divisors
// of the leading coefficient.
MSolutionSet MPolynomialFunctionsZPCGenerator::wrongZeroSet()
{
    const Values& o = *m_options;
    const bool rationalOnly = o.m_zerosToFind == 1;
    const MExpression& expanded = m_wrongBasis.factoredExpanded;
    int n = m_wrongBasis.factoredDegree;
    if (m_answerZeros.count() > 0) {
        MExpression other;
        if (perturbedPolynomial(n, other))
            return solveForZeros(other, rationalOnly);
    }
    MSolutionSet result = pfa::zeroSet();
    const auto magnitude = [&expanded](int power) {
        MExpression c;
        expanded.coefficientOf(c, power);
        double value = 0.0;
        if (!c.evaluate(&value))
            return 0;
        return std::abs(roundToInt(value));
    };
    // Both numbers are kept at 1 or more before divisors are drawn from them. If both were 1, the
    // guesses could only be -1, 0 and 1, so T is then raised to between 2 and 4.
    const int L = std::max(1, magnitude(n));
    int T = magnitude(0);
    if (T == 0)
        T = 1;
    if (L == 1 && T == 1)
        T = pfa::rnd(2, 4);
    // The zero or factor given in the question stays in the wrong set as well, since a choice
    // without it could be ruled out at sight. It uses up one of the n places.
    if (o.m_provideOne) {
        if (o.m_givenKind == GivenFactor) {
            solveZerosInto(m_givenValue, result);
        } else {
            result.addSolution(m_givenValue, 1);
        }
        --n;
    }
    // Makes at least one guess, even if the given zero took the last place, and goes on with a 40%
    // chance while places remain. With T = 6 and L = 2, the divisors 3 and 2 and the sign -1 give
    // -3/2; the factor 0 gives the zero 0.
    do {
        MExpression value =
            MExpression(randomDivisor(T, true) * pfa::rnd(-1, 1)) / MExpression(randomDivisor(L, true));
        value.simplify(MExpression::CommandSimplify);
        result.addSolution(value, 1);
        --n;
    } while (n >= 1 && percentChance(40));
    if (rationalOnly)
        result.removeIrrational();
    return result;
}

// Goes through the tasks in buildAnswer's order and decides for each row whether to keep the right
// text or distort it. The rows are mostly drawn independently and a distortion can land on the
// right value, so the finished list may equal the answer. It relies on m_wrongBasis and on the
// members buildAnswer filled.
MMathList MPolynomialFunctionsZPCGenerator::buildWrongAnswer()
{
    const Values& o = *m_options;
    const bool labelled = m_taskCount > 1;
    const QString z = o.m_poseAs == PoseEquation ? QStringLiteral("root") : QStringLiteral("zero");
    const int d = m_wrongBasis.degree;
    const int t = m_wrongBasis.terms;
    // A count within two of the degree but not below 2: degree 3 draws from 2 to 5, degree 5 from
    // 3 to 7. The other source of wrong counts is the number of terms, which is 3 for x^5 - 2x +
    // 1.
    const auto near = [d]() { return pfa::rnd(std::max(2, d - 2), d + 2); };
    const auto termsOrNear = [&]() { return percentChance(50) ? t : near(); };
    MVerticalList rows;
    if (o.m_stateComplexCount) {
        MMathList row = pfa::line(QStringLiteral("# of complex %1s: ").arg(z), labelled);
        if (percentChance(50)) {
            row.append(MMathObject(CString(QString::number(d))));
        } else {
            const int v = termsOrNear();
            row.append(percentChance(90) ? MMathObject(CString(QString::number(v)))
                                         : MMathObject(possibleCountsText(v, false)));
        }
        rows.appendLine(row);
    }
    if (o.m_stateRealCounts) {
        MMathList row = pfa::line(QStringLiteral("Possible # of real %1s: ").arg(z), labelled);
        if (percentChance(50)) {
            row.append(MMathObject(possibleCountsText(d, false)));
        } else {
            const int v = termsOrNear();
            row.append(MMathObject(possibleCountsText(v, percentChance(30))));
        }
        rows.appendLine(row);
    }
    if (o.m_stateImaginaryCounts) {
        MMathList row = pfa::line(QStringLiteral("Possible # of imaginary %1s: ").arg(z), labelled);
        if (percentChance(50)) {
            row.append(MMathObject(possibleCountsText(d % 2 != 0 ? d - 1 : d, false)));
        } else {
            // An odd number of imaginary zeros is easily ruled out, so most odd draws are lowered
            // by one to look plausible.
            int v = termsOrNear();
            if (v % 2 != 0 && percentChance(70))
                --v;
            row.append(MMathObject(possibleCountsText(v, percentChance(30))));
        }
        rows.appendLine(row);
    }
    if (o.m_stateSignCounts) {
        int n = m_wrongBasis.positiveChanges;
        bool single = false;
        if (percentChance(50)) {
            n = pfa::rnd(pfa::lo(n), n + 2);
            single = percentChance(30);
        }
        MMathList positive = pfa::line(QStringLiteral("Possible # positive real %1s: ").arg(z), true);
        positive.append(MMathObject(possibleCountsText(n, single)));
        rows.appendLine(positive);
        int m = m_wrongBasis.negativeChanges;
        single = false;
        if (percentChance(50)) {
            m = pfa::rnd(pfa::lo(m), m + 2);
            single = percentChance(50);
        }
        MMathList negative = pfa::line(QStringLiteral("Possible # negative real %1s: ").arg(z), true);
        negative.append(MMathObject(possibleCountsText(m, single)));
        rows.appendLine(negative);
    }
    if (o.m_statePossibleRational) {
        const int width = std::max(m_promptWidth, kRationalListWidth);
        if (percentChance(50)) {
            rows.appendLine(possibleRationalLine(m_possibleRational, m_possibleRationalWidth, labelled));
        } else {
            // This list differs from the answer's, so the overload that measures it is used;
            // m_possibleRationalWidth fits only the answer's own values.
            rows.appendLine(possibleRationalLine(
                wrongPossibleRationalZeros(m_expandedForm, width, kRationalListFontSize), labelled));
        }
    }
    if (o.m_stateZeroBound) {
        // The interval starts as the answer's and is replaced only by a draw that fits. Without
        // known real zeros, or when no draw fits, the right interval is shown.
        int left = m_wrongBasis.lowBound;
        int right = m_wrongBasis.highBound;
        const std::vector<double>& zeros = m_realZeros;
        if (!zeros.empty() && percentChance(50)) {
            const auto [smallest, largest] = std::minmax_element(zeros.begin(), zeros.end());
            const double mn = *smallest;
            const double mx = *largest;
            // a is the smallest integer above the smallest zero and b the largest integer below
            // the largest one. For zeros -2.5 and 3 they are -2 and 2, the nearest ends that cut a
            // zero off.
            const int a = int(std::floor(mn + 1));
            const int b = int(std::ceil(mx - 1));
            const int nl = std::min(a, 0);
            const int ph = std::max(b, 0);
            for (int draw = 0; draw < pfa::kIntervalDraws; ++draw) {
                int l = 0;
                int r = 0;
                bool fits = false;
                if (nl < 0 || ph > 0) {
                    l = nl < 0 && percentChance(50) ? randomIntInRange(nl, 0, percentChance(90))
                                                    : -randomIntFavoringLow(percentChance(90) ? 1 : 0, 6);
                    r = ph > 0 && percentChance(50) ? randomIntInRange(0, ph, percentChance(90))
                                                    : randomIntFavoringLow(percentChance(90) ? 1 : 0, 6);
                    // An interval that encloses every zero would be a true statement, so it is
                    // refused. For zeros -2.5 and 3, [-2, 5] fits because it misses -2.5, while
                    // [-4, 5] does not.
                    fits = !(l == 0 && r == 0) && !(l <= mn && r >= mx);
                } else {
                    // Reached only when all the zeros lie from -1 to 1, so no integer on either
                    // side of 0 can cut one off. One end is drawn near a or b and the other from
                    // it, and the interval need not contain 0.
                    if (percentChance(50)) {
                        l = randomIntTriangular(a - 2, a + 6, false);
                        r = randomIntTriangular(l, l + 6, false);
                    } else {
                        r = randomIntTriangular(b - 6, b + 2, false);
                        l = randomIntTriangular(r - 6, r, false);
                    }
                    fits = l <= r && !(l <= mn && r >= mx);
                }
                if (fits) {
                    left = l;
                    right = r;
                    break;
                }
            }
        }
        MMathList row = pfa::line(QStringLiteral("Real %1s lie in: ").arg(z), labelled);
        row.append(MMathObject(CString(QStringLiteral("[%1, %2]").arg(left).arg(right))));
        rows.appendLine(row);
    }
    // Ties the factor row to the zero row: once wrong factors are shown, the zeros are solved from
    // the same factors, so the two rows of one wrong answer do not contradict each other.
    bool perturbed = false;
    MExpression perturbedFactors;
    if (o.m_factorCompletely) {
        MExpression f;
        if (percentChance(50)) {
            f = factorForAnswer(m_factoredForm);
        } else {
            // A perturbed polynomial that splits as the task asks. One whose
            // factors the solver cannot split may never come, so the tries
            // are bounded; then the last perturbed polynomial is shown
            // factored as far as it goes, a wrong factored form all the same.
            bool split = false;
            MExpression w;
            int tries = 0;
            for (; tries < kPerturbTries && !split; ++tries) {
                // A failed draw leaves w alone, so after the break it still holds the last
                // perturbed polynomial, if there was one.
                if (!perturbedPolynomial(d, w))
                    break;
                f = factorForAnswer(w, &split);
                perturbed = true;
            }
            // After a success tries is the number of attempts made, from 1 up to kPerturbTries;
            // the slot after that counts the runs that did not split. The array must therefore
            // have at least kPerturbTries + 2 slots.
            ++m_factorRetryCounts[size_t(split ? tries : kPerturbTries + 1)];
            if (!perturbed) {
                // No perturbed polynomial came at all, so the right factors are shown. perturbed
                // stays false, and the zero row below is drawn on its own.
                f = factorForAnswer(m_factoredForm);
            } else if (!split) {
                f = w;
                f.simplify(MExpression::CommandNormalForm);
            }
            perturbedFactors = f;
        }
        MMathList row = pfa::line(QStringLiteral("Factors to: "), labelled);
        row.appendCopies(poseExpression(f));
        rows.appendLine(row);
    }
    if (o.m_findZeros) {
        MSolutionSet zeros;
        if (perturbed)
            zeros = solveForZeros(perturbedFactors, o.m_zerosToFind == 1);
        else if (percentChance(50))
            zeros = m_answerZeros;
        else
            zeros = wrongZeroSet();
        MMathList row = pfa::line(o.m_zerosToFind == 1 ? QStringLiteral("Rational %1s: ").arg(z)
                                                       : pfa::cap(z) + QStringLiteral("s: "),
                                  labelled);
        row.append(MMathObject(zeros));
        rows.appendLine(row);
    }
    return MMathList(MMathObject(rows));
}
