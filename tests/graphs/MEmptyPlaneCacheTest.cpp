/*
 * Checks a keyed cache of coordinate planes: what a caller gets back, when the builder callback
 * runs again and how many planes stay. The same helper serves as the cache's builder and as the
 * source of reference planes to compare with. Most tests count builder calls through a captured
 * integer, so a rise in that count shows that the cache did not answer from a kept plane. Each
 * test makes its own caches, so none depends on what another left behind.
 */
#include "graphs/MEmptyPlaneCache.h"

#include "geometry/MLabel.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "math/values/MExtent.h"
#include "support/ArchiveTestSupport.h"
#include "support/PreferencesTestSupport.h"

#include <gtest/gtest.h>

#include <string>

#include <memory>

namespace {

struct PlaneRow {
    const char* key;
    int range;
    double inches;
};

// Planes that differ in their window or their size.
const PlaneRow kPlanes[] = {{"ten", 10, 2.0}, {"twenty", 20, 2.0}, {"ten small", 10, 1.0}};

std::unique_ptr<MGeometryGraph> planeOf(const PlaneRow& row)
{
    // Sizes are given at 1440 units to the inch, so "ten" is 2880 wide and "ten small" 1440 over
    // the same 0 to 10 window.
    auto plane = std::make_unique<MGeometryGraph>(
        0, row.range, 0, row.range, row.inches * 1440.0, row.inches * 1440.0, CString("Plane"));
    plane->buildAxes(1, 1, 1, 1, MGeometryGraph::UnitPlain, MGeometryGraph::UnitPlain, 0);
    return plane;
}

TEST(MEmptyPlaneCacheTest, EachKeyIsBuiltOnceAndEveryCopyIsThePlaneItsBuilderMakes)
{
    MEmptyPlaneCache cache;
    int builds = 0;
    for (int round = 0; round < 3; ++round) {
        for (const PlaneRow& row : kPlanes) {
            std::unique_ptr<MGeometryGraph> copy = cache.copyOf(CString(row.key), [&] {
                ++builds;
                return planeOf(row);
            });
            ASSERT_NE(copy, nullptr);
            // Built outside the callback, so this reference plane does not add to the count.
            std::unique_ptr<MGeometryGraph> direct = planeOf(row);
            // From the second round on, this also compares a copy taken after an earlier copy of
            // the same key was emptied, so elements shared between copies would show here.
            EXPECT_EQ(serializedBytes(*copy), serializedBytes(*direct)) << row.key << " round " << round;
            EXPECT_EQ(copy->description(), direct->description()) << row.key;
            // A copy drawn on leaves the kept plane empty.
            copy->deleteAllElements();
        }
    }
    // Nine requests, three keys in three rounds, end in three builds; without keeping there would
    // be nine.
    EXPECT_EQ(builds, 3);
    EXPECT_EQ(cache.planeCount(), 3u);
}

TEST(MEmptyPlaneCacheTest, ACacheKeepsAsManyPlanesAsItIsMadeFor)
{
    // Keys past the bound start the cache again: the default keeps
    // kMaxPlanes, a larger one keeps them all, and its copy keeps its bound.
    const PlaneRow& row = kPlanes[0];
    const size_t keys = MEmptyPlaneCache::kMaxPlanes + 4;
    for (const size_t bound : {MEmptyPlaneCache::kMaxPlanes, 2 * MEmptyPlaneCache::kMaxPlanes}) {
        MEmptyPlaneCache made(bound);
        // The requests go to the copy, so the checks below fail if copying loses the bound.
        MEmptyPlaneCache cache(made);
        int builds = 0;
        for (int round = 0; round < 2; ++round) {
            for (size_t key = 0; key < keys; ++key) {
                cache.copyOf(CString(std::to_string(key).c_str()), [&] {
                    ++builds;
                    return planeOf(row);
                });
            }
        }
        SCOPED_TRACE(bound);
        if (bound >= keys) {
            EXPECT_EQ(builds, int(keys));
            EXPECT_EQ(cache.planeCount(), keys);
        } else {
            // The first round alone builds each distinct key once, so a count above keys means the
            // second round had to build some again.
            EXPECT_GT(builds, int(keys));
            EXPECT_LE(cache.planeCount(), bound);
        }
    }
    EXPECT_EQ(MEmptyPlaneCache().planeCount(), 0u);
}

TEST(MEmptyPlaneCacheTest, OtherPreferencesBuildAgainAndACopiedCacheStartsEmpty)
{
    MEmptyPlaneCache cache;
    int builds = 0;
    const auto build = [&] {
        ++builds;
        return planeOf(kPlanes[0]);
    };
    cache.copyOf(CString("ten"), build);
    {
        LineThicknessScope bolder(MPreferences::kLineThicknessBoldest);
        cache.copyOf(CString("ten"), build);
        EXPECT_EQ(builds, 2);
    }
    // Back under the earlier line thickness the key is built a third time: the plane made before
    // the change is not found again.
    cache.copyOf(CString("ten"), build);
    EXPECT_EQ(builds, 3);
    EXPECT_EQ(MEmptyPlaneCache(cache).planeCount(), 0u);
    MEmptyPlaneCache assigned;
    assigned = cache;
    EXPECT_EQ(assigned.planeCount(), 0u);
    // A builder that makes nothing gives nothing and keeps nothing.
    EXPECT_EQ(cache.copyOf(CString("none"), [] { return std::unique_ptr<MGeometryGraph>(); }), nullptr);
    // The one plane is "ten"; the rebuilds under changed preferences left no extra planes behind.
    EXPECT_EQ(cache.planeCount(), 1u);
}

} // namespace

// Every copy is placed by its extent: the kept plane's scale numbers come
// measured in each copy, with the extent measuring them afresh gives.
TEST(MEmptyPlaneCacheTest, CopiesComeWithTheirNumbersMeasured)
{
    MEmptyPlaneCache cache;
    for (const PlaneRow& row : kPlanes) {
        for (int round = 0; round < 2; ++round) {
            const std::unique_ptr<MGeometryGraph> copy = cache.copyOf(CString(row.key), [&] { return planeOf(row); });
            ASSERT_NE(copy, nullptr);
            int labels = 0;
            for (int i = 0; i < copy->elementCount(); ++i) {
                const auto* label = dynamic_cast<const MLabel*>(copy->elementAt(i));
                if (!label)
                    continue;
                ++labels;
                EXPECT_TRUE(label->content().isLayoutValid()) << row.key << " label " << i;
                MMathList fresh(label->content());
                // The copied content may carry the cached layout along, so it is invalidated
                // first; otherwise the comparison could test the cached extent against itself.
                fresh.invalidateLayout(1);
                MExtent measured;
                fresh.measure(measured);
                EXPECT_EQ(label->content().cachedExtent(), measured) << row.key << " label " << i;
            }
            // Without a minimum number of labels, a plane with none would pass the loop unchecked.
            EXPECT_GE(labels, 4) << row.key;
        }
    }
}
