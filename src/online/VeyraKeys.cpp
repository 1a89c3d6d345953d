#include "online/VeyraKeys.h"

#include "core/MLogFile.h"
#include "core/SystemHelpers.h"

#include <QSettings>
#include <QStringList>

#include <cctype>

namespace {

// The built-in values are kept masked so that they do not sit in the binary
// as one readable run; they are unmasked only while material is assembled.
constexpr std::array<unsigned char, 37> kVeyraKeyMask = {
    0x71, 0xb6, 0x38, 0x46, 0x62, 0xc0, 0x13, 0x21, 0x6e, 0xdc, 0x80, 0xac, 0x7d, 0xf6, 0xdf, 0x08, 0xd8, 0x00, 0xb4,
    0xae, 0x9a, 0x85, 0x94, 0x45, 0xd1, 0x31, 0x78, 0x31, 0xf7, 0x00, 0xae, 0x2f, 0x40, 0xd4, 0x7c, 0x30, 0xa3};

// Masked from the front.
constexpr std::array<unsigned char, 37> kBuiltInPieceA = {
    0x64, 0x36, 0xc7, 0x65, 0x07, 0xdb, 0x56, 0xa2, 0x7e, 0x60, 0x05, 0xcb, 0xd8, 0xb8, 0x32, 0x0e, 0x3c, 0x7a, 0x50,
    0x9f, 0xa2, 0x1f, 0xaf, 0x1f, 0x3e, 0xbc, 0xe2, 0xde, 0xfa, 0x75, 0x72, 0x68, 0xf5, 0x1f, 0x2c, 0x87, 0x97};
// Masked from the back.
constexpr std::array<unsigned char, 37> kBuiltInPieceB = {
    0xf6, 0x85, 0x37, 0xc7, 0x17, 0x53, 0xc8, 0x0b, 0x4e, 0x38, 0x3c, 0xdc, 0xe1, 0x1c, 0x08, 0xbc, 0x05, 0x4f, 0xce,
    0x91, 0x4f, 0xf8, 0x00, 0xe6, 0x9f, 0x13, 0x96, 0x42, 0x9d, 0xc7, 0x38, 0xe6, 0x96, 0x13, 0x05, 0x5a, 0x57};
// Masked from the front.
constexpr std::array<unsigned char, 25> kBuiltInCredentialKey = {0x5c, 0x86, 0xac, 0x80, 0xf4, 0xb3, 0xa6, 0x26, 0x3d,
                                                          0xd0, 0x1d, 0xd4, 0x26, 0x04, 0x5d, 0x7d, 0x8e, 0xf8,
                                                          0x91, 0xd0, 0xa5, 0xf2, 0xe0, 0x07, 0xdc};

constexpr std::array<VeyraKeyMaterial::Cycle, 3> kBuiltInCycles = {{{5, 11}, {14, 3}, {23, 29}}};
constexpr int kBuiltInSliceOffset = 17;

template <size_t N>
QByteArray unmaskVeyraKey(const std::array<unsigned char, N>& stored, bool fromBack)
{
    QByteArray bytes(static_cast<qsizetype>(N), 0);
    for (size_t i = 0; i < N; ++i)
        bytes[qsizetype(i)] = char(stored[i] ^ kVeyraKeyMask[fromBack ? kVeyraKeyMask.size() - 1 - i : i]);
    return bytes;
}

bool veyraCyclesUsable(const std::array<VeyraKeyMaterial::Cycle, 3>& cycles)
{
    QByteArray probe(VeyraKeyMaterial::kDigestPieceBytes, '\0');
    for (const VeyraKeyMaterial::Cycle& cycle : cycles) {
        if (!rearrangeKeyPiece(probe, cycle))
            return false;
    }
    return true;
}

bool veyraSliceUsable(int offset)
{
    return offset >= 0 && offset <= VeyraKeyMaterial::kDigestPieceBytes - VeyraKeyMaterial::kDigestSliceBytes;
}

void warnUnusableVeyraKey(const char* entry)
{
    appLog().addFormatted(MLogFile::Warning,
                          "The online service key entry %s/%s is unusable; the built-in value is used",
                          VeyraKeySetting::Group, entry);
}

// A hexadecimal entry of the given size, or the fallback.
QByteArray readVeyraKeyHex(const QSettings& settings, const char* entry, qsizetype size, const QByteArray& fallback,
                        bool (*accept)(const QByteArray&) = nullptr)
{
    const QString key = QLatin1String(entry);
    if (!settings.contains(key))
        return fallback;
    QString text = settings.value(key).toString();
    QByteArray hex = text.toLatin1();
    scrubString(text);
    bool wellFormed = hex.size() == 2 * size;
    for (qsizetype i = 0; wellFormed && i < hex.size(); ++i)
        wellFormed = std::isxdigit(static_cast<unsigned char>(hex[i])) != 0;
    QByteArray bytes = QByteArray::fromHex(hex);
    scrubByteArray(hex);
    if (!wellFormed || bytes.size() != size || (accept && !accept(bytes))) {
        scrubByteArray(bytes);
        warnUnusableVeyraKey(entry);
        return fallback;
    }
    return bytes;
}

} // namespace

