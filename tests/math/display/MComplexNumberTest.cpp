// Complex numbers: parts of polar numbers, angles, arithmetic in both forms,
// roots, approximation and random numbers.

#include "math/display/MComplexNumber.h"

#include "DisplayTestSupport.h"
#include "core/ExactTrigValues.h"
#include "math/expression/MExpression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Takes its argument by value, so the command rewrites a copy and the caller's expression stays as
// it was. Expected values pass through it too, which lets them be compared with results in
// simplified form.
MExpression simplifiedByCommand(MExpression expression)
{
    expression.applyCommand(MExpression::CommandSimplify);
    return expression;
}

// The second argument counts degrees: polar(2, 60) is 2(cos 60 + i sin 60), which is 1 + √3·i.
MComplexNumber polar(int modulus, int degrees)
{
    return MComplexNumber(MExpression(modulus), MExpression(degrees), MComplexNumber::Polar);
}

MComplexNumber rectangular(int a, int b)
{
    return MComplexNumber(MExpression(a), MExpression(b), MComplexNumber::Rectangular);
}

// Gives a std::string, which gtest can print in failure messages and compare by content.
std::string textOf(const MExpression& expression)
{
    CString text;
    expression.toText(text);
    return text.c_str();
}

// Builds √n as an expression and not as a double, so a test that compares with it demands the
// exact root; a close decimal does not pass as one.
MExpression rootOf(int n)
{
    return simplifiedByCommand(MExpression::sqrt(MExpression(n)));
}

} // namespace

// --- Parts -------------------------------------------------------------------------------------

TEST(MComplexNumberValueParts, PolarNumbersGiveExactPartsAtSpecialAngles)
{
    // 2·cos 60 = 1 and 2·sin 60 = √3, both demanded exactly.
    const MComplexNumber number = polar(2, 60);
    EXPECT_EQ(number.realPart(), MExpression(1));
    EXPECT_EQ(number.imaginaryPart(), rootOf(3)) << textOf(number.imaginaryPart());

    // On an axis one part must be exactly 0: 5·cos 270 = 0 and 5·sin 270 = -5. A cosine taken in
    // floating point would leave a tiny remainder there.
    const MComplexNumber axis = polar(5, 270);
    EXPECT_EQ(axis.realPart(), MExpression(0));
    EXPECT_EQ(axis.imaginaryPart(), MExpression(-5));
}

TEST(MComplexNumberValueParts, OtherAnglesGiveDecimals)
{
    // 50 is a multiple of neither 30 nor 45, so the parts are compared as doubles, within a
    // tolerance.
    const MComplexNumber number = polar(2, 50);
    const double radians = 50.0 * std::numbers::pi / 180.0;
    EXPECT_NEAR(valueOf(number.realPart()), 2.0 * std::cos(radians), 1e-9);
    EXPECT_NEAR(valueOf(number.imaginaryPart()), 2.0 * std::sin(radians), 1e-9);
}

TEST(MComplexNumberValueParts, AngleWithoutValueMarksFailure)
{
    // The angle x has no numeric value, so neither part can be worked out, although the modulus 2
    // is known. Both parts then carry the failure marker; a caller has to compare with kFailedPart
    // before using them as numbers.
    const MComplexNumber number(MExpression(2), MExpression("x"), MComplexNumber::Polar);
    EXPECT_EQ(number.realPart(), MExpression(MComplexNumber::kFailedPart));
    EXPECT_EQ(number.imaginaryPart(), MExpression(MComplexNumber::kFailedPart));
}

TEST(MComplexNumberValueParts, ModulusOfRectangularNumber)
{
    EXPECT_EQ(rectangular(3, -4).modulus(), MExpression(5));
    EXPECT_EQ(rectangular(1, 1).modulus(), rootOf(2));
    // The modulus of a polar number must come back as exactly 7, even though its parts at 20
    // degrees are decimals.
    EXPECT_EQ(polar(7, 20).modulus(), MExpression(7));
}

TEST(MComplexNumberValueParts, AnglesOfRectangularNumbers)
{
    struct Row
    {
        int a;
        int b;
        double degrees;
    };
    // Angles lie from 0 up to 360, so 1 - i gives 315 and not -45, and the number 0 gets angle 0.
    // The last row shows rounding to a tenth of a degree: atan(4/3) is about 53.1301, yet 53.1 is
    // expected within 1e-9.
    const Row rows[] = {{0, 0, 0}, {-1, 0, 180}, {0, -1, 270}, {1, 1, 45}, {1, -1, 315}, {-1, 1, 135}, {3, 4, 53.1}};
    for (const Row& row : rows) {
        const MExpression angle = rectangular(row.a, row.b).angleExpression(AngleDegrees);
        EXPECT_NEAR(valueOf(angle), row.degrees, 1e-9) << row.a << " + " << row.b << "i";
    }
    // Checked twice: as an expression, so that 45 degrees turns into the same exact form as the
    // conversion helper gives, and as a number near π/4.
    const MExpression radians = rectangular(1, 1).angleExpression(AngleRadians);
    EXPECT_EQ(radians, degreesToRadiansExpression(45)) << textOf(radians);
    EXPECT_NEAR(valueOf(radians), std::numbers::pi / 4, 1e-12);
    EXPECT_NEAR(valueOf(polar(1, 90).angleExpression(AngleRadians)), std::numbers::pi / 2, 1e-12);
}

