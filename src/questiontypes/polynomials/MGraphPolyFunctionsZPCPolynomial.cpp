// Choosing the polynomial of a polynomial-graphs question: the degree's
// factored family (for zeros and intercepts) and its shaped family.
#include "questiontypes/polynomials/MGraphPolyFunctionsZPCGenerator.h"

#include "core/RandomHelpers.h"

#include <algorithm>

namespace polygraphspoly {

// Picks the polynomial of a question by one of two routes. When a written part needs the zeros,
// randomPolynomial draws linear factors as plain integers, refuses draws that leave the window or
// expand to large coefficients, and hands back the first that passes; this route can fail when its
// budget runs out. Otherwise shapedPolynomial takes a base shape whose bends are known, shifts it
// by amounts chosen to suit that shape, and is accepted without a test. On both routes the sign is
// applied once the shape is built, and the terms end up sorted by degree.
MExpression x()
{
    return MExpression("x");
}

MExpression number(int value)
{
    return MExpression(value);
}

// The vertical shift of the quartic x^4 - a x^2 + b x, by a and |b|.
void quarticWithLinearShiftRange(int a, int b, int& low, int& high)
{
    const int m = b < 0 ? -b : b;
    if (a <= 2) {
        low = -4, high = 4;
    } else if (a == 3) {
        low = m <= 1 ? -3 : -2, high = 4;
    } else {
        static constexpr int kLows[4] = {-2, -1, 0, 1};
        // Indexed by |b|, with 3 and above sharing the last entry. With a = 4 and b = 0 the curve
        // has two minima at height -4, so shifts from -2 to 5 put them between -6 and 1.
        low = kLows[m > 3 ? 3 : m], high = 5;
    }
}

// The vertical shift of the quartic x^4 + b x^3 - a x^2, by a and |b|.
void quarticWithCubicShiftRange(int a, int b, int& low, int& high)
{
    const int m = b < 0 ? -b : b;
    if (a == 1) {
        low = m <= 1 ? -4 : -2, high = m <= 1 ? 4 : 5;
    } else if (a == 2) {
        static constexpr int kLows[3] = {-4, -3, 0};
        static constexpr int kHighs[3] = {4, 4, 7};
        // There is no cap here: with a = 2 the caller must keep |b| at 2 or less, as
        // shapedPolynomial does, or the lookups run past the tables.
        low = kLows[m], high = kHighs[m];
    } else if (a == 3) {
        low = -2, high = 5;
    } else {
        low = 1, high = 6;
    }
}

// The vertical shift of the quintic x^5 - c x^3 + e x, by c and e.
void quinticShiftRange(int c, int e, int& low, int& high)
{
    if (c == 2) {
        low = -4, high = 4;
    } else if (c == 3) {
        static constexpr int kBounds[4] = {3, 4, 4, 2};
        // e is the index, so c = 3 needs e from 0 to 3; shapedPolynomial chooses the range of e by
        // c to match.
        high = kBounds[e];
        low = -high;
    } else {
        high = e == 1 ? 2 : e == 2 ? 3 : 4;
        low = -high;
    }
}

} // namespace polygraphspoly

namespace pgpoly = polygraphspoly;

bool MGraphPolyFunctionsZPCGenerator::randomPolynomial(int degree, bool negate, MExpression& out)
{
    if (!m_options->asksZeros()) {
        out = shapedPolynomial(degree, negate);
        ++m_nAcceptedDraws;
        return true;
    }
    // Most products leave the window between their zeros or expand to large
    // coefficients; the budget keeps an unlucky run from holding the worker.
    for (int draw = 0; draw < kMaxFactoredDraws; ++draw) {
        const FactoredDraw factored = drawFactored(degree, negate);
        if (!factoredSuits(factored)) {
            ++m_nRejectedDraws;
            continue;
        }
        // The kept draw is tested again as the expression shown.
        MExpression p = factored.expression();
        if (!staysInView(p)) {
            ++m_nRejectedDraws;
            continue;
        }
        // The bound is on the expanded coefficients, so simplify has to come first: (2x - 9)^2
        // shows no number above 9 until it becomes 4x^2 - 36x + 81.
        p.simplify(600);
        if (p.hasNumberAbove(kCoefficientBound)) {
            ++m_nRejectedDraws;
            continue;
        }
        p.sortTermsByDegree();
        out = std::move(p);
        ++m_nAcceptedDraws;
        return true;
    }
    return false;
}

