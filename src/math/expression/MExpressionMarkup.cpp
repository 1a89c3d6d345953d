// LaTeX and AsciiMath markup of expression trees, and the layout rules that
// markup and drawing share.
//
// Pieces are joined with joinMarkup, which keeps a command word from running
// into a following letter ("\infty x") and an AsciiMath name from forming
// across a seam ("s in"); plain concatenation is used only where a literal
// is glued to a piece that cannot merge with it.

#include "math/expression/MExpression.h"
#include "core/TextUtilities.h"
#include "math/expression/MExpressionShapes.h"

#include "math/values/MVariableList.h"
#include "math/values/MVariablePower.h"
#include "math/values/MarkupHelpers.h"
#include "model/MPreferences.h"

#include "core/AngleUtilities.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Orders up to this are written as prime marks.
constexpr int kMostPrimeMarks = 3;

// Formats are told apart by this test alone: any value other than MarkupAsciiMath takes the LaTeX
// branch in the functions below.
bool isAsciiMath(int format)
{
    return format == MarkupAsciiMath;
}

bool isKind(const MExpression& node, std::initializer_list<int> kinds)
{
    return std::find(kinds.begin(), kinds.end(), node.kind()) != kinds.end();
}

bool isDirectTrig(const MExpression& node)
{
    return isDirectTrigKind(node.kind());
}

bool isTrigOrInverse(const MExpression& node)
{
    return isDirectTrigKind(node.kind()) || isInverseTrigKind(node.kind());
}

bool isTerm(const MExpression& node)
{
    return node.kind() == ExpressionTerm;
}

// A power whose base satisfies the predicate.
template <class BasePredicate>
bool isPowerOf(const MExpression& node, BasePredicate basePredicate)
{
    // The child count is tested before child(0) is read, so an incomplete power simply fails the
    // test.
    return node.kind() == ExpressionPower && node.childCount() == 2 && basePredicate(*node.child(0));
}

bool isSimpleVariableNode(const MExpression& node)
{
    return node.isSimpleVariable(false, true);
}

bool isPowerOfSimpleVariable(const MExpression& node)
{
    return isPowerOf(node, isSimpleVariableNode);
}

bool isPowerOfTrigOrInverse(const MExpression& node)
{
    return isPowerOf(node, isTrigOrInverse);
}

bool isPowerOfDirectTrig(const MExpression& node)
{
    return isPowerOf(node, isDirectTrig);
}

// The bare term i.
bool isImaginaryUnit(const MExpression& node)
{
    // Both parts are needed: 2i fails on its coefficient and ix on its variables.
    return isTerm(node) && node.term().coefficient().isI() && node.term().variables().isEmpty();
}

// The style alone is not enough; the term must be imaginary too. toMarkup encloses such a term
// itself, and needsMultiplicationSign counts on those parentheses when it leaves out a sign.
bool isImaginaryTermShownInParentheses(const MExpression& node)
{
    return isTerm(node) && node.imaginaryStyle() == ImaginaryParentheses && node.term().isImaginary();
}

bool hasRootFactor(const MExpression& product)
{
    return std::any_of(product.childArray().begin(), product.childArray().end(),
                       [](const MExpression* factor) { return factor->containsKind(ExpressionRoot); });
}

// Markup enclosed in round parentheses; LaTeX stretches them around a
// piece that does not stay on one line.
CString enclosed(int format, const CString& markup, bool flat)
{
    if (isAsciiMath(format) || flat)
        return "(" + markup + ")";
    return "\\left(" + markup + "\\right)";
}

// Folds the pieces from left to right, so that each seam goes through joinMarkup. No pieces give
// an empty string.
CString join(int format, std::initializer_list<CString> pieces)
{
    CString result;
    for (const CString& piece : pieces)
        result = joinMarkup(format, result, piece);
    return result;
}

// An AsciiMath operand without subscripts or powers that needs no
// parentheses, or the operand in parentheses.
CString asciiMathOperand(const CString& markup)
{
    return isAsciiMathAtom(markup, false, false) ? markup : "(" + markup + ")";
}

// The piece that follows "^" or "_": a single token, or a group.
CString scriptOperand(int format, const CString& markup)
{
    return isAsciiMath(format) ? asciiMathOperand(markup) : latexBraced(markup);
}

// Markup of a base or factorial operand. A constant fraction is enclosed
// too, which drawing does not need: "\frac12^x" would put the exponent on
// the denominator.
CString operandMarkup(int format, const MExpression& operand)
{
    // needsParenthesesAsOperand lets a nonnegative constant such as 1/2 go bare, so this second
    // test is what encloses it here.
    const bool fractionTerm = isTerm(operand) && operand.term().coefficient().kind() == MNumber::Fraction
        && operand.term().variables().isEmpty();
    MExpression::MarkupFlags flags;
    flags.wrap = MExpression::needsParenthesesAsOperand(operand) || fractionTerm;
    return operand.toMarkup(format, flags);
}

CString wrappedMarkup(int format, const MExpression& node, bool wrap)
{
    MExpression::MarkupFlags flags;
    flags.wrap = wrap;
    return node.toMarkup(format, flags);
}

// The argument of a logarithm or trigonometric function: enclosed when
// asked, and an AsciiMath quotient as frac(N)(D), which stays one operand.
CString functionArgumentMarkup(int format, const MExpression& argument, bool wrap)
{
    MExpression::MarkupFlags flags;
    flags.wrap = wrap;
    // A wrapped quotient is one operand already through its parentheses, so the frac form is asked
    // for only when there are none.
    flags.fracForm = !wrap && isAsciiMath(format) && argument.kind() == ExpressionQuotient;
    return argument.toMarkup(format, flags);
}

CString illegalExpressionMarkup(int format)
{
    // "\text{...}", not "\text(...)": a parenthesis would leave the rest of
    // the words in math italics.
    return textMarkup(format, kIllegalExpressionText);
}

// The red notice of a limit without its parts, as markup of its own format
// (an HTML span would not survive inside the surrounding mathematics).
CString invalidLimitMarkup(int format)
{
    if (isAsciiMath(format))
        return "color(red)(" + textMarkup(format, kInvalidLimitText) + ")";
    return "\\textcolor{red}{" + textMarkup(format, kInvalidLimitText) + "}";
}

// An argument written with a leading minus is enclosed: "\log -5" and
// "\sin -x" set the minus as a binary operator and read as differences.
bool startsWithMinus(const MExpression& argument)
{
    return argument.startsNegative();
}

