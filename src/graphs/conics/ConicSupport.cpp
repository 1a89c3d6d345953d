/*
 * Builds the expressions that conics share: simplified copies, squared terms, symmetric point
 * pairs and random centres. Results stay symbolic, and the last two functions change a centre in
 * place and report whether it really changed, so a caller can tell a wrong answer from the right
 * one.
 */
#include "graphs/conics/ConicSupport.h"

#include "core/RandomHelpers.h"
#include "graphs/conics/MConicSection.h"

#include <utility>

MExpression conicSimplified(MExpression expression, int command)
{
    expression.simplify(command);
    return expression;
}

MExpression conicShiftedSquare(const char* variable, const MExpression& shift)
{
    MExpression base(variable);
    if (!MConicSection::isZero(shift))
        base = base + shift;
    return base ^ MExpression(2);
}

// The sum goes to p and the difference to q: centre (1, 2) and distance 3 along y give (1, 5) and
// (1, -1).
void conicPointPair(const MOrderedPair& centre, const MExpression& distance, bool alongY, MOrderedPair& p,
                    MOrderedPair& q)
{
    if (alongY) {
        p = MOrderedPair(centre.x, conicSimplified(centre.y + distance));
        q = MOrderedPair(centre.x, conicSimplified(centre.y - distance));
    } else {
        p = MOrderedPair(conicSimplified(centre.x + distance), centre.y);
        q = MOrderedPair(conicSimplified(centre.x - distance), centre.y);
    }
}

std::pair<MExpression, MExpression> conicStandardParts(const MOrderedPair& centre, const MExpression& xx,
                                                       const MExpression& yy)
{
    MExpression xPart = conicShiftedSquare("x", conicSimplified(-centre.x));
    MExpression yPart = conicShiftedSquare("y", conicSimplified(-centre.y));
    if (!MConicSection::isOne(xx))
        xPart = std::move(xPart) / xx;
    if (!MConicSection::isOne(yy))
        yPart = std::move(yPart) / yy;
    return {std::move(xPart), std::move(yPart)};
}

MExpression randomConicCoordinate(int room, bool halves)
{
    if (!halves)
        return MExpression(randomIntInRange(-room, room, false));
    // With room 3 the draw runs from -6 to 6, so -5 becomes -5/2.
    return MExpression(randomIntInRange(-2 * room, 2 * room, false)) / MExpression(2);
}

bool negateConicCentre(MExpression& h, MExpression& k)
{
    const MExpression zero(0);
    bool changed = false;
    // 1 negates h, 3 negates k and 2 does both. Negating a zero would report a change that is
    // none.
    const int t = randomIntInRange(1, 3, false);
    if (t <= 2 && h != zero) {
        h = conicSimplified(-h);
        changed = true;
    }
    if (t >= 2 && k != zero) {
        k = conicSimplified(-k);
        changed = true;
    }
    return changed;
}

bool reflectConicCentre(MExpression& h, MExpression& k)
{
    bool changed = negateConicCentre(h, k);
    // The draw stands first so that it is made even when h equals k.
    if (percentChance(50) && h != k) {
        std::swap(h, k);
        changed = true;
    }
    return changed;
}
