#pragma once

#include "core/CArchive.h"
#include "core/MException.h"
#include "model/MDeferredChoicesGenerator.h"
#include "model/MExpQuestion.h"
#include "model/MQueryOptionsRecord.h"
#include "questiontypes/calculus/CalculusOptionInts.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace calculusrecords {

// The multiple-choice flag, the record's first int.
template <class Values>
int& multipleChoiceOf(Values& values)
{
    return *recordInts(values)[0];
}

} // namespace calculusrecords

// The family base of those types: the options live twice, as the set's
// saved fields and as its live options (MQueryOptionsRecord: the panel's
// fields once it has its panel), which the builders read, so that samples
// follow the controls. The record is the base record, an int32 schema
// (Derived::kOptionsSchema; a newer one is refused) and the ints, the
// multiple-choice flag first; a record out of Derived::optionsAreValid is
// refused on load. Multiple choice gives the set 400 twips after each
// question when options are taken. A type supplies its builder and, where
// a loaded record is mended as the panel would mend it, repairOptions.
template <class Derived, class Panel>
class CalculusRecordGenerator : public MDeferredChoicesGenerator
{
public:
    using Values = typename Panel::Values;

    static constexpr int kMultipleChoiceSpacing = 400;
    // Whole questions tried per generateQuestion: one gives up when its
    // bounded draws find nothing that suits.
    static constexpr int kMaxBuildAttempts = 20;

    void serialize(CArchive& ar) override
    {
        MGenerator::serialize(ar);
        if (ar.isStoring()) {
            ar.writeInt(Derived::kOptionsSchema);
            for (const int* value : calculusrecords::recordInts(std::as_const(m_saved)))
                ar.writeInt(*value);
            return;
        }
        const int32_t schema = ar.readInt();
        if (schema > Derived::kOptionsSchema)
            throwFutureVersion();
        Values loaded;
        for (int* value : calculusrecords::recordInts(loaded))
            *value = ar.readInt();
        if (!setOptionValues(loaded))
            throw MArchiveValueOutOfRange();
        pushOptions();
    }

    bool setAnswerFormat(int format) override
    {
        if (format != MQuestion::kMultipleChoice && format != MQuestion::kFreeResponse)
            return false;
        MGenerator::setAnswerFormat(format);
        calculusrecords::multipleChoiceOf(m_saved) = format == MQuestion::kMultipleChoice ? 1 : 0;
        if (calculusrecords::multipleChoiceOf(m_saved))
            setSpaceAfter(kMultipleChoiceSpacing);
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
        // Options the set takes are what its questions are then built with;
        // a run gives every question the set's spacing.
        if (calculusrecords::multipleChoiceOf(m_saved))
            setSpaceAfter(kMultipleChoiceSpacing);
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
        repairOptions(m_saved);
        return true;
    }

protected:
    CalculusRecordGenerator() = default;
    MQueryOptions* createOptionsPanel() override { return m_options.makePanel(); }
    virtual std::unique_ptr<MExpQuestion> buildQuestion() = 0;
    virtual void repairOptions(Values& /*values*/) const {}

    MQueryOptionsRecord<Panel> m_options{*this};
    Values m_saved;
};
