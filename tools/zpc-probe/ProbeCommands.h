#pragma once

#include <QString>
#include <QStringList>

class MDocument;
class MPrintable;
class PdfFileOutput;
class QImage;
class QPdfWriter;

enum ProbeExitCode { ProbeOk = 0, ProbeFailed = 1, ProbeBadArgument = 2 };

struct ProbeCommand
{
    const char* name;
    const char* synopsis;
    int (*run)(const QStringList& args);
};

// The table of subcommands; each command file adds its rows.
const ProbeCommand* findProbeCommand(const QString& name);
QString probeUsage();

// Renderings have at least this margin around the drawing (pixels), and
// this padding inside it.
inline constexpr int kRenderMinMargin = 18;
inline constexpr int kRenderPad = 10;

// Prints a message on standard error and returns ProbeBadArgument.
int probeBadArgument(const QString& message);

// Renders `printable` at zoomPercent with the probe's margins and padding.
// False, with the reason on standard error, when no image was made (an
// image over the size cap is refused, never allocated); `what` names the
// item in the message.
bool renderForProbe(MPrintable& printable, double zoomPercent, QImage& image, const char* what);
// Writes a transparent rendering as a PNG on white, as people look at it.
// False, with the reason on standard error, when the file is not written.
bool saveOnWhite(const QImage& image, const QString& path);
// Writes the image as a PNG through the checked file replacement, as the
// program writes its files: an old file stays unless the new one is
// complete. False, with the reason on standard error, when it is not
// written.
bool writeProbePng(const QImage& image, const QString& path);
// The printout's PDF page: the document's sheet, turned as the document is,
// painted from the sheet's corner.
void setUpPrintoutPdf(QPdfWriter& writer, const MDocument& document);
// Writes a painted PDF to its file; false, with the reason on standard
// error, when it is not written (an old file then stays).
bool commitProbePdf(PdfFileOutput& pdf);

int runDump(const QStringList& args);
int runCrc16(const QStringList& args);
int runWords(const QStringList& args);
int runTerm(const QStringList& args);
int runRenderTerm(const QStringList& args);
int runRender(const QStringList& args);
int runMathList(const QStringList& args);
int runSvg(const QStringList& args);
int runGraph(const QStringList& args);
int runNumberLine(const QStringList& args);
int runPlaneFunction(const QStringList& args);
int runPlaneCommands(const QStringList& args);
int runComplexGraph(const QStringList& args);
int runPolar(const QStringList& args);
int runTyped(const QStringList& args);
int runEval(const QStringList& args);
int runSimplify(const QStringList& args);
int runLatex(const QStringList& args);
int runAsciiMath(const QStringList& args);
int runMarkupCorpus(const QStringList& args);
int runSolve(const QStringList& args);
int runDiff(const QStringList& args);
int runPrefs(const QStringList& args);
int runQuestionPng(const QStringList& args);
int runDocNew(const QStringList& args);
int runDocResave(const QStringList& args);
int runPanel(const QStringList& args);
int runDocInfo(const QStringList& args);
int runDocPdf(const QStringList& args);
int runDocPages(const QStringList& args);
int runCatalogue(const QStringList& args);
int runGenerate(const QStringList& args);
int runPrintTests(const QStringList& args);
int runPiecewise(const QStringList& args);
int runFigure(const QStringList& args);
int runConic(const QStringList& args);
int runConicRandom(const QStringList& args);
int runTrigLimit(const QStringList& args);
int runIdentity(const QStringList& args);
int runPreferencePictures(const QStringList& args);
int runInsertMenus(const QStringList& args);
int runCustomExamples(const QStringList& args);
int runCustomEditor(const QStringList& args);
int runUserGraph(const QStringList& args);
