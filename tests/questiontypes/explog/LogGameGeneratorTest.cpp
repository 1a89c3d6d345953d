#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/explog/MLogGameZPCGenerator.h"
#include "questiontypes/explog/MLogGameZPCOptions.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <vector>

namespace loggamegeneratortest {

using Generator = MLogGameZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, base (0 ten, 1 any), given (0 tenths, 1
// letters), operations (0..2), base as a factor, extra information.
constexpr Values kDefaults = {0, 1, 0, 0, 1, 1};
// The type's own record: the schema and six ints.
constexpr int kOwnRecordBytes = 7 * 4;

std::unique_ptr<Generator> logGameSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// A whole record of the set, with its own part written as given.
QByteArray logGameRecord(const std::vector<int>& ownInts)
{
    Generator source;
    const QByteArray record = serializedBytes(source);
    return record.left(record.size() - kOwnRecordBytes) + storeToBytes([&](CArchive& ar) {
               for (int value : ownInts)
                   ar.writeInt(value);
           });
}

QString logGameTyped(const MMathList& list)
{
    return list.typedText().toQString();
}

double logGameValue(const MExpression& e)
{
    double v = NAN;
    e.evaluate(&v);
    return v;
}

// The value of a choice's typed text "[0.8]".
double logGameTypedValue(QString text)
{
    if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')))
        text = text.mid(1, text.size() - 2);
    return logGameValue(MExpression(CString::fromQString(text)));
}

double logOf(int n, int base)
{
    return std::log(double(n)) / std::log(double(base));
}

// Every option set, for tables of draws.
std::vector<Values> everyOptionSet()
{
    std::vector<Values> all;
    for (int base : {0, 1})
        for (int given : {0, 1})
            for (int operations : {0, 1, 2})
                for (int factor : {0, 1})
                    for (int extra : {0, 1})
                        all.push_back({1, base, given, operations, factor, extra});
    return all;
}

TEST(LogGameGeneratorTest, ANewSetAsksForOneOperationOnApproximationsOfAnyBase)
{
    Generator set;
    EXPECT_EQ(set.optionValues(), kDefaults);
    EXPECT_EQ(set.options()->m_nBase, 1);
    EXPECT_EQ(set.options()->m_bExtraInfo, 1);
    EXPECT_EQ(set.options()->m_bBaseAsFactor, 1);
}

TEST(LogGameGeneratorTest, TheRecordIsSchemaTwoAndReopensWithEqualOptions)
{
    for (const Values& options : everyOptionSet()) {
        std::unique_ptr<Generator> set = logGameSet(options);
        QByteArray bytes = serializedBytes(*set);
        ASSERT_GE(bytes.size(), kOwnRecordBytes);
        QByteArray own = bytes.right(kOwnRecordBytes);
        CArchive readOwn(&own, CArchive::Load);
        EXPECT_EQ(readOwn.readInt(), 2);
        for (int value : options)
            EXPECT_EQ(readOwn.readInt(), value);

        Generator loaded;
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(loaded.optionValues(), options);
        const auto members = loaded.options()->optionMembers();
        for (size_t i = 0; i < options.size(); ++i)
            EXPECT_EQ(*members[i], options[i]) << i;
    }
}

// A schema-1 record has five options and no extra-information flag; such a
// set listed every given.
TEST(LogGameGeneratorTest, ASchemaOneRecordLoadsListingEveryGiven)
{
    const std::vector<Values> table = {{1, 0, 1, 2, 0, 1}, {0, 1, 0, 1, 1, 1}, {0, 0, 0, 0, 0, 1}};
    for (const Values& expected : table) {
        QByteArray bytes = logGameRecord({1, expected[0], expected[1], expected[2], expected[3], expected[4]});
        // The record ends with the five ints: nothing is read past them.
        Generator loaded;
        loaded.setOptionValues({0, 1, 1, 1, 1, 0});
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(loaded.optionValues(), expected);
        EXPECT_EQ(loaded.options()->m_bExtraInfo, 1);
        EXPECT_EQ(ar.bytesLeft(), 0);
    }
}

TEST(LogGameGeneratorTest, LoadingRefusesANewerSchemaAndOptionsOutOfTheirRanges)
{
    {
        QByteArray bytes = logGameRecord({3, 0, 1, 0, 0, 1, 1});
        Generator future;
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(future.serialize(ar), MLoadingFutureVersionException);
    }
    const std::vector<std::vector<int>> refused = {
        {2, 0, 2, 0, 0, 1, 1},  // a base past "Any base"
        {2, 0, -1, 0, 0, 1, 1}, // a base below the table
        {2, 0, 1, 2, 0, 1, 1},  // a given form past letters
        {2, 0, 1, 0, 3, 1, 1},  // a fourth operation count
        {2, 0, 1, 0, -1, 1, 1}, // operations below the table
        {2, 2, 1, 0, 0, 1, 1},  // the answer format
        {2, 0, 1, 0, 0, 2, 1},  // the base-as-factor flag
        {2, 0, 1, 0, 0, 1, -1}, // the extra-information flag
        {1, 0, 1, 0, 7, 1},     // a schema-1 record too
        {0, 0, 1, 0, 0, 1, 1},  // a schema no record had
        {-4, 0, 1, 0, 0, 1, 1},
    };
    for (const std::vector<int>& ints : refused) {
        SCOPED_TRACE(testing::PrintToString(ints));
        QByteArray bytes = logGameRecord(ints);
        Generator loaded;
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange);
        EXPECT_EQ(loaded.optionValues(), kDefaults);
        EXPECT_EQ(loaded.options()->m_nOperations, 0);
    }
}

TEST(LogGameGeneratorTest, OnlyTheTwoAnswerFormatsAreTaken)
{
    Generator set;
    EXPECT_FALSE(set.setAnswerFormat(10));
    EXPECT_EQ(set.optionValues(), kDefaults);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set.optionValues()[0], 1);
    EXPECT_EQ(set.options()->m_bMultipleChoice, 1);
    EXPECT_EQ(set.spaceTrailing(), Generator::kMultipleChoiceSpacing);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kFreeResponse));
    EXPECT_EQ(set.options()->m_bMultipleChoice, 0);
}

