/*
 * Turns raw random values into the choices callers need: integers, decimals, divisors, primes,
 * weighted options, letters, units, angles and triangle data. The bulk of it draws from the
 * calling thread's generator, while weightedRandomIndex, the two favouring functions and
 * shuffleInts use two process-wide engines, each behind its own mutex and created on first use.
 * The fixed-argument pick functions are thin fronts over three list-based helpers, pickByPercent,
 * pickWeighted and randomEnabledOf. Several functions skip the draw when only one outcome is
 * possible, and some redraw until a value is acceptable. The number and order of draws are
 * therefore part of the behaviour: adding or dropping one shifts what later calls on that thread
 * return.
 */
#include "core/RandomHelpers.h"

#include "core/TextUtilities.h"
#include "model/MPreferences.h"
#include "platform/ThreadRandom.h"

#include <QTime>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// --- Drawing from the thread generator ----------------------------------------

// How many distinct values one draw yields.
constexpr uint64_t kValuesPerDraw = uint64_t(kThreadRandMax) + 1;

// A value in [0, n) for n >= 1. One draw (r % n) while n fits the generator;
// a wider range joins two draws into 62 bits, high part first, so that every
// value of it can come up.
uint64_t drawBelow(uint64_t n)
{
    if (n <= kValuesPerDraw)
        return uint64_t(threadRand()) % n;
    // Two separate statements fix which draw becomes the high part. Inside one expression the
    // order of the two calls would be unspecified, and the same seed could give different values.
    const uint64_t high = uint64_t(threadRand());
    const uint64_t low = uint64_t(threadRand());
    return ((high << 31) | low) % n;
}

// Takes exactly one draw and gives 0 to 99, so a test "< p" succeeds for p of the 100 values.
int drawPercent()
{
    return threadRand() % 100;
}

// --- The shared engines ----------------------------------------------------------

// Both engines are created on first use under their mutex; only the test seam
// recreates them. Everything here is constant-initialised, so it is ready
// before any static constructor could draw.
constinit std::mutex s_weightedMutex;
// Empty until the first weighted pick, so that the seed can come from the thread that makes it.
constinit std::optional<std::mt19937> s_weightedEngine;
constinit std::mutex s_shuffleMutex;
constinit std::optional<std::mt19937> s_shuffleEngine;

// The calling thread's first non-zero value.
uint32_t drawWeightedEngineSeed()
{
    // Because 0 is redrawn, creating the engine normally costs the calling thread one value but
    // can cost more.
    int seed = threadRand();
    while (seed == 0)
        seed = threadRand();
    return uint32_t(seed);
}

// Combines the milliseconds since midnight with the low 32 bits of an address. An invalid clock
// reading counts as 0, which leaves the address alone to vary the seed.
uint32_t shuffleEngineSeed(const void* localAddress)
{
    const QTime now = QTime::currentTime();
    const uint32_t timeOfDay = now.isValid() ? uint32_t(now.msecsSinceStartOfDay()) : 0;
    return timeOfDay ^ uint32_t(reinterpret_cast<uintptr_t>(localAddress));
}

// A value in [0, total) from the weighted-index engine, rejecting the top of
// its range that would favour low values. The caller holds the mutex.
uint64_t drawWeightedEngine(std::mt19937& engine, uint64_t total)
{
    constexpr uint64_t kMax32 = 0xFFFFFFFFu;
    if (total <= kMax32) {
        // The limit is a multiple of total, so the incomplete last block above it is drawn again.
        // With total 10 it is 4294967290, and the values 4294967291 to 4294967295 are rejected. A
        // total of 0 would divide by zero here, hence the callers' checks.
        const uint64_t limit = kMax32 - kMax32 % total;
        uint64_t x = engine();
        while (x > limit)
            x = engine();
        return x % total;
    }
    // Totals beyond 32 bits only arise from very large weights or ranges.
    constexpr uint64_t kMax64 = std::numeric_limits<uint64_t>::max();
    const uint64_t limit = kMax64 - kMax64 % total;
    uint64_t x;
    // Each try takes two engine values, high part first, so a rejected try moves the engine on by
    // two.
    do {
        const uint64_t high = engine();
        const uint64_t low = engine();
        x = (high << 32) | low;
    } while (x > limit);
    return x % total;
}

