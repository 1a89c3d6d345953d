// Hyperbolas drawn at random for questions, and the small random changes
// that make wrong answer choices from a right one. The order of the draws is
// part of the behaviour: a question's outcome depends on it.

#include "graphs/conics/MHyperbola.h"

#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "graphs/conics/ConicSupport.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Ranges of this size or less ask for no graph to fit.
constexpr int kHyperbolaNoGraphRange = 3;
// Without a graph: semi-axes up to 15 (two draws), centres within 10.
constexpr int kHyperbolaFreeSemiAxisFirst = 10;
constexpr int kHyperbolaFreeSemiAxisSecond = 5;
constexpr int kHyperbolaFreeCentreRoom = 10;
constexpr int kHyperbolaFreeTripleLimit = 15;
constexpr int kHyperbolaFreeMultiplesOfFive = 40;
// Room left between the hyperbola's box and the graph's edge.
constexpr int kHyperbolaGraphMargin = 3;
constexpr int kHyperbolaWholeSemiAxesPercent = 90;
constexpr int kHyperbolaWholeCentrePercent = 90;

int drawWholeHyperbolaSemiAxis(int range)
{
    if (range <= kHyperbolaNoGraphRange) {
        const int first = randomIntInRange(1, kHyperbolaFreeSemiAxisFirst, false);
        return first + randomIntInRange(0, kHyperbolaFreeSemiAxisSecond, false);
    }
    return randomIntInRange(1, range - kHyperbolaGraphMargin, false);
}

// The size step's new whole length from the ceiling of a length: shorter by
// 1 to X - 1 when there is room, else longer by 1 or 2.
int changedHyperbolaLength(int ceiling)
{
    if (ceiling > 1.5)
        return ceiling - randomIntInRange(1, roundToInt(ceiling) - 1, false);
    return ceiling + randomIntInRange(1, 2, false);
}

} // namespace

MHyperbola::MHyperbola(int range, int verticalPercent, bool atOrigin, bool integersOnly, int largestCoefficient,
                       bool pythagorean)
{
    setRandom(range, verticalPercent, atOrigin, integersOnly, largestCoefficient, pythagorean);
}

bool MHyperbola::setRandom(int range, int verticalPercent, bool atOrigin, bool integersOnly,
                           int largestCoefficient, bool pythagorean)
{
    clearCoefficients();
    clearCaches();
    const bool noGraph = range <= kHyperbolaNoGraphRange;
    const bool vertical = percentChance(verticalPercent);

    for (int attempt = 0; attempt < kMaxRandomAttempts; ++attempt) {
        int P = 0;
        int Q = 0;
        if (pythagorean) {
            int shortLeg = 0;
            int longLeg = 0;
            int hypotenuse = 0;
            randomPythagoreanTriple(&shortLeg, &longLeg, &hypotenuse, noGraph ? kHyperbolaFreeTripleLimit : range);
            if (shortLeg == 0)
                break; // no triple fits the range: every further attempt would fail alike
            P = shortLeg * shortLeg;
            Q = longLeg * longLeg;
        } else if (percentChance(kHyperbolaWholeSemiAxesPercent) || integersOnly) {
            const int p = drawWholeHyperbolaSemiAxis(range);
            const int q = drawWholeHyperbolaSemiAxis(range);
            P = p * p;
            Q = q * q;
        } else {
            const int most = noGraph ? kHyperbolaFreeMultiplesOfFive
                                  : std::max(1, (range - kHyperbolaGraphMargin) * (range - kHyperbolaGraphMargin) / 5);
            P = 5 * randomIntInRange(1, most, false);
            Q = 5 * randomIntInRange(1, most, false);
        }

        MExpression h(0);
        MExpression k(0);
        if (!atOrigin) {
            auto room = [&](int squared) {
                return noGraph ? kHyperbolaFreeCentreRoom
                            : range - ceilToInt(std::sqrt(double(squared))) - kHyperbolaGraphMargin;
            };
            const int roomX = room(P);
            const int roomY = room(Q);
            const bool whole = percentChance(kHyperbolaWholeCentrePercent) || integersOnly;
            h = randomConicCoordinate(roomX, !whole);
            k = randomConicCoordinate(roomY, !whole);
        }

        setFromCentreAndSquares(MOrderedPair(h, k), MExpression(P), MExpression(Q), vertical ? 0 : 1, true);
        if (largestCoefficient <= 0 || largestCoefficientMagnitude() <= largestCoefficient)
            return true;
    }
    clearCoefficients();
    clearCaches();
    return false;
}

bool MHyperbola::perturb(bool allowFlip)
{
    const MOrderedPair c = centre();
    MExpression h = c.x;
    MExpression k = c.y;
    MExpression p = xSemiAxis();
    MExpression q = ySemiAxis();
    bool horizontal = isHorizontal();
    bool changed = false;

    for (int pass = 0; pass < kMaxPerturbPasses; ++pass) {
        if (percentChance(40) && allowFlip) {
            horizontal = !horizontal;
            changed = true;
        }
        if (percentChance(30) && p != q) {
            std::swap(p, q);
            changed = true;
        }
        if (percentChance(25)) {
            // The centre step ends the perturbation.
            if (negateConicCentre(h, k))
                changed = true;
            if (percentChance(50) && h != k) {
                std::swap(h, k);
            } else if (!changed) {
                const int dx = randomIntInRange(-2, 2, true);
                const int dy = randomIntInRange(-2, 2, true);
                h = conicSimplified(h + MExpression(dx));
                k = conicSimplified(k + MExpression(dy));
            }
            changed = true;
            break;
        }
        if (changed)
            break;
        if (!percentChance(10))
            continue;

        // The size step: a semi-axis made a different whole length.
        const double pValue = valueOf(p);
        const double qValue = valueOf(q);
        const int option = randomIntInRange(1, 3, false);
        if (option <= 2) {
            const int length = changedHyperbolaLength(ceilToInt(pValue));
            if (std::abs(length - pValue) >= 1.0) {
                p = MExpression(length);
                changed = true;
            }
        }
        if (option >= 2) {
            const int length = changedHyperbolaLength(ceilToInt(qValue));
            if (std::abs(length - qValue) >= 1.0) {
                q = MExpression(length);
                changed = true;
            }
        }
        if (changed)
            break;
    }
    if (!changed)
        return false;
    setFromCentreAndSemiAxes(MOrderedPair(h, k), p, q, horizontal ? 1 : 0, true);
    return true;
}
