#pragma once

#include "questiontypes/trigidentities/MTrigIdentityEngine.h"

#include <initializer_list>
#include <memory>

class MMathList;

// How a question set drives its identity engine for proof questions: the
// engine made on the first proof with its rules and a first batch of
// expressions, the pool grown by one batch a question until it offers
// enough identities and pruned once then, and a proof drawn within a step
// range that uses one of some rule categories. Every call is bounded; a
// proof that cannot be had is reported, never waited for.
namespace identityproofs {

// Identities the pool should offer before it stops growing question by
// question.
inline constexpr int kWantedPairs = 2000;
// Proofs drawn for one question until one uses a wanted category.
inline constexpr int kMaxCategoryDraws = 40;
// Room kept beside a proof's prompt, in twips.
inline constexpr int kPromptMargin = 360;
// Space items a prompt is padded with at most.
inline constexpr int kMaxPaddingItems = 2000;

using RuleLoader = void (MTrigIdentityEngine::*)();

// Makes the engine with the rules and a first batch on first use; on later
// questions grows the pool by one batch while it offers fewer than
// kWantedPairs identities, pruning the singletons once it reaches them.
MTrigIdentityEngine& preparedEngine(std::unique_ptr<MTrigIdentityEngine>& engine, RuleLoader load);

// A proof of minSteps to maxSteps forms, its table built, that uses a rule
// of one of the categories (any proof when the list is empty). False, with
// the proof empty, when the engine reports failure or kMaxCategoryDraws
// proofs used none of them.
bool drawProof(MTrigIdentityEngine& engine, int minSteps, int maxSteps, std::initializer_list<int> categories,
               MIdentityProof& proof);

// Appends " " items to the prompt until it is as wide as the answer and the
// margin (at most kMaxPaddingItems).
void padToWidth(MMathList& prompt, const MMathList& answer, int margin = kPromptMargin);

} // namespace identityproofs
