#include "core/RandomExpressions.h"

#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "platform/ThreadRandom.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// Every redraw loop gives up after this many tries and reports failure. A
// satisfiable request needs a handful of tries; an unsatisfiable one draws
// nothing (its range is a single value) or is stopped here.
constexpr int kMaxRedraws = 1000;

constexpr int kSimplifyCommand = 600;

// Decimals: the scale 10 with this chance, else 100 with kHundredthsPercent
// per cent of what is left, else 1000.
constexpr int kTenthsPercent = 85;
constexpr int kHundredthsPercent = 66;
constexpr int kDecimalBase = 10;

// A plain integer in place of a mixed number or a fraction.
constexpr int kMixedIntegerPercent = 5;
constexpr int kFractionIntegerPercent = 7;
// Type 2 picks a mixed number with this chance, else a fraction.
constexpr int kMixedOfTypeTwoPercent = 50;

// Whole parts of mixed numbers: usually small, from at least kLowestWhole
// up to 2 (small maxima) or half the maximum, never beyond kLargestWhole.
constexpr int kUsualWholePercent = 95;
constexpr int kLowestWhole = -3;
constexpr int kSmallWholeMax = 2;
constexpr int kSmallRangeMax = 6;
constexpr int kLargestWhole = 100;

// Drawn denominators start at 2; below kSmallestRangeDenominator the
// minimum does not bound them.
constexpr int kSmallestDenominator = 2;
constexpr int kSmallestRangeDenominator = 3;

// Right triangles.
constexpr int kTripleMinimum = 5;
constexpr int kScaleTriplePercent = 50;
constexpr int kWholeHypotenuseShare = 50;
constexpr int kWholeLegsShare = 80;
constexpr int kLegSwapPercent = 50;

void setFailed(MExpression& out)
{
    out = MExpression::makeParseError();
}

