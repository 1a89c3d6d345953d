/*
 * Hands out each graph as a copy the caller owns, so the kept one stays as built whatever the
 * caller does to its own.
 */
#include "questiontypes/polar/PolarFigureCache.h"

#include "graphs/MPolarGraph.h"

// Out of line, where the graph is a complete type.
PolarFigureCache::PolarFigureCache()
    : m_graphs(kMaxGraphs)
{
}
PolarFigureCache::PolarFigureCache(const PolarFigureCache&) = default;
PolarFigureCache& PolarFigureCache::operator=(const PolarFigureCache&) = default;
PolarFigureCache::~PolarFigureCache() = default;

std::unique_ptr<MPolarGraph> PolarFigureCache::graph(const Key& key, const Builder& build)
{
    if (const std::unique_ptr<MPolarGraph>* kept = m_graphs.find(key))
        return std::make_unique<MPolarGraph>(**kept);
    std::unique_ptr<MPolarGraph> built = build();
    // A failed build leaves the key free, so the next call with it builds again.
    if (built)
        m_graphs.keep(key, std::make_unique<MPolarGraph>(*built));
    return built;
}
