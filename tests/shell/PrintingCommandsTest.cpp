/*
 * Exercises printing from the arithmetic of page ranges up to whole menu commands, judging the
 * result by what lands on disk. Two table tests call printoutRuns and pageSizeCodeOf directly; the
 * fixture tests share the application's one document through a shown window and print either
 * straight to a QPdfWriter or through the window's actions. A command that opens a modal window
 * blocks the test, so a ModalAnswerer has to be alive before it is triggered. PDFs are read back
 * with pdfinfo and pdftotext, and the document's serialized bytes are compared before and after a
 * run.
 */
#include "shell/MainWindow.h"

#include "math/values/MDrawContext.h"
#include "model/DocumentTestSupport.h"
#include "model/MDocument.h"
#include "model/MGenerateProgress.h"
#include "model/MHeading.h"
#include "shell/MGlobalObject.h"
#include "shell/ModalAnswerer.h"
#include "shell/PrintoutPages.h"
#include "support/FileSizeLimit.h"
#include "support/PrintToFile.h"
#include "support/SettingsSandbox.h"
#include "view/MPrintOptionsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// --- PDF readers ----------------------------------------------------------------------------

QString runPoppler(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // A tool that cannot be started, one still running after 30 seconds and one that exits with an
    // error give the same empty string, so callers see a failure as missing text.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool popplerInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

QString pdfInfoField(const QString& pdf, const QString& field)
{
    const QString info = runPoppler(QStringLiteral("pdfinfo"), {pdf});
    // MultilineOption lets ^ and $ match at each line, so "Pages:   3" yields "3" wherever it
    // stands in the output. The field name goes into the pattern unescaped and has to be free of
    // regular expression characters.
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(info);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

int pdfPageCount(const QString& pdf)
{
    // The result is 0 for a file that was not created, and also when pdfinfo fails, because
    // toInt() turns the empty field into 0.
    return QFileInfo::exists(pdf) ? pdfInfoField(pdf, QStringLiteral("Pages")).toInt() : 0;
}

// The text of each page, in order.
QStringList pdfPageTexts(const QString& pdf)
{
    QStringList pages = runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
    // pdftotext ends each page with a form feed, so three pages split into four pieces, the last
    // one empty. At most one piece is dropped, which keeps a blank last page in the count; empty
    // output becomes an empty list.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

bool hasPageNumber(const QString& text, int page)
{
    // The number is printed between hyphens, as "-2-". Requiring white space or an end of the text
    // on both sides keeps a subtraction such as "5-2-1" from passing as page 2.
    return text.contains(QRegularExpression(QStringLiteral("(^|\\s)-%1-(\\s|$)").arg(page)));
}

// --- The dialog as a user leaves it -----------------------------------------------------------

struct PrintChoice
{
    // Row of the toPrint box: 0 prints the assignment with its answers, 1 the assignment alone, 2
    // the answers alone.
    int toPrint = 0;
    // Row of the ansFormat box: 0 is the separate answer sheet, 2 the answers in context. It has
    // no effect when toPrint is 1.
    int ansFormat = 2;
    // Kept as text because it is typed into a line edit. The count includes the current version,
    // so "3" makes two new ones.
    const char* versions = "1";
    bool saveVersions = false;
};

void choose(MPrintOptionsDlg& dialog, const PrintChoice& choice)
{
    // The widgets are found by object name and used without a null check, so renaming one in the
    // dialog means renaming it here too.
    dialog.findChild<QComboBox*>(QStringLiteral("toPrint"))->setCurrentIndex(choice.toPrint);
    dialog.findChild<QComboBox*>(QStringLiteral("ansFormat"))->setCurrentIndex(choice.ansFormat);
    dialog.findChild<QLineEdit*>(QStringLiteral("numVersions"))->setText(QLatin1String(choice.versions));
    dialog.findChild<QCheckBox*>(QStringLiteral("saveVersions"))->setChecked(choice.saveVersions);
}

// Answers message boxes with `answer` and the dialogs through `handler`,
// but leaves the progress window of regeneration between versions to close
// by itself: rejecting it would cancel the regeneration.
ModalAnswerer printAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok,
                            std::function<void(QDialog&)> handler = {})
{
    // The answerer is built in place in the caller's variable: its timer callback holds `this`,
    // and its QTimer can be neither copied nor moved. The handler is captured by value because it
    // has to outlive this call.
    return ModalAnswerer(answer, [handler](QDialog& dialog) {
        // Returning without closing the window is fine here, since the timer asks again every 10
        // ms. Each pass records the title once more, so dialogTitles() may list a progress window
        // several times.
        if (qobject_cast<MGenerateProgress*>(&dialog))
            return;
        if (handler)
            handler(dialog);
        else
            dialog.reject();
    });
}

// The document's file image with the heading's version set to `version`:
// two images equal this way hold the same questions.
QByteArray imageAtVersion(MDocument& document, int version)
{
    // The document itself is altered for the copy and put back before returning. A version 6 file
    // taken at version 5 can thus be compared with the image of the version 5 assignment, and any
    // difference left lies outside the version number.
    const int own = document.heading().m_version;
    document.setHeadingVersion(version);
    QByteArray image = document.serializedCopy();
    document.setHeadingVersion(own);
    return image;
}

// Types the name into a file dialog's name field, in the file's folder, and
// accepts it. selectFile leaves a name field that has the focus alone.
void typeFileName(QFileDialog& files, const QString& file)
{
    files.setDirectory(QFileInfo(file).absolutePath());
    // This is the name field of Qt's own file dialog. Where no such child exists, the name is left
    // alone and accept() takes the current selection.
    if (auto* field = files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        field->setText(QFileInfo(file).fileName());
    // accept() is protected in QFileDialog but public in QDialog. The cast gets past the access
    // check, and the virtual call still runs the file dialog's version.
    static_cast<QDialog&>(files).accept();
}

// --- Which pages a range draws ----------------------------------------------------------------

TEST(PrintoutRunsTest, RangesOverTheAssignmentAndTheAnswerPart)
{
    using Runs = QList<PrintoutRun>;
    constexpr int sheet = MPrintOptionsDlg::AnswerSheet;
    constexpr int odd = MPrintOptionsDlg::OddAnswerSheet;
    constexpr int context = MPrintOptionsDlg::AnswersInContext;
    constexpr int none = MPrintOptionsDlg::NoAnswers;
    const struct
    {
        const char* name;
        // Pages in the printout being asked for, so it leaves out the assignment when
        // withAssignment is false: "just the answers, all" has total 3 for three answer pages.
        int total;
        int assignment;
        int mode;
        bool withAssignment;
        // A position in the printout, counted from 1. Values below 1 are raised to 1; one past the
        // total gives no runs.
        int from;
        // Last position, inclusive. 0 means up to the end, and a value past the end is cut back to
        // it, so 2 to 9 of two pages prints page 2.
        int to;
        // Runs use the document's page numbers, where answer pages follow the assignment: page 3
        // of the answers alone, after a two-page assignment, is page 5. In context there are no
        // further pages, only a second pass over the same ones, so position 3 of 4 is page 1 with
        // answers revealed.
        Runs runs;
    } cases[] = {
        {"whole printout with its sheet", 3, 2, sheet, true, 1, 0, {{1, 2, false, false}, {3, 3, false, false}}},
        {"second page and the sheet", 3, 2, sheet, true, 2, 3, {{2, 2, false, false}, {3, 3, false, false}}},
        {"just the sheet's first page", 3, 2, sheet, true, 3, 3, {{3, 3, false, false}}},
        {"assignment part only", 3, 2, sheet, true, 1, 2, {{1, 2, false, false}}},
        {"odd answers", 4, 2, odd, true, 1, 0, {{1, 2, false, false}, {3, 4, true, false}}},
        {"just the answers, third page", 3, 2, sheet, false, 3, 3, {{5, 5, false, false}}},
        {"just the answers, all", 3, 2, odd, false, 1, 0, {{3, 5, true, false}}},
        {"in context doubles the assignment", 4, 2, context, true, 1, 0, {{1, 2, false, false}, {1, 2, false, true}}},
        {"in context across the seam", 4, 2, context, true, 2, 3, {{2, 2, false, false}, {1, 1, false, true}}},
        {"in context, second copy only", 4, 2, context, true, 3, 4, {{1, 2, false, true}}},
        {"just the answers in context", 2, 2, context, false, 2, 0, {{2, 2, false, true}}},
        {"no answers", 2, 2, none, true, 1, 0, {{1, 2, false, false}}},
        {"no answers past the end", 2, 2, none, true, 2, 9, {{2, 2, false, false}}},
        {"from below one", 3, 2, sheet, true, -4, 1, {{1, 1, false, false}}},
        {"nothing to print at all", 0, 2, none, false, 1, 0, {}},
        {"from past the end", 3, 2, sheet, true, 5, 0, {}},
        {"from after to", 3, 2, sheet, true, 3, 2, {}},
        {"from after to in the assignment", 4, 3, sheet, true, 2, 1, {}},
    };
    for (const auto& c : cases) {
        const Runs runs = printoutRuns(c.total, c.assignment, c.mode, c.withAssignment, c.from, c.to);
        // A different length has to stop the test here, because the loop indexes both lists with
        // the same i.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.name;
        for (qsizetype i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].firstPage, c.runs[i].firstPage) << c.name << " run " << i;
            EXPECT_EQ(runs[i].lastPage, c.runs[i].lastPage) << c.name << " run " << i;
            EXPECT_EQ(runs[i].oddAnswersOnly, c.runs[i].oddAnswersOnly) << c.name << " run " << i;
            EXPECT_EQ(runs[i].answersRevealed, c.runs[i].answersRevealed) << c.name << " run " << i;
        }
    }
}

TEST(PageSetupPaperTest, PaperBecomesAPageSizeCode)
{
    const struct
    {
        const char* name;
        QPageSize size;
        QPageLayout::Orientation orientation;
        int code;
    } cases[] = {
        {"standard, upright", QPageSize(QPageSize::A4), QPageLayout::Portrait, QPageSize::A4},
        {"standard, turned", QPageSize(QPageSize::Legal), QPageLayout::Landscape, QPageSize::Legal},
        {"letter given wide, turned", QPageSize(QSizeF(11, 8.5), QPageSize::Inch), QPageLayout::Landscape,
         QPageSize::Letter},
        {"A5 given wide, turned", QPageSize(QSizeF(210, 148), QPageSize::Millimeter), QPageLayout::Landscape,
         QPageSize::A5},
        {"letter given wide, upright", QPageSize(QSizeF(11, 8.5), QPageSize::Inch), QPageLayout::Portrait,
         QPageSize::Custom},
        {"no standard size, turned", QPageSize(QSizeF(7, 3), QPageSize::Inch), QPageLayout::Landscape,
         QPageSize::Custom},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pageSizeCodeOf(QPageLayout(c.size, c.orientation, QMarginsF())), c.code) << c.name;
}

// --- The commands on a window -----------------------------------------------------------------

// A shown window over an assignment of test questions long enough for two
// pages of questions and a page of answers, saved as "Quiz.ov-zpc" in a
// temporary folder.
class PrintingCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        ASSERT_TRUE(dir.isValid());
        // The document belongs to the application and outlasts the fixture, so what an earlier
        // test left in it is cleared before the window is built on it.
        doc().reset();
        window = std::make_unique<MainWindow>();
        globalObject.mainWindow = window.get();
        window->show();
        // The listener is off while the assignment is put together, so these steps do not reach
        // the window as edits. It is told once at the end, through onDocumentChanged.
        window->attachDocumentListener(false);
        // Seventy questions are what it takes to fill two pages; the page range test asserts that
        // count before it relies on it.
        doc().appendSet(testSetOf(70));
        MHeading heading = doc().heading();
        heading.m_title = CString::fromQString(QStringLiteral("Quiz"));
        heading.m_includeVersion = true;
        doc().setHeading(heading);
        // Version 5 is the base for the numbers expected later: new versions are 6 and 7, and the
        // first answer key reads "(ID: 5)".
        doc().setHeadingVersion(5);
        doc().renumber();
        doc().markChanged(false);
        window->attachDocumentListener(true);
        window->onDocumentChanged(false);
        // Tests compare undoCount() with 0 and 1, so the history has to start empty.
        window->resetUndoHistory();
    }
    void TearDown() override
    {
        // The global object holds a plain pointer to the window, so it is cleared before the
        // window is destroyed.
        globalObject.mainWindow = nullptr;
        window.reset();
        doc().reset();
    }

    static MDocument& doc() { return globalObject.ensureDocument(); }
    QString path(const QString& name) const { return dir.filePath(name); }
    void saveAs(const QString& name)
    {
        // A failed ASSERT here leaves this helper but not the calling test, which carries on with
        // its next statement.
        ASSERT_TRUE(window->saveFile(path(name)));
        // Version files take their folder and base name from the window's current file:
        // "Quiz.ov-zpc" leads to "Quiz 6.ov-zpc".
        window->setCurrentFile(path(name));
    }
    // The document's own page counts: the assignment's, and the printout's.
    int assignmentPages() { return doc().printPageCount(MPrintOptionsDlg::NoAnswers, true); }

    // Prints through printToDevice into a new PDF; its page count.
    int printToPdf(const QString& file, const PrintChoice& choice, int from = 1, int to = 0)
    {
        // The dialog is not shown; it just carries the choices to printToDevice, as it would after
        // a user accepted it.
        MPrintOptionsDlg options(window.get());
        choose(options, choice);
        QPdfWriter writer(file);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        window->printToDevice(&writer, options, from, to);
        // The file is read while the writer is still in scope, so printToDevice must have finished
        // its painting by the time it returns.
        return pdfPageCount(file);
    }

    SettingsSandbox sandbox;
    // GoogleTest builds a new fixture for each test, so the folder starts empty and a listing of
    // it shows just what that test wrote. It is deleted with the fixture.
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
};

