/*
 * Recomputes a fixed height whenever the document's laid-out size or a line limit changes, and
 * reports it through both size hints so that the layout follows.
 */
#include "shell/MResizingPlainTextEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QTextDocument>

MResizingPlainTextEdit::MResizingPlainTextEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_lineSpacing = QFontMetrics(font()).lineSpacing();
    // What the frame takes of the height once the viewport sits inside it;
    // before the first layout the two heights are still equal.
    m_frameExtra = 2 * frameWidth();
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &MResizingPlainTextEdit::docSizeChanged);
    // The signal has not fired yet, so the first height is computed by hand.
    docSizeChanged();
}

void MResizingPlainTextEdit::setMinimumLines(int lines)
{
    if (lines == m_minimumLines)
        return;
    m_minimumLines = lines;
    docSizeChanged();
}

void MResizingPlainTextEdit::setMaximumLines(int lines)
{
    if (lines == m_maximumLines)
        return;
    m_maximumLines = lines;
    docSizeChanged();
}

QSize MResizingPlainTextEdit::sizeHint() const
{
    QSize hint = QAbstractScrollArea::sizeHint();
    hint.setHeight(m_hintHeight);
    return hint;
}

QSize MResizingPlainTextEdit::minimumSizeHint() const
{
    QSize hint = QAbstractScrollArea::minimumSizeHint();
    hint.setHeight(m_hintHeight);
    return hint;
}

void MResizingPlainTextEdit::docSizeChanged()
{
    // A plain-text document's height counts its laid-out lines.
    const int lines = document()->size().toSize().height();
    // The minimum is applied last and wins if it exceeds the maximum.
    m_shownLines = std::max(m_minimumLines, std::min(m_maximumLines, lines));
    // With a line spacing of 16, two lines, a margin of 4 and a frame extra of 2 this is 32 + 8 +
    // 2 + 1 = 43.
    const int height =
        int(double(m_lineSpacing) * m_shownLines + 2 * document()->documentMargin() + m_frameExtra + 1.0);
    // Stops a layout pass that changes nothing from asking for another.
    if (height == m_hintHeight)
        return;
    m_hintHeight = height;
    updateGeometry();
}
