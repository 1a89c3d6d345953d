#include "math/display/MPiecewiseFunction.h"

#include "core/NumericUtilities.h"
#include "core/TextUtilities.h"
#include "geometry/MLabel.h"
#include "geometry/MShape.h"
#include "math/display/MCompoundInequality.h"
#include "math/display/MEquation.h"
#include "math/display/MInequality.h"
#include "math/display/MTable.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "math/values/MarkupHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

// Conditions typed as text are read at the width of custom answers, six
// inches, so that a long condition still reads as one line.
constexpr int kConditionWrapWidth = 8640;
// The label's left edge and its baseline sit on the anchor.
constexpr int kLabelStartsOnBaseline = MLabel::AlignLeft | 16;

constexpr int kMarkupLatexToo = 2;

// How far beside a point a condition is tested to see which piece applies
// there. Typed boundaries are whole numbers or short fractions, far wider
// apart than this, and the inequalities compare with a tolerance well below it.
constexpr double kBesideOffset = 1e-7;
// A piece's value at a point and its value just beside it differ by less
// than this when the piece is continuous there; a larger gap means the
// substituted value is no limit (a jump of a floor or of an absolute value).
constexpr double kApproachTolerance = 1e-4;

MExpression undefinedValue()
{
    // 1/0 simplifies to the engine's undefined value, the one callers test for.
    MExpression quotient("1/0");
    quotient.simplify(MExpression::CommandSimplify);
    return quotient;
}

// The piece with `value` put for its variable, simplified; a piece without a
// variable is a constant. Where the piece as written has no value (a zero
// denominator, a root of a negative number) it has none: simplifying after
// the substitution would cancel the factor (x + 4)/(x + 4) before it
// became 0/0 and fill the hole.
MExpression substitutedPiece(const MExpression& piece, const MExpression& value)
{
    MExpression result(piece);
    if (const char variable = result.soleVariable()) {
        double point = 0.0;
        double unused = 0.0;
        if (value.evaluate(&point) && !piece.evaluate(&unused, variable, point))
            return MExpression::makeParseError();
        result.substitute(variable, value, false);
    }
    result.simplify(MExpression::CommandSimplify);
    return result;
}

bool numericValue(const MExpression& expression, double& out)
{
    return expression.isValid() && expression.evaluate(&out) && std::isfinite(out);
}

// Whether the inequality holds everywhere just beside `point` on `side`.
// Away from its boundary it does there what it does at the point; on its
// boundary (or where it has no value) only a test beside the point tells.
bool holdsBeside(const MInequality& condition, double point, const MExpression& variable, int side)
{
    const MExpression at(point);
    if (condition.holdsAt(at, variable) && !condition.isEqualityAt(at, variable))
        return true;
    const double offset = kBesideOffset * std::max(1.0, std::fabs(point));
    return condition.holdsAt(MExpression(point + side * offset), variable);
}

// The same for a whole condition. An equation holds at one point only, never
// beside it; conditions of other forms select nothing.
bool conditionHoldsBeside(const MMathList& condition, double point, const MExpression& variable, int side)
{
    if (const MInequality* inequality = condition.singleInequality())
        return holdsBeside(*inequality, point, variable, side);
    if (const MCompoundInequality* compound = condition.singleCompoundInequality()) {
        if (!compound->isValid())
            return false;
        const bool first = holdsBeside(compound->firstPart(), point, variable, side);
        const bool second = holdsBeside(compound->secondPart(), point, variable, side);
        return compound->connective() == MCompoundInequality::ConnectiveOr ? first || second : first && second;
    }
    return false;
}

// Whether the equation 'variable = value' selects its piece at `value`.
// Written values differ in form (1/2 and 0.5), so the right side is compared
// by value when it is not the same expression.
bool equationSelects(const MEquation& equation, const MExpression& value, const MExpression& variable)
{
    if (!(equation.left == variable))
        return false;
    if (equation.right == value)
        return true;
    double right = 0.0;
    double wanted = 0.0;
    return numericValue(equation.right, right) && numericValue(value, wanted) && nearlyEqual(right, wanted);
}

} // namespace

void MPiecewiseFunction::clear()
{
    m_pieces.clear();
    m_conditions.clear();
}

void MPiecewiseFunction::addPiece(const MExpression& piece, const MMathList& condition)
{
    m_pieces.push_back(piece);
    m_conditions.push_back(condition);
}

void MPiecewiseFunction::addTwoPieces(const MExpression& piece1, const MMathList& condition1, const MExpression& piece2,
                                      const MMathList& condition2)
{
    addPiece(piece1, condition1);
    addPiece(piece2, condition2);
}