// Draws u in [0, total) and maps it to an index with `indexFor`, all under
// the weighted-index lock. total must be positive.
template<typename IndexFor>
int pickWeightedIndex(uint64_t total, IndexFor indexFor)
{
    // The lock covers creation, the draw and indexFor alike. The mutex is not recursive, so
    // indexFor must not start another weighted pick. The first pick in the process also consumes
    // values of the calling thread's generator for the seed; later ones leave that generator
    // alone.
    std::lock_guard lock(s_weightedMutex);
    if (!s_weightedEngine)
        s_weightedEngine.emplace(drawWeightedEngineSeed());
    return indexFor(drawWeightedEngine(*s_weightedEngine, total));
}

// 0 + 1 + ... + m, without overflow for any m below 2^32.
uint64_t triangularNumber(uint64_t m)
{
    // Halves whichever factor is even before multiplying, so the division is exact and the product
    // stays within 64 bits. For m = 5 this is 5 * 3 = 15, for m = 4 it is 2 * 5 = 10.
    return m % 2 == 0 ? (m / 2) * (m + 1) : m * ((m + 1) / 2);
}

// The first index in [0, n) whose cumulative weight exceeds u; the cumulative
// weights must rise with the index and the last must exceed u.
template<typename Cumulative>
uint64_t firstIndexAbove(uint64_t n, uint64_t u, Cumulative cumulative)
{
    // Binary search in which the answer stays within [low, high]: a middle whose sum exceeds u may
    // itself be the answer and is kept, any other is passed over. At most 32 steps are needed even
    // for a range over all ints. n must be at least 1, or n - 1 wraps.
    uint64_t low = 0;
    uint64_t high = n - 1;
    while (low < high) {
        const uint64_t middle = low + (high - low) / 2;
        if (cumulative(middle) > u)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

enum class Favour { Low, High };

// Weights n, n-1, ..., 1 (or 1, 2, ..., n) over [start, end] without building
// them: the running sums have closed forms, which keeps even the widest range
// cheap.
int randomIntFavoring(int start, int end, Favour favour)
{
    // An inverted range gives 0 and a single value gives itself, both without touching the engine.
    if (end < start)
        return 0;
    if (start == end)
        return start;
    // Widened before subtracting, because the span of two ints can exceed the int range.
    const uint64_t n = uint64_t(int64_t(end) - start + 1);
    const uint64_t total = triangularNumber(n);
    // For 1 to 3 the total is 6. Favouring low, the running sums are 3, 5, 6, so u = 4 gives index
    // 1 and the value 2. Favouring high, they are 1, 3, 6, and the same u gives index 2 and the
    // value 3. The low sums are found from the far end, as the total less the weights still to
    // come.
    const int64_t offset = pickWeightedIndex(total, [&](uint64_t u) {
        return int64_t(firstIndexAbove(n, u, [&](uint64_t i) {
            return favour == Favour::High ? triangularNumber(i + 1)
                                          : total - triangularNumber(n - 1 - i);
        }));
    });
    // An index beyond the int range comes back from pickWeightedIndex reduced modulo 2^32. The
    // cast here reduces the sum in the same way, so the result still lies in [start, end].
    return int(start + offset);
}

// --- Shared shapes of the pick functions -----------------------------------------

int pickByPercent(std::initializer_list<int> chances)
{
    // Shifting the draw to 1..100 keeps an option of chance 0 from being chosen at the start.
    // Chances {20, 30} give index 0 for 1 to 20, index 1 for 21 to 50, and index 2, the unlisted
    // remainder, for 51 to 100. Once the chances reach 100 that last index cannot come up.
    const int d = drawPercent() + 1;
    int64_t threshold = 0;
    int index = 0;
    for (const int chance : chances) {
        threshold += chance;
        if (d <= threshold)
            return index;
        ++index;
    }
    return index;
}

// Both lists must have the same length, since the value pointer moves in step with the weights. A
// negative weight or a total of 0 gives kPickWeightedInvalid before anything is drawn.
int pickWeighted(std::initializer_list<int> weights, std::initializer_list<int> values)
{
    int64_t total = 0;
    for (const int weight : weights) {
        if (weight < 0)
            return kPickWeightedInvalid;
        total += weight;
    }
    if (total <= 0)
        return kPickWeightedInvalid;
    // u runs from 1 to total, so an option of weight 0 adds no value of u and is passed over:
    // weights {2, 0, 3} give the first option for 1 and 2, the third for 3 to 5. A total of 1
    // leaves one possible option and takes no draw.
    const uint64_t u = total == 1 ? 1 : drawBelow(uint64_t(total)) + 1;
    uint64_t runningSum = 0;
    const int* value = values.begin();
    for (const int weight : weights) {
        runningSum += uint64_t(weight);
        if (u <= runningSum)
            return *value;
        ++value;
    }
    // Not reached: the last running sum equals the total, and u is never above it.
    return *(values.end() - 1);
}

// Gives the index of a random non-zero flag, each equally likely. The draw is taken over all
// positions and repeated on a disabled one, so the number of draws varies, and adding a flag that
// is 0 still changes which index a given draw selects. With no flag set the result is 0 without a
// draw, the same as when option 0 is chosen.
int randomEnabledOf(std::initializer_list<int> flags)
{
    if (std::all_of(flags.begin(), flags.end(), [](int flag) { return flag == 0; }))
        return 0;
    const int count = int(flags.size());
    for (;;) {
        const int index = threadRand() % count;
        if (flags.begin()[index] != 0)
            return index;
    }
}

// --- Tables ------------------------------------------------------------------------

constexpr std::array kPrimes = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29,  31,  37,  41,  43, 47,
                                53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109};
// The size is pinned because randomPrimeBelow reduces its draw by the number of candidates; a
// longer table would change its results for large n.
static_assert(kPrimes.size() == 29);
// randomPrimeBelow picks among at least the first two primes.
constexpr int kFirstPrimeCandidateLimit = 2;

constexpr std::array kSpecialAngles = {0.0,   30.0,  45.0,  60.0,  90.0,  120.0, 135.0, 150.0,
                                       180.0, 210.0, 225.0, 240.0, 270.0, 300.0, 315.0, 330.0};
// The first nine special angles reach 180 degrees.
constexpr int kFirstNineAngles = 9;

// Side i joins vertices i and i + 1 (cyclically) and carries the lower-case letter of the vertex
// opposite. In ABC with "cab", side c joins A and B, a joins B and C, b joins C and A. Both
// strings must be rotated together to keep this.
struct TriangleNaming
{
    const char* vertices;
    const char* sides;
};
constexpr std::array<TriangleNaming, 6> kTriangleNamings = {{{"ABC", "cab"},
                                                             {"XYZ", "zxy"},
                                                             {"RST", "trs"},
                                                             {"DEF", "fde"},
                                                             {"PQR", "rpq"},
                                                             {"HPK", "khp"}}};
constexpr int kTripleLength = 3;

// Metric first, then imperial.
constexpr std::array<const char*, 7> kLengthUnits = {"cm", "m", "km", "in", "ft", "yd", "mi"};
// The two counts must match the order and size of kLengthUnits: randomLengthUnit uses the metric
// count both as the range of a metric draw and as the offset of the first imperial unit.
constexpr int kMetricUnitCount = 3;
constexpr int kImperialUnitCount = 4;

// Each entry is short leg, long leg, hypotenuse. The rows are ordered by short leg and not by
// hypotenuse ({15, 112, 113} comes before {16, 63, 65}), so a limit on the hypotenuse has to be
// tested entry by entry.
constexpr std::array<PythagoreanTriple, 48> kPythagoreanTriples = {{
    {3, 4, 5},      {5, 12, 13},    {7, 24, 25},    {8, 15, 17},    {9, 40, 41},
    {11, 60, 61},   {12, 35, 37},   {13, 84, 85},   {15, 112, 113}, {16, 63, 65},
    {17, 144, 145}, {19, 180, 181}, {20, 21, 29},   {20, 99, 101},  {21, 220, 221},
    {23, 264, 265}, {24, 143, 145}, {25, 312, 313}, {27, 364, 365}, {28, 45, 53},
    {28, 195, 197}, {29, 420, 421}, {31, 480, 481}, {32, 255, 257}, {33, 56, 65},
    {33, 544, 545}, {35, 612, 613}, {36, 77, 85},   {36, 323, 325}, {37, 684, 685},
    {39, 80, 89},   {39, 760, 761}, {40, 399, 401}, {41, 840, 841}, {43, 924, 925},
    {44, 117, 125}, {44, 483, 485}, {48, 55, 73},   {48, 575, 577}, {51, 140, 149},
    {52, 165, 173}, {52, 675, 677}, {56, 783, 785}, {57, 176, 185}, {60, 91, 109},
    {60, 221, 229}, {60, 899, 901}, {65, 72, 97},
}};

// Repeated letters act as weights: x comes up for 4 of the 14 positions, n for 3, and the others
// for 1 each.
constexpr const char* kDefaultLetterPool = "xxxxnnnabmkvrp";

constexpr int kAlphabetLength = 26;
constexpr int kLongestLetterRun = kAlphabetLength - 1;
constexpr int kReversedRunPercent = 30;

constexpr int kRotateLeftLastPercent = 32;
constexpr int kRotateRightPercent = 50;
constexpr int kHalfChancePercent = 50;

// Keeps |bound| x 10^places within the integers a double holds exactly.
constexpr int64_t kExactDoubleIntegerLimit = int64_t(1) << 53;

// Gives the largest number of places, up to the one asked for, at which the bound of larger
// magnitude stays within the exact limit once scaled. A bound of 100 allows 13 places, the full
// int range 6. The bounds are widened first because the absolute value of the smallest int does
// not fit an int.
int fittingDecimalPlaces(int min, int max, int places)
{
    const int64_t largestBound = std::max(std::abs(int64_t(min)), std::abs(int64_t(max)));
    int fitting = 0;
    int64_t scaled = largestBound;
    while (fitting < places && scaled <= kExactDoubleIntegerLimit / 10) {
        scaled *= 10;
        ++fitting;
    }
    return fitting;
}

} // namespace

