// Predicates and small read-only queries of expression trees: kinds,
// variables, constants and signs, limits, containment, and the numeric
// probes the graphs use to find jumps.

#include "math/expression/MExpression.h"
#include "math/expression/MExpressionShapes.h"

#include "core/NumericUtilities.h"
#include "math/values/MVariableList.h"
#include "math/values/MVariablePower.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Jump probes: the step beside the point, the smallest gap that counts as
// a jump, and the change over one more step that marks a steep branch.
constexpr double kJumpStep = 0.001;
constexpr double kMinJumpGap = 0.05;
// The change is measured over one step of 0.001. 1/x gives 1000 at 0.001 and 500 at 0.002; that
// change of 500 is far above 25, so its branch counts as steep.
constexpr double kSteepChange = 25.0;

// Each kind has a bit of its own, so the sets found in different subtrees can be joined with a
// plain OR.
struct TrigBit
{
    int kind;
    int bit;
};
constexpr TrigBit kTrigBits[] = {
    {ExpressionSin, 1}, {ExpressionCos, 2}, {ExpressionTan, 4},
    {ExpressionCsc, 8}, {ExpressionSec, 16}, {ExpressionCot, 32},
};

// Looks at the direct children only; a caller that wants the whole subtree recurses through its
// predicate. Without children the answer is false, and no child may be null because each is
// dereferenced.
bool anyChild(const MExpression& node, auto predicate)
{
    return std::any_of(node.childArray().begin(), node.childArray().end(),
                       [&](const MExpression* child) { return predicate(*child); });
}

// A variable code as evaluate takes it: codes above 127 stay positive.
int variableArgument(char code)
{
    return uint8_t(code);
}

MVariableList collectedVariables(const MExpression& expression)
{
    MVariableList list;
    expression.collectVariables(list);
    return list;
}

int countVariablesWithoutEAndPi(const MExpression& expression)
{
    return collectedVariables(expression).variableCount(1, 1);
}

// Some term of the tree has a variable; plain e and pi count.
bool anyTermHasVariables(const MExpression& node)
{
    if (node.kind() == ExpressionTerm)
        return node.term().hasVariablesOrImaginary(0);
    return anyChild(node, anyTermHasVariables);
}

// A term node without variables other than plain e and pi, not imaginary.
bool isRealConstantTerm(const MExpression& node)
{
    return node.kind() == ExpressionTerm && node.term().hasNoVariables(1, 1) && !node.term().isImaginary()
        && node.term().coefficient().kind() != MNumber::Error;
}

// The node itself is tested before its children, and these from left to right, so the outermost
// match wins. The result points into the searched tree and holds only as long as that tree is
// unchanged.
const MExpression* findNode(const MExpression& node, auto matches)
{
    if (matches(node))
        return &node;
    for (const MExpression* child : node.childArray()) {
        if (const MExpression* found = findNode(*child, matches))
            return found;
    }
    return nullptr;
}

// The node copied into `out`, or `out` cleared. The copy is taken before
// `out` changes, so `out` may lie inside the searched tree.
bool copyFoundNode(const MExpression* found, MExpression& out)
{
    if (!found) {
        out.clearToIllegal();
        return false;
    }
    MExpression copy(*found);
    out = std::move(copy);
    return true;
}

// Reads the coefficient alone, so 3x gives 3. `out` is written only on success; leadingInteger
// relies on that to keep its caller's value.
bool integerOfCoefficient(const MTerm& term, int& out)
{
    MNumber coefficient(term.coefficient());
    int value = 0;
    if (!coefficient.toInteger(value))
        return false;
    out = value;
    return true;
}

// Numerator and denominator of an expression read as a fraction.
struct FractionParts
{
    const MExpression* numerator;
    const MExpression* denominator;
};

// x/3 gives x and 3, a plain x gives x and 1. The pointers reach into the expression or to the
// shared expressionOne, so the parts must not outlive the expression.
FractionParts fractionParts(const MExpression& expression)
{
    if (expression.kind() == ExpressionQuotient && expression.childCount() == 2)
        return {expression.child(0), expression.child(1)};
    return {&expression, &expressionOne};
}

// The part divides the other's part: their common factor is the part.
bool dividesPart(const MExpression& part, const MExpression& otherPart)
{
    if (part.equalsInteger(1))
        return true;
    MExpression common;
    MExpression::greatestCommonFactor(common, part, otherPart);
    // Sharing some factor is not enough: 4 and 6 have the common factor 2, which is not 4, so 4
    // does not divide 6.
    return common == part;
}

} // namespace

