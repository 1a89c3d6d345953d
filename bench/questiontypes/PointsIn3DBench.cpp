// Wall time of a set of 30 points-in-three-dimensions questions for each
// preset, on the controller's workers (two threads) or on the calling
// thread; and one refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=PointsIn3D

#include "SequenceBenchSupport.h"
#include "questiontypes/vectors/MPointsIn3DGenerator.h"
#include "questiontypes/vectors/MPointsIn3DOptions.h"

namespace {

using PointsIn3DSet = MPointsIn3DGenerator;

constexpr int kPointsIn3DQuestions = 30;

void BM_PointsIn3DSet(benchmark::State& state)
{
    sequencebench::runSet<PointsIn3DSet>(state, kPointsIn3DQuestions);
}

BENCHMARK(BM_PointsIn3DSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PointsIn3DSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<PointsIn3DSet>(state, int(state.range(0)));
}

BENCHMARK(BM_PointsIn3DSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
