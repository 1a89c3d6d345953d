#include "questiontypes/functions/MTreeImageMemo.h"

#include "math/expression/TreeImage.h"

std::optional<std::string> MTreeImageMemoKey::of(const MExpression& tree, uint8_t tag)
{
    std::string buffer;
    treeimage::ImageWriter writer(buffer, 0);
    if (!treeimage::writeTree(writer, tree))
        return std::nullopt;
    std::string key(writer.view());
    key.push_back(char(tag));
    return key;
}