// --- Typed notation ------------------------------------------------------------------------

int MPiecewiseFunction::parse(const CString& text)
{
    clear();
    CString source = text;
    source.trimChar(' ');
    const int length = source.length();
    if (length >= 2 && source.charAt(0) == '[' && source.charAt(length - 1) == ']') {
        source = source.mid(1, length - 2);
        source.trimChar(' ');
    }
    while (source.replace("  ", " ") > 0) {
    }
    // "piecewise" covers "piecewise function" and "piecewisefunction" too.
    if (!source.beginsWith(CString("piecewise"), false))
        return 0;

    int conditionOpen = 0;
    int conditionClose = 0;
    int pieceOpen = 0;
    int pieceClose = 0;
    if (!findMarkupTag(source, CString("if"), &conditionOpen, &conditionClose, 0)
        || !findBracketGroup(source, &pieceOpen, &pieceClose, 0))
        return 0;
    if (pieceOpen == conditionOpen && !findBracketGroup(source, &pieceOpen, &pieceClose, conditionClose + 1))
        return 0;

    // Each round starts past both groups it read, so the loop ends within
    // the text's length.
    for (;;) {
        MMathList condition;
        condition.setTextWrapped(source.mid(conditionOpen, conditionClose + 1 - conditionOpen), kConditionWrapWidth);
        MExpression piece(source.mid(pieceOpen + 1, pieceClose - pieceOpen - 1));
        piece.simplify(MExpression::CommandNormalizeTerms);
        addPiece(piece, condition);

        const int start = std::max(conditionClose, pieceClose) + 1;
        if (!findMarkupTag(source, CString("if"), &conditionOpen, &conditionClose, start)
            || !findBracketGroup(source, &pieceOpen, &pieceClose, start))
            break;
        if (pieceClose == conditionClose && !findBracketGroup(source, &pieceOpen, &pieceClose, conditionClose + 1))
            break;
    }
    return 1;
}

CString MPiecewiseFunction::typedText() const
{
    // No pieces write a notation that would not read back.
    if (m_pieces.empty())
        return CString();
    CString joined;
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        if (!m_conditions[i].isTextual(1))
            return CString();
        // Writing typed text splits fraction coefficients, so a copy writes.
        MExpression piece(m_pieces[i]);
        CString pieceText;
        piece.typedText(pieceText, 1);
        if (i > 0)
            joined += ", ";
        joined += pieceText + " if " + m_conditions[i].typedText();
    }
    return "[piecewise function " + joined + "]";
}

// --- Markup ------------------------------------------------------------------------------

bool MPiecewiseFunction::supportsMarkup(int format) const
{
    if (format == kMarkupLatexToo)
        format = MarkupLatex;
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        if (m_pieces[i].markup(format).isEmpty() || m_conditions[i].markup(format).isEmpty())
            return false;
    }
    return true;
}

CString MPiecewiseFunction::markup(int format) const
{
    if (format == MarkupLatex || format == kMarkupLatexToo) {
        CString rows;
        for (size_t i = 0; i < m_pieces.size(); ++i) {
            if (i > 0)
                rows += "\\\\";
            rows += joinMarkup(MarkupLatex, joinMarkup(MarkupLatex, m_pieces[i].markup(MarkupLatex), ",&"),
                               m_conditions[i].markup(MarkupLatex));
        }
        return "\\begin{cases}" + rows + "\\end{cases}";
    }
    CString rows;
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        if (i > 0)
            rows += ",";
        const CString piece = joinMarkup(MarkupAsciiMath, m_pieces[i].markup(MarkupAsciiMath), "text(,),");
        rows += "(" + joinMarkup(MarkupAsciiMath, piece, m_conditions[i].markup(MarkupAsciiMath)) + ")";
    }
    return "{" + rows + ":}";
}

// --- Display -----------------------------------------------------------------------------

MMathList MPiecewiseFunction::toMathList() const
{
    // A borderless table of two columns, the pieces with their commas and
    // the conditions, centred on the mathematics axis so that the text
    // around it reads as one line with it; a left brace in front.
    MTable table;
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        MMathList piece{MMathObject(m_pieces[i])};
        piece.append(MMathObject(","));
        table.setEntry(int(i), 0, piece);
        table.setEntry(int(i), 1, m_conditions[i]);
    }
    table.setPlacementMode(MTable::PlaceMathAxis);

    auto braced = std::make_unique<MVerticalList>();
    braced->appendLine(table.toMathList());
    braced->setBracketStyle(MVerticalList::LeftBrace);

    MMathList content;
    content.appendOwned(new MMathObject(braced.release()));
    auto shape = std::make_unique<MShape>();
    shape->addElement(std::make_unique<MLabel>(content, MPoint(0.0, 0.0), kLabelStartsOnBaseline, CString()));
    shape->setAnchorMode(MShape::AnchorTextBaseline);
    shape->setManualEditName(typedText());

    MMathList result;
    result.appendShape(shape.release());
    return result;
}