bool isAsciiAlphanumeric(char c)
{
    return isAlpha(c) || (c >= '0' && c <= '9');
}

// Writes `value` only on success; zero, negative numbers and anything toInt refuses leave it as
// the caller set it. Callers can therefore use the value as a count of one or more.
bool isPositiveIntegerConstant(const MExpression& node, int& value)
{
    int integer = 0;
    if (!node.toInt(integer) || integer <= 0)
        return false;
    value = integer;
    return true;
}

} // namespace

// --- Layout rules shared with drawing ----------------------------------------------------

bool MExpression::needsParenthesesAsOperand(const MExpression& node)
{
    // The kinds listed first bring their own delimiters, such as the bars of |x|. Terms are
    // decided by their contents, and the remaining kinds, sums and functions among them, are
    // enclosed.
    switch (node.m_kind) {
    case ExpressionAbs:
    case ExpressionMatrix:
    case ExpressionGreatestInteger:
    case ExpressionNorm:
        return false;
    case ExpressionTerm: {
        const MTerm& term = node.m_term;
        const MNumber& coefficient = term.coefficient();
        if (isImaginaryUnit(node))
            return false;
        // Here e and pi count as variables: e^2 needs none, (2e)^2 does.
        const int variables = term.variableCount(0, 0);
        // Nonnegative real constants stay bare, as in 3^2. A negative number, a mixed number and a
        // constant such as 2i pass on to the last test, which encloses them since they have no
        // variable.
        if (!term.isImaginary() && coefficient.kind() != MNumber::Mixed && variables == 0
            && coefficient >= MNumber(0))
            return false;
        // Only a single variable with coefficient 1 and degree 1 goes bare: x does, while 2x fails
        // on the coefficient, xy on the count and x^2 on the degree.
        return !(coefficient.equalsInteger(1) && variables == 1 && term.degree(0) == 1);
    }
    default:
        return true;
    }
}

// Decides for one factor by itself; productFactorNeedsParentheses handles the special case of a
// lone factor after a hidden unit and otherwise comes here.
bool MExpression::needsParenthesesAsFactor(const MExpression& factor, bool isFirst, bool dropSign, int style)
{
    // In this style the parentheses are the multiplication sign, so a factor is enclosed whatever
    // its place or sign. (x+1)^2 is spared a second pair, but sin^2 x is enclosed: its base is
    // written without parentheses in that form.
    if (style == ProductParentheses) {
        // A power whose base carries its own parentheses keeps them only.
        const bool ownParentheses = factor.m_kind == ExpressionPower && factor.childCount() == 2
            && needsParenthesesAsOperand(*factor.child(0)) && !factor.isTrigPowerForm();
        return !ownParentheses;
    }
    // Without parentheses a sum would fall apart beside its neighbours: 2 times x+1 would read as
    // 2x+1.
    if (factor.m_kind == ExpressionSum || factor.m_kind == ExpressionComposition)
        return true;
    if (factor.m_negativeStyle == NegativeParentheses) {
        // The minus of this factor is written by the caller, so nothing negative is left to
        // enclose.
        if (isFirst && dropSign && isKind(factor, {ExpressionProduct, ExpressionQuotient, ExpressionTerm}))
            return false;
        // This covers negative constant fractions only. A negative constant term such as -3 gets
        // its parentheses in toMarkup, so enclosing it here as well is not needed.
        if (factor.isSignedConstantFraction() && factor.startsNegative())
            return true;
    }
    return !isFirst && factor.m_kind == ExpressionProduct && factor.containsKind(ExpressionMatrix);
}

// Tells whether a leading 1 or -1 is left unwritten. productMarkup, the parentheses rule and the
// sign rule all depend on the same answer, so a change here moves all three.
bool MExpression::isUnitFirstFactor(bool dropSign) const
{
    if (m_kind != ExpressionProduct || childCount() == 0)
        return false;
    // The value decides, not the kind. Any first factor other than 1 and -1 is written in full.
    const MExpression& first = *child(0);
    const bool minusOne = first.equalsInteger(-1);
    if (!minusOne && !first.equalsInteger(1))
        return false;
    // True when the sign of the first factor is written by the caller; only these three kinds have
    // their sign dropped by productMarkup. In that case a -1 is as good as a 1.
    const bool dropFirst = dropSign && isKind(first, {ExpressionTerm, ExpressionProduct, ExpressionQuotient});
    // A leading -1 stays visible where the sign would otherwise vanish.
    if (minusOne && m_productStyle == ProductParentheses && !dropSign)
        return false;
    // With negative numbers in parentheses a -1 is shown as (-1) and so is not hidden, unless its
    // sign has been dropped. A plain 1 is hidden whatever the style.
    return !(minusOne && !dropFirst && m_negativeStyle == NegativeParentheses);
}

// Applies the factor rule at a given place of this product. `index` must name an existing child,
// as it is not checked.
bool MExpression::productFactorNeedsParentheses(int index, bool dropSign) const
{
    const MExpression& factor = *child(index);
    // In the parentheses style 1 times x comes out as x rather than (x), and 1 times x+1 as (x+1).
    // With three or more factors the ordinary rule holds, so 1, a, b gives (a)(b).
    if (m_productStyle == ProductParentheses && childCount() == 2 && index == 1 && isUnitFirstFactor(dropSign)) {
        // The lone factor after a hidden 1 or -1 is enclosed only where it
        // would be anyway.
        return isKind(factor, {ExpressionSum, ExpressionComposition})
            || (factor.m_negativeStyle == NegativeParentheses && factor.isSignedConstantFraction()
                && factor.startsNegative())
            || (factor.m_kind == ExpressionProduct && factor.containsKind(ExpressionMatrix));
    }
    // The style passed on is that of this product, not that of the factor.
    return needsParenthesesAsFactor(factor, index == 0, dropSign, m_productStyle);
}

