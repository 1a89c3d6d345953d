/*
 * Both functions ignore their arguments and return null, leaving the plane unchanged; callers must
 * handle a null shape.
 */
#include "graphs/MGraphRegionSeam.h"

namespace MGraphRegionSeam {

MShape* graphSystem(MGeometryGraph&, const std::vector<MInequality>&, int, int, double)
{
    return nullptr;
}

MShape* shadeBetween(MGeometryGraph&, const MExpression&, const MExpression&, bool, double, double, int, int)
{
    return nullptr;
}

} // namespace MGraphRegionSeam
