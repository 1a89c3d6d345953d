#pragma once

#include "model/MDeferredChoicesGenerator.h"
#include "questiontypes/ClampedOptionsGenerator.h"
#include "questiontypes/counting/CountingTwins.h"

// The option members the permutations and combinations types have alike,
// over their declared table of fields (Panel::Values::kFields, in saved
// order: multiple choice, size index, kind, then the type's own).
//
// Record: the deferred-choices base record, int32 schema, then the fields,
// all int32. Loading refuses only a newer schema: every int is put into the
// range the panel offers (Derived::clampedOptions: the slider's range is
// the kind's), so that a damaged file cannot make a draw loop without end,
// a division by zero or a question that repeats the one before.
template <class Derived, class Panel>
class CountingTwinGenerator : public ClampedOptionsGenerator<Derived, Panel, MDeferredChoicesGenerator>
{
public:
    // The panel's slider takes the range of the pushed kind before its
    // position.
    bool pushOptions() override
    {
        return countingtwins::pushTwinOptions(*this->m_options, this->m_fields, this->m_options.panel());
    }

    // The spacing after each question of the set's own options.
    int takenSpacing() const
    {
        return countingtwins::spacingFor(this->m_fields.complexity, this->m_fields.multipleChoice != 0);
    }

protected:
    CountingTwinGenerator() = default;

    MQueryOptions* createOptionsPanel() override
    {
        Panel* panel = this->m_options.makePanel();
        panel->fitSliderToKind();
        return panel;
    }
};
