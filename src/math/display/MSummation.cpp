/*
 * Holds a sigma sum as three heap-allocated parts (index equation, upper bound, summand) that are
 * either read from typed text, copied in, or loaded from an archive. Nearly every operation first
 * asks isComplete, because the parts are null until then and later code dereferences them freely.
 * Expansion goes through integerRange, then writes the terms out in expandRange by substituting
 * numbers for the index. Drawing measures the pieces, places them around the sigma and then draws
 * them at the computed points. Replacing parts goes through copy-then-delete, so arguments may
 * alias the summation's own parts.
 */
#include "math/display/MSummation.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/TextUtilities.h"
#include "math/display/MDisplayDrawSupport.h"
#include "math/display/MEquation.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MVariablePower.h"
#include "math/values/MarkupHelpers.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <memory>

IMPLEMENT_RUNTIME_CLASS(MSummation, CObject, MSummation::kSchema)

namespace {

// The keywords of the typed form, in the order the parts are read.
constexpr const char* kFromTag = "from";
constexpr const char* kToTag = "to";
constexpr const char* kOfTag = "of";
// Accepted openings of the typed form (compared without regard to case).
constexpr const char* kOpenings[] = {"sum", "the sum", "thesum"};

// The variable that stands for the index while the terms are written out.
constexpr char kPlaceholderVariable = 'O';
// A written-out sum longer than this is not built: no question shows one,
// and an index range read from a file must not exhaust memory.
constexpr int64_t kMaxExpandedTerms = 1000;

// Layout of the drawing, as fractions of the measured pieces.
constexpr int kSigmaScale = 2;          // sigma font: twice the size
constexpr int kBoundScaleNum = 7;       // bound font: 7/12 of the size
constexpr int kBoundScaleDen = 12;
constexpr int kSigmaDropDivisor = 8;    // the sigma sits height/8 below the baseline
constexpr int kIndexDropNum = 5;        // the index hangs descent*5/10 below
constexpr int kIndexDropDen = 10;
constexpr int kUpperRaiseNum = 7;       // the upper bound starts ascent*7/10 above
constexpr int kUpperRaiseDen = 10;
constexpr int kSummandGapDivisor = 5;   // gap before the summand: width(sigma)/5

// Multipliers of the hash.
constexpr uint32_t kIndexHashFactor = 30000;
constexpr uint32_t kUpperHashFactor = 200;

// Text shorter than the prefix is handled too: left() then returns the whole text, which cannot
// equal the longer prefix. "Sum from" against "sum" compares "Sum" with "sum" and matches.
bool startsWithNoCase(const QByteArray& text, const char* prefix)
{
    return text.left(qsizetype(qstrlen(prefix))).compare(prefix, Qt::CaseInsensitive) == 0;
}

// The text between the brackets after the tag, or nothing when the tag is
// missing.
bool tagValue(const CString& text, const char* tag, CString& value)
{
    int open = 0;
    int close = 0;
    if (!findMarkupTag(text, CString(tag), &open, &close, 0))
        return false;
    // Both bracket positions are excluded. In "from [k = 1]" the brackets sit at 5 and 11, so five
    // characters from position 6 are taken: "k = 1".
    value = text.mid(open + 1, close - open - 1);
    return true;
}

// The term 1·O^1, put in place of the index by expandRange and replaced by a number in each
// written-out term.
MExpression placeholder()
{
    return MExpression(MTerm(MNumber(1), MVariablePower(kPlaceholderVariable, 1)));
}

} // namespace

// --- Construction ---------------------------------------------------------------------

MSummation::MSummation() = default;

// The parts start out null through their member initialisers, so the deleteParts call inside set
// has nothing to free here.
MSummation::MSummation(const MEquation& index, const MExpression& upperBound, const MExpression& summand)
{
    set(index, upperBound, summand);
}

MSummation::MSummation(const char* text)
    : MSummation(CString(text))
{
}

