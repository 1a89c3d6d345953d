/*
 * Checks the arithmetic, tolerance, integer conversion and archive format of MPoint, and the
 * stored form it shares with MVector. The archive tests build records by hand with pointRecord,
 * then either compare them with what the classes write or feed them to loadFrom to see which are
 * accepted. The list test goes through whole-object storing instead, comparing bytes after a load
 * and a second store.
 */
#include "core/CObList.h"
#include "core/MException.h"
#include "core/StoredNumbers.h"
#include "math/values/MPoint.h"
#include "math/values/MVector.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Writes the fields directly rather than through serialize, so a test can produce schema numbers
// and coordinates that the classes would not write themselves.
QByteArray pointRecord(int32_t schema, double x, double y)
{
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeDouble(x);
        ar.writeDouble(y);
    });
}

// Takes the bytes by value because the archive needs a pointer to a modifiable array, and this
// copy outlives the archive. An exception from serialize passes straight through to the caller,
// which the refusal tests rely on.
template <class T>
T loadFrom(QByteArray bytes)
{
    T value;
    CArchive ar(&bytes, CArchive::Load);
    value.serialize(ar);
    return value;
}

} // namespace

TEST(MPoint, EqualityToleranceGrowsWithMagnitude)
{
    struct Case { MPoint a; MPoint b; bool equal; };
    const Case cases[] = {
        {{1.0, 2.0}, {1.0 + 1e-14, 2.0 - 1e-14}, true},
        {{1e6, 0.0}, {1e6 + 1e-9, 0.0}, true},
        {{0.0, 0.0}, {2e-13, 0.0}, false},
        {{0.0, 0.0}, {0.0, 2e-13}, false},
        {{3.0, -4.0}, {3.0, -4.0}, true},
    };
    // No fixed tolerance satisfies the table: a gap of 1e-9 is equal at 1e6, while 2e-13 is
    // unequal at the origin.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b.x << ", " << c.b.y);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
}

TEST(MPoint, TranslationDistanceAndSwaps)
{
    const MPoint p(1.0, 2.0);
    const MVector v(3.0, -6.0);
    EXPECT_EQ(MPoint(p, v), MPoint(4.0, -4.0));
    EXPECT_EQ(p + v, MPoint(4.0, -4.0));
    EXPECT_EQ(p - v, MPoint(-2.0, 8.0));
    MPoint q = p;
    q += v;
    // q is (4, -4) here; taking away (6, -12) leaves (-2, 8).
    q -= v * 2.0;
    EXPECT_EQ(q, MPoint(-2.0, 8.0));

    // The offset is (3, -6), so the square is 9 + 36 = 45.
    EXPECT_DOUBLE_EQ(p.distanceSquaredTo(p + v), 45.0);
    EXPECT_DOUBLE_EQ(p.distanceTo(p + v), std::sqrt(45.0));

    MPoint a(1.0, 2.0);
    MPoint b(5.0, 7.0);
    a.swap(b);
    EXPECT_EQ(a, MPoint(5.0, 7.0));
    EXPECT_EQ(b, MPoint(1.0, 2.0));
    a.swapXY();
    EXPECT_EQ(a, MPoint(7.0, 5.0));
    a.scale(-0.5);
    EXPECT_EQ(a, MPoint(-3.5, -2.5));
}

TEST(MPoint, ToPointTruncatesTowardZero)
{
    // Rounding down would give -3 for -2.9, and -1 for the -0.5 below.
    EXPECT_EQ(MPoint(2.9, -2.9).toPoint(), IntPoint(2, -2));
    EXPECT_EQ(MPoint(-0.5, 7.0).toPoint(), IntPoint(0, 7));
    // Points read from a file can lie anywhere; drawing adds widths to them.
    const int limit = MPoint::kDrawingLimit;
    EXPECT_EQ(MPoint(1e300, -1e300).toPoint(), IntPoint(limit, -limit));
    // This value still fits a 32-bit int, so the clamp must act well before overflow, not just at
    // the edge of the type.
    EXPECT_EQ(MPoint(2147483000.0, -2147483000.0).toPoint(), IntPoint(limit, -limit));
    // NaN turns into 0 on its own axis only; the other coordinate is kept.
    EXPECT_EQ(MPoint(std::nan(""), 12.0).toPoint(), IntPoint(0, 12));
    EXPECT_EQ(MPoint(1.5, -2.25).toPointF(), QPointF(1.5, -2.25));
}

TEST(MPointArchive, RecordIsSchemaThenCoordinates)
{
    MPoint p(1.25, -3.5);
    EXPECT_BYTES_EQ(p.toByteArray(), pointRecord(MPoint::kSchema, 1.25, -3.5));
    MVector v(-0.5, 8.0);
    EXPECT_BYTES_EQ(v.toByteArray(), pointRecord(MPoint::kSchema, -0.5, 8.0));
}

