#include "graphs/MLineGraph.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/StoredNumbers.h"
#include "graphs/MGraph.h"
#include "math/display/MInterval.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"

#include <QBrush>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MLineGraph, CObject, MLineGraph::kSchema)

namespace {


// Vertical layout below the position: the arrowheads span the whole
// height, the axis runs through their points, the ticks hang around it and
// the labels sit below the ticks.
constexpr int kAxisDrop = 72;
constexpr int kArrowHeight = 144;
constexpr int kTickTop = 24;
constexpr int kTickBottom = 120;
constexpr int kLabelDrop = 136;
// The extent is the label height plus this, with three quarters of the
// label height below the baseline.
constexpr int kExtraHeight = 104;

// Open chevrons: their arms reach this far back from the tip, and the tip
// lies this far beyond the end it marks.
constexpr int kChevronDepth = 80;
constexpr int kChevronOverhang = 20;

constexpr int kLineAxisPenWidth = 24;
constexpr int kBarPenWidth = 56;
constexpr int kCirclePenWidth = 8;
constexpr int kEndCircleDiameter = 144;

const QColor kLineAnswerAxisColor(210, 4, 4);
const QColor kAnswerMarkColor(250, 10, 10);
const QColor kMarkColor(10, 10, 240);


QPen squarePen(const QColor& colour, int width)
{
    QPen pen(colour);
    pen.setWidth(width);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// An open chevron with its tip at (tipX, tipY) and its two arms ending at
// x = armX, one at `top` and one an arrow height below it.
void addChevron(QPainterPath& path, double tipX, double tipY, double armX, double top)
{
    path.moveTo(armX, top);
    path.lineTo(tipX, tipY);
    path.lineTo(armX, top - kArrowHeight);
}

int64_t multipleAtOrBelow(int64_t value, int64_t step)
{
    int64_t quotient = value / step;
    if (value % step != 0 && value < 0)
        --quotient;
    return quotient * step;
}

int64_t multipleAtOrAbove(int64_t value, int64_t step)
{
    int64_t quotient = value / step;
    if (value % step != 0 && value > 0)
        ++quotient;
    return quotient * step;
}

} // namespace

// Where the line lies for one drawing.
struct MLineGraph::Ruler
{
    int64_t px = 0;
    int64_t py = 0;
    int minimum = 0;
    int maximum = 0;
    int64_t span = 1;
    int64_t widthTwips = 0;
    // The right end of the box and the y of the axis.
    int64_t right = 0;
    int64_t axisY = 0;

