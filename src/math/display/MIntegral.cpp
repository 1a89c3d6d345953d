/*
 * Holds an integrand, a variable and up to two bounds, and turns them into text, markup, a drawing
 * or an archive record. The four parts are heap objects owned through raw pointers, where null
 * means absent; clearParts frees them, and assignment and loading call it before they fill the
 * pointers again. Integrand and variable together make the integral complete, and much of the code
 * tests this before it reads them. A bound is a list, so several methods first ask for its single
 * expression. Drawing measures the pieces, sizes the sign from them, then places everything from
 * left to right.
 */
#include "math/display/MIntegral.h"

#include "core/CArchive.h"
#include "core/GeometryHelpers.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/TextUtilities.h"
#include "math/display/MDisplayDrawSupport.h"
#include "math/display/MMathList.h"
#include "math/display/MPayloadPartSupport.h"
#include "math/expression/MExpression.h"
#include "math/expression/MExpressionShapes.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MPoint.h"
#include "math/values/MarkupHelpers.h"

#include <QFont>

#include <algorithm>

IMPLEMENT_RUNTIME_CLASS(MIntegral, CObject, MIntegral::kSchema)

using namespace payloadPartSupport;

namespace {


// Layout: bounds at 25/36 of the font; the sign at 29/12 of the symbol font,
// stretched against a content box 1977 wide, slanted by 12 degrees and
// drawn 104 % as tall as its upright box, lowered by 1/40 of that height;
// the lower bound tucks under the sign by 4/10 of its width; the sign
// covers at least a simple fraction grown by a tenth.
constexpr int kBoundScaleNumerator = 25;
constexpr int kBoundScaleDenominator = 36;
constexpr int kSignSymbolCode = 79;
constexpr int kSignScaleNumerator = 29;
constexpr int kSignScaleDenominator = 12;
constexpr int kSignContentWidth = 1977;
constexpr int kSignStretchPercent = 5;
constexpr double kSignSlantDegrees = 12.0;
constexpr int kSignHeightPercent = 104;
constexpr int kSignDropDivisor = 40;
constexpr int kLowerBoundTuckTenths = 4;
constexpr int kFractionGrowthDivisor = 10;
// Divisor for the gap after the sign: a blank 8 wide leaves a gap of 2.
constexpr int kSpaceQuarters = 4;

// The caller owns the result; the constructor from text stores it straight in a member.
MExpression* readTidiedExpression(const CString& text)
{
    auto* expression = new MExpression(text);
    expression->simplify(MExpression::CommandNormalizeTerms);
    return expression;
}

// Both absent, or both present, each a single expression, the same tree.
bool sameOptionalBoundTree(const MMathList* a, const MMathList* b)
{
    if (!a || !b)
        return !a && !b;
    const MExpression* left = a->singleExpression();
    const MExpression* right = b->singleExpression();
    return left && right && MExpression::isSameTree(*left, *right);
}

CString latexScript(const char* mark, const CString& markup)
{
    // A bound without markup yields nothing, so no script mark is left without its content.
    if (markup.isEmpty())
        return CString();
    // A bound that is not one token is braced: "_\frac12" does not typeset.
    return CString(mark) + latexBraced(markup);
}

CString asciiMathScript(const char* mark, const CString& markup)
{
    if (markup.isEmpty())
        return CString();
    // "_-1" would lower only the minus sign.
    if (isAsciiMathAtom(markup, false, false) && !markup.startsWith("-"))
        return CString(mark) + markup;
    // Parentheses hold the bound together as one script: -1 becomes _(-1).
    return CString(mark) + "(" + markup + ")";
}

// The term d times the variable, simplified so that it forms one term (dx).
MExpression combinedDifferential(const MExpression& variable)
{
    MExpression differential = MExpression(CString(kDifferentialSymbol)) * variable;
    differential.simplify(MExpression::CommandSimplify);
    return differential;
}

} // namespace

// --- Construction ----------------------------------------------------------------------

MIntegral::MIntegral() = default;

// assign frees the current parts before it copies, so it depends on the pointers being null in a
// new object.
MIntegral::MIntegral(const MIntegral& other) : CObject(), MPrintable()
{
    assign(other);
}

