#pragma once

#include "core/CObject.h"
#include "core/IntGeometry.h"
#include "math/values/MPrintable.h"

#include <QList>
#include <QPen>
#include <QRectF>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

class CArchive;
class MDrawContext;
class MGraphFunction;
class MLinearEquation;
class MGraphPoint;
class MVerticalLine;

// The coordinate graph a question carries: a plot over integer ranges of x
// and y at a fixed size in inches, with function curves, vertical lines and
// points. Curves and lines with an inequality relation mark the solution
// region of a system of inequalities, which the graph shades in one colour.
//
// Drawing units are twips in the y-up system of the drawing context. The
// graph hangs below the position it is drawn at: the position is the top
// left corner of its box, which leaves a margin around the plot.
class MGraph : public CObject, public MPrintable
{
    DECLARE_RUNTIME_CLASS(MGraph)

public:
    static constexpr int32_t kSchema = 1;
    static constexpr int kDefaultMin = -5;
    static constexpr int kDefaultMax = 5;
    static constexpr double kDefaultInches = 3.0;
    // Light grey, 0x00BBGGRR.
    static constexpr int32_t kDefaultShadeColor = 0xDCDCDC;
    // Room around the plot on every side.
    static constexpr int kMargin = 250;
    static constexpr int kTwipsPerInch = 1440;
    // Label step multipliers stop doubling here.
    static constexpr int kMaxStepDoublings = 30;
    // A plot larger than this (the extent of a drawing window) is not drawn.
    static constexpr double kMaxPlotInches = 100.0;

    // A region: rectangles whose union is the area, each with a positive
    // width and height.
    using Region = QList<QRectF>;

    // -5..5 by -5..5, 3 by 3 inches, grid and scale numbers shown.
    MGraph();
    // Height before width.
    MGraph(int xMin, int xMax, int yMin, int yMax, double heightInches, double widthInches);
    // Ranges, sizes, flags, answer mode and shading colour, and a copy of
    // every item.
    MGraph(const MGraph& other);
    MGraph& operator=(const MGraph&) = delete;
    ~MGraph() override;

    int xMin() const { return m_xMin; }
    int xMax() const { return m_xMax; }
    int yMin() const { return m_yMin; }
    int yMax() const { return m_yMax; }
    double heightInches() const { return m_heightInches; }
    double widthInches() const { return m_widthInches; }
    bool showGrid() const { return m_showGrid != 0; }
    bool showScaleLabels() const { return m_showScaleLabels != 0; }
    void setShowGrid(bool on) { m_showGrid = on ? 1 : 0; }
    void setShowScaleLabels(bool on) { m_showScaleLabels = on ? 1 : 0; }
    int answerMode() const { return m_answerMode; }
    int32_t shadeColor() const { return m_shadeColor; }

    const std::vector<std::unique_ptr<MGraphFunction>>& functions() const { return m_functions; }
    const std::vector<std::unique_ptr<MVerticalLine>>& verticalLines() const { return m_verticalLines; }
    const std::vector<std::unique_ptr<MGraphPoint>>& points() const { return m_points; }

    // --- Items -------------------------------------------------------------------

    void addFunctionCopy(const MGraphFunction& function);
    void addVerticalLineCopy(const MVerticalLine& line);
    void addPointCopy(const MGraphPoint& point);
    // The line A x + B y = C: a vertical line when B is 0, otherwise the
    // curve y = m x + b. A line without a direction (A = B = 0) adds nothing.
    void addLinearEquation(const MLinearEquation& equation);
    void deleteFeatures();
    // Replaces the items by copies of the other graph's and takes its
    // shading colour; ranges, sizes and flags stay.
    void copyFrom(const MGraph& other);

    // --- Answer colours -------------------------------------------------------------

    // Switching it on turns the items, the shading, the grid, the axes and
    // the scale numbers red.
    void setAnswerMode(int on);
    // The items' and the shading's answer colours, without the mode.
    void useAnswerColours();

    // The same items in each list, whatever their order, colours, windows
    // and flags.
    bool operator==(const MGraph& other) const;
    bool operator!=(const MGraph& other) const { return !(*this == other); }

    // --- Drawing -----------------------------------------------------------------------

