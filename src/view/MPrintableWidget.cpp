/*
 * Shows one printable centred in a framed widget that the user may zoom, drag and box. The setters
 * copy, adopt or borrow their argument and pass it to display(), which measures it and schedules a
 * repaint. Measuring, painting and printing share renderInArea(), so the size given to layouts and
 * the picture come from the same steps. The mouse and wheel handlers change the offset, zoom or
 * box flag that it reads.
 */
#include "view/MPrintableWidget.h"


#include "geometry/MGeometryElement.h"
#include "math/values/MDrawContext.h"
#include "math/values/MPrintable.h"
#include "view/PrintableSvgFile.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

MPrintableWidget::MPrintableWidget(QWidget* parent)
    : MLightBackgroundFrame(parent, kAlwaysLight)
{
    setFrameShape(QFrame::StyledPanel);
    // The empty math list serves until a setter runs; updateExtent() and paintEvent() use
    // m_printable without a null check.
    m_printable = &m_mathList;
    updateExtent();
}

void MPrintableWidget::setSizeHintMargin(int margin)
{
    m_margin = margin;
    updateGeometry();
}

MPrintableWidget::~MPrintableWidget()
{
    // A widget destroyed in mid-drag still holds the grab taken in mousePressEvent().
    if (m_dragging)
        releaseMouse();
}

QSize MPrintableWidget::sizeHint() const
{
    return m_extentSize + QSize(2 * m_margin, 2 * m_margin);
}

void MPrintableWidget::display(MPrintable* printable)
{
    m_printable = printable;
    updateExtent();
    // updateExtent() schedules no repaint, and returns early when the new printable measures the
    // same as the old one.
    update();
}

void MPrintableWidget::setNumber(const MNumber& number)
{
    m_number = number;
    display(&m_number);
}

void MPrintableWidget::setTerm(const MTerm& term)
{
    m_term = term;
    display(&m_term);
}

void MPrintableWidget::setMathList(const MMathList& list)
{
    m_mathList = list;
    display(&m_mathList);
}

void MPrintableWidget::setGeometryElement(MGeometryElement* pElement)
{
    // Calling reset() with the pointer already owned would delete the element and keep the dead
    // pointer. After a real reset m_printable may still point at the deleted element, so display()
    // has to follow at once.
    if (!pElement || pElement == m_ownedElement.get())
        return;
    m_ownedElement.reset(pElement);
    display(pElement);
}

void MPrintableWidget::setObject(MPrintable* pPrintable)
{
    if (pPrintable)
        display(pPrintable);
}

void MPrintableWidget::setZoom(int zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    updateExtent();
    update();
    Q_EMIT zoomChanged(m_zoom);
}

void MPrintableWidget::setZoom()
{
    setZoom(100);
}

void MPrintableWidget::setDrawBoundingBox(bool bDraw)
{
    if (bDraw == m_boundingBoxShown)
        return;
    m_boundingBoxShown = bDraw;
    update();
    Q_EMIT drawBoundingBoxChanged(m_boundingBoxShown);
}

void MPrintableWidget::setDrawBoundingBox()
{
    setDrawBoundingBox(true);
}

void MPrintableWidget::setDrawGrid(bool draw)
{
    if (draw == m_gridShown)
        return;
    m_gridShown = draw;
    update();
    Q_EMIT drawGridChanged(m_gridShown);
}

void MPrintableWidget::setDrawGrid()
{
    setDrawGrid(true);
}

void MPrintableWidget::copyToClipboard()
{
    m_printable->copyToClipboard(m_zoom, kClipboardMarginInches);
}

void MPrintableWidget::saveSVG()
{
    savePrintableSvgAs(this, *m_printable);
}

QSize MPrintableWidget::renderInto(MDrawContext& context, bool applyOffset, QString* extentText)
{
    const QPaintDevice* device = context.painter()->device();
    const QSize area = device ? QSize(device->width(), device->height()) : size();
    return renderInArea(context, area, applyOffset, extentText);
}

