/*
 * Keeps one identity as two fractions and uses it to rewrite a fraction N / D met in a proof. The
 * constructor hands both sides to build(), which normalizes four parts and derives from them the
 * flags, function sets and hashes that the tests read later. The applies() overloads all end in
 * appliesTo(), where the flags are checked before divides() and occurs(), and these try a bit mask
 * before the memo or a full comparison. A caller asks applies() first and then rewrites with
 * apply() or applyToPart(), which do not test again. The free functions at the end supply the
 * hashes for the occurrence filter and the direction codes for reverse edges.
 */
#include "questiontypes/trigidentities/MIdentityRule.h"

#include "core/CString.h"
#include "math/display/MEquation.h"
#include "questiontypes/trigidentities/MFormPartMemo.h"

#include <algorithm>

namespace {

constexpr int kRuleNormalForm = MExpression::CommandNormalForm;
constexpr int kRuleStandardForm = MExpression::CommandSimplify;

void normalForm(MExpression& e)
{
    e.simplify(kRuleNormalForm);
}

// The quick filter before every factor or occurrence test: a pattern that
// uses a function the form does not use cannot be found in it.
bool trigSetWithin(int patternSet, int formSet)
{
    // A bit left over is a function the form lacks: pattern 0b011 against form 0b001 leaves 0b010,
    // so the answer is no. A pattern without functions has the set 0 and passes for every form.
    return (patternSet & ~formSet) == 0;
}

// The filters can only say no; containsSubexpression gives every yes, since different expressions
// may share a hash. The hash list must be sorted for the binary search, and a null list just skips
// that filter.
bool occursIn(const MExpression& pattern, int patternTrig, uint32_t patternHash, const MExpression& form,
              int formTrig, const std::vector<uint32_t>* formSubtrees)
{
    if (!trigSetWithin(patternTrig, formTrig))
        return false;
    // A pattern that is no term occurs only as a sub-expression equal to it,
    // and equal ones have equal comparison hashes.
    if (formSubtrees && pattern.kind() != ExpressionTerm
        && !std::binary_search(formSubtrees->begin(), formSubtrees->end(), patternHash))
        return false;
    return form.containsSubexpression(pattern);
}

// Writes the hashes in tree order, unsorted. A term is recorded whole and its inside is not
// visited, which is why occursIn does not use the hash filter for term patterns.
void collectComparisonHashes(const MExpression& node, std::vector<uint32_t>& out)
{
    out.push_back(comparisonHash(node));
    if (node.kind() == ExpressionTerm)
        return;
    for (const MExpression* child : node.childArray())
        collectComparisonHashes(*child, out);
}

MExpression sideQuotient(const MExpression& numerator, const MExpression& denominator)
{
    return numerator / denominator;
}

} // namespace

MIdentityRule::MIdentityRule(const MExpression& a, const MExpression& b)
{
    build(a, b);
}

void MIdentityRule::build(const MExpression& a, const MExpression& b)
{
    a.splitFraction(m_numeratorA, m_denominatorA);
    b.splitFraction(m_numeratorB, m_denominatorB);
    normalForm(m_numeratorA);
    normalForm(m_denominatorA);
    normalForm(m_numeratorB);
    normalForm(m_denominatorB);
    // The flags must be read after the normal form is made, or a part that only simplifies to 1
    // would be missed. For a side 1/q the numerator flag is true and the denominator flag false,
    // so the side as a whole does not count as 1.
    m_denominatorAIsOne = m_denominatorA.equalsInteger(1);
    m_denominatorBIsOne = m_denominatorB.equalsInteger(1);
    m_numeratorAIsOne = m_numeratorA.equalsInteger(1);
    m_numeratorBIsOne = m_numeratorB.equalsInteger(1);
    m_aIsOne = m_denominatorAIsOne && m_numeratorAIsOne;
    m_bIsOne = m_denominatorBIsOne && m_numeratorBIsOne;
    m_sideA = m_denominatorAIsOne ? m_numeratorA : sideQuotient(m_numeratorA, m_denominatorA);
    m_sideB = m_denominatorBIsOne ? m_numeratorB : sideQuotient(m_numeratorB, m_denominatorB);
    m_sideCopyA = MExpression::sharedComparisonCopy(m_sideA);
    m_sideCopyB = MExpression::sharedComparisonCopy(m_sideB);
    // Only the numerators need a hash: it serves directions 5 and 6, which require both
    // denominators to be 1, so there the numerator is the whole side.
    m_comparisonHashA = comparisonHash(m_numeratorA);
    m_comparisonHashB = comparisonHash(m_numeratorB);
    // The function sets are narrowed to eight bits. A higher bit would be dropped, which makes the
    // filter pass more patterns but never reject a right one.
    m_trigNumeratorA = uint8_t(m_numeratorA.trigFunctionsUsed());
    m_trigDenominatorA = uint8_t(m_denominatorA.trigFunctionsUsed());
    m_trigNumeratorB = uint8_t(m_numeratorB.trigFunctionsUsed());
    m_trigDenominatorB = uint8_t(m_denominatorB.trigFunctionsUsed());
}

