// The four families of equations of the harder trigonometric equations
// with identities: each builder draws one equation, writes the side the
// student sees (against 0) and the form its identity turns it into, whose
// zeros are the answer, and solves.

#include "core/RandomHelpers.h"
#include "math/values/MTerm.h"
#include "math/values/MVariablePower.h"
#include "questiontypes/trigidentities/MMoreTrigEquationsGenerator.h"

#include <array>
#include <cstdlib>

namespace moretrigequationfamilies {

// These codes serve both as the function argument of trigFunction and as the pool argument of
// keptLinearZeroForms, so they must suit both.
constexpr int kSine = 0;
constexpr int kCosine = 1;

MExpression theta()
{
    return MExpression(MTerm(SymbolCodeTheta, 1, 1));
}

MExpression sine(const MExpression& argument)
{
    return MExpression::trigFunction(kSine, argument);
}

MExpression cosine(const MExpression& argument)
{
    return MExpression::trigFunction(kCosine, argument);
}

// k times the variable, as a product node.
MExpression multiple(int k, const MExpression& variable)
{
    return MExpression(k) * variable;
}

// A coefficient a, b or c of the half-angle table: an integer, or √3.
struct Coefficient
{
    // The whole number in front: 1 with rootThree set is √3, −1 is −√3. Sign changes touch only
    // this field and so work for both kinds.
    int value;
    bool rootThree;

    MExpression expression() const
    {
        return rootThree ? MExpression(value) * MExpression::sqrt(MExpression(3)) : MExpression(value);
    }
};

// One half-angle equation: a multiplies the half-angle term, while b (the whole-angle term) and c
// (the constant) are subtracted from it.
struct Row
{
    Coefficient a, b, c;
};

// a·sin(θ/2) − b·cos θ − c and a·cos(θ/2) − b·cos θ − c: rows whose
// squared forms factor over special values.
const std::array<Row, 6> kSineRows = {{
    {{1, false}, {-1, false}, {1, false}},
    {{2, false}, {-1, false}, {1, false}},
    {{3, false}, {-1, false}, {2, false}},
    {{4, false}, {-1, false}, {3, false}},
    {{4, false}, {-2, false}, {3, false}},
    {{1, true}, {-1, false}, {1, false}},
}};
// The row 3, 1, 2 gives 2x² + (8 − 9)x + 8 − 9 = 2x² − x − 1 = (2x + 1)(x − 1) with x = cos θ. A
// new row has to factor in the same way through the kind 5 polynomial of buildHalfAngleEquation.
const std::array<Row, 6> kCosineRows = {{
    {{1, false}, {1, false}, {1, false}},
    {{2, false}, {1, false}, {1, false}},
    {{3, false}, {1, false}, {2, false}},
    {{4, false}, {1, false}, {3, false}},
    {{4, false}, {2, false}, {3, false}},
    {{1, true}, {1, false}, {1, false}},
}};

// Two different odd, or two different even, multiples r and v of x from 1
// to 8, with A = (r + v)/2 and B = |r − v|/2.
struct Multiples
{
    int r = 0, v = 0, a = 0, b = 0;
};

// Equal parity keeps both halves whole, and refusing r = v keeps b at least 1. For example, p = 3
// and q = 1 as odd multiples give r = 5, v = 1, a = 3, b = 2. Returns false when every draw gave r
// = v; the callers then ask for a restart.
bool drawMultiples(Multiples& m)
{
    for (int draw = 0; draw < MMoreTrigEquationsGenerator::kMaxFamilyDraws; ++draw) {
        const int p = randomIntInRange(1, 4, false);
        const int q = randomIntInRange(1, 4, false);
        if (percentChance(50)) {
            m.r = 2 * p - 1;
            m.v = 2 * q - 1;
        } else {
            m.r = 2 * p;
            m.v = 2 * q;
        }
        if (m.r == m.v)
            continue;
        m.a = (m.r + m.v) / 2;
        m.b = std::abs(m.r - m.v) / 2;
        return true;
    }
    return false;
}

// The side sin(rx) ± sin(vx) or cos(rx) ± cos(vx) of the sum-to-product
// kinds 1 to 4, and its product.
void sumToProduct(int kind, const Multiples& m, MExpression& shown, MExpression& product)
{
    const MExpression x("x");
    const MExpression rx = multiple(m.r, x);
    const MExpression vx = multiple(m.v, x);
    const MExpression ax = multiple(m.a, x);
    const MExpression bx = multiple(m.b, x);
    switch (kind) {
    case 1:
        shown = sine(rx) + sine(vx);
        product = MExpression(2) * sine(ax) * cosine(bx);
        break;
    case 2:
        shown = sine(rx) - sine(vx);
        // Since b is an absolute value, this has the opposite sign to the shown side when r < v:
        // for r = 1, v = 5 the side equals −2cos 3x·sin 2x, the product here 2cos 3x·sin 2x. The
        // zeros agree, which is enough unless something is added to both. Kind 4 behaves alike;
        // kinds 1 and 3 hold b only in a cosine, which is even.
        product = MExpression(2) * cosine(ax) * sine(bx);
        break;
    case 3:
        shown = cosine(rx) + cosine(vx);
        product = MExpression(2) * cosine(ax) * cosine(bx);
        break;
    default:
        shown = cosine(rx) - cosine(vx);
        product = MExpression(-2) * sine(ax) * sine(bx);
        break;
    }
}

} // namespace moretrigequationfamilies

