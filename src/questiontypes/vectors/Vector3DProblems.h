#pragma once

#include "math/display/MExpVector3D.h"
#include "math/display/MMathList.h"
#include "math/display/MOrderedNTuple.h"
#include "math/expression/MExpression.h"

// What the vector-in-space question types share: the integer points and
// vectors they draw, and the lines in which they write a vector (component
// form, a combination of i, j and k) and its magnitude.
namespace vector3dproblems {

// The range of every drawn coordinate or component.
constexpr int kLow = -9;
constexpr int kHigh = 9;
// Draws of a point pair (or a non-zero vector) before a build gives up:
// two equal points come once in 6859 pairs, so the bound is never met by
// a working random source.
constexpr int kMaxDraws = 1000;

struct IntTriple
{
    int x = 0;
    int y = 0;
    int z = 0;
    bool operator==(const IntTriple&) const = default;
    bool isZero() const { return x == 0 && y == 0 && z == 0; }
};

// Three integers in kLow..kHigh (zero allowed), drawn z first, then y,
// then x.
IntTriple drawTriple();
// An initial and a terminal point that differ, each drawn as drawTriple;
// false, both left as drawn last, when kMaxDraws pairs were all equal.
bool drawPointPair(IntTriple& initial, IntTriple& terminal);
// A vector that is not zero; false when kMaxDraws draws were all zero.
bool drawNonZeroTriple(IntTriple& out);

MOrderedNTuple tupleOf(const IntTriple& t);
MExpVector3D vectorOf(const IntTriple& t);
// Terminal minus initial, by expression subtraction, each component
// simplified; the vector carries the terminal point as its head and the
// initial point as its tail.
MExpVector3D differenceVector(const IntTriple& initial, const IntTriple& terminal);

// The vector as an expression in angle brackets; with `simplify` each
// component is simplified first.
MExpression componentForm(const MExpVector3D& v, bool simplify);
// x i + y j + z k (a coefficient 1 dropped, a zero term left out), then
// simplified with `command` unless it is 0.
MExpression ijkForm(const MExpVector3D& v, int command);
// The magnitude, simplified (square factors out of the root), as one
// line: an integer alone, otherwise the exact root and its value to the
// nearest thousandth.
MMathList magnitudeLine(const MExpVector3D& v);

// One line holding one item.
MMathList lineOf(const MMathObject& item);

} // namespace vector3dproblems
