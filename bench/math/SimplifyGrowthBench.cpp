// How the cost of the engine grows with the size of the families question
// builders can reach: nested quotients, nested square roots of a sum and of
// numbers, nested squares and cube roots, products of linear factors
// differentiated, sums of fractions, polynomials expanded and factored, and
// long sums over shared powers that end at the bound on a command's work.
// Each benchmark reports the time per size, so a family whose time starts
// to double with each step shows at once; the polynomial families carry a
// complexity fit.
//
// Sizes: the default run measures the sizes that take well under a second
// today; ZPC_BENCH_LARGE=1 adds the rest (up to depth 32, 60 factors,
// 32 fractions, degree 60), and a size is skipped once the previous size of
// its family took longer than two seconds (BenchSizeGuard.h).

#include "BenchSizeGuard.h"
#include "BenchSupport.h"
#include "core/CArchive.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "math/values/MTerm.h"
#include "support/ExpressionFamilies.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using zpcbench::SizeTimer;

// --- The families as typed text -------------------------------------------------------------------

// x+1/(x+2/(x+3/(…(x+k/x))))
std::string nestedQuotients(int depth)
{
    std::string text = "x+" + std::to_string(depth) + "/x";
    for (int k = depth - 1; k >= 1; --k)
        text = "x+" + std::to_string(k) + "/(" + text + ")";
    return text;
}

// sqrt(sqrt(…sqrt(x+1)+1…)+1)
std::string nestedSquareRootsOfSum(int depth)
{
    std::string text = "x";
    for (int k = 0; k < depth; ++k)
        text = "sqrt(" + text + "+1)";
    return text;
}

// sqrt(2+sqrt(2+…sqrt(2+sqrt(3))…))
std::string nestedSquareRootsOfNumbers(int depth)
{
    std::string text = "sqrt(3)";
    for (int k = 1; k < depth; ++k)
        text = "sqrt(2+" + text + ")";
    return text;
}

// ((…((x+1)^2+1)^2…)+1)^2
std::string nestedSquares(int depth)
{
    std::string text = "x";
    for (int k = 0; k < depth; ++k)
        text = "(" + text + "+1)^2";
    return text;
}

// root(3, root(3, …root(3, x+1)…+1)+1)
std::string nestedCubeRoots(int depth)
{
    std::string text = "x";
    for (int k = 0; k < depth; ++k)
        text = "root(3," + text + "+1)";
    return text;
}

// (x+1)(x+2)…(x+d)
std::string productOfLinearFactors(int count)
{
    std::string text;
    for (int k = 1; k <= count; ++k)
        text += "(x+" + std::to_string(k) + ")";
    return text;
}

// 1/(x+1)+1/(x+2)+…+1/(x+n)
std::string sumOfFractions(int count)
{
    std::string text;
    for (int k = 1; k <= count; ++k)
        text += (k > 1 ? "+1/(x+" : "1/(x+") + std::to_string(k) + ")";
    return text;
}

// (x+1)^d multiplied out, written with its binomial coefficients; they stay
// below 2^63 up to degree 60.
std::string expandedBinomialPower(int degree)
{
    std::string text;
    unsigned long long coefficient = 1;
    for (int k = 0; k <= degree; ++k) {
        if (k > 0) {
            coefficient = coefficient * (unsigned long long)(degree - k + 1) / (unsigned long long)k;
            text += "+";
        }
        const int power = degree - k;
        if (coefficient != 1 || power == 0)
            text += std::to_string(coefficient);
        if (power > 0)
            text += power == 1 ? "x" : "x^" + std::to_string(power);
    }
    return text;
}

// A product of sums multiplied out into 2n summands whose rests no values
// tell apart (a power of a negative operand, a function of i), with the
// repeated factor csc(i) gathered into a power at the end of each.
std::string unsampledProduct(int n)
{
    std::string text = "(-x)^F*csc(i)*(z";
    for (int k = 2; k <= n; ++k)
        text += "+z^" + std::to_string(k);
    return text + ")*(y+csc(i))";
}

// --- Running one size -----------------------------------------------------------------------------

enum class GrowthWork { Simplify, NormalForm, Differentiate, DifferentiateSimplify, DifferentiateNormalForm };

