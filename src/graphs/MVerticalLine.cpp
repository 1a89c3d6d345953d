#include "graphs/MVerticalLine.h"

#include "core/CArchive.h"
#include "math/display/MInequality.h"

IMPLEMENT_RUNTIME_CLASS(MVerticalLine, MGraphFeature, MVerticalLine::kSchema)

MVerticalLine::MVerticalLine() = default;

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
    m_x = ar.readDouble();
    m_relation = ar.readInt();
}
