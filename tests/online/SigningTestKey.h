#pragma once

#include "online/VeyraKeys.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QSettings>
#include <QString>

// A request-signing key of the tests' own, unrelated to the built-in one,
// shared by the program under test (through the settings it reads its key
// from) and the tests' side of the signing server.
namespace signingtestkey {

inline QByteArray key()
{
    QByteArray bytes;
    for (int i = 0; i < SigningKeyMaterial::kKeyBytes; ++i)
        bytes.append(char((37 * i + 11) % 256));
    return bytes;
}

// Qt's own HMAC, to check ours against an implementation that is not ours.
inline QByteArray referenceMac(const QByteArray& macKey, const QByteArray& bytes)
{
    return QMessageAuthenticationCode::hash(bytes, macKey, QCryptographicHash::Sha256);
}

// Writes the key, in its stored order under the cycle, where the program
// reads it.
inline void store(const QByteArray& plainKey = key(), VeyraKeyMaterial::Cycle cycle = {9, 3})
{
    QSettings settings;
    settings.beginGroup(QLatin1String(VeyraKeySetting::Group));
    settings.setValue(QLatin1String(VeyraKeySetting::SigningKey),
                      QString::fromLatin1(storedSigningKeyOrder(plainKey, cycle).toHex()));
    settings.setValue(QLatin1String(VeyraKeySetting::SigningCycle),
                      QStringLiteral("%1,%2").arg(cycle.multiplier).arg(cycle.addend));
}

} // namespace signingtestkey
