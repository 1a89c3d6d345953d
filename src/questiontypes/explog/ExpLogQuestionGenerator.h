#pragma once

#include "model/MExpQuestion.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <array>
#include <memory>

// What the exponential and logarithm types do alike around a question:
// the bounded builds, the spacing of a set and of its questions, and the
// frame of a question (its format, signature, texts and prompt; its
// choices scrambled once they are in). Derived supplies:
// - kTypeCode, kMultipleChoiceSpacing and kMaxBuildAttempts;
// - buildQuestion(): one build, null when it gives up;
// - setTexts(MExpQuestion&): the directions, description and lead-in;
// - for free response, either kFreeResponseSpacing (a spacing of the
//   type's own) or nothing (the set keeps its own spacing), or instead
//   static spacingFor(options) when the spacing follows other fields.
// A spacing of the type's own is written to the set when the panel holds
// the set's options; the set's own spacing is never written back, since
// writing it would reset the spacing of every question already made.
template <class Derived, class Panel>
class ExpLogQuestionGenerator : public MDeclaredOptionsGenerator<Derived, Panel>
{
public:
    using OptionValues = typename Panel::Values;

    // Null when every bounded build gave up.
    std::unique_ptr<MExpQuestion> generateQuestion() override
    {
        return sequencegenerators::firstBuilt(Derived::kMaxBuildAttempts, [this] { return derived().buildQuestion(); });
    }

    // The spacing after each question of the set's own options.
    int takenSpacing() const { return spacingOf(this->m_fields); }

protected:
    ExpLogQuestionGenerator() = default;

    static bool multipleChoiceOf(const OptionValues& options)
    {
        int OptionValues::*multipleChoice = optionfields::memberShownBy(OptionValues::kFields, "freeResponse");
        return options.*multipleChoice != 0;
    }

    // Whether questions of these options take a spacing of the type's own
    // rather than the set's.
    static bool spacingIsOwn(const OptionValues& options)
    {
        if constexpr (requires { Derived::spacingFor(options); } || requires { Derived::kFreeResponseSpacing; })
            return true;
        else
            return multipleChoiceOf(options);
    }

    int spacingOf(const OptionValues& options) const
    {
        if constexpr (requires { Derived::spacingFor(options); }) {
            return Derived::spacingFor(options);
        } else {
            if (multipleChoiceOf(options))
                return Derived::kMultipleChoiceSpacing;
            if constexpr (requires { Derived::kFreeResponseSpacing; })
                return Derived::kFreeResponseSpacing;
            else
                return this->spaceTrailing();
        }
    }

    // A question of the live answer format with the signature, the texts
    // and the prompt; the caller puts in the choices.
    std::unique_ptr<MExpQuestion> startedQuestion(const std::array<int, 6>& signature, const MMathList& prompt)
    {
        std::unique_ptr<MExpQuestion> question =
            sequencegenerators::newQuestion(multipleChoiceOf(*this->m_options), this->answersRevealed());
        question->setSignature(Derived::kTypeCode, signature[0], signature[1], signature[2], signature[3],
                               signature[4], signature[5]);
        derived().setTexts(*question);
        question->setPrompt(prompt);
        return question;
    }

    // The question with its spacing, its choices scrambled. Samples of
    // options not yet taken show their spacing without writing it.
    std::unique_ptr<MExpQuestion> finishedQuestion(std::unique_ptr<MExpQuestion> question)
    {
        const OptionValues& o = *this->m_options;
        const int spacing = spacingOf(o);
        if (spacingIsOwn(o) && sequencegenerators::panelHoldsSetOptions(*this, *this->m_options))
            this->setSpaceAfter(spacing);
        question->setSpaceAfter(spacing);
        question->scrambleChoices(true);
        return question;
    }

private:
    Derived& derived() { return static_cast<Derived&>(*this); }
};
