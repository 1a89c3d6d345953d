/*
 * Paints one question at a zoom and gives its painted rectangle as the size hint, which the fixed
 * size policy makes binding in a layout. A new question or zoom measures the rectangle again, and
 * painting uses the same rectangle to shift the drawing into the widget. Without a question the
 * rectangle is empty and nothing is painted.
 */
#include "model/MQuestionWidget.h"

#include "core/NumericUtilities.h"
#include "math/values/MDrawContext.h"
#include "model/MExpQuestion.h"

#include <QPaintEvent>

MQuestionWidget::MQuestionWidget(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

int MQuestionWidget::bottomPadding(int zoom)
{
    // 2 pixels at 100 percent, 3 at 150.
    return roundToInt(2.0 * zoom / 100.0);
}

void MQuestionWidget::setQuestion(MExpQuestion* question)
{
    if (question == m_question)
        return;
    m_question = question;
    updatePaintedRect();
    updateGeometry();
}

void MQuestionWidget::setZoom(int zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    updatePaintedRect();
    updateGeometry();
}

QSize MQuestionWidget::sizeHint() const
{
    return m_paintedRect.size();
}

void MQuestionWidget::updatePaintedRect()
{
    if (!m_question) {
        m_paintedRect = QRect();
        return;
    }
    m_paintedRect = m_question->paintedBounds(m_zoom, false);
    m_paintedRect.setBottom(m_paintedRect.bottom() + bottomPadding(m_zoom));
}

void MQuestionWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (!m_question)
        return;
    MDrawContext context(this);
    context.setZoom(0, m_zoom / 100.0);
    // Bounds that begin at x = -3 start the drawing at 3, so nothing is cut off at the left edge.
    // The point is in device pixels and is converted because the context is already zoomed.
    IntPoint start(-m_paintedRect.left(), bottomPadding(m_zoom) - m_paintedRect.top());
    context.deviceToLogical(start);
    m_question->drawQuestion(context, start, false, true, false);
}
