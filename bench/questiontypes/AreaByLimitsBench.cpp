// Wall time of a set of 30 area-by-limits questions for each preset (sums,
// limits of sums, areas by upper sums), on the controller's workers (two
// threads) or on the calling thread, with the graph options off and with
// both on; and one refresh of the panel's samples.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=AreaByLimits

#include "SequenceBenchSupport.h"
#include "questiontypes/calculus/MIntegrationAreaByLimitsZPCGenerator.h"
#include "questiontypes/calculus/MIntegrationAreaByLimitsZPCOptions.h"

namespace {

constexpr int kAreaByLimitsQuestions = 30;

void BM_AreaByLimitsSet(benchmark::State& state)
{
    sequencebench::runSet<MIntegrationAreaByLimitsZPCGenerator>(state, kAreaByLimitsQuestions);
}

BENCHMARK(BM_AreaByLimitsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same sets with the blank plane and the function's graph on: every
// question draws its curve and its bars on the plane.
void BM_AreaByLimitsGraphsSet(benchmark::State& state)
{
    ensureApplication();
    MIntegrationAreaByLimitsZPCGenerator prototype;
    sequencebench::applyPreset(prototype, int(state.range(0)));
    prototype.options()->m_bBlankGraph = 1;
    prototype.options()->m_bGraphOfFunction = 1;
    prototype.pullOptions();
    sequencebench::runCopies(state, prototype, kAreaByLimitsQuestions, state.range(1) != 0);
}

BENCHMARK(BM_AreaByLimitsGraphsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_AreaByLimitsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MIntegrationAreaByLimitsZPCGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_AreaByLimitsSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
