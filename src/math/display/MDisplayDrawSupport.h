#pragma once

#include "core/IntGeometry.h"
#include "math/values/MDrawContext.h"
#include "math/values/MExtent.h"

class QFont;

// Drawing pieces the display objects share.
namespace displayDrawSupport {

// The text in red in `font`, standing for an object that cannot be drawn.
MExtent& drawErrorText(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                       const char* text, int measureOnly);

} // namespace displayDrawSupport
