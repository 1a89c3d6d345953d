#pragma once

#include "core/CString.h"
#include "math/display/MBinaryRelation.h"

#include <QString>

#include <cstdint>

class CArchive;
class QFont;

// Relation codes of inequalities. The numbers are stored in documents and
// shared with the markup helpers and the compound inequalities.
enum MRelationCode : int {
    RelationLess = 40,
    RelationGreater = 50,
    RelationAtMost = 60,
    RelationAtLeast = 70,
    RelationUnknown = 80,   // any code the constructor does not know
    RelationNotEqual = 100,
};

// The symbol drawn for a relation code (in the symbol font); "?" for a code
// that is not a relation.
QString relationSymbol(int code);
// "<", ">", "<=", ">=" or "<>"; "?" for a code that is not a relation.
CString relationText(int code);
// < and >, which leave out the boundary.
inline bool isStrictRelation(int32_t relation)
{
    return relation == RelationLess || relation == RelationGreater;
}

// left < right, left > right, left <= right, left >= right or left <> right.
// Question types use it for prompts, answers and choices; two of them make
// a compound inequality.
class MInequality : public MBinaryRelation
{
public:
    static constexpr int32_t kRecordVersion = 1;

    // 0 <= 0.
    MInequality();
    MInequality(const MInequality& other);
    // Copies of the sides; a code that is not a relation is kept as
    // RelationUnknown.
    MInequality(const MExpression& leftSide, int relationCode, const MExpression& rightSide);
    // Splits at the first "<" or ">" after the first character ("<=",
    // ">=" and "<>" read as one sign), blanks ignored, and simplifies both
    // sides (command 605). Text without such a sign gives 0 <= 0.
    explicit MInequality(const CString& text);
    explicit MInequality(const char* text);
    ~MInequality() override;

    // Copies the sides and the relation; assigning to itself changes nothing.
    MInequality& assign(const MInequality& other);
    MInequality& operator=(const MInequality& other) { return assign(other); }
    // 0 <= 0.
    void setDefault();

    // --- Relation ----------------------------------------------------------------------

    int relation() const { return m_relationCode; }
    // Accepts only <, >, <= and >=; any other code (not-equal included)
    // leaves the relation as it was.
    void setRelation(int code);
    // `lessThan` becomes 1 for < and <=, 0 for > and >=; false (and
    // `lessThan` untouched) when the relation has no direction.
    bool direction(int& lessThan) const;
    bool isLess() const;
    bool isGreater() const;
    bool isInclusive() const;
    // Neither side is a parse error at its top node and the relation is one
    // of the five.
    bool isValid() const;
    // b > a from a < b: the sides exchange and the relation mirrors, so the
    // inequality says the same and keeps its hash.
    void swapSides();

    // --- Comparison ----------------------------------------------------------------------

    // Same relation, left equals left and right equals right.
    bool equals(const MInequality& other) const;
    // The same for an inequality and its mirror image.
    int hash() const;

    // Whether the inequality holds, or holds with equality, when every
    // occurrence of `pattern` (normally the variable) takes `value`. Where
    // left - right has no value at that point neither is true.
    bool holdsAt(const MExpression& value, const MExpression& pattern) const;
    bool isEqualityAt(const MExpression& value, const MExpression& pattern) const;

    // --- Text, markup and drawing --------------------------------------------------------

    // "[" left " <= " right "]" in typed text. Writing typed text splits
    // fraction coefficients into quotients, so the sides change.
    CString typedText();
    // left " <= " right; "Error with type." for an unknown relation.
    CString plainText() const;
    bool supportsMarkup(int format) const override;
    CString markup(int format) const override;
    // Draws (or measures) left, the relation symbol between blanks, right.
    MExtent& drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                          int measureOnly);
    // In the calling thread's default math font.
    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override;

    // --- Archive record (no class tag) ---------------------------------------------------

    // int32 version 1, left, right, int32 relation code.
    void store(CArchive& ar) const;
    // A newer version is refused before anything else is read; the
    // relation code is taken as stored.
    void load(CArchive& ar);

private:
    // The value of left - right with `pattern` replaced by `value`; false
    // when it has none.
    bool differenceAt(const MExpression& value, const MExpression& pattern, double& difference) const;

    int m_relationCode = RelationAtMost;
};
