/*
 * Builds questions on classic polar curves: given an equation or a graph, the student names the
 * curve, states its symmetry, finds zeros and largest |r|, or supplies the other form. A build
 * draws a type and its parameters, turns them into a PolarCurve holding the equation, solution
 * sets and trace length, and derives the answer lines and figures from that one record. Wrong
 * choices come from running the build again with keepParameters set, which draws another curve in
 * the same unit. Curves and finished figures are cached by their parameters, so whatever shapes
 * them has to be part of the key.
 */
#include "questiontypes/polar/MPolarGraphingGenerator.h"

#include "core/CArchive.h"
#include "core/ExactTrigValues.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "geometry/MLabel.h"
#include "graphs/MPolarGraph.h"
#include "math/display/MEquation.h"
#include "math/values/MIntPolynomial.h"
#include "math/values/MMathObject.h"
#include "math/values/MNumber.h"
#include "model/MExpQuestion.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

IMPLEMENT_RUNTIME_CLASS(MPolarGraphingGenerator, CObject, 1)

namespace polarcurves {

namespace {

constexpr int kHalfTurn = 180;
constexpr int kFullTurn = 360;
// The spiral gets a wider grid than the other curves, because its radius keeps growing with the
// angle.
constexpr int kSpiralRadius = 20;
// Bounds the coefficients in drawParameters(): the largest |r| of a drawn circle, limaçon, rose or
// lemniscate is at most 7, so the curve stays on the rings. Raising a range there needs a larger
// grid here.
constexpr int kRadius = 7;
// Draws of the convex limaçon's coefficients before the build starts over.
constexpr int kMaxConvexDraws = 1000;
// An angle this close (degrees) to the end of the trace interval is the
// end itself, which the interval leaves out; one this close to a whole
// degree is that degree.
constexpr double kAngleTolerance = 1e-7;

// Simplifies at once, so text assembled from raw coefficients, such as 1*cos(theta) or 4/2, is not
// shown or solved as it was pasted together.
MExpression parsed(const QString& text)
{
    MExpression e(CString::fromQString(text));
    e.simplify(MExpression::CommandSimplify);
    return e;
}

// function(θ) = value in radians with the parameter n; empty without one.
MSolutionSet generalSolutions(int function, const MExpression& value)
{
    MSolutionSet set;
    bool error = false;
    // A value outside the range of the function has no solutions. The set is cleared on failure,
    // so callers see an empty set and not a partial one; this is how a limaçon that misses the
    // pole ends up without zeros.
    if (!solveBasicTrigEquation(function, value, set, false, 0, 'n', &error))
        set.clear();
    return set;
}

// Wraps one general solution in n; listedValues() later puts n = 0, 1, 2 and so on into it.
MSolutionSet familySet(const QString& text)
{
    MSolutionSet set;
    set.addSolution(parsed(text));
    return set;
}

// (π/m)n and π/(2m) + (π/m)n.
QString multiplesOf(int m)
{
    // For m = 3 this is pi/3*n, that is 0°, 60°, 120° and on.
    return QStringLiteral("pi/%1*n").arg(m);
}

QString oddMultiplesOf(int m)
{
    // For m = 3 this is pi/6+pi/3*n, that is 30°, 90°, 150° and on, halfway between the multiples
    // above.
    return QStringLiteral("pi/%1+pi/%2*n").arg(2 * m).arg(m);
}

// The ratio of a to b decides the shape, and the tests run from small to large ratios, so each may
// rely on the ones before it. For example 1 and 2 loop, 2 and 2 give the cardioid, 3 and 2 the
// dimple, and 4 and 2 are already convex.
const char* limaconName(int a, int b)
{
    if (a < b)
        return "Looped lima\xC3\xA7on";
    if (a == b)
        return "Cardioid (Lima\xC3\xA7on)";
    if (a < 2 * b)
        return "Dimpled lima\xC3\xA7on";
    return "Convex lima\xC3\xA7on";
}

} // namespace

// Derives everything about a curve from its type, variant and coefficients, with no random choice,
// which is what lets curveFor() cache the result. On false the record may be partly filled and
// must not be used.
bool curveOf(int type, int variant, int a, int b, PolarCurve& c)
{
    c = PolarCurve();
    c.type = type;
    c.variant = variant;
    c.a = a;
    c.b = b;
    c.radiusRange = kRadius;
    c.traceDegrees = kFullTurn;
    switch (type) {
    case CentredCircle:
        c.name = "Circle";
        c.equationRight = MExpression(a);
        c.maximum = a;
        c.hasMaximumSet = false;
        // The symmetry codes are read by answerLines(): 1 is the polar axis, 2 the line θ = π/2, 3
        // both of these and the origin, 4 the origin alone, and 5 none of them.
        c.symmetry = 3;
        break;
    case PoleCircle: {
        c.name = "Circle";
        const bool sine = variant == 1;
        c.equationRight = parsed(QStringLiteral("%1*%2(theta)").arg(a).arg(sine ? "sin" : "cos"));
        // The coefficient may be negative, while the largest |r| is a size.
        c.maximum = std::abs(a);
        c.zeroSet = generalSolutions(sine ? TrigSine : TrigCosine, MExpression(0));
        // One family covers both signs of the function, because |r| is equally large where it is 1
        // and where it is -1.
        c.maximumSet = familySet(sine ? QStringLiteral("pi/2+pi*n") : QStringLiteral("pi*n"));
        c.symmetry = sine ? 2 : 1;
        // Half a turn draws the whole circle: adding 180° flips the sign of r, which names the
        // same point again. A full turn would list each zero and maximum twice.
        c.traceDegrees = kHalfTurn;
        break;
    }
    case Limacon: {
        if (a <= 0 || b <= 0 || variant < 0 || variant > 3)
            return false;
        c.name = limaconName(a, b);
        c.maximum = a + b;
        // The variant packs two choices: odd means plus, and 2 or more means sine. So 0 is a - b
        // cos θ, 1 is a + b cos θ, 2 is a - b sin θ and 3 is a + b sin θ.
        const bool plus = variant % 2 == 1;
        const bool sine = variant >= 2;
        const char* function = sine ? "sin" : "cos";
        c.equationRight = parsed(QStringLiteral("%1%2%3*%4(theta)").arg(a).arg(plus ? "+" : "-").arg(b).arg(function));
        const int code = sine ? TrigSine : TrigCosine;
        // Zeros where the function is ∓a/b, the largest |r| where it is ±1.
        const MExpression zeroValue = parsed(QStringLiteral("%1/%2").arg(plus ? -a : a).arg(b));
        // Since the maximum is a + b, this comes to 1 for plus and -1 for minus. For 3 - 2cos θ it
        // is (3 - 5)/2 = -1, where r reaches 5.
        const MExpression maxValue =
            parsed(QStringLiteral("%1/%2").arg(plus ? c.maximum - a : a - c.maximum).arg(b));
        // For 1 - 2cos θ the value is 1/2 and there are zeros; for 3 - 2cos θ it is 3/2, which no
        // cosine reaches, so the set stays empty.
        c.zeroSet = generalSolutions(code, zeroValue);
        c.maximumSet = generalSolutions(code, maxValue);
        c.symmetry = sine ? 2 : 1;
        break;
    }
    case Rose: {
        const int m = b;
        // These are the petal numbers drawParameters() can give; any other is refused.
        if (m != 2 && m != 3 && m != 5)
            return false;
        const bool sine = variant == 1;
        c.name = "Rose";
        c.equationRight = parsed(QStringLiteral("%1*%2(%3*theta)").arg(a).arg(sine ? "sin" : "cos").arg(m));
        c.maximum = a;
        // Sine is zero at the multiples of π/m and largest in size halfway between them; cosine is
        // the other way round. For 4 sin(3θ) the zeros are 0°, 60° and 120° and the tips 30°, 90°
        // and 150°.
        c.zeroSet = familySet(sine ? multiplesOf(m) : oddMultiplesOf(m));
        c.maximumSet = familySet(sine ? oddMultiplesOf(m) : multiplesOf(m));
        // An even m needs the full turn for its 2m petals and has all three symmetries. An odd m
        // has finished its m petals after half a turn and keeps just the symmetry of its function.
        if (m == 2) {
            c.symmetry = 3;
        } else {
            c.symmetry = sine ? 2 : 1;
            c.traceDegrees = kHalfTurn;
        }
        break;
    }
    case Lemniscate: {
        const bool sine = variant == 1;
        c.name = "Lemniscate";
        c.equationRight = parsed(QStringLiteral("%1*%2(2*theta)").arg(a * a).arg(sine ? "sin" : "cos"));
        // The equation shown gives r², but a graph needs r itself. Where the right side is
        // negative there is no real r, and the curve has gaps at those angles.
        c.graphed = MExpression::sqrt(c.equationRight);
        c.maximum = a;
        c.zeroSet = familySet(sine ? QStringLiteral("pi/2*n") : QStringLiteral("pi/4+pi/2*n"));
        // Steps by a whole π, unlike the zeros: where the function is -1, r² would be negative, so
        // those angles carry no point and must not be listed as maxima.
        c.maximumSet = familySet(sine ? QStringLiteral("pi/4+pi*n") : QStringLiteral("pi*n"));
        c.symmetry = sine ? 4 : 3;
        break;
    }
    case Spiral: {
        if (a <= 0)
            return false;
        c.name = "Spiral of Archimedes";
        c.equationRight = parsed(QStringLiteral("%1*theta").arg(a));
        // The graphs read θ in degrees.
        c.graphed = MExpression(CString::fromQString(QStringLiteral("%1*theta*pi/180+0").arg(a)));
        // A plain value without n, so listedValues() takes it once.
        c.zeroSet.addSolution(MExpression(0));
        c.hasMaximumSet = false;
        c.symmetry = 5;
        // The coefficient cancels out of the final radius: twice the coefficient turns half as
        // far, so each spiral ends at about the same distance and one grid size fits them all.
        c.traceDegrees = int(kSpiralSpan / a);
        c.radiusRange = kSpiralRadius;
        break;
    }
    default:
        return false;
    }
    // The two excluded types have set their own form above, because what they show is not what is
    // plotted.
    if (type != Lemniscate && type != Spiral)
        c.graphed = c.equationRight;
    return true;
}

// Fields a type does not use stay 0, so equal curves have equal parameters; the caches and the
// check for repeated choices compare them.
bool drawParameters(int type, CurveParameters& out)
{
    out = CurveParameters{type, 0, 0, 0};
    switch (type) {
    case CentredCircle:
        out.a = randomIntInRange(1, 6, false);
        return true;
    case PoleCircle:
        out.a = randomIntInRange(-7, 7, true);
        out.variant = randomIntInRange(0, 1, false);
        return true;
    case Limacon: {
        out.variant = randomIntInRange(0, 3, false);
        int a = 0;
        int b = 0;
        // The nested chances give the four shapes nearly equal shares: 25% looped, 33% of the
        // other 75% (about 25%) cardioid, and the remaining half split evenly between dimpled and
        // convex.
        if (percentChance(25)) {
            const bool small = percentChance(50);
            a = small ? 1 : 2;
            b = small ? 2 : 4;
        } else if (percentChance(33)) {
            b = randomIntInRange(1, 3, false);
            a = b;
        } else if (percentChance(50)) {
            const bool small = percentChance(50);
            a = small ? 3 : 4;
            b = small ? 2 : 3;
        } else {
            bool found = false;
            // Draws pairs until one is convex and fits the grid. Seven of the 49 pairs do: b = 1
            // with a from 2 to 6, and b = 2 with a of 4 or 5. The loop is bounded, and running out
            // returns false, which restarts the build.
            for (int i = 0; i < kMaxConvexDraws && !found; ++i) {
                a = randomIntInRange(1, 7, false);
                b = randomIntInRange(1, 7, false);
                found = a >= 2 * b && a + b <= 7;
            }
            if (!found)
                return false;
        }
        out.a = a;
        out.b = b;
        return true;
    }
    case Rose:
        out.variant = randomIntInRange(0, 1, false);
        out.a = randomIntInRange(2, 7, false);
        // The result is the position of an enabled slot, counted from 0, so the petal number is 2,
        // 3 or 5, the values curveOf() accepts.
        out.b = randomEnabledOf6(0, 0, 1, 1, 0, 1);
        return true;
    case Lemniscate:
        out.variant = randomIntInRange(0, 1, false);
        out.a = randomIntInRange(2, 7, false);
        return true;
    case Spiral:
        out.a = randomIntInRange(1, 5, false);
        return true;
    default:
        return false;
    }
}

bool drawCurve(int type, PolarCurve& out)
{
    CurveParameters p;
    return drawParameters(type, p) && curveOf(p.type, p.variant, p.a, p.b, out);
}

// Turns general solutions into the list of angles within one trace, from 0 up to but not including
// the end. For pi/3*n over 180° it keeps 0°, 60° and 120° and stops at 180°. Each value travels
// with its size in degrees, which serves the interval test and the sorting even when radians are
// shown.
MSolutionSet listedValues(const MSolutionSet& general, int traceDegrees, bool radians, bool sorted)
{
    std::vector<std::pair<double, MExpression>> values;
    for (int i = 0; i < general.count(); ++i) {
        MExpression solution;
        if (!general.solutionAt(i, solution))
            continue;
        // Constants such as π are not counted, so what remains is the parameter n: with it the
        // solution is a whole family, without it a single value tried once.
        const bool family = solution.variableCount(kSkipE, kSkipPi) > 0;
        for (int k = 0; k < kMaxFamilyMembers; ++k) {
            MExpression member = solution;
            if (family)
                member.substitute('n', MExpression(k), false);
            member.simplify(MExpression::CommandSimplify);
            double x = 0.0;
            // A member without a finite value ends its family, so it cannot reach the comparisons
            // below.
            if (!member.evaluate(&x) || !std::isfinite(x))
                break;
            const double degrees = x * kHalfTurn / std::numbers::pi;
            // The interval is [0, L): its end belongs to the next trace.
            if (degrees > double(traceDegrees) - kAngleTolerance)
                break;
            // A negative member is passed over without ending the family, since a later one may
            // lie in the interval: a family starting at -30° with step 360° still contributes
            // 330°.
            if (degrees > -kAngleTolerance) {
                if (radians) {
                    // Keeps the exact expression, such as a fraction of π; the decimal beside it
                    // is just the sort key.
                    values.emplace_back(degrees, member);
                } else {
                    // Takes out the rounding of the conversion, so an angle computed as
                    // 60.00000000000001 is written as 60. An angle that is truly not whole keeps
                    // its decimals.
                    const double whole = std::round(degrees);
                    MExpression number = std::abs(degrees - whole) < kAngleTolerance
                                           ? MExpression(int(whole))
                                           : MExpression(MNumber(degrees, 0));
                    MExpression withSign = number * MExpression("DEGREES");
                    withSign.simplify(MExpression::CommandSimplify);
                    values.emplace_back(degrees, withSign);
                }
            }
            if (!family)
                break;
        }
    }
    // Members ascend within a family but several families interleave, so the caller asks for
    // sorting when there is more than one.
    if (sorted)
        std::stable_sort(values.begin(), values.end(),
                         [](const auto& l, const auto& r) { return l.first < r.first; });
    MSolutionSet out;
    for (const auto& [degrees, value] : values)
        out.addSolution(value);
    return out;
}

} // namespace polarcurves

