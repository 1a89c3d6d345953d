/*
 * Checks the generator of rational equations: its saved options, the equations it builds, its
 * wrong choices and its limits on retries. Options travel as one array of five numbers, which
 * helpers turn into a ready set or into a saved record. Equations are drawn from fixed seeds and
 * checked by evaluating both sides at the listed solutions as plain doubles, apart from the
 * generator's own algebra. Two sets with the same options and seeds also show that the quick
 * refusal of hopeless draws changes nothing in the result. Limits changed through the testing
 * setters stay with the set until they are put back.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/polynomials/MRationalEquationsZPCGenerator.h"
#include "questiontypes/polynomials/MRationalEquationsZPCOptions.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace rationalequationsgeneratortest {

using Generator = MRationalEquationsZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, number size, quadratic, binomial
// denominators, allow no denominator.
constexpr Values kDefaults = {0, 3, 0, 0, 1};
// The second number is a position of the size slider and not the bound itself: position 3 gives a
// bound of 6, position 4 one of 8.
constexpr Values kEasy = {0, 3, 0, 0, 0};
constexpr Values kMedium = {0, 4, 0, 1, 1};
constexpr Values kHard = {0, 4, 1, 1, 1};

// Returns a set whose live options match the given values; the push is what carries them from the
// set to its options.
std::unique_ptr<Generator> rationalEquationsSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

QByteArray rationalEquationsRecord(const Values& options, int schema = 1)
{
    Generator source;
    // The fingerprint is the set's own part at the end of its record. Its length tells how much to
    // cut off, and the new schema and values take its place, so they may be ones that a set would
    // refuse.
    const QByteArray own = source.settingsFingerprint();
    const QByteArray record = serializedBytes(source);
    return record.left(record.size() - own.size()) + storeToBytes([&](CArchive& ar) {
               ar.writeInt(schema);
               for (int value : options)
                   ar.writeInt(value);
           });
}

// The value of e with x set to `at`.
double rationalEquationsValue(const MExpression& e, double at = 0.0)
{
    double v = NAN;
    // A failed evaluation, such as a division by zero, has to come out as NaN, since the callers
    // test for it with isfinite(). A solution has no x in it, so for it the default of 0 does not
    // matter.
    if (!e.evaluate(&v, 'x', at))
        return NAN;
    return v;
}

// Returns the values in ascending order, so that two sets can be compared whatever order they list
// their solutions in. The place in the original list is lost, and a test that needs the first or
// second solution must ask the set again.
std::vector<double> rationalEquationsSetValues(const MSolutionSet& set)
{
    std::vector<double> values;
    MExpression value;
    // solutionAt() returns false past the last solution, which ends the loop.
    for (int i = 0; set.solutionAt(i, value); ++i) {
        values.push_back(rationalEquationsValue(value));
        EXPECT_TRUE(std::isfinite(values.back())) << set.plainText().toQString().toStdString();
    }
    std::sort(values.begin(), values.end());
    return values;
}

// The value of a solution as the fraction p/q with the least q, or q = 0.
int rationalEquationsDenominator(double value)
{
    // Tries q upward, so the first hit is the denominator in lowest terms. For 2.75 the products
    // are 2.75, 5.5, 8.25 and 11, and the result is 4. The tolerance grows with q because the
    // rounding error of the value is multiplied by q too.
    for (int q = 1; q <= 1000; ++q) {
        if (std::fabs(value * q - std::round(value * q)) < 1e-9 * q)
            return q;
    }
    return 0;
}

// A quotient, or the negated quotient -1·(p/q) that the second term may be.
bool rationalEquationsIsFraction(const MExpression& term)
{
    if (term.kind() == ExpressionQuotient)
        return true;
    if (term.kind() != ExpressionProduct)
        return false;
    // Looks only at the direct factors: a quotient nested deeper in the product does not count.
    for (int i = 0; i < term.childCount(); ++i) {
        if (term.child(i)->kind() == ExpressionQuotient)
            return true;
    }
    return false;
}

TEST(RationalEquationsGeneratorTest, ANewSetHasTheDefaultsAndItsTexts)
{
    Generator set;
    EXPECT_EQ(set.optionValues(), kDefaults);
    EXPECT_EQ(set.numberBound(), 6);
    EXPECT_EQ(set.options()->m_bAllowNoDenominator, 1);
    EXPECT_EQ(set.directions().toQString(),
              QStringLiteral("Solve each equation.  Remember to check for extraneous solutions."));
    EXPECT_EQ(set.description().toQString(), QStringLiteral("Solving Rational Equations"));
}

TEST(RationalEquationsGeneratorTest, NumberBoundsFollowTheSliderAndAnyOtherPositionGivesThirteen)
{
    // Positions 0 to 10 have a bound each, not evenly spaced. The last two rows lie just outside
    // on either side and both give 13.
    const std::vector<std::pair<int, int>> table = {{0, 3}, {1, 4},  {2, 5},   {3, 6},   {4, 8},  {5, 10}, {6, 12},
                                                    {7, 14}, {8, 20}, {9, 50}, {10, 100}, {11, 13}, {-1, 13}};
    for (const auto& [position, bound] : table)
        EXPECT_EQ(Generator::numberBound(position), bound) << position;
}

TEST(RationalEquationsGeneratorTest, LoadingRefusesFlagsOutOfRangeAndANewerSchemaButKeepsAnyNumberSize)
{
    // Number sizes 11 and -4 are on no slider position, yet they load and are kept as they are;
    // the bound for them is 13.
    for (const Values& valid : std::vector<Values>{{1, 10, 1, 1, 0}, {0, 11, 0, 1, 1}, {1, -4, 1, 0, 0}}) {
        Generator loaded;
        QByteArray bytes = rationalEquationsRecord(valid);
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(loaded.optionValues(), valid);
        EXPECT_EQ(loaded.options()->m_nNumberSize, valid[1]);
        EXPECT_EQ(loaded.numberBound(), Generator::numberBound(valid[1]));
    }
    const std::vector<Values> refused = {
        {2, 3, 0, 0, 1},  // question type
        {0, 3, 2, 0, 1},  // quadratic: picks the table of degrees
        {0, 3, -1, 0, 1},
        {0, 3, 0, 5, 1},  // denominators
        {0, 3, 0, 0, 7},  // a term without denominator
    };
    for (const Values& options : refused) {
        Generator loaded;
        QByteArray bytes = rationalEquationsRecord(options);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange);
        // A refused record leaves both the set and its live options at the values they had before,
        // here the defaults.
        EXPECT_EQ(loaded.optionValues(), kDefaults);
        EXPECT_EQ(loaded.options()->m_bQuadratic, 0);
    }
    Generator future;
    // The values are sound and only the schema is newer, so the exception must come from the
    // schema.
    QByteArray bytes = rationalEquationsRecord(kDefaults, 2);
    CArchive ar(&bytes, CArchive::Load);
    EXPECT_THROW(future.serialize(ar), MLoadingFutureVersionException);
}

TEST(RationalEquationsGeneratorTest, OnlyTheTwoAnswerFormatsAreTaken)
{
    Generator set;
    // An unknown format is refused and changes nothing. An accepted one is stored in the set and
    // shown in its live options at once.
    EXPECT_FALSE(set.setAnswerFormat(10));
    EXPECT_EQ(set.optionValues(), kDefaults);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set.optionValues()[0], 1);
    EXPECT_EQ(set.options()->m_bMultipleChoice, 1);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kFreeResponse));
    EXPECT_EQ(set.optionValues()[0], 0);
}

TEST(RationalEquationsGeneratorTest, AQuestionAsksToSolveWithItsSignature)
{
    std::unique_ptr<Generator> set = rationalEquationsSet({1, 4, 1, 1, 1});
    threadSrand(11);
    std::unique_ptr<MExpQuestion> question = set->generateQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->questionText().toQString(), QStringLiteral("Solve: "));
    EXPECT_EQ(question->answerFormat(), MQuestion::kMultipleChoice);
    // The signature begins with the code of the question type.
    EXPECT_EQ(question->signature()[0], Generator::kTypeCode);
    EXPECT_TRUE(question->prompt().typedText().toQString().contains(QLatin1String(" = ")));
}

struct RationalEquationsCase
{
    const char* name;
    Values options;
};

// The two size rows use the ends of the slider, with bounds 3 and 100. The last row has quadratics
// without binomial denominators and with a denominator required in every term.
const std::vector<RationalEquationsCase> kRationalEquationsCases = {
    {"easy", kEasy},
    {"medium", kMedium},
    {"hard", kHard},
    {"smallest numbers", {0, 0, 0, 0, 1}},
    {"largest numbers", {0, 10, 1, 1, 1}},
    {"quadratic monomials", {0, 5, 1, 0, 0}},
};

// Every listed value makes both sides defined and equal; the first has no
// radical; neither of the first two is a fraction beyond the bound; the
// terms are fractions as the options ask.
TEST(RationalEquationsGeneratorTest, EverySolutionSolvesTheEquationAndFitsTheBound)
{
    for (const RationalEquationsCase& c : kRationalEquationsCases) {
        std::unique_ptr<Generator> set = rationalEquationsSet(c.options);
        const int bound = Generator::numberBound(c.options[1]);
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            threadSrand(seed);
            // buildEquation() is called directly here, and the values are computed for the letter
            // x, so the equation has to be written in x.
            set->setVariableForTesting(MExpression("x"));
            MEquation equation;
            MSolutionSet solutions;
            std::array<int, 6> numbers{};
            ASSERT_TRUE(set->buildEquation(equation, solutions, numbers)) << c.name << " " << seed;
            EXPECT_LE(set->lastEquationAttempts(), Generator::kMaxEquationAttempts);
            ASSERT_EQ(solutions.kind(), MSolutionSet::FiniteList);
            ASSERT_GE(solutions.count(), 1);
            MExpression first;
            solutions.solutionAt(0, first);
            // Only the first solution is sure to be free of radicals; later ones may have them.
            EXPECT_TRUE(first.isRationalForm(0));
            const std::vector<double> values = rationalEquationsSetValues(solutions);
            for (size_t i = 0; i < values.size(); ++i) {
                const double left = rationalEquationsValue(equation.left, values[i]);
                const double right = rationalEquationsValue(equation.right, values[i]);
                // A side that is not finite here means that the value is a zero of a denominator,
                // so an extraneous solution was listed.
                ASSERT_TRUE(std::isfinite(left) && std::isfinite(right))
                    << c.name << " " << seed << " " << values[i] << " " << equation.plainText().toQString().toStdString();
                // The tolerance is relative for large values and absolute for small ones: 1e-7
                // while the left side is at most 1 in size, 5e-6 when it is 50.
                EXPECT_NEAR(left, right, 1e-7 * std::max(1.0, std::fabs(left)))
                    << equation.plainText().toQString().toStdString() << " at " << values[i];
            }
            // Asks the set again because the sorted values no longer tell which solutions came
            // first. One with a radical has no denominator to compare and is passed over.
            for (int i = 0; i < std::min(2, solutions.count()); ++i) {
                MExpression value;
                solutions.solutionAt(i, value);
                if (value.isRationalForm(0)) {
                    EXPECT_LE(rationalEquationsDenominator(rationalEquationsValue(value)), bound) << c.name;
                }
            }
            // The equation has three terms to count. When one may go without a denominator two
            // fractions are enough, otherwise all three must be fractions.
            int quotients = 0;
            for (const MExpression& term : set->terms())
                quotients += rationalEquationsIsFraction(term);
            EXPECT_GE(quotients, c.options[4] ? 2 : 3) << c.name << " " << equation.plainText().toQString().toStdString();
        }
    }
}

TEST(RationalEquationsGeneratorTest, WithoutQuadraticsTheNumeratorDegreesAreTheLinearTriples)
{
    // Of the eight triples of 0 and 1 these five are allowed. Missing are {0, 0, 0}, {0, 0, 1} and
    // {1, 1, 0}.
    const std::set<std::array<int, 3>> linear = {{1, 0, 0}, {0, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    std::set<std::array<int, 3>> seen;
    for (const Values& options : {kEasy, kMedium}) {
        std::unique_ptr<Generator> set = rationalEquationsSet(options);
        for (uint32_t seed = 1; seed <= 80; ++seed) {
            threadSrand(seed);
            ASSERT_NE(set->generateQuestion(), nullptr);
            EXPECT_TRUE(linear.count(set->numeratorDegrees())) << seed;
            seen.insert(set->numeratorDegrees());
        }
    }
    // Each draw was checked to be in the list; this also asks that all five came up at least once
    // over the two presets.
    EXPECT_EQ(seen, linear);
}

// Wrong choices are other sets than the answer and each other, however
// their values are ordered; without quadratics nearly all hold one value,
// with them each holds the two altered values (one when they meet).
TEST(RationalEquationsGeneratorTest, WrongChoicesAreOtherSetsOfTheAlteredSolutions)
{
    // The two numbers are percentages of wrong choices that hold a single value.
    struct Case
    {
        Values options;
        int minSingleInHundred, maxSingleInHundred;
    };
    for (const Case& c : {Case{{1, 4, 0, 1, 1}, 80, 100}, Case{{1, 4, 1, 1, 1}, 0, 20}}) {
        std::unique_ptr<Generator> set = rationalEquationsSet(c.options);
        int single = 0;
        int wrong = 0;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            std::vector<std::vector<double>> sets;
            for (int i = 0; i < Generator::kChoiceCount; ++i) {
                const MMathList* choice = question->choice(i);
                ASSERT_NE(choice, nullptr);
                // An empty choice has no first item, so it is turned into null here and fails at
                // the next check.
                const MSolutionSet* shown =
                    choice->itemCount() ? choice->itemAt(0)->payloadAs<MSolutionSet>() : nullptr;
                ASSERT_NE(shown, nullptr);
                const std::vector<double> values = rationalEquationsSetValues(*shown);
                ASSERT_FALSE(values.empty());
                for (const std::vector<double>& other : sets) {
                    // The sizes are compared first, because std::equal reads as many values from
                    // the second list as the first one has.
                    const bool same = other.size() == values.size()
                        && std::equal(other.begin(), other.end(), values.begin(),
                                      [](double a, double b) { return std::fabs(a - b) < 1e-9; });
                    EXPECT_FALSE(same) << seed << " " << choice->typedText().toQString().toStdString();
                }
                sets.push_back(values);
                // The correct choice is kept for the comparison with the others but left out of
                // the count.
                if (i != question->correctIndex()) {
                    ++wrong;
                    single += values.size() == 1;
                }
            }
        }
        // Multiplied out to stay in whole numbers. With 200 wrong choices and a minimum of 80, 160
        // single ones are just enough: 16000 against 16000.
        EXPECT_GE(single * 100, c.minSingleInHundred * wrong);
        EXPECT_LE(single * 100, c.maxSingleInHundred * wrong);
    }
}

// Draws whose cleared numerator has no rational zero outside the zeros of
// the denominators are refused on plain numbers before the solver sees
// them: the questions are the very ones the solver alone would give.
TEST(RationalEquationsGeneratorTest, DrawsRefusedOnPlainNumbersAreOnlyThoseTheSolverRefuses)
{
    for (const RationalEquationsCase& c : kRationalEquationsCases) {
        std::unique_ptr<Generator> skipping = rationalEquationsSet(c.options);
        std::unique_ptr<Generator> solving = rationalEquationsSet(c.options);
        // This set hands all its draws to the solver and serves as the reference.
        solving->setSkipHopelessDrawsForTesting(false);
        int solvedSkipping = 0;
        int solvedAll = 0;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            std::array<MEquation, 2> equations;
            std::array<MSolutionSet, 2> solutions;
            std::array<int, 6> numbers{};
            threadSrand(seed);
            skipping->setVariableForTesting(MExpression("x"));
            ASSERT_TRUE(skipping->buildEquation(equations[0], solutions[0], numbers));
            // The seed is set again so that both builds read the same random numbers. A refusal
            // that used more or fewer of them than the solver's way would shift the later draws,
            // and the equations would differ.
            threadSrand(seed);
            solving->setVariableForTesting(MExpression("x"));
            ASSERT_TRUE(solving->buildEquation(equations[1], solutions[1], numbers));
            EXPECT_EQ(equations[0].plainText().toQString(), equations[1].plainText().toQString()) << c.name << seed;
            EXPECT_EQ(solutions[0].plainText().toQString(), solutions[1].plainText().toQString()) << c.name << seed;
            // Attempts include the draws refused early, so the count is equal in both sets. Only
            // the number of draws that reached the solver may be smaller.
            EXPECT_EQ(skipping->lastEquationAttempts(), solving->lastEquationAttempts());
            solvedSkipping += skipping->lastSolvedDraws();
            solvedAll += solving->lastSolvedDraws();
        }
        EXPECT_LE(solvedSkipping, solvedAll) << c.name;
        // Most quadratic draws have only irrational or extraneous roots.
        if (c.options[2]) {
            // With quadratics the shortcut must spare the solver more than half of its work: 50
            // solved draws against 101 would pass, 50 against 100 would not.
            EXPECT_LT(solvedSkipping * 2, solvedAll) << c.name;
        }
    }
}

TEST(RationalEquationsGeneratorTest, BuildsThatGiveUpFailTheQuestionInsteadOfDrawingForever)
{
    std::unique_ptr<Generator> set = rationalEquationsSet(kHard);
    // With no attempt allowed there is no equation, and the question must come back as null.
    set->setMaxEquationAttemptsForTesting(0);
    threadSrand(3);
    EXPECT_EQ(set->generateQuestion(), nullptr);

    // One draw an equation: some draws are refused (too few fractions, or
    // every candidate extraneous) and then the build gives up.
    set->setMaxEquationAttemptsForTesting(1);
    int failed = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        threadSrand(seed);
        set->setVariableForTesting(MExpression("x"));
        MEquation equation;
        MSolutionSet solutions;
        std::array<int, 6> numbers{};
        // A build that gives up returns false, which adds one to the count.
        failed += !set->buildEquation(equation, solutions, numbers);
    }
    EXPECT_GT(failed, 0);

    // The equation limit is restored first, so the failure that follows can only come from the
    // choices. These options ask for a free response, and still a question without its choices is
    // refused.
    set->setMaxEquationAttemptsForTesting(Generator::kMaxEquationAttempts);
    set->setMaxChoiceOffersForTesting(0);
    threadSrand(3);
    EXPECT_EQ(set->generateQuestion(), nullptr);
    set->setMaxChoiceOffersForTesting(Generator::kMaxChoiceOffers);
    // The same seed gives a question once both limits are back, so the failures above were due to
    // the limits and not to the draw.
    threadSrand(3);
    EXPECT_NE(set->generateQuestion(), nullptr);
}

} // namespace rationalequationsgeneratortest