bool rearrangeKeyPiece(QByteArray& piece, VeyraKeyMaterial::Cycle cycle)
{
    // A multiplier that is a multiple of the length sends every byte to one
    // place, and the walk from byte 0 would never return.
    if (piece.isEmpty() || cycle.multiplier % piece.size() == 0)
        return false;
    return rotateByteCycle(piece, cycle.multiplier, cycle.addend, 0);
}

bool isKeyMatrixInvertible(const QByteArray& key)
{
    constexpr int n = 5;
    if (key.size() != n * n)
        return false;
    // Invertible modulo 256 exactly when invertible modulo 2: eliminate
    // over the bits.
    std::array<unsigned, n> rows{};
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            rows[size_t(i)] |= (unsigned(static_cast<unsigned char>(key[i * n + j])) & 1u) << j;
    }
    for (int column = 0; column < n; ++column) {
        int pivot = -1;
        for (int i = column; i < n && pivot < 0; ++i) {
            if (rows[size_t(i)] & (1u << column))
                pivot = i;
        }
        if (pivot < 0)
            return false;
        std::swap(rows[size_t(column)], rows[size_t(pivot)]);
        for (int i = 0; i < n; ++i) {
            if (i != column && (rows[size_t(i)] & (1u << column)))
                rows[size_t(i)] ^= rows[size_t(column)];
        }
    }
    return true;
}

bool VeyraKeyMaterial::isUsable() const
{
    return digestPieceA.size() == kDigestPieceBytes && digestPieceB.size() == kDigestPieceBytes &&
           veyraCyclesUsable(digestCycles) && veyraSliceUsable(digestSliceOffset) &&
           isKeyMatrixInvertible(credentialKey);
}

void VeyraKeyMaterial::scrub()
{
    scrubByteArray(digestPieceA);
    scrubByteArray(digestPieceB);
    scrubByteArray(credentialKey);
}

VeyraKeyMaterial builtInVeyraKeys()
{
    VeyraKeyMaterial keys;
    keys.digestPieceA = unmaskVeyraKey(kBuiltInPieceA, false);
    keys.digestPieceB = unmaskVeyraKey(kBuiltInPieceB, true);
    keys.digestCycles = kBuiltInCycles;
    keys.digestSliceOffset = kBuiltInSliceOffset;
    keys.credentialKey = unmaskVeyraKey(kBuiltInCredentialKey, false);
    return keys;
}

VeyraKeyMaterial readVeyraKeys(QSettings& settings)
{
    VeyraKeyMaterial keys = builtInVeyraKeys();
    settings.beginGroup(QLatin1String(VeyraKeySetting::Group));

    keys.digestPieceA = readVeyraKeyHex(settings, VeyraKeySetting::DigestPieceA, VeyraKeyMaterial::kDigestPieceBytes,
                                        keys.digestPieceA);
    keys.digestPieceB = readVeyraKeyHex(settings, VeyraKeySetting::DigestPieceB, VeyraKeyMaterial::kDigestPieceBytes,
                                        keys.digestPieceB);
    keys.credentialKey = readVeyraKeyHex(settings, VeyraKeySetting::CredentialKey,
                                         VeyraKeyMaterial::kCredentialKeyBytes, keys.credentialKey,
                                         &isKeyMatrixInvertible);

    const QString cyclesKey = QLatin1String(VeyraKeySetting::DigestCycles);
    if (settings.contains(cyclesKey)) {
        const QStringList numbers = settings.value(cyclesKey).toString().split(QLatin1Char(','));
        std::array<VeyraKeyMaterial::Cycle, 3> cycles{};
        bool ok = numbers.size() == 2 * int(cycles.size());
        for (qsizetype i = 0; ok && i < numbers.size(); ++i) {
            const int value = numbers[i].trimmed().toInt(&ok);
            (i % 2 == 0 ? cycles[size_t(i / 2)].multiplier : cycles[size_t(i / 2)].addend) = value;
        }
        if (ok && veyraCyclesUsable(cycles))
            keys.digestCycles = cycles;
        else
            warnUnusableVeyraKey(VeyraKeySetting::DigestCycles);
    }

    const QString offsetKey = QLatin1String(VeyraKeySetting::DigestSliceOffset);
    if (settings.contains(offsetKey)) {
        bool ok = false;
        const int offset = settings.value(offsetKey).toString().toInt(&ok);
        if (ok && veyraSliceUsable(offset))
            keys.digestSliceOffset = offset;
        else
            warnUnusableVeyraKey(VeyraKeySetting::DigestSliceOffset);
    }

    settings.endGroup();
    return keys;
}

