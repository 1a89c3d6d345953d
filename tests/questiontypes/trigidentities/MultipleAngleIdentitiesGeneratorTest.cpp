// The multiple-angle type: exact half-angle values, double- and half-angle
// values from a ratio and an interval (the shifted ones among them), wrong
// answers that never equal the answer, proofs of each level, a proof that
// cannot be had dropping its question at once, worker copies with engines of
// their own, the records it refuses and its variants.

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MEquation.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/trigidentities/MMultipleAngleIdentitiesGenerator.h"
#include "questiontypes/trigidentities/TrigIdentityProofs.h"
#include "questiontypes/trigidentities/MMultipleAngleIdentitiesVariants.h"
#include "questiontypes/trigidentities/MTrigIdentityEngine.h"
#include "support/ArchiveTestSupport.h"

#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <set>
#include <thread>

// Named: the suite's sources share one unity build.
namespace multipleangletest {

using Set = MMultipleAngleIdentitiesGenerator;
using Fields = MMultipleAngleIdentitiesOptionFields;

constexpr double kPi = 3.14159265358979323846;

// Opens the set's building state to the tests and runs single builds, so that a test can look at
// the prompt, answer, parameters and wrong-answer candidates that one build leaves behind.
class MultipleAngleProbe : public MMultipleAngleIdentitiesGenerator
{
public:
    // Clears what an earlier build left, runs buildQuestion once and returns false if that build
    // asked for a restart. The restart flag must be cleared first, or an old request would make a
    // good build look failed. The triangle and the multiple are not reset here, because a build
    // with keep set goes on from them.
    bool build(bool keep = false)
    {
        m_prompt.removeAll();
        m_answer.removeAll();
        clearCandidates();
        m_params.fill(0);
        m_restartRequested = false;
        m_answerSpace = kSetSpacing;
        m_question = std::make_unique<MExpQuestion>();
        buildQuestion(keep);
        return !m_restartRequested;
    }
    // Ends with pushOptions because a build reads the pushed options; fields assigned without it
    // would not reach the build.
    void setOptions(int complexityValue, int unitsValue = Degrees, int multiplierValue = EitherMultiplier,
                    bool sine = true, bool cosine = true, bool tangent = true)
    {
        complexity = complexityValue;
        units = unitsValue;
        multiplier = multiplierValue;
        useSine = sine;
        useCosine = cosine;
        useTangent = tangent;
        pushOptions();
    }
    const MMathList& prompt() const { return m_prompt; }
    const MMathList& answerList() const { return m_answer; }
    int param(int i) const { return m_params[size_t(i)]; }
    int source() const { return m_choiceSource; }
    int candidates() const { return candidateCount(); }
    int space() const { return m_answerSpace; }
};

double valueOf(const MExpression& expression)
{
    // Starting from NaN makes a failed evaluation fail the caller's comparison too, since no NEAR,
    // GT or LT check holds for NaN.
    double value = NAN;
    EXPECT_TRUE(expression.evaluate(&value));
    return value;
}

MExpression firstExpression(const MMathList& list)
{
    // A null item, or one that carries no expression, becomes a parse-error expression, so callers
    // can go on to valueOf without testing for null themselves.
    const MMathObject* item = list.itemAt(0);
    return item && item->expressionPayload() ? *item->expressionPayload() : MExpression::makeParseError();
}

// The yardstick for the generator's answers, taken from the standard library alone. The index
// order is sine, cosine, tangent, cosecant, secant, cotangent, and an index outside 0 to 4 falls
// to cotangent.
double functionValue(int function, double radians)
{
    switch (function) {
    case 0: return std::sin(radians);
    case 1: return std::cos(radians);
    case 2: return std::tan(radians);
    case 3: return 1.0 / std::sin(radians);
    case 4: return 1.0 / std::cos(radians);
    default: return 1.0 / std::tan(radians);
    }
}

TEST(MultipleAngleTest, ExactSpecialValuesAreTheValuesOfTheirAngles)
{
    // The first row holds halves of angles such as 30 and 150 degrees, the second the odd
    // multiples of 22.5, which are halves of 45, 135 and so on.
    const double listed[] = {15,  75,  105, 165, 195, 255, 285, 345,
                             22.5, 67.5, 112.5, 157.5, 202.5, 247.5, 292.5, 337.5};
    for (double angle : listed) {
        for (int function = 0; function <= 2; ++function) {
            SCOPED_TRACE(testing::Message() << angle << " function " << function);
            const MExpression value = Set::exactSpecialValue(function, angle);
            // The value must be written out without a trig function; an expression that merely
            // said sin(15°) would pass the numeric check below.
            EXPECT_EQ(value.trigFunctionsUsed(), 0);
            EXPECT_NEAR(valueOf(value), functionValue(function, angle * kPi / 180.0), 1e-12);
            // A turn on or back is the same angle.
            EXPECT_NEAR(valueOf(Set::exactSpecialValue(function, angle - 360.0)), valueOf(value), 1e-12);
        }
    }
    // Angles that are no half of a special angle, and functions past tangent.
    for (double angle : {0.0, 30.0, 45.0, 7.5, 90.0}) {
        // Integer zero stands for "no exact value here", not for the sine: at 30 degrees the sine
        // would be 1/2. A caller therefore cannot tell this result from a true zero by the value
        // alone.
        EXPECT_TRUE(Set::exactSpecialValue(0, angle).equalsInteger(0)) << angle;
    }
    // Indexes 3 and -1 lie just outside the 0 to 2 range that the function covers.
    EXPECT_TRUE(Set::exactSpecialValue(3, 15.0).equalsInteger(0));
    EXPECT_TRUE(Set::exactSpecialValue(-1, 15.0).equalsInteger(0));
}

// θ of the signed sides within [lower, lower + 90), as a number.
double thetaOf(double opposite, double adjacent, int lower)
{
    // atan2 gives an angle between -180 and 180, and the loops move it by whole turns. For sides 3
    // and -4 with lower 450, 143.13 becomes 503.13, which lies in [450, 540). If the signs do not
    // fit the interval's quadrant, the second loop drops the result below lower: sides 3 and 4
    // with lower 90 go from 36.87 to 396.87 and back. Callers can use that to detect a wrong sign.
    double degrees = std::atan2(opposite, adjacent) * 180.0 / kPi;
    while (degrees < lower)
        degrees += 360.0;
    while (degrees >= lower + 90)
        degrees -= 360.0;
    return degrees;
}

TEST(MultipleAngleTest, MultipleAngleValuesAreTheValuesAtTwiceAndHalfTheta)
{
    struct Sides
    {
        int opposite;
        int adjacent;
        int hypotenuse;
    };
    // 3-4-5 and 5-12-13 either way round.
    const Sides triangles[] = {{3, 4, 5}, {4, 3, 5}, {5, 12, 13}, {12, 5, 13}};
    for (const Sides& t : triangles) {
        // Two full turns are needed, not one: adding 360 to θ adds 180 to θ/2, which turns the
        // sign of its sine and cosine.
        for (int lower : {0, 90, 180, 270, 360, 450, 540, 630}) {
            // For lower 450, 450 / 90 is 5, 5 % 4 is 1, and the quadrant is 2. The opposite side
            // is then negative in quadrants 3 and 4, the adjacent side in 2 and 3.
            const int quadrant = (lower / 90) % 4 + 1;
            const int o = quadrant >= 3 ? -t.opposite : t.opposite;
            const int a = quadrant == 2 || quadrant == 3 ? -t.adjacent : t.adjacent;
            const double theta = thetaOf(o, a, lower) * kPi / 180.0;
            for (int half = 0; half <= 1; ++half) {
                for (int function = 0; function < 6; ++function) {
                    SCOPED_TRACE(testing::Message() << "sides " << o << "," << a << " lower " << lower << " half "
                                                    << half << " function " << function);
                    const MExpression value = Set::multipleAngleValue(function, half != 0, MExpression(o),
                                                                      MExpression(a), MExpression(t.hypotenuse), lower);
                    const double expected = functionValue(function, half ? theta / 2.0 : 2.0 * theta);
                    // The tolerance grows with values above 1. For sides 3 and 4 the tangent of 2θ
                    // is 24/7, about 3.43, so 3.43e-9 is allowed; smaller values keep the plain
                    // 1e-9.
                    EXPECT_NEAR(valueOf(value), expected, 1e-9 * std::max(1.0, std::fabs(expected)));
                }
            }
        }
    }
}

// θ in [450, 540) puts θ/2 in the third quadrant, where θ in [90, 180) put
// it in the first: the same triangle and function, the other sign.
TEST(MultipleAngleTest, AShiftedIntervalTurnsTheHalfAngleSign)
{
    const MExpression o(3);
    const MExpression a(-4);
    const MExpression h(5);
    // With cosine -4/5 the half-angle sine has the size sqrt((1 + 4/5) / 2), about 0.949. θ is
    // 143.13 here and θ/2 is 71.57, so the sign is plus; one turn on, θ/2 is 251.57 and the sign
    // is minus.
    const double unshifted = valueOf(Set::multipleAngleValue(0, true, o, a, h, 90));
    const double shifted = valueOf(Set::multipleAngleValue(0, true, o, a, h, 450));
    EXPECT_GT(unshifted, 0.0);
    EXPECT_NEAR(shifted, -unshifted, 1e-12);
}

TEST(MultipleAngleTest, GivenAngleAsksAHalfAngleValueInEitherUnit)
{
    for (int unit : {Fields::Degrees, Fields::Radians}) {
        for (int multiplier : {Fields::DoubleAngle, Fields::HalfAngle}) {
            for (int seed = 1; seed <= 30; ++seed) {
                SCOPED_TRACE(testing::Message() << "unit " << unit << " multiplier " << multiplier << " seed " << seed);
                MultipleAngleProbe set;
                set.setOptions(Fields::GivenAngle, unit, multiplier);
                // Seeding before each build ties its draws to the seed in the trace, so a failing
                // case can be run again by itself.
                threadSrand(uint32_t(seed));
                ASSERT_TRUE(set.build());
                const QString typed = set.prompt().typedText().toQString();
                // Comparing the two truth values checks both directions: the name of the chosen
                // unit must appear and the name of the other must not.
                EXPECT_EQ(typed.contains(QStringLiteral("DEGREES")), unit == Fields::Degrees) << typed.toStdString();
                EXPECT_EQ(typed.contains(QStringLiteral("PI")), unit == Fields::Radians) << typed.toStdString();
                // The answer is the asked function's value at the angle,
                // whatever the multiplier says.
                const double expected = functionValue(set.askedFunction, set.specialAngle * kPi / 180.0);
                EXPECT_NEAR(valueOf(firstExpression(set.answerList())), expected, 1e-12);
                // A prompt in radians asks at the same angle: in radians it
                // evaluates to the answer.
                if (unit == Fields::Radians) {
                    EXPECT_NEAR(valueOf(firstExpression(set.prompt())), expected, 1e-12);
                }
                EXPECT_EQ(set.param(0), set.askedFunction);
                // The parameter stores the angle in tenths of a degree, so that 22.5 fits an
                // integer as 225.
                EXPECT_EQ(set.param(1), int(std::lround(set.specialAngle * 10)));
                EXPECT_EQ(set.param(5), Fields::GivenAngle);
                // The other two functions and the answer with its sign turned.
                EXPECT_EQ(set.candidates(), 3);
                // The three ready candidates are not the only supply: further wrong answers come
                // from building again, which the rebuild test exercises through build(true).
                EXPECT_EQ(set.source(), MRestartGenerator::kFromRebuiltAnswers);
            }
        }
    }
}

TEST(MultipleAngleTest, WithNoFunctionEnabledSineIsAsked)
{
    MultipleAngleProbe set;
    // All three function switches are off, so there is nothing to choose from. The build must
    // still succeed, and it falls back to function 0.
    set.setOptions(Fields::GivenOtherRatio, Fields::Degrees, Fields::DoubleAngle, false, false, false);
    for (int seed = 1; seed <= 10; ++seed) {
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(set.build());
        EXPECT_EQ(set.askedFunction, 0);
    }
}

TEST(MultipleAngleTest, GivenRatioMatchesItsIntervalAndAnswersTheAskedMultiple)
{
    // Gathers the intervals drawn over all 400 builds. The coverage checks at the end depend on
    // these seeds, so a change in the order of the generator's random draws can alter which
    // intervals turn up.
    std::set<int> lowers;
    for (int multiplier : {Fields::DoubleAngle, Fields::HalfAngle}) {
        for (int seed = 1; seed <= 200; ++seed) {
            SCOPED_TRACE(testing::Message() << "multiplier " << multiplier << " seed " << seed);
            MultipleAngleProbe set;
            set.setOptions(Fields::GivenOtherRatio, Fields::EitherUnit, multiplier);
            threadSrand(uint32_t(seed));
            ASSERT_TRUE(set.build());
            EXPECT_EQ(set.isHalfAngle, multiplier == Fields::HalfAngle ? 1 : 0);
            // Equal legs would put θ at 45 degrees, for example, and 2θ at 90, where tangent and
            // secant have no value.
            EXPECT_FALSE(set.adjacent == set.opposite);
            const int lower = set.param(3);
            lowers.insert(lower);
            const double o = valueOf(set.opposite);
            const double a = valueOf(set.adjacent);
            const double h = valueOf(set.hypotenuse);
            // Squares hide the signs of the sides, so this proves only the lengths; the interval
            // check that follows proves the signs.
            EXPECT_NEAR(o * o + a * a, h * h, 1e-9);
            // The signs put θ in the interval's quadrant.
            const double theta = thetaOf(o, a, lower);
            // This can really fail: thetaOf returns an angle below lower when the signs belong to
            // another quadrant.
            EXPECT_GE(theta, lower);
            EXPECT_LT(theta, lower + 90);
            const double radians = theta * kPi / 180.0;
            const double expected =
                functionValue(set.askedFunction, set.isHalfAngle ? radians / 2.0 : 2.0 * radians);
            EXPECT_NEAR(valueOf(firstExpression(set.answerList())), expected, 1e-9 * std::max(1.0, std::fabs(expected)));
            EXPECT_EQ(set.prompt().lineCount(), 2);
        }
    }
    // Every quadrant in its first turn, and shifted ones one turn on.
    for (int lower : {0, 90, 180, 270})
        EXPECT_TRUE(lowers.count(lower)) << lower;
    EXPECT_TRUE(std::any_of(lowers.begin(), lowers.end(), [](int lower) { return lower >= 360; }));
}

// Rebuilt wrong answers keep the triangle and the multiple and may ask any
// of the six functions, also with only the first three enabled.
TEST(MultipleAngleTest, RebuiltWrongAnswersAskAnyFunctionAndNeverTheAnswersValue)
{
    // Collects the functions asked across up to 800 rebuilds; the final count of 6 shows that the
    // rebuilds are not held to the enabled sine, cosine and tangent.
    std::set<int> asked;
    for (int seed = 1; seed <= 40; ++seed) {
        MultipleAngleProbe set;
        set.setOptions(Fields::GivenOtherRatio, Fields::Degrees, Fields::EitherMultiplier);
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(set.build());
        // The answer, hypotenuse and multiple are copied before the loop because each rebuild
        // writes its own results into the same set.
        const double answer = valueOf(firstExpression(set.answerList()));
        const MExpression hypotenuse = set.hypotenuse;
        const int half = set.isHalfAngle;
        for (int rebuild = 0; rebuild < 20; ++rebuild) {
            // A rebuild may ask for a restart instead of giving a wrong answer. That is an allowed
            // outcome, and what it leaves behind is not examined.
            if (!set.build(true))
                continue;
            asked.insert(set.askedFunction);
            EXPECT_TRUE(set.hypotenuse == hypotenuse);
            EXPECT_EQ(set.isHalfAngle, half);
            // Compares numbers rather than expressions, since two differently written expressions
            // can have the same value and would then both be right.
            EXPECT_GT(std::fabs(valueOf(firstExpression(set.answerList())) - answer), 1e-9);
        }
    }
    EXPECT_EQ(asked.size(), 6u);
}

TEST(MultipleAngleTest, FinishedQuestionsHoldNoSecondRightAnswer)
{
    for (int complexity : {Fields::GivenAngle, Fields::GivenOtherRatio}) {
        MultipleAngleProbe set;
        set.setOptions(complexity, Fields::EitherUnit);
        // One set serves all 40 questions, so this also shows that the format and options last
        // from one question to the next.
        set.setAnswerFormat(MQuestion::kMultipleChoice);
        for (int seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << "complexity " << complexity << " seed " << seed);
            threadSrand(uint32_t(seed));
            std::unique_ptr<MExpQuestion> question = set.generateQuestion();
            ASSERT_NE(question, nullptr);
            ASSERT_EQ(question->answerFormat(), MQuestion::kMultipleChoice);
            EXPECT_EQ(question->spaceAfter(), Set::kMultipleChoiceSpace);
            const double answer = valueOf(firstExpression(*question->choice(question->correctIndex())));
            for (int i = 0; i < question->numChoicesAvailable(); ++i) {
                // Skips the right answer itself and any slot that holds no choice; the count of
                // available choices is not taken as a promise that each one is filled.
                if (i == question->correctIndex() || !question->choice(i))
                    continue;
                EXPECT_GT(std::fabs(valueOf(firstExpression(*question->choice(i))) - answer), 1e-9);
            }
        }
    }
}

