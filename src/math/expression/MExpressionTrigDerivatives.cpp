// Derivatives of the trigonometric functions and their inverses, with the
// wrong derivatives of the mistake codes 301-305. One row per function.

#include "math/expression/MExpression.h"
#include "math/expression/MExpressionDerivativeSupport.h"

#include "core/RandomHelpers.h"

#include <array>

namespace {

constexpr int kDegreesPerHalfTurn = 180;
// The filler starts at 306 for the direct functions, at 305 for the inverse
// ones (which have no fifth wrong form).
constexpr int kDirectFillerFirst = 306;
constexpr int kInverseFillerFirst = 305;

// A direct function's derivative is [-]base(u) [· partner(u)] or, squared,
// [-]base(u)^2. The three wrong functions of the codes 301, 302 and 305
// take the place of the partner where there is one, else of the base.
struct DirectRow
{
    int kind;
    bool negative;
    int base;
    int partner; // 0: none
    bool squared;
    std::array<int, 3> wrong;
};

constexpr std::array<DirectRow, 6> kDirectRows{{
    // sin' = cos
    {ExpressionSin, false, ExpressionCos, 0, false, {ExpressionSec, ExpressionTan, ExpressionCot}},
    // cos' = -sin
    {ExpressionCos, true, ExpressionSin, 0, false, {ExpressionCsc, ExpressionCot, ExpressionSec}},
    // tan' = sec^2
    {ExpressionTan, false, ExpressionSec, 0, true, {ExpressionCos, ExpressionSin, ExpressionTan}},
    // cot' = -csc^2
    {ExpressionCot, true, ExpressionCsc, 0, true, {ExpressionSin, ExpressionCos, ExpressionCot}},
    // sec' = sec·tan
    {ExpressionSec, false, ExpressionSec, ExpressionTan, false, {ExpressionCot, ExpressionSec, ExpressionSin}},
    // csc' = -csc·cot
    {ExpressionCsc, true, ExpressionCsc, ExpressionCot, false, {ExpressionTan, ExpressionCsc, ExpressionCos}},
}};

// The inverse functions come in three families by the form of their
// derivative: 1/√(1 - u^2), 1/(u^2 + 1) and 1/(|u|·√(u^2 - 1)).
enum class InverseFamily { Sine, Tangent, Secant };

struct InverseRow
{
    int kind;
    bool negative;
    InverseFamily family;
};

constexpr std::array<InverseRow, 6> kInverseRows{{
    {ExpressionArcSin, false, InverseFamily::Sine},
    {ExpressionArcCos, true, InverseFamily::Sine},
    {ExpressionArcTan, false, InverseFamily::Tangent},
    {ExpressionArcCot, true, InverseFamily::Tangent},
    {ExpressionArcSec, false, InverseFamily::Secant},
    {ExpressionArcCsc, true, InverseFamily::Secant},
}};

const DirectRow* directRow(int kind)
{
    for (const DirectRow& row : kDirectRows) {
        if (row.kind == kind)
            return &row;
    }
    return nullptr;
}

const InverseRow* inverseRow(int kind)
{
    for (const InverseRow& row : kInverseRows) {
        if (row.kind == kind)
            return &row;
    }
    return nullptr;
}

// The derivative of the unit change between degrees and radians: pi/180
// for an angle in degrees, 180/pi for an angle that comes out in degrees.
MExpression degreeFactor(bool inverse)
{
    const MExpression pi("pi");
    const MExpression halfTurn(kDegreesPerHalfTurn);
    return inverse ? halfTurn / pi : pi / halfTurn;
}

} // namespace

