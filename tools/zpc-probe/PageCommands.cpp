// doc-pages: an assignment's pages as the screen shows them, and as a
// printout into a PDF, after changes a teacher makes from the menus
// (answers shown, columns, the heading's title, fit to the shortest length).

#include "ProbeCommands.h"

#include "math/values/MDrawContext.h"
#include "model/MDocument.h"
#include "model/MHeading.h"
#include "shell/PrintoutPages.h"
#include "view/PdfFileOutput.h"

#include <QImage>
#include <QPageSize>
#include <QPdfWriter>

#include <cmath>
#include <cstdio>

namespace {

// Loads an assignment, applies the requested changes to it in memory, then draws its pages as
// numbered PNGs and, when asked, prints it into a PDF. runDocPages drives the order: arguments are
// parsed before anything is loaded, and the changes are made before the pages are measured,
// because columns, title and answers can alter the length. The helpers share one PageOptions and
// one MDocument, so the screen pages and the printout show the same changed document.
constexpr double kDefaultZoom = 100;
// Bounds the PNGs only; the printout and the reported question pages are not cut to it.
constexpr int kMaxPagesDrawn = 200;
// The print options' "Answers in context" mode.
constexpr int kAnswersInContext = 2;

struct PageOptions
{
    QString file;
    QString prefix;
    QString pdf;
    // Three states: -1 leaves the document's own setting alone, 0 hides the answers, 1 shows them.
    int revealed = -1;
    // 0 keeps the document's columns; the parser lets through only 1 or 2.
    int columns = 0;
    QString title;
    // Kept apart from the text so that an empty --title still replaces the heading's title.
    bool hasTitle = false;
    bool fitShortest = false;
    bool inContext = false;
    double zoom = kDefaultZoom;
};

int parsePageOptions(const QStringList& args, PageOptions& options)
{
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // An option that needs a value but stands last fails its own test and ends up in the "--"
        // branch as unknown. A value is taken as it stands, so "--title --hidden" sets the title
        // to "--hidden".
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("--revealed")) {
            options.revealed = 1;
        } else if (arg == QLatin1String("--hidden")) {
            options.revealed = 0;
        } else if (arg == QLatin1String("--fit-shortest")) {
            options.fitShortest = true;
        } else if (arg == QLatin1String("--in-context")) {
            options.inContext = true;
        } else if (arg == QLatin1String("--columns") && hasValue) {
            options.columns = args[++i].toInt();
            // toInt gives 0 for text that is no number, so this test refuses that as well.
            if (options.columns != 1 && options.columns != 2)
                return probeBadArgument(QStringLiteral("--columns takes 1 or 2"));
        } else if (arg == QLatin1String("--title") && hasValue) {
            options.title = args[++i];
            options.hasTitle = true;
        } else if (arg == QLatin1String("--pdf") && hasValue) {
            options.pdf = args[++i];
        } else if (arg == QLatin1String("--zoom") && hasValue) {
            bool read = false;
            options.zoom = args[++i].toDouble(&read);
            if (!read || options.zoom < 10 || options.zoom > 400)
                return probeBadArgument(QStringLiteral("--zoom takes a percentage from 10 to 400"));
        } else if (arg.startsWith(QLatin1String("--"))) {
            return probeBadArgument(QStringLiteral("unknown option %1").arg(arg));
        } else {
            positional << arg;
        }
    }
    if (positional.size() != 2)
        return probeBadArgument(QStringLiteral("doc-pages takes an assignment file and an output prefix"));
    options.file = positional[0];
    options.prefix = positional[1];
    return ProbeOk;
}

void applyChanges(MDocument& document, const PageOptions& options)
{
    if (options.columns > 0)
        document.setNumColumns(options.columns);
    if (options.hasTitle) {
        // The heading is copied, changed in one field and set back, so its other fields keep their
        // values.
        MHeading heading = document.heading();
        heading.m_title = CString::fromQString(options.title);
        document.setHeading(heading);
    }
    if (options.revealed >= 0)
        document.setAnswersRevealed(options.revealed != 0);
    // "Fit to length" answered with "keep the shortest length": no space
    // after any question.
    if (options.fitShortest) {
        // The query is static, not part of this document, so it is set just for this call and
        // cleared straight after. The fit comes last to work on the layout the other changes
        // leave.
        MDocument::setLengthQuery([](double, int) { return MDocument::kLengthKeepShortest; });
        document.fitToLength(0.01, true);
        MDocument::setLengthQuery(nullptr);
    }
}

