// The polynomial of a polynomial-functions question: the degree the skills
// must build, the factors x, the skill and its factor, the given factor.
#include "questiontypes/polynomials/MPolynomialFunctionsZPCGenerator.h"

#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/values/MIntPolynomial.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace polyfnsfactors {

constexpr int kVariable = 'x';

int rnd(int a, int b)
{
    return randomIntInRange(a, b, false);
}

// The same with 0 left out.
int rndNonZero(int a, int b)
{
    return randomIntInRange(a, b, true);
}

int prime5()
{
    return randomPrimeBelow(5);
}

// The polynomial of the coefficients, highest power first, as a sum in x.
MExpression poly(std::initializer_list<int> highestFirst)
{
    // The length of the list fixes the degree, so a missing power has to be passed as 0. {1, -4,
    // 13} has three entries: the powers run 2, 1, 0 and give x² - 4x + 13.
    const int degree = int(highestFirst.size()) - 1;
    MIntPolynomial p(uint32_t(highestFirst.size()));
    int power = degree;
    for (int c : highestFirst)
        p.setCoefficient(uint32_t(power--), c);
    return MExpression(p, kVariable, 0);
}

// a·u + b for u = x (degree 1) or x² (degree 2), and a·u³ + b likewise.
MExpression binomial(int a, int power, int b)
{
    MIntPolynomial p(uint32_t(power + 1));
    p.setCoefficient(uint32_t(power), a);
    p.setCoefficient(0, b);
    return MExpression(p, kVariable, 0);
}

MExpression product(const MExpression& a, const MExpression& b)
{
    return a * b;
}

} // namespace polyfnsfactors

namespace pff = polyfnsfactors;

// Makes (a·x + b)(c·x + e). Difficulty 0 keeps a = c = 1, difficulty 1 gives the first factor a
// prime leading coefficient, and above that both get one. The coefficients of each factor must be
// coprime: 2x + 4 would hide a factor 2, and the two binomials would not be the complete
// factoring.
bool MPolynomialFunctionsZPCGenerator::makeTwoLinearFactors(MExpression& out)
{
    const int level = m_options->m_factoringDifficulty;
    int a = 1;
    int b = 0;
    int c = 1;
    int e = 0;
    if (level == 0) {
        b = pff::rndNonZero(-5, 5);
        e = pff::rndNonZero(-5, 5);
    } else if (level == 1) {
        a = pff::prime5();
        // 2, 3 or 5 against a number of at most 5: a few draws at most.
        int draws = 0;
        do {
            b = pff::rndNonZero(-5, 5);
        } while (gcd(a, b) != 1 && ++draws < kCoefficientDraws);
        e = pff::rndNonZero(-5, 5);
    } else {
        a = pff::prime5();
        c = pff::prime5();
        b = pff::rndNonZero(-5, 5);
        e = pff::rndNonZero(-5, 5);
        for (int draws = 0; gcd(a, b) != 1 && draws < kCoefficientDraws; ++draws)
            b = pff::rndNonZero(-5, 5);
        for (int draws = 0; gcd(c, e) != 1 && draws < kCoefficientDraws; ++draws)
            e = pff::rndNonZero(-5, 5);
    }
    // The redraws above can run out with a bad pair still in hand. Failing here makes
    // buildPolynomial spend another try instead.
    if (gcd(a, b) != 1 || gcd(c, e) != 1)
        return false;
    out = pff::product(pff::poly({a, b}), pff::poly({c, e}));
    return true;
}