bool fitsInt(int64_t value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// A drawn denominator, from the range when its minimum is at least 3.
int chooseDenominator(int min, int max)
{
    if (min < kSmallestRangeDenominator)
        return max < kSmallestRangeDenominator ? kSmallestDenominator
                                               : randomIntInRange(kSmallestDenominator, max, false);
    return randomIntInRange(min, max, false);
}

MExpression simplifiedQuotient(int numerator, int denominator)
{
    MExpression quotient = MExpression(numerator) / MExpression(denominator);
    quotient.simplify(kSimplifyCommand);
    return quotient;
}

MExpression& randomDecimalExpression(MExpression& out, int min, int max, bool nonZero, int avoid, int places)
{
    int64_t scale = 1;
    if (places > 0) {
        for (int i = 0; i < places && fitsInt(scale); ++i)
            scale *= kDecimalBase;
    } else if (percentChance(kTenthsPercent)) {
        scale = kDecimalBase;
    } else {
        scale = percentChance(kHundredthsPercent) ? kDecimalBase * kDecimalBase
                                                  : kDecimalBase * kDecimalBase * kDecimalBase;
    }
    const int64_t lo = int64_t(min) * scale;
    const int64_t hi = int64_t(max) * scale;
    if (!fitsInt(scale) || !fitsInt(lo) || !fitsInt(hi)) {
        setFailed(out);
        return out;
    }

    for (int attempt = 0; attempt < kMaxRedraws; ++attempt) {
        // Zero is never drawn from a range; a one-value range takes its value.
        const int value = lo < hi ? randomIntInRange(int(lo), int(hi), true) : int(lo);
        if (nonZero && value == 0)
            break;
        if (avoid != 0 && int64_t(value) == int64_t(avoid) * scale)
            continue;
        out = MExpression(MNumber(double(value) / double(scale)));
        return out;
    }
    setFailed(out);
    return out;
}

MExpression& randomIntegerExpression(MExpression& out, int min, int max, bool nonZero, int avoid)
{
    for (int attempt = 0; attempt < kMaxRedraws; ++attempt) {
        const int value = min < max ? randomIntInRange(min, max, nonZero) : min;
        if (nonZero && value == 0)
            break;
        if (avoid != 0 && value == avoid)
            continue;
        out = MExpression(value);
        return out;
    }
    setFailed(out);
    return out;
}

MExpression& randomMixedNumberExpression(MExpression& out, int min, int max, bool nonZero, int avoid,
                                         int denominator)
{
    if (percentChance(kMixedIntegerPercent))
        return randomIntegerExpression(out, min, max, nonZero, avoid);

    const int d = denominator < kSmallestDenominator ? chooseDenominator(min, max) : denominator;
    int n = 1;
    bool coprime = false;
    for (int attempt = 0; attempt < kMaxRedraws && !coprime; ++attempt) {
        n = d <= kSmallestDenominator ? 1 : randomIntInRange(1, d - 1, false);
        coprime = gcd(n, d) == 1;
    }
    if (!coprime) {
        setFailed(out);
        return out;
    }

    int whole = 0;
    if (percentChance(kUsualWholePercent)) {
        const int lo = std::max(min, kLowestWhole);
        const int hi = max < kSmallRangeMax ? kSmallWholeMax : std::min(max / 2, kLargestWhole);
        whole = randomIntInRange(lo, hi, false);
    } else {
        whole = randomIntInRange(min, std::min(max, kLargestWhole), false);
    }

    if (whole == 0) {
        out = simplifiedQuotient(n, d);
        return out;
    }
    const int64_t numerator = int64_t(whole) * d + (whole > 0 ? n : -n);
    if (!fitsInt(numerator)) {
        setFailed(out);
        return out;
    }
    out = MExpression(MNumber(int(numerator), d, 1, 0));
    return out;
}

MExpression& randomFractionExpression(MExpression& out, int min, int max, bool nonZero, int avoid,
                                      int denominator)
{
    if (percentChance(kFractionIntegerPercent))
        return randomIntegerExpression(out, min, max, nonZero, avoid);

    const bool callerDenominator = denominator >= kSmallestDenominator;
    int d = denominator;
    for (int attempt = 0; attempt < kMaxRedraws; ++attempt) {
        if (d < kSmallestDenominator)
            d = chooseDenominator(min, max);
        if (!fitsInt(int64_t(d) * 4 + 1)) {
            setFailed(out);
            return out;
        }
        int n = 0;
        bool found = false;
        for (int numeratorTry = 0; numeratorTry < kMaxRedraws && !found; ++numeratorTry) {
            n = min < 0 ? randomIntInRange(-2 * d, 2 * d, nonZero) : randomIntInRange(1, 2 * d, false);
            // A drawn denominator is brought to lowest terms by simplifying.
            found = !callerDenominator || n == 0 || gcd(n, d) == 1;
        }
        if (!found)
            break;
        if (avoid != 0 && n % d == 0 && n / d == avoid)
            continue;
        out = simplifiedQuotient(n, d);
        return out;
    }
    setFailed(out);
    return out;
}

MExpression letterExpression(char letter)
{
    const char text[2] = {letter, '\0'};
    return MExpression(text);
}

// The pool when it holds whole entries of entrySize letters, else the
// fallback.
const char* poolOrDefault(const char* pool, size_t entrySize, const char* fallback)
{
    if (pool == nullptr)
        return fallback;
    const size_t length = std::strlen(pool);
    return length == 0 || length % entrySize != 0 ? fallback : pool;
}

// The first letter of one entry: one draw when there are several entries.
const char* randomEntry(const char* pool, size_t entrySize)
{
    const size_t entries = std::strlen(pool) / entrySize;
    const size_t index = entries > 1 ? size_t(threadRand()) % entries : 0;
    return pool + index * entrySize;
}

// A multiple of a primitive triple that fits below max(maxValue, 5).
bool scaledPythagoreanSides(MExpression& leg1, MExpression& leg2, MExpression& hypotenuse, int maxValue)
{
    const int m = std::max(maxValue, kTripleMinimum);
    int k = 1;
    if (percentChance(kScaleTriplePercent) && m / kTripleMinimum > 1)
        k = randomIntInRange(1, m / kTripleMinimum, false);

    const int limit = m / k;
    int a = 0;
    int b = 0;
    int c = 0;
    randomPythagoreanTriple(&a, &b, &c, limit);
    if (c == 0)
        return false;
    const int q = limit / c;
    if (q > 1)
        k *= randomIntInRange(1, q, false);

    leg1 = MExpression(a * k);
    leg2 = MExpression(b * k);
    hypotenuse = MExpression(c * k);
    return true;
}

bool squareRootSides(MExpression& leg1, MExpression& leg2, MExpression& hypotenuse, int maxValue)
{
    const int s = std::max(int(std::ceil(std::sqrt(double(std::max(maxValue, 0))))), 2);
    const int share = threadRand() % 100 + 1;

    if (share <= kWholeHypotenuseShare) {
        int leg = 1;
        int h = 2;
        if (maxValue >= 3) {
            const int t = randomIntInRange(0, maxValue - 2, false);
            h = t + 2;
            leg = randomIntInRange(1, t + 1, false);
        }
        leg1 = MExpression(leg);
        hypotenuse = MExpression(h);
        leg2 = MExpression::sqrt(MExpression(h * h - leg * leg));
    } else if (share <= kWholeLegsShare) {
        const int a = randomIntInRange(1, s, false);
        const int b = randomIntInRange(1, s, false);
        leg1 = MExpression(a);
        leg2 = MExpression(b);
        hypotenuse = MExpression::sqrt(MExpression(a * a + b * b));
    } else {
        int a = 1;
        int squared = 0;
        bool found = false;
        for (int attempt = 0; attempt < kMaxRedraws && !found; ++attempt) {
            a = randomIntInRange(1, s - 1, false);
            squared = a * a + 1;
            found = squared <= maxValue;
        }
        if (!found)
            return false;
        if (squared < maxValue)
            squared = randomIntInRange(squared, maxValue, false);
        leg1 = MExpression(a);
        hypotenuse = MExpression::sqrt(MExpression(squared));
        leg2 = MExpression::sqrt(MExpression(squared - a * a));
    }

    leg1.simplify(kSimplifyCommand);
    leg2.simplify(kSimplifyCommand);
    hypotenuse.simplify(kSimplifyCommand);
    if (percentChance(kLegSwapPercent))
        swapExpressions(leg1, leg2);
    return true;
}

} // namespace

