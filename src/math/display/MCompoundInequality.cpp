/*
 * Holds two inequalities joined by "and" or "or", reads them from text, and compares, tests, shows
 * and stores them. A chain such as 1 < x < 5 is kept as the two parts 1 < x and x < 5, and
 * isDoubleInequality recognises it again whenever it is shown. Text goes through readJoined or
 * readChain to takeParts, which fills both parts or marks the connective invalid. The connective
 * decides what the parts mean, so the output methods check it before they use them.
 */
#include "math/display/MCompoundInequality.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MarkupHelpers.h"

#include <QFont>

#include <algorithm>
#include <cstring>

// The schema number given here is the same one serialize writes at the head of the record and
// compares with when loading.
IMPLEMENT_RUNTIME_CLASS(MCompoundInequality, CObject, MCompoundInequality::kSchema)

namespace {

// The spellings of the connectives that text may use, searched in order.
constexpr const char* const kOrWords[] = {" or ", " OR ", " Or "};
// The blanks belong to the words: they keep letters inside a longer word from matching, and
// readJoined cuts them away together with the word.
constexpr const char* const kAndWords[] = {" and ", " AND ", " And "};

// Output uses these two texts, and each must stay among the spellings above for readJoined to find
// it again.
constexpr const char* kAndText = " and ";
constexpr const char* kOrText = " or ";
constexpr const char* kAndMarkupWord = "and";
constexpr const char* kOrMarkupWord = "or";

constexpr uint32_t kOrHashFactor = 7;
constexpr uint32_t kOtherConnectiveHash = 99;
constexpr uint32_t kInvalidConnectiveHash = 0xFFFFFFFFu;

// A part read from text is an inequality only when it has a relation sign
// after its first character and something after the sign (blanks aside).
// The inequality reader would quietly make 0 <= 0 of a text without a
// sign, and take a missing right side for 0.
bool readsAsInequality(const CString& text)
{
    CString compact(text);
    compact.removeChar(' ');
    // Position 0 means that nothing stands before the sign, and -1 that there is no sign; both are
    // refused. "< 5" fails here, while "x <=" gets past and fails on its last character.
    const int sign = compact.findOneOf("<>");
    if (sign <= 0)
        return false;
    const char last = compact.charAt(compact.length() - 1);
    return last != '<' && last != '>' && last != '=';
}

// Tells the two usable connectives from ConnectiveInvalid and from any other number.
bool isKnownConnective(int connective)
{
    return connective == MCompoundInequality::ConnectiveAnd || connective == MCompoundInequality::ConnectiveOr;
}

// Writing typed text splits fraction coefficients, so a copy is written.
CString typedSideText(const MExpression& side)
{
    MExpression copy = side;
    CString text;
    return copy.typedText(text);
}

CString typedPartText(const MInequality& part)
{
    return typedSideText(part.left) + " " + relationText(part.relation()) + " " + typedSideText(part.right);
}

bool sameDirection(const MInequality& a, const MInequality& b)
{
    return (a.isLess() && b.isLess()) || (a.isGreater() && b.isGreater());
}

} // namespace

// --- Construction ------------------------------------------------------------------------------

MCompoundInequality::MCompoundInequality()
    : m_firstPart(MExpression(1), RelationLess, MExpression(1)),
      m_secondPart(MExpression(1), RelationGreater, MExpression(1))
{
}

// The members are listed by hand here and in assign, so a new member has to be added to both.
MCompoundInequality::MCompoundInequality(const MCompoundInequality& other)
    : CObject(other),
      MPrintable(other),
      m_firstPart(other.m_firstPart),
      m_secondPart(other.m_secondPart),
      m_connective(other.m_connective)
{
}

// The middle expression is stored twice, as the right side of the first part and the left side of
// the second. That equality is what isDoubleInequality looks for.
MCompoundInequality::MCompoundInequality(const MExpression& e1, int relation1, const MExpression& e2,
                                         int relation2, const MExpression& e3)
    : m_firstPart(e1, relation1, e2), m_secondPart(e2, relation2, e3), m_connective(ConnectiveAnd)
{
}

// An unknown connective becomes ConnectiveInvalid, but the parts are kept as given.
MCompoundInequality::MCompoundInequality(const MInequality& first, const MInequality& second, int connective)
    : m_firstPart(first),
      m_secondPart(second),
      m_connective(isKnownConnective(connective) ? connective : ConnectiveInvalid)
{
}

