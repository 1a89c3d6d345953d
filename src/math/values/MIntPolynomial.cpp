// Integer polynomials: exact division, evaluation, root bounds and factoring
// over the integers; the counting helpers of the rational-root test and of
// Descartes' rule of signs.

#include "math/values/MIntPolynomial.h"

#include "core/CPtrList.h"
#include "core/NumericUtilities.h"
#include "math/expression/MExpression.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <set>
#include <vector>

namespace {

using Wide = __int128;

// The root-bound searches try k in 0..999 (or -999..0).
constexpr int kRootBoundSearchLimit = 999;
constexpr int kNoHighestBound = -1;
constexpr int kNoLowestBound = 1;
// Triples (m, C, w) the quadratic-factor search looks at before it gives up;
// the divisor lists of large values would otherwise make it run for hours.
constexpr int64_t kMaxQuadraticCandidates = 4'000'000;
// Root-bound values are kept within ±2^100: beyond that no feasible number
// of 32-bit additions can change their sign, so clamping keeps the answer.
constexpr Wide kSaturation = Wide(1) << 100;
// Candidates of the rational-root test are compared to three decimals.
constexpr int64_t kCandidateScale = 1000;
constexpr double kCandidateRounding = 0.500001;

bool withinGuard(Wide v)
{
    return v >= -MIntPolynomial::kValueGuard && v <= MIntPolynomial::kValueGuard;
}

Wide saturate(Wide v)
{
    return std::clamp(v, -kSaturation, kSaturation);
}

// The positive divisors of |n| in increasing order; 1, 0 for 0. Divisors
// beyond the value guard (only of -2^31) are left out: no factor can use them.
std::vector<int32_t> candidateDivisors(int64_t n)
{
    const int64_t magnitude = n < 0 ? -n : n;
    if (magnitude == 0)
        return {1, 0};
    std::vector<int32_t> low;
    std::vector<int32_t> high;
    low.reserve(size_t(divisorCountBound(magnitude)));
    for (int64_t d = 1; d * d <= magnitude; ++d) {
        if (magnitude % d != 0)
            continue;
        low.push_back(int32_t(d));
        const int64_t partner = magnitude / d;
        if (partner != d && partner <= MIntPolynomial::kValueGuard)
            high.push_back(int32_t(partner));
    }
    low.insert(low.end(), high.rbegin(), high.rend());
    return low;
}

// The divisors of |n|, positive in increasing order, then their negatives in
// the same order.
std::vector<int32_t> signedDivisors(int64_t n)
{
    std::vector<int32_t> divisors = candidateDivisors(n);
    const size_t positives = divisors.size();
    for (size_t i = 0; i < positives; ++i)
        divisors.push_back(-divisors[i]);
    return divisors;
}

struct DivisorRecord
{
    int64_t from;
    int count;
};

// Record holders of the divisor count: highly composite numbers, and the
// odd numbers with more divisors than any smaller odd number.
constexpr std::array kEvenRecords = std::to_array<DivisorRecord>({
    {1, 1}, {2, 2}, {4, 3}, {6, 4}, {12, 6}, {24, 8}, {36, 9}, {48, 10}, {60, 12}, {120, 16}, {180, 18},
    {240, 20}, {360, 24}, {720, 30}, {840, 32}, {1260, 36}, {1680, 40}, {2520, 48}, {5040, 60}, {7560, 64},
    {10080, 72}, {15120, 80}, {20160, 84}, {25200, 90}, {27720, 96}, {45360, 100}, {50400, 108},
    {55440, 120}, {83160, 128}, {110880, 144}, {166320, 160}, {221760, 168}, {277200, 180}, {332640, 192},
    {498960, 200}, {554400, 216}, {665280, 224}, {720720, 240}, {1081080, 256}, {1441440, 288},
    {2162160, 320}, {2882880, 336}, {3603600, 360}, {4324320, 384}, {6486480, 400}, {7207200, 432},
    {8648640, 448}, {10810800, 480}, {14414400, 504}, {17297280, 512}, {21621600, 576}, {32432400, 600},
    {36756720, 640}, {43243200, 672}, {61261200, 720}, {73513440, 768}, {110270160, 800},
    {122522400, 864}, {147026880, 896}, {183783600, 960}, {245044800, 1008}, {294053760, 1024},
    {367567200, 1152}, {551350800, 1200}, {698377680, 1280}, {735134400, 1344}, {1102701600, 1440},
    {1396755360, 1536}, {2095133040, 1600}, {2205403200, 1680}, {2327925600, 1728}, {2793510720, 1792},
    {3491888400, 1920}, {4655851200, 2016},
});
constexpr std::array kOddRecords = std::to_array<DivisorRecord>({
    {1, 1}, {3, 2}, {9, 3}, {15, 4}, {45, 6}, {105, 8}, {225, 9}, {315, 12}, {945, 16}, {1575, 18},
    {2835, 20}, {3465, 24}, {10395, 32}, {17325, 36}, {31185, 40}, {45045, 48}, {121275, 54},
    {135135, 64}, {225225, 72}, {405405, 80}, {675675, 96}, {1576575, 108}, {2027025, 120},
    {2297295, 128}, {3828825, 144}, {6891885, 160}, {11486475, 192}, {26801775, 216}, {34459425, 240},
    {43648605, 256}, {72747675, 288}, {130945815, 320}, {218243025, 384}, {509233725, 432},
    {654729075, 480}, {1003917915, 512}, {1527701175, 576}, {3011753745, 640}, {4583103525, 720},
});

template <size_t N>
int recordCountBelow(const std::array<DivisorRecord, N>& records, int64_t magnitude)
{
    int count = 1;
    for (const DivisorRecord& record : records) {
        if (record.from > magnitude)
            break;
        count = record.count;
    }
    return count;
}

// The polynomial with x replaced by x^step.
MIntPolynomial substitutePower(const MIntPolynomial& polynomial, int32_t step)
{
    MIntPolynomial result(uint32_t(polynomial.degree() * step + 1));
    for (int32_t i = 0; i <= polynomial.degree(); ++i)
        result.setCoefficient(uint32_t(i * step), polynomial[uint32_t(i)]);
    return result;
}

// The numeric value of the coefficient of x^power; false when it has none.
bool coefficientValue(const MExpression& expression, int power, double& value)
{
    MExpression coefficient;
    expression.coefficientOf(coefficient, power);
    return coefficient.evaluate(&value);
}

// Simplifying gathers fraction coefficients into one quotient, N(x)/d.
// Dividing by a constant changes neither the roots nor the pattern of signs,
// so the counts are taken from N.
void keepNumeratorOverConstant(MExpression& expression)
{
    if (expression.kind() == ExpressionQuotient && expression.child(1)->isConstant())
        expression.replaceByChild(0);
}

int countSignChanges(MExpression expression, bool negateOddPowers)
{
    expression.simplify(MExpression::CommandDivideOut);
    expression.splitCoefficientFractions(false);
    keepNumeratorOverConstant(expression);
    const int degree = std::min(expression.degree(), int(MIntPolynomial::kMaxDegree));
    int changes = 0;
    int previousSign = 0;
    for (int power = 0; power <= degree; ++power) {
        double value = 0.0;
        if (!coefficientValue(expression, power, value) || nearlyEqual(value, 0.0))
            continue;
        if (negateOddPowers && power % 2 != 0)
            value = -value;
        const int sign = value > 0 ? 1 : -1;
        if (previousSign != 0 && sign != previousSign)
            ++changes;
        previousSign = sign;
    }
    return changes;
}

} // namespace