MIdentityRule MIdentityRule::withArgument(const MExpression& argument) const
{
    MExpression a = sideQuotient(m_numeratorA, m_denominatorA);
    MExpression b = sideQuotient(m_numeratorB, m_denominatorB);
    CString variables;
    (a + b).variableString(variables, true);
    // The variable comes from the sum of both sides, so one that stands on a single side is found
    // too. Only the first is replaced; with none, the character is 0 and the sides stay as they
    // are.
    const char variable = variables.charAt(0);
    if (variable != 0) {
        a.substitute(variable, argument, true);
        b.substitute(variable, argument, true);
    }
    // The result is built anew, so its flags and hashes fit the new argument, and its memo slots
    // are -1 until assignFactorSlots is called on it.
    return MIdentityRule(a, b);
}

MEquation MIdentityRule::equation() const
{
    // The simplification works on local quotients, so the stored parts keep the normal form that
    // the factor tests need.
    MExpression left = sideQuotient(m_numeratorA, m_denominatorA);
    MExpression right = sideQuotient(m_numeratorB, m_denominatorB);
    left.simplify(kRuleStandardForm);
    right.simplify(kRuleStandardForm);
    return MEquation(left, right);
}

bool MIdentityRule::matchesSide(const MExpression& e) const
{
    return e == m_sideA || e == m_sideB;
}

bool MIdentityRule::matchesSide(const MExpression& e, const MExpression::ComparisonCopy& copyOfE) const
{
    return MExpression::equalWithCopies(e, m_sideA, copyOfE, [this]() -> const MExpression& { return *m_sideCopyA; })
        || MExpression::equalWithCopies(e, m_sideB, copyOfE, [this]() -> const MExpression& { return *m_sideCopyB; });
}

// Puts the side together as build() does for matchesSide. A 0 means that the hash says nothing, so
// such a side still has to be compared itself.
uint32_t MIdentityRule::sideComparisonHash(bool sideB) const
{
    const MExpression& numerator = sideB ? m_numeratorB : m_numeratorA;
    const MExpression& denominator = sideB ? m_denominatorB : m_denominatorA;
    const MExpression side = (sideB ? m_denominatorBIsOne : m_denominatorAIsOne)
        ? numerator : sideQuotient(numerator, denominator);
    return side.kind() == ExpressionTerm ? 0 : comparisonHash(side);
}

bool MIdentityRule::applies(int direction, const MExpression& numerator, const MExpression& denominator) const
{
    return applies(direction, numerator, denominator, numerator.trigFunctionsUsed(),
                   denominator.trigFunctionsUsed());
}

bool MIdentityRule::applies(int direction, const MExpression& numerator, const MExpression& denominator,
                            int numeratorTrig, int denominatorTrig, const std::vector<uint32_t>* numeratorSubtrees,
                            const std::vector<uint32_t>* denominatorSubtrees) const
{
    // Part -1 and the null memo send each test straight to the expressions.
    return appliesTo(direction, Form{numerator, numeratorTrig, numeratorSubtrees, -1},
                     Form{denominator, denominatorTrig, denominatorSubtrees, -1}, nullptr);
}

