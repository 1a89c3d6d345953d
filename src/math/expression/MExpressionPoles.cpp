// Poles and holes found numerically: where a function of one variable runs
// off to infinity, or has no value but tends to one, whether or not the
// solver can write the place. The graphs end their pieces at the poles,
// mark the vertical asymptotes the solver missed and circle the holes.

#include "math/expression/MExpression.h"
#include "math/expression/MExpressionShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace {

// However fine the spacing, a part is read at most this many times.
constexpr double kMaxReadings = 100000.0;
// The searches for a sign change and for the edge of a part's domain stop
// when their bracket is this many units of the last place wide.
constexpr double kRoundoff = std::numeric_limits<double>::epsilon();
constexpr double kRootUlps = 2.0;
// A local minimum of a denominator's size this small beside its neighbours
// is a zero it touches without changing sign.
constexpr double kTouchFraction = 1e-9;
// The search for the turn of a part between two readings narrows its
// bracket this many times.
constexpr int kTurnIterations = 100;
// The stretch between a reading and a sign change of the part is read
// again at this many places for a zero it touches.
constexpr int kTouchRereadings = 16;
// The function's size is probed at these fractions of the scan step from a
// candidate, on each side; a pole's side grows toward it, and the nearest
// probe must be this many times the farthest. The nearest probe stays far
// above the error of a touching zero's position (about 1e-8 of it).
constexpr double kProbeFar = 0.5;
constexpr double kProbeMiddle = 1.0 / 256;
constexpr double kProbeNear = 1.0 / 65536;
constexpr double kGrowthFactor = 8.0;
// The size must still grow between the two nearer probes: a bounded
// function whose farthest probe lies by its zero (x/4 + 1 beside
// x = -sqrt(14), where a sign-like quotient steps) grows no more there.
constexpr double kNearGrowthFactor = 2.0;
// Beside a zero of a logarithm's argument the size grows by about the same
// amount from probe to probe (ln 256 times the logarithm's factor) however
// near the probes come, where a bounded function's steps shrink as a power
// of the distance: x^(1/9) shrinks them by 256^(-1/9), about 0.54, per
// probe, x by 1/256. The step nearer the place must be at least this
// fraction of the one before it.
constexpr double kLogarithmicSteadiness = 0.75;
// Beside a pole of a power x^(-p) the step grows 256^p times from probe to
// probe (about 1.85 for p = 1/9); a bounded function's shrinks.
constexpr double kPowerStepGrowth = 1.5;
// Beside a zero of high order a divisor is nearer 0 than a quotient is
// taken of for a while (x^5 within 0.0025 of 0): where the nearer probes
// have no value, the nearest moves out to where the values begin, found
// in this many halvings, and the middle one to halfway between it and the
// farthest on a scale of ratios. The farthest must lie at least this many
// times as far as the nearest.
constexpr int kGapHalvings = 60;
constexpr double kGapProbeRatio = 4.0;
// Beside a zero of a divisor that is no pole, the function is read at
// these fractions of the scan step on each side: it tends to one value when
// each side's readings settle (the last step is at most this fraction of
// the one before it, give or take a rounding of the value) and the two
// sides' nearest readings agree.
constexpr double kSettlingOffsets[] = {1.0 / 64, 1.0 / 4096, 1.0 / 262144};
constexpr double kSettlingRatio = 0.1;
constexpr double kSettlingRounding = 1e-9;
constexpr double kSettlingGap = 1e-3;
// A limit is extrapolated from the means of the values at h, h/2 and h/4
// either side: each mean is the limit plus even powers of h, which two
// rounds of Richardson's extrapolation take away. h is small beside the
// distance to any other break, yet large enough that the values beside a
// hole, read as written, keep nearly all their digits: the numerator and
// the divisor of (x - 0.7)/(x^2 - 0.49) are both near 0 there. Far from 0,
// h stays this many units of the last place of the place itself.
constexpr double kLimitOffset = 1.0 / 4096;
constexpr double kLimitOffsetUlps = 1048576.0;
// The extrapolated limit may differ from the mean of the nearest values by
// at most this fraction of its size (at least 1): more, and the values are
// not those of one smooth function on each side.
constexpr double kLimitAgreement = 1e-4;
// A linear part is read this many readings either side of the pair its
// zero falls between, as written down.
constexpr int64_t kLinearMargin = 2;
// Candidates closer than this fraction of the scan step are one pole (or
// one hole): the zeros of two parts at one place, found a few roundings
// apart.
constexpr double kSamePoleFraction = 1e-6;