// --- MSolveRange -----------------------------------------------------------------------------

MSolveRange::MSolveRange(double low, int32_t lowInclusive, double high, int32_t highInclusive)
    : low(low), lowInclusive(lowInclusive), high(high), highInclusive(highInclusive)
{
}

MSolveRange::MSolveRange(double low, double high, int32_t lowInclusive, int32_t highInclusive)
    : low(low), lowInclusive(lowInclusive), high(high), highInclusive(highInclusive)
{
}

bool MSolveRange::isEmpty() const
{
    return nearlyEqual(low, high, kStandardToleranceFactor);
}

// --- Construction -----------------------------------------------------------------------------

MIntPolynomial::MIntPolynomial() = default;

MIntPolynomial::MIntPolynomial(uint32_t count)
{
    if (count == 0 || count > uint32_t(kMaxDegree) + 1)
        return;
    m_coefficients.assign(count, 0);
    m_degree = int32_t(count) - 1;
}

MIntPolynomial::MIntPolynomial(int32_t a, int32_t b)
{
    initFromHighestFirst({a, b});
}

MIntPolynomial::MIntPolynomial(int32_t a, int32_t b, int32_t c)
{
    initFromHighestFirst({a, b, c});
}

MIntPolynomial::MIntPolynomial(int32_t a, int32_t b, int32_t c, int32_t d)
{
    initFromHighestFirst({a, b, c, d});
}

