// Factoring of sums: the strategies the normalising pass runs on a sum, in
// a fixed order, and the two solvers that find the integer coefficients of
// quadratic and cubic forms.

#include "math/expression/MExpression.h"

#include "core/CPtrList.h"
#include "core/NumericUtilities.h"
#include "math/values/MIntPolynomial.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace {

// The sizes of sum that grouping splits: two pairs, or two triples.
constexpr int kGroupingFour = 4;
constexpr int kGroupingSix = 6;
// Factor pairs visited by the solvers' fallback for coefficients that are
// not integers, and candidates tried by the rational-root search; each
// integer has far fewer pairs below the coefficient limit.
constexpr int kMaxFactorPairSteps = 4096;
constexpr int kMaxRootCandidates = 4096;
// Rounds of removeFactorOne on a reduced summand.
constexpr int kMaxUnitFactorRounds = 16;
// A root counts when the polynomial's value there is nearly 0 with this
// factor (within 1e-13).
constexpr double kRootToleranceFactor = kStandardToleranceFactor;

// A real integer coefficient.
bool isIntegerNumber(const MNumber& number)
{
    return number.kind() == MNumber::Integer && number.isReal();
}

// Polynomials in one variable are read and rebuilt by the variable's
// letter alone, which would drop a subscript: x_1^2 - 1 is no polynomial
// in x.
bool holdsSubscriptedVariable(const MExpression& node)
{
    if (node.kind() == ExpressionTerm)
        return node.term().variables().hasSubscripts();
    const MExpressionArray& children = node.childArray();
    return std::any_of(children.begin(), children.end(),
                       [](const MExpression* child) { return holdsSubscriptedVariable(*child); });
}

// The summands are all terms with real integer coefficients.
bool allIntegerTerms(const MExpression& sum)
{
    for (const MExpression* summand : sum.childArray()) {
        if (summand->kind() != ExpressionTerm)
            return false;
        MTerm term = summand->term();
        term.normalize();
        if (!isIntegerNumber(term.coefficient()))
            return false;
    }
    return true;
}

MTerm normalizedTerm(MTerm term)
{
    term.normalize();
    return term;
}

// The variable part of a summand term (e and pi counted), normalised.
MTerm variablePartOf(const MExpression& summand)
{
    return normalizedTerm(normalizedTerm(summand.term()).variablePart(0, 0));
}

MNumber summandCoefficient(const MExpression& summand)
{
    return normalizedTerm(summand.term()).coefficient();
}

// A summand whose coefficient became zero: a term, or a product with such a
// term among its factors.
bool roundedToZero(const MExpression& summand)
{
    if (summand.kind() == ExpressionTerm)
        return summand.term().coefficient().isZero();
    if (summand.kind() != ExpressionProduct)
        return false;
    for (int i = 0; i < summand.childCount(); ++i) {
        if (summand.child(i)->kind() == ExpressionTerm && summand.child(i)->term().coefficient().isZero())
            return true;
    }
    return false;
}

// The square or cube root of a variable part; false when it is none.
bool exactRootOf(const MTerm& variablePart, int n, MTerm& root)
{
    if (!variablePart.variableRoot(n, root))
        return false;
    root = normalizedTerm(root);
    return true;
}

// n·X as a term node.
MExpression scaled(const MNumber& n, const MTerm& x)
{
    MTerm term = x * MTerm(n);
    term.normalize();
    return MExpression(term);
}

// Takes one linear factor f1·t + f0 out of the polynomial (rational roots,
// negative ones first, smallest denominators and numerators first); the
// polynomial keeps the rest. False, unchanged, when it has none.
bool takeLinearFactor(MIntPolynomial& polynomial, int32_t& f1, int32_t& f0)
{
    if (!polynomial.isValid() || polynomial.degree() < 1 || polynomial[0] == 0)
        return false;
    const std::vector<int32_t> leading = positiveDivisors(polynomial.leadingCoefficient());
    const std::vector<int32_t> constant = positiveDivisors(polynomial[0]);
    for (int32_t a : leading) {
        for (int sign : {1, -1}) {
            for (int32_t b : constant) {
                // a·t + sign·b, the root -sign·b/a
                MIntPolynomial* factor = polynomial.extractLinearFactor(a, -sign * b);
                if (!factor)
                    continue;
                f1 = (*factor)[1];
                f0 = (*factor)[0];
                delete factor;
                return true;
            }
        }
    }
    return false;
}