TEST(MPointArchive, OlderSchemaLoadsAndNewerIsRefused)
{
    const MPoint fromZero = loadFrom<MPoint>(pointRecord(0, 4.0, 5.0));
    // Coordinates are compared one at a time as doubles, since == on whole points would let small
    // differences pass.
    EXPECT_EQ(fromZero.x, 4.0);
    EXPECT_EQ(fromZero.y, 5.0);
    const MVector vectorFromZero = loadFrom<MVector>(pointRecord(0, -1.0, 2.0));
    EXPECT_EQ(vectorFromZero.x, -1.0);
    EXPECT_EQ(vectorFromZero.y, 2.0);

    // The coordinates are valid zeros, so only the schema number can cause the refusal.
    EXPECT_THROW(loadFrom<MPoint>(pointRecord(2, 0.0, 0.0)), MLoadingFutureVersionException);
    EXPECT_THROW(loadFrom<MVector>(pointRecord(2, 0.0, 0.0)), MLoadingFutureVersionException);
}

// A stored coordinate that is not finite or lies beyond the bound no figure
// comes near is damage, refused where it is read; one at the bound is read
// as stored. Points and vectors share the form.
TEST(MPointArchive, CoordinatesBeyondTheBoundAreRefused)
{
    const double inf = std::numeric_limits<double>::infinity();
    // nextafter gives the first double above the bound, which together with the load at exactly
    // the bound below pins the limit as inclusive.
    for (double bad : {1.7e308, -1.7e308, inf, -inf, std::nan(""), std::nextafter(kMaxStoredMagnitude, inf)}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(loadFrom<MPoint>(pointRecord(1, bad, 0.0)), MArchiveValueOutOfRange);
        EXPECT_THROW(loadFrom<MPoint>(pointRecord(1, 0.0, bad)), MArchiveValueOutOfRange);
        EXPECT_THROW(loadFrom<MVector>(pointRecord(1, bad, 0.0)), MArchiveValueOutOfRange);
        // Negating covers the opposite sign, including the first double below the negative bound.
        EXPECT_THROW(loadFrom<MVector>(pointRecord(1, 0.0, -bad)), MArchiveValueOutOfRange);
    }
    const MPoint far = loadFrom<MPoint>(pointRecord(1, kMaxStoredMagnitude, -kMaxStoredMagnitude));
    EXPECT_EQ(far.x, kMaxStoredMagnitude);
    EXPECT_EQ(far.y, -kMaxStoredMagnitude);
    EXPECT_EQ(far.toPoint(), IntPoint(MPoint::kDrawingLimit, -MPoint::kDrawingLimit));
}

TEST(MPointArchive, ListOfTwoPointsRoundTripsByteExactly)
{
    MPoint first(1.5, -2.0);
    MPoint second(1e6 + 0.125, 3.0);
    CObList list;
    // The list is given addresses of stack objects, so this depends on it not deleting its
    // elements.
    list.addTail(&first);
    list.addTail(&second);
    QByteArray bytes = storeToBytes([&](CArchive& ar) { ar.writeObject(&list); });

    CArchive in(&bytes, CArchive::Load);
    std::unique_ptr<CObList> loaded(readObjectOf<CObList>(in));
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->count(), 2);
    // Removing each point hands it to a unique_ptr. The cast is unchecked, so the class is
    // asserted before any coordinate is read.
    std::unique_ptr<MPoint> loadedFirst(static_cast<MPoint*>(loaded->removeHead()));
    std::unique_ptr<MPoint> loadedSecond(static_cast<MPoint*>(loaded->removeHead()));
    ASSERT_EQ(loadedFirst->runtimeClass(), &MPoint::classRecord);
    ASSERT_EQ(loadedSecond->runtimeClass(), &MPoint::classRecord);
    EXPECT_EQ(loadedFirst->x, first.x);
    EXPECT_EQ(loadedFirst->y, first.y);
    EXPECT_EQ(loadedSecond->x, second.x);
    EXPECT_EQ(loadedSecond->y, second.y);

    CObList again;
    again.addTail(loadedFirst.get());
    again.addTail(loadedSecond.get());
    EXPECT_BYTES_EQ(storeToBytes([&](CArchive& ar) { ar.writeObject(&again); }), bytes);
}

TEST(MPointArchive, FactoriesMakeTheOrigin)
{
    for (const CRuntimeClass* record : {&MPoint::classRecord, &MVector::classRecord}) {
        SCOPED_TRACE(record == &MPoint::classRecord ? "MPoint" : "MVector");
        EXPECT_EQ(record->baseClassName(), CString("CObject"));
        EXPECT_EQ(record->schema(), 1);
        std::unique_ptr<CObject> made(record->createObject());
        ASSERT_TRUE(made);
        EXPECT_EQ(made->runtimeClass(), record);
        // Comparing stored bytes checks both coordinates through CObject, with no cast to either
        // class.
        EXPECT_BYTES_EQ(made->toByteArray(), pointRecord(1, 0.0, 0.0));
    }
}
