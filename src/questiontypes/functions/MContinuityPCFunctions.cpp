// The continuity type's functions and planes: the kind drawn from the
// options, a function with its discontinuities at recorded places, and the
// plane given with the question.

#include "questiontypes/functions/MContinuityPCGenerator.h"

#include "catalog/FunctionForms.h"
#include "catalog/RationalForms.h"
#include "core/RandomHelpers.h"
#include "graphs/MGeometryGraph.h"
#include "model/MExpQuestion.h"

#include <cmath>
#include <optional>

namespace cpcfunctions {

using Family = MContinuityPCLocations::Family;

constexpr int kCurveColour = 0xAA0000;
constexpr int kMarkColour = 0xFF0000;
constexpr int kAnswerCurveColour = 0x0505F0;
constexpr int kAnswerMarkColour = 0x0000FF;
// Both planes take this half width around the problem's centre, so centreX = 3 shows x from -5 to
// 11.
constexpr int kPlaneSize = 2880;
constexpr int kHalfWindow = 8;

// Gives no value when the expression cannot be evaluated. A value that is returned may still be
// infinite or NaN, which is why the window helpers test isfinite as well.
std::optional<double> valueOf(const MExpression& expression)
{
    double value = 0.0;
    if (!expression.evaluate(&value))
        return std::nullopt;
    return value;
}

// Drops the fraction toward zero, so 5/2 gives 2 and -5/2 gives -2. A missing or non-finite value
// gives 0, which leaves the window centred on that axis's origin.
int truncated(const MExpression& expression)
{
    const std::optional<double> value = valueOf(expression);
    return value && std::isfinite(*value) ? int(std::trunc(*value)) : 0;
}

// Averages first and truncates once: 2.5 and 3.5 give 3, where truncating each beforehand would
// have ended at 2. If either value is missing or not finite the result is 0, not the other value.
int truncatedMean(const MExpression& a, const MExpression& b)
{
    const std::optional<double> x = valueOf(a);
    const std::optional<double> y = valueOf(b);
    if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y))
        return 0;
    return int(std::trunc((*x + *y) * 0.5));
}

// The -1.0 stands for "not comparable". Callers test the result against a lower bound of 0 or 3,
// so a pair that cannot be evaluated is rejected along with the badly spaced ones.
double distance(const MExpression& a, const MExpression& b)
{
    const std::optional<double> x = valueOf(a);
    const std::optional<double> y = valueOf(b);
    return x && y ? std::fabs(*x - *y) : -1.0;
}

} // namespace cpcfunctions

// Tells which of the two function members holds the drawing. The answer is settled only once
// buildFunction has run, because that may still turn kind 1 into 11 or 5 into 15.
bool MContinuityPCGenerator::Problem::drawnPiecewise() const
{
    using namespace cpcfunctions;
    return kind == KindJump || kind == KindStep || kind == KindRemovableValued || kind == KindPointValued;
}

