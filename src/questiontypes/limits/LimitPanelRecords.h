#pragma once

#include "core/CString.h"
#include "core/OvWidget.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/calculus/CalculusOptionInts.h"

#include <cstdint>
#include <limits>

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
// Values, adds its kinds, declares its ints once in saved order with their
// ranges and controls (kFields, built from the rows below) and its bound
// text's place among them (texts()), and takes the members, the read-only
// view and the comparison from here.
template <class Values>
struct PointLimitFields
{
    using Row = optionfields::Field<Values>;
    using Shown = optionfields::Shown;

    // The rows every type's table holds.
    static constexpr Row answerFormatRow()
    {
        return {&Values::m_bMultipleChoice, 0, 1, "freeResponse", Shown::RadioIndex};
    }
    // Kept as it was read, whatever it holds; no control shows it.
    static constexpr Row reservedRow()
    {
        return {&Values::m_nReserved, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), nullptr,
                Shown::Hidden};
    }
    // The panels do not show the half points; a loaded record may ask for
    // them.
    static constexpr Row halfPointsRow() { return {&Values::m_bHalfPoints, 0, 1, nullptr, Shown::Hidden}; }
    static constexpr Row flagRow(int Values::*member, const char* box) { return {member, 0, 1, box, Shown::CheckInt}; }
    // The function-graph flag, saved last since schema `since` (an older
    // record takes the blank-graph flag for it).
    static constexpr Row functionGraphRow(const char* box, int32_t since)
    {
        return {&Values::m_bFunctionGraph, 0, 1, box, Shown::CheckInt, optionfields::Stored::Int32, since};
    }
    // The bound text, saved after the answer format and the reserved int.
    static constexpr optionfields::TextTable<Values, 1> texts() { return {{{&Values::m_strCoefficientLimit, 2}}}; }

    auto savedMembers() { return optionfields::members(static_cast<Values&>(*this), Values::kFields); }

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

    using Row = optionfields::Field<Values>;
    // The sides and the second radio group, each a choice of three.
    static constexpr Row choiceRow(int Values::*member, const char* firstRadio)
    {
        return {member, 0, 2, firstRadio, optionfields::Shown::RadioIndex};
    }
};

// Without the blank plane the function's graph box is off and disabled.
inline void applyFunctionGraphRule(OvWidget* functionBox, int blankGraph)
{
    if (!blankGraph)
        functionBox->setChecked(false);
    functionBox->setEnabled(blankGraph != 0);
}

} // namespace limitrecords
