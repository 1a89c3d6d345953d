#include "graphs/MGraph.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/StoredNumbers.h"
#include "geometry/MLabel.h"
#include "graphs/MGraphFunction.h"
#include "graphs/MGraphPoint.h"
#include "graphs/MVerticalLine.h"
#include "math/display/MEquation.h"
#include "math/display/MInequality.h"
#include "math/display/MLinearEquation.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "model/MPreferences.h"

#include <QBrush>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdlib>

IMPLEMENT_RUNTIME_CLASS(MGraph, CObject, MGraph::kSchema)

namespace {

// Curves are sampled this often per inch of plot width.
constexpr int kSamplesPerInch = 96;
// Bounds the sampling loop whatever the floating-point steps do.
constexpr int kMaxSamples = int(MGraph::kMaxPlotInches) * kSamplesPerInch + 2;
// Ticks closer than this (inches) are thinned out.
constexpr double kMinTickInches = 0.12;
// Tick spacings stop growing here, so that no range can overflow them.
constexpr int kMaxTickPower = 18;

// Items made from a linear equation.
constexpr int32_t kLinearEquationColor = rgbColorRef(0, 0, 210);
constexpr int32_t kLinearEquationWidth = 25;

// Answer colours.
constexpr int32_t kAnswerShadeColor = rgbColorRef(255, 200, 200);
constexpr int32_t kAnswerFunctionColor = rgbColorRef(255, 10, 10);
constexpr int32_t kAnswerLineColor = rgbColorRef(240, 5, 5);
constexpr int32_t kAnswerPointColor = rgbColorRef(255, 0, 0);

// Grid pen: width and grey level for the normal line thickness.
constexpr double kGridWidth = 8.0;
constexpr double kGridGrey = 130.0;
constexpr double kAnswerGridRed = 180.0;
constexpr int kAnswerGridGreenBlue = 4;

// Scale numbers.
const QColor kLabelColor(60, 60, 60);
const QColor kAnswerLabelColor(200, 10, 10);
// x labels hang this far below the x axis plus the margin: their tops lie
// 20 below the axis.
constexpr int kXLabelDrop = 270;
// The label of 0 keeps this far clear of the y axis.
constexpr int kZeroLabelGap = 35;
// y labels end this far right of the y axis less the margin: 50 left of
// the axis.
constexpr int kYLabelRightEnd = 200;

// Points are discs of this diameter around a centre offset by one twip
// more than the margin.
constexpr int kPointDiameter = 100;
constexpr int kPointOffset = 251;
// A point whose centre would lie further out than this is not drawn.
constexpr double kFarOutside = 1.0e9;

int64_t span(int low, int high)
{
    return int64_t(high) - int64_t(low);
}

bool shadesAbove(int32_t relation)
{
    return relation == RelationGreater || relation == RelationAtLeast;
}

bool shadesBelow(int32_t relation)
{
    return relation == RelationLess || relation == RelationAtMost;
}

// Adds the rectangle between two corners when it has an area.
void addStrip(MGraph::Region& region, double x1, double y1, double x2, double y2)
{
    const QRectF rect = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    if (rect.width() > 0 && rect.height() > 0)
        region.append(rect);
}

// The first item's strips become the region; each later item's cut it.
void combine(MGraph::Region& region, bool& started, const MGraph::Region& strips)
{
    region = started ? MGraph::intersectRectLists(region, strips) : strips;
    started = true;
}

// Multiples of step from step * trunc(low / step) to step * trunc(high / step).
template <typename Visit>
void forEachMultiple(int low, int high, int64_t step, Visit visit)
{
    const int64_t first = step * (int64_t(low) / step);
    const int64_t last = step * (int64_t(high) / step);
    for (int64_t v = first; v <= last; v += step)
        visit(v);
}

// The smallest power of two m with m * distance >= need; the doubling is
// bounded, for ticks that lie no distance apart.
int64_t stepMultiplier(int64_t distance, int64_t need)
{
    int64_t m = 1;
    for (int doublings = 0; m * distance < need && doublings < MGraph::kMaxStepDoublings; ++doublings)
        m *= 2;
    return m;
}

int greyLevel(double value)
{
    return std::clamp(roundToInt(value), 0, 255);
}

template <typename T>
void appendCopies(std::vector<std::unique_ptr<T>>& target, const std::vector<std::unique_ptr<T>>& source)
{
    for (const auto& item : source)
        target.push_back(std::make_unique<T>(*item));
}

template <typename T>
void storeItems(CArchive& ar, const std::vector<std::unique_ptr<T>>& items)
{
    ar.writeCount(uint32_t(items.size()));
    for (const auto& item : items)
        ar.writeObject(item.get());
}

template <typename T>
std::vector<std::unique_ptr<T>> loadItems(CArchive& ar)
{
    const uint32_t count = ar.readCount();
    ar.requireCount(count, CArchive::MinObjectReferenceBytes);
    std::vector<std::unique_ptr<T>> items;
    items.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<T> item(readOwnedObject<T>(ar));
        if (item)
            items.push_back(std::move(item));
    }
    return items;
}

