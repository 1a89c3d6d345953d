/*
 * Computes SHA-256 digests of byte arrays held in memory, and modular powers of 32-bit numbers. A
 * digest starts from the fixed initial state, folds in each whole block of the message in order,
 * then the one or two padded blocks built from the rest, and writes the state out big-endian. The
 * modular power stands apart and shares nothing with the hashing; no function here keeps state
 * between calls.
 */
#include "core/Sha256.h"

#include <cassert>
#include <cstring>

namespace {

constexpr Sha256State initialState = {
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
    0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
};

constexpr std::array<uint32_t, 64> roundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// The message length in bits closes the padding as a big-endian 64-bit number.
constexpr int lengthFieldSize = 8;
constexpr unsigned char paddingMarker = 0x80;

// n must lie in 1 .. 31: with 0 the left shift would be by 32, which is undefined for a 32-bit
// value.
constexpr uint32_t rotateRight(uint32_t x, int n)
{
    return (x >> n) | (x << (32 - n));
}

uint32_t readBigEndian32(const unsigned char* p)
{
    // Each byte is widened to unsigned before its shift; as a promoted int, a top byte of 0x80 or
    // more would shift into the sign bit.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

void writeBigEndian32(uint32_t value, unsigned char* p)
{
    p[0] = static_cast<unsigned char>(value >> 24);
    p[1] = static_cast<unsigned char>(value >> 16);
    p[2] = static_cast<unsigned char>(value >> 8);
    p[3] = static_cast<unsigned char>(value);
}

} // namespace

void sha256Transform(Sha256State& state, const unsigned char* block)
{
    std::array<uint32_t, 64> w;
    for (int i = 0; i < 16; ++i)
        w[i] = readBigEndian32(block + 4 * i);
    // Stretches the block's 16 words to 64, one for each round. Sums wrap modulo 2^32, as the
    // algorithm requires.
    for (int i = 16; i < 64; ++i) {
        const uint32_t s0 = rotateRight(w[i - 15], 7) ^ rotateRight(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const uint32_t s1 = rotateRight(w[i - 2], 17) ^ rotateRight(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }

    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
    for (int i = 0; i < 64; ++i) {
        const uint32_t s1 = rotateRight(e, 6) ^ rotateRight(e, 11) ^ rotateRight(e, 25);
        const uint32_t choice = (e & f) ^ (~e & g);
        const uint32_t t1 = h + s1 + choice + roundConstants[i] + w[i];
        const uint32_t s0 = rotateRight(a, 2) ^ rotateRight(a, 13) ^ rotateRight(a, 22);
        const uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const uint32_t t2 = s0 + majority;
        // The order matters: each variable is copied on before it is overwritten, and e takes the
        // old d before d changes.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }

    // Adding the rounds' result to the incoming state, rather than replacing it, chains this block
    // to those before it.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

QByteArray sha256Digest(const QByteArray& data)
{
    Sha256State state = initialState;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const qsizetype size = data.size();

    qsizetype offset = 0;
    for (; size - offset >= sha256BlockSize; offset += sha256BlockSize)
        sha256Transform(state, bytes + offset);

    // The tail, the marker byte and the length need two blocks when the tail
    // leaves fewer than nine bytes free in its block.
    std::array<unsigned char, 2 * sha256BlockSize> tail{};
    const qsizetype tailSize = size - offset;
    std::memcpy(tail.data(), bytes + offset, size_t(tailSize));
    tail[size_t(tailSize)] = paddingMarker;
    // 55 tail bytes make 55 + 1 + 8 = 64 and fit one block; 56 need two.
    const int tailBlocks = tailSize + 1 + lengthFieldSize <= sha256BlockSize ? 1 : 2;
    const int tailLength = tailBlocks * sha256BlockSize;

    const uint64_t bitLength = uint64_t(size) * 8;
    // Fills the field from its last byte backwards: a 3-byte message stores 24 in the final byte
    // and zeros before it.
    for (int i = 0; i < lengthFieldSize; ++i)
        tail[size_t(tailLength - 1 - i)] = static_cast<unsigned char>(bitLength >> (8 * i));
    for (int block = 0; block < tailBlocks; ++block)
        sha256Transform(state, tail.data() + block * sha256BlockSize);

    QByteArray digest(sha256DigestSize, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(digest.data());
    for (size_t i = 0; i < state.size(); ++i)
        writeBigEndian32(state[i], out + 4 * i);
    return digest;
}

unsigned modPow(unsigned base, int exponent, unsigned modulus)
{
    assert(modulus != 0);
    uint64_t r = base % modulus;
    if (r < 2)
        return unsigned(r);

    // For 3 to the power 5 modulo 7, the bits 101 multiply in 3 and then 4, giving 12 % 7 = 5.
    uint64_t result = 1;
    for (uint32_t bits = uint32_t(exponent); bits != 0; bits >>= 1) {
        if (bits & 1u)
            result = result * r % modulus;
        r = r * r % modulus;
    }
    return unsigned(result);
}
