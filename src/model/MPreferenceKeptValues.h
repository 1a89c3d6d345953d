#pragma once

#include "model/MPreferences.h"

#include <cstddef>
#include <map>
#include <optional>
#include <utility>

// Values a set measures again and again (ink boxes, measured labels), kept
// by key under the preferences they were measured with: other preferences
// (fonts, sizes) empty the store, and past its bound it starts again.
template <typename Key, typename Value>
class MPreferenceKeptValues {
public:
    explicit MPreferenceKeptValues(size_t maxValues)
        : m_maxValues(maxValues)
    {
    }

    // The value kept for `key`, made by `make()` on its first asking.
    template <typename Make>
    const Value& valueOf(const Key& key, Make&& make)
    {
        const MPreferences& preferences = currentPreferences();
        if (!m_keptUnder || !(*m_keptUnder == preferences)) {
            m_values.clear();
            m_keptUnder = preferences;
        }
        if (const auto known = m_values.find(key); known != m_values.end())
            return known->second;
        if (m_values.size() >= m_maxValues)
            m_values.clear();
        return m_values.emplace(key, std::forward<Make>(make)()).first->second;
    }

    size_t size() const { return m_values.size(); }

private:
    size_t m_maxValues;
    std::map<Key, Value> m_values;
    std::optional<MPreferences> m_keptUnder;
};
