// Reading typed formulas into trees, and evaluating one tree of about 30
// nodes at 10000 points, as graphs and answer checks do.

#include "BenchSupport.h"
#include "math/expression/MExpression.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr int kPointCount = 10000;
constexpr double kFirstPoint = -50.0;
constexpr double kPointStep = 0.01;

// Formulas of the kind question builders write.
constexpr std::array kCorpus = {
    "3x^2-5x+2",
    "(2x+1)(x-3)",
    "sqrt(x+1)/(x^2+4)",
    "log(2, 8x)",
    "sin(2x)+cos(x)^2",
    "4(x-1)^3+2",
    "-x^2+6x-9",
    "root(3, x^2-1)",
    "e^(2x)-ln(x)",
    "abs(x-2)+floor(x/3)",
    "comb(n, 2)*perm(5, 2)",
    "(x^2-1)/(x+1)",
    "2pi r^2+2pi rh",
    "a_n+1/2",
    "x_1y_2-x_2y_1",
    "tan(45)+sec(60)",
};

// About 30 nodes: sums, products, quotients, powers, a root, a logarithm
// and trigonometric functions.
constexpr const char* kEvaluatedFormula = "sin(x)^2+3x^2-5x+2+sqrt(x^2+1)/(x^2+1)-log(2,x^2+3)+abs(x-1)";

void BM_ParseCorpus(benchmark::State& state)
{
    for (auto _ : state) {
        for (const char* text : kCorpus) {
            MExpression expression(text);
            benchmark::DoNotOptimize(expression.kind());
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kCorpus.size()));
}
BENCHMARK(BM_ParseCorpus);

void BM_EvaluateAtPoints(benchmark::State& state)
{
    const MExpression expression(kEvaluatedFormula);
    for (auto _ : state) {
        double total = 0.0;
        for (int i = 0; i < kPointCount; ++i) {
            double value = 0.0;
            if (expression.evaluate(&value, 'x', kFirstPoint + i * kPointStep))
                total += value;
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["nodes"] = nodeCount(expression);
    state.SetItemsProcessed(state.iterations() * kPointCount);
}
BENCHMARK(BM_EvaluateAtPoints);

} // namespace
