#include "online/VeyraEncoding.h"

#include "core/Sha256.h"
#include "core/SystemHelpers.h"
#include "online/VeyraKeys.h"

QString toBase64UrlText(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QByteArray hmacSha256(const QByteArray& key, const QByteArray& message)
{
    QByteArray block = key.size() > sha256BlockSize ? sha256Digest(key) : key;
    block.resize(sha256BlockSize, '\0');

    QByteArray inner(sha256BlockSize, '\0');
    QByteArray outer(sha256BlockSize, '\0');
    for (int i = 0; i < sha256BlockSize; ++i) {
        inner[i] = char(block[i] ^ 0x36);
        outer[i] = char(block[i] ^ 0x5C);
    }
    scrubByteArray(block);

    inner.append(message);
    QByteArray innerDigest = sha256Digest(inner);
    scrubByteArray(inner);
    outer.append(innerDigest);
    scrubByteArray(innerDigest);
    QByteArray result = sha256Digest(outer);
    scrubByteArray(outer);
    return result;
}

QByteArray keyedDigest(const QByteArray& data)
{
    VeyraKeyMaterial keys = readVeyraKeys();
    QByteArray digest = keyedDigest(data, keys);
    keys.scrub();
    return digest;
}

QByteArray keyedDigest(const QByteArray& data, const VeyraKeyMaterial& keys)
{
    // The material is checked when it is read; a hand-made set that does not
    // fit is replaced by the built-in one rather than indexed out of range.
    if (!keys.isUsable()) {
        VeyraKeyMaterial builtIn = builtInVeyraKeys();
        QByteArray digest = keyedDigest(data, builtIn);
        builtIn.scrub();
        return digest;
    }

    QByteArray working = keys.digestPieceA;
    rearrangeKeyPiece(working, keys.digestCycles[0]);
    QByteArray hmacKey = working;
    QByteArray pieceB = keys.digestPieceB;
    rearrangeKeyPiece(pieceB, keys.digestCycles[1]);
    rearrangeKeyPiece(working, keys.digestCycles[2]);

    QByteArray message;
    message.reserve(data.size() + pieceB.size() + VeyraKeyMaterial::kDigestSliceBytes);
    message.append(data);
    message.append(pieceB);
    message.append(working.constData() + keys.digestSliceOffset, VeyraKeyMaterial::kDigestSliceBytes);

    QByteArray digest = hmacSha256(hmacKey, message);
    scrubByteArray(message);
    scrubByteArray(hmacKey);
    scrubByteArray(pieceB);
    scrubByteArray(working);
    return digest;
}

QString encodeCredential(const QString& text)
{
    VeyraKeyMaterial keys = readVeyraKeys();
    QString encoded = encodeCredential(text, keys);
    keys.scrub();
    return encoded;
}

QString encodeCredential(const QString& text, const VeyraKeyMaterial& keys)
{
    // A key the service cannot invert would make the sign-in unreadable to
    // it; the built-in key is used instead.
    if (!isKeyMatrixInvertible(keys.credentialKey)) {
        VeyraKeyMaterial builtIn = builtInVeyraKeys();
        QString encoded = encodeCredential(text, builtIn);
        builtIn.scrub();
        return encoded;
    }
    QByteArray utf8 = text.toUtf8();
    QByteArray encoded = encodeWithKeyMatrix(utf8, keys.credentialKey);
    scrubByteArray(utf8);
    QByteArray hex = encoded.toHex();
    scrubByteArray(encoded);
    QString result = QString::fromLatin1(hex);
    scrubByteArray(hex);
    return result;
}
