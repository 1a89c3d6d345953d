/*
 * Builds questions about an integer polynomial f: its value or remainder at a whole number k, a
 * bound test of k, or an interval that holds the real zeros. buildQuestion draws the degree, then
 * buildPolynomial fills m_dividend, chooseTestValue picks m_testValue and, for an interval,
 * findRealZeros fills m_realZeros and the two near ends; answer and prompt are made from these, so
 * the order matters. The steps draw and refuse until their conditions hold, and one that runs out
 * of draws leads to m_restartRequested. makeWrongChoice reads the same members afterwards.
 */
#include "questiontypes/polynomials/MRemainderTheoremZPCGenerator.h"

#include "catalog/CatalogHelpers.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/polynomials/MDividePolyZPCGenerator.h"
#include "core/ValueListExtremes.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

IMPLEMENT_RUNTIME_CLASS(MRemainderTheoremZPCGenerator, CObject, 1)

namespace remaindertheorem {

using Set = MRemainderTheoremZPCGenerator;
using Fields = MRemainderTheoremZPCOptionFields;

const char* const kContext = "MRemainderTheoremZPCGenerator";
constexpr int kVariable = 'x';

// Directions and description by complexity. The bracketed parts are typed
// mathematics: f(x), the letter k and the binomial x - k.
struct Texts
{
    const char* directions;
    const char* description;
};
// Rows are indexed by m_complexity, so they must keep the order of that enum.
constexpr std::array<Texts, Fields::kComplexityCount> kTexts = {{
    {"Evaluate [eval(f, x)] at [k].", "Synthetic Substitution"},
    {"Find the remainder when [eval(f, x)] is divided by [x - k].", "The Remainder Theorem - Find Remainder"},
    {"Determine whether the upper and lower bound tests indicate [k] is an upper bound, a lower bound, or neither "
     "bound on the real zeros of [eval(f, x)].",
     "Checking Bounds of Real Zeros of Polynomials"},
    {"Find an interval in which all real zeros of [eval(f, x)] lie.", "Find Bounds for Real Zeros of Polynomials"},
}};

// The wanted outcome of a bound question, as randomOfThree gives it.
enum Outcome { Neither = 0, Upper = 1, Lower = 2 };

MExpression expressionOf(const MIntPolynomial& p)
{
    return MExpression(p, kVariable, 0);
}

// f at x on doubles, by Horner's rule.
double valueAt(const MIntPolynomial& p, double x)
{
    // For x^2 - 3x + 2 at x = 3, v runs through 1, 1 * 3 - 3 = 0 and 0 * 3 + 2 = 2, which is f(3).
    double v = 0.0;
    for (int i = p.degree(); i >= 0; --i)
        v = v * x + double(p[uint32_t(i)]);
    return v;
}

// f' at x on doubles.
double slopeAt(const MIntPolynomial& p, double x)
{
    double v = 0.0;
    // The loop ends at 1 because the constant term has no share in the slope: x^2 - 3x + 2 at 3
    // gives 2, then 2 * 3 - 3 = 3.
    for (int i = p.degree(); i >= 1; --i)
        v = v * x + double(i) * double(p[uint32_t(i)]);
    return v;
}

// The real zeros of p between `from` and `to`, found by the scan of
// MExpression::findZerosNumerically with its rules (every sample within the
// threshold refined by Newton's method, the same tolerance, step and
// iteration limits, each zero rounded and listed once), on the integer
// coefficients: a build tries many dividends, and the expression tree
// would cost twenty times as much for each.
QList<double> scanRealZeros(const MIntPolynomial& p, double from, double to)
{
    // Zeros are listed in the order found, which need not be ascending, so callers take the
    // smallest and largest by search.
    QList<double> zeros;
    double x = from;
    for (int sample = 0; x <= to && sample < MExpression::kZeroScanMaxSamples; ++sample, x += Set::kScanStep) {
        const double value = valueAt(p, x);
        // NaN would pass both threshold comparisons, hence the separate test for finite values.
        if (!std::isfinite(value) || value < -Set::kScanThreshold || value > Set::kScanThreshold)
            continue;
        double zero = x;
        bool converged = false;
        for (int step = 1; step <= MExpression::kNewtonMaxIterations; ++step) {
            const double f = valueAt(p, zero);
            const double slope = slopeAt(p, zero);
            // Newton's method divides by the slope, so a flat spot ends the refinement. A sample
            // exactly on a repeated zero stops here and adds nothing; that zero is left to the
            // samples beside it.
            if (!std::isfinite(f) || !std::isfinite(slope) || nearlyEqual(slope, 0.0, 4.0))
                break;
            const double next = zero - f / slope;
            if (!std::isfinite(next))
                break;
            const double distance = std::fabs(next - zero);
            zero = next;
            if (distance <= MExpression::kNewtonTolerance) {
                converged = true;
                break;
            }
            // A long step means that the iteration is leaving the neighbourhood of its sample, so
            // the sample is dropped.
            if (distance >= MExpression::kNewtonMaxStep)
                break;
        }
        if (!converged)
            continue;
        // Several samples can run to the same zero with tiny differences; rounding makes those
        // results equal, which the exact comparison in contains needs.
        zero = roundToMultiple(zero, Set::kZeroRounding);
        if (!zeros.contains(zero))
            zeros.append(zero);
    }
    return zeros;
}

// A linear factor x + c, or m x + c with m from 2 to b.
MIntPolynomial linearFactor(int b)
{
    // The constant may be 0, which gives the factor x or m x and so a zero of f at 0.
    if (percentChance(70))
        return MIntPolynomial(1, randomIntInRange(-b, b, false));
    const int m = randomIntInRange(2, b, false);
    return MIntPolynomial(m, randomIntInRange(-b, b, false));
}

// A quadratic factor p x^2 + q x + r without real zeros or with two
// irrational ones (chosen first, at even chance); empty when no draw within
// the bound was of that kind.
MIntPolynomial quadraticFactor(int b)
{
    // Chosen once, before the draws, so that the two kinds stay equally likely although random
    // coefficients do not give them equally often.
    const bool noRealZeros = percentChance(50);
    for (int draw = 0; draw < Set::kMaxQuadraticDraws; ++draw) {
        int p = randomIntInRange(1, b, false);
        if (percentChance(60))
            p = 1;
        const int q = randomIntInRange(-2 * b, 2 * b, false);
        const int r = randomIntInRange(-b * b, b * b, false);
        const int discriminant = q * q - 4 * p * r;
        // x^2 + 2x + 5 has discriminant -16 and no real zeros; x^2 + 2x - 1 has 8, so its zeros
        // are irrational. x^2 + x - 2 has 9, a square, and is refused because it splits into
        // rational linear factors. A discriminant of 0 suits neither kind.
        if (noRealZeros ? discriminant < 0 : discriminant > 0 && !isPerfectSquare(discriminant))
            return MIntPolynomial(p, q, r);
    }
    return MIntPolynomial();
}

} // namespace remaindertheorem