MSummation::MSummation(const CString& text)
{
    QByteArray body = QByteArray(text.data(), text.length()).trimmed();
    // Both ends are tested because the unwrapped form also ends in a bracket, the one closing the
    // summand. "sum from [k = 1] to [n] of [k^2]" must keep it, or the last tag would lose its
    // closing bracket.
    if (body.startsWith('[') && body.endsWith(']'))
        body = body.mid(1, body.size() - 2);
    // This is a prefix test only, so "summary" passes it as well; such a text is turned away below
    // when a tag is not found.
    if (std::none_of(std::begin(kOpenings), std::end(kOpenings),
                     [&body](const char* opening) { return startsWithNoCase(body, opening); }))
        return;

    const CString searched(body.constData(), int(body.size()));
    CString indexText;
    CString upperText;
    CString summandText;
    // All three texts are extracted before anything is allocated, so a missing tag leaves every
    // part null and the summation plainly incomplete.
    if (!tagValue(searched, kFromTag, indexText) || !tagValue(searched, kToTag, upperText)
        || !tagValue(searched, kOfTag, summandText))
        return;

    m_index = new MEquation(indexText);
    m_upperBound = new MExpression(upperText);
    m_summand = new MExpression(summandText);
    // Parts that come from text are normalised here, whereas set stores its arguments as plain
    // copies. The equation takes the command through applyOperation, the two expressions through
    // simplify.
    m_index->applyOperation(MExpression::CommandNormalizeTerms);
    m_upperBound->simplify(MExpression::CommandNormalizeTerms);
    m_summand->simplify(MExpression::CommandNormalizeTerms);
}

MSummation::MSummation(const MSummation& other)
    : CObject(other), MPrintable(other)
{
    assign(other);
}

MSummation::~MSummation()
{
    deleteParts();
}

MSummation& MSummation::assign(const MSummation& other)
{
    // Without this check, deleteParts would destroy the very parts that are about to be copied.
    if (this == &other)
        return *this;
    // The old parts go even when the source turns out to be incomplete, which is how this
    // summation becomes incomplete too. A source with just some parts present passes none of them
    // on.
    deleteParts();
    if (other.isComplete())
        set(*other.m_index, *other.m_upperBound, *other.m_summand);
    return *this;
}

// The pointers are reset as well as freed, so isComplete reports the truth afterwards and a second
// call, such as the one from the destructor, deletes nothing twice.
void MSummation::deleteParts()
{
    delete m_index;
    delete m_upperBound;
    delete m_summand;
    m_index = nullptr;
    m_upperBound = nullptr;
    m_summand = nullptr;
}

void MSummation::set(const MEquation& index, const MExpression& upperBound, const MExpression& summand)
{
    // Copies first: an argument may be one of our own parts.
    auto* newIndex = new MEquation(index);
    auto* newUpper = new MExpression(upperBound);
    auto* newSummand = new MExpression(summand);
    deleteParts();
    m_index = newIndex;
    m_upperBound = newUpper;
    m_summand = newSummand;
}

// The copy is made before the old equation is deleted, so the summation's own index() may be
// passed in. The other parts stay as they are; on an empty summation this alone does not make it
// complete.
void MSummation::setIndex(const MEquation& index)
{
    auto* copy = new MEquation(index);
    delete m_index;
    m_index = copy;
}

void MSummation::setUpperBound(const MExpression& upperBound)
{
    auto* copy = new MExpression(upperBound);
    delete m_upperBound;
    m_upperBound = copy;
}

// --- Queries ----------------------------------------------------------------------------

bool MSummation::isComplete() const
{
    return m_index && m_upperBound && m_summand;
}

bool MSummation::isValid() const
{
    // isComplete has to come first: the remaining tests dereference the parts and are skipped when
    // it fails.
    return isComplete() && !m_index->hasError() && m_upperBound->isValid() && m_summand->isValid();
}

bool MSummation::hasIntegerRange() const
{
    int start = 0;
    int upper = 0;
    return integerRange(start, upper);
}

// Works on local values and writes the outputs at the very end, so callers can rely on them being
// unchanged after a failure. expand and expandVariant both pass through here before touching the
// index, which guarantees them a lone index variable.
bool MSummation::integerRange(int& start, int& upper) const
{
    if (!isComplete() || !m_index->left.isSimpleVariable(true, false))
        return false;
    int first = 0;
    int last = 0;
    // Equal bounds are accepted and mean a single term: k = 3 up to 3 is a range, k = 3 up to 2 is
    // not.
    if (!m_index->right.toInt(first) || !m_upperBound->toInt(last) || last < first)
        return false;
    start = first;
    upper = last;
    return true;
}

bool MSummation::equals(const MSummation& other) const
{
    // An incomplete summation is the same as another incomplete one, and
    // like nothing else.
    if (!isComplete() || !other.isComplete())
        return isComplete() == other.isComplete();
    return m_index->equals(*other.m_index) && *m_upperBound == *other.m_upperBound
        && *m_summand == *other.m_summand;
}

