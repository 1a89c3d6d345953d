// SVG export of a page of a dozen graphs: simplifying the generator's
// document alone (with its size before and after), and the whole export
// (drawing, ink passes, simplifying, writing).

#include "BenchSupport.h"

#include "support/SvgCorpus.h"
#include "view/PrintableSvg.h"
#include "view/svg/MSvgSimplifier.h"
#include "view/svg/SvgAttributeTable.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kGraphs = 12;

void BM_SvgSimplifyGraphPage(benchmark::State& state)
{
    ensureApplication();
    initSvgAttributeTable();
    svgcorpus::GraphPage page(kGraphs);
    // The raw document and the view rectangle are made once, before the loop, so drawing the page
    // and measuring its ink stay out of the timing.
    const QByteArray raw = printableToRawSvg(page);
    IntRect margins(kSvgFirstInkMargin, kSvgFirstInkMargin, kSvgFirstInkMargin, kSvgFirstInkMargin);
    const QRect view = svgViewRect(printableInkBounds(page, margins));
    // Declared outside the loop because the counters below read the size of the last round's
    // result.
    QByteArray simplified;
    for (auto _ : state) {
        // Each round starts again from the raw bytes, never from an already simplified document.
        MSvgSimplifier simplifier(raw);
        simplifier.preprocess();
        simplifier.simplify();
        simplifier.setSize(view.size());
        simplifier.setViewBox(view);
        simplified = simplifier.toBytes(-1);
        benchmark::DoNotOptimize(simplified.data());
    }
    state.counters["raw_bytes"] = double(raw.size());
    state.counters["simplified_bytes"] = double(simplified.size());
    // Share of bytes removed: 200000 raw bytes that shrink to 50000 give 75, and a result larger
    // than its input would come out negative.
    state.counters["reduction_pct"] = 100.0 * (1.0 - double(simplified.size()) / double(raw.size()));
}
BENCHMARK(BM_SvgSimplifyGraphPage)->Unit(benchmark::kMillisecond);

void BM_SvgExportGraphPage(benchmark::State& state)
{
    ensureApplication();
    initSvgAttributeTable();
    svgcorpus::GraphPage page(kGraphs);
    for (auto _ : state)
        benchmark::DoNotOptimize(printableToSvg(page).size());
}
BENCHMARK(BM_SvgExportGraphPage)->Unit(benchmark::kMillisecond);

} // namespace