// The content of the polynomial taken out (a positive number, since the
// constant coefficient is not 0); 1 when there is none.
int32_t takeContent(MIntPolynomial& polynomial)
{
    CPtrList factors;
    int32_t content = 1;
    if (polynomial.content(factors) && factors.count() == 1)
        content = (*static_cast<const MIntPolynomial*>(factors.getAtValue(factors.getHeadPosition())))[0];
    MIntPolynomial::deleteFactors(factors);
    return content;
}

// A sum of two sums, the groups of a grouping.
MExpression groupedSum(const MExpression& sum, const std::vector<int>& first)
{
    MExpression left;
    MExpression right;
    left.clear();
    right.clear();
    left.setKind(ExpressionSum);
    right.setKind(ExpressionSum);
    for (int i = 0; i < sum.childCount(); ++i) {
        const bool inFirst = std::find(first.begin(), first.end(), i) != first.end();
        (inFirst ? left : right).appendChild(new MExpression(*sum.child(i)));
    }
    left.setSimplifyState(StateNotSimplified);
    right.setSimplifyState(StateNotSimplified);
    return MExpression(ExpressionSum, new MExpression(std::move(left)), new MExpression(std::move(right)));
}

bool evaluatesNearZero(const MExpression& node)
{
    double value = 0.0;
    return node.evaluate(&value) && nearlyEqual(value, 0.0, kRootToleranceFactor);
}

} // namespace

// --- The driver -----------------------------------------------------------------------------

bool MExpression::factorSum(MSimplifyOptions* options)
{
    factorSumSteps(options, true);
    return true;
}

void MExpression::factorSumSteps(MSimplifyOptions* options, bool collectLike)
{
    if (m_kind != ExpressionSum)
        return;
    flattenNested();
    addLikeMatricesAndVectors();
    if (collectLike)
        collectLikeSummands();
    addLikeMatricesAndVectors();
    removeZeros();
    unwrapSingleChild();
    if (m_kind != ExpressionSum)
        return;

    // a/b + c -> (a + b·c)/b
    addFractionsInSum(PassNormalize, options);
    if (factorIntegerPolynomial(kFactorCoefficientLimit, options))
        return;
    factorOutCommonFactor(options);
    if (m_kind != ExpressionSum)
        return;

    // The degree and the polynomial test each cost a simplified copy of the
    // sum. Only a sum of integer terms can take the first three strategies
    // and grouping; the last also needs a polynomial that, in descending
    // powers, begins and ends with terms, which a sum of terms always does
    // once sorted and any other sum only as it stands. A sum that is none
    // of these needs not even its largest number.
    const auto isTerm = [](const MExpression* summand) { return summand->kind() == ExpressionTerm; };
    const bool endsInTerms = std::all_of(m_children.begin(), m_children.end(), isTerm)
                             || (isTerm(child(0)) && isTerm(child(childCount() - 1)));
    if (!endsInTerms)
        return;
    double largest = 0.0;
    if (!largestNumber(largest))
        return;
    if (largest < kFactorCoefficientLimit) {
        if (allIntegerTerms(*this)) {
            const int n = degree(true, true);
            if (n >= 2) {
                // Each strategy does nothing once an earlier one left a product.
                factorTwoSquares(options);
                factorQuadraticForm(options);
                factorCubes(options);
                factorOutRationalRoots(n, options);
            }
        } else if (endsInTerms && isPolynomial()) {
            factorOutRationalRoots(degree(true, true), options);
        }
        factorByGrouping();
    }
}

// --- Integer polynomials in one variable ----------------------------------------------------------