// Combines the part hashes with different weights, so swapping bound and summand normally changes
// the result. Part hashes 2, 3 and 5 give 2·30000 + 3·200 + 5 = 60605. The sum is formed unsigned
// because signed overflow would be undefined.
int32_t MSummation::hash() const
{
    if (!isComplete())
        return 0;
    // 32-bit wrap-around, as the signatures stored with questions expect.
    const uint32_t h = uint32_t(m_index->hash()) * kIndexHashFactor
        + m_upperBound->hashValue() * kUpperHashFactor + m_summand->hashValue();
    return int32_t(h);
}

bool MSummation::containsCode(int code) const
{
    if (!isComplete())
        return false;
    return m_summand->containsKind(code) || m_index->containsCode(code) || m_upperBound->containsKind(code);
}

bool MSummation::maxNumericValue(double& value) const
{
    if (!isComplete())
        return false;
    // Collected in locals so that the caller's value survives when a later part has no number.
    // Parts whose largest numbers are 1, 10 and 2 yield 10.
    double indexValue = 0.0;
    double upperValue = 0.0;
    double summandValue = 0.0;
    if (!m_index->maxNumericValue(indexValue) || !m_upperBound->largestNumber(upperValue)
        || !m_summand->largestNumber(summandValue))
        return false;
    value = std::max({indexValue, upperValue, summandValue});
    return true;
}

void MSummation::invalidateLayout()
{
    // Each pointer is tested by itself rather than through isComplete, so a partly filled
    // summation has its existing parts cleared too.
    if (m_summand)
        m_summand->clearLayoutCache();
    if (m_index)
        m_index->invalidateLayout();
    if (m_upperBound)
        m_upperBound->clearLayoutCache();
}

// --- Expansion ----------------------------------------------------------------------------

char MSummation::indexVariable() const
{
    // The reader takes a lone i for the imaginary unit; as an index it is
    // the letter.
    if (m_index->left == MExpression("i"))
        return kImaginarySymbol;
    // Dereferences the index without a test; the expansion functions have already confirmed
    // through integerRange that it exists and has a lone variable on its left.
    return m_index->left.soleVariable();
}

bool MSummation::expand(MExpression& out, int command, bool grouping) const
{
    int start = 0;
    int upper = 0;
    if (!integerRange(start, upper))
        return false;
    // Counted in 64 bits because the difference of two ints may not fit in one: from -2000000000
    // to 2000000000 there are 4000000001 terms. A range 1 to 1000 is still built, 1 to 1001 is
    // refused.
    if (int64_t(upper) - start + 1 > kMaxExpandedTerms)
        return false;
    expandRange(out, start, upper, 1, command, grouping);
    return true;
}

// Turns the variant into a first index, a last index and a step for expandRange. With start 3 and
// upper bound 8, VariantFirstAndLast steps by 5 and gives 3 and 8, VariantFromOne gives 1 to 8,
// and VariantShifted gives the eight values 3 to 10.
bool MSummation::expandVariant(MExpression& out, int variant, int command, bool grouping) const
{
    int start = 0;
    int upper = 0;
    if (!integerRange(start, upper))
        return false;

    int first = start;
    int64_t last = upper;
    int step = 1;
    switch (variant) {
    case VariantFirstAndLast:
        // With equal bounds the step stays 1, giving one term. A step of 0 would divide by zero in
        // the term count below and keep the loop in expandRange from advancing.
        if (upper > start)
            step = upper - start;
        break;
    case VariantFromOne:
        first = 1;
        break;
    case VariantShifted:
        // Added in 64 bits because start plus upper bound can exceed an int; the check below then
        // rejects such a range.
        last = int64_t(start) + upper - 1;
        break;
    default:
        return false;
    }
    // The altered range must still be one (as expand would find it).
    if (last < first || last > INT32_MAX || (last - first) / step + 1 > kMaxExpandedTerms)
        return false;
    // Narrowing last is sound here, since the test above has bounded it by first on one side and
    // INT32_MAX on the other.
    expandRange(out, first, int(last), step, command, grouping);
    return true;
}