TEST(MultipleAngleTest, ProofsHaveTheirLevelsLengthAndAMultipleAngleStep)
{
    // The lengths count the forms in the proof: exactly 3 for easy, exactly 4 for medium, 5 or 6
    // for hard.
    struct Row
    {
        int complexity;
        int minForms;
        int maxForms;
    };
    const Row rows[] = {{Fields::ProofEasy, 3, 3}, {Fields::ProofMedium, 4, 4}, {Fields::ProofHard, 5, 6}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "complexity " << row.complexity);
        MultipleAngleProbe set;
        set.setOptions(row.complexity);
        // Asks for multiple choice on purpose, so that the free-response result below shows the
        // proof kind overriding the request.
        set.setAnswerFormat(MQuestion::kMultipleChoice);
        // Seeded once outside the loop, so the three questions take successive draws of one
        // sequence instead of repeating the first.
        threadSrand(5);
        for (int n = 0; n < 3; ++n) {
            std::unique_ptr<MExpQuestion> question = set.generateQuestion();
            ASSERT_NE(question, nullptr);
            // Proofs have no wrong answers: free response whatever was asked.
            EXPECT_EQ(question->answerFormat(), MQuestion::kFreeResponse);
            EXPECT_EQ(set.source(), MRestartGenerator::kNoFurtherChoices);
            // The loop is followed by reads through this pointer, so the test stops here if
            // generating a proof left the set without an engine.
            ASSERT_NE(set.engine, nullptr);
        }
        // The set asked the engine for its level's lengths.
        EXPECT_EQ(set.engine->minSteps(), row.minForms);
        EXPECT_EQ(set.engine->maxSteps(), row.maxForms);
        // A single build leaves its prompt and spacing in the probe, where the checks below can
        // read them.
        ASSERT_TRUE(set.build());
        ASSERT_NE(set.prompt().itemAt(0), nullptr);
        EXPECT_EQ(set.prompt().itemAt(0)->kind(), MathEquation);
        // Padded to the proof's width with spaces.
        EXPECT_GT(set.prompt().itemCount(), 1);
        // The space after a proof must exceed the fixed margin, so a build that set the margin
        // alone would fail.
        EXPECT_GT(set.space(), MultipleAngleProbe::kFreeResponseMargin);
    }
}

