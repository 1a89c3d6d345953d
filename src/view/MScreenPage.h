#pragma once

#include "core/IntGeometry.h"
#include "model/MCallbackList.h"

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <memory>
#include <vector>

class MDocument;
class MDrawContext;
class MScreenAssignment;
class MSystemWatcher;

// Where the binder holes of one page size lie, in page twips (y up), and
// how large they are. No holes for sizes without a standard punching.
struct MPunchHoles
{
    int radius = 0;
    std::vector<IntPoint> centres;
};

// The holes of a page size code (Qt 6 page size ids) in an orientation, on
// a page of the given size in twips (width, height as shown).
MPunchHoles punchHolesFor(int pageSizeCode, int orientation, const IntPoint& pageSizeTwips);

// Draws the document's punch holes on a context set up in page units, with
// a shaded rim of `rimRings` one-device-pixel rings.
void drawPunchHoles(MDrawContext& context, const MDocument& document, int rimRings);

// One page of the open assignment on screen. The page is rendered into an
// image at full device resolution; a paint only copies that image. When
// something it shows changes, a page on or near the screen renders again at
// once, and any other drops its image until it is next painted. The view's
// image cache bounds how many images pages away from the screen keep.
// Around the sheet lies a 12-pixel border holding its shadow.
class MScreenPage : public QWidget
{
    Q_OBJECT

public:
    // Widget pixels of the border on every side of the sheet.
    static constexpr int kBorder = 12;

    MScreenPage(int pageNumber, MDocument* document, MScreenAssignment* view);
    ~MScreenPage() override;

    int pageNumber() const { return m_pageNumber; }
    const QRect& outlineRect() const { return m_outlineRect; }
    const QRect& dropIndicatorRect() const { return m_dropIndicatorRect; }
    int dropQuestionNumber() const { return m_dropQuestionNumber; }
    int dragQuestionNumber() const { return m_dragQuestionNumber; }
    // The rendered page, rendered first when it is stale or was dropped.
    const QPixmap& pageImage();
    // Whether the page holds an up-to-date image now.
    bool holdsImage() const { return !m_stale && !m_pageImage.isNull(); }
    // Whether the page, laid out at its size, lies within one screen height
    // of what the view's scroll area (or window) shows.
    bool isNearScreen() const;
    // Forgets the image without telling the cache; the cache calls it.
    void dropImage();
    double devicePixelRatio() const { return m_devicePixelRatio; }
    // How many times the page image was rendered; repaints do not count.
    int renderCount() const { return m_renderCount; }

    QSize sizeHint() const override;

    // Widget pixels to page units at the view's zoom, and back.
    IntPoint widgetToPage(const QPoint& point) const;
    IntPoint pageToWidget(const IntPoint& point) const;

public Q_SLOTS:
    void pixelSizeChanged();
    void setOutlineRect(const QRect& rect);
    void setDragDropIndicator(const QRect& rect, int dropQuestionNumber, int dragQuestionNumber);
    void clearOutlineRect(bool refresh = true);
    void clearDragDropIndicatorRect(bool refresh = true);
    // Renders the page now.
    void renderPage();
    // What the page shows changed: renders it again when it is on or near
    // the screen, else drops its image until it is painted.
    void refresh();
    void onDevicePixelRatioChanged(double ratio);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int zoom() const;
    // The measuring context at the view's zoom, for coordinate mapping.
    MDrawContext& measureAtZoom() const;
    // The sheet and its shadow at the image's size, drawn once for all pages.
    const QImage& pageBackground() const;
    void drawPageBackground(MDrawContext& context) const;
    void drawSelectionHighlight(MDrawContext& context) const;
    void drawOutline(MDrawContext& context) const;
    void drawDropIndicator(MDrawContext& context) const;

    const int m_pageNumber;
    QPointer<MDocument> m_document;
    QPointer<MScreenAssignment> m_view;
    QRect m_outlineRect;
    QRect m_dropIndicatorRect;
    double m_devicePixelRatio = 1.0;
    int m_dragQuestionNumber = 0;
    int m_dropQuestionNumber = 0;
    QPixmap m_pageImage;
    QPixmap m_measurePixmap;
    std::unique_ptr<MDrawContext> m_measureContext;
    MSystemWatcher* m_watcher = nullptr;
    MCallbackList::Handle m_zoomHandle = 0;
    MCallbackList::Handle m_pageFormatHandle = 0;
    int m_renderCount = 0;
    bool m_stale = true;
};
