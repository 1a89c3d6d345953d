// Textbook layout of the function notations: logarithms, trigonometric
// functions, limits, compositions, derivatives, the greatest integer, the
// factorial, permutations and combinations; and the small helpers their
// painters share.

#include "math/expression/MExpression.h"
#include "math/expression/MExpressionShapes.h"

#include "core/AngleUtilities.h"
#include "math/display/MFancyText.h"
#include "math/expression/MExpressionDrawSupport.h"
#include "model/MPreferences.h"

#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace expressiondraw;

namespace {

constexpr char kLogName[] = "log";
constexpr char kNaturalLogName[] = "ln";
constexpr char kLimitName[] = "lim";

// A function's argument that begins with a minus is enclosed as well as a
// sum or product: "log₄ −3x" and "sin −3x" read as differences. The typed
// and markup forms enclose such arguments already.
bool enclosesFunctionArgument(const MExpression& argument)
{
    // paintLog and paintTrig share this test, so both kinds of function enclose the same
    // arguments. The trigonometric one adds a case of its own.
    const int kind = argument.kind();
    return kind == ExpressionSum || kind == ExpressionProduct || argument.startsNegative();
}

// Limits: the subscript font is 12/20 of the node's, the arrow's half of
// it; the direction mark is 9/12 of the subscript's symbol face. Lengths
// in the row are fractions of a space f.
constexpr int kMarkScaleNumerator = 9;
// Together with the numerator this makes three quarters: a subscript symbol font of size 60 gives
// a mark of size 45.
constexpr int kMarkScaleDenominator = 12;
constexpr int kMarkDropTenths = 17;
constexpr int kArrowRaiseDivisor = 8;
constexpr int kRowGapDivisor = 4;
constexpr int kRowPaddingQuarters = 3;

// Compositions: the circle stands this many tenths of its size above the
// baseline.
constexpr int kCircleRaiseTenths = 7;
constexpr int kCirclePenDivisor = 24;

// Prime marks: up to three drawn as marks, raised so that eight tenths of
// their ascent reach the function's top.
constexpr int kMaxPrimeMarks = 3;
constexpr int kPrimeReachTenths = 8;

// Leibniz fractions are laid out in drawing units that stay fixed whatever
// the font: the parts stand this far in from the bar's left end, the bar
// is this much longer than the wider part, and the fraction takes this
// much more room than the bar's part.
constexpr int kLeibnizInset = 20;
constexpr int kLeibnizBarExtra = 40;
constexpr int kLeibnizWidthExtra = 48;

// Greatest integer. The argument's box grows by these thirds of a space
// (height, descent) before brackets are fitted to it.
constexpr int kFloorHeightThirds = 4;
constexpr int kFloorDescentThirds = 2;
constexpr int kSingleBracketPercent = 15;
constexpr int kHollowBracketPercent = 0;
// The second bracket of a hollow pair steps back this share of a bracket.
constexpr int kHollowStepNumerator = 3;
constexpr int kHollowStepDenominator = 5;
// Floor brackets, in units: stroke, foot, gap on each side and overhang.
constexpr int kFloorStrokeUnits = 12;
constexpr int kFloorFootUnits = 50;
constexpr int kFloorGapUnits = 20;
constexpr int kFloorOverhangUnits = 10;

// The factorial's "!" is a tenth larger than the font.
constexpr int kFactorialScaleNumerator = 11;
constexpr int kFactorialScaleDenominator = 10;

// Subscript permutations: the subscripts' tops stand 3/2 of the name's
// descent above the baseline, and a quarter of it separates them from the
// name ("P" needs none after it).
constexpr int kDropNumerator = 3;
constexpr int kDropDenominator = 2;
constexpr int kSubscriptGapDivisor = 4;

bool isTrigKind(int kind)
{
    // The range rests on the order of the kind enumerators; a kind inserted between the two ends
    // would be treated as a trigonometric function by the painters below.
    return kind >= ExpressionSin && kind <= ExpressionCot;
}

// Compositions, prime derivatives and Leibniz fractions share this test for what can stand without
// parentheses or join the d, so a change to it alters all three notations.
bool isSingleVariable(const MExpression& node)
{
    return node.isSimpleVariable(false, true);
}

// A term node of the variable `d` raised to `exponent`, with `attached`
// (a single variable's entry, if any) after it: dy, d²y, dx².
MExpression differentialTerm(int exponent, const MVariablePower* attached)
{
    // The exponent belongs to the d, while the attached entry brings its own. Exponent 2 with y
    // attached gives d²y; exponent 1 with an entry x² gives dx².
    MTerm term(kDifferentialSymbol, exponent);
    if (attached)
        term.setEntryExponent(*attached);
    return MExpression(term);
}

// The single variable's entry with the exponent given, or nothing when the
// node is not one (or is d itself, which would merge with the d).
bool singleVariableEntry(const MExpression& node, int exponent, MVariablePower& entry)
{
    if (!isSingleVariable(node))
        return false;
    // The term is copied before it is normalized, so the node being drawn stays unchanged.
    MTerm term(node.term());
    term.normalize();
    // The output is written before the last test, so it may have changed even when the function
    // returns false. Callers may use it only after a true result.
    entry = term.variables().entries().front();
    if (entry.isBare(kDifferentialSymbol))
        return false;
    entry.setExponent(exponent);
    return true;
}

// Pieces set side by side without signs: one part of a Leibniz fraction.
MExtent paintPieces(std::vector<MExpression>& pieces, MDrawContext& context, IntPoint origin, const QFont& font,
                    const PaintFlags& flags)
{
    // The pieces share one baseline and no separator is added between them. They are temporary
    // nodes made for the fraction, so the same vector has to be used for measuring and for
    // painting.
    RowPainter row(context, origin, flags.measureOnly);
    for (MExpression& piece : pieces) {
        row.node(piece, font, flags.child());
    }
    return row.extent();
}

// Fits one bracket to the content and appends it to the row, in whichever mode the row is in. The
// piece's extent is returned as well, because the hollow style derives its step back from the
// bracket's width.
MExtent paintStretched(RowPainter& row, const QFont& font, const char* glyph, const MExtent& content, int percent)
{
    IntPoint at = row.at();
    MExtent piece;
    row.context().drawStretchedDelimiter(piece, font, QString::fromLatin1(glyph), at, content, 1, row.measureOnly(),
                                         percent, 0);
    row.add(piece);
    return piece;
}

} // namespace

