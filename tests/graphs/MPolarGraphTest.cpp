/*
 * Builds polar grids of known size and span, checks their rings, spokes and labels, then plots
 * curves on them and holds the drawn points against the plotted expressions. gridOf supplies
 * finished grids, group and childrenOf pick out their named parts, and radiusOf and degreesOf turn
 * drawing positions back into polar ones. The grid has to be built before a curve is sampled or an
 * expected position worked out, because buildGrid sets the scale and maximum radius both depend
 * on. Shapes returned by sampleInSections and sampleByDegrees are held by the test in a
 * unique_ptr, whereas graphRelation adds its curve to the graph.
 */
#include "graphs/MPolarGraph.h"

#include "support/ArchiveTestSupport.h"
#include "geometry/MElementStyle.h"
#include "geometry/MLabel.h"
#include "geometry/MPointElement.h"
#include "geometry/MPolyLine.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleEllipse.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MSimplePolyLine.h"
#include "geometry/MSimplePolygon.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/values/MIntPolynomial.h"
#include "math/values/MPoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

// All settings are applied before buildGrid, which reads them to lay the grid out; a setter called
// on the returned graph would not be reflected in the groups already built. With the defaults,
// gridOf(2880, 14) gives a radius of 7 units at 1440 / 7 drawing units each.
std::unique_ptr<MPolarGraph> gridOf(double diameter, int span, bool fitToRings = true, bool fractional = false,
                                    int angleUnit = MPolarGraph::AngleDegrees)
{
    auto graph = std::make_unique<MPolarGraph>(CString("Polar Graph"));
    graph->setDiameter(diameter);
    graph->setRadiusSpan(span);
    graph->setFitToRings(fitToRings);
    graph->setFractionalRings(fractional);
    graph->setAngleUnit(angleUnit);
    graph->buildGrid();
    return graph;
}

// The const_cast lets tests that hold a const graph call findElement. The result is null both when
// no element has the name and when the element found is not an MShape. The pointer is borrowed
// from the graph and must not outlive it.
MShape* group(const MPolarGraph& graph, const char* name)
{
    return dynamic_cast<MShape*>(const_cast<MPolarGraph&>(graph).findElement(CString(name)));
}

// Looks at direct children only, so elements nested in a subgroup are not found, and keeps their
// order, which the index-based checks rely on. A null shape gives an empty vector, so a missing
// group shows up as a wrong count rather than a crash.
template <class T>
std::vector<T*> childrenOf(const MShape* shape)
{
    std::vector<T*> out;
    if (shape)
        for (const auto& e : shape->elements())
            if (auto* t = dynamic_cast<T*>(e.get()))
                out.push_back(t);
    return out;
}

std::vector<const MSimplePolyLine*> polylinesOf(const MShape* shape)
{
    std::vector<const MSimplePolyLine*> out;
    for (auto* line : childrenOf<MSimplePolyLine>(shape))
        out.push_back(line);
    return out;
}

// Dividing by the scale turns drawing units into grid units, so the scale must not be 0. The
// result is never negative: a curve point with r = -1 also measures 1.
double radiusOf(const MPoint& p, double scale) { return std::hypot(p.x, p.y) / scale; }
// atan2 answers between -180 and 180, so a point at 330 degrees comes back as -30. Callers that
// expect 0 to 360 add 360 and take the remainder: -30 + 360 = 330.
double degreesOf(const MPoint& p) { return std::atan2(p.y, p.x) * 180.0 / std::numbers::pi; }

// --- Grid -------------------------------------------------------------------------------

struct GridCase
{
    // The scale expected in each row is diameter / span in drawing units per grid unit, for
    // example 1296 / 14 = 648 / 7. Half the span is the radius before any fitting to rings.
    double diameter;
    int span;
    bool fit;
    bool fractional;
    double spacing;
    int rings;
    int maxRadius;
    double scale;
};

