#pragma once

// Set-up the question-type benchmarks share: a preset applied through the
// panel, as a teacher picks it, and a timed set built by the regeneration
// controller.

#include "BenchSupport.h"
#include "model/MGenerator.h"
#include "model/MQueryOptions.h"
#include "model/MRegenerateThreadController.h"
#include "platform/ThreadRandom.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

namespace sequencebench {

// The preset taken through the set's panel, as a teacher picks it: 0 easy,
// 1 medium, 2 hard. False for a set without a panel. Out of line: inlined
// into every runSet, the compiler guessed each set's pushOptions to be some
// other type's and warned of reads past the set it could not make.
bool applyPreset(MGenerator& set, int preset);

// The arguments runSet reads: the preset (easy, medium, hard), then the
// workers (1) or the calling thread (0).
inline void presetAndPoolArgs(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"preset", "pool"})->ArgsProduct({{0, 1, 2}, {1, 0}});
}

// The panel's samples of the set, as a teacher sees them before the set is
// made: what the set learns its cost from (MGenerator::questionCostMs).
// They draw from a sequence of their own, so that the seeds of the run that
// follows are those it has without them.
inline void refreshSamples(MGenerator& set)
{
    MQueryOptions* panel = set.optionsPanel();
    if (!panel)
        return;
    constexpr uint32_t kSampleSeed = 7919;
    ThreadRandomScope samples(seededRandomState(kSampleSeed));
    panel->updateData(false);
    panel->optionsChanged();
    set.pullOptions();
}

// One set of `questions` questions per iteration from `prototype`, as the
// progress dialog makes it with workers (on two of them, unless the set is
// done sooner on the calling thread) or on the calling thread. Each iteration's set
// is a copy made from the prototype's record, as a worker's copy is, so
// that the time is the generation's and not that of making a panel; the
// copy knows what the prototype learnt of its cost, as the teacher's set
// is the one its panel made samples of. A set that ends short is an error
// unless `shortIsAnError` is false; the return value is how many questions
// the last set holds. `longestStartMs`, when given, receives the longest
// the start held the calling thread (on the workers' path, the time the
// progress dialog waits to paint).
inline int runCopies(benchmark::State& state, MGenerator& prototype, int questions, bool pool,
                     bool shortIsAnError = true, double* longestStartMs = nullptr)
{
    useTwoPoolWorkers();
    int made = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<MGenerator>> copies = prototype.makeClones(1);
        if (copies.empty()) {
            state.SkipWithError("the set was not copied");
            break;
        }
        MGenerator& set = *copies.front();
        set.setQuestionCostMs(prototype.questionCostMs());
        MRegenerateThreadController controller(0);
        QSemaphore done;
        QObject::connect(&controller, &MGeneratorThreadController::finished, [&done](int, int) { done.release(); });
        controller.addJob(&set, questions);
        QElapsedTimer held;
        held.start();
        if (pool)
            controller.startOnBestPath();
        else
            controller.startSync();
        if (longestStartMs)
            *longestStartMs = std::max(*longestStartMs, double(held.nsecsElapsed()) / 1e6);
        done.acquire();
        made = set.questionCount();
        if (shortIsAnError && made != questions)
            state.SkipWithError("the run ended short");
        flushDeferredDeletions();
    }
    return made;
}

// runCopies with the preset of range(0) applied through a panel once, on
// the workers when range(1) is not 0.
template <class Set>
void runSet(benchmark::State& state, int questions)
{
    ensureApplication();
    Set prototype;
    applyPreset(prototype, int(state.range(0)));
    runCopies(state, prototype, questions, state.range(1) != 0);
}

// A topic as the catalogue makes it (a variant with its own preset), before
// any preset of the panel: runCopies, which says how many questions the last
// set holds.
template <class Topic>
int runOwnOptionsSet(benchmark::State& state, int questions, bool pool, bool shortIsAnError = true)
{
    ensureApplication();
    std::unique_ptr<CObject> made(Topic::createObject());
    auto* prototype = dynamic_cast<MGenerator*>(made.get());
    if (!prototype) {
        state.SkipWithError("the topic's set was not made");
        return 0;
    }
    return runCopies(state, *prototype, questions, pool, shortIsAnError);
}

// The same on the workers when range(0) is not 0.
template <class Topic>
void runOwnOptionsSet(benchmark::State& state, int questions)
{
    runOwnOptionsSet<Topic>(state, questions, state.range(0) != 0);
}

// The argument runOwnOptionsSet reads.
inline void poolArg(benchmark::internal::Benchmark* bench)
{
    bench->ArgName("pool")->DenseRange(0, 1);
}

// One refresh of the panel's samples per iteration, with the given preset.
template <class Set>
void runSampleRefresh(benchmark::State& state, int preset)
{
    ensureApplication();
    Set set;
    applyPreset(set, preset);
    auto* panel = set.options();
    panel->updateData(false);
    for (auto _ : state)
        panel->optionsChanged();
}

} // namespace sequencebench
