#include "math/values/MVariablePower.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/TextUtilities.h"
#include "math/expression/MExpression.h"
#include "math/values/MFonts.h"
#include "math/values/MarkupHelpers.h"

#include <algorithm>
#include <iterator>

namespace {

// One named symbol: its typed name, its markup and how it is drawn
// (a symbolText index; 0 when it is drawn otherwise).
struct SymbolRow
{
    const char* name;
    const char* latex;
    const char* asciiMath;
    int glyph;
    bool italic;
};

// Indexed by code - 1. Theta and pi come first, so the Greek letters 4..25
// run alpha to omega without them and with omicron.
constexpr SymbolRow kSymbolTable[] = {
    {"PI", "\\pi", "pi", 48, false},
    {"THETA", "\\theta", "theta", 50, true},
    {"INFINITY", "\\infty", "oo", 51, false},
    {"ALPHA", "\\alpha", "alpha", 52, false},
    {"BETA", "\\beta", "beta", 53, false},
    {"GAMMA", "\\gamma", "gamma", 54, false},
    {"DELTA", "\\delta", "delta", 55, false},
    {"EPSILON", "\\epsilon", "epsilon", 56, false},
    {"ZETA", "\\zeta", "zeta", 57, false},
    {"ETA", "\\eta", "eta", 58, false},
    {"IOTA", "\\iota", "iota", 59, false},
    {"KAPPA", "\\kappa", "kappa", 60, false},
    {"LAMBDA", "\\lambda", "lambda", 61, false},
    {"MU", "\\mu", "mu", 62, false},
    {"NU", "\\nu", "nu", 63, false},
    {"XI", "\\xi", "xi", 64, false},
    {"OMICRON", "o", "o", 65, false},
    {"RHO", "\\rho", "rho", 66, false},
    {"SIGMA", "\\sigma", "sigma", 67, false},
    {"TAU", "\\tau", "tau", 68, false},
    {"UPSILON", "\\upsilon", "upsilon", 69, false},
    {"PHI", "\\phi", "phi", 70, true},
    {"CHI", "\\chi", "chi", 71, false},
    {"PSI", "\\psi", "psi", 72, false},
    {"OMEGA", "\\omega", "omega", 73, false},
    {"BLANK", "\\text{__}", "text(__)", 0, false},
    {"DEGREES", "\xC2\xB0", "\xC2\xB0", 0, false},
    {"ELLIPSIS", "\\ldots", "...", 75, false},
    {"RAISEDELLIPSIS", "\\cdots", "cdots", 75, false},
    {"CAPDELTA", "\\Delta", "Delta", 80, false},
    {"BOX", "\\square", "square", 0, false},
};
static_assert(std::size(kSymbolTable) == kLastSymbolCode);

const SymbolRow* symbolRow(int code)
{
    const int byte = uint8_t(code);
    return isSymbolCode(byte) ? &kSymbolTable[byte - kFirstSymbolCode] : nullptr;
}

// Text subscripts with these characters reach below the line or above the
// letters, so the entry is not plain.
constexpr const char* kTallSubscriptCharacters = "gjpqyQ()/\\|#";

constexpr const char* kSubscriptErrorText = "ERROR";
constexpr const char* kBlankGlyph = "__";
constexpr const char* kDegreeGlyph = "\xC2\xB0";
constexpr int32_t kLatexPlainExponentMin = 2;
constexpr int32_t kLatexPlainExponentMax = 9;
// The largest symbol byte a record may hold: the last ASCII character.
constexpr uint8_t kLastStoredSymbol = 0x7F;
// An expression subscript whose plain text holds one of these is written
// in its typed form.
constexpr const char* kSubscriptOperatorCharacters = " +-/^*()[]";

// Whether a subscript's markup can stand without grouping: one letter or
// digit, or in AsciiMath a run of digits (one number there; LaTeX would
// lower only the first digit). Anything else is grouped, which is always
// correct markup.
bool isMarkupAtom(int format, const CString& markup)
{
    const QByteArray bytes = markup.toByteArray();
    if (bytes.size() == 1)
        return isAlpha(bytes[0]) || isDigit(bytes[0]);
    return format == MarkupAsciiMath && !bytes.isEmpty()
        && std::all_of(bytes.begin(), bytes.end(), [](char c) { return isDigit(c); });
}

// The typed text of an expression subscript that reads back into the same
// subscript inside a term: a lone integer, a plain name, or the typed text
// in brackets.
CString expressionSubscriptTypedText(const MMathObject& subscript)
{
    const MExpression& expression = *subscript.expressionPayload();
    if (expression.kind() == ExpressionTerm && expression.term().isInteger()) {
        const int value = expression.term().coefficient().integerValue();
        if (value >= 0) {
            CString text;
            text.format("_%i", value);
            return text;
        }
    }
    CString text;
    expression.toText(text);
    const bool startsWithDigit = !text.isEmpty() && isDigit(text.charAt(0));
    if (!text.isEmpty() && !startsWithDigit && text.findOneOf(kSubscriptOperatorCharacters) < 0)
        return "_" + text;
    return "_[" + subscript.typedText() + "]";
}

} // namespace

