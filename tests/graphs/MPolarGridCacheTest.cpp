/*
 * Compares grids obtained through MPolarGridCache with grids built directly by buildGrid, byte for
 * byte in their serialized form. unbuilt and builtDirectly start from the same settings, so any
 * difference comes from the cache. The cases cover reuse between settings, changed preferences,
 * graphs that already have elements, and copying of the cache itself.
 */
#include "graphs/MPolarGridCache.h"

#include "graphs/MPolarGraph.h"
#include "support/ArchiveTestSupport.h"
#include "support/PreferencesTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct GridSettings {
    const char* name;
    double diameter;
    int span;
    int angleUnit;
    bool fitToRings;
    bool fractional;
    bool radii;
    bool circles;
    bool magnitudes;
};

// Applies each setting but builds nothing, leaving that to buildGrid or the cache. The radii flag
// drives both the spokes and their labels, so the two are not varied separately here.
std::unique_ptr<MPolarGraph> unbuilt(const GridSettings& s)
{
    auto graph = std::make_unique<MPolarGraph>(CString(s.name));
    graph->setDiameter(s.diameter);
    graph->setRadiusSpan(s.span);
    graph->setAngleUnit(s.angleUnit);
    graph->setFitToRings(s.fitToRings);
    graph->setFractionalRings(s.fractional);
    graph->setDrawRadii(s.radii);
    graph->setLabelRadii(s.radii);
    graph->setDrawCircles(s.circles);
    graph->setShowMagnitudeLabels(s.magnitudes);
    return graph;
}

std::unique_ptr<MPolarGraph> builtDirectly(const GridSettings& s)
{
    auto graph = unbuilt(s);
    graph->buildGrid();
    return graph;
}

// Rows that differ from a neighbour in one setting each, so that a cache
// that overlooked a setting would hand one row another's grid.
const std::vector<GridSettings> kGrids = {
    {"Polar Graph", 2880, 14, MPolarGraph::AngleDegrees, true, false, true, true, true},
    {"Polar Graph", 2880, 14, MPolarGraph::AngleRadians, true, false, true, true, true},
    {"Polar Graph", 2880, 10, MPolarGraph::AngleDegrees, true, false, true, true, true},
    {"Polar Graph", 1440, 14, MPolarGraph::AngleDegrees, true, false, true, true, true},
    {"Polar Graph", 2880, 3, MPolarGraph::AngleDegrees, true, true, true, true, true},
    {"Polar Graph", 2880, 3, MPolarGraph::AngleDegrees, true, false, true, true, true},
    {"Polar Graph", 2880, 7, MPolarGraph::AngleDegrees, false, false, true, true, true},
    {"Polar Graph", 2880, 14, MPolarGraph::AngleDegrees, true, false, false, true, true},
    {"Polar Graph", 2880, 14, MPolarGraph::AngleDegrees, true, false, true, false, true},
    {"Polar Graph", 2880, 14, MPolarGraph::AngleDegrees, true, false, true, true, false},
    {"Polar Graph Small Answer", 2880, 14, MPolarGraph::AngleDegrees, true, false, true, true, true},
};

// The maximum radius and scale are compared besides the bytes, because a graph filled from a kept
// copy must have them set as well for later plotting. The scale is compared exactly, without a
// tolerance.
void expectSameGrid(const MPolarGraph& expected, MPolarGraph& actual, const char* when)
{
    MPolarGraph& wanted = const_cast<MPolarGraph&>(expected);
    EXPECT_EQ(serializedBytes(actual), serializedBytes(wanted)) << when;
    EXPECT_EQ(actual.maxRadius(), expected.maxRadius()) << when;
    EXPECT_EQ(actual.scale(), expected.scale()) << when;
    EXPECT_EQ(actual.elementCount(), expected.elementCount()) << when;
}

TEST(MPolarGridCacheTest, EveryGridIsWhatBuildGridBuildsFirstTimeAndFromTheKeptCopy)
{
    MPolarGridCache cache;
    // The first round meets each row of settings for the first time; the second asks for them all
    // again, when kept copies can be used. The result must be the same whether a grid was still
    // kept or had to be rebuilt.
    for (int round = 0; round < 2; ++round) {
        for (const GridSettings& s : kGrids) {
            const auto expected = builtDirectly(s);
            auto graph = unbuilt(s);
            cache.buildGrid(*graph);
            expectSameGrid(*expected, *graph, round == 0 ? "first build" : "from the kept grid");
        }
    }
    EXPECT_LE(cache.gridCount(), MPolarGridCache::kMaxGrids);
}

TEST(MPolarGridCacheTest, AGridBuiltUnderOtherPreferencesIsNotReused)
{
    const GridSettings& s = kGrids.front();
    MPolarGridCache cache;
    auto first = unbuilt(s);
    cache.buildGrid(*first);
    // The grey of the rings and spokes follows the line thickness.
    LineThicknessScope bolder(MPreferences::kLineThicknessBoldest);
    const auto expected = builtDirectly(s);
    // Guards the test itself: if the preference did not change the bytes, reuse of the old grid
    // would go unnoticed below.
    ASSERT_NE(serializedBytes(*first), serializedBytes(const_cast<MPolarGraph&>(*expected)));
    auto second = unbuilt(s);
    cache.buildGrid(*second);
    expectSameGrid(*expected, *second, "after the preferences changed");
}

TEST(MPolarGridCacheTest, AGraphWithElementsIsBuiltAsItIsAndACopiedCacheStartsEmpty)
{
    const GridSettings& s = kGrids.front();
    MPolarGridCache cache;
    auto graph = unbuilt(s);
    cache.buildGrid(*graph);
    ASSERT_EQ(cache.gridCount(), 1u);
    // A second grid on a graph that already holds one is buildGrid's own.
    auto twice = builtDirectly(s);
    twice->buildGrid();
    auto again = builtDirectly(s);
    // The graph already holds a grid, so the cache must give the result of calling buildGrid twice
    // instead of replacing the elements with a kept copy.
    cache.buildGrid(*again);
    expectSameGrid(*twice, *again, "a graph already holding a grid");

    // Neither copy construction nor assignment carries kept grids over, although the source holds
    // one.
    const MPolarGridCache copied(cache);
    EXPECT_EQ(copied.gridCount(), 0u);
    MPolarGridCache assigned;
    assigned = cache;
    EXPECT_EQ(assigned.gridCount(), 0u);
}

} // namespace
