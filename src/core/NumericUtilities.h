#pragma once

#include <cstdint>
#include <vector>

// The whole that percentages are shares of.
inline constexpr int kPercent = 100;

// Shared arithmetic: the tolerance test for computed values, integer number
// theory for building questions, rounding conventions, two small solvers and
// in-place sorting. Nothing here keeps state or draws random numbers.
//
// Conversions to int saturate: a double beyond the 32-bit range gives the
// nearest limit and NaN gives 0, so no input leads to undefined behaviour.

// The tolerance factor of ordinary comparisons of computed values.
inline constexpr double kStandardToleranceFactor = 4.0;
// The wider factor used where a value is tested for being nearly an integer.
inline constexpr double kIntegerToleranceFactor = 400.0;

// --- Tolerance and tests ----------------------------------------------------

// True when |a - b| < max(1e-13, |a + b| * 2^-52 * factor), or when |a - b| is
// below the smallest normal double. NaN is never nearly equal to anything.
bool nearlyEqual(const double& a, const double& b, double factor = kStandardToleranceFactor);
// True when -tolerance < a - b < tolerance.
bool withinTolerance(const double& a, const double& b, double tolerance);
bool isNearInteger(double x, double factor);
bool isFiniteNumber(const double& x);
// True when x is a whole number divisible by n; false for n == 0.
bool isMultipleOf(double x, int n);
bool isPerfectSquare(int n);
bool isPrime(int n);
// The smallest prime above n (2 for n < 2); -1 when no 32-bit prime is
// larger than n.
int nextPrime(int n);
// False when either is 0; else whether |a| divides |b| or |b| divides |a|.
bool dividesEitherWay(int a, int b);
// The name the chapter builders use.
inline bool oneDividesOther(int a, int b)
{
    return dividesEitherWay(a, b);
}
// Whether |a| and |b| are both even or both odd (the most negative int is even).
bool sameParity(int a, int b);
// Both negative, both positive or both 0.
bool sameSign(int a, int b);

// --- Integer arithmetic -----------------------------------------------------

// The greatest common divisor of |a| and |b|; 1 when either is 0, and 1 for
// the one pair (both the most negative int) whose divisor 2^31 is no int.
// Callers divide by it, so it is never 0.
int gcd(int a, int b);
// The positive divisors of |value| in increasing order; none for 0.
std::vector<int> positiveDivisors(int value);
// Divides both by their gcd and returns it.
int reduceByGcd(int* a, int* b);
// The largest perfect square dividing |n| (1 for 0 and for ±1).
int squareFactor(int n);
// a * b / c in 64 bits, rounded half away from zero; -1 when c is 0 or the
// quotient lies outside the 32-bit range.
int mulDivRound(int a, int b, int c);
// n!; 0 for negative n and once the product passes 2147483647 (from 13! on).
int64_t factorialInt(int n);
// n choose k, exact; 0 when n <= 0, k < 0 or n < k, and 0 when the value
// does not fit an int64_t.
int64_t binomialCoefficient(int n, int k);
// n! / (n - k)!; 0 when n <= 0, k < 0 or n < k, and once the product passes
// 2147483647.
int64_t permutationCount(int n, int k);
// x as a fraction found by continued fractions, the sign on the numerator;
// whole numbers (within the integer tolerance) come back over 1. False
// (outputs untouched) when x is not finite, its magnitude lies outside
// [1/2147483647, 2147483647], or no fraction with 32-bit terms matches x
// within 19 steps.
bool fractionFromDouble(double x, int* numerator, int* denominator);
// Index of an element equal to key in an ascending array, or -1.
int binarySearchInt(const int* values, int count, int key);
// Sorts in place, largest first.
void sortIntsDescending(int* values, int count);
void sort2Ints(int& a, int& b);
void sort2Doubles(double& a, double& b);
void sort3Ints(int& a, int& b, int& c);
void sort3Doubles(double& a, double& b, double& c);
// x rotated right by n mod 32 bits.
uint32_t rotateRight32(uint32_t x, uint32_t n);
// Makes both ranges straddle 0, then widens the narrower one evenly at both
// ends until their widths differ by less than 2. Ends stop at the int limits.
void balanceRanges(int* min1, int* max1, int* min2, int* max2);

// --- Rounding and units -----------------------------------------------------

// value clamped to the 32-bit range; sums and differences of ints worked out
// in 64 bits go through it.
constexpr int saturateToInt(int64_t value)
{
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : int(value);
}
// Half away from zero.
int roundToInt(double x);
// Toward zero.
int truncateToInt(double x);
int floorToInt(double x);
int ceilToInt(double x);
// x rounded to a multiple of step; x itself when step is 0.
double roundToMultiple(double x, double step);
// a rounded to a multiple of b (the quotient taken in doubles); a when b is 0.
int roundIntToMultiple(int a, int b);
// x with its fractional part rounded to the nearest 1/n, halves away from
// zero; x itself when n is 0.
double roundToFraction(double x, int n);
inline constexpr int kTwipsPerInch = 1440;
int inchesToTwips(double inches);
int millimetresToTwips(double millimetres);

// --- Solvers ----------------------------------------------------------------

// Real roots of a x^2 + b x + c = 0: root1 = (sqrt(D) - b) / 2a and
// root2 = (-b - sqrt(D)) / 2a. Returns how many distinct roots there are:
// 0 (outputs untouched) when a is nearly 0 or D is negative or NaN, 1 when D
// is nearly 0 (both outputs written), else 2.
int solveQuadratic(double* root1, double* root2, double a, double b, double c);
// Solves x u + y v = w by Cramer's rule. False (outputs untouched) when the
// determinant is nearly 0 or not finite.
bool solveLinear2(const double u[2], const double v[2], const double w[2], double* x, double* y);
