// The complex number's answer graphs: the plane's window, axis names and
// point, the polar grid's reach and point, and a part without a value logged
// and plotted at 0.

#include "math/display/MComplexNumber.h"

#include "core/MLogFile.h"
#include "geometry/MPointElement.h"
#include "graphs/MGeometryGraph.h"
#include "graphs/MPolarGraph.h"
#include "math/expression/MExpression.h"
#include "math/values/MPoint.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The side of the plane and the diameter of the polar grid, in inches; the graphs hold them as
// 1440 units per inch, so 3 becomes 4320.
constexpr double kInches = 3.0;

// Points the application log at a file of its own while it lives.
class CapturedLog
{
public:
    // The directory is declared before the saved name, so it already exists when path() is called
    // here. The log is shared by the whole process, which is why its old file name has to be kept.
    CapturedLog() : m_saved(appLog().fileName()) { appLog().setFileName(CString::fromQString(path())); }
    // The name is restored in the destructor's body, before the members go, so the log no longer
    // points into the temporary directory when that is removed.
    ~CapturedLog() { appLog().setFileName(m_saved); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    QString text() const
    {
        QFile file(path());
        // A file that was never written reads as an empty text, so a missing message shows up as a
        // failed search and not as an error here.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QString path() const { return m_dir.path() + QStringLiteral("/debug.log"); }

    QTemporaryDir m_dir;
    CString m_saved;
};

// Gives null both when no element has this name and when the element is not a point, so callers
// test the result before using it. The pointer refers to an element of the graph and is used while
// the graph is alive.
const MPointElement* complexPoint(const MShape& graph)
{
    return dynamic_cast<const MPointElement*>(graph.findElement(CString("Complex Point")));
}

// The point's place back in graph units.
MPoint plottedAt(const MGeometryGraph& graph)
{
    const MPointElement* point = complexPoint(graph);
    // A missing point gives a place far outside any window, so the coordinate checks of the
    // callers fail without a null pointer being followed.
    if (!point)
        return MPoint(1e300, 1e300);
    // The conversion changes its argument in place, so it works on a local copy of the position.
    MPoint at = point->position();
    graph.pointToGraphUnits(at);
    return at;
}

} // namespace

TEST(MComplexNumberGraphs, WindowHoldsThePointAndReachesAtLeastFour)
{
    struct Row {
        const char* real;
        const char* imaginary;
        int form;
        int halfRange;
        double x, y;
    };
    // The half range is the larger absolute part rounded up, but at least 4: 8.5 gives 9, √27 ≈
    // 5.196 gives 6, and 1 stays at 4. In the polar row it comes from the rectangular parts,
    // −5.196 and 3, and not from the modulus.
    const Row rows[] = {
        {"7", "-2", MComplexNumber::Rectangular, 7, 7.0, -2.0},
        {"1", "1", MComplexNumber::Rectangular, 4, 1.0, 1.0},
        {"0", "0", MComplexNumber::Rectangular, 4, 0.0, 0.0},
        // The larger part sets the window, rounded up away from zero.
        {"-2", "-8.5", MComplexNumber::Rectangular, 9, -2.0, -8.5},
        {"5/2", "-sqrt(27)", MComplexNumber::Rectangular, 6, 2.5, -5.196152422706632},
        // A polar number is plotted at its rectangular parts: 6(cos 150° + i sin 150°).
        {"6", "150", MComplexNumber::Polar, 6, -5.196152422706632, 3.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.real) + ", " + row.imaginary);
        const MComplexNumber number(MExpression(row.real), MExpression(row.imaginary), row.form);
        const std::unique_ptr<MGeometryGraph> graph = number.graphRectangular(kInches);
        ASSERT_TRUE(graph);
        EXPECT_EQ(graph->xMin(), -row.halfRange);
        EXPECT_EQ(graph->xMax(), row.halfRange);
        EXPECT_EQ(graph->yMin(), -row.halfRange);
        EXPECT_EQ(graph->yMax(), row.halfRange);
        const MPoint at = plottedAt(*graph);
        EXPECT_NEAR(at.x, row.x, 1e-9);
        EXPECT_NEAR(at.y, row.y, 1e-9);
        // The first row puts the point at x = 7 with the window ending at 7, so a point on the
        // border has to count as inside.
        EXPECT_TRUE(graph->containsPoint(at));
    }
}

