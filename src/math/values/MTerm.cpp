/*
 * Implements a term, the product of a numeric coefficient and a list of variable powers, with
 * multiplication, division, common factors, comparison, evaluation, hashing and archiving. Much of
 * it rests on a normal form in which positive powers of i are folded into the coefficient, the
 * coefficient is reduced and the variable list is normalised. m_state records whether a term is in
 * that form, and normalize() does nothing when the mark says so, so code that edits the fields
 * directly has to reset the mark first. Const operations normalise copies, or read operands in
 * place when they are already normal. m_layoutCached guards the cached drawing layout and is
 * cleared when a change affects what is drawn.
 */
#include "math/values/MTerm.h"

#include "core/CArchive.h"
#include "core/NumericUtilities.h"
#include "core/Sha256.h"
#include "core/TextUtilities.h"
#include "math/values/MVariablePower.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace {

// The term hash: coefficient hash ^ (rotated variable hash) mod 2^32 - 5.
constexpr unsigned kTermHashModulus = 4294967291u;
constexpr uint32_t kVariableHashRotation = 5;

// A zero denominator makes the error number.
MNumber errorNumber()
{
    // The first argument is the kind-independent unit of the other constructors' form; what
    // matters is that becomeErrorTerm is the place where a term takes on this number.
    return MNumber(1, 0, 0, 0);
}

MVariablePower bareEntry(char symbol, int32_t exponent = 0)
{
    return MVariablePower(symbol, exponent);
}

} // namespace

const MTerm termZero(0);
const MTerm termOne(1);
const MTerm termMinusOne(-1);
// The second argument of MNumber is the imaginary flag, so this is the unit 1 marked as imaginary.
const MTerm termI(MNumber(1, 1));

// --- Construction ---------------------------------------------------------------------------

MTerm::MTerm() = default;

MTerm::MTerm(int value) : m_coefficient(value) {}

// An integer needs no reduction and counts as normal at once. Other kinds, such as the fraction
// 2/4, are left for normalize() to reduce.
MTerm::MTerm(const MNumber& coefficient)
    : m_coefficient(coefficient), m_state(coefficient.kind() == MNumber::Integer ? NormalState : UnnormalizedState)
{
}

MTerm::MTerm(const MNumber& coefficient, const MVariablePower& entry) : m_coefficient(coefficient)
{
    m_variables.append(entry);
    // Each condition rules out something normalize() may have to rework: 3x^2 is normal as built,
    // while 3i, 3x^0 and (1/2)x are not.
    const bool normal = coefficient.kind() == MNumber::Integer && entry.symbol() != kImaginarySymbol
                     && !entry.subscript() && entry.exponent() > 0;
    m_state = normal ? NormalState : UnnormalizedState;
}

MTerm::MTerm(const MVariablePower& entry) : m_coefficient(1), m_state(UnnormalizedState)
{
    m_variables.append(entry);
}

MTerm::MTerm(char letter, int exponent)
{
    // The letter i is refused as a variable here. For it, and for characters that are not letters,
    // the term stays as default construction left it.
    if (isAlpha(letter) && letter != kImaginarySymbol) {
        m_coefficient = 1;
        m_variables.append(bareEntry(letter, exponent));
    }
}

MTerm::MTerm(int symbol, int exponent, int coefficient)
{
    if (isSymbolCode(symbol)) {
        m_coefficient = coefficient;
        m_variables.append(bareEntry(char(symbol), exponent));
    }
}

MTerm::MTerm(const char* text) : m_coefficient(1)
{
    // Text that cannot be parsed gives the zero term, so nothing from a half-finished parse
    // remains.
    if (!parse(text))
        becomeZeroTerm();
}

void MTerm::becomeZeroTerm()
{
    m_coefficient = 0;
    m_variables.clear();
    m_state = NormalState;
    m_layoutCached = false;
}

// The error term counts as normal, so a later normalize() returns at once and leaves it as it is.
void MTerm::becomeErrorTerm()
{
    m_coefficient = errorNumber();
    m_variables.clear();
    m_state = NormalState;
    m_layoutCached = false;
}

// --- Normal form -----------------------------------------------------------------------------