namespace mtfam = moretrigequationfamilies;

// Draws one of three shapes: sin 2θ against a multiple of sin θ or cos θ, the same with squares,
// or a cos 2θ equation made backwards from two linear factors. If no pair of factors suits, it
// requests a restart and leaves without solving.
void MMoreTrigEquationsGenerator::buildDoubleAngleEquation()
{
    const MExpression theta = mtfam::theta();
    const MExpression sinDouble = mtfam::sine(mtfam::multiple(2, theta));
    const int kind = randomOfThree(36, 18);
    if (kind == 0) {
        // With 2sin θ·cos θ put in, a common factor comes out and the other function must equal
        // c/2. A radicand of 1 to 4 keeps that at ±1/2, ±√2/2, ±√3/2 or ±1, so it is always
        // reachable at a special angle.
        MExpression c = MExpression::sqrt(MExpression(randomIntInRange(1, 4, false)));
        if (percentChance(50))
            c = -c;
        c.simplify(MExpression::CommandSimplify);
        const int function = randomIntInRange(0, 1, false) == 0 ? mtfam::kSine : mtfam::kCosine;
        displayForm = sinDouble - c * MExpression::trigFunction(function, theta);
        // Subtracting sinDouble cancels the double-angle term, whose expansion then takes its
        // place; the rest of the equation is carried over unchanged.
        zeroForm = (displayForm - sinDouble) + MExpression("2sin(THETA)*cos(THETA)");
        solveAndRearrange(1);
        return;
    }
    if (kind == 1) {
        // For the sine, 4sin²θ·cos²θ − n·sin²θ = sin²θ(4cos²θ − n), so cos θ = ±√n/2; n = 3 gives
        // ±√3/2. An n above 4 would leave that factor without zeros.
        const int n = randomIntInRange(1, 4, false);
        const int function = randomIntInRange(0, 1, false) == 0 ? mtfam::kSine : mtfam::kCosine;
        const MExpression square = sinDouble ^ MExpression(2);
        displayForm = square - MExpression(n) * (MExpression::trigFunction(function, theta) ^ MExpression(2));
        zeroForm = (displayForm - square) + MExpression("4sin(THETA)^2*cos(THETA)^2");
        solveAndRearrange(1);
        return;
    }
    // cos 2θ beside powers of one function, so that it must be rewritten
    // before the product of two linear forms shows.
    const bool sinePool = percentChance(50);
    const std::vector<MExpression>& first = keptLinearZeroForms(sinePool ? mtfam::kSine : mtfam::kCosine);
    const std::vector<MExpression>& second = keptLinearZeroForms(sinePool ? mtfam::kSine : mtfam::kCosine);
    for (int draw = 0; draw < kMaxFamilyDraws; ++draw) {
        const int i = randomIntInRange(0, int(first.size()) - 1, false);
        const int j = randomIntInRange(0, int(second.size()) - 1, false);
        const ShownProduct& product = shownProduct(sinePool, i, j);
        if (!product.suits)
            continue;
        // The factored product is what gets solved; the shown side equals it by the cos 2θ
        // identity, so both have the same zeros.
        zeroForm = first[size_t(i)] * second[size_t(j)];
        displayForm = product.shown;
        solveAndRearrange(0);
        return;
    }
    m_restartRequested = true;
}

