#pragma once

#include "math/expression/MExpression.h"
#include "math/expression/TreeImage.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

// Results of a computation that reads nothing but an expression tree (and
// a tag saying which variant of it ran), kept by the tree's exact image:
// trees with equal images are treated alike by every pass, so a result
// recalled is the one the computation would make again. A set that draws
// its functions from a few small families meets the same trees question
// after question, and each costs a whole exact analysis.
//
// Copying gives an empty memo, so that a set's copy for another thread
// shares nothing.
template <typename Value>
class MTreeImageMemo
{
public:
    // Results kept at most; past it, new trees are worked out and not kept.
    static constexpr size_t kMaxEntries = 512;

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
        const std::optional<std::string> key = treeimage::memoKey(tree, tag);
        if (!key)
            return make();
        if (const auto found = m_entries.find(*key); found != m_entries.end())
            return found->second;
        Value value = make();
        if (m_entries.size() < kMaxEntries)
            m_entries.emplace(*key, value);
        return value;
    }

    size_t size() const { return m_entries.size(); }

private:
    std::unordered_map<std::string, Value> m_entries;
};
