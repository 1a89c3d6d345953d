// The graphs and the property lines of trigonometric graphs: the window
// chosen from the period, the curve, and the lines that state amplitude,
// period, shifts, extremes, asymptotes and the transformations.

#include "questiontypes/trigangles/MGraphTrigGeneratorZPC.h"

#include "core/ExactTrigValues.h"
#include "core/NumericUtilities.h"
#include "geometry/MLabel.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "math/values/MPoint.h"
#include "math/values/MVector.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace trigGraphDrawing {

// The one form trigGraphPlain passes to simplify, so the values in the property lines and those in
// the transformation sentence are written in the same style.
constexpr int kPlainForm = 600;
constexpr int kCurveColor = 0xAA0000;
constexpr int kMarkColor = 0xFF0000;
constexpr double kMinStep = 0.025;
constexpr int kLabelFontSize = 160;
// Added to the right edge of the graph's extent, so that the label of properties stands beside the
// plane and not on it.
constexpr int kLabelGap = 50;
constexpr int kTransformationWidth = 2160;
// The window starts this far left of 0 and reaches at least this far right,
// in degrees; balanced windows are whole multiples of kWindowStep.
constexpr double kLeftMargin = 45.0;
constexpr double kLeastRight = 360.0;
constexpr double kWindowStep = 45.0;

// A failed evaluation comes back as NaN, not as 0, so callers can tell it from a real value:
// windowDegrees catches it with isfinite, and the sign tests in the text builders are simply false
// for it.
double trigGraphValue(const MExpression& expression)
{
    double value = 0.0;
    if (!expression.evaluate(&value))
        return std::nan("");
    return value;
}

// Takes its argument by value, because simplify changes the expression in place and the caller's
// coefficients must stay as drawn.
MExpression trigGraphPlain(MExpression expression)
{
    expression.simplify(kPlainForm);
    return expression;
}

MMathObject trigGraphText(const char* text)
{
    return MMathObject(CString(text));
}

// 180 for tangent and cotangent, whose period is half a turn; 360 else.
int turnFor(int function)
{
    return function == MGraphTrigGeneratorZPC::Tangent || function == MGraphTrigGeneratorZPC::Cotangent ? 180 : 360;
}

} // namespace trigGraphDrawing

namespace tgd = trigGraphDrawing;

// Works in degrees whatever the question's unit; makeGraph converts afterwards. Sine with B = 1/2
// has period 720, so the window is -45 to 1080. With domain 1 the same width is shared about 0: t
// = 1125, half of it is 12.5 steps of 45, rounded up to 13, which gives -585 to 585.
void MGraphTrigGeneratorZPC::windowDegrees(double bValue, int function, int domain, double& xMin, double& xMax)
{
    double period = tgd::turnFor(function) / bValue;
    // B is never 0, but a window must come out of any value: no period, or
    // one wider than any plane should be, gets the bounded window.
    if (!std::isfinite(period))
        period = tgd::kLeastRight;
    // The lower bound matters for short periods: tangent with B = 1 gives 1.5 * 180 = 270, raised
    // to 360. The upper one stops a tiny B: sine with B = 0.01 would ask for 54000 and gets 7200.
    xMax = std::clamp(1.5 * period, tgd::kLeastRight, kWidestWindowDegrees);
    xMin = -tgd::kLeftMargin;
    if (domain == 1) {
        const double t = std::trunc(xMax + tgd::kLeftMargin);
        // Rounding up keeps the balanced window at least as wide as the one-sided window it
        // replaces, and puts both ends on a multiple of 45 degrees.
        const int k = ceilToInt(t * 0.5 / tgd::kWindowStep);
        xMax = tgd::kWindowStep * k;
        xMin = -xMax;
    }
}

