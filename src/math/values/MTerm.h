#pragma once

#include "core/CString.h"
#include "math/values/MExtent.h"
#include "math/values/MNumber.h"
#include "math/values/MPrintable.h"
#include "math/values/MVariableList.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

class CArchive;
class MDrawContext;
class MExpression;
class QFont;
struct MSimplifyOptions;

// The monomial of the system: an exact coefficient times a product of
// variable powers, such as 3, -x, 2/3 πr², 5i, 4x₁²y or 30°. Every leaf of
// an expression tree is a term.
//
// A term knows whether it is in normal form (state 40), so the common
// operations can skip normalising, and caches the extent of its last layout
// for measuring. In normal form a zero coefficient is the real integer 0
// with no variables, the imaginary unit lives only in the coefficient's
// flag, the coefficient is reduced and the variable list is normalised.
//
// Exponents that would leave 32 bits are never wrapped: the operation that
// meets one leaves the error number as the coefficient (no variables), the
// same result a division by zero gives.
class MTerm : public MPrintable
{
public:
    enum MTermState : int32_t {
        NormalState = 40,
        UnnormalizedState = 45,
    };
    // The simplification command terms normalise with unless told otherwise.
    static constexpr int kNormalizeCommand = MVariableList::kNormalizeCommand;
    // Typed terms longer than this are refused by the parser.
    static constexpr int kMaxTextLength = 4096;

    // The zero term, normal.
    MTerm();
    // The real integer, normal.
    explicit MTerm(int value);
    // Normal when the number is an integer.
    explicit MTerm(const MNumber& coefficient);
    // Normal when the coefficient is an integer and the entry a positive
    // power of anything but a bare i.
    MTerm(const MNumber& coefficient, const MVariablePower& entry);
    // Coefficient 1; not normal.
    explicit MTerm(const MVariablePower& entry);
    // letter^exponent for a letter other than i (normal, even for exponent
    // 0); otherwise the zero term.
    MTerm(char letter, int exponent);
    // coefficient x symbol^exponent for a named symbol (normal); otherwise
    // the zero term.
    MTerm(int symbol, int exponent, int coefficient);
    // The term read from typed text; the zero term when it is not one.
    explicit MTerm(const char* text);

    MTerm(const MTerm& other) = default;
    MTerm(MTerm&& other) noexcept = default;
    MTerm& operator=(const MTerm& other) = default;
    MTerm& operator=(MTerm&& other) noexcept = default;
    ~MTerm() override = default;

    // --- Parts and state ---------------------------------------------------------------

    const MNumber& coefficient() const { return m_coefficient; }
    const MVariableList& variables() const { return m_variables; }
    int32_t state() const { return m_state; }
    bool isNormal() const { return m_state == NormalState; }
    bool layoutCached() const { return m_layoutCached; }
    const MExtent& cachedExtent() const { return m_cachedExtent; }

    void normalize(int command = kNormalizeCommand);
    // Asserts normal form (or its absence) without normalising; returns
    // whether any variable has a subscript.
    bool setState(int normal);
    void invalidateLayout() { m_layoutCached = false; }

    // --- Arithmetic and common factors -----------------------------------------------------

    MTerm operator*(const MTerm& other) const;
    MTerm& operator*=(const MTerm& other);
    // Flips the coefficient's sign; an error number is left alone.
    void negate();
    // Adds the other's coefficient; the caller has checked isLikeTerm.
    // False, with this term unchanged, for a non-zero real plus a non-zero
    // imaginary number.
    bool addLikeTerm(const MTerm& other);
    // Whether the divisor divides this term exactly (with decimal
    // coefficients only the variables decide).
    bool isDivisibleBy(const MTerm& divisor) const;
    // The quotient when isDivisibleBy holds; otherwise false with `quotient`
    // untouched.
    bool divide(const MTerm& divisor, MTerm& quotient) const;
    // Replaces this term by its quotient by the divisor as often as divide
    // would in a row, at most `limit` times, and returns how often; the
    // variables are worked on once, not copied per division.
    int divideRepeatedly(const MTerm& divisor, int limit);
    // The quotient whenever the divisor's variables divide this term's,
    // whatever the coefficients.
    bool tryDivide(const MTerm& divisor, MTerm& quotient) const;
    // Every variable of the other occurs here with at least its exponent.
    bool containsVariablesOf(const MTerm& other) const;
    // Divides both terms by their common factor.
    void cancelCommonFactor(MTerm& other);
    // The common factor of two terms, never with a negative coefficient.
    static MTerm greatestCommonFactor(const MTerm& a, const MTerm& b);