TEST(MComplexNumberValueParts, ToPolarKeepsTheValue)
{
    // -1 + i has modulus √(1 + 1) = √2 and lies in the second quadrant, at 135 degrees. The
    // distance is taken between a polar and a rectangular number, so it compares values across the
    // two forms.
    const MComplexNumber converted = rectangular(-1, 1).toPolar();
    EXPECT_TRUE(converted.isPolar());
    EXPECT_EQ(converted.parts().modulus, rootOf(2));
    EXPECT_NEAR(valueOf(converted.parts().angle), 135.0, 1e-9);
    EXPECT_NEAR(converted.distanceTo(rectangular(-1, 1)), 0.0, 1e-9);
}

// --- Forms -------------------------------------------------------------------------------------

TEST(MComplexNumberForms, RectangularFormLeavesOutZeros)
{
    struct Row
    {
        MComplexNumber number;
        MExpression expected;
    };
    // A zero part is dropped together with its i, but 0 + 0i must still give 0 and not an empty
    // expression. The last row starts from a polar number, which is turned into its parts first.
    const Row rows[] = {
        {rectangular(3, 0), MExpression(3)},
        {rectangular(0, 0), MExpression(0)},
        {rectangular(3, 4), simplifiedByCommand(MExpression("3+4i"))},
        {rectangular(0, -2), simplifiedByCommand(MExpression("-2i"))},
        {polar(2, 60), simplifiedByCommand(MExpression(1) + MExpression("i") * rootOf(3))},
    };
    // Both sides go through the same simplify command, so a different but equivalent layout of the
    // terms does not fail the row.
    for (const Row& row : rows)
        EXPECT_EQ(simplifiedByCommand(row.number.rectangularForm()), row.expected) << textOf(row.number.rectangularForm());
}

TEST(MComplexNumberForms, PolarAndExponentialForms)
{
    const MComplexNumber number = polar(2, 60);
    const MExpression trig = number.polarForm(MComplexNumber::StyleTrigonometric, AngleDegrees);
    EXPECT_TRUE(trig.containsKind(ExpressionCos)) << textOf(trig);
    EXPECT_TRUE(trig.containsKind(ExpressionSin)) << textOf(trig);
    // The texts are compared because the cosine and sine must stay unevaluated: the form is 2(cos
    // 60 + i sin 60), not 1 + √3·i.
    EXPECT_EQ(textOf(trig), textOf(MExpression(2) * (MExpression::cos(MExpression(60))
                                                      + MExpression("i") * MExpression::sin(MExpression(60)))));
    // A modulus of 1 is left out.
    EXPECT_FALSE(polar(1, 60).polarForm(MComplexNumber::StyleTrigonometric, AngleDegrees).kind() == ExpressionProduct);

    const MExpression exponential = number.exponentialForm();
    EXPECT_TRUE(exponential.containsKind(ExpressionPower)) << textOf(exponential);
    EXPECT_EQ(textOf(exponential), textOf(number.polarForm(MComplexNumber::StyleExponential, AngleDegrees)));
}

// --- Arithmetic --------------------------------------------------------------------------------

TEST(MComplexNumberArithmetic, MixedFormsMultiplyInPolar)
{
    // One polar operand is enough to make the product polar. 1 + i is √2 at 45 degrees, so the
    // moduli multiply to 2√2 and the angles add up to 45 + 90 = 135.
    const MComplexNumber product = rectangular(1, 1).multiply(polar(2, 90));
    ASSERT_TRUE(product.isPolar());
    EXPECT_EQ(product.parts().modulus, simplifiedByCommand(MExpression(2) * rootOf(2))) << textOf(product.parts().modulus);
    EXPECT_NEAR(valueOf(product.parts().angle), 135.0, 1e-9);

    // Division divides the moduli, 6/3 = 2, and subtracts the angles, 100 - 40 = 60.
    const MComplexNumber quotient = polar(6, 100).divide(polar(3, 40));
    ASSERT_TRUE(quotient.isPolar());
    EXPECT_EQ(quotient.parts().modulus, MExpression(2));
    EXPECT_EQ(quotient.parts().angle, MExpression(60));
}