// Makes a quadratic without rational zeros. A negative level stands for the set's own difficulty;
// makeGivenFactor passes 0 to get a simple one whatever the set asks for.
bool MPolynomialFunctionsZPCGenerator::makeIrreducibleQuadratic(int level, MExpression& out)
{
    if (level < 0)
        level = m_options->m_factoringDifficulty;
    if (level == 0) {
        if (percentChance(50)) {
            // zeros m ± k·i
            const int m = pff::rndNonZero(-4, 4);
            const int k = pff::rndNonZero(-4, 4);
            // The zeros are chosen first and the coefficients follow from their sum and product: m
            // = 2, k = 3 gives 2 ± 3i, sum 4, product 4 + 9 = 13, hence x² - 4x + 13.
            out = pff::poly({1, -2 * m, m * m + k * k});
            return true;
        }
        // zeros m ± √k
        const int m = pff::rndNonZero(-4, 4);
        int k = pff::rnd(2, 50);
        // k = 9 would make the zeros rational and k = 12 would leave 2√3 to simplify, so such
        // values are drawn again.
        for (int draws = 0; squareFactor(k) != 1; ++draws) {
            if (draws >= kCoefficientDraws)
                return false;
            k = pff::rnd(2, 50);
        }
        out = pff::poly({1, -2 * m, m * m - k});
        return true;
    }
    for (int draws = 0; draws < kCoefficientDraws; ++draws) {
        int g = 0;
        int l = 0;
        int h = 0;
        if (level == 1) {
            g = percentChance(50) ? 1 : pff::rnd(2, 3);
            l = pff::rndNonZero(-12, 12);
            h = pff::rndNonZero(-12, 12);
        } else {
            g = pff::rnd(2, 5) * pff::rndNonZero(-1, 1);
            l = pff::rndNonZero(-15, 15);
            h = pff::rndNonZero(-8, 8);
        }
        // A quadratic with integer coefficients splits over the rationals exactly when this is a
        // perfect square. 1, 5, 6 gives 25 - 24 = 1 and is refused, being (x + 2)(x + 3); 2, 3, -1
        // gives 9 + 8 = 17 and is kept.
        const int discriminant = l * l - 4 * g * h;
        // The negative case is tested first, so isPerfectSquare is not asked about a negative
        // number. The gcd refuses 2x² + 4x + 6, where a 2 could be taken out.
        if ((discriminant < 0 || !isPerfectSquare(discriminant)) && gcd(gcd(g, l), h) == 1) {
            out = pff::poly({g, l, h});
            return true;
        }
    }
    return false;
}

// Makes a product that multiplies out to four terms which group back in pairs: r = 1, o = 2, t =
// 3, m = -5 gives 3x³ + 6x² - 5x - 10. Here u is x, or x² for degree 6; any degree but 6 yields a
// cubic, so callers should ask for 3 or 6.
bool MPolynomialFunctionsZPCGenerator::makeGroupingFactors(int degree, MExpression& out)
{
    const int level = m_options->m_factoringDifficulty;
    const int power = degree == 6 ? 2 : 1;
    for (int draws = 0; draws < kCoefficientDraws; ++draws) {
        int r = 1;
        int o = 0;
        int t = 1;
        int m = 0;
        if (degree != 6) {
            if (level == 0) {
                o = pff::rndNonZero(-5, 5);
                m = pff::rndNonZero(-5, 5);
            } else if (level == 1) {
                const int k = pff::rnd(2, 5);
                o = pff::rndNonZero(-5, 5);
                m = pff::rndNonZero(-5, 5);
                if (percentChance(50))
                    t = k;
                else
                    r = k;
            } else {
                r = pff::rnd(2, 5);
                o = pff::rndNonZero(-5, 5);
                t = pff::rnd(2, 5);
                m = pff::rndNonZero(-5, 5);
            }
        } else {
            // For degree 6, t and -m are both squares, so the second factor splits further: k = 3,
            // q = 2 gives 9x⁴ - 4 = (3x² - 2)(3x² + 2).
            int q = 0;
            if (level == 0) {
                o = pff::rndNonZero(-5, 5);
                q = pff::rnd(1, 5);
            } else if (level == 1) {
                o = pff::rndNonZero(-5, 5);
                q = pff::rnd(1, 5);
                if (percentChance(50)) {
                    r = pff::rnd(2, 5);
                } else {
                    const int k = pff::rnd(2, 5);
                    t = k * k;
                }
            } else {
                r = pff::rnd(2, 5);
                o = pff::rndNonZero(-5, 5);
                const int k = pff::rnd(2, 5);
                t = k * k;
                q = pff::rndNonZero(-5, 5);
            }
            m = -q * q;
        }
        if (gcd(r, o) == 1 && gcd(t, m) == 1) {
            // (r·u + o)(t·u² + m)
            out = pff::product(pff::binomial(r, power, o), pff::binomial(t, 2 * power, m));
            return true;
        }
    }
    return false;
}

