/*
 * Exercises saving, opening, merging and starting assignments on real files in a sandbox folder,
 * along with the window's event filter. The fixture starts each test with a modified assignment of
 * sets of 5 and 6 questions, so a list of set sizes tells whether the open assignment was kept,
 * replaced or added to. Helpers write damaged or valid files, and a ModalAnswerer records the
 * boxes that appear and answers them. A command that fails or is refused must leave the sets, the
 * modified mark and the undo count as they were, so most tests note these before they act.
 */
#include "shell/MainWindow.h"

#include "model/DocumentTestSupport.h"
#include "model/MDocument.h"
#include "model/MHeading.h"
#include "model/MReadOnlyGenerator.h"
#include "shell/MGlobalObject.h"
#include "shell/MainWindowUi.h"
#include "shell/ModalAnswerer.h"
#include "support/FileSizeLimit.h"
#include "support/SettingsSandbox.h"
#include "view/MScreenAssignment.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A file that cannot be opened reads as "<missing>", so it is not mistaken for an empty one.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Returns nothing because ASSERT_TRUE can be used only in functions returning void; a failure
// there ends this helper and not the calling test.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The question counts of the open assignment's sets, in order: the sets of
// these tests have distinct sizes, so this shows which sets are there.
std::vector<int> setSizes(const MDocument& document)
{
    std::vector<int> sizes;
    for (const auto& set : document.sets())
        sizes.push_back(set->questionCount());
    return sizes;
}

// A saved assignment of test sets of the given sizes, with a title.
QString savedAssignment(const QString& path, const std::vector<int>& sizes, const char* title = "Saved")
{
    // A document of its own, so that writing a test file leaves the open assignment alone.
    MDocument document;
    for (int size : sizes)
        document.appendSet(testSetOf(size));
    MHeading heading = document.heading();
    heading.m_title = CString::fromQString(QLatin1String(title));
    document.setHeading(heading);
    document.renumber();
    // EXPECT rather than ASSERT, since a function that returns a value cannot use the fatal kind.
    EXPECT_TRUE(document.saveToFile(path)) << path.toStdString();
    return path;
}

// A fresh window over an assignment of two sets (sizes 5 and 6), modified,
// with the settings store in an empty folder.
class MainWindowFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        // The sink collects what documents report as "title: text" and holds a pointer to this
        // fixture, so TearDown has to take it out again.
        MDocument::setMessageSink([this](const QString& title, const QString& text) {
            documentMessages.append(title + QStringLiteral(": ") + text);
        });
        document().reset();
        window = std::make_unique<MainWindow>();
        globalObject.mainWindow = window.get();
        document().appendSet(testSetOf(5));
        document().appendSet(testSetOf(6));
        document().renumber();
        // How many undo steps this leaves is not fixed here; tests that care read undoCount()
        // first and compare with that.
        document().markChanged(true);
    }
    void TearDown() override
    {
        // The address goes before the window does, and the document is emptied once no window is
        // attached to it.
        globalObject.mainWindow = nullptr;
        window.reset();
        document().reset();
        MDocument::setMessageSink(nullptr);
    }

    static MDocument& document() { return globalObject.ensureDocument(); }
    QString path(const char* name) const { return sandbox.folder() + QLatin1Char('/') + QLatin1String(name); }
    QList<QAction*> recentActions() const
    {
        const QList<QAction*> file = window->form().menu_File->actions();
        // The entries are found by their place just before Exit, so a menu item added between them
        // and Exit would shift the five that are returned.
        const qsizetype exitAt = file.indexOf(window->form().actionExit);
        return file.mid(exitAt - 5, 5); // four entries and their separator
    }
    // Looks among the window's own actions by their exact text; null when none has it.
    QAction* setAction(const char* text) const
    {
        for (QAction* action : window->actions())
            if (action->text() == QLatin1String(text))
                return action;
        return nullptr;
    }

    // Declared first and so destroyed last: the settings folder is still there while the window
    // goes.
    SettingsSandbox sandbox;
    std::unique_ptr<MainWindow> window;
    QStringList documentMessages;
};