// --- Values ------------------------------------------------------------------------------

int MPiecewiseFunction::evaluateAt(const MExpression& value, const MExpression& variable, MExpression& result) const
{
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        const MMathList& condition = m_conditions[i];
        bool selected = false;
        if (const MInequality* inequality = condition.singleInequality())
            selected = inequality->holdsAt(value, variable);
        else if (const MEquation* equation = condition.singleEquation())
            selected = equationSelects(*equation, value, variable);
        else if (const MCompoundInequality* compound = condition.singleCompoundInequality())
            selected = compound->holdsAt(variable, value);
        if (!selected)
            continue;
        // The piece that applies decides: a piece undefined there (a hole,
        // a pole, a piece that did not parse) leaves the function undefined.
        MExpression found = substitutedPiece(m_pieces[i], value);
        if (!found.isValid())
            return 0;
        result = found;
        return 1;
    }
    return 0;
}

MExpression MPiecewiseFunction::valueAt(const MExpression& value, const MExpression& variable) const
{
    MExpression result(0);
    if (!evaluateAt(value, variable, result))
        return MExpression(0);
    return result;
}

bool MPiecewiseFunction::oneSidedLimit(const MExpression& value, const MExpression& variable, int side,
                                       MExpression& out) const
{
    double point = 0.0;
    if (!numericValue(value, point))
        return false;
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        if (!conditionHoldsBeside(m_conditions[i], point, variable, side))
            continue;
        // The first piece that applies beside the point is the function
        // there. Its simplified form has common factors cancelled, so a hole
        // at the point is approached through the value the hole stands for.
        MExpression reduced(m_pieces[i]);
        reduced.simplify(MExpression::CommandSimplify);
        MExpression limit = substitutedPiece(reduced, value);
        double limitValue = 0.0;
        double besideValue = 0.0;
        const double offset = kBesideOffset * std::max(1.0, std::fabs(point));
        const char code = reduced.soleVariable();
        if (!numericValue(limit, limitValue))
            return false;
        if (code && (!reduced.evaluate(&besideValue, code, point + side * offset)
                     || std::fabs(besideValue - limitValue) > kApproachTolerance * std::max(1.0, std::fabs(limitValue))))
            return false;
        out = limit;
        return true;
    }
    return false;
}

MExpression MPiecewiseFunction::limitAt(const MExpression& value, const MExpression& variable, int side) const
{
    MExpression left;
    MExpression right;
    if (side == FromLeft)
        return oneSidedLimit(value, variable, FromLeft, left) ? left : undefinedValue();
    if (side == FromRight)
        return oneSidedLimit(value, variable, FromRight, right) ? right : undefinedValue();
    if (!oneSidedLimit(value, variable, FromLeft, left) || !oneSidedLimit(value, variable, FromRight, right))
        return undefinedValue();
    double leftValue = 0.0;
    double rightValue = 0.0;
    if (left == right
        || (numericValue(left, leftValue) && numericValue(right, rightValue) && nearlyEqual(leftValue, rightValue)))
        return left;
    return undefinedValue();
}

bool MPiecewiseFunction::isContinuousAt(const MExpression& value, const MExpression& variable) const
{
    MExpression atValue;
    MExpression left;
    MExpression right;
    double f0 = 0.0;
    double fromLeft = 0.0;
    double fromRight = 0.0;
    return evaluateAt(value, variable, atValue) && numericValue(atValue, f0)
        && oneSidedLimit(value, variable, FromLeft, left) && numericValue(left, fromLeft)
        && oneSidedLimit(value, variable, FromRight, right) && numericValue(right, fromRight)
        && nearlyEqual(fromLeft, f0) && nearlyEqual(fromRight, f0);
}

uint32_t MPiecewiseFunction::hash() const
{
    uint32_t pieces = 0;
    uint32_t conditions = 0;
    for (const MExpression& piece : m_pieces)
        pieces += piece.hashValue();
    for (const MMathList& condition : m_conditions)
        conditions += condition.hash();
    return pieces + 101u * conditions;
}

void MPiecewiseFunction::setDisplayOption(int code)
{
    for (MExpression& piece : m_pieces)
        piece.setDisplayCodeTree(code);
}
