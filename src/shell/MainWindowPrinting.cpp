// The main window's commands that put the assignment on paper or into a
// PDF file, in one or several versions, and its page set-up.

#include "shell/MainWindow.h"

#include "shell/MainWindowUi.h"
#include "shell/PrintoutPages.h"

#include "core/FileReplacement.h"
#include "core/MLogFile.h"
#include "math/values/MDrawContext.h"
#include "model/MDocument.h"
#include "model/MHeading.h"
#include "shell/MGlobalObject.h"
#include "view/MPrintOptionsDlg.h"
#include "view/MScreenAssignment.h"
#include "view/PdfFileOutput.h"
#include "view/PrinterFileOutput.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {

QString printingTitle()
{
    return globalObject.programInfo.m_trFullName;
}

// A code that names no standard size (an older file's custom paper) is
// printed on the document's own physical size.
QPageSize pageSizeOf(const MDocument& document)
{
    const QPageSize standard(QPageSize::PageSizeId(document.pageSizeCode()));
    return standard.isValid() ? standard : QPageSize(document.physicalPageSize(), QPageSize::Millimeter);
}

QPageLayout::Orientation pageOrientationOf(const MDocument& document)
{
    return document.orientation() == MDocument::kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Twips from inches, rounded half away from zero.
int twipsFromInches(double inches)
{
    return int(std::lround(inches * MDrawContext::kLogicalUnitsPerInch));
}

void abortPrinterJob(QPagedPaintDevice* device)
{
    if (auto* printer = dynamic_cast<QPrinter*>(device))
        printer->abort();
}

// Where the versions of a multi-version run are saved: the open file's
// folder (the documents folder for an assignment never saved) and base
// name (the heading's title for one never saved).
struct VersionFileStem
{
    QString folder;
    QString baseName;
};

VersionFileStem versionFileStem(const QString& currentFile, const MDocument& document)
{
    VersionFileStem stem;
    if (currentFile.isEmpty()) {
        stem.folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        stem.baseName = MainWindow::sanitizedFileName(document.heading().m_title.toQString());
    } else {
        const QFileInfo info(currentFile);
        stem.folder = info.absoluteDir().canonicalPath();
        if (stem.folder.isEmpty())
            stem.folder = info.absolutePath();
        stem.baseName = info.completeBaseName();
    }
    if (!stem.folder.endsWith(QLatin1Char('/')) && !stem.folder.endsWith(QLatin1Char('\\')))
        stem.folder += QLatin1Char('/');
    return stem;
}

} // namespace

// --- Which pages a printout draws -----------------------------------------------------------

QList<PrintoutRun> printoutRuns(int total, int assignmentPages, int answerMode, bool withAssignment, int from,
                                int to)
{
    QList<PrintoutRun> runs;
    const int first = std::max(from, 1);
    const int last = to <= 0 ? total : std::min(to, total);
    // A range outside the printout, or one that ends before it begins, is
    // no page at all: nothing is drawn rather than a page nobody asked for.
    if (first > last)
        return runs;

    int answerStart = withAssignment ? assignmentPages + 1 : 1;
    if (withAssignment && first <= assignmentPages)
        runs.append({first, std::min(assignmentPages, last), false, false});
    if (last < answerStart)
        return runs;
    answerStart = std::max(answerStart, first);

    switch (answerMode) {
    case MPrintOptionsDlg::AnswerSheet:
    case MPrintOptionsDlg::OddAnswerSheet: {
        // The answer sheet follows the assignment in the document's own
        // numbering, also when the assignment is not printed.
        const int shift = withAssignment ? 0 : assignmentPages;
        runs.append({answerStart + shift, last + shift, answerMode == MPrintOptionsDlg::OddAnswerSheet, false});
        break;
    }
    case MPrintOptionsDlg::AnswersInContext: {
        const int shift = withAssignment ? assignmentPages : 0;
        runs.append({answerStart - shift, last - shift, false, true});
        break;
    }
    default:
        break;
    }
    return runs;
}

int pageSizeCodeOf(const QPageLayout& layout)
{
    QPageSize::PageSizeId id = layout.pageSize().id();
    if (id == QPageSize::Custom && layout.orientation() == QPageLayout::Landscape)
        id = QPageSize::id(layout.pageSize().size(QPageSize::Inch).transposed(), QPageSize::Inch,
                           QPageSize::FuzzyMatch);
    return int(id);
}

