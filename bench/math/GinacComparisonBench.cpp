// The same work done by our engine and by GiNaC on one seeded corpus of
// precalculus-sized expressions (polynomials, rational functions, powers,
// roots, trigonometric functions, exponentials and logarithms), so their
// times can be read side by side: BM_Versus/<work>/Ours against
// BM_Versus/<work>/GiNaC. Built only when CMake finds GiNaC (ZPC_BENCH_GINAC).
//
// Every expression is generated once as a description and written out in
// each syntax: ours reads root(3, u), e^(u) and ln(u) where GiNaC reads
// (u)^(1/3), exp(u) and log(u); the rest is the same text. Our trees are
// switched to radians, the unit GiNaC's functions use.
//
// The pairings:
// - Parse: our reader against GiNaC's parser (which also runs GiNaC's
//   automatic evaluation, its canonical ordering and collecting).
// - Simplify: our command 600 against GiNaC's normal(). Command 600
//   multiplies out products and powers, collects like terms and brings a
//   sum of quotients over one denominator with both sides multiplied out:
//   that is what normal() returns; expand() alone leaves the quotients
//   apart.
// - NormalForm: our command 601 against normal() as well, and against
//   factor(normal()) (row NormalFormFactored), since 601 also factors the
//   sums it leaves; the two GiNaC rows bracket the work.
// - Differentiate: our differentiate against diff(); ours leaves the
//   result unsimplified, GiNaC's comes out of its automatic evaluation.
// - DifferentiateSimplify: differentiate, then the Simplify pairing.
//
// Each iteration first makes fresh inputs with the timer stopped: copies of
// our parsed trees, and a fresh parse on GiNaC's side (GiNaC marks an
// expression it has expanded or normalised, and would skip the work on the
// next iteration).

#ifdef ZPC_BENCH_GINAC

#include "math/expression/MExpression.h"

#include <benchmark/benchmark.h>
#include <ginac/ginac.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kCorpusSize = 300;
constexpr uint32_t kCorpusSeed = 20240611;
constexpr int kRadians = 91;

// --- The corpus -----------------------------------------------------------------------------------

// Binding strength of the outermost operator of a written expression.
enum Precedence { PrecedenceSum = 1, PrecedenceProduct = 2, PrecedencePower = 4, PrecedenceAtom = 5 };

struct Written
{
    std::string ours;
    std::string theirs;
    int precedence = PrecedenceAtom;
};

Written same(const std::string& text, int precedence = PrecedenceAtom)
{
    return {text, text, precedence};
}

Written parenthesized(const Written& w, bool wrap)
{
    if (!wrap)
        return w;
    return {"(" + w.ours + ")", "(" + w.theirs + ")", PrecedenceAtom};
}

// a op b, with parentheses where the precedence needs them; the right
// operand of - and / also when it binds equally.
Written binary(const Written& a, char op, const Written& b)
{
    const int precedence = op == '+' || op == '-' ? PrecedenceSum : PrecedenceProduct;
    const Written left = parenthesized(a, a.precedence < precedence);
    const bool strictRight = op == '-' || op == '/';
    const Written right = parenthesized(b, strictRight ? b.precedence <= precedence : b.precedence < precedence);
    return {left.ours + op + right.ours, left.theirs + op + right.theirs, precedence};
}

Written power(const Written& base, int exponent)
{
    const Written b = parenthesized(base, base.precedence < PrecedenceAtom);
    const std::string e = "^" + std::to_string(exponent);
    return {b.ours + e, b.theirs + e, PrecedencePower};
}

Written call(const char* ours, const char* theirs, const Written& argument)
{
    return {std::string(ours) + "(" + argument.ours + ")", std::string(theirs) + "(" + argument.theirs + ")",
            PrecedenceAtom};
}

Written cubeRoot(const Written& a)
{
    return {"root(3," + a.ours + ")", "(" + a.theirs + ")^(1/3)", PrecedencePower};
}

Written exponential(const Written& a)
{
    return {"e^(" + a.ours + ")", "exp(" + a.theirs + ")", PrecedencePower};
}

// A small deterministic generator: the standard distributions may differ
// between libraries, this one does not.
class Dice
{
public:
    explicit Dice(uint32_t seed)
        : m_state(seed)
    {
    }
    // An integer in [low, high].
    int roll(int low, int high)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return low + int((m_state >> 8) % uint32_t(high - low + 1));
    }
    int nonZero(int low, int high)
    {
        int value = 0;
        while (value == 0)
            value = roll(low, high);
        return value;
    }

private:
    uint32_t m_state;
};

Written monomial(int coefficient, int degree)
{
    const Written x = same("x");
    const Written variable = degree == 1 ? x : power(x, degree);
    if (degree == 0)
        return same(std::to_string(coefficient));
    if (coefficient == 1)
        return variable;
    return binary(same(std::to_string(coefficient)), '*', variable);
}

