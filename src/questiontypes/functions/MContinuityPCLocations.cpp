/*
 * Keeps discontinuity locations in one list per family and compares them by numeric value, so 1/2
 * and 2/4 count as one point. A value occurs once within a family but may stand in several, and
 * sortedUnion merges those into one ascending list. sameAs compares family by family, while
 * samePoints compares only the merged points: a jump at 1 and a hole at 1 are the same points but
 * not the same locations.
 */
#include "questiontypes/functions/MContinuityPCLocations.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace cpclocations {

std::optional<double> valueOf(const MExpression& expression)
{
    double value = 0.0;
    if (!expression.evaluate(&value))
        return std::nullopt;
    return value;
}

// Sets of values, each once: equal when each holds every value of the other.
bool sameSet(const std::vector<MExpression>& a, const std::vector<MExpression>& b)
{
    auto covers = [](const std::vector<MExpression>& outer, const std::vector<MExpression>& inner) {
        return std::all_of(inner.begin(), inner.end(), [&](const MExpression& v) {
            return std::any_of(outer.begin(), outer.end(),
                               [&](const MExpression& w) { return MContinuityPCLocations::sameValue(v, w); });
        });
    };
    // Both directions are needed: {1, 2} covers {1}, but {1} does not cover {1, 2}.
    return covers(a, b) && covers(b, a);
}

} // namespace cpclocations

bool MContinuityPCLocations::sameValue(const MExpression& a, const MExpression& b)
{
    using namespace cpclocations;
    const std::optional<double> x = valueOf(a);
    const std::optional<double> y = valueOf(b);
    // The small tolerance absorbs rounding in evaluation. If either side has no value, the
    // expressions themselves are compared instead.
    if (x && y)
        return std::fabs(*x - *y) < 1e-9;
    return a == b;
}

void MContinuityPCLocations::add(Family family, const MExpression& value)
{
    using namespace cpclocations;
    if (!contains(family, value))
        m_values[size_t(family)].push_back(value);
}

void MContinuityPCLocations::clear()
{
    using namespace cpclocations;
    for (auto& values : m_values)
        values.clear();
}

bool MContinuityPCLocations::empty() const
{
    using namespace cpclocations;
    return std::all_of(m_values.begin(), m_values.end(), [](const auto& values) { return values.empty(); });
}

bool MContinuityPCLocations::contains(Family family, const MExpression& value) const
{
    using namespace cpclocations;
    const auto& values = m_values[size_t(family)];
    return std::any_of(values.begin(), values.end(), [&](const MExpression& v) { return sameValue(v, value); });
}

void MContinuityPCLocations::sortByValue(std::vector<MExpression>& values)
{
    using namespace cpclocations;
    std::stable_sort(values.begin(), values.end(), [](const MExpression& a, const MExpression& b) {
        const std::optional<double> x = valueOf(a);
        const std::optional<double> y = valueOf(b);
        if (x && y)
            return *x < *y;
        // Expressions without a value go after all that have one, and the stable sort keeps them
        // in the order in which they were added.
        return x.has_value() && !y.has_value();
    });
}

std::vector<MExpression> MContinuityPCLocations::sortedUnion() const
{
    using namespace cpclocations;
    std::vector<MExpression> all;
    for (const auto& values : m_values) {
        for (const MExpression& value : values) {
            // The repeat test runs across families, since add has only prevented repeats within
            // one.
            if (std::none_of(all.begin(), all.end(), [&](const MExpression& v) { return sameValue(v, value); }))
                all.push_back(value);
        }
    }
    sortByValue(all);
    return all;
}

bool MContinuityPCLocations::sameAs(const MContinuityPCLocations& other) const
{
    using namespace cpclocations;
    for (int family = 0; family < kFamilyCount; ++family) {
        if (!sameSet(m_values[size_t(family)], other.m_values[size_t(family)]))
            return false;
    }
    return true;
}

bool MContinuityPCLocations::samePoints(const MContinuityPCLocations& other) const
{
    using namespace cpclocations;
    return sameSet(sortedUnion(), other.sortedUnion());
}