// The tests of the givens, over every option set and many draws.
TEST(LogGameGeneratorTest, GivensNeverDivideOneAnotherShareAFactorAndCoverEnoughPrimes)
{
    for (const Values& options : everyOptionSet()) {
        SCOPED_TRACE(testing::PrintToString(options));
        std::unique_ptr<Generator> set = logGameSet(options);
        const bool factor = options[4] != 0;
        const bool approximations = options[2] == 0;
        std::set<int> bases;
        for (uint32_t seed = 1; seed <= 150; ++seed) {
            threadSrand(seed);
            ASSERT_TRUE(set->drawGivens());
            const int b = set->baseValue();
            bases.insert(b);
            const auto& n = set->givenNumbers();
            EXPECT_EQ(set->givenCount(), factor ? 4 : 3);
            std::vector<int> entries = {n[0], n[1], n[2]};
            for (int i = 0; i < 3; ++i) {
                EXPECT_GE(n[size_t(i)], 2);
                EXPECT_LE(n[size_t(i)], 12);
                EXPECT_FALSE(dividesEitherWay(n[size_t(i)], b)) << n[size_t(i)] << " base " << b;
                for (int j = 0; j < i; ++j)
                    EXPECT_FALSE(dividesEitherWay(n[size_t(i)], n[size_t(j)]));
            }
            EXPECT_TRUE(gcd(n[0], n[1]) > 1 || gcd(n[0], n[2]) > 1 || gcd(n[1], n[2]) > 1);
            if (factor) {
                entries.push_back(b);
                EXPECT_EQ(n[3], b);
                EXPECT_EQ(set->givenValues()[3], MExpression(1));
            }
            int primes = 0;
            for (int p : {2, 3, 5, 7, 11})
                primes += std::any_of(entries.begin(), entries.end(), [p](int e) { return e % p == 0; });
            EXPECT_GE(primes, int(entries.size()));
            std::set<QString> shown;
            for (int i = 0; i < 3; ++i) {
                const MExpression& value = set->givenValues()[size_t(i)];
                if (approximations) {
                    const double v = logGameValue(value);
                    EXPECT_NEAR(v, std::round(logOf(n[size_t(i)], b) * 10) / 10, 1e-12);
                    EXPECT_NE(v, std::round(v)) << n[size_t(i)] << " base " << b;
                }
                shown.insert(logGameTyped(MMathList(MMathObject(value))));
            }
            EXPECT_EQ(shown.size(), 3u);
        }
        // A base of 2 never survives; nor one of 9 with tenths and the base
        // as a factor.
        EXPECT_EQ(bases.count(2), 0u);
        if (approximations && factor) {
            EXPECT_EQ(bases.count(9), 0u);
        }
        if (options[1] == 0)
            EXPECT_EQ(bases, std::set<int>{10});
        else
            EXPECT_GE(bases.size(), 5u);
    }
}