// Reads m_b, m_nFunction and m_nAngleUnit, so the problem must be prepared before the call. The
// plane depends on the question's own B, not on that of a wrong choice, and so its window gives no
// hint which graph is right.
std::unique_ptr<MGeometryGraph> MGraphTrigGeneratorZPC::makeGraph(bool small) const
{
    double xMin = 0.0;
    double xMax = 0.0;
    windowDegrees(tgd::trigGraphValue(m_b), m_nFunction, m_options->m_nDomain, xMin, xMax);
    int unitKind = MGeometryGraph::UnitDegrees;
    if (m_nAngleUnit == kRadianCode) {
        xMin = degreesToRadians(xMin);
        xMax = degreesToRadians(xMax);
        unitKind = MGeometryGraph::UnitRadians;
    }
    const int side = roundToInt(small ? kSmallPlaneTwips : kLargePlaneTwips);
    const MPreferences& preferences = currentPreferences();
    // Stored planes are valid only under the preferences they were drawn with, so a difference
    // drops them all before the lookup below could return an old one.
    if (!m_planesUnder || !(*m_planesUnder == preferences)) {
        m_planes.clear();
        m_planesUnder = preferences;
    }
    // The ends are widened to whole units, and the same integers serve as key and as constructor
    // arguments, so equal keys mean equal planes. In radians, -45 to 540 degrees is about -0.79 to
    // 9.42 and becomes -1 to 10.
    const std::array<int, 4> key = {floorToInt(xMin), ceilToInt(xMax), unitKind, side};
    // The lookup inserts an empty pointer for a new key, and the reference lets the plane built
    // next go straight into that slot.
    std::unique_ptr<MGeometryGraph>& plane = m_planes[key];
    if (!plane)
        plane = std::make_unique<MGeometryGraph>(key[0], key[1], -kYRange, kYRange, double(side), double(side), 0, 1,
                                                 0, 1, CString(), unitKind, MGeometryGraph::UnitPlain, 0);
    // The caller gets a copy to draw on; a curve or label added to the stored plane would show up
    // in later questions.
    return std::make_unique<MGeometryGraph>(*plane);
}

void MGraphTrigGeneratorZPC::drawOnGraph(MGeometryGraph& graph, int function, const MExpression& a,
                                         const MExpression& b, const MExpression& c, const MExpression& d)
{
    if (m_options->m_bGraph) {
        MExpression y = buildFunction(function, a, b, c, d);
        // The plane's x axis is in the question's unit, so the expression has to carry the same
        // unit code before it is graphed.
        y.setDisplayCodeTree(m_nAngleUnit);
        graph.graphFunction(y, tgd::kCurveColor, tgd::kMarkColor, 1, 0, 0, 0, tgd::kMinStep);
    }
    // m_nFindLines must already hold the count for this question; at 0 the graph stays without a
    // label.
    if (m_nFindLines <= 0)
        return;
    MMathList text = propertyText(function, a, b, c, d);
    text.setFontSize(tgd::kLabelFontSize);
    text.invalidateLayout(1);
    int left = 0, right = 0, bottom = 0, top = 0;
    // Asks the graph for its extent, since the label is anchored at the upper right corner,
    // kLabelGap further out.
    graph.getExtent(IntPoint(0, 0), left, right, bottom, top, false);
    auto label = std::make_unique<MLabel>(text, MPoint(right + tgd::kLabelGap, top), MVector(0, 0), CString());
    label->setAlignment(0);
    graph.addElement(std::move(label));
}