// Each row fixes a grid's inputs and the layout expected from them. Rows two and three differ only
// in the fit flag: with it the radius drops from 7 to 6, the last ring of spacing 2, and without
// it the radius stays at 7 while the rings still end at 6.
TEST(MPolarGraphTest, RingSpacingRingsMaxRadiusAndScaleFollowSizeAndSpan)
{
    const GridCase cases[] = {
        // 1440 / 7 per unit: whole rings.
        {2880, 14, true, false, 1.0, 7, 7, 1440.0 / 7.0},
        // 648 / 7 per unit: spacing 2, three rings, the grid ends at 6.
        {1296, 14, true, false, 2.0, 3, 6, 648.0 / 7.0},
        {1296, 14, false, false, 2.0, 3, 7, 648.0 / 7.0},
        // 14.4 per unit: a power of ten divided down to 20.
        {2880, 200, true, false, 20.0, 5, 100, 14.4},
        // 720 per unit: quarter rings when fractions are allowed.
        {2880, 4, true, true, 0.25, 8, 2, 720.0},
        // 1600 per unit: tenths, whose thirtieth ring must still count.
        {9600, 6, true, true, 0.1, 30, 3, 1600.0},
        // No ring of spacing 2 fits a radius of 1: one ring at the rim.
        {200, 2, true, false, 1.0, 1, 1, 100.0},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.diameter << " / " << c.span << (c.fit ? " fit" : "")
                                        << (c.fractional ? " fractional" : ""));
        auto graph = gridOf(c.diameter, c.span, c.fit, c.fractional);
        EXPECT_EQ(graph->maxRadius(), c.maxRadius);
        EXPECT_NEAR(graph->scale(), c.scale, 1e-9);
        const auto rings = childrenOf<MSimpleEllipse>(group(*graph, "Polar Graph Circles Group"));
        // The count must stop the test when it is wrong, since the loop below indexes rings by
        // c.rings and the last check calls back(), which needs at least one ring.
        ASSERT_EQ(int(rings.size()), c.rings);
        for (int i = 0; i < c.rings; ++i) {
            // Ring widths are whole drawing units. For 1296 / 14 the first ring has radius 2, so
            // its width is 2 * 1 * 92.571 * 2 = 370.29, rounded to 370.
            const double size = std::round(2.0 * (i + 1) * graph->scale() * c.spacing);
            EXPECT_NEAR(rings[size_t(i)]->axisWidth(), size, 1e-6);
            EXPECT_NEAR(rings[size_t(i)]->axisHeight(), size, 1e-6);
            CString name;
            // %g drops trailing zeros, so quarter rings are named "r = 0.25", "r = 0.5", "r =
            // 0.75" and "r = 1".
            name.format("r = %g", (i + 1) * c.spacing);
            EXPECT_EQ(rings[size_t(i)]->name(), name);
        }
        const auto magnitudes = childrenOf<MLabel>(group(*graph, "Magnitude Labels Group"));
        EXPECT_EQ(int(magnitudes.size()), c.rings);
        // The outer ring never lies beyond the rim.
        EXPECT_LE(rings.back()->axisWidth(), c.diameter + 0.5);
    }
}

TEST(MPolarGraphTest, NothingIsBuiltWithoutSizeOrSpan)
{
    // A zero diameter, a span of 1 and a negative diameter are each enough to leave the graph
    // without elements. The scale stays 0 as well, so code that divides by it has to check that a
    // grid exists.
    for (const auto& [diameter, span] : {std::pair{0.0, 14}, std::pair{2880.0, 1}, std::pair{-5.0, 14}}) {
        auto graph = gridOf(diameter, span);
        EXPECT_EQ(graph->elementCount(), 0);
        EXPECT_EQ(graph->scale(), 0.0);
    }
}

// The spokes are expected in order of angle, 15 degrees apart, so spoke k can be checked against
// 15 * k without searching. The single arrow belongs to the spoke at angle 0.
TEST(MPolarGraphTest, SpokesOnePolarAxisWithArrowBlackAxesAndGreySpokesOffThePole)
{
    auto graph = gridOf(2880, 14);
    const MShape* radii = group(*graph, "Polar Graph Radii Group");
    ASSERT_NE(radii, nullptr);
    const auto spokes = childrenOf<MSimpleLineSegment>(radii);
    const auto arrows = childrenOf<MSimplePolygon>(radii);
    ASSERT_EQ(spokes.size(), 24u);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0]->name(), CString("Angle 0 Arrow"));
    for (int k = 0; k < 24; ++k) {
        const int angle = 15 * k;
        SCOPED_TRACE(angle);
        const MSimpleLineSegment* s = spokes[size_t(k)];
        const double start = std::hypot(s->point1().x, s->point1().y);
        const double end = std::hypot(s->point2().x, s->point2().y);
        // Folds the measured direction into 0 to 360, so that spoke 18, which atan2 reports as
        // -90, compares equal to 270.
        const double direction = std::fmod(degreesOf(s->point2()) + 360.0, 360.0);
        EXPECT_NEAR(direction, angle, 1e-6);
        // The polar axis runs 170 units past the rim at 1440; the other 23 spokes stop at the rim.
        if (angle == 0)
            EXPECT_NEAR(end, 1440.0 + 170.0, 1e-6);
        else
            EXPECT_NEAR(end, 1440.0, 1e-6);
        // Only 0, 90, 180 and 270 degrees meet at the pole. The other 20 spokes begin 100 units
        // out, which keeps them from crowding together at the centre.
        if (angle % 90 == 0) {
            EXPECT_NEAR(start, 0.0, 1e-9);
            EXPECT_EQ(s->style().colorRef(), 0);
            EXPECT_EQ(s->style().width(), 14);
        } else {
            EXPECT_NEAR(start, 100.0, 1e-6);
            EXPECT_NE(s->style().colorRef(), 0);
            EXPECT_EQ(s->style().width(), 12);
        }
    }
}

