#pragma once

#include "model/MGenerator.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"

#include <algorithm>
#include <cstddef>

// The declared options (MDeclaredOptionsGenerator) of a type whose
// loading puts a value outside its field's range into that range instead
// of refusing the record; pulled options are put into range alike. Only a
// newer schema is refused. The ranges are those of the table
// (Panel::Values::kFields); a type with a rule across fields hides
// clampedOptions, in public, and calls this one's.
template <class Derived, class Panel, class Base = MGenerator>
class ClampedOptionsGenerator : public MDeclaredOptionsGenerator<Derived, Panel, Base>
{
    using Declared = MDeclaredOptionsGenerator<Derived, Panel, Base>;

public:
    using Values = typename Panel::Values;
    using typename Declared::OptionInts;

    // Nothing is refused: fieldsTaken puts every value into range.
    static bool optionsAreValid(const OptionInts&) { return true; }

    // Each value within its field's range.
    static OptionInts clampedOptions(OptionInts values)
    {
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = std::clamp(values[i], Values::kFields[i].minimum, Values::kFields[i].maximum);
        return values;
    }

    void fieldsTaken(Values& fields)
    {
        optionfields::assign(fields, Values::kFields,
                             Derived::clampedOptions(optionfields::read(fields, Values::kFields)));
    }

    Values& liveOptions() { return *this->m_options; }

protected:
    ClampedOptionsGenerator() = default;
};
