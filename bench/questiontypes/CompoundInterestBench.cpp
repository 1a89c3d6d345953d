// Wall time of a set of 30 compound-interest questions for each preset
// (periodic balances, continuous balances, continuous times), on the
// controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=CompoundInterest

#include "SequenceBenchSupport.h"
#include "questiontypes/explog/MCompoundInterestGenerator.h"
#include "questiontypes/explog/MCompoundInterestOptions.h"

namespace {

constexpr int kCompoundInterestQuestions = 30;

void BM_CompoundInterestSet(benchmark::State& state)
{
    sequencebench::runSet<MCompoundInterestGenerator>(state, kCompoundInterestQuestions);
}

BENCHMARK(BM_CompoundInterestSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_CompoundInterestSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MCompoundInterestGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_CompoundInterestSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