TEST_F(MainWindowFilesTest, SavingGivesOtherExtensionsTheDocumentExtension)
{
    struct Row
    {
        const char* requested;
        const char* existing; // a file already there, or null
        // Given to whichever box appears. Yes and No matter where the box asks about replacing a
        // file; the other rows use Ok for a plain notice or for no box at all.
        QMessageBox::StandardButton answer;
        const char* written; // null: nothing is written
        const char* boxText; // the "New File Name" box, or null for none
    };
    // Just the last extension is exchanged, so my.test.doc becomes my.test.ov-zpc, and a name
    // without one gets it added. OV-ZMS is kept, capitals included. Saving over plain.ov-zpc asks
    // nothing, because the replace question belongs to a name the program changed itself.
    const Row rows[] = {
        {"quiz.txt", nullptr, QMessageBox::Ok, "quiz.ov-zpc",
         "This file is being saved in a new format with the extension 'ov-zpc'."},
        {"unit", nullptr, QMessageBox::Ok, "unit.ov-zpc",
         "This file is being saved in a new format with the extension 'ov-zpc'."},
        {"my.test.doc", "my.test.ov-zpc", QMessageBox::No, nullptr,
         "This file is being saved in a new format with the extension 'ov-zpc'.\n\n'my.test.ov-zpc' already exists.  "
         "Do you want to replace it?"},
        {"old.txt", "old.ov-zpc", QMessageBox::Yes, "old.ov-zpc",
         "This file is being saved in a new format with the extension 'ov-zpc'.\n\n'old.ov-zpc' already exists.  "
         "Do you want to replace it?"},
        {"Other.OV-ZMS", nullptr, QMessageBox::Ok, "Other.OV-ZMS", nullptr},
        {"plain.ov-zpc", "plain.ov-zpc", QMessageBox::Ok, "plain.ov-zpc", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.requested);
        // A successful save in the previous row cleared the mark, and each row needs it set again
        // to see whether it is cleared or kept.
        document().markChanged(true);
        const QString before = window->windowTitle();
        const int undoSteps = window->undoCount();
        if (row.existing)
            writeBytes(path(row.existing), "OLD");

        ModalAnswerer answerer(row.answer);
        const bool saved = window->saveFile(path(row.requested));

        EXPECT_EQ(saved, row.written != nullptr);
        ASSERT_EQ(answerer.boxes().size(), row.boxText ? 1 : 0);
        if (row.boxText) {
            EXPECT_EQ(answerer.boxes()[0].title, QStringLiteral("New File Name"));
            EXPECT_EQ(answerer.boxes()[0].text, QLatin1String(row.boxText));
        }
        if (!row.written) {
            // The row answered with No gets here. It has an existing file, so the name is not
            // null, and that file must keep its old contents.
            EXPECT_EQ(fileBytes(path(row.existing)), QByteArray("OLD"));
            EXPECT_TRUE(window->isWindowModified());
            EXPECT_EQ(window->windowTitle(), before);
            continue;
        }
        // The written file reads back as the assignment; a save is no undo
        // step and clears the modified mark.
        MDocument reread;
        ASSERT_TRUE(reread.loadFromFile(path(row.written)));
        EXPECT_EQ(setSizes(reread), setSizes(document()));
        EXPECT_FALSE(document().isModified());
        EXPECT_FALSE(window->isWindowModified());
        // The count was read after markChanged(true), so this shows that the save itself added
        // nothing.
        EXPECT_EQ(window->undoCount(), undoSteps);
        EXPECT_EQ(window->currentFileName(), path(row.written));
        // The [*] is where Qt shows the modified mark, and windowTitle() returns it as written, so
        // it is there for a saved file too.
        EXPECT_EQ(window->windowTitle(), QStringLiteral("%1[*] - Zerirev Precalculus").arg(QLatin1String(row.written)));
        // Where the extension was changed, nothing may be left under the name first asked for.
        if (QLatin1String(row.requested) != QLatin1String(row.written)) {
            EXPECT_FALSE(QFileInfo::exists(path(row.requested)));
        }
    }
}

TEST_F(MainWindowFilesTest, FailedSaveKeepsTheOldFileAndTheModifiedMark)
{
    // The safe save writes beside the file under a longer name; with a name
    // at the file system's limit that temporary file cannot be made.
    const QString name = QString(251 - 7, QLatin1Char('q')) + QStringLiteral(".ov-zpc");
    // 244 letters and the 7 characters of the extension make 251, so the file itself can be
    // created under the usual limit of 255 while a few more characters no longer fit.
    const QString target = sandbox.folder() + QLatin1Char('/') + name;
    writeBytes(target, "OLD");
    // Gives the Save command a file to write to, so that it does not have to ask for a name.
    window->setCurrentFile(target);
    document().markChanged(true);
    const int undoSteps = window->undoCount();

    ModalAnswerer answerer;
    EXPECT_FALSE(window->on_actionSave_triggered());

    EXPECT_EQ(fileBytes(target), QByteArray("OLD"));
    EXPECT_TRUE(document().isModified());
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(window->undoCount(), undoSteps);
    ASSERT_EQ(answerer.boxes().size(), 1);
    EXPECT_EQ(answerer.boxes()[0].title, QStringLiteral("Zerirev Precalculus"));
    EXPECT_TRUE(answerer.boxes()[0].text.startsWith(QStringLiteral("Could not write to file %1\n\n").arg(target)))
        << answerer.boxes()[0].text.toStdString();
    // Longer than its fixed beginning, so a reason must follow. The wording comes from the system
    // and is not checked here.
    EXPECT_GT(answerer.boxes()[0].text.size(), QStringLiteral("Could not write to file %1\n\n").arg(target).size());
}

