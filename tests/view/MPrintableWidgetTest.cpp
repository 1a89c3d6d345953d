// The printable preview: its size follows the printable and the zoom, the
// drawing sits centred and moves with a drag, the wheel zooms within
// bounds, and interactions that are off reach the parent widget.

#include "view/MPrintableWidget.h"

#include "geometry/MSvgElement.h"
#include "math/values/MNumber.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace printablewidgettest {

// Counts the mouse presses that its child passes on.
class RecordingParent : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// An element that counts its deletions.
class CountedElement : public MSvgElement
{
public:
    explicit CountedElement(int* deletions) : m_deletions(deletions) {}
    ~CountedElement() override { ++*m_deletions; }

private:
    int* m_deletions;
};

// The box around pixels that match.
template <typename Match>
QRect boxOf(const QImage& image, Match match)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.pixel(x, y)))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

QRect inkOf(QWidget& widget)
{
    // Inside the frame's own lines.
    const QImage image = widget.grab().toImage();
    QRect ink = boxOf(image, [](QRgb p) { return qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90; });
    return ink;
}

// The extent frame's pale blue, also where antialiasing lightened it.
bool isBoundingBoxBlue(QRgb p)
{
    return qBlue(p) > 230 && qBlue(p) - qRed(p) > 40 && qBlue(p) - qGreen(p) > 40;
}

// Whether the widget used the wheel event.
bool sendWheel(QWidget& widget, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
    QWheelEvent event(at, widget.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
    return event.isAccepted();
}

class PrintableWidgetFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        parent.resize(400, 300);
        widget = new MPrintableWidget(&parent);
        widget->setGeometry(0, 0, 400, 300);
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    }

    RecordingParent parent;
    MPrintableWidget* widget = nullptr;
};

TEST_F(PrintableWidgetFixture, SizeFollowsThePrintableAndTheZoom)
{
    // Measured at construction: the empty list, not the placeholder size.
    EXPECT_NE(widget->extentSize(), QSize(50, 50));
    EXPECT_EQ(widget->sizeHint(), widget->extentSize() + QSize(100, 100));

    QSignalSpy sizes(widget, &MPrintableWidget::sizeChanged);
    QSignalSpy zooms(widget, &MPrintableWidget::zoomChanged);
    widget->setNumber(MNumber(12345));
    ASSERT_EQ(sizes.count(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^H:\\d+ \\(\\d+/\\d+\\)  W:\\d+$"))
                    .match(sizes.at(0).at(0).toString())
                    .hasMatch())
        << sizes.at(0).at(0).toString().toStdString();
    const QSize atHundred = widget->extentSize();
    EXPECT_GT(atHundred.width(), 20);
    EXPECT_EQ(widget->sizeHint(), atHundred + QSize(100, 100));
    // The same size again is not announced.
    widget->setNumber(MNumber(54321));
    EXPECT_EQ(sizes.count(), 1);

    widget->setZoom(200);
    EXPECT_NEAR(widget->extentSize().width(), 2 * atHundred.width(), 1);
    EXPECT_NEAR(widget->extentSize().height(), 2 * atHundred.height(), 1);
    widget->setZoom(200);
    widget->setZoom();
    EXPECT_EQ(widget->zoom(), 100);
    EXPECT_EQ(widget->extentSize(), atHundred);
    ASSERT_EQ(zooms.count(), 2);
    EXPECT_EQ(zooms.at(1).at(0).toInt(), 100);
}

TEST_F(PrintableWidgetFixture, WheelZoomsInStepsWithinBounds)
{
    struct Row
    {
        int delta;
        bool ctrl;
        int zoom;
    };
    const Row rows[] = {
        {120, false, 125}, {240, false, 175}, {120, true, 275}, {-1200, true, 25},
        {-120, false, 25}, {1200, true, 1000}, {120, false, 1000}, {-120, false, 975},
    };
    // Off: the wheel is left to the parent and the zoom stays.
    EXPECT_FALSE(sendWheel(*widget, 120, Qt::NoModifier));
    EXPECT_EQ(widget->zoom(), 100);

    widget->enableUserZoom();
    QSignalSpy zooms(widget, &MPrintableWidget::zoomChanged);
    for (const Row& row : rows) {
        EXPECT_TRUE(sendWheel(*widget, row.delta, row.ctrl ? Qt::ControlModifier : Qt::NoModifier));
        EXPECT_EQ(widget->zoom(), row.zoom) << row.delta << " " << row.ctrl;
    }
    // Every notch is announced, also one that the bounds kept from acting.
    EXPECT_EQ(zooms.count(), int(std::size(rows)));
}

TEST_F(PrintableWidgetFixture, DrawingIsCentredAndFollowsADrag)
{
    widget->setNumber(MNumber(88));
    // Large enough for the frame's thin pen to cover whole pixels.
    widget->setZoom(300);
    widget->setDrawBoundingBox(true);
    const QImage framed = widget->grab().toImage();
    const QRect box = boxOf(framed, isBoundingBoxBlue);
    ASSERT_FALSE(box.isEmpty());
    // The extent's box in the middle of the widget.
    EXPECT_NEAR(box.left(), widget->width() - 1 - box.right(), 2);
    EXPECT_NEAR(box.top(), widget->height() - 1 - box.bottom(), 2);
    widget->setDrawBoundingBox(false);
    EXPECT_TRUE(boxOf(widget->grab().toImage(), isBoundingBoxBlue).isEmpty());
    widget->setZoom();

    const QRect before = inkOf(*widget);
    ASSERT_FALSE(before.isEmpty());
    const QPoint start(100, 100);
    // Off: the press goes to the parent and nothing moves.
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, start);
    EXPECT_EQ(parent.presses, 1);
    EXPECT_EQ(inkOf(*widget), before);

    widget->enableUserDrag();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(widget, start + QPoint(48, 24));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, start + QPoint(96, 48));
    EXPECT_EQ(parent.presses, 1);
    // One inch right and half an inch down on a screen of this many dots.
    const int dpi = widget->logicalDpiX();
    EXPECT_EQ(widget->dragOffset(), IntPoint(int(96 * 144000.0 / (100 * dpi)), -int(48 * 144000.0 / (100 * dpi))));
    const QRect after = inkOf(*widget);
    EXPECT_NEAR(after.left() - before.left(), 96 * 96 / dpi, 1);
    EXPECT_NEAR(after.top() - before.top(), 48 * 96 / dpi, 1);
    // The offset stays through a change of printable.
    widget->setNumber(MNumber(7));
    EXPECT_EQ(widget->dragOffset().x, int(96 * 144000.0 / (100 * dpi)));
}

