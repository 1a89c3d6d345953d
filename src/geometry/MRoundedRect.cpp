/*
 * Archives a rounded rectangle as the full Bezier record followed by its own schema number, and
 * refuses a number above kSchema when loading.
 */
#include "geometry/MRoundedRect.h"

#include "core/CArchive.h"
#include "core/MException.h"

IMPLEMENT_RUNTIME_CLASS(MRoundedRect, MBezierFigure, 1)

MRoundedRect& MRoundedRect::operator=(const MRoundedRect& other)
{
    copyBezierFrom(other);
    return *this;
}

void MRoundedRect::serialize(CArchive& ar)
{
    MBezierFigure::serialize(ar);
    if (ar.isStoring())
        ar.writeInt(kSchema);
    else if (ar.readInt() > kSchema)
        throwFutureVersion();
}