bool isSymbolCode(int code)
{
    const int byte = uint8_t(code);
    return byte >= kFirstSymbolCode && byte <= kLastSymbolCode;
}

CString symbolName(int code)
{
    const SymbolRow* row = symbolRow(code);
    return row ? CString(row->name) : CString("?");
}

namespace symbols {

const char* latexName(int code)
{
    const SymbolRow* row = symbolRow(code);
    return row ? row->latex : nullptr;
}

const char* asciiMathName(int code)
{
    const SymbolRow* row = symbolRow(code);
    return row ? row->asciiMath : nullptr;
}

int glyphIndex(int code)
{
    const SymbolRow* row = symbolRow(code);
    return row ? row->glyph : 0;
}

bool isItalicGlyph(int code)
{
    const SymbolRow* row = symbolRow(code);
    return row && row->italic;
}

} // namespace symbols

// --- The entry ------------------------------------------------------------------------

MVariablePower::MVariablePower(char symbol, int32_t exponent, const MMathObject& subscript)
    : m_symbol(symbol), m_exponent(exponent), m_subscript(std::make_unique<MMathObject>(subscript))
{
}

MVariablePower::MVariablePower(char symbol, int32_t exponent, MMathObject* subscript)
    : m_symbol(symbol), m_exponent(exponent), m_subscript(subscript)
{
}

MVariablePower::MVariablePower(const MVariablePower& other)
    : m_symbol(other.m_symbol), m_exponent(other.m_exponent),
      m_subscript(other.m_subscript ? std::make_unique<MMathObject>(*other.m_subscript) : nullptr)
{
}

MVariablePower& MVariablePower::operator=(const MVariablePower& other)
{
    if (this != &other) {
        m_symbol = other.m_symbol;
        m_exponent = other.m_exponent;
        m_subscript = other.m_subscript ? std::make_unique<MMathObject>(*other.m_subscript) : nullptr;
    }
    return *this;
}

MVariablePower::~MVariablePower() = default;

void MVariablePower::setSubscript(MMathObject* subscript)
{
    m_subscript.reset(subscript);
}

bool MVariablePower::sameVariable(const MVariablePower& other) const
{
    if (m_symbol != other.m_symbol)
        return false;
    if (!m_subscript || !other.m_subscript)
        return !m_subscript && !other.m_subscript;
    if (!m_subscript->payload() && !other.m_subscript->payload())
        return m_subscript->kind() == other.m_subscript->kind();
    // Subscripts compare by value, and an expression without one (x_[1/0],
    // invalid once simplified) equals nothing; yet the variable it names is
    // itself, and like a subscript holding nothing, an invalid one names one
    // variable.
    const MExpression* mine = m_subscript->expressionPayload();
    const MExpression* theirs = other.m_subscript->expressionPayload();
    if (mine && theirs
        && ((!mine->isValid() && !theirs->isValid()) || MExpression::isSameTree(*mine, *theirs)))
        return true;
    return *m_subscript == *other.m_subscript;
}

bool MVariablePower::isSymbol() const
{
    return isSymbolCode(uint8_t(m_symbol));
}

bool MVariablePower::isPlain() const
{
    if (m_exponent != 1)
        return false;
    if (!m_subscript)
        return true;
    switch (m_subscript->kind()) {
    case MathText:
        return m_subscript->text().findOneOf(kTallSubscriptCharacters) < 0;
    case MathExpression:
        return m_subscript->expressionPayload()->isFlat();
    default:
        return true;
    }
}

bool MVariablePower::subscriptContainsCode(int code) const
{
    return m_subscript && m_subscript->containsCode(code);
}

bool MVariablePower::foldSubscriptMinusOne()
{
    if (!m_subscript || m_subscript->kind() != MathExpression)
        return false;
    MExpression* expression = m_subscript->mutableExpressionPayload();
    return expression && expression->foldLeadingMinusOne();
}

bool MVariablePower::subscriptHasLimitSumOrIntegral() const
{
    if (!m_subscript || m_subscript->kind() != MathExpression)
        return false;
    const MExpression* expression = m_subscript->expressionPayload();
    return expression && expression->containsLimitSumOrIntegral();
}

