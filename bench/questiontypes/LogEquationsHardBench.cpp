// Wall time of a set of 30 harder logarithmic equations for each preset, on
// the controller's workers (two threads) or on the calling thread; one
// refresh of the panel's samples for each; and, for the families that can
// have an extraneous root, how many draws a question's problem throws away.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=LogEquationsHard

#include "SequenceBenchSupport.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/explog/MLogEquationsHardZPCGenerator.h"
#include "questiontypes/explog/MLogEquationsHardZPCOptions.h"

#include <array>

namespace {

using LogEquationsHardSet = MLogEquationsHardZPCGenerator;

constexpr int kLogEquationsHardQuestions = 30;

void BM_LogEquationsHardSet(benchmark::State& state)
{
    sequencebench::runSet<LogEquationsHardSet>(state, kLogEquationsHardQuestions);
}

BENCHMARK(BM_LogEquationsHardSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_LogEquationsHardSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<LogEquationsHardSet>(state, int(state.range(0)));
}

BENCHMARK(BM_LogEquationsHardSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Problems of one family with extraneous roots allowed (exact, steps
// "Don't care", any base): the draws thrown away per problem, apart for the
// problems that were to have an extraneous root and those that were not.
void BM_LogEquationsHardRejectedDraws(benchmark::State& state)
{
    const int family = int(state.range(0));
    LogEquationsHardSet set;
    std::array<int, LogEquationsHardSet::kOptionCount> options = {0, 3, 1, 1, 1, 3, 0, 0, 0};
    options[size_t(6 + family)] = 1;
    set.setOptionValues(options);
    set.pushOptions();
    threadSrand(1);
    double wishRejected = 0;
    double wishProblems = 0;
    double otherRejected = 0;
    double otherProblems = 0;
    for (auto _ : state) {
        MMathList prompt;
        MMathList answer;
        std::array<int, 3> signature{};
        if (!set.buildProblem(prompt, answer, signature)) {
            state.SkipWithError("a problem failed");
            break;
        }
        if (set.extraneousWish()) {
            wishRejected += double(set.lastRejectedDraws());
            ++wishProblems;
        } else {
            otherRejected += double(set.lastRejectedDraws());
            ++otherProblems;
        }
    }
    state.counters["rejected_per_extraneous_problem"] = wishProblems > 0 ? wishRejected / wishProblems : 0.0;
    state.counters["rejected_per_other_problem"] = otherProblems > 0 ? otherRejected / otherProblems : 0.0;
}

BENCHMARK(BM_LogEquationsHardRejectedDraws)->ArgName("family")->DenseRange(1, 2)->Iterations(3000);

} // namespace