TEST(MComplexNumberArithmetic, RectangularProductsAndQuotients)
{
    struct Row
    {
        MComplexNumber a;
        MComplexNumber b;
        bool dividing;
        const char* real;
        const char* imaginary;
    };
    // (1 + 2i)(3 - i) = 3 - i + 6i + 2 = 5 + 5i. For 1/(1 + i) the conjugate gives (1 - i)/2, and
    // the halves must stay fractions, not decimals.
    const Row rows[] = {
        {rectangular(1, 2), rectangular(3, -1), false, "5", "5"},
        {rectangular(1, 1), rectangular(1, -1), true, "0", "1"},
        {rectangular(1, 0), rectangular(1, 1), true, "1/2", "-1/2"},
        {rectangular(2, 3), rectangular(0, 0), false, "0", "0"},
    };
    for (const Row& row : rows) {
        const MComplexNumber result = row.dividing ? row.a.divide(row.b) : row.a.multiply(row.b);
        EXPECT_FALSE(result.isPolar());
        EXPECT_EQ(result.realPart(), simplifiedByCommand(MExpression(row.real))) << textOf(result.realPart());
        EXPECT_EQ(result.imaginaryPart(), simplifiedByCommand(MExpression(row.imaginary))) << textOf(result.imaginaryPart());
    }
}

TEST(MComplexNumberArithmetic, PowersInBothForms)
{
    const MComplexNumber square = rectangular(1, 1).power(2);
    EXPECT_FALSE(square.isPolar());
    EXPECT_EQ(square.realPart(), MExpression(0));
    EXPECT_EQ(square.imaginaryPart(), MExpression(2));

    // (1 + 2i)^3 = -11 - 2i: every sign of i^k matters.
    const MComplexNumber cube = rectangular(1, 2).power(3);
    EXPECT_EQ(cube.realPart(), MExpression(-11));
    EXPECT_EQ(cube.imaginaryPart(), MExpression(-2));

    // A part of 0 raised to the power 0 in the expansion is 1, not 0^0:
    // (2i)^3 = -8i, 3^4 = 81, (-3i)^2 = -9.
    struct AxisRow
    {
        int a, b, n, real, imaginary;
    };
    // The last row takes i to the fifth power, one step past the cycle of four, and has to arrive
    // at i again.
    const AxisRow axisRows[] = {{0, 2, 3, 0, -8}, {3, 0, 4, 81, 0}, {0, -3, 2, -9, 0}, {0, 1, 5, 0, 1}};
    for (const AxisRow& row : axisRows) {
        const MComplexNumber p = rectangular(row.a, row.b).power(row.n);
        EXPECT_EQ(p.realPart(), MExpression(row.real)) << row.a << " " << row.b << " " << row.n;
        EXPECT_EQ(p.imaginaryPart(), MExpression(row.imaginary)) << row.a << " " << row.b << " " << row.n;
    }

    // A polar power works on modulus and angle apart: 2^3 = 8 and 3·30 = 90.
    const MComplexNumber polarCube = polar(2, 30).power(3);
    ASSERT_TRUE(polarCube.isPolar());
    EXPECT_EQ(polarCube.parts().modulus, MExpression(8));
    EXPECT_EQ(polarCube.parts().angle, MExpression(90));

    // A negative power keeps the value: (1 + i)^-2 = -i/2.
    const MComplexNumber inverse = rectangular(1, 1).power(-2);
    EXPECT_NEAR(valueOf(inverse.realPart()), 0.0, 1e-9);
    EXPECT_NEAR(valueOf(inverse.imaginaryPart()), -0.5, 1e-9);
}

TEST(MComplexNumberArithmetic, RootsLieInOneTurn)
{
    struct Row
    {
        MComplexNumber number;
        int n;
        int modulus;
        // In the order roots() lists them, since the loop below compares index by index.
        std::vector<double> angles;
    };
    // Root k has the angle (angle + 360k)/n: 90 with n = 3 gives 30, 150 and 270. With n = 1 the
    // angle 400 comes back as 40, reduced to one turn. 16i is first read as 16 at 90 degrees, so
    // its fourth roots have modulus 2 and start at 22.5.
    const Row rows[] = {
        {polar(8, 90), 3, 2, {30, 150, 270}},
        {polar(1, 350), 2, 1, {175, 355}},
        {polar(1, 400), 1, 1, {40}},
        {rectangular(0, 16), 4, 2, {22.5, 112.5, 202.5, 292.5}},
    };
    for (const Row& row : rows) {
        const std::vector<MComplexNumber> roots = row.number.roots(row.n);
        ASSERT_EQ(roots.size(), row.angles.size());
        for (size_t k = 0; k < roots.size(); ++k) {
            EXPECT_TRUE(roots[k].isPolar());
            EXPECT_EQ(roots[k].parts().modulus, MExpression(row.modulus)) << textOf(roots[k].parts().modulus);
            EXPECT_NEAR(valueOf(roots[k].parts().angle), row.angles[k], 1e-9) << "root " << k;
            // Each root raised to n gives the number back.
            EXPECT_NEAR(roots[k].power(row.n).distanceTo(row.number), 0.0, 1e-9) << "root " << k;
        }
    }
    // A count of 0 or one above kMaxRootCount gives an empty list, so callers must not take a
    // first root for granted.
    EXPECT_TRUE(polar(1, 0).roots(0).empty());
    EXPECT_TRUE(polar(1, 0).roots(MComplexNumber::kMaxRootCount + 1).empty());
}