TEST(MComplexNumberGraphs, PlaneIsNamedSquareWithAxesAndBluePoint)
{
    const MComplexNumber number(MExpression(7), MExpression(-2), MComplexNumber::Rectangular);
    const std::unique_ptr<MGeometryGraph> graph = number.graphRectangular(2.5);
    EXPECT_EQ(graph->name(), CString("Complex Number Rectangular Graph"));
    // 2.5 inches make 3600 units. Both sides are checked because the plane has to be square.
    EXPECT_DOUBLE_EQ(graph->plotWidth(), 2.5 * 1440);
    EXPECT_DOUBLE_EQ(graph->plotHeight(), 2.5 * 1440);
    EXPECT_EQ(graph->xAxisName(), CString(" Real"));
    EXPECT_EQ(graph->yAxisName(), CString("Imaginary"));
    // The axes were built after the names were set, so the names are drawn.
    ASSERT_TRUE(graph->xAxisShape());
    ASSERT_TRUE(graph->yAxisShape());
    EXPECT_TRUE(graph->hasContent());
    EXPECT_GE(graph->description().find("a point at (7, -2)"), 0) << graph->description().data();

    const MPointElement* point = complexPoint(*graph);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->style().width(), 80);
    // The colour is in COLORREF order, with blue in the highest of the three bytes, so this value
    // is blue and not red.
    EXPECT_EQ(point->style().colorRef(), 0xFF0000);
    EXPECT_EQ(point->style().alpha(), 255);
    // The point is drawn over the grid and axes: it comes last.
    EXPECT_EQ(graph->elementAt(graph->elementCount() - 1), point);
}

TEST(MComplexNumberGraphs, PartWithoutValueIsLoggedAndPlottedAtZero)
{
    struct Row {
        const char* real;
        const char* imaginary;
        const char* logged;
        double x, y;
    };
    const Row rows[] = {
        {"x", "3", "MComplexNumber::graphRectangular - Failed to approximate real component x", 0.0, 3.0},
        {"-5", "y", "MComplexNumber::graphRectangular - Failed to approximate imag. component y", -5.0, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.logged);
        // The log is redirected before the graph is built, since building it writes the message. A
        // new file for each row keeps the message of an earlier row from satisfying the search.
        CapturedLog log;
        const MComplexNumber number(MExpression(row.real), MExpression(row.imaginary), MComplexNumber::Rectangular);
        const std::unique_ptr<MGeometryGraph> graph = number.graphRectangular(kInches);
        EXPECT_TRUE(log.text().contains(QString::fromUtf8(row.logged))) << log.text().toStdString();
        // The window follows the part that does have a value: −5 widens it to 5, while the row
        // with 3 stays at the minimum of 4. Looking at x alone is enough for these rows, as
        // neither has a y beyond 4.
        EXPECT_EQ(graph->xMax(), std::max(4, int(std::abs(row.x))));
        const MPoint at = plottedAt(*graph);
        EXPECT_NEAR(at.x, row.x, 1e-12);
        EXPECT_NEAR(at.y, row.y, 1e-12);
    }
}

// A part too large for a whole-number window or radius span leaves it at
// its largest instead of overflowing it.
TEST(MComplexNumberGraphs, HugePartKeepsTheWindowWhole)
{
    const MComplexNumber number(MExpression("10^15"), MExpression(1), MComplexNumber::Rectangular);
    const std::unique_ptr<MGeometryGraph> graph = number.graphRectangular(kInches);
    EXPECT_GT(graph->xMax(), 4);
    EXPECT_EQ(graph->xMin(), -graph->xMax());
    // The span is twice the half range, so limiting the half range to the largest whole number
    // would not be enough; the difference has to stay positive as well.
    EXPECT_GT(graph->xMax() - graph->xMin(), 0) << "the span overflowed";
    EXPECT_TRUE(complexPoint(*graph));

    const MComplexNumber far(MExpression("10^15"), MExpression(45), MComplexNumber::Polar);
    const std::unique_ptr<MPolarGraph> grid = far.graphPolar(kInches, MPolarGraph::AngleDegrees);
    // The smallest span is 8, so a larger one shows that the modulus still counts after being
    // limited.
    EXPECT_GT(grid->radiusSpan(), 8) << "the radius span overflowed";
    EXPECT_TRUE(complexPoint(*grid));
}

