#pragma once

#include "questiontypes/probability/EventRuleGenerator.h"
#include "questiontypes/probability/MEventProbabilities.h"
#include "questiontypes/probability/MProbabilityMutuallyExclusiveZPCOptions.h"

#include <array>
#include <memory>

// Mutually exclusive events: a row of probabilities of two events A and B,
// and either the question whether they are mutually exclusive or one
// missing probability, found by the rules of mutually exclusive events the
// panel allows (P(A or B) = P(A) + P(B), P(A and B) = 0, P(A|B) = 0) or,
// for events that are not, by P(A or B) = P(A) + P(B) - P(A and B); with
// complements as the panel allows.
class MProbabilityMutuallyExclusiveZPCGenerator
    : public EventRuleGenerator<MProbabilityMutuallyExclusiveZPCGenerator, MProbabilityMutuallyExclusiveZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MProbabilityMutuallyExclusiveZPCGenerator)

public:
    static constexpr int kTypeCode = 570;
    // Problem kinds: 1 to 3 decide, 4 to 8 find for mutually exclusive
    // events, 9 to 11 for events that are not.
    static constexpr int kKindCount = 11;

    MProbabilityMutuallyExclusiveZPCGenerator();
    ~MProbabilityMutuallyExclusiveZPCGenerator() override;

    // One problem of the live options: a kind drawn from the complexity
    // and the rules, its lines and its answer. A problem of kind 7 or 8
    // built without a signature (a wrong answer) answers P(A), since their
    // own answer is always 0. False when the draw of the probabilities
    // gave up.
    bool buildProblem(eventquestions::Problem& problem, bool withSignature);
    // The kind a problem of the live options takes (draws the rule).
    int drawKind();
    // The lines of a kind into the prompt; the asked value.
    MExpression appendKindLines(int kind, const MEventProbabilities& events, MMathList& prompt);

    static constexpr eventquestions::Decision kDecision{MEventProbabilities::MutuallyExclusive, "Mutually exclusive",
                                                       MEventProbabilities::IndependentOrDependent,
                                                       "Not mutually exclusive"};
    static const std::array<eventquestions::ComplexityTexts, eventquestions::kComplexityCount> kComplexityTexts;
};
