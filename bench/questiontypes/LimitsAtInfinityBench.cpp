// Wall time of a set of 30 limits-at-infinity questions for each preset
// (rational functions and polynomials; quotients with radicals;
// logarithmic, exponential and trigonometric functions), on the
// controller's workers (two threads) or on the calling thread, without a
// plane and with the function drawn on one; and one refresh of the panel's
// samples.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=LimitsAtInfinity

#include "SequenceBenchSupport.h"
#include "questiontypes/limits/MLimitsAtInfinityZPCGenerator.h"
#include "questiontypes/limits/MLimitsAtInfinityZPCOptions.h"

namespace {

constexpr int kLimitsAtInfinityQuestions = 30;

void BM_LimitsAtInfinitySet(benchmark::State& state)
{
    sequencebench::runSet<MLimitsAtInfinityZPCGenerator>(state, kLimitsAtInfinityQuestions);
}

BENCHMARK(BM_LimitsAtInfinitySet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same with a plane for each question: range(2) 0 a blank plane with
// the key's curve, 1 the function drawn on the plane.
void BM_LimitsAtInfinityGraphSet(benchmark::State& state)
{
    ensureApplication();
    MLimitsAtInfinityZPCGenerator prototype;
    sequencebench::applyPreset(prototype, int(state.range(0)));
    MLimitsAtInfinityZPCOptions* panel = prototype.options();
    panel->m_bBlankGraph = 1;
    panel->m_bFunctionGraph = int(state.range(2));
    prototype.pullOptions();
    sequencebench::runCopies(state, prototype, kLimitsAtInfinityQuestions, state.range(1) != 0);
}

BENCHMARK(BM_LimitsAtInfinityGraphSet)
    ->ArgNames({"preset", "pool", "function"})
    ->ArgsProduct({{0, 1, 2}, {1, 0}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_LimitsAtInfinitySampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MLimitsAtInfinityZPCGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_LimitsAtInfinitySampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