// --- Kinds --------------------------------------------------------------------------------

bool MExpression::findKind(int kind, MExpression& out, bool needVariable) const
{
    // A node of the right kind that fails the variable test does not end the search: with
    // needVariable, sin(2) + sin(x) skips the first sine and finds the second.
    const MExpression* found = findNode(*this, [kind, needVariable](const MExpression& node) {
        return node.kind() == kind && (!needVariable || countVariablesWithoutEAndPi(node) > 0);
    });
    return copyFoundNode(found, out);
}

// Because outer nodes are tested first, looking for a sine in sin(x)^2 yields the whole power, not
// the sine inside it.
bool MExpression::findKindOrPowerOf(int kind, MExpression& out) const
{
    const MExpression* found = findNode(*this, [kind](const MExpression& node) {
        return node.kind() == kind
            || (node.kind() == ExpressionPower && node.childCount() > 0 && node.child(0)->kind() == kind);
    });
    return copyFoundNode(found, out);
}

// The node's own kind does not count, nor do deeper descendants.
bool MExpression::hasChildOfKind(int kind) const
{
    return anyChild(*this, [kind](const MExpression& child) { return child.kind() == kind; });
}

bool MExpression::hasFunctionNode() const
{
    return isFunctionKind(m_kind) || anyChild(*this, [](const MExpression& child) { return child.hasFunctionNode(); });
}

bool MExpression::hasVariableExponent() const
{
    switch (m_kind) {
    case ExpressionPower:
        // The base does not matter: x^2 has a constant exponent.
        return childCount() == 2 && countVariablesWithoutEAndPi(*child(1)) > 0;
    case ExpressionTerm:
    case ExpressionInvalid:
        return false;
    default:
        return anyChild(*this, [](const MExpression& child) { return child.hasVariableExponent(); });
    }
}

// Child 1 is the denominator of a quotient and the exponent of a power, so 2^x fails just as 1/x
// does. A node without children passes, since all_of over nothing is true.
bool MExpression::hasConstantDenominators() const
{
    if ((m_kind == ExpressionQuotient || m_kind == ExpressionPower) && childCount() == 2)
        return !anyTermHasVariables(*child(1));
    return std::all_of(m_children.begin(), m_children.end(),
                       [](const MExpression* child) { return child->hasConstantDenominators(); });
}

// For sin(x)·cos(tan(x)) the result is 1 | 2 | 4 = 7. Repeated use of a function leaves its bit as
// it is, and the inverse functions are not in the table.
int MExpression::trigFunctionsUsed() const
{
    int bits = 0;
    for (const MExpression* child : m_children)
        bits |= child->trigFunctionsUsed();
    for (const TrigBit& entry : kTrigBits) {
        if (entry.kind == m_kind)
            bits |= entry.bit;
    }
    return bits;
}

// --- Variables ----------------------------------------------------------------------------

MTerm& MExpression::variableProduct(MTerm& out, bool withoutE, bool withoutPi) const
{
    MTerm product(1);
    // A lambda cannot name itself, so it receives itself as `self` to walk the whole tree,
    // exponents and denominators included.
    const auto multiplyTerms = [&](const MExpression& node, auto& self) -> void {
        // A term with coefficient 0 adds no variables, so 0·x does not report x.
        if (node.kind() == ExpressionTerm && !node.term().coefficient().isZero())
            product *= node.term().variablePart(withoutE, withoutPi);
        for (const MExpression* child : node.childArray())
            self(*child, self);
    };
    multiplyTerms(*this, multiplyTerms);
    product.normalize();
    out = std::move(product);
    return out;
}

// Three outcomes: the fallback without variables, the code when there is exactly one, and 0 when
// there are several. Plain e and pi are left out, so e·x still yields x.
char MExpression::soleVariableOr(char fallback) const
{
    MVariableList list = collectedVariables(*this);
    const QByteArray codes = list.symbolCodes(1, 1);
    if (codes.isEmpty())
        return fallback;
    return codes.size() == 1 ? codes.at(0) : char(0);
}

CString& MExpression::variableString(CString& out, bool withoutE) const
{
    MVariableList list = collectedVariables(*this);
    // Pi is left out in every case; only e is up to the caller.
    const QByteArray codes = list.symbolCodes(withoutE, 1);
    out = CString(codes.constData(), int(codes.size()));
    return out;
}

