#pragma once

// Set-up the sequence and series benchmarks share: a preset applied through
// the panel, as a teacher picks it, and a timed set built by the
// regeneration controller.

#include "BenchSupport.h"
#include "model/MRegenerateThreadController.h"

#include <QSemaphore>
#include <QThreadPool>

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

namespace sequencebench {

// 0 easy, 1 medium, 2 hard.
template <class Set>
void applyPreset(Set& set, int preset)
{
    set.pushOptions();
    auto* panel = set.options();
    if (preset == 0)
        panel->setEasyOptions();
    else if (preset == 1)
        panel->setMediumOptions();
    else
        panel->setHardOptions();
    set.pullOptions();
}

// The arguments runSet reads: the preset (easy, medium, hard), then the
// workers (1) or the calling thread (0).
inline void presetAndPoolArgs(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"preset", "pool"})->ArgsProduct({{0, 1, 2}, {1, 0}});
}

// One set of `questions` questions per iteration, with the preset of
// range(0), on the controller's two workers when range(1) is not 0, else on
// the calling thread. The preset goes through a panel once; each
// iteration's set is a copy of that set made from its record, as a worker's
// copy is, so that the time is the generation's and not that of making a
// panel.
template <class Set>
void runSet(benchmark::State& state, int questions)
{
    ensureApplication();
    const bool pool = state.range(1) != 0;
    useTwoPoolWorkers();
    Set prototype;
    applyPreset(prototype, int(state.range(0)));
    for (auto _ : state) {
        std::vector<std::unique_ptr<MGenerator>> copies = prototype.makeClones(1);
        if (copies.empty()) {
            state.SkipWithError("the set was not copied");
            break;
        }
        MGenerator& set = *copies.front();
        MRegenerateThreadController controller(0);
        QSemaphore done;
        QObject::connect(&controller, &MGeneratorThreadController::finished, [&done](int, int) { done.release(); });
        controller.addJob(&set, questions);
        if (pool)
            controller.start();
        else
            controller.startSync();
        done.acquire();
        if (set.questionCount() != questions)
            state.SkipWithError("the run ended short");
        flushDeferredDeletions();
    }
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
