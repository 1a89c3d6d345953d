// The equations of the harder trigonometric equations that need square
// roots, a trinomial, a Pythagorean identity or squaring both sides; the
// common factor is built beside buildQuestion.

#include "core/RandomHelpers.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "math/values/MTerm.h"
#include "math/values/MVariablePower.h"
#include "questiontypes/trigidentities/MTrigEquationsGenerator.h"

#include <array>

namespace trigequationbuilders {

// The codes double as indexes into kNodeKinds, kIdentityTexts and trinomialPairs(), and as bit
// positions in the trigFunctionsUsed() mask. The builders also draw them as ranges, sine to
// tangent and cosecant to cotangent, so reordering them breaks both the lookups and the draws.
constexpr int kSine = 0;
constexpr int kCosine = 1;
constexpr int kTangent = 2;
constexpr int kCosecant = 3;
constexpr int kSecant = 4;
constexpr int kCotangent = 5;
constexpr int kFunctionCount = 6;
constexpr std::array<int, kFunctionCount> kNodeKinds = {ExpressionSin, ExpressionCos, ExpressionTan,
                                                        ExpressionCsc, ExpressionSec, ExpressionCot};

// The Pythagorean identity, written as an expression equal to 0, that mixes
// a second function into the trinomial of each function.
const std::array<const char*, kFunctionCount> kIdentityTexts = {
    "1 - cos(THETA)^2 - sin(THETA)^2", "1 - cos(THETA)^2 - sin(THETA)^2", "sec(THETA)^2 - 1 - tan(THETA)^2",
    "cot(THETA)^2 + 1 - csc(THETA)^2", "tan(THETA)^2 + 1 - sec(THETA)^2", "csc(THETA)^2 - 1 - cot(THETA)^2",
};

// h·f(θ) − g·s(θ) = 0 squared gives f(θ)² = g²/(h² − g²): the coefficient
// pairs (h, g), with roots written as square roots of their squares.
struct Pair
{
    // Every pair needs h² > g², or the divisor h² − g² is zero or negative. {2, 3, 3, 1} is h =
    // 2√3 and g = 3, so f² = 9/(12 − 9) = 3; over the table f² is 1/3, 1 or 3.
    int h, hRoot, g, gRoot;
};
// h = hCoefficient·√hRoot (hRoot 1 for none), alike g.
const std::array<Pair, 5> kSquaredPairs = {{
    {2, 1, 1, 1},
    {2, 1, 1, 3},
    {2, 3, 3, 1},
    {1, 2, 1, 1},
    {2, 1, 1, 2},
}};

MExpression theta()
{
    return MExpression(MTerm(SymbolCodeTheta, 1, 1));
}

MExpression fn(int function)
{
    return MExpression::trigFunction(function, theta());
}

MExpression rootOf(int n)
{
    return MExpression::sqrt(MExpression(n));
}

// c·√root, or c alone.
MExpression coefficient(int c, int root)
{
    return root == 1 ? MExpression(c) : MExpression(c) * rootOf(root);
}

int randomSign()
{
    // The true argument has to keep 0 out: a zero factor would drop the second function from a
    // squared equation.
    return randomIntInRange(-1, 1, true);
}

// Whether the product of linear forms i and j of a function expands to a
// sum of three terms without a root, at index i * count + j. Tangent and
// cotangent have two such pairs in a hundred: the draws are checked here,
// on a table made once from the expansions, and not by expanding each.
bool expandsToTrinomial(const MExpression& a, const MExpression& b)
{
    // (2 sin θ + 1)(sin θ − 1) gives 2 sin²θ − sin θ − 1 and passes; (sin θ + 1)(sin θ − 1) gives
    // sin²θ − 1, two terms, and fails.
    MExpression expanded = a * b;
    expanded.simplify(MExpression::CommandSimplify);
    return expanded.kind() == ExpressionSum && expanded.childCount() == 3 && !expanded.containsRoot();
}

const std::array<std::vector<bool>, kFunctionCount>& trinomialPairs()
{
    static const std::array<std::vector<bool>, kFunctionCount> table = [] {
        std::array<std::vector<bool>, kFunctionCount> pairs;
        for (int function = 0; function < kFunctionCount; ++function) {
            // drawTrinomialZeroForm reads this table with positions drawn from
            // keptLinearZeroForms, so both lists must hold the same forms in the same order.
            const std::vector<MExpression> forms = MTrigEquationsGeneratorBase::linearZeroForms(function);
            for (const MExpression& a : forms) {
                for (const MExpression& b : forms)
                    pairs[size_t(function)].push_back(expandsToTrinomial(a, b));
            }
        }
        return pairs;
    }();
    return table;
}

} // namespace trigequationbuilders