namespace rtheorem = remaindertheorem;

MRemainderTheoremZPCGenerator::MRemainderTheoremZPCGenerator()
{
    m_typeCode = kTypeCode;
    m_choiceSource = kFromWrongChoice;
    pushOptions();
}

MRemainderTheoremZPCGenerator::~MRemainderTheoremZPCGenerator() = default;

int MRemainderTheoremZPCGenerator::coefficientBound(int numRange)
{
    // The same sizes as polynomial division's slider.
    return MDividePolyZPCGenerator::numberSize(numRange);
}

int MRemainderTheoremZPCGenerator::coefficientBound() const
{
    return coefficientBound(m_options->m_numRange);
}

// Both the answer and the offered candidates take their words from these three functions, so the
// candidate that is the answer has exactly the answer's text.
CString MRemainderTheoremZPCGenerator::upperBoundText()
{
    return CString(QCoreApplication::translate(rtheorem::kContext, "Upper bound"));
}

CString MRemainderTheoremZPCGenerator::lowerBoundText()
{
    return CString(QCoreApplication::translate(rtheorem::kContext, "Lower bound"));
}

CString MRemainderTheoremZPCGenerator::neitherText()
{
    return CString(QCoreApplication::translate(rtheorem::kContext, "Neither"));
}

void MRemainderTheoremZPCGenerator::setDefaultDirections()
{
    const int complexity = m_options->m_complexity;
    // Guards the index into kTexts; with a complexity out of range the directions stay as they
    // were.
    if (complexity < 0 || complexity >= kComplexityCount)
        return;
    const rtheorem::Texts& texts = rtheorem::kTexts[size_t(complexity)];
    setStandardDirections(CString(texts.directions));
    setDescription(CString(texts.description));
}

