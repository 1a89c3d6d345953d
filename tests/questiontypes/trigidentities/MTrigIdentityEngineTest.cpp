/*
 * Checks that a pool of expressions, searched with the loaded rules, yields step-by-step trig
 * proofs, and that each proof is laid out as a two-column table. Some tests grow a seeded pool and
 * let generate() search it; others assemble a MIdentityProof by hand, so that the expected
 * captions and categories are known beforehand. Hand-made proofs are written back to front,
 * because prependStep puts each new step in front of those already there. The remaining tests
 * cover searches that end without a proof and the limit on the pool's size.
 */
#include "questiontypes/trigidentities/MTrigIdentityEngine.h"

#include "geometry/MShape.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/display/MTable.h"
#include "math/values/MMathObject.h"
#include "platform/ThreadRandom.h"

#include <gtest/gtest.h>

namespace identityenginetest {

// Hand-written forms are brought to normal form here, so steps and recorded pool entries can be
// typed in any convenient order of factors and terms.
MExpression engineForm(const char* text)
{
    MExpression e(text);
    e.simplify(MExpression::CommandNormalForm);
    return e;
}

std::unique_ptr<MTrigIdentityEngine> grownEngine(bool multiple, uint32_t seed)
{
    // Seeding comes before the engine is made, so construction, rule loading and growth draw from
    // the same point of the thread's random sequence in every run with this seed.
    threadSrand(seed);
    auto engine = std::make_unique<MTrigIdentityEngine>();
    if (multiple)
        engine->loadMultipleAngleRules();
    else
        engine->loadFundamentalRules();
    engine->grow(MTrigIdentityEngine::kPoolGrowth);
    return engine;
}

// The identity and proof texts of a run, to compare runs.
QStringList proofTexts(MTrigIdentityEngine& engine, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        MIdentityProof proof;
        if (!engine.generate(proof, 0)) {
            // A marker takes the place of a failed proof, so two runs that fail at different
            // points still differ and the caller can assert that none failed.
            texts << QStringLiteral("failed");
            continue;
        }
        for (const MProofStep& step : proof.steps()) {
            // The step is const, so its text is taken from a copy and the proof stays unchanged.
            MExpression copy(step.expression);
            CString typed;
            copy.typedText(typed);
            // Action and value go in beside the typed form; two proofs that pass through the same
            // forms by different rules therefore compare as different.
            texts << QStringLiteral("%1 %2 %3").arg(step.action).arg(step.value).arg(QString::fromUtf8(typed.c_str()));
        }
    }
    return texts;
}

} // namespace identityenginetest

using namespace identityenginetest;

TEST(MTrigIdentityEngineTest, StartsWithTheInitialLimits)
{
    MTrigIdentityEngine engine;
    EXPECT_EQ(engine.minSteps(), 3);
    EXPECT_EQ(engine.maxSteps(), 6);
    EXPECT_EQ(engine.attemptCounter(), 0);
    EXPECT_EQ(engine.poolEntryCount(), 0);
    EXPECT_TRUE(engine.rules().empty());
    engine.setStepBounds(4, 5);
    EXPECT_EQ(engine.minSteps(), 4);
    EXPECT_EQ(engine.maxSteps(), 5);
}

TEST(MTrigIdentityEngineTest, AcceptedProofsLieWithinTheBounds)
{
    // The pair {3, 3} leaves one permitted length, {3, 6} repeats the initial limits, and {4, 5}
    // shuts out the shortest proofs.
    const std::pair<int, int> bounds[] = {{3, 3}, {3, 6}, {4, 5}};
    for (const bool multiple : {false, true}) {
        auto engine = grownEngine(multiple, multiple ? 31 : 30);
        for (const auto& [low, high] : bounds) {
            engine->setStepBounds(low, high);
            // Clears the attempts counted under the previous bounds, so the check for at least 1
            // below can be met only by searches made under these.
            engine->resetAttemptCounter();
            for (int i = 0; i < 3; ++i) {
                MIdentityProof proof;
                ASSERT_TRUE(engine->generate(proof, 0)) << low << " " << high;
                EXPECT_GE(proof.stepCount(), low);
                EXPECT_LE(proof.stepCount(), high);
                ASSERT_NE(proof.table(), nullptr);
                // The identity is the first form set equal to the last. Tree comparison requires
                // the same structure as those steps, while the numeric comparison shows that two
                // differently shaped sides have equal values.
                const MEquation identity = proof.equation();
                EXPECT_TRUE(MExpression::isSameTree(identity.left, proof.steps().first().expression));
                EXPECT_TRUE(MExpression::isSameTree(identity.right, proof.steps().last().expression));
                EXPECT_TRUE(MExpression::numericallyEquivalent(identity.left, identity.right));
                EXPECT_GE(engine->attemptCounter(), 1);
            }
        }
    }
}

