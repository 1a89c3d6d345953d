#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

class CPtrList;
class MExpression;

// The interval equation solvers restrict their solutions to. A range whose
// ends coincide (all zero by default) stands for no restriction.
struct MSolveRange
{
    double low = 0.0;
    int32_t lowInclusive = 0;
    double high = 0.0;
    int32_t highInclusive = 0;

    MSolveRange() = default;
    MSolveRange(double low, int32_t lowInclusive, double high, int32_t highInclusive);
    MSolveRange(double low, double high, int32_t lowInclusive, int32_t highInclusive);

    bool isEmpty() const;
};

// A polynomial in one unnamed variable with 32-bit integer coefficients;
// entry i is the coefficient of x^i. The workhorse of factoring over the
// integers: content, rational roots, quadratic factors and quadratics in
// x^(n/2).
//
// Every division, evaluation and product keeps its values within
// ±kValueGuard; an operation that would leave it fails (null, false or the
// empty polynomial) and leaves this polynomial unchanged, so factoring finds
// fewer factors rather than wrong ones.
//
// The empty polynomial (no entries, degree -1) is what the default
// constructor and a failed construction give. Factor lists are CPtrLists of
// new MIntPolynomial objects owned by the list's user (deleteFactors frees
// them).
class MIntPolynomial
{
public:
    // The int32 maximum less 2, and its negation.
    static constexpr int32_t kValueGuard = 2147483645;
    // Highest degree any polynomial may reach: construction, growth and
    // products beyond it fail, so no typed exponent allocates without bound.
    static constexpr int32_t kMaxDegree = 2048;

    // Empty.
    MIntPolynomial();
    // `count` zero entries, degree count - 1; empty beyond kMaxDegree + 1.
    explicit MIntPolynomial(uint32_t count);
    // a x + b.
    MIntPolynomial(int32_t a, int32_t b);
    // a x^2 + b x + c.
    MIntPolynomial(int32_t a, int32_t b, int32_t c);
    // a x^3 + b x^2 + c x + d.
    MIntPolynomial(int32_t a, int32_t b, int32_t c, int32_t d);
    // A term (minimumTerms <= 1) or a sum of at least minimumTerms integer
    // terms in at most one variable (e and pi counted); like terms combine.
    // Empty otherwise.
    MIntPolynomial(const MExpression& expression, int minimumTerms);

    MIntPolynomial(const MIntPolynomial& other) = default;
    MIntPolynomial(MIntPolynomial&& other) noexcept = default;
    MIntPolynomial& operator=(const MIntPolynomial& other) = default;
    MIntPolynomial& operator=(MIntPolynomial&& other) noexcept = default;
    // The constant `value`, degree 0.
    MIntPolynomial& operator=(int32_t value);
    ~MIntPolynomial() = default;

    // --- Access ----------------------------------------------------------------

    bool isValid() const { return !m_coefficients.empty() && m_degree != -1; }
    int32_t degree() const { return m_degree; }
    uint32_t capacity() const { return uint32_t(m_coefficients.size()); }
    // The coefficient of x^i; 0 above the degree and for the empty polynomial.
    int32_t operator[](uint32_t i) const;
    // Stores v at x^i. Raising above the degree raises it; a 0 at the top
    // trims the degree past all zero top entries. A non-zero v beyond the
    // capacity grows the entries; false (nothing stored) when that would
    // pass kMaxDegree.
    bool setCoefficient(uint32_t i, int32_t v);

    // --- Queries ---------------------------------------------------------------

    // 0 for the empty polynomial.
    int32_t leadingCoefficient() const;
    bool isLeadingNegative() const { return leadingCoefficient() < 0; }
    bool isConstantNegative() const { return (*this)[0] < 0; }
    // Non-zero coefficients.
    int termCount() const;
    bool hasNoZeroCoefficient() const;
    // The largest |c_i|, at least 0.
    int64_t largestAbsCoefficient() const;

    // --- Arithmetic --------------------------------------------------------------