void MTerm::normalize(int command)
{
    // Only the mark is consulted, not the fields. A term edited while still marked normal would
    // never be brought into shape.
    if (m_state == NormalState)
        return;
    // Zero loses its variables and its kind, so 0x^3 and 0 end up as the same term and compare
    // equal.
    if (m_coefficient.isZero()) {
        m_coefficient = 0;
        m_variables.clear();
    }
    // A list that cannot be normalised turns the whole term into the error term, not just its
    // variables.
    if (!m_variables.normalize(command)) {
        becomeErrorTerm();
        return;
    }

    // The bare i goes into the coefficient: i, -1, -i, 1 for k = 1, 2, 3, 0
    // (mod 4). A negative power of i stays a variable.
    MVariablePower imaginaryUnit = bareEntry(kImaginarySymbol);
    const int32_t k = m_variables.exponentOf(imaginaryUnit);
    if (k > 0) {
        // For 2i^7, k % 4 is 3: the coefficient 2 is negated to -2 and then multiplied by i,
        // giving -2i.
        switch (k % kImaginaryPeriod) {
        case 1:
            m_coefficient *= numberI;
            break;
        case 2:
            m_coefficient.negate();
            break;
        case 3:
            m_coefficient.negate();
            m_coefficient *= numberI;
            break;
        default:
            break;
        }
        // The power of i now lives in the coefficient and must leave the list, or it would count
        // twice.
        m_variables.setExponent(kImaginarySymbol, 0);
    }

    m_coefficient.reduce();
    // Taking out i may have changed the list since the first pass, so it is normalised again
    // before the term is marked normal.
    m_variables.normalize(command);
    m_state = NormalState;
    m_layoutCached = false;
}

// The state is taken on the caller's word. Passing NormalState for fields that are not in normal
// form makes normalize() skip them.
MTerm MTerm::withFields(const MNumber& coefficient, MVariableList variables, int32_t state)
{
    MTerm term;
    term.m_coefficient = coefficient;
    term.m_variables = std::move(variables);
    term.m_state = state;
    return term;
}

// This only sets the mark and does not touch the fields. The result tells whether the list holds
// subscripts, not whether the state changed.
bool MTerm::setState(int normal)
{
    m_state = normal ? NormalState : UnnormalizedState;
    return m_variables.hasSubscripts();
}

// --- Arithmetic ---------------------------------------------------------------------------------

MTerm MTerm::operator*(const MTerm& other) const
{
    MTerm product(*this);
    product.m_coefficient *= other.m_coefficient;
    // The copy carries the mark of this term. Without the reset, a normal left operand would make
    // normalize() below return without doing anything.
    product.m_state = UnnormalizedState;
    product.m_layoutCached = false;
    if (!product.m_variables.multiplyBy(other.m_variables))
        product.becomeErrorTerm();
    product.normalize();
    return product;
}

MTerm& MTerm::operator*=(const MTerm& other)
{
    m_layoutCached = false;
    // A zero on either side settles the result before the variables are combined, so exponents
    // that could not be added do not matter here.
    if (m_coefficient.isZero() || other.m_coefficient.isZero()) {
        becomeZeroTerm();
        return *this;
    }
    m_coefficient *= other.m_coefficient;
    m_state = UnnormalizedState;
    if (!other.m_variables.isEmpty() && !m_variables.multiplyBy(other.m_variables)) {
        becomeErrorTerm();
        return *this;
    }
    normalize();
    return *this;
}

void MTerm::negate()
{
    m_coefficient.negate();
}

// Only the coefficients are added and the variables are not compared. The caller must know that
// the terms are alike, as isLikeTerm tells: adding 3y to 2x would give 5x.
bool MTerm::addLikeTerm(const MTerm& other)
{
    normalize();
    // The sum is built in a copy, so a failed addition leaves this term normalised but with its
    // value unchanged.
    MNumber sum(m_coefficient);
    // A normal addend is read in place; another is normalised in a copy.
    if (other.isNormal()) {
        if (!(sum += other.m_coefficient))
            return false;
    } else {
        MTerm addend(other);
        addend.normalize();
        if (!(sum += addend.m_coefficient))
            return false;
    }
    m_coefficient = sum;
    // The sum may need normalising again: 2x plus -2x has to drop the x and become plain 0.
    m_state = UnnormalizedState;
    normalize();
    return true;
}

