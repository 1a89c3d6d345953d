/*
 * Checks the window that shows one question in four forms: free response and multiple choice, each
 * with the answer hidden and revealed. One three-choice question feeds the tests: renderForms
 * turns it into images, featuresInUse into lines of text, and the window lays both out in a grid.
 * Small helpers read that grid back by row and column and return a recognisable fallback where a
 * cell holds no label or line. The tests that render set a page format for their own scope before
 * they draw.
 */
#include "model/MQuestionRenderings.h"

#include "geometry/MShape.h"
#include "geometry/MSimpleLineSegment.h"
#include "math/values/MPoint.h"
#include "model/MExpQuestion.h"
#include "model/ModelTestSupport.h"
#include "model/QuestionDrawingSupport.h"

#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

#include <optional>

namespace {

using Dlg = MQuestionRenderingsDlg;

// A numbered question of three choices, the answer first.
std::unique_ptr<MExpQuestion> threeChoiceQuestion()
{
    auto q = std::make_unique<MExpQuestion>();
    q->setPrompt(textList("Simplify the sum."));
    const char* choices[] = {"7", "12", "-1"};
    for (int i = 0; i < 3; ++i)
        q->setChoice(i, expressionList(choices[i]), i == 0);
    // Three slots are filled, so both counts are brought down to 3.
    q->setNumChoicesAvailable(3);
    q->setNumChoicesShown(3);
    q->setNumber(4);
    // The question starts as free response, so a test can tell whether drawing the multiple-choice
    // forms left its format alone.
    q->setAnswerFormat(MQuestion::kFreeResponse);
    return q;
}

// Pixels of the answer colour: the red answer and the star.
int answerPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The comparison adds 0 or 1. A pixel counts when it is more than half opaque and
            // clearly red: (255, 0, 0) does, black fails on red, white fails on green, and a pale
            // edge pixel such as (255, 128, 128) fails on green too.
            count += c.alpha() > 128 && c.red() > 200 && c.green() < 90 && c.blue() < 90;
        }
    }
    return count;
}

// Gives null for an empty position. An item that spans several cells is found at each position it
// covers.
QLayoutItem* cell(const QGridLayout& grid, int row, int column)
{
    return grid.itemAtPosition(row, column);
}

QString cellText(const QGridLayout& grid, int row, int column)
{
    QLayoutItem* item = cell(grid, row, column);
    const auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    // The fallback differs from an empty string, so a cell without a label is not taken for a
    // label without text.
    return label ? label->text() : QStringLiteral("(none)");
}

// The line's shape, and its span as (rows, columns).
struct LineCell
{
    QFrame::Shape shape = QFrame::NoFrame;
    int rows = 0;
    int columns = 0;
};

LineCell lineAt(const QGridLayout& grid, int row, int column)
{
    QLayoutItem* item = cell(grid, row, column);
    const auto* frame = item ? qobject_cast<QFrame*>(item->widget()) : nullptr;
    // QLabel derives from QFrame, so a label would pass the first cast as well. It is sorted out
    // here, and the default LineCell with NoFrame stands for no line.
    if (!frame || qobject_cast<const QLabel*>(frame))
        return {};
    const int index = grid.indexOf(frame);
    int r = 0, c = 0, rows = 0, columns = 0;
    grid.getItemPosition(index, &r, &c, &rows, &columns);
    return {frame->frameShape(), rows, columns};
}

} // namespace

TEST(MQuestionRenderingsTest, FourFormsDifferAsTheFormatAndTheAnswerSayAndLeaveTheQuestionAlone)
{
    questiontest::PageFormatScope page(2, 14832);
    auto q = threeChoiceQuestion();
    const Dlg::Renderings forms = Dlg::renderForms(*q);
    // A null image has no pixels, so the checks for a count of 0 below would pass on it without
    // meaning anything.
    for (const QImage& image : forms)
        ASSERT_FALSE(image.isNull());
    // Only the revealed forms show the answer colour: the red answer and
    // the star before the correct choice.
    EXPECT_EQ(answerPixels(forms[Dlg::FreeHidden]), 0);
    EXPECT_GT(answerPixels(forms[Dlg::FreeRevealed]), 0);
    EXPECT_EQ(answerPixels(forms[Dlg::ChoiceHidden]), 0);
    EXPECT_GT(answerPixels(forms[Dlg::ChoiceRevealed]), 0);
    // The choices take room below the prompt.
    EXPECT_GT(forms[Dlg::ChoiceHidden].height(), forms[Dlg::FreeHidden].height());
    // Trimmed to the ink and padded by 10 pixels: the corners are clear.
    EXPECT_EQ(qAlpha(forms[Dlg::FreeHidden].pixel(0, 0)), 0);

    // All four forms were drawn from q, yet its own format and revealed flag have to be as before.
    EXPECT_EQ(q->answerFormat(), MQuestion::kFreeResponse);
    EXPECT_EQ(q->answersRevealed(), 0);
}

