/*
 * Paints a round colour swatch and lets the user change its colour. Mouse release and key press
 * both lead to click(), which asks through askColor and, if a colour was picked, stores it,
 * repaints and emits the signal. Painting, cursor and clicks share swatchRect(), so the drawn
 * circle and the sensitive one stay the same.
 */
#include "shell/MColorPickerWidget.h"

#include "platform/QtCompat.h"
#include "shell/MGlobalObject.h"

#include <QColorDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The context is the class name, under which the translations of these texts are looked up.
QString colorPickerTr(const char* text)
{
    return QCoreApplication::translate("MColorPickerWidget", text);
}

constexpr double kSwatchFocusRingOffset = 1.5;

} // namespace

MColorPickerWidget::MColorPickerWidget(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(kSide, kSide);
    // Without tracking, moves arrive only while a button is held, and the cursor could not change
    // on plain hovering.
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::TabFocus);
    setToolTip(colorPickerTr("Select color..."));
    setAccessibleName(colorPickerTr("Color picker"));
    setAccessibleDescription(colorPickerTr("Select a different color"));
    m_darkMode = MGlobalObject::isDarkMode();
    // The paint code reads the cached flag, so a scheme switch must refresh it and repaint.
    QtCompat::onColorSchemeChanged(this, [this] {
        m_darkMode = MGlobalObject::isDarkMode();
        update();
    });
}

void MColorPickerWidget::setColor(const QColor& color)
{
    m_color = color;
    update();
}

QRect MColorPickerWidget::swatchRect() const
{
    return contentsRect().adjusted(kSwatchInset, kSwatchInset, -kSwatchInset, -kSwatchInset);
}

bool MColorPickerWidget::isOnSwatch(const QPoint& point) const
{
    const QRect swatch = swatchRect();
    // The centre is taken in floating point because QRect::center() rounds. In the 20-pixel widget
    // without margins the swatch is 16 wide from 2, so the centre is 10 and the radius 8: point
    // (5, 5) gives 50 <= 64 and is inside, (4, 4) gives 72 and is outside.
    const QPointF centre = QRectF(swatch).center();
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    const double radius = swatch.width() / 2.0;
    return dx * dx + dy * dy <= radius * radius;
}

void MColorPickerWidget::paintEvent(QPaintEvent*)
{
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    QPalette::ColorRole ringRole;
    if (m_hovered)
        ringRole = m_darkMode ? QPalette::Light : QPalette::Dark;
    else
        ringRole = m_darkMode ? QPalette::Midlight : QPalette::Mid;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(palette().color(group, ringRole), 2));
    painter.setBrush(m_color);
    painter.drawEllipse(swatchRect());

    if (hasFocus()) {
        const QPalette::ColorRole focusRole = m_darkMode ? QPalette::HighlightedText : QPalette::Highlight;
        painter.setPen(QPen(palette().color(group, focusRole), 1));
        painter.setBrush(Qt::NoBrush);
        // With the swatch at 2 and 16 wide, the offset of 1.5 puts this outline at 0.5 and 19
        // wide. Its one-pixel pen fills 0 to 1, right outside the two-pixel ring that starts at 1,
        // and still fits the widget.
        painter.drawEllipse(QRectF(swatchRect()).adjusted(-kSwatchFocusRingOffset, -kSwatchFocusRingOffset, kSwatchFocusRingOffset,
                                                          kSwatchFocusRingOffset));
    }
}

void MColorPickerWidget::enterEvent(QEnterEvent*)
{
    m_hovered = true;
    update();
}

void MColorPickerWidget::leaveEvent(QEvent*)
{
    m_hovered = false;
    m_pointerOverSwatch = false;
    update();
}

void MColorPickerWidget::mouseMoveEvent(QMouseEvent* event)
{
    const bool onSwatch = isOnSwatch(event->position().toPoint());
    // The cursor is touched only when the pointer crosses the circle's edge; other moves go to the
    // base class.
    if (onSwatch == m_pointerOverSwatch) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    m_pointerOverSwatch = onSwatch;
    if (onSwatch)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    event->accept();
}

void MColorPickerWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The point of release decides, so dragging off the circle before letting go opens nothing.
    if (event->button() == Qt::LeftButton && isOnSwatch(event->position().toPoint())) {
        click();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void MColorPickerWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        click();
        // Accepting keeps Return and Enter from reaching a surrounding dialog, where they could
        // press its default button.
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool MColorPickerWidget::askColor(const QColor& initial, QColor& picked)
{
    QColorDialog dialog(initial, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Written only after acceptance; on cancel the caller's variable keeps its value.
    picked = dialog.currentColor();
    return true;
}

void MColorPickerWidget::click()
{
    QColor picked;
    if (!askColor(m_color, picked))
        return;
    // Stored before the signal, so a slot that calls color() already gets the new colour. Picking
    // the same colour again still emits.
    m_color = picked;
    update();
    Q_EMIT changedByUser(picked);
}
