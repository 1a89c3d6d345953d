// Wall time of a set of 30 general series questions for each preset, on the
// controller's workers (two threads) or on the calling thread; one refresh of
// the panel's samples; and the draws refused (a start away from 0, an
// undefined written-out sum) per accepted question.

#include "SequenceBenchSupport.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/sequences/MGeneralSeriesZPCGenerator.h"
#include "questiontypes/sequences/MGeneralSeriesZPCOptions.h"

namespace {

constexpr int kGeneralSeriesQuestions = 30;

void BM_GeneralSeriesSet(benchmark::State& state)
{
    sequencebench::runSet<MGeneralSeriesZPCGenerator>(state, kGeneralSeriesQuestions);
}

BENCHMARK(BM_GeneralSeriesSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_GeneralSeriesSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MGeneralSeriesZPCGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_GeneralSeriesSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// 30 questions built on the calling thread, of one preset (0 to 2) or, for
// 3 to 5, of the kinds 0 to 2 with fractions and any start, which reach the
// reciprocal terms the presets leave out; the counter is the refused draws
// per accepted question.
void BM_GeneralSeriesRejections(benchmark::State& state)
{
    ensureApplication();
    const int setting = int(state.range(0));
    threadSrand(20261214);
    double rejected = 0;
    double accepted = 0;
    for (auto _ : state) {
        MGeneralSeriesZPCGenerator set;
        if (setting < 3) {
            sequencebench::applyPreset(set, setting);
        } else {
            set.setOptionValues({0, 0, 0, 0, 0, setting - 3});
            set.pushOptions();
        }
        for (int i = 0; i < kGeneralSeriesQuestions; ++i) {
            if (!set.generateQuestion())
                state.SkipWithError("a question failed");
        }
        rejected += set.rejectedDraws();
        accepted += set.acceptedDraws();
    }
    state.counters["rejected_per_accepted"] = accepted > 0 ? rejected / accepted : 0;
}

BENCHMARK(BM_GeneralSeriesRejections)->ArgName("setting")->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

} // namespace
