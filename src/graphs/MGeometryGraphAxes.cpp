/*
 * Builds the axes, grid lines and axis numbers of a coordinate plane whose origin is drawn at (0,
 * 0). buildAxes first settles the plot size, since every later length is a plane value times plot
 * length over range. It then picks one spacing per axis, both as a double for positions and as an
 * expression for the text of the numbers. Grid lines and numbers each walk whole multiples of that
 * spacing, so a number stands level with its line. The unit kinds, the plot size and the spacings
 * stay in members after the call.
 */
#include "graphs/MGeometryGraph.h"

#include "core/NumericUtilities.h"
#include "geometry/MElementStyle.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MSimpleLineSegment.h"
#include "math/display/MFancyText.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "model/MPreferences.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// Pens of the plane, in pen units and grey levels at line thickness 1;
// bolder line settings darken the greys.
constexpr int kPlaneGridWidth = 8;
constexpr int kPlaneAxisWidth = 14;
constexpr double kDarkGridGrey = 100.0;
constexpr double kLightGridGrey = 210.0;
constexpr double kNumberGrey = 60.0;
constexpr double kPlaneArrowScale = 1.0;

// The axis names: italic Times of 8 points, centred on their anchor and
// placed beside the arrow end of their axis.
constexpr int kAxisNameStyle = MFancyText::StyleItalic;
constexpr int kAxisNamePoints = 8;
constexpr const char* kAxisNameFamily = "Times New Roman";
constexpr int kAxisNameMode = PlaceCentre;
constexpr double kYNameOffset = 50.0;
// The y name sits at (height + 462.5) / (height + 500) of the axis.
constexpr double kYNameNear = 462.5;
constexpr double kYNameFar = 500.0;

// Axis numbers: 7 points, hanging below the x axis and standing left of
// the y axis, this far from it.
constexpr int kNumberFontSize = -140;
constexpr double kNumberGap = 7.0;
constexpr int kXNumberAlignment = MLabel::AlignTop | MLabel::AlignHCenter;
constexpr int kYNumberAlignment = MLabel::AlignRight | MLabel::AlignVCenter;
// Room a number needs beside its neighbours before every second or fourth
// one is left out.
constexpr double kXRoomForEvery = 60.0;
constexpr double kXRoomForEverySecond = 80.0;
constexpr double kYRoom = 60.0;

// Spacings tried in order, smallest first.
constexpr double kDegreeSpacings[] = {2, 5, 10, 15, 30, 45, 90, 180, 360};
// Past 360 the search goes on by doubling, so the spacing remains a whole number of turns: 720,
// 1440, 2880.
constexpr double kFirstDoubledDegreeSpacing = 720.0;
// Fractions 1/d of π.
constexpr int kRadianDivisors[] = {12, 8, 4, 2, 1};
constexpr double kFineUnitSpacings[] = {0.1, 0.25, 0.5};
constexpr double kWholeUnitSpacings[] = {1, 2, 5};
// Doubling or multiplying by ten this often passes any finite scale.
constexpr int kMaxSpacingSteps = 2100;

constexpr double kPlanePi = std::numbers::pi;

// The level is divided by the line thickness and the result copied into the three colour bytes:
// level 100 at thickness 2 gives 50, which is 0x32, and so 0x323232.
int greyColor(double level)
{
    double thickness = currentPreferences().lineThickness;
    // Written as a negated comparison so that a NaN thickness is replaced too, along with zero and
    // negative ones, before the division.
    if (!(thickness > 0.0))
        thickness = MPreferences::kLineThicknessNormal;
    const int g = roundToInt(level / thickness);
    return g * 0x010101;
}

MElementStyle solidStyle(int color, int width)
{
    return MElementStyle(color, width, MElementStyle::DefaultPenStyle);
}

MLabel axisNameLabel(const CString& name)
{
    const MFancyText text(name, kAxisNameStyle, kAxisNamePoints, kAxisNameFamily, 0);
    return MLabel(MMathObject(text), MPoint(0.0, 0.0), MLabel::AlignCentred, CString());
}

