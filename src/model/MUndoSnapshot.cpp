#include "model/MUndoSnapshot.h"

#include "core/Compression.h"

#include <QtEndian>

#include <array>
#include <zlib.h>

namespace {

// The fastest level: a snapshot is taken at every edit and kept in memory,
// where only the pieces an edit changed add to it.
constexpr int kPieceCompressionLevel = 1;

// Two independent seeds: a piece is taken for another only when both
// digests and the length agree.
constexpr size_t kDigestSeed = 0x5a17c0de;
constexpr size_t kCheckSeed = 0x3c6ef372;

// The rolling hash's byte values: fixed pseudo-random words, so that pieces
// cut the same way in every run.
constexpr std::array<uint64_t, 256> makeGearTable()
{
    std::array<uint64_t, 256> table{};
    uint64_t state = 0x9e3779b97f4a7c15ull;
    for (uint64_t& word : table) {
        state += 0x9e3779b97f4a7c15ull;
        uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        word = z ^ (z >> 31);
    }
    return table;
}
constexpr std::array<uint64_t, 256> kGear = makeGearTable();

constexpr qsizetype kLengthBytes = 4;
// A window as long as the longest piece: every piece is compressed with the
// whole of itself in view.
constexpr int kPieceWindowBits = 15;
constexpr int kPieceMemoryLevel = 8;
static_assert((qsizetype(1) << kPieceWindowBits) >= MUndoSnapshot::kMostPiece);

// Compresses the pieces of one snapshot into the form uncompressBytes reads
// (the length, big-endian, then a zlib stream) with one compressor that is
// reset for each piece: setting one up costs more than a small piece.
class PieceCompressor
{
public:
    PieceCompressor()
    {
        m_ready = deflateInit2(&m_stream, kPieceCompressionLevel, Z_DEFLATED, kPieceWindowBits, kPieceMemoryLevel,
                               Z_DEFAULT_STRATEGY)
                  == Z_OK;
    }
    ~PieceCompressor()
    {
        if (m_ready)
            deflateEnd(&m_stream);
    }
    PieceCompressor(const PieceCompressor&) = delete;
    PieceCompressor& operator=(const PieceCompressor&) = delete;

    QByteArray compress(QByteArrayView bytes)
    {
        if (!m_ready || deflateReset(&m_stream) != Z_OK)
            return compressBytes(bytes.toByteArray(), kPieceCompressionLevel);
        // Compressed into a buffer kept for every piece, then copied at its
        // own size: a piece keeps no room it does not fill.
        const qsizetype bound = kLengthBytes + qsizetype(deflateBound(&m_stream, uLong(bytes.size())));
        if (m_scratch.size() < bound)
            m_scratch.resize(bound);
        qToBigEndian<quint32>(quint32(bytes.size()), m_scratch.data());
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        m_stream.avail_in = uInt(bytes.size());
        m_stream.next_out = reinterpret_cast<Bytef*>(m_scratch.data() + kLengthBytes);
        m_stream.avail_out = uInt(bound - kLengthBytes);
        if (deflate(&m_stream, Z_FINISH) != Z_STREAM_END)
            return compressBytes(bytes.toByteArray(), kPieceCompressionLevel);
        return QByteArray(m_scratch.constData(), kLengthBytes + qsizetype(m_stream.total_out));
    }

private:
    z_stream m_stream{};
    bool m_ready = false;
    QByteArray m_scratch;
};

} // namespace

MUndoSnapshot MUndoSnapshot::fromCompressedBody(const QByteArray& compressed)
{
    MUndoSnapshot snapshot;
    snapshot.m_base = std::make_shared<Base>();
    snapshot.m_base->compressed = compressed;
    return snapshot;
}

std::vector<qsizetype> MUndoSnapshot::pieceEnds(QByteArrayView body)
{
    std::vector<qsizetype> ends;
    const auto* bytes = reinterpret_cast<const unsigned char*>(body.data());
    const qsizetype size = body.size();
    qsizetype start = 0;
    while (start < size) {
        const qsizetype limit = qMin(size, start + kMostPiece);
        qsizetype end = qMin(size, start + kLeastPiece);
        uint64_t hash = 0;
        // The hash forgets a byte after 64 shifts, so cuts depend only on
        // the bytes just before them.
        for (qsizetype i = qMax(start, end - 64); i < end; ++i)
            hash = (hash << 1) + kGear[bytes[i]];
        while (end < limit) {
            hash = (hash << 1) + kGear[bytes[end++]];
            if ((hash & kCutMask) == 0)
                break;
        }
        ends.push_back(end);
        start = end;
    }
    return ends;
}

MUndoSnapshot::Piece MUndoSnapshot::digestOf(QByteArrayView bytes)
{
    Piece piece;
    piece.digest = uint64_t(qHash(bytes, kDigestSeed));
    piece.check = uint64_t(qHash(bytes, kCheckSeed));
    piece.length = bytes.size();
    return piece;
}

void MUndoSnapshot::indexBase(Base& base)
{
    if (base.indexed)
        return;
    base.indexed = true;
    const QByteArray body = uncompressBytes(base.compressed);
    qsizetype start = 0;
    for (qsizetype end : pieceEnds(body)) {
        const Piece piece = digestOf(QByteArrayView(body.constData() + start, end - start));
        base.pieces.insert(piece.digest, Base::Span{piece.check, start, piece.length});
        start = end;
    }
}

