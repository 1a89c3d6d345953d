#pragma once

#include "core/CArchive.h"
#include "core/MException.h"
#include "model/MExpQuestion.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/calculus/CalculusRecordGenerator.h"
#include "questiontypes/limits/LimitQuestionSupport.h"

#include <cstdint>
#include <memory>

// What the limit types at a point share (direct evaluation, holes, kinks
// and jumps, vertical asymptotes), over the family record base: the
// spacing of the answer format, the repair of the bound text and the texts.
//
// A record is the rows of the type's Values::kFields (every row an int32,
// the function-graph flag last) with the bound text after the first two
// (Values::texts()); the table gives the ranges a loaded record must lie
// in and the schema that brought the function-graph flag (an older record
// takes the blank-graph flag for it). The type gives its schema, kBoundRange
// for the bound text, and repairOptions where a loaded record is mended as
// the panel would mend it.
template <class Derived, class Panel, int32_t Schema>
class LimitGenerator : public CalculusRecordGenerator<Derived, Panel>
{
public:
    using Values = typename Panel::Values;
    using CalculusRecordGenerator<Derived, Panel>::kMultipleChoiceSpacing;

    static constexpr int32_t kOptionsSchema = Schema;
    static constexpr int kFreeResponseSpacing = 1300;

protected:
    LimitGenerator() = default;

    void mendOlderRecord(Values& loaded, int32_t schema) const override
    {
        limitquestions::takeFunctionGraphFromBlankGraph(loaded, schema);
    }

    // A bound text reading outside the type's range is replaced by the
    // clamped bound; then the type's own repair.
    void repairRecord(Values& values) const override
    {
        values.m_strCoefficientLimit =
            limitquestions::repairedCoefficientText(values.m_strCoefficientLimit, Derived::kBoundRange);
        this->repairOptions(values);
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
};