    // Negates every entry in place; false, unchanged, when an entry has no
    // 32-bit negation.
    bool negate();
    // The product; the empty polynomial when either is empty, or when a
    // coefficient would leave the value guard or the degree pass kMaxDegree.
    MIntPolynomial operator*(const MIntPolynomial& other) const;
    // Horner's rule; false when an intermediate value leaves the guard.
    bool evaluateAt(int32_t x, int32_t& out) const;
    // Whether a x - b divides this polynomial exactly.
    bool hasRationalRoot(int32_t a, int32_t b) const;

    // Divide in place by a x - b, or by a x^2 + b x + c, when exact; the
    // factor comes back newly allocated (the caller owns it). Null, this
    // polynomial unchanged, otherwise.
    MIntPolynomial* extractLinearFactor(int32_t a, int32_t b);
    MIntPolynomial* extractQuadraticFactor(int32_t a, int32_t b, int32_t c);

    // --- Factoring -----------------------------------------------------------------

    // Takes out the common factor and the lowest power of x as one monomial
    // appended to the list; true when something was taken out.
    bool content(CPtrList& factors);
    // Appends the factors found; what remains here is the last factor (the
    // caller appends it unless its degree is 0). With bound > 0, a
    // coefficient of magnitude >= bound stops after the content. Always true.
    bool factor(CPtrList& factors, int bound, int allowLinearTerm);
    // A quadratic in x^(n/2); false when the polynomial is not one or the
    // quadratic does not split.
    bool factorBiquadratic(CPtrList& factors, int bound, int allowLinearTerm);
    // The rational-root test: linear factors, largest root candidates first.
    bool extractLinearFactors(CPtrList& factors);
    // Quadratic factors found from their values at -1, 0 and 1; with
    // allowLinearTerm 0 only factors A x^2 + C.
    bool extractQuadraticFactors(CPtrList& factors, int allowLinearTerm);

    // Deletes every polynomial of a factor list and empties it.
    static void deleteFactors(CPtrList& factors);

    // --- Bounds of the real roots ------------------------------------------------------

    // Synthetic division by x - k shows k bounds the real roots from above
    // (no negative value) or below (values alternate in sign).
    bool isUpperBound(int32_t k) const;
    bool isLowerBound(int32_t k) const;
    // The least upper bound found among 0..999; -1 when none.
    int highestRootBound() const;
    // The greatest lower bound found among -999..0; 1 when none.
    int lowestRootBound() const;

private:
    // Allocates exactly `count` entries from the given ones (highest first)
    // and sets the degree from the highest non-zero among them.
    void initFromHighestFirst(std::initializer_list<int32_t> highestFirst);
    // Drops the lowest `places` entries, shifting the rest down.
    void shiftDown(int32_t places);
    bool anyCoefficientReaches(int bound) const;

    std::vector<int32_t> m_coefficients; // size is the capacity
    int32_t m_degree = -1;
};

// The number of positive divisors of |n|; 0 for 0.
int divisorCount(int32_t n);
// Candidates ±p/q of the rational-root test, p dividing |constant| and q
// dividing |leading|, equal values counted once: 1 when constant is 0, 0 when
// leading is 0.
int rationalCandidateCount(int32_t leading, int32_t constant);
// rationalCandidateCount of a polynomial expression's leading and lowest
// non-zero coefficients.
int rationalCandidateCountOf(MExpression expression);
// The same of what the standard simplification made of an expression, for
// a caller that has it already.
int rationalCandidateCountOfSimplified(MExpression simplified);
// Descartes' rule of signs: sign changes of the coefficients of p(x) and of
// p(-x).
int signChangesPositive(MExpression expression);
int signChangesNegative(MExpression expression);
// The polynomial question types' names for the four above.
int countRationalCandidates(int32_t leading, int32_t constant);
int countPossibleRationalRoots(const MExpression& polynomial);
int signChanges(const MExpression& polynomial);
int signChangesOfNegated(const MExpression& polynomial);
// An upper bound of the number of divisors of any integer up to |n| of the
// same parity.
int divisorCountBound(int64_t n);
