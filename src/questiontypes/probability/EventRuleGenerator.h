#pragma once

#include "core/CString.h"
#include "math/expression/MExpression.h"
#include "model/MDeferredChoicesGenerator.h"
#include "model/MExpQuestion.h"
#include "questiontypes/ClampedOptionsGenerator.h"
#include "questiontypes/probability/EventRuleQuestions.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace eventquestions {

// The two relations a deciding question tells apart, as the problems code
// them, with their words: a relation other than `named` is `other`.
struct Decision
{
    int named;
    const char* namedWord;
    int other;
    const char* otherWord;
};

// The set's directions and description for one complexity.
struct ComplexityTexts
{
    const char* directions;
    const char* description;
};

} // namespace eventquestions

// The generator of the two types about two events (independence, mutual
// exclusion), over their declared fields: the record, push, pull and the
// answer format follow the panel's table (record: the base record, int32
// schema 1, the eight ints in the table's order). This base adds how a
// taken record is put into the panel's ranges, the answers, the texts of
// the complexity and the question around Derived's problems.
//
// Derived gives buildProblem(problem, withSignature), kTypeCode, kDecision
// and kComplexityTexts.
template <class Derived, class Panel>
class EventRuleGenerator : public ClampedOptionsGenerator<Derived, Panel, MDeferredChoicesGenerator>
{
    using Declared = ClampedOptionsGenerator<Derived, Panel, MDeferredChoicesGenerator>;

public:
    using Values = typename Panel::Values;
    using OptionInts = typename Declared::OptionInts;

    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kOptionCount = Values::kOptionCount;
    static_assert(kOptionCount == eventquestions::kOptionCount);

    // A loaded or pulled record is never refused: every int is put into
    // the range the panel offers instead, a flag set by any value but 0.
    static OptionInts clampedOptions(const OptionInts& values) { return eventquestions::clampedOptions(values); }

    // The answer of a problem of `relation`: its word when deciding, else
    // the value.
    MMathList makeAnswer(int relation, const MExpression& value) const
    {
        const Values& o = this->m_options.live();
        const eventquestions::Decision& decision = Derived::kDecision;
        return eventquestions::answerList(eventquestions::complexityOf(o.m_nComplexity) == eventquestions::kDecide,
                                          relation == decision.named ? decision.namedWord : decision.otherWord,
                                          value, o.m_bDecimals != 0);
    }

    std::unique_ptr<MExpQuestion> generateQuestion() override
    {
        this->clearCandidates();
        const Values& o = this->m_options.live();
        const eventquestions::Assembly parts{Derived::kTypeCode, o.m_bMultipleChoice != 0, this->answersRevealed(),
                                             eventquestions::complexityOf(o.m_nComplexity) == eventquestions::kDecide,
                                             this->spaceTrailing()};
        std::unique_ptr<MExpQuestion> question = sequencegenerators::firstBuilt(eventquestions::kMaxBuildAttempts, [&] {
            return eventquestions::assembleQuestion(
                parts,
                [this](eventquestions::Problem& p, bool withSignature) {
                    return derived().buildProblem(p, withSignature);
                },
                [this](int relation) {
                    const eventquestions::Decision& decision = Derived::kDecision;
                    return makeAnswer(relation == decision.named ? decision.other : decision.named, MExpression(0));
                });
        });
        if (question)
            setComplexityTexts();
        return question;
    }

protected:
    EventRuleGenerator()
    {
        this->setSpaceAfter(eventquestions::kSpaceAfter);
        this->pushOptions();
    }

private:
    Derived& derived() { return static_cast<Derived&>(*this); }

    void setComplexityTexts()
    {
        const eventquestions::ComplexityTexts& texts =
            Derived::kComplexityTexts[std::size_t(eventquestions::complexityOf(this->m_options->m_nComplexity))];
        this->setStandardDirections(CString(texts.directions));
        this->setDescription(CString(texts.description));
    }
};
