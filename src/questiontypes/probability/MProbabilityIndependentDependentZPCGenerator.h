#pragma once

#include "questiontypes/probability/EventRuleGenerator.h"
#include "questiontypes/probability/MEventProbabilities.h"
#include "questiontypes/probability/MProbabilityIndependentDependentZPCOptions.h"

#include <array>
#include <memory>

// Independent and dependent events: a row of probabilities of two events A
// and B, and either the question whether they are independent or one
// missing probability, found by the multiplication or the conditional rule
// (independent events) or by P(A and B) = P(A)·P(B|A) = P(B)·P(A|B)
// (dependent events), with complements and unions as the panel allows.
class MProbabilityIndependentDependentZPCGenerator
    : public EventRuleGenerator<MProbabilityIndependentDependentZPCGenerator,
                                MProbabilityIndependentDependentZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MProbabilityIndependentDependentZPCGenerator)

public:
    static constexpr int kTypeCode = 568;
    // Problem forms: 1 and 2 decide, 3 to 9 find for independent events,
    // 10 to 15 for dependent ones.
    static constexpr int kFormCount = 15;

    MProbabilityIndependentDependentZPCGenerator();
    ~MProbabilityIndependentDependentZPCGenerator() override;

    // One problem of the live options: a form drawn from the complexity
    // and the rules, its lines and its answer. False when the draw of the
    // probabilities gave up.
    bool buildProblem(eventquestions::Problem& problem, bool withSignature);
    // The form a problem of the live options takes (draws the rule).
    int drawForm();
    // The lines of a form into the prompt; the asked value.
    MExpression appendFormLines(int form, const MEventProbabilities& events, MMathList& prompt);

    static constexpr eventquestions::Decision kDecision{MEventProbabilities::Dependent, "Dependent",
                                                       MEventProbabilities::Independent, "Independent"};
    static const std::array<eventquestions::ComplexityTexts, eventquestions::kComplexityCount> kComplexityTexts;
};
