#pragma once

#include "core/CString.h"
#include "math/values/MPrintable.h"
#include "math/values/MVariableEntries.h"
#include "math/values/MVariablePower.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

class CArchive;
class MDrawContext;
class QFont;

// The variable part of a monomial: a product of variable powers such as
// x²y, θ, πr², aₙ or 5° (the degree sign counts as a variable).
//
// In normal form no two entries denote the same variable and no exponent is
// 0. Normal form does not sort: entries keep the order they were added in,
// and every comparison ignores order. Operations that add entries without
// merging clear the normal-form flag; normalize restores it.
//
// Exponents stay 32-bit integers: an operation whose resulting exponent
// would leave that range fails (returns false) and leaves the lists as they
// were, instead of wrapping to a wrong exponent.
class MVariableList : public MPrintable
{
public:
    // The simplification command lists normalise with unless told otherwise.
    static constexpr int kNormalizeCommand = 604;
    // Marks a stored list of the current form; an older record starts with
    // its count instead.
    static constexpr int32_t kRecordMarker = -100;
    static constexpr int32_t kSchema = 2;

    MVariableList() = default;
    // Inline, as the destructor: every copy of an expression node copies
    // a list, mostly an empty one.
    MVariableList(const MVariableList& other)
        : MPrintable(other), m_entries(other.m_entries), m_normalized(other.m_normalized)
    {
    }
    MVariableList(MVariableList&& other) noexcept;
    MVariableList& operator=(const MVariableList& other);
    MVariableList& operator=(MVariableList&& other) noexcept;
    ~MVariableList() override = default;

    // --- Storage ----------------------------------------------------------------

    int count() const { return int(m_entries.size()); }
    int capacity() const { return int(m_entries.capacity()); }
    bool isEmpty() const { return m_entries.empty(); }
    bool isNormalized() const { return m_normalized; }
    const MVariableEntries& entries() const { return m_entries; }

    // Room for n more entries.
    void grow(int n);
    void reserve(int n);
    // Appends a copy of the entry; the list is no longer known to be normal.
    void append(const MVariablePower& entry);
    void append(MVariablePower&& entry);
    // Empty and normalised; the allocated room stays.
    void clear();
    // A copy of the entry, or the empty entry outside the list.
    MVariablePower entryAt(int index) const;

    // --- Algebra ------------------------------------------------------------------

    // Merges entries of the same variable into the earliest one and drops
    // zero exponents. False, with the list unchanged and not normalised,
    // when a merged exponent would leave 32 bits.
    bool normalize(int command = kNormalizeCommand);
    // The variable parts of two monomials multiplied. False, with this list
    // unchanged, when an exponent would leave 32 bits.
    bool multiplyBy(const MVariableList& other);
    MVariableList& operator*=(const MVariableList& other);
    // Order does not matter; never changes either list.
    bool operator==(const MVariableList& other) const;
    bool operator!=(const MVariableList& other) const { return !(*this == other); }
    // Least common multiple: each variable of other at the larger exponent.
    void uniteWith(const MVariableList& other);
    // Divides both lists by their common variable factor. False, with both
    // lists normalised but otherwise unchanged, when an exponent would
    // leave 32 bits.
    bool cancelCommon(MVariableList& other);
    // How often the divisor's variables divide these, at most `limit`
    // times: the largest n with every exponent of the divisor, n times,
    // at most that of the same variable here. -1 unless both lists are
    // normalised and every exponent of the divisor is positive.
    int timesDivisibleBy(const MVariableList& divisor, int limit) const;
    // Divides by the divisor's variables `times` times at once, as many
    // single cancelCommon steps would; times is at most timesDivisibleBy.
    void divideByPower(const MVariableList& divisor, int times);
    // The variable part of an n-th root: false when an exponent does not
    // divide by n (out keeps the entries already added), for n = 0, or when
    // the quotient leaves 32 bits.
    bool exactRoot(int n, MVariableList& out) const;
    // The factor that makes every exponent a multiple of n: out gets
    // n - (e mod n) for each exponent e (n, not 0, for a multiple). False
    // for n < 1 or when an exponent would leave 32 bits.
    bool rootComplement(int n, MVariableList& out) const;
    // Normalises, then sets the variable's exponent: 0 removes it, a new
    // variable is appended. False when asked to remove an absent variable.
    bool setExponent(const MVariablePower& entry);
    bool setExponent(char symbol, int32_t exponent);
    // Normalises; writes the exponent of the entry's variable into it and
    // returns it (0 when absent).
    int32_t exponentOf(MVariablePower& entry);
    // Removes every entry of the symbol without subscript.
    bool removeSymbol(char symbol);

    // --- Queries ------------------------------------------------------------------

    // Entries, optionally not counting plain e and plain pi.
    int variableCount(int skipE, int skipPi) const;
    // The sum of the exponents, optionally without plain e, saturated to
    // the 32-bit range.
    int degree(int skipE) const;
    // Normalises, then the symbols in entry order, optionally without plain
    // e and plain pi.
    QByteArray symbolCodes(int skipE, int skipPi);
    // An entry of the symbol without subscript exists.
    bool containsSymbol(char symbol) const;
    // Exactly one entry, of this symbol and exponent.
    bool isSingle(char symbol, int32_t exponent) const;
    bool hasSubscripts() const;
    // Some subscript is an expression that simplified to no value (x_[1/0]).
    bool hasUndefinedSubscript() const;
    // Every entry is plain (MVariablePower::isPlain).
    bool allExponentsOne() const;
    bool allExponentsEven() const;
    // Normalises; some exponent is at least n.
    bool hasExponentAtLeast(int n);
    // A copy of the entry with the largest positive exponent, the first
    // among equals; the empty entry when no exponent is positive.
    MVariablePower firstVariable(int skipE) const;
    bool subscriptContainsCode(int code) const;
    // Some expression subscript holds a limit, a summation or an integral.
    bool subscriptHasLimitSumOrIntegral() const;
    // The product of (2 x exponent + 51) over the entries, wrapping in 32
    // bits; symbols and subscripts do not enter.
    uint32_t hash() const;
    // Copies of the entries, leaving out plain e, plain pi and zero
    // exponents as asked.
    std::vector<MVariablePower> entriesArray(int skipE, int skipPi, int skipZero) const;
    int digitCount() const;
    int subscriptDecimalPlaces() const;

    // --- Text, markup and drawing ---------------------------------------------------

    // The product as typed text: a power of a letter as the letter repeated,
    // named symbols by name, joined by "*" where they would run together.
    // Written after `prefix` (a term's coefficient) so that the two read
    // back as they were: letters that would spell a symbol's name are
    // written in another order.
    CString typedText(const CString& prefix = CString()) const;
    CString variablesMarkup(int format) const;
    // Sets each subscript's font size to the subscript size on the way.
    MExtent& drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                          int measureOnly);

    // --- MPrintable -------------------------------------------------------------------

    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override;
    bool supportsMarkup(int format) const override;
    QList<MPrintable*> children() const override;

    // Records whether the list is in normal form without normalising it:
    // for a list rebuilt entry by entry from a record of one.
    void markNormalized(bool normalized) { m_normalized = normalized; }

    friend CArchive& operator<<(CArchive& ar, const MVariableList& list);
    // Reads both the current record and the oldest one (a count followed by
    // symbol and exponent pairs). The loaded list is not normalised.
    friend CArchive& operator>>(CArchive& ar, MVariableList& list);

private:
    // Merging steps of normalize, without the early return.
    bool mergeEntries(int command);
    int findSameVariable(const MVariablePower& entry) const;

    MVariableEntries m_entries;
    bool m_normalized = true;
};
