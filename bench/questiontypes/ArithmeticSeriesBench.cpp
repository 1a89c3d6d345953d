// Wall time of a set of 30 arithmetic series questions for each preset, on
// the controller's workers (two threads) or on the calling thread, and of one
// refresh of the options panel's samples; and, for the number-of-terms forms,
// how many draws are refused for each question made (a number of terms the
// prompt would not fix).

#include "SequenceBenchSupport.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/sequences/MArithmeticSeriesZPCGenerator.h"
#include "questiontypes/sequences/MArithmeticSeriesZPCOptions.h"

namespace {

constexpr int kSeriesQuestions = 30;

void BM_ArithmeticSeriesSet(benchmark::State& state)
{
    sequencebench::runSet<MArithmeticSeriesZPCGenerator>(state, kSeriesQuestions);
}

BENCHMARK(BM_ArithmeticSeriesSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ArithmeticSeriesSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MArithmeticSeriesZPCGenerator>(state, 2);
}

BENCHMARK(BM_ArithmeticSeriesSampleRefresh)->Unit(benchmark::kMillisecond)->UseRealTime();

// 30 number-of-terms questions of one form; the counter is the refused
// draws per question made.
void BM_ArithmeticSeriesLengthRefusals(benchmark::State& state)
{
    ensureApplication();
    MArithmeticSeriesZPCGenerator set;
    set.setOptionValues({1, 1, 0, int(state.range(0)), int(state.range(1)), 1});
    set.pushOptions();
    threadSrand(20261214);
    int64_t made = 0;
    int64_t refused = 0;
    for (auto _ : state) {
        for (int i = 0; i < kSeriesQuestions; ++i) {
            if (set.generateQuestion()) {
                ++made;
                refused += set.lastBuildAttempts() - 1;
            }
        }
    }
    state.counters["refusedPerQuestion"] = made ? double(refused) / double(made) : -1.0;
}

BENCHMARK(BM_ArithmeticSeriesLengthRefusals)
    ->ArgNames({"form", "integers"})
    ->ArgsProduct({{0, 1, 2, 3}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

} // namespace
