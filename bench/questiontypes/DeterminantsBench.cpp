// Wall time of a set of 30 questions of determinants for each preset, on
// the controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=Determinants

#include "SequenceBenchSupport.h"
#include "questiontypes/matrices/MDeterminantsZPCGenerator.h"
#include "questiontypes/matrices/MDeterminantsZPCOptions.h"

namespace {

using DeterminantsSet = MDeterminantsZPCGenerator;

constexpr int kDeterminantsQuestions = 30;

void BM_DeterminantsSet(benchmark::State& state)
{
    sequencebench::runSet<DeterminantsSet>(state, kDeterminantsQuestions);
}

BENCHMARK(BM_DeterminantsSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DeterminantsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<DeterminantsSet>(state, int(state.range(0)));
}

BENCHMARK(BM_DeterminantsSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
