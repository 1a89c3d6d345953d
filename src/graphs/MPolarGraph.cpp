/*
 * Turns the grid settings into ring, spoke and label elements, then places points and curves on
 * the result. buildGrid takes its spacing from ringSpacing and fixes m_maxRadius and m_scale;
 * copyGridFrom takes both from a graph already built. One of the two must run before points or
 * curves are added, because toDrawingPoint multiplies by the scale and lineThroughPole reaches out
 * to the maximum radius. graphRelation sorts an equation by its left side into a line through the
 * pole or a call to graphPolarEquation, which samples the curve. Positions take angles in degrees
 * throughout; the angle unit changes only the label text.
 */
#include "graphs/MPolarGraph.h"

#include "core/NumericUtilities.h"
#include "geometry/MElementStyle.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MPointElement.h"
#include "geometry/MPolyLine.h"
#include "geometry/MSimpleEllipse.h"
#include "geometry/MSimplePolygon.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/values/MIntPolynomial.h"
#include "math/values/MMathObject.h"
#include "model/MPreferences.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr double kPolarDegree = std::numbers::pi / 180.0;

// Labels are 7 points (the size is in negative twentieths of a point).
constexpr int kPolarLabelFontSize = -140;
constexpr int kSpokeLabelAlignment = MLabel::AlignCentred;
constexpr int kRingLabelAlignment = MLabel::AlignHCenter | MLabel::AlignTop;

constexpr int kSpokeCount = 24;
constexpr double kSpokeAngle = 15.0;
// The polar axis reaches past the rim to carry its arrow; the grey spokes
// stop short of the pole so the centre does not clot.
constexpr double kPolarAxisOverhang = 170.0;
constexpr double kGreySpokeGap = 100.0;
constexpr int kPolarAxisWidth = 14;
constexpr int kPolarSpokeWidth = 12;
constexpr double kPolarArrowScale = 1.0;
constexpr int kSpokePen = MElementStyle::DashSolid | MElementStyle::CapFlat | MElementStyle::JoinMiter;
constexpr double kPolarGridGrey = 180.0;
constexpr int kPolarBlack = 0x000000;

constexpr double kFractionalSpacings[] = {0.1, 0.25, 0.5};
constexpr double kWholeSpacings[] = {1.0, 2.0, 5.0};
// Powers of ten beyond this pass any finite span.
constexpr int kMaxDecades = 400;

// The grey darkens as lines get thicker: a thickness of 1 gives 180, so 0xB4B4B4, and 2 gives 90,
// so 0x5A5A5A. The multiplication repeats one value in all three colour bytes, so their order does
// not matter.
int gridGrey()
{
    double thickness = currentPreferences().lineThickness;
    // Written as a negation so that NaN, like zero and negative values, falls back to the normal
    // thickness before the division.
    if (!(thickness > 0.0))
        thickness = MPreferences::kLineThicknessNormal;
    return roundToInt(kPolarGridGrey / thickness) * 0x010101;
}

CString formatPolarNumber(const char* format, double value)
{
    CString text;
    text.format(format, value);
    return text;
}

// Label for spoke k. For k = 2, degrees give 30 followed by the degree sign, while radians start
// as 2*2*pi/24, which equals pi/6. Any unit other than AngleDegrees is treated as radians.
MMathList angleLabelContent(int k, int angleUnit)
{
    MMathList list;
    if (angleUnit == MPolarGraph::AngleDegrees) {
        list.append(MMathObject(MExpression(int(k * kSpokeAngle))));
        list.append(MMathObject(CString("°")));
    } else {
        CString text;
        text.format("%d*2*pi/%d", k, kSpokeCount);
        MExpression angle(text);
        angle.simplify(MExpression::CommandNormalForm);
        list.append(MMathObject(angle));
    }
    list.setFontSize(kPolarLabelFontSize);
    return list;
}

} // namespace

MPolarGraph::MPolarGraph(const CString& name) : MShape(name) {}

MPolarGraph::~MPolarGraph() = default;

// A negative r lands on the opposite side of the pole, which lineThroughPole relies on. While
// m_scale is still 0, every finite r maps to the pole itself.
MPoint MPolarGraph::toDrawingPoint(double r, double degrees) const
{
    const double a = degrees * kPolarDegree;
    return MPoint(std::cos(a) * r * m_scale, std::sin(a) * r * m_scale);
}