// The rules are tried in order; the first that applies decides. The
// product itself decides nothing: the two factors and the left one's place
// say everything the rules ask.
bool MExpression::needsMultiplicationSign(const MExpression& /*product*/, const MExpression& left,
                                          const MExpression& right, int leftIndex, bool leftIsUnit)
{
    // The order of the rules carries meaning. For 3 and sin^2 x the first rule answers no sign; if
    // it came after the rule for terms followed by a power, that one would answer with a sign.
    const int l = left.m_kind;
    const int r = right.m_kind;
    const bool first = leftIndex == 0;
    const bool leftTerm = l == ExpressionTerm;
    const bool rightTerm = r == ExpressionTerm;
    const bool leftConstantFraction = left.isSignedConstantFraction();

    // No sign: the factors read as a product by themselves.
    const auto isSum = [](const MExpression& base) { return base.kind() == ExpressionSum; };
    // 3 sin^2 x, 3 (x+1)^2, 3 x^y
    if (leftTerm && (isPowerOfTrigOrInverse(right) || isPowerOf(right, isSum) || isPowerOfSimpleVariable(right)))
        return false;
    // 1/2 (x+1)^2
    if (leftConstantFraction && isPowerOf(right, isSum))
        return false;
    // 3 (2i), (2i)(3i)
    if (leftTerm && first && isImaginaryTermShownInParentheses(right))
        return false;
    // Two such terms stand side by side at any place in the product, whereas in the rule above the
    // left term has to be the first factor.
    if (isImaginaryTermShownInParentheses(left) && isImaginaryTermShownInParentheses(right))
        return false;
    // 2 f(3)
    if (leftTerm && !left.m_term.hasVariablesOrImaginary(1) && r == ExpressionEvaluation)
        return false;
    // x^a y^b
    if (isPowerOfSimpleVariable(left) && isPowerOfSimpleVariable(right))
        return false;
    // 1/2 (x+1), (x+1)(x+2)^2
    if ((l == ExpressionQuotient && r == ExpressionSum) || (l == ExpressionSum && isPowerOf(right, isSum)))
        return false;
    // 1/2 x^n, 1/2 sqrt 2
    if (leftConstantFraction && (isPowerOfSimpleVariable(right) || r == ExpressionRoot))
        return false;
    // n! k!
    if (l == ExpressionFactorial && r == ExpressionFactorial)
        return false;
    // sin x cos x, sin x cos^2 x, sin^2 x cos^2 x
    if (isDirectTrigKind(l) && (isDirectTrigKind(r) || isPowerOfTrigOrInverse(right)))
        return false;
    if (left.isTrigPowerForm() && isPowerOfTrigOrInverse(right))
        return false;
    // (sin x)^y · cos x, but (sin x)^y (cos x)^z
    if (isPowerOfDirectTrig(left) && !left.isTrigPowerForm()) {
        // The exponent y is no positive integer constant, so the left power is written (sin x)^y.
        // Followed by sin^2 x it matches neither test here and gets its sign from the next rule,
        // power before power.
        if (isDirectTrigKind(r))
            return true;
        if (isPowerOfDirectTrig(right) && !right.isTrigPowerForm())
            return false;
    }

    // A sign, where the factors would otherwise run together.
    if (l == ExpressionPower && isKind(right, {ExpressionTerm, ExpressionProduct, ExpressionQuotient, ExpressionPower}))
        return true;
    // A hidden 1 or -1 leaves no digit to run into the next factor, so these rules skip it.
    // Otherwise 1 times x^y or 1 times a fraction would show a sign with nothing before it.
    if (leftTerm && !leftIsUnit) {
        if (isKind(right, {ExpressionQuotient, ExpressionPower, ExpressionProduct}))
            return true;
        // 2·3, but 2x and 2pi x
        if (rightTerm && !(left.endsWithConstant() && right.startsWithBareVariable()))
            return true;
    }
    // Sums after a quotient have already returned without a sign. What remains depends on whether
    // the next factor could be read as part of the fraction.
    if (l == ExpressionQuotient) {
        if (isKind(right, {ExpressionPower, ExpressionSum, ExpressionQuotient}))
            return true;
        // A vector variable or a bare i follows the fraction directly. The test has to come before
        // the one for terms, which i would otherwise reach.
        if (r == ExpressionVectorVar || isImaginaryUnit(right))
            return false;
        // 1/2 before x needs no sign, but 1/2 before 3 does, and so does x/2 before y because the
        // fraction holds a variable of its own.
        if (rightTerm && (!right.startsWithBareVariable() || left.variableCount(1, 1) > 0))
            return true;
        // Factors of other kinds go without a sign here only if they start with a bare variable,
        // have no leading minus and are not products. Those that pass are still subject to the
        // rules below.
        if (!rightTerm
            && (right.startsNegative() || !right.startsWithBareVariable() || r == ExpressionProduct))
            return true;
    }
    // A product on the left is a nested one. It is set off from terms, products, quotients and
    // powers, from a root if it contains a root itself, and from a matrix if it is the first
    // factor.
    if (l == ExpressionProduct
        && (isKind(right, {ExpressionTerm, ExpressionProduct, ExpressionQuotient, ExpressionPower})
            || (r == ExpressionRoot && hasRootFactor(left)) || (first && r == ExpressionMatrix)))
        return true;
    // The parentheses of the sum already separate it from a following variable: (x+1)x has no
    // sign, (x+1)·3 has one.
    if (l == ExpressionSum
        && ((isKind(right, {ExpressionTerm, ExpressionPower, ExpressionProduct}) && !right.startsWithBareVariable())
            || r == ExpressionQuotient || r == ExpressionMatrix))
        return true;
    // Holds for a power that opens with its bare base, such as 3^2. One such as (x+1)^2 opens with
    // a parenthesis, which sets it off without a sign.
    const auto powerOfBareBase = [](const MExpression& node) {
        return isPowerOf(node, [](const MExpression& base) { return !needsParenthesesAsOperand(base); });
    };
    // Closing and opening bars look alike, so |x| beside |y| without a sign could not be paired by
    // the reader.
    if (l == ExpressionAbs
        && (isKind(right, {ExpressionAbs, ExpressionQuotient, ExpressionTerm}) || powerOfBareBase(right)))
        return true;
    // A power of a term is let through, so a root of 2 before x^2 has no sign, while the same root
    // before |x|^2 has one.
    if (l == ExpressionRoot
        && (isKind(right, {ExpressionRoot, ExpressionProduct, ExpressionQuotient, ExpressionTerm, ExpressionVectorVar})
            || (powerOfBareBase(right) && !isTerm(*right.child(0)))))
        return true;
    // The notation of most of these has no closing mark: in log x times y the y would be read as
    // part of the argument. Pairs such as sin x cos x have already returned above.
    if (isKind(left, {ExpressionLog, ExpressionSummation, ExpressionLimit, ExpressionEvaluation,
                      ExpressionPrimeDerivative, ExpressionLeibnizDerivative, ExpressionIntegral})
        || isTrigOrInverse(left))
        return true;
    // A matrix followed by x goes without a sign; before a number or another matrix it gets one.
    if (l == ExpressionMatrix && (!rightTerm || !right.startsWithBareVariable()))
        return true;
    if (l == ExpressionGreatestInteger && (r == ExpressionGreatestInteger || rightTerm))
        return true;
    // The three groups differ in what may stand before them without a sign: only a hidden unit
    // before a summation, derivative, evaluation or limit, but any term before an integral. A
    // number before an evaluation, as in 2 f(3), has returned above.
    if ((isKind(right, {ExpressionSummation, ExpressionPrimeDerivative, ExpressionLeibnizDerivative}) && !leftIsUnit)
        || (isKind(right, {ExpressionEvaluation, ExpressionLimit}) && (!leftTerm || !leftIsUnit))
        || (r == ExpressionIntegral && !leftTerm))
        return true;
    // n! k! has returned above, so this sees a factorial beside something else, as in 2·n! or
    // n!·x.
    if ((l == ExpressionFactorial || r == ExpressionFactorial) && !(r == ExpressionIntegral && leftTerm))
        return true;
    // A pair that no rule has named gets no sign unless one side is a permutation or combination.
    // (x+1)(x+2) ends here without one.
    return isKind(left, {ExpressionPermutations, ExpressionCombinations})
        || isKind(right, {ExpressionPermutations, ExpressionCombinations});
}

