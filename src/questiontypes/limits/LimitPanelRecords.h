#pragma once

#include "core/OvWidget.h"

#include <array>
#include <cstddef>

// What the records and panels of the limit types share: the ints of a
// record read through its intMembers(), its comparison, and the rule that
// the function's graph needs the blank plane.
namespace limitrecords {

// The record's ints in saved order, read only.
template <class Values>
std::array<const int*, Values::kIntCount> readOnlyInts(const Values& values)
{
    const auto members = const_cast<Values&>(values).intMembers();
    std::array<const int*, Values::kIntCount> result{};
    for (std::size_t i = 0; i < members.size(); ++i)
        result[i] = members[i];
    return result;
}

// Every int and the bound text equal.
template <class Values>
bool sameRecord(const Values& mine, const Values& theirs)
{
    const auto a = readOnlyInts(mine);
    const auto b = readOnlyInts(theirs);
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (*a[i] != *b[i])
            return false;
    }
    return mine.m_strCoefficientLimit == theirs.m_strCoefficientLimit;
}

// Without the blank plane the function's graph box is off and disabled.
inline void applyFunctionGraphRule(OvWidget* functionBox, int blankGraph)
{
    if (!blankGraph)
        functionBox->setChecked(false);
    functionBox->setEnabled(blankGraph != 0);
}

} // namespace limitrecords
