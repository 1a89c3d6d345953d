// Wall time of a set of 30 geometric sequence and 30 geometric series
// questions for each preset, on the controller's workers (two threads) or on
// the calling thread; and, for every kind of series question, the series
// drawn and refused (size and long-decimal tests) per accepted question.

#include "SequenceBenchSupport.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/sequences/MGeometricSequencesZPCGenerator.h"
#include "questiontypes/sequences/MGeometricSequencesZPCOptions.h"
#include "questiontypes/sequences/MGeometricSeriesZPCGenerator.h"
#include "questiontypes/sequences/MGeometricSeriesZPCOptions.h"

#include <array>

namespace {

constexpr int kGeometricQuestions = 30;

void BM_GeometricSequencesSet(benchmark::State& state)
{
    sequencebench::runSet<MGeometricSequencesZPCGenerator>(state, kGeometricQuestions);
}

void BM_GeometricSeriesSet(benchmark::State& state)
{
    sequencebench::runSet<MGeometricSeriesZPCGenerator>(state, kGeometricQuestions);
}

BENCHMARK(BM_GeometricSequencesSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_GeometricSeriesSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// 30 questions of one kind (with its most refusing presentation) built on
// the calling thread; the counter is the refused draws per accepted one.
void BM_GeometricSeriesKindRejections(benchmark::State& state)
{
    ensureApplication();
    const int kind = int(state.range(0));
    // Kinds 0 and 1 without integers only; the infinite kinds given first
    // term and ratio.
    const std::array<int, MGeometricSeriesZPCGenerator::kOptionCount> options = {0, kind, 4, 0, 0, 0, 0};
    threadSrand(20261214);
    double rejected = 0;
    double accepted = 0;
    for (auto _ : state) {
        MGeometricSeriesZPCGenerator set;
        set.setOptionValues(options);
        set.pushOptions();
        for (int i = 0; i < kGeometricQuestions; ++i) {
            if (!set.generateQuestion())
                state.SkipWithError("a question failed");
        }
        rejected += set.rejectedDraws();
        accepted += set.acceptedDraws();
    }
    state.counters["rejected_per_accepted"] = accepted > 0 ? rejected / accepted : 0;
}

BENCHMARK(BM_GeometricSeriesKindRejections)
    ->ArgName("kind")
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