// Builds the sum term by term and expects a range its callers have already checked and limited. A
// summand k^2 over 1 to 3 becomes the pattern O^2, then 1^2 + 2^2 + 3^2, with the command applied
// to each term separately.
void MSummation::expandRange(MExpression& out, int start, int last, int step, int command, bool grouping) const
{
    // The index is swapped for the placeholder once, on a copy; the stored summand stays unchanged
    // and every term starts from this pattern.
    MExpression pattern(*m_summand);
    pattern.substitute(indexVariable(), placeholder(), true);

    MExpression sum;
    bool first = true;
    // The counter is 64-bit because the final increment goes past last, which may itself be the
    // largest int.
    for (int64_t m = start; m <= last; m += step) {
        MExpression term(pattern);
        term.substitute(kPlaceholderVariable, MExpression(int(m)), true);
        if (command != 0)
            term.simplify(command);
        // A written-out term keeps its own parentheses.
        if (grouping || term.kind() == ExpressionSum)
            term = MExpression(1) * term;
        // The first term replaces the default-constructed sum instead of being added to it, so the
        // starting value leaves no trace in the result.
        if (first)
            sum = std::move(term);
        else
            sum += term;
        first = false;
    }
    // Normalising covers the whole sum and happens whatever the command was, even with command 0.
    sum.simplify(MExpression::CommandNormalizeTerms);
    if (grouping)
        sum.setDisplayCode(NegativeParentheses);
    out = std::move(sum);
}

// --- Text and markup ------------------------------------------------------------------------

CString MSummation::plainText()
{
    if (!isComplete())
        return CString(kInvalidText);
    CString upper;
    CString summand;
    m_upperBound->typedText(upper, 1);
    m_summand->typedText(summand, 1);
    // The words must match the tags the text constructor searches for. No brackets are added
    // around the parts here, so those the reader needs have to come from the parts' own typed
    // text.
    return CString("sum from ") + m_index->typedText() + " to " + upper + " of " + summand;
}

CString MSummation::typedText()
{
    return CString("[") + plainText() + "]";
}

bool MSummation::supportsMarkup(int format) const
{
    return isValid() && m_index->supportsMarkup(format) && m_upperBound->supportsMarkup(format)
        && m_summand->supportsMarkup(format);
}

CString MSummation::markup(int format) const
{
    if (!isComplete())
        return textMarkup(format, CString(kInvalidText));
    const CString index = m_index->markup(format);
    const CString upper = m_upperBound->markup(format);
    MExpression::MarkupFlags flags;
    // A summand that is itself a sum needs parentheses: without them, a sigma before k + 1 reads
    // as the sum of k, plus 1. drawWithFont applies the same rule.
    flags.wrap = m_summand->kind() == ExpressionSum;
    const CString summand = m_summand->toMarkup(format, flags);

    if (format == MarkupAsciiMath) {
        // The parentheses keep a longer bound together, since "^" in front of n + 1 would raise
        // just the n.
        const CString bound = isAsciiMathAtom(upper, true, true) ? upper : CString("(") + upper + ")";
        return joinMarkup(format, CString("sum_(") + index + ")^" + bound, summand);
    }
    // Only a single character stands bare after "^": a command such as
    // \infty would run into the summand's first letter, and "^10" raises
    // only the 1.
    const CString bound = upper.length() == 1 ? upper : CString("{") + upper + "}";
    return CString("\\sum_{") + index + "}^" + bound + summand;
}

QList<MPrintable*> MSummation::children() const
{
    QList<MPrintable*> list;
    if (!isComplete())
        return list;
    // The equation contributes its children instead of itself. The last two entries are the
    // summation's own pointers, so the list must not outlive a call that replaces or deletes the
    // parts.
    list.append(m_index->children());
    list.append(m_upperBound);
    list.append(m_summand);
    return list;
}

// --- Drawing ------------------------------------------------------------------------------------

MExtent& MSummation::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    return drawWithFont(extent, context, position, cachedTimesFont(), measureOnly);
}

