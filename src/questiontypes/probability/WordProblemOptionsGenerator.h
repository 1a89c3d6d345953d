#pragma once

#include "core/CArchive.h"
#include "core/MException.h"
#include "model/MModernGenerator.h"
#include "questiontypes/OptionFields.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The declared options of the probability word problems (a newer type over
// MModernGenerator whose fields, Fields::kFields, the generator derives
// from as well), written from that table. Unlike MDeclaredModernGenerator,
// loading mends a damaged record instead of refusing it, so that every
// question still asks something: a multiple-choice flag is set by any
// non-zero value, and a field outside its range takes the value a new set
// starts with. Pulled options are taken as the panel holds them; the
// builders read them through their own guards.
//
// Record: the base record, int32 schema (Derived::kOptionsSchema), int32
// multiple-choice flag, then the fields of the table in their widths. Only
// a newer schema is refused.
//
// Derived may hide, in public, fieldsLoaded(Fields&): a rule across fields
// a loaded record is mended by, after the ranges.
template <class Derived, class Options, class Fields>
class WordProblemOptionsGenerator : public MModernGenerator<Options>
{
public:
    static constexpr std::size_t kFieldCount = Fields::kFieldCount;

    void serialize(CArchive& ar) override
    {
        MGenerator::serialize(ar);
        if (ar.isStoring()) {
            ar.writeInt(Derived::kOptionsSchema);
            ar.writeInt(this->m_multipleChoice);
            optionfields::save(ar, Fields::kFields, optionfields::read(fields(), Fields::kFields));
            return;
        }
        const int32_t schema = ar.readInt();
        if (schema > Derived::kOptionsSchema)
            throwFutureVersion();
        const int32_t multipleChoice = ar.readInt();
        const std::array<int, kFieldCount> loaded = optionfields::load(ar, Fields::kFields, schema);
        Fields taken;
        for (std::size_t i = 0; i < kFieldCount; ++i) {
            const optionfields::Field<Fields>& field = Fields::kFields[i];
            if (loaded[i] >= field.minimum && loaded[i] <= field.maximum)
                field.set(taken, loaded[i]);
        }
        derived().fieldsLoaded(taken);
        fields() = taken;
        this->m_multipleChoice = multipleChoice != 0 ? 1 : 0;
        this->pushOptions();
    }

    bool pushOptions() override
    {
        if (!this->pushStandardOptions())
            return false;
        static_cast<Fields&>(*this->m_options) = fields();
        return true;
    }

    bool pullOptions() override
    {
        this->pullStandardOptions();
        fields() = static_cast<const Fields&>(*this->m_options);
        return true;
    }

    void fieldsLoaded(Fields&) {}

protected:
    WordProblemOptionsGenerator() = default;

private:
    Derived& derived() { return static_cast<Derived&>(*this); }
    Fields& fields() { return static_cast<Fields&>(derived()); }
};