TEST(MQuestionRenderingsTest, FeaturesInUseAreListedInTheirOrderOrSaidToBeNone)
{
    MShape figure("figure");
    figure.addElement(new MSimpleLineSegment(MPoint(0, 0), MPoint(1440, 0), "base"));
    struct Case
    {
        const char* title;
        // A plain function pointer, which lambdas convert to only if they capture nothing; the
        // shape is therefore handed in as an argument.
        void (*set)(MExpQuestion&, const MShape&);
        QStringList lines;
    };
    // With nothing set the list is not empty but holds one line saying so, which the window can
    // show like any feature.
    const Case cases[] = {
        {"plain", [](MExpQuestion&, const MShape&) {}, {"No special options used"}},
        {"special answer only",
         [](MExpQuestion& q, const MShape&) { q.setSpecialAnswer(textList("x = 2")); },
         {"Special free response answer"}},
        {"every feature",
         [](MExpQuestion& q, const MShape& shape) {
             q.setWorkShape(shape);
             q.setAnswerShape(shape);
             q.setAlwaysShowWorkShape(1);
             q.setShowAnswerWithWorkShape(1);
             q.setMultipleChoiceShape(std::make_unique<MShape>(shape));
             q.setSpecialAnswer(textList("x = 2"));
         },
         {"Work shape", "Answer shape", "Always show work shape", "Still show answer with work shape",
          "Multiple choice shape", "Special free response answer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        auto q = threeChoiceQuestion();
        c.set(*q, figure);
        EXPECT_EQ(Dlg::featuresInUse(*q), c.lines);
    }
}

TEST(MQuestionRenderingsTest, GridHoldsHeadingsImagesAndLinesAndTheFeaturesBelowThem)
{
    questiontest::PageFormatScope page(2, 14832);
    auto q = threeChoiceQuestion();
    const Dlg::Renderings forms = Dlg::renderForms(*q);
    struct Case
    {
        const char* title;
        // No value leaves out the whole part below the images, including its dividing line; a list
        // adds that part.
        std::optional<QStringList> features;
    };
    const Case cases[] = {
        {"without features", std::nullopt},
        {"one feature line", QStringList{"No special options used"}},
        {"two feature lines", QStringList{"Work shape", "Answer shape"}},
    };
    int picture = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Dlg window(forms, c.features);
        // Kept for a look by eye when a folder is named.
        const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
        if (!folder.isEmpty() && QDir().mkpath(folder))
            window.grab().save(QStringLiteral("%1/question-renderings-%2.png").arg(folder).arg(picture++));
        EXPECT_TRUE(window.isModal());
        EXPECT_FALSE(window.windowFlags() & Qt::WindowContextHelpButtonHint);
        // Headings stand in row 0 and column 0, images in rows 2 and 4 of columns 2 and 4, and the
        // odd rows and columns between them hold the dividing lines.
        auto* grid = qobject_cast<QGridLayout*>(window.layout());
        ASSERT_NE(grid, nullptr);

        EXPECT_EQ(cellText(*grid, 0, 2), QStringLiteral("Ans Hidden"));
        EXPECT_EQ(cellText(*grid, 0, 4), QStringLiteral("Ans Revealed"));
        EXPECT_EQ(cellText(*grid, 2, 0), QStringLiteral("Free Response"));
        EXPECT_EQ(cellText(*grid, 4, 0), QStringLiteral("Multiple Choice"));
        EXPECT_EQ(cell(*grid, 0, 2)->alignment(), Qt::AlignHCenter);
        EXPECT_EQ(cell(*grid, 0, 4)->alignment(), Qt::AlignHCenter);

        // Each image in its format's row and its answer column.
        const struct
        {
            int row, column;
            Dlg::Form form;
        } images[] = {{2, 2, Dlg::FreeHidden},
                      {2, 4, Dlg::FreeRevealed},
                      {4, 2, Dlg::ChoiceHidden},
                      {4, 4, Dlg::ChoiceRevealed}};
        for (const auto& image : images) {
            QLayoutItem* item = cell(*grid, image.row, image.column);
            ASSERT_NE(item, nullptr);
            const auto* label = qobject_cast<QLabel*>(item->widget());
            ASSERT_NE(label, nullptr);
            // Both sides are brought to one format first: images in different formats can compare
            // unequal, and the way through a QPixmap may change the format.
            EXPECT_EQ(label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                      forms[image.form].convertToFormat(QImage::Format_ARGB32_Premultiplied))
                << image.row << " " << image.column;
            EXPECT_EQ(item->alignment(), Qt::AlignLeft | Qt::AlignTop);
        }

        // The vertical lines cover rows 0 to 4, which makes 5. With features they also cover row
        // 5, the line above the feature texts, and end there.
        const int lineRows = c.features ? 6 : 5;
        // Horizontal lines are looked up in column 0 and vertical ones in row 0, where they do not
        // cross. In a cell such as (1, 1) both kinds lie on top of each other.
        for (int row : {1, 3}) {
            const LineCell line = lineAt(*grid, row, 0);
            EXPECT_EQ(line.shape, QFrame::HLine) << row;
            EXPECT_EQ(line.columns, 5) << row;
        }
        for (int column : {1, 3}) {
            const LineCell line = lineAt(*grid, 0, column);
            EXPECT_EQ(line.shape, QFrame::VLine) << column;
            EXPECT_EQ(line.rows, lineRows) << column;
        }
        if (!c.features) {
            EXPECT_EQ(grid->rowCount(), 5);
            continue;
        }
        EXPECT_EQ(lineAt(*grid, 5, 0).shape, QFrame::HLine);
        // Rows 0 to 5 are fixed and each feature adds one: two features give 8 rows, with their
        // texts in rows 6 and 7.
        EXPECT_EQ(grid->rowCount(), 6 + int(c.features->size()));
        for (int i = 0; i < int(c.features->size()); ++i)
            EXPECT_EQ(cellText(*grid, 6 + i, 0), c.features->at(i));
    }
}
