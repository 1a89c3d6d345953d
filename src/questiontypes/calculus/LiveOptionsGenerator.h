#pragma once

#include "model/MDeferredChoicesGenerator.h"
#include "model/MExpQuestion.h"
#include "model/MQueryOptionsRecord.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <memory>

// The base of the calculus and limit family bases: the options live twice,
// as the set's saved fields and as its live options (MQueryOptionsRecord:
// the panel's fields once it has its panel), which the builders read, so
// that samples follow the controls. It holds the answer format (the
// record's first int is the multiple-choice flag), push and pull, the range
// check through Derived::optionsAreValid and the bounded builds; saving and
// loading are the family's.
template <class Derived, class Panel>
class LiveOptionsGenerator : public MDeferredChoicesGenerator
{
public:
    using Values = typename Panel::Values;

    static constexpr int kMultipleChoiceSpacing = 400;
    // Whole questions tried per generateQuestion: one gives up when its
    // bounded draws find nothing that suits.
    static constexpr int kMaxBuildAttempts = 20;

    bool setAnswerFormat(int format) override
    {
        if (format != MQuestion::kMultipleChoice && format != MQuestion::kFreeResponse)
            return false;
        MGenerator::setAnswerFormat(format);
        multipleChoiceOf(m_saved) = format == MQuestion::kMultipleChoice ? 1 : 0;
        spaceForTakenOptions();
        pushOptions();
        return true;
    }

    std::unique_ptr<MExpQuestion> generateQuestion() override
    {
        return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
    }

    bool pushOptions() override
    {
        *m_options = m_saved;
        return true;
    }

    bool pullOptions() override
    {
        if (!setOptionValues(*m_options))
            return false;
        // Options the set takes are what its questions are then built with.
        spaceForTakenOptions();
        return true;
    }

    Panel* options() { return static_cast<Panel*>(optionsPanel()); }
    const Values& savedOptions() const { return m_saved; }
    const Values& liveOptions() const { return *m_options; }

    // False, changing nothing, when an int is out of its range.
    bool setOptionValues(const Values& values)
    {
        if (!Derived::optionsAreValid(values))
            return false;
        m_saved = values;
        repairRecord(m_saved);
        return true;
    }

protected:
    LiveOptionsGenerator() = default;
    MQueryOptions* createOptionsPanel() override { return m_options.makePanel(); }
    virtual std::unique_ptr<MExpQuestion> buildQuestion() = 0;
    // Mends a record that passed the range check as the panel would.
    virtual void repairRecord(Values& /*values*/) const {}
    // The set's spacing once options are taken: multiple choice's, else
    // each question keeps its own.
    virtual void spaceForTakenOptions()
    {
        if (multipleChoiceOf(m_saved))
            setSpaceAfter(kMultipleChoiceSpacing);
    }

    // The field the answer-format buttons show.
    static int& multipleChoiceOf(Values& values)
    {
        return values.*optionfields::memberShownBy(Values::kFields, "freeResponse");
    }

    MQueryOptionsRecord<Panel> m_options{*this};
    Values m_saved;
};