// A disk that fills up while the assignment is written (here a file-size
// limit, whose signal the program's start-up ignores): the program goes on,
// the save gives the system's reason, the old file stays as it was and the
// assignment stays modified.
TEST_F(MainWindowFilesTest, SaveOnAFullDiskKeepsTheOldFileAndTheModifiedMark)
{
    // The old file holds one set of 2 questions, while the assignment to be saved over it has sets
    // of 5 and 6.
    const QString target = savedAssignment(path("full.ov-zpc"), {2}, "Old");
    const QByteArray before = fileBytes(target);
    window->setCurrentFile(target);
    document().markChanged(true);

    ModalAnswerer answerer;
    bool saved = true;
    {
        // Half the size of the old, smaller file, so the new one runs into the limit while it is
        // being written. The block ends the limit before the checks that follow.
        FileSizeLimit full{rlim_t(before.size() / 2)};
        // Without a working limit the save would succeed, and the checks below would point at the
        // wrong cause.
        ASSERT_TRUE(full.isActive());
        saved = window->on_actionSave_triggered();
    }
    EXPECT_FALSE(saved);
    // Compared inside EXPECT_TRUE so that a failure does not print the binary contents.
    EXPECT_TRUE(fileBytes(target) == before);
    EXPECT_TRUE(document().isModified());
    EXPECT_TRUE(window->isWindowModified());
    ASSERT_EQ(answerer.boxes().size(), 1);
    const QString expected =
        QStringLiteral("Could not write to file %1\n\n%2").arg(target, FileSizeLimit::refusalText());
    EXPECT_EQ(answerer.boxes()[0].text.toStdString(), expected.toStdString());
}

TEST_F(MainWindowFilesTest, SuggestedNameIsTheFileOrTheTitleWithoutUnsafeCharacters)
{
    struct Row
    {
        const char* currentFile; // relative to the sandbox, or "" for none
        const char* title;
        const char* suggested;
    };
    const Row rows[] = {
        {"", "Quiz: <Ch 1> \"A|B\"/C\\D?*", "Quiz Ch 1 ABCD"},
        {"", "", ""},
        {"Unit 3.test.ov-zpc", "Ignored", "Unit 3.test"},
        {"no extension", "Ignored", "no extension"},
    };
    for (const Row& row : rows) {
        MHeading heading = document().heading();
        heading.m_title = CString::fromQString(QString::fromUtf8(row.title));
        document().setHeading(heading);
        // An empty entry has to become an empty string, the sign for no file; path("") would name
        // the sandbox folder.
        const QString file = *row.currentFile ? path(row.currentFile) : QString();
        if (!file.isEmpty())
            writeBytes(file, "x");
        window->setCurrentFile(file);
        EXPECT_EQ(window->suggestedFileName(), QString::fromUtf8(row.suggested)) << row.title;
    }
}

TEST_F(MainWindowFilesTest, StartDirectoryFallsBackToTheParentThenToDocuments)
{
    const QString existing = path("work");
    QDir().mkpath(existing);
    struct Row
    {
        QString lastDir;
        QString expected;
    };
    // For work/gone the parent still exists and is used. For missing/gone the parent is absent as
    // well, and the search goes straight to Documents instead of climbing on to the sandbox
    // folder, which does exist.
    const Row rows[] = {
        {existing, existing},
        {existing + QStringLiteral("/gone"), QDir(existing).absolutePath()},
        {path("missing/gone"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)},
        {QString(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)},
    };
    for (const Row& row : rows) {
        // The folder takes the way it takes at start-up: from the settings store through
        // loadSettings().
        QSettings().setValue(QStringLiteral("lastDir"), row.lastDir);
        window->loadSettings();
        EXPECT_EQ(window->startDirectory(), row.expected) << row.lastDir.toStdString();
    }
}

