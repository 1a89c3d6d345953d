#pragma once

#include "geometry/MShape.h"

// The figure of parallel lines cut by a transversal: a plain shape whose
// class names the figure for descriptions. Its children are whatever its
// builder or a loaded document gives it.
class MParallelAndTransversal : public MShape
{
    DECLARE_RUNTIME_CLASS(MParallelAndTransversal)

public:
    // Named n + " Group".
    explicit MParallelAndTransversal(CString name = CString());
    MParallelAndTransversal(const MParallelAndTransversal& other);
    MParallelAndTransversal& operator=(const MParallelAndTransversal& other);
};
