/*
 * Checks how systems of two or three linear equations are drawn, solved and shown. Some tests run
 * the whole generate call on a request; others set the request up directly and then run one step,
 * so that a single stage can be examined. Random draws are judged by their properties over many
 * seeds, such as bounds, determinant and distinct rows, while solving and display are compared
 * with fixed systems.
 */
#include "core/RandomHelpers.h"
#include "math/display/MMatrix.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/matrices/MLinearSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace linearsystemtest {

using Request = MLinearSystem::Request;

// Puts the five settings a test varies into a request; whatever else a request holds keeps its
// default.
Request linearRequest(int sizeIndex, bool three, bool singular, int kind, int level)
{
    Request request;
    request.sizeIndex = sizeIndex;
    request.threeEquations = three;
    request.noUniqueSolution = singular;
    request.solutionKind = kind;
    request.level = level;
    return request;
}

double linearValue(const MExpression& e)
{
    // Starting from NAN means that a failed evaluation which writes nothing also fails the
    // comparisons made with the result, since NAN is not near or equal to any number.
    double value = NAN;
    EXPECT_TRUE(e.evaluate(&value));
    return value;
}

TEST(LinearSystemTest, SizeIndexGivesTheBoundAndAnyOtherIndexThirteen)
{
    // Both neighbours of the valid range, -1 and 10, are tried along with the distant 99, which
    // catches a range check that is off by one.
    const std::vector<std::pair<int, int>> cases = {{0, 3}, {1, 4}, {5, 8}, {6, 10}, {8, 14}, {9, 20},
                                                    {-1, 13}, {10, 13}, {99, 13}};
    for (const auto& [index, bound] : cases)
        EXPECT_EQ(MLinearSystem::numberBound(index), bound) << index;
}

// Every drawn system holds at its solution, has coefficients and constants
// in their bounds, no two equal rows, and the determinant the request asks
// for.
TEST(LinearSystemTest, DrawnSystemsHoldAtTheirSolutionWithinTheirBounds)
{
    struct Case
    {
        int sizeIndex;
        bool three, singular;
        int kind, level;
    };
    // The rows mix both system sizes, regular and singular requests, and small and large bounds.
    // The tightest is three equations at index 0, where coefficients must stay within -3 to 3 and
    // the draw must still succeed.
    const std::vector<Case> cases = {
        {0, false, false, 3, 2},   {9, false, false, 505, 2}, {3, true, false, 3, 0},
        {3, true, false, 505, 1},  {0, true, false, 3, 0},    {2, false, true, 3, 2},
        {2, true, true, 3, 1},     {9, true, true, 505, 2},
    };
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            threadSrand(seed);
            MLinearSystem system;
            ASSERT_TRUE(system.generate(linearRequest(c.sizeIndex, c.three, c.singular, c.kind, c.level)));
            const int n = MLinearSystem::numberBound(c.sizeIndex);
            const int rows = system.equationCount();
            EXPECT_EQ(rows, c.three ? 3 : 2);
            // The determinant is 0 exactly when a singular system was requested, so an accidental
            // singular draw fails as well as a missing one.
            EXPECT_EQ(system.coefficientDeterminant() == 0, c.singular);
            for (int r = 0; r < rows; ++r) {
                // Constants get five times the room of the coefficients: at index 0 the bound is 3
                // and a constant may reach 15 in size.
                EXPECT_LE(std::abs(system.constant(r)), 5 * n);
                double lhs = 0.0;
                for (int k = 0; k < rows; ++k) {
                    EXPECT_LE(std::abs(system.coefficient(r, k)), n);
                    lhs += system.coefficient(r, k) * linearValue(system.solution[size_t(k)]);
                }
                // A singular system has no single solution to compare with, so the left side is
                // checked only for the others. The tolerance absorbs rounding, as the solution's
                // values are evaluated as doubles.
                if (!c.singular) {
                    EXPECT_NEAR(lhs, system.constant(r), 1e-9) << "seed " << seed << " row " << r;
                }
                // Starting at r + 1 compares each pair of rows once. Constants are left out, so
                // two rows with equal coefficients fail even if their constants differ;
                // proportional rows such as (1, 2) and (2, 4) pass, which singular systems need.
                for (int s = r + 1; s < rows; ++s) {
                    bool same = true;
                    for (int k = 0; k < rows; ++k)
                        same = same && system.coefficient(r, k) == system.coefficient(s, k);
                    EXPECT_FALSE(same);
                }
            }
            // For this kind the solution must consist of whole numbers that obey the same bound as
            // the coefficients.
            if (c.kind == 3 && !c.singular) {
                for (int k = 0; k < rows; ++k) {
                    int value = 0;
                    EXPECT_TRUE(system.solution[size_t(k)].toInt(value));
                    EXPECT_LE(std::abs(value), n);
                }
            }
            EXPECT_EQ(system.signature()[3] == MLinearSystem::kNoUniqueSignature, c.singular);
        }
    }
}