void MRemainderTheoremZPCGenerator::buildQuestion(bool)
{
    const Values& o = *m_options;
    // Only a panel member set directly holds another complexity: nothing
    // can be built from it.
    if (!o.inRange()) {
        m_restartRequested = true;
        return;
    }
    // Only an interval question fills the list again, so zeros of an earlier question must not
    // linger.
    m_realZeros.clear();
    // The position of the drawn flag is added to the lowest degree, so the six flags must be
    // passed in ascending order of degree.
    m_degree = kMinDegree
             + randomEnabledOf6(o.m_dividendDegree2, o.m_dividendDegree3, o.m_dividendDegree4, o.m_dividendDegree5,
                                o.m_dividendDegree6, o.m_dividendDegree7);
    // The wish is binding both ways: true demands at least one zero coefficient, false demands
    // none.
    m_wantMissingPowers = o.m_dividendNoMissingPowers ? false : percentChance(50);
    if (!buildPolynomial()) {
        m_restartRequested = true;
        return;
    }
    chooseTestValue();
    // chooseTestValue returns nothing and reports failure through this flag alone.
    if (m_restartRequested)
        return;
    if (o.m_complexity == FindInterval && !findRealZeros()) {
        m_restartRequested = true;
        return;
    }
    m_answer = buildAnswer();
    m_prompt = buildPrompt();

    // The hash ignores the order of the terms: a repeat written in another
    // order is the same question.
    m_params[0] = int(rtheorem::expressionOf(m_dividend).hashValue());
    m_params[1] = o.m_complexity + 1;
    // An interval question has no k, and m_testValue may still hold that of an earlier question;
    // storing 0 keeps equal questions equal.
    m_params[2] = o.m_complexity == FindInterval ? 0 : m_testValue;
    m_params[5] = o.m_complexity + 1;

    m_deferredMode = kInOrder;
    m_deferredPercent = 50;
    if (o.m_complexity == DetermineIfBound) {
        // The three words cover every outcome of the tests, so "none of these" could never be
        // right.
        m_choiceCount = kBoundChoiceCount;
        m_question->setAllowNoneOfThese(false);
        // The word that is the answer is refused, so the other two follow it.
        appendTextItem(*this, upperBoundText());
        appendTextItem(*this, lowerBoundText());
        appendTextItem(*this, neitherText());
    } else {
        m_choiceCount = kChoiceCount;
    }

    if (o.m_questionType != 0) {
        m_answerSpace = kCompactAnswerSpace;
    } else {
        // Free response takes its space from the height of the answer, which must therefore be
        // built by now.
        MExtent extent;
        m_answer.measure(extent);
        m_answerSpace = extent.height() + kFreeResponseMargin;
    }
}

