/*
 * Writes trigonometric equations of the form b + a·f(kθ + α) = r together with their solutions and
 * wrong answers. An equation is built backwards from a chosen value v of the function, so its
 * solutions come from solving f(x) = v and undoing the inner steps. buildProblem stores equation
 * and solutions in members, prepareChoicePool then mixes wrong values into m_solutions, and
 * wrongChoice draws subsets of that mixture. The order matters, because the pool step overwrites
 * the set of correct solutions. Solution sets are compared and reduced as numbers, offset and
 * step, whatever their written form.
 */
#include "questiontypes/trigidentities/MSimpleTrigEquationsGeneratorZPC.h"

#include "core/CArchive.h"
#include "core/ExactTrigValues.h"
#include "core/NumericUtilities.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/values/MMathObject.h"
#include "math/values/MTerm.h"
#include "math/values/MVariablePower.h"
#include "model/MExpQuestion.h"
#include "model/OvForm.h"
#include "questiontypes/SetDescriptions.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

IMPLEMENT_RUNTIME_CLASS(MSimpleTrigEquationsGeneratorZPC, CObject, 1)

namespace {

using SimpleTrigValues = MSimpleTrigEquationsOptionValues;

constexpr int kSimpleTrigSimplify = MExpression::CommandSimplify;
constexpr int kSimpleTrigDivideOut = MExpression::CommandDivideOut;
constexpr int kSimpleTrigTermOrder = 500;
constexpr int kSimpleTrigHundred = 100;
// Function codes follow the order of the flags in buildProblem: sine, cosine, tangent, cosecant,
// secant, cotangent. Cotangent has the highest code and so also serves as the upper limit in range
// checks.
constexpr int kTangent = 2;
constexpr int kCotangent = 5;
constexpr int kCosecant = 3;
constexpr int kSecant = 4;

// Equations without solution, when they are asked for.
constexpr int kSimpleTrigNoSolutionPercent = 12;
// Approximate answers still use exact values this often.
constexpr int kSimpleTrigExactOfApproximatePercent = 40;
// A step inside is a factor k with this chance (else 1/n), a step outside
// an integer factor a (else 1/n).
constexpr int kSimpleTrigIntegerFactorPercent = 75;
constexpr int kSimpleTrigSwapPercent = 40;

// A value within this distance of an interval's end lies on it: far above
// the rounding of the evaluated solutions (about 1e-13), far below the
// distance of any other solution from an end.
constexpr double kSimpleTrigEndTolerance = 1e-9;
// Solutions of all n compare over this window, a whole number of every
// period the answers can have (45° … 1440°, and the fallback's 180°).
constexpr double kSimpleTrigWindowDegrees = 4320.0;

// The interval of each code in degrees; a radian bound is the same
// multiple of π.
struct SimpleTrigInterval
{
    // The lower end is inclusive in all rows, which is why only the upper end has a flag;
    // formatSolutions passes true for the lower one.
    double low, high;
    bool highInclusive;
    const char* degreesText;
    const char* radiansText;
};
// Indexed by m_nInterval. Row 0 belongs to the general solution and has neither bounds nor text,
// so its readers test for that case first.
constexpr std::array<SimpleTrigInterval, SimpleTrigValues::kIntervalCount> kSimpleTrigIntervals = {{
    {0, 0, false, "", ""},
    {0, 360, false, "[0 <= theta < 360]", "[0 <= theta < 2*pi]"},
    {0, 180, true, "[0 <= theta <= 180]", "[0 <= theta <= pi]"},
    {180, 360, true, "[180 <= theta <= 360]", "[pi <= theta <= 2*pi]"},
    {-180, 180, true, "[-180 <= theta <= 180]", "[-pi <= theta <= pi]"},
    {-90, 90, true, "[-90 <= theta <= 90]", "[-pi/2 <= theta <= pi/2]"},
}};

// The angles of the fallback families, θ = angle + 180n (πn in radians).
constexpr std::array<int, 10> kSimpleTrigFallbackDegrees = {30, 45, 60, 90, 120, 135, 150, 210, 300, 315};
// wrongChoice uses one draw from 0 to 9 for either table, so both need ten entries.
constexpr std::array<int, 10> kSimpleTrigFallbackRadians = {30, 45, 60, 90, 120, 135, 150, 150, 150, 150};

double simpleTrigBound(double degrees, bool inDegrees)
{
    // 2.0·π, 1.0·π and 0.5·π are the doubles nearest 2π, π and π/2.
    return inDegrees ? degrees : (degrees / 180.0) * std::numbers::pi;
}

MExpression simpleTrigSimplified(MExpression expression, int command = kSimpleTrigSimplify)
{
    expression.simplify(command);
    return expression;
}

MExpression simpleTrigParameter()
{
    return MExpression(MTerm('n', 1));
}

// A number with two decimal places from [min, max], never 0 and never
// ±avoidHundredths/100 (when not 0).
bool simpleTrigDecimal(MExpression& out, int min, int max, int avoidHundredths)
{
    // Draws until a number is acceptable, with a limit so that unlucky input cannot loop forever.
    // On false, out still holds the last rejected draw.
    for (int draw = 0; draw < MSimpleTrigEquationsGeneratorZPC::kMaxEquationDraws; ++draw) {
        randomNumberExpression(out, min, max, RandomDecimal, true, 0, 0, 2);
        double x = 0.0;
        if (!out.evaluate(&x) || !std::isfinite(x))
            continue;
        // Compares whole hundredths because the product is inexact: 0.29 · 100 evaluates to
        // slightly less than 29 and has to be rounded, not truncated.
        const long hundredths = std::lround(x * kSimpleTrigHundred);
        if (hundredths == 0 || (avoidHundredths != 0 && std::abs(hundredths) == avoidHundredths))
            continue;
        return true;
    }
    return false;
}

// One family θ = offset + step·n (step 0 for a single value) as numbers.
bool simpleTrigFamilyNumbers(const MExpression& solution, double& offset, double& step)
{
    // More than one variable cannot be described by a single step, so such a solution is refused.
    const int variables = solution.variableCount(1, 1);
    if (variables > 1)
        return false;
    if (variables == 0) {
        step = 0.0;
        return solution.evaluate(&offset) && std::isfinite(offset);
    }
    // Linear in n, whatever its written form: the values at n = 0 and 1.
    double atOne = 0.0;
    // For 30 + 360n the values are 30 and 390, which gives offset 30 and step 360. The step may be
    // negative, as it is after dividing by a negative inner factor.
    if (!solution.evaluateAtValue(0.0, offset, 0) || !solution.evaluateAtValue(1.0, atOne, 0))
        return false;
    step = atOne - offset;
    return std::isfinite(offset) && std::isfinite(step);
}

// Drops every solution that another one covers (its values all among the
// other's), as MSolutionSet::removeRedundant does, of two equal families the
// later one staying; decided on the families' numbers, which is much cheaper
// than simplifying their quotients, so that the many mixtures of the wrong
// answers stay quick.
bool simpleTrigRemoveCovered(MSolutionSet& set)
{
    struct Entry
    {
        MExpression value;
        double offset, step;
        bool kept;
    };
    std::vector<Entry> entries;
    for (int i = 0; i < set.count(); ++i) {
        Entry e{MExpression(), 0.0, 0.0, true};
        // Returning here leaves the caller's set as it was, since the set is replaced only after
        // every entry has been read.
        if (!set.solutionAt(i, e.value) || !simpleTrigFamilyNumbers(e.value, e.offset, e.step))
            return false;
        entries.push_back(std::move(e));
    }
    const auto whole = [](double x) { return std::abs(x - std::round(x)) < 1e-9; };
    // Tells whether v contains all values of u. With v = 30 + 180n and u = 210 + 360n, the
    // quotients are 180/180 = 1 and 360/180 = 2, both whole, so u is covered; the other way round
    // 180/360 = 0.5 is not. A single value has step 0 and is covered by a family whose values
    // include it, but it covers nothing except an equal single value.
    const auto covers = [&](const Entry& v, const Entry& u) {
        if (std::abs(v.step) < kSimpleTrigEndTolerance)
            return std::abs(u.step) < kSimpleTrigEndTolerance && std::abs(u.offset - v.offset) < 1e-9;
        return whole((u.offset - v.offset) / v.step) && whole(u.step / v.step);
    };
    bool changed = false;
    for (std::size_t j = 0; j < entries.size(); ++j) {
        for (std::size_t other = 0; other < entries.size(); ++other) {
            // Only entries still kept may cover others. Without that test two equal families would
            // remove each other and the solution would be lost.
            if (other != j && entries[other].kept && covers(entries[other], entries[j])) {
                entries[j].kept = false;
                changed = true;
                break;
            }
        }
    }
    if (changed) {
        MSolutionSet kept;
        for (const Entry& e : entries) {
            if (e.kept)
                kept.addSolution(e.value);
        }
        set = kept;
    }
    return true;
}

// The set's values in [0, window) for families, and its single values.
bool simpleTrigValues(const MSolutionSet& set, double window, std::vector<double>& values)
{
    values.clear();
    for (int i = 0; i < set.count(); ++i) {
        MExpression solution;
        double offset = 0.0;
        double step = 0.0;
        if (!set.solutionAt(i, solution) || !simpleTrigFamilyNumbers(solution, offset, step))
            return false;
        if (std::abs(step) < kSimpleTrigEndTolerance) {
            values.push_back(offset);
            continue;
        }
        // The sign of a step does not change which values a family has, but the loop below must
        // count upwards.
        step = std::abs(step);
        // Moves the offset to the family's first value from 0 on: offset 390 with step 360 gives
        // 30, and offset -30 with step 180 gives 150.
        const double first = offset - std::floor(offset / step) * step;
        // The tolerance keeps a value that rounds to just under the window's end from counting:
        // 360n contributes 0 to 3960, twelve values, and not 4320.
        for (double x = first; x < window - kSimpleTrigEndTolerance; x += step)
            values.push_back(x);
    }
    // Sorting brings equal values together, as std::unique requires, and lets sameValues compare
    // two lists position by position.
    std::sort(values.begin(), values.end());
    // A value listed twice counts once.
    values.erase(std::unique(values.begin(), values.end(),
                             [](double a, double b) { return std::abs(a - b) < 1e-7; }),
                 values.end());
    return true;
}

// The set's members inside the interval, each end decided within the
// tolerance: an end value is kept exactly when its end is inclusive, however
// its evaluation rounded. A family's members are found from its values at
// n = 0 and 1, whatever its written form.
bool simpleTrigRestrict(MSolutionSet& set, double low, bool lowInclusive, double high, bool highInclusive)
{
    // A value on an end is decided by that end's flag alone; the plain comparison applies to the
    // others. A 360 that evaluates to slightly less is thus still excluded from [0, 360).
    const auto inside = [&](double x) {
        const bool onLow = std::abs(x - low) <= kSimpleTrigEndTolerance;
        const bool onHigh = std::abs(x - high) <= kSimpleTrigEndTolerance;
        return (onLow ? lowInclusive : x > low) && (onHigh ? highInclusive : x < high);
    };
    MSolutionSet kept;
    for (int i = 0; i < set.count(); ++i) {
        MExpression solution;
        double offset = 0.0;
        double step = 0.0;
        if (!set.solutionAt(i, solution) || !simpleTrigFamilyNumbers(solution, offset, step))
            return false;
        if (solution.variableCount(1, 1) == 0) {
            if (inside(offset))
                kept.addSolution(solution);
            continue;
        }
        // A solution that contains n without changing with it would lead to a division by zero
        // below.
        if (std::abs(step) < kSimpleTrigEndTolerance)
            return false;
        // The real values of n at which the family meets both ends; min and max allow for a
        // negative step. For 30 + 180n on [0, 360) they are about -0.17 and 1.83, so n runs from
        // -2 to 3 and the test keeps 30 and 210. The extra member on either side absorbs rounding
        // at the ends.
        const double g = (low - offset) / step;
        const double h = (high - offset) / step;
        const double first = std::floor(std::min(g, h)) - 1;
        const double last = std::ceil(std::max(g, h)) + 1;
        // Has to precede the loop, because converting a non-finite double to int is undefined and
        // a tiny step would produce a huge number of members.
        if (!std::isfinite(first) || !std::isfinite(last) || last - first > MSolutionSet::kMaxFamilyMembers)
            return false;
        for (int m = int(first); m <= int(last); ++m) {
            MExpression member;
            // Substitutes into the expression instead of using the double, so that the member
            // keeps its exact form, such as a fraction of π.
            solution.substituteSoleVariable(member, MExpression(m));
            member.simplify(kSimpleTrigSimplify);
            double x = 0.0;
            if (member.evaluate(&x) && inside(x))
                kept.addSolution(member);
        }
    }
    // Assigned only after all solutions have been handled; a failure above leaves the set
    // unchanged.
    set = kept;
    return true;
}

MMathList simpleTrigList(const MSolutionSet& set)
{
    return MMathList(MMathObject(set));
}

} // namespace