TEST(MultipleAngleTest, ProofDrawsKeepTheirBoundsAndCategories)
{
    MTrigIdentityEngine engine;
    // The engine is prepared in this order: load the rules, grow the pool from them, then draw
    // proofs.
    engine.loadMultipleAngleRules();
    engine.grow(MTrigIdentityEngine::kPoolGrowth);
    struct Row
    {
        int minForms;
        int maxForms;
    };
    threadSrand(11);
    for (const Row row : {Row{3, 3}, Row{4, 4}, Row{5, 6}}) {
        for (int n = 0; n < 3; ++n) {
            MIdentityProof proof;
            // Each draw gets a budget of its own, so no search starts with what an earlier one
            // left over.
            identityproofs::ProofBudget budget;
            budget.draws = identityproofs::kMaxCategoryDraws;
            ASSERT_TRUE(identityproofs::drawProof(engine, row.minForms, row.maxForms,
                                                  {CategoryDoubleAngle, CategoryPowerReducing}, proof, budget));
            EXPECT_GE(proof.stepCount(), row.minForms);
            EXPECT_LE(proof.stepCount(), row.maxForms);
            // One of the two requested categories is enough; a proof need not use both.
            EXPECT_TRUE(engine.usesCategory(proof, CategoryDoubleAngle)
                        || engine.usesCategory(proof, CategoryPowerReducing));
            EXPECT_NE(proof.table(), nullptr);
        }
    }
}

