/*
 * Holds an expression together with either a point to evaluate it at or a lower and an optional
 * upper bound, and can parse, compare, subtract, print, draw and archive that combination. The
 * object owns the expression and both lists through raw pointers, which assign() and clear()
 * manage. Nearly every operation first depends on isComplete(), so an evaluation that could not be
 * read acts as an empty one. evaluateDifference() substitutes the bounds into copies of the
 * expression, while markup and drawing share the tests for parentheses so that both show the same
 * grouping.
 */
#include "math/display/MEvaluation.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/TextUtilities.h"
#include "math/display/MApproximation.h"
#include "math/display/MCompoundInequality.h"
#include "math/display/MDisplayDrawSupport.h"
#include "math/display/MEquation.h"
#include "math/display/MInequality.h"
#include "math/display/MMathList.h"
#include "math/display/MPayloadPartSupport.h"
#include "math/expression/MExpression.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MarkupHelpers.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

IMPLEMENT_RUNTIME_CLASS(MEvaluation, CObject, MEvaluation::kSchema)

using namespace payloadPartSupport;

namespace {

// Bounds between the bar are drawn at 13/20 of the font; the lines share
// the font's weight class.
constexpr int kBarBoundScaleNumerator = 13;
constexpr int kBarBoundScaleDenominator = 20;
// The bounds overlap the expression by 1/20 of the ascent of an "x".
constexpr int kBoundOverlapDivisor = 20;

// `out` = U - L with U the function's copy with `upperVariable` replaced by
// `upper`, L likewise; false when a replacement finds nothing.
bool differenceOfReplacements(const MExpression& function, const MExpression& lowerVariable,
                              const MExpression& lower, const MExpression& upperVariable,
                              const MExpression& upper, MExpression& out)
{
    // Both replacements work on copies, and `out` is assigned only after both succeed, so a failed
    // call leaves the caller's expression as it was.
    MExpression upperValue(function);
    MExpression lowerValue(function);
    if (!upperValue.replaceAll(upperVariable, upper) || !lowerValue.replaceAll(lowerVariable, lower))
        return false;
    out = upperValue - lowerValue;
    return true;
}

} // namespace

// --- Construction ----------------------------------------------------------------------

MEvaluation::MEvaluation() = default;

MEvaluation::MEvaluation(const MEvaluation& other) : CObject(), MPrintable()
{
    // assign() starts by deleting the current parts, so the three pointers must already be null
    // when this body runs.
    assign(other);
}

MEvaluation::MEvaluation(const MExpression& function, const MExpression& lower, const MExpression& upper)
    : m_mode(BetweenBounds),
      m_expression(new MExpression(function)),
      m_firstValues(singleItemList(lower)),
      m_secondValues(singleItemList(upper))
{
}

// The mode is stored as given. With BetweenBounds this makes a lower bound without an upper one:
// still complete, but with no difference to evaluate.
MEvaluation::MEvaluation(const MExpression& function, const MExpression& value, int mode)
    : m_mode(mode), m_expression(new MExpression(function)), m_firstValues(singleItemList(value))
{
}

MEvaluation::MEvaluation(const MExpression& function, const MMathList& lower, const MMathList& upper)
    : m_mode(BetweenBounds),
      m_expression(new MExpression(function)),
      m_firstValues(new MMathList(lower)),
      m_secondValues(new MMathList(upper))
{
}

MEvaluation::MEvaluation(const MExpression& function, const MMathList& values, int mode)
    : m_mode(mode), m_expression(new MExpression(function)), m_firstValues(new MMathList(values))
{
}

