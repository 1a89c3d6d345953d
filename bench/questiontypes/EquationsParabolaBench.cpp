// Wall time of a set of 30 parabola-equations questions for each preset, on
// the controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=EquationsParabola

#include "SequenceBenchSupport.h"
#include "questiontypes/conics/MEquationsParabolaZPCGenerator.h"
#include "questiontypes/conics/MEquationsParabolaZPCOptions.h"

namespace {

using EquationsParabolaSet = MEquationsParabolaZPCGenerator;

constexpr int kEquationsParabolaQuestions = 30;

void BM_EquationsParabolaSet(benchmark::State& state)
{
    sequencebench::runSet<EquationsParabolaSet>(state, kEquationsParabolaQuestions);
}

BENCHMARK(BM_EquationsParabolaSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EquationsParabolaSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<EquationsParabolaSet>(state, int(state.range(0)));
}

BENCHMARK(BM_EquationsParabolaSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