MIntegral::MIntegral(const MExpression& integrand, const MExpression& variable, const MExpression& lower,
                     const MExpression& upper)
    : m_integrand(new MExpression(integrand)),
      m_variable(new MExpression(variable)),
      m_lowerBound(singleItemList(lower)),
      m_upperBound(singleItemList(upper))
{
}

MIntegral::MIntegral(const MExpression& integrand, const MExpression& lower, const MExpression& upper)
    : MIntegral(integrand, mainVariableOf(integrand), lower, upper)
{
}

MIntegral::MIntegral(const MExpression& integrand)
    : m_integrand(new MExpression(integrand)), m_variable(new MExpression(mainVariableOf(integrand)))
{
}

// Looks for the words that plainText writes: a leading "integral" (or "integrate"), then groups
// after "of", "respect to", "from" and "to". A text without the leading word or without an "of"
// group leaves the parts unset, so isComplete shows whether reading worked.
MIntegral::MIntegral(const CString& source)
{
    CString text = withoutOuterBrackets(source);
    // One pass is not enough: four blanks become two, then one. Single blanks matter because
    // "respect to" is searched with exactly one.
    while (text.replace("  ", " ") > 0) {
    }
    if (!text.beginsWith(CString("integrate"), false) && !text.beginsWith(CString("integral"), false))
        return;

    int ofOpen = 0, ofClose = 0, respectOpen = 0, respectClose = 0, fromOpen = 0, fromClose = 0;
    const bool hasOf = findMarkupTag(text, "of", &ofOpen, &ofClose, 0);
    const bool hasRespect = findMarkupTag(text, "respect to", &respectOpen, &respectClose, 0);
    const bool hasFrom = findMarkupTag(text, "from", &fromOpen, &fromClose, 0);
    // The "to" of "respect to" is never the upper bound. The mask keeps the
    // length, so the group indices hold for the original text.
    CString masked(text);
    // Both strings have ten characters. In the unmasked text, the group after "respect to" could
    // be taken for the upper bound.
    masked.replaceNoCase("respect to", "####### ##");
    int toOpen = 0, toClose = 0;
    const bool hasTo = findMarkupTag(masked, "to", &toOpen, &toClose, 0);
    if (!hasOf)
        return;

    m_integrand = readTidiedExpression(groupText(text, ofOpen, ofClose));
    // Needs m_integrand from the step before, since without a "respect to" group the variable is
    // derived from it.
    m_variable = hasRespect ? readTidiedExpression(groupText(text, respectOpen, respectClose))
                            : new MExpression(mainVariableOf(*m_integrand));
    if (hasFrom)
        m_lowerBound = readTidiedList(groupText(text, fromOpen, fromClose));
    if (hasTo)
        m_upperBound = readTidiedList(groupText(text, toOpen, toClose));
}

MIntegral::~MIntegral()
{
    clearParts();
}

MIntegral& MIntegral::assign(const MIntegral& other)
{
    // Without this check clearParts would delete the parts that are about to be copied.
    if (&other == this)
        return *this;
    clearParts();
    m_integrand = copyOf(other.m_integrand);
    m_variable = copyOf(other.m_variable);
    m_lowerBound = copyOf(other.m_lowerBound);
    m_upperBound = copyOf(other.m_upperBound);
    return *this;
}

void MIntegral::setIntegrandAndVariable(const MExpression& integrand, const MExpression& variable)
{
    // Both copies are made before the old parts are deleted, so the arguments may refer to this
    // integral's own integrand or variable.
    adoptIntegrandAndVariable(new MExpression(integrand), new MExpression(variable));
}

// Takes ownership of both pointers. Passing the pointer already held in its place keeps that part
// alive, so one part can be replaced while the other stays. The bounds are not touched.
void MIntegral::adoptIntegrandAndVariable(MExpression* integrand, MExpression* variable)
{
    if (integrand != m_integrand)
        delete m_integrand;
    if (variable != m_variable)
        delete m_variable;
    m_integrand = integrand;
    m_variable = variable;
}