MEvaluation::MEvaluation(const CString& source)
{
    // Each early return below leaves m_expression null, so text that does not fit gives an
    // incomplete object rather than an error.
    CString text = withoutOuterBrackets(source);
    if (!text.beginsWith(CString("eval"), false))
        return;
    // "at" inside "evaluate" must not be taken for the keyword.
    text.replaceNoCase("evaluate", "eval");

    int fromOpen = 0, fromClose = 0, toOpen = 0, toClose = 0, evalOpen = 0, evalClose = 0, atOpen = 0, atClose = 0;
    const bool hasFrom = findMarkupTag(text, "from", &fromOpen, &fromClose, 0);
    const bool hasTo = findMarkupTag(text, "to", &toOpen, &toClose, 0);
    const bool hasEval = findMarkupTag(text, "eval", &evalOpen, &evalClose, 0);
    const bool hasAt = findMarkupTag(text, "at", &atOpen, &atClose, 0);
    if (!hasEval)
        return;
    // "at" excludes "from" and "to". Without "at", "from" is required and "to" may be missing, in
    // which case m_secondValues stays null.
    if (hasAt) {
        if (hasFrom || hasTo)
            return;
        m_firstValues = readTidiedList(groupText(text, atOpen, atClose));
        m_mode = AtPoint;
    } else {
        if (!hasFrom)
            return;
        m_firstValues = readTidiedList(groupText(text, fromOpen, fromClose));
        m_mode = BetweenBounds;
        if (hasTo)
            m_secondValues = readTidiedList(groupText(text, toOpen, toClose));
    }
    // The expression is set last, once the keywords are known to fit together.
    m_expression = new MExpression(groupText(text, evalOpen, evalClose));
    m_expression->simplify(MExpression::CommandNormalizeTerms);
}

MEvaluation::~MEvaluation()
{
    clear();
}

MEvaluation& MEvaluation::assign(const MEvaluation& other)
{
    // This test must come before clear(), which would otherwise delete the very parts about to be
    // copied.
    if (&other == this)
        return *this;
    clear();
    // Copying an incomplete evaluation leaves this one empty, even if the other holds some of its
    // parts.
    if (!other.isComplete())
        return *this;
    m_mode = other.m_mode;
    m_expression = copyOf(other.m_expression);
    m_firstValues = copyOf(other.m_firstValues);
    m_secondValues = copyOf(other.m_secondValues);
    return *this;
}

void MEvaluation::clear()
{
    // The pointers are nulled after deletion so that clear() can run again, as it does when the
    // destructor follows an earlier clear. Pointers handed out by children() must not be used
    // after this.
    delete m_expression;
    delete m_firstValues;
    delete m_secondValues;
    m_expression = nullptr;
    m_firstValues = nullptr;
    m_secondValues = nullptr;
    m_mode = AtPoint;
}

// --- Queries ---------------------------------------------------------------------------

bool MEvaluation::isComplete() const
{
    // The second list is no part of completeness, so code that relies on this test must still
    // check m_secondValues for null. A mode outside the two known values also makes the object
    // incomplete.
    return m_expression && m_firstValues && (m_mode == AtPoint || m_mode == BetweenBounds);
}

bool MEvaluation::isValid() const
{
    return isComplete() && m_expression->isValid() && !hasError(m_firstValues) && !hasError(m_secondValues);
}

bool MEvaluation::equals(const MEvaluation& other) const
{
    // An incomplete object is equal to nothing, and f(a) is not F between
    // bounds even when the parts agree.
    if (!isComplete() || !other.isComplete() || m_mode != other.m_mode)
        return false;
    // Dereferencing is possible here because completeness of both sides guarantees the expression
    // and the first list; the second lists may be null and go through sameOptionalList().
    return *m_expression == *other.m_expression && sameItems(*m_firstValues, *other.m_firstValues)
        && sameOptionalList(m_secondValues, other.m_secondValues);
}

bool MEvaluation::isFlat() const
{
    // An evaluation between bounds is never flat, since its bounds are stacked beside the bar.
    return m_mode == AtPoint && m_expression && m_expression->isFlat() && isFlatPoint();
}