    int64_t tickX(int64_t v) const { return px + kMargin + (v - minimum) * widthTwips / span; }
    // An end inside the range maps into the ruled part; below it to the left
    // end of the box and above it to the right end.
    int64_t endX(double e) const
    {
        if (!(e >= minimum))
            return px;
        if (e > maximum)
            return right;
        return px + int64_t(std::trunc((e - minimum) * double(widthTwips))) / span + kMargin;
    }
};

MLineGraph::MLineGraph() = default;

MLineGraph::MLineGraph(int minimum, int maximum, double widthInches)
    : m_minimum(minimum), m_maximum(maximum), m_widthInches(widthInches)
{
}

MLineGraph::MLineGraph(const MLineGraph& other)
    : CObject(other), MPrintable(other), m_minimum(other.m_minimum), m_maximum(other.m_maximum),
      m_widthInches(other.m_widthInches), m_colorMode(other.m_colorMode)
{
    copyMarksFrom(other);
}

MLineGraph::~MLineGraph() = default;

void MLineGraph::addIntervalCopy(const MInterval& interval)
{
    m_marks.push_back(std::make_unique<MInterval>(interval));
}

void MLineGraph::copyMarksFrom(const MLineGraph& other)
{
    // Counted first, so that copying a line's marks onto itself doubles them
    // once rather than for ever.
    const size_t count = other.m_marks.size();
    for (size_t i = 0; i < count; ++i)
        addIntervalCopy(*other.m_marks[i]);
}

// Each line's marks are looked for in the other, so that the comparison is
// symmetric even when a line holds a mark twice.
bool MLineGraph::operator==(const MLineGraph& other) const
{
    const auto allFoundIn = [](const auto& marks, const auto& candidates) {
        return std::all_of(marks.begin(), marks.end(), [&](const auto& mark) {
            return std::any_of(candidates.begin(), candidates.end(),
                               [&](const auto& candidate) { return mark->equals(*candidate); });
        });
    };
    return m_marks.size() == other.m_marks.size() && allFoundIn(m_marks, other.m_marks)
           && allFoundIn(other.m_marks, m_marks);
}

bool MLineGraph::isDrawable() const
{
    return m_minimum < m_maximum && m_widthInches > 0 && m_widthInches <= kMaxWidthInches;
}

int64_t MLineGraph::tickSpacing() const
{
    return MGraph::tickSpacing(int64_t(m_maximum) - int64_t(m_minimum), m_widthInches);
}

MLineGraph::Ruler MLineGraph::rulerAt(const IntPoint& position) const
{
    Ruler ruler;
    ruler.px = position.x;
    ruler.py = position.y;
    ruler.minimum = m_minimum;
    ruler.maximum = m_maximum;
    ruler.span = int64_t(m_maximum) - int64_t(m_minimum);
    ruler.widthTwips = int64_t(m_widthInches * kTwipsPerInch);
    ruler.right = ruler.px + ruler.widthTwips + 2 * kMargin;
    ruler.axisY = ruler.py - kAxisDrop;
    return ruler;
}

MExtent& MLineGraph::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    extent = drawNumberLine(context, position, measureOnly);
    return extent;
}

MExtent MLineGraph::drawNumberLine(MDrawContext& context, IntPoint& position, int measureOnly)
{
    if (!isDrawable())
        return MExtent();

    const int64_t t = tickSpacing();
    // The outermost multiples of the spacing inside the range, so that no
    // tick falls outside the line whatever the signs of its ends.
    const int64_t first = multipleAtOrAbove(m_minimum, t);
    const int64_t last = multipleAtOrBelow(m_maximum, t);
    const QFont font = graphLabelFont();
    const MExtent firstSize = context.measureText(font, QString::number(first));
    const MExtent lastSize = context.measureText(font, QString::number(last));
    const int32_t h = lastSize.height();
    const Ruler ruler = rulerAt(position);
    const MExtent extent(int32_t(ruler.widthTwips + 2 * kMargin), h + kExtraHeight, 3 * h / 4);
    if (measureOnly)
        return extent;

    {
        MDrawStateGuard guard(context);
        QPainter* painter = context.painter();
        const QPen pen = squarePen(m_colorMode == kAnswerColors ? kLineAnswerAxisColor : QColor(Qt::black),
                                   kLineAxisPenWidth);
        painter->setPen(pen);

        painter->drawLine(QLineF(ruler.px, ruler.axisY, ruler.right, ruler.axisY));
        QPainterPath arrows;
        addChevron(arrows, ruler.right + kChevronOverhang, ruler.axisY,
                   ruler.right - kChevronDepth + kChevronOverhang, ruler.py);
        addChevron(arrows, ruler.px - kChevronOverhang, ruler.axisY, ruler.px + kChevronDepth - kChevronOverhang,
                   ruler.py);
        painter->strokePath(arrows, pen);

        // Every m-th tick is labelled, m doubling until the labels have room.
        const int64_t widest = std::max(firstSize.width(), lastSize.width());
        const int64_t tickDistance = ruler.widthTwips * t / ruler.span;
        int64_t m = 1;
        for (int doublings = 0; m * tickDistance < 4 * widest / 3 && doublings < MGraph::kMaxStepDoublings; ++doublings)
            m *= 2;

        for (int64_t v = first; v <= last; v += t) {
            const int64_t x = ruler.tickX(v);
            painter->drawLine(QLineF(x, ruler.py - kTickTop, x, ruler.py - kTickBottom));
            if (!MGraph::isLabelledTick(v, m, t))
                continue;
            const QString label = QString::number(v);
            const MExtent size = context.measureText(font, label);
            IntPoint at{int(x - size.width() / 2), int(ruler.py - size.ascent() - kLabelDrop)};
            MExtent drawn;
            context.drawText(drawn, font, label, at, 0);
        }
    }
    drawMarks(context, ruler);
    position.x += extent.width();
    return extent;
}

