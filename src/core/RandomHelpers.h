#pragma once

#include "core/CString.h"

#include <cstdint>
#include <span>

// The random decisions of the question builders. A generated question is
// fixed by the values its thread draws, so every helper below states the
// source it draws from and how many values it takes, in which order; a
// helper that returns early at a degenerate bound draws nothing.
//
// "Draw r" means one value of the calling thread's generator (threadRand,
// platform/ThreadRandom.h). weightedRandomIndex and shuffleInts draw from two
// process-wide Mersenne-Twister engines instead, each behind its own mutex.

// --- Ranges and chances --------------------------------------------------------

// A value in [min, max]; min itself, without a draw, when min >= max. With
// nonZero the draw is repeated until the value is not 0. One draw per try,
// two when the range holds more than 2^31 values.
int randomIntInRange(int min, int max, bool nonZero);

// One draw; true with `percent` per cent chance (r % 100 < percent).
bool percentChance(int percent);
// One draw; true with 100 - `percent` per cent chance.
bool percentChanceNot(int percent);

// One draw, d = r % 100 + 1, compared with the running totals of the given
// per-cent chances: 0 when d <= p0, 1 when d <= p0 + p1, and so on; the last
// index takes what is left.
int randomOfThree(int p0, int p1);
int randomOfFour(int p0, int p1, int p2);
int randomOfFive(int p0, int p1, int p2, int p3);
// The same with every weight given, as the callers that list all of them
// call it; the last weight is not read.
inline int randomOfThree(int p0, int p1, int) { return randomOfThree(p0, p1); }
inline int randomOfFour(int p0, int p1, int p2, int) { return randomOfFour(p0, p1, p2); }
inline int randomOfFive(int p0, int p1, int p2, int p3, int) { return randomOfFive(p0, p1, p2, p3); }
int randomOfSix(int p0, int p1, int p2, int p3, int p4);

// The sum of two dice spanning [min, max]: peaked in the middle. 0 without a
// draw when max < min or when the range is just 0 and nonZero is set.
int randomIntTriangular(int min, int max, bool nonZero);

// A value in [start, end], lower values more likely (weights n .. 1), drawn
// through the weighted-index engine; start without a draw when start == end,
// 0 when end < start.
int randomIntFavoringLow(int start, int end);
// As randomIntFavoringLow with higher values more likely (weights 1 .. n).
int randomIntFavoringHigh(int start, int end);

// A number in [min, max] that, with `percent` per cent chance, has 1 to
// `maxPlaces` decimal places (otherwise it is whole). With nonZero it is
// never 0 unless the range allows nothing else.
double randomDecimal(int min, int max, bool nonZero, int percent, int maxPlaces);

// A divisor of n greater than 1, or 1 too when includeOne is set; 1 when
// n < 2. No draw when there is a single candidate.
int randomDivisor(int n, bool includeOne);

// A prime not greater than n, from the primes 2 .. 109; 2 without a draw when
// n <= 3.
int randomPrimeBelow(int n);

// --- Weighted picks ---------------------------------------------------------------

// N weights, then N values: value i with probability weight i / total. -99
// without a draw for a negative weight or a total of 0 or less; no draw when
// the total is 1.
constexpr int kPickWeightedInvalid = -99;

int pickWeighted2(int w1, int w2, int v1, int v2);
int pickWeighted3(int w1, int w2, int w3, int v1, int v2, int v3);
int pickWeighted4(int w1, int w2, int w3, int w4, int v1, int v2, int v3, int v4);
int pickWeighted5(int w1, int w2, int w3, int w4, int w5,
                  int v1, int v2, int v3, int v4, int v5);
int pickWeighted6(int w1, int w2, int w3, int w4, int w5, int w6,
                  int v1, int v2, int v3, int v4, int v5, int v6);
int pickWeighted7(int w1, int w2, int w3, int w4, int w5, int w6, int w7,
                  int v1, int v2, int v3, int v4, int v5, int v6, int v7);
int pickWeighted8(int w1, int w2, int w3, int w4, int w5, int w6, int w7, int w8,
                  int v1, int v2, int v3, int v4, int v5, int v6, int v7, int v8);

