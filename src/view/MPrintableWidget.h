#pragma once

#include "core/IntGeometry.h"
#include "math/display/MMathList.h"
#include "math/values/MNumber.h"
#include "math/values/MTerm.h"
#include "view/MLightBackgroundFrame.h"

#include <QSize>
#include <QString>

#include <memory>

class MDrawContext;
class MGeometryElement;
class MPrintable;

// A framed preview of one printable, centred at a zoom, on a background
// that stays light in the dark scheme. The widget shows copies of numbers,
// terms and math lists, owns a figure handed to it, or borrows any other
// printable. On request the user drags the drawing with the left button,
// zooms with the wheel and toggles a frame around the measured extent with
// the right button.
class MPrintableWidget : public MLightBackgroundFrame
{
    Q_OBJECT

public:
    static constexpr int kMargin = 50;
    static constexpr int kMinZoom = 25;
    static constexpr int kMaxZoom = 1000;
    static constexpr int kWheelStep = 25;
    static constexpr int kCtrlWheelStep = 100;
    // Room around the extent in a clipboard image, in inches.
    static constexpr double kClipboardMarginInches = 0.05;
    // Opaque red 150, green 150, blue 255.
    static constexpr QRgb kBoundingBoxColour = 0xFF9696FF;

    explicit MPrintableWidget(QWidget* parent = nullptr);
    ~MPrintableWidget() override;

    MPrintable* printable() const { return m_printable; }
    int zoom() const { return m_zoom; }
    bool isBoundingBoxShown() const { return m_boundingBoxShown; }
    bool isGridShown() const { return m_gridShown; }
    // Twips, x to the right and y upward, from the centred position.
    IntPoint dragOffset() const { return m_dragOffset; }
    QSize extentSize() const { return m_extentSize; }

    QSize sizeHint() const override;
    // The room on each side of the drawing in the size hint (kMargin unless
    // set); the geometry is updated.
    int sizeHintMargin() const { return m_margin; }
    void setSizeHintMargin(int margin);

    // Draws the printable centred in the context's device (the widget's
    // area when the context paints on none) and returns its extent in
    // device pixels; `extentText`, when given, receives the extent as text.
    QSize renderInto(MDrawContext& context, bool applyOffset, QString* extentText = nullptr);
    // Measures the printable at the zoom; a new size updates the geometry
    // and is announced with sizeChanged.
    void updateExtent();

Q_SIGNALS:
    void sizeChanged(const QString& extentText);
    void zoomChanged(int zoom);
    void drawBoundingBoxChanged(bool draw);
    void drawGridChanged(bool draw);

public Q_SLOTS:
    void setNumber(const MNumber& number);
    void setTerm(const MTerm& term);
    void setZoom(int zoom);
    void setZoom();
    void setDrawBoundingBox(bool bDraw);
    void setDrawBoundingBox();
    void setDrawGrid(bool draw);
    void setDrawGrid();
    void setMathList(const MMathList& list);
    // Takes ownership of the element (not null) and deletes the one before.
    void setGeometryElement(MGeometryElement* pElement);
    // Shows the caller's printable (not null), which must outlive its display.
    void setObject(MPrintable* pPrintable);
    bool isUserDragEnabled() const { return m_userDragEnabled; }
    bool isUserDragZoom() const { return m_userZoomEnabled; }
    bool isUserBoundingBox() const { return m_userBoundingBoxEnabled; }
    void enableUserDrag(bool enable = true) { m_userDragEnabled = enable; }
    void enableUserZoom(bool enable = true) { m_userZoomEnabled = enable; }
    void enableUserBoundingBox(bool enable = true) { m_userBoundingBoxEnabled = enable; }
    void copyToClipboard();
    void saveSVG();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QSize renderInArea(MDrawContext& context, const QSize& area, bool applyOffset, QString* extentText);
    void display(MPrintable* printable);
    void dragTo(const QPointF& position);

    MPrintable* m_printable = nullptr;
    int m_logicalDpi = 96;
    MNumber m_number;
    MTerm m_term;
    MMathList m_mathList;
    std::unique_ptr<MGeometryElement> m_ownedElement;
    bool m_userDragEnabled = false;
    bool m_userZoomEnabled = false;
    bool m_userBoundingBoxEnabled = false;
    QSize m_extentSize{50, 50};
    int m_margin = kMargin;
    IntPoint m_dragOffset;
    int m_zoom = 100;
    bool m_boundingBoxShown = false;
    bool m_gridShown = false;
    IntPoint m_dragStart;
    IntPoint m_dragStartOffset;
    bool m_dragging = false;
};
