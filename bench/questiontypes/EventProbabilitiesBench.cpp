// Wall time of a set of 30 questions of each of the two event-probability
// types (independent and dependent events, mutually exclusive events) for
// each preset, on the controller's workers (two threads) or on the calling
// thread; and one refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=EventProbabilities

#include "SequenceBenchSupport.h"
#include "questiontypes/probability/MProbabilityIndependentDependentZPCGenerator.h"
#include "questiontypes/probability/MProbabilityMutuallyExclusiveZPCGenerator.h"

namespace {

constexpr int kEventProbabilitiesQuestions = 30;

template <class Set>
void BM_EventProbabilitiesSet(benchmark::State& state)
{
    ensureApplication();
    Set prototype;
    sequencebench::applyPreset(prototype, int(state.range(0)));
    sequencebench::runCopies(state, prototype, kEventProbabilitiesQuestions, state.range(1) != 0);
}

BENCHMARK(BM_EventProbabilitiesSet<MProbabilityIndependentDependentZPCGenerator>)
    ->Name("BM_EventProbabilitiesIndependenceSet")
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_EventProbabilitiesSet<MProbabilityMutuallyExclusiveZPCGenerator>)
    ->Name("BM_EventProbabilitiesExclusionSet")
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

template <class Set>
void BM_EventProbabilitiesSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<Set>(state, int(state.range(0)));
}

BENCHMARK(BM_EventProbabilitiesSampleRefresh<MProbabilityIndependentDependentZPCGenerator>)
    ->Name("BM_EventProbabilitiesIndependenceSampleRefresh")
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EventProbabilitiesSampleRefresh<MProbabilityMutuallyExclusiveZPCGenerator>)
    ->Name("BM_EventProbabilitiesExclusionSampleRefresh")
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);

} // namespace