bool MEvaluation::isFlatPoint() const
{
    // The list must consist of a single item of one of the five kinds tried here; anything else
    // counts as not flat. The mode is not looked at, and markup() uses the answer to choose
    // between plain and growing parentheses.
    if (!m_firstValues)
        return false;
    if (const MExpression* point = m_firstValues->singleExpression())
        return point->isFlat();
    if (const MEquation* equation = m_firstValues->singleEquation())
        return equation->isFlat();
    if (const MInequality* inequality = m_firstValues->singleInequality())
        return inequality->isFlat();
    if (const MApproximation* approximation = m_firstValues->singleApproximation())
        return approximation->isFlat();
    if (const MCompoundInequality* compound = m_firstValues->singleCompoundInequality())
        return compound->bothPartsFlat();
    return false;
}

bool MEvaluation::containsCode(int code) const
{
    return (m_expression && m_expression->containsKind(code)) || (m_firstValues && m_firstValues->containsCode(code))
        || (m_secondValues && m_secondValues->containsCode(code));
}

bool MEvaluation::maxNumericValue(double& value) const
{
    bool found = false;
    double largest = 0.0;
    // The first candidate is taken whatever its sign. Starting from 0.0 and using only max would
    // turn -5 and -3 into 0 instead of -3.
    const auto take = [&](double candidate) {
        largest = found ? std::max(largest, candidate) : candidate;
        found = true;
    };
    double candidate = 0.0;
    if (m_expression && m_expression->largestNumber(candidate))
        take(candidate);
    for (const MMathList* list : {m_firstValues, m_secondValues}) {
        if (list && list->maxNumericValue(candidate))
            take(candidate);
    }
    // `value` is left untouched when no part contains a number.
    if (!found)
        return false;
    value = largest;
    return true;
}

uint32_t MEvaluation::hash() const
{
    if (!isComplete())
        return 0;
    // Wrapping 32-bit arithmetic.
    uint32_t h = m_expression->hashValue() + 30000u * m_firstValues->hash();
    // Different weights make the order of the bounds count: list hashes 1 and 2 add 30400, swapped
    // they add 60200. The mode is not mixed in, so evaluations differing only in mode can share a
    // hash and equals() has to tell them apart.
    if (m_secondValues)
        h += 200u * m_secondValues->hash();
    return h;
}

QList<MPrintable*> MEvaluation::children() const
{
    QList<MPrintable*> list;
    if (!isComplete())
        return list;
    // The lists contribute their children, not themselves. m_expression is handed out as the
    // object's own pointer, so the caller must not delete it.
    list << m_expression << m_firstValues->children();
    if (m_secondValues)
        list << m_secondValues->children();
    return list;
}

// --- Difference of the bounds ------------------------------------------------------------

bool MEvaluation::splitBound(const MMathList* list, MExpression& variable, MExpression& value)
{
    // A null list and a list that is not a single equation end the same way. For "x = 3" the
    // outputs are x and 3; on failure neither output is written.
    const MEquation* equation = list ? list->singleEquation() : nullptr;
    if (!equation || !equation->left.isSimpleVariable(false, false))
        return false;
    variable = mainVariableOf(equation->left);
    value = equation->right;
    return true;
}

bool MEvaluation::canEvaluateDifference() const
{
    // Checks only the shape of the bounds: both plain values or both equations, never a mix.
    // evaluateDifference() can still fail after a true here, for example for x^2 with bounds y = 1
    // and y = 2, where y is not found.
    if (m_mode != BetweenBounds || !m_expression || !m_firstValues || !m_secondValues)
        return false;
    if (m_firstValues->singleExpression() && m_secondValues->singleExpression())
        return true;
    MExpression variable;
    MExpression value;
    return splitBound(m_firstValues, variable, value) && splitBound(m_secondValues, variable, value);
}

