// Wall time of a set of 30 questions of the harder trigonometric equations
// with identities for each preset, on the controller's workers (two
// threads) or on the calling thread, and one refresh of the panel's samples
// for each preset. Measure on two cores:
// taskset -c 0,1 zpc_bench --benchmark_filter=MoreTrigEquations

#include "SequenceBenchSupport.h"
#include "questiontypes/trigidentities/MMoreTrigEquationsGenerator.h"
#include "questiontypes/trigidentities/MMoreTrigEquationsOptions.h"

namespace {

constexpr int kMoreTrigEquationsQuestions = 30;

void BM_MoreTrigEquationsSet(benchmark::State& state)
{
    sequencebench::runSet<MMoreTrigEquationsGenerator>(state, kMoreTrigEquationsQuestions);
}

BENCHMARK(BM_MoreTrigEquationsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_MoreTrigEquationsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MMoreTrigEquationsGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_MoreTrigEquationsSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
