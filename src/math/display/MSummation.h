#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "math/expression/MExpression.h"
#include "math/values/MExtent.h"
#include "math/values/MPrintable.h"

#include <cstdint>

class CArchive;
class MDrawContext;
class MEquation;
class QFont;

// Sigma notation: the sum of a summand over an integer index running from a
// start value up to an upper bound, drawn as the index equation "k = start"
// under a capital sigma, the upper bound above it and the summand to its
// right.
//
// The payload of an expression node of kind 19; sequence and series
// question types also build summations directly and expand them into
// written-out sums. A summation lacking any of its three parts is
// incomplete: it writes and draws an error text and equals only another
// incomplete summation.
class MSummation : public CObject, public MPrintable
{
    DECLARE_RUNTIME_CLASS(MSummation)

public:
    static constexpr int32_t kSchema = 1;

    // Typed and plain text of an incomplete summation.
    static constexpr const char* kInvalidText = "Invalid Summation";
    // Drawn (in red) for an incomplete summation.
    static constexpr const char* kInvalidDrawnText = "Invalid summation";

    // Incomplete: no parts.
    MSummation();
    // Copies of the three parts.
    MSummation(const MEquation& index, const MExpression& upperBound, const MExpression& summand);
    // Reads "[sum from [k = 1] to [n] of [k^2]]" (the brackets around the
    // whole, and "the" before "sum", optional); a text that does not fit
    // leaves the summation incomplete.
    explicit MSummation(const CString& text);
    explicit MSummation(const char* text);
    MSummation(const MSummation& other);
    MSummation& operator=(const MSummation& other) { return assign(other); }
    ~MSummation() override;

    // Copies of the other's parts when it is complete; an incomplete source
    // leaves this one incomplete.
    MSummation& assign(const MSummation& other);
    // Replaces all three parts by copies.
    void set(const MEquation& index, const MExpression& upperBound, const MExpression& summand);
    void setIndex(const MEquation& index);
    void setUpperBound(const MExpression& upperBound);

    // --- Parts (null when absent) --------------------------------------------------
    const MEquation* index() const { return m_index; }
    const MExpression* upperBound() const { return m_upperBound; }
    const MExpression* summand() const { return m_summand; }

    // --- Queries ---------------------------------------------------------------------

    bool isComplete() const;
    // Complete, and no part holds an invalid node.
    bool isValid() const;
    // Complete, a lone index variable, integer start and upper bound, and
    // upper bound >= start.
    bool hasIntegerRange() const;
    // Both complete with equal parts, or both incomplete.
    bool equals(const MSummation& other) const;
    // 0 when incomplete.
    int32_t hash() const;
    // A node kind (or variable code) in the summand, the index equation or
    // the upper bound.
    bool containsCode(int code) const;
    // The largest number of the three parts; false, with `value` untouched,
    // when incomplete or when a part has none.
    bool maxNumericValue(double& value) const;
    void invalidateLayout();

    // --- Expansion -----------------------------------------------------------------------

    // Expansion variants of expandVariant.
    enum Variant : int {
        VariantFirstAndLast = 1, // only the terms for the start and the upper bound
        VariantFromOne = 2,      // the index runs from 1 to the upper bound
        VariantShifted = 3,      // as many terms as the upper bound, from the start on
    };

    // `out` becomes the written-out sum, each term given `command` (0:
    // none); with `grouping` each term is kept in its own parentheses.
    // False, with `out` untouched, without an integer range.
    bool expand(MExpression& out, int command, bool grouping) const;
    // One of the three variants; false for any other number.
    bool expandVariant(MExpression& out, int variant, int command, bool grouping) const;

    // --- Text, markup, drawing ---------------------------------------------------------

    // "[sum from [k = 1] to [ n ] of [ k^2 ]]", which the reader reads back.
    // Written from the parts themselves: fraction coefficients of terms
    // become quotients.
    CString typedText();
    // The same without the outer brackets.
    CString plainText();

    bool supportsMarkup(int format) const override;
    CString markup(int format) const override;
    // The index equation's two sides, the upper bound, the summand; nothing
    // when incomplete.
    QList<MPrintable*> children() const override;

    MExtent& drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                          int measureOnly);
    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override;

    // int32 schema 1, int32 present; when present the index equation's
    // record, then the upper bound's and the summand's expression records.
    void serialize(CArchive& ar) override;

private:
    void deleteParts();
    // The written-out sum from `start` to `last`, stepping by `step`.
    void expandRange(MExpression& out, int start, int last, int step, int command, bool grouping) const;
    // The start and upper bound of an integer range (hasIntegerRange); false
    // with both left alone otherwise.
    bool integerRange(int& start, int& upper) const;
    // The index variable's code; 'i' stands for itself, not the imaginary
    // unit.
    char indexVariable() const;

    MEquation* m_index = nullptr;
    MExpression* m_upperBound = nullptr;
    MExpression* m_summand = nullptr;
};