bool MEvaluation::evaluateDifference(MExpression& out) const
{
    if (m_mode != BetweenBounds || !m_expression || !m_firstValues || !m_secondValues)
        return false;
    const MExpression& function = *m_expression;
    const MExpression* lower = m_firstValues->singleExpression();
    const MExpression* upper = m_secondValues->singleExpression();
    if (lower && upper) {
        // A constant has the same value at both bounds. It must be handled before the replacement,
        // which would report failure because there is no variable to replace.
        if (function.variableCount(1, 1) == 0) {
            out = MExpression(0);
            return true;
        }
        // Plain bounds name no variable, so the expression's main variable is used for both: x^2
        // from 1 to 3 becomes 9 - 1.
        const MExpression variable = mainVariableOf(function);
        return differenceOfReplacements(function, variable, *lower, variable, *upper, out);
    }
    // Each bound brings its own variable, and the two need not match. For xy from x = 1 to y = 2
    // the result is 2x - y.
    MExpression lowerVariable, lowerValue, upperVariable, upperValue;
    if (!splitBound(m_firstValues, lowerVariable, lowerValue) || !splitBound(m_secondValues, upperVariable, upperValue))
        return false;
    return differenceOfReplacements(function, lowerVariable, lowerValue, upperVariable, upperValue, out);
}

bool MEvaluation::numericValue(double& result, int variable, double value) const
{
    // The bounds are substituted first; `variable` and `value` then apply to whatever variable
    // remains in the difference.
    MExpression difference;
    if (!evaluateDifference(difference))
        return false;
    return difference.evaluate(&result, variable, value);
}

void MEvaluation::invalidateLayout()
{
    if (m_expression)
        m_expression->clearLayoutCache();
    for (MMathList* list : {m_firstValues, m_secondValues}) {
        if (list)
            list->invalidateLayout(1);
    }
}

// --- Text ------------------------------------------------------------------------------

CString MEvaluation::typedText() const
{
    // The call form, such as "eval(x^2, 1, 3)", is used only when every bound is a single
    // expression. Equations, longer lists and a missing upper bound fall through to the bracketed
    // plain text.
    const MExpression* first = m_firstValues ? m_firstValues->singleExpression() : nullptr;
    const MExpression* second = m_secondValues ? m_secondValues->singleExpression() : nullptr;
    CString out;
    if (m_expression && m_mode == AtPoint && first) {
        out.format("eval(%s, %s)", typedTextOf(*m_expression, 0).c_str(), typedTextOf(*first, 0).c_str());
    } else if (m_expression && m_mode == BetweenBounds && first && second) {
        out.format("eval(%s, %s, %s)", typedTextOf(*m_expression, 0).c_str(), typedTextOf(*first, 0).c_str(),
                   typedTextOf(*second, 0).c_str());
    } else {
        out = "[" + plainText() + "]";
    }
    return out;
}

CString MEvaluation::plainText() const
{
    // The words used below, eval, at, from and to, are the ones the text constructor searches for,
    // so a change here needs a matching change there.
    if (!isComplete())
        return CString(kInvalidText);
    const CString function = typedTextOf(*m_expression, 1);
    if (m_mode == AtPoint)
        return "eval " + function + " at [" + m_firstValues->typedText() + "]";
    CString out = "eval " + function + " from [" + m_firstValues->typedText() + "]";
    if (m_secondValues)
        out += " to [" + m_secondValues->typedText() + "]";
    return out;
}

// --- Markup ----------------------------------------------------------------------------

bool MEvaluation::expressionStandsAlone() const
{
    // Kinds not listed are wrapped in parentheses by both markup() and drawWithFont(). A null
    // expression counts as invalid and so does not stand alone.
    switch (m_expression ? m_expression->kind() : ExpressionInvalid) {
    case ExpressionPower:
    case ExpressionTerm:
    case ExpressionPrimeDerivative:
    case ExpressionLeibnizDerivative:
        return true;
    default:
        return false;
    }
}

bool MEvaluation::supportsMarkup(int format) const
{
    if (format == MarkupAsciiMath && m_mode == BetweenBounds)
        return false;
    if (!isValid() || !m_expression->supportsMarkup(format))
        return false;
    // Lists are tested as LaTeX when the shorter format is asked for; the expression is tested
    // with the format itself.
    const int listFormat = format == MarkupShorter ? MarkupLatex : format;
    if (defaultSizeMarkup(m_firstValues, listFormat).isEmpty())
        return false;
    // An absent or empty second list is no obstacle, because markup() then leaves out the
    // superscript.
    return !m_secondValues || m_secondValues->itemCount() == 0
        || !defaultSizeMarkup(m_secondValues, listFormat).isEmpty();
}