// An engine that gives up ends its question at once: the builds left in the
// question do not ask it again, each of which would search as long. The
// engine here holds only the fundamental rules, so no proof it finds has the
// multiple-angle step the set asks for, and 200 attempts a search keep each
// search short: one build's worth of them takes a few seconds, the
// question's hundreds of builds each asking again would take hours.
TEST(MultipleAngleTest, AProofTheEngineCannotGiveDropsTheQuestionAtOnce)
{
    MultipleAngleProbe set;
    set.setOptions(Fields::ProofEasy);
    // Put in place before the first question, so the set works with this engine instead of making
    // its own. Its own would know the multiple-angle rules and the proof would succeed.
    set.engine = std::make_unique<MTrigIdentityEngine>();
    set.engine->loadFundamentalRules();
    set.engine->grow(MTrigIdentityEngine::kPoolGrowth);
    set.engine->setMaxAttempts(200);
    threadSrand(3);
    // A steady clock is not moved by changes to the system time, which could otherwise distort the
    // measured span.
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(set.generateQuestion(), nullptr);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The limit is loose on purpose: it lies well above the few seconds of one build's searches
    // and far below the hours of repeated ones, so a slow machine should not fail it.
    EXPECT_LT(seconds, 20.0);
    // The next question asks again, and an engine that can prove gives it.
    set.engine = std::make_unique<MTrigIdentityEngine>();
    // The pool is not grown by hand this time; the set must get its proof from an engine that has
    // only had its rules loaded. The earlier failure must not stick to the set either.
    set.engine->loadMultipleAngleRules();
    EXPECT_NE(set.generateQuestion(), nullptr);
}

