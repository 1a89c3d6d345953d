/*
 * Looks up parabolas and vertex forms by string keys made from the exact images of their values,
 * and does the algebra only on a miss. Both lookups take one path: imagesKey writes the key,
 * keptOrMade finds or makes the entry, and the caller gets a copy. Values without an exact image
 * bypass the maps. The lookups write to the shared scratch string and maps, so two threads must
 * not use one memo at once.
 */
#include "graphs/conics/MVertexFormMemo.h"

#include "math/expression/TreeImage.h"

#include <initializer_list>
#include <optional>

namespace {

// The values' images one after another; none when a value has no exact
// image.
std::optional<std::string> imagesKey(std::initializer_list<const MExpression*> values, std::string& scratch)
{
    std::string key;
    for (const MExpression* value : values) {
        if (!treeimage::appendMemoKey(key, *value, scratch))
            return std::nullopt;
    }
    return key;
}

// The map's entry for the key, emptied first when the map is full.
template <typename Map, typename Make>
typename Map::mapped_type& keptOrMade(Map& map, std::string key, Make&& make)
{
    if (const auto found = map.find(key); found != map.end())
        return found->second;
    // Clearing drops every entry, so a reference returned earlier dangles after such a miss; copy
    // what is needed before the next lookup.
    if (map.size() >= MVertexFormMemo::kMaxEntries)
        map.clear();
    return map.emplace(std::move(key), make()).first->second;
}

} // namespace

bool MVertexFormMemo::fitsRange(Built& built, int range)
{
    if (range == 0)
        return true;
    // Only the latest range's answer is kept: asking for 5, 8 and 5 again tests three times.
    if (built.testedRange != range) {
        built.fits = built.parabola.fitsInRange(range);
        built.testedRange = range;
    }
    return built.fits;
}

bool MVertexFormMemo::setFromVertex(MParabola& parabola, const MOrderedPair& vertex, const MExpression& a,
                                    bool vertical, int range)
{
    std::optional<std::string> key = imagesKey({&vertex.x, &vertex.y, &a}, m_scratch);
    if (!key) {
        parabola.setFromVertex(vertex, a, vertical);
        return range == 0 || parabola.fitsInRange(range);
    }
    // The same vertex and a give different parabolas in the two orientations, so the key must tell
    // them apart.
    key->push_back(vertical ? '1' : '0');
    Built& built = keptOrMade(m_built, std::move(*key), [&] {
        Built made;
        made.parabola.setFromVertex(vertex, a, vertical);
        return made;
    });
    parabola = built.parabola;
    return fitsRange(built, range);
}

MVertexFormMemo::VertexForm MVertexFormMemo::vertexFormOf(const MParabola& parabola)
{
    const auto work = [&parabola] {
        MExpression a = parabola.leadingCoefficient();
        return VertexForm{parabola.vertex(), std::move(a)};
    };
    std::optional<std::string> key =
        imagesKey({&parabola.A(), &parabola.D(), &parabola.C(), &parabola.E(), &parabola.F(), &parabola.B()},
                  m_scratch);
    if (!key)
        return work();
    return keptOrMade(m_forms, std::move(*key), work);
}