void runWork(MExpression& expression, GrowthWork work)
{
    switch (work) {
    case GrowthWork::Simplify: expression.applyCommand(MExpression::CommandSimplify); break;
    case GrowthWork::NormalForm: expression.applyCommand(MExpression::CommandNormalForm); break;
    case GrowthWork::Differentiate: expression.differentiate('x', MExpression::DerivativeCorrect); break;
    case GrowthWork::DifferentiateSimplify:
        expression.differentiate('x', MExpression::DerivativeCorrect);
        expression.applyCommand(MExpression::CommandSimplify);
        break;
    case GrowthWork::DifferentiateNormalForm:
        expression.differentiate('x', MExpression::DerivativeCorrect);
        expression.applyCommand(MExpression::CommandNormalForm);
        break;
    }
}

void runSize(benchmark::State& state, const std::string& family, const std::function<std::string(int)>& text,
             GrowthWork work)
{
    if (SizeTimer::skipAfterSlowSize(state, family))
        return;
    const auto size = int(state.range(0));
    const MExpression parsed(text(size).c_str());
    if (!parsed.isValid()) {
        state.SkipWithError("the text does not read");
        return;
    }
    int resultNodes = 0;
    {
        const SizeTimer timer(state, family);
        for (auto _ : state) {
            MExpression copy(parsed);
            runWork(copy, work);
            resultNodes = nodeCount(copy);
            benchmark::DoNotOptimize(copy.kind());
        }
    }
    state.SetComplexityN(size);
    state.counters["nodes_in"] = nodeCount(parsed);
    state.counters["nodes_out"] = resultNodes;
}

struct Family
{
    const char* name;
    std::function<std::string(int)> text;
    GrowthWork work;
    std::vector<int> sizes;      // always measured
    std::vector<int> largeSizes; // with ZPC_BENCH_LARGE=1
    bool complexityFit = false;
};

std::vector<int> steps(int first, int last, int step)
{
    std::vector<int> sizes;
    for (int size = first; size <= last; size += step)
        sizes.push_back(size);
    return sizes;
}

// Default sizes end where one size takes about half a second on the
// reference machine.
std::vector<Family> families()
{
    return {
        {"NestedQuotients/600", nestedQuotients, GrowthWork::Simplify, steps(2, 12, 2), steps(14, 32, 2)},
        {"NestedQuotients/601", nestedQuotients, GrowthWork::NormalForm, steps(2, 12, 2), steps(14, 32, 2)},
        {"NestedSqrtOfSum/600", nestedSquareRootsOfSum, GrowthWork::Simplify, steps(2, 14, 2), steps(16, 32, 2)},
        {"NestedSqrtOfNumbers/600", nestedSquareRootsOfNumbers, GrowthWork::Simplify, steps(2, 14, 2),
         steps(16, 32, 2)},
        {"NestedSquares/600", nestedSquares, GrowthWork::Simplify, steps(2, 14, 2), steps(16, 32, 2)},
        {"NestedSquares/Diff", nestedSquares, GrowthWork::Differentiate, steps(2, 14, 2), steps(16, 32, 2)},
        {"NestedCubeRoots/600", nestedCubeRoots, GrowthWork::Simplify, steps(2, 14, 2), steps(16, 32, 2)},
        {"NestedCubeRoots/Diff600", nestedCubeRoots, GrowthWork::DifferentiateSimplify, {2, 3, 4},
         {5, 6, 8, 10, 12, 16}},
        {"LinearFactors/Diff", productOfLinearFactors, GrowthWork::Differentiate, steps(10, 60, 10),
         {100, 200, 400, 1000}, true},
        {"LinearFactors/Diff600", productOfLinearFactors, GrowthWork::DifferentiateSimplify, {10, 15, 20},
         steps(25, 60, 5)},
        {"LinearFactors/Diff601", productOfLinearFactors, GrowthWork::DifferentiateNormalForm, {10, 15, 20},
         steps(25, 60, 5)},
        {"SumOfFractions/600", sumOfFractions, GrowthWork::Simplify, {2, 4, 6, 8, 12, 16}, steps(20, 32, 4)},
        {"SumOfFractions/601", sumOfFractions, GrowthWork::NormalForm, {2, 4, 6, 8, 12, 16}, steps(20, 32, 4)},
        {"BinomialPower/Expand600", [](int d) { return "(x+1)^" + std::to_string(d); }, GrowthWork::Simplify,
         steps(10, 60, 10), {}, true},
        {"BinomialOfPowers/Expand600",
         [](int d) { return "(x^(2a)y - 3z^b)^" + std::to_string(d); }, GrowthWork::Simplify, steps(20, 240, 20),
         {}, true},
        {"Trinomial/Expand600", [](int d) { return "(x + 2y - 3z)^" + std::to_string(d); }, GrowthWork::Simplify,
         steps(3, 21, 3), {}, true},
        {"ExpandedBinomial/Factor601", expandedBinomialPower, GrowthWork::NormalForm, steps(10, 30, 10),
         steps(40, 60, 10)},
        {"ExpandedBinomial/600", expandedBinomialPower, GrowthWork::Simplify, steps(10, 60, 10), {}, true},
        {"UnsampledProduct/600", unsampledProduct, GrowthWork::Simplify, {25, 50, 100, 200, 400}, {}, true},
        // From 10 summands the bound on a command's work ends it with the
        // invalid expression.
        {"SharedPowers/601", families::productsOverSharedPowers, GrowthWork::NormalForm, {5, 10, 15, 20},
         steps(25, 50, 5)},
    };
}

