#pragma once

#include "core/CArchive.h"
#include "core/MException.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/calculus/LiveOptionsGenerator.h"

#include <cstdint>

// The family base of the classic calculus types whose record is the base
// record, an int32 schema (Derived::kOptionsSchema; a newer one is refused)
// and the fields of Values::kFields in their widths, the multiple-choice
// flag first, with the texts of Values::kTexts, where a type has them, in
// their places among the ints. A record whose fields leave their declared ranges, or that
// fails Derived::optionsAreValid, is refused on load. Multiple choice gives
// the set 400 twips after each question when options are taken. A type
// supplies its builder and, where a loaded record is mended as the panel
// would mend it, repairOptions.
template <class Derived, class Panel>
class CalculusRecordGenerator : public LiveOptionsGenerator<Derived, Panel>
{
public:
    using Values = typename Panel::Values;
    // A record with bound texts among its ints lists them in Values::kTexts.
    static constexpr bool kHasTexts = requires { Values::kTexts; };

    void serialize(CArchive& ar) override
    {
        MGenerator::serialize(ar);
        if (ar.isStoring()) {
            ar.writeInt(Derived::kOptionsSchema);
            if constexpr (kHasTexts)
                optionfields::save(ar, Values::kFields, Values::kTexts, this->m_saved);
            else
                optionfields::save(ar, Values::kFields, optionfields::read(this->m_saved, Values::kFields));
            return;
        }
        const int32_t schema = ar.readInt();
        if (schema > Derived::kOptionsSchema)
            throwFutureVersion();
        Values loaded;
        if constexpr (kHasTexts)
            optionfields::assign(loaded, Values::kFields,
                                 optionfields::load(ar, Values::kFields, Values::kTexts, schema, loaded));
        else
            optionfields::assign(loaded, Values::kFields, optionfields::load(ar, Values::kFields, schema));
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
};
