/*
 * Draws equations of three fractions over one common denominator and turns them into questions
 * with choices, rejecting draws that do not suit. generateQuestion runs buildQuestion, where
 * buildEquation draws denominators, then numerators that may share their factors, reduces the
 * three terms and solves. Drawn polynomials are kept both as expressions and as integer
 * coefficients, so certainlyNoRationalSolution can discard a draw by exact arithmetic before the
 * solver runs. m_bound, set at the start of buildEquation, limits the numbers of the later draws,
 * and m_choiceValues keeps two choices from showing the same values.
 */
#include "questiontypes/polynomials/MRationalEquationsZPCGenerator.h"

#include "core/CArchive.h"
#include "core/ExpressionBuilders.h"
#include "core/MException.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

IMPLEMENT_RUNTIME_CLASS(MRationalEquationsZPCGenerator, CObject, 1)

namespace {

using RationalEquationsValues = MRationalEquationsZPCOptionValues;

constexpr int kRationalEquationsSimplify = MExpression::CommandSimplify;
// Used for the common denominator in buildEquation; the other simplifications here take the plain
// command.
constexpr int kRationalEquationsFactored = MExpression::CommandNormalForm;

// The largest number of each slider position, and of any other.
constexpr std::array<int, RationalEquationsValues::kSizeIndexCount> kNumberBounds = {3,  4,  5,  6,  8, 10,
                                                                                    12, 14, 20, 50, 100};
constexpr int kNumberBoundOutsideTable = 13;

// Signature numbers carry coefficients times this.
constexpr int kThousand = 1000;

// Monomial denominators c·v^e: without quadratics e is 1 with this chance,
// else 2; with them 2, else 1 with the second chance, else 3.
constexpr int kLinearMonomialPercent = 40;
// With quadratics the exponent is thus 2 in 60% of the draws, 1 in 32% (80% of the remaining 40%)
// and 3 in 8%.
constexpr int kSquareMonomialPercent = 60;
constexpr int kLinearOfRestPercent = 80;
// Binomial denominators: a constant factor first; then two binomial
// factors (the first of them v itself, at the second chance) or else one
// (a binomial at the last chance, else k·v); with quadratics a further
// factor v.
constexpr int kDenominatorConstantPercent = 15;
// Taken together: v with a binomial 36%, two binomials 24%, a single binomial 24%, and k·v alone
// 16%.
constexpr int kTwoFactorsPercent = 60;
constexpr int kVariableFactorPercent = 60;
constexpr int kOneBinomialPercent = 60;
constexpr int kExtraVariablePercent = 14;
constexpr int kMonicDenominatorPercent = 90;
constexpr int kMonicSingleDenominatorPercent = 75;

// Numerators: a coefficient; a divisor of the denominators' constant (of
// monomial, of binomial denominators); which denominator factor a numerator
// takes; a power of v for the remaining degree; the binomials after it.
constexpr int kNumeratorCoefficientPercent = 33;
constexpr int kMonomialDivisorPercent = 40;
constexpr int kBinomialDivisorPercent = 25;
constexpr int kSecondFactorPercent = 45;
constexpr int kThirdFactorPercent = 82;
constexpr int kBothFactorsPercent = 33;
constexpr int kVariableAndSecondPercent = 50;
constexpr int kVariablePowerPercent = 10;
constexpr int kMonicNumeratorPercent = 90;
// Draws of a second or third numerator in one round.
constexpr int kMaxNumeratorDraws = 10;

// The degrees of the three numerators.
using DegreeTriple = std::array<int, 3>;
// Each row has a 1 in its first or second place, and each row of the quadratic table has at least
// one 2, so a numerator of the highest wanted degree is always asked for.
constexpr std::array<DegreeTriple, 5> kLinearDegrees = {{{1, 0, 0}, {0, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}}};
constexpr std::array<DegreeTriple, 18> kQuadraticDegrees = {{{2, 0, 0}, {2, 0, 1}, {2, 0, 2}, {2, 1, 0}, {2, 1, 1},
                                                            {2, 1, 2}, {0, 2, 0}, {0, 2, 1}, {0, 2, 2}, {1, 2, 0},
                                                            {1, 2, 1}, {1, 2, 2}, {1, 1, 2}, {1, 0, 2}, {0, 1, 2},
                                                            {2, 2, 0}, {2, 2, 1}, {2, 2, 2}}};

// The equation: the second term negated, the sides exchanged.
constexpr int kNegateSecondPercent = 40;
constexpr int kSumOnLeftPercent = 50;

// Wrong choices: a replacing value is a fraction or mixed number with this
// chance; without quadratics a wrong set holds one value with the other.
constexpr int kFractionReplacementPercent = 30;
constexpr int kSingleValuePercent = 90;

// Two values this close are one number.
constexpr double kSameValueTolerance = 1e-9;
// The largest denominator looked for when a rational solution is read as a
// fraction.
constexpr int kLargestReadDenominator = 100000;

// Works on its own copy, so the caller's expression stays as it was.
MExpression rationalEquationsSimplified(MExpression expression, int command = kRationalEquationsSimplify)
{
    expression.simplify(command);
    return expression;
}

MExpression variablePower(const MExpression& variable, int exponent)
{
    // Exponents 0 and 1 are answered directly, so that no v^0 or v^1 is left standing in an
    // expression.
    if (exponent == 0)
        return MExpression(1);
    if (exponent == 1)
        return variable;
    return variable ^ MExpression(exponent);
}

// Appends digits to a signature number. The number wraps around instead of
// overflowing: it only tells questions apart.
int appendedNumber(int number, int factor, int digits)
{
    // For example 12 with factor 100 and digits 7 becomes 1207. The arithmetic is unsigned because
    // overflow of a signed int would be undefined.
    return int(uint32_t(number) * uint32_t(factor) + uint32_t(digits));
}

int degreeOf(const MExpression& expression)
{
    return expression.degree(true, true);
}

// The denominator with which a solution is written: a quotient's
// denominator, else that of the fraction a rational value is; 1 for
// anything else.
double shownDenominator(const MExpression& solution)
{
    MExpression bottom;
    double value = 0.0;
    // A denominator without a numeric value gives 0, which no positive bound rejects.
    if (solution.denominator(bottom))
        return bottom.evaluate(&value) ? std::trunc(std::fabs(value)) : 0.0;
    if (!solution.isRationalForm(0) || !solution.evaluate(&value) || !std::isfinite(value))
        return 1.0;
    // The first q that makes value·q whole is the denominator in lowest terms: 0.75 gives 1.5 at q
    // = 2, 2.25 at 3 and 3 at 4, so the result is 4. The tolerance grows with q because the error
    // of value is multiplied by it.
    for (int q = 1; q <= kLargestReadDenominator; ++q) {
        const double scaled = value * q;
        if (std::fabs(scaled - std::round(scaled)) <= kSameValueTolerance * q)
            return q;
    }
    return kLargestReadDenominator;
}

// The sorted values of a set; false when one has no real value.
bool setValues(const MSolutionSet& set, std::vector<double>& values)
{
    values.clear();
    MExpression value;
    for (int index = 0; set.solutionAt(index, value); ++index) {
        double number = 0.0;
        // On this return the values are incomplete and unsorted, so callers must not use them.
        if (!value.evaluate(&number) || !std::isfinite(number))
            return false;
        values.push_back(number);
    }
    std::sort(values.begin(), values.end());
    return true;
}

bool sameValues(const std::vector<double>& a, const std::vector<double>& b)
{
    // Both lists have to be sorted, as setValues leaves them, since they are compared place by
    // place.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The tolerance is absolute up to 1 and relative above it: around 2000 two values may
        // differ by 2e-6.
        if (std::fabs(a[i] - b[i]) > kSameValueTolerance * std::max(1.0, std::fabs(a[i])))
            return false;
    }
    return true;
}

