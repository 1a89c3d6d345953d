#pragma once

#include "core/CObject.h"

#include <cstdint>

class MEquation;
class MExpression;
class MOrderedPair;

// The straight line A x + B y = C with integer coefficients in lowest terms
// and A not negative. Question builders make one from a slope and an
// intercept or through two points, and turn it back into a slope, an
// intercept or y = m x + b for display and graphing.
class MLinearEquation : public CObject
{
    DECLARE_RUNTIME_CLASS(MLinearEquation)

public:
    static constexpr int32_t kSchema = 1;

    // 0 x + 0 y = 0.
    MLinearEquation() = default;
    MLinearEquation(const MLinearEquation& other);
    // y = slope x + yIntercept. A slope that is a parse error gives x = 0.
    MLinearEquation(const MExpression& slope, const MExpression& yIntercept);
    // The line through both points; the vertical line x = x1 when they
    // share their x.
    MLinearEquation(const MOrderedPair& first, const MOrderedPair& second);
    ~MLinearEquation() override;

    MLinearEquation& assign(const MLinearEquation& other);
    MLinearEquation& operator=(const MLinearEquation& other) { return assign(other); }

    void coefficients(int32_t& a, int32_t& b, int32_t& c) const;
    // 0 x + 0 y = 0.
    void clear();

    // A, B and C from three rational constants, scaled by the product of
    // their denominators and reduced. Anything with a variable, a root, pi
    // or e leaves the line unchanged.
    void setFromExpressions(const MExpression& a, const MExpression& b, const MExpression& c);
    // Divides by the common divisor and makes A not negative.
    void reduce();

    // -A / B simplified; a parse error for a vertical line.
    MExpression slope() const;
    // C / B simplified.
    MExpression yIntercept() const;
    // y = m x + b, y = b, y = m x, or x = C for a vertical line; `x` stands
    // for the variable (null: the variable x). The right side is built from
    // nodes and not simplified further.
    MEquation slopeInterceptEquation(const MExpression* x = nullptr) const;

    // int32 schema, then A, B and C as 32-bit longs.
    void serialize(CArchive& ar) override;

private:
    // The line through (x1, y1) and (x2, y2).
    void setThroughPoints(const MExpression& x1, const MExpression& y1, const MExpression& x2,
                          const MExpression& y2);

    int32_t m_a = 0;
    int32_t m_b = 0;
    int32_t m_c = 0;
};

// A random line through two random integer points with coordinates in
// [-range, range]; both points come back. With `specialPercent` per cent the
// line is vertical or horizontal (half and half). With `firstOnYAxis` the
// first point lies on the y-axis, so it is the y-intercept (a vertical line
// draws its first point again). False, with everything unchanged, when no
// second point differs from the first (a range below 1).
bool randomLinearEquation(MLinearEquation& line, MOrderedPair& first, MOrderedPair& second, int specialPercent,
                          bool firstOnYAxis, int range);
// The same, without the points.
bool randomLine(MLinearEquation& line, int specialPercent, bool firstOnYAxis, int range);