// --- Ranges and chances --------------------------------------------------------

int randomIntInRange(int min, int max, bool nonZero)
{
    // An empty or one-value range gives min without a draw, even when min is 0 and nonZero is set.
    if (min >= max)
        return min;
    // The range holds at least two values, so a non-zero one always exists.
    const uint64_t n = uint64_t(int64_t(max) - min + 1);
    for (;;) {
        const int value = int(min + int64_t(drawBelow(n)));
        if (!(nonZero && value == 0))
            return value;
    }
}

// Always draws, also for 0 or less (false each time) and for 100 or more (true each time).
bool percentChance(int percent)
{
    return drawPercent() < percent;
}

// True for 100 - percent of the 100 possible draws: with percent 30, the draws 30 to 99 succeed.
// It makes its own draw, so it is not the opposite of an earlier percentChance call.
bool percentChanceNot(int percent)
{
    return percent < drawPercent() + 1;
}

int randomOfThree(int p0, int p1)
{
    return pickByPercent({p0, p1});
}

int randomOfFour(int p0, int p1, int p2)
{
    return pickByPercent({p0, p1, p2});
}

int randomOfFive(int p0, int p1, int p2, int p3)
{
    return pickByPercent({p0, p1, p2, p3});
}

int randomOfSix(int p0, int p1, int p2, int p3, int p4)
{
    return pickByPercent({p0, p1, p2, p3, p4});
}

