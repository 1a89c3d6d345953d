/*
 * Checks the builders of rational and piecewise functions against values computed from the
 * functions they return. For rational functions, the reported limit is first sorted into a number,
 * an infinity or no limit, and then compared with samples close to the point or far out. For
 * piecewise functions, both pieces are evaluated at the split and compared with the continuity the
 * builder reports or was asked for. Many cases derive their points from the seed, so a run covers
 * a fixed set of combinations.
 */
#include "catalog/RationalForms.h"

#include "catalog/SmallCalculusBuilders.h"
#include "support/CalculusBuilderTestSupport.h"

#include "math/display/MEquation.h"
#include "math/display/MInequality.h"
#include "math/display/MMathList.h"
#include "math/display/MPiecewiseFunction.h"
#include "math/values/MMathObject.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Close enough that a finite limit is met within 1e-4 for moderate slopes, yet far enough out that
// a pole gives a usable value: 1/x reads 1e6 here, well over the 1e3 asked for below.
constexpr double kNearPoint = 1e-6;

// What a limit value says: +1 infinity, -1 minus infinity, 0 no limit, 2 a
// number.
enum LimitReading { MinusInfinity = -1, NoLimit = 0, PlusInfinity = 1, Finite = 2 };

// Finite is what remains when nothing else matches, not something tested for. Minus infinity is
// simplified before the comparison, so that it is compared in simplified form.
LimitReading readLimit(const MExpression& limit)
{
    if (isNonexistentLimit(limit))
        return NoLimit;
    MExpression minusInfinity = -infinityExpression();
    minusInfinity.simplify(MExpression::CommandSimplify);
    if (limit == infinityExpression())
        return PlusInfinity;
    if (limit == minusInfinity)
        return MinusInfinity;
    return Finite;
}

struct RationalCase
{
    int kind;
    const char* p;
    const char* q;
    int side;
    int flag;
    const char* where; // the point the limit is taken at: "p", "q" or "inf"
    // The builder may negate the whole function, so the test accepts an expected infinity with
    // either sign and leaves it to the sampled values to settle which one is right.
    LimitReading expected; // before the chance negation; Finite: checked numerically
};

// Checks the limit against the function's values near the point.
void expectLimitMatchesFunction(const RationalCase& c, const MExpression& f, const MExpression& limit)
{
    const LimitReading reading = readLimit(limit);
    if (std::string(c.where) == "inf") {
        ASSERT_EQ(reading, Finite) << textOf(limit);
        // Both ends must approach the same number. At 1e7 a leftover term such as 5/x is only
        // 5e-7, well inside the tolerance.
        EXPECT_NEAR(definedValueAt(f, 1e7), constantValue(limit), 1e-5) << textOf(f);
        EXPECT_NEAR(definedValueAt(f, -1e7), constantValue(limit), 1e-5) << textOf(f);
        return;
    }
    const double point = constantValue(MExpression(std::string(c.where) == "p" ? c.p : c.q));
    const double left = definedValueAt(f, point - kNearPoint);
    const double right = definedValueAt(f, point + kNearPoint);
    switch (reading) {
    case Finite:
        EXPECT_NEAR(left, constantValue(limit), 1e-4) << textOf(f);
        EXPECT_NEAR(right, constantValue(limit), 1e-4) << textOf(f);
        break;
    case NoLimit:
        // Unbounded with opposite signs on the two sides.
        EXPECT_GT(std::fabs(left), 1e3) << textOf(f);
        EXPECT_LT(left * right, 0.0) << textOf(f);
        break;
    default: {
        // The enum values +1 and -1 serve as the sign here, so multiplying by it makes a correct
        // sample positive for either infinity. Renumbering the enum would break this.
        const double sign = reading;
        // A one-sided limit says nothing about the other side, so that side is skipped; a limit
        // that is not one-sided is checked on both.
        if (c.side != LimitFromRight) {
            EXPECT_GT(left * sign, 1e3) << textOf(f);
        }
        if (c.side != LimitFromLeft) {
            EXPECT_GT(right * sign, 1e3) << textOf(f);
        }
        break;
    }
    }
}

// Returns -1 when the first item is not an inequality, so that a comparison with a relation fails
// instead of reading a null payload. The condition must hold at least one item.
int relationOf(const MMathList& condition)
{
    const MInequality* inequality = condition.itemAt(0)->payloadAs<MInequality>();
    return inequality ? inequality->relation() : -1;
}

} // namespace

