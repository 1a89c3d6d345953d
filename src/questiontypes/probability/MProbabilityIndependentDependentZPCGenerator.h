#pragma once

#include "model/MDeferredChoicesGenerator.h"
#include "model/MQueryOptionsRecord.h"
#include "questiontypes/probability/EventRuleQuestions.h"
#include "questiontypes/probability/MProbabilityIndependentDependentZPCOptions.h"

#include <array>
#include <cstdint>
#include <memory>

class MEventProbabilities;

// Independent and dependent events: a row of probabilities of two events A
// and B, and either the question whether they are independent or one
// missing probability, found by the multiplication or the conditional rule
// (independent events) or by P(A and B) = P(A)·P(B|A) = P(B)·P(A|B)
// (dependent events), with complements and unions as the panel allows.
class MProbabilityIndependentDependentZPCGenerator : public MDeferredChoicesGenerator
{
    DECLARE_RUNTIME_CLASS(MProbabilityIndependentDependentZPCGenerator)

public:
    using Values = MProbabilityIndependentDependentZPCOptionValues;

    static constexpr int kTypeCode = 568;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kOptionCount = Values::kOptionCount;
    // Problem forms: 1 and 2 decide, 3 to 9 find for independent events,
    // 10 to 15 for dependent ones.
    static constexpr int kFormCount = 15;

    MProbabilityIndependentDependentZPCGenerator();
    ~MProbabilityIndependentDependentZPCGenerator() override;

    // Base record, then int32 schema 1 and the eight option ints in the
    // order of Values. Loading refuses a newer schema and puts every int
    // into the range the panel offers.
    void serialize(CArchive& ar) override;
    bool setAnswerFormat(int format) override;
    std::unique_ptr<MExpQuestion> generateQuestion() override;
    bool pushOptions() override;
    bool pullOptions() override;

    MProbabilityIndependentDependentZPCOptions* options()
    {
        return static_cast<MProbabilityIndependentDependentZPCOptions*>(optionsPanel());
    }
    Values& liveOptions() { return *m_options; }

    std::array<int, kOptionCount> optionValues() const;
    bool setOptionValues(const std::array<int, kOptionCount>& values);

    // One problem of the live options: a form drawn from the complexity
    // and the rules, its lines and its answer. False when the draw of the
    // probabilities gave up.
    bool buildProblem(eventquestions::Problem& problem, bool withSignature);
    // The form a problem of the live options takes (draws the rule).
    int drawForm();
    // The lines of a form into the prompt; the asked value.
    MExpression appendFormLines(int form, const MEventProbabilities& events, MMathList& prompt);
    MMathList makeAnswer(int dependent, const MExpression& value) const;

protected:
    MQueryOptions* createOptionsPanel() override;

private:
    void setComplexityTexts();

    MQueryOptionsRecord<MProbabilityIndependentDependentZPCOptions> m_options{*this};
    Values m_saved;
};
