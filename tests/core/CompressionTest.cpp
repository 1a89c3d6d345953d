/*
 * Packs data and unpacks it again in the gzip and qCompress forms, then damages packed copies by
 * hand to see that unpacking answers with an empty array.
 */
#include "core/Compression.h"
#include "support/ByteMatchers.h"

#include <gtest/gtest.h>
#include <random>

namespace {

QByteArray sampleBytes(int size)
{
    // Seeding with the size gives the same bytes on each run.
    std::mt19937 rng(size);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(rng() % 7); // compressible but not trivial
    return bytes;
}

} // namespace

TEST(Gzip, RoundTripsAndHasTheGzipHeader)
{
    for (int size : {0, 1, 100, 70000}) {
        SCOPED_TRACE(size);
        const QByteArray original = sampleBytes(size);
        const QByteArray packed = gzipBytes(original, 9);
        // Ten header bytes plus an eight-byte trailer make 18 the least size, even for empty
        // input.
        ASSERT_GE(packed.size(), 18);
        EXPECT_BYTES_EQ(packed.left(3), bytesOf({0x1F, 0x8B, 0x08}));
        EXPECT_EQ(gunzipBytes(packed), original);
    }
}

TEST(Gzip, DamagedOrOversizedInputGivesEmpty)
{
    // One byte short of that minimum.
    EXPECT_TRUE(gunzipBytes(QByteArray(17, '\x1F')).isEmpty());

    QByteArray packed = gzipBytes(QByteArray(1000, 'a'));
    QByteArray smallerTrailer = packed;
    // The length is little-endian in the last four bytes: 1000 is E8 03 00 00, and 0A 00 00 00 is
    // 10.
    smallerTrailer[smallerTrailer.size() - 4] = char(10); // announces 10 bytes
    smallerTrailer[smallerTrailer.size() - 3] = 0;
    EXPECT_TRUE(gunzipBytes(smallerTrailer).isEmpty());

    // A bomb that announces more than the cap is refused before allocating.
    EXPECT_TRUE(gunzipBytes(packed, 999).isEmpty());
    EXPECT_EQ(gunzipBytes(packed, 1000).size(), 1000);

    QByteArray flipped = packed;
    // Index 12 lies beyond the ten-byte fixed header.
    flipped[12] = char(flipped[12] ^ 0x55);
    EXPECT_TRUE(gunzipBytes(flipped).isEmpty());
}

TEST(QCompressForm, RoundTripsAndCapsTheAnnouncedSize)
{
    const QByteArray original = sampleBytes(5000);
    const QByteArray packed = compressBytes(original, 9);
    EXPECT_EQ(packed, qCompress(original, 9));
    EXPECT_EQ(uncompressBytes(packed), original);
    EXPECT_TRUE(uncompressBytes(packed, 4999).isEmpty());

    QByteArray lying = packed;
    // The size prefix is big-endian, so its first byte weighs most.
    lying[0] = char(0x7F); // announces about 2 GiB
    EXPECT_TRUE(uncompressBytes(lying).isEmpty());
    EXPECT_TRUE(uncompressBytes(QByteArray("\x00\x00", 2)).isEmpty());
}
