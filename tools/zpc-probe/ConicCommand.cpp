// A typed equation of degree two read as a conic: what kind it is, its
// general form, and the kind's own values and picture, for looking at the
// conic classes from outside.

#include "ConicProbe.h"
#include "ProbeCommands.h"

#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MOrderedPair.h"
#include "core/RandomHelpers.h"
#include "math/values/MMathObject.h"
#include "platform/ThreadRandom.h"

#include <QImage>

#include <cstdio>
#include <map>

namespace {

// Only the base's operations are asked of it: reading, kind, forms.
class ProbeConic : public MConicSection
{
public:
    // A fixed answer that says nothing about the equation; runConic goes by the result of
    // setFromEquation instead.
    bool isValid() const override { return true; }
    bool fitsInRange(int) const override { return false; }
    CString typeName() const override { return CString("Conic"); }
    MEquation standardEquation() const override { return generalForm(false); }
    MExpression eccentricity() const override { return MExpression(0); }
    // Nothing is drawn from this object: a printer gets it for its coefficients and builds a conic
    // of its own kind for the picture.
    MShape* drawOnGraph(MGeometryGraph&) const override { return nullptr; }
    std::unique_ptr<MGeometryGraph> makeFittedGraph(double) const override { return nullptr; }
};

// The map is a local static, built on the first call. Registrations run during static
// initialisation of other source files, whose order is not fixed, and this way they find the map
// ready.
std::map<MConicKind, ConicPrinter>& conicPrinters()
{
    static std::map<MConicKind, ConicPrinter> printers;
    return printers;
}

// Local static for the same reason as the printers. The keys are ordered, so the list of kinds in
// runConicRandom's usage message comes out sorted.
std::map<QString, ConicRandomBuilder>& conicRandomBuilders()
{
    static std::map<QString, ConicRandomBuilder> builders;
    return builders;
}

} // namespace

// Returns true only so that a namespace-scope constant can be initialised with the call, which
// makes the registration run without anyone calling it. A second builder under the same name
// replaces the first.
bool registerConicRandomBuilder(const char* kindName, ConicRandomBuilder builder)
{
    conicRandomBuilders()[QString::fromLatin1(kindName)] = builder;
    return true;
}

// One printer per kind: registering a kind again replaces its printer. The result serves the same
// purpose as in registerConicRandomBuilder.
bool registerConicPrinter(MConicKind kind, ConicPrinter printer)
{
    conicPrinters()[kind] = printer;
    return true;
}

void printConicValue(const char* name, const CString& value)
{
    std::printf("%s: %s\n", name, value.data());
}

CString conicText(const MExpression& expression)
{
    return expression.markup(1);
}

CString conicText(const MEquation& equation)
{
    return equation.left.markup(1) + " = " + equation.right.markup(1);
}

CString conicText(const MExpression& x, const MExpression& y)
{
    return "(" + x.markup(1) + ", " + y.markup(1) + ")";
}

// The last step of the printers; its result becomes the command's result. An empty path means no
// picture was asked for and counts as success, even with a null graph. A null graph with a path
// given is a failure.
int writeConicPng(std::unique_ptr<MGeometryGraph> graph, const QString& pngPath)
{
    if (pngPath.isEmpty())
        return ProbeOk;
    if (!graph) {
        std::printf("drawing: none\n");
        return ProbeFailed;
    }
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    graph->getRanges(xMin, xMax, yMin, yMax);
    std::printf("window: x %d..%d, y %d..%d\n", xMin, xMax, yMin, yMax);
    // The holder gets the bare pointer and graph is null from here on, so the ranges are read
    // first.
    MMathObject holder(static_cast<MShape*>(graph.release()));
    QImage image;
    if (!renderForProbe(holder, 100, image, "conic"))
        return ProbeFailed;
    return saveOnWhite(image, pngPath) ? ProbeOk : ProbeFailed;
}

