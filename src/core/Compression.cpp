/*
 * Converts byte arrays to and from two formats, Qt's length-prefixed zlib stream and a single gzip
 * member. Both decompressors read the length the data announce, hold it against the caller's limit
 * before any output is allocated, and hand over to one inflate routine that accepts only a stream
 * of exactly that length. Failure is an empty array, which is also what valid empty content
 * decompresses to.
 */
#include "core/Compression.h"

#include <QtEndian>
#include <limits>
#include <zlib.h>

namespace {

constexpr int kGzipWindowBits = 31;    // 32 KiB window with a gzip wrapper
constexpr int kZlibWindowBits = 15;    // 32 KiB window with a zlib wrapper
constexpr int kDefaultMemoryLevel = 8;
constexpr qsizetype kQCompressHeaderSize = 4;
constexpr qsizetype kGzipMinimumSize = 18; // 10-byte header plus 8-byte trailer

// Inflates the whole input in one call into exactly `outputSize` bytes; a
// stream that does not end exactly there is damaged.
QByteArray inflateExactly(const char* data, qsizetype size, qsizetype outputSize, int windowBits)
{
    // zlib counts its buffers in uInt, so a larger size would be cut short by the casts below.
    if (size > std::numeric_limits<uInt>::max() || outputSize > std::numeric_limits<uInt>::max())
        return {};
    QByteArray output(outputSize, Qt::Uninitialized);
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    stream.avail_in = static_cast<uInt>(size);
    // zlib wants a valid pointer even for an empty output.
    Bytef dummy = 0;
    stream.next_out = outputSize > 0 ? reinterpret_cast<Bytef*>(output.data()) : &dummy;
    stream.avail_out = static_cast<uInt>(outputSize);
    // Z_FINISH with the whole output available must reach Z_STREAM_END in this one call. With 10
    // bytes announced, a stream holding 12 runs out of room and one holding 8 ends with total_out
    // 8; both are refused.
    const int result = inflate(&stream, Z_FINISH);
    const bool complete = result == Z_STREAM_END && stream.total_out == static_cast<uLong>(outputSize);
    // inflateEnd stands first in the condition so that the zlib state is released for an
    // incomplete stream too.
    if (inflateEnd(&stream) != Z_OK || !complete)
        return {};
    return output;
}

} // namespace

QByteArray compressBytes(const QByteArray& bytes, int level)
{
    return qCompress(bytes, level);
}

QByteArray uncompressBytes(const QByteArray& bytes, qsizetype maxSize)
{
    if (bytes.size() < kQCompressHeaderSize)
        return {};
    const quint32 announced = qFromBigEndian<quint32>(bytes.constData());
    if (qsizetype(announced) > maxSize)
        return {};
    return inflateExactly(bytes.constData() + kQCompressHeaderSize, bytes.size() - kQCompressHeaderSize,
                          qsizetype(announced), kZlibWindowBits);
}

QByteArray gzipBytes(const QByteArray& bytes, int level)
{
    if (bytes.size() > qsizetype(std::numeric_limits<uInt>::max()))
        return {};
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, kGzipWindowBits, kDefaultMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // deflateBound gives the worst-case size for these settings, which lets a single deflate call
    // with Z_FINISH complete.
    const uLong bound = deflateBound(&stream, static_cast<uLong>(bytes.size()));
    QByteArray output(qsizetype(bound), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(bound);
    const int result = deflate(&stream, Z_FINISH);
    const uLong produced = stream.total_out;
    // deflateEnd stands first so that the stream is freed whether or not the compression
    // succeeded.
    if (deflateEnd(&stream) != Z_OK || result != Z_STREAM_END)
        return {};
    output.truncate(qsizetype(produced));
    return output;
}

QByteArray gunzipBytes(const QByteArray& bytes, qsizetype maxSize)
{
    if (bytes.size() < kGzipMinimumSize)
        return {};
    // The trailer's ISIZE: the content's length modulo 2^32.
    const quint32 announced = qFromLittleEndian<quint32>(bytes.constData() + bytes.size() - 4);
    if (qsizetype(announced) > maxSize)
        return {};
    return inflateExactly(bytes.constData(), bytes.size(), qsizetype(announced), kGzipWindowBits);
}

QByteArray* copyByteArrayToHeap(const QByteArray* bytes)
{
    return bytes ? new QByteArray(*bytes) : nullptr;
}