// The readers are tried in order and the first to return true ends the search. "or" comes before
// "and", so a text with both is split at the "or". The chain comes last, because a joined text
// also has two signs and would be taken for one.
MCompoundInequality::MCompoundInequality(const CString& text)
{
    if (!readJoined(text, kOrWords, ConnectiveOr) && !readJoined(text, kAndWords, ConnectiveAnd)
        && !readChain(text)) {
        m_connective = ConnectiveInvalid;
        return;
    }
    // A reader can succeed although a side did not parse into a well-formed expression, so the
    // result is checked once more.
    if (!isValid())
        m_connective = ConnectiveInvalid;
}

MCompoundInequality::MCompoundInequality(const char* text) : MCompoundInequality(CString(text)) {}

MCompoundInequality::~MCompoundInequality() = default;

// True means that a connective was found and the text is used up, not that the parts could be
// read: takeParts may have marked the result invalid. The caller then tries no other reader.
bool MCompoundInequality::readJoined(const CString& text, std::span<const char* const> words, int connective)
{
    for (const char* word : words) {
        const int index = text.find(word);
        if (index < 0)
            continue;
        // Only the first spelling found counts; at the very start it joins
        // nothing.
        if (index == 0)
            return false;
        // For "x < 1 or x > 5" the word is found at 5 and is 4 long, so the parts are "x < 1" and
        // the text from 9, "x > 5".
        const CString firstText = text.left(index);
        const CString secondText = text.mid(index + int(std::strlen(word)));
        takeParts(firstText, secondText, connective);
        return true;
    }
    return false;
}

// Splits a text with two signs so that the middle goes to both parts. In "1 <= x < 5" the signs
// are at 2 and 7: the first part is "1 <= x " and the second, after the skipped '=', is " x < 5".
bool MCompoundInequality::readChain(const CString& text)
{
    const int firstSign = text.findOneOf("<>");
    if (firstSign <= 0)
        return false;
    int secondSign = text.findChar('>', firstSign + 1);
    if (secondSign < 0)
        secondSign = text.findChar('<', firstSign + 1);
    if (secondSign < 0)
        return false;

    // The first part ends before the second sign, and also before an '=' written in front of it,
    // as in "1 < x =< 5"; otherwise the '=' would stay on the middle expression.
    int firstEnd = secondSign;
    if (text.charAt(firstEnd - 1) == '=')
        --firstEnd;
    // The second sign lies beyond the first, so this position is still within the text.
    int secondStart = firstSign + 1;
    if (text.charAt(secondStart) == '=')
        ++secondStart;

    const CString firstText = text.left(firstEnd);
    const CString secondText = text.mid(secondStart);
    takeParts(firstText, secondText, ConnectiveAnd);
    return true;
}

void MCompoundInequality::takeParts(const CString& firstText, const CString& secondText, int connective)
{
    // Both texts are checked before either part is assigned, so a refusal changes only the
    // connective.
    if (!readsAsInequality(firstText) || !readsAsInequality(secondText)) {
        m_connective = ConnectiveInvalid;
        return;
    }
    m_firstPart = MInequality(firstText);
    m_secondPart = MInequality(secondText);
    m_connective = connective;
}

MCompoundInequality& MCompoundInequality::assign(const MCompoundInequality& other)
{
    if (this != &other) {
        m_firstPart = other.m_firstPart;
        m_secondPart = other.m_secondPart;
        m_connective = other.m_connective;
    }
    return *this;
}

// --- Comparison --------------------------------------------------------------------------------

bool MCompoundInequality::equals(const MCompoundInequality& other) const
{
    // "x < 1 and x > 5" holds nowhere, "x < 1 or x > 5" almost everywhere:
    // the connective is part of the answer.
    if (m_connective != other.m_connective)
        return false;
    // The order of the parts does not matter: "x > 1 and x < 5" equals "x < 5 and x > 1".
    return (m_firstPart.equals(other.m_firstPart) && m_secondPart.equals(other.m_secondPart))
           || (m_firstPart.equals(other.m_secondPart) && m_secondPart.equals(other.m_firstPart));
}

