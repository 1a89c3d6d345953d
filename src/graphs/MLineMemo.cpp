#include "graphs/MLineMemo.h"

#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/expression/TreeImage.h"

#include <cstdint>
#include <cstring>

namespace {

template <typename T>
void appendValue(std::string& key, T value)
{
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

// The left side's image, its length, the right side's image, then the
// window and the x axis's unit; none when a side has no exact image.
std::optional<std::string> lineKey(const MEquation& equation, const MGeometryGraph& plane, std::string& buffer)
{
    treeimage::ImageWriter left(buffer, 0);
    if (!treeimage::writeTree(left, equation.left))
        return std::nullopt;
    std::string key(left.view());
    appendValue(key, uint64_t(key.size()));
    treeimage::ImageWriter right(buffer, 0);
    if (!treeimage::writeTree(right, equation.right))
        return std::nullopt;
    key.append(right.view());
    for (const int32_t value : {plane.xMin(), plane.xMax(), plane.yMin(), plane.yMax(), int32_t(plane.xUnitKind())})
        appendValue(key, value);
    return key;
}

} // namespace

std::optional<MLineAcross> MLineMemo::lineFor(const MEquation& equation, const MGeometryGraph& plane,
                                              const std::function<std::optional<MLineAcross>()>& solve)
{
    const std::optional<std::string> key = lineKey(equation, plane, m_scratch);
    if (!key)
        return solve();
    if (const auto found = m_lines.find(*key); found != m_lines.end())
        return found->second;
    std::optional<MLineAcross> line = solve();
    if (m_lines.size() >= kMaxLines)
        m_lines.clear();
    m_lines.emplace(*key, line);
    return line;
}