namespace polargraphing {

using Fields = MPolarGraphingOptionFields;

const char* const kEquationDescription = "Analyzing Equations of Classic Polar Curves";
const char* const kGraphDescription = "Analyzing Graphs Classic Polar Curves";

MMathObject text(const char* t)
{
    return MMathObject(t);
}

MMathObject thetaItem()
{
    return MMathObject(MExpression("theta"));
}

MMathObject equationItem(const PolarCurve& c)
{
    // For the lemniscate equationRight holds r², so the left side has to be squared with it.
    const char* left = c.type == polarcurves::Lemniscate ? "r^2" : "r";
    return MMathObject(MEquation(MExpression(left), c.equationRight));
}

// θ = π/2, or θ = 90°.
void appendVerticalLine(MMathList& lines, int line, bool radians)
{
    lines.appendItemToLine(line, thetaItem());
    lines.appendItemToLine(line, text(" = "));
    if (radians) {
        lines.appendItemToLine(line, MMathObject(MExpression("pi/2")));
    } else {
        lines.appendItemToLine(line, MMathObject(MExpression(90)));
        lines.appendItemToLine(line, text("\xC2\xB0"));
    }
}

// 0 ≤ θ < 2π (or π, 360°, 180°) for a trace interval.
void appendInterval(MMathList& lines, int line, const PolarCurve& c, bool radians)
{
    // The half-turn curves are traced over [0, π); every other one, the
    // spiral included, is stated over one turn.
    const bool fullTurn = c.traceDegrees > 180;
    lines.appendItemToLine(line, text(radians ? "0" : "0\xC2\xB0"));
    lines.appendItemToLine(line, text(" \xE2\x89\xA4 "));
    lines.appendItemToLine(line, thetaItem());
    lines.appendItemToLine(line, text(" < "));
    if (radians)
        lines.appendItemToLine(line, MMathObject(MExpression(fullTurn ? "2*pi" : "pi")));
    else
        lines.appendItemToLine(line, text(fullTurn ? "360\xC2\xB0" : "180\xC2\xB0"));
}

void appendPositiveTheta(MMathList& lines, int line, bool degreeSign)
{
    lines.appendItemToLine(line, text(", "));
    lines.appendItemToLine(line, thetaItem());
    lines.appendItemToLine(line, text(" > "));
    lines.appendItemToLine(line, text(degreeSign ? "0\xC2\xB0" : "0"));
}

// Six significant digits; the noise of a value that is 0 (sin 180°) is 0.
CString formatNumber(double v)
{
    constexpr double kZero = 1e-6;
    return CString::fromQString(QString::number(std::abs(v) < kZero ? 0.0 : v, 'g', 6));
}

// The words of a graph for a reader who cannot see it: its rings and the
// points (r, θ) the curve passes through every 15 degrees of its trace.
CString graphDescription(const PolarCurve& c, bool drawn)
{
    QString d = QStringLiteral("A polar grid with rings to %1").arg(c.radiusRange);
    if (!drawn)
        return CString::fromQString(d + QStringLiteral("."));
    d += QString::fromUtf8(".  The curve passes through (r, \xCE\xB8) =");
    // The centred circle is a constant without a variable and is evaluated as it stands. For the
    // others the angle is passed in degrees, as the plotted form expects.
    const int variable = c.graphed.variableCount(kSkipE, kSkipPi) == 1 ? int(c.graphed.soleVariable()) : 0;
    bool first = true;
    for (int degrees = 0; degrees <= c.traceDegrees; degrees += 15) {
        double r = 0.0;
        const bool defined = variable ? c.graphed.evaluate(&r, variable, double(degrees)) : c.graphed.evaluate(&r);
        // Skips angles where the curve has no point, such as those between the loops of a
        // lemniscate.
        if (!defined || !std::isfinite(r))
            continue;
        d += QLatin1String(first ? " " : ", ") + QStringLiteral("(") + formatNumber(r).toQString()
           + QString::fromUtf8(", %1\xC2\xB0)").arg(degrees);
        first = false;
    }
    return CString::fromQString(d + QStringLiteral("."));
}

} // namespace polargraphing

