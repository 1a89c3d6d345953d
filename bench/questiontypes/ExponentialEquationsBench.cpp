// Wall time of a set of 30 exponential-equations questions (with logarithms)
// for each preset, on the controller's workers (two threads) or on the
// calling thread; and one refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=ExponentialEquations

#include "SequenceBenchSupport.h"
#include "questiontypes/explog/MExponentialEquationsZPCGenerator.h"
#include "questiontypes/explog/MExponentialEquationsZPCOptions.h"

namespace {

using ExponentialEquationsSet = MExponentialEquationsZPCGenerator;

constexpr int kExponentialEquationsQuestions = 30;

void BM_ExponentialEquationsSet(benchmark::State& state)
{
    sequencebench::runSet<ExponentialEquationsSet>(state, kExponentialEquationsQuestions);
}

BENCHMARK(BM_ExponentialEquationsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ExponentialEquationsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<ExponentialEquationsSet>(state, int(state.range(0)));
}

BENCHMARK(BM_ExponentialEquationsSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