TEST(LogGameGeneratorTest, CommonTenthsAreAlwaysTheLogarithmsOfSevenEightAndTwelve)
{
    for (int factor : {0, 1}) {
        std::unique_ptr<Generator> set = logGameSet({0, 0, 0, 0, factor, 1});
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            threadSrand(seed);
            ASSERT_TRUE(set->drawGivens());
            std::array<int, 4> n = set->givenNumbers();
            std::sort(n.begin(), n.begin() + 3);
            EXPECT_EQ((std::array<int, 3>{n[0], n[1], n[2]}), (std::array<int, 3>{7, 8, 12}));
        }
    }
}

TEST(LogGameGeneratorTest, LettersAreATripleOfThePoolInOrder)
{
    const std::set<QString> triples = {QStringLiteral("ABC"), QStringLiteral("XYZ"), QStringLiteral("UVW"),
                                       QStringLiteral("RST"), QStringLiteral("MPQ"), QStringLiteral("PQR")};
    std::unique_ptr<Generator> set = logGameSet({0, 1, 1, 1, 1, 1});
    std::set<QString> seen;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        threadSrand(seed);
        ASSERT_TRUE(set->drawGivens());
        QString letters;
        for (int i = 0; i < 3; ++i)
            letters += logGameTyped(MMathList(MMathObject(set->givenValues()[size_t(i)]))).remove('[').remove(']');
        EXPECT_TRUE(triples.count(letters)) << letters.toStdString();
        seen.insert(letters);
    }
    EXPECT_EQ(seen, triples);
}

// Letters put back as the logarithms they name give the logarithm asked;
// the logarithm asked is never a whole number, and the target uses a given.
TEST(LogGameGeneratorTest, AnswersInLettersAreTheLogarithmAsked)
{
    for (int operations : {0, 1, 2}) {
        for (int factor : {0, 1}) {
            std::unique_ptr<Generator> set = logGameSet({0, 1, 1, operations, factor, 1});
            for (uint32_t seed = 1; seed <= 150; ++seed) {
                threadSrand(seed);
                ASSERT_TRUE(set->drawGivens());
                ASSERT_TRUE(set->buildTarget());
                const int b = set->baseValue();
                MExpression back = set->answer();
                for (int i = 0; i < 3; ++i) {
                    const MExpression& letter = set->givenValues()[size_t(i)];
                    const char code = letter.soleVariableOr('?');
                    ASSERT_NE(code, '?');
                    back.substitute(code, MExpression(logOf(set->givenNumbers()[size_t(i)], b)), false);
                }
                double wanted = NAN;
                MExpression asked = set->logToFind();
                ASSERT_TRUE(asked.evaluate(&wanted));
                EXPECT_NEAR(logGameValue(back), wanted, 1e-9)
                    << logGameTyped(MMathList(MMathObject(set->answer()))).toStdString() << " for "
                    << logGameTyped(MMathList(MMathObject(set->logToFind()))).toStdString();
                EXPECT_GT(std::fabs(wanted - std::round(wanted)), 1e-9);
                MExpression logarithm;
                EXPECT_TRUE(set->logToFind().findKind(17, logarithm, false));
                EXPECT_TRUE(set->target().containsVariable('a') || set->target().containsVariable('b')
                            || set->target().containsVariable('c'));
                if (!factor) {
                    EXPECT_FALSE(set->target().containsVariable('d'));
                }
            }
        }
    }
}