// --- Integer polynomials, lowest power first ----------------------------------------------
// A draw is first looked at on these: an empty polynomial is one whose
// coefficients left the 64-bit range, and then nothing is concluded from it.

using PlainPolynomial = MRationalEquationsZPCGenerator::Polynomial;
using WideInt = __int128;

// Coefficients of the zero-point tests stay below this, so that the
// discriminant of a quadratic is exact in 128 bits.
constexpr int64_t kPlainCoefficientLimit = int64_t(1) << 60;

void plainTrim(PlainPolynomial& p)
{
    // Always leaves one coefficient, so zero is {0} and never the empty vector, which is reserved
    // for overflow. plainDegree relies on there being no leading zeros.
    while (p.size() > 1 && p.back() == 0)
        p.pop_back();
}

// Multiplies coefficient by coefficient: {-3, 1} times {2, 1}, that is (v - 3)(v + 2), gives {-6,
// -1, 1}. An empty factor makes the product empty, so an overflow is carried through later steps.
PlainPolynomial plainTimes(const PlainPolynomial& a, const PlainPolynomial& b)
{
    if (a.empty() || b.empty())
        return {};
    PlainPolynomial out(a.size() + b.size() - 1, 0);
    for (size_t i = 0; i < a.size(); ++i) {
        for (size_t j = 0; j < b.size(); ++j) {
            int64_t product = 0;
            if (__builtin_mul_overflow(a[i], b[j], &product) || __builtin_add_overflow(out[i + j], product, &out[i + j]))
                return {};
        }
    }
    plainTrim(out);
    return out;
}

// a + factor·b.
PlainPolynomial plainAdd(const PlainPolynomial& a, const PlainPolynomial& b, int64_t factor)
{
    if (a.empty() || b.empty())
        return {};
    PlainPolynomial out(std::max(a.size(), b.size()), 0);
    // The shorter polynomial counts as padded with zeros. Leading terms may cancel, as in (v + 1)
    // - v, which is why the sum is trimmed.
    for (size_t i = 0; i < out.size(); ++i) {
        int64_t term = 0;
        if ((i < b.size() && __builtin_mul_overflow(b[i], factor, &term))
            || __builtin_add_overflow(i < a.size() ? a[i] : 0, term, &out[i]))
            return {};
    }
    plainTrim(out);
    return out;
}