bool MExpression::factorIntegerPolynomial(int coefficientLimit, MSimplifyOptions* options)
{
    // Only a term or a sum of terms makes a polynomial; most other sums are
    // told by a summand, before the walks of the whole tree below.
    const auto isTerm = [](const MExpression* node) { return node->kind() == ExpressionTerm; };
    const bool sumOfTerms = m_kind == ExpressionSum && std::all_of(m_children.begin(), m_children.end(), isTerm);
    if (m_kind != ExpressionTerm && !sumOfTerms)
        return false;
    if (hasFunctionNode() || hasImaginary() || !hasConstantDenominators() || holdsSubscriptedVariable(*this))
        return false;
    MIntPolynomial polynomial(*this, 1);
    if (!polynomial.isValid())
        return false;

    CPtrList factors;
    const int mode = options ? options->integerFactoringMode : MSimplifyOptions().integerFactoringMode;
    polynomial.factor(factors, coefficientLimit, mode);
    if (factors.isEmpty())
        return true; // x^2 + 1 stays

    MTerm variables;
    variableProduct(variables, false, false);
    const int symbol = static_cast<unsigned char>(variables.firstSymbol(0));

    // Written in ascending powers when the sum was typed that way: 6 - 5x + x^2.
    bool ascending = m_kind == ExpressionSum && variableCount(0, 0) <= 1 && allIntegerTerms(*this);
    for (int i = 1; ascending && i < childCount(); ++i)
        ascending = child(i - 1)->term().degree(0) <= child(i)->term().degree(0);

    if (polynomial.degree() != 0)
        factors.addTail(new MIntPolynomial(polynomial));
    normalizeFactorSigns(factors, ascending ? 1 : 0);

    // x^2 - 5x + 6 -> (x - 3)(x - 2)
    m_children.deleteAll();
    m_kind = ExpressionProduct;
    for (POSITION position = factors.getHeadPosition(); position;) {
        const auto* factor = static_cast<const MIntPolynomial*>(factors.getNext(position));
        appendChild(new MExpression(*factor, symbol, ascending ? 1 : 0));
    }
    MIntPolynomial::deleteFactors(factors);
    m_term = MTerm(0);
    unwrapSingleChild();
    setSimplifyState(StateNotSimplified);
    return true;
}

// --- Common factor ------------------------------------------------------------------------------

bool MExpression::undoneByReducedSum(const MExpression& common, const MExpression& reduced)
{
    // Of a factor and its reciprocal, one is a power with a negative
    // exponent (x^(-c)) or a quotient; a factor with neither part is never
    // given back, and the search for the next one is spared.
    const auto reciprocalPart = [](const MExpression& node) {
        return node.kind() == ExpressionQuotient
            || (node.kind() == ExpressionPower && node.childCount() == 2 && node.child(1)->startsNegative());
    };
    const MExpressionArray& parts = common.childArray();
    if (!reciprocalPart(common)
        && !(common.kind() == ExpressionProduct
             && std::any_of(parts.begin(), parts.end(), [&](const MExpression* part) { return reciprocalPart(*part); })))
        return false;
    MExpression again(*reduced.child(0));
    for (int i = 1; i < reduced.childCount() && !again.equalsInteger(1); ++i) {
        MExpression next;
        greatestCommonFactor(next, again, *reduced.child(i));
        again = std::move(next);
    }
    if (again.equalsInteger(1))
        return false;
    MExpression product = common * again;
    product.simplifyNode(nullptr);
    return product.equalsInteger(1);
}

void MExpression::factorOutCommonFactor(MSimplifyOptions* options)
{
    if (m_kind != ExpressionSum)
        return;
    for (const MExpression* summand : m_children) {
        if (summand->equalsInteger(1))
            return;
    }

    // The first pair is read in place: most sums end there, and a copy of
    // the first summand would be thrown away.
    MExpression common;
    if (childCount() < 2)
        common = *child(0);
    for (int i = 1; i < childCount(); ++i) {
        MExpression next;
        greatestCommonFactor(next, i == 1 ? *child(0) : common, *child(i));
        common = std::move(next);
        if (common.equalsInteger(1))
            return;
    }

    MExpression reduced;
    reduced.clear();
    reduced.setKind(ExpressionSum);
    for (const MExpression* summand : m_children) {
        MExpression quotient(ExpressionQuotient, new MExpression(*summand), new MExpression(common));
        quotient.cancelTermFactors();
        quotient.cancelQuotientFactors(CommandSimplify);
        quotient.reduceQuotient();
        quotient.cancelTermFactors();
        for (int round = 0; round < kMaxUnitFactorRounds && quotient.removeFactorOne(); ++round) {
        }
        // A common factor that is a sum, (x + y) of ax + ay, cancels only
        // once the summand is factored too.
        if (quotient.kind() == ExpressionQuotient)
            quotient.normalizeNode(options);
        // A summand the factor does not divide would leave it inside the
        // sum, and the normalising pass would take it out again forever.
        if (quotient.kind() == ExpressionQuotient || quotient.kind() == ExpressionInvalid)
            return;
        // A decimal far smaller than the factor's coefficient rounds to
        // zero in the quotient: taking the factor out would lose the summand.
        if (roundedToZero(quotient))
            return;
        reduced.appendChild(new MExpression(std::move(quotient)));
    }
    reduced.setSimplifyState(StateNotSimplified);
    // x^(b-c)·x^c + x^e·x^(1-c): taking out x^(-c) leaves summands whose
    // common factor is x^c, and the normalising pass would take each out
    // in turn forever. Such a factor is left in.
    if (undoneByReducedSum(common, reduced))
        return;

    // 6x^2y + 4xy^2 -> 2xy·(3x + 2y)
    MExpression product(ExpressionProduct, new MExpression(std::move(common)), new MExpression(std::move(reduced)));
    *this = std::move(product);
    tidyNode();
    normalizeNode(options);
}