void MainWindow::printPageRange(MDrawContext& context, int from, int to, int answerMode, bool withAssignment,
                                bool firstPage)
{
    MDocument& document = globalObject.ensureDocument();
    const int assignmentPages = document.printPageCount(MPrintOptionsDlg::NoAnswers, true);
    const int total = document.printPageCount(answerMode, withAssignment);
    const int revealed = document.answersRevealed();
    for (const PrintoutRun& run : printoutRuns(total, assignmentPages, answerMode, withAssignment, from, to)) {
        document.setAnswersRevealed(run.answersRevealed);
        document.printPages(context, run.firstPage, run.lastPage, run.oddAnswersOnly, firstPage);
        firstPage = false;
    }
    document.setAnswersRevealed(revealed != 0);
}

// --- Versions -------------------------------------------------------------------------------

bool MainWindow::printVersions(MDrawContext& context, const MPrintOptionsDlg& options, int from, int to)
{
    MDocument& document = globalObject.ensureDocument();
    const int versions = std::max(options.numVersions(), 1);
    const int answerMode = options.answerMode();
    const bool withAssignment = options.printsAssignment();
    const int flags = options.scrambleFlags();
    const double length = document.measureLength(false, false);
    const bool wasModified = document.isModified();
    QPagedPaintDevice* device = dynamic_cast<QPagedPaintDevice*>(context.painter()->device());

    VersionFileStem stem;
    QByteArray backup;
    if (versions > 1) {
        stem = versionFileStem(currentFile, document);
        if (!document.saveToBytes(backup)) {
            abortPrinterJob(device);
            QMessageBox::warning(this, printingTitle(),
                                 tr("Could not print multiple versions: failed to save a backup of the document."));
            return false;
        }
        // The versions change and finally replace the sets the selection
        // points into.
        ui->scrollAreaWidgetContents->clearSelectedQuestions();
    }

    for (int i = 0; i < versions; ++i) {
        printPageRange(context, from, to, answerMode, withAssignment, i == 0);
        if (versions == 1)
            break;
        if (i >= 1 && options.savesVersions())
            saveVersionFile(stem.folder + stem.baseName
                            + QStringLiteral(" %1.").arg(document.heading().m_version)
                            + globalObject.programInfo.m_extension);
        if (i + 1 < versions) {
            document.modifyQuestionSets(flags);
            document.fitToLength(length, false);
            document.setHeadingVersion(document.heading().m_version + 1);
        }
    }

    if (versions > 1) {
        if (!document.loadFromBytes(backup))
            QMessageBox::warning(this, printingTitle(),
                                 tr("Could not restore the original document after printing.\n\nYour assignment "
                                    "may have been modified."));
        // Printing is no change to undo: the flag goes back to what it was
        // with the window's listener away, and the window refreshes as the
        // listener would.
        const bool listening = documentCallback != 0;
        attachDocumentListener(false);
        document.markChanged(wasModified);
        if (listening)
            attachDocumentListener(true);
        onDocumentChanged(false);
    }
    return true;
}

bool MainWindow::saveVersionFile(const QString& path)
{
    if (QFileInfo::exists(path)) {
        // The file may hold a version printed before, whose printout is out
        // there: it is replaced only when the user says so.
        const QMessageBox::StandardButton answer = QMessageBox::question(
            this, printingTitle(),
            tr("The version file %1 already exists.\n\nDo you want to replace it?").arg(path),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            globalObject.log.addFormatted(MLogFile::Information, "Kept existing version file '%s'",
                                          path.toUtf8().constData());
            return false;
        }
    }
    if (globalObject.ensureDocument().saveToFile(path))
        return true;
    QMessageBox::warning(this, printingTitle(), tr("Could not save version file:\n%1").arg(path));
    return false;
}

// --- Devices --------------------------------------------------------------------------------

