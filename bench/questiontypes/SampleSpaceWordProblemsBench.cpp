// Wall time of a set of 30 sample-space word problems of each preset (one
// stage, the set; two stages, the set of pairs; many stages, the count), on
// the controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples. One-stage problems make at most 40
// distinct questions, so the Easy set draws some repeats before it is full.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=SampleSpace

#include "SequenceBenchSupport.h"
#include "questiontypes/probability/MProbabilitySampleSpaceWordProblemsZPCGenerator.h"

namespace samplespacebench {

constexpr int kQuestions = 30;

void BM_SampleSpaceWordProblemsSet(benchmark::State& state)
{
    sequencebench::runSet<MProbabilitySampleSpaceWordProblemsZPCGenerator>(state, kQuestions);
}

BENCHMARK(BM_SampleSpaceWordProblemsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_SampleSpaceWordProblemsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MProbabilitySampleSpaceWordProblemsZPCGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_SampleSpaceWordProblemsSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace samplespacebench