void MLineGraph::drawMarks(MDrawContext& context, const Ruler& ruler) const
{
    if (m_marks.empty())
        return;
    MDrawStateGuard guard(context);
    QPainter* painter = context.painter();
    const QColor colour = (m_colorMode == kAnswerColors || m_colorMode == kAnswerMarksOnly) ? kAnswerMarkColor
                                                                                             : kMarkColor;
    const QPen barPen = squarePen(colour, kBarPenWidth);
    const QPen circlePen = squarePen(colour, kCirclePenWidth);
    const QBrush closedBrush(colour);
    const QBrush openBrush(Qt::white);
    const double radius = kEndCircleDiameter / 2.0;

    const auto drawEnd = [&](int64_t x, bool closed) {
        painter->setPen(circlePen);
        painter->setBrush(closed ? closedBrush : openBrush);
        painter->drawEllipse(QPointF(x, ruler.axisY), radius, radius);
    };

    for (const auto& mark : m_marks) {
        const int64_t low = ruler.endX(mark->lower());
        const int64_t high = ruler.endX(mark->upper());
        if (low == high && (low == ruler.px || low == ruler.right))
            continue;

        painter->setPen(barPen);
        painter->drawLine(QLineF(low, ruler.axisY, high, ruler.axisY));

        if (low == ruler.px) {
            QPainterPath chevron;
            addChevron(chevron, ruler.px - kChevronOverhang, ruler.axisY,
                       ruler.px + kChevronDepth - kChevronOverhang, ruler.py);
            painter->strokePath(chevron, barPen);
        } else {
            drawEnd(low, mark->isLowerClosed());
        }

        if (high == ruler.right) {
            QPainterPath chevron;
            addChevron(chevron, ruler.right + kChevronOverhang, ruler.axisY,
                       ruler.right - kChevronDepth + kChevronOverhang, ruler.py);
            painter->strokePath(chevron, barPen);
        } else {
            drawEnd(high, mark->isUpperClosed());
        }
    }
}

// Layout: int32 schema, int32 minimum, int32 maximum, double width, int32
// colour mode, then the marks as a count and one object each.
void MLineGraph::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar.writeInt(m_minimum);
        ar.writeInt(m_maximum);
        ar.writeDouble(m_widthInches);
        ar.writeInt(m_colorMode);
        ar.writeCount(uint32_t(m_marks.size()));
        for (const auto& mark : m_marks)
            ar.writeObject(mark.get());
        return;
    }
    if (ar.readInt() > kSchema)
        throwFutureVersion();
    // Everything is read before anything changes, so a damaged record
    // leaves the line as it was.
    const int minimum = ar.readInt();
    const int maximum = ar.readInt();
    const double widthInches = readBoundedDouble(ar);
    const int colorMode = ar.readInt();
    const uint32_t count = ar.readCount();
    ar.requireCount(count, CArchive::MinObjectReferenceBytes);
    std::vector<std::unique_ptr<MInterval>> marks;
    marks.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<MInterval> mark(readOwnedObject<MInterval>(ar));
        if (mark)
            marks.push_back(std::move(mark));
    }

    m_minimum = minimum;
    m_maximum = maximum;
    m_widthInches = widthInches;
    m_colorMode = colorMode;
    m_marks = std::move(marks);
}
