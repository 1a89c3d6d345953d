#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "math/display/MInequality.h"
#include "math/values/MPrintable.h"

#include <cstdint>
#include <span>

class CArchive;
class MDrawContext;
class QFont;

// Two inequalities joined by "and" or "or". An "and" of two parts that point
// the same way and share the middle side reads as the chain a < x <= b.
// The answer of inequality questions and a condition of piecewise functions.
class MCompoundInequality : public CObject, public MPrintable
{
    DECLARE_RUNTIME_CLASS(MCompoundInequality)

public:
    static constexpr int32_t kSchema = 1;

    // Stored in documents.
    enum Connective : int {
        ConnectiveInvalid = 0,
        ConnectiveAnd = 55,
        ConnectiveOr = 56,
    };

    static constexpr const char* kInvalidText = "ERROR 197.7";

    // 1 < 1 and 1 > 1: a condition that never holds.
    MCompoundInequality();
    MCompoundInequality(const MCompoundInequality& other);
    // e1 relation1 e2 and e2 relation2 e3.
    MCompoundInequality(const MExpression& e1, int relation1, const MExpression& e2, int relation2,
                        const MExpression& e3);
    // A connective other than "and" or "or" is kept as ConnectiveInvalid.
    MCompoundInequality(const MInequality& first, const MInequality& second, int connective);
    // "a < x or x > b", "... and ..." (either in upper case or capitalised)
    // or the chain "a <= x < b"; anything else, or parts that do not read,
    // gives ConnectiveInvalid.
    explicit MCompoundInequality(const CString& text);
    explicit MCompoundInequality(const char* text);
    ~MCompoundInequality() override;

    MCompoundInequality& assign(const MCompoundInequality& other);
    MCompoundInequality& operator=(const MCompoundInequality& other) { return assign(other); }

    const MInequality& firstPart() const { return m_firstPart; }
    const MInequality& secondPart() const { return m_secondPart; }
    int connective() const { return m_connective; }

    // --- Comparison -----------------------------------------------------------------

    // The same connective and the same parts, in either order. "and" and
    // "or" of the same parts are different answers.
    bool equals(const MCompoundInequality& other) const;
    bool operator==(const MCompoundInequality& other) const { return equals(other); }
    bool operator!=(const MCompoundInequality& other) const { return !equals(other); }
    // From the part hashes; the same for the parts in either order.
    int hash() const;

    // --- Queries ----------------------------------------------------------------------

    // "and" or "or", and no side is a parse error.
    bool isValid() const;
    bool isTextual() const { return isValid(); }
    // "and" of two parts pointing the same way whose middle sides agree.
    bool isDoubleInequality() const;
    // Whether the condition holds with `value` put for `variable`.
    bool holdsAt(const MExpression& variable, const MExpression& value) const;
    bool containsCode(int code) const;
    bool hasError() const;
    // The larger of the parts' largest numbers; false, with `value` left
    // alone, unless both parts have one.
    bool maxNumericValue(double& value) const;
    void invalidateLayout();
    bool bothPartsFlat() const;

    // --- Text, markup and drawing -------------------------------------------------------

    // The plain text's form between "[" and "]", with the sides in their
    // typed form so that the reader takes it back.
    CString typedText() const;
    // "1 < x <= 5", "x < 1 or x > 5"; "ERROR 197.7" when invalid.
    CString plainText() const;

    bool supportsMarkup(int format) const override;
    // Empty when invalid.
    CString markup(int format) const override;
    // The four sides; the list does not own them.
    QList<MPrintable*> children() const override;

    // Draws nothing (an empty extent) when invalid.
    MExtent& drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                          int measureOnly);
    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override;

    // int32 schema 1, first part, second part, int32 connective.
    void serialize(CArchive& ar) override;

private:
    // Reads "first <word> second" with the first of the spellings found;
    // false when none is found after the first character. A part that is
    // no inequality leaves the connective invalid.
    bool readJoined(const CString& text, std::span<const char* const> words, int connective);
    // Reads the chain "a < x <= b"; false when the text has no two signs.
    bool readChain(const CString& text);
    // The two texts become the parts joined by `connective` when both read
    // as inequalities; otherwise the connective is marked invalid.
    void takeParts(const CString& firstText, const CString& secondText, int connective);

    MInequality m_firstPart;
    MInequality m_secondPart;
    int m_connective = ConnectiveAnd;
};