// With tenths the answer is the same combination of the tenths: the
// logarithm asked within a twentieth for each factor, on the tenths.
TEST(LogGameGeneratorTest, AnswersInTenthsCombineTheTenthsGiven)
{
    for (int operations : {0, 1, 2}) {
        std::unique_ptr<Generator> set = logGameSet({0, 1, 0, operations, 1, 1});
        for (uint32_t seed = 1; seed <= 150; ++seed) {
            threadSrand(seed);
            ASSERT_TRUE(set->drawGivens());
            ASSERT_TRUE(set->buildTarget());
            const double answer = logGameValue(set->answer());
            EXPECT_NEAR(answer * 10, std::round(answer * 10), 1e-9);
            // The answer's typed text is the tenth itself.
            const QString typed = logGameTyped(MMathList(MMathObject(set->answer())));
            EXPECT_LE(typed.size(), 7) << typed.toStdString();
            double wanted = NAN;
            MExpression asked = set->logToFind();
            ASSERT_TRUE(asked.evaluate(&wanted));
            // At most four factors, each off by at most a twentieth.
            EXPECT_LE(std::fabs(answer - wanted), 4 * 0.05 + 1e-9);
        }
    }
}

// The prompt lists the givens as approximations or equations, then the
// logarithm to find; without extra information only the givens in use.
TEST(LogGameGeneratorTest, ThePromptListsTheGivensThatAreNeededUnlessExtraInformationIsAllowed)
{
    for (int given : {0, 1}) {
        for (int extra : {0, 1}) {
            std::unique_ptr<Generator> set = logGameSet({0, 1, given, 1, 1, extra});
            int fewer = 0;
            for (uint32_t seed = 1; seed <= 100; ++seed) {
                threadSrand(seed);
                ASSERT_TRUE(set->drawGivens());
                ASSERT_TRUE(set->buildTarget());
                const QStringList lines = logGameTyped(set->promptList()).split(QStringLiteral("\r\n"));
                ASSERT_GE(lines.size(), 2);
                EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Find [log(")));
                int used = 0;
                for (int i = 0; i < 3; ++i)
                    used += set->target().containsVariable("abc"[i]);
                EXPECT_EQ(lines.size() - 1, extra ? 3 : used);
                fewer += used < 3;
                for (int i = 0; i + 1 < lines.size(); ++i) {
                    EXPECT_TRUE(lines[i].contains(given ? QStringLiteral(") = ") : QStringLiteral(") ~= ")))
                        << lines[i].toStdString();
                    // The base as a factor is never listed.
                    EXPECT_FALSE(lines[i].startsWith(QStringLiteral("[log(%1, %1)").arg(set->baseValue())));
                }
            }
            EXPECT_GT(fewer, 20);
        }
    }
}

TEST(LogGameGeneratorTest, TextsFollowTheGivenFormTheBaseAndTheOperations)
{
    struct Case
    {
        int base, given, operations;
        const char* description;
    };
    const char* const tenths = "Use the properties of logarithms and the values below to find the logarithm "
                               "indicated.  Do not use a calculator to evaluate the logs.";
    const char* const letters = "Use the properties of logarithms and the logarithms provided to rewrite each "
                                "logarithm in terms of the variables given.";
    // "Rewriting Common Logarithms in Terms of Another (...)" runs past a
    // set's 55 bytes and is cut at its last whole word.
    const std::vector<Case> cases = {
        {0, 0, 0, "Rewriting Common Logarithms in Terms of Another"},
        {0, 1, 2, "Rewriting Common Logarithms in Terms of Another"},
        {1, 0, 0, "Rewriting Logarithms in Terms of Another (1-Operation)"},
        {1, 1, 1, "Rewriting Logarithms in Terms of Another (2-Operations)"},
        {1, 0, 2, "Rewriting Logarithms in Terms of Another (3-Operations)"},
    };
    for (const Case& c : cases) {
        threadSrand(5);
        std::unique_ptr<Generator> set = logGameSet({0, c.base, c.given, c.operations, 1, 1});
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->numberSuffix().toQString(), QStringLiteral("Use properties of logarithms: "));
        EXPECT_EQ(set->directions().toQString(), QLatin1String(c.given ? letters : tenths));
        EXPECT_EQ(set->description().toQString(), QLatin1String(c.description));
    }
}

// With tenths the first wrong choices are the calculator's value to tenths
// and two tenths near it, each unless it is a choice already.
TEST(LogGameGeneratorTest, TheFirstWrongTenthsAreTheCalculatorsValueAndTwoNearIt)
{
    std::unique_ptr<Generator> set = logGameSet({1, 1, 0, 1, 1, 1});
    int calculatorOffered = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        threadSrand(seed);
        ASSERT_TRUE(set->drawGivens());
        ASSERT_TRUE(set->buildTarget());
        double exact = NAN;
        MExpression asked = set->logToFind();
        ASSERT_TRUE(asked.evaluate(&exact));
        const double calculator = roundToFraction(exact, 10);
        MExpQuestion question;
        question.setChoice(0, MMathList(MMathObject(set->answer())), true);
        int next = 1;
        set->addFirstWrongChoices(next, question);
        const double answer = logGameValue(set->answer());
        std::vector<double> values;
        for (int i = 0; i < next; ++i) {
            ASSERT_NE(question.choice(i), nullptr);
            values.push_back(logGameTypedValue(logGameTyped(*question.choice(i))));
        }
        if (std::fabs(calculator - answer) > 1e-9) {
            ASSERT_GE(next, 2);
            EXPECT_NEAR(values[1], calculator, 1e-12);
            ++calculatorOffered;
            // The nearby tenths lie within the band, none the calculator's.
            for (size_t i = 2; i < values.size(); ++i)
                EXPECT_NEAR(values[i] * 10, std::round(values[i] * 10), 1e-9);
        }
        std::set<long> distinct;
        for (double v : values)
            distinct.insert(std::lround(v * 10));
        EXPECT_EQ(distinct.size(), values.size());
        // The base's own logarithm is taken to be the base from here on.
        EXPECT_EQ(set->givenValues()[3], MExpression(set->baseValue()));
    }
    // Mostly the tenths combine to the calculator's value itself.
    EXPECT_GT(calculatorOffered, 30);
}