// The golden section of an interval.
const double kGoldenSection = (std::sqrt(5.0) - 1.0) / 2.0;

// The limit at `at` of the function `valueAt` reads, from the values at
// `reach`, half and a quarter of it on each side (see kLimitOffset).
template <class ValueAt>
bool extrapolatedLimit(const ValueAt& valueAt, double at, double reach, double& limit)
{
    double h = std::max(reach, kLimitOffsetUlps * kRoundoff * std::abs(at));
    std::array<double, 3> lefts{};
    std::array<double, 3> rights{};
    std::array<double, 3> means{};
    for (size_t i = 0; i < means.size(); ++i) {
        if (!valueAt(at - h, lefts[i]) || !valueAt(at + h, rights[i]) || !std::isfinite(lefts[i])
            || !std::isfinite(rights[i]))
            return false;
        means[i] = (lefts[i] + rights[i]) / 2;
        h /= 2;
    }
    // Each halving takes away the next even power of h.
    const double firstPair = (4 * means[1] - means[0]) / 3;
    const double secondPair = (4 * means[2] - means[1]) / 3;
    const double extrapolated = (16 * secondPair - firstPair) / 15;
    // The mean of a step's two sides settles too: each side, carried on
    // to the place along its own slope, must come to the same value.
    const double tolerance = kLimitAgreement * std::max(1.0, std::abs(extrapolated));
    const double leftEnd = 2 * lefts[2] - lefts[1];
    const double rightEnd = 2 * rights[2] - rights[1];
    if (!std::isfinite(extrapolated) || std::abs(extrapolated - means[2]) > tolerance
        || std::abs(leftEnd - rightEnd) > tolerance)
        return false;
    limit = extrapolated;
    return true;
}

// The parts of a function of `variable` whose zeros (or, for tan, sec, csc
// and cot, whose own sign changes through infinity) may be its poles; a
// term with the variable to a negative power is unbounded only at 0. Where
// a part's own values end, the function may run off to infinity too: the
// divisor sqrt(4 - x^2) ends at ±2, tan(asin x) at ±1. A divisor or base
// may touch 0 without changing sign; a trigonometric function passes
// through infinity with a change of sign, and of a linear argument its
// poles are written down without reading it at all.
// A logarithm's argument may touch 0 as well (ln|x|, ln((x - 1)^2)); there
// the function falls off to minus infinity, and only slowly.
enum class PartRole
{
    // A divisor, or the base of a negative power: where it is 0 the
    // function has a pole or a hole.
    Divisor,
    // The base of a power that is neither whole nor negative, or any
    // other part read for its poles alone.
    Base,
    // A tan, sec, csc or cot: it passes through infinity with a change of
    // sign and never touches.
    Trig,
    // The argument of a logarithm.
    LogArgument,
};

struct Watched
{
    struct Part
    {
        const MExpression* node;
        PartRole role;
        // The logarithm whose argument the part is, or within whose
        // argument it lies: beside the part's zero the function then grows
        // as a logarithm does, by steady steps.
        const MExpression* logarithm = nullptr;
    };
    std::vector<Part> parts;
    std::vector<Part> linearTrig;
    // Divisors, bases and logarithms' arguments of the form a·x + b.
    std::vector<Part> linear;
    bool zero = false;

    // Among the parts read at every step, or among the linear ones.
    void add(const Part& part, char variable);
};

// Whether the node is a·x + b in the variable.
bool isLinearIn(const MExpression& node, char variable)
{
    if (!node.dependsOnVariable(variable))
        return true;
    switch (node.kind()) {
    case ExpressionTerm: {
        int degree = 0;
        for (const MVariablePower& entry : node.term().variables().entries()) {
            if (entry.isBare(variable)) {
                if (entry.exponent() < 0)
                    return false;
                degree += entry.exponent();
            }
        }
        return degree == 1;
    }
    case ExpressionSum:
        return std::all_of(node.childArray().begin(), node.childArray().end(),
                           [variable](const MExpression* child) { return isLinearIn(*child, variable); });
    case ExpressionProduct: {
        int varying = 0;
        for (const MExpression* child : node.childArray()) {
            if (child->dependsOnVariable(variable) && (++varying > 1 || !isLinearIn(*child, variable)))
                return false;
        }
        return true;
    }
    case ExpressionQuotient:
        return isQuotientNode(node) && !node.child(kDenominator)->dependsOnVariable(variable)
            && isLinearIn(*node.child(0), variable);
    default:
        return false;
    }
}