MIntPolynomial::MIntPolynomial(const MExpression& expression, int minimumTerms)
{
    const bool isTerm = expression.kind() == ExpressionTerm && minimumTerms <= 1;
    const bool isSum = expression.kind() == ExpressionSum && expression.childCount() >= minimumTerms;
    if (!isTerm && !isSum)
        return;

    struct Entry
    {
        int power;
        int value;
    };
    // Most sums are refused by a summand, which is cheaper to find than the
    // variables of the whole tree: the summands are read first.
    const int count = isTerm ? 1 : expression.childCount();
    std::vector<Entry> entries;
    entries.reserve(size_t(count));
    int degree = 0;
    for (int i = 0; i < count; ++i) {
        const MExpression* summand = isTerm ? &expression : expression.child(i);
        if (summand->kind() != ExpressionTerm)
            return;
        MNumber coefficient = summand->term().coefficient();
        int value = 0;
        if (!coefficient.toInteger(value))
            return;
        const int power = summand->term().degree(0);
        // A negative power is no polynomial; a huge one would allocate
        // without bound.
        if (power < 0 || power > kMaxDegree)
            return;
        entries.push_back({power, value});
        degree = std::max(degree, power);
    }
    if (expression.variableCount(0, 0) > 1)
        return;

    // Like terms combine; a sum beyond the value guard is refused rather
    // than wrapped.
    std::vector<int64_t> sums(size_t(degree) + 1, 0);
    for (const Entry& entry : entries) {
        sums[size_t(entry.power)] += entry.value;
        if (!withinGuard(sums[size_t(entry.power)]))
            return;
    }
    m_coefficients.assign(sums.begin(), sums.end());
    m_degree = degree;
}

void MIntPolynomial::initFromHighestFirst(std::initializer_list<int32_t> highestFirst)
{
    m_coefficients.assign(std::rbegin(highestFirst), std::rend(highestFirst));
    m_degree = 0;
    for (int32_t i = int32_t(m_coefficients.size()) - 1; i > 0; --i) {
        if (m_coefficients[size_t(i)] != 0) {
            m_degree = i;
            break;
        }
    }
}

MIntPolynomial& MIntPolynomial::operator=(int32_t value)
{
    if (m_coefficients.empty())
        m_coefficients.assign(1, 0);
    else
        std::fill(m_coefficients.begin(), m_coefficients.end(), 0);
    m_coefficients[0] = value;
    m_degree = 0;
    return *this;
}

// --- Access and queries -------------------------------------------------------------------------

int32_t MIntPolynomial::operator[](uint32_t i) const
{
    return int64_t(i) <= m_degree ? m_coefficients[i] : 0;
}

bool MIntPolynomial::setCoefficient(uint32_t i, int32_t v)
{
    if (i < capacity()) {
        m_coefficients[i] = v;
        if (v != 0 && int64_t(i) > m_degree) {
            m_degree = int32_t(i);
        } else if (v == 0 && int64_t(i) == m_degree) {
            while (m_degree > 0 && m_coefficients[size_t(m_degree)] == 0)
                --m_degree;
        }
        return true;
    }
    if (v == 0)
        return true;
    if (i > uint32_t(kMaxDegree))
        return false;
    m_coefficients.resize(size_t(i) + 1, 0);
    m_coefficients[i] = v;
    m_degree = int32_t(i);
    return true;
}