// Tells whether a power is written with the exponent on the function name, as in sin^2 x. Only a
// positive integer constant qualifies: with -1 the result would look like the inverse function,
// which toMarkup writes as sin^-1 x.
bool MExpression::isTrigPowerForm() const
{
    int exponent = 0;
    return m_kind == ExpressionPower && childCount() == 2 && isDirectTrigKind(child(0)->m_kind)
        && child(1)->m_kind == ExpressionTerm && isPositiveIntegerConstant(*child(1), exponent);
}

// Besides a plain quotient of constants this accepts a product of exactly 1 or -1 and such a
// quotient, so that -1 times 1/2 counts as the fraction -1/2.
bool MExpression::isSignedConstantFraction() const
{
    if (isQuotientOfConstants())
        return true;
    return m_kind == ExpressionProduct && childCount() == 2
        && (child(0)->equalsInteger(1) || child(0)->equalsInteger(-1)) && child(1)->isQuotientOfConstants();
}

// Follows the last factor down through nested products, since that is what stands next to whatever
// comes after. For 2·(x·3) it ends at 3 and holds; 3i or x at the end fails.
bool MExpression::endsWithConstant() const
{
    const MExpression* node = this;
    // An empty product ends the loop and then fails the test for a term, so child(-1) is never
    // asked for.
    while (node->m_kind == ExpressionProduct && node->childCount() > 0)
        node = node->child(node->childCount() - 1);
    return node->m_kind == ExpressionTerm && node->m_term.hasNoVariables(1, 1) && !node->m_term.isImaginary();
}

// Succeeds when the normalised variable list has exactly one entry. On failure `out` keeps its old
// value. On success its exponent is always 1, whatever it was in the expression; leibnizMarkup
// relies on this and sets the order itself.
bool MExpression::soleVariablePower(MVariablePower& out) const
{
    MVariableList variables;
    collectVariables(variables);
    variables.normalize();
    if (variables.count() != 1)
        return false;
    out = variables.entries().front();
    out.setExponent(1);
    return true;
}

// --- Markup ------------------------------------------------------------------------------------

CString MExpression::markup(int format) const
{
    return toMarkup(format);
}

// Central dispatch of the markup: the functions below call it again for their children, with flags
// that say how the parent wants the piece. Not every flag reaches every kind; dropSign, for one,
// is passed on only to terms, products and quotients.
CString MExpression::toMarkup(int format, const MarkupFlags& flags) const
{
    // Parentheses for everything but terms are added here and nowhere deeper. `wrap` must be
    // cleared for the inner call, or it would recurse without end; dropSign is kept, so the sign
    // is still left out inside the parentheses.
    if (flags.wrap && m_kind != ExpressionTerm) {
        MarkupFlags inner = flags;
        inner.wrap = false;
        inner.fracForm = false;
        return enclosed(format, toMarkup(format, inner), isFlat());
    }

    switch (m_kind) {
    case ExpressionTerm: {
        const CString text = m_term.markupText(format, flags.dropSign, flags.omitUnit);
        // Under NegativeParentheses -3 becomes (-3). It stays bare inside a stacked fraction,
        // where the bar sets it apart, and where its sign is dropped, since no minus is left.
        const bool negativeConstant = !flags.inStackedFraction && m_negativeStyle == NegativeParentheses
            && m_term.hasNoVariables(1, 1) && m_term.coefficient() < MNumber(0) && !flags.dropSign;
        // The three reasons share one pair of parentheses, so a wrapped -3 gives (-3) and not
        // ((-3)). This is why terms are kept out of the general wrapping above.
        if (flags.wrap || negativeConstant || isImaginaryTermShownInParentheses(*this))
            return enclosed(format, text, m_term.allExponentsOne());
        return text;
    }
    case ExpressionSum:
        return sumMarkup(format);
    case ExpressionProduct:
        return productMarkup(format, flags.dropSign);
    case ExpressionQuotient:
        return quotientMarkup(format, flags.dropSign, flags.fracForm);
    case ExpressionPower:
        return powerMarkup(format);
    case ExpressionAbs:
    case ExpressionNorm:
        return absMarkup(format);
    case ExpressionRoot:
        return rootMarkup(format);
    case ExpressionLog:
        return logMarkup(format);
    case ExpressionSin:
    case ExpressionCos:
    case ExpressionTan:
    case ExpressionSec:
    case ExpressionCsc:
    case ExpressionCot:
        return trigMarkup(format);
    case ExpressionArcSin:
    case ExpressionArcCos:
    case ExpressionArcTan:
    case ExpressionArcSec:
    case ExpressionArcCsc:
    case ExpressionArcCot:
        // sin^-1 x
        return trigMarkup(format, &expressionMinusOne, inverseTrigKind());
    case ExpressionLimit:
        return limitMarkup(format);
    case ExpressionComposition:
        return composeMarkup(format);
    case ExpressionPrimeDerivative:
        return lagrangeMarkup(format);
    case ExpressionLeibnizDerivative:
        return leibnizMarkup(format);
    case ExpressionGreatestInteger:
        return floorMarkup(format);
    case ExpressionFactorial:
        // Without an operand the notice is written in place of a lone exclamation mark. With one,
        // the operand rule gives x! but (2x)!.
        if (childCount() < 1)
            return illegalExpressionMarkup(format);
        return joinMarkup(format, operandMarkup(format, *child(0)), "!");
    case ExpressionPermutations:
        return combinatoricsMarkup(format, 'P');
    case ExpressionCombinations:
        return combinatoricsMarkup(format, 'C');
    case ExpressionMatrix:
    case ExpressionSummation:
    case ExpressionEvaluation:
    case ExpressionIntegral:
    case ExpressionVectorVar:
    case ExpressionVector2D:
    case ExpressionVector3D:
        // The payload writes itself.
        return payloadMarkup(format);
    default:
        return illegalExpressionMarkup(format);
    }
}

