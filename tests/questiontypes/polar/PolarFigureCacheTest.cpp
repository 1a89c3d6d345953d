#include "questiontypes/polar/PolarFigureCache.h"

#include "graphs/MPolarGraph.h"
#include "math/values/MIntPolynomial.h"
#include "support/ArchiveTestSupport.h"
#include "support/PreferencesTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace polarfigurecachetest {

// r = radius·cos θ on a built grid; `builds` counts the calls.
PolarFigureCache::Builder circleOf(int radius, int& builds)
{
    return [radius, &builds] {
        ++builds;
        auto graph = std::make_unique<MPolarGraph>(CString("Polar Graph"));
        graph->setDiameter(2880);
        graph->setRadiusSpan(14);
        graph->buildGrid();
        graph->graphPolarEquation(MExpression(radius) * MExpression::cos(MExpression("theta")),
                                  MSolveRange(0.0, 1, 180.0, 1), false, MPolarGraph::kBlue);
        graph->setDescription(CString("a circle"));
        return graph;
    };
}

QByteArray bytesOf(const std::unique_ptr<MPolarGraph>& graph)
{
    return serializedBytes(*graph);
}

TEST(PolarFigureCacheTest, AKeptGraphIsCopiedForItsKeyOnlyAndEqualsANewBuild)
{
    PolarFigureCache cache;
    int builds = 0;
    int fresh = 0;
    for (int round = 0; round < 2; ++round) {
        for (const int radius : {2, 3, 5}) {
            const std::unique_ptr<MPolarGraph> graph = cache.graph({radius}, circleOf(radius, builds));
            ASSERT_NE(graph, nullptr);
            EXPECT_EQ(bytesOf(graph), bytesOf(circleOf(radius, fresh)())) << "radius " << radius << " round " << round;
            EXPECT_EQ(graph->name(), CString("Polar Graph"));
            EXPECT_EQ(graph->description(), CString("a circle"));
        }
    }
    // Built once per key; the second round came from the kept copies.
    EXPECT_EQ(builds, 3);
    EXPECT_EQ(cache.graphCount(), 3u);
    // Changing the copy handed out leaves the kept graph as it was.
    std::unique_ptr<MPolarGraph> handed = cache.graph({2}, circleOf(2, builds));
    handed->setColorRecursively(0x00FF00);
    EXPECT_EQ(bytesOf(cache.graph({2}, circleOf(2, builds))), bytesOf(circleOf(2, fresh)()));
}

TEST(PolarFigureCacheTest, OtherPreferencesANullBuildAndACopiedCacheKeepNothing)
{
    PolarFigureCache cache;
    int builds = 0;
    cache.graph({1}, circleOf(4, builds));
    {
        // The grid's greys follow the line thickness: a kept graph would be
        // the wrong one.
        LineThicknessScope bolder(MPreferences::kLineThicknessBoldest);
        int fresh = 0;
        EXPECT_EQ(bytesOf(cache.graph({1}, circleOf(4, builds))), bytesOf(circleOf(4, fresh)()));
        EXPECT_EQ(builds, 2);
    }
    // Back under the first preferences the bolder graph goes too, and a
    // build that made nothing is not kept.
    EXPECT_EQ(cache.graph({7}, [] { return std::unique_ptr<MPolarGraph>(); }), nullptr);
    EXPECT_EQ(cache.graphCount(), 0u);
    cache.graph({1}, circleOf(4, builds));
    EXPECT_EQ(builds, 3);

    const PolarFigureCache copied(cache);
    EXPECT_EQ(copied.graphCount(), 0u);
    PolarFigureCache assigned;
    assigned = cache;
    EXPECT_EQ(assigned.graphCount(), 0u);
    EXPECT_EQ(cache.graphCount(), 1u);
}

} // namespace polarfigurecachetest