bool MVariablePower::supportsMarkup(int format) const
{
    if (!m_subscript)
        return true;
    switch (m_subscript->kind()) {
    case MathText: {
        // An empty text has no markup: the writer would give "ERROR".
        const CString text = m_subscript->text();
        return !text.isEmpty() && markupHasNoGrouping(format, text);
    }
    case MathExpression: {
        const MExpression& expression = *m_subscript->expressionPayload();
        if (format == MarkupAsciiMath
            && (expression.containsKind(ExpressionIntegral) || expression.containsKind(ExpressionSummation)))
            return false;
        return expression.supportsMarkup(format);
    }
    default:
        return false;
    }
}

// --- Text forms -------------------------------------------------------------------------

CString MVariablePower::subscriptTypedText() const
{
    if (!m_subscript)
        return CString();
    switch (m_subscript->kind()) {
    case MathText:
        return "_\"" + m_subscript->text() + "\"";
    case MathExpression:
        return expressionSubscriptTypedText(*m_subscript);
    default:
        return m_subscript->isTextual() ? "_" + m_subscript->typedText() : CString();
    }
}

CString MVariablePower::text() const
{
    const int code = uint8_t(m_symbol);
    CString result = isSymbolCode(code) && code != SymbolCodeBox ? symbolName(code) : CString(m_symbol);
    if (m_subscript)
        result += "_" + m_subscript->text();
    if (m_exponent != 1) {
        CString exponent;
        exponent.format("^%i", m_exponent);
        result += exponent;
    }
    return result;
}

QString MVariablePower::glyphText() const
{
    const int code = uint8_t(m_symbol);
    switch (code) {
    case SymbolCodeBlank:
        return QString::fromLatin1(kBlankGlyph);
    case SymbolCodeDegrees:
        return QString::fromUtf8(kDegreeGlyph);
    case SymbolCodeBox:
        return QStringLiteral("?");
    default:
        break;
    }
    if (isSymbolCode(code))
        return symbolText(symbols::glyphIndex(code));
    return QString(QLatin1Char(m_symbol));
}

CString MVariablePower::symbolMarkup(int format) const
{
    const int code = uint8_t(m_symbol);
    if (!isSymbolCode(code))
        return CString(m_symbol);
    return format == MarkupAsciiMath ? symbols::asciiMathName(code) : symbols::latexName(code);
}

CString MVariablePower::subscriptMarkup(int format) const
{
    if (!m_subscript)
        return CString();
    switch (m_subscript->kind()) {
    case MathText: {
        const CString text = m_subscript->text();
        if (!text.isEmpty() && markupHasNoGrouping(format, text))
            return "_" + textMarkup(format, text);
        break;
    }
    case MathExpression: {
        if (!supportsMarkup(format))
            break;
        const CString markup = m_subscript->expressionPayload()->markup(format);
        if (markup.isEmpty())
            break;
        if (isMarkupAtom(format, markup))
            return "_" + markup;
        return format == MarkupAsciiMath ? "_(" + markup + ")" : "_{" + markup + "}";
    }
    default:
        break;
    }
    return kSubscriptErrorText;
}

CString MVariablePower::markup(int format) const
{
    CString result = symbolMarkup(format) + subscriptMarkup(format);
    if (m_exponent == 1)
        return result;
    CString exponent;
    const bool plain = format == MarkupAsciiMath
                    || (m_exponent >= kLatexPlainExponentMin && m_exponent <= kLatexPlainExponentMax);
    exponent.format(plain ? "^%li" : "^{%li}", long(m_exponent));
    return result + exponent;
}

// --- Archive -------------------------------------------------------------------------

// int schema (1), byte symbol, long exponent, int has-subscript, then the
// subscript holder's own record (no class tag) when the flag is set.
CArchive& operator<<(CArchive& ar, const MVariablePower& entry)
{
    ar.writeInt(MVariablePower::kSchema);
    ar.writeByte(uint8_t(entry.m_symbol));
    ar.writeLong(entry.m_exponent);
    ar.writeInt(entry.m_subscript ? 1 : 0);
    if (entry.m_subscript)
        entry.m_subscript->serialize(ar);
    return ar;
}

char readSymbol(CArchive& ar)
{
    // Symbols are ASCII: letters and the codes below 32. A byte above 127
    // is no symbol the program makes, and a tree holding one kept the
    // simplifier busy without end.
    const uint8_t symbol = ar.readByte();
    if (symbol > kLastStoredSymbol)
        MArchiveUnknownSchema().raise();
    return char(symbol);
}

CArchive& operator>>(CArchive& ar, MVariablePower& entry)
{
    entry.m_subscript.reset();
    if (ar.readInt() > MVariablePower::kSchema)
        throwFutureVersion();
    entry.m_symbol = readSymbol(ar);
    entry.m_exponent = ar.readLong();
    if (ar.readInt() != 0) {
        auto subscript = std::make_unique<MMathObject>();
        subscript->serialize(ar);
        entry.m_subscript = std::move(subscript);
    }
    return ar;
}
