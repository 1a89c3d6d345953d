#include "questiontypes/trigidentities/MFundmentalIdentitiesProofs.h"

#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"

#include <algorithm>

namespace fundamentalproofs {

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

bool drawProof(MTrigIdentityEngine& engine, int minSteps, int maxSteps, const ProofTest& accepts,
               MIdentityProof& proof, int attempts)
{
    engine.setStepBounds(minSteps, maxSteps);
    engine.resetAttemptCounter();
    // Every accepted proof cost at least one attempt, so the loop ends within
    // the budget; the engine's own loop is held to what is left of it.
    while (engine.attemptCounter() < attempts) {
        engine.setMaxAttempts(attempts - engine.attemptCounter());
        if (!engine.generate(proof, 0))
            break;
        if (!accepts || accepts(engine, proof))
            return true;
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

} // namespace fundamentalproofs