namespace {

// Whether a normalised list holds no subscripted or zero powers: its
// variables are told apart by their symbols alone.
bool plainVariables(const MVariableList& variables)
{
    if (!variables.isNormalized())
        return false;
    return std::none_of(variables.entries().begin(), variables.entries().end(), [](const MVariablePower& entry) {
        return entry.subscript() || entry.exponent() == 0;
    });
}

// Whether a divisor whose variables cancel divides a dividend by its
// coefficient: the divisor's part left over once the pair is cancelled is
// 1 or -1, or a decimal takes part, where only the variables decide.
bool coefficientDivides(const MNumber& dividend, const MNumber& divisor)
{
    MNumber dividendCoefficient = dividend;
    MNumber reducedCoefficient = divisor;
    // For 6 and 3 the pair cancels to 2 and 1, so 3 divides. For 6 and 4 it cancels to 3 and 2,
    // and the 2 left over means no.
    dividendCoefficient.cancelCommonFactor(reducedCoefficient);
    if (reducedCoefficient == termOne.coefficient() || reducedCoefficient == termMinusOne.coefficient())
        return true;
    return dividendCoefficient.kind() == MNumber::Decimal || reducedCoefficient.kind() == MNumber::Decimal;
}

// The same number stored the same way, not only of the same value.
bool sameRepresentation(const MNumber& a, const MNumber& b)
{
    // Comparing bit patterns tells 0.0 from -0.0 and finds a NaN equal to itself, neither of which
    // == on doubles would do.
    return a.kind() == b.kind() && std::bit_cast<uint64_t>(a.decimalValue()) == std::bit_cast<uint64_t>(b.decimalValue())
        && a.numerator() == b.numerator() && a.denominator() == b.denominator()
        && a.integerValue() == b.integerValue() && a.imaginary() == b.imaginary();
}

} // namespace

bool MTerm::isDivisibleBy(const MTerm& divisor) const
{
    // Normal operands with plain variables are read where they stand: the
    // divisor's powers must each be met by at least as high a power of the
    // dividend, and only the coefficients are worked on, as copies.
    if (isNormal() && divisor.isNormal() && plainVariables(m_variables) && plainVariables(divisor.m_variables)) {
        // 8x^3 by 2x^2 passes, as 3 covers 2 and the 2 cancels into the 8. By 2x^4 it fails on the
        // exponent.
        bool variablesCancel = true;
        for (const MVariablePower& power : divisor.m_variables.entries()) {
            const auto match = std::find_if(m_variables.entries().begin(), m_variables.entries().end(),
                                            [&power](const MVariablePower& mine) {
                                                return mine.symbol() == power.symbol();
                                            });
            if (match == m_variables.entries().end()) {
                variablesCancel = false;
                continue;
            }
            const int64_t a = match->exponent();
            const int64_t b = power.exponent();
            // Exponents whose difference overflows cannot be cancelled.
            if (!fitsExponent(b - a) || !fitsExponent(a - b))
                return false;
            if (a < b)
                variablesCancel = false;
        }
        return variablesCancel && coefficientDivides(m_coefficient, divisor.m_coefficient);
    }

    // The general path cancels what the two have in common on copies. The divisor goes in exactly
    // when 1 or -1 is all that is left of it, decimals aside.
    MTerm dividend(*this);
    MTerm reduced(divisor);
    dividend.m_coefficient.cancelCommonFactor(reduced.m_coefficient);
    if (!dividend.m_variables.cancelCommon(reduced.m_variables))
        return false;
    dividend.normalize();
    reduced.normalize();
    if (reduced == termOne || reduced == termMinusOne)
        return true;
    // Decimals never divide exactly; only the variables decide.
    const bool decimal = dividend.m_coefficient.kind() == MNumber::Decimal
                      || reduced.m_coefficient.kind() == MNumber::Decimal;
    return decimal && reduced.m_variables.isEmpty();
}

