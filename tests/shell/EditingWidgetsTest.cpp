/*
 * Checks four small editing widgets: a text field that grows with its lines, a highlighter for
 * bracketed math, a colour picker and a clickable label. The highlighter's result is read from the
 * layouts of the text blocks, and the picker is subclassed so that no real colour dialog opens.
 * Mouse and key input is sent with QTest, and signals are counted with QSignalSpy.
 */
#include "shell/MClickableLabel.h"
#include "shell/MColorPickerWidget.h"
#include "shell/MMathTextSyntaxHighlighter.h"
#include "shell/MResizingPlainTextEdit.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Runs = std::vector<std::pair<int, int>>; // start, length

// The runs of each block that the highlighter made bold in its colour.
std::vector<Runs> highlightedRuns(const QString& text, QColor* colour = nullptr)
{
    QTextDocument document;
    MMathTextSyntaxHighlighter highlighter(&document);
    document.setPlainText(text);
    // A new highlighter runs first from the event loop; run it now.
    highlighter.rehighlight();
    std::vector<Runs> blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        Runs runs;
        // A syntax highlighter puts its formats in the block's layout and leaves the document's
        // own character formats alone, so they are looked for here.
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            if (range.format.fontWeight() == QFont::Bold) {
                runs.emplace_back(range.start, range.length);
                // With several runs the last one's colour stays; with none the caller's colour is
                // left untouched.
                if (colour)
                    *colour = range.format.foreground().color();
            }
        }
        blocks.push_back(runs);
    }
    return blocks;
}

// Answers the colour dialog instead of a user.
class AnsweredColorPicker : public MColorPickerWidget
{
public:
    bool accept = true;
    QColor answer = Qt::red;
    int asked = 0;

protected:
    // The answer is written even when accept is false, so a picker that took it after a cancelled
    // dialog would be caught.
    bool askColor(const QColor&, QColor& picked) override
    {
        ++asked;
        picked = answer;
        return accept;
    }
};

} // namespace

TEST(MResizingPlainTextEditTest, HeightFollowsTheLinesBetweenItsBounds)
{
    struct Row
    {
        int minimum;
        int maximum;
        int lines;
        int shown;
    };
    // The shown count is the line count held between the bounds: with 1 to 4, 9 lines show as 4;
    // with 5 to 8, 1 line shows as 5.
    const Row rows[] = {
        {1, 4, 1, 1}, {1, 4, 2, 2}, {1, 4, 4, 4}, {1, 4, 5, 4}, {1, 4, 9, 4},
        {5, 8, 1, 5}, {5, 8, 6, 6}, {5, 8, 12, 8},
    };
    for (const Row& row : rows) {
        MResizingPlainTextEdit edit;
        edit.setMinimumLines(row.minimum);
        edit.setMaximumLines(row.maximum);
        QStringList lines;
        for (int i = 0; i < row.lines; ++i)
            lines << QStringLiteral("line %1").arg(i);
        edit.setPlainText(lines.join(QLatin1Char('\n')));
        EXPECT_EQ(edit.shownLines(), row.shown) << row.minimum << ".." << row.maximum << " with " << row.lines;
    }

    MResizingPlainTextEdit edit;
    const int oneLine = edit.sizeHint().height();
    edit.setPlainText(QStringLiteral("a\nb"));
    const int twoLines = edit.sizeHint().height();
    EXPECT_EQ(twoLines - oneLine, QFontMetrics(edit.font()).lineSpacing());
    edit.setPlainText(QStringLiteral("a\nb\nc\nd\ne\nf"));
    // Six lines add only three line heights to the first, so a field with no bounds set stops at
    // four.
    EXPECT_EQ(edit.sizeHint().height() - oneLine, 3 * QFontMetrics(edit.font()).lineSpacing());
    edit.setPlainText(QStringLiteral("a"));
    EXPECT_EQ(edit.sizeHint().height(), oneLine) << "deleting lines shrinks the field again";

    // In a layout the field is as tall as its lines, and its one line fits
    // inside the frame.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new MResizingPlainTextEdit(&window);
    layout->addWidget(field);
    // The stretch takes the spare height, so the field keeps the height it asks for.
    layout->addStretch();
    window.resize(300, 300);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(field->height(), oneLine);
    EXPECT_GE(field->viewport()->height(), QFontMetrics(field->font()).lineSpacing());
    EXPECT_EQ(field->height() - field->viewport()->height(), 2 * field->frameWidth());
}

