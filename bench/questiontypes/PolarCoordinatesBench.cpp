// Wall time of a set of 30 polar-coordinates questions for each preset, on
// the controller's workers (two threads) or on the calling thread, and one
// refresh of the panel's samples for each preset.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=PolarCoordinates

#include "SequenceBenchSupport.h"
#include "questiontypes/polar/MPolarCoordinatesGenerator.h"
#include "questiontypes/polar/MPolarCoordinatesOptions.h"

namespace {

constexpr int kPolarCoordinatesQuestions = 30;

void BM_PolarCoordinatesSet(benchmark::State& state)
{
    sequencebench::runSet<MPolarCoordinatesGenerator>(state, kPolarCoordinatesQuestions);
}

BENCHMARK(BM_PolarCoordinatesSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PolarCoordinatesSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MPolarCoordinatesGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_PolarCoordinatesSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
