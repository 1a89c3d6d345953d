/*
 * Wraps one circle in a shape: the building constructors add it as the first child, and circle()
 * finds it again by position and type. Copying and most of the record are left to the shape.
 */
#include "geometry/MCircle.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MSimpleCircle.h"

IMPLEMENT_RUNTIME_CLASS(MCircle, MShape, 1)

MCircle::MCircle() : MShape(CString(kGroupSuffix))
{
    addElement(new MSimpleCircle(CString()));
}

MCircle::MCircle(double x, double y, double radius, CString name) : MShape(name + kGroupSuffix)
{
    addElement(new MSimpleCircle(x, y, radius, name));
}

MCircle::MCircle(const MCircle& other) : MShape(other) {}

MCircle& MCircle::operator=(const MCircle& other)
{
    copyFrom(other);
    return *this;
}

// Layout: the MShape record; int32 schema.
void MCircle::serialize(CArchive& ar)
{
    MShape::serialize(ar);
    if (ar.isStoring())
        ar.writeInt(kSchema);
    else if (ar.readInt() > kSchema)
        throwFutureVersion();
}

MSimpleCircle* MCircle::circle() const
{
    // The cast yields null for a first child of another type, so callers must test the result.
    return dynamic_cast<MSimpleCircle*>(elementAt(0));
}
