/*
 * Saves and loads the shape's record followed by a schema number, leaving the grid metrics at
 * their built-in values.
 */
#include "geometry/MFixedCharacterGrid.h"

#include "core/CArchive.h"
#include "core/MException.h"

IMPLEMENT_RUNTIME_CLASS(MFixedCharacterGrid, MShape, 1)

MFixedCharacterGrid::MFixedCharacterGrid() : MShape(CString()) {}

void MFixedCharacterGrid::serialize(CArchive& ar)
{
    MShape::serialize(ar);
    if (ar.isStoring())
        ar.writeInt(kSchema);
    else if (ar.readInt() > kSchema)
        throwFutureVersion();
}