bool MTerm::quotientBy(const MTerm& divisor, MTerm& quotient) const
{
    // Normal operands are read where they stand: a factor divided by its
    // base again and again would otherwise be copied twice per division.
    // Only the divisor's variables are taken apart, on a copy.
    std::optional<MTerm> dividendCopy;
    // The optionals own the normalised copies and must outlive the references taken below, which
    // may point into them.
    std::optional<MTerm> divisorCopy;
    const auto normalized = [](const MTerm& term, std::optional<MTerm>& copy) -> const MTerm& {
        if (term.isNormal())
            return term;
        copy.emplace(term);
        copy->normalize();
        return *copy;
    };
    const MTerm& dividend = normalized(*this, dividendCopy);
    const MTerm& reduced = normalized(divisor, divisorCopy);
    // cancelCommon changes both lists, hence the copy. What stays in it is not looked at
    // afterwards, so callers have to make sure beforehand that the divisor's variables cancel:
    // divide uses isDivisibleBy for this and tryDivide uses containsVariablesOf.
    MVariableList divisorVariables(reduced.m_variables);
    MTerm result;
    result.m_coefficient = dividend.m_coefficient / reduced.m_coefficient;
    result.m_variables = dividend.m_variables;
    if (!result.m_variables.cancelCommon(divisorVariables))
        return false;
    result.m_state = UnnormalizedState;
    result.normalize();
    // The quotient is written last, so it stays untouched on failure and may even be the same
    // object as the dividend or divisor.
    quotient = std::move(result);
    return true;
}

bool MTerm::divide(const MTerm& divisor, MTerm& quotient) const
{
    return isDivisibleBy(divisor) && quotientBy(divisor, quotient);
}

int MTerm::divideRepeatedly(const MTerm& divisor, int limit)
{
    // A negative count means that the fast way does not apply and has left this term unchanged, so
    // the loop below starts from the same value. Zero is a real answer.
    const int times = divideRepeatedlyInPlace(divisor, limit);
    if (times >= 0)
        return times;
    int divisions = 0;
    MTerm quotient;
    // The limit is what ends the loop for a divisor such as 1, which divides every time.
    while (divisions < limit && divide(divisor, quotient)) {
        *this = std::move(quotient);
        ++divisions;
    }
    return divisions;
}

int MTerm::divideRepeatedlyInPlace(const MTerm& divisor, int limit)
{
    if (!isNormal() || !divisor.isNormal())
        return -1;
    // Normalising a quotient would take a positive power of i into the
    // coefficient, which the division below does not do.
    if (std::any_of(m_variables.entries().begin(), m_variables.entries().end(), [](const MVariablePower& entry) {
            return entry.isBare(kImaginarySymbol) && entry.exponent() > 0;
        }))
        return -1;
    const int variableTimes = m_variables.timesDivisibleBy(divisor.m_variables, limit);
    // Zero means that the variables allow no division. A negative count is passed on and sends the
    // caller to the single divisions.
    if (variableTimes <= 0)
        return variableTimes;

    // The coefficient goes through each single division, which may stop
    // before the variables do (2 divides 8x^5 three times).
    MNumber coefficient = m_coefficient;
    int times = 0;
    // For 12x^5 by 2x the variables allow 5 divisions, but the coefficient goes 12, 6, 3 and
    // stops. times is then 2 and the term becomes 3x^3.
    while (times < variableTimes && coefficientDivides(coefficient, divisor.m_coefficient)) {
        MNumber next = coefficient / divisor.m_coefficient;
        // A quotient of 0 or the error number would change the variables
        // too: the single divisions deal with it.
        if (next.isZero() || next.kind() == MNumber::Error)
            return -1;
        next.reduce();
        // A division that leaves the coefficient as it was (by 1, say)
        // leaves it so at every later one.
        if (sameRepresentation(next, coefficient)) {
            // x^4 by x leaves the coefficient 1 at 1, so all 4 divisions are granted at once and
            // the loop ends.
            times = variableTimes;
            break;
        }
        coefficient = next;
        ++times;
    }
    if (times == 0)
        return 0;
    // The fields are first written here, after the last return of -1, so a caller that falls back
    // still has the original term.
    m_coefficient = coefficient;
    m_variables.divideByPower(divisor.m_variables, times);
    m_state = NormalState;
    m_layoutCached = false;
    m_cachedExtent = MExtent();
    return times;
}

// Unlike divide, this asks only about the variables and lets the coefficient become a fraction: 3x
// by 2x succeeds here, while divide refuses it.
bool MTerm::tryDivide(const MTerm& divisor, MTerm& quotient) const
{
    return containsVariablesOf(divisor) && quotientBy(divisor, quotient);
}

bool MTerm::containsVariablesOf(const MTerm& other) const
{
    MVariableList mine(m_variables);
    MVariableList theirs(other.m_variables);
    // The other list is contained when cancelling leaves nothing of it: x^3y contains x^2 but not
    // x^4. The work is done on copies, as both lists change.
    return mine.cancelCommon(theirs) && theirs.isEmpty();
}

