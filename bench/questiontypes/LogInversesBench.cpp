// Wall time of a set of 30 logarithms-and-exponents-as-inverses questions for each preset, on the
// controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=LogInverses

#include "SequenceBenchSupport.h"
#include "questiontypes/explog/MLogInversesZPCGenerator.h"
#include "questiontypes/explog/MLogInversesZPCOptions.h"

namespace {

using LogInversesSet = MLogInversesZPCGenerator;

constexpr int kLogInversesQuestions = 30;

void BM_LogInversesSet(benchmark::State& state)
{
    sequencebench::runSet<LogInversesSet>(state, kLogInversesQuestions);
}

BENCHMARK(BM_LogInversesSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_LogInversesSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<LogInversesSet>(state, int(state.range(0)));
}

BENCHMARK(BM_LogInversesSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