// Makes a quadratic in x² for degree 4, or in x⁴ for degree 8; the local power is already the
// exponent of u². With flip the result has no rational zeros, which makeSkillFactor needs when it
// multiplies the quartic by linear factors.
bool MPolynomialFunctionsZPCGenerator::makeQuadraticFormFactors(int degree, bool flip, MExpression& out)
{
    const int level = m_options->m_factoringDifficulty;
    const int power = degree == 8 ? 4 : 2;
    for (int draws = 0; draws < kCoefficientDraws; ++draws) {
        int o = 1;
        int p = 0;
        int t = 1;
        int v = 0;
        if (degree != 8) {
            if (level == 0) {
                p = pff::rndNonZero(-9, 9);
                v = pff::rndNonZero(-9, 9);
            } else if (level == 1) {
                const int k = pff::prime5();
                p = pff::rndNonZero(-9, 9);
                v = pff::rndNonZero(-9, 9);
                if (percentChance(50))
                    t = k;
                else
                    o = k;
            } else {
                o = pff::rnd(2, 5);
                p = pff::rndNonZero(-9, 9);
                t = pff::rnd(2, 5);
                v = pff::rndNonZero(-9, 9);
            }
        } else {
            const int a = pff::rnd(1, 5);
            p = -a * a;
            const int b = pff::rnd(1, 5);
            v = -b * b;
            if (level == 1) {
                const int k = pff::rnd(2, 5);
                if (percentChance(50))
                    t = k * k;
                else
                    o = k * k;
            } else if (level == 2) {
                const int k = pff::rnd(2, 5);
                const int j = pff::rnd(2, 5);
                o = k * k;
                t = j * j;
            }
        }
        if (gcd(o, p) != 1 || gcd(t, v) != 1)
            continue;
        // Once o and p are coprime, o·x² + p has rational zeros only if o and -p are both squares,
        // so this step removes them. x² - 4 becomes x² + 4, while x² - 3 stays, with the zeros
        // ±√3.
        if (flip) {
            // A difference of squares becomes a sum of squares.
            if (!sameSign(o, p) && isPerfectSquare(std::abs(o)) && isPerfectSquare(std::abs(p)))
                p = -p;
            if (!sameSign(t, v) && isPerfectSquare(std::abs(t)) && isPerfectSquare(std::abs(v)))
                v = -v;
        }
        // (o·u² + p)(t·u² + v)
        out = pff::product(pff::binomial(o, power, p), pff::binomial(t, power, v));
        return true;
    }
    return false;
}

// Makes a·x³ + b from two cubes, or for degree 6 a binomial in x⁶ from 1 and 64. As 64 is both 8²
// and 4³, x⁶ - 64 can be taken as a difference of squares or of cubes.
bool MPolynomialFunctionsZPCGenerator::makeCubeSumOrDifference(int degree, MExpression& out)
{
    const int level = m_options->m_factoringDifficulty;
    const int power = degree == 6 ? 6 : 3;
    for (int draws = 0; draws < kCoefficientDraws; ++draws) {
        int a = 1;
        int b = 0;
        if (degree != 6) {
            if (level == 0) {
                const int k = pff::rndNonZero(-5, 5);
                b = k * k * k;
            } else if (level == 1) {
                if (percentChance(50)) {
                    const int js = pff::rnd(2, 3) * pff::rndNonZero(-1, 1);
                    a = js * js * js;
                }
                const int k = pff::rndNonZero(-5, 5);
                b = k * k * k;
            } else {
                const int js = pff::rnd(2, 5) * pff::rndNonZero(-1, 1);
                a = js * js * js;
                const int kz = pff::rnd(2, 5) * pff::rndNonZero(-1, 1);
                b = kz * kz * kz;
            }
        } else if (level == 0) {
            const int k = pff::rnd(1, 2);
            b = -(k * k * k * k * k * k);
        } else if (percentChance(50)) {
            b = -64;
        } else {
            a = 64;
            b = -1;
        }
        // Two negative signs, as in -8x³ - 27, would only put a -1 in front, so that draw is
        // refused; -8x³ + 27 is kept. The gcd refuses 8x³ + 8.
        if (gcd(a, b) == 1 && !(a < 0 && b < 0)) {
            out = pff::binomial(a, power, b);
            return true;
        }
    }
    return false;
}

