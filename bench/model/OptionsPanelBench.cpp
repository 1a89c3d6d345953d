// From a change of option to the fourth sample painted: the panel saves its
// controls, makes four samples and repaints the preview after each.

#include "BenchSupport.h"
#include "types/AddIntegersTestOptions.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>

namespace {

void BM_OptionChangeToFourthSample(benchmark::State& state)
{
    ensureApplication();
    QWidget mainWindow;
    mainWindow.setGeometry(0, 0, 800, 600);
    auto set = AddIntegersPanelTestGenerator::withPanel(&mainWindow);
    set->setMultipleChoice(int(state.range(0)));
    set->pushOptions();
    AddIntegersTestOptions* panel = set->options();
    panel->m_quantity = 10;
    panel->show();
    QCoreApplication::processEvents();
    auto* negatives = panel->findChild<QCheckBox*>(QStringLiteral("negatives"));
    for (auto _ : state) {
        negatives->click();
        benchmark::DoNotOptimize(panel->example(3));
    }
    state.counters["samples"] = panel->example(3) ? 4 : 0;
    panel->hide();
}
BENCHMARK(BM_OptionChangeToFourthSample)->Arg(0)->Arg(1)->ArgNames({"multipleChoice"})->Unit(benchmark::kMillisecond);

} // namespace