// --- Special forms ------------------------------------------------------------------------------

bool MExpression::factorTwoSquares(MSimplifyOptions* options)
{
    if (m_kind != ExpressionSum || childCount() != 2 || !allIntegerTerms(*this) || variableCount(1, 1) == 0)
        return false;
    MTerm x;
    MTerm y;
    if (!exactRootOf(variablePartOf(*child(0)), 2, x) || !exactRootOf(variablePartOf(*child(1)), 2, y))
        return false;
    const MNumber a = summandCoefficient(*child(0));
    const MNumber c = summandCoefficient(*child(1));
    MNumber p, q, r, s;
    if (!factorQuadraticCoefficients(a, MNumber(0), c, p, q, r, s))
        return false;
    // 4x^2 - 9y^2 -> (2x + 3y)(2x - 3y)
    *this = (scaled(p, x) + scaled(q, y)) * (scaled(r, x) + scaled(s, y));
    normalizeNode(options);
    return true;
}

bool MExpression::factorQuadraticForm(MSimplifyOptions* options)
{
    if (m_kind != ExpressionSum || childCount() != 3 || !allIntegerTerms(*this))
        return false;
    std::array<MTerm, 3> parts;
    std::array<MTerm, 3> roots;
    std::array<bool, 3> square{};
    std::array<MNumber, 3> numbers;
    for (int i = 0; i < 3; ++i) {
        parts[size_t(i)] = variablePartOf(*child(i));
        square[size_t(i)] = exactRootOf(parts[size_t(i)], 2, roots[size_t(i)]);
        numbers[size_t(i)] = summandCoefficient(*child(i));
    }
    const auto productIs = [](const MTerm& part, const MTerm& a, const MTerm& b) {
        return part == normalizedTerm(a * b);
    };

    // Which summand is which; a later arrangement replaces an earlier one.
    int xIndex = -1, yIndex = -1, aIndex = 0, bIndex = 0, cIndex = 0;
    const auto arrange = [&](int x, int y, int a, int b, int c) {
        xIndex = x;
        yIndex = y;
        aIndex = a;
        bIndex = b;
        cIndex = c;
    };
    if (square[0] && square[2] && productIs(parts[1], roots[0], roots[2]))
        arrange(0, 2, 0, 1, 2);
    if (square[1] && square[2] && productIs(parts[0], roots[1], roots[2]))
        arrange(1, 2, 1, 0, 2);
    if (square[0] && square[1] && productIs(parts[2], roots[0], roots[1]))
        arrange(0, 1, 0, 2, 1);
    if (xIndex < 0)
        return false;

    MNumber p, q, r, s;
    if (!factorQuadraticCoefficients(numbers[size_t(aIndex)], numbers[size_t(bIndex)], numbers[size_t(cIndex)], p,
                                     q, r, s))
        return false;
    const MTerm& x = roots[size_t(xIndex)];
    const MTerm& y = roots[size_t(yIndex)];
    // x^2 + 5xy + 6y^2 -> (x + 2y)(x + 3y)
    *this = (scaled(p, x) + scaled(q, y)) * (scaled(r, x) + scaled(s, y));
    normalizeNode(options);
    return true;
}

