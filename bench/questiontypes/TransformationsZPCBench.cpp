// Wall time of a set of 30 questions on transformations of figures for each
// preset, on the controller's workers (two threads) or on the calling
// thread; one refresh of the panel's samples for each; and the random
// polygons drawn for each figure kept.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=TransformationsZPC

#include "SequenceBenchSupport.h"
#include "model/MExpQuestion.h"
#include "questiontypes/trigangles/MTransformationsZPCGenerator.h"
#include "questiontypes/trigangles/MTransformationsZPCOptions.h"

namespace {

using TransformationsSet = MTransformationsZPCGenerator;

constexpr int kTransformationsZPCQuestions = 30;

void BM_TransformationsZPCSet(benchmark::State& state)
{
    sequencebench::runSet<TransformationsSet>(state, kTransformationsZPCQuestions);
}

BENCHMARK(BM_TransformationsZPCSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_TransformationsZPCSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<TransformationsSet>(state, int(state.range(0)));
}

BENCHMARK(BM_TransformationsZPCSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Random polygons drawn per figure kept (the kept one included), on the
// calling thread.
void BM_TransformationsZPCFigureDraws(benchmark::State& state)
{
    ensureApplication();
    TransformationsSet set;
    sequencebench::applyPreset(set, int(state.range(0)));
    int figures = 0;
    long long draws = 0;
    for (auto _ : state) {
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        benchmark::DoNotOptimize(question.get());
        if (!question)
            continue;
        ++figures;
        draws += set.lastFigureDraws();
    }
    state.counters["draws_per_figure"] = figures ? double(draws) / figures : 0.0;
}

BENCHMARK(BM_TransformationsZPCFigureDraws)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