TEST_F(PrintingCommandsTest, PageRangesPrintTheChosenPartsWithTheirNumbers)
{
    if (!popplerInstalled())
        GTEST_SKIP() << "pdfinfo and pdftotext are needed";
    const int q = assignmentPages();
    const int withKey = doc().printPageCount(MPrintOptionsDlg::AnswerSheet, true);
    ASSERT_EQ(q, 2) << "the fixture needs two pages of questions";
    ASSERT_GT(withKey, q);

    // Pages 2 to the end: the second assignment page, answers hidden, then the key.
    doc().setAnswersRevealed(true);
    const QString tail = path(QStringLiteral("tail.pdf"));
    // From 2 to the end leaves out one page. The document's answer switch was turned on just
    // before, so the run has to hide the answers for the assignment page and then restore the
    // switch.
    EXPECT_EQ(printToPdf(tail, {0, 0}, 2, 0), withKey - 1);
    QStringList pages = pdfPageTexts(tail);
    ASSERT_EQ(pages.size(), withKey - 1);
    // The sheet that comes out first still bears "-2-": numbers follow the document's pages, not
    // the order of output.
    EXPECT_TRUE(hasPageNumber(pages[0], 2));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Answers to")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Answers to Quiz")));
    EXPECT_TRUE(doc().answersRevealed()) << "the document's own switch is put back";

    // Just the assignment: no key anywhere.
    const QString bare = path(QStringLiteral("bare.pdf"));
    EXPECT_EQ(printToPdf(bare, {1, 0}), q);
    EXPECT_FALSE(pdfPageTexts(bare).join(QString()).contains(QStringLiteral("Answers to")));

    // Just the answers: the key alone, under its own page number.
    const QString answers = path(QStringLiteral("answers.pdf"));
    EXPECT_EQ(printToPdf(answers, {2, 0}), withKey - q);
    pages = pdfPageTexts(answers);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Answers to Quiz")));
    // The questions in this set read "What is", so its absence shows that no assignment page
    // slipped in ahead of the key.
    EXPECT_FALSE(pages[0].contains(QStringLiteral("What is")));

    // Answers in context: the assignment twice, the second copy with answers,
    // whatever the document's switch says.
    doc().setAnswersRevealed(false);
    const QString inContext = path(QStringLiteral("context.pdf"));
    EXPECT_EQ(printToPdf(inContext, {0, 2}), 2 * q);
    pages = pdfPageTexts(inContext);
    ASSERT_EQ(pages.size(), 2 * q);
    // With q at 2, output pages 0 and 1 are the plain copy and 2 and 3 the one with answers; both
    // copies are numbered 1 and 2.
    for (int i = 0; i < q; ++i) {
        EXPECT_TRUE(hasPageNumber(pages[i], i + 1));
        EXPECT_TRUE(hasPageNumber(pages[q + i], i + 1));
        // simplified() collapses runs of white space, so a mere shift in layout does not count as
        // a difference. The second copy must also be longer, since the answers add text.
        EXPECT_NE(pages[i].simplified(), pages[q + i].simplified()) << "page " << i + 1;
        EXPECT_GT(pages[q + i].simplified().size(), pages[i].simplified().size()) << "page " << i + 1;
    }
    EXPECT_FALSE(doc().answersRevealed());
}

