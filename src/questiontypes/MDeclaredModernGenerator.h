#pragma once

#include "model/MModernGenerator.h"
#include "questiontypes/OptionFields.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The option members of a newer type (MModernGenerator) whose saved fields
// are declared once in a table (optionfields), written from that table.
// Derived is the generator, which derives from the fields as well (Fields,
// whose kFields is the table, in saved order); Options is its panel.
//
// Record: the base record, int32 schema (Derived::kOptionsSchema), int32
// multiple-choice flag, then the fields of the table in their widths.
// Loading refuses a newer schema (throwFutureVersion), a flag other than 0
// or 1 and a field outside its range (MArchiveValueOutOfRange), leaving the
// set's options as they were.
//
// Derived may hide, in public, fieldsTaken(Fields&): the rule every taken
// record, loaded or pulled, is repaired by, and fieldsLoaded(Fields&): a
// repair only a loaded record gets, and optionsTaken(): what the set does
// once it has taken pulled options or an answer format (such as the
// spacing of its multiple-choice questions).
namespace modernrecord {

// The part of a newer type's record after the base record: int32 schema,
// int32 multiple-choice flag, then the fields of the table (Fields::kFields)
// in their widths.
template <class Fields>
void write(CArchive& ar, int32_t schema, int32_t multipleChoice, const Fields& fields)
{
    ar.writeInt(schema);
    ar.writeInt(multipleChoice);
    optionfields::save(ar, Fields::kFields, optionfields::read(fields, Fields::kFields));
}

// That part as a record holds it, not yet checked: what a damaged record
// holds is the reader's to refuse or to mend.
template <class Fields>
struct Loaded
{
    int32_t multipleChoice;
    std::array<int, std::size_t(Fields::kFieldCount)> fields;
};

// Reads that part; a schema newer than `newestSchema` is refused
// (throwFutureVersion), and fields added after the record's schema keep
// their defaults.
template <class Fields>
Loaded<Fields> read(CArchive& ar, int32_t newestSchema)
{
    const int32_t schema = ar.readInt();
    if (schema > newestSchema)
        throwFutureVersion();
    const int32_t multipleChoice = ar.readInt();
    return {multipleChoice, optionfields::load(ar, Fields::kFields, schema)};
}

} // namespace modernrecord

template <class Derived, class Options, class Fields>
class MDeclaredModernGenerator : public MModernGenerator<Options>
{
public:
    static constexpr int kFieldCount = int(Fields::kFieldCount);

    void serialize(CArchive& ar) override
    {
        MGenerator::serialize(ar);
        if (ar.isStoring()) {
            modernrecord::write(ar, Derived::kOptionsSchema, this->m_multipleChoice, fields());
            return;
        }
        const modernrecord::Loaded<Fields> loaded = modernrecord::read<Fields>(ar, Derived::kOptionsSchema);
        // Only a damaged file holds other values; the set keeps its options.
        if (loaded.multipleChoice < 0 || loaded.multipleChoice > 1
            || !optionfields::inRange(Fields::kFields, loaded.fields))
            throw MArchiveValueOutOfRange();
        Fields taken;
        optionfields::assign(taken, Fields::kFields, loaded.fields);
        derived().fieldsLoaded(taken);
        derived().fieldsTaken(taken);
        this->m_multipleChoice = loaded.multipleChoice;
        fields() = taken;
        this->pushOptions();
    }

    bool pushOptions() override
    {
        if (!this->pushStandardOptions())
            return false;
        static_cast<Fields&>(*this->m_options) = fields();
        return true;
    }

    // A field outside its range, set on the panel's member directly, is
    // refused as a damaged record is.
    bool pullOptions() override
    {
        const Fields& live = *this->m_options;
        if (!optionfields::inRange(Fields::kFields, optionfields::read(live, Fields::kFields)))
            return false;
        this->pullStandardOptions();
        Fields taken = live;
        derived().fieldsTaken(taken);
        fields() = taken;
        derived().optionsTaken();
        return true;
    }

    bool setAnswerFormat(int format) override
    {
        if (!MModernGenerator<Options>::setAnswerFormat(format))
            return false;
        derived().optionsTaken();
        return true;
    }

protected:
    MDeclaredModernGenerator() = default;

    void fieldsTaken(Fields&) {}
    void fieldsLoaded(Fields&) {}
    void optionsTaken() {}

private:
    Derived& derived() { return static_cast<Derived&>(*this); }
    Fields& fields() { return static_cast<Fields&>(derived()); }
};

// A declared newer type whose multiple choice, once taken, gives the set its
// compact spacing at once: a run builds its questions on copies of the set
// and then gives each the set's spacing. Its optionsTaken hook calls
// Derived::takeSpacing(), which by default gives multiple choice
// Derived::kCompactAnswerSpace and leaves free response alone; Derived may
// hide it, in public, with a rule of its own.
template <class Derived, class Options, class Fields>
class MDeclaredSpacedModernGenerator : public MDeclaredModernGenerator<Derived, Options, Fields>
{
public:
    void optionsTaken() { static_cast<Derived&>(*this).takeSpacing(); }

    void takeSpacing()
    {
        if (this->m_multipleChoice)
            this->setSpaceAfter(Derived::kCompactAnswerSpace);
    }

protected:
    MDeclaredSpacedModernGenerator() = default;
};
