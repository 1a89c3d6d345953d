/*
 * Holds the table that ties each command name to its help line and its function, and the helpers
 * the commands share for errors and pictures. A name is looked up with findProbeCommand, and the
 * same table gives the usage text. A drawing command renders with renderForProbe, flattens the
 * result with saveOnWhite, and that ends in writeProbePng. The helpers print their own message on
 * standard error when they fail, so a caller has only to return the matching exit code.
 */
#include "ProbeCommands.h"

#include "core/FileReplacement.h"
#include "core/ImageHelpers.h"
#include "core/IntGeometry.h"
#include "math/values/MPrintable.h"

#include <QImage>
#include <QPainter>

#include <cstdio>
#include <iterator>

namespace {

// Each row holds the name to type, the help line and the function to run. The help line begins
// with the name again, because the usage text prints that line alone; a renamed command has to
// change in both places. Rows appear in the usage text in this order, and the lookup takes the
// first match, so a second row with the same name would never be reached.
const ProbeCommand kCommands[] = {
    {"dump", "dump FILE    walk an archive stream: class tags, objects, counts, keyed lists, with byte offsets", runDump},
    {"crc16", "crc16 TEXT   the CRC-16/X-25 of TEXT's UTF-8 bytes, as 0x and four hex digits", runCrc16},
    {"words", "words NUMBER NUMBER in English words, as word problems spell it", runWords},
    {"term", "term TEXT    a typed term, normalised: its typed text, LaTeX and AsciiMath, one per line", runTerm},
    {"render-term", "render-term TEXT OUT.png  draw a typed term at screen size into a PNG", runRenderTerm},
    {"render", "render TEXT OUT.png [--zoom PERCENT] [--holder] [--augmented] [--simplify CODE] [--incomplete-limits]  draw typed mathematics into a PNG; prints the extent",
     runRender},
    {"mathlist", "mathlist TEXT OUT.png [--width W]  read question text with its bracket notation, wrap it at W twips, draw it into a PNG",
     runMathList},
    {"svg", "svg TEXT OUT.svg [--text]  typed mathematics (or with --text question text) as the compact SVG document a preview saves; prints its view box",
     runSvg},
    {"graph", "graph ITEMS OUT.png [--window XMIN XMAX YMIN YMAX] [--size INCHES] [--answer]  a question graph of items 'y<=2x+1; x>3; (1,2)' drawn through the holder into a PNG",
     runGraph},
    {"numberline", "numberline INTERVALS OUT.png [--range MIN MAX] [--size INCHES] [--answer]  a number line marking intervals '[-3,5); (7,inf)' drawn through the holder into a PNG",
     runNumberLine},
    {"plane-function", "plane-function RELATION OUT.png [--window XMIN XMAX YMIN YMAX] [--units XKIND YKIND] [--points]  a coordinate plane (units 1 plain, 2 degrees, 3 radians) with a function of x plotted, its holes, jumps and asymptotes marked, or another relation ('2x+1 = y', '(2, 3)') drawn ('-': none), drawn into a PNG ('-': none); prints the alternative text and with --points the curve's pieces, their arrowheads' tips, the dots the curve holds itself, the plane's dots, open circles, holes and vertical asymptotes in graph units",
     runPlaneFunction},
    {"plane", "plane 'COMMAND; COMMAND...' OUT.png [--window XMIN XMAX YMIN YMAX] [--svg]  graph commands ('circle(0, 0, 3)', 'y = x^2', 'piecewise [x] if [x < 0], [1] if [x >= 0]') run in turn on a coordinate plane, drawn into a PNG (or with --svg an SVG file); prints each command's message and the alternative text",
     runPlaneCommands},
    {"complex-graph", "complex-graph FIRST SECOND OUT.png [--polar] [--on-grid] [--radians] [--size INCHES]  the answer graph of the complex number FIRST + SECOND i (with --polar the modulus FIRST and angle SECOND in degrees) on the complex plane, or with --on-grid on a polar grid labelled in degrees (or radians), drawn into a PNG; prints the window or the grid's reach",
     runComplexGraph},
    {"polar", "polar TEXT OUT.png [--span N] [--radians] [--range LOW HIGH]  a polar curve r(θ) (θ in degrees, over 0 to 360 unless given) or a relation ('r = 2', 'θ = 45', 'r^2 = 9cos(2θ)') on a 2-inch polar grid of radii up to N/2 (default 14), drawn into a PNG ('-': none); prints the sections and their point counts",
     runPolar},
    {"typed", "typed TEXT   typed mathematics read and written back as typed text, or 'invalid' and the message",
     runTyped},
    {"eval", "eval TEXT [NAME=VALUE ...]  the value of typed mathematics (12 significant digits), or 'no value'",
     runEval},
    {"simplify", "simplify CODE TEXT  typed mathematics after the command CODE (600 standard), as typed text",
     runSimplify},
    {"latex", "latex TEXT [CODE ...]  LaTeX of typed mathematics, with display codes stored on every node", runLatex},
    {"asciimath", "asciimath TEXT [CODE ...]  AsciiMath of typed mathematics, with display codes as for latex",
     runAsciiMath},
    {"markup-corpus", "markup-corpus N SEED  'latex<TAB>...' and 'asciimath<TAB>...' lines: golden rows, then N random expressions",
     runMarkupCorpus},
    {"solve", "solve TEXT [LO HI]  the exact solutions of a typed equation (trigonometric ones within LO..HI), as text",
     runSolve},
    {"diff", "diff VAR TEXT [MISTAKE]  the derivative of typed mathematics by VAR (0: its only variable), as typed text",
     runDiff},
    {"prefs", "prefs        the preferences as loaded from the settings store, one 'field=value' a line", runPrefs},
    {"question-png", "question-png MODE OUT.png [--revealed]  a numbered multiple-choice question with its choices in a row (one-column page), a forced grid, or stacked (two columns), or the same question in free response ('free'), drawn into a PNG",
     runQuestionPng},
    {"doc-new", "doc-new OUT.ov-zpc [--sets CLASS:COUNT[:mc] ...]  save a new assignment, empty or with sets of registered question types (:mc makes a set multiple choice)",
     runDocNew},
    {"doc-resave", "doc-resave FILE OUT.ov-zpc  an assignment opened and saved again as the program saves it, so that a change of the writer shows as a change of bytes",
     runDocResave},
    {"panel", "panel CLASS OUT.png [--preset easy|medium|hard] [--seed N]  a question type's options panel, its samples drawn from the seed, grabbed offscreen into a PNG; prints its size",
     runPanel},
    {"doc-info", "doc-info FILE  an assignment's heading, sets and page format, one 'field=value' a line (setN.choices: choices shown and letters of each multiple-choice question); for a file that cannot be opened the message a user would see (exit 1)",
     runDocInfo},
    {"doc-pdf", "doc-pdf FILE OUT.pdf  an assignment's pages with the answer key, footer and page numbers, as printed, into a PDF; prints pages=N",
     runDocPdf},
    {"doc-pages", "doc-pages FILE PREFIX [--revealed|--hidden] [--columns 1|2] [--title TEXT] [--fit-shortest] [--zoom PERCENT] [--pdf OUT.pdf [--in-context]]  an assignment's pages as the screen draws them into PREFIX-N.png, after the given changes, and the printout (with the answer key, or the assignment and its copy with answers shown) into a PDF; prints the page counts",
     runDocPages},
    {"catalogue", "catalogue [--index] [--filter TEXT]  the topic list as shown (table of contents, or the keyword index), one line each: text, tab, the class it opens",
     runCatalogue},
    {"generate", "generate CLASS [--seed N | --seeds N,N,...] [--count K] [--preset easy|medium|hard] [--options V,V,...] [--mc|--fr] [--png PREFIX]  questions of a registered type (--options: its saved option ints in their order, after the preset; bN a saved byte, sTEXT a saved string), one JSON object a line (--seeds: one set per seed in turn): seed, number, leadIn, prompt (figures by their labels), answer, choices (empty in free response), correct (-1 in free response), shown (how many choices the page shows), directions, description; --png draws each as given and with its answers into PREFIX-N.png and PREFIX-N-key.png",
     runGenerate},
    {"print-tests", "print-tests OUT.pdf [INDEX]  the printable viewer's test-page entry INDEX (1..27, default 26: every test page) printed to a PDF as the viewer prints it",
     runPrintTests},
    {"piecewise", "piecewise TEXT [--at X] [--limit X left|right|both] [--continuous X] ...  a piecewise function read from its notation: pieces, typed text, LaTeX and AsciiMath, then one line per query ('none' where there is no value)",
     runPiecewise},
    {"trig-limit", "trig-limit SEED KIND SIDE [--count N]  the trigonometric limit builder at seeds SEED.. (kind 0..2, side 0 both, 1 right, else left): one line 'seed<TAB>function<TAB>point<TAB>limit' each, the limit 'inf', '-inf' or 'none' where it is no number",
     runTrigLimit},
    {"identity", "identity [--rules fundamental|multiple] [--bounds MIN MAX] [--seed N] [--count K] [--png PREFIX] [--time]  K trigonometric identities of one engine seeded with N, each proved in MIN to MAX forms: a line 'identity<TAB>seed<TAB>n<TAB>left<TAB>right', one line 'step<TAB>action<TAB>direction<TAB>form<TAB>caption' per form and the search's node and edge counts; --png draws each proof table into PREFIX-n.png",
     runIdentity},
    {"figure", "figure NAME OUT.png  a named example figure (no NAME lists them) drawn into a PNG", runFigure},
    {"conic", "conic TEXT [OUT.png]  a typed equation of degree two read as a conic: its kind (degenerate ones named: point, two lines, no real points), coefficients and general form, then the kind's standard form and exact values; with OUT.png the conic and its marks drawn on a fitted plane",
     runConic},
    {"conic-random", "conic-random KIND SEED COUNT  COUNT random conics of a kind from seeds SEED, SEED+1, ... (the kind picks the builder's options from the seed), one line each: the seed and the general equation as typed text, or 'none' when the builder gave up",
     runConicRandom},
    {"preference-pictures", "preference-pictures FOLDER  the light and dark pictures of the Question Layout and Notation preference pages (resources/images), written into FOLDER",
     runPreferencePictures},
    {"insert-menus", "insert-menus FOLDER  the Symbol and Math insert menus of the custom-question editor opened (each submenu beside the Math menu), light and then dark, grabbed into FOLDER",
     runInsertMenus},
    {"custom-examples", "custom-examples OUT.ov-zpc  the ten examples of the custom-question editor, one multiple-choice set each (free response without wrong choices), saved as an assignment",
     runCustomExamples},
    {"custom-editor", "custom-editor K OUT.png [--dark]  the custom-question editor of a new set after its Example button gave example K, grabbed into a PNG (in the dark scheme with --dark)",
     runCustomEditor},
    {"usergraph", "usergraph 'COMMAND; COMMAND...' OUT.png [--settings KEY=VALUE,...]  a user-drawn graph as a custom question shows it (keys width, height in inches, xmin, xmax, ymin, ymax, xunits, yunits, axes, grid, square, scale, fractional), with one line 'n<TAB>command<TAB>ok or the graph's error text' per command", runUserGraph},
};

} // namespace