// Every item of a has an equal item somewhere in b.
template <typename T, typename Same>
bool allFoundIn(const std::vector<std::unique_ptr<T>>& a, const std::vector<std::unique_ptr<T>>& b, Same same)
{
    return std::all_of(a.begin(), a.end(), [&](const auto& item) {
        return std::any_of(b.begin(), b.end(), [&](const auto& other) { return same(*item, *other); });
    });
}

} // namespace

MGraph::MGraph() = default;

MGraph::MGraph(int xMin, int xMax, int yMin, int yMax, double heightInches, double widthInches)
    : m_xMin(xMin), m_xMax(xMax), m_yMin(yMin), m_yMax(yMax), m_heightInches(heightInches),
      m_widthInches(widthInches)
{
}

MGraph::MGraph(const MGraph& other)
    : CObject(other), MPrintable(other), m_xMin(other.m_xMin), m_xMax(other.m_xMax), m_yMin(other.m_yMin),
      m_yMax(other.m_yMax), m_heightInches(other.m_heightInches), m_widthInches(other.m_widthInches),
      m_showGrid(other.m_showGrid), m_showScaleLabels(other.m_showScaleLabels),
      m_answerMode(other.m_answerMode), m_shadeColor(other.m_shadeColor)
{
    copyItemsOf(other);
}

MGraph::~MGraph()
{
    deleteFeatures();
}

// --- Items ---------------------------------------------------------------------------

void MGraph::copyItemsOf(const MGraph& other)
{
    appendCopies(m_functions, other.m_functions);
    appendCopies(m_verticalLines, other.m_verticalLines);
    appendCopies(m_points, other.m_points);
}

void MGraph::addFunctionCopy(const MGraphFunction& function)
{
    m_functions.push_back(std::make_unique<MGraphFunction>(function));
}

void MGraph::addVerticalLineCopy(const MVerticalLine& line)
{
    m_verticalLines.push_back(std::make_unique<MVerticalLine>(line));
}

void MGraph::addPointCopy(const MGraphPoint& point)
{
    m_points.push_back(std::make_unique<MGraphPoint>(point));
}

void MGraph::addLinearEquation(const MLinearEquation& equation)
{
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    equation.coefficients(a, b, c);
    if (b == 0) {
        if (a != 0) {
            addVerticalLineCopy(MVerticalLine(double(c) / double(a), kLinearEquationColor, kLinearEquationWidth,
                                              MGraphFeature::kSolidStyle, kGraphRelationNone));
        }
        return;
    }
    const MEquation slopeIntercept = equation.slopeInterceptEquation();
    addFunctionCopy(MGraphFunction(slopeIntercept.right, kLinearEquationColor, kLinearEquationWidth,
                                   MGraphFeature::kSolidStyle, kGraphRelationNone));
}

void MGraph::deleteFeatures()
{
    m_functions.clear();
    m_verticalLines.clear();
    m_points.clear();
}

void MGraph::copyFrom(const MGraph& other)
{
    if (&other == this)
        return;
    deleteFeatures();
    m_shadeColor = other.m_shadeColor;
    copyItemsOf(other);
}

// --- Answer colours ------------------------------------------------------------------

void MGraph::setAnswerMode(int on)
{
    if (on == m_answerMode)
        return;
    m_answerMode = on;
    if (on)
        useAnswerColours();
}

void MGraph::useAnswerColours()
{
    m_shadeColor = kAnswerShadeColor;
    for (auto& function : m_functions)
        function->setColor(kAnswerFunctionColor);
    for (auto& line : m_verticalLines)
        line->setColor(kAnswerLineColor);
    for (auto& point : m_points)
        point->setColor(kAnswerPointColor);
}

