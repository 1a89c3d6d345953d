#pragma once

#include "core/CString.h"
#include "geometry/MShape.h"
#include "math/expression/MExpression.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class MEquation;
class MInequality;
class MLineMemo;
class MMathList;
class MMathObject;
class MOpenCircleMark;
class MOrderedPair;
class MPoint;
class MPointElement;
struct MLineAcross;
struct MSolveRange;

// The coordinate plane that question types, conic drawings and typed graph
// commands draw on. It is an ordinary figure: the axes, their names, the
// grid, the axis numbers and everything plotted later are its children, so
// it draws, measures, scales and stores itself like any other shape.
//
// What it adds is a window of whole-number ranges, a plot size in twips and
// the conversion between the two (without offset: the graph origin is the
// figure's origin, y up), the builder of axes, grid and numbers, and the
// running alternative text of what the plane shows.
class MGeometryGraph : public MShape
{
    DECLARE_RUNTIME_CLASS(MGeometryGraph)

public:
    static constexpr int32_t kSchema = 1;
    // The record's own version; 1 had no axis names.
    static constexpr int32_t kRecordVersion = 2;

    // Unit kinds of an axis.
    enum UnitKind : int {
        UnitPlain = 1,
        UnitDegrees = 2,
        UnitRadians = 3,
    };

    // A spacing or fine spacing that was not set.
    static constexpr double kNoSpacing = -1.0;

    // How far the axes reach beyond the window, in twips.
    static constexpr double kAxisOverhang = 170.0;
    // A grid or number spacing must span more than this, in twips.
    static constexpr double kMinSpacingLength = 170.0;

    // An empty plane: zero window and sizes.
    MGeometryGraph();
    // Stores the window and size and builds the axes. The plot height comes
    // before the width, as in every constructor here.
    MGeometryGraph(int xMin, int xMax, int yMin, int yMax, double plotHeight, double plotWidth, int showAxisNames,
                   int showGrid, int equalScale, int showNumbers, const CString& name, int xUnitKind,
                   int yUnitKind, int wholeUnitSpacing);
    // The same without axes; the caller builds them.
    MGeometryGraph(int xMin, int xMax, int yMin, int yMax, double plotHeight, double plotWidth,
                   const CString& name);
    explicit MGeometryGraph(const CString& name);
    // Deep copy of the children, the window, sizes, unit kinds, names,
    // spacings, showing text and commands' graphs; the description depth
    // starts at 0.
    MGeometryGraph(const MGeometryGraph& other);
    MGeometryGraph& operator=(const MGeometryGraph&) = delete;
    ~MGeometryGraph() override;

    // Layout: the MShape record; int32 version (2); doubles plotWidth,
    // plotHeight; int32 xMin, xMax, yMin, yMax; then (version 2) the x and y
    // axis names. Unit kinds, spacings, showing text and content flag are
    // not stored.
    void serialize(CArchive& ar) override;

    // --- Conversions -----------------------------------------------------------------

    // Graph units to twips and back, by a linear map of the element.
    virtual void elementToGraphUnits(MGeometryElement& element) const;
    virtual void elementToDrawingUnits(MGeometryElement& element) const;
    virtual void pointToGraphUnits(MPoint& point) const;
    virtual MPoint toGraphPoint(MPoint& point) const;
    virtual void pointToDrawingUnits(MPoint& point) const;
    virtual MPoint drawingPointOf(const MPoint& point) const;
    virtual MPoint toDrawingPoint(MPoint& point) const;
    virtual double xToDrawingUnits(double x) const;
    virtual double yToDrawingUnits(double y) const;
    // The window's edges belong to it.
    virtual bool containsCoordinates(double x, double y) const;
    virtual bool containsPoint(const MPoint& point) const;

    // --- Window, names and axes -----------------------------------------------------

    // Builds the two axes (first in the list), their names, the grid and the
    // numbers. Calling it again adds a second set.
    void buildAxes(int showAxisNames, int showGrid, int equalScale, int showNumbers, int xUnitKind, int yUnitKind,
                   int wholeUnitSpacing);
    void setRanges(int xMin, int xMax, int yMin, int yMax, double plotHeight, double plotWidth);
    void setAxisRanges(int xMin, int xMax, int yMin, int yMax);
    // No description update: the text does not mention the size.
    void setPlotSize(double plotHeight, double plotWidth);
    void setXAxisName(const CString& name);
    void setYAxisName(const CString& name);
    void getRanges(int& xMin, int& xMax, int& yMin, int& yMax) const;
    double xScale() const;

