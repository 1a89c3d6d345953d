// The main window's commands on the assignment as a file, its event filter
// and the saved scroll position of the assignment view.

#include "shell/MainWindow.h"

#include "shell/MainWindowUi.h"

#include "core/MLogFile.h"
#include "model/MDocument.h"
#include "model/MPreferences.h"
#include "shell/MAboutBox.h"
#include "shell/MGlobalObject.h"
#include "shell/MQueryLengthDlg.h"
#include "shell/MReadOnlyGeneratorWarningDlg.h"
#include "view/MQueryMergeBehaviorDlg.h"
#include "view/MScreenAssignment.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <string_view>

namespace {

// Characters that some file systems refuse in a file name.
constexpr char kUnsafeNameCharacters[] = "<>:\"/\\|?*";
// Extensions of every edition's documents begin with this.
constexpr char kDocumentExtensionPrefix[] = "ov-";

// Gives UTF-8 bytes for the %s places of the log. Callers use constData() of the temporary inside
// the same call expression, which is as long as the temporary lives.
QByteArray fileNameBytes(const QString& text)
{
    return text.toUtf8();
}

QString editionTitle()
{
    return globalObject.programInfo.m_trFullName;
}

// The whole file when it can be an assignment at all; an empty result for a
// file too large or cut short while reading.
QByteArray readAssignmentBytes(QFile& file)
{
    // Tested before reading, so an oversized file is never brought into memory; a file of exactly
    // the limit passes.
    if (file.size() > MDocument::kMaxFileBytes)
        return QByteArray();
    QByteArray bytes = file.readAll();
    // The size is asked for again after the read, so a short read, or a file that grew meanwhile,
    // also counts as a failure. Both callers treat an empty result as a file that cannot be
    // loaded.
    return bytes.size() == file.size() ? bytes : QByteArray();
}

// The cast is unchecked: call this only for FocusIn and FocusOut events. eventFilter tests the
// type first in each condition.
bool isTabFocusChange(const QEvent* event)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

} // namespace

// --- New, Open and the recent files ---------------------------------------------------------

void MainWindow::on_actionNew_triggered()
{
    // A false answer ends the command before anything is touched.
    if (!askToSaveChanges())
        return;
    MDocument& document = globalObject.ensureDocument();
    // The selection points into the sets that the reset frees.
    ui->scrollAreaWidgetContents->clearSelectedQuestions();
    // The history is restarted only after the reset, so that it begins with the blank assignment
    // and not with the one just given up.
    document.reset();
    setCurrentFile(QString());
    document.markChanged(false);
    resetUndoHistory();
    ui->scrollArea->verticalScrollBar()->setValue(0);
    updateActionStates();
}

void MainWindow::on_actionOpen_triggered()
{
    // The question comes before the file dialog, because openFile itself replaces the assignment
    // without asking.
    if (!askToSaveChanges())
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Open Assignment"), startDirectory(),
                                                      globalObject.programInfo.m_openFilter);
    if (!path.isEmpty())
        openFile(path);
}

// One slot serves all recent-file entries: sender() tells which was chosen, and its data holds the
// full path, since the text shows only the file name. Called other than by a signal it finds no
// sender and opens nothing.
void MainWindow::onRecentFile_triggered()
{
    if (!askToSaveChanges())
        return;
    if (const auto* action = qobject_cast<QAction*>(sender()))
        openFile(action->data().toString());
}

// Replaces the open assignment with the file's and returns whether that worked; on failure the
// user has already been told why. It does not ask about unsaved changes, so a caller must have run
// askToSaveChanges first.
bool MainWindow::openFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        globalObject.log.addFormatted(MLogFile::Warning, "Could not open file '%s': %s", fileNameBytes(path).constData(),
                                      fileNameBytes(file.errorString()).constData());
        QMessageBox::warning(this, editionTitle(), tr("Could not open file %1\n\n%2").arg(path, file.errorString()));
        return false;
    }
    // Caught here to give an exact message; further down, an empty file would look the same as a
    // failed read and be reported as corrupted.
    if (file.size() == 0) {
        QMessageBox::warning(this, editionTitle(), tr("Could not open file %1\n\nThe file is empty.").arg(path));
        return false;
    }

    // The document reads the file into a fresh assignment and takes it over
    // only when the whole file was read: a file that fails leaves the open
    // assignment, its title and its undo history as they were.
    MDocument& document = globalObject.ensureDocument();
    const QByteArray bytes = readAssignmentBytes(file);
    // Too large, cut short and unreadable content all end here with one message. The emptiness
    // test comes first, so loadFromBytes is never given a failed read.
    if (bytes.isEmpty() || !document.loadFromBytes(bytes)) {
        globalObject.log.addFormatted(MLogFile::Warning, "Failed to deserialize file '%s'", fileNameBytes(path).constData());
        QMessageBox::warning(
            this, editionTitle(),
            tr("Could not open file %1\n\nThe file may be corrupted or from an incompatible version.").arg(path));
        return false;
    }

    ui->scrollAreaWidgetContents->clearSelectedQuestions();
    setCurrentFile(path);
    // The history starts from the body just read, which loads back into
    // the opened state: a long file waits for no snapshot before its
    // first page shows.
    markUnmodified();
    resetUndoHistory(document.takeReadBody());
    updateActionStates();
    focusAssignment();
    return true;
}