TEST_F(MainWindowFilesTest, RecentFileEntriesFollowTheFilesThatStillExist)
{
    QStringList files;
    // Stored in the order e to a, so that a list which was sorted by name would be noticed.
    for (const char* name : {"e.ov-zpc", "d.ov-zpc", "c.ov-zpc", "b.ov-zpc", "a.ov-zpc"}) {
        files << path(name);
        writeBytes(files.last(), "x");
    }
    // Five stored names less this one leave four, as many as the menu has entries. The ones after
    // it move up without a gap.
    QFile::remove(path("d.ov-zpc"));
    QSettings().setValue(QStringLiteral("recentFiles"), files);
    window->loadSettings();

    // These actions are looked at again after the later reloads, so the test relies on the window
    // reusing them rather than making new ones.
    const QList<QAction*> entries = recentActions();
    const QStringList kept{path("e.ov-zpc"), path("c.ov-zpc"), path("b.ov-zpc"), path("a.ov-zpc")};
    EXPECT_EQ(window->recentFileList(), kept);
    const char* texts[] = {"&1 e.ov-zpc", "&2 c.ov-zpc", "&3 b.ov-zpc", "&4 a.ov-zpc"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(entries[i]->text(), QLatin1String(texts[i]));
        EXPECT_EQ(entries[i]->data().toString(), kept[i]);
        EXPECT_TRUE(entries[i]->isVisible()) << i;
    }
    EXPECT_TRUE(entries[4]->isSeparator());
    EXPECT_TRUE(entries[4]->isVisible());

    // One left: one entry; none left: no entry and no separator.
    for (const QString& file : kept.mid(1))
        QFile::remove(file);
    window->loadSettings();
    window->setCurrentFile(QString());
    // The full list is stored again although three of its files are gone, so the reload has to
    // filter it afresh.
    QSettings().setValue(QStringLiteral("recentFiles"), kept);
    window->loadSettings();
    EXPECT_TRUE(entries[0]->isVisible());
    EXPECT_FALSE(entries[1]->isVisible());
    EXPECT_TRUE(entries[4]->isVisible());
    QFile::remove(kept[0]);
    window->loadSettings();
    for (QAction* entry : entries)
        EXPECT_FALSE(entry->isVisible());
}

TEST_F(MainWindowFilesTest, FileThatCannotBeOpenedLeavesTheOpenAssignment)
{
    const QString good = savedAssignment(path("good.ov-zpc"), {3, 4});
    // Half of a valid file: it starts correctly and then breaks off, unlike the damaged one, which
    // is wrong from its first byte.
    QByteArray truncated = fileBytes(good);
    truncated.chop(truncated.size() / 2);
    writeBytes(path("empty.ov-zpc"), QByteArray());
    writeBytes(path("damaged.ov-zpc"), QByteArray(300, '\x5a'));
    writeBytes(path("truncated.ov-zpc"), truncated);
    // A folder with the document extension exists but cannot be read as a file.
    QDir().mkpath(path("folder.ov-zpc"));

    struct Row
    {
        const char* name;
        // Null where the reason is the system's own text, which the test does not fix; the
        // beginning of the message is still checked.
        const char* lastBoxEnding;
    };
    const Row rows[] = {
        {"missing.ov-zpc", nullptr}, // the file's error text
        {"folder.ov-zpc", nullptr},
        {"empty.ov-zpc", "The file is empty."},
        {"damaged.ov-zpc", "The file may be corrupted or from an incompatible version."},
        {"truncated.ov-zpc", "The file may be corrupted or from an incompatible version."},
    };
    window->setCurrentFile(good);
    document().markChanged(true);
    // Kept as an address, so that the same set object must still be there afterwards and not an
    // equal one read back in.
    const MGenerator* firstSet = document().setAt(0);
    const std::vector<int> sizes = setSizes(document());
    const QString title = window->windowTitle();
    const int undoSteps = window->undoCount();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ModalAnswerer answerer;
        EXPECT_FALSE(window->openFile(path(row.name)));

        ASSERT_FALSE(answerer.boxes().isEmpty());
        // Earlier boxes are allowed; the last one has to carry the message about the file.
        const QString text = answerer.boxes().last().text;
        EXPECT_EQ(answerer.boxes().last().title, QStringLiteral("Zerirev Precalculus"));
        EXPECT_TRUE(text.startsWith(QStringLiteral("Could not open file %1\n\n").arg(path(row.name))))
            << text.toStdString();
        if (row.lastBoxEnding) {
            EXPECT_TRUE(text.endsWith(QLatin1String(row.lastBoxEnding))) << text.toStdString();
        }
        EXPECT_EQ(document().setAt(0), firstSet);
        EXPECT_EQ(setSizes(document()), sizes);
        EXPECT_TRUE(window->isWindowModified());
        EXPECT_EQ(window->windowTitle(), title);
        EXPECT_EQ(window->currentFileName(), good);
        EXPECT_EQ(window->undoCount(), undoSteps);
    }

    ModalAnswerer answerer;
    // The assignment is still marked as modified here and yet no box appears: openFile() does not
    // ask about saving, so its callers have to do that before they call it.
    ASSERT_TRUE(window->openFile(good));
    EXPECT_TRUE(answerer.boxes().isEmpty());
    EXPECT_EQ(setSizes(document()), std::vector<int>({3, 4}));
    EXPECT_EQ(document().heading().m_title.toQString(), QStringLiteral("Saved"));
    EXPECT_FALSE(window->isWindowModified());
    // A fresh history: nothing to undo.
    EXPECT_EQ(window->undoCount(), 0);
}