// Three equations: the level sets how many coefficients are 0 and 1; all
// others lie in -n..n without 0 and 1 (-1 may come up).
TEST(LinearSystemTest, ZerosAndOnesFollowTheLevel)
{
    struct Case
    {
        int level, minSpecial, maxSpecial;
    };
    // Minimum and maximum agree in each row, so the number of zeros and ones together is exact:
    // four, three or two of the nine coefficients.
    for (const Case& c : std::vector<Case>{{MLinearSystem::ManyZerosAndOnes, 4, 4},
                                           {MLinearSystem::SomeZerosAndOnes, 3, 3},
                                           {MLinearSystem::FewZerosAndOnes, 2, 2}}) {
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            threadSrand(seed);
            MLinearSystem system;
            // Runs the coefficient draw alone, without solution or constants. Index 0 gives the
            // bound 3, which leaves -3, -2, -1, 2 and 3 for the other places.
            system.setUpForTesting(linearRequest(0, true, false, 3, c.level));
            ASSERT_TRUE(system.drawCoefficients());
            int zeros = 0, ones = 0;
            for (int r = 0; r < 3; ++r) {
                for (int k = 0; k < 3; ++k) {
                    const int a = system.coefficient(r, k);
                    zeros += a == 0;
                    ones += a == 1;
                    EXPECT_TRUE(a == 0 || a == 1 || (a >= -3 && a <= 3)) << a;
                }
            }
            // The total alone would allow two zeros and no one; at least one of both kinds is
            // required.
            EXPECT_GE(zeros, 1);
            EXPECT_GE(ones, 1);
            EXPECT_GE(zeros + ones, c.minSpecial);
            EXPECT_LE(zeros + ones, c.maxSpecial);
        }
    }
}

TEST(LinearSystemTest, ExactSolutionOfThreeEquationsAndRefusalOfASingularOne)
{
    MExpression x, y, z;
    // 2x + y - z = 8, -3x - y + 2z = -11, -2x + y + 2z = -3: (2, 3, -1).
    ASSERT_TRUE(MLinearSystem::solveLinearSystem3(x, y, z, {2, 1, -1, -3, -1, 2, -2, 1, 2}, 8, -11, -3));
    // Put back into the rows, (2, 3, -1) gives 4 + 3 + 1 = 8, -6 - 3 - 2 = -11 and -4 + 3 - 2 =
    // -3.
    EXPECT_EQ(x, MExpression(2));
    EXPECT_EQ(y, MExpression(3));
    EXPECT_EQ(z, MExpression(-1));
    // x + y + z = 1, x + 2y = 0, 2x + y + 3z = 1: z = 1/2 ... solved exactly.
    ASSERT_TRUE(MLinearSystem::solveLinearSystem3(x, y, z, {1, 1, 1, 1, 2, 0, 2, 1, 4}, 1, 0, 1));
    EXPECT_DOUBLE_EQ(linearValue(x) + linearValue(y) + linearValue(z), 1.0);
    EXPECT_DOUBLE_EQ(linearValue(x) + 2 * linearValue(y), 0.0);
    EXPECT_DOUBLE_EQ(2 * linearValue(x) + linearValue(y) + 4 * linearValue(z), 1.0);
    // The second row, (2, 4, 6), is twice the first, so the determinant is 0. On refusal the first
    // output must keep the 7 it came with, which means nothing is written to it before the
    // determinant is known to be nonzero.
    MExpression kept(7);
    EXPECT_FALSE(MLinearSystem::solveLinearSystem3(kept, y, z, {1, 2, 3, 2, 4, 6, 1, 0, 1}, 1, 2, 3));
    EXPECT_EQ(kept, MExpression(7));
}

TEST(LinearSystemTest, AugmentedMatrixAndEquationsShowTheSystem)
{
    MLinearSystem system;
    system.setUpForTesting(linearRequest(2, true, false, 3, 2));
    // Each row has a zero in a different column, and the constants set below are 5, 4 and 3, so a
    // swapped row or column changes the expected text.
    const int a[3][3] = {{2, 0, -1}, {1, 3, 0}, {0, -2, 4}};
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 3; ++k)
            system.setCoefficient(r, k, a[r][k]);
        system.setConstant(r, 5 - r);
    }
    // Coefficients, constants and unknowns are all in place before the equations are built, since
    // the texts checked below show all three.
    system.unknowns = {MExpression("x"), MExpression("y"), MExpression("z")};
    system.buildEquations();
    const MMatrix m = system.augmentedMatrix();
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.columnCount(), 4);
    EXPECT_EQ(m.printAsAugmentedMatrix(), 1);
    EXPECT_EQ(m.typedText().toQString(), QStringLiteral("[[2, 0, -1, 5], [1, 3, 0, 4], [0, -2, 4, 3]]"));
    // A zero coefficient drops its term and a negative one becomes a subtraction: (2, 0, -1) with
    // 5 reads 2x - z = 5. In the last row the first term shown is negative and keeps its sign.
    EXPECT_EQ(system.equations[0].typedText().toQString(), QStringLiteral("[2x - z = 5]"));
    EXPECT_EQ(system.equations[2].typedText().toQString(), QStringLiteral("[-2y + 4z = 3]"));
}

} // namespace linearsystemtest