    // --- Comparison -------------------------------------------------------------------------

    bool operator==(const MTerm& other) const;
    bool operator!=(const MTerm& other) const { return !(*this == other); }
    // Equal variable parts and coefficients both real or both imaginary.
    bool isLikeTerm(const MTerm& other) const;

    // --- Access and small changes -------------------------------------------------------------

    // Replaces the coefficient; the term is no longer known to be normal.
    void setCoefficient(const MNumber& coefficient);
    // The integer 1, keeping the imaginary flag.
    void setUnitCoefficient();
    // Drops the imaginary flag and all variables.
    void keepRealCoefficient();
    // The exponent of the symbol without subscript; 0 removes it.
    bool setExponent(char symbol, int32_t exponent);
    bool setEntryExponent(const MVariablePower& entry);
    bool removeSymbol(char symbol);

    // --- Queries ------------------------------------------------------------------------------

    int variableCount(int skipE, int skipPi) const { return m_variables.variableCount(skipE, skipPi); }
    bool hasNoVariables(int skipPi, int skipE) const { return m_variables.variableCount(skipE, skipPi) == 0; }
    bool hasVariablesOrImaginary(int askImaginary) const;
    int degree(int skipE) const { return m_variables.degree(skipE); }
    // Normalises the variables.
    QByteArray symbolCodes() { return m_variables.symbolCodes(0, 0); }
    bool containsSymbol(char symbol) const { return m_variables.containsSymbol(symbol); }
    // Of the symbol without subscript, 0 when absent; normalises the variables.
    int32_t exponentOf(char symbol);
    char firstSymbol(int skipE) const { return m_variables.firstVariable(skipE).symbol(); }
    bool leadingVariable(MVariablePower& entry, int skipE) const;
    bool allExponentsOne() const { return m_variables.allExponentsOne(); }
    bool subscriptContainsCode(int code) const { return m_variables.subscriptContainsCode(code); }
    bool subscriptHasLimitSumOrIntegral() const { return m_variables.subscriptHasLimitSumOrIntegral(); }
    // Asked of a normalised copy unless the term is normal, so i·i is real.
    bool isImaginary() const;
    bool equalsInteger(int value) const;
    bool isInteger() const;
    // Reduces the coefficient; false for variables, an imaginary or a
    // non-integer coefficient.
    bool toInteger(int& value);
    // Normalises; a real coefficient at least 0 and only even exponents.
    bool isNonNegative();
    // Real, and no positive power of plain pi or plain e unless allowed.
    bool isRationalForm(int allowPiAndE) const;
    // Normalises the variables.
    bool hasRootFactor(int n);
    // The larger of |coefficient| and the exponent of the leading variable.
    double largestNumber() const;
    int complexity() const;
    int digitCount() const;
    int decimalPlaces() const;

    // --- Derived terms -------------------------------------------------------------------------

    // Coefficient 1, optionally without plain e and plain pi.
    MTerm variablePart(int removeE, int removePi) const;
    // The coefficient times this term's positive powers of plain pi and
    // plain e, unless left out.
    MTerm constantPart(int leaveOutPi, int leaveOutE) const;
    // Coefficient 1 and the exact n-th root of the variables; false when an
    // exponent does not divide by n.
    bool variableRoot(int n, MTerm& root) const;
    // Copies of the normalised entries, exponent 1 unless kept.
    std::vector<MVariablePower> variableEntries(int keepExponents) const;

    // The value with every variable but `variable` (0: none) gone, at x;
    // false when other variables remain or the term is imaginary.
    // Normalises the variables.
    bool numericValue(double& value, int variable, double x);
    // Order-independent; normalise first, since the variables are hashed
    // as they are.
    uint32_t hash() const;

    // --- Text, markup and drawing ---------------------------------------------------------------

