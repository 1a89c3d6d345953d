#pragma once

#include "core/IntGeometry.h"
#include "model/MCallbackList.h"
#include "model/MPlacement.h"
#include "view/MPageImageCache.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

class MainWindow;
class MDocument;
class MExpQuestion;
class MGenerator;
class MQuestion;
class MScreenPage;
class QAction;
class QImage;
class QMenu;
class QVBoxLayout;

// The open assignment on screen: a centred column of page widgets inside
// the main window's scroll area. It follows the document's changes, keeps
// the question selection the pages highlight, and sets the zoom of every
// page. It reports to the main window by calling it; it has no signals.
class MScreenAssignment : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMinZoom = 1;
    static constexpr int kMaxZoom = 1000;
    static constexpr int kPageSpacing = 10;
    static constexpr int kColumnMargin = 10;
    // Bytes of page images kept for pages away from the screen: at zoom 100
    // some thirty Letter pages, at zoom 200 eight.
    static constexpr qint64 kImageCacheBytes = qint64(128) << 20;

    explicit MScreenAssignment(QWidget* parent = nullptr);
    ~MScreenAssignment() override;

    void setMainWindow(MainWindow* mainWindow) { m_mainWindow = mainWindow; }
    MainWindow* mainWindow() const { return m_mainWindow; }
    MDocument* document() const;
    int zoom() const { return m_zoom; }
    const QList<MQuestion*>& selection() const { return m_selection; }
    bool isDragging() const { return m_dragging; }
    MExpQuestion* draggedQuestion() const { return m_draggedQuestion; }

    // Page widgets in page order.
    int pageWidgetCount() const;
    MScreenPage* pageWidget(int pageNumber) const;
    MPageImageCache& imageCache() { return m_imageCache; }

    void updatePageCount();
    void redrawPage(int pageNumber);
    MPagePosition pagePositionAt(int x, int y) const;
    IntPoint pageToView(int pageNumber, const IntPoint& point) const;

    // Every page widget's pixelSizeChanged, called on a zoom change.
    MCallbackList zoomListeners;

    // The question actions, in the order they are created. Their keys work
    // while the view has the focus; their enabled states follow the
    // selection, and each slot checks its own conditions again.
    QAction* actionChangeOptions = nullptr;
    QAction* actionChangeDirections = nullptr;
    QAction* actionEdit = nullptr;
    QAction* actionRegenerate = nullptr;
    QAction* actionMoveUp = nullptr;
    QAction* actionMoveDown = nullptr;
    QAction* actionContextMenu = nullptr;
    QAction* actionDelete = nullptr;
    QAction* actionToFreeResponse = nullptr;
    QAction* actionToMultipleChoice = nullptr;
    QAction* actionScrambleChoices = nullptr;
    QAction* actionIncreaseSpace = nullptr;
    QAction* actionDecreaseSpace = nullptr;
    QAction* actionPresentationMode = nullptr;
    QAction* actionExport = nullptr;
    QAction* actionNextQuestion = nullptr;
    QAction* actionPreviousQuestion = nullptr;
    // Made by the first buildContextMenu and kept.
    QMenu* contextMenu = nullptr;

    // Refills the context menu for the current selection.
    void buildContextMenu();
    // The question drawn alone at 400 % without its number on a transparent
    // background, cropped to its painted pixels plus a 10-pixel border.
    // Null when the question paints nothing or is too large to render.
    static QImage renderQuestionForExport(MExpQuestion& question);
    // Puts renderQuestionForExport on the clipboard at 384 dpi; false when
    // there was nothing to put there or the clipboard did not take it.
    bool exportQuestion(MExpQuestion* question);