// One PNG a page, drawn as the screen draws it: white sheet, the page's
// top-left corner at the image's, the answer key behind the questions.
bool writeScreenPages(MDocument& document, const PageOptions& options, int pages)
{
    const IntPoint sheet = document.pageSizeTwips();
    // At 100 percent an inch is 96 pixels, at 150 percent 144. Rounding up below keeps a partly
    // covered last pixel row or column.
    const double pixelsPerTwip = options.zoom / 100 * 96 / MDrawContext::kLogicalUnitsPerInch;
    const QSize size(int(std::ceil(sheet.x * pixelsPerTwip)), int(std::ceil(sheet.y * pixelsPerTwip)));
    for (int page = 1; page <= pages; ++page) {
        QImage image(size, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so it must be filled before drawing.
        image.fill(Qt::white);
        {
            // The inner block destroys the context before the image is written out.
            MDrawContext context(&image);
            context.setZoom(0, options.zoom / 100);
            document.drawScreenPage(context, page);
        }
        // Pages count from 1: prefix "out" gives out-1.png first. A failed write stops the loop,
        // and the files already written stay.
        if (!writeProbePng(image, QStringLiteral("%1-%2.png").arg(options.prefix).arg(page)))
            return false;
    }
    return true;
}

// The printout: the assignment with its answer key, or with --in-context
// the assignment followed by its copy with the answers shown, as the print
// options' modes run it.
void drawPrintout(MDrawContext& context, MDocument& document, const PageOptions& options, int& printed)
{
    if (!options.inContext) {
        printed = document.printPageCount(0, true);
        document.printPages(context, 1, printed, false, true);
        return;
    }
    const int assignmentPages = document.printPageCount(3, true);
    // This count covers the whole in-context printout and is what the caller reports; the count
    // above only tells printoutRuns how long the assignment part is.
    printed = document.printPageCount(kAnswersInContext, true);
    // The runs below switch the answers on the document itself, overriding --revealed and --hidden
    // while printing, so the setting is saved here and put back at the end.
    const bool revealed = document.answersRevealed() != 0;
    bool first = true;
    for (const PrintoutRun& run : printoutRuns(printed, assignmentPages, kAnswersInContext, true, 1, 0)) {
        document.setAnswersRevealed(run.answersRevealed);
        document.printPages(context, run.firstPage, run.lastPage, run.oddAnswersOnly, first);
        first = false;
    }
    document.setAnswersRevealed(revealed);
}

} // namespace

// Call this before a painter starts on the writer, since the first page takes its size and margins
// when painting begins.
void setUpPrintoutPdf(QPdfWriter& writer, const MDocument& document)
{
    writer.setPageSize(QPageSize(document.physicalPageSize(), QPageSize::Millimeter));
    writer.setPageOrientation(document.orientation() == MDocument::kLandscape ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
    // Page coordinates start at the sheet's corner; the document keeps its
    // own margins.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
}

// Call this once the drawing context on the writer is gone. A failure is reported on stderr here,
// so callers only need to return their failure code.
bool commitProbePdf(PdfFileOutput& pdf)
{
    QString error;
    if (pdf.commit(&error))
        return true;
    std::fprintf(stderr, "zpc-probe: could not write '%s': %s\n", pdf.path().toUtf8().constData(),
                 error.toUtf8().constData());
    return false;
}

int runDocPages(const QStringList& args)
{
    PageOptions options;
    if (const int parsed = parsePageOptions(args, options); parsed != ProbeOk)
        return parsed;
    MDocument document;
    if (!document.loadFromFile(options.file)) {
        std::fprintf(stderr, "zpc-probe: could not open %s\n", options.file.toUtf8().constData());
        return ProbeFailed;
    }
    applyChanges(document, options);

    // The question pages set the page count, which decides the page numbers.
    const int questionPages = int(std::ceil(document.measureLength(false, false)));
    // A length of 2.3 pages needs 3 images.
    const int pages = std::min(int(std::ceil(document.measureLength(true, false))), kMaxPagesDrawn);
    if (!writeScreenPages(document, options, pages))
        return ProbeFailed;
    std::printf("questionPages=%d\nscreenPages=%d\n", questionPages, pages);

    if (!options.pdf.isEmpty()) {
        int printed = 0;
        // Declared outside the block below so that it outlives the context painting on its writer
        // and can be committed afterwards.
        PdfFileOutput pdf(options.pdf);
        setUpPrintoutPdf(pdf.writer(), document);
        {
            MDrawContext context(&pdf.writer());
            // An inactive painter means painting could not begin on the output, so this returns
            // without committing. The PNGs are already written by then.
            if (!context.painter()->isActive()) {
                std::fprintf(stderr, "zpc-probe: could not write '%s'\n", options.pdf.toUtf8().constData());
                return ProbeFailed;
            }
            context.setZoom(0, 1.0);
            drawPrintout(context, document, options, printed);
        }
        if (!commitProbePdf(pdf))
            return ProbeFailed;
        std::printf("printedPages=%d\n", printed);
    }
    return ProbeOk;
}
