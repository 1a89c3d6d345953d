#include "questiontypes/polar/PolarFigureCache.h"

#include "graphs/MPolarGraph.h"

PolarFigureCache::PolarFigureCache() = default;

PolarFigureCache::PolarFigureCache(const PolarFigureCache&) { }

PolarFigureCache& PolarFigureCache::operator=(const PolarFigureCache& other)
{
    if (&other != this) {
        m_graphs.clear();
        m_builtUnder.reset();
    }
    return *this;
}

PolarFigureCache::~PolarFigureCache() = default;

std::unique_ptr<MPolarGraph> PolarFigureCache::graph(const Key& key, const Builder& build)
{
    const MPreferences& preferences = currentPreferences();
    if (!m_builtUnder || !(*m_builtUnder == preferences)) {
        m_graphs.clear();
        m_builtUnder = preferences;
    }
    if (const auto kept = m_graphs.find(key); kept != m_graphs.end())
        return std::make_unique<MPolarGraph>(*kept->second);
    std::unique_ptr<MPolarGraph> built = build();
    if (!built)
        return built;
    if (m_graphs.size() >= kMaxGraphs)
        m_graphs.clear();
    m_graphs.emplace(key, std::make_unique<MPolarGraph>(*built));
    return built;
}