bool MRemainderTheoremZPCGenerator::buildPolynomial()
{
    const int b = coefficientBound();
    // Early tries multiply random factors, which gives f zeros of known kinds; after kFactorTries
    // the coefficients are drawn directly. Both kinds must pass the same two checks at the end of
    // the loop.
    for (int attempt = 1; attempt <= kMaxPolynomialTries; ++attempt) {
        m_dividend = int32_t(1);
        if (attempt <= kFactorTries) {
            bool made = true;
            while (made && m_dividend.degree() < m_degree) {
                // With one degree left the factor must be linear, so the product never overshoots:
                // for degree 5, two quadratics leave 1 and a linear factor completes it.
                const bool linear = m_degree - m_dividend.degree() == 1 || percentChance(62);
                const MIntPolynomial factor = linear ? rtheorem::linearFactor(b) : rtheorem::quadraticFactor(b);
                // An empty factor (no quadratic of its kind found) or a
                // product past the value guard ends the try.
                made = factor.isValid();
                if (made) {
                    m_dividend = m_dividend * factor;
                    made = m_dividend.isValid();
                }
            }
            if (!made)
                continue;
        } else {
            // A polynomial of degree n has n + 1 coefficients. The leading one is drawn from 1 up,
            // so the degree is exact and the leading sign positive.
            m_dividend = MIntPolynomial(uint32_t(m_degree + 1));
            for (int i = m_degree; i >= 0; --i)
                m_dividend.setCoefficient(uint32_t(i), i == m_degree ? randomIntInRange(1, b, false)
                                                                     : randomIntInRange(-b, b, false));
        }
        // Equal values are the two mismatches: a gap is wanted but no coefficient is 0, or no gap
        // is wanted but some coefficient is 0.
        if (m_wantMissingPowers == m_dividend.hasNoZeroCoefficient())
            continue;
        if (m_dividend.largestAbsCoefficient() > int64_t(kValueBoundFactor) * b)
            continue;
        return true;
    }
    return false;
}

void MRemainderTheoremZPCGenerator::chooseTestValue()
{
    const Values& o = *m_options;
    const int b = coefficientBound();
    const MIntPolynomial& f = m_dividend;
    if (o.m_complexity == FindInterval)
        return;
    if (o.m_complexity == DetermineIfBound) {
        const bool nonZero = !o.m_allowZero;
        // The outcome is drawn before k; drawing k first would let f decide how often each of the
        // three words is the answer.
        const int outcome = randomOfThree(34, 33);
        if (outcome == rtheorem::Upper) {
            // b is the largest k that can be drawn. The leading coefficient is positive, so if b
            // fails the upper bound test, every smaller k from 0 up fails too and drawing would be
            // wasted.
            if (!f.isUpperBound(b)) {
                m_restartRequested = true;
                return;
            }
            for (int draw = 0; draw < kMaxBoundDraws; ++draw) {
                const int k = randomIntInRange(0, b, nonZero);
                // A k that passes both tests is refused, so that just one word fits.
                if (!f.isLowerBound(k) && f.isUpperBound(k)) {
                    m_testValue = k;
                    return;
                }
            }
        } else if (outcome == rtheorem::Lower) {
            // The mirror case: -b is the farthest candidate, and if it fails, those nearer to 0
            // fail as well.
            if (!f.isLowerBound(-b)) {
                m_restartRequested = true;
                return;
            }
            for (int draw = 0; draw < kMaxBoundDraws; ++draw) {
                const int k = randomIntInRange(-b, 0, nonZero);
                if (f.isLowerBound(k) && !f.isUpperBound(k)) {
                    m_testValue = k;
                    return;
                }
            }
        } else {
            for (int draw = 0; draw < 3 * b; ++draw) {
                const int k = randomIntInRange(-b, b, nonZero);
                if (!f.isLowerBound(k) && !f.isUpperBound(k)) {
                    m_testValue = k;
                    return;
                }
            }
        }
        // Reached by all three outcomes when their draws are used up without a fitting k.
        m_restartRequested = true;
        return;
    }
    // Decided once for the question: f has many whole zeros through its linear factors, and in
    // nine questions of ten a k with f(k) = 0 is passed over.
    const bool zeroAllowed = percentChance(10);
    for (int draw = 0; draw < 3 * b; ++draw) {
        // k is never 0 here, where f(k) would simply be the constant term.
        const int k = randomIntInRange(-b, b, true);
        int32_t value = 0;
        if (!f.evaluateAt(k, value))
            continue;
        // Widened before abs, since the lowest int32_t has no positive counterpart. The limit is
        // also the range from which makeWrongChoice draws its numbers.
        if (std::abs(int64_t(value)) > int64_t(kValueBoundFactor) * b)
            continue;
        if (value == 0 && !zeroAllowed)
            continue;
        m_testValue = k;
        return;
    }
    m_restartRequested = true;
}