namespace expressiondraw {

QPen compositionCirclePen(const QFont& font, const QColor& colour)
{
    // At a font size of 96 the pen is 4 wide. paintComposition computes the same quotient for the
    // height it reserves, so the two have to change together.
    return QPen(colour, fontPixelSize(font) / kCirclePenDivisor, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

QFont halfSizeSymbolFont(const QFont& font)
{
    return legibleScaledFont(symbolFont(font, QFont::StyleNormal), 1, 2);
}

QFont threeFifthsFont(const QFont& font)
{
    constexpr int kNumerator = 12;
    constexpr int kDenominator = 20;
    // The factor is 12/20, so a font of size 100 asks for 60. paintLimit uses it for the variable
    // and the target under the word.
    return legibleScaledFont(font, kNumerator, kDenominator);
}

// --- Logarithms ---------------------------------------------------------------------------

MExtent paintLog(MExpression& node, MDrawContext& context, IntPoint origin, const QFont& font,
                 const PaintFlags& flags)
{
    MExpression& base = *node.child(0);
    MExpression& argument = *node.child(1);
    // Base e changes the name to "ln" and base ten keeps "log"; neither shows a subscript. The
    // bases are compared as trees, so only a base written exactly like these is recognized.
    const bool natural = MExpression::isSameTree(base, expressionE);
    const QFont nameFont = uprightFont(font);
    const QFont baseFont = scriptFont(font);
    const int g = halfXWidth(context, baseFont);

    RowPainter row(context, origin, flags.measureOnly);
    const MExtent name = row.text(nameFont, QString::fromLatin1(natural ? kNaturalLogName : kLogName));
    // How far the base reaches below the baseline.
    int baseDescent = 0;
    if (!natural && !MExpression::isSameTree(base, expressionTen)) {
        // The base hangs from its top: that edge stands `top` above the baseline whatever its
        // height, and a tall base grows downwards. Its width enters the row as a gap, because its
        // depth is merged separately at the end.
        row.gap(g);
        const MExtent subscript = paintNode(base, context, row.at(), baseFont, flags.child().measuring());
        const int top = halfHHeight(context, nameFont) - name.descent();
        if (!flags.measureOnly)
            paintNode(base, context, IntPoint(row.at().x, origin.y + top - subscript.ascent()), baseFont,
                      flags.child());
        row.gap(subscript.width());
        // With the top edge 20 above the baseline, a base 50 high reaches 30 below it. A base that
        // ends above the baseline gives a negative value, which the maximum below discards.
        baseDescent = subscript.height() - top;
    }
    // The room before the argument is twice that between name and base, so the base reads as part
    // of the name.
    row.gap(2 * g);
    PaintFlags argumentFlags = flags.child();
    argumentFlags.parenthesize = enclosesFunctionArgument(argument);
    row.node(argument, font, argumentFlags);

    const MExtent& extent = row.extent();
    // Only the descent may grow. The ascent is carried over unchanged and the height rebuilt from
    // both, so the baseline stays where the row put it.
    const int descent = std::max(extent.descent(), baseDescent);
    return MExtent(extent.width(), extent.ascent() + descent, descent);
}

// --- Trigonometric functions --------------------------------------------------------------

MExtent paintTrig(MExpression& node, MDrawContext& context, IntPoint origin, const QFont& font,
                  const PaintFlags& flags, MExpression* exponent)
{
    const int kind = node.kind();
    RowPainter row(context, origin, flags.measureOnly);
    row.text(font, trigFunctionName(trigFunctionCode(kind)).toQString());
    // The −1 of an inverse function is a local node, and the pointer set to it is used only within
    // this call. An exponent passed in by the caller takes precedence, so the −1 is added only
    // when there is none.
    MExpression inverse(-1);
    if (!exponent && isInverseTrigKind(kind))
        exponent = &inverse;
    // The exponent goes in before the gap and the argument, which puts it on the name: sin²x, not
    // sin x².
    if (exponent)
        row.exponent(*exponent, font, flags.child(), false);
    row.gap(context.spaceWidth(font));

    MExpression& argument = *node.child(0);
    PaintFlags argumentFlags = flags.child();
    // A trigonometric function as argument is enclosed too, so that sin (cos x) does not read as
    // two names in a row.
    argumentFlags.parenthesize = enclosesFunctionArgument(argument) || isTrigKind(argument.kind());
    row.node(argument, font, argumentFlags);
    return row.extent();
}

// --- Limits -------------------------------------------------------------------------------

MExtent paintLimit(MExpression& node, MDrawContext& context, IntPoint origin, const QFont& font,
                   const PaintFlags& flags)
{
    // This must come first, since the children are read by position below. A limit with too few
    // parts paints a red warning in its place and returns that text's extent.
    if (node.childCount() < kLimitChildren) {
        MFancyText warning(CString(kInvalidLimitText), font);
        warning.setColor(MFancyText::kRed);
        MExtent extent;
        return warning.draw(extent, context, origin, flags.measureOnly ? 1 : 0);
    }

    MExpression& variable = *node.child(0);
    MExpression& target = *node.child(1);
    MExpression& function = *node.child(2);
    // A positive value marks an approach from above with a plus, a negative one an approach from
    // below with a minus, and zero shows no mark. The mark's text is chosen in either case, but
    // for zero it is neither measured nor painted.
    const int direction = limitDirection(node);

    const QFont rowFont = threeFifthsFont(font);
    const QFont arrowFont = halfSizeSymbolFont(font);
    const QFont markFont =
        scaledFont(symbolFont(rowFont, QFont::StyleNormal), kMarkScaleNumerator, kMarkScaleDenominator);
    const QString limText = QString::fromLatin1(kLimitName);
    const QString arrowText = symbolText(SymbolRightArrow);
    const QString markText = symbolText(direction > 0 ? SymbolPlus : SymbolMinus);
    const int f = context.spaceWidth(font);

    const PaintFlags childFlags = flags.child();
    const MExtent lim = context.measureText(font, limText);
    const MExtent variableExtent = paintNode(variable, context, origin, rowFont, childFlags.measuring());
    const MExtent targetExtent = paintNode(target, context, origin, rowFont, childFlags.measuring());
    const MExtent arrow = context.measureText(arrowFont, arrowText);
    const MExtent mark = direction != 0 ? context.measureText(markFont, markText) : MExtent();
    // The padding is shared out when painting. For f = 20 it is 15: 5 before the arrow, 5 after
    // it, and the remaining 5 in front of the mark or at the end of the row.
    const int rowWidth = kRowPaddingQuarters * f / 4 + variableExtent.width() + arrow.width()
                         + targetExtent.width() + mark.width();
    // The head is as wide as the wider of "lim" and the row under it, and the narrower one is
    // centred in that width. Without this a long target would run to the left of the origin.
    const int head = std::max(lim.width(), rowWidth);
    const int rowLeft = origin.x + (head - rowWidth) / 2;
    // The taller of variable and target fixes the row's baseline, so both share it. With f = 20,
    // an ascent of 40 and a descent of 15 for "lim", it lies 35 below the main baseline.
    const int rowBaseline =
        origin.y + f - std::max(variableExtent.ascent(), targetExtent.ascent()) - lim.descent();

    PaintFlags functionFlags = childFlags;
    // A sum after "lim" would seem to end the limit at its first term, and a one-line quotient has
    // the same trouble, so both are enclosed. A stacked quotient is held together by its bar.
    functionFlags.parenthesize = function.kind() == ExpressionSum
                                 || (function.kind() == ExpressionQuotient && !function.isStackedQuotient());
    // The start of the function lies the mark's width and one space past the head. The width
    // returned at the end adds up the same parts, so a change to either must be made in both.
    const IntPoint functionAt(origin.x + head + mark.width() + f, origin.y);
    const MExtent functionExtent = paintNode(function, context, functionAt, font, functionFlags.measuring());

    if (!flags.measureOnly) {
        MExtent drawn;
        IntPoint at(origin.x + (head - lim.width()) / 2, origin.y);
        context.drawText(drawn, font, limText, at, 0);

        // From here the position is moved by hand, with the widths measured above. The extents
        // that drawText fills in are not used.
        at = IntPoint(rowLeft, rowBaseline);
        paintNode(variable, context, at, rowFont, childFlags);
        at.x += variableExtent.width() + f / kRowGapDivisor;
        IntPoint arrowAt(at.x, rowBaseline + f / kArrowRaiseDivisor);
        context.drawText(drawn, arrowFont, arrowText, arrowAt, 0);
        at.x += arrow.width() + f / kRowGapDivisor;
        paintNode(target, context, at, rowFont, childFlags);
        if (direction != 0) {
            // The mark is set from the right end of the row, so it closes the row whatever the
            // gaps before it came to. Its height follows the target: for f = 20 and a target
            // ascent of 40 it stands 40 − 34 = 6 above the row's baseline.
            IntPoint markAt(rowLeft + rowWidth - mark.width(),
                            rowBaseline + targetExtent.ascent() - kMarkDropTenths * f / 10);
            context.drawText(drawn, markFont, markText, markAt, 0);
        }
        paintNode(function, context, functionAt, font, functionFlags);
    }

    const int rowDescent = std::max(variableExtent.descent(), targetExtent.descent());
    // The row's depth is measured down from the main baseline. A row baseline 35 below it and a
    // row descent of 10 give 45, which counts unless the function reaches deeper.
    const int descent = std::max(functionExtent.descent(), origin.y - (rowBaseline - rowDescent));
    const int ascent = std::max(functionExtent.ascent(), lim.ascent());
    return MExtent(f + functionExtent.width() + mark.width() + head, ascent + descent, descent);
}

// --- Compositions -------------------------------------------------------------------------

MExtent paintComposition(MExpression& node, MDrawContext& context, IntPoint origin, const QFont& font,
                         const PaintFlags& flags)
{
    const QFont signFont = symbolFont(font, QFont::StyleNormal);
    const QString space = QStringLiteral(" ");
    const int w = context.spaceWidth(signFont);
    // For a space of 20 the circle's lower edge is 14 above the baseline and its upper edge 34, so
    // the circle sits at the middle of the letters.
    const int circleBottom = kCircleRaiseTenths * w / 10;
    const int penWidth = fontPixelSize(font) / kCirclePenDivisor;

    RowPainter row(context, origin, flags.measureOnly);
    for (int i = 0; i < node.childCount(); ++i) {
        MExpression& function = *node.child(i);
        // The sign goes before each function except the first, so a single function shows none.
        // The circle is painted directly, not as text, and its box is added in both modes;
        // otherwise the measured width would fall short of the painted one.
        if (i > 0) {
            row.text(signFont, space);
            if (!flags.measureOnly) {
                QPainter* painter = context.painter();
                painter->save();
                painter->setPen(compositionCirclePen(font, painter->pen().color()));
                painter->setBrush(Qt::NoBrush);
                // As y grows upwards, the rectangle's y is the circle's lower edge.
                painter->drawEllipse(QRectF(row.at().x, origin.y + circleBottom, w, w));
                painter->restore();
            }
            row.add(MExtent(w, circleBottom + w + penWidth, 0));
            row.text(signFont, space);
        }
        // Terms, powers of a single variable and primed single variables stand bare, as in f ∘ g′;
        // other functions are enclosed. The count is tested before child 1 of a derivative is
        // read.
        const bool bare = function.kind() == ExpressionTerm
                          || (function.kind() == ExpressionPower && isSingleVariable(*function.child(0)))
                          || (function.kind() == ExpressionPrimeDerivative && function.childCount() >= 2
                              && isSingleVariable(*function.child(1)));
        PaintFlags functionFlags = flags.child();
        functionFlags.parenthesize = !bare;
        row.node(function, font, functionFlags);
    }
    return row.extent();
}

// --- Derivatives --------------------------------------------------------------------------

MExtent paintPrimeDerivative(MExpression& node, MDrawContext& context, IntPoint origin, const QFont& font,
                             const PaintFlags& flags)
{
    RowPainter row(context, origin, flags.measureOnly);
    if (node.childCount() < 2)
        return row.extent();
    MExpression& order = *node.child(0);
    MExpression& function = *node.child(1);

    PaintFlags functionFlags = flags.child();
    // The marks have to cover the whole function: with x + 1 left bare, a prime would seem to
    // belong to the 1.
    functionFlags.parenthesize = !isSingleVariable(function);
    const MExtent functionExtent = row.node(function, font, functionFlags);

    int count = 0;
    // Only a whole-number order from 1 to 3 becomes marks. Others, such as 4 or n, go to the
    // branch below and stand as an exponent in parentheses, so they do not read as a power.
    if (order.kind() == ExpressionTerm && order.toInt(count) && count >= 1 && count <= kMaxPrimeMarks) {
        const QFont markFont = italicFont(font);
        const QString marks(count, QLatin1Char('\''));
        const MExtent markExtent = context.measureText(markFont, marks);
        // With a function ascent of 70 and a mark ascent of 50, the marks' baseline is 70 − 40 =
        // 30. Their top is then at 80, a little above the function.
        const int baseline = functionExtent.ascent() - kPrimeReachTenths * markExtent.ascent() / 10;
        if (!flags.measureOnly) {
            MExtent drawn;
            IntPoint at(row.at().x, origin.y + baseline);
            context.drawText(drawn, markFont, marks, at, 0);
        }
        // The descent is taken from the main baseline and is negative when the marks float above
        // it. A mark descent of 10 and a baseline of 30 give −20, so a height of 60 yields an
        // ascent of 80.
        row.add(MExtent(markExtent.width(), markExtent.height(), markExtent.descent() - baseline));
        row.gap(context.spaceWidth(scriptFont(font)) / 2);
    } else {
        row.exponent(order, font, flags.child(), true);
    }
    return row.extent();
}

MExtent paintLeibniz(MExpression& node, MDrawContext& context, IntPoint origin, const QFont& font,
                     const PaintFlags& flags)
{
    RowPainter row(context, origin, flags.measureOnly);
    if (node.childCount() < 3)
        return row.extent();
    MExpression& order = *node.child(0);
    MExpression& function = *node.child(1);
    MExpression& variable = *node.child(2);

    int n = 0;
    // A symbolic, zero or negative order fails this test. It is then drawn through power nodes,
    // because a variable's entry can only be given a whole number here.
    const bool positiveOrder = order.kind() == ExpressionTerm && order.toInt(n) && n >= 1;
    const bool orderOne = order.equalsInteger(1);
    const auto power = [&](const MExpression& base) {
        // Base and order are copied for the new node, so the temporary power does not share nodes
        // with the tree being drawn.
        return MExpression(ExpressionPower, new MExpression(base), new MExpression(order));
    };

    // Numerator: d^n, with a single-variable function joining it.
    std::vector<MExpression> top;
    MVariablePower entry;
    const bool functionJoins = isSingleVariable(function);
    // For order 2, function y and variable x the numerator becomes the single term d²y and the
    // denominator dx². With order n the same derivative is built from pieces: d to the power n
    // followed by y, and d followed by x to the power n.
    if (positiveOrder && singleVariableEntry(function, 1, entry)) {
        top.push_back(differentialTerm(n, &entry));
    } else {
        top.push_back(orderOne ? differentialTerm(1, nullptr) : power(differentialTerm(1, nullptr)));
        // A function that is not a single variable does not enter the numerator; it follows the
        // fraction at the end, as in d/dx (x + 1).
        if (functionJoins)
            top.push_back(function);
    }
    // Denominator: d x^n.
    std::vector<MExpression> bottom;
    // In the denominator the order belongs to the variable and not to the d, so here n goes into
    // the entry. The entry is filled anew, as the numerator has finished with it.
    if (positiveOrder && singleVariableEntry(variable, n, entry)) {
        bottom.push_back(differentialTerm(1, &entry));
    } else {
        bottom.push_back(differentialTerm(1, nullptr));
        bottom.push_back(orderOne ? variable : power(variable));
    }

    const MExtent topExtent = paintPieces(top, context, origin, font, flags.measuring());
    const MExtent bottomExtent = paintPieces(bottom, context, origin, font, flags.measuring());
    // The narrower part is centred within the wider one's width and both start 20 in from the
    // bar's end. For a width of 100 the bar is 140 long and the box 148, which leaves 8 free to
    // the right of the bar.
    const int width = std::max(topExtent.width(), bottomExtent.width());
    const int numeratorGap = fractionNumeratorGap(context, font);
    const int denominatorGap = fractionDenominatorGap(context, font);
    if (!flags.measureOnly) {
        const IntPoint at = row.at();
        paintPieces(top, context,
                    IntPoint(at.x + (width - topExtent.width()) / 2 + kLeibnizInset,
                             at.y + topExtent.descent() + numeratorGap),
                    font, flags);
        paintPieces(bottom, context,
                    IntPoint(at.x + (width - bottomExtent.width()) / 2 + kLeibnizInset,
                             at.y - denominatorGap - bottomExtent.ascent()),
                    font, flags);
        drawFractionBar(context, font, at.x, at.x + width + kLeibnizBarExtra, at.y + fractionBarRaise(font));
    }
    // As in a stacked quotient, the gaps are counted from the baseline, so the denominator's
    // height and its gap together make up the descent.
    row.add(MExtent(width + kLeibnizWidthExtra,
                    topExtent.height() + numeratorGap + denominatorGap + bottomExtent.height(),
                    bottomExtent.height() + denominatorGap));

    if (!functionJoins) {
        row.gap(context.spaceWidth(font));
        PaintFlags functionFlags = flags.child();
        // Logarithms and trigonometric functions begin with a name and can follow the fraction
        // bare. Other functions are enclosed, so that the derivative clearly covers the whole of a
        // sum.
        functionFlags.parenthesize = function.kind() != ExpressionLog && !isTrigKind(function.kind());
        row.node(function, font, functionFlags);
    }
    return row.extent();
}

// --- Greatest integer ---------------------------------------------------------------------

MExtent paintGreatestInteger(MExpression& node, MDrawContext& context, IntPoint origin, const QFont& font,
                             const PaintFlags& flags)
{
    MExpression& argument = *node.child(0);
    const PaintFlags argumentFlags = flags.child();
    const MExtent inner = paintNode(argument, context, origin, font, argumentFlags.measuring());
    const int s = context.spaceWidth(font);
    // For a space of 12 the height grows by 16 and the descent by 8, so the brackets are fitted
    // with 8 extra above the argument and 8 below. The argument itself is painted at its normal
    // size.
    const MExtent enlarged(inner.width(), inner.height() + kFloorHeightThirds * s / 3,
                           inner.descent() + kFloorDescentThirds * s / 3);

    RowPainter row(context, origin, flags.measureOnly);
    switch (currentPreferences().greatIntStyle) {
    case MPreferences::kGreatIntSingleBracket:
        paintStretched(row, font, "[", enlarged, kSingleBracketPercent);
        row.node(argument, font, argumentFlags);
        paintStretched(row, font, "]", enlarged, kSingleBracketPercent);
        return row.extent();
    case MPreferences::kGreatIntHollowBracket: {
        // The step comes from the width of the first bracket. A bracket 20 wide gives 12, so the
        // second begins 8 after the first and the pair takes 28 instead of 40. The closing pair
        // uses the same step.
        const int step = paintStretched(row, font, "[", enlarged, kHollowBracketPercent).width()
                         * kHollowStepNumerator / kHollowStepDenominator;
        // The negative gap reduces the row's width as well as its position, so the overlap is
        // counted once in the measured extent.
        row.gap(-step);
        paintStretched(row, font, "[", enlarged, kHollowBracketPercent);
        row.node(argument, font, argumentFlags);
        paintStretched(row, font, "]", enlarged, kHollowBracketPercent);
        row.gap(-step);
        paintStretched(row, font, "]", enlarged, kHollowBracketPercent);
        return row.extent();
    }
    // Any other style leaves the switch here and gets the floor brackets, which are painted as
    // strokes instead of stretched glyphs.
    default:
        break;
    }

    // Floor brackets: a stroke with a foot pointing inwards at the bottom.
    const int stroke = unitsForFont(kFloorStrokeUnits, font);
    const int foot = unitsForFont(kFloorFootUnits, font);
    const int gap = unitsForFont(kFloorGapUnits, font);
    const int overhang = unitsForFont(kFloorOverhangUnits, font);
    // At the default font size this is 20 + 12 + 50 + 20 = 102 for one side. The same width is
    // used on the right with stem and foot in mirror order.
    const int bracketWidth = gap + stroke + foot + gap;
    if (!flags.measureOnly) {
        // Square caps reach half the pen past each end; the path stops
        // short by that much so the ink ends at the overhang.
        const double half = stroke / 2.0;
        const double top = origin.y + enlarged.ascent() + overhang - half;
        const double bottom = origin.y - enlarged.descent() - overhang + half;
        const double leftStem = origin.x + gap + half;
        // For an argument 200 wide at the default font size the stem is centred at 378 and its ink
        // ends at 384. The total is 404, so the gap of 20 remains outside it, as on the left.
        const double rightStem = origin.x + bracketWidth + inner.width() + gap + foot + half;
        QPainter* painter = context.painter();
        painter->save();
        painter->setPen(QPen(painter->pen().color(), stroke, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPolyline(QPolygonF({QPointF(leftStem, top), QPointF(leftStem, bottom),
                                         QPointF(leftStem + foot, bottom)}));
        painter->drawPolyline(QPolygonF({QPointF(rightStem - foot, bottom), QPointF(rightStem, bottom),
                                         QPointF(rightStem, top)}));
        painter->restore();
        // The painter has been restored before this, so the argument is not painted with the thick
        // bracket pen.
        paintNode(argument, context, IntPoint(origin.x + bracketWidth, origin.y), font, argumentFlags);
    }
    return MExtent(inner.width() + 2 * bracketWidth, enlarged.height() + 2 * overhang, enlarged.descent() + overhang);
}

// --- Factorials, permutations and combinations -----------------------------------------------

MExtent paintFactorial(MExpression& node, MDrawContext& context, IntPoint origin, const QFont& font,
                       const PaintFlags& flags)
{
    MExpression& argument = *node.child(0);
    PaintFlags argumentFlags = flags.child();
    // This is the same rule as for the base of a power: the "!" applies to what stands directly
    // before it, so x + 1 has to be enclosed.
    argumentFlags.parenthesize = MExpression::needsParenthesesAsBase(argument);
    RowPainter row(context, origin, flags.measureOnly);
    row.node(argument, font, argumentFlags);
    row.text(scaledFont(font, kFactorialScaleNumerator, kFactorialScaleDenominator), QStringLiteral("!"));
    return row.extent();
}

MExtent paintPermComb(MExpression& node, const char* name, MDrawContext& context, IntPoint origin,
                      const QFont& font, const PaintFlags& flags)
{
    MExpression& first = *node.child(0);
    MExpression& second = *node.child(1);
    const PaintFlags childFlags = flags.child();
    const QString nameText = QString::fromLatin1(name);
    const QFont nameFont = italicFont(font);
    RowPainter row(context, origin, flags.measureOnly);

    if (currentPreferences().combinatoricsStyle == MPreferences::kCombinatoricsFunction) {
        // The combined extent of both arguments is needed before the left parenthesis is painted.
        // The comma is not part of it, as only the size of the two arguments is used to fit the
        // parentheses.
        MExtent arguments = paintNode(first, context, origin, font, childFlags.measuring());
        arguments += paintNode(second, context, origin, font, childFlags.measuring());
        row.text(nameFont, nameText);
        row.parenthesis(font, arguments, true);
        row.node(first, font, childFlags);
        row.text(font, QStringLiteral(", "));
        row.node(second, font, childFlags);
        row.parenthesis(font, arguments, false);
        return row.extent();
    }

    // nCr with both numbers as subscripts around the name.
    const QFont subscriptFont = scriptFont(font);
    const MExtent a = paintNode(first, context, origin, subscriptFont, childFlags.measuring());
    const MExtent b = paintNode(second, context, origin, subscriptFont, childFlags.measuring());
    const MExtent plainName = context.measureText(font, nameText);
    // The subscripts hang from this height above the baseline and grow downwards. For a descent of
    // 20 it is 30, and the small gap is 5.
    const int drop = plainName.descent() * kDropNumerator / kDropDenominator;
    const int gapAfterFirst = plainName.descent() / kSubscriptGapDivisor;
    // The name arrives as a C string, so its characters are compared and not its address.
    const int gapAfterName = std::strcmp(name, "P") == 0 ? 0 : plainName.descent() / kSubscriptGapDivisor;

    int x = origin.x;
    if (!flags.measureOnly)
        paintNode(first, context, IntPoint(x, origin.y + drop - a.ascent()), subscriptFont, childFlags);
    x += a.width() + gapAfterFirst;
    MExtent drawnName;
    IntPoint nameAt(x, origin.y);
    // The name is passed to drawText while measuring too, because its width is needed for the
    // result. It is painted in italics, while the vertical measures above come from the plain
    // font.
    context.drawText(drawnName, nameFont, nameText, nameAt, flags.measureOnly);
    x += drawnName.width() + gapAfterName;
    if (!flags.measureOnly)
        paintNode(second, context, IntPoint(x, origin.y + drop - b.ascent()), subscriptFont, childFlags);

    // These are the same parts that x ran through above. If a gap is added to one of the two, the
    // other has to follow, or the next node would overlap or stand apart.
    const int width = b.width() + drawnName.width() + a.width() + gapAfterName + gapAfterFirst;
    // The taller subscript decides. Hung 30 above the baseline, a subscript 50 high reaches 20
    // below it.
    const int descent = std::max(a.height(), b.height()) - drop;
    return MExtent(width, plainName.ascent() + descent, descent);
}

} // namespace expressiondraw

// Goes straight to the painter without passing through paintNode. The extent is not stored on the
// node, and the child count is not checked, so the node must have both children. As in drawNode,
// the position advances only when painting.
MExtent& MExpression::drawPermComb(MExtent& extent, const char* name, MDrawContext& context, IntPoint& position,
                                   const QFont& font, int measureOnly)
{
    PaintFlags flags;
    flags.measureOnly = measureOnly != 0;
    extent = paintPermComb(*this, name, context, position, font, flags);
    if (!measureOnly)
        position.x += extent.width();
    return extent;
}