// --- The equation --------------------------------------------------------------------

bool randomSimpleTrigEquation(int function, int stepsInside, int stepsOutside, bool exact, bool degrees,
                              int noSolutionPercent, SimpleTrigEquation& out)
{
    if (function < 0 || function > kCotangent || stepsInside < 0 || stepsInside > 2 || stepsOutside < 0
        || stepsOutside > 2)
        return false;
    // Starts from the plain equation f(θ) = v. A step that is not drawn then has no effect, and
    // nothing remains from an earlier use of out.
    out.outerConstant = MExpression(0);
    out.outerFactor = MExpression(1);
    out.innerFactor = MExpression(1);
    out.innerShift = MExpression(0);
    const bool reciprocal = function == kCosecant || function == kSecant;

    // The value v.
    MExpression& v = out.value;
    // Tangent and cotangent take every real value, so they have no equation without solution to
    // offer.
    if (function != kTangent && function != kCotangent && percentChance(noSolutionPercent)) {
        if (exact) {
            static const std::array<const char*, 4> kBeyondSine = {"2", "sqrt(2)", "2*sqrt(3)/3", "sqrt(3)"};
            static const std::array<const char*, 4> kWithinOne = {"0", "1/2", "sqrt(2)/2", "sqrt(3)/2"};
            const int pick = randomIntInRange(0, 3, false);
            // Cosecant and secant have no values strictly between -1 and 1, sine and cosine none
            // beyond; each list lies wholly in the impossible range of its functions.
            v = simpleTrigSimplified(MExpression(reciprocal ? kWithinOne[size_t(pick)] : kBeyondSine[size_t(pick)]));
            if (percentChance(50))
                v = simpleTrigSimplified(-v);
        } else if (!reciprocal) {
            // Excludes 1 itself, since sin x = 1 has a solution. The reciprocal case below
            // excludes ±1 for the same reason.
            if (!simpleTrigDecimal(v, 1, 10, kSimpleTrigHundred))
                return false;
            if (percentChance(50))
                v = simpleTrigSimplified(-v);
        } else {
            if (!simpleTrigDecimal(v, -1, 1, kSimpleTrigHundred))
                return false;
        }
    } else if (exact) {
        // Takes v from the function at a special angle, so a solution is certain to exist. Angles
        // where the function is undefined, such as 90° for the tangent, are drawn again.
        bool found = false;
        for (int draw = 0; draw < MSimpleTrigEquationsGeneratorZPC::kMaxEquationDraws && !found; ++draw) {
            const double angle = randomSpecialAngle(false);
            found = !isTrigUndefinedAt(function, angle, true) && exactTrigValue(function, v, angle, true);
        }
        if (!found)
            return false;
    } else if (function == kTangent || function == kCotangent) {
        if (!simpleTrigDecimal(v, -10, 10, 0))
            return false;
    } else if (reciprocal) {
        // Cosecant and secant need a magnitude of at least 1. The value 1 is allowed here, and the
        // sign is drawn separately because the range itself is positive.
        if (!simpleTrigDecimal(v, 1, 10, 0))
            return false;
        if (percentChance(50))
            v = simpleTrigSimplified(-v);
    } else if (!simpleTrigDecimal(v, -1, 1, 0)) {
        return false;
    }

    // Steps inside: k·θ + α.
    if (stepsInside > 0) {
        // Layout 1 is a factor alone, 3 a shift alone and 2 both; two steps always mean 2.
        const int layout = stepsInside == 1 ? randomIntInRange(-1, 1, true) + 2 : 2;
        if (layout == 1 || layout == 2) {
            if (percentChance(kSimpleTrigIntegerFactorPercent)) {
                randomNumberExpression(out.innerFactor, -4, 4, RandomInteger, true, 1, 0, 0);
                // A factor of 1 would not be a step, so it becomes 2.
                if (out.innerFactor == MExpression(1))
                    out.innerFactor = MExpression(2);
            } else {
                out.innerFactor = simpleTrigSimplified(MExpression(1) / MExpression(randomIntInRange(2, 4, false)));
            }
        }
        if (layout == 2 || layout == 3) {
            static constexpr std::array<int, 4> kShifts = {30, 45, 60, 90};
            int shift = 0;
            for (int draw = 0; draw < MSimpleTrigEquationsGeneratorZPC::kMaxEquationDraws; ++draw) {
                // Shifts of 0 and 360 would not move the function: 90 + 90 · 3 = 360, for
                // instance, is a full turn. Resetting to 0 lets the check after the loop notice
                // that the draws ran out.
                shift = kShifts[size_t(randomIntInRange(1, 4, false) - 1)] + 90 * randomOfFour(32, 30, 23);
                if (shift != 0 && shift != 360)
                    break;
                shift = 0;
            }
            if (shift == 0)
                return false;
            // The shift must be in the same unit as the solutions, since it is subtracted from
            // them: 45 becomes π/4 in radians.
            out.innerShift = degrees ? MExpression(shift) : degreesToRadiansExpression(shift);
        }
    }

    // Steps outside: a·f + b.
    if (stepsOutside > 0) {
        // The codes are reversed compared with the inside: here 1 is the constant alone and 3 the
        // factor alone.
        const int layout = stepsOutside == 1 ? randomIntInRange(-1, 1, true) + 2 : 2;
        MExpression numerator;
        MExpression denominator;
        simpleTrigSimplified(v).splitFraction(numerator, denominator);
        if (layout == 2 || layout == 3) {
            if (percentChance(kSimpleTrigIntegerFactorPercent)) {
                out.outerFactor = MExpression(randomIntInRange(-4, 4, true));
            } else {
                const MExpression third = simpleTrigSimplified(MExpression(1) / MExpression(3));
                const MExpression minusThird = simpleTrigSimplified(MExpression(-1) / MExpression(3));
                bool drawn = false;
                for (int draw = 0; draw < MSimpleTrigEquationsGeneratorZPC::kMaxEquationDraws && !drawn; ++draw) {
                    const int n = randomIntInRange(2, 5, false);
                    const int sign = randomIntInRange(-1, 1, true);
                    out.outerFactor = simpleTrigSimplified(MExpression(1) / MExpression(n * sign));
                    // A decimal divided by 3 does not end.
                    drawn = !(v.isDecimalConstant() && (out.outerFactor == third || out.outerFactor == minusThird));
                }
                if (!drawn)
                    return false;
            }
            // a·v keeps no fraction of the exact value.
            out.outerFactor = simpleTrigSimplified(out.outerFactor * denominator);
        }
        if (layout == 1 || layout == 2)
            out.outerConstant = MExpression(randomIntInRange(-5, 5, true));
    }

    // For v = 1/2, a = 6 and b = -1 the right side is 6 · 1/2 - 1 = 2, so the equation reads -1 +
    // 6·f = 2.
    out.rightSide = simpleTrigSimplified(v * out.outerFactor + out.outerConstant);
    if (!out.rightSide.isWellFormed())
        return false;
    // A two-place decimal times a small factor is worked in binary fractions.
    if (v.isDecimalConstant())
        out.rightSide.roundToDecimal(100000);

    // The solutions of f(x) = v, unrounded, then x -> (x − α)/k.
    out.solutions.clear();
    bool error = false;
    // The return value false covers two cases that error tells apart: a real failure ends the
    // draw, while an equation without solution goes on with an empty set.
    if (!solveBasicTrigEquation(function, v, out.solutions, degrees, 0, 'n', &error)) {
        if (error)
            return false;
        out.solutions.clear();
    }
    // Applied to whole families, so the period is divided as well. For k = 2 and α = 90, x = 30 +
    // 360n becomes θ = -30 + 180n.
    out.solutions.shiftScale(out.innerFactor, out.innerShift);
    out.solutions.applyOperation(kSimpleTrigDivideOut);
    return true;
}

