/*
 * Converts margins between whole twips and the shown unit by one factor per unit, and keeps the
 * chosen unit in QSettings, where a read passes through unitOfIndex().
 */
#include "view/MarginConversions.h"

#include <QSettings>

#include <cmath>

namespace MarginConversions {

namespace {

// Far below the thousandth a margin box shows, far above a double's noise.
constexpr double kTwipTolerance = 1e-6;

} // namespace

Unit unitOfIndex(int index)
{
    return index == Centimeters ? Centimeters : Inches;
}

double twipsPerUnit(Unit unit)
{
    return unit == Centimeters ? kTwipsPerCm : kTwipsPerInch;
}

int twipsFromShown(double shown, Unit unit)
{
    const double twips = shown * twipsPerUnit(unit);
    // The tolerance points away from zero on both sides, so -0.35 inches gives -504, while 1 cm,
    // 566.93 twips, still truncates to 566.
    return int(twips < 0 ? std::trunc(twips - kTwipTolerance) : std::trunc(twips + kTwipTolerance));
}

double shownFromTwips(int twips, Unit unit)
{
    return twips / twipsPerUnit(unit);
}

Unit storedMarginUnit()
{
    return unitOfIndex(QSettings().value(QLatin1String(kMarginUnitsKey), int(Inches)).toInt());
}

void storeMarginUnit(Unit unit)
{
    QSettings().setValue(QLatin1String(kMarginUnitsKey), int(unit));
}

} // namespace MarginConversions
