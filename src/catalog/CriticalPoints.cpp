/*
 * Finds where a function can turn and what it does between those points, from the function and its
 * derivative. criticalNumbers splits the real critical numbers into zeros, holes and asymptotes
 * and also merges them in order; the collectors, the extremum tests and the intervals of
 * monotonicity then look a small step to either side of such a number. The extremum tests compare
 * doubles from Sampler but list the exact value. The overloads that take CriticalNumbers let a
 * caller solve the derivative once and use the result several times. motionSignature stands apart
 * and reduces a function to one int.
 */
#include "catalog/CriticalPoints.h"

#include "catalog/CalculusBuilderSupport.h"

#include "catalog/RationalForms.h"
#include "math/display/MMathList.h"
#include "math/display/MOrderedPair.h"
#include "math/display/MSolutionSet.h"
#include "math/values/MMathObject.h"

#include <climits>
#include <cmath>
#include <optional>

using namespace CalculusBuilderSupport;

namespace {

// Where the derivative's sign is read beside a critical number.
constexpr double kSignOffset = 0.1;
// Where f is compared with its value at a critical point: near and far.
constexpr double kNearOffset = 0.1;
constexpr double kFarOffset = 20.0;
// Where the intervals of monotonicity sample f and its derivative.
constexpr double kIntervalOffset = 0.11;
// e in the interval samples, so that their signs come out as numbers.
constexpr double kEValue = 2.7183;
// The motion signature's time and its value where f has none there.
constexpr int kMotionTime = 2;
constexpr double kMotionNoValue = -999.0;
constexpr int kMotionFactor = 11;

// f tidied once and sampled at doubles.
class Sampler
{
public:
    explicit Sampler(const MExpression& f) : m_function(f), m_variable(f.soleVariable())
    {
        m_function.tidy();
    }
    // A failed evaluation and a result such as infinity or NaN both come back as nullopt, so
    // callers never compare with one of them.
    std::optional<double> at(double x) const
    {
        double value = 0.0;
        if (!m_function.evaluateAtValue(x, value, m_variable) || !std::isfinite(value))
            return std::nullopt;
        return value;
    }

private:
    MExpression m_function;
    char m_variable;
};

void appendPair(MMathList& list, const MExpression& first, const MExpression& second)
{
    list.append(MMathObject(MOrderedPair(first, second)));
}

bool listAll(const MSolutionSet& set)
{
    return set.kind() == MSolutionSet::FiniteList;
}

void addAll(MSolutionSet& target, const MSolutionSet& source)
{
    MExpression value;
    for (int i = 0; i < source.count(); ++i) {
        if (source.solutionAt(i, value))
            target.addSolution(value, 1);
    }
}

MExpression substitutedAt(const MExpression& f, const MExpression& point)
{
    MExpression value;
    f.substituteSoleVariable(value, point);
    value.simplify(MExpression::CommandSimplify);
    return value;
}

bool unusable(const MExpression& value)
{
    return !value.isWellFormed() || value.hasImaginary();
}

// The sign of a sample: +1, -1 or 0 when it is neither a positive nor a
// negative constant.
int sampleSign(const MExpression& value)
{
    if (value.isPositiveConstant())
        return 1;
    return value.isNegativeConstant() ? -1 : 0;
}

} // namespace

bool criticalNumbers(const MExpression& derivative, MSolutionSet& all, MSolutionSet& zeros, MSolutionSet& holes,
                     MSolutionSet& asymptotes)
{
    // On false the sets may be partly filled, so they count only after true.
    all.clear();
    zeros.clear();
    holes.clear();
    asymptotes.clear();
    MExpression work(derivative);
    work.simplify(MExpression::CommandPositiveExponents);
    if (!work.isValid())
        return false;
    // e and pi do not count as variables, so a slope of 2e takes this branch and succeeds with
    // four empty sets, while a slope of 0 fails.
    if (work.variableCount(kSkipE, kSkipPi) == 0) {
        // A constant slope: no critical number unless it is 0 everywhere.
        const std::optional<double> slope = numericValue(work);
        return slope && *slope != 0.0;
    }
    if (!work.solveForZero(zeros, nullptr) || !listAll(zeros))
        return false;
    if (!work.discontinuities(holes, asymptotes, nullptr) || !listAll(holes) || !listAll(asymptotes))
        return false;
    // Each set loses its non-real members before it is merged. For (x² - 4)/(x - 1)² the zeros are
    // -2 and 2 and the asymptote is 1, so all ends as -2, 1, 2; monotonicIntervals depends on that
    // order.
    for (MSolutionSet* set : {&zeros, &holes, &asymptotes}) {
        set->removeNonReal();
        set->sort();
        addAll(all, *set);
    }
    all.sort();
    return true;
}

