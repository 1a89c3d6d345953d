// Wall time of a set of 30 average-rates questions for each preset
// (quadratics over intervals, reciprocals over intervals, both kinds with
// secant lines), on the controller's workers (two threads) or on the
// calling thread; and one refresh of the panel's samples.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=DifferentiationSecants

#include "SequenceBenchSupport.h"
#include "questiontypes/functions/MDifferentiationSecantsZPCGenerator.h"
#include "questiontypes/functions/MDifferentiationSecantsZPCOptions.h"

namespace {

constexpr int kSecantsQuestions = 30;

void BM_DifferentiationSecantsSet(benchmark::State& state)
{
    sequencebench::runSet<MDifferentiationSecantsZPCGenerator>(state, kSecantsQuestions);
}

BENCHMARK(BM_DifferentiationSecantsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_DifferentiationSecantsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MDifferentiationSecantsZPCGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_DifferentiationSecantsSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