TEST(MMathTextSyntaxHighlighterTest, OutermostBracketsAreOneBoldRun)
{
    struct Row
    {
        QString text;
        std::vector<Runs> runs;
    };
    // A nested pair is part of the outer run: in the fourth row it starts at 2 and takes in 9
    // characters, up to the last bracket. A backslash before an opening bracket makes it literal,
    // but one inside a run does not stop the next bracket from closing it. An unclosed run goes on
    // through the following blocks, even past an empty one, to the end of the text.
    const Row rows[] = {
        {"Solve [x^2=4] and [y].", {{{6, 7}, {18, 3}}}},
        {"plain text", {{}}},
        {"\\[x] is literal", {{}}},
        {"a [b [c] d] e", {{{2, 9}}}},
        {"] nothing open [x]", {{{15, 3}}}},
        {"[x\\]y]", {{{0, 4}}}},
        {"Find [x +\ny\nz] now", {{{5, 4}}, {{0, 1}}, {{0, 2}}}},
        {"open [x\n\nnext", {{{5, 2}}, {}, {{0, 4}}}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(highlightedRuns(row.text), row.runs) << row.text.toStdString();

    QColor colour;
    highlightedRuns(QStringLiteral("[x]"), &colour);
    EXPECT_EQ(colour, QColor(0, 105, 180)) << "the light scheme's colour";

    // Built under a dark scheme it takes the dark colour.
    const QPalette saved = QGuiApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    QGuiApplication::setPalette(dark);
    highlightedRuns(QStringLiteral("[x]"), &colour);
    // Put back before the check, so the dark palette does not reach the tests that follow.
    QGuiApplication::setPalette(saved);
    EXPECT_EQ(colour, QColor(0, 172, 236)) << "the dark scheme's colour";
}

TEST(MColorPickerWidgetTest, OnlyTheCircleAndTheKeysOpenTheDialog)
{
    struct Row
    {
        const char* what;
        std::function<void(QWidget*)> act;
        int asked;
    };
    // On the 20 by 20 widget the point 10,10 is the centre, and 3,3 lies inside the square but
    // outside the circle. A release alone is enough to open the dialog; no press is sent.
    const Row rows[] = {
        {"left release in the centre", [](QWidget* w) { QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(10, 10)); }, 1},
        {"left release in the corner", [](QWidget* w) { QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(3, 3)); }, 0},
        {"right release in the centre", [](QWidget* w) { QTest::mouseRelease(w, Qt::RightButton, {}, QPoint(10, 10)); }, 0},
        {"Space", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Space); }, 1},
        {"Return", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }, 1},
        {"Enter", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Enter); }, 1},
        {"A", [](QWidget* w) { QTest::keyClick(w, Qt::Key_A); }, 0},
    };
    for (const Row& row : rows) {
        AnsweredColorPicker picker;
        row.act(&picker);
        EXPECT_EQ(picker.asked, row.asked) << row.what;
    }
    AnsweredColorPicker picker;
    EXPECT_EQ(picker.size(), QSize(20, 20));
    EXPECT_FALSE(picker.isOnSwatch(QPoint(3, 3)));
    EXPECT_TRUE(picker.isOnSwatch(QPoint(10, 3)));
    EXPECT_EQ(picker.color(), QColor(Qt::white));
}

TEST(MColorPickerWidgetTest, OnlyAPickedColourIsReported)
{
    AnsweredColorPicker picker;
    QSignalSpy changed(&picker, &MColorPickerWidget::changedByUser);
    picker.setColor(Qt::green);
    EXPECT_EQ(changed.count(), 0) << "setColor emits nothing";

    // The dialog is cancelled with red as its answer, so the colour must still be green.
    picker.accept = false;
    picker.click();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(picker.color(), QColor(Qt::green));

    picker.accept = true;
    picker.answer = Qt::green;
    picker.click();
    ASSERT_EQ(changed.count(), 1) << "the same colour picked again is still reported";
    picker.answer = Qt::blue;
    picker.click();
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).value<QColor>(), QColor(Qt::blue));
    EXPECT_EQ(picker.color(), QColor(Qt::blue));
}

TEST(MClickableLabelTest, EveryButtonPressIsReported)
{
    MClickableLabel label;
    QSignalSpy clicked(&label, &MClickableLabel::clicked);
    int expected = 0;
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        // Only a press is sent, so the label has to report without waiting for the release, and
        // for each of the three buttons.
        QTest::mousePress(&label, button);
        EXPECT_EQ(clicked.count(), ++expected) << button;
    }
}
