// Wall time of a set of up to 30 sum and difference questions for each preset, on
// the controller's workers (two threads) or on the calling thread; the
// trig-proofs topic also with the options it opens with; and one refresh of
// the panel's samples for each preset.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=SumDifference

#include "SequenceBenchSupport.h"
#include "questiontypes/trigidentities/MSumDifferenceIdentitiesVariants.h"
#include "questiontypes/trigidentities/MSumDifferenceIdentitiesZPCGenerator.h"
#include "questiontypes/trigidentities/MSumDifferenceIdentitiesZPCOptions.h"

namespace {

constexpr int kSumDifferenceQuestions = 30;
// A set holds one question per signature: Easy has 20 (sine and cosine at
// ten odd multiples of 15 degrees), Hard and the trig-proofs topic 22
// identities, so their sets stop there.
constexpr int kIdentityQuestions = 22;
constexpr int kSumDifferenceQuestionsOfPreset[] = {20, kSumDifferenceQuestions, kIdentityQuestions};

void BM_SumDifferenceSet(benchmark::State& state)
{
    sequencebench::runSet<MSumDifferenceIdentitiesZPCGenerator>(
        state, kSumDifferenceQuestionsOfPreset[size_t(state.range(0))]);
}

BENCHMARK(BM_SumDifferenceSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

// The trig-proofs topic as the catalogue makes it, before any preset.
void BM_SumDifferenceTrigProofsOwnOptionsSet(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<MSumDifferenceIdentitiesTrigProofsGenerator>(state, kIdentityQuestions);
}

BENCHMARK(BM_SumDifferenceTrigProofsOwnOptionsSet)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_SumDifferenceSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MSumDifferenceIdentitiesZPCGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_SumDifferenceSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
