// The text forms of an expression: typed text (read back by the parser),
// debug text (compact, for logs) and plain text (debug text tidied for
// people), and the small kind tables the writers share.

#include "math/expression/MExpression.h"
#include "math/expression/MExpressionShapes.h"

#include "core/AngleUtilities.h"
#include "core/TextUtilities.h"
#include "math/expression/MExpressionParse.h"

#include <QByteArray>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

constexpr char kTypedIllegalText[] = "# Illegal expression-Error 86 # ";
constexpr char kTypedUnknownText[] = "# UNKNOWN NODE-ERROR 87 #";
constexpr char kDebugIllegalText[] = "Illegal expression 62.7";
constexpr char kDebugUnknownText[] = "UNKNOWN TYPE OF NODE.  E6656.";

// Digits beyond which a decimal's printed value is too long for a question.
constexpr int kShortDecimalDigits = 12;
constexpr int kLongDecimalDigits = 14;

struct TrigPair
{
    int direct;
    int inverse;
};

constexpr std::array<TrigPair, 6> kTrigPairs = {{
    {ExpressionSin, ExpressionArcSin},
    {ExpressionCos, ExpressionArcCos},
    {ExpressionTan, ExpressionArcTan},
    {ExpressionSec, ExpressionArcSec},
    {ExpressionCsc, ExpressionArcCsc},
    {ExpressionCot, ExpressionArcCot},
}};

bool isAnyTrigKind(int kind)
{
    return (kind >= ExpressionSin && kind <= ExpressionCot) || isInverseTrigKind(kind);
}

// The name a function node is written with; null for the kinds that are not
// written as a call.
const char* callName(int kind)
{
    switch (kind) {
    case ExpressionAbs: return "abs";
    case ExpressionRoot: return "root";
    case ExpressionLog: return "log";
    case ExpressionComposition: return "compose";
    case ExpressionPrimeDerivative: return "lagrange";
    case ExpressionLeibnizDerivative: return "leibniz";
    case ExpressionGreatestInteger: return "int";
    case ExpressionFactorial: return "factorial";
    case ExpressionPermutations: return "perm";
    case ExpressionCombinations: return "comb";
    case ExpressionNorm: return "norm";
    default: return nullptr;
    }
}

QByteArray trigName(int kind)
{
    const QByteArray direct = trigFunctionName(trigFunctionCode(kind)).toByteArray();
    return isInverseTrigKind(kind) ? "a" + direct : direct;
}

bool hasLimitDirection(const MExpression& node, int direction)
{
    const MExpression* mark = node.child(kLimitDirectionChild);
    return node.childCount() > kLimitDirectionChild && mark && mark->equalsInteger(direction);
}

const char* limitDirectionText(const MExpression& node)
{
    if (hasLimitDirection(node, kFromTheLeft))
        return " from the left";
    if (hasLimitDirection(node, kFromTheRight))
        return " from the right";
    return "";
}

// A real constant term at least 0: 2, 0.5, e, 3pi.
bool isNonNegativeRealConstant(const MExpression& node)
{
    if (node.kind() != ExpressionTerm)
        return false;
    const MTerm& term = node.term();
    return !term.coefficient().isNegative() && !term.coefficient().isImaginary() && term.hasNoVariables(1, 1);
}

// A base the typed reader takes back without parentheses: the reader binds
// an exponent to the last letter before it, so a constant with e or pi
// (e, 3pi) must stand in parentheses to stay one base.
bool isBareTypedBase(const MExpression& node)
{
    switch (node.kind()) {
    case ExpressionSum:
    case ExpressionAbs:
    case ExpressionNorm:
    case ExpressionRoot:
    case ExpressionLog:
    case ExpressionGreatestInteger:
    case ExpressionFactorial:
    case ExpressionPermutations:
    case ExpressionCombinations:
        return true;
    case ExpressionTerm:
        return isNonNegativeRealConstant(node) && node.term().variables().isEmpty();
    default:
        return false;
    }
}

bool isBareTypedExponent(int kind)
{
    return kind == ExpressionTerm || kind == ExpressionSum || kind == ExpressionFactorial
        || kind == ExpressionPermutations || kind == ExpressionCombinations;
}

QByteArray termTypedText(const MTerm& term)
{
    const MNumber& coefficient = term.coefficient();
    if (coefficient.kind() != MNumber::Decimal)
        return term.typedText().toByteArray();
    const QByteArray sign = coefficient.decimalValue() < 0 ? "-" : "";
    const QByteArray digits = sign + coefficient.typedDecimalText().toByteArray()
                            + (coefficient.isImaginary() ? "i" : "");
    return term.typedTextWithCoefficient(CString(digits.constData(), int(digits.size()))).toByteArray();
}

// A term written with "*" (PI*rr, x_1*y, 2i*PI) or "^" (a negative power)
// reads back as a product or a power, which bind more loosely than "/" and
// "^".
bool isTermWithOperators(const MExpression& node)
{
    if (node.kind() != ExpressionTerm)
        return false;
    const QByteArray text = termTypedText(node.term());
    return text.contains('*') || text.contains('^');
}

