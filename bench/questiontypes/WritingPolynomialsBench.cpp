// Wall time of a set of 30 writing-polynomial-functions questions and of 30
// conjugate-roots questions for each preset, on the controller's workers
// (two threads) or on the calling thread; the conjugate-roots topic also
// with the options it opens with; and one refresh of the panel's samples
// for each preset.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=WritingPoly

#include "SequenceBenchSupport.h"
#include "questiontypes/polynomials/MWritingPolyFunctionsVariants.h"
#include "questiontypes/polynomials/MWritingPolyFunctionsZPCGenerator.h"
#include "questiontypes/polynomials/MWritingPolyFunctionsZPCOptions.h"

namespace {

constexpr int kWritingPolyQuestions = 30;

void BM_WritingPolyFunctionsSet(benchmark::State& state)
{
    sequencebench::runSet<MWritingPolyFunctionsZPCGenerator>(state, kWritingPolyQuestions);
}

void BM_WritingPolyConjugateRootsSet(benchmark::State& state)
{
    sequencebench::runSet<MPolyConjugateRootsZPCGenerator>(state, kWritingPolyQuestions);
}

BENCHMARK(BM_WritingPolyFunctionsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_WritingPolyConjugateRootsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The conjugate-roots topic as the catalogue makes it, before any preset.
void BM_WritingPolyConjugateRootsOwnOptionsSet(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<MPolyConjugateRootsZPCGenerator>(state, kWritingPolyQuestions);
}

BENCHMARK(BM_WritingPolyConjugateRootsOwnOptionsSet)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_WritingPolySampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MWritingPolyFunctionsZPCGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_WritingPolySampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
