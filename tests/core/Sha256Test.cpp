#include "core/Sha256.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace {

struct DigestCase
{
    const char* name;
    QByteArray message;
    const char* hexDigest;
};

// Test vectors published with FIPS 180-4 and its examples.
const DigestCase publishedVectors[] = {
    {"empty", QByteArray(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", QByteArray("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"448 bits", QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {"896 bits",
     QByteArray("abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnop"
                "qrstnopqrstu"),
     "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
    {"million a", QByteArray(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
};

TEST(Sha256Test, PublishedVectors)
{
    for (const DigestCase& c : publishedVectors) {
        SCOPED_TRACE(c.name);
        const QByteArray digest = sha256Digest(c.message);
        EXPECT_EQ(digest.size(), sha256DigestSize);
        EXPECT_EQ(digest.toHex(), QByteArray(c.hexDigest));
    }
}

// Lengths around the padding boundaries: 55 bytes still fit the marker and
// the length into one final block, 56 need a second; exact multiples of the
// block size get a block of padding alone.
TEST(Sha256Test, PaddingBoundariesAgreeWithQt)
{
    for (int size : {1, 54, 55, 56, 57, 63, 64, 65, 119, 120, 127, 128, 129}) {
        SCOPED_TRACE(size);
        QByteArray message(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            message[i] = char((i * 37 + 11) & 0xFF);
        EXPECT_EQ(sha256Digest(message), QCryptographicHash::hash(message, QCryptographicHash::Sha256));
    }
}

TEST(Sha256Test, TransformOfThePaddedEmptyMessageGivesItsDigest)
{
    Sha256State state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                         0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    unsigned char block[sha256BlockSize] = {0x80};
    sha256Transform(state, block);
    EXPECT_EQ(state[0], 0xe3b0c442u);
    EXPECT_EQ(state[7], 0x7852b855u);
}

struct ModPowCase
{
    unsigned base;
    int exponent;
    unsigned modulus;
    unsigned expected;
};

TEST(ModPowTest, Table)
{
    constexpr unsigned hashModulus = 4294967291u; // 2^32 - 5
    const ModPowCase cases[] = {
        {1, 5, 7, 1},
        {8, 5, 7, 1}, // 8 mod 7 is 1
        {3, 4, 7, 4},
        {3, 0, 7, 1},
        {7, 3, 7, 0},
        {10, 1, 7, 3},
        {2, 10, 1000, 24},
        // Squares of residues near 2^32 need the 64-bit product:
        // (p - 1)^2 = 1 and (p - 2)^3 = -8 modulo p.
        {hashModulus - 1, 2, hashModulus, 1},
        {hashModulus - 2, 3, hashModulus, hashModulus - 8},
        {0xFFFFFFFFu, 2, hashModulus, 16}, // 2^32 - 1 = 4 (mod p)
        // Fermat: a^(p-1) = 1 for a prime p. The exponent's 32-bit pattern
        // counts when it does not fit a signed int.
        {123456789u, int(hashModulus - 1), hashModulus, 1},
        {2, -1, 7, 1}, // 2^(2^32 - 1) = 2^(3 * 1431655765) = 1 (mod 7)
    };
    for (const ModPowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << "^" << c.exponent << " mod " << c.modulus);
        EXPECT_EQ(modPow(c.base, c.exponent, c.modulus), c.expected);
    }
}

} // namespace