PlainPolynomial plainVariablePower(int exponent)
{
    PlainPolynomial p(size_t(exponent) + 1, 0);
    p.back() = 1;
    return p;
}

int plainDegree(const PlainPolynomial& p)
{
    // A constant, zero included, has degree 0, and the empty polynomial gives -1, so callers test
    // for those two separately.
    return int(p.size()) - 1;
}

bool plainIsZero(const PlainPolynomial& p)
{
    return p.size() == 1 && p[0] == 0;
}

// A rational number p/q in lowest terms, q > 0.
struct PlainRoot
{
    int64_t p, q;
    // Comparing the members is enough only because lowest terms with q > 0 give each rational
    // number a single form.
    bool operator==(const PlainRoot&) const = default;
};

// The quotient of p by (q·v - p0) when it divides p exactly; by Gauss's
// lemma the quotient of an integer polynomial by a primitive linear factor
// that divides it has integer coefficients, so a division that is not exact
// in the integers is no division.
bool plainDivideByRoot(const PlainPolynomial& poly, const PlainRoot& root, PlainPolynomial& quotient)
{
    const int n = plainDegree(poly);
    if (n < 1)
        return false;
    quotient.assign(size_t(n), 0);
    WideInt carry = poly[size_t(n)];
    // Synthetic division from the highest power down. For {-6, 1, 1} and the root 2/1 the carry is
    // 1, then 1 + 2·1 = 3, then -6 + 2·3 = 0, so it divides and the quotient is {3, 1}, that is v
    // + 3.
    for (int i = n - 1; i >= 0; --i) {
        if (carry % root.q != 0)
            return false;
        const WideInt b = carry / root.q;
        // Keeps the quotient within the limit the discriminant needs, and keeps root.p · b inside
        // 128 bits.
        if (b > kPlainCoefficientLimit || b < -kPlainCoefficientLimit)
            return false;
        quotient[size_t(i)] = int64_t(b);
        carry = WideInt(poly[size_t(i)]) + WideInt(root.p) * b;
    }
    // The last carry is the remainder. After a false result the quotient may be half filled, so
    // callers swap it in only on success.
    return carry == 0;
}

int plainMultiplicity(PlainPolynomial poly, const PlainRoot& root)
{
    // Zero is divisible any number of times, yet the loop below would count 0 for it because its
    // degree is 0; the largest int makes it pass every comparison as divisible enough.
    if (plainIsZero(poly))
        return std::numeric_limits<int>::max();
    int count = 0;
    PlainPolynomial quotient;
    // Ends by itself, since each exact division lowers the degree by one.
    while (plainDivideByRoot(poly, root, quotient)) {
        poly.swap(quotient);
        ++count;
    }
    return count;
}

bool isPerfectSquare(WideInt n)
{
    if (n < 0)
        return false;
    // A double holds only 53 bits, so the root of a large number may be off either way. The two
    // loops move it to the exact integer root before the final test.
    WideInt r = WideInt(std::sqrt(double(n)));
    while (r > 0 && r * r > n)
        --r;
    while ((r + 1) * (r + 1) <= n)
        ++r;
    return r * r == n;
}

} // namespace

MRationalEquationsZPCGenerator::MRationalEquationsZPCGenerator()
{
    // Gives the expressions a defined value of x or 1 until the first question is drawn.
    m_variable = MExpression("x");
    m_denominatorProduct = MExpression(1);
    for (size_t i = 0; i < 3; ++i) {
        m_denominators[i] = MExpression(1);
        m_numeratorCoefficients[i] = MExpression(1);
        m_numeratorFactors[i] = MExpression(1);
        m_terms[i] = MExpression(1);
    }
    setStandardDirections(CString("Solve each equation.  Remember to check for extraneous solutions."));
    setDescription(CString("Solving Rational Equations"));
    pushOptions();
}

MRationalEquationsZPCGenerator::~MRationalEquationsZPCGenerator() = default;

int MRationalEquationsZPCGenerator::numberBound(int sizeIndex)
{
    // Position 0 gives 3 and position 4 gives 8; a position outside the table, negative ones
    // included, falls back to 13.
    if (sizeIndex < 0 || sizeIndex >= RationalEquationsValues::kSizeIndexCount)
        return kNumberBoundOutsideTable;
    return kNumberBounds[size_t(sizeIndex)];
}

int MRationalEquationsZPCGenerator::numberBound() const
{
    return numberBound(m_options->m_nNumberSize);
}

// --- Denominators and numerators -------------------------------------------------------

