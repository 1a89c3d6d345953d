#include "model/MUndoSnapshot.h"

#include "core/Compression.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

// Bytes that compress a little, as a body's do: random words from a small
// vocabulary.
QByteArray bodyLike(qsizetype size, uint32_t seed)
{
    std::mt19937 random(seed);
    QByteArray bytes;
    bytes.reserve(size);
    while (bytes.size() < size) {
        const uint32_t word = random() % 4096;
        bytes.append(reinterpret_cast<const char*>(&word), 2);
        if (random() % 8 == 0)
            bytes.append(char(random()));
    }
    bytes.truncate(size);
    return bytes;
}

} // namespace

TEST(MUndoSnapshot, PiecesCoverTheBodyWithinTheirBoundsAndGiveItBack)
{
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("short body"),
        bodyLike(MUndoSnapshot::kLeastPiece + 1, 1),
        bodyLike(3 * 1024 * 1024, 2),
        // Bytes that never cut: pieces of the longest length.
        QByteArray(MUndoSnapshot::kMostPiece * 2 + 5, '\0'),
    };
    for (const QByteArray& body : cases) {
        const std::vector<qsizetype> ends = MUndoSnapshot::pieceEnds(body);
        qsizetype start = 0;
        for (size_t i = 0; i < ends.size(); ++i) {
            const qsizetype length = ends[i] - start;
            EXPECT_LE(length, MUndoSnapshot::kMostPiece);
            if (i + 1 < ends.size()) {
                EXPECT_GE(length, MUndoSnapshot::kLeastPiece);
            }
            EXPECT_GT(length, 0);
            start = ends[i];
        }
        EXPECT_EQ(start, body.size());
        const MUndoSnapshot snapshot = MUndoSnapshot::fromBody(body, nullptr);
        EXPECT_EQ(snapshot.pieceCount(), int(ends.size()));
        EXPECT_EQ(snapshot.body(), body) << body.size();
    }
    const QByteArray longBody = bodyLike(3 * 1024 * 1024, 2);
    const int pieces = int(MUndoSnapshot::pieceEnds(longBody).size());
    EXPECT_GT(pieces, int(longBody.size() / MUndoSnapshot::kMostPiece));
}

// An edit anywhere leaves the pieces away from it as they were, wherever
// they moved to, and only those are shared; the new body comes back whole.
TEST(MUndoSnapshot, ASnapshotAfterAnEditSharesThePiecesItDidNotTouch)
{
    const QByteArray before = bodyLike(2 * 1024 * 1024, 3);
    const MUndoSnapshot first = MUndoSnapshot::fromBody(before, nullptr);
    struct Edit
    {
        const char* name;
        std::function<void(QByteArray&)> apply;
    };
    const Edit edits[] = {
        {"same length", [](QByteArray& b) { b[b.size() / 2] = char(b[b.size() / 2] ^ 0x5a); }},
        {"insert near the start", [](QByteArray& b) { b.insert(1000, QByteArray(300, 'x')); }},
        {"remove near the end", [](QByteArray& b) { b.remove(b.size() - 5000, 700); }},
        {"append", [](QByteArray& b) { b.append(bodyLike(20000, 4)); }},
    };
    for (const Edit& edit : edits) {
        QByteArray after = before;
        edit.apply(after);
        const MUndoSnapshot next = MUndoSnapshot::fromBody(after, &first);
        EXPECT_EQ(next.body(), after) << edit.name;
        const int unshared = next.pieceCount() - next.piecesSharedWith(first);
        EXPECT_GE(unshared, 1) << edit.name;
        EXPECT_LE(unshared, 3) << edit.name;
        EXPECT_EQ(first.body(), before) << edit.name;
    }
    EXPECT_EQ(MUndoSnapshot::fromBody(before, &first).piecesSharedWith(first), first.pieceCount());
}

// The state just read is kept as the file stored it; the snapshot after it
// refers to the pieces of that body it still holds rather than compressing
// them again, and the body of each comes back whole.
TEST(MUndoSnapshot, TheSnapshotAfterAFileWasReadSharesWhatItStillHolds)
{
    const QByteArray body = bodyLike(1024 * 1024, 5);
    const MUndoSnapshot whole = MUndoSnapshot::fromCompressedBody(compressBytes(body));
    EXPECT_EQ(whole.body(), body);
    EXPECT_EQ(whole.pieceCount(), 0);
    EXPECT_FALSE(whole.isEmpty());
    EXPECT_TRUE(MUndoSnapshot().isEmpty());

    const MUndoSnapshot same = MUndoSnapshot::fromBody(body, &whole);
    EXPECT_GT(same.pieceCount(), 1);
    EXPECT_EQ(same.piecesSharedWith(whole), same.pieceCount());
    EXPECT_EQ(same.body(), body);

    QByteArray edited = body;
    edited.insert(body.size() / 3, QByteArray(50, 'y'));
    const MUndoSnapshot after = MUndoSnapshot::fromBody(edited, &whole);
    EXPECT_EQ(after.body(), edited);
    EXPECT_LE(after.pieceCount() - after.piecesSharedWith(whole), 3);
    // Further snapshots keep sharing the pieces of the file's body.
    const MUndoSnapshot next = MUndoSnapshot::fromBody(body, &after);
    EXPECT_EQ(next.body(), body);
    EXPECT_GE(next.piecesSharedWith(whole), next.pieceCount() - 3);
    EXPECT_EQ(MUndoSnapshot::fromBody(body, nullptr).piecesSharedWith(whole), 0);
}
