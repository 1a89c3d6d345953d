#pragma once

#include "questiontypes/trigidentities/MTrigIdentityEngine.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

class MMathList;

// The proof questions of an identity question type: the type's engine with
// its pool kept from question to question, the bounded draw of one proof,
// and the question it makes (the identity as the prompt, the proof table as
// the answer).
//
// Each set owns its engine; a worker's copy of the set starts without one
// and builds its own pool, so nothing here is shared between threads.
namespace identityproofs {

// The pool grows by one batch a question until it offers this many
// identities, and is then pruned once.
inline constexpr int64_t kPoolPairTarget = 2000;
// Attempts (choice and proof of an identity) a question of fundamental
// identities may spend before the build asks for a restart. A proof of
// three forms takes a few; a harder proof with a Pythagorean step some fifty
// on a grown pool. The engine's own bound is for one call and far longer
// than a teacher waits.
inline constexpr int kAttemptsPerQuestion = 1000;
// Proofs a question of multiple-angle identities draws until one uses a
// wanted category; each draw is held to the engine's own bound.
inline constexpr int kMaxCategoryDraws = 40;
// The room kept between the prompt and the answer key, in twips.
inline constexpr int kPromptMargin = 360;
// Blanks appended to a prompt at most: the widest proof table needs a few
// hundred.
inline constexpr int kMaxPadding = 2000;

// What one question may spend on its proof. Either bound may be left open;
// every accepted or refused proof costs a draw and at least one attempt, so
// either bound ends the draw.
struct ProofBudget
{
    static constexpr int kOpen = INT_MAX;
    // The attempts of all draws together; open leaves each draw to the
    // engine's own bound for one call.
    int attempts = kOpen;
    // The proofs drawn.
    int draws = kOpen;
};

using RuleLoader = void (MTrigIdentityEngine::*)();

// The engine for the next question: made on first use, loaded with the
// rule set and given its first batch of expressions; otherwise its pool
// grown by a batch while it offers fewer than kPoolPairTarget identities,
// and pruned when it has just reached them.
MTrigIdentityEngine& engineForQuestion(std::unique_ptr<MTrigIdentityEngine>& engine, RuleLoader loadRules);

// A proof of minSteps to maxSteps forms, its table built, with a step by a
// rule of one of the categories (any proof when there are none). False,
// with `proof` empty, when the engine gave up or the budget was spent
// without one.
bool drawProof(MTrigIdentityEngine& engine, int minSteps, int maxSteps, const std::vector<int>& categories,
               MIdentityProof& proof, const ProofBudget& budget);

// The question of a proof: the identity first form = last form as the
// prompt, padded with blanks to the answer's width and kPromptMargin more,
// and a copy of the proof table as the answer.
void fillProofQuestion(const MIdentityProof& proof, MMathList& prompt, MMathList& answer);

} // namespace identityproofs