bool MRemainderTheoremZPCGenerator::findRealZeros()
{
    const int lo = m_dividend.lowestRootBound();
    const int hi = m_dividend.highestRootBound();
    // The bound searches give up beyond ±999 (never for the coefficients
    // drawn here): without both ends there is no answer.
    if (hi < 0 || lo > 0)
        return false;
    m_realZeros = rtheorem::scanRealZeros(m_dividend, double(lo), double(hi));
    const std::optional<double> smallest = listMinValue(m_realZeros);
    const std::optional<double> largest = listMaxValue(m_realZeros);
    // Without a real zero there is nothing for an interval to enclose, and the build starts again.
    if (!smallest || !largest)
        return false;
    // A zero that the scan stepped over would let a wrong interval hold
    // every real zero: every change of sign of f must lie beside a zero
    // found.
    double previous = rtheorem::valueAt(m_dividend, double(lo));
    const int steps = int(std::ceil((hi - lo) / kSignCheckStep));
    for (int i = 1; i <= steps; ++i) {
        // The last step is cut to hi, so the check ends exactly at the upper end.
        const double x = std::min(double(hi), lo + i * kSignCheckStep);
        const double value = rtheorem::valueAt(m_dividend, x);
        if ((previous < 0.0 && value > 0.0) || (previous > 0.0 && value < 0.0)) {
            const bool found = std::any_of(m_realZeros.begin(), m_realZeros.end(), [x](double z) {
                // The change lies between the previous sample and x, or one step further back if a
                // sample hit 0 exactly; the rest of the window allows for rounding of the zero.
                return z >= x - 2 * kSignCheckStep && z <= x + kSignCheckStep;
            });
            if (!found)
                return false;
        }
        // A sample of exactly 0 does not replace the last sign: for -1, 0, 1 the change is still
        // seen at the third value.
        if (value != 0.0)
            previous = value;
    }
    // The near ends are whole numbers that just miss the outermost zeros. Zeros from -3.5 to 2.3
    // give floor(-2.5) = -3 and ceil(1.3) = 2, so an interval starting at -3 or ending at 2 leaves
    // a zero out.
    const double below = *smallest + 1.0;
    const double above = *largest - 1.0;
    m_nearLowerEnd = below < 0.0 ? floorToInt(below) : 0;
    m_nearUpperEnd = above > 0.0 ? ceilToInt(above) : 0;
    // When all zeros lie from -1 to 1, both near ends are 0 and the question is refused.
    return m_nearLowerEnd != 0 || m_nearUpperEnd != 0;
}

MMathList MRemainderTheoremZPCGenerator::buildPrompt() const
{
    const Values& o = *m_options;
    MExpression shown = rtheorem::expressionOf(m_dividend);
    // Only the displayed copy is shuffled; m_dividend, and with it the answer, is untouched.
    if (!o.m_allStandardForm && percentChance(35))
        shown.shuffleTerms();
    const MExpression left = MExpression::makeEvaluation(MExpression("f"), MExpression("x"));
    MMathList prompt;
    if (o.m_complexity == FindInterval) {
        prompt.append(MMathObject(MEquation(left, shown)));
        return prompt;
    }
    prompt.appendLine(MMathList(MMathObject(MEquation(left, shown))));
    prompt.appendLine(MMathList(MMathObject(MEquation(MExpression("k"), MExpression(m_testValue)))));
    return prompt;
}

