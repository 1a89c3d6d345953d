#pragma once

#include "core/CArchive.h"
#include "core/MException.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/calculus/LiveOptionsGenerator.h"

#include <cstdint>

// The family base of the classic calculus and limit types whose record is
// the base record, an int32 schema (Derived::kOptionsSchema; a newer one is
// refused) and the fields of Values::kFields in their widths, the
// multiple-choice flag first, with the texts of Values::texts(), where a
// type has them, in their places among the ints. A record whose fields
// leave their declared ranges, or that fails Derived::optionsAreValid, is
// refused on load. Multiple choice gives the set 400 twips after each
// question when options are taken. A type supplies its builder, where an
// older record means what a newer one says otherwise mendOlderRecord, and
// where a loaded record is mended as the panel would mend it,
// repairOptions.
template <class Derived, class Panel>
class CalculusRecordGenerator : public LiveOptionsGenerator<Derived, Panel>
{
public:
    using Values = typename Panel::Values;

    void serialize(CArchive& ar) override
    {
        MGenerator::serialize(ar);
        if (ar.isStoring()) {
            ar.writeInt(Derived::kOptionsSchema);
            optionfields::save(ar, Values::kFields, optionfields::textsOf<Values>(), this->m_saved);
            return;
        }
        const int32_t schema = ar.readInt();
        if (schema > Derived::kOptionsSchema)
            throwFutureVersion();
        Values loaded;
        optionfields::assign(loaded, Values::kFields,
                             optionfields::load(ar, Values::kFields, optionfields::textsOf<Values>(), schema, loaded));
        mendOlderRecord(loaded, schema);
        if (!this->setOptionValues(loaded))
            throw MArchiveValueOutOfRange();
        this->pushOptions();
    }

    // Every field within its declared range; a type with a rule across
    // fields hides this and calls it.
    static bool optionsAreValid(const Values& values)
    {
        return optionfields::inRange(Values::kFields, optionfields::read(values, Values::kFields));
    }

protected:
    CalculusRecordGenerator() = default;
    void repairRecord(Values& values) const override { repairOptions(values); }
    virtual void repairOptions(Values& /*values*/) const {}
    // Gives a record of `schema` the meaning a newer record states, before
    // the range check.
    virtual void mendOlderRecord(Values& /*loaded*/, int32_t /*schema*/) const {}
};
