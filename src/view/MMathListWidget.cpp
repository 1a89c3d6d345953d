/*
 * Paints a private copy of a list and reports the size it needs. Both sizeHint and paintEvent
 * first call draw with a last argument of 1 to get the extent; paintEvent then places the list by
 * its alignment and calls draw again with 0. Setters that affect the size also call
 * updateGeometry, so that layouts ask for the hint again.
 */
#include "view/MMathListWidget.h"

#include "core/IntGeometry.h"
#include "math/display/MMathList.h"
#include "math/values/MDrawContext.h"

#include <QPainter>

MMathListWidget::MMathListWidget(QWidget* parent)
    : QWidget(parent)
    , m_list(std::make_unique<MMathList>())
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

MMathListWidget::~MMathListWidget() = default;

void MMathListWidget::setList(const MMathList& list)
{
    m_list->assign(list);
    update();
    updateGeometry();
}

// Alignment moves the list inside the widget but does not change the size hint, so a repaint is
// enough.
void MMathListWidget::setAlignment(int alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

void MMathListWidget::setZoom(int zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    update();
    updateGeometry();
}

void MMathListWidget::setPadding(int padding)
{
    if (padding == m_padding)
        return;
    m_padding = padding;
    update();
    updateGeometry();
}

void MMathListWidget::setBackgroundColor(int color)
{
    if (color == m_backgroundColor)
        return;
    m_backgroundColor = color;
    update();
}

QSize MMathListWidget::sizeHint() const
{
    MDrawContext measuring;
    measuring.setZoom(0, m_zoom / 100.0);
    // Measuring runs on a copy, so this const method leaves the shown list untouched.
    MMathList copy(*m_list);
    MExtent extent;
    IntPoint origin;
    copy.draw(extent, measuring, origin, 1);
    IntPoint size(extent.width(), extent.height());
    measuring.logicalToDeviceSize(size);
    // Padding is in device pixels and is added after the conversion: the default 4 adds 8 to each
    // dimension at any zoom.
    return QSize(size.x + 2 * m_padding, size.y + 2 * m_padding);
}

void MMathListWidget::paintEvent(QPaintEvent*)
{
    MDrawContext context(this);
    QPainter* painter = context.painter();
    // The OR forces full alpha: 0x102030 becomes 0xFF102030, and -1 is already opaque white.
    painter->fillRect(painter->viewport(), QColor::fromRgb(QRgb(m_backgroundColor) | 0xFF000000u));

    context.setZoom(0, m_zoom / 100.0);
    MExtent extent;
    IntPoint origin;
    m_list->draw(extent, context, origin, 1);
    const int w = extent.width();
    const int h = extent.height();

    // Converted after setZoom, so that padding and bounds are in the same logical units as the
    // measured extent.
    IntPoint pad(m_padding, m_padding);
    context.deviceToLogical(pad);
    IntRect bounds(0, 0, width(), height());
    context.deviceToLogicalRect(bounds);

    // y grows upward: pad.y and bounds.bottom are negative.
    int x = 0;
    int y = 0;
    if (m_alignment & AlignLeft)
        x = pad.x;
    if (m_alignment & AlignRight)
        x = bounds.right - pad.x - w;
    if (m_alignment & AlignHCenter)
        x = (bounds.right - bounds.left - w) / 2;
    if (m_alignment & AlignTop)
        y = pad.y;
    // With bottom -200, pad.y -8 and h 40, y is -152: the list ends at -192, 8 above the edge.
    if (m_alignment & AlignBottom)
        y = bounds.bottom - pad.y + h;
    if (m_alignment & AlignVCenter)
        y = (bounds.bottom - bounds.top + h) / 2;

    // y is the top of the list; it draws from its baseline.
    IntPoint position(x, y - extent.ascent());
    m_list->draw(extent, context, position, 0);
}
