#pragma once

#include "math/expression/MExpression.h"
#include "math/expression/TreeImage.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <unordered_map>

// Results of a computation that reads nothing but an expression tree (and
// a tag saying which variant of it ran), kept by the tree's exact image
// (treeimage::memoKey): trees with equal images are treated alike by every
// pass, so a result recalled is the one the computation would make again.
// A set that draws its functions from a few small families, or solves many
// small variations of one polynomial, meets the same trees again and again,
// and each costs a whole exact analysis.
//
// Past its bound the memo starts again: a long-lived owner moves on to
// other trees. Copying gives an empty memo, so that a set's copy for
// another thread shares nothing.
template <typename Value, size_t MaxEntries = 512>
class MTreeImageMemo
{
public:
    static constexpr size_t kMaxEntries = MaxEntries;

    MTreeImageMemo() = default;
    MTreeImageMemo(const MTreeImageMemo&) { }
    MTreeImageMemo& operator=(const MTreeImageMemo& other)
    {
        if (&other != this)
            m_entries.clear();
        return *this;
    }

    // What make() gives for `tree` under `tag`, made once per image.
    template <typename Make>
    Value valueFor(const MExpression& tree, uint8_t tag, Make&& make)
    {
        const std::optional<std::string_view> key = treeimage::memoKey(tree, tag, m_keyBuffer);
        if (!key)
            return make();
        if (const auto found = m_entries.find(std::string(*key)); found != m_entries.end())
            return found->second;
        // make() may ask the memo again, so the key is copied first.
        std::string kept(*key);
        Value value = make();
        if (m_entries.size() >= kMaxEntries)
            m_entries.clear();
        m_entries.emplace(std::move(kept), value);
        return value;
    }

    size_t size() const { return m_entries.size(); }

private:
    std::unordered_map<std::string, Value> m_entries;
    std::string m_keyBuffer;
};
