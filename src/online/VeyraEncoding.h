#pragma once

#include <QByteArray>
#include <QString>

struct VeyraKeyMaterial;

// The text form of hashes and other binary values in what the online
// assignment service receives: base64 in the URL alphabet, without padding.
QString toBase64UrlText(const QByteArray& bytes);

// HMAC over SHA-256 with 64-byte blocks; 32 bytes.
QByteArray hmacSha256(const QByteArray& key, const QByteArray& message);

// The keyed digest by which the service names question images and checks
// that a posted assignment comes from this program; 32 bytes. The key is
// rebuilt from the stored pieces on every call and wiped afterwards.
QByteArray keyedDigest(const QByteArray& data);
QByteArray keyedDigest(const QByteArray& data, const VeyraKeyMaterial& keys);

// The sign-in e-mail address or password as the service receives it: its
// UTF-8 bytes under the credential key matrix, in lower-case hexadecimal.
// Random bytes are mixed into every block, so two encodings of one text
// differ; the UTF-8 copy is wiped before returning.
QString encodeCredential(const QString& text);
QString encodeCredential(const QString& text, const VeyraKeyMaterial& keys);