MExpression MRationalEquationsZPCGenerator::randomBinomial(int monicPercent, int& leadValue, int& constantValue,
                                                           Polynomial* plain) const
{
    const bool monic = percentChance(monicPercent);
    MExpression out;
    MExpression lead;
    MExpression constant;
    randomLinearCombination(out, m_variable, MExpression(1), leadValue, constantValue, lead, constant, -m_bound,
                            m_bound, RandomInteger, 1, monic ? 1 : 0, 0);
    // The drawn values come back multiplied by 1000, so 2v - 3 arrives as 2000 and -3000 and is
    // stored as {-3, 2}, lowest power first.
    if (plain)
        *plain = {constantValue / kThousand, leadValue / kThousand};
    return out;
}

// Fills the first three signature numbers and sets what drawNumerator reads: the denominators,
// their degrees and polynomials, the factor count and the constant. It therefore has to run before
// the numerators of the same attempt are drawn.
void MRationalEquationsZPCGenerator::drawDenominators(std::array<int, 6>& numbers)
{
    const OptionValues& o = *m_options;
    const MExpression& v = m_variable;
    MExpression& d1 = m_denominators[0];
    MExpression& d2 = m_denominators[1];
    MExpression& d3 = m_denominators[2];
    d1 = d2 = d3 = MExpression(1);
    Polynomial& p1 = m_denominatorPolynomials[0];
    Polynomial& p2 = m_denominatorPolynomials[1];
    Polynomial& p3 = m_denominatorPolynomials[2];
    // Factors that are not drawn stay 1 with degree 0; drawNumerator recognises an absent factor
    // by that degree.
    p1 = p2 = p3 = {1};
    int c = 1;
    int unused = 0;
    if (!o.m_bBinomialDenominators) {
        c = randomIntInRange(1, m_bound, false);
        numbers[0] = c * kThousand;
        int e = 1;
        if (!o.m_bQuadratic)
            e = percentChance(kLinearMonomialPercent) ? 1 : 2;
        else if (percentChance(kSquareMonomialPercent))
            e = 2;
        else
            e = percentChance(kLinearOfRestPercent) ? 1 : 3;
        // The whole monomial goes into the first denominator: c = 3 and e = 2 give 3v², the
        // polynomial {0, 0, 3} and a factor count of 2.
        d1 = rationalEquationsSimplified(MExpression(c) * variablePower(v, e));
        p1 = plainTimes({c}, plainVariablePower(e));
        m_nDenominatorFactors = numbers[1] = degreeOf(d1);
    } else {
        if (percentChance(kDenominatorConstantPercent)) {
            // Starts at 2, as a constant of 1 would change nothing; the inner max keeps the range
            // valid for a bound of 3, where m_bound / 2 is 1.
            c = randomIntInRange(2, std::max(2, m_bound / 2), false);
            numbers[0] = c * kThousand;
            d1 = MExpression(c);
            p1 = {c};
        }
        if (percentChance(kTwoFactorsPercent)) {
            m_nDenominatorFactors = 2;
            if (percentChance(kVariableFactorPercent)) {
                d2 = v;
                p2 = plainVariablePower(1);
                d3 = randomBinomial(kMonicDenominatorPercent, unused, numbers[2], &p3);
                numbers[1] = 1;
            } else {
                d2 = randomBinomial(kMonicDenominatorPercent, unused, numbers[1], &p2);
                d3 = randomBinomial(kMonicDenominatorPercent, unused, numbers[2], &p3);
            }
        } else {
            m_nDenominatorFactors = 1;
            if (percentChance(kOneBinomialPercent)) {
                d2 = randomBinomial(kMonicSingleDenominatorPercent, numbers[0], numbers[1], &p2);
            } else {
                const int k = randomIntInRange(1, m_bound, false);
                d2 = MExpression(k) * v;
                p2 = {0, k};
                numbers[0] = k * kThousand;
            }
        }
        // The extra v goes into the first denominator, beside the constant, so degrees[0] > 0
        // later tells that it is there. If the second denominator is v or k·v as well, the product
        // holds v².
        if (o.m_bQuadratic && percentChance(kExtraVariablePercent)) {
            ++m_nDenominatorFactors;
            d1 = d1 * v;
            p1 = plainTimes(p1, plainVariablePower(1));
        }
    }
    for (size_t i = 0; i < 3; ++i) {
        m_denominators[i].simplify(kRationalEquationsSimplify);
        // Read after simplifying and after the extra v, since the choice of shared factors depends
        // on these degrees.
        m_nDenominatorDegrees[i] = degreeOf(m_denominators[i]);
    }
    // Remains 1 when no constant was drawn, which switches the divisor draws in drawNumerator off.
    m_nLeadConstant = c;
    m_denominatorProduct = rationalEquationsSimplified(d1 * d2 * d3);
}

