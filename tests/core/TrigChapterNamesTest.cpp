/*
 * Runs a table of functions and angles through the direct value, the undefined-point query and the
 * value of an expression, and checks that they agree on where a function is defined and what it
 * gives.
 */
#include "core/ExactTrigValues.h"
#include "math/expression/MExpression.h"

#include <gtest/gtest.h>

#include <cmath>

// The trigonometry chapter's names of the numeric trigonometric values give
// what the engine's own do, undefined points included.
namespace trigchapternamestest {

TEST(TrigChapterNamesTest, TheChaptersNamesGiveTheEnginesValues)
{
    const struct
    {
        int function;
        double degrees;
        bool defined;
        // Not looked at where defined is false.
        double value;
    } cases[] = {
        {TrigTangent, 90, false, 0},   {TrigSecant, 270, false, 0},    {TrigCotangent, 180, false, 0},
        {TrigCosecant, 360, false, 0}, {TrigCotangent, 90, true, 0},   {TrigSine, 150, true, 0.5},
        {TrigSecant, 60, true, 2},     {TrigTangent, -45, true, -1},   {TrigCosine, 480, true, -0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.function << " at " << c.degrees);
        // Stays NaN if the call reports a value without storing one, and EXPECT_NEAR then fails.
        double value = NAN;
        EXPECT_EQ(trigFunctionValue(c.function, value, c.degrees, true), c.defined);
        EXPECT_EQ(isTrigUndefinedAt(c.function, c.degrees, true), !c.defined);
        double viaExpression = NAN;
        EXPECT_EQ(trigFunctionValueOfExpression(c.function, viaExpression, MExpression(c.degrees), true), c.defined);
        if (c.defined) {
            EXPECT_NEAR(value, c.value, 1e-12);
            EXPECT_NEAR(viaExpression, c.value, 1e-12);
        }
        // In radians alike.
        double radians = NAN;
        // 90 * M_PI / 180 is a rounded quarter turn, so an undefined point has to be recognised in
        // spite of the rounding.
        EXPECT_EQ(trigFunctionValue(c.function, radians, c.degrees * M_PI / 180, false), c.defined);
    }
}

} // namespace trigchapternamestest
