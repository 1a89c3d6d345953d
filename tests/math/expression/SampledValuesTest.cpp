// The values that rule out pairs before their simplified copies are made:
// a tree and its simplified copy must never look apart, or a pair that
// cancels would be left standing.

#include "math/expression/MExpression.h"
#include "math/expression/SampledValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

namespace {

TEST(SampledValues, SimplifiedCopiesKeepTheValues)
{
    // Trees the sampler takes in, each simplified by rules that a wrong value
    // for one of its parts would expose.
    const char* const rows[] = {
        "x_1*y + x_2*y - 3*x_1*y",
        "(x_2 + 1)^2 - (x_2)^2",
        "(a_1 - a_2)*(a_1 + a_2) + a_2*a_2",
        "i_4*x_33 - x_33*i_4/2",
        "e_2*x + e*x - 2*e_2*x",
        "(x_1*x_1 - 1)/(x_1 - 1)",
        "5^(x_2*y) * 5^(x_2*y)",
        "(2i*x - 1)*(2i*x + 1)",
        "(x + i)^2 - 2i*x",
        "(3 + 4i*x)/(2i)",
        "1/(1 + i*x)",
        "(i*x_2 + y)^3 - (y)^3",
        "(x^2 + 1)/(x + i)",
        "5^(x*y)*(i*x - 1) + i*5^(x*y)",
        // Values past the range of a double.
        "2i*7^777 + 3i*7^777 - 7^777*7^2",
        "W^300*W^300*y^(-900) - 1",
        // Special angles in degrees, the unit these trees are in.
        "sin(390)*x - x/2 + cos(x)",
        "tan(45)*sin(2x) + sec(60)*cos(x/2)",
    };
    for (const char* text : rows) {
        const MExpression input(text);
        const SampledValues before = sampledValues(input);
        ASSERT_TRUE(before.sampled) << text;
        const MExpression result = simplified(input);
        const SampledValues after = sampledValues(result);
        ASSERT_TRUE(after.sampled) << text;
        EXPECT_FALSE(valuesApart(before, after)) << text;
        // The negation, which the opposites test predicts without making it.
        EXPECT_FALSE(valuesRuleOutOpposites(before, sampledValues(simplified(-input)))) << text;
    }
}

TEST(SampledValues, TermsThatCompareEqualAreNeverApart)
{
    // Coefficients closer than an absolute 1e-13 compare equal; a power of
    // 30 at the largest sample point makes their difference some 1e17.
    for (const double coefficient : {1e-14, 3e-9}) {
        const MExpression u(MTerm(MNumber(coefficient), MVariablePower('x', 30)));
        const MExpression w(MTerm(MNumber(coefficient + 1e-14), MVariablePower('x', 30)));
        ASSERT_TRUE(u == w) << coefficient;
        EXPECT_FALSE(valuesApart(sampledValues(u), sampledValues(w))) << coefficient;
    }
    // Coefficients of a usual size are sampled, and unequal ones told apart.
    const MExpression u(MTerm(MNumber(0.25), MVariablePower('x', 30)));
    const MExpression w(MTerm(MNumber(0.5), MVariablePower('x', 30)));
    EXPECT_TRUE(valuesApart(sampledValues(u), sampledValues(w)));
}

TEST(SampledValues, ImaginaryPartsOnlyWhereTheRewritesHoldForComplexValues)
{
    struct Row
    {
        const char* text;
        bool sampled;
    };
    // Sums, products, quotients and constant integer powers hold for
    // complex values; a root, logarithm, absolute value, trigonometric
    // function or symbolic power of a complex part does not.
    const Row rows[] = {
        {"(i*x + 1)^3", true},      {"(i*x + 1)^(-2)", true}, {"2/(i*x + 1)", true},
        {"(i*x + 1)^y", false},     {"(i*x + 1)^(1/2)", false}, {"2^(i*x)", false},
        {"sqrt(i*x + 1)", false},   {"ln(i*x + 1)", false},   {"abs(i*x + 1)", false},
        {"sin(i*x + 1)", false},    {"sqrt(x + 1)*i", true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(sampledValues(MExpression(row.text)).sampled, row.sampled) << row.text;
    // i·x and -i·x are opposites, i·x and x are not, nor are i·x and i·x.
    const SampledValues ix = sampledValues(MExpression("i*x"));
    EXPECT_FALSE(valuesRuleOutOpposites(ix, sampledValues(MExpression("-i*x"))));
    EXPECT_TRUE(valuesRuleOutOpposites(ix, sampledValues(MExpression("x"))));
    EXPECT_TRUE(valuesRuleOutOpposites(ix, ix));
}

TEST(SampledValues, SubscriptedLettersAreSampled)
{
    // Pairs told apart by their values, and pairs that are not.
    struct Row
    {
        const char* u;
        const char* w;
        bool opposite;
    };
    const Row rows[] = {
        {"x_1 + 1", "-x_1 - 1", true},
        {"x_1 + 1", "x_1 + 1", false},
        {"x_1 - x_2", "x_2 - x_1", true},
        {"y_3*y_3", "y_3*y_3 + 1", false},
    };
    for (const Row& row : rows) {
        const SampledValues u = sampledValues(MExpression(row.u));
        const SampledValues w = sampledValues(MExpression(row.w));
        ASSERT_TRUE(u.sampled && w.sampled) << row.u << " | " << row.w;
        EXPECT_EQ(valuesRuleOutOpposites(u, w), !row.opposite) << row.u << " | " << row.w;
    }
}

TEST(SampledValues, LargeExponentsAreToldApartAndLostDigitsNeverAre)
{
    struct Row
    {
        const char* u;
        const char* w;
        bool apart;
    };
    const Row rows[] = {
        // Rests of a power multiplied out (W is above 1 at every point).
        {"W^200*y^40", "W^200*y^41", true},
        {"W^200*y^40", "2*W^200*y^40", true},
        {"W^249*W*y^40", "W^250*y^40", false},
        // Sums that cancel all but a digit, and angles too large to read:
        // their values show nothing of the trees' true values.
        {"x^200 + x^(-200) + 1 - x^200 - x^(-200)", "1", false},
        {"x^200 + x^(-200) + 1 - x^200 - x^(-200)", "2", false},
        {"sin((W^101 + 1)*(W^101 - 1))", "sin(W^202 - 1)", false},
        // Past the range of a double, with a scale of their own: apart by
        // a factor, never where a product brings them back, and never
        // below the absolute floor of the comparison.
        {"7^777", "7^778", true},
        {"2i*7^777", "3i*7^777", true},
        {"W^900*y", "W^901*y", true},
        {"7^777*7^(-775)", "49", false},
        {"(2*7^400)^3", "8*7^1200", false},
        {"7^(-777)", "7^(-778)", false},
    };
    for (const Row& row : rows) {
        MExpression u(row.u);
        MExpression w(row.w);
        u.setDisplayCodeTree(AngleRadians);
        w.setDisplayCodeTree(AngleRadians);
        const SampledValues uValues = sampledValues(u);
        const SampledValues wValues = sampledValues(w);
        ASSERT_TRUE(uValues.sampled && wValues.sampled) << row.u << " | " << row.w;
        EXPECT_EQ(valuesApart(uValues, wValues), row.apart) << row.u << " | " << row.w;
    }
}

TEST(SampledValues, AnglesAreReadInTheirOwnUnit)
{
    struct Row
    {
        const char* u;
        const char* w;
        bool apart;
    };
    // Trees in degrees (the unit text is read in).
    const Row rows[] = {
        {"sin(x)", "cos(x)", true},
        {"cos(x)", "cos(2x)", true},
        {"sin(x + 180)", "sin(x)", true},
        {"sin(x + 360)", "sin(x)", false},
        {"sin(2x)", "2sin(x)cos(x)", false},
        {"tan(x)", "sin(x)/cos(x)", false},
        {"cos(x)^2", "1 - sin(x)^2", false},
    };
    for (const Row& row : rows) {
        const SampledValues u = sampledValues(MExpression(row.u));
        const SampledValues w = sampledValues(MExpression(row.w));
        ASSERT_TRUE(u.sampled && w.sampled) << row.u << " | " << row.w;
        EXPECT_EQ(valuesApart(u, w), row.apart) << row.u << " | " << row.w;
    }

    // The same tree in the two units compares equal, so their values, which
    // differ, must neither tell them apart nor keep them apart in an index.
    for (const char* text : {"sin(x)", "x*cos(2x) + 1"}) {
        const MExpression degrees(text);
        MExpression radians(text);
        radians.setDisplayCodeTree(AngleRadians);
        ASSERT_TRUE(degrees == radians) << text;
        const SampledValues inDegrees = sampledValues(degrees);
        const SampledValues inRadians = sampledValues(radians);
        ASSERT_TRUE(inDegrees.sampled && inRadians.sampled) << text;
        EXPECT_FALSE(valuesApart(inDegrees, inRadians)) << text;
        EXPECT_FALSE(valuesApart(inRadians, inDegrees)) << text;
        EXPECT_FALSE(valuesRuleOutOpposites(inDegrees, sampledValues(-radians))) << text;
        for (const bool degreesFirst : {true, false}) {
            SampledValuesIndex index;
            index.add(0, degreesFirst ? inDegrees : inRadians);
            index.add(1, degreesFirst ? inRadians : inDegrees);
            const std::optional<std::vector<int>> partners = index.mayMeetAfter(0, degreesFirst ? inDegrees : inRadians);
            EXPECT_TRUE(!partners || std::find(partners->begin(), partners->end(), 1) != partners->end())
                << text << " " << degreesFirst;
        }
    }
}

TEST(SampledValues, EqualityByValuesOnlyRulesOutPairsWhoseCopiesDiffer)
{
    // Trees not yet simplified: equality may answer from their values
    // before it makes copies, and must answer as the copies do.
    struct Row
    {
        const char* u;
        const char* w;
        bool radians;
    };
    const Row rows[] = {
        {"x*(x + 1)", "x^2 + x", false},
        {"(x + 1)^2 - 1", "x*(x + 2)", false},
        {"sin(390)*x", "x/2", false},
        {"x*cos(2x) + 1", "cos(2x)*x + 1", true},
        {"x*(x + 1)", "x^2 + 2x", false},
        {"sin(x)*(x + 1)", "cos(x)*(x + 1)", false},
        {"(x + 1)^2", "-(x + 1)^2", false},
    };
    int equalPairs = 0;
    for (const Row& row : rows) {
        const MExpression u(row.u);
        MExpression w(row.w);
        if (row.radians)
            w.setDisplayCodeTree(AngleRadians);
        ASSERT_NE(u.simplifyState(), StateSimplified) << row.u;
        const bool copiesEqual = simplified(u) == simplified(w);
        equalPairs += copiesEqual ? 1 : 0;
        EXPECT_EQ(u == w, copiesEqual) << row.u << " | " << row.w;
        EXPECT_EQ(w == u, copiesEqual) << row.u << " | " << row.w;
    }
    // Both answers occur.
    EXPECT_GT(equalPairs, 0);
    EXPECT_LT(equalPairs, int(std::size(rows)));
}

TEST(SampledValues, IndexFindsEveryEntryTheValuesDoNotTellApart)
{
    // Values spread over many sizes and scales, some complex, some not
    // defined everywhere, and neighbours of each nudged by about the
    // tolerance, so that pairs sit on both sides of it at some points.
    std::mt19937 random(20261216);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int64_t scales[] = {0, 0, 0, 40, -40, 300, -300, 5000};
    const auto someValues = [&]() {
        SampledValues values;
        values.sampled = true;
        values.complex = unit(random) < 0.25;
        for (size_t k = 0; k < SampledValues::kPoints; ++k) {
            values.defined[k] = unit(random) > 0.05;
            values.scale[k] = scales[size_t(unit(random) * std::size(scales))];
            const double size = values.scale[k] == 0 ? std::pow(10.0, 16.0 * unit(random) - 8.0) : 0.5 + unit(random);
            values.at[k] = (unit(random) < 0.5 ? -size : size);
            values.imaginary[k] = values.complex ? size * (unit(random) - 0.5) : 0.0;
            if (unit(random) < 0.05)
                values.at[k] = values.imaginary[k] = 0.0;
        }
        return values;
    };
    const auto nudged = [&](SampledValues values) {
        for (size_t k = 0; k < SampledValues::kPoints; ++k) {
            if (unit(random) < 0.5)
                continue;
            const double factor = 1.0 + (unit(random) - 0.5) * std::pow(10.0, -4.0 - 4.0 * unit(random));
            values.at[k] *= factor;
            values.imaginary[k] *= factor;
        }
        return values;
    };
    std::vector<SampledValues> entries;
    while (entries.size() < 600) {
        entries.push_back(someValues());
        for (int copies = int(unit(random) * 4); copies > 0; --copies)
            entries.push_back(nudged(entries.back()));
    }
    std::shuffle(entries.begin(), entries.end(), random);

    SampledValuesIndex index;
    for (size_t j = 0; j < entries.size(); ++j)
        index.add(int(j), entries[j]);
    int partnersSeen = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::optional<std::vector<int>> partners = index.mayMeetAfter(int(i), entries[i]);
        // Only values defined everywhere are looked up; a zero that
        // carries a scale is compared by the scale of the other value,
        // and leaves every pair to be met.
        bool keyed = true;
        for (size_t k = 0; k < SampledValues::kPoints; ++k) {
            const bool scaledZero = entries[i].at[k] == 0.0 && entries[i].imaginary[k] == 0.0 && entries[i].scale[k] != 0;
            keyed = keyed && entries[i].defined[k] && !scaledZero;
        }
        ASSERT_EQ(partners.has_value(), keyed) << i;
        if (!partners)
            continue;
        ASSERT_TRUE(std::is_sorted(partners->begin(), partners->end()));
        ASSERT_TRUE(std::adjacent_find(partners->begin(), partners->end()) == partners->end());
        for (size_t j = i + 1; j < entries.size(); ++j) {
            const bool listed = std::binary_search(partners->begin(), partners->end(), int(j));
            if (!valuesApart(entries[i], entries[j])) {
                EXPECT_TRUE(listed) << i << " meets " << j;
                ++partnersSeen;
            }
        }
        EXPECT_TRUE(partners->empty() || partners->front() > int(i));
    }
    // The nudged neighbours make the check meaningful.
    EXPECT_GT(partnersSeen, 200);
}

} // namespace
