/*
 * Draws the sheets of graphs, number lines, geometric figures and coordinate planes. Each page
 * routine takes its writing position from beginPage and passes it through every sample in turn.
 * Plain graphs and compound inequalities go straight to printPrintableSampleLine, number lines go
 * through printNumberLine, and geometry goes through printFigure, which moves the figure before
 * drawing it. Composite figures are therefore put together completely, with their parts placed
 * relative to one another, before printFigure is called.
 */
#include "view/printtests/PrintTestShapePages.h"

#include "core/NumericUtilities.h"
#include "geometry/MArc.h"
#include "geometry/MElementStyle.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MPointElement.h"
#include "geometry/MPolygon.h"
#include "geometry/MQuadrilaterals.h"
#include "geometry/MRoundSolids.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MSimplePolyLine.h"
#include "geometry/MSpiral.h"
#include "geometry/MTriangle.h"
#include "geometry/MTriangularPrismEx.h"
#include "graphs/MGeometryGraph.h"
#include "graphs/MGraph.h"
#include "graphs/MGraphFunction.h"
#include "graphs/MGraphPoint.h"
#include "graphs/MLineGraph.h"
#include "graphs/MVerticalLine.h"
#include "math/display/MCompoundInequality.h"
#include "math/display/MFancyText.h"
#include "math/display/MInequality.h"
#include "math/display/MInterval.h"
#include "math/display/MLinearEquation.h"
#include "math/display/MOrderedPair.h"
#include "math/display/MTable.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "math/values/MVector.h"
#include "view/printtests/PrintTestFrame.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <memory>

// Every object lives on the page routine's stack and dies when the page
// returns. Figures are built in their own coordinates (y up, twips) and put
// with their top-left corner at the origin just before they are drawn, so
// that each stands the same way at the writing position on every page.

