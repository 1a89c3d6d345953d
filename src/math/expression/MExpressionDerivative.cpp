// Symbolic differentiation, in place, with the mistake codes that build
// typical wrong derivatives for answer choices. The rules build their
// results from copies and never simplify them as a whole.

#include "math/expression/MExpression.h"
#include "math/expression/MExpressionDerivativeSupport.h"

#include "core/RandomHelpers.h"
#include "math/values/MVariableList.h"
#include "math/values/MVariablePower.h"

#include <cstdint>
#include <limits>

namespace {

constexpr char kVariableE = 'e';
constexpr char kVariableI = 'i';

constexpr int kLogFillerLow = 1;

// Where the random fillers of the rules begin within their families.
constexpr int kQuotientFillerFirst = 105;
constexpr int kProductFillerFirst = 207;
constexpr int kRootFillerFirst = 306;
constexpr int kGeneralFillerFirst = 307;
constexpr int kPassThroughFillerFirst = 606;

// A Leibniz node: order, function, variable.
constexpr int kLeibnizChildCount = 3;
constexpr int kLeibnizOrderIndex = 0;
constexpr int kLeibnizVariableIndex = 2;

// The constants the product rule returns for two of its codes.
constexpr int kProductConstantFive = 5;
constexpr int kProductConstantSix = 6;

bool inRange(int code, int low, int high)
{
    return code >= low && code <= high;
}

bool isGeneral(int code)
{
    return inRange(code, MExpression::GeneralMistakeFirst, MExpression::GeneralMistakeLast);
}

bool isPassThrough(int code)
{
    return inRange(code, MExpression::PassThroughMistakeFirst, MExpression::PassThroughMistakeLast);
}

MExpression randomFiller()
{
    return MExpression(randomIntInRange(-kFillerBound, kFillerBound, false));
}

MExpression logFiller()
{
    return MExpression(randomIntInRange(kLogFillerLow, kFillerBound, false));
}

// Only an operand without variables is compared with the constant.
bool isConstantValue(const MExpression& x, int n)
{
    return !x.hasVariablesOrImaginary(0) && x == MExpression(n);
}

// Whether the node compares equal to e. Simplifying never brings in an e
// that was not there, so a node without one needs no simplified copy.
bool isEulerBase(const MExpression& node)
{
    return node.dependsOnVariable(kVariableE) && node == expressionE;
}

// A copy of the node differentiated with the code.
MExpression derivativeOf(const MExpression& node, char variable, int mistake)
{
    MExpression copy(node);
    copy.differentiateNode(variable, mistake);
    return copy;
}

// The term of the variable to the first power.
MExpression variableTerm(char variable)
{
    return MExpression(MTerm(MVariablePower(variable, 1)));
}

} // namespace

// --- Entry and dispatch ----------------------------------------------------------------------------

int MExpression::differentiate(char variable, int mistake)
{
    // The rules compare operands with constants through simplified copies,
    // the same operands at every level of a nested tree.
    const PassMemoScope memo;
    return differentiateNode(variable, mistake);
}