void MExpression::differentiateTrig(char variable, int mistake)
{
    const DirectRow* direct = directRow(m_kind);
    const InverseRow* inverse = inverseRow(m_kind);
    if ((!direct && !inverse) || childCount() != 1)
        return;

    const MExpression self(*this);
    const MExpression u(*child(0));
    MExpression du(u);
    du.differentiateNode(variable, DerivativeCorrect);

    const int unit = m_angleUnit;
    // New function nodes take this node's angle unit, so the derivative
    // evaluates in the unit of the function.
    auto fn = [&](int kind) {
        MExpression node = trigFunction(kind, u);
        node.setDisplayCode(unit, true);
        return node;
    };
    const MExpression one(1);
    const MExpression two(2);
    const MExpression uSquared = u ^ two;

    MExpression result;
    const int fillerFirst = direct ? kDirectFillerFirst : kInverseFillerFirst;
    const bool filler = mistake >= fillerFirst && mistake <= GeneralMistakeLast;
    if (direct) {
        auto core = [&](bool negative, int varying) {
            if (direct->partner) {
                MExpression first = fn(direct->base);
                if (negative)
                    first = -first;
                return first * fn(varying);
            }
            MExpression x = fn(varying);
            if (direct->squared)
                x = x ^ two;
            return negative ? -x : x;
        };
        const int varying = direct->partner ? direct->partner : direct->base;
        switch (mistake) {
        case 301:
            result = productNode(core(direct->negative, direct->wrong[0]), du);
            break;
        case 302:
            result = productNode(core(direct->negative, direct->wrong[1]), du);
            break;
        case 303:
            // the wrong sign
            result = core(!direct->negative, varying) * du;
            break;
        case 304:
            // the wrong sign and no chain factor
            result = core(!direct->negative, varying);
            break;
        case 305:
            result = core(direct->negative, direct->wrong[2]) * du;
            break;
        default:
            // sin(u)' = cos(u)·u' ...
            if (!filler)
                result = core(direct->negative, varying) * du;
            break;
        }
    } else {
        const MExpression numerator = inverse->negative ? -one : one;
        // 1/√(1 - X), 1/(X + 1) or 1/(|u|·√(X - 1)) with `root` false
        // leaving the square root out.
        auto form = [&](const MExpression& x, bool root) {
            auto maybeRoot = [root](const MExpression& y) { return root ? MExpression::sqrt(y) : y; };
            switch (inverse->family) {
            case InverseFamily::Sine:
                return numerator / maybeRoot(one - x);
            case InverseFamily::Tangent:
                return numerator / maybeRoot(x + one);
            case InverseFamily::Secant:
            default:
                return numerator / (MExpression(ExpressionAbs, new MExpression(u)) * maybeRoot(x - one));
            }
        };
        // The form for code 304: the 1 left out.
        auto withoutOne = [&]() {
            switch (inverse->family) {
            case InverseFamily::Sine:
                return numerator / MExpression::sqrt(uSquared);
            case InverseFamily::Tangent:
                return numerator / uSquared;
            case InverseFamily::Secant:
            default:
                return numerator / (MExpression(ExpressionAbs, new MExpression(u)) * MExpression::sqrt(uSquared));
            }
        };
        // The code 301: the derivative of the matching direct function.
        auto directDerivative = [&]() {
            switch (m_kind) {
            case ExpressionArcSin:
                return fn(ExpressionCos);
            case ExpressionArcCos:
                return -fn(ExpressionSin);
            case ExpressionArcTan:
                return fn(ExpressionSec) ^ two;
            case ExpressionArcCot:
                return -(fn(ExpressionSin) ^ two);
            case ExpressionArcSec:
                return self * fn(ExpressionCot);
            case ExpressionArcCsc:
            default:
                return (-self) * fn(ExpressionTan);
            }
        };
        switch (mistake) {
        case 301:
            result = productNode(directDerivative(), du);
            break;
        case 302:
            // the root dropped, or added for the tangent family
            result = productNode(form(uSquared, inverse->family == InverseFamily::Tangent), du);
            break;
        case 303:
            // the square missing
            result = form(u, inverse->family != InverseFamily::Tangent) * du;
            break;
        case 304:
            result = withoutOne() * du;
            break;
        default:
            // asin(u)' = u'/√(1 - u^2) ...
            if (!filler)
                result = form(uSquared, inverse->family != InverseFamily::Tangent) * du;
            break;
        }
    }

    if (filler) {
        result = MExpression(randomIntInRange(-kFillerBound, kFillerBound, false));
    } else if (unit == AngleDegrees) {
        result = result * degreeFactor(inverse != nullptr);
    }
    absorb(result);
    setSimplifyState(StateNotSimplified);
}
