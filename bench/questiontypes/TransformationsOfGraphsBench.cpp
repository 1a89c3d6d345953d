// Wall time of a set of 30 transformations-of-graphs questions for the base
// type and each of its three variants at each preset, picked through the
// panel as a teacher picks it, on the controller's workers (two threads) or
// on the calling thread; and one refresh of the panel's samples at each
// preset. (A preset turns every kind of transformation on, so a variant
// at a preset builds what the base does.) The easy preset, √x moved once,
// has 22 distinct questions in all, so its sets hold 20; the reflections
// variant's own options hold six and are not timed.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=TransformationsOfGraphs

#include "SequenceBenchSupport.h"
#include "questiontypes/functions/MTransformationsOfGraphsVariants.h"

namespace {

constexpr int kTransformationsQuestions = 30;
constexpr int kEasyQuestions = 20;

template <class Set>
void BM_TransformationsOfGraphsSet(benchmark::State& state)
{
    sequencebench::runSet<Set>(state, state.range(0) == 0 ? kEasyQuestions : kTransformationsQuestions);
}

BENCHMARK_TEMPLATE(BM_TransformationsOfGraphsSet, MTransformationsOfGraphsGenerator)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_TEMPLATE(BM_TransformationsOfGraphsSet, MTransformationsOfGraphsTranslationsGenerator)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_TEMPLATE(BM_TransformationsOfGraphsSet, MTransformationsOfGraphsDilationsGenerator)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_TEMPLATE(BM_TransformationsOfGraphsSet, MTransformationsOfGraphsReflectionsGenerator)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_TransformationsOfGraphsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MTransformationsOfGraphsGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_TransformationsOfGraphsSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
