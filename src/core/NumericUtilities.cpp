#include "core/NumericUtilities.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// The relative part of the tolerance: one unit in the last place of a double.
constexpr double kMachineEpsilon = 0x1p-52;
// The absolute floor of the tolerance, for values near 0.
constexpr double kAbsoluteTolerance = 1e-13;

constexpr double kMillimetresPerInch = 25.4;

// Below this magnitude no 32-bit fraction comes close enough (1/2147483647).
constexpr double kSmallestFraction = 4.656612875245797e-10;
constexpr int kContinuedFractionSteps = 19;

// Slightly more than a half, so that a fraction lying on a half rounds away
// from zero despite representation error.
constexpr double kFractionRoundingHalf = 0.500001;

// Trial divisions up to here are settled by the small primes alone (29^2 = 841).
constexpr int kSmallPrimeLimit = 840;
constexpr int kSmallPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
constexpr int kFirstTrialDivisor = 29;
constexpr int kSmallPrimeDivisors[] = {2, 3, 5, 7, 11, 13, 17, 19, 23};

// A double, already whole, as an int, saturating at the limits; NaN gives 0.
int wholeToInt(double whole)
{
    if (std::isnan(whole))
        return 0;
    if (whole >= double(kIntMax))
        return kIntMax;
    if (whole <= double(kIntMin))
        return kIntMin;
    return int(whole);
}

int64_t absolute(int value)
{
    return value < 0 ? -int64_t(value) : int64_t(value);
}

} // namespace

// --- Tolerance and tests ----------------------------------------------------

bool nearlyEqual(const double& a, const double& b, double factor)
{
    const double difference = std::fabs(a - b);
    return difference < std::max(kAbsoluteTolerance, std::fabs(a + b) * kMachineEpsilon * factor)
        || difference < DBL_MIN;
}

bool withinTolerance(const double& a, const double& b, double tolerance)
{
    const double difference = a - b;
    return -tolerance < difference && difference < tolerance;
}

bool isNearInteger(double x, double factor)
{
    return nearlyEqual(roundToInt(x), x, factor);
}

bool isFiniteNumber(const double& x)
{
    return std::isfinite(x);
}

bool isMultipleOf(double x, int n)
{
    // fmod is exact, so this holds for whole numbers beyond the int range too.
    return n != 0 && x == std::trunc(x) && std::fmod(x, double(n)) == 0.0;
}

bool isPerfectSquare(int n)
{
    if (n < 0)
        return false;
    const int64_t root = int64_t(std::sqrt(double(n)));
    return root * root == n;
}

bool isPrime(int n)
{
    if (n < 2)
        return false;
    for (int prime : kSmallPrimes) {
        if (n == prime)
            return true;
    }
    for (int prime : kSmallPrimeDivisors) {
        if (n % prime == 0)
            return false;
    }
    if (n <= kSmallPrimeLimit)
        return true;
    const int limit = int(std::sqrt(double(n)));
    for (int divisor = kFirstTrialDivisor; divisor <= limit; divisor += 2) {
        if (n % divisor == 0)
            return false;
    }
    return true;
}

int nextPrime(int n)
{
    if (n < 2)
        return 2;
    if (n == 2)
        return 3;
    if (n == 3)
        return 5;
    if (n == 5)
        return 7;
    // 2147483647 is itself prime, so the search below never passes the limit.
    if (n >= kIntMax)
        return -1;
    int candidate = n % 2 == 0 ? n + 1 : n + 2;
    while (!isPrime(candidate))
        candidate += 2;
    return candidate;
}

bool dividesEitherWay(int a, int b)
{
    if (a == 0 || b == 0)
        return false;
    const int64_t x = absolute(a);
    const int64_t y = absolute(b);
    return y % x == 0 || x % y == 0;
}

bool sameParity(int a, int b)
{
    // The low bit gives the parity of |n| for every int, the most negative too.
    return (a & 1) == (b & 1);
}

bool sameSign(int a, int b)
{
    return (a < 0 && b < 0) || (a > 0 && b > 0) || (a == 0 && b == 0);
}

// --- Integer arithmetic -----------------------------------------------------

int gcd(int a, int b)
{
    if (a == 0 || b == 0)
        return 1;
    int64_t x = absolute(a);
    int64_t y = absolute(b);
    while (y != 0) {
        const int64_t rest = x % y;
        x = y;
        y = rest;
    }
    return x > kIntMax ? 1 : int(x);
}