// Builds one vertical list with a line for each asked property, in a fixed order, and returns it
// as a single item. It reads m_nFindLines and the live options, so the same coefficients give
// different text under other options.
MMathList MGraphTrigGeneratorZPC::propertyText(int function, const MExpression& a, const MExpression& b,
                                               const MExpression& c, const MExpression& d) const
{
    const Fields& o = *m_options;
    // A lone property without a graph needs no name, as the prompt asks for just that one. Sine
    // with B = 2 then reads "180°", but "Period: 180°" beside a graph or among other lines.
    const bool labelled = m_nFindLines > 1 || o.m_bGraph;
    const bool sineLike = function == Sine || function == Cosine;
    const bool degrees = m_nAngleUnit != kRadianCode;
    auto lines = std::make_unique<MVerticalList>();
    int line = 0;
    const auto addLine = [&](const char* name, bool alwaysLabelled, const MMathList& items) {
        MMathList run;
        if (labelled || alwaysLabelled)
            run.append(tgd::trigGraphText(name));
        run.appendCopies(items);
        lines->appendToLine(line++, run);
    };
    const auto one = [](const MMathObject& item) {
        MMathList list;
        list.append(item);
        return list;
    };

    if (o.m_bFindAmplitude)
        addLine("Amplitude: ", false,
                one(sineLike ? MMathObject(tgd::trigGraphPlain(MExpression::abs(a))) : tgd::trigGraphText("None")));
    if (o.m_bFindPeriod) {
        // The absolute value keeps the period positive for a negative B: tangent with B = -3 gives
        // |180 / -3| = 60.
        const MExpression period = tgd::trigGraphPlain(MExpression::abs(MExpression(tgd::turnFor(function)) / b));
        MMathList items;
        if (degrees) {
            items.append(MMathObject(MExpression(roundToFraction(tgd::trigGraphValue(period), 10))));
            items.append(tgd::trigGraphText("\u00b0"));
        } else {
            items.append(MMathObject(tgd::trigGraphPlain(degreesExpressionToRadians(period))));
        }
        addLine("Period: ", false, items);
    }
    if (o.m_bFindPhaseShift)
        addLine("Phase shift: ", false, phaseShiftText(b, c));
    if (o.m_bFindVerticalShift)
        addLine("Vert. shift: ", false, verticalShiftText(d));
    if (o.m_bFindMinMax) {
        if (sineLike) {
            // The range of sine and cosine is D - |A| to D + |A|, so the sign of A does not
            // matter: A = -3, D = 1 gives -2 and 4.
            addLine("Min: ", true, one(MMathObject(tgd::trigGraphPlain(-MExpression::abs(a) + d))));
            addLine("Max: ", true, one(MMathObject(tgd::trigGraphPlain(MExpression::abs(a) + d))));
        } else {
            addLine("Min: None", true, MMathList());
            addLine("Max: None", true, MMathList());
        }
    }
    if (o.m_bFindAsymptotes) {
        const MSolutionSet asymptotes = verticalAsymptotes(function, b, c);
        if (asymptotes.count() == 0) {
            addLine("Vert asym: ", false, one(tgd::trigGraphText("None")));
        } else {
            std::vector<MExpression> solutions;
            for (int i = 0; i < asymptotes.count(); ++i) {
                MExpression solution;
                if (asymptotes.solutionAt(i, solution))
                    solutions.push_back(solution);
            }
            // The poles come in a fixed order, not by size: tangent in degrees with B = 2, C = 90
            // yields 0 and then -90. Sorting by value lists x = -90 first.
            std::stable_sort(solutions.begin(), solutions.end(), &MGraphTrigGeneratorZPC::valueLess);
            auto inner = std::make_unique<MVerticalList>();
            for (size_t i = 0; i < solutions.size(); ++i)
                inner->appendItemToLine(int(i), MMathObject(MEquation(MExpression("x"), solutions[i])));
            MMathList items;
            // release gives up the pointer in the same expression that hands it to the new item,
            // so the inner list has one owner throughout.
            items.appendOwned(new MMathObject(inner.release()));
            addLine("Vert asym: ", false, items);
        }
    }
    if (o.m_bDescribeTransformations) {
        if (labelled)
            addLine("Transformations:", false, MMathList());
        // The sentence is the one entry of free length, so it is wrapped to a fixed width to keep
        // the label narrow.
        MMathList sentence = transformationText(function, a, b, c, d);
        sentence.wrapToWidth(tgd::kTransformationWidth);
        lines->appendToLine(line++, sentence);
    }
    MMathList out;
    out.appendOwned(new MMathObject(lines.release()));
    return out;
}

// Bθ + C equals B(θ + C/B), so the curve moves by C/B and to the left when that is positive. With
// B = 2 and C = -90 in degrees the quotient is -45 and the text is "Right 45°".
MMathList MGraphTrigGeneratorZPC::phaseShiftText(const MExpression& b, const MExpression& c) const
{
    MMathList out;
    if (c == MExpression(0)) {
        out.append(tgd::trigGraphText("None"));
        return out;
    }
    MExpression q = c / b;
    // The sign has to be read here, because the next line replaces q by its absolute value.
    const double v = tgd::trigGraphValue(q);
    q = tgd::trigGraphPlain(MExpression::abs(q));
    out.append(tgd::trigGraphText(v < 0 ? "Right " : "Left "));
    if (m_nAngleUnit != kRadianCode) {
        out.append(MMathObject(MExpression(std::fabs(roundToFraction(v, 10)))));
        out.append(tgd::trigGraphText("\u00b0"));
    } else {
        out.append(MMathObject(q));
    }
    return out;
}

