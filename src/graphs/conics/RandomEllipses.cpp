// The random ellipses of the question types and their perturbation for
// wrong answer choices. Questions are reproduced from their seeds, so the
// order of the draws below is part of what these functions do.

#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "graphs/conics/ConicSupport.h"
#include "graphs/conics/MEllipse.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A semi-axis length for a squared semi-axis that is a perfect square.
int randomEllipseSide(int range)
{
    if (range <= 3) {
        // Two draws in this order: the sum alone would leave it open.
        const int base = randomIntInRange(1, 10, false);
        return base + randomIntInRange(0, 5, false);
    }
    return randomIntInRange(1, range - 1, false);
}

// A new whole length one step of 1 or more away from `start` (the ceiling
// of a semi-axis): shorter when there is room above 1.5, else longer.
double steppedEllipseLength(int start)
{
    if (start > 1.5)
        return start - randomIntInRange(1, std::max(1, roundToInt(start) - 1), false);
    return start + randomIntInRange(1, 2, false);
}

} // namespace

MEllipse::MEllipse(int range, int verticalPercent, bool atOrigin, bool integersOnly, int largestCoefficient,
                   bool integerFocalDistance)
{
    const bool vertical = percentChance(verticalPercent);
    for (int attempt = 0; attempt < kMaxRandomAttempts; ++attempt) {
        if (!randomAttempt(range, vertical, atOrigin, integersOnly, integerFocalDistance))
            break;
        if (largestCoefficient <= 0 || largestCoefficientMagnitude() <= largestCoefficient)
            return;
    }
    // Nothing met the conditions: the caller sees an invalid ellipse.
    clearCoefficients();
    clearCacheFlags();
}

bool MEllipse::randomAttempt(int range, bool vertical, bool atOrigin, bool integersOnly,
                             bool integerFocalDistance)
{
    int p = 0;
    int q = 0;
    if (integerFocalDistance) {
        int shortLeg = 0, longLeg = 0, hypotenuse = 0;
        randomPythagoreanTriple(&shortLeg, &longLeg, &hypotenuse, range <= 3 ? 15 : range);
        if (hypotenuse == 0)
            return false;
        p = hypotenuse * hypotenuse;
        q = percentChance(50) ? longLeg * longLeg : shortLeg * shortLeg;
    } else if (percentChance(90) || integersOnly) {
        const int a = randomEllipseSide(range);
        int b = randomEllipseSide(range);
        for (int tries = 1; b == a; ++tries) {
            if (tries >= kMaxRandomAttempts)
                return false;
            b = randomEllipseSide(range);
        }
        p = a * a;
        q = b * b;
    } else {
        // Multiples of 5, generally not perfect squares.
        const int most = range <= 3 ? 40 : std::max(1, (range - 1) * (range - 1) / 5);
        p = 5 * randomIntInRange(1, most, false);
        q = 5 * randomIntInRange(1, most, false);
        for (int tries = 1; q == p; ++tries) {
            if (tries >= kMaxRandomAttempts)
                return false;
            q = 5 * randomIntInRange(1, most, false);
        }
    }

    // The larger square goes under y exactly when vertical was drawn.
    int xSquared = p;
    int ySquared = q;
    if ((vertical && xSquared > ySquared) || (!vertical && ySquared > xSquared))
        std::swap(xSquared, ySquared);

    MExpression h(0);
    MExpression k(0);
    if (!atOrigin) {
        int roomX = 10;
        int roomY = 10;
        if (range > 3) {
            roomX = range - ceilToInt(std::sqrt(double(xSquared))) - 1;
            roomY = range - ceilToInt(std::sqrt(double(ySquared))) - 1;
        }
        const bool halves = !percentChance(90) && !integersOnly;
        h = randomConicCoordinate(roomX, halves);
        k = randomConicCoordinate(roomY, halves);
    }
    setFromCentreAndSquares(MOrderedPair(h, k), MExpression(xSquared), MExpression(ySquared), true);
    return true;
}

bool MEllipse::perturb()
{
    const MOrderedPair c = centre();
    MExpression h = c.x;
    MExpression k = c.y;
    MExpression sx = xSemiAxis();
    MExpression sy = ySemiAxis();
    bool changed = false;
    bool finished = false;

    for (int pass = 0; pass < kMaxRandomAttempts && !finished; ++pass) {
        if (percentChance(40) && sx != sy) {
            std::swap(sx, sy);
            changed = true;
        }

        bool sizeStep = false;
        if (percentChance(25)) {
            if (reflectConicCentre(h, k))
                changed = true;
            // A centre step that changed nothing still moves the centre.
            if (!changed || percentChance(10)) {
                const int dx = randomIntInRange(-2, 2, true);
                const int dy = randomIntInRange(-2, 2, true);
                h = conicSimplified(h + MExpression(dx));
                k = conicSimplified(k + MExpression(dy));
                changed = true;
            }
            sizeStep = percentChance(5);
            finished = !sizeStep;
        } else if (changed) {
            sizeStep = percentChance(5);
            finished = !sizeStep;
        } else {
            sizeStep = percentChance(20);
        }
        if (!sizeStep)
            continue;

        double sxValue = 0.0, syValue = 0.0;
        sx.evaluate(&sxValue);
        sy.evaluate(&syValue);
        const int o = randomIntInRange(1, 3, false);
        if (o <= 2) {
            const double next = steppedEllipseLength(ceilToInt(sxValue));
            if (std::fabs(next - sxValue) >= 1) {
                sx = MExpression(roundToInt(next));
                changed = true;
            }
        }
        if (o >= 2) {
            const double next = steppedEllipseLength(ceilToInt(syValue));
            if (std::fabs(next - syValue) >= 1) {
                sy = MExpression(roundToInt(next));
                changed = true;
                finished = true;
            }
        }
        finished = finished || changed;
    }
    if (!changed)
        return false;
    setFromCentreAndSemiAxes(MOrderedPair(h, k), sx, sy, true);
    return true;
}