// --- Options ---------------------------------------------------------------------------

MSimpleTrigEquationsGeneratorZPC::MSimpleTrigEquationsGeneratorZPC()
{
    pushOptions();
}

MSimpleTrigEquationsGeneratorZPC::~MSimpleTrigEquationsGeneratorZPC() = default;

MQueryOptions* MSimpleTrigEquationsGeneratorZPC::createOptionsPanel()
{
    MSimpleTrigEquationsOptionsZPC* panel = m_options.makePanel();
    if (panel->m_nInterval >= 0 && panel->m_nInterval < OptionValues::kIntervalCount) {
        // Only the box changes: no change handler reads the other controls
        // before they show the set's options.
        auto* box = panel->findChild<QComboBox*>(QStringLiteral("IDC_INTERVAL"));
        // The blocker lives to the end of this block, so the index change sends no signal from the
        // box.
        const QSignalBlocker blocker(box);
        panel->record("IDC_INTERVAL")->setCurrentIndex(panel->m_nInterval);
    }
    return panel;
}

bool MSimpleTrigEquationsGeneratorZPC::liveOptionsValid() const
{
    return optionsAreValid(optionfields::read(*m_options, OptionValues::kFields));
}

// --- Solution sets ---------------------------------------------------------------------

bool MSimpleTrigEquationsGeneratorZPC::formatSolutions(MSolutionSet& set) const
{
    // Turns raw solutions into the form shown as an answer. The validity check comes first because
    // the interval option is used as a table index below.
    if (!liveOptionsValid())
        return false;
    const OptionValues& o = *m_options;
    const bool degrees = o.m_nUnits == 0;
    if (o.m_nInterval != OptionValues::AllSolutions) {
        const SimpleTrigInterval& interval = kSimpleTrigIntervals[size_t(o.m_nInterval)];
        // Restricting comes before rounding. Rounded first, an excluded 2π would become 6.28, lie
        // below the bound of about 6.2832 and slip into [0, 2π).
        if (!simpleTrigRestrict(set, simpleTrigBound(interval.low, degrees), true,
                                simpleTrigBound(interval.high, degrees), interval.highInclusive))
            return false;
    }
    // General solutions are always exact.
    if (o.m_nAccuracy == 1 && o.m_nInterval != OptionValues::AllSolutions) {
        set.applyToValid(kSimpleTrigHundred);
        // Two values that round to the same hundredth are listed once.
        MSolutionSet distinct;
        for (int i = 0; i < set.count(); ++i) {
            MExpression value;
            double x = 0.0;
            if (!set.solutionAt(i, value) || !value.evaluate(&x))
                continue;
            bool listed = false;
            for (int j = 0; j < distinct.count() && !listed; ++j) {
                MExpression other;
                double y = 0.0;
                listed = distinct.solutionAt(j, other) && other.evaluate(&y) && std::abs(x - y) < 1e-7;
            }
            if (!listed)
                distinct.addSolution(value);
        }
        set = distinct;
        return true;
    }
    // Equations can yield families that contain one another; the general solution lists only those
    // that add values.
    if (!simpleTrigRemoveCovered(set))
        return false;
    set.applyOperation(kSimpleTrigDivideOut);
    // Only degrees become mixed numbers, such as 22 1/2 for 45/2; radian answers keep their
    // fractions of π.
    if (degrees)
        set.toMixedNumbers();
    set.orderTermsByDegree(kSimpleTrigTermOrder);
    return true;
}

