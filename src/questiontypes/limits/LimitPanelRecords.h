#pragma once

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

// Without the blank plane the function's graph box is off and disabled.
inline void applyFunctionGraphRule(OvWidget* functionBox, int blankGraph)
{
    if (!blankGraph)
        functionBox->setChecked(false);
    functionBox->setEnabled(blankGraph != 0);
}

} // namespace limitrecords