int MExpression::differentiateNode(char variable, int mistake)
{
    if (variable == 0) {
        variable = soleVariable();
        if (variable == 0)
            return 0;
    }
    if (variable == kVariableE || variable == kVariableI)
        return 0;

    switch (m_kind) {
    case ExpressionSum:
        for (MExpression* summand : m_children)
            summand->differentiateNode(variable, mistake);
        setSimplifyState(StateNotSimplified);
        // (3x^2 + 5)' -> 6x + 0 -> 6x
        removeZero();
        if (childCount() == 1)
            unwrapSingleChild();
        return 1;
    case ExpressionProduct:
        // Every factor's summand of the product rule holds all the others.
        if (childCount() > 1 && exceedsSize(kMaxDerivativeSize / childCount())) {
            clearToIllegal();
            return 0;
        }
        differentiateProduct(variable, mistake);
        return 1;
    case ExpressionQuotient:
        differentiateQuotient(variable, mistake);
        return 1;
    case ExpressionPower:
        differentiatePower(variable, mistake);
        return 1;
    case ExpressionTerm:
        m_term.differentiate(variable, mistake);
        setSimplifyState(StateNotSimplified);
        return 1;
    case ExpressionRoot:
        differentiateRoot(variable, mistake);
        return 1;
    case ExpressionLog:
        differentiateLog(variable, mistake);
        return 1;
    case ExpressionSin:
    case ExpressionCos:
    case ExpressionTan:
    case ExpressionSec:
    case ExpressionCsc:
    case ExpressionCot:
    case ExpressionArcSin:
    case ExpressionArcCos:
    case ExpressionArcTan:
    case ExpressionArcSec:
    case ExpressionArcCsc:
    case ExpressionArcCot:
        differentiateTrig(variable, mistake);
        return 1;
    case ExpressionLeibnizDerivative:
        // d^n f/dx^n -> d^(n+1) f/dx^(n+1); a node without its variable
        // child, or of another variable, is a constant left as it is.
        if (childCount() == kLeibnizChildCount && *child(kLeibnizVariableIndex) == variableTerm(variable))
            *child(kLeibnizOrderIndex) += expressionOne;
        return 1;
    default:
        // abs, limits, floors, payload kinds ... have no rule.
        clearToIllegal();
        return 0;
    }
}

// --- Combinators ---------------------------------------------------------------------------------

MExpression MExpression::subtractNonZero(const MExpression& a, const MExpression& b)
{
    const bool aZero = isConstantValue(a, 0);
    const bool bZero = isConstantValue(b, 0);
    if (aZero && bZero)
        return MExpression(0);
    // 0 - y -> -y
    if (aZero)
        return -b;
    // x - 0 -> x
    if (bZero)
        return a;
    return a - b;
}

MExpression MExpression::divideNonOne(const MExpression& a, const MExpression& b)
{
    // x / 1 -> x
    if (isConstantValue(b, 1))
        return a;
    return a / b;
}

MExpression MExpression::powerNonOne(const MExpression& a, const MExpression& b)
{
    // x ^ 1 -> x
    if (isConstantValue(b, 1))
        return a;
    return a ^ b;
}

bool MExpression::dependsOnVariable(char variable) const
{
    if (m_kind == ExpressionTerm)
        return m_term.containsSymbol(variable);
    for (int i = childCount() - 1; i >= 0; --i) {
        if (child(i)->dependsOnVariable(variable))
            return true;
    }
    return false;
}

// --- Products ------------------------------------------------------------------------------------

void MExpression::differentiateProduct(char variable, int mistake)
{
    if (m_kind != ExpressionProduct)
        return;
    if (childCount() < 2) {
        // A product of one factor is that factor; an empty one is the
        // constant 1, whose derivative is 0.
        if (childCount() == 1) {
            replaceByChild(0);
            differentiateNode(variable, mistake);
        } else {
            *this = MExpression(0);
            setSimplifyState(StateNotSimplified);
        }
        return;
    }

    // The node's content is replaced by the result at the end, so u and the
    // rest of the product v are taken out of it rather than copied.
    const MExpression u(std::move(*child(0)));
    MExpression v(std::move(*this));
    v.childArray().deleteAt(0);
    if (v.childCount() == 1)
        v.unwrapSingleChild();

    auto derivative = [&](const MExpression& factor) {
        if (isGeneral(mistake)) {
            if (factor.countTermsWithSymbol(variable) > 0)
                return derivativeOf(factor, variable, mistake);
            return MExpression(0);
        }
        return derivativeOf(factor, variable, isPassThrough(mistake) ? mistake : DerivativeCorrect);
    };
    MExpression du = derivative(u);
    MExpression dv = derivative(v);

    MExpression result;
    switch (mistake) {
    case 201:
        // u'·v' twice, as a sum
        result = addNonZero(multiplyNonOne(du, dv), multiplyNonOne(du, dv));
        break;
    case 202:
        result = multiplyNonOne(u, dv);
        break;
    case 203:
        result = addNonZero(du, dv);
        break;
    case 204:
        result = multiplyNonOne(du, v);
        break;
    case 205:
        result = MExpression(kProductConstantFive);
        break;
    case 206:
        result = MExpression(kProductConstantSix);
        break;
    default:
        if (inRange(mistake, kProductFillerFirst, ProductMistakeLast)
            || inRange(mistake, kGeneralFillerFirst, GeneralMistakeLast))
            result = randomFiller();
        else
            // (uv)' = u·v' + v·u'; v' holds the whole rest of the product
            // rule and is taken over, not copied
            result = addNonZero(multiplyNonOne(MExpression(u), std::move(dv)), multiplyNonOne(std::move(v), std::move(du)));
        break;
    }
    absorb(result);
    setSimplifyState(StateNotSimplified);
}

