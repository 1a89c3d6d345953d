// Poles found numerically: where a function of one variable runs off to
// infinity, whether or not the solver can write the place. The graphs end
// their pieces there and mark the vertical asymptotes the solver missed.

#include "math/expression/MExpression.h"
#include "math/expression/MExpressionShapes.h"

#include <algorithm>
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
// The function's size is probed at these fractions of the scan step from a
// candidate, on each side; a pole's side grows toward it, and the nearest
// probe must be this many times the farthest. The nearest probe stays far
// above the error of a touching zero's position (about 1e-8 of it).
constexpr double kProbeFar = 0.5;
constexpr double kProbeMiddle = 1.0 / 256;
constexpr double kProbeNear = 1.0 / 65536;
constexpr double kGrowthFactor = 8.0;
// Candidates closer than this fraction of the scan step are one pole: the
// zeros of two parts at one place, found a few roundings apart.
constexpr double kSamePoleFraction = 1e-6;

// The golden section of an interval.
const double kGoldenSection = (std::sqrt(5.0) - 1.0) / 2.0;

// The parts of a function of `variable` whose zeros (or, for tan, sec, csc
// and cot, whose own sign changes through infinity) may be its poles; a
// term with the variable to a negative power is unbounded only at 0. Where
// a part's own values end, the function may run off to infinity too: the
// divisor sqrt(4 - x^2) ends at ±2, tan(asin x) at ±1. A divisor or base
// may touch 0 without changing sign; a trigonometric function passes
// through infinity with a change of sign, and of a linear argument its
// poles are written down without reading it at all.
struct Watched
{
    struct Part
    {
        const MExpression* node;
        bool mayTouch;
    };
    std::vector<Part> parts;
    std::vector<const MExpression*> linearTrig;
    bool zero = false;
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

void collectWatched(const MExpression& node, char variable, Watched& watched)
{
    switch (node.kind()) {
    case ExpressionTerm:
        if (hasNegativeLetterPower(node) && node.dependsOnVariable(variable))
            watched.zero = true;
        break;
    case ExpressionQuotient:
        if (isQuotientNode(node) && node.child(kDenominator)->dependsOnVariable(variable))
            watched.parts.push_back({node.child(kDenominator), true});
        break;
    case ExpressionPower:
        if (isPowerNode(node) && !isWholePositiveExponent(*node.child(kExponent))
            && node.child(kBase)->dependsOnVariable(variable))
            watched.parts.push_back({node.child(kBase), true});
        break;
    case ExpressionTan:
    case ExpressionSec:
    case ExpressionCsc:
    case ExpressionCot:
        if (!node.dependsOnVariable(variable))
            break;
        if (node.childCount() == 1 && isLinearIn(*node.child(0), variable))
            watched.linearTrig.push_back(&node);
        else
            watched.parts.push_back({&node, false});
        break;
    default:
        break;
    }
    for (const MExpression* child : node.childArray())
        collectWatched(*child, variable, watched);
}

class PoleScan
{
public:
    PoleScan(const MExpression& function, int variable, double lo, double hi, double step)
        : m_function(function, variable), m_variable(variable), m_lo(lo), m_hi(hi), m_step(step)
    {
    }

    // Sign changes, touching zeros and domain ends of one watched part
    // between its readings, the first reading included; each place where
    // the function grows is kept.
    void scan(const Watched::Part& part)
    {
        const MExpression::PointEvaluator value(*part.node, m_variable);
        m_mayTouch = part.mayTouch;
        const auto count = int64_t(std::ceil((m_hi - m_lo) / m_step));
        Reading older;
        Reading last;
        for (int64_t i = 0; i <= count; ++i) {
            Reading here{i == count ? m_hi : m_lo + double(i) * m_step, 0.0, false};
            here.defined = value(here.at, here.value);
            if (here.defined && here.value == 0.0)
                consider(here.at);
            if (i > 0)
                considerBetween(value, older, last, here);
            older = last;
            last = here;
        }
    }

