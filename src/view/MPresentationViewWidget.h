#pragma once

#include "core/CString.h"

#include "math/display/MMathList.h"
#include "math/values/MExtent.h"

#include <QRect>
#include <QWidget>

#include <memory>

class MDrawContext;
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
    // Percent: below this a question is not shrunk any further to fit.
    static constexpr int kSmallestFitZoom = 10;

    explicit MPresentationViewWidget(QWidget* parent = nullptr);

    MExpQuestion* question() const { return m_question; }
    int zoom() const { return m_zoom; }
    // The zoom of the last paint: the chosen zoom, or less when the
    // question would not fit the pane at it.
    int shownZoom() const { return m_shownZoom; }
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
    // Where the question stands at the zoom it is painted with.
    struct Placement
    {
        int zoom = 100;
        std::unique_ptr<MMathList> directions;
        MExtent directionsExtent;
        // Twips from the top edge to where the question starts.
        int top = 0;
        // Pixels the question paints, answer included, from its origin.
        QRect painted;
    };
    // Tries at most this many zooms; each tells the next how far to shrink.
    static constexpr int kFitAttempts = 8;

    // Sets the context to the largest zoom, up to the chosen one, at which
    // the question and the directions fit the widget.
    Placement place(MDrawContext& context, bool grid);

    MExpQuestion* m_question = nullptr;
    int m_zoom = 100;
    int m_shownZoom = 100;
    int m_printNumber = 1;
    CString m_directions;
    int m_showLines = 0;
    int m_showAnswers = 0;
};