TEST_F(MainWindowFilesTest, OpeningTakesNoSnapshotAndStartsTheHistoryAtTheOpenedState)
{
    // Questions that agree with their assignment on showing answers, as the
    // program saves them: undo keeps the flag as it is now and would set
    // it on questions that disagree.
    MDocument saving;
    saving.appendSet(testSetOf(3));
    saving.appendSet(testSetOf(4));
    // answersRevealed() is a number, and the comparison with 0 turns it into the flag that the
    // setter takes.
    saving.setAnswersRevealed(document().answersRevealed() != 0);
    saving.renumber();
    const QString saved = path("saved.ov-zpc");
    ASSERT_TRUE(saving.saveToFile(saved));
    // Steps to undo and to redo before the open, which it must drop.
    document().appendSet(testSetOf(7));
    document().markChanged(true);
    // Turns the set of 7 into a step to redo, while the steps from SetUp are still there to undo,
    // so both lists have something to lose.
    window->onUndo();
    ASSERT_GT(window->undoCount(), 0);
    ASSERT_GT(window->redoCount(), 0);

    // Read just before the open, because the changes above may have taken snapshots of their own.
    const int snapshotsBefore = window->snapshotsTaken();
    ASSERT_TRUE(window->openFile(saved));
    // Each snapshot writes the whole assignment: the history starts from
    // the body the file was read from instead.
    EXPECT_EQ(window->snapshotsTaken(), snapshotsBefore);
    EXPECT_EQ(window->undoCount(), 0);
    EXPECT_EQ(window->redoCount(), 0);
    // There is a current snapshot although none was taken, namely the body that came from the
    // file.
    EXPECT_TRUE(window->hasCurrentSnapshot());

    // That body is the opened state: an edit undone returns to it, and to
    // no state before the open.
    const QByteArray opened = document().serializedCopy();
    // appendSet() changes the document and markChanged(true) reports it, which together give the
    // single step undone next.
    document().appendSet(testSetOf(8));
    document().markChanged(true);
    window->onUndo();
    EXPECT_EQ(setSizes(document()), std::vector<int>({3, 4}));
    EXPECT_EQ(document().serializedCopy(), opened);
    // Already at the start of the history: another undo must change nothing, and it must not cost
    // the redo step used below.
    window->onUndo();
    EXPECT_EQ(document().serializedCopy(), opened);
    window->onRedo();
    EXPECT_EQ(setSizes(document()), std::vector<int>({3, 4, 8}));
}

TEST_F(MainWindowFilesTest, NewAsksToSaveAndStartsAnEmptyAssignment)
{
    // The file name is set so that starting a new assignment has one to forget.
    window->setCurrentFile(savedAssignment(path("kept.ov-zpc"), {1}));
    document().markChanged(true);
    struct Row
    {
        QMessageBox::StandardButton answer;
        bool cleared;
    };
    // Cancel comes first, since it must leave the modified assignment in place for No to discard.
    for (const Row& row : {Row{QMessageBox::Cancel, false}, Row{QMessageBox::No, true}}) {
        ModalAnswerer answerer(row.answer);
        window->form().actionNew->trigger();
        // The answerer is new for each row, so one box here means one question per command.
        ASSERT_EQ(answerer.boxes().size(), 1);
        EXPECT_EQ(document().setCount() == 0, row.cleared);
        EXPECT_EQ(window->isWindowModified(), !row.cleared);
        if (row.cleared) {
            // Without a file the title falls back to "Assignment".
            EXPECT_EQ(window->windowTitle(), QStringLiteral("Assignment[*] - Zerirev Precalculus"));
            EXPECT_TRUE(window->currentFileName().isEmpty());
            EXPECT_EQ(window->undoCount(), 0);
        }
    }
}

TEST_F(MainWindowFilesTest, MergeAppendsTheSetsOfEachReadableFileAsOneStep)
{
    const QString first = savedAssignment(path("first.ov-zpc"), {1, 2}, "Other title");
    // The unreadable file stands between two good ones, so the merge has to go on after a failure.
    writeBytes(path("second.ov-zpc"), QByteArray(200, '\x11'));
    const QString third = savedAssignment(path("third.ov-zpc"), {3});
    // With a stored method the merge does not ask how to combine the sets.
    globalObject.preferences.mergeMethod = MPreferences::kMergeAppend;
    document().markChanged(false);
    const CString title = document().heading().m_title;
    const int undoSteps = window->undoCount();

    ModalAnswerer answerer;
    window->mergeFiles({first, path("second.ov-zpc"), third});

    // 5 and 6 were there, 1 and 2 come from the first file and 3 from the third: 17 questions,
    // which is the last number checked below.
    EXPECT_EQ(setSizes(document()), std::vector<int>({5, 6, 1, 2, 3}));
    // "Other title" from the first merged file must not replace the heading of the open
    // assignment.
    EXPECT_EQ(document().heading().m_title, title);
    // Two files brought sets, but one undo takes back the whole merge.
    EXPECT_EQ(window->undoCount(), undoSteps + 1);
    EXPECT_TRUE(window->isWindowModified());
    ASSERT_FALSE(answerer.boxes().isEmpty());
    // The box lists the bare file name, without its folder, and leaves out the files that were
    // merged.
    EXPECT_EQ(answerer.boxes().last().text,
              QStringLiteral("The following file(s) could not be merged:\n\nsecond.ov-zpc\n\nThey may be corrupted or "
                             "from an incompatible version."));
    // Numbering runs on across the merged sets.
    EXPECT_EQ(questionNumbers(document()).back(), 17);
}

