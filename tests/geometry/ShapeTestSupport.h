#pragma once

// Shared by the tests of the figures: comparing points, and storing an
// object and patching its record to make a damaged one.

#include "core/CArchive.h"
#include "core/CObject.h"
#include "math/values/MPoint.h"
#include "support/ArchiveTestSupport.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <cstdint>

// Coordinates worked out exactly agree this closely.
inline constexpr double kTolerance = 1e-9;

inline void expectPoint(const MPoint& p, double x, double y, const char* what = "")
{
    EXPECT_NEAR(p.x, x, kTolerance) << what;
    EXPECT_NEAR(p.y, y, kTolerance) << what;
}

inline void expectPointNear(const MPoint& actual, const MPoint& expected, double tolerance = 1e-6)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline QByteArray storeObject(const CObject& object)
{
    return storeToBytes([&](CArchive& ar) { ar.writeObject(&object); });
}

// Overwrites the little-endian int32 at `offset`.
inline void setInt32At(QByteArray& bytes, qsizetype offset, int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char((uint32_t(value) >> (8 * i)) & 0xFF);
}