// --- Quotients -----------------------------------------------------------------------------------

bool MExpression::liftDenominatorPower(char variable)
{
    if (m_kind != ExpressionQuotient || childCount() != 2 || child(0)->dependsOnVariable(variable))
        return false;
    MExpression& numerator = *child(0);
    MExpression& denominator = *child(1);

    // The power B^E may move up: B is i or a single symbol other than pi
    // (x, e) to the first power with coefficient 1, and E is no sum.
    auto liftablePower = [](const MExpression& power) {
        return power.kind() == ExpressionPower && power.childCount() == 2
            && power.child(0)->kind() == ExpressionTerm && power.child(0)->isSimpleVariable(true, true)
            && power.child(1)->kind() != ExpressionSum;
    };
    auto negateExponent = [](MExpression& power) {
        const MExpression negated = -*power.child(1);
        *power.child(1) = negated;
        power.setSimplifyState(StateNotSimplified);
    };

    switch (denominator.kind()) {
    case ExpressionTerm: {
        // c / (a·x^w) -> c·x^(-w) / a
        const int32_t w = denominator.term().exponentOf(variable);
        denominator.term().setExponent(variable, 0);
        denominator.setSimplifyState(StateNotSimplified);
        numerator *= variableTerm(variable) ^ MExpression(int(-int64_t(w)));
        setSimplifyState(StateNotSimplified);
        removeFactorOne();
        return true;
    }
    case ExpressionPower: {
        // c / B^E -> c·B^(-E)
        if (!liftablePower(denominator))
            return false;
        MExpression power(denominator);
        negateExponent(power);
        MExpression product(numerator);
        product *= power;
        absorb(product);
        setSimplifyState(StateNotSimplified);
        return true;
    }
    case ExpressionProduct: {
        // c / (k·B^E) -> c·B^(-E) / k
        int powerIndex = -1;
        for (int i = 0; i < denominator.childCount(); ++i) {
            const MExpression& factor = *denominator.child(i);
            if (factor.kind() == ExpressionPower && factor.containsVariable(variable)) {
                if (powerIndex >= 0)
                    return false;
                powerIndex = i;
            } else if (factor.kind() != ExpressionTerm || factor.term().variableCount(0, 0) != 0
                       || factor.term().isImaginary()) {
                return false;
            }
        }
        if (powerIndex < 0 || !liftablePower(*denominator.child(powerIndex)))
            return false;
        MExpression power(*denominator.child(powerIndex));
        denominator.childArray().deleteAt(powerIndex);
        if (denominator.childCount() == 1)
            denominator.unwrapSingleChild();
        denominator.setSimplifyState(StateNotSimplified);
        negateExponent(power);
        numerator *= power;
        setSimplifyState(StateNotSimplified);
        return true;
    }
    default:
        return false;
    }
}

