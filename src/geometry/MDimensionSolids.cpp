/*
 * Keeps the building dimensions of prisms and pyramids through saving and loading, and keeps
 * lateral edges and heights in step when a solid is reflected or scaled. Each concrete solid
 * writes its base record first and then hands its own fields to the shared template, which adds
 * the schema number. Loading must follow that same order.
 */
#include "geometry/MDimensionSolids.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/StoredNumbers.h"
#include "geometry/MLineSegment.h"

#include <algorithm>
#include <type_traits>

IMPLEMENT_RUNTIME_CLASS(MRectangularPrismEx, MPrism, 1)
IMPLEMENT_RUNTIME_CLASS(MPolygonPrismEx, MPrism, 1)
IMPLEMENT_RUNTIME_CLASS(MTriangularPyramidEx, MPyramid, 1)
IMPLEMENT_RUNTIME_CLASS(MRectangularPyramidEx, MPyramid, 1)
IMPLEMENT_RUNTIME_CLASS(MPolygonPyramidEx, MPyramid, 1)

template <int LeadingCounts, int Lengths, int TrailingCounts>
void MSolidDimensions<LeadingCounts, Lengths, TrailingCounts>::serialize(CArchive& ar, int32_t schema)
{
    const bool storing = ar.isStoring();
    if (storing)
        ar.writeInt(schema);
    else if (ar.readInt() > schema)
        throwFutureVersion();
    // The field's C++ type picks the archive call, so one list of steps serves both directions.
    // Doubles are loaded through the bounded reader; integers are taken as read.
    auto field = [&](auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, double>) {
            if (storing)
                ar.writeDouble(value);
            else
                value = readBoundedDouble(ar);
        } else {
            if (storing)
                ar.writeInt(value);
            else
                value = ar.readInt();
        }
    };
    // The loop order is the file layout: <1, 2, 1> gives counts[0], both lengths, then counts[1].
    for (int i = 0; i < LeadingCounts; ++i)
        field(counts[size_t(i)]);
    for (double& length : lengths)
        field(length);
    for (int i = LeadingCounts; i < LeadingCounts + TrailingCounts; ++i)
        field(counts[size_t(i)]);
}

void MPrismEx::reflect(const MSimpleLineSegment& mirror)
{
    MShape::reflect(mirror);
    // The lateral edges follow the base and top faces, one per base vertex;
    // a loaded prism may hold fewer children than its base has vertices.
    const int last = std::min(m_base.vertexCount() + 1, elementCount() - 1);
    // Children 0 and 1 are the faces. A base of 4 vertices has edges at 2 to 5; with no children
    // last is -1 and nothing runs.
    for (int i = 2; i <= last; ++i) {
        if (auto* edge = dynamic_cast<MLineSegment*>(elementAt(i)))
            edge->reverse();
    }
}

void MPyramidEx::scale(double factor)
{
    m_height *= factor;
    MShape::scale(factor);
}

void MRectangularPrismEx::serialize(CArchive& ar)
{
    MPrism::serialize(ar);
    dimensions.serialize(ar, kSchema);
}

void MPolygonPrismEx::serialize(CArchive& ar)
{
    MPrism::serialize(ar);
    dimensions.serialize(ar, kSchema);
}

void MTriangularPyramidEx::serialize(CArchive& ar)
{
    MPyramid::serialize(ar);
    dimensions.serialize(ar, kSchema);
}

void MTriangularPyramidEx::scale(double factor)
{
    // Just the lengths are multiplied here, because the call below takes care of the height and
    // the children.
    for (double& length : dimensions.lengths)
        length *= factor;
    MPyramidEx::scale(factor);
}

void MRectangularPyramidEx::serialize(CArchive& ar)
{
    MPyramid::serialize(ar);
    dimensions.serialize(ar, kSchema);
}

void MPolygonPyramidEx::serialize(CArchive& ar)
{
    MPyramid::serialize(ar);
    dimensions.serialize(ar, kSchema);
}