// Clears the modified state with the window's listener detached, so the window does not react to
// this markChanged call, and then refreshes the window once by a direct call. The listener is
// attached afterwards whether or not it was before.
void MainWindow::markUnmodified()
{
    attachDocumentListener(false);
    globalObject.ensureDocument().markChanged(false);
    attachDocumentListener(true);
    onDocumentChanged(false);
}

// Drops paths whose file no longer exists before numbering, so the numbers have no gaps: with
// three paths of which the second is gone, the menu shows entries 1 and 2 and hides the rest of
// the pool. Paths beyond kRecentFileActionCount stay in the list but get no entry.
void MainWindow::updateRecentFileActions()
{
    recentFiles.erase(std::remove_if(recentFiles.begin(), recentFiles.end(),
                                     [](const QString& path) { return !QFileInfo::exists(path); }),
                      recentFiles.end());
    for (int i = 0; i < kRecentFileActionCount; ++i) {
        QAction* action = recentFileActions[size_t(i)];
        if (i < recentFiles.size()) {
            const QString& path = recentFiles[i];
            // The ampersand makes the digit the entry's access key. The file name is put in last,
            // so a percent sign followed by a digit within it is not taken for a place marker.
            action->setText(tr("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
            action->setData(path);
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
    recentFilesSeparator->setVisible(!recentFiles.isEmpty());
}

// --- Save and Save As -----------------------------------------------------------------------

bool MainWindow::on_actionSave_triggered()
{
    // Returns whether the assignment was really written; a cancelled dialog counts as false. An
    // assignment that has no file yet takes the Save As path.
    if (currentFile.isEmpty())
        return on_actionSaveAs_triggered();
    return saveFile(currentFile);
}

// Uses a dialog object rather than the static helper so that a file name can be suggested
// beforehand. Everything that happens to the chosen name, the extension included, is left to
// saveFile.
bool MainWindow::on_actionSaveAs_triggered()
{
    QFileDialog dialog(this, QString(), startDirectory(), globalObject.programInfo.m_saveFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(suggestedFileName());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QStringList files = dialog.selectedFiles();
    if (files.size() != 1 || files.first().isEmpty())
        return false;
    return saveFile(files.first());
}

// Tries the last directory, then its parent, then the user's documents folder. If lastDir is
// /work/unit3 and that folder was deleted, the dialogs start in /work, provided it exists; cdUp
// fails otherwise.
QString MainWindow::startDirectory() const
{
    if (!lastDir.isEmpty()) {
        if (QDir(lastDir).exists())
            return lastDir;
        QDir parent(lastDir);
        if (parent.cdUp())
            return parent.absolutePath();
    }
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Takes the current file's name without its last suffix, so quiz.v2.txt gives quiz.v2. An
// assignment without a file has an empty name there and falls back to the heading's title. The
// result can still be empty, for instance when the title is.
QString MainWindow::suggestedFileName() const
{
    QString name = QFileInfo(currentFile).completeBaseName();
    if (name.isEmpty()) {
        const CString& title = globalObject.ensureDocument().heading().m_title;
        name = QString::fromUtf8(title.c_str(), title.length());
    }
    return sanitizedFileName(name);
}

// Removes the characters rather than replacing them: "Test 1/2: A?" becomes "Test 12 A". The
// string_view ends before the array's closing null character, so that one is not among those
// removed.
QString MainWindow::sanitizedFileName(QString name)
{
    for (const char unsafe : std::string_view(kUnsafeNameCharacters))
        name.remove(QLatin1Char(unsafe));
    return name;
}

// Writes the assignment and returns true only when that succeeded. The path written can differ
// from the one requested, because the extension may be changed first; the new path is the one
// handed to setCurrentFile.
bool MainWindow::saveFile(const QString& requestedPath)
{
    QString path = requestedPath;
    const QFileInfo requested(requestedPath);
    // Any suffix beginning with the common prefix is kept, in upper or lower case, even if it is
    // not this edition's own. Anything else is swapped for m_extension: quiz and quiz.txt both
    // become quiz plus that extension.
    if (!requested.suffix().startsWith(QLatin1String(kDocumentExtensionPrefix), Qt::CaseInsensitive)) {
        const QString extension = globalObject.programInfo.m_extension;
        QString folder = requested.path();
        // The path of a file in the root folder already ends with a slash; a second one must not
        // be added.
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        path = folder + requested.completeBaseName() + QLatin1Char('.') + extension;
        const QString newName = QFileInfo(path).fileName();
        globalObject.log.add(MLogFile::Information,
                             CString::fromQString(QStringLiteral("Changing file name from '%1' to '%2'")
                                                      .arg(requested.fileName(), newName)),
                             true);
        // The file dialog could ask about replacing only the name typed there, not the one made
        // here, so this new name needs its own question. No is the default, and any answer but Yes
        // leaves before the document is touched.
        if (QFileInfo::exists(path)) {
            const QMessageBox::StandardButton answer = QMessageBox::question(
                this, tr("New File Name"),
                tr("This file is being saved in a new format with the extension '%1'.\n\n'%2' already exists.  Do "
                   "you want to replace it?")
                    .arg(extension, newName),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (answer != QMessageBox::Yes)
                return false;
        } else {
            QMessageBox::information(
                this, tr("New File Name"),
                tr("This file is being saved in a new format with the extension '%1'.").arg(extension));
        }
    }

    // The document writes a temporary file and puts it in place only once
    // every byte is written: a failed save leaves the old file, and the
    // assignment stays modified.
    MDocument& document = globalObject.ensureDocument();
    QString fileError;
    if (!document.saveToFile(path, &fileError)) {
        // The two kinds of failure are told apart by fileError: empty means that no file error was
        // reported and is logged as a failure to serialize, otherwise the error text is shown to
        // the user.
        if (fileError.isEmpty()) {
            globalObject.log.addFormatted(MLogFile::Warning, "Failed to serialize document to file '%s'",
                                          fileNameBytes(path).constData());
            QMessageBox::warning(this, editionTitle(),
                                 tr("Could not save file %1\n\nThe file was not changed.").arg(path));
        } else {
            QMessageBox::warning(this, editionTitle(), tr("Could not write to file %1\n\n%2").arg(path, fileError));
        }
        return false;
    }

    // Reached only after a successful write, so a failed Save As neither clears the modified state
    // nor passes the new path to setCurrentFile.
    markUnmodified();
    ui->scrollAreaWidgetContents->redrawAllPages();
    ui->scrollAreaWidgetContents->update();
    setCurrentFile(path);
    return true;
}

// --- Merge ----------------------------------------------------------------------------------

void MainWindow::on_actionMerge_triggered()
{
    // No question about unsaved changes here: merging adds to the open assignment and does not
    // replace it.
    const QStringList paths = QFileDialog::getOpenFileNames(this, tr("Merge Assignments"), startDirectory(),
                                                            globalObject.programInfo.m_openFilter);
    if (!paths.isEmpty())
        mergeFiles(paths);
}

// Adds the question sets of several files to the open assignment. A file that fails is skipped and
// the others still go in. The method is asked once, before any file is read, and cancelling there
// changes nothing.
void MainWindow::mergeFiles(const QStringList& paths)
{
    const int method = globalObject.preferences.askMergeMethod();
    if (method == MPreferences::kMergeCancelled)
        return;

    MDocument& document = globalObject.ensureDocument();
    // Remembered now and put back after the loop, so whether answers show is the same after the
    // merge as before it.
    const bool answersRevealed = document.answersRevealed() != 0;
    QStringList failedNames;
    int mergedSets = 0;
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            globalObject.log.addFormatted(MLogFile::Warning, "Could not open file '%s' during merge: %s",
                                          fileNameBytes(path).constData(), fileNameBytes(file.errorString()).constData());
            QMessageBox::warning(this, editionTitle(),
                                 tr("Could not open file %1\n\n%2").arg(path, file.errorString()));
            continue;
        }
        // Only the sets are taken; the merged file's heading and page
        // settings go with the temporary document.
        MDocument merged;
        const QByteArray bytes = readAssignmentBytes(file);
        if (bytes.isEmpty() || !merged.loadFromBytes(bytes)) {
            globalObject.log.addFormatted(MLogFile::Warning, "Failed to deserialize file '%s' during merge",
                                          fileNameBytes(path).constData());
            // Files with bad content are collected for one message at the end, whereas a file that
            // cannot be opened is reported at once with its own error text.
            failedNames << QFileInfo(path).fileName();
            continue;
        }
        // Counted first, because the next call takes the sets out of the merged document. The sum
        // decides below whether there is anything to mark: files with 3 sets and 0 sets give 3, so
        // the merge counts as a change.
        mergedSets += merged.setCount();
        document.takeSetsFrom(merged);
    }
    if (!failedNames.isEmpty()) {
        QMessageBox::warning(this, editionTitle(),
                             tr("The following file(s) could not be merged:\n\n%1\n\nThey may be corrupted or from an "
                                "incompatible version.")
                                 .arg(failedNames.join(QLatin1Char('\n'))));
    }
    // A merge that brought no set changed nothing: no undo step, and the
    // assignment keeps its modified state.
    if (mergedSets == 0)
        return;
    document.setAnswersRevealed(answersRevealed);
    // Grouping can reorder the sets, so it must come before renumbering. The single markChanged
    // after both makes the whole merge one undo step, however many files it took.
    if (method == MPreferences::kMergeGroupSimilar)
        document.groupByDefaultDirections();
    document.renumber();
    document.markChanged(true);
    focusAssignment();
}

// --- Dialogs of the document ------------------------------------------------------------------

void MainWindow::on_actionAbout_triggered()
{
    MAboutBox box(this);
    box.exec();
}

// Installs or removes the callbacks through which the model classes put up dialogs, so that the
// model need not know the dialog classes. Passing false sets all three back to null.
void MainWindow::setDocumentDialogsInstalled(bool installed)
{
    if (!installed) {
        MPreferences::setMergeQuestion(nullptr);
        MDocument::setReadOnlyNotice(nullptr);
        MDocument::setLengthQuery(nullptr);
        return;
    }
    MPreferences::setMergeQuestion([] {
        // The callbacks capture nothing and look up the main window when they run, so the parent
        // is whatever window is set at that moment.
        MQueryMergeBehaviorDlg dialog(globalObject.mainWindow);
        MPreferences::MergeAnswer answer;
        // Both methods are copied out while the dialog still exists, even when it was dismissed;
        // accepted tells whether they count.
        answer.accepted = dialog.exec() == QDialog::Accepted;
        answer.chosenMethod = dialog.chosenMethod();
        answer.methodToStore = dialog.methodToStore();
        return answer;
    });
    MDocument::setReadOnlyNotice([] {
        MReadOnlyGeneratorWarningDlg notice(globalObject.mainWindow);
        notice.exec();
    });
    MDocument::setLengthQuery([](double shortestLength, int roundedUp) {
        MQueryLengthDlg dialog(globalObject.mainWindow);
        dialog.setShortestLength(shortestLength, roundedUp);
        // The dialog's result code is itself the answer and is passed on unchanged.
        return dialog.exec();
    });
}

// --- Scroll position and event filter ---------------------------------------------------------

void MainWindow::saveAssignmentScrollPosition(int)
{
    // The argument is ignored and the value read from the scroll bar, so the stored position is
    // the bar's current one.
    assignmentScrollPosition = ui->scrollArea->verticalScrollBar()->value();
}

void MainWindow::focusAssignment()
{
    ui->scrollAreaWidgetContents->setFocus(Qt::OtherFocusReason);
}

void MainWindow::restoreAssignmentScrollPosition()
{
    // A zero timer fires once control is back in the event loop, by which time the focus change in
    // progress has done its scrolling. With the window as context, nothing runs if the window is
    // destroyed first.
    QTimer::singleShot(0, this, [this] { ui->scrollArea->verticalScrollBar()->setValue(assignmentScrollPosition); });
}

// Handles keys, focus moves and file-open requests before the watched objects see them. Returning
// true ends the event here; what no branch takes goes on to the base class, so a new branch should
// return true only for events it has fully dealt with.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();

    // Arriving by Tab with no current row selects the first one, so the arrow keys have a place to
    // start from. A row that is already current is kept.
    if (type == QEvent::FocusIn && isTabFocusChange(event)) {
        if (watched == ui->listWidget) {
            if (ui->listWidget->currentRow() < 0)
                ui->listWidget->setCurrentRow(0);
            return true;
        }
        if (watched == ui->currentGenerators) {
            if (ui->currentGenerators->count() > 0 && ui->currentGenerators->currentRow() < 0)
                ui->currentGenerators->setCurrentRow(0);
            return true;
        }
    }

    if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == ui->searchFilter) {
            QListWidget* list = ui->listWidget;
            if (key == Qt::Key_Down || key == Qt::Key_Up) {
                const int step = key == Qt::Key_Down ? 1 : -1;
                // Moves the list's row while the focus stays in the search field, held within the
                // list. With 5 rows, Down on row 4 gives min(4, 5) and stays on 4; Up with no
                // current row gives min(4, -2), raised to 0.
                list->setCurrentRow(std::max(0, std::min(list->count() - 1, list->currentRow() + step)));
                return true;
            }
            // Return acts on the list only when a row is current, which also ensures there is an
            // item to pass on; otherwise the key goes on through the filter.
            const int row = list->currentRow();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && row >= 0 && row < list->count()) {
                on_listWidget_itemActivated(list->currentItem());
                return true;
            }
        }
        if (watched == ui->scrollArea && (key == Qt::Key_Home || key == Qt::Key_End)) {
            QScrollBar* bar = ui->scrollArea->verticalScrollBar();
            bar->setValue(key == Qt::Key_Home ? bar->minimum() : bar->maximum());
            // Stored at once, so that a later restore returns to this end of the assignment and
            // not to the place before the key.
            assignmentScrollPosition = bar->value();
            return true;
        }
    }

    if (type == QEvent::FocusOut && watched == ui->scrollAreaWidgetContents && isTabFocusChange(event)) {
        // Leaving the view by Tab must not leave it scrolled to where the
        // focus change put it.
        restoreAssignmentScrollPosition();
        return true;
    }

    // The platform sends this event, on macOS for example, when a document is opened from outside
    // the program. It is consumed in every case, also when the name is empty or the user keeps the
    // current assignment.
    if (type == QEvent::FileOpen) {
        const auto* open = static_cast<QFileOpenEvent*>(event);
        const QString name = open->file();
        if (name.isEmpty()) {
            globalObject.log.addFormatted(MLogFile::Information, "%s", "File open event, file name is empty");
            // The file name is empty when the URL is not a local file, so the URL is logged to
            // show what was asked for.
            globalObject.log.addFormatted(MLogFile::Information, "File open event, url = %s",
                                          fileNameBytes(open->url().toString()).constData());
        } else if (askToSaveChanges()) {
            globalObject.log.addFormatted(MLogFile::Information, "File open event, file name = %s",
                                          fileNameBytes(name).constData());
            openFile(name);
        }
        return true;
    }

    if (type == QEvent::ShortcutOverride) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        // Keys on the keypad carry an extra modifier; masking it lets Alt with the keypad's plus
        // match as well.
        const Qt::KeyboardModifiers modifiers = keyEvent->modifiers() & ~Qt::KeypadModifier;
        const int key = keyEvent->key();
        // Shift is allowed because many keyboards need it to type a plus. With a selection present
        // the branch is skipped and the action's ordinary shortcut is left to work.
        if ((modifiers == Qt::AltModifier || modifiers == (Qt::AltModifier | Qt::ShiftModifier))
            && (key == Qt::Key_Plus || key == Qt::Key_Equal) && ui->scrollAreaWidgetContents->selection().isEmpty()) {
            // Qt can offer the same override event to a widget and then to its parents, which
            // would bring it here repeatedly for one key press. The address alone cannot identify
            // it, since a later event may reuse it, so the timestamp is compared too.
            const bool seen = event == handledShortcutOverride && keyEvent->timestamp() == handledShortcutOverrideTime;
            if (!seen) {
                handledShortcutOverride = event;
                handledShortcutOverrideTime = keyEvent->timestamp();
                // Emitting the signal directly runs onSetIncreaseSpace even if the action is
                // disabled, which trigger() would not do.
                Q_EMIT actionSetIncreaseSpace->triggered();
            }
            return true;
        }
    }

    // Escape first closes a visible tooltip and does nothing else; with none showing, the key goes
    // on as usual.
    if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && QToolTip::isVisible()) {
        QToolTip::hideText();
        return true;
    }

    return MUndoRedoWindow::eventFilter(watched, event);
}
