/*
 * Keeps a vertical line at one x with the relation it stands for, which decides its dashing and
 * which side is shaded, and saves both after the base feature's record.
 */
#include "graphs/MVerticalLine.h"

#include "core/CArchive.h"
#include "core/StoredNumbers.h"
#include "math/display/MInequality.h"

IMPLEMENT_RUNTIME_CLASS(MVerticalLine, MGraphFeature, MVerticalLine::kSchema)

namespace {

// In graph units: a graph's x range is one of ints, and a line beyond the
// int range lies on no graph.
constexpr double kMaxGraphCoordinate = 2147483648.0;

} // namespace

MVerticalLine::MVerticalLine() = default;

// A strict relation overrides the given style: x < 3 is dashed whatever style is passed, because
// the line itself is not part of the solution.
MVerticalLine::MVerticalLine(double x, int32_t color, int32_t penWidth, int32_t style, int32_t relation)
    : MGraphFeature(color, penWidth, isStrictRelation(relation) ? kDashedStyle : style), m_x(x), m_relation(relation)
{
}

MVerticalLine::MVerticalLine(const MVerticalLine& other) = default;

MVerticalLine& MVerticalLine::operator=(const MVerticalLine& other) = default;

MVerticalLine::~MVerticalLine() = default;

bool MVerticalLine::shadesLeft() const
{
    return m_relation == RelationLess || m_relation == RelationAtMost;
}

void MVerticalLine::serialize(CArchive& ar)
{
    MGraphFeature::serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar.writeDouble(m_x);
        ar.writeInt(m_relation);
        return;
    }
    readItemSchema(ar, kSchema);
    // Read in the order written, with x held to the coordinate bound.
    m_x = readBoundedDouble(ar, kMaxGraphCoordinate);
    m_relation = ar.readInt();
}