// Joins the summands with their signs moved between them. Each sign comes from startsNegative, so
// the summand has to leave out exactly the minus that is written here.
CString MExpression::sumMarkup(int format) const
{
    if (m_kind != ExpressionSum)
        return CString();
    CString result;
    for (int i = 0; i < childCount(); ++i) {
        const MExpression& summand = *child(i);
        const bool negative = summand.startsNegative();
        MarkupFlags flags;
        if (i == 0) {
            // The first summand keeps its own minus, as nothing before it could carry the sign.
            // Only a negative quotient of constants is enclosed here; a negative constant term is
            // handled by toMarkup.
            flags.wrap = m_negativeStyle == NegativeParentheses && negative && summand.isQuotientOfConstants();
        } else {
            // a + (-b) -> a-b
            flags.dropSign = negative;
            result = joinMarkup(format, result, negative ? "-" : "+");
        }
        // For x and -3 the loop yields "x", then "-", then "3" with its sign dropped: x-3.
        result = joinMarkup(format, result, summand.toMarkup(format, flags));
    }
    return result;
}

// Writes the factors in order and asks needsMultiplicationSign about each neighbouring pair.
// `dropSign` means that the caller has already written the minus of the whole product.
CString MExpression::productMarkup(int format, bool dropSign) const
{
    if (m_kind != ExpressionProduct)
        return CString();
    CString sign;
    // In the parentheses style the sign stays empty, because the parentheses around the factors do
    // its work. An unknown style gives no markup at all.
    switch (m_productStyle) {
    case ProductDot:
        sign = isAsciiMath(format) ? "*" : "\\cdot";
        break;
    case ProductTimes:
        sign = isAsciiMath(format) ? "xx" : "\\times";
        break;
    case ProductParentheses:
        break;
    default:
        return CString();
    }

    const bool unit = isUnitFirstFactor(dropSign);
    // The minus of a product is taken from its first factor alone, and only if that is of a kind
    // that can leave it out.
    const bool dropFirst = childCount() > 0 && dropSign
        && isKind(*child(0), {ExpressionTerm, ExpressionProduct, ExpressionQuotient});
    CString result;
    for (int i = 0; i < childCount(); ++i) {
        const MExpression& factor = *child(i);
        const bool hiddenUnit = i == 0 && unit;
        // In the parentheses style a hidden unit is skipped altogether. In the other styles it
        // still goes through toMarkup with omitUnit, so that the minus of a -1 is not lost with
        // the digit.
        if (!(hiddenUnit && m_productStyle == ProductParentheses)) {
            MarkupFlags flags;
            flags.wrap = productFactorNeedsParentheses(i, dropSign);
            flags.dropSign = i == 0 && dropFirst;
            flags.omitUnit = hiddenUnit;
            result = joinMarkup(format, result, factor.toMarkup(format, flags));
        }
        // For 2, 3 and x a sign follows 2, because two numbers would run together, but none
        // follows 3, because x starts with a variable: 2·3x. Nothing follows the last factor.
        if (m_productStyle != ProductParentheses && i + 1 < childCount()
            && needsMultiplicationSign(*this, factor, *child(i + 1), i, hiddenUnit))
            result = joinMarkup(format, result, sign);
    }
    return result;
}

CString MExpression::quotientMarkup(int format, bool dropSign, bool fracForm) const
{
    if (m_kind != ExpressionQuotient || childCount() != 2)
        return CString();
    const MExpression& numerator = *child(0);
    const MExpression& denominator = *child(1);
    // -x/2 is written -\frac x2.
    const bool pullMinus = numerator.startsNegative() && !denominator.startsNegative()
        && numerator.m_kind != ExpressionQuotient && m_quotientStyle == QuotientBuiltUp;
    // The numerator loses its minus either because the caller has written it, as sumMarkup does in
    // a-x/2, or because it moves in front of the fraction.
    const bool dropNumeratorSign = dropSign || pullMinus;
    const auto negativeConstantFraction = [](const MExpression& part) {
        return part.m_negativeStyle == NegativeParentheses && part.isSignedConstantFraction()
            && part.startsNegative();
    };

    if (isStackedFraction()) {
        MarkupFlags numeratorFlags;
        // A numerator whose minus is gone has nothing left to enclose.
        numeratorFlags.wrap = !dropNumeratorSign && negativeConstantFraction(numerator);
        numeratorFlags.dropSign = dropNumeratorSign;
        // Keeps toMarkup from enclosing a negative constant term here: -3 over -4 becomes
        // \frac{-3}{-4} even when negative numbers are otherwise shown in parentheses.
        numeratorFlags.inStackedFraction = true;
        MarkupFlags denominatorFlags;
        denominatorFlags.wrap = negativeConstantFraction(denominator);
        denominatorFlags.inStackedFraction = true;
        const CString top = numerator.toMarkup(format, numeratorFlags);
        const CString bottom = denominator.toMarkup(format, denominatorFlags);
        // If the caller has dropped the sign, it has also written it; adding one here would double
        // the minus.
        const CString lead = pullMinus && !dropSign ? "-" : "";

        CString fraction;
        // In LaTeX the braces of \frac delimit both parts, so no test for further parentheses is
        // needed.
        if (!isAsciiMath(format)) {
            // Big operators keep their display size inside the fraction.
            const auto part = [format](const MExpression& node, const CString& markup) {
                // joinMarkup puts the opening piece and the content together, since \displaystyle
                // would otherwise swallow a following letter into its name. The closing brace can
                // be added plainly.
                return node.containsBigOperator() ? joinMarkup(format, "{\\displaystyle", markup) + "}"
                                                  : latexBraced(markup);
            };
            fraction = join(format, {"\\frac", part(numerator, top), part(denominator, bottom)});
        } else if (fracForm) {
            fraction = "frac(" + top + ")(" + bottom + ")";
        } else {
            // The slash form has no grouping of its own: x+1 over 2 must become (x+1)/2. A
            // numerator that still shows its minus is enclosed as well, so that the minus stays
            // inside the fraction.
            const bool wrapTop = numeratorFlags.wrap || !isAsciiMathAtom(top, true, true)
                || (!dropNumeratorSign && numerator.startsNegative());
            const bool wrapBottom = denominatorFlags.wrap || !isAsciiMathAtom(bottom, true, true);
            fraction = (wrapTop ? "(" + top + ")" : top) + "/" + (wrapBottom ? "(" + bottom + ")" : bottom);
        }
        return joinMarkup(format, lead, fraction);
    }

    // On one line: numerator, division sign, denominator.
    const auto partWrapped = [this, &negativeConstantFraction](const MExpression& part, bool signDropped) {
        // On one line only parts that hold together by themselves go bare. An integral does here,
        // and a built-up quotient is held together by its bar.
        if (part.m_kind == ExpressionIntegral)
            return false;
        if (part.m_kind == ExpressionQuotient && part.m_quotientStyle == QuotientBuiltUp)
            return false;
        // Powers and terms, and constant fractions that are stacked under this quotient style,
        // need parentheses only for a visible minus of a constant fraction. Anything else is
        // enclosed: (x+1) divided by 2.
        const bool plain = isKind(part, {ExpressionPower, ExpressionTerm})
            || (part.isSignedConstantFraction() && m_quotientStyle == QuotientBuiltUpForTerms);
        if (plain)
            return !signDropped && negativeConstantFraction(part);
        return true;
    };
    bool wrapNumerator = partWrapped(numerator, dropNumeratorSign);
    // The denominator never has its sign dropped, hence the fixed false.
    bool wrapDenominator = partWrapped(denominator, false);
    // Taken singly an evaluation would be enclosed; two of them side by side, as in f(2) divided
    // by g(2), are both left bare.
    if (numerator.m_kind == ExpressionEvaluation && denominator.m_kind == ExpressionEvaluation)
        wrapNumerator = wrapDenominator = false;
    MarkupFlags numeratorFlags;
    numeratorFlags.wrap = wrapNumerator;
    numeratorFlags.dropSign = dropNumeratorSign;
    MarkupFlags denominatorFlags;
    denominatorFlags.wrap = wrapDenominator;
    return join(format, {numerator.toMarkup(format, numeratorFlags), isAsciiMath(format) ? "-:" : "\\div",
                         denominator.toMarkup(format, denominatorFlags)});
}

