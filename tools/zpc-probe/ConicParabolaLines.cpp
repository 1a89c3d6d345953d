// The parabola's values and picture for the conic command.

#include "ConicProbe.h"
#include "ProbeCommands.h"

#include "graphs/MGeometryGraph.h"
#include "graphs/conics/MParabola.h"

#include <cstdio>

namespace {

// Marks in red, 0x00BBGGRR.
constexpr int kParabolaProbeMarkColour = 0x0000C8;

// Makes no separate test of the x*y term, unlike the ellipse's printer: the term is passed on with
// the other coefficients and isValid decides whether the parabola can be described.
int printParabola(const MConicSection& coefficients, const QString& pngPath)
{
    MParabola parabola;
    // The arguments go in as A, D, C, E, F, B, with the x*y coefficient last.
    parabola.setCoefficients(coefficients.A(), coefficients.D(), coefficients.C(), coefficients.E(),
                             coefficients.F(), coefficients.B());
    if (!parabola.isValid()) {
        std::printf("drawing: none (the axis is not parallel to a coordinate axis)\n");
        return pngPath.isEmpty() ? ProbeOk : ProbeFailed;
    }
    printConicValue("type", parabola.typeName());
    printConicValue("standard form", conicText(parabola.standardEquation()));
    printConicValue("focal form", conicText(parabola.focalForm()));
    printConicValue("solved form", conicText(parabola.solvedForm()));
    printConicValue("function form", conicText(parabola.functionForm()));
    const MOrderedPair vertex = parabola.vertex();
    const MOrderedPair focus = parabola.focus();
    printConicValue("vertex", conicText(vertex.x, vertex.y));
    printConicValue("focus", conicText(focus.x, focus.y));
    printConicValue("focal distance", conicText(parabola.focalDistance()));
    printConicValue("directrix", conicText(parabola.directrix()));
    printConicValue("axis of symmetry", conicText(parabola.axisOfSymmetry()));
    printConicValue("focal width", conicText(parabola.focalWidth()));
    printConicValue("opens", parabola.directionText());
    printConicValue("extreme", parabola.extremeKind() + " " + conicText(parabola.extremeValue()));
    printConicValue("axis intercept", conicText(parabola.axisIntercept()));
    // zeros returns how many there are and hands back the values in z1 and z2. Only as many as the
    // count allows are printed, so the line holds "0" alone, or the count followed by one value or
    // by two separated by a comma.
    MExpression z1, z2;
    const int count = parabola.zeros(z1, z2);
    CString zeros;
    zeros.format("%d", count);
    if (count >= 1)
        zeros += " " + conicText(z1);
    if (count >= 2)
        zeros += ", " + conicText(z2);
    printConicValue("zeros", zeros);
    printConicValue("eccentricity", conicText(parabola.eccentricity()));
    if (pngPath.isEmpty())
        return ProbeOk;
    std::unique_ptr<MGeometryGraph> graph = parabola.makeFittedGraph(kConicProbePlotSize);
    if (graph) {
        // The drawing calls borrow the graph, which stays owned here until the move below. The two
        // lines are drawn first and the two points after them, so that the points are not covered.
        parabola.drawDirectrix(graph.get(), true, kParabolaProbeMarkColour);
        parabola.drawAxisOfSymmetry(graph.get(), true, kParabolaProbeMarkColour);
        parabola.drawFocus(graph.get(), true, kParabolaProbeMarkColour);
        parabola.drawVertex(graph.get(), true, kParabolaProbeMarkColour);
    }
    return writeConicPng(std::move(graph), pngPath);
}

// Every option of the random constructor comes round as the seed runs on.
std::unique_ptr<MConicSection> randomParabolaFor(uint32_t seed)
{
    // The options follow different remainders of the seed, so their combinations vary and repeat
    // after 420 seeds. Seed 20 gives range 8, since 20 % 3 = 2, then false for the test by 7 and
    // true for those by 2, 4 and 5. A multiple of 4 is even, so the fifth argument is true only
    // together with the fourth.
    static constexpr int kRanges[] = {0, 2, 8};
    return std::make_unique<MParabola>(kRanges[seed % 3], 50, seed % 7 == 0, seed % 2 == 0, seed % 4 == 0,
                                       seed % 5 == 0);
}

// Runs during static initialisation and enters printParabola in the table that runConic searches
// by kind.
const bool kParabolaPrinterRegistered = registerConicPrinter(MConicKind::Parabola, printParabola);
// Makes "parabola" a valid KIND for conic-random and adds it to the kinds listed in the usage
// message.
const bool kParabolaBuilderRegistered = registerConicRandomBuilder("parabola", randomParabolaFor);

} // namespace