bool MSimpleTrigEquationsGeneratorZPC::sameValues(const MSolutionSet& a, const MSolutionSet& b) const
{
    // Expands both sets over a common window in the current unit and compares the values. 30 +
    // 360n with 210 + 360n gives 24 values up to 4320, the same ones as 30 + 180n. Sets that
    // cannot be expanded count as different.
    const double window = simpleTrigBound(kSimpleTrigWindowDegrees, m_options->m_nUnits == 0);
    std::vector<double> first;
    std::vector<double> second;
    if (!simpleTrigValues(a, window, first) || !simpleTrigValues(b, window, second))
        return false;
    if (first.size() != second.size())
        return false;
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (std::abs(first[i] - second[i]) > 1e-7)
            return false;
    }
    return true;
}

MMathList MSimpleTrigEquationsGeneratorZPC::solutionChoiceList(MSolutionSet set) const
{
    // The set is taken by value, so formatting and sorting do not reach the caller's copy.
    formatSolutions(set);
    set.sort();
    return simpleTrigList(set);
}

// --- The problem -----------------------------------------------------------------------

MMathList MSimpleTrigEquationsGeneratorZPC::equationPrompt() const
{
    const OptionValues& o = *m_options;
    // Works on copies of the parts. Like terms are added to both sides here, so m_equation and its
    // solutions stay valid for the prompt.
    MExpression b = m_equation.outerConstant;
    MExpression a = m_equation.outerFactor;
    MExpression r = m_equation.rightSide;
    MExpression c2(0);
    if (o.m_bLikeTerms) {
        if (r.isRationalForm(0) || r.kind() == ExpressionQuotient || randomIntInRange(1, 2, false) == 1) {
            // The function on both sides.
            const MExpression minusA = simpleTrigSimplified(-a);
            // Adding c2 = -a would give the function the coefficient 0 on the left; with a = 2, a
            // draw of -2 is therefore repeated. Otherwise b + a·f = r becomes b + (a + c2)·f = r +
            // c2·f.
            for (int draw = 0; draw < kMaxEquationDraws; ++draw) {
                c2 = MExpression(randomIntInRange(-3, 3, true));
                if (c2 != minusA)
                    break;
            }
            a = simpleTrigSimplified(a + c2);
        } else {
            // A constant on both sides.
            const MExpression minusB = simpleTrigSimplified(-b);
            const MExpression minusR = simpleTrigSimplified(-r);
            MExpression c3(1);
            // Avoids the two values that would cancel a constant to 0 on one side and so undo the
            // like terms.
            for (int draw = 0; draw < kMaxEquationDraws; ++draw) {
                c3 = MExpression(randomIntInRange(-3, 3, true));
                if (c3 != minusB && c3 != minusR)
                    break;
            }
            b = simpleTrigSimplified(b + c3);
            r = simpleTrigSimplified(r + c3);
        }
    }
    const MExpression theta(MTerm(SymbolCodeTheta, 1, 1));
    MExpression argument = simpleTrigSimplified(m_equation.innerFactor * theta + m_equation.innerShift, kSimpleTrigDivideOut);
    const MExpression g = MExpression::trigFunction(m_nFunction, argument);
    const MExpression zero(0);
    // Factors of 1 and constants of 0 are left out, so that the prompt does not read 0 + 1·f.
    MExpression left = a == MExpression(1) ? g : a * g;
    if (b != zero)
        left = b + left;
    MExpression right = r;
    if (c2 != zero)
        right = r == zero ? c2 * g : r + c2 * g;
    if (percentChance(kSimpleTrigSwapPercent))
        std::swap(left, right);
    return MMathList(MMathObject(MEquation(left, right)));
}