TEST(MTrigIdentityEngineTest, CategoryAskedOfGenerateIsUsedByTheProof)
{
    auto engine = grownEngine(false, 32);
    for (const int category : {int(CategoryPythagorean), int(CategoryReciprocalQuotient)}) {
        MIdentityProof proof;
        ASSERT_TRUE(engine->generate(proof, category));
        EXPECT_TRUE(engine->usesCategory(proof, category));
    }
}

TEST(MTrigIdentityEngineTest, CategoryTestSkipsTheFirstStepAndUnknownRules)
{
    MTrigIdentityEngine engine;
    engine.loadFundamentalRules();
    MIdentityProof proof;
    // After the next call this step is second and the one with action 26 is first. Only the second
    // step's action may count, and that is a cancellation, not a rule.
    proof.prependStep(ActionCancelCommonFactors, 0, 10, engineForm("cot(x)"));
    proof.prependStep(26, 5, 10, engineForm("tan(x)"));
    // The first step's action is a Pythagorean rule's index: still not used.
    ASSERT_EQ(proof.stepCount(), 2);
    EXPECT_FALSE(engine.usesCategory(proof, CategoryPythagorean));

    MIdentityProof uses;
    // Action 26 now stands second, behind the starting form, and counts as Pythagorean: it took
    // tan(x)^2 + 1 to sec(x)^2. The same step must not count for the other category.
    uses.prependStep(26, 5, 10, engineForm("sec(x)^2"));
    uses.prependStep(ActionStart, 0, 0, engineForm("tan(x)^2 + 1"));
    EXPECT_TRUE(engine.usesCategory(uses, CategoryPythagorean));
    EXPECT_FALSE(engine.usesCategory(uses, CategoryReciprocalQuotient));

    MIdentityProof unknown;
    // An action that matches no loaded rule must give a plain false.
    unknown.prependStep(999, 3, 10, engineForm("sec(x)"));
    unknown.prependStep(ActionStart, 0, 0, engineForm("tan(x)"));
    EXPECT_FALSE(engine.usesCategory(unknown, CategoryPythagorean));
}