    // Where a tan, sec, csc or cot of a·x + b has no value: where the
    // argument is an odd multiple of a quarter turn (tan, sec) or a
    // multiple of a half turn (csc, cot), in the node's angle unit. Far
    // more of them than readings are read as any other part is.
    void placeTrigPoles(const MExpression& node)
    {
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
            scan({&node, false});
            return;
        }
        for (double k = first; k <= last; ++k)
            consider((offset + k * halfTurn - b) / a);
    }

    void consider(double at)
    {
        if (m_lo <= at && at <= m_hi && growsToward(at))
            m_found.push_back(at);
    }

    std::vector<double> poles()
    {
        std::sort(m_found.begin(), m_found.end());
        std::vector<double> poles;
        for (double at : m_found) {
            if (poles.empty() || at - poles.back() > kSamePoleFraction * m_step)
                poles.push_back(at);
        }
        return poles;
    }

private:
    struct Reading
    {
        double at = 0.0;
        double value = 0.0;
        bool defined = false;
    };

    // What lies between the last two readings: the part changes sign, its
    // values end or begin, or it turns toward 0 and back (the middle one of
    // three readings is the least in size).
    void considerBetween(const MExpression::PointEvaluator& value, const Reading& older, const Reading& last,
                         const Reading& here)
    {
        if (last.defined != here.defined) {
            consider(domainEnd(value, last, here));
        } else if (!here.defined) {
            return;
        } else if ((last.value < 0.0) != (here.value < 0.0) && last.value != 0.0 && here.value != 0.0) {
            consider(signChange(value, last.at, here.at, last.value < 0.0));
        } else if (m_mayTouch && older.defined && (older.value < 0.0) == (last.value < 0.0)
                   && (last.value < 0.0) == (here.value < 0.0) && std::abs(last.value) < std::abs(older.value)
                   && std::abs(last.value) <= std::abs(here.value)) {
            considerTurn(value, older, here);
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
        double least = std::min(std::abs(left.value), std::abs(right.value));
        double leastAt = a;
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
        if (least < 0.0) {
            const bool leftNegative = sign < 0.0;
            consider(signChange(value, left.at, leastAt, leftNegative));
            consider(signChange(value, leastAt, right.at, !leftNegative));
        } else if (least <= kTouchFraction * std::max(std::abs(left.value), std::abs(right.value))) {
            consider(leastAt);
        }
    }

    // Whether the function's size grows toward `at` from one side at least:
    // a zero of a denominator that the numerator shares is a hole. A size
    // that runs past the doubles, as e^(1/x) does beside 0, grows too.
    bool growsToward(double at) const
    {
        for (double side : {-1.0, 1.0}) {
            double far = 0.0;
            double middle = 0.0;
            double near = 0.0;
            if (m_function.extendedValue(at + side * kProbeFar * m_step, far)
                && m_function.extendedValue(at + side * kProbeMiddle * m_step, middle)
                && m_function.extendedValue(at + side * kProbeNear * m_step, near)) {
                far = std::abs(far);
                middle = std::abs(middle);
                near = std::abs(near);
                if (std::isinf(near) ? far <= middle : far < middle && middle < near && near > kGrowthFactor * far)
                    return true;
            }
        }
        return false;
    }

    MExpression::PointEvaluator m_function;
    int m_variable;
    double m_lo;
    double m_hi;
    double m_step;
    // The part being read may touch 0 without changing sign.
    bool m_mayTouch = true;
    std::vector<double> m_found;
};

} // namespace

std::vector<double> MExpression::numericPoles(double lo, double hi, char code, double spacing) const
{
    if (!(lo < hi) || !(spacing > 0.0) || !std::isfinite(lo) || !std::isfinite(hi))
        return {};
    Watched watched;
    collectWatched(*this, code, watched);
    if (watched.parts.empty() && watched.linearTrig.empty() && !watched.zero)
        return {};
    PoleScan scan(*this, uint8_t(code), lo, hi, std::max(spacing, (hi - lo) / kMaxReadings));
    if (watched.zero)
        scan.consider(0.0);
    for (const MExpression* node : watched.linearTrig)
        scan.placeTrigPoles(*node);
    for (const Watched::Part& part : watched.parts)
        scan.scan(part);
    return scan.poles();
}
