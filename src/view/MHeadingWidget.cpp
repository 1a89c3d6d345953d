/*
 * Paints a strip of page on a shaded desk and draws the heading on it at zoom 1.0. The heading is
 * borrowed: its owner keeps it alive and calls setHeading(nullptr) before it goes. sizeHint and
 * paintEvent share the same margins, so the sheet is as wide as the document's page.
 */
#include "view/MHeadingWidget.h"

#include "core/IntGeometry.h"
#include "core/NumericUtilities.h"
#include "math/values/MDrawContext.h"
#include "model/MDocument.h"
#include "model/MHeading.h"
#include "shell/MGlobalObject.h"

#include <QLinearGradient>
#include <QPainter>

MHeadingWidget::MHeadingWidget(QWidget* parent)
    : QFrame(parent)
{
}

void MHeadingWidget::setHeading(MHeading* heading)
{
    // The same pointer causes no repaint, so whoever edits the heading in place must request one.
    if (heading == m_heading)
        return;
    m_heading = heading;
    update();
}

QSize MHeadingWidget::sizeHint() const
{
    MDrawContext measuring;
    measuring.setZoom(0, 1.0);
    IntPoint size(currentDocument().pageSizeTwips().x, kSheetHeightTwips);
    measuring.logicalToDeviceSize(size);
    // The margin is added to the width only; the sheet starts below the top margin at full height
    // and so runs off the bottom edge.
    return QSize(size.x + 2 * kDeskMargin, size.y);
}

QSize MHeadingWidget::minimumSizeHint() const
{
    return sizeHint();
}

void MHeadingWidget::paintEvent(QPaintEvent*)
{
    const bool dark = MGlobalObject::isDarkMode();
    const int w = width();
    QPainter painter(this);

    QLinearGradient desk(QPointF(w / 10, 0), QPointF(w - 1 - w / 10, 0));
    desk.setColorAt(0, dark ? QColor(50, 50, 50) : QColor(200, 200, 200));
    desk.setColorAt(1, dark ? QColor(30, 30, 30) : QColor(160, 160, 160));
    painter.fillRect(rect(), desk);

    const QSize hint = sizeHint();
    const int sheetX = (w - hint.width()) / 2 + kDeskMargin;
    const QRect sheet(sheetX, kDeskMargin, hint.width() - 2 * kDeskMargin, hint.height());
    painter.fillRect(sheet, dark ? QColor(240, 240, 240) : QColor(Qt::white));

    {
        const QColor shadow = dark ? QColor(10, 10, 10) : QColor(150, 150, 150);
        const double ratio = devicePixelRatioF();
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(Qt::NoBrush);
        QRectF ring = QRectF(sheet).adjusted(0.5, 0.5, -0.5, -0.5);
        const int rings = roundToInt(ratio * kShadowRings);
        // With 4 rings the alpha is kShadowAlpha at i = 0, a quarter of it at i = 2 and a
        // sixteenth at i = 3.
        for (int i = 0; i < rings; ++i) {
            ring.adjust(-1, -1, 1, 1);
            QColor colour = shadow;
            // Fades outward from the sheet's edge.
            colour.setAlpha((i - rings) * (i - rings) * kShadowAlpha / (rings * rings));
            painter.setPen(colour);
            const double radius = i * (ratio * kShadowRadius) / rings;
            painter.drawRoundedRect(ring, radius, radius);
        }
        painter.restore();
    }
    // Ended before the drawing context opens on this widget, as a widget takes one active painter
    // at a time.
    painter.end();

    if (!m_heading)
        return;
    MDrawContext context(this);
    context.setZoom(0, 1.0);
    IntPoint offset(sheetX, kDeskMargin);
    context.deviceToLogicalSize(offset);
    // y grows upward in page units.
    context.painter()->translate(offset.x, -offset.y);
    IntPoint origin;
    MExtent extent;
    m_heading->draw(extent, context, origin, 0);
}