bool MSimpleTrigEquationsGeneratorZPC::buildProblem(MMathList& prompt, MMathList& answer,
                                                    std::array<int, 4>& signature)
{
    if (!liveOptionsValid())
        return false;
    const OptionValues& o = *m_options;
    m_nFunction = randomEnabledOf6(o.m_bSine, o.m_bCosine, o.m_bTangent, o.m_bCosecant, o.m_bSecant, o.m_bCotangent);
    // Falls back to code 0, the first of the six functions, when the draw gives no valid code.
    if (m_nFunction < 0 || m_nFunction > kCotangent)
        m_nFunction = 0;
    const int noSolution = o.m_bNoSolution ? kSimpleTrigNoSolutionPercent : 0;
    // Kept in a member because prepareChoicePool must draw its wrong answers with the same kind of
    // value, exact or decimal, as the question.
    m_bExactValue = o.m_nAccuracy == 0 || o.m_nInterval == OptionValues::AllSolutions
                        ? 1
                        : (percentChance(kSimpleTrigExactOfApproximatePercent) ? 1 : 0);
    bool drawn = false;
    for (int draw = 0; draw < kMaxEquationDraws && !drawn; ++draw) {
        if (!randomSimpleTrigEquation(m_nFunction, o.m_nStepsInside, o.m_nStepsOutside, m_bExactValue != 0,
                                      o.m_nUnits == 0, noSolution, m_equation))
            return false;
        // Without like terms a right side such as 1 + √2 is drawn again.
        drawn = o.m_bLikeTerms || m_equation.rightSide.kind() != ExpressionSum;
    }
    if (!drawn)
        return false;
    // The member keeps the raw solutions and a copy is formatted for the answer. prepareChoicePool
    // formats the member itself later.
    m_solutions = m_equation.solutions;
    prompt = equationPrompt();
    MSolutionSet shown = m_solutions;
    if (!formatSolutions(shown))
        return false;
    shown.sort();
    answer = simpleTrigList(shown);
    // Unsigned arithmetic lets the products wrap, where signed overflow would be undefined. The
    // parts come from m_equation and not from the prompt, so added like terms and swapped sides do
    // not change the signature.
    const auto h = [](const MExpression& e) { return uint32_t(e.hashValue()); };
    signature = {int(h(m_equation.outerConstant) * 1000u + h(m_equation.outerFactor)),
                 int(h(m_equation.innerFactor) * 1000u + h(m_equation.innerShift)),
                 int(h(m_equation.rightSide) * 1000u + uint32_t(m_nFunction)), m_solutions.hash()};
    return true;
}

