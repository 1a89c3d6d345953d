/*
 * Builds random sequences for questions, either from an explicit formula in n or from a recursive
 * rule, and reports whether the sequence diverges. Both builders draw a kind the caller admits,
 * draw small coefficients that avoid constant sequences, and fill the caller's span, whose size
 * sets the number of terms. randomGeneralSequence tosses a coin between the two and can insist on
 * integer terms. Every draw that may be refused is bounded by kMaxSequenceDrawAttempts, so callers
 * must handle failure.
 */
#include "questiontypes/sequences/RandomSequences.h"

#include "core/RandomHelpers.h"
#include "questiontypes/sequences/MArithmeticProgression.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>

namespace {

// A kind in 0..last that the flags admit; -1 when the attempts ran out.
template<typename Admits>
int drawKind(int last, Admits admits)
{
    for (int attempt = 0; attempt < kMaxSequenceDrawAttempts; ++attempt) {
        const int kind = randomIntInRange(0, last, false);
        if (admits(kind))
            return kind;
    }
    return -1;
}

// An integer in lo..hi (non-zero when asked) other than `avoid`; none when
// the attempts ran out.
std::optional<int> drawAvoiding(int lo, int hi, bool nonZero, int avoid)
{
    for (int attempt = 0; attempt < kMaxSequenceDrawAttempts; ++attempt) {
        const int value = randomIntInRange(lo, hi, nonZero);
        if (value != avoid)
            return value;
    }
    return std::nullopt;
}

// Typed forms of n that randomQuotientFormula divides, numbered from 1.
constexpr const char* kQuotientForms[] = {"2n + 1", "2^n", "2n", "n", "n*n", "n*n*n"};
// The position in this table carries meaning: randomQuotientFormula tests the numbers 2, 5 and 6
// and the limit 3, so a reordered or added form needs those tests changed too.
constexpr int kQuotientFormCount = int(std::size(kQuotientForms));

} // namespace

// On failure the result is a parse error, which the caller detects with isValid.
MExpression randomQuotientFormula(int& diverges)
{
    for (int attempt = 0; attempt < kMaxSequenceDrawAttempts; ++attempt) {
        const int u = randomIntInRange(1, kQuotientFormCount, false);
        const int v = randomIntInRange(1, kQuotientFormCount, false);
        // Equal forms would give the constant 1, and two forms numbered 3 or more would cancel to
        // a plain power of n or a constant. Of the 36 pairs 18 remain, each with 2n + 1 or 2^n on
        // at least one side.
        if (u == v || (u >= 3 && v >= 3))
            continue;
        MExpression quotient = MExpression(kQuotientForms[u - 1]) / MExpression(kQuotientForms[v - 1]);
        quotient.simplify(MExpression::CommandSimplify);
        // 2^n on top, or n^2 or n^3 over anything but 2^n, grows.
        diverges = (u == 2 || (v != 2 && (u == 5 || u == 6))) ? 1 : 0;
        return quotient;
    }
    return MExpression::makeParseError();
}

