#pragma once

#include "questiontypes/trigidentities/MTrigIdentityEngine.h"

#include <functional>
#include <memory>

class MMathList;

// The proof questions of an identity question type: the type's engine
// with its pool kept from question to question, the bounded draw of one
// proof, and the question it makes (the identity as the prompt, the proof
// table as the answer).
//
// Each set owns its engine; a worker's copy of the set starts without one
// and builds its own pool, so nothing here is shared between threads.
namespace fundamentalproofs {

// The pool grows by one batch a question until it offers this many
// identities, and is then pruned once.
inline constexpr int64_t kPoolPairTarget = 2000;
// Attempts (choice and proof of an identity) one question may spend before
// the build asks for a restart, some 50 ms each. A proof of three forms
// takes a few; a harder proof with a Pythagorean step some fifty on a grown
// pool. The engine's own bound is for one call and far longer than a
// teacher waits.
inline constexpr int kAttemptsPerQuestion = 1000;
// The room kept between the prompt and the answer key, in twips.
inline constexpr int kPromptMargin = 360;
// Blanks appended to a prompt at most: the widest proof table needs a few
// hundred.
inline constexpr int kMaxPadding = 2000;

using RuleLoader = void (MTrigIdentityEngine::*)();
// Whether the proof suits the question, beyond its length.
using ProofTest = std::function<bool(const MTrigIdentityEngine&, const MIdentityProof&)>;

// The engine for the next question: made on first use, loaded with the
// rule set and given its first batch of expressions; otherwise its pool
// grown by a batch while it offers fewer than kPoolPairTarget identities,
// and pruned when it has just reached them.
MTrigIdentityEngine& engineForQuestion(std::unique_ptr<MTrigIdentityEngine>& engine, RuleLoader loadRules);

// A proof of minSteps to maxSteps forms that passes `accepts` (none: any),
// its table built; false, with `proof` empty, when the engine gave up or
// `attempts` attempts went by without one.
bool drawProof(MTrigIdentityEngine& engine, int minSteps, int maxSteps, const ProofTest& accepts,
               MIdentityProof& proof, int attempts = kAttemptsPerQuestion);

// The question of a proof: the identity first form = last form as the
// prompt, padded with blanks to the answer's width and kPromptMargin more,
// and a copy of the proof table as the answer.
void fillProofQuestion(const MIdentityProof& proof, MMathList& prompt, MMathList& answer);

} // namespace fundamentalproofs
