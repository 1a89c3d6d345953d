// Wall time of a set of 30 circle-equations questions for each preset, on
// the controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=EquationsCircle

#include "SequenceBenchSupport.h"
#include "questiontypes/conics/MEquationsCircleZPCGenerator.h"
#include "questiontypes/conics/MEquationsCircleZPCOptions.h"

namespace {

using EquationsCircleSet = MEquationsCircleZPCGenerator;

constexpr int kEquationsCircleQuestions = 30;

void BM_EquationsCircleSet(benchmark::State& state)
{
    sequencebench::runSet<EquationsCircleSet>(state, kEquationsCircleQuestions);
}

BENCHMARK(BM_EquationsCircleSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EquationsCircleSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<EquationsCircleSet>(state, int(state.range(0)));
}

BENCHMARK(BM_EquationsCircleSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
