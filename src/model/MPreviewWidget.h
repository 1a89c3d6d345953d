#pragma once

#include "view/MLightBackgroundFrame.h"

#include <QList>
#include <QSize>

class MExpQuestion;
class MQuestionWidget;
class QVBoxLayout;

// The column of sample questions of an options panel, on a background that
// stays light in the dark colour scheme, like the printed page.
class MPreviewWidget : public MLightBackgroundFrame
{
    Q_OBJECT

public:
    static constexpr int kSpacing = 8;
    static constexpr int kMarginLeft = 10;
    static constexpr int kMarginTop = 8;
    static constexpr int kMarginRight = 10;
    static constexpr int kMarginBottom = 10;

    explicit MPreviewWidget(QWidget* parent = nullptr);

    QVBoxLayout* columnLayout() const { return m_layout; }
    const QList<MQuestionWidget*>& questionWidgets() const { return m_questionWidgets; }

    // What the column needs to show its first n widgets: the bottom margin
    // counts only when those are all of them.
    QSize sizeForCount(int n) const;

public Q_SLOTS:
    // A widget already in the column is not added again.
    void addWidget(QWidget* widget);
    // Shows the question in the slot (null empties it); an index outside
    // the column is ignored.
    void setQuestion(int index, MExpQuestion* question);

private:
    QVBoxLayout* m_layout = nullptr;
    QList<MQuestionWidget*> m_questionWidgets;
};
