// A coordinate plane with one function plotted on it, drawn through the
// math holder, for looking at axes, grid, numbers and curves.

#include "ProbeCommands.h"

#include "geometry/MLineSegment.h"
#include "geometry/MOpenCircleMark.h"
#include "geometry/MPointElement.h"
#include "geometry/MPolyLine.h"
#include "geometry/MSimplePolyLine.h"
#include "geometry/MSimplePolygon.h"
#include "graphs/MGeometryGraph.h"
#include "graphs/MGraphCommands.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "view/PrintableSvgFile.h"
#include "view/svg/SvgAttributeTable.h"

#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace planeprobe {

constexpr int kMaxRange = 1000000;
constexpr double kPlaneTwips = 5760; // 4 inches
// 0x00BBGGRR: a blue curve with red marks.
constexpr int kCurveColor = 0xD20000;
constexpr int kMarkColor = 0x0000C8;

// Takes "--NAME" followed by `count` integers out of the arguments.
bool takeIntegers(QStringList& args, const char* name, int count, int* values)
{
    const qsizetype at = args.indexOf(QLatin1String(name));
    if (at < 0)
        return true;
    if (at + count >= args.size())
        return false;
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        values[i] = args.at(at + 1 + i).toInt(&ok);
        if (!ok || std::abs(values[i]) > planeprobe::kMaxRange)
            return false;
    }
    args.remove(at, count + 1);
    return true;
}

// What a plotted expression left on the plane, in graph units, one item a
// line: "piece" and its points "x,y" in order; "arrow x y" after its piece for
// each arrowhead, at the tip, which stands a little beyond the piece's end;
// "point x y" for each dot the curve holds itself (a piece of one point);
// "open x y" and "dot x y" for the ends the curve marks at its jumps; "hole x
// y" for an open circle of the marks; "asymptote x" for a dashed vertical
// line.
void printPlotted(const MGeometryGraph& plane, const MShape* curve)
{
    const auto graphPoint = [&plane](MPoint p) {
        plane.pointToGraphUnits(p);
        return p;
    };
    if (curve) {
        for (const auto& child : curve->elements()) {
            const auto* piece = dynamic_cast<const MPolyLine*>(child.get());
            if (!piece || !piece->curve())
                continue;
            std::printf("piece");
            for (int i = 0; i < piece->curve()->pointCount(); ++i) {
                const MPoint p = graphPoint(piece->curve()->point(i));
                std::printf(" %.17g,%.17g", p.x, p.y);
            }
            std::printf("\n");
            // The piece's arrowheads are its other children; a head's first
            // point is its tip.
            for (const auto& mark : piece->elements()) {
                const auto* head = dynamic_cast<const MSimplePolygon*>(mark.get());
                if (!head || head->pointCount() == 0)
                    continue;
                const MPoint tip = graphPoint(head->point(0));
                std::printf("arrow %.17g %.17g\n", tip.x, tip.y);
            }
        }
        for (int i = 0; i < curve->elementCount(); ++i) {
            const auto* dot = dynamic_cast<const MPointElement*>(curve->elementAt(i));
            if (!dot || MOpenCircleMark::at(*curve, i))
                continue;
            const MPoint p = graphPoint(dot->position());
            std::printf("point %.17g %.17g\n", p.x, p.y);
        }
    }
    for (const auto& child : plane.elements()) {
        if (const auto* dot = dynamic_cast<const MPointElement*>(child.get())) {
            const MPoint p = graphPoint(dot->position());
            std::printf("dot %.17g %.17g\n", p.x, p.y);
        } else if (const std::optional<MOpenCircleMark> open = MOpenCircleMark::ownedBy(*child)) {
            const MPoint p = graphPoint(open->centre());
            std::printf("open %.17g %.17g\n", p.x, p.y);
        }
    }
    const auto* marks = dynamic_cast<const MShape*>(plane.findElement("Discontinuities"));
    if (!marks)
        return;
    for (int i = 0; i < marks->elementCount(); ++i) {
        if (const std::optional<MOpenCircleMark> hole = MOpenCircleMark::at(*marks, i)) {
            const MPoint p = graphPoint(hole->centre());
            std::printf("hole %.17g %.17g\n", p.x, p.y);
            ++i;
        } else if (const auto* line = dynamic_cast<const MLineSegment*>(marks->elementAt(i))) {
            std::printf("asymptote %.17g\n", graphPoint(line->startPoint()).x);
        }
    }
}

} // namespace planeprobe

