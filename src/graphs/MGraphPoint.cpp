/*
 * Adds a coordinate pair to the shared drawing style and stores it after the style fields and its
 * own schema word.
 */
#include "graphs/MGraphPoint.h"

#include "core/CArchive.h"

IMPLEMENT_RUNTIME_CLASS(MGraphPoint, MGraphFeature, MGraphPoint::kSchema)

MGraphPoint::MGraphPoint() = default;

MGraphPoint::MGraphPoint(const MOrderedPair& point, int32_t color, int32_t penWidth, int32_t style)
    : MGraphFeature(color, penWidth, style), m_point(point)
{
}

MGraphPoint::MGraphPoint(const MGraphPoint& other) = default;

MGraphPoint& MGraphPoint::operator=(const MGraphPoint& other) = default;

MGraphPoint::~MGraphPoint() = default;

void MGraphPoint::serialize(CArchive& ar)
{
    MGraphFeature::serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        m_point.serialize(ar);
        return;
    }
    // This consumes the word written before the pair; without it the pair would start reading four
    // bytes too early.
    readItemSchema(ar, kSchema);
    m_point.serialize(ar);
}