TEST(RationalFormsTest, LimitValuesAgreeWithTheFunctions)
{
    // With p = 2 and q = -1 the first kind is (x - 2)/((x - 2)(x + 1)), which equals 1/(x + 1)
    // away from 2. Just right of -1 it grows to plus infinity, just left of it to minus infinity,
    // and with two sides there is no limit.
    const RationalCase cases[] = {
        {RationalHoleAndAsymptote, "1", "3", 0, LimitAtHole, "p", Finite},
        {RationalHoleAndAsymptote, "1/2", "3", 0, LimitAtHole, "p", Finite},
        {RationalHoleAndAsymptote, "-2", "1/2", 0, LimitAtHole, "p", Finite},
        {RationalHoleAndAsymptote, "2", "-1", LimitFromRight, LimitAtAsymptote, "q", PlusInfinity},
        {RationalHoleAndAsymptote, "2", "-1", LimitFromLeft, LimitAtAsymptote, "q", MinusInfinity},
        {RationalHoleAndAsymptote, "2", "-1", LimitTwoSided, LimitAtAsymptote, "q", NoLimit},
        {RationalTwoAsymptotes, "1", "-2", 0, 0, "p", NoLimit},
        {RationalDoublePole, "3", "1", 0, 0, "q", MinusInfinity},
        {RationalDoublePole, "1", "3", 0, 0, "q", PlusInfinity},
        {RationalDoublePole, "1/2", "3", 0, 0, "q", PlusInfinity},
        {RationalHoleOnly, "2", "0", 0, 0, "p", Finite},
        {RationalHoleOnly, "-3/2", "0", 0, 0, "p", Finite},
        {RationalNoRealPole, "0", "0", 0, 0, "inf", Finite},
        {RationalSimplePole, "2", "0", LimitFromLeft, 0, "p", MinusInfinity},
        {RationalSimplePole, "1/2", "0", LimitFromRight, 0, "p", PlusInfinity},
        {RationalSymmetricPoles, "-2", "0", LimitFromRight, 0, "p", MinusInfinity},
        {RationalSymmetricPoles, "2", "0", LimitFromRight, 0, "p", PlusInfinity},
        {RationalSymmetricPoles, "3/2", "0", LimitFromLeft, 0, "p", MinusInfinity},
        {RationalSymmetricPoles, "0", "0", LimitFromRight, 0, "p", PlusInfinity},
        {RationalLinearOverLinear, "2", "-1", LimitFromLeft, 0, "p", PlusInfinity},
        {RationalLinearOverLinear, "2", "-1", LimitTwoSided, 0, "p", NoLimit},
        {RationalLinearOverLinear, "-1/2", "-3", LimitFromRight, 0, "p", PlusInfinity},
        {RationalEvenQuadratics, "2", "3", 0, 0, "p", NoLimit},
        {RationalVanishingAtInfinity, "0", "0", 0, 0, "inf", Finite},
        {RationalSlantAsymptote, "-3", "0", LimitFromRight, 0, "p", PlusInfinity},
        {RationalSlantAsymptote, "5/2", "0", LimitFromLeft, 0, "p", MinusInfinity},
    };
    for (const RationalCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " p " << c.p << " q " << c.q << " side " << c.side);
        forSeeds(20, [&](int) {
            MExpression f;
            MExpression limit;
            ASSERT_TRUE(randomRationalFunction(c.kind, variableX(), MExpression(c.p), MExpression(c.q), f, c.side,
                                               c.flag, limit));
            // A fatal check, because the numeric checks below only make sense for a function that
            // is still a quotient. It leaves the lambda, not the whole test.
            ASSERT_EQ(f.kind(), ExpressionQuotient) << textOf(f);
            const LimitReading reading = readLimit(limit);
            if (c.expected == PlusInfinity || c.expected == MinusInfinity) {
                // Negating the enum value turns one infinity into the other, which covers the
                // chance negation.
                EXPECT_TRUE(reading == c.expected || reading == -c.expected) << textOf(limit);
            }
            else
                EXPECT_EQ(reading, c.expected) << textOf(limit);
            if (c.kind != RationalEvenQuadratics)
                expectLimitMatchesFunction(c, f, limit);
        });
    }
}

