// A polar curve on a polar grid, drawn through the math holder, for
// looking at rings, spokes, labels and sampled curves.

#include "ProbeCommands.h"

#include "geometry/MSimplePolyLine.h"
#include "graphs/MPolarGraph.h"
#include "math/display/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/values/MIntPolynomial.h"
#include "math/values/MMathObject.h"

#include <QImage>

#include <cstdio>

namespace {

constexpr double kPolarProbeDiameter = 2880.0; // 2 inches
constexpr int kPolarProbeColour = 0xD20000;

} // namespace

int runPolar(const QStringList& args)
{
    static const QString usage =
        QStringLiteral("polar TEXT OUT.png [--span N] [--radians] [--range LOW HIGH]");
    QStringList rest = args;
    // removeAll takes the flag out wherever it stands and however often, and its count tells
    // whether it was given, so the loop below meets only options with values and plain arguments.
    const bool radians = rest.removeAll(QStringLiteral("--radians")) > 0;
    int span = 14;
    double range[2] = {0.0, 360.0};
    // The index moves on only past an argument that stays: once an option is removed, the next
    // argument has slid into its place. An option with too few arguments after it is left standing
    // as a plain argument.
    for (int i = 0; i < rest.size();) {
        bool ok = true;
        if (rest.at(i) == QLatin1String("--span") && i + 1 < rest.size()) {
            span = rest.at(i + 1).toInt(&ok);
            rest.remove(i, 2);
        } else if (rest.at(i) == QLatin1String("--range") && i + 2 < rest.size()) {
            bool ok2 = true;
            range[0] = rest.at(i + 1).toDouble(&ok);
            range[1] = rest.at(i + 2).toDouble(&ok2);
            ok = ok && ok2;
            rest.remove(i, 3);
        } else {
            ++i;
        }
        if (!ok)
            return probeBadArgument(usage);
    }
    // The help text has the radii reach half the span, 7 for the default 14, so 2 is the least
    // span that reaches radius 1.
    if (rest.size() != 2 || span < 2)
        return probeBadArgument(usage);

    auto* graph = new MPolarGraph(CString("Polar Graph"));
    graph->setDiameter(kPolarProbeDiameter);
    graph->setRadiusSpan(span);
    graph->setAngleUnit(radians ? MPolarGraph::AngleRadians : MPolarGraph::AngleDegrees);
    graph->buildGrid();
    std::printf("max radius %d, scale %g\n", graph->maxRadius(), graph->scale());

    const CString text = CString::fromQString(rest.first());
    MShape* curve = nullptr;
    if (rest.first().contains(QLatin1Char('='))) {
        curve = graph->graphRelation(MEquation(text), kPolarProbeColour);
    } else {
        const MExpression f(text);
        if (!f.isValid())
            return probeBadArgument(QStringLiteral("not an expression: '%1'").arg(rest.first()));
        // LOW and HIGH count only in this branch; a relation is graphed without them.
        curve = graph->graphPolarEquation(f, MSolveRange(range[0], 1, range[1], 1), false, kPolarProbeColour);
    }
    if (!curve) {
        std::printf("no curve\n");
    } else {
        std::printf("sections %d\n", curve->elementCount());
        for (const auto& element : curve->elements()) {
            if (const auto* line = dynamic_cast<const MSimplePolyLine*>(element.get()))
                std::printf("  %s: %d points\n", line->name().data(), line->pointCount());
            else
                std::printf("  %s\n", element->name().data());
        }
    }
    // With no picture wanted no holder is made, so the graph is deleted here by hand; the counts
    // are already printed.
    if (rest.at(1) == QLatin1String("-")) {
        delete graph;
        return ProbeOk;
    }
    MMathObject holder(static_cast<MShape*>(graph));
    QImage image;
    if (!renderForProbe(holder, 200, image, "polar"))
        return ProbeFailed;
    if (!saveOnWhite(image, rest.at(1)))
        return ProbeFailed;
    return ProbeOk;
}
