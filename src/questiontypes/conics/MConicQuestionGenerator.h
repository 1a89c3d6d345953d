#pragma once

#include "core/CArchive.h"
#include "graphs/conics/MConicSection.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/SetDescriptions.h"
#include "questiontypes/conics/ConicQuestionSupport.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

// What every conic question type does alike with its options and its
// builds. The options are declared once, in the panel's table of fields
// (MDeclaredOptionsGenerator: the record after the base record is the
// schema, then the fields in their saved order, multiple choice first);
// a question is made from the first of a bounded number of builds.
//
// The type (Derived) gives, as public static members: kOptionsSchema,
// kMaxBuilds and, where a file's value is read as the nearest usable one,
// repairedOptions (applied before the range check, to a loaded and to a
// pulled record alike). It builds one question in buildQuestion, nullptr
// giving that build up.
template <class Derived, class Panel>
class MConicQuestionGenerator : public MDeclaredOptionsGenerator<Derived, Panel>
{
    using Declared = MDeclaredOptionsGenerator<Derived, Panel>;

public:
    using typename Declared::OptionValues;
    static constexpr int kOptionCount = Declared::kOptionCount;
    using OptionArray = typename Declared::OptionInts;

    std::unique_ptr<MExpQuestion> generateQuestion() override
    {
        return sequencegenerators::firstBuilt(Derived::kMaxBuilds, [this] { return buildQuestion(); });
    }

    // False, keeping the set's options, when the repaired values are out of
    // range.
    bool setOptionValues(const OptionArray& values)
    {
        return Declared::setOptionValues(Derived::repairedOptions(values));
    }
    static bool optionsAreValid(const OptionArray& values) { return fieldsInRange(Derived::repairedOptions(values)); }
    // Every value within its field's range, as the table gives it.
    static bool fieldsInRange(const OptionArray& values)
    {
        return optionfields::inRange(OptionValues::kFields, values);
    }
    // Values as a file holds them are used as they are, unless the type
    // hides this with its own repair.
    static OptionArray repairedOptions(const OptionArray& values) { return values; }

protected:
    MConicQuestionGenerator() = default;

    // One attempt at a question; nullptr gives this attempt up.
    virtual std::unique_ptr<MExpQuestion> buildQuestion() = 0;

    // Whether the live options (the panel's while it is shown) are in
    // range: a build refuses to read options it could index out of bounds.
    bool liveOptionsAreValid() const
    {
        return fieldsInRange(optionfields::read(static_cast<const OptionValues&>(*m_options), OptionValues::kFields));
    }

    // A wrong choice that cannot be had gives the question up, or counts
    // as one more refused try.
    enum class FailedChoice { GivesUp, CountsAsTry };

    // An equation question after its prompt and answer: in the set's
    // format, signed with the conic's hash, the kind drawn and `extra`, with
    // the type's texts (`setTexts`), the answer first and wrong choices from
    // `wrongChoice` until there are Derived::kChoiceCount, refusing at most
    // Derived::kMaxChoiceTries; spaced by Derived::kSpacing. Null when the
    // answer or the choices cannot be had.
    template <class SetTexts, class WrongChoice>
    std::unique_ptr<MExpQuestion> equationQuestion(const MConicSection& conic, int kindDrawn, int extra,
                                                   const MMathList& prompt, const MMathList& answer,
                                                   SetTexts setTexts, WrongChoice wrongChoice, FailedChoice failed)
    {
        int h1 = 0;
        int h2 = 0;
        int h3 = 0;
        conic.hashCoefficients(h1, h2, h3);
        std::unique_ptr<MExpQuestion> question =
            sequencegenerators::newQuestion(m_options->multipleChoice, this->answersRevealed());
        question->setSignature(Derived::kTypeCode, h1, h2, h3, kindDrawn, extra, 0);
        setTexts(*question);
        question->setPrompt(prompt);
        if (!question->setChoice(0, answer, true))
            return nullptr;
        int next = 1;
        for (int tries = 0; next < Derived::kChoiceCount; ++tries) {
            if (tries >= Derived::kMaxChoiceTries)
                return nullptr;
            MMathList choice;
            const bool made = wrongChoice(choice);
            if (!made && failed == FailedChoice::GivesUp)
                return nullptr;
            if (made && question->setChoice(next, choice, false))
                ++next;
        }
        return spacedAndScrambled(std::move(question), Derived::kSpacing);
    }

    // A property question signed with the conic's `hash`, with the type's
    // texts, filled by conicquestions::fillPropertiesQuestion and spaced by
    // `spacing`. Null when the answer or the choices cannot be had.
    template <class SetTexts>
    std::unique_ptr<MExpQuestion> propertiesQuestion(const std::array<int, 3>& hash, const MMathList& prompt,
                                                     const MMathList& answer, SetTexts setTexts,
                                                     std::unique_ptr<MGeometryGraph>& workGraph,
                                                     std::unique_ptr<MGeometryGraph>& answerGraph,
                                                     const conicquestions::PropertiesChoices& choices, int spacing)
    {
        std::unique_ptr<MExpQuestion> question =
            sequencegenerators::newQuestion(m_options->multipleChoice, this->answersRevealed());
        question->setSignature(Derived::kTypeCode, hash[0], hash[1], hash[2], 0, 0, 0);
        setTexts(*question);
        if (!conicquestions::fillPropertiesQuestion(*question, workGraph, answerGraph, prompt, answer, choices))
            return nullptr;
        return spacedAndScrambled(std::move(question), spacing);
    }

    // The texts of a property question (conicquestions::propertiesTexts)
    // on the question and the set.
    void setPropertiesTexts(MExpQuestion& question, const conicquestions::PropertiesTexts& texts)
    {
        question.setQuestionText(CString(texts.text));
        this->setStandardDirections(CString(texts.directions));
        this->setDescription(CString(setdescriptions::fitted(texts.description)));
    }

    // The question spaced by `spacing`, and the set too while the panel holds
    // the set's own options (a sample made under other options leaves the
    // set alone), with its choices scrambled.
    std::unique_ptr<MExpQuestion> spacedAndScrambled(std::unique_ptr<MExpQuestion> question, int spacing)
    {
        if (sequencegenerators::panelHoldsSetOptions(*this, *m_options))
            this->setSpaceAfter(spacing);
        question->setSpaceAfter(spacing);
        question->scrambleChoices(true);
        return question;
    }

    using Declared::m_options;
};
