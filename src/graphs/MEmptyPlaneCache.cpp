#include "graphs/MEmptyPlaneCache.h"

#include "graphs/MGeometryGraph.h"

MEmptyPlaneCache::MEmptyPlaneCache() = default;

MEmptyPlaneCache::MEmptyPlaneCache(const MEmptyPlaneCache&) { }

MEmptyPlaneCache& MEmptyPlaneCache::operator=(const MEmptyPlaneCache& other)
{
    if (&other != this) {
        m_planes.clear();
        m_builtUnder.reset();
    }
    return *this;
}

MEmptyPlaneCache::~MEmptyPlaneCache() = default;

std::unique_ptr<MGeometryGraph> MEmptyPlaneCache::copyOf(
    const CString& key, const std::function<std::unique_ptr<MGeometryGraph>()>& build)
{
    const MPreferences& preferences = currentPreferences();
    if (!m_builtUnder || !(*m_builtUnder == preferences)) {
        m_planes.clear();
        m_builtUnder = preferences;
    }
    auto found = m_planes.find(key);
    if (found == m_planes.end()) {
        std::unique_ptr<MGeometryGraph> plane = build();
        if (!plane)
            return nullptr;
        if (m_planes.size() >= kMaxPlanes)
            m_planes.clear();
        found = m_planes.emplace(key, std::move(plane)).first;
    }
    return std::make_unique<MGeometryGraph>(*found->second);
}
