/*
 * Tests a generator of exponential equations whose two sides are powers of one common base, from
 * its five saved options to finished questions. noLogsSet turns a row of option values into a
 * ready generator; the loops then seed the thread's random source before every draw, so a reported
 * seed brings the same equation back. After drawEquation a test reads the sides, their exponents
 * over the common base and the solution set from the generator, which holds them until the next
 * draw. Sides are compared by the logarithms of their values at sample points, and choices by
 * their typed text.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MEquation.h"
#include "math/values/MMathObject.h"
#include "math/values/MNumber.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/explog/MExponentialEquationsNoLogsZPCGenerator.h"
#include "questiontypes/explog/MExponentialEquationsNoLogsZPCOptions.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace exponentialequationsnologsgeneratortest {

using Generator = MExponentialEquationsNoLogsZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, change bases, combine exponents, negative
// exponents, special cases.
constexpr Values kDefaults = {0, 1, 0, 1, 1};
constexpr Values kEasy = {0, 0, 0, 0, 0};
// Differs from the defaults only in the third value: exponents are sometimes combined instead of
// never.
constexpr Values kMedium = {0, 1, 1, 1, 1};
constexpr Values kHard = {0, 2, 2, 1, 1};

// Gives a generator holding these options and writing its equations in x. The fixed variable
// matters: noLogsValueAt puts its number in for 'x' only, so an equation in another letter could
// not be evaluated. A refused row is reported as a failure but does not stop the caller.
std::unique_ptr<Generator> noLogsSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    set->setEquationVariableForTesting(MExpression("x"));
    return set;
}

// Builds saved bytes with a chosen schema number and raw option values. The values go straight
// into the archive and not through setOptionValues, so a record can hold numbers that lie outside
// their ranges.
QByteArray noLogsRecord(const Values& options, int schema = 1)
{
    Generator source;
    const QByteArray own = source.settingsFingerprint();
    const QByteArray record = serializedBytes(source);
    // A default generator's record ends with its settings fingerprint, so cutting that many bytes
    // off the end keeps what precedes the settings. The schema number and the options are then
    // written in its place, in saved order.
    return record.left(record.size() - own.size()) + storeToBytes([&](CArchive& ar) {
               ar.writeInt(schema);
               for (int value : options)
                   ar.writeInt(value);
           });
}

QString noLogsTyped(const MMathList& list)
{
    return list.typedText().toQString();
}

// The value of an expression in x at a point; NaN without one.
double noLogsValueAt(const MExpression& e, double x)
{
    // Substitution changes the expression it is called on, so it works on a copy and the caller's
    // side keeps its x for the next point.
    MExpression copy = e;
    copy.substitute('x', MExpression(MNumber(x)), false);
    double v = NAN;
    if (!copy.evaluate(&v))
        return NAN;
    return v;
}

// The logarithm of a side's value at a point. The values run from tiny to
// huge, and the evaluator refuses to divide by a tiny number, so a
// quotient is taken as the difference of the logarithms of its parts.
double noLogsLogAt(const MExpression& side, double x)
{
    MExpression top;
    MExpression bottom;
    // Only an outermost quotient is split. For 1/8 this gives log 1 - log 8, about -2.079, with no
    // division done. A part that cannot be evaluated is NaN, which carries through the subtraction
    // and is turned down by noLogsNear.
    if (side.kind() == ExpressionQuotient && side.numerator(top) && side.denominator(bottom))
        return std::log(noLogsValueAt(top, x)) - std::log(noLogsValueAt(bottom, x));
    return std::log(noLogsValueAt(side, x));
}

// Compares two logarithms with a tolerance of 1e-9 that grows with the larger size once that
// passes 1: near 50 a gap of 5e-8 is still accepted. Infinite and NaN values are never near
// anything, so two failed evaluations do not count as equal.
bool noLogsNear(double la, double lb)
{
    return std::isfinite(la) && std::isfinite(lb)
           && std::fabs(la - lb) <= 1e-9 * std::max({1.0, std::fabs(la), std::fabs(lb)});
}

// Whether the two sides have the same value at a point.
bool noLogsSidesMeet(const Generator& set, double x)
{
    return noLogsNear(noLogsLogAt(set.leftSide(), x), noLogsLogAt(set.rightSide(), x));
}

bool noLogsSpecial(const MSolutionSet& set)
{
    return set.kind() == MSolutionSet::AllReals || (set.kind() == MSolutionSet::FiniteList && set.count() == 0);
}

// Several points are needed because different exponents can agree at one of them: 2x and x are
// both 0 at x = 0 but differ at 0.35.
const std::vector<double> kNoLogsPoints = {-0.65, -0.2, 0.0, 0.35, 0.8};

TEST(ExponentialEquationsNoLogsGeneratorTest, ANewSetChangesBasesSometimesWithNegativeExponentsAndSpecialCases)
{
    Generator set;
    EXPECT_EQ(set.optionValues(), kDefaults);
    // The options object must show the same values by name that optionValues gives by position.
    EXPECT_EQ(set.options()->changeBases, 1);
    EXPECT_EQ(set.options()->specialCases, 1);
}

TEST(ExponentialEquationsNoLogsGeneratorTest, LoadingRefusesOptionsOutOfTheirRangesAndANewerSchema)
{
    // The first four values differ from the defaults, so a load that left those fields untouched
    // would be noticed.
    const Values valid = {1, 2, 2, 0, 1};
    {
        Generator loaded;
        QByteArray bytes = noLogsRecord(valid);
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(loaded.optionValues(), valid);
        EXPECT_EQ(loaded.options()->combineExponents, 2);
    }
    // Each row spoils one value of the defaults. The answer format and the two last flags take 0
    // or 1, the two frequencies in between 0 to 2; the rows step just over one end or the other.
    const std::vector<Values> refused = {
        {2, 1, 0, 1, 1}, {-1, 1, 0, 1, 1}, {0, 3, 0, 1, 1}, {0, -1, 0, 1, 1},
        {0, 1, 3, 1, 1}, {0, 1, -1, 1, 1}, {0, 1, 0, 2, 1}, {0, 1, 0, 1, -1},
    };
    for (const Values& options : refused) {
        Generator loaded;
        QByteArray bytes = noLogsRecord(options);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange) << options[1] << " " << options[2];
        // The exception must leave the generator as it was built, without the refused value.
        EXPECT_EQ(loaded.optionValues(), kDefaults);
    }
    Generator future;
    // The options here are valid, so schema number 2 alone must bring about the exception, and a
    // different one from that for a bad value.
    QByteArray bytes = noLogsRecord(kDefaults, 2);
    CArchive ar(&bytes, CArchive::Load);
    EXPECT_THROW(future.serialize(ar), MLoadingFutureVersionException);
}

TEST(ExponentialEquationsNoLogsGeneratorTest, OnlyTheTwoAnswerFormatsAreTaken)
{
    Generator set;
    // A refused format returns false and leaves all five options alone; an accepted one reaches
    // the saved values, the options object and the spacing.
    EXPECT_FALSE(set.setAnswerFormat(10));
    EXPECT_EQ(set.optionValues(), kDefaults);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set.optionValues()[0], 1);
    EXPECT_EQ(set.options()->multipleChoice, 1);
    EXPECT_EQ(set.spaceTrailing(), Generator::kMultipleChoiceSpacing);
}

TEST(ExponentialEquationsNoLogsGeneratorTest, LargestExponentsAndTheBasesThatGiveTwoSizesOfPowers)
{
    struct Case
    {
        int base, largest;
        // Whether the base gives powers of two sizes, first without and then with negative
        // exponents.
        bool mixedWithout, mixedWith;
    };
    // The largest exponent falls unevenly as the base grows: 2 goes up to 2^6 = 64, 5 to 5^4 =
    // 625, but 8 only to 8^2 = 64. The two flags differ for 8 and 9 alone, the bases whose largest
    // exponent is 2.
    const std::vector<Case> cases = {
        {2, 6, true, true}, {3, 5, true, true},  {4, 3, true, true},  {5, 4, true, true},  {6, 3, true, true},
        {7, 3, true, true}, {8, 2, false, true}, {9, 2, false, true}, {10, 6, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Generator::largestExponent(c.base), c.largest) << c.base;
        EXPECT_EQ(Generator::baseGivesMixedPowers(c.base, false), c.mixedWithout) << c.base;
        EXPECT_EQ(Generator::baseGivesMixedPowers(c.base, true), c.mixedWith) << c.base;
    }
}

TEST(ExponentialEquationsNoLogsGeneratorTest, TextsAndTheDescriptionFollowTheOptions)
{
    struct Case
    {
        Values options;
        const char* description;
    };
    // The description is cut to the catalogue's 55 bytes at a whole word.
    const std::vector<Case> cases = {
        {kEasy, "Exponential Equations Not Requiring Logs"},
        {kDefaults, "Exponential Equations Not Requiring Logs, Base Change"},
        {{0, 0, 1, 1, 1}, "Exponential Equations Not Requiring Logs, Combine"},
        {kHard, "Exponential Equations Not Requiring Logs, Base Change"},
    };
    // The plain title takes 40 bytes and ", Base Change" brings it to 53. That leaves 2 of the 55,
    // so the hard set, which also combines exponents, cannot add ", Combine" and reads like the
    // default one.
    for (const Case& c : cases) {
        threadSrand(3);
        std::unique_ptr<Generator> set = noLogsSet(c.options);
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->questionText().toQString(), QStringLiteral("Solve: "));
        EXPECT_EQ(set->directions().toQString(), QStringLiteral("Solve each equation."));
        EXPECT_EQ(set->description().toQString(), QLatin1String(c.description));
        // The limit counts UTF-8 bytes, which can be more than the characters of the string.
        EXPECT_LE(set->description().toQString().toUtf8().size(), Generator::kMaxDescriptionBytes);
    }
}

// Each side, at several points, is b to the power of its exponent; the
// answer satisfies the shown equation, and an identity holds (a
// contradiction fails) everywhere.
TEST(ExponentialEquationsNoLogsGeneratorTest, BothSidesArePowersOfTheBaseAndTheAnswerSolvesTheShownEquation)
{
    for (const Values& options : {kEasy, kDefaults, kMedium, kHard, Values{0, 2, 0, 0, 1}, Values{0, 1, 2, 0, 1}}) {
        std::unique_ptr<Generator> set = noLogsSet(options);
        // Counts identities and contradictions together, afresh for each row of options.
        int special = 0;
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            threadSrand(seed);
            ASSERT_TRUE(set->drawEquation()) << seed;
            const double b = set->commonBase();
            EXPECT_GE(b, 2);
            EXPECT_LE(b, 10);
            for (double x : kNoLogsPoints) {
                // Multiplying the exponent by log b avoids computing the power itself. With b = 2,
                // a side 4^x has the exponent 2x: at 0.35 both 0.35 · log 4 and 0.7 · log 2 are
                // about 0.485.
                EXPECT_TRUE(
                    noLogsNear(noLogsLogAt(set->leftSide(), x), noLogsValueAt(set->leftExponent(), x) * std::log(b)))
                    << seed << " at " << x << " " << noLogsTyped(MMathList(MMathObject(set->leftSide()))).toStdString()
                    << " " << noLogsTyped(MMathList(MMathObject(set->leftExponent()))).toStdString();
                EXPECT_TRUE(
                    noLogsNear(noLogsLogAt(set->rightSide(), x), noLogsValueAt(set->rightExponent(), x) * std::log(b)))
                    << seed << " at " << x;
            }
            // Three outcomes are accepted: all real numbers, an empty list for a contradiction, or
            // a list with exactly one solution. The first two are finished with their own checks
            // and skip the substitution below.
            const MSolutionSet& answer = set->solutions();
            if (answer.kind() == MSolutionSet::AllReals) {
                ++special;
                for (double x : kNoLogsPoints)
                    EXPECT_TRUE(noLogsSidesMeet(*set, x));
                continue;
            }
            ASSERT_EQ(answer.kind(), MSolutionSet::FiniteList);
            if (answer.count() == 0) {
                ++special;
                // The loop above has already evaluated both sides at these same points, so a
                // failed meeting here means different values and not a side without a value.
                for (double x : kNoLogsPoints)
                    EXPECT_FALSE(noLogsSidesMeet(*set, x));
                continue;
            }
            ASSERT_EQ(answer.count(), 1);
            MExpression solution;
            ASSERT_TRUE(answer.solutionAt(0, solution));
            double s = NAN;
            ASSERT_TRUE(solution.evaluate(&s));
            EXPECT_TRUE(noLogsSidesMeet(*set, s))
                << seed << " "
                << noLogsTyped(MMathList(MMathObject(MEquation(set->leftSide(), set->rightSide())))).toStdString()
                << " " << noLogsTyped(MMathList(MMathObject(answer))).toStdString() << " exps "
                << noLogsTyped(MMathList(MMathObject(MEquation(set->leftExponent(), set->rightExponent()))))
                       .toStdString();
            // One step away from the solution the sides must differ. Without this an identity
            // wrongly reported as having one solution would pass, since any x satisfies it.
            EXPECT_FALSE(noLogsSidesMeet(*set, s + 1));
        }
        // Only the easy row turns special cases off and must have none. In the others about one
        // draw in ten is special: 15 to 65 of the 400 are accepted.
        if (!options[4]) {
            EXPECT_EQ(special, 0);
        } else {
            EXPECT_NEAR(special, 40, 25) << options[1] << options[2];
        }
    }
}

// With bases always changed every equation uses powers of two sizes; a base
// that has one size only (8 and 9 without negative exponents) is replaced
// at once, so without special cases no draw runs into the late redraws.
// Special equations are rarer draws and may take a few hundred tries, but
// always end within the budget.
TEST(ExponentialEquationsNoLogsGeneratorTest, ChangedBasesMixTwoSizesOfPowersWithoutEndlessRuns)
{
    struct Case
    {
        Values options;
        // Whether 8 or 9 may be drawn, which in these rows is so exactly when negative exponents
        // are on.
        bool eightOrNineAllowed;
    };
    const std::vector<Case> cases = {
        {{0, 2, 0, 0, 0}, false}, {{0, 2, 2, 0, 0}, false}, {{0, 2, 0, 1, 0}, true},
        {{0, 2, 0, 0, 1}, false}, {{0, 2, 2, 0, 1}, false}, {{0, 2, 2, 1, 1}, true},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Generator> set = noLogsSet(c.options);
        std::set<int> bases;
        int longest = 0;
        for (uint32_t seed = 1; seed <= 2000; ++seed) {
            threadSrand(seed);
            ASSERT_TRUE(set->drawEquation()) << seed;
            // Value 2 of the option means always, so this must hold for every single draw and not
            // just on the whole.
            EXPECT_TRUE(set->changeBasesNow());
            EXPECT_TRUE(set->mixedPowers()) << seed;
            bases.insert(set->commonBase());
            // Keeps the worst draw of the 2000, so one seed that needed many tries is enough to
            // fail the limit below.
            longest = std::max(longest, set->lastEquationTries());
        }
        if (!c.options[4]) {
            EXPECT_LT(longest, Generator::kFirstBaseRedrawTry) << c.options[2] << c.options[3];
        }
        // Checked both ways: a row that allows 8 and 9 must draw at least one of them, a row that
        // does not must never draw either.
        EXPECT_EQ(bases.count(8) + bases.count(9) > 0, c.eightOrNineAllowed) << c.options[3] << c.options[4];
        EXPECT_TRUE(bases.count(10)) << "bases above 6 are still drawn";
    }
}

// Easy: b^(c·x) with c other than 1, or b^(p·x + q), against a power of the
// same b or a number; nothing negative and nothing combined.
TEST(ExponentialEquationsNoLogsGeneratorTest, EasyEquationsShowTheBaseItselfWithoutFractions)
{
    std::unique_ptr<Generator> set = noLogsSet(kEasy);
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        threadSrand(seed);
        ASSERT_TRUE(set->drawEquation());
        EXPECT_FALSE(set->changeBasesNow());
        EXPECT_FALSE(set->combineNow());
        const QString left = noLogsTyped(MMathList(MMathObject(set->leftSide())));
        const QString right = noLogsTyped(MMathList(MMathObject(set->rightSide())));
        const QString base = QString::number(set->commonBase());
        // Typed text opens a power with a bracket and its base, so base 2 must begin "[2 ^ ". A
        // left side rewritten over 4 would begin "[4 ^ " and fail.
        EXPECT_TRUE(left.startsWith(QLatin1Char('[') + base + QLatin1String(" ^ "))) << left.toStdString();
        EXPECT_FALSE(left.contains(QLatin1Char('/'))) << left.toStdString();
        EXPECT_FALSE(right.contains(QLatin1Char('/'))) << right.toStdString();
        // An exponent of x alone is typed "[x]" and would leave nothing to solve on the left but
        // the power itself.
        EXPECT_NE(noLogsTyped(MMathList(MMathObject(set->leftExponent()))), QStringLiteral("[x]"));
    }
}

TEST(ExponentialEquationsNoLogsGeneratorTest, WithoutNegativeExponentsNoSideIsAFractionOrHasABaseBelowOne)
{
    // Bases are always changed here, so both sides are rewritten as often as the options allow
    // while negative exponents stay off.
    std::unique_ptr<Generator> set = noLogsSet({0, 2, 0, 0, 1});
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        threadSrand(seed);
        ASSERT_TRUE(set->drawEquation());
        for (const MExpression* side : {&set->leftSide(), &set->rightSide()}) {
            const QString text = noLogsTyped(MMathList(MMathObject(*side)));
            // A slash would show a side written as a fraction as well as a base such as 1/2, so
            // one search covers both.
            EXPECT_FALSE(text.contains(QLatin1Char('/'))) << text.toStdString();
        }
    }
}

// The answer is choice 0 before scrambling, every wrong choice another set;
// all real numbers and "No solution." appear only with special cases.
TEST(ExponentialEquationsNoLogsGeneratorTest, WrongChoicesDifferFromTheAnswerAndSpecialSetsNeedSpecialCases)
{
    const QString allReals = QStringLiteral("{ All real numbers. }");
    const QString none = QStringLiteral("No solution.");
    for (int specialCases : {0, 1}) {
        // The leading 1 turns multiple choice on; only the last value changes between the two
        // rounds.
        std::unique_ptr<Generator> set = noLogsSet({1, 1, 1, 1, specialCases});
        int specialChoices = 0;
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            const QString answer = noLogsTyped(*question->choice(question->correctIndex()));
            std::set<QString> seen;
            for (int c = 0; c < Generator::kChoiceCount; ++c) {
                const QString text = noLogsTyped(*question->choice(c));
                // Inserting fails on a text already seen, so all choices of a question must differ
                // from one another, not only from the answer.
                EXPECT_TRUE(seen.insert(text).second) << text.toStdString();
                // The correct choice is left out of the count, because a special answer says
                // nothing about how wrong choices are made. Its place is asked from the question,
                // as scrambling may have moved it from 0.
                if (c != question->correctIndex() && (text == allReals || text == none))
                    ++specialChoices;
            }
        }
        if (specialCases) {
            EXPECT_GT(specialChoices, 30);
        } else {
            EXPECT_EQ(specialChoices, 0);
        }
    }
}

TEST(ExponentialEquationsNoLogsGeneratorTest, LiveOptionsOutOfRangeAndSpentBudgetsFailTheQuestion)
{
    {
        std::unique_ptr<Generator> set = noLogsSet(kDefaults);
        // Written directly into the live options, past setOptionValues. The value 7 lies outside 0
        // to 2, so the draw itself has to check the range again and return false.
        set->options()->changeBases = 7;
        EXPECT_FALSE(set->drawEquation());
        EXPECT_EQ(set->generateQuestion(), nullptr);
    }
    {
        std::unique_ptr<Generator> set = noLogsSet(kDefaults);
        // With no tries allowed no equation can be found, and the result must be null rather than
        // a question without one.
        set->setMaxEquationTriesForTesting(0);
        EXPECT_EQ(set->generateQuestion(), nullptr);
    }
    {
        // Multiple choice is on, so wrong choices are needed after the equation is drawn. With no
        // offers allowed none can be added, and the whole question is given up.
        std::unique_ptr<Generator> set = noLogsSet({1, 1, 0, 1, 0});
        set->setMaxChoiceOffersForTesting(0);
        EXPECT_EQ(set->generateQuestion(), nullptr);
    }
}

} // namespace exponentialequationsnologsgeneratortest
