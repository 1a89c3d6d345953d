// The fundamental identities type: cofunction values fixed by the
// identities, Pythagorean values worked out again from the prompt, proofs
// of the asked length that stay free response, a proof search given up at
// once, workers' copies with engines of their own, the records it refuses
// and its two topics.

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MEquation.h"
#include "math/display/MInequality.h"
#include "math/display/MMathList.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"
#include "math/values/MVariablePower.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/trigidentities/MFundmentalIdentitiesGenerator.h"
#include "questiontypes/trigidentities/TrigIdentityProofs.h"
#include "questiontypes/trigidentities/MFundmentalIdentitiesVariants.h"
#include "support/ArchiveTestSupport.h"

#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <vector>

// Named: the suite's sources share one unity build.
namespace fundamentalidentitiestest {

using Set = MFundmentalIdentitiesGenerator;
using Fields = MFundmentalIdentitiesOptionFields;

// The code valueAt hands to setDisplayCodeTree so that an expression is evaluated with its angle
// in radians.
constexpr int kRadians = 91;

// Sets the kind and the format on the generator and pushes them to the panel last. The order
// matters because generation also consults the panel: a panel holding a kind it cannot take yields
// no question, as the kind 7 test below shows.
std::unique_ptr<Set> setOfKind(int kind, int multipleChoice = 0)
{
    auto set = std::make_unique<Set>();
    set->complexity = kind;
    set->setMultipleChoice(multipleChoice);
    set->pushOptions();
    return set;
}

// Finds an item by line and position, both counted from 0. A list of one line holds its items
// directly, while a longer one is reached through lineAt, which needs a non-const list; the cast
// is for that call and nothing is changed. A missing line, or any line but 0 of a one-line list,
// gives null.
const MMathObject* itemOf(const MMathList& list, int line, int item)
{
    if (list.lineCount() > 1) {
        MMathList* shown = const_cast<MMathList&>(list).lineAt(line);
        return shown ? shown->itemAt(item) : nullptr;
    }
    return line == 0 ? list.itemAt(item) : nullptr;
}

// The value of a function of θ at t radians; NaN where it has none.
double valueAt(MExpression e, double t)
{
    // e is taken by value, so this setting is made on the function's own copy and not through the
    // const expressions the callers hold.
    e.setDisplayCodeTree(kRadians);
    double value = 0.0;
    return e.evaluate(&value, SymbolCodeTheta, t) ? value : std::nan("");
}

// The value starts as NaN and stays so when the item is missing or is no expression. NaN fails
// every EXPECT_NEAR, so a badly laid out answer shows up there.
double numberOf(const MMathList& list, int line, int item)
{
    const MMathObject* object = itemOf(list, line, item);
    double value = std::nan("");
    if (object && object->expressionPayload())
        object->expressionPayload()->evaluate(&value);
    return value;
}

std::string typedOf(const MMathList& list)
{
    return list.typedText().c_str();
}

// The expected answer is worked out from the prompt alone. If the asked expression equals the
// given one times a constant sign at several angles, the answer must be the given value times that
// sign.
TEST(FundamentalIdentitiesTest, CofunctionValuesAreTheGivenValueWithTheSignTheIdentitiesFix)
{
    std::unique_ptr<Set> set = setOfKind(Fields::CofunctionOddEven, 1);
    std::set<int> pairsSeen;
    for (int seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        threadSrand(uint32_t(seed));
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        const MMathList& prompt = question->prompt();
        // The prompt is one line, with the given equation at item 1 and the asked expression at
        // item 3.
        const MEquation* given = itemOf(prompt, 0, 1)->payloadAs<MEquation>();
        const MExpression* asked = itemOf(prompt, 0, 3)->expressionPayload();
        ASSERT_NE(given, nullptr);
        ASSERT_NE(asked, nullptr);
        // asked/given is the same constant, 1 or -1, wherever both exist.
        double sign = 0.0;
        // None of these angles is near a multiple of π/2, where a function could be zero or have
        // no value. For a given sin θ, cos(θ + π/2) yields the ratio -1 at each of them.
        for (double t : {0.3, 1.1, 2.0, 2.9, 4.0, 5.5}) {
            const double ratio = valueAt(*asked, t) / valueAt(given->left, t);
            ASSERT_NEAR(std::fabs(ratio), 1.0, 1e-9) << typedOf(prompt);
            if (sign == 0.0)
                sign = ratio;
            EXPECT_NEAR(ratio, sign, 1e-9) << typedOf(prompt);
        }
        double v = 0.0;
        ASSERT_TRUE(given->right.evaluate(&v));
        // The given value must be a whole number of hundredths.
        EXPECT_NEAR(v * 100.0, std::round(v * 100.0), 1e-6) << v;
        const MMathList* answer = question->choice(question->correctIndex());
        ASSERT_NE(answer, nullptr);
        const double w = numberOf(*answer, 0, 0);
        // The sampled ratio carries rounding error, so it is rounded to exactly 1 or -1 before it
        // multiplies the value.
        EXPECT_NEAR(w, std::round(sign) * v, 1e-12) << typedOf(prompt) << " answered " << w;
        // The candidates: -w and ±√(1 - w²) to the hundredth; no choice is w
        // but the answer.
        std::vector<double> choices;
        for (int i = 0; i < question->numChoicesAvailable(); ++i) {
            if (i != question->correctIndex()) {
                choices.push_back(numberOf(*question->choice(i), 0, 0));
                EXPECT_NE(choices.back(), w);
            }
        }
        // With w = 0.6 this is √0.64 = 0.8. Secant and cosecant values can exceed 1, and then the
        // absolute value keeps the root real: w = 1.25 gives √0.5625 = 0.75.
        const double s = std::round(std::sqrt(std::fabs(1.0 - w * w)) * 100.0) / 100.0;
        ASSERT_GE(choices.size(), 3u);
        // std::find compares doubles exactly, so the choices must evaluate to the very same
        // numbers as these candidates.
        EXPECT_NE(std::find(choices.begin(), choices.end(), -w), choices.end());
        EXPECT_NE(std::find(choices.begin(), choices.end(), s), choices.end());
        EXPECT_NE(std::find(choices.begin(), choices.end(), -s), choices.end());
        // Two function numbers are packed into one, so 3 and 4 become 34. The numbers run sine,
        // cosine, tangent, cosecant, secant, cotangent from 0.
        pairsSeen.insert(question->signature()[3] * 10 + question->signature()[4]);
    }
    // Every function given and asked: sine with cosine, tangent with
    // cotangent, secant with cosecant, either way round.
    EXPECT_EQ(pairsSeen, (std::set<int>{1, 10, 25, 52, 34, 43}));
}

// θ in [0, 2π) where function(θ) = value and the sign function has the sign;
// found by scanning, away from poles.
std::vector<double> anglesWith(const MExpression& function, double value, const MExpression& signFunction,
                               bool positive)
{
    std::vector<double> found;
    // 7200 steps over a full turn make each interval 0.05 degrees wide. Two roots inside one
    // interval would be missed, as would a root where the curve touches the value without crossing
    // it.
    constexpr int kSteps = 7200;
    const double step = 2.0 * std::numbers::pi / kSteps;
    for (int i = 0; i < kSteps; ++i) {
        // Both ends on the grid, so that a root on a grid point is the end of
        // one interval and the start of the next, and counted once.
        double a = i * step;
        double b = (i + 1) * step;
        double fa = valueAt(function, a) - value;
        double fb = valueAt(function, b) - value;
        // Across a pole the function changes sign without a root; a jump of more than 1 within one
        // step marks that case. Zero counts as not positive, so a rising curve with its root on a
        // grid point is skipped in the interval ending there (negative, zero) and found in the one
        // starting there (zero, positive).
        if (!std::isfinite(fa) || !std::isfinite(fb) || std::fabs(fa - fb) > 1.0 || (fa > 0) == (fb > 0))
            continue;
        // Sixty halvings shrink the interval below the spacing of doubles, so the result is as
        // exact as the function allows.
        for (int k = 0; k < 60; ++k) {
            const double m = (a + b) / 2.0;
            const double fm = valueAt(function, m) - value;
            // The end on the same side as the midpoint moves, which keeps the root between a and
            // b. Only the sign of fa is used, so fb needs no update.
            if ((fm > 0) == (fa > 0)) {
                a = m;
                fa = fm;
            } else {
                b = m;
            }
        }
        const double t = (a + b) / 2.0;
        // The ratio usually fits two angles in a turn, and the sign function decides which of them
        // is kept.
        if ((valueAt(signFunction, t) > 0) == positive)
            found.push_back(t);
    }
    return found;
}

// Each question is solved again by a numeric search for its angle, without the generator's own
// triangle, and the answer is compared with the asked functions at that angle.
TEST(FundamentalIdentitiesTest, PythagoreanValuesAreTheRatiosOfTheOneAngleThePromptAllows)
{
    std::unique_ptr<Set> set = setOfKind(Fields::Pythagorean, 1);
    int signFunctionAsked = 0;
    for (int seed = 1; seed <= 80; ++seed) {
        SCOPED_TRACE(seed);
        threadSrand(uint32_t(seed));
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        const MMathList& prompt = question->prompt();
        ASSERT_EQ(prompt.lineCount(), 2) << typedOf(prompt);
        const MExpression* asked1 = itemOf(prompt, 0, 1)->expressionPayload();
        const MExpression* asked2 = itemOf(prompt, 0, 3)->expressionPayload();
        const MEquation* given = itemOf(prompt, 1, 1)->payloadAs<MEquation>();
        const MInequality* sign = itemOf(prompt, 1, 3)->payloadAs<MInequality>();
        ASSERT_TRUE(asked1 && asked2 && given && sign) << typedOf(prompt);
        double ratio = 0.0;
        ASSERT_TRUE(given->right.evaluate(&ratio));
        const std::vector<double> angles =
            anglesWith(given->left, ratio, sign->left, sign->relation() == RelationGreater);
        // The prompt must settle one angle. For sin θ = 3/5 the scan finds 36.87 and 143.13
        // degrees, and cos θ < 0 leaves the second; two angles would mean two possible answers.
        ASSERT_EQ(angles.size(), 1u) << typedOf(prompt);
        const MMathList* answer = question->choice(question->correctIndex());
        ASSERT_NE(answer, nullptr);
        // The answer list holds its two values at items 0 and 2, in the order in which the prompt
        // asks for them.
        EXPECT_NEAR(numberOf(*answer, 0, 0), valueAt(*asked1, angles[0]), 1e-7) << typedOf(prompt) << " -> "
                                                                                 << typedOf(*answer);
        EXPECT_NEAR(numberOf(*answer, 0, 2), valueAt(*asked2, angles[0]), 1e-7) << typedOf(prompt) << " -> "
                                                                                 << typedOf(*answer);
        // The legs are whole or a root in simplest form: m 3 and n 4 give a
        // hypotenuse of 5, never √25.
        for (int n : {4, 9, 16, 25, 36, 41 * 41})
            EXPECT_EQ(typedOf(*answer).find("root(2, " + std::to_string(n) + ")"), std::string::npos);
        // These members describe the latest question, so they must be read before the next one is
        // generated.
        EXPECT_NE(set->askedFunction1, set->givenFunction);
        EXPECT_NE(set->askedFunction2, set->givenFunction);
        EXPECT_NE(set->askedFunction1, set->askedFunction2);
        // Numbers three apart are reciprocals, such as 0 for sine and 3 for cosecant, and share
        // their sign. A sign function with the same remainder as the given one would add nothing
        // and leave two angles open.
        EXPECT_NE(set->signFunction % 3, set->givenFunction % 3);
        if (set->askedFunction1 == set->signFunction || set->askedFunction2 == set->signFunction)
            ++signFunctionAsked;
        // Wrong answers are the same triangle re-signed or other ratios of
        // it, never the answer again.
        for (int i = 0; i < question->numChoicesAvailable(); ++i) {
            if (i == question->correctIndex())
                continue;
            const MMathList* wrong = question->choice(i);
            // Both values must match for a choice to count as the answer again; a wrong choice may
            // share one of them.
            const bool same = std::fabs(numberOf(*wrong, 0, 0) - numberOf(*answer, 0, 0)) < 1e-9
                           && std::fabs(numberOf(*wrong, 0, 2) - numberOf(*answer, 0, 2)) < 1e-9;
            EXPECT_FALSE(same) << typedOf(*wrong);
        }
    }
    // Guards the coverage: over the 80 seeds the function whose sign is given must also be asked
    // at least once.
    EXPECT_GT(signFunctionAsked, 0);
}

TEST(FundamentalIdentitiesTest, ProofsHaveTheirKindsLengthsAndStayFreeResponse)
{
    struct Row
    {
        int kind;
        int minForms;
        int maxForms;
    };
    // The easy kind has exactly three forms in its proof, the hard kind four or five.
    for (const Row row : {Row{Fields::ProveEasy, 3, 3}, Row{Fields::ProveHard, 4, 5}}) {
        SCOPED_TRACE(row.kind);
        // Asked as multiple choice, as a hand-made record or the document's
        // format command may have the set.
        std::unique_ptr<Set> set = setOfKind(row.kind, 1);
        // The engine is made on demand, so a set that has built no proof has none.
        EXPECT_EQ(set->identityEngine(), nullptr);
        for (int seed = 1; seed <= 4; ++seed) {
            threadSrand(uint32_t(seed));
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            EXPECT_EQ(question->answerFormat(), MQuestion::kFreeResponse);
            EXPECT_FALSE(question->canBeMultipleChoice());
            const MTrigIdentityEngine* engine = set->identityEngine();
            ASSERT_NE(engine, nullptr);
            // The set's engine has its rules and kept the last proof's graph.
            EXPECT_FALSE(engine->rules().empty());
            EXPECT_EQ(engine->minSteps(), row.minForms);
            EXPECT_EQ(engine->maxSteps(), row.maxForms);
            // The prompt is the identity, as wide as the key and more.
            const MEquation* identity = question->prompt().itemAt(0)->payloadAs<MEquation>();
            ASSERT_NE(identity, nullptr);
            // Slot 1 of the signature identifies the identity by its hash and slot 6 holds the
            // kind.
            EXPECT_EQ(question->signature()[1], identity->hash());
            EXPECT_EQ(question->signature()[6], row.kind);
            // An independent check that the statement to be proved is true, since both sides must
            // agree numerically.
            EXPECT_TRUE(MExpression::numericallyEquivalent(identity->left, identity->right));
            MExtent promptExtent;
            MExtent answerExtent;
            // Measuring needs a list that can be changed, so copies are measured and the question
            // stays as it was built.
            MMathList prompt(question->prompt());
            MMathList answer(*question->choice(0));
            prompt.measure(promptExtent);
            answer.measure(answerExtent);
            // The prompt must be at least as wide as the worked proof plus a margin, and the space
            // after the question taller than the proof.
            EXPECT_GE(promptExtent.width(), answerExtent.width() + identityproofs::kPromptMargin);
            EXPECT_GT(question->spaceAfter(), answerExtent.height());
        }
        // Multiple choice is kept for the set (for a later value kind) but
        // its proofs never show choices.
        EXPECT_TRUE(set->setAnswerFormat(MQuestion::kMultipleChoice));
        threadSrand(9);
        std::unique_ptr<MExpQuestion> after = set->generateQuestion();
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->answerFormat(), MQuestion::kFreeResponse);
        // The set says multiple choice, but its questions are written out by hand, so it must not
        // fall back to the compact spacing.
        EXPECT_NE(set->spaceTrailing(), Set::kCompactAnswerSpace);
    }
}

