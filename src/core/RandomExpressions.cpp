#include "core/RandomExpressions.h"

#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "math/display/MMathList.h"
#include "math/display/MMatrix.h"
#include "math/values/MMathObject.h"
#include "platform/ThreadRandom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numeric>
#include <vector>

namespace {

// Every redraw loop gives up after this many tries and reports failure. A
// satisfiable request needs a handful of tries; an unsatisfiable one draws
// nothing (its range is a single value) or is stopped here.
constexpr int kMaxRedraws = 1000;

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

// Matrix entries: numbers kept as fractions, coefficient fractions split.
constexpr int kKeepFractionsCommand = 603;
// A number entry (otherwise a variable term) with this chance.
constexpr int kNumberEntryPercent = 25;
// A number joined to a variable has the variable first with this chance.
constexpr int kVariableFirstPercent = 70;
// The rounds of a variable term: a number factor, a variable factor, and
// (with the caller's chance) a summand that is a number or a variable.
constexpr int kNumberFactorPercent = 50;
constexpr int kVariableFactorPercent = 20;
constexpr int kNumberSummandPercent = 50;
constexpr int kNumberSummandAfterPercent = 70;
constexpr int kVariableSummandBeforePercent = 62;
// A variable term equal to a bare argument is kept with this chance,
// otherwise grown further.
constexpr int kKeepPlainVariablePercent = 16;

// Wrong-answer matrices: the spread and chance of the nearby numbers, one
// exchange for every kEntriesPerSwap entries, and the chance of dropping
// both a row and a column (else one of them, half and half).
constexpr int kPerturbSpread = 10;
constexpr int kPerturbChance = 40;
constexpr int kEntriesPerSwap = 3;
constexpr int kDropBothPercent = 30;
constexpr int kDropRowPercent = 50;

// Listings: two keep their order when the draw (r % 100) falls below this;
// three come in one of six orders.
constexpr int kKeepOrderPercent = 50;
constexpr int kOrdersOfThree = 6;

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

MExpression simplifiedIntQuotient(int numerator, int denominator)
{
    MExpression quotient = MExpression(numerator) / MExpression(denominator);
    quotient.simplify(MExpression::CommandSimplify);
    return quotient;
}

// Decimals never draw 0, so the non-zero request changes nothing here.
MExpression& randomDecimalExpression(MExpression& out, int min, int max, int avoid, int places)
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
        // Zero is never drawn from a range, whatever nonZero says; a
        // one-value range takes its value, even 0, without a draw.
        const int value = lo < hi ? randomIntInRange(int(lo), int(hi), true) : int(lo);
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
        // nonZero rules out drawing 0; a one-value range takes its value,
        // even 0, without a draw.
        const int value = min < max ? randomIntInRange(min, max, nonZero) : min;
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
        out = simplifiedIntQuotient(n, d);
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
        out = simplifiedIntQuotient(n, d);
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

    leg1.simplify(MExpression::CommandSimplify);
    leg2.simplify(MExpression::CommandSimplify);
    hypotenuse.simplify(MExpression::CommandSimplify);
    if (percentChance(kLegSwapPercent))
        swapExpressions(leg1, leg2);
    return true;
}

// A number entry of a random matrix: any value of the type in
// [-bound, bound].
MExpression randomMatrixNumber(int bound, int type)
{
    MExpression number;
    return randomNumberExpression(number, -bound, bound, type, false, 0, 0, 0);
}

void finishMatrixEntry(MExpression& entry)
{
    entry.simplify(kKeepFractionsCommand);
    entry.splitCoefficientFractions(false);
}

// One of the variables, by a draw when there are several.
const MExpression& pickVariable(const std::vector<const MExpression*>& variables)
{
    const size_t index = variables.size() > 1 ? size_t(threadRand()) % variables.size() : 0;
    return *variables[index];
}