// The terms, formula and kindOut are written only once the formula is complete, so a false return
// leaves them as they were.
bool randomExplicitSequence(std::span<MExpression> terms, MEquation& formula, int& diverges,
                            bool allowArithmetic, bool allowGeometric, int* kindOut)
{
    const int kind = drawKind(ExplicitSquare, [&](int k) {
        return (k != ExplicitArithmetic || allowArithmetic) && (k != ExplicitGeometric || allowGeometric);
    });
    if (kind < 0)
        return false;
    const MExpression n("n");
    MExpression f;
    switch (kind) {
    case ExplicitArithmetic: {
        // A zero difference would make the sequence constant. With d = -2 and e = 3 the formula is
        // 3 - 2n and the terms are 1, -1, -3.
        const int d = randomIntInRange(-10, 10, true);
        const int e = randomIntInRange(-20, 20, false);
        f = MExpression(e) + MExpression(d) * n;
        f.simplify(MExpression::CommandDivideOut);
        diverges = 1;
        break;
    }
    case ExplicitGeometric: {
        const int d = randomIntInRange(-3, 3, true);
        // A ratio of 1 would be constant and 0 is excluded by the draw. The remaining ratios are
        // integers at least 1 in size, so none converges; -1 gives an alternation such as 2, -2,
        // 2, which has no limit.
        const std::optional<int> e = drawAvoiding(-3, 5, true, 1);
        if (!e)
            return false;
        f = MExpression(d) * (MExpression(*e) ^ (n - MExpression(1)));
        f.simplify(MExpression::CommandSimplify);
        diverges = 1;
        break;
    }
    case ExplicitQuadratic:
        f = n * n + MExpression(randomIntInRange(-3, 3, false));
        f.simplify(MExpression::CommandSimplify);
        diverges = 1;
        break;
    case ExplicitReciprocal: {
        const int s = randomIntInRange(-5, 5, true);
        const int m = randomIntInRange(2, 5, false);
        const int e = randomIntInRange(0, 3, false);
        // The numerator is a product with a factor of 2 to 5, so some terms reduce. With s = 2, m
        // = 3 and e = 1 the formula is 6/(n + 1), giving 3, 2, 3/2, and it tends to 0.
        f = MExpression(s * m) / (n + MExpression(e));
        f.simplify(MExpression::CommandSimplify);
        diverges = 0;
        break;
    }
    case ExplicitExponential: {
        const int d = randomIntInRange(-3, 3, true);
        const int e = pickWeighted6(2, 2, 2, 1, 1, 1, 2, 5, 10, -2, -5, -10);
        f = (MExpression(e) ^ n) + MExpression(d);
        f.simplify(MExpression::CommandSimplify);
        diverges = 1;
        break;
    }
    case ExplicitQuotient:
        f = randomQuotientFormula(diverges);
        if (!f.isValid())
            return false;
        break;
    default: {
        // Left as drawn: the square shows its base.
        const MExpression twoN = MExpression(2) * n;
        f = percentChance(50) ? (twoN ^ MExpression(2)) : ((twoN - MExpression(1)) ^ MExpression(2));
        diverges = 1;
        break;
    }
    }
    formula = MEquation(MArithmeticProgression::subscriptedSymbol("n"), f);
    for (size_t i = 0; i < terms.size(); ++i) {
        // Each term starts from a fresh copy, because substitute replaces n in place and f is
        // needed for the next term.
        MExpression term(f);
        term.substitute('n', MExpression(int(i) + 1), false);
        term.simplify(MExpression::CommandSimplify);
        terms[i] = std::move(term);
    }
    if (kindOut)
        *kindOut = kind;
    return true;
}