MMathList MGraphTrigGeneratorZPC::verticalShiftText(const MExpression& d)
{
    MMathList out;
    if (d == MExpression(0)) {
        out.append(tgd::trigGraphText("None"));
        return out;
    }
    out.append(tgd::trigGraphText(tgd::trigGraphValue(d) < 0 ? "Down " : "Up "));
    out.append(MMathObject(tgd::trigGraphPlain(MExpression::abs(d))));
    return out;
}

// Names the steps in an order that really leads from f(θ) to the curve: the shift C/B is measured
// after the horizontal scaling, so it has to follow it. A = -2, B = 1/2, C = 45, D = -1 gives
// stretch by 2, reflect across the x-axis, horizontal stretch by 2, left 90, down 1.
MMathList MGraphTrigGeneratorZPC::transformationText(int function, const MExpression& a, const MExpression& b,
                                                     const MExpression& c, const MExpression& d) const
{
    const double av = tgd::trigGraphValue(a);
    const double bv = tgd::trigGraphValue(b);
    const double dv = tgd::trigGraphValue(d);
    MMathList out;
    out.append(tgd::trigGraphText("Starting with "));
    out.append(MMathObject(MExpression::trigFunction(function, m_variable)));
    if (a != MExpression(1)) {
        out.append(tgd::trigGraphText(std::fabs(av) > 1 ? ", vertically stretch by " : ", vertically shrink by "));
        out.append(MMathObject(tgd::trigGraphPlain(MExpression::abs(a))));
        if (av < 0)
            out.append(tgd::trigGraphText(", reflect across x-axis"));
    }
    if (b != MExpression(1)) {
        // The horizontal factor is 1/|B|, hence the reversed test: B = 3 shrinks by 1/3, while B =
        // 1/3 stretches by 3.
        out.append(tgd::trigGraphText(std::fabs(bv) < 1 ? ", horizontally stretch by " : ", horizontally shrink by "));
        out.append(MMathObject(tgd::trigGraphPlain(MExpression::abs(MExpression(1) / b))));
        if (bv < 0)
            out.append(tgd::trigGraphText(", reflect across y-axis"));
    }
    if (c != MExpression(0)) {
        const MExpression q = tgd::trigGraphPlain(c / b);
        out.append(tgd::trigGraphText(tgd::trigGraphValue(q) < 0 ? ", translate right " : ", translate left "));
        out.append(MMathObject(tgd::trigGraphPlain(MExpression::abs(q))));
    }
    if (d != MExpression(0)) {
        out.append(tgd::trigGraphText(dv < 0 ? ", translate down " : ", translate up "));
        out.append(MMathObject(tgd::trigGraphPlain(MExpression::abs(d))));
    }
    return out;
}

// Solves Bθ + C = pole for two neighbouring poles of the basic function. Sine and cosine have
// none, and the empty set makes propertyText write "None".
MSolutionSet MGraphTrigGeneratorZPC::verticalAsymptotes(int function, const MExpression& b,
                                                        const MExpression& c) const
{
    MSolutionSet out;
    if (function == Sine || function == Cosine)
        return out;
    // Tangent and secant have cosine as denominator, zero at 90 and -90 degrees; cotangent and
    // cosecant have sine, zero at 0 and 180.
    const bool quarterTurns = function == Tangent || function == Secant;
    std::array<MExpression, 2> poles = {MExpression(quarterTurns ? 90 : 0), MExpression(quarterTurns ? -90 : 180)};
    for (MExpression& pole : poles) {
        if (m_options->m_nUnits == 1)
            pole = degreesExpressionToRadians(pole);
        // The pole must be in the unit of C before the subtraction, which is why the conversion
        // comes first. Cosecant in degrees with B = 2, C = 60 gives -30 and 60.
        out.addSolution(tgd::trigGraphPlain((pole - c) / b), 1);
    }
    return out;
}

// Compares numeric values, so expressions of different form, such as a fraction and a multiple of
// π, can be put in order.
bool MGraphTrigGeneratorZPC::valueLess(const MExpression& x, const MExpression& y)
{
    return tgd::trigGraphValue(x) < tgd::trigGraphValue(y);
}