MMathList MRemainderTheoremZPCGenerator::buildAnswer() const
{
    const Values& o = *m_options;
    switch (o.m_complexity) {
    case DetermineIfBound: {
        const bool upper = m_dividend.isUpperBound(m_testValue);
        const bool lower = m_dividend.isLowerBound(m_testValue);
        // The tests are sufficient, not necessary: dividing x^2 - 3x + 2 by x - 2 gives the row 1,
        // -1, 0, so the upper bound test fails although 2 is the largest zero. The answer is
        // therefore what the tests indicate, as the directions say.
        const CString word = upper && !lower ? upperBoundText() : lower && !upper ? lowerBoundText() : neitherText();
        return MMathList(MMathObject(word));
    }
    case FindInterval:
        return makeIntervalList(m_dividend.lowestRootBound(), m_dividend.highestRootBound());
    // Value and remainder share this case because dividing f by x - k leaves f(k).
    default: {
        int32_t value = 0;
        // The result needs no test, since chooseTestValue kept only a k at which the evaluation
        // succeeded.
        m_dividend.evaluateAt(m_testValue, value);
        return MMathList(MMathObject(MExpression(value)));
    }
    }
}

MMathList MRemainderTheoremZPCGenerator::makeIntervalList(int lower, int upper)
{
    MMathList out;
    out.append(MMathObject("["));
    out.append(MMathObject(MExpression(lower)));
    out.append(MMathObject(", "));
    out.append(MMathObject(MExpression(upper)));
    out.append(MMathObject("]"));
    return out;
}

void MRemainderTheoremZPCGenerator::makeWrongChoice(MMathList& out)
{
    const Values& o = *m_options;
    const int b = coefficientBound();
    // Emptied first, so a call that ends in a restart request leaves no choice behind.
    out = MMathList();
    if (o.m_complexity == Evaluate || o.m_complexity == FindRemainder) {
        out = MMathList(MMathObject(MExpression(randomIntTriangular(-kValueBoundFactor * b, kValueBoundFactor * b, false))));
        return;
    }
    const std::optional<double> smallest = listMinValue(m_realZeros);
    const std::optional<double> largest = listMaxValue(m_realZeros);
    // The bound words are all offered as candidates: nothing else is asked
    // of a bound question, and an interval question always has its zeros.
    if (o.m_complexity != FindInterval || !smallest || !largest) {
        m_restartRequested = true;
        return;
    }
    for (int draw = 0; draw < kMaxIntervalDraws; ++draw) {
        int d = 0;
        // About half the time, where a near end exists, the lower end is drawn between it and 0
        // and so cuts off the smallest zero. Otherwise it is a number from -6 to 0, mostly below
        // 0. The upper end is drawn in the same way, mirrored.
        if (m_nearLowerEnd < 0 && percentChance(50)) {
            const bool nonZero = percentChance(90);
            d = randomIntInRange(m_nearLowerEnd, 0, nonZero);
        } else {
            const int start = percentChance(90) ? 1 : 0;
            d = -randomIntFavoringLow(start, 6);
        }
        int e = 0;
        if (m_nearUpperEnd > 0 && percentChance(50)) {
            const bool nonZero = percentChance(90);
            e = randomIntInRange(0, m_nearUpperEnd, nonZero);
        } else {
            const int start = percentChance(90) ? 1 : 0;
            e = randomIntFavoringLow(start, 6);
        }
        if (d == 0 && e == 0)
            continue;
        // An interval that holds all the zeros would be a correct answer. With zeros from -3.5 to
        // 2.3, [-4, 3] is refused, while [-3, 3] is kept because it misses -3.5.
        if (d <= *smallest && e >= *largest)
            continue;
        out = makeIntervalList(d, e);
        return;
    }
    m_restartRequested = true;
}