namespace pgr = polargraphing;

MPolarGraphingGenerator::MPolarGraphingGenerator()
{
    m_typeCode = kTypeCode;
    // Wrong choices are taken from the answers of rebuilds, so buildQuestion() is also run with
    // keepParameters set and has to yield a usable answer then.
    m_choiceSource = kFromRebuiltAnswers;
    pushOptions();
}

MPolarGraphingGenerator::~MPolarGraphingGenerator() = default;

// Corrects a copy, so the options as stored are not changed by building. Both the directions and
// the build read through this, which keeps the tasks announced and the tasks answered the same.
MPolarGraphingOptionFields MPolarGraphingGenerator::ruledOptions() const
{
    // Members set without the panel's rules (a preset applied alone, a
    // member set directly) could ask for a task the presentation cannot
    // give, or for nothing: the build reads them as the panel shows them.
    Fields o = static_cast<const Fields&>(*m_options);
    o.applyTaskRules();
    return o;
}

void MPolarGraphingGenerator::setDefaultDirections()
{
    const Fields o = ruledOptions();
    const bool graphGiven = o.m_nPresentation == kGivenGraph;
    CString directions;
    if (graphGiven)
        directions = o.m_bFindZerosAndMaxRValues ? "Consider each polar graph over the given interval.  "
                                                 : "Consider each polar graph.  ";
    else
        directions = o.m_bFindZerosAndMaxRValues ? "Consider each polar equation over the given interval.  "
                                                 : "Consider each polar equation.  ";
    struct Task
    {
        bool asked;
        const char* capitalised;
        const char* lower;
    };
    // The rows stand in the order in which answerLines() writes its answers. The zeros option
    // fills two rows, one for r = 0 and one for the largest |r|. The first task can only open the
    // sentence, so its two wordings are equal.
    const Task tasks[] = {
        {o.m_bIdentifyType, "Classify the curve", "Classify the curve"},
        {o.m_bIdentifyAxisOfSymmetry,
         "Determine if the graph is symmetric with respect to the origin, polar axis, and line [THETA]=[PI]/[2]",
         "determine if the graph is symmetric with respect to the origin, polar axis, and line [THETA]=[PI]/[2]"},
        {o.m_bFindZerosAndMaxRValues, "Find the values of [THETA] where [r] is zero",
         "find the values of [THETA] where [r] is zero"},
        {o.m_bFindZerosAndMaxRValues, "Find the maximum [abs(r)] value and the values of [THETA] where this occurs",
         "find the maximum [abs(r)] value and the values of [THETA] where this occurs"},
        {o.m_bFindEquation, "Write the equation", "write the equation"},
        {o.m_bGraphEquation, "Sketch the graph", "sketch the graph"},
    };
    // Decides the punctuation, so it has to agree with the number of rows asked above. With three
    // tasks there is a semicolon after the first and second, "and" before the third and the full
    // stop at the end.
    const int total = o.taskCount();
    int k = 0;
    for (const Task& task : tasks) {
        if (!task.asked)
            continue;
        ++k;
        directions += (k == 1 || total == 1) ? task.capitalised : task.lower;
        if (k < total) {
            directions += "; ";
            if (k + 1 == total)
                directions += " and ";
        }
    }
    directions += ".";
    setStandardDirections(directions);
    setDescription(CString(graphGiven ? pgr::kGraphDescription : pgr::kEquationDescription));
}

