/*
 * Keeps a plane's window, plot size and names, converts between graph units and twips, and saves
 * and loads them. Every conversion uses the ratio of plot size to window range, with no offset, so
 * both must be non-zero before anything is converted. The constructors store the window first,
 * because the axis builder and the description work from it. Changes to the ranges or names
 * refresh the description, while a change of size alone does not.
 */
#include "graphs/MGeometryGraph.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/StoredNumbers.h"
#include "math/values/MPoint.h"
#include "math/values/MVector.h"

#include <algorithm>

// The 1 here equals kSchema and is separate from kRecordVersion, which serialize writes inside the
// record.
IMPLEMENT_RUNTIME_CLASS(MGeometryGraph, MShape, 1)

namespace {

// These names also stand in for the ones a version 1 record lacks.
constexpr const char* kDefaultXAxisName = "x";
constexpr const char* kDefaultYAxisName = "y";

} // namespace

// The axis names get their defaults only here, so a constructor that describes the plane must call
// this first.
void MGeometryGraph::initDefaults()
{
    m_xAxisName = kDefaultXAxisName;
    m_yAxisName = kDefaultYAxisName;
    m_xUnitKind = UnitPlain;
    m_yUnitKind = UnitPlain;
    m_xGridSpacing = m_yGridSpacing = kNoSpacing;
    m_xFineSpacing = m_yFineSpacing = kNoSpacing;
    m_xDrawnSpacing = m_yDrawnSpacing = kNoSpacing;
}

MGeometryGraph::MGeometryGraph() : MShape(CString())
{
    initDefaults();
}

MGeometryGraph::MGeometryGraph(const CString& name) : MShape(name)
{
    initDefaults();
}

// The member defaults leave unit kinds and spacings unset, and no axes are added, so xAxisShape
// and yAxisShape find nothing until buildAxes has run.
MGeometryGraph::MGeometryGraph(int xMin, int xMax, int yMin, int yMax, double plotHeight, double plotWidth,
                               const CString& name)
    : MShape(name), m_plotWidth(plotWidth), m_plotHeight(plotHeight), m_xMin(xMin), m_xMax(xMax), m_yMin(yMin),
      m_yMax(yMax)
{
    initDefaults();
    updateDescription();
}

// Delegates first, so the window, the size and the default names are in place when the axes are
// built.
MGeometryGraph::MGeometryGraph(int xMin, int xMax, int yMin, int yMax, double plotHeight, double plotWidth,
                               int showAxisNames, int showGrid, int equalScale, int showNumbers,
                               const CString& name, int xUnitKind, int yUnitKind, int wholeUnitSpacing)
    : MGeometryGraph(xMin, xMax, yMin, yMax, plotHeight, plotWidth, name)
{
    buildAxes(showAxisNames, showGrid, equalScale, showNumbers, xUnitKind, yUnitKind, wholeUnitSpacing);
}

// The description depth is left out of the list and so starts at 0, even when the source is in the
// middle of a compound operation. The graph tests are copied as function objects: whatever one
// captured by pointer or reference is shared by both planes.
MGeometryGraph::MGeometryGraph(const MGeometryGraph& other)
    : MShape(other), m_plotWidth(other.m_plotWidth), m_plotHeight(other.m_plotHeight), m_xMin(other.m_xMin),
      m_xMax(other.m_xMax), m_yMin(other.m_yMin), m_yMax(other.m_yMax), m_xUnitKind(other.m_xUnitKind),
      m_yUnitKind(other.m_yUnitKind), m_xAxisName(other.m_xAxisName), m_yAxisName(other.m_yAxisName),
      m_xGridSpacing(other.m_xGridSpacing), m_yGridSpacing(other.m_yGridSpacing),
      m_xFineSpacing(other.m_xFineSpacing), m_yFineSpacing(other.m_yFineSpacing),
      m_xDrawnSpacing(other.m_xDrawnSpacing), m_yDrawnSpacing(other.m_yDrawnSpacing),
      m_showingText(other.m_showingText), m_commandGraphs(other.m_commandGraphs), m_hasContent(other.m_hasContent)
{
    // The shape's copy gives an undescribed copy its kind noun; the plane's
    // own text is the one it had.
    setDescription(other.description());
}

MGeometryGraph::~MGeometryGraph() = default;

// The test must hold a callable, since calling an empty std::function throws.
void MGeometryGraph::addCommandGraph(GraphTest liesOnGraph)
{
    m_commandGraphs.push_back(std::move(liesOnGraph));
}

// Stops at the first graph that has the point; false when no command has left a test.
bool MGeometryGraph::commandGraphsHave(const MPoint& graphPoint) const
{
    return std::any_of(m_commandGraphs.begin(), m_commandGraphs.end(),
                       [&graphPoint](const GraphTest& liesOnGraph) { return liesOnGraph(graphPoint); });
}

