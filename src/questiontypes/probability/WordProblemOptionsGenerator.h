#pragma once

#include "core/CArchive.h"
#include "core/MException.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/OptionFields.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The declared options of the probability word problems: a declared newer
// type (MDeclaredModernGenerator, whose record and push it keeps) whose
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
class WordProblemOptionsGenerator : public MDeclaredModernGenerator<Derived, Options, Fields>
{
public:
    void serialize(CArchive& ar) override
    {
        MGenerator::serialize(ar);
        if (ar.isStoring()) {
            modernrecord::write(ar, Derived::kOptionsSchema, this->m_multipleChoice, fields());
            return;
        }
        const modernrecord::Loaded<Fields> loaded = modernrecord::read<Fields>(ar, Derived::kOptionsSchema);
        Fields taken;
        for (std::size_t i = 0; i < Fields::kFields.size(); ++i) {
            const optionfields::Field<Fields>& field = Fields::kFields[i];
            if (loaded.fields[i] >= field.minimum && loaded.fields[i] <= field.maximum)
                field.set(taken, loaded.fields[i]);
        }
        derived().fieldsLoaded(taken);
        fields() = taken;
        this->m_multipleChoice = loaded.multipleChoice != 0 ? 1 : 0;
        this->pushOptions();
    }

    bool pullOptions() override
    {
        this->pullStandardOptions();
        fields() = static_cast<const Fields&>(*this->m_options);
        return true;
    }

protected:
    WordProblemOptionsGenerator() = default;

private:
    Derived& derived() { return static_cast<Derived&>(*this); }
    Fields& fields() { return static_cast<Fields&>(derived()); }
};
