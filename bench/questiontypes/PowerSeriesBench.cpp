// Wall time of a set of 30 power-series questions for each series kind (the
// power series plain and with both graphs, powers of e, sine and cosine), on
// the controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each kind. The hard preset, picked
// through the panel as a teacher picks it (the power series with both
// graphs), is timed on its own: 30 questions, and a refresh of the samples
// on a panel that has refreshed before (warm) or on a new one (cold).
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=PowerSeries

#include "SequenceBenchSupport.h"
#include "questiontypes/sequences/MFunctionsAsInfiniteSeriesGenerator.h"
#include "questiontypes/sequences/MFunctionsAsInfiniteSeriesOptions.h"

#include <QCoreApplication>
#include <QEvent>

#include <memory>

namespace {

using PowerSeriesSet = MFunctionsAsInfiniteSeriesGenerator;
using PowerSeriesPanel = MFunctionsAsInfiniteSeriesOptions;

constexpr int kPowerSeriesQuestions = 30;

// 0 the power series, 1 with its graph and a blank graph, 2 powers of e, 3
// sine and cosine.
void choosePowerSeriesRun(PowerSeriesSet& set, int run)
{
    set.m_nQuestionKind = run <= 1 ? PowerSeriesPanel::FindPowerSeries
                                   : run == 2 ? PowerSeriesPanel::FindPowerOfE : PowerSeriesPanel::ApproxSineCosine;
    set.m_bAlsoGraphFunction = run == 1;
    set.m_bProvideBlankGraph = run == 1;
    set.pushOptions();
}

void BM_PowerSeriesSet(benchmark::State& state)
{
    ensureApplication();
    const bool pool = state.range(1) != 0;
    useTwoPoolWorkers();
    for (auto _ : state) {
        PowerSeriesSet set;
        choosePowerSeriesRun(set, int(state.range(0)));
        MRegenerateThreadController controller(0);
        QSemaphore done;
        QObject::connect(&controller, &MGeneratorThreadController::finished, [&done](int, int) { done.release(); });
        controller.addJob(&set, kPowerSeriesQuestions);
        if (pool)
            controller.start();
        else
            controller.startSync();
        done.acquire();
        if (set.questionCount() != kPowerSeriesQuestions)
            state.SkipWithError("the run ended short");
    }
}

BENCHMARK(BM_PowerSeriesSet)
    ->ArgNames({"run", "pool"})
    ->ArgsProduct({{0, 1, 2, 3}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PowerSeriesSampleRefresh(benchmark::State& state)
{
    ensureApplication();
    PowerSeriesSet set;
    choosePowerSeriesRun(set, int(state.range(0)));
    PowerSeriesPanel* panel = set.options();
    panel->updateData(false);
    for (auto _ : state)
        panel->optionsChanged();
}

BENCHMARK(BM_PowerSeriesSampleRefresh)->ArgName("run")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

constexpr int kHardPreset = 2;

void BM_PowerSeriesHardSet(benchmark::State& state)
{
    sequencebench::runSet<PowerSeriesSet>(state, kPowerSeriesQuestions);
}

BENCHMARK(BM_PowerSeriesHardSet)
    ->ArgNames({"preset", "pool"})
    ->ArgsProduct({{kHardPreset}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PowerSeriesHardSampleRefresh(benchmark::State& state)
{
    ensureApplication();
    const bool cold = state.range(0) != 0;
    std::unique_ptr<PowerSeriesSet> set;
    const auto newSet = [&set] {
        set.reset();
        // The old panel goes now, not at the end of the run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        set = std::make_unique<PowerSeriesSet>();
        sequencebench::applyPreset(*set, kHardPreset);
        set->options()->updateData(false);
    };
    newSet();
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            newSet();
            state.ResumeTiming();
        }
        set->options()->optionsChanged();
    }
}

BENCHMARK(BM_PowerSeriesHardSampleRefresh)->ArgName("cold")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

} // namespace
