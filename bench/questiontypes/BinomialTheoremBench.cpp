// Wall time of a set of 30 questions of the binomial theorem for each
// preset, on the controller's workers (two threads) or on the calling
// thread; and one refresh of the panel's samples for each. Easy asks a
// coefficient of (v + c)^4 or (v + c)^5: a set tells questions apart by the
// constant, the term and the answer, not by the letter, so 17 exist and its
// set holds 12 of them.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=BinomialTheorem

#include "SequenceBenchSupport.h"
#include "questiontypes/counting/MBinomialTheoremZPCGenerator.h"
#include "questiontypes/counting/MBinomialTheoremZPCOptions.h"

namespace {

using BinomialTheoremSet = MBinomialTheoremZPCGenerator;

constexpr int kBinomialTheoremQuestions = 30;
constexpr int kBinomialTheoremEasyQuestions = 12;

void BM_BinomialTheoremSet(benchmark::State& state)
{
    ensureApplication();
    BinomialTheoremSet prototype;
    const int preset = int(state.range(0));
    sequencebench::applyPreset(prototype, preset);
    sequencebench::runCopies(state, prototype, preset == 0 ? kBinomialTheoremEasyQuestions : kBinomialTheoremQuestions,
                             state.range(1) != 0);
}

BENCHMARK(BM_BinomialTheoremSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_BinomialTheoremSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<BinomialTheoremSet>(state, int(state.range(0)));
}

BENCHMARK(BM_BinomialTheoremSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