// Each graph's items are looked for in the other, so that the comparison
// is symmetric even when a list holds an item twice.
bool MGraph::operator==(const MGraph& other) const
{
    if (m_verticalLines.size() != other.m_verticalLines.size() || m_functions.size() != other.m_functions.size()
        || m_points.size() != other.m_points.size()) {
        return false;
    }
    const auto sameX = [](const MVerticalLine& a, const MVerticalLine& b) { return a.sameX(b); };
    const auto sameCurve = [](const MGraphFunction& a, const MGraphFunction& b) { return a.sameCurve(b); };
    const auto samePoint = [](const MGraphPoint& a, const MGraphPoint& b) { return a.samePoint(b); };
    return allFoundIn(m_verticalLines, other.m_verticalLines, sameX)
           && allFoundIn(other.m_verticalLines, m_verticalLines, sameX)
           && allFoundIn(m_functions, other.m_functions, sameCurve)
           && allFoundIn(other.m_functions, m_functions, sameCurve)
           && allFoundIn(m_points, other.m_points, samePoint) && allFoundIn(other.m_points, m_points, samePoint);
}

// --- Size and regions ------------------------------------------------------------------

bool MGraph::isDrawable() const
{
    return m_xMin < m_xMax && m_yMin < m_yMax && m_xMin <= 0 && 0 <= m_xMax && m_yMin <= 0 && 0 <= m_yMax
           && m_widthInches > 0 && m_heightInches > 0 && m_widthInches <= kMaxPlotInches
           && m_heightInches <= kMaxPlotInches;
}

IntPoint MGraph::boxSize() const
{
    if (!isDrawable())
        return IntPoint(0, 0);
    return IntPoint(int(m_widthInches * kTwipsPerInch + 2 * kMargin),
                    int(m_heightInches * kTwipsPerInch + 2 * kMargin));
}

MGraph::Plot MGraph::plotAt(const IntPoint& position) const
{
    Plot plot;
    plot.px = position.x;
    plot.py = position.y;
    plot.xMin = m_xMin;
    plot.yMax = m_yMax;
    plot.xSpan = span(m_xMin, m_xMax);
    plot.ySpan = span(m_yMin, m_yMax);
    plot.widthInches = m_widthInches;
    plot.heightInches = m_heightInches;
    plot.widthTwips = int64_t(m_widthInches * kTwipsPerInch);
    plot.heightTwips = int64_t(m_heightInches * kTwipsPerInch);
    plot.left = position.x + kMargin;
    plot.top = position.y - kMargin;
    plot.bottom = plot.top - m_heightInches * kTwipsPerInch;
    return plot;
}

int64_t MGraph::tickSpacing(int64_t span, double inches)
{
    if (span <= 0 || !(inches > 0))
        return 1;
    int64_t power = 1;
    double d = inches / double(span);
    for (int k = 0; d < kMinTickInches && k < kMaxTickPower; ++k) {
        power *= 10;
        d = double(power) * inches / double(span);
    }
    if (power > 1) {
        if (d / 5 > kMinTickInches)
            return power / 5;
        if (d / 2 > kMinTickInches)
            return power / 2;
    }
    return power;
}

bool MGraph::isLabelledTick(int64_t value, int64_t multiplier, int64_t spacing)
{
    int64_t step = 0;
    if (__builtin_mul_overflow(multiplier, spacing, &step))
        return value == 0;
    return value % step == 0;
}

QPen MGraph::gridPen() const
{
    double factor = currentPreferences().lineThickness;
    if (!(factor > 0))
        factor = MPreferences::kLineThicknessNormal;
    const QColor colour = m_answerMode
                              ? QColor(greyLevel(kAnswerGridRed / factor), kAnswerGridGreenBlue, kAnswerGridGreenBlue)
                              : QColor(greyLevel(kGridGrey / factor), greyLevel(kGridGrey / factor),
                                       greyLevel(kGridGrey / factor));
    QPen pen(colour);
    pen.setWidth(roundToInt(kGridWidth * factor));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

MGraph::Region MGraph::intersectRectLists(const Region& a, const Region& b)
{
    Region result;
    for (const QRectF& first : a) {
        for (const QRectF& second : b) {
            const QRectF overlap = first.intersected(second);
            if (overlap.width() > 0 && overlap.height() > 0)
                result.append(overlap);
        }
    }
    return result;
}

bool MGraph::shadingRegion(const IntPoint& position, Region& region) const
{
    region.clear();
    if (!isDrawable())
        return false;
    const Plot plot = plotAt(position);
    Region functionRegion;
    Region lineRegion;
    const bool functionsMet = drawFunctions(nullptr, plot, true, functionRegion);
    const bool linesMet = drawVerticalLines(nullptr, plot, true, lineRegion);
    if (functionsMet && linesMet)
        region = intersectRectLists(functionRegion, lineRegion);
    else if (functionsMet)
        region = functionRegion;
    else if (linesMet)
        region = lineRegion;
    return functionsMet || linesMet;
}

// --- Drawing -------------------------------------------------------------------------

MExtent& MGraph::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    const IntPoint size = drawGraph(context, position, measureOnly);
    extent = MExtent(size.x, size.y, size.y);
    return extent;
}

