#pragma once

#include <array>
#include <cstddef>

// The saved ints of a calculus type's option record, as its record lists
// them (savedMembers() or intMembers(), in saved order): read only and
// their comparison.
namespace calculusrecords {

// The record's ints in saved order.
template <class Values>
auto recordInts(Values& values)
{
    if constexpr (requires { values.savedMembers(); })
        return values.savedMembers();
    else
        return values.intMembers();
}

// The same ints, read only.
template <class Values>
std::array<const int*, Values::kIntCount> readOnlyInts(const Values& values)
{
    const auto members = recordInts(const_cast<Values&>(values));
    std::array<const int*, Values::kIntCount> result{};
    for (std::size_t i = 0; i < members.size(); ++i)
        result[i] = members[i];
    return result;
}

// Every saved int equal.
template <class Values>
bool sameInts(const Values& mine, const Values& theirs)
{
    const auto a = readOnlyInts(mine);
    const auto b = readOnlyInts(theirs);
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (*a[i] != *b[i])
            return false;
    }
    return true;
}

} // namespace calculusrecords
