#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "math/expression/MExpression.h"
#include "math/values/MPrintable.h"

#include <cstdint>

class CArchive;
class MDrawContext;
class MPoint;
class QFont;

// A point or an answer written (x, y). Stands as an item of a run, reads
// back from typed text such as "[(3, -2)]" and is saved in documents.
class MOrderedPair : public CObject, public MPrintable
{
    DECLARE_RUNTIME_CLASS(MOrderedPair)

public:
    static constexpr int32_t kSchema = 1;

    // Two default expressions.
    MOrderedPair();
    MOrderedPair(const MOrderedPair& other);
    MOrderedPair(const MExpression& first, const MExpression& second);
    // Each coordinate becomes a decimal number expression.
    explicit MOrderedPair(const MPoint& point);
    ~MOrderedPair() override;

    // Copies both coordinates; assigning to itself changes nothing.
    MOrderedPair& assign(const MOrderedPair& other);
    MOrderedPair& operator=(const MOrderedPair& other) { return assign(other); }

    // Both coordinates equal as expressions.
    bool equals(const MOrderedPair& other) const;
    bool operator==(const MOrderedPair& other) const { return equals(other); }
    bool operator!=(const MOrderedPair& other) const { return !equals(other); }
    // hash(x) * 5 + hash(y), wrapping.
    int hash() const;

    // --- Queries over both coordinates ------------------------------------------

    // A node kind or variable code in either coordinate.
    bool containsCode(int code) const;
    // Either coordinate failed to read or build.
    bool hasError() const;
    // The larger of the coordinates' largest numbers; false, with `value`
    // left alone, unless both have one.
    bool maxNumericValue(double& value) const;
    // Drops both coordinates' measured layout.
    void invalidateLayout();

    // --- Text, markup and drawing ---------------------------------------------------

    // "[(" x ", " y ")]" in typed text; the coordinates are written from
    // copies, so the pair itself is left as it is.
    CString typedText() const;
    // "(" x ", " y ")".
    CString plainText() const;

    bool supportsMarkup(int format) const override;
    // "(x,y)", with \left( \right) in LaTeX when a coordinate is not flat.
    CString markup(int format) const override;
    // [x, y]; the list does not own them.
    QList<MPrintable*> children() const override;

    // The parentheses stretched around the contents.
    MExtent& drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                          int measureOnly);
    // x ", " y without the parentheses.
    MExtent& drawContents(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                          int measureOnly);
    // In the calling thread's default text font.
    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override;

    // int32 schema 1, x, y.
    void serialize(CArchive& ar) override;

    MExpression x;
    MExpression y;
};