namespace teqb = trigequationbuilders;

void MTrigEquationsGenerator::buildSquareRootEquation()
{
    const std::vector<MExpression>& forms = keptSquareZeroForms(ratioFunctionCode(*m_options));
    zeroForm = forms[size_t(randomIntInRange(0, int(forms.size()) - 1, false))];
    displayForm = zeroForm;

    // The slip of taking the positive root only.
    if (!rebuilding && percentChance(90)) {
        // The mask has one bit per function code. The loop keeps the highest bit set, and a form
        // without a function leaves -1, which skips the slip.
        const int used = zeroForm.trigFunctionsUsed();
        int function = -1;
        for (int f = 0; f < teqb::kFunctionCount; ++f) {
            if (used & (1 << f))
                function = f;
        }
        MExpression target;
        MExpression value(0);
        // Solves the form for the squared function, then takes one root. For 4 sin²θ − 3 the value
        // is 3/4, so the slip solves sin θ = √3/2 and finds 60° and 120° but misses 240° and 300°.
        if (function >= 0 && zeroForm.findKindOrPowerOf(teqb::kNodeKinds[size_t(function)], target)
            && zeroForm.isolateSubexpression(target, value)) {
            const MExpression base = target.kind() == ExpressionPower ? target.childCopy(0) : target;
            MEquation positive(base, MExpression::sqrt(value));
            positive.setDisplayOption(angleUnit);
            MSolutionSet set;
            if (positive.solve(set, nullptr, true)) {
                // Cuts the solutions to one turn in the question's unit before they are tidied,
                // sorted and offered.
                set.restrictToInterval(0.0, true, angleUnit == kDegrees ? 360.0 : kTurnInRadians, false);
                set.applyOperation(MExpression::CommandDivideOut);
                set.sort();
                offerSolutionSet(set);
            }
        }
    }
    solveAndRearrange(2);
}

bool MTrigEquationsGenerator::drawTrinomialZeroForm(int function)
{
    if (function < 0 || function >= teqb::kFunctionCount)
        return false;
    const std::vector<MExpression>& a = keptLinearZeroForms(function);
    const std::vector<MExpression>& b = keptLinearZeroForms(function);
    const std::vector<bool>& suits = teqb::trinomialPairs()[size_t(function)];
    // n is the row length of the table as well as the size of the list, which makes i * n + j the
    // entry for forms i and j.
    const int n = int(a.size());
    // The draws are bounded, so this can fail although suitable pairs exist: with two in a
    // hundred, a hundred draws would still miss about 13% of the time. On failure zeroForm is
    // untouched and the callers request a restart.
    for (int draw = 0; draw < kMaxTrinomialDraws; ++draw) {
        const int i = randomIntInRange(0, n - 1, false);
        const int j = randomIntInRange(0, int(b.size()) - 1, false);
        if (!suits[size_t(i * n + j)])
            continue;
        zeroForm = a[size_t(i)] * b[size_t(j)];
        return true;
    }
    return false;
}

void MTrigEquationsGenerator::buildTrinomialEquation()
{
    const Values& o = *m_options;
    // The default range also serves when neither ratio option is set.
    int c = randomIntInRange(teqb::kSine, teqb::kTangent, false);
    if (o.reciprocalRatios)
        c = o.basicRatios ? randomIntInRange(teqb::kSine, teqb::kCotangent, false)
                          : randomIntInRange(teqb::kCosecant, teqb::kCotangent, false);
    if (!drawTrinomialZeroForm(c)) {
        m_restartRequested = true;
        return;
    }
    displayForm = zeroForm;
    solveAndRearrange(1);
}

