/*
 * Draws an angle whose sides start at the origin, with an optional plane, arc and measure label,
 * and gives the figure a description in words. makeStandardAngleFigure adds the parts in turn,
 * taking the arc's shape from arcRadii and the wording from describeStandardAngle. The label is
 * placed along the arc, so the arc is built whenever either of them is wanted. The description
 * comes last because it reads the label's text back from the finished figure.
 */
#include "questiontypes/trigangles/StandardAngleFigure.h"

#include "core/AngleUtilities.h"
#include "core/ExactTrigValues.h"
#include "core/NumericUtilities.h"
#include "core/ValueMathLists.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MSpiral.h"
#include "graphs/MGeometryGraph.h"
#include "math/expression/MExpression.h"
#include "math/values/MPoint.h"
#include "math/values/MVector.h"

#include <algorithm>
#include <cmath>

namespace standardangle {

namespace {

// The plane: a square window of ±1000 drawn 2000 twips on a side, axis
// names shown, no grid, equal scale, no numbers, plain units.
constexpr int kPlaneExtent = 1000;
constexpr double kPlaneSize = 2000.0;

std::unique_ptr<MLineSegment> sideArrow(double degrees, const char* name)
{
    // The direction has length 1 before scaling, so 90 degrees puts the tip at (0, 1000).
    const MVector direction = MVector(degrees) * kSideLength;
    auto side = std::make_unique<MLineSegment>(MPoint(0.0, 0.0), MPoint(direction.x, direction.y), CString(name));
    side->segment()->style().setWidth(kSideWidth);
    side->addEndArrow(kSideArrowSize, false);
    // Coloured after the arrowhead is added, so that the colour reaches it as well.
    side->setColorRecursively(kSideColour, std::nullopt, true);
    return side;
}

MMathList measureLabelContent(double degrees, bool inDegrees)
{
    MMathList content = inDegrees ? numberToMathList(degrees, true, 12)
                                  : expressionToMathList(degreesToRadiansExpression(degrees), false);
    content.setFontSize(kLabelFontSize);
    content.setColor(kLabelColour);
    return content;
}

CString degreesText(double degrees)
{
    CString text;
    // A value close to a whole number is rounded and printed without a fraction; others keep up to
    // six significant digits, so 22.5 stays "22.5".
    if (isNearInteger(degrees, 4000))
        text.format("%d", roundToInt(degrees));
    else
        text.format("%g", degrees);
    return text;
}

} // namespace

ArcRadii arcRadii(double a, double b)
{
    // A span of exactly 360 degrees, in either direction, already takes the spiral.
    if (std::abs(a - b) < kFullTurn) {
        // An end angle of 0 (no arc to speak of) takes the largest radius.
        const double magnitude = std::abs(b);
        // The radius depends on b alone, which suits callers that pass a = 0: 60 gives 30000 / 60
        // = 500, 30 gives 1000 held to 600, and 270 gives about 111 held to 300.
        const double radius = magnitude > 0.0 ? std::clamp(kArcRadiusNumerator / magnitude, kSmallestArcRadius,
                                                           kLargestArcRadius)
                                              : kLargestArcRadius;
        return {radius, radius, false};
    }
    return {kSpiralStartRadius, kSpiralEndRadius, true};
}

CString describeStandardAngle(double a, double b, bool withArc)
{
    // The measure keeps its sign and its full turns while the sides are reduced to one turn: from
    // 0 to 450 reads as 450 degrees with the terminal side at 90.
    CString text = "Angle in standard position of " + degreesText(b - a) + " degrees: initial side at "
                   + degreesText(normalizeDegrees(a)) + " degrees, terminal side at " + degreesText(normalizeDegrees(b))
                   + " degrees";
    if (withArc && !nearlyEqual(a, b, 4))
        text += b > a ? ", arc counterclockwise" : ", arc clockwise";
    return text;
}

} // namespace standardangle

std::unique_ptr<MShape> makeStandardAngleFigure(double a, double b, int withPlane, int withArc, int withLabel,
                                                int labelInDegrees)
{
    using namespace standardangle;
    auto figure = std::make_unique<MShape>(CString());
    if (withPlane) {
        figure->addElement(std::make_unique<MGeometryGraph>(-kPlaneExtent, kPlaneExtent, -kPlaneExtent, kPlaneExtent,
                                                            kPlaneSize, kPlaneSize, 1, 0, 1, 0, CString(kGraphName),
                                                            MGeometryGraph::UnitPlain, MGeometryGraph::UnitPlain, 0));
    }
    figure->addElement(sideArrow(a, kInitialSideName));
    figure->addElement(sideArrow(b, kTerminalSideName));

    if (withArc || withLabel) {
        const ArcRadii radii = arcRadii(a, b);
        // The spiral refuses spans beyond its bound of quarter turns and
        // then has no path: no arrowhead and no label place.
        MSpiral* arc = figure->addElement(std::make_unique<MSpiral>(a, b, radii.start, radii.end, CString(kArcName)));
        arc->addEndArrow(kArcArrowSize);
        arc->setColorRecursively(kArcColour, std::nullopt, true);
        if (withLabel) {
            // The label goes on the last segment but one, so index 1 of three; with fewer than two
            // segments the index stays at 0 rather than going negative.
            const int segments = arc->segmentCount();
            const MLabel label(measureLabelContent(b - a, labelInDegrees != 0), MPoint(0.0, 0.0), kLabelAlignment,
                               CString());
            MLabel* placed = arc->addSegmentLabel(segments < 2 ? 0 : segments - 2, kLabelParameter, label,
                                                  kLabelDistance, PlaceCentre, CString(kLabelName));
            // The label becomes an element of the figure in its own right. This has to happen
            // before the arc it was placed on is deleted below.
            if (placed)
                figure->addElement(figure->removeElement(placed));
        }
        if (!withArc)
            figure->deleteElement(arc);
    }
    CString description = describeStandardAngle(a, b, withArc != 0);
    // Without a label in the figure, whether not asked for or not placed, the cast gives null and
    // this clause is left out.
    if (const auto* label = dynamic_cast<const MLabel*>(figure->findElement(CString(kLabelName))))
        description += ", labelled " + label->content().typedText();
    figure->setDescription(description);
    return figure;
}
