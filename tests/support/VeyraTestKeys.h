#pragma once

#include "online/VeyraKeys.h"

#include <QSettings>
#include <QString>
#include <QStringList>

// Key material of the tests' own, shared between the program under test
// (through the settings group it reads its keys from) and the fake online
// service, which decodes credentials and checks digests with it.
namespace veyratestkeys {

inline VeyraKeyMaterial keys()
{
    VeyraKeyMaterial material;
    for (int i = 0; i < VeyraKeyMaterial::kDigestPieceBytes; ++i) {
        material.digestPieceA.append(char((11 * i + 5) % 256));
        material.digestPieceB.append(char(0xa0 ^ i));
    }
    material.digestCycles = {{{5, 2}, {8, 3}, {1, 1}}};
    material.digestSliceOffset = 20;
    // Lower triangular with odd diagonal: invertible modulo 256.
    material.credentialKey = QByteArray::fromHex("0700000000"
                                                 "5d03000000"
                                                 "11e9010000"
                                                 "2a77c30500"
                                                 "b40c6e1909");
    return material;
}

// Writes the keys where the program reads them.
inline void store(QSettings& settings, const VeyraKeyMaterial& material = keys())
{
    settings.beginGroup(QLatin1String(VeyraKeySetting::Group));
    settings.setValue(QLatin1String(VeyraKeySetting::DigestPieceA), QString::fromLatin1(material.digestPieceA.toHex()));
    settings.setValue(QLatin1String(VeyraKeySetting::DigestPieceB), QString::fromLatin1(material.digestPieceB.toHex()));
    QStringList cycles;
    for (const VeyraKeyMaterial::Cycle& cycle : material.digestCycles)
        cycles << QString::number(cycle.multiplier) << QString::number(cycle.addend);
    settings.setValue(QLatin1String(VeyraKeySetting::DigestCycles), cycles.join(QLatin1Char(',')));
    settings.setValue(QLatin1String(VeyraKeySetting::DigestSliceOffset), material.digestSliceOffset);
    settings.setValue(QLatin1String(VeyraKeySetting::CredentialKey),
                      QString::fromLatin1(material.credentialKey.toHex()));
    settings.endGroup();
}

} // namespace veyratestkeys
