// Wall time of a set of 30 questions on complex numbers in polar form for
// each preset, on the controller's workers (two threads) or on the calling
// thread, and one refresh of the panel's samples for each preset.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=PolarComplexNumbers

#include "SequenceBenchSupport.h"
#include "questiontypes/polar/MPolarComplexNumbersGenerator.h"
#include "questiontypes/polar/MPolarComplexNumbersOptions.h"

namespace {

constexpr int kPolarComplexNumbersQuestions = 30;

void BM_PolarComplexNumbersSet(benchmark::State& state)
{
    sequencebench::runSet<MPolarComplexNumbersGenerator>(state, kPolarComplexNumbersQuestions);
}

BENCHMARK(BM_PolarComplexNumbersSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PolarComplexNumbersSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MPolarComplexNumbersGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_PolarComplexNumbersSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
