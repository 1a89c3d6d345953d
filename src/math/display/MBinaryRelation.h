#pragma once

#include "math/expression/MExpression.h"
#include "math/values/MPrintable.h"

#include <span>

// Two expressions joined by a relation sign. The subclasses decide the sign
// and how the pair is drawn and written; this base carries the sides and the
// operations that act on both of them, left first.
//
// Not a CObject: the owner saves a relation through the subclass's record
// functions after writing its own kind code.
class MBinaryRelation : public MPrintable
{
public:
    // Both sides the default expression.
    MBinaryRelation() = default;
    MBinaryRelation(const MBinaryRelation& other) = default;
    MBinaryRelation(const MExpression& leftSide, const MExpression& rightSide);
    ~MBinaryRelation() override;

    // --- MPrintable ------------------------------------------------------------

    // Both sides support the format.
    bool supportsMarkup(int format) const override;
    // [left, right].
    QList<MPrintable*> children() const override;
    int maxDecimalPlaces() const override;

    // --- Operations on both sides ------------------------------------------------

    // Both sides draw within one text line.
    bool isFlat() const;
    // Either side holds a parse error or an invalid node.
    bool hasError() const;
    // A node kind, or a variable code, on either side.
    bool containsCode(int code) const;
    // Distinct variables of left + right.
    int variableCount(int skipE, int skipPi) const;
    // The distinct variable codes of left + right, zero-terminated; at most
    // buffer.size() - 1 are written, `count` receives them all.
    void variables(int& count, std::span<char> buffer, bool withoutE, bool withoutPi) const;
    // The larger of the sides' largest numbers; false, with `value` left
    // alone, when either side has none.
    bool maxNumericValue(double& value) const;
    void invalidateLayout();
    void setDisplayOption(int displayCode);
    // Runs the simplification command on both sides.
    void applyOperation(int command, MSimplifyOptions* options = nullptr);
    void substitute(char variable, const MExpression& replacement, bool unitFlag);

    MExpression left;
    MExpression right;

protected:
    MBinaryRelation& operator=(const MBinaryRelation& other) = default;
};
