// Wall time of a set of 30 questions of each limit type that asks about a
// point where a function breaks (kinks and jumps, vertical asymptotes), for
// each preset, every question with its blank plane and the key's plane of
// the function, on the controller's workers (two threads) or on the calling
// thread; and one refresh of the panel's samples.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter='KinksJumps|VerticalAsymptotes'

#include "SequenceBenchSupport.h"
#include "questiontypes/limits/MLimitsAtKinksJumpsZPCGenerator.h"
#include "questiontypes/limits/MLimitsAtVerticalAsymptotesZPCGenerator.h"

namespace {

constexpr int kDiscontinuityLimitQuestions = 30;

// The preset of range(0) with the blank plane on, so that every question
// draws its function.
template <class Set>
void runDiscontinuityLimitSetWithPlanes(benchmark::State& state)
{
    ensureApplication();
    Set prototype;
    sequencebench::applyPreset(prototype, int(state.range(0)));
    prototype.options()->m_bBlankGraph = 1;
    prototype.pullOptions();
    sequencebench::runCopies(state, prototype, kDiscontinuityLimitQuestions, state.range(1) != 0);
}

void BM_LimitsAtKinksJumpsSet(benchmark::State& state)
{
    runDiscontinuityLimitSetWithPlanes<MLimitsAtKinksJumpsZPCGenerator>(state);
}

BENCHMARK(BM_LimitsAtKinksJumpsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_LimitsAtVerticalAsymptotesSet(benchmark::State& state)
{
    runDiscontinuityLimitSetWithPlanes<MLimitsAtVerticalAsymptotesZPCGenerator>(state);
}

BENCHMARK(BM_LimitsAtVerticalAsymptotesSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_LimitsAtKinksJumpsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MLimitsAtKinksJumpsZPCGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_LimitsAtKinksJumpsSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_LimitsAtVerticalAsymptotesSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MLimitsAtVerticalAsymptotesZPCGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_LimitsAtVerticalAsymptotesSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);

} // namespace
