#pragma once

// The exact image of an expression tree: every field a pass reads, in a
// compact byte form. Equal images mean trees every pass treats alike, so
// the passes' memo keys its results by them, and keeps most results as
// their images, which read back as the same trees.

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

class MExpression;

namespace treeimage {

// The image is written field by field in the shortest form that says the
// value exactly: the usual small values as one byte, anything else as an
// escape byte followed by the whole value. Each form is told apart by its
// first byte, so two images are equal only for equal fields.
constexpr uint8_t kImageEscape = 0xFF;

// Bytes one node's image takes at most, besides 7 per variable of a term
// (its subscript's image is made room for on its own).
constexpr size_t kMaxNodeImageBytes = 96;
constexpr size_t kMaxVariableImageBytes = 7;

// The writes of one node's fixed part, through a pointer of its own: kept
// in a register, it is not read back from the writer after every byte.
// The room was made before the cursor was opened.
class ImageCursor
{
public:
    explicit ImageCursor(char* at)
        : m_at(at)
    {
    }
    void byte(uint8_t value) { *m_at++ = char(value); }
    template <typename T>
    void value(T value)
    {
        std::memcpy(m_at, &value, sizeof(T));
        m_at += sizeof(T);
    }
    // The first `used` bytes of the word, stored in one write (the room
    // made holds the whole word).
    void firstBytes(uint32_t word, size_t used)
    {
        std::memcpy(m_at, &word, sizeof(word));
        m_at += used;
    }
    void count(int32_t count)
    {
        if (count >= 0 && count < kImageEscape) {
            byte(uint8_t(count));
            return;
        }
        byte(kImageEscape);
        value(count);
    }
    // A value that is usually within a signed byte; the byte's lowest value
    // is the escape.
    void small(int32_t number)
    {
        if (number > INT8_MIN && number <= INT8_MAX) {
            byte(uint8_t(int8_t(number)));
            return;
        }
        byte(uint8_t(int8_t(INT8_MIN)));
        value(number);
    }
    char* at() const { return m_at; }

private:
    char* m_at;
};

// Writes an image into a buffer from `start` on (the memo writes past the
// keys of its open passes); the buffer keeps its capacity between images.
// Room is made per node, when its cursor opens; the writes in between need
// no checks.
class ImageWriter
{
public:
    ImageWriter(std::string& buffer, size_t start)
        : m_buffer(buffer), m_start(start)
    {
        if (m_buffer.size() < m_start + kInitialRoom)
            m_buffer.resize(std::max(2 * m_buffer.size(), m_start + kInitialRoom));
        m_at = m_buffer.data() + m_start;
        m_end = m_buffer.data() + m_buffer.size();
    }
    ImageCursor open(size_t bytes)
    {
        if (size_t(m_end - m_at) < bytes)
            grow(bytes);
        return ImageCursor(m_at);
    }
    void close(const ImageCursor& cursor) { m_at = cursor.at(); }
    size_t start() const { return m_start; }
    std::string_view view() const { return std::string_view(m_buffer.data() + m_start, size_t(m_at - m_buffer.data()) - m_start); }

private:
    static constexpr size_t kInitialRoom = 4096;

    // Moves the buffer to room for `bytes` more; the write position keeps
    // its offset.
    [[gnu::noinline]] void grow(size_t bytes)
    {
        const size_t used = size_t(m_at - m_buffer.data());
        m_buffer.resize(std::max(2 * m_buffer.size(), used + bytes));
        m_at = m_buffer.data() + used;
        m_end = m_buffer.data() + m_buffer.size();
    }

    std::string& m_buffer;
    size_t m_start;
    char* m_at = nullptr;
    char* m_end = nullptr;
};

// Writes the tree's image; false for trees the image does not capture
// exactly (payload nodes, subscripts other than expressions), which are
// then left half written.
bool writeTree(ImageWriter& out, const MExpression& node);

// A memo's key for a tree and a tag byte saying which variant of a
// computation ran on it: the tree's image with the tag after it. Memos of
// computations that read nothing but the tree use it, so that a result
// recalled is the one the computation would make again. None for a tree
// the image does not capture exactly, which is then worked out every time.
// The view lies in `buffer`, which a caller asking often keeps to spare an
// allocation a key, and lives until the buffer's next use.
std::optional<std::string_view> memoKey(const MExpression& tree, uint8_t tag, std::string& buffer);
std::optional<std::string> memoKey(const MExpression& tree, uint8_t tag);
// For a key of several trees: appends the tree's image to `key`, after
// its length so that images one after another cannot run into each other,
// written through `scratch`. False for a tree the image does not capture
// exactly.
bool appendMemoKey(std::string& key, const MExpression& tree, std::string& scratch);

// The tree whose image is the whole of `image`, as writeTree wrote it: the
// same fields (a subscript is an expression holder, the only kind that
// holds an expression), with the caches of layout, print and comparison
// copies left to be made again. False, with `tree` unchanged, for anything
// else.
bool readTree(std::string_view image, MExpression& tree);

// The maps' hash of an image, sixteen bytes at a time folded through one
// wide product: cheaper than the library's string hash on images of
// hundreds of bytes, and as good for the maps. Unequal images that collide
// only cost a comparison.
inline size_t imageHash(std::string_view image)
{
    __extension__ typedef unsigned __int128 Wide;
    constexpr uint64_t kFirst = 0xA0761D6478BD642Full;
    constexpr uint64_t kSecond = 0xE7037ED1A0B428DBull;
    const auto fold = [](uint64_t a, uint64_t b) {
        const Wide product = Wide(a) * Wide(b);
        return uint64_t(product) ^ uint64_t(product >> 64);
    };
    const size_t size = image.size();
    uint64_t hash = fold(size ^ kFirst, kSecond);
    size_t at = 0;
    for (; at + 2 * sizeof(uint64_t) <= size; at += 2 * sizeof(uint64_t)) {
        uint64_t words[2];
        std::memcpy(words, image.data() + at, sizeof(words));
        hash = fold(words[0] ^ kFirst ^ hash, words[1] ^ kSecond);
    }
    uint64_t tail[2] = {0, 0};
    std::memcpy(tail, image.data() + at, size - at);
    hash = fold(tail[0] ^ kFirst ^ hash, tail[1] ^ kSecond);
    return size_t(fold(hash ^ kSecond, kFirst));
}

} // namespace treeimage
