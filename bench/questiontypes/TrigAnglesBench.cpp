// Wall time of a set of 30 angle questions for each preset, on the
// controller's workers (two threads) or on the calling thread, for the type
// and its two topics (sketching, reference angles), at each preset and as
// the catalogue opens them; and one refresh of the panel's samples.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=TrigAngles

#include "SequenceBenchSupport.h"
#include "questiontypes/trigangles/MTrigAnglesGeneratorZPC.h"
#include "questiontypes/trigangles/MTrigAnglesOptionsZPC.h"
#include "questiontypes/trigangles/MTrigAnglesVariants.h"

namespace {

constexpr int kTrigAnglesQuestions = 30;

void BM_TrigAnglesSet(benchmark::State& state)
{
    sequencebench::runSet<MTrigAnglesGeneratorZPC>(state, kTrigAnglesQuestions);
}

BENCHMARK(BM_TrigAnglesSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TrigAnglesSketchSet(benchmark::State& state)
{
    sequencebench::runSet<MSketchAngleGenerator>(state, kTrigAnglesQuestions);
}

BENCHMARK(BM_TrigAnglesSketchSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_TrigAnglesReferenceSet(benchmark::State& state)
{
    sequencebench::runSet<MStateReferenceAngleGenerator>(state, kTrigAnglesQuestions);
}

BENCHMARK(BM_TrigAnglesReferenceSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_TrigAnglesSketchTopic(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<MSketchAngleGenerator>(state, kTrigAnglesQuestions);
}

BENCHMARK(BM_TrigAnglesSketchTopic)->Apply(sequencebench::poolArg)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TrigAnglesReferenceTopic(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<MStateReferenceAngleGenerator>(state, kTrigAnglesQuestions);
}

BENCHMARK(BM_TrigAnglesReferenceTopic)->Apply(sequencebench::poolArg)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TrigAnglesSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MTrigAnglesGeneratorZPC>(state, int(state.range(0)));
}

BENCHMARK(BM_TrigAnglesSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