TEST(RationalFormsTest, HolesKeepTheirCommonFactor)
{
    forSeeds(20, [](int) {
        MExpression f;
        MExpression limit;
        ASSERT_TRUE(randomRationalFunction(RationalHoleAndAsymptote, variableX(), MExpression(1), MExpression(3), f,
                                           0, LimitAtHole, limit));
        // (x - 1)/((x - 1)(x - 3)), or its negative: no value at the hole.
        EXPECT_FALSE(functionValueAt(f, 1.0).has_value()) << textOf(f);
        // With the common factor cancelled, the value at 1 is 1/(1 - 3) = -1/2, or 1/2 when
        // negated.
        EXPECT_NEAR(std::fabs(constantValue(limit)), 0.5, 1e-12) << textOf(limit);
        // Unnegated, f(0) = -1/3 and the limit is -1/2, with product 1/6. Negation flips both
        // factors, so the product stays positive only if function and limit were negated together.
        EXPECT_NEAR(definedValueAt(f, 0.0) * constantValue(limit), 1.0 / 6, 1e-12) << textOf(f);

        ASSERT_TRUE(randomRationalFunction(RationalHoleAndAsymptote, variableX(), MExpression("1/2"), MExpression(3),
                                           f, 0, LimitAtHole, limit));
        // 2(x - 1/2) is written 2x - 1: integer coefficients.
        EXPECT_EQ(f.child(0)->degree(), 1) << textOf(f);
        // The numerator 2x - 1 is ±1 at zero, while x - 1/2 would give ±1/2.
        EXPECT_NEAR(std::fabs(definedValueAt(*f.child(0), 0.0)), 1.0, 1e-12) << textOf(f);
        EXPECT_FALSE(functionValueAt(f, 0.5).has_value()) << textOf(f);
    });
}

TEST(RationalFormsTest, NoRealPoleDenominatorsHaveNoZero)
{
    forSeeds(60, [](int) {
        MExpression f;
        ASSERT_TRUE(randomRationalFunctionSimple(RationalNoRealPole, variableX(), MExpression(0), MExpression(0), f));
        for (double x = -10.0; x <= 10.0; x += 0.05)
            EXPECT_GT(definedValueAt(*f.child(1), x), 0.0) << textOf(f);
    });
}

TEST(RationalFormsTest, PointsThatRemoveTheFeatureAreRefused)
{
    struct Refused
    {
        int kind;
        const char* p;
        const char* q;
    };
    const Refused cases[] = {
        {RationalHoleAndAsymptote, "2", "2"}, // a hole on its own asymptote
        {RationalDoublePole, "1", "1"},
        {RationalLinearOverLinear, "0", "3"}, // 3x/x has no asymptote
        {RationalLinearOverLinear, "2", "0"},
        {RationalSlantAsymptote, "0", "0"},   // |0|·x is no denominator
        {11, "1", "2"},
        {-1, "1", "2"},
    };
    for (const Refused& c : cases) {
        // Both start as valid expressions, so an invalid f afterwards shows that the refusal
        // cleared it rather than left it alone.
        MExpression f(7);
        MExpression limit(7);
        EXPECT_FALSE(randomRationalFunction(c.kind, variableX(), MExpression(c.p), MExpression(c.q), f,
                                            LimitFromLeft, LimitAtHole, limit))
            << c.kind << " " << c.p << " " << c.q;
        EXPECT_FALSE(f.isValid());
    }
}

TEST(RationalFormsTest, FunctionsWithAHole)
{
    forSeeds(200, [](int seed) {
        // Even seeds ask for a continuous function and a runs from -2 to 2. Since 2 and 5 share no
        // factor, ten seeds in a row cover every pairing.
        const bool continuous = seed % 2 == 0;
        const MExpression a(seed % 5 - 2);
        MPiecewiseFunction pieces;
        // A piece with an empty condition is already in the list. The builder must keep it, and it
        // must not answer for the value at a in the checks below.
        pieces.addPiece(MExpression(9), MMathList());
        ASSERT_TRUE(randomFunctionWithHole(variableX(), a, pieces, continuous));
        // Appended after what the list held.
        ASSERT_EQ(pieces.pieceCount(), 3);
        EXPECT_EQ(relationOf(pieces.condition(1)), RelationNotEqual);
        EXPECT_NE(pieces.condition(2).itemAt(0)->payloadAs<MEquation>(), nullptr);

        const double at = constantValue(a);
        // The condition of this piece excludes a, but its expression still has a value there, and
        // that value is the limit of the function at a.
        const double limit = definedValueAt(pieces.piece(1), at);
        EXPECT_LE(std::fabs(limit), 4.0) << textOf(pieces.piece(1));
        const double single = constantValue(pieces.piece(2));
        if (continuous) {
            EXPECT_NEAR(single, limit, 1e-12);
        } else {
            // A gap of at least 1 keeps the separate point clearly off the curve, and at most 5
            // keeps it near.
            EXPECT_GE(std::fabs(single - limit), 1.0);
            EXPECT_LE(std::fabs(single - limit), 5.0);
            EXPECT_EQ(single, std::round(single));
        }
        // The function as built reads the same: the value at a is the
        // single value, and it is continuous there exactly when asked.
        EXPECT_EQ(pieces.valueAt(a, variableX()), pieces.piece(2));
        EXPECT_EQ(pieces.isContinuousAt(a, variableX()), continuous);
    });
}

