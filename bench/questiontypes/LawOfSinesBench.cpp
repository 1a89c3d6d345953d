// Wall time of a set of 30 law-of-sines questions for each preset, on the
// controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each; and, for each preset, the
// rounds a question throws away for overlapping labels.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=LawOfSines

#include "SequenceBenchSupport.h"
#include "model/MExpQuestion.h"
#include "questiontypes/trigangles/MLawOfSinesGeneratorZPC.h"
#include "questiontypes/trigangles/MLawOfSinesOptionsZPC.h"

namespace {

using LawOfSinesSet = MLawOfSinesGeneratorZPC;

constexpr int kLawOfSinesQuestions = 30;

void BM_LawOfSinesSet(benchmark::State& state)
{
    sequencebench::runSet<LawOfSinesSet>(state, kLawOfSinesQuestions);
}

BENCHMARK(BM_LawOfSinesSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_LawOfSinesSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<LawOfSinesSet>(state, int(state.range(0)));
}

BENCHMARK(BM_LawOfSinesSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Rounds thrown away per accepted question: all of them, and those whose
// figure's labels overlapped, on the calling thread.
void BM_LawOfSinesRedraws(benchmark::State& state)
{
    ensureApplication();
    LawOfSinesSet set;
    sequencebench::applyPreset(set, int(state.range(0)));
    int questions = 0;
    long long rejected = 0;
    long long overlaps = 0;
    for (auto _ : state) {
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        benchmark::DoNotOptimize(question.get());
        if (!question)
            continue;
        ++questions;
        rejected += set.lastRejectedRounds();
        overlaps += set.lastOverlapRounds();
    }
    state.counters["rejected_per_question"] = questions ? double(rejected) / questions : 0.0;
    state.counters["overlap_per_question"] = questions ? double(overlaps) / questions : 0.0;
}

BENCHMARK(BM_LawOfSinesRedraws)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