TEST(MTrigIdentityEngineTest, ProofTableRowsCaptionsAndLayout)
{
    MTrigIdentityEngine engine;
    engine.loadFundamentalRules();
    MIdentityProof proof;
    // The last form is added first. Reading the calls from the bottom up gives the order of the
    // table's rows.
    proof.prependStep(ActionSimplify, 0, 12, engineForm("sin(x)"));
    proof.prependStep(ActionDecompose, 0, 13, engineForm("tan(x)*cos(x)"));
    proof.prependStep(ActionCancelCommonFactors, 0, 10, engineForm("tan(x)*sec(x)*cos(x)^2"));
    proof.prependStep(1, 3, 11, engineForm("tan(x)*sec(x)^2*cos(x)^2"));
    proof.prependStep(ActionStart, 0, 0, engineForm("tan(x)*sec(x)^3*cos(x)^2"));
    ASSERT_EQ(proof.stepCount(), 5);

    MTable table;
    engine.fillProofTable(proof, table);
    ASSERT_EQ(table.rowCount(), 5);
    ASSERT_EQ(table.columnCount(), 2);
    // Captions are shifted by one row against the steps: row 0 shows the starting form but takes
    // "Use " from the second step's action 1, and row 3 takes "Simplify" from the last step. Row 4
    // has no next form, so it has no entry here and gets the closing square instead.
    const char* captions[] = {"Use ", "Cancel common factors", "Decompose into sine and cosine", "Simplify"};
    for (int row = 0; row < 5; ++row) {
        const MTableEntry* form = table.entryAt(row, 0);
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->content().itemCount(), 1);
        const MExpression* shown = form->content().itemAt(0)->expressionPayload();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(MExpression::isSameTree(*shown, proof.steps()[row].expression)) << row;
        const MTableEntry* caption = table.entryAt(row, 1);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->verticalAlignment(), 2);
        EXPECT_EQ(caption->bottomPadding(), 288);
        EXPECT_EQ(form->bottomPadding(), 288);
        EXPECT_EQ(caption->leftPadding(), 360);
        if (row < 4) {
            // The caption beside a form says how the next form is reached.
            const CString text = caption->content().plainText();
            // Only the expected beginning is compared, because the caption in row 0 goes on with
            // the rule itself.
            EXPECT_EQ(QString::fromUtf8(text.c_str()).left(int(strlen(captions[row]))),
                      QString::fromUtf8(captions[row]))
                << row;
            const MMathObject* first = caption->content().itemAt(0);
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->color(), 0x969696);
            EXPECT_EQ(first->fontSize(), 200);
        } else {
            EXPECT_EQ(caption->content().plainText(), CString("\u25A0"));
        }
    }
    // "Use " is followed by the rule as an equation.
    const MMathList& use = table.entryAt(0, 1)->content();
    ASSERT_EQ(use.itemCount(), 2);
    EXPECT_EQ(use.itemAt(1)->kind(), 208); // an equation item

    // The table stored in the proof counts as one item, whatever its number of rows.
    engine.buildProofTable(proof);
    ASSERT_NE(proof.table(), nullptr);
    EXPECT_EQ(proof.table()->itemCount(), 1);
}

TEST(MTrigIdentityEngineTest, TwoStepProofCaptionsItsFirstForm)
{
    MTrigIdentityEngine engine;
    engine.loadFundamentalRules();
    MIdentityProof proof;
    proof.prependStep(ActionCancelCommonFactors, 0, 10, engineForm("cot(x)"));
    // Cancelling one sin(x) takes this form to cot(x), so the caption belongs in row 0 and the end
    // mark in row 1.
    proof.prependStep(ActionStart, 0, 0, engineForm("(sin(x)*cos(x))/sin(x)^2"));
    MTable table;
    engine.fillProofTable(proof, table);
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.entryAt(0, 1)->content().plainText(), CString("Cancel common factors"));
    EXPECT_EQ(table.entryAt(1, 1)->content().plainText(), CString("\u25A0"));
    // An empty proof gets no table.
    MIdentityProof empty;
    engine.buildProofTable(empty);
    EXPECT_EQ(empty.table(), nullptr);
    // With no first or last step to take its sides from, the equation reads 0 = 0.
    EXPECT_TRUE(empty.equation().left.equalsInteger(0));
    EXPECT_TRUE(empty.equation().right.equalsInteger(0));
}

TEST(MTrigIdentityEngineTest, ProofIsAValue)
{
    auto engine = grownEngine(false, 33);
    MIdentityProof proof;
    ASSERT_TRUE(engine->generate(proof, 0));
    ASSERT_NE(proof.table(), nullptr);
    MIdentityProof copy;
    {
        // The source is destroyed at the end of this block. The copy's table is read afterwards,
        // so the copy must own a separate one, not share the pointer.
        MIdentityProof source = proof;
        copy = source;
        EXPECT_NE(copy.table(), source.table());
    }
    ASSERT_NE(copy.table(), nullptr);
    EXPECT_EQ(copy.table()->itemCount(), 1);
    EXPECT_EQ(copy.stepCount(), proof.stepCount());
    MIdentityProof moved(std::move(copy));
    // Reading the moved-from proof is deliberate: a move hands over the table and must leave null
    // behind.
    EXPECT_EQ(copy.table(), nullptr);
    ASSERT_NE(moved.table(), nullptr);
    // Assigning through a reference makes this a real self-assignment. An operator that freed its
    // table before copying would lose it here.
    MIdentityProof& self = moved;
    moved = self;
    ASSERT_NE(moved.table(), nullptr);
    EXPECT_EQ(moved.stepCount(), proof.stepCount());
    MIdentityProof target;
    target = std::move(moved);
    EXPECT_EQ(moved.table(), nullptr);
    EXPECT_NE(target.table(), nullptr);
}

