#pragma once

#include "model/MPreferences.h"

#include <cstddef>
#include <map>
#include <optional>
#include <utility>

// Values a set works out again and again (ink boxes, measured labels,
// finished graphs), kept by key under the preferences they were made with:
// other preferences (fonts, sizes, line thickness) empty the store, and
// past its bound it starts again.
//
// Copying gives an empty store, so that a set's copy for another thread
// shares nothing.
template <typename Key, typename Value>
class MPreferenceKeptValues {
public:
    explicit MPreferenceKeptValues(size_t maxValues)
        : m_maxValues(maxValues)
    {
    }
    MPreferenceKeptValues(const MPreferenceKeptValues& other)
        : m_maxValues(other.m_maxValues)
    {
    }
    MPreferenceKeptValues& operator=(const MPreferenceKeptValues& other)
    {
        if (&other != this) {
            m_maxValues = other.m_maxValues;
            m_values.clear();
            m_keptUnder.reset();
        }
        return *this;
    }

    // The value kept for `key` under the present preferences, or null.
    const Value* find(const Key& key)
    {
        const MPreferences& preferences = currentPreferences();
        if (!m_keptUnder || !(*m_keptUnder == preferences)) {
            m_values.clear();
            m_keptUnder = preferences;
        }
        const auto known = m_values.find(key);
        return known == m_values.end() ? nullptr : &known->second;
    }

    // Keeps `value` for `key`, after a find() that found nothing.
    const Value& keep(const Key& key, Value value)
    {
        if (m_values.size() >= m_maxValues)
            m_values.clear();
        return m_values.insert_or_assign(key, std::move(value)).first->second;
    }

    // The value kept for `key`, made by `make()` on its first asking.
    template <typename Make>
    const Value& valueOf(const Key& key, Make&& make)
    {
        if (const Value* known = find(key))
            return *known;
        return keep(key, std::forward<Make>(make)());
    }

    size_t size() const { return m_values.size(); }

private:
    size_t m_maxValues;
    std::map<Key, Value> m_values;
    std::optional<MPreferences> m_keptUnder;
};