bool criticalNumbers(const MExpression& derivative, CriticalNumbers& out)
{
    return criticalNumbers(derivative, out.all, out.zeros, out.holes, out.asymptotes);
}

bool collectDefinedCriticalPoints(const MExpression& f, const MExpression& derivative, MSolutionSet& set)
{
    MSolutionSet all, zeros, holes, asymptotes;
    if (!criticalNumbers(derivative, all, zeros, holes, asymptotes))
        return false;
    const Sampler function(f);
    MExpression a;
    for (int i = 0; i < all.count(); ++i) {
        all.solutionAt(i, a);
        const std::optional<double> x = numericValue(a);
        // For f = 1/x the 0 at which the derivative has its asymptote is left out, because f has
        // no finite value there. The set is added to, not cleared first.
        if (x && function.at(*x))
            set.addSolution(a, 1);
    }
    return true;
}

bool collectTurningPoints(const MExpression& f, const MExpression& derivative, MSolutionSet& set, bool keepAll)
{
    CriticalNumbers numbers;
    if (!criticalNumbers(derivative, numbers))
        return false;
    collectTurningPoints(f, derivative, numbers, set, keepAll);
    return true;
}

void collectTurningPoints(const MExpression& f, const MExpression& derivative, const CriticalNumbers& numbers,
                          MSolutionSet& set, bool keepAll)
{
    const MSolutionSet& all = numbers.all;
    const Sampler function(f);
    const Sampler slope(derivative);
    MExpression a;
    for (int i = 0; i < all.count(); ++i) {
        all.solutionAt(i, a);
        const std::optional<double> x = numericValue(a);
        if (!x || !function.at(*x))
            continue;
        // x² has slopes -0.2 and 0.2 beside 0, whose product is negative, so 0 is a turning point;
        // x³ has about 0.03 on both sides and is passed over unless keepAll is set.
        const std::optional<double> before = slope.at(*x - kSignOffset);
        const std::optional<double> after = slope.at(*x + kSignOffset);
        if (keepAll || (before && after && *before * *after < 0.0))
            set.addSolution(a, 1);
    }
}