TEST(MTrigIdentityEngineTest, OneSeedGivesOneRunOfProofs)
{
    for (const bool multiple : {false, true}) {
        auto first = grownEngine(multiple, 44);
        const QStringList a = proofTexts(*first, 3);
        // Making an engine reseeds the thread, so the second one is made after the first run's
        // texts are collected; otherwise both runs would draw from one shared sequence.
        auto second = grownEngine(multiple, 44);
        const QStringList b = proofTexts(*second, 3);
        EXPECT_EQ(a, b);
        EXPECT_FALSE(a.contains(QStringLiteral("failed")));
    }
}

TEST(MTrigIdentityEngineTest, GenerationGivesUpAndSaysSo)
{
    // Bounds no proof meets: the attempts run out.
    auto engine = grownEngine(false, 35);
    engine->setStepBounds(40, 40);
    engine->setMaxAttempts(4);
    MIdentityProof proof;
    // The proof goes in with a step already in it, which shows that a failed search empties the
    // caller's proof.
    proof.prependStep(ActionStart, 0, 0, engineForm("tan(x)"));
    EXPECT_FALSE(engine->generate(proof, 0));
    EXPECT_TRUE(proof.isEmpty());
    EXPECT_EQ(proof.table(), nullptr);
    EXPECT_EQ(engine->attemptCounter(), 4);

    // No rules, no atoms: the pool never offers an identity.
    MTrigIdentityEngine bare;
    EXPECT_FALSE(bare.generate(proof, 0));
    EXPECT_TRUE(proof.isEmpty());
    EXPECT_LE(bare.poolEntryCount(), MTrigIdentityEngine::kMaxPoolEntries);
}

TEST(MTrigIdentityEngineTest, PoolStopsGrowingAtItsCap)
{
    MTrigIdentityEngine engine;
    engine.loadFundamentalRules();
    // Distinct forms k·sin(x) up to the cap.
    for (int k = 1; engine.poolEntryCount() < MTrigIdentityEngine::kMaxPoolEntries; ++k) {
        // Each k gives a form that normalisation cannot merge with an earlier one.
        MExpression form = MExpression(k) * MExpression("sin(x)");
        form.simplify(MExpression::CommandNormalForm);
        engine.record(form);
        // Ends the loop with a failure if recording stops adding entries below the cap; without it
        // the loop would never finish.
        ASSERT_LT(k, 2 * MTrigIdentityEngine::kMaxPoolEntries);
    }
    const int atCap = engine.poolEntryCount();
    engine.grow(MTrigIdentityEngine::kPoolGrowth);
    EXPECT_EQ(engine.poolEntryCount(), atCap);
    // generate() does not grow it either when no identity is found.
    engine.setMaxAttempts(2);
    engine.setStepBounds(40, 40);
    MIdentityProof proof;
    EXPECT_FALSE(engine.generate(proof, 0));
    EXPECT_EQ(engine.poolEntryCount(), atCap);
}

// Every 500 attempts of one call the pool grows by the integers and 1000
// random expressions, so that new identities come within reach.
TEST(MTrigIdentityEngineTest, FiveHundredFailedAttemptsGrowThePool)
{
    // The two limits lie on either side of the growth point: 499 attempts must leave the two
    // recorded entries alone, and 500 must add to them.
    for (const int attempts : {499, 500}) {
        // Both cases start from the same random state, so they differ only in the number of
        // attempts.
        threadSrand(37);
        MTrigIdentityEngine engine;
        engine.loadFundamentalRules();
        // One identity, proved in two steps: every attempt is quick and too
        // short for the bounds.
        engine.record(engineForm("tan(x)*cos(x)"));
        engine.record(engineForm("sin(x)"));
        engine.setStepBounds(40, 40);
        engine.setMaxAttempts(attempts);
        MIdentityProof proof;
        EXPECT_FALSE(engine.generate(proof, 0));
        EXPECT_EQ(engine.attemptCounter(), attempts);
        const bool grown = attempts == 500;
        // A growth of 1000 random expressions (less the forms met twice and
        // those normalisation merged).
        if (grown)
            EXPECT_GT(engine.poolEntryCount(), 100);
        else
            EXPECT_EQ(engine.poolEntryCount(), 2);
    }
}
