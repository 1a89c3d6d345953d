#pragma once

#include "platform/FontSetup.h"

#include <QFont>
#include <QString>

class MDrawContext;

// The fonts printables draw with and the lengths derived from them. Sizes
// are pixel sizes in logical units: 240 is a sixth of an inch, 12 points at
// zoom 1. Layout lengths are given for 240 and scale with the font.

// The logical families (kTimesFamily, kSymbolFamily) come from the platform
// layer, which maps them onto installed fonts.

// Pixel sizes are twentieths of a point.
inline constexpr int kTwentiethsPerPoint = 20;
inline constexpr int kDefaultFontPixelSize = 240;
inline constexpr int kLargeFontPixelSize = 320;
inline constexpr int kSmallSymbolPixelSize = 140;
inline constexpr int kGraphLabelPixelSize = 140;
// The largest size drawn (over 1600 points). Sizes read from a file are
// bounded by it, so lengths derived from a size stay well inside an int.
inline constexpr int kMaxFontPixelSize = 0x7FFF;

// Symbols are drawn as Unicode in the text font while this is on (the
// online export), otherwise in the symbol font's own encoding. It is
// changed only on the GUI thread while no worker draws; a font keeps the
// family it was built with.
bool unicodeSymbolMode();
void setUnicodeSymbolMode(bool on);

// On while an assignment is prepared for the online assignment service, off
// at start. Drawing reads it on any thread: ellipses are then drawn as true
// ellipses where they can be, and graph labels in the text family.
bool onlineExportMode();
void setOnlineExportMode(bool on);

// --- Fonts --------------------------------------------------------------------

// A font heavier than medium reads as bold.
inline bool readsAsBold(const QFont& font)
{
    return font.weight() > QFont::Medium;
}

// The calling thread's default font, built on first use and kept for the
// run: Times New Roman at 240, preferring quality.
QFont& cachedTimesFont();
// The thread's default font at 320 (page drawing and heading).
QFont largeTimesFont();
// The symbol family (the text family in Unicode symbol mode) at 140.
QFont smallSymbolFont();
// The scale numbers of graphs and number lines: the symbol family (the text
// family in online export mode) at 140, preferring quality.
QFont graphLabelFont();
// A copy in the symbol family (the text family in Unicode symbol mode) with
// the given QFont::Style (0 normal, 1 italic, 2 oblique).
QFont symbolFont(const QFont& font, int style);
QFont italicFont(const QFont& font);
QFont uprightFont(const QFont& font);
// Two thirds of the size, for exponents and subscripts.
QFont scriptFont(const QFont& font);
// num x size / den, truncated.
QFont scaledFont(const QFont& font, int num, int den);
// The same for a script (an exponent, a subscript, a limit's row), never
// smaller than the least size that stays legible.
QFont legibleScaledFont(const QFont& font, int num, int den);
int fontPixelSize(const QFont& font);
// The family begins with "Symbol", letter case significant.
bool isSymbolFont(const QFont& font);
// The names of the set QFont::StyleStrategy bits joined by "| ".
QString styleStrategyText(int flags);

// --- Lengths from the font alone -----------------------------------------------

// -1 when the size is too large for the computation.
int fontLineHeight(const QFont& font);
int fontLineHeightThreeFifths(const QFont& font);
int scriptShift(const QFont& font);
int ruleThickness(const QFont& font);
int exponentRaise(const QFont& font);

// --- Lengths measured in a context ---------------------------------------------

int mWidth(MDrawContext& context, const QFont& font);
int halfXWidth(MDrawContext& context, const QFont& font);
int halfHHeight(MDrawContext& context, const QFont& font);
int xDescent(MDrawContext& context, const QFont& font);
int fractionNumeratorGap(MDrawContext& context, const QFont& font);
int fractionDenominatorGap(MDrawContext& context, const QFont& font);
int scriptRaise(MDrawContext& context, const QFont& font);

// --- Letter spacing -----------------------------------------------------------

// Extra room before and after a variable's letter (or named-symbol code)
// given the font's space width, so italic letters don't collide with their
// neighbours.
int leadingLetterSpace(int spaceWidth, int code);
int trailingLetterSpace(int spaceWidth, int code);

// --- Symbols ------------------------------------------------------------------

// The symbol codes of symbolText.
enum SymbolCode : int {
    SymbolEnDash = 1,
    SymbolRadical = 2,
    SymbolLessOrEqual = 3,
    SymbolGreaterOrEqual = 4,
    SymbolPlus = 11,
    SymbolMinus = 12,
    SymbolEquals = 13,
    SymbolGreaterThan = 14,
    SymbolLessThan = 15,
    SymbolDotOperator = 16,
    SymbolTimes = 17,
    SymbolDivide = 18,
    SymbolVerticalExtension = 47,
    SymbolPi = 48,
    SymbolAlmostEqual = 49,
    SymbolTheta = 50,
    SymbolInfinity = 51,
    SymbolAlpha = 52,
    SymbolEta = 58,
    SymbolIota = 59,
    SymbolOmicron = 65,
    SymbolRho = 66,
    SymbolSigma = 67,
    SymbolOmega = 73,
    SymbolCapitalSigma = 74,
    SymbolEllipsis = 75,
    SymbolEllipsisAlternate = 76,
    SymbolRightArrow = 77,
    SymbolNotEqual = 78,
    SymbolIntegral = 79,
    SymbolCapitalDelta = 80,
    SymbolCongruent = 81,
};

// The one character to draw for a symbol code in the current mode: Unicode
// for the text font, or the symbol font's own encoding; "?" for an unknown
// code. Draw it in symbolFont(...) so the two always agree.
QString symbolText(int code);
// The Unicode character for a character of the symbol font's own encoding;
// characters the encoding leaves unassigned come back unchanged.
QChar symbolEncodingToUnicode(QChar c);