// Divides both terms by what they share: 6x^2 and 4xy become 3x and 2y.
void MTerm::cancelCommonFactor(MTerm& other)
{
    MVariableList mine(m_variables);
    MVariableList theirs(other.m_variables);
    // The variables are tried on copies before the coefficients are touched, so a failure leaves
    // both terms as they were.
    if (!mine.cancelCommon(theirs))
        return;
    m_coefficient.cancelCommonFactor(other.m_coefficient);
    m_variables = std::move(mine);
    other.m_variables = std::move(theirs);
    // Both may have changed even where normalising has nothing left to do.
    invalidateLayout();
    other.invalidateLayout();
    normalize();
    other.normalize();
}

// Finds the factor indirectly, by cancelling the pair and dividing a by its own rest. For 6x^2 and
// 4xy the rest of a is 3x, and 6x^2 divided by 3x gives 2x. When the variables cannot be cancelled
// or the division fails, the answer is 1.
MTerm MTerm::greatestCommonFactor(const MTerm& a, const MTerm& b)
{
    MTerm aRest(a);
    MTerm bRest(b);
    if (!aRest.m_variables.cancelCommon(bRest.m_variables))
        return termOne;
    aRest.m_coefficient.cancelCommonFactor(bRest.m_coefficient);
    // The fields were edited directly, so the marks copied from a and b no longer hold.
    aRest.m_state = UnnormalizedState;
    bRest.m_state = UnnormalizedState;
    aRest.normalize();
    bRest.normalize();

    // a = factor x aRest. Dividing by the cancelled rest is exact even when
    // the coefficients are fractions, which the divisibility test refuses.
    MTerm factor(1);
    if (!a.quotientBy(aRest, factor) || factor.m_coefficient.kind() == MNumber::Error)
        return termOne;
    // The factor is returned with a positive coefficient; a common sign is not treated as part of
    // it.
    if (factor.m_coefficient < MNumber(0))
        factor.m_coefficient *= numberMinusOne;
    return factor;
}

// --- Comparison ------------------------------------------------------------------------------------

bool MTerm::operator==(const MTerm& other) const
{
    if (m_state == NormalState && other.m_state == NormalState)
        return m_coefficient == other.m_coefficient && m_variables == other.m_variables;
    // The operands are const, so terms not known to be normal are compared through normalised
    // copies. Without this, i^2 and -1 would count as different.
    MTerm a(*this);
    MTerm b(other);
    a.normalize();
    b.normalize();
    return a.m_coefficient == b.m_coefficient && a.m_variables == b.m_variables;
}

// Like terms may differ in the real size of the coefficient only. The imaginary flags must agree,
// so 2x and 3ix are not alike.
bool MTerm::isLikeTerm(const MTerm& other) const
{
    if (m_state == NormalState && other.m_state == NormalState)
        return m_variables == other.m_variables && m_coefficient.sameImaginaryFlag(other.m_coefficient);
    MTerm a(*this);
    MTerm b(other);
    a.normalize();
    b.normalize();
    return a.m_variables == b.m_variables && a.m_coefficient.sameImaginaryFlag(b.m_coefficient);
}

// --- Access and small changes -------------------------------------------------------------------------

void MTerm::setCoefficient(const MNumber& coefficient)
{
    m_coefficient = coefficient;
    m_state = UnnormalizedState;
    m_layoutCached = false;
}

void MTerm::setUnitCoefficient()
{
    // The imaginary flag survives the change: the coefficient 5i becomes i and 5 becomes 1.
    const bool imaginary = m_coefficient.isImaginary();
    m_coefficient = MNumber(1, imaginary ? 1 : 0);
}

void MTerm::keepRealCoefficient()
{
    m_coefficient.clearImaginary();
    m_variables.clear();
    m_state = UnnormalizedState;
    m_layoutCached = false;
}

bool MTerm::setExponent(char symbol, int32_t exponent)
{
    const bool changed = m_variables.setExponent(symbol, exponent);
    if (changed)
        m_layoutCached = false;
    return changed;
}

bool MTerm::setEntryExponent(const MVariablePower& entry)
{
    return m_variables.setExponent(entry);
}

bool MTerm::removeSymbol(char symbol)
{
    const bool removed = m_variables.removeSymbol(symbol);
    if (removed)
        m_layoutCached = false;
    return removed;
}

