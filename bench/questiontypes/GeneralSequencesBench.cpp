// Wall time of a set of 30 general sequence questions for each preset, on
// the controller's workers (two threads) or on the calling thread, one
// refresh of the panel's samples, and, for every kind with the prompt that
// refuses most, the sequences drawn and refused per accepted question.

#include "SequenceBenchSupport.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/sequences/MGeneralSequencesZPCGenerator.h"
#include "questiontypes/sequences/MGeneralSequencesZPCOptions.h"

#include <array>

namespace {

constexpr int kGeneralQuestions = 30;

void BM_GeneralSequencesSet(benchmark::State& state)
{
    sequencebench::runSet<MGeneralSequencesZPCGenerator>(state, kGeneralQuestions);
}

BENCHMARK(BM_GeneralSequencesSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_GeneralSequencesSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MGeneralSequencesZPCGenerator>(state, 2);
}

BENCHMARK(BM_GeneralSequencesSampleRefresh)->Unit(benchmark::kMillisecond)->UseRealTime();

// 30 questions of one kind built on the calling thread, the first five terms
// given (the first four terms from the explicit formula); the counter is the
// refused draws per accepted question.
void BM_GeneralSequencesKindRejections(benchmark::State& state)
{
    ensureApplication();
    const int kind = int(state.range(0));
    const int given = MGeneralSequencesZPCOptions::kindOffered(MGeneralSequencesZPCOptions::FirstFiveTerms, kind)
                          ? MGeneralSequencesZPCOptions::FirstFiveTerms
                          : MGeneralSequencesZPCOptions::ExplicitFormula;
    const std::array<int, MGeneralSequencesZPCGenerator::kOptionCount> options = {1, given, 0, kind};
    threadSrand(20261214);
    double rejected = 0;
    double accepted = 0;
    for (auto _ : state) {
        MGeneralSequencesZPCGenerator set;
        set.setOptionValues(options);
        set.pushOptions();
        for (int i = 0; i < kGeneralQuestions; ++i) {
            if (!set.generateQuestion())
                state.SkipWithError("a question failed");
        }
        rejected += set.rejectedDraws();
        accepted += kGeneralQuestions;
    }
    state.counters["rejected_per_accepted"] = accepted > 0 ? rejected / accepted : 0;
}

BENCHMARK(BM_GeneralSequencesKindRejections)
    ->ArgName("kind")
    ->DenseRange(0, MGeneralSequencesZPCOptions::kKindCount - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
