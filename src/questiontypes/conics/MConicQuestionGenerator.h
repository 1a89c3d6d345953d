#pragma once

#include "core/CArchive.h"
#include "graphs/conics/MConicSection.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "model/MGenerator.h"
#include "model/MQueryOptionsRecord.h"
#include "questiontypes/conics/ConicQuestionSupport.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

// What every conic question type does alike with its options and its
// builds: the set's saved option ints (multiple choice first), the live
// options its panel shows (see MQueryOptionsRecord), the record after the
// base record (schema, then the ints in their saved order), the two answer
// formats, and a question made from the first of a bounded number of builds.
//
// The type (Derived) gives, as public static members: kOptionsSchema,
// kMaxBuilds, kOptionMaximum (the largest value of each int; the smallest is
// 0) and, where a file's value is read as the nearest usable one,
// repairedOptions (applied before the range check). It builds one question
// in buildQuestion, nullptr giving that build up.
template <class Derived, class Panel>
class MConicQuestionGenerator : public MGenerator
{
public:
    using OptionValues = typename Panel::Values;
    static constexpr int kOptionCount = OptionValues::kOptionCount;
    using OptionArray = std::array<int, kOptionCount>;

    void serialize(CArchive& ar) override
    {
        MGenerator::serialize(ar);
        sequencegenerators::serializeOptions(derived(), ar);
    }
    bool setAnswerFormat(int format) override
    {
        return sequencegenerators::setAnswerFormat(derived(), format, m_setOptions[kMultipleChoiceSlot]);
    }
    std::unique_ptr<MExpQuestion> generateQuestion() override
    {
        return sequencegenerators::firstBuilt(Derived::kMaxBuilds, [this] { return buildQuestion(); });
    }
    bool pushOptions() override { return sequencegenerators::pushOptions(*m_options, m_setOptions); }
    bool pullOptions() override { return sequencegenerators::pullOptions(derived(), *m_options); }

    Panel* options() { return static_cast<Panel*>(optionsPanel()); }

    // The set's saved ints, in their saved order.
    OptionArray optionValues() const { return m_setOptions; }
    // False, keeping the set's options, when the repaired values are out of
    // range.
    bool setOptionValues(const OptionArray& values)
    {
        const OptionArray repaired = Derived::repairedOptions(values);
        if (!Derived::optionsAreValid(repaired))
            return false;
        m_setOptions = repaired;
        return true;
    }
    static bool optionsAreValid(const OptionArray& values)
    {
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (values[i] < 0 || values[i] > Derived::kOptionMaximum[i])
                return false;
        }
        return true;
    }
    // Values as a file holds them are used as they are, unless the type
    // hides this with its own repair.
    static OptionArray repairedOptions(const OptionArray& values) { return values; }

protected:
    MConicQuestionGenerator() { m_setOptions = sequencegenerators::readOptions(OptionValues().optionMembers()); }

    MQueryOptions* createOptionsPanel() override { return m_options.makePanel(); }

    // One attempt at a question; nullptr gives this attempt up.
    virtual std::unique_ptr<MExpQuestion> buildQuestion() = 0;

    // Whether the live options (the panel's while it is shown) are in
    // range: a build refuses to read options it could index out of bounds.
    bool liveOptionsAreValid() const
    {
        OptionValues copy = *m_options;
        return Derived::optionsAreValid(sequencegenerators::readOptions(copy.optionMembers()));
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
            sequencegenerators::newQuestion(m_options->multipleChoice, answersRevealed());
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
            sequencegenerators::newQuestion(m_options->multipleChoice, answersRevealed());
        question->setSignature(Derived::kTypeCode, hash[0], hash[1], hash[2], 0, 0, 0);
        setTexts(*question);
        if (!conicquestions::fillPropertiesQuestion(*question, workGraph, answerGraph, prompt, answer, choices))
            return nullptr;
        return spacedAndScrambled(std::move(question), spacing);
    }

    // The question spaced by `spacing`, and the set too while the panel holds
    // the set's own options (a sample made under other options leaves the
    // set alone), with its choices scrambled.
    std::unique_ptr<MExpQuestion> spacedAndScrambled(std::unique_ptr<MExpQuestion> question, int spacing)
    {
        if (sequencegenerators::panelHoldsSetOptions(*this, *m_options))
            setSpaceAfter(spacing);
        question->setSpaceAfter(spacing);
        question->scrambleChoices(true);
        return question;
    }

    MQueryOptionsRecord<Panel> m_options{*this};

private:
    static constexpr std::size_t kMultipleChoiceSlot = 0;

    Derived& derived() { return static_cast<Derived&>(*this); }

    OptionArray m_setOptions{};
};