MGeometryElement* MPolarGraph::addPointElement(MGeometryElement* point)
{
    if (!point)
        return nullptr;
    // Only a point element has its position converted; any other element is added where it stands.
    // The conversion overwrites the polar position, so passing the same point again would convert
    // it twice.
    if (auto* dot = dynamic_cast<MPointElement*>(point)) {
        const MPoint polar = dot->position();
        dot->setPosition(toDrawingPoint(polar.x, polar.y));
    }
    return addElement(point);
}

// Picks the smallest candidate whose rings lie more than kMinRingDistance apart in the drawing.
// With a diameter of 6000 and a span of 20, one unit is 3000 / 10 = 300 wide, so the spacing is 1.
// Fractional spacings are tried first, and only when they are switched on.
double MPolarGraph::ringSpacing() const
{
    const double a = m_diameter / 2.0;
    const double b = double(m_radiusSpan / 2);
    const auto wide = [a, b](double t) { return t * a / b > kMinRingDistance; };
    if (m_fractionalRings) {
        for (double t : kFractionalSpacings)
            if (wide(t))
                return t;
    }
    for (double t : kWholeSpacings)
        if (wide(t))
            return t;
    // Finds the first power of ten that is wide enough, then tries its finer divisions. With a
    // diameter of 6000 and a span of 800, one unit is 7.5 wide: 10 gives 75, so f becomes 100. A
    // fifth, 20, gives exactly 150 and fails the strict test, but a quarter, 25, gives 187.5 and
    // is returned.
    double f = 10.0;
    for (int i = 0; i < kMaxDecades && !(f * a / b >= kMinRingDistance); ++i)
        f *= 10.0;
    if (wide(f / 5.0))
        return f / 5.0;
    // A quarter of 10 would be 2.5, so quarters wait until f is at least 100 and the spacing stays
    // whole.
    if (f > 10.0 && wide(f / 4.0))
        return f / 4.0;
    if (wide(f / 2.0))
        return f / 2.0;
    return f;
}

// Adds up to four groups in a fixed order: circles, spokes, angle labels, ring labels. Each is
// subject to its own setting, and angle labels also need the spokes to be drawn.
void MPolarGraph::buildGrid()
{
    // The settings hold full widths, so both are halved to radii. An early return below leaves
    // m_maxRadius and m_scale as they were, which is 0 on a new graph.
    const double a = m_diameter / 2.0;
    const int span = m_radiusSpan / 2;
    // Without a size or a radius there is nothing to scale to.
    if (!(a > 0.0) || span < 1 || !std::isfinite(a))
        return;
    const double b = double(span);
    double t = ringSpacing();
    // The quotient is nudged so that a spacing of 0.1 counts its last ring
    // even when 0.1 is not exact.
    int u = int(std::floor(b / t + 1e-9));
    // This happens on very small grids: a diameter of 200 with a span of 6 makes one unit about 33
    // wide, so the spacing becomes 5 while the radius is only 3.
    if (u < 1) {
        // No ring of the chosen spacing fits: one ring at the rim keeps the
        // grid drawable instead of dividing by a zero radius.
        t = b;
        u = 1;
    }
    // Fitting pulls the limit in to the last whole ring: a radius of 7 with a spacing of 2 has 3
    // rings and a maximum radius of 6, against 7 without fitting.
    m_maxRadius = m_fitToRings ? int(std::trunc(u * t + 1e-9)) : span;
    // m_maxRadius is a divisor in the next step, so it must not stay at zero.
    if (m_maxRadius < 1)
        m_maxRadius = span;
    m_scale = (a / b) * double(span / m_maxRadius);
    const int grey = gridGrey();
    const CString& n = name();

    if (m_drawCircles) {
        auto rings = std::make_unique<MShape>(n + " Circles Group");
        for (int i = 1; i <= u; ++i) {
            // The ellipse takes a full width, hence the factor 2. The ring labels below repeat
            // this rounding and halve it, so a label sits exactly on its drawn ring; change both
            // together.
            const double size = std::round(2.0 * i * m_scale * t);
            auto ring = std::make_unique<MSimpleEllipse>(MPoint(0.0, 0.0), size, size,
                                                         formatPolarNumber("r = %g", i * t));
            ring->style().setColor(grey);
            rings->addElement(std::move(ring));
        }
        addElement(std::move(rings));
    }

    if (m_drawRadii) {
        auto radii = std::make_unique<MShape>(n + " Radii Group");
        std::unique_ptr<MShape> labels;
        for (int k = 0; k < kSpokeCount; ++k) {
            const int angle = int(k * kSpokeAngle);
            std::unique_ptr<MLineSegment> spoke = makeSpoke(angle, grey);
            // Every second spoke is labelled, so labels stand 30 degrees apart.
            if (m_labelRadii && k % 2 == 0) {
                const MLabel label(angleLabelContent(k, m_angleUnit), MPoint(0.0, 0.0), kSpokeLabelAlignment,
                                   CString());
                // The label is placed while it belongs to the spoke, from the spoke's final end,
                // which for angle 0 already includes the overhang. It then moves to the labels
                // group, since the spoke object is destroyed at the end of this pass.
                MLabel* placed = spoke->addEndLabel(label, PlaceCentredOut, spokeName(angle) + " Label");
                if (!labels)
                    labels = std::make_unique<MShape>(n + " Radii Labels Group");
                labels->addElement(spoke->removeElement(placed));
            }
            // Only the line and the arrow's polygon are kept, directly in the radii group, without
            // a wrapping shape for each spoke.
            spoke->moveSimpleLineSegmentsTo(radii.get());
            spoke->moveSimplePolygonsTo(radii.get());
        }
        addElement(std::move(radii));
        if (labels)
            addElement(std::move(labels));
    }

    if (m_showMagnitudeLabels) {
        auto magnitudes = std::make_unique<MShape>(CString("Magnitude Labels Group"));
        for (int i = 1; i <= u; ++i) {
            const double r = i * t;
            MMathList content{MMathObject(MExpression(r))};
            content.setFontSize(kPolarLabelFontSize);
            const MPoint at(std::round(2.0 * i * m_scale * t) / 2.0, 0.0);
            auto label = std::make_unique<MLabel>(content, at, kRingLabelAlignment, formatPolarNumber("r = %g Label", r));
            label->setTextColor(kPolarBlack);
            magnitudes->addElement(std::move(label));
        }
        addElement(std::move(magnitudes));
    }
}

