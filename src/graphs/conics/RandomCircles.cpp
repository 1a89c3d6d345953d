// The random circles of the question types, one constructor for each kind
// of given data, and their perturbation for wrong answer choices.
// Questions are reproduced from their seeds, so the order of the draws
// below is part of what these functions do.

#include "core/ExpressionBuilders.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "graphs/conics/ConicSupport.h"
#include "graphs/conics/MConicCircle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// How far from the origin the drawn points and centres may reach.
int circleReach(int range)
{
    // Range 10 gives a reach of 9, and a range of 2 or less gives 19. The attempts that test the
    // fit allow reach + 2, so 11 and 21 here.
    return range > 2 ? range - 1 : 19;
}

double circleValueOf(const MExpression& expression)
{
    double value = 0.0;
    expression.evaluate(&value);
    return value;
}

// value, or -value with even chance (one draw).
int circleMaybeNegated(int value)
{
    return percentChance(50) ? -value : value;
}

// A centre coordinate within `limit` of 0: a whole or half number, or with
// radicals allowed, in one case in five, the positive square root of a
// whole number up to limit². The chance is drawn whether or not radicals
// are allowed.
MExpression randomCircleCoordinate(int limit, bool radicalAllowed)
{
    // Twice the coordinate is drawn and then halved: limit 7 draws from −14 to 14, and 5 becomes
    // 5/2. The chance has to stay on the left of ||, or no draw would be spent when radicals are
    // not allowed and all later draws would shift.
    if (percentChance(80) || !radicalAllowed)
        return MExpression(randomIntInRange(-2 * limit, 2 * limit, false)) / MExpression(2);
    return MExpression::sqrt(MExpression(randomIntInRange(2, limit * limit, false)));
}

// A random centre within `limit` of 0 on both axes, simplified: the origin,
// whole coordinates, or ones that randomCircleCoordinate draws (h first).
void randomCircleCentre(int limit, bool atOrigin, bool integerCentre, bool radicalAllowed, MExpression& h,
                        MExpression& k)
{
    // With atOrigin nothing is drawn or assigned, so h and k must come in as 0, as both callers
    // pass them. integerCentre overrules radicalAllowed.
    if (integerCentre && !atOrigin) {
        h = MExpression(randomIntInRange(-limit, limit, false));
        k = MExpression(randomIntInRange(-limit, limit, false));
    } else if (!atOrigin) {
        h = randomCircleCoordinate(limit, radicalAllowed);
        k = randomCircleCoordinate(limit, radicalAllowed);
    }
    h = conicSimplified(h);
    k = conicSimplified(k);
}

// The room left between the centre and the edge of the reach.
int circleRoom(int reach, const MExpression& h, const MExpression& k)
{
    // Rounding up counts fractions and radicals against the room. For reach 9 and centre (5/2, −4)
    // the larger of 3 and 4 is taken, leaving 5: a radius of up to 5 stays within the reach on
    // both axes.
    return reach - std::max(ceilToInt(std::fabs(circleValueOf(h))), ceilToInt(std::fabs(circleValueOf(k))));
}

// A whole number one step of 1 or more away from r0: smaller when there is
// room above 1.5, else larger.
int steppedCircleRadius(double r0)
{
    double x = r0;
    // A radius of 5 loses 1 to 4 and ends from 1 to 4; a radius of 1 gains 1 or 2. The distance is
    // tested before the rounding, so 1.6 steps down to 0.6 and comes back as 1.
    for (int tries = 0; tries < MConicCircle::kMaxRandomAttempts && std::fabs(x - r0) < 1; ++tries) {
        if (x > 1.5)
            x -= randomIntInRange(1, std::max(1, roundToInt(x) - 1), false);
        else
            x += randomIntInRange(1, 2, false);
    }
    return roundToInt(x);
}

} // namespace

bool MConicCircle::meetsCoefficientLimit(int largestCoefficient) const
{
    // A limit of 0 or less means no limit, and the magnitude is then not worked out.
    return largestCoefficient <= 0 || largestCoefficientMagnitude() <= largestCoefficient;
}

void MConicCircle::giveUpRandomBuild()
{
    // The attempts build in this very object, so after the last failure it still holds a refused
    // circle. Clearing makes isValid the caller's sign that nothing was found.
    clearCoefficients();
    clearCacheFlags();
}

// --- Through three points -----------------------------------------------------------------