void MExpression::differentiateQuotient(char variable, int mistake)
{
    if (m_kind != ExpressionQuotient || childCount() != 2)
        return;
    // The operands are read in place until the result replaces them; only
    // the lifting of a denominator power changes them, and it differentiates
    // the node anew. The correct rule's last use of each moves it out.
    const MExpression& n = *child(0);
    const MExpression& d = *child(1);
    auto takeN = [this]() { return MExpression(std::move(*child(0))); };
    auto takeD = [this]() { return MExpression(std::move(*child(1))); };
    const bool nVar = n.dependsOnVariable(variable);
    const bool dVar = d.dependsOnVariable(variable);
    const bool filler = inRange(mistake, kQuotientFillerFirst, QuotientMistakeLast)
        || inRange(mistake, kGeneralFillerFirst, GeneralMistakeLast)
        || inRange(mistake, kPassThroughFillerFirst, PassThroughMistakeLast);
    const MExpression two(2);

    // The rows 101-104 of the rule.
    auto mistakeForm = [&](const MExpression& dn, const MExpression& dd) {
        const MExpression numerator = subtractNonZero(multiplyNonOne(d, dn), multiplyNonOne(n, dd));
        switch (mistake) {
        case 101:
            // the numerator squared below
            return divideNonOne(numerator, n ^ two);
        case 102:
            // no denominator
            return numerator;
        case 103:
            // the denominator not squared
            return divideNonOne(numerator, d);
        default:
            return divideNonOne(subtractNonZero(dn, dd), d ^ two);
        }
    };
    const bool actingMistake = inRange(mistake, QuotientMistakeFirst, kQuotientFillerFirst - 1);

    MExpression result;
    if (dVar) {
        if (liftDenominatorPower(variable)) {
            differentiateNode(variable, mistake);
            return;
        }
        if (nVar) {
            const int passed = isPassThrough(mistake) ? mistake : DerivativeCorrect;
            MExpression dn = derivativeOf(n, variable, passed);
            MExpression dd = derivativeOf(d, variable, passed);
            // D is read in the numerator before it moves into the
            // denominator, so each numerator is built first.
            if (actingMistake) {
                result = mistakeForm(dn, dd);
            } else if (filler) {
                result = randomFiller();
            } else if (isConstantValue(dn, 1)) {
                // (N/D)' = (D - N·D') / D^2
                MExpression numerator = d - productNode(takeN(), std::move(dd));
                result = std::move(numerator) / (takeD() ^ two);
            } else if (isConstantValue(dd, 1)) {
                // (N/D)' = (D·N' - N) / D^2
                MExpression numerator = productNode(d, std::move(dn)) - takeN();
                result = std::move(numerator) / (takeD() ^ two);
            } else if (isConstantValue(dd, -1)) {
                // (N/D)' = (D·N' + N) / D^2
                MExpression numerator = productNode(d, std::move(dn)) + takeN();
                result = std::move(numerator) / (takeD() ^ two);
            } else {
                // (N/D)' = (D·N' - N·D') / D^2; the derivatives are taken
                // over, not copied
                MExpression numerator = productNode(d, std::move(dn)) - productNode(takeN(), std::move(dd));
                result = std::move(numerator) / (takeD() ^ two);
            }
        } else {
            const MExpression dn(0);
            const int passed = isGeneral(mistake) || isPassThrough(mistake) ? mistake : DerivativeCorrect;
            MExpression dd = derivativeOf(d, variable, passed);
            if (mistake == 104)
                // the difference the other way round: D' / D^2
                result = divideNonOne(subtractNonZero(dd, dn), d ^ two);
            else if (actingMistake)
                result = mistakeForm(dn, dd);
            else if (filler)
                result = randomFiller();
            else if (isConstantValue(n, 1))
                // (1/D)' = -D' / D^2
                result = (-std::move(dd)) / (takeD() ^ two);
            else if (isConstantValue(n, -1))
                // (-1/D)' = D' / D^2
                result = std::move(dd) / (takeD() ^ two);
            else if (isConstantValue(dd, 1))
                // (c/D)' = -c / D^2 when D' = 1
                result = (-takeN()) / (takeD() ^ two);
            else
                // (c/D)' = (-c)·D' / D^2
                result = ((-takeN()) * std::move(dd)) / (takeD() ^ two);
        }
    } else if (nVar) {
        const MExpression dd(0);
        const int passed = isGeneral(mistake) || isPassThrough(mistake) ? mistake : DerivativeCorrect;
        MExpression dn = derivativeOf(n, variable, passed);
        if (actingMistake)
            result = mistakeForm(dn, dd);
        else if (filler)
            result = randomFiller();
        else
            // (N/c)' = N' / c
            result = MExpression(ExpressionQuotient, new MExpression(std::move(dn)), new MExpression(takeD()));
    } else if (inRange(mistake, QuotientMistakeFirst, QuotientMistakeLast) || isGeneral(mistake)) {
        result = randomFiller();
    } else {
        // (c/k)' = 0, but c/0 has no derivative
        const bool zeroDenominator = isConstantValue(d, 0);
        result = MExpression(0);
        if (zeroDenominator)
            result.setKind(ExpressionInvalid);
    }
    absorb(result);
    setSimplifyState(StateNotSimplified);
}

