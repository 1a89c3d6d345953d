// Textbook layout of expression trees: the dispatcher with its cache of
// measured extents, and the painters of terms, sums, products, quotients,
// powers, absolute values and roots.

#include "math/expression/MExpression.h"
#include "math/expression/MExpressionShapes.h"

#include "core/NumericUtilities.h"
#include "math/expression/MExpressionDrawSupport.h"
#include "math/expression/MExpressionParse.h"

#include <QLineF>

#include <algorithm>
#include <cstdlib>

using namespace expressiondraw;

namespace {

// Deeper nesting than typed mathematics can reach is not followed: such a
// node draws as an invalid one, so a tree built by code cannot exhaust the
// stack.
constexpr int kMaxDrawDepth = 4 * kMaxTypedNestingDepth;


// Whether every node down to kMaxDrawDepth levels below `node` has a kind
// that can be drawn and the tree ends by then. An expression that fails
// draws as one message: laying out the valid rest of a tree the reader
// refused (a quotient chain past its nesting bound) costs as much as drawing
// the whole chain and shows nothing a reader can use. Payloads draw their
// own invalid forms and are not entered.
bool treeIsDrawable(const MExpression& node, int depth)
{
    // The depth is tested first, so the walk itself stops one level past the bound, even on a tree
    // far deeper than that. The root counts as depth 0; a node at exactly kMaxDrawDepth still
    // passes, and its children fail.
    if (depth > kMaxDrawDepth || node.kind() == ExpressionInvalid || node.kind() == ExpressionBracketError)
        return false;
    const MExpressionArray& children = node.childArray();
    // A leaf has no children, and all_of over an empty range is true, so a leaf passes on its own
    // kind alone. The first child that fails ends the search. The child pointers are dereferenced
    // unchecked, so the array must not hold null.
    return std::all_of(children.begin(), children.end(),
                       [depth](const MExpression* child) { return treeIsDrawable(*child, depth + 1); });
}

// Built-up quotients: the bar reaches this far past the wider part on each
// side.
constexpr int kBarOverhangUnits = 20;
// The bar sits at this share of three fifths of the line height.
constexpr int kBarRaiseNumerator = 9;
// Kept as a numerator and a denominator so that fractionBarRaise can multiply before it divides
// and stay in integers.
constexpr int kBarRaiseDenominator = 20;
// Room after a leading minus, in quarters of a space.
constexpr int kLeadingMinusGapQuarters = 3;

// Absolute values and norms: the gap on each side of each bar, how far a
// bar reaches past the argument, and its thickness.
constexpr int kAbsGapUnits = 50;
constexpr int kAbsOverhangUnits = 10;
constexpr int kAbsBarUnits = 12;

// Radicals, in fractions of the m width d: room before the hook (d/6), the
// padding around the radicand (d/10); the index stands right-aligned at
// three quarters of the hook, at four fifths of the radical's height.
constexpr int kRadicalLeadDivisor = 6;
constexpr int kRadicalPadDivisor = 10;
// The bar is the radical's top ink: its box keeps a clear band above it
// (d/5), or under a fraction bar or below a line of text the two strokes
// run together and read as one thick bar.
constexpr int kRadicalClearanceDivisor = 5;
constexpr int kIndexAlignNumerator = 3;
constexpr int kIndexAlignDenominator = 4;
constexpr int kIndexRaiseNumerator = 4;
constexpr int kIndexRaiseDenominator = 5;

// The gap between base and exponent, in script-font spaces.
constexpr int kExponentGapDivisor = 3;

// Both quotient painters ask this when style 301 is on, to find the parts that need enclosing.
// Both conditions must hold: a negative part that is not a signed constant fraction gets no
// parentheses on this account.
bool isNegativeConstantFraction(const MExpression& node)
{
    return node.isSignedConstantFraction() && node.startsNegative();
}

// Decides whether paintProduct leaves a space before the next factor. The range tests rest on the
// order of the kind enumerators, so a new kind placed between the ends of a range would count as a
// trigonometric name. A power such as sin²x is included because its drawing also begins with the
// name.
bool startsWithTrigName(const MExpression& node)
{
    const int kind = node.kind();
    return (kind >= ExpressionSin && kind <= ExpressionArcTan) || (kind >= ExpressionArcSec && kind <= ExpressionArcCot)
           || node.isTrigPowerForm();
}

// --- Terms --------------------------------------------------------------------------------

MExtent paintTerm(MExpression& node, MDrawContext& context, IntPoint origin, const QFont& font,
                  const PaintFlags& flags)
{
    MTerm& term = node.term();
    // Only a constant counts here: −3 can be enclosed by style 301, while −3x keeps its bare
    // minus.
    const bool negativeConstant = node.isConstant() && term.coefficient() < MNumber(0);
    // There are three separate reasons to enclose: the caller asked, the term is a negative
    // constant under style 301, or it is imaginary and its style wants parentheses. The second is
    // dropped inside a fraction, and also when the sign is hidden, because the caller then
    // accounts for the minus and the parentheses would surround a bare 3.
    const bool parenthesize =
        flags.parenthesize
        || (node.negativeStyle() == NegativeParentheses && !flags.inFraction && !flags.hideSign && negativeConstant)
        || (node.imaginaryStyle() == ImaginaryParentheses && term.isImaginary());

    MExtent extent;
    IntPoint at = origin;
    if (!parenthesize) {
        term.drawWithFont(extent, context, at, font, flags.hideSign, flags.hideOne, flags.measureOnly);
        return extent;
    }
    // The content is measured before anything is painted, because the left parenthesis comes first
    // and must already fit the height of what follows it.
    MExtent content;
    term.drawWithFont(content, context, at, font, flags.hideSign, flags.hideOne, 1);
    RowPainter row(context, origin, flags.measureOnly);
    row.parenthesis(font, content, true);
    // The term is laid out from the row's position, which now lies past the left parenthesis.
    // Adding its extent moves the row on, so the right parenthesis lands directly behind the term.
    at = row.at();
    row.add(term.drawWithFont(extent, context, at, font, flags.hideSign, flags.hideOne, flags.measureOnly));
    row.parenthesis(font, content, false);
    return row.extent();
}

// --- Sums ---------------------------------------------------------------------------------

MExtent paintSum(MExpression& node, MDrawContext& context, IntPoint origin, const QFont& font,
                 const PaintFlags& flags)
{
    const QFont signFont = symbolFont(font, QFont::StyleNormal);
    const QString space = QStringLiteral(" ");
    RowPainter row(context, origin, flags.measureOnly);
    // The signs between terms belong to the sum, not to the children. In x − 3 the second child
    // begins with a minus, so the sum paints that minus between two spaces and tells the child to
    // hide its own; otherwise the sign would appear twice. A sum without children returns the
    // row's empty extent.
    for (int i = 0; i < node.childCount(); ++i) {
        MExpression& child = *node.child(i);
        PaintFlags childFlags = flags.child();
        if (i == 0) {
            // -3/4 + x under style 301: (-3/4) + x.
            childFlags.parenthesize = node.negativeStyle() == NegativeParentheses && child.isQuotientOfConstants()
                                      && child.child(0)->startsNegative();
        } else {
            const bool negative = child.startsNegative();
            row.text(signFont, space);
            // The end of a fraction bar and a following plus or minus are both horizontal strokes,
            // so half a space more is put between them. The test looks at the kind only, so a
            // one-line quotient gets the same room.
            if (node.child(i - 1)->kind() == ExpressionQuotient)
                row.gap(context.spaceWidth(signFont) / 2);
            row.symbol(font, negative ? SymbolMinus : SymbolPlus);
            row.text(signFont, space);
            // The flag follows the same test that chose the symbol. The two must stay together, or
            // the sum would show the wrong sign or a doubled one.
            childFlags.hideSign = negative;
        }
        row.node(child, font, childFlags);
    }
    return row.extent();
}

// --- Products -----------------------------------------------------------------------------

MExtent paintProduct(MExpression& node, MDrawContext& context, IntPoint origin, const QFont& font,
                     const PaintFlags& flags)
{
    const int count = node.childCount();
    const int style = node.productStyle();
    RowPainter row(context, origin, flags.measureOnly);
    // This return has to come before the lines below, which read child 0 without a further check.
    if (count == 0)
        return row.extent();

    // A first factor 1 or -1 shows only its sign, or nothing at all under
    // style 203; a lone factor always shows itself.
    const bool firstIsMinusOne = node.child(0)->equalsInteger(-1);
    const bool hideFirstOne = count > 1 && node.isUnitFirstFactor(flags.hideSign);
    // In this style the unit factor is left out of the loop altogether. In the other styles it is
    // still painted, with hideOne set, so that the minus of −1 can remain.
    const bool skipFirst = hideFirstOne && style == ProductParentheses;

    const QFont signFont = symbolFont(font, QFont::StyleNormal);
    const QString space = QStringLiteral(" ");
    const int spaceWidth = context.spaceWidth(font);
    for (int i = 0; i < count; ++i) {
        MExpression& factor = *node.child(i);
        if (i == 0 && skipFirst)
            continue;
        PaintFlags factorFlags = flags.child();
        if (i == 0) {
            factorFlags.hideOne = hideFirstOne;
            // The caller's hideSign is handed on only to the kinds whose painters act on it. In x
            // − 2y the sum has painted the minus; the product passes the flag to its first factor
            // −2, which then shows as 2. Later factors keep their own signs.
            const int kind = factor.kind();
            if (kind == ExpressionTerm || kind == ExpressionProduct || kind == ExpressionQuotient)
                factorFlags.hideSign = flags.hideSign;
        }
        // The decision depends on the hidden sign as well as on the factor and its place, so it
        // gets the same hideSign that the product received.
        factorFlags.parenthesize = node.productFactorNeedsParentheses(i, flags.hideSign);
        row.node(factor, font, factorFlags);

        // The last factor has nothing after it, and factors in the parentheses style stand
        // directly side by side. Leaving here also guarantees that child i + 1 exists for the
        // lines below.
        if (i + 1 == count || style == ProductParentheses)
            continue;
        const MExpression& next = *node.child(i + 1);
        // A bare minus keeps clear of a fraction bar or of another sign.
        if (i == 0 && hideFirstOne && firstIsMinusOne
            && (next.kind() == ExpressionQuotient || next.kind() == ExpressionLeibnizDerivative
                || (!flags.hideSign && next.startsNegative())))
            row.gap(spaceWidth * kLeadingMinusGapQuarters / 4);
        // At most one separator is chosen: a multiplication sign, half a space before a logarithm,
        // or a full space before a trigonometric name. The room after a bare minus was added
        // separately and may come on top of it.
        if (MExpression::needsTimesSign(node, factor, next, i, i == 0 && hideFirstOne)) {
            row.text(signFont, space);
            row.symbol(font, style == ProductTimes ? SymbolTimes : SymbolDotOperator);
            row.text(signFont, space);
        } else if (next.kind() == ExpressionLog && factor.kind() != ExpressionLog) {
            row.gap(spaceWidth / 2);
        } else if (startsWithTrigName(next) && !(i == 0 && hideFirstOne)) {
            // x sin x, sin x cos x: the name stands as far from what precedes
            // it as from its own argument.
            row.gap(spaceWidth);
        }
    }
    return row.extent();
}

// --- Quotients ----------------------------------------------------------------------------

MExtent paintStackedQuotient(MExpression& node, MDrawContext& context, IntPoint origin, const QFont& font,
                             const PaintFlags& flags)
{
    MExpression& numerator = *node.child(0);
    MExpression& denominator = *node.child(1);
    // The row carries the optional minus first and then the whole fraction as one piece, so the
    // fraction is placed from row.at() and not from origin.
    RowPainter row(context, origin, flags.measureOnly);

    // -3/4 draws its minus before the bar.
    bool hideNumeratorSign = flags.hideSign;
    // The minus moves out in front only when the numerator alone is negative. With −3 over −4 both
    // signs stay with their numbers, and a numerator that is itself a quotient keeps its sign for
    // its own layout.
    if (node.quotientStyle() == QuotientBuiltUp && numerator.startsNegative() && !denominator.startsNegative()
        && numerator.kind() != ExpressionQuotient) {
        // If the caller has already dealt with the sign, no symbol is painted here, but the
        // numerator's minus still has to be suppressed. That is why the assignment after this
        // block is outside the condition.
        if (!flags.hideSign) {
            row.symbol(font, SymbolMinus);
            // Three quarters of a space in integer arithmetic: a space of 12 gives 36 / 4 = 9.
            row.gap(context.spaceWidth(font) * kLeadingMinusGapQuarters / 4);
        }
        hideNumeratorSign = true;
    }

    const bool style301 = node.negativeStyle() == NegativeParentheses;
    PaintFlags numeratorFlags = flags.child();
    // With inFraction set, a negative constant term does not put itself in parentheses. Whether a
    // part is enclosed under style 301 is decided here instead, and for the numerator only while
    // its sign is still showing.
    numeratorFlags.inFraction = true;
    numeratorFlags.hideSign = hideNumeratorSign;
    numeratorFlags.parenthesize = style301 && !hideNumeratorSign && isNegativeConstantFraction(numerator);
    PaintFlags denominatorFlags = flags.child();
    denominatorFlags.inFraction = true;
    denominatorFlags.parenthesize = style301 && isNegativeConstantFraction(denominator);

    // Both parts are measured before either is painted, since centring needs the wider of the two.
    // While measuring, only the size matters, so passing origin as the position does no harm.
    const MExtent top = paintNode(numerator, context, origin, font, numeratorFlags.measuring());
    const MExtent bottom = paintNode(denominator, context, origin, font, denominatorFlags.measuring());
    const int width = std::max(top.width(), bottom.width());
    const int overhang = unitsForFont(kBarOverhangUnits, font);
    const int numeratorGap = fractionNumeratorGap(context, font);
    const int denominatorGap = fractionDenominatorGap(context, font);

    if (!flags.measureOnly) {
        // Here y grows upwards. The numerator's lower edge stands numeratorGap above the baseline
        // and the denominator's upper edge denominatorGap below it; both gaps count from the
        // baseline, not from the bar. The narrower part is centred: widths of 60 and 100 shift the
        // numerator by 20, plus the overhang.
        const IntPoint at = row.at();
        paintNode(numerator, context,
                  IntPoint(at.x + (width - top.width()) / 2 + overhang, at.y + top.descent() + numeratorGap), font,
                  numeratorFlags);
        paintNode(denominator, context,
                  IntPoint(at.x + (width - bottom.width()) / 2 + overhang, at.y - denominatorGap - bottom.ascent()),
                  font, denominatorFlags);
        drawFractionBar(context, font, at.x, at.x + width + 2 * overhang, at.y + fractionBarRaise(font));
    }
    // The box must agree with the placement above. With both parts 30 high, a numerator gap of 15
    // and a denominator gap of 3, the height is 78 and the descent 33, which leaves 45 above the
    // baseline: the gap of 15 plus the numerator's 30.
    row.add(MExtent(width + 2 * overhang, top.height() + numeratorGap + denominatorGap + bottom.height(),
                    bottom.height() + denominatorGap));
    return row.extent();
}

MExtent paintOneLineQuotient(MExpression& node, MDrawContext& context, IntPoint origin, const QFont& font,
                             const PaintFlags& flags)
{
    MExpression& numerator = *node.child(0);
    MExpression& denominator = *node.child(1);
    const bool style301 = node.negativeStyle() == NegativeParentheses;
    // The order of these tests matters, since the first one that applies decides. In (x + 1) ÷ 2
    // the sum falls through to the last line and is enclosed, while the term 2 stops at the term
    // test and stays bare unless it is a negative constant fraction under style 301.
    const auto needsParentheses = [&](const MExpression& part) {
        if (part.kind() == ExpressionQuotient && part.quotientStyle() == QuotientBuiltUp)
            return false;
        if (part.kind() == ExpressionIntegral)
            return false;
        const bool negativeFraction = style301 && isNegativeConstantFraction(part);
        if (part.kind() == ExpressionPower || part.kind() == ExpressionTerm)
            return negativeFraction;
        if (node.quotientStyle() == QuotientBuiltUpForTerms && part.isSignedConstantFraction())
            return negativeFraction;
        return true;
    };
    // Two evaluations side by side are left bare. If only one part is an evaluation, the ordinary
    // rules apply to both parts.
    const bool bothEvaluations =
        numerator.kind() == ExpressionEvaluation && denominator.kind() == ExpressionEvaluation;

    PaintFlags numeratorFlags = flags.child();
    // Only the numerator receives the caller's hideSign, because a minus painted in front of the
    // quotient stands for the sign of its first part. The denominator's sign has no such
    // replacement.
    numeratorFlags.hideSign = flags.hideSign;
    numeratorFlags.parenthesize = !bothEvaluations && needsParentheses(numerator);
    PaintFlags denominatorFlags = flags.child();
    denominatorFlags.parenthesize = !bothEvaluations && needsParentheses(denominator);

    const int space = context.spaceWidth(font);
    RowPainter row(context, origin, flags.measureOnly);
    row.node(numerator, font, numeratorFlags);
    row.gap(space);
    row.symbol(font, SymbolDivide);
    row.gap(space);
    row.node(denominator, font, denominatorFlags);
    return row.extent();
}

// --- Absolute values and norms ----------------------------------------------------------

MExtent paintAbs(MExpression& node, MDrawContext& context, IntPoint origin, const QFont& font,
                 const PaintFlags& flags)
{
    MExpression& argument = *node.child(0);
    const int gap = unitsForFont(kAbsGapUnits, font);
    const int overhang = unitsForFont(kAbsOverhangUnits, font);
    const int thickness = unitsForFont(kAbsBarUnits, font);
    // The argument's height and depth decide how long the bars are, so it is measured before the
    // first stroke.
    const MExtent inner = paintNode(argument, context, origin, font, flags.child().measuring());

    if (!flags.measureOnly) {
        // The square caps reach half the pen past the ends, so the strokes
        // stop short by that much and the ink ends where the extent does.
        const double bottom = origin.y - inner.descent() - overhang + thickness / 2.0;
        const double top = origin.y + inner.ascent() + overhang - thickness / 2.0;
        // A stroke is centred on its line, hence the half thickness. At the default font size the
        // gap is 50 and the bar 12: the left bar is centred at 56 and the argument starts at 112.
        // For an argument 200 wide the right bar is centred at 368.
        const double leftBar = origin.x + gap + thickness / 2.0;
        const double rightBar = origin.x + 3 * gap + thickness + inner.width() + thickness / 2.0;
        paintNode(argument, context, IntPoint(origin.x + 2 * gap + thickness, origin.y), font, flags.child());

        // The argument has been painted by now, so the thick square-capped pen applies to the two
        // bars only. The colour is taken from the painter's current pen, which keeps the bars in
        // the colour in force.
        QPainter* painter = context.painter();
        MPenGuard guard(painter);
        painter->setPen(QPen(painter->pen().color(), thickness, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        drawLineF(context, QPointF(leftBar, bottom), QPointF(leftBar, top));
        drawLineF(context, QPointF(rightBar, bottom), QPointF(rightBar, top));
    }
    // Across the width come gap, bar, gap, argument, gap, bar, gap. For an argument 200 wide at
    // the default font size that is 200 + 4 · 50 + 2 · 12 = 424. The overhang counts once below
    // the argument and once above it.
    return MExtent(inner.width() + 4 * gap + 2 * thickness, inner.height() + 2 * overhang,
                   inner.descent() + overhang);
}

// --- Roots --------------------------------------------------------------------------------

MExtent paintRoot(MExpression& node, MDrawContext& context, IntPoint origin, const QFont& font,
                  const PaintFlags& flags)
{
    MExpression& index = *node.child(0);
    MExpression& radicand = *node.child(1);
    const QFont indexFont = scriptFont(font);
    // An index equal to kSquareRootIndex is not shown. Its extent stays empty, so it does not push
    // the radical to the right.
    const bool showIndex = !index.equalsInteger(kSquareRootIndex);
    const MExtent indexExtent =
        showIndex ? paintNode(index, context, origin, indexFont, flags.child().measuring()) : MExtent();
    const MExtent inner = paintNode(radicand, context, origin, font, flags.child().measuring());

    // The proportions come from d and not from the radicand, so the hook keeps its width however
    // tall the content is. For d = 60 the lead is 10, the padding 6, the clearance 12 and the
    // alignment width 45.
    const int d = mWidth(context, font);
    const int lead = d / kRadicalLeadDivisor;
    const int pad = d / kRadicalPadDivisor;
    const int clearance = d / kRadicalClearanceDivisor;
    const int height = 2 * pad + inner.height();
    const int alignWidth = kIndexAlignNumerator * d / kIndexAlignDenominator;
    // A wide index pushes the whole radical to the right.
    const int shift = std::max(0, indexExtent.width() - alignWidth);
    // This is the height of the index's lower edge above the radical's lower edge. A radical 100
    // high gives 80 plus the descent returned by xDescent.
    const int indexBottom = kIndexRaiseNumerator * height / kIndexRaiseDenominator + xDescent(context, font);

    if (!flags.measureOnly) {
        if (showIndex) {
            // With an alignment width of 45, an index 30 wide starts 15 past the lead. One 50 wide
            // starts at the lead itself while the radical moves 5 to the right. Either way the
            // index ends 45 into the hook.
            paintNode(index, context,
                      IntPoint(origin.x + lead + std::max(0, alignWidth - indexExtent.width()),
                               origin.y + indexBottom + indexExtent.descent() - inner.descent()),
                      indexFont, flags.child());
        }
        // The sign is anchored at the radicand's lower edge, not at the baseline. Its hook takes
        // the width d, so the radicand begins at shift + lead + d + pad, and the width returned
        // below has to follow the same sum.
        context.drawRadicalSign(font, IntPoint(origin.x + shift + lead, origin.y - inner.descent()), d,
                                MExtent(inner.width() + 2 * pad, height, inner.descent()));
        paintNode(radicand, context, IntPoint(origin.x + shift + lead + pad + d, origin.y), font, flags.child());
    }
    // The index's box may stand above the radical's.
    const int totalHeight = std::max(height + clearance, indexBottom + indexExtent.height());
    // The descent is the radicand's own: the radical ends level with it, and both vertical
    // paddings lie above. The clearance adds only to the height, so it moves neighbours away from
    // the bar without moving the baseline.
    return MExtent(shift + lead + d + inner.width() + 2 * pad, totalHeight, inner.descent());
}

// --- Powers -------------------------------------------------------------------------------

MExtent paintPower(MExpression& node, MDrawContext& context, IntPoint origin, const QFont& font,
                   const PaintFlags& flags)
{
    // sin²x
    if (node.isTrigPowerForm())
        return paintTrig(*node.child(0), context, origin, font, flags.child(), node.child(1));

    // The trigonometric form has returned already, with its exponent handed to paintTrig, which
    // sets it between the name and the argument. In the general case the exponent follows the
    // whole base, so x + 1 needs parentheses or the exponent would read as belonging to the 1.
    MExpression& base = *node.child(0);
    PaintFlags baseFlags = flags.child();
    baseFlags.parenthesize = MExpression::needsParenthesesAsBase(base);
    RowPainter row(context, origin, flags.measureOnly);
    row.node(base, font, baseFlags);
    // The exponent is placed against the extent of the row so far, which includes the base's
    // parentheses. It therefore rises with a tall base, and the base has to be added first.
    row.exponent(*node.child(1), font, flags.child(), false);
    return row.extent();
}

// --- Dispatch -------------------------------------------------------------------------------

bool hasChildren(const MExpression& node, int count)
{
    return node.childCount() == count;
}

// Chooses the painter by kind. Where a painter reads its children by fixed position, the exact
// count is checked here first, and a mismatch leaves the switch and ends in the message at the
// bottom. A new kind that indexes its children needs the same check, here or in its own painter.
MExtent paintKind(MExpression& node, MDrawContext& context, IntPoint origin, const QFont& font,
                  const PaintFlags& flags)
{
    switch (node.kind()) {
    case ExpressionTerm:
        return paintTerm(node, context, origin, font, flags);
    case ExpressionSum:
        return paintSum(node, context, origin, font, flags);
    case ExpressionProduct:
        return paintProduct(node, context, origin, font, flags);
    case ExpressionQuotient:
        if (!hasChildren(node, 2))
            break;
        return node.isStackedQuotient() ? paintStackedQuotient(node, context, origin, font, flags)
                                        : paintOneLineQuotient(node, context, origin, font, flags);
    case ExpressionPower:
        if (!hasChildren(node, 2))
            break;
        return paintPower(node, context, origin, font, flags);
    case ExpressionAbs:
    case ExpressionNorm:
        if (!hasChildren(node, 1))
            break;
        return paintAbs(node, context, origin, font, flags);
    case ExpressionRoot:
        if (!hasChildren(node, 2))
            break;
        return paintRoot(node, context, origin, font, flags);
    case ExpressionLog:
        if (!hasChildren(node, 2))
            break;
        return paintLog(node, context, origin, font, flags);
    case ExpressionSin:
    case ExpressionCos:
    case ExpressionTan:
    case ExpressionSec:
    case ExpressionCsc:
    case ExpressionCot:
    case ExpressionArcSin:
    case ExpressionArcCos:
    case ExpressionArcTan:
    case ExpressionArcSec:
    case ExpressionArcCsc:
    case ExpressionArcCot:
        if (!hasChildren(node, 1))
            break;
        // The null pointer means that no outer power supplies an exponent; an inverse function
        // then adds its own −1.
        return paintTrig(node, context, origin, font, flags, nullptr);
    // The four kinds from here on have no count check because their painters handle short lists
    // themselves: a limit paints a warning, a composition loops over what is there, and the two
    // derivatives return an empty row.
    case ExpressionLimit:
        return paintLimit(node, context, origin, font, flags);
    case ExpressionComposition:
        return paintComposition(node, context, origin, font, flags);
    case ExpressionPrimeDerivative:
        return paintPrimeDerivative(node, context, origin, font, flags);
    case ExpressionLeibnizDerivative:
        return paintLeibniz(node, context, origin, font, flags);
    case ExpressionGreatestInteger:
        if (!hasChildren(node, 1))
            break;
        return paintGreatestInteger(node, context, origin, font, flags);
    case ExpressionFactorial:
        if (!hasChildren(node, 1))
            break;
        return paintFactorial(node, context, origin, font, flags);
    case ExpressionPermutations:
    case ExpressionCombinations:
        if (!hasChildren(node, 2))
            break;
        return paintPermComb(node, node.kind() == ExpressionPermutations ? "P" : "C", context, origin, font, flags);
    case ExpressionMatrix:
    case ExpressionSummation:
    case ExpressionEvaluation:
    case ExpressionIntegral:
    case ExpressionVectorVar:
    case ExpressionVector2D:
    case ExpressionVector3D: {
        // The payload object draws itself.
        if (!node.hasPayload())
            break;
        MExtent extent;
        return node.drawPayload(extent, context, origin, font, flags.measureOnly ? 1 : 0);
    }
    default:
        break;
    }
    // Unknown kinds, wrong child counts and absent payloads all arrive here. The message returns
    // an extent like any other drawing, so the surrounding layout simply makes room for it.
    return paintMessage(context, origin, font, QString::fromLatin1(kIllegalExpressionText), flags.measureOnly);
}

} // namespace

namespace expressiondraw {

// Scales a length given for the default font size to the font in use: 50 units stay 50 at that
// size and become 100 at twice the size. The absolute value keeps lengths positive whatever sign
// the pixel size has.
int unitsForFont(int units, const QFont& font)
{
    return mulDivRound(units, std::abs(fontPixelSize(font)), kDefaultFontPixelSize);
}

// Every recursive step of the layout comes through here. The order is the cached extent, the depth
// bound, the check of the whole tree, the parentheses and finally the painter for the kind.
// Measuring and painting share this path, so a painter can measure a part, place it and then paint
// it with the same flags.
MExtent paintNode(MExpression& node, MDrawContext& context, IntPoint origin, const QFont& font,
                  const PaintFlags& flags)
{
    // Only measuring can be answered from the stored extent, because painting has to put ink on
    // the context. A parenthesized request is excluded since the stored extent is that of the node
    // without the parentheses asked for.
    if (node.layoutCached() && flags.measureOnly && !flags.parenthesize)
        return node.extent();
    // This holds for every call, including nodes that a painter builds while drawing and that the
    // tree check at the start did not see.
    if (flags.depth > kMaxDrawDepth)
        return paintMessage(context, origin, font, QString::fromLatin1(kIllegalExpressionText), flags.measureOnly);
    // A drawing checks its whole tree once, where it starts (inside the
    // parentheses it asked for, if any).
    if (flags.depth == 0 && !flags.parenthesize && !treeIsDrawable(node, 0)) {
        const MExtent extent =
            paintMessage(context, origin, font, QString::fromLatin1(kIllegalExpressionText), flags.measureOnly);
        // The message's extent is stored as the node's own, so the neighbours are laid out around
        // the text that is really shown.
        node.setCachedExtent(extent);
        return extent;
    }

    // Terms draw their own parentheses; everything else is enclosed here,
    // and the enclosed form is not what the node keeps.
    if (flags.parenthesize && node.kind() != ExpressionTerm) {
        // The flag is cleared in the copy, so the nested calls go past this block instead of
        // entering it again. The first call measures the bare node, which gives the size for both
        // parentheses; the row then paints left, content and right.
        PaintFlags inner = flags;
        inner.parenthesize = false;
        const MExtent content = paintNode(node, context, origin, font, inner.measuring());
        RowPainter row(context, origin, flags.measureOnly);
        row.parenthesis(font, content, true);
        row.node(node, font, inner);
        row.parenthesis(font, content, false);
        return row.extent();
    }

    const MExtent extent = paintKind(node, context, origin, font, flags);
    // Only a term can get here with parentheses requested, as the block above has returned for the
    // other kinds. Its extent then includes them and must not be stored, or a later bare
    // measurement would come out too wide.
    if (!flags.parenthesize)
        node.setCachedExtent(extent);
    return extent;
}

// On entry the extent is that of the base, and on return that of base and exponent together. The
// point given is the right end of the base on the baseline; it is passed by value, so the caller
// has to move on by the growth in width.
void paintExponent(MExpression& exponent, MDrawContext& context, IntPoint at, const QFont& baseFont,
                   MExtent& extent, bool parenthesize, const PaintFlags& flags)
{
    const QFont font = scriptFont(baseFont);
    PaintFlags exponentFlags = flags;
    exponentFlags.parenthesize = parenthesize;
    const MExtent raised = paintNode(exponent, context, at, font, exponentFlags.measuring());
    const int gap = context.spaceWidth(font) / kExponentGapDivisor;
    const int raise = scriptRaise(context, baseFont);
    if (!flags.measureOnly) {
        // The exponent's lower edge goes `raise` below the base's top. With a base ascent of 70
        // and a raise of 30 it stands 40 above the baseline.
        paintNode(exponent, context, IntPoint(at.x + gap, at.y + extent.ascent() + raised.descent() - raise), font,
                  exponentFlags);
    }
    // Only the part of the exponent above the base's top adds height. With a raise of 30, an
    // exponent 50 high lifts an ascent of 70 to 90, while one 20 high leaves it at 70.
    const int ascent = extent.ascent() + std::max(0, raised.height() - raise);
    // The exponent's bottom stands `ascent - raise` above the baseline.
    const int descent = std::max(extent.descent(), raise - extent.ascent());
    // The descent differs from the base's only when the raise exceeds the base's ascent by more
    // than that descent: an ascent of 20 and a raise of 30 put the exponent's lower edge 10 below
    // the baseline.
    extent = MExtent(extent.width() + gap + raised.width(), ascent + descent, descent);
}

// The row advances in the same way whether it paints or measures. A painter can therefore run one
// sequence of calls for both, and the positions it sees agree.
MExtent RowPainter::node(MExpression& node, const QFont& font, const PaintFlags& flags)
{
    const MExtent piece = paintNode(node, m_context, m_at, font, flags);
    add(piece);
    return piece;
}

MExtent RowPainter::text(const QFont& font, const QString& text)
{
    // drawText works on a copy of the position, so the row moves only through add and a piece is
    // not counted twice.
    IntPoint at = m_at;
    MExtent piece;
    m_context.drawText(piece, font, text, at, m_measureOnly);
    add(piece);
    return piece;
}

MExtent RowPainter::symbol(const QFont& font, int code)
{
    return text(symbolFont(font, QFont::StyleNormal), symbolText(code));
}

// The content is the extent to be enclosed, not something painted here. Both sides must be given
// the same one, or the two parentheses would differ in size.
MExtent RowPainter::parenthesis(const QFont& font, const MExtent& content, bool left)
{
    IntPoint at = m_at;
    MExtent piece;
    m_context.drawParenthesis(piece, at, font, content, left, m_measureOnly);
    add(piece);
    return piece;
}

// The exponent does not go through add, because paintExponent rewrites the row's extent itself.
// Only the difference in width moves the position: a row that grows from 40 to 62 moves it by 22.
void RowPainter::exponent(MExpression& node, const QFont& baseFont, const PaintFlags& flags, bool parenthesize)
{
    const int before = m_extent.width();
    paintExponent(node, m_context, m_at, baseFont, m_extent, parenthesize, flags);
    m_at.x += m_extent.width() - before;
}

// A negative width is allowed and steps back over what was painted, shrinking the row's width as
// well. The hollow brackets of the greatest integer overlap this way.
void RowPainter::gap(int width)
{
    m_extent.grow(width, 0, 0);
    m_at.x += width;
}

void RowPainter::add(const MExtent& piece)
{
    m_extent += piece;
    m_at.x += piece.width();
}

void drawLineF(MDrawContext& context, const QPointF& from, const QPointF& to)
{
    QPainter* painter = context.painter();
    // Without an active painter nothing is drawn. The painters in this file call this only when
    // they are not measuring.
    if (!painter->isActive())
        return;
    const QLineF line(from, to);
    painter->drawLines(&line, 1);
}

int fractionBarRaise(const QFont& font)
{
    // If three fifths of the line height is 60, the bar stands 60 · 9 / 20 = 27 above the
    // baseline. Both the stacked quotient and the Leibniz fraction use this value, so their bars
    // line up in one row.
    return fontLineHeightThreeFifths(font) * kBarRaiseNumerator / kBarRaiseDenominator;
}

void drawFractionBar(MDrawContext& context, const QFont& font, int x1, int x2, int y)
{
    // The guard is created before the pen is changed, so the bar's pen does not carry over to what
    // is painted next.
    MPenGuard guard(context.painter());
    context.painter()->setPen(context.linePenForFont(font));
    drawLineF(context, QPointF(x1, y), QPointF(x2, y));
}

// The origin is a copy, so drawing the message does not move the caller's position. The callers
// use the returned extent to make room for the text.
MExtent paintMessage(MDrawContext& context, IntPoint origin, const QFont& font, const QString& text,
                     bool measureOnly)
{
    MExtent extent;
    return context.drawText(extent, font, text, origin, measureOnly);
}

} // namespace expressiondraw

// --- The node's interface ---------------------------------------------------------------------

MExtent& MExpression::drawNode(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                               bool parenthesize, bool hideSign, bool hideOne, int measureOnly, bool inFraction)
{
    PaintFlags flags;
    flags.parenthesize = parenthesize;
    flags.hideSign = hideSign;
    flags.hideOne = hideOne;
    flags.inFraction = inFraction;
    // The public interface passes measureOnly as an int; any value other than zero counts as
    // measuring.
    flags.measureOnly = measureOnly != 0;
    extent = paintNode(*this, context, position, font, flags);
    // Painting moves the caller's position past the node, so that successive calls set nodes side
    // by side. Measuring leaves the position as it was.
    if (!measureOnly)
        position.x += extent.width();
    return extent;
}

MExtent& MExpression::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    return drawNode(extent, context, position, cachedTimesFont(), false, false, false, measureOnly, false);
}

// Entry point for callers that have laid out a base themselves. The extent must hold the base's
// measurements on entry, since the exponent's height is worked out from them. The position moves
// only by what the exponent adds, so the caller must already have moved it past the base.
void MExpression::drawExponent(MExpression& exponent, MDrawContext& context, IntPoint& position,
                               const QFont& baseFont, MExtent& extent, bool parenthesize, int measureOnly)
{
    PaintFlags flags;
    flags.measureOnly = measureOnly != 0;
    const int before = extent.width();
    paintExponent(exponent, context, position, baseFont, extent, parenthesize, flags);
    if (!measureOnly)
        position.x += extent.width() - before;
}