QSize MPrintableWidget::renderInArea(MDrawContext& context, const QSize& area, bool applyOffset, QString* extentText)
{
    context.setZoom(0, m_zoom / 100.0);
    MExtent extent;
    IntPoint origin;
    // This pass, with 1 as last argument, supplies the extent that the centring needs; the later
    // one, with 0, draws at the computed origin.
    m_printable->draw(extent, context, origin, 1);
    if (extentText)
        *extentText = extent.toString().toQString();

    IntPoint pixels(extent.width(), extent.height());
    context.logicalToDeviceSize(pixels);

    // Logical y grows upward. For an area of 3000 by 2000 and an extent 1000 wide and 600 high
    // with ascent 400, the origin is x = 1000, y = (600 - 2000) / 2 - 400 = -1100. The top then
    // lies at -700, with 700 left above and below.
    IntPoint logicalArea(area.width(), area.height());
    context.deviceToLogicalSize(logicalArea);
    // The extent's box centred in the area; the origin is the left end of
    // the baseline.
    origin = IntPoint((logicalArea.x - extent.width()) / 2, (extent.height() - logicalArea.y) / 2 - extent.ascent());
    if (applyOffset)
        origin += m_dragOffset;

    if (m_boundingBoxShown)
        context.drawBoundingBox(origin, extent, kBoundingBoxColour);
    if (m_gridShown)
        context.drawDebugGrid();
    m_printable->draw(extent, context, origin, 0);
    return QSize(pixels.x, pixels.y);
}

void MPrintableWidget::updateExtent()
{
    // The widget's size is the area: the scratch context paints on no
    // device of the widget's.
    MDrawContext scratch;
    QString text;
    const QSize extent = renderInArea(scratch, size(), true, &text);
    if (extent == m_extentSize)
        return;
    m_extentSize = extent;
    updateGeometry();
    Q_EMIT sizeChanged(text);
}

void MPrintableWidget::paintEvent(QPaintEvent* event)
{
    MLightBackgroundFrame::paintEvent(event);
    MDrawContext context(this);
    // Kept for dragTo(), which has no context to ask; until the first paint it is 96.
    m_logicalDpi = context.logicalDpiX();
    renderInArea(context, size(), true, nullptr);
}

void MPrintableWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && m_userBoundingBoxEnabled) {
        m_boundingBoxShown = !m_boundingBoxShown;
        update();
        Q_EMIT drawBoundingBoxChanged(m_boundingBoxShown);
    } else if (event->button() == Qt::LeftButton && m_userDragEnabled) {
        m_dragging = true;
        grabMouse();
        const QPoint start = event->position().toPoint();
        m_dragStart = IntPoint(start.x(), start.y());
        m_dragStartOffset = m_dragOffset;
    } else {
        event->ignore();
    }
}

void MPrintableWidget::dragTo(const QPointF& position)
{
    // Twips per widget pixel at the zoom on the device last painted.
    const double twipsPerPixel = 144000.0 / (double(m_zoom) * m_logicalDpi);
    // At zoom 100 and 96 dpi a pixel is 15 twips: 10 pixels right add 150 to x, 10 pixels down
    // take 150 from y. Counting from the press, not from the last move, keeps the int() truncation
    // from adding up.
    m_dragOffset.x = m_dragStartOffset.x + int((position.x() - m_dragStart.x) * twipsPerPixel);
    m_dragOffset.y = m_dragStartOffset.y - int((position.y() - m_dragStart.y) * twipsPerPixel);
    update();
}

void MPrintableWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        event->ignore();
        return;
    }
    dragTo(event->position());
}

void MPrintableWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_dragging = false;
    releaseMouse();
    // The release position counts too, as the pointer may have moved since the last move event.
    dragTo(event->position());
}

void MPrintableWidget::wheelEvent(QWheelEvent* event)
{
    if (!m_userZoomEnabled) {
        event->ignore();
        return;
    }
    const int steps = event->angleDelta().y() / 120;
    const int step = (event->modifiers() & Qt::ControlModifier) ? kCtrlWheelStep : kWheelStep;
    // One wheel notch is 120. Two notches up from 100 give 150, or 300 with Ctrl; one Ctrl notch
    // up from 950 stops at 1000.
    m_zoom = std::clamp(m_zoom + steps * step, kMinZoom, kMaxZoom);
    updateExtent();
    update();
    Q_EMIT zoomChanged(m_zoom);
}
