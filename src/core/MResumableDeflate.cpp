/*
 * Compresses a body by resuming zlib from a state kept inside the part that is unchanged since the
 * last call. compress() finds the first difference, and compressFrom() continues from the last
 * state before it, keeping a new state after each stride except the final one. m_body, m_stream
 * and m_states describe one and the same run, so a failure clears them all together.
 */
#include "core/MResumableDeflate.h"

#include "core/Compression.h"

#include <QScopeGuard>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>
#include <zlib.h>

namespace {

// Output is taken in steps of this many bytes.
constexpr qsizetype kOutputStep = qsizetype(256) * 1024;
// The first byte that differs is looked for a block at a time.
constexpr qsizetype kCompareBlock = 4096;
constexpr qsizetype kLengthBytes = 4;

// With a difference at 5000 in long arrays, the first block matches and the byte loop runs from
// 4096 to 5000. If one array begins with the other, the result is the shorter size.
qsizetype firstDifference(const QByteArray& a, const QByteArray& b)
{
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype at = 0;
    while (at + kCompareBlock <= common && std::memcmp(a.constData() + at, b.constData() + at, kCompareBlock) == 0)
        at += kCompareBlock;
    while (at < common && a[at] == b[at])
        ++at;
    return at;
}

QByteArray withLength(qsizetype length, const QByteArray& stream)
{
    // A length of 258 is stored as the bytes 0, 0, 1, 2.
    QByteArray out(kLengthBytes, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(length), out.data());
    out.append(stream);
    return out;
}

} // namespace

// zlib's internal state points back to its z_stream, so a State must stay at its address: it is
// not copied, and the vector holds pointers.
struct MResumableDeflate::State
{
    z_stream stream{};
    // Bytes of the stream written when the state was kept.
    qsizetype outputLength = 0;
    bool live = false;

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State()
    {
        if (live)
            deflateEnd(&stream);
    }
};

MResumableDeflate::MResumableDeflate() = default;
MResumableDeflate::~MResumableDeflate() = default;

void MResumableDeflate::clear()
{
    m_body.clear();
    m_stream.clear();
    m_states.clear();
    m_takenUp = 0;
}

QByteArray MResumableDeflate::compress(const QByteArray& body)
{
    m_takenUp = 0;
    // The empty body and one past what zlib counts are the plain call's.
    if (body.isEmpty() || body.size() > qsizetype(std::numeric_limits<uInt>::max())) {
        clear();
        return compressBytes(body, -1);
    }
    const qsizetype same = firstDifference(body, m_body);
    if (same == body.size() && same == m_body.size()) {
        m_takenUp = same;
        return withLength(body.size(), m_stream);
    }
    // State i covers the first (i + 1) * kStride bytes: with 2.5 strides unchanged, at most two
    // states are usable and work resumes at 2 * kStride.
    const size_t usable = std::min(m_states.size(), size_t(same / kStride));
    QByteArray stream;
    if (!compressFrom(body, usable, stream)) {
        clear();
        return compressBytes(body, -1);
    }
    m_body = body;
    m_stream = stream;
    return withLength(body.size(), stream);
}

bool MResumableDeflate::compressFrom(const QByteArray& body, size_t stateIndex, QByteArray& stream)
{
    z_stream zs{};
    qsizetype at = 0;
    if (stateIndex > 0) {
        const State& from = *m_states[stateIndex - 1];
        if (deflateCopy(&zs, const_cast<z_stream*>(&from.stream)) != Z_OK)
            return false;
        at = qsizetype(stateIndex) * kStride;
        stream = m_stream.left(from.outputLength);
    } else if (deflateInit(&zs, Z_DEFAULT_COMPRESSION) != Z_OK) {
        return false;
    }
    const auto end = qScopeGuard([&zs] { deflateEnd(&zs); });
    // States after the first difference are of bytes that are gone.
    m_states.resize(stateIndex);
    m_takenUp = at;
    stream.reserve(stream.size() + (body.size() - at) / 2 + kOutputStep);
    for (;;) {
        const qsizetype stop = std::min(body.size(), at + kStride);
        const bool last = stop == body.size();
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.constData() + at));
        zs.avail_in = uInt(stop - at);
        int result = Z_OK;
        // A full output buffer can mean that more is pending, so the loop goes on even when all
        // input is used. Z_BUF_ERROR then only says nothing was left, so it is not treated as a
        // failure.
        do {
            const qsizetype written = stream.size();
            stream.resize(written + kOutputStep);
            zs.next_out = reinterpret_cast<Bytef*>(stream.data() + written);
            zs.avail_out = uInt(kOutputStep);
            result = deflate(&zs, last ? Z_FINISH : Z_NO_FLUSH);
            stream.resize(written + kOutputStep - qsizetype(zs.avail_out));
            if (result == Z_STREAM_ERROR)
                return false;
        } while (last ? result != Z_STREAM_END : (zs.avail_in > 0 || zs.avail_out == 0));
        if (last)
            return true;
        at = stop;
        auto kept = std::make_unique<State>();
        if (deflateCopy(&kept->stream, &zs) != Z_OK)
            return false;
        // Set only after the copy succeeds, so the destructor does not end a stream that was never
        // set up.
        kept->live = true;
        kept->outputLength = stream.size();
        m_states.push_back(std::move(kept));
    }
}
