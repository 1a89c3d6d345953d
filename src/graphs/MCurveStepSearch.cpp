#include "graphs/MCurveStepSearch.h"

#include "graphs/MCurveHalving.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

using MCurveHalving::Middle;

// A rise between two samples that differs from the rise before it by at
// least this many times that rise is searched for a step: a step adds to
// the curve's own rise, or takes from it (a step down in a climbing sum);
// one within the rounding of the values is none. Neither depends on the
// window: a step far smaller than a twip of a tall window keeps its marks.
constexpr double kStepCandidateRatio = 1.0;
// A rise halved down to less than this share of itself, or to the rounding
// of the values, was no step.
constexpr double kStepShare = 0.25;
// The values a step search reads at most.
constexpr int kStepHalvings = 400;

} // namespace

MCurveStepSearch::MCurveStepSearch(const MCurveReading& reading) : m_reading(reading)
{
}

void MCurveStepSearch::forgetRise()
{
    m_lastRise = std::numeric_limits<double>::quiet_NaN();
}

std::optional<MCurveStepSearch::Step> MCurveStepSearch::stepWithin(double sample, double sampleValue,
                                                                   const End& end)
{
    // Between a sample and the place its values begin or end, within one
    // step of the sampling.
    double a = sample;
    double aValue = sampleValue;
    const double endAt = m_reading.independentOf(end.point);
    double b = endAt;
    double bValue = m_reading.dependentOf(end.point);
    if (a == b || !m_reading.mayStepBetween(a, b))
        return std::nullopt;
    if (b < a) {
        std::swap(a, b);
        std::swap(aValue, bValue);
    }
    std::optional<Step> step;
    if (!m_reading.noFloor()) {
        int first = MExpression::kEndNone;
        int second = MExpression::kEndNone;
        if (m_reading.jumpEndpoints(a, b, first, second)) {
            if (const FloorStep floor = floorStep(a, b, first, second); floor.where == FloorStep::Where::Between)
                step = floor.step;
        }
    } else {
        forgetRise();
        step = stepBetween(a, aValue, b, bValue);
    }
    // Beside a pole at the end the function climbs by a share of its rise
    // from one double to the next (a logarithm by ln 2 at the last ones):
    // no step stands there.
    const double rounding = 2 * m_reading.poleSlack();
    if (step && (std::abs(step->before - endAt) <= rounding || std::abs(step->after - endAt) <= rounding))
        return std::nullopt;
    return step;
}

MCurveStepSearch::FloorStep MCurveStepSearch::floorStep(double p, double q, int first, int second) const
{
    // Where the step falls between the samples (floor(x + 0.2) on a grid of
    // twelfths), both sides end where it is found by halving, marked as
    // the floor's nodes say.
    using Where = FloorStep::Where;
    double pValue = 0.0;
    double qValue = 0.0;
    if (!m_reading.valueAt(p, pValue) || !m_reading.valueAt(q, qValue))
        return {};
    Step step{p, pValue, q, qValue};
    const Halving halving = halveStep(step);
    if (halving == Halving::Gap) {
        // No value at the step: neither side's value is taken there,
        // whatever the nodes say.
        if (const std::optional<Step> settled = settleStep(step, halving))
            return {Where::Between, *settled};
        return {};
    }
    if (first == MExpression::kEndNone || second == MExpression::kEndNone)
        return {};
    // Beside a pole the curve's own rise may dwarf the floor's step
    // (tan(2x)/x + floor(2x - 0.9) by 5π/4), and where the whole does not
    // step ((x - 6.4)·floor(x/0.4) at 6.4) the halving of the values follows
    // the curve away from it: the nodes then tell where it is, from the
    // samples' bracket, which holds it.
    if (halving != Halving::Step) {
        step = {p, pValue, q, qValue};
        if (!locateByNodes(step))
            return atASample(p, q);
    }
    if (MCurveReading::sameValue(step.beforeValue, step.afterValue))
        return {Where::Nowhere, step};
    const double slack = m_reading.poleSlack();
    step.at = first == MExpression::kEndClosed ? step.before : step.after;
    if (std::abs(step.at - p) <= slack || std::abs(step.at - q) <= slack)
        return {};
    step.beforeClosed = first == MExpression::kEndClosed;
    step.afterClosed = second == MExpression::kEndClosed;
    return {Where::Between, step};
}

MCurveStepSearch::FloorStep MCurveStepSearch::atASample(double p, double q) const
{
    // Where the nodes step within a rounding of p or q, the floor jumps at
    // that sample: the value there is one side's, the other side's limit
    // is read just beside it. Where the two meet the whole does not step,
    // though the floor does ((x + 4)·floor(x) at -4 on a grid the jump
    // falls on).
    const double slack = m_reading.poleSlack();
    for (const auto& [jump, inward] : {std::pair{p, 1.0}, std::pair{q, -1.0}}) {
        const double beside = jump + inward * slack;
        int first = MExpression::kEndNone;
        int second = MExpression::kEndNone;
        if (!m_reading.jumpEndpoints(std::min(jump, beside), std::max(jump, beside), first, second))
            continue;
        double value = 0.0;
        const std::optional<double> limit = m_reading.limitBeside(jump, inward);
        if (m_reading.valueAt(jump, value) && limit && MCurveReading::sameValue(*limit, value))
            return {FloorStep::Where::Nowhere, {}};
        break;
    }
    return {};
}

