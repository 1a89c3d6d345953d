#pragma once

#include <QByteArray>

#include <array>

class QSettings;

// The key material the online assignment service shares with this program:
// the pieces the keyed digest is built from and the credential key matrix.
// All of it is read here and nowhere else, from settings whose defaults are
// the built-in values, so that a changed key needs no new build. None of it
// is ever written to the log.
struct VeyraKeyMaterial
{
    static constexpr int kDigestPieceBytes = 37;
    static constexpr int kDigestSliceBytes = 7;
    static constexpr int kCredentialKeyBytes = 25;

    // One rearrangement of a digest piece along the cycle of its byte 0
    // under p -> (addend + multiplier * p) mod 37.
    struct Cycle
    {
        int multiplier = 1;
        int addend = 0;
    };

    QByteArray digestPieceA;
    QByteArray digestPieceB;
    // The key from piece A, piece B, then the slice from piece A.
    std::array<Cycle, 3> digestCycles{};
    int digestSliceOffset = 0;
    // A 5 x 5 matrix, row-major, that must be invertible modulo 256: the
    // service decodes the sign-in credentials with its inverse.
    QByteArray credentialKey;

    // Every piece has its size, every cycle comes back to byte 0, the slice
    // lies inside piece A and the credential key is invertible.
    bool isUsable() const;
    // Overwrites the buffers before they are released.
    void scrub();
};

// The values the program was built with; assembled from their stored form
// on every call.
VeyraKeyMaterial builtInVeyraKeys();

// The material in the settings group "VeyraKeys" (hexadecimal texts, the
// cycles as six comma-separated numbers), each entry defaulting to its
// built-in value. An entry that cannot be used falls back to the built-in
// value with a warning naming the entry, never its value.
VeyraKeyMaterial readVeyraKeys(QSettings& settings);
// The same from the application's settings store; safe on any thread.
VeyraKeyMaterial readVeyraKeys();

// Setting names, for whoever writes a new key.
namespace VeyraKeySetting {
inline constexpr const char* Group = "VeyraKeys";
inline constexpr const char* DigestPieceA = "DigestPieceA";
inline constexpr const char* DigestPieceB = "DigestPieceB";
inline constexpr const char* DigestCycles = "DigestCycles";
inline constexpr const char* DigestSliceOffset = "DigestSliceOffset";
inline constexpr const char* CredentialKey = "CredentialKey";
} // namespace VeyraKeySetting

// True when the 5 x 5 byte matrix (row-major, 25 bytes) has an inverse
// modulo 256, that is an odd determinant.
bool isKeyMatrixInvertible(const QByteArray& key);

// Moves the bytes on the cycle of byte 0 one step along it, in place; false
// (and the data unchanged) when the cycle does not come back to byte 0.
bool rearrangeKeyPiece(QByteArray& piece, VeyraKeyMaterial::Cycle cycle);

// The 64-byte key the request-signing server shares with this program, in
// its stored (rearranged) order: one step along the cycle of byte 0 under
// p -> (addend + multiplier * p) mod 64 gives the key itself. Like the rest
// of the key material it is read from the settings (group "VeyraKeys",
// "SigningKey" as hexadecimal text, "SigningCycle" as two comma-separated
// numbers) with the built-in values as defaults, and never logged.
struct SigningKeyMaterial
{
    static constexpr int kKeyBytes = 64;

    QByteArray storedKey;
    VeyraKeyMaterial::Cycle cycle;

    // The key has its size and the cycle comes back to byte 0.
    bool isUsable() const;
    void scrub();
};

SigningKeyMaterial builtInSigningKey();
// An entry that cannot be used falls back to its built-in value with a
// warning naming the entry, never its value.
SigningKeyMaterial readSigningKey(QSettings& settings);
SigningKeyMaterial readSigningKey();

// The key in the server's order, in a new buffer the caller scrubs; empty
// when the material is unusable.
QByteArray restoreSigningKey(const SigningKeyMaterial& material);
// The stored order of a key, for whoever writes a new one to the settings:
// restoreSigningKey of the result gives the key back. Empty when the key
// has not 64 bytes or the cycle never returns.
QByteArray storedSigningKeyOrder(const QByteArray& key, VeyraKeyMaterial::Cycle cycle);

namespace VeyraKeySetting {
inline constexpr const char* SigningKey = "SigningKey";
inline constexpr const char* SigningCycle = "SigningCycle";
} // namespace VeyraKeySetting