// Builds a numerator of the given degree partly from denominator factors, which cancel later, and
// partly from new ones. The coefficient is returned apart from the factors, so that drawNumerators
// can compare the factors alone, while plain is the product of both.
void MRationalEquationsZPCGenerator::drawNumerator(int degree, MExpression& coefficient, MExpression& factors,
                                                   int& number, Polynomial& plain) const
{
    const OptionValues& o = *m_options;
    const MExpression& v = m_variable;
    coefficient = MExpression(1);
    factors = MExpression(1);
    number = 0;
    plain = {1};
    if (percentChance(kNumeratorCoefficientPercent)) {
        const int ci = randomIntInRange(2, m_bound, false);
        coefficient = MExpression(ci);
        plain = {ci};
        number = ci * kThousand;
    }
    const Polynomial& plain2 = m_denominatorPolynomials[1];
    const Polynomial& plain3 = m_denominatorPolynomials[2];
    const Polynomial plainV = plainVariablePower(1);
    // Number of degrees taken from the denominators. With degree 2 and one denominator factor it
    // is 0 or 1, so at least one degree is left for the steps further down.
    const int taken = randomIntInRange(0, std::min(degree, m_nDenominatorFactors), false);
    int remaining = degree - taken;
    if (!o.m_bBinomialDenominators) {
        factors = variablePower(v, taken);
        int divisor = 1;
        if (percentChance(kMonomialDivisorPercent) && m_nLeadConstant > 1) {
            divisor = randomDivisor(m_nLeadConstant, false);
            factors = MExpression(divisor) * variablePower(v, taken);
        }
        // The divisor stays 1 when none was drawn, so the polynomial matches the factors in both
        // cases.
        plain = plainTimes(plain, plainTimes({divisor}, plainVariablePower(taken)));
    } else {
        if (percentChance(kBinomialDivisorPercent) && m_nLeadConstant > 1) {
            const int divisor = randomDivisor(m_nLeadConstant, false);
            factors = factors * MExpression(divisor);
            plain = plainTimes(plain, {divisor});
        }
        const MExpression& d2 = m_denominators[1];
        const MExpression& d3 = m_denominators[2];
        const std::array<int, 3>& degrees = m_nDenominatorDegrees;
        if (taken == 1) {
            // A third degree of 0 means there is only the second denominator to share, so it is
            // taken whatever the chance says. In the same way a first degree of 0 below rules out
            // the lone v.
            if ((percentChance(kSecondFactorPercent) && degrees[1] == 1) || degrees[2] == 0) {
                factors = factors * d2;
                plain = plainTimes(plain, plain2);
            } else if ((percentChance(kThirdFactorPercent) && degrees[2] == 1) || degrees[0] == 0) {
                factors = factors * d3;
                plain = plainTimes(plain, plain3);
            } else {
                factors = factors * v;
                plain = plainTimes(plain, plainV);
            }
        } else if (taken == 2) {
            // Without v in the first denominator two shared factors can only be the second and
            // third. With three factors present the pairs get 33%, then half of the remaining 67%
            // each, that is 33.5%.
            if (degrees[0] == 0 || (m_nDenominatorFactors == 3 && percentChance(kBothFactorsPercent))) {
                factors = factors * d2 * d3;
                plain = plainTimes(plain, plainTimes(plain2, plain3));
            } else if (degrees[2] == 0 || (m_nDenominatorFactors == 3 && percentChance(kVariableAndSecondPercent))) {
                factors = factors * v * d2;
                plain = plainTimes(plain, plainTimes(plainV, plain2));
            } else {
                factors = factors * v * d3;
                plain = plainTimes(plain, plainTimes(plainV, plain3));
            }
        }
    }
    // k may use up only part of the remaining degree; the loop below fills the rest with one
    // binomial per degree.
    if (remaining > 0 && percentChance(kVariablePowerPercent)) {
        const int k = randomIntInRange(1, remaining, false);
        factors = factors * variablePower(v, k);
        plain = plainTimes(plain, plainVariablePower(k));
        remaining -= k;
        number = appendedNumber(number, 10, k);
    }
    for (; remaining > 0; --remaining) {
        int lead = 0;
        int constant = 0;
        Polynomial binomial;
        factors = factors * randomBinomial(kMonicNumeratorPercent, lead, constant, &binomial);
        plain = plainTimes(plain, binomial);
        // Adds two digits for each binomial. A negative constant is subtracted: 3000 followed by
        // -4 becomes 299996, which still tells the draws apart.
        number = appendedNumber(number, 100, constant / kThousand);
    }
    factors.simplify(kRationalEquationsSimplify);
}

