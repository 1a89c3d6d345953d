#pragma once

#include "core/CArchive.h"
#include "core/CString.h"
#include "core/MException.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "model/MDeferredChoicesGenerator.h"
#include "model/MExpQuestion.h"
#include "model/MQueryOptionsRecord.h"
#include "questiontypes/calculus/RateOfChangePanel.h"
#include "questiontypes/limits/LimitQuestionSupport.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

// What the rate-of-change types share (the average rate over an interval
// and the instantaneous rate at a point): their record of eight ints, its
// range check, saving and loading, the answer format, the texts and the
// wrong choices, which are the rate scaled or the line of a wrong slope.
namespace rateofchange {

using rateofchangepanel::ConstMembers;
using rateofchangepanel::Members;

// Every int within its range (the reserved int may hold anything).
bool validInts(const ConstMembers& ints);
// Schema, then the ints in their order.
void writeInts(CArchive& ar, int32_t schema, const ConstMembers& ints);
// Refuses a newer schema than `schema`; reads the ints.
void readInts(CArchive& ar, int32_t schema, const Members& ints);

// The function of a new problem, as the options ask: how it is named
// (f(x) = ... or y = ...), and a quadratic or, with its pole, ±1/(x - pole)
// (quadratics when neither kind is on).
struct DrawnFunction
{
    bool functionNotation = false;
    bool rational = false;
    int pole = 0;
    MExpression function;
};
void drawFunction(const MExpression& x, const ConstMembers& ints, DrawnFunction& drawn);

// One line of a vertical list: the shape of every answer and choice, so
// that a candidate equal to the answer is seen as a repeat.
MMathList oneLine(const MMathList& line);
// y = slope·x + intercept, the line of that slope through (point, value).
MEquation lineThrough(const MExpression& x, const MExpression& point, const MExpression& value,
                      const MExpression& slope);

// The directions for the rate (0) or the line (1), with the sketching
// sentence when the plane is blank.
CString directions(const std::array<const char*, 2>& byComplexity, const ConstMembers& ints);

// Fills choices 1 to 4 with the rate scaled up or down by 2 to 4, perhaps
// negated, now and then 0 (or with the line `lineOf` gives for such a
// slope); false when a choice found no new candidate within `bound`.
bool addWrongChoices(MExpQuestion& question, const MExpression& rate, bool askRate,
                     const std::function<MEquation(const MExpression&)>& lineOf, int bound);

} // namespace rateofchange

// The family base: the options live twice, as the set's saved fields and
// as its live options (MQueryOptionsRecord: the panel's fields once it has
// its panel), which the builders read, so that samples follow the
// controls. A type supplies its builder and, when a loaded record needs
// mending as the panel would mend it, repairOptions.
template <class Panel>
class RateOfChangeGenerator : public MDeferredChoicesGenerator
{
public:
    using Values = typename Panel::Values;

    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kMultipleChoiceSpacing = 400;
    static constexpr int kFreeResponseMargin = 1000;
    // Bounds of the loops that draw until something suits: whole questions
    // per generateQuestion, candidates per wrong choice.
    static constexpr int kMaxBuildAttempts = 20;
    static constexpr int kMaxCandidates = 200;

    // Base record, int32 schema 1, then the eight ints in their saved order.
    void serialize(CArchive& ar) override
    {
        MGenerator::serialize(ar);
        if (ar.isStoring()) {
            rateofchange::writeInts(ar, kOptionsSchema, std::as_const(m_saved).savedMembers());
            return;
        }
        Values loaded;
        rateofchange::readInts(ar, kOptionsSchema, loaded.savedMembers());
        if (!setOptionValues(loaded))
            throw MArchiveValueOutOfRange();
        pushOptions();
    }

    bool setAnswerFormat(int format) override
    {
        if (format != MQuestion::kMultipleChoice && format != MQuestion::kFreeResponse)
            return false;
        MGenerator::setAnswerFormat(format);
        multipleChoice(m_saved) = format == MQuestion::kMultipleChoice ? 1 : 0;
        if (multipleChoice(m_saved))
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
        if (multipleChoice(m_saved))
            setSpaceAfter(kMultipleChoiceSpacing);
        return true;
    }

    Panel* options() { return static_cast<Panel*>(optionsPanel()); }
    const Values& savedOptions() const { return m_saved; }
    const Values& liveOptions() const { return *m_options; }

    // False, changing nothing, when an int is out of its range.
    bool setOptionValues(const Values& values)
    {
        if (!optionsAreValid(values))
            return false;
        m_saved = values;
        repairOptions(m_saved);
        return true;
    }
    static bool optionsAreValid(const Values& values) { return rateofchange::validInts(values.savedMembers()); }

protected:
    MQueryOptions* createOptionsPanel() override { return m_options.makePanel(); }
    virtual std::unique_ptr<MExpQuestion> buildQuestion() = 0;
    virtual void repairOptions(Values& /*values*/) {}

    static int& multipleChoice(Values& values) { return *values.savedMembers()[rateofchangepanel::MultipleChoice]; }
    // The live options' field at that saved place.
    int live(rateofchangepanel::SavedInt field) const { return *m_options->savedMembers()[field]; }

    // The set's directions and description, and the question's lead-in.
    void applyTexts(MExpQuestion& question, const std::array<const char*, 2>& byComplexity, const char* description)
    {
        const CString text = rateofchange::directions(byComplexity, std::as_const(*m_options).savedMembers());
        setStandardDirections(text);
        setDescription(CString(description));
        limitquestions::setQuestionDirections(question, text);
    }

    MQueryOptionsRecord<Panel> m_options{*this};
    Values m_saved;
};
