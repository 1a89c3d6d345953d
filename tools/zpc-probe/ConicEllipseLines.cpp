// The ellipse's and the circle's values and pictures for the conic command,
// and the seeded random ellipses and circles of the question types as a
// corpus for the outside check.

#include "ConicProbe.h"
#include "ProbeCommands.h"

#include "graphs/MGeometryGraph.h"
#include "graphs/conics/MConicCircle.h"
#include "graphs/conics/MEllipse.h"
#include "platform/ThreadRandom.h"

#include <cstdio>

namespace {

// Marks in red, 0x00BBGGRR.
constexpr int kEllipseProbeMarkColour = 0x0000C8;

CString ellipseProbePairs(const MOrderedPair& p, const MOrderedPair& q)
{
    return conicText(p.x, p.y) + ", " + conicText(q.x, q.y);
}

// The classes describe conics whose axes are parallel to the coordinate
// axes; an x·y term is named rather than read wrongly.
bool ellipseProbeAxisParallel(const MConicSection& coefficients, const QString& pngPath, int& result)
{
    if (MConicSection::isZero(coefficients.B()))
        return true;
    std::printf("drawing: none (the axes are not parallel to the coordinate axes)\n");
    result = pngPath.isEmpty() ? ProbeOk : ProbeFailed;
    return false;
}

int printEllipse(const MConicSection& coefficients, const QString& pngPath)
{
    int result = ProbeOk;
    if (!ellipseProbeAxisParallel(coefficients, pngPath, result))
        return result;
    MEllipse ellipse;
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
    std::unique_ptr<MGeometryGraph> graph = ellipse.makeFittedGraph(kConicProbePlotSize);
    if (graph) {
        ellipse.drawCentreMark(*graph, kEllipseProbeMarkColour);
        ellipse.drawVertexMarks(*graph, kEllipseProbeMarkColour);
        ellipse.drawCoVertexMarks(*graph, kEllipseProbeMarkColour);
        ellipse.drawFocusMarks(*graph, kEllipseProbeMarkColour);
    }
    return writeConicPng(std::move(graph), pngPath);
}

int printCircle(const MConicSection& coefficients, const QString& pngPath)
{
    int result = ProbeOk;
    if (!ellipseProbeAxisParallel(coefficients, pngPath, result))
        return result;
    MConicCircle circle;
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

const bool kEllipsePrinterRegistered = registerConicPrinter(MConicKind::Ellipse, printEllipse);
const bool kCirclePrinterRegistered = registerConicPrinter(MConicKind::Circle, printCircle);

// The general equation as typed text the conic command reads back.
CString ellipseProbeTypedEquation(const MConicSection& conic)
{
    CString text;
    const char* monomials[] = {"x^2", "x", "y^2", "y", "", "x*y"};
    const MExpression* coefficients[] = {&conic.A(), &conic.D(), &conic.C(), &conic.E(), &conic.F(), &conic.B()};
    for (int i = 0; i < 6; ++i) {
        if (MConicSection::isZero(*coefficients[i]))
            continue;
        CString coefficient;
        MExpression(*coefficients[i]).typedText(coefficient);
        if (!text.isEmpty())
            text += " + ";
        text += "(" + coefficient + ")";
        if (*monomials[i])
            text += CString("*") + monomials[i];
    }
    return (text.isEmpty() ? CString("0") : text) + " = 0";
}

CString ellipseProbeTypedPair(const MOrderedPair& point)
{
    CString x, y;
    MExpression(point.x).typedText(x);
    MExpression(point.y).typedText(y);
    return x + " ; " + y;
}

} // namespace

// The argument sets of the question types (and the flags between them) in
// turn, one conic a line: its kind, its general equation as typed text,
// and for circles the points the builder handed back.
int runConicRandomEllipses(const QStringList& args)
{
    static const QString usage = QStringLiteral("conic-random-ellipses ellipse|circle SEED COUNT");
    bool seedOk = false, countOk = false;
    if (args.size() != 3)
        return probeBadArgument(usage);
    const uint32_t seed = args.at(1).toUInt(&seedOk);
    const int count = args.at(2).toInt(&countOk);
    const bool ellipses = args.at(0) == QLatin1String("ellipse");
    if (!seedOk || !countOk || count < 0 || (!ellipses && args.at(0) != QLatin1String("circle")))
        return probeBadArgument(usage);
    threadSrand(seed);
    for (int i = 0; i < count; ++i) {
        if (ellipses) {
            static const int kArguments[][6] = {
                {8, 50, 0, 0, 800, 0}, {0, 50, 0, 0, 800, 0}, {8, 50, 1, 0, 600, 0},
                {10, 30, 0, 1, 0, 0},  {8, 50, 0, 0, 0, 1},   {0, 70, 0, 0, 0, 0},
            };
            const int* a = kArguments[i % 6];
            const MEllipse ellipse(a[0], a[1], a[2] != 0, a[3] != 0, a[4], a[5] != 0);
            std::printf("ellipse\t%s\n", ellipseProbeTypedEquation(ellipse).data());
            continue;
        }
        MOrderedPair p[3];
        MConicCircle circle;
        int points = 0;
        switch (i % 5) {
        case 0:
            circle = MConicCircle(p[0], p[1], p[2], 8, false, false, false, 800);
            points = 3;
            break;
        case 1:
            circle = MConicCircle(p[0], p[1], p[2], 0, false, true, true, 0);
            points = 3;
            break;
        case 2:
            circle = MConicCircle(p[0], p[1], 8, false, i % 2 == 0, 800);
            points = 2;
            break;
        case 3:
            circle = MConicCircle(p[0], 8, false, false, 800, true);
            points = 1;
            break;
        default:
            circle = MConicCircle(0, false, false, i % 2 == 0, 0, true);
            break;
        }
        CString line = "circle\t" + ellipseProbeTypedEquation(circle);
        for (int j = 0; j < points; ++j)
            line += "\t" + ellipseProbeTypedPair(p[j]);
        std::printf("%s\n", line.data());
    }
    return ProbeOk;
}