void Watched::add(const Part& part, char variable)
{
    (isLinearIn(*part.node, variable) ? linear : parts).push_back(part);
}

void collectWatched(const MExpression& node, char variable, Watched& watched, const MExpression* logarithm = nullptr)
{
    switch (node.kind()) {
    case ExpressionTerm:
        if (hasNegativeLetterPower(node) && node.dependsOnVariable(variable))
            watched.zero = true;
        break;
    case ExpressionQuotient:
        if (isQuotientNode(node) && node.child(kDenominator)->dependsOnVariable(variable))
            watched.add({node.child(kDenominator), PartRole::Divisor, logarithm}, variable);
        break;
    case ExpressionPower:
        if (isPowerNode(node) && !isWholePositiveExponent(*node.child(kExponent))
            && node.child(kBase)->dependsOnVariable(variable)) {
            double exponent = 0.0;
            const bool negative = node.child(kExponent)->evaluate(&exponent) && exponent < 0.0;
            watched.add({node.child(kBase), negative ? PartRole::Divisor : PartRole::Base, logarithm}, variable);
        }
        break;
    case ExpressionLog:
        if (node.childCount() == 2 && node.child(1)->dependsOnVariable(variable)) {
            watched.add({node.child(1), PartRole::LogArgument, &node}, variable);
            collectWatched(*node.child(0), variable, watched, logarithm);
            collectWatched(*node.child(1), variable, watched, &node);
            return;
        }
        break;
    case ExpressionTan:
    case ExpressionSec:
    case ExpressionCsc:
    case ExpressionCot:
        if (!node.dependsOnVariable(variable))
            break;
        if (node.childCount() == 1 && isLinearIn(*node.child(0), variable))
            watched.linearTrig.push_back({&node, PartRole::Trig, logarithm});
        else
            watched.parts.push_back({&node, PartRole::Trig, logarithm});
        break;
    default:
        break;
    }
    for (const MExpression* child : node.childArray())
        collectWatched(*child, variable, watched, logarithm);
}

bool holds(const MExpression& node, const MExpression& part)
{
    return &node == &part || std::any_of(node.childArray().begin(), node.childArray().end(),
                                         [&part](const MExpression* child) { return holds(*child, part); });
}

// The value at `at` of `node` with the logarithm `log` taken where its
// argument is 0: minus infinity to a base above 1, carried through sums,
// products, quotients, powers and absolute values as the doubles carry an
// infinity (1/ln|x| is 0 there). False where that is no number, or where
// a node on the way to the logarithm is of another kind.
bool valueAtLogarithmsZero(const MExpression& node, const MExpression& log, int variable, double at, double& result)
{
    if (&node == &log) {
        double base = 0.0;
        if (!log.child(0)->evaluate(&base, variable, at) || !(base > 0.0) || base == 1.0)
            return false;
        result = base > 1.0 ? -HUGE_VAL : HUGE_VAL;
        return true;
    }
    if (!holds(node, log))
        return node.evaluate(&result, variable, at) && std::isfinite(result);
    std::vector<double> operands;
    for (const MExpression* child : node.childArray()) {
        double v = 0.0;
        if (!valueAtLogarithmsZero(*child, log, variable, at, v))
            return false;
        operands.push_back(v);
    }
    switch (node.kind()) {
    case ExpressionSum:
        result = 0.0;
        for (double v : operands)
            result += v;
        break;
    case ExpressionProduct:
        // A factor that is 0 at the place, as a power of its distance
        // (x, sin x), outweighs any power of the logarithm: x·ln|x| is 0.
        if (std::ranges::any_of(operands, [](double v) { return v == 0.0; })) {
            result = 0.0;
            break;
        }
        result = 1.0;
        for (double v : operands)
            result *= v;
        break;
    case ExpressionQuotient:
        if (!isQuotientNode(node) || operands[kDenominator] == 0.0)
            return false;
        result = operands[0] / operands[kDenominator];
        break;
    case ExpressionPower:
        if (!isPowerNode(node) || !(operands[kBase] > 0.0 || std::isinf(operands[kBase])))
            return false;
        result = std::pow(operands[kBase], operands[kExponent]);
        break;
    case ExpressionAbs:
        if (operands.size() != 1)
            return false;
        result = std::abs(operands[0]);
        break;
    default:
        return false;
    }
    return !std::isnan(result);
}