// A file whose set lost a key to one damaged byte (the checksum made anew)
// is one that could not be read: merging it brings nothing.
TEST_F(MainWindowFilesTest, MergeRefusesAFileWhoseSetLostAKey)
{
    MDocument saved;
    saved.appendSet(testSetOf(3));
    // The key can only be changed in the uncompressed body, which is then compressed and wrapped
    // as a document file again.
    const QByteArray body = uncompressBytes(saved.compressedBody());
    const std::vector<qsizetype> keys = keyOffsets(body, "questionList");
    // front() of an empty vector is undefined, so the test stops here if no key was found.
    ASSERT_FALSE(keys.empty());
    writeBytes(path("damaged-key.ov-zpc"), documentFileAround(compressBytes(withKeyLetterChanged(body, keys.front()))));
    // Packed in the same way but with the key intact. Merging it at the end shows that the changed
    // letter, and not the repacking, is what gets the other file refused.
    writeBytes(path("whole.ov-zpc"), documentFileAround(compressBytes(body)));
    globalObject.preferences.mergeMethod = MPreferences::kMergeAppend;
    document().markChanged(false);
    const int undoSteps = window->undoCount();

    ModalAnswerer answerer;
    window->mergeFiles({path("damaged-key.ov-zpc")});
    EXPECT_EQ(setSizes(document()), std::vector<int>({5, 6}));
    EXPECT_EQ(window->undoCount(), undoSteps);
    EXPECT_FALSE(window->isWindowModified());
    ASSERT_FALSE(answerer.boxes().isEmpty());
    EXPECT_TRUE(answerer.boxes().last().text.contains(QLatin1String("could not be merged:\n\ndamaged-key.ov-zpc")))
        << answerer.boxes().last().text.toStdString();

    // 5, 6 and 3: the refused file left nothing behind that this merge would bring in with it.
    window->mergeFiles({path("whole.ov-zpc")});
    EXPECT_EQ(setSizes(document()), std::vector<int>({5, 6, 3}));
}

// Open and Merge start from menus or keys pressed anywhere, often while the
// topic filter has the keyboard; the undo keys must then reach the change.
TEST_F(MainWindowFilesTest, OpenAndMergeHandTheKeyboardToTheAssignment)
{
    const QString saved = savedAssignment(path("focus.ov-zpc"), {2});
    globalObject.preferences.mergeMethod = MPreferences::kMergeAppend;
    window->show();
    window->activateWindow();
    // Qt reports a focus widget only for an active window, so the test has to wait for that before
    // it can check anything.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QWidget* view = window->form().scrollAreaWidgetContents;
    const std::vector<std::pair<const char*, std::function<void()>>> commands = {
        {"open", [&] { EXPECT_TRUE(window->openFile(saved)); }},
        {"merge", [&] { window->mergeFiles({saved}); }},
    };
    for (const auto& [name, run] : commands) {
        SCOPED_TRACE(name);
        // The previous command moved the focus to the assignment, so it is put back into the
        // filter each time.
        window->form().searchFilter->setFocus(Qt::OtherFocusReason);
        // Checked beforehand, because focus that never reached the filter would let the last check
        // pass for nothing.
        ASSERT_EQ(QApplication::focusWidget(), window->form().searchFilter);
        ModalAnswerer answerer;
        run();
        EXPECT_EQ(QApplication::focusWidget(), view);
    }
}