bool MExpression::factorCubes(MSimplifyOptions* options)
{
    if (m_kind != ExpressionSum || childCount() < 2 || childCount() > 4 || !allIntegerTerms(*this))
        return false;
    MExpression ordered(*this);
    char focus = normalizedTerm(ordered.child(0)->term()).firstSymbol(1);
    if (focus == 0)
        focus = normalizedTerm(ordered.child(ordered.childCount() - 1)->term()).firstSymbol(1);
    if (focus == 0)
        return false;
    ordered.sortByPowers(focus, SortDescending);

    const int count = ordered.childCount();
    MTerm x;
    MTerm y;
    if (!exactRootOf(variablePartOf(*ordered.child(0)), 3, x)
        || !exactRootOf(variablePartOf(*ordered.child(count - 1)), 3, y))
        return false;
    const MNumber a = summandCoefficient(*ordered.child(0));
    const MNumber d = summandCoefficient(*ordered.child(count - 1));
    const MTerm xxy = normalizedTerm(x * x * y);
    const MTerm xyy = normalizedTerm(x * y * y);
    MNumber b(0);
    MNumber c(0);
    if (count == 3) {
        const MTerm middle = variablePartOf(*ordered.child(1));
        if (middle == xxy)
            b = summandCoefficient(*ordered.child(1));
        else if (middle == xyy)
            c = summandCoefficient(*ordered.child(1));
        else
            return false;
    } else if (count == 4) {
        if (variablePartOf(*ordered.child(1)) != xxy || variablePartOf(*ordered.child(2)) != xyy)
            return false;
        b = summandCoefficient(*ordered.child(1));
        c = summandCoefficient(*ordered.child(2));
    }

    MNumber p, q, r, s, u;
    if (!factorCubicCoefficients(a, b, c, d, p, q, r, s, u))
        return false;
    // x^3 - 8y^3 -> (x - 2y)(x^2 + 2xy + 4y^2)
    MExpression quadratic = scaled(r, normalizedTerm(x * x)) + scaled(s, normalizedTerm(x * y));
    quadratic += scaled(u, normalizedTerm(y * y));
    quadratic.flattenNested();
    *this = (scaled(p, x) + scaled(q, y)) * quadratic;
    applyCommand(CommandNormalForm, options);
    return true;
}

// --- Rational roots ---------------------------------------------------------------------------------

bool MExpression::factorOutRationalRoots(int degree, MSimplifyOptions* options)
{
    if (m_kind != ExpressionSum || degree < 4)
        return false;
    if (holdsSubscriptedVariable(*this))
        return false;
    MExpression f(*this);
    if (!f.isPolynomial() || f.variableCount(1, 1) != 1)
        return false;
    MTerm variables;
    f.variableProduct(variables, true, true);
    const char symbol = normalizedTerm(variables).firstSymbol(1);
    f.sortByPowers(symbol, SortDescending);
    if (f.kind() != ExpressionSum || f.child(0)->kind() != ExpressionTerm
        || f.child(f.childCount() - 1)->kind() != ExpressionTerm)
        return false;
    const MNumber leading = summandCoefficient(*f.child(0));
    const MNumber constant = summandCoefficient(*f.child(f.childCount() - 1));
    const MExpression variable{MTerm(MVariablePower(symbol, 1))};

    MExpression collected;
    bool found = false;
    // Candidates p/q: p runs through the factor pairs of the constant, and
    // each time it has run out q takes its next pair and p starts again.
    MNumber p(1), pPartner(constant);
    MNumber q(1), qPartner(leading);
    for (int step = 0; step < kMaxRootCandidates; ++step) {
        const MNumber root = p / q;
        bool isRoot = false;
        if (root.kind() != MNumber::Error && root.isReal()) {
            MExpression atRoot(f);
            atRoot.substitute(symbol, MExpression(root), false);
            isRoot = evaluatesNearZero(atRoot);
        }
        if (isRoot) {
            // F = (x - r)·Q
            MExpression linear = variable + MExpression(-root);
            MExpression quotient;
            MExpression remainder;
            if (!polynomialLongDivision(f, linear, quotient, remainder) || !evaluatesNearZero(remainder))
                return false;
            collected = found ? collected * linear : linear;
            found = true;
            f = std::move(quotient);
            continue; // the same candidate again: a repeated root
        }
        if (!p.nextFactorPair(pPartner)) {
            if (!q.nextFactorPair(qPartner))
                break;
            p = MNumber(1);
            pPartner = constant;
        }
    }
    if (!found)
        return true;
    *this = collected * f;
    applyCommand(CommandNormalForm, options);
    return true;
}

// --- Grouping ------------------------------------------------------------------------------------

