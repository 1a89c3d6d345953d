#include "model/MUndoRedoWindow.h"

#include "model/MDocument.h"
#include "model/MSetRecordCache.h"

MUndoRedoWindow::MUndoRedoWindow(QWidget* parent, MDocument* document)
    : QMainWindow(parent), m_document(document)
{
    m_warmTimer.setInterval(0);
    connect(&m_warmTimer, &QTimer::timeout, this, [this] {
        if (!warmNextStep())
            m_warmTimer.stop();
    });
}

MUndoRedoWindow::~MUndoRedoWindow()
{
    clearUndoHistory();
}

MDocument& MUndoRedoWindow::document() const
{
    return m_document ? *m_document : currentDocument();
}

std::unique_ptr<MUndoSnapshot> MUndoRedoWindow::snapshotAfter(const MUndoSnapshot* previous) const
{
    std::vector<MWrittenRun> runs;
    const QByteArray body = document().writeSnapshotBody(&runs);
    return std::make_unique<MUndoSnapshot>(MUndoSnapshot::fromBody(body, previous, runs));
}

std::unique_ptr<MUndoSnapshot> MUndoRedoWindow::takeDocumentSnapshot() const
{
    ++m_snapshotsTaken;
    return snapshotAfter(m_warmSnapshot ? m_warmSnapshot.get() : m_current.get());
}

void MUndoRedoWindow::startWarming(QByteArray body, std::vector<MWrittenRun> runs)
{
    m_warmSnapshot.reset();
    m_warming = Warming{std::move(body), std::move(runs), 0};
    m_warmTimer.start();
}

void MUndoRedoWindow::stopWarming()
{
    m_warmTimer.stop();
    m_warming.reset();
}

bool MUndoRedoWindow::warmNextStep()
{
    if (!m_warming)
        return false;
    MDocument& doc = document();
    if (m_warming->nextSet < doc.setCount()) {
        doc.setRecordCache().keepStoredForm(*doc.setAt(m_warming->nextSet++), m_warming->body, m_warming->runs);
        return true;
    }
    // Every form is kept now, so this writes nothing again; its runs are
    // what the next snapshot takes.
    if (m_warming->runs.empty() && m_current)
        m_warmSnapshot = snapshotAfter(m_current.get());
    m_warming.reset();
    return false;
}

void MUndoRedoWindow::clearUndoHistory()
{
    stopWarming();
    m_warmSnapshot.reset();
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
    startWarming({}, {});
}

void MUndoRedoWindow::saveUndoState()
{
    // The snapshot writes whatever was left to write.
    stopWarming();
    std::unique_ptr<MUndoSnapshot> next = takeDocumentSnapshot();
    m_warmSnapshot.reset();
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
    startWarming(restore(*m_current), m_current->writtenRuns());
}

void MUndoRedoWindow::onRedo()
{
    if (m_redoStack.empty() || !m_current)
        return;
    m_undoStack.push_back(std::move(m_current));
    m_current = std::move(m_redoStack.back());
    m_redoStack.pop_back();
    startWarming(restore(*m_current), m_current->writtenRuns());
}

// The snapshot is read without messages, so a set that cannot be
// regenerated does not bring its notice back at every step.
void MUndoRedoWindow::restoreDocumentSnapshot(const MUndoSnapshot& snapshot)
{
    restore(snapshot);
}

QByteArray MUndoRedoWindow::restore(const MUndoSnapshot& snapshot)
{
    MDocument& doc = document();
    const bool wasBlocked = doc.changeCallbacks().blocked;
    doc.changeCallbacks().blocked = true;
    doc.pageFormatCallbacks().blocked = true;
    const bool answersRevealed = doc.answersRevealed() != 0;
    doc.deleteAllSets();
    QByteArray body = snapshot.body();
    doc.readBody(body, false);
    doc.markChanged(true);
    // Only a snapshot taken on the other side of a toggle holds flags the
    // present switch must replace; one taken with the same switch keeps each
    // set's own, which may disagree with the switch in a file just opened.
    if ((doc.answersRevealed() != 0) != answersRevealed)
        doc.setAnswersRevealed(answersRevealed);
    doc.changeCallbacks().blocked = wasBlocked;
    doc.pageFormatCallbacks().blocked = wasBlocked;
    return body;
}