MConicCircle::MConicCircle(MOrderedPair& first, MOrderedPair& second, MOrderedPair& third, int range,
                           bool atOrigin, bool integerCentre, bool pythagoreanRadius, int largestCoefficient)
{
    const int reach = circleReach(range);
    // Attempts write here, so the caller's three points change only when a circle is accepted.
    MOrderedPair points[3];
    for (int attempt = 0; attempt < kMaxRandomAttempts; ++attempt) {
        if (threePointAttempt(points, reach, atOrigin, integerCentre, pythagoreanRadius, largestCoefficient)) {
            first = points[0];
            second = points[1];
            third = points[2];
            return;
        }
    }
    giveUpRandomBuild();
}

// Draws three whole-number offsets, shifts them by a centre and builds the circle through the
// results. The offsets are either free or, when something is asked of the centre or radius,
// equally far from the centre. False means this attempt failed and the caller should draw afresh.
bool MConicCircle::threePointAttempt(MOrderedPair points[3], int reach, bool atOrigin, bool integerCentre,
                                     bool pythagoreanRadius, int largestCoefficient)
{
    const int d = reach;
    int offsets[3][2] = {};
    bool centreAtOrigin = atOrigin;
    if (!atOrigin && !integerCentre && !pythagoreanRadius) {
        // Three points anywhere: the centre follows from them.
        bool distinct = false;
        for (int tries = 0; tries < kMaxRandomAttempts && !distinct; ++tries) {
            for (auto& offset : offsets) {
                offset[0] = randomIntInRange(-d, d, false);
                offset[1] = randomIntInRange(-d, d, false);
            }
            auto same = [&](int i, int j) {
                return offsets[i][0] == offsets[j][0] && offsets[i][1] == offsets[j][1];
            };
            distinct = !same(0, 1) && !same(0, 2) && !same(1, 2);
        }
        if (!distinct)
            return false;
        // Leaves h and k at 0, so the offsets themselves become the points; the circle's real
        // centre usually lies elsewhere.
        centreAtOrigin = true;
    } else {
        int first[2] = {};
        int second[2] = {};
        if (pythagoreanRadius) {
            // A triple gives whole offsets at one distance: with 3, 4 and 5, first may be (−4, 3)
            // and second (0, 5), both 5 from the centre. A hypotenuse still 0 after the call
            // counts as no triple found.
            int shortLeg = 0, longLeg = 0, hypotenuse = 0;
            randomPythagoreanTriple(&shortLeg, &longLeg, &hypotenuse, d);
            if (hypotenuse == 0)
                return false;
            const int sign1 = randomIntInRange(-1, 1, true);
            const int sign2 = randomIntInRange(-1, 1, true);
            if (percentChance(50)) {
                first[0] = sign2 * longLeg;
                first[1] = sign1 * shortLeg;
            } else {
                first[0] = sign1 * shortLeg;
                first[1] = sign2 * longLeg;
            }
            const int sign3 = randomIntInRange(-1, 1, true);
            if (percentChance(50)) {
                second[1] = sign3 * hypotenuse;
            } else {
                second[0] = sign3 * hypotenuse;
            }
            // Decides whether the point on the axis is used at all, because makeOtherTwoPoints
            // ignores a second pair containing a 0. With (3, 4) first, all three points are
            // variants of it; with (0, 5) first, variants of (3, 4) can be mixed in.
            if (percentChance(50))
                std::swap(first, second);
        } else {
            // second stays (0, 0) here, so the other two points come from first alone. The flag on
            // the second draw keeps first from being (0, 0), which would be a circle of radius 0.
            first[0] = randomIntInRange(-d, d, false);
            first[1] = randomIntInRange(-d, d, first[0] == 0);
        }
        offsets[0][0] = first[0];
        offsets[0][1] = first[1];
        makeOtherTwoPoints(first[0], first[1], second[0], second[1], offsets[1][0], offsets[1][1], offsets[2][0],
                           offsets[2][1]);
    }

    MExpression h(0);
    MExpression k(0);
    if (!centreAtOrigin) {
        // With integerCentre the chance is not drawn at all. For d = 9 both branches stay within
        // −7 to 7: whole numbers directly, or −14 to 14 halved.
        if (integerCentre || percentChance(90)) {
            h = MExpression(randomIntInRange(2 - d, d - 2, false));
            k = MExpression(randomIntInRange(2 - d, d - 2, false));
        } else {
            h = MExpression(randomIntInRange(4 - 2 * d, 2 * d - 4, false)) / MExpression(2);
            k = MExpression(randomIntInRange(4 - 2 * d, 2 * d - 4, false)) / MExpression(2);
        }
        h = conicSimplified(h);
        k = conicSimplified(k);
    }
    for (int i = 0; i < 3; ++i) {
        points[i] = MOrderedPair(conicSimplified(h + MExpression(offsets[i][0])),
                                 conicSimplified(k + MExpression(offsets[i][1])));
    }

    // Collinear points leave every coefficient 0 and fail here.
    setThroughThreePoints(points[0], points[1], points[2]);
    // Centre and offsets are drawn independently, so nothing before this bounds the circle: with d
    // = 9, h = 7 and an offset of 9 put a point at 16, and the fit is tested against 11.
    return isValid() && fitsInRange(d + 2) && meetsCoefficientLimit(largestCoefficient);
}