// The spacing is built from text so that π stays a symbol and the numbers can read as fractions of
// π, not decimals. Numerator 1 and divisor 12 give "1*pi/12"; the caller does any simplifying.
MExpression radianSpacing(int64_t numerator, int divisor)
{
    CString text;
    text.format("%lld*pi/%d", static_cast<long long>(numerator), divisor);
    return MExpression(text);
}

// Whole multiples of `step` in [low, high], or none when there would be
// more than the plot could show one twip apart.
bool multipleRange(double low, double high, double step, double stepLength, int64_t& first, int64_t& last)
{
    // The negated tests also turn away NaN. On any false return first and last keep the values
    // they had, so callers must test the result before using them.
    if (!(step > 0.0) || !(stepLength >= 1.0) || !std::isfinite(low / step) || !std::isfinite(high / step))
        return false;
    const double a = std::ceil(low / step);
    const double b = std::floor(high / step);
    // With low 0.2, high 0.8 and step 1, a is 1 and b is 0: no multiple lies in the window. The
    // 1e15 limit keeps both counts within what a double holds exactly and an int64_t can take.
    if (a > b || std::abs(a) > 1e15 || std::abs(b) > 1e15)
        return false;
    // For low -5.5, high 7 and step 2 the quotients -2.75 and 3.5 become -2 and 3, which stand for
    // the multiples -4 to 6.
    first = int64_t(a);
    last = int64_t(b);
    return true;
}

} // namespace

// Returns the smallest spacing on offer whose ticks lie more than kMinSpacingLength apart, and
// sets spacingExpression to the same value in symbolic form. When kNoSpacing is returned the
// expression is left untouched.
double MGeometryGraph::chooseGridSpacing(double length, double range, int unitKind, int wholeUnitSpacing,
                                         MExpression& spacingExpression)
{
    // Drawing length of one plane unit. A zero range makes it infinite or NaN, which the next test
    // turns away.
    const double s = length / range;
    // A plane without length gives no tick distance to space: without
    // this the searches below would never find a wide enough spacing.
    if (!(s > 0.0) || !std::isfinite(s))
        return kNoSpacing;
    const auto wide = [s](double v) { return v * s > kMinSpacingLength; };

    double v = 1.0;
    switch (unitKind) {
    case UnitDegrees: {
        if (s > kMinSpacingLength) {
            v = 1.0;
        } else {
            // Zero marks that no candidate was wide enough; the plain units below use the same
            // sign.
            v = 0.0;
            for (double candidate : kDegreeSpacings) {
                if (wide(candidate)) {
                    v = candidate;
                    break;
                }
            }
            if (v == 0.0) {
                v = kFirstDoubledDegreeSpacing;
                for (int i = 0; i < kMaxSpacingSteps && v * s < kMinSpacingLength; ++i)
                    v *= 2.0;
            }
        }
        spacingExpression = MExpression(v);
        break;
    }
    case UnitRadians: {
        // The divisors fall from 12 to 1, so the spacings rise from π/12 to π and the first wide
        // one is the smallest.
        for (int divisor : kRadianDivisors) {
            if (wide(kPlanePi / divisor)) {
                spacingExpression = radianSpacing(1, divisor);
                spacingExpression.simplify(MExpression::CommandSimplify);
                spacingExpression.splitCoefficientFractions(false);
                return kPlanePi / divisor;
            }
        }
        // Beyond π the multiple doubles: 2π, 4π, 8π. The same integer goes into the returned value
        // and the expression, which keeps the two in step.
        int64_t multiple = 2;
        for (int i = 0; i < 62 && multiple * kPlanePi * s < kMinSpacingLength; ++i)
            multiple *= 2;
        v = double(multiple) * kPlanePi;
        spacingExpression = radianSpacing(multiple, 1);
        break;
    }
    case UnitPlain: {
        v = 0.0;
        // Spacings below 1 are tried only when the caller has not asked for whole units.
        if (!wholeUnitSpacing) {
            for (double candidate : kFineUnitSpacings) {
                if (wide(candidate)) {
                    v = candidate;
                    break;
                }
            }
        }
        if (v == 0.0) {
            for (double candidate : kWholeUnitSpacings) {
                if (wide(candidate)) {
                    v = candidate;
                    break;
                }
            }
        }
        // Finds the first power of ten that is wide enough, then tries a fifth, a quarter and a
        // half of it. If a spacing must exceed 23, f becomes 100, 20 is too narrow and 25 is
        // taken. The quarter needs f above 10, as a quarter of 10 would be 2.5.
        if (v == 0.0) {
            double f = 10.0;
            for (int i = 0; i < kMaxSpacingSteps && f * s < kMinSpacingLength; ++i)
                f *= 10.0;
            if (wide(f / 5))
                v = f / 5;
            else if (f > 10 && wide(f / 4))
                v = f / 4;
            else if (wide(f / 2))
                v = f / 2;
            else
                v = f;
            v = std::max(v, 1.0);
        }
        spacingExpression = MExpression(v);
        break;
    }
    default:
        return 1.0;
    }
    spacingExpression.simplify(MExpression::CommandSimplify);
    spacingExpression.splitCoefficientFractions(false);
    return v;
}