// c_d x^d + … + c_0, the leading coefficient positive, some lower ones
// missing, negative ones written as subtractions.
Written polynomial(Dice& dice, int degree)
{
    Written sum = monomial(dice.roll(1, 9), degree);
    for (int k = degree - 1; k >= 0; --k) {
        const int coefficient = dice.roll(-9, 9);
        if (coefficient == 0)
            continue;
        sum = binary(sum, coefficient < 0 ? '-' : '+', monomial(coefficient < 0 ? -coefficient : coefficient, k));
    }
    return sum;
}

Written linear(Dice& dice)
{
    return polynomial(dice, 1);
}

Written constant(Dice& dice)
{
    return same(std::to_string(dice.roll(2, 9)));
}

Written expressionOfFamily(Dice& dice, int family)
{
    switch (family) {
    case 0: // polynomials: a product of two and a third added
        return binary(binary(polynomial(dice, dice.roll(1, 3)), '*', polynomial(dice, dice.roll(1, 2))), '+',
                      polynomial(dice, dice.roll(1, 4)));
    case 1: // rational functions
        return binary(binary(polynomial(dice, dice.roll(1, 3)), '/', polynomial(dice, dice.roll(1, 2))), '+',
                      binary(constant(dice), '/', linear(dice)));
    case 2: // powers
        return binary(binary(power(linear(dice), dice.roll(2, 5)), '*', polynomial(dice, dice.roll(0, 2))), '-',
                      power(polynomial(dice, 2), dice.roll(2, 3)));
    case 3: // roots
        return binary(call("sqrt", "sqrt", polynomial(dice, 2)), '+',
                      binary(binary(cubeRoot(linear(dice)), '*', linear(dice)), '/',
                             call("sqrt", "sqrt", linear(dice))));
    case 4: // trigonometric functions
        return binary(binary(power(call("sin", "sin", linear(dice)), 2), '+',
                             binary(call("cos", "cos", linear(dice)), '*', polynomial(dice, dice.roll(1, 2)))),
                      '-', binary(call("tan", "tan", same("x")), '/', linear(dice)));
    case 5: // exponentials and logarithms
        return binary(binary(exponential(linear(dice)), '*', polynomial(dice, dice.roll(1, 2))), '+',
                      binary(call("ln", "log", polynomial(dice, 2)), '/', linear(dice)));
    default: // a quotient of a trigonometric sum
        return binary(binary(call("sin", "sin", same("x")), '+', polynomial(dice, 1)), '/',
                      binary(power(linear(dice), 2), '+', constant(dice)));
    }
}

constexpr int kFamilyCount = 7;

std::vector<Written> corpus()
{
    Dice dice(kCorpusSeed);
    std::vector<Written> texts;
    texts.reserve(kCorpusSize);
    for (int i = 0; i < kCorpusSize; ++i)
        texts.push_back(expressionOfFamily(dice, i % kFamilyCount));
    return texts;
}

// The texts both sides read, built once.
struct Corpus
{
    std::vector<std::string> ours;
    std::vector<std::string> theirs;
    std::vector<MExpression> parsed;
    int refused = 0;
};

const Corpus& sharedCorpus()
{
    static const Corpus shared = [] {
        Corpus built;
        const GiNaC::symbol x("x");
        GiNaC::symtab symbols;
        symbols["x"] = x;
        GiNaC::parser reader(symbols, true);
        for (const Written& text : corpus()) {
            MExpression expression(text.ours.c_str());
            bool theirsReads = true;
            try {
                reader(text.theirs);
            } catch (const std::exception&) {
                theirsReads = false;
            }
            if (!expression.isValid() || !theirsReads) {
                ++built.refused;
                continue;
            }
            expression.setDisplayCodeTree(kRadians);
            built.ours.push_back(text.ours);
            built.theirs.push_back(text.theirs);
            built.parsed.push_back(std::move(expression));
        }
        return built;
    }();
    return shared;
}

// One GiNaC symbol for the whole run, so diff() finds the parsed x.
const GiNaC::symbol& ginacX()
{
    static const GiNaC::symbol x("x");
    return x;
}

std::vector<GiNaC::ex> ginacParse(const std::vector<std::string>& texts)
{
    GiNaC::symtab symbols;
    symbols["x"] = ginacX();
    GiNaC::parser reader(symbols, true);
    std::vector<GiNaC::ex> parsed;
    parsed.reserve(texts.size());
    for (const std::string& text : texts)
        parsed.push_back(reader(text));
    return parsed;
}

void setCounters(benchmark::State& state, const Corpus& corpus)
{
    state.SetItemsProcessed(state.iterations() * int64_t(corpus.ours.size()));
    state.counters["refused"] = corpus.refused;
}

// --- Our side -------------------------------------------------------------------------------------

enum class ComparedWork { Simplify, NormalForm, NormalFormFactored, Differentiate, DifferentiateSimplify };