// Finds two more points on the circle of (a, b) by changing signs and swapping coordinates, which
// keep the distance from the centre: (3, 4) can give (−4, 3) and (3, −4). A pair (c, e) with no 0
// in it is mixed in, and must lie equally far from the centre. Any pair but (0, 0) has at least
// four variants, even (0, 5) or (3, 3), so three different points exist.
void MConicCircle::makeOtherTwoPoints(int a, int b, int c, int e, int& x2, int& y2, int& x3, int& y3)
{
    const bool both = c != 0 && e != 0;
    auto drawPoint = [&](int& x, int& y) {
        if (both && percentChance(50)) {
            x = circleMaybeNegated(c);
            y = circleMaybeNegated(e);
        } else {
            x = circleMaybeNegated(a);
            y = circleMaybeNegated(b);
        }
    };
    for (int tries = 0; tries < kMaxRandomAttempts; ++tries) {
        drawPoint(x2, y2);
        drawPoint(x3, y3);
        if (percentChance(50))
            std::swap(x2, y2);
        if (percentChance(50))
            std::swap(x3, y3);
        const bool secondIsFirst = x2 == a && y2 == b;
        const bool thirdIsFirst = x3 == a && y3 == b;
        const bool secondIsThird = x2 == x3 && y2 == y3;
        if (!secondIsFirst && !thirdIsFirst && !secondIsThird)
            return;
    }
}

// --- From a diameter ----------------------------------------------------------------------

MConicCircle::MConicCircle(MOrderedPair& first, MOrderedPair& second, int range, bool atOrigin, bool sameParity,
                           int largestCoefficient)
{
    const int reach = circleReach(range);
    for (int attempt = 0; attempt < kMaxRandomAttempts; ++attempt) {
        if (diameterAttempt(first, second, reach, atOrigin, sameParity, largestCoefficient))
            return;
    }
    giveUpRandomBuild();
}

// Draws the two ends, takes their midpoint as centre and writes the ends out only on success. The
// parameter sameParity hides the function of that name, hence the :: in the calls.
bool MConicCircle::diameterAttempt(MOrderedPair& first, MOrderedPair& second, int reach, bool atOrigin,
                                   bool sameParity, int largestCoefficient)
{
    const int d = reach;
    const int x1 = randomIntInRange(-d, d, false);
    const int y1 = randomIntInRange(-d, d, false);
    int x2 = -x1;
    int y2 = -y1;
    if (!atOrigin) {
        x2 = randomIntInRange(-d, d, false);
        y2 = randomIntInRange(-d, d, false);
    }
    // Equal ends would make a circle of radius 0; with atOrigin this happens when the first end is
    // (0, 0).
    if (x1 == x2 && y1 == y2)
        return false;
    // Ends of the same parity put the centre on a lattice point.
    if (sameParity && (!::sameParity(x1, x2) || !::sameParity(y1, y2)))
        return false;

    const MExpression h = conicSimplified(MExpression(x1 + x2) / MExpression(2));
    const MExpression k = conicSimplified(MExpression(y1 + y2) / MExpression(2));
    // Half the diameter, squared without taking a root. Ends (−3, 4) and (2, 8) give centre (−1/2,
    // 6), dx = −5/2 and dy = −2, so the radius squared is 41/4.
    const MExpression dx = h - MExpression(x2);
    const MExpression dy = k - MExpression(y2);
    setFromCentreAndRadiusSquared(MOrderedPair(h, k), dx * dx + dy * dy);
    if (!fitsInRange(d + 2) || !meetsCoefficientLimit(largestCoefficient))
        return false;
    first = MOrderedPair(MExpression(x1), MExpression(y1));
    second = MOrderedPair(MExpression(x2), MExpression(y2));
    return true;
}

// --- From the centre and a point ---------------------------------------------------------

