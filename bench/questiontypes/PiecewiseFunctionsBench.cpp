// Wall time of a set of 30 piecewise-function questions for each preset (two
// pieces of the simple kinds, two or three of most kinds, three of every
// kind with gaps and one-point domains), on the controller's workers (two
// threads) or on the calling thread; and one refresh of the panel's samples.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=PiecewiseFunctions

#include "SequenceBenchSupport.h"
#include "questiontypes/functions/MPiecewiseFunctionsGenerator.h"
#include "questiontypes/functions/MPiecewiseFunctionsOptions.h"

namespace {

constexpr int kPiecewiseQuestions = 30;

void BM_PiecewiseFunctionsSet(benchmark::State& state)
{
    sequencebench::runSet<MPiecewiseFunctionsGenerator>(state, kPiecewiseQuestions);
}

BENCHMARK(BM_PiecewiseFunctionsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PiecewiseFunctionsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MPiecewiseFunctionsGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_PiecewiseFunctionsSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
