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

// An integral written as mathematics: an integrand, a variable of
// integration and, for a definite integral, a lower and an upper bound. The
// bounds are lines of mathematics, so a bound may be text as well as an
// expression. The object shows an integral; it does not integrate.
//
// The payload of an expression node of kind 37: the node owns one integral
// and reaches it for its text forms, markup, drawing, validity, hash and
// equality.
class MIntegral : public CObject, public MPrintable
{
    DECLARE_RUNTIME_CLASS(MIntegral)

public:
    static constexpr int32_t kSchema = 1;

    // The texts of an integral without integrand or variable.
    static constexpr const char* kInvalidText = "Invalid integral (AM77)";
    static constexpr const char* kInvalidDrawnText = "Invalid Integral (XN2)";

    // All parts absent.
    MIntegral();
    MIntegral(const MIntegral& other);
    // A definite integral; each bound becomes a one-item line holding a copy.
    MIntegral(const MExpression& integrand, const MExpression& variable, const MExpression& lower,
              const MExpression& upper);
    // As above with the integrand's own variable, or x when it has none.
    MIntegral(const MExpression& integrand, const MExpression& lower, const MExpression& upper);
    // The indefinite integral in the integrand's own variable (x when none).
    explicit MIntegral(const MExpression& integrand);
    // Reads the bracketed form "[integral of [f] with respect to [v] from
    // [[a]] to [[b]]]"; a text that does not fit leaves every part absent.
    explicit MIntegral(const CString& text);
    MIntegral& operator=(const MIntegral& other) { return assign(other); }
    ~MIntegral() override;

    // Deep copies of the parts the source has; self-assignment changes nothing.
    MIntegral& assign(const MIntegral& other);
    // Replaces integrand and variable by copies.
    void setIntegrandAndVariable(const MExpression& integrand, const MExpression& variable);
    // Replaces integrand and variable and takes ownership of both.
    void adoptIntegrandAndVariable(MExpression* integrand, MExpression* variable);
    // Deletes every part.
    void clearParts();

    // --- Parts (null when absent) --------------------------------------------------
    const MExpression* integrand() const { return m_integrand; }
    const MExpression* variable() const { return m_variable; }
    const MMathList* lowerBound() const { return m_lowerBound; }
    const MMathList* upperBound() const { return m_upperBound; }

    // --- Queries ---------------------------------------------------------------------

    // Integrand and variable present; the bounds are optional.
    bool isComplete() const;
    // Complete, both expressions valid and no bound with an invalid item.
    bool isValid() const;
    // Both complete, equal integrands and variables, each bound absent on
    // both sides or present and equal on both. An incomplete integral
    // equals nothing.
    bool equals(const MIntegral& other) const;
    // Structural sameness: as equals, with the expressions the same tree
    // and bounds present on both sides each a single expression, the two
    // the same tree.
    bool equivalent(const MIntegral& other) const;
    // A node kind (or variable code) in the integrand, the variable or a
    // bound.
    bool containsCode(int code) const;
    // The largest number of the integrand and the bounds (the variable is
    // not looked at); false, with `value` untouched, when a present part has
    // none or no part is present.
    bool maxNumericValue(double& value) const;
    uint32_t hash() const;

    // --- Services ----------------------------------------------------------------------

    // Folds leading factors of -1 in every expression part; true when any
    // changed. False for an incomplete integral.
    bool normalizeParts();
    void invalidateLayout();

    // --- Text, markup, drawing ---------------------------------------------------------

    // The form the typed-mathematics reader reads back: integral(...) where
    // possible, else the bracketed plain text.
    CString typedText() const;
    CString plainText() const;

    bool supportsMarkup(int format) const override;
    CString markup(int format) const override;
    // Nothing for an incomplete integral; else the integrand, the variable,
    // then the bounds' children.
    QList<MPrintable*> children() const override;

    MExtent& drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                          int measureOnly);
    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override;

    // Schema, then a presence flag and the record of each part in the order
    // integrand, variable, lower bound, upper bound.
    void serialize(CArchive& ar) override;

private:
    // Whether the variable is the integrand's only one, to the first power.
    bool hasDefaultVariable() const;
    // The markup of the differential d<variable>.
    CString differentialMarkup(int format) const;

    MExpression* m_integrand = nullptr;
    MExpression* m_variable = nullptr;
    MMathList* m_lowerBound = nullptr;
    MMathList* m_upperBound = nullptr;
};