void MIntegral::clearParts()
{
    delete m_integrand;
    delete m_variable;
    delete m_lowerBound;
    delete m_upperBound;
    // Null pointers keep a second call, such as the one from the destructor, from freeing the same
    // objects twice; deleting null does nothing.
    m_integrand = nullptr;
    m_variable = nullptr;
    m_lowerBound = nullptr;
    m_upperBound = nullptr;
}

// --- Queries ---------------------------------------------------------------------------

bool MIntegral::isComplete() const
{
    // Bounds do not count here: an integral without them is indefinite, not unfinished.
    return m_integrand && m_variable;
}

bool MIntegral::isValid() const
{
    return isComplete() && m_integrand->isValid() && m_variable->isValid() && !hasError(m_lowerBound)
        && !hasError(m_upperBound);
}

bool MIntegral::equals(const MIntegral& other) const
{
    // An incomplete integral equals nothing, not even itself, so a false result does not prove
    // that the parts differ.
    if (!isComplete() || !other.isComplete())
        return false;
    return *m_integrand == *other.m_integrand && *m_variable == *other.m_variable
        && sameOptionalList(m_lowerBound, other.m_lowerBound) && sameOptionalList(m_upperBound, other.m_upperBound);
}

bool MIntegral::equivalent(const MIntegral& other) const
{
    if (!isComplete() || !other.isComplete())
        return false;
    // Compares trees instead of using operator==. A bound that is present must be a single
    // expression here, whereas equals compares the bounds as lists.
    return MExpression::isSameTree(*m_integrand, *other.m_integrand)
        && MExpression::isSameTree(*m_variable, *other.m_variable)
        && sameOptionalBoundTree(m_lowerBound, other.m_lowerBound)
        && sameOptionalBoundTree(m_upperBound, other.m_upperBound);
}

bool MIntegral::containsCode(int code) const
{
    // Works on an incomplete integral too: a missing part counts as not containing the code.
    return (m_integrand && m_integrand->containsKind(code)) || (m_variable && m_variable->containsKind(code))
        || (m_lowerBound && m_lowerBound->containsCode(code)) || (m_upperBound && m_upperBound->containsCode(code));
}

bool MIntegral::maxNumericValue(double& value) const
{
    // Every part present must have a value; the variable is not looked at.
    bool found = false;
    double largest = 0.0;
    // Records one candidate and reports whether the part had a value. The first value is taken as
    // it is, not compared with the starting 0.0, so -5 and -3 give -3 rather than 0.
    const auto take = [&](bool ok, double candidate) {
        if (!ok)
            return false;
        largest = found ? std::max(largest, candidate) : candidate;
        found = true;
        return true;
    };
    double candidate = 0.0;
    if (m_integrand) {
        // The result is stored before take is called: the order in which arguments are evaluated
        // is not fixed, so a nested call could pass candidate with its old value.
        const bool ok = m_integrand->largestNumber(candidate);
        if (!take(ok, candidate))
            return false;
    }
    for (const MMathList* bound : {m_lowerBound, m_upperBound}) {
        if (!bound)
            continue;
        const bool ok = bound->maxNumericValue(candidate);
        if (!take(ok, candidate))
            return false;
    }
    if (!found)
        return false;
    // The output is written at this one place, so the caller's variable stays unchanged when false
    // is returned.
    value = largest;
    return true;
}

uint32_t MIntegral::hash() const
{
    // Wrapping 32-bit arithmetic; an absent part counts 0.
    const uint32_t integrand = m_integrand ? m_integrand->hashValue() : 0u;
    const uint32_t variable = m_variable ? m_variable->hashValue() : 0u;
    const uint32_t lower = m_lowerBound ? m_lowerBound->hash() : 0u;
    const uint32_t upper = m_upperBound ? m_upperBound->hash() : 0u;
    // The weights make the place of a part matter: part hashes 1, 2, 3 and 4 give 10000 + 200 + 30
    // + 4 = 10234, and with the bounds exchanged 10243. Larger hashes overlap in these digits, so
    // equal results do not prove equal integrals.
    return integrand * 10000u + variable * 100u + lower * 10u + upper;
}

