#pragma once

#include "math/expression/MExpression.h"

#include <cstdint>
#include <memory>
#include <vector>

class MGeometryGraph;
class MPolarGraph;
class MShape;

// The four exact parts a complex number carries: the polar pair and the
// rectangular pair. Only the pair of the number's form is its value.
struct MComplexNumberParts
{
    MExpression modulus;       // r of the polar form
    MExpression angle;         // θ of the polar form, in degrees
    MExpression realPart;      // a of the rectangular form
    MExpression imaginaryPart; // b of the rectangular form
};

// The working value of the complex-number questions: a number held in polar
// form (modulus and angle in degrees) or in rectangular form (real and
// imaginary part), every part an exact expression. It converts, multiplies,
// divides, raises to powers, takes roots and builds the forms questions
// show; numbers are computed only where approximations are asked for.
class MComplexNumber
{
public:
    enum Form : int32_t {
        Rectangular = 0,
        Polar = 1,
    };
    // Polar forms of polarForm.
    enum PolarStyle : int {
        StyleRectangular = 0,
        StyleTrigonometric = 1,
        StyleExponential = 2,
    };
    // The real or imaginary part of a polar number whose angle has no value.
    static constexpr int kFailedPart = -99;

    // 0 + 0i.
    MComplexNumber();
    MComplexNumber(const MComplexNumber& other) = default;
    // Form Polar: modulus and angle; form Rectangular: real and imaginary part.
    MComplexNumber(const MExpression& first, const MExpression& second, int form);

    MComplexNumber& assign(const MComplexNumber& other);
    MComplexNumber& operator=(const MComplexNumber& other) { return assign(other); }

    int form() const { return m_form; }
    bool isPolar() const { return m_form == Polar; }
    // The stored parts, whichever form is current.
    const MComplexNumberParts& parts() const { return m_parts; }

    // --- Parts --------------------------------------------------------------------------

    // Stored for a rectangular number; computed exactly where the angle is
    // special, else as decimals (kFailedPart without an angle value).
    MExpression realPart() const;
    MExpression imaginaryPart() const;
    MExpression modulus() const;
    // unit: AngleDegrees or AngleRadians.
    MExpression angleExpression(int unit) const;
    MComplexNumber toPolar() const;

    // --- Forms to show ------------------------------------------------------------------

    // a + bi with zero terms left out.
    MExpression rectangularForm() const;
    // r(cos θ + i sin θ), r e^(iθ), or for StyleRectangular a + bi.
    MExpression polarForm(int style, int unit) const;
    MExpression exponentialForm() const;

    // --- Arithmetic ---------------------------------------------------------------------

    // Polar when either operand is polar, rectangular otherwise.
    MComplexNumber multiply(const MComplexNumber& other) const;
    MComplexNumber divide(const MComplexNumber& other) const;
    MComplexNumber power(int n) const;
    // The n-th roots in order of k, each polar with its angle in [0, 360);
    // empty for n outside 1 .. kMaxRootCount.
    std::vector<MComplexNumber> roots(int n) const;
    static constexpr int kMaxRootCount = 360;

    // Both parts as decimals rounded to multiples of step.
    MComplexNumber approxRectangularForm(double step) const;
    double distanceTo(const MComplexNumber& other) const;
    bool isReal() const;
    int hash() const;

    // Real and imaginary part 0, rectangular; the polar pair stays.
    void clearRectangular();

    // --- Random numbers -----------------------------------------------------------------

    // A special angle and a modulus from 2 to maxModulus, sometimes the root
    // of an integer up to maxModulus squared; polar.
    void randomPolar(int maxModulus);
    // Integer parts from -range to range; rectangular.
    void randomRectangular(int range);

    // --- Graphs (MComplexNumberGraphs.cpp) ----------------------------------------------

    // The number as a blue point on a square plane of sizeInches a side,
    // "Real" across and "Imaginary" up, reaching at least 4 each way and
    // far enough to hold the point. A part without a value is logged and
    // plotted as 0. The caller owns the graph.
    std::unique_ptr<MGeometryGraph> graphRectangular(double sizeInches) const;
    // The number as a blue point on a polar grid sizeInches across, its
    // rings reaching half as far again as the modulus (at least 4), its
    // angles labelled in unit (AngleDegrees or AngleRadians). A modulus or
    // angle without a value is logged and taken as 0.
    std::unique_ptr<MPolarGraph> graphPolar(double sizeInches, int unit) const;
    // graphPolar when polar, else graphRectangular.
    std::unique_ptr<MShape> graph(bool polar, double sizeInches, int unit) const;

private:
    // The polar number's cos (real) or sin (imaginary) part.
    MExpression polarPart(bool real) const;
    // Both operands polar: r1·r2 (or r1/r2) and θ1 + θ2 (or θ1 − θ2).
    static MComplexNumber polarProduct(const MComplexNumber& a, const MComplexNumber& b, bool dividing);
    // The part's value; 0, after a warning naming `caller`, without one.
    static double approximatePart(const MExpression& part, const char* caller, const char* what);

    MComplexNumberParts m_parts;
    int32_t m_form = Rectangular;
};