// Must agree with equals, which ignores the order of the parts, so both formulas are symmetric.
// Part hashes 10 and 4 give 14 for "and" and (10 - 4) * 7 = 42 for "or". The sums are unsigned so
// that overflow wraps instead of being undefined.
int MCompoundInequality::hash() const
{
    const uint32_t a = uint32_t(m_firstPart.hash());
    const uint32_t b = uint32_t(m_secondPart.hash());
    switch (m_connective) {
    case ConnectiveAnd:
        return int32_t(a + b);
    case ConnectiveOr:
        // Ordered so that the parts in either order, which are equal, hash
        // alike.
        return int32_t((std::max(a, b) - std::min(a, b)) * kOrHashFactor);
    case ConnectiveInvalid:
        return int32_t(kInvalidConnectiveHash);
    default:
        // Reached by a connective outside the enum, which a loaded record can bring in.
        return int32_t(kOtherConnectiveHash);
    }
}

// --- Queries -----------------------------------------------------------------------------------

bool MCompoundInequality::isValid() const
{
    // Asks for a known connective and four well-formed sides; whether any value satisfies the
    // inequality plays no part.
    return isKnownConnective(m_connective) && m_firstPart.left.isWellFormed() && m_firstPart.right.isWellFormed()
           && m_secondPart.left.isWellFormed() && m_secondPart.right.isWellFormed();
}

// True when the pair can be written as one chain: joined by "and", both signs pointing the same
// way, and the first part's right side equal to the second's left. "1 < x and x < 5" qualifies; "x
// > 1 and x < 5" does not, as its signs differ.
bool MCompoundInequality::isDoubleInequality() const
{
    return m_connective == ConnectiveAnd && sameDirection(m_firstPart, m_secondPart)
           && m_firstPart.right == m_secondPart.left;
}

// An invalid connective holds nowhere, whatever the parts say.
bool MCompoundInequality::holdsAt(const MExpression& variable, const MExpression& value) const
{
    switch (m_connective) {
    case ConnectiveAnd:
        return m_firstPart.holdsAt(value, variable) && m_secondPart.holdsAt(value, variable);
    case ConnectiveOr:
        return m_firstPart.holdsAt(value, variable) || m_secondPart.holdsAt(value, variable);
    default:
        return false;
    }
}

bool MCompoundInequality::containsCode(int code) const
{
    return m_firstPart.containsCode(code) || m_secondPart.containsCode(code);
}

bool MCompoundInequality::hasError() const
{
    return m_firstPart.hasError() || m_secondPart.hasError();
}

bool MCompoundInequality::maxNumericValue(double& value) const
{
    double first = 0.0;
    double second = 0.0;
    // Both parts must have a number; if either has none, value is left as it was.
    if (!m_firstPart.maxNumericValue(first) || !m_secondPart.maxNumericValue(second))
        return false;
    value = std::max(first, second);
    return true;
}

void MCompoundInequality::invalidateLayout()
{
    m_firstPart.invalidateLayout();
    m_secondPart.invalidateLayout();
}

bool MCompoundInequality::bothPartsFlat() const
{
    return m_firstPart.isFlat() && m_secondPart.isFlat();
}

// --- Text, markup and drawing --------------------------------------------------------------------

CString MCompoundInequality::typedText() const
{
    // Built like the plain text but from the sides' typed texts, since the
    // plain text of a side does not always read back (absolute value bars,
    // numbers in exponent form).
    if (!isKnownConnective(m_connective))
        return "[" + plainText() + "]";
    // Follows the same three cases as plainText, so a change to one belongs in the other: a chain
    // gives "[1 < x < 5]", two equal parts are written once, and other pairs are joined by the
    // word.
    CString text = typedPartText(m_firstPart);
    if (isDoubleInequality())
        text += " " + relationText(m_secondPart.relation()) + " " + typedSideText(m_secondPart.right);
    else if (!m_firstPart.equals(m_secondPart))
        text += (m_connective == ConnectiveAnd ? kAndText : kOrText) + typedPartText(m_secondPart);
    return "[" + text + "]";
}