bool MIdentityRule::applies(int direction, const MExpression& numerator, const MExpression& denominator,
                            int numeratorTrig, int denominatorTrig, const std::vector<uint32_t>* numeratorSubtrees,
                            const std::vector<uint32_t>* denominatorSubtrees, MFormPartMemo& memo, int numeratorPart,
                            int denominatorPart) const
{
    return appliesTo(direction, Form{numerator, numeratorTrig, numeratorSubtrees, numeratorPart},
                     Form{denominator, denominatorTrig, denominatorSubtrees, denominatorPart}, &memo);
}

// A slot has meaning only for the memo that gave it out, so applies() must be passed that same
// memo. Copies of the rule carry the slots along.
void MIdentityRule::assignFactorSlots(MFormPartMemo& memo)
{
    m_slotNumeratorA = memo.slotOf(m_numeratorA);
    m_slotDenominatorA = memo.slotOf(m_denominatorA);
    m_slotNumeratorB = memo.slotOf(m_numeratorB);
    m_slotDenominatorB = memo.slotOf(m_denominatorB);
}

bool MIdentityRule::divides(const MExpression& pattern, int patternTrig, int slot, const Form& form,
                            MFormPartMemo* memo)
{
    if (!trigSetWithin(patternTrig, form.trig))
        return false;
    // A rule without slots (or a form part the memo does not hold) is
    // tested directly.
    if (memo && slot >= 0 && form.part >= 0)
        return memo->divides(slot, form.part);
    return pattern.isFactorOf(form.expression);
}

bool MIdentityRule::occurs(const MExpression& pattern, int patternTrig, uint32_t patternHash, int slot,
                           const Form& form, MFormPartMemo* memo)
{
    if (!trigSetWithin(patternTrig, form.trig))
        return false;
    // The callable captures its arguments by reference, so the memo must run it during this call
    // and not keep it.
    if (memo && slot >= 0 && form.part >= 0)
        return memo->occurs(slot, form.part, [&] {
            return occursIn(pattern, patternTrig, patternHash, form.expression, form.trig, form.subtrees);
        });
    return occursIn(pattern, patternTrig, patternHash, form.expression, form.trig, form.subtrees);
}

bool MIdentityRule::appliesTo(int direction, const Form& numerator, const Form& denominator,
                              MFormPartMemo* memo) const
{
    switch (direction) {
    case 1:
        // A must be a plain factor, because only its numerator is divided out of D. A side equal
        // to 1 is refused, since 1 divides everything and the rule would apply everywhere.
        return m_denominatorAIsOne && !m_aIsOne
            && divides(m_numeratorA, m_trigNumeratorA, m_slotNumeratorA, denominator, memo);
    case 2:
        return m_denominatorBIsOne && !m_bIsOne
            && divides(m_numeratorB, m_trigNumeratorB, m_slotNumeratorB, denominator, memo);
    case 3:
        return !m_aIsOne
            && (m_numeratorAIsOne || divides(m_numeratorA, m_trigNumeratorA, m_slotNumeratorA, numerator, memo))
            && (m_denominatorAIsOne
                || divides(m_denominatorA, m_trigDenominatorA, m_slotDenominatorA, denominator, memo));
    case 4:
        return !m_bIsOne
            && (m_numeratorBIsOne || divides(m_numeratorB, m_trigNumeratorB, m_slotNumeratorB, numerator, memo))
            && (m_denominatorBIsOne
                || divides(m_denominatorB, m_trigDenominatorB, m_slotDenominatorB, denominator, memo));
    case 5:
        // One occurrence in either part is enough. Both denominators must be 1 because the
        // replacement puts in numerator B alone.
        return m_denominatorAIsOne && m_denominatorBIsOne && !m_aIsOne
            && (occurs(m_numeratorA, m_trigNumeratorA, m_comparisonHashA, m_slotNumeratorA, numerator, memo)
                || occurs(m_numeratorA, m_trigNumeratorA, m_comparisonHashA, m_slotNumeratorA, denominator, memo));
    case 6:
        return m_denominatorAIsOne && m_denominatorBIsOne && !m_bIsOne
            && (occurs(m_numeratorB, m_trigNumeratorB, m_comparisonHashB, m_slotNumeratorB, numerator, memo)
                || occurs(m_numeratorB, m_trigNumeratorB, m_comparisonHashB, m_slotNumeratorB, denominator, memo));
    case 7:
        // Only side B is looked at as the reciprocal, so the order in which a rule's sides are
        // given matters here.
        return m_denominatorAIsOne && m_numeratorBIsOne && !m_bIsOne
            && divides(m_denominatorB, m_trigDenominatorB, m_slotDenominatorB, numerator, memo);
    default:
        return false;
    }
}

