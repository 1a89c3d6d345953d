#pragma once

#include "core/CString.h"
#include "math/expression/MExpression.h"

#include <array>
#include <initializer_list>

// The word problems whose outcomes are counted with permutations and
// combinations: one correct ordered or unordered selection, items of a type
// among some drawn without replacement, and repeated trials with a success
// chance of one half or another. Each builder draws one of its scenarios
// and its numbers, writes the prompt and gives the exact probability with
// six ints that tell the problem apart from another.
//
// Every range drawn from is non-empty and every count fits an int (the
// largest is C(52, 5)), so no builder can fail. All draws come from the
// calling thread's generator.
namespace countingprobability {

// The family codes of the second signature int. Fair and other trials
// share one code, so a fair and an other trial of the same scenario number,
// variant and numbers count as repeats.
enum Family : int { Permutation = 0, Combination = 1, Selection = 2, Trials = 3 };

// "exactly", "at least" or "at most" k, for the variants 0, 1 and 2.
enum Variant : int { Exactly = 0, AtLeast = 1, AtMost = 2 };
constexpr int kVariantCount = 3;
const char* qualifier(int variant);

struct Problem
{
    CString text;
    MExpression probability;
    // Scenario number, family code, then what the family adds.
    std::array<int, 6> signature{};
};

// The scenario counts of the families, for the tests that reach them all.
constexpr int kPermutationScenarios = 10;
constexpr int kCombinationScenarios = 14;
constexpr int kSelectionScenarios = 11;
constexpr int kFairTrialScenarios = 5;
constexpr int kOtherTrialScenarios = 13;

// One correct ordered selection of m out of n: 1 / P(n, m), as built.
// Signature: scenario, 0, n, m.
Problem buildPermutationProblem();
// One correct unordered selection of m out of T: 1 / C(T, m), as built.
// Signature: scenario, 1, T, m.
Problem buildCombinationProblem();
// k (exactly, at least, at most) of the u items of a type among J drawn
// without replacement from K: hypergeometric terms over C(K, J),
// simplified. Signature: scenario, 2, variant, K, J, k + u.
Problem buildSelectionProblem(int variant);
// k successes in n trials of even chance: binomial terms over 2^n,
// simplified. Signature: scenario, 3, variant, n, k.
Problem buildFairTrialProblem(int variant);
// k successes in n trials of the scenario's chance q: binomial terms
// C(n, i) q^i (1 - q)^(n - i), simplified. Signature as fair trials.
Problem buildBinomialProblem(int variant);

// The text of a template with its arguments in order: each "%s" and "%li"
// takes the next argument, "%%" is a percent sign. A template asking for
// more arguments than given leaves the rest out.
CString fillTemplate(const char* pattern, std::initializer_list<CString> arguments);

// The problem kinds of the panel's "Find probability of" group.
enum Complexity : int {
    OneSelection = 0,
    FairExactly = 1,
    FairAtLeastOrMost = 2,
    SelectionExactly = 3,
    SelectionAtLeastOrMost = 4,
    OtherExactly = 5,
    OtherAtLeastOrMost = 6,
    AnyKind = 7,
};
constexpr int kComplexityCount = 8;

// A problem of a resolved kind (0 to 6); a kind with at least/at most
// draws which of the two.
Problem buildProblem(int complexity);
// A random probability of the same kind of problem as the kind (0 to 6),
// simplified: a wrong answer that reads like the right one.
MExpression makeWrongAnswer(int complexity);

} // namespace countingprobability