    // Reads typed text into this newly made term (state 45); false when the
    // whole text is not a term. Appends to the variables already there.
    bool parse(const char* text);
    // Typed text that the parser reads back.
    CString typedText() const;
    // The same with the coefficient written as `coefficientText` (a decimal
    // in more digits, say); the variables after it are spelled so that the
    // reader does not take them for a name run into that text.
    CString typedTextWithCoefficient(const CString& coefficientText) const;
    // Whether the reader takes the letters after the sign and digits at the
    // start of `text` for a named symbol ("mu", "2iota", "PI_1"; not "mux").
    static bool readsLeadingSymbol(const char* text, int length);
    // hideSign leaves out the coefficient's sign, hideOne a unit coefficient.
    CString markupText(int format, int hideSign, int hideOne) const;
    // The cached extent is returned at once when measuring a laid-out term.
    MExtent& drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                          int hideSign, int hideOne, int measureOnly);

    // --- MPrintable -------------------------------------------------------------------------------

    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override;
    bool supportsMarkup(int format) const override;
    CString markup(int format) const override;
    QList<MPrintable*> children() const override;

    // Exactly these parts and state code, as a record of a term's fields
    // holds them: not normalised.
    static MTerm withFields(const MNumber& coefficient, MVariableList variables, int32_t state);

    // Coefficient record, variable-list record, int state.
    friend CArchive& operator<<(CArchive& ar, const MTerm& term);
    friend CArchive& operator>>(CArchive& ar, MTerm& term);

    // =====================================================================================
    // Operations for the expression engine (MTermOperations.cpp): the term
    // raised to an expression, split under a root, related to another term,
    // differentiated or with a variable replaced. Results that are not terms
    // come back as expression trees, not simplified.
    // =====================================================================================

    // Modes of differentiate: the steps of the power rule and the wrong
    // answers made from them. Any other mode is the true derivative.
    enum DerivativeMode : int {
        DerivativeKeepExponent = 301,   // coefficient times k, exponent unchanged
        DerivativeExponentOne = 302,    // coefficient times k, exponent 1
        DerivativeKeepCoefficient = 303, // exponent k - 1, coefficient unchanged
        DerivativeOffByOne = 304,       // coefficient times k - 1, exponent k - 1
        DerivativeFirstRandomMode = 305, // up to 399: a random coefficient
        DerivativeLastMode = 399,
    };

    // (c·i·x^e...)^p as the product c^p · i^p · x^(e·p) ...; c^p and i^p
    // appear only where c is not 1 and the term is imaginary, and a leading
    // factor 1 stands in for a missing c^p.
    MExpression toPower(const MExpression& exponent) const;
    // The n-th root (n >= 2) of this term as outside × root(n, inside), as
    // much as possible outside. Odd powers that leave an even root get
    // absolute-value bars unless the options turn them off.
    void splitRoot(int n, MExpression& outside, MExpression& inside, const MSimplifyOptions* options) const;
    // R such that this term times R is a perfect n-th power (n >= 2).
    MExpression rationalizingRadicand(int n) const;
    // Divides t by the largest power of b that divides it and returns that
    // power; 0, with t only normalised, when b does not divide it.
    static int extractPower(MTerm& t, MTerm b);
    // The exponent r with a = b^r, simplified; false when there is none.
    static bool exponentRelativeTo(const MTerm& a, const MTerm& b, MExpression& out);
    // A lone power x^k with coefficient 1 becomes x, k going to `exponent`;
    // false, with nothing changed, for anything else.
    bool splitPower(MExpression& exponent);
    // The derivative with respect to `variable`, or a step or wrong answer
    // of it (DerivativeMode).
    void differentiate(char variable, int mode);
    // This term with every `variable` (subscripts included) replaced by the
    // replacement; with dropUnitFactor a rest of 1 is left out.
    MExpression& substitute(MExpression& out, char variable, const MExpression& replacement,
                            int dropUnitFactor) const;

    // The same operations under the names some simplifier passes use.
    int divideOutPowerOf(const MTerm& base) { return extractPower(*this, base); }
    MExpression& perfectPowerComplement(MExpression& out, int k) const;
    bool splitSoleExponent(MExpression& exponent) { return splitPower(exponent); }

    // ---- end of the operations for the expression engine ----

private:
    // divideRepeatedly for normal operands whose variables allow it; -1,
    // with nothing changed, for any other.
    int divideRepeatedlyInPlace(const MTerm& divisor, int limit);
    // The quotient without the divisibility test.
    bool quotientBy(const MTerm& divisor, MTerm& quotient) const;
    // The error number alone: what an exponent beyond 32 bits leaves.
    void becomeErrorTerm();
    void becomeZeroTerm();

    MNumber m_coefficient = MNumber(0);
    MVariableList m_variables;
    int32_t m_state = NormalState;
    bool m_layoutCached = false;
    MExtent m_cachedExtent;
};

// Shared read-only terms.
extern const MTerm termZero;
extern const MTerm termOne;
extern const MTerm termMinusOne;
extern const MTerm termI;