CString MCompoundInequality::plainText() const
{
    if (!isKnownConnective(m_connective))
        return kInvalidText;
    // The chain omits the second part's left side, since the first part already ends with it.
    if (isDoubleInequality()) {
        CString last;
        m_secondPart.right.toText(last);
        return m_firstPart.plainText() + " " + relationText(m_secondPart.relation()) + " " + last;
    }
    // "x < 5 or x < 5" says no more than "x < 5", so a repeated part is shown once. markup and
    // drawWithFont do the same.
    if (m_firstPart.equals(m_secondPart))
        return m_firstPart.plainText();
    return m_firstPart.plainText() + (m_connective == ConnectiveAnd ? kAndText : kOrText)
           + m_secondPart.plainText();
}

// Stricter than markup, which tests only the connective: here the sides must be well formed too,
// and both parts must support the format.
bool MCompoundInequality::supportsMarkup(int format) const
{
    return isValid() && m_firstPart.supportsMarkup(format) && m_secondPart.supportsMarkup(format);
}

CString MCompoundInequality::markup(int format) const
{
    if (!isKnownConnective(m_connective))
        return CString();
    const CString first = m_firstPart.markup(format);
    if (isDoubleInequality()) {
        return joinMarkup(format, joinMarkup(format, first, relationMarkup(format, m_secondPart.relation())),
                          m_secondPart.right.markup(format));
    }
    if (m_firstPart.equals(m_secondPart))
        return first;
    const bool conjunction = m_connective == ConnectiveAnd;
    // AsciiMath takes the bare word; other formats get it as text with its blanks.
    const CString word = format == MarkupAsciiMath ? CString(conjunction ? kAndMarkupWord : kOrMarkupWord)
                                                   : textMarkup(format, conjunction ? kAndText : kOrText);
    return joinMarkup(format, joinMarkup(format, first, word), m_secondPart.markup(format));
}

// Returns the children of the two parts, not the parts themselves.
QList<MPrintable*> MCompoundInequality::children() const
{
    return m_firstPart.children() + m_secondPart.children();
}

// Draws, or with measureOnly measures, the pieces from left to right, adding each piece's extent
// to the total. The cases match those of plainText, so picture and text agree. An invalid
// connective draws nothing and leaves the extent cleared.
MExtent& MCompoundInequality::drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position,
                                           const QFont& font, int measureOnly)
{
    constexpr bool kParenthesize = false;
    constexpr bool kHideSign = false;
    constexpr bool kHideOne = false;
    constexpr bool kInFraction = false;
    constexpr int kUprightStyle = 0;

    extent.clear();
    if (!isKnownConnective(m_connective))
        return extent;

    MExtent piece;
    extent += m_firstPart.drawWithFont(piece, context, position, font, measureOnly);
    if (isDoubleInequality()) {
        // Only the second relation and its right side follow, because the middle expression was
        // drawn with the first part.
        const QString relation = QLatin1Char(' ') + relationSymbol(m_secondPart.relation()) + QLatin1Char(' ');
        extent += context.drawText(piece, symbolFont(font, kUprightStyle), relation, position, measureOnly);
        extent += m_secondPart.right.drawNode(piece, context, position, font, kParenthesize, kHideSign, kHideOne,
                                              measureOnly, kInFraction);
        return extent;
    }
    if (m_firstPart.equals(m_secondPart))
        return extent;
    const char* word = m_connective == ConnectiveAnd ? kAndText : kOrText;
    extent += context.drawText(piece, font, QString::fromLatin1(word), position, measureOnly);
    extent += m_secondPart.drawWithFont(piece, context, position, font, measureOnly);
    return extent;
}

MExtent& MCompoundInequality::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    return drawWithFont(extent, context, position, cachedTimesFont(), measureOnly);
}

// --- Archive record ------------------------------------------------------------------------------

void MCompoundInequality::serialize(CArchive& ar)
{
    // Storing and loading must keep the same order: schema, first part, second part, connective.
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        m_firstPart.store(ar);
        m_secondPart.store(ar);
        ar.writeInt(m_connective);
        return;
    }
    // The schema is compared before any part is read. Records with an equal or lower number are
    // read with this one layout.
    if (ar.readInt() > kSchema)
        throwFutureVersion();
    m_firstPart.load(ar);
    m_secondPart.load(ar);
    // The number is taken as stored, without the mapping to ConnectiveInvalid that the constructor
    // does.
    m_connective = ar.readInt();
}