bool MainWindow::printToDevice(QPagedPaintDevice* device, const MPrintOptionsDlg& options, int from, int to)
{
    if (options.numVersions() > 1 && options.savesVersions() && currentFile.isEmpty()) {
        if (!on_actionSaveAs_triggered()) {
            abortPrinterJob(device);
            return false;
        }
    }

    MDrawContext context(device);
    if (!context.painter()->isActive()) {
        abortPrinterJob(device);
        QMessageBox::warning(this, printingTitle(), tr("Could not print: the print device could not be initialized."));
        return false;
    }
    context.setZoom(0, 1.0);
    // The painter starts at the corner of the printable area; the document
    // places everything from the sheet's corner.
    const QPointF corner = device->pageLayout().paintRect(QPageLayout::Inch).topLeft();
    context.setTransform(QTransform::fromTranslate(-corner.x() * MDrawContext::kLogicalUnitsPerInch,
                                                   corner.y() * MDrawContext::kLogicalUnitsPerInch),
                         false);
    return printVersions(context, options, from, to);
}

// --- Commands -------------------------------------------------------------------------------

void MainWindow::on_actionPrint_triggered()
{
    MPrintOptionsDlg options(this);
    if (options.exec() != QDialog::Accepted)
        return;
    MDocument& document = globalObject.ensureDocument();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(pageSizeOf(document));
    printer.setPageOrientation(pageOrientationOf(document));

    QPrintDialog dialog(&printer, this);
    if (options.numVersions() == 1) {
        const int total = document.printPageCount(options.answerMode(), options.printsAssignment());
        dialog.setMinMax(1, std::max(total, 1));
        printer.setFromTo(1, std::max(total, 1));
    } else {
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    int from = 1;
    int to = 0;
    if (printer.printRange() == QPrinter::PageRange) {
        from = printer.fromPage();
        to = printer.toPage();
    }
    // The dialog's "print to file" is written aside and replaces the old
    // file only when complete.
    PrinterFileOutput output(printer);
    if (output.isReady() && !printToDevice(&printer, options, from, to))
        return;
    QString error;
    if (!output.commit(&error))
        QMessageBox::warning(this, printingTitle(), fileNotWrittenText(output.targetPath(), error));
}

void MainWindow::on_actionPrint_to_PDF_triggered()
{
    MPrintOptionsDlg options(this);
    if (options.exec() != QDialog::Accepted)
        return;
    QFileDialog dialog(this, QString(), startDirectory(), tr("PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(suggestedFileName());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList files = dialog.selectedFiles();
    if (files.size() != 1 || files.first().isEmpty())
        return;

    const MDocument& document = globalObject.ensureDocument();
    // Drawn in memory and written only when complete: a failure keeps the
    // old file.
    PdfFileOutput pdf(files.first());
    QPdfWriter& writer = pdf.writer();
    writer.setPageSize(pageSizeOf(document));
    writer.setPageOrientation(pageOrientationOf(document));
    // The document keeps its own margins: the writer paints from the sheet's
    // corner.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(globalObject.programInfo.m_strFullName.toQString() + QStringLiteral(" - ")
                    + document.heading().m_title.toQString());
    if (!printToDevice(&writer, options, 1, 0))
        return;
    QString error;
    if (!pdf.commit(&error))
        QMessageBox::warning(this, printingTitle(), fileNotWrittenText(pdf.path(), error));
}

void MainWindow::on_actionPageSetup_triggered()
{
    MDocument& document = globalObject.ensureDocument();
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageSize(pageSizeOf(document));
    printer.setPageOrientation(pageOrientationOf(document));
    const IntRect& margins = document.margins();
    const double perInch = MDrawContext::kLogicalUnitsPerInch;
    printer.setPageMargins(QMarginsF(margins.left / perInch, margins.top / perInch, margins.right / perInch,
                                     margins.bottom / perInch),
                           QPageLayout::Inch);

    QPageSetupDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QPageLayout layout = printer.pageLayout();
    const QMarginsF inches = layout.margins(QPageLayout::Inch);
    document.setPageSizeCode(pageSizeCodeOf(layout));
    document.setOrientation(layout.orientation() == QPageLayout::Landscape ? MDocument::kLandscape
                                                                           : MDocument::kPortrait);
    document.setMargins(twipsFromInches(inches.left()), twipsFromInches(inches.top()),
                        twipsFromInches(inches.right()), twipsFromInches(inches.bottom()));
    document.markChanged(true);
}