// Every copy builds its own engine: nothing of one is reachable from another
// or from the set they were copied from.
TEST(MultipleAngleTest, WorkerCopiesBuildProofsWithEnginesOfTheirOwn)
{
    Set original;
    original.complexity = Fields::ProofEasy;
    // Pushed before copying, so that the copies are made from a set whose options already ask for
    // a proof.
    original.pushOptions();
    std::vector<std::unique_ptr<MGenerator>> clones = original.makeClones(2);
    ASSERT_EQ(clones.size(), 2u);
    std::unique_ptr<MExpQuestion> results[2];
    std::thread workers[2];
    for (int i = 0; i < 2; ++i) {
        // The index is captured by value because the loop goes on changing it while the thread
        // runs. Each worker writes only its own slot of results, so no lock is needed.
        workers[i] = std::thread([&, i] {
            // The seed belongs to the calling thread, so it is set inside the worker; seeding on
            // the main thread would not reach it.
            threadSrand(uint32_t(20 + i));
            results[i] = clones[size_t(i)]->generateQuestion();
        });
    }
    // Both threads must end before results and the engines are read, and a std::thread destroyed
    // while still joinable would terminate the program.
    for (std::thread& worker : workers)
        worker.join();
    auto* first = dynamic_cast<Set*>(clones[0].get());
    auto* second = dynamic_cast<Set*>(clones[1].get());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(results[0], nullptr);
    EXPECT_NE(results[1], nullptr);
    ASSERT_NE(first->engine, nullptr);
    ASSERT_NE(second->engine, nullptr);
    EXPECT_NE(first->engine.get(), second->engine.get());
    // Copying the set and generating from the copies must not create an engine in the set they
    // came from.
    EXPECT_EQ(original.engine, nullptr);
}