// The typed equation is reduced to coefficients in a ProbeConic, the coefficients give the kind,
// and the kind selects the registered printer, which prints the remaining values and writes the
// picture.
int runConic(const QStringList& args)
{
    static const QString usage = QStringLiteral("conic TEXT [OUT.png]");
    if (args.isEmpty() || args.size() > 2)
        return probeBadArgument(usage);
    const CString text = CString::fromQString(args.first());
    // Tested before parsing, so that text without an equals sign is reported as a bad argument and
    // not as an equation that is no conic.
    if (!args.first().contains(QLatin1Char('=')))
        return probeBadArgument(QStringLiteral("not an equation: '%1'").arg(args.first()));
    ProbeConic conic;
    if (!conic.setFromEquation(MEquation(text))) {
        std::printf("kind: not a conic (not a polynomial of degree two in x and y)\n");
        return ProbeFailed;
    }
    const MConicKind kind = conic.conicKind();
    std::printf("kind: %s\n", MConicSection::conicKindName(kind));
    printConicValue("coefficients A, B, C, D, E, F",
                    conicText(conic.A()) + ", " + conicText(conic.B()) + ", " + conicText(conic.C()) + ", "
                        + conicText(conic.D()) + ", " + conicText(conic.E()) + ", " + conicText(conic.F()));
    printConicValue("general form", conicText(conic.generalForm(false)));
    const QString png = args.size() > 1 ? args.at(1) : QString();
    // Looked up with find, because operator[] would add an empty printer for an unregistered kind
    // and the call would then go through it.
    const auto printer = conicPrinters().find(kind);
    if (printer != conicPrinters().end())
        return printer->second(conic, png);
    // Degenerate equations and kinds without a printer are named, not drawn.
    std::printf("drawing: none (%s)\n", MConicSection::conicKindName(kind));
    // Naming the kind is enough when no picture was asked for; with a path given, the missing
    // picture makes the command fail.
    return png.isEmpty() ? ProbeOk : ProbeFailed;
}

// Prints one line for each of COUNT seeds in a row, starting at SEED. A count of 0 is accepted and
// prints nothing.
int runConicRandom(const QStringList& args)
{
    static const QString usage = QStringLiteral("conic-random KIND SEED COUNT");
    bool seedOk = false, countOk = false;
    if (args.size() != 3)
        return probeBadArgument(usage);
    const uint32_t first = args.at(1).toUInt(&seedOk);
    const int count = args.at(2).toInt(&countOk);
    const auto builder = conicRandomBuilders().find(args.first());
    // The number checks and the lookup are judged together, so each of these mistakes is answered
    // with the list of registered kinds.
    if (!seedOk || !countOk || count < 0 || builder == conicRandomBuilders().end()) {
        QStringList kinds;
        for (const auto& entry : conicRandomBuilders())
            kinds << entry.first;
        return probeBadArgument(usage + QStringLiteral(" (kinds: %1)").arg(kinds.join(QStringLiteral(", "))));
    }
    for (int i = 0; i < count; ++i) {
        // Unsigned arithmetic, so the seeds wrap: after 4294967295 comes 0.
        const uint32_t seed = first + uint32_t(i);
        // Both random sources are seeded anew for each conic, before the builder runs. As far as a
        // builder draws from these two, the line for seed 7 is the same whether the run began at 5
        // or at 7.
        threadSrand(seed);
        seedSharedRandomEnginesForTesting(seed, seed ^ 0x5A5A5A5Au);
        const std::unique_ptr<MConicSection> conic = builder->second(seed);
        // A failed build still gets its line, so the output keeps one line per seed and two runs
        // can be compared line by line.
        if (!conic || !conic->isValid()) {
            std::printf("%u none\n", seed);
            continue;
        }
        CString text;
        // Only the left side is converted to typed text; the right side is the literal 0 in the
        // format below.
        MExpression(conic->generalForm(false).left).typedText(text);
        std::printf("%u %s = 0\n", seed, text.data());
    }
    return ProbeOk;
}