IntPoint MGraph::drawGraph(MDrawContext& context, const IntPoint& position, int measureOnly)
{
    const IntPoint size = boxSize();
    if (measureOnly || !isDrawable())
        return size;

    const Plot plot = plotAt(position);
    Region region;
    if (shadingRegion(position, region))
        fillRegion(context, region);
    if (m_showGrid)
        drawGrid(context, plot);
    drawAxes(context, plot);
    Region unused;
    drawVerticalLines(&context, plot, false, unused);
    // After every straight line, so that none strikes through a number
    // again; before the curves, which would show a gap where a number's box
    // is cleared.
    if (m_showScaleLabels)
        drawScaleLabels(context, plot);
    drawFunctions(&context, plot, false, unused);
    drawPoints(context, plot);
    return size;
}

void MGraph::fillRegion(MDrawContext& context, const Region& region) const
{
    if (region.isEmpty())
        return;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const QRectF& rect : region)
        path.addRect(rect);
    context.painter()->fillPath(path, QBrush(colorFromColorRef(m_shadeColor)));
}

// A strip always begins at the previous sample, also where the curve comes
// back into the plot: the columns it spent beyond the shaded edge have their
// full-height strips already. A sample where the curve has no value lifts
// the pen and adds no strip, so the region never covers a column where the
// curve does not exist and no line is drawn across it.
bool MGraph::drawFunctions(MDrawContext* context, const Plot& plot, bool collect, Region& region) const
{
    const double step = double(plot.xSpan) / (plot.widthInches * kSamplesPerInch);
    bool met = false;
    for (const auto& function : m_functions) {
        const int32_t relation = function->relation();
        if (collect && relation == kGraphRelationNone)
            continue;
        const bool above = shadesAbove(relation);
        const double shadedEdge = above ? plot.top : plot.bottom;

        QPainterPath path;
        Region strips;
        QPointF previous(plot.left, 0);
        bool penDown = false;
        double x = m_xMin;
        for (int sample = 0; x <= m_xMax && sample < kMaxSamples; ++sample, x += step) {
            const double sampleX = std::trunc(plot.mapX(x));
            double value = 0;
            if (!function->valueAt(x, value) || std::isnan(value)) {
                penDown = false;
                previous = QPointF(sampleX, shadedEdge);
                continue;
            }
            const bool inside = value >= m_yMin && value <= m_yMax;
            const double clamped = inside ? value : (value < m_yMin ? m_yMin : m_yMax);
            const QPointF point(sampleX, std::trunc(plot.mapY(clamped)));
            if (!collect) {
                if (penDown)
                    path.lineTo(point);
                else
                    path.moveTo(point);
            } else if (inside) {
                addStrip(strips, previous.x(), previous.y(), point.x(), shadedEdge);
            } else {
                const bool wholeColumn =
                    (clamped == m_yMax && shadesBelow(relation)) || (clamped == m_yMin && above);
                if (wholeColumn)
                    addStrip(strips, previous.x(), plot.bottom, point.x(), plot.top);
            }
            penDown = inside;
            previous = point;
        }

        if (collect) {
            combine(region, met, strips);
        } else {
            QPen pen = function->pen();
            if (isStrictRelation(relation))
                pen.setStyle(Qt::DashLine);
            context->painter()->strokePath(path, pen);
        }
    }
    return met;
}