TEST(FundamentalIdentitiesTest, TheProofDrawTakesOnlyAcceptedProofsWithinItsBudget)
{
    threadSrand(3);
    MTrigIdentityEngine engine;
    // The rules have to be loaded before the pool grows, and the pool has to hold something before
    // a proof can be drawn.
    engine.loadFundamentalRules();
    engine.grow(MTrigIdentityEngine::kPoolGrowth);
    MIdentityProof proof;
    // A category no fundamental rule belongs to: no proof passes, and the
    // budget ends the draw.
    identityproofs::ProofBudget six;
    six.attempts = 6;
    // Asks for exactly three steps and a category that the loaded rules never use. The draw must
    // report failure, leave the proof empty and stop within six attempts, having made at least
    // one.
    EXPECT_FALSE(identityproofs::drawProof(engine, 3, 3, {CategoryDoubleAngle}, proof, six));
    EXPECT_TRUE(proof.isEmpty());
    EXPECT_GE(engine.attemptCounter(), 1);
    EXPECT_LE(engine.attemptCounter(), 6);
    // The harder kind's test: only proofs with a Pythagorean step.
    identityproofs::ProofBudget budget;
    budget.attempts = identityproofs::kAttemptsPerQuestion;
    for (int i = 0; i < 3; ++i) {
        // The same engine and proof object serve all three draws, so a successful draw must
        // replace what the previous one left.
        ASSERT_TRUE(identityproofs::drawProof(engine, 4, 5, {Set::kPythagoreanCategory}, proof, budget));
        EXPECT_TRUE(engine.usesCategory(proof, Set::kPythagoreanCategory));
        EXPECT_GE(proof.stepCount(), 4);
        EXPECT_LE(proof.stepCount(), 5);
        EXPECT_NE(proof.table(), nullptr);
    }
}