bool MExpression::factorByGrouping()
{
    // The shape first: counting the variables walks every subscript.
    if (m_kind != ExpressionSum || (childCount() != kGroupingFour && childCount() != kGroupingSix))
        return false;
    for (const MExpression* summand : m_children) {
        if (summand->kind() != ExpressionTerm)
            return false;
    }
    if (variableCount(0, 0) < 2)
        return false;

    const auto tryGrouping = [this](const std::vector<int>& first) {
        MExpression grouped = groupedSum(*this, first);
        grouped.factorOutCommonFactor(nullptr);
        if (grouped.kind() != ExpressionProduct)
            return false;
        // ax + ay + bx + by -> (x + y)(a + b)
        *this = std::move(grouped);
        return true;
    };

    if (childCount() == kGroupingFour)
        return tryGrouping({0, 1}) || tryGrouping({0, 2});
    if (childCount() == kGroupingSix) {
        for (int j = 1; j < kGroupingSix; ++j) {
            for (int l = j + 1; l < kGroupingSix; ++l) {
                if (tryGrouping({0, j, l}))
                    return true;
            }
        }
    }
    return false;
}

// --- Coefficient solvers ---------------------------------------------------------------------------

bool MExpression::factorQuadraticCoefficients(const MNumber& a, const MNumber& b, const MNumber& c, MNumber& p,
                                              MNumber& q, MNumber& r, MNumber& s)
{
    if (isIntegerNumber(a) && isIntegerNumber(b) && isIntegerNumber(c)) {
        MIntPolynomial polynomial(a.integerValue(), b.integerValue(), c.integerValue());
        if (!polynomial.isValid() || polynomial.degree() != 2)
            return false;
        const int32_t k = takeContent(polynomial);
        int32_t f1 = 0;
        int32_t f0 = 0;
        if (!takeLinearFactor(polynomial, f1, f0) || polynomial.degree() != 1)
            return false;
        // The content and the factor stay below the coefficient bound, so
        // the products fit.
        p = MNumber(int(int64_t(k) * f1));
        q = MNumber(int(int64_t(k) * f0));
        r = MNumber(polynomial[1]);
        s = MNumber(polynomial[0]);
        return true;
    }

    if (a.isZero() || c.isZero())
        return false;
    MNumber rr(1), pp(a);
    for (int outer = 0; outer < kMaxFactorPairSteps; ++outer) {
        MNumber qq(1), ss(c);
        for (int inner = 0; inner < kMaxFactorPairSteps; ++inner) {
            MNumber sum;
            if ((pp * ss).add(qq * rr, sum) && sum == b && !pp.isImaginary() && !qq.isImaginary()
                && !rr.isImaginary() && !ss.isImaginary()) {
                p = pp;
                q = qq;
                r = rr;
                s = ss;
                return true;
            }
            if (!qq.nextFactorPair(ss))
                break;
        }
        if (!rr.nextFactorPair(pp))
            break;
    }
    return false;
}

bool MExpression::factorCubicCoefficients(const MNumber& a, const MNumber& b, const MNumber& c, const MNumber& d,
                                          MNumber& p, MNumber& q, MNumber& r, MNumber& s, MNumber& u)
{
    if (isIntegerNumber(a) && isIntegerNumber(b) && isIntegerNumber(c) && isIntegerNumber(d)) {
        MIntPolynomial polynomial(a.integerValue(), b.integerValue(), c.integerValue(), d.integerValue());
        if (!polynomial.isValid() || polynomial.degree() != 3)
            return false;
        const int32_t k = takeContent(polynomial);
        int32_t f1 = 0;
        int32_t f0 = 0;
        if (!takeLinearFactor(polynomial, f1, f0) || polynomial.degree() != 2)
            return false;
        p = MNumber(int(int64_t(k) * f1));
        q = MNumber(int(int64_t(k) * f0));
        r = MNumber(polynomial[2]);
        s = MNumber(polynomial[1]);
        u = MNumber(polynomial[0]);
        return true;
    }

    if (a.isZero() || d.isZero())
        return false;
    MNumber rr(1), pp(a);
    for (int outer = 0; outer < kMaxFactorPairSteps; ++outer) {
        MNumber qq(1), uu(d);
        for (int inner = 0; inner < kMaxFactorPairSteps; ++inner) {
            // s = (b - q·r)/p, then p·u + q·s must give c
            MNumber difference;
            if (b.subtract(qq * rr, difference)) {
                const MNumber ss = difference / pp;
                MNumber sum;
                if (ss.kind() != MNumber::Error && (pp * uu).add(qq * ss, sum) && sum == c) {
                    p = pp;
                    q = qq;
                    r = rr;
                    s = ss;
                    u = uu;
                    return true;
                }
            }
            if (!qq.nextFactorPair(uu))
                break;
        }
        if (!rr.nextFactorPair(pp))
            break;
    }
    return false;
}