// Settles kind and trickiness first, then lets the kind's case draw the formula, record its
// discontinuities and set the window's centre. A tricky or clearly continuous function records no
// location, so an empty location set is what marks the problem as continuous.
bool MContinuityPCGenerator::buildFunction(Problem& problem) const
{
    using namespace cpcfunctions;
    const Values& o = *m_options;
    // Starting from a fresh Problem keeps locations and centre of an earlier build out of this
    // one. Kinds drawn piecewise leave display at the 0 set here.
    problem = Problem();
    problem.variable = MExpression("x");
    problem.display = MExpression(0);
    problem.h = MExpression(0);
    const MExpression& x = problem.variable;
    const MExpression g(0);
    const int n = rangeOf(o.m_strRange);

    // The oscillating flag is ignored: no oscillating function is built.
    problem.kind = randomEnabledOf7(o.m_bJump, o.m_bRemovable, o.m_bEssential, 0, o.m_bStep, o.m_bPoint,
                                    o.m_bInfinite);
    // When the option is on, this replaces the kind just drawn in about a quarter of the builds.
    // The polynomial case does not look at tricky, so the order of the two draws does not matter
    // to it.
    if (percentChance(25) && o.m_bClearlyContinuous)
        problem.kind = KindClearlyContinuous;
    problem.tricky = o.m_bTrickyContinuous ? percentChance(25) : false;
    const bool tricky = problem.tricky;
    // Halving happens only with the option on, and then in about four draws of five. An odd
    // location such as 5 becomes 5/2, while 4 becomes 2, so the option does not guarantee a
    // fraction.
    auto halvedByChance = [&](const MExpression& value) {
        return o.m_bHalfValues && percentChance(80) ? halved(value) : value;
    };

    switch (problem.kind) {
    case KindJump:
    case KindStep: {
        bool accepted = false;
        // Every continue below abandons the whole draw and starts again with a new location. The
        // flag is set only at the end of the body, so leaving the loop without it means that the
        // bound was used up.
        for (int draw = 0; draw < kMaxFunctionDraws && !accepted; ++draw) {
            const int a = randomLocation();
            problem.h = MExpression(a);
            // Keeps the first location while h may move on to another. With a = 4, b = 1 and
            // halving, the pieces are asked for with h = 1/2 and meeting = 2.
            MExpression meeting = problem.h;
            const bool halvedQuestion = o.m_bHalfValues && percentChance(50);
            if (halvedQuestion) {
                problem.h = halved(problem.h);
                meeting = problem.h;
            }
            if (!tricky) {
                int b = a;
                bool inRange = false;
                // Looks for a second location at most 3 from the first and still within the range.
                // For n = 2 and a = 2, a step of 3 gives 5 and is drawn again, while a step of -3
                // gives -1 and is kept. The test is on the integer, before any halving.
                for (int step = 0; step < kMaxFunctionDraws && !inRange; ++step) {
                    b = a + randomIntInRange(-3, 3, true);
                    inRange = std::abs(b) <= n;
                }
                if (!inRange)
                    continue;
                problem.h = halvedQuestion ? halved(MExpression(b)) : MExpression(b);
                const std::optional<bool> continuous = randomPiecewiseFunction(x, problem.h, meeting, problem.piecewise);
                // A jump the pieces only seem to make is no jump: the limits
                // must differ.
                if (!continuous || *continuous || problem.piecewise.isContinuousAt(problem.h, x))
                    continue;
                // Recorded only after both continuity tests have passed, so a rejected draw leaves
                // no location behind and the loop needs no clearing.
                problem.locations.add(Family::Jump, problem.h);
            } else {
                // The tricky form passes the same location twice and accepts only pieces that join
                // there, the reverse of the test above. The location stays in h for centring the
                // window but is not recorded as a jump.
                const std::optional<bool> continuous =
                    randomPiecewiseFunction(x, problem.h, problem.h, problem.piecewise);
                if (!continuous || !*continuous || !problem.piecewise.isContinuousAt(problem.h, x))
                    continue;
            }
            accepted = true;
        }
        if (!accepted)
            return false;
        // The window is centred between the two one-sided limits so that both ends can be seen:
        // limits 2 and -4 give centreY = -1 and a view from -9 to 7.
        problem.centreX = truncated(problem.h);
        problem.centreY = truncatedMean(problem.piecewise.limitAt(problem.h, x, MPiecewiseFunction::FromLeft),
                                        problem.piecewise.limitAt(problem.h, x, MPiecewiseFunction::FromRight));
        return true;
    }
    case KindRemovable:
    case KindPoint: {
        if (percentChance(50)) {
            // Adding 10 turns 1 into 11 and 5 into 15, the valued kinds. drawnPiecewise depends on
            // this to pick the piecewise function over the formula.
            problem.kind += 10;
            problem.h = halvedByChance(MExpression(randomLocation()));
            if (!randomFunctionWithHole(x, problem.h, problem.piecewise, tricky))
                return false;
            if (!tricky)
                problem.locations.add(Family::Removable, problem.h);
            problem.centreX = truncated(problem.h);
            // The centre lies halfway between the function's own value at h and its limit there,
            // so that the separate point and the hole share the window. A value of 5 and a limit
            // of 1 give 3.
            problem.centreY = truncatedMean(problem.piecewise.valueAt(problem.h, x),
                                            problem.piecewise.limitAt(problem.h, x, MPiecewiseFunction::BothSides));
            return true;
        }
        if (tricky) {
            if (!randomRationalFunctionSimple(RationalNoRealPole, x, g, g, problem.display))
                return false;
            return true;
        }
        problem.h = halvedByChance(MExpression(randomLocation()));
        MExpression f;
        bool placed = false;
        // Draws a second point, different from h and at most 4 away, to serve as a possible
        // asymptote. Only h may have been halved, so h = 5/2 and f = 5 are accepted at 2.5 apart.
        for (int draw = 0; draw < kMaxFunctionDraws && !placed; ++draw) {
            f = MExpression(randomLocation());
            const double apart = distance(problem.h, f);
            placed = !MContinuityPCLocations::sameValue(f, problem.h) && apart >= 0.0 && apart <= 4.0;
        }
        if (!placed)
            return false;
        const bool withAsymptote = percentChance(50);
        // An asymptote adds an infinite discontinuity to the answer, so it needs one of the
        // options that allow such kinds. Without them the draw falls through to a function with
        // only a hole.
        if (withAsymptote && (o.m_bEssential || o.m_bInfinite)) {
            if (!randomRationalFunctionSimple(RationalHoleAndAsymptote, x, problem.h, f, problem.display))
                return false;
            problem.locations.add(Family::Removable, problem.h);
            problem.locations.add(Family::Infinite, f);
            // With h = 1 and f = 4 the mean 2.5 truncates to 2, and both places fall well inside
            // the view from -6 to 10.
            problem.centreX = truncatedMean(f, problem.h);
            return true;
        }
        for (int draw = 0; draw < kMaxFunctionDraws; ++draw) {
            MExpression limit;
            if (!randomRationalFunction(RationalHoleOnly, x, problem.h, g, problem.display, 0, 0, limit))
                continue;
            const int atHole = truncated(limit);
            // The limit is tested by itself because truncated returns 0 for one that has no value,
            // and 0 would pass the range test. A limit of 7.6 truncates to 7 and is accepted.
            if (!valueOf(limit) || atHole < -7 || atHole > 7)
                continue;
            problem.centreX = truncated(problem.h);
            problem.centreY = atHole;
            problem.locations.add(Family::Removable, problem.h);
            return true;
        }
        return false;
    }
    case KindEssential:
    case KindInfinite: {
        if (tricky) {
            const int kind = percentChance(50) ? RationalNoRealPole : RationalVanishingAtInfinity;
            return randomRationalFunctionSimple(kind, x, g, g, problem.display);
        }
        // Each draw that cannot give its feature (an asymptote on the zero
        // of its own numerator) is drawn again from its locations.
        for (int draw = 0; draw < kMaxFunctionDraws; ++draw) {
            problem.locations.clear();
            problem.h = halvedByChance(MExpression(randomLocation()));
            MExpression f;
            bool placed = false;
            for (int step = 0; step < kMaxFunctionDraws && !placed; ++step) {
                f = MExpression(randomLocation());
                const double apart = distance(problem.h, f);
                // The spacing of 3 to 5 may have no solution for a given h. With n = 2 and h = 0
                // no f is far enough away, so the inner loop runs out and the outer one draws a
                // new h.
                placed = !MContinuityPCLocations::sameValue(f, problem.h) && apart >= 3.0 && apart <= 5.0;
            }
            if (!placed)
                continue;
            // The chances are nested, so the four forms come out about equally likely: 25 percent,
            // then 33 percent of the remaining 75, then half of what is left twice over. When no
            // hole is allowed, the other three get about a third each.
            if (percentChance(25) && (o.m_bRemovable || o.m_bPoint)) {
                // The hole's place comes before the asymptote's in this call. Here f is the hole
                // and h the asymptote, the opposite of the removable case, and the families
                // recorded below must match that order.
                if (!randomRationalFunctionSimple(RationalHoleAndAsymptote, x, f, problem.h, problem.display))
                    continue;
                problem.locations.add(Family::Removable, f);
                problem.locations.add(Family::Infinite, problem.h);
                problem.centreX = truncatedMean(f, problem.h);
            } else if (percentChance(33)) {
                if (!randomRationalFunctionSimple(RationalDoublePole, x, g, problem.h, problem.display))
                    continue;
                problem.locations.add(Family::Infinite, problem.h);
                problem.centreX = truncated(problem.h);
            } else if (percentChance(50)) {
                // Zero is replaced in h itself, before the form is built, so that the formula and
                // the recorded location both use 1.
                if (MContinuityPCLocations::sameValue(problem.h, g))
                    problem.h = MExpression(1);
                if (!randomRationalFunctionSimple(RationalSlantAsymptote, x, problem.h, g, problem.display))
                    continue;
                problem.locations.add(Family::Infinite, problem.h);
                problem.centreX = truncated(problem.h);
            } else {
                if (!randomRationalFunctionSimple(RationalTwoAsymptotes, x, problem.h, f, problem.display))
                    continue;
                // Locations keep the order in which they were added, so the smaller asymptote goes
                // first. The fallback of 0 is not reached, since a pair without values could not
                // have met the spacing test.
                const bool hFirst = valueOf(problem.h).value_or(0.0) < valueOf(f).value_or(0.0);
                problem.locations.add(Family::Infinite, hFirst ? problem.h : f);
                problem.locations.add(Family::Infinite, hFirst ? f : problem.h);
                problem.centreX = truncatedMean(f, problem.h);
            }
            problem.centreY = 0;
            return true;
        }
        return false;
    }
    // Any kind without a case of its own also ends here and gets a polynomial of degree 2 or 3. No
    // location is recorded and the window stays centred on the origin.
    case KindClearlyContinuous:
    default: {
        const int degree = percentChance(50) ? 2 : 3;
        return randomPolynomialFunction(degree, x, problem.display, PolynomialMaybeNegated, PolynomialGeneral);
    }
    }
}

