#include "view/MPresentationViewWidget.h"

#include "math/display/MMathList.h"
#include "math/values/MDrawContext.h"
#include "model/MExpQuestion.h"

#include <algorithm>
#include <cmath>

MPresentationViewWidget::MPresentationViewWidget(QWidget* parent) : QWidget(parent) {}

void MPresentationViewWidget::setQuestion(MExpQuestion* question)
{
    m_question = question;
    update();
}

void MPresentationViewWidget::setPrintNumber(int printNumber)
{
    if (printNumber == m_printNumber)
        return;
    m_printNumber = printNumber;
    update();
}

void MPresentationViewWidget::setDirections(const CString& directions)
{
    if (directions == m_directions)
        return;
    m_directions = directions;
    update();
}

void MPresentationViewWidget::setZoom(int zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    update();
}

void MPresentationViewWidget::showLines(bool show)
{
    if (show == bool(m_showLines))
        return;
    m_showLines = show;
    update();
}

void MPresentationViewWidget::showAnswers(bool show)
{
    if (show == bool(m_showAnswers))
        return;
    m_showAnswers = show;
    update();
}

MPresentationViewWidget::Placement MPresentationViewWidget::place(MDrawContext& context, bool grid)
{
    Placement placement;
    int zoom = m_zoom;
    for (int attempt = 0; attempt < kFitAttempts; ++attempt) {
        placement = Placement();
        placement.zoom = zoom;
        context.setZoom(0, zoom / 100.0);
        const int widthTwips = context.deviceToLogicalX(width());
        if (!m_directions.isEmpty()) {
            placement.directions = std::make_unique<MMathList>();
            placement.directions->setTextWrapped(m_directions, widthTwips, nullptr);
            placement.directions->measure(placement.directionsExtent);
            placement.top = placement.directionsExtent.height() + kDirectionsGap;
        }
        // The position comes from what the question paints with its answer,
        // so that showing the answer never moves it.
        const int revealed = m_question->answersRevealed();
        m_question->setAnswersRevealed(1);
        placement.painted = m_question->paintedBounds(zoom, grid);
        m_question->setAnswersRevealed(revealed);

        // What the question paints, in pixels from the widget's top-left
        // corner: it is drawn below the directions and moved down when it
        // would paint above its origin.
        IntPoint offset(kLeft, placement.top);
        context.logicalToDeviceSize(offset);
        const QRect& painted = placement.painted;
        const qint64 neededWidth = qint64(offset.x) + painted.left() + painted.width();
        const qint64 neededHeight = qint64(offset.y) + std::max(painted.top(), 0) + painted.height();
        if ((neededWidth <= width() && neededHeight <= height()) || zoom <= kSmallestFitZoom)
            break;
        // The drawing scales nearly with the zoom; the next attempt checks
        // what rounding and the rewrapped directions make of the estimate.
        const double scale = std::min(double(width()) / double(std::max<qint64>(neededWidth, 1)),
                                      double(height()) / double(std::max<qint64>(neededHeight, 1)));
        const int estimate = int(std::floor(zoom * scale));
        zoom = std::max(kSmallestFitZoom, std::min(zoom - 1, estimate));
    }
    return placement;
}

void MPresentationViewWidget::paintEvent(QPaintEvent*)
{
    MDrawContext context(this);
    if (!m_question)
        return;

    m_question->setAnswersRevealed(m_showAnswers);
    m_question->resetLayout();
    const bool grid = m_question->choicesFitInTwoByTwoGrid(kGridWidth);
    // A question taller or wider than the pane at the chosen zoom is shown
    // whole at the largest zoom that fits it: the pane cannot scroll, and the
    // window prints the panes as they stand.
    Placement placement = place(context, grid);
    m_shownZoom = placement.zoom;
    const int widthTwips = context.deviceToLogicalX(width());
    const int heightTwips = context.deviceToLogicalX(height());

    // The directions hang from the top edge; the question starts below them.
    const int top = placement.top;
    if (placement.directions) {
        IntPoint at(0, -placement.directionsExtent.ascent());
        placement.directions->draw(placement.directionsExtent, context, at, 0);
    }

    const QRect& painted = placement.painted;
    IntPoint shift(-painted.left(), -painted.top());
    context.deviceToLogical(shift);
    const int y0 = std::min(shift.y, 0) - top;
    const IntPoint size = m_question->drawQuestion(context, IntPoint(kLeft, y0), false, m_printNumber != 0, grid);
    if (!m_showLines)
        return;

    QPainter* painter = context.painter();
    const MPenGuard penGuard(painter);
    painter->setPen(QPen(QColor(Qt::blue), kLinePenWidth));
    const int questionHeight = size.y;
    const int firstLine = m_question->spaceAfter() - (questionHeight + 360) - top - 50;
    for (int y = firstLine; y >= -heightTwips; y -= kLinePitch)
        context.drawLine(0, y, widthTwips, y);
    // Beside a tall question, lines fill the free width from just above the
    // first full line upwards.
    if (questionHeight + 360 > kSideLineRoom) {
        int y = firstLine + kLinePitch;
        for (int c = firstLine + 660; c < -(top + kLinePitch); c += 660, y += kLinePitch) {
            if (widthTwips - size.x > kSideLineRoom)
                context.drawLine(size.x, y, widthTwips, y);
        }
    }
}
