#pragma once

#include "questiontypes/OptionFields.h"

#include <array>

// The options of the limits-at-infinity type as a plain record: the fields
// its panel shows and its builders read (see MQueryOptionsRecord), in the
// order of the panel's members.
struct MLimitsAtInfinityZPCOptionValues
{
    // The problem kinds, in the order a question draws among their flags.
    // The oscillating kind comes before the trigonometric kind that grows
    // without bound, although its box is saved after it.
    enum Kind : int {
        KindRationalLimit = 0,
        KindRadicalQuotient = 1,
        KindLogExpLimit = 2,
        KindTrigLimit = 3,
        KindPolynomialInfinite = 4,
        KindRationalInfinite = 5,
        KindExponentialInfinite = 6,
        KindTrigOscillating = 7,
        KindTrigInfinite = 8,
    };
    static constexpr int kKindCount = 9;
    static constexpr int kIntCount = 13;

    // The thirteen ints in their saved order, with their ranges and the
    // boxes that show them: the function-graph flag came last, with the
    // second schema.
    static const optionfields::Table<MLimitsAtInfinityZPCOptionValues, kIntCount> kFields;
    std::array<int*, kIntCount> savedMembers() { return optionfields::members(*this, kFields); }
    std::array<const int*, kIntCount> savedMembers() const;
    // The nine kind flags, indexed by Kind.
    std::array<int*, kKindCount> kindMembers();
    std::array<const int*, kKindCount> kindMembers() const;
    bool operator==(const MLimitsAtInfinityZPCOptionValues& other) const;

    // The kind of a new question: one of the kinds whose flag is set, each
    // as likely; the rational functions with a limit when none is.
    int randomKind() const;

    int m_bMultipleChoice = 0;
    int m_nReserved = 0;
    int m_bBlankGraph = 0;
    int m_bFunctionGraph = 0;
    int m_bRationalL = 1;
    int m_bQuotientL = 0;
    int m_bLogeL = 0;
    int m_bTrigL = 0;
    int m_bPolyI = 1;
    int m_bRationalI = 1;
    int m_bLogeI = 0;
    int m_bTrigI = 0;
    int m_bTrigO = 0;
};