int randomIntTriangular(int min, int max, bool nonZero)
{
    // These are the cases with nothing valid to return. Any other range asked for a non-zero value
    // contains one, which lets the redraw below end.
    if (max < min || (min == 0 && max == 0 && nonZero))
        return 0;
    const uint64_t n = uint64_t(int64_t(max) - min + 1);
    const uint64_t h = n / 2;
    for (;;) {
        // Two dice: a in [0, h], b from 1 up, so that a + b - 1 spans [0, n-1].
        uint64_t a;
        uint64_t b;
        // For 1 to 5, n is 5 and h is 2: a is 0 to 2 and b is 1 to 3, so the middle value 3 arises
        // from three of the nine pairs and the ends 1 and 5 from one each. An even n gives b one
        // value fewer than a, so that the sum still ends at n - 1. A die with a single face is not
        // drawn.
        if (n % 2 == 0) {
            a = drawBelow(h + 1);
            b = h < 2 ? 1 : drawBelow(h) + 1;
        } else {
            a = h < 1 ? 0 : drawBelow(h + 1);
            b = h + 1 < 2 ? 1 : drawBelow(h + 1) + 1;
        }
        const int value = int(min + int64_t(a + b - 1));
        if (!(nonZero && value == 0))
            return value;
    }
}

int randomIntFavoringLow(int start, int end)
{
    return randomIntFavoring(start, end, Favour::Low);
}

