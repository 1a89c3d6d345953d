#pragma once

#include "core/CString.h"

#include <QWidget>

class MExpQuestion;

// One question of the assignment as the classroom presentation shows it:
// optionally under its directions, at a zoom, with or without its number
// and answer, and with ruled lines for working. The widget borrows the
// question; its answers-revealed flag follows the widget's switch while the
// widget paints it.
class MPresentationViewWidget : public QWidget
{
    Q_OBJECT

public:
    // Twips, as the drawing's units at zoom 100.
    static constexpr int kLeft = 25;
    static constexpr int kDirectionsGap = 500;
    // Choices narrower than this stand in a two-by-two grid.
    static constexpr int kGridWidth = 8000;
    static constexpr int kLinePitch = 650;
    static constexpr int kLinePenWidth = 4;
    // The first line stands this far below the question's content.
    static constexpr int kFirstLineGap = 410;
    // Side lines need this much free width beside the question.
    static constexpr int kSideLineRoom = 1950;

    explicit MPresentationViewWidget(QWidget* parent = nullptr);

    MExpQuestion* question() const { return m_question; }
    int zoom() const { return m_zoom; }
    int printNumber() const { return m_printNumber; }
    const CString& directions() const { return m_directions; }
    bool linesShown() const { return m_showLines; }
    bool answersShown() const { return m_showAnswers; }

public Q_SLOTS:
    void setQuestion(MExpQuestion* question);
    void setPrintNumber(int printNumber);
    void setDirections(const CString& directions);
    void setZoom(int zoom);
    void showLines(bool show);
    void showAnswers(bool show);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MExpQuestion* m_question = nullptr;
    int m_zoom = 100;
    int m_printNumber = 1;
    CString m_directions;
    int m_showLines = 0;
    int m_showAnswers = 0;
};
