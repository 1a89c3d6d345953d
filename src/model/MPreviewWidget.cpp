/*
 * Keeps a vertical column of question widgets in the order they were added. The list supplies the
 * indexes for setQuestion and the size hints for sizeForCount, while the layout places the same
 * widgets.
 */
#include "model/MPreviewWidget.h"

#include "model/MQuestionWidget.h"

#include <QVBoxLayout>

#include <algorithm>

MPreviewWidget::MPreviewWidget(QWidget* parent)
    : MLightBackgroundFrame(parent, kAlwaysLight)
{
    setFrameShape(QFrame::StyledPanel);
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(kSpacing);
    m_layout->setContentsMargins(kMarginLeft, kMarginTop, kMarginRight, kMarginBottom);
}

void MPreviewWidget::addWidget(QWidget* widget)
{
    auto* questionWidget = qobject_cast<MQuestionWidget*>(widget);
    if (!questionWidget || m_questionWidgets.contains(questionWidget))
        return;
    m_questionWidgets.append(questionWidget);
    m_layout->addWidget(questionWidget);
}

void MPreviewWidget::setQuestion(int index, MExpQuestion* question)
{
    if (index < 0 || index >= m_questionWidgets.size())
        return;
    m_questionWidgets[index]->setQuestion(question);
}

// Adds up size hints, so no widget needs to be shown or laid out first. With two of three widgets
// hinting 100x40 and 120x50, the height is 8 + 40 + 50 + 8 = 106 and the width 120 + 20 = 140;
// were they the whole column, the bottom margin would make it 116.
QSize MPreviewWidget::sizeForCount(int n) const
{
    n = std::clamp(n, 0, int(m_questionWidgets.size()));
    const QMargins margins = m_layout->contentsMargins();
    const int spacing = m_layout->spacing();
    int width = 0;
    int height = margins.top();
    for (int i = 0; i < n; ++i) {
        const QSize hint = m_questionWidgets[i]->sizeHint();
        width = std::max(width, hint.width());
        height += hint.height();
    }
    height += spacing * std::max(0, n - 1);
    if (n == m_questionWidgets.size())
        height += margins.bottom();
    return QSize(width + margins.left() + margins.right(), height);
}