int randomIntFavoringHigh(int start, int end)
{
    return randomIntFavoring(start, end, Favour::High);
}

double randomDecimal(int min, int max, bool nonZero, int percent, int maxPlaces)
{
    int64_t scale = 1;
    // The percentage is tested first, so this draw is made even when maxPlaces is 0 or less. The
    // number of places costs a second draw only when maxPlaces is at least 2.
    if (drawPercent() < percent && maxPlaces > 0) {
        const int places = maxPlaces < 2 ? 1 : threadRand() % maxPlaces + 1;
        // More places than a double can carry exactly at these bounds would
        // only add noise: keep as many as fit.
        for (int i = fittingDecimalPlaces(min, max, places); i > 0; --i)
            scale *= 10;
    }
    // Works in whole steps of 1 / scale, so both ends can come up. From 0 to 1 with two places,
    // scale is 100 and one of 101 integers is drawn; 37 becomes 0.37.
    const int64_t lo = min * scale;
    const int64_t hi = max * scale;
    int64_t value = lo;
    // When lo is not below hi, min is returned without a draw and nonZero has no effect. Otherwise
    // there are at least two values, so a non-zero one exists and the redraw ends.
    if (lo < hi) {
        const uint64_t k = uint64_t(hi - lo) + 1;
        do {
            value = lo + int64_t(drawBelow(k));
        } while (nonZero && value == 0);
    }
    return double(value) / double(scale);
}

int randomDivisor(int n, bool includeOne)
{
    if (n < 2)
        return 1;
    // Divisors pair up around the square root: d below it, n / d above.
    std::vector<int> candidates;
    std::vector<int> upperDivisors;
    // The product is formed in 64 bits, since d * d can pass the int range when n is close to its
    // top.
    for (int d = 2; int64_t(d) * d <= n; ++d) {
        if (n % d != 0)
            continue;
        candidates.push_back(d);
        // The root of a perfect square pairs with itself and must be listed once, or it would be
        // twice as likely.
        if (d != n / d)
            upperDivisors.push_back(n / d);
    }
    // The upper divisors were found in falling order, so inserting them backwards keeps the list
    // rising. For 12 it becomes 2, 3, 4, 6, then 12, then 1 if wanted. This order decides which
    // divisor a given draw selects.
    candidates.insert(candidates.end(), upperDivisors.rbegin(), upperDivisors.rend());
    candidates.push_back(n);
    if (includeOne)
        candidates.push_back(1);
    const int k = int(candidates.size());
    // A prime n without includeOne leaves only n itself, which is returned without a draw.
    return k >= 2 ? candidates[size_t(threadRand() % k)] : candidates.front();
}

int randomPrimeBelow(int n)
{
    // Up to 3 the answer is 2 without a draw. Above that n itself counts when it is prime: n = 10
    // chooses among 2, 3, 5 and 7, n = 11 also among 11. From 109 on, the whole table takes part.
    if (n <= kPrimes[1])
        return kPrimes[0];
    const int primeCount = int(kPrimes.size());
    int candidates = kFirstPrimeCandidateLimit;
    while (candidates < primeCount && kPrimes[size_t(candidates)] <= n)
        ++candidates;
    return kPrimes[size_t(threadRand() % candidates)];
}

// --- Weighted picks ---------------------------------------------------------------

int pickWeighted2(int w1, int w2, int v1, int v2)
{
    return pickWeighted({w1, w2}, {v1, v2});
}

