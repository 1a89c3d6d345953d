// Wall time of a set of 30 polynomial-division questions and of 30
// synthetic-division questions for each preset, on the controller's workers
// (two threads) or on the calling thread; the synthetic-division topic also
// with the options it opens with (divisors of leading coefficient one); and
// one refresh of the panel's samples for each preset.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=Division

#include "SequenceBenchSupport.h"
#include "questiontypes/polynomials/MDividePolyZPCGenerator.h"
#include "questiontypes/polynomials/MDividePolyZPCOptions.h"
#include "questiontypes/polynomials/MSyntheticDivisionZPCGenerator.h"

#include <memory>

namespace {

constexpr int kDivisionQuestions = 30;

void BM_PolynomialDivisionSet(benchmark::State& state)
{
    sequencebench::runSet<MDividePolyZPCGenerator>(state, kDivisionQuestions);
}

void BM_SyntheticDivisionSet(benchmark::State& state)
{
    sequencebench::runSet<MSyntheticDivisionZPCGenerator>(state, kDivisionQuestions);
}

BENCHMARK(BM_PolynomialDivisionSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_SyntheticDivisionSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The synthetic-division topic as the catalogue makes it, before any
// preset: 30 questions on the workers (1) or the calling thread (0), each
// iteration on a copy made from the set's record, as a worker's copy is.
void BM_SyntheticDivisionOwnOptionsSet(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<MSyntheticDivisionZPCGenerator>(state, kDivisionQuestions);
}

BENCHMARK(BM_SyntheticDivisionOwnOptionsSet)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PolynomialDivisionSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MDividePolyZPCGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_PolynomialDivisionSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
