// Wall time of a set of 30 instantaneous-rates questions for each preset
// (quadratic rates, reciprocal rates, both kinds with tangent lines), on
// the controller's workers (two threads) or on the calling thread, with the
// graph options off and with both on; and one refresh of the panel's
// samples.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=DifferentiationInstROC

#include "SequenceBenchSupport.h"
#include "questiontypes/calculus/MDifferentiationInstROCZPCGenerator.h"
#include "questiontypes/calculus/MDifferentiationInstROCZPCOptions.h"

namespace {

constexpr int kInstROCQuestions = 30;

void BM_DifferentiationInstROCSet(benchmark::State& state)
{
    sequencebench::runSet<MDifferentiationInstROCZPCGenerator>(state, kInstROCQuestions);
}

BENCHMARK(BM_DifferentiationInstROCSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same sets with the blank plane and the function's graph on: every
// question draws its curve, and tangent questions their line on the key.
void BM_DifferentiationInstROCGraphsSet(benchmark::State& state)
{
    ensureApplication();
    MDifferentiationInstROCZPCGenerator prototype;
    sequencebench::applyPreset(prototype, int(state.range(0)));
    prototype.options()->m_bBlankGraph = 1;
    prototype.options()->m_bGraphOfFunction = 1;
    prototype.pullOptions();
    sequencebench::runCopies(state, prototype, kInstROCQuestions, state.range(1) != 0);
}

BENCHMARK(BM_DifferentiationInstROCGraphsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_DifferentiationInstROCSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MDifferentiationInstROCZPCGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_DifferentiationInstROCSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
