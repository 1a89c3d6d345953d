#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>

// The running state of a SHA-256 computation: eight 32-bit words.
using Sha256State = std::array<uint32_t, 8>;

// Size in bytes of one block of the SHA-256 compression function.
inline constexpr int sha256BlockSize = 64;

// Size in bytes of a SHA-256 digest.
inline constexpr int sha256DigestSize = 32;

// The raw 32-byte SHA-256 digest (not hex text) of the given bytes.
QByteArray sha256Digest(const QByteArray& data);

// One compression step: folds a 64-byte block into the running state.
void sha256Transform(Sha256State& state, const unsigned char* block);

// base raised to exponent modulo modulus, by square-and-multiply with 64-bit
// products so every 32-bit modulus is safe. A negative exponent is taken as
// its 32-bit pattern.
unsigned modPow(unsigned base, int exponent, unsigned modulus);
