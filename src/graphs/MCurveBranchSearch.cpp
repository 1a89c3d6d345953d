#include "graphs/MCurveBranchSearch.h"

#include "geometry/MPolyLine.h"
#include "graphs/MCurveHalving.h"
#include "graphs/MGeometryGraph.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace {

using MCurveHalving::Middle;

// The search for where a branch beside a pole turns back toward the window
// narrows its bracket this many times.
constexpr int kTurnIterations = 64;
// A branch beside a pole is read nearer it by this factor at a time, at
// most this many times.
constexpr double kNearerPoleFactor = 256.0;
constexpr int kNearerPoleReadings = 8;
const double kTurnSection = (std::sqrt(5.0) - 1.0) / 2.0;

} // namespace

MCurveBranchSearch::MCurveBranchSearch(const MGeometryGraph& plane, const MCurveReading& reading, double hi,
                                       AddPiece addPiece)
    : m_plane(plane), m_reading(reading), m_hi(hi), m_addPiece(std::move(addPiece))
{
}

MCurveBranchSearch::~MCurveBranchSearch() = default;

void MCurveBranchSearch::drawPassingBranches(const Sample& previous, const Sample& current, bool jumped)
{
    const Probe b{current.t, current.t, current.value, m_reading.sideOf(current.value)};
    if (const std::span<const double> poles = m_reading.polesBetween(previous.t, current.t); !poles.empty()) {
        const double beside = m_reading.poleSlack();
        followRun(m_reading.probe(poles.front() - beside, poles.front()));
        m_run.clear();
        drawBranchesFrom(previous.t, false, current);
        followRun(m_reading.probe(poles.back() + beside, poles.back()));
        if (current.defined)
            followRun(b);
        return;
    }
    // Past the end of the range (a domain's end) nothing is drawn that no
    // sample shows.
    if (jumped || (!previous.defined && !current.defined) || current.t > m_hi) {
        m_run.clear();
        return;
    }
    if (previous.defined != current.defined) {
        // The values begin or end between the samples, and the sample with
        // a value lies off the plane: the branch may rise into the window
        // from its end (2 sqrt(105.7 - x^2) within 0.02 of ±10.28 on a flat
        // window).
        m_run.clear();
        const Probe a = previous.defined
                            ? Probe{previous.t, previous.t, previous.value, m_reading.sideOf(previous.value)}
                            : m_reading.probe(previous.t, previous.t);
        if ((previous.defined ? a : b).side != Side::Inside)
            drawPassage(previous.defined ? a : m_reading.valuesBegin(a, b),
                        current.defined ? b : m_reading.valuesBegin(b, a), false);
        if (current.defined)
            followRun(b);
        return;
    }
    const Probe a{previous.t, previous.t, previous.value, m_reading.sideOf(previous.value)};
    if (a.side != Side::Inside && b.side != Side::Inside && a.side != b.side)
        drawPassage(a, b, false);
    followRun(b);
}

void MCurveBranchSearch::followRun(const Probe& next)
{
    if (next.side == Side::Inside || next.side == Side::None) {
        m_run.clear();
        return;
    }
    if (!m_run.empty() && m_run.back().side != next.side)
        m_run.clear();
    // A sample nearer the window than both its neighbours: the branch turns
    // toward the window between them, and may pass through it.
    const auto distance = [this](const Probe& p) {
        const auto [low, high] = m_reading.dependentWindow();
        return p.side == Side::Above ? p.value - high : low - p.value;
    };
    if (m_run.size() == 2 && distance(m_run[1]) < distance(m_run[0]) && distance(m_run[1]) < distance(next))
        drawPassage(m_run[0], next, true);
    if (m_run.size() == 2)
        m_run.erase(m_run.begin());
    m_run.push_back(next);
}

void MCurveBranchSearch::drawBranchesFrom(double from, bool fromPole, const Sample& current)
{
    double at = from;
    bool atPole = fromPole;
    for (double pole : m_reading.polesBetween(from, current.t)) {
        drawBranch(at, atPole, pole, true);
        at = pole;
        atPole = true;
    }
    if (!(current.defined && m_reading.onPlane(current.t, current.value)))
        drawBranch(at, true, std::min(current.t, m_hi), false);
}

void MCurveBranchSearch::drawBranch(double from, bool fromPole, double to, bool toPole)
{
    if (!(from < to))
        return;
    // A pole is read just beside it, well inside the stretch.
    const double beside = std::min(m_reading.poleSlack(), (to - from) / 4);
    Probe a = m_reading.probe(fromPole ? from + beside : from, from);
    Probe b = m_reading.probe(toPole ? to - beside : to, to);
    if (a.side == Side::None && b.side == Side::None)
        return;
    if (a.side == Side::None)
        a = m_reading.valuesBegin(a, b);
    else if (b.side == Side::None)
        b = m_reading.valuesBegin(b, a);
    if (toPole && a.side == b.side && a.side != Side::Inside)
        b = nearerPole(b, to, a.side);
    if (fromPole && a.side == b.side && b.side != Side::Inside)
        a = nearerPole(a, from, b.side);
    drawPassage(a, b, fromPole && toPole);
}