// Every setting buildGrid reads has to be compared here and copied in withGridSettings, or a
// cached grid could be used for a graph that needs another. The name counts because the group
// names are made from it. m_maxRadius and m_scale are results of the build and are left out.
bool MPolarGraph::hasGridSettingsOf(const MPolarGraph& other) const
{
    return name() == other.name() && m_drawRadii == other.m_drawRadii && m_labelRadii == other.m_labelRadii &&
           m_angleUnit == other.m_angleUnit && m_showMagnitudeLabels == other.m_showMagnitudeLabels &&
           m_drawCircles == other.m_drawCircles && m_fractionalRings == other.m_fractionalRings &&
           m_diameter == other.m_diameter && m_radiusSpan == other.m_radiusSpan && m_fitToRings == other.m_fitToRings;
}

std::unique_ptr<MPolarGraph> MPolarGraph::withGridSettings() const
{
    auto graph = std::make_unique<MPolarGraph>(name());
    graph->m_drawRadii = m_drawRadii;
    graph->m_labelRadii = m_labelRadii;
    graph->m_angleUnit = m_angleUnit;
    graph->m_showMagnitudeLabels = m_showMagnitudeLabels;
    graph->m_drawCircles = m_drawCircles;
    graph->m_fractionalRings = m_fractionalRings;
    graph->m_diameter = m_diameter;
    graph->m_radiusSpan = m_radiusSpan;
    graph->m_fitToRings = m_fitToRings;
    return graph;
}

void MPolarGraph::copyGridFrom(const MPolarGraph& built)
{
    copyElementsFrom(built);
    // Points and curves added later are placed with these two, so copying the elements alone would
    // not be enough.
    m_maxRadius = built.m_maxRadius;
    m_scale = built.m_scale;
}

CString MPolarGraph::spokeName(int angle)
{
    CString text;
    text.format("Angle %i", angle);
    return text;
}

