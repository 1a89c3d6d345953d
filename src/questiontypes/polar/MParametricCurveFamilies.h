#pragma once

#include "math/display/MCompoundInequality.h"
#include "math/display/MInequality.h"
#include "math/expression/MExpression.h"
#include "math/values/MIntPolynomial.h"
#include "math/values/MPoint.h"

#include <optional>
#include <variant>

// The kinds of curve a parametric question draws from, in the order of the
// options' family flags (the index of randomEnabledOf6).
enum ParametricCurveFamily : int {
    FamilyCircle = 0,
    FamilyEllipse = 1,
    FamilyHyperbola = 2,
    FamilyParabola = 3,
    FamilyParabolaInterval = 4,
    FamilyParabolaRestricted = 5,
};
constexpr int kParametricFamilyCount = 6;

// A restriction of the parameter or of the rectangular variable: none, a
// single inequality or a double one.
using ParametricRestriction = std::variant<std::monostate, MInequality, MCompoundInequality>;

// The working values of one parametric curve: its pair x(t), y(t), its
// rectangular equation, the parameter written in the rectangular variable,
// the functions and asymptotes a drawing uses, the parameter interval that
// is drawn and the restrictions. The trigonometric families measure t in
// degrees.
struct ParametricCurve
{
    int family = FamilyCircle;
    // Semi-axes of a conic; for parabolas a = ±1 and b the divisor of the
    // leading coefficient.
    int a = 0;
    int b = 0;
    // The centre or vertex.
    int h = 0;
    int k = 0;
    // Factor and offset of the parameter; P stays empty for the conics.
    MExpression Q;
    MExpression P;
    MExpression xOfT;
    MExpression yOfT;
    MExpression rectLeft{"y"};
    MExpression rectRight;
    // Parabolas: the rectangular variable the parameter replaces, and t as
    // a function of it (0 for the conics: no parameter is given with them).
    MExpression freeVariable{"x"};
    MExpression givenParameter{0};
    // The curve as one or two functions (0: no second one), and a
    // hyperbola's asymptotes (0: none).
    MExpression branch1;
    MExpression branch2{0};
    MExpression asymptote1{0};
    MExpression asymptote2{0};
    double tStart = -100.0;
    double tEnd = 100.0;
    // The domain over which the branches are drawn.
    double low = -8.0;
    double high = 8.0;
    // 1 when y is the dependent variable of the rectangular equation.
    int orientation = 1;
    // Parameter labels go on the outer side of the bend.
    bool labelsOutside = true;
    ParametricRestriction parameterRestriction;
    ParametricRestriction domainRestriction;

    MSolveRange domainRange() const { return MSolveRange{low, 1, high, 1}; }
    bool isTrigonometric() const { return family <= FamilyHyperbola; }
};

namespace parametriccurves {

// The parabolas' interval search: integer t from -99 upward (and from 99
// downward) to the first t whose point lies in the window; beyond +-100 it
// gives up.
constexpr int kSearchFirst = 99;
constexpr int kSearchLimit = 101;
constexpr double kSearchWindow = 6.5;
// A coordinate evaluating past this is a pole (a secant at a quarter turn
// in floating point), not a point.
constexpr double kPoleMagnitude = 1e9;

// Builds the curve of the family with the modes resolved for the question.
// False when a parabola finds no parameter interval: the question is built
// again with new values.
bool buildParametricCurve(int family, bool shifted, bool harder, bool showParameterValues, ParametricCurve& out);

// The point of the pair at t, or none where a coordinate is undefined (a
// root of a negative number, a secant at a quarter turn) or not finite.
std::optional<MPoint> pointAt(const MExpression& xOfT, const MExpression& yOfT, double t);

// The parameter interval of a parabola built so far; false when the search
// finds no t in the window.
bool findParameterInterval(ParametricCurve& curve);

} // namespace parametriccurves