const MMoreTrigEquationsGenerator::ShownProduct& MMoreTrigEquationsGenerator::shownProduct(bool sinePool, int first,
                                                                                          int second)
{
    // The pair is kept in drawn order, so the same two forms swapped make a separate entry.
    const std::array<int, 3> key = {sinePool ? 1 : 0, first, second};
    if (const auto known = m_shownProducts.find(key); known != m_shownProducts.end())
        return known->second;
    const int pool = sinePool ? mtfam::kSine : mtfam::kCosine;
    const MExpression identity(sinePool ? "1 - 2sin(THETA)^2" : "2cos(THETA)^2 - 1");
    const MExpression cosDouble = mtfam::cosine(mtfam::multiple(2, mtfam::theta()));
    // The reference stays valid after later insertions because std::map does not move its
    // elements, so returning it to the caller is sound.
    ShownProduct& made = m_shownProducts[key];
    // Adding cos 2θ and taking away its own expansion changes the look but not the value. The
    // factors 2sin θ − 1 and sin θ − 1 give 2sin²θ − 3sin θ + 1, which becomes cos 2θ + 4sin²θ −
    // 3sin θ.
    made.shown = keptLinearZeroForms(pool)[size_t(first)] * keptLinearZeroForms(pool)[size_t(second)] + cosDouble
               - identity;
    made.shown.simplify(MExpression::CommandSimplify);
    MExpression root;
    // A pair suits only if the result is still a sum, has at most three terms and contains no
    // root; a refusal is remembered as well.
    made.suits = made.shown.kind() == ExpressionSum && made.shown.childCount() <= 3
              && !made.shown.findKind(ExpressionRoot, root, false);
    return made;
}

// Kinds 0 to 2 use sin(θ/2), 3 to 5 cos(θ/2); within each three the other term is sin θ, cos θ, or
// cos θ with a constant. The polynomial and the shown equation are built separately from the same
// coefficients, so a change to one needs the matching change to the other.
void MMoreTrigEquationsGenerator::buildHalfAngleEquation()
{
    const MExpression theta = mtfam::theta();
    const MExpression half = theta / MExpression(2);
    const int kind = randomOfSix(11, 6, 33, 11, 6);
    mtfam::Row row{{1, false}, {1, false}, {0, false}};
    if (kind == 0 || kind == 3) {
        if (percentChance(50))
            row.a = {1, true};
    } else if (kind == 2) {
        row = mtfam::kSineRows[size_t(randomIntInRange(0, 5, false))];
    } else if (kind == 5) {
        row = mtfam::kCosineRows[size_t(randomIntInRange(0, 5, false))];
    }
    const bool withConstant = kind == 2 || kind == 5;
    if (percentChance(50)) {
        if (percentChance(65)) {
            row.b.value = -row.b.value;
            // b and c must change sign together: the polynomial holds b², c² and bc, which then
            // stay as they were. Flipping b alone in the row 1, −1, 1 would turn 2x² − 3x + 1 into
            // 2x² + 5x + 1, which does not factor. The signs still decide which roots fit: θ = 60°
            // solves sin(θ/2) + cos θ − 1 = 0 but not sin(θ/2) − cos θ + 1 = 0.
            if (withConstant)
                row.c.value = -row.c.value;
        } else {
            row.a.value = -row.a.value;
        }
    }
    const MExpression a = row.a.expression();
    const MExpression b = row.b.expression();
    const MExpression c = row.c.expression();
    const MExpression x("x");
    const MExpression aa = a * a;
    const MExpression bb2 = MExpression(2) * b * b;
    const MExpression x2 = x ^ MExpression(2);
    // The displayed equation with the half-angle term alone, squared, the
    // half-angle and Pythagorean identities put in and doubled, in
    // x = cos θ.
    MExpression polynomial;
    switch (kind) {
    case 0:
        // From a²(1 − x)/2 = b²(1 − x²). With a = √3 and b = 1 this is 2x² − 3x + 1 = (2x − 1)(x −
        // 1).
        polynomial = bb2 * x2 - aa * x + aa - bb2;
        break;
    case 1:
        polynomial = bb2 * x2 + aa * x - aa;
        break;
    case 2:
        polynomial = bb2 * x2 + (MExpression(4) * b * c + aa) * x + MExpression(2) * c * c - aa;
        break;
    case 3:
        polynomial = bb2 * x2 + aa * x + aa - bb2;
        break;
    case 4:
        polynomial = bb2 * x2 - aa * x - aa;
        break;
    default:
        polynomial = bb2 * x2 + (MExpression(4) * b * c - aa) * x + MExpression(2) * c * c - aa;
        break;
    }
    polynomial.simplify(MExpression::CommandNormalForm);
    polynomial.substitute('x', mtfam::cosine(theta), false);
    zeroForm = polynomial;

    const bool sineHalf = kind <= 2;
    const MExpression halfTerm = sineHalf ? mtfam::sine(half) : mtfam::cosine(half);
    const MExpression other = (kind == 0 || kind == 3) ? mtfam::sine(theta) : mtfam::cosine(theta);
    displayForm = a * halfTerm - b * other;
    if (withConstant)
        displayForm = displayForm - c;
    solveAndRearrange(0);
}

