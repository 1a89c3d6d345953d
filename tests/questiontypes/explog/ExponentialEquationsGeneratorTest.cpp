/*
 * Checks the generator of equations a·b^(mx + n) + c = d, then the base draw it shares with other
 * logarithm types, then how several types treat question spacing. Most tests build a set from an
 * option array, seed the thread's random numbers, draw a problem or a whole question and recompute
 * the expected result from the drawn parameters. The seed has to be set before the draw, since the
 * draws take their numbers from that thread state. Fixed seeds make the counting tests repeatable,
 * so their limits are met or missed the same way on each run.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/explog/LogBaseDraws.h"
#include "questiontypes/explog/MExponentialEquationsZPCGenerator.h"
#include "questiontypes/explog/MExponentialEquationsZPCOptions.h"
#include "questiontypes/explog/MExponentialEquationsNoLogsZPCGenerator.h"
#include "questiontypes/explog/MLogEquationsSimpleZPCGenerator.h"
#include "questiontypes/explog/MLogGameZPCGenerator.h"
#include "questiontypes/explog/MLogInversesZPCGenerator.h"
#include "questiontypes/explog/MLogPropertiesZPCGenerator.h"
#include "questiontypes/explog/MRewritingLogsZPCGenerator.h"
#include "questiontypes/explog/MGraphExponentialZPCGenerator.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace exponentialequationsgeneratortest {

using Generator = MExponentialEquationsZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;
using Parameters = Generator::Parameters;

// Saved order: multiple choice, base, exact answers, steps inside, steps
// outside, no solution, integers only.
constexpr Values kDefaults = {0, 3, 0, 1, 1, 0, 0};

// The values must be within their ranges, or the EXPECT fails. A test that needs live options out
// of range builds a valid set first and then writes through options().
std::unique_ptr<Generator> expEquationsSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// Builds a saved record with chosen options, valid or not. The generator's own settings bytes are
// cut off the end of a genuine record and replaced by a schema number and the option values, so
// what comes before them stays as the generator wrote it. This relies on the settings being the
// last bytes of the record.
QByteArray expEquationsRecord(const Values& options, int schema = 1)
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

QString expEquationsTyped(const MMathList& list)
{
    return list.typedText().toQString();
}

double expEquationsValueOf(const MExpression& e)
{
    // Starts as NaN, so an expression whose evaluation writes no value is caught by the isfinite()
    // checks instead of passing as zero.
    double v = NAN;
    e.evaluate(&v);
    return v;
}

// Reads a typed answer back as a number. Expressions are typed in square brackets, as in
// "[0.699]", and the pair is removed before parsing; text without both brackets is parsed as it
// is. "No solution." has no value, so callers have to sort it out beforehand.
double expEquationsTypedValue(const QString& text)
{
    QString inner = text;
    if (inner.startsWith(QLatin1Char('[')) && inner.endsWith(QLatin1Char(']')))
        inner = inner.mid(1, inner.size() - 2);
    return expEquationsValueOf(MExpression(CString::fromQString(inner)));
}

// A new problem of the set's live options; the parameters stay as drawn
// (the wrong choices of a whole question rearrange them).
bool expEquationsDraw(Generator& set, MMathList* answerOut = nullptr)
{
    MMathList prompt;
    MMathList answer;
    std::array<int, 3> hashes{};
    const bool drawn = set.newProblem(prompt, answer, hashes);
    if (answerOut)
        *answerOut = answer;
    return drawn;
}

bool isWhole(const MExpression& e)
{
    // The finite check is needed because infinity equals its own rounding and would otherwise
    // count as whole.
    const double v = expEquationsValueOf(e);
    return std::isfinite(v) && v == std::round(v);
}

TEST(ExponentialEquationsGeneratorTest, ANewSetAsksForRoundedThreeStepEquationsOfAnyBase)
{
    std::unique_ptr<Generator> set = std::make_unique<Generator>();
    EXPECT_EQ(set->optionValues(), kDefaults);
    threadSrand(4);
    std::unique_ptr<MExpQuestion> question = set->makeQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(set->description().toQString(), QStringLiteral("3-Step Exponential Equations Requiring Logs"));
}

TEST(ExponentialEquationsGeneratorTest, LoadingRefusesOptionsOutOfTheirRangesAndANewerSchema)
{
    // Each value differs from its default, so an option that loading skipped would show up in the
    // comparison.
    const Values valid = {1, 2, 1, 2, 0, 1, 1};
    {
        // This load must succeed first: it shows that the composed record is well formed, so the
        // refusals below come from the option values.
        Generator loaded;
        QByteArray bytes = expEquationsRecord(valid);
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(loaded.optionValues(), valid);
    }
    const std::vector<Values> refused = {
        {0, 4, 0, 1, 1, 0, 0},  // base past "Any base"
        {0, -1, 0, 1, 1, 0, 0}, // base below the table
        {0, 3, 2, 1, 1, 0, 0},  // precision
        {0, 3, 0, 3, 1, 0, 0},  // three steps inside
        {0, 3, 0, 1, -1, 0, 0}, // negative steps outside
        {2, 3, 0, 1, 1, 0, 0},  // question type
        {0, 3, 0, 1, 1, 7, 0},  // a flag
        {0, 3, 0, 1, 1, 0, -1},
    };
    for (const Values& options : refused) {
        Generator loaded;
        QByteArray bytes = expEquationsRecord(options);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange) << options[1] << " " << options[3];
        // A refused record must leave no trace: even the options that were in range keep their
        // defaults.
        EXPECT_EQ(loaded.optionValues(), kDefaults);
    }
    Generator future;
    // The options are valid here, so the schema number alone must cause the refusal.
    QByteArray bytes = expEquationsRecord(kDefaults, 2);
    CArchive ar(&bytes, CArchive::Load);
    EXPECT_THROW(future.serialize(ar), MLoadingFutureVersionException);
}

TEST(ExponentialEquationsGeneratorTest, OnlyTheTwoAnswerFormatsAreTakenAndMultipleChoiceSpacesBy400)
{
    Generator set;
    // An unknown format is refused without changing an option.
    EXPECT_FALSE(set.setAnswerFormat(10));
    EXPECT_EQ(set.optionValues(), kDefaults);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    // The format has to reach the saved values and the live options alike, with no pushOptions()
    // from the caller.
    EXPECT_EQ(set.optionValues()[0], 1);
    EXPECT_EQ(set.options()->multipleChoice, 1);
    EXPECT_EQ(set.spaceTrailing(), 400);
    threadSrand(2);
    std::unique_ptr<MExpQuestion> question = set.makeQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->spaceAfter(), 400);
}

TEST(ExponentialEquationsGeneratorTest, TextsFollowThePrecisionTheStepsAndTheBase)
{
    struct Case
    {
        int logBase, exact, inside, outside;
        const char *leadIn, *directions, *description;
    };
    const char* const roundLeadIn = "Solve.  Round to the ten-thousandths place: ";
    const char* const roundDirections = "Solve each equation.  Round your answers to the nearest ten-thousandth.";
    // The lead-in and the directions depend on the precision alone. The number in the description
    // is steps inside + steps outside + 1: the row with 2 and 2 gives "5-Step", the row with 0 and
    // 0 "1-Step".
    const std::vector<Case> cases = {
        {0, 0, 0, 0, roundLeadIn, roundDirections, "1-Step Exponential Equations Requiring Common Logs"},
        {1, 1, 2, 0, "Solve: ", "Solve each equation.", "3-Step Exponential Equations Requiring Natural Logs"},
        // "...Requiring Common or Natural Logs" is past the 55 bytes of a
        // description: cut at its last whole word, less the hanging "or".
        {2, 0, 2, 2, roundLeadIn, roundDirections, "5-Step Exponential Equations Requiring Common"},
        {2, 1, 0, 0, "Solve: ", "Solve each equation.", "1-Step Exponential Equations Requiring Common"},
        {3, 1, 0, 1, "Solve: ", "Solve each equation.", "2-Step Exponential Equations Requiring Logs"},
    };
    for (const Case& c : cases) {
        threadSrand(5);
        std::unique_ptr<Generator> set = expEquationsSet({0, c.logBase, c.exact, c.inside, c.outside, 0, 0});
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->questionText().toQString(), QLatin1String(c.leadIn));
        EXPECT_EQ(set->directions().toQString(), QLatin1String(c.directions));
        EXPECT_EQ(set->description().toQString(), QLatin1String(c.description));
    }
}

// Zero steps leave a = 1 and c = 0 (or m = 1 and n = 0), one step draws
// exactly one of the pair, two draw both.
TEST(ExponentialEquationsGeneratorTest, StepsDrawThatManyOfTheNumbers)
{
    for (int steps = 0; steps <= 2; ++steps) {
        std::unique_ptr<Generator> set = expEquationsSet({0, 3, 0, steps, steps, 0, 0});
        // For each pair, counts the draws in which the factor was drawn and the term stayed 0.
        std::array<int, 2> factorsAlone{};
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            threadSrand(seed);
            ASSERT_TRUE(expEquationsDraw(*set));
            const Parameters& p = set->parameters();
            const std::array<std::pair<const MExpression*, const MExpression*>, 2> pairs = {
                std::pair{&p.a, &p.c}, std::pair{&p.m, &p.n}};
            for (size_t i = 0; i < pairs.size(); ++i) {
                // A drawn factor must never be 1 and a drawn term never 0, or the sum below would
                // fall short of the steps asked for.
                const bool factor = expEquationsValueOf(*pairs[i].first) != 1;
                const bool term = expEquationsValueOf(*pairs[i].second) != 0;
                EXPECT_EQ(int(factor) + int(term), steps) << seed;
                factorsAlone[i] += factor && !term;
            }
        }
        for (int alone : factorsAlone) {
            if (steps == 1) {
                // If factor and term are equally likely, 300 seeds give about 150 factors alone.
                // The limits leave 40 on either side, more than four standard deviations.
                EXPECT_GT(alone, 110);
                EXPECT_LT(alone, 190);
            } else {
                // With zero steps there is no factor to count, and with two steps a factor always
                // comes with its term.
                EXPECT_EQ(alone, 0);
            }
        }
    }
}

TEST(ExponentialEquationsGeneratorTest, BasesFollowTheBaseOption)
{
    struct Case
    {
        int logBase;
        bool ten, e, whole;
    };
    const std::vector<Case> cases = {
        {0, true, false, false}, {1, false, true, false}, {2, true, true, false}, {3, true, true, true}};
    for (const Case& c : cases) {
        std::unique_ptr<Generator> set = expEquationsSet({0, c.logBase, 0, 1, 1, 0, 0});
        bool ten = false;
        bool e = false;
        bool whole = false;
        // Enough seeds for the rare bases to turn up: under "any base" 10 and e each come in
        // roughly one draw out of twenty, so about 30 times in 600.
        for (uint32_t seed = 1; seed <= 600; ++seed) {
            threadSrand(seed);
            ASSERT_TRUE(expEquationsDraw(*set));
            const MExpression& b = set->parameters().b;
            // Sorted out first, because e is not whole and would fail the checks meant for the
            // other bases.
            if (b == MExpression("e")) {
                e = true;
                continue;
            }
            const double value = expEquationsValueOf(b);
            ASSERT_TRUE(isWhole(b));
            ASSERT_GE(value, 2);
            ASSERT_LE(value, 20);
            (value == 10 ? ten : whole) = true;
        }
        EXPECT_EQ(ten, c.ten) << c.logBase;
        EXPECT_EQ(e, c.e) << c.logBase;
        EXPECT_EQ(whole, c.whole) << c.logBase;
    }
}

// Integers only, and exact answers whatever the box says, draw no decimal;
// otherwise about 15 per cent of the drawn numbers have one place.
TEST(ExponentialEquationsGeneratorTest, IntegersOnlyAndExactAnswersDrawNoDecimal)
{
    struct Case
    {
        int exact, integers;
        bool decimals;
    };
    for (const Case& c : std::vector<Case>{{0, 1, false}, {1, 0, false}, {1, 1, false}, {0, 0, true}}) {
        // Two steps inside and two outside make all five numbers below drawn ones; with fewer
        // steps some would keep their neutral 1 or 0 and water down the share of decimals.
        std::unique_ptr<Generator> set = expEquationsSet({0, 3, c.exact, 2, 2, 1, c.integers});
        int decimals = 0;
        int drawn = 0;
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            threadSrand(seed);
            ASSERT_TRUE(expEquationsDraw(*set));
            const Parameters& p = set->parameters();
            for (const MExpression* e : {&p.a, &p.c, &p.d, &p.m, &p.n}) {
                ++drawn;
                decimals += !isWhole(*e);
                // Ten times a number with at most one decimal place is whole. The tolerance is for
                // tenths such as 0.3, which a double can't hold exactly.
                const double tenths = expEquationsValueOf(*e) * 10;
                EXPECT_NEAR(tenths, std::round(tenths), 1e-9);
            }
            // A zero for a would remove the power from the equation and a zero for m the unknown;
            // a 1 would mean one step fewer than asked for.
            EXPECT_NE(expEquationsValueOf(p.a), 0);
            EXPECT_NE(expEquationsValueOf(p.a), 1);
            EXPECT_NE(expEquationsValueOf(p.m), 0);
            EXPECT_NE(expEquationsValueOf(p.m), 1);
        }
        if (c.decimals) {
            // 200 seeds with five numbers each make 1000, so the limits are 80 and 220 around the
            // expected 150.
            EXPECT_GT(decimals, drawn * 8 / 100);
            EXPECT_LT(decimals, drawn * 22 / 100);
        } else {
            EXPECT_EQ(decimals, 0) << c.exact << " " << c.integers;
        }
    }
}

// "No solution." exactly when (d − c)/a is not positive; asked, about 9 per
// cent of the equations have none, and never otherwise but for d = c.
TEST(ExponentialEquationsGeneratorTest, NoSolutionExactlyWhenTheLogarithmsArgumentIsNotPositive)
{
    for (int include : {0, 1}) {
        std::unique_ptr<Generator> set = expEquationsSet({1, 3, 0, 2, 2, include, 0});
        int none = 0;
        for (uint32_t seed = 1; seed <= 1000; ++seed) {
            threadSrand(seed);
            MMathList shown;
            ASSERT_TRUE(expEquationsDraw(*set, &shown));
            const Parameters& p = set->parameters();
            // The equation rearranged for the power: b^(mx + n) = (d − c)/a, which has a solution
            // just when the right side is positive.
            const double v = (expEquationsValueOf(p.d) - expEquationsValueOf(p.c)) / expEquationsValueOf(p.a);
            const QString answer = expEquationsTyped(shown);
            // With one-place numbers a positive v is at least 0.1/|a|, far above the limit, so
            // 1e-12 absorbs nothing but rounding noise around zero. Written as a negation, the
            // test also counts NaN as no solution.
            const bool expected = !(v > 1e-12);
            EXPECT_EQ(answer == QLatin1String(Generator::kNoSolutionText), expected) << seed;
            EXPECT_EQ(set->noSolution(), expected);
            none += expected;
        }
        if (include) {
            // About 90 of the 1000 seeds are expected; the limits are wide on purpose, as this
            // checks the share and not the exact draws.
            EXPECT_GT(none, 50);
            EXPECT_LT(none, 150);
        } else {
            EXPECT_LT(none, 20);
        }
    }
}

// Solutions on a half of a ten-thousandth round away from zero from their
// exact value; irrational ones from their value.
TEST(ExponentialEquationsGeneratorTest, RoundingToTenThousandthsDecidesHalvesFromTheExactValue)
{
    // One call of tenThousandths(): the base, with 0 for e, the right side v as a fraction, and n
    // and m in tenths. The result is (log v − n)/m in ten-thousandths. The first row gives (2 −
    // 0.5)/3.2 = 0.46875, that is 4687.5, which rounds to 4688; the negated row goes to −4688,
    // away from zero.
    struct Case
    {
        int base;
        int64_t vNumerator, vDenominator, nTenths, mTenths, expected;
    };
    const std::vector<Case> cases = {
        {10, 100, 1, 5, 32, 4688},    // (2 − 0.5)/3.2 = 0.46875
        {10, 100, 1, 5, -32, -4688},  // −0.46875
        {4, 8, 1, 0, 32, 4688},       // log_4 8 = 3/2: 1.5/3.2
        {16, 1, 8, 0, 32, -2344},     // log_16 (1/8) = −3/4: −0.234375
        {0, 7, 7, -5, -32, -1563},    // ln 1 = 0: 0.5/−3.2 = −0.15625
        {2, 3, 1, 0, 10, 15850},      // log_2 3 = 1.58496...
        {0, 10, 1, 0, 10, 23026},     // ln 10 = 2.302585...
        {2, 1, 8, 0, 10, -30000},
        {9, 27, 1, 10, 10, 5000},     // 3/2 − 1
    };
    for (const Case& c : cases) {
        int64_t rounded = 0;
        ASSERT_TRUE(Generator::tenThousandths(c.base, c.vNumerator, c.vDenominator, c.nTenths, c.mTenths, rounded))
            << c.base << " " << c.vNumerator;
        EXPECT_EQ(rounded, c.expected) << c.base << " " << c.vNumerator << "/" << c.vDenominator;
    }
    int64_t rounded = 0;
    // Zero has no logarithm, and in the next call m = 0 would be a division by zero. Both must be
    // reported by the return value.
    EXPECT_FALSE(Generator::tenThousandths(10, 0, 1, 0, 10, rounded));
    EXPECT_FALSE(Generator::tenThousandths(10, 5, 1, 0, 0, rounded));
}

// A fixed equation with the wrong answers it may lead to. The parameters are in the order a, b, c,
// d, m, n, so {1, 10, 0, 5, 1, 0} is 10^x = 5.
struct MistakeCase
{
    int exact;
    int logBase;
    Parameters parameters;
    std::set<QString> mistakes; // every typical mistake ever offered
};

TEST(ExponentialEquationsGeneratorTest, TypicalMistakesOfOneStepEquations)
{
    const MExpression one(1);
    const MExpression zero(0);
    const QString none = QLatin1String(Generator::kNoSolutionText);
    // In the last row the answer is 0, and exchanging base and right side would need a logarithm
    // to base 1, which doesn't exist. That leaves "No solution." as the one mistake.
    const std::vector<MistakeCase> cases = {
        // 10^x = 0: no solution, no mistake.
        {0, 0, {one, MExpression(10), zero, zero, one, zero}, {}},
        // 10^x = 5 rounded: ln 5 only (and "No solution.").
        {0, 0, {one, MExpression(10), zero, MExpression(5), one, zero}, {QStringLiteral("[1.6094]"), none}},
        // e^x = 5 rounded: log 5 only.
        {0, 1, {one, MExpression("e"), zero, MExpression(5), one, zero}, {QStringLiteral("[0.699]"), none}},
        // 2^x = 1 exactly: no exchanged base.
        {1, 3, {one, MExpression(2), zero, one, one, zero}, {none}},
    };
    for (const MistakeCase& c : cases) {
        std::unique_ptr<Generator> set = expEquationsSet({1, c.logBase, c.exact, 0, 0, 0, c.exact});
        std::set<QString> seen;
        // Which mistakes are offered can vary with the draw, so they are collected over many
        // seeds. The comparison below is for equality: a listed mistake that never appears fails,
        // and so does one that isn't listed.
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            threadSrand(seed);
            MMathList prompt;
            MMathList answer;
            ASSERT_TRUE(set->setProblemForTesting(c.parameters, MExpression("x"), prompt, answer));
            MExpQuestion question;
            const int next = set->addAnswerAndTypicalMistakes(question, answer);
            // Choice 0 is the answer, so the mistakes are the choices from 1 up to, but not
            // including, the returned index.
            for (int i = 1; i < next; ++i)
                seen.insert(expEquationsTyped(*question.choice(i)));
        }
        EXPECT_EQ(seen, c.mistakes) << expEquationsTyped(MMathList()).toStdString() << c.exact << c.logBase;
    }
}

TEST(ExponentialEquationsGeneratorTest, TheExchangedBaseIsLogOfTheBaseToTheRightSide)
{
    std::unique_ptr<Generator> set = expEquationsSet({1, 3, 1, 0, 0, 0, 1});
    const MExpression one(1);
    const MExpression zero(0);
    bool offered = false;
    for (uint32_t seed = 1; seed <= 40 && !offered; ++seed) {
        threadSrand(seed);
        MMathList prompt;
        MMathList answer;
        ASSERT_TRUE(set->setProblemForTesting({one, MExpression(3), zero, MExpression(7), one, zero},
                                              MExpression("x"), prompt, answer));
        // For 3^x = 7 the answer is ln 7/ln 3, about 1.771; the mistake checked below is its
        // reciprocal, ln 3/ln 7, about 0.565.
        EXPECT_NEAR(expEquationsTypedValue(expEquationsTyped(answer)), std::log(7.0) / std::log(3.0), 1e-12);
        MExpQuestion question;
        const int next = set->addAnswerAndTypicalMistakes(question, answer);
        ASSERT_GE(next, 2);
        EXPECT_NEAR(expEquationsTypedValue(expEquationsTyped(*question.choice(1))), std::log(3.0) / std::log(7.0),
                    1e-12);
        offered = true;
    }
    EXPECT_TRUE(offered);
}

// Every wrong choice is another value than the answer and the other
// choices, in both precisions.
TEST(ExponentialEquationsGeneratorTest, WrongChoicesDifferFromTheAnswerAndEachOther)
{
    // The sets mix exact and rounded answers with the most and the fewest steps. One-step
    // equations have few typical mistakes, as the cases above show, so other wrong values must
    // fill their choices.
    for (const Values& options : {Values{1, 3, 1, 2, 2, 1, 1}, Values{1, 1, 0, 2, 2, 1, 0},
                                  Values{1, 0, 1, 0, 0, 1, 1}, Values{1, 3, 0, 0, 0, 0, 1}}) {
        std::unique_ptr<Generator> set = expEquationsSet(options);
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            // Texts and values are both compared, because two differently written expressions can
            // be the same number. "No solution." has no value and takes part in the text check
            // alone.
            std::vector<double> values;
            std::set<QString> texts;
            for (int c = 0; c < Generator::kChoiceCount; ++c) {
                ASSERT_NE(question->choice(c), nullptr);
                const QString typed = expEquationsTyped(*question->choice(c));
                EXPECT_TRUE(texts.insert(typed).second) << typed.toStdString();
                if (typed == QLatin1String(Generator::kNoSolutionText))
                    continue;
                const double v = expEquationsTypedValue(typed);
                ASSERT_TRUE(std::isfinite(v)) << typed.toStdString();
                for (double taken : values)
                    EXPECT_GT(std::fabs(taken - v), 1e-9) << seed << " " << typed.toStdString();
                values.push_back(v);
            }
        }
    }
}

TEST(ExponentialEquationsGeneratorTest, LiveOptionsOutOfRangeBuildNoQuestion)
{
    struct Case
    {
        int logBase, inside, outside;
    };
    for (const Case& c : std::vector<Case>{{4, 1, 1}, {-1, 1, 1}, {3, 3, 1}, {3, 1, -1}}) {
        // Built with valid options and then changed through the live ones, so the values don't
        // pass the range check of setOptionValues() and generateQuestion() has to refuse them
        // itself. Bases run from 0 to 3 and steps from 0 to 2; each row breaks one of these
        // ranges.
        std::unique_ptr<Generator> set = expEquationsSet(kDefaults);
        set->options()->logBase = c.logBase;
        set->options()->stepsInsideExponent = c.inside;
        set->options()->stepsOutsideExponent = c.outside;
        threadSrand(3);
        EXPECT_EQ(set->generateQuestion(), nullptr) << c.logBase << " " << c.inside << " " << c.outside;
    }
}

TEST(ExponentialEquationsGeneratorTest, AWrongChoiceThatIsNeverPlacedFailsTheQuestion)
{
    for (int exact : {0, 1}) {
        std::unique_ptr<Generator> set = expEquationsSet({1, 3, exact, 1, 1, 0, 1});
        // With no offers allowed, no wrong choice can be placed. The build must give up with null
        // and not return a question that lacks choices.
        set->setMaxChoiceOffersForTesting(0);
        threadSrand(3);
        EXPECT_EQ(set->generateQuestion(), nullptr) << exact;
    }
}

TEST(ExponentialEquationsGeneratorTest, EqualProblemsHaveEqualSignaturesAndTheSecondIsRefused)
{
    std::unique_ptr<Generator> set = expEquationsSet({1, 3, 0, 1, 1, 0, 0});
    threadSrand(17);
    std::unique_ptr<MExpQuestion> first = set->makeQuestion();
    // The same seed again repeats the draws, which gives a second question object with the same
    // problem.
    threadSrand(17);
    std::unique_ptr<MExpQuestion> second = set->makeQuestion();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->sameSignature(*second));
    EXPECT_EQ(first->signature()[0], Generator::kTypeCode);
    // The pointer goes in by reference, so the set can take the question over. That is why the
    // signatures are compared before this call and first isn't used after it.
    EXPECT_TRUE(set->addQuestion(first));
    EXPECT_FALSE(set->addQuestion(second));
}

} // namespace exponentialequationsgeneratortest

// The base draw this type shares with the other logarithm types.
namespace logbasedrawstest {

// How often each base came out of many draws of one choice, in percent.
struct Shares
{
    double ten = 0.0;
    double e = 0.0;
    double other = 0.0;
};

// With 40000 draws the standard deviation of a share is at most 0.25 percentage points, at 50 %,
// so a tolerance of 1 is at least four deviations.
constexpr int kDraws = 40000;
constexpr double kTolerance = 1.0;

// Draws the same choice many times and sorts each base into one of three counters, so the shares
// add up to 100. A base counts as "other" because the callback ran, not because of its value; what
// comes without the callback must be 10 or e.
Shares drawnShares(int choice)
{
    threadSrand(17);
    int ten = 0, e = 0, other = 0;
    for (int i = 0; i < kDraws; ++i) {
        bool otherDrawn = false;
        const MExpression base = logbases::drawn(choice, [&] {
            otherDrawn = true;
            return logbases::wholeBase(2, 9);
        });
        if (otherDrawn) {
            double value = 0.0;
            EXPECT_TRUE(base.evaluate(&value) && value >= 2.0 && value <= 9.0) << choice;
            ++other;
        } else if (base == MExpression(10)) {
            ++ten;
        } else {
            EXPECT_EQ(base, MExpression("e")) << choice;
            ++e;
        }
    }
    return {100.0 * ten / kDraws, 100.0 * e / kDraws, 100.0 * other / kDraws};
}

// For "any base" the shares work out as 5 for 10, then 5 % of the remaining 95 = 4.75 for e, which
// leaves 90.25 for the callback.
struct ShareCase
{
    int choice;
    Shares expected;
};

// "Any base" takes 10 with 5 %, then e with 5 % of the rest; an unknown
// choice is drawn as "any base".
const std::array<ShareCase, 5> kShareCases = {{
    {logbases::Ten, {100.0, 0.0, 0.0}},
    {logbases::E, {0.0, 100.0, 0.0}},
    {logbases::TenOrE, {50.0, 50.0, 0.0}},
    {logbases::Any, {5.0, 4.75, 90.25}},
    {7, {5.0, 4.75, 90.25}},
}};

TEST(LogBaseDrawsTest, EachChoiceGivesItsBasesInTheirShares)
{
    for (const ShareCase& c : kShareCases) {
        const Shares got = drawnShares(c.choice);
        EXPECT_NEAR(got.ten, c.expected.ten, kTolerance) << c.choice;
        EXPECT_NEAR(got.e, c.expected.e, kTolerance) << c.choice;
        EXPECT_NEAR(got.other, c.expected.other, kTolerance) << c.choice;
    }
}

// A fixed base takes no draw: what is drawn after it is what would have
// been drawn without it.
TEST(LogBaseDrawsTest, FixedBasesLeaveTheDrawsAlone)
{
    for (int choice : {int(logbases::Ten), int(logbases::E)}) {
        threadSrand(5);
        // The hash identifies the number drawn. The range is wide, so that a shifted sequence is
        // unlikely to give the same number by chance.
        const uint32_t without = logbases::wholeBase(2, 1000).hashValue();
        threadSrand(5);
        // The callback would take a draw if it were called, and the number compared below would
        // then come from a later place in the sequence.
        logbases::drawn(choice, [] { return logbases::wholeBase(2, 9); });
        EXPECT_EQ(logbases::wholeBase(2, 1000).hashValue(), without) << choice;
    }
}

} // namespace logbasedrawstest

// The question frame every exponential and logarithm type shares: a type
// whose free response keeps the set's own spacing never writes it back
// after a build (that would reset the spacing the user gave a question
// already in the set); a spacing of the type's own is written.
namespace explogquestionframetest {

// One type in one answer format. The flag picks which of the two outcomes the test expects, and
// the factory gives each case a new set.
struct FrameCase
{
    const char* name;
    std::function<std::unique_ptr<MGenerator>()> make;
    int format;
    bool keepsQuestionSpacing;
};

// Gives the factories of the different types one common return type, so that they fit in the same
// table.
template <class Set>
std::unique_ptr<MGenerator> made()
{
    return std::make_unique<Set>();
}

// Rewriting appears twice with opposite flags: it keeps the user's spacing in free response and
// writes its own in multiple choice, so the outcome depends on the format as well as the type.
const std::vector<FrameCase>& frameCases()
{
    static const std::vector<FrameCase> cases = {
        {"exponential equations, free response", made<MExponentialEquationsZPCGenerator>, MQuestion::kFreeResponse, true},
        {"without logarithms, free response", made<MExponentialEquationsNoLogsZPCGenerator>, MQuestion::kFreeResponse,
         true},
        {"simple log equations, free response", made<MLogEquationsSimpleZPCGenerator>, MQuestion::kFreeResponse, true},
        {"given values, free response", made<MLogGameZPCGenerator>, MQuestion::kFreeResponse, true},
        {"rewriting, free response", made<MRewritingLogsZPCGenerator>, MQuestion::kFreeResponse, true},
        {"rewriting, multiple choice", made<MRewritingLogsZPCGenerator>, MQuestion::kMultipleChoice, false},
        {"inverses, free response", made<MLogInversesZPCGenerator>, MQuestion::kFreeResponse, false},
        {"properties, free response", made<MLogPropertiesZPCGenerator>, MQuestion::kFreeResponse, false},
        {"exponential graphs, free response", made<MGraphExponentialZPCGenerator>, MQuestion::kFreeResponse, false},
    };
    return cases;
}

TEST(ExpLogQuestionFrameTest, ABuildWritesOnlyASpacingOfTheTypesOwn)
{
    // Has to differ from any spacing a type writes itself, or the two outcomes could not be told
    // apart.
    constexpr int kUserSpacing = 4321;
    for (const FrameCase& c : frameCases()) {
        threadSrand(11);
        std::unique_ptr<MGenerator> set = c.make();
        ASSERT_TRUE(set->setAnswerFormat(c.format)) << c.name;
        std::unique_ptr<MExpQuestion> first = set->makeQuestion();
        ASSERT_NE(first, nullptr) << c.name;
        ASSERT_TRUE(set->addQuestion(first)) << c.name;
        // Set after the question has joined the set, as a user would change it. The next build is
        // what might overwrite it.
        set->questionAt(0)->setSpaceAfter(kUserSpacing);
        // Read after the first build, so the comparison below shows the effect of the second one
        // alone.
        const int setSpacing = set->spaceTrailing();

        // This question is never added; making it is enough to write the spacing to the set and
        // the question already there.
        std::unique_ptr<MExpQuestion> next = set->makeQuestion();
        ASSERT_NE(next, nullptr) << c.name;
        if (c.keepsQuestionSpacing) {
            EXPECT_EQ(set->questionAt(0)->spaceAfter(), kUserSpacing) << c.name;
            EXPECT_EQ(set->spaceTrailing(), setSpacing) << c.name;
        } else {
            // A type with its own spacing writes it to the stored question and to the set, so the
            // user's 4321 is replaced by the value the new question carries.
            EXPECT_EQ(set->questionAt(0)->spaceAfter(), next->spaceAfter()) << c.name;
            EXPECT_EQ(set->spaceTrailing(), next->spaceAfter()) << c.name;
        }
    }
}

} // namespace explogquestionframetest
