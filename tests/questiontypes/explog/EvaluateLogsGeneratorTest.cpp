/*
 * Checks the logarithm question type through its public calls: options go in, a question comes
 * out, and the typed text of its prompt and choices is parsed back into numbers and compared with
 * mathematics worked out here. Most tests build a set from six option values, seed the thread's
 * random generator and then draw, so each seed gives a repeatable problem. Others rewrite the end
 * of a saved record to test loading, or fix one problem by hand to look at its wrong answers
 * alone. The generator keeps both its own option values and a live options object, and generating
 * a question reads the live one, so the two must be brought into step before drawing.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/explog/MEvaluateLogsZPCGenerator.h"
#include "questiontypes/explog/MEvaluateLogsZPCOptions.h"
#include "support/ArchiveTestSupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace evaluatelogsgeneratortest {

using Generator = MEvaluateLogsZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, approximate, include undefined, base kind,
// size index, allow fractions.
constexpr Values kDefaults = {0, 0, 0, 3, 4, 0};

// Returns a set whose own values and live options agree. Without pushOptions the live options
// would keep their former values, and a later draw would follow those instead of the ones passed
// in.
std::unique_ptr<Generator> evaluateLogsSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// Builds a loadable record with chosen options, including ones that setOptionValues might refuse.
// The type's own settings close the record, so the tail is cut off by the length of the
// fingerprint and replaced with the schema number and the six ints in saved order. Only the
// fingerprint's size matters here, not its content.
QByteArray evaluateLogsRecord(const Values& options, int schema = 1)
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

QString evaluateLogsTyped(const MMathList& list)
{
    return list.typedText().toQString();
}

double valueOf(const MExpression& e)
{
    // Starts as NaN so that an expression which yields no value cannot pass for a number: NaN
    // fails the near and finite checks of the callers.
    double v = NAN;
    e.evaluate(&v);
    return v;
}

// The base and argument of a prompt "[log(b, x)]".
struct ShownLog
{
    QString base, argument;
};

// Splits the prompt's text at its last comma and blank, because the first group is greedy:
// "[log(2, 8)]" gives "2" and "8". A prompt of another form fails the expectation but does not
// stop the test, and both parts then come back empty.
ShownLog shownLog(const MExpQuestion& question)
{
    static const QRegularExpression log(QStringLiteral("^\\[log\\((.*), (.*)\\)\\]$"));
    const QRegularExpressionMatch match = log.match(evaluateLogsTyped(question.prompt()));
    EXPECT_TRUE(match.hasMatch()) << evaluateLogsTyped(question.prompt()).toStdString();
    return {match.captured(1), match.captured(2)};
}

// Evaluates the typed text of a list, or a part of one. One pair of enclosing brackets is removed
// first, and only when both are there: "[-1 / 3]" is evaluated as "-1 / 3", and text without
// brackets is taken as it is.
double typedValue(const QString& text)
{
    QString inner = text;
    if (inner.startsWith(QLatin1Char('[')) && inner.endsWith(QLatin1Char(']')))
        inner = inner.mid(1, inner.size() - 2);
    return valueOf(MExpression(CString::fromQString(inner)));
}

TEST(EvaluateLogsGeneratorTest, ANewSetAsksForExactValuesOfNumbersUpToSeven)
{
    Generator set;
    EXPECT_EQ(set.optionValues(), kDefaults);
    EXPECT_EQ(set.largestNumber(), 7);
    EXPECT_EQ(set.options()->baseKind, 3);
}

TEST(EvaluateLogsGeneratorTest, LoadingRefusesOptionsOutOfTheirRangesAndANewerSchema)
{
    // The slider stands at its last position, 13, and the flags are all on, so the upper ends of
    // those ranges must still load.
    const Values valid = {1, 1, 1, 0, 13, 1};
    {
        Generator loaded;
        QByteArray bytes = evaluateLogsRecord(valid);
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(loaded.optionValues(), valid);
        EXPECT_EQ(loaded.largestNumber(), 20);
    }
    // Each row differs from the defaults in a single value, so that value alone can be the cause
    // of the refusal.
    const std::vector<Values> refused = {
        {0, 0, 0, 4, 4, 0},  // base kind past "Any base"
        {0, 0, 0, -1, 4, 0}, // base kind below the table
        {0, 0, 0, 3, 14, 0}, // slider past its last position
        {0, 0, 0, 3, -1, 0}, // slider before its first
        {2, 0, 0, 3, 4, 0},  // question type
        {0, 2, 0, 3, 4, 0},  // complexity
        {0, 0, 5, 3, 4, 0},  // a flag
        {0, 0, 0, 3, 4, -1},
    };
    for (const Values& options : refused) {
        Generator loaded;
        QByteArray bytes = evaluateLogsRecord(options);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange) << options[3] << " " << options[4];
        // A refused record must leave the set as it was, so a bad value late in the record may not
        // leave earlier ones half applied.
        EXPECT_EQ(loaded.optionValues(), kDefaults);
    }
    Generator future;
    // The options are valid here, so only the schema number 2 can cause the exception, and it must
    // be the future-version one rather than the range error.
    QByteArray bytes = evaluateLogsRecord(kDefaults, 2);
    CArchive ar(&bytes, CArchive::Load);
    EXPECT_THROW(future.serialize(ar), MLoadingFutureVersionException);
}

TEST(EvaluateLogsGeneratorTest, LargestNumbersFollowTheSliderAndAnyOtherPositionGivesThirteen)
{
    // The rows from 0 to 12 follow position + 3, for example 4 gives 7. Position 13 leaves that
    // pattern with 20, and positions on either side of the slider fall back to 13.
    const std::vector<std::pair<int, int>> table = {{0, 3}, {1, 4}, {4, 7}, {12, 15}, {13, 20}, {14, 13}, {-1, 13}};
    for (const auto& [position, largest] : table)
        EXPECT_EQ(Generator::largestNumber(position), largest) << position;
}

TEST(EvaluateLogsGeneratorTest, OnlyTheTwoAnswerFormatsAreTaken)
{
    Generator set;
    // An unknown format must be reported as false and change nothing.
    EXPECT_FALSE(set.setAnswerFormat(10));
    EXPECT_EQ(set.optionValues(), kDefaults);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set.optionValues()[0], 1);
    // Accepting a format has to reach the live options as well as the set's own values, or the two
    // would disagree at the next draw.
    EXPECT_EQ(set.options()->multipleChoice, 1);
    EXPECT_EQ(set.spaceTrailing(), Generator::kMultipleChoiceSpacing);
}

TEST(EvaluateLogsGeneratorTest, TextsFollowTheComplexityAndTheBases)
{
    struct Case
    {
        int approximate, baseKind;
        const char *leadIn, *directions, *description;
    };
    const char* const approximateLeadIn = "Approximate to the nearest thousandth: ";
    const char* const approximateDirections = "Use a calculator to approximate each to the nearest thousandth.";
    // The base kind changes the description only when approximating: exact sets with kinds 3 and 0
    // share one text, while the four approximate kinds each have their own.
    const std::vector<Case> cases = {
        {0, 3, "Evaluate: ", "Evaluate each expression.", "Evaluating Logarithms Exactly"},
        {0, 0, "Evaluate: ", "Evaluate each expression.", "Evaluating Logarithms Exactly"},
        {1, 0, approximateLeadIn, approximateDirections, "Approximating Common Logarithms"},
        {1, 1, approximateLeadIn, approximateDirections, "Approximating Natural Logarithms"},
        {1, 2, approximateLeadIn, approximateDirections, "Approximating Common and Natural Logarithms"},
        {1, 3, approximateLeadIn, approximateDirections, "Approximating Logarithms of Any Base"},
    };
    for (const Case& c : cases) {
        threadSrand(5);
        std::unique_ptr<Generator> set = evaluateLogsSet({0, c.approximate, 0, c.baseKind, 4, 0});
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        ASSERT_NE(question, nullptr);
        // The lead-in travels with each question as its number suffix, whereas the directions and
        // the description belong to the set.
        EXPECT_EQ(question->numberSuffix().toQString(), QLatin1String(c.leadIn));
        EXPECT_EQ(set->directions().toQString(), QLatin1String(c.directions));
        EXPECT_EQ(set->description().toQString(), QLatin1String(c.description));
    }
}

// The defaults: log_b(x) with b from 2 to 7 and x = b^p at most 350, the
// answer p, or -p for 1/x.
TEST(EvaluateLogsGeneratorTest, ExactAnswersAreTheExponentsOfThePowersShown)
{
    // Multiple choice is switched on because the answer is read from the choices, and the
    // distinctness check below needs them too.
    std::unique_ptr<Generator> set = evaluateLogsSet({1, 0, 0, 3, 4, 0});
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        const ShownLog shown = shownLog(*question);
        const int b = shown.base.toInt();
        EXPECT_GE(b, 2);
        EXPECT_LE(b, 7);
        const double x = typedValue(QLatin1Char('[') + shown.argument + QLatin1Char(']'));
        // Undoes the reciprocal so that the limit applies to the power itself: an argument of 1/8
        // is measured as 8.
        const double whole = x >= 1 ? x : 1 / x;
        EXPECT_LE(whole, 350);
        const MMathList* answer = question->choice(question->correctIndex());
        ASSERT_NE(answer, nullptr);
        const double p = typedValue(evaluateLogsTyped(*answer));
        EXPECT_EQ(p, std::round(p)) << evaluateLogsTyped(*answer).toStdString();
        // Raises the shown base to the offered answer instead of taking logarithms, so 2 and -3
        // must give 0.125. The tolerance grows with the power, since the rounding error of a
        // double does too.
        EXPECT_NEAR(std::pow(double(b), p), x, 1e-9 * whole) << evaluateLogsTyped(question->prompt()).toStdString();
        std::set<double> values;
        for (int c = 0; c < Generator::kChoiceCount; ++c) {
            ASSERT_NE(question->choice(c), nullptr);
            // Choices are compared as numbers, not as text, so two spellings of one value count as
            // a duplicate.
            EXPECT_TRUE(values.insert(typedValue(evaluateLogsTyped(*question->choice(c)))).second)
                << seed << " " << evaluateLogsTyped(*question->choice(c)).toStdString();
        }
    }
}

// log_2(8): -3 and 8/2 = 4, and with fractions 1/3 and -1/3 too; the odds
// 60, 80, 80 and 80 per cent.
TEST(EvaluateLogsGeneratorTest, SpecialWrongAnswersOfLogTwoOfEight)
{
    // The fractions flag and the complete set of wrong answers that may appear with it.
    struct Case
    {
        int fractions;
        std::set<QString> offered;
    };
    const std::vector<Case> cases = {
        {0, {QStringLiteral("[-3]"), QStringLiteral("[4]")}},
        {1, {QStringLiteral("[-3]"), QStringLiteral("[4]"), QStringLiteral("[1 / 3]"), QStringLiteral("[-1 / 3]")}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Generator> set = evaluateLogsSet({1, 0, 0, 3, 4, c.fractions});
        std::set<QString> seen;
        std::map<QString, int> counts;
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            threadSrand(seed);
            // Fixes base 2, exponent 3 and argument 8, with the last argument saying that the
            // logarithm is defined. Only the choice of wrong answers is then left to the seed.
            set->setProblemForTesting(MExpression(2), MExpression(3), MExpression(8), false);
            MExpQuestion question;
            // The return value is the next free choice index. The answer sits at 0, so the special
            // wrong answers are those from 1 up to next - 1, and there may be none.
            const int next = set->addAnswerAndSpecialWrongAnswers(question);
            EXPECT_EQ(evaluateLogsTyped(*question.choice(0)), QStringLiteral("[3]"));
            for (int i = 1; i < next; ++i) {
                seen.insert(evaluateLogsTyped(*question.choice(i)));
                ++counts[evaluateLogsTyped(*question.choice(i))];
            }
        }
        // Equality works both ways: an unexpected wrong answer fails, and so does one that never
        // turns up in 400 draws.
        EXPECT_EQ(seen, c.offered) << c.fractions;
        // 60 per cent of 400 draws is 240, and 80 per cent is 320. The margin of 50 is about five
        // standard deviations or more, wide enough for chance yet narrow enough to tell the two
        // odds apart.
        EXPECT_NEAR(counts[QStringLiteral("[-3]")], 240, 50);
        EXPECT_NEAR(counts[QStringLiteral("[4]")], 320, 50);
    }
}

TEST(EvaluateLogsGeneratorTest, AnUndefinedAnswerRefusesUndefinedAsAWrongChoice)
{
    std::unique_ptr<Generator> set = evaluateLogsSet({1, 0, 1, 3, 4, 1});
    int asked = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        threadSrand(seed);
        // The negative argument comes with the flag set to true, which makes the answer the word
        // instead of the exponent 3. Offering the word again would give the question two right
        // choices.
        set->setProblemForTesting(MExpression(2), MExpression(3), MExpression(-8), true);
        MExpQuestion question;
        const int next = set->addAnswerAndSpecialWrongAnswers(question);
        EXPECT_EQ(evaluateLogsTyped(*question.choice(0)), QStringLiteral("Undefined"));
        for (int i = 1; i < next; ++i)
            EXPECT_NE(evaluateLogsTyped(*question.choice(i)), QStringLiteral("Undefined"));
        ++asked;
    }
    EXPECT_EQ(asked, 200);
}

// Undefined exactly when the argument is not positive or the base is 0 or
// 1; every wrong choice is a number.
TEST(EvaluateLogsGeneratorTest, UndefinedQuestionsShowANegativeArgumentOrABaseOfZeroOrOne)
{
    for (int approximate : {0, 1}) {
        std::unique_ptr<Generator> set = evaluateLogsSet({1, approximate, 1, 3, 4, 1});
        int undefined = 0;
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            const ShownLog shown = shownLog(*question);
            const double b = typedValue(QLatin1Char('[') + shown.base + QLatin1Char(']'));
            const double x = typedValue(QLatin1Char('[') + shown.argument + QLatin1Char(']'));
            // Worked out from the prompt alone, so it does not depend on how the generator came to
            // its problem.
            const bool expected = x <= 0 || b <= 0 || b == 1;
            const QString answer = evaluateLogsTyped(*question->choice(question->correctIndex()));
            EXPECT_EQ(answer == QStringLiteral("Undefined"), expected)
                << evaluateLogsTyped(question->prompt()).toStdString();
            undefined += expected;
            for (int c = 0; c < Generator::kChoiceCount; ++c) {
                // Applies only when the right answer is the word. For a defined logarithm nothing
                // is demanded of the wrong choices here.
                if (c != question->correctIndex() && expected) {
                    EXPECT_TRUE(std::isfinite(typedValue(evaluateLogsTyped(*question->choice(c)))));
                }
            }
        }
        // The share of undefined questions is held loosely, between 15 and 80 of 400, so the
        // option must neither be ignored nor take over the set.
        EXPECT_GT(undefined, 15) << approximate;
        EXPECT_LT(undefined, 80) << approximate;
    }
}

// Common logarithms always use the base 10; answers are rounded to
// thousandths and wrong answers are other thousandths at least 0.1 away.
TEST(EvaluateLogsGeneratorTest, ApproximationsAreRoundedAndWrongOnesKeepTheirDistance)
{
    struct Case
    {
        int baseKind;
        std::set<QString> bases; // every base seen
    };
    const std::vector<Case> cases = {
        {0, {QStringLiteral("10")}},
        {1, {QStringLiteral("e")}},
        {2, {QStringLiteral("10"), QStringLiteral("e")}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Generator> set = evaluateLogsSet({1, 1, 0, c.baseKind, 6, 0});
        std::set<QString> bases;
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            const ShownLog shown = shownLog(*question);
            bases.insert(shown.base);
            const double x = typedValue(QLatin1Char('[') + shown.argument + QLatin1Char(']'));
            const double b = shown.base == QStringLiteral("e") ? M_E : shown.base.toDouble();
            const double exact = std::log(x) / std::log(b);
            const double answer = typedValue(evaluateLogsTyped(*question->choice(question->correctIndex())));
            // Uses the change of base: for base 10 and argument 5, ln 5 / ln 10 is 0.69897, so the
            // answer must be 0.699.
            EXPECT_NEAR(answer, std::round(exact * 1000) / 1000, 1e-9)
                << evaluateLogsTyped(question->prompt()).toStdString();
            for (int i = 0; i < Generator::kChoiceCount; ++i) {
                if (i == question->correctIndex())
                    continue;
                const double wrong = typedValue(evaluateLogsTyped(*question->choice(i)));
                // A multiple of a thousandth becomes a whole number when scaled by 1000, up to the
                // error of the double. A wrong answer with more decimals would stand out from the
                // right one.
                EXPECT_NEAR(wrong * 1000, std::round(wrong * 1000), 1e-6);
                // The small slack is for pairs exactly 0.1 apart, whose difference as doubles can
                // fall just under it.
                EXPECT_GE(std::fabs(wrong - answer), 0.1 - 1e-9) << wrong << " " << answer;
            }
        }
        // Kind 2 has to show both bases within the 200 draws, and kinds 0 and 1 must never stray
        // from their single one.
        EXPECT_EQ(bases, c.bases) << c.baseKind;
    }
}

TEST(EvaluateLogsGeneratorTest, LiveOptionsOutOfRangeBuildNoQuestion)
{
    for (const auto& [baseKind, sizeIndex] : std::vector<std::pair<int, int>>{{4, 4}, {-1, 4}, {3, 14}, {3, -1}}) {
        // The set begins with valid values, and the bad one is then written straight to the live
        // options. Each pair has one value out of range, so each limit is tested by itself.
        std::unique_ptr<Generator> set = evaluateLogsSet({1, 1, 0, 3, 4, 0});
        set->options()->baseKind = baseKind;
        set->options()->sizeIndex = sizeIndex;
        threadSrand(3);
        EXPECT_EQ(set->generateQuestion(), nullptr) << baseKind << " " << sizeIndex;
    }
}

TEST(EvaluateLogsGeneratorTest, AWrongChoiceThatIsNeverPlacedFailsTheQuestion)
{
    for (int approximate : {0, 1}) {
        std::unique_ptr<Generator> set = evaluateLogsSet({1, approximate, 0, 3, 4, 0});
        // With no offers allowed, not a single wrong choice can be placed. Generation must then
        // give up and return null rather than hand out a question with gaps or loop on.
        set->setMaxChoiceOffersForTesting(0);
        threadSrand(3);
        EXPECT_EQ(set->generateQuestion(), nullptr) << approximate;
    }
}

TEST(EvaluateLogsGeneratorTest, EqualProblemsHaveEqualSignaturesAndTheSecondIsRefused)
{
    std::unique_ptr<Generator> set = evaluateLogsSet({1, 0, 1, 3, 0, 0});
    // Twice the same seed: the same problem.
    threadSrand(17);
    // makeQuestion does not enter the question into the set; otherwise the first addQuestion below
    // would already meet a repeat.
    std::unique_ptr<MExpQuestion> first = set->makeQuestion();
    threadSrand(17);
    std::unique_ptr<MExpQuestion> second = set->makeQuestion();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->sameSignature(*second));
    EXPECT_EQ(first->signature()[0], Generator::kTypeCode);
    // addQuestion gets the unique_ptr itself by reference and may empty it, so the signatures are
    // compared before this point.
    EXPECT_TRUE(set->addQuestion(first));
    EXPECT_FALSE(set->addQuestion(second));
}

// log_0(4) comes from 2^2 and from 4^1, and a decimal argument 2.0 shows
// as the whole number 2: questions that show the same logarithm are one
// question however they were drawn.
TEST(EvaluateLogsGeneratorTest, QuestionsOfOneLogarithmRepeatEachOther)
{
    // One exact and one approximate set, both with undefined logarithms, since the two kinds reach
    // equal prompts in different ways.
    for (const Values& options : {Values{1, 0, 1, 3, 4, 0}, Values{1, 1, 1, 3, 0, 0}}) {
        std::unique_ptr<Generator> set = evaluateLogsSet(options);
        std::map<QString, MQuestion::Signature> byPrompt;
        int repeats = 0;
        int undefinedRepeats = 0;
        for (uint32_t seed = 1; seed <= 3000; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            const QString prompt = evaluateLogsTyped(question->prompt());
            const auto earlier = byPrompt.find(prompt);
            if (earlier != byPrompt.end()) {
                // The shown text is the measure of sameness. If two draws with one prompt had
                // different signatures, the set could ask the same question twice.
                EXPECT_EQ(earlier->second, question->signature()) << prompt.toStdString();
                ++repeats;
                undefinedRepeats +=
                    evaluateLogsTyped(*question->choice(question->correctIndex())) == QStringLiteral("Undefined");
            }
            // emplace keeps the entry that is already there, so later repeats are all compared
            // with the first signature seen for that prompt.
            byPrompt.emplace(prompt, question->signature());
        }
        // Guards against an empty success: without enough repeats, and enough undefined ones among
        // them, the comparison above would hardly have run.
        EXPECT_GT(repeats, 100) << options[1];
        EXPECT_GT(undefinedRepeats, 20) << options[1];
    }
}

} // namespace evaluatelogsgeneratortest