void MTrigEquationsGenerator::buildPythagoreanEquation()
{
    const Values& o = *m_options;
    // The identity brings in a partner function, so the choice must suit both. Tangent would bring
    // in secant, hence only sine and cosine without reciprocal ratios; secant would bring in
    // tangent, hence only cosecant and cotangent without basic ones.
    int c = randomIntInRange(teqb::kSine, teqb::kCosine, false);
    if (o.basicRatios) {
        if (o.reciprocalRatios)
            c = randomIntInRange(teqb::kSine, teqb::kCotangent, false);
    } else if (o.reciprocalRatios) {
        c = percentChance(50) ? teqb::kCosecant : teqb::kCotangent;
    }
    if (!drawTrinomialZeroForm(c)) {
        m_restartRequested = true;
        return;
    }
    // The added identity equals 0, so the solutions stay those of zeroForm while a second function
    // appears. 2 sin²θ − sin θ − 1 becomes sin²θ − sin θ − cos²θ once like terms are collected.
    displayForm = zeroForm + MExpression(teqb::kIdentityTexts[size_t(c)]);
    solveAndRearrange(0);
}

void MTrigEquationsGenerator::buildSquaredEquation()
{
    const Values& o = *m_options;
    int family = teqb::kSine;
    if (o.basicRatios && o.reciprocalRatios)
        family = pickWeighted3(10, 10, 10, teqb::kSine, teqb::kTangent, teqb::kCotangent);
    else if (o.reciprocalRatios)
        family = teqb::kCotangent;
    const int s1 = teqb::randomSign();
    const int s2 = teqb::randomSign();

    if (family == teqb::kSine) {
        if (percentChance(50)) {
            displayForm = (teqb::fn(teqb::kSine) + MExpression(s1)) + MExpression(s2) * teqb::fn(teqb::kCosine);
            // From (sin θ + s1)² = cos²θ = 1 − sin²θ follows 2 sin θ (sin θ + s1) = 0. Squaring
            // loses s2, so zeroForm can have extra zeros: with both signs +, θ = 0 is a zero here
            // but makes displayForm 2.
            zeroForm = (MExpression(2) * teqb::fn(teqb::kSine)) * (teqb::fn(teqb::kSine) + MExpression(s1));
        } else {
            // Both choices of a and b keep a² = 3b², which the fixed factors below depend on: 3
            // cos²θ = sin²θ gives 4 cos²θ = 1, and likewise with sine. Other coefficients would
            // need other factors.
            MExpression a = teqb::rootOf(3);
            MExpression b(teqb::randomSign());
            if (percentChance(50)) {
                a = MExpression(3 * teqb::randomSign());
                b = teqb::rootOf(3);
            }
            if (percentChance(50)) {
                displayForm = a * teqb::fn(teqb::kCosine) - b * teqb::fn(teqb::kSine);
                zeroForm = MExpression("(2cos(x) + 1)(2cos(x) - 1)");
            } else {
                displayForm = a * teqb::fn(teqb::kSine) - b * teqb::fn(teqb::kCosine);
                zeroForm = MExpression("(2sin(x) + 1)(2sin(x) - 1)");
            }
        }
    } else {
        // tan with sec, or cot with csc.
        const int first = family;
        // The partner satisfies s² = f² + 1, the relation both zero forms below come from.
        const int second = family == teqb::kTangent ? teqb::kSecant : teqb::kCosecant;
        if (percentChance(40)) {
            displayForm = (teqb::fn(first) + MExpression(s1)) + MExpression(s2) * teqb::fn(second);
            // In (f + s1)² = f² + 1 the squares and the ones cancel, leaving 2·s1·f = 0.
            zeroForm = MExpression(s1 * 2) * teqb::fn(first);
        } else {
            const teqb::Pair& pair = teqb::kSquaredPairs[size_t(randomIntInRange(0, 4, false))];
            MExpression h = teqb::coefficient(pair.h, pair.hRoot);
            const MExpression g = teqb::coefficient(pair.g, pair.gRoot);
            if (percentChance(50))
                h = MExpression(-1) * h;
            displayForm = h * teqb::fn(first) - g * teqb::fn(second);
            // Only squares of h and g enter, so the sign flip of h changes displayForm but not
            // this form.
            zeroForm = (teqb::fn(first) ^ MExpression(2)) - (g * g) / (h * h - g * g);
            zeroForm.simplify(MExpression::CommandNormalForm);
        }
    }
    solveAndRearrange(1);
}