VeyraKeyMaterial readVeyraKeys()
{
    QSettings settings;
    return readVeyraKeys(settings);
}

namespace {

// The signing key in its stored order, masked with the repeated mask.
constexpr std::array<unsigned char, SigningKeyMaterial::kKeyBytes> kBuiltInSigningKey = {
    0xd9, 0x37, 0xd4, 0x2e, 0x23, 0xaa, 0xf2, 0x3c, 0xab, 0x68, 0x00, 0xa0, 0x9f, 0x4c, 0x3c, 0xd8,
    0x8e, 0xbd, 0x2e, 0x4e, 0x13, 0x29, 0x43, 0x92, 0xaa, 0x43, 0x90, 0x80, 0x40, 0xd0, 0xd8, 0x7f,
    0x58, 0x85, 0x63, 0x26, 0x52, 0x19, 0x44, 0xc5, 0x1c, 0xd0, 0x21, 0xcd, 0x15, 0x65, 0x3e, 0x1b,
    0xb0, 0xd5, 0x47, 0xe6, 0xa0, 0xab, 0x2e, 0xdf, 0x12, 0x52, 0xc7, 0x44, 0x9f, 0x9d, 0xd8, 0xc5};
// A full cycle: every byte of the key moves.
constexpr VeyraKeyMaterial::Cycle kBuiltInSigningCycle{5, 7};

bool signingCycleUsable(VeyraKeyMaterial::Cycle cycle)
{
    QByteArray probe(SigningKeyMaterial::kKeyBytes, '\0');
    return rearrangeKeyPiece(probe, cycle);
}

} // namespace

bool SigningKeyMaterial::isUsable() const
{
    return storedKey.size() == kKeyBytes && signingCycleUsable(cycle);
}

void SigningKeyMaterial::scrub()
{
    scrubByteArray(storedKey);
}

SigningKeyMaterial builtInSigningKey()
{
    SigningKeyMaterial material;
    material.storedKey = QByteArray(SigningKeyMaterial::kKeyBytes, '\0');
    for (size_t i = 0; i < kBuiltInSigningKey.size(); ++i)
        material.storedKey[qsizetype(i)] = char(kBuiltInSigningKey[i] ^ kVeyraKeyMask[i % kVeyraKeyMask.size()]);
    material.cycle = kBuiltInSigningCycle;
    return material;
}

SigningKeyMaterial readSigningKey(QSettings& settings)
{
    SigningKeyMaterial material = builtInSigningKey();
    settings.beginGroup(QLatin1String(VeyraKeySetting::Group));
    material.storedKey = readVeyraKeyHex(settings, VeyraKeySetting::SigningKey, SigningKeyMaterial::kKeyBytes,
                                         material.storedKey);

    const QString cycleKey = QLatin1String(VeyraKeySetting::SigningCycle);
    if (settings.contains(cycleKey)) {
        const QStringList numbers = settings.value(cycleKey).toString().split(QLatin1Char(','));
        VeyraKeyMaterial::Cycle cycle;
        bool ok = numbers.size() == 2;
        if (ok)
            cycle.multiplier = numbers[0].trimmed().toInt(&ok);
        if (ok)
            cycle.addend = numbers[1].trimmed().toInt(&ok);
        if (ok && signingCycleUsable(cycle))
            material.cycle = cycle;
        else
            warnUnusableVeyraKey(VeyraKeySetting::SigningCycle);
    }
    settings.endGroup();
    return material;
}

SigningKeyMaterial readSigningKey()
{
    QSettings settings;
    return readSigningKey(settings);
}

QByteArray restoreSigningKey(const SigningKeyMaterial& material)
{
    if (!material.isUsable())
        return {};
    QByteArray key = material.storedKey;
    key.detach();
    rearrangeKeyPiece(key, material.cycle);
    return key;
}

QByteArray storedSigningKeyOrder(const QByteArray& key, VeyraKeyMaterial::Cycle cycle)
{
    if (key.size() != SigningKeyMaterial::kKeyBytes || !signingCycleUsable(cycle))
        return {};
    // The inverse of one step: every byte on the cycle moves to the next
    // position, from which the restoring step takes it back.
    QByteArray stored = key;
    stored.detach();
    const qint64 length = key.size();
    qint64 p = 0;
    do {
        const qint64 next = (cycle.addend + qint64(cycle.multiplier) * p) % length;
        stored[qsizetype(next)] = key[qsizetype(p)];
        p = next;
    } while (p != 0);
    return stored;
}
