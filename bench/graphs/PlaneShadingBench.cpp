// Shading on a wide coordinate plane (target: under 50 ms on 2 cores): a
// shaded inequality with its boundary, and a shaded system, on a window
// from -100 to 100 where sampling every hundredth would take 20000 steps.

#include "BenchSupport.h"

#include "graphs/MGeometryGraph.h"
#include "math/display/MInequality.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<MGeometryGraph> widePlane()
{
    return std::make_unique<MGeometryGraph>(-100, 100, -100, 100, 4320, 4320, 1, 1, 1, 1, CString(), 1, 1, 0);
}

void BM_ShadeInequalityWideWindow(benchmark::State& state)
{
    ensureApplication();
    useTwoPoolWorkers();
    const MInequality inequality("y < 30sin(4x) + x/2");
    for (auto _ : state) {
        auto plane = widePlane();
        MShape* shape = plane->graphInequality(inequality, 0x00AA00, 0x00AA00, 0x00AA00, 50, 1, 1, 1, 0.01);
        benchmark::DoNotOptimize(shape);
    }
}
BENCHMARK(BM_ShadeInequalityWideWindow)->Unit(benchmark::kMillisecond);

void BM_ShadeSystemWideWindow(benchmark::State& state)
{
    ensureApplication();
    useTwoPoolWorkers();
    const MInequality system[] = {MInequality("y < x - 5"), MInequality("y >= -(x-2)(x-6)/50 - 4"),
                                  MInequality("x < 80")};
    for (auto _ : state) {
        auto plane = widePlane();
        MShape* shape = plane->graphSystemOfInequalities(system, 0x00AA00, 0x00AA00, 0x00FF00, 50, 1, 1, 1, 0.01, 0);
        benchmark::DoNotOptimize(shape);
    }
}
BENCHMARK(BM_ShadeSystemWideWindow)->Unit(benchmark::kMillisecond);

// The shading alone, without the boundary curves.
void BM_ShadeBetweenCurvesWideWindow(benchmark::State& state)
{
    ensureApplication();
    const MExpression first("x^2/100 - 50");
    const MExpression second("40cos(3x)");
    for (auto _ : state) {
        auto plane = widePlane();
        MShape* shape = plane->shadeBetweenCurves(first, second, -100, 100, 1, 0x00FF00, 50);
        benchmark::DoNotOptimize(shape);
    }
}
BENCHMARK(BM_ShadeBetweenCurvesWideWindow)->Unit(benchmark::kMillisecond);

} // namespace
