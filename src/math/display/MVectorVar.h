#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "math/values/MPrintable.h"
#include "math/values/MVariablePower.h"

#include <cstdint>

class CArchive;
class MDrawContext;
class MMathObject;
class QFont;

// A vector named inside an expression: u, v, the unit vectors i, j, k, a
// subscripted v_1, or a name of several letters such as AB. It is the
// payload of the expression's vector-variable node. Its look follows the
// "VectorStyle" preference: bold upright letters, or italics under an
// arrow; a multi-letter name always takes the arrow.
class MVectorVar : public CObject, public MPrintable
{
    DECLARE_RUNTIME_CLASS(MVectorVar)

public:
    static constexpr int32_t kSchema = 1;
    // The symbol of a default vector variable: the character "0".
    static constexpr char kDefaultSymbol = '0';

    // The symbol "0", exponent 1, no subscript, no name.
    MVectorVar();
    MVectorVar(const MVectorVar& other);
    // A default vector variable set from the text; a refused text leaves
    // the default.
    explicit MVectorVar(const CString& text);
    // The symbol with exponent 1 and no name; adopts the subscript (null for
    // none).
    MVectorVar(int symbolCode, MMathObject* subscript);
    ~MVectorVar() override;

    // Copies symbol and name; assigning to itself changes nothing.
    MVectorVar& assign(const MVectorVar& other);
    MVectorVar& operator=(const MVectorVar& other) { return assign(other); }

    const MVariablePower& symbol() const { return m_symbol; }
    const CString& name() const { return m_name; }

    // A single letter becomes the symbol; a term with coefficient 1 and one
    // variable to the first power gives its variable (with its subscript);
    // another text of two or more characters beginning with a letter
    // becomes the name. Anything else is refused: false, nothing changed.
    bool setFromText(const CString& text);

    // Same name, or no names and the same symbol entry (subscripts compared).
    bool equals(const MVectorVar& other) const;
    bool operator==(const MVectorVar& other) const { return equals(other); }
    bool operator!=(const MVectorVar& other) const { return !equals(other); }
    // A name hashes alone, so equal names hash equally whatever the symbol.
    int hash() const;

    // A name, or a symbol code above 0 to the first power.
    bool isValid() const;
    bool hasSubscript() const;
    // One text line: never under the arrow style or with a name.
    bool isFlat() const;
    bool containsCode(int code) const;
    // The subscript's numeric value; 0 and true without a subscript.
    bool numericValue(double& value) const;
    void invalidateLayout();

    // --- Text, markup and drawing ---------------------------------------------------

    // "vector(" name-or-symbol ")", which the expression reader reads back.
    CString typedText() const;
    // The name, or the symbol's text.
    CString plainText() const;

    bool supportsMarkup(int format) const override;
    CString markup(int format) const override;
    // The subscript's children; empty without one.
    QList<MPrintable*> children() const override;

    MExtent& drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                          int measureOnly);
    // In the calling thread's default text font.
    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override;

    // int32 schema 1, the symbol's entry record, the name.
    void serialize(CArchive& ar) override;

private:
    // The arrow look: the arrow preference, or a name.
    bool usesArrow() const;

    MVariablePower m_symbol{kDefaultSymbol, 1};
    CString m_name;
};