TEST(FundamentalIdentitiesTest, TheEngineKeepsItsPoolAndGrowsItABatchAQuestionUntilTheTarget)
{
    threadSrand(5);
    std::unique_ptr<MTrigIdentityEngine> engine;
    // engineForQuestion fills the empty pointer on its first call and returns a reference to the
    // object it holds. Later calls must return that same object, which is compared by address
    // below.
    MTrigIdentityEngine& made = identityproofs::engineForQuestion(engine, &MTrigIdentityEngine::loadFundamentalRules);
    ASSERT_EQ(engine.get(), &made);
    EXPECT_FALSE(made.rules().empty());
    int entries = made.poolEntryCount();
    EXPECT_GT(entries, 0);
    int questions = 0;
    // The limit of 40 ends the loop if growth stalls; the assertion after it then reports that the
    // target was not reached.
    while (made.pairCount() < identityproofs::kPoolPairTarget && questions < 40) {
        const int64_t pairs = made.pairCount();
        EXPECT_EQ(&identityproofs::engineForQuestion(engine, &MTrigIdentityEngine::loadFundamentalRules), &made);
        // Pairs must increase on every call below the target, or the loop would make no progress.
        EXPECT_GT(made.pairCount(), pairs);
        // Grown by a batch, unless this batch reached the target and the
        // pool was pruned.
        if (made.pairCount() < identityproofs::kPoolPairTarget) {
            EXPECT_GT(made.poolEntryCount(), entries);
        }
        // Taken after the possible pruning, so on leaving the loop it holds the final size that
        // the last check compares with.
        entries = made.poolEntryCount();
        ++questions;
    }
    ASSERT_GE(made.pairCount(), identityproofs::kPoolPairTarget);
    // Pruned once on reaching the target: every group offers a pair.
    for (const auto& [hash, members] : made.pool())
        EXPECT_GE(members.size(), 2u) << hash;
    // Then left alone.
    identityproofs::engineForQuestion(engine, &MTrigIdentityEngine::loadFundamentalRules);
    EXPECT_EQ(made.poolEntryCount(), entries);
}

