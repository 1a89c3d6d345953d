/*
 * Reads one double from an archive and raises an exception unless its magnitude is within the
 * limit.
 */
#include "core/StoredNumbers.h"

#include "core/CArchive.h"
#include "core/MException.h"

#include <cmath>

double readBoundedDouble(CArchive& ar, double limit)
{
    const double value = ar.readDouble();
    // Not-a-number fails the comparison too.
    if (!(std::abs(value) <= limit))
        MArchiveValueOutOfRange().raise();
    return value;
}