// Measures every piece first, because the positions depend on all the extents, then draws the same
// pieces if asked. Heights grow upwards: subtracting from y moves a piece down. When merely
// measuring, position is left alone.
MExtent& MSummation::drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                                  int measureOnly)
{
    if (!isComplete())
        return displayDrawSupport::drawErrorText(extent, context, position, font, kInvalidDrawnText, measureOnly);

    // The sigma is set at twice the given size and the bounds at 7/12 of it, so a size of 24 leads
    // to 48 and 14.
    const QFont sigmaFont = scaledFont(symbolFont(font, QFont::StyleNormal), kSigmaScale, 1);
    const QFont boundFont = scaledFont(font, kBoundScaleNum, kBoundScaleDen);
    const QString sigmaText = symbolText(SymbolCapitalSigma);
    const bool summandInParentheses = m_summand->kind() == ExpressionSum;

    // The parts may have been measured in another font.
    invalidateLayout();

    IntPoint scratch;
    const MExtent sigma = context.measureText(sigmaFont, sigmaText);
    MExtent index;
    m_index->drawWithFont(index, context, scratch, boundFont, 1);
    MExtent upper;
    m_upperBound->drawNode(upper, context, scratch, boundFont, false, false, false, 1, false);
    MExtent summand;
    m_summand->drawNode(summand, context, scratch, font, summandInParentheses, false, false, 1, false);

    const int x = position.x;
    const int y = position.y;
    // The three stacked pieces are centred in a column as wide as the widest of them. With a
    // column of 30 and a sigma of 20, the sigma starts 15 - 10 = 5 from the left.
    const int column = std::max({sigma.width(), index.width(), upper.width()});
    const int gap = sigma.width() / kSummandGapDivisor;

    IntPoint sigmaAt(x + column / 2 - sigma.width() / 2, y - sigma.height() / kSigmaDropDivisor);
    // The offset places the top of the index, and subtracting its ascent turns that into a
    // baseline. With y = 0, a sigma descent of 10 and an index ascent of 8, the baseline is -5 - 8
    // = -13.
    IntPoint indexAt(x + column / 2 - index.width() / 2,
                     y - sigma.descent() * kIndexDropNum / kIndexDropDen - index.ascent());
    // Measured from the lowered sigma, not from y. A sigma of height 40 and ascent 30 sits at -5;
    // with an upper descent of 2 the bound's baseline is -5 + 21 + 2 = 18.
    IntPoint upperAt(x + column / 2 - upper.width() / 2,
                     sigmaAt.y + sigma.ascent() * kUpperRaiseNum / kUpperRaiseDen + upper.descent());
    IntPoint summandAt(x + column + gap, y);

    // A tall summand may reach beyond the bounds, hence the maximum on both sides. Continuing
    // those numbers, an upper ascent of 8 reaches 26 above the baseline and an index descent of 2
    // reaches 15 below it.
    const int ascent = std::max(summand.ascent(), upperAt.y + upper.ascent() - y);
    const int descent = std::max(summand.descent(), y - indexAt.y + index.descent());
    extent = MExtent(column + gap + summand.width(), ascent + descent, descent);

    if (!measureOnly) {
        MExtent piece;
        context.drawText(piece, sigmaFont, sigmaText, sigmaAt, 0);
        // Fonts and parentheses flags must equal those of the measuring calls above, or the pieces
        // would no longer fit the positions computed from them.
        m_index->drawWithFont(piece, context, indexAt, boundFont, 0);
        m_upperBound->drawNode(piece, context, upperAt, boundFont, false, false, false, 0, false);
        m_summand->drawNode(piece, context, summandAt, font, summandInParentheses, false, false, 0, false);
        // Advances past the whole drawing so that whatever follows on the line starts after the
        // summand.
        position.x += extent.width();
    }
    return extent;
}

// --- Archive --------------------------------------------------------------------------------------

void MSummation::serialize(CArchive& ar)
{
    // Storing and loading must keep the same order: schema, presence flag, then index, upper bound
    // and summand. A partly filled summation is stored as absent.
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar.writeInt(isComplete() ? 1 : 0);
        if (isComplete()) {
            m_index->store(ar);
            ar << *m_upperBound;
            ar << *m_summand;
        }
        return;
    }

    const int32_t schema = ar.readInt();
    if (schema > kSchema)
        throwFutureVersion();
    // Old parts are dropped after the schema test and before the flag is read, so loading an
    // absent summation empties this one.
    deleteParts();
    if (ar.readInt() == 0)
        return;
    // Attached only once all three are read, so a failed read leaves the
    // summation incomplete rather than half-filled.
    auto index = std::make_unique<MEquation>();
    auto upper = std::make_unique<MExpression>();
    auto summand = std::make_unique<MExpression>();
    index->load(ar);
    ar >> *upper;
    ar >> *summand;
    // From here the raw members own the objects and deleteParts frees them; release cannot throw,
    // so the three are attached together.
    m_index = index.release();
    m_upperBound = upper.release();
    m_summand = summand.release();
}
