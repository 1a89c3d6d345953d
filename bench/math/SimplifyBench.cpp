// Standard simplification (command 600) of formulas of the kind question
// builders and answer checks simplify. Each iteration simplifies fresh
// copies of the parsed trees; the copying alone is measured beside it, so
// the difference is the simplifier's share.

#include "math/expression/MExpression.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

constexpr std::array kSimplifyCorpus = {
    "2x+3x+y",
    "1/2+1/3+5/6",
    "x+1/x",
    "(x+1)(x+2)",
    "(2x-3)^3",
    "root(2,50)+sqrt(18)",
    "(x+1)(x+2)/((x+2)(x+3))",
    "abs(x)*abs(x)*abs(x)",
    "1/sqrt(2)+1/sqrt(3)",
    "sin(15)+cos(60)",
    "log(2,8x)+log(2,x)",
    "(x^2-1)/(x+1)",
    "3x^2*4x^3/(6x)",
    "comb(5,2)*perm(4,2)+factorial(5)",
    "lim(x,2,(x^2+1)/(x+3))",
    "e^(ln(x))+(x^(1/2))^4",
};

std::vector<MExpression> parsedCorpus()
{
    std::vector<MExpression> parsed;
    parsed.reserve(kSimplifyCorpus.size());
    for (const char* text : kSimplifyCorpus)
        parsed.emplace_back(text);
    return parsed;
}

// The baseline: copying the unsimplified trees.
void BM_CopyCorpus(benchmark::State& state)
{
    const std::vector<MExpression> corpus = parsedCorpus();
    for (auto _ : state) {
        for (const MExpression& expression : corpus) {
            MExpression copy(expression);
            benchmark::DoNotOptimize(copy.kind());
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(corpus.size()));
}
BENCHMARK(BM_CopyCorpus);

void BM_SimplifyCorpus(benchmark::State& state)
{
    const std::vector<MExpression> corpus = parsedCorpus();
    for (auto _ : state) {
        for (const MExpression& expression : corpus) {
            MExpression copy(expression);
            copy.applyCommand(MExpression::CommandSimplify);
            benchmark::DoNotOptimize(copy.kind());
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(corpus.size()));
}
BENCHMARK(BM_SimplifyCorpus);

} // namespace
