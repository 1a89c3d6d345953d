/*
 * Draws one page into a pixmap at device resolution and copies that pixmap to the widget on paint.
 * Changes of zoom, page format, palette, pixel ratio, outline or drop indicator lead to refresh(),
 * which either calls renderPage() or drops the pixmap for paintEvent() or pageImage() to rebuild.
 * The view's image cache is told when a pixmap is made, painted or given up. Three scales meet
 * here: widget pixels, image pixels (widget pixels times the device pixel ratio) and page units,
 * whose y axis points up, so positions on the sheet have negative y.
 */
#include "view/MScreenPage.h"

#include "core/NumericUtilities.h"
#include "math/values/MDrawContext.h"
#include "model/MDocument.h"
#include "model/MPreferences.h"
#include "model/MQuestion.h"
#include "platform/QtCompat.h"
#include "shell/MSystemWatcher.h"
#include "view/MScreenAssignment.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kPageSizeLetter = 0;
constexpr int kPageSizeA3 = 6;
constexpr int kPageSizeA4 = 7;
constexpr int kPageSizeA5 = 8;
constexpr int kLandscape = 1;

// Highlights and outlines stop this far above the bottom of a placement,
// which ends in the question's trailing space.
constexpr int kLowerEdgeRaise = 30;
// Pen widths are in page units, so strokes grow with the zoom: 15 twips are 1/96 inch.
constexpr int kOutlinePenWidth = 15;
constexpr int kDropPenWidth = 35;
// Length of the bracket's arms.
constexpr int kDropArm = 500;
const QColor kHighlightColour(255, 242, 0);

// The sheet's colour, which labels that clear a box behind them clear to.
QColor sheetColour()
{
    return QtCompat::isDarkColorScheme() ? QColor(0xF0, 0xF0, 0xF0) : QColor(0xFF, 0xFF, 0xFF);
}

// Moves the lower edge (smaller y, page units) of a rectangle up.
void raiseLowerEdge(QRectF& rect, double by)
{
    // Heights in page units may be negative, so the rectangle is normalized first; top() is then
    // the smallest y, the lower edge on the page. From y -200 with height -1000, top() is -1200
    // and becomes -1170, while the upper edge stays at -200.
    rect = rect.normalized();
    rect.setTop(rect.top() + by);
}

} // namespace

// Lays the holes out along the left edge of a portrait page, spaced around the middle of the long
// side, then turns them for landscape. Letter gets three holes, A3 two, A4 and A5 four.
MPunchHoles punchHolesFor(int pageSizeCode, int orientation, const IntPoint& pageSizeTwips)
{
    MPunchHoles holes;
    int edge = 0;
    std::vector<int> offsets;
    if (pageSizeCode == kPageSizeLetter) {
        edge = inchesToTwips(0.5);
        holes.radius = inchesToTwips(0.15625);
        const int apart = inchesToTwips(4.25);
        offsets = {0, apart, -apart};
    } else if (pageSizeCode == kPageSizeA3 || pageSizeCode == kPageSizeA4 || pageSizeCode == kPageSizeA5) {
        edge = millimetresToTwips(12);
        holes.radius = millimetresToTwips(3);
        const int apart = millimetresToTwips(80);
        const int half = apart / 2;
        if (pageSizeCode == kPageSizeA3)
            offsets = {half, -half};
        else
            offsets = {half + apart, half, -half, -half - apart};
    } else {
        // The empty list of centres tells drawPunchHoles() that there is nothing to draw.
        return holes;
    }
    const bool landscape = orientation == kLandscape;
    // The size comes as shown, so the long side is the width in landscape. Letter is 15840 twips
    // long: middle is 7920 and the portrait centres lie at y -7920, -1800 and -14040, with x 720.
    const int longSide = landscape ? pageSizeTwips.x : pageSizeTwips.y;
    const int middle = longSide / 2;
    for (int offset : offsets) {
        const IntPoint portrait(edge, -middle + offset);
        // The quarter turn brings the left edge to the top: portrait (720, -1800) becomes
        // landscape (1800, -720).
        holes.centres.push_back(landscape ? IntPoint(-portrait.y, -portrait.x) : portrait);
    }
    return holes;
}