class PoleScan
{
public:
    PoleScan(const MExpression& function, int variable, double lo, double hi, double step)
        : m_expression(function), m_function(function, variable), m_variable(variable), m_lo(lo), m_hi(hi),
          m_step(step)
    {
    }

    // Sign changes, touching zeros and domain ends of one watched part
    // between its readings, the first reading included; each place where
    // the function grows is kept, and each zero of a divisor beside which
    // it tends to one value.
    void scan(const Watched::Part& part) { scanReadings(part, 0, readingCount()); }

    // A part a·x + b crosses 0 once, at a place written down from it, and
    // nowhere touches it: only the readings beside that place are read, and
    // they find the pole the readings of every step would find there.
    void scanLinear(const Watched::Part& part)
    {
        const MExpression::PointEvaluator value(*part.node, m_variable);
        double b = 0.0;
        double atOne = 0.0;
        if (!value(0.0, b) || !value(1.0, atOne) || !(atOne != b)) {
            scan(part);
            return;
        }
        const double zero = -b / (atOne - b);
        const int64_t count = readingCount();
        if (!std::isfinite(zero) || zero < m_lo - m_step || zero > m_hi + m_step)
            return;
        // A few readings more on each side of the one before the place
        // make up for the rounding of a and b.
        const auto nearest = int64_t(std::floor((zero - m_lo) / m_step));
        const int64_t first = std::clamp<int64_t>(nearest - kLinearMargin, 0, count);
        const int64_t last = std::clamp<int64_t>(nearest + 1 + kLinearMargin, 0, count);
        // Where the readings there do not bracket the place after all, every
        // step is read.
        double atFirst = 0.0;
        double atLast = 0.0;
        if (!value(readingAt(first), atFirst) || !value(readingAt(last), atLast)
            || ((atFirst < 0.0) == (atLast < 0.0) && atFirst != 0.0 && atLast != 0.0
                && m_lo <= zero && zero <= m_hi)) {
            scan(part);
            return;
        }
        scanReadings(part, first, last);
    }

    // Where a tan, sec, csc or cot of a·x + b has no value: where the
    // argument is an odd multiple of a quarter turn (tan, sec) or a
    // multiple of a half turn (csc, cot), in the node's angle unit. Far
    // more of them than readings are read as any other part is.
    void placeTrigPoles(const Watched::Part& part)
    {
        const MExpression& node = *part.node;
        m_role = PartRole::Trig;
        m_logarithm = part.logarithm;
        const MExpression::PointEvaluator argument(*node.child(0), m_variable);
        double b = 0.0;
        double atOne = 0.0;
        double atLo = 0.0;
        double atHi = 0.0;
        if (!argument(0.0, b) || !argument(1.0, atOne) || !argument(m_lo, atLo) || !argument(m_hi, atHi))
            return;
        const double a = atOne - b;
        const double halfTurn = node.angleUnit() == AngleDegrees ? 180.0 : std::numbers::pi;
        const double offset = node.kind() == ExpressionTan || node.kind() == ExpressionSec ? halfTurn / 2 : 0.0;
        const double first = std::ceil((std::min(atLo, atHi) - offset) / halfTurn);
        const double last = std::floor((std::max(atLo, atHi) - offset) / halfTurn);
        if (!(a != 0.0) || !std::isfinite(first) || !std::isfinite(last)
            || last - first > (m_hi - m_lo) / m_step) {
            scan(part);
            return;
        }
        for (double k = first; k <= last; ++k)
            consider((offset + k * halfTurn - b) / a, false);
    }

    // A term with the variable to a negative power is unbounded at 0.
    void considerZero()
    {
        m_role = PartRole::Base;
        m_logarithm = nullptr;
        consider(0.0, false);
    }

