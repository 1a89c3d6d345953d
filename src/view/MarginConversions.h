#pragma once

#include <array>

// Margins are kept in twips; the page setup and the default page settings
// show them in inches or centimetres. Both go through these conversions, so
// a length typed in one place reads the same in the other.
namespace MarginConversions {

enum Unit { Inches = 0, Centimeters = 1 };
enum Orientation { Portrait = 0, Landscape = 1 };

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kTwipsPerCm = kTwipsPerInch / 2.54;
// The unit the margins were last shown in, an index of the units combo box.
inline constexpr const char* kMarginUnitsKey = "Defaults/MarginUnits";

// A stored or chosen index the combo box does not hold (a hand-edited file)
// reads as inches, the default.
Unit unitOfIndex(int index);
double twipsPerUnit(Unit unit);

// Truncated toward zero. A shown value carries binary noise (0.35 in is
// 503.99999… twips), which must not cost a twip: what is typed is what is
// kept.
int twipsFromShown(double shown, Unit unit);
double shownFromTwips(int twips, Unit unit);

// The four margins (left, top, right, bottom) after a quarter turn with the
// paper to `orientation`: portrait (L, T, R, B) becomes landscape
// (B, L, T, R), and back.
template <class T>
std::array<T, 4> turnedMargins(const std::array<T, 4>& margins, Orientation orientation)
{
    enum { Left, Top, Right, Bottom };
    constexpr std::array<int, 4> toLandscape = {Bottom, Left, Top, Right};
    constexpr std::array<int, 4> toPortrait = {Top, Right, Bottom, Left};
    const std::array<int, 4>& from = orientation == Landscape ? toLandscape : toPortrait;
    std::array<T, 4> turned{};
    for (size_t i = 0; i < turned.size(); ++i)
        turned[i] = margins[size_t(from[i])];
    return turned;
}

// The unit under kMarginUnitsKey of the settings store (inches when absent).
Unit storedMarginUnit();
void storeMarginUnit(Unit unit);

} // namespace MarginConversions
