#pragma once

#include "model/MUndoSnapshot.h"

#include <QByteArray>
#include <QMainWindow>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

class MDocument;

// The base of the main window: unlimited undo and redo of the open
// assignment by whole-document snapshots. A snapshot is taken after every
// change, through the change callback that ends each user action; undoing
// restores the previous one. There is no per-operation undo code. Each
// snapshot shares the pieces of its body that did not change with the one
// before, so it compresses and keeps only what the action changed; the
// document writes again only the sets the action changed, and the snapshot
// takes the pieces of the others from the one before without reading them.
// After a file is opened or a state restored every set is new, with nothing
// of it written: the window writes the sets one by one while idle, so that
// the first snapshot after it copies those that did not change.
class MUndoRedoWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Works on the open assignment unless given another document.
    explicit MUndoRedoWindow(QWidget* parent = nullptr, MDocument* document = nullptr);
    ~MUndoRedoWindow() override;

    // The present state, sharing what did not change with the current one.
    std::unique_ptr<MUndoSnapshot> takeDocumentSnapshot() const;
    void clearUndoHistory();
    // Forgets every snapshot and takes one of the present state.
    void resetUndoHistory();
    // The same with `snapshot` as the present state: a compressed body that
    // loads into exactly the document's state, such as the body a file was
    // just read from, which spares writing the whole assignment again. An
    // empty one takes a snapshot.
    void resetUndoHistory(const QByteArray& snapshot);
    // Puts the document into a snapshot's state without calling its
    // listeners; whether answers are revealed stays as it is.
    void restoreDocumentSnapshot(const MUndoSnapshot& snapshot);

    int undoCount() const { return int(m_undoStack.size()); }
    int redoCount() const { return int(m_redoStack.size()); }
    bool hasCurrentSnapshot() const { return m_current != nullptr; }
    const MUndoSnapshot* currentSnapshot() const { return m_current.get(); }
    // How many snapshots were taken: each writes again the sets that
    // changed since the one before.
    int snapshotsTaken() const { return m_snapshotsTaken; }

    // Whether sets are left to write while idle.
    bool isWarming() const { return m_warming.has_value(); }
    // One step of that: the next set written and kept, or, when the
    // present snapshot has no marked runs to take, a snapshot of the
    // present state for the next one to share. False when none is left.
    bool warmNextStep();

public Q_SLOTS:
    void onUndo();
    void onRedo();
    void saveUndoState();

private:
    MDocument& document() const;
    std::unique_ptr<MUndoSnapshot> snapshotAfter(const MUndoSnapshot* previous) const;
    // Reads `snapshot` into the document and gives back the body read.
    QByteArray restore(const MUndoSnapshot& snapshot);
    // After a restore, the restored body and its marked runs, whose marks
    // sets written again to the same bytes keep.
    void startWarming(QByteArray body, std::vector<MWrittenRun> runs);
    void stopWarming();

    struct Warming
    {
        QByteArray body;
        std::vector<MWrittenRun> runs;
        int nextSet = 0;
    };

    std::vector<std::unique_ptr<MUndoSnapshot>> m_undoStack;
    std::vector<std::unique_ptr<MUndoSnapshot>> m_redoStack;
    std::unique_ptr<MUndoSnapshot> m_current;
    MDocument* m_document = nullptr;
    mutable int m_snapshotsTaken = 0;
    std::optional<Warming> m_warming;
    // Of the present state, written while idle: the next snapshot shares
    // its pieces instead of those of the present one, which lacks runs.
    std::unique_ptr<MUndoSnapshot> m_warmSnapshot;
    QTimer m_warmTimer;
};