int32_t MIntPolynomial::leadingCoefficient() const
{
    return isValid() ? m_coefficients[size_t(m_degree)] : 0;
}

int MIntPolynomial::termCount() const
{
    int count = 0;
    for (int32_t i = 0; i <= m_degree; ++i)
        count += m_coefficients[size_t(i)] != 0;
    return count;
}

bool MIntPolynomial::hasNoZeroCoefficient() const
{
    for (int32_t i = 0; i <= m_degree; ++i) {
        if (m_coefficients[size_t(i)] == 0)
            return false;
    }
    return isValid();
}

int64_t MIntPolynomial::largestAbsCoefficient() const
{
    int64_t largest = 0;
    for (int32_t i = 0; i <= m_degree; ++i)
        largest = std::max(largest, std::abs(int64_t(m_coefficients[size_t(i)])));
    return largest;
}

bool MIntPolynomial::anyCoefficientReaches(int bound) const
{
    return largestAbsCoefficient() >= bound;
}

void MIntPolynomial::shiftDown(int32_t places)
{
    if (places <= 0)
        return;
    std::copy(m_coefficients.begin() + places, m_coefficients.begin() + m_degree + 1, m_coefficients.begin());
    std::fill(m_coefficients.begin() + (m_degree + 1 - places), m_coefficients.begin() + m_degree + 1, 0);
    m_degree -= places;
}

// --- Arithmetic -------------------------------------------------------------------------------

bool MIntPolynomial::negate()
{
    for (int32_t i = 0; i <= m_degree; ++i) {
        if (m_coefficients[size_t(i)] == std::numeric_limits<int32_t>::min())
            return false;
    }
    for (int32_t i = 0; i <= m_degree; ++i)
        m_coefficients[size_t(i)] = -m_coefficients[size_t(i)];
    return true;
}

MIntPolynomial MIntPolynomial::operator*(const MIntPolynomial& other) const
{
    if (!isValid() || !other.isValid())
        return {};
    const auto isZero = [](const MIntPolynomial& p) { return p.m_degree == 0 && p.m_coefficients[0] == 0; };
    if (isZero(*this) || isZero(other))
        return MIntPolynomial(1u);

    const int32_t degree = m_degree + other.m_degree;
    if (degree > kMaxDegree)
        return {};
    // At most kMaxDegree + 1 products of two 32-bit values per entry: no
    // 128-bit sum can overflow, and the guard decides the result.
    std::vector<Wide> sums(size_t(degree) + 1, 0);
    for (int32_t i = 0; i <= m_degree; ++i) {
        for (int32_t j = 0; j <= other.m_degree; ++j)
            sums[size_t(i + j)] += Wide(m_coefficients[size_t(i)]) * other.m_coefficients[size_t(j)];
    }
    MIntPolynomial product(uint32_t(degree) + 1);
    for (int32_t k = 0; k <= degree; ++k) {
        if (!withinGuard(sums[size_t(k)]))
            return {};
        product.m_coefficients[size_t(k)] = int32_t(sums[size_t(k)]);
    }
    return product;
}

bool MIntPolynomial::evaluateAt(int32_t x, int32_t& out) const
{
    if (!isValid())
        return false;
    Wide v = m_coefficients[size_t(m_degree)];
    if (!withinGuard(v))
        return false;
    for (int32_t i = m_degree - 1; i >= 0; --i) {
        v = Wide(x) * v + m_coefficients[size_t(i)];
        if (!withinGuard(v))
            return false;
    }
    out = int32_t(v);
    return true;
}

bool MIntPolynomial::hasRationalRoot(int32_t a, int32_t b) const
{
    if (!isValid() || a == 0)
        return false;
    const int64_t leading = m_coefficients[size_t(m_degree)];
    if (leading % a != 0)
        return false;
    Wide q = leading / a;
    if (!withinGuard(q))
        return false;
    for (int32_t i = m_degree - 1; i >= 0; --i) {
        const Wide t = Wide(b) * q + m_coefficients[size_t(i)];
        if (t % a != 0)
            return false;
        q = t / a;
        if (!withinGuard(q))
            return false;
    }
    return q == 0;
}

