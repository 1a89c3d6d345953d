#include "core/NearbyValues.h"

#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "platform/ThreadRandom.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Bounds for inputs that admit no acceptable value: tries of the final pick,
// and widening steps (a window whose ends no longer move in floating point
// fails at once).
constexpr int kMaxPickTries = 10000;
constexpr int kMaxWideningSteps = 10'000'000;

// Rounding the whole-number choices of randomNearbyValue to friendlier values.
constexpr int kNiceRoundingPercent = 60;
constexpr double kNiceRoundingMinWidth = 20.0;
constexpr double kNiceCoarseMultiple = 5.0;
constexpr double kNiceFineMultiple = 10.0;

// pseudoRandomFraction's result has this many steps between 0 and 1.
constexpr int kFractionSteps = 7000;

bool isUsableGrid(double step)
{
    return step > 0 && std::isfinite(step);
}

double roundToGrid(double x, double grid)
{
    return roundToInt(x / grid) * grid;
}

// The range of admissible choices, both ends inclusive.
class NearbyWindow
{
public:
    NearbyWindow(double value, double band, double grid, double lowerBound, double upperBound)
        : m_lowerBound(lowerBound)
        , m_upperBound(upperBound)
        , m_low(roundToGrid((1 - band) * value, grid))
        , m_high(roundToGrid((1 + band) * value, grid))
    {
        if (m_low <= m_lowerBound)
            m_low = m_lowerBound + grid;
        if (m_high >= m_upperBound)
            m_high = m_upperBound - grid;
    }

    double low() const { return m_low; }
    double high() const { return m_high; }
    double width() const { return m_high - m_low; }
    bool contains(double x) const { return m_low <= x && x <= m_high; }

    // Moves the ends out by `amount`; false when neither end moved, which
    // only happens when the amount is lost in rounding.
    bool widen(double amount, double tieFloor)
    {
        const double down = m_low - amount;
        const double up = m_high + amount;
        const double oldLow = m_low;
        const double oldHigh = m_high;
        const bool lowCanMove = down > m_lowerBound;
        const bool highCanMove = up < m_upperBound;
        if (lowCanMove || highCanMove) {
            if (lowCanMove)
                m_low = down;
            if (highCanMove)
                m_high = up;
        } else if (down <= tieFloor) {
            m_high = up;
        } else {
            m_low = down;
        }
        return m_low != oldLow || m_high != oldHigh;
    }

private:
    double m_lowerBound;
    double m_upperBound;
    double m_low;
    double m_high;
};

// The candidates of randomNearbyValueSpread: index j > 0 lies above the
// value, j < 0 below it, about 2 x spacing x |j| away; j = 0 is the value.
class SpreadCandidates
{
public:
    SpreadCandidates(double value, double spacing, double unit)
        : m_value(value)
        , m_spacing(spacing)
        , m_unit(unit)
    {
    }

    // Index limits: candidates from -down to up fit the window.
    void fitTo(const NearbyWindow& window)
    {
        m_up = truncateToInt((window.high() - m_value) / m_spacing) / 2;
        m_down = truncateToInt((m_value - window.low()) / m_spacing) / 2;
    }

    int64_t up() const { return m_up; }
    int64_t down() const { return m_down; }

    double candidate(int64_t index) const
    {
        if (index == 0)
            return m_value;
        const double j = double(index);
        const double pull = pseudoRandomFraction(j * m_value) * m_spacing;
        const double spread = m_value + 2 * m_spacing * j;
        return roundToGrid(index > 0 ? spread - pull : spread + pull, m_unit);
    }

    bool isUsable(double x, const NearbyWindow& window) const
    {
        return window.contains(x) && !nearlyEqual(x, m_value, kStandardToleranceFactor)
            && (x <= m_value - m_spacing || x >= m_value + m_spacing);
    }

    // How many candidates from -down to up are usable, counted up to `enough`.
    int countUsable(const NearbyWindow& window, int enough) const
    {
        int count = 0;
        for (int64_t index = -m_down; index <= m_up && count < enough; ++index) {
            if (isUsable(candidate(index), window))
                ++count;
        }
        return count;
    }

private:
    double m_value;
    double m_spacing;
    double m_unit;
    int64_t m_up = 0;
    int64_t m_down = 0;
};