QList<MPrintable*> MIntegral::children() const
{
    // The pointers are borrowed and become invalid when a part is replaced or cleared. A bound
    // adds the children of its list, not the list itself.
    QList<MPrintable*> list;
    if (!isComplete())
        return list;
    list << m_integrand << m_variable;
    if (m_lowerBound)
        list << m_lowerBound->children();
    if (m_upperBound)
        list << m_upperBound->children();
    return list;
}

bool MIntegral::hasDefaultVariable() const
{
    // Decides whether texts may leave the variable out because the integrand alone settles it. An
    // integrand in both x and y does not, so there the variable is written.
    return isComplete() && m_integrand->variableCount(1, 1) == 1 && mainVariableOf(*m_integrand) == *m_variable;
}

// --- Services --------------------------------------------------------------------------

bool MIntegral::normalizeParts()
{
    if (!isComplete())
        return false;
    bool changed = m_integrand->foldLeadingMinusOne();
    // The call stands left of ||, because the other order would skip the folding once changed is
    // true.
    changed = m_variable->foldLeadingMinusOne() || changed;
    for (MMathList* bound : {m_lowerBound, m_upperBound}) {
        if (MExpression* single = bound ? bound->singleExpression() : nullptr)
            changed = single->foldLeadingMinusOne() || changed;
    }
    return changed;
}

void MIntegral::invalidateLayout()
{
    if (m_integrand)
        m_integrand->clearLayoutCache();
    if (m_variable)
        m_variable->clearLayoutCache();
    if (m_lowerBound)
        m_lowerBound->invalidateLayout(1);
    if (m_upperBound)
        m_upperBound->invalidateLayout(1);
}

// --- Text ------------------------------------------------------------------------------

CString MIntegral::typedText() const
{
    if (!isComplete())
        return "[" + plainText() + "]";
    const CString integrand = typedTextOf(*m_integrand, 0);
    const bool noBounds = !m_lowerBound && !m_upperBound;
    const MExpression* lower = m_lowerBound ? m_lowerBound->singleExpression() : nullptr;
    const MExpression* upper = m_upperBound ? m_upperBound->singleExpression() : nullptr;
    // One bound alone, or a bound without a single expression, does not fit the function form.
    const bool singleBounds = lower && upper;
    CString out;
    // The number of arguments tells the forms apart: one for the integrand alone, two with a
    // variable, three with both bounds, four with variable and bounds.
    if (hasDefaultVariable()) {
        if (noBounds)
            out.format("integral(%s)", integrand.c_str());
        else if (singleBounds)
            out.format("integral(%s, %s, %s)", integrand.c_str(), typedTextOf(*lower, 0).c_str(),
                       typedTextOf(*upper, 0).c_str());
    } else {
        const CString variable = typedTextOf(*m_variable, 0);
        if (noBounds)
            out.format("integral(%s, %s)", integrand.c_str(), variable.c_str());
        else if (singleBounds)
            out.format("integral(%s, %s, %s, %s)", integrand.c_str(), variable.c_str(),
                       typedTextOf(*lower, 0).c_str(), typedTextOf(*upper, 0).c_str());
    }
    // Empty means that no form matched, for example with a lower bound only. The wording of
    // plainText then takes over, which can state one bound without the other.
    if (out.isEmpty())
        out = "[" + plainText() + "]";
    return out;
}

CString MIntegral::plainText() const
{
    if (!isComplete())
        return CString(kInvalidText);
    CString out = "Integral of " + typedTextOf(*m_integrand, 1);
    // Leaving the variable out fits the constructor from text, which falls back to the integrand's
    // main variable.
    if (!hasDefaultVariable())
        out += " with respect to " + typedTextOf(*m_variable, 1);
    if (m_lowerBound)
        out += " from [" + m_lowerBound->typedText() + "]";
    if (m_upperBound)
        out += " to [" + m_upperBound->typedText() + "]";
    return out;
}

// --- Markup ----------------------------------------------------------------------------