// --- Wrong answers ---------------------------------------------------------------------

bool MSimpleTrigEquationsGeneratorZPC::prepareChoicePool()
{
    const OptionValues& o = *m_options;
    if (!formatSolutions(m_solutions))
        return false;
    const int c = m_solutions.count();
    m_nSolutionCount = c;
    // Number of wrong values to add: 4 when there is no solution, otherwise 2 for one or two
    // solutions and c for more. One correct value thus ends up in a mixture of three.
    const int d = c == 0 ? 4 : std::max(c, 3 - c);
    const bool exact = o.m_nAccuracy == 0 || o.m_nInterval == OptionValues::AllSolutions;
    MSolutionSet pool;
    bool filled = false;
    for (int draw = 0; draw < m_maxPoolDraws && !filled; ++draw) {
        SimpleTrigEquation scratch;
        // Uses the same function and steps as the question but a no-solution chance of 0, because
        // an empty set would add nothing to the pool.
        if (!randomSimpleTrigEquation(m_nFunction, o.m_nStepsInside, o.m_nStepsOutside, m_bExactValue != 0,
                                      o.m_nUnits == 0, 0, scratch))
            return false;
        if (!formatSolutions(scratch.solutions))
            return false;
        pool.unite(scratch.solutions);
        // Counts the pool together with the correct solutions, without covered families, so that
        // enough distinct values remain once the correct ones are taken out.
        MSolutionSet all = pool.unionWith(m_solutions);
        if (exact && !simpleTrigRemoveCovered(all))
            return false;
        filled = all.count() >= c + d;
    }
    if (!filled)
        return false;
    // Removing the correct solutions first ensures that the d values added are not copies of them.
    // From here on m_solutions is the mixture, and m_nSolutionCount alone tells how many were
    // correct.
    pool.subtract(m_solutions);
    m_solutions.unite(pool.randomSelection(d));
    return true;
}