int pickWeighted3(int w1, int w2, int w3, int v1, int v2, int v3)
{
    return pickWeighted({w1, w2, w3}, {v1, v2, v3});
}

int pickWeighted4(int w1, int w2, int w3, int w4, int v1, int v2, int v3, int v4)
{
    return pickWeighted({w1, w2, w3, w4}, {v1, v2, v3, v4});
}

int pickWeighted5(int w1, int w2, int w3, int w4, int w5,
                  int v1, int v2, int v3, int v4, int v5)
{
    return pickWeighted({w1, w2, w3, w4, w5}, {v1, v2, v3, v4, v5});
}

int pickWeighted6(int w1, int w2, int w3, int w4, int w5, int w6,
                  int v1, int v2, int v3, int v4, int v5, int v6)
{
    return pickWeighted({w1, w2, w3, w4, w5, w6}, {v1, v2, v3, v4, v5, v6});
}

int pickWeighted7(int w1, int w2, int w3, int w4, int w5, int w6, int w7,
                  int v1, int v2, int v3, int v4, int v5, int v6, int v7)
{
    // An eighth option of weight 0 that is never chosen.
    constexpr int kUnusedValue = -89;
    return pickWeighted8(w1, w2, w3, w4, w5, w6, w7, 0, v1, v2, v3, v4, v5, v6, v7, kUnusedValue);
}

int pickWeighted8(int w1, int w2, int w3, int w4, int w5, int w6, int w7, int w8,
                  int v1, int v2, int v3, int v4, int v5, int v6, int v7, int v8)
{
    return pickWeighted({w1, w2, w3, w4, w5, w6, w7, w8}, {v1, v2, v3, v4, v5, v6, v7, v8});
}

// --- Picks among enabled options ----------------------------------------------

int randomEnabledOf3(int f0, int f1, int f2)
{
    return randomEnabledOf({f0, f1, f2});
}

int randomEnabledOf4(int f0, int f1, int f2, int f3)
{
    return randomEnabledOf({f0, f1, f2, f3});
}

int randomEnabledOf5(int f0, int f1, int f2, int f3, int f4)
{
    return randomEnabledOf({f0, f1, f2, f3, f4});
}

int randomEnabledOf6(int f0, int f1, int f2, int f3, int f4, int f5)
{
    return randomEnabledOf({f0, f1, f2, f3, f4, f5});
}

int randomEnabledOf7(int f0, int f1, int f2, int f3, int f4, int f5, int f6)
{
    return randomEnabledOf({f0, f1, f2, f3, f4, f5, f6});
}

int randomEnabledOf9(int f0, int f1, int f2, int f3, int f4, int f5, int f6, int f7, int f8)
{
    return randomEnabledOf({f0, f1, f2, f3, f4, f5, f6, f7, f8});
}

int randomEnabledOf10(int f0, int f1, int f2, int f3, int f4, int f5, int f6, int f7, int f8,
                      int f9)
{
    return randomEnabledOf({f0, f1, f2, f3, f4, f5, f6, f7, f8, f9});
}

int randomEnabledOf11(int f0, int f1, int f2, int f3, int f4, int f5, int f6, int f7, int f8,
                      int f9, int f10)
{
    return randomEnabledOf({f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10});
}

int randomEnabledOf19(int f0, int f1, int f2, int f3, int f4, int f5, int f6, int f7, int f8,
                      int f9, int f10, int f11, int f12, int f13, int f14, int f15, int f16,
                      int f17, int f18)
{
    return randomEnabledOf({f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14,
                            f15, f16, f17, f18});
}

// --- Engine-based ---------------------------------------------------------------

int weightedRandomIndex(const int* weights, int count)
{
    // A negative weight counts as 0: it is never picked and takes nothing
    // from the others. The total is kept in 64 bits so that large weights
    // cannot wrap it.
    uint64_t total = 0;
    for (int i = 0; i < count; ++i)
        total += uint64_t(std::max(weights[i], 0));
    // Covers a count of 0 or less as well as weights that are all 0 or negative; the engine is
    // neither created nor advanced.
    if (total == 0)
        return 0;
    // u starts at 0 here, hence the strict comparison: weights {2, 0, 3} give index 0 for u = 0 or
    // 1 and index 2 for 2 to 4. The weights are read while the engine lock is held.
    return pickWeightedIndex(total, [&](uint64_t u) {
        uint64_t runningSum = 0;
        for (int i = 0; i < count; ++i) {
            runningSum += uint64_t(std::max(weights[i], 0));
            if (runningSum > u)
                return i;
        }
        return count - 1;
    });
}