// --- Picks among enabled options ----------------------------------------------

// The index of one of the set flags, uniformly: draws r until flag r % N is
// set. 0 without a draw when no flag is set.
int randomEnabledOf3(int f0, int f1, int f2);
int randomEnabledOf4(int f0, int f1, int f2, int f3);
int randomEnabledOf5(int f0, int f1, int f2, int f3, int f4);
int randomEnabledOf6(int f0, int f1, int f2, int f3, int f4, int f5);
int randomEnabledOf7(int f0, int f1, int f2, int f3, int f4, int f5, int f6);
int randomEnabledOf9(int f0, int f1, int f2, int f3, int f4, int f5, int f6, int f7, int f8);
int randomEnabledOf10(int f0, int f1, int f2, int f3, int f4, int f5, int f6, int f7, int f8,
                      int f9);
int randomEnabledOf11(int f0, int f1, int f2, int f3, int f4, int f5, int f6, int f7, int f8,
                      int f9, int f10);
int randomEnabledOf19(int f0, int f1, int f2, int f3, int f4, int f5, int f6, int f7, int f8,
                      int f9, int f10, int f11, int f12, int f13, int f14, int f15, int f16,
                      int f17, int f18);

// --- Engine-based ---------------------------------------------------------------

// An index 0 .. count-1 with probability proportional to its weight, from the
// weighted-index engine (seeded on its first use from the calling thread's
// generator). A weight of 0 is never picked; 0 without locking or drawing
// when the weights sum to 0 (or count <= 0).
int weightedRandomIndex(const int* weights, int count);

// Shuffles values[0 .. count-1] in place from the shuffle engine; nothing
// when count < 2.
void shuffleInts(int* values, int count);

// Seeds the calling thread's generator from the local time of day.
void seedRandomFromTime();

// Recreates both shared engines with the given seeds, so that tests can
// reproduce weighted picks and shuffles.
void seedSharedRandomEnginesForTesting(uint32_t weightedSeed, uint32_t shuffleSeed);

// --- Letters, units, angles, figures --------------------------------------------

// A letter for a variable, from `pool` (repeated letters are likelier) or,
// when it is null or empty, from the default pool. When the preferences
// prefer x, x without a draw wherever the pool allows it.
char randomVariableLetter(const char* pool = nullptr);

// `count` consecutive capital letters, none of them O and none in `text`
// (compared upper-cased), reversed with 30 per cent chance. The empty string
// without a draw when count is negative or above 25, or when no such run
// exists.
CString randomLetterRun(int count, const CString& text);

// Names a triangle: three vertex letters and the matching side letters (side
// i joins vertex i to vertex i+1 and bears the lower-case letter of the
// opposite vertex), each NUL-terminated, then randomly rotated alike.
void randomTriangleLetters(char sides[4], char vertices[4]);

// Rotates both triples alike: left with 33 per cent chance (one draw), else
// right with half the remaining chance (a second draw), else not at all.
void randomlyRotateTriples(char p[3], char q[3]);

// One of the special angles in degrees: 0 .. 180 when firstNine, else
// 0 .. 330.
double randomSpecialAngle(bool firstNine);

// A length unit allowed by the preferences' units.
CString randomLengthUnit();

// MPreferences::kUnitsMetric or kUnitsImperial: the preferences' system, or
// either with even chance when they allow both.
int chooseUnitSystem();

// The primitive Pythagorean triples (a < b < c) with a at most 65 and c
// below 1000, ordered by a and then by b.
struct PythagoreanTriple
{
    int shortLeg;
    int longLeg;
    int hypotenuse;
};
std::span<const PythagoreanTriple> pythagoreanTriples();

// A primitive Pythagorean triple with every side at most `limit`; the
// outputs are left alone when there is none.
void randomPythagoreanTriple(int* shortLeg, int* longLeg, int* hypotenuse, int limit);

// A copy of a, b, c or d, each with even chance.
CString randomOfFourStrings(const CString& a, const CString& b, const CString& c,
                            const CString& d);