// --- Queries ------------------------------------------------------------------------------------------

bool MTerm::hasVariablesOrImaginary(int askImaginary) const
{
    return !m_variables.isEmpty() || (askImaginary && m_coefficient.isImaginary());
}

int32_t MTerm::exponentOf(char symbol)
{
    // The probe carries no subscript, so a subscripted variable with the same letter is not what
    // is asked for.
    MVariablePower entry = bareEntry(symbol);
    return m_variables.exponentOf(entry);
}

bool MTerm::leadingVariable(MVariablePower& entry, int skipE) const
{
    entry = m_variables.firstVariable(skipE);
    // A symbol of 0 means that no variable was found; entry is overwritten in that case too.
    return entry.symbol() != 0;
}

bool MTerm::isImaginary() const
{
    if (m_state == NormalState)
        return m_coefficient.isImaginary();
    // In a term that is not normal, i may still stand among the variables, where the coefficient's
    // flag does not show it.
    MTerm normal(*this);
    normal.normalize();
    return normal.m_coefficient.isImaginary();
}

bool MTerm::equalsInteger(int value) const
{
    // The fields are read as they stand, without normalising, so an i^2 still held in the list
    // does not equal -1 here.
    return m_coefficient.equalsInteger(value) && m_variables.isEmpty();
}

bool MTerm::isInteger() const
{
    return m_variables.isEmpty() && m_coefficient.isReal() && m_coefficient.kind() == MNumber::Integer;
}

bool MTerm::toInteger(int& value)
{
    if (!m_variables.isEmpty() || m_coefficient.isImaginary() || m_coefficient.kind() != MNumber::Integer)
        return false;
    return m_coefficient.toInteger(value);
}

bool MTerm::isNonNegative()
{
    normalize();
    // A real coefficient of at least 0 with even exponents cannot be negative for real variables:
    // 4x^2 passes. 4x^3 does not, since its sign depends on x.
    return m_coefficient.isReal() && m_coefficient >= MNumber(0) && m_variables.allExponentsEven();
}

bool MTerm::isRationalForm(int allowPiAndE) const
{
    MTerm normal(*this);
    normal.normalize();
    if (normal.m_coefficient.isImaginary())
        return false;
    if (allowPiAndE)
        return true;
    // Only positive powers of pi and e count against the term; negative ones pass this test.
    return normal.exponentOf(SymbolCodePi) <= 0 && normal.exponentOf(kEulerSymbol) <= 0;
}

bool MTerm::hasRootFactor(int n)
{
    return m_coefficient.hasRootFactor(n) || m_variables.hasExponentAtLeast(n);
}

double MTerm::largestNumber() const
{
    return std::max(std::fabs(static_cast<double>(m_coefficient)), double(m_variables.firstVariable(0).exponent()));
}

int MTerm::complexity() const
{
    // Each variable counts as one, and so does a coefficient other than 1: 3xy gives 3 and xy
    // gives 2. The plain term 1 still counts as 1.
    return std::max(1, m_variables.count() + (m_coefficient != numberOne ? 1 : 0));
}

int MTerm::digitCount() const
{
    const bool unit = m_coefficient == numberOne || m_coefficient == numberMinusOne || m_coefficient.isI()
                   || m_coefficient.isMinusI();
    // A unit coefficient is not written beside variables or i, so its digit is left out for x or
    // -i. The terms 1 and -1 alone do show it.
    const bool coefficientShown = !(unit && (!m_variables.isEmpty() || m_coefficient.isImaginary()));
    return std::max(m_variables.digitCount(), coefficientShown ? m_coefficient.digitCount() : 0);
}

int MTerm::decimalPlaces() const
{
    return std::max(m_variables.subscriptDecimalPlaces(), m_coefficient.decimalPlaces());
}

// --- Derived terms ------------------------------------------------------------------------------------

MTerm MTerm::variablePart(int removeE, int removePi) const
{
    MTerm part(*this);
    // Setting the whole coefficient to 1 removes its imaginary flag as well as its size.
    part.m_coefficient = 1;
    if (removeE)
        part.m_variables.setExponent(kEulerSymbol, 0);
    if (removePi)
        part.m_variables.setExponent(char(SymbolCodePi), 0);
    return part;
}