TEST(MultipleAngleTest, TheAnswerFormatIsKeptOnlyForValueKinds)
{
    Set set;
    set.complexity = Fields::ProofHard;
    set.pushOptions();
    // The call returns true although the proof kind keeps the format at free response, so the
    // return value does not tell a caller whether multiple choice took effect; the stored question
    // type does.
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set.options()->m_questionType, 0);
    // The same set changes to a value kind, and the identical request now takes: the question type
    // goes from 0 to 1.
    set.complexity = Fields::GivenAngle;
    set.pushOptions();
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set.options()->m_questionType, 1);
}

TEST(MultipleAngleTest, DirectionsAndDescriptionsFollowTheKind)
{
    struct Row
    {
        int complexity;
        int multiplier;
        const char* directions;
        const char* description;
    };
    // Multiplier 0 is double, 1 is half and 2 is either. It changes the description only for kind
    // 1; kind 0 is described as half-angle even with multiplier 2.
    const Row rows[] = {
        {0, 2, "Use the half-angle identities to find the exact value of each.", "Half-Angle Identities - Numeric Angle"},
        {1, 0, "Find the exact value of each.", "Double-Angle - Given Other Ratio + Quadrant"},
        {1, 1, "Find the exact value of each.", "Half-Angle - Given Other Ratio + Quadrant"},
        {1, 2, "Find the exact value of each.", "Double/Half-Angle - Given Other Ratio + Quadrant"},
        {2, 2, "Verify each identity.", "Multiple-Angle Identities - Verify Identity (Easy)"},
        {3, 2, "Verify each identity.", "Multiple-Angle Identities - Verify Identity (Medium)"},
        {4, 2, "Verify each identity.", "Multiple-Angle Identities - Verify Identity (Hard)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.description);
        MultipleAngleProbe set;
        set.setOptions(row.complexity, Fields::Degrees, row.multiplier);
        threadSrand(4);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(set.directions(), CString(row.directions));
        EXPECT_EQ(set.description(), CString(row.description));
        EXPECT_EQ(question->questionText(), CString(row.directions));
        // The question's signature holds the kind at index 6, one place after its position in the
        // set's own parameters, where it is at index 5.
        EXPECT_EQ(question->signature()[6], row.complexity);
    }
}

TEST(MultipleAngleTest, RecordsOutOfRangeAreRefusedAndChangeNothing)
{
    struct Row
    {
        int multipleChoice;
        int units;
        int multiplier;
        int complexity;
    };
    // Each row puts one value just past an end of its range and leaves the others valid. The
    // accepted ranges are thus 0 to 1 for multiple choice, 0 to 2 for units and multiplier, and 0
    // to 4 for complexity.
    const Row rows[] = {{2, 0, 0, 0}, {-1, 0, 0, 0}, {0, 3, 0, 0}, {0, -1, 0, 0},
                        {0, 0, 3, 0}, {0, 0, -1, 0}, {0, 0, 0, 5}, {0, 0, 0, -1}};
    for (const Row& row : rows) {
        Set saved;
        // Starts from a valid record, so that everything stored ahead of this type's own values
        // stays readable and only the tail is replaced.
        QByteArray bytes = serializedBytes(saved);
        const QByteArray own = storeToBytes([&](CArchive& ar) {
            // The schema number comes first. The order and the types below must match what
            // serialize writes: another layout would change the length, and the replacement would
            // start at the wrong byte.
            ar.writeInt(1);
            ar.writeInt(row.multipleChoice);
            ar.writeBool(true);
            ar.writeBool(true);
            ar.writeBool(true);
            ar.writeInt(row.units);
            ar.writeInt(row.multiplier);
            ar.writeInt(row.complexity);
        });
        bytes.replace(bytes.size() - own.size(), own.size(), own);
        Set target;
        // The target differs from the record, so a partial load would show. In the row with
        // complexity 5, for example, useTangent is stored as true ahead of the bad value; if it
        // were assigned while reading, the false set here would be lost.
        target.complexity = Fields::ProofMedium;
        target.units = Fields::Radians;
        target.useTangent = false;
        target.pushOptions();
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(target.serialize(ar), MArchiveValueOutOfRange) << row.units << row.multiplier << row.complexity;
        EXPECT_EQ(target.complexity, Fields::ProofMedium);
        EXPECT_EQ(target.units, Fields::Radians);
        EXPECT_FALSE(target.useTangent);
    }
    // A newer schema is refused as well.
    Set saved;
    QByteArray bytes = serializedBytes(saved);
    const QByteArray own = storeToBytes([](CArchive& ar) {
        // Schema 2 with values that are all in range, so the schema number alone can cause the
        // refusal.
        ar.writeInt(2);
        ar.writeInt(0);
        ar.writeBool(true);
        ar.writeBool(true);
        ar.writeBool(true);
        ar.writeInt(0);
        ar.writeInt(0);
        ar.writeInt(0);
    });
    bytes.replace(bytes.size() - own.size(), own.size(), own);
    Set target;
    CArchive ar(&bytes, CArchive::Load);
    EXPECT_ANY_THROW(target.serialize(ar));
}

TEST(MultipleAngleTest, AValueSetOnThePanelDirectlyIsRefused)
{
    Set set;
    set.complexity = Fields::GivenAngle;
    set.pushOptions();
    Set::Options& panel = *set.options();
    // Written straight into the panel's field, past the highest kind 4, without going through a
    // button.
    panel.complexity = 7;
    // The pull must report failure and leave the set's own complexity as it was.
    EXPECT_FALSE(set.pullOptions());
    EXPECT_EQ(set.complexity, Fields::GivenAngle);
    // Nor does a build read past its kinds.
    threadSrand(1);
    // The panel still holds 7 at this point, and the build must answer with a null question.
    EXPECT_EQ(set.generateQuestion(), nullptr);
}

TEST(MultipleAngleTest, VariantsOpenOnTheirKinds)
{
    struct Row
    {
        const CRuntimeClass* record;
        int complexity;
        int multiplier;
    };
    // The objects are made through their class records, with no constructor named, so the preset
    // values must come from each class's own default construction.
    const Row rows[] = {
        {&MDoubleAngleIdentitiesGenerator::classRecord, Fields::GivenOtherRatio, Fields::DoubleAngle},
        {&MHalfAngleIdentitiesGenerator::classRecord, Fields::GivenOtherRatio, Fields::HalfAngle},
        {&MMultipleAngleIdentitiesTrigProofsGenerator::classRecord, Fields::ProofEasy, Fields::EitherMultiplier},
    };
    for (const Row& row : rows) {
        // The unique_ptr owns the new object, and variant below is only a typed view of it that
        // must not be deleted.
        std::unique_ptr<CObject> made(row.record->createObject());
        auto* variant = dynamic_cast<Set*>(made.get());
        ASSERT_NE(variant, nullptr);
        EXPECT_EQ(variant->complexity, row.complexity);
        EXPECT_EQ(variant->multiplier, row.multiplier);
        // Before any panel: the build reads the pushed preset.
        threadSrand(2);
        // The test pushes nothing itself, so this works only if constructing the variant has
        // already pushed its preset.
        std::unique_ptr<MExpQuestion> question = variant->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->signature()[6], row.complexity);
    }
}

} // namespace multipleangletest