MIntPolynomial* MIntPolynomial::extractLinearFactor(int32_t a, int32_t b)
{
    // The factor a x - b must itself be representable.
    if (a == 0 || m_degree < 1 || !withinGuard(a) || !withinGuard(b))
        return nullptr;

    if (a == 1) {
        // Synthetic division by x - b: the remainder P(b) must vanish with
        // every partial value inside the guard.
        Wide v = m_coefficients[size_t(m_degree)];
        if (!withinGuard(v))
            return nullptr;
        for (int32_t i = m_degree - 1; i >= 0; --i) {
            v = Wide(b) * v + m_coefficients[size_t(i)];
            if (!withinGuard(v))
                return nullptr;
        }
        if (v != 0)
            return nullptr;
        for (int32_t i = m_degree; i >= 1; --i) {
            m_coefficients[size_t(i - 1)] =
                int32_t(Wide(b) * m_coefficients[size_t(i)] + m_coefficients[size_t(i - 1)]);
        }
    } else {
        if (!hasRationalRoot(a, b))
            return nullptr;
        Wide t = m_coefficients[size_t(m_degree)];
        for (int32_t i = m_degree; i >= 1; --i) {
            const Wide q = t / a;
            t = m_coefficients[size_t(i - 1)] + Wide(b) * q;
            m_coefficients[size_t(i)] = int32_t(q);
        }
    }
    shiftDown(1);
    return new MIntPolynomial(a, -b);
}

MIntPolynomial* MIntPolynomial::extractQuadraticFactor(int32_t a, int32_t b, int32_t c)
{
    if (a == 0)
        return withinGuard(c) ? extractLinearFactor(b, -c) : nullptr;
    if (m_degree < 2)
        return nullptr;

    // Long division by a x^2 + b x + c: (r1, r0) are the two leading
    // coefficients of what is left to divide, h the next quotient entry.
    // A dry run first, so that a failure leaves the polynomial unchanged.
    const auto divide = [this, a, b, c](bool writeQuotient) {
        Wide r1 = m_coefficients[size_t(m_degree)];
        Wide r0 = m_coefficients[size_t(m_degree - 1)];
        for (int32_t k = m_degree - 1; k >= 1; --k) {
            if (r1 % a != 0)
                return false;
            const Wide h = r1 / a;
            if (!withinGuard(h))
                return false;
            r1 = r0 - Wide(b) * h;
            r0 = m_coefficients[size_t(k - 1)] - Wide(c) * h;
            if (writeQuotient)
                m_coefficients[size_t(k + 1)] = int32_t(h);
        }
        return r1 == 0 && r0 == 0;
    };
    if (!divide(false))
        return nullptr;
    divide(true);
    shiftDown(2);
    return new MIntPolynomial(a, b, c);
}

// --- Factoring --------------------------------------------------------------------------------

void MIntPolynomial::deleteFactors(CPtrList& factors)
{
    while (!factors.isEmpty())
        delete static_cast<MIntPolynomial*>(factors.removeHead());
}

bool MIntPolynomial::content(CPtrList& factors)
{
    if (!isValid() || m_degree == 0)
        return false;
    const int32_t constant = m_coefficients[0];
    if (constant == 1 || constant == -1 || termCount() <= 1)
        return false;

    // The gcd starts from the highest non-zero entry: the top entry may be
    // a zero left by cancelling like terms.
    int64_t g = 0;
    for (int32_t i = m_degree; i >= 0 && g != 1; --i) {
        const int32_t c = m_coefficients[size_t(i)];
        if (c != 0)
            g = std::gcd(g, std::abs(int64_t(c)));
    }
    if ((g == 1 && constant != 0) || g > kValueGuard)
        return false;

    int32_t lowest = 0;
    while (m_coefficients[size_t(lowest)] == 0)
        ++lowest;

    auto* monomial = new MIntPolynomial(uint32_t(lowest) + 1);
    monomial->setCoefficient(uint32_t(lowest), int32_t(g));
    factors.addTail(monomial);

    for (int32_t i = 0; i <= m_degree; ++i)
        m_coefficients[size_t(i)] = int32_t(m_coefficients[size_t(i)] / g);
    shiftDown(lowest);
    return true;
}

