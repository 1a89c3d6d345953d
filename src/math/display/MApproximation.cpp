/*
 * Reads, writes, draws and stores a pair of expressions joined by an approximately-equal sign.
 * Text input loses its tilde first, so that the equation parser of the base class can read the
 * rest as an ordinary "left = right". The sides live in the base class and this class adds no
 * state of its own, so comparing, assigning and the record body are handed to the base.
 */
#include "math/display/MApproximation.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/values/MFonts.h"
#include "math/values/MarkupHelpers.h"

namespace {

constexpr int32_t kApproximationHashFactor = 91;

// The text with the tilde of its first "~=" (or, failing that, of its
// first "=~") removed; false when neither stands after the first character.
bool removeApproximationTilde(CString& text)
{
    constexpr int kNotFound = 0; // a sign at the very start does not count either
    const int tildeEquals = text.find("~=");
    if (tildeEquals > kNotFound) {
        // Removing only the tilde leaves the equals sign for the parser: in "x ~= 3" the sign is
        // found at 2 and the text becomes "x = 3".
        text.deleteChars(tildeEquals, 1);
        return true;
    }
    const int equalsTilde = text.find("=~");
    if (equalsTilde > kNotFound) {
        // Here the tilde is the second character of the sign, hence the + 1: "x =~ 3" is found at
        // 2 and loses the character at 3.
        text.deleteChars(equalsTilde + 1, 1);
        return true;
    }
    return false;
}

} // namespace

MApproximation::MApproximation() = default;

MApproximation::MApproximation(const MApproximation& other) = default;

MApproximation::MApproximation(const MExpression& leftSide, const MExpression& rightSide)
    : MEquation(leftSide, rightSide)
{
}

MApproximation::MApproximation(const CString& text)
{
    CString equationText = text;
    // Text with a plain "=" and no tilde is not parsed at all, so "x = 3" does not become an
    // approximation.
    if (removeApproximationTilde(equationText))
        MEquation::assign(MEquation(equationText));
}

MApproximation::MApproximation(const char* text) : MApproximation(CString(text)) {}

MApproximation::~MApproximation() = default;

MApproximation& MApproximation::assign(const MApproximation& other)
{
    MEquation::assign(other);
    return *this;
}

CString MApproximation::typedText()
{
    // Typed text rewrites fraction coefficients; copies keep the sides as
    // they are.
    MExpression leftCopy = left;
    MExpression rightCopy = right;
    CString leftText;
    CString rightText;
    leftCopy.typedText(leftText);
    rightCopy.typedText(rightText);
    return "[" + leftText + " ~= " + rightText + "]";
}

CString MApproximation::plainText() const
{
    CString leftText;
    CString rightText;
    left.toText(leftText);
    right.toText(rightText);
    return leftText + " ~= " + rightText;
}

CString MApproximation::markup(int format) const
{
    const char* sign = format == MarkupLatex ? "\\approx" : "~~";
    // The inner call sets the sign after the left side and the outer one adds the right side, so
    // the order left, sign, right comes from the nesting.
    return joinMarkup(format, joinMarkup(format, left.markup(format), sign), right.markup(format));
}

MExtent& MApproximation::drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position,
                                      const QFont& font, int measureOnly)
{
    // Drawing copies leaves the sides' own layout caches empty.
    MApproximation copy(*this);
    return copy.drawSides(extent, context, position, font, SymbolAlmostEqual, measureOnly);
}

MExtent& MApproximation::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    return drawWithFont(extent, context, position, cachedTimesFont(), measureOnly);
}

int MApproximation::hash() const
{
    // The factor is this class's own contribution to the hash; the rest is worked out by the base.
    return hashWithFactor(kApproximationHashFactor);
}

bool MApproximation::equals(const MApproximation& other) const
{
    return MEquation::equals(other);
}

void MApproximation::store(CArchive& ar) const
{
    // The version must come first, because load reads and checks it before it touches the equation
    // record.
    ar.writeInt(kRecordVersion);
    MEquation::store(ar);
}

void MApproximation::load(CArchive& ar)
{
    // A version of 1 or lower goes on to the equation record; a higher one is refused before any
    // of the sides is read.
    if (ar.readInt() > kRecordVersion)
        throwFutureVersion();
    MEquation::load(ar);
}