TEST_F(PrintingCommandsTest, PrintToPdfWritesTheTitledPrintoutWithQuestionsAndAnswers)
{
    if (!popplerInstalled())
        GTEST_SKIP() << "pdfinfo and pdftotext are needed";
    const int total = doc().printPageCount(MPrintOptionsDlg::AnswerSheet, true);
    const QString pdf = path(QStringLiteral("out.pdf"));
    QStringList suggested;
    // The command opens the options first and the file dialog second, and the one handler serves
    // both by checking the dialog's type.
    ModalAnswerer answerer(QMessageBox::Ok, [&](QDialog& dialog) {
        if (auto* options = qobject_cast<MPrintOptionsDlg*>(&dialog)) {
            choose(*options, {0, 0});
            options->accept();
        } else if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            // Read before typeFileName changes the selection, so this is the name the window
            // itself proposed.
            suggested = files->selectedFiles();
            typeFileName(*files, pdf);
        } else {
            dialog.reject();
        }
    });
    window->on_actionPrint_to_PDF_triggered();

    EXPECT_EQ(answerer.dialogTitles().value(0), QStringLiteral("Printing Options"));
    ASSERT_EQ(suggested.size(), 1);
    // The assignment has not been saved at this point, so the proposal comes from the heading's
    // title.
    EXPECT_EQ(QFileInfo(suggested.first()).fileName(), QStringLiteral("Quiz"));
    EXPECT_EQ(pdfInfoField(pdf, QStringLiteral("Title")),
              globalObject.programInfo.m_strFullName.toQString() + QStringLiteral(" - Quiz"));
    EXPECT_EQ(pdfPageCount(pdf), total);
    const QString text = pdfPageTexts(pdf).join(QString());
    // Any amount of white space is accepted after the number, because the -layout option pads text
    // to mirror the page. Finding both 1 and 70 shows that the questions run from first to last.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("1\\)\\s+What is"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("70\\)\\s+What is"))));
    EXPECT_TRUE(text.contains(QStringLiteral("Answers to Quiz (ID: 5)")));
    EXPECT_TRUE(answerer.boxes().isEmpty());
    EXPECT_FALSE(doc().isModified());
}