// The same grid is labelled once in degrees and once in radians. Degree labels are compared as
// text, radian labels by evaluating them, so the radian check does not depend on how a fraction of
// π is reduced or written.
TEST(MPolarGraphTest, AngleLabelsEveryThirtyDegreesInTheChosenUnit)
{
    const char* degrees[] = {"0°", "30°", "60°", "90°", "120°", "150°", "180°", "210°", "240°", "270°", "300°", "330°"};
    auto inDegrees = gridOf(2880, 14);
    auto inRadians = gridOf(2880, 14, true, false, MPolarGraph::AngleRadians);
    const auto d = childrenOf<MLabel>(group(*inDegrees, "Polar Graph Radii Labels Group"));
    const auto r = childrenOf<MLabel>(group(*inRadians, "Polar Graph Radii Labels Group"));
    ASSERT_EQ(d.size(), 12u);
    ASSERT_EQ(r.size(), 12u);
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        // Spaces and square brackets are stripped from the typed text, which leaves the number and
        // the degree sign for the comparison.
        CString text = d[size_t(k)]->content().typedText();
        for (char c : {' ', '[', ']'})
            text.removeChar(c);
        EXPECT_EQ(text, CString(degrees[k]));
        CString name;
        name.format("Angle %i Label", 30 * k);
        EXPECT_EQ(d[size_t(k)]->name(), name);
        // The radian label is the angle's value as a multiple of π.
        CString radians = r[size_t(k)]->content().typedText();
        for (char c : {'[', ']'})
            radians.removeChar(c);
        // The label text is parsed back as an expression. Label 5, for instance, must evaluate to
        // 5π / 6, about 2.618.
        MExpression value(radians);
        double v = -1.0;
        ASSERT_TRUE(value.evaluate(&v)) << radians.data();
        EXPECT_NEAR(v, k * std::numbers::pi / 6.0, 1e-9);
        // Without a decimal point the label has to be an exact multiple of π rather than a rounded
        // number such as 2.618.
        EXPECT_EQ(radians.findChar('.'), -1);
        // Each label lies beyond the end of its spoke.
        const MPoint at = d[size_t(k)]->anchor();
        EXPECT_GT(std::hypot(at.x, at.y), 1440.0);
        EXPECT_NEAR(std::fmod(degreesOf(at) + 360.0, 360.0), 30.0 * k, 1e-6);
    }
}

TEST(MPolarGraphTest, GroupsComeInDrawingOrderAndSwitchesLeaveThemOut)
{
    auto full = gridOf(2880, 14);
    // A wrong count ends the test here, before elementAt is asked for positions that may not
    // exist.
    ASSERT_EQ(full->elementCount(), 4);
    EXPECT_EQ(full->elementAt(0)->name(), CString("Polar Graph Circles Group"));
    EXPECT_EQ(full->elementAt(1)->name(), CString("Polar Graph Radii Group"));
    EXPECT_EQ(full->elementAt(2)->name(), CString("Polar Graph Radii Labels Group"));
    EXPECT_EQ(full->elementAt(3)->name(), CString("Magnitude Labels Group"));

    // Circles, radius labels and magnitude labels are switched off and the spokes are left as they
    // are by default. One group remains, and its name begins with the graph's own name. The
    // maximum radius is still 7, so it does not depend on the rings being drawn.
    MPolarGraph bare{CString("Bare")};
    bare.setDiameter(2880);
    bare.setRadiusSpan(14);
    bare.setDrawCircles(false);
    bare.setLabelRadii(false);
    bare.setShowMagnitudeLabels(false);
    bare.buildGrid();
    ASSERT_EQ(bare.elementCount(), 1);
    EXPECT_EQ(bare.elementAt(0)->name(), CString("Bare Radii Group"));
    EXPECT_EQ(bare.maxRadius(), 7);
}

