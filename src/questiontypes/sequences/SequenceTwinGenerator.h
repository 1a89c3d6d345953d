#pragma once

#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <array>
#include <memory>

// What the arithmetic and geometric sequence types do alike around a
// question: the bounded builds and the question itself, from the problem
// the type draws (Derived::buildProblem), its texts (setQuestionTexts) and
// its wrong choices (addWrongChoices). The answer takes a line for each
// part asked (m_nParts, which buildProblem sets), and the recursive formula
// one more; multiple choice takes kMultipleChoiceSpacing. The spacing is
// written to the set only when the panel holds the set's options.
template <class Derived, class Panel>
class SequenceTwinGenerator : public MDeclaredOptionsGenerator<Derived, Panel>
{
public:
    // Null when every bounded build gave up.
    std::unique_ptr<MExpQuestion> generateQuestion() override
    {
        return sequencegenerators::firstBuilt(Derived::kMaxBuildAttempts, [this] { return buildQuestion(); });
    }

protected:
    SequenceTwinGenerator() = default;

    // The parts the working problem asks for.
    int m_nParts = 0;

private:
    std::unique_ptr<MExpQuestion> buildQuestion()
    {
        Derived& set = static_cast<Derived&>(*this);
        const typename Panel::Values& o = *this->m_options;
        MMathList prompt;
        MMathList answer;
        std::array<int, 6> signature{};
        if (!set.buildProblem(prompt, answer, signature))
            return nullptr;

        std::unique_ptr<MExpQuestion> question =
            sequencegenerators::newQuestion(o.m_bMultipleChoice, this->answersRevealed());
        question->setSignature(Derived::kTypeCode, signature[0], signature[1], 0, 0, 0, 0);
        set.setQuestionTexts(*question);
        question->setPrompt(prompt);
        question->setChoice(0, answer, true);
        if (!set.addWrongChoices(*question))
            return nullptr;

        // The recursive formula takes two lines.
        const int lines = m_nParts + (o.m_bRecursive ? 1 : 0);
        const int spacing = o.m_bMultipleChoice ? Derived::kMultipleChoiceSpacing : lines * Derived::kSpacingPerLine;
        if (sequencegenerators::panelHoldsSetOptions(*this, *this->m_options))
            this->setSpaceAfter(spacing);
        question->setSpaceAfter(spacing);
        question->scrambleChoices(true);
        return question;
    }
};
