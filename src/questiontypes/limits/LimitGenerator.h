#pragma once

#include "core/CArchive.h"
#include "core/MException.h"
#include "model/MExpQuestion.h"
#include "questiontypes/calculus/LiveOptionsGenerator.h"
#include "questiontypes/limits/LimitQuestionSupport.h"

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>

// What the limit types at a point share (direct evaluation, holes, kinks
// and jumps, vertical asymptotes), over the live-options base: the record,
// its range check, saving and loading, the spacing of the answer format
// and the texts.
//
// A record is two ints (multiple choice, reserved), the bound text and the
// type's further ints, the function-graph flag last; the record's ints are
// listed by intMembers() in saved order. The type gives its schema, the
// schema that brought the function-graph flag (an older record takes the
// blank-graph flag for it), optionsAreValid, kBoundRange for the bound
// text, and repairOptions where a loaded record is mended as the panel
// would mend it.
namespace limitrecords {
// The function-graph flag was in the type's first record.
inline constexpr int32_t kFunctionGraphAlways = INT32_MIN;
} // namespace limitrecords

template <class Derived, class Panel, int32_t Schema, int32_t FunctionGraphSince>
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
        const Values& saved = this->m_saved;
        if (ar.isStoring()) {
            ar.writeInt(kOptionsSchema);
            ar.writeInt(saved.m_bMultipleChoice);
            ar.writeInt(saved.m_nReserved);
            ar.writeString(saved.m_strCoefficientLimit);
            const auto ints = saved.intMembers();
            for (std::size_t i = 2; i < ints.size(); ++i)
                ar.writeInt(*ints[i]);
            return;
        }
        const int32_t schema = ar.readInt();
        if (schema > kOptionsSchema)
            throwFutureVersion();
        Values loaded;
        loaded.m_bMultipleChoice = ar.readInt();
        loaded.m_nReserved = ar.readInt();
        loaded.m_strCoefficientLimit = ar.readString();
        const auto ints = loaded.intMembers();
        const std::size_t last = ints.size() - 1;
        for (std::size_t i = 2; i < last; ++i)
            *ints[i] = ar.readInt();
        loaded.m_bFunctionGraph = schema >= FunctionGraphSince ? ar.readInt() : loaded.m_bBlankGraph;
        if (!this->setOptionValues(loaded))
            throw MArchiveValueOutOfRange();
        this->pushOptions();
    }

    // Every int from 0 to its maximum, in saved order, but the reserved
    // one.
    template <std::size_t N>
    static bool intsWithin(const Values& values, const std::array<int, N>& maxima)
    {
        const auto ints = values.intMembers();
        static_assert(std::tuple_size_v<decltype(ints)> == N);
        for (std::size_t i = 0; i < ints.size(); ++i) {
            if (i != kReservedIndex && (*ints[i] < 0 || *ints[i] > maxima[i]))
                return false;
        }
        return true;
    }

protected:
    static constexpr std::size_t kReservedIndex = 1;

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
};
