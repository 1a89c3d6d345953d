#pragma once

#include "core/CArchive.h"
#include "core/MException.h"
#include "model/MDeferredChoicesGenerator.h"
#include "model/MExpQuestion.h"
#include "model/MQueryOptionsRecord.h"
#include "questiontypes/limits/LimitQuestionSupport.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>

// What the limit types at a point share (direct evaluation, holes, kinks
// and jumps, vertical asymptotes): the record, its range check, saving
// and loading, the answer format and its spacing, and the bounded builds.
// The options live twice: as the set's saved fields and as its live
// options (MQueryOptionsRecord: the panel's fields once it has its panel),
// which the builders read, so that samples follow the controls.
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
class LimitGenerator : public MDeferredChoicesGenerator
{
public:
    using Values = typename Panel::Values;

    static constexpr int32_t kOptionsSchema = Schema;
    static constexpr int kMultipleChoiceSpacing = 400;
    static constexpr int kFreeResponseSpacing = 1300;
    // Whole questions per generateQuestion.
    static constexpr int kMaxBuildAttempts = 20;

    void serialize(CArchive& ar) override
    {
        MGenerator::serialize(ar);
        if (ar.isStoring()) {
            ar.writeInt(kOptionsSchema);
            ar.writeInt(m_saved.m_bMultipleChoice);
            ar.writeInt(m_saved.m_nReserved);
            ar.writeString(m_saved.m_strCoefficientLimit);
            const auto ints = std::as_const(m_saved).intMembers();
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
        if (!setOptionValues(loaded))
            throw MArchiveValueOutOfRange();
        pushOptions();
    }

    bool setAnswerFormat(int format) override
    {
        if (format != MQuestion::kMultipleChoice && format != MQuestion::kFreeResponse)
            return false;
        MGenerator::setAnswerFormat(format);
        m_saved.m_bMultipleChoice = format == MQuestion::kMultipleChoice ? 1 : 0;
        setSpaceAfter(takenSpacing());
        pushOptions();
        return true;
    }

    std::unique_ptr<MExpQuestion> generateQuestion() override
    {
        return sequencegenerators::firstBuilt(kMaxBuildAttempts,
                                              [this] { return buildQuestion(); });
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
        setSpaceAfter(takenSpacing());
        return true;
    }

    Panel* options() { return static_cast<Panel*>(optionsPanel()); }
    const Values& savedOptions() const { return m_saved; }
    const Values& liveOptions() const { return *m_options; }

    // False, changing nothing, when an int is out of its range (the
    // reserved int may hold anything). A bound text reading outside the
    // type's range is replaced by the clamped bound.
    bool setOptionValues(const Values& values)
    {
        if (!Derived::optionsAreValid(values))
            return false;
        m_saved = values;
        m_saved.m_strCoefficientLimit =
            limitquestions::repairedCoefficientText(values.m_strCoefficientLimit, Derived::kBoundRange);
        repairOptions(m_saved);
        return true;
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
    MQueryOptions* createOptionsPanel() override { return m_options.makePanel(); }
    virtual std::unique_ptr<MExpQuestion> buildQuestion() = 0;
    virtual void repairOptions(Values& /*values*/) const {}

    // The set's directions and description, and the question's lead-in.
    void applyTexts(MExpQuestion& question, bool blankGraph, bool functionGraph, const char* description)
    {
        const CString directions = limitquestions::limitDirections(blankGraph, functionGraph);
        setStandardDirections(directions);
        setDescription(CString(description));
        limitquestions::setQuestionDirections(question, directions);
    }

    // The spacing of the set's own answer format.
    int takenSpacing() const { return m_saved.m_bMultipleChoice ? kMultipleChoiceSpacing : kFreeResponseSpacing; }

    MQueryOptionsRecord<Panel> m_options{*this};
    Values m_saved;
};
