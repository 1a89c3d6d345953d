// Wrapping a paragraph of directions with inline mathematics to a width, as
// the assignment layout does for every prompt. The paragraph is read once;
// each iteration wraps a fresh copy. The lengths show that the time grows
// in proportion to the paragraph, not with its square.

#include "BenchSupport.h"
#include "math/display/MMathList.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

// Six inches, the width of a custom answer.
constexpr int kWrapWidth = 8640;
constexpr int kParagraphLength = 2000;

// Typed question text of about `length` characters.
std::string paragraph(size_t length)
{
    const std::array<const char*, 4> pieces = {
        "Determine whether [x - 2] is a factor of [x^3 - 6x^2 + 11x - 6]. ",
        "Use the result to write [f(x)] as a product of linear factors, ",
        "and find every zero [x = 1] of the polynomial on the interval from [-5] to [5]. ",
        "Explain each step in words, and check the answer by substitution. ",
    };
    std::string text;
    for (size_t i = 0; text.size() < length; ++i)
        text += pieces[i % pieces.size()];
    return text;
}

void BM_WrapParagraph(benchmark::State& state)
{
    ensureApplication();
    MMathList source;
    source.appendMarkup(paragraph(size_t(state.range(0))).c_str());
    for (auto _ : state) {
        state.PauseTiming();
        MMathList run(source);
        state.ResumeTiming();
        run.wrapToWidth(kWrapWidth);
        benchmark::DoNotOptimize(run.lineCount());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WrapParagraph)
    ->Arg(kParagraphLength)
    ->Arg(4 * kParagraphLength)
    ->Arg(16 * kParagraphLength)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace
