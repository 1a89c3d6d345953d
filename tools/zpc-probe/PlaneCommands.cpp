// A coordinate plane with one function plotted on it, drawn through the
// math holder, for looking at axes, grid, numbers and curves.

#include "ProbeCommands.h"

#include "graphs/MGeometryGraph.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"

#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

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

} // namespace planeprobe

int runPlaneFunction(const QStringList& args)
{
    static const QString usage = QStringLiteral(
        "plane-function RELATION OUT.png [--window XMIN XMAX YMIN YMAX] [--units XKIND YKIND]");
    QStringList rest = args;
    int window[4] = {-10, 10, -10, 10};
    int units[2] = {MGeometryGraph::UnitPlain, MGeometryGraph::UnitPlain};
    if (!planeprobe::takeIntegers(rest, "--window", 4, window) || !planeprobe::takeIntegers(rest, "--units", 2, units))
        return probeBadArgument(usage);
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
    }
    std::printf("%s\n", plane->description().data());
    MMathObject holder(static_cast<MShape*>(plane));
    QImage image;
    if (!renderForProbe(holder, 100, image, "plane"))
        return ProbeFailed;
    QImage onWhite(image.size(), QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    QPainter(&onWhite).drawImage(0, 0, image);
    if (!onWhite.save(rest.at(1), "PNG")) {
        std::fprintf(stderr, "zpc-probe: could not write '%s'\n", rest.at(1).toUtf8().constData());
        return ProbeFailed;
    }
    return ProbeOk;
}
