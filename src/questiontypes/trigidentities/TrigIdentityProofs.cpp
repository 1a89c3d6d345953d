#include "questiontypes/trigidentities/TrigIdentityProofs.h"

#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"

#include <algorithm>

namespace identityproofs {

namespace {

bool usesOneOf(const MTrigIdentityEngine& engine, const MIdentityProof& proof, const std::vector<int>& categories)
{
    if (categories.empty())
        return true;
    return std::any_of(categories.begin(), categories.end(),
                       [&](int category) { return engine.usesCategory(proof, category); });
}

} // namespace

MTrigIdentityEngine& engineForQuestion(std::unique_ptr<MTrigIdentityEngine>& engine, RuleLoader loadRules)
{
    if (!engine) {
        engine = std::make_unique<MTrigIdentityEngine>();
        ((*engine).*loadRules)();
        engine->grow(MTrigIdentityEngine::kPoolGrowth);
        return *engine;
    }
    if (engine->pairCount() < kPoolPairTarget) {
        engine->grow(MTrigIdentityEngine::kPoolGrowth);
        // Once, when the pool has just reached its size: later questions
        // find it at the target and leave it alone.
        if (engine->pairCount() >= kPoolPairTarget)
            engine->prunePool();
    }
    return *engine;
}

bool drawProof(MTrigIdentityEngine& engine, int minSteps, int maxSteps, const std::vector<int>& categories,
               MIdentityProof& proof, const ProofBudget& budget)
{
    engine.setStepBounds(minSteps, maxSteps);
    engine.resetAttemptCounter();
    for (int draw = 0; draw < budget.draws && engine.attemptCounter() < budget.attempts; ++draw) {
        // A shared budget holds the engine's own loop to what is left of it.
        if (budget.attempts != ProofBudget::kOpen)
            engine.setMaxAttempts(budget.attempts - engine.attemptCounter());
        // The engine's search is bounded; when it gives up, a further draw
        // would only wait as long again.
        // The table is made only of the proof kept: most proofs of the
        // right length are refused for their categories.
        if (!engine.generate(proof, 0, false))
            break;
        if (usesOneOf(engine, proof, categories)) {
            engine.buildProofTable(proof);
            return true;
        }
    }
    proof.clear();
    return false;
}

void fillProofQuestion(const MIdentityProof& proof, MMathList& prompt, MMathList& answer)
{
    prompt.append(MMathObject(proof.equation()));
    answer = proof.table() ? MMathList(*proof.table()) : MMathList();

    // The prompt runs at least as wide as the proof beside it, so that the
    // key is laid out below the identity rather than squeezed next to it.
    MExtent answerExtent;
    answer.measure(answerExtent);
    const int wanted = answerExtent.width() + kPromptMargin;
    MExtent promptExtent;
    prompt.measure(promptExtent);
    if (promptExtent.width() >= wanted)
        return;
    MMathList blank;
    blank.append(MMathObject(" "));
    MExtent blankExtent;
    blank.measure(blankExtent);
    const int blankWidth = std::max(1, blankExtent.width());
    int added = 0;
    while (promptExtent.width() < wanted && added < kMaxPadding) {
        // As many blanks as the gap holds, then measured again: blanks in a
        // run need not be exactly as wide as one alone.
        const int step = std::clamp((wanted - promptExtent.width() + blankWidth - 1) / blankWidth, 1, kMaxPadding - added);
        for (int i = 0; i < step; ++i)
            prompt.append(MMathObject(" "));
        added += step;
        prompt.measure(promptExtent);
    }
}

} // namespace identityproofs