    int xMin() const { return m_xMin; }
    int xMax() const { return m_xMax; }
    int yMin() const { return m_yMin; }
    int yMax() const { return m_yMax; }
    double plotWidth() const { return m_plotWidth; }
    double plotHeight() const { return m_plotHeight; }
    int xUnitKind() const { return m_xUnitKind; }
    int yUnitKind() const { return m_yUnitKind; }
    const CString& xAxisName() const { return m_xAxisName; }
    const CString& yAxisName() const { return m_yAxisName; }
    double xGridSpacing() const { return m_xGridSpacing; }
    double yGridSpacing() const { return m_yGridSpacing; }
    double xFineSpacing() const { return m_xFineSpacing; }
    double yFineSpacing() const { return m_yFineSpacing; }
    const CString& showingText() const { return m_showingText; }
    bool hasContent() const { return m_hasContent != 0; }
    int descriptionDepth() const { return m_descriptionDepth; }

    // The first child when it is the x axis, the second when it is the y
    // axis; else null.
    MShape* xAxisShape() const;
    MShape* yAxisShape() const;

    // The spacing of grid lines or numbers along an axis of `length` twips
    // spanning `range` graph units, and the same spacing as an expression
    // (a multiple or fraction of π on a radian axis). -1 when the axis has
    // no length to space.
    static double chooseGridSpacing(double length, double range, int unitKind, int wholeUnitSpacing,
                                    MExpression& spacingExpression);

    // --- Description -----------------------------------------------------------------

    // Appends a content phrase to the showing text; ignored when empty, or
    // inside a compound plotting operation unless forced.
    void addToShowing(const CString& phrase, bool force);
    // Rebuilds the alternative text from window, grid, units, names and the
    // showing text.
    void updateDescription();
    // The first plotting operation turns "An empty coordinate plane" into
    // "A coordinate plane".
    void markHasContent();

    // The alternative-text phrase of a curve: a line or curve and the whole
    // sample points it passes (approximately) through; empty for an
    // expression in more than one variable. The style word ("solid",
    // "dashed") may be null.
    CString describeCurve(const MExpression& expression, int functionOfX, const MSolveRange* domain,
                          const char* styleWord) const;

    // Takes every item that is exactly `phrase` out of the showing text: a
    // mark that another command's drawing took away is no longer shown.
    void removeFromShowing(const CString& phrase);

    // "1 unit", "5 degrees", "π/2" ...
    static CString formatSpacing(double value, int unitKind);
    // "%li" for a whole number, else "%g".
    static CString formatGraphNumber(double value);
    static CString formatGraphPoint(double x, double y);
    static CString formatGraphPoint(const MPoint& point);

    // --- Plotting (MGeometryGraphCurves.cpp) ------------------------------------------
    // Each marks the plane as having content and adds its phrase to the
    // showing text. Points are in graph units. On a plane without a window
    // or a plot size (one made from a name alone) nothing is drawn: the
    // conversions would divide by zero.

    // Plots the expression as a curve of x (or, without functionOfX, of y),
    // sampled across the window or the domain's part of it, with its jump
    // marks, and appends hole circles and dashed asymptotes as asked.
    // Returns the "Curve" shape, or null when nothing was drawn.
    virtual MShape* graphFunction(const MExpression& expression, int curveColor, int markColor, int functionOfX,
                                  int markHoles, int markVerticalAsymptotes, int markHorizontalAsymptote,
                                  double minStep, const MSolveRange* domain = nullptr);
    // A dot of the default size; null when the point is off the plane.
    MPointElement* addPointAt(const MPoint& point);
    // The given dot, its position converted, whether on the plane or not.
    MPointElement* addPointElement(std::unique_ptr<MPointElement> element);
    // An open circle (MOpenCircleMark) with its ring in the colour, and its
    // phrase; null when the point is off the plane.
    MShape* addOpenCircle(const MPoint& point, int color);
    // Deletes an open circle of the plane, wherever in it the mark stands,
    // and its phrase once no other circle stands at its point.
    void removeOpenCircle(const MOpenCircleMark& mark);
    // A figure drawn in graph units, converted and appended.
    MShape* addInGraphUnits(std::unique_ptr<MShape> shape);

