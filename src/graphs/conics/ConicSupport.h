#pragma once

#include "math/display/MOrderedPair.h"
#include "math/expression/MExpression.h"

#include <utility>

// Small exact helpers the conic classes and their random builders share.

// The expression simplified by `command`.
MExpression conicSimplified(MExpression expression, int command = MExpression::CommandSimplify);

// (variable + shift)², or variable² when the shift is 0: the squared part of
// a standard form, left as built so that the printer shows x - 3 for
// x + (-3).
MExpression conicShiftedSquare(const char* variable, const MExpression& shift);

// (h + distance, k) and (h - distance, k), or along y with alongY: a pair of
// key points symmetric about the centre, each coordinate simplified.
void conicPointPair(const MOrderedPair& centre, const MExpression& distance, bool alongY, MOrderedPair& p,
                    MOrderedPair& q);

// (x - h)² / xx and (y - k)² / yy, the two squared parts of a standard form
// about `centre`; a denominator of 1 is left out.
std::pair<MExpression, MExpression> conicStandardParts(const MOrderedPair& centre, const MExpression& xx,
                                                       const MExpression& yy);

// The key points of a conic with a centre and two semi-axes, alike for the
// ellipse and the hyperbola: the vertices on the principal axis, the
// co-vertices across it and the foci on it, the point with the larger
// coordinate first. An invalid conic leaves both points untouched.
template <class Conic>
class CentredConicPoints
{
public:
    void vertices(MOrderedPair& p, MOrderedPair& q) const
    {
        if (!conic().isValid())
            return;
        const bool horizontal = conic().isHorizontal();
        conicPointPair(conic().centre(), horizontal ? conic().xSemiAxis() : conic().ySemiAxis(), !horizontal, p,
                       q);
    }
    void coVertices(MOrderedPair& p, MOrderedPair& q) const
    {
        if (!conic().isValid())
            return;
        const bool horizontal = conic().isHorizontal();
        conicPointPair(conic().centre(), horizontal ? conic().ySemiAxis() : conic().xSemiAxis(), horizontal, p, q);
    }
    void foci(MOrderedPair& p, MOrderedPair& q) const
    {
        if (!conic().isValid())
            return;
        conicPointPair(conic().centre(), conic().focalDistance(), !conic().isHorizontal(), p, q);
    }

private:
    const Conic& conic() const { return static_cast<const Conic&>(*this); }
};

// A coordinate within -room .. room, whole, or with halves a half-integer
// one drawn from twice the span and left as a quotient (one draw either way).
// A negative room gives -room, as the range helper gives its lower bound then.
MExpression randomConicCoordinate(int room, bool halves);

// A wrong answer's change of the centre (h, k), one draw: negates h, k or
// both; a zero coordinate stays. True when anything changed.
bool negateConicCentre(MExpression& h, MExpression& k);
// negateConicCentre, then with even chance (a second draw) swaps h and k
// when they differ. True when anything changed.
bool reflectConicCentre(MExpression& h, MExpression& k);