bool randomRecursiveSequence(std::span<MExpression> terms, MEquation& formula, int& diverges, bool form,
                             bool allowArithmetic, bool allowGeometric, int* kindOut)
{
    const MExpression left = MArithmeticProgression::subscriptedSymbol(form ? "n + 1" : "n");
    const MExpression previous = MArithmeticProgression::subscriptedSymbol(form ? "n" : "n - 1");
    // The index of the new term in either form: n + 1 when the rule defines the term after n,
    // plain n otherwise. That is why the next functions can take the same i for both.
    const MExpression index = form ? MExpression("n") + MExpression(1) : MExpression("n");
    // Appending a digit makes terms about ten times larger each time, so that kind is kept for
    // short sequences.
    const bool fewTerms = terms.size() <= size_t(kMaxAppendDigitTerms);

    const int kind = drawKind(RecursiveAppendDigit, [&](int k) {
        return (k != RecursiveArithmetic || allowArithmetic) && (k != RecursiveGeometric || allowGeometric)
               && (k != RecursiveAppendDigit || fewTerms);
    });
    if (kind < 0)
        return false;

    int c = 0;
    int d = 0;
    MExpression right;
    // Term i from term i - 1; i counts from 1.
    std::function<MExpression(const MExpression&, int)> next;
    switch (kind) {
    case RecursiveArithmetic:
        c = randomIntInRange(-10, 10, false);
        d = randomIntInRange(-20, 20, true);
        right = previous + MExpression(d);
        next = [d](const MExpression& t, int) { return t + MExpression(d); };
        diverges = 1;
        break;
    case RecursiveGeometric:
        c = randomIntInRange(-3, 3, true);
        if (const std::optional<int> ratio = drawAvoiding(-3, 5, true, 1))
            d = *ratio;
        else
            return false;
        right = MExpression(d) * previous;
        next = [d](const MExpression& t, int) { return t * MExpression(d); };
        diverges = 1;
        break;
    case RecursivePlusIndex:
        c = randomIntInRange(-10, 10, false);
        right = previous + index;
        // Starting from 1 the terms are 1, 1 + 2 = 3, 3 + 3 = 6, 6 + 4 = 10.
        next = [](const MExpression& t, int i) { return t + MExpression(i); };
        diverges = 1;
        break;
    case RecursiveTimesIndex:
        // Zero is excluded, as every later term would be zero too. Starting from 2 the terms are
        // 2, 4, 12, 48.
        c = randomIntInRange(-2, 2, true);
        right = index * previous;
        next = [](const MExpression& t, int i) { return t * MExpression(i); };
        diverges = 1;
        break;
    case RecursiveHalfPlusOne: {
        // 2 is the fixed point: the sequence would be constant.
        const std::optional<int> step = drawAvoiding(-2, 5, false, 2);
        if (!step)
            return false;
        // The start lies 8 · (step - 2) away from the limit 2, and each term halves that distance,
        // so at least the first four terms are integers. A step of 3 gives 10, 6, 4, 3 and then
        // 5/2.
        c = *step * 8 - 14;
        right = previous / MExpression(2) + MExpression(1);
        next = [](const MExpression& t, int) { return t / MExpression(2) + MExpression(1); };
        diverges = 0;
        break;
    }
    default:
        c = randomIntInRange(0, 200, false);
        // A digit equal to the first term would only repeat it, as in 7, 77, 777. With c = 12 and
        // d = 5 the terms are 12, 125, 1255.
        if (const std::optional<int> digit = drawAvoiding(1, 9, false, c))
            d = *digit;
        else
            return false;
        right = previous * MExpression(10) + MExpression(d);
        next = [d](const MExpression& t, int) { return t * MExpression(10) + MExpression(d); };
        diverges = 1;
        break;
    }
    // In the (n + 1) form a_n + (n + 1) and (n + 1)·a_n stay as built.
    if (!(form && (kind == RecursivePlusIndex || kind == RecursiveTimesIndex)))
        right.simplify(MExpression::CommandSimplify);
    formula = MEquation(left, right);

    for (size_t i = 0; i < terms.size(); ++i) {
        // Each term is computed from the simplified one before it, so the span has to be filled in
        // order; the first term is c itself.
        MExpression term = i == 0 ? MExpression(c) : next(terms[i - 1], int(i) + 1);
        term.simplify(MExpression::CommandSimplify);
        terms[i] = std::move(term);
    }
    if (kindOut)
        *kindOut = kind;
    return true;
}

// The formula goes to scratch and is dropped; diverges belongs to the last sequence built. When
// integer draws run out, the span still holds the last refused terms.
bool randomGeneralSequence(std::span<MExpression> terms, int& diverges, bool form, bool allowArithmetic,
                           bool allowGeometric, bool integersOnly)
{
    MEquation scratch;
    for (int attempt = 0; attempt < kMaxSequenceDrawAttempts; ++attempt) {
        const bool built = percentChance(50)
                               ? randomExplicitSequence(terms, scratch, diverges, allowArithmetic, allowGeometric)
                               : randomRecursiveSequence(terms, scratch, diverges, form, allowArithmetic,
                                                         allowGeometric);
        // The builder has already used up its own attempts, so trying again here would be of
        // little use.
        if (!built)
            return false;
        // Only the terms asked for are tested: 6/(n + 1) passes with two terms, 3 and 2, and is
        // refused with three because of 3/2.
        if (!integersOnly
            || std::all_of(terms.begin(), terms.end(), [](const MExpression& t) { return t.isInteger(); }))
            return true;
    }
    return false;
}