    // The straight line of an equation of degree at most 1 in x and y,
    // between the points where it meets the window; null when it misses
    // the window or is not such a line. With a memo, a line met before on
    // the same window is not solved again.
    MShape* addLineFromEquation(MEquation equation, MLineMemo* memo = nullptr);
    // Plots typed mathematics by its kind: an expression or an equation
    // solved for y (or x) as a curve, another linear equation as a line, an
    // ordered pair as a dot, a figure given in graph units. The shape drawn
    // takes the colour and its line widths the thickness factor; null when
    // nothing was drawn.
    MShape* graphRelation(const MMathObject& object, int color, double thickness);
    // The pair's coordinates evaluated (trigonometry in the x axis's angle
    // unit), plotted as a dot or an open circle; (a, b) is plotted at
    // (b, a) with readAsYX.
    MPointElement* addOrderedPairPoint(const MOrderedPair& pair, bool readAsYX);
    MShape* addOrderedPairOpenCircle(const MOrderedPair& pair, int color, bool readAsYX);

    // Samples never lie closer than the window over this many: the step
    // comes from the plot's length, which a caller may make huge.
    static constexpr double kMaxCurveSamples = 20000.0;

    // --- The graphs of typed commands ---------------------------------------------
    // Whether a point, in graph units, lies on the graph one command drew.
    using GraphTest = std::function<bool(const MPoint& graphPoint)>;
    // A typed command leaves the test of its graph here, so that a later
    // command can tell that a point it would leave open lies on an earlier
    // graph. Not saved: a plane is drawn again from its commands.
    void addCommandGraph(GraphTest liesOnGraph);
    bool commandGraphsHave(const MPoint& graphPoint) const;

    // --- Regions and shading (MGeometryGraphRegions.cpp) -------------------------------
    // Shading is made of filled polygons in a colour (0x00BBGGRR) with an
    // alpha, collected in a shape with an empty name. Each operation marks
    // the plane as having content; the shading operations append their
    // shape and return it, null when nothing was shaded.

    // Riemann strip kinds of shadeUnderCurve.
    enum BarKind : int {
        BarsLeft = 0,
        BarsRight = 1,
        BarsMidpoint = 2,
        BarsTrapezoid = 3,
        BarsInscribed = 4,
        BarsCircumscribed = 5,
    };
    // Sides of shadeRegionByCurve.
    enum ShadeSide : int {
        ShadeAbove = 0,  // or to the right, for a curve of y
        ShadeBelow = 1,  // or to the left
        ShadeToAxis = 2, // between the curve and the independent axis
    };

    // The boundary of y < f(x) (or x < g(y)) with the variable alone on one
    // side: direction 1 when the region lies below (left of) the boundary, 0
    // above (right); false for anything else, "<>" included.
    static bool inequalityBoundary(MInequality inequality, MExpression& boundary, int& direction,
                                   int& functionOfX);
    // The boundary curve (long dashes for a strict relation) and the shaded
    // side, as an "Inequality" shape; null when there is no boundary curve.
    MShape* graphInequality(const MInequality& inequality, int curveColor, int markColor, int shadeColor,
                            int alpha, int markHoles, int markVerticalAsymptotes, int markHorizontalAsymptote,
                            double minStep);
    // Every boundary and the region satisfying all of them, as a "System of
    // Inequalities" shape; null, with nothing drawn, when one inequality has
    // no boundary.
    MShape* graphSystemOfInequalities(std::span<const MInequality> inequalities, int curveColor, int markColor,
                                      int shadeColor, int alpha, int markHoles, int markVerticalAsymptotes,
                                      int markHorizontalAsymptote, double minStep, int applyAngleCodes);
    MShape* shadeRegionByCurve(MExpression expression, int type, double start, double stop, int functionOfX,
                               int color, int alpha);
    MShape* shadeBetweenCurves(MExpression first, MExpression second, double start, double stop, int functionOfX,
                               int color, int alpha);
    // Shades where every curve with direction 1 lies above and every one
    // with direction 0 below.
    MShape* shadeBoundedRegion(std::span<const MExpression> expressions, std::span<const int> directions,
                               double start, double stop, int functionOfX, int color, int alpha);
    // The strips of a Riemann sum of the given width from start to stop,
    // as a "Bars" shape of "Fill" and "Stroke".
    MShape* shadeUnderCurve(MExpression expression, int kind, double start, double stop, double width,
                            int strokeColor, int strokeAlpha, int fillColor, int fillAlpha);

