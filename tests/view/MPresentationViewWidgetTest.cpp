// The presentation's question pane: nothing without a question, the
// directions above it, a position that showing the answer does not change,
// ruled lines for working, and repaints only on a change.

#include "model/DocumentTestSupport.h"
#include "view/MPresentationViewWidget.h"

#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace presentationwidgettest {

// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

QRect boxWhere(const QImage& image, bool (*match)(QRgb))
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.pixel(x, y)))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

bool isInk(QRgb p)
{
    return qGray(p) < 100 && qBlue(p) < 140;
}

// The lines' pen is thinner than a pixel at these zooms: antialiased, it
// shows as a pale blue.
bool isLineBlue(QRgb p)
{
    return qBlue(p) > 200 && qBlue(p) - qRed(p) > 25 && qBlue(p) - qGreen(p) > 25;
}

// Rows that hold blue across most of the width: the full-width lines.
int fullWidthLines(const QImage& image)
{
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        int blue = 0;
        for (int x = 0; x < image.width(); ++x)
            blue += isLineBlue(image.pixel(x, y));
        const bool full = blue > image.width() * 9 / 10;
        lines += full && !inLine;
        inLine = full;
    }
    return lines;
}

class PresentationWidgetFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        set = testSetOf(2);
        ASSERT_EQ(set->questionCount(), 2);
        set->questionAt(0)->setNumber(7);
        widget.resize(600, 500);
        widget.setAutoFillBackground(true);
        widget.setPalette(QPalette(Qt::white));
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }

    QImage image() { return widget.grab().toImage(); }
    MExpQuestion* question() const { return set->questionAt(0); }

    std::unique_ptr<AddIntegersTestGenerator> set;
    MPresentationViewWidget widget;
};

TEST_F(PresentationWidgetFixture, NothingWithoutAQuestion)
{
    EXPECT_TRUE(boxWhere(image(), isInk).isEmpty());
    widget.showLines(true);
    EXPECT_TRUE(boxWhere(image(), isLineBlue).isEmpty());
    widget.setQuestion(question());
    EXPECT_FALSE(boxWhere(image(), isInk).isEmpty());
}

TEST_F(PresentationWidgetFixture, DirectionsPushTheQuestionDown)
{
    widget.setQuestion(question());
    const QRect alone = boxWhere(image(), isInk);
    ASSERT_FALSE(alone.isEmpty());
    // Starts at the top: its ink within a few pixels of the edge.
    EXPECT_LT(alone.top(), 12);

    const CString directions("Find the sum.");
    widget.setDirections(directions);
    MMathList list;
    list.setTextWrapped(directions, 9000, nullptr);
    MExtent extent;
    list.measure(extent);
    const int expectedPixels = (extent.height() + MPresentationViewWidget::kDirectionsGap) * widget.logicalDpiX() / 1440;
    const QImage withDirections = image();
    // The question's lowest ink moves down by the directions and the gap.
    EXPECT_NEAR(boxWhere(withDirections, isInk).bottom() - alone.bottom(), expectedPixels, 2);
    // The directions' ink starts at the top.
    EXPECT_LT(boxWhere(withDirections, isInk).top(), alone.top() + 4);
}

TEST_F(PresentationWidgetFixture, ShowingTheAnswerKeepsThePositionAndSetsTheFlag)
{
    widget.setQuestion(question());
    QRect first;
    for (bool answers : {false, true, false}) {
        widget.showAnswers(answers);
        const QImage shot = image();
        EXPECT_EQ(question()->answersRevealed() != 0, answers);
        // The number label's top-left corner stays put.
        const QRect ink = boxWhere(shot, isInk);
        if (first.isNull())
            first = ink;
        EXPECT_EQ(ink.topLeft(), first.topLeft()) << answers;
    }
}

TEST_F(PresentationWidgetFixture, RuledLinesReachTheBottom)
{
    widget.setQuestion(question());
    EXPECT_EQ(fullWidthLines(image()), 0);
    widget.showLines(true);
    const QImage shot = image();
    // From 410 twips under the question's content, every 650 twips to the
    // bottom edge.
    const int dpi = widget.logicalDpiX();
    const QRect ink = boxWhere(shot, isInk);
    const int first = ink.bottom() + 410 * dpi / 1440;
    const int expected = (widget.height() - first) / (650 * dpi / 1440) + 1;
    EXPECT_NEAR(fullWidthLines(shot), expected, 1);
    EXPECT_GE(fullWidthLines(shot), 2);
    // Twice the zoom, about half as many.
    widget.setZoom(200);
    const int zoomed = fullWidthLines(image());
    EXPECT_LE(zoomed, fullWidthLines(shot) * 6 / 10);
    EXPECT_GE(zoomed, fullWidthLines(shot) * 4 / 10);
}

// A question that fits keeps the chosen zoom; in a pane too small for it,
// with directions above it, it shrinks until all of it shows.
TEST_F(PresentationWidgetFixture, TheZoomShrinksOnlyWhenTheQuestionWouldNotFit)
{
    widget.setQuestion(question());
    widget.setZoom(275);
    const QRect roomy = boxWhere(image(), isInk);
    EXPECT_EQ(widget.shownZoom(), 275);

    widget.setDirections(CString("Add."));
    widget.resize(roomy.right() * 2 / 3, roomy.bottom() * 2 / 3);
    const QImage cramped = image();
    EXPECT_LT(widget.shownZoom(), 275);
    EXPECT_GT(widget.shownZoom(), MPresentationViewWidget::kSmallestFitZoom);
    const QRect ink = boxWhere(cramped, isInk);
    EXPECT_LT(ink.bottom(), cramped.height() - 1);
    EXPECT_LT(ink.right(), cramped.width() - 1);

    // Room again: the chosen zoom comes back.
    widget.resize(600, 500);
    widget.setDirections(CString());
    EXPECT_EQ(boxWhere(image(), isInk), roomy);
    EXPECT_EQ(widget.shownZoom(), 275);
}

TEST_F(PresentationWidgetFixture, RepaintsOnlyOnAChange)
{
    PaintCounter counter;
    widget.installEventFilter(&counter);
    struct Row
    {
        const char* name;
        std::function<void()> change;
        bool repaints;
    };
    const Row rows[] = {
        {"the same zoom", [&] { widget.setZoom(100); }, false},
        {"another zoom", [&] { widget.setZoom(120); }, true},
        {"lines on", [&] { widget.showLines(true); }, true},
        {"lines on again", [&] { widget.showLines(true); }, false},
        {"answers off as they are", [&] { widget.showAnswers(false); }, false},
        {"the same number switch", [&] { widget.setPrintNumber(1); }, false},
        {"no number", [&] { widget.setPrintNumber(0); }, true},
        {"directions", [&] { widget.setDirections(CString("Add.")); }, true},
        {"the same directions", [&] { widget.setDirections(CString("Add.")); }, false},
        {"a question, even the same one", [&] { widget.setQuestion(nullptr); }, true},
    };
    for (const Row& row : rows) {
        QCoreApplication::processEvents();
        counter.paints = 0;
        row.change();
        QCoreApplication::processEvents();
        EXPECT_EQ(counter.paints > 0, row.repaints) << row.name;
    }
}

} // namespace presentationwidgettest