// --- Powers and roots ----------------------------------------------------------------------------

void MExpression::differentiatePower(char variable, int mistake)
{
    if (m_kind != ExpressionPower || childCount() != 2)
        return;
    // Read in place: the node changes only when the result replaces it.
    const MExpression& power = *this;
    const MExpression& b = *child(0);
    const MExpression& e = *child(1);
    MExpression db = derivativeOf(b, variable, isPassThrough(mistake) ? mistake : DerivativeCorrect);
    const MExpression de = derivativeOf(e, variable, DerivativeCorrect);
    const bool eBase = isEulerBase(b);
    const bool constantExponent = isConstantValue(de, 0);

    auto eMinusOne = [&]() { return e - expressionOne; };
    // E - 1 simplified. Nearly every exponent met is a whole number, which
    // is lowered as it stands rather than through a pass.
    auto simplifiedEMinusOne = [&]() {
        if (e.kind() == ExpressionTerm && e.term().isInteger()) {
            const int32_t n = e.term().coefficient().integerValue();
            if (n > std::numeric_limits<int32_t>::min()) {
                // A copy of the exponent's node keeps its display codes,
                // as the pass does.
                MExpression lowered(e);
                lowered.term() = MTerm(int(n - 1));
                lowered.setSimplifyState(StateSimplified);
                return lowered;
            }
        }
        MExpression lowered = eMinusOne();
        lowered.simplifyNode();
        return lowered;
    };
    // (B^E)' with a constant base or argument change: B^E·E' or B^E·ln B·E'
    auto exponentRule = [&]() { return eBase ? power * de : (power * ln(b)) * de; };

    MExpression result;
    if (!isGeneral(mistake)) {
        if (constantExponent) {
            // (B^E)' = E·B^(E-1)·B'; the parts are built once, and the base
            // and exponent move in from the node the result replaces, as the
            // base may hold a deep tree
            MExpression lowered = simplifiedEMinusOne();
            MExpression base(std::move(*child(0)));
            MExpression exponent(std::move(*child(1)));
            MExpression raised = isConstantValue(lowered, 1) ? std::move(base) : std::move(base) ^ std::move(lowered);
            result = multiplyNonOne(multiplyNonOne(std::move(exponent), std::move(raised)), std::move(db));
        } else if (isConstantValue(db, 0)) {
            result = exponentRule();
        } else if (isConstantValue(db, 1)) {
            // (B^E)' = B^E·(E'·ln B + E/B)
            result = power * (de * ln(b) + e / b);
        } else {
            // (B^E)' = B^E·(E'·ln B + E·B'/B)
            result = power * (de * ln(b) + (e * db) / b);
        }
    } else if (mistake >= kGeneralFillerFirst) {
        result = randomFiller();
    } else if (constantExponent) {
        switch (mistake) {
        case 301:
            // the exponent not lowered
            result = multiplyNonOne(multiplyNonOne(e, powerNonOne(b, e)), db);
            break;
        case 302:
            result = multiplyNonOne(multiplyNonOne(e, db), b);
            break;
        case 303:
            result = multiplyNonOne(powerNonOne(b, simplifiedEMinusOne()), db);
            break;
        case 304: {
            const MExpression lowered = simplifiedEMinusOne();
            result = multiplyNonOne(multiplyNonOne(lowered, powerNonOne(b, lowered)), db);
            break;
        }
        case 305:
            // no chain factor
            result = multiplyNonOne(e, powerNonOne(b, simplifiedEMinusOne()));
            break;
        default:
            result = db;
            break;
        }
    } else {
        switch (mistake) {
        case 301:
            result = eBase ? power : power * ln(b);
            break;
        case 302:
            result = de;
            break;
        case 303: {
            const MExpression lowered = simplifiedEMinusOne();
            result = eBase ? (b ^ lowered) * de : (b ^ (lowered * ln(b))) * de;
            break;
        }
        case 304:
            result = eBase ? (b ^ eMinusOne()) * e : (b ^ (eMinusOne() * ln(b))) * e;
            break;
        default:
            result = exponentRule();
            break;
        }
    }
    absorb(result);
    setSimplifyState(StateNotSimplified);
}