    // A place where the part being read is 0 (`zero`), passes through
    // infinity or ends: a pole where the function grows toward it, a hole
    // where a divisor or a logarithm's argument is 0 and the function
    // tends to one value.
    void consider(double at, bool zero)
    {
        if (!(m_lo <= at && at <= m_hi))
            return;
        double limit = 0.0;
        if (growsToward(at))
            m_found.push_back(at);
        else if (zero && m_role == PartRole::Divisor && tendsToOneValue(at, limit))
            m_holes.emplace_back(at, limit);
        else if (zero && m_role == PartRole::LogArgument) {
            // The turn of |x| is found a rounding from 0, where x·ln|x|
            // is 0 and the hole's place is read.
            double v = 0.0;
            const double place = std::abs(at) <= kRootUlps * kRoundoff * m_step
                                      && m_part->evaluate(&v, m_variable, 0.0) && v == 0.0
                                   ? 0.0
                                   : at;
            if (approachesLimitOfLogarithm(place, limit) || tendsToOneValue(place, limit))
                m_holes.emplace_back(place, limit);
        }
    }

    MExpression::NumericBreaks breaks()
    {
        std::sort(m_found.begin(), m_found.end());
        MExpression::NumericBreaks breaks;
        for (double at : m_found) {
            if (breaks.poles.empty() || at - breaks.poles.back() > kSamePoleFraction * m_step)
                breaks.poles.push_back(at);
        }
        // A hole that another part found to be a pole is a pole.
        std::sort(m_holes.begin(), m_holes.end(), [](const MPoint& p, const MPoint& q) { return p.x < q.x; });
        const auto nearAPole = [&](double at) {
            const auto next = std::lower_bound(breaks.poles.begin(), breaks.poles.end(), at);
            return (next != breaks.poles.end() && *next - at <= kSamePoleFraction * m_step)
                || (next != breaks.poles.begin() && at - *(next - 1) <= kSamePoleFraction * m_step);
        };
        for (const MPoint& hole : m_holes) {
            if (!nearAPole(hole.x)
                && (breaks.holes.empty() || hole.x - breaks.holes.back().x > kSamePoleFraction * m_step))
                breaks.holes.push_back(hole);
        }
        return breaks;
    }

private:
    struct Reading
    {
        double at = 0.0;
        double value = 0.0;
        bool defined = false;
    };

    int64_t readingCount() const { return int64_t(std::ceil((m_hi - m_lo) / m_step)); }
    double readingAt(int64_t i) const { return i == readingCount() ? m_hi : m_lo + double(i) * m_step; }

    // Sign changes, touching zeros and domain ends of one watched part
    // between the readings `first` to `last` of the whole scan.
    void scanReadings(const Watched::Part& part, int64_t first, int64_t last)
    {
        const MExpression::PointEvaluator value(*part.node, m_variable);
        m_role = part.role;
        m_logarithm = part.logarithm;
        m_part = part.node;
        Reading older;
        Reading previous;
        for (int64_t i = first; i <= last; ++i) {
            Reading here{readingAt(i), 0.0, false};
            here.defined = value(here.at, here.value);
            if (here.defined && here.value == 0.0)
                consider(here.at, true);
            else if (i == 1 || i == readingCount())
                considerZeroAtTheEnd(i == 1 ? previous : here, i == 1 ? here : previous);
            if (i > first)
                considerBetween(value, older, previous, here);
            older = previous;
            previous = here;
        }
    }

    // A part a rounding from 0 at the range's end, beside a reading of the
    // same sign (1/((x + 3)(x^2 - 3.2)) written out, on a window from -3):
    // no sign change or turn between readings shows that zero.
    void considerZeroAtTheEnd(const Reading& end, const Reading& beside)
    {
        if (end.defined && beside.defined && end.value != 0.0 && (end.value < 0.0) == (beside.value < 0.0)
            && std::abs(end.value) <= kTouchFraction * std::abs(beside.value))
            consider(end.at, true);
    }

