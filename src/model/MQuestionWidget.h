#pragma once

#include <QRect>
#include <QWidget>

class MExpQuestion;

// Shows one question, painted by the question's own drawing code at a zoom,
// and sizes itself to exactly the pixels the question paints (plus a thin
// strip below). The question is not owned: the options panel owns its
// samples and takes a question away before deleting it.
class MQuestionWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kDefaultZoom = 100;

    explicit MQuestionWidget(QWidget* parent = nullptr);

    MExpQuestion* question() const { return m_question; }
    int zoom() const { return m_zoom; }
    QRect paintedRect() const { return m_paintedRect; }

    QSize sizeHint() const override;

    // The strip below the painted area, in pixels at zoom percent.
    static int bottomPadding(int zoom);

public Q_SLOTS:
    // Both recompute the painted rectangle only when the value changes;
    // repainting is the caller's.
    void setQuestion(MExpQuestion* question);
    void setZoom(int zoom);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updatePaintedRect();

    int m_zoom = kDefaultZoom;
    QRect m_paintedRect;
    MExpQuestion* m_question = nullptr;
};
