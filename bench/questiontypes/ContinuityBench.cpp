// Wall time of a set of 30 continuity questions for each preset (continuity
// at given x-values, continuity and classification, intervals), on the
// controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=Continuity

#include "SequenceBenchSupport.h"
#include "questiontypes/functions/MContinuityPCGenerator.h"
#include "questiontypes/functions/MContinuityPCOptions.h"

namespace {

constexpr int kContinuityQuestions = 30;

void BM_ContinuitySet(benchmark::State& state)
{
    sequencebench::runSet<MContinuityPCGenerator>(state, kContinuityQuestions);
}

BENCHMARK(BM_ContinuitySet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ContinuitySampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MContinuityPCGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_ContinuitySampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
