/*
 * Keeps two expressions and a relation code together and reads, compares, hashes, tests, writes,
 * draws and archives them as one inequality. The sides come from the base class and the code lives
 * here, so an operation that exchanges the sides has to adjust the code as well. Lookups go
 * through findRelation, whose null result is how an unknown code shows itself to validity, text
 * and markup. The point tests share differenceAt, which reduces both sides to the number left
 * minus right.
 */
#include "math/display/MInequality.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MarkupHelpers.h"

#include <QFont>

#include <utility>

namespace {

// One row per relation: the symbol drawn, the text of typed text and the
// sign of plain text.
struct RelationRow
{
    int code;
    int symbolCode;
    const char* text;
    const char* sign;
};

// A code counts as a relation when it has a row here; RelationUnknown has none. A new relation
// also needs a look at mirroredRelation, hash and holdsAt, which switch on the codes themselves.
constexpr RelationRow kRelations[] = {
    {RelationLess, SymbolLessThan, "<", " < "},
    {RelationGreater, SymbolGreaterThan, ">", " > "},
    {RelationAtMost, SymbolLessOrEqual, "<=", " <= "},
    {RelationAtLeast, SymbolGreaterOrEqual, ">=", " >= "},
    {RelationNotEqual, SymbolNotEqual, "<>", " <> "},
};

constexpr const char* kUnknownRelationText = "?";
constexpr const char* kUnknownRelationPlainText = "Error with type.";

// Null is a normal result for a code without a row, so callers test it before they read the row.
const RelationRow* findRelation(int code)
{
    for (const RelationRow& row : kRelations) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

bool isKnownRelation(int code)
{
    return findRelation(code) != nullptr;
}

// The four relations with a direction; setRelation accepts only these.
bool isDirectedRelation(int code)
{
    return code == RelationLess || code == RelationGreater || code == RelationAtMost || code == RelationAtLeast;
}

// The relation read from the other side: < and > exchange, <= and >=
// exchange; <> and unknown codes stay.
int mirroredRelation(int code)
{
    // Two applications cancel out, so swapping the sides twice restores the inequality: 60 becomes
    // 70, then 60 again.
    switch (code) {
    case RelationLess:
        return RelationGreater;
    case RelationGreater:
        return RelationLess;
    case RelationAtMost:
        return RelationAtLeast;
    case RelationAtLeast:
        return RelationAtMost;
    default:
        return code;
    }
}

// Hash weights: the side on the larger end of the relation is multiplied,
// so that a < b and b > a agree.
constexpr uint32_t kHashSideFactor = 7;
// Keeps a <= b from hashing like a < b with the same sides: the two results differ by 59.
constexpr uint32_t kHashInclusiveOffset = 59;
constexpr uint32_t kHashNotEqualFactor = 11;
constexpr uint32_t kHashUnknownRelation = 0xFFFFFFFFu;
// Result for a code outside the enumeration, which load can bring in.
constexpr uint32_t kHashStoredOtherCode = 99;

} // namespace

QString relationSymbol(int code)
{
    const RelationRow* row = findRelation(code);
    return row ? symbolText(row->symbolCode) : QString::fromLatin1(kUnknownRelationText);
}

CString relationText(int code)
{
    const RelationRow* row = findRelation(code);
    return row ? CString(row->text) : CString(kUnknownRelationText);
}

// --- Construction ---------------------------------------------------------------------------

MInequality::MInequality() : MBinaryRelation(MExpression(0), MExpression(0)) {}

MInequality::MInequality(const MInequality& other) = default;

MInequality::MInequality(const MExpression& leftSide, int relationCode, const MExpression& rightSide)
    : MBinaryRelation(leftSide, rightSide),
      m_relationCode(isKnownRelation(relationCode) ? relationCode : RelationUnknown)
{
}

// Delegating first sets 0 <= 0, which stays in place when no sign is found. Otherwise the text is
// cut around the sign: "x + 1 <= 5" is compacted to "x+1<=5", the sign is found at index 3, the
// next character makes it inclusive, and the right side starts at index 5, giving x+1 and 5.
MInequality::MInequality(const CString& text) : MInequality()
{
    CString compact(text);
    compact.removeChar(' ');

    // The first character belongs to the left side, so a text that starts
    // with a relation sign has no left side and is not read.
    constexpr int kFirstSignIndex = 1;
    int position = -1;
    for (int i = kFirstSignIndex; i < compact.length(); ++i) {
        const char c = compact.charAt(i);
        if (c == '<' || c == '>') {
            position = i;
            break;
        }
    }
    if (position >= 0) {
        const bool less = compact.charAt(position) == '<';
        const char next = compact.charAt(position + 1);
        int rightStart = position + 1;
        // "<>" has to be recognised before the plain "<" of the last branch, or the ">" would
        // become part of the right side. In "x<>2" the right side starts at index 3.
        if (less && next == '>') {
            m_relationCode = RelationNotEqual;
            ++rightStart;
        } else if (next == '=') {
            m_relationCode = less ? RelationAtMost : RelationAtLeast;
            ++rightStart;
        } else {
            m_relationCode = less ? RelationLess : RelationGreater;
        }
        left = MExpression(compact.left(position));
        right = MExpression(compact.mid(rightStart));
    }
    applyOperation(MExpression::CommandNormalizeTerms);
}

MInequality::MInequality(const char* text) : MInequality(CString(text)) {}

MInequality::~MInequality() = default;

MInequality& MInequality::assign(const MInequality& other)
{
    if (this != &other) {
        // The base operator copies the two sides; the code belongs to this class and is copied
        // separately, or the target would keep its old relation.
        MBinaryRelation::operator=(other);
        m_relationCode = other.m_relationCode;
    }
    return *this;
}

void MInequality::setDefault()
{
    left = MExpression(0);
    right = MExpression(0);
    m_relationCode = RelationAtMost;
}

// --- Relation -------------------------------------------------------------------------------

void MInequality::setRelation(int code)
{
    if (isDirectedRelation(code))
        m_relationCode = code;
}

bool MInequality::direction(int& lessThan) const
{
    // This check has to come before isLess, which also answers false for <> and unknown codes and
    // would make them look like > or >=.
    if (!isDirectedRelation(m_relationCode))
        return false;
    lessThan = isLess() ? 1 : 0;
    return true;
}

bool MInequality::isLess() const
{
    return m_relationCode == RelationLess || m_relationCode == RelationAtMost;
}

bool MInequality::isGreater() const
{
    return m_relationCode == RelationGreater || m_relationCode == RelationAtLeast;
}

bool MInequality::isInclusive() const
{
    return m_relationCode == RelationAtMost || m_relationCode == RelationAtLeast;
}

bool MInequality::isValid() const
{
    return left.isWellFormed() && right.isWellFormed() && isKnownRelation(m_relationCode);
}

void MInequality::swapSides()
{
    // Both steps belong together: exchanging the sides of 2 < x alone would claim x < 2, while
    // mirroring as well gives x > 2.
    std::swap(left, right);
    m_relationCode = mirroredRelation(m_relationCode);
}

// --- Comparison -----------------------------------------------------------------------------

bool MInequality::equals(const MInequality& other) const
{
    // Compares as written, without mirroring: 2 < x and x > 2 are not equal here although their
    // hashes agree.
    return m_relationCode == other.m_relationCode && left == other.left && right == other.right;
}

int MInequality::hash() const
{
    const uint32_t a = left.hashValue();
    const uint32_t b = right.hashValue();
    uint32_t hash = kHashStoredOtherCode;
    switch (m_relationCode) {
    case RelationLess:
        // With side hashes 2 for a and 30 for b, a < b gives 30 - 7 * 2 = 16. Written as b > a,
        // the left side has 30 and the right 2, and the next case gives 16 again. Unsigned
        // arithmetic lets a result below zero wrap without undefined behaviour.
        hash = b - kHashSideFactor * a;
        break;
    case RelationGreater:
        hash = a - kHashSideFactor * b;
        break;
    case RelationAtMost:
        hash = b - kHashSideFactor * a + kHashInclusiveOffset;
        break;
    case RelationAtLeast:
        hash = a - kHashSideFactor * b + kHashInclusiveOffset;
        break;
    case RelationUnknown:
        hash = kHashUnknownRelation;
        break;
    case RelationNotEqual:
        // The sum does not depend on the order of the sides, which matters because swapSides
        // leaves this relation code unchanged.
        hash = kHashNotEqualFactor * (a + b);
        break;
    default:
        break;
    }
    return static_cast<int32_t>(hash);
}

bool MInequality::differenceAt(const MExpression& value, const MExpression& pattern, double& difference) const
{
    // Works on a temporary, so the sides stay as they are. The pattern is replaced in the already
    // simplified difference, and the second simplification reduces the result before it is
    // evaluated. For 2x < 6 at x = 2, the difference 2x - 6 becomes -2.
    MExpression d = left - right;
    d.applyCommand(MExpression::CommandSimplify);
    d.replaceAll(pattern, value);
    d.applyCommand(MExpression::CommandSimplify);
    return d.evaluate(&difference);
}

bool MInequality::isEqualityAt(const MExpression& value, const MExpression& pattern) const
{
    double v = 0.0;
    return differenceAt(value, pattern, v) && nearlyEqual(v, 0.0);
}

bool MInequality::holdsAt(const MExpression& value, const MExpression& pattern) const
{
    // Undefined at the point: nothing holds there.
    double v = 0.0;
    if (!differenceAt(value, pattern, v))
        return false;
    // A value that nearlyEqual takes for zero counts as equality, so a tiny negative rounding
    // error neither satisfies < nor breaks >=.
    const bool zero = nearlyEqual(v, 0.0);
    switch (m_relationCode) {
    case RelationLess:
        return v < 0.0 && !zero;
    case RelationGreater:
        return v > 0.0 && !zero;
    case RelationAtMost:
        return v < 0.0 || zero;
    case RelationAtLeast:
        return v > 0.0 || zero;
    default:
        return !zero;
    }
}

// --- Text, markup and drawing -----------------------------------------------------------------

CString MInequality::typedText()
{
    CString leftText;
    CString rightText;
    left.typedText(leftText);
    right.typedText(rightText);
    // The blanks are added here because relationText returns the bare sign; plainText takes them
    // from the table row instead.
    return "[" + leftText + " " + relationText(m_relationCode) + " " + rightText + "]";
}

CString MInequality::plainText() const
{
    const RelationRow* row = findRelation(m_relationCode);
    if (!row)
        return kUnknownRelationPlainText;
    CString leftText;
    CString rightText;
    left.toText(leftText);
    right.toText(rightText);
    return leftText + row->sign + rightText;
}

bool MInequality::supportsMarkup(int format) const
{
    return isKnownRelation(m_relationCode) && MBinaryRelation::supportsMarkup(format);
}

CString MInequality::markup(int format) const
{
    return joinMarkup(format, joinMarkup(format, left.markup(format), relationMarkup(format, m_relationCode)),
                      right.markup(format));
}

MExtent& MInequality::drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                                   int measureOnly)
{
    constexpr bool kParenthesize = false;
    constexpr bool kHideSign = false;
    constexpr bool kHideOne = false;
    constexpr bool kInFraction = false;
    constexpr int kUprightStyle = 0;

    // The pieces are added with +=, so a value left over from the caller would be counted into the
    // size.
    extent.clear();
    MExtent piece;
    extent += left.drawNode(piece, context, position, font, kParenthesize, kHideSign, kHideOne, measureOnly,
                            kInFraction);
    const QString relation = QLatin1Char(' ') + relationSymbol(m_relationCode) + QLatin1Char(' ');
    extent += context.drawText(piece, symbolFont(font, kUprightStyle), relation, position, measureOnly);
    extent += right.drawNode(piece, context, position, font, kParenthesize, kHideSign, kHideOne, measureOnly,
                             kInFraction);
    return extent;
}

MExtent& MInequality::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    return drawWithFont(extent, context, position, cachedTimesFont(), measureOnly);
}

// --- Archive record ---------------------------------------------------------------------------

void MInequality::store(CArchive& ar) const
{
    ar.writeInt(kRecordVersion);
    ar << left;
    ar << right;
    ar.writeInt(m_relationCode);
}

void MInequality::load(CArchive& ar)
{
    // The test comes before the members are touched, so a refused record leaves the inequality as
    // it was. A lower version number passes and is read with the same layout.
    if (ar.readInt() > kRecordVersion)
        throwFutureVersion();
    ar >> left;
    ar >> right;
    // Unlike the constructor, this does not turn strange codes into RelationUnknown. A stored 45
    // stays 45; isValid then returns false and hash takes its default case.
    m_relationCode = ar.readInt();
}