// Lines outside the x range are not drawn, and their shading is kept inside
// the plot.
bool MGraph::drawVerticalLines(MDrawContext* context, const Plot& plot, bool collect, Region& region) const
{
    const double right = plot.left + double(plot.widthTwips);
    bool met = false;
    for (const auto& line : m_verticalLines) {
        const double x = line->x();
        if (std::isnan(x))
            continue;
        const double clampedX = std::clamp(x, double(m_xMin), double(m_xMax));
        const double lineX = plot.lineX(clampedX);
        if (!collect) {
            if (x != clampedX)
                continue;
            MDrawStateGuard guard(*context);
            context->painter()->setPen(line->pen());
            context->painter()->drawLine(QLineF(lineX, plot.top, lineX, plot.bottom));
            continue;
        }
        if (line->relation() == kGraphRelationNone)
            continue;
        Region strip;
        if (line->shadesLeft())
            addStrip(strip, plot.left, plot.bottom, lineX, plot.top);
        else
            addStrip(strip, lineX, plot.bottom, right, plot.top);
        combine(region, met, strip);
    }
    return met;
}

void MGraph::drawGrid(MDrawContext& context, const Plot& plot) const
{
    QPainter* painter = context.painter();
    MPenGuard guard(painter);
    painter->setPen(gridPen());
    const int64_t sx = tickSpacing(plot.xSpan, m_widthInches);
    const int64_t sy = tickSpacing(plot.ySpan, m_heightInches);
    forEachMultiple(m_xMin, m_xMax, sx, [&](int64_t v) {
        if (v != 0) {
            const double x = double(plot.gridX(v));
            painter->drawLine(QLineF(x, plot.bottom, x, plot.top));
        }
    });
    const double right = plot.left + double(plot.widthTwips);
    forEachMultiple(m_yMin, m_yMax, sy, [&](int64_t v) {
        if (v != 0) {
            const double y = double(plot.gridY(v));
            painter->drawLine(QLineF(plot.left, y, right, y));
        }
    });
}

void MGraph::drawScaleLabels(MDrawContext& context, const Plot& plot) const
{
    MDrawStateGuard guard(context);
    QPainter* painter = context.painter();
    QPen pen = painter->pen();
    pen.setColor(m_answerMode ? kAnswerLabelColor : kLabelColor);
    painter->setPen(pen);
    painter->setBackgroundMode(Qt::TransparentMode);

    const QFont font = graphLabelFont();
    const auto text = [](int64_t v) { return QString::number(v); };
    // A number that a line runs through is drawn on a box cleared to the
    // background: a grid line passes through the middle of every number of
    // its tick, and a vertical line item may pass through an x number.
    const auto clearBehind = [&context](const IntPoint& at, const MExtent& size) {
        clearToBackground(context, QRectF(at.x, double(at.y) - size.descent(), size.width(), size.height()));
    };
    const auto lineThrough = [&](const IntPoint& at, const MExtent& size) {
        return std::any_of(m_verticalLines.begin(), m_verticalLines.end(), [&](const auto& line) {
            const double x = line->x();
            if (!(x >= m_xMin && x <= m_xMax))
                return false;
            const double lineX = plot.lineX(x);
            return lineX > at.x && lineX < double(at.x) + size.width();
        });
    };
    const int64_t sx = tickSpacing(plot.xSpan, m_widthInches);
    const int64_t sy = tickSpacing(plot.ySpan, m_heightInches);
    const int64_t ax = plot.widthTwips * sx / plot.xSpan;
    const int64_t ay = plot.heightTwips * sy / plot.ySpan;

    // x labels, the one of 0 moved left of the y axis.
    const int64_t widest = std::max(context.measureText(font, text(m_xMax)).width(),
                                    context.measureText(font, text(m_xMin)).width());
    const int64_t m = stepMultiplier(ax, (8 * widest) / 6);
    const int64_t xAxisY = int64_t(plot.py) - int64_t(m_yMax) * plot.heightTwips / plot.ySpan;
    forEachMultiple(m_xMin, m_xMax, sx, [&](int64_t v) {
        if (!isLabelledTick(v, m, sx))
            return;
        const QString label = text(v);
        const MExtent size = context.measureText(font, label);
        int64_t x = plot.gridX(v) - size.width() / 2;
        if (v == 0)
            x -= size.width() / 2 + kZeroLabelGap;
        IntPoint at{int(x), int(xAxisY - size.ascent() - kXLabelDrop)};
        if ((m_showGrid && v != 0) || lineThrough(at, size))
            clearBehind(at, size);
        MExtent drawn;
        context.drawText(drawn, font, label, at, 0);
    });

    // y labels, never the one of 0; the one just below 0 gives way to the x
    // labels when the ticks are close.
    const int64_t labelHeight = context.measureText(font, text(m_yMax)).height();
    const int64_t n = stepMultiplier(ay, (8 * labelHeight) / 6);
    const bool crowded = 3 * labelHeight / 2 >= n * ay;
    const int64_t yAxisX = int64_t(plot.px) + std::abs(int64_t(m_xMin)) * plot.widthTwips / plot.xSpan;
    forEachMultiple(m_yMin, m_yMax, sy, [&](int64_t v) {
        if (v == 0 || !isLabelledTick(v, n, sy) || (crowded && v + sy == 0))
            return;
        const QString label = text(v);
        const MExtent size = context.measureText(font, label);
        const int64_t x = yAxisX - size.width() + kYLabelRightEnd;
        const int64_t y = (int64_t(plot.py) - plot.heightTwips) + (v - m_yMin) * plot.heightTwips / plot.ySpan
                          + size.height() / 2 - size.ascent() - kMargin;
        IntPoint at{int(x), int(y)};
        if (m_showGrid)
            clearBehind(at, size);
        MExtent drawn;
        context.drawText(drawn, font, label, at, 0);
    });
}