void drawPunchHoles(MDrawContext& context, const MDocument& document, int rimRings)
{
    const MPunchHoles holes = punchHolesFor(document.pageSizeCode(), document.orientation(), document.pageSizeTwips());
    if (holes.centres.empty())
        return;
    const bool dark = QtCompat::isDarkColorScheme();
    QPainter* painter = context.painter();
    const MDrawStateGuard guard(context);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor::fromRgb(dark ? 45 : 180, dark ? 45 : 180, dark ? 45 : 180));
    for (const IntPoint& centre : holes.centres)
        painter->drawEllipse(QRectF(centre.x - holes.radius, centre.y - holes.radius, 2 * holes.radius,
                                    2 * holes.radius));

    // The rim darkens towards the hole's edge, one device pixel per ring.
    painter->setBrush(Qt::NoBrush);
    const int grey = dark ? 25 : 100;
    const int pixel = context.deviceToLogicalX(1);
    // Alpha falls with the cube of the ring's distance from the innermost one. With 12 rings the
    // cube is 1728: ring 0 gets 150, ring 6 gets 216 * 150 / 1728 = 18, ring 11 gets 0. With no
    // rings the cube is 0, but the loop that divides by it does not run.
    const long long cube = static_cast<long long>(rimRings) * rimRings * rimRings;
    double radius = holes.radius;
    for (int i = 0; i < rimRings; ++i) {
        // Shrinks before drawing, so the rings lie inside the filled circle.
        radius -= pixel;
        const long long distance = i - rimRings;
        const int alpha = int(std::llabs(distance * distance * distance) * 150 / cube);
        painter->setPen(QPen(QColor(grey, grey, grey, alpha), pixel, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        for (const IntPoint& centre : holes.centres)
            painter->drawEllipse(QPointF(centre.x, centre.y), radius, radius);
    }
}

MScreenPage::MScreenPage(int pageNumber, MDocument* document, MScreenAssignment* view)
    : QWidget(view),
      m_pageNumber(pageNumber),
      m_document(document),
      m_view(view),
      m_measurePixmap(5, 5)
{
    m_measureContext = std::make_unique<MDrawContext>(&m_measurePixmap);
    m_watcher = new MSystemWatcher(this, this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMouseTracking(true);
    // The callbacks capture this, so the destructor has to remove both handles.
    if (m_view)
        m_zoomHandle = m_view->zoomListeners.add([this] { pixelSizeChanged(); });
    if (m_document)
        m_pageFormatHandle = m_document->pageFormatCallbacks().add([this] { pixelSizeChanged(); });
    m_devicePixelRatio = devicePixelRatioF();
    connect(m_watcher, &MSystemWatcher::devicePixelRatioChanged, this,
            [this] { onDevicePixelRatioChanged(devicePixelRatioF()); });
    connect(m_watcher, &MSystemWatcher::paletteChanged, this, [this] { refresh(); });
}

MScreenPage::~MScreenPage()
{
    if (m_view)
        m_view->imageCache().forget(this);
    if (m_view)
        m_view->zoomListeners.remove(m_zoomHandle);
    if (m_document)
        m_document->pageFormatCallbacks().remove(m_pageFormatHandle);
    // The context paints on the measuring pixmap: it goes first.
    m_measureContext.reset();
}

int MScreenPage::zoom() const
{
    // A page without a view measures and renders at 100 percent.
    return m_view ? m_view->zoom() : 100;
}

MDrawContext& MScreenPage::measureAtZoom() const
{
    // Set on each call, as the zoom may have changed since the last one. The device pixel ratio is
    // left out because mouse positions and widget sizes are in widget pixels.
    m_measureContext->setZoom(0, zoom() / 100.0);
    return *m_measureContext;
}

QSize MScreenPage::sizeHint() const
{
    // The empty size also makes renderPage() stop before it draws.
    if (!m_document)
        return QSize(0, 0);
    QPixmap scratch(5, 5);
    MDrawContext context(&scratch);
    context.setZoom(0, zoom() / 100.0);
    IntPoint size = m_document->pageSizeTwips();
    context.logicalToDeviceSize(size);
    return QSize(size.x + 2 * kBorder, size.y + 2 * kBorder);
}

IntPoint MScreenPage::widgetToPage(const QPoint& point) const
{
    // The border is a fixed number of widget pixels at any zoom, so it comes off before the
    // conversion; pageToWidget() adds it after. Widget point (12, 12) is the sheet's top-left
    // corner.
    IntPoint result(point.x() - kBorder, point.y() - kBorder);
    measureAtZoom().deviceToLogical(result);
    return result;
}

IntPoint MScreenPage::pageToWidget(const IntPoint& point) const
{
    IntPoint result = point;
    measureAtZoom().logicalToDevice(result);
    result += IntPoint(kBorder, kBorder);
    return result;
}

void MScreenPage::pixelSizeChanged()
{
    // An outline in the old pixels would sit in the wrong place.
    m_outlineRect = QRect();
    // When the hint has changed but the layout has not yet followed, isNearScreen() answers false,
    // so this drops the image instead of rendering it. updateGeometry() then asks for the new
    // size, and the next paint renders.
    refresh();
    updateGeometry();
}

void MScreenPage::setOutlineRect(const QRect& rect)
{
    // The outline is part of the page image, so a real change costs a full render; repeated calls
    // with the same rectangle stop here.
    if (rect == m_outlineRect)
        return;
    m_outlineRect = rect;
    refresh();
}

void MScreenPage::setDragDropIndicator(const QRect& rect, int dropQuestionNumber, int dragQuestionNumber)
{
    if (rect == m_dropIndicatorRect)
        return;
    m_dropQuestionNumber = dropQuestionNumber;
    m_dragQuestionNumber = dragQuestionNumber;
    m_dropIndicatorRect = rect;
    refresh();
}

// Without a refresh the page image still shows the outline until something else renders the page,
// which suits a caller about to refresh anyway.
void MScreenPage::clearOutlineRect(bool refresh)
{
    if (m_outlineRect.isNull())
        return;
    m_outlineRect = QRect();
    if (refresh)
        this->refresh();
}

void MScreenPage::clearDragDropIndicatorRect(bool refresh)
{
    // Tested with isNull(), which needs both sides to be zero. isEmpty() would also be true for a
    // rectangle with a negative height, as the indicator has in page units.
    if (m_dropIndicatorRect.isNull())
        return;
    m_dropIndicatorRect = QRect();
    if (refresh)
        this->refresh();
}

void MScreenPage::onDevicePixelRatioChanged(double ratio)
{
    if (ratio == m_devicePixelRatio)
        return;
    m_devicePixelRatio = ratio;
    refresh();
}

bool MScreenPage::isNearScreen() const
{
    if (!isVisible())
        return false;
    // A page the column has not laid out yet (just added, or squeezed into
    // a view the scroll area has not grown yet) lies nowhere: counted as
    // near, every page of a file just opened would render at once. It
    // renders when painted, once the column has its size.
    if (size() != sizeHint())
        return false;
    // The scroll area's viewport when the view lies in one.
    const QWidget* area = m_view && m_view->parentWidget() ? m_view->parentWidget() : window();
    // mapTo() needs an ancestor of this widget, which the view's parent and the window both are.
    const QRect page(mapTo(area, QPoint(0, 0)), size());
    const int reach = area->height();
    // With a viewport 800 pixels high, a page touching the range from -800 to 1600 counts as near.
    return area->rect().adjusted(0, -reach, 0, reach).intersects(page);
}

void MScreenPage::dropImage()
{
    m_pageImage = QPixmap();
    m_stale = true;
}

void MScreenPage::refresh()
{
    if (isNearScreen()) {
        // Rendering only fills the pixmap; update() schedules the paint that shows it.
        renderPage();
        update();
        return;
    }
    if (m_view)
        m_view->imageCache().forget(this);
    dropImage();
}

const QPixmap& MScreenPage::pageImage()
{
    if (m_stale || m_pageImage.isNull())
        renderPage();
    return m_pageImage;
}

void MScreenPage::renderPage()
{
    const QSize hint = sizeHint();
    // A hint of 824 by 1024 at ratio 1.5 gives 1236 by 1536 image pixels, which the cache is told
    // as 7593984 bytes at 32 bits per pixel. A pixmap of the right size is reused, hence the
    // clearing fill.
    const QSize target(roundToInt(hint.width() * m_devicePixelRatio), roundToInt(hint.height() * m_devicePixelRatio));
    if (m_pageImage.size() != target)
        m_pageImage = QPixmap(target);
    m_pageImage.fill(QColor(0, 0, 0, 0));
    m_stale = false;
    ++m_renderCount;
    // Held before drawing: trimming may drop other pages, never this one.
    if (m_view && !m_pageImage.isNull())
        m_view->imageCache().hold(this, qint64(m_pageImage.width()) * m_pageImage.height() * m_pageImage.depth() / 8);
    if (!m_document || target.isEmpty())
        return;

    MDrawContext context(&m_pageImage);
    // Drawn before the zoom and the translation are set, because the background is already in
    // image pixels.
    context.painter()->drawImage(0, 0, pageBackground());
    context.painter()->setBackground(sheetColour());
    // Zoom and pixel ratio multiply: 150 percent at ratio 2 is a scale of 3.
    context.setZoom(0, zoom() / 100.0 * m_devicePixelRatio);
    // Page unit (0, 0) on the sheet's top-left corner.
    IntPoint border(roundToInt(m_devicePixelRatio * kBorder), roundToInt(m_devicePixelRatio * kBorder));
    context.deviceToLogicalSize(border);
    // Page y points up, so moving the origin down by the border takes a negative y.
    context.painter()->translate(border.x, -border.y);

    // The order is the stacking: highlight, holes, outline and indicator go down first, so the
    // questions drawn last stay readable on top.
    drawSelectionHighlight(context);
    if (currentPreferences().showPunchHoles)
        drawPunchHoles(context, *m_document, roundToInt(m_devicePixelRatio * kBorder));
    drawOutline(context);
    if (!m_dropIndicatorRect.isNull())
        drawDropIndicator(context);
    m_document->drawScreenPage(context, m_pageNumber);
}

const QImage& MScreenPage::pageBackground() const
{
    // The antialiased shadow costs far more than the page's content; every
    // page of a view has the same size, ratio and scheme, so all of them
    // share one drawing of it. GUI thread only.
    struct Key
    {
        QSize size;
        double ratio = 0;
        bool dark = false;
        bool operator==(const Key&) const = default;
    };
    static Key cachedKey;
    // An image, not a pixmap: it may outlive the application object.
    static QImage cached;
    // Relies on renderPage() having sized the pixmap already. The returned reference shows this
    // page's background only until a page with another key asks for its own.
    const Key key{m_pageImage.size(), m_devicePixelRatio, QtCompat::isDarkColorScheme()};
    if (!(key == cachedKey) || cached.isNull()) {
        cached = QImage(key.size, QImage::Format_ARGB32_Premultiplied);
        cached.fill(Qt::transparent);
        MDrawContext context(&cached);
        drawPageBackground(context);
        cachedKey = key;
    }
    return cached;
}

void MScreenPage::drawPageBackground(MDrawContext& context) const
{
    QPainter* painter = context.painter();
    const bool dark = QtCompat::isDarkColorScheme();
    const QSize hint = sizeHint();
    const QSize s(roundToInt(hint.width() * m_devicePixelRatio), roundToInt(hint.height() * m_devicePixelRatio));
    const int c = roundToInt(m_devicePixelRatio * kBorder);
    const QRect sheet(c, c, s.width() - 2 * c, s.height() - 2 * c);
    painter->fillRect(sheet, sheetColour());

    // A shadow that is darkest at the sheet and fades outwards while its
    // corners grow rounder.
    const MDrawStateGuard guard(context);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    QColor shadow = dark ? QColor(10, 10, 10) : QColor(150, 150, 150);
    // Half a pixel in, so that after the first step outwards the one-pixel line runs through the
    // centres of the pixels just outside the sheet: from a sheet edge at 12 to 12.5, then 11.5.
    QRectF ring = QRectF(sheet).adjusted(0.5, 0.5, -0.5, -0.5);
    const int n = roundToInt(m_devicePixelRatio * kBorder);
    for (int i = 0; i < n; ++i) {
        ring.adjust(-1, -1, 1, 1);
        // Quadratic fade: with n = 12 alpha is 150 at the sheet, 37 at i = 6 and 1 at the
        // outermost ring.
        shadow.setAlpha((i - n) * (i - n) * 150 / (n * n));
        painter->setPen(shadow);
        const double radius = m_devicePixelRatio * 20 * i / n;
        painter->drawRoundedRect(ring, radius, radius, Qt::AbsoluteSize);
    }
}

void MScreenPage::drawSelectionHighlight(MDrawContext& context) const
{
    if (!m_view)
        return;
    for (const MQuestion* question : m_view->selection()) {
        // A question that left the document is never touched.
        if (!m_document->setOfQuestion(question))
            continue;
        const MPlacement& placement = question->placement();
        if (placement.page != m_pageNumber)
            continue;
        QRectF rect = placement.rect().toQRectF();
        context.alignToDevicePixels(rect);
        raiseLowerEdge(rect, kLowerEdgeRaise);
        context.painter()->fillRect(rect, kHighlightColour);
    }
}

void MScreenPage::drawOutline(MDrawContext& context) const
{
    if (m_outlineRect.isNull())
        return;
    QRectF rect(m_outlineRect);
    // Takes the pen width too, since it is the stroke's edges that should meet device pixels.
    context.alignStrokeToDevicePixels(rect, kOutlinePenWidth);
    raiseLowerEdge(rect, kLowerEdgeRaise);
    // The page's content is drawn later with the same painter, so the pen and brush set here must
    // not remain.
    const MDrawStateGuard guard(context);
    QPainter* painter = context.painter();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QColor(Qt::blue), kOutlinePenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawRect(rect);
}

void MScreenPage::drawDropIndicator(MDrawContext& context) const
{
    const MDrawStateGuard guard(context);
    QPainter* painter = context.painter();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QColor(Qt::blue), kDropPenWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    const int left = m_dropIndicatorRect.x();
    const int top = m_dropIndicatorRect.y();
    // Computed from the width, as QRect::right() is one less than left plus width.
    const int right = left + m_dropIndicatorRect.width();
    const int bottom = top + m_dropIndicatorRect.height();
    // The height is negative here, so top - bottom is positive. The upright arm is cut to it: a
    // height of -300 gives an arm of 300, not 500.
    const int arm = std::min(kDropArm, top - bottom);
    QPainterPath path;
    // Question 5 dropped at 2 draws the upper-left corner; question 2 dropped at 5 draws the
    // lower-right one.
    if (m_dropQuestionNumber < m_dragQuestionNumber) {
        // Moving towards the front of the set: the upper-left corner.
        path.moveTo(left + kDropArm, top);
        path.lineTo(left, top);
        path.lineTo(left, top - arm);
    } else {
        path.moveTo(right - kDropArm, bottom);
        path.lineTo(right, bottom);
        path.lineTo(right, bottom + arm);
    }
    painter->drawPath(path);
}

void MScreenPage::paintEvent(QPaintEvent*)
{
    // renderPage() registers the image with the cache itself; an image that is still good is
    // reported again, so the cache hears of every paint.
    if (m_stale || m_pageImage.isNull())
        renderPage();
    else if (m_view)
        m_view->imageCache().hold(this, qint64(m_pageImage.width()) * m_pageImage.height() * m_pageImage.depth() / 8);
    MDrawContext context(this);
    // Back to widget pixels: 1236 image pixels at ratio 1.5 fill 824, so each image pixel lands on
    // one device pixel.
    const QRect target(0, 0, roundToInt(m_pageImage.width() / m_devicePixelRatio),
                       roundToInt(m_pageImage.height() / m_devicePixelRatio));
    context.painter()->drawPixmap(target, m_pageImage);
}
