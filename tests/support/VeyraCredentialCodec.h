#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

// What the online service does with a sign-in credential: invert the 5 x 5
// key matrix modulo 256 and multiply each five-byte block back. Kept apart
// from the program's own code so that the tests (and the fake service)
// decode by their own route.
namespace veyracredential {

inline constexpr int kSize = 5;

// The inverse of the row-major matrix modulo 256, or nothing when there is
// none (Gauss-Jordan elimination; odd numbers are the units modulo 256).
inline std::optional<QByteArray> inverseMod256(const QByteArray& key)
{
    if (key.size() != kSize * kSize)
        return std::nullopt;
    std::array<std::array<unsigned, 2 * kSize>, kSize> m{};
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j)
            m[size_t(i)][size_t(j)] = static_cast<unsigned char>(key[i * kSize + j]);
        m[size_t(i)][size_t(kSize + i)] = 1;
    }
    for (int column = 0; column < kSize; ++column) {
        int pivot = -1;
        for (int i = column; i < kSize && pivot < 0; ++i) {
            if (m[size_t(i)][size_t(column)] % 2 == 1)
                pivot = i;
        }
        if (pivot < 0)
            return std::nullopt;
        std::swap(m[size_t(column)], m[size_t(pivot)]);
        unsigned inverse = 1;
        for (unsigned candidate = 1; candidate < 256; candidate += 2) {
            if ((candidate * m[size_t(column)][size_t(column)]) % 256 == 1)
                inverse = candidate;
        }
        for (unsigned& value : m[size_t(column)])
            value = (value * inverse) % 256;
        for (int i = 0; i < kSize; ++i) {
            const unsigned factor = m[size_t(i)][size_t(column)];
            if (i == column || factor == 0)
                continue;
            for (int j = 0; j < 2 * kSize; ++j) {
                const unsigned subtrahend = (factor * m[size_t(column)][size_t(j)]) % 256;
                m[size_t(i)][size_t(j)] = (m[size_t(i)][size_t(j)] + 256 - subtrahend) % 256;
            }
        }
    }
    QByteArray result(kSize * kSize, '\0');
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j)
            result[i * kSize + j] = char(m[size_t(i)][size_t(kSize + j)]);
    }
    return result;
}

// The row-major product of two 5 x 5 byte matrices modulo 256.
inline QByteArray multiplyMod256(const QByteArray& a, const QByteArray& b)
{
    QByteArray product(kSize * kSize, '\0');
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            unsigned sum = 0;
            for (int k = 0; k < kSize; ++k)
                sum += unsigned(static_cast<unsigned char>(a[i * kSize + k])) *
                       unsigned(static_cast<unsigned char>(b[k * kSize + j]));
            product[i * kSize + j] = char(sum % 256);
        }
    }
    return product;
}

// The plain text of a credential, or nothing when the text is not lower-case
// hexadecimal of whole blocks or its length marker does not fit.
inline std::optional<QString> decode(const QString& credential, const QByteArray& key)
{
    const std::optional<QByteArray> inverse = inverseMod256(key);
    const QByteArray hex = credential.toLatin1();
    if (!inverse || hex.isEmpty() || hex.size() % (2 * kSize) != 0 || QString::fromLatin1(hex) != credential)
        return std::nullopt;
    for (char c : hex) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return std::nullopt;
    }
    const QByteArray encoded = QByteArray::fromHex(hex);
    QByteArray stream;
    for (qsizetype block = 0; block < encoded.size() / kSize; ++block) {
        for (int j = 0; j < kSize - 1; ++j) {
            unsigned sum = 0;
            for (int i = 0; i < kSize; ++i)
                sum += unsigned(static_cast<unsigned char>(encoded[block * kSize + i])) *
                       unsigned(static_cast<unsigned char>((*inverse)[i * kSize + j]));
            stream.append(char(sum % 256));
        }
    }
    const int marker = static_cast<unsigned char>(stream[0]);
    if (marker < 12 || marker > 15)
        return std::nullopt;
    const qsizetype blocks = encoded.size() / kSize;
    const qsizetype length = 4 * (blocks - 1) + (15 - marker);
    return QString::fromUtf8(stream.mid(1, length));
}

} // namespace veyracredential
