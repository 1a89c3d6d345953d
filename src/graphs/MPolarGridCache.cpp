/*
 * Gives a new graph its grid by copying a kept one with the same name and settings, or builds it
 * and keeps a copy for the next graph.
 */
#include "graphs/MPolarGridCache.h"

#include "graphs/MPolarGraph.h"

MPolarGridCache::MPolarGridCache() = default;

MPolarGridCache::MPolarGridCache(const MPolarGridCache&) { }

MPolarGridCache& MPolarGridCache::operator=(const MPolarGridCache& other)
{
    if (&other != this) {
        m_grids.clear();
        m_builtUnder.reset();
    }
    return *this;
}

MPolarGridCache::~MPolarGridCache() = default;

void MPolarGridCache::buildGrid(MPolarGraph& graph)
{
    // Only a graph with nothing on it yet is what a kept grid was.
    if (graph.elementCount() != 0) {
        graph.buildGrid();
        return;
    }
    const MPreferences& preferences = currentPreferences();
    // Grid colours depend on the preferences, as label measurements do, so any change empties the
    // cache.
    if (!m_builtUnder || !(*m_builtUnder == preferences)) {
        m_grids.clear();
        m_builtUnder = preferences;
    }
    for (const std::unique_ptr<MPolarGraph>& grid : m_grids) {
        if (graph.hasGridSettingsOf(*grid)) {
            graph.copyGridFrom(*grid);
            return;
        }
    }
    graph.buildGrid();
    std::unique_ptr<MPolarGraph> kept = graph.withGridSettings();
    // Copied now, before the caller adds curves or points to the graph.
    kept->copyGridFrom(graph);
    // The grid kept longest goes first; being reused does not extend its stay.
    if (m_grids.size() >= kMaxGrids)
        m_grids.erase(m_grids.begin());
    m_grids.push_back(std::move(kept));
}
