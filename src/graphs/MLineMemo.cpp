/*
 * Remembers solved lines under a byte key built from both sides of the equation and the plane's
 * window, calling the solver only on a miss. The solver's result must depend on nothing outside
 * that key.
 */
#include "graphs/MLineMemo.h"

#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/expression/TreeImage.h"

#include <cstdint>
#include <cstring>

namespace {

// The two sides' images, then the window and the x axis's unit; none when
// a side has no exact image.
std::optional<std::string> lineKey(const MEquation& equation, const MGeometryGraph& plane, std::string& scratch)
{
    std::string key;
    if (!treeimage::appendMemoKey(key, equation.left, scratch)
        || !treeimage::appendMemoKey(key, equation.right, scratch))
        return std::nullopt;
    // Each value adds exactly four raw bytes, 20 in all, so no separators are needed between them.
    for (const int32_t value : {plane.xMin(), plane.xMax(), plane.yMin(), plane.yMax(), int32_t(plane.xUnitKind())}) {
        char bytes[sizeof(value)];
        std::memcpy(bytes, &value, sizeof(value));
        key.append(bytes, sizeof(value));
    }
    return key;
}

} // namespace

std::optional<MLineAcross> MLineMemo::lineFor(const MEquation& equation, const MGeometryGraph& plane,
                                              const std::function<std::optional<MLineAcross>()>& solve)
{
    const std::optional<std::string> key = lineKey(equation, plane, m_scratch);
    if (!key)
        return solve();
    // A stored empty result counts as a hit, so an equation without a line is not solved again.
    if (const auto found = m_lines.find(*key); found != m_lines.end())
        return found->second;
    std::optional<MLineAcross> line = solve();
    // A full memo is emptied entirely before the new entry goes in.
    if (m_lines.size() >= kMaxLines)
        m_lines.clear();
    m_lines.emplace(*key, line);
    return line;
}
