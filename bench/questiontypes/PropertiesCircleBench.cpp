// Wall time of a set of 30 circle-properties questions for each preset, on
// the controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=PropertiesCircle

#include "SequenceBenchSupport.h"
#include "questiontypes/conics/MPropertiesCircleZPCGenerator.h"
#include "questiontypes/conics/MPropertiesCircleZPCOptions.h"

namespace {

using PropertiesCircleSet = MPropertiesCircleZPCGenerator;

constexpr int kPropertiesCircleQuestions = 30;

void BM_PropertiesCircleSet(benchmark::State& state)
{
    sequencebench::runSet<PropertiesCircleSet>(state, kPropertiesCircleQuestions);
}

BENCHMARK(BM_PropertiesCircleSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PropertiesCircleSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<PropertiesCircleSet>(state, int(state.range(0)));
}

BENCHMARK(BM_PropertiesCircleSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
