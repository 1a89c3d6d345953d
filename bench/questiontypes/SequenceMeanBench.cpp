// Wall time of a set of 30 arithmetic and geometric mean questions for each
// preset, on the controller's workers (two threads) or on the calling
// thread, and of one refresh of the options panel's samples; and, for each
// preset, the sequences drawn and refused (a negative ratio, a first term
// too large or too like the ratio) per accepted one.

#include "SequenceBenchSupport.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/sequences/MSequenceMeanZPCGenerator.h"
#include "questiontypes/sequences/MSequenceMeanZPCOptions.h"

namespace {

constexpr int kMeanQuestions = 30;

void BM_SequenceMeanSet(benchmark::State& state)
{
    sequencebench::runSet<MSequenceMeanZPCGenerator>(state, kMeanQuestions);
}

BENCHMARK(BM_SequenceMeanSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_SequenceMeanSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MSequenceMeanZPCGenerator>(state, 2);
}

BENCHMARK(BM_SequenceMeanSampleRefresh)->Unit(benchmark::kMillisecond)->UseRealTime();

// 30 questions of one preset on the calling thread; the counters are the
// sequences refused per accepted one and the builds refused per question.
void BM_SequenceMeanRejections(benchmark::State& state)
{
    ensureApplication();
    MSequenceMeanZPCGenerator set;
    sequencebench::applyPreset(set, int(state.range(0)));
    threadSrand(20261214);
    int64_t made = 0;
    int64_t refusedBuilds = 0;
    for (auto _ : state) {
        for (int i = 0; i < kMeanQuestions; ++i) {
            if (!set.generateQuestion()) {
                state.SkipWithError("a question failed");
                break;
            }
            ++made;
            refusedBuilds += set.lastBuildAttempts() - 1;
        }
    }
    state.counters["rejected_per_accepted"] =
        set.acceptedDraws() > 0 ? double(set.rejectedDraws()) / double(set.acceptedDraws()) : -1.0;
    state.counters["refusedBuildsPerQuestion"] = made ? double(refusedBuilds) / double(made) : -1.0;
}

BENCHMARK(BM_SequenceMeanRejections)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