MConicCircle::MConicCircle(MOrderedPair& point, int range, bool atOrigin, bool integerCentre,
                           int largestCoefficient, bool radicalCentreAllowed)
{
    const int d = circleReach(range);
    for (int attempt = 0; attempt < kMaxRandomAttempts; ++attempt) {
        MExpression h(0);
        MExpression k(0);
        randomCircleCentre(d - 2, atOrigin, integerCentre, radicalCentreAllowed, h, k);

        // An offset within the room left around the centre, never (0, 0).
        const int room = circleRoom(d, h, k);
        int m = 0;
        int l = 0;
        for (int tries = 0; tries < kMaxRandomAttempts && m == 0 && l == 0; ++tries) {
            m = randomIntInRange(-room, room, false);
            // Bounds l so that m² + l² is at most room²: with room 5 and m = 3, w is 4. The circle
            // therefore stays within the reach, and this constructor needs no fitsInRange test.
            const int w = floorToInt(std::sqrt(double(room * room - m * m)));
            l = randomIntInRange(-w, w, false);
        }
        if (m == 0 && l == 0)
            continue;

        const MOrderedPair centre(h, k);
        const MOrderedPair onCircle(conicSimplified(h + MExpression(m)),
                                    conicSimplified(k + MExpression(l)));
        MExpression squaredDistance;
        squaredDistanceExpression(squaredDistance, centre, onCircle);
        setFromCentreAndRadiusSquared(centre, conicSimplified(squaredDistance));
        // The point is handed out only with an accepted circle; otherwise the next attempt starts
        // from a new centre.
        if (meetsCoefficientLimit(largestCoefficient)) {
            point = onCircle;
            return;
        }
    }
    giveUpRandomBuild();
}

// --- From the centre and the radius ------------------------------------------------------

MConicCircle::MConicCircle(int range, bool atOrigin, bool integerCentre, bool integerRadius,
                           int largestCoefficient, bool radicalCentreAllowed)
{
    const int d = circleReach(range);
    for (int attempt = 0; attempt < kMaxRandomAttempts; ++attempt) {
        MExpression h(0);
        MExpression k(0);
        randomCircleCentre(d - 3, atOrigin, integerCentre, radicalCentreAllowed, h, k);

        const int room = circleRoom(d, h, k);
        MExpression squared;
        if (integerRadius) {
            // Two draws in this order: the sum alone would leave it open.
            const int base = randomIntInRange(0, room - room / 2, false);
            // For room 7 the base is 0 to 4 and the step 1 to 3, so r runs from 1 to 7 and never
            // exceeds the room. Middle values come up more often than the ends: 1 arises in one
            // way, 4 in three.
            const int r = base + randomIntInRange(1, room / 2, false);
            squared = MExpression(r * r);
        } else {
            // The square is drawn, not the radius, so most radii are irrational: with room 5, a
            // draw of 20 means a radius of √20, still below 5.
            squared = MExpression(randomIntInRange(1, room * room, false));
        }
        setFromCentreAndRadiusSquared(MOrderedPair(h, k), squared);
        if (meetsCoefficientLimit(largestCoefficient))
            return;
    }
    giveUpRandomBuild();
}

// --- Perturbation ---------------------------------------------------------------------------

void MConicCircle::perturb()
{
    const MOrderedPair c = centre();
    MExpression h = c.x;
    MExpression k = c.y;
    MExpression r = radius();
    bool changed = false;

    // 1 and 2 change only the centre, 4 only the radius, and 3 both.
    const int choice = randomIntInRange(1, 4, false);
    if (choice <= 3) {
        changed = reflectConicCentre(h, k);
        // When the reflection changed nothing the shift is certain and no chance is drawn;
        // otherwise it follows in 40% of cases. A dx of 0 makes dy non-zero, so the shift itself
        // always moves the centre.
        if (!changed || percentChance(40)) {
            const int dx = randomIntInRange(-2, 2, false);
            const int dy = randomIntInRange(-2, 2, dx == 0);
            h = conicSimplified(h + MExpression(dx));
            k = conicSimplified(k + MExpression(dy));
            changed = true;
        }
    }
    if (choice >= 3 || !changed) {
        // Radius 3 becomes 9, but radius 1 is its own square and takes a whole-number step
        // instead. The chance is drawn first, whatever the radius.
        const double r0 = circleValueOf(r);
        // A radius mistaken for its square, unless that changes nothing.
        if (percentChance(80) && !nearlyEqual(r0, 1.0))
            r = conicSimplified(r * r);
        else
            r = MExpression(steppedCircleRadius(r0));
    }
    // The setter takes the radius squared, so r is squared once more here: a radius of 3 mistaken
    // for 9 is stored as 81.
    setFromCentreAndRadiusSquared(MOrderedPair(h, k), conicSimplified(r * r));
}
