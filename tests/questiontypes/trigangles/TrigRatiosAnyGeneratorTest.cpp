/*
 * Checks the generator for trigonometric ratios of any angle, from its saved record to its
 * finished questions. Options travel as one array of twelve integers in saved order, and the
 * helpers turn such an array into a configured generator or a raw archive record. Some tests fix a
 * problem by hand and read the prompt and answer as typed text; others seed the thread's random
 * numbers and check properties over many draws. Budgets set to zero show that generation gives up
 * rather than loops.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/trigangles/MTrigRatiosAnyGeneratorZPC.h"
#include "questiontypes/trigangles/MTrigRatiosAnyOptionsZPC.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// A namespace of its own: the suite's sources compile as one batch.
namespace trigratiosanygeneratortest {

using Generator = MTrigRatiosAnyGeneratorZPC;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, sine .. cotangent, units, given, kind,
// small only, positive only.
constexpr Values kDefaults = {0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};

// Asks for all six functions in free response. The last two flags default to off, which admits
// angles beyond one rotation and negative ones.
Values ratiosAnyOptions(int units, int given, int kind, int smallOnly = 0, int positiveOnly = 0)
{
    return {0, 1, 1, 1, 1, 1, 1, units, given, kind, smallOnly, positiveOnly};
}

// The values must be accepted before pushOptions hands them on; a refused array is reported here
// and not as an odd failure later.
std::unique_ptr<Generator> ratiosAnySet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// Builds a record that the setters might refuse. It serializes a default generator, cuts off the
// tail as long as settingsFingerprint, and writes the given schema and values there. This relies
// on the settings being last in the record, with the part before them kept as the generator wrote
// it.
QByteArray ratiosAnyRecord(const Values& options, int schema = 1)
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

QString ratiosAnyTyped(const MMathList& list)
{
    return list.typedText().toQString();
}

TEST(TrigRatiosAnyGeneratorTest, LoadingRestoresTheSavedOrderAndRefusesValuesOutOfRange)
{
    // Functions before units: a record of cosine only, radians, text,
    // rounded, small, positive.
    const Values saved = {1, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1};
    Generator loaded;
    QByteArray bytes = ratiosAnyRecord(saved);
    CArchive ar(&bytes, CArchive::Load);
    loaded.serialize(ar);
    EXPECT_EQ(loaded.optionValues(), saved);
    // Index 1 of the saved array is sine and index 2 cosine, so {1, 0, 1, ...} must give sine off
    // and cosine on. A reader that took the units first would shift every flag.
    EXPECT_EQ(loaded.liveOptions().m_bCosine, 1);
    EXPECT_EQ(loaded.liveOptions().m_bSine, 0);
    EXPECT_EQ(loaded.liveOptions().m_nUnits, 1);
    EXPECT_EQ(loaded.liveOptions().m_nComplexity, 1);
    EXPECT_EQ(loaded.liveOptions().m_bPositiveOnly, 1);

    const std::vector<Values> refused = {
        {0, 1, 1, 1, 1, 1, 1, 0, 0, 4, 0, 0},  // a kind past the one-ratio kind
        {0, 1, 1, 1, 1, 1, 1, 0, 0, -1, 0, 0}, // before the exact values
        {0, 1, 1, 1, 1, 1, 1, 3, 0, 0, 0, 0},  // units
        {0, 1, 1, 1, 1, 1, 1, 0, 2, 0, 0, 0},  // given
        {2, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0},  // answer format
        {0, 1, 1, 1, 1, 1, 2, 0, 0, 0, 0, 0},  // a function flag
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // no function to ask
    };
    // Each row spoils a valid record in one respect: kinds run from 0 to 3, units from 0 to 2 and
    // given from 0 to 1. The last row has legal flags but asks for nothing.
    for (const Values& options : refused) {
        Generator set;
        QByteArray record = ratiosAnyRecord(options);
        CArchive in(&record, CArchive::Load);
        EXPECT_THROW(set.serialize(in), MArchiveValueOutOfRange);
        // A refused record must leave the defaults whole, so loading may not assign some fields
        // before a later one is found bad.
        EXPECT_EQ(set.optionValues(), kDefaults);
    }
    Generator future;
    // The values are valid here, so the schema number alone causes the refusal.
    QByteArray newer = ratiosAnyRecord(kDefaults, 2);
    CArchive in(&newer, CArchive::Load);
    EXPECT_THROW(future.serialize(in), MLoadingFutureVersionException);
    EXPECT_EQ(future.optionValues(), kDefaults);
}

// One expected answer. Functions count from 0 in the order sine, cosine, tangent, cosecant,
// secant, cotangent; kind 0 is exact and kind 1 rounded.
struct RatiosAnyAnswerCase
{
    int kind;
    int function;
    double degrees;
    const char* answer;
};

// Exact values (undefined where the ratio is), and rounded ones with four
// places, never a negative zero.
TEST(TrigRatiosAnyGeneratorTest, AnswersAtAnAngleAreExactOrRoundedAndUndefinedWhereTheRatioIs)
{
    const RatiosAnyAnswerCase cases[] = {
        {0, 2, 270, "Undefined"},
        {0, 4, 270, "Undefined"},
        {0, 5, 270, "[0]"},
        {0, 1, 150, "[(-1 * root(2, 3)) / 2]"},
        {1, 0, 200, "-0.3420"},
        {1, 0, -180, "0.0000"},
        {1, 2, 90, "Undefined"},
        {1, 1, 60, "0.5000"},
    };
    for (const RatiosAnyAnswerCase& c : cases) {
        std::unique_ptr<Generator> set = ratiosAnySet(ratiosAnyOptions(0, 1, c.kind));
        // The point is passed as empty expressions because these two kinds answer from the
        // function and the angle. An undefined ratio is still an answer with a text, not an empty
        // optional. The sine of -180 degrees comes out in floating point as a tiny negative
        // number, which plain formatting would print as -0.0000.
        const std::optional<MMathList> answer = set->ratioAnswerList(c.function, c.degrees, MExpression(), MExpression());
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(ratiosAnyTyped(*answer), QString::fromUtf8(c.answer)) << c.kind << " " << c.function << " " << c.degrees;
    }
}

TEST(TrigRatiosAnyGeneratorTest, APointWrittenAsTextGivesItsPromptAnswerAndAngle)
{
    std::unique_ptr<Generator> set = ratiosAnySet(ratiosAnyOptions(0, 1, 2));
    set->setPointProblemForTesting(0, -3, 4, false);
    // The point (-3, 4) lies at 126.87 degrees. With negative angles allowed the set uses 126.87 -
    // 360 = -233.13, and the positive-only set further down keeps 126.87. The radius is 5, so the
    // sine is 4/5 for both.
    EXPECT_NEAR(set->angle(), -233.13, 0.01);
    const MMathList prompt = set->ratioPromptList();
    EXPECT_EQ(ratiosAnyTyped(prompt), QStringLiteral("sin [THETA]; [(-3, 4)]"));
    const std::optional<MMathList> answer = set->ratioAnswerList(0, set->angle(), set->pointX(), set->pointY());
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(ratiosAnyTyped(*answer), QStringLiteral("[4 / 5]"));

    std::unique_ptr<Generator> positive = ratiosAnySet(ratiosAnyOptions(0, 1, 2, 0, 1));
    positive->setPointProblemForTesting(0, -3, 4, false);
    EXPECT_NEAR(positive->angle(), 126.87, 0.01);
}

TEST(TrigRatiosAnyGeneratorTest, OneRatioInTheSecondQuadrantGivesTheCosineSignAndTheFiveOthers)
{
    std::unique_ptr<Generator> set = ratiosAnySet(ratiosAnyOptions(0, 1, 3));
    // Legs 3 and 4 with hypotenuse 5 in quadrant 2. A sine of 3/5 alone fits quadrants 1 and 2, so
    // the prompt adds the sign of the cosine to settle it. In quadrant 2 the cosine, tangent and
    // their reciprocals turn negative, while the cosecant stays 5/3.
    set->setOneRatioProblemForTesting(0, MExpression(3), MExpression(4), MExpression(5), 2);
    EXPECT_EQ(ratiosAnyTyped(set->ratioPromptList()), QStringLiteral("[sin(THETA) = 3 / 5] and [cos(THETA) < 0]"));
    EXPECT_TRUE(set->cosineSignGiven());
    const std::optional<MMathList> answer = set->ratioAnswerList(0, 0, MExpression(), MExpression());
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(ratiosAnyTyped(*answer),
              QStringLiteral("[cos(THETA) = -4 / 5], [tan(THETA) = -3 / 4]\r\n"
                             "[csc(THETA) = 5 / 3], [sec(THETA) = -5 / 4], [cot(THETA) = -4 / 3]"));
}

// The label of a point lies on the side away from the nearer axis.
TEST(TrigRatiosAnyGeneratorTest, ThePointLabelTurnsAwayFromTheNearerAxis)
{
    const std::vector<std::pair<double, double>> cases = {
        {10, 90},   {44, 90},   {45, -90},  {89, -90},  {90, 90},   {135, 90}, {136, -90},
        {180, 90},  {224, 90},  {225, -90}, {269, -90}, {270, 90},  {314, 90}, {315, -90},
        {359, -90}, {-233.13, 90}, {-126.87, -90},
    };
    // The turn changes at the middle of a quadrant: 44 and 224 give 90, while 45 and 225 give -90.
    // In the second quadrant the middle itself still gives 90, and 136 is the first to change. A
    // negative angle takes the turn of its coterminal one, so -233.13 behaves as 126.87.
    for (const auto& [degrees, turn] : cases) {
        EXPECT_EQ(pointLabelTurn(degrees), turn) << degrees;
    }
}

// bound is the largest size of angle in degrees, whatever unit the options ask for; diagram turns
// on the readability check.
struct RatiosAnyDrawCase
{
    Values options;
    double bound;
    bool diagram;
};

TEST(TrigRatiosAnyGeneratorTest, AnglesStayWithinTheOptionsAndDrawnOnesAreReadable)
{
    const RatiosAnyDrawCase cases[] = {
        {ratiosAnyOptions(0, 0, 0), 1050, true},
        {ratiosAnyOptions(0, 1, 0, 1, 1), 330, false},
        {ratiosAnyOptions(2, 0, 1, 1, 0), 350, true},
        {ratiosAnyOptions(1, 1, 1, 1, 1), 350, false},
    };
    for (const RatiosAnyDrawCase& c : cases) {
        std::unique_ptr<Generator> set = ratiosAnySet(c.options);
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            threadSrand(seed);
            // Cleared for each draw, so an angle left from the previous seed cannot pass the last
            // check.
            Generator::Record record{};
            ASSERT_TRUE(set->drawProblem(record));
            const double a = set->angle();
            EXPECT_LE(std::abs(a), c.bound) << a;
            if (c.options[11]) {
                EXPECT_GE(a, 0.0);
            }
            if (c.diagram) {
                // Measures how far the terminal side is from the horizontal axis. An angle of 350
                // leaves 170 after the modulus, and 180 - 170 = 10 just passes; 355 would leave 5
                // and fail. The vertical axis is no problem, since 90 gives 90.
                const double reference = std::fmod(std::abs(a), 180.0);
                EXPECT_GE(std::min(reference, 180.0 - reference), 10.0) << a;
            }
            // Slot 1 of the record holds the angle in whole degrees, for sets in radians too.
            EXPECT_EQ(record[1], int(std::lround(a)));
        }
    }
}

// Every draw is bounded: a set whose budget is spent fails its question
// instead of looping.
TEST(TrigRatiosAnyGeneratorTest, ExhaustedBudgetsFailTheQuestion)
{
    for (int kind = 0; kind < 4; ++kind) {
        std::unique_ptr<Generator> set = ratiosAnySet(ratiosAnyOptions(0, 0, kind));
        set->setMaxValueDrawsForTesting(0);
        if (kind != 3) {
            EXPECT_EQ(set->generateQuestion(), nullptr) << kind;
        }
        // These sets are free response, yet a question whose wrong choices cannot be offered still
        // fails, so the choices are built whatever the format.
        std::unique_ptr<Generator> offers = ratiosAnySet(ratiosAnyOptions(0, 1, kind));
        offers->setMaxChoiceOffersForTesting(0);
        EXPECT_EQ(offers->generateQuestion(), nullptr) << kind;
        // The same generator must work again once its budget is back: a failed question may leave
        // no lasting state.
        offers->setMaxChoiceOffersForTesting(Generator::kMaxChoiceOffers);
        threadSrand(11);
        EXPECT_NE(offers->generateQuestion(), nullptr) << kind;
    }
}

// No wrong choice has the answer's value, however it is written.
TEST(TrigRatiosAnyGeneratorTest, WrongChoicesDifferFromTheAnswerInValue)
{
    for (int kind = 0; kind < 4; ++kind) {
        for (int given = 0; given < 2; ++given) {
            Values options = ratiosAnyOptions(2, given, kind);
            // ratiosAnyOptions writes free response, so the format is switched on here.
            options[0] = 1;
            std::unique_ptr<Generator> set = ratiosAnySet(options);
            for (uint32_t seed = 1; seed <= 25; ++seed) {
                threadSrand(seed);
                std::unique_ptr<MExpQuestion> question = set->generateQuestion();
                ASSERT_NE(question, nullptr) << kind << " " << seed;
                std::vector<QString> meanings;
                for (int i = 0; i < question->numChoicesAvailable(); ++i) {
                    const MMathList* choice = question->choice(i);
                    ASSERT_NE(choice, nullptr);
                    // Choices are compared by meaning because two different texts can stand for
                    // one value. Every choice is checked against those before it, the answer
                    // included, so the wrong ones must also differ from each other.
                    const QString meaning = Generator::answerMeaning(*choice);
                    EXPECT_EQ(std::count(meanings.begin(), meanings.end(), meaning), 0) << meaning.toStdString();
                    meanings.push_back(meaning);
                }
                EXPECT_EQ(question->spaceAfter(), kind == 3 ? Generator::kOneRatioSpacing : set->spaceTrailing());
            }
        }
    }
}

} // namespace trigratiosanygeneratortest