// Multiplies the symbolic spacing, so in radians three steps of π/4 stay an exact multiple of π.
// In other units the product is turned into a plain number if it evaluates, and degrees get their
// sign as a second item of the list.
MMathList MGeometryGraph::numberLabel(const MExpression& spacing, double multiple, int unitKind)
{
    MExpression value(spacing);
    value *= MExpression(multiple);
    value.simplify(MExpression::CommandSimplify);
    value.splitCoefficientFractions(false);
    if (unitKind != UnitRadians) {
        double number = 0.0;
        if (value.evaluate(&number))
            value = MExpression(number);
    }
    MMathList list{MMathObject(value)};
    if (unitKind == UnitDegrees)
        list.append(MMathObject(CString("°")));
    list.setFontSize(kNumberFontSize);
    return list;
}

void MGeometryGraph::buildAxes(int showAxisNames, int showGrid, int equalScale, int showNumbers, int xUnitKind,
                               int yUnitKind, int wholeUnitSpacing)
{
    // Kept for later: angleCodeFor reads these when a function is graphed, and takes anything but
    // radians as degrees.
    m_xUnitKind = xUnitKind;
    m_yUnitKind = yUnitKind;
    const CString& n = name();

    // Equal scales come from shrinking the plot, not the ranges. At 4000 by 3000 with both ranges
    // 10, the scales are 400 and 300, so the width becomes 3000. This must come before the lengths
    // below, which use the new size.
    if (equalScale) {
        const double sx = m_plotWidth / rangeX();
        const double sy = m_plotHeight / rangeY();
        if (sx > sy)
            m_plotWidth = sy * rangeX();
        else
            m_plotHeight = sx * rangeY();
    }

    // Lengths from the origin to the four plot edges. With xMin -2, a range of 10 and a width of
    // 5000, l is 1000 and r is 4000.
    const double l = std::abs(double(m_xMin)) * m_plotWidth / rangeX();
    const double r = m_plotWidth - l;
    const double b = std::abs(double(m_yMin)) * m_plotHeight / rangeY();
    const double t = m_plotHeight - b;

    const MElementStyle axisStyle = solidStyle(0, kPlaneAxisWidth);
    // An axis with nothing on its negative side starts at the origin, without overhang or start
    // arrow; the positive end has both in every case.
    auto xAxis = std::make_unique<MLineSegment>(-(l > 0 ? l + kAxisOverhang : 0.0), 0.0, r + kAxisOverhang, 0.0,
                                                n + " X-Axis");
    xAxis->addEndArrow(kPlaneArrowScale, false);
    if (l > 0)
        xAxis->addStartArrow(kPlaneArrowScale, false);
    auto yAxis = std::make_unique<MLineSegment>(0.0, -(b > 0 ? b + kAxisOverhang : 0.0), 0.0, t + kAxisOverhang,
                                                n + " Y-Axis");
    yAxis->addEndArrow(kPlaneArrowScale, false);
    if (b > 0)
        yAxis->addStartArrow(kPlaneArrowScale, false);
    for (MLineSegment* axis : {xAxis.get(), yAxis.get()}) {
        axis->setStyle(axisStyle);
        axis->applyStyleToAll();
    }

    if (showAxisNames) {
        xAxis->addSideLabel(axisNameLabel(m_xAxisName), false, 1.0, 0.0, kAxisNameMode, n + " X-Axis Label",
                            false);
        // Along the y axis by the plot's height, so that a plane wider than
        // it is high still puts the name by the arrow.
        const double near = (m_plotHeight + kYNameNear) / (m_plotHeight + kYNameFar);
        // For a plot height of 3000 the fraction is 3462.5 / 3500, about 0.989.
        yAxis->addSideLabel(axisNameLabel(m_yAxisName), false, near, kYNameOffset, kAxisNameMode,
                            n + " Y-Axis Label", false);
    }
    // The axes take the first two places, ahead of elements the plane already holds; release()
    // gives up the local ownership.
    insertElementAt(0, xAxis.release());
    insertElementAt(1, yAxis.release());

    // Cleared on each build, so that a plane built without a grid keeps no spacings from an
    // earlier one.
    m_xGridSpacing = m_yGridSpacing = kNoSpacing;
    m_xFineSpacing = m_yFineSpacing = kNoSpacing;
    m_xDrawnSpacing = m_yDrawnSpacing = kNoSpacing;

    MExpression wExpression;
    MExpression cExpression;
    const double w = chooseGridSpacing(m_plotWidth, rangeX(), m_xUnitKind, wholeUnitSpacing, wExpression);
    const double c = chooseGridSpacing(m_plotHeight, rangeY(), m_yUnitKind, wholeUnitSpacing, cExpression);

    // The grid needs a spacing on both axes. Numbers are decided for each axis apart, so one may
    // be numbered when the other has no spacing.
    if (showGrid && w > 0 && c > 0) {
        // A spacing below 1 is split over the members: 0.25 gives a grid spacing of 1, a fine
        // spacing of 0.25 and a drawn spacing of 0.25. With whole units asked for, π/4 in radians
        // can still be drawn, but no fine spacing is recorded.
        m_xGridSpacing = std::max(w, 1.0);
        m_yGridSpacing = std::max(c, 1.0);
        if (!wholeUnitSpacing) {
            if (w < 1)
                m_xFineSpacing = w;
            if (c < 1)
                m_yFineSpacing = c;
        }
        m_xDrawnSpacing = w;
        m_yDrawnSpacing = c;
        updateDescription();
        addGridLines(n, w, c, l, r, b, t);
    }
    if (showNumbers)
        addNumbers(n, w, wExpression, c, cExpression);
}

