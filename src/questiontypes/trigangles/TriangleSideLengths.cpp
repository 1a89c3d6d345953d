/*
 * Looks up the longest side for a slider position in a fixed table, after a bounds check that
 * sends positions outside it to a fallback.
 */
#include "questiontypes/trigangles/TriangleSideLengths.h"

#include <array>

namespace trianglesides {

namespace {

constexpr std::array<int, kSizeCount> kLongestSides = {15, 20, 25, 30, 35, 40, 45, 50, 75, 100, 200};
constexpr int kOutOfRangeLongestSide = 13;

} // namespace

int maxSideLength(int sizeOfNumbers)
{
    if (sizeOfNumbers < 0 || sizeOfNumbers >= kSizeCount)
        return kOutOfRangeLongestSide;
    return kLongestSides[size_t(sizeOfNumbers)];
}

} // namespace trianglesides