    // Both ranges hold 0 and are not empty, and the size is positive (and
    // not beyond kMaxPlotInches).
    bool isDrawable() const;
    // The plot plus its margins in twips; (0, 0) when not drawable.
    IntPoint boxSize() const;
    // Draws with the box's top-left corner at position (unless measuring)
    // and returns the box's size. The position does not move.
    IntPoint drawGraph(MDrawContext& context, const IntPoint& position, int measureOnly);
    // The box as an extent that lies wholly below the baseline; the
    // position does not move.
    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override;

    // Units between ticks along one axis: 1, 2, 5, 10, 20, 50 ... chosen so
    // that ticks lie at least 0.12 inch apart.
    static int64_t tickSpacing(int64_t span, double inches);
    // Whether the tick at `value` carries a label: it is a multiple of
    // multiplier · spacing. A plot of almost no width has ticks 10^18 apart
    // and a multiplier doubled to its bound; a product beyond 64 bits then
    // has no multiple but 0 in the range.
    static bool isLabelledTick(int64_t value, int64_t multiplier, int64_t spacing);
    // The pen of the grid lines, from the line-thickness preference.
    QPen gridPen() const;
    // Every overlap with positive width and height of a rectangle of a with
    // one of b, in order.
    static Region intersectRectLists(const Region& a, const Region& b);

    // The shading region of the inequality items in the plot at position;
    // false when no item carries an inequality.
    bool shadingRegion(const IntPoint& position, Region& region) const;

    // int32 schema, the ranges, the sizes (doubles), the two flags, then
    // the three item lists (a count and each object with its class tag).
    // Answer mode and shading colour are not saved.
    void serialize(CArchive& ar) override;

private:
    // Where the plot lies for one drawing: its edges in twips and the
    // mapping from graph values.
    struct Plot
    {
        int px = 0;
        int py = 0;
        int xMin = 0;
        int yMax = 0;
        int64_t xSpan = 1;
        int64_t ySpan = 1;
        double widthInches = 0;
        double heightInches = 0;
        // The plot's width and height, truncated, as the grid, the axes and
        // the labels use them.
        int64_t widthTwips = 0;
        int64_t heightTwips = 0;
        double left = 0;
        double top = 0;
        double bottom = 0;

        double mapX(double x) const { return left + (x - xMin) * widthInches * kTwipsPerInch / double(xSpan); }
        double mapY(double y) const { return top - (yMax - y) * heightInches * kTwipsPerInch / double(ySpan); }
        // Integer positions of the grid and the labels.
        int64_t gridX(int64_t v) const { return int64_t(left) + (v - xMin) * widthTwips / xSpan; }
        int64_t gridY(int64_t v) const { return int64_t(top) - (yMax - v) * heightTwips / ySpan; }
        // Where a vertical line item at x is drawn.
        double lineX(double x) const
        {
            return left + std::trunc((x - xMin) * widthInches * kTwipsPerInch / double(xSpan));
        }
    };

    Plot plotAt(const IntPoint& position) const;
    void copyItemsOf(const MGraph& other);

    void fillRegion(MDrawContext& context, const Region& region) const;
    // One pass over the items: with `collect` their shading strips are
    // gathered into `region` and nothing is drawn (the context may be null);
    // otherwise they are drawn. True when an inequality item was met.
    bool drawFunctions(MDrawContext* context, const Plot& plot, bool collect, Region& region) const;
    bool drawVerticalLines(MDrawContext* context, const Plot& plot, bool collect, Region& region) const;
    void drawGrid(MDrawContext& context, const Plot& plot) const;
    void drawAxes(MDrawContext& context, const Plot& plot) const;
    void drawScaleLabels(MDrawContext& context, const Plot& plot) const;
    void drawPoints(MDrawContext& context, const Plot& plot) const;

    int m_xMin = kDefaultMin;
    int m_xMax = kDefaultMax;
    int m_yMin = kDefaultMin;
    int m_yMax = kDefaultMax;
    double m_heightInches = kDefaultInches;
    double m_widthInches = kDefaultInches;
    std::vector<std::unique_ptr<MGraphFunction>> m_functions;
    std::vector<std::unique_ptr<MVerticalLine>> m_verticalLines;
    std::vector<std::unique_ptr<MGraphPoint>> m_points;
    int m_showGrid = 1;
    int m_showScaleLabels = 1;
    int m_answerMode = 0;
    int32_t m_shadeColor = kDefaultShadeColor;
};