bool MIdentityRule::apply(int direction, MExpression& numerator, MExpression& denominator) const
{
    if (direction < kFirstDirection || direction > kLastDirection)
        return false;
    applyToPart(direction, false, numerator);
    applyToPart(direction, true, denominator);
    return true;
}

bool MIdentityRule::applyToPart(int direction, bool denominator, MExpression& part) const
{
    // Divides the part by `removed`, brings it into normal form, multiplies
    // by `added`.
    const auto exchange = [&part](const MExpression& removed, const MExpression& added) {
        // The normal form in between cancels the removed factor before the new one comes in:
        // sin²·cos divided by sin² becomes cos, then is multiplied by 1 - cos².
        part /= removed;
        normalForm(part);
        part *= added;
    };
    switch (direction) {
    // With tan = sin/cos, 1/tan becomes cos/sin: D is tan / tan · sin and N is 1 · cos.
    case 1:
        // a factor numeratorA of D becomes B: D / A · numeratorB, N · denominatorB
        if (denominator)
            exchange(m_numeratorA, m_numeratorB);
        else
            part *= m_denominatorB;
        break;
    case 2:
        // a factor numeratorB of D becomes A
        if (denominator)
            exchange(m_numeratorB, m_numeratorA);
        else
            part *= m_denominatorA;
        break;
    // With sin/cos = tan, 5·sin / cos becomes 5·tan / 1: sin is exchanged for tan in N, and cos
    // for 1 in D.
    case 3:
        // a factor A of N / D becomes B
        if (denominator)
            exchange(m_denominatorA, m_denominatorB);
        else
            exchange(m_numeratorA, m_numeratorB);
        break;
    case 4:
        // a factor B of N / D becomes A
        if (denominator)
            exchange(m_denominatorB, m_denominatorA);
        else
            exchange(m_numeratorB, m_numeratorA);
        break;
    case 5:
        // every A becomes B
        part.replaceAll(m_numeratorA, m_numeratorB);
        break;
    case 6:
        // every B becomes A
        part.replaceAll(m_numeratorB, m_numeratorA);
        break;
    // With csc = 1/sin, sin·cos / 1 becomes cos / csc.
    case 7:
        // A = 1/q: a factor q of N becomes a factor A of D
        if (denominator)
            part *= m_numeratorA;
        else
            part /= m_denominatorB;
        break;
    default:
        return false;
    }
    normalForm(part);
    return true;
}

uint32_t comparisonHash(const MExpression& expression)
{
    if (expression.simplifyState() == StateSimplified)
        return expression.hashValue();
    return MExpression::sharedComparisonCopy(expression)->hashValue();
}

void appendSubtreeComparisonHashes(const MExpression& expression, std::vector<uint32_t>& out)
{
    // Only the new tail is sorted. If out holds 9 and the hashes 4 and 2 are added, it reads 9, 2,
    // 4, so a binary search over the whole list needs out to be empty at the start.
    const size_t first = out.size();
    collectComparisonHashes(expression, out);
    std::sort(out.begin() + std::ptrdiff_t(first), out.end());
}

int inverseDirection(int direction)
{
    switch (direction) {
    case 1:
        return -1;
    case 2:
        return -2;
    case 3:
        return 4;
    case 4:
        return 3;
    case 5:
        return 6;
    case 6:
        return 5;
    // Direction 1 takes cos / csc back to sin·cos / 1. The pairing is one-way, as the reverse of 1
    // is recorded as -1. Negative codes are labels only: applies() and apply() return false for
    // them.
    case 7:
        return 1;
    default:
        return -direction;
    }
}
