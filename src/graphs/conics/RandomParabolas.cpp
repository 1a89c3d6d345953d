// The random parabolas of the question types, their perturbations for wrong
// answer choices and points picked on them. The order of the draws is part
// of the behaviour: a question's outcome depends on it.

#include "graphs/conics/MParabola.h"

#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "graphs/conics/ConicSupport.h"
#include "graphs/conics/MVertexFormMemo.h"

#include <utility>

namespace {

// Kinds of leading coefficient: 1..29 simple, 30 a proper fraction, 31..33
// large or small; the last two groups only without a graph to fit.
constexpr int kParabolaSimpleKinds = 29;
constexpr int kParabolaKindsForGraph = 30;
constexpr int kParabolaAllKinds = 33;
// Chance of a parabola without real roots when allowed.
constexpr int kParabolaNoRootsPercent = 20;
// A perturbation that has not changed anything after this many passes
// stops; each pass changes something with a chance of at least 1/2.
constexpr int kParabolaMaxPerturbPasses = 64;

// The leading coefficient of kind n.
MExpression parabolaCoefficientOfKind(int n)
{
    if (n <= 10)
        return MExpression(1);
    if (n <= 17)
        return MExpression(2);
    if (n <= 20)
        return MExpression(3);
    if (n <= 22)
        return MExpression(4);
    if (n <= 24)
        return MExpression(randomIntInRange(5, 8, false));
    if (n <= 29)
        return MExpression(1) / MExpression(randomIntInRange(1, 4, false));
    if (n == 30) {
        const int q = randomIntInRange(3, 8, false);
        const int p = randomIntInRange(2, q - 1, false);
        return MExpression(p) / MExpression(q);
    }
    const int m = randomIntInRange(9, 20, false);
    return percentChance(33) ? MExpression(1) / MExpression(m) : MExpression(m);
}

// The parabola's setFromVertex, through the memo when there is one; true
// when it fits a graph of the range (0: there is none to fit).
bool fromVertex(MParabola& parabola, MVertexFormMemo* built, const MOrderedPair& vertex, const MExpression& a,
                bool vertical, int range = 0)
{
    if (built)
        return built->setFromVertex(parabola, vertex, a, vertical, range);
    parabola.setFromVertex(vertex, a, vertical);
    return range == 0 || parabola.fitsInRange(range);
}

} // namespace

MParabola::MParabola(int range, int verticalPercent, bool vertexAtOrigin, bool fromRoots, bool allowNoRoots,
                     bool simpleCoefficient)
{
    setRandom(range, verticalPercent, vertexAtOrigin, fromRoots, allowNoRoots, simpleCoefficient);
}

bool MParabola::setRandom(int range, int verticalPercent, bool vertexAtOrigin, bool fromRoots, bool allowNoRoots,
                          bool simpleCoefficient, int maxAttempts, MVertexFormMemo* built)
{
    clearCoefficients();
    const int R = range >= 2 ? range : 0;
    const bool vertical = percentChance(verticalPercent);
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        int n = randomIntInRange(1, R == 0 ? kParabolaAllKinds : kParabolaKindsForGraph, false);
        if (simpleCoefficient && n >= kParabolaKindsForGraph)
            n = randomIntInRange(1, kParabolaSimpleKinds, false);
        MExpression c = conicSimplified(parabolaCoefficientOfKind(n));
        if (percentChance(50))
            c = conicSimplified(-c);

        bool fits = false;
        if (vertexAtOrigin) {
            fits = fromVertex(*this, built, MOrderedPair(MExpression(0), MExpression(0)), c, vertical, R);
        } else if (fromRoots && allowNoRoots && percentChance(kParabolaNoRootsPercent)) {
            // The vertex on the side of the axis the parabola opens to.
            const int l = R > 0 ? R - 2 : 10;
            int u = randomIntInRange(-l, l, false);
            int t = randomIntInRange(-l, l, false);
            const bool positive = valueOf(c) > 0.0;
            int& across = vertical ? t : u;
            across = positive ? randomIntInRange(1, l, false) : -randomIntInRange(1, l, false);
            fits = fromVertex(*this, built, MOrderedPair(MExpression(u), MExpression(t)), c, vertical, R);
        } else if (fromRoots) {
            const int l = R > 0 ? R - 1 : 10;
            const int r1 = randomIntInRange(-l, l, false);
            const int r2 = randomIntInRange(-l, l, false);
            setFromRoots(MExpression(r1), MExpression(r2), c, vertical);
            fits = R == 0 || fitsInRange(R);
        } else {
            const int l = R > 0 ? R - 2 : 10;
            const int h = randomIntInRange(-l, l, false);
            const int k = randomIntInRange(-l, l, false);
            fits = fromVertex(*this, built, MOrderedPair(MExpression(h), MExpression(k)), c, vertical, R);
        }
        if (fits)
            return true;
    }
    clearCoefficients();
    return false;
}

