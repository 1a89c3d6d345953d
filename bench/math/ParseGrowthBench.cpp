// Reading typed mathematics of 1 kB to 8 kB (the reader's bound is 8192
// characters): the time per character should stay flat across the sizes,
// and the complexity fit should say N. The shapes are long sums of the
// formulas question builders write, long products of groups, sums of
// blocks nested a few levels deep, and one pair of parentheses inside
// another as deep as the text allows.

#include "math/expression/MExpression.h"
#include "math/expression/MExpressionParse.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kFirstLength = 1024;
constexpr int kLastLength = 8192;

// Pieces repeated until the text is as long as it may be without passing
// `length`.
std::string repeated(const std::string& first, const std::string& joiner, const std::string& piece, int length)
{
    std::string text = first;
    while (int(text.size() + joiner.size() + piece.size()) <= length)
        text += joiner + piece;
    return text;
}

std::string sumOfFormulas(int length)
{
    return repeated("3x^2-5x+2", "+", "sin(2x)-sqrt(x+1)/(x^2+4)+log(2,8x)-4(x-1)^3+e^(2x)-ln(x)", length);
}

std::string productOfGroups(int length)
{
    return repeated("x", "", "(x+12)(2x-3)", length);
}

std::string sumOfNestedBlocks(int length)
{
    return repeated("1", "+", "sqrt(1+sqrt(2+sqrt(3+x)))/((x+1)^2-(x-(1-x)))", length);
}

std::string deepParentheses(int length)
{
    const int pairs = (length - 1) / 2;
    return std::string(size_t(pairs), '(') + "x" + std::string(size_t(pairs), ')');
}

template <std::string (*Shape)(int)>
void BM_ParseLength(benchmark::State& state)
{
    const std::string text = Shape(int(state.range(0)));
    if (text.size() > size_t(kMaxTypedTextLength) || !MExpression(text.c_str()).isValid()) {
        state.SkipWithError("the text does not read");
        return;
    }
    for (auto _ : state) {
        MExpression expression(text.c_str());
        benchmark::DoNotOptimize(expression.kind());
    }
    state.SetComplexityN(int64_t(text.size()));
    state.SetBytesProcessed(state.iterations() * int64_t(text.size()));
}

BENCHMARK_TEMPLATE(BM_ParseLength, sumOfFormulas)->RangeMultiplier(2)->Range(kFirstLength, kLastLength)->Complexity();
BENCHMARK_TEMPLATE(BM_ParseLength, productOfGroups)
    ->RangeMultiplier(2)
    ->Range(kFirstLength, kLastLength)
    ->Complexity();
BENCHMARK_TEMPLATE(BM_ParseLength, sumOfNestedBlocks)
    ->RangeMultiplier(2)
    ->Range(kFirstLength, kLastLength)
    ->Complexity();
BENCHMARK_TEMPLATE(BM_ParseLength, deepParentheses)
    ->RangeMultiplier(2)
    ->Range(kFirstLength, kLastLength)
    ->Complexity();

} // namespace