bool MCurveStepSearch::locateByNodes(Step& step) const
{
    // Within a rounding of a whole number a floor takes its argument for
    // that number, so close to the jump neither half of a bracket a
    // rounding wide may step: the jump lies between its ends, which are the
    // step's.
    double before = step.before;
    double after = step.after;
    int first = MExpression::kEndNone;
    int second = MExpression::kEndNone;
    bool lost = false;
    MCurveHalving::halve(before, after, MCurveReading::kEdgeBisections, [&](double middle) {
        if (m_reading.jumpEndpoints(before, middle, first, second))
            return Middle::BecomesTo;
        if (m_reading.jumpEndpoints(middle, after, first, second))
            return Middle::BecomesFrom;
        lost = after - before > 2 * m_reading.poleSlack();
        return Middle::Ends;
    });
    if (lost || !m_reading.valueAt(before, step.beforeValue) || !m_reading.valueAt(after, step.afterValue))
        return false;
    step.before = before;
    step.after = after;
    return true;
}

MCurveStepSearch::Halving MCurveStepSearch::halveStep(Step& step) const
{
    int budget = kStepHalvings;
    return halveStep(step, std::abs(step.afterValue - step.beforeValue), budget);
}

MCurveStepSearch::Halving MCurveStepSearch::halveStep(Step& step, double rise, int& budget) const
{
    // The half with the larger difference is searched first: a continuous
    // function's difference shrinks with the interval, a step's stays.
    // However steep a continuous function, its difference between two
    // neighbouring doubles is a sliver of its rise between the samples
    // (e^(1/x) beside its pole rises by more than a twip from one double
    // to the next). Where that half turns out continuous, the other is
    // searched too while its difference is a share of the rise: a steep
    // stretch beside a domain's end may outweigh a step beside it.
    const auto spent = [&](const Step& s) {
        return MCurveReading::sameValue(s.beforeValue, s.afterValue)
            || std::abs(s.afterValue - s.beforeValue) < kStepShare * rise;
    };
    // The budget bounds the halving, shared with the halvings of the halves.
    Halving found = Halving::Continuous;
    const MCurveHalving::Outcome outcome = MCurveHalving::halve(
        step.before, step.after, std::numeric_limits<int>::max(), [&](double middle) {
            if (--budget < 0)
                return Middle::Ends;
            double v = 0.0;
            if (!m_reading.valueAt(middle, v)) {
                step.at = middle;
                found = Halving::Gap;
                return Middle::Ends;
            }
            Step left{step.before, step.beforeValue, middle, v};
            Step right{middle, v, step.after, step.afterValue};
            const bool leftFirst = std::abs(v - step.beforeValue) >= std::abs(step.afterValue - v);
            Step& first = leftFirst ? left : right;
            if (spent(first))
                return Middle::Ends;
            found = halveStep(first, rise, budget);
            if (found != Halving::Continuous) {
                step = first;
                return Middle::Ends;
            }
            const Step& second = leftFirst ? right : left;
            if (spent(second))
                return Middle::Ends;
            // On with the other half.
            if (leftFirst) {
                step.beforeValue = v;
                return Middle::BecomesFrom;
            }
            step.afterValue = v;
            return Middle::BecomesTo;
        });
    if (outcome == MCurveHalving::Outcome::Neighbours)
        return spent(step) ? Halving::Continuous : Halving::Step;
    return found;
}

std::optional<MCurveStepSearch::Step> MCurveStepSearch::stepBetween(double p, double pValue, double q,
                                                                    double qValue) const
{
    if (!m_reading.mayStepBetween(p, q))
        return std::nullopt;
    const double rise = qValue - pValue;
    if (MCurveReading::sameValue(pValue, qValue)
        || (std::isfinite(m_lastRise) && std::abs(rise - m_lastRise) < kStepCandidateRatio * std::abs(m_lastRise)))
        return std::nullopt;
    Step step{p, pValue, q, qValue};
    const Halving halving = halveStep(step);
    return settleStep(step, halving);
}

std::optional<MCurveStepSearch::Step> MCurveStepSearch::settleStep(Step step, Halving halving) const
{
    if (halving == Halving::Continuous)
        return std::nullopt;
    if (halving == Halving::Gap) {
        const double gap = step.at;
        // The function lacks a value where it steps (a sign-like quotient
        // at its zero): each side is read up to that place, and neither
        // side's value is taken there. Where the values end for longer
        // than a rounding, the pieces end and begin with them, unmarked;
        // where both sides agree, the place is a hole, which its circle
        // marks.
        const Probe left = m_reading.valuesBegin(m_reading.probe(gap, gap), m_reading.probe(step.before, step.before));
        const Probe right = m_reading.valuesBegin(m_reading.probe(gap, gap), m_reading.probe(step.after, step.after));
        if (m_reading.agreeAsHole(left.value, right.value) && right.at - left.at <= 2 * m_reading.poleSlack())
            return std::nullopt;
        step = {left.at, left.value, right.at, right.value};
        step.at = gap;
        step.marked = right.at - left.at <= 2 * m_reading.poleSlack();
        return step;
    }
    // The step lies between two neighbouring doubles: the function takes
    // the value after it there, as a floor does at a whole number.
    step.at = step.after;
    step.afterClosed = true;
    return step;
}

std::optional<MCurveStepSearch::Step> MCurveStepSearch::stepAtSample(double t) const
{
    if (!m_reading.mayStepBetween(t, t))
        return std::nullopt;
    // Each side settles on a value of its own: beside a pole on the sample
    // (a root's on the window's side, a touching zero of a divisor) the
    // sides run off instead, and the branches run to their edges.
    const std::optional<double> before = m_reading.settledBeside(t, -1.0);
    const std::optional<double> after = before ? m_reading.settledBeside(t, 1.0) : std::nullopt;
    if (!after || m_reading.agreeAsHole(*before, *after))
        return std::nullopt;
    const double beside = m_reading.poleSlack();
    Step step{t - beside, *before, t + beside, *after};
    step.at = t;
    return step;
}
