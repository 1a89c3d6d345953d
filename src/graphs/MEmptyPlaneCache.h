#pragma once

#include "core/CString.h"
#include "model/MPreferences.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

class MGeometryGraph;

// Empty coordinate planes kept by the set that draws them. The axes, grid
// and measured scale numbers of a plane cost as much as the curve drawn on
// it, and a set draws the same window question after question: each plane
// is built once per key and preferences, and every graph takes a copy.
//
// Copying the cache gives an empty one, so that a set's copy for another
// thread shares nothing.
class MEmptyPlaneCache {
public:
    // Planes kept at most; a set draws only a few windows.
    static constexpr size_t kMaxPlanes = 16;

    MEmptyPlaneCache();
    // A cache that keeps up to `maxPlanes`, for a set whose windows follow
    // its numbers and so come back only now and then.
    explicit MEmptyPlaneCache(size_t maxPlanes);
    MEmptyPlaneCache(const MEmptyPlaneCache&);
    MEmptyPlaneCache& operator=(const MEmptyPlaneCache&);
    ~MEmptyPlaneCache();

    // A copy of the plane `build` makes; `key` names everything the plane
    // is built from besides the preferences.
    std::unique_ptr<MGeometryGraph> copyOf(
        const CString& key, const std::function<std::unique_ptr<MGeometryGraph>()>& build);

    size_t planeCount() const { return m_planes.size(); }

private:
    std::map<CString, std::unique_ptr<MGeometryGraph>> m_planes;
    std::optional<MPreferences> m_builtUnder;
    size_t m_maxPlanes = kMaxPlanes;
};