    // What lies between the last two readings: the part changes sign, its
    // values end or begin, or it turns toward 0 and back (the middle one of
    // three readings is the least in size).
    void considerBetween(const MExpression::PointEvaluator& value, const Reading& older, const Reading& last,
                         const Reading& here)
    {
        if (last.defined != here.defined) {
            consider(domainEnd(value, last, here), false);
        } else if (!here.defined) {
            return;
        } else if ((last.value < 0.0) != (here.value < 0.0) && last.value != 0.0 && here.value != 0.0) {
            const double crossing = considerSignChange(value, last, here);
            if (m_role != PartRole::Trig) {
                considerTouchesBetween(value, last.at, crossing);
                considerTouchesBetween(value, crossing, here.at);
            }
        } else if (m_role != PartRole::Trig && turnsTowardZero(older, last, here)) {
            considerTurn(value, older, here);
        }
    }

    // Three readings of one sign, the middle one the least in size.
    static bool turnsTowardZero(const Reading& older, const Reading& last, const Reading& here)
    {
        return older.defined && last.defined && here.defined && (older.value < 0.0) == (last.value < 0.0)
            && (last.value < 0.0) == (here.value < 0.0) && std::abs(last.value) < std::abs(older.value)
            && std::abs(last.value) <= std::abs(here.value);
    }

    // A sign change between two readings: through 0 where the part is
    // no larger there than at the readings, else through infinity (the
    // divisor 1/(x - 1) - 2 changes sign at 1 without being 0).
    double considerSignChange(const MExpression::PointEvaluator& value, const Reading& left, const Reading& right)
    {
        const double at = signChange(value, left.at, right.at, left.value < 0.0);
        double v = 0.0;
        consider(at, value(at, v) && std::abs(v) <= std::max(std::abs(left.value), std::abs(right.value)));
        return at;
    }

    // Beside a sign change the part may also touch 0 between the same two
    // readings: (x + 3)^2 (x^2 - 8) touches it at -3 and crosses it at
    // -sqrt(8), a sixth of a reading's step apart. The stretch from a
    // reading to the crossing is read again more finely for a turn toward 0.
    void considerTouchesBetween(const MExpression::PointEvaluator& value, double from, double to)
    {
        Reading older;
        Reading last;
        for (int i = 0; i < kTouchRereadings; ++i) {
            Reading here{from + (to - from) * i / kTouchRereadings, 0.0, false};
            here.defined = value(here.at, here.value);
            // Until three are taken, the readings not yet taken are undefined.
            if (turnsTowardZero(older, last, here))
                considerTurn(value, older, here);
            older = last;
            last = here;
        }
    }

    // The bracket of a search is narrow enough: a few units of the last
    // place (of the step, near 0).
    bool narrow(double low, double high) const
    {
        return high - low <= kRootUlps * kRoundoff * std::max({std::abs(low), std::abs(high), m_step});
    }

    // Where the sign changes between two readings, halved down to a few
    // units of the last place. Whatever form a function is written in, its
    // poles then lie where its figure's points compare equal: a set tells
    // two choices apart by their figures.
    double signChange(const MExpression::PointEvaluator& value, double low, double high, bool lowNegative) const
    {
        while (!narrow(low, high)) {
            const double middle = low + (high - low) / 2;
            double v = 0.0;
            if (!value(middle, v))
                return middle;
            if ((v < 0.0) == lowNegative)
                low = middle;
            else
                high = middle;
        }
        return low + (high - low) / 2;
    }

    // Where the part's values end (or begin) between two readings, one
    // with a value and one without, halved down as a sign change is: the
    // last place it has a value.
    double domainEnd(const MExpression::PointEvaluator& value, const Reading& a, const Reading& b) const
    {
        double inside = a.defined ? a.at : b.at;
        double outside = a.defined ? b.at : a.at;
        while (!narrow(std::min(inside, outside), std::max(inside, outside))) {
            const double middle = inside + (outside - inside) / 2;
            double v = 0.0;
            if (value(middle, v))
                inside = middle;
            else
                outside = middle;
        }
        return inside;
    }