    // However wide the window, one shading samples at most this many
    // positions, and a Riemann sum draws at most this many strips.
    static constexpr double kMaxShadeSamples = 2000.0;
    static constexpr double kMaxRiemannStrips = 2000.0;

protected:
    // Compound plotting operations raise the depth while they call simpler
    // ones, so that only the outermost phrase is collected.
    void raiseDescriptionDepth() { ++m_descriptionDepth; }
    void lowerDescriptionDepth() { --m_descriptionDepth; }

private:
    void initDefaults();
    // In double: a loaded window may span more than an int holds.
    double rangeX() const { return double(m_xMax) - double(m_xMin); }
    double rangeY() const { return double(m_yMax) - double(m_yMin); }
    // The label of one axis number: value × spacing expression.
    static MMathList numberLabel(const MExpression& spacing, double multiple, int unitKind);
    void addGridLines(const CString& name, double w, double c, double l, double r, double b, double t);
    void addNumbers(const CString& name, double w, const MExpression& wExpression, double c,
                    const MExpression& cExpression);

    // The curve of a function, traced by MCurveTracer; `breaks` receives
    // where the function runs off to infinity in the sampled range, and
    // the holes found on the way.
    MShape* buildCurve(MExpression expression, int curveColor, int functionOfX, double minStep,
                       const MSolveRange* domain, int markJumps, int markColor, MExpression::NumericBreaks& breaks);
    // The solver's holes and vertical asymptotes, a line at each of the
    // curve's poles and a circle at each of its holes the solver did not give.
    MShape* addDiscontinuityMarks(const MExpression& expression, int markColor, int functionOfX, int markHoles,
                                  int markVerticalAsymptotes, const MSolveRange* domain,
                                  const MExpression::NumericBreaks& breaks);
    MLineSegment* horizontalAsymptoteLine(const MExpression& expression, int markColor, int functionOfX);
    // The window along the independent axis, narrowed to the domain.
    void independentRange(int functionOfX, const MSolveRange* domain, double& lo, double& hi) const;
    // The band sampler behind the three shading operations.
    struct ShadeBand;
    MShape* shadeBands(const ShadeBand& band, double start, double stop, int functionOfX, int color, int alpha);
    // The window is not empty and the plot has a size.
    bool canPlot() const;
    // Where the line of an equation meets the window, and its phrase; none
    // when it misses the window or is not such a line.
    std::optional<MLineAcross> lineAcross(MEquation equation) const;
    // The display code that makes trigonometric functions read the
    // independent axis's angle unit.
    int angleCodeFor(int functionOfX) const;
    // The showing text's phrase of an open circle at the point.
    static CString openCirclePhrase(const MPoint& graphPoint);

    double m_plotWidth = 0.0;
    double m_plotHeight = 0.0;
    int32_t m_xMin = 0;
    int32_t m_xMax = 0;
    int32_t m_yMin = 0;
    int32_t m_yMax = 0;
    int m_xUnitKind = UnitPlain;
    int m_yUnitKind = UnitPlain;
    CString m_xAxisName;
    CString m_yAxisName;
    double m_xGridSpacing = kNoSpacing;
    double m_yGridSpacing = kNoSpacing;
    double m_xFineSpacing = kNoSpacing;
    double m_yFineSpacing = kNoSpacing;
    // The spacing the grid lines were actually drawn at, which the
    // description states; the grid spacings above are never below 1, while
    // a radian or fine grid is drawn closer.
    double m_xDrawnSpacing = kNoSpacing;
    double m_yDrawnSpacing = kNoSpacing;
    CString m_showingText;
    std::vector<GraphTest> m_commandGraphs;
    int m_hasContent = 0;
    int m_descriptionDepth = 0;
};