// Whether "X * (" may lose its sign: the reader puts it back after a digit
// or ")", and after a letter unless the letters before "(" end in a function
// name (x ln(y+1) would read as the call xln).
bool juxtapositionReadsBack(const QByteArray& text, qsizetype operandEnd)
{
    const char last = text[operandEnd];
    if (isDigit(last) || last == ')')
        return true;
    if (!isAlpha(last))
        return false;
    // Only the letters a name could span: a term's run of letters can be
    // hundreds long.
    const qsizetype longest = longestFunctionNameLength();
    qsizetype start = operandEnd;
    while (start > 0 && operandEnd - start + 1 < longest && isAlpha(text[start - 1]))
        --start;
    for (qsizetype i = start; i <= operandEnd; ++i) {
        if (isFunctionName(CString(text.constData() + i, int(operandEnd - i + 1))))
            return false;
    }
    return true;
}

// "* (" becomes "(" where the product reads back from juxtaposition. One
// pass into a new buffer: removing in place moved the rest of the text at
// every sign dropped.
void dropTimesBeforeGroups(QByteArray& text, bool always)
{
    QByteArray out;
    out.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (text[i] == '*' && i + 2 < size && text[i + 1] == ' ' && text[i + 2] == '(') {
            // What is written so far is the text before the sign.
            const qsizetype at = out.size();
            bool drop = always;
            if (!always && at >= 2) {
                // A bracketed object before the sign keeps it.
                drop = out[at - 2] != ']' && juxtapositionReadsBack(out, at - 2);
            }
            if (drop) {
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    text = std::move(out);
}

void removeEnclosingParens(QByteArray& text)
{
    if (isWrappedInParens(text.constData()) && text.endsWith(')'))
        text = text.mid(1, text.size() - 2);
}

// --- Writers ----------------------------------------------------------------------------------

class TypedWriter
{
public:
    explicit TypedWriter(QByteArray& out) : m_out(out) {}

    void write(MExpression& node)
    {
        const int kind = node.kind();
        switch (kind) {
        case ExpressionSum: writeJoined(node, "(", " + ", ")"); return;
        case ExpressionProduct: writeJoined(node, "(", " * ", ")"); return;
        case ExpressionQuotient: writeQuotient(node); return;
        case ExpressionPower: writePower(node); return;
        case ExpressionTerm: m_out += termTypedText(node.term()); return;
        case ExpressionLimit: writeLimit(node); return;
        case ExpressionInvalid: m_out += kTypedIllegalText; return;
        default: break;
        }
        if (isAnyTrigKind(kind)) {
            writeJoined(node, trigName(kind) + "(", ", ", ")");
        } else if (const char* name = callName(kind)) {
            writeJoined(node, QByteArray(name) + "(", ", ", ")");
        } else if (node.hasPayload()) {
            const CString text = node.payloadTypedText();
            m_out += QByteArray(text.data(), text.length());
        } else if (MExpression::isPayloadKind(kind)) {
            // A vector, or a payload node without its object: nothing that
            // could be written, so it reads back as invalid.
            m_out += kTypedIllegalText;
        } else {
            m_out += kTypedUnknownText;
        }
    }

private:
    void writeJoined(MExpression& node, const QByteArray& open, const char* separator, const char* close)
    {
        m_out += open;
        bool first = true;
        for (MExpression* child : node.childArray()) {
            if (!child)
                continue;
            if (!first)
                m_out += separator;
            write(*child);
            first = false;
        }
        m_out += close;
    }

    void writeQuotient(MExpression& node)
    {
        m_out += '(';
        bool first = true;
        for (MExpression* child : node.childArray()) {
            if (!child)
                continue;
            if (!first)
                m_out += " / ";
            writeGrouped(*child, !isTermWithOperators(*child));
            first = false;
        }
        m_out += ')';
    }

    void writePower(MExpression& node)
    {
        MExpression* base = node.child(0);
        MExpression* exponent = node.child(1);
        m_out += '(';
        if (base) {
            writeGrouped(*base, isBareTypedBase(*base));
            m_out += " ^ ";
        }
        if (exponent)
            writeGrouped(*exponent, isBareTypedExponent(exponent->kind()) && !isTermWithOperators(*exponent));
        m_out += ')';
    }

    void writeGrouped(MExpression& node, bool bare)
    {
        if (!bare)
            m_out += '(';
        write(node);
        if (!bare)
            m_out += ')';
    }

    // Each part is written on its own, bracketed, whatever the depth of the
    // limit.
    void writeLimit(MExpression& node)
    {
        CString part;
        auto writePart = [&](int i) {
            if (MExpression* child = node.child(i))
                m_out += child->typedText(part, 1, 0).toByteArray();
        };
        m_out += "lim(as ";
        writePart(0);
        m_out += " approaches ";
        writePart(1);
        m_out += limitDirectionText(node);
        m_out += " of ";
        writePart(2);
        m_out += ')';
    }

    QByteArray& m_out;
};

class DebugWriter
{
public:
    explicit DebugWriter(QByteArray& out) : m_out(out) {}

    void write(const MExpression& node)
    {
        const int kind = node.kind();
        switch (kind) {
        case ExpressionSum: writeJoined(node, "(", " + ", ")"); return;
        case ExpressionProduct: writeJoined(node, "(", " * ", ")"); return;
        case ExpressionQuotient: writeJoined(node, "(", " / ", ")"); return;
        case ExpressionPower: writePower(node); return;
        case ExpressionTerm: m_out += node.term().typedText().toByteArray(); return;
        case ExpressionAbs: writeJoined(node, "|", ", ", "|"); return;
        case ExpressionLimit: writeLimit(node); return;
        case ExpressionInvalid: m_out += kDebugIllegalText; return;
        default: break;
        }
        if (isAnyTrigKind(kind))
            writeJoined(node, trigName(kind) + "(", ", ", ")");
        else if (const char* name = callName(kind))
            writeJoined(node, QByteArray(name) + "(", ", ", ")");
        else if (node.hasPayload())
            m_out += node.payloadPlainText().toByteArray();
        else
            m_out += kDebugUnknownText;
    }

private:
    void writeJoined(const MExpression& node, const QByteArray& open, const char* separator, const char* close)
    {
        m_out += open;
        bool first = true;
        for (const MExpression* child : node.childArray()) {
            if (!child)
                continue;
            if (!first)
                m_out += separator;
            write(*child);
            first = false;
        }
        m_out += close;
    }

    void writePower(const MExpression& node)
    {
        const MExpression* base = node.child(0);
        const MExpression* exponent = node.child(1);
        m_out += '(';
        if (base) {
            writeGrouped(*base, base->kind() == ExpressionSum || isNonNegativeRealConstant(*base));
            m_out += " ^ ";
        }
        if (exponent)
            writeGrouped(*exponent, exponent->kind() == ExpressionTerm || exponent->kind() == ExpressionSum);
        m_out += ')';
    }

    void writeGrouped(const MExpression& node, bool bare)
    {
        if (!bare)
            m_out += '(';
        write(node);
        if (!bare)
            m_out += ')';
    }

    void writeLimit(const MExpression& node)
    {
        auto writePart = [&](int i) {
            if (const MExpression* child = node.child(i))
                write(*child);
        };
        m_out += "lim(";
        writePart(0);
        m_out += " --> ";
        writePart(1);
        m_out += limitDirectionText(node);
        m_out += " of ";
        writePart(2);
        m_out += ')';
    }

    QByteArray& m_out;
};

} // namespace

CString& MExpression::typedText(CString& out, int bracketed, int depth)
{
    if (depth == 0)
        splitFractionCoefficients();
    QByteArray text;
    TypedWriter(text).write(*this);
    if (depth == 0) {
        text.replace("+ -", "- ");
        dropTimesBeforeGroups(text, false);
        removeEnclosingParens(text);
        if (bracketed)
            text = "[ " + text + " ]";
    }
    out = CString(text.constData(), int(text.size()));
    return out;
}

CString& MExpression::debugText(CString& out) const
{
    QByteArray text;
    DebugWriter(text).write(*this);
    out = CString(text.constData(), int(text.size()));
    return out;
}

CString& MExpression::toText(CString& out) const
{
    QByteArray text;
    DebugWriter(text).write(*this);
    text.replace("+ -", "- ");
    dropTimesBeforeGroups(text, true);
    removeEnclosingParens(text);
    out = CString(text.constData(), int(text.size()));
    return out;
}

bool MExpression::isLongDecimal() const
{
    if (m_kind != ExpressionTerm || m_term.coefficient().kind() != MNumber::Decimal || m_term.isImaginary()
        || !m_term.hasNoVariables(1, 1))
        return false;
    double value = 0.0;
    if (!evaluate(&value))
        return false;
    CString shortText;
    CString longText;
    shortText.format("%.*g", kShortDecimalDigits, value);
    longText.format("%.*g", kLongDecimalDigits, value);
    return shortText != longText;
}

int MExpression::inverseTrigKind(int kind) const
{
    const int asked = kind == 0 ? m_kind : kind;
    for (const TrigPair& pair : kTrigPairs) {
        if (asked == pair.direct)
            return pair.inverse;
        if (asked == pair.inverse)
            return pair.direct;
    }
    return 0;
}

int trigFunctionCode(int kind)
{
    switch (kind) {
    case ExpressionSin:
    case ExpressionArcSin: return TrigSine;
    case ExpressionCos:
    case ExpressionArcCos: return TrigCosine;
    case ExpressionTan:
    case ExpressionArcTan: return TrigTangent;
    case ExpressionCsc:
    case ExpressionArcCsc: return TrigCosecant;
    case ExpressionSec:
    case ExpressionArcSec: return TrigSecant;
    case ExpressionCot:
    case ExpressionArcCot: return TrigCotangent;
    default: return -1;
    }
}