// Writes the asked answers in a fixed order. The index line moves on only when a line is complete,
// so pieces appended with the same index stay together. buildQuestion() takes the line count as a
// measure for the answer space, and the same lines become the label of the key graph.
MMathList MPolarGraphingGenerator::answerLines(const PolarCurve& c, const Fields& o, bool radians)
{
    using namespace pgr;
    MMathList lines;
    int line = 0;
    if (o.m_bIdentifyType)
        lines.appendItemToLine(line++, text(c.name));
    if (o.m_bIdentifyAxisOfSymmetry) {
        switch (c.symmetry) {
        case 1:
            lines.appendItemToLine(line++, text("Symmetric about the polar axis"));
            break;
        case 2:
            lines.appendItemToLine(line, text("Symmetric about the line "));
            appendVerticalLine(lines, line++, radians);
            break;
        case 3:
            lines.appendItemToLine(line++, text("Symmetric about the origin,"));
            lines.appendItemToLine(line, text("polar axis, and line "));
            appendVerticalLine(lines, line++, radians);
            break;
        case 4:
            lines.appendItemToLine(line++, text("Symmetric about the origin"));
            break;
        default:
            lines.appendItemToLine(line++, text("Not symmetric about the origin,"));
            lines.appendItemToLine(line, text("polar axis, or line "));
            appendVerticalLine(lines, line++, radians);
            break;
        }
    }
    if (o.m_bFindZerosAndMaxRValues) {
        const MMathObject rIsZero(MEquation(MExpression("r"), MExpression(0)));
        // A single family already ascends with n, so sorting is asked for only when several have
        // to be merged.
        const MSolutionSet zeros =
            polarcurves::listedValues(c.zeroSet, c.traceDegrees, radians, c.zeroSet.count() > 1);
        // Reached by curves that miss the pole: the centred circle, whose zero set is never
        // filled, and limaçons with a greater than b.
        if (zeros.count() == 0) {
            lines.appendItemToLine(line, text("No values of "));
            lines.appendItemToLine(line, thetaItem());
            lines.appendItemToLine(line, text(" where "));
            lines.appendItemToLine(line++, rIsZero);
        } else {
            lines.appendItemToLine(line, rIsZero);
            lines.appendItemToLine(line, text(" when "));
            lines.appendItemToLine(line, thetaItem());
            lines.appendItemToLine(line, text(" = "));
            lines.appendItemToLine(line++, MMathObject(zeros));
        }
        const MExpression absR = MExpression::abs(MExpression("r"));
        const MMathObject maxEquation(MEquation(absR, MExpression(c.maximum)));
        // Has to be tested before hasMaximumSet, which is false for this circle too; otherwise it
        // would be reported as having no maximum, the wording meant for the spiral.
        if (c.type == polarcurves::CentredCircle) {
            lines.appendItemToLine(line, maxEquation);
            lines.appendItemToLine(line, text(" for all "));
            lines.appendItemToLine(line++, thetaItem());
        } else if (c.hasMaximumSet) {
            // The first family only: each curve's largest |r| is one family.
            MSolutionSet first;
            MExpression solution;
            if (c.maximumSet.solutionAt(0, solution))
                first.addSolution(solution);
            lines.appendItemToLine(line, maxEquation);
            lines.appendItemToLine(line, text(" when "));
            lines.appendItemToLine(line, thetaItem());
            lines.appendItemToLine(line, text(" = "));
            const MSolutionSet maxima = polarcurves::listedValues(first, c.traceDegrees, radians, false);
            lines.appendItemToLine(line++, MMathObject(maxima));
        } else {
            lines.appendItemToLine(line, text("No maximum "));
            lines.appendItemToLine(line++, MMathObject(absR));
        }
    }
    if (o.m_bFindEquation) {
        lines.appendItemToLine(line, equationItem(c));
        if (c.type == polarcurves::Spiral)
            appendPositiveTheta(lines, line, false);
        ++line;
    }
    return lines;
}