public Q_SLOTS:
    void clearSelectedQuestions();
    void selectQuestionAdditional(MQuestion* pQuestion);
    void selectQuestionExclusive(MQuestion* pQuestion);
    // The selection becomes `newSelection`; `pPutLast`, when given, is
    // moved (or added) to the end, where it anchors range selections.
    void selectQuestionsExclusive(const QList<MQuestion*>& newSelection, MQuestion* pPutLast);
    void selectQuestionsExclusive(const QList<MQuestion*>& newSelection);
    void selectSetAdditional(MGenerator* pGenerator);
    void selectSetExclusive(MGenerator* pGenerator);
    // The questions numbered from the anchor (the last selected) to the
    // given one, which becomes the new anchor.
    void selectFromLastToGivenExclusive(MQuestion* pQuestion);
    void selectFromLastToGivenAdditional(MQuestion* pQuestion);
    void selectPageAdditional(int nPage);
    void selectPageExclusive(int nPage);
    void deselectQuestion(MQuestion* pQuestion);
    void toggleSelection(MQuestion* pQuestion);
    void ensureVisible(MGenerator* pGenerator);
    void ensureVisible(MQuestion* pQuestion);
    void ensureVisible(QRect rect);
    void clearAllOutlineRects();
    void clearAllDragDropIndicatorRects();
    void redrawAllPages();
    void setDocument(MDocument* pDoc);
    void setZoom(int zoom);
    void docChanged();
    // Edits the one selected question; a double click on a question runs it.
    void onActionQuestionEdit();
    void onActionQuestionChangeOptions();
    void onActionQuestionChangeDirections();
    void onActionQuestionRegen();
    void onActionQuestionMoveUp();
    void onActionQuestionMoveDown();
    void onActionQuestionContext();
    void onActionQuestionDelete();
    void onActionQuestionToFreeResponse();
    void onActionQuestionToMultipleChoice();
    void onActionQuestionScrambleChoices();
    void onActionQuestionIncreaseSpace();
    void onActionQuestionDecreaseSpace();
    void onActionQuestionPresentationMode();
    void onActionQuestionExport();
    void onActionQuestionNext();
    void onActionQuestionPrevious();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void followDocument(MDocument* document);
    void deleteAllPages();
    // The pages of the selected questions the document still holds.
    QList<int> selectedPages() const;
    void renderPages(const QList<int>& pages);
    // View pixels of a placement's rectangle.
    QRect viewRectOf(const MQuestion* question) const;
    // The page a question is laid out on, 0 when it is not in the document.
    int pageOf(const MQuestion* question) const;
    void removeFromSelection(MQuestion* question);
    // Makes the set of a question the main window's current set.
    void reportSetOf(const MQuestion* question);
    void handleLeftButtonPress(QMouseEvent* event, const MPagePosition& position);
    void handleRightButtonPress(const MPagePosition& position, const QPoint& globalPosition);
    void createActions();
    // Enables the question actions for the current selection; called
    // whenever the selection or the document changes.
    void updateQuestionActionStates();
    // The one selected question and its set, or false.
    bool singleSelection(MExpQuestion*& question, MGenerator*& set) const;
    // The neighbour numbered `step` away from the one selected question,
    // when it is in the same set.
    MExpQuestion* neighbourInSet(int step) const;
    void moveSelectedQuestion(int step);
    void adjustSelectedSpace(int delta);
    void switchSelectedFormat(int format);
    void stepSelection(int step, int scrollAction);
    // The one override cursor of a drag, replaced only when its shape changes.
    static void setDragCursor(Qt::CursorShape shape);
    // The heading or directions header under a point (in that order), as
    // the rectangle to outline; false when neither is there.
    bool hitTestHeader(const MPagePosition& position, QRect& rect);
    // The questions from the last selected one to the given one.
    QList<MQuestion*> rangeFromLastTo(MQuestion* pQuestion);

    MainWindow* m_mainWindow = nullptr;
    QVBoxLayout* m_pageLayout = nullptr;
    QPointer<MDocument> m_document;
    QList<MQuestion*> m_selection;
    int m_zoom = 100;
    bool m_dragging = false;
    MExpQuestion* m_draggedQuestion = nullptr;
    MCallbackList::Handle m_changeHandle = 0;
    MPageImageCache m_imageCache{kImageCacheBytes};
};
