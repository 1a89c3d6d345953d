#include "model/MUndoSnapshot.h"

#include "core/Compression.h"

#include <QHash>

#include <array>

namespace {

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

} // namespace

MUndoSnapshot MUndoSnapshot::fromCompressedBody(const QByteArray& compressed)
{
    MUndoSnapshot snapshot;
    snapshot.m_whole = compressed;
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

MUndoSnapshot MUndoSnapshot::fromBody(const QByteArray& body, const MUndoSnapshot* previous)
{
    QHash<uint64_t, const Piece*> earlier;
    if (previous) {
        for (const Piece& piece : previous->m_pieces)
            earlier.insert(piece.digest, &piece);
    }
    MUndoSnapshot snapshot;
    qsizetype start = 0;
    for (qsizetype end : pieceEnds(body)) {
        const QByteArrayView bytes(body.constData() + start, end - start);
        Piece piece = digestOf(bytes);
        const Piece* same = earlier.value(piece.digest, nullptr);
        if (same && same->check == piece.check && same->length == piece.length)
            piece.compressed = same->compressed;
        else
            piece.compressed = compressBytes(bytes.toByteArray());
        snapshot.m_pieces.push_back(std::move(piece));
        start = end;
    }
    return snapshot;
}

QByteArray MUndoSnapshot::body() const
{
    if (!m_whole.isEmpty())
        return uncompressBytes(m_whole);
    qsizetype total = 0;
    for (const Piece& piece : m_pieces)
        total += piece.length;
    QByteArray body;
    body.reserve(total);
    for (const Piece& piece : m_pieces) {
        const QByteArray bytes = uncompressBytes(piece.compressed);
        if (bytes.size() != piece.length)
            return QByteArray();
        body.append(bytes);
    }
    return body;
}

int MUndoSnapshot::piecesSharedWith(const MUndoSnapshot& other) const
{
    QHash<const char*, int> theirs;
    for (const Piece& piece : other.m_pieces)
        theirs.insert(piece.compressed.constData(), 0);
    int shared = 0;
    for (const Piece& piece : m_pieces)
        shared += theirs.contains(piece.compressed.constData()) ? 1 : 0;
    return shared;
}

qsizetype MUndoSnapshot::storedBytes() const
{
    qsizetype total = m_whole.size();
    for (const Piece& piece : m_pieces)
        total += piece.compressed.size();
    return total;
}
