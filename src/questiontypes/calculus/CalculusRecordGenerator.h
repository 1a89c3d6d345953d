#pragma once

#include "core/CArchive.h"
#include "core/MException.h"
#include "questiontypes/calculus/CalculusOptionInts.h"
#include "questiontypes/calculus/LiveOptionsGenerator.h"

#include <cstdint>
#include <utility>

// The family base of the classic calculus types whose record is the base
// record, an int32 schema (Derived::kOptionsSchema; a newer one is refused)
// and a row of ints, the multiple-choice flag first; a record out of
// Derived::optionsAreValid is refused on load. Multiple choice gives the
// set 400 twips after each question when options are taken. A type
// supplies its builder and, where a loaded record is mended as the panel
// would mend it, repairOptions.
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
            for (const int* value : calculusrecords::recordInts(std::as_const(this->m_saved)))
                ar.writeInt(*value);
            return;
        }
        const int32_t schema = ar.readInt();
        if (schema > Derived::kOptionsSchema)
            throwFutureVersion();
        Values loaded;
        for (int* value : calculusrecords::recordInts(loaded))
            *value = ar.readInt();
        if (!this->setOptionValues(loaded))
            throw MArchiveValueOutOfRange();
        this->pushOptions();
    }

protected:
    CalculusRecordGenerator() = default;
    void repairRecord(Values& values) const override { repairOptions(values); }
    virtual void repairOptions(Values& /*values*/) const {}
};
