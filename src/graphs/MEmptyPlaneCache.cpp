#include "graphs/MEmptyPlaneCache.h"

#include "geometry/MLabel.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "math/values/MDrawContext.h"
#include "math/values/MExtent.h"

namespace {

// Lays out the plane's own labels (its scale numbers) once: every copy is
// placed by its extent, and a label measured here keeps its extent in each
// copy instead of being measured in each. One measuring context serves
// them all; making one costs more than measuring a number.
void measureLabels(MGeometryGraph& plane)
{
    MDrawContext measuring;
    measuring.setZoom(0, 1);
    for (int i = 0; i < plane.elementCount(); ++i) {
        auto* label = dynamic_cast<MLabel*>(plane.elementAt(i));
        if (!label || label->content().isLayoutValid())
            continue;
        MExtent extent;
        IntPoint origin;
        label->content().draw(extent, measuring, origin, 1);
    }
}

} // namespace

MEmptyPlaneCache::MEmptyPlaneCache() = default;

MEmptyPlaneCache::MEmptyPlaneCache(size_t maxPlanes)
    : m_maxPlanes(maxPlanes)
{
}

MEmptyPlaneCache::MEmptyPlaneCache(const MEmptyPlaneCache& other)
    : m_maxPlanes(other.m_maxPlanes)
{
}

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
        measureLabels(*plane);
        if (m_planes.size() >= m_maxPlanes)
            m_planes.clear();
        found = m_planes.emplace(key, std::move(plane)).first;
    }
    return std::make_unique<MGeometryGraph>(*found->second);
}
