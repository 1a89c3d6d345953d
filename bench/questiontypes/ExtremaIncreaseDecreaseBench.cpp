// Wall time of a set of 30 extrema questions for each preset (extrema,
// intervals of increase and decrease, both; each given by its graph), on
// the controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=Extrema

#include "SequenceBenchSupport.h"
#include "questiontypes/functions/MExtremaIncreaseDecreaseGenerator.h"
#include "questiontypes/functions/MExtremaIncreaseDecreaseOptions.h"

namespace {

constexpr int kExtremaQuestions = 30;

void BM_ExtremaSet(benchmark::State& state)
{
    sequencebench::runSet<MExtremaIncreaseDecreaseGenerator>(state, kExtremaQuestions);
}

BENCHMARK(BM_ExtremaSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExtremaSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MExtremaIncreaseDecreaseGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_ExtremaSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