TEST(FundamentalIdentitiesTest, AProofSearchGivenUpDropsTheQuestionAtOnce)
{
    std::unique_ptr<Set> set = setOfKind(Fields::ProveHard);
    // With no attempts allowed, the hard kind cannot find a proof, and the failure comes from the
    // budget and not from the rules.
    set->setProofAttemptBudget(0);
    threadSrand(2);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(set->generateQuestion(), nullptr);
    const auto elapsed = std::chrono::steady_clock::now() - started;
    // The engine exists although the search was given up, so its counter and its pool can be
    // examined.
    ASSERT_NE(set->identityEngine(), nullptr);
    // One search for the question, and its rebuilds did not grow the pool
    // again or search again.
    EXPECT_EQ(set->identityEngine()->attemptCounter(), 0);
    // Remembered so that the next question can be seen to grow the pool by itself.
    const int entries = set->identityEngine()->poolEntryCount();
    EXPECT_LT(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count(), 5);
    // The next question searches afresh.
    set->setProofAttemptBudget(identityproofs::kAttemptsPerQuestion);
    // The same set succeeds once its budget is restored, so giving up may not be remembered beyond
    // the question it happened in.
    EXPECT_NE(set->generateQuestion(), nullptr);
    EXPECT_GT(set->identityEngine()->attemptCounter(), 0);
    // The attempt counter and the pool both move on from the values left by the failed question,
    // which shows that a new search took place.
    EXPECT_GT(set->identityEngine()->poolEntryCount(), entries);
}

