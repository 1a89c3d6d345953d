#pragma once

#include "model/MGenerator.h"
#include "model/MQueryOptionsRecord.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <array>
#include <cstdint>

// The option members every type with a declared table of fields
// (optionfields) has alike, written once from that table. Derived is the
// generator, Panel its options panel (over Panel::Values, whose kFields is
// the table, in saved order) and Base the generator base it builds on.
//
// The table is defined in the panel's source, beside the controls it names;
// the question-type choice is the field shown by "freeResponse".
//
// The set keeps its saved copy of the fields (m_fields) and the live
// options (m_options: the panel's fields once it has the panel); the
// builders read the live ones.
//
// Record: Base's record, int32 schema (Derived::kOptionsSchema), then the
// fields of the table in their widths. Loading refuses a newer schema
// (throwFutureVersion) and a field outside its range
// (MArchiveValueOutOfRange), leaving the set's options as they were.
//
// Derived may hide, in public, to add what is its own:
// - static bool optionsAreValid(ints): a rule across fields, after the
//   ranges (call this base's);
// - static bool schemaIsReadable(schema): false for an older schema no
//   record of the type was ever written with, refused as damaged;
// - static bool loadedOptionsAreValid(ints): what a loaded record must
//   hold before fieldsLoaded repairs it (by default optionsAreValid), for
//   a rule that loading mends instead of refusing;
// - void fieldsTaken(OptionValues&): a repair every taken record gets;
// - void fieldsLoaded(OptionValues&): a repair only a loaded record gets;
// - int takenSpacing() const: the spacing a set takes with its options.
template <class Derived, class Panel, class Base = MGenerator>
class MDeclaredOptionsGenerator : public Base
{
public:
    using OptionValues = typename Panel::Values;
    static constexpr int kOptionCount = OptionValues::kOptionCount;
    using OptionInts = std::array<int, kOptionCount>;

    void serialize(CArchive& ar) override
    {
        Base::serialize(ar);
        if (ar.isStoring()) {
            ar.writeInt(Derived::kOptionsSchema);
            optionfields::save(ar, OptionValues::kFields, optionValues());
            return;
        }
        const int32_t schema = ar.readInt();
        if (schema > Derived::kOptionsSchema)
            throwFutureVersion();
        if (!Derived::schemaIsReadable(schema))
            throw MArchiveValueOutOfRange();
        const OptionInts loaded = optionfields::load(ar, OptionValues::kFields, schema);
        if (!Derived::loadedOptionsAreValid(loaded))
            throw MArchiveValueOutOfRange();
        OptionValues repaired;
        optionfields::assign(repaired, OptionValues::kFields, loaded);
        derived().fieldsLoaded(repaired);
        if (!derived().setOptionValues(optionfields::read(repaired, OptionValues::kFields)))
            throw MArchiveValueOutOfRange();
        this->pushOptions();
    }

    // Only free response and multiple choice; the panel follows.
    bool setAnswerFormat(int format) override
    {
        int OptionValues::*multipleChoice = optionfields::memberShownBy(OptionValues::kFields, "freeResponse");
        return sequencegenerators::setAnswerFormat(derived(), format, m_fields.*multipleChoice);
    }

    bool pushOptions() override
    {
        optionfields::copy(m_options.live(), m_fields, OptionValues::kFields);
        return true;
    }

    // False, changing nothing, when the live options are refused.
    bool pullOptions() override
    {
        if (!derived().setOptionValues(optionfields::read(m_options.live(), OptionValues::kFields)))
            return false;
        sequencegenerators::takeSpacing(derived());
        return true;
    }

    Panel* options() { return static_cast<Panel*>(this->optionsPanel()); }

    // The saved fields as ints, in saved order.
    OptionInts optionValues() const { return optionfields::read(m_fields, OptionValues::kFields); }

    // The one place that takes a record: loading, pulling and the tests.
    bool setOptionValues(const OptionInts& values)
    {
        if (!Derived::optionsAreValid(values))
            return false;
        optionfields::assign(m_fields, OptionValues::kFields, values);
        derived().fieldsTaken(m_fields);
        return true;
    }

    static bool optionsAreValid(const OptionInts& values)
    {
        return optionfields::inRange(OptionValues::kFields, values);
    }

    static constexpr bool schemaIsReadable(int32_t) { return true; }
    static bool loadedOptionsAreValid(const OptionInts& values) { return Derived::optionsAreValid(values); }

protected:
    MDeclaredOptionsGenerator() = default;

    MQueryOptions* createOptionsPanel() override { return m_options.makePanel(); }

    void fieldsTaken(OptionValues&) {}
    void fieldsLoaded(OptionValues&) {}

    MQueryOptionsRecord<Panel> m_options{*this};
    OptionValues m_fields;

private:
    Derived& derived() { return static_cast<Derived&>(*this); }
};