void MExpression::variables(int& count, std::span<char> buffer, bool withoutE, bool withoutPi) const
{
    MTerm product;
    variableProduct(product, withoutE, withoutPi);
    const QByteArray codes = product.symbolCodes();
    count = int(codes.size());
    // An empty buffer asks for the count alone. Going on would make size() - 1 wrap around to a
    // huge unsigned number.
    if (buffer.empty())
        return;
    // One place is kept for the terminator: a buffer of 4 receives 3 of 6 codes, while `count`
    // still says 6. A count above size() - 1 therefore tells the caller that the text was cut.
    const size_t written = std::min(buffer.size() - 1, size_t(codes.size()));
    std::copy_n(codes.constData(), written, buffer.begin());
    buffer[written] = '\0';
}

bool MExpression::containsVariable(char code) const
{
    MVariableList list = collectedVariables(*this);
    return list.symbolCodes(1, 1).contains(code);
}

// --- Constants, integers and signs ----------------------------------------------------------

bool MExpression::hasImaginary() const
{
    if (m_kind == ExpressionTerm && m_term.isImaginary())
        return true;
    return anyChild(*this, [](const MExpression& child) { return child.hasImaginary(); });
}

// Plain e and pi pass as constants, but an imaginary part does not: 2·pi is constant here, 2 + i
// is not.
bool MExpression::isConstant() const
{
    return !hasImaginary() && countVariablesWithoutEAndPi(*this) == 0;
}

bool MExpression::toInt(int& out) const
{
    if (m_kind != ExpressionTerm || !m_term.isInteger())
        return false;
    out = m_term.coefficient().integerValue();
    return true;
}

bool MExpression::isInteger() const
{
    int value = 0;
    // toInt settles that the term is an integer; the second test adds that its coefficient
    // converts to an int.
    return toInt(value) && integerOfCoefficient(m_term, value);
}

// The coefficient's sign decides alone, because the e and pi that may stand beside it are
// positive: -2·pi is negative. Zero is neither negative nor positive.
bool MExpression::isNegativeConstant() const
{
    return isRealConstantTerm(*this) && double(m_term.coefficient()) < 0.0;
}

bool MExpression::isPositiveConstant() const
{
    return isRealConstantTerm(*this) && double(m_term.coefficient()) > 0.0;
}

bool MExpression::isDecimalConstant() const
{
    return isRealConstantTerm(*this) && m_term.coefficient().kind() == MNumber::Decimal;
}

bool MExpression::isQuotientOfConstants() const
{
    const auto constantTerm = [](const MExpression* node) {
        return node->kind() == ExpressionTerm && node->term().hasNoVariables(1, 1);
    };
    return m_kind == ExpressionQuotient && childCount() == 2 && constantTerm(child(0)) && constantTerm(child(1));
}

bool MExpression::isSimpleVariable(bool acceptI, bool acceptE) const
{
    if (m_kind != ExpressionTerm)
        return false;
    // Works on a copy, since normalizing must not alter the node of a const query.
    MTerm term(m_term);
    if (!term.isNormal())
        term.normalize();
    const MNumber& coefficient = term.coefficient();
    // The imaginary unit sits in the coefficient with no variable beside it, so it must be
    // accepted before the test below demands a coefficient of 1.
    if (acceptI && coefficient.isI() && term.variables().isEmpty())
        return true;
    if (!coefficient.equalsInteger(1) || term.variables().count() != 1)
        return false;
    const MVariablePower& entry = term.variables().entries().front();
    if (entry.exponent() != 1 || entry.symbol() == char(SymbolCodePi))
        return false;
    return acceptE || !entry.isBare(kEulerSymbol);
}

// An expression with a free variable has no value, so -x is not reported as negative.
bool MExpression::isNegativeValue() const
{
    double value = 0.0;
    return evaluate(&value) && value < 0.0;
}

bool MExpression::hasNegativeExponent() const
{
    if (m_kind != ExpressionPower || childCount() != 2)
        return false;
    const MExpression& exponent = *child(1);
    double value = 0.0;
    if (exponent.evaluate(&value) && value < 0.0)
        return true;
    // -x has no value but is plainly negative.
    return exponent.kind() == ExpressionTerm && exponent.term().coefficient().isReal()
        && exponent.term().coefficient().kind() != MNumber::Error && double(exponent.term().coefficient()) < 0.0;
}

// The result is true in every case, and `out` keeps its old value when no integer is found, so the
// caller must set it first. 3x gives 3, 5·sin(x) gives 5, and a power of a term gives 1.
bool MExpression::leadingInteger(int& out) const
{
    if (m_kind == ExpressionTerm) {
        integerOfCoefficient(m_term, out);
    } else if (m_kind == ExpressionProduct && childCount() > 0 && child(0)->kind() == ExpressionTerm) {
        integerOfCoefficient(child(0)->term(), out);
    } else if (m_kind == ExpressionPower && childCount() > 0 && child(0)->kind() == ExpressionTerm) {
        out = 1;
    }
    return true;
}

