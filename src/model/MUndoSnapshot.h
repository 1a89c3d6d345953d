#pragma once

#include "model/MWrittenRun.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <cstdint>
#include <memory>
#include <vector>

// One state of an assignment kept for undo: its uncompressed body cut into
// pieces where the bytes themselves say (so that bytes which did not change
// cut the same way wherever they moved to), each piece compressed on its
// own. A piece equal to one of the snapshot taken before shares that one's
// compressed bytes, so a snapshot after an edit compresses and keeps only
// what the edit changed. A run of the body its writer marked as copied
// (a set that did not change) takes the pieces the run had in the snapshot
// before without reading its bytes. Snapshots live in memory only; no file
// holds one.
class MUndoSnapshot
{
public:
    // Pieces are cut where a rolling hash of the last bytes has its low
    // bits clear, but never shorter than the least nor longer than the most.
    // Pieces far shorter than a set's questions keep what an edit of a few
    // questions compresses small; far shorter still would cost more to
    // compress, one by one, than they spare.
    static constexpr qsizetype kLeastPiece = qsizetype(4) * 1024;
    static constexpr qsizetype kMostPiece = qsizetype(32) * 1024;
    static constexpr uint64_t kCutMask = (uint64_t(1) << 13) - 1;

    MUndoSnapshot() = default;

    // The compressed body as a file stores it (the state just read).
    static MUndoSnapshot fromCompressedBody(const QByteArray& compressed);
    // The body cut into pieces; those equal to a piece of `previous` take
    // its compressed bytes. `runs` (in order, apart) are runs of the body
    // that its writer marked: each is cut on its own, and one whose mark
    // `previous` holds takes that run's pieces.
    static MUndoSnapshot fromBody(const QByteArray& body, const MUndoSnapshot* previous,
                                  const std::vector<MWrittenRun>& runs = {});
    // Where fromBody cuts `body`: the end of every piece, in order.
    static std::vector<qsizetype> pieceEnds(QByteArrayView body);

    bool isEmpty() const { return !m_base && m_pieces.empty(); }
    // The uncompressed body; empty when a piece cannot be read back.
    QByteArray body() const;
    int pieceCount() const { return int(m_pieces.size()); }
    // Pieces whose bytes are those of a piece of `other` (or, for the
    // state just read, the same bytes of its body), not compressed again.
    int piecesSharedWith(const MUndoSnapshot& other) const;
    // Compressed bytes this snapshot holds, shared ones included.
    qsizetype storedBytes() const;
    // The marked runs of the body this snapshot was taken from, where they
    // lie in body().
    std::vector<MWrittenRun> writtenRuns() const;
    // Marked runs that took the pieces of the snapshot before.
    int runsTaken() const { return m_runsTaken; }

private:
    // A body as a file stores it, and once a snapshot after it asks, where
    // its pieces lie, so that a snapshot of the state after it refers to
    // the pieces it still holds instead of compressing them again.
    struct Base
    {
        struct Span
        {
            uint64_t check = 0;
            qsizetype offset = 0;
            qsizetype length = 0;
        };
        QByteArray compressed;
        bool indexed = false;
        QHash<uint64_t, Span> pieces;
    };
    struct Piece
    {
        uint64_t digest = 0;
        uint64_t check = 0;
        qsizetype length = 0;
        QByteArray compressed;
        // Where the piece lies in the base's body; -1: in `compressed`.
        qsizetype baseOffset = -1;
    };
    struct Run
    {
        MWrittenRun::Mark mark;
        qsizetype length = 0;
        size_t firstPiece = 0;
        size_t pieceCount = 0;
    };
    static Piece digestOf(QByteArrayView bytes);
    static void indexBase(Base& base);

    std::shared_ptr<Base> m_base;
    std::vector<Piece> m_pieces;
    std::vector<Run> m_runs;
    int m_runsTaken = 0;
};
