/*
 * Turns an expression tree and a tag into a byte key, the tree's image followed by one tag byte; a
 * tree that can't be written gives no key.
 */
#include "questiontypes/functions/MTreeImageMemo.h"

#include "math/expression/TreeImage.h"

std::optional<std::string_view> MTreeImageMemoKey::of(const MExpression& tree, uint8_t tag, std::string& buffer)
{
    treeimage::ImageWriter writer(buffer, 0);
    if (!treeimage::writeTree(writer, tree))
        return std::nullopt;
    // The image may end anywhere within the buffer's room; the tag goes
    // straight after it.
    const size_t length = writer.view().size();
    if (buffer.size() < length + 1)
        buffer.resize(length + 1);
    buffer[length] = char(tag);
    // The view points into the caller's buffer and holds only until that buffer changes.
    return std::string_view(buffer.data(), length + 1);
}

std::optional<std::string> MTreeImageMemoKey::of(const MExpression& tree, uint8_t tag)
{
    std::string buffer;
    if (const std::optional<std::string_view> key = of(tree, tag, buffer))
        return std::string(*key);
    return std::nullopt;
}