std::unique_ptr<MPolarGraph> MPolarGraphingGenerator::polarGraph(const char* name, double size, const PolarCurve& c,
                                                                 bool radians)
{
    auto graph = std::make_unique<MPolarGraph>(CString(name));
    graph->setDiameter(size);
    // The span counts both sides of the pole: 14 for a range of 7, 40 for the spiral.
    graph->setRadiusSpan(2 * c.radiusRange);
    graph->setAngleUnit(radians ? MPolarGraph::AngleRadians : MPolarGraph::AngleDegrees);
    return graph;
}

namespace polargraphing {

// Completes a graph whose size, span, unit and switches are already set, so callers make those
// settings first. The curve is plotted over exactly one trace, in degrees whatever unit the grid
// is labelled in.
void finishGraph(MPolarGraph& graph, const PolarCurve& c, bool drawCurve, MPolarGridCache& grids)
{
    grids.buildGrid(graph);
    if (drawCurve)
        graph.graphPolarEquation(c.graphed, MSolveRange(0.0, 1, double(c.traceDegrees), 1), false,
                                 MPolarGraphingGenerator::kCurveColour);
    // The description of a blank graph names the rings alone, so it does not give away the points
    // the student is to plot.
    graph.setDescription(graphDescription(c, drawCurve));
}

void addLabel(MPolarGraph& graph, const MMathList& lines, int fontSize, MPoint anchor)
{
    // Works on a copy, because the font size suits just this label and the caller uses the same
    // lines elsewhere.
    MMathList copy = lines;
    copy.setFontSize(fontSize);
    // Placed by its top-left corner; no direction to measure it for.
    auto label = std::make_unique<MLabel>(copy, anchor, 0, CString());
    graph.addElement(std::move(label));
}

} // namespace polargraphing