// --- Validity and limits --------------------------------------------------------------------

MExpression MExpression::makeParseError()
{
    MExpression node;
    node.setKind(ExpressionInvalid);
    return node;
}

bool MExpression::isRightHandLimit() const
{
    // The fourth child holds the direction: 1 means from the right.
    return m_kind == ExpressionLimit && childCount() == 4 && *child(3) == expressionOne;
}

bool MExpression::isTwoSidedLimit() const
{
    if (m_kind != ExpressionLimit)
        return false;
    if (childCount() == 3)
        return true;
    // A direction other than 1 and -1, such as 0, counts as two-sided, like a missing one.
    return childCount() == 4 && *child(3) != expressionOne && *child(3) != expressionMinusOne;
}

// --- Containment ------------------------------------------------------------------------------

bool MExpression::containsSubexpression(const MExpression& pattern) const
{
    // Comes before the exclusions below, so the term 1 still contains 1.
    if (*this == pattern)
        return true;
    // Above the terms only whole subtrees are compared: x + y is not found in x + y + z.
    if (m_kind != ExpressionTerm)
        return anyChild(*this, [&pattern](const MExpression& child) { return child.containsSubexpression(pattern); });
    // 6x^2y contains 3x, but every term would contain 1 and -1. The zero
    // term divides nothing.
    if (pattern.m_kind != ExpressionTerm || pattern.equalsInteger(1) || pattern.equalsInteger(-1)
        || pattern.m_term.coefficient().isZero())
        return false;
    return m_term.isDivisibleBy(pattern.m_term);
}

// Numerator must divide numerator and denominator divide denominator: x/2 is a factor of x^2/4,
// but not of x^2, whose denominator 1 is not divisible by 2.
bool MExpression::isFactorOf(const MExpression& other) const
{
    const FractionParts mine = fractionParts(*this);
    const FractionParts theirs = fractionParts(other);
    return dividesPart(*mine.numerator, *theirs.numerator) && dividesPart(*mine.denominator, *theirs.denominator);
}

MExpression MExpression::childCopy(int index) const
{
    const MExpression* node = m_children.at(index);
    return node ? MExpression(*node) : makeParseError();
}

// --- Numeric probes -----------------------------------------------------------------------------

bool MExpression::evaluateAtValue(double x, double& out, char code) const
{
    // A code of 0 means that the expression's only variable is to be found and used.
    if (code != 0)
        return evaluate(&out, variableArgument(code), x);
    MVariableList list = collectedVariables(*this);
    const QByteArray codes = list.symbolCodes(1, 1);
    if (codes.isEmpty())
        return evaluate(&out);
    // One number cannot settle several variables, so x + y fails here.
    if (codes.size() > 1)
        return false;
    return evaluate(&out, variableArgument(codes.at(0)), x);
}

double MExpression::valueAt(double x, char code, int* ok) const
{
    double value = kNoValue;
    const bool evaluated = evaluateAtValue(x, value, code);
    if (ok)
        *ok = evaluated ? 1 : 0;
    // After a failure the answer is kNoValue, whatever the evaluation left in `value`.
    return evaluated ? value : kNoValue;
}

namespace {

// A variable other than plain e and plain pi anywhere below the node; a
// payload is taken to hold one.
bool holdsBreakVariable(const MExpression& node)
{
    if (node.kind() == ExpressionTerm)
        return node.term().variables().variableCount(1, 1) > 0;
    // Erring towards true is harmless: canBreak then merely lets the probes run.
    if (MExpression::isPayloadKind(node.kind()))
        return true;
    return anyChild(node, holdsBreakVariable);
}

// A root index written as an odd whole number: such roots have a value for
// every radicand.
bool isOddRootIndex(const MExpression& node)
{
    // 3 passes, while 2, 0 and -3 do not.
    int value = 0;
    return node.toInt(value) && value >= 1 && value % 2 != 0;
}

} // namespace

// Such a term has no value where the letter is 0, as x^-2 at x = 0. Plain e and pi are never 0, so
// their negative powers do not count. The node must be a term.
bool hasNegativeLetterPower(const MExpression& term)
{
    const MVariableEntries& entries = term.term().variables().entries();
    return std::any_of(entries.begin(), entries.end(), [](const MVariablePower& entry) {
        return entry.exponent() < 0 && !entry.isBare(kEulerSymbol) && !entry.isBare(char(SymbolCodePi));
    });
}

