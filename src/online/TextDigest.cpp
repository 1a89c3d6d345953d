#include "online/TextDigest.h"

#include "core/Sha256.h"

static_assert(kTextDigestAlphabetSize == 31);

CString textDigest(const CString& text)
{
    return textDigestOfBytes(text.data(), text.length());
}

CString textDigestOfBytes(const char* bytes, qint32 length)
{
    if (bytes == nullptr || length < 0)
        length = 0;
    const QByteArray digest = sha256Digest(QByteArray::fromRawData(bytes ? bytes : "", length));
    QByteArray hash("1-");
    hash.append(digestSymbols(digest).toByteArray());
    return CString(hash.constData(), int(hash.size()));
}

CString digestSymbols(const QByteArray& digest)
{
    if (digest.size() != sha256DigestSize)
        return CString();
    QByteArray symbols;
    symbols.reserve(19);
    for (int pair = 0; pair < sha256DigestSize / 2; ++pair) {
        if (pair > 0 && pair % 4 == 0)
            symbols.append('-');
        const int sum = int(static_cast<unsigned char>(digest[2 * pair])) +
                        int(static_cast<unsigned char>(digest[2 * pair + 1]));
        symbols.append(kTextDigestAlphabet[sum % kTextDigestAlphabetSize]);
    }
    return CString(symbols.constData(), int(symbols.size()));
}