bool MIntPolynomial::factor(CPtrList& factors, int bound, int allowLinearTerm)
{
    if (!isValid())
        return true;
    // A zero top entry says nothing about the polynomial but would stand in
    // for its leading coefficient below.
    while (m_degree > 0 && m_coefficients[size_t(m_degree)] == 0)
        --m_degree;

    content(factors);
    if (m_degree <= 1)
        return true;
    if (bound > 0 && anyCoefficientReaches(bound))
        return true;
    if (!factorBiquadratic(factors, bound, allowLinearTerm)) {
        extractLinearFactors(factors);
        extractQuadraticFactors(factors, allowLinearTerm);
    }
    return true;
}

bool MIntPolynomial::factorBiquadratic(CPtrList& factors, int bound, int allowLinearTerm)
{
    const int32_t n = m_degree;
    if (n < 4 || n % 2 != 0)
        return false;
    const int32_t half = n / 2;
    for (int32_t i = 1; i < n; ++i) {
        if (i != half && m_coefficients[size_t(i)] != 0)
            return false;
    }

    // Q(y) = c_n y^2 + c_(n/2) y + c_0 with y = x^(n/2). Each factor of Q
    // and what remains of it become polynomials in x, factored in turn (the
    // degree halves each time, so the recursion is shallow).
    MIntPolynomial quadratic(m_coefficients[size_t(n)], m_coefficients[size_t(half)], m_coefficients[0]);
    CPtrList quadraticFactors;
    quadratic.factor(quadraticFactors, bound, allowLinearTerm);
    if (quadraticFactors.isEmpty())
        return false;

    const auto takeFactor = [&](const MIntPolynomial& inY) {
        MIntPolynomial inX = substitutePower(inY, half);
        inX.factor(factors, bound, allowLinearTerm);
        // Only the constant 1 may be dropped: any other constant is part of
        // the product.
        if (inX.m_degree != 0 || inX.m_coefficients[0] != 1)
            factors.addTail(new MIntPolynomial(inX));
    };
    for (POSITION position = quadraticFactors.getHeadPosition(); position;)
        takeFactor(*static_cast<const MIntPolynomial*>(quadraticFactors.getNext(position)));
    takeFactor(quadratic);
    deleteFactors(quadraticFactors);

    *this = 1;
    return true;
}

bool MIntPolynomial::extractLinearFactors(CPtrList& factors)
{
    if (!isValid() || m_degree < 2)
        return false;
    const int64_t c0 = m_coefficients[0];
    const int64_t c1 = m_coefficients[1];
    const int64_t c2 = m_coefficients[2];
    if (m_degree == 2 && Wide(c1) * c1 - Wide(4) * c2 * c0 < 0)
        return false;

    const std::vector<int32_t> leadingDivisors = candidateDivisors(m_coefficients[size_t(m_degree)]);
    const std::vector<int32_t> constantDivisors = candidateDivisors(c0);
    // Each success lowers the degree, so the repetition ends by itself.
    bool found = false;
    const auto tryRoots = [&](int sign) {
        for (int32_t a : leadingDivisors) {
            for (auto b = constantDivisors.rbegin(); b != constantDivisors.rend(); ++b) {
                while (MIntPolynomial* linear = extractLinearFactor(a, sign * *b)) {
                    factors.addTail(linear);
                    found = true;
                    if (m_degree < 2)
                        return true;
                }
            }
        }
        return false;
    };

    const bool allPositiveQuadratic = m_degree == 2 && c0 > 0 && c1 > 0 && c2 > 0;
    if (!allPositiveQuadratic && tryRoots(1))
        return true;
    tryRoots(-1);
    return found;
}