// Fills the last three signature numbers. False means that no round gave a usable triple, and
// buildEquation then starts over with new denominators.
bool MRationalEquationsZPCGenerator::drawNumerators(std::array<int, 6>& numbers)
{
    const OptionValues& o = *m_options;
    if (o.m_bQuadratic)
        m_nNumeratorDegrees = kQuadraticDegrees[size_t(randomIntInRange(1, int(kQuadraticDegrees.size()), false) - 1)];
    else
        m_nNumeratorDegrees = kLinearDegrees[size_t(randomIntInRange(1, int(kLinearDegrees.size()), false) - 1)];
    const std::array<int, 3>& n = m_nNumeratorDegrees;
    std::array<MExpression, 3>& c = m_numeratorCoefficients;
    std::array<MExpression, 3>& p = m_numeratorFactors;
    std::array<MExpression, 3> a;
    for (int round = 0; round < kMaxNumeratorRounds; ++round) {
        // Counts the draws of the second and third numerators together. If the second uses up all
        // ten, the first draw of the third passes the limit and the round starts again, so two
        // equal numerators never get through.
        int tries = 0;
        drawNumerator(n[0], c[0], p[0], numbers[3], m_numeratorPolynomials[0]);
        a[0] = rationalEquationsSimplified(c[0] * p[0]);
        do {
            drawNumerator(n[1], c[1], p[1], numbers[4], m_numeratorPolynomials[1]);
            a[1] = rationalEquationsSimplified(c[1] * p[1]);
            ++tries;
        } while (a[1] == a[0] && tries < kMaxNumeratorDraws);
        bool restart = false;
        for (;;) {
            drawNumerator(n[2], c[2], p[2], numbers[5], m_numeratorPolynomials[2]);
            a[2] = rationalEquationsSimplified(c[2] * p[2]);
            ++tries;
            // Tested before the draw is judged, so the draw that reaches the limit ends the round
            // in any case.
            if (tries >= kMaxNumeratorDraws) {
                restart = true;
                break;
            }
            // Besides equal numerators this turns down three that differ only in their
            // coefficient, such as 2v, 3v and 5v, where the cleared equation is just a multiple of
            // one polynomial.
            if (!(a[2] == a[0] || a[2] == a[1] || (p[0] == p[1] && p[1] == p[2])))
                break;
        }
        if (restart)
            continue;
        // A factor with the variable that is in all three numerators and in the denominator would
        // cancel from the whole equation, so the round is dropped. A shared number has degree 0
        // and is allowed. The copies keep the result argument from being read as input in the same
        // call.
        MExpression common;
        MExpression::greatestCommonFactor(common, a[0], a[1]);
        MExpression::greatestCommonFactor(common, MExpression(common), a[2]);
        MExpression::greatestCommonFactor(common, MExpression(common), m_denominatorProduct);
        if (degreeOf(common) > 0)
            continue;
        return true;
    }
    return false;
}

// --- The equation ----------------------------------------------------------------------

bool MRationalEquationsZPCGenerator::solutionsSuit(const MSolutionSet& solutions) const
{
    // Rejects equations without a solution and those whose solutions are not a finite list.
    if (solutions.kind() != MSolutionSet::FiniteList || solutions.count() < 1)
        return false;
    MExpression first;
    solutions.solutionAt(0, first);
    // Only the first solution has to be of rational form; certainlyNoRationalSolution looks for
    // draws that cannot meet this.
    if (!first.isRationalForm(0))
        return false;
    // With a bound of 5 a solution of 3/4 is accepted and 1/7 is not. A second solution is checked
    // only if there is one.
    for (int index = 0; index < 2; ++index) {
        MExpression value;
        if (solutions.solutionAt(index, value) && shownDenominator(value) > m_bound)
            return false;
    }
    return true;
}

// Repeats whole draws until one passes each test. On success m_equationAttempts is the number of
// the attempt that succeeded; after a failure it is one above the maximum.
bool MRationalEquationsZPCGenerator::buildEquation(MEquation& equation, MSolutionSet& solutions,
                                                   std::array<int, 6>& numbers)
{
    const OptionValues& o = *m_options;
    // Set before the first draw, because the denominators, the numerators, solutionsSuit and later
    // the wrong choices read m_bound.
    m_bound = numberBound();
    m_solvedDraws = 0;
    for (m_equationAttempts = 1; m_equationAttempts <= m_maxEquationAttempts; ++m_equationAttempts) {
        drawDenominators(numbers);
        if (!drawNumerators(numbers))
            continue;
        const MExpression common = rationalEquationsSimplified(
            m_denominators[0] * m_denominators[1] * m_denominators[2], kRationalEquationsFactored);
        int quotients = 0;
        bool variable = false;
        for (size_t i = 0; i < 3; ++i) {
            // Reducing over the common denominator is what makes the three fractions look
            // different: v, v - 2 and 5 over v(v - 2) become 1/(v - 2), 1/v and 5/(v(v - 2)).
            m_terms[i] = rationalEquationsSimplified((m_numeratorCoefficients[i] * m_numeratorFactors[i]) / common);
            quotients += m_terms[i].kind() == ExpressionQuotient ? 1 : 0;
            variable = variable || m_terms[i].variableCount(1, 1) > 0;
        }
        // A numerator equal to the whole denominator reduces to a number. With two quotients left,
        // the equation passes only if m_bAllowNoDenominator is set.
        if (quotients < 2 || (!o.m_bAllowNoDenominator && quotients < 3) || !variable)
            continue;
        // Both chances are drawn before the test below. The test needs the sign, while the side
        // the sum stands on does not change the solutions.
        const bool negated = percentChance(kNegateSecondPercent);
        const bool sumOnLeft = percentChance(kSumOnLeftPercent);
        if (m_skipHopelessDraws && certainlyNoRationalSolution(negated))
            continue;
        // The stored numerators keep their sign, which is why the test takes it as an argument.
        if (negated)
            m_terms[1] = -m_terms[1];
        const MExpression sum = m_terms[0] + m_terms[1];
        equation = sumOnLeft ? MEquation(sum, m_terms[2]) : MEquation(m_terms[2], sum);
        ++m_solvedDraws;
        // Starts from an empty set, so that nothing from a rejected attempt is left in it.
        solutions = MSolutionSet();
        if (!equation.solve(solutions, nullptr, true))
            continue;
        // A quadratic factor lists its complex roots too; the answer is the
        // real solutions.
        solutions.removeNonReal();
        if (solutionsSuit(solutions))
            return true;
    }
    return false;
}