void shuffleInts(int* values, int count)
{
    // The engine's first seed mixes in this variable's address, which
    // differs between runs.
    int position = 0;
    // Each position receives a random element from those not yet placed, itself included, and the
    // last one needs no draw. A count below 2 therefore changes nothing.
    for (; position < count - 1; ++position) {
        int other;
        {
            // Locked for one draw at a time, so shuffles on different threads may interleave their
            // draws from the shared engine. The swap touches only the caller's array and stays
            // outside.
            std::lock_guard lock(s_shuffleMutex);
            if (!s_shuffleEngine)
                s_shuffleEngine.emplace(shuffleEngineSeed(&position));
            other = position + int((*s_shuffleEngine)() % uint32_t(count - position));
        }
        std::swap(values[position], values[other]);
    }
}

void seedRandomFromTime()
{
    // One reading supplies all four fields, so they belong to the same instant. The two shared
    // engines keep their state.
    const QTime now = QTime::currentTime();
    threadSrand(uint32_t(now.msec() * now.second() + now.minute() * now.hour()));
}

void seedSharedRandomEnginesForTesting(uint32_t weightedSeed, uint32_t shuffleSeed)
{
    {
        // Replaces an engine already in use as well. Once this has run, the first weighted pick no
        // longer takes its seed from the thread generator, so that generator's sequence is not
        // shifted. The two locks are held one after the other, not together.
        std::lock_guard lock(s_weightedMutex);
        s_weightedEngine.emplace(weightedSeed);
    }
    std::lock_guard lock(s_shuffleMutex);
    s_shuffleEngine.emplace(shuffleSeed);
}

// --- Letters, units, angles, figures --------------------------------------------

char randomVariableLetter(const char* pool)
{
    const bool noPool = pool == nullptr || *pool == '\0';
    // With x preferred, x is returned without a draw when the pool is missing or contains it; a
    // pool without x is drawn from as usual. Past this block the pool is non-empty, which the
    // remainder below depends on.
    if (currentPreferences().variablePreference == MPreferences::kVariablePreferX) {
        if (noPool || std::strchr(pool, 'x') != nullptr)
            return 'x';
    } else if (noPool) {
        pool = kDefaultLetterPool;
    }
    return pool[size_t(threadRand()) % std::strlen(pool)];
}

CString randomLetterRun(int count, const CString& text)
{
    if (count < 0 || count > kLongestLetterRun)
        return CString();
    CString upperText = text;
    upperText.makeUpper();

    // A run of count letters can start at 27 - count places: a run of 3 starts at A to X, which is
    // 24. The upper limit on count keeps this at 2 or more.
    const int startCount = kAlphabetLength + 1 - count;
    auto runAt = [count](int start) {
        std::string run;
        for (int i = 0; i < count; ++i)
            run += char('A' + start + i);
        return run;
    };
    // Judge every start before drawing, so that a request no run can meet
    // fails at once instead of drawing forever.
    std::vector<bool> admissible(size_t(startCount), false);
    for (int start = 0; start < startCount; ++start) {
        const std::string run = runAt(start);
        // The letter O is excluded, so no run longer than the 14 letters A to N can qualify, and a
        // count of 15 to 25 ends in the empty string. The repeat check sees the run and the
        // upper-cased text joined, which keeps the run clear of letters already in use whatever
        // their case.
        admissible[size_t(start)] = run.find('O') == std::string::npos
            && !hasRepeatedCharacter(CString(run.c_str(), count) + upperText);
    }
    if (std::none_of(admissible.begin(), admissible.end(), [](bool ok) { return ok; }))
        return CString();

    int start;
    // Redrawing over all starts keeps the admissible ones equally likely, and the check above
    // guarantees that one exists.
    do {
        start = threadRand() % startCount;
    } while (!admissible[size_t(start)]);
    std::string run = runAt(start);
    if (drawPercent() < kReversedRunPercent)
        std::reverse(run.begin(), run.end());
    return CString(run.c_str(), count);
}

