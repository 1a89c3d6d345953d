#pragma once

#include "core/CArchive.h"
#include "core/MException.h"
#include "model/MExpQuestion.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/calculus/LiveOptionsGenerator.h"
#include "questiontypes/limits/LimitQuestionSupport.h"

#include <cstdint>
#include <memory>

// What the limit types at a point share (direct evaluation, holes, kinks
// and jumps, vertical asymptotes), over the live-options base: the record,
// its range check, saving and loading, the spacing of the answer format
// and the texts.
//
// A record is the rows of the type's Values::kFields (every row an int32,
// the function-graph flag last) with the bound text after the first two
// (Values::texts()); the table gives the ranges a loaded record must lie
// in and the schema that brought the function-graph flag (an older record
// takes the blank-graph flag for it). The type gives its schema, kBoundRange
// for the bound text, and repairOptions where a loaded record is mended as
// the panel would mend it.
template <class Derived, class Panel, int32_t Schema>
class LimitGenerator : public LiveOptionsGenerator<Derived, Panel>
{
public:
    using Values = typename Panel::Values;
    using LiveOptionsGenerator<Derived, Panel>::kMultipleChoiceSpacing;

    static constexpr int32_t kOptionsSchema = Schema;
    static constexpr int kFreeResponseSpacing = 1300;

    void serialize(CArchive& ar) override
    {
        MGenerator::serialize(ar);
        if (ar.isStoring()) {
            ar.writeInt(kOptionsSchema);
            optionfields::save(ar, Values::kFields, Values::texts(), this->m_saved);
            return;
        }
        const int32_t schema = ar.readInt();
        if (schema > kOptionsSchema)
            throwFutureVersion();
        Values loaded;
        optionfields::assign(loaded, Values::kFields,
                             optionfields::load(ar, Values::kFields, Values::texts(), schema, loaded));
        if (schema < functionGraphSince())
            loaded.m_bFunctionGraph = loaded.m_bBlankGraph;
        if (!this->setOptionValues(loaded))
            throw MArchiveValueOutOfRange();
        this->pushOptions();
    }

    // Every int within its row's range.
    static bool optionsAreValid(const Values& values)
    {
        return optionfields::inRange(Values::kFields, optionfields::read(values, Values::kFields));
    }

protected:
    LimitGenerator() = default;
    virtual void repairOptions(Values& /*values*/) const {}

    // A bound text reading outside the type's range is replaced by the
    // clamped bound; then the type's own repair.
    void repairRecord(Values& values) const override
    {
        values.m_strCoefficientLimit =
            limitquestions::repairedCoefficientText(values.m_strCoefficientLimit, Derived::kBoundRange);
        repairOptions(values);
    }

    // Every question of the set gets the spacing of its answer format.
    void spaceForTakenOptions() override { this->setSpaceAfter(takenSpacing()); }

    // The set's directions and description, and the question's lead-in.
    void applyTexts(MExpQuestion& question, bool blankGraph, bool functionGraph, const char* description)
    {
        const CString directions = limitquestions::limitDirections(blankGraph, functionGraph);
        this->setStandardDirections(directions);
        this->setDescription(CString(description));
        limitquestions::setQuestionDirections(question, directions);
    }

    // The spacing of the set's own answer format.
    int takenSpacing() const
    {
        return this->m_saved.m_bMultipleChoice ? kMultipleChoiceSpacing : kFreeResponseSpacing;
    }

private:
    // The first schema whose records hold the function-graph flag.
    static int32_t functionGraphSince()
    {
        for (const optionfields::Field<Values>& field : Values::kFields) {
            if (field.member == &Values::m_bFunctionGraph)
                return field.sinceSchema;
        }
        return optionfields::kEveryRecord;
    }
};