// The base goes through the operand rule, so x+1 to the power 2 gives (x+1)^2. The exponent needs
// no parentheses in LaTeX because its braces group it.
CString MExpression::powerMarkup(int format) const
{
    if (m_kind != ExpressionPower || childCount() != 2)
        return CString();
    // The function writes the whole power itself, since the exponent has to stand between its name
    // and its argument.
    if (isTrigPowerForm())
        return child(0)->trigMarkup(format, child(1)); // \sin^2 x
    const CString base = operandMarkup(format, *child(0));
    const CString exponent = child(1)->toMarkup(format);
    if (isAsciiMath(format))
        return join(format, {base, "^", asciiMathOperand(exponent)});
    // The braces are opened and closed by hand here because \displaystyle must stand inside the
    // group, ahead of the exponent.
    if (child(1)->containsBigOperator())
        return joinMarkup(format, base, joinMarkup(format, "^{\\displaystyle", exponent) + "}");
    return join(format, {base, "^", latexBraced(exponent)});
}

CString MExpression::absMarkup(int format) const
{
    // A norm shares this code and is therefore written with the same single bars as an absolute
    // value.
    if ((m_kind != ExpressionAbs && m_kind != ExpressionNorm) || childCount() < 1)
        return CString();
    const MExpression& argument = *child(0);
    const CString inner = argument.toMarkup(format);
    if (isAsciiMath(format)) {
        // Bars inside bars cannot be paired by the reader.
        if (inner.findChar('|') >= 0)
            return "abs(" + inner + ")";
        return "|" + inner + "|";
    }
    // Bars of fixed height do for a flat argument; for others \left and \right stretch them.
    if (argument.isFlat())
        return "|" + inner + "|";
    return join(format, {"\\left|", inner, "\\right|"});
}

CString MExpression::rootMarkup(int format) const
{
    if (m_kind != ExpressionRoot || childCount() != 2)
        return CString();
    const MExpression& index = *child(0);
    const MExpression& radicand = *child(1);
    // A square root is written without its index, in both formats. The test is on the value of the
    // index.
    const bool square = index.equalsInteger(2);
    const CString inner = radicand.toMarkup(format);
    if (isAsciiMath(format)) {
        if (square)
            return "sqrt(" + inner + ")";
        return "root(" + index.toMarkup(format) + ")(" + inner + ")";
    }
    // A single token such as x may follow \sqrt without braces, while x+1 needs them. A nested
    // root is always braced, whatever the token test would say of it.
    const CString braced = radicand.m_kind == ExpressionRoot || !isLatexSingleToken(inner) ? "{" + inner + "}" : inner;
    if (square)
        return joinMarkup(format, "\\sqrt", braced);
    // A bracket inside the index would close the optional argument early.
    CString indexMarkup = index.toMarkup(format);
    if (indexMarkup.findChar(']') >= 0 || indexMarkup.findChar('[') >= 0)
        indexMarkup = "{" + indexMarkup + "}";
    // Plain concatenation is enough here, as the closing bracket cannot merge with what follows.
    return "\\sqrt[" + indexMarkup + "]" + braced;
}

CString MExpression::logMarkup(int format) const
{
    if (m_kind != ExpressionLog || childCount() != 2)
        return CString();
    const MExpression& base = *child(0);
    const MExpression& argument = *child(1);
    // Only a term equal to the constant e counts as the natural base. An expression that merely
    // has the value e is written as a subscript.
    const bool natural = base.m_kind == ExpressionTerm && base.m_term == expressionE.m_term;
    CString name = natural ? "ln" : "log";
    if (!isAsciiMath(format))
        name = "\\" + name;
    // Base 10 is understood and left out: base e gives \ln, base 10 gives \log and base 2 gives
    // \log with the subscript 2.
    if (!natural && !base.equalsInteger(10))
        name += "_" + scriptOperand(format, base.toMarkup(format));
    // Products are enclosed too, because log x y leaves open whether y still belongs to the
    // argument.
    const bool wrap = isKind(argument, {ExpressionSum, ExpressionProduct}) || startsWithMinus(argument);
    const CString argumentMarkup = functionArgumentMarkup(format, argument, wrap);
    // log_b a: some AsciiMath readers would take "ba" for one subscript.
    if (isAsciiMath(format) && isAlpha(name.charAt(name.length() - 1))
        && isAsciiAlphanumeric(argumentMarkup.charAt(0)) && name.findChar('_') >= 0)
        return name + " " + argumentMarkup;
    return joinMarkup(format, name, argumentMarkup);
}