// Makes (v·x³ + w)(x⁶ - 1), of degree 9, to be grouped first and then split as cubes and squares.
// v = 8, w = -1 gives 8x⁹ - x⁶ - 8x³ + 1.
bool MPolynomialFunctionsZPCGenerator::makeGroupedCubesFactors(MExpression& out)
{
    const int level = m_options->m_factoringDifficulty;
    for (int draws = 0; draws < kCoefficientDraws; ++draws) {
        int v = 1;
        if (level != 0) {
            const int j = pff::rnd(2, 3);
            v = j * j * j;
        }
        const int k = pff::rndNonZero(-2, 2);
        const int w = k * k * k;
        if (gcd(v, w) == 1) {
            out = pff::product(pff::binomial(v, 3, w), pff::binomial(1, 6, -1));
            return true;
        }
    }
    return false;
}

// Makes (t·x³ + r)(s·x³ + o), a quadratic in x³ whose factors are sums or differences of cubes. At
// difficulty 0 both leading coefficients are 1; otherwise a coin decides which one becomes 8 or
// 27.
bool MPolynomialFunctionsZPCGenerator::makeTwoCubicBinomials(MExpression& out)
{
    const int level = m_options->m_factoringDifficulty;
    for (int draws = 0; draws < kCoefficientDraws; ++draws) {
        int t = 1;
        int s = 1;
        int cube = 1;
        if (level != 0) {
            const int k = pff::rnd(2, 3);
            cube = k * k * k;
        }
        int r = 0;
        int o = 0;
        bool small = false;
        // The limit amounts to |i·j| ≤ 5 and keeps the product's constant term small: 2 and -2
        // give 64 and pass, 2 and 3 give 216 and are drawn again.
        for (int pair = 0; pair < kCoefficientDraws && !small; ++pair) {
            const int i = pff::rndNonZero(-5, 5);
            const int j = pff::rndNonZero(-5, 5);
            r = i * i * i;
            o = j * j * j;
            small = std::abs(r * o) <= 125;
        }
        if (!small)
            return false;
        if (level != 0) {
            if (percentChance(50))
                s = cube;
            else
                t = cube;
        }
        // With equal leading coefficients and opposite constants the x³ terms cancel: (x³ + 8)(x³
        // - 8) is x⁶ - 64, no longer a trinomial.
        if (gcd(t, r) == 1 && gcd(s, o) == 1 && !(t == s && r == -o)) {
            out = pff::product(pff::binomial(t, 3, r), pff::binomial(s, 3, o));
            return true;
        }
    }
    return false;
}