bool MIntPolynomial::extractQuadraticFactors(CPtrList& factors, int allowLinearTerm)
{
    if (!isValid() || m_degree <= 2)
        return false;
    int32_t atMinusOne = 0;
    int32_t atOne = 0;
    if (!evaluateAt(-1, atMinusOne) || !evaluateAt(1, atOne))
        return false;

    // A factor Q = A x^2 + B x + C has Q(-1) = m, Q(0) = C, Q(1) = w, each
    // dividing the polynomial's value there; m is taken positive.
    const std::vector<int32_t> mValues = candidateDivisors(atMinusOne);
    const std::vector<int32_t> cValues = signedDivisors(m_coefficients[0]);
    const std::vector<int32_t> wValues = signedDivisors(atOne);
    // A factor Q of P leaves an integer quotient, so Q(2) divides P(2): most
    // candidates are ruled out by that alone, without a trial division.
    int32_t atTwo = 0;
    bool knownAtTwo = evaluateAt(2, atTwo);
    const auto mayDivide = [&](int64_t a, int64_t b, int64_t c) {
        if (!knownAtTwo)
            return true;
        const int64_t q = 4 * a + 2 * b + c;
        return q == 0 ? atTwo == 0 : int64_t(atTwo) % q == 0;
    };
    // 2A = m + w - 2C must be even: each m meets only the w of its parity.
    // The candidates are still counted as every triple in turn, so the
    // search gives up where it always did.
    std::vector<size_t> wPlacesByParity[2];
    for (size_t place = 0; place < wValues.size(); ++place)
        wPlacesByParity[wValues[place] & 1].push_back(place);
    // The leading coefficient and P(2) change with each factor taken out.
    int64_t lead = m_coefficients[size_t(m_degree)];
    for (size_t mPlace = 0; mPlace < mValues.size(); ++mPlace) {
        const int32_t m = mValues[mPlace];
        for (size_t cPlace = 0; cPlace < cValues.size(); ++cPlace) {
            const int32_t constant = cValues[cPlace];
            const int64_t triplesBefore = int64_t(mPlace * cValues.size() + cPlace) * int64_t(wValues.size());
            for (const size_t wPlace : wPlacesByParity[m & 1]) {
                if (triplesBefore + int64_t(wPlace) + 1 > kMaxQuadraticCandidates)
                    return true;
                const int32_t w = wValues[wPlace];
                const int64_t twiceA = int64_t(m) + w - 2 * int64_t(constant);
                if (twiceA == 0)
                    continue;
                const int64_t a = twiceA / 2;
                if (!withinGuard(a) || lead % a != 0)
                    continue;
                if (!allowLinearTerm && m != w)
                    continue;
                const int64_t b = (int64_t(w) - m) / 2;
                if (!mayDivide(a, b, constant))
                    continue;
                while (MIntPolynomial* quadratic = extractQuadraticFactor(int32_t(a), int32_t(b), constant)) {
                    factors.addTail(quadratic);
                    if (m_degree < 3)
                        return true;
                    lead = m_coefficients[size_t(m_degree)];
                    knownAtTwo = evaluateAt(2, atTwo);
                }
            }
        }
    }
    return true;
}

// --- Bounds of the real roots ------------------------------------------------------------------------

bool MIntPolynomial::isUpperBound(int32_t k) const
{
    if (!isValid() || m_degree < 1 || k < 0 || leadingCoefficient() < 0)
        return false;
    Wide v = m_coefficients[size_t(m_degree)];
    for (int32_t i = m_degree - 1; i >= 0; --i) {
        v = saturate(Wide(k) * v + m_coefficients[size_t(i)]);
        if (v < 0)
            return false;
    }
    return true;
}

bool MIntPolynomial::isLowerBound(int32_t k) const
{
    if (!isValid() || m_degree < 1 || k > 0 || leadingCoefficient() < 0)
        return false;
    Wide v = m_coefficients[size_t(m_degree)];
    // The values must alternate in sign from c_n >= 0; a zero fits either.
    bool nextNonPositive = true;
    for (int32_t i = m_degree - 1; i >= 0; --i) {
        v = saturate(Wide(k) * v + m_coefficients[size_t(i)]);
        if (nextNonPositive ? v > 0 : v < 0)
            return false;
        nextNonPositive = !nextNonPositive;
    }
    return true;
}

