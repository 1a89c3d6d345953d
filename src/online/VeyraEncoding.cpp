#include "online/VeyraEncoding.h"

#include "core/Sha256.h"

QString toBase64UrlText(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QByteArray veyraImageHash(const QByteArray& gzipBytes)
{
    return sha256Digest(gzipBytes);
}