MTerm MTerm::constantPart(int leaveOutPi, int leaveOutE) const
{
    MVariableList normal(m_variables);
    MVariablePower pi = bareEntry(char(SymbolCodePi));
    MVariablePower e = bareEntry(kEulerSymbol);
    const int32_t piExponent = normal.exponentOf(pi);
    const int32_t eExponent = normal.exponentOf(e);

    MTerm part(*this);
    // The coefficient stays. The list is emptied and gets back only pi and e, each only if its
    // exponent was positive and the caller did not leave it out.
    part.m_variables.clear();
    if (piExponent > 0 && !leaveOutPi)
        part.m_variables.append(pi);
    if (eExponent > 0 && !leaveOutE)
        part.m_variables.append(e);
    return part;
}

bool MTerm::variableRoot(int n, MTerm& root) const
{
    // The root covers the variables only, so its coefficient is 1 whatever this term's is. These
    // fields are set before the outcome is known, so root is already changed when the result is
    // false.
    root.m_coefficient = 1;
    root.m_state = UnnormalizedState;
    root.m_layoutCached = false;
    return m_variables.exactRoot(n, root.m_variables);
}

std::vector<MVariablePower> MTerm::variableEntries(int keepExponents) const
{
    MVariableList normal(m_variables);
    normal.normalize();
    std::vector<MVariablePower> entries = normal.entriesArray(0, 0, 0);
    if (!keepExponents) {
        // With the exponents levelled to 1, the entries tell only which variables occur, not how
        // often.
        for (MVariablePower& entry : entries)
            entry.setExponent(1);
    }
    return entries;
}

// Evaluates the term with pi and e as numbers and x in place of the given variable: 2 pi x^2 at x
// = 3 gives 18 pi, about 56.55. An imaginary term or an unexpected variable gives false and leaves
// value untouched.
bool MTerm::numericValue(double& value, int variable, double x)
{
    const int32_t eExponent = exponentOf(kEulerSymbol);
    const int32_t piExponent = exponentOf(SymbolCodePi);
    const double eFactor = eExponent != 0 ? std::exp(double(eExponent)) : 1.0;
    const double piFactor = piExponent != 0 ? std::pow(std::numbers::pi, double(piExponent)) : 1.0;

    double variableFactor = 1.0;
    if (variable == 0) {
        if (m_variables.variableCount(1, 1) > 0 || isImaginary())
            return false;
    } else {
        if (isImaginary())
            return false;
        const char symbol = char(variable);
        for (const MVariablePower& entry : m_variables.entries()) {
            // A subscripted form of the symbol is not bare, so it counts as another variable and
            // stops the evaluation.
            if (!entry.isBare(kEulerSymbol) && !entry.isBare(char(SymbolCodePi)) && !entry.isBare(symbol))
                return false;
        }
        const int32_t exponent = exponentOf(symbol);
        if (exponent != 0)
            variableFactor = std::pow(x, double(exponent));
    }
    value = static_cast<double>(m_coefficient) * eFactor * piFactor * variableFactor;
    return true;
}

// The hash is built from the fields as they stand, so terms should be normal before their hashes
// are compared: i^2 and -1 are equal terms but can hash differently.
uint32_t MTerm::hash() const
{
    const uint32_t exponent = rotateRight32(m_variables.hash(), kVariableHashRotation);
    return modPow(m_coefficient.hashValue(), int(exponent), kTermHashModulus);
}

// --- MPrintable ---------------------------------------------------------------------------------------

bool MTerm::supportsMarkup(int format) const
{
    return m_coefficient.supportsMarkup(format) && m_variables.supportsMarkup(format);
}

QList<MPrintable*> MTerm::children() const
{
    return m_variables.children();
}

// --- Archive ------------------------------------------------------------------------------------------

CArchive& operator<<(CArchive& ar, const MTerm& term)
{
    // The coefficient, the variables and the state mark form the stored layout; the reader below
    // depends on this order.
    ar << term.m_coefficient << term.m_variables;
    ar.writeInt(term.m_state);
    return ar;
}

CArchive& operator>>(CArchive& ar, MTerm& term)
{
    ar >> term.m_coefficient >> term.m_variables;
    const int32_t state = ar.readInt();
    // Anything but the normal-form mark only promises that normalising is due.
    term.m_state = state == MTerm::NormalState ? MTerm::NormalState : MTerm::UnnormalizedState;
    return ar;
}
