// The hyperbola's values and picture for the conic command.

#include "ConicProbe.h"
#include "ProbeCommands.h"

#include "graphs/MGeometryGraph.h"
#include "graphs/conics/MHyperbola.h"
#include "math/display/MEquation.h"
#include "math/display/MOrderedPair.h"

#include <cstdio>
#include <iterator>
#include <memory>

namespace {

// Box and asymptotes in the dark grey of the equations questions (the light
// grey of the properties questions is the grid's), dots in blue (0x00BBGGRR).
constexpr int kHyperbolaProbeGuideColour = 0x323232;
constexpr int kHyperbolaProbeMarkColour = 0xFF0000;

void printHyperbolaPoints(const char* name, const MOrderedPair& u, const MOrderedPair& w)
{
    printConicValue(name, conicText(u.x, u.y) + ", " + conicText(w.x, w.y));
}

int printHyperbola(const MConicSection& coefficients, const QString& pngPath)
{
    // The hyperbola's values hold for axes along the coordinate directions,
    // where the x·y term is 0.
    if (!MConicSection::isZero(coefficients.B())) {
        std::printf("drawing: none (a turned hyperbola: its x*y coefficient is not 0)\n");
        return pngPath.isEmpty() ? ProbeOk : ProbeFailed;
    }
    MHyperbola hyperbola;
    hyperbola.setCoefficients(coefficients.A(), coefficients.D(), coefficients.C(), coefficients.E(),
                              coefficients.F(), coefficients.B());
    if (!hyperbola.isValid()) {
        std::printf("drawing: none (the axes are not parallel to the coordinate axes)\n");
        return pngPath.isEmpty() ? ProbeOk : ProbeFailed;
    }
    printConicValue("type", hyperbola.typeName());
    printConicValue("standard form", conicText(hyperbola.standardEquation()));
    const MOrderedPair centre = hyperbola.centre();
    printConicValue("centre", conicText(centre.x, centre.y));
    printConicValue("x semi-axis squared", conicText(hyperbola.xSemiAxisSquared()));
    printConicValue("y semi-axis squared", conicText(hyperbola.ySemiAxisSquared()));
    printConicValue("x semi-axis", conicText(hyperbola.xSemiAxis()));
    printConicValue("y semi-axis", conicText(hyperbola.ySemiAxis()));
    printConicValue("focal distance", conicText(hyperbola.focalDistance()));
    MOrderedPair u, w;
    hyperbola.vertices(u, w);
    printHyperbolaPoints("vertices", u, w);
    hyperbola.coVertices(u, w);
    printHyperbolaPoints("co-vertices", u, w);
    hyperbola.foci(u, w);
    printHyperbolaPoints("foci", u, w);
    printConicValue("eccentricity", conicText(hyperbola.eccentricity()));
    printConicValue("transverse axis length", conicText(hyperbola.transverseAxisLength()));
    printConicValue("conjugate axis length", conicText(hyperbola.conjugateAxisLength()));
    printConicValue("latus rectum length", conicText(hyperbola.latusRectumLength()));
    printConicValue("central box perimeter", conicText(hyperbola.centralBoxPerimeter()));
    MEquation first, second;
    hyperbola.asymptoteEquations(first, second);
    printConicValue("asymptotes", conicText(first) + "; " + conicText(second));
    printConicValue("opens", hyperbola.openingDirection());
    printConicValue("transverse axis", hyperbola.transverseAxisOrientation());
    int h1 = 0, h2 = 0, h3 = 0;
    hyperbola.hashCoefficients(h1, h2, h3);
    std::printf("signature: %d %d %d\n", h1, h2, h3);
    if (pngPath.isEmpty())
        return ProbeOk;
    // The properties questions' picture: box and asymptotes, then the curve
    // drawn by the fitted plane over them, and the dots on top.
    std::unique_ptr<MGeometryGraph> graph = hyperbola.makeFittedGraph(kConicProbePlotSize);
    if (graph) {
        hyperbola.drawCentralBox(*graph, kHyperbolaProbeGuideColour);
        hyperbola.drawAsymptotes(*graph, kHyperbolaProbeGuideColour);
        hyperbola.drawVertexMarks(*graph, kHyperbolaProbeMarkColour);
        hyperbola.drawFocusMarks(*graph, kHyperbolaProbeMarkColour);
    }
    return writeConicPng(std::move(graph), pngPath);
}

// The question types' requests in turn: range, vertical percent, at the
// origin, integers only, largest coefficient, Pythagorean.
std::unique_ptr<MConicSection> randomHyperbolaFor(uint32_t seed)
{
    struct Request
    {
        int range;
        int verticalPercent;
        bool atOrigin;
        bool integersOnly;
        int largestCoefficient;
        bool pythagorean;
    };
    static constexpr Request kRequests[] = {
        {8, 50, false, false, 800, false}, {0, 100, false, false, 0, false}, {0, 0, true, false, 800, false},
        {8, 50, false, true, 400, true},   {0, 50, false, true, 0, true},    {8, 50, true, false, 600, false},
    };
    const Request& r = kRequests[seed % std::size(kRequests)];
    return std::make_unique<MHyperbola>(r.range, r.verticalPercent, r.atOrigin, r.integersOnly,
                                        r.largestCoefficient, r.pythagorean);
}

const bool kHyperbolaPrinterRegistered = registerConicPrinter(MConicKind::Hyperbola, printHyperbola);
const bool kHyperbolaBuilderRegistered = registerConicRandomBuilder("hyperbola", randomHyperbolaFor);

} // namespace