// Makes a product of count linear factors with rational zeros. A single factor is drawn directly.
// For more, the first loop picks a leading and a constant coefficient whose number of rational
// candidates suits count, and the second splits them into factors. A count of 0 gives 1, so a
// caller can multiply by the result without a special case.
bool MPolynomialFunctionsZPCGenerator::makeRationalRootFactors(int count, MExpression& out)
{
    const int level = m_options->m_factoringDifficulty;
    if (count <= 0) {
        out = MExpression(1);
        return true;
    }
    if (count == 1) {
        int d = 0;
        int e = 1;
        if (level == 0) {
            d = pff::prime5();
        } else if (level == 1 && percentChance(70)) {
            const int k = pff::prime5();
            if (percentChance(30)) {
                d = 1;
                e = k;
            } else {
                d = k;
            }
        } else {
            int draws = 0;
            do {
                d = pff::prime5();
                e = pff::prime5();
            } while (d == e && ++draws < kCoefficientDraws);
            if (d == e)
                return false;
        }
        // z = -3 with e = 2 gives 2x + 3, whose zero is -3/2.
        const int z = percentChance(50) ? -d : d;
        // e·x - z
        out = pff::poly({e, -z});
        return true;
    }

    int q = 1;
    int c = 1;
    int lo = 0;
    int hi = 0;
    bool counted = false;
    for (int draws = 0; draws < kCoefficientDraws && !counted; ++draws) {
        int n = 15;
        double f = 1.5;
        if (level == 0) {
            q = 1;
        } else if (level == 1) {
            q = pff::rnd(2, 6);
            n = 16;
            f = 2;
        } else {
            q = pff::rnd(2, 12);
            n = 16;
            f = 3;
        }
        c = pff::rnd(1, n);
        const int candidates = rationalCandidateCount(q, c);
        // The window grows with count but starts at 4 or more. Difficulty 1 with count 3 has f =
        // 2, so lo = max(4, 3) = 4 and hi = 6. The second max keeps the window from being empty:
        // difficulty 0 with count 2 gives f·count = 3, and hi is raised to 4.
        lo = std::max(4, roundToInt((f - 1) * count));
        hi = std::max(lo, roundToInt(f * count));
        counted = lo <= candidates && candidates <= hi;
    }
    if (!counted)
        return false;

    for (int draws = 0; draws < kCoefficientDraws; ++draws) {
        // The factors and the product's leading and constant coefficients
        // as plain numbers: most draws are refused on their candidate count.
        std::vector<std::pair<int, int>> factors; // r·x - z
        int leading = 1;
        int constant = 1;
        // What the earlier factors have not used yet; each r is drawn as a divisor of the rest.
        // Nothing makes the last factor use up what remains: q = 6 with r = 2 and then r = 1 ends
        // with leading = 2. That is why the candidates are counted again after the split.
        int restQ = q;
        int restC = c;
        for (int i = 0; i < count; ++i) {
            int r = 1;
            int z = 1;
            const bool easy = level == 0 || (level == 1 && percentChance(50));
            if (easy) {
                z = randomDivisor(restC, true);
            } else {
                int pairDraws = 0;
                do {
                    r = randomDivisor(restQ, false);
                    z = randomDivisor(restC, true);
                } while (gcd(z, r) != 1 && ++pairDraws < kCoefficientDraws);
            }
            if (percentChance(50))
                z = -z;
            factors.emplace_back(r, z);
            leading *= r;
            constant *= -z;
            restQ /= std::abs(r);
            restC /= z;
        }
        const int candidates = rationalCandidateCount(std::abs(leading), std::abs(constant));
        if (candidates < lo || candidates > hi)
            continue;
        MExpression p(1);
        for (const auto& [r, z] : factors)
            p = p * pff::poly({r, -z});
        p.simplify(MExpression::CommandNormalForm);
        out = std::move(p);
        return true;
    }
    return false;
}

// The skill numbers are the ones buildPolynomial picks, so both lists must change together. Skills
// 1, 2, 7 and 8 ignore degree because the number alone fixes it, at 2, 2, 9 and 6. On failure out
// is left untouched.
bool MPolynomialFunctionsZPCGenerator::makeSkillFactor(int skill, int degree, MExpression& out)
{
    switch (skill) {
    case 1:
        return makeTwoLinearFactors(out);
    case 2:
        return makeIrreducibleQuadratic(-1, out);
    case 3:
        return makeGroupingFactors(degree, out);
    case 4:
        return makeQuadraticFormFactors(degree, false, out);
    case 5:
        return makeCubeSumOrDifference(degree, out);
    case 6:
        return makeRationalRootFactors(degree, out);
    case 7:
        return makeGroupedCubesFactors(out);
    case 8:
        return makeTwoCubicBinomials(out);
    // Degree 6 gives two linear factors times a quartic. The quartic is made with flip, so the
    // rational zeros come from the linear part alone and dividing them out leaves the quadratic
    // form.
    case 9: {
        MExpression rational;
        MExpression quartic;
        if (!makeRationalRootFactors(degree - 4, rational) || !makeQuadraticFormFactors(4, true, quartic))
            return false;
        out = rational * quartic;
        return true;
    }
    case 10: {
        MExpression rational;
        MExpression quadratic;
        if (!makeRationalRootFactors(degree - 2, rational) || !makeIrreducibleQuadratic(-1, quadratic))
            return false;
        out = rational * quadratic;
        return true;
    }
    default:
        return false;
    }
}