void randomTriangleLetters(char sides[4], char vertices[4])
{
    const TriangleNaming& naming = kTriangleNamings[size_t(threadRand()) % kTriangleNamings.size()];
    // Copies the terminating zero too, which is why both buffers need four characters. The
    // rotation moves only the first three, so the strings stay terminated.
    std::memcpy(vertices, naming.vertices, kTripleLength + 1);
    std::memcpy(sides, naming.sides, kTripleLength + 1);
    randomlyRotateTriples(vertices, sides);
}

void randomlyRotateTriples(char p[3], char q[3])
{
    // The values 0 to 32 rotate left, a 33 per cent chance. Only otherwise is a second draw made,
    // splitting the remaining 67 per cent evenly between a rotation right and no change. Both
    // arrays take the same step, so sides keep matching vertices: ABC with cab becomes BCA with
    // abc.
    if (drawPercent() <= kRotateLeftLastPercent) {
        std::rotate(p, p + 1, p + kTripleLength);
        std::rotate(q, q + 1, q + kTripleLength);
    } else if (drawPercent() < kRotateRightPercent) {
        std::rotate(p, p + kTripleLength - 1, p + kTripleLength);
        std::rotate(q, q + kTripleLength - 1, q + kTripleLength);
    }
}

double randomSpecialAngle(bool firstNine)
{
    const int choices = firstNine ? kFirstNineAngles : int(kSpecialAngles.size());
    return kSpecialAngles[size_t(threadRand() % choices)];
}

CString randomLengthUnit()
{
    // With either system allowed, the seven units are equally likely, so metric comes up 3 times
    // in 7. A preference that is neither of the two named cases is served an imperial unit.
    switch (currentPreferences().units) {
    case MPreferences::kUnitsEither:
        return kLengthUnits[size_t(threadRand()) % kLengthUnits.size()];
    case MPreferences::kUnitsMetric:
        return kLengthUnits[size_t(threadRand() % kMetricUnitCount)];
    default:
        return kLengthUnits[size_t(kMetricUnitCount + threadRand() % kImperialUnitCount)];
    }
}

int chooseUnitSystem()
{
    const int units = currentPreferences().units;
    // A set preference is returned without a draw; any other value is decided by an even draw
    // between the two systems, unlike the 3 to 4 split of randomLengthUnit.
    if (units == MPreferences::kUnitsMetric || units == MPreferences::kUnitsImperial)
        return units;
    return drawPercent() < kHalfChancePercent ? MPreferences::kUnitsMetric
                                              : MPreferences::kUnitsImperial;
}

std::span<const PythagoreanTriple> pythagoreanTriples()
{
    // The span refers to a table with static lifetime, so it stays valid for the whole run.
    return kPythagoreanTriples;
}

void randomPythagoreanTriple(int* shortLeg, int* longLeg, int* hypotenuse, int limit)
{
    // The hypotenuse is the longest side: it alone decides eligibility.
    std::vector<const PythagoreanTriple*> eligible;
    for (const PythagoreanTriple& triple : kPythagoreanTriples) {
        if (triple.hypotenuse <= limit)
            eligible.push_back(&triple);
    }
    // Below a limit of 5 nothing fits and the three outputs are left as they were, so the caller
    // has to give them values beforehand. From 5 to 12 only {3, 4, 5} fits and no draw is made; at
    // 13, {5, 12, 13} joins it.
    if (eligible.empty())
        return;
    const int k = int(eligible.size());
    const PythagoreanTriple* chosen = k == 1 ? eligible.front()
                                             : eligible[size_t(threadRand() % k)];
    *shortLeg = chosen->shortLeg;
    *longLeg = chosen->longLeg;
    *hypotenuse = chosen->hypotenuse;
}

CString randomOfFourStrings(const CString& a, const CString& b, const CString& c,
                            const CString& d)
{
    // Holds pointers so that only the chosen string is copied, on return.
    const std::array<const CString*, 4> choices = {&a, &b, &c, &d};
    return *choices[size_t(threadRand()) % choices.size()];
}