void MContinuityPCGenerator::buildGraph(const Problem& problem, MExpQuestion& question) const
{
    using namespace cpcfunctions;
    const Values& o = *m_options;
    // This flag governs both planes: with it off, the function is not drawn even if the
    // function-graph option is on.
    if (!o.m_bProvideGraph)
        return;
    const int xMin = problem.centreX - kHalfWindow;
    const int xMax = problem.centreX + kHalfWindow;
    const int yMin = problem.centreY - kHalfWindow;
    const int yMax = problem.centreY + kHalfWindow;
    auto plane = std::make_unique<MGeometryGraph>(CString(""));
    plane->setXAxisName(CString("x"));
    plane->setYAxisName(CString("f(x)"));
    plane->setRanges(xMin, xMax, yMin, yMax, kPlaneSize, kPlaneSize);
    plane->buildAxes(1, 1, 1, 1, 1, 1, 0);

    // Draws from whichever member buildFunction filled. Formula kinds would come out as the zero
    // function if drawnPiecewise sent them the wrong way, and the mark colour is used only for
    // them.
    auto draw = [&](MGeometryGraph& graph, int curve, int marks) {
        if (problem.drawnPiecewise())
            problem.piecewise.drawOnGraph(graph, curve, false);
        else
            graph.graphFunction(problem.display, curve, marks, 1, 1, 1, 1, 0.01);
    };
    if (o.m_bProvideFunction) {
        // The curve must be drawn before the plane is moved into the question, because the pointer
        // is empty afterwards.
        draw(*plane, kCurveColour, kMarkColour);
        question.setWorkShape(std::move(plane));
    } else {
        // The blank plane is the student's; the function goes on a plane of
        // the same window without axes, printed over it in the key.
        question.setWorkShape(std::move(plane));
        auto overlay = std::make_unique<MGeometryGraph>(CString(""));
        overlay->setRanges(xMin, xMax, yMin, yMax, kPlaneSize, kPlaneSize);
        draw(*overlay, kAnswerCurveColour, kAnswerMarkColour);
        question.setAnswerShape(std::move(overlay));
    }
    question.setAlwaysShowWorkShape(1);
    question.setShowAnswerWithWorkShape(1);
}