TEST(FundamentalIdentitiesTest, WorkersCopiesBuildEnginesOfTheirOwn)
{
    std::unique_ptr<Set> set = setOfKind(Fields::ProveEasy);
    std::vector<std::unique_ptr<MGenerator>> copies = set->makeClones(2);
    ASSERT_EQ(copies.size(), 2u);
    // Sized before the threads start, so each worker writes to an element of its own and the
    // vector never reallocates under them.
    std::vector<std::unique_ptr<MExpQuestion>> built(2);
    std::vector<std::unique_ptr<QThread>> workers;
    for (size_t i = 0; i < 2; ++i) {
        // i is captured by value because the loop changes it while the thread may still be
        // starting. The other captures are references, valid because the threads are waited for
        // before the vectors go out of scope.
        workers.emplace_back(QThread::create([&, i] {
            // The random state belongs to the thread, so the seed has to be set inside the worker;
            // seeding in the main thread would not reach it.
            threadSrand(uint32_t(40 + i));
            built[i] = copies[i]->makeQuestion();
        }));
        workers.back()->start();
    }
    // Waiting comes before any result is read. It also comes before the assertions, because an
    // early return would destroy a QThread that is still running, which Qt treats as fatal.
    for (const auto& worker : workers)
        worker->wait();
    const auto* first = dynamic_cast<const Set*>(copies[0].get());
    const auto* second = dynamic_cast<const Set*>(copies[1].get());
    ASSERT_TRUE(first && second);
    ASSERT_NE(built[0], nullptr);
    ASSERT_NE(built[1], nullptr);
    ASSERT_NE(first->identityEngine(), nullptr);
    ASSERT_NE(second->identityEngine(), nullptr);
    // Two copies sharing one engine would change its pool from two threads at once. The original
    // set must also stay without an engine, since it built nothing itself.
    EXPECT_NE(first->identityEngine(), second->identityEngine());
    EXPECT_EQ(set->identityEngine(), nullptr);
}

