#include "geometry/MOpenCircleMark.h"

#include "core/CArchive.h"
#include "geometry/MElementStyle.h"
#include "geometry/MLabel.h"
#include "geometry/MPointElement.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleCircle.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MSimplePolyLine.h"
#include "geometry/MSimplePolygon.h"
#include "math/values/MVector.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kRingColor = 0x0000C8;
constexpr int kAnswerColor = 240;

// A figure as a plane holds its marks: one in its own shape, and the two
// parts of another among the lines of a "Discontinuities" shape.
std::unique_ptr<MShape> figureWithMarks()
{
    auto figure = std::make_unique<MShape>(CString("Figure"));
    figure->addElement(new MSimpleLineSegment(-500, 0, 500, 0, CString("Axis")));
    figure->addElement(MOpenCircleMark::make(MPoint(100, 200), kRingColor));
    auto* marks = figure->addElement(new MShape(CString("Discontinuities")));
    marks->addElement(new MSimpleLineSegment(300, -500, 300, 500, CString()));
    std::unique_ptr<MShape> hole = MOpenCircleMark::make(MPoint(-100, 50), kRingColor);
    marks->takeAllElementsFrom(*hole);
    return figure;
}

std::vector<MPoint> centresOf(const MShape& figure)
{
    std::vector<MPoint> centres;
    for (const MOpenCircleMark& mark : MOpenCircleMark::findIn(figure))
        centres.push_back(mark.centre());
    return centres;
}

void expectCentres(const MShape& figure, const std::vector<MPoint>& expected)
{
    const std::vector<MPoint> found = centresOf(figure);
    ASSERT_EQ(found.size(), expected.size());
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_NEAR(found[i].x, expected[i].x, 1e-9) << "mark " << i;
        EXPECT_NEAR(found[i].y, expected[i].y, 1e-9) << "mark " << i;
    }
}

std::unique_ptr<MShape> storedAndLoaded(const MShape& figure)
{
    QByteArray bytes = storeToBytes([&](CArchive& ar) { ar.writeObject(&figure); });
    CArchive ar(&bytes, CArchive::Load);
    return std::unique_ptr<MShape>(readObjectOf<MShape>(ar));
}

// The tag travels with the figure: a copy, a file, answer colouring (which
// keeps the fill colour) and the plane's conversions (which move centres
// and keep the ring's radius) leave both marks recognised where they are.
TEST(MOpenCircleMark, TheTagTravelsWithTheFigure)
{
    struct Case
    {
        const char* what;
        std::function<std::unique_ptr<MShape>(const MShape&)> change;
        MPoint scale;
    };
    const Case cases[] = {
        {"as made", [](const MShape& f) { return std::make_unique<MShape>(f); }, MPoint(1, 1)},
        {"stored and loaded", storedAndLoaded, MPoint(1, 1)},
        {"coloured as an answer",
         [](const MShape& f) {
             auto copy = std::make_unique<MShape>(f);
             copy->setColorRecursively(kAnswerColor, MOpenCircleMark::kFillColor, true);
             return copy;
         },
         MPoint(1, 1)},
        {"mapped",
         [](const MShape& f) {
             auto copy = std::make_unique<MShape>(f);
             copy->applyLinearMap(MVector(2, 0), MVector(0, 3));
             return copy;
         },
         MPoint(2, 3)},
    };
    const std::unique_ptr<MShape> original = figureWithMarks();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<MShape> figure = c.change(*original);
        ASSERT_NE(figure, nullptr);
        expectCentres(*figure, {MPoint(100 * c.scale.x, 200 * c.scale.y), MPoint(-100 * c.scale.x, 50 * c.scale.y)});
        const std::vector<MOpenCircleMark> marks = MOpenCircleMark::findIn(*figure);
        ASSERT_EQ(marks.size(), 2u);
        EXPECT_TRUE(marks[0].isOwnShape());
        EXPECT_TRUE(MOpenCircleMark::ownedBy(marks[0].holder()));
        EXPECT_FALSE(marks[1].isOwnShape()) << "the hole stands among other marks";
        EXPECT_FALSE(MOpenCircleMark::ownedBy(marks[1].holder()));
        EXPECT_DOUBLE_EQ(marks[0].ring().radius(), MOpenCircleMark::kRingRadius);
    }
}