// A graph with a curve is written, read back and written again. The loaded object is an MShape but
// no longer an MPolarGraph, so grid settings and plotting are gone after loading while the drawing
// stays the same.
TEST(MPolarGraphTest, SavesAndLoadsAsAPlainShapeThatDrawsTheSame)
{
    auto graph = gridOf(2880, 14);
    graph->graphPolarEquation(MExpression("3cos(2theta)"), MSolveRange(0.0, 1, 360.0, 1), false, 0xFF0000);
    const QByteArray bytes = storeToBytes([&](CArchive& ar) { ar.writeObject(graph.get()); });
    // The archive takes a pointer to a modifiable array, so it reads from a copy and the original
    // bytes stay available for the comparison below.
    QByteArray data(bytes);
    CArchive in(&data, CArchive::Load);
    std::unique_ptr<CObject> object(in.readObject());
    // A borrowed view of the loaded object, which the unique_ptr above keeps and deletes.
    auto* loaded = dynamic_cast<MShape*>(object.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(dynamic_cast<MPolarGraph*>(object.get()), nullptr);
    // Nothing may be left over: unread bytes would mean that writing and reading disagree about
    // the length of the record.
    EXPECT_EQ(in.bytesLeft(), 0);
    // Stored again before anything lays its labels out.
    EXPECT_EQ(storeToBytes([&](CArchive& ar) { ar.writeObject(loaded); }), bytes);
    EXPECT_EQ(loaded->name(), CString("Polar Graph"));
    EXPECT_EQ(loaded->elementCount(), graph->elementCount());
    EXPECT_EQ(loaded->leafCount(), graph->leafCount());
    EXPECT_TRUE(loaded->everyLeafMatchedIn(*graph));

    // Radian labels come back leaf for leaf too.
    auto labelled = gridOf(2880, 14, true, false, MPolarGraph::AngleRadians);
    QByteArray labelledBytes = storeToBytes([&](CArchive& ar) { ar.writeObject(labelled.get()); });
    CArchive labelledIn(&labelledBytes, CArchive::Load);
    std::unique_ptr<CObject> labelledObject(labelledIn.readObject());
    auto* labelledShape = dynamic_cast<MShape*>(labelledObject.get());
    ASSERT_NE(labelledShape, nullptr);
    EXPECT_EQ(labelledShape->leafCount(), labelled->leafCount());
    EXPECT_TRUE(labelledShape->everyLeafMatchedIn(*labelled));
    EXPECT_EQ(labelledShape->labelList().size(), labelled->labelList().size());
}

// A point's x and y are taken as r and θ in degrees and converted when it is added. A negative r
// goes to the opposite side: (-1, 45) lands at (-0.707, -0.707) times the scale, and (4, 210) at
// (-3.464, -2) times the scale.
TEST(MPolarGraphTest, PointsGivenInPolarCoordinatesLandAtTheirDrawingPosition)
{
    auto graph = gridOf(2880, 14);
    const double s = graph->scale();
    const struct { double r, theta, x, y; } cases[] = {
        {2, 90, 0, 2}, {3, 0, 3, 0}, {-1, 45, -std::sqrt(0.5), -std::sqrt(0.5)}, {4, 210, -2 * std::sqrt(3.0), -2},
    };
    for (const auto& c : cases) {
        auto* added = graph->addPointElement(new MPointElement(MPoint(c.r, c.theta), CString("P")));
        auto* dot = dynamic_cast<MPointElement*>(added);
        ASSERT_NE(dot, nullptr);
        // The new point goes to the end of the element list, and so after the grid's groups.
        EXPECT_EQ(graph->elementAt(graph->elementCount() - 1), added);
        EXPECT_NEAR(dot->position().x, c.x * s, 1e-6);
        EXPECT_NEAR(dot->position().y, c.y * s, 1e-6);
    }
}

// --- Curves -----------------------------------------------------------------------------

// Every drawn point is a point of the curve: its radius is r(θ), or, for a
// negative r, the point lies opposite.
void expectPointsOnCurve(const MPolarGraph& graph, const MShape& curve, const char* text)
{
    MExpression f(text);
    // The constants e and π are left out of the count, so "3+1.2e^(...)" with theta in its
    // exponent still has one variable. A constant such as "2" has none, and 0 is passed instead.
    const int variable = f.variableCount(kSkipE, kSkipPi) == 1 ? int(f.soleVariable()) : 0;
    for (const MSimplePolyLine* line : polylinesOf(&curve)) {
        for (int i = 0; i < line->pointCount(); ++i) {
            const MPoint& p = line->point(i);
            const double rho = radiusOf(p, graph.scale());
            const double theta = degreesOf(p);
            EXPECT_LE(rho, graph.maxRadius() + 1e-6);
            // At the pole a point has no meaningful direction, so there is no angle at which to
            // evaluate the curve.
            if (rho < 1e-9)
                continue;
            double r1 = 0.0, r2 = 0.0;
            // The measured angle is known only up to full turns, and a negative r adds half a
            // turn, so five candidate angles are tried. On theta/60 the point drawn at 240 degrees
            // measures -120: evaluating there gives -2, but -120 + 360 = 240 gives 4, the true
            // radius. The candidates half a turn away must yield -rho instead.
            const bool a = f.evaluate(&r1, variable, theta) && std::abs(r1 - rho) < 1e-6;
            const bool b = f.evaluate(&r2, variable, theta + 180.0) && std::abs(r2 + rho) < 1e-6;
            const bool c = f.evaluate(&r1, variable, theta + 360.0) && std::abs(r1 - rho) < 1e-6;
            const bool d = f.evaluate(&r2, variable, theta + 540.0) && std::abs(r2 + rho) < 1e-6;
            const bool e = f.evaluate(&r2, variable, theta - 180.0) && std::abs(r2 + rho) < 1e-6;
            EXPECT_TRUE(a || b || c || d || e) << text << " at " << theta << "°, radius " << rho;
        }
    }
}

struct SectionCase
{
    const char* curve;
    // Half the span is the radius at which a curve is cut: 14 allows up to 7, 8 allows up to 4.
    int span;
    double low, high;
    int sections;
    // Angles where the first section should begin and the last should end. Both are given or both
    // are NAN in each row, so testing one of them is enough.
    double firstStart, lastEnd; // NAN: not checked
};

TEST(MPolarGraphTest, SectionsBreakWhereTheCurveLeavesTheGridOrIsUndefined)
{
    const SectionCase cases[] = {
        {"2", 14, 1, 360, 1, 1, 360},
        // The spiral reaches radius 4 at 240 degrees and never comes back.
        {"theta/60", 8, 0, 360, 1, 0, 240},
        // Four petal stretches where |r| <= 4.
        {"5cos(2theta)", 8, 0, 360, 4, NAN, NAN},
        // Undefined where cos 2θ < 0: three stretches.
        {"3sqrt(cos(2theta))", 14, 0, 360, 3, 0, 360},
        {"3cos(2theta)", 14, 0, 360, 1, 0, 360},
        // Nowhere inside: an empty curve, not a failure.
        {"20", 14, 0, 360, 0, NAN, NAN},
    };
    for (const SectionCase& c : cases) {
        SCOPED_TRACE(c.curve);
        auto graph = gridOf(2880, c.span);
        // The returned shape is owned by the caller, so it is held in a unique_ptr.
        std::unique_ptr<MShape> curve(graph->sampleInSections(MExpression(c.curve), MSolveRange(c.low, 1, c.high, 1)));
        // A curve that lies wholly outside the grid still yields a shape, with no sections in it;
        // "20" on a grid of radius 7 is such a case.
        ASSERT_NE(curve, nullptr);
        EXPECT_EQ(curve->name(), CString("Curve"));
        const auto lines = polylinesOf(curve.get());
        ASSERT_EQ(int(lines.size()), c.sections);
        for (size_t i = 0; i < lines.size(); ++i) {
            CString name;
            name.format("Section %i", int(i + 1));
            EXPECT_EQ(lines[i]->name(), name);
            // A section needs two points to draw anything, so a single isolated point must not
            // become one.
            EXPECT_GE(lines[i]->pointCount(), 2);
        }
        expectPointsOnCurve(*graph, *curve, c.curve);
        // The test uses isnan because NAN compares unequal even to itself. Rows that get past it
        // have at least one section, which front() and back() below require.
        if (!std::isnan(c.firstStart)) {
            MExpression f(c.curve);
            const int variable = f.variableCount(kSkipE, kSkipPi) == 1 ? int(f.soleVariable()) : 0;
            double r0 = 0.0, r1 = 0.0;
            // The expected ends come from the expression itself. For theta/60 the last end is 240
            // / 60 = 4, at 360 drawing units per unit, so 1440 units from the pole.
            ASSERT_TRUE(f.evaluate(&r0, variable, c.firstStart));
            ASSERT_TRUE(f.evaluate(&r1, variable, c.lastEnd));
            const MPoint start = graph->toDrawingPoint(r0, c.firstStart);
            const MPoint end = graph->toDrawingPoint(r1, c.lastEnd);
            const MPoint& first = lines.front()->point(0);
            const MPoint& last = lines.back()->point(lines.back()->pointCount() - 1);
            // Ends are found to 1e-4 degree: well within a twip here.
            EXPECT_NEAR(first.x, start.x, 0.5);
            EXPECT_NEAR(first.y, start.y, 0.5);
            EXPECT_NEAR(last.x, end.x, 0.5);
            EXPECT_NEAR(last.y, end.y, 0.5);
        }
    }
}

// The rim at 4 cuts 5cos(2theta) where |cos 2θ| = 0.8, first near 18.43 degrees. That falls
// between whole degrees, so the ends match the rim only if the crossing is searched for rather
// than taken from the nearest sample.
TEST(MPolarGraphTest, PetalEndsLieOnTheRimOfTheGrid)
{
    auto graph = gridOf(2880, 8);
    std::unique_ptr<MShape> curve(graph->sampleInSections(MExpression("5cos(2theta)"), MSolveRange(0.0, 1, 360.0, 1)));
    ASSERT_NE(curve, nullptr);
    for (const MSimplePolyLine* line : polylinesOf(curve.get())) {
        EXPECT_NEAR(radiusOf(line->point(0), graph->scale()), 4.0, 1e-3);
        EXPECT_NEAR(radiusOf(line->point(line->pointCount() - 1), graph->scale()), 4.0, 1e-3);
    }
}

TEST(MPolarGraphTest, ACurveThatLeavesAndReturnsWithinADegreeKeepsBothSections)
{
    // Beyond radius 4 only for |θ - 100| < 0.085 degree.
    const char* text = "3+1.2e^(-((theta-100)/0.2)^2)";
    // At 99 and 101 degrees the bump has all but vanished and r is 3, while at 100 it is 4.2. With
    // a step of one degree a single sample lies outside the grid, and both crossings have to be
    // found around it.
    auto graph = gridOf(2880, 8);
    std::unique_ptr<MShape> curve(graph->sampleInSections(MExpression(text), MSolveRange(0.0, 1, 360.0, 1)));
    ASSERT_NE(curve, nullptr);
    const auto lines = polylinesOf(curve.get());
    ASSERT_EQ(lines.size(), 2u);
    // Solving 1.2e^(-(x/0.2)^2) = 1 gives x = 0.2 * sqrt(ln 1.2), about 0.0854 degree on either
    // side of 100.
    const double gap = std::sqrt(std::log(1.2)) * 0.2;
    const MPoint& firstEnd = lines[0]->point(lines[0]->pointCount() - 1);
    const MPoint& secondStart = lines[1]->point(0);
    EXPECT_NEAR(degreesOf(firstEnd), 100.0 - gap, 2e-4);
    EXPECT_NEAR(degreesOf(secondStart), 100.0 + gap, 2e-4);
    // The second section must run on to 360 degrees, which folds to 0.
    EXPECT_NEAR(std::fmod(degreesOf(lines[1]->point(lines[1]->pointCount() - 1)) + 360.0, 360.0), 0.0, 1e-9);
    expectPointsOnCurve(*graph, *curve, text);
}

TEST(MPolarGraphTest, ThePolylineStaysWithinTheToleranceOfTheCurve)
{
    auto graph = gridOf(2880, 14);
    const char* text = "3cos(2theta)";
    std::unique_ptr<MShape> curve(graph->sampleInSections(MExpression(text), MSolveRange(0.0, 1, 360.0, 1)));
    ASSERT_NE(curve, nullptr);
    const auto lines = polylinesOf(curve.get());
    ASSERT_EQ(lines.size(), 1u);
    const MSimplePolyLine& line = *lines[0];
    // Fewer points than samples, yet every tenth of a degree of the curve
    // lies near the polyline.
    EXPECT_LT(line.pointCount(), 361);
    MExpression f(text);
    const int variable = int(f.soleVariable());
    double worst = 0.0;
    for (double t = 0.0; t <= 360.0; t += 0.1) {
        double r = 0.0;
        ASSERT_TRUE(f.evaluate(&r, variable, t));
        const MPoint p = graph->toDrawingPoint(r, t);
        double best = 1e300;
        // Finds the distance from p to the nearest segment. u is where p projects onto the line
        // from a to b, held between 0 and 1 so that the nearest point stays on the segment. With a
        // = (0, 0), b = (10, 0) and p = (12, 3), u = 1.2 becomes 1 and the distance is hypot(2,
        // 3), about 3.61. A segment of no length falls back to a.
        for (int i = 0; i + 1 < line.pointCount(); ++i) {
            const MPoint& a = line.point(i);
            const MPoint& b = line.point(i + 1);
            const double dx = b.x - a.x, dy = b.y - a.y;
            const double len2 = dx * dx + dy * dy;
            double u = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
            u = std::clamp(u, 0.0, 1.0);
            best = std::min(best, std::hypot(a.x + u * dx - p.x, a.y + u * dy - p.y));
        }
        // Keeps the largest of these smallest distances, so one badly covered stretch of the curve
        // is enough to fail the test.
        worst = std::max(worst, best);
    }
    // The tolerance holds at the samples; between them a degree of a curve
    // of this size bends little more.
    EXPECT_LT(worst, 4.0);
}

// Both samplers must cap the number of points, however many turns the range covers. One sample per
// degree up to 1e300 could never finish, so the step has to grow with the range.
TEST(MPolarGraphTest, SampleCountsStayBoundedWhateverTheRange)
{
    auto graph = gridOf(2880, 14);
    for (const char* text : {"2", "2+cos(theta)"}) {
        for (double high : {3600.0, 1e7, 1e300}) {
            SCOPED_TRACE(testing::Message() << text << " to " << high);
            const MSolveRange range(0.0, 1, high, 1);
            std::unique_ptr<MShape> sections(graph->sampleInSections(MExpression(text), range));
            std::unique_ptr<MShape> degrees(graph->sampleByDegrees(MExpression(text), range));
            for (const MShape* curve : {sections.get(), degrees.get()}) {
                ASSERT_NE(curve, nullptr);
                int points = 0;
                for (const MSimplePolyLine* line : polylinesOf(curve))
                    points += line->pointCount();
                // The cap must not be met by drawing nothing: at least two points are required,
                // and up to two beyond the maximum are accepted.
                EXPECT_GT(points, 1);
                EXPECT_LE(points, int(MPolarGraph::kMaxSamples) + 2);
            }
        }
    }
    EXPECT_DOUBLE_EQ(MPolarGraph::sampleStep(MSolveRange(0.0, 1, 360.0, 1)), 1.0);
    // A range the wrong way round, or too wide to step across, draws nothing.
    for (const auto& [low, high] : {std::pair{360.0, 0.0}, std::pair{-1.7e308, 1.7e308}}) {
        // The second pair is finite at both ends, but its width of 3.4e308 overflows a double to
        // infinity, so no usable step can be derived from it. Both samplers answer with an empty
        // shape, not null.
        const MSolveRange range(low, 1, high, 1);
        std::unique_ptr<MShape> sections(graph->sampleInSections(MExpression("2"), range));
        std::unique_ptr<MShape> degrees(graph->sampleByDegrees(MExpression("2"), range));
        ASSERT_NE(sections, nullptr);
        ASSERT_NE(degrees, nullptr);
        EXPECT_EQ(sections->elementCount(), 0) << low;
        EXPECT_EQ(degrees->elementCount(), 0) << low;
    }
}

TEST(MPolarGraphTest, OneDegreeSamplingCutsWhereTheCurveLeavesOrRunsAway)
{
    auto graph = gridOf(2880, 8);
    struct { const char* curve; int sections; } cases[] = {
        {"5cos(2theta)", 4},
        {"2", 1},
        // 1/cos θ leaves the grid before it runs off at 90 and 270 degrees.
        {"1/cos(theta)", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.curve);
        // The range stops at 359, so 360 does not repeat the point at 0. For 1/cos(theta) on
        // radius 4 the curve is inside where |cos θ| >= 0.25, which leaves whole degrees 0 to 75,
        // 105 to 255 and 285 to 359: three sections, the first and last not joined.
        std::unique_ptr<MShape> curve(graph->sampleByDegrees(MExpression(c.curve), MSolveRange(0.0, 1, 359.0, 1)));
        ASSERT_NE(curve, nullptr);
        EXPECT_EQ(int(polylinesOf(curve.get()).size()), c.sections);
        expectPointsOnCurve(*graph, *curve, c.curve);
    }
}

// An angle on the left side gives a straight line through the pole, a radius gives a circle. In
// each row one of lineAngle and circle is NAN, and that selects the checks to run. For "r^2 = 9"
// the circle has radius 3.
TEST(MPolarGraphTest, RelationsByTheFormOfTheirLeftSide)
{
    constexpr int kColour = 0x00AA00;
    auto graph = gridOf(2880, 14);
    const double s = graph->scale();
    struct { const char* text; double lineAngle; double circle; } cases[] = {
        {"theta = 45", 45, NAN},
        {"tan(theta) = 1", 45, NAN},
        {"cot(theta) = 1", 45, NAN},
        {"r = 2", NAN, 2},
        {"r^2 = 9", NAN, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const int before = graph->elementCount();
        MShape* curve = graph->graphRelation(MEquation(CString(c.text)), kColour);
        ASSERT_NE(curve, nullptr);
        // The curve is already in the graph when it is returned, so the test must not delete it.
        EXPECT_EQ(graph->elementCount(), before + 1);
        EXPECT_EQ(curve->name(), CString("Curve"));
        if (!std::isnan(c.lineAngle)) {
            ASSERT_EQ(curve->elementCount(), 1);
            auto* line = dynamic_cast<MPolyLine*>(curve->elementAt(0));
            ASSERT_NE(line, nullptr);
            MPoint a, b;
            ASSERT_TRUE(line->firstPoint(&a));
            ASSERT_TRUE(line->lastPoint(&b));
            EXPECT_NEAR(radiusOf(a, s), 7.0, 1e-9);
            EXPECT_NEAR(radiusOf(b, s), 7.0, 1e-9);
            EXPECT_NEAR(degreesOf(a), c.lineAngle, 1e-9);
            // The line runs from rim to rim through the pole. For 45 degrees the far end measures
            // 45 - 180 = -135.
            EXPECT_NEAR(degreesOf(b), c.lineAngle - 180.0, 1e-9);
            EXPECT_EQ(line->curve()->style().colorRef(), kColour);
        } else {
            const auto lines = polylinesOf(curve);
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0]->style().colorRef(), kColour);
            for (int i = 0; i < lines[0]->pointCount(); ++i)
                EXPECT_NEAR(radiusOf(lines[0]->point(i), s), c.circle, 1e-9);
            // From 1 to 360 degrees.
            EXPECT_NEAR(degreesOf(lines[0]->point(0)), 1.0, 1e-9);
            EXPECT_NEAR(degreesOf(lines[0]->point(lines[0]->pointCount() - 1)), 0.0, 1e-9);
        }
    }
    const int before = graph->elementCount();
    // Left sides of other forms return null and must leave the element count as it was. That
    // includes sin(theta), although tan(theta) and cot(theta) are handled.
    for (const char* other : {"x = 2", "r + theta = 3", "sin(theta) = 1"}) {
        EXPECT_EQ(graph->graphRelation(MEquation(CString(other)), kColour), nullptr) << other;
        EXPECT_EQ(graph->elementCount(), before);
    }
}

// With the third argument true the expression's value is taken as an angle in degrees, not as a
// radius, so 120 gives a line. It ends at radius 6 rather than 7, because fitting to rings of
// spacing 2 shrinks this grid.
TEST(MPolarGraphTest, AnEquationThroughThePoleIsALineAtItsConstantAngle)
{
    auto graph = gridOf(1296, 14);
    MShape* curve = graph->graphPolarEquation(MExpression("120"), MSolveRange(0.0, 1, 360.0, 1), true, 0x0000FF);
    ASSERT_NE(curve, nullptr);
    ASSERT_EQ(curve->elementCount(), 1);
    auto* line = dynamic_cast<MPolyLine*>(curve->elementAt(0));
    ASSERT_NE(line, nullptr);
    MPoint a;
    ASSERT_TRUE(line->firstPoint(&a));
    EXPECT_NEAR(radiusOf(a, graph->scale()), 6.0, 1e-9);
    EXPECT_NEAR(degreesOf(a), 120.0, 1e-9);
}

} // namespace