// jumpEndpoints skips its probes on false, so false must be certain, while a needless true only
// costs time. A new kind belongs among the cases below only if it has a value wherever its
// operands do.
bool MExpression::canBreak() const
{
    const auto childrenCanBreak = [this] { return anyChild(*this, [](const MExpression& c) { return c.canBreak(); }); };
    switch (m_kind) {
    case ExpressionTerm:
        return hasNegativeLetterPower(*this);
    case ExpressionSum:
    case ExpressionProduct:
    case ExpressionAbs:
    case ExpressionSin:
    case ExpressionCos:
    case ExpressionArcTan:
    case ExpressionArcCot:
        return childrenCanBreak();
    case ExpressionQuotient:
        // x/2 breaks only where its numerator does; a denominator with a variable may become 0. An
        // unexpected number of children counts as breakable.
        return childCount() != 2 || holdsBreakVariable(*child(1)) || childrenCanBreak();
    case ExpressionPower:
        // 0^0 has no value, so even x^0 breaks at 0.
        return childCount() != 2 || !isWholePositiveExponent(*child(1)) || childrenCanBreak();
    // Child 0 is the index, child 1 the radicand. An even root has no real value for negative
    // radicands.
    case ExpressionRoot:
        return childCount() != 2 || !isOddRootIndex(*child(0)) || childrenCanBreak();
    case ExpressionInvalid:
        return false;
    default:
        // Logarithms, the other trigonometric functions and inverses,
        // floors, factorials and whatever else: only constants are safe.
        return holdsBreakVariable(*this);
    }
}

bool MExpression::isJumpAt(double x, char code, int side) const
{
    const int variable = variableArgument(code);
    const auto valueAtPoint = [&](double point, double& value) { return evaluate(&value, variable, point); };

    double value = 0.0;
    // Only a point without a value can be a jump, and both neighbours must have one.
    if (valueAtPoint(x, value))
        return false;
    double left1 = 0.0;
    double right1 = 0.0;
    if (!valueAtPoint(x - kJumpStep, left1) || !valueAtPoint(x + kJumpStep, right1))
        return false;
    // Separates a hole from a step: sin(x)/x is close to 1 on both sides of 0, while |x|/x goes
    // from -1 to 1, a gap of 2.
    if (std::fabs(left1 - right1) < kMinJumpGap)
        return false;

    // The second probe is taken on the side asked about. For both sides, a missing second value on
    // the left leaves the decision to the right.
    if (side == JumpFromLeft || side == JumpFromBothSides) {
        double left2 = 0.0;
        if (valueAtPoint(x - 2 * kJumpStep, left2)) {
            // A curve this steep beside the point is a branch running off
            // to infinity, not a step.
            if (std::fabs(left1 - left2) > kSteepChange)
                return false;
            if (side == JumpFromLeft)
                return true;
        } else if (side == JumpFromLeft) {
            return false;
        }
    }
    if (side != JumpFromRight && side != JumpFromBothSides)
        return false;
    double right2 = 0.0;
    return valueAtPoint(x + 2 * kJumpStep, right2) && std::fabs(right1 - right2) <= kSteepChange;
}

bool MExpression::jumpEndpoints(double a, double b, char code, int& first, int& second) const
{
    // Nothing below the node can break: every probe would find values.
    if (!canBreak())
        return false;
    // The tests below take `a` as the lower end, approached from the right, and `b` as the upper,
    // approached from the left.
    sort2Doubles(a, b);
    double value = 0.0;
    // The opposite end must have a value. A jump needs a point without one, so an interval with
    // jumps at both ends passes neither this test nor the next.
    if (isJumpAt(b, code, JumpFromLeft) && evaluate(&value, variableArgument(code), a)) {
        first = kEndOpen;
        second = kEndNone;
        return true;
    }
    if (isJumpAt(a, code, JumpFromRight) && evaluate(&value, variableArgument(code), b)) {
        first = kEndNone;
        second = kEndOpen;
        return true;
    }
    // A step of a floor node between a and b.
    if (m_kind == ExpressionGreatestInteger)
        return classifyFloorJump(a, b, variableArgument(code), first, second);
    // The search goes on with each child over the same sorted interval and stops at the first that
    // reports a jump, whose `first` and `second` are kept.
    return std::any_of(m_children.begin(), m_children.end(), [&](const MExpression* child) {
        return child->jumpEndpoints(a, b, code, first, second);
    });
}
