#include "model/MUndoRedoWindow.h"

#include "model/MDocument.h"

MUndoRedoWindow::MUndoRedoWindow(QWidget* parent, MDocument* document)
    : QMainWindow(parent), m_document(document)
{
}

MUndoRedoWindow::~MUndoRedoWindow()
{
    clearUndoHistory();
}

MDocument& MUndoRedoWindow::document() const
{
    return m_document ? *m_document : currentDocument();
}

QByteArray* MUndoRedoWindow::takeDocumentSnapshot() const
{
    ++m_snapshotsTaken;
    return new QByteArray(document().compressedBody());
}

void MUndoRedoWindow::clearUndoHistory()
{
    qDeleteAll(m_undoStack);
    m_undoStack.clear();
    qDeleteAll(m_redoStack);
    m_redoStack.clear();
    delete m_current;
    m_current = nullptr;
}

void MUndoRedoWindow::resetUndoHistory()
{
    clearUndoHistory();
    m_current = takeDocumentSnapshot();
}

void MUndoRedoWindow::resetUndoHistory(const QByteArray& snapshot)
{
    if (snapshot.isEmpty()) {
        resetUndoHistory();
        return;
    }
    clearUndoHistory();
    m_current = new QByteArray(snapshot);
}

void MUndoRedoWindow::saveUndoState()
{
    if (m_current)
        m_undoStack.append(m_current);
    m_current = takeDocumentSnapshot();
    qDeleteAll(m_redoStack);
    m_redoStack.clear();
}

void MUndoRedoWindow::onUndo()
{
    if (m_undoStack.isEmpty() || !m_current)
        return;
    m_redoStack.append(m_current);
    m_current = m_undoStack.takeLast();
    restoreDocumentSnapshot(*m_current);
}

void MUndoRedoWindow::onRedo()
{
    if (m_redoStack.isEmpty() || !m_current)
        return;
    m_undoStack.append(m_current);
    m_current = m_redoStack.takeLast();
    restoreDocumentSnapshot(*m_current);
}

// The snapshot is read without messages, so a set that cannot be
// regenerated does not bring its notice back at every step.
void MUndoRedoWindow::restoreDocumentSnapshot(const QByteArray& snapshot)
{
    MDocument& doc = document();
    const bool wasBlocked = doc.changeCallbacks().blocked;
    doc.changeCallbacks().blocked = true;
    doc.pageFormatCallbacks().blocked = true;
    const bool answersRevealed = doc.answersRevealed() != 0;
    doc.deleteAllSets();
    doc.loadBody(snapshot, false);
    doc.markChanged(true);
    // Only a snapshot taken on the other side of a toggle holds flags the
    // present switch must replace; one taken with the same switch keeps each
    // set's own, which may disagree with the switch in a file just opened.
    if ((doc.answersRevealed() != 0) != answersRevealed)
        doc.setAnswersRevealed(answersRevealed);
    doc.changeCallbacks().blocked = wasBlocked;
    doc.pageFormatCallbacks().blocked = wasBlocked;
}
