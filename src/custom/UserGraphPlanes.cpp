/*
 * Turns plot settings and a command list into a finished plane, then can wrap such a plane and a
 * text into one displayable item, ownership passing along through raw pointers.
 */
#include "custom/UserGraphPlanes.h"

#include "custom/MGraphSettings.h"
#include "graphs/MGeometryGraph.h"
#include "graphs/MUserGraphElement.h"
#include "math/display/MMathList.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"

#include <memory>

namespace usergraphplanes {

MGeometryGraph* drawnPlane(const MGraphSettings& settings, MUserGraphElementList& elements)
{
    std::unique_ptr<MGeometryGraph> plane(settings.makeGraph());
    // Failed commands only leave their error text in their rows: a graph
    // whose commands all fail still shows its plane.
    if (settings.isDrawable())
        elements.drawAll(*plane);
    return plane.release();
}

MMathList* stackedWithPlane(const MMathList& text, MGeometryGraph* plane, bool below)
{
    // The plane has an owner from the first statement, so an exception while the list is being
    // allocated cannot leak it.
    std::unique_ptr<MGeometryGraph> owned(plane);
    auto lines = std::make_unique<MVerticalList>();
    MMathList planeLine;
    planeLine.appendShape(owned.release());
    if (below) {
        lines->appendLine(text);
        lines->appendLine(planeLine);
    } else {
        lines->appendLine(planeLine);
        lines->appendLine(text);
    }
    auto run = std::make_unique<MMathList>();
    // The run receives the two lines as a single item, not as two entries.
    run->appendOwned(new MMathObject(lines.release()));
    return run.release();
}

} // namespace usergraphplanes