bool MSimpleTrigEquationsGeneratorZPC::wrongChoice(bool fallback, MSolutionSet& out)
{
    const OptionValues& o = *m_options;
    const int total = m_solutions.count();
    // The share of correct values becomes the chance of picking a value, which makes a wrong
    // answer about as long as the right one: 1 of 3 gives 33, 2 of 4 gives 50. With no correct
    // solution the share is 0 and every subset would be empty, hence the 50.
    int p = total > 0 ? mulDivRound(m_nSolutionCount, 100, total) : 0;
    if (p == 0)
        p = 50;
    MSolutionSet sub;
    for (int draw = 0; draw < kMaxEquationDraws; ++draw) {
        sub = m_solutions.randomSubset(p);
        // An empty subset reads as no solution. Unless that option is on, it is accepted in just 5
        // of 100 such draws.
        if (o.m_bNoSolution || sub.count() > 0 || !percentChance(95))
            break;
    }
    if (fallback) {
        // Brings in a family from outside the mixture, since its subsets may be used up. It is
        // formatted on its own before joining the others.
        const int i = randomIntInRange(0, 9, false);
        const bool degrees = o.m_nUnits == 0;
        const MExpression n = simpleTrigParameter();
        MExpression family = degrees
                                 ? MExpression(kSimpleTrigFallbackDegrees[size_t(i)]) + MExpression(180) * n
                                 : degreesToRadiansExpression(kSimpleTrigFallbackRadians[size_t(i)])
                                       + MExpression(MTerm(SymbolCodePi, 1, 1)) * n;
        family.simplify(kSimpleTrigSimplify);
        MSolutionSet one;
        one.addSolution(family);
        if (!formatSolutions(one))
            return false;
        sub.unite(one);
    }
    if (fallback) {
        if (!formatSolutions(sub))
            return false;
    } else if (o.m_nInterval == OptionValues::AllSolutions) {
        // The pool's values are formatted already; only a family that
        // another one of the mixture covers is left to drop.
        if (!simpleTrigRemoveCovered(sub))
            return false;
    }
    sub.sort();
    out = sub;
    return true;
}

