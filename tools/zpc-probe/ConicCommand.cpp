// A typed equation of degree two read as a conic: what kind it is, its
// general form, and the kind's own values and picture, for looking at the
// conic classes from outside.

#include "ConicProbe.h"
#include "ProbeCommands.h"

#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MOrderedPair.h"
#include "math/values/MMathObject.h"

#include <QImage>

#include <cstdio>
#include <map>

namespace {

// Only the base's operations are asked of it: reading, kind, forms.
class ProbeConic : public MConicSection
{
public:
    bool isValid() const override { return true; }
    bool fitsInRange(int) const override { return false; }
    CString typeName() const override { return CString("Conic"); }
    MEquation standardEquation() const override { return generalForm(false); }
    MExpression eccentricity() const override { return MExpression(0); }
    MShape* drawOnGraph(MGeometryGraph&) const override { return nullptr; }
    std::unique_ptr<MGeometryGraph> makeFittedGraph(double) const override { return nullptr; }
};

std::map<MConicKind, ConicPrinter>& conicPrinters()
{
    static std::map<MConicKind, ConicPrinter> printers;
    return printers;
}

} // namespace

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
    MMathObject holder(static_cast<MShape*>(graph.release()));
    QImage image;
    if (!renderForProbe(holder, 100, image, "conic"))
        return ProbeFailed;
    return saveOnWhite(image, pngPath) ? ProbeOk : ProbeFailed;
}

int runConic(const QStringList& args)
{
    static const QString usage = QStringLiteral("conic TEXT [OUT.png]");
    if (args.isEmpty() || args.size() > 2)
        return probeBadArgument(usage);
    const CString text = CString::fromQString(args.first());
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
    const auto printer = conicPrinters().find(kind);
    if (printer != conicPrinters().end())
        return printer->second(conic, png);
    // Degenerate equations and kinds without a printer are named, not drawn.
    std::printf("drawing: none (%s)\n", MConicSection::conicKindName(kind));
    return png.isEmpty() ? ProbeOk : ProbeFailed;
}
