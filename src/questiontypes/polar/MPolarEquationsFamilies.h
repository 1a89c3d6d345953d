#pragma once

#include "math/display/MEquation.h"

#include <array>
#include <cstdint>

// The curves a polar-equations question converts, in the order of the
// options' family boxes (the index of randomEnabledOf6).
enum PolarEquationFamily : int {
    PolarLineThroughOrigin = 0,
    PolarLineOffOrigin = 1,
    PolarCircleLattice = 2,
    PolarCircleSpecialAngle = 3,
    PolarParabola = 4,
    PolarHyperbola = 5,
};
constexpr int kPolarEquationFamilyCount = 6;

// One random curve written four times: as a rectangular equation in x and
// y, as a polar equation in r and θ with its angles in radians, the same
// with its angles in degrees and the degree sign, and the graphing form,
// whose angles are degrees written as plain numbers (what the polar graph
// plots). The polar forms are exact conversions of the rectangular one
// (x = r cos θ, y = r sin θ).
struct PolarEquationForms
{
    MEquation rectangular;
    MEquation radians;
    MEquation degrees;
    MEquation graphing;
    // The family's two parameters, its special angle in radians (0 when it
    // has none) and its variant, for the signature.
    int P = 0;
    int Q = 0;
    double angle = 0.0;
    int variant = 0;
    // The curve itself, whatever equation wrote it: y = x comes from three
    // draws of the lines through the origin, whose polar equations differ
    // (cot θ = 1, tan θ = 1, θ = π/4). Two builds with one key are one
    // curve.
    std::array<int64_t, 4> curveKey = {};
};

namespace polarequations {

// Draws the family's parameters and builds its four equations; the
// family index is clamped to the six families. Never fails: the one
// redrawing family (lattice circles) has a bounded loop whose fallback is a
// circle that suits.
PolarEquationForms buildPolarEquationForms(int family);

// The special angle helpers: π/6, π/4 or π/3; 2π/3, 3π/4 or 5π/6.
MExpression randomAcuteRadianAngle();
MExpression randomObtuseRadianAngle();

// Redraws of the lattice circle's centre before the builder takes a centre
// that fits; about one draw in three is refused, so this is never reached
// in practice.
constexpr int kMaxCentreDraws = 200;

} // namespace polarequations
