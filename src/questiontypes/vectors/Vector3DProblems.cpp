/*
 * Draws small integer points and vectors at random and turns them into the expressions and lines a
 * question shows. The draws work on plain IntTriple values, so equality and zero tests are exact
 * integer comparisons; conversion to expressions comes afterwards. The drawing functions that can
 * give up report it by returning false, which callers have to check.
 */
#include "questiontypes/vectors/Vector3DProblems.h"

#include "core/RandomHelpers.h"
#include "core/ValueMathLists.h"
#include "math/values/MMathObject.h"

namespace vector3dproblems {

IntTriple drawTriple()
{
    // Separate statements fix the order of the draws; as function arguments their order would be
    // unspecified.
    IntTriple t;
    t.z = randomIntInRange(kLow, kHigh, false);
    t.y = randomIntInRange(kLow, kHigh, false);
    t.x = randomIntInRange(kLow, kHigh, false);
    return t;
}

bool drawPointPair(IntTriple& initial, IntTriple& terminal)
{
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        initial = drawTriple();
        terminal = drawTriple();
        if (!(initial == terminal))
            return true;
    }
    return false;
}

bool drawNonZeroTriple(IntTriple& out)
{
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        out = drawTriple();
        if (!out.isZero())
            return true;
    }
    return false;
}

MOrderedNTuple tupleOf(const IntTriple& t)
{
    return MOrderedNTuple(MExpression(t.x), MExpression(t.y), MExpression(t.z));
}

MExpVector3D vectorOf(const IntTriple& t)
{
    return MExpVector3D(MExpression(t.x), MExpression(t.y), MExpression(t.z));
}

MExpVector3D differenceVector(const IntTriple& initial, const IntTriple& terminal)
{
    // From (1, 2, 3) to (4, 0, 3) the components are 3, -2 and 0.
    MExpVector3D v(MExpression(terminal.x) - MExpression(initial.x), MExpression(terminal.y) - MExpression(initial.y),
                   MExpression(terminal.z) - MExpression(initial.z));
    v.applyOperation(MExpression::CommandSimplify);
    v.setHead(tupleOf(terminal));
    v.setTail(tupleOf(initial));
    return v;
}

MExpression componentForm(const MExpVector3D& v, bool simplify)
{
    // Simplifying a copy leaves the caller's vector as it was.
    MExpVector3D copy(v);
    if (simplify)
        copy.applyOperation(MExpression::CommandSimplify);
    return MExpression(copy);
}

MExpression ijkForm(const MExpVector3D& v, int command)
{
    MExpression form = v.unitVectorForm();
    if (command != 0)
        form.simplify(command);
    return form;
}

MMathList magnitudeLine(const MExpVector3D& v)
{
    // For (1, 2, 2) this is 3; for (2, 2, 2) it is the root of 12, simplified to 2 times the root
    // of 3, about 3.464.
    MExpression magnitude = v.magnitude();
    magnitude.simplify(MExpression::CommandSimplify);
    return roundedValueMathList(magnitude, 1000, false);
}

MMathList lineOf(const MMathObject& item)
{
    MMathList line;
    line.append(item);
    return line;
}

} // namespace vector3dproblems