// Every question of every option set fills its five choices with distinct
// values, the answer among them.
TEST(LogGameGeneratorTest, QuestionsHoldFiveDistinctChoicesInBothFormats)
{
    for (const Values& base : everyOptionSet()) {
        for (int multipleChoice : {0, 1}) {
            Values options = base;
            options[0] = multipleChoice;
            std::unique_ptr<Generator> set = logGameSet(options);
            for (uint32_t seed = 1; seed <= 12; ++seed) {
                threadSrand(seed);
                std::unique_ptr<MExpQuestion> question = set->generateQuestion();
                ASSERT_NE(question, nullptr) << testing::PrintToString(options);
                std::set<QString> typed;
                for (int i = 0; i < Generator::kChoiceCount; ++i) {
                    ASSERT_NE(question->choice(i), nullptr);
                    typed.insert(logGameTyped(*question->choice(i)));
                }
                EXPECT_EQ(typed.size(), 5u);
                EXPECT_GE(question->correctIndex(), 0);
                EXPECT_LT(question->correctIndex(), Generator::kChoiceCount);
                EXPECT_EQ(question->spaceAfter(), multipleChoice ? Generator::kMultipleChoiceSpacing
                                                                 : MGenerator::kDefaultSpacing);
            }
        }
    }
}

// Budgets: a loop that runs out fails its question, and only it.
TEST(LogGameGeneratorTest, ALoopThatRunsOutOfItsBudgetFailsTheQuestion)
{
    struct Case
    {
        int givenDraws, targetDraws, wrongChoiceRounds;
        bool built;
    };
    const std::vector<Case> cases = {
        {0, Generator::kMaxTargetDraws, Generator::kMaxWrongChoiceRounds, false},
        {Generator::kMaxGivenDraws, 0, Generator::kMaxWrongChoiceRounds, false},
        // Letters give at most one first wrong choice: rounds must follow.
        {Generator::kMaxGivenDraws, Generator::kMaxTargetDraws, 0, false},
        {Generator::kMaxGivenDraws, Generator::kMaxTargetDraws, Generator::kMaxWrongChoiceRounds, true},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Generator> set = logGameSet({1, 1, 1, 2, 1, 1});
        set->setBudgetsForTesting(c.givenDraws, c.targetDraws, c.wrongChoiceRounds);
        threadSrand(11);
        EXPECT_EQ(set->generateQuestion() != nullptr, c.built)
            << c.givenDraws << " " << c.targetDraws << " " << c.wrongChoiceRounds;
    }
    // The common base with tenths rejects most draws: one draw is too few
    // for some seed, and the budget is far beyond what any seed needs.
    std::unique_ptr<Generator> common = logGameSet({1, 0, 0, 0, 1, 1});
    common->setBudgetsForTesting(1, Generator::kMaxTargetDraws, Generator::kMaxWrongChoiceRounds);
    int failed = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        threadSrand(seed);
        failed += common->generateQuestion() == nullptr;
    }
    EXPECT_GT(failed, 10);
    std::unique_ptr<Generator> ordinary = logGameSet({1, 0, 0, 0, 1, 1});
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        threadSrand(seed);
        EXPECT_NE(ordinary->generateQuestion(), nullptr) << seed;
    }
    const Generator::DrawCounts& counts = ordinary->drawCounts();
    EXPECT_EQ(counts.acceptedGivens, 200);
    EXPECT_LT(counts.rejectedGivens / counts.acceptedGivens, 100);
}