int MIntPolynomial::highestRootBound() const
{
    if (!isValid() || m_degree == 0 || leadingCoefficient() <= 0)
        return kNoHighestBound;
    const double guess = -double(m_coefficients[size_t(m_degree - 1)]) / leadingCoefficient();
    const int start = std::max(0, ceilToInt(guess));
    for (int k = start; k <= kRootBoundSearchLimit; ++k) {
        if (isUpperBound(k))
            return k;
    }
    return kNoHighestBound;
}

int MIntPolynomial::lowestRootBound() const
{
    if (!isValid() || m_degree == 0 || leadingCoefficient() <= 0)
        return kNoLowestBound;
    const double guess = -double(m_coefficients[size_t(m_degree - 1)]) / leadingCoefficient();
    const int start = std::min(0, floorToInt(guess));
    for (int k = start; k >= -kRootBoundSearchLimit; --k) {
        if (isLowerBound(k))
            return k;
    }
    return kNoLowestBound;
}

// --- Counting helpers -----------------------------------------------------------------------------

int divisorCount(int32_t n)
{
    const int64_t magnitude = std::abs(int64_t(n));
    int count = 0;
    for (int64_t d = 1; d * d <= magnitude; ++d) {
        if (magnitude % d == 0)
            count += d * d == magnitude ? 1 : 2;
    }
    return count;
}

int rationalCandidateCount(int32_t leading, int32_t constant)
{
    if (constant == 0)
        return 1;
    if (leading == 0)
        return 0;
    // Values rounded to three decimals, kept as whole thousandths: two
    // distinct ones differ by far more than the comparison tolerance.
    std::set<int64_t> kept;
    for (int32_t p : candidateDivisors(constant)) {
        for (int32_t q : candidateDivisors(leading)) {
            const double value = double(p) / q;
            const double whole = std::floor(value);
            const double thousandths = std::floor((value - whole) * kCandidateScale + kCandidateRounding);
            kept.insert(int64_t(whole) * kCandidateScale + int64_t(thousandths));
        }
    }
    return 2 * int(kept.size());
}

int rationalCandidateCountOf(MExpression expression)
{
    expression.simplify(MExpression::CommandSimplify);
    return rationalCandidateCountOfSimplified(std::move(expression));
}

int rationalCandidateCountOfSimplified(MExpression expression)
{
    keepNumeratorOverConstant(expression);
    const int degree = expression.degree();
    if (degree < 0)
        return 0;
    const auto roundedMagnitude = [&expression](int power) {
        double value = 0.0;
        if (!coefficientValue(expression, power, value))
            return 0;
        // roundToInt saturates; the most negative int has no magnitude.
        return int(std::min<int64_t>(std::abs(int64_t(roundToInt(value))), MIntPolynomial::kValueGuard));
    };
    const int leading = roundedMagnitude(degree);
    int constant = 0;
    for (int power = 0; power < degree && constant == 0 && power <= MIntPolynomial::kMaxDegree; ++power)
        constant = roundedMagnitude(power);
    return rationalCandidateCount(leading, constant);
}

int signChangesPositive(MExpression expression)
{
    return countSignChanges(std::move(expression), false);
}

int signChangesNegative(MExpression expression)
{
    return countSignChanges(std::move(expression), true);
}

int countRationalCandidates(int32_t leading, int32_t constant)
{
    return rationalCandidateCount(leading, constant);
}

int countPossibleRationalRoots(const MExpression& polynomial)
{
    return rationalCandidateCountOf(polynomial);
}

int signChanges(const MExpression& polynomial)
{
    return signChangesPositive(polynomial);
}

int signChangesOfNegated(const MExpression& polynomial)
{
    return signChangesNegative(polynomial);
}

int divisorCountBound(int64_t n)
{
    const int64_t magnitude = n < 0 ? -n : n;
    if (magnitude == 0)
        return 2;
    return magnitude % 2 == 0 ? recordCountBelow(kEvenRecords, magnitude)
                              : recordCountBelow(kOddRecords, magnitude);
}