// Print to PDF, and Print with the print dialog's "print to file", over an
// older PDF on a disk with room for half of the new one: each says that the
// file could not be written, with the system's reason, as a failed save
// does, and the older PDF stays byte for byte with nothing beside it.
TEST_F(PrintingCommandsTest, PrintingToAFileOnAFullDiskKeepsTheOldFileAndSaysSo)
{
    const QString pdf = path(QStringLiteral("out.pdf"));
    ASSERT_GT(printToPdf(pdf, {0, 0}), 0);
    const QByteArray old = fileBytes(pdf);
    const auto handler = [&](QDialog& dialog) {
        if (auto* options = qobject_cast<MPrintOptionsDlg*>(&dialog)) {
            choose(*options, {0, 0});
            options->accept();
        } else if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            // The user agrees to replace the older file.
            files->setOption(QFileDialog::DontConfirmOverwrite);
            typeFileName(*files, pdf);
        } else if (!acceptPrintingToFile(dialog, pdf)) {
            // Reached for a dialog that is neither the options nor a file dialog and that
            // acceptPrintingToFile did not take as a print dialog to accept.
            dialog.reject();
        }
    };
    const std::pair<const char*, void (MainWindow::*)()> commands[] = {
        {"Print to PDF", &MainWindow::on_actionPrint_to_PDF_triggered},
        {"Print to a file", &MainWindow::on_actionPrint_triggered},
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        // A new answerer for each command starts with an empty list of boxes, so the count of one
        // applies to that command alone.
        ModalAnswerer answerer = printAnswerer(QMessageBox::Ok, handler);
        {
            // Half the old size lets writing begin and then fail midway: for a 20000-byte PDF the
            // limit is 10000. The block confines the limit to the command, so the checks after it
            // run without it.
            FileSizeLimit full(rlim_t(old.size() / 2));
            ASSERT_TRUE(full.isActive());
            (window.get()->*command)();
        }
        ASSERT_EQ(answerer.boxes().size(), 1);
        EXPECT_EQ(answerer.boxes()[0].title, globalObject.programInfo.m_trFullName);
        const QString expected =
            QStringLiteral("Could not write to file %1\n\n%2").arg(pdf, FileSizeLimit::refusalText());
        EXPECT_EQ(answerer.boxes()[0].text.toStdString(), expected.toStdString());
        // Comparing inside EXPECT_TRUE keeps the raw bytes of two PDFs out of a failure message;
        // the size is printed instead.
        EXPECT_TRUE(fileBytes(pdf) == old) << fileBytes(pdf).size() << " bytes";
        // Hidden files are listed too, so a leftover temporary file with a leading dot would be
        // noticed.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.pdf")});
        EXPECT_FALSE(doc().isModified());
    }
}