// Looks the curve up by its parameters and derives it on the first request alone. A refused set of
// parameters is not stored.
bool MPolarGraphingGenerator::curveFor(const polarcurves::CurveParameters& parameters, PolarCurve& out)
{
    if (const auto kept = m_curves.find(parameters); kept != m_curves.end()) {
        out = kept->second;
        return true;
    }
    if (!polarcurves::curveOf(parameters.type, parameters.variant, parameters.a, parameters.b, out))
        return false;
    m_curves.emplace(parameters, out);
    return true;
}

// Returns a figure from the cache, with build supplying it when needed. The key reads m_curve and
// m_bRadians, so both must be settled before the call. Anything a build function newly depends on
// has to join the key, or a figure made for other settings would be returned.
std::unique_ptr<MPolarGraph> MPolarGraphingGenerator::keptGraph(int kind, const Fields& o,
                                                                const std::function<std::unique_ptr<MPolarGraph>()>& build)
{
    // The label's lines follow from the curve, the units and the tasks.
    PolarFigureCache::Key key{kind, m_curve.type, m_curve.variant, m_curve.a, m_curve.b, int(m_bRadians)};
    const auto fields = optionfields::read(o, Fields::kFields);
    // Takes in all option fields, because the tasks asked decide which lines are written on the
    // figure.
    key.insert(key.end(), fields.begin(), fields.end());
    return m_figures.graph(key, build);
}

