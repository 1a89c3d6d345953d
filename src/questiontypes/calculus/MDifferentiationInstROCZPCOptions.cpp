/*
 * Registers the panel's form hooks under its context name and defines the field table that gives
 * the option ints their saved order, along with the record's read-only view and its comparison.
 */
#include "questiontypes/calculus/MDifferentiationInstROCZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/calculus/CalculusOptionInts.h"

// The panel's form hooks, by its context.
const MFormHooksSetter kInstROCHooks("MDifferentiationInstROCZPCOptions",
                                     panelframe::formHooks<MDifferentiationInstROCZPCOptions>(),
                                     &panelframe::createQtForm<MDifferentiationInstROCZPCOptions>, &freeQtFormObject);

using InstRocValues = MDifferentiationInstROCZPCOptionValues;

// Position in this list decides the saved position, not the declaration order in the struct. The
// entries are all pointers to int members, so two swapped ones still compile and stored records
// would load into the wrong options.
constexpr optionfields::Table<InstRocValues, InstRocValues::kIntCount> InstRocValues::kFields =
    rateofchangepanel::fieldsOf<InstRocValues>(
        {&InstRocValues::m_nQuestionType, &InstRocValues::m_nNotationFormat, &InstRocValues::m_nReserved,
         &InstRocValues::m_bQuadratic, &InstRocValues::m_bQuotient, &InstRocValues::m_bBlankGraph,
         &InstRocValues::m_nComplexity, &InstRocValues::m_bGraphOfFunction},
        rateofchangepanel::kInstantaneousRateRadio);
static_assert(optionfields::wellFormed(InstRocValues::kFields));

std::array<const int*, InstRocValues::kIntCount> InstRocValues::savedMembers() const
{
    return calculusrecords::readOnlyInts(*this);
}

bool InstRocValues::operator==(const InstRocValues& other) const
{
    return calculusrecords::sameInts(*this, other);
}

MDifferentiationInstROCZPCOptions::MDifferentiationInstROCZPCOptions(QWidget* parent)
    : RateOfChangeOptionsPanel(parent)
{
    // Called here rather than left to the base constructor, since by now the base part is
    // complete.
    buildPanel();
}

MDifferentiationInstROCZPCOptions::~MDifferentiationInstROCZPCOptions() = default;
