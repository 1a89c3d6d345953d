#include "core/Compression.h"
#include "core/MResumableDeflate.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

// Bytes that compress as a body does: runs of records from a small alphabet
// with numbers between them, over several strides.
QByteArray recordLikeBody(qsizetype size, uint32_t seed)
{
    std::mt19937 random(seed);
    static const char* const kWords[] = {"MExpression", "MGraph", "questionList", "spaceAfter", "  ", "\x01\x00\x00"};
    QByteArray body;
    body.reserve(size);
    while (body.size() < size) {
        body.append(kWords[random() % std::size(kWords)]);
        const uint32_t number = random();
        body.append(reinterpret_cast<const char*>(&number), int(random() % 5));
    }
    body.truncate(size);
    return body;
}

struct BodyEdit
{
    const char* name;
    std::function<void(QByteArray&)> edit;
    // Whether a state kept from the body before serves the edited one.
    bool takesUp;
};

} // namespace

// Whatever the edit, the stream is the one compressBytes makes of the edited
// body, and an edit past the first stride does not compress what precedes it.
TEST(MResumableDeflate, EveryBodyAfterAnEditCompressesAsOneCallCompressesIt)
{
    constexpr qsizetype kStride = MResumableDeflate::kStride;
    const QByteArray original = recordLikeBody(kStride * 4 + 12345, 3);
    const BodyEdit edits[] = {
        {"same body", [](QByteArray&) {}, true},
        {"first byte", [](QByteArray& b) { b[0] = char(b[0] ^ 0x5a); }, false},
        {"inside the second stride", [](QByteArray& b) { b[kStride + 77] = 'x'; }, true},
        {"at a stride's first byte", [](QByteArray& b) { b[2 * kStride] = char(b[2 * kStride] + 1); }, true},
        {"last byte", [](QByteArray& b) { b[b.size() - 1] = '!'; }, true},
        {"inserted", [](QByteArray& b) { b.insert(3 * kStride + 5, recordLikeBody(999, 8)); }, true},
        {"removed", [](QByteArray& b) { b.remove(kStride + 1, 70000); }, true},
        {"appended", [](QByteArray& b) { b.append(recordLikeBody(kStride / 2 + 3, 9)); }, true},
        {"cut short to a stride", [](QByteArray& b) { b.truncate(2 * kStride); }, true},
        {"shorter than a stride", [](QByteArray& b) { b.truncate(kStride / 3); }, false},
        {"another body", [](QByteArray& b) { b = recordLikeBody(kStride * 2, 4); }, false},
    };
    for (const BodyEdit& row : edits) {
        MResumableDeflate deflate;
        ASSERT_EQ(deflate.compress(original), compressBytes(original)) << row.name;
        QByteArray edited = original;
        row.edit(edited);
        EXPECT_EQ(deflate.compress(edited), compressBytes(edited)) << row.name;
        EXPECT_EQ(deflate.bytesTakenUp() > 0, row.takesUp) << row.name;
        // The states kept for the edited body serve the next edit too.
        edited[edited.size() / 2] = char(edited[edited.size() / 2] ^ 1);
        EXPECT_EQ(deflate.compress(edited), compressBytes(edited)) << row.name;
        EXPECT_EQ(uncompressBytes(deflate.compress(edited)), edited) << row.name;
    }
}

TEST(MResumableDeflate, AnEmptyBodyIsThePlainCallsAndForgetsTheLast)
{
    MResumableDeflate deflate;
    const QByteArray body = recordLikeBody(MResumableDeflate::kStride * 2, 5);
    deflate.compress(body);
    EXPECT_EQ(deflate.compress(QByteArray()), compressBytes(QByteArray()));
    EXPECT_EQ(deflate.compress(body), compressBytes(body));
    EXPECT_EQ(deflate.bytesTakenUp(), 0);
}