// Serves three callers: the plain function, a trigonometric power, which passes its exponent, and
// an inverse function, which passes the exponent -1 together with the kind whose name is to be
// written.
CString MExpression::trigMarkup(int format, const MExpression* exponent, int kind) const
{
    // Only the name follows `kind`. The argument is still the child of this node, and so the
    // node's own kind is checked separately below.
    const int functionKind = kind != 0 ? kind : m_kind;
    if (!isDirectTrigKind(functionKind) && !isInverseTrigKind(functionKind))
        return CString();
    if (!isDirectTrigKind(m_kind) && !isInverseTrigKind(m_kind))
        return CString();
    if (childCount() < 1)
        return illegalExpressionMarkup(format);
    CString name = trigFunctionName(trigFunctionCode(functionKind));
    if (!isAsciiMath(format))
        name = "\\" + name;
    // The exponent belongs to the name and has to be attached before the argument is joined.
    if (exponent)
        name += "^" + scriptOperand(format, exponent->toMarkup(format));
    const MExpression& argument = *child(0);
    // Beyond the rule for logarithms, a trigonometric function directly inside another is
    // enclosed: sin(cos x). An inverse function as argument is not.
    const bool wrap =
        isKind(argument, {ExpressionSum, ExpressionProduct}) || isDirectTrig(argument) || startsWithMinus(argument);
    return joinMarkup(format, name, functionArgumentMarkup(format, argument, wrap));
}

CString MExpression::limitMarkup(int format) const
{
    if (m_kind != ExpressionLimit)
        return CString();
    // Children are variable, target, function and, optionally, the direction. With fewer than
    // three the notice replaces the limit, so the reads below are within range.
    if (childCount() < 3)
        return invalidLimitMarkup(format);
    const MExpression& variable = *child(0);
    const MExpression& target = *child(1);
    const MExpression& function = *child(2);
    CString direction;
    // A direction of -1 marks an approach from below and 1 one from above. Any other value is
    // ignored and gives a two-sided limit.
    if (childCount() == 4) {
        if (child(3)->equalsInteger(-1))
            direction = "-";
        else if (child(3)->equalsInteger(1))
            direction = "+";
    }

    const CString targetMarkup = target.toMarkup(format);
    // Opens a group that is closed only after the direction mark, so the mark belongs to the
    // target under lim. For x to 0 from above the LaTeX pieces are "\lim_{x\to", "0", "^+" and
    // "}".
    CString result = isAsciiMath(format)
        ? join(format, {"lim_(" + variable.toMarkup(format), "->", targetMarkup})
        : joinMarkup(format, "\\lim_{" + variable.toMarkup(format) + "\\to", targetMarkup);
    if (!direction.isEmpty()) {
        // A target that carries its own exponent takes the mark after a
        // negative space, so the two do not form a double superscript.
        if (target.m_kind == ExpressionTerm && targetMarkup.findChar('^') < 0)
            result = joinMarkup(format, result, "^" + direction);
        else
            result = joinMarkup(format, result, (isAsciiMath(format) ? "{::}^" : "\\!^") + direction);
    }
    result += isAsciiMath(format) ? ")" : "}";
    // A quotient on one line would look as if the limit applied to its numerator alone; a built-up
    // one is held together by its bar.
    const bool wrap = function.m_kind == ExpressionSum
        || (function.m_kind == ExpressionQuotient && function.m_quotientStyle == QuotientOnOneLine)
        || startsWithMinus(function);
    return joinMarkup(format, result, wrappedMarkup(format, function, wrap));
}

CString MExpression::composeMarkup(int format) const
{
    if (m_kind != ExpressionComposition)
        return CString();
    const CString sign = isAsciiMath(format) ? "@" : "\\circ";
    CString result;
    for (int i = 0; i < childCount(); ++i) {
        const MExpression& function = *child(i);
        // Names of functions go bare: f, a power of f, or a derivative of f. Other functions, such
        // as x+1, are enclosed so that the ring applies to the whole of them. The child count
        // guards the read of the derivative's function.
        const bool bare = function.m_kind == ExpressionTerm || isPowerOf(function, [](const MExpression& base) {
                              return base.isSimpleVariable(false, false);
                          })
            || (function.m_kind == ExpressionPrimeDerivative && function.childCount() >= 2
                && function.child(1)->isSimpleVariable(false, false));
        if (i > 0)
            result = joinMarkup(format, result, sign);
        result = joinMarkup(format, result, wrappedMarkup(format, function, !bare));
    }
    return result;
}

CString MExpression::lagrangeMarkup(int format) const
{
    if (m_kind != ExpressionPrimeDerivative || childCount() < 2)
        return CString();
    // The order is the first child and the function the second, the reverse of how they are
    // written.
    const MExpression& order = *child(0);
    const MExpression& function = *child(1);
    // The point, a third child, is not written, as it is not drawn.
    const CString functionMarkup = wrappedMarkup(format, function, !function.isSimpleVariable(false, false));
    int marks = 0;
    // Orders 1 to 3 become marks, so order 2 gives f''. Order 4 or a symbolic n goes on to the
    // raised form below. The range test also keeps the index marks - 1 inside the two tables.
    if (isPositiveIntegerConstant(order, marks) && marks <= kMostPrimeMarks && order.m_kind == ExpressionTerm) {
        static const char* const kLatexPrimes[] = {"'", "''", "'''"};
        static const char* const kAsciiMathPrimes[] = {"^'", "^\xE2\x80\xB3", "^\xE2\x80\xB4"}; // ′ ″ ‴
        return functionMarkup + (isAsciiMath(format) ? kAsciiMathPrimes[marks - 1] : kLatexPrimes[marks - 1]);
    }
    // These parentheses are part of the notation and are kept inside the group: f^{(4)} is the
    // fourth derivative, whereas f^4 would be a power.
    const CString orderMarkup = wrappedMarkup(format, order, true);
    return functionMarkup + (isAsciiMath(format) ? "^(" + orderMarkup + ")" : "^{" + orderMarkup + "}");
}