TEST(LogGameGeneratorTest, LiveOptionsOutOfRangeBuildNoQuestion)
{
    struct Case
    {
        int MLogGameZPCOptionValues::*member;
        int value;
    };
    const std::vector<Case> cases = {
        {&MLogGameZPCOptionValues::m_nBase, 2},      {&MLogGameZPCOptionValues::m_nBase, -1},
        {&MLogGameZPCOptionValues::m_nGiven, 2},     {&MLogGameZPCOptionValues::m_nOperations, 3},
        {&MLogGameZPCOptionValues::m_nOperations, -1},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Generator> set = logGameSet({1, 1, 0, 0, 1, 1});
        MLogGameZPCOptionValues& live = *set->options();
        live.*c.member = c.value;
        threadSrand(3);
        EXPECT_EQ(set->generateQuestion(), nullptr) << c.value;
        EXPECT_FALSE(set->drawGivens());
    }
}

TEST(LogGameGeneratorTest, EqualProblemsHaveEqualSignaturesAndTheSecondIsRefused)
{
    std::unique_ptr<Generator> set = logGameSet({1, 1, 1, 1, 1, 1});
    threadSrand(17);
    std::unique_ptr<MExpQuestion> first = set->makeQuestion();
    threadSrand(17);
    std::unique_ptr<MExpQuestion> second = set->makeQuestion();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->sameSignature(*second));
    const auto signature = first->signature();
    EXPECT_EQ(signature[0], Generator::kTypeCode);
    EXPECT_EQ(signature[1], set->baseValue());
    EXPECT_LE(signature[2], signature[3]);
    EXPECT_LE(signature[3], signature[4]);
    EXPECT_EQ(signature[6], 0);
    EXPECT_TRUE(set->addQuestion(first));
    EXPECT_FALSE(set->addQuestion(second));
}

// The easy preset's givens are always 7, 8 and 12, and its one operation
// makes eighteen logarithms of them (three products, three squares, six
// quotients, three reciprocals and three reciprocal squares): a set of it
// holds eighteen questions at most.
TEST(LogGameGeneratorTest, TheEasyPresetHasEighteenQuestions)
{
    std::unique_ptr<Generator> set = logGameSet({0, 0, 0, 0, 0, 1});
    std::set<MQuestion::Signature> signatures;
    std::set<QString> asked;
    for (uint32_t seed = 1; seed <= 600; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        signatures.insert(question->signature());
        asked.insert(logGameTyped(question->prompt()).split(QStringLiteral("\r\n")).last());
    }
    EXPECT_EQ(signatures.size(), 18u);
    EXPECT_EQ(asked.size(), 18u);
}

} // namespace loggamegeneratortest
