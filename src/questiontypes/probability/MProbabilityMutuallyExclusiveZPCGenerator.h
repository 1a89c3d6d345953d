#pragma once

#include "model/MDeferredChoicesGenerator.h"
#include "model/MQueryOptionsRecord.h"
#include "questiontypes/probability/EventRuleQuestions.h"
#include "questiontypes/probability/MProbabilityMutuallyExclusiveZPCOptions.h"

#include <array>
#include <cstdint>
#include <memory>

class MEventProbabilities;

// Mutually exclusive events: a row of probabilities of two events A and B,
// and either the question whether they are mutually exclusive or one
// missing probability, found by the rules of mutually exclusive events the
// panel allows (P(A or B) = P(A) + P(B), P(A and B) = 0, P(A|B) = 0) or,
// for events that are not, by P(A or B) = P(A) + P(B) - P(A and B); with
// complements as the panel allows.
class MProbabilityMutuallyExclusiveZPCGenerator : public MDeferredChoicesGenerator
{
    DECLARE_RUNTIME_CLASS(MProbabilityMutuallyExclusiveZPCGenerator)

public:
    using Values = MProbabilityMutuallyExclusiveZPCOptionValues;

    static constexpr int kTypeCode = 570;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kOptionCount = Values::kOptionCount;
    // Problem kinds: 1 to 3 decide, 4 to 8 find for mutually exclusive
    // events, 9 to 11 for events that are not.
    static constexpr int kKindCount = 11;

    MProbabilityMutuallyExclusiveZPCGenerator();
    ~MProbabilityMutuallyExclusiveZPCGenerator() override;

    // Base record, then int32 schema 1 and the eight option ints in the
    // order of Values. Loading refuses a newer schema and puts every int
    // into the range the panel offers.
    void serialize(CArchive& ar) override;
    bool setAnswerFormat(int format) override;
    std::unique_ptr<MExpQuestion> generateQuestion() override;
    bool pushOptions() override;
    bool pullOptions() override;

    MProbabilityMutuallyExclusiveZPCOptions* options()
    {
        return static_cast<MProbabilityMutuallyExclusiveZPCOptions*>(optionsPanel());
    }
    Values& liveOptions() { return *m_options; }

    std::array<int, kOptionCount> optionValues() const;
    bool setOptionValues(const std::array<int, kOptionCount>& values);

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
    MMathList makeAnswer(int relation, const MExpression& value) const;

protected:
    MQueryOptions* createOptionsPanel() override;

private:
    void setComplexityTexts();

    MQueryOptionsRecord<MProbabilityMutuallyExclusiveZPCOptions> m_options{*this};
    Values m_saved;
};