TEST(RationalFormsTest, PiecewiseFunctionsReportContinuityAtTheSplit)
{
    int continuousAway = 0;
    forSeeds(300, [&](int seed) {
        const MExpression t(seed % 5 - 2);
        // Every third seed splits at t itself; the others split one to the right for odd seeds and
        // one to the left for even ones. Seed 7 gives t = 0 and c = 1.
        const MExpression c = seed % 3 == 0 ? t : MExpression(seed % 5 - 2 + (seed % 2 ? 1 : -1));
        MPiecewiseFunction pieces;
        const std::optional<bool> continuous = randomPiecewiseFunction(variableX(), c, t, pieces);
        ASSERT_TRUE(continuous.has_value());
        ASSERT_EQ(pieces.pieceCount(), 2);
        const int leftRelation = relationOf(pieces.condition(0));
        const int rightRelation = relationOf(pieces.condition(1));
        // The two relations complement each other, so the split point belongs to exactly one
        // piece.
        EXPECT_TRUE((leftRelation == RelationLess && rightRelation == RelationAtLeast)
                    || (leftRelation == RelationAtMost && rightRelation == RelationGreater));

        const double split = constantValue(c);
        const double left = definedValueAt(pieces.piece(0), split);
        const double right = definedValueAt(pieces.piece(1), split);
        // Both expressions are evaluated at the split, although only one condition includes it;
        // the function is continuous there exactly when they agree.
        EXPECT_EQ(*continuous, std::fabs(left - right) < 1e-9) << left << " " << right;
        EXPECT_EQ(pieces.isContinuousAt(c, variableX()), *continuous);
        if (c == t) {
            EXPECT_TRUE(*continuous);
        }
        else
            continuousAway += *continuous;
    });
    // Away from the meeting point the pieces are kept visibly apart.
    EXPECT_EQ(continuousAway, 0);
}

TEST(RationalFormsTest, KinkAndJumpPiecesMeetAtTAndStayInTheWindow)
{
    forSeeds(300, [](int seed) {
        // Here t runs from -3 to 3, and c is t for every fourth seed and t + 1 otherwise. Seed 5
        // gives t = 2 and c = 3.
        const MExpression t(seed % 7 - 3);
        const MExpression c = seed % 4 == 0 ? t : MExpression(seed % 7 - 3 + 1);
        const double tv = constantValue(t);
        const double cv = constantValue(c);

        MExpression first;
        MExpression second;
        ASSERT_TRUE(randomKinkPieces(variableX(), c, t, first, second));
        EXPECT_NEAR(definedValueAt(first, tv), definedValueAt(second, tv), 1e-9)
            << textOf(first) << " | " << textOf(second);
        // At least one piece is a quadratic and neither has a higher degree.
        EXPECT_EQ(std::max(first.degree(), second.degree()), 2) << textOf(first) << " | " << textOf(second);
        EXPECT_LE(std::fabs(definedValueAt(first, cv)), 7.0);
        EXPECT_LE(std::fabs(definedValueAt(second, cv)), 7.0);
        if (cv != tv) {
            // Comparing sizes is stricter than comparing values: 2 and -2 are 4 apart but would
            // fail, while 3 and -2 pass. At c = t the pieces meet and the gap is 0, so the check
            // applies only away from it.
            EXPECT_GE(std::fabs(std::fabs(definedValueAt(first, cv)) - std::fabs(definedValueAt(second, cv))), 0.9);
        }

        ASSERT_TRUE(randomLinearPieces(variableX(), c, t, first, second));
        EXPECT_NEAR(definedValueAt(first, tv), definedValueAt(second, tv), 1e-9);
        // A line rises by its slope over a step of 1, so this difference reads it directly. The
        // slopes must differ, or the two pieces meeting at t would form one straight line.
        const double slope1 = definedValueAt(first, tv + 1) - definedValueAt(first, tv);
        const double slope2 = definedValueAt(second, tv + 1) - definedValueAt(second, tv);
        EXPECT_NE(slope1, slope2);
        for (double slope : {slope1, slope2})
            EXPECT_TRUE(slope == 0.5 || slope == -0.5 || (slope == std::round(slope) && std::fabs(slope) <= 2))
                << slope;
        if (cv != tv) {
            EXPECT_GE(std::fabs(std::fabs(definedValueAt(first, cv)) - std::fabs(definedValueAt(second, cv))), 0.9);
        }
    });
}
