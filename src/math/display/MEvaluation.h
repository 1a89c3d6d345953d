#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "math/values/MExtent.h"
#include "math/values/MPrintable.h"

#include <cstdint>

class CArchive;
class MDrawContext;
class MExpression;
class MMathList;
class QFont;

// An expression evaluated at a point, f(a) in function notation, or an
// antiderivative between two bounds, F with a vertical bar and the bounds
// below and above it. The bounds and the point are lines of mathematics, so
// a bound may be an equation such as x = 1.
//
// The payload of an expression node of kind 31; the simplifier replaces a
// node between two bounds by the difference F(b) - F(a) when it can.
class MEvaluation : public CObject, public MPrintable
{
    DECLARE_RUNTIME_CLASS(MEvaluation)

public:
    static constexpr int32_t kSchema = 1;

    enum Mode : int32_t {
        AtPoint = 1,       // f(a)
        BetweenBounds = 2, // F evaluated from a to b
    };

    // The text (typed, plain and drawn) of an incomplete evaluation.
    static constexpr const char* kInvalidText = "Invalid Evaluation";

    // Mode 1, no parts.
    MEvaluation();
    MEvaluation(const MEvaluation& other);
    // Mode 2; each bound a one-item line holding a copy of its expression.
    MEvaluation(const MExpression& function, const MExpression& lower, const MExpression& upper);
    // One line holding a copy of `value`, in the given mode.
    MEvaluation(const MExpression& function, const MExpression& value, int mode);
    // Mode 2 with copies of the two lines.
    MEvaluation(const MExpression& function, const MMathList& lower, const MMathList& upper);
    // One copied line, in the given mode.
    MEvaluation(const MExpression& function, const MMathList& values, int mode);
    // Reads the bracketed form "[eval [f] at [[a]]]" or "[eval [f] from
    // [[a]] to [[b]]]"; a text that does not fit leaves the rest state.
    explicit MEvaluation(const CString& text);
    MEvaluation& operator=(const MEvaluation& other) { return assign(other); }
    ~MEvaluation() override;

    // Clears this object, then copies mode and parts when the source is
    // complete.
    MEvaluation& assign(const MEvaluation& other);
    // Deletes the parts; mode 1.
    void clear();

    // --- Parts (null when absent) --------------------------------------------------
    int mode() const { return m_mode; }
    const MExpression* expression() const { return m_expression; }
    const MMathList* firstValues() const { return m_firstValues; }
    const MMathList* secondValues() const { return m_secondValues; }

    // --- Queries ---------------------------------------------------------------------

    // Expression and first values present, mode 1 or 2.
    bool isComplete() const;
    // Complete, a valid expression and no line with an invalid item.
    bool isValid() const;
    // Both complete, the same mode, equal expressions and equal lines. An
    // incomplete evaluation equals nothing.
    bool equals(const MEvaluation& other) const;
    // Mode 1 with a flat expression and a flat point: draws on one line.
    bool isFlat() const;
    // The first line holds one flat expression or one flat relation.
    bool isFlatPoint() const;
    bool containsCode(int code) const;
    // The largest of the values the parts have; false, with `value`
    // untouched, only when none has one.
    bool maxNumericValue(double& value) const;
    // 0 when incomplete; the mode does not enter.
    uint32_t hash() const;

    // Mode 2 with bounds that are both single expressions, or both
    // "variable = value" equations.
    bool canEvaluateDifference() const;
    // `out` becomes F(b) - F(a), unsimplified; false, with `out` untouched,
    // when the difference cannot be formed.
    bool evaluateDifference(MExpression& out) const;
    // The numeric value of the difference, with `variable` (0: none) set to
    // `value` in what remains; false, with `result` untouched, when none.
    bool numericValue(double& result, int variable, double value) const;
    // A line holding one equation "v = c" with a simple variable v: the
    // variable term and a copy of c.
    static bool splitBound(const MMathList* list, MExpression& variable, MExpression& value);

    void invalidateLayout();

    // --- Text, markup, drawing ---------------------------------------------------------

    // eval(f, a) or eval(f, a, b) where possible, else the bracketed plain
    // text, which the bracketed reader reads back.
    CString typedText() const;
    CString plainText() const;

    bool supportsMarkup(int format) const override;
    CString markup(int format) const override;
    // Nothing for an incomplete object; else the expression, then the
    // lines' children.
    QList<MPrintable*> children() const override;

    MExtent& drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                          int measureOnly);
    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override;

    // Schema, presence flag; for a complete object the mode, the expression,
    // the first line and the optional second line.
    void serialize(CArchive& ar) override;

private:
    // Whether the expression is written without parentheses before the
    // point or the bar.
    bool expressionStandsAlone() const;

    int32_t m_mode = AtPoint;
    MExpression* m_expression = nullptr;
    MMathList* m_firstValues = nullptr;
    MMathList* m_secondValues = nullptr;
};
