#pragma once

#include <QByteArray>

// Decompression never trusts the size a stream announces beyond this.
inline constexpr qsizetype kMaxDecompressedBytes = qsizetype(256) * 1024 * 1024;

// qCompress form: a 4-byte big-endian uncompressed length, then a zlib stream.
// level -1 is zlib's default, 0 to 9 otherwise.
QByteArray compressBytes(const QByteArray& bytes, int level = -1);
// The inverse of compressBytes; empty when the data are damaged or would
// decompress to more than maxSize bytes.
QByteArray uncompressBytes(const QByteArray& bytes, qsizetype maxSize = kMaxDecompressedBytes);

// One complete gzip member (RFC 1952); empty on failure.
QByteArray gzipBytes(const QByteArray& bytes, int level = -1);
// The content of one gzip member, sized by its trailer; empty on failure or
// when the trailer announces more than maxSize bytes.
QByteArray gunzipBytes(const QByteArray& bytes, qsizetype maxSize = kMaxDecompressedBytes);

// A heap copy owned by the caller; null for null.
QByteArray* copyByteArrayToHeap(const QByteArray* bytes);
