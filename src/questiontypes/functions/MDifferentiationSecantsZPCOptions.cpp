/*
 * Ties the average-rates options to their saved form and to their panel. One table, built by
 * rateofchangepanel::fieldsOf from a list of member pointers, fixes the saved order of the eight
 * ints, while comparing and reading them is left to helpers shared through calculusrecords. The
 * panel adds nothing of its own beyond calling buildPanel in its constructor.
 */
#include "questiontypes/functions/MDifferentiationSecantsZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/calculus/CalculusOptionInts.h"

// The panel's form hooks, by its context.
const MFormHooksSetter kSecantsHooks("MDifferentiationSecantsZPCOptions",
                                     panelframe::formHooks<MDifferentiationSecantsZPCOptions>(),
                                     &panelframe::createQtForm<MDifferentiationSecantsZPCOptions>, &freeQtFormObject);

using SecantsValues = MDifferentiationSecantsZPCOptionValues;

// Putting these pointers in the order the record declares its members would swap the last two
// saved ints.
constexpr optionfields::Table<SecantsValues, SecantsValues::kIntCount> SecantsValues::kFields =
    rateofchangepanel::fieldsOf<SecantsValues>(
        {&SecantsValues::m_bMultipleChoice, &SecantsValues::m_nNotation, &SecantsValues::m_nReserved,
         &SecantsValues::m_bIncludeQuadratic, &SecantsValues::m_bIncludeRational, &SecantsValues::m_bProvideGraph,
         &SecantsValues::m_nComplexity, &SecantsValues::m_bProvideFunction},
        rateofchangepanel::kAverageRateRadio);
static_assert(optionfields::wellFormed(SecantsValues::kFields));

std::array<const int*, SecantsValues::kIntCount> SecantsValues::savedMembers() const
{
    return calculusrecords::readOnlyInts(*this);
}

bool SecantsValues::operator==(const SecantsValues& other) const
{
    return calculusrecords::sameInts(*this, other);
}

// Changes only the pair 0, 0, to 1, 0; a second call then finds a kind switched on and returns
// false.
bool SecantsValues::keepOneFunctionKind()
{
    if (m_bIncludeQuadratic || m_bIncludeRational)
        return false;
    m_bIncludeQuadratic = 1;
    return true;
}

MDifferentiationSecantsZPCOptions::MDifferentiationSecantsZPCOptions(QWidget* parent)
    : RateOfChangeOptionsPanel(parent)
{
    buildPanel();
}

MDifferentiationSecantsZPCOptions::~MDifferentiationSecantsZPCOptions() = default;
