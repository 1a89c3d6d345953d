#pragma once

#include "core/IntGeometry.h"

#include <vector>

class MDrawContext;
class MLabel;
class MShape;

// How the labels of a coordinate plane are drawn, worked out each time the
// plane draws so that a plane read from a file, or copied as a plain
// figure, comes out the same. Every label keeps the place its maker gave
// it; only the numbers along the axes give way to the labels beside them,
// and a label that one of the plane's own lines (axes, grid) or a dashed
// line runs through is drawn over a cleared box, after all the lines. What
// is plotted is never broken by such a box: its curves, dots and segments
// come back over the label.
struct MPlacedLabel {
    const MLabel* label = nullptr;
    // The layout box in the figure's drawing units (y up).
    IntRect box;
    // One of the numbers along the axes, the only labels left out.
    bool axisNumber = false;
    // False for an axis number that comes too close to a label shown before it.
    bool shown = true;
    // A line that gives way to labels (an axis, a grid line, a dashed line)
    // passes through the box.
    bool clearsBackground = false;
};

// Whether the figure is a coordinate plane: its first two children are the
// axes, which keep their names through copies and files.
bool isCoordinatePlane(const MShape& figure);

// Every label of the figure, nested figures included: first those that are
// not axis numbers, then the axis numbers in the order they were added (the
// x numbers before the y numbers, so near the origin an x number stays).
std::vector<MPlacedLabel> placeFigureLabels(const MShape& figure);

// Draws the figure's leaves at `position` in its drawing order
// (MOpenCircleMark::drawingOrder) with their labels held back, then the
// labels the placement shows, each over its cleared box where a line that
// gives way crosses it, then once more what is plotted inside those boxes.
void drawWithLabelsLast(MShape& figure, MDrawContext& context, const IntPoint& position);
