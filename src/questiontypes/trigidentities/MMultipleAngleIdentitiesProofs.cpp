/*
 * Keeps an identity engine stocked with expressions, searches it for a proof that fits a question,
 * and widens a prompt with spaces to match its answer. The caller owns the engine: preparedEngine
 * fills its pointer on first use, and the reference it returns goes on to drawProof. The padding
 * stands apart and needs no engine.
 */
#include "questiontypes/trigidentities/MMultipleAngleIdentitiesProofs.h"

#include "math/display/MMathList.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"

#include <algorithm>

namespace identityproofs {

MTrigIdentityEngine& preparedEngine(std::unique_ptr<MTrigIdentityEngine>& engine, RuleLoader load)
{
    if (!engine) {
        // The rules are loaded before the first batch is grown. The loader is a member function
        // called on the new engine, so it must not be null.
        engine = std::make_unique<MTrigIdentityEngine>();
        ((*engine).*load)();
        engine->grow(MTrigIdentityEngine::kPoolGrowth);
        return *engine;
    }
    if (engine->pairCount() < kWantedPairs) {
        engine->grow(MTrigIdentityEngine::kPoolGrowth);
        if (engine->pairCount() >= kWantedPairs)
            engine->prunePool();
    }
    return *engine;
}

bool drawProof(MTrigIdentityEngine& engine, int minSteps, int maxSteps, std::initializer_list<int> categories,
               MIdentityProof& proof)
{
    engine.setStepBounds(minSteps, maxSteps);
    engine.resetAttemptCounter();
    for (int draw = 0; draw < kMaxCategoryDraws; ++draw) {
        // The engine's own search is bounded; when it gives up, a further
        // draw would only wait as long again.
        if (!engine.generate(proof, 0))
            return false;
        if (categories.size() == 0)
            return true;
        for (const int category : categories) {
            if (engine.usesCategory(proof, category))
                return true;
        }
    }
    // The last proof drawn used none of the categories, so it is emptied rather than left to pass
    // for a result.
    proof.clear();
    return false;
}

void padToWidth(MMathList& prompt, const MMathList& answer, int margin)
{
    MMathList measuredAnswer(answer);
    MExtent answerExtent;
    measuredAnswer.measure(answerExtent);
    const int target = answerExtent.width() + margin;
    auto width = [&prompt] {
        MExtent extent;
        prompt.measure(extent);
        return extent.width();
    };
    int added = 0;
    int current = width();
    while (current < target && added < kMaxPaddingItems) {
        // One space measured, the rest of the gap filled at that width; the
        // loop tops up what a kerned or rounded run leaves.
        prompt.append(MMathObject(" "));
        ++added;
        const int after = width();
        const int step = after - current;
        current = after;
        // The step is a divisor, so a space that adds no width is added singly until the cap ends
        // the loop. With target 1000, current 440 and step 40, 14 more spaces close the gap; a
        // remainder is rounded down and left to the next pass.
        if (step > 0 && current < target) {
            const int more = std::min((target - current) / step, kMaxPaddingItems - added);
            for (int i = 0; i < more; ++i)
                prompt.append(MMathObject(" "));
            added += more;
            current = width();
        }
    }
}

} // namespace identityproofs