int reduceByGcd(int* a, int* b)
{
    const int divisor = gcd(*a, *b);
    *a /= divisor;
    *b /= divisor;
    return divisor;
}

int squareFactor(int n)
{
    int64_t rest = absolute(n);
    int64_t result = 1;
    // Consecutive squares differ by the odd numbers 5, 7, 9, ...
    int64_t nextGap = 5;
    for (int64_t square = 4; square <= rest; square += nextGap, nextGap += 2) {
        while (rest % square == 0) {
            rest /= square;
            result *= square;
        }
    }
    return int(result);
}

int mulDivRound(int a, int b, int c)
{
    constexpr int kFailed = -1;
    if (c == 0)
        return kFailed;
    int64_t product = int64_t(a) * b;
    const int64_t half = c / 2;
    product += (product >= 0) == (c > 0) ? half : -half;
    const int64_t quotient = product / c;
    if (quotient > kIntMax || quotient < kIntMin)
        return kFailed;
    return int(quotient);
}

int64_t factorialInt(int n)
{
    if (n < 0)
        return 0;
    int64_t result = 1;
    for (int factor = 2; factor <= n; ++factor) {
        result *= factor;
        if (result > kIntMax)
            return 0;
    }
    return result;
}

int64_t binomialCoefficient(int n, int k)
{
    if (n <= 0 || k < 0 || n < k)
        return 0;
    const int steps = std::min(k, n - k);
    // After step i the result is C(n - steps + i, i): a whole number at every
    // step, and growing, so the first value past the 32-bit limit ends the
    // search. Dividing the common factor out of result and i first leaves a
    // divisor that divides the new factor exactly; both operands then stay
    // below 2^31 and their product fits 64 bits.
    int64_t result = 1;
    for (int64_t i = 1; i <= steps; ++i) {
        const int64_t factor = int64_t(n) - steps + i;
        const int64_t common = std::gcd(result, i);
        result = (result / common) * (factor / (i / common));
        if (result > kIntMax)
            return 0;
    }
    return result;
}

int64_t permutationCount(int n, int k)
{
    if (n <= 0 || k < 0 || n < k)
        return 0;
    if (k == 0)
        return 1;
    int64_t result = n;
    for (int64_t factor = int64_t(n) - 1; factor > int64_t(n) - k; --factor) {
        result *= factor;
        if (result > kIntMax)
            return 0;
    }
    return result;
}

bool fractionFromDouble(double x, int* numerator, int* denominator)
{
    if (nearlyEqual(x, 0.0, kStandardToleranceFactor)) {
        *numerator = 0;
        *denominator = 1;
        return true;
    }
    const double magnitude = std::fabs(x);
    const int whole = roundToInt(magnitude);
    if (nearlyEqual(magnitude, whole, kIntegerToleranceFactor)) {
        *numerator = x < 0 ? -whole : whole;
        *denominator = 1;
        return true;
    }
    // Written so that NaN fails too.
    if (!(magnitude >= kSmallestFraction && magnitude <= double(kIntMax)))
        return false;

    // Denominators of the convergents: q(n) = a(n) q(n-1) + q(n-2).
    int64_t previous = 0;
    int64_t current = 1;
    double tail = magnitude;
    double term = std::trunc(magnitude);
    for (int step = 0; step < kContinuedFractionSteps; ++step) {
        const double remainder = tail - term;
        if (remainder == 0.0)
            return false;
        tail = 1.0 / remainder;
        term = std::trunc(tail);
        if (term > double(kIntMax))
            return false;
        const int64_t next = previous + int64_t(term) * current;
        const double top = std::trunc(double(next) * magnitude + 0.5);
        if (next > kIntMax || top > double(kIntMax))
            return false;
        const double approximation = top / double(next);
        if (nearlyEqual(approximation, magnitude, kStandardToleranceFactor)
            || std::fabs(approximation - magnitude) < DBL_MIN) {
            *numerator = x < 0 ? -int(top) : int(top);
            *denominator = int(next);
            return true;
        }
        previous = current;
        current = next;
    }
    return false;
}

int binarySearchInt(const int* values, int count, int key)
{
    constexpr int kNotFound = -1;
    if (!values)
        return kNotFound;
    int low = 0;
    int high = count - 1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        if (values[middle] == key)
            return middle;
        if (values[middle] < key)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return kNotFound;
}

void sortIntsDescending(int* values, int count)
{
    if (values && count > 1)
        std::sort(values, values + count, std::greater<int>());
}