void MGraph::drawPoints(MDrawContext& context, const Plot& plot) const
{
    if (m_points.empty())
        return;
    MDrawStateGuard guard(context);
    QPainter* painter = context.painter();
    for (const auto& item : m_points) {
        double x = 0;
        double y = 0;
        if (!item->point().x.evaluate(&x) || !item->point().y.evaluate(&y))
            continue;
        const double xProduct = std::trunc(plot.widthInches * kTwipsPerInch * (x - m_xMin));
        const double yProduct = std::trunc(plot.heightInches * kTwipsPerInch * (m_yMax - y));
        if (!(std::abs(xProduct) < kFarOutside && std::abs(yProduct) < kFarOutside))
            continue;
        const int64_t centreX = int64_t(plot.px) + int64_t(xProduct) / plot.xSpan + kPointOffset;
        const int64_t centreY = int64_t(plot.py) - int64_t(yProduct) / plot.ySpan - kPointOffset;
        painter->setPen(item->pen());
        painter->setBrush(item->brush());
        painter->drawEllipse(QPointF(double(centreX), double(centreY)), kPointDiameter / 2.0, kPointDiameter / 2.0);
    }
}

// --- Archive -------------------------------------------------------------------------

// Layout: int32 schema, int32 xMin, xMax, yMin, yMax, double height, double
// width, int32 showGrid, int32 showScaleLabels, then the functions, the
// vertical lines and the points, each as a count and its objects.
void MGraph::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar.writeInt(m_xMin);
        ar.writeInt(m_xMax);
        ar.writeInt(m_yMin);
        ar.writeInt(m_yMax);
        ar.writeDouble(m_heightInches);
        ar.writeDouble(m_widthInches);
        ar.writeInt(m_showGrid);
        ar.writeInt(m_showScaleLabels);
        storeItems(ar, m_functions);
        storeItems(ar, m_verticalLines);
        storeItems(ar, m_points);
        return;
    }
    if (ar.readInt() > kSchema)
        throwFutureVersion();
    // Everything is read before anything changes, so a damaged record
    // leaves the graph as it was.
    const int xMin = ar.readInt();
    const int xMax = ar.readInt();
    const int yMin = ar.readInt();
    const int yMax = ar.readInt();
    const double heightInches = readBoundedDouble(ar);
    const double widthInches = readBoundedDouble(ar);
    const int showGrid = ar.readInt();
    const int showScaleLabels = ar.readInt();
    auto functions = loadItems<MGraphFunction>(ar);
    auto verticalLines = loadItems<MVerticalLine>(ar);
    auto points = loadItems<MGraphPoint>(ar);

    m_xMin = xMin;
    m_xMax = xMax;
    m_yMin = yMin;
    m_yMax = yMax;
    m_heightInches = heightInches;
    m_widthInches = widthInches;
    m_showGrid = showGrid;
    m_showScaleLabels = showScaleLabels;
    m_functions = std::move(functions);
    m_verticalLines = std::move(verticalLines);
    m_points = std::move(points);
}
