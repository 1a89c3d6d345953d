// Wall time of a set of 30 partial fractions questions for each preset, on
// the controller's workers (two threads) or on the calling thread; one
// refresh of the panel's samples for each preset; and the numerator draws
// refused over the bound per question made.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=PartialFractions

#include "SequenceBenchSupport.h"
#include "model/MQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/matrices/MPartialFractionsGenerator.h"
#include "questiontypes/matrices/MPartialFractionsOptions.h"

namespace {

constexpr int kPartialFractionsQuestions = 30;

void BM_PartialFractionsSet(benchmark::State& state)
{
    sequencebench::runSet<MPartialFractionsGenerator>(state, kPartialFractionsQuestions);
}

BENCHMARK(BM_PartialFractionsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PartialFractionsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MPartialFractionsGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_PartialFractionsSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// 30 questions of a preset on the calling thread; the counter is the
// refused numerator draws (the answer's, its candidates' and the rebuilt
// wrong answers') per question made.
void BM_PartialFractionsRefusedDraws(benchmark::State& state)
{
    ensureApplication();
    MPartialFractionsGenerator set;
    sequencebench::applyPreset(set, int(state.range(0)));
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    threadSrand(20261219);
    int64_t made = 0;
    for (auto _ : state) {
        for (int i = 0; i < kPartialFractionsQuestions; ++i)
            made += set.generateQuestion() ? 1 : 0;
    }
    state.counters["refusedPerQuestion"] = made ? double(set.rejectedDraws()) / double(made) : -1.0;
}

BENCHMARK(BM_PartialFractionsRefusedDraws)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