void MGeometryGraph::addGridLines(const CString& n, double w, double c, double l, double r, double b, double t)
{
    const MElementStyle dark = solidStyle(greyColor(kDarkGridGrey), kPlaneGridWidth);
    const MElementStyle light = solidStyle(greyColor(kLightGridGrey), kPlaneGridWidth);
    // With spacing 0.25 the lines at 0.25, 0.5 and 0.75 are light and the one at 1 is dark. The
    // tolerance allows for rounding in the product of count and spacing.
    const auto styleFor = [&](double value) { return isNearInteger(value, kIntegerToleranceFactor) ? dark : light; };

    const double sx = m_plotWidth / rangeX();
    const double sy = m_plotHeight / rangeY();
    int64_t first = 0;
    int64_t last = 0;
    if (multipleRange(m_xMin, m_xMax, w, w * sx, first, last)) {
        for (int64_t i = first; i <= last; ++i) {
            // The axis itself already stands at zero.
            if (i == 0)
                continue;
            // Multiplied afresh from the count, not summed step by step, so rounding does not
            // build up across the plane.
            const double value = double(i) * w;
            CString lineName;
            lineName.format("%s x = %g", n.data(), value);
            const double x = value * sx;
            auto* line = addElement(new MSimpleLineSegment(x, -b, x, t, lineName));
            line->setStyle(styleFor(value));
        }
    }
    if (multipleRange(m_yMin, m_yMax, c, c * sy, first, last)) {
        for (int64_t j = first; j <= last; ++j) {
            if (j == 0)
                continue;
            const double value = double(j) * c;
            CString lineName;
            lineName.format("%s y = %g", n.data(), value);
            const double y = value * sy;
            auto* line = addElement(new MSimpleLineSegment(-l, y, r, y, lineName));
            line->setStyle(styleFor(value));
        }
    }
}