CString MEvaluation::markup(int format) const
{
    if (!isComplete() || (format == MarkupAsciiMath && m_mode == BetweenBounds))
        return CString();
    MExpression::MarkupFlags flags;
    flags.wrap = !expressionStandsAlone();
    const CString function = m_expression->toMarkup(format, flags);
    const CString first = defaultSizeMarkup(m_firstValues, format);

    if (m_mode == AtPoint) {
        // One flag chooses both parentheses, because LaTeX needs every \left closed by a \right.
        // The bounds form below follows the same rule: its invisible "\left." pairs with the
        // "\right|" that draws the bar.
        const bool plain = format == MarkupAsciiMath || isFlatPoint();
        CString out = joinMarkup(format, function, CString(plain ? "(" : "\\left("));
        out = joinMarkup(format, out, first);
        return joinMarkup(format, out, CString(plain ? ")" : "\\right)"));
    }
    // A bound that is not one token is braced: "_\frac12" does not typeset.
    CString out = joinMarkup(format, CString("\\left."), function + "\\right|_" + latexBraced(first));
    if (m_secondValues && m_secondValues->itemCount() > 0) {
        out = joinMarkup(format, out, CString("^"));
        out = joinMarkup(format, out, latexBraced(defaultSizeMarkup(m_secondValues, format)));
    }
    return out;
}

// --- Drawing ---------------------------------------------------------------------------

MExtent& MEvaluation::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    return drawWithFont(extent, context, position, cachedTimesFont(), measureOnly);
}

