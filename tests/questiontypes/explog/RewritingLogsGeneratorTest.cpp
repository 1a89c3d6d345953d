/*
 * Checks a generator that turns logarithmic equations into exponential ones and back: how its
 * settings load, which draws it refuses, how its wrong choices are made and what its questions
 * say. Most tests build a set with rewritingSet(), then either seed the random numbers and
 * generate questions, or fix the three parts and call one step directly. Choices are compared as
 * typed text, which shows repeated wording, while equality in value needs checks of its own. The
 * load tests write their own settings at the end of a real record.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/explog/MRewritingLogsZPCGenerator.h"
#include "questiontypes/explog/MRewritingLogsZPCOptions.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace rewritinglogsgeneratortest {

using Generator = MRewritingLogsZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, value type, target form.
constexpr Values kRewritingDefaults = {0, 0, 0};

// pushOptions() comes after setOptionValues(), so that it passes on the new values and not the
// defaults.
std::unique_ptr<Generator> rewritingSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// Builds a record with any schema number and any values, including ones that must be refused. It
// relies on the settings standing last in the record and being as long as the fingerprint: that
// many bytes are cut off, and the schema and the options are written in their place.
QByteArray rewritingRecord(const Values& options, int schema)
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

QString rewritingTyped(const MMathList& list)
{
    return list.typedText().toQString();
}

TEST(RewritingLogsGeneratorTest, SchemaZeroLoadsAsOneAndValuesOutOfRangeAreRefused)
{
    // Both schema numbers must load the same values. 1, 2 and 1 are the largest that each option
    // takes, as the refused list below shows with 2, 3 and 2.
    for (int schema : {0, 1}) {
        Generator loaded;
        QByteArray bytes = rewritingRecord({1, 2, 1}, schema);
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(loaded.optionValues(), (Values{1, 2, 1}));
    }
    const std::vector<Values> refused = {{0, 3, 0}, {0, -1, 0}, {0, 0, 2}, {0, 0, -1}, {2, 0, 0}};
    for (const Values& options : refused) {
        Generator loaded;
        QByteArray bytes = rewritingRecord(options, 1);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange) << options[1] << " " << options[2];
        // The refused value must not stay behind: after the exception the set still reads as its
        // defaults.
        EXPECT_EQ(loaded.optionValues(), kRewritingDefaults);
    }
    Generator future;
    // The options are valid here, so the exception can come from nothing but the schema number 2.
    QByteArray bytes = rewritingRecord(kRewritingDefaults, 2);
    CArchive ar(&bytes, CArchive::Load);
    EXPECT_THROW(future.serialize(ar), MLoadingFutureVersionException);
}

// The size test of algebraic parts: the larger of a^b and b^a against the
// nine-digit bound, with powers far past 64 bits counted as too large
// instead of wrapping round to small numbers.
TEST(RewritingLogsGeneratorTest, PowerSizesAreComparedWithoutOverflow)
{
    struct Case
    {
        double a, b;
        bool reaches;
    };
    // 2^28 = 268435456 stays below the bound and 2^29 = 536870912 reaches it. The order of the two
    // numbers does not matter: 10 and 8 reach it through 8^10 = 1073741824, although 10^8 does
    // not, and 20 and 6 through 6^20. The bases 0 and 1 stay small whatever the exponent.
    const std::vector<Case> cases = {
        {2, 2, false},    {7, 15, true},     {15, 7, true},   {2, 28, false},  {2, 29, true},
        {200, 200, true}, {20, 200, true},   {2, 63, true},   {2, 64, true},   {3, 40, true},
        {1, 200, false},  {0, 200, false},   {20, 6, true},   {5, 12, false},  {2, 0, false},
        {10, 9, true},    {10, 8, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Generator::eitherPowerReaches(c.a, c.b, Generator::kLargestPowerBound), c.reaches)
            << c.a << "^" << c.b;
    }
    // 2^64 wraps to 0 in 64 bits, 3^41 to a number below the bound would be
    // taken for small.
    EXPECT_TRUE(Generator::eitherPowerReaches(2, 64, std::numeric_limits<int64_t>::max()));
}

TEST(RewritingLogsGeneratorTest, AlgebraicDrawsWithOneLetterAFractionAndHugePowersAreRefused)
{
    struct Case
    {
        const char *base, *exponent, *value;
        bool refused;
    };
    // A refusal takes all three conditions at once. 20 and 19 pass although 19^20 is far over the
    // bound, because neither is a fraction, and x, 3/20, y passes because two letters remain.
    const std::vector<Case> cases = {
        {"2", "1/2", "x", false},   // 2^2 = 4
        {"3/7", "15", "x", true},   // 7^15
        {"20", "19", "x", false},   // no fraction
        {"x", "3/20", "y", false},  // two letters
        {"200/3", "x", "150", true}, // 150^200 is far past 64 bits
        {"2", "x", "5/3", false},   // 3^5, 5^3
    };
    for (const Case& c : cases) {
        MExpression base(c.base), exponent(c.exponent), value(c.value);
        EXPECT_EQ(Generator::algebraicDrawRefused(base, exponent, value), c.refused)
            << c.base << " " << c.exponent << " " << c.value;
    }
}

TEST(RewritingLogsGeneratorTest, OrderingsPutThePartsInTheirPlaces)
{
    struct Case
    {
        int target, ordering;
        const char* typed;
    };
    // An ordering number states the same relation in both forms. With the parts a, b, c, ordering
    // 2 is a^c = b or log(a, b) = c, ordering 3 is b^a = c or log(b, c) = a, and ordering 6 is c^b
    // = a or log(c, a) = b.
    const std::vector<Case> cases = {
        {0, 2, "[2 ^ 8 = 3]"}, {0, 3, "[3 ^ 2 = 8]"}, {0, 4, "[3 ^ 8 = 2]"}, {0, 5, "[8 ^ 2 = 3]"},
        {0, 6, "[8 ^ 3 = 2]"}, {1, 2, "[log(2, 3) = 8]"}, {1, 3, "[log(3, 8) = 2]"}, {1, 6, "[log(8, 2) = 3]"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Generator> set = rewritingSet({1, 0, c.target});
        EXPECT_EQ(rewritingTyped(set->orderedList(c.ordering, MExpression(2), MExpression(3), MExpression(8))),
                  QLatin1String(c.typed));
    }
}

// 2^3 = 8 gives four of its five orderings; 2^2 = 4 only one (3 is the
// answer, 4 and 6 repeat 2 and 5, and 4^2 = 2 is 2^4 = 2 in value); 2^4 =
// 16 four, as 4^2 = 16 is the answer in value.
TEST(RewritingLogsGeneratorTest, PermutedChoicesSkipOrderingsEqualToEarlierChoices)
{
    struct Case
    {
        int base, exponent, value, count;
    };
    // The count includes the correct choice, so it is one more than the number of orderings taken.
    const std::vector<Case> cases = {{2, 3, 8, 5}, {2, 2, 4, 2}, {2, 4, 16, 5}};
    for (const Case& c : cases) {
        std::unique_ptr<Generator> set = rewritingSet({1, 0, 0});
        // Fixes the parts that addPermutedChoices() rearranges, in place of a random draw.
        set->setPartsForTesting(MExpression(c.base), MExpression(c.exponent), MExpression(c.value));
        MExpQuestion question;
        // Ordering 3 uses its second part as the base, so the exponent is passed first: 3, 2, 8
        // gives [2 ^ 3 = 8], the correct answer.
        question.setChoice(0, set->orderedList(3, MExpression(c.exponent), MExpression(c.base), MExpression(c.value)),
                           true);
        // Choice 0 is already taken by the answer; addPermutedChoices() moves the count on for
        // each ordering it places.
        int count = 1;
        set->addPermutedChoices(count, question);
        EXPECT_EQ(count, c.count) << c.base << "^" << c.exponent;
        std::set<QString> typed;
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(typed.insert(rewritingTyped(*question.choice(i))).second);
        }
        // 4^2 = 16 and 2^4 = 16 differ as text, so the set above would accept both. This check
        // shows that choices are also compared by value.
        if (c.value == 16) {
            EXPECT_EQ(typed.count(QStringLiteral("[4 ^ 2 = 16]")), 0u);
        }
    }
}

TEST(RewritingLogsGeneratorTest, NumericProblemsHoldExactlyAndTheAnswerIsThePromptRewritten)
{
    for (int target : {0, 1}) {
        std::unique_ptr<Generator> set = rewritingSet({1, 0, target});
        // Multiple choice is switched on because the test reads the choices and the correct index.
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            double b = NAN, y = NAN, v = NAN;
            ASSERT_TRUE(set->base().evaluate(&b));
            ASSERT_TRUE(set->exponent().evaluate(&y));
            ASSERT_TRUE(set->value().evaluate(&v));
            // The tolerance is relative for values above 1, since pow() works in floating point
            // and the powers can be large.
            EXPECT_NEAR(std::pow(b, y), v, 1e-9 * std::max(1.0, v));
            // The place of the answer is asked for, not assumed to be 0.
            const QString answer = rewritingTyped(*question->choice(question->correctIndex()));
            EXPECT_EQ(answer.startsWith(QStringLiteral("[log(")), target == 1) << answer.toStdString();
            // The prompt must be in the form that the answer is not: target 1 asks for a
            // logarithm, so its prompt is a power.
            EXPECT_EQ(rewritingTyped(question->prompt()).startsWith(QStringLiteral("[log(")), target == 0);
            std::set<QString> typed;
            for (int i = 0; i < Generator::kChoiceCount; ++i) {
                EXPECT_TRUE(typed.insert(rewritingTyped(*question->choice(i))).second);
            }
        }
    }
}

TEST(RewritingLogsGeneratorTest, TextsFollowTheValueTypeAndTheTargetForm)
{
    struct Case
    {
        int valueType, target;
        const char *label, *directions, *description;
    };
    // Label and directions depend on the target form alone, while the description also follows the
    // value type: 0 numeric, 1 algebraic, 2 either.
    const std::vector<Case> cases = {
        {0, 0, "Rewrite in exponential form: ", "Rewrite each equation in exponential form.",
         "Rewriting Numeric Logarithmic Equations in Exponential"},
        {1, 0, "Rewrite in exponential form: ", "Rewrite each equation in exponential form.",
         "Rewriting Algebraic Logarithmic Equations"},
        {2, 0, "Rewrite in exponential form: ", "Rewrite each equation in exponential form.",
         "Rewriting Logarithmic Equations in Exponential Form"},
        {2, 1, "Rewrite in logarithmic form: ", "Rewrite each equation in logarithmic form.",
         "Rewriting Exponential Equations in Logarithmic Form"},
    };
    for (const Case& c : cases) {
        threadSrand(5);
        std::unique_ptr<Generator> set = rewritingSet({0, c.valueType, c.target});
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->numberSuffix().toQString(), QLatin1String(c.label));
        EXPECT_EQ(set->directions().toQString(), QLatin1String(c.directions));
        EXPECT_EQ(set->description().toQString(), QLatin1String(c.description));
    }
}

// Three equal parts (1^1 = 1) leave no ordering and no change of the value
// that the question takes often enough; the bounded offers fail the one
// question instead of looping.
TEST(RewritingLogsGeneratorTest, WrongChoicesThatRunOutOfOffersFailTheQuestion)
{
    std::unique_ptr<Generator> set = rewritingSet({1, 0, 0});
    // With no further offers allowed, the wrong choices must all come from the orderings, so a
    // numeric question may fail and come back as null.
    set->setMaxChoiceOffersForTesting(0);
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        // Four orderings can fill the choices without further offers.
        if (question) {
            // Choice 4 is the fifth, so a question that is returned has its choices filled to the
            // end.
            EXPECT_NE(question->choice(4), nullptr);
        }
    }
    std::unique_ptr<Generator> algebraic = rewritingSet({1, 1, 0});
    algebraic->setMaxChoiceOffersForTesting(0);
    int failed = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        threadSrand(seed);
        failed += algebraic->generateQuestion() == nullptr ? 1 : 0;
    }
    EXPECT_EQ(failed, 0) << "algebraic parts always give four orderings";
    // With three equal parts each ordering reads 1^1 = 1, the same as the answer, so none is added
    // and the count stays at 1.
    set->setPartsForTesting(MExpression(1), MExpression(1), MExpression(1));
    MExpQuestion question;
    question.setChoice(0, set->orderedList(3, MExpression(1), MExpression(1), MExpression(1)), true);
    int count = 1;
    set->addPermutedChoices(count, question);
    EXPECT_EQ(count, 1);
}

TEST(RewritingLogsGeneratorTest, MultipleChoiceGivesTheSetOneHundredTwipsThatStay)
{
    std::unique_ptr<Generator> set = rewritingSet({0, 0, 0});
    threadSrand(4);
    std::unique_ptr<MExpQuestion> question = set->generateQuestion();
    ASSERT_NE(question, nullptr);
    // A set that has not yet been switched to multiple choice gives its questions the default
    // spacing.
    EXPECT_EQ(question->spaceAfter(), MGenerator::kDefaultSpacing);
    EXPECT_TRUE(set->setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set->spaceTrailing(), Generator::kMultipleChoiceSpacing);
    // Going back to free response leaves the spacing as multiple choice set it, which the next
    // question shows.
    EXPECT_TRUE(set->setAnswerFormat(MQuestion::kFreeResponse));
    question = set->generateQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->spaceAfter(), Generator::kMultipleChoiceSpacing);
    // A number that is not an answer format is reported with false.
    EXPECT_FALSE(set->setAnswerFormat(3));
}

} // namespace rewritinglogsgeneratortest