int runPlaneFunction(const QStringList& args)
{
    static const QString usage = QStringLiteral(
        "plane-function RELATION OUT.png [--window XMIN XMAX YMIN YMAX] [--units XKIND YKIND] [--points]");
    QStringList rest = args;
    int window[4] = {-10, 10, -10, 10};
    int units[2] = {MGeometryGraph::UnitPlain, MGeometryGraph::UnitPlain};
    if (!planeprobe::takeIntegers(rest, "--window", 4, window) || !planeprobe::takeIntegers(rest, "--units", 2, units))
        return probeBadArgument(usage);
    const bool points = rest.removeAll(QStringLiteral("--points")) > 0;
    if (rest.size() != 2 || !(window[0] < window[1]) || !(window[2] < window[3]))
        return probeBadArgument(usage);

    auto* plane = new MGeometryGraph(window[0], window[1], window[2], window[3], planeprobe::kPlaneTwips, planeprobe::kPlaneTwips, 1, 1, 0,
                                     1, CString(), units[0], units[1], 0);
    if (rest.first() != QLatin1String("-")) {
        MMathObject typed;
        typed.setFromText(CString::fromQString(rest.first()));
        const MExpression* function = typed.expressionPayload();
        if (function && !function->isValid())
            return probeBadArgument(QStringLiteral("not an expression: '%1'").arg(rest.first()));
        // An expression with its marks in red; other relations (equations,
        // points) in one colour, as typed graph items are drawn.
        const MShape* drawn = function
            ? plane->graphFunction(*function, planeprobe::kCurveColor, planeprobe::kMarkColor, 1, 1, 1, 1, 0.01)
            : plane->graphRelation(typed, planeprobe::kCurveColor, 1.0);
        std::printf("kind %d, parts drawn %d\n", typed.kind(), drawn ? drawn->elementCount() : 0);
        if (points)
            planeprobe::printPlotted(*plane, function ? drawn : nullptr);
    }
    std::printf("%s\n", plane->description().data());
    if (rest.at(1) == QLatin1String("-")) {
        delete plane;
        return ProbeOk;
    }
    MMathObject holder(static_cast<MShape*>(plane));
    QImage image;
    if (!renderForProbe(holder, 100, image, "plane"))
        return ProbeFailed;
    if (!saveOnWhite(image, rest.at(1)))
        return ProbeFailed;
    return ProbeOk;
}

// Typed graph commands, separated by ';', run one after the other on a
// plane in the colours a user's graph gets, each with its message.
int runPlaneCommands(const QStringList& args)
{
    static const QString usage =
        QStringLiteral("plane 'COMMAND; COMMAND...' OUT.png [--window XMIN XMAX YMIN YMAX] [--svg]");
    QStringList rest = args;
    int window[4] = {-10, 10, -10, 10};
    if (!planeprobe::takeIntegers(rest, "--window", 4, window))
        return probeBadArgument(usage);
    const bool svg = rest.removeAll(QStringLiteral("--svg")) > 0;
    if (rest.size() != 2 || !(window[0] < window[1]) || !(window[2] < window[3]))
        return probeBadArgument(usage);

    auto* plane = new MGeometryGraph(window[0], window[1], window[2], window[3], planeprobe::kPlaneTwips,
                                     planeprobe::kPlaneTwips, 1, 1, 0, 1, CString(), MGeometryGraph::UnitPlain,
                                     MGeometryGraph::UnitPlain, 0);
    // Blue, red, green, purple, orange: neighbouring commands told apart.
    static const int colors[] = {0xD20000, 0x0000C8, 0x009600, 0x960096, 0x0080FF};
    int index = 0;
    for (const QString& command : rest.first().split(QLatin1Char(';'))) {
        CString error;
        const MShape* shape = MGraphCommands::runUserCommand(*plane, CString::fromQString(command.trimmed()),
                                                             colors[index % 5], 1.0, CString("command"), error);
        std::printf("%d: %s -> %s; message \"%s\"\n", index + 1, command.trimmed().toUtf8().constData(),
                    shape ? "shape" : "no shape", QString::fromUtf8(error.c_str()).replace(QLatin1Char('\n'),
                    QStringLiteral("\\n")).toUtf8().constData());
        ++index;
    }
    std::printf("%s\n", plane->description().data());
    MMathObject holder(static_cast<MShape*>(plane));
    if (svg) {
        // The probe skips the application's global set-up, which builds it.
        initSvgAttributeTable();
        if (!writePrintableSvg(holder, rest.at(1))) {
            std::fprintf(stderr, "zpc-probe: could not write '%s'\n", rest.at(1).toUtf8().constData());
            return ProbeFailed;
        }
        return ProbeOk;
    }
    QImage image;
    if (!renderForProbe(holder, 100, image, "plane"))
        return ProbeFailed;
    if (!saveOnWhite(image, rest.at(1)))
        return ProbeFailed;
    return ProbeOk;
}
