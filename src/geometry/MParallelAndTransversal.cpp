/*
 * Adds construction and assignment to a group that has no state of its own, leaving all copying to
 * MShape.
 */
#include "geometry/MParallelAndTransversal.h"

IMPLEMENT_RUNTIME_CLASS(MParallelAndTransversal, MShape, 1)

MParallelAndTransversal::MParallelAndTransversal(CString name) : MShape(name + " Group") {}
MParallelAndTransversal::MParallelAndTransversal(const MParallelAndTransversal& other) : MShape(other) {}
MParallelAndTransversal& MParallelAndTransversal::operator=(const MParallelAndTransversal& other)
{
    copyFrom(other);
    return *this;
}