void MGeometryGraph::addNumbers(const CString& n, double w, const MExpression& wExpression, double c,
                                const MExpression& cExpression)
{
    const int color = greyColor(kNumberGrey);
    const double sx = m_plotWidth / rangeX();
    const double sy = m_plotHeight / rangeY();
    // Names a label by the text of its number. Where the list is not a single expression, as when
    // a degree sign follows, the first item alone supplies the text.
    const auto labelName = [&n](const char* axis, const MMathList& list) {
        CString text;
        if (const MExpression* e = list.singleExpression())
            e->toText(text);
        else if (const MMathObject* item = list.itemAt(0); item && item->expressionPayload())
            item->expressionPayload()->toText(text);
        CString labelText;
        labelText.format("%s %s = %s Label", n.data(), axis, text.data());
        return labelText;
    };

    int64_t first = 0;
    int64_t last = 0;
    if (w > 0 && multipleRange(m_xMin, m_xMax, w, w * sx, first, last)) {
        // These two labels are only measured, never added. They stand for the wide cases: one with
        // a minus sign and the lowest multiple in the window.
        const MLabel negative(numberLabel(wExpression, -1.0, m_xUnitKind), MPoint(), kXNumberAlignment, CString());
        const MLabel lowest(numberLabel(wExpression, double(first), m_xUnitKind), MPoint(), kXNumberAlignment,
                            CString());
        const double e = std::max(negative.extentSize().x, lowest.extentSize().x);
        const double tick = w * sx;
        // With a label width of 300, a tick distance of 400 numbers every multiple, 200 every
        // second (360 > 200) and 150 every fourth (380 > 300).
        const int64_t k = e + kXRoomForEverySecond > 2 * tick ? 4 : (e + kXRoomForEvery > tick ? 2 : 1);
        int64_t from = 0;
        int64_t to = 0;
        // Counting in steps of k spacings keeps the choice symmetric about the origin: from -5 to
        // 5 with spacing 1 and k 2, from and to are -2 and 2, so j runs -4, -2, 2, 4. Starting at
        // first would give odd numbers here.
        if (multipleRange(m_xMin, m_xMax, double(k) * w, double(k) * tick, from, to)) {
            for (int64_t j = k * from; j <= k * to; j += k) {
                if (j == 0)
                    continue;
                const MMathList list = numberLabel(wExpression, double(j), m_xUnitKind);
                auto* label = addElement(new MLabel(list, MPoint(double(j) * w * sx, -kNumberGap),
                                                    kXNumberAlignment, labelName("x", list)));
                label->setTextColor(color);
            }
        }
    }
    if (c > 0 && multipleRange(m_yMin, m_yMax, c, c * sy, first, last)) {
        const MLabel negative(numberLabel(cExpression, -1.0, m_yUnitKind), MPoint(), kYNumberAlignment, CString());
        const MLabel lowest(numberLabel(cExpression, double(first), m_yUnitKind), MPoint(), kYNumberAlignment,
                            CString());
        const double h = std::max(negative.extentSize().y, lowest.extentSize().y);
        const double tick = c * sy;
        // Height matters here, not width, and every second number is the most that is left out: a
        // height of 200 at tick distance 250 gives 260 > 250, so k is 2.
        const int64_t k = h + kYRoom > tick ? 2 : 1;
        int64_t from = 0;
        int64_t to = 0;
        if (multipleRange(m_yMin, m_yMax, double(k) * c, double(k) * tick, from, to)) {
            for (int64_t j = k * from; j <= k * to; j += k) {
                if (j == 0)
                    continue;
                const MMathList list = numberLabel(cExpression, double(j), m_yUnitKind);
                // The position uses the double spacing and the text the symbolic one, both with
                // the same j, so the number agrees with the place it marks.
                auto* label = addElement(new MLabel(list, MPoint(-kNumberGap, double(j) * c * sy),
                                                    kYNumberAlignment, labelName("y", list)));
                label->setTextColor(color);
            }
        }
    }
}