TEST_F(MainWindowFilesTest, MergeThatBringsNoSetChangesNothing)
{
    writeBytes(path("bad.ov-zpc"), QByteArray(64, '\x01'));
    const QString empty = savedAssignment(path("no-sets.ov-zpc"), {});
    struct Row
    {
        int storedMethod;
        bool accepted; // the merge question's answer when asked
        QStringList files;
        // A readable file without sets is not reported, an unreadable one is. So the empty file
        // with the missing one gives one box, and the empty file alone gives none.
        int boxes;
    };
    const Row rows[] = {
        {MPreferences::kMergeAppend, true, {path("bad.ov-zpc")}, 1},
        {MPreferences::kMergeGroupSimilar, true, {empty, path("missing.ov-zpc")}, 1},
        {MPreferences::kMergeAsk, false, {empty}, 0},
    };
    document().markChanged(false);
    const int undoSteps = window->undoCount();
    for (const Row& row : rows) {
        globalObject.preferences.mergeMethod = row.storedMethod;
        int asked = 0;
        // Stands in for the merge question and counts how often it is asked. It refers to
        // variables of this pass, and the next pass replaces it.
        MPreferences::setMergeQuestion([&] {
            ++asked;
            MPreferences::MergeAnswer answer;
            answer.accepted = row.accepted;
            return answer;
        });
        ModalAnswerer answerer;
        window->mergeFiles(row.files);
        // A stored method is used without asking; kMergeAsk asks once, even for a file that has no
        // sets to bring.
        EXPECT_EQ(asked, row.storedMethod == MPreferences::kMergeAsk ? 1 : 0);
        EXPECT_EQ(answerer.boxes().size(), row.boxes);
        EXPECT_EQ(setSizes(document()), std::vector<int>({5, 6}));
        EXPECT_EQ(window->undoCount(), undoSteps);
        EXPECT_FALSE(window->isWindowModified());
    }
    // The last question still refers to variables that are gone, so it is taken out before
    // anything else can call it.
    MPreferences::setMergeQuestion(nullptr);
}

TEST_F(MainWindowFilesTest, SearchFieldKeysMoveThroughTheTopicList)
{
    QListWidget* list = window->form().listWidget;
    // The window owns the topic entries; the list only shows them.
    while (list->count() > 0)
        list->takeItem(0);
    for (int i = 0; i < 5; ++i)
        list->addItem(QStringLiteral("Topic %1").arg(i));
    // These entries open no type: Return would show the modal "Not a Topic"
    // notice, which is the topic list's to test.
    const int warnBefore = globalObject.preferences.warnOnHeadingClick;
    globalObject.preferences.warnOnHeadingClick = 0;
    // Restores the global preference however the test ends, even through a fatal assertion.
    const auto restoreWarning = qScopeGuard([warnBefore] { globalObject.preferences.warnOnHeadingClick = warnBefore; });
    struct Row
    {
        // A row of -1 stands for no current entry, in Qt as in this table.
        int startRow;
        Qt::Key key;
        // What eventFilter() returns: true keeps the key from the search field, false lets the
        // field have it.
        bool consumed;
        int endRow;
    };
    // Down stays on the last row, 4, and Up on row 0; from no row, Up goes to row 0. Return is
    // taken only when a row is current, so with -1 it passes on. A letter always reaches the field
    // and leaves the row alone.
    const Row rows[] = {
        {4, Qt::Key_Down, true, 4}, {2, Qt::Key_Down, true, 3}, {-1, Qt::Key_Up, true, 0},
        {0, Qt::Key_Up, true, 0},   {2, Qt::Key_Up, true, 1},   {2, Qt::Key_Return, true, 2},
        {-1, Qt::Key_Enter, false, -1}, {1, Qt::Key_A, false, 1},
    };
    for (const Row& row : rows) {
        list->setCurrentRow(row.startRow);
        QKeyEvent press(QEvent::KeyPress, row.key, Qt::NoModifier);
        EXPECT_EQ(window->eventFilter(window->form().searchFilter, &press), row.consumed) << row.startRow << " " << row.key;
        EXPECT_EQ(list->currentRow(), row.endRow) << row.startRow << " " << row.key;
    }
}

TEST_F(MainWindowFilesTest, AltPlusReachesTheSetActionOncePerKeyPressAndAltFPassesOn)
{
    QAction* freeResponse = setAction("Change to free response");
    QAction* increase = setAction("Increase space");
    // Both actions must exist, since the connections below use them without another check.
    ASSERT_TRUE(freeResponse && increase);
    int freeCount = 0;
    int increaseCount = 0;
    QObject::connect(freeResponse, &QAction::triggered, [&] { ++freeCount; });
    QObject::connect(increase, &QAction::triggered, [&] { ++increaseCount; });

    struct Row
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool questionSelected;
        bool consumed;
        // Both counts are totals so far and not per row: the second total goes from 0 to 1 and 2
        // and then stays at 2 while the keys pass on.
        int freeCount;
        int increaseCount;
    };
    // Alt+F passes on to the menu bar, which opens the File menu with it.
    const Row rows[] = {
        {Qt::Key_F, Qt::AltModifier, false, false, 0, 0},
        {Qt::Key_Equal, Qt::AltModifier, false, true, 0, 1},
        {Qt::Key_Plus, Qt::AltModifier | Qt::ShiftModifier, false, true, 0, 2},
        {Qt::Key_Equal, Qt::AltModifier, true, false, 0, 2},
        {Qt::Key_F, Qt::AltModifier, true, false, 0, 2},
        {Qt::Key_F, Qt::ControlModifier, false, false, 0, 2},
    };
    // Counted up for each row, so that an event cannot be mistaken for the key press of the row
    // before.
    quint64 time = 1000;
    MScreenAssignment* view = window->form().scrollAreaWidgetContents;
    for (const Row& row : rows) {
        // The selection decides the outcome: Alt and = increases the space while no question is
        // selected, and passes on unconsumed when one is.
        view->clearSelectedQuestions();
        if (row.questionSelected)
            view->selectQuestionAdditional(document().setAt(0)->questionAt(0));
        // Qt sends a ShortcutOverride to the focused widget before it looks for a matching
        // shortcut, so the filter gets to see the key first.
        QKeyEvent override(QEvent::ShortcutOverride, row.key, row.modifiers);
        override.setTimestamp(++time);
        // The application filter sees the event again at each parent it
        // travels to; only the first sight acts.
        EXPECT_EQ(window->eventFilter(window->form().searchFilter, &override), row.consumed);
        // The same event at a second widget: the answer must be the same as before, but the counts
        // below must not rise again.
        EXPECT_EQ(window->eventFilter(window->form().dockWidget, &override), row.consumed);
        EXPECT_EQ(freeCount, row.freeCount) << row.key;
        EXPECT_EQ(increaseCount, row.increaseCount) << row.key;
    }
    view->clearSelectedQuestions();
}

