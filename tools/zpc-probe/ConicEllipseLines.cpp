// The ellipse's and the circle's values and pictures for the conic command,
// and their random builders for the outside check's corpus.

#include "ConicProbe.h"
#include "ProbeCommands.h"

#include "graphs/MGeometryGraph.h"
#include "graphs/conics/MConicCircle.h"
#include "graphs/conics/MEllipse.h"

#include <cstdio>
#include <memory>

namespace {

// Marks in red, 0x00BBGGRR.
constexpr int kEllipseProbeMarkColour = 0x0000C8;

// Gives two points as "(x1, y1), (x2, y2)", for the pairs that vertices, coVertices and foci hand
// back.
CString ellipseProbePairs(const MOrderedPair& p, const MOrderedPair& q)
{
    return conicText(p.x, p.y) + ", " + conicText(q.x, q.y);
}

// The classes describe conics whose axes are parallel to the coordinate
// axes; an x·y term is named rather than read wrongly.
bool ellipseProbeAxisParallel(const MConicSection& coefficients, const QString& pngPath, int& result)
{
    // With true, result is left untouched, which is why the callers set it first. An equation such
    // as x^2 + x*y + y^2 = 1 has the x*y coefficient 1 and takes the path below.
    if (MConicSection::isZero(coefficients.B()))
        return true;
    std::printf("drawing: none (the axes are not parallel to the coordinate axes)\n");
    // Set only on refusal; the caller returns it at once. The refusal counts as a failure only if
    // a picture was wanted.
    result = pngPath.isEmpty() ? ProbeOk : ProbeFailed;
    return false;
}

// Called through the printer table with the coefficients runConic has read. They are copied into
// an MEllipse, since the object passed in knows only the general operations.
int printEllipse(const MConicSection& coefficients, const QString& pngPath)
{
    int result = ProbeOk;
    if (!ellipseProbeAxisParallel(coefficients, pngPath, result))
        return result;
    MEllipse ellipse;
    // The order is A, D, C, E, F, B, not alphabetical: the x terms, the y terms, the constant,
    // then the x*y term. Swapped arguments are all expressions of the same sort, so the compiler
    // would not notice.
    ellipse.setCoefficients(coefficients.A(), coefficients.D(), coefficients.C(), coefficients.E(),
                            coefficients.F(), coefficients.B());
    if (!ellipse.isValid()) {
        std::printf("drawing: none (not an ellipse)\n");
        return pngPath.isEmpty() ? ProbeOk : ProbeFailed;
    }
    printConicValue("type", ellipse.typeName());
    printConicValue("standard form", conicText(ellipse.standardEquation()));
    const MOrderedPair centre = ellipse.centre();
    printConicValue("centre", conicText(centre.x, centre.y));
    printConicValue("x semi-axis squared", conicText(ellipse.xSemiAxisSquared()));
    printConicValue("y semi-axis squared", conicText(ellipse.ySemiAxisSquared()));
    printConicValue("semi-major axis", conicText(ellipse.semiMajorAxis()));
    printConicValue("semi-minor axis", conicText(ellipse.semiMinorAxis()));
    printConicValue("focal distance", conicText(ellipse.focalDistance()));
    // One pair of variables serves three calls, so each pair has to be printed before the next
    // call overwrites it.
    MOrderedPair p, q;
    ellipse.vertices(p, q);
    printConicValue("vertices", ellipseProbePairs(p, q));
    ellipse.coVertices(p, q);
    printConicValue("co-vertices", ellipseProbePairs(p, q));
    ellipse.foci(p, q);
    printConicValue("foci", ellipseProbePairs(p, q));
    printConicValue("eccentricity", conicText(ellipse.eccentricity()));
    printConicValue("major axis", ellipse.majorAxisOrientation() + " " + conicText(ellipse.majorAxisLength()));
    printConicValue("minor axis", ellipse.minorAxisOrientation() + " " + conicText(ellipse.minorAxisLength()));
    printConicValue("latus rectum", conicText(ellipse.latusRectumLength()));
    if (pngPath.isEmpty())
        return ProbeOk;
    // May be null; the marks are then skipped and writeConicPng reports the missing drawing.
    std::unique_ptr<MGeometryGraph> graph = ellipse.makeFittedGraph(kConicProbePlotSize);
    if (graph) {
        // The marks go on while this function still owns the graph; after the move below there is
        // nothing left to draw on.
        ellipse.drawCentreMark(*graph, kEllipseProbeMarkColour);
        ellipse.drawVertexMarks(*graph, kEllipseProbeMarkColour);
        ellipse.drawCoVertexMarks(*graph, kEllipseProbeMarkColour);
        ellipse.drawFocusMarks(*graph, kEllipseProbeMarkColour);
    }
    return writeConicPng(std::move(graph), pngPath);
}

// Follows the same path as printEllipse: refuse an x*y term, copy the coefficients, check
// validity, print, then draw if a path was given.
int printCircle(const MConicSection& coefficients, const QString& pngPath)
{
    int result = ProbeOk;
    if (!ellipseProbeAxisParallel(coefficients, pngPath, result))
        return result;
    MConicCircle circle;
    // The same argument order as in printEllipse: A, D, C, E, F, B.
    circle.setCoefficients(coefficients.A(), coefficients.D(), coefficients.C(), coefficients.E(),
                           coefficients.F(), coefficients.B());
    if (!circle.isValid()) {
        std::printf("drawing: none (not a circle)\n");
        return pngPath.isEmpty() ? ProbeOk : ProbeFailed;
    }
    printConicValue("type", circle.typeName());
    printConicValue("standard form", conicText(circle.standardEquation()));
    const MOrderedPair centre = circle.centre();
    printConicValue("centre", conicText(centre.x, centre.y));
    printConicValue("radius squared", conicText(circle.radiusSquared()));
    printConicValue("radius", conicText(circle.radius()));
    printConicValue("area", conicText(circle.area()));
    printConicValue("circumference", conicText(circle.circumference()));
    // Two horizontal and two vertical tangents; the flag selects one of each pair.
    printConicValue("tangent lines", conicText(circle.horizontalTangentLine(true)) + ", "
                                         + conicText(circle.horizontalTangentLine(false)) + ", "
                                         + conicText(circle.verticalTangentLine(true)) + ", "
                                         + conicText(circle.verticalTangentLine(false)));
    printConicValue("centre lies", circle.centreLocationText());
    printConicValue("eccentricity", conicText(circle.eccentricity()));
    if (pngPath.isEmpty())
        return ProbeOk;
    std::unique_ptr<MGeometryGraph> graph = circle.makeFittedGraph(kConicProbePlotSize);
    if (graph)
        circle.drawCentreMark(*graph, kEllipseProbeMarkColour);
    return writeConicPng(std::move(graph), pngPath);
}

// Initialising the constant performs the registration, so runConic reaches printEllipse without
// naming it. The value itself is not read, but removing the line would leave ellipses without a
// printer.
const bool kEllipsePrinterRegistered = registerConicPrinter(MConicKind::Ellipse, printEllipse);
const bool kCirclePrinterRegistered = registerConicPrinter(MConicKind::Circle, printCircle);

// The option sets of the question types and the flags between them come
// round in turn as the seed runs on.
std::unique_ptr<MConicSection> randomEllipseFor(uint32_t seed)
{
    // Each row holds one set of constructor arguments; the third, fourth and sixth columns are
    // flags stored as 0 or 1. Seed 9 gives row 3, since 9 % 6 = 3, and so MEllipse(10, 30, false,
    // true, 0, false).
    static const int kArguments[][6] = {
        {8, 50, 0, 0, 800, 0}, {0, 50, 0, 0, 800, 0}, {8, 50, 1, 0, 600, 0},
        {10, 30, 0, 1, 0, 0},  {8, 50, 0, 0, 0, 1},   {0, 70, 0, 0, 0, 0},
    };
    const int* a = kArguments[seed % 6];
    return std::make_unique<MEllipse>(a[0], a[1], a[2] != 0, a[3] != 0, a[4], a[5] != 0);
}

// The four kinds of given data in turn, each with the flags it is built
// with; the points handed back are not needed here.
std::unique_ptr<MConicSection> randomCircleFor(uint32_t seed)
{
    MOrderedPair p, q, r;
    // Because 5 is odd, each case below meets both values of the flag within ten seeds: seed 1
    // reaches case 1 with false, seed 6 reaches it with true.
    const bool flag = seed % 2 == 0;
    // The number of leading points selects the constructor: three in cases 0 and 1, two in case 2,
    // one in case 3 and none in the default.
    switch (seed % 5) {
    case 0:
        return std::make_unique<MConicCircle>(p, q, r, 8, false, false, false, 800);
    case 1:
        return std::make_unique<MConicCircle>(p, q, r, 0, false, flag, true, 0);
    case 2:
        return std::make_unique<MConicCircle>(p, q, 8, false, flag, 800);
    case 3:
        return std::make_unique<MConicCircle>(p, 8, false, false, 800, true);
    // Takes the remaining value, 4; as a default it also makes every path return a circle.
    default:
        return std::make_unique<MConicCircle>(0, false, false, flag, 0, true);
    }
}

// The name is what the user types as KIND for conic-random, and it must match exactly, including
// case.
const bool kEllipseBuilderRegistered = registerConicRandomBuilder("ellipse", randomEllipseFor);
const bool kCircleBuilderRegistered = registerConicRandomBuilder("circle", randomCircleFor);

} // namespace