bool MIntegral::supportsMarkup(int format) const
{
    // Also guarantees the non-null parts used below, since isValid includes isComplete.
    if (!isValid())
        return false;
    if (!m_integrand->supportsMarkup(format) || !m_variable->supportsMarkup(format))
        return false;
    const int boundFormat = format == MarkupShorter ? MarkupLatex : format;
    // An empty markup text is the sign that a bound cannot be written in this format.
    for (const MMathList* bound : {m_lowerBound, m_upperBound}) {
        if (bound && defaultSizeMarkup(bound, boundFormat).isEmpty())
            return false;
    }
    return true;
}

CString MIntegral::differentialMarkup(int format) const
{
    // A simple variable forms one term with the symbol; any other is written after it as a
    // separate piece. drawWithFont chooses by the same test.
    if (m_variable->isSimpleVariable(false, true))
        return combinedDifferential(*m_variable).toMarkup(format);
    return joinMarkup(format, CString(kDifferentialSymbol), m_variable->toMarkup(format));
}

CString MIntegral::markup(int format) const
{
    if (!isComplete())
        return CString();
    MExpression::MarkupFlags flags;
    // Unwrapped, the integral of x + 1 could be read as the integral of x with 1 added.
    flags.wrap = m_integrand->kind() == ExpressionSum;
    const CString integrand = m_integrand->toMarkup(format, flags);
    const CString lower = defaultSizeMarkup(m_lowerBound, format);
    const CString upper = defaultSizeMarkup(m_upperBound, format);
    CString out;
    if (format != MarkupAsciiMath) {
        out = joinMarkup(format, "\\int" + latexScript("_", lower) + latexScript("^", upper), integrand + "\\,");
    } else {
        out = joinMarkup(format, CString("int"), asciiMathScript("_", lower));
        out = joinMarkup(format, out, asciiMathScript("^", upper));
        out = joinMarkup(format, out, integrand);
        out = joinMarkup(format, out, CString("\\ "));
    }
    return joinMarkup(format, out, differentialMarkup(format));
}

// --- Drawing ---------------------------------------------------------------------------

MExtent& MIntegral::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    return drawWithFont(extent, context, position, cachedTimesFont(), measureOnly);
}