MExtent& MEvaluation::drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                                   int measureOnly)
{
    if (!isComplete())
        return displayDrawSupport::drawErrorText(extent, context, position, font, kInvalidText, measureOnly);

    const int size = fontPixelSize(font);
    // Multiplying before dividing matters in integer arithmetic: size 15 gives 195 / 20 = 9,
    // whereas 13 / 20 alone would be 0. A point keeps the full size because it stands on the
    // expression's own line.
    const int listSize = m_mode == AtPoint ? size : size * kBarBoundScaleNumerator / kBarBoundScaleDenominator;
    const int weight = readsAsBold(font) ? QFont::Bold : QFont::Normal;
    // The lists keep their own font settings, so these must be set before any measuring below.
    for (MMathList* list : {m_firstValues, m_secondValues}) {
        if (list) {
            list->setFontSize(listSize);
            list->setFontWeight(weight);
        }
    }
    // A measurement kept from another font would be wrong here.
    m_expression->clearLayoutCache();
    const bool parenthesize = !expressionStandsAlone();
    const IntPoint start = position;

    if (m_mode == AtPoint) {
        IntPoint at = start;
        MExtent piece;
        m_expression->drawNode(piece, context, at, font, parenthesize, false, false, measureOnly, false);
        extent = piece;
        // The position is advanced by hand only when measuring; when drawing, the draw calls are
        // relied on to move `at` themselves.
        if (measureOnly)
            at.x += piece.width();
        MExtent point;
        // The point is measured on a scratch position first, since the opening parenthesis is
        // drawn before the list but needs its extent.
        IntPoint probe = at;
        m_firstValues->draw(point, context, probe, 1);
        context.drawParenthesis(piece, at, font, point, true, measureOnly);
        extent += piece;
        if (measureOnly)
            at.x += piece.width();
        m_firstValues->draw(piece, context, at, measureOnly);
        extent += piece;
        if (measureOnly)
            at.x += piece.width();
        context.drawParenthesis(piece, at, font, point, false, measureOnly);
        extent += piece;
        if (!measureOnly)
            position = at;
        return extent;
    }

    // Everything is measured before anything is drawn, because the places of the bounds and the
    // bar depend on all three extents.
    IntPoint probe = start;
    MExtent function;
    m_expression->drawNode(function, context, probe, font, parenthesize, false, false, 1, false);
    MExtent lower;
    MExtent upper;
    m_firstValues->draw(lower, context, probe, 1);
    if (m_secondValues)
        m_secondValues->draw(upper, context, probe, 1);
    const int space = context.spaceWidth(font);
    const int rule = ruleThickness(font);
    const int overlap = context.measureText(font, QStringLiteral("x")).ascent() / kBoundOverlapDivisor;

    // Leaves one space on either side of the bar. With a function 40 wide, a space of 4 and a rule
    // of 1, the bounds start at 49 and the bar stands at 44.
    const int boundsX = start.x + function.width() + 2 * space + rule;
    // Here y grows upward. With function descent 6, overlap 1 and a lower bound of ascent 9 and
    // descent 3, its baseline lies at -14 and its bottom at -17, matching the total descent 6 - 1
    // + 12 = 17 computed below.
    IntPoint lowerAt(boundsX, start.y + overlap - function.descent() - lower.ascent());
    IntPoint upperAt(boundsX, start.y + function.ascent() - overlap + upper.descent());
    const int width = function.width() + 2 * space + rule + std::max(lower.width(), upper.width());
    const int ascent = function.ascent() - overlap + upper.height();
    const int descent = function.descent() - overlap + lower.height();
    extent = MExtent(width, ascent + descent, descent);
    if (measureOnly)
        return extent;

    // The parenthesis flag must equal the one used for measuring, or the bar and bounds would not
    // meet the drawn expression.
    IntPoint at = start;
    m_expression->drawNode(function, context, at, font, parenthesize, false, false, 0, false);
    m_firstValues->draw(lower, context, lowerAt, 0);
    if (m_secondValues)
        m_secondValues->draw(upper, context, upperAt, 0);
    // The bar is centred on the rule's width and stops half a space short of the outer edges of
    // the bounds at both ends.
    const int barX = start.x + function.width() + rule / 2 + space;
    const int barBottom = lowerAt.y - lower.descent() + space / 2;
    const int barTop = upperAt.y + upper.ascent() - space / 2;
    {
        // The inner scope ends the guard as soon as the bar is drawn, so the pen set here is
        // confined to that line.
        const MDrawStateGuard guard(context);
        context.painter()->setPen(context.linePenForFont(font));
        context.drawLine(barX, barBottom, barX, barTop);
    }
    // Only x moves, past the wider of the two bounds; a measuring call has already returned and
    // leaves the position alone.
    position.x = start.x + width;
    return extent;
}

// --- Archive ---------------------------------------------------------------------------

// int32 schema 1, int32 presence (1 complete, 0 nothing follows); then int32
// mode, the expression's record, the first line's record, and an int32 1
// with the second line's record or an int32 0.
void MEvaluation::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        // A partly filled object is stored as absent, which also keeps the dereferences below from
        // meeting a null.
        const bool complete = isComplete();
        ar.writeInt(complete ? 1 : 0);
        if (!complete)
            return;
        ar.writeInt(m_mode);
        ar << *m_expression;
        archiveMathList(ar, *m_firstValues);
        ar.writeInt(m_secondValues ? 1 : 0);
        if (m_secondValues)
            archiveMathList(ar, *m_secondValues);
        return;
    }
    // The schema is checked before clear(), so data from a newer schema throws while the object
    // still has its old contents.
    if (ar.readInt() > kSchema)
        throwFutureVersion();
    clear();
    if (ar.readInt() == 0)
        return;
    // The mode is not checked here; with a value other than the two known ones, isComplete()
    // reports false afterwards.
    m_mode = ar.readInt();
    // Each part is stored in its member before it is read, so if reading throws, the destructor or
    // the next clear() still frees it.
    m_expression = new MExpression;
    ar >> *m_expression;
    m_firstValues = new MMathList;
    archiveMathList(ar, *m_firstValues);
    if (ar.readInt() == 1) {
        m_secondValues = new MMathList;
        archiveMathList(ar, *m_secondValues);
    }
}