std::unique_ptr<MLineSegment> MPolarGraph::makeSpoke(int angle, int grey) const
{
    // The local variable hides the static method of the same name, so the call has to be
    // qualified.
    const CString spokeName = MPolarGraph::spokeName(angle);
    // Each spoke starts as a horizontal line from the pole to the rim and is then turned about the
    // pole.
    auto spoke = std::make_unique<MLineSegment>(0.0, 0.0, m_diameter / 2.0, 0.0, spokeName);
    spoke->rotate(MPoint(0.0, 0.0), double(angle));
    if (angle == 0) {
        spoke->extendEnd(kPolarAxisOverhang);
        if (MSimplePolygon* arrow = spoke->addEndArrow(kPolarArrowScale, false))
            arrow->setName(spokeName + " Arrow");
        spoke->setStyle(MElementStyle(kPolarBlack, kPolarAxisWidth, kSpokePen));
    } else if (angle % 90 == 0) {
        spoke->setStyle(MElementStyle(kPolarBlack, kPolarAxisWidth, kSpokePen));
    } else {
        // The start moves out along the spoke's own direction: at 30 degrees it becomes about
        // (86.6, 50).
        const double c = std::cos(angle * kPolarDegree);
        const double s = std::sin(angle * kPolarDegree);
        spoke->setStartPoint(MPoint(c * kGreySpokeGap, s * kGreySpokeGap));
        spoke->setStyle(MElementStyle(grey, kPolarSpokeWidth, kSpokePen));
    }
    // Comes last, when the style is set and the arrow of the polar axis exists, so that the arrow
    // is styled too.
    spoke->applyStyleToAll();
    return spoke;
}

// With throughPole, f is a constant angle in degrees; otherwise it is r as a function of the
// angle. An angle that cannot be evaluated or is not finite still gives a "Curve" shape, but an
// empty one.
MShape* MPolarGraph::graphPolarEquation(const MExpression& f, const MSolveRange& range, bool throughPole, int colour)
{
    MExpression curveExpression(f);
    curveExpression.tidy();
    auto curve = std::make_unique<MShape>(CString("Curve"));
    if (throughPole) {
        double v = 0.0;
        if (curveExpression.evaluate(&v) && std::isfinite(v))
            curve->addElement(lineThroughPole(v).release());
    } else {
        // Sampling by sections returns null when a sample inside a section fails; sampling by
        // degrees never does, so there is always a shape to take the polylines from.
        MShape* sampled = sampleInSections(curveExpression, range);
        if (!sampled)
            sampled = sampleByDegrees(curveExpression, range);
        std::unique_ptr<MShape> owned(sampled);
        curve->takeAllElementsFrom(*owned);
    }
    curve->setColorRecursively(colour);
    return addElement(std::move(curve));
}

// Joins the points at plus and minus m_maxRadius on one angle, so the line crosses the whole grid.
// The black set here is temporary: both callers recolour the shape.
std::unique_ptr<MGeometryElement> MPolarGraph::lineThroughPole(double degrees) const
{
    auto line = std::make_unique<MPolyLine>(CString());
    line->addPoint(toDrawingPoint(m_maxRadius, degrees));
    line->addPoint(toDrawingPoint(-m_maxRadius, degrees));
    line->setStyle(MElementStyle(kPolarBlack, kCurveWidth, MElementStyle::DashSolid));
    line->applyStyleToAll();
    line->dropStraightPoints(kStraightLimit);
    return line;
}

MShape* MPolarGraph::graphRelation(const MEquation& relation, int colour)
{
    // The forms are read as a typed equation's sides are, so that they
    // compare equal to what the user typed.
    const auto form = [](const char* text) {
        MExpression e(text);
        e.simplify(MExpression::CommandNormalizeTerms);
        return e;
    };
    const MExpression theta = form("theta");
    const MExpression r = form("r");
    const MExpression rSquared = form("r^2");
    const MExpression& left = relation.left;
    const MExpression& right = relation.right;

    // poleLine records that the left side names an angle, defined that the right side gave a
    // value. Keeping them apart lets a recognised equation without a usable angle return an empty
    // curve, while null means the form is not supported.
    double angle = 0.0;
    bool poleLine = true;
    bool defined = false;
    if (left == form("cot(theta)"))
        defined = MExpression::acot(right).evaluate(&angle);
    else if (left == form("tan(theta)"))
        defined = MExpression::atan(right).evaluate(&angle);
    else if (left == theta)
        defined = right.evaluate(&angle);
    else
        poleLine = false;

    MShape* curve = nullptr;
    if (poleLine) {
        auto shape = std::make_unique<MShape>(CString("Curve"));
        if (defined && std::isfinite(angle))
            shape->addElement(lineThroughPole(angle).release());
        curve = addElement(std::move(shape));
    } else if (left == rSquared) {
        curve = graphPolarEquation(MExpression::sqrt(right), MSolveRange(1.0, 1, 360.0, 1), false, kBlue);
    } else if (left == r) {
        curve = graphPolarEquation(right, MSolveRange(1.0, 1, 360.0, 1), false, kBlue);
    } else {
        return nullptr;
    }
    // Replaces the black of a pole line and the kBlue passed to graphPolarEquation above.
    curve->setColorRecursively(colour);
    return curve;
}