MUndoSnapshot MUndoSnapshot::fromBody(const QByteArray& body, const MUndoSnapshot* previous,
                                      const std::vector<MWrittenRun>& runs)
{
    QHash<uint64_t, const Piece*> earlier;
    QHash<const char*, const Run*> earlierRuns;
    const Base* base = nullptr;
    if (previous) {
        for (const Piece& piece : previous->m_pieces)
            earlier.insert(piece.digest, &piece);
        for (const Run& run : previous->m_runs)
            earlierRuns.insert(run.mark.get(), &run);
        // The state just read: its pieces are found in its body.
        if (previous->m_pieces.empty() && previous->m_base) {
            indexBase(*previous->m_base);
            base = previous->m_base.get();
        }
    }
    const auto inBase = [base](const Piece& piece) -> const Base::Span* {
        if (!base)
            return nullptr;
        const auto found = base->pieces.constFind(piece.digest);
        if (found == base->pieces.constEnd() || found->check != piece.check || found->length != piece.length)
            return nullptr;
        return &*found;
    };
    MUndoSnapshot snapshot;
    PieceCompressor compressor;
    const auto takePiece = [&](const Piece& from) {
        snapshot.m_pieces.push_back(from);
        if (from.baseOffset >= 0)
            snapshot.m_base = previous->m_base;
    };
    // The bytes from `start` to `stop` cut on their own.
    const auto cut = [&](qsizetype start, qsizetype stop) {
        const QByteArrayView span(body.constData() + start, stop - start);
        qsizetype from = 0;
        for (qsizetype end : pieceEnds(span)) {
            const QByteArrayView bytes = span.sliced(from, end - from);
            Piece piece = digestOf(bytes);
            from = end;
            const Piece* same = earlier.value(piece.digest, nullptr);
            if (same && same->check == piece.check && same->length == piece.length) {
                takePiece(*same);
                continue;
            }
            if (const Base::Span* found = inBase(piece)) {
                piece.baseOffset = found->offset;
                snapshot.m_base = previous->m_base;
            } else {
                piece.compressed = compressor.compress(bytes);
            }
            snapshot.m_pieces.push_back(std::move(piece));
        }
    };
    qsizetype at = 0;
    for (const MWrittenRun& run : runs) {
        // A run out of order or past the end is read as plain bytes.
        if (!run.mark || run.offset < at || run.length <= 0 || run.offset + run.length > body.size())
            continue;
        cut(at, run.offset);
        Run kept{run.mark, run.length, snapshot.m_pieces.size(), 0};
        const Run* same = earlierRuns.value(run.mark.get(), nullptr);
        if (same && same->length == run.length) {
            for (size_t i = 0; i < same->pieceCount; ++i)
                takePiece(previous->m_pieces[same->firstPiece + i]);
            ++snapshot.m_runsTaken;
        } else {
            cut(run.offset, run.offset + run.length);
        }
        kept.pieceCount = snapshot.m_pieces.size() - kept.firstPiece;
        snapshot.m_runs.push_back(std::move(kept));
        at = run.offset + run.length;
    }
    cut(at, body.size());
    return snapshot;
}

QByteArray MUndoSnapshot::body() const
{
    const QByteArray base = m_base ? uncompressBytes(m_base->compressed) : QByteArray();
    if (m_pieces.empty())
        return base;
    qsizetype total = 0;
    for (const Piece& piece : m_pieces)
        total += piece.length;
    QByteArray body;
    body.reserve(total);
    for (const Piece& piece : m_pieces) {
        if (piece.baseOffset >= 0) {
            if (piece.baseOffset + piece.length > base.size())
                return QByteArray();
            body.append(base.constData() + piece.baseOffset, piece.length);
            continue;
        }
        const QByteArray bytes = uncompressBytes(piece.compressed);
        if (bytes.size() != piece.length)
            return QByteArray();
        body.append(bytes);
    }
    return body;
}

std::vector<MWrittenRun> MUndoSnapshot::writtenRuns() const
{
    std::vector<MWrittenRun> runs;
    runs.reserve(m_runs.size());
    qsizetype offset = 0;
    size_t piece = 0;
    for (const Run& run : m_runs) {
        for (; piece < run.firstPiece; ++piece)
            offset += m_pieces[piece].length;
        runs.push_back({offset, run.length, run.mark});
    }
    return runs;
}

int MUndoSnapshot::piecesSharedWith(const MUndoSnapshot& other) const
{
    QHash<const char*, int> theirs;
    for (const Piece& piece : other.m_pieces) {
        if (piece.baseOffset < 0)
            theirs.insert(piece.compressed.constData(), 0);
    }
    int shared = 0;
    for (const Piece& piece : m_pieces) {
        if (piece.baseOffset >= 0)
            shared += m_base && m_base == other.m_base ? 1 : 0;
        else
            shared += theirs.contains(piece.compressed.constData()) ? 1 : 0;
    }
    return shared;
}

qsizetype MUndoSnapshot::storedBytes() const
{
    qsizetype total = m_base ? m_base->compressed.size() : 0;
    for (const Piece& piece : m_pieces)
        total += piece.compressed.size();
    return total;
}
