// Wall time of a set of 30 questions of the remainder theorem and of each of
// its two topics (synthetic substitution, bounds of real zeros) for each
// preset, on the controller's workers (two threads) or on the calling
// thread; both topics also with the options they open with; and one refresh
// of the panel's samples for each preset.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=Remainder

#include "SequenceBenchSupport.h"
#include "questiontypes/polynomials/MRemainderTheoremVariants.h"
#include "questiontypes/polynomials/MRemainderTheoremZPCGenerator.h"
#include "questiontypes/polynomials/MRemainderTheoremZPCOptions.h"

namespace {

constexpr int kRemainderQuestions = 30;

void BM_RemainderTheoremSet(benchmark::State& state)
{
    sequencebench::runSet<MRemainderTheoremZPCGenerator>(state, kRemainderQuestions);
}

void BM_RemainderSyntheticSubstitutionSet(benchmark::State& state)
{
    sequencebench::runSet<MSyntheticSubstitutionZPCGenerator>(state, kRemainderQuestions);
}

void BM_RemainderRealZeroBoundsSet(benchmark::State& state)
{
    sequencebench::runSet<MPolynomialRealZeroBoundsZPCGenerator>(state, kRemainderQuestions);
}

BENCHMARK(BM_RemainderTheoremSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RemainderSyntheticSubstitutionSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_RemainderRealZeroBoundsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The two topics as the catalogue makes them, before any preset.
void BM_RemainderSyntheticSubstitutionOwnOptionsSet(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<MSyntheticSubstitutionZPCGenerator>(state, kRemainderQuestions);
}

void BM_RemainderRealZeroBoundsOwnOptionsSet(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<MPolynomialRealZeroBoundsZPCGenerator>(state, kRemainderQuestions);
}

BENCHMARK(BM_RemainderSyntheticSubstitutionOwnOptionsSet)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_RemainderRealZeroBoundsOwnOptionsSet)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_RemainderTheoremSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MRemainderTheoremZPCGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_RemainderTheoremSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