MCurveBranchSearch::Probe MCurveBranchSearch::nearerPole(const Probe& beside, double pole, Side other) const
{
    // A branch may cross the window nearer its pole than it is read at:
    // ln(x^2 - 43) + 17.9 crosses a flat window within 1e-7 of its pole.
    // It is read nearer, as near as the doubles allow, until it lies on
    // the other side of the window than the branch's other end.
    Probe nearest = beside;
    double gap = beside.at - pole;
    for (int i = 0; i < kNearerPoleReadings; ++i) {
        gap /= kNearerPoleFactor;
        const double at = pole + gap;
        if (at == pole)
            break;
        const Probe p = m_reading.probe(at, pole);
        if (p.side == Side::None)
            break;
        nearest = p;
        if (p.side != other)
            break;
    }
    return nearest;
}

void MCurveBranchSearch::drawPassage(const Probe& from, const Probe& to, bool mayTurn)
{
    if (from.side == Side::None || to.side == Side::None)
        return;
    std::optional<Probe> inside;
    if (from.side == Side::Inside) {
        inside = from;
    } else if (to.side == Side::Inside) {
        inside = to;
    } else if (from.side != to.side) {
        inside = insideBetween(from, to);
    } else if (mayTurn) {
        const Probe turn = turnBetween(from, to);
        if (turn.side == Side::Inside) {
            inside = turn;
        } else if (turn.side != Side::None && turn.side != from.side) {
            // Through the whole window and back.
            drawPassage(from, turn, false);
            drawPassage(turn, to, false);
            return;
        }
    }
    if (!inside)
        return;
    addBranchPiece(m_reading.edgeToward(inside->at, inside->value, from.toward),
                   m_reading.plotted(inside->at, inside->value),
                   m_reading.edgeToward(inside->at, inside->value, to.toward));
}

std::optional<MCurveBranchSearch::Probe> MCurveBranchSearch::insideBetween(Probe a, Probe b) const
{
    // Where the branch steps across the window without a value inside it (a
    // jump, or a pole no search found), or a reading has no value, there is
    // none.
    std::optional<Probe> inside;
    MCurveHalving::halve(a.at, b.at, MCurveReading::kEdgeBisections, [&](double middle) {
        const Probe p = m_reading.probe(middle, middle);
        if (p.side == Side::None)
            return Middle::Ends;
        if (p.side == Side::Inside) {
            inside = p;
            return Middle::Ends;
        }
        const bool likeFrom = p.side == a.side;
        (likeFrom ? a : b) = p;
        return likeFrom ? Middle::BecomesFrom : Middle::BecomesTo;
    });
    return inside;
}

MCurveBranchSearch::Probe MCurveBranchSearch::turnBetween(const Probe& a, const Probe& b) const
{
    // Above the window the turn is the least value, below it the greatest.
    // Where it lies in the window the search goes on to the turn itself,
    // which the branch's piece runs through: a point of the branch above it
    // would cut it short.
    const double sign = a.side == Side::Above ? 1.0 : -1.0;
    double low = a.at;
    double high = b.at;
    Probe best = sign * a.value <= sign * b.value ? a : b;
    for (int i = 0; i < kTurnIterations && (best.side == a.side || best.side == Side::Inside); ++i) {
        const Probe c = m_reading.probe(high - kTurnSection * (high - low), 0.0);
        const Probe d = m_reading.probe(low + kTurnSection * (high - low), 0.0);
        if (c.side == Side::None || d.side == Side::None)
            return Probe{};
        if (sign * c.value < sign * d.value)
            high = d.at;
        else
            low = c.at;
        for (const Probe* p : {&c, &d}) {
            if (sign * p->value < sign * best.value)
                best = *p;
        }
    }
    best.toward = best.at;
    return best;
}

void MCurveBranchSearch::addBranchPiece(const End& enter, const MPoint& through, const End& leave)
{
    auto piece = std::make_unique<MPolyLine>(CString());
    std::optional<MPoint> last;
    int count = 0;
    const auto add = [&](const MPoint& point) {
        if (last && point == *last)
            return;
        piece->addPoint(m_plane.drawingPointOf(point));
        last = point;
        ++count;
    };
    // The branch runs from where it enters to where it leaves along the
    // curve, not in two strokes: between two close poles it is steep and
    // bends sharply at its turn.
    add(enter.point);
    m_reading.bendsBetween(enter.point, through, add);
    add(through);
    m_reading.bendsBetween(through, leave.point, add);
    add(leave.point);
    if (count < 2)
        return;
    m_addPiece(std::move(piece), enter, leave, count);
}

