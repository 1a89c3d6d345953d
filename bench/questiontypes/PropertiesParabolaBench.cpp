// Wall time of a set of 30 parabola-properties questions for each preset, on
// the controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=PropertiesParabola

#include "SequenceBenchSupport.h"
#include "questiontypes/conics/MPropertiesParabolaZPCGenerator.h"
#include "questiontypes/conics/MPropertiesParabolaZPCOptions.h"

namespace {

using PropertiesParabolaSet = MPropertiesParabolaZPCGenerator;

constexpr int kPropertiesParabolaQuestions = 30;

void BM_PropertiesParabolaSet(benchmark::State& state)
{
    sequencebench::runSet<PropertiesParabolaSet>(state, kPropertiesParabolaQuestions);
}

BENCHMARK(BM_PropertiesParabolaSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PropertiesParabolaSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<PropertiesParabolaSet>(state, int(state.range(0)));
}

BENCHMARK(BM_PropertiesParabolaSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
