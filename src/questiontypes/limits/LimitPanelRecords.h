#pragma once

#include "core/CString.h"
#include "core/OvWidget.h"
#include "questiontypes/calculus/CalculusOptionInts.h"

// What the records and panels of the limit types share: the ints of a
// record read through its intMembers(), its comparison, and the rule that
// the function's graph needs the blank plane.
namespace limitrecords {

// The record's ints in saved order, read only.
using calculusrecords::readOnlyInts;

// Every int and the bound text equal.
template <class Values>
bool sameRecord(const Values& mine, const Values& theirs)
{
    return calculusrecords::sameInts(mine, theirs) && mine.m_strCoefficientLimit == theirs.m_strCoefficientLimit;
}

// The fields every record of a limit type at a point holds (the record
// of LimitGenerator); the type's record derives from this with itself as
// Values, adds its kinds, lists its ints once in saved order (intMembers())
// and takes the read-only view and the comparison from here.
template <class Values>
struct PointLimitFields
{
    int m_bMultipleChoice = 0;
    int m_nReserved = 0;
    CString m_strCoefficientLimit = CString("5");
    int m_bHalfPoints = 0;
    int m_bBlankGraph = 0;
    int m_bFunctionGraph = 0;

    auto intMembers() const { return readOnlyInts(static_cast<const Values&>(*this)); }
    bool operator==(const PointLimitFields& other) const
    {
        return sameRecord(static_cast<const Values&>(*this), static_cast<const Values&>(other));
    }
};

// The same with the sides a limit is taken from (the discontinuity types).
template <class Values>
struct SidedLimitFields : PointLimitFields<Values>
{
    enum Sides : int { OneSided = 0, TwoSided = 1, EitherSides = 2 };
    int m_nSides = OneSided;
};

// Without the blank plane the function's graph box is off and disabled.
inline void applyFunctionGraphRule(OvWidget* functionBox, int blankGraph)
{
    if (!blankGraph)
        functionBox->setChecked(false);
    functionBox->setEnabled(blankGraph != 0);
}

} // namespace limitrecords