// --- Questions -------------------------------------------------------------------------

void MSimpleTrigEquationsGeneratorZPC::setTexts(MExpQuestion& question)
{
    const OptionValues& o = *m_options;
    CString directions;
    if (o.m_nInterval > 0 && o.m_nInterval < OptionValues::kIntervalCount) {
        const SimpleTrigInterval& interval = kSimpleTrigIntervals[size_t(o.m_nInterval)];
        directions = CString("Solve each equation for ");
        directions += o.m_nUnits == 0 ? interval.degreesText : interval.radiansText;
        directions += ".";
    } else {
        directions = CString(o.m_nUnits == 1 ? "Find all solutions to each equation in radians."
                                             : "Find all solutions to each equation in degrees.");
    }
    if (o.m_nAccuracy == 1 && o.m_nInterval != OptionValues::AllSolutions)
        directions += CString("  Round your answers to the nearest hundredth.");
    setStandardDirections(directions);
    CString leadIn = directions;
    leadIn += ":";
    question.setQuestionText(leadIn);
    CString description;
    description.format("Simple Trig Equations (Steps: %i in / %i out)", o.m_nStepsInside, o.m_nStepsOutside);
    setDescription(CString::fromQString(setdescriptions::fitted(description.toQString(), kMaxDescriptionBytes)));
}

std::unique_ptr<MExpQuestion> MSimpleTrigEquationsGeneratorZPC::generateQuestion()
{
    // A nullptr from buildQuestion marks one failed attempt; the number of attempts is limited
    // here.
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

std::unique_ptr<MExpQuestion> MSimpleTrigEquationsGeneratorZPC::buildQuestion()
{
    const OptionValues& o = *m_options;
    MMathList prompt;
    MMathList answer;
    std::array<int, 4> signature{};
    if (!buildProblem(prompt, answer, signature))
        return nullptr;

    std::unique_ptr<MExpQuestion> question =
        sequencegenerators::newQuestion(o.m_bMultipleChoice != 0, answersRevealed());
    question->setSignature(kTypeCode, signature[0], signature[1], signature[2], signature[3], 0, 0);
    setTexts(*question);
    question->setPrompt(prompt);
    question->setChoice(0, answer, true);
    // Copied before prepareChoicePool, which mixes wrong values into m_solutions. Taken later,
    // this set would no longer be the correct answer.
    MSolutionSet correct = m_solutions;
    formatSolutions(correct);
    if (!prepareChoicePool())
        return nullptr;

    // Choices are different sets of values, not only different texts: with
    // all solutions, 30 + 360n and 210 + 360n together are 30 + 180n.
    std::vector<MSolutionSet> taken = {correct};
    // Counts offers for all choices together, so the limit applies to the question as a whole, and
    // once the fallback has started it stays on for the remaining choices.
    int offers = 0;
    for (int j = 1; j < kChoiceCount; ++j) {
        bool placed = false;
        while (!placed) {
            if (offers >= m_maxChoiceOffers)
                return nullptr;
            MSolutionSet wrong;
            const bool fallback = offers > kFallbackAfter;
            ++offers;
            if (!wrongChoice(fallback, wrong))
                return nullptr;
            bool repeats = false;
            for (const MSolutionSet& earlier : taken)
                repeats = repeats || sameValues(earlier, wrong);
            if (repeats)
                continue;
            // setChoice can refuse a list too, in which case a new offer is made; only sets
            // actually placed are compared with later ones.
            placed = question->setChoice(j, simpleTrigList(wrong), false);
            if (placed)
                taken.push_back(wrong);
        }
    }

    // Samples of options not yet taken show their spacing without writing
    // it to the set.
    const int spacing = o.m_bMultipleChoice ? kMultipleChoiceSpacing : kFreeResponseSpacing;
    if (sequencegenerators::panelHoldsSetOptions(*this, *m_options))
        setSpaceAfter(spacing);
    question->setSpaceAfter(spacing);
    // Comes last, because the code above relies on the correct answer being at index 0 and the
    // wrong ones after it.
    question->scrambleChoices(true);
    return question;
}