// Measuring and drawing run through the same arithmetic. The pieces are measured first because the
// height of the sign depends on the integrand, and the places of the bounds depend on the sign. In
// this layout y grows upward: ascents are added to it and descents subtracted.
MExtent& MIntegral::drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                                 int measureOnly)
{
    if (!isComplete())
        return displayDrawSupport::drawErrorText(extent, context, position, font, kInvalidDrawnText, measureOnly);

    const IntPoint start = position;
    const bool hasBound = m_lowerBound || m_upperBound;
    const QFont boundFont = scaledFont(font, kBoundScaleNumerator, kBoundScaleDenominator);
    // Integer division cuts the size down: 36 pixels give 25, and 24 pixels give 600 / 36 = 16.
    const int boundSize = fontPixelSize(font) * kBoundScaleNumerator / kBoundScaleDenominator;
    for (MMathList* bound : {m_lowerBound, m_upperBound}) {
        if (bound)
            bound->setFontSize(boundSize);
    }
    // A measurement kept from another font would be wrong here.
    m_integrand->clearLayoutCache();
    m_variable->clearLayoutCache();

    // Measure every piece.
    IntPoint probe = start;
    const bool integrandInParentheses = m_integrand->kind() == ExpressionSum;
    MExtent integrandExtent;
    m_integrand->drawNode(integrandExtent, context, probe, font, integrandInParentheses, false, false, 1, false);
    const int space = context.spaceWidth(font);

    const bool combined = m_variable->isSimpleVariable(false, true);
    MExpression combinedTerm = combined ? combinedDifferential(*m_variable) : MExpression();
    MExpression differentialSymbol{CString(kDifferentialSymbol)};
    MExtent differentialExtent;
    if (combined) {
        combinedTerm.drawNode(differentialExtent, context, probe, font, false, false, false, 1, false);
    } else {
        MExtent symbolExtent;
        MExtent variableExtent;
        differentialSymbol.drawNode(symbolExtent, context, probe, font, false, false, false, 1, false);
        m_variable->drawNode(variableExtent, context, probe, font, false, false, false, 1, false);
        differentialExtent = symbolExtent + variableExtent;
    }
    MExtent lowerExtent;
    MExtent upperExtent;
    if (m_lowerBound)
        m_lowerBound->draw(lowerExtent, context, probe, 1);
    if (m_upperBound)
        m_upperBound->draw(upperExtent, context, probe, 1);
    // Size of a plain letter in the bound font. Its ascent sets how far the bounds overlap the
    // ends of the sign, so it is not needed without bounds.
    MExtent xExtent;
    if (hasBound) {
        MExpression letter{CString(kDefaultVariableSymbol)};
        letter.drawNode(xExtent, context, probe, boundFont, false, false, false, 1, false);
    }

    // The sign is at least as tall as a simple fraction.
    MExpression fraction = MExpression(1) / MExpression(CString(kDefaultVariableSymbol));
    MExtent fractionExtent;
    fraction.drawNode(fractionExtent, context, probe, font, false, false, false, 1, false);
    // Remainders are dropped: a height of 35 grows by 3 and a descent of 14 by 1.
    fractionExtent.grow(0, fractionExtent.height() / kFractionGrowthDivisor,
                        fractionExtent.descent() / kFractionGrowthDivisor);
    // Ascent and descent are compared separately, since the integrand may reach higher while the
    // fraction reaches lower. Ascent 30 and descent 10 against 22 and 14 give a box of 30 and 14,
    // 44 high.
    const int contentAscent = std::max(integrandExtent.ascent(), fractionExtent.ascent());
    const int contentDescent = std::max(integrandExtent.descent(), fractionExtent.descent());
    const int contentHeight = contentAscent + contentDescent;

    const QFont signFont = scaledFont(symbolFont(font, 0), kSignScaleNumerator, kSignScaleDenominator);
    const QString signGlyph = symbolText(kSignSymbolCode);
    MExtent upright;
    // Measures the sign upright, with a slant of 0.0; the corners of this box are rotated below.
    context.drawStretchedDelimiter(upright, signFont, signGlyph, probe,
                                   MExtent(kSignContentWidth, contentHeight, contentDescent), 0, 1,
                                   kSignStretchPercent, 0.0);

    // The box of the slanted sign.
    const MPoint origin(0.0, 0.0);
    const MPoint r1 = rotatePointAbout(MPoint(upright.width(), 0.0), origin, -kSignSlantDegrees);
    const MPoint r2 = rotatePointAbout(MPoint(0.0, -upright.height()), origin, -kSignSlantDegrees);
    const MPoint r3 = rotatePointAbout(MPoint(upright.width(), -upright.height()), origin, -kSignSlantDegrees);
    // The width spans the rotated top left and bottom right corners, and the height runs from the
    // origin to the rotated top right one. Points above the origin have negative y in these
    // corners, hence the minus sign.
    const int signWidth = roundToInt(r1.x - r2.x);
    const int signHeight = roundToInt(-r3.y);
    // Spreads the extra height of the sign evenly above and below the content: a sign 60 high over
    // content 50 high with descent 20 gets a descent of 5 + 20 = 25 and an ascent of 35.
    const int signDescent = (signHeight - contentHeight) / 2 + contentDescent;
    const int signAscent = signHeight - signDescent;

    int x = start.x;
    const int y = start.y;
    // Half of the width that slanting adds. The sign starts this far to the right, so the same
    // amount is added when x moves on.
    const int signInset = (signWidth - upright.width()) / 2;
    IntPoint signAt(x + signInset, y - signHeight / kSignDropDivisor);
    MExtent slanted;
    // Runs when measuring too, because the width of the slanted sign is needed to place what
    // follows.
    context.drawStretchedDelimiter(slanted, signFont, signGlyph, signAt,
                                   MExtent(signWidth, mulDivRound(signHeight, kSignHeightPercent, 100), signDescent),
                                   0, measureOnly, kSignStretchPercent, kSignSlantDegrees);
    x += slanted.width() + signInset;

    int top = y + signAscent;
    int bottom = y - signDescent;
    x += space / kSpaceQuarters;

    // Collects the right edge of the bounds, so the integrand starts after the one that reaches
    // further.
    int right = x;
    if (m_lowerBound) {
        // The top edge of the lower bound is fixed. With y 0, sign descent 20, letter ascent 8 and
        // bound ascent 12, the baseline is -24 and the top edge -12, which is 8 above the foot of
        // the sign. A taller bound therefore grows downward, and bottom follows it.
        IntPoint at(x - (signWidth * kLowerBoundTuckTenths) / 10,
                    y - signDescent + xExtent.ascent() - lowerExtent.ascent());
        bottom = std::min(bottom, at.y - lowerExtent.descent());
        right = std::max(right, at.x + lowerExtent.width());
        if (!measureOnly)
            m_lowerBound->draw(lowerExtent, context, at, 0);
    }
    if (m_upperBound) {
        // Here the bottom edge is fixed, one letter ascent below the top of the sign. Sign ascent
        // 40, letter ascent 8 and bound descent 3 put the baseline at 35 and the bottom edge at
        // 32, so a taller bound grows upward.
        IntPoint at(x, y + signAscent - xExtent.ascent() + upperExtent.descent());
        top = std::max(top, at.y + upperExtent.ascent());
        right = std::max(right, at.x + upperExtent.width());
        if (!measureOnly)
            m_upperBound->draw(upperExtent, context, at, 0);
    }
    x = right;

    IntPoint at(x, y);
    if (!measureOnly)
        m_integrand->drawNode(integrandExtent, context, at, font, integrandInParentheses, false, false, 0, false);
    // Advances by the measured width, not by what drawNode does to the point, so a measuring run
    // reaches the same x.
    x += integrandExtent.width() + space;

    at = IntPoint(x, y);
    if (!measureOnly) {
        if (combined) {
            combinedTerm.drawNode(differentialExtent, context, at, font, false, false, false, 0, false);
        } else {
            // Symbol and variable share one point, which carries the start of the variable from
            // the first call to the second.
            MExtent piece;
            differentialSymbol.drawNode(piece, context, at, font, false, false, false, 0, false);
            m_variable->drawNode(piece, context, at, font, false, false, false, 0, false);
        }
    }
    x += differentialExtent.width();

    // The height comes from the sign and the bounds, as the sign was sized to the box of the
    // integrand. With y 0, top 45 and bottom -30, the extent is 75 high with a descent of 30.
    extent = MExtent(x - start.x, top - bottom, y - bottom);
    // Moves the caller past the integral on the same baseline; a measuring run leaves the point
    // alone.
    if (!measureOnly)
        position = IntPoint(x, y);
    return extent;
}