TEST_F(PrintableWidgetFixture, RightClickTogglesTheExtentFrameOnlyWhenAllowed)
{
    QSignalSpy frames(widget, &MPrintableWidget::drawBoundingBoxChanged);
    QTest::mouseClick(widget, Qt::RightButton);
    EXPECT_FALSE(widget->isBoundingBoxShown());
    EXPECT_EQ(parent.presses, 1);
    widget->enableUserBoundingBox();
    QTest::mouseClick(widget, Qt::RightButton);
    QTest::mouseClick(widget, Qt::RightButton);
    QTest::mouseClick(widget, Qt::RightButton);
    EXPECT_TRUE(widget->isBoundingBoxShown());
    EXPECT_EQ(parent.presses, 1);
    ASSERT_EQ(frames.count(), 3);
    EXPECT_TRUE(frames.at(2).at(0).toBool());
    // Setting the state it has announces nothing.
    widget->setDrawBoundingBox();
    QSignalSpy grids(widget, &MPrintableWidget::drawGridChanged);
    widget->setDrawGrid(false);
    widget->setDrawGrid();
    widget->setDrawGrid();
    EXPECT_EQ(frames.count(), 3);
    EXPECT_EQ(grids.count(), 1);
}

TEST_F(PrintableWidgetFixture, AHandedOverElementIsOwnedUntilTheNext)
{
    int deletions = 0;
    auto* first = new CountedElement(&deletions);
    widget->setGeometryElement(first);
    EXPECT_EQ(widget->printable(), first);
    // The same element again is kept, not freed under the widget.
    widget->setGeometryElement(first);
    EXPECT_EQ(deletions, 0);
    widget->setGeometryElement(new CountedElement(&deletions));
    EXPECT_EQ(deletions, 1);
    // A borrowed printable leaves the owned element alone until the end.
    MNumber borrowed(3);
    widget->setObject(&borrowed);
    EXPECT_EQ(widget->printable(), &borrowed);
    EXPECT_EQ(deletions, 1);
    delete widget;
    widget = nullptr;
    EXPECT_EQ(deletions, 2);
}

} // namespace printablewidgettest
