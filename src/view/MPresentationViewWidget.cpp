#include "view/MPresentationViewWidget.h"

#include "math/display/MMathList.h"
#include "math/values/MDrawContext.h"
#include "model/MExpQuestion.h"

#include <algorithm>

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

void MPresentationViewWidget::paintEvent(QPaintEvent*)
{
    MDrawContext context(this);
    if (!m_question)
        return;
    context.setZoom(0, m_zoom / 100.0);
    const int widthTwips = context.deviceToLogicalX(width());
    const int heightTwips = context.deviceToLogicalX(height());

    // The directions hang from the top edge; the question starts below them.
    int top = 0;
    if (!m_directions.isEmpty()) {
        MMathList directions;
        directions.setTextWrapped(m_directions, widthTwips, nullptr);
        MExtent extent;
        directions.measure(extent);
        top = extent.height() + kDirectionsGap;
        IntPoint at(0, -extent.ascent());
        directions.draw(extent, context, at, 0);
    }

    m_question->setAnswersRevealed(m_showAnswers);
    m_question->resetLayout();
    const bool grid = m_question->choicesFitInTwoByTwoGrid(kGridWidth);
    // The position comes from what the question paints with its answer, so
    // that showing the answer never moves it.
    const int revealed = m_question->answersRevealed();
    m_question->setAnswersRevealed(1);
    const QRect painted = m_question->paintedBounds(m_zoom, grid);
    m_question->setAnswersRevealed(revealed);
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