// --- Archive ---------------------------------------------------------------------------

// int32 schema 1; then for integrand, variable, lower bound and upper bound
// an int32 1 followed by the part's record (an expression record, or a
// line's record), or an int32 0 for an absent part.
void MIntegral::serialize(CArchive& ar)
{
    // Both branches go through flags and records in the same sequence, so a change to one needs
    // the matching change in the other.
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        for (const MExpression* part : {m_integrand, m_variable}) {
            ar.writeInt(part ? 1 : 0);
            if (part)
                ar << *part;
        }
        for (MMathList* bound : {m_lowerBound, m_upperBound}) {
            ar.writeInt(bound ? 1 : 0);
            if (bound)
                archiveMathList(ar, *bound);
        }
        return;
    }
    // Checked before clearParts, so a record with a newer schema is refused while the current
    // parts are still in place.
    if (ar.readInt() > kSchema)
        throwFutureVersion();
    clearParts();
    // Pointers to the members let the loop fill them in place. The new object is stored in its
    // member before it is read, so it already has an owner if reading throws.
    for (MExpression** part : {&m_integrand, &m_variable}) {
        if (ar.readInt() != 1)
            continue;
        *part = new MExpression;
        ar >> **part;
    }
    for (MMathList** bound : {&m_lowerBound, &m_upperBound}) {
        // A flag other than 1 counts as absent, and the pointer keeps the null that clearParts
        // gave it.
        if (ar.readInt() != 1)
            continue;
        *bound = new MMathList;
        archiveMathList(ar, **bound);
    }
}
