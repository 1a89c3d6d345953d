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

std::unique_ptr<MUndoSnapshot> MUndoRedoWindow::takeDocumentSnapshot() const
{
    ++m_snapshotsTaken;
    std::vector<MWrittenRun> runs;
    const QByteArray body = document().writeSnapshotBody(&runs);
    return std::make_unique<MUndoSnapshot>(MUndoSnapshot::fromBody(body, m_current.get(), runs));
}

void MUndoRedoWindow::clearUndoHistory()
{
    m_undoStack.clear();
    m_redoStack.clear();
    m_current.reset();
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
    m_current = std::make_unique<MUndoSnapshot>(MUndoSnapshot::fromCompressedBody(snapshot));
}

void MUndoRedoWindow::saveUndoState()
{
    std::unique_ptr<MUndoSnapshot> next = takeDocumentSnapshot();
    if (m_current)
        m_undoStack.push_back(std::move(m_current));
    m_current = std::move(next);
    m_redoStack.clear();
}

void MUndoRedoWindow::onUndo()
{
    if (m_undoStack.empty() || !m_current)
        return;
    m_redoStack.push_back(std::move(m_current));
    m_current = std::move(m_undoStack.back());
    m_undoStack.pop_back();
    restoreDocumentSnapshot(*m_current);
}

void MUndoRedoWindow::onRedo()
{
    if (m_redoStack.empty() || !m_current)
        return;
    m_undoStack.push_back(std::move(m_current));
    m_current = std::move(m_redoStack.back());
    m_redoStack.pop_back();
    restoreDocumentSnapshot(*m_current);
}

// The snapshot is read without messages, so a set that cannot be
// regenerated does not bring its notice back at every step.
void MUndoRedoWindow::restoreDocumentSnapshot(const MUndoSnapshot& snapshot)
{
    MDocument& doc = document();
    const bool wasBlocked = doc.changeCallbacks().blocked;
    doc.changeCallbacks().blocked = true;
    doc.pageFormatCallbacks().blocked = true;
    const bool answersRevealed = doc.answersRevealed() != 0;
    doc.deleteAllSets();
    doc.readBody(snapshot.body(), false);
    doc.markChanged(true);
    // Only a snapshot taken on the other side of a toggle holds flags the
    // present switch must replace; one taken with the same switch keeps each
    // set's own, which may disagree with the switch in a file just opened.
    if ((doc.answersRevealed() != 0) != answersRevealed)
        doc.setAnswersRevealed(answersRevealed);
    doc.changeCallbacks().blocked = wasBlocked;
    doc.pageFormatCallbacks().blocked = wasBlocked;
}
