/*
 * Builds an equation from text or from two expressions, then writes, draws, hashes, compares and
 * archives it. The state used here is the inherited pair left and right. Text is split at its
 * top-level "=", each half is read as an expression, and both are then normalized together.
 * Drawing runs from draw through drawWithFont to drawSides, which takes the symbol as an argument,
 * much as hash hands its factor to hashWithFactor.
 */
#include "math/display/MEquation.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MarkupHelpers.h"

#include <QFont>

#include <utility>

namespace {

constexpr int32_t kEquationHashFactor = 97;
constexpr char kEqualsSign = '=';
constexpr int kNoSplit = -1;

// The position of the one "=" outside double quotes, parentheses and
// square brackets; kNoSplit when there is none or more than one. An "="
// after an unmatched closing bracket stands at a negative depth and does
// not count either.
int topLevelEqualsPosition(const CString& text)
{
    bool inQuotes = false;
    int parenthesisDepth = 0;
    int bracketDepth = 0;
    int count = 0;
    int position = kNoSplit;
    for (int i = 0; i < text.length(); ++i) {
        switch (text.charAt(i)) {
        case '"':
            inQuotes = !inQuotes;
            break;
        case '(':
            ++parenthesisDepth;
            break;
        case ')':
            --parenthesisDepth;
            break;
        case '[':
            ++bracketDepth;
            break;
        case ']':
            --bracketDepth;
            break;
        case kEqualsSign:
            if (!inQuotes && parenthesisDepth == 0 && bracketDepth == 0) {
                ++count;
                // Holds the latest match only, so the count decides at the end: "f(a=b) = c" gives
                // 7, while "a = b = c" counts two and gives kNoSplit.
                position = i;
            }
            break;
        default:
            break;
        }
    }
    return count == 1 ? position : kNoSplit;
}

} // namespace

MEquation::MEquation() : MBinaryRelation(MExpression(0), MExpression(0)) {}

MEquation::MEquation(const MEquation& other) = default;

MEquation::MEquation(const MExpression& leftSide, const MExpression& rightSide)
    : MBinaryRelation(leftSide, rightSide)
{
}

// Delegating to the default constructor first means a failed split needs no branch of its own: the
// sides are already 0 = 0.
MEquation::MEquation(const CString& text) : MEquation()
{
    const int position = topLevelEqualsPosition(text);
    if (position != kNoSplit) {
        left = MExpression(text.left(position));
        // The + 1 skips the sign itself: "x=5" splits at 1, into "x" and "5".
        right = MExpression(text.mid(position + 1));
    }
    applyOperation(MExpression::CommandNormalizeTerms);
}

MEquation::MEquation(const char* text) : MEquation(CString(text)) {}

MEquation::~MEquation() = default;

MEquation& MEquation::assign(const MEquation& other)
{
    if (this != &other)
        MBinaryRelation::operator=(other);
    return *this;
}

// Not const, because the sides themselves are asked for their typed form; work on a copy where the
// equation must stay as it is.
CString MEquation::typedText()
{
    CString leftText;
    CString rightText;
    left.typedText(leftText);
    right.typedText(rightText);
    return "[" + leftText + " = " + rightText + "]";
}

CString MEquation::plainText() const
{
    CString leftText;
    CString rightText;
    left.toText(leftText);
    right.toText(rightText);
    return leftText + " = " + rightText;
}

CString MEquation::markup(int format) const
{
    return joinMarkup(format, joinMarkup(format, left.markup(format), "="), right.markup(format));
}

MExtent& MEquation::drawSides(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                              int symbolCode, int measureOnly)
{
    // The extent is built up with +=, so anything left from an earlier call has to go first.
    extent.clear();
    constexpr bool kParenthesize = false;
    constexpr bool kHideSign = false;
    constexpr bool kHideOne = false;
    constexpr bool kInFraction = false;
    MExtent piece;
    extent += left.drawNode(piece, context, position, font, kParenthesize, kHideSign, kHideOne, measureOnly,
                            kInFraction);
    constexpr int kUprightStyle = 0;
    // The blanks belong to the drawn string, so they are set and measured in the symbol font along
    // with the sign.
    const QString relation = QLatin1Char(' ') + symbolText(symbolCode) + QLatin1Char(' ');
    extent += context.drawText(piece, symbolFont(font, kUprightStyle), relation, position, measureOnly);
    extent += right.drawNode(piece, context, position, font, kParenthesize, kHideSign, kHideOne, measureOnly,
                             kInFraction);
    return extent;
}

MExtent& MEquation::drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                                 int measureOnly)
{
    return drawSides(extent, context, position, font, SymbolEquals, measureOnly);
}

MExtent& MEquation::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    // Goes through the virtual drawWithFont, so an override of that changes this drawing too.
    return drawWithFont(extent, context, position, cachedTimesFont(), measureOnly);
}

int MEquation::hashWithFactor(int32_t factor) const
{
    // Signed order, so that exchanging the sides keeps the hash; the
    // arithmetic wraps in unsigned form.
    const auto a = static_cast<int32_t>(left.hashValue());
    const auto b = static_cast<int32_t>(right.hashValue());
    const auto [first, second] = a <= b ? std::pair(a, b) : std::pair(b, a);
    // With factor 97, side hashes 5 and 3 give 3 * 97 + 5 = 296 in either order.
    const uint32_t hash = static_cast<uint32_t>(first) * static_cast<uint32_t>(factor) + static_cast<uint32_t>(second);
    return static_cast<int32_t>(hash);
}

int MEquation::hash() const
{
    return hashWithFactor(kEquationHashFactor);
}

// Stricter than the hash: x = 2 and 2 = x share a hash but differ here, so matching hashes still
// need this test.
bool MEquation::equals(const MEquation& other) const
{
    return left == other.left && right == other.right;
}

void MEquation::store(CArchive& ar) const
{
    ar.writeInt(kRecordVersion);
    ar << left;
    ar << right;
}

void MEquation::load(CArchive& ar)
{
    // Checked before either side is assigned, so a refused record leaves the equation unchanged;
    // the sides then follow in the order store wrote them.
    if (ar.readInt() > kRecordVersion)
        throwFutureVersion();
    ar >> left;
    ar >> right;
}