// True is a proof that solutionsSuit would find no rational solution; false only means that
// nothing was proved, and the equation goes to the solver. Any doubt, such as an overflow, must
// therefore end in false.
bool MRationalEquationsZPCGenerator::certainlyNoRationalSolution(bool secondNegated) const
{
    // Every term is its numerator over L = D1·D2·D3 before it is reduced,
    // so the equation holds where L is not 0 exactly when the cleared
    // numerator Q = A1 ± A2 - A3 is 0.
    const std::array<Polynomial, 3>& a = m_numeratorPolynomials;
    const Polynomial q = plainAdd(plainAdd(a[0], a[1], secondNegated ? -1 : 1), a[2], -1);
    // An empty Q comes from an overflow, and a zero Q means the equation holds wherever it is
    // defined; neither proves anything here.
    if (q.empty() || plainIsZero(q))
        return false;
    // With coefficients up to 2^60 the square in the discriminant is at most 2^120 and the product
    // 4ac at most 2^122, so both fit in 128 bits.
    for (const Polynomial& coefficients : {a[0], a[1], a[2], q}) {
        for (int64_t c : coefficients) {
            if (c > kPlainCoefficientLimit || c < -kPlainCoefficientLimit)
                return false;
        }
    }

    // The zeros of L: each denominator is a constant times a power of v
    // times at most one linear factor.
    std::vector<PlainRoot> zeros;
    for (const Polynomial& d : m_denominatorPolynomials) {
        if (d.empty())
            return false;
        // The number of leading zeros in the vector is the power of v that can be taken out; if
        // there is one, 0 is a zero of L.
        size_t lowest = 0;
        while (lowest < d.size() && d[lowest] == 0)
            ++lowest;
        if (lowest == d.size())
            return false;
        if (lowest > 0)
            zeros.push_back({0, 1});
        const size_t rest = d.size() - lowest;
        if (rest == 2) {
            // What is left is r·v - p with the zero p/r. For {-6, 4}, that is 4v - 6, p = 6 and r
            // = 4 are reduced by 2 to 3/2. Making r positive gives equal zeros the same form,
            // which removing duplicates needs.
            int64_t p = -d[lowest];
            int64_t r = d[lowest + 1];
            if (r < 0) {
                p = -p;
                r = -r;
            }
            const int64_t g = std::gcd(p, r);
            zeros.push_back({p / g, r / g});
        } else if (rest > 2) {
            return false;
        }
    }
    // std::unique drops only neighbours that are equal, so the zeros are sorted first.
    std::sort(zeros.begin(), zeros.end(), [](const PlainRoot& x, const PlainRoot& y) {
        return x.p != y.p ? x.p < y.p : x.q < y.q;
    });
    zeros.erase(std::unique(zeros.begin(), zeros.end()), zeros.end());

    // Q without the zeros of L: what is left must have no rational zero.
    Polynomial rest = q;
    Polynomial quotient;
    // Divides each zero out as often as it goes, because a zero of L is no ordinary solution and
    // is judged separately at the end.
    for (const PlainRoot& zero : zeros) {
        while (plainDivideByRoot(rest, zero, quotient))
            rest.swap(quotient);
    }
    // A constant has no further zero. Degree 1 always has a rational one, and degree 3 or more is
    // not examined, so both end in false.
    switch (plainDegree(rest)) {
    case 0:
        break;
    case 2: {
        // A quadratic with integer coefficients has a rational zero exactly when this is a perfect
        // square. For {-1, -1, 1}, that is v² - v - 1, it is 1 + 4 = 5, so there is none; a
        // negative value means no real zero.
        const WideInt discriminant = WideInt(rest[1]) * rest[1] - WideInt(4) * rest[2] * rest[0];
        if (isPerfectSquare(discriminant))
            return false;
        break;
    }
    default:
        return false;
    }

    // A zero of L is a solution only where every shown term is defined,
    // that is where no term keeps a factor of L after reducing.
    for (const PlainRoot& zero : zeros) {
        int inDenominator = 0;
        for (const Polynomial& d : m_denominatorPolynomials)
            inDenominator += plainMultiplicity(d, zero);
        const bool undefined = std::any_of(a.begin(), a.end(), [&](const Polynomial& numerator) {
            return plainMultiplicity(numerator, zero) < inDenominator;
        });
        if (!undefined)
            return false;
    }
    return true;
}