// Chooses m_skillDegree, the degree of the skill's factor, and m_zeroRootCount, the number of
// extra factors x. Their sum lies within the bounds: bounds 5 to 6 with one factor x search the
// skill degrees 4 and 5.
bool MPolynomialFunctionsZPCGenerator::chooseDegree()
{
    const Values& o = *m_options;
    const int low = o.minDegree();
    const int high = o.maxDegree();
    int c = 0;
    for (int n = low; n <= high; ++n)
        c += o.isPossibleDegree(n) ? 1 : 0;
    m_zeroRootCount = 0;
    // A factor x makes the constant term 0, while the rational root theorem works from the
    // divisors of that term. So none is drawn by chance when the possible rational zeros are asked
    // for.
    if (!o.m_statePossibleRational && percentChance(15))
        m_zeroRootCount = percentChance(80) ? 1 : 2;
    const auto anyPossible = [&o](int from, int to) {
        for (int n = from; n <= to; ++n) {
            if (o.isPossibleDegree(n))
                return true;
        }
        return false;
    };
    // The shift may land on degrees that no skill covers. If the unshifted range has a possible
    // degree, the factors x are dropped; if not, they bridge the gap: bounds 7 to 7 with only 6
    // possible give k = 6 and one factor x.
    if (!anyPossible(std::max(2, low - m_zeroRootCount), high - m_zeroRootCount)) {
        if (c > 0) {
            m_zeroRootCount = 0;
        } else {
            int k = low - 1;
            while (k > 2 && !o.isPossibleDegree(k))
                --k;
            m_zeroRootCount = std::max(0, low - k);
        }
    }
    std::vector<int> degrees;
    for (int n = std::max(2, low - m_zeroRootCount); n <= high - m_zeroRootCount; ++n) {
        if (o.isPossibleDegree(n))
            degrees.push_back(n);
    }
    // Bounds that leave no degree (only a damaged record can hold them):
    // the question fails rather than build a polynomial of another degree.
    if (degrees.empty())
        return false;
    shuffleInts(degrees.data(), int(degrees.size()));
    m_skillDegree = degrees.front();
    return true;
}

// Makes the factor behind the zero, factor or intercept shown with the question, or 1 when none is
// shown. kinds[0] asks for a rational one, kinds[2] leaves it to chance at 60 percent, and any
// other text gives an irreducible quadratic.
bool MPolynomialFunctionsZPCGenerator::makeGivenFactor(MExpression& out)
{
    const Values& o = *m_options;
    m_givenNeedsSolving = false;
    if (!o.m_provideOne) {
        out = MExpression(1);
        return true;
    }
    const char* const* kinds = givenNumberTexts().data();
    bool rational = o.m_givenNumberText == kinds[0];
    if (o.m_givenNumberText == kinds[2])
        rational = percentChance(60);
    MExpression f;
    if (rational) {
        if (!makeRationalRootFactors(1, f))
            return false;
        m_givenValue = f;
        m_givenValue.simplify(MExpression::CommandSimplify);
    } else if (!makeIrreducibleQuadratic(0, f)) {
        return false;
    }
    // The zero is solved for once the polynomial is kept (solving draws
    // nothing): most tries are refused for their size.
    m_givenNeedsSolving = !(o.m_givenKind == GivenFactor && rational);
    out = std::move(f);
    return true;
}

// Puts the first zero of the given factor, or the linear factor belonging to it, into
// m_givenValue. An irreducible quadratic asked for as a factor is shown through one zero: x² - 4x
// + 1 gives x minus whichever of 2 ± √3 comes first.
bool MPolynomialFunctionsZPCGenerator::solveGivenFactor(const MExpression& f)
{
    if (!m_givenNeedsSolving)
        return true;
    MSolutionSet zeros;
    solveZerosInto(f, zeros);
    MExpression first;
    if (!zeros.solutionAt(0, first))
        return false;
    m_givenValue = first;
    if (m_options->m_givenKind == GivenFactor) {
        // x - 2/3 is written 3x - 2.
        m_givenValue = m_variable - first;
        m_givenValue.simplify(MExpression::CommandSimplify);
        m_givenValue.keepNumerator();
    }
    return true;
}

