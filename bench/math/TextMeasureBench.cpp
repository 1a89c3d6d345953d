// Measuring 10000 short runs of text through the one text primitive, in the
// text font and in the symbol font (which translates its encoding first).

#include "BenchSupport.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr int kRunCount = 10000;

// The index wraps with i % 8, so run 8 is "x" again, and the 10000 runs of a round measure each of
// the eight texts 1250 times.
const std::array<QString, 8> kRuns = {
    QStringLiteral("x"),   QStringLiteral("27"),    QStringLiteral("sin"), QStringLiteral(" = "),
    QStringLiteral("3.5"), QStringLiteral("(y+1)"), QStringLiteral("log"), QStringLiteral("Find"),
};

// The caller makes the font before the call, so the cost of finding or building it stays out of
// the timed loop.
void measureRuns(benchmark::State& state, const QFont& font)
{
    MDrawContext context;
    context.setZoom(0, 1);
    for (auto _ : state) {
        int total = 0;
        for (int i = 0; i < kRunCount; ++i) {
            IntPoint position;
            MExtent extent;
            // The widths are summed and the sum handed to DoNotOptimize, so the compiler can't
            // drop the calls as unused.
            total += context.drawText(extent, font, kRuns[i % kRuns.size()], position, 1).width();
        }
        benchmark::DoNotOptimize(total);
    }
    // Counts single runs, not rounds: 3 rounds report 30000 items.
    state.SetItemsProcessed(state.iterations() * kRunCount);
}

void BM_MeasureTextRuns(benchmark::State& state)
{
    ensureApplication();
    measureRuns(state, cachedTimesFont());
}
BENCHMARK(BM_MeasureTextRuns)->Unit(benchmark::kMillisecond);

void BM_MeasureSymbolRuns(benchmark::State& state)
{
    ensureApplication();
    measureRuns(state, symbolFont(cachedTimesFont(), QFont::StyleNormal));
}
BENCHMARK(BM_MeasureSymbolRuns)->Unit(benchmark::kMillisecond);

} // namespace