// --- Questions -------------------------------------------------------------------------

std::unique_ptr<MExpQuestion> MRationalEquationsZPCGenerator::generateQuestion()
{
    // Null from buildQuestion stands for a failed attempt; the number of attempts is limited by
    // kMaxBuildAttempts.
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

std::unique_ptr<MExpQuestion> MRationalEquationsZPCGenerator::buildQuestion()
{
    const OptionValues& o = *m_options;
    // Comes before buildEquation, since the denominators and numerators are written in this
    // variable.
    randomVariable(m_variable);
    MEquation equation;
    MSolutionSet solutions;
    std::array<int, 6> numbers{};
    if (!buildEquation(equation, solutions, numbers))
        return nullptr;

    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.m_bMultipleChoice, answersRevealed());
    question->setSignature(kTypeCode, numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]);
    question->setQuestionText(CString("Solve: "));
    question->setPrompt(MMathList(MMathObject(equation)));
    // Emptied for each question, then the true solutions go in first, at index 0. Wrong choices
    // are compared with them, so none can repeat the answer.
    m_choiceValues.clear();
    if (!offerWrongSet(*question, 0, solutions))
        return nullptr;
    if (!addWrongChoices(*question, solutions))
        return nullptr;
    question->setSpaceAfter(spaceTrailing());
    // Mixes the choices only after all are placed, because until then index 0 marks the right one.
    question->scrambleChoices(true);
    return question;
}

// Places a set as a choice unless it is empty, has a value that is not real or repeats a choice
// already there. It serves the right answer too, which is index 0 and the only one passed with a
// true flag.
bool MRationalEquationsZPCGenerator::offerWrongSet(MExpQuestion& question, int index, const MSolutionSet& wrong)
{
    std::vector<double> values;
    if (!setValues(wrong, values) || values.empty())
        return false;
    // Compares numbers and not expressions, so 1/2 and 2/4 count as the same choice.
    if (std::any_of(m_choiceValues.begin(), m_choiceValues.end(),
                    [&values](const std::vector<double>& taken) { return sameValues(taken, values); }))
        return false;
    if (!question.setChoiceObject(index, MMathObject(wrong), index == 0))
        return false;
    // Recorded only after the question has taken the choice, so a refused set does not block later
    // offers.
    m_choiceValues.push_back(std::move(values));
    return true;
}

bool MRationalEquationsZPCGenerator::addWrongChoices(MExpQuestion& question, const MSolutionSet& solutions)
{
    const OptionValues& o = *m_options;
    MExpression a;
    MExpression b;
    // A missing solution is replaced by a random integer, so there are always two values to vary,
    // even when the equation has one solution.
    if (!solutions.solutionAt(0, a))
        randomNumberExpression(a, -m_bound, m_bound, RandomInteger, false, 0, 0, 0);
    if (!solutions.solutionAt(1, b))
        randomNumberExpression(b, -m_bound, m_bound, RandomInteger, false, 0, 0, 0);
    for (int index = 1; index < kChoiceCount; ++index) {
        bool placed = false;
        // a and b are not reset between offers or choices, so each change builds on the one before
        // and the values move further from the solutions.
        for (int offer = 0; offer < m_maxChoiceOffers && !placed; ++offer) {
            MSolutionSet wrong;
            const bool first = percentChance(50);
            // Picks one of four: change a sign, copy one value over the other, or, for the last
            // two, put in a new number. With the solution 2, a sign change offers -2.
            switch (randomIntInRange(1, 4, false)) {
            case 1:
                (first ? a : b) = -(first ? a : b);
                break;
            case 2:
                if (first)
                    a = b;
                else
                    b = a;
                break;
            default: {
                MExpression replacement;
                const int type = percentChance(kFractionReplacementPercent) ? RandomMixedOrFraction : RandomInteger;
                randomNumberExpression(replacement, -m_bound, m_bound, type, false, 0, 0, 0);
                (first ? a : b) = replacement;
                break;
            }
            }
            a.simplify(kRationalEquationsSimplify);
            b.simplify(kRationalEquationsSimplify);
            // Without quadratics 90% of the offers hold a single value. If that happens to be the
            // unchanged solution, offerWrongSet refuses it and the next offer follows.
            if (!o.m_bQuadratic && percentChance(kSingleValuePercent)) {
                wrong.addSolution(percentChance(50) ? a : b);
            } else {
                wrong.addSolution(a);
                wrong.addSolution(b);
            }
            placed = offerWrongSet(question, index, wrong);
        }
        // Gives up on the whole question rather than leave a choice empty; buildQuestion then
        // returns null.
        if (!placed)
            return false;
    }
    return true;
}