void MMoreTrigEquationsGenerator::buildSumToProductEquation()
{
    mtfam::Multiples m;
    if (!mtfam::drawMultiples(m)) {
        m_restartRequested = true;
        return;
    }
    mtfam::sumToProduct(randomIntInRange(1, 4, false), m, displayForm, zeroForm);
    solveAndRearrange(0);
}

// Adds one factor of the product to both sides, so that it can be taken out: sin 5x + sin x + cos
// 2x = cos 2x(2sin 3x + 1).
void MMoreTrigEquationsGenerator::buildSumToProductFactorEquation()
{
    const MExpression x("x");
    for (int draw = 0; draw < kMaxFamilyDraws; ++draw) {
        mtfam::Multiples m;
        if (!mtfam::drawMultiples(m))
            break;
        const int kind = randomIntInRange(1, 4, false);
        MExpression shown;
        MExpression product;
        mtfam::sumToProduct(kind, m, shown, product);
        // The product equals the shown side itself, so that the common
        // factor added to both keeps them equal.
        if ((kind == 2 || kind == 4) && m.r < m.v)
            product = -product;
        const MExpression ax = mtfam::multiple(m.a, x);
        const MExpression bx = mtfam::multiple(m.b, x);
        const bool firstOfPair = percentChance(50);
        MExpression common;
        // Each case must offer the two factors sumToProduct uses for that kind, or nothing would
        // factor out.
        switch (kind) {
        case 1:
            common = firstOfPair ? mtfam::sine(ax) : mtfam::cosine(bx);
            break;
        case 2:
            common = firstOfPair ? mtfam::cosine(ax) : mtfam::sine(bx);
            break;
        case 3:
            common = firstOfPair ? mtfam::cosine(ax) : mtfam::cosine(bx);
            break;
        default:
            common = firstOfPair ? mtfam::sine(ax) : mtfam::sine(bx);
            break;
        }
        if (percentChance(50))
            common = -common;
        shown = shown + common;
        product = product + common;
        product.simplify(MExpression::CommandNormalForm);
        shown.simplify(MExpression::CommandSimplify);
        // The added term can merge with a shown one: for kind 2 with r = 3, v = 1, adding sin x to
        // sin 3x − sin x leaves only sin 3x. Such draws are refused.
        if (shown.childCount() != 3)
            continue;
        displayForm = shown;
        zeroForm = product;
        solveAndRearrange(0);
        return;
    }
    m_restartRequested = true;
}