// Walks the table from the top and compares whole names, case included: "polar" finds its row,
// "Polar" does not. The pointer refers into the constant table, so it stays valid for the whole
// run and must not be deleted. An unknown name gives null, which the caller has to test before
// using the row.
const ProbeCommand* findProbeCommand(const QString& name)
{
    for (const ProbeCommand& command : kCommands) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

// Builds the text afresh at each call from the table, so a new row shows up in the help without a
// change here. Each help line is indented by two spaces and ends in a newline, the last one
// included.
QString probeUsage()
{
    QString usage = QStringLiteral("commands:\n");
    for (const ProbeCommand& command : kCommands)
        usage += QStringLiteral("  %1\n").arg(QLatin1String(command.synopsis));
    return usage;
}

// Returns the exit code as well as printing, so that a command can refuse its arguments in a
// single return statement. The message is passed as an argument to the format and not as the
// format itself, so a percent sign in text the user typed prints as it stands. Standard output is
// left to the results.
int probeBadArgument(const QString& message)
{
    std::fprintf(stderr, "zpc-probe: %s\n", message.toUtf8().constData());
    return ProbeBadArgument;
}

// Lays the picture over white, for drawings whose background is transparent. A black pixel of
// alpha 128, for instance, comes out as a mid grey of about 127. The caller's image is not
// changed.
bool saveOnWhite(const QImage& image, const QString& path)
{
    QImage onWhite(image.size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the fill must come before the drawing, or whatever was
    // in memory would show through the transparent parts.
    onWhite.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so painting on the image is
    // finished before it is written.
    QPainter(&onWhite).drawImage(0, 0, image);
    return writeProbePng(onWhite, path);
}

// Writes the image as it is, transparency included; the preference pictures come here directly for
// that reason, while saveOnWhite flattens first. On failure the path and the reason are already
// printed when false comes back, so callers add no message of their own.
bool writeProbePng(const QImage& image, const QString& path)
{
    QString error;
    if (replaceFileWithImage(path, image, "PNG", &error))
        return true;
    std::fprintf(stderr, "zpc-probe: could not write '%s': %s\n", path.toUtf8().constData(),
                 error.toUtf8().constData());
    return false;
}

// Draws any printable into image and tells whether there is a picture to use; after false the
// image is not to be relied on. The word in what names the subject of the error messages, so
// runPolar's "polar" reads as "the polar could not be rendered". The zoom is in percent, 200 being
// twice the normal size.
bool renderForProbe(MPrintable& printable, double zoomPercent, QImage& image, const char* what)
{
    // The same least margin is asked for on all four sides.
    IntRect margins(kRenderMinMargin, kRenderMinMargin, kRenderMinMargin, kRenderMinMargin);
    // Starts as false, so that it is true below only if the rendering has set it.
    bool tooLarge = false;
    printable.renderToImage(image, zoomPercent, margins, kRenderMinMargin, kRenderPad, &tooLarge);
    // Tested before the null check, so that a drawing refused for its size gets the message with
    // the limits and not the general one.
    if (tooLarge) {
        std::fprintf(stderr,
                     "zpc-probe: the %s is too large to render: its image would be over %lld pixels or over %lld "
                     "pixels on a side\n",
                     what, static_cast<long long>(kMaxImagePixels), static_cast<long long>(kMaxImageSide));
        // The limits are cast to long long to match %lld whatever integer type the constants have;
        // a mismatch in a printf argument is undefined behaviour.
        return false;
    }
    // Catches what is left: no size complaint, yet no picture either. Without this check a null
    // image would go on to saveOnWhite, which would have nothing to paint on.
    if (image.isNull()) {
        std::fprintf(stderr, "zpc-probe: the %s could not be rendered\n", what);
        return false;
    }
    return true;
}