CString MExpression::leibnizMarkup(int format) const
{
    if (m_kind != ExpressionLeibnizDerivative || childCount() < 3)
        return CString();
    // Children are order, function and variable, in that order; the guard above ensures that all
    // three exist.
    const MExpression& order = *child(0);
    const MExpression& function = *child(1);
    const MExpression& variable = *child(2);
    const bool firstOrder = order.equalsInteger(1);
    int wholeOrder = 0;
    // `wholeOrder` is meaningful only while integerOrder holds, and the uses below test that
    // first.
    const bool integerOrder = isPositiveIntegerConstant(order, wholeOrder);
    const MVariablePower differential(kDifferentialSymbol, 1);

    // d, or d to the order; x, or x to the order.
    const auto raisedToOrder = [&](const MExpression& base) {
        if (firstOrder)
            return operandMarkup(format, base); // d(x+1), not dx+1
        // The power is a temporary node built from copies, because a node adopts its children and
        // these still belong to the tree.
        MExpression power(ExpressionPower, new MExpression(base), new MExpression(order));
        return power.toMarkup(format);
    };
    // One term of variables, each to its exponent: d^2y, dx^2.
    const auto variableProduct = [format](const MVariablePower& a, const MVariablePower& b) {
        // Both entries go into one list so that they are written as a single term, with the order
        // attached to the right symbol.
        MVariableList list;
        list.append(a);
        list.append(b);
        return list.variablesMarkup(format);
    };

    // A simple function such as y is written on top: d^2y for order 2, or d^n joined with y for a
    // symbolic order. Any other function leaves only the d there and follows the fraction.
    const bool functionInNumerator = function.isSimpleVariable(false, false);
    MVariablePower functionVariable;
    CString numerator;
    if (functionInNumerator && integerOrder && function.soleVariablePower(functionVariable))
        numerator = variableProduct(MVariablePower(kDifferentialSymbol, wholeOrder), functionVariable);
    else if (functionInNumerator)
        numerator = joinMarkup(format, raisedToOrder(MExpression(MTerm(differential))), function.toMarkup(format));
    else
        numerator = raisedToOrder(MExpression(MTerm(differential)));

    MVariablePower variableEntry;
    CString denominator;
    if (integerOrder && variable.isSimpleVariable(false, false) && variable.soleVariablePower(variableEntry)) {
        // soleVariablePower has reset the exponent to 1, so the order replaces it: x with order 2
        // gives dx^2.
        variableEntry.setExponent(wholeOrder);
        denominator = variableProduct(differential, variableEntry);
    } else {
        // Covers symbolic orders and variables that are not simple, such as x+1, where
        // raisedToOrder supplies the parentheses.
        denominator = joinMarkup(format, "d", raisedToOrder(variable));
    }

    CString fraction;
    if (isAsciiMath(format)) {
        const auto part = [](const CString& markup) {
            return isAsciiMathAtom(markup, true, true) ? markup : "(" + markup + ")";
        };
        fraction = part(numerator) + "/" + part(denominator);
    } else {
        fraction = join(format, {"\\frac", latexBraced(numerator), latexBraced(denominator)});
    }
    // The function already stands in the numerator and must not be written a second time.
    if (functionInNumerator)
        return fraction;
    // Logarithms and direct trigonometric functions announce themselves by name and follow bare,
    // as in d/dx sin x. Others are enclosed to show how far the derivative reaches.
    const bool bare = function.m_kind == ExpressionLog || isDirectTrig(function);
    return joinMarkup(format, fraction, wrappedMarkup(format, function, !bare));
}

// The brackets depend on the user's preferences at the time of the call, so the same expression
// can give different markup after a change of preference.
CString MExpression::floorMarkup(int format) const
{
    if (m_kind != ExpressionGreatestInteger || childCount() < 1)
        return CString();
    const MExpression& argument = *child(0);
    const CString inner = argument.toMarkup(format);
    const bool flat = argument.isFlat();
    switch (currentPreferences().greatIntStyle) {
    case MPreferences::kGreatIntSingleBracket:
        if (isAsciiMath(format) || flat)
            return "[" + inner + "]";
        return "\\left[" + inner + "\\right]";
    case MPreferences::kGreatIntHollowBracket:
        // AsciiMath gets the same single brackets as the previous style.
        if (isAsciiMath(format))
            return "[" + inner + "]";
        if (flat)
            return join(format, {"\\llbracket", inner, "\\rrbracket"});
        // Doubled stretched brackets: the hollow bracket does not stretch.
        return join(format, {"\\left[\\!\\!\\left[", inner, "\\right]\\!\\!\\right]"});
    // The default takes in any remaining style value, so some markup is produced whatever the
    // preference holds.
    default:
        if (isAsciiMath(format))
            return join(format, {"|__", inner, "__|"});
        if (flat)
            return join(format, {"\\lfloor", inner, "\\rfloor"});
        return join(format, {"\\left\\lfloor", inner, "\\right\\rfloor"});
    }
}

// `letter` is written as given and is not checked against the kind; the caller has to pass the one
// that fits.
CString MExpression::combinatoricsMarkup(int format, char letter) const
{
    if ((m_kind != ExpressionPermutations && m_kind != ExpressionCombinations) || childCount() != 2)
        return CString();
    const MExpression& n = *child(0);
    const MExpression& r = *child(1);
    const CString nMarkup = n.toMarkup(format);
    const CString rMarkup = r.toMarkup(format);
    const CString letterText(letter);
    if (currentPreferences().combinatoricsStyle == MPreferences::kCombinatoricsFunction) {
        // The parentheses stretch as soon as one of the two parts is not flat, since they enclose
        // both.
        if (!isAsciiMath(format) && !(n.isFlat() && r.isFlat()))
            return join(format, {letterText, "\\left(", nMarkup, ",", rMarkup, "\\right)"});
        return join(format, {letterText, "(", nMarkup, ",", rMarkup, ")"});
    }
    // _nP_r: the letter joined, so that "\pi" and "P" stay apart.
    if (isAsciiMath(format))
        return joinMarkup(format, "{::}_" + asciiMathOperand(nMarkup), letterText) + "_" + asciiMathOperand(rMarkup);
    // The outer braces give the left subscript an empty place of its own to hang on. Without them
    // a preceding x would take the n as its subscript. For 5 and 2 the pieces form {_5P_2}.
    return joinMarkup(format, "{_" + latexBraced(nMarkup), letterText) + "_" + latexBraced(rMarkup) + "}";
}