// The print dialog offers the printout's pages for one version and no page
// range for several; cancelling it prints nothing.
TEST_F(PrintingCommandsTest, PrintOffersThePrintoutsPagesForOneVersion)
{
    const struct
    {
        PrintChoice choice;
        // The answer mode the choice should come down to. Printing the assignment alone gives
        // NoAnswers even with the in-context format selected.
        int kind;
        bool withAssignment;
        bool offersRange;
    } cases[] = {
        {{0, 0, "1"}, MPrintOptionsDlg::AnswerSheet, true, true},
        {{2, 0, "1"}, MPrintOptionsDlg::AnswerSheet, false, true},
        {{0, 2, "1"}, MPrintOptionsDlg::AnswersInContext, true, true},
        {{1, 2, "1"}, MPrintOptionsDlg::NoAnswers, true, true},
        {{0, 0, "3"}, MPrintOptionsDlg::AnswerSheet, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.choice.toPrint);
        const int total = doc().printPageCount(c.kind, c.withAssignment);
        // Counting the dialogs guards the checks inside the handler: if the print dialog did not
        // open, they would be skipped without a failure.
        int printDialogs = 0;
        ModalAnswerer answerer(QMessageBox::Ok, [&](QDialog& dialog) {
            if (auto* options = qobject_cast<MPrintOptionsDlg*>(&dialog)) {
                choose(*options, c.choice);
                options->accept();
                // Without this return the accepted options dialog would fall through to the
                // reject() at the end of the handler.
                return;
            }
            if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) {
                ++printDialogs;
                EXPECT_EQ(print->testOption(QAbstractPrintDialog::PrintPageRange), c.offersRange);
                if (c.offersRange) {
                    EXPECT_EQ(print->minPage(), 1);
                    EXPECT_EQ(print->maxPage(), total);
                    EXPECT_EQ(print->printer()->fromPage(), 1);
                    EXPECT_EQ(print->printer()->toPage(), total);
                }
            }
            dialog.reject();
        });
        window->on_actionPrint_triggered();
        EXPECT_EQ(printDialogs, 1);
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(PrintingCommandsTest, CancellingTheOptionsOrTheFileDialogWritesNothing)
{
    for (const bool atOptions : {true, false}) {
        ModalAnswerer answerer(QMessageBox::Ok, [&](QDialog& dialog) {
            // One round cancels at the options, so a single dialog is seen; the other accepts them
            // and cancels the file dialog, which makes two.
            if (qobject_cast<MPrintOptionsDlg*>(&dialog) && !atOptions)
                dialog.accept();
            else
                dialog.reject();
        });
        window->on_actionPrint_to_PDF_triggered();
        EXPECT_EQ(answerer.dialogTitles().size(), atOptions ? 1 : 2);
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(window->undoCount(), 0);
}

// Three versions with "Save each new version", from an unmodified and from a
// modified assignment: two files with the next two version numbers, and the
// assignment, its version and its modified flag as before.
TEST_F(PrintingCommandsTest, ThreeVersionsSaveTheTwoNewOnesAndRestoreTheAssignment)
{
    for (const bool modified : {false, true}) {
        SCOPED_TRACE(modified ? "modified" : "saved");
        // Version files from the first round would bring up the question about replacing them,
        // while this test expects no message boxes. The folder itself is removed as well, so it
        // has to be made again.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        saveAs(QStringLiteral("Quiz.ov-zpc"));
        if (modified) {
            doc().setHeadingVersion(5);
            // Just the flag is raised and the questions stay the same, which lets the end of the
            // test check that the flag survives the run apart from the content.
            doc().markChanged(true);
        }
        const int undoSteps = window->undoCount();
        const QByteArray before = doc().serializedCopy();
        const int total = doc().printPageCount(MPrintOptionsDlg::AnswerSheet, true);

        const QString pdf = path(QStringLiteral("three.pdf"));
        ModalAnswerer answerer = printAnswerer();
        // The current version is printed first and then the two new ones; with a printout of three
        // pages that makes nine.
        EXPECT_EQ(printToPdf(pdf, {0, 0, "3", true}), 3 * total);

        EXPECT_TRUE(answerer.boxes().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Quiz 5.ov-zpc")))) << "the first version is the file";
        for (const int version : {6, 7}) {
            const QString file = path(QStringLiteral("Quiz %1.ov-zpc").arg(version));
            // The file is loaded into a separate document, so reading it back does not disturb the
            // assignment under test.
            MDocument saved;
            ASSERT_TRUE(saved.loadFromFile(file)) << file.toStdString();
            EXPECT_EQ(saved.heading().m_version, version);
            EXPECT_EQ(saved.questionCount(), 70);
            EXPECT_NE(imageAtVersion(saved, 5), before) << "version " << version << " has new questions";
        }
        const QStringList pages = pdfPageTexts(pdf);
        if (popplerInstalled()) {
            ASSERT_EQ(pages.size(), 3 * total);
            // The last page of each printout is its answer key, which carries the version. With
            // total 3, version 1 looks at index 5 and expects "(ID: 6)".
            for (int version = 0; version < 3; ++version)
                EXPECT_TRUE(pages[(version + 1) * total - 1].contains(QStringLiteral("(ID: %1)").arg(5 + version)))
                    << "version " << version;
        }
        EXPECT_EQ(doc().serializedCopy(), before);
        EXPECT_EQ(doc().heading().m_version, 5);
        EXPECT_EQ(doc().isModified(), modified);
        EXPECT_EQ(window->isWindowModified(), modified);
        EXPECT_EQ(window->undoCount(), undoSteps) << "printing is no step to undo";
    }
}

// A version file left by an earlier run holds a version that may be on
// paper: it is replaced only when the user says Yes.
TEST_F(PrintingCommandsTest, AnExistingVersionFileIsReplacedOnlyWhenTheUserAgrees)
{
    saveAs(QStringLiteral("Quiz.ov-zpc"));
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        const QString earlier = path(QStringLiteral("Quiz 6.ov-zpc"));
        QFile::remove(earlier);
        // The round answered No still saves version 7, and leaving that file would bring up a
        // second question in the next round.
        QFile::remove(path(QStringLiteral("Quiz 7.ov-zpc")));
        {
            // The inner block closes the file, so its bytes are on disk before printing looks at
            // it.
            QFile file(earlier);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // This text is no saved assignment, so finding it again proves that the file was left
            // untouched.
            file.write("earlier version");
        }
        ModalAnswerer answerer = printAnswerer(answer);
        printToPdf(path(QStringLiteral("again.pdf")), {1, 0, "3", true});

        ASSERT_EQ(answerer.boxes().size(), 1);
        EXPECT_TRUE(answerer.boxes().first().text.contains(earlier));
        QFile file(earlier);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const bool kept = file.readAll() == "earlier version";
        EXPECT_EQ(kept, answer == QMessageBox::No);
        // The answer about version 6 must not affect version 7, which is saved in both rounds.
        MDocument next;
        EXPECT_TRUE(next.loadFromFile(path(QStringLiteral("Quiz 7.ov-zpc"))));
        EXPECT_EQ(next.heading().m_version, 7);
        EXPECT_EQ(doc().heading().m_version, 5);
    }
}

// A version that cannot be written is reported, and the run goes on: the
// next version is saved and the assignment is restored.
TEST_F(PrintingCommandsTest, AVersionFileThatCannotBeWrittenIsReportedAndTheRunGoesOn)
{
    saveAs(QStringLiteral("Quiz.ov-zpc"));
    const QByteArray before = doc().serializedCopy();
    // A folder where the first version file would go.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("Quiz 6.ov-zpc"))));
    ModalAnswerer answerer = printAnswerer(QMessageBox::Yes);
    const int pages = printToPdf(path(QStringLiteral("blocked.pdf")), {1, 0, "3", true});

    QStringList texts;
    for (const ModalAnswerer::Box& box : answerer.boxes())
        texts << box.text;
    ASSERT_EQ(texts.size(), 2) << texts.join(QLatin1Char('|')).toStdString();
    // Of the two boxes just the second is pinned down: it has to report the failed save and name
    // the path concerned.
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("Could not save version file:\n")));
    EXPECT_TRUE(texts[1].contains(path(QStringLiteral("Quiz 6.ov-zpc"))));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("Quiz 6.ov-zpc"))).isDir());
    MDocument next;
    EXPECT_TRUE(next.loadFromFile(path(QStringLiteral("Quiz 7.ov-zpc"))));
    // Version 6 is still printed although its file could not be saved, so the page count is that
    // of a full run of three.
    EXPECT_EQ(pages, 3 * assignmentPages());
    EXPECT_EQ(doc().serializedCopy(), before);
}