TEST(MComplexNumberGraphs, PolarGridReachesHalfAgainTheModulus)
{
    struct Row {
        const char* first;
        const char* second;
        int form;
        int unit;
        int radiusSpan;
        double r, degrees;
    };
    // The span is twice the grid's reach, which is 1.5 times the modulus rounded up, but at least
    // 4. A modulus of 3 gives 4.5, then 5, then 10; √53 gives 10.92, then 11, then 22; a modulus
    // of 1 stays at 4 and gives 8. The angle of 7 − 2i is about 344.05° and is expected as 344.1,
    // to a tenth of a degree.
    const Row rows[] = {
        {"2", "60", MComplexNumber::Polar, MPolarGraph::AngleDegrees, 8, 2.0, 60.0},
        {"3", "300", MComplexNumber::Polar, MPolarGraph::AngleRadians, 10, 3.0, 300.0},
        {"6", "90", MComplexNumber::Polar, MPolarGraph::AngleDegrees, 18, 6.0, 90.0},
        {"0", "0", MComplexNumber::Polar, MPolarGraph::AngleDegrees, 8, 0.0, 0.0},
        // A rectangular number is placed at its modulus and angle: |7 - 2i| = √53.
        {"7", "-2", MComplexNumber::Rectangular, MPolarGraph::AngleDegrees, 22, 7.280109889280518, 344.1},
        {"-1", "0", MComplexNumber::Rectangular, MPolarGraph::AngleRadians, 8, 1.0, 180.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.first) + ", " + row.second);
        const MComplexNumber number(MExpression(row.first), MExpression(row.second), row.form);
        const std::unique_ptr<MPolarGraph> graph = number.graphPolar(kInches, row.unit);
        ASSERT_TRUE(graph);
        EXPECT_EQ(graph->name(), CString("Complex Number Polar Graph"));
        EXPECT_DOUBLE_EQ(graph->diameter(), kInches * 1440);
        EXPECT_EQ(graph->radiusSpan(), row.radiusSpan);
        EXPECT_EQ(graph->angleUnit(), row.unit);

        const MPointElement* point = complexPoint(*graph);
        ASSERT_TRUE(point);
        EXPECT_EQ(point->style().width(), 80);
        EXPECT_EQ(point->style().colorRef(), 0xFF0000);
        EXPECT_EQ(point->style().alpha(), 255);
        // The angle goes in as degrees for the radian grids too; the unit set on the graph does
        // not change how this argument is read.
        const MPoint expected = graph->toDrawingPoint(row.r, row.degrees);
        EXPECT_NEAR(point->position().x, expected.x, 1e-6);
        EXPECT_NEAR(point->position().y, expected.y, 1e-6);
        // The grid was built before the point was placed, and its rings
        // reach past the point.
        ASSERT_GT(graph->scale(), 0.0);
        EXPECT_GE(graph->maxRadius(), row.r);
        EXPECT_NEAR(std::hypot(point->position().x, point->position().y), row.r * graph->scale(), 1e-6);
        EXPECT_LE(std::hypot(point->position().x, point->position().y), graph->diameter() / 2);
    }
}

TEST(MComplexNumberGraphs, PolarPartWithoutValueIsLoggedAndTakenAsZero)
{
    struct Row {
        const char* modulus;
        const char* angle;
        const char* logged;
        double r, degrees;
    };
    const Row rows[] = {
        {"5", "t", "MComplexNumber::graphPolar - Failed to approximate angle t", 5.0, 0.0},
        {"k", "45", "MComplexNumber::graphPolar - Failed to approximate radius k", 0.0, 45.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.logged);
        CapturedLog log;
        const MComplexNumber number(MExpression(row.modulus), MExpression(row.angle), MComplexNumber::Polar);
        const std::unique_ptr<MPolarGraph> graph = number.graphPolar(kInches, MPolarGraph::AngleDegrees);
        EXPECT_TRUE(log.text().contains(QString::fromUtf8(row.logged))) << log.text().toStdString();
        // With a modulus of 5 the reach is 7.5, rounded up to 8, and the span 16. An unreadable
        // modulus counts as 0 and falls back to the minimum span of 8.
        EXPECT_EQ(graph->radiusSpan(), 2 * std::max(4, int(std::ceil(1.5 * row.r))));
        const MPointElement* point = complexPoint(*graph);
        ASSERT_TRUE(point);
        // The row with the missing angle is the one that shows the angle becoming 0; in the other
        // row the radius is 0, and the point lies at the centre whatever the angle.
        const MPoint expected = graph->toDrawingPoint(row.r, row.degrees);
        EXPECT_NEAR(point->position().x, expected.x, 1e-6);
        EXPECT_NEAR(point->position().y, expected.y, 1e-6);
    }
}

TEST(MComplexNumberGraphs, GraphChoosesTheKindByTheFlag)
{
    const MComplexNumber number(MExpression(2), MExpression(30), MComplexNumber::Polar);
    const std::unique_ptr<MShape> polar = number.graph(true, kInches, MPolarGraph::AngleRadians);
    // The graph comes back as a plain MShape, so the cast is what shows which kind was built.
    const auto* grid = dynamic_cast<const MPolarGraph*>(polar.get());
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->angleUnit(), MPolarGraph::AngleRadians);
    const std::unique_ptr<MShape> plane = number.graph(false, kInches, MPolarGraph::AngleRadians);
    const auto* rectangular = dynamic_cast<const MGeometryGraph*>(plane.get());
    ASSERT_TRUE(rectangular);
    EXPECT_EQ(rectangular->name(), CString("Complex Number Rectangular Graph"));
    // 2(cos 30° + i sin 30°) = √3 + i.
    const MPoint at = plottedAt(*rectangular);
    // The radian unit passed above must not affect how the number's own angle is read: as 30
    // radians, the real part would be about 0.31 instead of 1.73.
    EXPECT_NEAR(at.x, std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(at.y, 1.0, 1e-9);
}