void MExpression::differentiateRoot(char variable, int mistake)
{
    if (m_kind != ExpressionRoot || childCount() != 2)
        return;
    if (!child(0)->dependsOnVariable(variable) && !child(1)->dependsOnVariable(variable)) {
        if (mistake == DerivativeCorrect) {
            *this = MExpression(0);
            setSimplifyState(StateNotSimplified);
            return;
        }
        if (inRange(mistake, kRootFillerFirst, GeneralMistakeLast)) {
            MExpression filler = randomFiller();
            absorb(filler);
            setSimplifyState(StateNotSimplified);
            return;
        }
    }

    // root(n, R) -> R^(p/n), with p the radicand's own exponent; the
    // radicand is taken out of the node, which the power replaces
    MExpression radicand(std::move(*child(1)));
    MExpression p(1);
    if (radicand.kind() == ExpressionPower && radicand.childCount() == 2) {
        p = *radicand.child(1);
        radicand.replaceByChild(0);
    } else if (radicand.kind() == ExpressionTerm && radicand.term().coefficient() == MNumber(1)
               && radicand.term().variableCount(0, 0) == 1) {
        MExpression exponent;
        if (radicand.term().splitSoleExponent(exponent))
            p = exponent;
    }
    MExpression q = std::move(p) / *child(0);
    q.flattenTree();
    MExpression lifted = std::move(radicand) ^ std::move(q);
    lifted.flattenTree();
    absorb(lifted);
    setSimplifyState(StateNotSimplified);
    differentiatePower(variable, mistake);
}

// --- Logarithms ----------------------------------------------------------------------------------

void MExpression::differentiateLog(char variable, int mistake)
{
    if (m_kind != ExpressionLog || childCount() != 2)
        return;
    // Read in place: the node changes only when the result replaces it.
    const MExpression& b = *child(0);
    const MExpression& a = *child(1);
    // Any variable counts here, not only the one differentiated.
    const bool bVar = b.variableCount(1, 1) > 0;
    const bool aVar = a.variableCount(1, 1) > 0;
    const MExpression db = derivativeOf(b, variable, DerivativeCorrect);
    const MExpression da = derivativeOf(a, variable, DerivativeCorrect);
    const MExpression one(1);
    const MExpression two(2);

    MExpression result;
    if (bVar && !aVar) {
        // (log_B A)' = -B'·ln A / (B·(ln B)^2)
        result = mistake == DerivativeCorrect ? ((-db) * ln(a)) / (b * (ln(b) ^ two)) : logFiller();
    } else if (aVar && !bVar) {
        const bool eBase = isEulerBase(b);
        switch (mistake) {
        case DerivativeCorrect:
            // (ln A)' = A'/A; (log_B A)' = A'/(A·ln B)
            result = eBase ? (one / a) * da : (one / (a * ln(b))) * da;
            break;
        case 301:
            result = eBase ? one / da : ln(b) / da;
            break;
        case 302:
            result = a;
            break;
        case 303:
            result = eBase ? one / a : ln(b) / a;
            break;
        case 304:
            result = da;
            break;
        default:
            result = logFiller();
            break;
        }
    } else if (mistake == DerivativeCorrect) {
        // log_B A = ln A / ln B, by the quotient rule
        result = (productNode(da, ln(b)) / a - productNode(db, ln(a)) / b) / (ln(b) ^ two);
    } else {
        result = logFiller();
    }
    absorb(result);
    setSimplifyState(StateNotSimplified);
}