// Fixes the degree once, then draws skill and coefficients until a polynomial meets the size
// limits. If the tries run out, the last one built is used. False means that no degree was
// possible, no try was built or the given factor could not be solved.
bool MPolynomialFunctionsZPCGenerator::buildPolynomial()
{
    const Values& o = *m_options;
    if (!chooseDegree())
        return false;
    MExpression zeros(1);
    for (int i = 0; i < m_zeroRootCount; ++i)
        zeros = zeros * m_variable;
    const int d = m_skillDegree;
    // Highest degrees for guessing rational roots: g for linear factors alone or with a quadratic,
    // g2 for linear factors with a quartic. As neither exceeds 6, degree 8 is left with the
    // quadratic form and degree 9 with grouped cubes.
    const int g = o.m_factoringDifficulty == 2 ? 4 : 3;
    const int g2 = o.m_factoringDifficulty == 2 ? 6 : 5;
    const int R = o.m_useRationalRootGuessing && d <= g ? 1 : 0;
    const int QR = o.m_useQuadraticForm && o.m_useRationalRootGuessing && d <= g2 ? 1 : 0;
    const int FR = o.m_useQuadraticFormula && o.m_useRationalRootGuessing && d <= g ? 1 : 0;
    const int QC = o.m_useQuadraticForm && o.m_useCubes ? 1 : 0;
    const int GC = o.m_useGrouping && o.m_useCubes ? 1 : 0;
    bool built = false;
    MExpression given;
    bool keptNeedsSolving = false;
    for (int tries = 1; tries <= kPolynomialTries; ++tries) {
        int skill = kPickWeightedInvalid;
        switch (d) {
        case 2:
            skill = pickWeighted3(o.m_useBasicFactoring, o.m_useQuadraticFormula, R, 1, 2, 6);
            break;
        case 3:
            skill = pickWeighted4(o.m_useGrouping, o.m_useCubes, R, FR, 3, 5, 6, 10);
            break;
        case 4:
            skill = pickWeighted3(R, o.m_useQuadraticForm, FR, 6, 4, 10);
            break;
        case 6:
            skill = pickWeighted6(R, QR, FR, o.m_useGrouping, o.m_useCubes, QC, 6, 9, 10, 3, 5, 8);
            break;
        case 8:
            skill = pickWeighted4(R, QR, FR, o.m_useQuadraticForm, 6, 9, 10, 4);
            break;
        case 9:
            skill = pickWeighted4(R, QR, FR, GC, 6, 9, 10, 7);
            break;
        default:
            skill = pickWeighted3(R, QR, FR, 6, 9, 10);
            break;
        }
        MExpression factor;
        // A failed try leaves the forms of an earlier one in place. makeGivenFactor runs last and
        // writes given only on success, so given belongs to the polynomial that is kept.
        if (!makeSkillFactor(skill, d, factor) || !makeGivenFactor(given))
            continue;
        m_skill = skill;
        keptNeedsSolving = m_givenNeedsSolving;
        m_factoredForm = zeros * factor * given;
        // The candidates are counted on the expansion before its terms are
        // sorted.
        MExpression simplified = m_factoredForm;
        simplified.simplify(MExpression::CommandSimplify);
        m_expandedForm = simplified;
        m_expandedForm.sortTermsByDegree();
        built = true;
        const int candidates = rationalCandidateCountOfSimplified(std::move(simplified));
        double largest = 0.0;
        m_expandedForm.largestNumber(largest);
        if (largest <= kLargestCoefficient && (!o.m_statePossibleRational || candidates <= kMostRationalCandidates))
            break;
    }
    // A later try whose given factor failed has already reset this flag, so the value saved with
    // the kept polynomial is put back before solveGivenFactor reads it.
    m_givenNeedsSolving = keptNeedsSolving;
    return built && solveGivenFactor(given);
}