int64_t magnitude(int32_t n)
{
    return n < 0 ? -int64_t(n) : int64_t(n);
}

// 32-bit product that wraps around instead of overflowing.
int32_t wrappingProduct(int32_t a, int32_t b)
{
    return int32_t(uint32_t(a) * uint32_t(b));
}

} // namespace

double randomNearbyValue(double value, double step, double band, double lowerBound, double upperBound,
                         bool roundNice, double tieFloor, int minSteps)
{
    if (!isUsableGrid(step) || !std::isfinite(value))
        return value;

    NearbyWindow window(value, band, step, lowerBound, upperBound);
    for (int widenings = 0; window.width() / step < minSteps; ++widenings) {
        if (widenings == kMaxWideningSteps || !window.widen(step, tieFloor))
            return value;
    }

    const int64_t first = roundToInt(window.low() / step);
    const int64_t last = roundToInt(window.high() / step);
    const bool niceRounding = roundNice && step == 1.0;
    const bool wideEnoughToRound = window.width() >= kNiceRoundingMinWidth;
    for (int tries = 0; tries < kMaxPickTries; ++tries) {
        int64_t multiple = first;
        if (first < last)
            multiple += threadRand() % (last - first + 1);
        double choice = double(multiple) * step;
        if (niceRounding) {
            // Each chance draws before the width is looked at.
            if (percentChance(kNiceRoundingPercent) && wideEnoughToRound)
                choice = roundToGrid(choice, kNiceCoarseMultiple);
            else if (percentChance(kNiceRoundingPercent) && wideEnoughToRound)
                choice = roundToGrid(choice, kNiceFineMultiple);
            else
                choice = roundToInt(choice);
        }
        if (window.contains(choice) && !nearlyEqual(choice, value, kStandardToleranceFactor))
            return choice;
    }
    return value;
}

double randomNearbyValueSpread(double value, double spacing, double unit, double band, double lowerBound,
                               double upperBound, double tieFloor, int minCount)
{
    if (!isUsableGrid(spacing) || !isUsableGrid(unit) || !std::isfinite(value))
        return value;

    NearbyWindow window(value, band, unit, lowerBound, upperBound);
    SpreadCandidates candidates(value, spacing, unit);
    candidates.fitTo(window);
    int widenings = 0;
    while (candidates.countUsable(window, minCount) < minCount) {
        do {
            if (widenings++ == kMaxWideningSteps || !window.widen(spacing, tieFloor))
                return value;
            candidates.fitTo(window);
        } while (candidates.down() + candidates.up() < minCount);
    }

    const int64_t lowest = -candidates.down();
    const int64_t indexCount = candidates.up() + candidates.down() + 1;
    for (int tries = 0; tries < kMaxPickTries; ++tries) {
        // A single index left is taken without a draw; index 0 (the value
        // itself) is drawn again.
        const int64_t index = lowest >= candidates.up() ? lowest : lowest + threadRand() % indexCount;
        if (index == 0)
            continue;
        const double choice = candidates.candidate(index);
        if (candidates.isUsable(choice, window))
            return choice;
    }
    return value;
}

double pseudoRandomFraction(double x)
{
    // Integer steps use 32-bit arithmetic: products wrap around, conversions
    // truncate toward zero (saturating beyond the 32-bit range).
    const int32_t whole = truncateToInt(x);
    const int64_t a = magnitude(wrappingProduct(19, whole) ^ whole) % 17;
    const int64_t b = magnitude(wrappingProduct(17, whole) & whole) % 19;
    const int64_t c = magnitude(truncateToInt(std::pow(x, 3))) % 17;
    const int64_t d = magnitude(truncateToInt(2 * x * x + 3 * x * x)) % 13;
    const int64_t m = std::min(std::max(a, b), std::max(c, d));
    const int64_t f = magnitude(truncateToInt((double(m) + x) * x)) % 51;
    const int32_t g = truncateToInt(std::log(std::exp(double(f)) + std::fabs(101 * x)) * (3 * x + 1559) + double(m));
    return double(magnitude(g) % (kFractionSteps + 1)) / kFractionSteps;
}
