#pragma once

#include <QByteArray>
#include <QString>

// The text form of hashes and other binary values in what the online
// assignment service receives: base64 in the URL alphabet, without padding.
QString toBase64UrlText(const QByteArray& bytes);

// The identity of an exported image, taken over its compressed bytes, so that
// identical drawings get identical names. The service names images by a
// keyed digest that comes with its client; until then the plain SHA-256
// digest stands in, with the same size and the same equalities.
QByteArray veyraImageHash(const QByteArray& gzipBytes);