// A fresh build draws the type and unit and clears the curves offered; a rebuild keeps the unit,
// draws new coefficients and perhaps another type. A failed draw asks for a restart, while a
// repeated curve is merely reported, so that another can be tried.
void MPolarGraphingGenerator::buildQuestion(bool keepParameters)
{
    using namespace pgr;
    const Fields o = ruledOptions();
    const bool multipleChoice = m_options->m_questionType != 0;
    if (!o.inRange()) {
        m_restartRequested = true;
        return;
    }
    if (!keepParameters) {
        // No curve enabled gives 0, the centred circle.
        m_nCurveType = randomEnabledOf6(o.m_bTypeSimpleCircle, o.m_bTypeCircle, o.m_bTypeLimacon, o.m_bTypeRose,
                                        o.m_bTypeLemniscate, o.m_bTypeSpiral);
        // In r = aθ the angle itself is the length, which holds for θ in radians, so the unit
        // option is overruled.
        if (m_nCurveType == polarcurves::Spiral)
            m_bRadians = true;
        else
            m_bRadians = o.m_nUnits == kUnitsRadians || (o.m_nUnits == kUnitsEither && percentChance(50));
    } else if (percentChance(kOtherCurvePercent)) {
        // Lets some wrong choices come from another kind of curve. The range starts at 1, so the
        // switch does not lead to the centred circle, type 0.
        m_nCurveType = randomIntInRange(1, 5, false);
    }
    const bool known = m_nCurveType >= 0 && m_nCurveType < polarcurves::kCurveTypes;
    polarcurves::CurveParameters parameters;
    if (!known || !polarcurves::drawParameters(m_nCurveType, parameters) || !curveFor(parameters, m_curve)) {
        m_restartRequested = true;
        return;
    }
    // A wrong answer's lines and graph follow from its curve alone: a curve
    // the question already answered or offered would only be refused.
    if (!keepParameters)
        m_offeredCurves.clear();
    // The insertion is test and record in one: it fails if the curve was already used for this
    // question. The prompt and answer are reset further down, so a repeat returns before touching
    // them.
    if (!m_offeredCurves.insert(parameters).second) {
        m_rebuiltRepeat = true;
        return;
    }
    const PolarCurve& c = m_curve;
    const bool radians = m_bRadians;
    const MMathList lines = answerLines(c, o, radians);
    const int lineCount = lines.lineCount();

    m_prompt = MMathList();
    m_answer = MMathList();
    int space = multipleChoice ? kLineSpace : 0;
    // A rebuild gives only its answer to a wrong choice; its prompt, work
    // and key figures would be dropped, so they are not drawn.
    const bool figuresWanted = !keepParameters;
    if (o.m_nPresentation == kGivenGraph) {
        if (o.m_bFindZerosAndMaxRValues)
            appendInterval(m_prompt, 0, c, radians);
        if (figuresWanted) {
            std::unique_ptr<MPolarGraph> given = keptGraph(kGivenFigure, o, [&] {
                auto graph = polarGraph("Polar Graph Given", kGraphSize, c, radians);
                finishGraph(*graph, c, true, m_grids);
                return graph;
            });
            if (o.m_bFindZerosAndMaxRValues)
                m_prompt.lineAt(1)->appendShape(given.release());
            else
                m_prompt.appendShape(given.release());
        }
        // Room for the written lines and one more: four answer lines reserve five line spaces.
        if (!multipleChoice)
            space = (lineCount + 1) * kLineSpace;
        m_answer = lines;
    } else {
        if (!multipleChoice)
            space = !o.m_bGraphEquation ? kWrittenSpace : (o.m_bProvideGraph ? kLineSpace : kSketchSpace);
        if (o.m_bGraphEquation) {
            if (o.m_bProvideGraph && figuresWanted) {
                auto work = polarGraph("Polar Graph Working", kGraphSize, c, radians);
                // The student's grid stays without the curve; the key graph below is the one that
                // shows it.
                finishGraph(*work, c, false, m_grids);
                m_question->setWorkShape(std::unique_ptr<MShape>(work.release()));
                std::unique_ptr<MPolarGraph> key = keptGraph(kKeyFigure, o, [&] {
                    auto graph = polarGraph("Polar Graph Answer", kGraphSize, c, radians);
                    // Turns off rings, radii and their labels before the grid is built, leaving
                    // the curve and the answer lines for the key.
                    graph->setDrawRadii(false);
                    graph->setLabelRadii(false);
                    graph->setShowMagnitudeLabels(false);
                    graph->setDrawCircles(false);
                    finishGraph(*graph, c, true, m_grids);
                    addLabel(*graph, lines, kKeyFontSize, MPoint(1840, 1440));
                    // Comes last, after the curve and the label have been added, so that the
                    // colour reaches them too.
                    graph->setColorRecursively(kKeyColour, std::nullopt, true);
                    return graph;
                });
                m_question->setAnswerShape(std::unique_ptr<MShape>(key.release()));
            }
            // Drawn on rebuilds as well, unlike the figures above, because here the small graph is
            // itself the answer and so also the wrong choice.
            std::unique_ptr<MPolarGraph> small = keptGraph(kSmallFigure, o, [&] {
                auto graph = polarGraph("Polar Graph Small Answer", kSmallGraphSize, c, radians);
                graph->setFitToRings(false);
                finishGraph(*graph, c, true, m_grids);
                addLabel(*graph, lines, kSmallFontSize, MPoint(978, 648));
                graph->alignWithText(kAlignPixels);
                return graph;
            });
            // Hands the graph over to the answer, which is why the pointer is released.
            m_answer.appendShape(small.release());
        } else {
            m_answer = lines;
        }
        m_prompt.appendItemToLine(0, equationItem(c));
        // The spiral states θ > 0 in place of an interval, whether or not zeros are asked, since
        // it does not close after a turn.
        if (c.type == polarcurves::Spiral) {
            appendPositiveTheta(m_prompt, 0, !radians);
        } else if (o.m_bFindZerosAndMaxRValues) {
            m_prompt.appendItemToLine(0, text(", "));
            appendInterval(m_prompt, 0, c, radians);
        }
    }
    m_answerSpace = space;
    // Records the type, variant and coefficients that identify the curve built; the last two
    // places stay 0.
    m_params = {m_nCurveType, c.variant, c.a, c.b, 0, 0};
}