void MParabola::perturb(bool allowSwitch, MVertexFormMemo* built)
{
    if (!isValid())
        return;
    MVertexFormMemo::VertexForm form =
        built ? built->vertexFormOf(*this) : MVertexFormMemo::VertexForm{vertex(), leadingCoefficient()};
    MExpression a = std::move(form.a);
    MExpression h = std::move(form.vertex.x);
    MExpression k = std::move(form.vertex.y);
    bool vertical = opensVertically();
    bool changed = false;
    for (int pass = 0; pass < kParabolaMaxPerturbPasses; ++pass) {
        if (percentChance(50)) {
            a = conicSimplified(-a);
            changed = true;
        }
        if (percentChance(50)) {
            const int t = randomIntInRange(1, 3, false);
            if (t <= 2)
                h = conicSimplified(-h);
            if (t >= 2)
                k = conicSimplified(-k);
            if (percentChance(50))
                std::swap(h, k);
            changed = true;
        }
        // A shift alone does not count as a change.
        if (percentChance(15)) {
            h = conicSimplified(h + MExpression(randomIntInRange(-2, 2, true)));
            k = conicSimplified(k + MExpression(randomIntInRange(-2, 2, true)));
        }
        if (percentChance(10)) {
            if (percentChance(50))
                a = percentChance(50) ? conicSimplified(MExpression(1) / MExpression(2)) : MExpression(2);
            else
                a = percentChance(50) ? MExpression(1) : MExpression(-2);
            changed = true;
        }
        if (allowSwitch && !percentChance(50)) {
            vertical = !vertical;
            break;
        }
        if (changed)
            break;
    }
    fromVertex(*this, built, MOrderedPair(h, k), a, vertical);
}

MOrderedPair MParabola::pointAt(int offset, bool exact) const
{
    if (!isValid())
        return MOrderedPair(MExpression(0), MExpression(0));
    if (offset == kRandomOffset)
        offset = randomIntInRange(-3, 3, true);
    const bool vertical = opensVertically();
    const MExpression axis = vertical ? vertexX() : vertexY();
    const bool keep = !percentChance(50);
    MExpression along = keep || exact ? axis : MExpression(roundToInt(valueOf(axis)));
    along = conicSimplified(along + MExpression(offset));
    if (vertical) {
        const MExpression y = conicSimplified((((m_A * along) * along + m_D * along) + m_F) / -m_E);
        return MOrderedPair(along, y);
    }
    const MExpression x = conicSimplified((((m_C * along) * along + m_E * along) + m_F) / -m_D);
    return MOrderedPair(x, along);
}

void MParabola::threePoints(MOrderedPair& p1, MOrderedPair& p2, MOrderedPair& p3) const
{
    if (!isValid())
        return;
    int offsets[] = {-4, -3, -2, -1, 0, 1, 2, 3, 4};
    shuffleInts(offsets, 9);
    p1 = pointAt(offsets[0], false);
    p2 = pointAt(offsets[1], false);
    p3 = pointAt(offsets[2], false);
}