// One entry and one exit mean that the curve is inside the window for a single unbroken stretch. A
// bend that leaves through the top and comes back makes a second entry and is refused.
bool MGraphPolyFunctionsZPCGenerator::staysInView(const MExpression& p)
{
    int entries = 0;
    int exits = 0;
    if (!p.countWindowPasses(entries, exits, -kWindow, kWindow, -kWindow, kWindow, 0.1))
        return false;
    return entries == 1 && exits == 1;
}

bool MGraphPolyFunctionsZPCGenerator::drawStaysInView(const FactoredDraw& draw)
{
    // The samples of countWindowPasses: from one step below the window's
    // left end while x does not pass its right end.
    constexpr double kStep = 0.1;
    int entries = 0;
    int exits = 0;
    bool inside = false;
    for (double x = -kWindow - kStep; x <= kWindow; x += kStep) {
        const double y = draw.at(x);
        const bool nowInside = -kWindow <= y && y <= kWindow;
        if (nowInside && !inside)
            ++entries;
        else if (!nowInside && inside)
            ++exits;
        inside = nowInside;
    }
    // A curve still inside after the last sample has had no exit counted, so one is added here; a
    // curve that runs out through the right side then still scores one and one.
    if (inside)
        ++exits;
    return entries == 1 && exits == 1;
}

double MGraphPolyFunctionsZPCGenerator::FactoredDraw::at(double x) const
{
    double y = withX ? x : 1.0;
    for (int i = 0; i < count; ++i) {
        const Factor& f = factors[size_t(i)];
        const double base = f.a * x - f.r;
        for (int k = 0; k < f.m; ++k)
            y *= base;
    }
    return negative ? -y : y;
}

long long MGraphPolyFunctionsZPCGenerator::FactoredDraw::largestCoefficient() const
{
    // Coefficients lowest power first; degree at most 5.
    std::array<long long, 7> c = {};
    int degree = 0;
    c[0] = 1;
    const auto multiply = [&c, &degree](long long a, long long b) {
        // By (a·x + b).
        for (int k = degree + 1; k >= 0; --k)
            c[size_t(k)] = (k > 0 ? a * c[size_t(k - 1)] : 0) + b * c[size_t(k)];
        ++degree;
    };
    if (withX)
        multiply(1, 0);
    for (int i = 0; i < count; ++i) {
        for (int k = 0; k < factors[size_t(i)].m; ++k)
            multiply(factors[size_t(i)].a, -factors[size_t(i)].r);
    }
    long long largest = 0;
    for (int k = 0; k <= degree; ++k)
        largest = std::max(largest, c[size_t(k)] < 0 ? -c[size_t(k)] : c[size_t(k)]);
    return largest;
}

MExpression MGraphPolyFunctionsZPCGenerator::FactoredDraw::expression() const
{
    MExpression p = withX ? pgpoly::x() : pgpoly::number(1);
    for (int i = 0; i < count; ++i) {
        const Factor& f = factors[size_t(i)];
        MExpression factor = pgpoly::number(f.a) * pgpoly::x() + pgpoly::number(-f.r);
        if (f.m == 1)
            p = std::move(p) * std::move(factor);
        else
            p = std::move(p) * (std::move(factor) ^ pgpoly::number(f.m));
    }
    if (negative)
        p = -std::move(p);
    return p;
}