TEST_F(MainWindowFilesTest, HomeAndEndSetTheScrollPositionThatIsRestored)
{
    QScrollBar* bar = window->form().scrollArea->verticalScrollBar();
    // Set by hand, so that the two ends are 0 and 500 whatever the height of the assignment.
    bar->setRange(0, 500);
    for (Qt::Key key : {Qt::Key_End, Qt::Key_Home}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        EXPECT_TRUE(window->eventFilter(window->form().scrollArea, &press));
        const int expected = key == Qt::Key_End ? 500 : 0;
        EXPECT_EQ(bar->value(), expected);
        // Moves the bar without a key press; the position to return to stays the one that Home or
        // End set.
        bar->setValue(250);
        window->restoreAssignmentScrollPosition();
        EXPECT_EQ(bar->value(), 250); // not before the event loop runs
        // The restoring is queued, so the bar moves once the pending events are handled.
        QCoreApplication::processEvents();
        EXPECT_EQ(bar->value(), expected);
    }
}

TEST_F(MainWindowFilesTest, FileOpenEventOpensTheFileAfterTheSaveQuestion)
{
    const QString file = savedAssignment(path("event.ov-zpc"), {2});
    QFileOpenEvent event(file);
    {
        ModalAnswerer answerer(QMessageBox::Cancel);
        // The event counts as handled even when the question is cancelled; only the assignment
        // shows that nothing was opened.
        EXPECT_TRUE(window->eventFilter(qApp, &event));
        EXPECT_EQ(answerer.boxes().size(), 1);
        EXPECT_EQ(setSizes(document()), std::vector<int>({5, 6}));
    }
    // With nothing to save no question appears, so the second try needs no answerer.
    document().markChanged(false);
    EXPECT_TRUE(window->eventFilter(qApp, &event));
    EXPECT_EQ(setSizes(document()), std::vector<int>({2}));
    EXPECT_EQ(window->currentFileName(), file);
}

TEST_F(MainWindowFilesTest, OpeningReadOnlySetsShowsTheNoticeUntilTurnedOff)
{
    // A set of another edition stays read-only when it is read back.
    MDocument withReadOnly;
    // Made as a copy of an ordinary test set; the changed origin below is what keeps it read-only
    // after loading.
    std::unique_ptr<MReadOnlyGenerator> readOnly = testSetOf(3)->toReadOnlyCopy();
    MReadOnlyGenerator::Origin origin = readOnly->origin();
    origin.importedFrom = "Zerirev Algebra 2";
    readOnly->setOrigin(origin);
    // Hands the set over to the document, so readOnly must not be used after this.
    withReadOnly.appendSet(std::move(readOnly));
    withReadOnly.renumber();
    const QString file = path("read-only.ov-zpc");
    ASSERT_TRUE(withReadOnly.saveToFile(file));

    globalObject.preferences.showReadOnlyNotice = 1;
    // The first opening shows the notice, and accepting it turns the preference off, so opening
    // the same file again shows none.
    for (int expectedNotices : {1, 0}) {
        ModalAnswerer answerer(QMessageBox::Ok, [](QDialog& dialog) { dialog.accept(); });
        ASSERT_TRUE(window->openFile(file));
        // QStringList(n, text) holds the text n times: one title for the first opening and an
        // empty list for the second.
        EXPECT_EQ(answerer.dialogTitles(), QStringList(expectedNotices, QStringLiteral("Read-Only Questions")));
        EXPECT_EQ(globalObject.preferences.showReadOnlyNotice, 0);
    }
    // Accepting the notice changed the global preference, which is turned on again for later
    // tests.
    globalObject.preferences.showReadOnlyNotice = 1;
}

} // namespace
