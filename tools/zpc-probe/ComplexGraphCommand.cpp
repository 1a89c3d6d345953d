// A complex number's answer graph drawn through the math holder, for looking
// at the window, the axis names and the point.

#include "ProbeCommands.h"

#include "graphs/MGeometryGraph.h"
#include "graphs/MPolarGraph.h"
#include "math/display/MComplexNumber.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"

#include <QImage>

#include <cstdio>

// Builds a complex number from two typed expressions and writes its graph as a picture to the
// third argument. The options are stripped from a copy of the arguments, so they may stand
// anywhere, and what is left must be exactly the three positional values. The graph's figures are
// printed before it is rendered, so they appear even when rendering or saving fails.
int runComplexGraph(const QStringList& args)
{
    static const QString usage =
        QStringLiteral("complex-graph FIRST SECOND OUT.png [--polar] [--on-grid] [--radians] [--size INCHES]");
    QStringList rest = args;
    const bool polar = rest.removeAll(QStringLiteral("--polar")) > 0;
    const bool onGrid = rest.removeAll(QStringLiteral("--on-grid")) > 0;
    const int unit = rest.removeAll(QStringLiteral("--radians")) > 0 ? MPolarGraph::AngleRadians
                                                                      : MPolarGraph::AngleDegrees;
    double inches = 3.0;
    const qsizetype sizeAt = rest.indexOf(QStringLiteral("--size"));
    if (sizeAt >= 0) {
        // Stays false when --size is the last argument, so a missing number is refused by the same
        // test as an unreadable one. The form !(inches > 0.0) also refuses NaN, which a plain
        // inches <= 0.0 would let through.
        bool ok = false;
        inches = sizeAt + 1 < rest.size() ? rest.at(sizeAt + 1).toDouble(&ok) : 0.0;
        if (!ok || !(inches > 0.0) || inches > 20.0)
            return probeBadArgument(usage);
        // Takes out the option and its number together; a second --size would stay behind and
        // break the count of three.
        rest.remove(sizeAt, 2);
    }
    if (rest.size() != 3)
        return probeBadArgument(usage);
    const MExpression first(CString::fromQString(rest.at(0)));
    const MExpression second(CString::fromQString(rest.at(1)));
    if (!first.isValid() || !second.isValid())
        return probeBadArgument(QStringLiteral("not expressions: '%1', '%2'").arg(rest.at(0), rest.at(1)));
    const MComplexNumber number(first, second, polar ? MComplexNumber::Polar : MComplexNumber::Rectangular);

    std::unique_ptr<MShape> graph = number.graph(onGrid, inches, unit);
    if (const auto* plane = dynamic_cast<const MGeometryGraph*>(graph.get()))
        std::printf("%s: window %d .. %d, %d .. %d\n%s\n", plane->name().data(), plane->xMin(), plane->xMax(),
                    plane->yMin(), plane->yMax(), plane->description().data());
    if (const auto* grid = dynamic_cast<const MPolarGraph*>(graph.get()))
        std::printf("%s: radius span %d, largest ring %d\n", grid->name().data(), grid->radiusSpan(),
                    grid->maxRadius());
    // After release() the pointer in graph is null, so the figures above have to be printed before
    // this line.
    MMathObject holder(graph.release());
    QImage image;
    if (!renderForProbe(holder, 100, image, "complex graph"))
        return ProbeFailed;
    if (!saveOnWhite(image, rest.at(2)))
        return ProbeFailed;
    return ProbeOk;
}