MExpression& randomNumberExpression(MExpression& out, int min, int max, int type, bool nonZero, int avoid,
                                    int denominator, int places)
{
    switch (type) {
    case RandomDecimal:
        return randomDecimalExpression(out, min, max, nonZero, avoid, places);
    case RandomMixedOrFraction:
        return percentChance(kMixedOfTypeTwoPercent)
                   ? randomMixedNumberExpression(out, min, max, nonZero, avoid, denominator)
                   : randomFractionExpression(out, min, max, nonZero, avoid, denominator);
    case RandomInteger:
        return randomIntegerExpression(out, min, max, nonZero, avoid);
    case RandomMixedNumber:
        return randomMixedNumberExpression(out, min, max, nonZero, avoid, denominator);
    case RandomFraction:
        return randomFractionExpression(out, min, max, nonZero, avoid, denominator);
    default:
        out = MExpression(kRandomNumberTypeError);
        return out;
    }
}

MExpression& randomNumberExpressionInto(MExpression& out, int min, int max, int type, bool nonZero, int avoid,
                                        int denominator, int places)
{
    return randomNumberExpression(out, min, max, type, nonZero, avoid, denominator, places);
}

void randomVariablePair(MExpression& a, MExpression& b, const char* pool)
{
    constexpr size_t kPairSize = 2;
    pool = poolOrDefault(pool, kPairSize, kDefaultVariablePairs);
    // Unlike the longer entries, a pair is drawn even from a one-pair pool.
    const size_t pairs = std::strlen(pool) / kPairSize;
    const char* entry = pool + (size_t(threadRand()) % pairs) * kPairSize;
    a = letterExpression(entry[0]);
    b = letterExpression(entry[1]);
}

void randomVariableTriple(MExpression& a, MExpression& b, MExpression& c, const char* pool)
{
    constexpr size_t kTripleSize = 3;
    const char* entry = randomEntry(poolOrDefault(pool, kTripleSize, kDefaultVariableTriples), kTripleSize);
    a = letterExpression(entry[0]);
    b = letterExpression(entry[1]);
    c = letterExpression(entry[2]);
}

void randomVariableQuad(MExpression& a, MExpression& b, MExpression& c, MExpression& d, const char* pool)
{
    constexpr size_t kQuadSize = 4;
    const char* entry = randomEntry(poolOrDefault(pool, kQuadSize, kDefaultVariableQuads), kQuadSize);
    a = letterExpression(entry[0]);
    b = letterExpression(entry[1]);
    c = letterExpression(entry[2]);
    d = letterExpression(entry[3]);
}

bool randomRightTriangleSides(MExpression& leg1, MExpression& leg2, MExpression& hypotenuse, int maxValue,
                              int percentTriple)
{
    const bool built = percentChance(percentTriple) ? scaledPythagoreanSides(leg1, leg2, hypotenuse, maxValue)
                                                    : squareRootSides(leg1, leg2, hypotenuse, maxValue);
    if (!built) {
        setFailed(leg1);
        setFailed(leg2);
        setFailed(hypotenuse);
    }
    return built;
}
