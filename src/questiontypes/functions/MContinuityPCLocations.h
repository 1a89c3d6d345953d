#pragma once

#include "math/expression/MExpression.h"

#include <array>
#include <vector>

// Where a function is discontinuous and how: four lists of x-values, one
// per kind, each holding a value once. It is what an answer or a wrong
// choice of the continuity type states, kept beside its text so that two
// choices are told apart by what they say, not by how they word it.
class MContinuityPCLocations
{
public:
    enum Family : int { Jump = 0, Removable = 1, Infinite = 2, Oscillating = 3 };
    static constexpr int kFamilyCount = 4;

    // Adds the value unless the family holds it already (equal values).
    void add(Family family, const MExpression& value);
    void clear();
    bool empty() const;
    const std::vector<MExpression>& of(Family family) const { return m_values[size_t(family)]; }
    bool contains(Family family, const MExpression& value) const;
    // Every location of every family, each once, ascending.
    std::vector<MExpression> sortedUnion() const;
    // The same kinds at the same values (compared by value, in any order).
    bool sameAs(const MContinuityPCLocations& other) const;
    // The same values whatever their kinds.
    bool samePoints(const MContinuityPCLocations& other) const;

    // Ascending by value; values without one keep their order at the end.
    static void sortByValue(std::vector<MExpression>& values);
    static bool sameValue(const MExpression& a, const MExpression& b);

private:
    std::array<std::vector<MExpression>, kFamilyCount> m_values;
};