void sort2Ints(int& a, int& b)
{
    if (b < a)
        std::swap(a, b);
}

void sort2Doubles(double& a, double& b)
{
    if (b < a)
        std::swap(a, b);
}

void sort3Ints(int& a, int& b, int& c)
{
    sort2Ints(a, b);
    sort2Ints(b, c);
    sort2Ints(a, b);
}

void sort3Doubles(double& a, double& b, double& c)
{
    sort2Doubles(a, b);
    sort2Doubles(b, c);
    sort2Doubles(a, b);
}

uint32_t rotateRight32(uint32_t x, uint32_t n)
{
    return std::rotr(x, int(n % 32));
}

void balanceRanges(int* min1, int* max1, int* min2, int* max2)
{
    for (int* low : {min1, min2}) {
        if (*low >= 0)
            *low = -1;
    }
    for (int* high : {max1, max2}) {
        if (*high <= 0)
            *high = 1;
    }
    const int64_t width1 = int64_t(*max1) - *min1;
    const int64_t width2 = int64_t(*max2) - *min2;
    // Widening one end each way closes the gap by 2 per step; the steps are
    // taken at once.
    const int64_t steps = (width1 > width2 ? width1 - width2 : width2 - width1) / 2;
    if (steps == 0)
        return;
    int* narrowMin = width1 < width2 ? min1 : min2;
    int* narrowMax = width1 < width2 ? max1 : max2;
    *narrowMin = saturateToInt(*narrowMin - steps);
    *narrowMax = saturateToInt(*narrowMax + steps);
}

// --- Rounding and units -----------------------------------------------------

int roundToInt(double x)
{
    // std::round is exact; adding 0.5 first would take 0.49999999999999994 to 1.
    return wholeToInt(std::round(x));
}

int truncateToInt(double x)
{
    return wholeToInt(std::trunc(x));
}

int floorToInt(double x)
{
    return wholeToInt(std::floor(x));
}

int ceilToInt(double x)
{
    return wholeToInt(std::ceil(x));
}

double roundToMultiple(double x, double step)
{
    if (step == 0.0)
        return x;
    return roundToInt(x / step) * step;
}

int roundIntToMultiple(int a, int b)
{
    if (b == 0)
        return a;
    return roundToInt(double(roundToInt(double(a) / b)) * b);
}

double roundToFraction(double x, int n)
{
    if (n == 0)
        return x;
    double whole = 0.0;
    const double fraction = std::modf(x, &whole);
    const double scaled = fraction * n;
    const double k = x >= 0 ? std::floor(scaled + kFractionRoundingHalf) : std::ceil(scaled - kFractionRoundingHalf);
    return k / n + whole;
}

int inchesToTwips(double inches)
{
    return roundToInt(inches * kTwipsPerInch);
}

int millimetresToTwips(double millimetres)
{
    return roundToInt(millimetres * kTwipsPerInch / kMillimetresPerInch);
}

// --- Solvers ----------------------------------------------------------------

int solveQuadratic(double* root1, double* root2, double a, double b, double c)
{
    if (nearlyEqual(a, 0.0, kStandardToleranceFactor))
        return 0;
    const double discriminant = b * b - 4.0 * a * c;
    if (!(discriminant >= 0.0))
        return 0;
    const double root = std::sqrt(discriminant);
    *root1 = (root - b) / (2.0 * a);
    *root2 = (-b - root) / (2.0 * a);
    return nearlyEqual(discriminant, 0.0, kStandardToleranceFactor) ? 1 : 2;
}

bool solveLinear2(const double u[2], const double v[2], const double w[2], double* x, double* y)
{
    const double determinant = u[0] * v[1] - u[1] * v[0];
    if (!std::isfinite(determinant) || nearlyEqual(determinant, 0.0, kStandardToleranceFactor))
        return false;
    *x = (w[0] * v[1] - w[1] * v[0]) / determinant;
    *y = (u[0] * w[1] - u[1] * w[0]) / determinant;
    return true;
}

std::vector<int> positiveDivisors(int value)
{
    const int64_t r = value < 0 ? -int64_t(value) : int64_t(value);
    std::vector<int> small;
    std::vector<int> large;
    for (int64_t d = 1; d * d <= r; ++d) {
        if (r % d != 0)
            continue;
        small.push_back(int(d));
        if (d != r / d)
            large.push_back(int(r / d));
    }
    small.insert(small.end(), large.rbegin(), large.rend());
    return small;
}