    // Between two readings of one sign the part turns toward 0 and back:
    // it touches 0 there, crosses it twice (two poles closer than the
    // readings), or stays clear of it. A golden-section search finds the
    // turn; the crossings either side of it are halved down.
    void considerTurn(const MExpression::PointEvaluator& value, const Reading& left, const Reading& right)
    {
        const double sign = left.value < 0.0 ? -1.0 : 1.0;
        double a = left.at;
        double b = right.at;
        // The least size within the bracket, below both readings: where
        // none lies below them (a divisor falling to a level tail, as
        // 1 + e^(-40(x + 1.57)) does to 1), the part does not turn.
        double least = std::min(std::abs(left.value), std::abs(right.value));
        double leastAt = std::numeric_limits<double>::quiet_NaN();
        for (int i = 0; i < kTurnIterations && a < b; ++i) {
            const double c = b - kGoldenSection * (b - a);
            const double d = a + kGoldenSection * (b - a);
            double vc = 0.0;
            double vd = 0.0;
            if (!value(c, vc) || !value(d, vd))
                return;
            if (sign * vc < sign * vd)
                b = d;
            else
                a = c;
            for (const auto& [at, v] : {std::pair{c, vc}, std::pair{d, vd}}) {
                if (sign * v < least) {
                    least = sign * v;
                    leastAt = at;
                }
            }
            if (least < 0.0)
                break;
        }
        if (std::isnan(leastAt))
            return;
        if (least < 0.0) {
            const Reading turn{leastAt, sign * least, true};
            considerSignChange(value, left, turn);
            considerSignChange(value, turn, right);
        } else if (least <= kTouchFraction * std::max(std::abs(left.value), std::abs(right.value))) {
            consider(leastAt, true);
        }
    }

    // Whether the function's size grows toward `at` from one side at least:
    // a zero of a denominator that the numerator shares is a hole. A size
    // that runs past the doubles, as e^(1/x) does beside 0, grows too; so
    // does one that rises by steady steps beside a zero of a logarithm's
    // argument, while x·ln|x| falls to 0 there.
    bool growsToward(double at) const
    {
        for (double side : {-1.0, 1.0}) {
            double far = 0.0;
            double middle = 0.0;
            double near = 0.0;
            if (growsAcrossDivisorGap(at, side))
                return true;
            if (m_function.extendedValue(at + side * kProbeFar * m_step, far)
                && m_function.extendedValue(at + side * kProbeMiddle * m_step, middle)
                && m_function.extendedValue(at + side * kProbeNear * m_step, near)) {
                // A logarithm's steps are read with their signs: added to a
                // constant, its size may fall before it grows.
                // So are a power's: -(x - 5.9)^(-1/3) + 20 falls from 16.6
                // to 2.6 before its size grows.
                const double nearStep = near - middle;
                const double farStep = middle - far;
                // Within a logarithm's argument a divisor's zero is a pole of
                // the logarithm too: ln|1/(x - 2)| climbs by steady steps.
                const double growth = m_role == PartRole::LogArgument || m_logarithm != nullptr
                                        ? kLogarithmicSteadiness
                                        : kPowerStepGrowth;
                if (std::isfinite(nearStep) && farStep != 0.0 && (nearStep > 0.0) == (farStep > 0.0)
                    && std::abs(nearStep) >= growth * std::abs(farStep))
                    return true;
                far = std::abs(far);
                middle = std::abs(middle);
                near = std::abs(near);
                if (std::isinf(near) ? far <= middle
                                     : far < middle && near > kNearGrowthFactor * middle
                                           && near > kGrowthFactor * far)
                    return true;
            }
        }
        return false;
    }

    // Whether the function, beside a zero of the argument of the logarithm
    // being read, tends to the value it takes with the logarithm at minus
    // infinity: 1/ln|x| does at 0, too slowly for the readings beside it to
    // settle. Each side's readings must come ever nearer that value.
    bool approachesLimitOfLogarithm(double at, double& limit) const
    {
        double value = 0.0;
        if (m_logarithm == nullptr
            || !valueAtLogarithmsZero(m_expression, *m_logarithm, m_variable, at, value) || !std::isfinite(value))
            return false;
        for (double direction : {-1.0, 1.0}) {
            double before = HUGE_VAL;
            for (double offset : kSettlingOffsets) {
                double v = 0.0;
                if (!m_function(at + direction * offset * m_step, v) || !(std::abs(v - value) < before))
                    return false;
                before = std::abs(v - value);
            }
        }
        // Plus zero, not minus zero.
        limit = value + 0.0;
        return true;
    }