TEST_F(PrintingCommandsTest, ADeviceThatCannotStartIsReportedAndNothingChanges)
{
    saveAs(QStringLiteral("Quiz.ov-zpc"));
    const QByteArray before = doc().serializedCopy();
    ModalAnswerer answerer = printAnswerer();
    // The parent folder does not exist, so the writer cannot open its file and painting cannot
    // begin.
    const QString unreachable = path(QStringLiteral("no such folder/out.pdf"));
    EXPECT_EQ(printToPdf(unreachable, {0, 0, "3", true}), 0);
    ASSERT_EQ(answerer.boxes().size(), 1);
    EXPECT_EQ(answerer.boxes().first().text,
              QStringLiteral("Could not print: the print device could not be initialized."));
    // Three versions with saving were asked for, so the absence of this file shows that a failed
    // start ends the run before new versions are saved.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Quiz 6.ov-zpc"))));
    EXPECT_EQ(doc().serializedCopy(), before);
    EXPECT_FALSE(doc().isModified());
}

// Saving versions of an assignment that was never saved asks for its file
// first, under a name made safe from the heading's title; the versions are
// named after that file. Cancelling that question prints nothing.
TEST_F(PrintingCommandsTest, VersionsOfAnUnsavedAssignmentAskForItsFileFirst)
{
    MHeading heading = doc().heading();
    heading.m_title = CString::fromQString(QStringLiteral("Unit 3: Sequences/Series <b>"));
    // With the listener off, changing the title does not reach the window as an edit.
    window->attachDocumentListener(false);
    doc().setHeading(heading);
    window->attachDocumentListener(true);
    const QByteArray before = doc().serializedCopy();

    // Cancelling comes first because saving gives the window a current file, after which there
    // would be no question left to cancel.
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "saved");
        QStringList suggested;
        int fileDialogs = 0;
        ModalAnswerer answerer = printAnswerer(QMessageBox::Ok, [&](QDialog& dialog) {
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            // Counting just the file dialogs shows that the question comes once per run, not once
            // for each version.
            fileDialogs += files ? 1 : 0;
            if (!files || cancel) {
                dialog.reject();
                return;
            }
            suggested = files->selectedFiles();
            typeFileName(*files, path(QStringLiteral("Unit 3.ov-zpc")));
        });
        const QString pdf = path(QStringLiteral("versions.pdf"));
        const int pages = printToPdf(pdf, {1, 0, "3", true});
        EXPECT_EQ(fileDialogs, 1);
        EXPECT_TRUE(answerer.boxes().isEmpty()) << answerer.boxes().value(0).text.toStdString();
        if (cancel) {
            EXPECT_EQ(pages, 0);
            EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
            EXPECT_TRUE(window->currentFileName().isEmpty());
            continue;
        }
        ASSERT_EQ(suggested.size(), 1);
        // The colon, slash and angle brackets are dropped and nothing is put in their place, so
        // "Sequences/Series" closes up to "SequencesSeries".
        EXPECT_EQ(QFileInfo(suggested.first()).fileName(), QStringLiteral("Unit 3 SequencesSeries b"));
        // Canonical paths resolve symbolic links, so a temporary folder reached through a link
        // still compares equal.
        EXPECT_EQ(QFileInfo(window->currentFileName()).canonicalFilePath().toStdString(),
                  QFileInfo(path(QStringLiteral("Unit 3.ov-zpc"))).canonicalFilePath().toStdString());
        // The name comes from the file the user typed, "Unit 3", and not from the longer
        // suggestion.
        EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("Unit 3 6.ov-zpc"))));
        EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("Unit 3 7.ov-zpc"))));
        EXPECT_EQ(pages, 3 * assignmentPages());
    }
    EXPECT_EQ(doc().serializedCopy(), before);
}