TEST(FundamentalIdentitiesTest, DirectionsAndDescriptionsFollowTheKind)
{
    struct Row
    {
        int kind;
        const char* directions;
        const char* description;
    };
    const Row rows[] = {
        {0, "Use identities to find the value of each expression.", "Using Cofunction and Odd-Even Identities"},
        {1, "Use identities to find the value of each expression.", "Using Pythagorean Identities"},
        {2, "Verify each identity.", "Fundamental Identities - Verify Identity"},
        {3, "Verify each identity.", "Fundamental Identities - Verify Identity (Harder)"},
    };
    // Both value kinds share one direction line and both proof kinds another, while each kind has
    // a description of its own.
    for (const Row& row : rows) {
        std::unique_ptr<Set> set = setOfKind(row.kind);
        threadSrand(11);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(set->effectiveDirections(), CString(row.directions));
        EXPECT_EQ(set->description(), CString(row.description));
        // The content is carried by the prompt list, so the plain question text stays empty.
        EXPECT_TRUE(question->questionText().isEmpty());
    }
}

// Writes a record with any numbers in its last three integers: schema, answer format and kind. A
// default set supplies the part before them, and the tail is replaced at equal length, so values
// the set itself would never save can be loaded.
QByteArray recordWith(int32_t schema, int32_t multipleChoice, int32_t kind)
{
    Set saved;
    QByteArray bytes = serializedBytes(saved);
    const QByteArray own = storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(multipleChoice);
        ar.writeInt(kind);
    });
    bytes.replace(bytes.size() - own.size(), own.size(), own);
    return bytes;
}

