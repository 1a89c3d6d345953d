/*
 * Checks how a question is measured and painted by its widget, and how a preview stacks several
 * such widgets in a column. Questions come from sketch(), and a subclass that counts its layout
 * calls shows when a widget measures again. Painting is judged by rendering into a white image and
 * reading the blank margins around the ink. The tests own the questions and hand the widgets plain
 * pointers, so a slot can be compared by address and emptied with null.
 */
#include "core/ImageHelpers.h"
#include "model/MExpQuestion.h"
#include "model/MPreviewWidget.h"
#include "model/MQuestionWidget.h"
#include "model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QVBoxLayout>

#include <array>
#include <memory>

namespace {

// A question that counts how often it is laid out or drawn.
class CountingQuestion : public MExpQuestion
{
public:
    IntPoint drawQuestion(MDrawContext& context, const IntPoint& position, bool measureOnly, bool showNumber,
                          bool forceGrid) override
    {
        // Counts before looking at measureOnly, so a measuring pass and a painting pass both show
        // up in draws.
        ++draws;
        return MExpQuestion::drawQuestion(context, position, measureOnly, showNumber, forceGrid);
    }
    int draws = 0;
};

// The one choice is 12 whatever the prompt asks; these tests look at sizes, ink and slots, not at
// the sum.
std::unique_ptr<CountingQuestion> sketch(const char* prompt, int number, int revealed = 1)
{
    auto question = std::make_unique<CountingQuestion>();
    question->setPrompt(textList(prompt));
    question->setChoice(0, expressionList("12"), true);
    question->setNumber(number);
    question->setAnswersRevealed(revealed);
    return question;
}

// The widget drawn without its window background on white.
QImage renderOnWhite(QWidget& widget)
{
    // The image takes its size from the hint, so a caller resizes the widget to its hint first;
    // otherwise the margins read from the image would not be those of the widget.
    QImage image(widget.sizeHint(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // Empty flags switch off the window background that render() draws by default, which would
    // cover the white and count as ink.
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

TEST(MQuestionWidgetTest, WithoutQuestionItHasNoSizeAndPaintsNothing)
{
    MQuestionWidget widget;
    EXPECT_EQ(widget.sizeHint(), QSize(0, 0));
    // The hint is empty, so the widget gets a real size by hand; without one there would be no
    // area to paint.
    widget.resize(40, 20);
    QImage image(40, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    int top = 0, bottom = 0, left = 0, right = 0;
    imageContentMargins(image, top, bottom, left, right, qRgb(255, 255, 255));
    // A left margin as wide as the whole image means that no column holds ink.
    EXPECT_EQ(left, 40);
}

// The size hint is the painted area with a strip of 2 pixels per 100 % of
// zoom below it, and the painting fills that area: ink from the left to the
// right edge, starting the strip's height below the top (the answer space
// below the ink is part of the area).
TEST(MQuestionWidgetTest, SizeHintAndPaintingFollowThePaintedBounds)
{
    struct Case
    {
        int zoom;
        int strip;
    };
    // The strip is rounded to whole pixels: 75 % of 2 is 1.5 and gives 2, while 150 % gives
    // exactly 3.
    for (const Case& c : {Case{100, 2}, Case{150, 3}, Case{75, 2}, Case{200, 4}}) {
        SCOPED_TRACE(c.zoom);
        auto question = sketch("What is [5 + 7]?", 3);
        const QRect bounds = question->paintedBounds(c.zoom, false);
        ASSERT_FALSE(bounds.isEmpty());
        MQuestionWidget widget;
        widget.setZoom(c.zoom);
        widget.setQuestion(question.get());
        EXPECT_EQ(widget.sizeHint(), QSize(bounds.width(), bounds.height() + c.strip));

        widget.resize(widget.sizeHint());
        const QImage image = renderOnWhite(widget);
        int top = 0, bottom = 0, left = 0, right = 0;
        imageContentMargins(image, top, bottom, left, right, qRgb(255, 255, 255));
        EXPECT_EQ(left, 0);
        EXPECT_EQ(right, 0);
        EXPECT_EQ(top, c.strip);
        EXPECT_GT(image.height() - top - bottom, 0);
    }
}

TEST(MQuestionWidgetTest, TheSameQuestionOrZoomAgainIsNotMeasuredAgain)
{
    auto question = sketch("What is [1 + 2]?", 1);
    MQuestionWidget widget;
    widget.setQuestion(question.get());
    const int afterFirst = question->draws;
    // If the first question were not measured at all, the equality below would hold without
    // proving anything.
    ASSERT_GT(afterFirst, 0);
    widget.setQuestion(question.get());
    widget.setZoom(MQuestionWidget::kDefaultZoom);
    EXPECT_EQ(question->draws, afterFirst);
    widget.setZoom(150);
    EXPECT_GT(question->draws, afterFirst);
    // Kept before the question is taken away, so the last check shows that the empty size comes
    // from the removal.
    const QSize zoomed = widget.sizeHint();
    widget.setQuestion(nullptr);
    EXPECT_EQ(widget.sizeHint(), QSize(0, 0));
    EXPECT_NE(zoomed, QSize(0, 0));
}

class MPreviewWidgetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 4; ++i) {
            widgets[size_t(i)] = new MQuestionWidget;
            preview.addWidget(widgets[size_t(i)]);
            // Odd slots get the longer prompt, so the widest sample is not the first. The
            // questions are only prepared here; each test puts those it needs into the preview.
            questions[size_t(i)] = sketch(i % 2 ? "What is [10 + 11]?" : "What is [3 + 4]?", i + 1);
        }
    }

    MPreviewWidget preview;
    std::array<MQuestionWidget*, 4> widgets{};
    std::array<std::unique_ptr<CountingQuestion>, 4> questions;
};

TEST_F(MPreviewWidgetTest, AddingAWidgetTwiceChangesNothing)
{
    // The item count is read rather than assumed to be 4, so the check does not depend on what
    // else the column holds.
    const int items = preview.columnLayout()->count();
    preview.addWidget(widgets[1]);
    EXPECT_EQ(preview.questionWidgets().size(), 4);
    EXPECT_EQ(preview.columnLayout()->count(), items);
    EXPECT_EQ(preview.questionWidgets().at(1), widgets[1]);
}

TEST_F(MPreviewWidgetTest, QuestionsGoToTheirSlotAndOutOfRangeIndicesAreIgnored)
{
    // 4 is the first index past the last slot and -1 the first below it.
    for (int index : {4, -1, 100})
        preview.setQuestion(index, questions[0].get());
    for (MQuestionWidget* widget : widgets)
        EXPECT_EQ(widget->question(), nullptr);
    preview.setQuestion(2, questions[2].get());
    EXPECT_EQ(widgets[2]->question(), questions[2].get());
    preview.setQuestion(2, nullptr);
    EXPECT_EQ(widgets[2]->question(), nullptr);
}

TEST_F(MPreviewWidgetTest, SizeForCountAddsTheBottomMarginOnlyForAllWidgets)
{
    for (int i = 0; i < 4; ++i)
        preview.setQuestion(i, questions[size_t(i)].get());
    const QMargins margins(MPreviewWidget::kMarginLeft, MPreviewWidget::kMarginTop, MPreviewWidget::kMarginRight,
                           MPreviewWidget::kMarginBottom);
    // Builds the expected size step by step: for n = 3 the height is the top margin, three hints
    // and two spacings; n = 4 adds one more hint and spacing and then the bottom margin. The width
    // is the largest hint so far plus both side margins.
    int width = 0;
    int height = margins.top();
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const QSize hint = widgets[size_t(n - 1)]->sizeHint();
        width = std::max(width, hint.width());
        height += hint.height() + (n > 1 ? MPreviewWidget::kSpacing : 0);
        const int bottom = n == 4 ? margins.bottom() : 0;
        EXPECT_EQ(preview.sizeForCount(n), QSize(width + margins.left() + margins.right(), height + bottom));
    }
    // The widest sample decides the width whatever its place.
    EXPECT_GT(widgets[1]->sizeHint().width(), widgets[0]->sizeHint().width());
    EXPECT_EQ(preview.sizeForCount(2).width(), widgets[1]->sizeHint().width() + margins.left() + margins.right());
}

} // namespace
