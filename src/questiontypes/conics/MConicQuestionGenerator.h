#pragma once

#include "core/CArchive.h"
#include "model/MGenerator.h"
#include "model/MQueryOptionsRecord.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <array>
#include <cstddef>
#include <memory>

class MExpQuestion;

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

    MQueryOptionsRecord<Panel> m_options{*this};

private:
    static constexpr std::size_t kMultipleChoiceSlot = 0;

    Derived& derived() { return static_cast<Derived&>(*this); }

    OptionArray m_setOptions{};
};
