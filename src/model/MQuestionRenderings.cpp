/*
 * Renders a question in four forms, free response and multiple choice, each with the answer hidden
 * and revealed, and shows them in a grid in a modal window. Each form is drawn from a temporary
 * copy, so the question keeps its own format and layout. Both showRenderings() methods make the
 * images first, then build the window from them and run it; the one for MExpQuestion also passes a
 * list of the special options in use, which adds rows under the grid.
 */
#include "model/MQuestionRenderings.h"

#include "core/IntGeometry.h"
#include "model/MExpQuestion.h"
#include "model/MQuestion.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

#include <memory>

namespace {

// How the renderings are made: at full size, with room around the drawing
// so that nothing is cut off, then trimmed to the ink and padded evenly.
constexpr double kRenderingZoomPercent = 100.0;
constexpr int kRenderingMargin = 20;
constexpr int kRenderingMinMargin = 18;
constexpr int kRenderingPad = 10;

// The grid's columns: the format names, a line, the hidden forms, a line,
// the revealed forms.
constexpr int kRenderingGridColumns = 5;
// The vertical lines reach over the renderings, and over the line under
// them when the features follow.
constexpr int kLinesRowSpan = 5;
// Counted from row 0, a span of 5 ends at row 4 and a span of 6 takes in row 5.
constexpr int kLinesRowSpanWithFeatures = 6;
constexpr int kFirstLineColumn = 1;
constexpr int kSecondLineColumn = 3;
constexpr int kFirstLineRow = 1;
constexpr int kSecondLineRow = 3;

QImage renderForm(const MQuestion& question, int format, int revealed)
{
    // If the copy cannot be made, the null image returned leaves that cell of the grid blank.
    std::unique_ptr<MQuestion> form(cloneAs<MQuestion>(&question));
    if (!form)
        return QImage();
    // The unchecked setter is used, so a question that lacks choices still gets its multiple
    // choice forms.
    form->setAnswerFormat(format);
    form->setAnswersRevealed(revealed);
    // The setters drop the layout only when a value changes. For the form that matches the
    // question's present state, the copy could otherwise keep the size it was copied with.
    form->resetLayout();
    IntRect margins(kRenderingMargin, kRenderingMargin, kRenderingMargin, kRenderingMargin);
    QImage image;
    form->renderToImage(image, kRenderingZoomPercent, margins, kRenderingMinMargin, kRenderingPad);
    return image;
}

// The parent owns the line and deletes it, so callers need not keep the pointer.
QFrame* gridLine(QFrame::Shape shape, QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLabel* imageLabel(const QImage& image, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // The label holds its own pixmap, so the renderings need not outlive the dialog's constructor.
    label->setPixmap(QPixmap::fromImage(image));
    return label;
}

} // namespace

MQuestionRenderingsDlg::MQuestionRenderingsDlg(const Renderings& renderings, const std::optional<QStringList>& features,
                                               QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setModal(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Ans Hidden"), this), kHeadingRow, kHiddenColumn, Qt::AlignHCenter);
    grid->addWidget(new QLabel(tr("Ans Revealed"), this), kHeadingRow, kRevealedColumn, Qt::AlignHCenter);
    grid->addWidget(new QLabel(tr("Free Response"), this), kFreeResponseRow, kNameColumn);
    grid->addWidget(new QLabel(tr("Multiple Choice"), this), kMultipleChoiceRow, kNameColumn);

    const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
    grid->addWidget(imageLabel(renderings[FreeHidden], this), kFreeResponseRow, kHiddenColumn, topLeft);
    grid->addWidget(imageLabel(renderings[FreeRevealed], this), kFreeResponseRow, kRevealedColumn, topLeft);
    grid->addWidget(imageLabel(renderings[ChoiceHidden], this), kMultipleChoiceRow, kHiddenColumn, topLeft);
    grid->addWidget(imageLabel(renderings[ChoiceRevealed], this), kMultipleChoiceRow, kRevealedColumn, topLeft);

    grid->addWidget(gridLine(QFrame::HLine, this), kFirstLineRow, 0, 1, kRenderingGridColumns);
    grid->addWidget(gridLine(QFrame::HLine, this), kSecondLineRow, 0, 1, kRenderingGridColumns);
    // What counts is whether a list was passed, not whether it has entries: an empty list would
    // still get the longer lines and the separator.
    const int lineRows = features ? kLinesRowSpanWithFeatures : kLinesRowSpan;
    grid->addWidget(gridLine(QFrame::VLine, this), 0, kFirstLineColumn, lineRows, 1);
    grid->addWidget(gridLine(QFrame::VLine, this), 0, kSecondLineColumn, lineRows, 1);

    if (!features)
        return;
    grid->addWidget(gridLine(QFrame::HLine, this), kFeaturesLineRow, 0, 1, kRenderingGridColumns);
    // Each feature takes the next row and spans all five columns, so that a long text does not
    // have to fit the name column.
    int row = kFirstFeatureRow;
    for (const QString& line : *features)
        grid->addWidget(new QLabel(line, this), row++, kNameColumn, 1, kRenderingGridColumns);
}

MQuestionRenderingsDlg::~MQuestionRenderingsDlg() = default;

MQuestionRenderingsDlg::Renderings MQuestionRenderingsDlg::renderForms(const MQuestion& question)
{
    // The constructor reads the images by these same indices, so a form stored under another index
    // would appear under the wrong heading.
    Renderings renderings;
    renderings[FreeHidden] = renderForm(question, MQuestion::kFreeResponse, 0);
    renderings[FreeRevealed] = renderForm(question, MQuestion::kFreeResponse, 1);
    renderings[ChoiceHidden] = renderForm(question, MQuestion::kMultipleChoice, 0);
    renderings[ChoiceRevealed] = renderForm(question, MQuestion::kMultipleChoice, 1);
    return renderings;
}

// The order of the tests is the order on screen. The shapes count as used when they are present,
// the two flags when they are not 0, the special answer when it has text.
QStringList MQuestionRenderingsDlg::featuresInUse(const MExpQuestion& question)
{
    QStringList lines;
    if (question.workShape())
        lines << tr("Work shape");
    if (question.answerShape())
        lines << tr("Answer shape");
    if (question.alwaysShowWorkShape() != 0)
        lines << tr("Always show work shape");
    if (question.showAnswerWithWorkShape() != 0)
        lines << tr("Still show answer with work shape");
    if (question.multipleChoiceShape())
        lines << tr("Multiple choice shape");
    if (!question.specialAnswer().isEmpty())
        lines << tr("Special free response answer");
    // The list is never returned empty, so the section under the grid has at least one line.
    if (lines.isEmpty())
        lines << tr("No special options used");
    return lines;
}

// --- The question's operations ---------------------------------------------------------------

void MQuestion::showRenderings()
{
    // The window can live on the stack because exec() returns only once it is closed. Passing no
    // list leaves out the feature rows.
    MQuestionRenderingsDlg window(MQuestionRenderingsDlg::renderForms(*this), std::nullopt);
    window.exec();
}

void MExpQuestion::showRenderings()
{
    MQuestionRenderingsDlg window(MQuestionRenderingsDlg::renderForms(*this), MQuestionRenderingsDlg::featuresInUse(*this));
    window.exec();
}
