#include "model/MQuestionWidget.h"

#include "core/ImageHelpers.h"
#include "core/NumericUtilities.h"
#include "math/values/MDrawContext.h"
#include "model/MExpQuestion.h"

#include <QImage>
#include <QPaintEvent>

namespace {

// Room around a rendering, in pixels per 100 % of zoom, for whatever a
// question paints outside its measured box (italic overhangs, labels).
constexpr int kRenderMarginPerHundred = 50;

} // namespace

MQuestionWidget::MQuestionWidget(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

int MQuestionWidget::bottomPadding(int zoom)
{
    return roundToInt(2.0 * zoom / 100.0);
}

QRect MQuestionWidget::questionPaintedBounds(MExpQuestion& question, int zoom)
{
    const double scale = zoom / 100.0;
    MDrawContext measure;
    measure.setZoom(0, scale);
    IntPoint size = question.drawQuestion(measure, IntPoint(), true, true, false);
    measure.logicalToDeviceSize(size);
    const int width = std::abs(size.x);
    const int height = std::abs(size.y);
    const int margin = zoom * kRenderMarginPerHundred / 100;
    const qint64 imageWidth = qint64(width) + 2 * margin;
    const qint64 imageHeight = qint64(height) + 2 * margin;
    if (!imageSizeAllowed(imageWidth, imageHeight))
        return QRect();

    QImage image(int(imageWidth), int(imageHeight), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        MDrawContext context(&image);
        context.setZoom(0, scale);
        IntPoint origin(margin, margin);
        context.deviceToLogical(origin);
        question.drawQuestion(context, origin, false, true, false);
    }
    int top = 0, bottom = 0, left = 0, right = 0;
    imageContentMargins(image, top, bottom, left, right, qRgb(255, 255, 255));
    if (left >= image.width())
        return QRect();
    QRect painted(left - margin, top - margin, image.width() - left - right, image.height() - top - bottom);
    // A question taller than its ink (answer space below it) keeps its
    // measured height.
    if (painted.bottom() < height - 1)
        painted.setBottom(height - 1);
    return painted;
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
    m_paintedRect = questionPaintedBounds(*m_question, m_zoom);
    m_paintedRect.setBottom(m_paintedRect.bottom() + bottomPadding(m_zoom));
}

void MQuestionWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (!m_question)
        return;
    MDrawContext context(this);
    context.setZoom(0, m_zoom / 100.0);
    IntPoint start(-m_paintedRect.left(), bottomPadding(m_zoom) - m_paintedRect.top());
    context.deviceToLogical(start);
    m_question->drawQuestion(context, start, false, true, false);
}