    // Whether the function's size grows toward `at` on one side where the
    // nearest probe has no value for a divisor's size (see kGapHalvings):
    // the sizes alone are read, as a rounding's steps carry no sign.
    bool growsAcrossDivisorGap(double at, double side) const
    {
        double far = 0.0;
        double near = 0.0;
        const double farReach = kProbeFar * m_step;
        if (m_role != PartRole::Divisor || m_function.extendedValue(at + side * kProbeNear * m_step, near)
            || !m_function.extendedValue(at + side * farReach, far))
            return false;
        double inside = kProbeNear * m_step;
        double outside = farReach;
        for (int i = 0; i < kGapHalvings && outside > inside * (1 + 4 * kRoundoff); ++i) {
            const double middle = std::sqrt(inside * outside);
            double v = 0.0;
            (m_function.extendedValue(at + side * middle, v) ? outside : inside) = middle;
        }
        double middle = 0.0;
        const double middleReach = std::sqrt(outside * farReach);
        if (farReach < kGapProbeRatio * outside || !m_function.extendedValue(at + side * outside, near)
            || !m_function.extendedValue(at + side * middleReach, middle))
            return false;
        far = std::abs(far);
        middle = std::abs(middle);
        near = std::abs(near);
        return far < middle && near > kNearGrowthFactor * middle && near > kGrowthFactor * far;
    }

    // Whether the function tends to one finite value from both sides of
    // `at`, and which: the readings settle on each side and meet.
    bool tendsToOneValue(double at, double& limit) const
    {
        std::array<double, 2> nearest{};
        for (size_t side = 0; side < nearest.size(); ++side) {
            const double direction = side == 0 ? -1.0 : 1.0;
            std::array<double, std::size(kSettlingOffsets)> values{};
            for (size_t i = 0; i < values.size(); ++i) {
                if (!m_function(at + direction * kSettlingOffsets[i] * m_step, values[i])
                    || !std::isfinite(values[i]))
                    return false;
            }
            const double rounding = kSettlingRounding * std::max(1.0, std::abs(values[2]));
            if (std::abs(values[2] - values[1]) > kSettlingRatio * std::abs(values[1] - values[0]) + rounding)
                return false;
            nearest[side] = values[2];
        }
        if (std::abs(nearest[0] - nearest[1]) > kSettlingGap * std::max(1.0, std::abs(nearest[0])))
            return false;
        const auto valueAt = [this](double t, double& v) { return m_function(t, v); };
        if (!extrapolatedLimit(valueAt, at, std::min(kLimitOffset, kSettlingOffsets[0] * m_step), limit))
            limit = (nearest[0] + nearest[1]) / 2;
        return true;
    }

    const MExpression& m_expression;
    MExpression::PointEvaluator m_function;
    int m_variable;
    double m_lo;
    double m_hi;
    double m_step;
    // What the part being read is to the function, and the logarithm it
    // lies within, if any.
    PartRole m_role = PartRole::Divisor;
    const MExpression* m_logarithm = nullptr;
    const MExpression* m_part = nullptr;
    std::vector<double> m_found;
    std::vector<MPoint> m_holes;
};

} // namespace

MExpression::NumericBreaks MExpression::numericBreaks(double lo, double hi, char code, double spacing) const
{
    if (!(lo < hi) || !(spacing > 0.0) || !std::isfinite(lo) || !std::isfinite(hi))
        return {};
    Watched watched;
    collectWatched(*this, code, watched);
    if (watched.parts.empty() && watched.linear.empty() && watched.linearTrig.empty() && !watched.zero)
        return {};
    PoleScan scan(*this, uint8_t(code), lo, hi, std::max(spacing, (hi - lo) / kMaxReadings));
    if (watched.zero)
        scan.considerZero();
    for (const Watched::Part& part : watched.linearTrig)
        scan.placeTrigPoles(part);
    for (const Watched::Part& part : watched.linear)
        scan.scanLinear(part);
    for (const Watched::Part& part : watched.parts)
        scan.scan(part);
    return scan.breaks();
}

std::vector<double> MExpression::numericPoles(double lo, double hi, char code, double spacing) const
{
    return numericBreaks(lo, hi, code, spacing).poles;
}

bool MExpression::twoSidedLimit(double at, int variable, double& limit) const
{
    const PointEvaluator function(*this, variable);
    const auto valueAt = [&function](double t, double& v) { return function(t, v); };
    return std::isfinite(at) && extrapolatedLimit(valueAt, at, kLimitOffset, limit);
}
