#pragma once

#include "model/MPreferences.h"

#include <memory>
#include <optional>
#include <vector>

class MPolarGraph;

// Empty polar grids kept by the set that draws them. A grid's rings,
// spokes and measured labels cost more than most curves drawn on it, and a
// set draws the same grid for question after question: the first build of
// each name and settings is kept, and later graphs take a copy of it.
//
// A copy is what buildGrid would have built; grids built under other
// preferences (line thickness, fonts) are dropped. Copying the cache gives
// an empty one, so that a set's copy for another thread shares nothing.
class MPolarGridCache {
public:
    // Grids kept at most; a set draws only a few windows.
    static constexpr size_t kMaxGrids = 16;

    MPolarGridCache();
    MPolarGridCache(const MPolarGridCache&);
    MPolarGridCache& operator=(const MPolarGridCache&);
    ~MPolarGridCache();

    // buildGrid on a new graph (its name and settings given, nothing added
    // yet), from a kept grid where one matches.
    void buildGrid(MPolarGraph& graph);

    size_t gridCount() const { return m_grids.size(); }

private:
    std::vector<std::unique_ptr<MPolarGraph>> m_grids;
    std::optional<MPreferences> m_builtUnder;
};