TEST_F(PrintingCommandsTest, PageSetupStoresTheLayoutInTwipsAndMarksTheChange)
{
    window->attachDocumentListener(false);
    doc().setPageSizeCode(MDocument::kPageCodeLetter);
    doc().setOrientation(MDocument::kPortrait);
    // A twip is 1/1440 inch, so these are 0.75, 0.5, 0.625 and 1 inch for left, top, right and
    // bottom. Four different values make a swap of two sides show up below.
    ASSERT_TRUE(doc().setMargins(1080, 720, 900, 1440));
    doc().markChanged(false);
    window->attachDocumentListener(true);

    // Accepted as shown: the same page and margins, and a change to undo.
    {
        // The answerer lives just for this block, so its accepting handler is gone before the
        // cancelled round begins.
        ModalAnswerer answerer(QMessageBox::Ok, [](QDialog& dialog) {
            if (qobject_cast<QPageSetupDialog*>(&dialog))
                dialog.accept();
            else
                dialog.reject();
        });
        window->on_actionPageSetup_triggered();
        EXPECT_EQ(answerer.dialogTitles().size(), 1);
    }
    EXPECT_EQ(doc().pageSizeCode(), MDocument::kPageCodeLetter);
    EXPECT_EQ(doc().orientation(), MDocument::kPortrait);
    // The margins must come back from the dialog to the exact twip, even 900, which is 15.875 mm.
    EXPECT_EQ(doc().margins().left, 1080);
    EXPECT_EQ(doc().margins().top, 720);
    EXPECT_EQ(doc().margins().right, 900);
    EXPECT_EQ(doc().margins().bottom, 1440);
    EXPECT_TRUE(doc().isModified());
    // Accepting the dialog counts as one undo step even though no value differs.
    EXPECT_EQ(window->undoCount(), 1);

    // Cancelled: nothing changes.
    {
        // With no handler given, the answerer rejects the dialog, which is the cancel being
        // tested.
        ModalAnswerer answerer;
        window->on_actionPageSetup_triggered();
    }
    EXPECT_EQ(window->undoCount(), 1);
}

} // namespace
