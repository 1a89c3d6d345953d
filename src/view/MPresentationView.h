#pragma once

#include <QIcon>
#include <QMainWindow>

#include <array>
#include <memory>

class MDocument;
class MExpQuestion;
class MGenerator;
class MPresentationViewWidget;
class MSystemWatcher;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPaintDevice;
class QSlider;
class QSplitter;
class QToolBar;

// The classroom window: the assignment's questions one screenful at a time,
// enlarged, in one to four panes. The teacher steps through them, reveals
// answers, directions, numbers and ruled lines, and may generate fresh
// questions like the shown ones (review mode) to throw away, put in place of
// the shown ones or add to the assignment. The window reads and writes the
// application's open assignment; it is application-modal, so nothing else
// changes the assignment while it is open.
class MPresentationView : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int kPaneCount = 4;
    // Pane layouts; any other code shows all four panes with no layout
    // action checked.
    static constexpr int kOneQuestion = 0;
    static constexpr int kTwoLeftRight = 1;
    static constexpr int kTwoTopBottom = 2;
    static constexpr int kThreeQuestions = 3;
    static constexpr int kFourQuestions = 4;
    // Zoom: 100 % plus 25 % per slider step.
    static constexpr int kZoomSteps = 24;
    static constexpr int kZoomBase = 100;
    static constexpr int kZoomStep = 25;
    // Fresh questions built per pane and press while they keep coming out
    // as the same kind of question as the shown one.
    static constexpr int kRegenerateAttempts = 20;
    // Print orientation defaults.
    static constexpr int kLandscape = 0;
    static constexpr int kPortrait = 1;
    // Gap between printed panes, in pane pixels; the rules run along its
    // middle.
    static constexpr int kPrintGap = 100;

    MPresentationView(QWidget* parent, int startNumber);
    ~MPresentationView() override;

    int currentNumber() const { return m_currentNumber; }
    int problemSetup() const { return m_problemSetup; }
    int defaultPrintOrientation() const { return m_defaultPrintOrientation; }
    MExpQuestion* candidate(int pane) const;
    // Panes shown by the current layout: 1, 2, 2, 3 or 4.
    int panesInUse() const;

    // One page of the shown panes, scaled to the page's paint rectangle,
    // with rules between them; a footer on PDF output. Does nothing on a
    // device that has no pages.
    void printPanes(QPaintDevice* device);

    bool eventFilter(QObject* watched, QEvent* event) override;

public Q_SLOTS:
    void onZoomChanged(int value);
    void setProblemSetup(int code);
    void on_splitterMoved();
    void on_actionPrevious_triggered();
    void on_actionNext_triggered();
    void on_actionShowNumbers_toggled(bool checked);
    void on_actionShowDirections_toggled(bool checked);
    void on_actionShowLines_toggled(bool checked);
    void on_actionJump_triggered();
    void on_actionRegenerate_triggered();
    void on_actionDiscard_triggered();
    void on_actionReplace_triggered();
    void on_actionAdd_triggered();
    void on_actionShowAnswers_toggled(bool checked);
    void onToolbarOrientationChanged(Qt::Orientation orientation);
    void on_actionShowOneQuestion_triggered();
    void on_actionShowTwoQuestionsLeftRight_triggered();
    void on_actionShowTwoQuestionsTopBottom_triggered();
    void on_actionShowThreeQuestions_triggered();
    void on_actionShowFourQuestions_triggered();
    void on_actionPrint_triggered();
    void updateForDarkLightMode();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Form;

    void buildForm();
    void buildActions();
    void buildToolBar();
    void setUpKeyboard();
    void refreshPanes();
    void updateNavigationActions();
    void updateRegenerateAction();
    void showNavigation(bool navigation);
    void readSettings();
    void writeSettings();
    void hideAnswersOnChange();
    // Moves the first pane to `number` when a question has it.
    bool moveTo(int number);
    void keepOrAddCandidates(bool add);
    void setFramesBackground(const QColor& colour);
    MPresentationViewWidget* pane(int index) const;
    QFrame* frame(int index) const;
    static MDocument& document();

    std::unique_ptr<Form> m_form;
    int m_currentNumber = 1;
    int m_problemSetup = kOneQuestion;
    int m_defaultPrintOrientation = kLandscape;
    std::array<std::unique_ptr<MExpQuestion>, kPaneCount> m_candidates;
    bool m_savedAnswersRevealed = false;
    QSlider* m_zoomSlider = nullptr;
    QLabel* m_zoomLabel = nullptr;
    MSystemWatcher* m_watcher = nullptr;

    // Light and dark variants of the actions whose icons follow the scheme.
    QIcon m_printIcon, m_printIconDark;
    QIcon m_answersIcon, m_answersIconDark;
    QIcon m_autoHideIcon, m_autoHideIconDark;
    QIcon m_directionsIcon, m_directionsIconDark;
    QIcon m_linesIcon, m_linesIconDark;
    QIcon m_numbersIcon, m_numbersIconDark;
};
