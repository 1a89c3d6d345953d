// Wall time of a set of 30 hyperbola-equations questions for each preset, on
// the controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=EquationsHyperbola

#include "SequenceBenchSupport.h"
#include "questiontypes/conics/MEquationsHyperbolaZPCGenerator.h"
#include "questiontypes/conics/MEquationsHyperbolaZPCOptions.h"

namespace {

using EquationsHyperbolaSet = MEquationsHyperbolaZPCGenerator;

constexpr int kEquationsHyperbolaQuestions = 30;

void BM_EquationsHyperbolaSet(benchmark::State& state)
{
    sequencebench::runSet<EquationsHyperbolaSet>(state, kEquationsHyperbolaQuestions);
}

BENCHMARK(BM_EquationsHyperbolaSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_EquationsHyperbolaSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<EquationsHyperbolaSet>(state, int(state.range(0)));
}

BENCHMARK(BM_EquationsHyperbolaSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