// One entry of randomExpressionMatrix, before it is simplified; false when
// a number could not be drawn or a term kept equalling a bare argument.
bool randomMatrixEntry(MExpression& entry, const std::vector<const MExpression*>& variables,
                       const std::array<const MExpression*, 3>& arguments, int bound, int type,
                       int percentCombine)
{
    const bool hasVariables = !variables.empty();
    if (percentChance(kNumberEntryPercent) || !hasVariables) {
        entry = randomMatrixNumber(bound, type);
        if (!entry.isValid())
            return false;
        if (percentChance(percentCombine) && hasVariables) {
            const bool variableFirst = percentChance(kVariableFirstPercent);
            const MExpression& variable = pickVariable(variables);
            entry = variableFirst ? variable + entry : entry + variable;
        }
        return true;
    }

    const bool keepPlain = percentChance(kKeepPlainVariablePercent);
    entry = pickVariable(variables);
    const auto equalsArgument = [&entry, &arguments] {
        return std::any_of(arguments.begin(), arguments.end(),
                           [&entry](const MExpression* argument) { return entry == *argument; });
    };
    for (int round = 0; round < kMaxMatrixEntryRounds; ++round) {
        if (percentChance(kNumberFactorPercent)) {
            const MExpression factor = randomMatrixNumber(bound, type);
            if (!factor.isValid())
                return false;
            entry *= factor;
        }
        if (percentChance(kVariableFactorPercent))
            entry *= pickVariable(variables);
        if (percentChance(percentCombine)) {
            if (percentChance(kNumberSummandPercent)) {
                const bool numberAfter = percentChance(kNumberSummandAfterPercent);
                const MExpression summand = randomMatrixNumber(bound, type);
                if (!summand.isValid())
                    return false;
                entry = numberAfter ? entry + summand : summand + entry;
            } else {
                const bool variableBefore = percentChance(kVariableSummandBeforePercent);
                const MExpression& variable = pickVariable(variables);
                entry = variableBefore ? variable + entry : entry + variable;
            }
        }
        if (keepPlain || !equalsArgument())
            return true;
    }
    return false;
}

MMathObject listingText(const char* text)
{
    return MMathObject(text);
}

} // namespace