namespace {

// What the extremum tests read at a critical point: f's exact value there
// and its samples beside it and, for the tests that look farther, far out.
struct PointSamples
{
    MExpression y0;
    // f at the point itself, then 0.1 to its left and 0.1 to its right.
    double y = 0.0;
    double a = 0.0;
    double b = 0.0;
    std::optional<double> farLeft;
    std::optional<double> farRight;
};

// f has no imaginary value a quarter to either side of x0.
bool realBeside(const MExpression& g, const MExpression& x0)
{
    // The quarter is built as a quotient of integers so the substitution stays exact. For a square
    // root starting at 0 the left point -1/4 gives an imaginary value, so that end point is no
    // candidate.
    MExpression leftPoint = x0 - MExpression(1) / MExpression(4);
    MExpression rightPoint = x0 + MExpression(1) / MExpression(4);
    leftPoint.simplify(MExpression::CommandSimplify);
    rightPoint.simplify(MExpression::CommandSimplify);
    return !substitutedAt(g, leftPoint).hasImaginary() && !substitutedAt(g, rightPoint).hasImaginary();
}

// A polynomial, or a quotient of polynomials, with real coefficients has
// no imaginary value at a real point.
bool realAtRealPoints(const MExpression& g)
{
    if (g.hasImaginary())
        return false;
    if (g.isPolynomial())
        return true;
    MExpression numerator;
    MExpression denominator;
    // False here only means that it is not known, and samplePoint then tries the two points beside
    // x0.
    return g.kind() == ExpressionQuotient && g.numerator(numerator) && g.denominator(denominator) &&
           numerator.isPolynomial() && denominator.isPolynomial();
}

// None where f has no real value at x0 or a quarter to either side, or a
// near sample is missing.
std::optional<PointSamples> samplePoint(const MExpression& f, const MExpression& x0, bool far)
{
    MExpression g(f);
    g.tidy();
    PointSamples out;
    out.y0 = substitutedAt(g, x0);
    if (!out.y0.isValid() || out.y0.hasImaginary())
        return std::nullopt;
    // The critical numbers are real: a rational function is real beside
    // them, and only other functions are worked out there to see.
    if (!realAtRealPoints(g) && !realBeside(g, x0))
        return std::nullopt;
    const std::optional<double> x = numericValue(x0);
    if (!x)
        return std::nullopt;
    const Sampler sample(f);
    const std::optional<double> y = sample.at(*x);
    // All three near samples are needed and a missing one drops the point, whereas a missing far
    // sample is passed on as empty.
    const std::optional<double> a = sample.at(*x - kNearOffset);
    const std::optional<double> b = sample.at(*x + kNearOffset);
    if (!y || !a || !b)
        return std::nullopt;
    out.y = *y;
    out.a = *a;
    out.b = *b;
    if (far) {
        out.farLeft = sample.at(*x - kFarOffset);
        out.farRight = sample.at(*x + kFarOffset);
    }
    return out;
}

void appendByTest(const PointSamples& s, const MExpression& x0, MMathList& minima, MMathList& maxima, int test)
{
    // A missing far sample answers no comparison.
    const auto above = [](const std::optional<double>& u, double v) { return u && *u > v; };
    const auto below = [](const std::optional<double>& u, double v) { return u && *u < v; };

    // Both comparisons are strict, so a neighbour of equal height rules out both, and a point is
    // never peak and dip at once.
    const bool peak = s.y > s.a && s.y > s.b;
    const bool dip = s.a > s.y && s.b > s.y;
    bool isMaximum = false;
    bool isMinimum = false;
    // x³ - 3x at -1 has y = 2 and about 1.97 on both sides, so it is a peak. Far out it reads
    // -9198 and 6802: the larger one makes the maximum relative, and the absolute test fails
    // because both far samples would have to lie below 2.
    switch (test) {
    case ExtremumLocal:
        isMaximum = peak;
        isMinimum = dip;
        break;
    case ExtremumRelative:
        isMaximum = peak && (above(s.farLeft, s.y) || above(s.farRight, s.y));
        isMinimum = dip && (below(s.farLeft, s.y) || below(s.farRight, s.y));
        break;
    case ExtremumAbsolute:
        isMaximum = peak && below(s.farLeft, s.y) && below(s.farRight, s.y);
        isMinimum = dip && above(s.farLeft, s.y) && above(s.farRight, s.y);
        break;
    default:
        break;
    }
    if (isMaximum)
        appendPair(maxima, x0, s.y0);
    else if (isMinimum)
        appendPair(minima, x0, s.y0);
}

} // namespace

void classifyCriticalPoint(const MExpression& f, const MExpression& x0, MMathList& minima, MMathList& maxima,
                           int test)
{
    if (const std::optional<PointSamples> samples = samplePoint(f, x0, test != ExtremumLocal))
        appendByTest(*samples, x0, minima, maxima, test);
}

void classifyCriticalPointLocalAndAbsolute(const MExpression& f, const MExpression& x0, MMathList& localMinima,
                                           MMathList& localMaxima, MMathList& absoluteMinima,
                                           MMathList& absoluteMaxima)
{
    // One set of samples serves both tests, so the same point can be listed as local and as
    // absolute.
    const std::optional<PointSamples> samples = samplePoint(f, x0, true);
    if (!samples)
        return;
    appendByTest(*samples, x0, localMinima, localMaxima, ExtremumLocal);
    appendByTest(*samples, x0, absoluteMinima, absoluteMaxima, ExtremumAbsolute);
}