TEST(MComplexNumberArithmetic, ApproximationDistanceAndComparison)
{
    // Each part is rounded to the nearest multiple of the step 0.01: 2·cos 50 = 1.2856 becomes
    // 1.29 and 2·sin 50 = 1.5321 becomes 1.53.
    const MComplexNumber approx = polar(2, 50).approxRectangularForm(0.01);
    EXPECT_FALSE(approx.isPolar());
    EXPECT_NEAR(valueOf(approx.realPart()), 1.29, 1e-12);
    EXPECT_NEAR(valueOf(approx.imaginaryPart()), 1.53, 1e-12);

    EXPECT_DOUBLE_EQ(rectangular(3, 4).distanceTo(rectangular(0, 0)), 5.0);
    EXPECT_TRUE(rectangular(3, 0).isReal());
    EXPECT_FALSE(rectangular(3, 1).isReal());
    EXPECT_TRUE(polar(2, 180).isReal());
    // The hash follows the value and not the stored form: 2 at 60 degrees and 1 + √3·i must agree.
    // Swapping the two parts must change it.
    EXPECT_EQ(polar(2, 60).hash(), MComplexNumber(MExpression(1), rootOf(3), 0).hash());
    EXPECT_NE(rectangular(1, 2).hash(), rectangular(2, 1).hash());

    // Clearing switches to the rectangular form with real part 0, but the stored modulus stays 2.
    // What parts() holds for the polar form therefore says nothing about a cleared number.
    MComplexNumber cleared = polar(2, 60);
    cleared.clearRectangular();
    EXPECT_FALSE(cleared.isPolar());
    EXPECT_EQ(cleared.realPart(), MExpression(0));
    EXPECT_EQ(cleared.parts().modulus, MExpression(2));
}

// --- Random numbers ----------------------------------------------------------------------------

TEST(MComplexNumberRandom, PolarNumbersHaveSpecialAnglesAndBoundedModuli)
{
    constexpr int kMaxModulus = 5;
    // sawRoot depends on chance, so the number of draws must be large enough that a run without
    // any root is very unlikely.
    constexpr int kDraws = 300;
    bool sawRoot = false;
    for (int draw = 0; draw < kDraws; ++draw) {
        MComplexNumber number;
        number.randomPolar(kMaxModulus);
        ASSERT_TRUE(number.isPolar());
        const double angle = valueOf(number.parts().angle);
        // The exact comparison with 0 works because whole degrees and their remainders are exact
        // in a double.
        EXPECT_TRUE(std::fmod(angle, 30.0) == 0 || std::fmod(angle, 45.0) == 0) << angle;
        EXPECT_GE(angle, 0.0);
        EXPECT_LT(angle, 360.0);
        const double modulus = valueOf(number.parts().modulus);
        // A modulus is either a whole number or the root of one, so its square is whole in both
        // cases. The tolerance is for roots: √2 squared in doubles is slightly more than 2. The
        // square's range of 2 to 25 rules out a modulus of 1.
        const double square = modulus * modulus;
        EXPECT_NEAR(square, std::round(square), 1e-9);
        EXPECT_GE(std::lround(square), 2);
        EXPECT_LE(std::lround(square), kMaxModulus * kMaxModulus);
        if (number.parts().modulus.containsRoot())
            sawRoot = true;
        else
            EXPECT_TRUE(modulus >= 2 && modulus <= kMaxModulus && modulus == std::round(modulus)) << modulus;
    }
    EXPECT_TRUE(sawRoot);
}

TEST(MComplexNumberRandom, RectangularNumbersStayInRange)
{
    for (int draw = 0; draw < 100; ++draw) {
        // Starts as a polar number, so the draw also has to switch the form.
        MComplexNumber number = polar(3, 30);
        number.randomRectangular(4);
        ASSERT_FALSE(number.isPolar());
        for (const MExpression& part : {number.realPart(), number.imaginaryPart()}) {
            const double value = valueOf(part);
            EXPECT_TRUE(value >= -4 && value <= 4 && value == std::round(value)) << value;
        }
    }
}
