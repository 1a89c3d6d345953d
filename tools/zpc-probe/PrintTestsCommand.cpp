/*
 * Prints one entry of the test pages, or the default entry when no index is given, into a PDF
 * through QPrinter. The drawing goes through PrinterFileOutput, and the command succeeds only once
 * its commit() has.
 */
#include "ProbeCommands.h"

#include "math/values/MDrawContext.h"
#include "view/PrinterFileOutput.h"
#include "view/printtests/PrintTestPages.h"

#include <QPrinter>

#include <cstdio>

int runPrintTests(const QStringList& args)
{
    if (args.isEmpty() || args.size() > 2)
        return probeBadArgument(QStringLiteral("print-tests takes OUT.pdf [INDEX]"));
    int index = PrintTests::kAllTestPages;
    if (args.size() == 2) {
        bool ok = false;
        index = args.at(1).toInt(&ok);
        // Both ends are exclusive: kCurrentView is refused and kEntryCount - 1 is the last entry
        // accepted.
        if (!ok || index <= PrintTests::kCurrentView || index >= PrintTests::kEntryCount)
            return probeBadArgument(QStringLiteral("print-tests: INDEX is a test-page entry from 1 to %1")
                                        .arg(PrintTests::kEntryCount - 1));
    }

    // The viewer's printer, with the file the print dialog would name,
    // written as the viewer writes it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(args.at(0));
    PrinterFileOutput output(printer);
    // An output that is not ready skips the drawing and leaves the verdict to commit(). The block
    // also ends the life of the drawing context before commit() runs.
    if (output.isReady()) {
        MDrawContext context(&printer);
        if (!context.painter()->isActive()) {
            std::fprintf(stderr, "zpc-probe: could not write '%s'\n", args.at(0).toUtf8().constData());
            return ProbeFailed;
        }
        PrintTests::printEntry(context, index);
    }
    QString error;
    if (!output.commit(&error)) {
        std::fprintf(stderr, "zpc-probe: could not write '%s': %s\n", args.at(0).toUtf8().constData(),
                     error.toUtf8().constData());
        return ProbeFailed;
    }
    return ProbeOk;
}
