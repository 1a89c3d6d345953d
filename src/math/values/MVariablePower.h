#pragma once

#include "core/CString.h"
#include "math/values/MMathObject.h"

#include <QString>

#include <cstdint>
#include <limits>
#include <memory>

class CArchive;

// Symbol codes of variables. A code outside 1..31 is a character, in
// practice an ASCII letter naming the variable; 'e' is Euler's number and
// 'i' the imaginary unit wherever terms interpret them.
enum MSymbolCode : int {
    SymbolCodePi = 1,
    SymbolCodeTheta = 2,
    SymbolCodeInfinity = 3,
    SymbolCodeAlpha = 4,
    SymbolCodeOmicron = 17,
    SymbolCodePhi = 22,
    SymbolCodeOmega = 25,
    SymbolCodeBlank = 26,
    SymbolCodeDegrees = 27,
    SymbolCodeEllipsis = 28,
    SymbolCodeRaisedEllipsis = 29,
    SymbolCodeCapitalDelta = 30,
    SymbolCodeBox = 31,
};

// The raised ellipsis sits this share of its ascent above the baseline.
inline constexpr int kRaisedEllipsisPercent = 21;

inline constexpr char kEulerSymbol = 'e';
inline constexpr char kImaginarySymbol = 'i';
inline constexpr int kFirstSymbolCode = SymbolCodePi;
inline constexpr int kLastSymbolCode = SymbolCodeBox;
// Powers of the imaginary unit repeat every four.
inline constexpr int kImaginaryPeriod = 4;

// Whether an exponent worked out in 64 bits fits the 32 bits a power keeps.
inline bool fitsExponent(int64_t exponent)
{
    return exponent >= std::numeric_limits<int32_t>::min() && exponent <= std::numeric_limits<int32_t>::max();
}

// Whether the byte, taken unsigned, is a named symbol (1..31).
bool isSymbolCode(int code);
// The symbol's name as typed text writes and reads it ("PI", "THETA", ...);
// "?" outside the table.
CString symbolName(int code);
// Reads the byte of a stored symbol; one above ASCII, which no symbol is,
// is refused (MArchiveUnknownSchema).
char readSymbol(CArchive& ar);

// One factor of a variable product: a variable, an integer exponent and an
// optional subscript, which the entry owns and copies deeply.
class MVariablePower
{
public:
    static constexpr int32_t kSchema = 1;

    // Symbol 0, exponent 0, no subscript: the empty entry.
    MVariablePower() = default;
    // Copies the subscript.
    MVariablePower(char symbol, int32_t exponent, const MMathObject& subscript);
    // Adopts the subscript, which may be null.
    MVariablePower(char symbol, int32_t exponent, MMathObject* subscript = nullptr);
    MVariablePower(const MVariablePower& other);
    MVariablePower(MVariablePower&& other) noexcept = default;
    MVariablePower& operator=(const MVariablePower& other);
    MVariablePower& operator=(MVariablePower&& other) noexcept = default;
    ~MVariablePower();

    char symbol() const { return m_symbol; }
    int32_t exponent() const { return m_exponent; }
    const MMathObject* subscript() const { return m_subscript.get(); }
    MMathObject* subscript() { return m_subscript.get(); }
    void setSymbol(char symbol) { m_symbol = symbol; }
    void setExponent(int32_t exponent) { m_exponent = exponent; }
    // Adopts the new subscript (null clears it).
    void setSubscript(MMathObject* subscript);

    // Same symbol, and no subscripts or equal ones. Subscripts that hold
    // nothing (an empty holder, a kind this version does not know) name the
    // same variable when their kinds agree, though such holders never equal
    // each other: the engine merges and cancels a variable with itself, and
    // one that differs from itself made a quotient grow without end.
    bool sameVariable(const MVariablePower& other) const;
    bool isSymbol() const;
    // This very symbol with no subscript: the plain e, plain pi, bare i.
    bool isBare(char symbol) const { return m_symbol == symbol && !m_subscript; }
    // Exponent 1 and a subscript that stays on one text line.
    bool isPlain() const;
    bool subscriptContainsCode(int code) const;
    // An expression subscript loses a doubled sign (-1·(-2) -> 2) through
    // MExpression::foldLeadingMinusOne; false for any other subscript or
    // when nothing changed.
    bool foldSubscriptMinusOne();
    // An expression subscript holds a limit, a summation or an integral.
    bool subscriptHasLimitSumOrIntegral() const;
    bool supportsMarkup(int format) const;

    // --- Text forms -------------------------------------------------------------

    // "_" and the subscript as typed text; "" without one.
    CString subscriptTypedText() const;
    // "x_2^3", "THETA": the entry described in plain text.
    CString text() const;
    // The characters drawn for the symbol.
    QString glyphText() const;
    CString symbolMarkup(int format) const;
    // "ERROR" for a subscript the format cannot write.
    CString subscriptMarkup(int format) const;
    CString markup(int format) const;

    friend CArchive& operator<<(CArchive& ar, const MVariablePower& entry);
    // Refuses a newer schema (throwFutureVersion) after dropping the old
    // subscript.
    friend CArchive& operator>>(CArchive& ar, MVariablePower& entry);

private:
    char m_symbol = 0;
    int32_t m_exponent = 0;
    std::unique_ptr<MMathObject> m_subscript;
};

// The symbol table's columns, for the writers and the drawing of entries.
namespace symbols {

// "\pi" / "pi" and so on; null outside 1..31.
const char* latexName(int code);
const char* asciiMathName(int code);
// The symbolText index of a drawn glyph; 0 for the blank, the degree sign
// and the box, which are not glyphs of the symbol font.
int glyphIndex(int code);
// Theta and phi are drawn from the italic symbol font.
bool isItalicGlyph(int code);

} // namespace symbols