// Only a disc in the fill colour with its ring right after it is a mark: a
// dot beside a ring, a white disc without its ring, and a disc whose ring
// stands elsewhere or before it are none.
TEST(MOpenCircleMark, NothingElseIsAMark)
{
    struct Case
    {
        const char* what;
        std::function<void(MShape&)> build;
    };
    const auto disc = [](const MPoint& at, int color) {
        auto* point = new MPointElement(at, CString());
        point->style().setColor(color, kOpaque);
        return point;
    };
    const auto ring = [](const MPoint& at) { return new MSimpleCircle(at, MOpenCircleMark::kRingRadius, CString()); };
    const Case cases[] = {
        {"a dot before a ring", [&](MShape& s) { s.addElement(disc({0, 0}, kRingColor)); s.addElement(ring({0, 0})); }},
        {"a disc alone", [&](MShape& s) { s.addElement(disc({0, 0}, MOpenCircleMark::kFillColor)); }},
        {"a disc and a ring elsewhere",
         [&](MShape& s) {
             s.addElement(disc({0, 0}, MOpenCircleMark::kFillColor));
             s.addElement(ring({30, 0}));
         }},
        {"a ring before the disc",
         [&](MShape& s) {
             s.addElement(ring({0, 0}));
             s.addElement(disc({0, 0}, MOpenCircleMark::kFillColor));
         }},
    };
    for (const Case& c : cases) {
        MShape figure{CString()};
        c.build(figure);
        EXPECT_TRUE(MOpenCircleMark::findIn(figure).empty()) << c.what;
    }
}

// Deleting a mark takes its own shape with it, or its two parts from among
// the other marks; the marks found with it stay valid.
TEST(MOpenCircleMark, DeletingOneLeavesTheRest)
{
    std::unique_ptr<MShape> figure = figureWithMarks();
    const int children = figure->elementCount();
    const std::vector<MOpenCircleMark> marks = MOpenCircleMark::findIn(*figure);
    ASSERT_EQ(marks.size(), 2u);
    marks[0].deleteFrom(*figure);
    EXPECT_EQ(figure->elementCount(), children - 1);
    expectCentres(*figure, {MPoint(-100, 50)});
    marks[1].deleteFrom(*figure);
    EXPECT_TRUE(MOpenCircleMark::findIn(*figure).empty());
    const auto* discontinuities = dynamic_cast<const MShape*>(figure->findElement(CString("Discontinuities")));
    ASSERT_NE(discontinuities, nullptr);
    EXPECT_EQ(discontinuities->elementCount(), 1) << "the asymptote stays";
}

// A stroke drawn after a mark through its ring is drawn under it, however
// far it runs: the mark then comes after everything else. What does not
// reach the ring, a dot (which closes the point) and a translucent fill
// leave the figure's own order.
TEST(MOpenCircleMark, AMarkALaterStrokeReachesIsDrawnLast)
{
    const MPoint centre(100, 200);
    const auto dashed = [](MGeometryElement* line) {
        line->style().setPenStyle(MElementStyle::DashDash);
        return line;
    };
    struct Case
    {
        const char* what;
        std::function<MGeometryElement*()> later;
        bool markLast;
    };
    const Case cases[] = {
        {"a dashed line through the centre",
         [&] { return dashed(new MSimpleLineSegment(100, -5000, 100, 5000, CString())); }, true},
        {"a line across the ring's edge", [] { return new MSimpleLineSegment(-5000, 240, 5000, 240, CString()); },
         true},
        {"a curve through the centre",
         [] {
             auto* curve = new MSimplePolyLine(CString());
             for (int x = -5000; x <= 5000; x += 500)
                 curve->addPoint(x, 200 + (x - 100) / 10.0);
             return curve;
         },
         true},
        {"a line passing by", [] { return new MSimpleLineSegment(-5000, 400, 5000, 400, CString()); }, false},
        {"a curve whose box holds the ring",
         [] {
             auto* curve = new MSimplePolyLine(CString());
             curve->addPoint(-5000, -5000);
             curve->addPoint(5000, -5000);
             curve->addPoint(5000, 5000);
             return curve;
         },
         false},
        {"a dot at the centre", [] { return new MPointElement(MPoint(100, 200), CString()); }, false},
        {"a shading over it",
         [] {
             auto* shading = new MSimplePolygon(true, CString());
             for (const MPoint& p : {MPoint(-5000, -5000), MPoint(5000, -5000), MPoint(0, 5000)})
                 shading->addPoint(p);
             shading->style().setColor(kRingColor, 50);
             return shading;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MShape figure{CString("Figure")};
        auto* before = figure.addElement(new MSimpleLineSegment(-5000, 0, 5000, 0, CString()));
        const MShape* mark = figure.addElement(MOpenCircleMark::make(centre, kRingColor));
        MGeometryElement* later = figure.addElement(c.later());
        auto* label = figure.addElement(new MLabel(CString("1"), MPoint(0, -100), MLabel::AlignCentred, CString()));
        const std::vector<MGeometryElement*> order = MOpenCircleMark::drawingOrder(figure);
        const std::vector<MGeometryElement*> inTree = {before, mark->elementAt(0), mark->elementAt(1), later, label};
        const std::vector<MGeometryElement*> markLast = {before, later, label, mark->elementAt(0), mark->elementAt(1)};
        EXPECT_EQ(order, c.markLast ? markLast : inTree);
    }
}

} // namespace