MGraphPolyFunctionsZPCGenerator::FactoredDraw MGraphPolyFunctionsZPCGenerator::drawFactored(int degree, bool negate)
{
    FactoredDraw draw;
    int n = degree;
    // The chance of a plain factor x grows with the degree, from 26 percent at degree 2 to 50
    // percent at degree 5.
    if (percentChance(8 * n + 10)) {
        draw.withX = true;
        --n;
    }
    while (n > 0 && draw.count < int(draw.factors.size())) {
        FactoredDraw::Factor& f = draw.factors[size_t(draw.count++)];
        if (percentChance(90)) {
            f.r = randomIntTriangular(-5, 5, false);
        } else {
            // 2x - r with r odd: the half-integer zeros, never -1/2.
            f.a = 2;
            // A draw of 5 gives r = 9 and the zero 9/2, a draw of -4 gives r = -9 and the zero
            // -9/2.
            f.r = 2 * randomIntTriangular(-4, 5, true) - 1;
        }
        // Capped by the degrees still left, so that the multiplicities cannot add up past the
        // degree: a drawn 3 with 2 left becomes 2.
        f.m = std::min(randomOfThree(50, 30) + 1, n);
        n -= f.m;
    }
    draw.negative = negate;
    return draw;
}

MExpression MGraphPolyFunctionsZPCGenerator::shapedPolynomial(int degree, bool negate)
{
    using pgpoly::number;
    const MExpression x = pgpoly::x();
    MExpression s;
    int h = 0;
    int v = 0;
    switch (degree) {
    case 2:
        s = percentChance(70) ? x * x : number(2) * x * x;
        h = randomIntInRange(-4, 4, false);
        v = randomIntInRange(-6, 2, false);
        break;
    case 3: {
        const int k = randomIntInRange(1, 4, false);
        // The minimum lies at x = 2k/3, 4k^3/27 below the axis. For k = 4 that is about 9.5, hence
        // the upward shifts of 2 to 7, while k = 1 barely dips and can move 4 either way.
        s = x * x * (x - number(k));
        static constexpr int kVLow[4] = {-4, -4, -3, 2};
        static constexpr int kVHigh[4] = {4, 4, 6, 7};
        static constexpr int kHLow[4] = {-4, -4, -4, -6};
        static constexpr int kHHigh[4] = {4, 4, 4, 2};
        v = randomIntInRange(kVLow[k - 1], kVHigh[k - 1], false);
        h = randomIntInRange(kHLow[k - 1], kHHigh[k - 1], false);
        if (percentChance(70))
            h = 0;
        break;
    }
    case 4: {
        int low = 0;
        int high = 0;
        if (percentChance(70)) {
            const int a = randomIntInRange(1, 4, false);
            int b = randomIntInRange(-a, a, false);
            if (a == 4 && (b == 4 || b == -4))
                b = randomIntInRange(-3, 3, false);
            s = x * x * x * x - number(a) * x * x + number(b) * x;
            pgpoly::quarticWithLinearShiftRange(a, b, low, high);
        } else {
            const int a = randomIntInRange(1, 4, false);
            const int b = a <= 2 ? randomIntInRange(-2, 2, false) : randomIntInRange(-1, 1, true);
            s = x * x * x * x + number(b) * x * x * x - number(a) * x * x;
            pgpoly::quarticWithCubicShiftRange(a, b, low, high);
        }
        v = randomIntInRange(low, high, false);
        h = percentChance(8) ? randomIntInRange(-1, 1, true) : 0;
        break;
    }
    default: {
        const int c = percentChance(50) ? randomIntInRange(2, 4, false) : randomIntInRange(3, 4, false);
        const int e = c == 2 ? randomIntInRange(0, 1, false)
                    : c == 3 ? randomIntInRange(0, 3, false)
                             : randomIntInRange(1, 5, false);
        s = x * x * x * x * x - number(c) * x * x * x + number(e) * x;
        int low = 0;
        int high = 0;
        pgpoly::quinticShiftRange(c, e, low, high);
        v = randomIntInRange(low, high, false);
        break;
    }
    }
    MExpression p;
    s.translated(p, h, v);
    // The sign comes after the shift and so mirrors it: a quadratic with v = -6 has its vertex at
    // height -6, and at 6 once negated.
    if (negate)
        p = -std::move(p);
    p.simplify(600);
    p.sortTermsByDegree();
    return p;
}
