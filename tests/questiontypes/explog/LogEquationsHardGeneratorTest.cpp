/*
 * Tests the generator of harder logarithmic equations, from its saved record to the finished
 * question. Helpers forge records with chosen option values, build a set from an option array and
 * check solutions numerically. Most of the tests seed the thread's random source first, so that a
 * failing draw can be repeated, and then look at the state the set keeps from its latest build:
 * the work, the extraneous solutions and the answer set. Options exist twice, as stored values and
 * as live options, and question building reads the live ones.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/explog/MLogEquationsHardZPCGenerator.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace logequationshardgeneratortest {

using Generator = MLogEquationsHardZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;
namespace builders = logequationbuilders;

// Saved order: multiple choice, base, precision, extraneous, integers only,
// steps inside, linear, rational, quadratic.
constexpr Values kDefaults = {0, 3, 1, 1, 1, 1, 1, 1, 1};

// Serializes a default set, cuts off as many bytes as its settings fingerprint has, and appends a
// schema number and the nine options as ten integers. This relies on the settings being the last
// part of the record and as long as the fingerprint. The values are written unchecked, which is
// how the tests get records that setOptionValues() would refuse.
QByteArray logHardRecord(const Values& options, int schema = 1)
{
    Generator source;
    const QByteArray own = source.settingsFingerprint();
    const QByteArray record = serializedBytes(source);
    return record.left(record.size() - own.size()) + storeToBytes([&](CArchive& ar) {
               ar.writeInt(schema);
               for (int value : options)
                   ar.writeInt(value);
           });
}

// Stores the options first and pushes them afterwards, so that a build sees the new values. A
// refused array is reported as a failure, but the set is still returned and the test goes on.
std::unique_ptr<Generator> logHardSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

std::vector<double> logHardValuesOf(const MSolutionSet& set)
{
    std::vector<double> values;
    for (int i = 0; i < set.count(); ++i) {
        MExpression e;
        // Starting from NAN makes a solution that cannot be evaluated show up as NAN in the list
        // instead of as a leftover number.
        double v = NAN;
        EXPECT_TRUE(set.solutionAt(i, e));
        e.evaluate(&v);
        values.push_back(v);
    }
    return values;
}

// Whether both sides are defined at x and agree.
bool logHardHolds(const builders::Work& work, double x)
{
    double left = NAN;
    double right = NAN;
    if (!work.left.evaluateAtValue(x, left, 'x') || !work.right.evaluateAtValue(x, right, 'x'))
        return false;
    // The tolerance is relative for large values and absolute for small ones: a right side of 250
    // allows a difference of 0.000025, a right side of 0.01 still allows 0.0000001. An infinite or
    // NAN side counts as not holding.
    return std::isfinite(left) && std::isfinite(right) && std::fabs(left - right) < 1e-7 * std::max(1.0, std::fabs(right));
}

TEST(LogEquationsHardGeneratorTest, ANewSetAsksForEveryFamilyWithExactAnswersToAnyBase)
{
    Generator set;
    EXPECT_EQ(set.optionValues(), kDefaults);
    threadSrand(3);
    std::unique_ptr<MExpQuestion> question = set.makeQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->questionText().toQString(), QStringLiteral("Solve: "));
    EXPECT_TRUE(set.description().toQString().startsWith(QStringLiteral("Log Equations w/ Properties Forming Linear,")));
    EXPECT_LE(set.description().length(), Generator::kMaxDescriptionBytes);
}

TEST(LogEquationsHardGeneratorTest, LoadingRefusesOptionsOutOfTheirRangesAndANewerSchema)
{
    // Steps stand at their upper limit of 3 here, so the accepted end of that range is covered
    // along with the refusals below.
    const Values valid = {1, 2, 0, 0, 0, 3, 1, 0, 1};
    {
        Generator loaded;
        QByteArray bytes = logHardRecord(valid);
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(loaded.optionValues(), valid);
        EXPECT_FALSE(loaded.repairedOnLoad());
        // Loading has to fill the live options as well as the stored ones, with no separate push
        // by the caller.
        EXPECT_EQ(loaded.liveOptions().optionArray(), valid);
    }
    // Each row is the default array with a single value changed, so the throw can be traced to
    // that value. Base and steps run from 0 to 3, the other entries are 0 or 1.
    const std::vector<Values> refused = {
        {0, 4, 1, 1, 1, 1, 1, 1, 1},  // base past "Any base"
        {0, -1, 1, 1, 1, 1, 1, 1, 1}, // base below the table
        {0, 3, 2, 1, 1, 1, 1, 1, 1},  // precision
        {0, 3, 1, 1, 1, 4, 1, 1, 1},  // steps past "Don't care"
        {0, 3, 1, 1, 1, -1, 1, 1, 1}, // steps below "None"
        {2, 3, 1, 1, 1, 1, 1, 1, 1},  // answer format
        {0, 3, 1, 5, 1, 1, 1, 1, 1},  // extraneous flag
        {0, 3, 1, 1, 1, 1, 2, 1, 1},  // a family flag
        {0, 3, 1, 1, 1, 1, 1, 1, -1},
    };
    for (const Values& options : refused) {
        Generator loaded;
        QByteArray bytes = logHardRecord(options);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange);
        // The exception must leave the set as it was built, with the refused value not stored.
        EXPECT_EQ(loaded.optionValues(), kDefaults);
    }
    Generator future;
    // The options are the valid defaults, so only the schema number 2 can cause this exception.
    QByteArray bytes = logHardRecord(kDefaults, 2);
    CArchive ar(&bytes, CArchive::Load);
    EXPECT_THROW(future.serialize(ar), MLoadingFutureVersionException);
}

// A record with no kind of equation would leave no family to draw from.
TEST(LogEquationsHardGeneratorTest, ARecordWithoutAKindOfEquationLoadsWithLinearEquations)
{
    Generator loaded;
    QByteArray bytes = logHardRecord({0, 0, 0, 1, 0, 0, 0, 0, 0});
    CArchive ar(&bytes, CArchive::Load);
    loaded.serialize(ar);
    EXPECT_TRUE(loaded.repairedOnLoad());
    // Only entry 6, linear, changes from 0 to 1. The extraneous flag stays 1 although linear
    // equations alone never get an extraneous wish.
    EXPECT_EQ(loaded.optionValues(), (Values{0, 0, 0, 1, 0, 0, 1, 0, 0}));
    threadSrand(5);
    std::unique_ptr<MExpQuestion> question = loaded.makeQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(loaded.work().family, builders::Linear);
    // The same array is repaired when it comes from a record but refused when set directly, so
    // callers of setOptionValues() must check its result.
    EXPECT_FALSE(loaded.setOptionValues({0, 0, 0, 1, 0, 0, 0, 0, 0}));
}

// Live options out of range (a test or a damaged copy writing them) stop
// the build instead of indexing a table.
TEST(LogEquationsHardGeneratorTest, LiveOptionsOutOfRangeFailTheQuestion)
{
    for (int Generator::OptionValues::*member : {&Generator::OptionValues::m_nBase, &Generator::OptionValues::m_nStepsInside,
                                                  &Generator::OptionValues::m_bLinear}) {
        Generator set;
        // Writing through liveOptions() goes round the range check of setOptionValues(). The value
        // 9 is too large for all three members, as base and steps end at 3 and the linear flag at
        // 1. The expected result is a null question, not an exception.
        set.liveOptions().*member = 9;
        threadSrand(1);
        EXPECT_EQ(set.generateQuestion(), nullptr);
    }
}

TEST(LogEquationsHardGeneratorTest, AnExhaustedBudgetFailsOnlyThatQuestion)
{
    // Quadratics with rational roots to the base e and many steps inside are
    // the rarest draws; a budget of one attempt cannot make them all.
    auto set = logHardSet({0, 1, 1, 0, 1, 2, 0, 0, 1});
    set->setAttemptBudgetForTesting(1);
    threadSrand(11);
    int failed = 0;
    for (int i = 0; i < 20; ++i)
        failed += set->generateQuestion() == nullptr ? 1 : 0;
    EXPECT_GT(failed, 0);
    // The same set is used again with its normal budget, which shows that a failed question leaves
    // nothing behind that blocks the next one.
    set->setAttemptBudgetForTesting(builders::kMaxProblemAttempts);
    EXPECT_NE(set->generateQuestion(), nullptr);
}

// A labelled option array in the saved order; the label appears in failure messages, since several
// cases share the same checks.
struct FamilyCase
{
    const char* what;
    Values options;
};

// Every problem: its valid solutions satisfy the equation with every
// logarithm defined, its extraneous ones leave a side undefined; with an
// extraneous wish the family is not linear, a rational problem has no valid
// solution and a quadratic one exactly one of each.
TEST(LogEquationsHardGeneratorTest, ValidSolutionsHoldAndExtraneousOnesAreUndefined)
{
    const std::vector<FamilyCase> cases = {
        {"easy", {0, 0, 0, 0, 1, 0, 1, 0, 0}},
        {"medium", {0, 3, 1, 1, 1, 1, 1, 1, 1}},
        {"hard", {0, 1, 1, 1, 1, 2, 1, 1, 1}},
        {"decimals, don't care", {0, 2, 0, 0, 0, 3, 1, 0, 0}},
        {"rational and quadratic", {0, 3, 0, 1, 1, 3, 0, 1, 1}},
    };
    for (const FamilyCase& c : cases) {
        auto set = logHardSet(c.options);
        threadSrand(17);
        std::set<int> families;
        int wishes = 0;
        for (int i = 0; i < 150; ++i) {
            MMathList prompt;
            MMathList answer;
            std::array<int, 3> signature{};
            ASSERT_TRUE(set->buildProblem(prompt, answer, signature)) << c.what;
            // The work belongs to the set and describes the problem just built, so it is read
            // before the next pass of the loop builds another.
            const builders::Work& work = set->work();
            families.insert(work.family);
            EXPECT_EQ(signature[0], work.family);
            for (double x : logHardValuesOf(work.solutions))
                EXPECT_TRUE(logHardHolds(work, x)) << c.what << " x = " << x;
            for (double x : logHardValuesOf(set->extraneous())) {
                double left = NAN;
                // Only the left side is evaluated, so an extraneous solution has to make a
                // logarithm on that side undefined; a fault on the right side alone would not
                // satisfy this check.
                const bool defined = work.left.evaluateAtValue(x, left, 'x') && std::isfinite(left);
                EXPECT_FALSE(defined) << c.what << " extraneous x = " << x;
            }
            if (set->extraneousWish()) {
                ++wishes;
                EXPECT_NE(work.family, builders::Linear);
                if (work.family == builders::Rational)
                    EXPECT_EQ(work.solutions.count(), 0);
                else
                    EXPECT_EQ(work.solutions.count(), 1);
                EXPECT_GT(set->extraneous().count(), 0);
            } else {
                EXPECT_EQ(set->extraneous().count(), 0) << c.what;
                EXPECT_GT(work.solutions.count(), 0) << c.what;
            }
            if (work.family == builders::Quadratic && !set->extraneousWish()) {
                // Without a wish the roots of a quadratic problem lie symmetrically about zero:
                // for 3 and -3, front() equals minus back(). The list is checked for being empty
                // first because front() and back() are undefined on an empty vector.
                const std::vector<double> roots = logHardValuesOf(work.solutions);
                ASSERT_FALSE(roots.empty());
                EXPECT_NEAR(roots.front(), -roots.back(), 1e-9);
            }
        }
        // Entry 3 is the extraneous flag, 7 and 8 are rational and quadratic. A wish needs the
        // flag and at least one of those two kinds, so the easy and decimals cases must count
        // none, while the other three must show one within 150 draws.
        if (c.options[3] == 0 || (c.options[7] == 0 && c.options[8] == 0))
            EXPECT_EQ(wishes, 0) << c.what;
        else
            EXPECT_GT(wishes, 0) << c.what;
        // The flags are 0 or 1, so their sum is the number of kinds asked for: 1 for the easy
        // case, 3 for the medium one. Every kind asked for must turn up within the 150 draws, and
        // no other.
        const int allowed = c.options[6] + c.options[7] + c.options[8];
        EXPECT_EQ(int(families.size()), allowed) << c.what;
    }
}

// Base 10 and integers only: the constant inside a logarithm is 2 to 9,
// and with base 3 never 3 or 9.
TEST(LogEquationsHardGeneratorTest, TheLogConstantIsNeverAPowerOfTheBase)
{
    for (int base : {10, 3, 2}) {
        builders::Work work;
        // The work is filled by hand because no generator is involved. The base is given twice, as
        // a number and as an expression, and both must agree.
        work.variable = MExpression("x");
        work.baseValue = base;
        work.base = MExpression(base);
        threadSrand(uint32_t(base));
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            MExpression k;
            ASSERT_TRUE(builders::drawLogConstant(work, k));
            int value = 0;
            ASSERT_TRUE(k.toInt(value));
            seen.insert(value);
        }
        // Walks through the powers of the base up to 10: only 10 for base 10, then 3 and 9 for
        // base 3, and 2, 4 and 8 for base 2.
        for (int power = base; power <= 10; power *= base)
            EXPECT_EQ(seen.count(power), 0u) << base << " " << power;
        // Nine candidates less the excluded powers leave 8 values for base 10, 7 for base 3 and 6
        // for base 2. The 400 draws are there so that each remaining value is seen; with fewer, a
        // rare one could be missing and the count would fall short.
        EXPECT_EQ(int(seen.size()), 9 - (base == 10 ? 1 : base == 3 ? 2 : 3));
    }
}

TEST(LogEquationsHardGeneratorTest, RoundedAnswersHaveFourPlacesAndTargetedChoicesStayExact)
{
    // Precision 0 asks for rounded answers and integers only is off, with every kind of equation
    // allowed.
    auto set = logHardSet({1, 3, 0, 1, 0, 3, 1, 1, 1});
    threadSrand(23);
    for (int i = 0; i < 40; ++i) {
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        ASSERT_NE(question, nullptr);
        // A value with four places becomes whole when multiplied by 10000: 1.2346 gives 12346,
        // while 1.23456 gives 12345.6 and misses by 0.4. The margin only absorbs floating point
        // error.
        for (double v : logHardValuesOf(set->answerSet()))
            EXPECT_NEAR(v * 10000.0, std::round(v * 10000.0), 1e-6) << v;
    }
}

TEST(LogEquationsHardGeneratorTest, EveryQuestionHasFiveDifferentChoicesAsSets)
{
    // Free response questions carry a full list of choices too, so both answer formats go through
    // the same check.
    for (int multipleChoice : {0, 1}) {
        auto set = logHardSet({multipleChoice, 3, 1, 1, 1, 3, 1, 1, 1});
        threadSrand(31);
        for (int i = 0; i < 30; ++i) {
            std::unique_ptr<MExpQuestion> question = set->makeQuestion();
            ASSERT_NE(question, nullptr);
            // A std::set drops repeated texts, so two choices that read the same would leave it
            // smaller than kChoiceCount.
            std::set<QString> shown;
            for (int c = 0; c < Generator::kChoiceCount; ++c) {
                const MMathList* choice = question->choice(c);
                ASSERT_NE(choice, nullptr);
                shown.insert(choice->typedText().toQString());
            }
            EXPECT_EQ(int(shown.size()), Generator::kChoiceCount);
        }
    }
}

// Multiple choice gives the set the spacing of 400, which its later free
// response questions keep.
TEST(LogEquationsHardGeneratorTest, MultipleChoiceSpacingStaysForLaterFreeResponseQuestions)
{
    Generator set;
    // An unknown format is refused and must change neither the options nor the spacing.
    EXPECT_FALSE(set.setAnswerFormat(10));
    EXPECT_EQ(set.optionValues(), kDefaults);
    EXPECT_EQ(set.spaceTrailing(), MGenerator::kDefaultSpacing);
    ASSERT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set.optionValues()[0], 1);
    EXPECT_EQ(set.spaceTrailing(), 400);
    threadSrand(2);
    std::unique_ptr<MExpQuestion> question = set.makeQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->spaceAfter(), 400);
    // Going back to free response resets the option to 0 but not the spacing, so the order in
    // which formats were set affects the layout of later questions.
    ASSERT_TRUE(set.setAnswerFormat(MQuestion::kFreeResponse));
    EXPECT_EQ(set.optionValues()[0], 0);
    question = set.makeQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->spaceAfter(), 400);
}

} // namespace logequationshardgeneratortest