bool monotonicIntervals(const MExpression& f, const MExpression& derivative, MMathList& increasing,
                        MMathList& decreasing, double sample)
{
    CriticalNumbers numbers;
    if (!criticalNumbers(derivative, numbers))
        return false;
    monotonicIntervals(f, derivative, numbers, increasing, decreasing, sample);
    return true;
}

void monotonicIntervals(const MExpression& f, const MExpression& derivative, const CriticalNumbers& numbers,
                        MMathList& increasing, MMathList& decreasing, double sample)
{
    const MSolutionSet& all = numbers.all;
    const MSolutionSet& asymptotes = numbers.asymptotes;

    MExpression left = -infinityExpression();
    MExpression function(f);
    MExpression slope(derivative);
    const MExpression e("e");
    function.replaceAll(e, MExpression(kEValue));
    slope.replaceAll(e, MExpression(kEValue));

    MExpression rightSlope;
    MExpression rightValue;
    // Without critical numbers the sign at the caller's sample stands for the whole line, which
    // the last step lists from minus to plus infinity.
    if (all.count() == 0) {
        rightSlope = substitutedAt(slope, MExpression(sample));
        rightValue = substitutedAt(function, MExpression(sample));
    }

    MExpression h;
    for (int i = 0; i < all.count(); ++i) {
        all.solutionAt(i, h);
        const std::optional<double> at = numericValue(h);
        if (!at)
            continue;
        const MExpression before(*at - kIntervalOffset);
        const MExpression after(*at + kIntervalOffset);
        const MExpression leftSlope = substitutedAt(slope, before);
        const MExpression leftValue = substitutedAt(function, before);
        // These two outlive the loop: after the last critical number they describe the interval
        // that runs to infinity.
        rightSlope = substitutedAt(slope, after);
        rightValue = substitutedAt(function, after);

        const int leftSign = sampleSign(leftSlope);
        const int rightSign = sampleSign(rightSlope);
        // sqrt(x) is imaginary left of 0, so no interval is listed there and the next one starts
        // at 0.
        if (unusable(leftValue) && rightSign != 0) {
            // f has no value before h: nothing to list there.
            left = h;
            continue;
        }
        const bool asymptote = asymptotes.contains(h);
        // An interval is closed at h when f ends there, when the slope changes sign, or at an
        // asymptote even with equal signs: -1/x gives two increasing intervals split at 0. x³
        // passes 0 with the same sign, so left stays at minus infinity and one interval covers the
        // line.
        MMathList* target = nullptr;
        if (leftSign != 0 && unusable(rightValue))
            target = leftSign > 0 ? &increasing : &decreasing;
        else if (leftSign != 0 && rightSign != 0 && (leftSign != rightSign || asymptote))
            target = leftSign > 0 ? &increasing : &decreasing;
        if (target != nullptr) {
            appendPair(*target, left, h);
            left = h;
        }
    }

    if (rightValue.isWellFormed()) {
        const int sign = sampleSign(rightSlope);
        if (sign > 0)
            appendPair(increasing, left, infinityExpression());
        else if (sign < 0)
            appendPair(decreasing, left, infinityExpression());
    }
}

int motionSignature(const MExpression& f)
{
    MExpression atTime;
    f.substituteSoleVariable(atTime, MExpression(kMotionTime));
    if (!atTime.isWellFormed())
        return 0;
    // Stands if evaluate writes no value, and then yields -999 · 11 = -10989.
    double value = kMotionNoValue;
    atTime.evaluate(&value);
    // Truncation goes towards 0: 3.7 gives 33 and -3.7 gives -33.
    const double signature = std::trunc(value) * kMotionFactor;
    // Written as a negation so that NaN lands here too; converting NaN or a value outside the int
    // range would be undefined.
    if (!(signature > double(INT_MIN)))
        return INT_MIN;
    if (signature >= double(INT_MAX))
        return INT_MAX;
    return int(signature);
}
