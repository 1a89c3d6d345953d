// Numbers in scientific notation: the archive record and its class record.

#include "math/display/MSciNumber.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

// The record is three fields in a fixed order: schema 1, mantissa, exponent. The schema and
// exponent are spelled out as four little-endian bytes, while the mantissa bytes come from
// writeDouble itself, so the test fixes the order of the fields and not how a double is encoded.
TEST(MSciNumberArchive, RecordLayout)
{
    MSciNumber number(6.02, 23);
    const QByteArray bytes = storeToBytes([&](CArchive& ar) { number.serialize(ar); });
    QByteArray expected = bytesOf({1, 0, 0, 0});
    const QByteArray mantissa = storeToBytes([](CArchive& ar) { ar.writeDouble(6.02); });
    expected += mantissa;
    expected += bytesOf({23, 0, 0, 0});
    EXPECT_BYTES_EQ(bytes, expected);
}

TEST(MSciNumberArchive, RoundTripKeepsEveryBit)
{
    // The exponents run to both ends of int32_t, and the smallest denormal and 9.999999999999999
    // would be changed by any detour through shortened decimal text.
    const std::vector<MSciNumber> numbers = {
        MSciNumber(),
        MSciNumber(6.02214076, 23),
        MSciNumber(-1.5, -7),
        MSciNumber(9.999999999999999, std::numeric_limits<int32_t>::min()),
        MSciNumber(std::numeric_limits<double>::denorm_min(), std::numeric_limits<int32_t>::max()),
    };
    for (const MSciNumber& number : numbers) {
        QByteArray bytes = storeToBytes([&](CArchive& ar) { ar.writeObject(&number); });
        CArchive ar(&bytes, CArchive::Load);
        std::unique_ptr<MSciNumber> loaded(readOwnedObject<MSciNumber>(ar));
        ASSERT_NE(loaded, nullptr);
        // The operator == treats 0.0 and -0.0 as equal, so the sign bit is compared on its own.
        EXPECT_EQ(std::signbit(loaded->mantissa()), std::signbit(number.mantissa()));
        EXPECT_EQ(loaded->mantissa(), number.mantissa());
        EXPECT_EQ(loaded->exponent(), number.exponent());
    }
}

TEST(MSciNumberArchive, NewerSchemaIsRefusedBeforeAnythingIsRead)
{
    // A full mantissa and exponent follow schema 2, so the exception comes from the version and
    // not from running out of bytes.
    QByteArray bytes = bytesOf({2, 0, 0, 0});
    bytes += storeToBytes([](CArchive& ar) { ar.writeDouble(4.0); });
    bytes += bytesOf({3, 0, 0, 0});
    CArchive ar(&bytes, CArchive::Load);
    MSciNumber number(1.25, 5);
    EXPECT_THROW(number.serialize(ar), MLoadingFutureVersionException);
    EXPECT_EQ(number.mantissa(), 1.25);
    EXPECT_EQ(number.exponent(), 5);
    // Position 4 means that just the schema integer was consumed.
    EXPECT_EQ(ar.position(), 4);
}

TEST(MSciNumberArchive, ShortRecordRaisesAndChangesNothing)
{
    // The bytes end after the mantissa. Since 1.25 must survive as well as 5, a mantissa that was
    // read successfully may not be stored until the exponent has arrived too.
    QByteArray bytes = bytesOf({1, 0, 0, 0});
    bytes += storeToBytes([](CArchive& ar) { ar.writeDouble(4.0); });
    CArchive ar(&bytes, CArchive::Load);
    MSciNumber number(1.25, 5);
    EXPECT_THROW(number.serialize(ar), MArchiveEndOfData);
    EXPECT_EQ(number.mantissa(), 1.25);
    EXPECT_EQ(number.exponent(), 5);
}

TEST(MSciNumberArchive, ClassRecord)
{
    const CRuntimeClass* record = findRuntimeClass("MSciNumber");
    // Addresses are compared, so the registry has to hand back the class's own static record and
    // not an equal copy.
    ASSERT_EQ(record, &MSciNumber::classRecord);
    EXPECT_EQ(record->baseClassName(), CString("CObject"));
    EXPECT_EQ(record->schema(), 1);
    std::unique_ptr<CObject> made(record->createObject());
    const auto* number = dynamic_cast<const MSciNumber*>(made.get());
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->mantissa(), 0.0);
    EXPECT_EQ(number->exponent(), 0);
}
