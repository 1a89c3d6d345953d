/*
 * Keeps the colour, width and style shared by graph items, turns them into a Qt pen and brush on
 * request, and stores them at the head of an item's record. Derived items call serialize first,
 * then write their own schema word or check it through readItemSchema, so both directions must
 * keep the same field order.
 */
#include "graphs/MGraphFeature.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/values/MDrawContext.h"

#include <QColor>

IMPLEMENT_RUNTIME_CLASS(MGraphFeature, CObject, MGraphFeature::kSchema)

MGraphFeature::MGraphFeature() = default;

MGraphFeature::MGraphFeature(int32_t color, int32_t penWidth, int32_t style)
    : m_color(color), m_penWidth(penWidth), m_style(style)
{
}

MGraphFeature::MGraphFeature(const MGraphFeature& other) = default;

MGraphFeature& MGraphFeature::operator=(const MGraphFeature& other) = default;

MGraphFeature::~MGraphFeature() = default;

QPen MGraphFeature::pen() const
{
    QPen pen(colorFromColorRef(m_color));
    pen.setWidth(m_penWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    pen.setStyle(isSolid() ? Qt::SolidLine : Qt::DashLine);
    return pen;
}

QBrush MGraphFeature::brush() const
{
    return QBrush(colorFromColorRef(m_color), isSolid() ? Qt::SolidPattern : Qt::CrossPattern);
}

// Layout: int32 schema, int32 colour, int32 width, int32 style.
void MGraphFeature::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar.writeInt(m_color);
        ar.writeInt(m_penWidth);
        ar.writeInt(m_style);
        return;
    }
    // The schema is checked before any member changes; an older or equal number is accepted and
    // read with this same layout.
    if (ar.readInt() > kSchema)
        throwFutureVersion();
    m_color = ar.readInt();
    m_penWidth = ar.readInt();
    m_style = ar.readInt();
}

void MGraphFeature::readItemSchema(CArchive& ar, int32_t known)
{
    if (ar.readInt() > known)
        throwFutureVersion();
}