// --- Loaded terms with nested subscripts -------------------------------------------------------

// a_(a_(…a_(a)…)): `depth` terms, each the subscript of the next, in a
// holder stored and loaded again, so that every variable list is loaded
// unnormalised and every holder makes its comparison copy on first use.
QByteArray storedNestedSubscripts(int depth)
{
    MMathObject holder{MExpression("a")};
    for (int i = 0; i < depth; ++i) {
        const MTerm term(MNumber(1), MVariablePower('a', 1, holder));
        holder = MMathObject(MExpression(term));
    }
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::Store);
    holder.serialize(ar);
    ar.close();
    return bytes;
}

MMathObject loadedHolder(QByteArray bytes)
{
    MMathObject holder;
    CArchive ar(&bytes, CArchive::Load);
    holder.serialize(ar);
    return holder;
}

// Two loaded copies compared, then one saved.
void runNestedSubscripts(benchmark::State& state, const std::string& family)
{
    if (SizeTimer::skipAfterSlowSize(state, family))
        return;
    const QByteArray bytes = storedNestedSubscripts(int(state.range(0)));
    bool equal = false;
    {
        const SizeTimer timer(state, family);
        for (auto _ : state) {
            const MMathObject left = loadedHolder(bytes);
            const MMathObject right = loadedHolder(bytes);
            equal = left == right;
            QByteArray saved;
            CArchive ar(&saved, CArchive::Store);
            const_cast<MMathObject&>(left).serialize(ar);
            ar.close();
            benchmark::DoNotOptimize(saved.size());
        }
    }
    if (!equal)
        state.SkipWithError("the loaded copies differ");
    state.SetComplexityN(state.range(0));
}

bool registerFamilies()
{
    const bool large = zpcbench::largeSizesWanted();
    for (Family& family : families()) {
        const std::string name = std::string("BM_Growth/") + family.name;
        auto* benchmark = benchmark::RegisterBenchmark(
            name.c_str(), [name, text = family.text, work = family.work](benchmark::State& state) {
                runSize(state, name, text, work);
            });
        benchmark->Unit(benchmark::kMillisecond);
        for (const int size : family.sizes)
            benchmark->Arg(size);
        if (large) {
            for (const int size : family.largeSizes)
                benchmark->Arg(size);
        }
        if (family.complexityFit)
            benchmark->Complexity();
    }

    const std::string subscripts = "BM_Growth/NestedSubscripts/CompareSave";
    auto* benchmark = benchmark::RegisterBenchmark(
        subscripts.c_str(), [subscripts](benchmark::State& state) { runNestedSubscripts(state, subscripts); });
    benchmark->Unit(benchmark::kMillisecond);
    for (const int depth : steps(2, 10, 2))
        benchmark->Arg(depth);
    if (large) {
        for (const int depth : steps(12, 40, 4))
            benchmark->Arg(depth);
    }
    return true;
}

const bool g_registered = registerFamilies();

} // namespace