// Reading must follow the order of writing exactly. The width comes before the height here, the
// reverse of the constructors' parameters.
void MGeometryGraph::serialize(CArchive& ar)
{
    MShape::serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt(kRecordVersion);
        ar.writeDouble(m_plotWidth);
        ar.writeDouble(m_plotHeight);
        ar.writeInt(m_xMin);
        ar.writeInt(m_xMax);
        ar.writeInt(m_yMin);
        ar.writeInt(m_yMax);
        ar.writeString(m_xAxisName);
        ar.writeString(m_yAxisName);
        return;
    }

    const int32_t version = ar.readInt();
    // A newer record may have a layout this code can't follow, so it is refused before any of the
    // plane's own fields are read.
    if (version > kRecordVersion)
        throwFutureVersion();
    const double plotWidth = readBoundedDouble(ar);
    const double plotHeight = readBoundedDouble(ar);
    const int32_t xMin = ar.readInt();
    const int32_t xMax = ar.readInt();
    const int32_t yMin = ar.readInt();
    const int32_t yMax = ar.readInt();
    // The locals begin with the defaults, so a version 1 record, which ends after the ranges,
    // loads with the names x and y.
    CString xName(kDefaultXAxisName);
    CString yName(kDefaultYAxisName);
    if (version >= 2) {
        ar.readString(xName);
        ar.readString(yName);
    }
    // Nothing changes until the whole record has been read.
    m_plotWidth = plotWidth;
    m_plotHeight = plotHeight;
    m_xMin = xMin;
    m_xMax = xMax;
    m_yMin = yMin;
    m_yMax = yMax;
    m_xAxisName = xName;
    m_yAxisName = yName;
}

// --- Conversions -------------------------------------------------------------------------

void MGeometryGraph::elementToGraphUnits(MGeometryElement& element) const
{
    // The two vectors are the images of the unit steps along x and y. Their zero cross terms keep
    // the axes independent, so the map scales without turning or shearing.
    element.applyLinearMap(MVector(rangeX() / m_plotWidth, 0.0), MVector(0.0, rangeY() / m_plotHeight));
}

void MGeometryGraph::elementToDrawingUnits(MGeometryElement& element) const
{
    element.applyLinearMap(MVector(m_plotWidth / rangeX(), 0.0), MVector(0.0, m_plotHeight / rangeY()));
}

void MGeometryGraph::pointToGraphUnits(MPoint& point) const
{
    // Both coordinates are worked out before set is called, so the new x can't affect the y.
    point.set(point.x * rangeX() / m_plotWidth, point.y * rangeY() / m_plotHeight);
}

// Converts the caller's point in place and also returns a copy of it; drawingPointOf is the
// conversion that leaves its argument alone.
MPoint MGeometryGraph::toGraphPoint(MPoint& point) const
{
    pointToGraphUnits(point);
    return point;
}

void MGeometryGraph::pointToDrawingUnits(MPoint& point) const
{
    point.set(xToDrawingUnits(point.x), yToDrawingUnits(point.y));
}

MPoint MGeometryGraph::drawingPointOf(const MPoint& point) const
{
    return MPoint(xToDrawingUnits(point.x), yToDrawingUnits(point.y));
}

MPoint MGeometryGraph::toDrawingPoint(MPoint& point) const
{
    pointToDrawingUnits(point);
    return point;
}

// With a plot 2880 twips wide and a window from -10 to 10, x = 5 gives 5 * 2880 / 20 = 720. The
// window's minimum is not subtracted, so 0 stays at 0 even when the window doesn't include it.
double MGeometryGraph::xToDrawingUnits(double x) const
{
    return x * m_plotWidth / rangeX();
}

double MGeometryGraph::yToDrawingUnits(double y) const
{
    return y * m_plotHeight / rangeY();
}

// A NaN coordinate fails the comparisons and counts as outside.
bool MGeometryGraph::containsCoordinates(double x, double y) const
{
    return m_xMin <= x && x <= m_xMax && m_yMin <= y && y <= m_yMax;
}

bool MGeometryGraph::containsPoint(const MPoint& point) const
{
    return containsCoordinates(point.x, point.y);
}

// --- Window and names ------------------------------------------------------------------

void MGeometryGraph::setRanges(int xMin, int xMax, int yMin, int yMax, double plotHeight, double plotWidth)
{
    // The size is stored first, since setAxisRanges ends by refreshing the description.
    m_plotHeight = plotHeight;
    m_plotWidth = plotWidth;
    setAxisRanges(xMin, xMax, yMin, yMax);
}

void MGeometryGraph::setAxisRanges(int xMin, int xMax, int yMin, int yMax)
{
    m_xMin = xMin;
    m_xMax = xMax;
    m_yMin = yMin;
    m_yMax = yMax;
    updateDescription();
}

// Stores the numbers only: elements already on the plane keep their twip positions, and later
// conversions use the new size.
void MGeometryGraph::setPlotSize(double plotHeight, double plotWidth)
{
    m_plotHeight = plotHeight;
    m_plotWidth = plotWidth;
}

void MGeometryGraph::setXAxisName(const CString& name)
{
    m_xAxisName = name;
    updateDescription();
}

void MGeometryGraph::setYAxisName(const CString& name)
{
    m_yAxisName = name;
    updateDescription();
}

void MGeometryGraph::getRanges(int& xMin, int& xMax, int& yMin, int& yMax) const
{
    xMin = m_xMin;
    xMax = m_xMax;
    yMin = m_yMin;
    yMax = m_yMax;
}

// Twips per graph unit along x, the same factor xToDrawingUnits applies.
double MGeometryGraph::xScale() const
{
    return m_plotWidth / rangeX();
}

// Relies on the x axis being the first child; the name check keeps another shape in that place
// from being taken for it.
MShape* MGeometryGraph::xAxisShape() const
{
    auto* shape = dynamic_cast<MShape*>(elementAt(0));
    return shape && shape->name().find("X-Axis") >= 0 ? shape : nullptr;
}

// The y axis is looked for only in second place, so putting a child in ahead of it makes this
// return null.
MShape* MGeometryGraph::yAxisShape() const
{
    auto* shape = dynamic_cast<MShape*>(elementAt(1));
    return shape && shape->name().find("Y-Axis") >= 0 ? shape : nullptr;
}
