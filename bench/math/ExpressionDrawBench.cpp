// Laying out and drawing a worksheet page's worth of typical expressions:
// measuring from scratch, measuring again from the kept extents, and
// drawing them down a page-sized image.

#include "BenchSupport.h"
#include "math/expression/MExpression.h"
#include "math/values/MDrawContext.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// These 40 entries are the shared workload of the three benchmarks below, so adding or removing
// one changes the time of each; the items rate follows, since it is computed from page.size().
const char* const kPage[] = {
    "x^2-5x+6",          "(x^2+1)/(x-3)",         "2x(x+1)",             "root(3,x+1)",
    "sqrt(x^2+9)",       "abs(2x-7)",             "(x+1)^2",             "(2x-3)(x+4)",
    "3/4x-1/2",          "-3/4",                  "log(2,x)+log(2,x-1)", "ln(x^2+1)",
    "sin(x)^2+cos(x)^2", "asin(1/2)",             "tan(2x)",             "lim(x,2,(x^2-4)/(x-2))",
    "lim(x,0,1/x,1)",    "leibniz(2,sin(x),x)",   "leibniz(1,y,x)",      "lagrange(2,f)",
    "compose(f,g)",      "floor(x/2)+1",          "factorial(n+1)",      "perm(5,2)",
    "comb(n,r)",         "x^(1/2)",               "e^(2x)",              "(x^2-1)/(x^2+2x+1)",
    "1/(1/x+1/y)",       "5x^3y^2-2xy",           "(a+b)^3",             "sqrt(2)/2",
    "2^(x+1)-8",         "log(10,100x)",          "cos(x)/sin(x)",       "(x-1)/(x+1)+(x+1)/(x-1)",
    "abs(x-3)+abs(x+3)", "root(4,16x^8)",         "x^2/4+y^2/9",         "-(x+2)/3",
};

std::vector<MExpression> pageExpressions()
{
    std::vector<MExpression> page;
    for (const char* text : kPage)
        page.emplace_back(text);
    return page;
}

// Passes 1 as draw's last argument, which asks for measurement, where BM_DrawPage passes 0 to
// paint. The list is taken by non-const reference so that extents kept by one call are there for
// the next.
int measurePage(std::vector<MExpression>& page, MDrawContext& context)
{
    int total = 0;
    for (MExpression& expression : page) {
        IntPoint position;
        MExtent extent;
        total += expression.draw(extent, context, position, 1).height();
    }
    // The summed heights give callers a result to hand to DoNotOptimize, so the measuring can't be
    // discarded as unused.
    return total;
}

void BM_MeasurePageFresh(benchmark::State& state)
{
    ensureApplication();
    std::vector<MExpression> page = pageExpressions();
    MDrawContext context;
    context.setZoom(0, 1);
    for (auto _ : state) {
        // Clearing happens inside the timed loop, so its cost is part of the reported time.
        // Without it, every iteration after the first would measure from kept extents.
        for (MExpression& expression : page)
            expression.clearLayoutCache();
        benchmark::DoNotOptimize(measurePage(page, context));
    }
    state.SetItemsProcessed(state.iterations() * qint64(page.size()));
}
BENCHMARK(BM_MeasurePageFresh)->Unit(benchmark::kMillisecond);

void BM_MeasurePageCached(benchmark::State& state)
{
    ensureApplication();
    std::vector<MExpression> page = pageExpressions();
    MDrawContext context;
    context.setZoom(0, 1);
    // This untimed pass fills the kept extents, so the first timed iteration doesn't pay for the
    // initial layout.
    measurePage(page, context);
    for (auto _ : state)
        benchmark::DoNotOptimize(measurePage(page, context));
    state.SetItemsProcessed(state.iterations() * qint64(page.size()));
}
// Reported in microseconds, while the fresh run uses milliseconds: 1 ms there equals 1000 here.
BENCHMARK(BM_MeasurePageCached)->Unit(benchmark::kMicrosecond);

// A letter-sized page at screen resolution, one expression per line.
void BM_DrawPage(benchmark::State& state)
{
    constexpr int kPageWidth = 816;
    constexpr int kPageHeight = 1056;
    // One inch in units of 1/1440 inch, unlike the width and height above, which are pixels.
    constexpr int kLeftMargin = 1440;
    ensureApplication();
    std::vector<MExpression> page = pageExpressions();
    QImage image(kPageWidth, kPageHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        MDrawContext context(&image);
        context.setZoom(0, 1);
        int y = 0;
        for (MExpression& expression : page) {
            MExtent extent;
            IntPoint origin;
            // Measuring comes first because the baseline can't be placed until the ascent is
            // known.
            expression.draw(extent, context, origin, 1);
            // y starts at 0 and decreases down the page. With ascent 200 and descent 80, the first
            // baseline is at -200 and the next line starts at -280.
            y -= extent.ascent();
            IntPoint position(kLeftMargin, y);
            expression.draw(extent, context, position, 0);
            y -= extent.descent();
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * qint64(page.size()));
}
BENCHMARK(BM_DrawPage)->Unit(benchmark::kMillisecond);

} // namespace