MExpression& randomNumberExpression(MExpression& out, int min, int max, int type, bool nonZero, int avoid,
                                    int denominator, int places)
{
    switch (type) {
    case RandomDecimal:
        return randomDecimalExpression(out, min, max, avoid, places);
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

bool randomIntegerMatrix(MMatrix& out, int rows, int cols, int bound, int type)
{
    out.setSize(rows, cols);
    if (!out.isNonEmpty())
        return false;
    bool complete = true;
    for (int row = 1; row <= out.rowCount(); ++row) {
        for (int column = 1; column <= out.columnCount(); ++column) {
            MExpression entry = randomMatrixNumber(bound, type);
            if (entry.isValid())
                finishMatrixEntry(entry);
            else
                complete = false;
            *out.entry(row, column) = std::move(entry);
        }
    }
    return complete;
}

bool randomExpressionMatrix(MMatrix& out, int rows, int cols, const MExpression& first, const MExpression& second,
                            const MExpression& third, int bound, int type, int percentCombine)
{
    const std::array<const MExpression*, 3> arguments{&first, &second, &third};
    const MExpression one(1);
    std::vector<const MExpression*> variables;
    for (const MExpression* argument : arguments) {
        if (*argument != one)
            variables.push_back(argument);
    }

    // Built aside: an argument may be an entry of out.
    MMatrix matrix;
    matrix.setSize(rows, cols);
    if (!matrix.isNonEmpty()) {
        out = std::move(matrix);
        return false;
    }
    bool complete = true;
    for (int row = 1; row <= matrix.rowCount(); ++row) {
        for (int column = 1; column <= matrix.columnCount(); ++column) {
            MExpression entry;
            if (randomMatrixEntry(entry, variables, arguments, bound, type, percentCombine)) {
                finishMatrixEntry(entry);
            } else {
                setFailed(entry);
                complete = false;
            }
            *matrix.entry(row, column) = std::move(entry);
        }
    }
    out = std::move(matrix);
    return complete;
}

void perturbMatrix(MMatrix& out, const MMatrix& source, bool rewriteEntries, bool swapEntries, bool transpose,
                   bool dropRowOrColumn)
{
    MMatrix result(source);
    if (rewriteEntries)
        result = result.withEntriesTransformed(kPerturbSpread, kPerturbChance, false);

    const int rows = result.rowCount();
    const int columns = result.columnCount();
    if (swapEntries && result.isNonEmpty() && (rows > 1 || columns > 1)) {
        const int swaps = std::max(rows * columns / kEntriesPerSwap, 1);
        // Drawing the same cell twice is not counted; with two cells or more
        // a distinct pair comes quickly, the bound only guards the loop.
        int made = 0;
        for (int attempt = 0; made < swaps && attempt < kMaxRedraws * swaps; ++attempt) {
            const int row1 = randomIntInRange(1, rows, false);
            const int column1 = randomIntInRange(1, columns, false);
            const int row2 = randomIntInRange(1, rows, false);
            const int column2 = randomIntInRange(1, columns, false);
            if (row1 == row2 && column1 == column2)
                continue;
            swapExpressions(*result.entry(row1, column1), *result.entry(row2, column2));
            ++made;
        }
    }

    if (transpose)
        result = result.transpose();

    if (dropRowOrColumn) {
        bool dropRow = true;
        bool dropColumn = true;
        if (percentChanceNot(kDropBothPercent)) {
            dropRow = percentChance(kDropRowPercent);
            dropColumn = !dropRow;
        }
        if (dropRow && result.rowCount() > 1)
            result = result.withoutRow(randomIntInRange(1, result.rowCount(), false));
        if (dropColumn && result.columnCount() > 1)
            result = result.withoutColumn(randomIntInRange(1, result.columnCount(), false));
    }
    out = std::move(result);
}

void listTwoInRandomOrder(MMathList& out, const MMathList& a, const MMathList& b, int layout, bool shuffle)
{
    const bool secondFirst = percentChanceNot(kKeepOrderPercent) && shuffle;
    const char* separator = layout == 1 ? kListingLineBreak : kListingSeparator;
    MMathList listing(secondFirst ? b : a);
    listing.append(listingText(separator));
    listing.appendCopies(secondFirst ? a : b);
    out = std::move(listing);
}

void listThreeInRandomOrder(MMathList& out, const MMathList& a, const MMathList& b, const MMathList& c,
                            int layout, bool shuffle)
{
    static constexpr std::array<std::array<int, 3>, kOrdersOfThree> kOrders{
        {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
    const int drawn = threadRand() % kOrdersOfThree;
    const std::array<int, 3>& order = kOrders[size_t(shuffle ? drawn : 0)];
    const std::array<const MMathList*, 3> lists{&a, &b, &c};

    const char* firstSeparator = layout == 1 ? kListingLineBreak : kListingSeparator;
    const char* secondSeparator = layout == 1 || layout == 2 ? kListingLineBreak : kListingSeparator;
    MMathList listing(*lists[size_t(order[0])]);
    listing.append(listingText(firstSeparator));
    listing.appendCopies(*lists[size_t(order[1])]);
    listing.append(listingText(secondSeparator));
    listing.appendCopies(*lists[size_t(order[2])]);
    out = std::move(listing);
}

void listItemsInRows(MMathList& out, const MMathList* items, int count, int perRow, bool shuffle)
{
    MMathList listing;
    if (items != nullptr && count > 0) {
        std::vector<int> order(static_cast<size_t>(count));
        std::iota(order.begin(), order.end(), 0);
        if (shuffle)
            shuffleInts(order.data(), count);
        for (int listed = 1; listed <= count; ++listed) {
            listing.appendCopies(items[order[size_t(listed - 1)]]);
            if (listed < count) {
                const bool rowEnds = perRow > 0 && listed % perRow == 0;
                listing.append(listingText(rowEnds ? kListingLineBreak : kListingSeparator));
            }
        }
        if (perRow > 0 && count > perRow)
            listing.wrapToWidth(kListingWrapWidth);
    }
    out = std::move(listing);
}

MMathList joinMathLists(const MMathList* items, int count, int perRow, bool shuffle)
{
    MMathList out;
    listItemsInRows(out, items, count, perRow, shuffle);
    return out;
}