namespace PrintTests {

namespace {

// The number lines' stand-in for an end that runs on for ever.
constexpr double kUnboundedEnd = 9999999.9;

// Moves the caller's figure itself, so the coordinates it was built in are gone afterwards. Parts
// that belong together must already be in one figure, since two separate calls would each put
// their own corner at the origin.
void printFigure(MDrawContext& context, MGeometryElement& figure, IntPoint& position)
{
    figure.moveCornerToOrigin(MGeometryElement::TopLeft);
    printPrintableSampleLine(context, figure, position);
}

// A number line draws itself hanging from the point it is given while it
// reports an ascent; the item holder raises it by that ascent, as a
// question's line of items does, so that it stands in its measured box.
void printNumberLine(MDrawContext& context, const MLineGraph& numberLine, IntPoint& position)
{
    MMathObject item(numberLine);
    printPrintableSampleLine(context, item, position);
}

// Wraps one 10 point text in the layers a cell's content needs: styled text, then item, then list.
// Pass 0 as styleFlags for plain text.
MMathList scoreCellText(const char* text, int styleFlags)
{
    return MMathList(MMathObject(MFancyText(CString(text), styleFlags, 10, CString("Times New Roman"), 0)));
}

// A header cell centred in a column of `columnWidth`: the paddings share
// what the text leaves over, measured with the default paddings.
void setCentredHeader(MTableEntry& cell, const char* text, int columnWidth)
{
    // The content has to be in place before cellExtent is read, and both paddings come from that
    // single measurement.
    cell.setContent(scoreCellText(text, 0));
    cell.setVerticalAlignment(MTableEntry::AlignMiddle);
    cell.setHorizontalAlignment(MTableEntry::AlignCentre);
    // Integer division drops an odd unit: a column of 680 and a measured width of 301 leave 379,
    // which gives 189 on each side.
    const int padding = (columnWidth - cell.cellExtent().width()) / 2;
    cell.setLeftPadding(padding);
    cell.setRightPadding(padding);
}

// Three rows of twelve: a header of ten numbered columns and a total, and
// two named rows. The named cells differ in their right padding.
void buildScoreTable(MTable& table)
{
    // The table needs its size first, because the pointers from entryAt are used below without a
    // null check.
    table.resize(3, 12);
    const char* names[] = {"Maria", "Jonas"};
    // Row 0 is the header, so the names start at row 1 and are looked up with row - 1.
    for (int row = 1; row <= 2; ++row) {
        MTableEntry* cell = table.entryAt(row, 0);
        cell->setContent(scoreCellText(names[row - 1], MFancyText::StyleBold));
        cell->setVerticalAlignment(MTableEntry::AlignBaseline);
        cell->setHorizontalAlignment(MTableEntry::AlignCentre);
        cell->setTopPadding(200);
        cell->setBottomPadding(200);
    }
    table.entryAt(1, 0)->setRightPadding(150);
    for (int column = 1; column <= 10; ++column) {
        // "10" is the longest number and takes three bytes with its terminator.
        char number[8];
        std::snprintf(number, sizeof number, "%i", column);
        setCentredHeader(*table.entryAt(0, column), number, 680);
    }
    setCentredHeader(*table.entryAt(0, 11), "Total", 750);

    // The thin style goes on all borders first and the heavy lines after it; the other way round,
    // the thin one would overwrite them.
    table.setAllBorders(MElementStyle(0, 5, 0));
    const MElementStyle heavy(0, 20, 0);
    table.setRowBorders(0, 1, 12, heavy);
    table.setColumnBorders(11, 0, 3, heavy);
    table.setColumnBorders(1, 0, 3, heavy);

    table.row(0).setBackground(0xFFF5F5);
    // Only the two name cells get this second shade; no background is set here for the score cells
    // beside them.
    table.entryAt(1, 0)->setBackground(0xF5FFFF);
    table.entryAt(2, 0)->setBackground(0xF5FFFF);
}

// The function object is a temporary that is gone after the statement, so the graph must hold its
// own copy and not a reference to it.
void addFunction(MGraph& graph, const char* expression, int colour, int width, int style, int option)
{
    graph.addFunctionCopy(MGraphFunction(MExpression(expression), colour, width, style, option));
}

// Two sine-like polylines cut every 3.1 of t, joined by rungs every 0.5
// whose colours run through 24-bit values.
void buildWaves(MShape& waves)
{
    // The last cut falls at t = 24.8, so the figure is 24.8 * 310 = 7688 units long.
    constexpr double kWaveStepX = 310.0;
    constexpr double kWaveHeight = 300.0;
    constexpr int kWavePenStyle = 0x2100;
    constexpr int kRungPenStyle = 512;
    constexpr int kRungWidth = 20;
    constexpr int kRungColourStep = 2241365;
    MSimplePolyLine a;
    a.style().setPenStyle(kWavePenStyle);
    a.style().setWidth(70);
    a.style().setColor(329200, 255);
    MSimplePolyLine b;
    b.style().setPenStyle(kWavePenStyle);
    b.style().setWidth(75);
    b.style().setColor(0xAA0000, 255);
    // Stays unmasked while it grows; only the value given to the pen is cut to 24 bits. The eighth
    // rung has 2799101 + 7 * 2241365 = 18488656, which wraps to 1711440. About fifty rungs keep
    // the sum far below the limit of int.
    int rungColour = 2799101;
    bool aFirst = true;
    // The bound must let t reach 24.8, the eighth multiple of 3.1. Points collected after the last
    // cut are never added to the figure, so a lower bound would lose the final pieces.
    for (double t = 0.0; t < 24.9; t += 0.1) {
        const MPoint onA(kWaveStepX * t, kWaveHeight * std::sin(t - 0.75));
        const MPoint onB(kWaveStepX * t, kWaveHeight * std::cos(t));
        a.addPoint(onA);
        b.addPoint(onB);
        // Adding 0.1 repeatedly is not exact in binary, so t is compared with the nearest multiple
        // within 0.01. Steps lie 0.1 apart, so no multiple is matched twice.
        if (std::fabs(t - roundToMultiple(t, 0.5)) < 0.01) {
            // Rungs are added as they are met, ahead of the strand pieces that cover the same
            // stretch.
            auto* rung = waves.addElement(new MSimpleLineSegment(onA, onB, CString()));
            rung->style().setPenStyle(kRungPenStyle);
            rung->style().setWidth(kRungWidth);
            rung->style().setColor(rungColour & 0xFFFFFF, 255);
            rungColour += kRungColourStep;
        }
        // Skips t = 0, where each strand has a single point and a cut would add pieces without
        // length.
        if (t > 0.01 && std::fabs(t - roundToMultiple(t, 3.1)) < 0.01) {
            // The strand added last changes at every cut. The strands cross at t = 1.16 and then
            // every pi, which puts one crossing in each piece, so with drawing in the order of
            // adding they pass over and under each other in turn.
            waves.addSimplePolyLineCopy(aFirst ? a : b);
            waves.addSimplePolyLineCopy(aFirst ? b : a);
            aFirst = !aFirst;
            // The cut point is not carried over: the next pieces begin one step later, 31 units
            // further along x.
            a.clearPoints();
            b.clearPoints();
        }
    }
}

} // namespace

void printGraphPage(MDrawContext& context)
{
    IntPoint position = beginPage(context, QStringLiteral("Qt %1 (%2) - MGraph Print Test"));

    MGraph first(-10, 10, -10, 10, 2.0, 2.0);
    // The parabola reaches the top of the window, y = 10, at x = 5.1 on either side and would be
    // at 47 by the window's edge, so this sample also exercises clipping.
    addFunction(first, "xx/2 - 3", 255, 25, 10, 90);
    addFunction(first, "root(3, x^2-5x+5)", 0xFF0000, 10, 20, 90);
    first.addVerticalLineCopy(MVerticalLine(-6, 0x00AA00, 25, 10, 90));
    printPrintableSampleLine(context, first, position);

    MGraph second(0, 10, 0, 6, 1.5, 1.5);
    addFunction(second, "2sin(65x) + 2", 255, 20, 10, 70);
    addFunction(second, "cos(160x) + 3", 329200, 20, 20, 40);
    printPrintableSampleLine(context, second, position);

    // Height before width: 5 inches high, 3 wide.
    MGraph third(-10, 10, -10, 0, 5.0, 3.0);
    // Runs just above y = -7 on the left and leaves the window at the top, y = 0, at x = ln 7,
    // about 1.95.
    addFunction(third, "e^x - 7", 65280, 35, 10, 90);
    third.addLinearEquation(MLinearEquation(MExpression("-1/2"), MExpression("-3")));
    third.addPointCopy(MGraphPoint(MOrderedPair(MExpression("7"), MExpression("-8")), 0x969696, 60, 10));
    printPrintableSampleLine(context, third, position);
}

void printLineGraphPage(MDrawContext& context)
{
    IntPoint position = beginPage(context, QStringLiteral("Qt %1 (%2) - Line Graph Print Test"));

    MLineGraph closedOpen(0, 10, 4.0);
    closedOpen.addIntervalCopy(MInterval(1, 1.0, 6.0, 0));
    printNumberLine(context, closedOpen, position);

    MLineGraph rayLeft(-10, 10, 5.0);
    // The left end lies far beyond the -10 where this line starts, so the interval covers
    // everything shown up to 6.
    rayLeft.addIntervalCopy(MInterval(1, -kUnboundedEnd, 6.0, 0));
    printNumberLine(context, rayLeft, position);

    MLineGraph rayRight(-10, 0, 3.0);
    rayRight.addIntervalCopy(MInterval(1, -8.5, kUnboundedEnd, 0));
    printNumberLine(context, rayRight, position);

    // No interval is added: the number line by itself.
    MLineGraph bare(-10, 0, 3.0);
    printNumberLine(context, bare, position);

    MLineGraph wholeLine(-5, 5, 3.0);
    wholeLine.addIntervalCopy(MInterval(1, -kUnboundedEnd, kUnboundedEnd, 0));
    printNumberLine(context, wholeLine, position);

    // The two forms of a compound inequality: here one expression between two bounds, 10 <= x <
    // sqrt(400); below, two complete inequalities joined by "and" or "or".
    MCompoundInequality chain(MExpression("10"), RelationAtMost, MExpression("x"), RelationLess,
                              MExpression("sqrt(400)"));
    printPrintableSampleLine(context, chain, position);

    MCompoundInequality both(MInequality("2x > x - 1"), MInequality("xx > x/4"), MCompoundInequality::ConnectiveAnd);
    printPrintableSampleLine(context, both, position);

    MCompoundInequality either(MInequality("2y < 10"), MInequality("-y < 5"), MCompoundInequality::ConnectiveOr);
    printPrintableSampleLine(context, either, position);
}

void printShapePage(MDrawContext& context)
{
    IntPoint position = beginPage(context, QStringLiteral("Qt %1 (%2) - Shape Print Test"));

    // The empty tag argument picks the constructor, as the three numbers alone would not tell
    // sides from angles.
    MTriangle triangle(MTriangle::TwoSidesAndAngle{}, 1400, 60, 2000, CString());
    triangle.labelSideLengths(1.0, 100.0);
    printFigure(context, triangle, position);

    MSpiral spiral(0, 720, 180, 2100, CString());
    // Arrow and control points are switched on before printFigure, so they belong to the figure
    // when its corner is found.
    spiral.addEndArrow(1.0);
    spiral.showControlPoints();
    printFigure(context, spiral, position);

    // 4320 twips make the plot 3 inches each way.
    MGeometryGraph plane(-8, 8, -8, 8, 4320, 4320, 1, 1, 1, 1, CString(), 1, 1, 0);
    // The curve peaks at y = 5 for x = 0, while the inequality's boundary runs from -4.4 to -3.6
    // across the window, so the bell and the shaded area stay apart.
    plane.graphFunction(MExpression("5e^-(xx/6)"), 15736992, 15736992, 1, 1, 1, 1, 0.01);
    plane.graphInequality(MInequality("y < x/20 - 4"), 0x00AA00, 0x00AA00, 0x00AA00, 50, 1, 1, 1, 0.01);
    printFigure(context, plane, position);

    MCone cone(1600, 400, 65, CString());
    cone.labelSlantHeight(MLabel(CString("Slant Height"), MPoint(0, 0), 68, CString()));
    cone.labelRadius(MLabel(CString("Radius"), MPoint(0, 0), 68, CString()));
    printFigure(context, cone, position);
}

void printShape2Page(MDrawContext& context)
{
    IntPoint position = beginPage(context, QStringLiteral("Qt %1 (%2) - Shape 2 Print Test"));

    // A sector of 300 degrees: from 30 the long way round to -30.
    MArc pacMan(MPoint(0, 0), 1440, 30, -30, false, CString());
    // The two sides join the ends of the arc to its centre and so form the edges of the 60 degree
    // mouth.
    pacMan.addStartSide();
    pacMan.addEndSide();
    // The eye is about 934 from the centre, well within the radius of 1440.
    auto* eye = pacMan.addElement(new MPointElement(250, 900, CString()));
    eye->style().scaleWidth(2);
    pacMan.addElement(new MLabel(CString("Pac-Man"), MPoint(1440, 0), 65, CString()));
    // Comes after the eye and the label are added, so that the whole figure shrinks together; the
    // radius becomes 1152.
    pacMan.scale(0.8);
    printFigure(context, pacMan, position);

    MPolygon pentagon(5, 500, CString());
    // Vertices count from 1, so this diagonal passes over vertex 2.
    auto* diagonal = pentagon.addElement(new MLineSegment(pentagon.vertex(1), pentagon.vertex(3), CString()));
    // The style is set on the stroke inside the line segment, which may be absent; the diagonal
    // then keeps its default look.
    if (MSimpleLineSegment* stroke = diagonal->segment()) {
        stroke->style().setWidth(40);
        stroke->style().setColor(0x00FF00, 255);
    }
    if (MLineSegment* side = pentagon.side(4))
        side->addPerpendicular(300, 200, 0.5, false, CString());
    printFigure(context, pentagon, position);

    MPolygon large(6, 900, CString());
    auto small = std::make_unique<MPolygon>(6, 500, CString());
    for (MPolygon* hexagon : {&large, small.get()}) {
        // Both hexagons get their centroid at (0, 0), which makes them concentric before the
        // spokes between matching vertices are built.
        const MPoint centre = hexagon->centroid();
        hexagon->moveBy(-centre.x, -centre.y);
    }
    for (int i = 1; i <= 6; ++i)
        large.addElement(new MLineSegment(small->vertex(i), large.vertex(i), CString()));
    // Ownership passes to the large hexagon and small is null from here on, so the spokes above
    // have to be built first. The returned pointer is the way to reach the inner hexagon
    // afterwards.
    MPolygon* inner = large.addElement(std::move(small));
    large.style().scaleWidth(4);
    // Applies the style to everything inside, the inner hexagon included. The inner one is
    // therefore styled after this; earlier changes to it could be overwritten.
    large.applyStyleToAll();
    if (inner) {
        inner->style().scaleWidth(2);
        inner->applyStyleToAll();
    }
    printFigure(context, large, position);

    // Ten squares, each 0.9 of the last and turned a further -10 degrees;
    // the square they are copied from is not drawn.
    MShape turnedSquares;
    MSquare square(1200, CString());
    const MPoint squareCentre = square.centroid();
    // With the centre at (0, 0), scaling and turning leave it in place and the squares stay nested
    // around one point.
    square.moveBy(-squareCentre.x, -squareCentre.y);
    for (int i = 0; i < 10; ++i) {
        // Changes accumulate in the one square: the first copy has sides of 1080 and is turned by
        // -10 degrees, the tenth has sides of about 418 and is turned by -100.
        square.scale(0.9);
        square.rotate(MPoint(0, 0), -10);
        turnedSquares.addRectangleCopy(square);
    }
    printFigure(context, turnedSquares, position);

    // The prism, an arrow to its right and its labelled net beyond the
    // arrow, all in one figure.
    MTriangularPrismEx prism(700, 1680, 1820, 1400, CString());
    auto plainLabel = [](const char* text) { return MLabel(CString(text), MPoint(0, 0), 68, CString()); };
    // The net is made while the prism is still bare and unmoved; the steps below shift the prism
    // and add other parts to it.
    std::unique_ptr<MShape> net = prism.makeNet(plainLabel("Side 1"), plainLabel("Side 2"), plainLabel("Side 3"),
                                                plainLabel("Height"), plainLabel("Base"),
                                                MTriangularPrismEx::NetAtLongestSide);
    // From here the layout is relative to the arrow, which runs from x = 0 to 600 at y = 0. The
    // prism's right edge goes to -600 and the net's left edge to 1200, a gap of 600 on both sides,
    // and each is centred on y = 0 by half its height.
    prism.moveCornerToOrigin(MGeometryElement::BottomRight);
    prism.moveBy(-600, -(prism.extentSize().y / 2));
    auto arrow = std::make_unique<MLineSegment>(0.0, 0.0, 600.0, 0.0, CString());
    arrow->addEndArrow(1.0, false);
    // Added only after the prism is placed, since from now on the arrow counts towards the prism's
    // extent.
    prism.addElement(std::move(arrow));
    // Without a net the figure is still printed, with prism and arrow alone.
    if (net) {
        net->moveCornerToOrigin(MGeometryElement::BottomLeft);
        net->moveBy(1200, -(net->extentSize().y / 2));
        prism.addElement(std::move(net));
    }
    printFigure(context, prism, position);

    MShape waves;
    buildWaves(waves);
    printFigure(context, waves, position);

    MTable scores;
    buildScoreTable(scores);
    // The table is turned into a shape so that it can go through printFigure; if none is made, the
    // sample is left out.
    if (std::unique_ptr<MShape> table = scores.makeShape())
        printFigure(context, *table, position);
}

// One curve of a test plane, filled by position: the expression's text, the colour of the curve
// and the colour of its marks.
struct PlaneCurve
{
    const char* text;
    int curveColor;
    int markColor;
};

// A plane with every option switched on but the ones given; its curves are
// drawn with all their marks at a sampling step of 0.01.
std::unique_ptr<MGeometryGraph> makeTestPlane(int xMin, int xMax, int yMin, int yMax, double plotHeight,
                                              double plotWidth, int equalScale, int xUnitKind, int fineGrid)
{
    // Height comes before width, both in twips: 2880 and 5760 make a plot 2 inches high and 4
    // wide.
    return std::make_unique<MGeometryGraph>(xMin, xMax, yMin, yMax, plotHeight, plotWidth, 1, 1, equalScale, 1,
                                            CString(), xUnitKind, 1, fineGrid);
}

// Returns what the plane gives back for the curve, so that a caller can restyle it. The result can
// be null and must be checked; the caller does not own it.
MShape* graphTestCurve(MGeometryGraph& plane, const MExpression& expression, int curveColor, int markColor)
{
    return plane.graphFunction(expression, curveColor, markColor, 1, 1, 1, 1, 0.01);
}

// Adds the curves in list order and drops the returned shapes; use graphTestCurve where a curve
// needs changes afterwards.
void graphTestCurves(MGeometryGraph& plane, std::initializer_list<PlaneCurve> curves)
{
    for (const PlaneCurve& curve : curves)
        graphTestCurve(plane, MExpression(curve.text), curve.curveColor, curve.markColor);
}

void printGeoGraphsPage(MDrawContext& context)
{
    IntPoint position = beginPage(context, QStringLiteral("Qt %1 (%2) - Geo Graphs Print Test"));

    // A rational curve with a plane of radians beside it, both one figure.
    auto rational = makeTestPlane(-10, 10, -10, 10, 2880, 2880, 1, 1, 0);
    // The fraction equals x(x+1)(x+2) / (4(x+1)(x+4)). Inside the window it has a pole at x = -4
    // and a single missing point at x = -1, where the curve nears -1/12.
    graphTestCurves(*rational, {{"(xxx+3xx+2x)/(4xx+20x+16)", 0xAA0000, 0xAA0000}});
    auto radians = makeTestPlane(-4, 4, -2, 2, 2880, 3600, 1, 3, 1);
    MExpression wave("1.5sin(4x)/4x");
    // Set before graphing, which is why this expression is a named variable and not built in the
    // call.
    wave.setDisplayCodeTree(91);
    graphTestCurve(*radians, wave, 2799101, 2799101);
    // The first plane ends at x = -300 and the second starts at 0, which leaves a gap of 300. Both
    // stand on y = 0 until the second is raised by a quarter of its height.
    rational->moveCornerToOrigin(MGeometryElement::BottomRight);
    rational->moveBy(-300, 0);
    radians->moveCornerToOrigin(MGeometryElement::BottomLeft);
    radians->moveBy(0, radians->extentSize().y / 4);
    // The second plane must be in its final place before it is copied in; moving radians later
    // would not move the copy. From here one printFigure call moves both.
    rational->addGeometryGraphCopy(*radians);
    printFigure(context, *rational, position);

    // Degrees on x, y not to the same scale.
    auto degrees = makeTestPlane(-720, 720, -4, 4, 2880, 5760, 0, 2, 0);
    graphTestCurves(*degrees, {{"sin(x)", 0xAA0000, 0xFF0000},
                               {"2cos(x) - 1", 0x00AA00, 0xFF0000},
                               {"cos(3x+90)/2 + 2", 329200, 0xFF0000}});
    // Graphed outside the lists because its lines are thinned to 0.6 through the returned shape.
    // Its period is 1440 degrees, so the window holds one full wave, from -4 at either edge to 4
    // in the middle.
    if (MShape* slow = graphTestCurve(*degrees, MExpression("4cos(x/4)"), 2799101, 0xFF0000))
        slow->scaleLineWidths(0.6);
    // With the arctangent in degrees, the curve levels off towards 90 / 25 = 3.6 and is at about
    // 3.35 at x = 720, still inside the window.
    graphTestCurves(*degrees, {{"atan(x/80)/25", 15736992, 0xFF0000}});
    printFigure(context, *degrees, position);

    // Curves that end inside the window, and a shaded system of two
    // inequalities.
    auto quarter = makeTestPlane(0, 4, -4, 0, 4320, 4320, 1, 1, 0);
    // The two arcs stop at x = sqrt(8), about 2.83, and at x = 3, where the root's argument turns
    // negative. The logarithms begin just right of x = 0.25 and x = 0.5.
    graphTestCurves(*quarter, {{"-sqrt(8-xx)", 0xFF0000, 0xFF0000},
                               {"-sqrt(9-xx)", 0xAA0000, 0xFF0000},
                               {"log(10, 2(x - 0.25)) - 1", 329200, 0xFF0000},
                               {"log(10, 2(x - 0.50)) - 1.25", 255, 0xFF0000}});
    // The parabola stays below the line for every x, so the solution is an unbroken band between
    // them. At x = 3 it runs from -2.5, included, up to -2, excluded.
    const MInequality system[] = {MInequality("y < x - 5"), MInequality("y >= -(x-2)(x-6)/2 - 4")};
    quarter->graphSystemOfInequalities(system, 0x00AA00, 0x00AA00, 0x00FF00, 50, 1, 1, 1, 0.01, 0);
    printFigure(context, *quarter, position);
}

} // namespace PrintTests