// Each side's reading and work are kept out of line, so that a profiler
// can count each side's instructions alone (valgrind's --toggle-collect on
// oursRead, ginacRead, oursWork, ginacWork): on a busy machine the counts
// compare where the times do not.
[[gnu::noinline]] void oursRead(const Corpus& corpus)
{
    for (const std::string& text : corpus.ours) {
        MExpression expression(text.c_str());
        benchmark::DoNotOptimize(expression.kind());
    }
}

[[gnu::noinline]] void ginacRead(GiNaC::parser& reader, const Corpus& corpus)
{
    for (const std::string& text : corpus.theirs) {
        GiNaC::ex expression = reader(text);
        benchmark::DoNotOptimize(expression);
    }
}

void BM_VersusParseOurs(benchmark::State& state)
{
    const Corpus& corpus = sharedCorpus();
    for (auto _ : state)
        oursRead(corpus);
    setCounters(state, corpus);
}

void BM_VersusParseGinac(benchmark::State& state)
{
    const Corpus& corpus = sharedCorpus();
    GiNaC::symtab symbols;
    symbols["x"] = ginacX();
    GiNaC::parser reader(symbols, true);
    for (auto _ : state)
        ginacRead(reader, corpus);
    setCounters(state, corpus);
}

[[gnu::noinline]] void oursWork(MExpression& expression, ComparedWork work)
{
    switch (work) {
    case ComparedWork::Simplify: expression.applyCommand(MExpression::CommandSimplify); break;
    case ComparedWork::NormalForm:
    case ComparedWork::NormalFormFactored: expression.applyCommand(MExpression::CommandNormalForm); break;
    case ComparedWork::Differentiate: expression.differentiate('x', MExpression::DerivativeCorrect); break;
    case ComparedWork::DifferentiateSimplify:
        expression.differentiate('x', MExpression::DerivativeCorrect);
        expression.applyCommand(MExpression::CommandSimplify);
        break;
    }
}

[[gnu::noinline]] GiNaC::ex ginacWork(const GiNaC::ex& expression, ComparedWork work)
{
    switch (work) {
    case ComparedWork::Simplify:
    case ComparedWork::NormalForm: return expression.normal();
    case ComparedWork::NormalFormFactored: return GiNaC::factor(expression.normal());
    case ComparedWork::Differentiate: return expression.diff(ginacX());
    case ComparedWork::DifferentiateSimplify: return expression.diff(ginacX()).normal();
    }
    return expression;
}

template <ComparedWork W>
void BM_VersusOurs(benchmark::State& state)
{
    const Corpus& corpus = sharedCorpus();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<MExpression> inputs(corpus.parsed);
        state.ResumeTiming();
        for (MExpression& expression : inputs) {
            oursWork(expression, W);
            benchmark::DoNotOptimize(expression.kind());
        }
        state.PauseTiming();
        inputs.clear();
        state.ResumeTiming();
    }
    setCounters(state, corpus);
}

template <ComparedWork W>
void BM_VersusGinac(benchmark::State& state)
{
    const Corpus& corpus = sharedCorpus();
    int failures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<GiNaC::ex> inputs = ginacParse(corpus.theirs);
        std::vector<GiNaC::ex> results(inputs.size());
        state.ResumeTiming();
        for (size_t i = 0; i < inputs.size(); ++i) {
            try {
                results[i] = ginacWork(inputs[i], W);
            } catch (const std::exception&) {
                ++failures;
            }
        }
        state.PauseTiming();
        results.clear();
        inputs.clear();
        state.ResumeTiming();
    }
    setCounters(state, corpus);
    state.counters["failures"] = failures;
}

BENCHMARK(BM_VersusParseOurs)->Name("BM_Versus/Parse/Ours")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VersusParseGinac)->Name("BM_Versus/Parse/GiNaC")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_VersusOurs, ComparedWork::Simplify)->Name("BM_Versus/Simplify/Ours")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_VersusGinac, ComparedWork::Simplify)
    ->Name("BM_Versus/Simplify/GiNaC")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_VersusOurs, ComparedWork::NormalForm)
    ->Name("BM_Versus/NormalForm/Ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_VersusGinac, ComparedWork::NormalForm)
    ->Name("BM_Versus/NormalForm/GiNaC")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_VersusGinac, ComparedWork::NormalFormFactored)
    ->Name("BM_Versus/NormalFormFactored/GiNaC")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_VersusOurs, ComparedWork::Differentiate)
    ->Name("BM_Versus/Differentiate/Ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_VersusGinac, ComparedWork::Differentiate)
    ->Name("BM_Versus/Differentiate/GiNaC")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_VersusOurs, ComparedWork::DifferentiateSimplify)
    ->Name("BM_Versus/DifferentiateSimplify/Ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_VersusGinac, ComparedWork::DifferentiateSimplify)
    ->Name("BM_Versus/DifferentiateSimplify/GiNaC")
    ->Unit(benchmark::kMillisecond);

} // namespace

#endif // ZPC_BENCH_GINAC
