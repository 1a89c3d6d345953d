#pragma once

#include "core/CString.h"

class MPointElement;
class MPolarGraph;

// Words for where a dot sits on a polar grid, for the description a reader
// (or an outside check) has of a drawn answer.
namespace polarpoints {

// The value to the hundredth, as "%g" writes it, never "-0".
CString hundredths(double v);

// Where the dot is drawn, read back in the grid's own units as a
// rectangular point "(x, y)": what the picture shows, not what the builder
// meant to draw.
CString drawnAt(const MPolarGraph& grid, const MPointElement& point);

} // namespace polarpoints