TEST(FundamentalIdentitiesTest, RecordsOfSchemaZeroAndOneRestoreTheFlagAndTheKind)
{
    // Both schemas carry the same three integers, so each kind must load alike from either.
    for (int32_t schema : {0, 1}) {
        for (int32_t kind = 0; kind < Fields::kComplexityCount; ++kind) {
            QByteArray bytes = recordWith(schema, 1, kind);
            Set target;
            CArchive ar(&bytes, CArchive::Load);
            target.serialize(ar);
            EXPECT_EQ(target.complexity, kind);
            EXPECT_EQ(target.multipleChoice(), 1);
            // The panel shows them.
            target.options()->updateData(false);
            // The trip from members to controls and back loses a value that no control can show,
            // so getting the same kind and format proves that the panel displays them.
            target.options()->updateData(true);
            EXPECT_EQ(target.options()->complexity, kind);
            EXPECT_EQ(target.options()->m_questionType, 1);
        }
    }
}

TEST(FundamentalIdentitiesTest, RecordsOutOfRangeAreRefusedAndChangeNothing)
{
    struct Row
    {
        int32_t multipleChoice;
        int32_t kind;
    };
    // Each row has one bad value beside a good one: the format may be 0 or 1 and the kind 0 to 3.
    for (const Row row : {Row{2, 1}, Row{-1, 1}, Row{0, 4}, Row{0, -1}, Row{1, 99}}) {
        QByteArray bytes = recordWith(1, row.multipleChoice, row.kind);
        // The target starts with settings that differ from the records. Loading {1, 99} would
        // leave the format at 1 if it were stored before the kind was checked.
        std::unique_ptr<Set> target = setOfKind(Fields::ProveHard);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(target->serialize(ar), MArchiveValueOutOfRange) << row.multipleChoice << " " << row.kind;
        EXPECT_EQ(target->complexity, Fields::ProveHard);
        EXPECT_EQ(target->multipleChoice(), 0);
    }
    // Format and kind are valid here, so the schema number alone must cause the refusal.
    QByteArray newer = recordWith(2, 0, 1);
    Set target;
    CArchive ar(&newer, CArchive::Load);
    EXPECT_THROW(target.serialize(ar), MLoadingFutureVersionException);
}

TEST(FundamentalIdentitiesTest, AKindSetOnThePanelDirectlyIsNeitherTakenNorBuilt)
{
    Set set;
    // Written straight to the panel's member, past the controls, with a number beyond the last
    // kind, 3.
    set.options()->complexity = 7;
    EXPECT_FALSE(set.pullOptions());
    // The refused pull leaves the generator on its default kind.
    EXPECT_EQ(set.complexity, Fields::Pythagorean);
    threadSrand(1);
    // Generation fails outright and does not fall back to the valid kind the generator still
    // holds.
    EXPECT_EQ(set.generateQuestion(), nullptr);
}

TEST(FundamentalIdentitiesTest, TheTopicsOpenOnTheirKindsAndSaveTheBaseRecord)
{
    struct Row
    {
        const CRuntimeClass* record;
        int kind;
    };
    for (const Row row : {Row{&MCofunctionOddEvenIdentitiesGenerator::classRecord, Fields::CofunctionOddEven},
                          Row{&MFundamentalIdentitiesProofsGenerator::classRecord, Fields::ProveEasy}}) {
        // Created through the runtime class record and not by a constructor call, so the test also
        // covers that the record makes the right type. The caller owns the new object.
        std::unique_ptr<CObject> made(row.record->createObject());
        auto* variant = dynamic_cast<Set*>(made.get());
        ASSERT_NE(variant, nullptr);
        EXPECT_EQ(variant->complexity, row.kind);
        std::unique_ptr<Set> base = setOfKind(row.kind);
        // The bytes must equal those of the base set with the same kind, so a topic adds nothing
        // of its own to the record, neither data nor a class mark.
        EXPECT_EQ(serializedBytes(*variant), serializedBytes(*base));
        // Before any panel is made the builders ask the topic's kind.
        threadSrand(4);
        std::unique_ptr<MExpQuestion> question = variant->generateQuestion();
        ASSERT_NE(question, nullptr);
        // No options were pushed to this variant, so the kind in the signature has to come from
        // the topic itself.
        EXPECT_EQ(question->signature()[6], row.kind);
    }
}

} // namespace fundamentalidentitiestest
